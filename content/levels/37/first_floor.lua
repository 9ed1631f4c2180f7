-- The first floor, on the south side of the trunk: the second board of movers on the left, the door to the stair up
-- onto the east branch on the right, and the ladder up the trunk to the second floor.

local y = floors.first

deck { at = {0, y, 28}, size = {32, 16}, down = y,
       rails = { {at = {-11, 0, 20.6}, length = 10}, {at = {11, 0, 20.6}, length = 10}, {at = {-15.4, 0, 28}, turn = 90, length = 14} } }

-- It swings round the floor's edge, where the ladder comes up; it stands back from it, so that the head of the ladder
-- down shows at the foot of the screen.
object "empCamFirstFloorMain" { at = {0, y, 21},
  view "camFirstFloorMain" { at = {0, 6.5, -8}, look = {-0.4, 1.6, 12.6} } }
zoom "laddersGoGroundZoom" { at = {0, y + 0.8, 19.4}, size = {3.4, 2.2, 1.2}, from = "camFirstFloorMain" }

-- The second board: the same rotator and six movers, three ringed in gold that must stand out together, three in dark
-- that must stay in. The rotator starts between the third and the fourth. Its lamp lights with the way up behind the door.
local board = {at = {-5.9, y, 33.6}, turn = -14}
-- Its lamp, in the panel's top right corner.
local lampAt = {3.65, 9.4 + 3.65, -0.1}
group { at = board.at, turn = board.turn,
  lampRing { at = space.add(lampAt, {0, 0, -0.46}) },
  stele { size = {10, 14.4, 1.6} },
  holdRule { at = {0, 2.85, -0.15}, width = 7.4, height = 3.7 },
  group { at = {0, 9.4, -0.1},
    panel { size = {9, 9}, depth = 0.4 },
    -- The sweep that the gold ones ask for, in one hold: from a rest past the fourth, round over the top and on beyond
    -- the first to a head in the gap after it, which is where the finger goes: the pointer stops a little behind it.
    -- A first, pale hold brings the pointer from where it starts to that rest.
    holdTrack { at = {0, 0, -0.45}, from = 300, to = 490, inner = 1.95, first = 225 },
    object "empPuzzle2Rotator" { at = {0, 0, -0.4},
      dial "puzzle2Rotator" { radius = 1.3, turns = {0, 0, -360}, frames = 144, from = "camFirstFloorPuzzle" } },
    each({{0.25, true}, {0.42, false}, {0.59, false}, {0.75, false}, {0.91, true}, {0.09, true}}, function(m, i)
      local mark = m[1]
      return group { at = clock(mark * 360, 3.3, -0.05),
        goalRing(m[2], 1.1),
        group { turn = {0, 0, -mark * 360}, box { at = {0, -0.85, 0}, size = {0.12, 0.3, 0.1}, color = "gold", glow = 0.4 } },
        object("empPuzzle2Mover" .. i) { moverStone("puzzle2Mover" .. i, 1.1) } }
    end),
  },
}
view "camFirstFloorPuzzle" { at = {-3.1, y + 7.6, 21.4}, look = {-5.9, y + 7.3, 33.6} }
zoom "firstFloorPuzzleZoom" { at = {-6.2, y + 6.7, 32.6}, size = {10, 13.4, 2.4}, from = "camFirstFloorMain" }
view "camFirstFloorPuzzleAction" { at = {1, y + 7.5, 25}, look = {6, y + 4, 34} }

-- The door in the hut on the east of the floor, and behind it the stair up onto the branch.
group { at = {6, y, 34},
  wall { at = {0, 0, 1}, size = {7.6, 8, 1.6}, openings = {{3.4, 6.4}}, course = 2 },
  object "empDoorFirstFloor" { at = {0, 0, 0.6},
    door "doorFirstFloor" { size = {3.4, 6.4, 0.5}, slides = {-3.6, 0, 0}, color = "wood" } },
  sandDrift { at = {0, 0, 0.1}, length = 6.8, height = 0.8, reach = 1.6 },
  stairs { at = {0.5, 0, 3.2}, turn = 90, size = {3, 5, 6.5} },
}
jar "pot12" { at = {-12.5, y, 24}, shards = {"pot12_1", "pot12_2", "pot12_3"}, from = "camFirstFloorMain" }
jar "pot13" { at = {13, y, 25}, shards = {"pot13_1", "pot13_2", "pot13_3"}, from = "camFirstFloorMain" }
view "camFirstFloorDoor" { at = {6, y + 6.5, 26.5}, look = {6, y + 4, 34} }
zoom "firstFloorDoorZoom" { at = {6, y + 4, 33}, size = {7.6, 8, 2}, from = "camFirstFloorMain" }
local upstairs = {6, y + 3.2, 35}
zoom "camFirstFloorWalkUpstairsZoom" { at = upstairs, size = {3.2, 6.4, 1.5}, from = "camFirstFloorDoor",
  wayLamp("firstFloorBoardLamp", upstairs, board, space.add(lampAt, {0, 0, -0.52})) }
