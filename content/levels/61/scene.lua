-- A temple on a snowfield between two chasms. Before its gate stand a lock of sliding bars and a tilting board, which
-- hold the two keys of the main door; behind that, the triangle door with its three dials. Inside, a court with a
-- second board leads west to the dominoes, whose bridge crosses to the portal key, and east to the socket of the
-- triangle, whose bridge crosses to the portal.

theme "frost" { sun = {200, 30} }

particles = import "kit/particles"

-- A rock with snow on it, for the skyline.
function peak(at, size) return crag { at = at, size = size, cap = "snow" } end

include "levels/61/boards"
include "levels/61/snowfield"
include "levels/61/court"
include "levels/61/dominoes"
include "levels/61/portal"

-- The world around --------------------------------------------------------------------------------------------------------

island "Plane" { at = {-9, 0, -5}, size = {110, 142}, depth = 40, squareness = 7, growth = 0 }
horizon { at = {0, -40, 10}, floor = "snow", hills = 16, distance = 480, height = 150, peak = "snow" }
group { at = {0, 30, 0}, components = { particles.snow { rate = 50 } } }
peak({-50, -40, 150}, {70, 130, 60})
peak({60, -40, 170}, {80, 120, 60})
peak({-220, -40, -40}, {70, 120, 80})
peak({230, -40, -30}, {70, 110, 80})
peak({-170, -40, -190}, {60, 100, 60})
peak({160, -40, -200}, {60, 104, 60})
