-- The ring building in the sand. Its front faces the way in: a gate barred by four beams, with the first ring's pipes
-- to its left and the shelf to its right. Behind it a court, and steps up to the second ring, barred by four beams
-- more, with its pipes on a stele at the foot of the steps. On top, the final ring: two small balls on their pedestals,
-- the eight targets that their beams may rest on, the pillar of the four front lasers, and the portal behind it.

theme "sands"

particles = import "kit/particles"

-- The middle of the rings, on the ground.
centre = {0, 0, 48}
-- The final ring stands on the second, this high.
ringTop = 4

-- A laser that burns between two points, which the script puts out or lights.
function fixedBeam(name, from, to, o)
  o = o or {}
  return object(name) { castsShadow = false, material = "light",
    tube { path = {from, to}, radius = (o.radius or 0.14) * 2, color = o.color or "red", glow = 0.6 },
    tube { path = {from, to}, radius = (o.radius or 0.14) * 0.8, color = "white" } }
end

object "Plane" { paving { at = {0, 0, 4}, size = {44, 22}, worn = 0.08 } }
horizon { floor = "sand", dunes = true, hills = 12, distance = 420, height = 50 }
pyramid { at = {-110, -1, 190}, size = {90, 56} }
pyramid { at = {90, -1, 240}, size = {60, 36}, steps = 6 }
dune { at = {-60, 0, -30}, size = {70, 7, 26}, turn = 25 }
dune { at = {62, 0, -24}, size = {70, 8, 24}, turn = -30 }
dune { at = {-70, 0, 70}, size = {60, 10, 30}, turn = 80 }
dune { at = {70, 0, 80}, size = {60, 10, 30}, turn = -80 }

view "camMenu" { at = {-24, 16, -30}, look = {0, 8, 40} }
view "camMain" { at = {0, 7.5, -20}, look = {0, 6.2, 14} }

include "levels/8/screw"
include "levels/8/front"
include "levels/8/court"
include "levels/8/final"
