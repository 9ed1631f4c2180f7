-- The working parts of the monastery, each written as for a wall that faces -z around its middle.

local parts = {}

local function near(a, b) return math.abs(a[1] - b[1]) + math.abs(a[2] - b[2]) + math.abs(a[3] - b[3]) < 1e-3 end

-- The turn, in quarters, that carries a thing's own up and forward onto these.
local function axesTurn(up, forward)
  for x = 0, 270, 90 do
    for y = 0, 270, 90 do
      for z = 0, 270, 90 do
        local q = space.rotation {x, y, z}
        if near(space.rotate(q, {0, 1, 0}), up) and near(space.rotate(q, {0, 0, 1}), forward) then return {x, y, z} end
      end
    end
  end
  error("no quarter turn gives those axes")
end

-- Boards of falling pieces ---------------------------------------------------------------------------------------------

-- A piece's own up runs along its row towards the left end, and a quarter's forward points down the board, so that the
-- connectors of a bar face along it and those of a square towards its middle.
local barBasis = axesTurn({-1, 0, 0}, {0, 0, 1})
local quarterBasis = axesTurn({-1, 0, 0}, {0, -1, 0})

-- Where each kind's connectors show: the sides of a bar piece that meet its neighbours, the corner of a quarter that
-- meets the square's middle.
local joins = { L = {1}, R = {-1}, M = {-1, 1} }
local quarters = { a = {1, -1}, b = {-1, -1}, c = {1, 1}, d = {-1, 1} }   -- upper left, upper right, lower left, lower right

