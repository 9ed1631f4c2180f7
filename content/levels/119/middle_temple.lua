-- The middle temple. Its pillars make stairs to the key on the left, or to the columns on the right. Behind those are a
-- garden and the lever of the drawbridge.

local upper, patterns = 10, { {"..", "##"}, {"##", ".#"}, {"##", ".."}, {"#.", ".#"} }
local panelPlace = { at = {-16, 0, 2}, turn = -32 }

local temple = object "TempleMid" {
  paving { at = {0, 0, -3}, size = {44, 44}, stone = 6 }, paving { at = {0, 0, -29}, size = {10, 8} },
  platform { at = {4, upper, 45}, size = {52, 40} },
  each({-1, 1}, function(side)
    return group { at = {side * 12.2, upper, 22}, platform { size = {8, 6} },
      arch { at = {-side * 0.7, 0, 1.6}, opening = {7, 12}, width = 1.2, depth = 2, color = "pale" },
      tile { at = {-side * 0.7, 14.6, 0.9}, size = 3.4, corners = 12, sign = side < 0 and "key" or "portal", ink = "pale", color = "trim" } }
  end),
  wall { at = {0, upper, 26}, size = {13, 15, 2}, course = 3 },
  each(stepSigns, function(sign, i)
    return risingPillar("PillarMid_" .. i - 1) { at = {4 * i - 10, 0, 22}, size = {4, upper, 6}, sign = sign, slides = {0, upper, 0},
      i == 1 and zoom "MidHiddenZoom" { at = {-3.5, 4, -2}, size = {12, 20, 6}, from = "camMidStairs" } }
  end),
  group { at = {10, 0, -1}, turn = -18, pistonTable "Mid" },
  object "GardenMid" { ferns {{-23, -10}, {23, 4}, {-23, 16}, {23, 16}}, grove { points = {{27, 10, 30}, {-29, 16, 32}} },
                       brazier { at = {-11, 0, 16.5} }, brazier { at = {11, 0, 16.5} } },
}

-- Both ways up, in small.
local stairHint = mural "TempleMidStairHint" { at = {0, upper + 7.5, 24.6}, size = {10, 6}, each({-1, 1}, function(side)
  return { each(1, 4, function(i) return patch { at = {side * (i * 0.9 + 0.1), i * 0.35 - 2.4, 0}, points = rectangle(0.8, i * 0.7), color = "trim" } end),
           glyph { at = {side * 3.7, 1.6, 0}, sign = side < 0 and "key" or "portal", size = 1.7 } }
end) }

local keyRoom = group { at = {-12.5, upper, 27},
  view "camMidHidden" { at = {1, 7, -1}, look = {0, 5.2, 11} },
  wall { at = {0, 0, 18}, size = {19, 15, 2}, ruin = 0.25, course = 3 }, wall { at = {9.5, 0, 9}, turn = 90, size = {18, 13, 2}, course = 4.3 },
  -- An unseen sheet inside the back wall, up to the top of its lowest whole course, which hides the high temple from the
  -- canyon where the ruined wall's cut-up blocks cannot. It throws no shadow, which the wall throws already.
  object "keyWallCore" { castsShadow = false, raw { { kind = "polygon", unseen = true, at = {0, 0, 18}, points = {{-9.2, 0.2}, {-9.2, 8.8}, {9.2, 8.8}, {9.2, 0.2}} } } },
  statue { at = {0, 0, 14}, height = 12 }, vines { at = {-5.5, 12, 16.9}, size = {4, 9} }, ferns {{-5, 12}},
  pillar "KeyPedestalMid" { at = {0, 0, 8.5}, size = {1.8, 3, 1.8},
    item "MidKeyPickUp" { at = {0, 4.5, 0}, turn = {0, 0, -15}, pose = {0, 0, 0, 164, -8, -34, 15.5}, from = "camMidHidden", key {} } },
  jar "Pot30" { at = {4, 0.1, 11}, shards = 3, stem = "Pot3_", from = "camMidHidden" },
}

