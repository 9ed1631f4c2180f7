-- A temple of sliding mazes on a mountain shelf, five courts in a row along +z. Each gate between them is a maze, or
-- keeps its way shut until one is solved: the first gate, the second behind its small door, the third beside the key
-- column, then the keys gate, the rings before the portal gate, and at the end the maze column and the portal.

theme "frost" { sun = {165, 30} }

local particles = import "kit/particles"

include "levels/55/mazes"
local gates = include "levels/55/gates"
local court = include "levels/55/court"

local world = {
  horizon { at = {0, -40, 40}, floor = "snow", hills = 16, distance = 480, height = 150, peak = "snow" },
  island { at = {0, 0, 24}, size = {64, 250}, depth = 40, squareness = 7 },
  group { at = {0, 30, 20}, components = { particles.snow { box = {70, 6, 200}, rate = 70 } } },
  each({{-48, -10, -40, 40, 70}, {50, -10, -20, 44, 64}, {-52, -10, 60, 40, 90}, {54, -10, 90, 44, 84}, {-40, -10, 170, 60, 100},
        {44, -10, 180, 56, 110}, {0, -10, 200, 70, 80}}, function(c)
    return crag { at = {c[1], c[2], c[3]}, size = {c[4], c[5], c[4]}, cap = "snow" }
  end),
  grove { points = {{-28, -70, 18}, {26, -74, 20}, {-30, -52}, {30, -56}, {-27, -10, 22}, {27, 10, 24}, {-27, 60}, {27, 100, 20}} },
}

group { world, gates, court }
