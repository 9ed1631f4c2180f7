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

-- The rule, carved as two moments of one board. First: the pointer is at the first station's sign, so that station's bar
-- is out, and its button pressed then has raised its marker; the other station's button, pressed behind its bar, raised
-- nothing. Then: the pointer has gone on by itself to the second sign; the first marker still stands, and the second
-- station's bar is out in its turn. `pointer` is "clock" (a hand over the signs, rimmed `rim`) or "lamps" (a lit lamp over
-- the station); `button` is the buttons' colour.
function ruleMural(o)
  local signs, button = o.signs or {"star", "moon"}, o.button or "bronze"
  local function station(x, sign, barred, pressed, raised)
    return group { at = {x, -0.45, 0},
      box { at = {0, 0.1, -0.05}, size = {0.78, 1.15, 0.08}, color = "stone", tone = 1.1 },
      o.pointer == "clock" and glyph { at = {0, 0.45, -0.1}, sign = sign, size = 0.32, color = "ink" } or nil,
      disc { at = {0, 0.02, -0.1}, radius = 0.23, depth = 0.05, sides = 12, color = button, glow = pressed and 0.6 or 0 },
      barred and box { at = {0, 0.02, -0.17}, size = {0.92, 0.13, 0.04}, color = "red", glow = 0.7 } or nil,
      raised and { box { at = {0, -0.72, -0.08}, size = {0.46, 0.42, 0.06}, color = "stone", tone = 0.9 },
                   box { at = {0, -0.5, -0.1}, size = {0.5, 0.07, 0.06}, color = "gold", glow = 0.3 } }
        or box { at = {0, -0.9, -0.08}, size = {0.56, 0.07, 0.05}, color = "dark" },
      pressed and barred and glyph { at = {0, -0.8, -0.12}, sign = "cross", size = 0.42, weight = 0.16, color = "red" } or nil }
  end
  local function pointerAt(k)
    if o.pointer == "lamps" then
      return each(1, 2, function(i)
        return disc { at = {(i - 1.5) * 0.92, 1.0, -0.08}, radius = 0.2, depth = 0.05, sides = 8,
                      color = i == k and 0x5a8cff or "pale", glow = i == k and 0.7 or 0 }
      end)
    end
    local step = o.quarter and 90 or 60
    local turn = (k - 1) * step
    return group { at = {0, 1.1, -0.06},
      disc { radius = 0.5, depth = 0.04, sides = 16, color = "pale", tone = 1.15 },
      disc { at = {0, 0, -0.01}, radius = 0.5, hole = 0.42, depth = 0.05, sides = 16, color = o.rim or "bronze" },
      glyph { at = {0, 0.27, -0.06}, sign = signs[1], size = 0.2, color = "ink" },
      glyph { at = {-0.27 * sin(step), 0.27 * cos(step), -0.06}, sign = signs[2], size = 0.2, color = "ink" },
      stroke { at = {0, 0, -0.07}, points = {{0, 0}, {-0.2 * sin(turn), 0.2 * cos(turn)}}, width = 0.07, color = o.rim or "gold" } }
  end
  local function moment(x, k)
    return group { at = {x, 0, 0}, pointerAt(k),
      station(-0.46, signs[1], k ~= 1, k == 1, true),
      station(0.46, signs[2], k ~= 2, k == 1, false) }
  end
  return group { at = o.at, scale = o.scale, mural { at = {0, 0, -0.2}, size = {4.8, 3.5}, depth = 0.2, face = "pale", border = "dark",
    moment(-1.2, 1),
    group { at = {0, 0.55, -0.08}, glyph { sign = "hourglass", size = 0.4, color = "ink" } },
    glyph { at = {0, -0.1, -0.08}, turn = {0, 0, -90}, sign = "chevron", size = 0.45, weight = 0.14, color = "ink" },
    moment(1.2, 2) } }
end

