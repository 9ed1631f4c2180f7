-- A desert at dusk, where a spaceship stands in a canyon. The ship stays at the origin throughout: all the land belongs to
-- "world", which drops away from it, and the moon and its ground come up from below.

-- The script darkens the fog and the sky's tint from these colours; the sky's own are chosen to suit that tint.
theme "desert" { sun = {205, 30}, fogColor = 0xFE945C, horizon = 0x937958, zenith = 0x3E4AA2, cloud = 0x94ADB3, fogStart = 90, fogEnd = 2900, cover = 0.1,
  colors = { hull = 0xDCE2E8, steel = 0x8894A4, dust = 0xB4B6C0 } }
environment.skybox._Tint = 0xDC9C84

particles = import "kit/particles"

-- Where the ship's feet are, below its deck.
footing = -12

include "levels/59/ship"

-- The desert ------------------------------------------------------------------------------------------------------------

local stops = { {"camMain", 1, -215}, {"camAdvance1", -1, -182}, {"camAdvance2", 1, -149}, {"camAdvance3", 0, -116} }

-- Each stop looks at the next pair of beacons, and a tap between them leads on.
each(stops, function(stop, i)
  local name, x, z = table.unpack(stop)
  local ahead = stops[i + 1] or {nil, 0, -83}
  return { view(name) { at = {x, 7.5, z}, look = {0, 10, z + 110} },
           zoom("go" .. i .. "Zoom") { at = {ahead[2] / 2, 8, ahead[3] - 2}, size = {18, 18, 2}, from = name } }
end)
view "camVia1" { at = {0, 7.5, -100} }
view "camVia2" { at = {-1, 7.5, -88} }
view "camInside" { at = {0, 8, -76}, look = {0, 7, 0} }
zoom "goClickZoom" { at = {3, 6, -51}, size = {14, 12, 3}, from = "camInside" }
view "camPanel" { at = {2.8, 8, -62}, look = {2.4, 5, -35} }
zoom "goShipZoom" { at = {0, 6, -19}, size = {16, 16, 2}, from = "camPanel" }
view "camVias" { at = {0, 7, -30} }

local function beacon(x, z)
  return group { at = {x, 0, z}, frustum { size = {1.8, 7, 1.8}, taper = 0.5, color = "steel", shade = 0.3 }, gem { at = {0, 8, 0}, size = 1.5, color = "white", glow = 0.9 } }
end

local function cactus(x, z)
  return group { at = {x, 0, z}, turn = x * 9, color = "leaf", tube { path = {{0, 0, 0}, {0, 8, 0}, {0, 8.6, 0}}, radii = {0.8, 0.75, 0.1} },
    tube { path = {{0, 3, 0}, {2, 3.6, 0}, {2.2, 6.4, 0}, {2.2, 6.8, 0}}, radii = {0.5, 0.5, 0.5, 0.1} },
    tube { path = {{0, 4.4, 0}, {-1.8, 5, 0}, {-1.9, 7, 0}, {-1.9, 7.4, 0}}, radii = {0.45, 0.45, 0.45, 0.1} },
    boulder { at = {2, 0, -2} }, tuft { at = {-1.5, 0, -1.5} }, tuft { at = {0.5, 0, -3} } }
end

local function gantry(name, side)
  return object(name) { at = {side * 31, footing, 0}, turns = {0, 0, -side * 38}, eased = true,
    frustum { size = {5, 36, 5}, taper = 0.5, color = "red", shade = 0.3 },
    each({19, 27}, function(y) return box { at = {-side * 6.5, y, 0}, size = {13, 1.2, 2}, bevel = 0.2, color = "steel" } end),
    gem { at = {0, 37.5, 0}, size = 2, color = "yellow", glow = 0.9 } }
end

