-- The middle of the court, where the player stands and turns all round, and the ways to the four sides.

view "camMain" { at = {0, 7.5, 0}, look = {0, 6.5, 30} }
view "camActionSnakes" { at = {0, 9, 4}, look = {0, 4, 60} }
view "camTempleEnter" { at = {0, 8, -8}, look = {0, 6, -40} }

object "Plane" { paving { at = {0, 0.03, 0}, size = {34, 34}, stone = 5, worn = 0.3, bed = "rows" } }
object "BezierCurve" {
  trail { points = {{0, 16}, {1, 24}, {0, 34}}, width = 7 },
  trail { points = {{0, -16}, {-1, -26}, {0, -36}}, width = 8 },
  trail { points = {{-16, 0}, {-26, 1}, {-38, 0}}, width = 6 },
  trail { points = {{16, 0}, {26, -1}, {37, 0}}, width = 6 },
}
-- A broken column and a fallen block at the court's corners, and palms about it.
object "Cylinder" { at = {-14, 0, 14}, column { height = 10, radius = 1.2, broken = true } }
object "Cube" { at = {14, 0, -14}, block { size = {2.6, 2, 2.6}, color = "pale" } }
column { at = {14, 0, 14}, height = 14, radius = 1.2 }
column { at = {-14, 0, -14}, height = 14, radius = 1.2 }
grove { points = {{-24, 22, 20}, {24, 24, 22}, {-26, -22, 19}, {27, -24, 21}, {-34, 36}, {36, 38}, {-36, -40}, {34, -44}} }
basin { at = {-9, 0, -9}, size = {5, 4} }

-- A cube set out on a low pedestal on the court, in sight as the player first looks out over it: the pedestal's bronze
-- band and turquoise rim are the marks of a thing to take.
group { at = {3.4, 0, 24},
  block { size = {5.4, 0.3, 5.4}, color = "dark", tone = 1.2, bevel = 0.08 },
  block { at = {0, 0.3, 0}, size = {4.4, 0.6, 4.4}, color = "bronze", bevel = 0.08 },
  block { at = {0, 0.9, 0}, size = {5.2, 0.22, 5.2}, color = "turquoise", glow = 0.2, bevel = 0.05 },
}
buildingCube("item_cube2", { at = {3.4, 1.12 + cubeSize / 2, 24}, from = "camMain" })

block { at = {-4.5, 0, 17}, size = {2.4, 1.3, 2.4}, color = "pale" }
note "note1" { at = {-4.5, 1.4, 17}, turn = {-70, 20, 0}, scale = 0.8, from = "camMain" }
jar "pot7" { at = {-10, 0, 11}, shards = {"pot7_1", "pot7_2", "pot7_3", "pot7_4"}, from = "camMain" }
jar "pot8" { at = {10.5, 0, 12}, shards = {"pot8_1", "pot8_2", "pot8_3"}, from = "camMain" }
jar "pot9" { at = {-11, 0, -10.5}, shards = {"pot9_1", "pot9_2", "pot9_3", "pot9_4"}, from = "camMain" }
jar "pot10" { at = {11, 0, -11}, shards = {"pot10_1", "pot10_2", "pot10_3"}, from = "camMain" }

-- The taps that lead off the court.
zoom "hint1Zoom" { at = {-46, 6, 5}, size = {10, 12, 16}, from = "camMain" }
zoom "hint2Zoom" { at = {52, 6, 5}, size = {8, 12, 10}, from = {"camMain", "camHint2Behind"} }
zoom "templeZoom" { at = {0, 9, -42}, size = {22, 18, 4}, from = "camMain" }
