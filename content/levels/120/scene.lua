-- A water garden. A pavilion stands in the middle under the fountain's veil. The court of figures is on the right, the
-- cistern on the left, and behind them the portal waits on a base too high to climb.

theme "garden" { sun = {128, 42} }
include "levels/120/pieces"

-- The terrace -----------------------------------------------------------------------------------------------------------

horizon { at = {0, -14, 40}, height = 100 }
island "Plane" { at = {0, 0, 30}, size = {170, 240}, depth = 16, squareness = 5, rings = 3 }
crag { at = {-76, -10, 160}, size = {56, 62, 50} }
crag { at = {40, -14, 200}, size = {80, 70, 56} }
tower { at = {26, 0, 112}, height = 38, sides = 8 }
grove { points = {{-32, -22, 24}, {32, -20, 25}, {-70, 8, 30}, {-66, 44, 32}, {-52, 70, 28}, {8, 84, 28}, {16, 72, 24}, {78, 62, 30}, {60, 64, 32}, {42, 70, 30},
                  {-54, 108, 32}, {6, 118, 34}, {-17, -58, 22}, {23, -56, 22}} }
grove { kind = "round", leaves = "blossom", points = {{-44, 54, 24, 0}, {24, 62, 24, 0}, {46, -14, 22}, {-54, -18, 22}} }
grove { kind = "round", points = {{50, 96, 32, 0}, {-68, 84, 30, 0}, {62, -22, 26}} }

view "camIntro" { at = {10, 22, -80}, look = {-4, 10, 30} }
view "camMain" { at = {0, 13, -56}, look = {0, 9, 30} }
paving { at = {0, 0, -32}, size = {9, 64}, stone = 4.4, length = 5 }
each({-1, 1}, function(side)
  return { bed { at = {side * 9, 0, -36}, size = {7, 12}, blooms = side < 0 and "violet" or "red" },
           hedge { at = {side * 22, 0, -27}, size = {18, 2.4, 2.2} },
           smallFountain { at = {side * 10, 0, -22} },
           topiary { at = {side * 6.6, 0, -11} },
           meadow { at = {side * 24, 0, -38}, size = {18, 14}, count = 8 },
           trail { points = {{side * 5, -16}, {side * 19, -6}, {side * 27, 2}}, width = 4.5, length = 3.4 },
           roseArch { at = {side * 20, 0, -5}, turn = side * 28 } }
end)
each({{-34, -6}, {36, -6}, {-28, 46}, {18, 6}, {-6, 60}, {50, 58}, {-46, 64}}, function(p) return meadow { at = {p[1], 0, p[2]}, size = {12, 12}, count = 3 } end)
zoom "zoomLeft" { at = {-27, 9, -3}, turn = -28, size = {28, 20, 2}, from = "camMain" }
zoom "zoomBuilding" { at = {27, 9, -3}, turn = 28, size = {28, 20, 2}, from = "camMain" }
jar "Pot10" { at = {-3.2, 0.1, -33}, shards = 3, stem = "Pot1_", from = "camMain" }
jar "Pot11" { at = {3.6, 0.1, -27}, shards = 3, from = "camMain" }

-- Before the fountain ---------------------------------------------------------------------------------------------------

zoom "zoomCenter" { at = {0, 11, 14}, size = {15, 24, 2}, from = "camMain" }
view "camCenter" { at = {0, 8, -7}, look = {0, 7, 30} }
object "Circle" { at = {0, 0, 5},
  cylinder { radius = 10, height = 0.25, sides = 20, bevel = 0.1, color = "paving" },
  flat { at = {0, 0.25, 0}, disc { radius = 9, hole = 8.4, depth = 0.03, bevel = 0, color = "trim" }, glyph { sign = "sun", size = 13, weight = 0.06, color = "trim" } },
  pillar { at = {0, 0.2, 1}, size = {2, 2.8, 2} },
}
looseSymbol(1, {0, 4.25, 6}, 15, "camCenter")

