-- The toggles that open the second episode's secret level, row by row. The credits wear the same pattern as an emblem.

local rows = {
  "......",
  ".#..#.",
  "######",
  "######",
  ".#..#.",
  "......",
}

local pattern = { on = {} }
for cell in table.concat(rows):gmatch(".") do table.insert(pattern.on, cell == "#") end

-- Where a cell lies from the middle of the grid.
function pattern.place(index, pitch)
  local column, row, middle = (index - 1) % #rows, (index - 1) // #rows, (#rows - 1) / 2
  return { (column - middle) * pitch, (middle - row) * pitch }
end

return pattern
