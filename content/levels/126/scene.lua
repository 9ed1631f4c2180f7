-- The library, on an autumn evening. A garden lies before its door of pins. Behind that are the hall with the portal, and
-- stairs to a balcony over the maze of shelves, which has a garden on each of its other three sides.

theme "autumn" { sun = {182, 40}, sunColor = {0.54, 0.38, 0.18}, skyLight = {0.80, 0.73, 0.74}, zenith = 0x6478B8, cloud = 0xFFDCC0,
                 horizon = 0xF8D0A4, fogColor = 0xF8D0A4,
                 colors = { stone = 0xD8C0A0, pale = 0xF0E2C4, ground = 0x9CA84C, roof = 0x4C8C8C, hedge = 0x5C7C3C, carpet = 0xB04438 } }

include "levels/126/furniture"
include "levels/126/maze"
include "levels/126/gardens"

horizon { at = {0, -8, 70}, floor = "far", hills = 10, height = 110 }
island "Plane" { at = {0, 0, 62}, size = {210, 320}, depth = 9, squareness = 5, growth = 0 }

-- The front garden ------------------------------------------------------------------------------------------------------

view "camMain" { at = {0, 7.5, -88}, look = {0, 10, -50} }
paving "StartFloor" { at = {0, 0, -42}, size = {8, 84} }
arch { at = {0, 0, -60}, opening = {11, 15}, width = 2, vines { at = {-3, 16, -1.4}, size = {6, 5} } }
each({-1, 1}, function(side)
  return { hedge { at = {side * 22, 0, -60}, size = {28, 6.5, 3} }, lantern { at = {side * 6, 0, -66} }, lantern { at = {side * 6, 0, -14} },
           meadow { at = {side * 9, 0, -72}, size = {8, 16}, count = 6 }, flowerBed { at = {side * 13, 0, -6}, size = {10, 4} } }
end)
grove { points = {{-19, -48, 25}, {21, -48, 27}, {34, -18, 28}, {-38, -14, 30}} }
grove { kind = "cypress", points = {{-23, -6, 22}, {23, -6, 22}, {-30, -6, 19}, {30, -6, 19}} }
zoom "Garden1Zoom" { at = {0, 8, -60}, size = {15, 17, 2}, from = "camMain" }
object "FirstTeleportZoom" { at = {0, 0, -90} }
jar "Pot10" { at = {-5.4, 0, -71}, shards = 3, stem = "Pot1_", from = "camMain" }

view "camGarden1" { at = {0, 8, -52}, look = {0, 9, 0} }
bench { at = {7.2, 0, -33}, turn = 40 }
bookPile { at = {6.3, 2.1, -32.3}, count = 3 }
note "note1" { at = {7.8, 3.1, -33.5}, turn = {22, 20, 0}, from = "camGarden1" }
jar "Pot11" { at = {6, 0, -22}, shards = 3, from = "camGarden1" }
meadow { at = {14, 0, -28}, size = {12, 22}, count = 10 }

-- How far each pin must travel to touch the key: four from above, then four from below.
local pinSteps, pinStep, pinGap, keyBar = {2, 3, 0, 1, 1, 0, 3, 2}, 0.5, 1.3, 0.25

-- Calls make(x, side, tooth, index) for each pin: `side` is 1 above the key, and `tooth` is the key's height there.
local function eachPin(make)
  return each(pinSteps, function(steps, i) return make(((i - 1) % 4 - 1.5) * pinGap, i <= 4 and 1 or -1, keyBar + (4 - steps) * pinStep, i - 1) end)
end

local doorKey = piece({ color = "gold", glow = 0.15 }, function()
  return { plate { at = {-0.2, 0, 0}, size = {5.6, 2 * keyBar}, depth = 0.45 },
           disc { at = {-3.5, 0, 0}, radius = 0.8, hole = 0.4, depth = 0.45, sides = 12 }, gem { at = {-3.5, 0, -0.2}, size = 0.7, color = "red" },
           eachPin(function(x, side, tooth) return plate { at = {x, side * tooth / 2, 0}, size = {0.8, tooth}, depth = 0.4 } end) }
end)

