-- The boards on the gates of the side bridges. Each is written around the middle of its face.

local function numbered(stem, index, count) return stem .. (count > 10 and "%02d" or "%d"):format(index) end

-- Two trays of squares, one over the other, and beside them a pointer that leans towards the heavier.
function squareBoard(letter, sliderName, columns, values, from)
  local half, step = #values // 2, columns == 2 and 2 or 1.42
  local rows = half // columns
  return panel("SquarePanel" .. letter) { at = {0, 6.6, -0.8}, size = {7.8, 10}, depth = 0.3,
    each({1, -1}, function(side, tray)
      return group { at = {-0.75, side * 2.5, 0}, frame { size = {columns * step, rows * step}, width = 0.14, depth = 0.14, color = "gold" },
        each(0, half - 1, function(i)
          local index = (tray - 1) * half + i
          local value = values[index + 1]
          -- The script lifts a square along its own z. Each stands raised in a bronze rim, the blank ones too, since a
          -- numbered square is swapped into a blank one's place.
          return tile(numbered("NumberButton" .. letter .. "_", index, #values)) { at = cell(i, columns, rows, step), size = step - 0.34,
            sign = value > 0 and value, color = value > 0 and "paper" or "dark", basis = {0, 180, 0}, from = from,
            plate { at = {0, 0, 0.16}, points = rectangle(step - 0.12, step - 0.12), depth = 0.3, bevel = 0, color = "bronze" },
            value == 0 and plate { at = {0, 0, -0.4}, points = regular(4, step * 0.11, 45), depth = 0.12, bevel = 0, color = "bronze" } or nil }
        end) }
    end),
    glyph { at = {1.9, 0, 0}, sign = "equals", size = 0.7, color = "gold" },
    track { at = {3.1, -4, 0}, to = {0, 8}, stops = 3, width = 0.2 },
    plate(sliderName) { at = {3.1, -4, 0}, points = {{-0.7, 0}, {0.4, 0.5}, {0.4, -0.5}}, color = "red", glow = 0.3, slides = {0, 8, 0} },
  }
end

-- For each hexagon the sides that its lines run to, clockwise from the upper right one. They join up in one way only.
local lines = {
  F = {"012", "245", "15", "45"},
  M = {"15", "234", "023", "025", "024", "35", "015", "134"},
  B = {"15", "245", "02", "14", "45", "15", "25", "123", "24", "05", "235", "05"},
}

local function line(side, from, to) return stroke { points = {clock(30 + 60 * side, from), clock(30 + 60 * side, to)}, width = 0.3, color = "turquoise", glow = 0.3 } end

function hexagonBoard(letter, name, columns, step, from)
  local tiles = lines[letter]
  local rows = #tiles // columns
  return panel(name) { at = {0, 6.6, -0.8}, size = {8.2, 10}, depth = 0.3,
    -- Over the first hexagon, the way a finger goes round it to turn it: an arc as wide as that circling, with a head
    -- at each end, and the finger on it. A tap alone turns nothing.
    group { at = {-(columns - 0.5) / 2 * step, (rows - 1) / 2 * step * 0.866, -0.1},
      stroke { points = arc(step * 0.72, -112, 28), width = 0.16, color = "paper" },
      each({-1, 1}, function(way)
        local tip = clock(way > 0 and 36 or -120, step * 0.72)
        return plate { at = tip, turn = {0, 0, way > 0 and -126 or 150}, points = {{-0.26, 0}, {0.26, 0}, {0, 0.4}}, depth = 0.05, bevel = 0, color = "paper" }
      end),
      glyph { at = clock(-40, step * 0.72 + 0.75, -0.05), sign = "hand", size = 0.9, color = "paper" } },
    each(tiles, function(sides, number)
    local row, column = (number - 1) // columns, (number - 1) % columns
    local function drawn(near, far) return each(1, #sides, function(i) return line(tonumber(sides:sub(i, i)), near, far) end) end
    return group { at = {(column + row % 2 / 2 - (columns - 0.5) / 2) * step, ((rows - 1) / 2 - row) * step * 0.866, 0},
      -- Where no neighbour hides them, these show where a line leaves the board.
      drawn(step * 0.56, step * 0.76),
      -- A raised gold hexagon in a bronze rim, with a knob where its lines meet: a thing to take hold of and turn.
      tile(numbered("HexButton" .. letter .. "_", number - 1, #tiles)) { corners = 6, size = step * 1.12, depth = 0.5, color = "gold", axis = "y", touch = "mesh", from = from,
        plate { at = {0, 0, 0.1}, points = regular(6, step * 0.6), depth = 0.2, bevel = 0, color = "bronze" },
        group { at = {0, 0, -0.5}, patch { points = regular(6, step * 0.47), color = "ink" }, group { at = {0, 0, -0.03}, drawn(0, step * 0.42) },
          disc { radius = step * 0.09, depth = 0.2, bevel = 0, sides = 6, color = "gold" } } } }
  end) }
end
