-- The far side, on a golden evening. One path leads from the ash, past the stone of the children's names and over the
-- river, through their village and its orchard, to the last gate and the house with a goat on the roof.

theme "sunset" { sun = {205, 30}, zenith = 0x6480CC, fogColor = 0xFCD8B8, horizon = 0xFCD8B8, fogStart = 90,
  colors = { ground = 0x84B454, water = 0x44A8C0, pale = 0xF8EAD4, blossom = 0xFCB4C8 } }
include "levels/132/pieces"

local particles = import "kit/particles"

local function petals(z)
  return group { at = {0, 20, z}, components = { particles.snow { rate = 16, box = {40, 4, 50}, velocity = {0.6, -2, 0}, color = {0xFFD4E0, 0.95} } } }
end

local function fireflies(z) return group { at = {0, 7, z}, components = { particles.dust {} } } end

-- A page that waits on a low stone beside the path.
local function page(number, x, z, from)
  return { pillar { at = {x, 0, z}, size = {1.9, 3, 1.9} }, flowers { at = {x, 0, z - 1.6} },
           note("note" .. number) { at = {x, 4.05, z}, turn = {16, x * 4, 0}, from = from } }
end

local function onward(name, z, from) return zoom(name) { at = {0, 9, z}, size = {15, 18, 2}, from = from } end

-- The land ----------------------------------------------------------------------------------------------------------------

horizon { at = {0, -5, 90}, height = 110, peak = "white" }
island "landMass02" { at = {0, 0, -48}, size = {110, 100}, depth = 8, surface = 0x8C7C78, growth = 0, rings = 3 }
island "landMass05" { at = {0, 0.05, 8}, size = {110, 66}, depth = 8, squareness = 6, rings = 2 }
island "ground" { at = {0, 0, 168}, size = {150, 210}, depth = 8, squareness = 7, rings = 4 }
hill "Vulcano2" { at = {-110, -5, 400}, size = {280, 150, 260}, peak = "rock",
  group { at = {0, 150, 0}, components = { particles.smoke { scale = 9, color = {0xFFE8DC, 0.5} } } } }
trail { at = {0, 0.06, 0}, points = {{0, -70}, {-1, -40}, {1, -10}, {0, 38}} }
trail { points = {{0, 67}, {1, 100}, {-1, 140}, {0, 200}, {-4, 225}} }

-- The ash -----------------------------------------------------------------------------------------------------------------

view "camMain" { at = {0, 8, -66}, look = {0, 9, -30} }
lavaFlow "lava1" { points = {{-6, -60}, {-7.5, -50}, {-7, -43}, {-13, -36}, {-30, -33}} }
lavaFlow "lava2" { points = {{8, -58}, {7, -48}, {10, -41}, {16, -37}} }
lavaFlow "FlowingLava" { points = {{16, -37}, {28, -39}, {48, -32}} }
boulder "rock0" { at = {-11, 0, -42}, size = {5, 5, 4}, color = "dark" }
rubble "rockSmall" { at = {6, 0, -40}, count = 5, color = "dark" }
arch "portalBig" { at = {0, 0, -28}, opening = {13, 19}, depth = 3, width = 2.4,
  vines { at = {-5, 18.5, -1.6}, size = {4, 7} }, vines { at = {5.5, 18, -1.6}, size = {3, 5} }, lantern { at = {0, 19, 0}, scale = 1.6 } }
tree "treeWhite04Decimate" { at = {-17, 0, -24}, height = 24, leaves = "blossom" }
tree "treeWhite10Decimate" { at = {17, 0, -22}, height = 26, leaves = "white" }
each({-6, 6}, function(x) return flowerBed { at = {x, 0, -32}, size = {5, 8}, count = 5 } end)
page(1, 3.2, -51, "camMain")
onward("zoomCam1", -28, "camMain")

-- The stone of names: a line for each child, and a gold mark by every one ---------------------------------------------------

