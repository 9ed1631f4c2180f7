-- A village by the sea. Behind its gate is the square with the main switch, and behind that one street between four
-- houses. The street ends under a cliff; the portal is on top of it, level with the roofs.

theme "beach" { sun = {172, 50}, colors = { ground = 0xA4BC62, moss = 0x94B45A, roof = 0xC87050 } }

houseX, nearHouses, farHouses, roofHeight, sunkenBy = 20, 68, 108, 15, 14.6

include "levels/127/puzzles"
include "levels/127/houses"

-- The shore and the gate ------------------------------------------------------------------------------------------------

horizon "waterLevel" { at = {0, -3, 70}, height = 80 }
island "landMass02" { at = {0, 0, 64}, size = {136, 216}, depth = 6, edge = "shore", squareness = 4, rings = 3 }
trail { points = {{3, -42}, {-1, -22}, {0, -3}}, color = "sand" }
meadow "PaintGrass0" { at = {-9, 0, -16}, size = {10, 26}, count = 18 }
meadow "PaintGrassLP0" { at = {9.5, 0, -16}, size = {10, 26}, count = 18 }
tree "treeWhite04" { at = {-17, 0, -6}, height = 25 }
tree "treeWhite10" { at = {18, 0, -5}, height = 22 }
tree "treeWhiteL11" { at = {-20, 0, 26}, kind = "round", leaves = "blossom", height = 20 }
tree "treeWhite04Decimate" { at = {21, 0, 24}, height = 26 }
tree "treeWhite10Decimate" { at = {-40, 0, 88}, height = 32 }
tree "treeWhiteL11Decimate" { at = {40, 0, 88}, height = 34 }
grove { points = {{-36, 12, 28}, {34, 8, 26}, {-44, 52, 30}, {45, 50, 28}, {-46, 122, 30}, {50, 118, 28}, {-26, 132, 28}} }
boulder "rock0" { at = {-12, 0, -13}, size = {6, 4.6, 5} }
boulder "rockSmall" { at = {7.5, 0, -20} }
heap "heap0" { at = {13, 0, -11}, size = {6, 1.6, 5}, color = "sand" }
bush "leaves1" { at = {-10, 0, -3.5}, size = 5 }
fern "SpearPlant0" { at = {9, 0, -4}, size = 4 }

view "camMain" { at = {1, 8, -33}, look = {0, 8.5, 0} }
gateway "firstWall" { size = {76, 13, 2.6}, sign = "fish",
  vines { at = {-10, 13, -1.4}, size = {6, 9} }, vines { at = {11, 13, -1.4}, size = {5, 6} } }
door "X1Frame" { slides = {0, -12.1, 0}, color = "trim", tone = 1,
  panel { at = {0, 6.1, -0.75}, size = {5, 10.2}, depth = 0.25,
    cubeTrack("X1", { from = "camX1", radius = 1.9, start = {0, 4.3, 0}, goal = {0, -4.3, 0},
                      tables = {{ at = space.zero, entry = 0, exit = 180, slot = 0, color = "pale" }} }) } }
zoom "zoomX1" { at = {0, 7, -1}, size = {13, 15, 1}, from = "camMain" }
-- Far enough that the cube keeps up with the finger and no more: it drags two units for its whole way.
view "camX1" { at = {0, 6.8, -23}, look = {0, 6.4, 0} }
zoom "zoomPanel" { at = {0, 6, -2.6}, size = {8, 12, 1}, from = { "camMain", "camX1" } }
jar "Pot11" { at = {-6, 0, -12}, shards = 3, from = "camMain" }
jar "Pot12" { at = {6.6, 0, -9}, shards = 3, from = "camMain" }

-- The square ------------------------------------------------------------------------------------------------------------

-- A two-headed arrow along an arc, `angle` degrees each side of straight up; `size` scales its width and its heads.
local function swing(radius, angle, color, size, rightOnly)
  local function head(to, heading)
    local tip = clock(to, radius)
    local along, out = {heading * cos(to), -heading * sin(to)}, {sin(to), cos(to)}
    local function at(a, b) return {tip[1] + along[1] * a + out[1] * b, tip[2] + along[2] * a + out[2] * b} end
    return patch { points = { at(0.26 * size, 0), at(-0.08 * size, 0.2 * size), at(-0.08 * size, -0.2 * size) }, coat = 2, color = color }
  end
  return { stroke { points = arc(radius, -angle, angle), width = 0.15 * size, coat = 2, color = color }, head(angle, 1),
           not rightOnly and head(-angle, -1) or nil }
