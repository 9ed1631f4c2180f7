-- The first temple, straight across the lake from the triangle's holder. Its gate has a lever on each leaf of its door;
-- inside, the left door is drawn down by hand to the first grid, which opens the right door to the second grid, and
-- that one the niche in the back wall, where the square lies. Beside the second grid, the ice holds the third gate's
-- missing knob.

local hallSize = { width = 14, depth = 26, doorZ = 20, alcove = 15, alcoveWidth = 13 }

group { at = {0, 0, 50},
  island { at = {0, 0, 20}, size = {70, 56}, depth = 40, squareness = 7, growth = 0, rings = 2 },
  each({{-16, -2, 6}, {15, -3, 7}, {-20, 30, 6}, {22, 34, 7}}, function(d)
    return drift { at = {d[1], 0, d[2]}, size = {d[3], 1.2, d[3] * 0.6} }
  end),
  grove { points = {{-30, 10, 20}, {30, 6, 22}, {-28, 40, 22}, {30, 44, 20}} },
  hall { width = hallSize.width, depth = hallSize.depth, doorZ = hallSize.doorZ, alcove = hallSize.alcove,
         alcoveWidth = hallSize.alcoveWidth, sign = "triangle" },

  -- The gate: a door that sinks once both its levers are pushed out to their far marks.
  view "camTemple1Door" { at = {0, 7.5, -14}, look = {0, 6.5, 0} },
  object "gateTemple1" { at = {0, 0, -0.2}, slides = {0, -12.4, 0}, eased = true,
    door { size = {8.1, 12.1, 0.8}, color = "dark" },
    each({ {"lever1Gate1", -1}, {"lever2Gate1", 1} }, function(l)
      local name, side = l[1], l[2]
      return group { at = {side * 1.6, 4.6, -0.42},
        swingLever(name, { view = "camTemple1Door", from = 0, to = side * 52, length = 3 }) }
    end),
  },
  zoom "temple1InsideZoom" { at = {0, 6, 0.5}, size = {8, 12, 2}, from = "camTemple1Door" },
  jar "pot3" { at = {-5.6, 0, -3}, shards = {"pot3_1", "pot3_2", "pot3_3"}, from = "camTemple1Door" },

  -- The hall.
  view "camTemple1Inside" { at = {0, 7.5, 0.5}, look = {0, 6.5, 20} },
  view "camInsideLeftAction" { at = {-4, 8.5, 10}, look = {7, 5, 20} },
  zoom "t1InsideLeftZoom" { at = {-6.8, 5, 20}, size = {1.5, 10, 6}, from = "camTemple1Inside" },
  zoom "t1InsideRightZoom" { at = {6.8, 5, 20}, size = {1.5, 10, 6}, from = "camTemple1Inside" },
  zoom "t1HandleZoom" { at = {0, 4.8, 26}, size = {5, 5, 1.5}, from = "camTemple1Inside" },

  -- The left door, which sinks as the finger draws it down.
  handDrawnDoor { view = "camt1InsideLeftVia", holder = "empDoorT1left", door = "doorT1left", through = "t1OpenZoom", z = hallSize.doorZ },

  -- The first grid, on the far wall of the left alcove.
  view "camt1InsideLeft" { at = {-9, 8.5, 20}, look = {-24, 8.2, 20} },
  group { at = {-23.2, 6, 20}, turn = -90,
    object "p1Base" {
      slidingGrid { n = 1, from = "camt1InsideLeft",
        marks = { {"E", "C"}, {"Tr", "E"} },
        shapes = { {"p1Circle", "C", 0, 0}, {"p1Triangle", "Tr", 1, 1} } },
    },
  },

  -- The right door, which the first grid opens.
  object "empDoorT1Right" { at = {8, 0, 20}, turn = 90,
    object "doorT1Right" { at = {0, 0, -0.3}, slides = {0, -10.2, 0}, eased = true,
      door { size = {6.1, 10.1, 0.6}, sign = "circle", color = "dark" } } },
  view "camt1InsideRightVia" { at = {2, 7.5, 14}, look = {8, 6, 20} },

  -- The second grid, on the far wall of the right alcove, with the cracked ice under it.
  view "camt1InsideRight" { at = {9, 9, 20}, look = {24, 9.2, 20} },
  group { at = {23.2, 0, 20}, turn = 90,
    object "empP2Holder" {
      object "p2Base" { at = {0, 8.2, 0},
        slidingGrid { n = 2, from = "camt1InsideRight",
          marks = { {"W", "F", "Tr"}, {"C", "E", "E"}, {"E", "E", "E"} },
          shapes = { {"p2Circle", "C", 2, 1}, {"p2Triangle", "Tr", 1, 1}, {"p2Fingers", "F", 0, 2} } },
        item "item_Key2" { at = {0, -6.9, -1.6}, pose = {0, 0, 0, -3.216, -52.681, 22.837, 33}, from = "camt1InsideRight",
          dial { radius = 0.9, depth = 0.5 } },
      },
      object "p2BaseDown" { at = {0, 1, -0.5} },
      -- The ice, more broken at each tap, and at the last it falls apart. Three studs along the top of its face count
      -- the taps it still takes: one goes dark at each.
      each({ {"crack1", 2, 3}, {"crack2", 5, 2}, {"crack3", 9, 1} }, function(c)
        local name, lines, left = c[1], c[2], c[3]
        return object(name) { at = {0, 0, -1.4}, from = "camt1InsideRight",
          iceBlock { size = {3.4, 2.7, 1.8} },
          each(1, lines, function(i)
            local a = i * 137
            return stroke { at = {0, 1.4, -0.95}, points = {{0, 0}, {1.4 * sin(a), 1.3 * cos(a)}}, width = 0.12, color = "turquoise", glow = 0.5 }
          end),
          each(1, 3, function(i)
            return disc { at = {(i - 2) * 0.75, 2.3, -1.02}, radius = 0.2, depth = 0.1, sides = 10,
                          color = i <= left and "gold" or "dark", glow = i <= left and 0.5 or 0 }
          end) }
      end),
      each(1, 7, function(i)
        local x, y = ((i - 1) % 3 - 1) * 1.1, ((i - 1) // 3) * 0.85
        local falls = i == 1 or i == 2 or i == 4 or i == 5
        return object("iceFall" .. i) { at = {x, y, -1.9}, frames = falls and 24 or nil,
          motion = falls and function(t) return {x * 0.8 * t, -y * smooth(t), -1.2 * t}, {60 * t, 0, 40 * t * (x >= 0 and 1 or -1)} end or nil,
          iceBlock { size = {1.1, 0.9, 0.8} } }
      end),
    },
  },

  -- The niche of the square.
  view "camHandle2" { at = {0, 6, 17}, look = {0, 4.6, 27} },
  group { at = {0, 0, 26},
    object "empHandle2Holder" {
      object "handle2Base" {
        niche { doors = {"handle2door1", "handle2door2"}, sign = "square" },
        item "item_Square" { at = {0, 3.7, 1.4}, pose = {0, 0, 0, 154.425, 79.45999, 31.75699, 17.5}, from = "camHandle2",
          plate { points = rectangle(1.6, 1.6, 0.15), depth = 0.45, bevel = 0.08, color = "gold", glow = 0.25 },
          glyph { at = {0, 0, -0.47}, sign = "square", size = 1, color = "bronze" } },
      },
    },
  },
}
