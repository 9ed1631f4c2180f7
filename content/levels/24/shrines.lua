-- The two small temples on either side of the court. The left one, to the west, keeps two cubes on their altars and,
-- in a chest between them, the third note; the right one, to the east, is a shrine to walk round, with a cube behind
-- it. Each shows on a tablet where the snakes must rest: under each snake's number, its rest.

local snakeGoal = {0, 1, 4, 5}

-- The tablet of the snakes' rests, for a wall: for each lane its cobra's number, a hood, and the rest it must reach.
local function snakeTablet(o)
  return group { at = o.at, turn = o.turn,
    mural { size = {8, 5.6}, depth = 0.35, face = "slate", border = "bronze" },
    each(1, 4, function(k)
      local x = (k - 2.5) * 1.9
      return group { at = {x, 0, -0.05},
        group { at = {0, 1.9, 0}, restDigit(k, 0.8, "pale") },
        plate { at = {0, 0.35, 0}, points = {{-0.5, -0.7}, {-0.6, 0.2}, {0, 0.75}, {0.6, 0.2}, {0.5, -0.7}}, depth = 0.06, color = "stone" },
        box { at = {0, -0.8, -0.03}, size = {1.2, 0.08, 0.04}, color = "bronze" },
        group { at = {0, -1.7, 0}, restDigit(snakeGoal[k], 1.1, "gold") },
      }
    end),
  }
end

-- An altar that a cube rests on.
local function altar(at)
  return group { at = at, block { size = {5.6, 1.4, 5.6}, color = "pale", bevel = 0.2 }, block { at = {0, 1.4, 0}, size = {5, 0.2, 5}, color = "bronze" } }
end

-- The left temple, facing the court (+x); written facing +z, with its doorway at z = -8.
group { at = {-54, 0, 5}, turn = -90,
  paving { at = {0, 0.04, 0}, size = {24, 20}, stone = 4, worn = 0.2, bed = "rows" },
  group { at = {0, 0, 10}, wall { size = {26, 13, 2}, course = 2.4 } },
  each({-1, 1}, function(side) return group { at = {side * 12, 0, 0}, turn = side * 90, wall { size = {22, 13, 2}, course = 2.4 } } end),
  group { at = {0, 0, -10}, turn = 180, wall { size = {26, 13, 2}, openings = {{19, 10.5}}, course = 2.4 } },
  group { at = {0, 0, -11}, each({-1, 1}, function(side) return sandDrift { at = {side * 7, 0, 0}, length = 5, height = 1.3, reach = 2.2 } end) },
  snakeTablet { at = {0, 8.2, 7.95} },
  altar({-4.5, 0, 3}),
  altar({4.5, 0, 3}),
  buildingCube("item_cube7", { at = {-4.5, 1.6 + cubeSize / 2, 3}, from = "camHint1" }),
  buildingCube("item_cube8", { at = {4.5, 1.6 + cubeSize / 2, 3}, from = "camHint1" }),
  -- The chest of the third note, whose lid the secret shape lifts.
  group { at = {0, 0, 5.5},
    block { size = {3.2, 1.8, 2.2}, color = "stone" },
    box { at = {0, 1.79, 0}, size = {2.6, 0.02, 1.6}, color = "black" },
    note "note3" { at = {0, 1.85, 0}, turn = {-90, 0, 0}, scale = 0.7, from = "camHint1" },
    object "note3Lid" { at = {0, 1.8, 0}, slides = {0, 0.6, 2.4}, eased = true,
      block { size = {3.4, 0.4, 2.4}, color = "pale", bevel = 0.1 },
      -- Carved into the lid: the page that lies under it and, round it, the niche's shape of four corner piles
      -- as seen from above, which lifts it. Both are signs, cut in the stone.
      group { at = {0, 0.42, 0}, turn = {90, 0, 0}, glyph { sign = "page", size = 0.9, weight = 0.1, coat = 2, color = "ink" },
        each({ {1, 1, 3}, {-1, 1, 2}, {1, -1, 2}, {-1, -1, 1} }, function(c)
          return group { at = {c[1] * 1.17, c[2] * 0.6, 0}, pips { count = c[3], size = 1.05, coat = 2, color = "ink" } }
        end) } } },
  -- A crane rests at no turn in the world, and this temple is turned a quarter: so the crane turns it back, and its
  -- view stands towards the doorway, +x in the world.
  -- It turns round a point in the middle of the floor, so that turned it sees the room and the doorway, not a wall.
  object "empCamHint1" { at = {0, 9.5 - 4.5 * 7 / 11, -2}, turn = 90,
    view "camHint1" { at = {7, 4.5 * 7 / 11, 0}, look = {0, 0, 0} } },
  view "camHint1Via" { at = {0, 8, -16}, look = {0, 5, 4} },
  jar "pot54" { at = {-6.5, 0, -5.5}, shards = {"pot54_1", "pot54_2", "pot54_3"}, from = "camHint1" },
  jar "pot66" { at = {6.8, 0, 6.5}, shards = {"pot66_1", "pot66_2", "pot66_3"}, from = "camHint1" },
}

