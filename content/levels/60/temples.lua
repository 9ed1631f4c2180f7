-- The two temples. The first stands on the ledge above the first turntables: its door slides up, and inside are a
-- disc board on the left, a second one on the right behind a blocker that the first lifts, and in the middle the small
-- doors that the second opens, with the portal key behind them. The second temple stands beside the second stop: two
-- levers open its gate, and inside a sliding board with a turning bar raises the ladders up to the second turntables.

local boards = include "levels/60/boards"

local floor = -14

-- Inside a temple, a dark plinth along the foot of the walls and a pale cornice under the roof. `doorways` gives, for
-- a wall's turn, the stretch {from, to} along it that the plinth leaves free.
local function innerTrim(doorways)
  return each({0, 90, 180, 270}, function(a)
    local gap = doorways[a]
    local spans = gap and { {-10, gap[1]}, {gap[2], 10} } or { {-10, 10} }
    return group { turn = a,
      each(spans, function(span)
        return block { at = {(span[1] + span[2]) / 2, 0, 9.8}, size = {span[2] - span[1], 0.8, 0.5}, color = "dark", tone = 1.15 }
      end),
      block { at = {0, 13.2, 9.8}, size = {20, 0.8, 0.9}, color = "pale" } }
  end)
end

-- Outside, a banner either side of the door in the wall that faces -x.
local function doorBanners()
  return each({-7, 7}, function(z) return banner { at = {-12.05, 12, z}, turn = 90, size = {3, 8} } end)
end

-- Temple 1, on the ledge (its floor at y = 0), its door facing -x toward the stair.
local t1 = {30, 0, 184}
group { at = t1,
  paving { size = {22, 22}, stone = 4 },
  wall { at = {0, 0, 11}, size = {22, 14, 2} },
  wall { at = {0, 0, -11}, turn = 180, size = {22, 14, 2} },
  -- The back wall has a window either side of the shutters, with the mountains in them.
  wall { at = {11, 0, 0}, turn = 90, size = {22, 14, 2}, openings = {{3, 6, x = -7.6, y = 3.6}, {3, 6, x = 7.6, y = 3.6}} },
  wall { at = {-11, 0, 0}, turn = -90, size = {22, 14, 2}, openings = {{8.4, 10.4}} },
  roof { at = {0, 14, 0}, size = {24, 5, 24} },
  innerTrim { [270] = {-4.2, 4.2} },
  -- Outside, corner piers, and banners by the door.
  each({ {-11.4, -11.4}, {-11.4, 11.4}, {11.4, -11.4}, {11.4, 11.4} }, function(c)
    return pillar { at = {c[1], 0, c[2]}, size = {2.4, 14.4, 2.4} }
  end),
  doorBanners(),
}
view "camTemple1" { at = {t1[1] - 22, 7, t1[3]}, look = {t1[1] - 11, 6, t1[3]} }
zoom "templeZoom" { at = {t1[1] - 12, 7, t1[3]}, size = {1, 12, 14}, from = "camTopPlatformVia2" }
object "empDoor1" { at = {t1[1] - 11.2, 0, t1[3]}, turn = 90,
  door "doorTemple" { size = {8, 10, 0.8}, slides = {0, -9.8, 0}, touch = 0.2, from = "camTemple1",
    grip { at = {0, 2.5, -0.6}, length = 3 }, doorSeal "doorTempleSeal" { reach = 1.6, base = 0.1, height = 9.9 },
    -- It sinks into the floor: the arrows say which way to pull it.
    each({4.6, 7.2}, function(y) return glyph { at = {0, y, -0.45}, sign = "arrow", turn = {0, 0, 180}, size = 2, color = "pale" } end) },
  -- A gold catch on each jamb: the door stays down and lets one in only once its top has been pulled below them.
  each({-3.9, 3.9}, function(x)
    return group { at = {x, 2.3, -0.7},
      box { size = {0.7, 0.35, 0.7}, color = "gold" },
      glyph { at = {0, 0.9, -0.36}, sign = "arrow", turn = {0, 0, 180}, size = 1, color = "gold" } }
  end) }