-- The note lies under one half of a broken slab, with a corner showing. That half is bronze, for a tap lifts it.
group { at = {-5, 0.25, 8}, turn = -16,
  note "note2" { at = {0.3, 0.25, -0.9}, turn = {78, 20, 0}, from = "camCenter" },
  prism "PlateMover1" { at = {0, 0.85, 0}, turn = {76, 0, 0}, points = {{-1.5, -1.4}, {-1.5, 1.6}, {1, 1.6}, {1.7, 0.4}, {1, -0.3}, {1.5, -1.4}}, depth = 0.5, bevel = 0.1,
    color = "bronze", slides = {0.4, 2.2, 0.6}, turns = {10, 0, 24} },
  prism "PlateMover2" { at = {-3, 0.3, 0.6}, turn = {88, -14, 0}, points = {{-1, -1.4}, {-1, 1.6}, {0.6, 1.6}, {1.2, 0.2}, {0.5, -1.4}}, depth = 0.5, bevel = 0.1, color = "stone" },
  object "PlateBreak" { touch = { at = {0, 0.7, -0.3}, size = {3.6, 1.6, 4} }, from = "camCenter" },
}
jar "Pot12" { at = {5.6, 0.25, 9}, shards = 3, from = "camCenter" }

-- The fountain ----------------------------------------------------------------------------------------------------------

-- The drop struck through, as on the keys' stand, and then the way in.
local function dryWay()
  return { glyph { at = {-0.7, 0, 0}, sign = "drop", size = 1.1, color = "turquoise" }, stroke { at = {-0.7, 0, -0.02}, points = {{-0.55, -0.48}, {0.55, 0.48}}, width = 0.14, coat = 2, color = "red" },
           glyph { at = {0.7, 0, 0}, sign = "arrow", size = 1, color = "trim" } }
end

local veilRadius, veilHeight = 9.2, 15

