-- The top plateau: its gate and the boulder over it, the third board and table, and the house.

-- Rolls off its ledge, drops before the gate, and rocks to rest.
local function boulderFall(t)
  local roll, drop = phase(t, 0, 0.7), phase(t, 0.25, 0.7)
  return {-11 * roll, -13.5 * drop ^ 2 + 1.2 * sin(180 * phase(t, 0.7, 1)), 0}, {0, 0, 150 * roll}
end

group { at = {-64, topHeight, 104}, turn = -90,
  terrace { at = {0, 0.05, 0}, size = {30, 8}, depth = topHeight - middleHeight, stone = 5 },
  gateway "wall" { size = {30, 15, 2.6}, sign = "mountain", ruin = 0.2,
    door "doorTriM" { slides = {0, -12.2, 0}, doorSeal "doorTriMSeal" {}, stackPicture { at = {0, 4.5, -0.55}, scale = 1.3, discs = discsOf[2], order = goals[2] } } },
  zoom "zoomPlateau01" { at = {0, 6, 1}, size = {9, 12, 1}, from = "camStairs01" },
  jar "Pot21" { at = {7.4, 0.1, -2.9}, from = "camStairs01" },
  crag { at = {13, 0, 7}, size = {11, 14.4, 9} },
  lump "rockBlock" { at = {11, 18, 7}, size = 10.5, detail = 1, rough = 0.08, color = "rock", mottle = 0.08, motion = boulderFall },
  view "camPlateau01RockCinematic" { at = {2, 9, 38}, look = {5, 11, 6} },
  view "camPlateau01Cinematic" { at = {0, 16, 20} },
  view "viaPlateau00" { at = {0, 7, 0} },
  view "camPlateau01" { at = {0, 8.5, 16}, turn = {1, -4, 0} },
  trail { points = {{0, 4}, {0, 30}, {0, 50}} }, trail { points = {{-2, 28}, {-15, 33}} }, trail { points = {{4, 41}, {12, 47}} },
  heather { at = {8, 0, 34}, size = {8, 10} }, heather { at = {-7, 0, 46}, size = {6, 10} },
  grove { points = {{20, 78, 30}, {30, 66, 32}, {34, 40, 28}, {4, 86, 34}, {26, 16, 26}, {-20, 12, 24}, {38, 80, 30}} },
  tree "treeWhiteL11" { at = {14, 0, 72}, kind = "round", leaves = "white", height = 22 },
  tree "treeWhite04Decimate" { at = {42, 0, 56}, kind = "bare" }, tree "treeWhite10Decimate" { at = {-14, 0, 6}, kind = "bare", height = 16 },
  tree "treeWhiteL11Decimate" { at = {22, 0, 84}, kind = "bare" },
  heap "heap0" { at = {26, 0, 30}, color = "moss" }, bush "leaves0" { at = {-8, 0, 68}, size = 6 }, bush "leaves1" { at = {26, 0, 52}, size = 6 },
  note "note2" { at = {4.4, 0.6, 33}, turn = {60, 10, 0}, scale = 0.9, from = "camPlateau01" },
  object "RockMover" { at = {4.4, 0, 33}, slides = {3, 0, 2}, turns = 40, eased = true, from = "camPlateau01",
    boulder { size = {3.6, 2.8, 3.4}, top = "moss" }, fern { at = {0.8, 1, 0.4}, size = 2.2 } },

  group { at = {0, 0, 60},
    discTable(3, "camPlateau01", { niche("B3door", -2.55, "handle"), niche("B3doorNote3", 2.55, "page") }),
    item "handlePickup" { at = {-2.55, 1.75, -1.8}, scale = 0.8, pose = {0, 0, 0, -200, -7, -30, 25}, from = "camB3", touch = 0.7, grip { length = 2.6 } },
    note "note3" { at = {2.55, 1.75, -2.5}, turn = {0, 0, 8}, from = "camB3" },
    each({-1, 1}, function(side) return obelisk { at = {side * 6.6, 0, 6}, height = 15, sign = "mountain" } end),
  },
  group { at = {17, 0, 55}, turn = 22, pathBoard(3, "camPlateau01", "rod", rodItem("B3rod0Pickup", 5, "camA3")), view "viaA3_0" { at = {-1, 9, -27} } },
}

-- Beside the door two shutters hide the third table's stack. Each bears half of it, without the colours.
local function shutter(number, side)
  return plate("HintDoor" .. number) { at = {side * 1.55, 0, -1.5}, size = {3.1, 7}, depth = 0.3, color = "wood", slides = {side * 3.1, 0, 0}, eased = true,
    each(1, 4, function(slot) return patch { at = {side * -0.7, slot * 1.08 - 2.7, -0.3}, points = rectangle(1.7, 0.9), color = "pale", glow = 0.2 } end),
    stroke { at = {0, -2.4, -0.3}, points = {{side * -1.4, 0}, {side * 0.8, 0}}, width = 0.35, color = "trim" } }
end

local function hintPiece(number, at, looks)
  return object("B3hint" .. number) { at = at, slides = {0, 0, -0.45}, eased = true, looks }
end