-- On the way up: over the hut's wall, the stair behind the door and the branch it climbs to; then along the branch.
view "camFirstFloorGoUpstairsHelp1" { at = {5.6, y + 6.4, 27.6}, look = {6.5, y + 4, 38} }
view "camFirstFloorGoUpstairsHelp2" { at = {11, y + 8, 35}, look = {21.5, y + 8.4, 40.8} }

-- The ladder up beside the trunk to the second floor's edge. Its head stands up over that edge, where it is seen from up
-- there looking back past the trunk as the way down.
ladder { at = {0, y, 35.8}, height = floors.second - y + 2.6 }
zoom "ladderFirstFloorGoUpZoom" { at = {0, y + 5, 35.5}, size = {4, 10, 1.6}, from = "camFirstFloorMain" }
-- Up the ladder: its top against the trunk and the edge of the second floor over it.
view "camLadderHelp1" { at = {5, y + 8, 27}, look = {0, y + 11, 36} }
view "camLadderHelp2" { at = {6.5, floors.second + 5, 40}, look = {0, floors.second + 6, 52} }

-- The branch over the first floor, east of the trunk: the second key in a hollow of it, and on its top a clump of leaves.
group { at = {0, 0, 0},
  tube { path = {{-2, y + 6.5, 39.5}, {12, y + 6.8, 40}, {21, y + 7.2, 41.5}, {32, y + 7.8, 42.5}}, radii = {1.6, 1.3, 1.0, 0.7}, sides = 10, color = "bark" },
  deck { at = {13, y + 5, 38}, size = {6, 6} },
}
item "item_Key2" { at = {21.5, y + 8.6, 40.8}, turn = {0, 0, 20}, from = "camFirstFloorBranch", pose = {0.18, -0.17, 0.01, -11.47, -29.6, -62.39, 15},
  key { stone = "blue" } }
view "camFirstFloorBranch" { at = {18.5, y + 9.5, 33.5}, look = {24, y + 8, 41.5} }
zoom "camBranch1Zoom" { at = {27.5, y + 8.8, 42}, size = {5, 3, 5}, from = "camFirstFloorBranch" }
view "camFirstFloorBranchOnTop" { at = {26, y + 13.4, 36.8}, look = {27.5, y + 8.4, 42} }

-- A lookout of planks where the branch forks, and on it, under five fig leaves, the second note. Each stroke of the
-- finger over the leaves brushes one of them off.
local lookout = {27.5, y + 8.4, 42}
deck { at = lookout, size = {4.4, 4.4} }
note "note2" { at = space.add(lookout, {0, 0.06, 0}), turn = {-90, 0, 0}, scale = 0.8, from = "camFirstFloorBranchOnTop" }
zoom "leafZoom" { at = space.add(lookout, {0, 0.5, 0}), size = {3.4, 1, 3.4}, from = "camFirstFloorBranchOnTop" }
local function figLeaf(color)
  return group { turn = {90, 0, 0},
    patch { points = regular(7, 0.95), color = color },
    patch { at = {-0.8, 0.35, 0.01}, points = regular(6, 0.6), color = color },
    patch { at = {0.8, 0.35, 0.01}, points = regular(6, 0.6), color = color },
    stroke { at = {0, 0, -0.02}, points = {{0, -1.2}, {0, 0.7}}, width = 0.07, color = "leafDark" } }
end
each({{"leaf1", 200}, {"leaf2", 130}, {"leaf3", 60}, {"leaf4", -10}, {"leaf5", -80}}, function(l, i)
  return object(l[1]) { at = space.add(lookout, {0.25 * sin(l[2]), 0.3 - i * 0.05, 0.25 * cos(l[2])}), turn = l[2],
    slides = {0, 0.4, 3.2}, turns = {-30, 0, 0}, figLeaf(i % 2 == 0 and "leaf" or "leafLight") }
end)
