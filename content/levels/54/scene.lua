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

-- The staircase drawn from above on its turntable, pointing up from its foot: its flight, its steps, an arrowhead, and
-- the signs of where it points ("grille" for the gate).
function stairSign(foot, angle, signs, scale)
  scale = scale or 0.85
  return group { at = {foot[1], foot[2], foot[3] or -0.02}, turn = {0, 0, angle}, scale = {scale, scale, 1},
    disc { radius = 0.3, hole = 0.2, depth = 0.05, color = "pale" },
    plate { at = {0, 0.45, -0.02}, size = {0.36, 0.8}, depth = 0.04, color = "pale" },
    each({0.22, 0.38, 0.54, 0.7}, function(y) return stroke { at = {0, 0, -0.07}, points = {{-0.18, y}, {0.18, y}}, width = 0.05, color = "dark" } end),
    patch { at = {0, 0, -0.07}, points = {{-0.28, 0.85}, {0, 1.15}, {0.28, 0.85}}, color = "gold", glow = 0.3 },
    each(signs, function(g)
      if g[2] == "grille" then return group { at = {g[1], 1.45, -0.05}, turn = {0, 0, -angle}, grilleSign({0, 0, 0}, 0.42, "pale") } end
      return glyph { at = {g[1], 1.38, -0.05}, turn = {0, 0, -angle}, sign = g[2], size = 0.32, weight = 0.2, color = "pale" }
    end) }
end

include "levels/54/pictures"
include "levels/54/courtyard"
include "levels/54/lower"
include "levels/54/upper"
include "levels/54/stairs"
