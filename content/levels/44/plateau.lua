-- The plateau where the player arrives: the first frame of drums, and the gorge that its beam lets the first bridge
-- down over.

island "Plane" { at = {0, 0, -6}, size = {80, 52}, depth = 50, squareness = 7, growth = 0 }
view "camMain" { at = {0, 7.5, -28}, look = {0, 5.5, -6} }
view "camStartVia" { at = {0.5, 7.5, -19}, look = {-1, 7, 4} }
view "camChoose1" { at = {2, 7.5, -12}, look = {-2.5, 8, 14} }
trail { points = {{0, -30}, {1, -16}, {-1, -4}, {0, 14}} }
zoom "startZoom" { at = {0, 4, -14}, size = {8, 9, 6}, from = "camMain" }
grove { points = {{-30, -24, 22}, {28, -26, 20}, {-34, -6, 24}, {32, -10, 22}} }
each({{-9, -22, 6}, {10, -18, 7}, {16, -2, 6}, {-20, 4, 5}}, function(d)
  return drift { at = {d[1], 0, d[2]}, size = {d[3], 1.2, d[3] * 0.6} }
end)
jar "pot1" { at = {4.2, 0, -15.5}, shards = {"pot1_1", "pot1_2", "pot1_3"}, from = "camMain" }
note "note1" { at = {-3.8, 1.5, -16.9}, turn = {-20, 15, 0}, scale = 0.8, from = "camMain" }
boulder { at = {-4.2, 0, -15.5}, size = {2.6, 1, 2} }

-- The first frame: two drums --------------------------------------------------------------------------------------------

group { at = {-9, 0, 14}, turn = -25,
  object "p1Holder" {
    drumFrame(1, 23, 14),
    beamSource(21), drumBearings(16), drumBearings(8), beamTarget(3),
    object "empP1Laser1" { at = {0, 21, -drumOut} },
    object "empP1Laser2" { at = {0, 16, -drumOut} },
    object "empLaser1Static2" { at = {0, 8, -drumOut} },
    object "empP1Laser4" { at = {0, 2.8, -drumOut} },
    drum("p1Ring1", 16, "camPuzzle1"),
    drum("p1Ring2", 8, "camPuzzle1"),
  },
  group { at = {-9.6, 0, -0.5}, secretTablet({0, 4}, 1) },
  view "camPuzzle1" { at = {0, 12, -29}, look = {0, 12, 0} },
  zoom "laser1Zoom" { at = {0, 11, -2}, size = {12, 22, 6}, from = "camChoose1" },
}

-- The gorge and the first bridge, which lies over it once the beam has reached its crystal -----------------------------

zoom "bridge1Zoom" { at = {4, 4, 18}, size = {12, 9, 6}, from = "camChoose1" }
view "camBridge1" { at = {0, 7.5, 12}, look = {0, 5, 40} }
view "camPuzzle1Action" { at = {-22, 12, 16}, look = {0, 2, 30} }
slidingBridge("bridge1", {0, 0, 42.2}, 22.4)
zoom "bridgeCrossZoom" { at = {0, 2, 30}, size = {8, 6, 20}, from = "camBridge1" }
view "camAcrossBridge1" { at = {0, 7.5, 30}, look = {0, 7, 50} }
