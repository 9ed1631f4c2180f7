-- The two kinds of puzzle of this level: the columns of drums that a beam falls through, and the grids of cells that
-- take charges from the buttons round them.

-- Drums -------------------------------------------------------------------------------------------------------------------

drumRadius, drumLength = 3.2, 3.4
-- How far in front of its frame a drum's axle runs, and the drop from one drum to the next.
drumOut, drumPitch = 4.2, 8

-- The digits round a drum, one every sixteenth of a turn. The groove is a face of its own; the drum shows 12 at the
-- front when the groove faces down, and as the front rises the next digit comes up from below: 13, 14, 15, the groove,
-- then 1, 2, 3 ...
drumFaces = 16
local faceAngle = 360 / drumFaces
local homeFace = drumFaces * 3 / 4
local function drumFace(k)
  return group { turn = {-(90 + faceAngle * k), 0, 0},
    k == 0 and { box { at = {0, 0, -drumRadius + 0.42}, size = {drumLength + 0.1, 0.95, 1}, color = "black" },
                 each({-1, 1}, function(side)
                   return box { at = {0, side * 0.6, -drumRadius + 0.1}, size = {drumLength + 0.2, 0.26, 0.4}, color = "gold", glow = 0.25 }
                 end) }
      or glyph { at = {0, 0, -drumRadius - 0.03}, sign = k, size = 0.95, color = "pale" } }
end

-- A drum of the beam, turned by the script about its local z, which runs along the world's x: dragged up, its front
-- rises with the finger.
function drum(name, y, from)
  return object(name) { at = {0, y, -drumOut}, basis = {0, 90, 0}, from = from, touch = 0.1,
    group { turn = {0, 0, 90}, cylinder { at = {0, -drumLength / 2, 0}, radius = drumRadius, height = drumLength, sides = 32, color = "bronze" } },
    each({-1, 1}, function(side)
      return group { at = {side * (drumLength / 2 + 0.1), 0, 0}, turn = {0, 0, 90},
                     cylinder { at = {0, -0.12, 0}, radius = drumRadius + 0.15, height = 0.24, sides = 32, color = "gold" } }
    end),
    each(0, drumFaces - 1, drumFace),
  }
end

-- The axle blocks at both ends of a drum, with the pointers that read the digit at its front, and the shutter before
-- the drum: two stone leaves that hide all but one digit, so that the window shows the digit a drum is set to, and a
-- drum left between two shows halves of both, whatever the height it is seen from.
local windowHalf = drumRadius * sin(faceAngle / 2)
function drumBearings(y)
  local function leaf(side)
    -- From the window's edge over the front of the drum, a little clear of the rim: the digits next to the set one.
    local near, far = windowHalf, drumRadius * sin(38)
    local z = -drumOut - drumRadius - 0.22
    return group {
      box { at = {0, side * (near + far) / 2, z}, size = {drumLength + 0.9, far - near, 0.16}, color = "slate" },
      box { at = {0, side * (near + 0.07), z - 0.1}, size = {drumLength + 0.9, 0.14, 0.06}, color = "trim", glow = 0.2 } }
  end
  return group { at = {0, y, 0},
    leaf(-1), leaf(1),
    each({-1, 1}, function(side)
      local x = side * (drumLength / 2 + 0.9)
      return { block { at = {x, -0.8, -drumOut / 2 - 0.2}, size = {1.1, 1.6, drumOut + 0.4}, color = "stone" },
               block { at = {x, -0.05, -drumOut - 0.2}, size = {1.1, 0.1, 0.6}, bevel = 0.02, color = "dark" },
               plate { at = {x - side * 0.2, 0, -drumOut - drumRadius - 0.3}, points = {{-side * 0.45, 0}, {side * 0.35, 0.32}, {side * 0.35, -0.32}}, depth = 0.2, color = "trim", glow = 0.2 } }
    end) }
end

-- The crystal that the beam falls from, and the one that takes it at the foot of the column.
function beamSource(y)
  return group { at = {0, y, -drumOut},
    block { at = {0, 0.9, drumOut / 2}, size = {2.6, 1, drumOut + 0.6}, color = "stone" },
    gem { at = {0, 0.3, 0}, size = 1.5, color = "ice", glow = 0.7 } }