local function pieceLooks(kind, s)
  local looks = { box { size = {s * 0.9, s * 0.9, s * 0.7}, bevel = s * 0.08, color = "pale", tone = 1.05 } }
  for _, side in ipairs(joins[kind] or {}) do
    -- A half disc against each side that meets a neighbour of the bar, kept inside the piece's own face: every piece
    -- falls by itself, and two that come to rest side by side make a whole disc.
    local cx = side * s * 0.43
    local points = {}
    for k = 0, 8 do
      local angle = (side > 0 and 180 or 0) + k * 22.5
      points[#points + 1] = {cx + s * 0.2 * sin(angle), s * 0.2 * cos(angle)}
    end
    table.insert(looks, patch { at = {0, 0, -s * 0.36}, points = points, color = "red", glow = 0.3 })
  end
  local q = quarters[kind]
  if q then
    -- A quarter of a ring at the corner that meets the others: four of them make a whole ring.
    local cx, cy = q[1] * s * 0.45, q[2] * s * 0.45
    local from = ({ a = 270, b = 0, c = 180, d = 90 })[kind]
    local points = {{cx, cy}}
    for k = 0, 6 do
      local angle = from + k * 15
      points[#points + 1] = {cx + s * 0.32 * sin(angle), cy + s * 0.32 * cos(angle)}
    end
    table.insert(looks, patch { at = {0, 0, -s * 0.36}, points = points, color = "red", glow = 0.3 })
  end
  return looks
end

local function supportLooks(s)
  return { box { size = {s * 0.88, s * 0.88, s * 0.5}, color = "bronze" },
           stroke { at = {0, 0, -s * 0.26}, points = {{-s * 0.3, -s * 0.3}, {s * 0.3, s * 0.3}}, width = s * 0.09, color = "gold", glow = 0.3 },
           stroke { at = {0, 0, -s * 0.26}, points = {{-s * 0.3, s * 0.3}, {s * 0.3, -s * 0.3}}, width = s * 0.09, color = "gold", glow = 0.3 } }
end

-- A board. `layout` is its rows from the top, a letter a cell: S a support, B a block, L, M and R the pieces of a bar,
-- a, b, c and d the upper left, upper right, lower left and lower right quarters of a square, and . nothing. `goal`
-- is the same for the board as it must end, beside it on a tablet. `supports` and `pieces` name what the layout holds, in
-- the order it is read; `cell(r, c)` numbers the cell of row r and column c (from 0) in the family `cells`. The reset
-- button is in the board; its cover, named `cover`, stands in the level, so it is given apart with the board's place.
function parts.dropBoard(o)
  local s, rows, columns = o.step, #o.layout, #o.layout[1]
  local width, height = columns * s, rows * s
  -- The cells start above the reset button, which stands on the board's foot.
  local base = 2.4
  local function at(r, c) return {(c - (columns - 1) / 2) * s, (rows - 1 - r) * s + s / 2 + base, 0} end
  local looks = {
    plate { at = {0, height / 2 + base, s * 0.5}, size = {width + 1.2, height + 1.2}, depth = 0.4, bevel = 0.1, color = "slate" },
    frame { at = {0, height / 2 + base, s * 0.3}, size = {width + 1, height + 1}, width = 0.4, depth = 0.5, color = "trim" },
  }
  local supportNames, pieceNames = {}, {}
  for _, name in ipairs(o.supports) do supportNames[#supportNames + 1] = name end
  for _, name in ipairs(o.pieces) do pieceNames[#pieceNames + 1] = name end
  local nextSupport, nextPiece = 1, 1
  for r = 0, rows - 1 do
    for c = 0, columns - 1 do
      local p, mark = at(r, c), o.layout[r + 1]:sub(c + 1, c + 1)
      table.insert(looks, object(o.cells .. o.cell(r, c)) { at = p })
      -- Each cell's slot in the board, so that the grid shows where pieces can come to rest.
      table.insert(looks, patch { at = {p[1], p[2], s * 0.28}, points = rectangle(s * 0.94, s * 0.94, s * 0.06), color = "ink", tone = 1.2 })
      if mark == "S" then
        table.insert(looks, object(supportNames[nextSupport]) { at = p, from = o.from, touch = 0.04, supportLooks(s) })
        nextSupport = nextSupport + 1
      elseif mark == "B" then
        -- A block stands out of the board, further than any piece: nothing falls through it.
        table.insert(looks, box { at = {p[1], p[2], -s * 0.15}, size = {s * 0.96, s * 0.96, s * 1.1}, bevel = 0.1, color = "stone", top = "snow" })
      elseif mark ~= "." then
        local quarter = quarters[mark] ~= nil
        table.insert(looks, object(pieceNames[nextPiece]) { at = p, basis = quarter and quarterBasis or barBasis, pieceLooks(mark, s) })
        nextPiece = nextPiece + 1
      end
    end
  end
  assert(nextSupport == #supportNames + 1 and nextPiece == #pieceNames + 1, "a board's names do not fit its layout")

  -- The goal, drawn the same way on a tablet beside the board.
  local g = s * 0.45
  local goal = {}
  for r = 0, rows - 1 do
    for c = 0, columns - 1 do
      local mark = o.goal[r + 1]:sub(c + 1, c + 1)
      local p = {(c - (columns - 1) / 2) * g, (rows - 1 - r) * g - (rows - 1) * g / 2, 0}
      if mark == "B" then
        table.insert(goal, patch { at = {p[1], p[2], -0.02}, points = rectangle(g * 0.94, g * 0.94), color = "stone" })
      elseif mark == "S" then
        table.insert(goal, group { at = {p[1], p[2], -0.02}, scale = 0.45, supportLooks(s) })
      elseif mark ~= "." then
        table.insert(goal, group { at = {p[1], p[2], -0.02}, scale = 0.45, pieceLooks(mark, s) })
      end
    end
  end
  local tabletAt = o.goalAt or {width / 2 + 1.6 + columns * g / 2 + 0.6, height / 2 + base, 0}
  table.insert(looks, group { at = tabletAt,
    mural { size = {columns * g + 1.2, rows * g + 1.2}, face = "slate", border = "gold" },
    group { at = {0, 0, -0.05}, goal },
    glyph { at = {0, rows * g / 2 + 1.1, -0.05}, sign = "eye", size = 0.9, color = "gold", glow = 0.3 } })

  -- How the board works, under the goal: a tapped support is gone, and what stood on it drops into its place.
  local function example(x, broken)
    local m = 0.5
    return group { at = {x, 0, -0.05},
      patch { at = {0, -m * 1.1, 0}, points = rectangle(m * 1.2, 0.08), color = "ink" },
      group { at = {0, broken and -m * 0.5 or m * 0.5, 0}, scale = 0.5 * m / s * 2, pieceLooks("L", s) },
      not broken and group { at = {0, -m * 0.5, -0.02}, scale = 0.5 * m / s * 2, supportLooks(s) } or nil,
      broken and glyph { at = {0, m * 0.55, -0.02}, sign = "arrow", turn = {0, 0, 180}, size = 0.45, color = "gold", glow = 0.3 } or nil }
  end
  table.insert(looks, group { at = {tabletAt[1], tabletAt[2] - rows * g / 2 - 1.9, 0},
    mural { size = {3.2, 1.9}, face = "slate", border = "trim" },
    example(-0.8, false), glyph { at = {0, 0, -0.05}, turn = {0, 0, -90}, sign = "arrow", size = 0.5, color = "gold" }, example(0.8, true) })

  -- The reset button under the board, with its sign.
  table.insert(looks, button(o.reset) { at = {0, base / 2, -0.3}, size = 1.3, sign = "anticlockwise", ink = "gold", color = "turquoise", from = o.from })
  local board = object(o.name) { at = o.at, turn = o.turn, looks, o.extra }
  -- The cover waits below the board's foot and rises over the board and its button while the pieces are put back.
  local coverHeight = height + base + 1
  local cover = object(o.cover) { at = o.coverAt or o.at, turn = o.coverTurn or o.turn, slides = {0, coverHeight, 0}, frames = 24,
    box { at = {0, -coverHeight / 2 - 0.05, -s * 0.75 - 0.2}, size = {width + 1.4, coverHeight, 0.3}, color = "stone", top = "snow" } }
  return { board, cover }
end

-- What a board opens, drawn in `looks` on a plaque over it at height `y`.
function parts.opens(y, height, looks)
  return group { at = {0, y, 0}, mural { size = {4.8, height}, face = "slate", border = "trim" }, group { at = {0, 0, -0.05}, looks } }
end

-- Pillars --------------------------------------------------------------------------------------------------------------

-- A row of pillars, each turning on its foot and with a plate that slides up and down its face. `answer` gives, for
-- each, the quarter turn at which it must rest and the plate's place (0 top, 1 middle, 2 bottom): a red arrow on the
-- foot marks the way the plate must face. The plate runs in a groove with a line round the pillar at each of its three
-- rests; its arrows say that it slides up and down, and the collar's that a drag across turns the pillar.
function parts.pillars(o)
  local r, h, slide = o.radius, o.height, o.slide
  local looks = {}
  -- Two arrows back to back, along the plane's `angle`.
  local function twoWay(at, angle, size, z)
    return each({0, 180}, function(half)
      local d = space.rotate(space.rotation {0, 0, angle + half}, {0, size * 0.55, 0})
      return glyph { at = {at[1] + d[1], at[2] + d[2], z}, turn = {0, 0, angle + half}, sign = "arrow", size = size, color = "turquoise", glow = 0.4 }
    end)
  end
  for i, pillar in ipairs(o.pillars) do
    local x = (i - (#o.pillars + 1) / 2) * o.spacing
    local quarter = pillar.answer[1]
    local face = space.rotate(space.rotation {0, -90 * quarter, 0}, {0, 0, -(r + 0.6)})
    table.insert(looks, group { at = {x, 0, 0},
      cylinder { radius = r + 1.4, height = 0.5, sides = 16, color = "stone" },
      -- Four ticks on the foot for the quarters.
      each(0, 3, function(k)
        local p = space.rotate(space.rotation {0, 90 * k, 0}, {0, 0.52, -(r + 0.55)})
        return box { at = p, turn = 90 * k, size = {0.14, 0.06, 0.5}, color = "ink" }
      end),
      -- A red arrow on the foot, out from the pillar the way its plate must face.
      plate { at = {face[1] * 1.25, 0.52, face[3] * 1.25}, turn = {90, -90 * quarter, 0}, points = {{-0.45, -0.35}, {0, 0.45}, {0.45, -0.35}}, depth = 0.08, color = "red", glow = 0.4 },
      -- A press anywhere on the pillar goes to its plate, wherever the plate stands.
      object(pillar.tube) { at = {0, 0.5, 0}, turns = {0, -360, 0}, frames = 96, from = o.from, forward = pillar.plate, touch = 0.2,
        box { at = {0, h / 2, 0}, size = {2 * r, h, 2 * r}, bevel = 0.08, color = "pale", top = "snow" },
        -- The groove of the plate, and its three rests, each a line round the pillar.
        box { at = {0, 1.8 + slide / 2, -r - 0.01}, size = {0.3, slide + 0.5, 0.04}, color = "ink" },
        each(0, 2, function(k) return box { at = {0, 1.8 + k * slide / 2, 0}, size = {2 * r + 0.04, 0.12, 2 * r + 0.04}, color = "ink" } end),
        -- The collar that turns it, marked with the way across on each side.
        box { at = {0, h - 0.75, 0}, size = {2 * r + 0.14, 0.7, 2 * r + 0.14}, bevel = 0.05, color = "bronze" },
        each(0, 3, function(k)
          return group { turn = 90 * k, twoWay({0, h - 0.75}, 90, 0.42, -r - 0.09) }
        end),
        -- A gold band round the pillar goes up and down with the plate, so that it is seen to move whichever way it
        -- faces.
        object(pillar.plate) { at = {0, 0.9 + slide, -r}, slides = {0, -slide, 0}, frames = 48, from = o.from, touch = 0.25,
          plate { at = {0, 0.9, 0}, points = rectangle(1.4 * r, 1.8, 0.2), depth = 0.25, bevel = 0.06, color = "gold" },
          box { at = {0, 0.9, r}, size = {2 * r + 0.16, 0.3, 2 * r + 0.16}, color = "gold", glow = 0.2 },
          twoWay({0, 0.9}, 0, 0.62, -0.26) } } })
  end
  -- The answer again, on a tablet on the wall behind: each pillar seen from above, front down, with the way its plate
  -- faces and, beside it, the plate's height.
  if o.tablet then
    local marks = {}
    for i, pillar in ipairs(o.pillars) do
      local x = (i - (#o.pillars + 1) / 2) * 2.6
      local quarter, place = pillar.answer[1], pillar.answer[2]
      local face = space.rotate(space.rotation {0, -90 * quarter, 0}, {0, 0, -1})
      local angle = math.deg(math.atan(-face[1], face[3]))
      table.insert(marks, group { at = {x - 0.35, 0, -0.05},
        disc { radius = 0.75, hole = 0.6, depth = 0.05, sides = 16, color = "pale" },
        glyph { turn = {0, 0, angle}, sign = "arrow", size = 0.9, color = "gold", glow = 0.35 },
        group { at = {0.95, 0, 0},
          box { size = {0.14, 1.5, 0.04}, color = "ink" },
          each(0, 2, function(k)
            return box { at = {0, (1 - k) * 0.65, -0.03}, size = k == place and {0.5, 0.18, 0.05} or {0.3, 0.06, 0.05},
                         color = k == place and "gold" or "trim", glow = k == place and 0.4 or 0 }
          end) } })
    end
    table.insert(looks, group { at = o.tablet, mural { size = {#o.pillars * 2.6 + 0.8, 2.4}, face = "slate", border = "gold" }, marks })
  end
  return (o.name and object(o.name) or group) { at = o.at, turn = o.turn, looks }
end

-- Risers ---------------------------------------------------------------------------------------------------------------

-- A post at a box's right side with a ring at each of the four heights a riser rests at.
local function gauge(at, depth, thick)
  return group { at = at,
    box { at = {0, (depth + 1) / 2, 0}, size = {thick, depth + 1, thick}, color = "ink" },
    each(0, 3, function(k) return box { at = {0, 0.5 + k * depth / 3, 0}, size = {thick * 3, thick * 0.8, thick * 3}, color = "gold", glow = 0.3 } end) }
end

-- Nine risers in a box, three rows of three from the front, numbered row by row from the front left. A riser stands up
-- low at its start and rises in thirds as its value does. Each row has its own gauge beside it, so that a riser is
-- measured against rings as far away as itself, and each riser carries a dark band under each of its thirds: as many
-- bands show above the floor as the thirds it stands up.
function parts.risers(o)
  local s, depth = o.step, o.depth
  local looks = { box { at = {0, -0.3, 0}, size = {3 * s + 1.4, 0.6, 3 * s + 1.4}, color = "stone", top = "snow" },
                  each(-1, 1, function(row) return gauge({1.5 * s + 1.2, 0, row * s}, depth, 0.2) end),
                  frame { at = {0, 0.05, 0}, turn = {90, 0, 0}, size = {3 * s + 1.2, 3 * s + 1.2}, width = 0.5, depth = 0.4, color = "trim" } }
  for i = 1, 9 do
    local row, column = (i - 1) // 3, (i - 1) % 3
    local p = {(column - 1) * s, 0, (row - 1) * s}
    table.insert(looks, box { at = {p[1], -depth - 0.1, p[3]}, size = {s * 0.92, 0.2, s * 0.92}, color = "ink" })
    table.insert(looks, object(o.stem .. i) { at = p, slides = {0, depth, 0}, frames = 36, from = o.from, touch = 0.05,
      box { at = {0, (0.5 - depth) / 2, 0}, size = {s * 0.84, depth + 0.5, s * 0.84}, bevel = 0.08, color = "bronze", top = "gold" },
      each(1, 3, function(k) return box { at = {0, 1.5 - k * depth / 3, 0}, size = {s * 0.86, 0.28, s * 0.86}, color = "ink" } end),
      -- An arrow up the view on its top: it is pulled up, not tapped.
      glyph { at = {0, 0.52, 0}, turn = {90, 0, 0}, sign = "arrow", size = s * 0.4, color = "ink" } })
  end
  return object(o.name) { at = o.at, looks }
end

-- The same nine at the heights that open their door, small, on a plinth: `heights` are the sinkings of 0 to 3, in the
-- risers' order.
function parts.riserModel(o)
  local s, depth = o.step, o.depth
  local looks = { box { at = {0, -0.2, 0}, size = {3 * s + 0.8, 0.4, 3 * s + 0.8}, color = "dark", top = "snow" },
                  gauge({1.5 * s + 0.55, 0, 0}, depth, 0.1) }
  for i = 1, 9 do
    local row, column = (i - 1) // 3, (i - 1) % 3
    local top = o.heights[i] / 3 * depth + 0.5
    table.insert(looks, box { at = {(column - 1) * s, top / 2, (row - 1) * s}, size = {s * 0.84, top, s * 0.84}, color = "gold", glow = 0.2 })
  end
  return group { at = o.at, turn = o.turn, looks }
end

return parts
