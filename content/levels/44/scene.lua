-- The temples of the beams: a snowy plateau, a gorge, a temple, a second gorge, and on the far side a tower that
-- climbs to the portal. Each beam falls from a crystal at the top of its frame down through a column of drums; a drum
-- lets it pass only while the groove in its rim faces down. Three grids of cells take charges from the buttons along
-- their sides, and a grid is done when every whole cell holds one.

theme "frost" { sun = {200, 30} }

particles = import "kit/particles"

include "levels/44/parts"
include "levels/44/plateau"
include "levels/44/temple"
include "levels/44/far_side"

-- The world around --------------------------------------------------------------------------------------------------------

horizon { at = {0, -40, 80}, floor = "snow", hills = 16, distance = 480, height = 150, peak = "snow" }
group { at = {0, 30, 60}, components = { particles.snow { rate = 40 } } }
each({{-80, -40, 220, 70, 130}, {90, -40, 240, 80, 120}, {-200, -40, 40, 70, 120}, {210, -40, 60, 70, 110}},
  function(p) return crag { at = {p[1], p[2], p[3]}, size = {p[4], p[5], p[4] * 0.8}, cap = "snow" } end)