zoom "templeZoomInside" { at = {t1[1] - 11.5, 5, t1[3]}, size = {1, 10, 8}, from = "camTemple1" }
view "camTemple1Inside" { at = {t1[1] - 9, 7, t1[3]}, look = {t1[1] + 10, 5, t1[3]} }
zoom "temple1InsideLeftZoom" { at = {t1[1] + 4, 6, t1[3] + 9.8}, size = {8, 8, 1}, from = "camTemple1Inside" }
zoom "temple1InsideRightZoom" { at = {t1[1] + 4, 6, t1[3] - 9.8}, size = {8, 8, 1}, from = "camTemple1Inside" }
zoom "temple1InsideMidZoom" { at = {t1[1] + 10, 5, t1[3]}, size = {1, 6, 6}, from = "camTemple1Inside" }

-- The board on the left wall (rot2).
view "camTemplePuzzle1" { at = {t1[1] + 4, 6, t1[3] + 0.5}, look = {t1[1] + 4, 6, t1[3] + 10} }
group { at = {t1[1] + 4, 6, t1[3] + 9.9},
  object "templePuzzleHolder1" {
    boards.discs { from = "camTemplePuzzle1", step = 2.2,
      discs = { {"p2rotLeft1", "p2rotRight1"}, {"p2rotLeft2", "p2rotRight2"} }, inverse = { {true, false}, {false, true} }, targets = { {0.75, 0.25}, {0.75, 0.25} },
      buttons = { top = {"p2bTop1", "p2bTop2"}, bottom = {"p2bBot1", "p2bBot2"}, left = {"p2bLeft1", "p2bLeft2"}, right = {"p2bRight1", "p2bRight2"} } } } }

-- The board on the right wall (rot3), behind the blocker that the left board lifts.
view "camRightTemple1" { at = {t1[1] + 4, 6.5, t1[3] + 4}, look = {t1[1] + 4, 5.5, t1[3] - 10} }
group { at = {t1[1] + 4, 6, t1[3] - 9.9}, turn = 180,
  object "templePuzzleHolder2" {
    boards.discs { from = "camRightTemple1", step = 2.2,
      discs = { {"p3rotLeft1", "p3rotRight1"}, {"p3rotRight2", "p3rotLeft2"}, {"p3rotLeft3", "p3rotRight3"} },
      inverse = { {true, false}, {false, true}, {true, false} },
      targets = { {0.5, 0.25}, {0.75, 0.5}, {0.5, 0.25} },
      buttons = { top = {"p3bTop1", "p3bTop2"}, bottom = {"p3bBot1", "p3bBot2"}, left = {"p3bLeft1", "p3bLeft2", "p3bLeft3"},
                  right = {"p3bRight1", "p3bRight2", "p3bRight3"} } },
    object "temple1p2Blocker" { at = {0, 0, -1.2}, slides = {0, 10, 0}, eased = true,
      box { size = {10, 12, 1}, bevel = 0.2, color = "stone" },
      frame { at = {0, 0, -0.5}, size = {9.1, 11.1}, width = 0.45, depth = 0.2, color = "pale" },
      -- Carved with the rule of the disc boards: a clockwise button turns a pale disc clockwise and a dark disc the
      -- other way, as each disc's own small sign says: the button's sign, then the disc, then how that disc turns.
      each({ {2.6, false}, {-2.6, true} }, function(row)
        local y, dark = row[1], row[2]
        return group { at = {0, y, -0.5},
          disc { at = {-3.3, 0, 0}, radius = 0.8, hole = 0.65, depth = 0.1, color = "dark" },
          glyph { at = {-3.3, 0, -0.05}, sign = "clockwise", size = 0.9, color = "gold" },
          glyph { at = {-1.5, 0, -0.05}, sign = "arrow", turn = {0, 0, -90}, size = 1, color = "dark" },
          disc { at = {0.6, 0, 0}, radius = 1.3, hole = 1.1, depth = 0.1, color = "pale" },
          disc { at = {0.6, 0, 0}, radius = 1.0, depth = 0.25, color = dark and "dark" or "stone" },
          glyph { at = {0.6, -0.45, -0.27}, sign = dark and "anticlockwise" or "clockwise", size = 0.55, color = dark and "pale" or "ink" },
          glyph { at = {3.4, 0, -0.05}, sign = dark and "anticlockwise" or "clockwise", size = 2, color = "dark" } }
      end) } } }

