-- The knights' temple of beams and lamps. A walled court before the temple door, with two small laser balls on their
-- plinths and a board of stones on either side wall. Through the door the hall of lamps: box A and its machine on the
-- left wall, boxes B and C with the two key cases on the right, and at the far end the gate of the third room with the
-- lock of the two keys beside it. In the third room the two big laser balls, a board on each side wall, and across the
-- far wall the two front boards under their covers, with the wall of the two eyes between them; behind that wall,
-- the portal.
-- The balls' cranes keep to angles of the world and the way leads towards -z, so the level is written facing +z and
-- turned round as a whole.

theme "sands" { sun = {20, 26} }

-- A beam that the machine's crystal keeps burning, between two points: looks only.
local function fixedBeam(from, to)
  return group { castsShadow = false,
    tube { path = {from, to}, radius = 0.22, color = "trim", glow = 0.7, material = "light" },
    tube { path = {from, to}, radius = 0.09, color = "white", glow = 0.6, material = "light" } }
end

-- The boards ----------------------------------------------------------------------------------------------------------

-- The depth of each layer of a board in front of its wall: the frame, the plate behind the stones, the stones, the
-- locks before them.
local plateAt, stoneAt, lockAt = -0.55, -0.8, -1.25

-- Only what is solid stops a beam: the stones, the locks and the frames. The looks of the rest let it through.

-- A pass stone: a gold disc with its number, which sinks a little and turns blue as the beam takes it. On the
-- entrance boards, where no lock stands before it, a broad rim of the same piece takes a beam on its edge too and
-- shows the blue all round the beam's glow.
local function stoneRim(color, rim)
  return rim and disc { at = {0, 0, 0.16}, radius = 1, hole = 0.74, depth = 0.1, sides = 16, color = color, glow = 0.3 } or false
end

local function passStone(name, at, number, rim)
  return object(name) { at = {at[1], at[2], stoneAt}, slides = {0, 0, 0.18}, solid = true,
    disc { radius = 0.72, depth = 0.25, sides = 14, color = "gold", glow = 0.35 }, stoneRim("gold", rim),
    glyph { at = {0, 0, -0.27}, sign = number, size = 0.75, coat = 2, color = "ink" } }
end

-- A switch stone: a turquoise disc with the sign of the locks that it opens.
local function switchStone(name, at, sign, rim)
  return object(name) { at = {at[1], at[2], stoneAt}, slides = {0, 0, 0.18}, solid = true,
    disc { radius = 0.72, depth = 0.25, sides = 6, color = "turquoise", glow = 0.3 }, stoneRim("turquoise", rim),
    glyph { at = {0, 0, -0.27}, sign = sign, size = 0.8, coat = 2, color = "ink" } }
end

-- A lock: a stone slab before the stone it guards, bearing the sign of its switch, that slides aside by `way`.
local function lockStone(name, at, sign, way)
  return object(name) { at = {at[1], at[2], lockAt}, slides = way, eased = true, solid = true,
    plate { points = rectangle(1.7, 1.7, 0.25), depth = 0.3, color = "dark", tone = 1.3 },
    glyph { at = {0, 0, -0.32}, sign = sign, size = 0.9, coat = 2, color = "turquoise", glow = 0.4 } }
end

-- A lock that turns for ever about its hub: an arm with a crimson tip.
local function turningLock(name, hub, length, start)
  return object(name) { at = {hub[1], hub[2], lockAt}, frames = 48, solid = true,
    motion = function(t) return {0, 0, 0}, {0, 0, start - 360 * t} end,
    disc { radius = 0.35, depth = 0.3, sides = 10, color = "dark" },
    plate { at = {0, length / 2, 0}, points = rectangle(0.42, length, 0.1), depth = 0.22, color = "dark", tone = 1.3 },
    disc { at = {0, length, 0}, radius = 0.3, depth = 0.25, sides = 8, color = "trim" } }
end

-- The frame of a board, which the beam must not touch, and the slate plate inside it, on which it may rest.
local function boardFrame(name, size)
  local w, h = size[1], size[2]
  return object(name) { solid = true, touch = "mesh",
    frame { at = {0, 0, 0}, size = {w, h}, width = 0.6, depth = 0.7, color = "stone", tone = 0.85 },
    plate { size = {w + 0.4, h + 0.4}, depth = 0.2, color = "dark" } }
end

-- The stones of a path, joined by a faint groove in the order the beam must take. It is part of the plate's looks.
local function path(points)
  return stroke { at = {0, 0, -0.12}, points = points, width = 0.18, coat = 2, color = "trim", tone = 0.9 }
end

-- The plate, with the groove of its path: shown by itself, or, where the board has a piece for its looks, a collider
-- only, in front of that piece.
local function cutterPlate(name, size, visible, points)
  if not visible then return object(name) { at = {0, 0, plateAt}, touch = { at = {0, 0, 0.05}, size = {size[1], size[2], 0.1} } } end
  return object(name) { at = {0, 0, plateAt}, touch = { at = {0, 0, 0.05}, size = {size[1], size[2], 0.1} },
    plate { size = size, depth = 0.1, bevel = 0.02, color = "slate" }, path(points) }
end

local function cutterLooks(name, size, points)
  return object(name) { at = {0, 0, plateAt + 0.02}, plate { size = size, depth = 0.08, bevel = 0.02, color = "slate" }, path(points) }
end

-- Entrance boards: the left one four stones round a square, the right one three with a lock and its switch.
local function smallLeftBoard()
  local p = {{-2, -1.6}, {-2, 1.6}, {2, 1.6}, {2, -1.6}}
  return object "empSmallBallBoardLeft" {
    boardFrame("smallBallBoardLeft", {6.6, 5.2}),
    cutterPlate("startLeftBoardCutter", {5.6, 4.2}, true, p),
    passStone("smallBallBoardLeftPass1", p[1], 1, true), passStone("smallBallBoardLeftPass2", p[2], 2, true),
    passStone("smallBallBoardLeftPass3", p[3], 3, true), passStone("smallBallBoardLeftPass4", p[4], 4, true) }
