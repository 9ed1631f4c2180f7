-- The crystal mine under the snow: a front wall with two towers and a bridge between them, a court where the way forks
-- to two rooms and two houses, and between the houses a lift up to the ledge of the portal.

theme "frost" { sun = {200, 30} }

local particles = import "kit/particles"

include "levels/46/front"
include "levels/46/court"
include "levels/46/lift"

group {
  object "Plane" { at = {0, -10, 30}, box { size = {240, 20, 300}, color = "rock", top = "snow" } },
  horizon { at = {0, -60, 30}, floor = "snow", hills = 16, distance = 560, height = 200, peak = "snow" },
  group { at = {0, 30, 20}, components = { particles.snow { box = {180, 6, 200}, rate = 50 } } },
  each({{-110, -80, 60}, {-130, 40, 70}, {120, -60, 60}, {140, 60, 70}, {-60, 190, 90}, {70, 200, 90}}, function(c)
    return crag { at = {c[1], 0, c[2]}, size = {c[3], 90, c[3]}, cap = "snow" }
  end),
}