-- Written for a visitor who comes from the court.
group { at = {0, 0, 30}, turn = -90,
  basin { radius = 14, height = 1.6, sides = 20 },
  cylinder { radius = 8.4, height = 1.7, sides = 18, bevel = 0.15, color = "paving" },
  flat { at = {0, 1.7, 0}, disc { radius = 5.6, hole = 5.1, depth = 0.03, bevel = 0, color = "trim" } },
  block { at = {0, 0, -11}, size = {4.6, 1.65, 7}, color = "paving" },
  -- On the step in, and on a stone that faces the terrace: the way in opens when the water stops.
  group { at = {0, 0.82, -14.56}, dryWay() },
  group { at = {-15.4, 0, 7.5}, turn = 90, stele { size = {3.4, 3, 0.6}, group { at = {0, 1.7, -0.02}, dryWay() } } },
  each(0, 5, function(i) return column { at = {7 * sin(i * 60 + 30), 1.7, 7 * cos(i * 60 + 30)}, height = 13.5, radius = 0.85, drums = 2 } end),
  each({40, 75, 130, 200, 250, 305}, function(angle) return lily { at = {11.6 * sin(angle), 1.25, 11.6 * cos(angle)} } end),
  lathe { at = {0, 15.2, 0}, sides = 18, color = "pale", profile = {{0, 0}, {8.2, 0}, {8.2, 0.9}, {veilRadius, 1.3}, {veilRadius, 1.8}, {7.6, 1.8}} },
  lathe { at = {0, 17, 0}, sides = 18, color = "trim", mottle = 0.04, profile = each(0, 4, function(i) return {7.6 * cos(i * 21), 5 * sin(i * 21)} end) },
  lathe { at = {0, 21.6, 0}, sides = 10, color = "gold", profile = {{1.2, 0}, {0.5, 1.2}, {2.4, 2.2}, {2.4, 2.5}, {0, 2.2}} },
  object "FountainParticles" {
    group { at = {0, 24, 0}, components = { particles.fountain { scale = 2.3, rate = 170, life = {1.4, 1.7}, size = {0.5, 0.9} } } },
    group { at = {0, 16.5, 0}, components = { particles.fountain { radius = veilRadius, velocity = {0, 0, 0}, outward = 0.8, rate = 220, life = {1.2, 1.35} } } },
    group { at = {0, 1.4, 0}, components = { particles.mist { radius = veilRadius + 0.6, box = {1, 0.4, 1}, rate = 22 } } },
  },
  -- The veil falls with it when the keys are turned, and leaves its collider where the pavilion is.
  object "zoomFountain" { at = {0, 1.5, 0}, layer = "Area", from = {"camRock01", "camCenter"}, touch = { at = {0, veilHeight + 9, 0}, size = {14, 16, 14} },
    motion = function(t) return {0, -(veilHeight + 2) * phase(t, 0.5, 1) ^ 2, 0} end,
    lathe { material = "fall", castsShadow = false, color = "white", sides = 18, profile = {{veilRadius + 0.8, -0.5}, {veilRadius + 0.6, veilHeight * 0.7}, {veilRadius, veilHeight}} },
  },

  view "camFountainVia1" { at = {0, 8.4, -16} },
  view "camFountainVia2" { at = {0, 8.6, -11} },
  view "camPanel" { at = {0, 8.6, -8}, look = {0, 7, 3} },
  object "MainPanelPedastal" { at = {0, 1.7, 3},
    stele { size = {5.6, 10.5, 1.6} },
    panel "MainPanel" { at = {0, 6.6, -0.4}, size = {3.8, 6.2},
      track { at = {0, 1.9, 0}, to = {0, -3.8}, stops = 0 },
      glyph { at = {-1.2, 2.3, 0}, sign = "portal", color = "gold" }, glyph { at = {1.2, 2.3, 0}, turn = {0, 0, 180}, sign = "arrow", color = "gold" },
      lever "handle" { turn = {-28, 0, 0}, turns = {-124, 0, 0}, length = 2.7, touch = 0.7, from = "camPanel" } },
    pillar { at = {-2.9, 0, -2.6}, size = {1.3, 1.9, 1.3} },
    item "portalKeyPickUp" { at = {-2.9, 2.95, -2.6}, turn = {14, -14, 0}, pose = {0, 0, 0, -30, 40, -68, 7.5}, from = "camPanel", portalKey {} },
  },
  jar "Pot30" { at = {3.1, 1.7, 1.4}, shards = 3, stem = "Pot3_", style = 1, from = "camPanel" },

  -- The rock garden on the way.
  view "camRock01" { at = {0, 8, -34}, look = {0, 8, 0} },
  trail { points = {{0, -38}, {0, -14.5}}, width = 4.5 },
  boulder { at = {4.6, 0, -20.5}, size = {4.6, 4.6, 4}, top = "moss" }, boulder { at = {8, 0, -18}, size = {5.5, 7, 5}, top = "moss" },
  looseSymbol(3, {4, 4.3, -21.6}, 18, "camRock01"),
  fern { at = {3.4, 0, -24} }, flowers { at = {-3.8, 0, -25} }, bush { at = {-8, 0, -18}, size = 4.5 },
  -- It hides the hourglass from the terrace, where it cannot be reached.
  tree { at = {-8.3, 0, -15.1}, kind = "cypress", height = 15 },
  meadow { at = {-10, 0, -26}, size = {10, 14}, count = 10 }, meadow { at = {11, 0, -27}, size = {10, 10}, count = 8 },
  jar "Pot31" { at = {-4.4, 0, -20}, shards = 3, from = "camRock01" },
}

-- The court of figures --------------------------------------------------------------------------------------------------

local nicheSize, nicheFloor = {3.2, 3.4}, 1.2

-- A wall for a figure, with niches at those x under it. Its front is the plane z = 0.
local function shrine(niches)
  return { wall { at = {0, 0, 1.3}, size = {11, 16, 2.6}, course = 3.4, openings = each(niches, function(x) return {nicheSize[1], nicheSize[2], x = x, y = nicheFloor} end) },
           block { at = {0, 0, 2}, size = {10, 6, 0.6}, color = "slate" }, block { at = {0, 0, 2.7}, size = {11, 6.2, 0.8}, color = "stone" },
           banner { at = {0, 15, 2.7}, turn = 180, size = {4, 8}, sign = "key" }, roof { at = {0, 16.6, 1.3}, size = {10, 2.6, 2}, color = "trim" },
           each({-1, 1}, function(side) return column { at = {side * 6.3, 0, 0}, height = 16, radius = 0.8, drums = 2 } end) }