-- In the middle, two small iron shutters with the portal key behind them; the board behind the blocker opens them.
view "camTemple1IItem" { at = {t1[1] + 3, 5, t1[3]}, look = {t1[1] + 10, 4, t1[3]} }
view "camActionItem" { at = {t1[1] + 2, 6, t1[3]}, look = {t1[1] + 10, 4, t1[3]} }
group { at = {t1[1] + 9.9, 4, t1[3]}, turn = 90,
  box { at = {0, 0, 0.4}, size = {5, 5, 1}, color = "dark" },
  -- A shrine round them: two piers and a lintel, clear of the shutters' travel.
  each({-5.2, 5.2}, function(x) return pillar { at = {x, -4, -0.1}, size = {1.4, 8.6, 1} } end),
  block { at = {0, 3.3, -0.2}, size = {12, 1.3, 1.2}, color = "pale" },
  object "empHandleHolder" {
    object "handleBase" {
      -- They close over each other, and each bears a column of the three rows of discs on the board that opens them.
      object "handleDoor1" { at = {-1.1, 0, -0.4}, slides = {-2.1, 0, 0}, box { at = {0.05, 0, 0}, size = {2.4, 4, 0.3}, color = "iron", tone = 1.3 },
        each({1.25, 0, -1.25}, function(y) return disc { at = {0, y, -0.15}, radius = 0.45, hole = 0.3, depth = 0.06, color = "pale" } end) },
      object "handleDoor2" { at = {1.1, 0, -0.48}, slides = {2.1, 0, 0}, box { size = {2.1, 4, 0.3}, color = "iron", tone = 1.3 },
        box { at = {-1, 0, -0.16}, size = {0.1, 4, 0.04}, color = "black" },
        each({1.25, 0, -1.25}, function(y) return disc { at = {0, y, -0.15}, radius = 0.45, hole = 0.3, depth = 0.06, color = "pale" } end) } } } }

-- Temple 2, beside the second stop -----------------------------------------------------------------------------------

local t2 = {30, floor, 352}
group { at = t2,
  paving { size = {22, 22}, stone = 4 },
  wall { at = {0, 0, 11}, size = {22, 14, 2} },
  wall { at = {0, 0, -11}, turn = 180, size = {22, 14, 2} },
  wall { at = {11, 0, 0}, turn = 90, size = {22, 14, 2}, openings = {{8.4, 12.4, x = 4}} },
  wall { at = {-11, 0, 0}, turn = -90, size = {22, 14, 2}, openings = {{9.4, 10.4}} },
  -- The roof, with the hatch that the ladders rise through (wide enough for the climb up them), and the one above the hall that the way back drops through.
  each({ {-9, 0, 6, 24}, {-2.75, -6.75, 6.5, 10.5}, {-2.75, 6.75, 6.5, 10.5}, {3.75, 0, 6.5, 24}, {9, -4, 4, 16}, {9, 10, 4, 4},
         {11.5, 0, 1, 24} }, function(b)
    return box { at = {b[1], 14.5, b[2]}, size = {b[3], 1, b[4]}, color = "stone", top = "snow" }
  end),
  innerTrim { [90] = {-0.2, 8.2}, [270] = {-4.7, 4.7} },
  -- Outside, piers at the front corners (the nave meets the back ones), and banners by the gate.
  each({-11.4, 11.4}, function(z) return pillar { at = {-11.4, 0, z}, size = {2.4, 14.4, 2.4} } end),
  doorBanners(),
}
view "camTemple2Door" { at = {t2[1] - 22, floor + 7, t2[3]}, look = {t2[1] - 11, floor + 5, t2[3]} }
zoom "temple2OutZoom" { at = {t2[1] - 12, floor + 6, t2[3]}, size = {1, 10, 12}, from = "camCart" }
-- It sinks into its slot in the threshold, levers and all, so that nothing of it stands over the roof afterwards.
object "gateTemple2" { at = {t2[1] - 11.2, floor, t2[3]}, turn = 90, slides = {0, -9.5, 0},
  box { at = {0, 4.5, 0}, size = {9, 9, 0.6}, color = "iron" },
  -- Behind each lever, the way it swings: out, away from the other.
  glyph { at = {-3, 4.5 + 0.26 * 3.6, -0.32}, sign = "quarterAnticlockwise", size = 3.6, color = "pale" },
  glyph { at = {3, 4.5 + 0.26 * 3.6, -0.32}, sign = "quarterClockwise", size = 3.6, color = "pale" },
  lever "lever1Gate1" { at = {-3, 4.5, -0.5}, turn = {0, 0, -45}, turns = {0, 0, 90}, length = 2.5, from = "camTemple2Door" },
  lever "lever2Gate1" { at = {3, 4.5, -0.5}, turn = {0, 0, 45}, turns = {0, 0, -90}, length = 2.5, from = "camTemple2Door" } }
