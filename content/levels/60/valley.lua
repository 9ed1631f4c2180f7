-- The track from the cart's room to the elevator, along the valley floor, with what stands beside it: the bridge that
-- gives way, the door of the first disc board, the sunken shaft, the first turntables and the stair up to them, the
-- rising pieces, the second turntables and the side branch to the gate.

local rails = include "levels/60/track"
local boards = include "levels/60/boards"

local floor = -14
local function at(z, x) return {x or 0, floor, z} end

-- The standard chain. Waypoint 4 lies on the bridge; the dropped track leads from 3 down to 5. A cart that finds the big
-- door shut rolls a step past waypoint 2 and stops there, its nose short of the door.
local wp = {
  {0, 0, 0}, {0, 0, 6}, {0, 0, 7.5}, {0, 0, 20}, {0, 0, 34},
  at(44), at(52), at(60), at(68), at(76), at(92), at(93), at(127), at(129), at(134), at(144), at(150), at(154), at(160),
  at(170),
}
for z = 176, 224, 8 do table.insert(wp, at(z)) end
table.insert(wp, at(240))
for z = 248, 320, 8 do table.insert(wp, at(z)) end
for _, z in ipairs({330, 342, 350, 356, 362, 372, 380, 386, 392, 402, 410, 418, 426, 434, 446, 454, 462, 470, 478, 486, 496, 512}) do
  table.insert(wp, at(z))
end
for z = 520, 568, 8 do table.insert(wp, at(z)) end

-- Gaps in the rails: doors, rising pieces, turntables, and the bridge.
local gaps = { [3] = true, [4] = true, [5] = true, [11] = true, [12] = true, [13] = true, [27] = true, [59] = true }
group { rails.chain("wp", 0, wp, gaps, { [0] = true, [15] = true, [19] = true, [39] = true, [43] = true, [47] = true, [52] = true }) }

