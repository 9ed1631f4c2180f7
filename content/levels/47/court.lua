-- The court before the first door. The door has two buttons under four lamps that count the presses, and a little bell
-- that the button on the wall beside it rings through the door's sequence; the tablet over the buttons spells it.

trail { points = {{0, -22}, {1, -10}, {0, 4}, {0, 14}} }
drift { at = {-12, 0, -4}, size = {9, 1.4, 6} }; drift { at = {13, 0, -2}, size = {8, 1.2, 5} }
drift { at = {-16, 0, 12}, size = {7, 1.6, 5} }
grove { points = {{-20, -8, 18}, {22, -6, 20}, {-27, 6, 22}, {28, 10, 18}, {-34, -20}, {34, -16}} }

view "camMain" { at = {0, 7.5, -8}, look = {0, 5.5, 22} }
jar "pot1" { at = {-7, 0, 6}, shards = {"pot1_1", "pot1_2", "pot1_3"}, from = "camMain" }
object "Cube" { at = {7.5, 0, 8}, block { size = {2.2, 2.2, 2.2}, color = "stone", top = "snow" } }
zoom "platform1LeftZoom" { at = {0, 5.5, 17}, size = {14, 11, 6}, from = "camMain" }

-- The first wall and its door -----------------------------------------------------------------------------------------

gateway { at = {0, 0, 22}, size = {52, 16, 2.6}, opening = {8, 11} }
group { at = {0, 16.2, 20.4}, icicles { length = 46, size = 1.4 } }
each({-1, 1}, function(side) return banner { at = {side * 9, 14.4, 20.6}, size = {2.4, 6}, sign = "triangle" } end)

view "camFirstMid" { at = {0, 7, 6}, look = {0, 5.6, 22} }
view "camDoorAction2" { at = {-9, 7, 10}, look = {0, 5, 22} }
jar "pot2" { at = {-3.6, 0, 13.4}, shards = {"pot2_1", "pot2_2", "pot2_3"}, from = "camFirstMid" }

-- The circle lies on a stone by the wall.
block { at = {2.5, 0, 13.2}, size = {2.6, 1.5, 2.2}, color = "pale", top = "snow" }
item "item_CirclePickup" { at = {2.5, 2.25, 13}, turn = {-20, 0, 0}, pose = {0, 0, 0, 18.6, -53.6, -149.3, 17}, from = {"camFirstMid", "camBells"},
                           shapeLooks("circle") }

local doorFront = -0.5
object "doorFirst" { at = {0, 0, 22}, slides = {0, -11.2, 0}, eased = true, frames = 30,
  door { size = {8, 11, 1}, color = "dark" },
  -- The tablet of the sequence.
  group { at = {0, 7.3, doorFront}, sequenceTablet { sequence = "RRLR", width = 4.6 } },
  lamp("hStart1", {-1.8, 5.7, doorFront}), lamp("hStart2", {-0.6, 5.7, doorFront}),
  lamp("hStart3", {0.6, 5.7, doorFront}), lamp("hStart4", {1.8, 5.7, doorFront}),
  -- The little bell on its bracket, and a second bracket that holds it still when it is not ringing.
  box { at = {0, 10.3, doorFront - 0.3}, size = {3.6, 0.3, 0.6}, color = "bronze" },
  object "empBell1" { at = {0, 10.05, doorFront - 0.6},
    object "bell1" { motion = swingThrough("RRLR", 35), frames = 96, smallBell { size = 0.8 } } },
  object "empBell2" { at = {0, 10.05, doorFront - 0.6} },
  object "buttonHolderStart" { at = {0, 3.4, doorFront},
    plate { size = {5.4, 2.2}, depth = 0.1, color = "slate" },
    pressButton("doorStartLeft", { at = {-1.4, 0, -0.1}, arrow = "L", from = "camBells" }),
    pressButton("doorStartRight", { at = {1.4, 0, -0.1}, arrow = "R", from = "camBells" }) },
}

-- The button that rings the little bell, on the pillar left of the door: the triangle's sequence is the door's.
group { at = {-4.95, 0, 20.15},
  plate { at = {0, 5.2, -0.05}, size = {1.8, 3.4}, depth = 0.1, color = "slate" },
  glyph { at = {0, 6.2, -0.12}, sign = "triangle", size = 0.9, coat = 2, color = "trim" } }
button "triHintButton" { at = {-4.95, 4.6, 20.02}, size = 1.2, depth = 0.4, color = "gold", from = "camBells",
  group { at = {0, 0, -0.4}, glyph { sign = "dot", size = 0.4, coat = 2, color = "turquoise", glow = 0.4 } } }

zoom "bells1Zoom" { around = "doorFirst", from = "camFirstMid" }
view "camBells" { at = {-1.5, 6.2, 9.2}, look = {-1.5, 6.2, 22} }
view "camFirstVia" { at = {0, 7, 19}, look = {0, 6, 40} }
zoom "platform1RightZoom" { at = {0, 5.5, 22}, size = {8, 11, 3}, from = {"camBells", "camFirstMid"} }
