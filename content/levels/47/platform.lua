-- The first platform, with the second door, and the passage to the big doors.
--
-- The second door takes the circle or the triangle on the desk before it. Then the covers over its two buttons rise, and
-- the bell over them rings the shape's sequence, which the tablets on the door spell too. A shape entered lights its lamp.

paving { at = {0, 0.02, 40}, size = {30, 30}, stone = 5, worn = 0.2 }
each({-1, 1}, function(side)
  return { wall { at = {side * 16, 0, 40}, turn = 90, size = {32, 12, 2}, course = 3.4, top = "snow" },
           drift { at = {side * 12, 0, 32}, size = {6, 1.2, 4} } }
end)

view "camPlatform1" { at = {0, 7.5, 28}, look = {0, 5.5, 56} }
jar "pot3" { at = {-9, 0, 46}, shards = {"pot3_1", "pot3_2", "pot3_3"}, from = "camPlatform1" }
block { at = {8.5, 0, 47}, size = {2.6, 1.5, 2.2}, color = "pale", top = "snow" }
item "item_TriPickup" { at = {8.5, 2.3, 46.8}, turn = {-20, 0, 0}, pose = {0, 0, 0, 150, 129.5, 30.7, 17}, from = "camPlatform1",
                        shapeLooks("triangle") }
boulder { at = {-5, 0, 41}, size = {2.6, 1.4, 2}, top = "snow" }
note "note1" { at = {-5, 1.55, 40.6}, turn = {-55, 15, 0}, from = "camPlatform1" }

-- The second wall and its door ----------------------------------------------------------------------------------------

gateway { at = {0, 0, 56}, size = {32, 17, 2.6}, opening = {9, 12} }
group { at = {0, 17.2, 54.4}, icicles { length = 30, size = 1.4 } }

local front = -0.5
-- A little bell over the buttons: still, or ringing a shape's sequence.
local function doorBell(name, sequence, sign)
  return object(name) { at = {0, 10.9, front - 0.6}, motion = sequence and swingThrough(sequence, 35), frames = sequence and 96 or nil,
    smallBell { size = 0.8 }, sign and group { at = {0, -1, -0.5}, glyph { sign = sign, size = 0.5, coat = 2, color = "ink" } } }
end

object "doorSecond" { at = {0, 0, 56}, slides = {0, -12.4, 0}, eased = true, frames = 30,
  door { size = {9, 12, 1}, color = "dark" },
  box { at = {0, 11.15, front - 0.3}, size = {2.4, 0.3, 0.6}, color = "bronze" },
  doorBell("bellDoor2Off"), doorBell("circleHint", "LRRL", "circle"), doorBell("triangleHint", "RRLR", "triangle"),
  doorBell("squareHint", "LLRR", "square"),
  group { at = {0, 7.3, front}, sequenceTablet { sign = "circle", sequence = "LRRL" } },
  group { at = {0, 5.6, front}, sequenceTablet { sign = "triangle", sequence = "RRLR" } },
  object "buttonHolder2" { at = {0, 0, front},
    lamp("circleOff", {-3.2, 9.1, 0}, { size = 0.55, sign = "circle", color = "slate" }),
    lamp("circleOn", {-3.2, 9.1, 0}, { size = 0.55, sign = "circle", color = "turquoise" }),
    lamp("triangleOff", {3.2, 9.1, 0}, { size = 0.55, sign = "triangle", color = "slate" }),
    lamp("triangleOn", {3.2, 9.1, 0}, { size = 0.55, sign = "triangle", color = "turquoise" }),
    plate { at = {0, 3.4, 0}, size = {5.4, 2.2}, depth = 0.1, color = "slate" },
    pressButton("door2Left", { at = {-1.4, 3.4, -0.1}, arrow = "L", from = "camGate1" }),
    pressButton("door2Right", { at = {1.4, 3.4, -0.1}, arrow = "R", from = "camGate1" }),
    -- The covers over the buttons, which slide aside while a shape is in its place.
    each({{"buttonDoor1", -1.4}, {"buttonDoor2", 1.4}}, function(cover)
      return object(cover[1]) { at = {cover[2], 3.4, -0.75}, slides = {cover[2] * 1.45, 0, 0}, eased = true, frames = 24, from = "camGate1",
        plate { size = {2, 2}, depth = 0.2, color = "stone" } }
    end) },
}