local columnCourt = group { at = {14, upper, 50},
  view "camMidRoom2" { at = {-2, 7.5, -23}, look = {0, 7, 0} },
  zoom "MidColumnsZoom" { at = {0, 5, 0}, size = {13, 11, 10}, from = "camMidRoom2" },
  view "camMidColumns" { at = {0, 9, -18.6}, look = {0, 6, 0} },
  columnBank("Mid", 2, { target = "CMTarget_", symbol = "Symbol_", base = "ButtonMidBase_%02d", button = function(n) return ("ButtonMid_%02d"):format(n) end }),
  object "MidBox" { slides = {0, -5.6, 0}, eased = true,
    each(0, 3, function(i) return group { turn = 90 * i, block { at = {0, 0, -5.7}, size = {11.2, 5.5, 0.6}, color = "dark", tone = 1.25 },
                                          frieze { at = {0, 4.8, -6}, length = 10, height = 0.7, mitred = true } } end),
    socket "MidKeyBase" { at = {0, 2.9, -6}, size = 2, sign = "key", touch = 0.4, from = "camMidColumns",
      insertedKey "MidKeyPlaced" { slides = {0, -0.25, 0}, turns = {0, 40, 0}, eased = true } } },
  block "MidBoxSegment" { at = {0, 5.5, 0}, size = {12.2, 0.5, 12.2}, color = "paving", slides = {0, -5.8, 0}, eased = true },

  group { at = {0, 0, 13}, wall { size = {32, 17, 2}, openings = {{7.4, 12}}, course = 4 }, doorway { opening = {7.4, 12}, sign = "mountain" },
    each(patterns, function(rows, number) return group { at = {number % 2 == 1 and -9 or 9, number <= 2 and 13.2 or 6.4, -1.4}, patternTablet(number, rows) } end),
    door "TempleMidDoor" { size = {7.4, 12, 1}, slides = {0, -12, 0}, doorSeal "TempleMidDoorSeal" { width = 7.4 } }, block "MidDoorStop" { size = {7.4, 0.25, 2}, color = "dark" },
    zoom "MidExitZoom" { at = {0, 7, -1}, size = {9, 14, 1}, from = "camMidColumns" } },
  jar "Pot31" { at = {-8, 0.1, -5}, shards = 3, from = "camMidRoom2" },
}

-- Each tap on the bud lays a petal down.
local function petal(i)
  return plate("petal" .. i) { at = space.rotate(space.rotation(72 * i), {0, 1.8, -0.6}), turn = {10, 72 * i, 0}, turns = {-82, 0, 0}, eased = true, frames = 16,
                               points = {{-0.3, 0}, {-0.75, 1.3}, {0, 3.2}, {0.75, 1.3}, {0.3, 0}}, depth = 0.12, bevel = 0.04, color = "red", glow = 0.15 }
end

