-- The track from the cart's room to the elevator, along the valley floor, with what stands beside it: the bridge that
-- gives way, the door of the first disc board, the sunken shaft, the first turntables and the stair up to them, the
-- rising pieces, the second turntables and the side branch to the gate.

local rails = include "levels/60/track"
local boards = include "levels/60/boards"

local floor = -14
local function at(z, x) return {x or 0, floor, z} end

-- The standard chain. Waypoint 4 lies on the bridge; the dropped track leads from 3 down to 5.
local wp = {
  {0, 0, 0}, {0, 0, 6}, {0, 0, 9}, {0, 0, 20}, {0, 0, 34},
  at(44), at(52), at(60), at(68), at(76), at(92), at(100), at(108), at(116), at(126), at(138), at(146), at(152), at(158),
  at(168),
}
for z = 176, 224, 8 do table.insert(wp, at(z)) end
table.insert(wp, at(240))
for z = 248, 320, 8 do table.insert(wp, at(z)) end
for _, z in ipairs({330, 342, 350, 356, 362, 372, 380, 386, 392, 402, 410, 418, 426, 434, 446, 454, 462, 470, 478, 486, 496, 512}) do
  table.insert(wp, at(z))
end
for z = 520, 568, 8 do table.insert(wp, at(z)) end

-- Gaps in the rails: doors, rising pieces, turntables, and the bridge.
local gaps = { [3] = true, [4] = true, [5] = true, [27] = true, [59] = true }
group { rails.chain("wp", 0, wp, gaps) }

-- The ground of the valley, and the walls of rock either side.
group {
  box { at = {0, floor - 3, 310}, size = {120, 6, 560}, color = "snow" },
  box { at = {18, floor + 5, 80}, size = {8, 18, 100}, color = "rock", top = "snow" },
  box { at = {18, floor + 5, 230}, size = {8, 18, 110}, color = "rock", top = "snow" },
  box { at = {-18, floor + 5, 160}, size = {8, 18, 260}, color = "rock", top = "snow" },
}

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
      return {(k % 2 == 0 and 1 or -1) * 3 * t, -26 * t * t, 2 * t}, {70 * t * (k % 2 == 0 and 1 or -1), 0, 40 * t}
    end,
    box { at = {0, -0.2, 0}, size = {7, 0.4, 6.2}, color = "wood" },
    each({-3.3, 3.3}, function(x) return box { at = {x, 0.5, 0}, size = {0.3, 1.2, 6.2}, color = "wood", tone = 0.7 } end) }
end
object "tracksDrop" { at = {0, 0, 22}, turns = {32.6, 0, 0}, eased = false,
  rails.rails({0, 0, 0}, {0, 0, 26}),
  object "tracksDrop2" { at = {0, 0, 26}, box { size = {4.6, 0.6, 0.6}, color = "iron" } } }
snowDrop "V3SnowDrop" { at = {0, 12, 30}, width = 14 }

-- The first disc board's door -----------------------------------------------------------------------------------

-- The door across the track at z = 84 carries the board; its discs must point at the gold notches.
group {
  box { at = {-8, floor + 8, 84}, size = {8, 16, 3}, color = "stone" },
  box { at = {8, floor + 8, 84}, size = {8, 16, 3}, color = "stone" },
  box { at = {0, floor + 15, 84}, size = {24, 4, 3}, color = "stone", top = "snow" },
}
object "puzzleDoor1" { at = {0, floor, 84}, slides = {0, 12, 0}, eased = true,
  block { at = {0, 6.5, 0}, size = {8, 13, 1}, color = "dark", tone = 1.25 },
  object "pDoorBase" { at = {0, 7, -0.6},
    boards.discs { from = "camPuzzleDoor1", step = 2.2,
      discs = { {"p1rot1", "p1rot2"}, {"p1rot3", "p1rot4"} }, targets = { {0.25, 0.25}, {0.75, 0.75} },
      buttons = { top = {"p1bTop1", "p1bTop2"}, bottom = {"p1bBot1", "p1bBot2"}, left = {"p1bLeft1", "p1bLeft2"}, right = {"p1bRight1", "p1bRight2"} } } } }
view "camPuzzleDoor1" { at = {0, floor + 7, 75.5}, look = {0, floor + 7, 84} }
zoom "bigDoor1Zoom" { at = {0, floor + 7, 83}, size = {8, 10, 1}, from = "camCart" }

-- The shaft ------------------------------------------------------------------------------------------------------

