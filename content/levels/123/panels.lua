-- The boards of the three rooms, from the same tables as the script's. Each is written around its own middle.

local panels = {}

-- Sums ------------------------------------------------------------------------------------------------------------------

-- A marked row or column is {its number from 0, its sum, the number of its symbol}.
local sums = {
  { width = 2, values = {1, 0, 2, 2}, columns = {{0, 3, 0}}, rows = {{1, 4, 1}} },
  { width = 3, values = {1, 2, 0, 1, 1, 1, 3, 0, 0}, columns = {{0, 5, 2}, {1, 3, 0}}, rows = {{1, 3, 1}} },
  { width = 3, values = {1, 2, 2, 2, 0, 1, 0, 1, 0, 0, 1, 2}, columns = {{0, 3, 0}, {1, 4, 1}, {2, 5, 2}}, rows = {{0, 5, 3}, {1, 3, 4}, {3, 3, 5}} },
}

-- Gives the plates, and the symbols with the lines that lead to them.
function panels.sums(number)
  local plan, step = sums[number], 1.95
  local height = #plan.values // plan.width
  local function place(column, row) return {(column - plan.width / 2) * step, ((height - 2) / 2 - row) * step, 0} end
  local function symbol(line, at, from)
    return { stroke { points = {from, at}, width = 0.3, color = "gold" },
             tile(("Sudoku%dSymbol_%d"):format(number, line[3])) { at = at, size = 1.8, corners = 12, depth = 0.2, color = "gold" },
             -- Only the rim lights up, so that the number stays legible.
             disc { at = at, radius = 0.62, depth = 0.26, color = "white" }, glyph { at = space.add(at, {0, 0, -0.26}), sign = line[2], size = 0.95 } }
  end
  return each(plan.values, function(value, i)
    local name = ("SuPlate%d_%0" .. (number == 3 and 2 or 1) .. "d"):format(number, i - 1)
    return tile(name) { at = place((i - 1) % plan.width, (i - 1) // plan.width), size = 1.7, color = value > 0 and "pale" or "dark", from = "camSudoku" .. number,
                        pips { at = {0, 0, -0.35}, count = value, size = 1.45 } }
  end), {
    each(plan.columns, function(line) return symbol(line, place(line[1], -1), place(line[1], height - 1)) end),
    each(plan.rows, function(line) return symbol(line, place(plan.width, line[1]), place(0, line[1])) end),
  }
end

-- Prisms ----------------------------------------------------------------------------------------------------------------

local targets = { {0, 1, 0, 2}, {0, 2, 1, 1}, {0, 1, 1, 2, 0, 2} }
local faceColors = { "pale", "orange", "blue" }

local function face(number, size)
  return { plate { size = {size, size}, depth = 0.06, bevel = 0.04, color = faceColors[number + 1] },
           pips { at = {0, 0, -0.06}, count = number + 1, size = size * 0.9, color = number == 2 and "white" or "ink" } }
end

function panels.prisms(number)
  local target, step, view = targets[number], 1.75, "camShapes" .. number
  local last = #target // 2 - 1
  local function place(column, row) return {(column - 0.5) * step, (last / 2 - row) * step - 1.1, 0} end
  -- Column and row of each button, and its sign.
  local buttons = { {-1, 0, "minus"}, {-1, last, "minus"}, {0, -1, "plus"}, {1, -1, "plus"},
                    {2, last, "plus"}, {2, 0, "plus"}, {1, last + 1, "minus"}, {0, last + 1, "minus"} }
  return {
    each(target, function(_, i)
      local at = place((i - 1) % 2, (i - 1) // 2)
      return { patch { at = at, points = rectangle(1.68, 1.68), color = "black" },
               object(("Prism%d_%d"):format(number, i - 1)) { at = at, basis = {0, 90, 0},
                 each(0, 2, function(side) return group { turn = {120 * side, 0, 0}, group { at = {0, 0, -0.43}, face(side, 1.5) } } end) } }
    end),
    each(1, number == 1 and 4 or 8, function(i)
      local column, row, sign = table.unpack(buttons[i])
      return button(("SButton%d_%d"):format(number, i - 1)) { at = place(column, row), size = 1.35, sign = sign, color = "turquoise", from = view }
    end),
    -- In the free corner: a face goes no further than three pips, nor below one, and stays while its neighbours go on.
    group { at = {-2.95, 3.3, 0}, patch { points = rectangle(2.4, 1.8, 0.1), color = "ink" },
      each({{0.42, 1, "plus", 2}, {-0.42, 1, "minus", 0}}, function(row)
        local y, from, sign, last = table.unpack(row)
        return group { at = {0, 0, -0.04},
          group { at = {-0.88, y, 0}, face(from, 0.5) }, glyph { at = {-0.44, y, -0.04}, sign = sign, size = 0.3, color = "turquoise" },
          group { at = {0, y, 0}, face(last, 0.5) }, glyph { at = {0.44, y, -0.04}, sign = sign, size = 0.3, color = "turquoise" },
          group { at = {0.88, y, 0}, face(last, 0.5) } }
      end) },
    mural { at = {0, 5.4, -0.5}, size = {2.5, 0.4 + (last + 1) * 1.05}, face = "ink", border = "gold",
      each(target, function(side, i) return group { at = cell(i - 1, 2, last + 1, 1.05), face(side, 0.95) } end) },
  }
end

-- Sequences -------------------------------------------------------------------------------------------------------------

local orders = { [2] = {2, 3, 0, 1}, [3] = {2, 0, 1, 4, 5, 3} }
local signs = { [2] = { "sun", "moon", "star", "waves" }, [3] = { "leaf", "eye", "spiral", "bolt", "fish", "drop" } }

function panels.sequence(number)
  local view = "camMirror" .. number
  return {
    each(signs[number], function(sign, i)
      return button(("MButton%d_%d"):format(number, i - 1)) { at = space.add(cell(i - 1, 2, #signs[number] // 2, 2.4), {0, 1.2, 0}),
                                                              size = 2, sign = sign, color = "pale", tone = 0.85, from = view }
    end),
    button(("MButton%dReset"):format(number)) { at = {0, -3.8, 0}, size = 1.4, sign = "anticlockwise", ink = "white", color = "red", from = view },
  }
end

-- The order of a sequence, from the top down.
function panels.order(number)
  local order = orders[number]
  return mural { size = {3.6, #order * 1.7 + 0.5}, each(order, function(index, i)
    local y = cell(i - 1, 1, #order, 1.7)[2]
    return { glyph { at = {-0.95, y, 0}, sign = i, size = 1, color = "trim" }, glyph { at = {0.65, y, 0}, sign = signs[number][index + 1], size = 1.4 } }
  end) }
end

return panels