group { at = {-13, 0, -24}, turn = -28,
  lathe { sides = 16, color = "pale", profile = {{8, 0}, {8, 1.1}, {7.2, 1.1}, {7.2, 0.2}, {0, 0.2}} },
  water "WaterPlane" { at = {0, 0.8, 0}, radius = 7.3 },
  each({{-4.4, -3}, {4, -4.2}, {5.2, 0.5}}, function(p) return cylinder { at = {p[1], 0.8, p[2]}, radius = 0.9, height = 0.06, sides = 7, color = "green" } end),
  statue "Statue" { at = {0, 0.4, 0.5}, height = 13, openBook { at = {0, 5, -2.6}, turn = {35, 0, 0}, scale = 1.25 } },
  -- The key is not the book's: it lies on a cushion in a bronze dish, on a post before the statue.
  group { at = {0, 0.2, -6.4},
    pillar { size = {1.4, 3.4, 1.4}, color = "pale" },
    lathe { at = {0, 3.4, 0}, sides = 14, color = "bronze", profile = {{0.5, 0}, {1.9, 0.35}, {2.1, 0.6}, {1.85, 0.6}, {0, 0.3}} },
    block { at = {0, 3.75, 0}, size = {3.3, 0.55, 2.3}, bevel = 0.25, color = "carpet" },
    item "DoorKeyPickUp" { at = {0.1, 4.55, 0.05}, turn = {62, -6, 0}, scale = 0.44, pose = {0, -0.1, -0.08, 230, -180, 23, 18}, from = "camStatue",
      group { scale = {1, 1, 2.2}, doorKey { glow = 0.3 } } } },
  zoom "StatueZoom" { at = {0, 7, 0}, size = {9, 14, 7}, from = "camGarden1" },
  view "camStatue" { at = {0, 8.5, -14.5}, look = {0, 6.8, 0} },
}

-- The front of the library ----------------------------------------------------------------------------------------------

object "Facade" {
  wall { size = {66, 21, 2.4}, openings = {{10, 14}}, course = 4.4 },
  doorway { opening = {10, 14} },
  prism { at = {0, 21.8, 0}, points = {{-19, 0}, {0, 8}, {19, 0}}, depth = 3.4, bevel = 0.3, color = "pale" },
  openBook { at = {0, 25, -1.9}, scale = 1.5 },
  glyph { at = {0, 18.9, -1.3}, sign = "VELLARO", size = 2, color = "trim" },
  each({-17, -10.5, 10.5, 17}, function(x) return column { at = {x, 0, -2.6}, height = 21 } end),
  each({-24, 24}, function(x) return banner { at = {x, 19, -1.3}, size = {4, 10}, sign = "page", color = "carpet" } end),
}
door "PuzzleDoor" { size = {10, 14, 1}, slides = {0, -14.2, 0},
  panel { at = {0, 7, -0.75}, size = {8, 9.6}, depth = 0.25,
    group { at = {0.55, 0, 0},
      object "DoorKeyTarget" { touch = { size = {7.4, 4.4, 0.3} }, from = "camPuzzleDoor",
        stroke { points = {{-3.3, 0}, {2.5, 0}}, width = 0.6, color = "black" }, socket { at = {-3.5, 0, 0}, size = 1.3, sign = "key" } },
      doorKey "DoorKeyPlaced" { at = {0, 0, -0.1} },
      -- Each groove ends where its pin meets the key, with a bar across it there, and ticks beside it count the notches.
      eachPin(function(x, side, tooth, index)
        local rest = keyBar + 4 * pinStep
        return group { at = {x, 0, 0}, turn = {0, 0, 90 - 90 * side},
          tooth < rest and track { at = {0, tooth, 0}, to = {0, rest - tooth}, stops = math.floor((rest - tooth) / pinStep + 1.5), width = 0.08 },
          plate { at = {0, tooth, 0}, size = {0.62, 0.14}, depth = 0.12, color = "bronze" },
          each(1, 4, function(notch)
            return each({-1, 1}, function(way) return stroke { points = {{way * 0.42, keyBar + notch * pinStep}, {way * 0.6, keyBar + notch * pinStep}}, width = 0.06, color = "pale" } end)
          end),
          object("DoorSwitch_" .. index) { at = {0, rest, 0}, slides = {0, -4 * pinStep, 0}, touch = 0.08, from = "camPuzzleDoor",
            plate { at = {0, 0.6, 0}, size = {0.6, 1.2}, depth = 0.45, color = "bronze" }, slider { at = {0, 1.6, 0}, size = 1.1 } } }
      end) } },
}
zoom "PuzzleDoorZoom" { at = {0, 8, -2}, size = {13, 17, 2}, from = "camGarden1" }
view "camViaGarden1" { at = {0.5, 7.6, -36} }
view "camViaGarden2" { at = {0, 7.2, -22} }
view "camPuzzleDoor" { at = {0, 7.2, -12.5}, look = {0, 7, 0} }
zoom "MainHallZoom" { at = {0, 7, 1.5}, size = {10, 14, 1}, from = "camPuzzleDoor" }

