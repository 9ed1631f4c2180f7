-- North of the yard, up the stairs: the terrace behind the first temple and the middle gate that the tower's beam holds
-- open; the inner temple, whose board opens its hall of risers; and higher still, the bell tower, the end door and the
-- portal.

-- Big stones: the monastery is built of long blocks, and its floors of wide slabs.
local kitWall, kitPaving = wall, paving
local function wall(o) o.course = o.course or 6; return kitWall(o) end
local function paving(o) o.stone = math.max(o.stone or 4, 7); return kitPaving(o) end

local parts = include "levels/52/parts"

-- A flight of plain steps climbing from its origin towards +z by `rise` over `run`.
local function flight(width, rise, run)
  local count = math.max(1, math.floor(rise / 0.85 + 0.5))
  return each(1, count, function(i)
    local front = run * (i - 1) / count
    return box { at = {0, rise * (i - 0.5) / count, (front + run) / 2}, size = {width, rise / count, run - front}, color = "paving", top = "snow" }
  end)
end

-- A path of wide flags through points {x, z}, one flag across.
local function path(points, width)
  return each(1, #points - 1, function(i)
    local a, b = {points[i][1], i % 2 * 0.02, points[i][2]}, {points[i + 1][1], i % 2 * 0.02, points[i + 1][2]}
    local along = space.sub(b, a)
    return kitPaving { at = space.between(a, b, 0.5), turn = space.heading(along), size = {width, space.length(along)}, stone = width,
                       length = 3.2, worn = 0.05, color = "paving" }
  end)
end

local up = 12
-- The stairs climb east along the first temple's front, so that their foot stands in the yard's view, between two
-- braziers at the end of a path from the columns; the ledge at their top runs north to the terrace behind the temple.
local stairFoot, stairZ = 21, -31
group {
  group { at = {stairFoot, 0, stairZ}, turn = 90, flight(8, up, 20) },
  each({-1, 1}, function(side) return brazier { at = {stairFoot - 1.5, 0, stairZ + side * 6.5} } end),
  path({{6, -51}, {9, -42}, {stairFoot - 2, stairZ}}, 5),
  box { at = {45.5, up / 2 - 0.5, -10.5}, size = {9, up + 1, 49}, color = "rock", top = "snow" },
  box { at = {-5, up / 2 - 0.5, 30}, size = {110, up + 1, 32}, color = "rock", top = "snow" },
  balustrade { at = {14, up, 14.6}, length = 60, height = 2.4 },
  each({{-2, up, 42}, {44, up, 36}}, function(d) return drift { at = {d[1], d[2] + 0.2, d[3]}, size = {6, 1.4, 4} } end),
}
zoom "upStairsStartZoom" { at = {stairFoot + 1, 3, stairZ}, size = {8, 6, 15}, from = "camCentral" }
view "camUp1" { at = {36, up + 7, 24}, look = {22, up + 4, 46} }
object "Cylinder" { at = {34, up, 40}, column { height = 12, radius = 1 } }

-- The middle gate and the inner temple's yard ----------------------------------------------------------------------------

local gateX, south, doorZ = 22, 46, 93
group { at = {0, up, 0},
  box { at = {19, -0.5, 72}, size = {64, 1, 54}, color = "rock", top = "snow" },
  group { at = {19, 0, south}, wall { size = {64, 16, 3}, openings = {{10, 12, x = gateX - 19}} } },
  group { at = {gateX, 0, south}, doorway { opening = {10, 12}, depth = 4 } },
  wall { at = {-13, 0, 95}, turn = 90, size = {98, 16, 3} },
  wall { at = {51, 0, 95}, turn = 90, size = {98, 16, 3} },
  paving { at = {19, 0.03, 70}, size = {60, 46}, stone = 5, worn = 0.2 },
  each({{0, 60}, {40, 58}, {8, 84}}, function(d) return drift { at = {d[1], 0.2, d[2]}, size = {6, 1.4, 4} } end),
}
-- The gate sinks into the ground while the tower's beam holds it open, so that nothing of it stands over the wall. Its
-- top is a lit band with the bolt, hidden in the wall over the opening while it is shut; sunk, it is the gate's lit sill.
object "largeGateMid" { at = {gateX, up, south}, slides = {0, -12.2, 0}, frames = 48, eased = true,
  door { size = {10, 12, 1.2}, sign = "bolt" },
  -- The tower window's red frame round its bolt: the beam from that window holds it open.
  frame { at = {0, 9.1, -0.66}, size = {4.4, 4.4}, width = 0.35, depth = 0.12, color = "trim", glow = 0.2 },
  box { at = {0, 12.5, 0}, size = {10, 1, 1.2}, color = "gold", glow = 0.6 },
  each({-3, 0, 3}, function(x) return glyph { at = {x, 12.5, -0.62}, turn = {0, 0, 90}, sign = "bolt", size = 0.8, color = "pale", glow = 0.4 } end) }
