-- The court where the level begins, below the cliffs. Its three ways: an arch to the left, to the first door; a gap in
-- the right wall, to the frozen stairs; and the rim of the gorge ahead, with the stone bridge to the ice bridge.

local particles = import "kit/particles"

view "camMain" { at = {0, 7, -12}, look = {0, 6, 10} }

paving { at = {0, 0.02, 2}, size = {44, 40}, stone = 5, worn = 0.15 }
-- Snow under the flagstones, where they are missing.
box { at = {0, -0.6, 2}, size = {44, 1.2, 40}, color = "rock", top = "snow" }
drift { at = {-12, 0, -10}, size = {10, 1.6, 5} }
drift { at = {14, 0, -6}, size = {8, 1.2, 4} }
drift { at = {6, 0, 18}, size = {7, 1, 3} }
-- The court's walls, low enough to show the cliffs, the terrace and the guns' beams above them.
wall { at = {0, 0, -22}, size = {44, 8, 2}, course = 2.6, top = "snow", ruin = 0.2 }
group { at = {-22, 0, -2}, turn = 90, wall { size = {38, 7, 2}, course = 2.6, top = "snow", ruin = 0.3,
  openings = {{9, 6, x = 12}} } }
group { at = {22, 0, -4}, turn = -90, wall { size = {34, 7, 2}, course = 2.6, top = "snow", ruin = 0.3,
  openings = {{9, 6, x = -8}} } }
each({{-20, 20}, {-20, -20}, {20, -20}}, function(p)
  return pillar { at = {p[1], 0, p[2]}, size = {3, 9, 3}, top = "snow" }
end)
icicles { at = {0, 8, -21}, length = 8, size = 1 }

-- Where each way begins.
zoom "startLeftZoom" { at = {-9, 3, 14}, size = {5, 6, 6}, from = "camMain" }
zoom "startForwardZoom" { at = {0, 3, 20}, size = {12, 6, 4}, from = "camMain" }
zoom "startRightZoom" { at = {9, 3, 14}, size = {5, 6, 6}, from = "camMain" }
view "camMainVia" { at = {-10, 7, 2}, look = {-24, 6, 18} }
view "camRightVia" { at = {10, 7, 2}, look = {22, 6, 18} }

-- The jars of the court.
jar "pot16" { at = {-15, 0, -14}, shards = {"pot16_3", "pot16_2", "pot16_1"}, from = "camMain" }
jar "pot15" { at = {15, 0, -16}, shards = {"pot15_3", "pot15_2", "pot15_1"}, from = "camMain" }
jar "pot12" { at = {-12, 0, 14}, shards = {"pot12_4", "pot12_3", "pot12_2", "pot12_1"}, from = "camMain" }

-- Things of the court that nothing works.
object "house" { at = {-16, 0, -18}, crate { size = 3 } }
object "Plane" { at = {6, 0, -4}, box { at = {0, 0.05, 0}, size = {4, 0.1, 4}, color = "iron" } }
object "Cube" { at = {12, 0, -15}, crate { size = 2.5 } }
object "Empty" { at = {0, 0, 0} }
object "lasers" { at = {0, 20, 60} }
object "hits" { at = {0, 15, 80} }
object "laserus" { at = {0, 15, 90} }
object "stairs" { at = {20, 0, 40} }
object "beam" { at = {0, 15, 70} }
object "beam2" { at = {0, 15, 72} }
object "hitBridge" { at = {0, 5, 70} }
object "backPortalZoom" { at = {0, 5, 150} }
object "camPlatform1Via" { at = {-30, 14, 45} }
object "camLaser3ColumnAction" { at = {70, 18, 84} }
object "note3Holder" { at = {58, 10, 136} }
object "secretNoteExplode" { at = {58, 10, 126} }
each({"laserHit", "laserHit2", "laserHit3", "laserHit5", "laserHit6", "laserHit7", "laserHit10", "laserHit12",
      "laserHit13", "laserHit14", "laserHit15", "laserHit16"}, function(name, i)
  return object(name) { at = {i * 2, 15, 60} }
end)
