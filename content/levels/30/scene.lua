-- A plaza in the sand with three stone rings in its middle, under the high sun. From the south the way comes in; the
-- left temple stands to the west, the right temple on its podium to the east, and the terrace of the gate to the north.
-- The rings turn about a hub that takes three handles, and each ring carries a column: set on the right eighths they
-- make stairs up to the right temple and to the terrace.

theme "oasis"

particles = import "kit/particles"

island { at = {0, 0, 5}, size = {170, 170}, depth = 20, squareness = 6, growth = 0, surface = "sand" }
horizon { at = {0, -20, 0}, floor = "sand", dunes = true, hills = 14, distance = 420, height = 60 }
pyramid { at = {-80, -1, 190}, size = {90, 54} }
pyramid { at = {110, -1, 120}, size = {50, 30}, steps = 6 }
dune { at = {-60, 0, -70}, size = {80, 9, 28}, turn = 25 }
dune { at = {70, 0, -66}, size = {70, 8, 24}, turn = -20 }

include "levels/30/plaza"
include "levels/30/left"
include "levels/30/right"
include "levels/30/terrace"