zoom "temple2InZoom" { at = {t2[1] - 11.5, floor + 5, t2[3]}, size = {1, 10, 8}, from = "camTemple2Door" }
view "camTemple2In" { at = {t2[1] - 8, floor + 7, t2[3]}, look = {t2[1] + 10, floor + 5, t2[3]} }
view "camTemple2Action" { at = {t2[1] - 6, floor + 8, t2[3] - 4}, look = {t2[1] + 10, floor + 5, t2[3] + 6} }
zoom "temple2PuzzleZoom" { at = {t2[1] + 10.6, floor + 6, t2[3] - 4}, size = {1, 12, 8}, from = "camTemple2In" }
-- The third board fills the end of a tall nave behind the temple's east arch: its blocks keep up with the finger only
-- at this size.
group { at = {t2[1] + 11, floor, t2[3] - 4},
  paving { at = {25, 0.02, 0}, size = {50, 38}, stone = 6 },
  wall { at = {25, 0, -19}, turn = 180, size = {52, 34, 2}, course = 6, ruin = 0.35 },
  wall { at = {25, 0, 19}, size = {52, 34, 2}, course = 6, ruin = 0.35 },
  wall { at = {50, 0, 0}, turn = 90, size = {40, 34, 2}, course = 6 },
  wall { at = {0, 14, 0}, turn = -90, size = {40, 20, 2}, course = 6 },
  each({-16.6, 16.6}, function(z) return pillar { at = {48.4, 0, z}, size = {2.4, 34, 2.6} } end),
}
view "camTemple2Puzzle" { at = {t2[1] + 15, floor + 12, t2[3] - 4}, look = {t2[1] + 60, floor + 17, t2[3] - 4} }
group { at = {t2[1] + 60, floor + 17, t2[3] - 4}, turn = 90,
  boards.slide { name = "puzzle3SquareHolder", from = "camTemple2Puzzle", step = 6,
    layout = { {6, 5, 21, 5, 14}, {2, 1, 17, 1, 2}, {2, 1, 33, 1, 2}, {2, 2, 17, 2, 2}, {1, 2, 18, 2, 1} },
    marker = function(r, c)
      local names = { [0] = { [0] = "empPuzzle3_1", "empPuzzle3_5", "empPuzzle3_9", "empPuzzle3_11", "empPuzzle3_15" },
                      { [0] = "empPuzzle3_2", "empPuzzle3_6", [3] = "empPuzzle3_12", [4] = "empPuzzle3_16" },
                      { [0] = "empPuzzle3_3", [4] = "empPuzzle3_17" },
                      { [0] = "empPuzzle3_4", "empPuzzle3_7", [3] = "empPuzzle3_13", [4] = "empPuzzle3_18" },
                      { [1] = "empPuzzle3_8", [2] = "empPuzzle3_10", [3] = "empPuzzle3_14" } }
      return names[r][c] or false
    end,
    -- The free cells in the bar's way are struck through. The one that a block stands on at the start has its strokes
    -- proud of the block, so that the block is seen to stand in the bar's way.
    marked = function(r, c)
      local struck = { [1] = { [4] = true }, [2] = { [0] = true, [4] = true }, [3] = { [0] = true, [1] = true }, [4] = { [1] = true } }
      if not (struck[r] and struck[r][c]) then return nil end
      return group { at = {0, 0, (r == 4 and c == 1) and -2.5 or -0.1},
        each({-1.6, 0, 1.6}, function(d)
          local a = 2.1 - math.abs(d) / 2
          return stroke { points = { {d / 2 - a, d / 2 + a}, {d / 2 + a, d / 2 - a} }, width = 0.3, color = "gold", glow = 0.2 }
        end) }
    end,
    pieces = { {"puzzle3GoalMover", 0, 0, true}, {"puzzle3Mover1", 4, 1}, {"puzzle3Mover2", 4, 3} },
    -- The bar turns about the middle cell and bars the column, or the row, that it lies along.
    bar = function(at)
      -- Its collider is the bar and its hub alone, without the collar: the board sweeps it to find what stops the bar.
      return object "puzzle3RotatingPlaster" { at = at(2, 2, -1.2), axis = "-y", from = "camTemple2Puzzle",
        touch = { at = {0, 0, -0.4}, size = {4.8, 27.6, 2.3} },
        box { size = {3.6, 27.6, 1.5}, bevel = 0.3, color = "gold" },
        disc { at = {0, 0, -0.9}, radius = 2.4, depth = 0.6, sides = 12, color = "turquoise" },
        glyph { at = {0, 0, -1.55}, sign = "clockwise", size = 3.4, color = "ink" },
        -- A knob, not a button: the ridges of its grip stand out all round its edge, where the fingers take it.
        each(0, 11, function(k)
          local a = 30 * k + 15
          return box { at = {2.55 * sin(a), 2.55 * cos(a), -1.15}, turn = {0, 0, -a}, size = {0.7, 0.95, 1.1}, bevel = 0.12, color = "turquoise", tone = 1.15 }
        end),
        -- Round the hub, the way a finger goes to turn it: a fingertip set down on the collar, and a long arrow round
        -- from there, clockwise.
        disc { at = {0, 0, -0.75}, radius = 4.1, hole = 2.45, depth = 0.3, sides = 24, color = "turquoise", tone = 0.6 },
        group { at = {0, 0, -1.07},
          curvedArrow(3.3, 40, 320, {0, 0}, "white", 3.6),
          patch { at = {3.3 * sin(40), 3.3 * cos(40), 0}, points = regular(12, 0.55), coat = 3, color = "white" } } }
    end,
    -- Its ends swing clockwise through the two quarters drawn in gold, to lie along the middle row where the outline
    -- is: a block standing anywhere in those quarters stops it, so the free cells there are struck through.
    extra = {
      each({0, 180}, function(from)
        local tip = from + 90
        return group {
          stroke { at = {0, 0, -0.6}, points = arc(13.8, from + 6, tip - 8), width = 0.9, color = "gold", glow = 0.45 },
          glyph { at = {13.4 * sin(tip - 6), 13.4 * cos(tip - 6), -0.62}, sign = "arrow", turn = {0, 0, 180 - from}, size = 3.2, color = "gold", glow = 0.45 } }
      end),
      stroke { at = {0, 0, -0.58}, points = rectangle(27.6, 3.6, 0.3), closed = true, width = 0.35, color = "gold", glow = 0.3 },
    },
  },
}
-- The ladders at the back, behind their two doors, rise when the board is solved.
object "ladderDoor1" { at = {t2[1] + 10.4, floor, t2[3] + 5}, slides = {0, 0, -2.2}, box { at = {0, 4.5, 1.1}, size = {0.4, 9, 2.2}, color = "bronze" } }
object "ladderDoor2" { at = {t2[1] + 10.4, floor, t2[3] + 7}, slides = {0, 0, 2.2}, box { at = {0, 4.5, -1.1}, size = {0.4, 9, 2.2}, color = "bronze" } }
object "laddersRise" { at = {t2[1] + 9, floor - 12, t2[3] + 6}, slides = {0, 12, 0},
  each({-1, 1}, function(s) return box { at = {0, 12, s * 1.2}, size = {0.3, 24, 0.3}, color = "wood" } end),
  each(1, 11, function(k) return box { at = {0, k * 2, 0}, size = {0.25, 0.25, 2.4}, color = "wood" } end) }
