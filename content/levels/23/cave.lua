-- The cave behind the first door: the liana at its mouth, the mural of the columns, the columns and their levers before
-- the far door; behind that the wheel, the liana post and the liana door; then the corridor to the second board's
-- door. The floor is the terrace's, 8 high.

local y = 8

local function caveWalls(z1, z2, half, height)
  return {
    each({-1, 1}, function(side)
      return group { at = {side * half, y, (z1 + z2) / 2}, turn = -side * 90,
        wall { size = {z2 - z1, height, 2.4}, course = 4, color = "dark" },
        sandDrift { at = {0, 0, -2.6}, length = z2 - z1 - 4, height = 1, reach = 2 } }
    end),
  }
end

-- Four quarter marks beside a column's slot, the middle one gold.
local function quarterTicks(at, height)
  return group { at = at,
    box { at = {0, height / 2, 0.08}, size = {1.7, height + 0.8, 0.06}, color = "pale" },
    each(0, 4, function(q)
      return box { at = {0, q * height / 4, 0}, size = {q == 2 and 1.4 or 1, 0.22, 0.1}, color = q == 2 and "gold" or "ink" }
    end) }
end

-- The mouth and the first hall -----------------------------------------------------------------------------------------

caveWalls(82, 146, 22, 24)
view "camCaveEnter" { at = {0, y + 7, 84}, look = {0, y + 6, 110} }
zoom "caveEnterZoom" { at = {0, y + 9, 81.5}, size = {18, 18, 2}, from = "camDoorFirst" }
vines { at = {-20.5, y + 4, 95}, turn = 90, size = {6, 16} }
block { at = {3.5, y, 96}, size = {2.6, 1.4, 2.6}, color = "pale" }
item "lianaUp" { at = {3.5, y + 1.8, 96}, pose = {0, 0, 0, 0, 0, 0, 10}, from = "camCaveEnter",
  disc { radius = 1.1, hole = 0.5, depth = 0.5, color = "leaf", turn = {90, 0, 0} },
  disc { at = {0, 0.45, 0}, radius = 0.9, hole = 0.4, depth = 0.4, color = "leafLight", turn = {90, 0, 0} },
  box { at = {0, 0.3, 0}, size = {0.35, 1.1, 2.4}, color = "bronze" } }
jar "pot58" { at = {-6, y, 99}, shards = {"pot58_1", "pot58_2", "pot58_3"}, from = "camCaveEnter" }
jar "pot64" { at = {7, y, 103}, shards = {"pot64_1", "pot64_2", "pot64_3"}, from = "camCaveEnter" }
zoom "caveInsideZoom" { at = {0, y + 2, 104}, size = {16, 4, 6}, from = "camCaveEnter" }

view "camCaveInside" { at = {-4, y + 8, 98}, look = {-4, y + 6, 140} }
view "camCaveInsideAction" { at = {0, y + 10, 106}, look = {0, y + 6, 140} }
-- The mural of the columns, on the left wall: the right one three quarters up, the left one a quarter.
view "camHintGatesSquaresVia1" { at = {-6, y + 8, 106}, look = {-12, y + 7, 121} }
view "camHintGatesSquares" { at = {-10, y + 7.5, 105}, look = {-10, y + 7, 121} }
zoom "doorSecondZoom" { at = {-12, y + 7, 120.5}, size = {10, 10, 2}, from = "camCaveInside" }
group { at = {-12, y, 121},
  block { at = {0, 0, 0.6}, size = {11, 1.6, 2.4}, color = "pale" },
  mural { at = {0, 7, 0}, size = {10, 10} },
  each({{-2, 0.25}, {2, 0.75}}, function(c)
    return group { at = {c[1], 2.6, -0.5},
      box { at = {0, 4, 0.1}, size = {1.8, 8.4, 0.1}, color = "dark" },
      box { at = {0, 0.4 + 3.6 * c[2], -0.05}, size = {1.4, 7.2 * c[2] + 0.1, 0.2}, color = "gold", glow = 0.2 },
      quarterTicks({1.5, 0.4, 0}, 7.2),
    }
  end),
}

-- The columns, their levers and the far door ---------------------------------------------------------------------------

local doorZ = 140
view "camDoorSecond" { at = {0, y + 9, 110}, look = {0, y + 7, doorZ} }
zoom "doorGatesHintZoom" { at = {2, y + 5, 129}, size = {14, 10, 6}, from = "camHintGatesSquares" }
group { at = {0, y, doorZ + 1}, wall { size = {44, 24, 2.4}, openings = {{12, 14}}, course = 4, color = "dark" } }
object "empDoorAutomatic" { at = {0, y, doorZ},
  object "doorAutomatic" { slides = {0, 14, 0}, eased = true,
    block { size = {12, 14, 1}, color = "dark", tone = 1.3 },
    group { at = {0, 9, -0.55}, glyph { sign = "sun", size = 3, coat = 2, color = "trim" } } } }
