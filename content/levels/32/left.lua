-- The left wing, from x = -44 to the hall's wall at -14 and from z = 20 to 60: the window lever behind planks on its
-- south wall, the second row of bricks behind planks and the pickaxe's box on its west wall, and the third row beside
-- the bridge door in its north wall, which opens onto the tank.

local bridgeX = -21.5

room { at = {-29, 0, 20}, size = {30, 40}, noEast = true,
  south = {{3, 4, x = 3, y = 6.5}, {3, 4, x = 11, y = 6.5}},
  north = {{5.2, 10.6, x = bridgeX + 29}},
  parts = {
    each({-1, 1}, function(side)
      return sandDrift { at = {side * 7, 0, 38.9}, length = 8, height = 1.1, reach = 2 }
    end),
  } }

view "camEnterLeft" { at = {-15.5, 7.2, 34}, look = {-30, 4, 21} }
zoom "leftRocksLeverZoom" { at = {-22, 4, 21.5}, size = {7, 8, 2}, from = "camEnterLeft" }
zoom "enterLeftCornerZoom" { at = {-37, 3, 21.8}, size = {5.2, 6, 2.4}, from = "camEnterLeft" }
jar "pot29" { at = {-27, 0, 30}, shards = {"pot29_1", "pot29_2", "pot29_3"}, from = "camEnterLeft" }

-- The window lever, its planks and the windows ---------------------------------------------------------------------

view "camLeftRocksLever" { at = {-22, 6, 32.5}, look = {-22, 4.6, 21} }
view "camActionWindows" { at = {-22, 7, 40}, look = {-22, 6, 20} }
group { at = {-22, 0, 21}, turn = 180,
  box { at = {0, 3.2, 0.3}, size = {5, 6.4, 0.6}, color = "black" },
  frame { at = {0, 3.2, -0.02}, size = {5.2, 6.6}, width = 0.3, depth = 0.2, color = "bronze" },
  object "empDoorWindowLever" { at = {0, 0, 0} },
  -- The lever's slot, with its two ends marked, and the windows' sign at the top.
  track { at = {0, 1.4, -0.05}, to = {0, 3.6}, stops = 2, width = 0.5 },
  -- Beside it, an arrow as long as the pull that opens the windows.
  stroke { at = {1.3, 0, -0.08}, points = {{0, 1.2}, {0, 4.5}}, width = 0.22, color = "gold" },
  glyph { at = {1.3, 4.7, -0.08}, sign = "chevron", size = 0.6, color = "gold", glow = 0.3 },
  glyph { at = {0, 5.9, -0.08}, sign = "sun", size = 0.8, color = "trim" },
  object "empWindowLever" { at = {0, 1.4, -0.3},
    object "windowLever" { slides = {0, 3.6, 0}, touch = 0.3, from = "camLeftRocksLever", slider { size = 1.2, depth = 0.5 } } },
  -- The planks across it: two at the top, one in the middle, two at the bottom.
  object "empi" { at = {0, 0, -0.8},
    object "doorFrame1" { frame { at = {0, 3.2, 0}, size = {5.6, 6.8}, width = 0.35, depth = 0.3, color = "wood" } },
    each({ {"wood1", 5.4, 1}, {"wood2", 4.6, -1}, {"wood3", 3.2, 1}, {"wood4", 1.8, -1}, {"wood5", 1.0, 1} }, function(p)
      return object(p[1]) { at = {0, p[2], -0.1},
        motion = function(t) return {p[3] * 2.5 * t, -p[2] * t, -1.5 * t}, {0, 30 * t, p[3] * 70 * t} end,
        box { size = {6.0, 0.7, 0.3}, color = "wood", tone = 0.9 + 0.05 * p[3] } }
    end) },
  object "rocksHitZone3" { at = {0, 5.0, -1.1}, from = "camLeftRocksLever", touch = { size = {6, 1.7, 0.4} } },
  object "rocksHitZone1" { at = {0, 3.2, -1.1}, from = "camLeftRocksLever", touch = { size = {6, 1.2, 0.4} } },
  object "rocksHitZone2" { at = {0, 1.4, -1.1}, from = "camLeftRocksLever", touch = { size = {6, 1.6, 0.4} } },
  object "empPlanks" { at = {2.8, 0, -1.5}, box { at = {0, 0.2, 0}, size = {1.2, 0.4, 0.9}, color = "wood", tone = 0.8 } },
}
sandDrop "FallingSand2" { at = {-22, 7.2, 21.8}, width = 5 }
-- The windows over it: shutters that slide aside, and the sun that falls in once they are open.
each({-26, -18}, function(x)
  return box { at = {x, 6.5 + 4.2, 21}, size = {3.6, 0.4, 2.2}, color = "pale" }
end)
object "windowsLidClosed" { at = {-22, 6.5, 20.2}, glyph { at = {0, 5, 0}, sign = "sun", size = 0.01, color = "trim" } }
object "empWindowsLid" { at = {-22, 6.5, 20.6},
  object "windowsLid" { slides = {0, 4.2, 0}, eased = true,
    each({-4, 4}, function(x) return box { at = {x, 2, 0}, size = {3.2, 4.1, 0.4}, color = "wood", tone = 0.85 } end) } }