end

local function smallRightBoard()
  local p1, p2, s, p3 = {-2.2, -1.6}, {-2.2, 1.6}, {1.2, 1.6}, {1.2, -1.6}
  return object "empSmallBallBoardRight" {
    boardFrame("smallBallBoardRight", {7.4, 5.2}),
    object "rightSmallBackground" { at = {0, 0, -0.3}, plate { size = {6.6, 4.4}, depth = 0.1, color = "dark", tone = 0.8 } },
    cutterPlate("startRightBoardCutter", {6.4, 4.2}, false),
    cutterLooks("startRightBoardCutterVisual", {6.4, 4.2}, {p1, p2, s, p3}),
    passStone("smallBallBoardRightPass1", p1, 1, true), passStone("smallBallBoardRightPass2", p2, 2, true),
    switchStone("smallBallBoardRightPassLockSwitch1", s, "moon", true),
    passStone("smallBallBoardRightPass3", p3, 3),
    lockStone("smallBallBoardRightPassLock1", p3, "moon", {1.9, 0, 0}) }
end

-- The big left board: the first stone, then the switch that lifts all three locks, then the three stones they guard.
local function bigLeftBoard()
  local p1, s, p2, p3, p4 = {-2.6, -1.8}, {-2.6, 1.8}, {0, 1.8}, {2.6, 1.8}, {2.6, -1.8}
  return object "empBigBallLeftBoard" {
    boardFrame("bigBallLeftBoard", {8, 5.8}),
    cutterPlate("leftBoardCutter", {7, 4.8}, false),
    cutterLooks("leftBoardCutterVisual", {7, 4.8}, {p1, s, p2, p3, p4}),
    passStone("bigBallBoardLeftPass1", p1, 1),
    switchStone("bigBallBoardLeftPassLockSwitch1", s, "star"),
    passStone("bigBallBoardLeftPass2", p2, 2), passStone("bigBallBoardLeftPass3", p3, 3), passStone("bigBallBoardLeftPass4", p4, 4),
    lockStone("bigBallBoardLeftPassLock1", p2, "star", {-1.2, -1.5, 0}),
    lockStone("bigBallBoardLeftPassLock2", p3, "star", {-1.6, -1.7, 0}),
    lockStone("bigBallBoardLeftPassLock3", p4, "star", {-1.9, 0, 0}) }
end

-- The big right board: four stones in a zigzag, and in the bays between its legs three arms that never stop turning.
-- The beam that keeps to the groove passes them by; one that cuts across the board meets an arm.
local function bigRightBoard()
  local p = {{-3.3, -1.3}, {-1.1, 1.3}, {1.1, -1.3}, {3.3, 1.3}}
  return object "empBigBallRightBoard" {
    boardFrame("bigBallRightBoard", {10, 6.4}),
    cutterPlate("rightBoardCutter", {9, 5.4}, false),
    cutterLooks("rightBoardCutterVisua", {9, 5.4}, p),
    passStone("bigBallBoardRightPass1", p[1], 1), passStone("bigBallBoardRightPass2", p[2], 2),
    passStone("bigBallBoardRightPass3", p[3], 3), passStone("bigBallBoardRightPass4", p[4], 4),
    turningLock("bigBallBoardRightPassLock1", {-1.1, -1.3}, 0.55, 0),
    turningLock("bigBallBoardRightPassLock2", {1.1, 1.3}, 0.55, 120),
    turningLock("bigBallBoardRightPassLock3", {3.3, -1.3}, 0.55, 240) }
end

-- The front boards open each other's locks: each switch bears the sign of the locks that it opens, on either board.
local function leftFrontBoard()
  local s2, s1, p1, p2 = {-1.6, 1.6}, {1.6, 1.6}, {-1.6, -1.6}, {1.6, -1.6}
  return object "empLeftFrontBoard" {
    boardFrame("leftFrontBoard", {6.2, 5.6}),
    cutterPlate("leftFrontBoardCutter", {5.2, 4.6}, false),
    cutterLooks("leftFrontBoardCutterVisual", {5.2, 4.6}, {s2, s1, p1, p2}),
    -- Where its path begins, at the switch without a number.
    object "LeftFrontBoardPassStart" { at = {-2.45, 2.45, plateAt - 0.05},
      disc { radius = 0.3, hole = 0.18, depth = 0.05, sides = 10, color = "dark" } },
    object "LeftFrontBoardPassStartActive" { at = {-2.45, 2.45, plateAt - 0.08},
      disc { radius = 0.12, depth = 0.05, sides = 8, color = "trim", glow = 0.4 } },
    switchStone("LeftFrontBoardPassLockSwitch2", s2, "triangle"),
    switchStone("LeftFrontBoardPassLockSwitch1", s1, "square"),
    passStone("leftFrontBoardPass1", p1, 1), passStone("leftFrontBoardPass2", p2, 2),
    lockStone("LeftFrontBoardPassLock3", s1, "triangle", {0, 1.75, 0}),
    lockStone("LeftFrontBoardPassLock1", p1, "diamond", {0, -1.75, 0}),
    lockStone("LeftFrontBoardPassLock2", p2, "cross", {0, -1.75, 0}) }
end