-- The hall --------------------------------------------------------------------------------------------------------------

view "camMainHall" { at = {0, 8, 4}, look = {-4, 10, 40} }
paving { at = {0, 0, 22.5}, size = {64, 45}, stone = 6.5 }
flat { at = {0, 0.15, 12}, patch { points = rectangle(6, 22), color = "carpet" } }
each({-1, 1}, function(side)
  return { wall { at = {side * 32, 0, 23.5}, turn = 90, size = {45, 17, 2}, course = 5.6 },
           wall { at = {side * 19.5, 0, 46}, size = {27, 24, 2}, course = 6 },
           bookcase { at = {side * 29.6, 0, 28}, size = {2.6, 13, 26}, sides = {side > 0 and 1 or 3} }, lantern { at = {side * 7, 16, 43.5} } }
end)
object "BookShelf" { at = {18.5, 0, 43.4}, bookcase { size = {21, 18, 3}, sides = {0} }, ladder { at = {-4, 0, -4.6}, height = 15 } }
bookcase { at = {-18.5, 0, 43.4}, size = {21, 18, 3}, sides = {0} }
stairs "MainHallStairs" { at = {0, 0, 23}, size = {9, 16, 22} }
arch { at = {0, 16, 46}, opening = {9, 18} }
zoom "LibraryZoom" { at = {0, 15, 34}, size = {11, 30, 14}, from = "camMainHall" }
view "camViaMainHall3" { at = {0, 8.5, 18}, turn = {-12, 0, 0} }
view "camViaMainHall4" { at = {0, 14.5, 30}, turn = {-14, 0, 0} }
view "camViaMainHall5" { at = {0, 22, 41} }
view "camViaMainHall6" { at = {0, 25, 47}, turn = {14, 0, 0} }
desk { at = {-21, 0, 13}, turn = -55 }
bookPile { at = {-15.5, 0.1, 9.5}, count = 5 }
bookPile { at = {7.6, 0.1, 25}, count = 4 }
object "Cube" { at = {19, 0, 31}, turn = 25, desk {} }
jar "Pot12" { at = {15, 0.1, 17}, shards = 3, from = "camMainHall" }

-- The second note is walled up in a cracked pillar beside the stairs. Its lower face is two loose slabs of another stone,
-- each with a dark crack all round and standing a little out of true, and a corner of the paper shows between them.
group { at = {8, 0, 36}, turn = 12,
  pillar "note2Pillar" { size = {3.8, 12, 3.8}, bookPile { at = {0, 12, 0}, count = 4, scale = 1.3 },
    patch { at = {0, 7, -1.9}, points = rectangle(3.2, 3.7), color = "black" },
    stroke { at = {0, 0, -1.9}, points = {{0.4, 8.9}, {0.9, 9.7}, {0.3, 10.3}, {0.7, 11}}, width = 0.12, color = "ink" } },
  note "note2" { at = {0, 7, -2.05}, turn = {0, 0, 24}, from = "camMainHall" },
  each({{{-1.4, 1.7}, {0.3, 1.7}, {0.2, 0.55}, {1.4, 0.45}, {1.4, -0.05}, {-1.4, 0.2}}, {{-1.4, -0.1}, {1.4, -0.3}, {1.3, -1.7}, {-1.3, -1.7}}}, function(outline, i)
    return object("note2PillarDebris" .. i - 1) { at = {0, 7, -2.2},
      motion = function(t) return {(2 * i - 3) * 1.2 * t, -6.85 * t * t, -2 * t}, {90 * t, 50 * t * i, 0} end,
      plate { turn = {i == 1 and -7 or 6, 0, (2 * i - 3) * 3}, points = outline, depth = 0.45, color = "stone", tone = 0.78 } }
  end),
  zoom "note2Target" { at = {0, 7, -2.3}, size = {3.8, 4.6, 1.4}, from = "camMainHall" },
}

group { at = {-17, 0.1, 33}, turn = -28,
  portal "portal" { from = "camPortal" },
  zoom "PortalZoom" { at = {0, 8, -3}, size = {14, 16, 8}, from = "camMainHall" },
  view "camViaMainHall1" { at = {1.5, 8, -29} },
  view "camViaMainHall2" { at = {0.5, 8, -26} },
  view "camPortal" { at = {0, 8, -23}, look = {0, 6.5, 0} },
  view "camThroughPortal" { facing = "portalEnergy", distance = 1 },
  jar "Pot41" { at = {-5.4, 0, -9.5}, shards = 3, from = "camPortal" },
}

spade "SpadeInventory" { at = {0, -8, 0} }