end

-- The four houses as they stand seen from the square, 4 and 3 behind 1 and 2, each with an arrow for which way it goes.
local function streetMap(raises14, raises23)
  local places = { {-1, -1}, {1, -1}, {1, 1}, {-1, 1} }
  return each(1, 4, function(number)
    local column, row = places[number][1], places[number][2]
    local rises = (number == 1 or number == 4) and raises14 or (number == 2 or number == 3) and raises23
    return group { at = {column * 0.55, row * 0.66 + (rises and 0.1 or -0.1), -0.06},
      plate { at = {column * -0.16, 0, 0}, points = {{-0.3, -0.34}, {0.3, -0.34}, {0.3, 0.08}, {0, 0.36}, {-0.3, 0.08}}, depth = 0.05, bevel = 0, color = "dark" },
      glyph { at = {column * -0.16, -0.1, -0.06}, sign = number, size = 0.36, weight = 0.16, color = "white" },
      glyph { at = {column * 0.3, 0, -0.06}, turn = {0, 0, rises and 0 or 180}, sign = "arrow", size = 0.42, color = "trim" } }
  end)
end

local function cottage(at, turn, color)
  return group { at = at, turn = turn, block { size = {13, 10, 11}, color = color, shade = 0.2 }, roof { at = {0, 10, 0}, size = {13, 4.5, 11} },
    plate { at = {-2.5, 3.6, -5.5}, size = {3.4, 7.2}, color = "trim" }, plate { at = {3, 5.6, -5.5}, size = {2.6, 2.8}, color = "ink" } }
end

paving { at = {0, 0, 16}, size = {24, 36}, stone = 5, worn = 0.03 }
flat "Circle" { at = {0, 0.12, 23}, disc { radius = 7, hole = 6.2, depth = 0.06, color = "trim" } }
cottage({-33, 0, 34}, -60, "white") cottage({35, 0, 36}, 60, 0xF4DCA0) cottage({-52, 0, 74}, -90, 0xE8B8A8) cottage({54, 0, 70}, 90, "white")
cottage({-24, 0, 146}, -20, "white")

view "camPanel" { at = {0, 9, 11}, look = {0, 5.6, 30} }
block "MainPanelPedastal" { at = {0, 0, 23}, size = {8.4, 0.6, 4.6}, color = "dark", tone = 1.15 }
object "leverMasterStand" { at = {0, 0.6, 23},
  block { size = {6.8, 4, 2.4} }, block { at = {0, 4, 0}, size = {7.3, 0.4, 2.9}, color = "pale" },
  panel { at = {0, 2, -1.35}, size = {5.8, 2.6}, depth = 0.15,
    gear "gear0" { at = {1.85, 0, 0}, radius = 0.92, teeth = 8, turns = {0, 0, 360} },
    gear "gear1" { at = {-1.85, 0, 0}, radius = 0.92, teeth = 8, turns = {0, 0, 360} },
    disc "gearAxis" { radius = 0.22, depth = 0.8, sides = 8, color = "gold" }, stroke { points = arc(0.72, 0, 360), width = 0.07, color = "pale" },
    -- Where a third gear fits; the tablet in front shows what the switch does with it.
    ticks { count = 8, radius = 0.72, length = 0.22, width = 0.34, color = "pale" },
    gear "gearPlaced" { turn = {0, 0, 22}, radius = 0.92, teeth = 8, color = "gold", turns = {0, 0, -360} } },
  -- What each side of the switch does to the four houses, drawn as they stand from here.
  each({-1, 1}, function(side)
    return group { at = {side * 2.55, 5.5, -0.6}, block { at = {0, -1.4, 0.1}, size = {2.3, 2.8, 0.3}, color = "pale" }, streetMap(side < 0, side > 0) }
  end),
  object "leverMasterBase" { at = {0, 4.4, 0},
    disc { at = {0, 0, 0.8}, radius = 1.3, depth = 1.4, arc = {-90, 90}, sides = 8, color = "bronze" },
    -- Its knob keeps up with the finger, which throws it in 0.7 units: the arrow over it is as wide.
    group { at = {0, 2.75, -1.05}, swing(1.05, 22, "trim", 1.05) },
    lever "leverMasterHandle" { at = {0, 0.2, -0.9}, turn = {0, 0, 14}, turns = {0, 0, -28}, length = 2.6, from = "camPanel" },
    object "handleMasterFw" { touch = { at = {0, 1.7, -0.6}, size = {6, 3.2, 0.5} }, forward = "leverMasterHandle", from = "camPanel" } } }