-- Each column rises and sinks in its slot beside the door; the marks beside it are its quarters.
each({{"empColumnMove2", "columnMove2", -8.6}, {"empColumnMove1", "columnMove1", 8.6}}, function(c)
  return {
    block { at = {c[3], y, doorZ - 1.4}, size = {3.6, 0.6, 3.6}, color = "pale" },
    quarterTicks({c[3] + (c[3] < 0 and -2.6 or 2.6), y + 0.6, doorZ - 0.3}, 10),
    object(c[1]) { at = {c[3], y - 10 + 0.6, doorZ - 1.4},
      object(c[2]) { slides = {0, 10, 0},
        cylinder { radius = 1.3, height = 10, sides = 10, color = "stone" },
        cylinder { at = {0, 10, 0}, radius = 1.5, height = 0.6, sides = 10, color = "gold" } } },
  }
end)
-- The levers: pulled down, a lever lowers its column; pushed up, it raises it; let go, it springs back to the middle.
local function leverSlot(x)
  return group { at = {x, y, 131},
    block { size = {2.2, 4.4, 1.2}, color = "pale" },
    box { at = {0, 2.2, -0.62}, size = {0.5, 3.4, 0.05}, color = "dark" },
    group { at = {0, 4.2, -0.65}, glyph { sign = "arrow", size = 0.9, coat = 2, color = "ink" } },
    group { at = {0, 0.45, -0.65}, turn = {0, 0, 180}, glyph { sign = "arrow", size = 0.9, coat = 2, color = "ink" } },
  }
end
leverSlot(-3.2)
leverSlot(3.2)
object "empHandleBridgeRight" { at = {3.2, y + 2.2, 130.3},
  object "handleBridgeRight" { at = {0, 1.5, 0}, slides = {0, -3, 0}, from = "camDoorSecond", touch = 0.4,
    box { size = {1.6, 0.6, 0.6}, color = "gold", bevel = 0.15 },
    ball { at = {0, 0, -0.6}, radius = 0.5, color = "turquoise" } } }
object "empHandleBridgeLeft" { at = {-3.2, y + 2.2, 130.3},
  object "handleBridgeLeftBottom" { at = {0, 1.5, 0}, slides = {0, -3, 0}, from = "camDoorSecond", touch = 0.1,
    box { size = {1.6, 0.6, 0.6}, color = "bronze", bevel = 0.15 },
    object "handleLeftPlaced" { from = "camDoorSecond", touch = 0.6,
      ball { at = {0, 0, -0.6}, radius = 0.5, color = "turquoise" },
      tube { path = {{0, 0, -0.3}, {0, 0, -1.2}}, radius = 0.2, color = "gold" } } } }
jar "pot70" { at = {-15, y, 128}, shards = {"pot70_1", "pot70_2", "pot70_3"}, from = "camDoorSecond" }

-- Behind the far door: the wheel, the liana post and the liana door -----------------------------------------------------

caveWalls(142, 226, 22, 22)
-- The floor beyond the far door, on a plain core: its sides are never seen.
paving { at = {0, y, 188}, size = {48, 78}, stone = 10 }
box { at = {0, y / 2 - 0.05, 188}, size = {47, y - 0.1, 77}, color = "dark" }
view "camCaveExit" { at = {0, y + 8, 146}, look = {0, y + 6, 175} }
zoom "caveExitZoom" { at = {0, y + 7, doorZ + 1}, size = {12, 14, 2}, from = "camDoorSecond" }
zoom "cave1Zoom" { at = {0, y + 1.5, 158}, size = {16, 3, 8}, from = "camCaveExit" }
view "camCave1" { at = {0, y + 8, 153}, look = {1, y + 7, 190} }
view "camCave1Action" { at = {1, y + 9, 162}, look = {-1, y + 8.5, 190} }

-- The wheel: the knife set in it is its crank, and it winds clockwise only; the ivy wheel beside it turns with it.
block { at = {-6, y, 183}, size = {4, 5.2, 2}, color = "pale" }
object "empWheel" { at = {-6, y + 8.4, 182},
  object "leverWheel" { axis = "z", from = "camCave1", touch = 0.3,
    wheel { radius = 3, spokes = 6, crank = false },
    -- The crank's socket: a plate on the top spoke with the knife's outline sunk in it, point up to the slot at the
    -- rim, which a bronze ring marks.
    group { at = {0, 0, -0.85},
      box { at = {0, 1.55, 0}, size = {1.3, 2.7, 0.15}, color = "pale" },
      box { at = {0, 1.85, -0.1}, size = {0.4, 1.6, 0.1}, color = "black" },
      box { at = {0, 0.72, -0.1}, size = {0.7, 0.75, 0.1}, color = "black" },
      group { at = {0, 2.6, -0.1}, disc { radius = 0.6, hole = 0.32, depth = 0.15, color = "bronze", glow = 0.2 } } },
    object "knifePlaced" { at = {0, 2.6, -0.8},
      box { at = {0, 0, -0.6}, size = {0.3, 0.3, 1.5}, color = "gold" },
      box { at = {0, 0, -1.4}, size = {0.5, 0.5, 0.6}, color = "iron" } } } }
