-- Below the sand: the vault's gallery from the shaft to the sunken court and its gate, and the secret well beside the
-- ground floor's way out, whose stone slides aside to the third page.

zoom "down0Zoom" { at = {0, 4.5, 6.8}, size = {5.6, 9, 0.6}, from = "camElevator" }
view "camPortal" { at = {0, 7.5, 47}, look = {0, 6.5, 74} }
group { at = {0, 0, 76},
  gatePortal { camera = "camPortal", standless = true,
    gateParts = { group { at = {0, 3.1, -10}, turn = {42, 0, 0}, portalKey "portalKeyPlaced" { at = {0, 0, -0.3} } } } },
  lectern { at = {0, 3.1, -10}, size = {2.7, 2.7}, height = 3.1, slope = 42,
    socket "portalKeyHit" { size = 2.1, corners = 6, sign = "portal", from = "camPortal", touch = 0.5 } },
}
each({-1, 1}, function(s) return brazier { at = {s * 8, 0, 58} } end)
object "Cube" { at = {9, 0, 88}, block { size = {3, 2.4, 3}, color = "pale", bevel = 0.2 } }
jar "pot8" { at = {-5.5, 0, 62}, shards = {"pot8_1", "pot8_2", "pot8_3"}, from = "camPortal" }

-- The well: a stone over a square hole in the ground floor, and the page on a ledge below it.
local h = secretHole
local wx, wz = (h.x0 + h.x1) / 2, (h.z0 + h.z1) / 2
object "note3Hider" { at = {wx, ground, wz}, slides = {0, 0, 4.2}, eased = true,
  block { size = {4.2, 0.35, 4.2}, color = "pale", bevel = 0.1 },
  group { at = {0, 0.36, 0}, turn = {90, 0, 0}, glyph { sign = "fish", size = 1.6, color = "dark" } } }
zoom "downSZoom" { at = {wx, ground - 0.4, wz}, size = {3.8, 0.6, 3.8}, from = "camElevator" }
group { at = {wx, 0, wz},
  block { size = {h.x1 - h.x0 + 1, ground - 3, h.z1 - h.z0 + 1}, color = "stone" },
  each({-1, 1}, function(s) return block { at = {s * 2.2, ground - 3, 0}, size = {0.4, 2.6, 4.4}, color = "dark" } end),
  each({-1, 1}, function(s) return block { at = {0, ground - 3, s * 2.2}, size = {4.4, 2.6, 0.4}, color = "dark" } end),
}
note "note3" { at = {wx, ground - 2.7, wz + 0.4}, turn = {-85, 0, 0}, scale = 0.8, from = "camSecret" }
object "note3Lid" { at = {wx + 1.2, ground - 2.95, wz - 1}, turn = {0, 25, 0}, block { size = {1.4, 0.25, 1.4}, color = "bronze" } }
view "camSecret" { at = {wx + 1.6, ground + 7.2, wz - 3.4}, look = {wx, ground - 2.7, wz + 0.6} }
view "camSecretAction" { at = {wx + 6, ground + 8, wz - 2}, look = {wx, ground, wz} }

-- The ground floor's hall: the first page on a desk, and pots.
lectern { at = {0, floorY(1) + 2.4, 25.6}, size = {2.4, 2}, height = 2.6, slope = 45, face = "pale",
  note "note1" { at = {0, 0, -0.1}, scale = 0.8, from = "camCross1" } }
jar "pot6" { at = {-6, floorY(1), 34}, shards = {"pot6_1", "pot6_2", "pot6_3", "pot6_4"}, from = "camDoorBottom" }
jar "pot39" { at = {3.0, floorY(1), 16.5}, shards = {"pot39_1", "pot39_2", "pot39_3"}, from = "camHint" }
jar "pot43" { at = {3.0, floorY(2), 16.5}, shards = {"pot43_1", "pot43_2", "pot43_3"}, from = "camHint2" }
jar "pot47" { at = {-10.5, floorY(2), 49}, shards = {"pot47_1", "pot47_2", "pot47_3"}, from = "camUpHint" }
jar "pot49" { at = {-3.0, floorY(3), 16.5}, shards = {"pot49_1", "pot49_2", "pot49_3"}, from = "camHint3" }
jar "pot54" { at = {-10.5, floorY(3), 38.2}, shards = {"pot54_1", "pot54_2", "pot54_3"}, from = "camRotator" }
jar "pot67" { at = {2.0, floorY(3), 50.8}, shards = {"pot67_1", "pot67_2", "pot67_3"}, from = "camPuzzleRightTop" }
