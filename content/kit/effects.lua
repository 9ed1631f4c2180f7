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
