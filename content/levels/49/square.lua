-- The square at the top of the stair. The lids and bridges on either side belong to the temples' sides.

terrace { at = {0, floor, 9}, size = {52, 66}, depth = floor }
view "camSquare" { at = {0, floor + 7, -20}, look = {0, floor + 4, 20} }
zoom "centerRightZoom" { at = {12, floor + 2.5, 10}, size = {9, 5, 9}, from = "camSquare" }
zoom "centerLeftZoom" { at = {-12, floor + 2.5, 10}, size = {9, 5, 9}, from = "camSquare" }

each({-1, 1}, function(side)
  return { brazier { at = {side * 7, floor, -20} },
           drift { at = {side * 20, floor, -16}, size = {7, 1.2, 5} },
           drift { at = {side * 22, floor, 32}, size = {6, 1.1, 6} } }
end)

-- Old work about the square: a column that once held up a roof, a drum of another and a block with a worn inscription.
object "blockerColumn" { at = {-19, floor, 36}, column { height = 16, radius = 1.4, top = "snow" } }
object "Cylinder" { at = {19, floor, 36}, column { height = 7, radius = 1.4, broken = true, top = "snow" } }
object "Cube" { at = {21, floor, -19}, block { size = {3.4, 2.2, 2.6}, color = "stone", top = "snow" } }
object "Text" { at = {21, floor + 2.2, -19.2}, turn = {-20, 0, 0},
  plate { size = {3, 1.4}, depth = 0.2, color = "pale" },
  each(0, 3, function(i) return stroke { at = {0, 0, -0.2}, points = {{-1.2 + i * 0.7, 0.3}, {-0.8 + i * 0.7, -0.3}}, width = 0.1, color = "dark" } end) }
jar "pot05" { at = {-4.5, floor, -8}, shards = {"pot05_1", "pot05_2", "pot05_3"}, from = "camSquare" }
jar "pot06" { at = {5, floor, -6}, shards = {"pot06_1", "pot06_2", "pot06_3"}, from = "camSquare" }
