-- The hall on the shelf and the cart on its turntable. The hall's left board (the first sliding puzzle) moves the slab
-- that hides the right one; the right one opens the door to the cart. In the cart's room, the lever on the left
-- raises the big door ahead, the lever on the right turns the turntable until its rail points at the door.

local rails = include "levels/60/track"
local boards = include "levels/60/boards"

-- The shelf: a block of rock whose top is the hall's floor, ending in a cliff at z = 22. The hall is a courtyard open
-- to the sky, as tall as a tower, for its two boards are carved into its front wall at the size of a house: a block
-- moves nine units for every unit that the finger does, and only on a board of that size does it stay under the
-- finger.
group {
  box { at = {0, -30, -24}, size = {96, 60, 92}, color = "rock", top = "snow" },
  paving { at = {0, 0.02, -38}, size = {82, 50}, stone = 6 },
  wall { at = {-42, 0, -38}, turn = -90, size = {52, 34, 2}, course = 4.5, ruin = 0.45 },
  wall { at = {42, 0, -38}, turn = 90, size = {52, 34, 2}, course = 4.5, ruin = 0.45 },
  wall { at = {0, 0, -64}, turn = 180, size = {86, 34, 2}, course = 6 },
  wall { at = {0, 0, -12}, size = {86, 34, 2}, course = 3.4, openings = {{10.4, 12.4}} },
  -- Buttresses between the boards and at the corners.
  each({-7, 7}, function(x) return pillar { at = {x, 0, -15.2}, size = {2.6, 34, 2.4} } end),
  each({-30, 30}, function(x) return pillar { at = {x, 0, -61.2}, size = {2.6, 34, 2.4} } end),
  -- Over the door to the cart, between the buttresses: a dressed lintel, and high up a banner under icicles.
  block { at = {0, 12.4, -14.45}, size = {11.4, 1.7, 0.9}, color = "pale" },
  banner { at = {0, 31.2, -14.05}, size = {5, 13} },
  icicles { at = {0, 33.9, -14.3}, length = 11, size = 1 },
  -- Snow blown into the foot of the side walls.
  each({ {-39.5, -22, 90}, {-39, -44, 90}, {39.5, -27, 90}, {39, -50, 90} }, function(d)
    return drift { at = {d[1], 0, d[2]}, turn = d[3], size = {9, 1.2, 4} }
  end),
  -- Banners down the inner faces of the side walls, below what the years have left of their tops.
  each({ {-40.9, -28}, {-40.9, -48}, {40.9, -28}, {40.9, -48} }, function(b)
    return banner { at = {b[1], 15, b[2]}, turn = b[1] < 0 and -90 or 90, size = {3.6, 9} }
  end),
  -- The cart's room, open to the sky, between walls of coursed stone.
  each({-1, 1}, function(side) return wall { at = {side * 13, 0, 4}, turn = side * 90, size = {30, 7, 6}, course = 2.4 } end),
  wall { at = {0, 0, 14}, size = {20, 18, 2}, openings = {{10.4, 12.4}} },
}

view "camMain" { at = {0, 9, -60}, look = {0, 11, -12} }
view "camPuzzle1" { at = {-24, 17, -59}, look = {-24, 17, -12} }
view "camPuzzle2" { at = {16, 17, -59}, look = {16, 17, -12} }
view "camPuzzle1Action" { at = {-6, 14, -58}, look = {20, 17, -12} }
view "camPuzzle2Action" { at = {0, 8, -40}, look = {0, 6, -12} }

zoom "puzzle1Zoom" { at = {-24, 17, -14.6}, size = {31, 31, 1}, from = "camMain" }
zoom "puzzle2Zoom" { at = {16, 17, -14.6}, size = {13, 31, 1}, from = "camMain" }
zoom "firstRoomZoom" { at = {0, 5, -14.5}, size = {10, 10, 1}, from = "camMain" }