local garden = group { at = {14, upper, 66},
  island { at = {0, -0.05, 14}, size = {56, 32}, depth = 40, squareness = 6, growth = 0.2 },
  view "camMidExit" { at = {0, 8, 1}, look = {0, 9, 34} },
  grove { points = {{-17, 22, 24}, {20, 26, 26}} }, meadow { at = {-9, 0, 14}, size = {8, 10}, count = 6 },
  object "StairsMid" { paving { at = {0, 0, 15}, size = {7, 32} },
    lectern "LeverPlatform" { at = {-6, 3.6, 26}, size = {4.4, 3}, height = 3.6, slope = 35,
      disc "LeverBase" { at = {0, -0.7, 0}, radius = 0.8, sides = 10, color = "bronze",
        lever "LeverHandle" { at = {0, 0, -0.7}, turn = {0, 0, 32}, length = 3, turns = {0, 0, -64}, touch = false,
          object "LeverTarget" { touch = { at = {0, 2, 0}, size = {1.8, 3.6, 1.8} }, from = "camLever" } } } } },
  zoom "LeverZoom" { at = {-2.5, 8, 27}, size = {13, 16, 4}, from = "camMidExit" },
  view "camLever" { at = {-7.5, 8, 12}, look = {-2, 9, 40} },
  jar "Pot32" { at = {-9.5, 0, 23}, scale = 0.8, shards = 3, from = { "camMidExit", "camLever" } },

  group { at = {7.5, 0, 22}, turn = 20,
    stele { size = {4.6, 9.5, 1.6}, glyph { at = {0, 8.6, 0}, sign = "flower", size = 1.2, color = "red" }, patch { at = {0, 6.3, 0}, points = rectangle(2.4, 2.8), color = "ink" } },
    note "note2" { at = {0, 6.3, -0.12}, from = "camMidExit" },
    tile "StairsMidNoteDoor" { at = {0, 6.3, -0.2}, size = 3, sign = "page", color = "dark", ink = "pale", slides = {0, -3, 0}, eased = true },
    heap "heap001" { at = {0, 0, -3.2}, size = {3.4, 0.6, 3.4} },
    object "spearPlantNote2" { at = {0, 0, -3.2}, fern { size = 3.4 }, cylinder { radius = 0.3, height = 1.8, taper = 2.4, sides = 5, color = "leaf" },
      ball { at = {0, 2, 0}, radius = 0.5, sides = 6, color = "yellow" }, each(0, 4, petal) },
    zoom "note2RubbleTarget" { at = {0, 2.6, -3.2}, size = {3.6, 5.2, 3.6}, from = "camMidExit" } },

  -- It is built as it lies when down, and hinged at its far end.
  object "StairBridge_1" { at = {0, 0, 30}, about = {0, 12, 32}, motion = function(t) return nil, {80 * (1 - smooth(t)), 0, 0} end,
    each(0, 15, function(i) return block { at = {0, 0.75 * i, 2 * i + 1}, size = {8, 0.75, 2.3}, color = "wood", tone = random(0.9, 1.08) } end),
    each({-4, 4}, function(x) return { tube { path = {{x, 0, 0}, {x, 12, 32}}, radius = 0.6, color = "bark" }, tube { path = {{x, 0, 0}, {x, 3, 1}, {x, 15, 32}, {x, 12, 32}}, radius = 0.2, color = "rope" } } end) },
  zoom "TempleHighZoom" { at = {0, 12, 48}, size = {14, 26, 20}, from = "camLever" },
  view "camPathHigh1" { at = {0, 8, 28}, turn = {-12, 0, 0} }, view "camPathHigh2" { at = {0, 14, 46}, turn = {-8, 0, 0} },
}

group { at = {0, 14, 120},
  island { at = {-14, -0.05, 17}, size = {124, 98}, depth = 28, squareness = 7, growth = 0 },
  ziggurat { at = {-45, 0, 42}, width = 44, tiers = 5 },
  temple, stairHint, keyRoom, columnCourt, garden,
  view "camMidEnter" { at = {0, 8.5, -27}, look = {-1.5, 10, 20} },
  view "camMidRoom1" { at = {0, 8.5, -14} },
  group { at = panelPlace.at, turn = panelPlace.turn, tileView "Mid", zoom "MidSquaresZoom" { at = {0, 9, 0}, size = {13, 18, 2}, from = "camMidEnter" },
    tileWall("Mid", { faces = 4, axis = -1, start = {"0010", "0000", "2000", "0010"}, solution = {"2000", "0010", "0100", "0000"} }) },
  group { at = {10, 0, -1}, turn = -18, zoom "MidRoom1Zoom" { at = {0, 4, 0}, size = {8, 8, 4}, from = "camMidEnter" },
    view "camMidStairCtrl" { at = {0, 11.4, -10.4}, look = {0, 8, 0} }, view "camMidCinema" { at = {2, 9, -13}, look = {0, 4.5, 0} } },
  zoom "MidStairsZoom" { at = {0, 12, 21}, size = {28, 24, 4}, from = "camMidEnter" },
  view "camMidStairs" { at = {0, 11, -13}, look = {0, 11.5, 22} },
  zoom "MidRoom2Zoom" { at = {9.5, 14, 20}, size = {12, 20, 6}, from = "camMidStairs" },
  jar "Pot21" { at = {-5.6, 0.1, -10}, from = "camMidEnter" },
}
