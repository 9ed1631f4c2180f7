-- A snowbound courtyard below a high terrace. In its middle a staircase stands on a turntable, and the keys in the
-- holder at its foot send its top to the upper left door, to the portal between the two upper houses, or to the upper
-- right door. Under the terrace two lower doors lead into rooms, and the first key is frozen in a block of ice beside
-- the holder. Between the portal and the right house a gate in the upper wall hides a small room.
--
-- The staircase turns about its foot, which is the origin. Places on the terrace are given by their angle from +z,
-- clockwise seen from above, and their distance from the foot.

theme "frost" { sun = {196, 30} }

particles = import "kit/particles"

-- The staircase turns from `-sweep` to `sweep`; the middle of its way faces the portal.
sweep = 45
-- The terrace's floor, the face of the terrace's wall, where the deck of the staircase ends, and the upper wall.
upper, terraceEdge, deckEnd, upperWall = 10, 25, 27.6, 29

-- Where the staircase points at value t of its way.
function stairAngle(t) return -sweep + 2 * sweep * t end

function onRing(angle, radius, y) return {radius * sin(angle), y or 0, radius * cos(angle)} end

-- Stands on the ring at that angle and distance, facing the foot of the staircase: its own -z looks at the foot.
function facingIn(angle, radius, y, parts) return group { at = onRing(angle, radius, y), turn = angle, parts } end

-- Straight stretches of wall round the ring from one angle to another, at most `most` degrees each.
function ringWall(from, to, radius, o)
  local count = math.max(1, math.ceil((to - from) / (o.most or 12)))
  local step = (to - from) / count
  return each(0, count - 1, function(i)
    local middle = from + (i + 0.5) * step
    local across = 2 * radius * sin(step / 2)
    return facingIn(middle, radius * cos(step / 2), o.y or 0,
      wall { size = {across + 0.4, o.height, o.depth or 1.6}, coping = o.coping ~= false, course = o.course or 2.5, top = "snow" })
  end)
end

-- The gate in the upper wall, drawn: a few bars in a frame.
function grilleSign(at, size, color)
  local h = size / 2
  return group { at = at, stroke { points = {{-h, -h}, {-h, h}, {h, h}, {h, -h}, {-h, -h}}, width = size * 0.1, color = color },
                 each({-0.5, 0, 0.5}, function(x) return stroke { points = {{x * h, -h}, {x * h, h}}, width = size * 0.08, color = color } end) }
end

-- A staircase seen from the side, its steps rising to the right, `size` across.
function stairsGlyph(size, color)
  local h = size / 2
  local steps = {{-h, -h}, {-h, -h / 2}, {-h / 2, -h / 2}, {-h / 2, 0}, {0, 0}, {0, h / 2}, {h / 2, h / 2}, {h / 2, h}, {h, h}, {h, -h}, {-h, -h}}
  return stroke { points = steps, width = size * 0.12, coat = 3, color = color }
end

-- The sign of each place that the staircase can point at, `size` across: the left house's triangle, the portal's three
-- circles, the right house's two squares, and the gate in the upper wall.
function placeSign(kind, size, color, glow)
  if kind == "grille" then return grilleSign({0, 0, 0}, size, color) end
  if kind == "circles" then
    return each({-1, 0, 1}, function(i) return glyph { at = {i * size * 0.36, 0, 0}, sign = "circle", size = size * 0.4, weight = 0.2, coat = 3, color = color, glow = glow } end)
  end
  if kind == "squares" then
    return each({-1, 1}, function(i) return glyph { at = {i * size * 0.27, 0, 0}, sign = "square", size = size * 0.48, weight = 0.2, coat = 3, color = color, glow = glow } end)
  end
  return glyph { sign = kind, size = size * 0.8, weight = 0.2, coat = 3, color = color, glow = glow }
end

-- Where the staircase turns, drawn as from above: its foot, with a staircase in it, and round it on an arc the places it
-- can point at, each at its own angle (clockwise from up, as round the courtyard). It points at `at`, whose sign is lit;
-- the others are faint. `from` draws it faint pointing there as well, with an arrow round from there to `to`: it set out
-- from `from` for `to`, and stopped at `at`.
stairPlaces = { {-45, "triangle"}, {0, "circles"}, {45, "squares"} }
function stairDial(o)
  local radius, size = o.radius or 1, o.size or 0.34 * (o.radius or 1)
  local function pointer(angle, color, width)
    local function along(r) return {r * sin(angle), r * cos(angle)} end
    local tip, back, base = along(radius - size * 0.75), along(radius * 0.3), along(radius - size * 1.2)
    local side = {cos(angle) * size * 0.3, -sin(angle) * size * 0.3}
    return { stroke { points = {back, base}, width = width, coat = 2, color = color },
             patch { points = {tip, {base[1] + side[1], base[2] + side[2]}, {base[1] - side[1], base[2] - side[2]}}, coat = 2, color = color } }
  end
  -- An arrow round the dial, clockwise from one angle to the other.
  local function swing(r, from, to, width)
    local points = each(0, math.ceil((to - from) / 3), function(i) return clock(lerp(from, to - 4, i / math.ceil((to - from) / 3)), r) end)
    local tip, back = clock(to, r), clock(to - 5, r)
    local out = {sin(to - 5) * width * 2.2, cos(to - 5) * width * 2.2}
    return { stroke { points = each(points, function(p) return {p[1], p[2]} end), width = width, coat = 2, color = "white" },
             patch { points = {{tip[1], tip[2]}, {back[1] - out[1], back[2] - out[2]}, {back[1] + out[1], back[2] + out[2]}}, coat = 2, color = "white" } }
  end
  return group { at = o.position,
    stroke { points = arc(radius, -62, 62), width = radius * 0.03, color = "pale", tone = 0.7 },
    each(o.places or stairPlaces, function(p)
      local lit = p[1] == o.at
      local at = clock(p[1], radius)
      return group { at = {at[1], at[2], 0}, placeSign(p[2], lit and size or size * (o.faint or 0.6), lit and "gold" or "pale", lit and 0.4 or 0) }
    end),
    o.from and { pointer(o.from, "pale", radius * 0.06), swing(radius + size * 0.85, o.from + 2, o.to - 4, radius * 0.05) } or {},
    pointer(o.at, "white", radius * 0.1),
    disc { radius = radius * 0.3, depth = 0.04, color = "pale" },
    group { at = {0, 0, -0.02}, stairsGlyph(radius * 0.34, "dark") },
  }
end

include "levels/54/pictures"
include "levels/54/courtyard"
include "levels/54/lower"
include "levels/54/upper"
include "levels/54/stairs"
