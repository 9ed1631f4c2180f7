-- The right wing, from the hall's wall at x = 14 to 40, with four rotators on its stairway door, and the truckle room
-- beyond it, from x = 40 to 58, where three truckles raise the pillars and hold the chest or the gate open.

room { at = {27, 0, 20}, size = {26, 28}, noWest = true, east = {{6.4, 9.4, x = 0}},
  parts = { sandDrift { at = {0, 0, 26.9}, length = 12, height = 1.1, reach = 2 } } }
room { at = {50, 0, 26}, size = {18, 16}, noWest = true }

view "camEnterRightDoorVia1" { at = {18, 7, 34}, look = {30, 6, 34} }
view "camEnterRightDoors" { at = {29, 6.4, 34}, look = {40, 5.6, 34} }
jar "pot45" { at = {36.5, 0, 38.5}, shards = {"pot45_1", "pot45_2", "pot45_3"}, from = "camEnterRightDoors" }
lectern { at = {35.4, 1.6, 30.6}, turn = 90, size = {2.2, 1.8}, height = 1.6, slope = 40,
  note "note2" { at = {0, 0, -0.3}, turn = {0, 0, 6}, scale = 0.7, from = "camEnterRightDoors" } }
zoom "enterRightDoorStepsZoom" { at = {40, 5, 34}, size = {3, 10, 7}, from = "camEnterRightDoors" }
sandDrop "FallingSand2 (4)" { at = {40, 9.6, 34}, width = 6.4, turn = 90 }
group { at = {39, 0, 34}, turn = 90,
  object "empRightStairwayDoor" {
    object "rightStairwayDoor" { slides = {0, -9.6, 0}, eased = true,
      door { size = {6.6, 9.4, 0.8} },
      object "empRight_B" { at = {0, 0, -0.42},
        rotatorRow { at = {0, 5.0, 0}, step = 1.6, drop = 2.6, radius = 0.68, goalScale = 0.8, from = "camEnterRightDoors",
                     wheels = { {"right_B1", "Up", 3}, {"right_B2", "Down", 2}, {"right_B3", "Up", 2}, {"right_B4", "Up", 1} } } },
      spinRule { at = {0, 7.8, -0.42} } } },
}

-- The truckles, and what they do, on the truckle room's far wall.
view "camEnterRightDoorSteps" { at = {43.2, 6.6, 34}, look = {58, 5.4, 34} }
jar "pot55" { at = {55, 0, 40}, shards = {"pot55_1", "pot55_2", "pot55_3"}, from = "camEnterRightDoorSteps" }

-- A small map of the pillars, three rows of three as they lie before one who comes in by the wave door, each with
-- the number on its top and `lit` raised; the wave door's sign under the first.
local function pillarMap(at, lit)
  return group { at = at,
    each(0, 8, function(i)
      local row, col = i // 3, i % 3
      local on = lit[i]
      return { patch { at = {(col - 1) * 0.44, (row - 1) * 0.44, 0}, points = rectangle(0.39, 0.39),
                       color = on and "gold" or "slate", glow = on and 0.3 or 0 },
               glyph { at = {(col - 1) * 0.44, (row - 1) * 0.44, -0.03}, sign = i + 1, size = 0.29, weight = 0.08,
                       color = on and "ink" or "pale" } }
    end),
    glyph { at = {-0.44, -0.78, 0}, sign = "waves", size = 0.3, color = "trim" } }
end

local function set(list) local s = {} for _, v in ipairs(list) do s[v] = true end return s end

-- What a truckle drawn this way does at each of its three speeds among the three, slowest at the top. The maps' near
-- side, under the wave door's sign, is the side of the tank that the wave door opens onto.
local function speedsMural(x, way, raised)
  return group { at = {x, 7.7, 0},
    mural { at = {0, -0.4, 0}, size = {3.2, 6.0}, depth = 0.15, face = "pale", border = "dark" },
    glyph { at = {0, 3.2, -0.05}, turn = {0, 0, spinTurn[way]}, sign = "arrow", size = 0.8, color = "gold", glow = 0.3 },
    each(1, 3, function(k)
      return group { at = {0, 3.3 - k * 1.75, -0.2},
        dots { at = {-0.85, 0, 0}, count = k, step = 0.3, radius = 0.11 },
        pillarMap({0.6, 0.1, 0}, set(raised[k])) }
    end) }
end

group { at = {57.85, 0, 34}, turn = 90,
  object "empRight_C" { at = {0, 0, -0.2},
    each({ {1, -3.4}, {2, 0}, {3, 3.4} }, function(t)
      return object("right_C" .. t[1]) { at = {t[2], 3.0, -0.3}, axis = "z", from = "camEnterRightDoorSteps", touch = 0.3,
        wheel { radius = 1.2, spokes = 6, crank = true } }
    end) },
  -- Over the first truckle: drawn upwards, its speed among the three raises a column; over the third, drawn to the
  -- right, a row.
  speedsMural(-3.4, "Up", { {1, 4, 7}, {0, 3, 6}, {2, 5, 8} }),
  speedsMural(3.4, "Right", { {6, 7, 8}, {0, 1, 2}, {3, 4, 5} }),
  -- Over the middle one: drawn up and right and the slowest, it opens the chest; down and left and the fastest, the gate.
  group { at = {0, 7.7, 0},
    mural { at = {0, -0.4, 0}, size = {3.2, 6.0}, depth = 0.15, face = "pale", border = "dark" },
    each({ {1.2, "UpRight", 1, "key"}, {-1.2, "DownLeft", 3, "portal"} }, function(r)
      return group { at = {0, r[1], -0.2},
        glyph { at = {-0.95, 0, 0}, turn = {0, 0, spinTurn[r[2]]}, sign = "arrow", size = 0.8, color = "gold", glow = 0.3 },
        dots { at = {0.05, 0, 0}, count = r[3], step = 0.3, radius = 0.11 },
        glyph { at = {1.0, 0, 0}, sign = r[4], size = 0.9, color = "ink" } }
    end) },
}
