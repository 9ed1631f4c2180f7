-- Particle systems for scenes. Each function gives a component:
--
--     components = { particles.fire { scale = 2, color = 0x60C0FF } }
--
-- `scale` makes the whole effect larger. Any other option replaces the setting of that name; they are explained in
-- platform/scene/particle_system.h. All rise along their object's y axis.

local presets = {
  fountain = {
    rate = 90, life = {1.1, 1.4}, size = {0.22, 0.45}, growth = 1.6, velocity = {0, 11, 0}, outward = 1.6,
    scatter = 0.9, gravity = 17, color = {0xE4F7FF, 0.85}, endColor = {0xBFE6F5, 0.6}, lit = true, prewarm = true,
  },
  -- At the foot of a waterfall.
  mist = {
    rate = 9, life = {1.6, 2.6}, size = {1.8, 3}, growth = 1.9, box = {5, 0.4, 1.5}, velocity = {0, 1.5, 0},
    scatter = 1, drag = 0.6, color = {0xFFFFFF, 0.4}, lit = true, prewarm = true,
  },
  fire = {
    rate = 34, life = {0.55, 0.9}, size = {0.9, 1.4}, growth = 0.2, box = {0.7, 0.1, 0.7}, velocity = {0, 2, 0},
    scatter = 0.4, gravity = -3, sway = 0.1, color = {0xFFD040, 0.95}, endColor = {0xF03808, 0.8}, prewarm = true,
  },
  smoke = {
    rate = 4, life = {3, 4.5}, size = {1.1, 1.6}, growth = 3.2, velocity = {0.4, 2.2, 0}, scatter = 0.35, sway = 0.3,
    color = {0x77726E, 0.5}, endColor = {0xC8C6C4, 0.3}, lit = true, prewarm = true,
  },
  sparkle = {
    rate = 12, life = {0.7, 1.4}, size = {0.15, 0.4}, growth = 0.4, box = 2, velocity = {0, 0.6, 0}, scatter = 0.4,
    color = 0xFFE08A, glows = true, prewarm = true,
  },
  -- A column of motes that winds up from a pad.
  teleport = {
    rate = 55, life = {1.2, 2}, size = {0.2, 0.5}, growth = 0.4, radius = 2, box = {0.5, 0, 0.5},
    velocity = {0, 3.5, 0}, scatter = 0.4, orbit = 140, color = 0x58D8FF, endColor = 0xB08CFF, glows = true,
  },
  -- Place it some 30 units above the ground.
  snow = {
    rate = 90, life = {8, 10}, size = {0.16, 0.34}, box = {90, 6, 90}, velocity = {0.6, -3.6, 0}, scatter = 0.6,
    sway = 0.6, color = {0xFFFFFF, 0.95}, lit = true, prewarm = true,
  },
  -- A load of snow that a moving door shakes loose, once, when the script plays it.
  snowDrop = {
    rate = 160, burst = 50, loops = false, duration = 1.2, playsAtOnce = false, life = {2.2, 3.2}, size = {0.2, 0.45},
    box = {10, 0.6, 2}, velocity = {0, -1.5, 0}, scatter = 0.8, gravity = 5, drag = 0.5, sway = 0.5,
    color = {0xFFFFFF, 0.95}, endColor = {0xF0F6FF, 0.5}, lit = true,
  },
  -- A load of sand that a moving door pours from its lintel, once, when the script plays it.
  sandDrop = {
    rate = 260, burst = 90, loops = false, duration = 1.8, playsAtOnce = false, life = {1.2, 1.9}, size = {0.22, 0.5},
    box = {8, 0.4, 1.2}, velocity = {0, -1.5, 0}, scatter = 0.4, gravity = 9, drag = 0.3, sway = 0.15,
    color = {0xE8C482, 1}, endColor = {0xD8B070, 0.6}, lit = true,
  },
  -- The warm light of an open gate in the desert: a ring that turns, and motes that stream out of it along y.
  sunRing = {
    rate = 90, life = {1.4, 2.2}, size = {0.3, 0.7}, growth = 0.4, radius = 4.9, box = {0.5, 0.3, 0.5}, scatter = 0.3,
    orbit = 60, color = 0xFFF4D0, endColor = 0x48D8C8, glows = true, prewarm = true,
  },
  sunMotes = {
    rate = 36, life = {1.6, 2.4}, size = {0.16, 0.36}, radius = 4.2, box = {1, 0.4, 1}, velocity = {0, 2.2, 0}, outward = 0.6,
    orbit = 90, scatter = 0.4, color = 0xFFE08A, endColor = 0x6CE8D8, glows = true, prewarm = true,
  },
  -- The cold light of an open gate: a ring that turns, and motes that stream out of it along y.
  frostRing = {
    rate = 90, life = {1.4, 2.2}, size = {0.3, 0.7}, growth = 0.4, radius = 4.9, box = {0.5, 0.3, 0.5}, scatter = 0.3,
    orbit = 60, color = 0xF0FCFF, endColor = 0x58D8E8, glows = true, prewarm = true,
  },
  frostMotes = {
    rate = 36, life = {1.6, 2.4}, size = {0.16, 0.36}, radius = 4.2, box = {1, 0.4, 1}, velocity = {0, 2.2, 0}, outward = 0.6,
    orbit = 90, scatter = 0.4, color = 0xFFF2C0, endColor = 0x9CE8FF, glows = true, prewarm = true,
  },
  -- Motes that hang in sunlight.
  dust = {
    rate = 14, life = {5, 8}, size = {0.07, 0.18}, box = {36, 14, 36}, velocity = {0.2, 0.1, 0}, scatter = 0.25,
    sway = 0.4, color = {0xFFE9B8, 0.6}, glows = true, prewarm = true,
  },
  exhaust = {
    rate = 40, life = {0.6, 1.1}, size = {0.8, 1.2}, growth = 3, radius = 0.2, velocity = {0, 12, 0}, scatter = 1.4,
    drag = 1.4, color = {0xFFC468, 0.9}, endColor = {0x8C8884, 0.35},
  },
}

local lengths = { "size", "radius", "box", "velocity", "scatter", "outward", "gravity", "sway" }

local function scaled(value, by)
  if type(value) ~= "table" then return value and value * by end
  local result = {}
  for i, part in ipairs(value) do result[i] = part * by end
  return result
end

local particles = {}

for name, preset in pairs(presets) do
  particles[name] = function(options)
    options = options or {}
    local component = { type = "ParticleSystem" }
    for key, value in pairs(preset) do component[key] = value end
    for _, key in ipairs(lengths) do component[key] = scaled(preset[key], options.scale or 1) end
    for key, value in pairs(options) do component[key] = value end
    if options.color and not options.endColor then component.endColor = nil end
    return component
  end
end

return particles
