-- The first of the snowbound temples. A gate in a wall of frosted stone, a chasm that two blocks of ice bridge, and across
-- it a precinct with a keypad pillar, the temple, and in its open court the chest of the key and the gate of the portal.
-- The way leads towards -z, so the level is written facing +z and turned round as a whole: the tutorial hands count on it.

theme "frost" { sun = {340, 40} }

local particles = import "kit/particles"

-- A rock with snow on it, for the skyline.
function peak(at, size) return crag { at = at, size = size, cap = "snow" } end

-- The keypads, their murals and the chart that tells them apart: two columns of four, counted row by row.
function keypadCell(index) return cell(index - 1, 2, 4, 1.75) end
function keypadChart(rows) return pattern { rows = rows, step = 1.75, off = "slate", corners = 10 } end

local temple = include "levels/41/temple"

-- The approach ------------------------------------------------------------------------------------------------------------

local approach = {
  island { at = {0, 0, -10}, size = {76, 58}, depth = 34, squareness = 6 },
  trail { points = {{0, -46}, {1, -30}, {0, -14}, {0, -3}} },
  grove { points = {{-15, -24, 18}, {16, -28, 22}, {-24, -8, 24}, {26, -12, 20}, {-30, -34}, {32, -36}, {-12, -40, 16}, {10, -44, 18}} },
  drift { at = {-8, 0, -20}, size = {9, 1.4, 6} }, drift { at = {9, 0, -18}, size = {7, 1.2, 5} },
  drift { at = {-13, 0, -6}, size = {6, 1.6, 4} }, drift { at = {14, 0, -5}, size = {8, 1.4, 4} },
  group { at = {0, 30, -10}, components = { particles.snow { rate = 40 } } },

  view "camDoor1" { at = {0, 8, -24}, look = {0, 7.6, 0} },
  gateway { at = {0, 0, 0}, size = {46, 17, 2.6}, opening = {8, 12}, sign = "sun" },
  group { at = {0, 17.4, -1.4}, icicles { length = 40, size = 1.1 } },
  each({-1, 1}, function(side) return banner { at = {side * 8, 14.2, -1.7}, size = {2.6, 6.5}, sign = "mountain" } end),
  object "Empty" { at = {0, 0, 0},
    door "doorEntrance" { size = {8, 12, 1}, slides = {0, -12.3, 0}, from = "camDoor1", color = "dark",
      grip { at = {0, 10.2, -0.5}, length = 3.6 },
      group { at = {0, 6, -0.52}, glyph { turn = {0, 0, 180}, sign = "arrow", size = 2.6, coat = 2, color = "turquoise", glow = 0.4 } } },
  },
  zoom "bridgeZoom" { at = {0, 6, 2.5}, size = {8, 12, 3}, from = "camDoor1" },
  jar "pot01" { at = {-6.2, 0, -6}, shards = {"pot01_1", "pot01_2", "pot01_3"}, from = "camDoor1" },
  jar "pot02" { at = {6.8, 0, -5}, shards = {"pot02_1", "pot02_2", "pot02_3"}, from = "camDoor1" },
  boulder { at = {-4.6, 0, -5.2}, size = {2.6, 2, 1.8}, top = "snow" },
  note "note1" { at = {-4.6, 2.1, -5.4}, turn = {-60, 10, 0}, from = "camDoor1" },
}

-- The chasm -----------------------------------------------------------------------------------------------------------------

-- A lever on its stone, and its drag area, which turns with it.
local function iceLever(name, side)
  return group { at = {side * 3.8, 0, 15.5},
    block { size = {2.6, 0.8, 2.6}, color = "dark", tone = 1.15 },
    disc { at = {0, 1.2, 0.5}, radius = 1.3, depth = 1, sides = 10, color = "bronze" },
    lever(name) { at = {0, 1.2, 0}, turn = {0, 0, side * 25}, turns = {0, 0, -side * 50}, length = 5.4,
      zoom(name .. "Zoom") { at = {0, 3, 0}, size = {3.4, 7, 3}, from = "camBeforeBridge" } },
    -- Which way it is pulled, painted on the flags before it.
    group { at = {-side * 1.1, 0.12, -2.5}, turn = {90, 0, -side * 90},
      glyph { sign = "arrow", size = 1.8, coat = 2, color = "turquoise", glow = 0.4 } },
    -- A chain that runs down to the block it lifts.
    tube { path = {{0, 0.3, 0.8}, {-side * 1.5, 0.2, 4}, {-side * 2.5, -3, 7}}, radius = 0.16, sides = 4, color = "iron" },
  }
end

local chasm = {
  view "camBeforeBridge" { at = {0, 12, 7}, look = {0, -2, 28} },
  paving { at = {0, 0, 10}, size = {14, 18}, worn = 0.25 },
  iceLever("handleLeft", -1), iceLever("handleRight", 1),
  jar "pot03" { at = {-6.6, 0, 14.5}, shards = {"pot03_1", "pot03_2", "pot03_3", "pot03_4"}, from = "camBeforeBridge" },
  drift { at = {10, 0, 12}, size = {7, 1.2, 5} }, drift { at = {-11, 0, 17}, size = {6, 1.2, 4} },

  -- They rest in the dark of the chasm until their levers raise them, the near one first.
  iceBlock "iceBlock1" { at = {0, -21, 25.4}, size = {9, 15, 7.6}, slides = {0, 6, 0}, eased = true },
  iceBlock "iceBlock2" { at = {0, -21, 34.2}, size = {9, 15, 9.4}, slides = {0, 6, 0}, eased = true },
  zoom "overBridgeZoom" { at = {0, 1.5, 26}, size = {9, 3, 8}, from = "camBeforeBridge" },
  object "overBridge2Zoom" { at = {0, 1.5, 34} },
  view "camIce1" { at = {0, 7, 24}, look = {0, 3, 46} },
  view "camIce2" { at = {0, 7, 34} },
  -- The bottom of the chasm: a frozen stream between the feet of its cliffs.
  flat { at = {0, -31, 31}, patch { points = rectangle(70, 26), color = "ice", coat = 0 } },
  boulder { at = {-7, -31, 28}, size = {5, 3, 4}, top = "snow" }, boulder { at = {8, -31, 36}, size = {6, 3.4, 5}, top = "snow" },
  peak({-30, -60, 31}, {22, 64, 18}), peak({30, -60, 30}, {22, 62, 18}),
}

-- The world around ----------------------------------------------------------------------------------------------------------

local world = {
  horizon { at = {0, -50, 60}, floor = "snow", hills = 16, distance = 480, height = 150, peak = "snow" },
  peak({-62, -30, -4}, {34, 70, 40}), peak({64, -30, 0}, {36, 64, 40}),
  peak({-70, -30, 70}, {40, 84, 50}), peak({72, -30, 80}, {44, 90, 50}),
  peak({-30, -30, 160}, {60, 110, 50}), peak({40, -30, 170}, {60, 96, 50}),
}

group { turn = 180, approach, chasm, world, temple }
