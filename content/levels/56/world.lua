-- The lake: ice all round, with a lane of open water along the ship's left side, and a pit cut into the ice on its
-- right. Mountains close every view.

-- The lane of water (x from -32 to -14, up to z = 16) and the pit (x from 26 to 82, z from 18 to 74).
local lane = { x = {-32, -14}, z = 16 }
local pit = { x = {26, 82}, z = {18, 74}, floor = -10 }

-- A slab of the lake's ice between x0..x1 and z0..z1, its top at the ice's level.
local function ice(x0, x1, z0, z1)
  return box { at = {(x0 + x1) / 2, iceY - 6, (z0 + z1) / 2}, size = {x1 - x0, 12, z1 - z0}, color = "ice", tone = 1.05, top = "snow", mottle = 0.04 }
end

object "Plane" {
  horizon { at = {0, -11, 60}, floor = "snow", hills = 16, distance = 620, height = 170, peak = "snow" },
  group { at = {0, 30, 30}, components = { particles.snow { box = {140, 6, 240}, rate = 60 } } },
  water { at = {(lane.x[1] + lane.x[2]) / 2, 0, -60}, size = {lane.x[2] - lane.x[1], 2 * (lane.z + 60)} },
  box { at = {(lane.x[1] + lane.x[2]) / 2, -3, -60}, size = {lane.x[2] - lane.x[1], 2, 2 * (lane.z + 60)}, color = "dark", tone = 0.6 },
  ice(-240, lane.x[1], -240, 300),
  ice(lane.x[1], lane.x[2], lane.z, 300),
  ice(lane.x[2], pit.x[1], -240, 300),
  ice(pit.x[1], 240, -240, pit.z[1]),
  ice(pit.x[1], 240, pit.z[2], 300),
  ice(pit.x[2], 240, pit.z[1], pit.z[2]),
  -- The pit's walls of ice and its floor of snow.
  box { at = {(pit.x[1] + pit.x[2]) / 2, pit.floor - 1, (pit.z[1] + pit.z[2]) / 2}, size = {pit.x[2] - pit.x[1], 2, pit.z[2] - pit.z[1]}, color = "snow" },
  each({pit.z[1], pit.z[2]}, function(z)
    return box { at = {(pit.x[1] + pit.x[2]) / 2, (pit.floor + iceY) / 2, z}, size = {pit.x[2] - pit.x[1], iceY - pit.floor, 1.2}, color = "ice", glow = 0.1, mottle = 0.06 }
  end),
  each({pit.x[1], pit.x[2]}, function(x)
    return box { at = {x, (pit.floor + iceY) / 2, (pit.z[1] + pit.z[2]) / 2}, size = {1.2, iceY - pit.floor, pit.z[2] - pit.z[1]}, color = "ice", glow = 0.1, mottle = 0.06 }
  end),
  -- Heaps of broken ice along the lane, and drifts on the lake.
  each(0, 9, function(i)
    local z = -50 + i * 7
    return { iceBlock { at = {lane.x[1] - 1.5 + jitter(0.6), iceY - 0.6, z}, turn = random(0, 90), size = {random(2, 3.4), random(1.2, 2.4), random(2, 3.4)} },
             iceBlock { at = {lane.x[2] + 1.5 + jitter(0.6), iceY - 0.6, z + 3}, turn = random(0, 90), size = {random(2, 3.2), random(1, 2), random(2, 3)} } }
  end),
  each({{-60, -30}, {-45, 40}, {-70, 110}, {30, -20}, {20, 100}, {100, 40}, {90, 120}, {-40, 180}, {60, 180}}, function(p)
    return drift { at = {p[1], iceY, p[2]}, size = {random(10, 18), 1.6, random(6, 10)}, turn = random(0, 180) }
  end),
  each({{-120, -20, 60}, {-110, 90, 70}, {-90, 210, 60}, {130, 0, 60}, {150, 110, 80}, {110, 230, 70}, {0, 280, 110}}, function(c)
    return crag { at = {c[1], -4, c[2]}, size = {c[3], 70, c[3]}, cap = "snow" }
  end),
  grove { points = {{-70, -70}, {-80, -50}, {-64, 10}, {70, -60}, {84, -30}, {-85, 140}, {95, 150}}, height = 18 },
}

-- The middle of the boat's way, which nothing shows.
object "BezierCurve" { at = {-23, 0, -16} }
