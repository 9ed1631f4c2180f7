-- The landing. A gate on the shore, a ravine behind it, and across the ravine a court with the portal's temple.
-- The way leads towards -z, so the level is written facing +z and turned round as a whole: the tutorial hands count on it.

theme "overgrown" { sun = {24, 46} }

local particles = import "kit/particles"

-- A row of flowers along the way.
local function border(x, from, to)
  return each(0, (to - from) // 2, function(i)
    return flowers { at = {x + jitter(0.5), 0, from + i * 2}, scale = 0.8, spread = 0.8, color = pick {"blossom", "white", "yellow", "violet"} }
  end)
end

-- A dome with the golden sun of the people who built here.
local sunDome = piece({ width = 12 }, function(o)
  local rise = o.width * 0.6
  return { roof { size = {o.width, rise, o.width}, style = "dome", color = "trim" },
           group { at = {0, rise + 1.4 + o.width * 0.16, 0}, color = "gold", glow = 0.35, ball { radius = o.width * 0.09, sides = 10 },
             each(1, 10, function(i) return cylinder { at = clock(i * 36, o.width * 0.11), turn = {0, 0, -i * 36}, radius = o.width * 0.03, height = o.width * 0.1, taper = 0, sides = 4 } end) } }
end)

-- The shore -------------------------------------------------------------------------------------------------------------

local shore = {
  island { at = {0, 0, 8}, size = {70, 108}, depth = 18, squareness = 5 },
  trail { points = {{2, -42}, {-1, -24}, {0, -6}} },
  paving { at = {0, 0, 2}, size = {16, 16}, worn = 0.06 },
  grove { points = {{19, -4, 24}, {-30, 26, 28}, {26, 22, 32}, {-24, -26}, {24, -28}, {-19, 40, 22}, {21, 44, 24}} },
  tree { at = {-21, 0, 15}, height = 25, leaves = "blossom" },
  meadow { at = {-9, 0, -17}, size = {10, 30}, count = 22 },
  meadow { at = {9, 0, -17}, size = {10, 30}, count = 22 },
  column { at = {-7.5, 0, -11}, height = 6, broken = true },
  column { at = {8.5, 0, -9}, height = 9, broken = true },
  bush { at = {-14, 0, 5}, size = 6 }, bush { at = {15, 0, 6}, size = 5 }, fern { at = {-5.5, 0, -19} }, fern { at = {6, 0, -18} },
  border(-4, -18, -7), border(3.6, -18, -7),
  group { at = {0, 8, -8}, components = { particles.dust {} } },

  view "camMain" { at = {1, 8, -29}, look = {0, 8, 10} },
  zoom "zoomDoor1" { at = {0, 9, 9}, size = {16, 16, 3}, from = "camMain" },
  jar "Pot10" { at = {-5.2, 0, -14}, shards = 3, stem = "Pot1_", from = "camMain" },
  jar "Pot11" { at = {6.6, 0, -13}, shards = 3, from = "camMain" },
}

local gate = {
  view "camDoor1" { at = {0, 7, -8.5}, look = {0, 7.4, 10} },
  gateway "firstWall" { at = {0, 0, 10}, size = {64, 18, 2.6}, ruin = 0.3, sign = "sun",
    -- It follows the finger until the script lets it go on by itself, just short of half-way.
    door "firstDoor" { sign = "chevron", eased = false, motion = function(t) return {0, 11 * twoPace(t, 0.45, 0.27), 0} end,
      grip "handleDoor" { at = {0, 3.2, -0.5}, length = 3.4, from = "camDoor1" },
    },
    -- The gatehouse that the door rises into.
    wall { at = {0, 14.8, 0.2}, size = {12, 8.6, 2.2} },
    frieze { at = {0, 21.8, -0.95}, length = 11, height = 1 },
    sunDome { at = {0, 23.4, 2.6}, width = 9, castsShadow = false },
    each({-1, 1}, function(side) return banner { at = {side * 8, 12.5, -1.5}, size = {2.6, 7}, color = "red" } end),
    vines { at = {-13, 13, -1.4}, size = {6, 11} }, vines { at = {12, 12.5, -1.4}, size = {4, 8} },
    vines { at = {-4, 14.6, -2.6}, size = {4, 3.5} },
  },
  zoom "zoomPuzzle1" { at = {0, 6, 11}, size = {8, 12, 1}, from = "camDoor1" },
  jar "Pot12" { at = {-6.2, 0.1, 6}, shards = 3, from = { "camMain", "camDoor1" } },
  note "note1" { at = {5.3, 1.2, 6.6}, turn = {22, 12, 6}, from = { "camMain", "camDoor1" } },
  boulder { at = {5.6, 0, 7.4}, size = {2.4, 2, 1.4} },
}