-- A path across the terrace to the gate, between two braziers, and on beyond it to the inner temple's door.
group { at = {0, up, 0},
  path({{32, 24}, {gateX, south - 3}}, 4.5),
  path({{gateX, south + 2}, {gateX, doorZ - 6}}, 5),
  each({-1, 1}, function(side) return brazier { at = {gateX + side * 8.5, 0, south - 4} } end),
}
zoom "goTempleYardZoom" { at = {gateX, up + 6, south}, size = {10, 12, 2}, from = "camUp1" }
view "camTempleInsideVia" { at = {gateX, up + 6.5, south - 3}, look = {gateX, up + 6, south + 20} }
view "camTempleInside" { at = {gateX, up + 8, 70}, look = {gateX, up + 8, 93} }
jar "pot8" { at = {gateX + 7, up, 84}, shards = {"pot8_1", "pot8_2", "pot8_3"}, from = "camTempleInside" }

-- The inner temple's door, with the board of six bars on it.
group { at = {19, up, doorZ}, wall { size = {64, 20, 3}, openings = {{18, 17, x = gateX - 19}} } }
-- Its doorway: two posts, each with a red band under its head, and a lintel over them.
group { at = {gateX, up, doorZ - 1.5}, shade = 0.18,
  each({-1, 1}, function(side)
    return group { at = {side * 10, 0, 0},
      box { at = {0, 0.4, 0}, size = {2.7, 0.8, 4.7}, color = "dark", tone = 1.15 },
      box { at = {0, 8.5, 0}, size = {2, 17, 4}, color = "pale" },
      box { at = {0, 15.9, 0}, size = {2.1, 0.35, 4.1}, color = "trim" } }
  end),
  box { at = {0, 18.1, 0}, size = {23.4, 2.2, 4.6}, color = "pale" },
  box { at = {0, 18.1, -2.32}, size = {21, 0.3, 0.05}, color = "trim" },
  box { at = {0, 19.55, 0}, size = {24.4, 0.7, 5.2}, color = "stone" } }
local board5 = parts.dropBoard { name = "p5Holder", at = {-2.4, 0, -0.6}, step = 1.4, from = "camTempleInside", cells = "empP5_",
    cell = function(r, c) return 6 * r + c + 1 end, reset = "p5eset", cover = "reset5Hider", coverAt = {gateX - 2.4, up, doorZ - 0.6},
    layout = { "SSSSSS", "SSSSSB", "SSSSSS", "BSSBRS", "LSLLSS", "SSSMRS", "LBLSSS", "SRRRBR", "SMSLMS" },
    goal = { "......", ".....B", "......", "B..B..", "......", "...LR.", ".BLMR.", "LRLRB.", "LMRLMR" },
    supports = each(1, 34, function(i) return "p5Dropper" .. i end),
    pieces = { "p5Solution3", "p5Solution1", "p5Solution4", "p5Solution5", "p5Solution2", "p5Solution6", "p5Solution10",
               "p5Solution11", "p5Solution7", "p5Solution8", "p5Solution9", "p5Solution14", "p5Solution13", "p5Solution12",
               "p5Solution15" },
    -- It slides its door aside, into the wall: the door with its board, then the doorway open.
    extra = parts.opens(16.3, 1.2, {
      patch { at = {-1.3, 0, 0}, points = rectangle(1.1, 0.95), color = "dark", tone = 1.25 },
      patch { at = {-1.3, 0, -0.01}, points = rectangle(0.45, 0.55), color = "pale" },
      glyph { at = {0, 0, -0.01}, turn = {0, 0, -90}, sign = "arrow", size = 0.7, color = "gold", glow = 0.3 },
      patch { at = {1.3, 0, 0}, points = rectangle(1.1, 0.95), color = "black" },
      stroke { at = {1.3, 0, -0.01}, points = {{-0.5, -0.48}, {-0.5, 0.48}, {0.5, 0.48}, {0.5, -0.48}}, width = 0.1, coat = 2, color = "trim" } }) }