end

local function nicheDoor(name, x, looks)
  return plate(name) { at = {x, nicheFloor + nicheSize[2] / 2, 0.55}, size = nicheSize, color = "trim", slides = {0, -nicheSize[2] + 0.05, 0}, eased = true,
                       group { at = {0, 0, -0.3}, color = "pale", looks } }
end

local function nicheKey(name, x, from)
  return item(name) { at = {x, nicheFloor + 1.6, 1}, turn = {0, 0, -20}, pose = {0.03, -0.04, 0, -53, -113, -97, 20}, from = from, key { stone = "blue" } }
end

local keySign = function() return glyph { sign = "key", size = 2.2, color = "pale" } end

view "camRvia00" { at = {17, 8.5, -10}, turn = 38 }
view "camRvia01" { at = {30, 8.5, 4}, turn = 50 }
view "camRvia02" { at = {62, 8.5, 12}, turn = -10 }
trail { points = {{27, 2}, {44, 6}, {58, 12}}, width = 4.5, length = 3.4 }

group { at = {40, 0, 30}, turn = -90,
  paving { at = {0, 0, -15}, size = {36, 34}, stone = 6 },
  view "camBuilding" { at = {0, 8, -32}, look = {0, 9, 0} },
  arch { at = {0, 0, 1}, opening = {8, 15}, width = 1.5 }, vines { at = {3.4, 16, -0.4}, size = {3, 6} },
  zoom "zoomRock01" { at = {0, 8, 1}, size = {8, 16, 1}, from = "camBuilding" },
  balustrade { at = {18, 0, -19}, turn = 90, length = 24 },
  smallFountain { at = {24, 0, -24} }, bed { at = {-30, 0, -28}, size = {6, 12} },
  topiary { at = {16, 0, -10}, leaves = "blossom" }, topiary { at = {-17, 0, -8}, leaves = "blossom" },
  jar "Pot20" { at = {-4.6, 0.1, -9}, stem = "Pot2_", from = "camBuilding" },

  group { at = {-12, 0, -1.5}, turn = -22,
    object "p1Frame" { shrine {-2.2, 2.2},
      figure { at = {0, 10.2, -0.5}, stem = "p1", viewpoint = "camBuildingL",
        places = {{0, -2.5}, {-2.8, 0.4}, {2.8, 0.4}, {-1.4, 2.7}, {1.4, 2.7}}, lines = {{1, 3}, {3, 4}, {2, 4}, {0, 2}, {0, 1}, {0, 3}, {0, 4}},
        marks = { [5] = pips { at = {0, 0, -0.55}, count = 5, size = 0.8, color = "pale" } } },
      nicheDoor("p1FrameDoor", -2.2, keySign()), nicheKey("key1PickUp", -2.2, "camBuildingL") },
    -- The dotted button, five times.
    nicheDoor("note3Door", 2.2, { glyph { at = {0, 0.75, 0}, sign = "page", size = 1.1, color = "pale" },
      group { at = {0, -0.7, 0}, patch { at = {-0.75, 0, 0}, points = regular(16, 0.58), color = "turquoise" },
        pips { at = {-0.75, 0, 0}, count = 5, size = 0.7, coat = 2, color = "pale" },
        glyph { at = {0.25, 0, 0}, sign = "cross", size = 0.5, weight = 0.2, color = "pale" }, glyph { at = {0.95, 0, 0}, sign = 5, weight = 0.16, color = "pale" } } }),
    note "note3" { at = {2.2, nicheFloor + 1.1, 1.2}, turn = {18, 0, 4}, from = "camBuildingL" },
    zoom "zoomBuildingL" { at = {0, 10, 0}, size = {13, 20, 2}, from = "camBuilding" },
    view "camBuildingL" { at = {0, 8.4, -13.5}, look = {0, 8, 0} },
  },
  group { at = {12, 0, -1.5}, turn = 22,
    object "p2Frame" { shrine {0},
      figure { at = {0, 10.2, -0.5}, stem = "p2", lineNumber = "%02d", viewpoint = "camBuildingR",
        places = {{-2.7, 2.7}, {0, 2.7}, {0, 0.1}, {1.9, -2.4}, {2.7, 0.1}, {2.7, 2.7}, {-2.7, 0.1}, {-1.9, -2.4}},
        lines = {{4, 5}, {1, 5}, {1, 2}, {0, 1}, {0, 6}, {6, 2}, {2, 4}, {2, 3}, {2, 7}, {3, 7}} },
      nicheKey("key2PickUp", 0, "camBuildingR") },
    nicheDoor("p2FrameDoor", 0, keySign()),
    zoom "zoomBuildingR" { at = {0, 10, 0}, size = {13, 20, 2}, from = "camBuilding" },
    view "camBuildingR" { at = {0, 8.4, -13.5}, look = {0, 8, 0} },
    jar "Pot21" { at = {3.9, 0.1, -1.8}, style = 1, from = { "camBuilding", "camBuildingR" } },
  },
}