-- The ravine ------------------------------------------------------------------------------------------------------------

-- A rest of the dial that raises the bridge.
local function bridgeMark(angle)
  return group { turn = {0, 0, angle}, plate { points = {{-0.55, 2.95}, {0.55, 2.95}, {0, 2.2}}, depth = 0.15, color = "turquoise", glow = 0.4 } }
end

-- The outline of a part of a ring, `half` degrees either side of straight up.
local function sector(inner, outer, half)
  local points = arc(outer, -half, half)
  for _, point in ipairs(arc(inner, half, -half)) do points[#points + 1] = point end
  return points
end

local ravine = {
  paving { at = {0, 0, 36}, size = {18, 50}, worn = 0.03 },
  meadow { at = {-14, 0, 40}, size = {8, 34}, count = 14 }, meadow { at = {14, 0, 40}, size = {8, 34}, count = 14 },
  border(-9.8, 46, 58), border(9.8, 46, 58),
  column { at = {-7, 0, 58}, height = 11 }, column { at = {7, 0, 58}, height = 11 },

  view "camPuzzle1" { at = {0, 10.5, 28}, look = {0, 6.4, 44} },
  -- The well that the pillar rises from. The dial is down in it until the lever is pulled.
  object "puzzleFrame" { at = {0, 0, 44}, block { size = {8.8, 1.2, 6}, color = "dark", tone = 1.2 }, block { size = {7.2, 1.25, 4.2}, color = "ink" } },
  object "puzzle1Pillar" { at = {0, -6.2, 44}, slides = {0, 6.6, 0}, eased = true,
    pillar { size = {6.4, 8.2, 3} },
    group { at = {0, 4, -1.5}, disc { radius = 3, depth = 0.08, color = "slate" },
      group { at = {0, 0, -0.08}, ticks { radius = 2.3, color = "pale" }, bridgeMark(0), bridgeMark(180) } },
    dial "disc" { at = {0, 4, -1.55}, radius = 2, depth = 0.35, axis = "y", from = "camPuzzle1" },
    object "leverBase" { at = {0, 8.2, 0},
      disc { at = {0, 0, 1}, radius = 1.7, depth = 2, arc = {-90, 90}, sides = 8, bevel = 0.2, color = "bronze" },
      -- The quadrant behind the lever: a groove that the arm swings along, from its stop on the left to the one on the
      -- right, and a curved arrow over the knob that points the throw.
      group { at = {0, 0.2, -0.75},
        plate { points = sector(1.9, 5.1, 28), depth = 0.12, color = "slate" },
        group { at = {0, 0, -0.12},
          stroke { points = arc(2.7, -15, 15), width = 0.34, color = "black" },
          patch { at = clock(-15, 2.7), points = regular(10, 0.3), color = "stone" },
          patch { at = clock(15, 2.7), points = regular(10, 0.3), color = "gold", glow = 0.3 },
          stroke { points = arc(4.55, -15, 9), width = 0.26, color = "gold", glow = 0.3 },
          group { at = clock(9, 4.55), turn = {0, 0, -99}, patch { points = {{0, 0.55}, {0.42, -0.25}, {-0.42, -0.25}}, color = "gold", glow = 0.3 } } } },
      -- Its knob keeps up with the finger, which throws it in 0.7 units.
      lever "handle" { at = {0, 0.2, -1.2}, turn = {0, 0, 15}, turns = {0, 0, -30}, length = 3.4, from = "camPuzzle1" },
      object "handleFw" { touch = { at = {0, 2.6, -1}, size = {4.6, 4.2, 0.5} }, forward = "handle", from = "camPuzzle1" },
    },
  },
  jar "Pot20" { at = {-6.6, 0.1, 47}, stem = "Pot2_", from = "camPuzzle1" },
  jar "Pot21" { at = {6.8, 0.1, 49}, from = "camPuzzle1" },

  bridge "Bridge" { at = {0, -24, 80}, size = {10, 42}, slides = {0, 24.1, 0}, eased = true },
  -- The whole bridge and the court beyond it.
  zoom "zoomPuzzle2" { at = {0, 5, 80}, size = {26, 20, 42}, from = "camPuzzle1" },
  view "camBridge" { at = {0, 13, 50}, look = {0, 7, 90} },
  view "camBridge2" { at = {0, 8, 92}, look = {0, 6, 120} },
}

-- The court -------------------------------------------------------------------------------------------------------------

-- Buttons as the panel shows them, lit and unlit.
local function buttonChart(rows, step) return pattern { rows = rows, step = step, off = "stone" } end

-- The portal's pattern, with the plaster fallen off its upper (`lost` = 1) or its lower half (-1). An arrow in the gap
-- points to the stele that still has that half.
local function halfOfPattern(rows, lost)
  local gap = {{-3, 0.1}, {-1.9, 0.5}, {-0.9, 0}, {0.3, 0.6}, {1.4, 0.1}, {3, 0.5}, {3, 3.5}, {-3, 3.5}}
  return stele { size = {8.5, 12.5, 1.6},
    mural { at = {0, 6.6, -0.4}, size = {6, 9}, face = "slate", border = "bronze",
      glyph { at = {0, 3.5, 0}, sign = "portal", size = 1.4, color = "pale" },
      group { at = {0, -1, 0}, buttonChart(rows, 1.6),
        group { turn = {0, 0, 90 - 90 * lost}, patch { points = gap, color = "stone" },
          glyph { at = {0, 2, 0}, turn = {0, 0, 90}, sign = "arrow", size = 2, coat = 2, color = "trim" } } },
    } }
end

-- A flat picture of the pillar of buttons: its board with the buttons lit or dark, and the hatch with the page below.
local function paintedPillar(rows)
  return { patch { at = {0, 0.75, 0}, points = rectangle(2.75, 3.55), color = "slate" },
           stroke { at = {0, 0.75, 0}, points = rectangle(2.75, 3.55), closed = true, width = 0.14, coat = 2, color = "bronze" },
           each(0, 11, function(i)
             local lit = rows[i // 3 + 1]:sub(i % 3 + 1, i % 3 + 1) == "#"
             local at = cell(i, 3, 4, 0.8)
             return patch { at = {at[1], at[2] + 0.75, 0}, points = regular(12, 0.3), coat = 2, color = lit and "gold" or "stone",
                            glow = lit and 0.4 or 0 }
           end),
           group { at = {0, -2.25, 0}, stroke { points = rectangle(1.3, 1.05), closed = true, width = 0.12, color = "dark" },
                   glyph { sign = "page", size = 0.75, color = "dark" } } }
end

-- A line in the floor from the panel to a stele, so that the player thinks of looking round.
local function inlay(points) return flat { at = {0, 0.14, 0}, stroke { points = points, width = 0.4, color = "trim" } } end

local function panelButton(index)
  local at = cell(index, 3, 4, 1.75)
  return { socket { at = at, size = 1.4 }, button(("button%02d"):format(index)) { at = at, size = 1.36, color = "pale", tone = 0.82, from = "camPuzzle2" } }
end

local court = {
  island { at = {0, 0, 150}, size = {96, 100}, depth = 18, squareness = 5 },
  paving { at = {0, 0, 122}, size = {34, 42} },
  grove { points = {{-34, 112, 26}, {35, 114, 28}, {-36, 146, 32}, {-28, 170, 34}, {40, 176, 30}, {-8, 158, 26}, {-30, 130, 22}, {38, 136, 24}} },
  meadow { at = {-24, 0, 122}, size = {10, 30}, count = 14 }, meadow { at = {24, 0, 122}, size = {10, 30}, count = 14 },
  brazier { at = {-7.5, 0, 104} }, brazier { at = {7.5, 0, 104} },

  view "camPuzzle2" { at = {0, 7.5, 109}, look = {0, 5.6, 124} },
  object "pillarButton" { at = {0, 0.1, 123},
    block { at = {0, 0, 1.2}, size = {8.4, 0.6, 4.4}, color = "dark", tone = 1.15 },
    wall { at = {0, 0.6, 1.2}, size = {7, 10.4, 2.4}, openings = {{2.6, 2}}, course = 2 },
    block { at = {0, 0.6, 2}, size = {3, 2, 0.6}, color = "ink" },
    panel "buttonPanel" { at = {0, 6.8, -0.5}, size = {5.6, 7.3}, each(0, 11, panelButton) },
    plate "note3Door" { at = {0, 1.6, 0.3}, size = {2.6, 2}, depth = 0.3, color = "pale", slides = {0, -1.95, 0},
      glyph { at = {0, 0, -0.3}, sign = "page", color = "dark" } },
    note "note3" { at = {0, 1.45, 0.8}, turn = {28, 0, 0}, scale = 0.85, from = "camPuzzle2" },
  },

  object "Plane" {
    group { at = {-10, 0, 128}, turn = -32, halfOfPattern({"###", "...", "   ", "   "}, -1) },
    group { at = {-12, 0, 126}, turn = -32, vines { at = {-1.6, 12.4, 0.5}, size = {2, 7} } },
    group { at = {14, 0, 120}, turn = 58, halfOfPattern({"   ", "   ", "...", "###"}, 1) },
    inlay {{-9.4, 126.6}, {-5, 120}, {12.6, 120}},
    each({-1, 1}, function(side) return flat { at = {side * 2.6, 0.14, 120}, glyph { turn = {0, 0, -90 * side}, sign = "chevron", size = 2, weight = 0.2, coat = 2, color = "trim" } } end),
  },
  zoom "zoomPuzzle2L" { at = {-10, 6.5, 128}, turn = -32, size = {10, 13, 2}, from = "camPuzzle2" },
  zoom "zoomPuzzle2R" { at = {14, 6.5, 120}, turn = 58, size = {10, 13, 2}, from = "camPuzzle2" },
  view "camPuzzle2L" { at = {-3.4, 7, 116}, look = {-10, 5.8, 128} },
  view "camPuzzle2R" { at = {1.8, 7, 113}, look = {14, 5.8, 120} },
  jar "Pot30" { at = {-5.6, 0.1, 125.6}, shards = 3, stem = "Pot3_", from = { "camPuzzle2", "camPuzzle2L" } },
  jar "Pot31" { at = {13.6, 0.1, 115}, shards = 3, from = { "camPuzzle2", "camPuzzle2R" } },
  note "note2" { at = {-11.1, 0.9, 124.6}, turn = {40, -32, -8}, from = "camPuzzle2L" },
}

local temple = group { at = {14, 0, 150},
  terrace "TopFloor" { at = {0, 3, 20}, size = {36, 40}, depth = 3,
    gateway { at = {0, 0, -16}, size = {36, 17, 2.6}, sign = "portal" },
    door "portalDoor" { at = {0, 0, -16}, sign = "portal", slides = {0, -11.9, 0} },
    each({-1, 1}, function(side)
      return { wall { at = {side * 17, 0, 2}, turn = 90, size = {34, 11, 2}, ruin = 0.5 },
               banner { at = {side * 11.5, 15, -17.4}, sign = "sun" },
               column { at = {side * 11, 0, 16}, height = 17 } }
    end),
    group { at = {0, 17, 16}, block { size = {26, 3.2, 2.8}, bevel = 0.25, color = "pale" },
            glyph { at = {0, 1.6, -1.4}, sign = "VELLARO", size = 2.2, color = "trim" } },
    -- The hidden note's pattern is beside the portal: whoever heeds it has to walk back. It is a picture, painted flat
    -- in a frame, of the pillar of twelve buttons as it must be lit, with the page on the hatch below them.
    group { at = {6.1, 0, 3.6}, turn = 20, stele { size = {4, 7.6, 1.2},
      mural { at = {0, 3.95, 0}, size = {3.3, 6.1}, depth = 0.25, face = "pale", border = "dark",
        paintedPillar({"###", "#.#", "#.#", "###"}) } } },
  },
  stairs { at = {0, 0, -7}, size = {11, 3, 7} },
  portal "portal" { at = {0, 3, 31}, from = "camPortal",
    pillar { at = {-5.2, 0, -10}, size = {1.7, 2.8, 1.7} },
    item "portalKeyPickUp" { at = {-5.2, 3.85, -10}, turn = {12, -14, 0}, pose = {0, 0, 0, -35, 40, -72, 7.5}, from = "camPortal", portalKey {} },
  },
  jar "Pot40" { at = {-7.5, 3.1, 1.2}, from = "camDoor2" },
  jar "Pot41" { at = {3.4, 3.1, 17}, from = "camPortal" },

  view "camPuzzle2RCinema" { at = {-5, 9, -22}, look = {0, 10, 4} },
  zoom "zoomDoor2" { at = {0, 11, 2}, size = {20, 20, 3}, from = "camPuzzle2" },
  view "camBridge3" { at = {-6, 8, -30}, look = {0, 9, 4} },
  view "camDoor2" { at = {0, 9.5, -18}, look = {0, 10, 4} },
  zoom "zoomPortal" { at = {0, 9, 5}, size = {8, 12, 1}, from = "camDoor2" },
  view "camPortal" { at = {0, 11, 6}, look = {0, 9, 31} },
  view "camThroughPortal" { facing = "portalEnergy", distance = 1 },
}

group { turn = 180,
  shore, gate, ravine, court, temple,
  horizon { at = {0, -14, 80} },
  crag { at = {-62, -16, 78}, size = {30, 44, 34} }, crag { at = {66, -16, 70}, size = {26, 34, 30} },
  crag { at = {-40, -16, 230}, size = {60, 78, 50} }, crag { at = {50, -16, 250}, size = {56, 62, 50} },
  -- The tower that the whole way leads towards.
  group { at = {-8, 0, 182}, house { size = {20, 30, 20}, front = {}, roof = "flat" },
    each(0, 7, function(i) return column { at = {8 * sin(i * 45 + 22), 31, 8 * cos(i * 45 + 22)}, height = 16 } end),
    sunDome { at = {0, 47, 0}, width = 19 } },
  waterfall { at = {-38, 52, 211}, turn = {7, 0, 0}, size = {9, 68} },
  spade "SpadeInventory" { at = {0, -8, 0} },
}