-- A slab of the temple's own doors, its trim round its edge: shut until the board on it is done.
object "doorOutTemple" { at = {gateX, up, doorZ}, slides = {-19, 0, 0}, frames = 48, eased = true,
  door { size = {18, 17, 1} }, board5[1] }
group { board5[2] }
zoom "goInTopZoom" { at = {gateX, up + 7, doorZ}, size = {18, 14, 2}, from = "camTempleInside" }

-- The hall of risers ------------------------------------------------------------------------------------------------------

group { at = {0, up, 0},
  box { at = {19, -0.5, 118}, size = {64, 1, 50}, color = "rock", top = "snow" },
  paving { at = {19, 0.03, 118}, size = {60, 46}, stone = 4 },
  wall { at = {19, 0, 142}, size = {64, 18, 3} },
  wall { at = {-13, 0, 112}, turn = 90, size = {4, 18, 3} },
  wall { at = {-13, 0, 128}, turn = 90, size = {28, 18, 3} },
  -- The room of the first model, in the hall's north-west corner, with the door that the finger sinks.
  wall { at = {2.5, 0, 136}, turn = 90, size = {12, 18, 1.6} },
  wall { at = {-5.5, 0, 130}, size = {15, 18, 1.6}, openings = {{6, 9, x = 0.5}} },
  -- The wall before the second box, with its door.
  wall { at = {31, 0, 103}, turn = 90, size = {14, 18, 2} },
  wall { at = {31, 0, 134}, turn = 90, size = {16, 18, 2}, openings = {{8, 10, x = 4}} },
  each({{-4, 100}, {44, 100}}, function(p) return column { at = {p[1], 0, p[2]}, height = 18, radius = 1 } end),
}
view "camTopIn" { at = {gateX, up + 8, doorZ + 4}, look = {gateX - 2, up + 5, 124} }
jar "pot9" { at = {15, up, 110}, shards = {"pot9_1", "pot9_2", "pot9_3", "pot9_4"}, from = "camTopIn" }

-- The first box, to the west, and the room of its model behind the door that the finger lifts.
local box1 = {4, up, 121}
parts.risers { name = "riserp1Holder", at = box1, stem = "riserP1_", step = 2.4, depth = 6, from = "camRisers1" }
object "empRiserCamCrane" { at = {box1[1], box1[2] + 2, box1[3]}, view "camRisers1" { at = {0, 10, -8.5}, look = {0, 0, 0} } }
zoom "goRotators1Zoom" { at = {9, up + 4, 118}, size = {6, 8, 2}, from = "camTopIn" }
view "camInsideTop" { at = {-3, up + 7, 110.5}, look = {-5, up + 5, 130} }
zoom "goRotatorsZoom" { at = box1, size = {9, 6, 9}, from = "camInsideTop" }
object "empDoorTempleLeft" { at = {-5, up, 129.1},
  door "doorTempleLeft" { size = {6, 9, 0.8}, slides = {0, -9.2, 0}, eased = false, from = "camInsideTop", touch = 0.2,
    -- A grip over a plate with the way down: the door sinks with the finger.
    grip { at = {0, 7.4, -0.4}, length = 2.6 },
    plate { at = {0, 4.6, -0.4}, points = rectangle(1.8, 2.6, 0.3), depth = 0.2, bevel = 0.05, color = "bronze" },
    glyph { at = {0, 4.6, -0.62}, turn = {0, 0, 180}, sign = "arrow", size = 1.7, color = "turquoise", glow = 0.4 },
    glyph { at = {0, 2.6, -0.42}, turn = {0, 0, 180}, sign = "chevron", size = 0.9, color = "turquoise", glow = 0.4 } } }