object "light" { at = {-22, 0.06, 27} }
object "lightAnim" { at = {-22, -0.44, 27}, slides = {0, 0.5, 0},
  each({-4, 4}, function(x) return patch { at = {x, 0, 0}, turn = {90, 0, 0}, points = rectangle(3, 5), color = "yellow", glow = 0.6 } end) }

-- The pickaxe's box ------------------------------------------------------------------------------------------------

view "camEnterLeftCorner" { at = {-34.8, 7, 34.5}, look = {-36.8, 2.6, 21} }
zoom "enterLeftStepFowardZoom" { at = {-41.6, 1.6, 23}, size = {2.8, 3.4, 1.6}, from = "camEnterLeftCorner" }
-- A way-stone beside the box points on into the wing: the way on, not a clue.
group { at = {-41.6, 0, 23}, turn = 200,
  block { size = {2.2, 3, 0.6}, color = "pale" },
  glyph { at = {0, 1.9, -0.32}, turn = {0, 0, -90}, sign = "arrow", size = 1.3, color = "gold", glow = 0.3 },
  each({-0.35, 0.35}, function(x)
    return glyph { at = {x, 0.8, -0.32}, turn = {0, 0, -90}, sign = "chevron", size = 0.6, color = "ink" }
  end) }
-- The box: a niche in its face, shut by a lid that is drawn down by its gold edge; the arrow on the lid is as long as
-- the pull that opens it.
group { at = {-37, 0, 21}, turn = 180,
  block { at = {0, 0, 0.4}, size = {4.6, 5.6, 1.6}, color = "pale" },
  box { at = {0, 3.0, -0.25}, size = {3.2, 2.6, 0.4}, color = "black" },
  item "item_pickaxe" { at = {0, 3.0, -0.6}, turn = {0, 0, 60}, scale = 0.55, pose = {0, 0, 0, -38.68, -48, 48, 17},
                         from = "camEnterLeftCorner", touch = 0.2, pickaxe {} },
  object "empPickaxeLid" { at = {0, 4.45, -1.0},
    object "pickaxeLid" { slides = {0, -2.9, 0}, from = "camEnterLeftCorner", touch = 0.1,
      block { at = {0, -2.9, 0}, size = {3.5, 2.9, 0.3}, color = "wood", tone = 0.8 },
      block { at = {0, -0.45, -0.2}, size = {3.7, 0.45, 0.45}, color = "gold" },
      stroke { at = {0, 0, -0.17}, points = {{0, -0.6}, {0, -2.3}}, width = 0.22, color = "gold" },
      glyph { at = {0, -2.45, -0.17}, turn = {0, 0, 180}, sign = "chevron", size = 0.6, color = "gold", glow = 0.3 } } },
}

-- The second row of bricks, behind planks, and the lid over the wheel's handle ------------------------------------

