-- The yard of the laser balls before a temple in the sand. From the south the way comes in past the key altar; four
-- balls stand about the yard around a fifth in its middle, and the temple closes it to the north: its yard door, a court
-- with a door to either side and the middle door, and behind that the gate.

theme "oasis" { sun = {200, 62} }

particles = import "kit/particles"

-- Where the beams run: every ball's middle, and every target, stands this high.
beamHeight = 3.4

island { at = {0, 0, 10}, size = {200, 230}, depth = 20, squareness = 6, growth = 0, surface = "sand" }
horizon { at = {0, -20, 0}, floor = "sand", dunes = true, hills = 12, distance = 420, height = 60 }
pyramid { at = {70, -1, 210}, size = {90, 54}, steps = 7 }
pyramid { at = {-120, -1, 160}, size = {50, 30}, steps = 6 }
dune { at = {-70, 0, -60}, size = {90, 9, 30}, turn = 30 }
dune { at = {80, 0, -50}, size = {80, 8, 26}, turn = -25 }

include "levels/33/yard"
include "levels/33/balls"
include "levels/33/temple"