group { at = {-6, y + 12.4, 181.4}, glyph { sign = "clockwise", size = 1.6, coat = 2, color = "gold" } }
object "empIvyWheelLeft" { at = {-11.5, y + 12, 183},
  object "ivyWheelLeft" { axis = "z", wheel { radius = 1.6, spokes = 4, crank = false } } }
object "empIvyWheelRight" { at = {4, y + 14, 190},
  object "wheelLiana" { axis = "z", wheel { radius = 1.6, spokes = 4, crank = false } } }
-- The rope over the door, which wants its liana.
object "lianaTopLeft" { at = {-11.5, y + 13.6, 183.2}, tube { path = {{0, 0, 0}, {6, 4, 4}, {15.5, 2.2, 7}}, radius = 0.12, color = "leaf" } }
-- The liana's wheel lacks its rope: a short end hangs from it towards the post.
tube { path = {{4, y + 13.2, 190}, {4.2, y + 11.5, 189.6}}, radius = 0.14, color = "leaf" }
object "lianaTopRight" { at = {4, y + 15.6, 190.2}, tube { path = {{0, 0, 0}, {-4, 0.8, 1.6}}, radius = 0.12, color = "leaf" } }
block { at = {6, y, 184}, size = {2, 4, 2}, color = "pale" }
object "lianaPlace" { at = {6, y + 4, 184}, from = "camCave1", touch = 0.5,
  disc { radius = 0.8, hole = 0.4, depth = 0.4, color = "bronze", turn = {90, 0, 0} } }
object "item_lianaPlaced" { at = {6, y + 4.4, 184},
  tube { path = {{0, 0, 0}, {-1, 4, 3}, {-2, 9.6, 6}}, radius = 0.16, color = "leaf" } }
jar "pot47" { at = {14, y, 166}, shards = {"pot47_1", "pot47_2", "pot47_3"}, from = "camCave1" }

