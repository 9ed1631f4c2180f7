-- Two temples on a high square, each across a chasm. The way in is a door in a wall at the foot of a stair, with a
-- keypad on the door; at the top of the stair the square holds a lid on either side and the portal's column at its end.
-- Each lid hides a keypad that runs a bridge out to its temple. The right temple's boards of tiles lead up through its
-- ceiling to a third board on its roof, and the left temple's two keypads open its ceiling to the key on its roof.
--
-- The square's floor is at y = 12, its middle at the origin; the stair climbs to it from the south (-z), the portal
-- stands to the north, the right temple to the east (+x) and the left one to the west.

theme "frost" { sun = {200, 32} }

particles = import "kit/particles"

floor = 12

-- The two colours of the boards' tiles and rotators.
mustard, burgundy = 0xD9A02A, 0x8C2236

-- A keypad's pattern, for a mural: rows like "#.#".
function patternChart(rows, step)
  return pattern { rows = rows, step = step or 1.1, on = "gold", off = "slate", corners = 8 }
end

-- A mural of a keypad's pattern, with the sign of the keypad that it belongs to above it.
function patternMural(rows, o)
  o = o or {}
  local step = o.step or 1.1
  local width, height = #rows[1] * step + 1.2, #rows * step + 2
  return mural { size = {width, height}, face = "slate", border = "bronze",
    group { at = {0, height / 2 - 0.7, 0}, glyph { sign = o.sign or "sun", size = 0.8, color = "gold", glow = 0.3 } },
    group { at = {0, -0.45, 0}, patternChart(rows, step) } }
end

-- A square of buttons in their sockets, row by row from the top, named by `names(row, column)`.
function buttonGrid(o)
  local rows, columns, step = o.rows, o.columns, o.step
  return each(0, rows * columns - 1, function(i)
    local row, column = i // columns, i % columns
    local at = {(column - (columns - 1) / 2) * step, ((rows - 1) / 2 - row) * step, o.z or 0}
    return { socket { at = at, size = o.size * 1.02, corners = 10 },
             button(o.names(row, column)) { at = at, size = o.size, corners = 10, color = "pale", from = o.from } }
  end)
end

include "levels/49/world"
include "levels/49/approach"
include "levels/49/square"
include "levels/49/portal"
include "levels/49/temples"
