-- The boards of the sliding mazes and their arrows. A board faces -z around its origin: cell (x, y) is column x from
-- the left and row y from the top. Its walls are raised white bars, its edge a frame, its end a gold ring that the
-- shape fits in, and the shape a turquoise stone.

-- Where the middle of cell (x, y) is, on a board of that many columns and rows, `step` apart.
function cellAt(x, y, columns, rows, step, z)
  return {(x - (columns - 1) / 2) * step, ((rows - 1) / 2 - y) * step, z or 0}
end

-- As shares of a cell.
local wallWidth, wallDepth = 0.16, 0.28

-- The bar to the right of cell (x, y), or below it.
function wallRight(x, y, columns, rows, step)
  local at = cellAt(x + 0.5, y, columns, rows, step, -wallDepth * step / 2)
  return box { at = at, size = {step * wallWidth, step * (1 + wallWidth), wallDepth * step}, bevel = 0.04, color = "snow" }
end
function wallBelow(x, y, columns, rows, step)
  local at = cellAt(x, y + 0.5, columns, rows, step, -wallDepth * step / 2)
  return box { at = at, size = {step * (1 + wallWidth), step * wallWidth, wallDepth * step}, bevel = 0.04, color = "snow" }
end

-- The shape that glides, and the ring that its end is marked with.
function mazeShape(name, step)
  return object(name) { disc { radius = step * 0.3, depth = step * 0.22, bevel = step * 0.08, sides = 12, color = "turquoise", glow = 0.45 },
                        disc { at = {0, 0, -step * 0.22}, radius = step * 0.12, depth = step * 0.04, sides = 8, color = "white", glow = 0.5 } }
end
function mazeEnd(step)
  return disc { at = {0, 0, -0.02}, radius = step * 0.42, hole = step * 0.32, depth = step * 0.07, bevel = 0.03, sides = 16, color = "gold", glow = 0.35 }
end

-- A whole flat board. `right` and `below` list the closed sides as {x, y}; `marker(x, y)` names the cells' markers.
-- The markers lie on the board's face, where the shape's back rests.
mazeBoard = piece({ columns = 3, rows = 3, step = 1.5, right = {}, below = {}, marker = false, shape = false, start = {0, 0},
                    finish = {0, 0} }, function(o)
  local c, r, s = o.columns, o.rows, o.step
  local function at(x, y, z) return cellAt(x, y, c, r, s, z) end
  local finish, start = at(o.finish[1], o.finish[2]), at(o.start[1], o.start[2])
  return {
    plate { at = {0, 0, 0.25}, size = {c * s + 0.3, r * s + 0.3}, depth = 0.25, bevel = 0.05, color = "slate" },
    each(0, c * r - 1, function(i)
      local x, y = i % c, i // c
      return { patch { at = at(x, y), points = rectangle(s * 0.9, s * 0.9, s * 0.12), color = "ink", tone = 1.3 },
               object(o.marker(x, y)) { at = at(x, y) } }
    end),
    each(o.right, function(w) return wallRight(w[1], w[2], c, r, s) end),
    each(o.below, function(w) return wallBelow(w[1], w[2], c, r, s) end),
    frame { at = {0, 0, 0}, size = {c * s, r * s}, width = s * wallWidth * 1.4, depth = wallDepth * s, color = "snow" },
    group { at = finish, mazeEnd(s) },
    group { at = start, mazeShape(o.shape, s) },
  }
end)

-- Four arrow buttons in a cross around the origin, each in its socket: up, down, left and right are named by the list
-- `names`, and pressed from `camera`. A press sinks one in and lets it spring back.
arrowPad = piece({ names = false, spread = 1.3, size = 1.05, camera = false }, function(o)
  local ways = { {0, 1, 0}, {0, -1, 180}, {-1, 0, 90}, {1, 0, -90} }
  return each(ways, function(way, i)
    local at = {way[1] * o.spread, way[2] * o.spread, 0}
    return { socket { at = at, size = o.size },
             button(o.names[i]) { at = at, size = o.size, color = "gold", from = o.camera, frames = 30,
               motion = function(t) return {0, 0, 0.3 * sin(180 * t)}, space.zero end,
               glyph { at = {0, 0, -0.56}, turn = {0, 0, way[3]}, sign = "arrow", size = o.size * 0.62, color = "ink" } } }
  end)
end)