-- The first board: four blocks in the middle row, the slider at its left end; the slider must reach the gold ring at
-- the right end, and the blocks make way up and down.
group { at = {-24, 17, -14},
  boards.slide { name = "puzzle1Holder", from = "camPuzzle1", step = 6,
    layout = { {1, 2, 1, 2, 1}, {1, 2, 1, 2, 1}, {6, 6, 6, 6, 14}, {1, 1, 2, 1, 1}, {1, 1, 2, 1, 1} },
    marker = function(r, c)
      local names = { [0] = { [1] = "empPuzzle1_1", [3] = "empPuzzle1_2" }, { [1] = "empPuzzle1_3", [3] = "empPuzzle1_4" },
                      { [0] = "empPuzzle1_5", "empPuzzle1_6", "empPuzzle1_7", "empPuzzle1_8", "empPuzzle1_9" },
                      { [2] = "empPuzzle1_10" }, { [2] = "empPuzzle1_11" } }
      return names[r][c] or false
    end,
    pieces = { {"puzzle1GoalMover", 2, 0, true}, {"puzzle1Mover1", 2, 1}, {"puzzle1Mover2", 2, 2}, {"puzzle1Mover3", 2, 3} } },
}

-- The second board, behind its slab. The slider may cross the narrow groove that the blocks cannot.
group { at = {16, 17, -14},
  boards.slide { name = "puzzle2Holder", from = "camPuzzle2", step = 6,
    layout = { {1, 14}, {2, 6}, {2, 5}, {2, 6}, {1, 6} },
    marker = function(r, c)
      local names = { [0] = { [1] = "empPuzzle2_1" }, { [0] = "empPuzzle2_3", "empPuzzle2_2" }, { [0] = "empPuzzle2_4", "empPuzzle2_hole" },
                      { [0] = "empPuzzle2_5", "empPuzzle2_6" }, { [1] = "empPuzzle2_7" } }
      return names[r][c] or false
    end,
    pieces = { {"puzzle2GoalMover", 4, 1, true}, {"puzzle2Mover4", 3, 0}, {"puzzle2Mover3", 2, 0}, {"puzzle2Mover2", 1, 0}, {"puzzle2Mover1", 1, 1} },
    extra = object "puzzle2Hider" { at = {0, 0, -2.8}, slides = {15.5, 0, 0}, eased = true,
      box { size = {14.6, 32.4, 1.2}, bevel = 0.3, color = "stone" },
      -- A plain slab of the wall's stone, dressed with a pale border.
      frame { at = {0, 0, -0.6}, size = {13.2, 31}, width = 0.7, depth = 0.3, color = "pale" } } },
}

-- The door to the cart, which the second board opens. A sheet in it, and in the others that rise or sink, hides what lies
-- beyond its seams with the jambs.
door "doorBig0" { at = {0, 0, -12}, size = {10, 12, 1.2}, slides = {0, 11.5, 0},
  doorSeal "doorBig0Seal" { width = 10, reach = 1.6, base = 0.1 } }

-- The cart's room -------------------------------------------------------------------------------------------------

view "camCartLook" { at = {0, 7, -9}, look = {0, 2.5, 2} }
view "camCartLeft" { at = {-6.9, 5.6, 4}, look = {-6.9, 5.4, 13} }
view "camCartRight" { at = {8.5, 7.5, -6.5}, look = {0, 0, 1} }
zoom "cartEnterZoom" { at = {0, 2.5, 0}, size = {5, 5, 7}, from = "camCartLook" }
zoom "cartLeftZoom" { at = {-7.4, 4.5, 12.4}, size = {4.4, 6, 1}, from = "camCartLook" }
zoom "cartRightZoom" { at = {5.6, 2.5, -3.6}, size = {2.5, 5, 2.5}, from = "camCartLook" }
zoom "startBack1Zoom" { at = {0, 4, -11}, size = {12, 8, 1}, from = {"camCartLeft", "camCartRight"} }
zoom "startBack2Zoom" { at = {4, 3, 4}, size = {5, 6, 6}, from = "camCartLeft" }
zoom "startBack3Zoom" { at = {-4, 3, 4}, size = {5, 6, 6}, from = "camCartRight" }

-- The door lever, on the wall beside the big door: pulled down, it raises the door while it is held.
object "startHolder1" { at = {-7.9, 3.6, 12.6},
  box { at = {0, 0, 0.4}, size = {3.0, 3.4, 0.6}, color = "dark" },
  -- Beside the groove, large enough to read from the lever's view: the hourglass of a lever that works only while it
  -- is held, as on the cart's, and under it a pull down, one chevron after another.
  group { at = {-0.72, 0, 0.08},
    glyph { at = {0, 1.05, 0}, sign = "hourglass", size = 0.75, weight = 0.15, color = "pale" },
    each({0.2, -0.3}, function(y) return glyph { at = {0, y, 0}, turn = {0, 0, 180}, sign = "chevron", size = 0.75, weight = 0.15, color = "pale" } end),
    glyph { at = {0, -1.05, 0}, turn = {0, 0, 180}, sign = "arrow", size = 0.75, color = "pale" } },
  -- The handle rides its groove down the holder's face as far as it is pulled, and slips back up when let go.
  group { at = {0.55, 0, 0.1},
    track { at = {0, 0.85, 0}, to = {0, -1.7}, stops = 2, width = 0.5 },
    slider "leverStartRotator" { at = {0, 0.85, 0}, size = 0.9, depth = 0.5, slides = {0, -1.7, 0}, from = "camCartLeft" } } }