zoom "temple2LaddersZoom" { at = {t2[1] + 9, floor + 6, t2[3] + 6}, size = {2, 12, 4}, from = "camTemple2In" }
view "camLaddersVia1" { at = {t2[1] + 6, floor + 7, t2[3] + 6}, look = {t2[1] + 9, floor + 14, t2[3] + 6} }
view "camLaddersVia2" { at = {t2[1] + 7, floor + 7, t2[3] + 6}, look = {t2[1] + 9, floor + 20, t2[3] + 6} }
view "camPlatforms2Via1" { at = {t2[1] + 8, floor + 22, t2[3] + 6}, look = {t2[1], floor + 22, t2[3] + 30} }
view "camPlatforms2Via2" { at = {t2[1] - 2, floor + 24, t2[3] + 14}, look = {0, floor, t2[3] + 60} }

-- The portal key, behind the small doors of temple 1.
item "portalKeyPickup" { at = {t1[1] + 9.8, 4, t1[3]}, turn = 90, scale = 0.55, pose = {0, 0, 0, 35.8, -111.7, -97.8, 14}, from = "camTemple1IItem", portalKey {} }

-- A path trodden from the track to the second temple's gate: the way back up to the balcony from wherever the cart is.
trail { at = {0, floor + 0.04, 0}, points = { {3, 334}, {10, 346}, {18, 352} }, width = 4 }
