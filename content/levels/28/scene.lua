-- A green sea among sandstone islands under the high sun. A ring of water ways runs round the middle; branches cut
-- across it, and four of them are shut by doors. The ship lies at the quay in the north-west; the lighthouse, and the
-- gate in it, stands on its own rock inside the ring.

theme "oasis"

particles = import "kit/particles"

-- The ring of the standard route, and the way's height above the water.
ringRadius = 110
sea = 0

-- Where the standard route's waypoint k stands: anticlockwise from the north, so that the branches into the ring are
-- taken with the wheel held over to the left. The fork onto the first branch lies a long
-- way past its dock, so that there is time to put the wheel over once the ship is under way.
local ringPlace = { [4] = 3.5, [5] = 5.3 }
function ringPoint(k, reach)
  local angle = 90 - (ringPlace[k] or k) * 360 / 17
  local r = reach or ringRadius
  return {-r * cos(angle), sea, r * sin(angle)}
end

-- The branches' waypoints, in order, on the water.
branchPoints = {
  wpa = {{-85, 0}, {-58, 0}, {-18, 4}, {-4, 16}, {22, 40}, {28, 50}, {34, 58}, {42, 67}, {50, 76}, {60, 84}, {68, 92}},
  wpb = {{-20, 35}, {-22, 60}, {-15, 75}, {-5, 85}, {8, 90}, {20, 96}, {30, 100}},
  wpc = {{-50, -15}, {-45, -40}, {-38, -52}, {-28, -60}, {-18, -64}, {-8, -67}, {2, -70}, {45, -84}, {50, -88}, {54, -91}},
  wpd = {{36, -48}, {58, -36}, {80, -22}, {98, -4}},
}
function branchPoint(stem, i) local p = branchPoints[stem][i]; return {p[1], sea, p[2]} end

horizon { at = {0, -0.4, 0}, height = 70, distance = 430, hills = 12 }
pyramid { at = {-60, -1, 300}, size = {90, 54} }
pyramid { at = {210, -1, 170}, size = {50, 30}, steps = 6 }

-- The waypoints: unseen marks on the water that the ship steers by.
object "standardWP" {
  object "wp5patch" { at = ringPoint(5) },
  each({0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, function(n)
    local k = n == 0 and 0 or (n <= 5 and n - 1 or n)
    if n >= 6 then k = n end
    return object("wp" .. n) { at = ringPoint(k) }
  end),
  each(1, 11, function(i) return object("wpa" .. (i - 1)) { at = branchPoint("wpa", i) } end),
  each(1, 7, function(i) return object("wpb" .. (i - 1)) { at = branchPoint("wpb", i) } end),
  each(1, 10, function(i) return object("wpc" .. i) { at = branchPoint("wpc", i) } end),
  each(1, 4, function(i) return object("wpd" .. i) { at = branchPoint("wpd", i) } end),
}

include "levels/28/gears"
include "levels/28/ship"
include "levels/28/quay"
include "levels/28/islands"
include "levels/28/doors"
include "levels/28/lighthouse"