-- With a gear in the middle, the switch thrown to the right raises all four (and thrown back, lowers them all).
group { at = {0, 0, 20.4},
  block { size = {5.2, 1.6, 0.2}, color = "pale" },
  group { at = {-1.95, 0.8, -0.11}, gear { radius = 0.5, teeth = 8, depth = 0.05 } },
  glyph { at = {-1.1, 0.8, -0.12}, sign = "plus", size = 0.45, color = "ink" },
  group { at = {-0.3, 0.35, -0.12}, swing(0.75, 28, "trim", 0.55, true) },
  glyph { at = {0.5, 0.8, -0.12}, sign = "equals", size = 0.45, color = "ink" },
  group { at = {1.65, 0.8, -0.11}, scale = {0.55, 0.55, 1}, streetMap(true, true) } }
object "gearTarget" { at = {0, 2.6, 21.3}, touch = { size = {3, 2.8, 1} }, from = "camPanel" }
jar "Pot20" { at = {-6.4, 0.1, 28}, stem = "Pot2_", from = "camPanel" }
pot "SpearPlantPot0" { at = {7, 0.1, 30}, style = 2, fern { at = {0, 1.9, 0} } }

-- The street ------------------------------------------------------------------------------------------------------------

-- Flags on a line between two poles.
local function bunting(z)
  local function along(t) return {lerp(-11, 11, t), 17.5 - 9 * t * (1 - t), 0} end
  return group { at = {0, 0, z},
    each({-11, 11}, function(x) return cylinder { at = {x, 0, 0}, radius = 0.25, height = 18, sides = 6, color = "wood" } end),
    tube { path = each(0, 8, function(i) return along(i / 8) end), radius = 0.05, sides = 3, color = "rope" },
    each(1, 13, function(i)
      return plate { at = along(i / 14), points = {{-0.6, 0}, {0.6, 0}, {0, -1.4}}, depth = 0.05, bevel = 0, color = ({"red", "yellow", "trim", "white"})[i % 4 + 1] }
    end) }
end

-- The posts that a house rises and sinks between stand at its front corners, as tall as it stands when it is up.
local guides = each({-1, 1}, function(side)
  return group { at = {side * 9.75, 0, -9.75}, box { at = {0, roofHeight / 2 + 0.4, 0}, size = {1, roofHeight + 0.8, 1}, color = "pale" },
    each({-1, 1}, function(way) return glyph { at = {0, 7.5 + way * 0.55, -0.52}, turn = {0, 0, way > 0 and 0 or 180}, sign = "arrow", size = 0.9, color = "trim" } end) }
end)

paving { at = {0, 0, 85}, size = {12, 102}, stone = 6, length = 6, worn = 0.03 }
bunting(33)
each({-1, 1}, function(side)
  return { each({nearHouses, farHouses}, function(z)
             return group { at = {side * houseX, 0, z}, turn = side * 45,
               flat { frame { size = {19, 19}, width = 0.7, depth = 0.25, color = "dark" } }, guides, paving { at = {0, -0.03, -15.4}, size = {7, 10}, stone = 3.5, length = 3.4, worn = 0.05 } }
           end),
           meadow { at = {side * 11, 0, 45}, size = {8, 16}, count = 6 }, meadow { at = {side * 17, 0, 87}, size = {16, 8}, count = 4 },
           bush { at = {side * 30, 0, 88}, size = 7 }, meadow { at = {side * 10, 0, 126}, size = {7, 10}, count = 5 } }
end)
zoom "zoomCross00" { at = {0, 9, 40}, size = {40, 20, 2}, from = "camPanel" }
view "camCross00" { at = {0, 10.5, 29}, look = {0, 8, nearHouses} }
zoom "zoomCross01" { at = {0, 8, nearHouses + 4}, size = {13, 16, 2}, from = "camCross00" }
view "camCross01" { at = {0, 9.5, 70}, look = {0, 8, farHouses} }
jar "Pot30" { at = {-6.8, 0, 89}, shards = 3, stem = "Pot3_", from = "camCross01" }