-- A bar of light between two posts, across a button `half` either side of its middle; the script hides it.
function lightBar(name, at, half)
  return group { at = at,
    each({-1, 1}, function(side)
      return { cylinder { at = {side * half, -at[2], 0}, radius = 0.14, height = at[2] + 0.5, sides = 8, color = "bronze" },
               ball { at = {side * half, 0, 0}, radius = 0.24, sides = 8, color = "red", material = "light", glow = 0.7, castsShadow = false } }
    end),
    object(name) {
      tube { path = {{-half, 0, 0}, {half, 0, 0}}, radius = 0.24, sides = 10, material = "light", color = "red", glow = 0.8, castsShadow = false },
      tube { path = {{-half, 0, 0}, {half, 0, 0}}, radius = 0.1, sides = 8, material = "light", color = "white", glow = 0.6, castsShadow = false } } }
end

-- A slot in the floor with a bronze frame, and the marker that rises out of it: a stone post with `sign` on its face
-- and a cap of `cap`. Down, it lies wholly under the floor.
function markerSlot(at, holder, name, sign, cap)
  return group { at = at,
    frame { at = {0, 0.12, 0}, turn = {90, 0, 0}, size = {1.1, 0.8}, width = 0.2, depth = 0.1, color = "bronze" },
    box { at = {0, 0.05, 0}, size = {1.1, 0.02, 0.8}, color = "black" },
    object(holder) {
      object(name) { at = {0, -2.2, 0}, slides = {0, 2.2, 0},
        prism { points = {{-0.45, 0}, {-0.45, 1.75}, {0, 2.1}, {0.45, 1.75}, {0.45, 0}}, depth = 0.6, bevel = 0.08, color = "pale", tone = 0.95 },
        sign and group { at = {0, 1.25, -0.32}, glyph { sign = sign, size = 0.55, color = cap, glow = 0.35 } } or nil } } }
end

local function stationX(i) return (i - 3.5) * spacing end
-- Every button can be pressed from any station's view: the one the hand comes to next is often the neighbour's.
local closeViews = each(1, 6, function(j) return "cam" .. j .. "Puzzle1" end)

local function station(i)
  local j = order[i]
  local x = stationX(i)
  return group {
    group { at = {x, 0, stationZ}, stele { size = {2.2, 4.6, 0.8}, color = "pale" },
      group { at = {0, 3.9, -0.05}, glyph { sign = signOf[j], size = 0.9, color = "ink" } } },
    object("empLTButton" .. j) { at = {x, 2.4, stationZ},
      button("lTButton" .. j) { size = 1.2, color = "bronze", from = closeViews, touch = 0.3 } },
    -- The bar of light across the button, between two posts.
    lightBar("lTLaser" .. j, {x, 2.4, stationZ - 0.7}, 0.95),
    -- The marker that the button raises for good, out of its slot in the floor: a post with the station's sign.
    markerSlot({x, 0, stationZ - 1.8}, "empLTRiser" .. j, "lTRiser" .. j, signOf[j], "gold"),
    zoom("templeLeft" .. j .. "Zoom") { at = {x, 2.4, stationZ - 0.6}, size = {2.4, 4.6, 2.4}, from = "camInsideLeft" },
    -- Each button's view stands before it, with the clock still in sight over it.
    view("cam" .. j .. "Puzzle1") { at = {x * 1.3, 6.2, 9.6}, look = {x * 0.97, 5.0, stationZ} },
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
  ruleMural { at = {-6.9, 7.8, depth - 1.05}, pointer = "clock", signs = {"star", "leaf"} },
  ruleMural { at = {6.9, 7.8, depth - 1.05}, pointer = "clock", signs = {"moon", "sun"} },
  -- By the clock: it goes round by itself.
  group { at = {3.4, 11.9, depth - 1.1}, glyph { sign = "anticlockwise", size = 0.9, color = "ink" } },
  group { at = {-3.4, 11.9, depth - 1.1}, glyph { sign = "hourglass", size = 0.8, color = "ink" } },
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
