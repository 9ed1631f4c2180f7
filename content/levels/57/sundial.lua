-- The sundial between the telescopes. Its three rings turn about its middle, each marked in six parts with none to five
-- pips; the iron window over them, under the pointer, frames the part that counts. Set as the west lens shows, the
-- middle column rises with the handle of the observatory's door. A plaque behind the dial points to that lens.

local top = 1.1
-- A ring lies on the dial with its face this far above it.
local ringDepth = 0.3
local rings = { {name = "R1", inner = 3.2, outer = 4.2}, {name = "R2", inner = 2.2, outer = 3.2}, {name = "R3", inner = 1.2, outer = 2.2} }

-- What part j of a ring shows, clockwise from the bar as seen from above: a sun for none, else j pips.
local function mark(j, radius)
  local at = {radius * sin(j * 60), ringDepth + 0.02, radius * cos(j * 60)}
  local face = j == 0 and glyph { sign = "sun", size = 0.8, coat = 2, color = "ink" } or pips { count = j, size = 0.8, coat = 2, color = "ink" }
  return group { at = at, turn = {90, j * 60, 0}, face }
end

local function ring(r, i)
  local middle = (r.inner + r.outer) / 2
  return object("empSundial" .. r.name) { at = {0, top, 0},
    object("sundial" .. r.name) { turns = {0, -360, 0}, frames = 96, from = "camSundial", touch = "mesh",
      group { turn = {90, 0, 0}, disc { radius = r.outer - 0.04, hole = r.inner + 0.04, depth = ringDepth, sides = 36, color = i == 2 and "gold" or "bronze" } },
      object("sundial" .. r.name .. "Symbols") { at = {0, 0, 0},
        each(0, 5, function(j) return mark(j, middle) end),
        each(0, 5, function(j) return group { turn = {0, j * 60 + 30, 0}, box { at = {0, ringDepth + 0.02, middle}, size = {0.18, 0.05, r.outer - r.inner - 0.06}, color = "dark" } } end) } } }
end

-- The window's sides, this many degrees either side of the pointer, out to the outer ring's rim.
local wide, reach = 40, 4.45
-- A point on the dial from {degrees clockwise from the pointer, radius}, or the pointer's own point {0, radius}.
local function polar(p) return {p[2] * sin(p[1]), p[2] * cos(p[1])} end

-- The dial's body, under its rings, takes the taps that would pass between them: the card at the column's side lies in it
-- until the column rises.
object "empSundial" { at = {0, 0, 57}, from = "camSundial", touch = { at = {0, 0.5, 0}, size = {10, 1, 10} },
  cylinder { radius = 5, height = top - 0.3, sides = 24, color = "stone", top = "snow" },
  cylinder { at = {0, top - 0.3, 0}, radius = 4.6, height = 0.05, sides = 24, color = "dark" },
  -- The window over the part of each ring that counts: a frame of iron held over the rings, round the sixth under the
  -- pointer. Its sides stand a little outside that sixth, so that the grooves either side of it show within.
  each({ {{-wide, 1.1}, {wide, 1.1}}, {{-wide, reach}, {-wide, 1.1}}, {{wide, reach}, {wide, 1.1}},
         {{-wide, reach}, {0, 4.45}}, {{wide, reach}, {0, 4.45}} }, function(bar)
    local a, b = polar(bar[1]), polar(bar[2])
    local dx, dz = b[1] - a[1], b[2] - a[2]
    return group { at = {(a[1] + b[1]) / 2, top + 0.55, (a[2] + b[2]) / 2}, turn = math.deg(math.atan(dx, dz)),
                   box { size = {0.22, 0.14, math.sqrt(dx * dx + dz * dz) + 0.22}, color = "iron" } }
  end),
  box { at = {0, top + 0.25, 4.45}, size = {0.3, 0.75, 0.3}, color = "iron" },
  group { at = {0, top + 0.45, 4.7}, turn = {90, 0, 180}, glyph { sign = "arrow", size = 0.8, coat = 2, color = "pale" } },
  ring(rings[1], 1), ring(rings[2], 2), ring(rings[3], 3),
  object "empSundialBase" { at = {0, 0, 0},
    object "sundialBase" { slides = {0, 2.4, 0}, eased = true,
      -- Dark, so that the pale card propped against it shows once it has risen.
      cylinder { radius = 1.2, height = top + 0.02, sides = 16, color = "dark", top = "pale" },
      group { at = {0, top + 0.03, 0}, turn = {90, 0, 0}, glyph { sign = "sun", size = 1.4, coat = 2, color = "trim" } },
      item "item_obsHandle" { at = {0, 0.0, -1.25}, turn = {0, 0, 0}, pose = {0, 0, 0, 15.9, -55.4, -134.6, 20}, grip { length = 1.4 } },
      object "obsHandlePickup" { at = {0, 0.1, -1.6}, touch = { size = {2.2, 1.4, 1.2} }, from = "camSundial" },
      note "note1" { at = {1.3, 0.55, -0.75}, turn = {50, 20, 0}, scale = 0.5, touch = 0.05, from = "camSundial" },
    } },
}