local function rightFrontBoard()
  local s1, s2, p1, p2 = {-1.6, 1.6}, {1.6, 1.6}, {-1.6, -1.6}, {1.6, -1.6}
  return object "empRightFrontBoard" {
    boardFrame("rightFrontBoard", {6.2, 5.6}),
    cutterPlate("rightFrontBoardCutter", {5.2, 4.6}, false),
    cutterLooks("rightFrontBoardCutterVisual", {5.2, 4.6}, {s1, s2, p1, p2}),
    -- Where its path begins, at the switch without a number.
    group { at = {-2.45, 2.45, plateAt - 0.05},
      disc { radius = 0.3, hole = 0.18, depth = 0.05, sides = 10, color = "dark" },
      disc { at = {0, 0, -0.03}, radius = 0.12, depth = 0.05, sides = 8, color = "trim", glow = 0.4 } },
    switchStone("rightFrontBoardPassLockSwitch1", s1, "diamond"),
    switchStone("rightFrontBoardPassLockSwitch2", s2, "cross"),
    passStone("rightFrontBoardPass1", p1, 1), passStone("rightFrontBoardPass2", p2, 2),
    lockStone("rightFrontBoardPassLock1", p1, "square", {0, -1.75, 0}),
    lockStone("rightFrontBoardPassLock2", p2, "triangle", {0, -1.75, 0}) }
end

-- The laser balls --------------------------------------------------------------------------------------------------

-- A ball on its plinth, its two bands, its nozzle, its beam along its forward and the view that rides it, behind and above.
local function laserBall(name, o)
  local r = o.radius or 1
  return object(name) { at = o.at, turn = o.turn,
    ball { radius = r, sides = 14, color = "bronze" },
    disc { turn = {90, 0, 0}, radius = r + 0.07, hole = r - 0.13, depth = 0.26, sides = 18, color = "turquoise", glow = 0.3 },
    -- A second band over its crown: the ball tips up and down as well as round.
    disc { turn = {0, 90, 0}, radius = r + 0.05, hole = r - 0.1, depth = 0.18, sides = 18, color = "turquoise", glow = 0.3 },
    cylinder { at = {0, 0, r * 0.85}, turn = {90, 0, 0}, radius = r * 0.28, height = r * 0.65, sides = 8, color = "gold" },
    beam(o.laser) { turn = {0, -90, 0}, radius = 0.12 },
    view(o.view) { at = {0, 3.4, -6}, look = {0, 3.4, 12} },
    o.extra,
  }
end

local function plinth(at, height, sign)
  return group { at = at,
    block { size = {2.8, height - 0.9, 2.8}, color = "pale", bevel = 0.15 },
    block { at = {0, height - 1.1, 0}, size = {3.2, 0.3, 3.2}, color = "stone", bevel = 0.08 },
    glyph { at = {0, (height - 0.9) / 2, -1.45}, sign = sign, size = 0.9, coat = 2, color = "trim" } }
end

-- The lamp boxes ---------------------------------------------------------------------------------------------------

-- A box of nine lamps, counted row by row from the top left. Each cell holds an arm on a pivot at its foot, which is
-- pulled aside and let go, and above it the lamp, dark at rest and lit while the arm swings wide.
local function lampBox(o)
  local step, rise = o.step, o.step * 1.25
  local cells = each(1, 9, function(i)
    local at = cell(i - 1, 3, 3, step)
    local x, y = at[1], at[2] * 1.25
    return {
      object(o.arm .. i) { at = {x, y - rise * 0.4, -0.45}, axis = "y", from = o.from, touch = 0.3,
        tube { path = {{0, 0, 0}, {0, rise * 0.46, 0}}, radius = 0.09, sides = 6, color = "bronze" },
        ball { at = {0, rise * 0.46, 0}, radius = step * 0.16, sides = 10, color = "gold" },
        disc { radius = 0.16, depth = 0.2, sides = 8, color = "bronze" } },
      object(o.rest .. i) { at = {x, y + rise * 0.37, -0.35}, gem { size = step * 0.24, color = "dark", glow = 0 } },
      object(o.lit .. i) { at = {x, y + rise * 0.37, -0.35},
        disc { at = {0, 0, 0.1}, radius = step * 0.2, depth = 0.05, sides = 12, color = "gold", glow = 0.8 },
        gem { size = step * 0.3, color = "gold", glow = 1 } },
      patch { at = {x, y, -0.2}, points = rectangle(step * 0.88, rise * 0.9, 0.15), color = "ink" },
    }
  end)
  return object(o.name) { at = o.at, turn = o.turn,
    mural { size = {step * 3 + 0.6, rise * 3 + 0.6}, depth = 0.2, face = "slate", border = "bronze" },
    o.back and object(o.back) { at = {0, 0, 0.05}, plate { size = {step * 3 + 1.2, rise * 3 + 1.2}, depth = 0.05, color = "dark" } } or false,
    cells }
end

-- The rims round the lamps of a box, which stand in the level itself.
local function lampRims(prefix, step, order)
  local rise = step * 1.25
  return each(order, function(n)
    local at = cell(n - 1, 3, 3, step)
    return object(prefix .. n) { at = {at[1], at[2] * 1.25 + rise * 0.37, -0.3},
      disc { radius = step * 0.28, hole = step * 0.2, depth = 0.1, sides = 12, color = "dark", tone = 1.3 } }
  end)
end

-- The chart of a pattern: the lamps lit, with pips for the stage it belongs to.
local function chart(rows, at, stage)
  return group { at = at,
    mural { size = {2.4, 2.4 + (stage and 0.7 or 0)}, depth = 0.25, face = "pale", border = "dark",
      group { at = {0, stage and -0.35 or 0, 0}, pattern { rows = rows, step = 0.7, on = "gold", off = "slate", corners = 10 } },
      stage and group { at = {0, 1.15, -0.26}, pips { count = stage, size = 0.9, coat = 2, color = "trim" } } } }
end

