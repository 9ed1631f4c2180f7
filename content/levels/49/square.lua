-- The square at the top of the stair. The lids and bridges on either side belong to the temples' sides.

terrace { at = {0, floor, 9}, size = {52, 66}, depth = floor }
view "camSquare" { at = {0, floor + 7, -20}, look = {0, floor + 4, 20} }
zoom "centerRightZoom" { at = {12, floor + 5, 4}, size = {9, 10, 9}, from = "camSquare" }
zoom "centerLeftZoom" { at = {-12, floor + 5, 4}, size = {9, 10, 9}, from = "camSquare" }

each({-1, 1}, function(side)
  return { brazier { at = {side * 7, floor, -20} },
           drift { at = {side * 20, floor, -16}, size = {7, 1.2, 5} },
           drift { at = {side * 22, floor, 32}, size = {6, 1.1, 6} } }
end)

-- Old work about the square: a column that once held up a roof, the stump of another and a block with its cap.
object "blockerColumn" { at = {-19, floor, 36}, column { height = 16, radius = 1.4, top = "snow" } }
object "Cylinder" { at = {19, floor, 36}, column { height = 7, radius = 1.4, broken = true, top = "snow" } }
object "Cube" { at = {21, floor, -19}, block { size = {3.4, 2.2, 2.6}, color = "stone", top = "snow" } }
object "Text" { at = {21, floor + 2.2, -18}, block { size = {2.6, 0.6, 1.6}, color = "pale", top = "snow" } }
jar "pot05" { at = {-4.5, floor, -8}, shards = {"pot05_1", "pot05_2", "pot05_3"}, from = "camSquare" }
jar "pot06" { at = {5, floor, -6}, shards = {"pot06_1", "pot06_2", "pot06_3"}, from = "camSquare" }
