-- The third temple, across the lake from the pentagon's holder. Its gate has two knobs, of which one is missing until the
-- knob from the first temple's ice is put into its socket; turned past their marks, they let the gate down, and in the
-- court behind stands the portal.

-- The marks round a knob: a half turn anticlockwise takes it from the one at the top to the one at the bottom.
local function knobMarks()
  return group { at = {0, 0, -0.02},
    disc { radius = 1.7, hole = 1.3, depth = 0.06, sides = 20, arc = {180, 360}, color = "bronze" },
    each({0, 180}, function(degrees)
      return box { at = clock(degrees, 1.55, -0.06), turn = {0, 0, -degrees}, size = {0.2, 0.7, 0.1}, color = "pale" }
    end) }
end

group { at = {14 + 66 * sin(37), 0, -6 + 66 * cos(37)}, turn = 37,
  island { at = {0, 0, 14}, size = {70, 64}, depth = 40, squareness = 7, growth = 0, rings = 2 },
  grove { points = {{-30, 6, 20}, {30, 0, 22}, {-28, 40, 20}, {32, 36, 22}} },
  each({{-14, -4, 6}, {16, -2, 7}, {-8, 36, 5}}, function(d)
    return drift { at = {d[1], 0, d[2]}, size = {d[3], 1.2, d[3] * 0.6} }
  end),
  gateway { at = {0, 0, 0}, size = {36, 14, 2}, opening = {8, 12}, sign = "star" },
  group { at = {0, 14.4, -1.4}, icicles { length = 34, size = 1 } },
  each({-1, 1}, function(side) return brazier { at = {side * 7.5, 0, -4} } end),
  view "camTemple3Door" { at = {0, 7.5, -13}, look = {0, 6.5, 0} },

  object "gateTemple3" { at = {0, 0, -0.2}, slides = {0, -12.4, 0}, eased = true,
    door { size = {8.1, 12.1, 0.8}, color = "dark" }, doorSeal "gateTemple3Seal" { width = 8.1, reach = 1.8 },
    group { at = {-2, 5.6, -0.42}, knobMarks(), socket { size = 1.2, corners = 12 } },
    object "lever1Gate3Place" { at = {-2, 5.6, -0.42} },
    dial "lever1Gate3" { at = {-2, 5.6, -0.45}, turns = {0, 0, 180}, radius = 1.1, depth = 0.5, from = "camTemple3Door" },
    group { at = {2, 5.6, -0.42}, knobMarks() },
    object "lever2Gate3Place" { at = {2, 5.6, -0.42}, socket { size = 1.6, corners = 12, sign = "dot", signColor = "gold" } },
    dial "lever2Gate3" { at = {2, 5.6, -0.45}, turns = {0, 0, 180}, radius = 1.1, depth = 0.5, from = "camTemple3Door" },
  },
  zoom "lever2Gate3Area" { at = {2, 5.6, -1}, size = {2.6, 2.6, 1}, from = "camTemple3Door" },
  zoom "temple3InsideZoom" { at = {0, 6, 0.5}, size = {8, 12, 2}, from = "camTemple3Door" },

  -- The court and the portal.
  paving { at = {0, 0.02, 18}, size = {30, 32}, worn = 0.2 },
  each({-1, 1}, function(side)
    return group { at = {side * 16, 0, 16}, turn = -90 * side, wall { size = {32, 14, 2}, course = 3, top = "snow" } }
  end),
  wall { at = {0, 0, 37}, size = {34, 14, 2}, course = 3, top = "snow" },
  group { at = {0, 14.4, 35.6}, icicles { length = 32, size = 1 } },
  jar "pot5" { at = {-9, 0, 6}, shards = {"pot5_1", "pot5_2", "pot5_3"}, from = "camPortalGo" },
  view "camPortalGo" { at = {0, 8, 6}, look = {0, 6.5, 30} },
  group { at = {0, 0, 30},
    gatePortal { camera = "camPortalGo", target = "portalKeyPlace", holds = true, through = "camThroughPortal" },
  },
}