view "camEnterLeftStepFoward" { at = {-30, 7, 36}, look = {-44, 5, 56} }
zoom "leftPuzzleHintZoom" { at = {-43, 5, 48}, size = {2, 9, 13}, from = "camEnterLeftStepFoward" }
zoom "leftBridgePuzzleZoom" { at = {-28, 5, 59}, size = {14, 9, 2}, from = "camEnterLeftStepFoward" }
view "camLeftPuzzleHint" { at = {-24, 7.6, 48}, look = {-44, 5.4, 48} }
zoom "leftPuzzleFowardZoom" { at = {-43, 4, 48}, size = {2, 5, 11}, from = "camLeftPuzzleHint" }
view "camLeftPuzzleFoward" { at = {-27.5, 5.8, 48}, look = {-44, 4.8, 48} }
jar "pot33" { at = {-39, 0, 40}, shards = {"pot33_1", "pot33_2", "pot33_3"}, from = {"camLeftPuzzleHint", "camEnterLeftStepFoward"} }
group { at = {-42.85, 0, 48}, turn = -90,
  brickRow { at = {-5.4, 3.4, 0}, letter = "B", kinds = {0, 1, 0, 1, 0, 1, 0, 1},
             goals = { {0, 1, 0, 1, 0, 1, 0, 1} }, toLast = true, from = "camLeftPuzzleFoward",
             example = {1.6, 6.3, 0} },
  object "empLeft_B" { at = {-5.4, 3.4, -0.3}, object "empSlideMaxPoint2" { at = {7 * brickStep, 0, 0} } },
  -- The planks across the row: wood6/7 at the left, wood10 in the middle, wood8/9/11 at the right.
  object "da" { at = {0, 0, -1.4},
    object "doorFrame2" { frame { at = {0, 3.4, 0}, size = {13.6, 3.6}, width = 0.35, depth = 0.3, color = "wood" } },
    each({ {"wood6", -4.4, 4.1, 1}, {"wood7", -4.4, 2.7, -1}, {"wood10", 0, 3.4, 1},
           {"wood8", 4.4, 4.3, -1}, {"wood9", 4.4, 3.4, 1}, {"wood11", 4.4, 2.5, -1} }, function(p)
      return object(p[1]) { at = {p[2], p[3], -0.1},
        motion = function(t) return {p[4] * 2 * t, -p[3] * t, -1.5 * t}, {0, 40 * t, p[4] * 80 * t} end,
        box { turn = {0, 0, p[4] * 12}, size = {4.6, 0.6, 0.3}, color = "wood", tone = 0.9 + 0.05 * p[4] } }
    end) },
  object "rocksHitZone4" { at = {-4.4, 3.4, -1.8}, from = "camLeftPuzzleFoward", touch = { size = {4.3, 3, 0.4} } },
  object "rocksHitZone5" { at = {0, 3.4, -1.8}, from = "camLeftPuzzleFoward", touch = { size = {4.3, 3, 0.4} } },
  object "rocksHitZone6" { at = {4.4, 3.4, -1.8}, from = "camLeftPuzzleFoward", touch = { size = {4.3, 3, 0.4} } },
  object "empPlanks2" { at = {-6.4, 0, -1.6}, box { at = {0, 0.2, 0}, size = {1.4, 0.4, 1}, color = "wood", tone = 0.8 } },
  object "empLogs1" { at = {6.4, 0, -1.6}, cylinder { at = {0, 0.35, 0}, turn = {0, 0, 90}, radius = 0.35, height = 2.2, sides = 8, color = "wood" } },
  -- The handle's niche to the right of the goal, shut by a lid that the solved row lifts.
  group { at = {3.6, 9.7, 0},
    box { at = {0, 0, 0.2}, size = {2.2, 1.8, 0.5}, color = "black" },
    item "item_leverPickup" { at = {0, 0, -0.1}, turn = {0, 0, 20}, scale = 0.8, pose = {0.03, 0, -0.15, 233.7, 29.8, 73.3, 40},
                              from = "camLeftPuzzleFoward", touch = 0.15,
      tube { path = {{0, -0.7, 0}, {0, 0.5, 0}}, radius = 0.14, color = "gold" },
      ball { at = {0, 0.6, 0}, radius = 0.28, sides = 10, color = "turquoise" },
      disc { at = {0, -0.75, 0}, radius = 0.32, depth = 0.2, sides = 10, color = "bronze" } },
    object "empLeverLid" { at = {0, 0, -0.4},
      object "leverLid" { slides = {0, 2.0, 0}, eased = true, block { at = {0, -0.95, 0}, size = {2.5, 2.0, 0.3}, color = "stone", tone = 1.1 } } },
    },
}

-- The third row of bricks and the bridge door ------------------------------------------------------------------------

view "camLeftBridgePuzzle" { at = {-27.8, 6.8, 40.5}, look = {-27.8, 5.2, 60} }
view "camLeftBridgePuzzleAction" { at = {-16, 9, 46}, look = {bridgeX, 2, 66} }
group { at = {-34.8, 0, 58.85}, brickRow { at = {0, 3.6, 0}, letter = "C", kinds = {0, 1, 1, 0, 0, 1, 0}, goals = { {1, 0, 0, 1, 0, 1, 0} },
                                        from = "camLeftBridgePuzzle", example = {2.0, 5.3, 0} } }
object "empLeft_C" { at = {-34.8, 3.6, 58.6},
  object "left_C8Immovable" { at = {7 * brickStep, 0.65, -0.45} },
  object "empSlideMaxPoint3" { at = {6 * brickStep, 0, 0} } }
sandDrop "FallingSand2 (5)" { at = {bridgeX, 10.6, 59.6}, width = 5 }
object "empLeftBridgeDoor" { at = {bridgeX, 0, 60},
  object "leftBridgeDoor" { slides = {0, -10.8, 0}, eased = true, door { size = {5.2, 10.6, 0.7}, sign = "waves" } } }
zoom "stepZoomBack" { at = {bridgeX, 4, 61.5}, size = {5, 8, 1.5},
  from = {"camStep1", "camStep2", "camStep3", "camStep4", "camStep5", "camStep6", "camStep7", "camStep8", "camStep9"} }
