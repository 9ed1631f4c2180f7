-- A headland at night. A path leads to a grave under a tree in blossom, and beside it a jetty points over a lake where
-- lanterns are set afloat and rise among the stars.

theme "night" { sun = {200, 40}, shadowMin = {-40, -4, -20}, shadowMax = {40, 36, 70} }

local particles = import "kit/particles"

-- A paper lantern, standing on its origin. A `halo` is for the near ones.
local lantern = piece({ halo = false }, function(o)
  return { lathe { sides = 8, profile = {{0, 0.1}, {0.45, 0.1}, {0.75, 0.7}, {0.75, 1.2}, {0.45, 1.8}, {0, 1.8}}, color = pick {0xFFC860, 0xFFA648, 0xFF8450}, glow = 1 },
           each({0, 1.75}, function(y) return cylinder { at = {0, y, 0}, radius = 0.46, height = 0.15, sides = 8, color = "bark" } end),
           o.halo and group { at = {0, 1, 0}, components = { { type = "Light", color = 0xFFB050, range = 3.5 } } } }
end)

local lampPost = piece({}, function()
  return { tube { path = {{0, 0, 0}, {0, 7.4, 0}, {0.5, 8.2, 0}, {1.6, 8.2, 0}, {1.6, 7.4, 0}}, radius = 0.16, color = "bark" }, lantern { at = {1.6, 5.6, 0}, halo = true } }
end)

local candle = piece({ height = 0.8 }, function(o)
  return { cylinder { radius = 0.17, height = o.height, sides = 8, color = "paper", glow = 0.5 },
           group { at = {0, o.height + 0.1, 0}, components = { particles.fire { scale = 0.22, rate = 16 } } } }
end)

-- The headland ----------------------------------------------------------------------------------------------------------

horizon { at = {0, -2.5, 40}, height = 70 }
island { at = {-4, 0, 4}, size = {60, 64}, depth = 6, growth = 0.4 }
island { at = {-20, -0.05, 34}, size = {40, 44}, depth = 6 }
trail { points = {{0, -16}, {0, 2}, {-3, 12}, {-7, 20}}, width = 4 }
trail { points = {{3, 8}, {7, 18}, {9, 30}}, width = 4 }
meadow { at = {-7, 0, 2}, size = {8, 22}, count = 24 }
meadow { at = {8, 0, 0}, size = {8, 18}, count = 20 }
meadow { at = {1, 0, 24}, size = {6, 14}, count = 12 }
grove { points = {{-24, 14, 26}, {-28, 40, 30}, {-20, 48, 26}}, kind = "cypress" }
lampPost { at = {9, 0, 6}, turn = 180 }
group { at = {0, 5, 18}, components = { particles.dust { color = 0xD8FF90, size = {0.12, 0.26} } } }

view "camMain" { at = {0, 9, -14}, look = {0, 9, 30} }

-- The grave -------------------------------------------------------------------------------------------------------------

-- A third of the ring that the stone bears.
local function connector(side, degrees)
  return object("empKeyConnector" .. side) { object "001" {
    disc("keyConnector" .. side) { radius = 1.35, hole = 0.95, depth = 0.18, arc = {degrees - 54, degrees + 54}, sides = 8, color = "gold", glow = 0.4 } } }
end

group { at = {-8, 0, 26}, turn = -14,
  stele "Cube" { size = {5.4, 8, 1.3}, color = "pale",
    glyph { at = {0, 5.4, 0}, sign = "flame", size = 1.3, color = "orange", glow = 0.8 },
    glyph { at = {0, 3.1, 0}, sign = "VELLARO", size = 0.7, color = "dark" }, frieze { at = {0, 2.1, 0}, length = 4, height = 0.5 } },
  group { at = {0, 5.4, 0}, connector("Right", 60), connector("Bottom", 180), connector("Left", 300) },
  block { at = {0, 0, -4}, size = {4.6, 0.6, 6.6}, color = "stone" },
  cylinder "Cylinder" { at = {0, 0.6, -3}, radius = 0.6, taper = 1.4, height = 0.7, color = "bronze", flowers { at = {0, 0.4, 0}, count = 7, spread = 0.6 } },
  each({ {-1.7, -2, 1}, {-1.3, -2.8, 0.6}, {1.6, -2.2, 0.8} }, function(c) return candle { at = {c[1], 0.6, c[2]}, height = c[3] } end),
  each({-1, 1}, function(side)
    return { lantern { at = {side * 3.7, 0, -1}, halo = true }, flowers { at = {side * 3.4, 0, -4}, count = 8, color = "white" }, bush { at = {side * 5, 0, 3} } }
  end),
  tree { at = {-3, 0, 8}, height = 24, leaves = "blossom" },
  zoom "graveZoom" { at = {0, 4, -2}, size = {9, 10, 6}, from = "camMain" },
  view "camGrave" { at = {0, 6.5, -13}, look = {0, 4.6, 0} },
}

-- The lanterns ----------------------------------------------------------------------------------------------------------

group { at = {9, 0, 34}, turn = 8,
  bridge { at = {0, 0.2, 9}, size = {6, 22}, style = "wood" },
  each({-1, 1}, function(side) return lampPost { at = {side * 3.6, -1, 19}, turn = 90 + side * 90 } end),
  lampPost { at = {4, 0, -4}, turn = 180 },
  each(1, 36, function(i) return lantern { at = {jitter(8 + i * 0.7), -2.5, 22 + i * 2.4}, halo = i <= 6 } end),
  group { castsShadow = false, each(1, 90, function(i)
    return lantern { at = {jitter(7 + i * 0.5), 7 + i * random(0.2, 1.1), 22 + i * 1.3}, turn = {jitter(8), 0, jitter(8)}, scale = 1.3, halo = i <= 10 }
  end) },
  zoom "lanternZoom" { at = {0, 14, 8}, size = {18, 32, 6}, from = "camMain" },
  view "camLanterns" { at = {0, 7, 3}, look = {0, 13, 50} },
}

object "Empty" { object "Camera" {} }
