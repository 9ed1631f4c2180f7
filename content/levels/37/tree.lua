-- The old fig: its trunk rises through the second floor, its roots spread over the court, and its crown hangs over the
-- south of the floors, clear of the boards.

local x, z = trunkAt[1], trunkAt[3]
object "fig" { at = {x, 0, z},
  cylinder { radius = 5.2, height = 46, taper = 0.55, sides = 14, color = "bark", mottle = 0.08 },
  each(0, 6, function(i)
    local a = i * 51 + 10
    return tube { path = {{2.5 * sin(a), 4, 2.5 * cos(a)}, {6 * sin(a), 1, 6 * cos(a)}, {9 * sin(a), -0.3, 9 * cos(a)}}, radii = {1.6, 1.0, 0.4}, sides = 7, color = "bark" }
  end),
  tube { path = {{0, 40, 0}, {-8, 46, -6}, {-14, 49, -8}}, radii = {2.2, 1.4, 0.7}, sides = 8, color = "bark" },
  tube { path = {{0, 42, 0}, {9, 47, -5}, {15, 50, -9}}, radii = {2.2, 1.4, 0.7}, sides = 8, color = "bark" },
  each({{-13, 49, -9, 11}, {14, 50, -10, 11}, {0, 50, -7, 13}, {-6, 53, 0, 9}, {7, 52, 2, 9}}, function(c)
    return lump { at = {c[1], c[2], c[3]}, size = {c[4] * 2, c[4] * 1.2, c[4] * 1.7}, color = "leaf", mottle = 0.1 }
  end),
}
