-- West of the yard: its door with the third button panel, the court of the turning stair with the three levers, and
-- the high terrace of the gate, written as seen from the yard, looking west along +z.

-- The door with the third button panel: eight buttons round an empty middle, joined by eight connectors. Two of the
-- buttons have one connector only, so the stroke begins at one and ends at the other.
local spacing = 2.9
local function spot(r, c) return {(c - 1) * spacing, (1 - r) * spacing} end
local places = {spot(0, 0), spot(0, 1), spot(0, 2), spot(1, 0), spot(1, 2), spot(2, 0), spot(2, 1), spot(2, 2)}
local panel3Buttons = {}
for i, p in ipairs(places) do panel3Buttons[i] = {"int3_" .. i, p[1], p[2]} end

-- A count in a row of dots, left to right, for the levers and the drums that they turn.
local function dotRow(n, step, radius, color)
  return each(1, n, function(i)
    return patch { at = {(i - (n + 1) / 2) * step, 0, 0}, points = regular(10, radius), coat = 2, color = color }
  end)
end

-- The three levers on their desk, one for each segment, the lowest on the left. Pushed to the right a segment turns
-- one way, to the left the other; in the middle, or let go, it stands.
local leverSwing = 16
local function leverBay(n, x)
  return group { at = {x, 3, 0},
    -- The arc of its swing behind it, marked at both ends and round the middle, where the lever stands and its segment
    -- with it; pushed past a middle mark, the segment turns that way, for as long as the lever is held there.
    group { at = {0, 0, 0.5},
      disc { radius = 3.8, hole = 2.5, arc = {-19, 19}, depth = 0.2, sides = 48, color = "dark" },
      each({-leverSwing, -leverSwing / 5, leverSwing / 5, leverSwing}, function(angle)
        return stroke { at = {0, 0, -0.2}, points = {clock(angle, 2.5), clock(angle, 3.8)},
                        width = math.abs(angle) == leverSwing and 0.26 or 0.12, color = "pale" }
      end),
      each({-1, 1}, function(side)
        return group { at = space.add(clock(side * 23, 3.15), {0, 0, -0.2}),
          glyph { turn = {0, 0, side * -90}, sign = "arrow", size = 0.55, coat = 2, color = markColor, glow = 0.3 } }
      end) },
    object("lHold" .. n) { at = {0, 0, 0},
      lever("lev" .. n) { turn = {0, 0, leverSwing}, turns = {0, 0, -2 * leverSwing}, eased = false, length = 3.2, touch = false },
      object "handleFw" { at = {0, 2, 0}, touch = { size = {2.4, 4.4, 2} }, from = "camWheel" } },
    -- Its number, which the drum that it turns bears in the picture at the desk's left end.
    group { at = {0, -1.5, -1.55}, dotRow(n, 0.6, 0.22, "trim") },
  }
end

-- The stair: three segments, each a drum round the tower's core with a flight of seven steps a third of the way round
-- it. Turned alike, the three flights are one.
local towerAt = {0, 0, 100}
local rise = 6
local function flight(k)
  return each(0, 6, function(i)
    local angle = (k - 1) * 120 + (i + 0.5) * 120 / 7
    return group { turn = angle,
      block { at = {0, (k - 1) * rise + i * rise / 7, 5.2}, size = {4.8, rise / 7, 1.9}, bevel = 0.08, color = "paving", tone = 0.95 + (i % 2) * 0.05 } }
  end)
end
local function drum(k)
  return {
    cylinder { at = {0, (k - 1) * rise, 0}, radius = 2.9, height = rise - 0.1, sides = 16, color = k == 2 and "pale" or "stone" },
    -- The gold stripe that lines up with the others' when the three flights are one. It comes round to the front as
    -- its lever turns the drum as far as it goes to the right, where the drum stops.
    group { turn = 60, block { at = {0, (k - 1) * rise + 0.05, 2.9}, size = {0.6, rise - 0.2, 0.3}, color = "gold", glow = 0.3 } },
  }
end

