-- The way in from the south and the crossing of the three paths: the wheel and the gate key's case on the stele east of
-- the crossing, the machete on a crate, and the paths west and east to the side temples.

local C = place.crossing

-- The path from the south, and the three ways from the crossing.
object "Plane" { at = {0, 0.03, 0},
  trail { points = {{0, -112}, {0, -50}}, width = 7 },
  trail { points = {{0, -50}, {-48, -50}}, width = 6 },
  trail { points = {{0, -50}, {48, -50}}, width = 6 },
  trail { points = {{0, -50}, {0, 8}}, width = 6 },
  trail { points = {{-34, -50}, {-32, -18}}, width = 4 },
  trail { points = {{34, -50}, {32, -18}}, width = 4 },
}

view "camMain" { at = {0, 7, -100}, look = {0, 6, -50} }
view "camCrossPath" { at = {0, 7, -64}, look = {0, 6.5, -30} }
view "camCrossVia" { at = {0, 9, -20}, look = {0, 7, 12} }
view "camCrossLeftVia" { at = {-8, 8, -58.4}, look = {-30, 7, -45} }
view "camCrossRightVia" { at = {8, 8, -58.4}, look = {30, 7, -45} }
view "camCrossLeft" { at = {-20, 7, -50}, look = {-52, 6.5, -44} }
view "camCrossRight" { at = {20, 7, -50}, look = {52, 6.5, -44} }
view "camCrossLeftFoward" { at = {-34, 7, -36}, look = {-28, 5, -12} }
view "camCrossRightFoward" { at = {34, 7, -36}, look = {28, 5, -12} }

-- An obelisk by the crossing, and the well.
obelisk { at = {-11, 0, -38}, height = 13 }
object "Cylinder" { at = {-9, 0, -58},
  cylinder { radius = 2.6, height = 1.6, sides = 14, bevel = 0.15, color = "stone" },
  cylinder { at = {0, 0.02, 0}, radius = 2.0, height = 1.62, sides = 14, color = "ink" } }

zoom "crossPathZoom" { at = {0, 4, -56}, size = {10, 8, 6}, from = "camMain" }
-- Markers at the mouths of the side paths: an arch over each, turned to the way through it.
each({-1, 1}, function(side)
  return group { at = {side * 16, 0, -52.8}, turn = side * 55,
    arch { opening = {6, 8}, depth = 1.4, width = 1.2 },
    zoom(side < 0 and "crossLeftZoom" or "crossRightZoom") { at = {0, 4, 0}, size = {6, 8, 3}, from = {"camMain", "camCrossPath"} } }
end)
zoom "crossLeftFowardZoom" { at = {-34, 3, -44}, size = {5, 6, 4}, from = "camCrossLeft" }
zoom "cossRightFowardZoom" { at = {34, 3, -44}, size = {5, 6, 4}, from = "camCrossRight" }
each({-1, 1}, function(side)
  return group { at = {side * 34, 0, -44}, arch { opening = {4, 6}, depth = 1.2, width = 1 } }
end)

-- The crate with the machete, beside the crossing.
object "Cube" { at = {-6, 0, -44}, crate { size = 2.4 } }
item "item_machete" { at = {-6, 2.5, -44}, turn = {-90, 30, 0}, from = "camCrossPath", touch = 0.5,
  pose = {0.03, 0.13, 0.014, -43.2, -509.6, 22.7, 5},
  tube { path = {{0, -1.5, 0}, {0, -0.4, 0}}, radius = 0.16, color = "wood" },
  box { at = {0, -0.35, 0}, size = {0.8, 0.16, 0.3}, color = "bronze" },
  prism { points = {{-0.18, -0.3}, {0.2, -0.3}, {0.32, 2.2}, {-0.05, 2.6}, {-0.22, 2.2}}, depth = 0.08, color = "iron", tone = 1.8 } }
object "item_macheteFw" { at = {-6, 2.5, -44}, forward = "item_machete", from = "camCrossPath", touch = { size = {3, 1.6, 3} } }