-- How a lamp is lit, beside the charts: an arm pulled aside swings on its pivot, and its lamp burns while it swings
-- wide. The arm at rest stands faint behind the swinging one.
local function swingSign(at, height)
  local foot, length, reach = -height / 2 + 0.35, 0.85, 1.05
  local function arm(angle, color, tone)
    local tip = {length * sin(angle), foot + length * cos(angle)}
    return { stroke { points = {{0, foot}, tip}, width = 0.12, coat = 2, color = color, tone = tone },
             patch { at = {tip[1], tip[2], 0}, points = regular(10, 0.16), coat = 3, color = color, tone = tone },
             patch { at = {0, foot, 0}, points = regular(8, 0.1), coat = 3, color = color, tone = tone } }
  end
  -- An arrowhead at the end of the swing, pointing on round the arc.
  local function head(angle, way)
    local x, y, s, c = reach * sin(angle), foot + reach * cos(angle), sin(angle), cos(angle)
    return patch { coat = 2, color = "trim",
                   points = {{x + 0.12 * s, y + 0.12 * c}, {x + 0.2 * way * c, y - 0.2 * way * s}, {x - 0.12 * s, y - 0.12 * c}} }
  end
  return group { at = at,
    mural { size = {1.4, height}, depth = 0.25, face = "pale", border = "dark",
      arm(0, "slate", 1.3), arm(28, "ink"),
      stroke { points = arc(reach, -30, 30, 0, foot), width = 0.07, coat = 2, color = "trim" }, head(30, 1), head(-30, -1),
      group { at = {0, height / 2 - 0.42, 0},
        patch { points = regular(12, 0.3), coat = 2, color = "dark" },
        patch { points = regular(12, 0.21), coat = 3, color = "gold", glow = 0.6 } } } }
end

-- The entrance court -----------------------------------------------------------------------------------------------

local court = {
  terrace { at = {0, 0, -30}, size = {90, 70}, depth = 1.2, edge = "masonry" },
  paving { at = {0, 0.08, -16}, size = {26, 30}, worn = 0.25 },
  group { at = {0, 0.1, 0}, trail { points = {{0, -44}, {1, -34}, {-0.5, -26}, {0, -18}} } },
  view "camMain" { at = {0, 9, -44}, look = {0, 6, -8} },
  view "camMenu" { at = {8, 15, -58}, look = {0, 7, -4} },
  view "camTempleEnter" { at = {0, 7.2, -26}, look = {0, 5.4, -6} },
  view "camActionTempleEnterDoor" { at = {3, 7.5, -16}, look = {0, 5, 0} },
  view "camActionRightLaser" { at = {-4, 7.5, -23}, look = {6, 4, -10} },
  zoom "templeEnterZoom" { at = {0, 5, -14}, size = {26, 10, 20}, from = "camMain" },

  -- The temple's front, with its door.
  pylon { at = {0, 0, 0}, size = {18, 15, 2.6}, opening = {7, 10}, towers = {14, 20}, sign = "order" },
  object "empDoorFirst" { at = {0, 0, -0.4},
    object "doorFrontLeft" { slides = {0, -10.4, 0}, eased = true,
      door { size = {7, 10, 0.8}, color = "dark" },
      group { at = {0, 5.2, -0.45}, glyph { sign = "moon", size = 2.2, coat = 2, color = "trim", glow = 0.2 } } } },
  sandDrop "PParticlesSand" { at = {0, 10.2, -0.6}, width = 7 },
  zoom "secondRoomZoom" { at = {0, 5, -0.5}, size = {7, 10, 3}, from = "camTempleEnter" },
  wall { at = {-24, 0, 0}, size = {30, 12, 2.4} }, wall { at = {24, 0, 0}, size = {30, 12, 2.4} },
  each({-1, 1}, function(side)
    return { banner { at = {side * 10.5, 13.5, -1.4}, size = {2.6, 6.5}, sign = "order" },
             sandDrift { at = {side * 6.5, 0, -1.4}, length = 3, height = 1.2, reach = 2.2 } }
  end),

  -- The side walls of the court, which stop the beams, with a board on each.
  each({-1, 1}, function(side)
    return { object(side < 0 and "courtWallLeft" or "courtWallRight") { solid = true, at = {side * 14.2, 0, -16}, turn = -side * 90,
               wall { size = {32, 11, 2}, ruin = 0.08 } },
             sandDrift { at = {side * 13, 0, -18}, turn = -side * 90, length = 26, height = 1.4, reach = 3 },
             shield { at = {side * 13.1, 7.5, -25}, turn = {0, -side * 90, 0} } }
  end),
  group { at = {-13.1, 6.4, -12}, turn = -90, smallLeftBoard() },
  group { at = {13.1, 6.4, -12}, turn = 90, smallRightBoard() },

  -- The small balls, each aimed at the board on its own side.
  plinth({-4, 0, -12}, 2.4, "eye"), plinth({4, 0, -12}, 2.4, "eye"),
  laserBall("smallBallLeft", { at = {-4, 2.4, -12}, turn = {342, 246, 0}, laser = "ballLaserLeft", view = "camSmallBallLeft" }),
  laserBall("smallBallRight", { at = {4, 2.4, -12}, turn = {342, 114, 0}, laser = "ballLaserRight", view = "camSmallBallRight" }),
  zoom "smallBallLeftZoom" { at = {-4, 2.2, -12}, size = {3.4, 4.4, 3.4}, from = "camTempleEnter" },
  zoom "smallBallRightZoom" { at = {4, 2.2, -12}, size = {3.4, 4.4, 3.4}, from = "camTempleEnter" },

  -- The rock by the left wall, and what lies under it.
  note "note3" { at = {-2.4, 0.6, -4.6}, turn = {-50, 15, 0}, scale = 1.5, from = "camTempleEnter" },
  object "noteRock" { at = {-2.6, 0, -4.5}, frames = 24, from = "camTempleEnter",
    motion = function(t) return {-2.4 * smooth(t), 0.3 * sin(180 * t), -0.8 * smooth(t)}, {0, 0, 60 * smooth(t)} end,
    boulder { size = {3, 1.9, 2.5}, color = "rock", seed = 18 } },
  jar "pot4" { at = {3, 0, -26.5}, shards = {"pot4_1", "pot4_2", "pot4_3"}, from = "camMain" },
  jar "pot5" { at = {-5, 0, -29}, shards = {"pot5_1", "pot5_2", "pot5_3", "pot5_4"}, from = "camMain" },
  boulder { at = {5.5, 0, -31}, size = {2.6, 1.6, 2}, color = "stone" },
  note "note1" { at = {5.5, 1.7, -31.3}, turn = {-60, -10, 0}, from = "camMain" },
  group { at = {-18, 0, -36}, turn = 25, column { height = 7, broken = true, color = "stone" } },
  group { at = {19, 0, -40}, column { height = 5, broken = true, color = "stone" } },
  rubble { at = {16, 0, -30}, size = {5, 4} },
  tree { at = {-24, 0, -28}, height = 17 }, tree { at = {25, 0, -34}, height = 15 },
}

