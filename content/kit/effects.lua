-- The effects that the engine makes by name. Most are particle systems, with more of them on its children.

local function system(name, settings, ...)
  settings.type = "ParticleSystem"
  return { name = name, components = { settings }, ... }
end

local effects = {}

-- The puff of a breaking jar.
function effects.Smoke()
  return system("Smoke", {
    rate = 0, burst = 22, loops = false, duration = 0, destroysObject = true, life = {0.7, 1.3}, size = {0.8, 1.5},
    growth = 2.4, radius = 0.3, box = 0.8, velocity = {0, 1.6, 0}, outward = 3, scatter = 2.6, drag = 3.2,
    gravity = -0.8, color = {0xEADCC2, 0.7}, endColor = {0xCFC4B2, 0.4}, lit = true,
  }, system("chips", {
    rate = 0, burst = 18, loops = false, duration = 0, life = {0.5, 0.8}, size = {0.1, 0.24}, velocity = {0, 5, 0},
    outward = 2.5, scatter = 3, gravity = 18, color = 0x8A5A3A, lit = true,
  }))
end

-- A ring in the x-z plane that turns, and sheds motes towards its middle.
function effects.PortalParticlesV4()
  return system("PortalParticlesV4", {
    rate = 70, life = {1.2, 2.2}, size = {0.2, 0.55}, growth = 0.4, radius = 4, box = {0.4, 1.6, 0.4}, scatter = 0.35,
    orbit = 55, color = 0x7FE4FF, endColor = 0xA07CFF, glows = true,
  }, system("motes", {
    rate = 26, life = {1.6, 2.2}, size = {0.14, 0.3}, radius = 4.2, box = {0.8, 3.5, 0.8}, outward = -1.7, orbit = 130,
    color = 0xFFF2C0, glows = true,
  }))
end

-- The library's portal sheds gold.
function effects.PortalParticlesV4Level126()
  local effect = effects.PortalParticlesV4()
  local ring = effect.components[1]
  effect.name, ring.color, ring.endColor = "PortalParticlesV4Level126", 0xFFE08A, 0xF08C30
  return effect
end

-- The last portal stands in cooled lava, and sheds frost.
function effects.PortalParticlesV4Level125()
  local effect = effects.PortalParticlesV4()
  local ring = effect.components[1]
  effect.name, ring.color, ring.endColor = "PortalParticlesV4Level125", 0xFFFFFF, 0x7FE4FF
  return effect
end

-- The sand temples' portal: a slow ring of gold before the swirl that sheds warm sand towards whoever stands before it,
-- and a few bright motes drawn into the middle. Its object keeps its own place under the energy that holds it: a hair in
-- front of the swirl, its ring turned up into the swirl's plane and its y axis pointing out of the portal.
local function sandPortal(name, ring, sand)
  effects[name] = function()
    return {
      name = name, position = {0, 0, -0.35}, rotation = {-90, 0, 0},
      components = { {
        type = "ParticleSystem", rate = 60, life = {1.4, 2.4}, size = {0.22, 0.6}, growth = 0.3, radius = 4.1,
        box = {0.5, 0.5, 0.5}, scatter = 0.25, orbit = 38, color = ring[1], endColor = ring[2], glows = true, prewarm = true,
      } },
      system("sand", {
        rate = 34, life = {1.6, 2.6}, size = {0.08, 0.2}, radius = 3.6, box = {0.6, 0.3, 0.6}, velocity = {0, 1.4, 0},
        outward = 0.5, scatter = 0.5, gravity = 0.9, drag = 0.4, color = sand, endColor = {sand, 0}, lit = true, prewarm = true,
      }),
      system("motes", {
        rate = 18, life = {1.6, 2.2}, size = {0.14, 0.3}, radius = 4.3, box = {0.8, 0.4, 0.8}, outward = -1.8, orbit = 110,
        color = 0xFFF6D8, glows = true,
      }),
    }
  end
end

sandPortal("PortalParticles", {0xFFD67A, 0xE8903A}, 0xE8C890)
-- The same in other colours, for the levels that ask for their own: redder, gold cooling to turquoise, pale gold, and
-- gold going to violet.
sandPortal("PortalParticlesLevel6", {0xFFB070, 0xD8503A}, 0xD8A070)
sandPortal("PortalParticlesLevel14", {0xFFE08A, 0x38C8C0}, 0xE8D8A8)
sandPortal("PortalParticlesLevel17", {0xFFF0C0, 0xF4C04C}, 0xF0E0C0)
sandPortal("PortalParticlesLevel18", {0xFFC060, 0xC06AD0}, 0xE8B888)

local function laserHit(name, color)
  effects[name] = function()
    return system(name, {
      rate = 45, life = {0.25, 0.55}, size = {0.08, 0.2}, growth = 0.4, scatter = 4.5, gravity = 7, color = 0xFFF0C0,
      endColor = color, glows = true,
    }, system("flare", { rate = 16, life = 0.25, size = {0.6, 1.1}, color = {color, 0.6}, glows = true }))
  end
end

laserHit("PParticlesLaserHit", 0xFF5030)
laserHit("PParticlesLaserHitLevel6", 0x50C8FF)
laserHit("PParticlesLaserHitLevel8", 0xFFC840)
laserHit("PParticlesLaserHitLevel18", 0x70FF80)

-- The material of the beams that puzzles draw.
function effects.LaserPuzzle() return { name = "LaserPuzzle", shader = "Glow", _Color = {0xFF7A30, 0.9} } end

-- Marks a place that can be pressed but has nothing to show.
function effects.FocusBall()
  local ball = { kind = "rock", size = 1, rough = 0, detail = 2 }
  return { name = "FocusBall", components = { { type = "MeshRenderer", shapes = ball, castsShadow = false } } }
end

return effects