-- The stele of the wheel and the gate key, east of the crossing. The wheel turned once round, clockwise to its stop,
-- lifts the key's lid; the ivy over the case must be cut.
group { at = {9, 0, -34}, turn = 0,
  stele { size = {12, 9, 1.6} },
  -- The wheel and the case both, with room either side.
  view "camWheel" { at = {0, 5.6, -16.5}, look = {0, 5, 0} },
  zoom "wheelCloseZoom" { at = {0, 5, -1}, size = {12, 9, 3}, from = "camCrossPath" },
  object "empWheelLid" { at = {-3, 5.2, -0.05},
    object "Circle" {
      disc { radius = 3.25, depth = 0.12, sides = 24, color = "slate" },
      dialFace { radius = 2.75, width = 0.24, color = "pale" } },
    wheel "wheelLid" { at = {0, 0, -0.15}, radius = 2, spokes = 6, axis = "x", from = "camWheel", touch = "mesh",
      dialPointer(2.1, 3.15) },
  },
  object "gateKeyLid" { at = {3, 3, -0.9}, slides = {0, 4.2, 0},
    block { size = {4.2, 4.4, 0.6}, color = "dark", tone = 1.2 },
    glyph { at = {0, 2.2, -0.31}, sign = "key", size = 2, color = "pale" } },
  item "item_GateKeyPickup" { at = {3, 5.2, -0.4}, from = "camWheel", pose = {0, 0, 0, 30.602, -147.76, -112.318, 16.305},
    portalKey {} },
  -- The ivy over the case: three stages, each cut by one stroke. What the last stroke leaves are the stalks it cut, with
  -- no leaf on them.
  object "ivy" { at = {3, 7.9, -1.3},
    each(1, 7, function(i)
      local x = (i - 4) * 0.68 + jitter(0.15)
      return tube { path = {{x, 0.2, 0}, {x + jitter(0.1), -0.25 - random(0, 0.25), 0}}, radius = 0.06, sides = 3, color = "leafDark" }
    end) },
  object "ivyCutFw" { at = {3, 5.2, -1.6}, from = "camWheel", touch = { size = {4.6, 4.6, 1} } },
}

-- The ivy's three stages hang over the case, the first in front and longest; a stroke drops its stage. Each stage
-- alone hangs over the gate key, so that it looks free only once the last is cut, when it can be taken.
local ivyAt = {9 + 3, 0, -34}
local function ivyStage(stage, names, depth, color, length)
  return each(names, function(name, i)
    local n = #names
    local x = (i - 0.5) / n * 4.6 - 2.3
    return object(name) { at = {ivyAt[1] + x, 7.9 + jitter(0.3), ivyAt[3] - 1.1 - depth},
      slides = {jitter(0.6), -6, -1.5}, turns = {0, 0, jitter(40)},
      vines { size = {4.6 / n + 0.5, length}, color = color } }
  end)
end
ivyStage(1, {"ivyCut1_1", "ivyCut1_2", "ivyCut1_3", "ivyCut1_4", "ivyCut1_5", "ivyCut1_6", "ivyCut1_7", "ivyCut1_8", "ivyCut1_9", "ivyCut1_10"}, 0.6, "leaf", 6)
ivyStage(2, {"ivyCut2_1", "ivyCut2_2", "ivyCut2_3", "ivyCut2_4", "ivyCut2_5", "ivyCut2_6", "ivyCut2_7", "ivyCut2_8"}, 0.3, "leafDark", 5.6)
ivyStage(3, {"ivyCut3_1", "ivyCut3_2", "ivyCut3_3", "ivyCut3_4", "ivyCut3_5", "ivyCut3_6"}, 0, "leafLight", 5.2)

-- Palms and drifts of sand about the crossing.
object "aa" { at = {0, 0, 0},
  tree { at = {-14, 0, -66}, height = 20 }, tree { at = {15, 0, -70}, height = 18 }, tree { at = {-20, 0, -84}, height = 22 },
  tree { at = {22, 0, -90}, height = 19 }, tree { at = {-36, 0, -66}, height = 21 }, tree { at = {36, 0, -68}, height = 18 },
}
each({{-8, -76, 6}, {9, -84, 5}, {-24, -58, 7}, {25, -60, 6}, {-4, -36, 5}}, function(d)
  return drift { at = {d[1], 0, d[2]}, size = {d[3], 1.2, d[3] * 0.6}, color = "sand" }
end)
object "da" { at = {-12, 0, -40}, column { height = 9, broken = true } }

note "note1" { at = {-2.6, 0.25, -55}, turn = {-85, 20, 0}, scale = 0.8, from = "camCrossPath" }

jar "pot45" { at = {-5, 0, -82}, shards = {"pot45_1", "pot45_2", "pot45_3"}, from = "camMain" }
jar "pot80" { at = {-3.9, 0, -51}, shards = {"pot80_1", "pot80_2", "pot80_3"}, from = "camCrossPath" }
jar "pot12" { at = {5.4, 0, -39}, shards = {"pot12_1", "pot12_2", "pot12_3"}, from = "camWheel" }
object "pot3_1" { at = {-3.5, 0.1, -44}, turn = {80, 40, 0}, disc { radius = 0.7, arc = {0, 110}, depth = 0.12, color = "clay" } }
