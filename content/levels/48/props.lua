-- The jars, the first note, and what only stands about.

-- In the yard.
jar "pot11" { at = {-5, 0, -20}, shards = {"pot11_3", "pot11_2", "pot11_1"}, from = "camStart" }
jar "pot16" { at = {4, 0, -18}, shards = {"pot16_4", "pot16_3", "pot16_2", "pot16_1"}, from = "camStart" }
jar "pot13" { at = {-19, 0, -8}, shards = {"pot13_3", "pot13_2", "pot13_1"}, from = "camPlank" }
-- In the left tower's hall, and on its top floor.
jar "pot14" { at = {-65, 6, -32.5}, shards = {"pot14_4", "pot14_3", "pot14_2", "pot14_1"}, from = "camPuzzle2" }
jar "pot15" { at = {-122, 28, -25}, shards = {"pot15_3", "pot15_2", "pot15_1"}, from = "camTop" }
-- In the basement.
jar "pot10" { at = {102, -60, -36}, shards = {"pot10_3", "pot10_2", "pot10_1"}, from = "camBasement" }
jar "pot6" { at = {98, -60, 8}, shards = {"pot6_1", "pot6_2", "pot6_3", "pot6_4"}, from = "camMiddleBasement" }

-- Under the first pile of snow's edge.
note "note1" { at = {-20, 1.1, -9.5}, turn = {-20, 25, 0}, scale = 0.8, from = "camPlank" }
boulder { at = {-20.4, 0, -8.6}, size = {2.4, 1.8, 2} }

-- A drain's grate in the yard.
object "Plane" { at = {-8, 0, -2}, box { at = {0, 0.05, 0}, size = {4, 0.1, 4}, color = "iron" },
  each(-1, 1, function(i) return box { at = {i * 1.2, 0.12, 0}, size = {0.3, 0.1, 3.6}, color = "dark" } end) }
