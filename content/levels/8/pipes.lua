-- The pipe segments of the two rings. Each is a six-sided stone with one pipe across it, which a tap turns on by a
-- sixth. Laid out as the rings' way runs, from the inlet through every stone to the outlet, each stone's pipe joins
-- the stones before and after it when it stands at 0. A straight pipe joins them half a turn round as well.

local apothem = 0.78
local corner = apothem / cos(30)
local spacing = 2 * apothem + 0.12

-- The middle of a stone's edge that faces `angle` (degrees anticlockwise from +x, as the viewer sees the wall).
local function edge(angle, reach) return {reach * cos(angle), reach * sin(angle)} end

-- The pipe from one edge to another: straight through the middle, or bent about it.
local function pipeLine(from, to)
  local a, b = edge(from, apothem), edge(to, apothem)
  return each(0, 8, function(i)
    local t = i / 8
    return {(1 - t) ^ 2 * a[1] + t ^ 2 * b[1], (1 - t) ^ 2 * a[2] + t ^ 2 * b[2]}
  end)
end

local function hexagon(radius) return each(0, 5, function(i) return {radius * cos(30 + 60 * i), radius * sin(30 + 60 * i)} end) end

-- A stone whose pipe runs between the edges that face `from` and `to`.
function pipeStone(name, o)
  return object(name) { at = o.at, axis = o.axis, from = o.view, touch = "mesh",
    plate { points = hexagon(corner - 0.04), depth = 0.32, bevel = 0.07, color = "bronze" },
    patch { at = {0, 0, -0.33}, points = hexagon(corner - 0.2), color = "bronze", tone = 0.62 },
    stroke { at = {0, 0, -0.34}, points = pipeLine(o.pipe[1], o.pipe[2]), width = 0.42, color = "gold" },
    stroke { at = {0, 0, -0.35}, points = pipeLine(o.pipe[1], o.pipe[2]), width = 0.14, coat = 2, color = "turquoise", glow = 0.3 },
  }
end

-- A ring's way: the heading (a multiple of 60 degrees) of each step, from the inlet into the first stone, from stone to
-- stone, and out of the last stone to the outlet. Gives the stones' places and pipes, and the inlet's and outlet's.
function pipeWay(headings)
  local places, x, y = {}, 0, 0
  for i = 1, #headings - 1 do
    x, y = x + spacing * cos(headings[i]), y + spacing * sin(headings[i])
    places[i] = {x, y, pipe = {headings[i] + 180, headings[i + 1]}}
  end
  local last = places[#places]
  local outlet = {last[1] + spacing * cos(headings[#headings]), last[2] + spacing * sin(headings[#headings])}
  return places, {0, 0}, outlet, headings[1], headings[#headings]
end

-- The fixed pipe that comes out of the wall into the first stone, or goes on from the last.
function pipeEnd(at, angle, inlet)
  local a, b = edge(angle, apothem + 0.06), edge(angle, apothem + 1.3)
  return group { at = {at[1], at[2], -0.2},
    stroke { points = {{a[1], a[2]}, {b[1], b[2]}}, width = 0.42, color = "gold" },
    stroke { at = {0, 0, -0.01}, points = {{a[1], a[2]}, {b[1], b[2]}}, width = 0.14, coat = 2, color = "turquoise", glow = 0.3 },
    disc { at = {b[1], b[2], 0}, radius = 0.45, depth = 0.3, sides = 10, color = inlet and "turquoise" or "bronze", glow = inlet and 0.5 or 0 },
  }
end

-- The board of a ring: every stone on its place, and the inlet and outlet, centred on the board's origin.
function pipeBoard(o)
  local places, inlet, outlet, inHeading, outHeading = pipeWay(o.headings)
  local lowX, highX, lowY, highY = 1e9, -1e9, 1e9, -1e9
  for _, p in ipairs(places) do
    lowX, highX, lowY, highY = math.min(lowX, p[1]), math.max(highX, p[1]), math.min(lowY, p[2]), math.max(highY, p[2])
  end
  local mx, my = (lowX + highX) / 2, (lowY + highY) / 2
  local function shifted(p) return {p[1] - mx, p[2] - my} end
  return group {
    each(places, function(p, i)
      local at = shifted(p)
      return pipeStone(o.names[i], { at = {at[1], at[2], -0.2}, axis = o.axis, view = o.view, pipe = p.pipe })
    end),
    pipeEnd(shifted(places[1]), inHeading + 180, true),
    pipeEnd(shifted(places[#places]), outHeading, false),
  }, {highX - lowX + 2 * spacing + 1, highY - lowY + 2 * spacing + 1}
end
