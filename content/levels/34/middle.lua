-- The middle temple, to the north: a hall with a pool, the cover of the third note in its back wall and the two
-- drawings of the dials upstairs on either side of it; a stair along its west wall to the upper floor with the two sets
-- of dials, the hatch in the roof and the ladder that rises to it; and on the roof the ball with the laser.

local front, depth, width = 68, 22, 28
local floor, roof = 7, 13
local back = front + depth

-- Walls -------------------------------------------------------------------------------------------------------------------

wall { at = {0, 0, front + 1}, size = {width + 2, roof + 1, 2}, openings = {{6, 6.5}}, course = 2.6 }
wall { at = {0, 0, back + 1}, size = {width + 2, roof + 1, 2}, course = 2.6 }
each({-1, 1}, function(side)
  return group { at = {side * (width / 2 + 1), 0, front + depth / 2 + 1}, turn = side * 90,
                 wall { size = {depth, roof + 1, 2}, course = 2.6 } }
end)
each({-1, 1}, function(side) return pillar { at = {side * 5.2, 0, front - 0.5}, size = {2.2, 9, 2.2}, color = "pale" } end)
frieze { at = {0, roof - 0.8, front - 0.05}, length = width, height = 0.8 }
sandDrift { at = {-10, 0, front}, length = 8, height = 1.4, reach = 2.4 }
sandDrift { at = {10, 0, front}, length = 6, height = 1.2, reach = 2 }
paving { at = {0, 0.02, front + depth / 2 + 1}, size = {width, depth}, worn = 0.1 }
-- The floors: the upper one with its openings for the stair and the ladder, and the roof with the hatch's.
block { at = {4, floor, front + depth / 2 + 1}, size = {20, 0.6, depth}, color = "stone" }
paving { at = {4, floor + 0.62, front + depth / 2 + 1}, size = {20, depth}, worn = 0.1 }
block { at = {-9, floor, front + 4.5}, size = {6, 0.6, 7}, color = "stone" }
block { at = {-9, floor, back - 2}, size = {6, 0.6, 4}, color = "stone" }
-- The upper floor is open to the sky. In its front west corner a tower carries the ball, with a hatch in its top.
block { at = {-9, floor + 0.6, front + 5.5}, size = {8, roof - floor - 0.6, 7}, color = "stone", bevel = 0.1 }
block { at = {-9, roof, front + 5.5}, size = {8.4, 0.6, 7.4}, color = "pale" }

-- The door, and over it the board's pattern that opens it.
object "empDoorMiddleTemple" { at = {0, 0, front + 0.2},
  door "doorMiddleTemple" { size = {6, 6.5, 1.2}, slides = {0, 6.6, 0}, sign = "sun" } }
boardPattern("1111100000", { at = {0, 8.2, front - 0.1}, scale = 0.6 })
view "camCenterTempleFront" { at = {2.5, 10, 47}, look = {3.8, 4.5, front} }
zoom "centerTempleZoomInfront" { at = {0, 6, front}, size = {26, 12, 3}, from = {"camMain", "camPillarsTopLeft", "camPillarsTopRight"} }
zoom "centerTempleZoomInfrontFromLeft" { at = {0, 6, front}, size = {26, 12, 3}, from = {"camLeftTempleFront", "camRightTempleFront"} }
zoom "centerTempleZoomGoInside" { at = {0, 3.3, front + 1}, size = {6, 6.5, 2.5}, from = "camCenterTempleFront" }
jar "pot35" { at = {-12, 0, front - 2.5}, shards = {"pot35_1", "pot35_2", "pot35_3"}, from = "camCenterTempleFront" }

-- The hall -------------------------------------------------------------------------------------------------------------------

view "camCenterTempleInsideHint" { at = {0, 4.6, front + 3}, look = {0, 3.6, back} }
basin { at = {2, 0, front + 11}, size = {8, 6} }

