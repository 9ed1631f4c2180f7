-- The builders' tower, by moonlight. Its model stands in a clearing, beside the teleport to the ridge before its door.

theme "night" { sun = {195, 34}, sunColor = {0.40, 0.40, 0.42}, skyLight = {0.60, 0.62, 0.80}, groundLight = {0.56, 0.52, 0.60} }

-- The middle of the clearing, and the foot of the model in it.
local clearing, model = {0, -30, -210}, {-9, 0, 22}

-- A sphere is right when its arrow points straight up, at the gold notch over its dial.
local function sphereLooks(radius)
  return { ball { radius = radius, sides = 16, color = "turquoise", glow = 0.15 },
           tube { radius = radius * 0.1, color = "gold", glow = 0.4, path = each(0, 8, function(i) return {0, -radius * cos(i * 22.5), -radius * sin(i * 22.5)} end) },
           plate { at = {0, 0, -radius * 0.92}, scale = radius, points = {{0, 0.62}, {0.38, 0}, {-0.38, 0}}, depth = 0.22, bevel = 0.04, color = "gold", glow = 0.4 } }
end

-- The ring behind a sphere: a mark for each rest, every 20 degrees, and the notch that the arrow must point at.
local function sphereDial(radius)
  return { disc { radius = radius + 0.5, hole = radius + 0.02, depth = 0.1, sides = 24, color = "slate" },
           ticks { at = {0, 0, -0.1}, count = 18, radius = radius + 0.12, length = 0.22, width = 0.08, color = "pale" },
           plate { at = {0, radius + 0.72, -0.12}, points = {{0, -0.4}, {0.36, 0.22}, {-0.36, 0.22}}, depth = 0.2, bevel = 0.04, color = "gold", glow = 0.5 } }
end

-- An iron bar across what may not be turned or pressed yet. Its hinge is its origin, at its left end.
local function latchLooks(length)
  return { box { at = {length / 2, 0, 0}, size = {length, 0.46, 0.3}, bevel = 0.08, color = "iron" },
           disc { at = {0, 0, -0.15}, radius = 0.34, depth = 0.2, sides = 10, color = "iron", tone = 0.7 },
           box { at = {length - 0.2, 0, 0.05}, size = {0.4, 0.8, 0.4}, bevel = 0.08, color = "iron", tone = 0.7 } }
end

-- What the model is for: with both its arrows up, its button turns every arrow of the great tower up.
local function modelPlan()
  local function sphere(x, y, r) return { disc { at = {x, y, 0}, radius = r, depth = 0.05, sides = 16, color = "turquoise" },
                                          glyph { at = {x, y, -0.06}, sign = "arrow", size = r * 1.5, color = "gold", glow = 0.4 } } end
  return mural { size = {3.4, 2.7}, depth = 0.25, face = "slate", border = "stone",
    patch { at = {-0.9, 0.15, 0}, points = rectangle(1.1, 2.3), coat = 1, color = "pale" },
    sphere(-0.9, 0.72, 0.38), sphere(-0.9, -0.16, 0.38),
    disc { at = {-0.9, -0.86, -0.02}, radius = 0.24, depth = 0.05, sides = 12, color = "gold", glow = 0.3 },
    glyph { at = {-0.9, -0.86, -0.08}, sign = "bolt", size = 0.34, color = "ink" },
    glyph { at = {0.15, 0, 0}, turn = {0, 0, -90}, sign = "arrow", size = 0.6, color = "gold", glow = 0.3 },
    patch { at = {1.05, 0, 0}, points = rectangle(0.8, 2.45), coat = 1, color = "stone" },
    each({0.8, 0, -0.8}, function(y) return sphere(1.05, y, 0.28) end) }
end

local teleportPad = piece({}, function()
  return { cylinder { radius = 5.5, height = 0.7, sides = 16, bevel = 0.15, color = "stone" },
           cylinder { radius = 4, height = 1.1, sides = 16, bevel = 0.15, color = "turquoise", glow = 0.5 },
           flat { at = {0, 1.1, 0}, glyph { sign = "spiral", size = 6, color = "white", glow = 1 } },
           group { at = {0, 2, 0}, components = { import("kit/particles").sparkle {} } } }
end)