-- The lids' mural and the loose gear, on the right wall.
view "camCave1Puzzle" { at = {12.6, y + 7.8, 173}, look = {13, y + 7.4, 189} }
zoom "puzzleCaveZoom" { at = {13, y + 6, 188}, size = {12, 10, 2}, from = "camCave1" }
-- A board in little, over its lid's slider: the heads of the left and the middle board where they start, in their
-- colours, and the climbing snake's channel with its gears for the right one.
local mini = 0.28
local function miniBoard(layout)
  local cells = {}
  for r = 1, 7 do
    for c = 1, 5 do
      local code = layout[r + 1][c + 1]
      local at = {(c - 3) * mini, (4 - r) * mini, -0.08}
      if code == 1 then
        table.insert(cells, box { at = at, size = {mini, mini, 0.08}, color = "stone" })
      elseif code >= 10 and code < 100 then
        table.insert(cells, box { at = at, size = {mini - 0.03, mini - 0.03, 0.1}, color = snakeColors[code // 10] })
      elseif code > 100 then
        table.insert(cells, group { at = at, box { size = {mini - 0.03, mini - 0.03, 0.06}, color = snakeColors[(code - 100) // 10] },
          box { at = {0, 0, -0.04}, size = {mini - 0.13, mini - 0.13, 0.06}, color = "slate" } })
      end
    end
  end
  return group { box { size = {5 * mini + 0.14, 7 * mini + 0.14, 0.1}, color = "slate" },
    box { at = {0, 0, -0.04}, size = {5 * mini, 7 * mini, 0.05}, color = "pale" }, cells }
end
local function miniClimb()
  local h = 7 * mini
  return group { box { size = {4 * mini, h + 0.14, 0.1}, color = "dark", tone = 1.2 },
    box { at = {0, 0, -0.06}, size = {0.8 * mini, h, 0.05}, color = "pale" },
    box { at = {0, -h / 2 + 0.3 * mini, -0.1}, size = {0.7 * mini, 0.6 * mini, 0.08}, color = "gold" },
    each({{-1, -0.25, "gold"}, {1, 0.05, "bronze"}, {-1, 0.33, "bronze"}}, function(g)
      return group { at = {g[1] * 1.25 * mini, g[2] * h, -0.08}, disc { radius = 0.55 * mini, depth = 0.06, color = g[3] } }
    end) }
end
group { at = {13, y, 189},
  mural { at = {0, 8, 0}, size = {12, 7} },
  -- On the frame, the lids' sign.
  group { at = {0, 11.75, -0.4}, disc { radius = 0.75, depth = 0.1, color = "pale" }, group { at = {0, 0, -0.08}, lidSign(1.1) } },
  -- The three lids' sliders, the left board's to the right board's, as they must stand: three ticks along, at the
  -- end, one tick along.
  each({{-3.9, 0.75, miniBoard(layout2)}, {0, 1, miniBoard(layout3)}, {3.9, 0.25, miniClimb()}}, function(h)
    local travel = 3.2
    return group { at = {h[1], 7.4, -0.5},
      sliderFace(travel, 0.6),
      group { at = {(h[2] - 0.5) * travel, 0, -0.15}, block { at = {0, -0.3, 0}, size = {0.48, 0.6, 0.3}, color = "gold" },
        ball { at = {0, 0, -0.2}, radius = 0.24, color = "gold", tone = 0.85 } },
      group { at = {0, 2.35, 0}, h[3] } }
  end),
  block { at = {3, 2.6, -1}, size = {3, 0.4, 2}, color = "pale" },
}
item "rotator2" { at = {16, y + 3.4, 187.6}, pose = {-0.02, 0.04, -0.04, -176.7, 88.93, -10.8, 38}, from = "camCave1Puzzle",
  gear { radius = 1, depth = 0.4, color = "bronze" } }

-- The liana door, and behind it the other gear and the way on.
view "camDoorThree" { at = {1, y + 8, 174}, look = {1, y + 7, 192} }
zoom "doorThreeZoom" { at = {0, y + 6, 191}, size = {12, 12, 2}, from = "camCave1" }
group { at = {0, y, 193}, wall { size = {44, 22, 2.4}, openings = {{10, 12}}, course = 4, color = "dark" } }
object "lianaDoorParent" { at = {0, y, 192},
  object "lianaDoor" { slides = {0, 12.5, 0}, eased = false,
    block { size = {10, 12, 1}, color = "wood", tone = 0.9 },
    each(0, 4, function(i) return box { at = {-4 + 2 * i, 6, -0.55}, size = {0.3, 11.5, 0.1}, color = "dark" } end) } }
sandDrop "FallingSand1" { at = {0, y + 12.5, 191}, width = 9 }
block { at = {0, y, 199}, size = {2.4, 1.6, 2.4}, color = "pale" }
item "rotator3" { at = {0, y + 2.6, 199}, pose = {-0.02, 0.04, -0.04, -176.7, 88.93, -10.8, 38}, from = "camDoorThree",
  gear { radius = 1, depth = 0.4, color = "bronze" } }
view "camDoorFourVia0" { at = {0, y + 8, 190}, look = {0, y + 7, 210} }
view "camDoorFourVia1" { at = {0, y + 8, 198}, look = {0, y + 9, 230} }
view "camDoorFourVia2" { at = {0, y + 12, 203}, look = {0, y + boardEye, 230} }
zoom "doorFourZoom" { at = {0, y + 6, 203}, size = {10, 10, 4}, from = "camDoorThree" }

-- The second board's door ---------------------------------------------------------------------------------------------

local door2Z = 230
view "camDoorFour" { at = {0, y + boardEye, door2Z - boardDistance}, look = {0, y + boardEye, door2Z} }
group { at = {0, y, door2Z + 1}, wall { size = {46, 30, 2.4}, openings = {{21, 27}}, course = 4, color = "dark" } }
boardDoor { handler = "doorHandler2", door = "door2", button = "BtnStart2", puzzle = "SnakePuzzle2", snakes = "Snakes2",
  at = {0, y, door2Z}, layout = layout1, from = "camDoorFour",
  heads = {{"Snake2Head1", 1, 1, "Down", 1}, {"Snake2Head2", 1, 3, "Down", 2}, {"Snake2Head3", 1, 5, "Down", 3}},
  bodies = {{"Game2Snake1Tails", {"Game2Snake1Tail1", "Game2Snake1Tail2"}, 1},
            {"Game2Snake2Tails", {"Game2Snake2Tail1", "Game2Snake2Tail2"}, 2},
            {"Game2Snake3Tails", {"Game2Snake3Tail1", "Game2Snake3Tail2"}, 3}} }
sandDrop "FallingSand2" { at = {0, y + 27, door2Z - 1.5}, width = 18 }
zoom "topPlatoZoom" { at = {0, y + 9, door2Z + 1.5}, size = {18, 18, 2}, from = "camDoorFour" }
