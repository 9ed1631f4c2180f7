-- The words that scenes are written in. The kit's files add theirs by making this their global table.

-- Lua's own words are looked up once and then kept among the kit's.
local function lookUp(words, word)
  if _G[word] == nil then error(("the kit has no word '%s'"):format(word), 2) end
  rawset(words, word, _G[word])
  return _G[word]
end

local _ENV = setmetatable({ space = import "kit/space" }, { __index = lookUp })

-- Numbers -------------------------------------------------------------------------------------------------------------

function sin(degrees) return math.sin(math.rad(degrees)) end
function cos(degrees) return math.cos(math.rad(degrees)) end
function clamp(v, low, high) return math.max(low or 0, math.min(high or 1, v)) end
function lerp(a, b, t) return a + (b - a) * t end
-- How far t has come from `from` to `to`, held to 0..1: one phase of a longer motion.
function phase(t, from, to) return clamp((t - from) / (to - from)) end
function smooth(t) return t * t * (3 - 2 * t) end
-- How far along its way a thing is at value t, when the first `share` of the value takes it only `reach` of the way: so
-- that it can follow the finger for a while and then hurry on by itself.
function twoPace(t, share, reach)
  if t <= share then return t * reach / share end
  return reach + (t - share) * (1 - reach) / (1 - share)
end

-- Chance --------------------------------------------------------------------------------------------------------------

local state = 1

function random(low, high)
  state = state * 6364136223846793005 + 1442695040888963407
  return low + (high - low) * ((state >> 40) / 0x1000000)
end
function jitter(most) return random(-most, most) end
function chance(share) return random(0, 1) < share end
function pick(list) return list[math.floor(random(1, #list + 1))] end

-- Starts another run of chance, and gives the old one's place so that it can be taken up again.
function reseed(seed)
  local old = state
  state = seed
  return old
end

-- Lists ---------------------------------------------------------------------------------------------------------------

-- The list of make(i) for i = first..last, or of make(item, i) for a list's items; nothing is left out.
function each(first, last, make)
  local made = {}
  if type(first) == "table" then
    for i, item in ipairs(first) do made[#made + 1] = last(item, i) or nil end
  else
    for i = first, last do made[#made + 1] = make(i) or nil end
  end
  return made
end

-- A table's keys and values in the order of its keys, numbers first: a table keeps names in no order of its own, and a
-- scene built by walking one must come out the same on every run.
function inOrder(things)
  local keys = {}
  for key in pairs(things) do keys[#keys + 1] = key end
  table.sort(keys, function(a, b)
    if type(a) ~= type(b) then return type(a) == "number" end
    return a < b
  end)
  local i = 0
  return function()
    i = i + 1
    return keys[i], things[keys[i]]
  end
end

-- The corners of a regular outline, the first one straight up, or `start` degrees clockwise from there.
function regular(corners, radius, start)
  return each(0, corners - 1, function(i)
    local angle = (start or 0) + 360 * i / corners
    return {radius * sin(angle), radius * cos(angle)}
  end)
end

-- The points of an arc, in degrees clockwise from straight up.
function arc(radius, from, to, x, y)
  local steps = math.max(2, math.ceil(math.abs(to - from) / 22.5))
  return each(0, steps, function(i)
    local angle = lerp(from, to, i / steps)
    return {(x or 0) + radius * sin(angle), (y or 0) + radius * cos(angle)}
  end)
end

-- The outline of a rectangle, with its corners cut off by `cut`.
function rectangle(width, height, cut)
  local x, y = width / 2, height / 2
  if not cut then return {{-x, -y}, {-x, y}, {x, y}, {x, -y}} end
  return {{-x + cut, -y}, {-x, -y + cut}, {-x, y - cut}, {-x + cut, y}, {x - cut, y}, {x, y - cut}, {x, -y + cut}, {x - cut, -y}}
end

-- The outline of a band of `width` along a line through `points`, with mitred corners: where a stroke rounds every
-- bend in several faces, a band of square corners does without them.
function band(points, width)
  local half, left, right = width / 2, {}, {}
  local function normal(a, b)
    local dx, dy = b[1] - a[1], b[2] - a[2]
    local length = math.sqrt(dx * dx + dy * dy)
    return {-dy / length, dx / length}
  end
  for i, p in ipairs(points) do
    local before = points[i - 1] and normal(points[i - 1], p)
    local after = points[i + 1] and normal(p, points[i + 1])
    local n = before and after and {before[1] + after[1], before[2] + after[2]} or before or after
    local length = math.sqrt(n[1] * n[1] + n[2] * n[2])
    local side = before or after
    local reach = half / ((n[1] * side[1] + n[2] * side[2]) / length)
    left[#left + 1] = {p[1] + n[1] / length * reach, p[2] + n[2] / length * reach}
    right[#points - i + 1] = {p[1] - n[1] / length * reach, p[2] - n[2] / length * reach}
  end
  return table.move(right, 1, #right, #left + 1, left)
end

-- Where cell `index` (from 0, row by row from the top left) of a centred grid lies on a wall.
function cell(index, columns, rows, step, z)
  return {(index % columns - (columns - 1) / 2) * step, ((rows - 1) / 2 - index // columns) * step, z or 0}
end

-- A point on a wall at that distance from the middle, in degrees clockwise from straight up.
function clock(degrees, radius, z) return {radius * sin(degrees), radius * cos(degrees), z or 0} end

return _ENV
