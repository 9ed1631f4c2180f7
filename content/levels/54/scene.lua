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

include "levels/54/pictures"
include "levels/54/courtyard"
include "levels/54/lower"
include "levels/54/upper"
include "levels/54/stairs"