-- The hall of lamps -----------------------------------------------------------------------------------------------

local hall = {
  paving { at = {0, 0.08, 17}, size = {32, 34}, worn = 0.2 },
  view "camSecondRoom" { at = {0, 7.5, 4}, look = {0, 5.5, 30} },
  view "camActionSecondRoomDoor" { at = {0, 8, 14}, look = {0, 5, 0} },
  each({-1, 1}, function(side)
    return { group { at = {side * 17, 0, 17}, turn = -side * 90, wall { size = {36, 15, 2} } },
             sandDrift { at = {side * 15.8, 0, 17}, turn = -side * 90, length = 8, height = 1, reach = 2 },
             banner { at = {side * 6.5, 13, 0.8}, turn = 180, size = {2.2, 5.5}, sign = "order" } }
  end),

  -- Box A and its three patterns, on the left wall.
  group { at = {-15.9, 0, 10}, turn = -90,
    lampBox { name = "empLaserBoxA", at = {0, 5.6, 0}, step = 1.8, arm = "al", lit = "a", rest = "as", from = "camLaserLeftPuzzle" },
    chart({"#.#", "##.", "..#"}, {-2.8, 11.6, 0}, 1),
    chart({".#.", ".#.", ".##"}, {0, 11.6, 0}, 2),
    chart({"..#", ".#.", "#.#"}, {2.8, 11.6, 0}, 3),
    swingSign({-4.8, 7, 0}, 2.6),
    view "camLaserLeftPuzzle" { at = {-0.8, 7.6, -12.5}, look = {-0.8, 7.4, 0} } },
  zoom "laserLeftPuzzleZoom" { at = {-15, 7.5, 10}, size = {2, 11, 9}, from = "camSecondRoom" },

  -- The machine beside it: a beam from a crystal, stopped by two stones that the first two patterns move out of its
  -- way, and by the latch of the lid over the lever; the third pattern lifts the lid.
  group { at = {-15.9, 0, 23}, turn = -90,
    mural { at = {0, 5.4, 0}, size = {9, 9.6}, depth = 0.4, face = "stone", border = "dark" },
    -- The casing above and below the beam's channel.
    box { at = {0, 9.1, -0.9}, size = {8, 1.8, 1}, color = "dark", tone = 1.2 },
    box { at = {0, 5.3, -0.9}, size = {8, 1.8, 1}, color = "dark", tone = 1.2 },
    patch { at = {0, 7.2, -0.45}, points = rectangle(8, 2), color = "ink" },
    gem { at = {-3.6, 7.2, -0.9}, size = 0.8, color = "trim", glow = 0.6 },
    fixedBeam({-3.3, 7.2, -0.9}, {-2.3, 7.2, -0.9}),
    object "laserHitboxPuzzleOne" { at = {-1.8, 7.2, -0.9}, slides = {0, -2, 0}, eased = true,
      box { size = {0.8, 1.8, 0.8}, color = "pale" },
      group { at = {0, 0, -0.42}, pips { count = 1, size = 0.9, coat = 2, color = "trim" } },
      group { at = {0, 2, 0}, fixedBeam({-0.5, 0, 0}, {1.9, 0, 0}) } },
    object "laserHitboxPuzzleTwo" { at = {0.8, 7.2, -0.9}, slides = {0, -2, 0}, eased = true,
      box { size = {0.8, 1.8, 0.8}, color = "pale" },
      group { at = {0, 0, -0.42}, pips { count = 2, size = 0.9, coat = 2, color = "trim" } },
      group { at = {0, 2, 0}, fixedBeam({-0.5, 0, 0}, {2.2, 0, 0}) } },
    object "laserHitboxPuzzleThree" { at = {3.4, 7.2, -0.9},
      box { size = {0.8, 1.8, 0.8}, color = "trim", tone = 1.1 },
      glyph { at = {0, 0, -0.42}, sign = "key", size = 0.6, coat = 2, color = "pale" } },
    -- The lever in its groove under the lid: from the right, its far left stop bears the key.
    group { at = {0, 2.6, -0.45},
      plate { size = {7.4, 2.4}, depth = 0.2, color = "ink" },
      track { at = {2.8, 0, -0.2}, to = {-5.6, 0}, stops = 3, width = 0.45 },
      glyph { at = {-2.8, -0.9, -0.22}, sign = "key", size = 0.55, coat = 2, color = "gold" },
      -- The lever's lamp rides behind this sill and shows in its window only at the key's stop.
      box { at = {0.65, 0.95, -0.65}, size = {6.1, 0.5, 0.3}, color = "stone", tone = 0.9 },
      box { at = {-3.45, 0.95, -0.65}, size = {0.5, 0.5, 0.3}, color = "stone", tone = 0.9 } },
    object "lever3" { at = {2.8, 2.6, -0.9}, slides = {-5.6, 0, 0}, from = "camLaserLeftPuzzleMachine", slider { size = 1.2 },
      box { at = {0, 0.75, 0.2}, size = {0.12, 0.4, 0.1}, color = "bronze" },
      group { at = {0, 0.95, 0.2}, gem { size = 0.36, color = "gold", glow = 0.9 } } },
    -- The lid stands clear of the lever's knob, so that nothing of the lever shows until it opens.
    object "lidMachineThree" { at = {0, 2.75, -2.05}, slides = {0, -3.3, 0}, eased = true,
      plate { size = {7.8, 3.4}, depth = 0.35, color = "stone" },
      group { at = {0, 0, -0.37}, pips { count = 3, size = 1.4, coat = 2, color = "trim" } } },
    view "camLaserLeftPuzzleMachine" { at = {0, 6, -10.5}, look = {0, 5.2, 0} },
    view "camActionLaserLeftPuzzle" { at = {2.5, 7.2, -9.5}, look = {0, 6.2, 0} } },
  zoom "laserLeftPuzzleMachineZoom" { at = {-15, 5.4, 23}, size = {2, 10, 9}, from = "camSecondRoom" },

  -- Boxes B and C on the right wall, with the case of a key under each.
  group { at = {15.9, 0, 13.5}, turn = 90,
    lampBox { name = "empLaserBoxB", back = "rbb", at = {-2.7, 6.4, 0}, step = 1.45, arm = "bl", lit = "b", rest = "bs", from = "camDoubleLaser" },
    lampBox { name = "empLaserBoxC", back = "lbb", at = {2.7, 6.4, 0}, step = 1.45, arm = "cl", lit = "c", rest = "cs", from = "camDoubleLaser" },
    group { at = {-2.7, 6.4, 0}, lampRims("fbl", 1.45, {3, 2, 1, 4, 5, 6, 9, 8, 7}) },
    group { at = {2.7, 6.4, 0}, lampRims("fcl", 1.45, {9, 8, 7, 4, 5, 6, 3, 2, 1}) },
    chart({"...", "###", "..."}, {-3.3, 11.4, 0}),
    chart({".#.", ".#.", ".#."}, {3.3, 11.4, 0}),
    swingSign({0, 11.4, 0}, 2.4),
    -- The ledge with the two key cases.
    block { at = {0, 0, -1.4}, size = {11, 1.6, 2.8}, color = "pale" },
    each({{-2.7, "lidMachineOne", "item_keyPickup1"}, {2.7, "lidMachineTwo", "item_keyPickup2"}}, function(c)
      return { block { at = {c[1], 1.6, -1.2}, size = {2.4, 1.9, 1.8}, color = "dark", tone = 1.2 },
               item(c[3]) { at = {c[1], 2.6, -2.2}, turn = {0, 0, 90}, pose = {-0.01, -0.21, 0, -83.3, 502.2, 0, 34}, from = "camDoubleLaser", key { stone = "turquoise" } },
               object(c[2]) { at = {c[1], 1.6, -2.25}, slides = {0, -2.3, 0}, eased = true,
                 block { size = {2.6, 2.1, 0.3}, color = "stone" },
                 glyph { at = {0, 1.05, -0.17}, sign = "key", size = 0.8, coat = 2, color = "dark" } } }
    end),
    -- The crane of the boxes' view rests with the level's own heading, so it is turned against the wall.
    object "center" { at = {0, 6.3, -13.5}, turn = 90,
      view "camDoubleLaser" { at = {0, 0, 0}, look = {-13.5, -0.2, 0} } },
    view "camActionRightRotLasersMachine" { at = {0, 4.6, -9.5}, look = {0, 2.6, 0} } },
  zoom "rightRotLasersMachineZoom" { at = {15, 6, 13.5}, size = {2, 11, 12}, from = "camSecondRoom" },

  -- The far wall: the gate of the third room, and the lock of the two keys with the chest key's case beside it.
  wall { at = {-12, 0, 34}, size = {14, 15, 2} }, wall { at = {12, 0, 34}, size = {14, 15, 2} },
  doorway { at = {0, 0, 34}, opening = {10, 11}, depth = 2.2 },
  object "empDoorLeft" { at = {0, 0, 33.4},
    object "door1Left" { at = {-3.75, 0, 0}, slides = {-4.6, 0, 0}, eased = true, door { size = {2.5, 11, 0.6}, color = "dark" } },
    object "door1Right" { at = {-1.25, 0, -0.6}, slides = {-5.6, 0, 0}, eased = true, door { size = {2.5, 11, 0.6}, color = "dark" },
      glyph { at = {1.25, 5.5, -0.35}, turn = {0, 0, 0}, sign = "sun", size = 1.6, coat = 2, color = "trim", glow = 0.2 } } },
  object "empDoorRight" { at = {0, 0, 33.4},
    object "door2Left" { at = {1.25, 0, -0.6}, slides = {5.6, 0, 0}, eased = true, door { size = {2.5, 11, 0.6}, color = "dark" } },
    object "door2Right" { at = {3.75, 0, 0}, slides = {4.6, 0, 0}, eased = true, door { size = {2.5, 11, 0.6}, color = "dark" } } },
  zoom "thirdRoomZoom" { at = {0, 5.5, 33}, size = {10, 11, 3}, from = "camSecondRoom" },
  view "camThirdRoomVia" { at = {0, 7, 30}, look = {0, 6, 50} },

  group { at = {10.5, 0, 32.9},
    mural { at = {0, 6, 0}, size = {5.6, 10.4}, depth = 0.4, face = "slate", border = "bronze" },
    glyph { at = {0, 11.8, -0.1}, sign = "key", size = 1, coat = 2, color = "trim" },
    each({-1.3, 1.3}, function(x)
      return { track { at = {x, 9.75, -0.45}, to = {0, -7.5}, stops = 3, width = 0.55 },
               glyph { at = {x + 0.95, 6, -0.45}, sign = "sun", size = 0.55, coat = 2, color = "trim", glow = 0.2 },
               glyph { at = {x + 0.95, 2.25, -0.45}, sign = "key", size = 0.55, coat = 2, color = "gold" },
               -- The bottom stop opens with the lever of the lamp machine: its groove, its knob at the key's end.
               stroke { at = {x + 0.95, 1.45, -0.45}, points = {{-0.4, 0}, {0.4, 0}}, width = 0.14, coat = 2, color = "black" },
               patch { at = {x + 0.63, 1.45, -0.47}, points = rectangle(0.28, 0.28), coat = 2, color = "gold" },
               patch { at = {x + 0.63, 1.8, -0.47}, points = regular(6, 0.12), coat = 2, color = "gold" } }
    end),
    object "keyPlacedParent" { at = {0, 9.75, -0.5},
      socket "key1PlaceArea" { at = {-1.3, 0, 0}, size = 1.1, sign = "key", from = "camSecondRoomFrontLock", touch = 0.3 },
      socket "key2PlaceArea" { at = {1.3, 0, 0}, size = 1.1, sign = "key", from = "camSecondRoomFrontLock", touch = 0.3 },
      object "keyPlaced1" { at = {-1.3, 0, -0.5}, slides = {0, -7.5, 0}, from = "camSecondRoomFrontLock", touch = 0.35,
        group { turn = {0, 0, 0}, key { stone = "turquoise" } } },
      object "keyPlaced2" { at = {1.3, 0, -0.5}, slides = {0, -7.5, 0}, from = "camSecondRoomFrontLock", touch = 0.35,
        group { turn = {0, 0, 0}, key { stone = "turquoise" } } } },
    -- The case of the chest key.
    block { at = {4.2, 0, -0.8}, size = {2.6, 4.2, 1.6}, color = "dark", tone = 1.2 },
    item "item_chestKeyPickup" { at = {4.2, 5, -1.4}, pose = {0, 0, 0, 165.1, 127.2, 42.8, 25}, from = "camSecondRoomFrontLock", portalKey {} },
    object "keyPickUpLid" { at = {4.2, 3.6, -1.8}, slides = {0, 3.1, 0}, eased = true,
      block { size = {2.8, 3, 0.35}, color = "stone" },
      glyph { at = {0, 1.5, -0.2}, sign = "key", size = 1.2, coat = 2, color = "dark" } },
    view "camSecondRoomFrontLock" { at = {1.2, 6.2, -10.5}, look = {1.2, 6, 0} },
    view "camActionSecondRoomFrontLock" { at = {3, 8, -18}, look = {-6, 5, 0} },
    view "camActionKey" { at = {4, 5.6, -8}, look = {4.2, 4.4, 0} } },
  zoom "secondRoomFrontLockZoom" { at = {11.5, 6, 32.5}, size = {8, 11, 2}, from = "camSecondRoom" },

  jar "pot6" { at = {-11, 0, 30}, shards = {"pot6_1", "pot6_2", "pot6_3", "pot6_4"}, from = "camSecondRoom" },
  jar "pot7" { at = {6.5, 0, 31}, shards = {"pot7_1", "pot7_2", "pot7_3"}, from = "camSecondRoom" },
  -- A page caught under a stone before the gate, its edge towards the door of the hall.
  boulder { at = {-6, 0, 25.4}, size = {3.2, 1.9, 2.4}, color = "stone", seed = 7 },
  note "note2" { at = {-5.8, 0.75, 24.1}, turn = {-50, 12, 0}, scale = 1.5, from = "camSecondRoom" },
  object "Roundcube" { at = {-8, 0, 31}, block { size = {1.6, 1.6, 1.6}, bevel = 0.4, color = "stone" } },
}

