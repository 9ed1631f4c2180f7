-- The crossing, the water wheel at the cliff's foot, and the column of sliders on the right court's outer wall.

local wheelAt, wheelRadius = {9, 6.2, 41.5}, 5.6

-- The crossing --------------------------------------------------------------------------------------------------------

view "camMain" { at = {0, 9, -34}, look = {0, 7, 25} }
paving { at = {0, 0.02, 6}, size = {26, 66}, worn = 0.15 }
trail { points = {{0, -40}, {0, -30}} }
zoom "startleftZoom" { at = {-26, 5, 14}, size = {14, 10, 8}, from = "camMain" }
zoom "startrightZoom" { at = {26, 5, 8}, size = {14, 10, 8}, from = "camMain" }
view "camLeftOutsideCrossing" { at = {-8, 8, 2}, look = {-24, 5, 22} }
view "camRightOutsideCrossing" { at = {8, 8, -6}, look = {28, 5, 18} }
view "camShowUnlockPortal" { at = {0, 12, -20}, look = {-30, 16, 56} }

-- A marker stone at the middle of the crossing with the first note on it.
block { at = {-2, 0, -8}, size = {2.6, 1.2, 1.6}, color = "pale" }
note "note1" { at = {-2, 1.26, -8}, turn = {85, 10, 0}, from = "camMain" }
jar "pot10" { at = {4, 0, -10}, shards = {"pot10_1", "pot10_2", "pot10_3"}, from = "camMain" }
-- A pot broken long ago lies by the way.
each(1, 3, function(i)
  return object("pot55_" .. i) { at = {-5 + i * 0.9, 0.1, -14 + (i % 2) * 0.7}, turn = {80, i * 70, 0}, scale = 0.6, pot { style = 2 } }
end)
object "Cube" { at = {8, 0, -4}, block { size = {2, 1.4, 2}, color = "stone" } }
object "Cylinder" { at = {-9, 0, -2}, column { height = 6, broken = true } }
object "Empty" { at = {0, 0, 0} }
object "placeholderForDoorBlockerLeft" { at = {-30, 0, 19} }
object "blockerTop" { at = {30, 12, 49} }
object "empPlankFalling" { at = {9, 12, 47} }
sandDrift { at = {0, 0, cliffFace - 0.1}, length = 26, height = 1.4, reach = 3 }

-- The water wheel -----------------------------------------------------------------------------------------------------

-- It stands in a pit at the cliff's foot; the water falls from the cliff's edge onto its right half, so it turns
-- clockwise. Two stone wedges hold it until the left temple's button pulls them away.
group { at = {wheelAt[1], 0, wheelAt[3]},
  basin { at = {0, 0, 0}, size = {13, 5}, rim = 0.8, wall = 0.7 },
  each({-1, 1}, function(side)
    return block { at = {side * 1.8, 0, 2.2}, size = {0.9, wheelAt[2] + 0.6, 1.2}, color = "dark" }
  end),
}
object "empWaterWheel" { at = wheelAt,
  object "waterWheel" { axis = "x", waterWheelLooks(wheelRadius) } }
object "empWaterWheelUnblockLeft" { at = {wheelAt[1] - 3.4, 0.8, wheelAt[3] - 0.6},
  object "waterWheelUnblockLeft" { slides = {-3.6, 0, 0}, eased = true,
    prism { points = {{-0.9, 0}, {-0.9, 2.2}, {0.9, 0.6}, {0.9, 0}}, depth = 2.6, color = "stone", tone = 1.15 } } }
object "empWaterWheelUnblockRight" { at = {wheelAt[1] + 3.4, 0.8, wheelAt[3] - 0.6},
  object "waterWheelUnblockRight" { slides = {3.6, 0, 0}, eased = true,
    prism { points = {{0.9, 0}, {0.9, 2.2}, {-0.9, 0.6}, {-0.9, 0}}, depth = 2.6, color = "stone", tone = 1.15 } } }
sandDrop "FallingSand (2)" { at = {wheelAt[1] - 3.4, 3.4, wheelAt[3] - 1}, width = 2 }
sandDrop "FallingSand (3)" { at = {wheelAt[1] + 3.4, 3.4, wheelAt[3] - 1}, width = 2 }
view "camUnblockWheel" { at = {wheelAt[1], 6, 25}, look = {wheelAt[1], 3.5, wheelAt[3]} }

-- The water that the lever lets fall: down the cliff onto the wheel and into its pit, with foam where it lands.
object "waterSouth" { at = {wheelAt[1] + 3, cliffTop, cliffFace - 0.3},
  waterfall { size = {2.4, cliffTop - 0.6} },
  water { at = {-3, -cliffTop + 0.55, -4.8}, size = {13, 5} } }
object "WaterfallLong" { at = {wheelAt[1] + 3, 0.8, wheelAt[3] - 1},
  object "Particle System" { components = { particles.mist { box = {3, 0.4, 2}, rate = 6, playsAtOnce = false } } },
  object "Particle System (1)" { components = { particles.fountain { rate = 14, velocity = {0, 4, 0}, scatter = 1, gravity = 12, playsAtOnce = false } } } }
object "Foam" { at = {wheelAt[1] + 3, 0.62, wheelAt[3] - 1.4}, water { radius = 1.6, color = "white" } }
object "WaterFoam" { at = {wheelAt[1] - 3, 0.62, wheelAt[3] - 0.4}, water { radius = 1.2, color = "white" } }