-- A name's sign, a little over half a unit high. Its waves are a band each with mitred corners, and its bird's two arcs
-- have fewer steps, which at this size look just the same and cost a third of the faces: the stone is in sight from
-- the start of the path.
local function nameSign(at, sign, size)
  local weight = 0.12
  if sign == "waves" then
    return group { at = at, scale = {size, size, 1}, color = "ink", each({0.26, 0, -0.26}, function(y)
      return patch { points = band({{-0.42, y}, {-0.315, y + 0.08}, {-0.105, y - 0.08}, {0.105, y + 0.08}, {0.315, y - 0.08}, {0.42, y}}, weight) }
    end) }
  elseif sign == "bird" then
    local function wing(from, to, x)
      return each(0, 3, function(i) local a = from + (to - from) * i / 3 return {x + 0.26 * sin(a), -0.1 + 0.26 * cos(a)} end)
    end
    local left, right = wing(-55, 75, -0.25), wing(-75, 55, 0.25)
    return group { at = at, scale = {size, size, 1}, color = "ink", stroke { points = table.move(right, 1, #right, #left + 1, left), width = weight } }
  end
  return glyph { at = at, sign = sign, size = size }
end

view "camCam1" { at = {0, 8, -20}, look = {-1.5, 7.5, 4} }
stele "stonesFrame" { at = {-7, 0, 3}, turn = -20, size = {7.5, 13, 2}, color = "pale",
  glyph { at = {0, 11.4, 0}, sign = "heart", size = 1.5, color = "red" },
  each(0, 17, function(i)
    return group { at = {i % 2 * 3.4 - 3, 9.8 - i // 2 * 0.92, 0},
      each(0, 2, function(k) return nameSign({0.3 + k * 0.62, 0, 0}, pick {"moon", "waves", "leaf", "bird", "drop", "fish"}, 0.55) end),
      patch { at = {2.35, 0, 0}, points = regular(6, 0.22), color = "orange", glow = 0.6 } }
  end) }
flowerBed "PaintGrassLP0" { at = {-6.5, 0, -1}, size = {7, 4}, count = 9 }
meadow "PaintGrass0" { at = {8, 0, 10}, size = {9, 44}, count = 22 }
meadow { at = {-9, 0, 24}, size = {10, 26}, count = 14 }
tree "treeWhiteL11Decimate" { at = {-17, 0, 16}, height = 27, leaves = "blossom" }
pearTree { at = {16, 0, 22} }
petals(0)
page(2, 3, -4, "camCam1")
zoom "zoomCam3" { at = {2, 9, 16}, size = {14, 18, 2}, from = "camCam1" }

-- The river and the village ---------------------------------------------------------------------------------------------------

view "viaCam3" { at = {1, 8, 4} }
view "camCam3" { at = {0, 10, 20}, look = {0, 8, 60} }
water "water0" { at = {0, -3, 52}, size = {100, 30} }
bridge { at = {0, 0.2, 52}, size = {9, 30} }
festoon { at = {0, 0, 38}, width = 17, height = 17 }
festoon { at = {0, 0, 68}, height = 16 }
each({{-19, 80, -30}, {20, 82, 30}, {-37, 92, -15}, {39, 96, 20}}, function(home) return cottage { at = {home[1], 0, home[2]}, turn = home[3] } end)
tower { at = {-34, 0, 116}, height = 34, radius = 5, color = "pale" }
pot "SpearPlantPot0" { at = {5.6, 0, 36}, style = 2 }
fern "SpearPlant0" { at = {5.6, 1.9, 36} }
page(3, -3.8, 35, "camCam3")
onward("zoomCam4", 60, "camCam3")

-- The orchard, and the last pip -------------------------------------------------------------------------------------------------

view "viaCam4_0" { at = {0, 8.5, 42} }
view "viaCam4_1" { at = {0, 8.5, 64} }
view "camCam4" { at = {0, 8, 84}, look = {0, 6.5, 110} }
heap "heap0" { at = {-3.9, 0, 100}, size = {4, 0.9, 4}, sapling { at = {0, 0.7, 0} },
  group { at = {0, 3, 0}, components = { particles.sparkle {} } } }
spade { at = {-6, 1.6, 101.5}, turn = {0, 0, 10} }
each({{-13, 112}, {13, 110}, {-14, 128}, {14, 126}, {27, 120}}, function(p) return pearTree { at = {p[1], 0, p[2]} } end)
crate { at = {6.5, 0, 106}, size = 2.4, turn = 20, each(0, 3, function(i) return pear { at = {i % 2 - 0.5, 2.8, i // 2 - 0.5} } end) }
each({-7, 7}, function(x) return { meadow { at = {x, 0, 118}, size = {7, 30}, count = 9 }, flowerBed { at = {x, 0, 158}, size = {6, 34}, count = 7 } } end)
fireflies(108)
page(4, 3.4, 99, "camCam4")
onward("zoomRocks", 120, "camCam4")

-- The falls -------------------------------------------------------------------------------------------------------------------

view "camRocks" { at = {0, 8, 130}, look = {-3, 9, 165} }
crag "BigCliff01" { at = {-32, 0, 190}, size = {34, 40, 28} }
waterfall "water2" { at = {-23, 33, 177}, turn = -30, size = {7, 33} }
water "water1" { at = {-21, 0.2, 167}, radius = 11 }
object "water1Center" { at = {-21, 1, 173}, components = { particles.mist {} } }
each(1, 11, function(i) return boulder { at = {-21 + 11.5 * sin(i * 27 + 20), 0, 167 + 11.5 * cos(i * 27 + 20)}, top = "moss" } end)
tree "treeWhite04" { at = {19, 0, 162}, height = 27, leaves = "blossom" }
grove { kind = "cypress", points = {{32, 150}, {38, 166}, {-40, 152}, {-48, 164}, {30, 184}} }
bush "ForestBall1" { at = {12, 0, 150}, size = 5 }
fern "leaves1" { at = {-9, 0, 151}, size = 4 }
petals(160)
page(5, -4, 145, "camRocks")
onward("zoomPillars", 170, "camRocks")

-- The pergola -----------------------------------------------------------------------------------------------------------------

view "camPillars" { at = {0, 8, 160}, look = {0, 9, 200} }
each({178, 186, 194}, function(z)
  return group { at = {0, 0, z},
    each({-7, 7}, function(x) return { column { at = {x, 0, 0}, height = 16, radius = 0.9, drums = 2 }, vines { at = {x, 16, -1}, size = {2, 9} } } end),
    box { at = {0, 16.4, 0}, size = {18, 0.8, 1}, color = "wood" }, lantern { at = {0, 16, 0} },
    each(-2, 2, function(i) return bush { at = {i * 3.6, 16.6, 0}, size = 3.4, color = i % 2 == 0 and "blossom" or "violet" } end) }
end)
page(6, 3.3, 174, "camPillars")
onward("zoomPortal", 190, "camPillars")

-- Home ------------------------------------------------------------------------------------------------------------------------

view "viaPortal0" { at = {0, 8, 176} }
view "viaPortal1" { at = {0, 8, 188} }
portal "portal" { at = {-5, 0, 234}, target = false, placed = false, from = "camPortal",
  view "camPortal" { at = {5, 9, -38}, look = {6, 11, 0} },
  view "camThroughPortal" { at = {0, 8.6, -1} } }
cottage { at = {12, 0, 241}, turn = 14, goat { at = {-0.6, 14, -3.5}, scale = 1.15 } }
group { at = {5.6, 0, 216},
  cylinder { radius = 0.4, height = 2.8, color = "wood" }, cylinder { at = {0, 2.8, 0}, radius = 2.2, height = 0.25, color = "white" },
  kettle { at = {0, 3.05, 0.4} },
  each({-1, 1}, function(side)
    return { cylinder { at = {side * 1.2, 3.05, -0.9}, radius = 0.22, height = 0.45, taper = 1.4, color = "blue" },
             cylinder { at = {side * 3, 0, 0.4}, radius = 0.8, height = 1.7, color = "wood" } }
  end) }
tree "treeWhite10" { at = {-20, 0, 244}, height = 30, leaves = "white" }
tree "treeWhiteL11" { at = {-5, 0, 258}, height = 38, leaves = "blossom" }
pearTree { at = {27, 0, 250}, height = 24 }
flowerBed { at = {-9, 0, 215}, size = {6, 16}, count = 9 }
flowerBed { at = {10, 0, 226}, size = {9, 12}, count = 8 }
petals(220)
fireflies(216)

spade "SpadeInventory" { at = {0, -8, 0} }