-- The cistern -----------------------------------------------------------------------------------------------------------

local cisternFloor, cisternRim = 6, 11

local function keyPlace(number, x)
  return socket("keyTarget0" .. number) { at = {x, -0.7, 0}, size = 1.9, sign = "key", touch = 0.3, from = "camLkey",
    key("keyPlaced0" .. number) { at = {0, 0, -1.7}, turn = {-90, 0, 0}, stone = "blue", slides = {0, -0.9, 0}, turns = {0, 90, 0}, eased = true } }
end

view "camLvia0" { at = {-17, 8.5, -10}, turn = -34 }
view "camLvia" { at = {-24, 8.5, 0}, turn = -34 }
view "camLkeyCinematic" { at = {-24, 13, 2}, look = {0, 12, 30} }

group { at = {-38, 0, 22}, turn = -30,
  paving { at = {0, 0, -9}, size = {22, 17}, stone = 5.5, worn = 0.04 },
  view "camLPuzzle" { at = {0, 8, -17}, look = {0, 8.4, 0} },
  house { at = {0, 0, 10}, size = {24, cisternRim, 20}, front = {}, roof = false, course = 4 },
  paving { at = {0, cisternFloor, 10}, size = {21, 17}, stone = 3, color = 0x78B4B0 },
  vines { at = {-7.4, 11, -0.1}, size = {4, 8} }, vines { at = {8, 11, -0.1}, size = {3, 5} },
  each({-1, 1}, function(side) return topiary { at = {side * 11, cisternRim + 0.8, 19} } end),
  arch { at = {0, cisternRim + 0.8, 19.2}, opening = {9, 11}, depth = 1.6, width = 1.4 },
  object "waterLevel" { at = {0, cisternRim - 0.5, 10}, slides = {0, cisternFloor + 0.85 - cisternRim, 0},
    water { size = {21, 17} }, each({{-7, 3}, {6, 5}, {8, -2}, {-5, 6}}, function(p) return lily { at = {p[1], 0.03, p[2]} } end) },

  -- The third figure is the sluice gate. It sinks from before the spout.
  object "p3Frame" { at = {0, -11.6, -1.9}, slides = {0, 11.6, 0}, eased = true,
    block { at = {0, 0, 0.8}, size = {9.4, 11.4, 0.9}, color = "dark", tone = 1.2 },
    figure { at = {0, 6, 0}, stem = "p3", viewpoint = "camLPuzzle",
      places = {{-2.3, 0.6}, {2.3, 0.6}, {0, 2.8}, {-2.3, -2.6}, {2.3, -2.6}}, lines = {{2, 0}, {0, 3}, {3, 4}, {4, 1}, {1, 2}, {0, 1}} } },
  each({-1, 1}, function(side) return pillar { at = {side * 5.3, 0, -0.9}, size = {1.2, 12.4, 1.8}, color = "pale" } end),
  disc { at = {0, 6.8, 0}, radius = 1.9, hole = 1.2, depth = 0.55, color = "bronze" }, patch { at = {0, 6.8, -0.1}, points = regular(16, 1.3), color = "black" },
  flat { at = {0, 0.16, -4.4}, socket { size = 4.4, corners = 4 }, each(-2, 2, function(i) return plate { at = {i * 0.8, 0, -0.1}, size = {0.25, 4.4}, depth = 0.12, bevel = 0, color = "bronze" } end) },
  object "V2WaterfallBig (4)" {
    group { at = {0, 6.4, -0.4}, components = { particles.fountain { rate = 420, life = {0.8, 0.9}, size = {0.45, 0.9}, box = {1.5, 0.7, 0.2}, velocity = {0, 0, -4.6}, outward = 0, scatter = 0.4, prewarm = false } } },
    group { at = {0, 0.5, -4.4}, components = { particles.mist { scale = 0.7, prewarm = false } } },
  },
  jar "Pot40" { at = {-4.6, 0.1, -3.8}, from = "camLPuzzle" },

  object "keyFrameStand" { at = {0, -1.6, 9}, slides = {0, 9.6, 0}, eased = true,
    pillar { at = {0, -3, 1.3}, size = {3, 8, 1.8} },
    panel { at = {0, 7.6, 0}, size = {5.6, 4.6}, depth = 1.4, keyPlace(1, -1.4), keyPlace(2, 1.4),
      glyph { at = {0, 1.4, 0}, sign = "drop", size = 1.3, color = "turquoise", glow = 0.3 }, stroke { at = {0, 1.4, 0}, points = {{-0.7, -0.6}, {0.7, 0.6}}, coat = 2, color = "red" } } },
  zoom "zoomLkey" { at = {0, 15, 3}, size = {14, 9, 2}, from = "camLPuzzle" },
  view "camLkey" { at = {0, 17, -1.2}, look = {0, 13.6, 9} },
  each({-1, 1}, function(side) return pillar { at = {side * 3.7, cisternFloor, 8}, size = {1.6, 1.9, 1.6} } end),
  looseSymbol(2, {3.7, cisternFloor + 3.1, 8}, 28, "camLkey"),
  note "note1" { at = {-3.7, cisternFloor + 2.8, 8}, turn = {34, -10, 5}, from = "camLkey" },
}