-- The column of sliders -----------------------------------------------------------------------------------------------

-- Six slots one over another, each with two stones that slide towards each other: a gold one from the left end, a
-- bronze one from the right. Both together fill a slot at most, and one pushed against the other pushes it back.
-- Written as for a wall, round the stele's face.
local slot = { travel = columnSlot.travel, stone = columnSlot.stone, rows = 6, step = 1.3, top = 9.4 }
local slotLength = slot.travel + 2 * slot.stone
local function rowY(k) return slot.top - (k - 1) * slot.step end

-- What opens the key's niche, one row of the column after another: the first pair full anywhere along its slot.
local keyRows = { {0.5, 0.45}, {0, 1}, {1, 0}, {0.475, 0.475}, {0, 1}, {0.475, 0.475} }

group { at = {14, 0, 30}, turn = 90,
  stele { size = {15, 15.5, 1.6} },
  -- What opens the key's niche, carved over the slots: duller stones in thin grooves, a carving and not a slot.
  mural { at = {-0.6, 13.25, -0.05}, size = {6.8, 4.9}, depth = 0.12, face = "pale", border = "dark",
    each(1, 6, function(k)
      return columnRowPicture(keyRows[k][1], keyRows[k][2], { at = {0, (3.5 - k) * 0.72, -0.08}, length = 5.8, groove = 0.16, height = 0.5, tone = 0.9 })
    end) },
  glyph { at = {4.2, 13.25, -0.06}, sign = "portal", size = 1.4, color = "gold", glow = 0.3 },
  each(1, slot.rows, function(k)
    return group { at = {0, rowY(k), -0.06},
      box { at = {0, 0, 0.05}, size = {slotLength + 0.3, slot.step - 0.25, 0.15}, color = "black" },
      frame { size = {slotLength + 0.5, slot.step - 0.05}, width = 0.18, depth = 0.12, color = "bronze" } }
  end),
  each(1, slot.rows, function(k)
    local left, right = k, k + 8
    return {
      object("empWaterWheelPuzzle" .. left) { at = {-slotLength / 2 + slot.stone / 2, rowY(k), -0.25},
        object("waterWheelPuzzle" .. left) { slides = {slot.travel, 0, 0}, from = "camWaterWheelPuzzle", touch = 0.1,
          block { at = {0, -0.5, 0}, size = {slot.stone - 0.08, 1.0, 0.5}, color = "gold" } } },
      object("empWaterWheelPuzzle" .. right) { at = {slotLength / 2 - slot.stone / 2, rowY(k), -0.25},
        object("waterWheelPuzzle" .. right) { slides = {-slot.travel, 0, 0}, from = "camWaterWheelPuzzle", touch = 0.1,
          block { at = {0, -0.5, 0}, size = {slot.stone - 0.08, 1.0, 0.5}, color = "bronze" } } },
    }
  end),
  -- The numbers that the column skips stand for slots that were never cut.
  each({7, 8, 15, 16}, function(k) return object("empWaterWheelPuzzle" .. k) { at = {0, 1.2, -0.1} } end),
  -- The niche of the portal key, shut by two lids that part.
  group { at = {slotLength / 2 + 2.4, 5.4, -0.05},
    box { at = {0, 0, 0.2}, size = {2.4, 2.8, 0.5}, color = "black" },
    item "item_portalKey" { at = {0, 0, 0.05}, pose = {0, 0, 0, -43.4, 11.4, -91, 14.96}, scale = 0.8, from = "camWaterWheelPuzzle", portalKey {} },
    object "portalKeyLid" { at = {-0.65, 0, -0.35}, slides = {-1.4, 0, 0}, eased = true,
      block { at = {0, -1.5, 0}, size = {1.3, 3, 0.3}, color = "stone", tone = 1.1 } },
    object "portalKeyLid2" { at = {0.65, 0, -0.35}, slides = {1.4, 0, 0}, eased = true,
      block { at = {0, -1.5, 0}, size = {1.3, 3, 0.3}, color = "stone", tone = 1.1 } },
    glyph { at = {0, 2.1, -0.05}, sign = "portal", size = 0.9, color = "gold", glow = 0.3 } },
  -- The niche of the third note, under a lid that rises.
  group { at = {-slotLength / 2 - 2.4, 5.4, -0.05},
    box { at = {0, 0, 0.2}, size = {2.2, 2.6, 0.5}, color = "black" },
    note "note3" { at = {0, 0, -0.02}, turn = {0, 0, 8}, scale = 0.85, from = "camWaterWheelPuzzle" },
    object "note3Lid" { at = {0, 0, -0.35}, slides = {0, 2.9, 0}, eased = true,
      block { at = {0, -1.45, 0}, size = {2.5, 2.9, 0.3}, color = "stone", tone = 1.1 } },
    glyph { at = {0, 2.0, -0.05}, sign = "page", size = 0.9, color = "pale" } },
}
view "camWaterWheelPuzzle" { at = {-2.5, 7, 30}, look = {14, 7.4, 30} }
zoom "waterWheelPuzzleColumnZoom" { at = {13.2, 7, 30}, size = {1.5, 14, 15}, from = "camRightOutsideCrossing" }
jar "pot57" { at = {4, 0, 34}, shards = {"pot57_1", "pot57_2", "pot57_3", "pot57_4"}, from = "camWaterWheelPuzzle" }