zoom "hint1TopGoZoom" { at = {-5, up + 4.5, 130}, size = {6, 9, 2}, from = "camInsideTop" }
group { at = {-5, up, 137},
  parts.riserModel { at = {0, 0.8, 0}, step = 0.9, depth = 1.7, heights = {3, 1, 3, 3, 1, 3, 3, 1, 3} },
  box { at = {0, 0.4, 0}, size = {3.6, 0.8, 3.6}, color = "stone", top = "snow" } }
view "canHintBack" { at = {-5, up + 4.6, 131.8}, look = {-5, up + 1.4, 137} }

-- The second box, to the east, behind the door that the first box opens, and its model in the hall's south-east corner.
local box2 = {41, up, 124}
parts.risers { name = "riserp2Holder", at = box2, stem = "riserP2_", step = 2.4, depth = 6, from = "camRisers2" }
object "empRiser2CamCrane" { at = {box2[1], box2[2] + 2, box2[3]}, view "camRisers2" { at = {0, 10, -8.5}, look = {0, 0, 0} } }
-- A plaque behind the box: what it opens is the niche of the key, across the hall to the west. Its key is lit behind a
-- leaf like the niche's own, which goes aside into the plaque's sleeve as the niche opens: the box is done.
local plaque = {box2[1], up + 6.2, box2[3] + 6.5}
group { at = {box2[1], up, box2[3] + 6.5},
  cylinder { radius = 0.2, height = 5.4, sides = 6, color = "stone" },
  group { at = {0, 6.2, 0}, mural { size = {6.6, 1.8}, face = "slate", border = "trim" },
    glyph { at = {-2.4, 0, -0.05}, turn = {0, 0, 90}, sign = "arrow", size = 1.1, color = "gold", glow = 0.3 },
    glyph { at = {-0.8, 0, -0.05}, sign = "key", size = 1.1, color = "gold", glow = 0.6 },
    box { at = {1.85, 0, -0.5}, size = {3.5, 2.2, 0.5}, color = "stone", top = "snow" } } }
object "empDoorTempleInRight" { at = {31, up, 130}, turn = -90,
  door "doorTempleInRight" { size = {8, 10, 0.8}, slides = {0, 10.2, 0} } }
zoom "goRotators2Zoom" { at = {31, up + 5, 130}, size = {2, 10, 8}, from = "camTopIn" }
view "camViaInsideTop" { at = {26, up + 7, 122}, look = {40, up + 4, 130} }
view "camActionRot" { at = {18, up + 8, 112}, look = {31, up + 5, 130} }
group { at = {25.5, up, 112}, parts.riserModel { at = {0, 1.2, 0}, step = 0.9, depth = 1.7, heights = {3, 2, 1, 3, 2, 1, 3, 2, 1} },
  box { at = {0, 0.6, 0}, size = {3.6, 1.2, 3.6}, color = "stone", top = "snow" } }
zoom "hint2TopGoZoom" { at = {25.5, up + 2, 112}, size = {4, 4, 4}, from = "camTopIn" }
view "canHintBack2" { at = {25.5, up + 5, 106}, look = {25.5, up + 1.6, 112} }

-- The bell key, in the niche of the north wall behind two leaves that the second box slides apart.
group { at = {gateX, up, 140.5},
  box { at = {0, 4.4, 0}, size = {8, 8.8, 2}, color = "stone", top = "snow" },
  patch { at = {0, 6.5, -1.02}, points = rectangle(5.6, 3.8), color = "slate" },
  box { at = {0, 3.9, -1.6}, size = {6.4, 0.6, 1.2}, color = "pale", top = "snow" },
  box { at = {0, 4.9, -1.5}, size = {1.4, 1.4, 1}, color = "pale" } }
