-- The far end of the court: the portal door in its tall wall, and behind it the terrace of the portal.

local W, far = court.halfWidth, court.far
local facade = 26

-- The portal wall, whose stones stop the beams.
object "laserHitter3" { at = {0, 0, far + 1}, solid = true, touch = "mesh",
  wall { size = {2 * W + 2, facade, 2}, openings = {{10.4, 13.4}}, course = 3.4, top = "snow" },
  group { at = {0, facade + 0.2, -1.2}, icicles { length = 2 * W, size = 1 } },
  each({-1, 1}, function(side) return banner { at = {side * 12, 18, -1.3}, size = {3, 8}, sign = "sun" } end),
}
-- Seven crystals over the door.
object "Text" { at = {0, 15.6, far - 0.2},
  each(-3, 3, function(i) return gem { at = {i * 1.8, 0, 0}, size = 1.1, color = "ice", glow = 0.15 } end) }
door "doorPortal" { at = {0, 0, far + 1}, size = {10.2, 13.2, 1.2}, slides = {0, 13.5, 0}, sign = "portal" }
each({{"column1", -1}, {"column2", 1}}, function(p)
  return column(p[1]) { at = {p[2] * 7.6, 0, far - 1.8}, height = 15, radius = 1.1, top = "snow" }
end)
zoom "portalZoom" { at = {0, 6.5, far}, size = {10, 13, 3}, from = "camCenter" }

-- The terrace behind.
box { at = {0, -0.5, far + 16}, size = {36, 1, 28}, color = "paving", top = "snow" }
view "camPortal" { at = {0, 8, far + 4}, look = {0, 6, far + 24} }
group { at = {0, 0, far + 22},
  gatePortal { camera = "camPortal", target = "portalKeyPlace", holds = true,
    gateParts = object "flamePlaced" { at = {0, 15.4, -2.2}, slides = {0, 0.3, 0},
      glyph { sign = "flame", size = 1.8, coat = 3, color = "red", glow = 0.9 }, ball { at = {0, -0.25, 0.1}, radius = 0.45, sides = 8, color = "yellow", glow = 0.9 } } },
  view "camPortalInside" { facing = "zadnji", distance = 1.5 },
}
object "ring" { at = {0, 0.05, far + 12}, disc { turn = {90, 0, 0}, radius = 5, hole = 4.4, depth = 0.1, color = "trim" } }
object "Cube" { at = {-12, 0, far + 10}, crate {} }
each({{-14, far + 22, 8}, {15, far + 24, 7}}, function(d)
  return drift { at = {d[1], 0, d[2]}, size = {d[3], 1.3, d[3] * 0.6} }
end)

jar "pot3" { at = {10, 0, far + 9}, shards = {"pot3_1", "pot3_2", "pot3_3"}, from = "camPortal" }
jar "pot4" { at = {-16, 0, 30}, shards = {"pot4_1", "pot4_2", "pot4_3"}, from = "camCenter" }
jar "pot5" { at = {-36, 0, 12.5}, style = 2, shards = {"pot5_1", "pot5_2", "pot5_3"}, from = "camPuzzle1" }
jar "pot6" { at = {16, 0, 30}, shards = {"pot6_1", "pot6_2", "pot6_3", "pot6_4"}, from = "camCenter" }
jar "pot8" { at = {-7, 0, far + 9}, shards = {"pot8_3", "pot8_2", "pot8_1"}, from = "camPortal" }
