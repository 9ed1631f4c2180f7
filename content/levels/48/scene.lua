-- A snowbound yard between two buildings: the left tower (-x), whose doors and floors open with panels of tiles, and
-- the lift house (+x), whose lift goes down to a basement of panels of bricks. Ahead, a tower rises out of a pit in the
-- yard once the basement's lever is pulled, and past it the gate to the portal opens with the tower's two panels.

theme "frost" { sun = {200, 28} }

local particles = import "kit/particles"

include "levels/48/yard"
include "levels/48/left_tower"
include "levels/48/lift"
include "levels/48/props"

group {
  horizon { at = {0, -75, 0}, floor = "snow", hills = 16, distance = 600, height = 220, peak = "snow" },
  group { at = {0, 30, 0}, components = { particles.snow { box = {200, 6, 200}, rate = 60 } } },
  each({{-120, -60, 60}, {-140, 60, 70}, {180, 100, 60}, {200, -40, 70}, {0, 200, 110}, {-60, 180, 70}, {80, 170, 60}}, function(c)
    return crag { at = {c[1], -75, c[2]}, size = {c[3], 130, c[3]}, cap = "snow" }
  end),
  -- Mountains beyond the portal and behind the left tower, and a watchtower on the crag past the gate.
  hill { at = {70, -75, 430}, size = {360, 290, 260}, peak = "snow" },
  hill { at = {-150, -75, 470}, size = {300, 240, 240}, peak = "snow" },
  hill { at = {-440, -75, -20}, size = {320, 300, 340}, peak = "snow" },
  tower { at = {0, 50, 200}, height = 28, radius = 5 },
}
