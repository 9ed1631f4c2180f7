-- The last pass. The path forks at a signpost: the left way leads through a door into a valley where the snow has melted,
-- and the right one up to a pier over a frozen lake.

-- The script darkens fog and sky tint from this one colour, so the sky's own colours are those that it turns blue.
local clearAir = 0x88E7FD
theme "snow" { sun = {170, 36}, fogColor = clearAir, horizon = 0x808080, zenith = 0x4F526E, cloud = 0xF08D81, fogStart = 110, fogEnd = 1100,
  colors = { ice = 0xA4DCF0, grass = 0x8CBC54 } }
environment.skybox._Tint = clearAir

particles = import "kit/particles"

function lantern(x, z)
  return group { at = {x, 0, z}, cylinder { radius = 0.25, height = 6, sides = 6, color = "bark" },
    block { at = {0, 6, 0}, size = {1, 1.3, 1}, color = "yellow", glow = 0.9 },
    frustum { at = {0, 7.3, 0}, size = {1.7, 0.8, 1.7}, taper = 0, color = "trim" } }
end

function drifts(points)
  return each(points, function(p)
    return group { at = {p[1], 0, p[2]}, heap { size = {7, 1.1, 5}, color = "ground" }, boulder { at = {1.5, 0, -1.5}, top = "moss" }, tuft { at = {-2, 0, -2.5}, color = "rope" } }
  end)
end

horizon { at = {0, -0.6, 90}, floor = "ground", distance = 640, height = 200, peak = "white" }
island "Plane" { at = {0, 0, 60}, size = {300, 400}, depth = 2, edge = "shore", growth = 0 }
group { at = {0, 32, -30}, components = { particles.snow {} } }

-- The way up ------------------------------------------------------------------------------------------------------------

view "camStartAnimation" { at = {0, 11, -92}, look = {0, 14, 0} }
view "camStart" { at = {0, 7.5, -68}, look = {0, 8, 0} }
trail { points = {{0, -120}, {1, -70}, {-1, -40}, {0, -6}} }
arch { at = {0, 0, -34}, opening = {12, 17}, depth = 3, width = 2.4 }
each({-1, 1}, function(side)
  return { wall { at = {side * 20, 0, -34}, size = {23, 11, 2}, ruin = 0.6 }, lantern(side * 6, -42), crag { at = {side * 46, 0, -28}, size = {32, 40, 34} } }
end)
zoom "startZoom" { at = {0, 9, -34}, size = {15, 18, 2}, from = "camStart" }
pillar "Cube" { at = {-3.8, 0, -55}, size = {1.8, 3, 1.8} }
note "note1" { at = {-3.8, 4.1, -55}, turn = {15, -12, 4}, from = "camStart" }
grove { points = {{-14, -52, 24}, {15, -48, 27}, {-20, -68}, {19, -72}, {-24, -12}, {25, -10}, {0, 40, 30}, {-4, 62, 34}, {6, 70, 28}} }
drifts {{7, -56}, {-10, -46}, {-9, -8}, {10, -5}}

-- The fork --------------------------------------------------------------------------------------------------------------

view "camFork" { at = {0, 8, -26}, look = {0, 8, 12} }
obelisk "Cylinder" { at = {0, 0, 8}, height = 15, sign = "hourglass" }
trail { points = {{-1.5, -6}, {-11, 12}} }
trail { points = {{1.5, -6}, {11, 12}} }

function wayIn(name, sign)
  return { doorway { opening = {9, 13}, depth = 2.6, sign = sign }, zoom(name) { at = {0, 9, 0}, size = {13, 19, 2}, from = "camFork" } }
end

include "levels/63/valley"
include "levels/63/lake"
