-- The title's island at sunset: a great portal at the head of a flight of stairs, seen across a garden.

local particles = import "kit/particles"

theme "sunset" {
  sun = {236, 27}, sunColor = {0.72, 0.56, 0.30}, skyLight = {0.52, 0.58, 0.72},
  zenith = 0x2A62C4, horizon = 0xFFC8A0, fogColor = 0xFFD0A8, cloud = 0xFFDCC8, cover = 0.36, fogStart = 100, fogEnd = 950,
  shadowMin = {-70, -10, -50}, shadowMax = {70, 50, 50},
  colors = { stone = 0xD2C0A0, pale = 0xEEE2C6, dark = 0x85775F, rock = 0x9A8C7A, ground = 0x7CAC4A, far = 0x6C84A0, water = 0x2C98B0 },
}
-- Turns the clouds away from the game's name.
environment.skybox.floats._Rotation = 170

local seaLevel, terraceHeight, ringScale = -14, 4, 1.9
local ring = {0, terraceHeight + 8.6 * ringScale, 8}

-- The sea ------------------------------------------------------------------------------------------------------------

horizon { at = {0, seaLevel, 0}, hills = 16, distance = 560, height = 80 }

local function stack(x, z, width, height, crown)
  return group { at = {x, seaLevel, z}, crag { size = {width, height, width} }, group { at = {0, height * 0.96, 0}, crown } }
end

stack(-58, 150, 30, 52, tower { height = 24, radius = 5 })
stack(68, 190, 40, 54, house { size = {16, 10, 14}, turn = 20 })
stack(-125, 130, 40, 30, grove { points = {{-4, 0}, {6, 4}}, kind = "cypress" })
stack(135, 110, 36, 38, tree { height = 20 })
stack(-20, 330, 30, 24)
stack(190, 260, 50, 62, obelisk { height = 26 })

-- The portal ---------------------------------------------------------------------------------------------------------

island { at = {0, 0, -16}, size = {136, 100}, depth = 16, squareness = 3 }
terrace { at = {0, terraceHeight, 9}, size = {40, 36}, depth = terraceHeight }
stairs { at = {0, 0, -14}, size = {13, terraceHeight, 5} }

portalRing { at = {0, terraceHeight, ring[3]}, scale = ringScale }
group { at = ring,
  portalEnergy { scale = ringScale },
  group { at = {0, 0, -3}, components = { { type = "Light", color = 0x58E0F0, intensity = 0.4, range = 19 } } },
  group { at = {0, -2, -4}, components = { particles.sparkle { scale = 1.6, box = {20, 20, 6}, rate = 22, life = {1.5, 3}, color = 0xBFF8FF } } },
  vines { at = {-9.8, 7, -2.2}, size = {2.5, 8} },
  vines { at = {10.8, 5, -2.2}, size = {2, 6} },
}

each({-1, 1}, function(side)
  return group {
    brazier { at = {side * 10.5, terraceHeight, -6.5}, height = 3.6 },
    column { at = {side * 18, terraceHeight, 0}, height = side < 0 and 8 or 12, radius = 1.4, broken = true },
    vines { at = {side * 14, terraceHeight - 0.6, -9.1}, size = {7, 3.5} },
    statue { at = {side * 27, 0, -6}, turn = side * 14, height = 14 },
    bush { at = {side * 10.5, 0, -11.5}, size = 4.5 },
    meadow { at = {side * 14, 0, -27}, size = {18, 22}, count = 50 },
    meadow { at = {side * 42, 0, -26}, size = {40, 30}, count = 44 },
  }
end)

-- The garden ---------------------------------------------------------------------------------------------------------

trail { points = {{0, -19.4}, {0, -50}}, width = 9 }
grove { points = {{-31, 12, 30}, {-44, -2, 28}, {40, 2, 30}} }
tree { at = {30, 0, 14}, height = 30, leaves = "blossom" }
grove { points = {{-35, 10, 26}, {33, 12, 24}, {52, -10, 22}, {-54, -12, 20}}, kind = "cypress" }
pot { at = {9, 0, -16}, style = 3 }
pot { at = {11.3, 0, -17}, style = 2 }
rubble { at = {-10, 0, -17}, count = 4 }
fern { at = {-9, 0, -28}, size = 4.5 }
fern { at = {9.5, 0, -29}, size = 4 }
group { at = {0, 9, -22}, components = { particles.dust {} } }

-- The secret ---------------------------------------------------------------------------------------------------------

-- Three empty settings crown the ring, one for each leaf.
each(1, 3, function(i)
  return group { at = space.add(ring, clock((i - 2) * 30, i == 2 and 14.6 or 13.6)), turn = {0, 0, (2 - i) * 30},
    plate { at = {0, 0, 1}, points = {{-2.4, -1.8}, {-2, 1}, {0, 3.4}, {2, 1}, {2.4, -1.8}}, depth = 1.6, bevel = 0.25, color = "stone" },
    glyph { at = {0, 0.4, -0.6}, sign = "leaf", size = 2.2, color = "dark" },
    leafSymbol("SSSymbol_" .. i) { at = {0, 0.4, -0.9}, scale = 1.45 },
  }
end)

-- Sunk, it is the lowest step. It rises by 8, and its button is pushed 0.01 along its own x, which points into the stone.
object "portalStepMover" { at = {0, -7.6, -16.6}, axis = "x", localScale = 100,
  pillar { size = {6.4, 8, 5}, color = "pale" },
  flat { at = {0, 8, 0}, glyph { sign = "leaf", size = 3.4, color = "trim" } },
  disc { at = {0, 4.4, -2.5}, radius = 2.3, hole = 1.8, color = "bronze" },
  leafSymbol "SupaSecretButton" { at = {0, 4.4, -3.6}, scale = 1.7, axis = "x", touch = 0.4,
    disc { at = {0, 0, 0.9}, radius = 1, depth = 0.8, sides = 12, color = "bronze" },
  },
}
