-- The pieces of this level: the grids of sliding shapes, the holders of the shaped stones and their levers, and the
-- levers of the temple gates.

-- Shapes and their marks ------------------------------------------------------------------------------------------------

-- Each shape has a colour of its own, and its mark on the grid is its outline in that colour.
shapeColors = { C = "red", Tr = "blue", F = "violet", T = "green" }

-- The outline of a mark, to fit a square of side `size`, as parts laid on a wall: raised by `depth`.
function silhouette(mark, size, depth, paint, glow)
  local s = size
  local function bar(x, y, w, h) return box { at = {x * s, y * s, -depth / 2}, size = {w * s, h * s, depth}, bevel = 0.04, color = paint, glow = glow } end
  if mark == "C" then return disc { radius = 0.46 * s, depth = depth, sides = 16, bevel = 0.06, color = paint, glow = glow } end
  if mark == "Tr" then
    return plate { points = {{0, 0.48 * s}, {0.48 * s, -0.38 * s}, {-0.48 * s, -0.38 * s}}, depth = depth, bevel = 0.05, color = paint, glow = glow }
  end
  if mark == "T" then return { bar(0, 0.33, 0.92, 0.26), bar(0, -0.12, 0.28, 0.72) } end
  -- Fingers: a palm and three fingers up.
  return { bar(0, -0.3, 0.86, 0.34), bar(-0.3, 0.12, 0.2, 0.6), bar(0, 0.17, 0.2, 0.7), bar(0.3, 0.12, 0.2, 0.6) }
end

-- Grids of sliding shapes -----------------------------------------------------------------------------------------------

gridPitch = 2.2
local shapeOut, markerOut = 0.75, 0.75

