-- Islands at sundown, under the volcano. From a landing place a pad leads to the quarry and the first temple; from there
-- others lead to three outer temples, to a rock with the third note, and to the lake of lava around the portal.

theme "sunset" { sun = {205, 30}, fogStart = 110, fogEnd = 1100, shadowMin = {-260, -20, -310}, shadowMax = {230, 80, 280},
  colors = { rock = 0x7C6468, moss = 0x98A450, trim = 0xC8583C, water = 0x3C6C94 } }

local particles = import "kit/particles"

include "levels/125/pieces"
include "levels/125/volcano"
include "levels/125/first_temple"
include "levels/125/boards"
include "levels/125/outer_temples"
include "levels/125/mountain"

horizon "Water" { at = {0, -16, 0}, hills = 9, distance = 640, height = 110 }
each({{-70, -190, 30}, {62, -170, 24}, {-110, -60, 44}, {-60, 70, 26}, {250, 170, 60}, {-300, 90, 56}}, function(p)
  return crag { at = {p[1], -18, p[2]}, size = {22, p[3], 22} }
end)

-- The landing place -----------------------------------------------------------------------------------------------------

island { at = {0, 0, -272}, size = {46, 84}, depth = 16, growth = 0.6 }
view "camMain" { at = {0, 8, -296}, look = {0, 8.5, -240} }
view "camViaMain1" { at = {0, 8, -278} }
view "cam1TeleportPuzzle" { at = {0, 8, -264}, look = {0, 5, -243} }
trail { points = {{0, -290}, {0, -256}} }
paving { at = {0, 0, -247}, size = {20, 18}, stone = 5, worn = 0.06 }
pad "Teleport0" { at = {0, 0, -243} }
zoom "FirstTeleportZoom" { at = {0, 6, -246}, size = {20, 14, 6}, from = "camMain" }
zoom "TeleportPlatform1Zoom" { at = {0, 5, -243}, size = {7, 10, 4}, from = "cam1TeleportPuzzle" }
object "TeleportParticles1" { padLight { at = {0, 0, -243} }, padLight { at = {-4, 0, -134} } }
each({-1, 1}, function(side) return { obelisk { at = {side * 9, 0, -240}, height = 15, sign = "flame" }, meadow { at = {side * 7.5, 0, -272}, size = {8, 22}, count = 10 } } end)
grove { kind = "cypress", points = {{-14, -252, 22}, {15, -256, 25}, {-17, -260, 16}} }
basalt { at = {14, 0, -242} }

lectern { at = {3.9, 3.4, -251}, turn = 14, size = {2.9, 2.9}, height = 3.4, slope = 42,
  socket "TeleportSwitchTarget" { size = 2, corners = 4, touch = 0.5, from = "cam1TeleportPuzzle" },
  glyph "TeleportHint" { at = {0, 0, -0.14}, sign = "bolt", size = 1.4, color = "turquoise", glow = 0.4 },
  -- Its value ends at 0.35.
  keyCube "Teleport1KeyPlaced" { at = {0, 0, -1.4}, motion = function(t) return {0, 0, 1.5 * phase(t, 0, 0.33)} end },
}
column { at = {-4.2, 0, -251}, height = 2.6, radius = 1.1, broken = true }
item "Teleport1KeyPickUp" { at = {-4.2, 3.45, -251}, turn = -8, pose = cubePose, from = { "camMain", "cam1TeleportPuzzle" }, keyCube {} }

note "note1" { at = {-4.4, 0.6, -279}, turn = {60, -12, 0}, from = "camMain" }
boulder "rockNote1" { at = {-4.4, 0, -279}, size = {3.8, 2.8, 3.4}, color = "stone", slides = {-2.6, 0, 2.6}, turns = 40, eased = true, from = "camMain",
  patch { at = {0.4, 0.15, -1.7}, turn = {80, 30, 0}, points = rectangle(0.9, 0.9), color = "paper", glow = 0.3 } }
jar "Pot10" { at = {5.4, 0, -277}, shards = 3, stem = "Pot1_", from = "camMain" }

-- The middle island, and its quarry -------------------------------------------------------------------------------------

island "Plane" { at = {-2, 0, -62}, size = {118, 164}, depth = 16, squareness = 5, growth = 0.4, rings = 4 }
pad "Teleport1" { at = {-4, 0, -134} }
view "camTeleportPlatform1" { at = {-4, 8, -134} }
view "camPlatoe1" { at = {-4, 8, -129}, look = {-3, 9, -70} }
trail { points = {{-4, -122}, {-3, -108}, {16, -84}} }
trail { points = {{-6, -106}, {-12, -100}, {-19, -90}} }
meadow { at = {-10, 0, -112}, size = {7, 12}, count = 8 }
meadow { at = {5, 0, -110}, size = {8, 12}, count = 8 }
grove { kind = "cypress", points = {{-13, -58, 28}, {-16, -44, 32}, {-8, -82, 15}} }
jar "Pot11" { at = {-3, 0, -99}, shards = 3, from = "camPlatoe1" }

