-- The peak: a terrace of snow walled at the gate, cliffs falling to the valleys on both sides, mountains all round.

object "Plane" {}
group {
  horizon { at = {0, -40, 60}, floor = "snow", hills = 16, distance = 640, height = 190, peak = "snow" },
  group { at = {0, 30, 50}, components = { particles.snow { box = {120, 6, 180}, rate = 50 } } },
  -- The terrace, from the arch to behind the observatory.
  box { at = {0, -3, 28.5}, size = {64, 6, 97}, color = "snow", tone = 1.02, mottle = 0.03 },
  -- Beside and behind the observatory, whose hall is sunk into the peak.
  each({-1, 1}, function(side) return box { at = {side * 29, -3, 108.5}, size = {6, 6, 63}, color = "snow", tone = 1.02, mottle = 0.03 } end),
  box { at = {0, -3, 134}, size = {52, 6, 12}, color = "snow", tone = 1.02, mottle = 0.03 },
  -- The cliffs under its edges, and the mountains over the valleys, where the far murals are cut.
  each({-1, 1}, function(side)
    return { box { at = {side * 34, -30, 55}, size = {6, 56, 150}, color = "rock", top = "snow", mottle = 0.08 },
             crag { at = {side * 112, -30, 64}, size = {36, 110, 70}, cap = "snow" },
             crag { at = {side * 120, -30, 10}, size = {50, 80, 60}, cap = "snow" },
             crag { at = {side * 118, -30, 120}, size = {50, 90, 60}, cap = "snow" } }
  end),
  each({{-20, 4}, {20, 2}, {-24, 46}, {24, 48}, {-22, 84}, {22, 86}, {-10, 136}, {12, 134}}, function(p)
    return drift { at = {p[1], 0, p[2]}, size = {random(8, 12), 1.2, random(5, 8)}, turn = random(0, 180) }
  end),
  each({{-26, 20}, {26, 24}, {-27, 72}, {27, 70}}, function(p)
    return iceBlock { at = {p[1], -0.4, p[2]}, size = {random(3, 4.5), random(2.5, 4), random(3, 4.5)}, turn = random(0, 90) }
  end),
}

object "Grid" {}
group {
  -- The wall across the terrace with the gate in it, and the arch of the way in.
  wall { at = {-17.5, 0, 36}, size = {27, 12, 2} },
  wall { at = {17.5, 0, 36}, size = {27, 12, 2} },
  each({-1, 1}, function(side) return pillar { at = {side * 5, 0, 36}, size = {2.2, 14, 2.8} } end),
  box { at = {0, 13, 36}, size = {12, 1.6, 2.8}, color = "stone", top = "snow" },
  icicles { at = {0, 12.2, 34.5}, length = 9, size = 0.8 },
  arch { at = {0, 0, 10}, opening = {8, 11} },
  each({-1, 1}, function(side) return wall { at = {side * 12, 0, 10}, size = {14, 6, 1.6}, ruin = 0.3 } end),
  trail { points = {{0, -14}, {0, 10}, {0, 36}, {0, 56}, {0, 76}}, width = 5 },
  trail { points = {{0, 44}, {-8, 54}, {-14, 62}}, width = 3.5 },
  trail { points = {{0, 44}, {8, 54}, {14, 62}}, width = 3.5 },
}

jar "pot1" { at = {6, 0, 20}, shards = {"pot1_1", "pot1_2", "pot1_3"}, from = "camFork1" }
jar "pot2" { at = {-7, 0, 44}, shards = {"pot2_1", "pot2_2", "pot2_3"}, from = "camFork2" }
jar "pot3" { at = {7, 0, 46}, shards = {"pot3_1", "pot3_2", "pot3_3"}, from = "camFork2" }
jar "pot4" { at = {-6, 0, 72}, shards = {"pot4_1", "pot4_2", "pot4_3"}, from = "camObsDoor" }
jar "pot5" { at = {-5, 0, 80}, shards = {"pot5_1", "pot5_2", "pot5_3"}, from = "camObsInside" }
jar "pot6" { at = {5, 0, 81}, shards = {"pot6_1", "pot6_2", "pot6_3", "pot6_4"}, from = "camObsInside" }
jar "pot7" { at = {-4, 0, 3}, shards = {"pot7_1", "pot7_2", "pot7_3", "pot7_4"}, from = "camMain" }

view "camMain" { at = {0, 7, -8}, look = {0, 5, 16} }
zoom "fork1Zoom" { at = {0, 5, 10}, size = {7.6, 10, 3}, from = "camMain" }
view "camFork1" { at = {0, 7, 16}, look = {0, 5, 34} }
-- The observatory from the first telescope's rock, which nothing leads to.
view "camTele1" { at = {-9, 8, 58}, look = {0, 9, 80} }
view "camFork2" { at = {0, 7, 44}, look = {0, 4.5, 70} }