-- The ground of the valley, and the walls of rock either side.
group {
  box { at = {0, floor - 3, 62.5}, size = {120, 6, 53}, color = "snow" },
  -- From the shaft on, open over the pits of the two rising pieces.
  (function()
    local parts, from, w = {}, 131, rails.pitHalfWidth
    for _, z in ipairs(rails.pits) do
      parts[#parts + 1] = box { at = {0, floor - 3, (from + z - 8.2) / 2}, size = {120, 6, z - 8.2 - from}, color = "snow" }
      for _, side in ipairs({-1, 1}) do
        parts[#parts + 1] = box { at = {side * (60 + w) / 2, floor - 3, z}, size = {60 - w, 6, 16.4}, color = "snow" }
      end
      from = z + 8.2
    end
    parts[#parts + 1] = box { at = {0, floor - 3, (from + 600) / 2}, size = {120, 6, 600 - from}, color = "snow" }
    return parts
  end)(),
  box { at = {-33, floor - 3, 110}, size = {54, 6, 42}, color = "snow" },
  box { at = {33, floor - 3, 110}, size = {54, 6, 42}, color = "snow" },
  box { at = {18, floor + 5, 80}, size = {8, 18, 100}, color = "rock", top = "snow" },
  box { at = {18, floor + 5, 230}, size = {8, 18, 110}, color = "rock", top = "snow" },
  box { at = {-18, floor + 5, 160}, size = {8, 18, 260}, color = "rock", top = "snow" },
}

-- Pines on the valley's floor behind its walls of rock, their tops over them.
grove { points = { {-30, 70, 22}, {-34, 150, 24}, {-29, 215, 20}, {-33, 270, 23}, {31, 95, 21}, {34, 205, 24}, {30, 262, 20} } }

-- The bridge ---------------------------------------------------------------------------------------------------------

-- The chasm below the shelf's cliff, and the planks across it. At the first cart over them they fall, and the rails
-- under them swing down into a ramp to the valley floor.
group {
  box { at = {-9, -7, 35}, size = {6, 14, 26}, color = "rock", top = "snow" },
  box { at = {9, -7, 35}, size = {6, 14, 26}, color = "rock", top = "snow" },
}
for k = 1, 4 do
  local z = 22 + (k - 0.5) * 6.5
  object("plankBridge" .. k) { at = {0, 0, z}, frames = 24, motion = function(t)
      -- They tip off to either side at once, clear of the cart, and then fall.
      local side = k % 2 == 0 and 1 or -1
      return {side * 9 * math.min(1, t / 0.25), -26 * t * t, 2 * t}, {0, 30 * t * side, side * -90 * math.min(1, t / 0.25)}
    end,
    box { at = {0, -0.2, 0}, size = {7, 0.4, 6.2}, color = "wood" },
    each({-3.3, 3.3}, function(x) return box { at = {x, 0.5, 0}, size = {0.3, 1.2, 6.2}, color = "wood", tone = 0.7 } end) }
end
-- The rails are down by the time the cart goes on, at four tenths.
object "tracksDrop" { at = {0, 0, 22}, motion = function(t) return space.zero, {32.6 * math.min(1, t / 0.4), 0, 0} end,
  rails.rails({0, 0, 0}, {0, 0, 26}),
  object "tracksDrop2" { at = {0, 0, 26}, box { size = {4.6, 0.6, 0.6}, color = "iron" } } }
snowDrop "V3SnowDrop" { at = {0, 12, 30}, width = 14 }

-- The first disc board's door -----------------------------------------------------------------------------------

-- The door across the track at z = 84 carries the board; its discs must point at the gold notches. It stands in a
-- gatehouse of coursed stone with piers at its ends.
group { at = at(84),
  wall { size = {24, 17, 3}, openings = {{8, 13}}, course = 2.8 },
  each({-12.6, 12.6}, function(x) return pillar { at = {x, 0, 0}, size = {2.4, 18, 3.6} } end),
}
object "puzzleDoor1" { at = {0, floor, 84}, slides = {0, 12, 0}, eased = true,
  block { at = {0, 6.5, 0}, size = {8, 13, 1}, color = "dark", tone = 1.25 },
  object "pDoorBase" { at = {0, 7, -0.6},
    boards.discs { from = "camPuzzleDoor1", step = 2.2,
      discs = { {"p1rot1", "p1rot2"}, {"p1rot3", "p1rot4"} }, targets = { {0.25, 0.25}, {0.75, 0.75} },
      buttons = { top = {"p1bTop1", "p1bTop2"}, bottom = {"p1bBot1", "p1bBot2"}, left = {"p1bLeft1", "p1bLeft2"}, right = {"p1bRight1", "p1bRight2"} } } } }
view "camPuzzleDoor1" { at = {0, floor + 7, 74}, look = {0, floor + 7, 84} }
zoom "bigDoor1Zoom" { at = {0, floor + 7, 83}, size = {8, 10, 1}, from = "camCart" }

-- The shaft ------------------------------------------------------------------------------------------------------

-- The floor between waypoints 11 and 13 is a platform over a shaft. A sign on the left wall, seen long enough from the
-- cart, lets it down; the lever at the bottom brings it back up. Up, it closes the shaft to taps as well, so that what
-- lies at the bottom is had only by going down.
object "platformDownSecret" { at = {0, floor, 110}, slides = {0, -20, 0}, frames = 24, from = "camCart",
  touch = { at = {0, -10, 0}, size = {11, 21, 41} },
  box { at = {0, -0.5, 0}, size = {9, 1, 40}, color = "stone", tone = 0.9 },
  each({-4.4, 4.4}, function(x) return box { at = {x, 0.2, 0}, size = {0.3, 0.4, 40}, color = "iron" } end),
  -- The stretch beside the sign, marked either side of the rails: a cart let go of here stands beside it.
  each({-3.4, 3.4}, function(x) return box { at = {x, 0.03, 11}, size = {1.2, 0.1, 9}, color = "pale" } end),
  rails.rails({0, 0, -20}, {0, 0, 20}) }
group {
  -- The shaft's walls of dark rock, glittering with veins of ice.
  box { at = {0, floor - 21, 110}, size = {12, 1, 42}, color = "rock" },
  box { at = {-5.5, floor - 11, 110}, size = {1, 20, 42}, color = "rock", tone = 0.6 },
  box { at = {5.5, floor - 11, 110}, size = {1, 20, 42}, color = "rock", tone = 0.6 },
  box { at = {0, floor - 11, 89.5}, size = {12, 20, 1}, color = "rock", tone = 0.6 },
  box { at = {0, floor - 11, 130.5}, size = {12, 20, 1}, color = "rock", tone = 0.6 },
  each({ {-4.95, -15, 100, 0}, {-4.95, -7, 118, 0}, {4.95, -12, 104, 0}, {4.95, -5, 124, 0}, {-3.5, -9, 129.95, 1}, {3.4, -4, 129.95, 1} }, function(v)
    local across = v[4] == 1
    return box { at = {v[1], floor + v[2], v[3]}, turn = {across and 0 or 25, 0, across and 25 or 0},
                 size = across and {2.4, 0.25, 0.1} or {0.1, 0.25, 5}, color = "ice", glow = 0.2 }
  end),
  box { at = {-12, floor + 6, 110}, size = {4, 14, 42}, color = "rock", top = "snow" },
}
object "secretHint" { at = {-9.8, floor + 7.5, 121}, turn = -90, scale = 2.2,
  box { size = {5, 3.2, 0.3}, color = "wood" },
  glyph { at = {-1.2, 0, -0.2}, sign = "eye", size = 1.8, color = "ink" },
  glyph { at = {1.2, 0, -0.2}, sign = "arrow", turn = {0, 0, 180}, size = 2, color = "ink" } }
note "note3" { at = {2.4, floor - 16.2, 129.8}, scale = 1.8, from = "camCart" }
-- The note lies on a stone shelf on the end wall, held by a bracket under it.
object "noteBlocker" { at = {2.2, floor - 17.6, 129.6}, box { size = {2, 0.3, 0.8}, color = "stone" },
  box { at = {0, -0.6, 0.3}, size = {0.3, 1.0, 0.2}, color = "iron" } }
-- Beside the lever at the bottom: it brings the floor back up while it is held pushed up.
rails.heldPull({0.2, floor - 17.4, 129.75}, 0, true)
-- The lever's own plate, fixed to the wall behind it, and the stone post it stands on.
box { at = {-2.2, floor - 18, 129.9}, size = {1.4, 1.4, 0.3}, color = "dark" }
box { at = {-2.2, floor - 19.3, 129.5}, size = {0.9, 2.4, 0.9}, color = "stone", tone = 0.8 }

-- The first stop and the stair up ---------------------------------------------------------------------------------

view "camTopPlatformVia1" { at = {9, floor + 7, 142}, look = {9, floor + 12, 156} }
view "camTopPlatformVia2" { at = {10, 7, 163}, look = {12.1, 5, 182.9} }
view "camTopPlatformViaUp" { at = {9, floor + 12, 152}, look = {9, 4, 166} }
zoom "firstPlatformZoom" { at = {9, floor + 4, 152}, size = {6, 8, 6}, from = "camCart" }
zoom "backToCartZoom" { at = {3, floor + 3, 136}, size = {5, 6, 6}, from = {"camTopPlatformVia2", "camFirstRotators"} }
group {
  stairs { at = {9, floor, 150}, size = {6, 14, 12} },
  box { at = {26, floor + 7, 182}, size = {40, 14, 40}, color = "rock", top = "snow" },
}

-- The two turntables of the first branch, and their levers on the ledge above.
group { rails.turntable("roPlatform1", at(144), 0, 3, nil, "violet"), rails.turntable("roPlatform2", at(170), 0, 1, nil, "green") }
view "camFirstRotators" { at = {6, 12, 192}, look = {1, floor, 160} }
zoom "leftRotatorsTopZoom" { at = {7.67, 3, 181.2}, size = {5, 6, 4}, from = "camTopPlatformVia2" }
box { at = {7.67, 1.75, 181.2}, turn = 15, size = {4, 3.5, 1.2}, color = "stone", top = "snow" }
-- On the front of the ledge under each lever, in its colour: pushed up it turns its table clockwise, as seen from here,
-- and pulled down the other way, for as long as it is held; over them, the hourglass of a lever that works only while
-- it is held, as by the trench.
group { at = {7.67, 1.75, 181.8}, turn = 195,
  each({ {-0.97, "violet"}, {0.97, "green"} }, function(l)
    return group { at = {l[1], 0, -0.03},
      glyph { at = {0, 1.22, 0}, sign = "hourglass", size = 0.7, weight = 0.16, color = "ink" },
      glyph { at = {-0.5, 0.25, 0}, sign = "arrow", size = 0.7, color = l[2], glow = 0.3 },
      glyph { at = {0.35, 0.25, 0}, sign = "clockwise", size = 1.05, weight = 0.16, color = l[2], glow = 0.3 },
      glyph { at = {-0.5, -1.0, 0}, sign = "arrow", turn = {0, 0, 180}, size = 0.7, color = l[2], glow = 0.3 },
      glyph { at = {0.35, -1.0, 0}, sign = "anticlockwise", size = 1.05, weight = 0.16, color = l[2], glow = 0.3 } }
  end) }
-- A map of the track below, drawn as it lies from here: the tunnel at the top, each turntable in the colour of its
-- lever with its gold arrow pointing the way the cart goes on, and the short branch to the buffer crossed out.
group { at = {9.0, 0, 187.4}, turn = {58, 196, 0}, scale = 0.74,
  box { at = {-1.6, 1, 0.6}, size = {0.4, 2, 0.4}, color = "wood", tone = 0.7 },
  box { at = {1.6, 1, 0.6}, size = {0.4, 2, 0.4}, color = "wood", tone = 0.7 },
  group { at = {0, 2.4, 0}, mural { size = {4.6, 6.4}, depth = 0.3, face = "slate", border = "wood",
    patch { at = {0, 2.75, -0.02}, points = rectangle(1.8, 0.7, 0.3), color = "black" },
    stroke { points = {{0, 2.4}, {0, -3}}, width = 0.3, color = "pale", coat = 2 },
    stroke { points = {{0.6, 1.3}, {1.7, 0.5}}, width = 0.3, color = "pale", coat = 2 },
    glyph { at = {1.8, 0.4, -0.04}, sign = "cross", size = 0.8, weight = 0.2, color = "red", coat = 3 },
    each({ {1.6, "violet"}, {-1.2, "green"} }, function(t)
      return group { at = {0, t[1], 0},
        patch { at = {0, 0, -0.03}, points = regular(18, 0.95), color = t[2], coat = 3 },
        patch { at = {0, 0, -0.04}, points = regular(18, 0.7), color = "stone", coat = 4 },
        glyph { at = {0, -0.05, -0.05}, sign = "arrow", turn = {0, 0, 180}, size = 1.2, color = "gold", glow = 0.5, coat = 5 } }
    end),
    glyph { at = {0, -2.7, -0.04}, sign = "arrow", turn = {0, 0, 180}, size = 0.8, color = "pale", coat = 3 } } } }
-- The same map where the cart waits at the tunnel's mouth, drawn the way the cart faces: it goes on once both tables'
-- gold arrows point ahead.
group { at = {-4.6, floor, 158}, turn = 10, scale = 1.3,
  box { at = {0, 1.6, 0.3}, size = {0.35, 3.2, 0.35}, color = "wood", tone = 0.7 },
  group { at = {0, 4.4, 0}, turn = {-15, 0, 0}, mural { size = {2.6, 3.4}, depth = 0.25, face = "slate", border = "wood",
    stroke { points = {{0, -1.6}, {0, 1.6}}, width = 0.22, color = "pale", coat = 2 },
    each({ {-0.75, "violet"}, {0.85, "green"} }, function(t)
      return group { at = {0, t[1], 0},
        patch { at = {0, 0, -0.03}, points = regular(16, 0.62), color = t[2], coat = 3 },
        patch { at = {0, 0, -0.04}, points = regular(16, 0.45), color = "stone", coat = 4 },
        glyph { at = {0, 0.04, -0.05}, sign = "arrow", size = 0.8, color = "gold", glow = 0.5, coat = 5 } }
    end) } } }
-- Each lever stands on the colour of the post beside its turntable.
each({ {6.7, 181.5, "green"}, {8.63, 180.9, "violet"} }, function(l)
  return box { at = {l[1], 3.55, l[2]}, turn = 15, size = {1.6, 0.3, 1.1}, color = l[3], glow = 0.3 }
end)
object "platform1Holder" {
  lever "rotatorPlatform2" { at = {6.7, 3.5, 181.5}, scale = 0.8, turn = {-30, 15, 0}, turns = {60, 0, 0}, length = 3, from = "camFirstRotators" },
  lever "rotatorPlatform1" { at = {8.63, 3.5, 180.9}, scale = 0.8, turn = {-30, 15, 0}, turns = {60, 0, 0}, length = 3, from = "camFirstRotators" } }

-- Route A: a short branch to the left, to a buffer and a few jars.
local wpa = {}
for k = 1, 5 do
  local d = 8 * k
  table.insert(wpa, {-d * math.sin(math.rad(120)), floor, 144 - d * math.cos(math.rad(120))})
end
group { rails.chain("wpa", 1, wpa, {}) }

-- The first rising piece: it fills the gap before waypoint 27 while its handle is held, and sinks back into its pit.
object "risingPlatform1" { at = at(232), slides = {0, 4, 0}, rails.rails({0, -4, -8}, {0, -4, 8}) }
group { rails.pit(at(232)) }
object "platform2Holder" { at = {5.5, floor, 242},
  rails.heldPull({-2.8, 1.9, 0}, 35),
  lever "riserTrackHandle1" { turn = {20, 0, 0}, turns = {-100, 0, 0}, length = 4.4, from = "camRisingTrack1" } }
view "camRisingTrack1" { at = {-6, floor + 9, 230}, look = {2.5, floor + 1, 240.5} }
zoom "firstRiserZoom" { at = {5.5, floor + 2, 242}, size = {4, 6, 4}, from = "camCart" }