local oreSpots = {{-4.6, 0, -1}, {0, 0, -1.6}, {4.6, 0, -1}, {-4.8, 4.4, 4.6}, {0, 4.4, 4.2}, {4.8, 4.4, 4.6}}

view "camViaQuarry1" { at = {-9, 8.5, -108}, turn = -20 }
group { at = {-25, 0, -74}, turn = -20,
  view "camQuarry" { at = {0, 9, -20}, look = {0, 4.5, 0} },
  zoom "QuarryZoom" { at = {0, 8, 0}, size = {22, 18, 8}, from = "camPlatoe1" },
  flat { patch { at = {0, -3, 0}, points = regular(11, 13), color = "sand", tone = 0.85 } },
  each({{0, 0, 9, 22, 4.4, 14}, {-5, 4.4, 12, 12, 6, 9}, {6, 4.4, 13, 10, 9, 9}, {-4, 10.4, 15, 11, 6, 8}}, function(b)
    return block { at = {b[1], b[2], b[3]}, size = {b[4], b[5], b[6]}, bevel = 0.3, color = "stone", tone = random(0.85, 1), shade = 0.3 }
  end),
  crag { at = {-4, 0, 27}, size = {36, 36, 24} }, basalt { at = {-13, 0, 4}, height = 12 },
  -- The quarrymen's hoist.
  tube { path = {{9, 0, 1}, {8.6, 19, 2}, {0, 17, 2}, {8.7, 13, 2}}, radius = 0.35, sides = 4, color = "wood" },
  tube { path = {{0.4, 17, 2}, {0.4, 13, 2}}, radius = 0.08, sides = 3, color = "rope" }, lump { at = {0.4, 11.9, 2}, turn = 20, size = {3, 2.2, 2.4}, color = "stone", tone = 0.8 },
  each(oreSpots, function(at, i)
    return { boulder("Ore_" .. i - 1) { at = at, size = {4.4, 4.6, 3.8}, tone = 0.9, from = "camQuarry",
               each(1, 4, function(k) return gem { at = {(k - 2.5) * 0.7, 1.2 + k % 2 * 1.1, -1.45 + k % 2 * 0.2}, turn = {jitter(40), 0, jitter(50)}, size = 0.9, color = "gold" } end) },
             i % 2 == 0 and item("CubeBlank" .. i // 2 .. "PickUp") { at = space.add(at, {0, 0.9, 0.1}), pose = cubePose, from = "camQuarry", cube {} } }
  end),
  -- The stump on which the quarrymen left their pickaxe.
  cylinder { at = {-2.6, 0, -7}, radius = 1.4, height = 1, sides = 9, color = "wood", tone = 0.75, top = "sand" },
  item "PickAxePickUp" { at = {-2.4, 1.3, -7.4}, turn = {55, 0, -35}, pose = {0.101, 0.28, -0.226, -138, 140, 7, 5}, fill = 0.8, from = "camQuarry",
    tube { path = {{0, -1.8, 0}, {0, 1.6, 0}}, radius = 0.16, color = "wood" },
    tube { path = {{-1.6, 0.8, 0}, {-0.8, 1.25, 0}, {0, 1.4, 0}, {0.8, 1.25, 0}, {1.6, 0.8, 0}}, radii = {0.03, 0.2, 0.3, 0.2, 0.03}, sides = 5, color = "turquoise", glow = 0.2 } },
  jar "Pot12" { at = {3.9, 0, -8}, shards = 3, style = 2, from = "camQuarry" },
}

-- The rock of the third note --------------------------------------------------------------------------------------------

group { at = {92, 30, 10}, turn = -12,
  island { size = {24, 40}, depth = 46, growth = 0.8 },
  pad "TeleportNote2" { at = {0, 0, -14} },
  view "camNotePlatoe" { at = {0, 8, -10}, look = {0, 6.5, 10} },
  paving { at = {0, 0, 4}, size = {12, 16}, worn = 0.1 },
  arch { at = {0, 0, 12}, opening = {10, 15} },
  pillar "Note3Pedestal" { at = {0, 0, 3}, size = {2.2, 3.4, 2.2} },
  note "note3" { at = {0, 4.6, 3}, turn = {18, 0, 0}, from = "camNotePlatoe" },
  group { at = {0, 4.6, 3}, components = { particles.sparkle {} } },
  each({-1, 1}, function(side) return flowers { at = {side * 3.6, 0, 3}, count = 7 } end),
}

spade "SpadeInventory" { at = {0, -8, -62} }