-- The right temple, facing the court (-x); written facing +z: the shrine's face at z = -2, its back at z = 2.
group { at = {52, 0, 5}, turn = 90,
  paving { at = {0, 0.04, 3}, size = {22, 24}, stone = 4, worn = 0.25, bed = "rows" },
  stele { at = {0, 0, -2}, size = {8, 12, 4} },
  snakeTablet { at = {0, 6.6, -2.05} },
  group { at = {0, 0, 2}, turn = 180, group { at = {0, 6.6, 0.02}, glyph { sign = "sun", size = 3, coat = 2, color = "trim" } } },
  each({-1, 1}, function(side) return group { at = {side * 9, 0, 0}, obelisk { height = 12 } } end),
  altar({0, 0, 7}),
  buildingCube("item_cube6", { at = {0, 1.6 + cubeSize / 2, 7}, from = "camHint2Behind" }),
  -- The second note, tucked against the altar under the box, its corner showing.
  note "note2" { at = {1.4, 0.75, 9.95}, turn = {-12, 172, 0}, scale = 0.7, from = "camHint2Behind" },
  view "camHint2" { at = {0, 8, -13}, look = {0, 6, 0} },
  view "camHint2Via" { at = {0, 9, -20}, look = {0, 6, 0} },
  zoom "hint2LeftZoom" { at = {-6, 5, 1}, size = {3.6, 10, 6}, from = "camHint2" },
  zoom "hint2RightZoom" { at = {6, 5, 1}, size = {3.6, 10, 6}, from = "camHint2" },
  view "camHint2Left" { at = {-13, 8, 3}, look = {0, 5, 6} },
  view "camHint2Right" { at = {13, 8, 3}, look = {0, 5, 6} },
  view "camHint2Behind" { at = {0, 8.5, 19}, look = {0, 4, 5} },
  view "camHint2LeftBack" { at = {-10, 8, 12}, look = {0, 4, 4} },
  view "camHint2RightBack" { at = {10, 8, 12}, look = {0, 4, 4} },
  zoom "hint2LeftBackZoom" { at = {-7.5, 4, 6}, size = {3, 8, 6}, from = "camHint2Behind" },
  zoom "hint2RightBackZoom" { at = {7.5, 4, 6}, size = {3, 8, 6}, from = "camHint2Behind" },
  jar "pot57" { at = {-6, 0, -6}, shards = {"pot57_1", "pot57_2", "pot57_3", "pot57_4"}, from = "camHint2" },
  jar "pot58" { at = {6.5, 0, -6.5}, shards = {"pot58_1", "pot58_2", "pot58_3"}, from = "camHint2" },
  jar "pot63" { at = {-5, 0, 10}, shards = {"pot63_1", "pot63_2", "pot63_3"}, from = "camHint2Behind" },
  jar "pot64" { at = {5.5, 0, 10.5}, shards = {"pot64_3", "pot64_2", "pot64_1"}, from = "camHint2Behind" },
}

jar "pot67" { at = {-12, 0, 60}, shards = {"pot67_1", "pot67_2", "pot67_3"}, from = "camPuzzle1" }
jar "pot81" { at = {-4, 0, -15}, shards = {"pot81_3", "pot81_2", "pot81_1"}, from = "camMain" }