-- The cover over the third note, and on it the pattern of keys that lifts it.
group { at = {0, 0, back},
  plate { at = {0, 3.4, -0.05}, size = {2.8, 3}, depth = 0.2, color = "ink" },
  note "note3" { at = {0, 3.4, -0.35}, turn = {0, 0, 5}, from = "camCenterTempleInsideHint" },
  object "note3Lid" { at = {0, 0, -0.6}, slides = {0, 4, 0}, eased = true,
    block { at = {0, 1.7, 0}, size = {3.6, 3.6, 0.5}, color = "stone" },
    glyph { at = {-0.9, 4.5, -0.3}, sign = "page", size = 0.9, color = "trim" },
    -- The seventh key is not to be found loose: it is drawn out of the side of the gate's key.
    group { at = {0.55, 4.5, -0.3},
      plate { points = regular(6, 0.42), depth = 0.05, bevel = 0, color = "gold" },
      disc { at = {0, 0, -0.05}, radius = 0.2, depth = 0.03, sides = 6, color = "turquoise" },
      glyph { at = {0.62, 0, -0.05}, turn = {0, 0, -90}, sign = "arrow", size = 0.36, color = "trim" },
      glyph { at = {1.0, 0, -0.05}, sign = "key", size = 0.5, weight = 0.2, color = "gold" } },
    boardPattern("1110110011", { at = {0, 3.0, -0.3}, scale = 0.4, face = "ink" }) },
}

-- A dial that a drag across it turns, an eighth for each quarter unit of the drag, with its eight rests marked round it.
-- It is a flat disc, and its marks lie in the plane of its pointer, so that a pointer seen from aside is not read
-- against the wrong mark. The red dot at the pointer's tip tells a quarter turn one way from one the other way.
-- Under it, fixed, its grip: a bronze bar with notches one eighth's drag apart as the viewpoint `reach` away sees them,
-- and a gold arrow either way across the middle notch, as long as the drag that turns it by one eighth.
function dragDial(name, o)
  local r, step = o.radius, 0.25 * o.reach / 6
  local face = -0.3
  local function head(side) return plate { at = {side * step / 2, 0, 0}, points = {{0, 0}, {-side * 0.16, 0.13}, {-side * 0.16, -0.13}}, depth = 0.04, bevel = 0, color = "gold", glow = 0.5 } end
  return {
    ticks { at = {0, 0, face}, count = 8, radius = r + 0.08, length = 0.22, width = 0.09, color = "gold" },
    object(name) { turns = {0, 0, -360}, from = o.from, touch = 0.1,
      disc { radius = r, depth = 0.2, bevel = 0.06, sides = 24, color = "gold" },
      disc { at = {0, 0, -0.2}, radius = r * 0.86, depth = 0.02, sides = 24, color = "pale" },
      plate { at = {0, 0, -0.22}, points = {{0, r * 0.9}, {r * 0.22, 0}, {0, -r * 0.3}, {-r * 0.22, 0}}, depth = 0.05, bevel = 0, color = "turquoise", glow = 0.3 },
      disc { at = {0, r * 0.7, -0.27}, radius = r * 0.15, depth = 0.03, sides = 10, color = "red", glow = 0.4 } },
    group { at = {0, o.grip, 0},
      box { at = {0, 0, -0.08}, size = {4 * step + 0.3, 0.42, 0.16}, color = "bronze" },
      each(-2, 2, function(k) return box { at = {k * step, 0, -0.17}, size = {0.05, 0.3, 0.04}, color = "ink" } end),
      group { at = {0, 0, -0.2},
        box { size = {step - 0.2, 0.09, 0.04}, color = "gold", glow = 0.5 }, head(-1), head(1) } },
  }
end

