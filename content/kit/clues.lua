-- Signs, numbers and murals. All lie on a wall and face -z.

local _ENV = import "kit/words"

local function spiral()
  return each(0, 22, function(i) return {(0.04 + i * 0.019) * sin(i * 36), (0.04 + i * 0.019) * cos(i * 36)} end)
end
local function star(points, outer, inner)
  return each(0, 2 * points - 1, function(i)
    local r = i % 2 == 0 and outer or inner
    return {r * sin(180 * i / points), r * cos(180 * i / points)}
  end)
end
local function wave(y) return each(0, 8, function(i) return {-0.42 + i * 0.105, y + 0.08 * sin(i * 90)} end) end
local function joined(...)
  local all = {}
  for _, points in ipairs { ... } do table.move(points, 1, #points, #all + 1, all) end
  return all
end
local function filled(points)
  points.filled = true
  return points
end
local function dot(x, y, radius) return filled(arc(radius, 0, 337.5, x, y)) end
-- A quarter of a turn, `way` 1 clockwise and -1 anticlockwise: a wedge whose arc ends in a head.
local function quarter(way)
  local r, y = 0.56, -0.26
  local function at(angle, radius) return {radius * sin(angle * way), y + radius * cos(angle * way)} end
  return { {at(-45, 0.12), at(-45, r)}, arc(r, -45 * way, 30 * way, 0, y), filled {at(54, r), at(28, r - 0.17), at(28, r + 0.17)} }
end

-- Each sign fits a square of side 1, and is a list of lines and filled outlines. Made when first asked for.
local signs = {
  circle = function() return { arc(0.4, 0, 360) } end,
  dot = function() return { dot(0, 0, 0.4) } end,
  square = function() return { {{-0.36, -0.36}, {-0.36, 0.36}, {0.36, 0.36}, {0.36, -0.36}, {-0.36, -0.36}} } end,
  -- A box seen from above one corner: its outline and the three edges that meet nearest the eye.
  cube = function()
    return { {{0, 0.44}, {0.38, 0.22}, {0.38, -0.22}, {0, -0.44}, {-0.38, -0.22}, {-0.38, 0.22}, {0, 0.44}},
             {{-0.38, 0.22}, {0, 0}, {0.38, 0.22}}, {{0, 0}, {0, -0.44}} }
  end,
  triangle = function() return { {{-0.42, -0.34}, {0, 0.42}, {0.42, -0.34}, {-0.42, -0.34}} } end,
  diamond = function() return { filled {{0, 0.5}, {0.34, 0}, {0, -0.5}, {-0.34, 0}} } end,
  cross = function() return { {{-0.34, -0.34}, {0.34, 0.34}}, {{-0.34, 0.34}, {0.34, -0.34}} } end,
  plus = function() return { {{-0.4, 0}, {0.4, 0}}, {{0, 0.4}, {0, -0.4}} } end,
  minus = function() return { {{-0.4, 0}, {0.4, 0}} } end,
  -- This or that.
  slash = function() return { {{-0.2, -0.44}, {0.2, 0.44}} } end,
  equals = function() return { {{-0.36, 0.16}, {0.36, 0.16}}, {{-0.36, -0.16}, {0.36, -0.16}} } end,
  star = function() return { filled(star(5, 0.5, 0.21)) } end,
  sun = function()
    return { dot(0, 0, 0.19), table.unpack(each(0, 7, function(i)
      return {{0.32 * sin(i * 45), 0.32 * cos(i * 45)}, {0.45 * sin(i * 45), 0.45 * cos(i * 45)}}
    end)) }
  end,
  -- The knights' sign: a sword, point up, through a ring.
  order = function()
    return { arc(0.3, 0, 360, 0, 0.08), filled {{0, 0.5}, {0.07, 0.36}, {0.07, -0.22}, {-0.07, -0.22}, {-0.07, 0.36}},
             {{-0.26, -0.22}, {0.26, -0.22}}, dot(0, -0.41, 0.08) }
  end,
  moon = function() return { filled(joined(arc(0.45, 140, 400), arc(0.36, 372, 168, 0.17, 0))) } end,
  waves = function() return { wave(0.26), wave(0), wave(-0.26) } end,
  spiral = function() return { spiral() } end,
  eye = function() return { arc(0.56, -52, 52, 0, -0.33), arc(0.56, 128, 232, 0, 0.33), dot(0, 0, 0.12) } end,
  leaf = function() return { filled(joined(arc(0.5, 38, 142, -0.26, 0.1), arc(0.5, 218, 322, 0.26, 0.1))), {{0, -0.2}, {0, -0.46}} } end,
  drop = function() return { filled(joined({{0, 0.5}}, arc(0.31, 62, 298, 0, -0.16))) } end,
  -- Six spokes, each forked near its end: cold, frost.
  snowflake = function()
    local figures = {}
    for i = 0, 5 do
      local a = i * 60
      local function at(r, da) return {r * sin(a + (da or 0)), r * cos(a + (da or 0))} end
      figures[#figures + 1] = {at(0), at(0.46)}
      figures[#figures + 1] = {at(0.36, -22), at(0.27), at(0.36, 22)}
    end
    return figures
  end,
  flame = function() return { filled(joined({{-0.24, 0.22}, {-0.12, 0.06}, {0.04, 0.5}}, arc(0.32, 62, 280, 0, -0.16))) } end,
  bolt = function() return { filled {{0.2, 0.5}, {0.06, 0.1}, {0.3, 0.1}, {-0.2, -0.5}, {-0.06, -0.08}, {-0.3, -0.08}} } end,
  mountain = function() return { filled {{-0.5, -0.34}, {-0.14, 0.4}, {0.08, -0.02}, {0.22, 0.16}, {0.5, -0.34}} } end,
  tree = function() return { filled {{0, 0.5}, {0.24, 0.12}, {0.12, 0.12}, {0.36, -0.24}, {-0.36, -0.24}, {-0.12, 0.12}, {-0.24, 0.12}}, {{0, -0.2}, {0, -0.44}} } end,
  flower = function() return { dot(0, 0, 0.09), table.unpack(each(0, 4, function(i) return dot(0.3 * sin(i * 72), 0.3 * cos(i * 72), 0.16) end)) } end,
  fish = function() return { filled(joined(arc(0.44, -54, 48, -0.14, -0.22), {{0.48, 0.22}, {0.48, -0.22}}, arc(0.44, 132, 234, -0.14, 0.22))) } end,
  bird = function() return { joined(arc(0.26, -55, 75, -0.25, -0.1), arc(0.26, -75, 55, 0.25, -0.1)) } end,
  heart = function() return { filled(joined(arc(0.23, -125, 70, -0.22, 0.17), arc(0.23, -65, 125, 0.22, 0.17), {{0, -0.44}})) } end,
  hourglass = function() return { {{-0.3, 0.42}, {0.3, 0.42}, {-0.3, -0.42}, {0.3, -0.42}, {-0.3, 0.42}} } end,
  key = function() return { arc(0.16, 0, 360, 0, 0.26), {{0, 0.1}, {0, -0.44}, {0.2, -0.44}}, {{0, -0.24}, {0.16, -0.24}} } end,
  portal = function() return { arc(0.32, 0, 360, 0, 0.1), {{-0.42, -0.4}, {0.42, -0.4}}, dot(0, 0.1, 0.11) } end,
  -- A sheet with its corner turned down and three lines of writing, so that it is not read as a drawer or a plaque.
  page = function()
    return { {{0.32, 0.2}, {0.32, -0.44}, {-0.32, -0.44}, {-0.32, 0.44}, {0.08, 0.44}, {0.32, 0.2}, {0.08, 0.2}, {0.08, 0.44}},
             {{-0.18, 0.18}, {-0.04, 0.18}}, {{-0.18, -0.02}, {0.18, -0.02}}, {{-0.18, -0.22}, {0.18, -0.22}} }
  end,
  -- These two point up.
  arrow = function() return { filled {{0, 0.5}, {0.4, 0.04}, {0.15, 0.04}, {0.15, -0.46}, {-0.15, -0.46}, {-0.15, 0.04}, {-0.4, 0.04}} } end,
  -- Turn round: up one side and back down the other.
  turnBack = function()
    return { {{-0.3, -0.42}, {-0.3, 0.06}, {-0.21, 0.27}, {0, 0.36}, {0.21, 0.27}, {0.3, 0.06}, {0.3, -0.2}}, filled {{0.3, -0.5}, {0.52, -0.18}, {0.08, -0.18}} }
  end,
  chevron = function() return { {{-0.36, -0.18}, {0, 0.2}, {0.36, -0.18}} } end,
  -- A hand pointing up with its first finger: what a finger presses.
  hand = function()
    return { filled {{-0.07, 0.5}, {0.07, 0.5}, {0.11, 0.44}, {0.11, 0.04}, {0.27, 0.06}, {0.35, -0.02}, {0.36, -0.3},
                     {0.26, -0.48}, {-0.18, -0.48}, {-0.3, -0.32}, {-0.42, -0.02}, {-0.36, 0.06}, {-0.26, 0.02},
                     {-0.11, -0.06}, {-0.11, 0.44}} }
  end,
  clockwise = function() return { arc(0.34, 90, 360), filled {{-0.02, 0.54}, {0.3, 0.32}, {-0.02, 0.12}} } end,
  anticlockwise = function() return { arc(0.34, 0, 270), filled {{0.02, 0.54}, {-0.3, 0.32}, {0.02, 0.12}} } end,
  -- A turn either way: most of a ring round an open middle, with a head at each end.
  bothWays = function()
    return { arc(0.36, 45, 315), filled {{0.12, 0.34}, {0.4, 0.31}, {0.17, 0.13}}, filled {{-0.12, 0.34}, {-0.4, 0.31}, {-0.17, 0.13}} }
  end,
  quarterClockwise = function() return quarter(1) end,
  quarterAnticlockwise = function() return quarter(-1) end,
  -- The letters of the word over the portals.
  V = function() return { {{-0.27, 0.42}, {0, -0.42}, {0.27, 0.42}} } end,
  E = function() return { {{0.22, 0.42}, {-0.2, 0.42}, {-0.2, -0.42}, {0.22, -0.42}}, {{-0.2, 0}, {0.14, 0}} } end,
  L = function() return { {{-0.2, 0.42}, {-0.2, -0.42}, {0.22, -0.42}} } end,
  A = function() return { {{-0.27, -0.42}, {0, 0.42}, {0.27, -0.42}}, {{-0.17, -0.14}, {0.17, -0.14}} } end,
  R = function() return { joined({{-0.2, -0.42}, {-0.2, 0.42}}, arc(0.22, 0, 180, 0, 0.2), {{-0.2, -0.02}}), {{0, -0.02}, {0.24, -0.42}} } end,
  O = function() return { joined(arc(0.26, -90, 90, 0, 0.16), arc(0.26, 90, 270, 0, -0.16), {{-0.26, 0.16}}) } end,
  ["0"] = function() return { joined(arc(0.24, -90, 90, 0, 0.18), arc(0.24, 90, 270, 0, -0.18), {{-0.24, 0.18}}) } end,
  ["1"] = function() return { {{-0.16, 0.26}, {0.04, 0.42}, {0.04, -0.42}} } end,
  ["2"] = function() return { joined(arc(0.23, -80, 125, 0, 0.19), {{-0.24, -0.42}, {0.25, -0.42}}) } end,
  ["3"] = function() return { arc(0.2, -70, 180, 0, 0.22), arc(0.22, 0, 250, 0, -0.2) } end,
  ["4"] = function() return { {{0.14, -0.42}, {0.14, 0.42}, {-0.28, -0.18}, {0.29, -0.18}} } end,
  ["5"] = function() return { joined({{0.22, 0.42}, {-0.17, 0.42}}, arc(0.26, -45, 235, 0, -0.16)) } end,
  ["6"] = function() return { arc(0.24, 0, 360, 0, -0.18), {{-0.21, -0.06}, {0.1, 0.42}} } end,
  ["7"] = function() return { {{-0.25, 0.42}, {0.25, 0.42}, {-0.08, -0.42}} } end,
  ["8"] = function() return { arc(0.19, 0, 360, 0, 0.23), arc(0.23, 0, 360, 0, -0.19) } end,
  ["9"] = function() return { arc(0.24, 0, 360, 0, 0.18), {{0.21, 0.06}, {-0.1, -0.42}} } end,
}

-- Twelve signs that nobody would take for one another, for codes.
codeSigns = { "sun", "moon", "star", "waves", "leaf", "eye", "spiral", "bolt", "fish", "mountain", "drop", "flower" }

-- One of the signs above, a whole number of any length, or a word of their capitals.
glyph = piece({ sign = "sun", size = 1, weight = 0.12, coat = 1, color = "ink" }, function(o)
  local function drawn(name, x)
    local figures = (signs[name] or fail("there is no sign '%s'", name))()
    return group { at = {x * o.size, 0, 0}, scale = {o.size, o.size, 1}, each(figures, function(points)
      local outline = { table.unpack(points) }
      return points.filled and patch { points = outline, coat = o.coat } or stroke { points = outline, width = o.weight, coat = o.coat }
    end) }
  end
  local row = type(o.sign) == "number" and ("%d"):format(o.sign) or o.sign:match("^%u+$")
  if not row then return drawn(o.sign, 0) end
  return each(1, #row, function(i) return drawn(row:sub(i, i), (i - (#row + 1) / 2) * 0.72) end)
end)

-- A count from 0 to 9 as on a die.
pips = piece({ count = 1, size = 1, coat = 1, color = "ink" }, function(o)
  local layouts = { [0] = "", "4", "26", "246", "0268", "02468", "023568", "0234568", "01235678", "012345678" }
  local cells = layouts[o.count]
  return each(1, #cells, function(i)
    return patch { at = cell(tonumber(cells:sub(i, i)), 3, 3, o.size * 0.33), points = regular(10, o.size * 0.13), coat = o.coat }
  end)
end)

-- A grid of lit and unlit places, from rows like {"#.#", ".#."}; a space leaves a place out. A picture that is only
-- seen small can do without the `bevel` of its places, or have them painted on with `depth` 0.
pattern = piece({ rows = false, step = 1, on = "gold", off = "slate", corners = 12, depth = 0.14, bevel = 0.06 }, function(o)
  local columns = #o.rows[1]
  return each(0, columns * #o.rows - 1, function(i)
    local mark = o.rows[i // columns + 1]:sub(i % columns + 1, i % columns + 1)
    local lit = mark == "#"
    if mark == " " then return nil end
    local at, points = cell(i, columns, #o.rows, o.step), regular(o.corners, o.step * 0.4, 180 / o.corners)
    local color, glow = lit and o.on or o.off, lit and 0.45 or 0
    if o.depth == 0 then return patch { at = at, points = points, color = color, glow = glow } end
    return plate { at = at, depth = o.depth, bevel = o.bevel, points = points, color = color, glow = glow }
  end)
end)

-- Marks around a dial, the first straight up.
ticks = piece({ count = 8, radius = 2, length = 0.35, width = 0.12, color = "ink" }, function(o)
  return each(0, o.count - 1, function(i)
    local angle = 360 * i / o.count
    return stroke { points = { clock(angle, o.radius), clock(angle, o.radius + o.length) }, width = o.width }
  end)
end)

-- A band of steps, to dress a lintel or a wall; `mitred` paints it with square corners, in a fraction of the faces.
frieze = piece({ length = 8, height = 0.8, mitred = false, color = "trim" }, function(o)
  local count = math.max(1, math.floor(o.length / (o.height * 1.8)))
  local step, y, points = o.length / count, o.height * 0.4, {}
  for i = 0, count - 1 do
    local x = i * step - o.length / 2
    table.move({{x, -y}, {x + step / 4, -y}, {x + step / 4, y}, {x + step * 0.75, y}, {x + step * 0.75, -y}}, 1, 5, #points + 1, points)
  end
  points[#points + 1] = {o.length / 2, -y}
  if o.mitred then return patch { points = band(points, o.height * 0.22) } end
  return stroke { points = points, width = o.height * 0.22 }
end)

-- A framed tablet. Its origin is the middle of its face, so what is put into it lies on it; it is `depth` thick behind that.
mural = piece({ size = {6, 6}, depth = 0.4, face = "pale", border = "dark" }, function(o)
  return { box { at = {0, 0, o.depth / 2}, size = {o.size[1] + 0.2, o.size[2] + 0.2, o.depth}, color = o.face },
           frame { at = {0, 0, o.depth}, size = o.size, width = 0.45, depth = o.depth + 0.22, color = o.border } }
end)

-- A line along an arc with a head at its end, in degrees clockwise from up; `size` scales its width and its head.
function curvedArrow(radius, from, to, centre, color, size)
  local k = size or 1
  local heading = to > from and 1 or -1
  local tip = clock(to, radius)
  local along, out = {heading * cos(to), -heading * sin(to)}, {sin(to), cos(to)}
  local function at(a, b) return {centre[1] + tip[1] + along[1] * a + out[1] * b, centre[2] + tip[2] + along[2] * a + out[2] * b} end
  return { stroke { points = arc(radius, from, to - heading * 12, centre[1], centre[2]), width = 0.15 * k, coat = 2, color = color },
           patch { points = { at(0.26 * k, 0), at(-0.08 * k, 0.2 * k), at(-0.08 * k, -0.2 * k) }, coat = 2, color = color } }
end
