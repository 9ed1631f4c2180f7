-- The quay where the ship lies, written in the ship's own frame: its bow towards -z, the quay along its left side.
-- On the quay stands the board of three gears whose lamps, lit, open the case of the launch lever beside its rule.

local quayHeading = space.heading(space.times(space.sub(ringPoint(0), shipMooring), -1))

group { at = shipMooring, turn = quayHeading,
  terrace { at = {-22, 3, -2}, size = {26, 70}, depth = 6, edge = "masonry", stone = 8 },
  object "groundd" { at = {-22, 3.02, -2}, paving { size = {24, 66}, stone = 8, worn = 0.3 } },
  island { at = {-40, 2, 0}, size = {40, 90}, depth = 6, edge = "shore", surface = "sand", growth = 0.4 },
  grove { points = {{-44, 0, 22}, {-48, -24, 20}, {-40, 30, 24}} },
  each({-24, 6}, function(z) return sandDrift { at = {-32, 3, z}, turn = -90, length = 14, height = 1.4, reach = 3 } end),

  -- The gangway, upright against the quay's edge until the ship is launched, then lowered onto the deck.
  object "drawbridge" { at = {-9.2, 3, 4}, turns = {0, 0, -84}, eased = true,
    group { box { at = {0, 4, 0}, size = {0.4, 8, 3.2}, color = "wood" },
      each({-1.5, 1.5}, function(z) return box { at = {0.3, 4, z}, size = {0.3, 8, 0.2}, color = "bark" } end) } },

  -- The gear board: its three gears above, the rule on the left below them, and on the right the case of the launch
  -- lever, its lid painted with the lever. The board done, the lid swings up, its two bolts slide out, and the lever
  -- is pulled down its slot.
  object "empPuzzle1" { at = {-31, 3, -16}, turn = -90,
    block { at = {0, 0, 0.8}, size = {11.4, 14.9, 1}, color = "stone" },
    group { at = {0, 12, 0}, boardPlate({10.4, 4.4}), rodsOf(1), gearsOf(1, {"rotPuzz21", "rotPuzz22", "rotPuzz23"}, {0, 1, 2}, "camRotPuzz2"),
      lampsOf(1, {"r2hint12", "r2hint13"}) },
    gearRule { at = {-2.95, 4.95, -0.05}, scale = 0.95, opens = "lever" },
    -- The case, and the slot in it as long as the pull that launches the ship.
    group { at = {2.9, 5.1, 0},
      box { at = {0, 0, 0.05}, size = {3.6, 6.4, 0.3}, color = "bronze", tone = 0.7 },
      box { at = {0, 0, -0.12}, size = {3, 5.8, 0.1}, color = "black" },
      box { at = {0, -0.3, -0.2}, size = {0.4, 3.6, 0.1}, color = "dark" },
      object "introButton" { at = {0, 1.2, -0.3}, slides = {0, -2.5, 0}, from = "camRotPuzz2", touch = 0.5,
        box { at = {0, 0, 0.05}, size = {0.3, 0.3, 0.3}, color = "dark" },
        group { turn = {0, 0, 180}, tile { size = 1.5, sign = "arrow", color = "bronze", ink = "gold" } } },
      object "letsgo2" { at = {0, 3.2, -0.5}, turns = {-105, 0, 0}, eased = true,
        box { at = {0, -3.1, 0}, size = {3.4, 6.2, 0.35}, color = "dark", tone = 1.3 },
        group { at = {0, -3.1, -0.2},
          stroke { points = {{0, 0.6}, {0, -1.9}}, width = 0.4, color = "ink" },
          stroke { points = {{-0.7, 0.5}, {-0.7, 1.9}, {0.7, 1.9}, {0.7, 0.5}}, closed = true, width = 0.14, color = "ink" },
          group { at = {0, 1.2, 0}, turn = {0, 0, 180}, glyph { sign = "arrow", size = 1, color = "ink" } } } },
      object "letsgo2_1" { at = {-1.75, 0, -0.55}, slides = {-0.9, 0, 0}, eased = true, block { size = {0.5, 1.2, 0.5}, color = "iron" } },
      object "letsgo2_2" { at = {1.75, 0, -0.55}, slides = {0.9, 0, 0}, eased = true, block { size = {0.5, 1.2, 0.5}, color = "iron" } } },
  },

  object "p2" { at = {-19, 10, -17},
    view "camRotPuzz2" { at = {2.5, 1.4, 1}, look = {-12, 0.4, 1} },
    view "camIntroButtonAction" { at = {-11, 4, 41}, look = {15, -6, 17} } },
  view "camTempleEnter" { at = {-12, 12, 30}, look = {-15.6, 5.5, -9.6} },
  -- The quay's mooring post, and the worn cap on it where the gangway was once wound.
  group { at = {-10.5, 3, 14}, cylinder { radius = 0.6, height = 3, sides = 10, color = "pale" },
    object "handle" { at = {0, 3.2, 0}, cylinder { radius = 0.75, height = 0.35, sides = 10, color = "pale", tone = 0.85 } } },
  view "camMain" { at = {-12, 12, 30}, look = {-15.6, 5.5, -9.6} },
  zoom "startZoom" { at = {-9, 6, 4}, size = {5, 10, 6}, from = "camMain" },
  zoom "wheelShipLeftZoom" { at = {-31, 10.3, -16}, size = {3, 15, 12}, from = "camMain" },
  view "camShipEnter" { at = {-21, 11, 7}, look = {0, 4, 2} },
  zoom "insideShipZoom" { at = {0, 5, 2}, size = {9, 6, 24}, from = {"camShipEnter", "camMain"} },
}
