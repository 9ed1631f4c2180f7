-- Behind the gate: the court inside the outer ring, the steps up to the second ring and its gate with four beams, and
-- the second ring's twenty stones on a stele at the foot of the steps.

local cx, cz = centre[1], centre[3]

-- A ring of wall about the middle, of `radius`, from one angle to another (degrees from straight ahead, clockwise seen
-- from above), standing on `y`.
local function ringWall(radius, height, from, to, y, segments, o)
  o = o or {}
  local step = (to - from) / segments
  local length = 2 * radius * sin(step / 2) + 0.6
  return each(0, segments - 1, function(i)
    local a = from + (i + 0.5) * step
    return wall { at = {cx + radius * sin(a), y, cz - radius * cos(a)}, turn = a, size = {length, height, o.depth or 2},
                  course = o.course or 3, ruin = o.ruin or 0 }
  end)
end

object "Cube" {
  paving { at = {0, 0, 38}, size = {54, 46}, worn = 0.05 },
  -- Fallen away at the back, where the portal looks out over the sands.
  ringWall(30, 10, 40, 158, 0, 5, { course = 3.4, depth = 2.4 }),
  ringWall(30, 10, 202, 320, 0, 5, { course = 3.4, depth = 2.4 }),
  -- Where the front meets the ring on either side.
  each({-1, 1}, function(side)
    return wall { at = {side * 21.2, 0, 19.8}, turn = 90, size = {9.6, 10, 2.4}, course = 3.4 }
  end),
}

-- The second ring: a round floor four high with its wall around it, and the gate at the top of the steps.
object "floorInner2" { at = {cx, 0, cz}, solid = true,
  cylinder { radius = 17.4, height = ringTop, sides = 28, bevel = 0.2, color = "stone" },
  cylinder { at = {0, ringTop - 0.05, 0}, radius = 16.6, height = 0.12, sides = 28, color = "paving" },
}
object "gateSecondRot" {
  ringWall(16.2, 7, 16, 164, ringTop, 6, { course = 2.8, depth = 1.6 }),
  ringWall(16.2, 7, 196, 344, ringTop, 6, { course = 2.8, depth = 1.6 }),
  group { at = {0, ringTop, cz - 16.8}, doorway { opening = {7, 9} } },
}
object "steps" { at = {0, 0, 24.6}, stairs { size = {8, ringTop, 6.2} } }

-- The second ring's beams, across its gate.
each({1, 2, 3, 4}, function(i)
  local y, z = ringTop + 1.3 + (i - 1) * 1.8, cz - 17.8
  return fixedBeam("r2l" .. i, {-3.5, y, z}, {3.5, y, z})
end)
view "camStepsSecondRing" { at = {3.2, 7.6, 17.8}, look = {-3.6, 5.4, 30.8} }
zoom "finalRingZoom" { at = {0, ringTop + 4, cz - 16.8}, size = {7, 8, 2.6}, from = "camStepsSecondRing" }
view "camActionSecondRing" { at = {-5, 7.5, 19.5}, look = {0, 7.2, 31} }

-- The second ring's stones, on a stele left of the steps.
local secondNames = each(1, 20, function(i) return "gateSecondRot_" .. i end)
local secondBoard, secondSize = pipeBoard { headings = {0, 0, 60, 120, 60, 120, 60, 120, 120, 120, 180, 180, 240, 300, 0, 300, 240, 240, 240, 240, 180},
                                             names = secondNames, axis = "x", view = "camSecondRingPuzzle" }
local boardAt = {-9.6, 0, 27.2}
local boardScale = 0.72
object "stand" { at = boardAt, turn = -26, scale = boardScale,
  stele { size = {secondSize[1] + 1.4, secondSize[2] + 3.6, 1.4} },
  group { at = {0, secondSize[2] / 2 + 1.9, -0.02}, panel { size = secondSize } },
}
group { at = boardAt, turn = -26, scale = boardScale, group { at = {0, secondSize[2] / 2 + 1.9, -0.52}, secondBoard } }
view "camSecondRingPuzzle" { at = {-5.5, 6.6, 18.6}, look = {-9.6, 6.4, 27.2} }
zoom "secondRingPuzzleZoom" { at = {-9.6, 6.2, 26.8}, turn = -26, size = {(secondSize[1] + 1.4) * boardScale, (secondSize[2] + 3) * boardScale, 2}, from = "camStepsSecondRing" }

note "note1" { at = {2.2, 2.45, 27.3}, turn = {-40, 15, 0}, scale = 1, from = "camStepsSecondRing" }
jar "pot5" { at = {-5.6, 0, 23}, shards = {"pot5_1", "pot5_2", "pot5_3", "pot5_4"}, from = {"camStepsSecondRing", "camSecondRingPuzzle"} }
jar "pot4" { at = {7.2, 0, 28.4}, shards = {"pot4_1", "pot4_2", "pot4_3", "pot4_4"}, from = "camStepsSecondRing" }