local hint = group { at = {-4.8, 9, -0.4},
  mural { size = {5.6, 6.4} }, frame { size = {5.7, 6.5}, depth = 1.5, color = "dark" }, shutter(1, 1), shutter(2, -1),
  -- Over the shutters: an eye and an hourglass. What they show is for a moment only, and must be kept in mind.
  glyph { at = {-0.7, 3.95, -1.55}, sign = "eye", size = 0.9, color = "ink" },
  glyph { at = {0.7, 3.95, -1.55}, sign = "hourglass", size = 0.8, color = "ink" },
  each(goals[3], function(index, slot) return hintPiece(index, {0, slot * 1.08 - 2.7, 0}, discPicture { scale = 1.35, disc = discsOf[3][index + 1] }) end),
  hintPiece(4, {0, 0.1, 0.1}, plate { size = {0.45, 4.8}, depth = 0.1, color = "bronze" }),
  hintPiece(5, {0, 2.6, 0}, disc { radius = 0.36, depth = 0.2, color = "gold" }),
  hintPiece(6, {0, -2.4, 0}, plate { size = {4.8, 0.45}, color = "slate" }),
  hintPiece(7, {0, -2.85, 0}, plate { size = {3.6, 0.45}, color = "dark" }),
}

-- Three discs wait on the middle rod, while the red one hops over them four times.
local secret = mural { size = {8, 6.4}, glow = 0.3,
  each({{}, {0, 3, 1}, {}}, function(order, i) return stackPicture { at = {(i - 2) * 2.6, -2.6, 0}, scale = 0.72, discs = discsOf[3], order = order } end),
  each({-1, 1}, function(side)
    return { discPicture { at = {side * 2.6, -2.3, 0}, scale = 0.72, disc = discsOf[3][3] },
             glyph { at = {side * 2.55, 0.45, 0}, turn = {0, 0, 180 + side * 35}, sign = "chevron", size = 0.9, weight = 0.2, color = "red" } }
  end),
  stroke { points = arc(3.2, -52, 52, 0, -1.5), width = 0.18, color = "red" },
  glyph { at = {0, 2.45, 0}, sign = 4, size = 1.1, weight = 0.16, color = "red" }, group { at = {-3.1, 2.3, 0},
    -- The page on the red of the third table's right-hand door: this picture opens that door, not the other.
    patch { points = rectangle(1.3, 1.3, 0.1), color = "trim" }, glyph { at = {0, 0, -0.02}, sign = "page", size = 1.1, color = "pale" } },
}

-- The cable car docks at the left wall.
houseAt, houseTurn, dock = {-108, topHeight, 78}, -118, {-17.4, 0, 15}

group { at = houseAt, turn = houseTurn,
  terrace { at = {0, 0, 13}, size = {24, 36}, depth = topHeight, stone = 9 },
  house { at = {0, 0.1, 15}, size = {22, 19, 30}, front = {{6.4, 11, x = 4.6}}, left = {{9, 12}}, roof = false },
  roof { at = {0, 19.9, 2.5}, size = {22, 6.5, 6} },
  vines { at = {-9.3, 19, -0.1}, size = {2.5, 8} }, banner { at = {9.3, 15, 17}, turn = 90, sign = "mountain" }, brazier { at = {-7, 0, 7} },
  paving { at = {0, 0, -10}, size = {18, 10}, worn = 0.15 },
  doorway { at = {4.6, 0, 0.6}, opening = {6.4, 11}, depth = 2 },
  doorway { at = {-10.2, 0, dock[3]}, turn = -90, opening = {9, 12}, depth = 2.2 },
  hint,
  panel "leverBase" { at = {-4.8, 3.4, -0.5}, size = {5.2, 2.2}, track { at = {-1.6, 0, 0}, to = {3.2, 0}, width = 0.3 },
    slider "handle" { at = {-1.6, 0, 0}, slides = {3.2, 0, 0}, from = "camHouseLever" },
    zoom "handleFw" { size = {5.2, 2.2, 0.4}, forward = "handle", from = "camHouseLever" } },
  pot "SpearPlantPot0" { at = {-9.6, 0.1, -2.4}, style = 2 }, fern "SpearPlant0" { at = {-9.6, 1.9, -2.4}, size = 2 },
  zoom "zoomHouseLever" { at = {0, 9, -2}, size = {22, 18, 2}, from = "camPlateau01" },
  view "viaHouseLever0" { at = {3, 8, -26}, turn = -4 },
  view "camHouseLever" { at = {0, 7.6, -21}, look = {0, 7.6, 0} },
  zoom "zoomHouse" { at = {4.6, 5.5, 0.5}, size = {6.4, 11, 1}, from = "camHouseLever" },
  view "viaHouse00" { at = {4.6, 7.5, -5} },
  view "camHouse" { at = {4.6, 7.6, 2}, turn = {0, -25, 0} },

  group { at = {3.6, 0.25, 26}, pathBoard(4, "camHouse", "key", keyItem "keyPickup01" { turn = {0, 0, 75}, from = "camA4" }) },
  stele { at = {-5.2, 0, 22.6}, turn = -30, size = {7.8, 13, 1}, group { at = {0, 8.2, -0.3}, scale = 0.86, secret } },
  zoom "zoomLiftPortal" { at = {-10, 6, dock[3]}, size = {2.6, 12, 9}, from = "camHouse" },
  jar "Pot31" { at = {-3.6, 0.3, 19}, shards = 3, from = "camHouse" },
  jar "Pot22" { at = {-1.2, 0.3, 18}, style = 2, from = "camHouse" },
  jar "Pot40" { at = {-0.4, 0.1, -2.8}, style = 2, from = "camHouseLever" },
}