object "empHandle3Holder" { at = {gateX, up, 138.2},
  object "handle3Base" { at = {0, 4.5, 0},
    object "handle3door1" { at = {-1.5, 2, 0}, slides = {-3, 0, 0}, frames = 24, box { size = {3, 4, 0.4}, color = "dark", tone = 1.2 },
      glyph { at = {0.6, 0, -0.22}, sign = "key", size = 1.2, color = "pale" } },
    object "handle3door2" { at = {1.5, 2, 0}, slides = {3, 0, 0}, frames = 24, touch = {at = {0, 0, 0}, size = {3, 4, 0.4}},
      box { size = {3, 4, 0.4}, color = "dark", tone = 1.2 },
      glyph { at = {-0.6, 0, -0.22}, sign = "key", size = 1.2, color = "pale" },
      -- Its small likeness over the lit key of the plaque by the second box.
      group { at = {plaque[1] - 0.8 - (gateX + 1.5), plaque[2] - (up + 6.5), plaque[3] - 0.16 - 138.2},
        box { size = {1.5, 1.5, 0.1}, color = "dark", tone = 1.2 },
        glyph { at = {0, 0, -0.06}, sign = "key", size = 0.9, color = "pale" } } } } }
item "item_keyBell" { at = {gateX, up + 6.4, 139}, pose = {0, 0, 0, 29.936, -74.747, -131.158, 20}, from = "camTopKey", key { } }
zoom "keyMidTopZoom" { at = {gateX, up + 6, 137.4}, size = {7, 6, 1}, from = "camTopIn" }
view "camTopKey" { at = {gateX, up + 6.5, 127}, look = {gateX, up + 6.2, 139} }

-- The high terrace: the bell tower and the end door ------------------------------------------------------------------

local high = 24
group {
  box { at = {-36, high / 2 - 0.5, 92}, size = {44, high + 1, 124}, color = "rock", top = "snow" },
  group { at = {-4, up, 36}, turn = -90, stairs { size = {8, high - up, 22} } },
  each({{-48, 44}, {-22, 74}, {-50, 96}}, function(d) return drift { at = {d[1], high + 0.2, d[2]}, size = {6, 1.4, 4} } end),
}
zoom "upStairs2Zoom" { at = {-6, up + 3, 36}, size = {4, 6, 8}, from = "camUp1" }
view "camUpVia1" { at = {28, up + 7, 28}, look = {0, up + 6, 36} }
view "camUpVia2" { at = {-6, up + 13.5, 36}, look = {-26, high + 4, 38} }
view "camUp2" { at = {-24, high + 7, 40}, look = {-30, high + 5, 70} }
jar "pot22" { at = {-27, high, 50}, shards = {"pot22_1", "pot2_2", "pot22_3"}, from = "camUp2" }

-- The bell tower: a door with the socket of the bell key, and the bell up its ladders.
local bellTower = {-42, high, 70}
group { at = bellTower,
  each(0, 7, function(k)
    local side = 2 * 8 * math.tan(math.rad(22.5)) + 0.5
    return group { turn = k * 45, wall { at = {0, 0, 8}, size = {side, 26, 1.6}, openings = k == 4 and {{5, 8}} or {} } }
  end),
  group { at = {0, 26, 0}, roof { size = {20, 8, 20}, style = "pyramid" } },
  paving { at = {0, 0.04, 0}, size = {14, 14}, stone = 3 },
  -- A beam across the top that the bell hangs from, and the ladders up to it.
  box { at = {0, 22, 0}, size = {14, 0.8, 0.8}, color = "wood" },
  each({-1, 1}, function(side) return box { at = {side * 1.2, 10, 6.4}, size = {0.3, 20, 0.3}, color = "wood" } end),
  each(1, 12, function(i) return box { at = {0, i * 1.6, 6.4}, size = {2.4, 0.2, 0.2}, color = "wood" } end),
}
door "doorBell" { at = {bellTower[1], high, bellTower[3] - 8.4}, size = {5, 8, 0.7}, slides = {0, 8.2, 0}, sign = "moon" }
group { at = {bellTower[1] + 4, high + 4.5, bellTower[3] - 8.8},
  socket "placeKeyBell" { size = 1.6, sign = "key", from = "camBellDoor", touch = 0.4 },
  insertedKey "keyBellDoorPlaced" { at = {0, 0, -0.1} } }