-- The turntable's lever, on a post at the table's right: forward turns the table one way, back the other, and let go
-- it comes back upright.
object "startHolder2" { at = {5.6, 0, -3.6},
  box { at = {0, 1.2, 0}, turn = 131, size = {1.2, 2.4, 1.2}, color = "dark" },
  -- Its face, toward the viewer: pushed up, the table turns clockwise as seen from above, and pulled down the other
  -- way, while the lever is held. The gold rest on the ring, toward the door, is where its rail must come to.
  group { at = {0, 1.2, 0}, turn = 311,
    group { at = {0, 0, -0.62},
      glyph { at = {0, 0.78, 0}, sign = "arrow", size = 0.45, color = "pale" },
      glyph { at = {0, 0.3, 0}, sign = "clockwise", size = 0.5, weight = 0.16, color = "pale" },
      box { at = {0, 0, 0.02}, size = {0.8, 0.06, 0.04}, color = "pale" },
      glyph { at = {0, -0.3, 0}, sign = "anticlockwise", size = 0.5, weight = 0.16, color = "pale" },
      glyph { at = {0, -0.78, 0}, turn = {0, 0, 180}, sign = "arrow", size = 0.45, color = "pale" } } },
  lever "leverStartRotator2" { at = {0, 2.4, 0}, turn = {-45, 131, 0}, turns = {90, 0, 0}, length = 2.6, from = "camCartRight" } }

local cart = object "cart" { basis = {0, -90, 0}, touch = 0,
  box { at = {0, 1.9, 0}, size = {4.4, 2.6, 6.4}, bevel = 0.25, color = "iron", tone = 1.2 },
  box { at = {0, 3.3, 0}, size = {4.8, 0.3, 6.8}, color = "bronze", tone = 0.8 },
  -- A bronze step and grab bar on either side, below the rim: a cart to climb into.
  each({-1, 1}, function(side) return {
    box { at = {side * 2.45, 1.3, -1.4}, size = {0.5, 0.18, 1.6}, color = "bronze", tone = 1.1 },
    box { at = {side * 2.55, 2.6, -1.4}, size = {0.16, 0.16, 1.8}, color = "bronze", tone = 1.1 },
    each({-2.2, -0.6}, function(z) return box { at = {side * 2.4, 2.6, z}, size = {0.4, 0.16, 0.16}, color = "bronze", tone = 1.1 } end) } end),
  -- A lamp on its front shows the way it faces.
  cylinder { at = {0, 2.2, 3.25}, turn = {90, 0, 0}, radius = 0.7, height = 0.3, sides = 12, color = 0xFFF0B0, glow = 1 },
  object "wheels2" { each({-1.9, 1.9}, function(x) return cylinder { at = {x, 0.9, 2}, turn = {0, 0, 90}, radius = 0.9, height = 0.4, sides = 12, color = "dark" } end) },
  object "wheels1" { each({-1.9, 1.9}, function(x) return cylinder { at = {x, 0.9, -2}, turn = {0, 0, 90}, radius = 0.9, height = 0.4, sides = 12, color = "dark" } end) },
  note "note1" { at = {-1.1, 4.3, 2.9}, turn = {-15, 0, 0}, scale = 0.6, from = "camCart" },
  view "camCart" { at = {0, 5.6, -1.8}, turn = {10, 0, 0} },
  -- Forward drives the cart on, back drives it back, wherever it stands: both ways are marked on the rim either side of
  -- the lever's foot, and the lever stands inside the view, where a finger has room to push it.
  lever "cartControl" { at = {1.2, 3.3, 1.2}, scale = 0.6, turn = {-35, 0, 0}, turns = {70, 0, 0}, length = 2.2, from = "camCart" },
  glyph { at = {0.55, 3.47, 0.6}, turn = {90, 0, 180}, sign = "arrow", size = 0.6, color = "gold", tone = 0.8 },
  -- It rolls for as long as the lever is held over, and stops where it is let go, unless it was pushed right over: a
  -- short push held is a short ride (the hourglass between one small arrow each way, near), a push right over runs on
  -- by itself to the next stop (two gold arrows up to a bar, far, on the right), and a pull right over runs back by
  -- itself, all the way to the stop before (two gold arrows down to a bar, on the left).
  glyph { at = {-0.05, 3.47, 1.75}, turn = {90, 0, 0}, sign = "hourglass", size = 0.5, weight = 0.14, color = "pale" },
  glyph { at = {0.55, 3.47, 1.75}, turn = {90, 0, 0}, sign = "arrow", size = 0.45, color = "pale" },
  glyph { at = {-0.65, 3.47, 1.75}, turn = {90, 0, 180}, sign = "arrow", size = 0.45, color = "pale" },
  box { at = {-0.05, 3.46, 2.12}, size = {2.0, 0.02, 0.05}, color = "pale", tone = 0.8 },
  each({2.45, 2.95}, function(z) return glyph { at = {0.55, 3.47, z}, turn = {90, 0, 0}, sign = "arrow", size = 0.42, color = "gold", glow = 0.4 } end),
  box { at = {0.55, 3.47, 3.3}, size = {0.8, 0.02, 0.1}, color = "gold", glow = 0.4 },
  each({2.72, 3.15}, function(z) return glyph { at = {-0.65, 3.47, z}, turn = {90, 0, 180}, sign = "arrow", size = 0.42, color = "gold", glow = 0.4 } end),
  box { at = {-0.65, 3.47, 2.36}, size = {0.8, 0.02, 0.1}, color = "gold", glow = 0.4 },
}

