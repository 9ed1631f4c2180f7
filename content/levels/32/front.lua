-- Before the temple, its front door with three rotators, and the middle hall with the left door's bricks and the
-- right door's rotators. The hall runs from z = 20 to 48 between x = -14 and 14.

view "camMain" { at = {0, 8, -12}, look = {0, 6, 20} }
paving { at = {0, 0.02, 4}, size = {16, 30}, worn = 0.2 }
trail { points = {{0, -30}, {0, -12}} }
sandDrift { at = {-10, 0, 19}, length = 6, height = 1.3, reach = 3, turn = 180 }
sandDrift { at = {10, 0, 19}, length = 6, height = 1.3, reach = 3, turn = 180 }

-- A stone with the first note, and a small basin by the way.
block { at = {-5, 0, 2}, size = {2.6, 1.2, 1.6}, color = "pale" }
note "note1" { at = {-5, 1.26, 2}, turn = {85, 10, 0}, from = "camMain" }
group { at = {6, 0, 4}, block { size = {5.4, 0.7, 4}, color = "stone", top = "pale" },
  water "water" { at = {0, 0.72, 0}, size = {4.4, 3} } }
jar "pot3" { at = {-8, 0, 8}, shards = {"pot3_1", "pot3_2", "pot3_3"}, from = "camMain" }
tree { at = {-14, 0, 6}, height = 16 }

-- The front door: three rotators, a goal beside each, and the rule above.
zoom "frontDoorZoom" { at = {0, 5, 19}, size = {9, 10, 3}, from = "camMain" }
view "camFrontDoor" { at = {0, 6.2, 6.5}, look = {0, 5.6, 20} }
zoom "templeEnterZoom" { at = {0, 5, 20}, size = {8, 10, 3}, from = "camFrontDoor" }
object "empFrontDoor" { at = {0, 0, 20},
  object "frontDoor" { slides = {0, -10.8, 0}, eased = true,
    door { size = {8.2, 10.6, 0.8}, sign = false },
    object "empFrontDoorPuzzle" { at = {0, 0, -0.42},
      object "parent" { at = {0, 9.2, 0}, object "Cube" { glyph { sign = "sun", size = 1.1, color = "trim" } } },
      rotatorRow { at = {0, 5.2, 0}, step = 2.6, drop = 2.9, radius = 1.05, from = "camFrontDoor",
                   wheels = { {"frontDoor_rot1", "Down", 1}, {"frontDoor_rot2", "Down", 2}, {"frontDoor_rot3", "Down", 3} } },
      object "parent2" { at = {0, 7.6, 0}, spinRule { at = {0, 0, 0} } } } } }

-- The temple's front and the hall behind it.
room { at = {0, 0, 20}, size = {28, 28}, south = {{8.4, 10.8}}, west = {{7, 9.6, x = 0}}, east = {{7, 9.6, x = 0}},
  parts = {
    pillar { at = {-6.2, 0, -0.6}, size = {2.4, wallHeight + 2, 2}, color = "pale" },
    pillar { at = {6.2, 0, -0.6}, size = {2.4, wallHeight + 2, 2}, color = "pale" },
    frieze { at = {0, wallHeight - 1.3, -1.05}, length = 24, height = 0.9 },
    glyph { at = {0, wallHeight + 0.6, -1.05}, sign = "sun", size = 2.2, color = "trim" },
  } }

-- Four columns down the hall, clear of the side doors.
each({ {-10, 25}, {10, 25}, {-10, 43}, {10, 43} }, function(p)
  return column { at = {p[1], 0, p[2]}, height = wallHeight - 0.4, radius = 1.0 }
end)

view "camTempleEnter" { at = {0, 7.5, 24}, look = {0, 5.5, 40} }
zoom "templeHallwayDoorLeftZoom" { at = {-13, 5, 34}, size = {2, 10, 9}, from = "camTempleEnter" }
zoom "templeHallwayDoorRightZoom" { at = {13, 5, 34}, size = {2, 10, 9}, from = "camTempleEnter" }
zoom "templeHallwayHintZoom" { at = {0, 6, 47}, size = {10, 8, 2}, from = "camTempleEnter" }
jar "pot88" { at = {9, 0, 44}, shards = {"pot88_1", "pot88_2", "pot88_3"}, from = "camTempleEnter" }

-- The hint on the back wall: how every rotator is spun, and that the goals beside them say which way and how fast.
view "camTempleHallwayHint" { at = {-0.6, 6.6, 34.5}, look = {-0.6, 6.3, 48} }
group { at = {0, 0, 46.85},
  spinRule { at = {-3.4, 6.4, 0} },
  -- A worked example: a tablet that asks for a stroke downwards of the middle length.
  group { at = {0.4, 6.4, 0}, spinGoal { way = "Down", rank = 2 } },
  glyph { at = {1.8, 6.4, -0.2}, sign = "equals", size = 0.5, color = "ink" },
  group { at = {3.2, 6.4, -0.2},
    disc { radius = 0.8, hole = 0.6, depth = 0.06, sides = 18, color = "dark" },
    stroke { points = {{1.1, 0.7}, {1.1, -0.7}}, width = 0.14, color = "ink" },
    glyph { at = {1.1, -0.85, 0}, turn = {0, 0, 180}, sign = "chevron", size = 0.4, color = "ink" } },
}

-- The left door, with its row of bricks.
view "camTempleHallwayDoorLeft" { at = {2.5, 6.4, 34}, look = {-14, 5.6, 34} }
zoom "enterLeftZoom" { at = {-14, 5, 34}, size = {3, 10, 7}, from = "camTempleHallwayDoorLeft" }
sandDrop "FallingSand2 (1)" { at = {-14, 9.6, 34}, width = 7, turn = -90 }
group { at = {-13, 0, 34}, turn = -90,
  object "empHallLeftDoor" { at = {0, 0, 0},
    -- Deep enough that the example over its top goes down with it.
    object "hallLeftDoor" { slides = {0, -11.2, 0}, eased = true,
      door { size = {7.2, 9.8, 0.8} },
      object "empLeft_A_2" { at = {0, 0, -0.4}, object "empLeft_A" {} },
      -- Out from the door's face, clear of its inlay.
      brickRow { at = {-5.4, 3.8, -0.62}, letter = "A", kinds = {0, 1, 1, 1, 0, 1, 0, 0},
                 goals = { {1, 1, 1, 1, 0, 0, 0, 0} }, from = "camTempleHallwayDoorLeft", example = {3.0, 5.3, 0} },
      object "empSlideMaxPoint" { at = {5.5, 3.8, -0.45} } } },
}

-- The right door, with three rotators.
view "camTempleHallwayDoorRight" { at = {-2.5, 6.4, 34}, look = {14, 5.6, 34} }
zoom "enterRightZoom" { at = {14, 5, 34}, size = {3, 10, 7}, from = "camTempleHallwayDoorRight" }
sandDrop "FallingSand2 (2)" { at = {14, 9.6, 34}, width = 7, turn = 90 }
group { at = {13, 0, 34}, turn = 90,
  object "empHallRightDoor" {
    object "hallRightDoor" { slides = {0, -10, 0}, eased = true,
      door { size = {7.2, 9.8, 0.8} },
      object "empRight_A" { at = {0, 0, -0.42} },
      rotatorRow { at = {0, 4.8, -0.42}, step = 2.4, drop = 2.8, radius = 0.95, from = "camTempleHallwayDoorRight",
                   wheels = { {"right_A1", "Left", 1}, {"right_A2", "Up", 3}, {"right_A3", "Right", 2} } },
      spinRule { at = {0, 7.7, -0.42} } } },
}
