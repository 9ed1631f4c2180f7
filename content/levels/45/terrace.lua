-- The upper terrace: the landing at the top of the stair, the gap to the balcony, the second frame, the ruin of a fifth
-- frame, and at the far end the ice slope down to the valley.

local top = 10

-- The landing, and across the gap the terrace itself.
island { at = {9, top, 56}, size = {16, 10}, depth = 14, squareness = 7 }
island { at = {-4, top, 84.5}, size = {48, 27}, depth = 30, squareness = 7 }
view "camBalconyVia1" { at = {9, top + 7, 55}, look = {9, top + 2, 72} }
zoom "jump1Zoom" { at = {9, top + 1.5, 71.5}, size = {8, 3, 5}, from = "camBalconyVia1" }
view "camBalconyVia3" { at = {9, top + 9, 62}, look = {9, top + 5, 74} }
view "camBalconyVia4" { at = {9, top + 8.5, 66.5}, look = {9, top + 4, 78} }
boulder { at = {4, top, 53}, size = {2.6, 1.6, 2}, top = "snow" }
each({-1, 1}, function(side) return pillar { at = {9 + side * 4.5, top, 70.5}, size = {1.4, 4, 1.4}, color = "pale", top = "snow" } end)

view "camBalcony" { at = {9, top + 7, 71}, look = {-1, top + 2, 82} }
item "item_w3" { at = {3.4, top + 0.1, 78}, pose = largeWeightPose, alike = "large", from = "camBalcony",
                 group { at = {0, 1.12, 0}, weightLook(true) } }
block { at = {3.4, top, 78}, size = {1.4, 0.12, 1.4}, color = "dark" }
-- Beside it a stone shows the pair that the frames ahead are first given: a small weight and this large one.
group { at = {1.2, top, 78.6}, turn = -30,
  block { size = {1.7, 2.8, 0.5}, color = "stone", top = "snow" },
  group { at = {0, 1.8, -0.26}, mural { size = {1.4, 1.4}, depth = 0.1 },
    group { at = {-0.32, 0.45, -0.12}, scale = 0.55, weightLook(false, true) },
    group { at = {0.3, 0.6, -0.12}, scale = 0.55, weightLook(true, true) } } }
zoom "fork2Zoom" { at = {-3, top + 2, 79}, size = {5, 4, 4}, from = "camBalcony" }
paving { at = {-3, top + 0.03, 82}, size = {12, 14}, worn = 0.3 }

view "camFork2" { at = {-2, top + 7, 73}, look = {-1.5, top + 2.5, 94} }
jar "pot3" { at = {-6, top, 83.5}, shards = {"pot3_2", "pot3_3"}, from = "camFork2" }
boulder { at = {1, top, 84}, size = {2.2, 1.2, 1.8}, top = "snow" }
note "note2" { at = {1, top + 1.4, 83.7}, turn = {-55, -15, 0}, from = "camFork2" }

