-- The temple of the two beams: a walled court under the mountains, three doors down each side, the portal door at
-- its far end. The rooms behind the side doors hold four boards and two ladders up to the roofs, where two emitters
-- and two receivers stand, and two crystals across the court that pass the beams on.

theme "frost" { sun = {196, 46} }

particles = import "kit/particles"

-- The court, in the world: its inner faces at x = +-20, from the entrance at z = -24 to the portal wall at z = 40.
court = { halfWidth = 20, near = -24, far = 40, wallHeight = 16, roof = 16, depth = 20 }
-- The side doors, by the world z of their middles.
doorZ = { bottom = -8, middle = 8, top = 24 }

include "levels/50/court"
include "levels/50/bays"
include "levels/50/lasers"
include "levels/50/portal"

-- The world around ------------------------------------------------------------------------------------------------------

horizon { at = {0, -30, 60}, floor = "snow", hills = 16, distance = 460, height = 150, peak = "snow" }
group { at = {0, 34, 8}, components = { particles.snow { box = {90, 6, 110}, rate = 40 } } }
each({{-90, -30, 150, 70, 140}, {100, -30, 170, 80, 130}, {-160, -30, 40, 60, 110}, {170, -30, 20, 70, 120}},
  function(p) return crag { at = {p[1], p[2], p[3]}, size = {p[4], p[5], p[4] * 0.8}, cap = "snow" } end)