-- The desk before the door with the place for a shape, and the shapes as they show in it.
lectern { at = {0, 1.7, 51.2}, size = {2.8, 2.6}, height = 1.7, slope = 55,
  socket "placeKey2" { size = 2, corners = 16, from = "camGate1", touch = 0.4 },
  -- What goes in: the circle or the triangle.
  group { at = {-1.05, 0.95, -0.1}, glyph { sign = "circle", size = 0.45, coat = 2, color = "trim" } },
  group { at = {1.05, 0.95, -0.1}, glyph { sign = "triangle", size = 0.45, coat = 2, color = "trim" } },
  object "circlePlaced" { at = {0, 0, -0.2}, shapeLooks("circle") },
  object "trianglePlaced" { at = {0, 0, -0.2}, shapeLooks("triangle") } }

zoom "door2Zoom" { around = "doorSecond", from = "camPlatform1" }
view "camGate1" { at = {0, 8.2, 42}, look = {0, 5.6, 56} }
zoom "goThirdGateZoom" { at = {0, 6, 57}, size = {9, 12, 3}, from = "camGate1" }

-- The passage and the big doors ---------------------------------------------------------------------------------------

paving { at = {0, 0.02, 70}, size = {16, 24}, stone = 5, worn = 0.15 }
each({-1, 1}, function(side) return wall { at = {side * 9, 0, 69.5}, turn = 90, size = {24, 14, 2}, course = 3.4, top = "snow" } end)
view "camBigDoorVia1" { at = {0, 7, 61}, look = {0, 6.5, 82} }
view "camBigDoor" { at = {0, 7.4, 68.5}, look = {0, 5.8, 82} }
jar "pot5" { at = {3.4, 0, 78.6}, shards = {"pot5_1", "pot5_2", "pot5_3"}, from = "camBigDoor" }
block { at = {-3.4, 0, 77.8}, size = {2.4, 1.3, 2}, color = "pale", top = "snow" }
item "item_SquarePickup" { at = {-3.4, 2.05, 77.6}, turn = {-20, 0, 0}, pose = {0, 0, 0, 150, 129.5, 30.7, 17}, from = "camBigDoor",
                           shapeLooks("square") }

wall { at = {0, 0, 82}, size = {40, 18, 2.4}, openings = {{14, 15}}, course = 3.4 }
block { at = {0, 15, 82}, size = {15, 1.4, 3}, color = "pale", top = "snow" }
local leverTravel = 2
local function leaf(name, hinge, way, lever, pull)
  return object(name) { at = {hinge, 0, 81.4}, turns = {0, way * 100, 0}, eased = true, frames = 40,
    block { at = {-way * 3.5, 0, 0}, size = {7, 15, 0.8}, color = "dark", tone = 1.2 },
    group { at = {-way * 3.5, 0, -0.4}, frame { at = {0, 7.5, 0}, size = {5.6, 13.4}, width = 0.3, depth = 0.12, color = "trim", tone = 0.8 } },
    pullHandle(lever, { at = {-way * 4.6, pull < 0 and 6.6 or 4.5, -0.4}, travel = leverTravel, way = pull, from = "camBigDoor" }) }
end
leaf("bigDoor1", -7, -1, "leverBig1", -1)
leaf("bigDoor2", 7, 1, "leverBig2", 1)
zoom "upPlatformZoom" { at = {0, 7, 82}, size = {13, 14, 3}, from = "camBigDoor" }