-- The second frame: the outer arms carry weights, the middle one is pulled. The weights' rule is beside it.
local p2Levels = 6
object "p2Frame" { at = {-9.5, top, 93},
  block { at = {0, 0, 1}, size = {9.6, 13.4, 1.6}, color = "stone", top = "snow" },
  each({-1, 1}, function(side) return block { at = {side * 4.4, 0, -0.4}, size = {0.9, 13.4, 1.8}, color = "pale", top = "snow" } end),
  block { at = {0, 0, -2.4}, size = {9.6, 3, 1}, color = "pale", top = "snow" },
  -- How far each weight pulls its arm, on the plinth.
  group { at = {0, 1.5, -2.92}, scale = 0.75, weightRule({0, 0, 0}) },
  group { at = {0, 11.7, 0.18}, mural { size = {3.4, 3.2}, depth = 0.2 },
    group { at = {0, 0, -0.22}, pattern { rows = {"...", "...", "...", "###", "...", "...", "..."}, step = 0.4, corners = 10 } } },
  object "empP2" { slides = {0, 3, 0}, eased = true, frames = 30,
    backing(8, 7.4, 2.6),
    rules(p2Levels, 8.6, -3.8, 3.8), each({-2.6, 0, 2.6}, function(x) return groove(p2Levels, x, 8.6) end),
    loadedArm("p2Stick1", "camP2", -2.6, 8.6, {{"p2Slot11", "p2s11w1", "p2s11w3"}, {"p2Slot12", "p2s12w1", "p2s12w3"}}),
    pulledArm("p2Stick2", "p2Pull2", "camP2", 0, 8.6),
    loadedArm("p2Stick3", "camP2", 2.6, 8.6, {{"p2Slot31", "p2s31w1", "p2s31w3"}, {"p2Slot32", "p2s32w1", "p2s32w3"}}),
    object "p2Board" { at = {0, 0, -0.2},
      block { at = {0, 0.3, 0.5}, size = {8, 1.8, 1}, color = "dark" },
      block { at = {0, 0, -0.6}, size = {8, 0.3, 1.2}, color = "pale" },
      item "item_pick1" { at = {-1.4, 1.1, -0.5}, turn = {0, 0, 90}, scale = 0.45, pose = {0, 0, 0, -55.58, -74.7, 67.4, 8}, alike = "pick", pickaxe {} },
      item "item_pick2" { at = {1.4, 1.1, -0.5}, turn = {0, 0, -90}, scale = 0.45, pose = {0, 0, 0, -55.58, -74.7, 67.4, 8}, alike = "pick", pickaxe {} },
      object "p2RewardPickup" { at = {0, 1.1, -0.5}, from = "camP2", touch = { size = {5, 1.4, 1} } },
    },
  },
}
zoom "p2Zoom" { around = "p2Frame", from = "camFork2" }
view "camP2" { at = {-9.3, top + 6.3, 78.6}, look = {-9.3, top + 6.3, 93} }

-- The ruin of a fifth frame, fallen long ago: a slab with the stumps of its arms and the shards of its doors lying in
-- the snow about it, all of plain stone, nothing on it to work. The second small weight hangs from a peg on a post
-- before it, as weights hang in the frames.
object "p5Base" { at = {4.5, top, 90}, turn = {0, 20, 0},
  block { size = {6, 0.8, 3.4}, color = "stone", top = "snow" },
  object "empW1n2" { at = {1.2, 0.8, 0} },
  object "empP5Door" { at = {0, 0.8, 0},
    each({{"p5Door1", -2.2, 10}, {"p5Door2", -0.8, -8}, {"p5Door3", 0.7, 14}, {"p5Door4", 2.1, -5}}, function(d)
      return object(d[1]) { at = {d[2], 0, 0.6}, turn = {0, d[3], 0}, lump { size = {1.1, 0.35, 1.2}, color = "stone", top = "snow", seed = d[3] } }
    end) },
  each({1, 2, 3, 4}, function(i)
    return object("empP5Stick" .. i) { at = {-2.3 + (i - 1) * 1.5, 0.8, -1.1},
      object("p5Stick" .. i) { turn = {0, 0, 90}, cylinder { at = {0, -0.4, 0}, radius = 0.3, height = 1 - i * 0.12, sides = 7, color = "stone", top = "snow" },
        object("p5Pull" .. i) {} } }
  end),
}
group { at = {2.6, top, 88.6}, block { size = {0.5, 3.2, 0.5}, color = "pale", top = "snow" },
        group { at = {0, 2.9, -0.25}, hookLook() } }
item "item_w1n2" { at = {2.6, top, 88}, pose = smallWeightPose, alike = "small", from = "camFork2",
                   group { at = {0, 2.85, -0.31}, weightLook(false) } }
object "p5Zoom" { at = {4.5, top + 1, 90} }
view "camP5" { at = {4.5, top + 5, 83}, look = {4.5, top + 0.5, 90} }

