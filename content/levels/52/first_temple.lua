-- The first temple, at the north of the yard, open to the sky like every hall of the monastery. The four columns open its door. Inside, a chamber on each side holds a
-- board of four quarters: the left one is behind a door that the finger lifts, the right one behind a door that the
-- left board opens, and the right board opens the niche in the back wall where the triangle lies.

-- Big stones: the monastery is built of long blocks, and its floors of wide slabs.
local kitWall, kitPaving = wall, paving
local function wall(o) o.course = o.course or 6; return kitWall(o) end
local function paving(o) o.stone = math.max(o.stone or 4, 7); return kitPaving(o) end

local parts = include "levels/52/parts"

local front = -20
group { at = {0, 0, front},
  wall { size = {40, 18, 3}, openings = {{10, 12}} },
  doorway { opening = {10, 12}, depth = 4, sign = "sun" },
  wall { at = {-20, 0, 16}, turn = 90, size = {32, 18, 3}, openings = {{6, 7.5, x = -8}} },
  wall { at = {20, 0, 16}, turn = 90, size = {32, 18, 3}, openings = {{6, 7.5, x = -8}} },
  wall { at = {0, 0, 32}, size = {40, 18, 3} },
  paving { at = {0, 0.04, 16}, size = {38, 30}, stone = 4 },
  icicles { at = {-5, 12.8, -2.2}, length = 10, size = 0.9 },
  -- The side chambers.
  each({-1, 1}, function(side)
    return group { at = {side * 29, 0, 24},
      wall { at = {side * 8.5, 0, 0}, turn = 90, size = {18, 12, 2} },
      wall { at = {0, 0, -8.5}, size = {18, 12, 2} },
      wall { at = {0, 0, 8.5}, size = {18, 12, 2} },
      paving { at = {0, 0.04, 0}, size = {16, 16}, stone = 3 },
      roof { at = {0, 12, 0}, size = {20, 5, 20}, style = "pyramid" } }
  end),
  -- Pillars along the hall.
  each({{-12, 10}, {12, 10}, {-12, 18}, {12, 18}}, function(p) return column { at = {p[1], 0, p[2]}, height = 16, radius = 1.1 } end),
}
-- The doorways of the side chambers, dressed towards the hall: a square for the left board, a bolt for the right.
group { at = {-20, 0, front + 24}, turn = -90, doorway { opening = {6, 7.5}, depth = 3.6, sign = "square" } }
group { at = {20, 0, front + 24}, turn = 90, doorway { opening = {6, 7.5}, depth = 3.6, sign = "square" } }
door "doorTempleFront" { at = {0, 0, front}, size = {10, 12, 1.2}, slides = {0, 12.4, 0}, sign = "sun" }
zoom "templeFrontZoom" { at = {0, 6, front - 2}, size = {12, 12, 3}, from = "camCentral" }
view "camTemple1Door" { at = {0, 8, front - 22}, look = {0, 6.5, front} }
zoom "t1InsideGoZoom" { at = {0, 6, front}, size = {10, 12, 2}, from = "camTemple1Door" }
view "camTemple1Inside" { at = {0, 8, front + 4}, look = {0, 6, front + 30} }

-- The beam that the columns light, from the temple's gable to the receiver over the door.
group { at = {0, 0, front},
  object "laserLeftHolder" { at = {-14, 15, -2.2},
    cylinder { radius = 0.9, height = 1.2, sides = 10, color = "trim" },
    object "laserLeftSphere" { at = {0, 1.6, 0},
      ball { radius = 0.8, sides = 10, color = "ice", glow = 0.4 },
      beam "laserBeamLeft" { scale = {0.14, 1, 1} } } } }
object "Cube" {
  object "5631" { at = {0, 16.6, front - 2.2},
    object "doorReciver2" { ball { radius = 0.9, sides = 10, color = "red", glow = 0.4 }, solid = true } },
  object "6205" { at = {-58.6, 12, 64},
    object "doorReciver" { ball { radius = 1.1, sides = 10, color = "red", glow = 0.45 }, solid = true } } }

-- The left chamber: its door sinks with the finger, and its board makes a square of four quarters.
local left, right = -29, 29

object "empDoorT1left" { at = {-20, 0, front + 24}, turn = 90,
  -- It sinks with the finger: a grip at its top, and the way down on a plate under it, on the side towards the hall.
  door "doorT1left" { size = {6, 7.5, 0.8}, slides = {0, -7.6, 0}, eased = false, from = "camt1InsideLeftVia", touch = 0.2,
    group { turn = 180,
      grip { at = {0, 6.2, -0.4}, length = 2.6 },
      plate { at = {0, 3.6, -0.4}, points = rectangle(1.8, 2.6, 0.3), depth = 0.2, bevel = 0.05, color = "bronze" },
      glyph { at = {0, 3.6, -0.62}, turn = {0, 0, 180}, sign = "arrow", size = 1.7, color = "turquoise", glow = 0.4 } } } }
