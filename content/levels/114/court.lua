-- The high court, with the pool of pillars, the crane, the grove and the portal.

local court = 20

-- Place k of the nine, row by row from the far left.
function pillarPlace(k, y) return {(k % 3 - 1) * 11, y, 135 - k // 3 * 11} end
-- The pillars that carry a floating stone, by the place they start on; how many steps up it floats; its colour.
floaters = { [4] = {"L", 1, "green"}, [6] = {"M", 2, "yellow"}, [3] = {"H", 3, "red"} }

-- A floater's sign: a bar for each step.
function steps(count, size, color)
  return each(1, count, function(i)
    return plate { at = {0, (i - (count + 1) / 2) * size * 0.3, 0}, size = {size * (1.1 - i * 0.2), size * 0.22}, depth = 0.12, bevel = 0.03, color = color, glow = 0.25 }
  end)
end

-- The floor is laid around a shaft, 12 square, at x = 22 and z = 92.
group { at = {0, court, 0},
  each({{-11, 86, 54, 36}, {27, 77, 22, 18}, {33, 92, 10, 12}, {27, 101, 22, 6}, {-29, 125, 18, 42}, {29, 125, 18, 42}}, function(s)
    return group { at = {s[1], 0, s[2]}, paving { size = {s[3], s[4]}, stone = 6 }, box { at = {0, -1, 0}, size = {s[3], 1.96, s[4]}, color = "stone" } }
  end),
  each({-1, 1}, function(side)
    return { balustrade { at = {side * 37.4, 0, 126}, turn = 90, length = 36 }, brazier { at = {side * 9, 0, 100} },
             column(side < 0 and "Column_16" or "Column_17") { at = {side * 22, 0, 106}, height = 15 },
             column(side < 0 and "Column_18" or "Column_19") { at = {side * 22, 0, 124}, height = side < 0 and 15 or 6, broken = side > 0 } }
  end),
  each({-1, 1}, function(side) return block { at = {side * 23, 0, 68.6}, size = {30, 2, 1.2}, color = "pale" } end),
  balustrade { at = {37.4, 0, 80}, turn = 90, length = 22 },
  object "pathMirror" { at = {0, 0.14, 89}, flat { stroke { points = arc(4.6, 0, 360), width = 0.4, color = "trim" },
    each({-62, 0, 62}, function(way) return glyph { at = clock(way, 2.6), turn = {0, 0, -way}, sign = "arrow", size = 2.4, color = "trim" } end) } },
}
view "camCrossroad" { at = {0, 31, 69}, look = {0, 28, 110} }
jar "Pot30" { at = {-7, court + 0.1, 95}, shards = 3, stem = "Pot3_", from = "camCrossroad" }

-- The pool --------------------------------------------------------------------------------------------------------------

object "Pool_3" { at = {0, court, 125},
  box { at = {0, -0.95, 0}, size = {40, 2, 42}, color = "slate" },
  each({-1, 1}, function(side) return block { at = {side * 19.5, 0, 0}, size = {1.4, 1.6, 42}, color = "pale" } end),
  block { at = {0, 0, -20.5}, size = {40.4, 1.6, 1.4}, color = "pale" },
}
water "WaterPlane" { at = {0, court + 1.1, 125}, size = {38, 41} }
stairs "PortalStairs" { at = {0, court, 100.5}, size = {8, 1.7, 4} }
object "MagnetMovePlatform" { each(0, 8, function(k) return cylinder { at = pillarPlace(k, court), radius = 3.4, height = 0.7, sides = 8, color = "bronze" } end) }

each(0, 8, function(k)
  local floater = floaters[k]
  -- Held with its own z upwards: that is the way it flies when it changes place.
  return cylinder("MagnetPillar_" .. k + 1) { at = pillarPlace(k, court), basis = {-90, 0, 0}, radius = 2.4, height = 2, sides = 8, bevel = 0.2, color = floater and "rust" or "stone",
    floater and object("MagnetFloater_" .. floater[1]) { at = {0, 0.6 + 3.6 * floater[2], 0},
      box { at = {0, 0, 0}, size = {8, 1.7, 9}, bevel = 0.25, color = "pale" },
      frustum { at = {0, -0.85, 0}, turn = {180, 0, 0}, size = {6.6, 1, 7.6}, taper = 0.4, color = "rust" },
      group { at = {0, 0, -4.5}, steps(floater[2], 1.7, floater[3]) } } }
end)

view "camViaPool0" { at = {0, 30, 100} }
view "camViaPool1" { at = {0, 32, 113} }
view "camViaPool2" { at = {0, 36, 124} }
view "camViaPool3" { at = {0, 40, 136} }
zoom "PortalZoom" { at = {0, 33, 112}, size = {12, 26, 4}, from = "camCrossroad" }

-- The portal, and the ledge beside it -----------------------------------------------------------------------------------

object "PortalTemple" { at = {0, 35, 165},
  footing { size = {24, 35, 46} }, paving { size = {24, 46}, stone = 5 },
  each({-1, 1}, function(side)
    return { column { at = {side * 9.5, 0, -20}, height = 13 }, lodestone { at = {side * 9, 0, 18}, height = 17 },
             banner { at = {side * 7.5, -1.4, -23}, size = {3.6, 9}, sign = "portal" }, fern { at = {side * 7.5, 0, 0} } }
  end),
}
waterfall { at = {-22, 38, 146}, size = {5, 17} }
crag { at = {-27, 0, 158}, size = {30, 44, 26} }
portal "portal" { at = {0, 35, 174}, from = "camPortal" }
view "camPortal" { at = {0, 43, 149}, look = {0, 41.5, 174} }
view "camThroughPortal" { facing = "portalEnergy", distance = 1 }
jar "Pot43" { at = {-5.2, 35.1, 164}, from = "camPortal" }

object "GroundedCube" { at = {21, 34, 153},
  footing { size = {17, 34, 22} }, paving { size = {17, 22}, worn = 0.1 },
  banner { at = {-4, -1.4, -11}, size = {3.6, 8}, sign = "page", color = "blue" },
  pillar { at = {0, 0, 2}, size = {2.4, 3.4, 2.4} }, meadow { at = {0, 0, 6}, size = {14, 8}, count = 12 },
}
tree "treeWhiteL11" { at = {24, 34, 161}, kind = "round", leaves = "white", height = 17 }
note "note3" { at = {21, 38.5, 155}, turn = {14, 10, 4}, from = "camNote" }
view "camViaNote" { at = {11, 37, 128}, turn = 20 }
view "camNote" { at = {16.5, 41, 142}, look = {21, 39.5, 155} }
zoom "PortalNote" { at = {11, 33, 112}, size = {16, 26, 4}, from = "camCrossroad" }

-- The crane -------------------------------------------------------------------------------------------------------------

local swing = 75
local function swung(t) return swing * smooth(phase(t, 0.1, 0.75)) end

-- Its arm ends over the shaft once it has swung, and there the magnet lets go.
object "BigMagnetStairs" { at = {33, court, 92}, cylinder { radius = 4, height = 1, color = "dark" }, cylinder { radius = 3, height = 2, color = "pale" } }
object "BigMagnetBase" { at = {33, court, 92}, turn = 90 + swing, motion = function(t) return nil, {0, -swung(t), 0} end, frames = 150,
  cylinder { radius = 1.6, height = 21, taper = 0.7, sides = 8, color = "stone", shade = 0.2 },
  box { at = {0, 20, -3.5}, size = {1.4, 1.4, 17}, color = "wood" }, tube { path = {{0, 13, 0}, {0, 19.6, -7}}, radius = 0.45, color = "bronze" },
  lump { at = {0, 18.6, 4.4}, size = 4.4, color = "rock" }, tube { path = {{0, 20, -11}, {0, 16.6, -11}}, radius = 0.25, color = "iron" },
  object "MagnetBig" { at = {0, 14, -11}, horseshoe { turn = {0, 90, 180}, size = 6.4 },
    box "BigBlock" { at = {0, -5.7, 0}, size = 5, bevel = 0.4, color = "iron", tone = 1.4, frames = 150,
      motion = function(t) return {0, -5.8 * phase(t, 0.8, 0.9) ^ 2 - 19.9 * phase(t, 0.9, 0.99), 0} end } },
}
object "FloorShard" { at = {22, court, 92}, frames = 150, motion = function(t) return {0, -19.6 * phase(t, 0.9, 0.99), 0} end,
  box { at = {0, -0.2, 0}, size = {11.9, 0.5, 11.9}, color = "dark", tone = 1.35 },
  flat { at = {0, 0.06, 0}, each(0, 6, function(i)
    return stroke { points = {{0, 0}, clock(i * 51 + 14, 2.4), clock(i * 51 - 6, 4), clock(i * 51, 5.8)}, width = 0.2, color = "black" }
  end) },
}
flat { at = {22, court, 92}, frame { size = {12, 12}, width = 0.7, depth = 0.4, color = "trim" } }

lectern "KeyMagnetBase" { at = {18.5, court + 3, 80}, turn = 45, size = {2.8, 2.8}, height = 3,
  socket "keyPlacedTarget" { size = 2, sign = "key", touch = 0.5, from = "camMagnet02",
    insertedKey "keyPlaced" {} } }
zoom "BigMagnet" { at = {26, court + 14, 88}, size = {16, 18, 18}, from = "camCrossroad",
  -- The stand of the key leads there too.
  zoom "keyStand" { at = {-7.5, -11, -8}, size = 5, from = "camCrossroad", forward = "BigMagnet" } }
zoom "Underground" { at = {22, court + 1, 92}, size = {12, 3, 12}, from = { "camCrossroad", "camMagnet02" } }
view "camMagnet01" { at = {5, 30, 71}, turn = 30 }
view "camMagnet02" { at = {11, 31, 70.5}, look = {25, 26.5, 91} }
view "camMagnetCinema" { at = {2, 34, 74}, look = {26, 29, 92} }
jar "Pot32" { at = {28, court + 0.1, 85}, shards = 3, from = "camMagnet02" }

-- The grove -------------------------------------------------------------------------------------------------------------

local travel = 6.4
group { at = {-36, court, 92}, turn = -90,
  island "GrovePlatoe" { at = {0, -0.05, 29}, size = {34, 42}, depth = 20, squareness = 6, growth = 0.5 },
  footing { at = {0, -0.1, 5}, size = {30, 20, 10} },
  wall { at = {0, 0, 1}, size = {30, 14, 2}, openings = {{6.4, 11, x = 4.2}}, course = 2.8 },
  vines { at = {9.5, 14, -0.1}, size = {3, 11} }, vines { at = {-5, 14.4, -0.5}, size = {6, 3} },
  block "GroveGate" { at = {4.2, 0, -0.4}, size = {6.8, 11.2, 0.7}, color = "wood", slides = {-travel, 0, 0},
    each({2, 9.2}, function(y) return plate { at = {0, y, -0.35}, size = {6.8, 0.7}, depth = 0.15, color = "iron" } end),
    glyph { at = {0.6, 5.6, -0.35}, sign = "tree", size = 3.4, color = "leafDark" },
    box { at = {-3, 7, -1.1}, size = {0.8, 3, 1.8}, bevel = 0.1, color = "iron", tone = 1.3 } },
  box { at = {0, 11.5, -0.6}, size = {17, 0.6, 1.2}, color = "bronze" },
  box { at = {-4.4, 4.9, -1.6}, size = {10, 0.4, 0.7}, color = "bronze" },
  each({-9.2, 0.2}, function(x) return block { at = {x, 0, -1.6}, size = {0.7, 4.8, 0.7}, color = "bronze" } end),
  object "MagnetSliderBase" { at = {-6.7, 7, -1.5}, slides = {travel, 0, 0},
    plate { size = {2.8, 3}, depth = 0.3, color = "gold" },
    socket "MagnetSliderTarget" { at = {0, 0, -0.3}, size = 2.3, touch = 0.6, from = "camGrove01",
      stroke { at = {0, 0, -0.12}, points = {{0.7, -0.5}, table.unpack(arc(0.5, 180, 360)) }, width = 0.25, coat = 2, color = "rust" },
      stroke { at = {0, 0, -0.12}, points = {{0, 0.5}, {0.7, 0.5}}, width = 0.25, coat = 2, color = "rust" },
      horseshoe "MagnetPlaced" { at = {0, 0, -1.2}, turn = {0, 0, -90}, size = 2.3, slides = {0, 0, 0.8} } },
    each(1, 2, function(i) return gear("Gear" .. i) { at = {i * 1.6 - 2.4, -1.5, -0.2}, radius = 0.65, turns = {0, 0, -560} } end) },
  -- The handle goes all the way, and then back again.
  lectern { at = {-0.1, 2.2, -13}, size = {7.8, 1.8}, height = 2.2, slope = 35,
    track { at = {-3.1, 0, 0}, to = {5.2, 0}, width = 0.3 },
    glyph { at = {3.1, 0, 0}, turn = {0, 0, -90}, sign = "turnBack", size = 1.2, color = "gold" },
    slider "GroveMagnetHandle" { at = {-3.1, 0, 0}, slides = {5.2, 0, 0}, from = "camGrove01" } },
  zoom "GroveLever" { at = {0, 7, -3}, size = {22, 15, 4}, from = "camCrossroad" },
  view "camGrove01" { at = {-0.6, 8, -22.5}, look = {-0.6, 5.4, 0} },

  zoom "GroveEnter" { at = {4.2, 5.5, 1}, size = {6.4, 11, 1}, from = "camGrove01" },
  view "camGrove02" { at = {4.2, 7, -3} },
  view "camGrove03" { at = {2.5, 8, 12}, look = {0, 5, 30} },
  trail { points = {{4.2, 2}, {2, 16}, {0, 25}}, width = 4 },
  meadow "grass02" { at = {0, 0, 30}, size = {26, 22}, count = 28 },
  grove { points = {{-11, 36, 24}, {10, 40, 28}, {-3, 46, 30}, {13, 22, 26}, {-13, 16, 28}} },
  boulder "Cube" { at = {-2.6, 0, 27}, size = {4.4, 3.6, 4}, color = "rust" },
  item "PickAxePickUp" { at = {-2.4, 4.4, 26}, turn = {0, 0, -15}, pose = {0.101, 0.28, -0.226, -138, 140, 7, 5}, from = "camGrove03", pickaxe {} },

  -- Where the floating stones must stand to reach the ledge with the page.
  stele "Column_08" { at = {0.5, 0, 34}, size = {8, 13, 1.6},
    -- The page over it says whose arrangement this is: the note's, not the portal's.
    glyph { at = {0, 11.3, 0}, sign = "page", size = 2.6, color = "pale" },
    mural { at = {0, 6.8, -0.3}, size = {6.6, 6.6}, face = "slate", each(0, 8, function(k)
      local floater = ({ [7] = floaters[4], [5] = floaters[6], [2] = floaters[3] })[k]
      return group { at = cell(k, 3, 3, 2.1), floater and steps(floater[2], 1.7, floater[3]) or glyph { sign = "circle", size = 1, color = "dark" } }
    end) } },
  object "note2RubbleTarget" { at = {3.4, 0, 25}, from = "camGrove03", touch = { at = {0, 1.4, 0}, size = {4.4, 3.4, 4.4} },
    patch { at = {-1.5, 0.3, -1.2}, turn = {70, 30, 0}, points = rectangle(0.6, 0.7), color = "paper" },
    boulder "rockNote2alt" { at = {0.2, 0, -1.3}, size = {2.6, 2.2, 2}, slides = {2.2, -0.5, -1}, turns = {0, 0, -70}, eased = true },
    boulder "rockNote2" { at = {0, 0, 0.5}, size = {3.4, 3.6, 2.4}, turns = 180, eased = true,
      note "note2" { at = {0, 1.1, 1.7}, turn = {20, 180, 0}, scale = 0.8, from = "camGrove03" } } },
  jar "Pot33" { at = {-0.2, 0, 22.5}, shards = 3, from = "camGrove03" },
}