-- The portal's base -----------------------------------------------------------------------------------------------------

local baseHeight, symbolStep = 14, 3.1
-- The patterns of the three plates, in quarter turns anticlockwise, as the dials count them.
local patterns = { {0, 0, 0}, {2, 2, 1}, {3, 3, 1} }

local function symbolRow(number) return (2 - number) * symbolStep end

-- A plate with one pattern, in quarter turns anticlockwise. It turns its back when that has been made.
local function patternPlate(name, x, quarters)
  return object(name) { at = {x, 8, 0.9}, turns = 180, eased = true,
    box { size = {3.5, 10, 0.7}, bevel = 0.15, color = "slate" },
    each(quarters, function(quarter, number) return symbol { at = {0, symbolRow(number), -0.2}, turn = {0, 0, 90 * quarter}, number = number } end),
    group { turn = 180, plate { at = {0, 0, -0.3}, size = {3.2, 9.7}, depth = 0.15, color = "gold", glow = 0.3 }, glyph { at = {0, 0, -0.45}, sign = "portal", size = 2.4, color = "white" } } }
end

-- Over the dials, carved for whoever stands there. Above the coping, how the dials work: a symbol goes into its socket
-- first, and each tap of a button turns it a quarter, so that two taps turn it half round. Over the door, what they are
-- for: each plate's pattern turns that plate round to its gold face, and the three gold faces open the way to the portal.
local function sign(x, name, size, turn, color) return glyph { at = {x, 0, 0}, turn = {0, 0, turn or 0}, sign = name, size = size, weight = 0.16, coat = 3, color = color or "dark" } end