-- A grid `o.marks` (rows of marks, "E" empty, "W" wall, or a shape's mark), numbered `o.n`, with its shapes
-- `o.shapes` = {{name, mark, column, row}}, all pressed `from` one place. Written facing -z round the middle of the
-- grid. Its markers are numbered row by row from the top left, and its buttons along each side from the top or left.
-- A shape is held back to front, so that its own right points to the grid's left and its up to the top row: a shape
-- that cannot move bumps the way it was sent.
function slidingGrid(o)
  local rows, columns = #o.marks, #o.marks[1]
  local function x(c) return (c - (columns - 1) / 2) * gridPitch end
  local function y(r) return ((rows - 1) / 2 - r) * gridPitch end
  local parts = {}
  local function add(node) table.insert(parts, node) end
  local width, height = columns * gridPitch + 4.6, rows * gridPitch + 4.6

  add(panel { at = {0, 0, 0.3}, size = {width, height}, depth = 0.5, face = "slate", border = "pale" })
  add(group { at = {0, height / 2 + 2.95, 0.25}, ruleTablet() })
  for r = 0, rows - 1 do
    for c = 0, columns - 1 do
      local mark = o.marks[r + 1][c + 1]
      local at = {x(c), y(r), -0.05}
      if mark == "W" then
        add(block { at = {at[1], at[2] - gridPitch * 0.46, -0.55}, size = {gridPitch * 0.92, gridPitch * 0.92, 1.1}, bevel = 0.12, color = "pale", top = "snow" })
      else
        add(plate { at = at, size = {gridPitch - 0.16, gridPitch - 0.16}, depth = 0.08, color = "dark", tone = 1.2 })
        if mark ~= "E" then
          add(group { at = {at[1], at[2], -0.08}, silhouette(mark, gridPitch * 0.8, 0.06, shapeColors[mark], 0.15) })
          add(group { at = {at[1], at[2], -0.15}, silhouette(mark, gridPitch * 0.5, 0.05, "black") })
        end
      end
      add(object(("empP%dspot%d"):format(o.n, r * columns + c + 1)) { at = {x(c), y(r), -markerOut} })
    end
  end
  for _, shape in ipairs(o.shapes) do
    local name, mark, c, r = table.unpack(shape)
    add(object(name) { at = {x(c), y(r), -shapeOut}, basis = {0, 180, 0},
      group { at = {0, 0, 0.45}, silhouette(mark, gridPitch * 0.74, 0.55, shapeColors[mark], 0.1) } })
  end

  -- A gold button at each end of each line, with an arrow the way it moves the line.
  local off = gridPitch * 0.5 + 1.3
  local function pushButton(name, at, degrees)
    add(socket { at = {at[1], at[2], -0.05}, size = 1.5, corners = 12, bevel = 0 })
    add(button(name) { at = {at[1], at[2], -0.1}, size = 1.45, corners = 12, from = o.from, color = "gold", frames = 24,
      motion = function(t) return {0, 0, 0.32 * sin(180 * t)}, space.zero end,
      glyph { at = {0, 0, -0.56}, turn = {0, 0, -degrees}, sign = "arrow", size = 0.9, coat = 2, color = "ink" } })
  end
  for c = 0, columns - 1 do
    pushButton(("p%dbTop%d"):format(o.n, c + 1), {x(c), y(0) + off}, 0)
    pushButton(("p%dbBot%d"):format(o.n, c + 1), {x(c), y(rows - 1) - off}, 180)
  end
  for r = 0, rows - 1 do
    pushButton(("p%dbLeft%d"):format(o.n, r + 1), {x(0) - off, y(r)}, 270)
    pushButton(("p%dbRight%d"):format(o.n, r + 1), {x(columns - 1) + off, y(r)}, 90)
  end
  return parts
end

-- Levers ------------------------------------------------------------------------------------------------------------------

-- The slot that a lever swings in, from `low` to `high` degrees clockwise from straight up, with a mark at each end.
function leverSlot(radius, low, high, marks)
  return group {
    stroke { points = arc(radius, low, high), width = 0.5, color = "bronze" },
    stroke { at = {0, 0, -0.02}, points = arc(radius, low, high), width = 0.3, coat = 2, color = "black" },
    each(marks or {low, high}, function(degrees)
      return box { at = clock(degrees, radius, -0.05), turn = {0, 0, -degrees}, size = {0.18, 0.9, 0.12}, color = "pale" }
    end),
  }
end

-- A lever of `length` that swings about its pivot from `from` to `to` degrees clockwise from straight up, in a slot
-- with its end marks: pushed over to its far mark, it does its work. A lever that works only once it is let go of
-- beyond `past` of its way has that stretch of its slot painted like the ice it sends, and an arrow round its pivot
-- that ends there; its knob runs in the slot, so where it stands can be read against the marks.
function swingLever(name, o)
  local handle = lever(name) { at = {0, 0, -0.35}, turn = {0, 0, -o.from}, turns = {0, 0, o.from - o.to}, length = o.length, from = o.view, touch = 0.6 }
  if not o.past then return { group { at = {0, 0, 0.05}, leverSlot(o.length * 0.82, o.from, o.to, o.marks) }, handle } end
  local r, edge = o.length, lerp(o.from, o.to, o.past)
  return {
    group { at = {0, 0, 0.05},
      leverSlot(r, o.from, o.to, o.marks),
      stroke { at = {0, 0, -0.06}, points = arc(r, edge, o.to), width = 0.8, coat = 3, color = "ice" },
      stroke { at = {0, 0, -0.06}, points = arc(r + 0.75, edge, o.to), width = 0.6, coat = 3, color = "ice" },
      box { at = clock(edge, r + 0.35, -0.07), turn = {0, 0, -edge}, size = {0.12, 1.6, 0.14}, color = "ink" },
      box { at = clock(o.to, r + 0.35, -0.07), turn = {0, 0, -o.to}, size = {0.3, 1.8, 0.16}, color = "ink" },
      group { at = {0, 0, -0.08}, curvedArrow(r - 0.85, lerp(o.from, o.to, 0.2), o.to, {0, 0}, "red", 2.4) } },
    handle,
  }
end

-- Temples ---------------------------------------------------------------------------------------------------------------

-- A temple's hall, from its front wall at z = 0 back to `depth`, `width` wide: a gateway in the front, a doorway in each
-- side wall at `doorZ`, and a niche in the back wall. The side doorways lead into alcoves `alcove` deep.
hallHeight = 19
-- The height of the halls' blocks: large, for the halls are seen mostly from across the lake.
hallCourse = 4.75
function hall(o)
  local half, depth, h = o.width / 2, o.depth, hallHeight
  local door = {6, 10}
  local function sideWall(side)
    -- Turned so that its face looks into the hall; its own x then runs along the world's z, one way or the other.
    local x = side < 0 and (depth / 2 - o.doorZ) or (o.doorZ - depth / 2)
    return group { at = {side * (half + 1), 0, depth / 2}, turn = -90 * side,
      wall { size = {depth + 2, h, 2}, course = hallCourse, openings = { {door[1], door[2], x = x} }, top = "snow" } }
  end
  local function alcove(side)
    local a, w = o.alcove, o.alcoveWidth
    local x0 = side * (half + 2)
    return group {
      paving { at = {x0 + side * a / 2, 0.02, o.doorZ}, size = {a, w}, stone = 5, worn = 0.15 },
      group { at = {x0 + side * (a + 1), 0, o.doorZ}, turn = -90 * side, wall { size = {w + 2, h, 2}, course = hallCourse, top = "snow" } },
      each({-1, 1}, function(end_)
        return group { at = {x0 + side * a / 2, 0, o.doorZ + end_ * (w / 2 + 1)}, wall { size = {a + 2, h, 2}, course = hallCourse, top = "snow" } }
      end),
    }
  end
  return {
    paving { at = {0, 0.02, depth / 2}, size = {o.width, depth}, stone = 5, worn = 0.1 },
    gateway { size = {o.width + 4, h, 2}, opening = {8, 12}, sign = o.sign, course = hallCourse },
    sideWall(-1), sideWall(1), alcove(-1), alcove(1),
    group { at = {0, 0, depth + 1}, wall { size = {o.width + 4, h, 2}, course = hallCourse, openings = { {4.4, 4.4, y = 2.6} }, top = "snow" } },
    group { at = {0, h + 0.4, -1.4}, icicles { length = o.width, size = 1 } },
    -- Kept: the lamps burn at the door, and the cloths hang straight.
    each({-1, 1}, function(side)
      return { brazier { at = {side * 7.5, 0, -4} }, banner { at = {side * 4.4, 14.5, o.depth - 0.1}, size = {2.6, 7} } }
    end),
  }
end

-- The niche in a hall's back wall: a shelf behind two doors that part sideways.
function niche(o)
  return {
    block { at = {0, 2.6, 1.6}, size = {4.4, 0.2, 3}, color = "dark", bevel = 0.05 },
    block { at = {0, 2.6, 3.2}, size = {4.6, 4.6, 0.6}, color = "dark", tone = 0.8, bevel = 0.05 },
    each({ {o.doors[1], -1}, {o.doors[2], 1} }, function(d)
      return object(d[1]) { at = {d[2] * 1.1, 4.8, -0.1}, slides = {d[2] * 2.3, 0, 0}, eased = true,
        block { at = {0, -2.2, 0}, size = {2.2, 4.4, 0.5}, bevel = 0.06, color = "stone", tone = 1.1 },
        glyph { at = {0, 0, -0.27}, sign = o.sign, size = 1.2, color = "trim" } }
    end),
  }
end

-- The door in a hall's left wall, which sinks as the finger draws it down, and the viewpoint it is drawn from. It
-- follows the finger until it is let go of past seven tenths, and then it sinks the rest of the way by itself.
function handDrawnDoor(o)
  return {
    view(o.view) { at = {5.5, 7, o.z}, look = {-8, 5.5, o.z} },
    object(o.holder) { at = {-8, 0, o.z}, turn = -90,
      object(o.door) { at = {0, 0, -0.3}, from = o.view, frames = 48,
        motion = function(t) return {0, -9.8 * twoPace(t, 0.7, 0.64), 0}, space.zero end,
        door { size = {6.1, 10.1, 0.6}, color = "dark" },
        grip { at = {0, 7.6, -0.35}, length = 3 },
        group { at = {0, 4.4, -0.32}, glyph { turn = {0, 0, 180}, sign = "arrow", size = 2.2, coat = 2, color = "turquoise", glow = 0.4 } } } },
    zoom(o.through) { at = {-8.5, 5, o.z}, size = {1.5, 10, 6}, from = o.view },
  }
end

-- The tablet over a grid that shows its rule in three worked presses, each a line before and after a press of the
-- button at its left: the shapes of a line move on together, one cell; the mark of another shape stops a shape as a
-- wall does, and it stays; a shape on its own mark is home, but only until its line is pushed again, when it moves on
-- off its mark like any other.
function ruleTablet()
  local step = 0.9
  local function line(cells, x0)
    local parts = { plate { at = {x0, 0, 0}, size = {0.7, 0.7}, depth = 0.1, color = "pale" },
                    glyph { at = {x0, 0, -0.12}, turn = {0, 0, -90}, sign = "arrow", size = 0.5, color = "ink" } }
    for i, cell in ipairs(cells) do
      local x = x0 + i * step
      parts[#parts + 1] = patch { at = {x, 0, 0}, points = rectangle(step - 0.1, step - 0.1), coat = 2, color = "dark", tone = 1.2 }
      local mark, shape = cell[1], cell[2]
      if mark then parts[#parts + 1] = group { at = {x, 0, -0.03}, silhouette(mark, step * 0.75, 0.03, shapeColors[mark], 0.15),
                                               group { at = {0, 0, -0.04}, silhouette(mark, step * 0.45, 0.03, "black") } } end
      if shape then parts[#parts + 1] = group { at = {x, 0, -0.1}, silhouette(shape, step * 0.62, 0.12, shapeColors[shape], 0.1) } end
    end
    return parts
  end
  local function worked(y, before, after, result)
    return group { at = {0, y, -0.05},
      line(before, -4.3), glyph { at = {0, 0, -0.05}, sign = "arrow", turn = {0, 0, -90}, size = 0.6, color = "trim" },
      line(after, 0.6), result and glyph { at = {4.55, 0, -0.05}, sign = result, size = 0.6, color = "trim", glow = 0.2 } }
  end
  local E = {}
  return group {
    mural { size = {10.2, 4.9}, depth = 0.2, face = "slate", border = "pale" },
    worked(1.65, { {nil, "C"}, {nil, "Tr"}, E }, { E, {nil, "C"}, {nil, "Tr"} }),
    worked(0.55, { {nil, "C"}, {"Tr"}, E }, { {nil, "C"}, {"Tr"}, E }, "cross"),
    worked(-0.55, { E, {nil, "C"}, {"C"} }, { E, E, {"C", "C"} }, "sun"),
    worked(-1.65, { {"C", "C"}, E, E }, { {"C"}, {nil, "C"}, E }),
  }
end