-- The button that starts the great spheres belongs to the last board's object. It stands out of a collar, and sinks
-- when it is pressed.
modelButton = group { at = space.add(clearing, model), group { at = {0, 2.3, -2.55},
  object "miniTowerFrame" { disc { radius = 1.2, hole = 0.86, depth = 0.25, sides = 20, color = "dark" } },
  button "miniTowerButton" { at = {0, 0, -0.1}, size = 1.55, depth = 0.75, sign = "bolt", ink = "ink", color = "gold", slides = {0, 0, 0.55}, touch = 0.2, from = "camMiniTower" } } }

include "levels/129/boards"
include "levels/129/wires"
include "levels/129/tower"

-- The clearing ------------------------------------------------------------------------------------------------------------

horizon { at = {0, -44, -60}, height = 130, clear = 40 }
group { at = clearing,
  island "ground" { at = {0, 0, 6}, size = {120, 120}, depth = 16, growth = 0.5, rings = 3 },
  view "camMain" { at = {0, 8, -20}, look = {0, 14, 30} },
  trail { points = {{0, -24}, {0, 4}, {8, 21}}, width = 4 }, trail { points = {{-1, 5}, {-8, 17}}, width = 3.5 },
  each({{"treeWhite04", -19, 10}, {"treeWhite10", 21, 12}, {"treeWhiteL11", -24, 36}, {"treeWhite04Decimate", 26, 42},
        {"treeWhite10Decimate", -15, 52}, {"treeWhiteL11Decimate", -36, 20}}, function(p, i)
    return tree(p[1]) { at = {p[2], 0, p[3]}, height = 21 + i, leaves = i % 3 == 0 and "blossom" or nil, detail = i > 3 and 0 or 1 }
  end),
  grove { kind = "pine", points = {{36, 24, 32}, {-32, 54, 32}, {40, 52, 34}, {-46, 38, 30}} },
  meadow "PaintGrass0" { at = {-7, 0, 0}, size = {8, 18}, count = 14 },
  meadow "PaintGrassLP0" { at = {7, 0, 0}, size = {8, 18}, count = 14 },
  fern "SpearPlant0" { at = {-14, 0, 20} }, pot "SpearPlantPot0" { at = {-14.5, 0, 25}, style = 2, color = "stone", fern { at = {0, 1.9, 0}, size = 2.4 } },
  bush "ForestBall1" { at = {-2, 0, 44}, size = 6 }, flowers "leaves1" { at = {-5.4, 0, 18} },
  boulder "rock0" { at = {0, 0, 16}, size = {3.4, 2.6, 3} }, boulder "rockSmall" { at = {3.6, 0, -3}, scale = 0.5 },
  heap "heap0" { at = {17, 0, 24} }, brazier { at = {-0.5, 0, 28} },
  note "note1" { at = {0, 3.2, 15.2}, turn = {20, 0, 6}, from = "camMain" },
  jar "Pot11" { at = {-3.6, 0, 1}, shards = 3, from = "camMain" },
  jar "Pot12" { at = {5, 0, 3}, shards = 3, from = "camMain" },

  group { at = model,
    object "miniTower" { pillar { size = {5, 4.2, 5} },
      block { at = {0, 4.2, 1}, size = {4.4, 8.4, 2.6}, color = "stone" },
      each({{10, 12.9}, {5.95, 8.95}}, function(sphere) return group { at = {0, sphere[1], -0.31}, sphereDial(1.45) } end),
      each({-1, 1}, function(side) return column { at = {side * 2.1, 4.2, -0.9}, height = 8.4, radius = 0.3 } end),
      roof { at = {0, 12.6, 0.6}, size = {3.6, 1.2, 2.6}, style = "pyramid" },
      object "sphereLatch" { at = {-2.35, 5.95, -2.85}, latchLooks(4.7) },
      object "buttonLatch" { at = {-1.3, 2.3, -3.55}, latchLooks(2.6) } },
    -- Each turns about the middle of its arrow, which the finger circles as the screen shows it.
    object "miniTowerSphere1" { at = {0, 10, -2.43}, from = "camMiniTower", group { at = {0, 0, 1.33}, sphereLooks(1.45) } },
    object "miniTowerSphere2" { at = {0, 5.95, -2.43}, from = "camMiniTower", group { at = {0, 0, 1.33}, sphereLooks(1.45) } },
    stele { at = {4.5, 0, -3.9}, turn = -24, size = {3.4, 3.9, 0.8}, group { at = {0, 2.35, -0.02}, scale = 0.86, modelPlan() } },
    zoom "zoomMiniTower" { at = {0, 7.5, 0}, size = {8, 15, 6}, from = "camMain" },
    view "camMiniTower" { at = {0, 7.5, -16}, look = {0, 7, 0} },
  },
  group { at = {10, 0, 28},
    -- The pad is what one taps to go; the tap is the arch's.
    teleportPad "Teleport1" { from = "camTeleporter", forward = "zoomRidge" },
    arch { opening = {9, 14}, glyph { at = {0, 15.1, -1.4}, sign = "spiral", size = 1.8, color = "turquoise", glow = 0.8 } },
    zoom "zoomTeleporter" { at = {0, 8, -1}, size = {13, 16, 6}, from = "camMain" },
    view "camTeleporter" { at = {0, 7.5, -21}, look = {0, 8.5, 0} },
    zoom "zoomRidge" { at = {0, 7, 0}, size = {9, 14, 4}, from = "camTeleporter" },
    view "viaRidge0" { at = {0, 9, 8} },
    jar "Pot13" { at = {-4.6, 0, -6}, shards = 3, from = "camTeleporter" },
  },
}
view "camMiniTowerCinema" { at = {8, 38, -115}, look = {0, 44, -30} }

