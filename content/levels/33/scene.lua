-- The yard of the laser balls before a temple in the sand. From the south the way comes in past the key altar; four
-- balls stand about the yard around a fifth in its middle, and the temple closes it to the north: its yard door, a court
-- with a door to either side and the middle door, and behind that the gate.

theme "oasis" { sun = {200, 62} }

particles = import "kit/particles"

-- Where the beams run: every ball's middle, and every target, stands this high.
beamHeight = 3.4
-- The squat jar, which stands well below the beams, so that no jar in the yard ever stops one.
lowJar = 2

island { at = {0, 0, 10}, size = {200, 230}, depth = 20, squareness = 6, growth = 0, surface = "sand", rings = 5 }
horizon { at = {0, -20, 0}, floor = "sand", dunes = true, hills = 12, distance = 420, height = 60 }
pyramid { at = {70, -1, 210}, size = {90, 54}, steps = 7 }
pyramid { at = {-120, -1, 160}, size = {50, 30}, steps = 6 }
dune { at = {-70, 0, -60}, size = {90, 9, 30}, turn = 30 }
dune { at = {80, 0, -50}, size = {80, 8, 26}, turn = -25 }

include "levels/33/yard"
include "levels/33/balls"
include "levels/33/temple"

-- The walls stop the beams: the temple's front beside its door and the door itself, the court's walls, and the yard's.
-- They have no looks of their own, only the stone that their walls already show; the way in from the south stays open.
local stops = {
  templeFrontStopWest = { at = {-11.5, 6.5, 35}, size = {13, 13, 2} },
  templeFrontStopEast = { at = {11.5, 6.5, 35}, size = {13, 13, 2} },
  courtStopWest = { at = {-17, 6.5, 54}, size = {2, 13, 38} },
  courtStopEast = { at = {17, 6.5, 54}, size = {2, 13, 38} },
  courtStopNorth = { at = {0, 7, 73}, size = {36, 14, 2} },
  yardStopWest = { at = {-31, 2.5, -5}, size = {1.6, 5, 78} },
  yardStopEast = { at = {35, 2.5, -5}, size = {1.6, 5, 78} },
  yardStopSouthWest = { at = {-20.5, 2.5, -44}, size = {21, 5, 1.6} },
  yardStopSouthEast = { at = {21.5, 2.5, -44}, size = {27, 5, 1.6} },
}
for name, box in inOrder(stops) do
  object(name) { solid = true, touch = box }
end