group { at = {36, 0, 52}, turn = -90,

  door "doorMid" { at = {0, 0, 60}, size = {14, 14, 1}, slides = {0, -14.3, 0},
    group { at = {0, 8.9, -0.52},
      mural { size = {10.4, 9.6}, depth = 0.2, face = "slate", border = "bronze" },
      group { at = {0, 0, -0.2}, buttonBoard {
        from = "camInt2_3",
        buttons = panel3Buttons,
        joins = {{"dontLeave3_1", 1, 2}, {"dontLeave3_2", 1, 4}, {"dontLeave3_3", 2, 3}, {"dontLeave3_4", 2, 4},
                 {"dontLeave3_5", 3, 5}, {"dontLeave3_6", 4, 6}, {"dontLeave3_7", 5, 8}, {"dontLeave3_8", 6, 7}},
      } } },
    buttonRule { at = {0, 2.2, -0.52}, scale = 0.55 },
  },
  view "camInt2_3" { at = {0, 7.6, 41}, look = {0, 7.2, 60} },
  zoom "goWheelZoom" { at = {0, 7.2, 61.2}, size = {14, 14, 1.6}, from = "camInt2_3" },
  view "camWheelVia" { at = {0, 8.5, 61.6}, look = {0, 9, 100} },

  -- The stair's court --------------------------------------------------------------------------------------------------------

  paving { at = {0, 0.04, 89}, size = {48, 56}, stone = 9, worn = 0.1 },
  each({-1, 1}, function(side) return wall { at = {side * 24, 0, 89}, turn = 90, size = {56, 14, 2.4}, course = 4 } end),
  each({-1, 1}, function(side) return sandDrift { at = {side * 22.4, 0, 86}, turn = side * 90, length = 30, height = 1.8, reach = 3.5 } end),
  sandDrift { at = {-14, 0, 115.4}, turn = 180, length = 16, height = 2, reach = 3.5 },
  sandDrift { at = {15, 0, 115.4}, turn = 180, length = 14, height = 1.8, reach = 3 },
  view "camWheel" { at = {0, 9.5, 62.4}, look = {0, 9.5, 100} },
  group { at = {0, 0, 84},
    block { size = {15.6, 3, 3}, bevel = 0.15, color = "stone" },
    leverBay(1, -3.3), leverBay(2, 0), leverBay(3, 3.3),
    -- By the third lever, what it keeps: held over for six seconds, the top segment's door opens on a page.
    group { at = {6.3, 0, -0.8},
      block { size = {2.4, 4.8, 2}, bevel = 0.12, color = "stone" },
      group { at = {0, 4, -1.05}, glyph { sign = "hourglass", size = 0.9, coat = 2, color = "ink" } },
      group { at = {0, 2.9, -1.05}, pips { count = 6, size = 1.3, coat = 2, color = "ink" } },
      group { at = {0, 1.7, -1.05}, glyph { sign = "page", size = 0.9, coat = 2, color = "trim" } } },
    -- At the desk's left end, what the levers are for: the three drums, each with its lever's number, turned to the
    -- right as far as they go, until their gold stripes stand in one line at the front.
    group { at = {-6.3, 0, -0.8},
      block { size = {2.4, 4.8, 2}, bevel = 0.12, color = "stone" },
      group { at = {0, 3.3, -1.05},
        each(1, 3, function(k)
          return group { at = {0, (k - 2) * 0.8, 0},
            plate { size = {1.9, 0.72}, depth = 0.1, color = "pale" },
            plate { at = {0, 0, -0.1}, size = {0.3, 0.72}, depth = 0.05, color = "gold", glow = 0.3 },
            group { at = {-0.6, 0, -0.11}, dotRow(k, 0.22, 0.09, "trim") } }
        end),
        group { at = {0, -1.6, -0.05},
          glyph { at = {-0.15, 0, 0}, turn = {0, 0, -90}, sign = "arrow", size = 0.6, coat = 2, color = markColor, glow = 0.3 },
          stroke { points = {{0.35, -0.32}, {0.35, 0.32}}, width = 0.12, coat = 2, color = markColor } } } },
  },
  lectern { at = {-11.5, 3, 96}, turn = 20, size = {2.4, 1.8}, height = 3, slope = 50,
    note "note2" { at = {0, 0, -0.5}, from = "camWheel" } },
  jar "pot49" { at = {9, 0, 76}, shards = {"pot49_1", "pot49_2", "pot49_3"}, from = "camWheel" },

  object "stairs1" { at = towerAt, turns = {0, -240, 0}, frames = 96, eased = false,
    drum(1), flight(1),
    view "camStairs1" { at = {0, 8, 10}, look = {8, 10, 4} },
  },
  object "stairs2" { at = towerAt, turns = {0, -240, 0}, frames = 96, eased = false, drum(2), flight(2) },
  object "stairs3" { at = towerAt, turns = {0, -240, 0}, frames = 96, eased = false,
    drum(3), flight(3),
    view "camStairs2" { at = {-8.66, 21, 5}, look = {0, 22, -20} },
    -- The compartment of the third note, on the drum's free side; it opens by halves.
    group { turn = 150, group { at = {0, 15.2, 2.9}, turn = 180,
      block { at = {0, -1.8, -0.2}, size = {3.2, 3.6, 0.8}, color = "dark" },
      note "note3" { at = {0, 0, -0.7}, from = "camSecret" },
      object "sRight" { at = {0.75, 0, -0.95}, slides = {1.5, 0, 0}, eased = true, solid = true,
        block { at = {0, -1.5, 0}, size = {1.5, 3, 0.3}, color = "bronze" } },
      object "sLeft" { at = {-0.75, 0, -0.95}, slides = {-1.5, 0, 0}, eased = true, solid = true,
        block { at = {0, -1.5, 0}, size = {1.5, 3, 0.3}, color = "bronze" } },
      group { at = {0, 2.1, -0.6}, glyph { sign = "page", size = 0.9, coat = 2, color = "trim" } } } },
    view "camSecret" { at = {6.5, 16.6, -11.3}, look = {1.45, 15.2, -2.5} },
    zoom "goSZoom" { at = {1.45, 15.2, -2.5}, size = 4 },
  },
  -- The core above the drums, and the landing on top, with the bridge to the terrace.
  cylinder { at = {0, 18, 100}, radius = 7.9, height = 0.7, sides = 24, color = "pale" },
  block { at = {0, 18, 113}, size = {5, 0.7, 9}, color = "pale" },
  zoom "goUpStairsZoom" { at = {0, 6, 100}, size = {16, 12, 16}, from = "camWheel" },

  -- The high terrace and the gate ----------------------------------------------------------------------------------------

  terrace { at = {0, 18, 135}, size = {50, 36}, depth = 18, stone = 10 },
  object "portalHolder" { at = {0, 18, 138},
    gatePortal { camera = "camPortal", placed = "item_portalKeyPlaced" },
    view "camPortal" { at = {0, 7.5, -20}, look = {0, 5.5, 0} },
    view "camPortalVia" { at = {0, 9, -28}, look = {0, 6, 0} },
  },
  pylon { at = {0, 18, 148}, size = {30, 16, 2.6}, opening = {8, 11} },
  each({-1, 1}, function(side) return obelisk { at = {side * 18, 18, 130}, height = 16 } end),
  jar "pot54" { at = {-14, 18, 124}, shards = {"pot54_1", "pot54_2", "pot54_3"}, from = "camPortal" },
}