-- The ridge ---------------------------------------------------------------------------------------------------------------

island "landMass02" { at = {0, 0, -78}, size = {56, 66}, depth = 46, growth = 0.3, rings = 2 }
island "landMass05" { at = {0, -17.2, -2}, size = {54, 70}, depth = 28, growth = 0.3, rings = 2 }
crag "BigCliff01" { at = {-78, -44, 40}, size = {56, 96, 56} }
crag { at = {84, -44, 70}, size = {60, 76, 56} }
waterfall "WaterfallAnimatedShort" { at = {-74, 36, 16}, turn = {6, 0, 0}, size = {9, 80} }
water "river" { at = {-74, -43.5, 0}, radius = 18 }
teleportPad "Teleport2" { at = {0, 0, -97} }
view "camRidge" { at = {0, 8.5, -104}, look = {0, 24, -26} }
trail { points = {{0, -91}, {0, -50}} }
bridge { at = {0, 0.05, -39}, size = {12, 24} }
grove { kind = "cypress", points = {{-18, -60, 22}, {18, -62, 24}} }
each({-1, 1}, function(side)
  return { statue { at = {side * 10.5, 0, -54}, height = 10 }, meadow { at = {side * 7, 0, -78}, size = {8, 20}, count = 10 } }
end)
jar "Pot14" { at = {-5, 0, -74}, shards = 3, from = "camRidge" }
zoom "zoomTempleEntrance" { at = {0, 12, -30}, size = {26, 24, 2}, from = "camRidge" }
view "camTempleEntrance" { at = {0, 7.5, -49}, look = {0, 8, -26} }

object "bigSphere" { at = {0, 0, -31},
  block { at = {0, 17, 4.6}, size = {4, 57, 1.2}, color = "dark" },
  block { at = {0, 17, 3.9}, size = {1, 57, 0.4}, color = "gold", glow = 0.4 },
  each({{64, 45}, {46, 180}, {27, -100}}, function(s, i)
    return object("bigSphere" .. i) { at = {0, s[1], 0}, turn = {0, 0, s[2]}, turns = {0, 0, -s[2]}, eased = true, castsShadow = false, sphereLooks(5) }
  end),
}

spade "SpadeInventory" { at = {0, -30, 0} }
