-- The left temple, to the west: the second keypad's lid on the square, and in the hall a keypad on the back wall and
-- another on the face of a column. Together they open the ceiling to the throne on the roof, where a bar holds the
-- portal key in its seat.

local back = 26
local roof = 15.2

local names = {
  empLid = "emplidPuzzle2", lid = "lidPuzzle2", lever = "lid2Lever", grip = "lid2LeverZoom", holder = "buttonPuzzle2Holder",
  closeCamera = "camButtonsLeftZoom", wayBack = "buttonsLeftZoom", bridge = "bridgeLeft", over = "overLeftZoom",
  camera = "camLeft", via = "camLeftVia", doorCamera = "camDoorLeft", door1 = "bigDoorLeft1", lever1 = "leveBigDL1",
  door2 = "bigDoorLeft2", lever2 = "leveBigDL2", wayIn = "templeLeftUpZoom", entry1 = "camLeftTopVia1",
  entry2 = "camLeftTopVia2", hallCamera = "camLeftInside", ceiling = "cellingLeft", wayUp = "tLeftTopZoom",
  upVia1 = "camLeftInsideVia1", upVia2 = "camLeftInsideVia2",
}

local function keypad(f)
  return group { at = f.at,
    plate { size = {5.4, 5.4}, depth = 0.2, color = "bronze" },
    buttonGrid { rows = 4, columns = 4, step = 1.25, size = 0.98, z = -0.2, from = "camButtonsLeftZoom",
                 names = function(row, column) return "p2b" .. (row * 4 + column + 1) end } }
end

-- The inner faces of the side walls.
local sideWall = 13.6

-- The keypad on the left wall, with its pattern above it.
local panel = {
  object "buttonPanel3" { at = {-sideWall, 5.8, 13}, turn = -90,
    plate { size = {6.4, 6.4}, depth = 0.3, color = "bronze" },
    buttonGrid { rows = 4, columns = 4, step = 1.4, size = 1.1, z = -0.3, from = "camLeftLeft",
                 names = function(row, column) return "pTLb" .. (row * 4 + column + 1) end } },
  group { at = {-sideWall + 0.1, 11.5, 13}, turn = -90,
          patternMural({"##.#", "#.#.", ".#..", "##.."}, { sign = "moon", step = 0.7 }) },
  view "camLeftLeft" { at = {-sideWall + 9.5, 8.4, 13}, look = {-sideWall, 8.4, 13} },
  zoom "tLeftPuzzleLeftZoom" { at = {-sideWall + 1, 9, 13}, turn = -90, size = {7.6, 11, 2}, from = "camLeftInside" },
}

-- Two columns stand in the hall. The right one bears the fourth keypad under its pattern; the left one only a note.
local function hallColumn(name, at, parts)
  return object(name) { at = at,
    block { size = {3.8, 0.8, 3.8}, color = "dark", tone = 1.15 },
    block { at = {0, 0.8, 0}, size = {3.4, 12.4, 3.4}, color = "stone", shade = 0.2 },
    block { at = {0, 13.2, 0}, size = {4, 0.8, 4}, color = "pale" },
    parts }
end

local columns = {
  hallColumn("columnRight", {5, 0, 16}, {
    group { at = {0, 4.4, -1.7},
      plate { size = {3.1, 3.1}, depth = 0.1, color = "bronze" },
      buttonGrid { rows = 4, columns = 4, step = 0.72, size = 0.58, z = -0.1, from = "camColumnRight",
                   names = function(row, column) return "columnb" .. ((3 - row) * 4 + column + 1) end } },
    group { at = {0, 8.3, -1.72}, patternMural({"##..", "####", "....", ".##."}, { sign = "star", step = 0.5 }) } }),
  -- A crane rests at no turn in the world, and the hall is turned a quarter: so each crane turns it back.
  object "empCamColumnRight" { at = {5, 6.4, 16}, turn = 90,
    group { turn = -90, view "camColumnRight" { at = {0, 0, -8}, look = {0, -0.4, 0} } } },
  view "camColumnRightAction" { at = {1.4, 2.6, 9}, look = {0, 15, 21} },
  view "camLeftLeftAction" { at = {-1.4, 2.6, 9}, look = {0, 15, 21} },
  zoom "tLeftColumnRightZoom" { at = {5, 7, 16}, size = {4.2, 14, 4.2}, from = "camLeftInside" },

  hallColumn("columnLeft", {-5, 0, 16}, {
    group { at = {0, 9.8, -1.72}, banner { size = {2.6, 6}, sign = "page" } } }),
  note "note2" { at = {-5, 2.25, 14.05}, turn = {-18, 0, 4}, from = "camColumnLeft" },
  object "empCamColumnLeft" { at = {-5, 5.6, 16}, turn = 90,
    group { turn = -90, view "camColumnLeft" { at = {0, 0, -8}, look = {0, -1.8, 0} } } },
  zoom "tLeftColumnLeftZoom" { at = {-5, 7, 16}, size = {4.2, 14, 4.2}, from = "camLeftInside" },
}