-- The drawings of the two sets of dials upstairs, each dial's pointer at the eighth it must show.
function dialDrawing(rests, o)
  return group { at = o.at,
    mural { size = {7, 3.4}, depth = 0.3, face = "pale", border = "bronze" },
    glyph { at = {0, 1.25, -0.35}, sign = o.sign, size = 0.7, color = "trim" },
    each(1, 3, function(i)
      local x = (i - 2) * 2.2
      local a = rests[i] * 45
      return group { at = {x, -0.2, -0.35},
        disc { radius = 0.85, depth = 0.05, color = "stone" },
        ticks { at = {0, 0, -0.06}, count = 8, radius = 0.85, length = 0.2, width = 0.08, color = "ink" },
        group { turn = {0, 0, -a},
          plate { at = {0, 0, -0.08}, points = {{0, 0.75}, {0.18, 0}, {0, -0.25}, {-0.18, 0}}, depth = 0.05, color = "turquoise", glow = 0.3 },
          disc { at = {0, 0.62, -0.14}, radius = 0.14, depth = 0.05, sides = 10, color = "red", glow = 0.4 } } }
    end) }
end
dialDrawing({3, 6, 0}, { at = {-5.5, 4, back - 0.1}, sign = "moon" })
dialDrawing({4, 2, 7}, { at = {7.5, 4, back - 0.1}, sign = "sun" })
view "camCenterTempleInsideHintLeft" { at = {-5.5, 4.2, back - 9.5}, look = {-5.5, 4, back} }
view "camCenterTempleInsideHintRight" { at = {7.5, 4.2, back - 8.5}, look = {7.5, 4, back} }
zoom "centerTempleHintLeftZoom" { at = {-5.5, 4, back - 0.5}, size = {7.4, 3.8, 1.5}, from = "camCenterTempleInsideHint" }
zoom "centerTempleHintRightZoom" { at = {7.5, 4, back - 0.5}, size = {7.4, 3.8, 1.5}, from = "camCenterTempleInsideHint" }
jar "pot45" { at = {2.9, 0, front + 19}, shards = {"pot45_1", "pot45_2", "pot45_3"}, from = "camCenterTempleInsideHint" }

-- The stair along the west wall, and the two ways up it.
stairs { at = {-11, 0, front + 8}, size = {3.6, floor, 10} }
zoom "centerTempleZoomGoUpstairs" { at = {-11, 2, front + 10}, size = {4, 4, 6}, from = "camCenterTempleInsideHint" }
zoom "centerTempleLeftZoom" { at = {-11, 5, front + 15}, size = {4, 4, 4}, from = "camCenterTempleInsideHint" }
view "camCenterTempleOutsideStairs" { at = {-7, 4.6, front + 4}, look = {-11, 3, front + 12} }
view "camCenterTempleInsideStairs" { at = {-11, 7.5, front + 12}, look = {-11, 9, front + 20} }
view "camCenterTempleInsideStairSecond" { at = {-10, floor + 4.2, front + 18.5}, look = {0, floor + 3.5, front + 10} }
view "camCenterTempleLeftVia1" { at = {-8, 4.4, back - 6}, look = {-11, 3, front + 10} }
view "camCenterTempleLeftVia2" { at = {-11, 5.5, front + 13}, look = {-11, 9, front + 20} }

-- The upper floor -------------------------------------------------------------------------------------------------------------

view "camCenterTempleInsideMiddleUpstairs" { at = {4, floor + 4.6, back - 1.2}, look = {-3, floor + 3, front + 4} }
view "camCenterTempleInsideMiddleUpstairsAction" { at = {1, floor + 5, front + 18}, look = {-9, floor + 4, front + 8} }

-- A set of three dials on its panel, each turned by a drag across it, with its rests marked and its grip under it.
local function dialSet(o)
  return group { at = o.at, turn = o.turn,
    mural { size = {(o.pitch or 2.3) * 3.2, 4.4}, depth = 0.4, face = "slate", border = "bronze" },
    glyph { at = {0, 1.5, -0.45}, sign = o.sign, size = 0.5, color = "trim" },
    each(1, 3, function(i)
      local x = (i - 2) * (o.pitch or 2.3)
      return object(o.holders[i]) { at = {x, 0.15, -0.45},
        dragDial(o.dials[i], { radius = 0.6, from = o.from, reach = o.reach, grip = -1.3 }) }
    end) }