local function rules()
  local function button(x) return { patch { at = {x, 0, 0}, points = regular(12, 0.27), coat = 2, color = "turquoise" }, sign(x, "quarterClockwise", 0.4, 0, "ink") } end
  local function separator(x) return stroke { points = {{x, -0.62}, {x, 0.62}}, width = 0.05, coat = 2, color = "dark" } end
  return mural { at = {0, baseHeight + 0.95, 0.1}, size = {8.6, 1.5}, depth = 0.3, face = "pale", border = "dark",
    patch { at = {-3.6, 0, 0}, points = regular(12, 0.36), coat = 2, color = "gold" }, patch { at = {-3.6, 0, 0}, points = regular(12, 0.3), coat = 3, color = "white" },
    glyph { at = {-3.6, 0, 0}, sign = "fish", size = 0.42, coat = 4, color = "blue" },
    sign(-2.95, "arrow", 0.42, -90),
    patch { at = {-2.3, 0, 0}, points = regular(12, 0.38), coat = 2, color = "bronze" }, patch { at = {-2.3, 0, 0}, points = regular(12, 0.31), coat = 3, color = "black" },
    glyph { at = {-2.3, 0, 0}, sign = "fish", size = 0.4, coat = 4, color = "gold", glow = 0.4 },
    separator(-1.7),
    miniDial { at = {-1.15, 0, 0}, quarter = 0, size = 0.72 }, button(-0.5), sign(0.05, "arrow", 0.36, -90), miniDial { at = {0.6, 0, 0}, quarter = 1, size = 0.72 },
    separator(1.15),
    miniDial { at = {1.7, 0, 0}, quarter = 0, size = 0.72 }, button(2.3), button(2.9), sign(3.4, "arrow", 0.36, -90), miniDial { at = {3.9, 0, 0}, quarter = 2, size = 0.72 } }
end

local function inscription()
  local function plateSign(x, quarters)
    return { plate { at = {x, 0, -0.04}, size = {0.6, 0.86}, depth = 0.05, bevel = 0, color = "slate" },
             each(symbolLooks, function(look, n)
               return glyph { at = {x, 0.27 * (2 - n), -0.1}, turn = {0, 0, 90 * quarters[n]}, sign = look.sign, size = 0.26, weight = 0.2, color = look.ink }
             end) }
  end
  local function turned(x, quarters)
    return { plateSign(x, quarters), group { at = {x + 0.55, 0, -0.06}, sign(0, "arrow", 0.34, -90) },
             plate { at = {x + 1.05, 0, -0.04}, size = {0.5, 0.74}, depth = 0.05, bevel = 0, color = "gold", glow = 0.3 },
             group { at = {x + 1.05, 0, -0.1}, sign(0, "portal", 0.36, 0, "white") } }
  end
  return group { at = {0, 12.68, -0.02},
    plate { size = {8.4, 0.98}, depth = 0.04, bevel = 0, color = "pale" },
    turned(-3.85, patterns[2]), turned(-2.05, patterns[3]), turned(-0.25, patterns[1]),
    group { at = {0, 0, -0.06}, sign(1.85, "arrow", 0.62, -90), sign(3.05, "portal", 0.95) } }
end

local function symbolPlace(number)
  local y = symbolRow(number)
  return { socket { at = {0, y, 0}, size = 2.5, sign = symbolLooks[number].sign },
           -- Its four rests, which the symbol's notch points at.
           ticks { at = {0, y, -0.13}, count = 4, radius = 1.26, length = 0.19, width = 0.16, color = "pale" },
           symbol("symbol" .. number .. "Placed") { at = {0, y, -0.16}, number = number, axis = "-y" },
           each({{2.7, "quarterClockwise"}, {-2.7, "quarterAnticlockwise"}}, function(side, i)
             return button("button" .. number * 2 + i - 3) { at = {side[1], y, 0}, size = 1.6, depth = 0.4, sign = side[2], color = "turquoise", touch = 0.2, from = "camWallPuzzle" }
           end) }
end

trail { points = {{-8, 10}, {-19, 20}, {-21, 46}, {-24, 66}}, width = 4.5, length = 3.4 }

