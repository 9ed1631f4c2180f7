-- The left temple, west of the plaza, written facing +z from its doorway. Six buttons stand in a row, each on its
-- stele under the sign of its place, behind a bar of light, with its riser in the floor before it. On the far wall the
-- wall clock's hand goes round the six signs; the bar of the sign it points at goes out, and that button, pressed
-- while its bar is out, raises its riser for good. With all six up, the clock slides aside and frees the second handle.

local depth, width, height = 26, 20, 13
-- The stations from left to right, as seen from the doorway, and the sign of each button.
local order = { 1, 4, 2, 6, 3, 5 }
local signOf = { "sun", "moon", "star", "waves", "leaf", "eye" }
-- The clock's places in the order that its hand passes them, by button: place 0 is the sixth button's.
local clockOrder = { 6, 3, 5, 2, 1, 4 }
local stationZ, spacing = 17, 2.6

-- The rule, carved: a button behind its bar is crossed out; with its bar out it is pressed, and its riser stands.
ruleMural = piece({}, function(o)
  local function mini(x, barred)
    return group { at = {x, -0.4, 0},
      box { at = {0, 0, -0.06}, size = {1.1, 1.6, 0.1}, color = "stone" },
      disc { at = {0, 0.2, -0.12}, radius = 0.32, depth = 0.08, sides = 12, color = "bronze" },
      barred and box { at = {0, 0.2, -0.2}, size = {1.2, 0.12, 0.06}, color = "red", glow = 0.6 } or nil,
      box { at = {0, -1.05, -0.1}, size = {1, barred and 0.12 or 0.6, 0.08}, color = barred and "dark" or "gold" },
      glyph { at = {0, 1.2, -0.12}, sign = barred and "cross" or "arrow", size = 0.5, color = barred and "red" or "ink" } }
  end
  return mural { size = {3.6, 3.4}, face = "pale", border = "dark", mini(-0.9, true), mini(0.9, false) }
end)

local function stationX(i) return (i - 3.5) * spacing end

local function station(i)
  local j = order[i]
  local x = stationX(i)
  return group {
    group { at = {x, 0, stationZ}, stele { size = {2.2, 4.6, 0.8}, color = "pale" },
      group { at = {0, 3.9, -0.05}, glyph { sign = signOf[j], size = 0.9, color = "ink" } } },
    object("empLTButton" .. j) { at = {x, 2.4, stationZ},
      button("lTButton" .. j) { size = 1.2, color = "bronze", from = "cam" .. j .. "Puzzle1", touch = 0.3 } },
    -- The bar of light across the button, between two posts.
    each({-1, 1}, function(side) return cylinder { at = {x + side * 0.95, 1.5, stationZ - 0.7}, radius = 0.14, height = 1.9, sides = 8, color = "bronze" } end),
    object("lTLaser" .. j) { at = {x, 2.4, stationZ - 0.7},
      tube { path = {{-0.95, 0, 0}, {0.95, 0, 0}}, radius = 0.13, sides = 8, material = "light", color = "red", glow = 0.6, castsShadow = false } },
    object("empLTRiser" .. j) { at = {x, 0, stationZ - 1.8},
      object("lTRiser" .. j) { at = {0, -1.5, 0}, slides = {0, 1.5, 0}, block { size = {1.8, 1.5, 1}, color = "stone" },
        box { at = {0, 1.52, 0}, size = {1.6, 0.06, 0.8}, color = "gold", glow = 0.3 } } },
    zoom("templeLeft" .. j .. "Zoom") { at = {x, 2.4, stationZ - 0.6}, size = {2.4, 4.6, 2.4}, from = "camInsideLeft" },
    view("cam" .. j .. "Puzzle1") { at = {x * 0.9, 6.4, 8}, look = {x * 0.6, 5.6, 20} },
    view("camPuz1Action" .. j) { at = {x * 0.6, 6.5, 9}, look = {0, 8, depth} },
  }
end