-- The ice slope. Its top is the terrace's far edge; two cracks in it take the picks.
local slopeTop, slopeBottom, slopeFoot = 99, -14, 113
local function onSlope(y) return slopeTop + (top - y) * (slopeFoot - slopeTop) / (top - slopeBottom) end
facets { color = "ice", mottle = 0.05, faces = {
  {{0, top + 0.05, slopeTop - 0.6}, {18, top + 0.05, slopeTop - 0.6}, {18, slopeBottom, slopeFoot}, {0, slopeBottom, slopeFoot}},
} }
each({-1, 1}, function(side) return peak({9 + side * 16, -30, 106}, {14, 44, 14}) end)
-- Dark ribs of rock hem the ice on both sides, and stones lie where it meets the valley, so that the way down looks
-- like a gully and not like a plane.
each({-1, 1}, function(side)
  return { crag { at = {9 + side * 10.5, -14, 104}, size = {5, 22, 12}, cap = "snow", color = "dark" },
           crag { at = {9 + side * 11.5, -14, 112}, size = {5, 12, 8}, cap = "snow", color = "dark" },
           boulder { at = {9 + side * 6.5, -14, 116}, size = {3.4, 2, 2.8}, top = "snow" },
           boulder { at = {9 + side * 2.5, -14, 121}, size = {2, 1.2, 1.8}, top = "snow", seed = 3 } }
end)
each({-1, 1}, function(side)
  return each({8, 3, -2, -7, -11}, function(y, i)
    return lump { at = {9 + side * (9.4 + (i % 2) * 0.8), y, onSlope(y) - 0.6}, size = {3.4, 4.4, 3.6}, color = "dark", top = "snow", seed = i }
  end)
end)
group { at = {9, top + 0.1, slopeTop - 0.7}, icicles { length = 17, size = 0.8 } }
grove { points = {{-4, 120, 14}, {23, 121, 16}, {-9, 130, 18}} }
-- The way down: an arch at the top of the slope.
arch { at = {9, top, 98.4}, opening = {6.4, 9.4}, depth = 1.2, width = 1.3, color = "pale", top = "snow" }
zoom "wallDescentZoom" { at = {9, top + 4.5, 97.8}, size = {6.4, 9, 2}, from = "camFork2" }
view "camWallDescent" { at = {9, top + 8.4, 99.6}, look = {9, -14, 122} }

-- A crack, and the pick once it is in.
-- The slope's outward normal, and the turn that lays a thing for a wall flat on the slope.
local slopeNormal = {0, 0.504, 0.864}
local onFace = {149.7, 0, 0}
local crackOutline = {{-1.9, 0.25}, {-0.7, 0.6}, {0.4, 0}, {1.9, 0.35}, {1.8, -0.2}, {0.4, -0.65}, {-0.7, -0.05}, {-1.8, -0.35}}
local function crack(spot, placed, y, view)
  local at = space.add({9, y, onSlope(y)}, space.times(slopeNormal, 0.04))
  return {
    object(spot) { at = at, turn = onFace, from = view, touch = 0.6,
      plate { points = crackOutline, depth = 0.06, color = "black" },
      stroke { at = {0, 0, -0.07}, points = crackOutline, width = 0.16, color = "turquoise", glow = 0.5 } },
    -- The pick stands out of the crack with its head in the ice.
    object(placed) { at = at, turn = onFace, group { at = {0, 0, -1.2}, turn = {-90, 0, 0}, scale = 0.7, pickaxe {} } },
  }
end
crack("pick1Spot", "pick1Placed", 4, "camWallDescent")
crack("pick2Spot", "pick2Placed", -5, "camPick1Spot")
zoom "pick1SpotZoom" { at = {9, 4.6, onSlope(4) - 1}, size = {3, 3, 2}, from = "camWallDescent" }
zoom "pick2SpotZoom" { at = {9, -4.4, onSlope(-5) - 1}, size = {3, 3, 2}, from = "camPick1Spot" }
view "camPick1Spot" { at = {9, 8, onSlope(4) + 2.4}, look = {9, -14, onSlope(4) + 17.6} }
view "camPick2Spot" { at = {9, -1.5, onSlope(-5) + 2.4}, look = {4, -8, 140} }
