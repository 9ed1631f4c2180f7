-- The lower court east of the yard, written as seen from the yard's east door, which looks east into it. On its far
-- wall the second tile panel; on its left and right walls the doorways of two upper rooms, each reached by a stair that
-- rises out of the floor: the left one holds the third key, the right one the third tile panel and the gate's key. In
-- the court stands the third key slot.

-- A lamp of the lit colour on a post, which rises out of the floor beside a tile panel once the panel is solved and
-- keeps standing there lit, however the tiles are drawn on afterwards.
local function doneLamp(at, height)
  return group { at = at,
    block { size = {1.2, height, 1.2}, bevel = 0.1, color = "stone" },
    plate { at = {0, height - 0.9, -0.62}, points = regular(12, 0.62), depth = 0.1, color = litColor, glow = 0.5 } }
end

-- Panel two: five by six, seven blocks, three tiles always lit. Panel three: five by six, six blocks.
local panel2Rows = {".....", ".....", "##...", "#...#", "....#", ".#..#"}
local panel3Rows = {"..#..", "#....", ".....", "...#.", ".#...", ".##.."}

group { at = {24, 0, 52}, turn = 90,
  -- The door from the yard, with the second key slot on it.
  door "doorYardRight" { at = {0, 0, -0.3}, size = {10, 12, 1}, slides = {0, -12.3, 0},
    socket "placeKeyDoor2" { at = {0, 6, -0.6}, size = 1.7, sign = "key", from = "camDoorRightYard", touch = 0.4 },
    object "item2Placed" { at = {0, 6, -1.6}, slides = {0, 0, 0.7}, eased = true, key { stone = "turquoise" } } },
  view "camDoorRightYard" { at = {0, 7, -18}, look = {0, 6, 0} },
  zoom "goDownZoom" { at = {0, 6, 0.8}, size = {10, 12, 2.6}, from = "camDoorRightYard" },
  view "camRightVia1" { at = {0, 7.5, 1}, look = {0, 7, 40} },
  view "camRightVia2" { at = {0, 8.5, 4}, look = {0, 8, 40} },
  view "camMiddleDown" { at = {0, 9, 7}, look = {0, 8, 48} },

  -- The court.
  paving { at = {0, 0.04, 31}, size = {52, 62}, stone = 9, worn = 0.1 },
  wall { at = {0, 0, 62.2}, size = {54.4, 30, 2.4}, course = 4 },
  wall { at = {-26.2, 0, 31}, turn = 90, size = {62, 20, 2.4}, openings = {{8, 10, x = -11, y = 8}}, course = 4 },
  wall { at = {26.2, 0, 31}, turn = -90, size = {62, 20, 2.4}, openings = {{8, 10, x = 11, y = 8}}, course = 4 },
  sandDrift { at = {-14, 0, 60.6}, turn = 0, length = 14, height = 1.6, reach = 3 },
  sandDrift { at = {16, 0, 60.6}, length = 12, height = 1.4, reach = 3 },
  sandDrift { at = {-24.6, 0, 56}, turn = 90, length = 10, height = 1.4, reach = 3 },
  sandDrift { at = {24.6, 0, 56}, turn = -90, length = 10, height = 1.4, reach = 3 },
  jar "pot64" { at = {8, 0, 14}, shards = {"pot64_1", "pot64_2", "pot64_3"}, from = "camMiddleDown" },
  jar "pot67" { at = {-19, 0, 58}, shards = {"pot67_1", "pot67_2", "pot67_3"}, from = "camMiddleDown" },

  -- The second tile panel.
  object "p2Holder" { at = {0, 12.6, 60.8},
    tileBoard { prefix = "p2", rows = panel2Rows, pitch = 2.6, size = 2.1, from = "camPuzzle2" } },
  frame { at = {0, 12.6, 60.9}, size = {14.2, 16.8}, width = 0.5, depth = 0.5, color = "bronze" },
  tileRule { at = {0, 2.1, 60.6}, scale = 0.7 },
  view "camPuzzle2" { at = {0, 10, 37}, look = {0, 9.6, 60.8} },
  zoom "p2Zoom" { at = {0, 11, 60}, size = {15, 21, 2}, from = "camMiddleDown" },

  -- The third key slot, on a stele in the court.
  group { at = {-12, 0, 40},
    stele { size = {5, 8, 1.6} },
    socket "placeKey3" { at = {0, 5, -0.1}, size = 1.7, sign = "key", from = "camKey3", touch = 0.4 },
    object "item3Placed" { at = {0, 5, -1.1}, slides = {0, 0, 0.7}, eased = true, key { stone = "white" } } },
  view "camKey3" { at = {-12, 7.5, 28}, look = {-12, 5, 40} },
  zoom "placeKey3Zoom" { at = {-12, 4.5, 39.6}, size = {7, 9, 2.6}, from = "camMiddleDown" },

  -- The left stair rises out of the floor once the second panel is solved, and the slab over the doorway above it
  -- lifts.
  object "stairsLeft" { at = {-21.8, -8.3, 22}, slides = {0, 8.3, 0}, eased = true, stairs { size = {6, 8, 18} },
    -- With the stair, the second panel's lamps come up on both sides of it.
    each({-1, 1}, function(side) return doneLamp({side * 8.8 + 21.8, 0, 37.6}, 8) end) },
  object "stairsHider1" { at = {-25.4, 8, 42}, turn = 90, slides = {0, 10.2, 0}, eased = true,
    block { size = {8.4, 10, 1}, color = "dark", tone = 1.2 },
    group { at = {0, 5, -0.55}, glyph { sign = "key", size = 2.4, coat = 2, color = "trim" } } },
  view "camActionStairs1" { at = {4, 12, 14}, look = {-22, 6, 34} },
  view "camStairsBottomLeft" { at = {-22, 9, 36}, look = {-30, 12, 43} },
  zoom "downLeftUpZoom" { at = {-21.8, 6, 34}, size = {8, 14, 22}, from = "camMiddleDown" },
  -- The upper room on the left, with the third key on its plinth.
  terrace { at = {-40, 8, 42}, size = {26, 24}, depth = 8, stone = 10 },
  group { at = {-40, 8, 42},
    wall { at = {-13, 0, 0}, turn = 90, size = {24, 12, 2.4}, course = 4 },
    wall { at = {0, 0, 12}, size = {28, 12, 2.4}, course = 4 }, wall { at = {0, 0, -12}, size = {28, 12, 2.4}, course = 4 },
    block { at = {-4, 0, 0}, size = {3, 3, 3}, bevel = 0.15, color = "pale" },
    banner { at = {-11.6, 11, 0}, turn = 90, size = {2.6, 7}, sign = "sun" },
    item "item_pickup3" { at = {-4, 4, 0}, turn = {0, -90, 90}, scale = 0.8, pose = {0, 0, 0, -32.677, -49.855, -35.556, 26},
                          alike = "key", from = "camItem3", touch = 0.3, key { stone = "white" } } },
  view "camItem3" { at = {-30, 15, 43}, look = {-44, 12, 42} },

  -- The right stair and the upper room on the right, with the third tile panel and, behind its slab, the gate's key.
  object "stairsRight" { at = {21.8, -8.3, 22}, slides = {0, 8.3, 0}, eased = true, stairs { size = {6, 8, 18} } },
  object "stairsHider2" { at = {25.4, 8, 42}, turn = -90, slides = {0, 10.2, 0}, eased = true,
    block { size = {8.4, 10, 1}, color = "dark", tone = 1.2 },
    group { at = {0, 5, -0.55}, glyph { sign = "portal", size = 2.4, coat = 2, color = "trim" } } },
  view "camActionStairsRight" { at = {-4, 12, 14}, look = {22, 6, 34} },
  view "camStairsBottomRight" { at = {22, 9, 36}, look = {31, 14, 42} },
  zoom "downRightUpZoom" { at = {21.8, 6, 34}, size = {8, 14, 22}, from = "camMiddleDown" },
  terrace { at = {42, 8, 42}, size = {30, 30}, depth = 8, stone = 10 },
  group { at = {42, 8, 42},
    wall { at = {15.2, 0, 0}, turn = -90, size = {30, 22, 2.4}, course = 4 },
    wall { at = {0, 0, 15}, size = {32, 22, 2.4}, course = 4 }, wall { at = {0, 0, -15}, size = {32, 22, 2.4}, course = 4 },
    group { at = {14, 0, 0}, turn = 90,
      object "p3Holder" { at = {0, 14.2, 0},
        tileBoard { prefix = "p3", rows = panel3Rows, pitch = 2.6, size = 2.1, from = "camPuzzle3" } },
      frame { at = {0, 14.2, 0.1}, size = {14.2, 16.8}, width = 0.5, depth = 0.5, color = "bronze" },
      tileRule { at = {-2.2, 2.6, -0.3}, scale = 0.6 },
      group { at = {5, 3, -0.1},
        plate { size = {3.4, 2.6}, depth = 0.2, color = "ink" },
        item "item_pKey" { at = {0, 0, -0.5}, scale = 0.5, pose = {0, 0, 0, -45.796, 22.86, 266, 16},
                           from = "camPuzzle3", touch = 0.2, portalKey {} } },
      object "p3Hider" { at = {5, 3, -1.3}, slides = {0, 3, 0}, eased = true, solid = true,
        touch = { at = {0, 0, 0}, size = {3.8, 3, 0.7} },
        block { at = {0, -1.5, 0}, size = {3.8, 3, 0.6}, bevel = 0.1, color = "stone" },
        -- As the slab lifts, the panel's lamps come up out of the floor on both sides of it.
        each({-1, 1}, function(side) return doneLamp({side * 8.8 - 5, -6, 0.5}, 2.8) end),
        glyph { at = {0, 0, -0.31}, sign = "portal", size = 1.5, coat = 2, color = "trim" } } } },
  view "camPuzzle3" { at = {31, 17, 42}, look = {56, 17, 42} },
}
