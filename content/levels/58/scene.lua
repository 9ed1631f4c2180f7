-- The ice temple of lasers. A snowy court (around the origin) opens three ways: left (-x) to the first door, whose
-- board opens the stair up to the first platform with the first temple and the right laser gun; right (+x) to the
-- frozen stairs up to the terrace of the three turning columns, the second temple and the laser door, beyond which a
-- court holds two more boards and the left gun; and ahead (+z) over a gorge to the turning column of four boards and
-- the portal. The guns stand high, and their beams cross the gorge at the height of the terrace.

theme "frost" { sun = {200, 28} }

particles = import "kit/particles"
boards = include "levels/58/boards"

-- The heights of the court, of the platform and terrace, and of a beam above them.
courtY, highY = 0, 10

include "levels/58/start"
include "levels/58/left"
include "levels/58/terrace"
include "levels/58/temple2"
include "levels/58/far"

horizon { at = {0, -60, 80}, floor = "snow", hills = 16, distance = 620, height = 200, peak = "snow" }
group { at = {20, 40, 80}, components = { particles.snow { box = {220, 6, 240}, rate = 30 } } }
each({{-140, -60, 60, 80, 150}, {180, -60, 80, 80, 140}, {-170, -60, 240, 110, 150}, {120, -60, 290, 100, 140}},
  function(p) return crag { at = {p[1], p[2], p[3]}, size = {p[4], p[5], p[4] * 0.8}, cap = "snow" } end)