end
function beamTarget(y)
  return group { at = {0, y, -drumOut},
    block { at = {0, -1.6, drumOut / 2}, size = {3.4, 1.2, drumOut + 0.8}, color = "stone" },
    disc { at = {0, -0.9, 0}, turn = {90, 0, 0}, radius = 1.3, depth = 0.3, color = "trim" },
    gem { at = {0, -0.3, 0}, size = 1.1, color = "ice", glow = 0.3 } }
end

-- The stone face behind a column of drums, from `low` to `high`, with the channel that the beam runs down, and the
-- plaque of the drums' rule at each of the heights `rules`, so that every view of the frame shows one.
function drumFrame(low, high, width, rules)
  local height = high - low
  return group {
    each(rules or {high - 3.4}, function(y) return group { at = {-(width / 2 - 2), y, -0.05}, grooveRule() } end),
    block { at = {0, low - 1, 0.6}, size = {width, height + 2, 1.2}, color = "stone", shade = 0.2, top = "snow" },
    patch { at = {0, (low + high) / 2, -0.02}, points = rectangle(1.5, height, 0.2), coat = 2, color = "black" },
    each({-1, 1}, function(side)
      return box { at = {side * (width / 2 - 0.5), (low + high) / 2, -0.3}, size = {0.6, height + 1, 0.6}, color = "pale" }
    end),
  }
end

-- One tile of a tablet: the digit that a drum shows at its front, the groove drawn as itself.
local function tabletTile(d, size)
  local k = size or 1
  return { patch { points = rectangle(2.4 * k, 1.8 * k, 0.3 * k), color = "slate" },
    d == 0 and { box { at = {0, 0, -0.05}, size = {2 * k, 0.5 * k, 0.1}, color = "black" },
                 each({-1, 1}, function(side) return box { at = {0, side * 0.36 * k, -0.06}, size = {2.1 * k, 0.16 * k, 0.1}, color = "pale" } end) }
      or glyph { at = {0, 0, -0.05}, sign = d, size = 1.2 * k, color = "pale" } }
end

-- The three frames' settings, the first frame's on the left, as the mural by the portal and every tablet show them.
secretDigits = {{0, 4}, {0, 4, 0, 4}, {0, 6, 14, 4, 6, 4}}

-- The mark of the three frames, drawn small under a tablet's page: three columns of two, four and six drums, with
-- the frame `frame` filled and the others drawn hollow, so that each tablet reads as one third of a set; with `frame`
-- "all", the whole set, as the niche that it opens shows it.
function framesMark(frame)
  local parts = {}
  for f = 1, 3 do
    local count = #secretDigits[f]
    for i = 1, count do
      local y = (count - i) * 0.2
      table.insert(parts, patch { at = {(f - 2) * 0.55, y, 0}, points = rectangle(0.36, 0.14, 0.03), coat = 3,
                                  color = (f == frame or frame == "all") and "ink" or "stone" })
    end
  end
  return parts
end

-- A small tablet beside a frame: the digit that each drum of the frame shows at its front, top to bottom, in the
-- setting that, with the other two frames' settings, opens the niche by the portal. The tiles stand clear of the
-- plinth; under the page, the three frames, this one filled.
function secretTablet(digits, frame)
  local rows = #digits
  local base = 2.4
  return group {
    stele { size = {3.4, 2.2 * rows + base + 2.7, 0.8}, color = "pale" },
    block { at = {2.9, -0.6, 0.4}, size = {2.6, 1.1, 1.8}, color = "stone" },
    glyph { at = {0, 2.2 * rows + base + 1.4, -0.05}, sign = "page", size = 1.2, color = "trim" },
    group { at = {0, 2.2 * rows + base - 0.45, -0.05}, framesMark(frame) },
    each(1, rows, function(i)
      return group { at = {0, 2.2 * (rows - i) + base, -0.05}, tabletTile(digits[i]) }
    end),
  }
end

