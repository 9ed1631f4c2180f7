-- What the three temples have in common: panels of tiles, tables of pistons, and banks of columns.

-- Tiles -----------------------------------------------------------------------------------------------------------------

local tileStep = 1.9

local function digitsOf(rows) return each(1, 16, function(i) return tonumber(table.concat(rows):sub(i, i)) end) end

-- What the windows show when the tiles stand so. A numbered tile hides its own cell's count.
local function lightsOf(values)
  return each(0, 15, function(n)
    local count = 0
    for other = 0, 15 do
      local across, down = math.abs(n % 4 - other % 4), math.abs(n // 4 - other // 4)
      if other ~= n and across * down == 0 and across + down == values[other + 1] then count = count + 1 end
    end
    return values[n + 1] == 0 and count or 0
  end)
end

local function lightPips(count, size) return pips { count = count, size = size, color = "yellow", glow = 0.6 } end

-- A small picture of the sixteen windows.
lightChart = piece({ lights = false, step = 1.15 }, function(o)
  return mural { size = {4 * o.step + 0.1, 4 * o.step + 0.1}, face = "pale", border = "trim", each(o.lights, function(count, i)
    return group { at = cell(i - 1, 4, 4, o.step), patch { points = rectangle(o.step * 0.88, o.step * 0.88), color = "ink" },
                   group { at = {0, 0, -0.03}, lightPips(count, o.step * 0.85) } }
  end) }
end)

-- Held with y into the wall, along which the script lifts them.
local function square(name, n, value, camera)
  local size = tileStep - 0.08
  local looks = value == 0 and disc { turn = {0, 0, 45}, sides = 4, radius = size * 0.707, hole = 0.9, depth = 0.25, color = "pale" } or {
    tile { size = size, depth = 0.5, color = value == 1 and "gold" or "turquoise" }, glyph { at = {0, 0, -0.5}, sign = value, size = 0.75, weight = 0.17 },
    each(0, 3, function(i) return patch { turn = {0, 0, 90 * i}, at = {0, 0, -0.5}, points = {{-0.2, 0.52}, {0, 0.76}, {0.2, 0.52}}, color = "ink" } end) }
  return object(name) { at = cell(n, 4, 4, tileStep), basis = {90, 0, 0}, touch = { size = {size, size, 0.8} }, from = camera, looks }
end

-- A wall with a panel in it, under the chart of its solution. `axis` is the z that the script rolls the prisms about.
function tileWall(storey, plan)
  local camera, values = "cam" .. storey .. "Squares", digitsOf(plan.start)
  return {
    wall { at = {0, 0, 2}, size = {15, 18, 4}, course = 3.6 }, roof { at = {0, 18.8, 2}, size = {13, 4, 4}, style = "pyramid", color = "stone" },
    vines { at = {-6.2, 18, -0.1}, size = {2, 11} }, vines { at = {6.3, 18, -0.1}, size = {1.6, 6} },
    panel("SquaresPanel" .. storey) { at = {0, 6.2, -0.5}, size = {7.8, 7.8},
      each(values, function(value, i)
        local number = ("%s_%02d"):format(storey, i - 1)
        return { square("Square" .. number, i - 1, value, camera),
                 drum("Prism" .. number) { at = cell(i - 1, 4, 4, tileStep, drumRadius(plan.faces, 1.3)), faces = plan.faces, size = 1.3,
                                           basis = {0, 90 * plan.axis, 0}, face = function(count) return lightPips(count, 1.15) end } }
      end),
      lightChart("SquareRef" .. storey) { at = {plan.chartX or 0, 7.4, 0}, lights = lightsOf(digitsOf(plan.solution)), slides = plan.note and {0, 0, -0.4}, plan.note } },
  }
end

function tileView(storey) return view("cam" .. storey .. "Squares") { at = {0, 9, -13.5}, look = {0, 8.8, 0} } end

-- Pistons ---------------------------------------------------------------------------------------------------------------

-- The pillars bear the same signs as their pistons.
stepSigns = { "sun", "leaf", "drop", "moon" }

function pistonTable(storey)
  -- The pistons rise with the finger, which drags 2.5 units for their whole way.
  local travel, camera = 4.4, "cam" .. storey .. "StairCtrl"
  return object("Table" .. storey .. "Base") {
    pillar { size = {7.4, 3.4, 3.6} }, frieze { at = {0, 1.5, -1.8}, length = 6.4, mitred = true },
    each({-1, 1}, function(side)
      return group { at = {side * 3.5, 3.4, 0}, block { size = {0.4, travel + 2, 0.4}, color = "dark" },
                     each(0, 4, function(i) return box { at = {0, 1.7 + travel * i / 4, 0}, size = {0.65, 0.14, 0.65}, color = "gold" } end) }
    end),
    object("Table" .. storey .. "Middle") { at = {0, 3.4, 0}, slides = {0, 0.5, 0}, eased = true,
      box { at = {0, -0.3, 0}, size = {6.5, 0.7, 2.2}, color = "bronze" },
      block("Table" .. storey .. "Slab") { size = {6.55, 1.6, 2.6}, slides = {0, -2.3, 0}, eased = true, color = "dark", tone = 1.2,
        pattern { at = {0, 0.8, -1.3}, rows = {"....", "....", "....", "...."}, step = 0.3, corners = 4, off = "pale" } },
      each(stepSigns, function(sign, i)
        return block(("Piston%s_%d"):format(storey, i - 1)) { at = {(i - 2.5) * 1.55, 0, 0}, size = {1.4, 1.2, 1.4}, color = "gold", slides = {0, travel, 0},
          touch = { at = {0, -1, 0}, size = {1.5, 4.6, 1.5} }, from = camera,
          box { at = {0, -travel / 2, 0}, size = {1.1, travel, 1.1}, color = "turquoise" }, glyph { at = {0, 0.6, -0.7}, sign = sign, size = 0.85 } }
      end),
      -- Under each piston, the way it goes.
      each(1, #stepSigns, function(i)
        return patch { at = {(i - 2.5) * 1.55, -0.3, -1.12}, points = {{-0.3, -0.2}, {0, 0.22}, {0.3, -0.2}}, color = "turquoise", glow = 0.2 }
      end) },
  }
end

-- Level with the floor at rest. It rises by its whole height.
risingPillar = piece({ size = {7, 10, 4}, sign = false, color = "pale" }, function(o)
  local width, height, depth = table.unpack(o.size)
  return { block { at = {0, -height, 0}, size = {width - 0.3, height - 0.3, depth - 0.3}, shade = 0.2 },
           block { at = {0, -0.4, 0}, size = {width - 0.25, 0.7, depth - 0.25}, color = "slate" },
           each(1, 3, function(i) return box { at = {0, -height * i / 4, 0}, size = {width - 0.2, 0.25, depth - 0.2}, color = "trim" } end),
           o.sign and { flat { at = {0, 0.3, 0}, glyph { sign = o.sign, size = 2.6, color = "gold" } },
                        glyph { at = {0, -1.4, 0.15 - depth / 2}, sign = o.sign, size = 1.6, color = "ink" } } }
end)

-- Columns ---------------------------------------------------------------------------------------------------------------

local columnSigns = { "bird", "fish", "eye", "spiral" }

-- The pattern that the column of that number wants, two buttons to a row.
function patternTablet(number, rows)
  return mural { size = {3.4, #rows * 1.35 + 2.8}, glyph { at = {0, #rows * 0.675 + 0.1, 0}, sign = columnSigns[number], size = 1.9, color = "trim" },
                 pattern { at = {0, -1.1, 0}, rows = rows, step = 1.35, corners = 8 } }
end

-- A column comes up until its buttons are clear, and sinks away once it is locked. `names` gives those of its parts.
function columnBank(storey, rows, names, ...)
  local height, head, step, camera = 3, 1.9, 1.35, "cam" .. storey .. "Columns"
  -- At least so much, for a short column to keep up with the finger.
  local rise = math.max(rows * step + 0.4, 3.7)
  local function column(index)
    return group { turn = 90 * index, object(("Column%s_%d"):format(storey, index)) { at = {0, height, -2.5}, from = camera,
      touch = { at = {0, (head - rise) / 2, 0}, size = {3.1, head + rise, 1.5} },
      motion = function(t) return {0, rise * phase(t, 0, 0.5) - (rise + head - 0.1) * smooth(phase(t, 0.5, 1)), 0} end,
      block { at = {0, -rise, 0}, size = {3, rise, 1.4}, color = "slate" }, block { size = {3.1, head, 1.5}, color = "gold" },
      object(names.target .. index) { at = {0, head, 0}, gem { size = 0.8 } },
      glyph(names.symbol and names.symbol .. index or "sign") { at = {0, head / 2, -0.75}, sign = columnSigns[index + 1], size = 1.45 },
      each({-1, 1}, function(side) return patch { at = {side * 1.15, head / 2, -0.75}, points = {{-0.24, -0.25}, {0, 0.3}, {0.24, -0.25}}, color = "turquoise", tone = 0.7 } end),
      each(0, 2 * rows - 1, function(k)
        local number = 2 * rows * index + k
        return object(names.base:format(number)) { at = space.add(cell(k, 2, rows, step, -0.7), {0, -rise / 2, 0}),
          button(names.button(number)) { size = 1.2, corners = 10, depth = 0.4, color = "dark", from = camera } }
      end) } }
  end
  -- Held with z up, so that its front follows the finger; as small as its columns allow, so that it keeps up with the
  -- finger and no more.
  return object("Columns" .. storey .. "Base") { basis = {-90, 0, 0}, touch = "mesh", from = camera,
    cylinder { radius = 4, height = height, sides = 16, bevel = 0.2, color = "pale" },
    cylinder { at = {0, 1.2, 0}, radius = 4.2, height = 1, sides = 16, color = "bronze" },
    each(0, 7, function(i)
      return group { turn = 45 * i, ball { at = {0, 1.7, -4.3}, radius = 0.5, sides = 6, color = "turquoise" },
        group { turn = 22.5, glyph { at = {0, 1.7, -4.22}, turn = {0, 0, i % 2 == 0 and 90 or -90}, sign = "arrow", size = 0.85, color = "gold" } } }
    end),
    each(0, 3, column), ... }
end

-- Scenery ---------------------------------------------------------------------------------------------------------------

-- A stepped pyramid with a shrine on it, for the skyline.
ziggurat = piece({ width = 40, tiers = 4, color = "stone" }, function(o)
  local rise = o.width / 7
  local function widthAt(tier) return o.width * (1 - 0.7 * tier / o.tiers) end
  local top = widthAt(o.tiers)
  return { each(0, o.tiers - 1, function(i)
             local w = widthAt(i)
             return group { at = {0, rise * i, 0}, frustum { size = {w, rise - 0.8, w}, taper = 0.9, shade = 0.25 },
                            block { at = {0, rise - 0.8, 0}, size = {w * 0.93, 0.8, w * 0.93}, color = "pale", top = "moss" },
                            box { at = {0, rise / 2, -w * 0.47}, turn = {12, 0, 0}, size = {top * 0.6, rise, 2}, color = "trim" } }
           end),
           group { at = {0, rise * o.tiers, 0}, block { size = {top, rise * 1.2, top} }, block { at = {0, 0, -top / 2}, size = {top * 0.35, rise * 0.8, 0.3}, color = "ink" },
                   frustum { at = {0, rise * 1.2, 0}, size = {top * 1.2, rise * 0.6, top * 1.2}, taper = 0.6, color = "trim" } } }
end)

-- A floor at its origin's height on a sloping mass of stone: cheaper than masonry.
platform = piece({ size = {30, 30}, depth = 10 }, function(o)
  local width, length = o.size[1], o.size[2]
  return { paving { size = o.size, stone = 7 }, each(0, 2, function(i)
    return block { at = {0, -o.depth * (i + 1) / 3 - 0.02, 0}, size = {width, o.depth / 3 - 0.5, length}, color = "stone", tone = 1 - 0.06 * i, shade = 0.15,
                   block { at = {0, o.depth / 3 - 0.5, 0}, size = {width + 0.4, 0.5, length + 0.4}, color = i == 0 and "trim" or "pale" } }
  end) }
end)

-- Undergrowth, to close a view.
function thicket(points)
  return each(points, function(p) return { bush { at = {p[1], 0, p[2]}, size = random(7, 10), color = "leafDark" }, tree { at = {p[1] + 3, 0, p[2] + 4}, height = random(20, 30) } } end)
end

function ferns(points) return each(points, function(p) return fern { at = {p[1], 0, p[2]}, size = random(3.5, 5) } end) end
