-- The notes, the jars, and the floating wreckage of the lane.

-- The first note lies on the landing; the second under a heap of snow by the first door, which a tap clears. Only its
-- top edge shows above the snow, and the snow takes every tap that could reach the page until it has been cleared.
note "note1" { at = {-13.4, iceY + 0.15, 18.6}, turn = {90, 20, 0}, from = "camBoards" }
note "note2" { at = {-13.5, iceY + 0.85, 41.3}, turn = {30, 90, 0}, from = "camLookDoor1Puzzle" }
object "note2Mover" { at = {-13.6, iceY, 41.5}, slides = {0, -1.6, 0}, eased = true, drift { size = {2.6, 1.2, 2.2} } }
zoom "note2Move" { at = {-13.6, iceY + 1.1, 41.4}, size = {3, 2.6, 3.2}, from = "camLookDoor1Puzzle" }

-- Planks and a crate that float in the lane and rock on its water.
object "debris1" { at = {-26, 0.05, -30}, motion = function(t) return {0, 0.12 * sin(360 * t), 0}, {3 * sin(360 * t), 20, 4 * cos(360 * t)} end,
  box { size = {3.2, 0.25, 0.7}, color = "wood", tone = 0.8 }, box { at = {0.4, 0.1, 0.6}, turn = {0, 14, 0}, size = {2.4, 0.22, 0.6}, color = "wood", tone = 0.75 } }
object "debris2" { at = {-19, 0.1, -4}, motion = function(t) return {0, 0.15 * sin(360 * t + 90), 0}, {4 * cos(360 * t), -30, 3 * sin(360 * t)} end,
  box { size = {1.6, 1.2, 1.6}, color = "wood", tone = 0.7 } }

jar "pot3" { at = {-10.2, iceY, 19.4}, shards = {"pot3_1", "pot3_2", "pot3_3"}, from = "camBoards" }
jar "pot5" { at = {-9.6, iceY, 27.2}, shards = {"pot5_1", "pot5_2", "pot5_3"}, from = "camBarrelLook" }
jar "pot6" { at = {-5.8, deckY, 55}, shards = {"pot6_1", "pot6_2", "pot6_3", "pot6_4"}, from = "camShipDeck" }
jar "pot2" { at = {-3.3, deckY, 25.4}, shards = {"pot2_1", "pot2_2", "pot2_3"}, from = "camChest" }
jar "pot7" { at = {3.3, deckY, 25.4}, shards = {"pot7_1", "pot7_2", "pot7_3"}, from = "camChest" }
jar "pot12" { at = {46, -10, 38}, shards = {"pot12_1", "pot12_2", "pot12_3"}, from = "camSunken1" }
jar "pot47" { at = {46, -10, 54}, shards = {"pot47_1", "pot47_2", "pot47_3"}, from = "camSunken1" }
