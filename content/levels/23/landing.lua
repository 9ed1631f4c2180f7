-- The landing before the temple, its stairs, the terrace with the palm that holds the handle, and the first great door
-- with its board. The terrace stands 8 high from z = 40 on.

local terraceY = 8

-- The landing ---------------------------------------------------------------------------------------------------------

view "camMain" { at = {0, 7.5, -6}, look = {0, 7, 30} }
paving { at = {0, 0.03, 12}, size = {30, 36}, stone = 7, worn = 0.3 }
basin { at = {-19, 0, 14}, size = {10, 18} }
basin { at = {19, 0, 14}, size = {10, 18} }
-- Two falls pour from the terrace into the pools.
object "waterfallGO1" { at = {-19, terraceY + 0.5, 38.5}, waterfall { size = {5, terraceY + 0.5} } }
object "waterfallGO2" { at = {19, terraceY + 0.5, 38.5}, waterfall { size = {5, terraceY + 0.5} } }
grove { points = {{-30, 4, 19}, {30, 6, 22}, {-34, 30, 21}, {34, 28, 20}, {-40, -10}, {40, -8}} }

-- The knife on its stone, and the first note on a lectern.
block { at = {4.5, 0, 10}, size = {2.6, 1.4, 2.2}, color = "pale" }
item "knife" { at = {4.5, 1.55, 10}, turn = {0, 30, 90}, pose = {0.05, 0, 0, 332.71, -39.61, 40.1, 16}, from = "camMain",
  box { at = {0, 0, 0}, size = {0.35, 2.2, 0.12}, color = "iron", glow = 0.1 },
  box { at = {0, -1.5, 0}, size = {0.5, 1, 0.3}, color = "gold" } }
lectern { at = {-4.5, 2.4, 11}, size = {2.6, 2.6}, height = 2.4, slope = 45,
  note "note1" { at = {0, 0, -0.5}, scale = 0.8, from = "camMain" } }
-- A stone snake's head, the temple's sign, between the pools.
object "snakeHead" { at = {0, 0, 20},
  block { size = {3, 1.2, 3}, color = "pale" },
  block { at = {0, 1.2, 0}, size = {2.2, 2.2, 3.2}, color = "stone", bevel = 0.4 },
  block { at = {0, 2.4, -1.4}, size = {1.6, 1.2, 1.6}, color = "stone", bevel = 0.3 },
  each({-1, 1}, function(s) return gem { at = {s * 0.7, 2.9, -1.65}, size = 0.3, color = "turquoise" } end) }
jar "pot2" { at = {-11, 0, 4}, shards = {"pot2_1", "pot2_2", "pot2_3"}, from = "camMain" }
jar "pot4" { at = {11, 0, 3}, shards = {"pot4_1", "pot4_2", "pot4_3"}, from = "camMain" }
jar "pot9" { at = {-10, 0, 22}, shards = {"pot9_1", "pot9_2", "pot9_3", "pot9_4"}, from = "camMain" }
jar "pot10" { at = {10, 0, 23}, shards = {"pot10_1", "pot10_2", "pot10_3"}, from = "camMain" }
zoom "stepsFirstZoom" { at = {0, 2, 29}, size = {12, 4, 4}, from = "camMain" }

-- The stairs up to the terrace --------------------------------------------------------------------------------------

stairs { at = {0, 0, 28}, size = {12, terraceY, 12} }
terrace { at = {0, terraceY, 95}, size = {96, 110}, depth = terraceY, stone = 10 }
view "camStepsFirst" { at = {0, 13, 24}, look = {2, 9, 46} }
zoom "doorFirstZoom" { at = {-1, terraceY + 1.5, 42}, size = {9, 3, 4}, from = "camStepsFirst" }
-- The rock that hides the second note, at the head of the stairs.
-- A corner of the page shows from under the rock.
note "note2" { at = {9.2, terraceY + 0.3, 44.2}, turn = {-55, 0, 0}, scale = 0.8, from = "camStepsFirst" }
object "noteRock" { at = {8, terraceY, 45}, from = "camStepsFirst", slides = {3.5, 0, 1}, turns = {0, 0, -120}, eased = true,
  boulder { at = {0, 0, 0}, size = {2.8, 2.2, 2.4} },
  disc { at = {0, 1.6, -0.9}, radius = 0.5, depth = 0.15, color = "bronze", turn = {-30, 0, 0} } }
