-- The frozen monastery over the pass. A bridge of three spans leads to its front wall, whose gate rises to two rows of
-- pillars behind the side gates. The central yard holds four turning columns, the first temple, the side temple and a
-- door of two handles; walkways along the west cliff lead to a tower of rings and a laser, whose beam holds the middle
-- gate open. Beyond it the inner temple climbs to a hall of risers, a bell tower and the end door before the portal.
-- A ladder behind the right door climbs to a secret door and the portal key.

theme "frost" { sun = {200, 26} }

local particles = import "kit/particles"

include "levels/52/approach"
include "levels/52/yard"
include "levels/52/first_temple"
include "levels/52/west"
include "levels/52/north"
include "levels/52/secret"

group {
  horizon { at = {0, -60, -40}, floor = "snow", hills = 16, distance = 620, height = 220, peak = "snow" },
  group { at = {0, 40, -60}, components = { particles.snow { box = {260, 6, 320}, rate = 60 } } },
  each({{-170, -220, 70}, {170, -200, 80}, {-150, 180, 80}, {140, 220, 90}, {0, 280, 120}}, function(c)
    return crag { at = {c[1], -60, c[2]}, size = {c[3], 150, c[3]}, cap = "snow" }
  end),
}
