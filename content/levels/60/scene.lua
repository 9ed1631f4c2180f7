-- A mine in a snowbound valley. The level begins in a stone hall on a shelf above the valley; a cart waits on a
-- turntable behind the hall's second door. Its track crosses a plank bridge that gives way, and runs on along the
-- valley floor (+z) past a sunken shaft, two temples, turntables, two pieces of track that rise, and a side branch to a
-- gate, to the elevator that goes up to the portal.

theme "frost" { sun = {200, 30} }

local particles = import "kit/particles"
local rails = include "levels/60/track"
local boards = include "levels/60/boards"

include "levels/60/start"
include "levels/60/valley"
include "levels/60/temples"
include "levels/60/far_end"
include "levels/60/props"

local floor = -14

local world = {
  horizon { at = {0, floor - 20, 300}, floor = "snow", hills = 16, distance = 700, height = 160, peak = "snow" },
  group { at = {0, 20, 300}, components = { particles.snow { box = {90, 6, 640}, rate = 80 } } },
  each({{-70, 80, 50}, {70, 60, 60}, {-80, 220, 60}, {75, 250, 55}, {-85, 520, 70}, {90, 470, 60}, {-120, 700, 90}}, function(c)
    return crag { at = {c[1], floor - 6, c[2]}, size = {c[3], 70, c[3]}, cap = "snow" }
  end),
}

group { world }