-- The third room --------------------------------------------------------------------------------------------------

local third = {
  paving { at = {0, 0.08, 56}, size = {36, 44}, worn = 0.2 },
  view "camThirdRoom" { at = {0, 8.5, 39}, look = {0, 6.5, 70} },
  view "camActionThirdRoomCenterCover" { at = {0, 8, 62}, look = {0, 7, 78} },
  each({-1, 1}, function(side)
    return { object(side < 0 and "thirdWallLeft" or "thirdWallRight") { solid = true, at = {side * 19, 0, 56}, turn = -side * 90,
               wall { size = {44, 13, 2} } },
             sandDrift { at = {side * 17.8, 0, 44}, turn = -side * 90, length = 10, height = 1.2, reach = 2.4 },
             shield { at = {side * 17.9, 9.5, 64}, turn = {0, -side * 90, 0} } }
  end),

  -- The big balls, each aimed at the board on its own side.
  plinth({-7, 0, 56}, 2.8, "eye"), plinth({7, 0, 56}, 2.8, "eye"),
  laserBall("bigBallLeft", { at = {-7, 2.8, 56}, turn = {350, 340, 0}, radius = 1.25, laser = "bigBallLaserLeft", view = "camBigBallLeft" }),
  laserBall("bigBallRight", { at = {7, 2.8, 56}, turn = {350, 20, 0}, radius = 1.25, laser = "bigBallLaserRight", view = "camBigBallRight",
    extra = view "camActionBigBallRight" { at = {3, 3, -5}, look = {0, 1, 10} } }),
  zoom "bigBallLeftZoom" { at = {-7, 2.6, 56}, size = {3.6, 4, 3.6}, from = "camThirdRoom" },
  zoom "bigBallRightZoom" { at = {7, 2.6, 56}, size = {3.6, 4, 3.6}, from = "camThirdRoom" },
  group { at = {-18.1, 6.2, 60}, turn = -90, bigLeftBoard() },
  group { at = {18.1, 6.2, 60}, turn = 90, bigRightBoard() },
  view "camActionLeftCover" { at = {-3, 8, 62}, look = {-8.5, 8, 78} },
  view "camActionRightCover" { at = {3, 8, 62}, look = {8.5, 8, 78} },
  view "camActionMiddleCover" { at = {0, 8, 64}, look = {0, 8, 78} },

  -- The far wall: the two front boards under their covers, and between them the wall of the eyes.
  object "farWallLeft" { solid = true, at = {-11.25, 0, 78.2}, wall { size = {15.5, 13, 2} } },
  object "farWallRight" { solid = true, at = {11.25, 0, 78.2}, wall { size = {15.5, 13, 2} } },
  group { at = {-8.5, 8, 77.1}, leftFrontBoard() },
  group { at = {8.5, 8, 77.1}, rightFrontBoard() },
  object "empLeftFrontBoardCover" { at = {-8.5, 0, 75.6},
    object "leftFrontBoardCover" { solid = true, slides = {0, -11, 0}, eased = true,
      block { at = {0, 5, 0}, size = {7, 6.2, 0.6}, color = "stone" },
      frieze { at = {0, 9.6, -0.32}, length = 6, height = 0.6 } } },
  object "empRightFrontBoardCover" { at = {8.5, 0, 75.6},
    object "rightFrontBoardCover" { solid = true, slides = {0, -11, 0}, eased = true,
      block { at = {0, 5, 0}, size = {7, 6.2, 0.6}, color = "stone" },
      frieze { at = {0, 9.6, -0.32}, length = 6, height = 0.6 } } },
  object "empLaserPuzzleEnd" { at = {0, 0, 78.2}, slides = {0, -13.2, 0}, eased = true,
    object "endPuzzle" { solid = true, block { size = {7, 13, 1.8}, color = "stone", bevel = 0.1 } },
    object "centerFrontBoard" { at = {0, 8, -0.9}, mural { size = {6, 4.6}, depth = 0.25, face = "slate", border = "bronze" } },
    each({{"empLaserReciverLeft", -1.6, "laserTargetLeftEye", "laserTargetLeft", "laserThingLeftSup"},
          {"empLaserReciverRight", 1.6, "laserTargetRightEye", "laserTargetRight", "laserThingRightSup", "laserThingRight"}}, function(e)
      return object(e[1]) { at = {e[2], 8, -1.2},
        object(e[4]) { disc { radius = 1.2, hole = 0.85, depth = 0.3, sides = 16, color = "gold", glow = 0.2 } },
        object(e[5]) { at = {0, -1.9, 0.1}, block { size = {0.5, 1.2, 0.4}, color = "dark" } },
        object(e[3]) { at = {0, 0, -0.15}, solid = true, disc { radius = 0.8, depth = 0.2, sides = 16, color = "turquoise", glow = 0.5 },
          glyph { at = {0, 0, -0.22}, sign = "eye", size = 1.1, coat = 2, color = "ink" } },
        e[6] and object(e[6]) { at = {0, 2.1, 0.1}, glyph { sign = "sun", size = 0.9, coat = 2, color = "trim" } } or false }
    end) },
  object "empMiddleBoardCover" { at = {0, 0, 76.2},
    object "middleBoardCover" { solid = true, slides = {0, -11, 0}, eased = true,
      block { at = {0, 5, 0}, size = {6.4, 6, 0.6}, color = "stone", tone = 0.95 },
      glyph { at = {0, 8, -0.32}, sign = "eye", size = 2, coat = 2, color = "dark" } } },
  zoom "portalEndZoom" { at = {0, 6.5, 78}, size = {7, 13, 3}, from = "camThirdRoom" },

  jar "pot8" { at = {-12.5, 0, 75.5}, shards = {"pot8_1", "pot8_2", "pot8_3", "pot8_4"}, from = "camThirdRoom" },
  jar "pot27" { at = {12.5, 0, 75}, shards = {"pot27_1", "pot27_2", "pot27_3"}, from = "camThirdRoom" },
}