object "world" { frames = 96, motion = function(t) return {0, -2600 * t ^ 2.6, 0} end,
  horizon { at = {0, -30, 0}, floor = "sand", distance = 620, height = 130 },
  island { at = {0, 0, -172}, size = {170, 250}, depth = 30, squareness = 6, growth = 0.4 },
  cylinder { at = {0, -30, 0}, radius = 42, height = 30 + footing, taper = 0.85, sides = 12, bevel = 0.6, color = "dark" },
  flat { at = {0, footing, 0}, disc { radius = 29, hole = 27, depth = 0.1, color = "yellow" } },
  gantry("open1", -1), gantry("open2", 1),
  each({{-75, 50, 75}, {80, 60, 90}, {-20, 150, 80}, {-120, -30, 70}, {125, -20, 66}}, function(p)
    return crag { at = {p[1], -30, p[2]}, size = {56, p[3], 50} }
  end),
  each({{-34, -150, 34}, {36, -128, 42}, {-36, -92, 26}, {32, -186, 24}}, function(p) return crag { at = {p[1], 0, p[2]}, size = {24, p[3], 26} } end),
  trail { points = {{3, -250}, {1, -215}, {-1, -182}, {1, -149}, {0, -116}, {0, -66}} },
  each({{-1, -184}, {1, -151}, {0, -118}, {0, -85}}, function(p) return { beacon(p[1] - 8, p[2]), beacon(p[1] + 8, p[2]) } end),
  each({{-13, -192}, {15, -165}, {-14, -132}, {14, -98}, {-13, -68}, {16, -58}}, function(p) return cactus(p[1], p[2]) end),
  each({{10, -194}, {-11, -168}, {12, -138}, {-10, -104}}, function(p)
    return group { at = {p[1], 0, p[2]}, heap { size = {9, 1, 6}, color = "sand" }, rubble { size = {6, 6}, count = 4, color = "rock" } }
  end),
  paving { at = {0, 0.05, -56}, size = {20, 20}, worn = 0.05 },
  beacon(-9.5, -47.5),
  lectern { at = {4.6, 3.4, -51}, size = {3, 3}, height = 3.4, slope = 40,
    socket { size = 2.2 }, button "buttonPath" { size = 2, sign = "arrow", color = "turquoise", touch = 0.3, from = "camPanel" } },
}

-- The gangway is the ship's own, and flies with it.
each(1, 4, function(i)
  return object("path" .. i) { at = {0, -0.2, -49.5 + i * 6.6}, localScale = 10000, startScale = 100,
    box { size = {7, 0.5, 6.3}, bevel = 0.2, color = "hull" },
    flat { at = {0, 0.25, 0}, glyph { sign = "chevron", size = 4, color = "turquoise", glow = 0.8 } },
    each({-1, 1}, function(side) return box { at = {side * 3.4, 0.3, 0}, size = {0.4, 0.4, 6}, color = "turquoise", glow = 0.8 } end) }
end)

each({"WindParticles", "WindParticles (1)"}, function(name, i)
  return object(name) { at = {0, 6, -200 + i * 60}, components = { particles.dust { box = {60, 12, 60}, velocity = {5, 0, 0} } } }
end)

-- The moon --------------------------------------------------------------------------------------------------------------

local moonRadius, moonFrom = 400, {260, 820, 1500}
local moonWay = space.sub({0, footing - 28 - moonRadius, 0}, moonFrom)

object "moon" { at = moonFrom, castsShadow = false, color = "dust", glow = 0.45,
  -- It sinks below the ship before it comes near.
  motion = function(t) return {moonWay[1] * smooth(t), moonWay[2] * smooth(phase(t, 0, 0.7)) - 160 * sin(180 * t), moonWay[3] * smooth(t)} end,
  ball { turn = {0, 0, 90}, radius = moonRadius, sides = 36, mottle = 0.05 },
  each(1, 40, function(i)
    local radius = random(18, 52)
    return group { turn = {math.deg(math.asin(i / 20.5 - 1)), i * 137.5, 0},
      disc { at = {0, 0, 7 - moonRadius}, radius = radius, hole = radius * 0.7, depth = 12, bevel = 4, sides = 10, tone = 0.72 } }
  end),
}

local function crater(x, z, radius)
  return lathe { at = {x, 0, z}, sides = 11, mottle = 0.08, profile = {{radius * 1.4, 0}, {radius, radius * 0.22}, {radius * 0.7, 0.05}, {0, 0.05}} }
end

-- It waits out of sight, and at touch-down rises out of the moon.
local outOfSight = 6000

