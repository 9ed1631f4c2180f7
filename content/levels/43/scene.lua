-- The pushing floors: a snowy shore over a dark lake, and three temples across it. On the shore stand three holders,
-- each with a socket for a shaped stone and a lever that sends a row of ice floes out to one temple. The first two
-- temples hold grids of sliding shapes; the third, the portal.

theme "frost" { sun = {200, 28} }

particles = import "kit/particles"

include "levels/43/parts"
include "levels/43/shore"
include "levels/43/temple1"
include "levels/43/temple2"
include "levels/43/temple3"

-- The lake and the world around ---------------------------------------------------------------------------------------------

water { at = {0, -1.2, 40}, size = {240, 110} }
flat { at = {0, -3.5, 40}, patch { points = rectangle(240, 110), color = "dark", tone = 0.6, coat = 0 } }
each({{-70, 20, 14}, {66, 26, 12}, {-24, 30, 6}, {26, 34, 5}, {-90, 50, 16}, {92, 46, 14}}, function(f)
  return iceBlock { at = {f[1], -1.6, f[2]}, size = {f[3], 1.2, f[3] * 0.7}, turn = f[1] * 2 }
end)
-- The far snowfield has a mesh of its own. Mixed into the level's, its broad faces under the lake and the shore would
-- share pieces with the shore's stones and be drawn before the ground that hides them; alone, they come last.
object "farSnowfield" { horizon { at = {0, -40, 80}, floor = "snow", hills = 16, distance = 480, height = 150, peak = "snow" } }
group { at = {0, 30, 30}, components = { particles.snow { rate = 40 } } }
each({{-110, -40, 120, 70, 130}, {120, -40, 130, 80, 120}, {-20, -40, 190, 90, 140}, {-160, -40, 20, 60, 110}, {170, -40, 30, 60, 100}},
  function(p) return crag { at = {p[1], p[2], p[3]}, size = {p[4], p[5], p[4] * 0.8}, cap = "snow" } end)

-- What the script has no use for ---------------------------------------------------------------------------------------------

each({ "camMenu", "camLanterns", "camBridge", "camBridgeAction", "camTemple", "camTempleVia" }, function(name, i)
  return view(name) { at = {-30 + i * 8, 4, -50}, look = {-30 + i * 8, 0, -44} }
end)
each({ "Empty555", "Empty", "Roundcube", "Cylinder", "Cube", "Plane", "OBJECTS", "lanternZoom", "bridgeZoom", "templeZoom",
       "t1PuzzleLeftZoom", "empP1Holder" }, function(name) return object(name) { at = {0, -20, -40} } end)
