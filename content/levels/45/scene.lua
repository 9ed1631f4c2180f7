-- A valley of frozen balances. A gate with a board of three tokens opens on a small weight and a fork: on the left the
-- first frame of four pulled arms, on the right a rock over the stair to the upper terrace. Across a gap on the terrace
-- lie the large weight, a ruined frame with the second small weight, and the second frame. At the terrace's end an ice
-- slope, climbed down with two picks, leads to the valley below: a board of seven tokens on a turning disc, the key door
-- before the third frame, and through that frame's doorway the fourth frame and the portal.
--
-- The way leads towards +z, and every viewpoint looks along it, with the low sun behind.

theme "frost" { sun = {196, 32} }

particles = import "kit/particles"

include "levels/45/weights"

function peak(at, size) return crag { at = at, size = size, cap = "snow" } end

include "levels/45/court"
include "levels/45/terrace"
include "levels/45/valley"

-- The world around ----------------------------------------------------------------------------------------------------

horizon { at = {0, -40, 90}, floor = "snow", hills = 16, distance = 520, height = 160, peak = "snow" }
peak({-52, -20, 10}, {30, 70, 40}); peak({52, -20, 20}, {30, 64, 40})
peak({-60, -30, 90}, {40, 90, 50}); peak({66, -30, 100}, {40, 84, 50})
peak({-50, -30, 200}, {60, 110, 50}); peak({60, -30, 215}, {60, 100, 50})
peak({0, -30, 250}, {70, 120, 40})
group { at = {0, 40, 90}, components = { particles.snow { rate = 40 } } }