zoom "t1InsideLeftZoom" { at = {-19, 4, front + 24}, size = {2, 8, 7}, from = "camTemple1Inside" }
view "camt1InsideLeftVia" { at = {0, 6.5, front + 24}, look = {-20, 4, front + 24} }
zoom "t1PuzzleLeftZoom" { at = {-20, 3.75, front + 24}, size = {2, 7.5, 6}, from = "camt1InsideLeftVia" }
view "camt1InsideLeft" { at = {-23, 6, front + 25.5}, look = {-37, 5.2, front + 25.5} }
group { at = {left - 7.4, 0, front + 24}, turn = -90,
  parts.dropBoard { name = "p1Holder", step = 1.5, from = "camt1InsideLeft", cells = "empP1_",
    cell = function(r, c) return 2 * r + c + 1 end, reset = "p1Reset", cover = "reset1Hider",
    layout = { "aS", "Sb", "cS", "Sd" }, goal = { "..", "..", "ab", "cd" },
    supports = { "p1Dropper1", "p1Dropper2", "p1Dropper3", "p1Dropper4" },
    pieces = { "p1Solution4", "p1Solution2", "p1Solution3", "p1Solution1" },
    -- It lifts the door of the other chamber.
    extra = parts.opens(10.3, 2.6, {
      glyph { at = {-0.6, 0.85, 0}, sign = "square", size = 0.5, color = "trim" },
      patch { at = {-0.6, -0.3, 0}, points = rectangle(1.3, 1.5), color = "dark", tone = 1.25 },
      glyph { at = {0.9, 0, -0.01}, sign = "arrow", size = 1, color = "gold", glow = 0.3 } }) } }
jar "pot3" { at = {left - 4, 0, front + 28}, shards = {"pot3_1", "pot3_2", "pot3_3"}, from = "camt1InsideLeft" }

-- The right chamber, behind the door that the left board opens.
object "empDoorT1Right" { at = {20, 0, front + 24}, turn = -90,
  door "doorT1Right" { size = {6, 7.5, 0.8}, slides = {0, 7.6, 0}, from = "camTemple1Inside", solid = true } }
view "camInsideLeftAction" { at = {-4, 8, front + 6}, look = {20, 4, front + 24} }
-- Behind the door, so that the door takes the taps until the left board lifts it.
zoom "t1InsideRightZoom" { at = {21.6, 3.7, front + 24}, size = {2, 7.2, 5.8}, from = "camTemple1Inside" }
view "camt1InsideRightVia" { at = {8, 6.5, front + 24}, look = {20, 5, front + 24} }
view "camt1InsideRight" { at = {23, 6, front + 22.5}, look = {37, 5.6, front + 22.5} }
group { at = {right + 7.4, 0, front + 24}, turn = 90,
  parts.dropBoard { name = "p2Holder", step = 1.5, from = "camt1InsideRight", cells = "empP2_",
    cell = function(r, c) return 2 * r + c + 1 end, reset = "p2reset", cover = "reset2Hider",
    layout = { "ab", "SS", "Sd", "cS", "SB" }, goal = { "..", "..", "ab", "cd", "SB" },
    supports = { "p2Dropper1", "p2Dropper2", "p2Dropper3", "p2Dropper4", "p2Dropper5" },
    pieces = { "p2Solution4", "p2Solution3", "p2Solution1", "p2Solution2" },
    -- It parts the two leaves of the niche in the hall, each with its triangle.
    extra = parts.opens(11.2, 1.6, each({-1, 1}, function(side)
      return { patch { at = {side * 0.62, 0, 0}, points = rectangle(1.1, 1), color = "dark", tone = 1.2 },
               glyph { at = {side * 0.62 - side * 0.2, 0, -0.01}, sign = "triangle", size = 0.55, color = "pale" },
               glyph { at = {side * 1.7, 0, -0.01}, turn = {0, 0, -90 * side}, sign = "arrow", size = 0.7, color = "gold", glow = 0.3 } }
    end)) } }
jar "pot4" { at = {right + 4, 0, front + 20}, shards = {"pot4_1", "pot4_2", "pot4_3"}, from = "camt1InsideRight" }

-- The niche in the back wall: two leaves that the right board slides apart, and the triangle behind them.
group { at = {0, 0, front + 28.5},
  box { at = {0, 4.4, 1}, size = {8, 8.8, 2}, color = "stone", top = "snow" },
  patch { at = {0, 6.5, -0.02}, points = rectangle(5.6, 3.8), color = "slate" },
  box { at = {0, 3.9, -0.6}, size = {6.4, 0.6, 1.2}, color = "pale", top = "snow" },
  box { at = {0, 4.9, -0.5}, size = {1.4, 1.4, 1}, color = "pale" },
  frame { at = {0, 6.5, -1.5}, size = {7, 5}, width = 0.5, depth = 0.5, color = "trim" } }
object "empHandle2Holder" { at = {0, 0, front + 27.2},
  object "handle2Base" { at = {0, 4.5, 0},
    object "handle2door1" { at = {-1.5, 2, -0.2}, slides = {-3, 0, 0}, frames = 24, box { size = {3, 4, 0.4}, color = "dark", tone = 1.2 },
      glyph { at = {0.6, 0, -0.22}, sign = "triangle", size = 1.2, color = "pale" } },
    object "handle2door2" { at = {1.5, 2, -0.2}, slides = {3, 0, 0}, frames = 24, box { size = {3, 4, 0.4}, color = "dark", tone = 1.2 },
      glyph { at = {-0.6, 0, -0.22}, sign = "triangle", size = 1.2, color = "pale" } } } }
item "item_tri" { at = {0, 6.4, front + 28}, pose = {-0.114, -0.12, 0.033, 16.53, -89.025, -133.292, 20}, from = "camHandle2",
  plate { points = {{-0.9, -0.7}, {0, 0.85}, {0.9, -0.7}}, depth = 0.3, bevel = 0.06, color = "gold", glow = 0.3 } }
zoom "t1HandleZoom" { at = {0, 6, front + 26.4}, size = {7, 6, 1}, from = "camTemple1Inside" }
view "camHandle2" { at = {0, 6.5, front + 18}, look = {0, 6.2, front + 30} }
jar "pot5" { at = {-5, 0, front + 28}, shards = {"pot5_1", "pot5_2", "pot5_3"}, from = "camHandle2" }
