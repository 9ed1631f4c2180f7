-- The front of the ring building: the gate and its four beams, the first ring's pipes to the left with the flap of the
-- hidden note below them, and the shelf to the right, with the rock that the second note lies under.

include "levels/8/pipes"

local faceZ = 13.7

object "RingBuilding" {
  wall { at = {0, 0, 15}, size = {44, 11, 2.6}, openings = {{8, 9.5}}, course = 2.2 },
  -- The gate's lintel bears the sign of the building.
  group { at = {0, 10.2, faceZ - 0.1}, glyph { sign = "sun", size = 1.6, color = "trim" } },
  each({-1, 1}, function(side)
    return { banner { at = {side * 7, 9.6, faceZ - 0.2}, size = {2.6, 6.5}, sign = "order" },
             column { at = {side * 5.2, 0, faceZ - 1.4}, height = 10.5, radius = 0.8 },
             knight { at = {side * 7.6, 0, faceZ - 2.6}, height = 7.5 },
             sandDrift { at = {side * 19.5, 0, faceZ}, length = 4.5, height = 1.2, reach = 2.4 },
             sandDrift { at = {side * 7.8, 0, faceZ}, length = 2.4, height = 0.6, reach = 1.2 } }
  end),
  -- The emitters in the gate's jambs.
  each({-1, 1}, function(side)
    return each(0, 3, function(i)
      return box { at = {side * 4.15, 1.6 + i * 1.9, faceZ - 0.2}, size = {0.5, 0.6, 0.6}, color = "dark", tone = 0.7 }
    end)
  end),
}

-- The beams across the gate, bottom to top.
fixedBeam("r1l1", {-4, 1.6, faceZ - 0.2}, {4, 1.6, faceZ - 0.2})
fixedBeam("r1l2", {-4, 3.5, faceZ - 0.2}, {4, 3.5, faceZ - 0.2})
fixedBeam("r1l3", {-4, 5.4, faceZ - 0.2}, {4, 5.4, faceZ - 0.2})
fixedBeam("r1l4", {-4, 7.3, faceZ - 0.2}, {4, 7.3, faceZ - 0.2})
zoom "stepsSecondRingZoom" { at = {0, 4.75, faceZ + 1}, size = {8, 9.5, 2.6}, from = "camMain" }
view "camActionFirstRing" { at = {-3, 5, 2}, look = {0, 4.5, faceZ} }

-- The first ring: seven stones up the wall from the inlet at the bottom to the outlet at the top.
local firstNames = each(1, 7, function(i) return "gateFirstRot_" .. i end)
local firstBoard, firstSize = pipeBoard { headings = {150, 90, 150, 90, 30, 90, 30, 90}, names = firstNames, axis = "y",
                                           view = "camFirstRingPuzzle" }
group { at = {-12.5, 7, faceZ - 0.2}, scale = 0.72,
  panel { size = firstSize },
  group { at = {0, 0, -0.5}, firstBoard },
}
zoom "firstRingPuzzleZoom" { at = {-12.5, 5.6, faceZ - 0.6}, size = {7, 11, 1.2}, from = "camMain" }
view "camFirstRingPuzzle" { at = {-12.3, 6, 3.4}, look = {-12.5, 5.8, faceZ} }

-- Below the pipes, a niche behind a stone flap with the two balls' eyes and the flame carved on it.
group { at = {-12.5, 0, faceZ},
  frame { at = {0, 1.4, -0.08}, size = {3.1, 2.3}, width = 0.3, depth = 0.5, color = "pale" },
  patch { at = {0, 1.4, -0.06}, points = rectangle(3.1, 2.3), color = "black" },
  note "note3" { at = {0, 1.35, -0.3}, turn = {-8, 0, 0}, scale = 0.7, from = "camFirstRingPuzzle" },
  object "flap" { at = {0, 1.4, -0.55}, slides = {3.3, 0, 0},
    plate { points = rectangle(3, 2.2), depth = 0.2, bevel = 0.06, color = "stone", tone = 0.9 },
    group { at = {0, 0, -0.21},
      glyph { at = {-0.42, 0.5, 0}, sign = "eye", size = 0.7, weight = 0.16, color = "trim" },
      glyph { at = {0.42, 0.5, 0}, sign = "eye", size = 0.7, weight = 0.16, color = "trim" },
      glyph { at = {0, -0.4, 0}, sign = "flame", size = 1.05, weight = 0.18, color = "trim" } } },
}

-- The shelf: a cabinet in the wall behind a stone cover, with a keyhole for its key beside it.
object "lame" { at = {12, 0, faceZ},
  block { at = {0, 0.3, -0.4}, size = {4.4, 4.6, 0.8}, color = "dark", tone = 1.1 },
  block { at = {0, 0.9, -0.5}, size = {3.2, 3.2, 0.8}, color = "black" },
  block { at = {0, 0.85, -0.85}, size = {3.3, 0.25, 0.9}, color = "stone" },
}
item "item_chestKeyFloor" { at = {12, 1.9, faceZ - 0.9}, turn = {-10, 0, 0}, scale = 0.6, pose = {0, 0, 0, 165.1, 127.2, 42.8, 25},
                            from = "camShelf", portalKey {} }
object "shelfCover" { at = {12, 0.85, faceZ - 1.05}, slides = {0, 3.4, 0},
  plate { at = {0, 1.6, 0}, points = rectangle(3.5, 3.4), depth = 0.25, bevel = 0.08, color = "stone" },
  group { at = {0, 1.6, -0.26}, frame { size = {2.8, 2.7}, width = 0.18, depth = 0.06, color = "trim" } },
}
view "camShelf" { at = {12.4, 4.2, 5.2}, look = {12.6, 2.6, faceZ} }
zoom "shelfZoom" { at = {12.6, 2.8, faceZ - 0.6}, size = {7.5, 5.8, 1.4}, from = "camMain" }

-- The rock by the shelf, and what lies under it.
-- A corner of the page shows from under the rock, towards whoever stands at the shelf.
note "note2" { at = {13.9, 0.12, faceZ - 3.1}, turn = {-88, 35, 0}, scale = 0.75, from = "camShelf" }
object "noteRock" { at = {14.7, 0, faceZ - 2.4}, slides = {2.8, 0, -0.6}, turns = {0, 0, -25}, from = "camShelf", touch = 0.2,
  boulder { size = {2.4, 1.6, 2} } }

jar "pot3" { at = {-6.2, 0, faceZ - 4}, shards = {"pot3_1", "pot3_2", "pot3_3", "pot3_4"}, from = "camMain" }
jar "pot10" { at = {8.6, 0, faceZ - 2.2}, shards = {"pot10_1", "pot10_2", "pot10_3"}, from = {"camMain", "camShelf"} }

-- The keyhole beside the shelf's cover.
group { at = {0, 0, 0}, screwHole("shelfKeyhole", {15.4, 3.2, faceZ - 0.05}, screwRim(), { from = "camShelf" }) }