-- The end of the street: the portal's key, and the wheels over the third note --------------------------------------------

local cliffFoot, keyPlace = 138, {-3, 4.1, 129}

-- Each wheel is its turntable in small: the same colour in a gold rim, the same three studs, and a gap where the
-- turntable has its slot. All three gaps must face the note; the tablet above the wheels shows them so.
local function noteWheel(plan, number)
  local at = clock(noteWheelFacing[number] + 180, 1.45, -0.2 - number * 0.16)
  return { tube { path = {{at[1], at[2], 0}, space.add(at, {0, 0, -0.25})}, radius = 0.16, color = "gold" },
           object("NoteWheel" .. number) { at = at, axis = "y",
             disc { turn = {0, 0, -plan.slot}, radius = 1.5, depth = 0.1, bevel = 0, arc = {48, 312}, sides = 14, color = "gold" },
             disc { at = {0, 0, -0.05}, turn = {0, 0, -plan.slot}, radius = 1.3, depth = 0.1, bevel = 0, arc = {52, 308}, sides = 14, color = plan.color },
             each({115, 180, 245}, function(angle) return ball { at = clock(plan.slot + angle, 0.95, -0.16), radius = 0.14, sides = 6, color = "gold" } end) } }
end

zoom "zoomPortalKey" { at = {0, 7, farHouses + 8}, size = {13, 16, 2}, from = "camCross01" }
view "viaPortalKey0" { at = {0, 8, farHouses - 4} }
view "camPortalKey" { at = {0, 7.2, 118}, look = {0, 5.6, 132} }
wall { at = {0, 0, cliffFoot - 1}, size = {30, roofHeight - 0.6, 2}, course = 4.6, vines { at = {-5, 14, -1.1}, size = {7, 10} }, vines { at = {8, 14, -1.1}, size = {3, 7} } }
pillar { at = {keyPlace[1], 0, keyPlace[3]}, size = {1.7, 3, 1.7} }
stele "NoteWheelsStone" { at = {2.1, 0, 132}, size = {6, 10.4, 1.4},
  group { at = {0.3, 9.05, 0}, plate { size = {2.3, 2.2}, depth = 0.05, color = "pale" }, group { at = {0, 0, -0.05}, wheelsSolved(0.3) } },
  group { at = {0.3, 4.75, 0}, plate { size = {1.9, 2.2}, depth = 0.05, color = "ink" }, each(roofTurntables, noteWheel),
    note "note3" { at = {0, 0, -0.15}, scale = 0.8, from = "camPortalKey" } } }
object "note3Col" { at = {2.4, 4.75, 131}, touch = { size = {2.2, 2.4, 0.4} }, forward = "note3", from = "camPortalKey" }

-- The cliff -------------------------------------------------------------------------------------------------------------

local portalPlace = {houseX, roofHeight, 166}

island "BigCliff01" { at = {14, roofHeight - 0.1, 172}, size = {84, 60}, depth = 18, squareness = 6,
  grove { points = {{-14, -2, 24}, {24, 2, 27}, {-4, 16, 28}, {17, 18, 24}}, fronds = 7 }, meadow { at = {-6, 0, -14}, size = {10, 20}, count = 6 }, meadow { at = {18, 0, -14}, size = {10, 20}, count = 6 },
  tower { at = {-28, 0, 4}, height = 34, radius = 5.5, sides = 8, color = "white" } }
crag "landMass05" { at = {-56, -4, 196}, size = {50, 46, 44} }
crag { at = {84, -4, 214}, size = {44, 56, 40} }
bridge { at = {houseX, roofHeight, 133.4}, size = {7, 24}, spacing = 3 }
wall { at = {houseX, 0, 123.6}, size = {7.4, roofHeight - 0.4, 4.2}, coping = false, course = 3 }
paving { at = {houseX, roofHeight, 158}, size = {16, 25}, worn = 0.05 }
portal "portal" { at = portalPlace, from = "camPortal",
  item "portalKeyPickUp" { at = space.sub(keyPlace, portalPlace), turn = {10, -10, 0}, pose = {0, 0, 0, -29, 41, -71, 7.5}, from = "camPortalKey", portalKey {} },
  view "camPortal" { at = {0, 8, -25}, look = {0, 6.5, 0} },
  view "camThroughPortal" { facing = "portalEnergy", distance = 1 } }

spade "SpadeInventory" { at = {0, -8, 0} }