-- The mural by the portal's niche: the page of the third note, under it the three frames side by side, each with its
-- drums' digits: every drum of all three frames at once. Its columns are plain tiles, with no beam through them, for
-- they are no frame of drums.
function secretMural()
  local pitch = 1.55
  local parts = {}
  for f = 1, 3 do
    local digits = secretDigits[f]
    local x = (f - 2) * 2.6
    table.insert(parts, group { at = {x, 0.6 + 6 * pitch / 2, -0.04},
      patch { points = rectangle(2.3, #digits * pitch + 0.5, 0.2), coat = 2, color = "dark" } })
    for i = 1, #digits do
      local y = 0.6 + 6 * pitch / 2 + ((#digits + 1) / 2 - i) * pitch
      table.insert(parts, group { at = {x, y, -0.08}, tabletTile(digits[i], 0.75) })
    end
  end
  return group {
    stele { size = {8.4, 6 * pitch + 4.6, 1.2}, color = "pale" },
    group { at = {0, 1.2, 0}, parts },
    glyph { at = {0, 6 * pitch + 2.8, -0.05}, sign = "page", size = 1.8, color = "trim" },
  }
end

-- A bridge that lies in a slot under the far side of a gorge, from `at` onwards, and slides out over it by `span`.
function slidingBridge(name, at, span)
  return object(name) { at = at, slides = {0, 0, -span}, eased = true,
    group { at = {0, -0.15, span / 2 + 1},
      box { at = {0, -0.5, 0}, size = {7, 1, span + 2}, bevel = 0.1, color = "stone", top = "snow" },
      each({-1, 1}, function(side)
        return box { at = {side * 3.2, 0.1, 0}, size = {0.6, 0.3, span + 2}, bevel = 0.05, color = "pale" }
      end) } }
end

-- A plaque on a frame: the beam falls from its crystal through the drums to the crystal below, for each drum shows 12
-- at its front, which is where its groove faces down. The drums are drawn as the frame shows them, in the frame's
-- stone, with the marks that read them. Two drums unless told; the tower's door bears one of six.
function grooveRule(drums)
  local count = drums or 2
  local pitch = 2.4
  local height = count * pitch + 1.6
  local function drawnDrum(y)
    return group { at = {0, y, -0.06},
      patch { points = rectangle(2, 1.7, 0.25), coat = 2, color = "dark" },
      glyph { at = {0, 0, -0.02}, sign = 12, size = 1, coat = 3, color = "pale" },
      each({-1, 1}, function(side)
        return patch { at = {side * 1.25, 0, -0.02}, points = {{side * 0.32, 0}, {-side * 0.22, 0.22}, {-side * 0.22, -0.22}}, coat = 3, color = "trim" }
      end) }
  end
  return group {
    patch { points = rectangle(3.2, height, 0.3), color = "pale" },
    gem { at = {0, height / 2 - 0.45, -0.3}, size = 0.5, color = "ice", glow = 0.7 },
    box { at = {0, 0, -0.1}, size = {0.18, height - 1.2, 0.05}, color = "red", glow = 0.6 },
    each(1, count, function(i) return drawnDrum(((count + 1) / 2 - i) * pitch) end),
    gem { at = {0, -height / 2 + 0.45, -0.3}, size = 0.5, color = "ice", glow = 0.7 },
  }
end

-- A cell of a drawn grid: empty, full, or broken ("B").
local legendCell, legendPitch = 0.62, 0.74
local function drawnCell(at, state)
  local cell = legendCell
  return group { at = at,
    patch { points = rectangle(cell, cell, 0.1), coat = 2, color = state == "B" and "slate" or "dark" },
    state == "full" and patch { at = {0, 0, -0.01}, points = regular(12, cell * 0.34), coat = 3, color = "ice", glow = 0.35 } or nil,
    state == "B" and glyph { at = {0, 0, -0.01}, sign = "cross", size = cell * 0.8, weight = 0.08, coat = 3, color = "stone" } or nil }
end

-- A grid drawn with every whole cell filled, round its middle.
function gridPicture(marks)
  local pitch = legendPitch
  local rows, columns = #marks, #marks[1]
  local goal = {}
  for r = 1, rows do
    for c = 1, columns do
      local broken = marks[r]:sub(c, c) == "B"
      goal[#goal + 1] = drawnCell({(c - (columns + 1) / 2) * pitch, ((rows + 1) / 2 - r) * pitch, 0}, broken and "B" or "full")
    end
  end
  return goal
end

-- What a grid of cells wants, and what a press does, drawn on a free stretch of its panel: the grid with every whole
-- cell filled, and a line before and after a press from its left, whose first empty cell the press fills. Charges are
-- drawn pale, so that nothing on it looks like a thing to touch. `across` lays the two side by side, else one above
-- the other.
function gridLegend(marks, across)
  local pitch = legendPitch
  local rows, columns = #marks, #marks[1]
  local goal = gridPicture(marks)
  -- The button is drawn as its chevron with its lights over it: a press spends one light, the spent one drawn hollow,
  -- and sends one charge, which fills one cell and leaves the next empty.
  local function line(y, filled, lit, lights)
    local dots = {}
    for i = 1, lights do
      local at = {-1.95 + (i - (lights + 1) / 2) * 0.34, 0.38, 0}
      dots[i] = i <= lit and patch { at = at, points = regular(8, 0.13), coat = 3, color = "slate" }
                          or stroke { at = at, points = arc(0.11, 0, 360), width = 0.05, coat = 3, color = "slate" }
    end
    return group { at = {0, y, 0},
      group { at = {-1.95, 0, 0}, turn = {0, 0, -90}, glyph { sign = "chevron", size = 0.5, weight = 0.14, coat = 2, color = "ink" } },
      dots,
      each(1, 3, function(i) return drawnCell({(i - 2.2) * pitch, 0, 0}, i <= filled and "full" or "empty") end) }
  end
  -- Over the line before the press, the way the charge goes: over the full cell and down into the first empty one.
  local lastX = (2 - 2.2) * pitch
  local path = group { at = {0, 0.55, -0.01},
    patch { at = {(-1.6 + lastX) / 2, 0.45, 0}, points = rectangle(lastX + 1.6, 0.1, 0.02), coat = 3, color = "ink" },
    group { at = {lastX, 0.36, 0}, turn = {0, 0, 180}, glyph { sign = "chevron", size = 0.3, weight = 0.1, coat = 3, color = "ink" } } }
  local rule = group {
    line(0.55, 1, 2, 2), path,
    group { at = {1.45, 0, 0}, turn = {0, 0, 180}, glyph { sign = "arrow", size = 0.55, coat = 2, color = "trim" } },
    line(-0.55, 2, 1, 2) }
  local goalWidth, goalHeight = columns * pitch + 0.5, rows * pitch + 0.5
  local ruleWidth, ruleHeight = 4.6, 2.2
  if across then
    local width = goalWidth + ruleWidth + 0.3
    return group { patch { points = rectangle(width, math.max(goalHeight, ruleHeight), 0.2), color = "pale" },
      group { at = {-width / 2 + goalWidth / 2, 0, -0.01}, goal },
      group { at = {width / 2 - ruleWidth / 2, 0, -0.01}, rule } }
  end
  local height = goalHeight + ruleHeight + 0.3
  return group { patch { points = rectangle(math.max(goalWidth, ruleWidth), height, 0.2), color = "pale" },
    group { at = {0, height / 2 - goalHeight / 2, -0.01}, goal },
    group { at = {0, -height / 2 + ruleHeight / 2, -0.01}, rule } }
end

-- Grids of cells --------------------------------------------------------------------------------------------------------

-- The holders of the grids are held at the scale of a hundred, so that the pitch of three is 0.03 of their own units.
cellPitch = 3
local cellOut = 0.7

-- A grid `o.marks` (rows of "N" and "B"), its cell markers `o.cells` (rows of names, false for none), its buttons
-- `o.top`, `o.bottom`, `o.left`, `o.right` (lists of false or {button, charges, lights}), all seen `from` one place.
-- Written facing -z round the middle of the grid; `extra` are names of markers that nothing uses.
function chargeGrid(o)
  local rows, columns = #o.marks, #o.marks[1]
  local function x(c) return (c - 1 - (columns - 1) / 2) * cellPitch end
  local function y(r) return ((rows - 1) / 2 - (r - 1)) * cellPitch end
  local parts = {}
  local function add(node) table.insert(parts, node) end
  local width, height = columns * cellPitch + 6, rows * cellPitch + 6

  add(panel { at = {0, 0, 0.3}, size = {width + 1, height + 1}, depth = 0.5 })
  for r = 1, rows do
    for c = 1, columns do
      local broken = o.marks[r]:sub(c, c) == "B"
      if broken then
        add(group { at = {x(c), y(r), -0.1},
          patch { points = rectangle(2.5, 2.5, 0.2), color = "dark", tone = 0.5 },
          glyph { at = {0, 0, -0.05}, sign = "cross", size = 1.7, color = "stone", tone = 0.7 } })
      else
        add(group { at = {x(c), y(r), -0.1}, socket { size = 1.9, corners = 10 } })
      end
      local name = o.cells[r][c]
      if name then add(object(name) { at = {x(c), y(r), -cellOut} }) end
    end
  end
  for i, name in ipairs(o.extra or {}) do add(object(name) { at = {0, 0, 0.4} }) end

  -- A button with its lights and its charges, and the groove from it into its line.
  local function pushButton(b, at, groove)
    local name, charges, lights = table.unpack(b)
    add(group { at = {groove[1], groove[2], -0.12}, patch { points = rectangle(groove[3], groove[4], 0.2), coat = 2, color = "black", tone = 0.8 } })
    add(socket { at = {at[1], at[2], -0.05}, size = 2.1, corners = 10 })
    local gems = {}
    for i, light in ipairs(lights) do
      gems[i] = gem(light) { at = {(i - (#lights + 1) / 2) * 0.62, 0.1, -0.62}, size = 0.42, color = "ice", glow = 0.2 }
    end
    add(button(name) { at = {at[1], at[2], -0.1}, size = 2, from = o.from, color = "bronze", gems })
    for _, charge in ipairs(charges) do
      add(object(charge) { at = {at[1], at[2], -cellOut},
        disc { radius = 1.05, depth = 0.55, sides = 16, bevel = 0.12, color = "turquoise", glow = 0.35 },
        disc { at = {0, 0, -0.55}, radius = 0.5, depth = 0.1, sides = 10, color = "ice", glow = 0.5 } })
    end
  end
  local off = cellPitch * 1.15
  local top, bottom, left, right = y(1) + off, y(rows) - off, x(1) - off, x(columns) + off
  local function broken(r, c) return o.marks[r]:sub(c, c) == "B" end
  -- The groove runs from a button into its line as far as a charge can go: up to the last whole cell before a broken
  -- one, which stops it.
  local function reach(from, to, step, isBroken)
    local last = from - step
    for i = from, to, step do
      if isBroken(i) then break end
      last = i
    end
    return last
  end
  local function vertical(c, from, last)
    return {x(c), (from + y(last)) / 2, 0.5, math.abs(from - y(last))}
  end
  local function horizontal(r, from, last)
    return {(from + x(last)) / 2, y(r), math.abs(from - x(last)), 0.5}
  end
  for c, b in ipairs(o.top or {}) do
    if b then pushButton(b, {x(c), top}, vertical(c, top, reach(1, rows, 1, function(r) return broken(r, c) end))) end
  end
  for c, b in ipairs(o.bottom or {}) do
    if b then pushButton(b, {x(c), bottom}, vertical(c, bottom, reach(rows, 1, -1, function(r) return broken(r, c) end))) end
  end
  for r, b in ipairs(o.left or {}) do
    if b then pushButton(b, {left, y(r)}, horizontal(r, left, reach(1, columns, 1, function(c) return broken(r, c) end))) end
  end
  for r, b in ipairs(o.right or {}) do
    if b then pushButton(b, {right, y(r)}, horizontal(r, right, reach(columns, 1, -1, function(c) return broken(r, c) end))) end
  end
  local reset = o.reset
  if not reset then return parts end
  add(socket { at = {reset.at[1], reset.at[2], -0.05}, size = 2.1, corners = 10 })
  add(button(reset.name) { at = {reset.at[1], reset.at[2], -0.1}, size = 2, from = o.from, color = "gold", sign = "anticlockwise", ink = "black" })
  return parts
end
