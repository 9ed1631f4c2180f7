-- The court: its floor, its four walls, the way in and the snow in its middle.

local W, near, far, height = court.halfWidth, court.near, court.far, court.wallHeight

island { at = {0, 0, 8}, size = {150, 150}, depth = 30, squareness = 6, growth = 0, surface = "snow" }
object "floorBase" { at = {0, -0.5, 8}, solid = true, box { size = {2 * W, 1, far - near}, color = "paving" } }
paving { at = {0, 0.02, 8}, size = {2 * W - 1, far - near - 1}, worn = 0.12 }
object "Plane" { at = {0, 0.03, -40}, trail { points = {{0, -20}, {0, 14}}, width = 7 } }

-- The entrance wall, with its arch, and the view in.
view "camMain" { at = {0, 7.5, -46}, look = {0, 7, -10} }
view "camMainVia" { at = {0, 7.5, -27}, look = {0, 7, 0} }
view "camCenter" { at = {0, 7.5, -14}, look = {0, 7, 10} }
object "laserHitter4" { at = {0, 0, near - 1}, solid = true, touch = "mesh",
  wall { size = {2 * W + 2, height + 5, 2}, openings = {{9, 13}}, course = 3.2, top = "snow" },
  group { at = {0, height + 5.2, -1.2}, icicles { length = 2 * W, size = 0.9 } },
  each({-1, 1}, function(side) return banner { at = {side * 8, 15, -1.3}, size = {2.6, 6.5}, sign = "mountain" } end),
}
-- The two side walls, with three doorways each. Their stones stop the beams.
each({{"laserHiter", -1}, {"laserHiter2", 1}}, function(p)
  local name, side = table.unpack(p)
  return object(name) { at = {side * W, 0, 8}, turn = side * 90, solid = true, touch = "mesh",
    wall { at = {0, 0, 1}, size = {far - near + 2, height, 2}, course = 3.2, top = "snow",
           openings = {{8.4, 12.4, x = -16}, {8.4, 12.4, x = 0}, {8.4, 12.4, x = 16}} } }
end)

-- Icicles under the copings, and blocks of old ice against the walls.
each({-1, 1}, function(side)
  return group { at = {side * (W + 0.1), height + 0.1, 8}, turn = side * 90,
    icicles { at = {0, 0, -1.4}, length = far - near - 4, size = 0.8 } }
end)
each({{-17.5, -18.5, 2.6, 20}, {17.6, 15.5, 2.2, -35}, {-17.8, 33, 3, 10}, {18, -21, 2.4, 40}}, function(b)
  return iceBlock { at = {b[1], 0, b[2]}, size = {b[3], b[3] * 1.2, b[3]}, turn = b[4] }
end)

-- Snow blown into the corners, and the heap in the middle that never thaws.
each({{-16, -20, 7}, {17, -19, 6}, {-17, 37, 6}, {16, 36, 7}}, function(d)
  return drift { at = {d[1], 0, d[2]}, size = {d[3], 1.2, d[3] * 0.6} }
end)
-- It lies on a cold hearth: a sooted ring of stones, with flames cut into the stones that face the way in.
object "Cylinder" { at = {0, 0, 6},
  cylinder { radius = 4.2, height = 1, sides = 16, bevel = 0.15, color = "dark", tone = 1.3 },
  each({-40, 0, 40}, function(a)
    return group { at = {4.2 * sin(180 + a), 0.5, 4.2 * cos(180 + a)}, turn = a, glyph { sign = "flame", size = 0.8, color = "red", glow = 0.4 } }
  end) }
object "snowMiddle1" { at = {0, 0.4, 6}, slides = {0, -2.4, 0}, startScale = 1, from = "camCenter", touch = 0.2,
  drift { size = {5.6, 1.6, 5.6}, color = "snow" } }
note "note3" { at = {0, 0.75, 6}, turn = {-80, 0, 0}, scale = 0.8, from = "camCenter" }

jar "pot1" { at = {-5.5, 0, -20}, shards = {"pot1_4", "pot1_3", "pot1_2", "pot1_1"}, from = "camCenter" }
jar "pot2" { at = {15.5, 0, -4}, shards = {"pot2_1", "pot2_2", "pot2_3"}, from = "camCenter" }
note "note1" { at = {-3.4, 1.0, -4}, turn = {-70, 20, 0}, scale = 0.8, from = "camCenter" }
boulder { at = {-4.2, 0, -3.3}, size = {2.6, 1, 2}, top = "snow" }
jar "pot9" { at = {12.5, 0, -22}, shards = {"pot9_1", "pot9_2", "pot9_3", "pot9_4"}, from = "camCenter" }