end
dialSet { at = {-4.9, floor + 3.4, front + 5.5}, turn = -90, pitch = 2.05, sign = "moon", from = "camCenterTempleInsideLeftPuzzleUpstairs", reach = 8.9,
          holders = {"empCenterTemplePuzzleTopLeftOne", "empCenterTemplePuzzleTopLeftTwo", "empCenterTemplePuzzleTopLeftThree"},
          dials = {"centerTemplePuzzleTopLeftOne", "centerTemplePuzzleTopLeftTwo", "centerTemplePuzzleTopLeftThree"} }
dialSet { at = {5, floor + 3.4, front + 2.3}, turn = 180, sign = "sun", from = "camCenterTempleInsideRightPuzzleUpstairs", reach = 8.9,
          holders = {"empCenterTemplePuzzleTopRightOne", "empCenterTemplePuzzleTopRightTwo", "empCenterTemplePuzzleTopRightThree"},
          dials = {"centerTemplePuzzleTopRightOne", "centerTemplePuzzleTopRightTwo", "centerTemplePuzzleTopRightThree"} }
view "camCenterTempleInsideLeftPuzzleUpstairs" { at = {4.4, floor + 3.5, front + 5.5}, look = {-4.9, floor + 3.3, front + 5.5} }
view "camCenterTempleInsideRightPuzzleUpstairs" { at = {5, floor + 3.5, front + 11.6}, look = {5, floor + 3.3, front + 2} }
zoom "centerTempleZoomLeftPuzzleUpstairs" { at = {-4.4, floor + 3.4, front + 5.5}, size = {1.4, 3.4, 7.6}, from = "camCenterTempleInsideMiddleUpstairs" }
zoom "centerTempleZoomRightPuzzleUpstairs" { at = {5, floor + 3.4, front + 2.8}, size = {7.6, 3.4, 1.4}, from = "camCenterTempleInsideMiddleUpstairs" }

-- The hatch in the roof and the ladder under it, which rises from the hall to the roof.
object "empHatch" { at = {-9, roof + 0.6, front + 8.1},
  object "Hatch" { slides = {3, 0, 0}, block { size = {2.6, 0.3, 1.8}, color = "dark", tone = 1.1 } } }
object "empStairs" { at = {-9, 1, front + 9.3},
  object "Stairs" { slides = {0, floor - 0.4, 0},
    each({-1, 1}, function(side) return block { at = {side * 0.8, 0, 0}, size = {0.2, 6.4, 0.2}, color = "iron" } end),
    each(1, 7, function(i) return block { at = {0, i * 0.85, 0}, size = {1.6, 0.12, 0.2}, color = "bronze" } end) } }
zoom "centerTempleZoomLadders" { at = {-9, floor + 3.2, front + 9.4}, size = {2.4, 6.4, 1.6}, from = "camCenterTempleInsideMiddleUpstairs" }
view "camCenterTempleInsideMiddleDownstairsLadders" { at = {-6, floor + 3.8, front + 15}, look = {-9, floor + 4, front + 9.3} }
view "camCenterTempleInsideMiddleUpstairsLadders" { at = {-9, roof + 4.5, front + 10}, look = {-9, roof + 1, front} }

-- The roof: the ball, which turns on its stand, and its laser. Its view rides it, from behind and above.
block { at = {-9, roof + 0.3, front + 1.2}, size = {2.4, 1.2, 2.4}, color = "dark", tone = 1.1 }
object "ballMain" { at = {-9, roof + 2.6, front + 1.2}, turn = {0, 90 - 7.5, -31},
  ball { radius = 1.1, sides = 14, color = "bronze" },
  disc { turn = {90, 0, 0}, radius = 1.17, hole = 1, depth = 0.3, sides = 18, color = "turquoise", glow = 0.3 },
  cylinder { at = {1, 0, 0}, turn = {0, 0, 90}, radius = 0.3, height = 0.7, sides = 8, color = "gold" },
  beam "ballMainLaser" { radius = 0.1 },
  view "camBallMain" { at = {-5.4, 2.2, -2.5}, look = {12, 0.2, -0.1} },
}
jar "pot80" { at = {-11.8, roof + 0.6, front + 8}, shards = {"pot80_1", "pot80_2", "pot80_3"}, from = "camBallMain" }