zoom "sundialZoom" { at = {0, 1.5, 57}, size = {10, 3, 10}, from = "camFork2" }
view "camSundial" { at = {0, 10.6, 50.6}, look = {0, 0.8, 57.6} }

-- The far murals, cut into the mountains over the valleys, that the lenses show.
local far = 88
-- West, low: the sundial's rings as they must be set.
group { at = {-far, 7, 66}, turn = -90,
  block { at = {0, -14.5, 3.5}, size = {29, 29, 6}, color = "rock" },
  mural { size = {27, 27}, depth = 1, face = "pale", border = "dark" },
  -- The rings in their colours on the dial, in their six parts, parted by dark grooves; in the window under the pointer
  -- each ring bears a pale tablet with the pips that it must show there, well inside the ring's own band.
  disc { at = {0, 0, -0.9}, radius = 13.1, hole = 1.8, depth = 0.2, sides = 36, color = "dark" },
  each({ {12.9, 9.3, 3, "bronze"}, {9.3, 5.7, 2, "gold"}, {5.7, 2.1, 4, "bronze"} }, function(r)
    local middle = (r[1] + r[2]) / 2
    return { disc { at = {0, 0, -1}, radius = r[1] - 0.15, hole = r[2] + 0.15, depth = 0.2, sides = 36, color = r[4] },
             patch { at = {0, middle, -1.25}, points = rectangle(3.1, 3, 0.5), color = "pale" },
             group { at = {0, middle, -1.3}, pips { count = r[3], size = 2.7, coat = 2, color = "ink" } } }
  end),
  each(0, 5, function(j)
    local a = j * 60 + 30
    return stroke { at = {0, 0, -1.22}, points = {{2.1 * sin(a), 2.1 * cos(a)}, {12.9 * sin(a), 12.9 * cos(a)}}, width = 0.3, color = "dark" }
  end),
  stroke { at = {0, 0, -1.35}, points = {{1.9 * sin(-wide), 1.9 * cos(wide)}, {13.1 * sin(-wide), 13.1 * cos(wide)}, {0, 13.1},
                                         {13.1 * sin(wide), 13.1 * cos(wide)}, {1.9 * sin(wide), 1.9 * cos(wide)}}, closed = true, width = 0.5, coat = 3, color = "iron" },
  group { at = {0, 13.3, -1.4}, turn = {0, 0, 180}, glyph { sign = "arrow", size = 0.9, coat = 2, color = "ink" } },
  disc { at = {0, 0, -1}, radius = 1.9, depth = 0.2, sides = 20, color = "pale", tone = 0.9 },
  group { at = {0, 0, -1.25}, glyph { sign = "sun", size = 2.5, coat = 2, color = "trim" } },
}
-- West, high: only the pale moon over the peaks, as a telescope would show it; nothing on it to be read.
ball { at = {-150, 120, 66}, radius = 9, sides = 16, color = "pale", glow = 0.6, castsShadow = false }
-- East, low: every board is solved with all its lamps lit.
group { at = {far, 7, 66}, turn = 90, scale = 3.5, allLitPlaque { count = 4 } }
-- East, high: the rope tied from the telescope's end to the ring on the stone in its rock, and the telescope swung up
-- and down ten times, the last time up, all within the two seconds that the hourglass under them says. The drawing lies
-- close on the tablet's face, so that the sun throws no second copy of it there.
group { at = {far, 46, 66}, turn = 90,
  block { at = {0, -12, 3.5}, size = {28, 24, 6}, color = "rock" },
  mural { size = {26, 20}, depth = 1, face = "pale", border = "dark" },
  group { at = {-7, -3, -0.15},
    box { at = {0, -2.5, 0}, size = {0.7, 5, 0.2}, color = "stone", tone = 0.7 },
    group { turn = {0, 0, 22}, box { at = {2.6, 0.3, 0}, size = {7.4, 1.3, 0.2}, color = "dark", tone = 1.15 },
      box { at = {2.6, -0.45, -0.05}, size = {7.4, 0.14, 0.1}, color = "white" } },
    box { at = {5.6, -5.2, 0.02}, size = {3, 2.6, 0.2}, color = "rock" },
    box { at = {5.6, -5, 0}, size = {1.6, 1.6, 0.2}, color = "stone", tone = 0.7 },
    disc { at = {5.6, -5, -0.05}, radius = 0.55, hole = 0.32, depth = 0.1, sides = 12, color = "gold" },
    stroke { at = {0, 0, -0.12}, points = {{5.6, -4.5}, {6.6, -1.5}, {6.4, 2.9}}, width = 0.3, color = "rope" } },
  group { at = {6, 4.5, -0.15}, glyph { sign = 10, size = 5.5, coat = 2, color = "ink" } },
  -- The ten ends that the telescope comes to, close together, low and high in turn, the last high in red.
  each(0, 8, function(i) return group { at = {1.6 + i * 1.05, -2.6, -0.15}, glyph { sign = "arrow", turn = {0, 0, i % 2 == 0 and 180 or 0}, size = 1.3, coat = 2, color = "ink" } } end),
  group { at = {11.3, -2.6, -0.15}, glyph { sign = "arrow", size = 1.9, coat = 2, color = "red", glow = 0.3 } },
  -- A bracket under all ten, and the hourglass with its two.
  stroke { at = {0, 0, -0.15}, points = {{1, -3.9}, {1, -4.6}, {12.2, -4.6}, {12.2, -3.9}}, width = 0.28, coat = 2, color = "ink" },
  group { at = {5.4, -6.9, -0.15}, glyph { sign = "hourglass", size = 2.6, weight = 0.16, coat = 2, color = "ink" } },
  group { at = {7.9, -6.9, -0.15}, glyph { sign = 2, size = 2.6, coat = 2, color = "ink" } },
}

-- Behind the dial, on the side of the first telescope, a desk that says where the dial's setting is to be seen: through
-- the telescope's eye, onto the rings.
group { at = {-5.0, 2.4, 64.4}, turn = -15,
  lectern { size = {3.6, 2}, height = 2.4, slope = 40, face = "pale",
    group { at = {-0.95, 0.3, 0},
      box { at = {0, 0, -0.05}, size = {1.3, 0.28, 0.05}, color = "dark", tone = 1.15 },
      each({-0.2, 0.2}, function(x) return box { at = {x, 0, -0.09}, size = {0.16, 0.44, 0.05}, color = "gold" } end),
      group { at = {0.2, -0.55, -0.05}, glyph { sign = "eye", size = 0.55, coat = 2, color = "ink" } } },
    group { at = {0.15, 0, -0.05}, turn = {0, 0, -90}, glyph { sign = "arrow", size = 0.5, coat = 2, color = "ink" } },
    each({ {0.62, 0.44, "bronze"}, {0.44, 0.27, "gold"}, {0.27, 0.1, "bronze"} }, function(r)
      return disc { at = {1.05, 0, -0.02}, radius = r[1], hole = r[2], depth = 0.06, sides = 20, color = r[3] }
    end) } }
