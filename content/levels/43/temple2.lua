-- The second temple, across the lake from the square's holder, up a flight of steps. Its gate has a slider on each leaf;
-- inside, the left door leads to the fourth grid, which opens the right door to the third, and that one the niche where
-- the pentagon lies. Beside the steps, the portal key lies under the snow.

local hallSize = { width = 14, depth = 26, doorZ = 20, alcove = 18, alcoveWidth = 16 }
local rise = 5

-- A slider on a leaf of the gate, in a groove with a mark at each end.
local function gateSlider(name, side, way)
  return group { at = {side * 2, 5.6, -0.42},
    track { at = {0, 0, 0.02}, to = {0, way * 1.4}, stops = 2, width = 0.5 },
    slider(name) { at = {0, 0, -0.1}, slides = {0, way * 1.4, 0}, size = 1.2, from = "camTemple2Door" } }
end

group { at = {-14 - 66 * sin(37), 0, -6 + 66 * cos(37)}, turn = -37,
  island { at = {0, 0, 10}, size = {80, 70}, depth = 40, squareness = 7, growth = 0, rings = 2 },
  grove { points = {{-34, 0, 22}, {34, 4, 20}, {-30, 36, 22}, {32, 40, 20}} },
  view "camTemple2Base" { at = {0, 8.5, -30}, look = {0, 6, 0} },

  -- The terrace and its steps.
  terrace { at = {0, 0, 12}, size = {36, 34}, depth = rise, stone = 6 },
  stairs { at = {0, 0, -9}, size = {10, rise, 8} },
  zoom "temple2UpZoom" { at = {0, 3, -7}, size = {10, 6, 8}, from = "camTemple2Base" },
  view "camTemple2DoorVia1" { at = {0, 8.5, -12}, look = {0, 9, 0} },
  view "camTemple2DoorVia2" { at = {0, 10, -8}, look = {0, 11, 0} },
  view "camTemple2DoorVia3" { at = {0, 12, -4}, look = {0, 11, 10} },
  jar "pot6" { at = {7, 0, -14}, shards = {"pot6_1", "pot6_2", "pot6_3", "pot6_4"}, from = "camTemple2Base" },

  -- The snow by the steps, over the portal key: two taps sweep it away.
  group { at = {-5, 0, -16.5},
    block { size = {5, 1.4, 4}, color = "stone", top = "snow" },
    -- What lies under the snow, cut in the stone's face.
    group { at = {0, 0.7, -2.02}, glyph { sign = "portal", size = 1, color = "gold", glow = 0.3 } },
    view "camHLever" { at = {2, 7, -8}, look = {0, 1.5, 0} },
    zoom "temple2HZoom" { at = {0, 2, 0}, size = {6, 4, 5}, from = "camTemple2Base" },
    item "item_portalKey" { at = {0, 1.9, 0}, turn = {-60, 0, 0}, pose = {0, 0, 0, 15.811, -96.44701, -64.701, 18}, from = "camHLever",
      portalKey {} },
    -- Two heaps side by side, one for each tap: the first goes one way and the key shows through the gap.
    object "snowH1" { at = {0, 1.4, 0}, slides = {-4, 1.5, 0}, eased = true, drift { at = {-1, 0, 0}, size = {2.8, 2, 3.6} } },
    object "snowH2" { at = {0, 1.4, 0}, slides = {4, 1.5, 0}, eased = true, drift { at = {1, 0, 0.1}, size = {2.8, 2.1, 3.4} } },
    object "snowH3" { at = {0, 1.4, 0}, drift { at = {1.8, 0, 1.6}, size = {2, 0.8, 1.4} } },
    zoom "snowFlyZoom" { at = {0, 2.2, 0}, size = {4.4, 2.6, 3.8}, from = "camHLever" },
  },

  group { at = {0, rise, 0},
    hall { width = hallSize.width, depth = hallSize.depth, doorZ = hallSize.doorZ, alcove = hallSize.alcove,
           alcoveWidth = hallSize.alcoveWidth, sign = "square" },
    view "camTemple2Door" { at = {0, 7.5, -12}, look = {0, 6.5, 0} },
    object "empGateTemple2" { at = {0, 0, -0.2},
      object "gateTemple2" { slides = {0, -12.4, 0}, eased = true,
        door { size = {8.1, 12.1, 0.8}, color = "dark" }, doorSeal "gateTemple2Seal" { width = 8.1, reach = 1.8 },
        gateSlider("lever1Gate2", -1, -1), gateSlider("lever2Gate2", 1, 1) } },
    zoom "temple2InsideZoom" { at = {0, 6, 0.5}, size = {8, 12, 2}, from = "camTemple2Door" },

    view "camTemple2Inside" { at = {0, 7.5, 4}, look = {0, 6.5, 20} },
    view "camt2InsideLeftAction" { at = {-4, 8.5, 10}, look = {7, 5, 20} },
    zoom "t2InsideLeftZoom" { at = {-6.8, 5, 20}, size = {1.5, 10, 6}, from = "camTemple2Inside" },
    zoom "t2InsideRightZoom" { at = {6.8, 5, 20}, size = {1.5, 10, 6}, from = "camTemple2Inside" },
    zoom "t3HandleZoom" { at = {0, 4.8, 26}, size = {5, 5, 1.5}, from = "camTemple2Inside" },
    -- Its note is left standing where it stood once it breaks.
    jar "pot4" { at = {4.4, 0, 22}, shards = {"pot4_3", "pot4_1", "pot4_2"}, shows = true,
      holds = note "note2" { at = {0, 0.75, 0}, scale = 0.6, from = "camTemple2Inside" }, from = "camTemple2Inside" },

    -- The left door, drawn down by hand.
    handDrawnDoor { view = "camTemple2LeftDoor", holder = "empDoorT2left", door = "doorT2left", through = "t2OpenZoom", z = hallSize.doorZ },

    -- The fourth grid, in the left alcove.
    view "camt2InsideLeft" { at = {-9, 9, 20}, look = {-27, 9.4, 20} },
    group { at = {-26.2, 7.4, 20}, turn = -90,
      object "empP4Holder" {
        object "p4Base" {
          slidingGrid { n = 4, from = "camt2InsideLeft",
            marks = { {"W", "E", "E", "E"}, {"W", "E", "T", "E"}, {"E", "E", "C", "F"}, {"W", "E", "E", "Tr"} },
            shapes = { {"p4Circle", "C", 3, 0}, {"p4Triangle", "Tr", 2, 0}, {"p4Fingers", "F", 1, 3}, {"p4T", "T", 2, 3} } },
        },
      },
    },

    -- The right door, which the fourth grid opens, and the third grid behind it.
    object "empDoorT2Right" { at = {8, 0, 20}, turn = 90,
      object "doorT2Right" { at = {0, 0, -0.3}, slides = {0, -10.2, 0}, eased = true,
        door { size = {6.1, 10.1, 0.6}, sign = "circle", color = "dark" } } },
    view "camt2InsideRight" { at = {8.6, 9, 20}, look = {27, 9.4, 20} },
    group { at = {26.2, 7.4, 20}, turn = 90,
      object "empP3Holder" {
        object "p3Base" {
          slidingGrid { n = 3, from = "camt2InsideRight",
            marks = { {"T", "E", "E", "E"}, {"E", "W", "E", "C"}, {"E", "W", "E", "W"}, {"Tr", "E", "E", "F"} },
            shapes = { {"p3Circle", "C", 1, 3}, {"p3Triangle", "Tr", 2, 1}, {"p3Fingers", "F", 2, 0}, {"p3T", "T", 3, 0} } },
        },
      },
    },

    -- The niche of the pentagon.
    view "camHandle3" { at = {0, 6, 17}, look = {0, 4.6, 27} },
    group { at = {0, 0, 26},
      object "empHandle3Holder" {
        object "handle3Base" {
          niche { doors = {"handle3door1", "handle3door2"}, sign = "star" },
          item "item_Penta" { at = {0, 3.7, 1.4}, pose = {0, 0, 0, -46.9, 27.8, -183.271, 14.5}, from = "camHandle3",
            plate { points = regular(5, 1), depth = 0.45, bevel = 0.08, color = "gold", glow = 0.25 },
            glyph { at = {0, 0, -0.47}, sign = "star", size = 0.9, color = "bronze" } },
        },
      },
    },
  },
}
