-- The four boards of rolling tiles. A tile's arrow points at the next tile of the path, and has one head for each step.

local face, step = 1.66, 1.98

-- The same branches as the script's, with the start tile before each.
local boards = {
  { columns = 3, rows = 3, {0, 1, 4, 7, 8} },
  { columns = 4, rows = 4, {0, 1, 9, 11, 7, 4, 8, 12, 14} },
  { columns = 4, rows = 5, {0, 1, 3, 7, 5, 9, 8, 16, 17}, {0, 1, 3, 7, 5, 9, 11, 10, 2, 14, 15} },
  { columns = 4, rows = 6, {0, 1, 2, 3, 11, 7}, {0, 1, 2, 3, 11, 10}, {0, 1, 5, 13, 9, 6}, {0, 1, 5, 13, 17, 12},
                           {23, 22, 20, 21, 15, 19}, {23, 22, 20, 16, 18, 14, 4}, {23, 22, 20, 16, 8} },
}

-- For each tile on the path the moves that leave it, as {angle, steps}; and which tiles are starts.
local function movesOf(board)
  local moves, starts, known = {}, {}, {}
  for _, branch in ipairs(board) do
    starts[branch[1]] = true
    for i, from in ipairs(branch) do
      local to = branch[i + 1]
      moves[from] = moves[from] or {}
      if to and not known[from .. ">" .. to] then
        known[from .. ">" .. to] = true
        local right, up = to % board.columns - from % board.columns, from // board.columns - to // board.columns
        table.insert(moves[from], {math.deg(math.atan(right, up)), math.max(math.abs(right), math.abs(up))})
      end
    end
  end
  return moves, starts
end

-- The heads of a jump stand apart, with shaft between them, so that two read as two even on a diagonal.
local function arrow(angle, steps)
  local gap, head = steps > 1 and 0.5 or 0.38, steps > 1 and 0.72 or 1
  return group { turn = {0, 0, -angle},
    stroke { points = {{0, -0.3 - steps * 0.12}, {0, 0.1 + (steps - 1) * 0.1}}, width = 0.17 },
    each(1, steps, function(i)
      return patch { at = {0, (i - (steps + 1) / 2) * gap + 0.1, 0},
                     points = {{-0.38 * head, -0.16 * head}, {0, 0.32 * head}, {0.38 * head, -0.16 * head}} }
    end) }
end

-- One move fills the face. Two spring from a hub, lest they be read as one move round a corner. A branch ends in a ring.
local function marks(moves)
  if #moves == 0 then return stroke { points = regular(8, 0.36), closed = true, width = 0.18 } end
  if #moves == 1 then return arrow(table.unpack(moves[1])) end
  local hub = space.times(space.add(clock(moves[1][1], 1), clock(moves[2][1], 1)), -0.3)
  return group { at = hub, patch { points = regular(10, 0.24), coat = 2, color = "turquoise" },
    each(moves, function(move)
      local angle, steps = table.unpack(move)
      local size = space.length(hub) > 0.1 and 0.72 or 0.6
      return group { at = clock(angle, size * (0.55 + steps * 0.12)), scale = {size, size, 1}, arrow(angle, steps) }
    end) }
end

-- A three-sided roller with its axle along z. A right tap rolls up its golden face, a wrong one its red face.
local roller = piece({ moves = false, start = false, turn = 90, axis = "-z", touch = { size = {1.1, step - 0.1, step - 0.1} } }, function(o)
  local function side(roll, color, looks)
    return group { turn = {roll, 0, 0}, group { at = {0, 0, -face * 0.289},
      patch { points = rectangle(face, face), color = color, glow = 0.25 }, group { at = {0, 0, -0.03}, color = "ink", looks } } }
  end
  return { prism { points = regular(3, face * 0.577, 30), depth = face + 0.06, color = "bronze" },
           group { turn = -90, side(0, o.start and "turquoise" or "pale", marks(o.moves)),
                   not o.start and { side(-120, "gold", marks(o.moves)), side(120, "red", glyph { sign = "cross", weight = 0.2 }) } } }
end)

local prizeSigns = {
  rod = function() return { stroke { points = {{-1.1, 0}, {0.9, 0}}, width = 0.26 }, patch { at = {1, 0, 0}, points = regular(10, 0.3) },
                            patch { at = {-1, 0, 0}, points = rectangle(0.45, 0.5) } } end,
  handle = function() return stroke { points = {{-0.9, -0.35}, {-0.9, 0.3}, {0.9, 0.3}, {0.9, -0.35}}, width = 0.3 } end,
}

-- A hollow for a prize, on a wall and down at the floor, behind a door that sinks. The door's `sign` says what is in it.
function niche(doorName, x, sign, prize)
  return group { at = {x, 1.75, 0},
    patch { points = rectangle(4, 2.4), color = "slate" }, frame { size = {4, 2.4}, width = 0.35, depth = 1.3, color = "pale" },
    plate(doorName) { at = {0, 0, -1}, size = {4, 2.4}, depth = 0.25, color = "trim", slides = {0, -2.75, 0}, eased = true,
      group { at = {0, 0, -0.25}, color = "pale", prizeSigns[sign] and prizeSigns[sign]() or glyph { sign = sign, size = 1.4, color = "pale" } } },
    prize and group { at = {0, 0, -0.5}, prize } }
