-- The court behind the gate: the crossroads, with arches west to the dominoes and east to the bridge of the triangle,
-- and ahead the second tilting board, whose zigzag groove brings the triangle to its end.

view "camMiddleChoose" { at = {0, 8, 9}, look = {0, 5.5, 40} }
paving { at = {0, 0, 29}, size = {46, 56}, worn = 0.05 }
wall { at = {0, 0, 58}, size = {50, 15, 2} }
each({-1, 1}, function(side)
  return { wall { at = {side * 24, 0, 29}, turn = 90, size = {56, 15, 2}, openings = {{9, 12.5, x = 4.5}} },
           arch { at = {side * 22.6, 0, 24.5}, turn = 90, opening = {9, 12.5}, depth = 1.6 } }
end)
each({{-18, 6}, {18, 8}, {-17, 51}, {17, 52}, {-8, 44}, {10, 46}}, function(p)
  return drift { at = {p[1], 0, p[2]}, size = {6, 1.1, 4} }
end)
-- The braziers of the crossroads.
object "Empty" { at = {0, 0, 22}, each({-1, 1}, function(side) return brazier { at = {side * 9, 0, 0} } end) }
jar "pot03" { at = {-6.5, 0, 23}, shards = {"pot03_1", "pot03_2", "pot03_3", "pot03_4"}, from = "camMiddleChoose" }

zoom "goLeftZoom" { at = {-23, 6, 24.5}, size = {3, 12, 9}, from = "camMiddleChoose" }
zoom "goRightZoom" { at = {23, 6, 24.5}, size = {3, 12, 9}, from = "camMiddleChoose" }

-- The second board, on its stand under a canopy. Its triangle zigzags up, right, down, left, down, right, down, left
-- and up to the end of the groove, where it comes up to be taken.
local columnsAt, rowsAt = {-2.4, 0, 2.4}, {3.6, 1.2, -1.2, -3.6}
local function node(name, c, r) return {name, columnsAt[c], rowsAt[r]} end
local track = {
  node("empSoj1", 1, 2), node("empSoj2", 1, 1), node("empSoj3", 3, 1), node("empSoj4", 3, 2), node("empSoj5", 2, 2),
  node("empSoj6", 2, 3), node("empSoj7", 3, 3), node("empSoj8", 3, 4), node("empSoj9", 1, 4), node("empSoj10", 1, 3),
}
local rideHeight = -0.9
local function triangleToken(size)
  return prism { points = regular(3, size), depth = 0.45, bevel = 0.1, color = "gold", glow = 0.15 }
end

group { at = {0, 0, 41},
  object "sojenicaHolder" {
    pillar { size = {5, 3.6, 4} },
    block { at = {0, 3.6, 1}, size = {6, 2.2, 3}, color = "pale" } },
  tiltingBoard("sojenicaBoard", { at = {0, 6.6, 0}, turn = {50, 0, 0}, size = {8, 10.4}, from = "camSojenica",
      nodes = track, links = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 10}}, rideHeight = rideHeight,
      goalMark = stroke { points = regular(3, 0.95), closed = true, width = 0.14, coat = 5, color = "gold", glow = 0.3 },
      handles = { right = "sojenicaHandle2", left = "sojenicaHandle4", up = "sojenicaHandle1", down = "sojenicaHandle3" },
      slider = object "triangle" { at = {track[1][2], track[1][3], rideHeight}, triangleToken(0.7) },
      -- The groove's two ends lie one above the other at its left, with a wall of the rim's stone between them, so that
      -- the triangle is seen to be kept from its goal by that wall and to have to go all the way round.
      extras = { plate { at = {columnsAt[1], 0.3, -0.5}, size = {1.7, 0.5}, depth = 0.3, bevel = 0.08, color = "stone" },
                 item "item_triAnimated" { at = {track[10][2], track[10][3], rideHeight}, slides = {0, 0, -1.2}, eased = true,
                                        pose = {0.002, 0.038, 0.032, -38.136, 205.141, -15.368, 33.88792}, from = "camSojenica",
                                        triangleToken(0.7) } } }),
  -- The canopy over it.
  each({-1, 1}, function(side) return column { at = {side * 8, 0, 3}, height = 15, radius = 0.9 } end),
  block { at = {0, 15, 3}, size = {18, 1.2, 6}, color = "pale", top = "snow" },
  zoom "goSojenicaZoom" { at = {0, 6, 0}, size = {14, 12, 8}, from = "camMiddleChoose" },
}
view "camSojenica" { at = {0, 19.2, 30.4}, look = {0, 6.6, 41} }
view "camSojenicaVia" { at = {0, 10, 24} }