object "startRoParent" { rails.turntable("roPlatformStart", {0, 0, 0}, 0, 1, cart) }

-- The big door that the cart passes through, raised by the lever while it is held. Shut, it stops a tap for what lies
-- beyond it. Its gold foot reaches out over the gauge on the jamb, and rides up it as the door rises.
door "doorBig1" { at = {0, 0, 14}, size = {10, 12, 1.2}, slides = {0, 11.5, 0}, from = "camCart",
  box { at = {0, 0.4, -0.7}, size = {10, 0.5, 0.2}, color = "gold", glow = 0.3 },
  box { at = {-5.55, 0.4, -1.05}, size = {1.2, 0.5, 1.0}, color = "gold", glow = 0.3 },
  -- Its sheet is no higher than the wall hides it when the door is up.
  doorSeal "doorBig1Seal" { width = 10, reach = 1.6, base = 0.1, height = 6.4 } }
-- The door's travel, on the jamb at the lever's side: the iron rack that its gold foot climbs, a tooth every half unit,
-- the first just over the foot at rest, so that even a short pull shows; and the gold mark where the door stays up.
-- The teeth are all alike and face the door, as a rack's do, so that nobody counts them for a code.
group { at = {-5.9, 0, 12.9},
  box { at = {0, 5.5, 0}, size = {0.6, 11, 0.3}, color = "iron", tone = 0.8 },
  each(0, 17, function(k) return box { at = {0.38, 0.9 + k / 2, -0.05}, size = {0.3, 0.22, 0.3}, color = "iron" } end),
  box { at = {0, 10.2, -0.15}, size = {1.3, 0.5, 0.12}, color = "gold", glow = 0.3 } }
-- The lever's chain: up the wall from its holder, over a wheel and along to the head of the door's frame.
group { at = {-7.3, 0, 12.85},
  tube { path = {{0, 5.4, 0}, {0, 12.9, 0}, {4.3, 12.9, 0}}, radius = 0.16, sides = 6, color = "iron" },
  each(0, 9, function(k) return box { at = {0, 5.7 + 0.72 * k, -0.12}, size = {0.42, 0.32, 0.1}, color = "iron", tone = 0.8 } end),
  each(0, 4, function(k) return box { at = {0.5 + 0.75 * k, 12.9, -0.12}, size = {0.32, 0.42, 0.1}, color = "iron", tone = 0.8 } end),
  each({0, 4.3}, function(x) return cylinder { at = {x, 12.9, -0.15}, turn = {90, 0, 0}, radius = 0.55, height = 0.3, sides = 12, color = "iron", tone = 0.8 } end),
  box { at = {4.3, 12.6, 0}, size = {0.3, 0.7, 0.2}, color = "iron" } }