end

function keyItem(name)
  return function(o)
    o.pose, o[1] = {0, 0, 0, -193, -6, -33, 20}, key {}
    return item(name)(o)
  end
end

-- Over every board, a worked example in two rows of small faces. Above: from the turquoise start, the tile that its
-- arrow points at is the one to tap, and a tap rolls it over from pale to gold. Below: where a tile sends the path two
-- ways, reaching one ring is not the end: while a ring is still pale the door stays shut (a red cross over it); the
-- path goes on from the fork to the other ring, and once every tile on the way to every ring shows gold the door
-- below sinks.
local function example()
  local size = 0.86
  local function small(x, y, color, looks)
    return group { at = {x, y, 0}, patch { points = rectangle(size, size, 0.06), coat = 2, color = color },
                   group { at = {0, 0, -0.05}, scale = {size / face, size / face, 1}, color = "ink", looks } }
  end
  local right, down, ring, fork = arrow(90, 1), arrow(180, 1), marks({}), marks({{270, 1}, {90, 1}})
  -- A finger's press: a dot in a ring.
  local function press(x, y)
    return group { at = {x + 0.3, y - 0.3, -0.04}, patch { points = regular(10, 0.1), coat = 4, color = "red" },
                   stroke { points = regular(12, 0.19), closed = true, width = 0.05, coat = 4, color = "red" } }
  end
  local function towards(x, y) return glyph { at = {x, y, 0}, turn = {0, 0, -90}, sign = "arrow", size = 0.4, coat = 2, color = "pale" } end
  local top, low = 0.55, -0.55
  return mural { size = {7.4, 2.4}, depth = 0.2, face = "slate", border = "pale",
    small(-3.1, top, "turquoise", right), small(-2.2, top, "pale", down), press(-2.2, top),
    towards(-1.5, top),
    small(-0.8, top, "turquoise", right), small(0.1, top, "gold", down),
    small(-3.1, low, "gold", ring), small(-2.2, low, "gold", fork), small(-1.3, low, "pale", ring),
    -- Not yet: the door, shut, under a red cross.
    group { at = {-0.5, low, 0}, patch { points = rectangle(0.5, 0.62), coat = 2, color = "trim" },
            glyph { at = {0, 0, -0.02}, sign = "cross", size = 0.62, weight = 0.22, coat = 3, color = "ink" } },
    small(0.25, low, "gold", ring), small(1.15, low, "gold", fork), small(2.05, low, "gold", ring),
    towards(2.72, low),
    -- The door of the niche, sinking.
    group { at = {3.3, low, 0}, patch { at = {0, 0.12, 0}, points = rectangle(0.64, 0.5), coat = 2, color = "trim" },
            glyph { at = {0, -0.22, -0.02}, turn = {0, 0, 180}, sign = "arrow", size = 0.36, coat = 3, color = "pale" } } }
end

-- Board `number` on its stone, with its viewpoint, and its zoom from `from`.
function pathBoard(number, from, prizeSign, prize)
  local board, name = boards[number], "A" .. number
  local width, height = board.columns * step + 0.3, board.rows * step + 0.3
  local middle, top = 4.1 + height / 2, 8.4 + height
  local moves, starts = movesOf(board)
  return {
    object(name) {
      stele { size = {width + 2.2, top, 2} },
      panel { at = {0, middle, -0.3}, size = {width, height}, depth = 0.3 },
      -- As large as the stone lets it be, so that the lower row reads from the viewpoint.
      group { at = {0, 4.1 + height + 1.9, -0.1}, scale = math.min(1.3, (width + 1.9) / 7.4), example() },
      each(0, board.columns * board.rows - 1, function(i)
        local astray = {{(i * 3 + number) % 4 * 90, 1 + (i + number) % 3 % 2}}
        return roller((number == 1 and "%srotate%d" or "%srotate%02d"):format(name, i)) {
          at = space.add({0, middle, -0.45}, cell(i, board.columns, board.rows, step)), moves = moves[i] or astray, start = starts[i] or false, from = "cam" .. name }
      end),
      group { at = {0, 0, -0.85}, niche(name .. "Door", 0, prizeSign, prize), block { at = {0, 0, 0.45}, size = {4.7, 3.3, 0.9}, color = "stone" } },
    },
    paving { at = {0, 0, -4}, size = {width + 6, 10}, worn = 0.08 },
    view("cam" .. name) { at = {0, top / 2 + 1.5, -math.max(13, top * 0.95)}, look = {0, top / 2 - 0.4, 0} },
    zoom("zoom" .. name) { at = {0, top / 2, -1}, size = {width + 2.6, top + 1, 3}, from = from },
  }
end
