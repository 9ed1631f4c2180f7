-- The two kinds of board of the ice temple, each written as for a wall, facing -z around the middle of its face.
--
-- A mirror board: the beam leaves the red eye and runs straight until it meets a mirror, a wall, or the far cup. A
-- mirror is a bronze wedge with a bright face; the beam that meets the bright face from one of its two sides leaves by
-- the other, and one that meets its back stops. The cup lights only when the beam runs into it through its open side.
-- Bronze rings are the places a mirror may stand: tap a mirror to lift it, then a ring to set it there, or another
-- mirror to trade places with it. A mirror held in ice cannot be lifted until the beam has been brought to it.

local boards = {}

local sides = { Up = {0, 1}, Down = {0, -1}, Left = {-1, 0}, Right = {1, 0} }
local bits = { {1, "Up"}, {2, "Down"}, {4, "Left"}, {8, "Right"} }

-- The numbers of a row of marks.
local function marksOf(row)
  local out = {}
  for word in row:gmatch("%d+") do out[#out + 1] = tonumber(word) end
  return out
end

-- The names of the cell markers: the inner cells row by row, then the edge clockwise from the top left.
local function markerNames(k, rows, columns, edge)
  local names = {}
  for x = 0, rows - 1 do names[x] = {} end
  local n = 1
  for x = 1, rows - 2 do
    for y = 1, columns - 2 do names[x][y] = ("empP%d_%d"):format(k, n); n = n + 1 end
  end
  local ring = {}
  for y = 1, columns - 2 do ring[#ring + 1] = {0, y} end
  for x = 1, rows - 2 do ring[#ring + 1] = {x, columns - 1} end
  for y = columns - 2, 1, -1 do ring[#ring + 1] = {rows - 1, y} end
  for x = rows - 2, 1, -1 do ring[#ring + 1] = {x, 0} end
  for i, cell in ipairs(ring) do names[cell[1]][cell[2]] = ("%s_%d"):format(edge, i) end
  return names
end

-- The wedge of a mirror that joins two sides, as seen on the board: its bright face looks into the corner between them.
local function wedge(mask, step)
  local joined = {}
  for _, bit in ipairs(bits) do
    if mask & bit[1] ~= 0 then joined[#joined + 1] = sides[bit[2]] end
  end
  local sx, sy = joined[1][1] + joined[2][1], joined[1][2] + joined[2][2]
  local h = step * 0.42
  local a, b, c = {-sx * h, -sy * h}, {sx * h, -sy * h}, {-sx * h, sy * h}
  local length = math.sqrt(2) * 2 * h
  local angle = math.deg(math.atan(c[2] - b[2], c[1] - b[1]))
  local middle = {(b[1] + c[1]) / 2 + sx * 0.08, (b[2] + c[2]) / 2 + sy * 0.08}
  return {
    prism { points = {a, b, c}, depth = 1.3, bevel = 0.08, color = "bronze", tone = 1.1 },
    box { at = {middle[1], middle[2], 0}, turn = {0, 0, angle}, size = {length * 0.92, 0.22, 1.45}, color = "white", glow = 0.7 },
    -- A gold stud in each joined side, where the beam comes and goes.
    each(joined, function(side)
      return ball { at = {side[1] * step * 0.2 + sx * step * 0.05, side[2] * step * 0.2 + sy * step * 0.05, -0.75}, radius = 0.2, sides = 6, color = "gold", glow = 0.4 }
    end),
  }
end

-- A board of `data` (marks, mirrors, areas, start and finish as the script builds it) inside `holder`, whose origin is
-- the middle of the face. `offset` moves it within a holder that it shares. `named` are the parts of the board that
-- the scene registers but nothing works: they stand empty at their cells.
function boards.mirrors(o)
  local data, step, k = o.data, o.step or 2.4, o.k
  local rows = {}
  for i, row in ipairs(data.marks) do rows[i - 1] = marksOf(row) end
  local R, C = #data.marks, #rows[0]
  local off = o.offset or {0, 0}
  local function at(x, y, z) return {off[1] + (y - (C - 1) / 2) * step, off[2] + ((R - 1) / 2 - x) * step, z or -0.8} end
  local names = markerNames(k, R, C, o.edge)
  if o.fix then o.fix(names) end
  local area = {}
  for _, a in ipairs(data.areas) do area[a[1] * C + a[2]] = a[3] end
  local looks = {
    plate { at = {off[1], off[2], 0.35}, size = {C * step + 0.8, R * step + 0.8}, depth = 0.7, bevel = 0.1, color = "slate" },
    -- The edge is wall all round, but where the beam starts or ends on it.
    frame { at = {off[1], off[2], -0.55}, size = {(C - 2) * step, (R - 2) * step}, width = step * 0.98, depth = 1.1, color = "stone" },
    frame { at = {off[1], off[2], -1.15}, size = {(C - 2) * step + 0.1, (R - 2) * step + 0.1}, width = 0.18, depth = 0.2, color = "trim" },
  }
  for x = 0, R - 1 do
    for y = 0, C - 1 do
      local mark, p = rows[x][y + 1], at(x, y)
      local edge = x == 0 or y == 0 or x == R - 1 or y == C - 1
      -- What stands in the edge stands out of its wall.
      local lift = edge and -0.9 or 0
      local corner = (x == 0 or x == R - 1) and (y == 0 or y == C - 1)
      if names[x][y] and not corner then table.insert(looks, object(names[x][y]) { at = p }) end
      if mark == 1 then
        if not edge then
          table.insert(looks, box { at = {p[1], p[2], -0.55}, size = {step * 0.96, step * 0.96, 1.1}, color = "dark", tone = 1.1 })
        end
      elseif mark & 8 ~= 0 then
        local way = sides[data.start[3]]
        table.insert(looks, {
          disc { at = {p[1], p[2], -0.1 + lift}, radius = step * 0.42, depth = 0.4, sides = 10, color = "iron" },
          ball { at = {p[1], p[2], -0.8 + lift}, radius = step * 0.26, sides = 10, color = "red", glow = 0.8 },
          plate { at = {p[1] + way[1] * step * 0.36, p[2] + way[2] * step * 0.36, -0.9 + lift}, turn = {0, 0, math.deg(math.atan(way[2], way[1])) - 90},
                  points = {{-0.35, -0.2}, {0.35, -0.2}, {0, 0.35}}, depth = 0.2, color = "red", glow = 0.6 },
        })
      elseif mark & 16 ~= 0 then
        -- The cup: walled on three sides, open where the beam must come in, with an arrow into it.
        local open = sides[data.finish[3]]
        local cup = { ball { at = {p[1], p[2], -0.8 + lift}, radius = step * 0.24, sides = 8, color = "ice", glow = 0.5 } }
        for _, name in ipairs({"Up", "Down", "Left", "Right"}) do
          local s = sides[name]
          if s[1] ~= open[1] or s[2] ~= open[2] then
            table.insert(cup, box { at = {p[1] + s[1] * step * 0.42, p[2] + s[2] * step * 0.42, -0.8 + lift},
                                    size = {s[1] ~= 0 and 0.3 or step * 0.9, s[2] ~= 0 and 0.3 or step * 0.9, 1.5}, color = "gold", glow = 0.2 })
          end
        end
        table.insert(cup, plate { at = {p[1] + open[1] * step * 0.62, p[2] + open[2] * step * 0.62, -1.4 + lift},
                                  turn = {0, 0, math.deg(math.atan(-open[2], -open[1])) - 90},
                                  points = {{-0.3, -0.25}, {0.3, -0.25}, {0, 0.3}}, depth = 0.2, color = "gold", glow = 0.5 })
        table.insert(looks, cup)
      elseif area[x * C + y] then
        table.insert(looks, {
          disc { at = {p[1], p[2], -0.3}, radius = step * 0.44, hole = step * 0.34, depth = 0.25, bevel = 0, sides = 8, color = "bronze" },
          object(area[x * C + y]) { at = p, from = o.from, touch = { at = {0, 0, -0.3}, size = {step * 0.92, step * 0.92, 2.2} } },
        })
      else
        -- A cell that the beam crosses, where nothing may stand.
        table.insert(looks, patch { at = {p[1], p[2], 0}, points = rectangle(step * 0.8, step * 0.8, 0.2), color = "ink", tone = 1.3 })
      end
      if mark & 32 ~= 0 then
        table.insert(looks, each(1, 7, function(i)
          local a = i * 360 / 7
          return object(o.ice .. i) { at = {p[1] + 0.75 * sin(a), p[2] + 0.75 * cos(a), -1.2}, solid = false,
            iceBlock { size = {1.2, 1.3, 1.1}, turn = {jitter(30), a, jitter(30)}, cracks = 0 } }
        end))
      end
    end
  end
  for _, m in ipairs(data.mirrors) do
    -- Held with its up axis tipped into the board, so that a mirror lifted to be moved comes out and up to the eye.
    table.insert(looks, object(m[3]) { at = at(m[1], m[2]), localTurn = {120, 0, 0}, solid = false, wedge(m[4], step) })
  end
  for i, name in ipairs(o.named or {}) do
    table.insert(looks, object(name) { at = {off[1] + (i - 1) * 0.5, off[2] - R * step / 2, -0.2} })
  end
  return looks
end

-- A slider panel: a stone knob dragged through the open grooves of a grid. Rows from the top, columns from the left;
-- `marks` as the script has them (1 open, 2 solid, 9 shut for now), `cells` the markers' names by row, `lamps` the
-- blue eyes that light as the knob rests below them, `bars` the stones that shut a groove until some rest opens it:
-- {name, row, column}. Resting on a rest marked by `rests` = {row, column, sign} lights what it names.
function boards.sliders(o)
  local step = o.step
  local R, C = #o.marks, #o.marks[1]
  local function at(x, y, z) return {(y - (C - 1) / 2) * step, ((R - 1) / 2 - x) * step, z or -0.6} end
  local lifted = #o.lamps > 0 and step or 0
  local looks = {
    plate { at = {0, lifted / 2, 0.3}, size = {C * step + 1.4, R * step + 1.4 + lifted}, depth = 0.6, bevel = 0.12, color = "slate" },
    frame { at = {0, lifted / 2, 0}, size = {C * step + 0.6, R * step + 0.6 + lifted}, width = 0.35, depth = 0.5, color = "bronze" },
  }
  for x = 0, R - 1 do
    for y = 0, C - 1 do
      local mark, p = o.marks[x + 1][y + 1], at(x, y)
      if mark == 2 then
        table.insert(looks, block { at = {p[1], p[2], -0.5}, turn = {-90, 0, 0}, size = {step * 0.98, 1, step * 0.98}, bevel = 0.15, color = "stone" })
      else
        table.insert(looks, patch { at = {p[1], p[2], 0}, points = rectangle(step, step), color = "ink", tone = 1.2 })
      end
      local name = o.cells[x + 1][y + 1]
      if name then table.insert(looks, object(name) { at = p }) end
    end
  end
  local start = at(o.start[1], o.start[2])
  table.insert(looks, object(o.slider) { at = start, from = o.from, touch = 0.3,
    cylinder { at = {0, 0, -0.1}, turn = {-90, 0, 0}, radius = step * 0.38, height = 1.1, sides = 12, bevel = 0.2, color = "gold" },
    disc { at = {0, 0, -1.2}, radius = step * 0.2, depth = 0.3, sides = 10, color = "turquoise", glow = 0.3 } })
  for _, lamp in ipairs(o.lamps) do
    local p = at(lamp[2], lamp[3])
    table.insert(looks, disc { at = {p[1], p[2] + step * 0.9, -0.05}, radius = step * 0.32, hole = step * 0.22, depth = 0.3, sides = 12, color = "bronze" })
    table.insert(looks, object(lamp[1]) { at = {p[1], p[2] + step * 0.9, -0.3}, solid = false,
      ball { radius = step * 0.22, sides = 10, color = "pale", glow = 0.25 } })
  end
  -- Under each rest that does something, what it does: a lamp above it, or a bar that it lifts.
  for _, rest in ipairs(o.rests or {}) do
    local p = at(rest[1], rest[2])
    -- Painted over the groove's ink, so it needs the higher coat; it fills the cell, as the sign on its bar does.
    table.insert(looks, disc { at = {p[1], p[2], -0.5}, radius = step * 0.36, hole = step * 0.3, depth = 0.1, sides = 16, color = "bronze" })
    table.insert(looks, glyph { at = {p[1], p[2], -0.5}, sign = rest[3], size = step * 0.45, coat = 2, color = "gold", glow = 0.5 })
  end
  return looks
end

-- A bar that shuts a groove of a slider panel, lifted away by a rest. Stands in the level, over the panel's cell.
function boards.bar(step, sign)
  return { block { at = {0, -step * 0.45, -0.3}, size = {step * 0.9, step * 0.9, 0.9}, bevel = 0.15, color = "turquoise", tone = 0.8 },
           glyph { at = {0, 0, -0.8}, sign = sign, size = step * 0.4, color = "gold", glow = 0.5 } }
end

-- A plaque that shows how a mirror board is played, written as for a wall around its middle: a mirror is lifted and
-- set on a ring; a beam that meets a mirror's bright face turns off it. With `ice`, it shows the beam on the ice of a
-- held mirror, and the ice running off as water.
function boards.legend(o)
  local function mirror(x, y)
    return { prism { at = {x, y, -0.25}, points = {{-0.55, -0.55}, {0.55, -0.55}, {-0.55, 0.55}}, depth = 0.3, color = "bronze" },
             box { at = {x + 0.05, y + 0.05, -0.3}, turn = {0, 0, -45}, size = {1.5, 0.14, 0.36}, color = "white", glow = 0.7 } }
  end
  local function ring(x, y) return disc { at = {x, y, -0.15}, radius = 0.6, hole = 0.42, depth = 0.2, bevel = 0, sides = 8, color = "bronze" } end
  local function beam(points) return stroke { points = points, width = 0.22, coat = 2, color = "red", glow = 0.8 } end
  local width = o.ice and 15 or 10.5
  return group { at = o.at, turn = o.turn,
    mural { size = {width, 3.2}, face = "slate", border = "bronze" },
    group { at = {-width / 2 + 1.6, 0, 0}, mirror(0, 0), glyph { at = {1.55, 0, -0.1}, sign = "arrow", turn = {0, 0, -90}, size = 0.9, color = "gold", glow = 0.4 }, ring(3.1, 0) },
    group { at = {-width / 2 + 7.6, 0, 0}, beam({{-2.2, 0.05}, {0, 0.05}, {0, 1.3}}), mirror(0, 0) },
    o.ice and group { at = {-width / 2 + 11.4, 0, 0}, beam({{-1.8, 0}, {-0.6, 0}}), mirror(0, 0),
      iceBlock { at = {0, -0.75, -0.6}, size = {1.5, 1.5, 0.5}, cracks = 0 },
      glyph { at = {1.55, 0, -0.1}, sign = "arrow", turn = {0, 0, -90}, size = 0.9, color = "gold", glow = 0.4 },
      glyph { at = {2.7, 0, -0.1}, sign = "drop", size = 1.1, color = "ice", glow = 0.4 } },
  }
end

-- The slot of a gun's lever on its deck, and its stops, for a gun written as the two guns are: the lever runs along the
-- deck's z from +1 (0) to -1 (1) at x = -2.6, and the player stands behind the deck's back edge at x = -3.2. Each stop
-- {value, sign} is a gold bar across the slot and, on the back edge before it, its sign, which the thing the beam
-- reaches there bears too; the knob's rest at 0 is a plain stone bar and a pale dot.
function boards.gunStops(stops)
  local marks = { plate { at = {-1, 0, -0.02}, size = {0.14, 0.95}, depth = 0.08, color = "stone" } }
  -- Under the signs, the slot drawn again as a track that the knob runs along, a notch at each stop and arrows on
  -- from the rest, so that the knob is read as slid to a sign and not pressed.
  local last = 2 * stops[#stops][1] - 1
  local signs = { plate { at = {0, -0.14, 0}, size = {2.7, 0.78}, depth = 0.06, bevel = 0.02, color = "slate" },
                  patch { at = {-1, 0.06, -0.07}, points = regular(10, 0.09), coat = 2, color = "pale" },
                  stroke { points = {{-1, -0.34}, {last, -0.34}}, width = 0.07, coat = 2, color = "bronze", glow = 0.3 },
                  patch { at = {-1, -0.34, -0.07}, points = regular(8, 0.07), coat = 2, color = "pale" } }
  local from = -1
  for _, stop in ipairs(stops) do
    local x = 2 * stop[1] - 1
    table.insert(marks, plate { at = {x, 0, -0.02}, size = {0.12, 0.95}, depth = 0.08, color = "gold", glow = 0.4 })
    table.insert(signs, glyph { at = {x, 0.06, -0.07}, sign = stop[2], size = 0.4, coat = 2, color = "gold", glow = 0.45 })
    table.insert(signs, stroke { points = {{x, -0.44}, {x, -0.24}}, width = 0.06, coat = 2, color = "gold", glow = 0.45 })
    table.insert(signs, glyph { at = {(from + x) / 2, -0.34, -0.07}, sign = "chevron", turn = {0, 0, -90}, size = 0.26,
                                weight = 0.25, coat = 2, color = "white", glow = 0.5 })
    from = x
  end
  return {
    group { at = {-2.6, 2.55, 0}, turn = {90, 90, 0},
      stroke { points = {{-1.1, 0}, {1.1, 0}}, width = 0.75, color = "bronze" },
      stroke { points = {{-1, 0}, {1, 0}}, width = 0.45, coat = 2, color = "black" },
      marks },
    -- A low strip along the deck's back edge, under the player's line of sight to the slot.
    group { at = {-3.26, 2.7, 0}, turn = 90, signs },
  }
end

-- The nine mirror boards as the script builds them: marks by row, mirrors and tap areas by {row, column, name}, and
-- where the beam starts and from which side it must enter the cup.
boards.data = {
  { marks = {"1 1 1 1 1", "1 2 2 2 1", "1 2 8 2 1", "1 2 2 16 1", "1 1 1 1 1"},
    mirrors = {{1, 1, "p1Tri1", 10}, {1, 2, "p1Tri2", 6}, {1, 3, "p1Tri3", 9}},
    areas = {{1, 1, "p1Swap1"}, {1, 2, "p1Swap2"}, {1, 3, "p1Swap3"}, {2, 1, "p1Swap4"}, {2, 3, "p1Swap5"}, {3, 1, "p1Swap6"}, {3, 2, "p1Swap7"}},
    start = {2, 2, "Up"}, finish = {3, 3, "Left"} },
  { marks = {"1 1 1 1 1 1", "1 8 2 2 2 1", "1 1 1 2 2 1", "1 2 2 16 2 1", "1 2 2 2 2 1", "1 1 1 1 1 1"},
    mirrors = {{1, 2, "p2Tri1", 6}, {2, 3, "p2Tri2", 5}, {3, 1, "p2Tri3", 9}, {4, 4, "p2Tri4", 10}},
    areas = {{1, 2, "p2Swap1"}, {1, 3, "p2Swap2"}, {1, 4, "p2Swap3"}, {2, 3, "p2Swap4"}, {2, 4, "p2Swap5"}, {3, 1, "p2Swap6"}, {3, 2, "p2Swap7"}, {3, 4, "p2Swap8"}, {4, 1, "p2Swap9"}, {4, 2, "p2Swap10"}, {4, 3, "p2Swap11"}, {4, 4, "p2Swap12"}},
    start = {1, 1, "Right"}, finish = {4, 4, "Left"} },
  { marks = {"1 1 1 1 1 1 1", "1 1 1 34 2 8 1", "1 2 2 1 2 2 1", "1 2 2 1 2 1 1", "1 2 2 2 2 2 1", "1 2 4 2 16 2 1", "1 1 1 1 1 1 1"},
    mirrors = {{1, 3, "p3Tri6", 10}, {2, 1, "p3Tri1", 10}, {2, 5, "p3Tri2", 5}, {4, 1, "p3Tri3", 6}, {4, 4, "p3Tri4", 5}, {5, 5, "p3Tri5", 9}},
    areas = {{1, 3, "p3Swap1"}, {1, 4, "p3Swap2"}, {2, 1, "p3Swap3"}, {2, 2, "p3Swap4"}, {2, 4, "p3Swap5"}, {2, 5, "p3Swap6"}, {3, 1, "p3Swap7"}, {3, 2, "p3Swap8"}, {3, 4, "p3Swap9"}, {4, 1, "p3Swap10"}, {4, 2, "p3Swap11"}, {4, 3, "p3Swap12"}, {4, 4, "p3Swap13"}, {4, 5, "p3Swap14"}, {5, 1, "p3Swap15"}, {5, 3, "p3Swap16"}, {5, 5, "p3Swap17"}},
    start = {1, 5, "Down"}, finish = {5, 4, "Left"} },
  { marks = {"1 1 1 1 1 1", "1 8 2 2 2 1", "1 1 1 2 2 1", "1 2 2 4 2 16", "1 2 2 2 2 1", "1 1 1 1 1 1"},
    mirrors = {{1, 2, "p4Tri1", 6}, {2, 3, "p4Tri2", 5}, {4, 1, "p4Tri3", 9}, {4, 4, "p4Tri4", 10}},
    areas = {{1, 2, "p4Swap1"}, {1, 3, "p4Swap2"}, {1, 4, "p4Swap3"}, {2, 3, "p4Swap4"}, {2, 4, "p4Swap5"}, {3, 1, "p4Swap6"}, {3, 2, "p4Swap7"}, {4, 1, "p4Swap8"}, {4, 2, "p4Swap9"}, {4, 3, "p4Swap10"}, {4, 4, "p4Swap11"}},
    start = {1, 1, "Right"}, finish = {3, 5, "Left"} },
  { marks = {"1 1 1 1 1 1", "1 34 2 2 2 1", "1 2 2 2 2 1", "8 4 2 1 2 1", "1 2 2 2 16 1", "1 1 1 1 1 1"},
    mirrors = {{1, 1, "p5Tri3", 10}, {1, 4, "p5Tri1", 5}, {4, 2, "p5Tri2", 6}},
    areas = {{1, 1, "p5Swap1"}, {1, 2, "p5Swap2"}, {1, 3, "p5Swap3"}, {1, 4, "p5Swap4"}, {2, 1, "p5Swap5"}, {2, 2, "p5Swap6"}, {2, 3, "p5Swap7"}, {2, 4, "p5Swap8"}, {3, 2, "p5Swap9"}, {3, 4, "p5Swap10"}, {4, 1, "p5Swap11"}, {4, 2, "p5Swap12"}, {4, 3, "p5Swap13"}},
    start = {3, 0, "Right"}, finish = {4, 4, "Up"} },
  { marks = {"1 1 1 1 1 1", "1 2 2 2 2 1", "1 1 2 1 2 1", "1 8 4 4 2 1", "1 2 2 2 4 16", "1 1 1 1 1 1"},
    mirrors = {{1, 4, "p6Tri1", 6}, {2, 2, "p6Tri2", 9}, {3, 4, "p6Tri3", 5}, {4, 1, "p6Tri4", 10}},
    areas = {{1, 1, "p6Swap1"}, {1, 2, "p6Swap2"}, {1, 3, "p6Swap3"}, {1, 4, "p6Swap4"}, {2, 2, "p6Swap5"}, {2, 4, "p6Swap6"}, {3, 4, "p6Swap7"}, {4, 1, "p6Swap8"}, {4, 2, "p6Swap9"}, {4, 3, "p6Swap10"}},
    start = {3, 1, "Right"}, finish = {4, 5, "Left"} },
  { marks = {"1 1 1 1 1 1", "1 2 1 2 4 16", "8 4 2 2 2 1", "1 2 2 1 2 1", "1 2 2 2 34 1", "1 1 1 1 1 1"},
    mirrors = {{1, 1, "p7Tri1", 6}, {3, 1, "p7Tri2", 5}, {4, 4, "p7Tri3", 10}},
    areas = {{1, 1, "p7Swap1"}, {1, 3, "p7Swap2"}, {2, 2, "p7Swap3"}, {2, 3, "p7Swap4"}, {2, 4, "p7Swap5"}, {3, 1, "p7Swap6"}, {3, 2, "p7Swap7"}, {3, 4, "p7Swap8"}, {4, 1, "p7Swap9"}, {4, 2, "p7Swap10"}, {4, 3, "p7Swap11"}, {4, 4, "p7Swap12"}},
    start = {2, 0, "Right"}, finish = {1, 5, "Left"} },
  { marks = {"1 1 1 1 1 1", "1 2 2 1 4 1", "1 2 4 2 2 1", "1 2 4 4 4 16", "8 4 2 2 2 1", "1 1 1 1 1 1"},
    mirrors = {{1, 4, "p8Tri3", 9}, {2, 3, "p8Tri4", 5}, {4, 2, "p8Tri2", 6}, {4, 4, "p8Tri1", 10}},
    areas = {{1, 1, "p8Swap1"}, {1, 2, "p8Swap2"}, {1, 4, "p8Swap3"}, {2, 1, "p8Swap4"}, {2, 3, "p8Swap5"}, {2, 4, "p8Swap6"}, {3, 1, "p8Swap7"}, {4, 2, "p8Swap8"}, {4, 3, "p8Swap9"}, {4, 4, "p8Swap10"}},
    start = {4, 0, "Right"}, finish = {3, 5, "Left"} },
  { marks = {"1 1 1 1 1 1", "8 4 2 2 2 1", "1 2 2 4 1 1", "1 2 2 2 2 1", "1 34 2 1 16 1", "1 1 1 1 1 1"},
    mirrors = {{1, 3, "p9Tri1", 6}, {3, 3, "p9Tri2", 9}, {3, 4, "p9Tri3", 5}, {4, 1, "p9Tri4", 6}},
    areas = {{1, 2, "p9Swap1"}, {1, 3, "p9Swap2"}, {1, 4, "p9Swap3"}, {2, 1, "p9Swap4"}, {2, 2, "p9Swap5"}, {3, 1, "p9Swap6"}, {3, 2, "p9Swap7"}, {3, 3, "p9Swap8"}, {3, 4, "p9Swap9"}, {4, 1, "p9Swap10"}, {4, 2, "p9Swap11"}},
    start = {1, 0, "Right"}, finish = {4, 4, "Up"} },
}

return boards