group { at = {-24, 0, 92},
  paving { at = {0, 0, -13}, size = {40, 26}, stone = 6, worn = 0.03 },
  zoom "zoomWall" { at = {0, 15, -2}, size = {36, 32, 2}, from = "camMain" },
  view "camWall" { at = {0, 8.5, -41}, look = {-1, 11, 0} },
  each({-1, 1}, function(side) return bed { at = {side * 8.5, 0, -22}, size = {6, 6}, blooms = side < 0 and "yellow" or "violet" } end),
  object "wallHints" {
    wall { at = {-17, 0, 1}, size = {16, 15, 2}, course = 4.5, openings = {{3.9, 10.4, x = 0.4, y = 2.8}, {3.9, 10.4, x = 5.2, y = 2.8}} },
    wall { at = {17, 0, 1}, size = {16, 15, 2}, course = 4.5, openings = {{3.9, 10.4, x = -5.2, y = 2.8}} },
    each({-1, 1}, function(side) return block { at = {side * 16, 0, 3.2}, size = {14, 14.5, 0.6}, color = "dark" } end),
    vines { at = {18, 15, -0.1}, size = {6, 10} }, vines { at = {-22, 15, -0.1}, size = {4, 8} },
    patternPlate("wallHint0", 11.8, patterns[1]), patternPlate("wallHint1", -16.6, patterns[2]), patternPlate("wallHint2", -11.8, patterns[3]),
  },
  view "camWallPuzzleCinematicL" { at = {-11, 8, -18}, look = {-14, 8, 0} },
  view "camWallPuzzleCinematicR" { at = {9, 8, -16}, look = {12, 8, 0} },

  object "portalBase" { slides = {0, 0.2 - baseHeight, 0}, eased = true,
    wall { at = {0, 0, 1}, size = {18, baseHeight - 0.8, 2}, openings = {{8.2, 10.2, y = 2}}, coping = false, course = 3.4 },
    block { at = {0, 0, 14}, size = {17.8, baseHeight - 0.8, 24}, color = "stone", shade = 0.2 },
    block { at = {0, baseHeight - 0.8, 12.8}, size = {18, 0.7, 26.4}, color = "pale" },
    paving { at = {0, baseHeight - 0.1, 13}, size = {17, 25}, stone = 8.5, length = 8.3 },
    each({-1, 1}, function(side) return banner { at = {side * 6.6, 12, -0.1}, size = {2.4, 8}, sign = "portal" } end),
    inscription(), rules(),
    group { at = {0, 7.1, 1.5}, plate { at = {0, 0, 0.3}, size = {8.4, 10.4}, color = "slate" }, each(1, 3, symbolPlace),
      object "symbolTarget" { touch = { size = {3, 9.4, 1} }, from = "camWallPuzzle" } },
    door "portalHiddenDoor" { at = {0, 2, 0.5}, size = {8.2, 10.2, 0.5}, sign = "drop", slides = {0, -10.3, 0} },
    portal "portal" { at = {0, baseHeight, 17}, from = "camPortal" },
  },
  zoom "zoomWallPuzzle" { at = {0, 7, 0}, size = {18, 14, 1}, from = "camWall" },
  view "camWallPuzzle" { at = {0, 7.9, -12.4}, look = {0, 7.5, 1.5} },
  zoom "zoomPortal" { at = {0, 8, 16}, size = {16, 17, 2}, from = "camWallPuzzle" },
  view "camPortal" { at = {0, 8, -5}, look = {0, 6.6, 17} },
  view "camThroughPortal" { at = {0, 8.8, 16} },
  grove { points = {{-14, 22, 26}, {14, 22, 27}, {-7, 38, 24}, {8, 40, 26}} },
  hedge { at = {0, 0, 31}, size = {30, 4, 2.6} },
  jar "Pot41" { at = {5.6, 0.1, -12}, from = "camWall" },
}

key "keyPickUp00" { at = {0, -8, 0} }
spade "SpadeInventory" { at = {0, -8, 0} }
