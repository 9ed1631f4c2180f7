-- The puzzle boards: sliding blocks and turning discs. Each is written as for a wall, facing -z around its origin.

local boards = {}

-- Where the middle of cell (row, column) is.
local function cellAt(row, column, rows, columns, step)
  return {(column - (columns - 1) / 2) * step, ((rows - 1) / 2 - row) * step, 0}
end

-- A board of sliding blocks. `layout` holds each cell's marks (1 wall, 2 free, 4 the slider's way, 8 its goal, 16 a
-- bar); `marker(row, column)` names the cell's marker or is false, and `marked(row, column)` gives what it carries;
-- `pieces` lists {name, row, column, slider}. The
-- board is held so that its y grows with the column and its x falls with the row, at the scale of a hundred.
function boards.slide(o)
  local rows, columns, step = #o.layout, #o.layout[1], o.step or 2
  local at = function(r, c, z) local p = cellAt(r, c, rows, columns, step); p[3] = z or 0; return p end
  local looks = {
    plate { at = {0, 0, 0.3}, size = {columns * step + 0.8, rows * step + 0.8}, depth = 0.3, bevel = 0.08, color = "slate" },
    frame { size = {columns * step + 0.6, rows * step + 0.6}, width = 0.35, depth = 0.35, color = "bronze" },
  }
  for r = 1, rows do
    for c = 1, columns do
      local mark = o.layout[r][c]
      local p = at(r - 1, c - 1)
      if mark & 2 ~= 0 then
        -- Lifted off the plate's face, so that the two never fight for the same depth.
        table.insert(looks, patch { at = {p[1], p[2], -0.04}, points = rectangle(step * 0.92, step * 0.92, step * 0.1), color = "ink", tone = 1.4 })
      elseif mark & 4 ~= 0 then
        -- Only the slider's way: a wall cut by a narrow groove of its colour, too narrow for a block. The groove runs on
        -- into the cells on either side, and the slider's own outline and white mark on it say whose way it is.
        table.insert(looks, patch { at = p, points = rectangle(step * 0.42, step * 1.3, step * 0.08), color = "turquoise", glow = 0.25 })
        table.insert(looks, disc { at = {p[1], p[2], -0.05}, radius = step * 0.17, depth = 0.05, sides = 12, color = "white", glow = 0.4 })
        for _, side in ipairs({-1, 1}) do
          table.insert(looks, box { at = {p[1] + side * step * 0.355, p[2], -0.25}, size = {step * 0.29, step, 0.5}, color = "pale" })
        end
        table.insert(looks, stroke { at = {p[1], p[2], -0.52}, points = rectangle(step * 0.84, step * 0.84, step * 0.14), closed = true,
                                     width = step * 0.05, color = "turquoise", glow = 0.3 })
      elseif mark & 16 == 0 and mark & 32 == 0 then
        table.insert(looks, box { at = {p[1], p[2], -0.25}, size = {step, step, 0.5}, color = "pale" })
      end
      if mark & 8 ~= 0 then
        table.insert(looks, disc { at = {p[1], p[2], -0.08}, radius = step * 0.44, hole = step * 0.34, depth = 0.06, sides = 16, color = "gold", glow = 0.35 })
      end
      local name = o.marker(r - 1, c - 1)
      -- What a marker carries stands over its cell, so it casts no shadow down onto the board.
      local carried = name and o.marked and o.marked(r - 1, c - 1)
      if name then table.insert(looks, object(name) { at = p, castsShadow = not carried, carried }) end
    end
  end
  for _, piece in ipairs(o.pieces) do
    local name, r, c, slider = table.unpack(piece)
    table.insert(looks, object(name) { at = at(r, c), from = o.from, touch = 0.05,
      plate { points = rectangle(step * 0.84, step * 0.84, step * 0.14), depth = step * 0.4, bevel = 0.08, color = slider and "turquoise" or "bronze",
              glow = slider and 0.3 or 0 },
      slider and disc { at = {0, 0, -step * 0.4}, radius = step * 0.2, depth = 0.05, sides = 12, color = "white", glow = 0.4 } })
  end
  if o.bar then table.insert(looks, o.bar(at)) end
  return object(o.name) { at = o.at, turn = o.turn, basis = {0, 180, 90}, localScale = 100, looks, o.extra }