jar "pot31" { at = {-9, terraceY, 43}, shards = {"pot31_1", "pot31_2", "pot31_3"}, from = "camStepsFirst" }
jar "pot44" { at = {-12, terraceY, 46}, shards = {"pot44_1", "pot44_2", "pot44_3"}, from = "camStepsFirst" }

-- The terrace: the palm with the handle on the left, the great door ahead ---------------------------------------------

view "camStairsMiddle" { at = {0, terraceY + 7, 44}, look = {-5, terraceY + 8, 80} }
view "camTreeStartVia1" { at = {6, terraceY + 7, 45}, look = {-14, terraceY + 6, 61} }
view "camHandleTree" { at = {-3, terraceY + 6, 48}, look = {-14, terraceY + 6, 61} }
zoom "handleTreeZoom" { at = {-14, terraceY + 8, 61}, size = {8, 16, 8}, from = {"camStairsMiddle", "camMain"} }
tree { at = {-15, terraceY, 63}, height = 20 }
-- A branch reaches out over the terrace; the handle hangs from it on a liana.
tube { path = {{-14.4, terraceY + 15, 63}, {-13, terraceY + 15.5, 60}, {-11.5, terraceY + 15.2, 58}}, radius = 0.45, color = "wood" }
-- The liana begins above the handle's ball, so that a finger on the liana is never taken for one on the handle.
object "knifeLianaArea" { at = {-11.5, terraceY + 11.9, 58}, from = "camHandleTree", touch = 0.4,
  tube { path = {{0, 3.3, 0}, {0.1, 1.6, 0}, {0, -0.1, 0}}, radius = 0.12, color = "leaf" } }
object "empAnimationCut" { at = {-11.5, terraceY + 9.8, 58},
  item "handleBridgeLeft" { pose = {0, 0, 0, -39.5, -38.9, 143.1, 15}, from = "camHandleTree", slides = {0, -9.4, 0}, eased = true, touch = 0.1,
    tube { path = {{0, 1.3, 0}, {0, -1.3, 0}}, radius = 0.3, color = "gold" },
    ball { at = {0, 1.5, 0}, radius = 0.55, color = "turquoise" } } }
rubble { at = {-13, terraceY, 55}, size = {6, 4} }
-- Where a liana was cut long ago, a stub on the branch.
object "cut" { at = {-13.2, terraceY + 15.2, 61}, tube { path = {{0, 0, 0}, {0, -1.2, 0}}, radius = 0.1, color = "leaf" } }
jar "pot69" { at = {-8, terraceY, 65}, shards = {"pot69_1", "pot69_2", "pot69_3"}, from = "camHandleTree" }
jar "pot43" { at = {-19, terraceY, 56}, shards = {"pot43_1", "pot43_2", "pot43_3"}, from = "camHandleTree" }

-- The first great door and its board ----------------------------------------------------------------------------------

local doorZ = 80
view "camDoor1Via1" { at = {0, terraceY + 9, 52}, look = {0, terraceY + 12, doorZ} }
view "camDoorFirst" { at = {0, terraceY + boardEye, doorZ - boardDistance}, look = {0, terraceY + boardEye, doorZ} }
zoom "doorFirst2Zoom" { at = {0, terraceY + 12, doorZ - 1.5}, size = {20, 24, 2}, from = "camStairsMiddle" }

-- The temple's front: a wall with the door's opening, towers either side.
group { at = {0, terraceY, doorZ + 1}, wall { size = {90, 30, 2.4}, openings = {{21, 27}}, course = 4 } }
each({-1, 1}, function(side) return group { at = {side * 16, terraceY, doorZ - 0.5}, pillar { size = {3, 30, 3}, color = "pale" } } end)
frieze { at = {0, terraceY + 29, doorZ - 0.4}, length = 40, height = 1 }
each({-1, 1}, function(side) return sandDrift { at = {side * 30, terraceY, doorZ - 0.3}, length = 26, height = 1.4, reach = 3 } end)

boardDoor { handler = "doorHandler1", door = "door1", button = "BtnStart1", puzzle = "SnakePuzzle", snakes = "Snakes",
  at = {0, terraceY, doorZ}, layout = layout0, from = "camDoorFirst",
  heads = {{"Snake1Head1", 1, 1, "Down", 1}, {"Snake1Head2", 1, 5, "Down", 2}},
  bodies = {{"Snake1Tails", {"Game1Snake1Tail1", "Game1Snake1Tail2"}, 1}, {"Snake2Tails", {"Game1Snake2Tail1", "Game1Snake2Tail2"}, 2}} }
sandDrop "FallingSand3" { at = {0, terraceY + 27, doorZ - 1.5}, width = 18 }