view "camBellDoor" { at = {bellTower[1] + 2, high + 7, bellTower[3] - 24}, look = {bellTower[1] + 1.5, high + 4.5, bellTower[3] - 8} }
zoom "goBellZoom" { at = {bellTower[1], high + 4, bellTower[3] - 9.5}, size = {8, 8, 2}, from = "camUp2" }
zoom "bellInZoom" { at = {bellTower[1], high + 4, bellTower[3] - 8.4}, size = {5, 8, 2}, from = "camBellDoor" }
view "camLaddersVia1" { at = {bellTower[1], high + 5, bellTower[3] - 6}, look = {bellTower[1], high + 8, bellTower[3]} }
view "camLaddersVia2" { at = {bellTower[1], high + 14, bellTower[3] - 3}, look = {bellTower[1], high + 18, bellTower[3]} }
view "camBell" { at = {bellTower[1], high + 17.5, bellTower[3] - 6}, look = {bellTower[1], high + 17.5, bellTower[3]} }
view "camBellVia1" { at = {-28, high + 7, 46}, look = {bellTower[1], high + 5, bellTower[3] - 8} }
view "camBellVia2" { at = {bellTower[1] + 4, high + 7, bellTower[3] - 30}, look = {bellTower[1], high + 5, bellTower[3] - 8} }
object "bell" { at = {bellTower[1], high + 21.6, bellTower[3]}, from = "camBell", touch = 0.3, frames = 48,
  motion = function(t) return {0, 0, 0}, {28 * sin(720 * t) * (1 - t), 0, 0} end,
  lathe { at = {0, -4.2, 0}, profile = {{0.2, 4}, {1.2, 3.6}, {1.6, 2}, {2.2, 0.4}, {2.6, 0}}, sides = 16, color = "bronze" } }
-- Its clapper swings from the same beam, a little behind the bell, so that it strikes it.
object "bellBell" { at = {bellTower[1], high + 21.6, bellTower[3]}, frames = 48,
  motion = function(t) return {0, 0, 0}, {28 * sin(720 * t) * (1 - t) - 14 * sin(720 * t + 60) * (1 - t), 0, 0} end,
  tube { path = {{0, -0.6, 0}, {0, -6.4, 0}}, radius = 0.12, color = "iron" }, ball { at = {0, -6.8, 0}, radius = 0.45, sides = 8, color = "iron" } }
-- Three strokes of the bell, on the wall behind it, beside the ladder, with an hourglass between each two: a stroke
-- counts once the bell has stopped swinging from the one before.
group { at = {bellTower[1] + 2.4, high + 15.7, bellTower[3] + 6.9},
  each(1, 3, function(i) return ball { at = {0, (2 - i) * 1.2, 0}, radius = 0.3, sides = 6, color = "gold", glow = 0.4 } end),
  each(1, 2, function(i) return glyph { at = {0, (1.5 - i) * 1.2, -0.02}, sign = "hourglass", size = 0.55, color = "pale" } end),
  -- Four seconds, as pips beside each hourglass: the bell swings for a little over three.
  each(1, 2, function(i) return pips { at = {0.6, (1.5 - i) * 1.2, -0.02}, count = 4, size = 0.6, color = "gold" } end) }

-- The end door, which the bell opens a little after each of its first two strokes and all the way after the third.
local endZ = 112
group { at = {-36, high, endZ},
  wall { size = {44, 18, 3}, openings = {{12, 13}} },
  doorway { opening = {12, 13}, depth = 4, sign = "portal" } }