group { at = {-24, 0, 0}, turn = -90,
  paving { at = {0, 0.04, depth / 2}, size = {width, depth}, worn = 0.1 },
  wall { at = {0, 0, 0}, size = {width + 2, height, 2}, openings = {{8, 10}}, course = 2.6 },
  wall { at = {0, 0, depth}, size = {width + 2, height, 2}, course = 2.6 },
  each({-1, 1}, function(side)
    return group { at = {side * (width / 2 + 0.5), 0, depth / 2}, turn = side * 90, wall { size = {depth, height, 2}, course = 2.6 },
      sandDrift { at = {0, 0, 1.2}, turn = 180, length = depth - 6, height = 1.6, reach = 3 } }
  end),
  frieze { at = {0, height - 1.6, -1.05}, length = width, height = 1 },
  sandDrift { at = {-7, 0, -1.2}, length = 5, height = 1.4, reach = 2.4 },
  sandDrift { at = {7, 0, -1.2}, length = 5, height = 1.4, reach = 2.4 },
  each(1, 6, station),
  ruleMural { at = {-8, 7.6, depth - 1.05} },
  ruleMural { at = {8, 7.6, depth - 1.05} },
  -- The wall clock: the hand goes round the six signs, and the clock slides aside once all six risers stand.
  object "wallClock" { at = {0, 8.2, depth - 2.4}, slides = {-5.5, 0, 0}, eased = true,
    disc { radius = 3.4, depth = 0.4, sides = 30, color = "pale", tone = 1.1 },
    object "wallClockTwo" { disc { at = {0, 0, -0.05}, radius = 3.4, hole = 3.05, depth = 0.5, sides = 30, color = "bronze" } },
    each(0, 5, function(p)
      local a = math.rad(60 * p)
      local j = clockOrder[p + 1]
      return group { at = {-2.45 * math.sin(a), 2.45 * math.cos(a), -0.45}, glyph { sign = signOf[j], size = 0.8, color = "ink" } }
    end),
    object "empArrowPuzzle1" { at = {0, 0, -0.5},
      object "arrowPuzzle1" { axis = "-x",
        box { at = {0, 0.8, -0.1}, size = {0.3, 1.6, 0.12}, color = "gold", glow = 0.2 },
        prism { at = {0, 1.6, -0.1}, points = {{-0.35, 0}, {0.35, 0}, {0, 0.5}}, depth = 0.12, color = "gold", glow = 0.2 },
        disc { at = {0, 0, -0.15}, radius = 0.3, depth = 0.12, sides = 10, color = "bronze" } } } },
  -- Behind the clock, its niche with the second handle.
  block { at = {0, 5.6, depth - 1.15}, size = {4, 5.2, 0.3}, color = "black" },
  each({-1, 1}, function(side) return block { at = {side * 2.4, 7.6, depth - 1.8}, size = {0.5, 1.2, 1.6}, color = "pale" } end),
  item "item_rotatingHandle2" { at = {0, 8.2, depth - 1.6}, pose = {0, 0, 0, -125.89, 10.4, 0, 22}, from = "camHint1",
    disc { radius = 1.1, hole = 0.72, depth = 0.4, sides = 16, color = "bronze" },
    each(0, 3, function(i) return box { turn = {0, 0, 45 * i}, size = {3.6, 0.3, 0.3}, color = "bronze" } end) },
  view "camInsideLeft" { at = {0, 7.4, 3.5}, look = {0, 5.4, 18} },
  zoom "templeHintZoom" { at = {0, 8.2, depth - 1.6}, size = {7.2, 7.2, 1}, from = "camInsideLeft" },
  view "camHint1" { at = {0, 8.2, depth - 11}, look = {0, 8, depth} },
  view "camTemple1Help1" { at = {-7, 7, 3}, look = {2, 4, 18} },
  view "camTemple1Help2" { at = {7, 7, 3}, look = {-2, 4, 18} },
  note "note2" { at = {3.5, 0.3, 8}, turn = {-80, 160, 0}, from = "camInsideLeft" },
  jar "pot45" { at = {-4.5, 0, 9}, shards = {"pot45_1", "pot45_2", "pot45_3"}, from = "camInsideLeft" },
  each({-1, 1}, function(side)
    return group { at = {side * (width / 2 - 0.55), 0, 11}, turn = side * 90,
      banner { at = {-3, 9, 0}, size = {2.4, 6} },
      banner { at = {3, 9, 0}, size = {2.4, 6} },
      block { at = {0, 0, -0.8}, size = {7, 1.2, 1.6}, color = "pale" } }
  end),
  brazier { at = {-8, 0, 3.5} },
  brazier { at = {8, 0, 3.5} },
}
zoom "templeLeftZoom" { at = {-24, 6, 0}, size = {3, 12, 21}, from = "camCenter" }