-- On the right wall, the two keypads' signs lead to the ceiling's.
local story = {
  group { at = {sideWall - 0.1, 8.5, 13}, turn = 90, mural { size = {6.4, 7}, face = "slate", border = "bronze",
    group { at = {-1.5, -2, -0.05}, glyph { sign = "moon", size = 1.3, color = "gold", glow = 0.3 } },
    group { at = {1.5, -2, -0.05}, glyph { sign = "star", size = 1.3, color = "gold", glow = 0.3 } },
    group { at = {0, -2, -0.05}, glyph { sign = "plus", size = 0.8, color = "pale" } },
    group { at = {0, 0.2, -0.05}, glyph { sign = "arrow", size = 1.6, color = "turquoise", glow = 0.35 } },
    group { at = {0, 2.3, -0.05}, plate { size = {4.4, 0.5}, depth = 0.06, color = "pale" },
            plate { at = {0, 0.5, 0}, size = {1.4, 0.5}, depth = 0.06, color = "dark" } } } },
  jar "pot07" { at = {sideWall - 2.5, 0, 9.5}, shards = {"pot07_1", "pot07_2", "pot07_3"}, from = "camRightRight" },
  view "camRightRight" { at = {sideWall - 15, 8.6, 13}, look = {sideWall, 6.4, 13} },
  zoom "tLeftPuzzleRightZoom" { at = {sideWall - 1, 8, 13}, turn = 90, size = {7.6, 10, 2}, from = "camLeftInside" },
}

local snow = {
  snowDrop "V3SnowDrop" { at = {0, 14, 18.2}, width = 5 },
  snowDrop "V3SnowDrop2" { at = {0, 14, 23.8}, width = 5 },
}

-- The roof: the throne, whose bar, pushed up, lets the key out of its seat.
local throne = group { at = {0, roof, 0},
  view "camLeftTop" { at = {0, 7.4, 9.5}, look = {0, 5.6, 23} },
  each({-1, 1}, function(side)
    return { group { at = {side * 5.2, 0, 23.4}, pillar { size = {1.6, 10.5, 1.6}, color = "pale", top = "snow" } },
             drift { at = {side * 9, 0, 20}, size = {6, 1, 5} }, drift { at = {side * 11, 0, 8}, size = {4, 0.8, 6} } }
  end),
  object "KeyThrone" { at = {0, 0, 23},
    block { size = {8.4, 1, 5.4}, color = "dark", tone = 1.15, top = "snow" },
    block { at = {0, 1, 0.6}, size = {5.6, 2.6, 3.6}, color = "stone" },
    each({-1, 1}, function(side) return block { at = {side * 3.2, 1, 0.4}, size = {0.9, 3.6, 4}, color = "pale", top = "snow" } end),
    group { at = {0, 3.6, 2}, block { size = {5.6, 8, 1.2}, color = "stone", shade = 0.2 } },
    group { at = {0, 11.6, 2.6}, prism { points = {{-3.4, 0}, {0, 2}, {3.4, 0}}, depth = 1.8, bevel = 0.15, color = "pale", top = "snow" } },
    -- Cut into the stone, not gilt: a sign of what the seat keeps, and nothing to take.
    group { at = {0, 10.2, 1.38}, plate { size = {2.2, 2.2}, depth = 0.06, color = "stone", tone = 0.8 },
            glyph { at = {0, 0, -0.06}, sign = "key", size = 1.5, color = "ink" } },
    -- The key's niche in the back of the seat, and the bar across it.
    group { at = {0, 6.2, 1.38}, plate { size = {2.6, 2.6}, depth = 0.3, color = "black" },
            frame { at = {0, 0, -0.3}, size = {2.6, 2.6}, width = 0.3, depth = 0.3, color = "bronze" },
            -- The groove of the bar's end, which holds the end at both of its ends and is lit where the bar acts.
            group { at = {-2.2, -0.5, -0.05}, track { to = {0, 4}, stops = 2, width = 0.5 },
                    stroke { points = {{0, 3.2}, {0, 4}}, width = 0.26, coat = 3, color = "turquoise", glow = 0.5 } },
            group { at = {2.2, 0.8, -0.05}, glyph { sign = "arrow", size = 1.1, coat = 2, color = "turquoise", glow = 0.35 } } },
    object "doorKeyLeft" { at = {0, 6.2, 0.5}, slides = {0, 3, 0}, from = "camLeftTop", touch = 0.3,
      box { size = {3.2, 0.9, 0.5}, bevel = 0.12, color = "gold" },
      box { at = {-2.2, 0, 0.15}, size = {0.7, 0.9, 0.6}, bevel = 0.12, color = "bronze" },
      disc { at = {0, 0, -0.25}, radius = 0.32, depth = 0.25, sides = 10, color = "turquoise" } },
  },
  item "item_PortalKey" { at = {0, 6.2, 23.9}, pose = {0, 0, 0, -38.88, 32.764, -68.16801, 19}, from = "camLeftTop", portalKey {} },
}

side { at = {-40, floor, 8}, turn = -90, south = -1, away = -1, names = names,
       pattern = {"#..#", ".##.", "#..#", "#..#"}, sign = "leaf", keypad = keypad,
       inside = { panel, columns, story, snow, throne } }
