-- The way in: a wall across the foot of the stair, with the first keypad on its door and the keypad's pattern over it.

local wallZ = -48

view "camAnimationStart" { at = {2, 8.5, -79}, look = {0, 8.5, wallZ} }
view "camDoor1" { at = {0, 8.5, -65}, look = {0, 7.6, wallZ} }
trail { points = {{2, -110}, {0, -86}, {1, -66}, {0, -52}} }
each({{-14, -62}, {16, -66}, {-9, -80}, {12, -92}, {-20, -100}}, function(p)
  return drift { at = {p[1], 0, p[2]}, size = {7, 1.3, 4.5} }
end)

group { at = {0, 0, wallZ},
  wall { size = {60, 19, 2.4}, openings = {{8, 12}}, top = "snow" },
  each({-1, 1}, function(side) return pillar { at = {side * 5.6, 0, -0.5}, size = {2.2, 13, 3.4}, top = "snow" } end),
  group { at = {0, 19, -1.3}, icicles { length = 56, size = 1 } },
  -- Over the door, the pattern that opens it: its pressed buttons are the lit places.
  group { at = {0, 15.5, -1.25}, patternMural({"#.#", "..#", "#.."}, { sign = "sun", step = 1.2 }) },
}
object "doorStart" { at = {0, 0, wallZ}, slides = {0, -12.2, 0}, eased = true,
  door { size = {8, 12, 1}, color = "dark" },
  object "ButtonGrid2" { at = {0, 6.4, -0.5},
    plate { size = {5.6, 5.6}, depth = 0.2, color = "bronze" },
    buttonGrid { rows = 3, columns = 3, step = 1.65, size = 1.25, z = -0.2, from = "camDoor1",
                 names = function(row, column) return "p0b" .. (row * 3 + column + 1) end } },
}
zoom "doorStartZoom" { at = {0, 8, wallZ - 2}, size = {16, 16, 3}, from = "camAnimationStart" }
zoom "startTopZoom" { at = {0, 6, wallZ + 0.5}, size = {8, 12, 2}, from = "camDoor1" }

jar "pot2" { at = {-3.3, 0, wallZ - 4.5}, shards = {"pot2_1", "pot2_2", "pot2_3"}, from = "camDoor1" }
boulder { at = {3.3, 0, wallZ - 4.2}, size = {2.6, 1.9, 2}, top = "snow" }
note "note1" { at = {3.2, 2.05, wallZ - 4.4}, turn = {-62, -12, 0}, from = "camDoor1" }

-- The stair behind the wall, up to the square.
stairs { at = {0, 0, wallZ + 2}, size = {10, floor, 22} }
view "camStairsVia1" { at = {0, 8, -42}, look = {0, 12, -20} }
view "camStairsVia2" { at = {0, 17, -28}, look = {0, 17, 0} }