-- The portal court ------------------------------------------------------------------------------------------------

local portalCourt = {
  paving { at = {0, 0.08, 92}, size = {30, 24}, worn = 0.15 },
  view "camPortal" { at = {0, 9, 80.5}, look = {0, 7.6, 100} },
  object "portalGate" { at = {0, 0, 101},
    portal { energy = "portalEnergy", target = "placeKey", placed = "chestKeyPlaced", keyFrom = "camPortal" },
    object "portal" { at = {0, 8.6, 0}, touch = { size = {9.2, 9.2, 1} }, from = "camPortal" },
    view "camThroughPortal" { facing = "portalEnergy", distance = 1 } },
  each({-1, 1}, function(side)
    return { wall { at = {side * 15, 0, 94}, turn = side * 90, size = {26, 10, 1.8}, ruin = 0.2 },
             banner { at = {side * 9.5, 12.5, 104.5}, size = {2.4, 6}, sign = "order" },
             group { at = {side * 9.5, 0, 96}, turn = side * -15, knight { height = 7.5 } } }
  end),
  wall { at = {0, 0, 106}, size = {32, 8, 1.8}, ruin = 0.25 },
}

-- The world around ------------------------------------------------------------------------------------------------

local world = {
  terrace { at = {0, 0, 60}, size = {90, 100}, depth = 1.2, edge = "masonry" },
  object "Plane" { horizon { at = {0, -1.2, 30}, floor = "sand", hills = 16, distance = 420, height = 60, dunes = true } },
  object "Plane09" { at = {0, -1.2, -70}, dune { size = {60, 7, 22}, turn = 10 } },
  object "Cube" { at = {-40, -1.2, 20}, dune { size = {50, 8, 24}, turn = 80 } },
  object "Cube94" { at = {42, -1.2, 40}, dune { size = {50, 9, 26}, turn = -80 } },
  pyramid { at = {-90, -1.2, 240}, size = {110, 70}, steps = 7 },
  pyramid { at = {110, -1.2, 300}, size = {80, 50}, steps = 5 },
  pyramid { at = {-40, -1.2, -260}, size = {90, 56}, steps = 6 },
}

group { turn = 180, court, hall, third, portalCourt, world }