-- The floor between waypoints 11 and 13 is a platform over a shaft. A sign on the left wall, seen long enough from the
-- cart, lets it down; the lever at the bottom brings it back up.
object "platformDownSecret" { at = {0, floor, 108}, slides = {0, -20, 0}, frames = 24,
  box { at = {0, -0.5, 0}, size = {9, 1, 24}, color = "stone", tone = 0.9 },
  each({-4.4, 4.4}, function(x) return box { at = {x, 0.2, 0}, size = {0.3, 0.4, 24}, color = "bronze" } end),
  rails.rails({0, 0, -12}, {0, 0, 12}) }
group {
  -- The shaft's walls, glittering with ice.
  box { at = {0, floor - 21, 108}, size = {12, 1, 28}, color = "rock" },
  box { at = {-5.5, floor - 11, 108}, size = {1, 20, 28}, color = "ice", glow = 0.15 },
  box { at = {5.5, floor - 11, 108}, size = {1, 20, 28}, color = "ice", glow = 0.15 },
  box { at = {0, floor - 11, 94.5}, size = {12, 20, 1}, color = "ice", glow = 0.15 },
  box { at = {0, floor - 11, 121.5}, size = {12, 20, 1}, color = "ice", glow = 0.15 },
  box { at = {-12, floor + 6, 108}, size = {4, 14, 30}, color = "rock", top = "snow" },
}
object "secretHint" { at = {-9.8, floor + 7, 106}, turn = 90,
  box { size = {5, 3.2, 0.3}, color = "wood" },
  glyph { at = {0, 0, -0.2}, sign = "arrow", turn = {0, 0, 180}, size = 2, color = "ink" } }
note "note3" { at = {2.5, floor - 19.2, 112}, turn = {-90, 0, 0}, from = "camCart" }
object "noteBlocker" { at = {2.5, floor - 19, 112} }

-- The first stop and the stair up ---------------------------------------------------------------------------------

view "camTopPlatformVia1" { at = {9, floor + 7, 124}, look = {12, floor + 12, 134} }
view "camTopPlatformVia2" { at = {12, floor + 17, 134}, look = {0, floor, 150} }
view "camTopPlatformViaUp" { at = {12, floor + 14, 130}, look = {12, floor + 17, 140} }
zoom "firstPlatformZoom" { at = {10, floor + 5, 128}, size = {5, 10, 6}, from = "camCart" }
zoom "backToCartZoom" { at = {6, floor + 3, 126}, size = {4, 6, 8}, from = {"camTopPlatformVia2", "camFirstRotators"} }
group {
  stairs { at = {12, floor, 124}, size = {6, 14, 12} },
  box { at = {27, floor + 7, 149}, size = {38, 14, 42}, color = "rock", top = "snow" },
}

-- The two turntables of the first branch, and their levers on the ledge above.
group { rails.turntable("roPlatform1", at(138), 0, 3), rails.turntable("roPlatform2", at(168), 0, 1) }
view "camFirstRotators" { at = {11, floor + 17, 150}, look = {0, floor, 152} }
zoom "leftRotatorsTopZoom" { at = {10, floor + 16, 150}, size = {4, 4, 8}, from = "camTopPlatformVia2" }
object "platform1Holder" {
  lever "rotatorPlatform2" { at = {10, floor + 14, 153}, turn = {0, 90, 0}, turns = {60, 0, 0}, length = 3, from = "camFirstRotators" },
  lever "rotatorPlatform1" { at = {10, floor + 14, 147}, turn = {0, 90, 0}, turns = {60, 0, 0}, length = 3, from = "camFirstRotators" } }

-- Route A: a short branch to the left, to a buffer and a few jars.
local wpa = {}
for k = 1, 5 do
  local d = 8 * k
  table.insert(wpa, {-d * math.sin(math.rad(120)), floor, 138 - d * math.cos(math.rad(120))})
end
group { rails.chain("wpa", 1, wpa, {}) }

-- The first rising piece: it fills the gap before waypoint 27 while its handle is held.
object "risingPlatform1" { at = at(232), slides = {0, 4, 0}, rails.rails({0, -4, -4}, {0, -4, 4}) }
object "platform2Holder" { at = {9, floor, 226},
  lever "riserTrackHandle1" { turn = {0, 0, 40}, turns = {0, 0, -80}, length = 3, from = "camRisingTrack1" } }
view "camRisingTrack1" { at = {3, floor + 6, 222}, look = {9, floor + 2, 228} }
zoom "firstRiserZoom" { at = {9, floor + 2, 226}, size = {4, 6, 4}, from = "camCart" }
