-- A frozen lake in the mountains, with a ship held fast in its ice. The level begins in a small boat on a lane of open
-- water (-z), which runs along the ship's left side (-x) to a landing of boards by its stern. The ship lies with its
-- bow towards +z: a door in its left side leads up to the deck; the cabin at the stern carries the wheel and the
-- short mast with its lookout; a door of planks in the right side opens onto a way down into a pit in the ice (+x),
-- where a temple lies sunken, with the portal behind it.

theme "frost" { sun = {320, 32} }

particles = import "kit/particles"

-- Where the ship's deck lies, and the ice around it.
deckY, iceY = 9, 0.6

-- A board of cubes, written facing -z. `rows` gives each row of sockets from the top: "1" a cube, "0" a free socket,
-- "x" a socket that takes no cube. The sockets are named by their place on the board, row by row, "empP" .. n .. "S"
-- and the number, and the blocked ones "empP" .. n .. "X" and a count of their own; the cubes take the "1"s in order.
-- Each cube carries a drum that shows the size of the group of touching cubes that it is in, from 1 to 6; `goal`
-- lists the sizes of the groups that open the board, drawn over it as bars of as many cubes, each cube of a bar showing
-- the bar's size.
cubePitch = 1.8
function cubeBoard(o)
  local n, pitch, rows = o.number, o.pitch or cubePitch, o.rows
  local height, width = #rows, #rows[1]
  local function place(row, column) return {(column - (width + 1) / 2) * pitch, ((height + 1) / 2 - row) * pitch, 0} end
  local parts = { panel { at = {0, 0, 0.25}, size = {width * pitch + 0.8, height * pitch + 0.8}, depth = 0.5 } }
  local blocked, cubes = 0, 0
  for row = 1, height do
    for column = 1, width do
      local mark, p = rows[row]:sub(column, column), place(row, column)
      local number = (row - 1) * width + column
      local stem
      if mark == "x" then
        blocked = blocked + 1
        stem = "X" .. blocked
        table.insert(parts, group { at = p, plate { points = rectangle(pitch * 0.82, pitch * 0.82, 0.1), depth = 0.14, bevel = 0.05, color = "iron" },
          stroke { at = {0, 0, -0.14}, points = {{-0.45, -0.45}, {0.45, 0.45}}, width = 0.14, color = "dark" },
          stroke { at = {0, 0, -0.14}, points = {{-0.45, 0.45}, {0.45, -0.45}}, width = 0.14, color = "dark" } })
        table.insert(parts, object("p" .. n .. stem .. "Select") { at = p })
      else
        stem = "S" .. number
        table.insert(parts, object("p" .. n .. stem .. "Select") { at = p, from = o.from,
          touch = { at = {0, 0, -0.9}, size = {pitch * 0.92, pitch * 0.92, 1.8} },
          socket { size = pitch * 0.7, corners = 4 } })
      end
      table.insert(parts, object("empP" .. n .. stem) { at = p })
      if mark == "1" then
        cubes = cubes + 1
        table.insert(parts, cubeOn(n, cubes, p, o.from, pitch))
      end
    end
  end
  return object(o.name) { at = o.at, turn = o.turn, slides = o.slides, eased = o.slides and true or nil, parts }
end

-- A cube of board n, standing out of its socket, with its drum in its face. The four points on its sides that the
-- board's record keeps show nothing, so that they cost no drawing.
function cubeOn(n, k, at, from, pitch)
  local size, depth, drumSize = pitch * 0.8, 1.2, pitch * 0.36
  local stem = "p" .. n .. "L" .. k
  local notch = function(name, turn) return object(name) { turn = {0, 0, turn} } end
  return object("p" .. n .. "MovableBase" .. k) { at = at, from = from,
    box { at = {0, 0, -depth / 2}, size = {size, size, depth}, bevel = 0.1, color = "bronze" },
    frame { at = {0, 0, -depth}, size = {size - 0.16, size - 0.16}, width = 0.12, depth = 0.06, color = "gold" },
    notch(stem .. "Up", 0), notch(stem .. "Right", -90), notch(stem .. "Down", 180), notch(stem .. "Left", 90),
    object("p" .. n .. "Movable" .. k) { at = {0, 0, -depth + drumRadius(6, drumSize)}, turns = {360, 0, 0}, frames = 48,
      drum { faces = 6, size = drumSize, color = "pale", face = function(face)
        return group { at = {0, 0, -0.02}, pips { count = face + 1, size = drumSize * 0.8, color = "ink" } }
      end } } }
end

-- A cube as the murals draw it, its face showing `count`. It is iron and pale, as nothing on a mural is to be worked.
function miniCube(count, at, size)
  return group { at = at, plate { points = rectangle(size, size, size * 0.06), depth = 0.12, color = "iron" },
    patch { at = {0, 0, -0.12}, points = rectangle(size * 0.72, size * 0.72), color = "pale" },
    pips { at = {0, 0, -0.12}, count = count, size = size * 0.62, coat = 2, color = "ink" } }
end

-- The goal of a board: a bar of cubes for each group that it asks for. `marks` names them from the left.
function cubeGoal(o)
  local step = o.step or 0.62
  local gap = step * 0.8
  local bars, span = {}, 0
  for i, size in ipairs(o.sizes) do span = span + size * step + (i > 1 and gap or 0) end
  local x = -span / 2
  local width = span + 1
  for i, size in ipairs(o.sizes) do
    local bar = {}
    for c = 1, size do
      table.insert(bar, miniCube(size, {(c - 0.5) * step, 0, 0}, step * 0.9))
    end
    table.insert(bars, object(o.marks[i]) { at = {x, 0, -0.2}, bar })
    x = x + size * step + gap
  end
  return object(o.name) { at = o.at, turn = o.turn, mural { size = {width, 1.2}, face = "pale", border = "dark" }, bars }
end

include "levels/56/world"
include "levels/56/boat"
include "levels/56/ship"
include "levels/56/deck"
include "levels/56/sunken"
include "levels/56/props"

object "empPuzzles" { alongside, onDeck }
