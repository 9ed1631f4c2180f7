-- The foot of the volcano: a lake of lava with the portal and its key in it, and the freeze ray on its column.

local particles = import "kit/particles"

local shore, columnAt, lakeAt, lakeRadius = {0, 0, 130}, {30, 0, 96}, {-12, 0, 90}, 36
local rayHeight = 58

local function gemHeight(index) return 7 + 13 * index end
-- Where the laser of that temple must shine, in the world.
function gemPlace(index) return space.add(space.add(shore, columnAt), {0, gemHeight(index), 0}) end

local slope = {{170, -18}, {120, 30}, {76, 92}, {44, 160}, {34, 176}}

local function lavaStream(angle, reach)
  return tube { color = 0xFF5A14, glow = 1, sides = 4, mottle = 0.15, radii = { table.unpack({6, 3, 3.5, 3.5, 4}, 1, reach) },
    path = each(1, reach, function(i)
      local ring, around = slope[#slope + 1 - i], angle + (i % 2 * 2 - 1) * 4
      return {ring[1] * sin(around), ring[2] + 1, ring[1] * cos(around)}
    end) }
end

-- At rest it points at the sky.
local atLake = space.heading(space.sub(space.add(lakeAt, {14, 0, 16}), space.add(columnAt, {0, rayHeight, 0})))
local restingPitch = -50

local freezeRay = object "FreezeRayColumn" { at = columnAt,
  frustum { size = {12, 12, 12}, taper = 0.6, color = "stone", shade = 0.3 },
  cylinder { radius = 1.3, height = rayHeight - 4, sides = 6, color = "pale" },
  each(temples, function(temple, i)
    return { gem("FreezeRayGem" .. i) { at = {0, gemHeight(i), 0}, size = 8.5, color = temple.color, solid = true, touch = { at = {0, 0.3, 0}, size = {5, 12, 5} } },
             cylinder { at = {0, gemHeight(i) + 6, 0}, radius = 3, height = 1, sides = 6, color = "gold" } }
  end),
  cylinder "FreezeRayPedestal" { at = {0, rayHeight - 5, 0}, radius = 1.6, height = 4, taper = 0.6, sides = 6, color = "gold",
    object "FreezeRayLaser" { at = {0, 5, 0}, turn = {restingPitch, atLake[2], 0}, turns = {atLake[1] - restingPitch, 0, 0}, eased = true,
      barrel { scale = 1.6, light = "turquoise" }, beam "FreezeRayBeam" { turn = -90, radius = 0.7, color = 0x70D8FF } } },
}

group { at = shore,
  island { at = {0, 0, 62}, size = {120, 160}, depth = 16, surface = "rock", growth = 0, rings = 4 },
  lathe "Vulcano2" { at = {-10, 0, 285}, sides = 18, color = "rock", tone = 0.8, mottle = 0.1,
    profile = { slope[1], slope[2], slope[3], slope[4], slope[5], {24, 168}, {0, 168} },
    each({{-88, 50}, {70, 70}, {118, 46}}, function(p) return hill { at = {p[1], -16, -70}, size = {130, p[2] * 1.3, 130} , color = "rock" } end) },
  object "FlowingLava" { at = {-10, 0, 285}, castsShadow = false, lavaStream(180, 5), lavaStream(150, 3), lavaStream(215, 4),
    tube { path = {{4, 3, -146}, {0, 0, -156}, {-2, -0.6, -162}}, radius = 4, sides = 4, color = 0xFF5A14, glow = 1 },
    lump { at = {0, 174, 0}, size = {62, 14, 62}, color = "yellow", glow = 1 },
    group { at = {0, 180, 0}, components = { particles.smoke { scale = 20, rate = 2.5 }, particles.fire { scale = 14, rate = 14 } } } },

  pad "TeleportT5" { at = {0, 0, -5} }, padLight "TeleportParticles5Pair" { at = {0, 0, -5} },
  view "camPlatoe5" { at = {0, 9, 0}, look = {3, 13, 60} },
  trail { points = {{0, 8}, {0, 24}, {-9, 52}} }, trail { points = {{3, 27}, {16, 42}}, width = 4 },
  basalt { at = {-11, 0, 27}, height = 5 }, basalt { at = {-44, 0, 118}, height = 20 }, basalt { at = {14, 0, 126}, height = 16 }, basalt { at = {30, 0, 60}, height = 11 },
  grove { kind = "bare", points = {{-19, 42, 16}, {12, 24, 9}} },
  jar "Pot40" { at = {-4.8, 0, 21}, from = "camPlatoe5" },

  -- The lava hides a paved way, until it cools and clears.
  water "LavaPlane" { at = space.add(lakeAt, {0, 0.5, 0}), radius = lakeRadius, solid = true,
    material = { name = "Lava", shader = "Water", _TintColor = {1, 0.26, 0.02, 1}, floats = { _SpeedX = 1 } } },
  flat { at = lakeAt, patch { points = regular(20, lakeRadius - 2), color = 0xA8D8F0, glow = 0.5 } },
  trail { at = {0, 0.1, 0}, points = {{-9, 55}, {-10, 70}, {-17, 96}}, color = "white" },
  each(0, 23, function(i)
    return (i < 11 or i > 12) and boulder { at = space.add(lakeAt, {lakeRadius * sin(i * 15), 0, lakeRadius * cos(i * 15)}), size = {5, random(2, 4), 5}, scale = 1.5, tone = 0.7 }
  end),
  view "camViaLava0" { at = {0, 9, 20}, turn = -10 }, view "camViaLava1" { at = {-6, 9, 36}, turn = -10 },
  view "camVulcano" { at = {-9, 10, 48}, look = {-9, 9, 100} },
  zoom "VulcanoZoom" { at = {-10, 8, 60}, size = {28, 20, 4}, from = "camPlatoe5" },

  group { at = {-1, 0, 80},
    cylinder { radius = 4, height = 1.4, taper = 0.8, sides = 6, color = "dark" },
    pillar "PortalKeyPedestal" { at = {0, 1.4, 0}, size = {2, 3.4, 2} },
    item "portalKeyPickUp" { at = {0, 5.9, 0}, pose = {0, 0, 0, -29, 41, -71, 9}, from = "camPortalKey", portalKey {} },
    group { at = {0, 5.9, 0}, components = { particles.sparkle {} } },
    zoom "PortalKeyZoom" { at = {0, 4, 0}, size = 9, from = "camVulcano" },
    view "camPortalKey" { at = {-2, 8, -10}, look = {0, 5.5, 0} } },
  group { at = {-18, 0.9, 108}, turn = -6,
    cylinder { at = {0, -0.9, -3}, radius = 12, height = 0.9, taper = 0.94, sides = 9, color = "dark" },
    portal "portal" { from = "camPortal" },
    zoom "PortalZoom" { at = {0, 8, -2}, size = {16, 17, 6}, from = "camVulcano" },
    view "camPortal" { at = {0, 8, -25}, look = {0, 6.5, 0} },
    view "camThroughPortal" { facing = "portalEnergy", distance = 1 } },

  freezeRay,
  view "camVulcanoHutCinema" { at = {-8, 26, 22}, look = {9, 27, 90} },
  group { at = {19, 0, 48}, turn = 18,
    object "VulcanoHut" { paving { size = {14, 12}, stone = 5 }, wall { at = {0, 0, 5}, size = {13, 12, 1.4}, course = 4, coping = false },
      each({-1, 1}, function(side) return column { at = {side * 5.8, 0, -3}, height = 12, radius = 0.8 } end),
      each(0, 3, function(i) return box { at = {0, 11.7, -3 + i * 2.3}, size = {13, 0.6, 0.7}, color = "wood" } end),
      roof { at = {0, 12, 1}, size = {13, 4, 10}, style = "pyramid" } },
    leverPost "FreezeRayCtrl" { at = {0, 0, 2.4} }, group { at = {0, 0, 2.4}, pullLever("FreezeRayLever", "camVulcanoHut", 17.5) },
    -- Three lights make the cold.
    mural "Roundcube" { at = {0, 9.3, 3.9}, size = {8, 2.4}, face = "slate", border = "bronze",
      each(temples, function(temple, i) return glyph { at = {i * 1.5 - 4.5, 0, 0}, sign = temple.sign, size = 1.3, color = temple.color, glow = 0.5 } end),
      glyph { at = {1.4, 0, 0}, sign = "equals", size = 0.9, color = "pale" },
      each(0, 2, function(i) return glyph { at = {2.9, 0, 0}, turn = {0, 0, 30 + i * 60}, sign = "minus", size = 1.8, weight = 0.08, color = 0xA8E8FF, glow = 0.5 } end) },
    jar "Pot41" { at = {3.8, 0.1, 1.6}, shards = 3, from = "camVulcanoHut" },
    zoom "VulcanoHutZoom" { at = {0, 8, 0}, size = {14, 16, 10}, from = "camPlatoe5" },
    view "camVulcanoHut" { at = {0, 7.5, -14}, look = {0, 6.8, 3} } },
  each({{0, 10, 2}, {1, 18, 8}, {3, 24, 16}, {7, 28, 24}, {11, 32, 22}}, function(p, i) return view("camViaVulcano" .. i - 1) { at = {p[1], 9 - i * 0.3, p[2]}, turn = p[3] } end),
}
