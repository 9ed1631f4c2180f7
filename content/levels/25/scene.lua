-- The stepped pyramid in the green water. From the sandbank in the south a bridge leads north to the terrace before the
-- pyramid, another east to the islet of a turning column; a third column stands by the start and a fourth on the
-- terrace. Each column turns one level of the pyramid. Behind the pyramid, under its top, lies the row of gravity rooms
-- that leads to the gate.

theme "oasis" { sun = {200, 64} }

particles = import "kit/particles"

-- The pyramid's middle, and each of its levels from the bottom: its half width, its floor and its height.
centre = {0, 0, 40}
tiers = {
  { half = 18, base = 0, height = 10 },
  { half = 14, base = 10, height = 10 },
  { half = 10, base = 20, height = 10 },
  { half = 6, base = 30, height = 7 },
}

-- The world around -------------------------------------------------------------------------------------------------

horizon { at = {0, -20, 0}, floor = "sand", dunes = true, hills = 14, distance = 420, height = 60 }
pyramid { at = {150, -1, 260}, size = {80, 48}, steps = 6 }
pyramid { at = {-170, -1, 300}, size = {60, 36}, steps = 5 }

-- The lake, and the sand that rims it.
water { at = {0, -0.6, 20}, size = {170, 200} }
-- Their sand lies a little above the water and below the paving, so that neither shows through the other.
island { at = {0, -0.3, -88}, size = {60, 30}, depth = 4, squareness = 5, growth = 0.4, surface = "sand" }
island { at = {0, -0.3, 22}, size = {56, 74}, depth = 4, squareness = 8, growth = 0, surface = "sand" }
island { at = {28, -0.3, -50}, size = {18, 18}, depth = 4, squareness = 4, growth = 0.3, surface = "sand" }
island { at = {0, -0.3, 124}, size = {90, 130}, depth = 4, squareness = 8, growth = 0, surface = "sand" }
-- The terrace before the pyramid.
paving { at = {0, 0.05, 2}, size = {40, 26}, stone = 5, worn = 0.15, bed = "rows" }
each({-1, 1}, function(side) return tree { at = {side * 22, 0, 0}, height = 18 } end)
tree { at = {-9, 0, -93}, height = 16 }
tree { at = {12, 0, -86}, height = 19 }
tree { at = {32, 0, -54}, height = 14 }
dune { at = {-60, -1, -100}, size = {60, 8, 30} }
dune { at = {70, -1, -80}, size = {70, 9, 30} }

-- The bridges: north from the sandbank to the terrace, and east to the islet of the second column.
bridge { at = {-4, 0, -58}, size = {7, 30}, spacing = 3 }
group { at = {14, 0, -66}, turn = 50, bridge { size = {6, 22}, spacing = 3 } }

include "levels/25/columns"
include "levels/25/pyramid"
include "levels/25/floors"
include "levels/25/rooms"

-- Viewpoints outside ----------------------------------------------------------------------------------------------

view "camMain" { at = {0, 11, -100}, look = {0, 6, -40} }
-- Seen from the right bridge's head, never pushed.
view "camRightBridge" { at = {4, 7.5, -84}, look = {26, 4, -50} }
view "camLeftbridge" { at = {-4, 7, -76}, look = {-4, 5, -40} }
view "camLeftBridgeAcross" { at = {-4, 7.5, -40}, look = {0, 8, 20} }
view "camInfrontTemple" { at = {0, 8, -9}, look = {0, 12, 30} }

zoom "leftBridgeZoom" { at = {-4, 2, -66}, size = {7, 4, 14}, from = "camMain" }
zoom "rightBridgeZoom" { at = {14, 2, -66}, size = {8, 4, 12}, from = "camMain" }
zoom "templeInFrontZoom" { at = {0, 3, 2}, size = {26, 6, 14}, from = "camLeftBridgeAcross" }
-- Never tapped: the bridges are entered from the start.
zoom "leftBridgeAcrossZoom" { at = {-4, -3, -50}, size = {1, 1, 1}, from = "camRightBridge" }
object "Cube" { at = {0, -4, -60} }
object "Empty" { at = {0, -4, -60} }

-- The notes and jars outside.
-- The first page lies on a reading desk on the sandbank, left where it would be found.
group { at = {-3.2, 2.4, -87}, turn = 15,
  lectern { size = {2.4, 1.9}, height = 2.4, slope = 50, face = "slate",
    note "note1" { at = {0, 0, -0.05}, scale = 0.8, from = "camMain" } } }
jar "pot63" { at = {-9, 0, -75}, shards = {"pot63_1", "pot63_2", "pot63_3"}, from = "camMain" }
jar "pot44" { at = {-7, 0, -81}, shards = {"pot44_1", "pot44_2", "pot44_3"}, from = "camMain" }
jar "pot61" { at = {-12, 0, -5}, shards = {"pot61_1", "pot61_2", "pot61_3"}, from = {"camLeftBridgeAcross", "camInfrontTemple"} }
jar "pot22" { at = {12, 0, -2}, shards = {"pot22_1", "pot22_2", "pot22_3"}, from = {"camLeftBridgeAcross", "camInfrontTemple"} }
jar "pot39" { at = {31, 0, -46}, shards = {"pot39_1", "pot39_2", "pot39_3"}, from = "camColumn2" }
jar "pot54" { at = {-16, 0, -17}, shards = {"pot54_1", "pot54_2", "pot54_3"}, from = "camColumn3" }
each({1, 2, 3, 4}, function(i)
  return object("pot6_" .. i) { at = {-12 + i * 0.9, 0.1, -78 + (i % 2)}, turn = {80, 40 * i, 0},
    disc { radius = 0.6, arc = {0, 100}, depth = 0.12, sides = 8, color = "clay" } }
end)

-- The sand that the opening centre door pours down the front of the top level.
sandDrop "FallingSand" { at = {0, 37.5, 33.5}, width = 6 }