end

-- A board of discs, each with its pointer, and its buttons round the grid: one above and one below each column, one
-- left and one right of each row. A gilded stretch of every disc's ring shows where its pointer must come to.
-- The sign on a disc is the way it turns when a clockwise button is pressed: `inverse` marks those that turn against
-- the button.
function boards.discs(o)
  local rows, columns, step = #o.discs, #o.discs[1], o.step or 3
  local at = function(r, c, z) local p = cellAt(r, c, rows, columns, step); p[3] = z or 0; return p end
  local looks = {
    plate { at = {0, 0, 0.3}, size = {columns * step + 3.6, rows * step + 3.6}, depth = 0.3, bevel = 0.1, color = "slate" },
    frame { size = {columns * step + 3.4, rows * step + 3.4}, width = 0.4, depth = 0.4, color = "bronze" },
  }
  -- Grooves from each button to its partner across the board run under every disc the two buttons turn.
  local grooveRows, grooveColumns = (rows + 1) * step * 0.84, (columns + 1) * step * 0.84
  for c = 1, columns do
    table.insert(looks, box { at = {at(0, c - 1)[1], 0, -0.03}, size = {0.22, grooveRows, 0.1}, color = "pale" })
  end
  for r = 1, rows do
    table.insert(looks, box { at = {0, at(r - 1, 0)[2], -0.03}, size = {grooveColumns, 0.22, 0.1}, color = "pale" })
  end
  for r = 1, rows do
    for c = 1, columns do
      local p = at(r - 1, c - 1)
      local target = o.targets[r][c]
      table.insert(looks, disc { at = p, radius = step * 0.46, hole = step * 0.38, depth = 0.1, sides = 24, color = "pale" })
      -- Rising values turn a disc clockwise, as it is seen.
      -- The mark is a gilded stretch of the disc's own ring: the pointer comes to it. It follows the ring, so that it
      -- belongs to its disc, and it points nowhere, so that it is not read as a way to go.
      table.insert(looks, group { at = p, turn = {0, 0, -360 * target},
        disc { at = {0, 0, -0.03}, radius = step * 0.49, hole = step * 0.36, depth = 0.16, arc = {-24, 24}, sides = 6, color = "gold", glow = 0.5 } })
      local inverse = o.inverse and o.inverse[r][c]
      table.insert(looks, object(o.discs[r][c]) { at = p, axis = "-z", touch = 0,
        disc { radius = step * 0.36, depth = 0.35, bevel = 0.08, sides = 20, color = inverse and "dark" or "stone" },
        glyph { at = {0, -step * 0.2, -0.37}, sign = inverse and "anticlockwise" or "clockwise", size = step * 0.16, color = inverse and "pale" or "ink" },
        plate { at = {0, 0, -0.35}, points = {{0, step * 0.33}, {step * 0.1, 0}, {0, -step * 0.1}, {-step * 0.1, 0}}, depth = 0.12, color = "turquoise", glow = 0.2 } })
    end
  end
  local function pressButton(name, p, sign)
    return { socket { at = p, size = step * 0.3 },
             button(name) { at = p, size = step * 0.3, color = "gold", from = o.from, frames = 24,
               motion = function(t) return {0, 0, 0.25 * sin(180 * t)}, space.zero end,
               glyph { at = {0, 0, -0.56}, sign = sign, size = step * 0.24, color = "ink" } } }
  end
  local half = (columns + 1) / 2 * step * 0.84
  local halfRows = (rows + 1) / 2 * step * 0.84
  for c = 1, columns do
    local x = at(0, c - 1)[1]
    -- Above and to the right a press turns the line clockwise, below and to the left anticlockwise.
    table.insert(looks, pressButton(o.buttons.top[c], {x, halfRows, 0}, "clockwise"))
    table.insert(looks, pressButton(o.buttons.bottom[c], {x, -halfRows, 0}, "anticlockwise"))
  end
  for r = 1, rows do
    local y = at(r - 1, 0)[2]
    table.insert(looks, pressButton(o.buttons.left[r], {-half, y, 0}, "anticlockwise"))
    table.insert(looks, pressButton(o.buttons.right[r], {half, y, 0}, "clockwise"))
  end
  return looks
end

return boards