-- It bears the bell's sign: three strokes with an hourglass between each two.
door "doorEnd" { at = {-36, high, endZ}, size = {12, 13, 1.2}, slides = {0, 13.4, 0}, eased = false, frames = 48,
  group { at = {0, 6.5, -0.68},
    each(1, 3, function(i) return ball { at = {0, (2 - i) * 2.4, 0}, radius = 0.6, sides = 6, color = "gold", glow = 0.4 } end),
    each(1, 2, function(i) return glyph { at = {0, (1.5 - i) * 2.4, 0}, sign = "hourglass", size = 1.1, color = "pale" } end) } }
-- Behind it, a post with a lit ball for each stroke, one over the other: the door rises evenly, and at each stroke
-- that counts it lifts far enough to show one more under its edge.
group { at = {-31.5, high, endZ + 1},
  box { at = {0, 2, 0.4}, size = {0.5, 4, 0.3}, color = "stone" },
  each(1, 3, function(i) return ball { at = {0, 0.75 + (i - 1) * 1.34, 0}, radius = 0.4, sides = 6, color = "gold", glow = 0.6 } end) }
-- On the left behind it, a doorway of two posts and a lintel: the way into the antechamber.
group { at = {-40.5, high, endZ + 2.5},
  each({-1, 1}, function(side) return box { at = {side * 2.05, 4, 0}, size = {0.7, 8, 1}, color = "pale" } end),
  box { at = {0, 8.4, 0}, size = {4.8, 0.8, 1.1}, color = "pale" },
  box { at = {0, 7.85, -0.56}, size = {3.4, 0.25, 0.05}, color = "trim" } }
view "camBigDoor" { at = {-36, high + 7, endZ - 24}, look = {-36, high + 6, endZ} }
zoom "goTopDoorZoom" { at = {-36, high + 6.5, endZ - 2}, size = {12, 13, 2}, from = "camUp2" }
zoom "portalZoom" { at = {-36, high + 8.6, endZ + 30}, size = {9, 9, 2}, from = "camBigDoor" }
zoom "portal2Zoom" { at = {-40.5, high + 4, endZ + 1}, size = {3, 8, 1}, from = "camBigDoor" }

-- Behind it: the antechamber, with the hidden note by its west wall, and the court of the portal.
group { at = {-36, high, 0},
  wall { at = {-21, 0, 130}, turn = 90, size = {36, 14, 2} },
  wall { at = {21, 0, 130}, turn = 90, size = {36, 14, 2} },
  wall { at = {0, 0, 150}, size = {44, 14, 2} } }
view "camPrePortal" { at = {-40, high + 6, endZ + 8}, look = {-55, high + 3, endZ + 8} }
group { at = {-56.4, high, endZ + 8}, turn = -90,
  box { at = {0, 2.5, 0.6}, size = {6, 5, 1}, color = "stone", top = "snow" },
  -- The note rides a piece of the jar down, and is left standing where the jar stood.
  jar "pot6" { at = {0, 0, -1.2}, shards = {"pot6_2", "pot6_1", "pot6_3", "pot6_4"}, from = "camPrePortal", shows = true,
    holds = note "note2" { at = {0, 1.3, 0}, scale = 0.8, from = "camPrePortal" } },
  object "note2Hider" { at = {0, 0, -3.2}, slides = {0, -4.6, 0}, frames = 24, box { at = {0, 2.3, 0}, size = {4.6, 4.6, 0.6}, color = "stone", top = "snow" } },
  group { at = {3.6, 2.4, -3.4}, socket { size = 1.5 }, button "note2Button" { at = {0, 0, -0.1}, size = 1.2, sign = "hourglass", ink = "gold", color = "turquoise", from = "camPrePortal" } } }
view "camPortal" { at = {-36, high + 7, endZ + 12}, look = {-36, high + 6, endZ + 28} }
group { at = {-36, high, endZ + 30}, gatePortal { camera = "camPortal", placed = "item_portalKeyPlaced" } }
view "camPortalThrough" { at = {-36, high + 9, endZ + 30}, look = {-36, high + 40, endZ + 90} }
jar "pot44" { at = {-42, high, endZ + 24}, shards = {"pot44_1", "pot44_2", "pot44_3"}, from = "camPortal" }
