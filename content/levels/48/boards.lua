-- The two kinds of panel of the woodshed, each written as for a wall, facing -z around the middle of its face.

local boards = {}

-- Where the middle of cell (row, column) is: row 0 at the top, column 0 at the left.
local function cellAt(row, column, side, step, z)
  return {(column - (side - 1) / 2) * step, ((side - 1) / 2 - row) * step, z or 0}
end

-- A panel of tiles. Each tile turns over when tapped: its bronze face for down, its bright face for up, which the
-- puzzle tints blue as it does its lamps once lit. Beside a row or a
-- column there may be lamps, one for each tile that must be up in it; a line without lamps may hold any. `tiles` is the
-- family's stem (numbered row by row from 1), `lamps` the lamp names per side and line: top and bot by column, left and
-- right by row, nearest the tiles first. `studs` name bolts of the panel's frame.
function boards.tiles(o)
  local n, step = o.side, o.step or 2
  local half = n * step / 2
  local lampStep = o.lampStep or step * 0.55
  local reach = 0
  for _, lines in pairs(o.lamps) do
    for _, line in pairs(lines) do reach = math.max(reach, #line) end
  end
  local size = 2 * half + 2 * reach * lampStep + 1.2
  local looks = {
    plate { at = {0, 0, step * 0.55 + 0.3}, size = {size, size}, depth = 0.3, bevel = 0.08, color = "slate" },
    frame { at = {0, 0, step * 0.55}, size = {size - 0.2, size - 0.2}, width = 0.3, depth = 0.3, color = "bronze" },
    frame { at = {0, 0, step * 0.55}, size = {2 * half + 0.3, 2 * half + 0.3}, width = 0.12, depth = 0.2, color = "trim" },
  }
  for i = 1, n * n do
    local r, c = (i - 1) // n, (i - 1) % n
    local p = cellAt(r, c, n, step)
    local s = step * 0.86
    table.insert(looks, object(o.tiles .. i) { at = p, from = o.from, frames = 12, turns = {180, 0, 0}, touch = 0.02,
      box { at = {0, 0, -0.09}, size = {s, s, 0.18}, color = "bronze" },
      box { at = {0, 0, 0.09}, size = {s, s, 0.18}, color = "white", glow = 0.3 },
      disc { at = {0, 0, 0.19}, turn = {0, 180, 0}, radius = s * 0.26, depth = 0.06, sides = 10, color = "pale" } })
  end
  -- A lamp sits sunk in its socket, and stands out lit when its line has enough tiles up.
  local function lamp(name, p)
    return { disc { at = {p[1], p[2], step * 0.55 - 0.02}, radius = lampStep * 0.38, hole = lampStep * 0.26, depth = 0.12, sides = 12, color = "bronze" },
             patch { at = {p[1], p[2], step * 0.55 - 0.01}, points = regular(12, lampStep * 0.27), color = "black" },
             object(name) { at = {p[1], p[2], step * 0.55 + 0.45}, slides = {0, 0, -0.7}, frames = 12,
               ball { radius = lampStep * 0.27, sides = 8, color = "turquoise", glow = 0.6 } } }
  end
  local edge = half + lampStep * 0.6
  local sides = {
    top = function(line, k) return {cellAt(0, line, n, step)[1], edge + k * lampStep} end,
    bot = function(line, k) return {cellAt(0, line, n, step)[1], -edge - k * lampStep} end,
    left = function(line, k) return {-edge - k * lampStep, cellAt(line, 0, n, step)[2]} end,
    right = function(line, k) return {edge + k * lampStep, cellAt(line, 0, n, step)[2]} end,
  }
  for side, lines in inOrder(o.lamps) do
    for line, names in inOrder(lines) do
      for k, name in ipairs(names) do table.insert(looks, lamp(name, sides[side](line, k - 1))) end
    end
  end
  -- The frame is held by a bolt at each of its four corners, all alike, the named ones first.
  local studs = o.studs or {}
  for i, corner in ipairs({{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}) do
    local bolt = { at = {corner[1] * (size / 2 - 0.25), corner[2] * (size / 2 - 0.25), step * 0.55 - 0.32},
      patch { points = regular(6, 0.11), color = "bronze", tone = 0.8 } }
    table.insert(looks, studs[i] and object(studs[i])(bolt) or group(bolt))
  end
  return (o.name and object(o.name) or group) { at = o.at, turn = o.turn, looks, o.extra }
end

-- Round a brick's pin, an arrow that bends over it with a head at each end: the finger circles to turn it either way.
function boards.turnMark(step)
  local r, w = step * 0.3, step * 0.085
  local looks = { stroke { points = arc(r, -112, 112), width = w, color = "white", glow = 0.45 } }
  for _, way in ipairs({-1, 1}) do
    -- A head at the arc's end, pointing on round the pin.
    local function at(angle, radius) local p = clock(angle, radius) return {p[1], p[2]} end
    local tip, back1, back2 = at(way * 150, r), at(way * 108, r - w * 1.9), at(way * 108, r + w * 1.9)
    table.insert(looks, patch { points = way > 0 and {tip, back1, back2} or {tip, back2, back1}, color = "white", glow = 0.45 })
  end
  return looks
end

-- On a brick of one cell, a cross of four arrows: it slides along its row or its column, one node after another.
function boards.slideMark(size)
  local arm, w = size * 0.5, size * 0.085
  local looks = { stroke { points = {{-arm * 0.7, 0}, {arm * 0.7, 0}}, width = w, color = "white", glow = 0.4 },
                  stroke { points = {{0, -arm * 0.7}, {0, arm * 0.7}}, width = w, color = "white", glow = 0.4 } }
  for _, way in ipairs({{1, 0}, {0, 1}, {-1, 0}, {0, -1}}) do
    local across = {-way[2], way[1]}
    local function at(along, side) return {way[1] * along + across[1] * side, way[2] * along + across[2] * side} end
    table.insert(looks, patch { points = {at(arm, 0), at(arm * 0.62, w * 2.6), at(arm * 0.62, -w * 2.6)}, color = "white", glow = 0.4 })
  end
  return looks
end

-- A panel of bricks. `nodes` is the stem of its nodes, numbered row by row from 1. Each brick is {name, cells, ...}:
-- its cells as {column, row} with the one it turns about first; a brick of one cell has a `grip`, one of several its
-- `outlines`, each {name, k}: what it feels its way with, at its kth cell after the first. `targets` are the cells to fill, marked in
-- gold on the board. The panel is held so that its local down runs to the right and its forward upwards, at a scale of
-- a hundred.
function boards.bricks(o)
  local n, step = o.side, o.step or 4
  local half = n * step / 2
  local looks = {
    plate { at = {0, 0, 0.6}, size = {2 * half + 1.6, 2 * half + 1.6}, depth = 0.6, bevel = 0.1, color = "slate" },
    frame { size = {2 * half + 1.4, 2 * half + 1.4}, width = 0.5, depth = 0.5, color = "bronze" },
  }
  local target = {}
  for _, cell in ipairs(o.targets) do target[cell[2] * n + cell[1]] = true end
  for i = 1, n * n do
    local r, c = (i - 1) // n, (i - 1) % n
    local p = cellAt(r, c, n, step, 0)
    if target[r * n + c] then
      table.insert(looks, patch { at = {p[1], p[2], -0.02}, points = rectangle(step * 0.94, step * 0.94, step * 0.08), color = "gold", glow = 0.35 })
      table.insert(looks, patch { at = {p[1], p[2], -0.03}, points = rectangle(step * 0.74, step * 0.74, step * 0.05), color = "ink", tone = 1.3 })
    else
      table.insert(looks, patch { at = {p[1], p[2], -0.02}, points = rectangle(step * 0.9, step * 0.9, step * 0.08), color = "ink", tone = 1.1 })
    end
    table.insert(looks, object(o.nodes .. i) { at = p })
  end
  local function cube(x, y, color)
    return plate { at = {x, y, 0}, points = rectangle(step * 0.9, step * 0.9, step * 0.1), depth = step * 0.3, bevel = 0.12, color = color }
  end
  for _, brick in ipairs(o.bricks) do
    local pivot = brick.cells[1]
    local p = cellAt(pivot[2], pivot[1], n, step, 0)
    local parts = {}
    for k, cell in ipairs(brick.cells) do
      local x, y = (cell[1] - pivot[1]) * step, (pivot[2] - cell[2]) * step
      table.insert(parts, cube(x, y, brick.grip and "turquoise" or "bronze"))
      -- The joins between neighbouring cells of one brick.
      for j = 1, k - 1 do
        local other = brick.cells[j]
        if math.abs(other[1] - cell[1]) + math.abs(other[2] - cell[2]) == 1 then
          local ox, oy = (other[1] - pivot[1]) * step, (pivot[2] - other[2]) * step
          table.insert(parts, box { at = {(x + ox) / 2, (y + oy) / 2, -step * 0.15}, size = {step * 0.35, step * 0.35, step * 0.25}, color = "bronze" })
        end
      end
    end
    -- Each outline feels with the cell it is given, counted after the first (0 is the one it turns about).
    for _, outline in ipairs(brick.outlines or {}) do
      local cell = brick.cells[outline[2] + 1]
      local x, y = (cell[1] - pivot[1]) * step, (pivot[2] - cell[2]) * step
      table.insert(parts, object(outline[1]) { at = {x, y, -step * 0.15}, touch = { size = {step * 0.5, step * 0.5, step * 0.5} } })
    end
    if brick.grip then
      table.insert(parts, group { at = {0, 0, -step * 0.31}, boards.slideMark(step * 0.62) })
      table.insert(parts, object(brick.grip) { from = o.from, touch = { size = {step * 0.96, step * 0.96, step * 0.8} } })
      table.insert(looks, object(brick.name) { at = p, solid = true, parts })
    else
      -- The cell it turns about carries a pin, and round the pin the two ways a finger swings the rest of it.
      table.insert(parts, cylinder { at = {0, 0, -step * 0.33}, turn = {-90, 0, 0}, radius = step * 0.1, height = step * 0.08, sides = 10, color = "iron" })
      table.insert(parts, group { at = {0, 0, -step * 0.31}, boards.turnMark(step) })
      table.insert(looks, object(brick.name) { at = p, localTurn = space.zero, from = o.from, touch = "mesh", parts })
    end
  end
  -- Round the pin of each brick that turns, a ring of dots on the board for every cell that it feels its way with: what
  -- stands anywhere on a ring stops the turn when that cell comes to it, not only where the brick is to end.
  for _, brick in ipairs(o.bricks) do
    local pivot, seen = brick.cells[1], {}
    local centre = cellAt(pivot[2], pivot[1], n, step, 0)
    for _, outline in ipairs(brick.outlines or {}) do
      local cell = brick.cells[outline[2] + 1]
      local reach = math.sqrt((cell[1] - pivot[1]) ^ 2 + (cell[2] - pivot[2]) ^ 2) * step
      local key = ("%.2f"):format(reach)
      if reach > 0 and not seen[key] then
        seen[key] = true
        local count = math.floor(reach * 2.2 / 0.6 + 0.5) * 2
        for i = 0, count - 1 do
          local at = clock(360 * i / count, reach)
          local x, y = centre[1] + at[1], centre[2] + at[2]
          if math.abs(x) < half - 0.15 and math.abs(y) < half - 0.15 then
            table.insert(looks, patch { at = {x, y, -0.07}, points = regular(6, step * 0.045), color = "white", glow = 0.3 })
          end
        end
      end
    end
  end
  return object(o.name) { at = o.at, turn = o.turn, basis = {-90, 0, 90}, localScale = 100, looks, o.extra }
end

-- A small tablet of the cells that a brick panel must have filled, for beside it.
function boards.targets(name, o)
  local rows = {}
  for r = 0, o.side - 1 do
    local line = ""
    for c = 0, o.side - 1 do
      local lit = false
      for _, cell in ipairs(o.targets) do lit = lit or (cell[1] == c and cell[2] == r) end
      line = line .. (lit and "#" or ".")
    end
    rows[#rows + 1] = line
  end
  return object(name) { at = o.at, turn = o.turn,
    mural { size = {o.side * 0.9 + 1, o.side * 0.9 + 1}, face = "slate", border = "bronze" },
    pattern { rows = rows, step = 0.9, corners = 4, depth = 0 } }
end

-- A small tablet of how a brick's turn is stopped: the brick swings its arm round its pin along the dotted ring, and a
-- block that stands in the way of the ring, though not where the arm is to end, stops it short.
function boards.sweepSign(o)
  local cell, pin, arm, block = 1.5, {-0.75, -0.75}, {-0.75, 0.75}, {0.75, 0.75}
  local function cube(at, color)
    return plate { at = {at[1], at[2], -0.08}, points = rectangle(cell * 0.9, cell * 0.9, 0.1), depth = 0.1, color = color }
  end
  local looks = {
    mural { size = {4.6, 4.6}, face = "slate", border = "bronze" },
    patch { at = {0.75, -0.75, -0.05}, points = rectangle(cell * 0.9, cell * 0.9, 0.1), color = "ink", tone = 1.1 },
    cube(pin, "bronze"), cube(arm, "bronze"),
    box { at = {pin[1], (pin[2] + arm[2]) / 2, -0.12}, size = {0.5, 0.5, 0.1}, color = "bronze" },
    cube(block, "turquoise"),
    group { at = {block[1], block[2], -0.2}, boards.slideMark(1) },
    group { at = {pin[1], pin[2], -0.2}, scale = 0.5, boards.turnMark(cell * 2) },
  }
  -- The ring that the arm's end keeps to, as dots, and the way it would go, as far as the block: there it is crossed out.
  for i = 0, 6 do
    local at = clock(90 * i / 6, cell * 1.05)
    table.insert(looks, patch { at = {pin[1] + at[1], pin[2] + at[2], -0.22}, points = regular(6, 0.11), color = "white", glow = 0.3 })
  end
  table.insert(looks, group { at = {0, 0, -0.24}, curvedArrow(cell * 1.05, 6, 36, pin, "white", 1.5) })
  local cross = {pin[1] + clock(45, cell * 1.05)[1], pin[2] + clock(45, cell * 1.05)[2]}
  for _, angle in ipairs({45, -45}) do
    table.insert(looks, box { at = {cross[1], cross[2], -0.3}, turn = {0, 0, angle}, size = {1.3, 0.24, 0.06}, color = "red", glow = 0.4 })
  end
  return group { at = o.at, turn = o.turn, scale = o.scale, looks }
end

-- What raises the tower out of its pit: with the basement's cover of two panels slid away, its lever pulled down, the
-- tower with its board comes up. The tower carries it on its top and the lever has it above its arch, so each points
-- at the other.
function boards.towerSign(o)
  local white = { color = "white", glow = 0.3 }
  local function arrow(at, angle, size)
    return glyph { at = at, turn = {0, 0, angle}, sign = "arrow", size = size, color = white.color, glow = white.glow }
  end
  return group { at = o.at, turn = o.turn, scale = o.scale,
    mural { size = {9, 3.4}, face = "slate", border = "bronze" },
    -- The cover of the two panels.
    box { at = {-3.45, 0, -0.08}, size = {1.5, 1.5, 0.1}, color = "iron", tone = 1.3 },
    group { at = {-3.8, 0, -0.15}, pattern { rows = {"##", "##"}, step = 0.3, corners = 4 } },
    group { at = {-3.1, 0, -0.15}, pattern { rows = {"##", "##"}, step = 0.3, corners = 4 } },
    -- Its lever, pulled down the way its slot runs.
    box { at = {-2.1, 0.45, -0.08}, size = {0.3, 0.3, 0.1}, color = "ink" },
    box { at = {-1.65, 0.1, -0.1}, turn = {0, 0, -40}, size = {1.15, 0.16, 0.1}, color = "gold" },
    ball { at = {-1.25, -0.25, -0.14}, radius = 0.2, sides = 8, color = "turquoise" },
    arrow({-0.85, -0.6, -0.1}, 180, 0.7),
    -- Then.
    arrow({-0.2, 0, -0.1}, -90, 0.8),
    -- The tower, half out of its pit, its board on its side, and the way it goes.
    box { at = {1.7, -1.05, -0.08}, size = {3, 0.12, 0.1}, color = "white" },
    box { at = {1.7, -0.15, -0.1}, size = {1.3, 2.2, 0.1}, color = "pale" },
    box { at = {1.7, 0.95, -0.12}, size = {1.5, 0.18, 0.1}, color = "pale" },
    box { at = {1.7, 0.05, -0.14}, size = {0.95, 0.95, 0.1}, color = "bronze" },
    group { at = {1.7, 0.05, -0.2}, pattern { rows = {"..#", ".##", "#.."}, step = 0.27, corners = 4, on = "gold", off = "black" } },
    box { at = {1.7, -1.35, -0.18}, size = {1.8, 0.5, 0.1}, color = "black" },
    arrow({3.35, 0.15, -0.1}, 0, 1.3),
  }
end

return boards
