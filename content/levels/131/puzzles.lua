-- The mazes, the doors of lines and the lifts' desks. All are written for a wall, facing -z.

-- How a board of swapping tiles is played: tap one tile, then another, and the two trade places. Two small tiles of
-- different marks, and two bows between them, one over from the left and one under from the right, each with its head;
-- `size` is the width of one tile.
function swapSign(size, color)
  local gap, h = size * 1.45, size * 0.46
  local marks = { {{0, -size * 0.36}, {0, 0}, {size * 0.36, 0}}, {{0, -size * 0.36}, {0, size * 0.36}} }
  local bend = gap * 0.95
  local function bow(side)
    -- Over the middle for side 1, under it for side -1, from the far tile's edge to the near one's.
    local points = arc(bend, side == 1 and -52 or 128, side == 1 and 52 or 232, 0, -side * bend * 0.62)
    local tip, before = points[#points], points[#points - 1]
    local dx, dy = tip[1] - before[1], tip[2] - before[2]
    local length = math.sqrt(dx * dx + dy * dy)
    dx, dy = dx / length, dy / length
    return { stroke { points = points, width = size * 0.17, coat = 3, color = color },
             patch { points = { {tip[1] + dx * h, tip[2] + dy * h}, {tip[1] - dy * h * 0.7, tip[2] + dx * h * 0.7}, {tip[1] + dy * h * 0.7, tip[2] - dx * h * 0.7} },
                     coat = 3, color = color } }
  end
  return group {
    each({-1, 1}, function(side)
      return { patch { at = {side * gap, 0, 0}, points = rectangle(size, size), coat = 2, color = "white" },
               stroke { at = {side * gap, 0, 0}, points = marks[side == -1 and 1 or 2], width = size * 0.2, coat = 3, color = "turquoise" } }
    end),
    bow(1), bow(-1),
  }
end

-- Mazes -----------------------------------------------------------------------------------------------------------------

-- The script turns plates about an axis of their parent; held so, that axis points into the wall and a step is clockwise.
local aboutY, aboutX = {90, 0, 0}, {0, -90, 0}

-- `pieces` by plate: a corner, a straight or a blank (x), which leads nowhere. `unturned` is the script's local rotation of such a plate.
mazes = {
  A = { columns = 2, step = 2.5, pieces = "LLLLLL", channels = {{0, 1}}, lesson = 1, turning = {}, basis = aboutY, unturned = { L = {0, 0, -90} } },
  C = { columns = 2, step = 2.1, pieces = "LLLLLLIx", channels = {{0, 1}}, turning = {7}, basis = aboutY,
        unturned = { L = {0, 180, 0}, I = {0, 180, 0}, x = {0, 180, 0} } },
  E = { columns = 3, step = 2, pieces = "LILILLLLILIL", channels = {{0, 2}}, turning = {3, 8}, basis = aboutY, unturned = { L = {0, 0, -90}, I = {0, 90, -90} } },
  G = { columns = 4, step = 1.7, pieces = "ILILILILLILILILILLLLLIIL", channels = {{1, 0}, {2, 3}}, turning = {20, 23}, basis = aboutX, glow = 0.5,
        unturned = { L = {-90, 180, 0}, I = {-90, 180, 0} } },
}

-- What a turning cell does: a tile that comes into it turns a quarter clockwise, and keeps that turn. A corner from the
-- bottom to the right comes down an arrow into the gold frame and lies in it from the bottom to the left. Nothing is drawn
-- on the frame itself, which only turns what is swapped into it.
function turnSign()
  local small, r = 0.56, 0.22
  local function mini(y, side, framed)
    return group { at = {0, y, 0},
      framed and patch { points = rectangle(small + 0.2, small + 0.2), coat = 2, color = "gold", glow = 0.4 } or nil,
      patch { points = rectangle(small, small), coat = 3, color = "white" },
      stroke { points = {{0, -r}, {0, 0}, {side * r, 0}}, width = 0.11, coat = 4, color = "turquoise" } }
  end
  local top, bottom = 1.25, -0.72
  return group {
    stroke { points = {{0, top - 0.3}, {0, bottom + 0.62}}, width = 0.11, coat = 2, color = "ink" },
    patch { points = {{-0.22, bottom + 0.66}, {0.22, bottom + 0.66}, {0, bottom + 0.4}}, coat = 3, color = "ink" },
    mini(top, 1), mini(bottom, -1, true),
  }
end

local function channel(points, step)
  return { stroke { points = points, width = step * 0.24, color = "bronze" }, stroke { points = points, width = step * 0.15, coat = 2, color = "turquoise", glow = 0.4 } }
end

local function mazePlate(name, kind, at, plan, from)
  local size, reach = plan.step * 0.88, plan.step * 0.34
  local ways = { L = arc(reach * 0.7, 270, 360, reach * 0.7, -reach * 0.7), I = {{0, -reach}, {0, reach}} }
  table.insert(ways.L, 1, {0, -reach})
  table.insert(ways.L, {reach, 0})
  return tile(name) { at = at, size = size, color = "white", glow = plan.glow or 0.2,
    localTurn = plan.unturned[kind], from = from,
    group { at = {0, 0, -0.35}, ways[kind] and channel(ways[kind], plan.step) } }
end

-- The board of a maze, as a thing of that `name`. `extra` is put into it.
function mazeBoard(id, name, extra)
  local plan, from = mazes[id], "cam" .. id
  local count, step = #plan.pieces, plan.step
  local rows = count // plan.columns
  local top = rows * step / 2
  local function place(index) return cell(index, plan.columns, rows, step) end
  local function mouth(column, way)
    return group { at = {place(column)[1], way * top, 0}, channel({{0, 0}, {0, way * 0.9}}, step),
      glyph { at = {0, way * 0.55, 0}, sign = "chevron", size = step * 0.32, weight = 0.2, coat = 3, color = "white" } }
  end
  extra.size, extra.basis = {plan.columns * step + (#plan.turning > 0 and 2 or 0.9), rows * step + 2.4}, plan.basis
  extra[#extra + 1] = {
    plan.lesson and group { at = {plan.lesson * step * 0.42, -top - 0.58, 0}, swapSign(0.62, "gold") },
    each(plan.channels, function(ends) return { mouth(ends[1], -1), mouth(ends[2], 1) } end),
    each(plan.turning, function(index)
      local at = place(index)
      return { patch { at = at, points = rectangle(step * 1.04, step * 1.04), color = "gold", glow = 0.4 },
               group { at = space.add(at, {(at[1] > 0 and 1 or -1) * (step / 2 + 0.48), 0, 0}), turnSign() } }
    end),
    each(0, count - 1, function(i)
      return mazePlate((count > 9 and "%splate%02d" or "%splate%d"):format(id, i), plan.pieces:sub(i + 1, i + 1), place(i), plan, from)
    end),
  }
  return panel(name)(extra)
end

-- Doors of lines --------------------------------------------------------------------------------------------------------

-- Buttons and lines are numbered as on a grid `stride` wide, of which a door may use less. `ends` are the pairs of
-- buttons to be joined, so that every button is used.
local lineDoors = {
  B = { columns = 3, rows = 3, stride = 3, step = 2.1, digits = "%d", lesson = true, ends = {{0, 7}, {1, 8}}, missing = { [4] = true }, lines = {1, 2, 4, 7, 9, 10} },
  D = { columns = 3, rows = 4, stride = 4, step = 2.1, digits = "%02d", ends = {{2, 10}, {12, 14}, {5, 6}} },
  F = { columns = 4, rows = 5, stride = 4, step = 1.7, digits = "%02d", ends = {{4, 3}, {12, 10}, {8, 20}}, lastRow = 20 },
}
local endLooks = { {"red", "sun"}, {"green", "leaf"}, {"violet", "moon"} }

-- How a door of lines is played: from one sign, tap each button along the bars in turn until its twin.
routeSign = piece({ width = 6 }, function(o)
  local step = o.width / 4.4
  local function x(i) return (i - 2.5) * step end
  return mural { size = {o.width, 1.9}, depth = 0.2, face = "ink", border = "bronze",
    group { at = {0, 0, 0.02},
      stroke { points = {{x(1), -0.25}, {x(4), -0.25}}, width = 0.16, coat = 2, color = "blue" },
      each(1, 4, function(i)
        local sign = (i == 1 or i == 4) and "sun"
        return { patch { at = {x(i), -0.25, 0}, points = regular(12, sign and 0.36 or 0.26), coat = 3, color = sign and "red" or "white" },
                 -- A tap, not a stroke: two short bows over each node, as a touch leaves them.
                 each({0.5, 0.64}, function(r) return stroke { at = {x(i), -0.25, 0}, points = arc(r, -40, 40), width = 0.06, coat = 3, color = "gold" } end),
                 sign and glyph { at = {x(i), -0.25, 0}, sign = sign, size = 0.5, coat = 4, color = "white" },
                 glyph { at = {x(i), 0.6, 0}, sign = i, size = 0.4, coat = 3, color = "gold" } }
      end) } }
end)

function lineDoor(id)
  local plan, parts, wanted, looks = lineDoors[id], {}, {}, {}
  for _, line in ipairs(plan.lines or {}) do wanted[line] = true end
  for i, pair in ipairs(plan.ends) do looks[pair[1]], looks[pair[2]] = endLooks[i], endLooks[i] end

  local function line(number, at, offset, size)
    if plan.lines and not wanted[number] then return nil end
    return plate(("%sline%02d"):format(id, number)) { at = space.add(at, offset), size = size, depth = 0.1, bevel = 0.03, color = "slate", tone = 1.5 }
  end
  for index = 0, plan.rows * plan.columns - 1 do
    local row, column, step = index // plan.columns, index % plan.columns, plan.step
    local at, firstLine = cell(index, plan.columns, plan.rows, step), row * (2 * plan.stride - 1)
    local number = (row == plan.rows - 1 and plan.lastRow or row * plan.stride) + column
    local look = looks[number] or {"white", false}
    parts[#parts + 1] = {
      not (plan.missing or {})[number] and button(id .. "button" .. plan.digits:format(number)) {
        at = at, size = step * (look[2] and 0.68 or 0.5), color = look[1], sign = look[2], ink = "white", touch = step * (look[2] and 0.1 or 0.2), from = "cam" .. id .. "door" },
      column < plan.columns - 1 and line(firstLine + column, at, {step / 2, 0, 0}, {step, 0.34}),
      row < plan.rows - 1 and line(firstLine + plan.stride - 1 + column, at, {0, -step / 2, 0}, {0.34, step}),
    }
  end
  return door(id) { at = {0, 0, 0.9}, slides = {0, -12.1, 0}, doorSeal(id .. "Seal") {},
    panel { at = {0, 6.3, -0.7}, size = {plan.columns * plan.step + 0.1, plan.rows * plan.step + 0.3}, depth = 0.2, face = "ink", parts },
    plan.lesson and routeSign { at = {0, 1.75, -0.7}, width = plan.columns * plan.step + 0.1 } }
end

-- The lifts' desks ------------------------------------------------------------------------------------------------------

local symbols = { [0] = {"sun", "orange"}, {"moon", "violet"}, {"star", "red"}, {"waves", "blue"}, {"tree", "leaf"}, {"fish", "ink"} }

-- `mark` is the count of pips that a desk shares with its clue, which for the second stands out on the ledge.
lifts = {
  B = { mark = 1, tiles = {4, 5, 4, 5, 2, 0, 4, 2, 3}, code = {0, 4, 4}, digits = "%02d", from = { "camBlift", "camPlateau01" } },
  D = { mark = 2, tiles = {0, 1, 4, 3, 5, 2, 5, 4, 4}, code = {0, 1, 3}, digits = "%d", from = { "camDlift", "camPlateau02" } },
  F = { mark = 3, tiles = {4, 2, 4, 0, 5, 0, 2, 1, 5}, code = {0, 4, 0}, digits = "%d", from = "camFlift" },
}

-- The die face that ties a desk to its clue.
local function liftMark(count, at, size)
  return group { at = at, patch { points = rectangle(size, size, size * 0.15), coat = 2, color = "white" },
                 pips { count = count, size = size, coat = 3, color = "trim" } }
end

local symbolTile = piece({ symbol = 0 }, function(o)
  return tile { size = 1.5, color = "white", sign = symbols[o.symbol][1], ink = symbols[o.symbol][2] }
end)

-- The column that counts, marked alike on the desk and in the clue.
-- The desk's tiles trade places as the boards' do, which its head shows.
local function codeColumn(desk)
  return { patch { points = rectangle(1.85, 5.4, 0.2), color = "gold", glow = 0.3 },
           desk and group { at = {0, 3.15, 0}, swapSign(0.5, "gold") } }
end

function liftDesk(id, extra)
  local plan = lifts[id]
  return lectern(id .. "elevatorPuzzle") { at = {0, 4.2, 0}, size = {5.8, 6.6}, height = 4.2, slope = 38, extra,
    group { at = {0, -0.35, 0}, codeColumn(true), liftMark(plan.mark, {-2.05, 3.15, 0}, 0.8), each(plan.tiles, function(symbol, i)
      return symbolTile(id .. "elevatorButton" .. plan.digits:format(i - 1)) { at = cell(i - 1, 3, 3, 1.78), symbol = symbol, from = plan.from }
    end) } }
end

liftClue = piece({ lift = false }, function(o)
  return stele { size = {3.6, 9.6, 1}, mural { at = {0, 5.5, -0.2}, size = {2.3, 6.8}, depth = 0.2, face = "slate", border = "bronze",
    liftMark(lifts[o.lift].mark, {0, 2.85, 0}, 0.85),
    group { at = {0, -0.4, 0}, codeColumn(), each(lifts[o.lift].code, function(symbol, i) return symbolTile { at = cell(i - 1, 1, 3, 1.78), symbol = symbol } end) } } }
end)

local function handprint(at, color)
  return group { at = at, turn = {0, 0, jitter(18)}, color = color, tone = 0.88, patch { points = regular(8, 0.22) },
    each({-75, -28, -6, 14, 36}, function(angle) return stroke { points = { clock(angle, 0.2), clock(angle, 0.46) }, width = 0.1 } end) }
end

-- What the second desk must show to give up its note. The children who cut it left their hands in the stone below it,
-- worn to the stone's own colour, so that nobody takes them for a part of the picture.
noteClue = piece({}, function()
  return stele { size = {6.4, 10.6, 1},
    glyph { at = {0, 9.6, 0}, sign = "page", size = 1.2, color = "ink" },
    mural { at = {0, 5.8, -0.2}, size = {5.2, 5.2}, depth = 0.2,
      each({2, 5, 3, 4, -1, 4, 1, 5, 0}, function(symbol, i) return symbol >= 0 and symbolTile { at = cell(i - 1, 3, 3, 1.7), symbol = symbol } end) },
    each(1, 5, function(i) return handprint({(i - 3) * 1.1, 1.8, 0}, "stone") end) }
end)

-- What the last lift does: it rises while its column is right, and goes back down as soon as the column is spoiled.
liftRule = piece({}, function()
  local function column(x, spoiled)
    return group { at = {x, 0, 0},
      patch { points = rectangle(0.78, 2.1, 0.08), coat = 2, color = spoiled and "stone" or "gold", glow = spoiled and 0 or 0.3 },
      each(-1, 1, function(row)
        local out = spoiled and row == 1
        return patch { at = {out and 0.75 or 0, row * 0.66, 0}, points = rectangle(0.56, 0.56), coat = 3, color = "white" }
      end),
      group { at = {spoiled and 1.35 or 0.85, 0, 0}, turn = {0, 0, spoiled and 180 or 0}, glyph { sign = "arrow", size = 0.75, coat = 3, color = "gold", glow = 0.3 } } }
  end
  return mural { size = {5.6, 2.8}, depth = 0.2, face = "ink", border = "bronze", group { at = {0, 0, -0.02}, column(-1.9, false), column(0.45, true) } }
end)