object "moonFloor" { at = {0, footing - outOfSight, 0}, color = "dust", frames = 96,
  motion = function(t) return {0, t == 0 and 0 or outOfSight - 130 * (1 - t) ^ 2.5, 0} end,
  cylinder { at = {0, -40, 0}, radius = 280, height = 40, taper = 0.95, sides = 24, mottle = 0.02 },
  each(1, 14, function(i) return hill { at = {225 * sin(i * 25.7), 0, 225 * cos(i * 25.7)}, size = {120, random(18, 46), 110}, color = "dust" } end),
  each(1, 26, function(i)
    local x, z = (48 + i * 5) * sin(i * 137.5), (48 + i * 5) * cos(i * 137.5)
    local inTheWay = math.abs(x) < 16 or (x < 0 and z < -10 and z > -80)
    return not inTheWay and { crater(x, z, random(4, 11)), boulder { at = {x * 0.7, 0, z * 0.7 + 9}, color = "steel" } }
  end),
  crater(-26, -50, 4), crater(-58, -22, 5), crater(-62, -62, 7),
  -- The way to open the doors stands before the window, so that nobody tries it on the way.
  group { at = {0, 0, 48}, stele { size = {16, 46, 4}, color = "slate" },
    doorSign { at = {0, 42, 0}, open = true, scale = 3.4 }, doorPattern { at = {0, 33, 0}, down = {4, 7}, step = 2.5 } },
  group { at = {-40, 0, -48}, turn = 90, cylinder { radius = 0.2, height = 13, sides = 6, color = "gold" },
    box { at = {3, 11, 0}, size = {6, 3.6, 0.1}, color = "trim" },
    each({0, 180}, function(turn) return group { at = {3, 11, 0}, turn = turn, glyph { at = {0, 0, -0.05}, sign = "V", size = 2.6, color = "white" } } end) },
  -- Home, and the stars.
  group { at = {-420, 170, -40}, ball { radius = 46, sides = 20, color = "blue", glow = 0.7 },
    each(1, 9, function(i) return lump { at = space.rotate(space.rotation {jitter(60), i * 40, 0}, {0, 0, 33}), size = 30, detail = 1, color = "sand", glow = 0.6 } end) },
  each(1, 160, function(i)
    return box { at = space.rotate(space.rotation {-math.deg(math.asin(i / 165)), i * 137.5 + jitter(30), 0}, {0, 0, 600}), size = random(1, 2.2), color = "white", glow = 1 }
  end),
}

zoom "outZoom" { at = {0, 5.5, -15}, size = {6, 11, 1}, from = "camShip" }
view "camMoon" { at = {0, footing + 9, -38}, look = {-60, footing + 15, -46} }
zoom "outZoom2" { at = {-40, footing + 8, -46}, size = {2, 16, 16}, from = "camMoon" }
view "camMoon2" { at = {-80, footing + 8, -38}, look = {0, 4, -12} }

local function effect(name, at, component)
  component.playsAtOnce, component.prewarm = false, false
  return object(name) { at = at, components = { component } }
end

local function flame()
  return particles.exhaust { scale = 3.4, rate = 110, velocity = {0, -34, 0}, life = {0.5, 0.9}, growth = 1.6, color = {0xFFF2B0, 1}, endColor = {0xFF5A1E, 0.7} }
end

each({-1, 1}, function(side, i)
  return { effect("engine" .. i, {side * 9, -8, 0}, flame()),
           effect(("engine1 (%d)"):format(i), {side * 20 - 40, footing + 4, -38}, particles.dust { velocity = {2, 0, 0} }) }
end)
effect("starDust1", {0, 10, 150}, particles.sparkle { rate = 90, box = {220, 160, 20}, velocity = {0, 0, -110}, life = 2.4, size = {0.6, 1.3}, color = 0xA8DCFF })
effect("starDust2", {0, 30, 0}, particles.sparkle { rate = 70, radius = 190, box = {90, 420, 90}, velocity = {0, -5, 0}, life = {4, 7}, size = {1.2, 2.6}, color = 0xFFFFFF })
effect("KadSletisPartikli", {0, footing, 0}, particles.mist { scale = 3, radius = 16, outward = 14, rate = 16, loops = false, duration = 11 })
