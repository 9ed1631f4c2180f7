-- The yard behind the hall, with its three doors, and the room of the first tile panel beyond its north door.

-- The yard ----------------------------------------------------------------------------------------------------------------

paving { at = {0, 0.04, 41}, size = {48, 38}, stone = 9, worn = 0.12 }
view "camInt2_2" { at = {0, 8, 25}, look = {0, 6.5, 60} }
-- Its west wall has the door of the stair's court, its north wall the door of the first tile panel's room, and its east
-- wall the door of the lower court.
wall { at = {-24, 0, 41}, turn = 90, size = {38, 16, 2.4}, openings = {{14.4, 14.4, x = -11}}, course = 4 }
wall { at = {24, 0, 41}, turn = -90, size = {38, 14, 2.4}, openings = {{10.4, 12.4, x = 11}}, course = 4 }
wall { at = {0, 0, 60}, size = {50.4, 26, 2.4}, openings = {{10.4, 10.4}}, course = 4 }
sandDrift { at = {-22.4, 0, 32}, turn = 90, length = 14, height = 1.6, reach = 3 }
sandDrift { at = {22.4, 0, 32}, turn = -90, length = 14, height = 1.4, reach = 3 }
sandDrift { at = {-15, 0, 58.5}, length = 14, height = 1.6, reach = 3 }
sandDrift { at = {15, 0, 58.5}, length = 14, height = 1.4, reach = 3 }
each({-1, 1}, function(side) return banner { at = {side * 10.5, 14.5, 58.6}, size = {2.6, 7}, sign = "sun" } end)
grove { points = {{-16, 28, 14}, {17, 30, 15}} }

zoom "yardLeftZoom" { at = {0, 5.2, 59}, size = {10.4, 10.4, 2.6}, from = "camInt2_2" }
zoom "yardMidZoom" { at = {-23.4, 7.2, 52}, size = {2.6, 14.4, 14.4}, from = "camInt2_2" }
zoom "yardRightZoom" { at = {23.4, 6.2, 52}, size = {2.6, 12.4, 10.4}, from = "camInt2_2" }
view "camViaLeft" { at = {0, 8, 32}, look = {0, 6, 60} }
view "camViaMid" { at = {-6, 8, 40}, look = {-24, 7, 52} }
view "camViaRight" { at = {6, 8, 40}, look = {24, 6, 52} }
jar "pot42" { at = {-19, 0, 27}, shards = {"pot42_1", "pot42_2", "pot42_3"}, from = "camInt2_2" }
jar "pot43" { at = {19.5, 0, 55}, shards = {"pot43_1", "pot43_2", "pot43_3"}, from = "camInt2_2" }

-- The room of the first tile panel, north of the yard. Its door slides down into the floor as the finger draws it down.
group { at = {0, 0, 60},
  door "dooryLeft" { at = {0, 0, 0.3}, size = {10, 10, 1}, slides = {0, -10.3, 0}, eased = false, from = "camYardLeft",
    touch = { at = {0, 5, 0}, size = {10, 10, 1.4} },
    grip { at = {0, 8.6, -0.5}, length = 4 },
    each({-1, 1}, function(side)
      return group { at = {side * 2.6, 4.6, -0.52}, glyph { turn = {0, 0, 180}, sign = "arrow", size = 2.4, coat = 2, color = markColor, glow = 0.4 } }
    end) },
  view "camYardLeft" { at = {0, 6, -26}, look = {0, 5, 0} },
  zoom "goP1Zoom" { at = {0, 5, 2.4}, size = {10, 10, 1.6}, from = "camYardLeft" },

  -- The room.
  paving { at = {0, 0.04, 17}, size = {36, 34}, stone = 9, worn = 0.08 },
  each({-1, 1}, function(side) return wall { at = {side * 18, 0, 17}, turn = 90, size = {34, 26, 2.4}, course = 4 } end),
  wall { at = {0, 0, 34.2}, size = {38.4, 26, 2.4}, course = 4 },
  view "camPuzzle1" { at = {0, 10.4, 5}, look = {0, 10.6, 34} },
  -- The panel: sixteen tiles a long step apart, two of them always lit. Under it, how it is worked, and the niche of the
  -- second key behind its slab.
  object "p1Holder" { at = {0, 15.6, 32.6},
    tileBoard { prefix = "p1", rows = {"....", "....", "....", "...."}, pitch = 4.9, size = 3.9, from = "camPuzzle1" } },
  frame { at = {0, 15.6, 32.7}, size = {20.6, 20.6}, width = 0.6, depth = 0.5, color = "bronze" },
  group { at = {0, 0, 32.6},
    tileRule { at = {-3.4, 2.8, -0.2}, scale = 0.8 },
    group { at = {5, 2.6, -0.1},
      plate { size = {3.4, 2.6}, depth = 0.2, color = "ink" },
      item "item_2" { at = {0, 0, -0.5}, turn = {0, 0, 90}, scale = 0.6, pose = {0, 0, 0, -32.677, -49.855, -35.556, 14},
                      from = "camPuzzle1", touch = 0.2, key { stone = "turquoise" } },
      object "p1Hider" { at = {0, 0, -1.1}, slides = {3.8, 0, 0}, eased = true, solid = true,
        block { at = {0, -1.4, 0}, size = {3.6, 2.8, 0.5}, bevel = 0.1, color = "stone" },
        glyph { at = {0, 0, -0.26}, sign = "key", size = 1.4, coat = 2, color = "trim" } } } },
  jar "pot47" { at = {-14, 0, 8}, shards = {"pot47_1", "pot47_2", "pot47_3"}, from = "camPuzzle1" },
}
