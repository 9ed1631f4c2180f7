-- A temple of the knights in the sand. The way leads towards +z: the court with the first two knight boards, the
-- temple's front with the two boards under their lids and the door they open, the hall of the four timed panels, the
-- room of the four order buttons, the bridge of twelve stones over the chasm, the hall of the blue and the red beam,
-- and behind the last doors the portal.

theme "sands"

-- The knight boards ----------------------------------------------------------------------------------------------------

local step = 1.3

-- A board of the kit's knight boards, with its holes.
local function board(k, holes, view, targets)
  return knightBoard { k = k, step = step, piece = 0.4, border = 1, holes = holes, view = view, targets = targets,
                       numbered = true, waiting = "ink", barred = true, raised = 0.25,
                       glow = function(b, n) return "k" .. b .. "Glow" .. n end }
end

-- A lid of stone over a board, that rises out of the way when the board before it is done.
local function boardLid(name)
  return object(name) { at = {0, 0, -1.75}, slides = {0, 6.6, 0}, eased = true,
    box { size = {5 * step + 1.6, 4 * step + 1.6, 0.4}, color = "stone" },
    frame { at = {0, 0, -0.21}, size = {5 * step + 0.6, 4 * step + 0.6}, width = 0.25, depth = 0.08, color = "pale" } }
end

-- The stone that a board stands on: its face at z = 0, with its top above the board.
local function boardStone(height)
  return block { at = {0, 0, 0.75}, size = {5 * step + 2.4, height, 1.5}, color = "stone" }
end

-- A broken lump of the temple's stone, fallen at the foot of a board: rubble, nothing to take.
local function restingStone(name, at)
  return object(name) { at = at, boulder { size = {1.5, 0.8, 1.2}, color = "stone", tone = 0.8 } }
end

-- The lamp of the third note stands on the blue beam's board, beside the pale ring that the beam must be held on, but
-- it rides on the flap under the second board: as the flap rises, the lamp rises out from behind its sill into its
-- socket, so the player who held the beam there sees that it did something. `fromFlap` places a thing in the flap so
-- that it stands at `at`, turned `turn`, in the level.
local secondBoard = {at = {7.5, 0, -24}, turn = 30}
local flapAt, flapRise = {0, 2.4, -0.25}, 1.9
local function fromFlap(at, turn, parts)
  local c, s = math.cos(math.rad(secondBoard.turn)), math.sin(math.rad(secondBoard.turn))
  local x, z = at[1] - secondBoard.at[1], at[3] - secondBoard.at[3]
  return group { at = {x * c - z * s - flapAt[1], at[2] - secondBoard.at[2] - flapAt[2], x * s + z * c - flapAt[3]},
                 turn = turn - secondBoard.turn, parts }
end
local beamZ = 96
local blueBoardAt, blueBoardTurn = {-13.9, 6.5, beamZ + 18}, -90
local noteLampAt = {-4.4, 3.5}
local noteLamp = fromFlap(blueBoardAt, blueBoardTurn,
  object "noteLamp" { at = {noteLampAt[1], noteLampAt[2] - flapRise, -0.56}, castsShadow = false,
    disc { radius = 0.42, depth = 0.04, sides = 16, color = 0xFFD27A, glow = 1 },
    glyph { at = {0, 0, -0.03}, sign = "page", size = 0.55, weight = 0.1, color = "dark" } })

-- The court and the front of the temple ---------------------------------------------------------------------------------

local court = {
  terrace { at = {0, 0, -26}, size = {64, 56}, depth = 2 },
  trail { points = {{0, -54}, {0, -34}, {0, -10}} },
  view "camMain" { at = {0, 10, -52}, look = {0, 6.5, -14} },
  view "camMenu" { at = {-16, 16, -60}, look = {0, 7, -6} },

  -- The first board, on the left, open from the start.
  group { at = {-7.5, 0, -24}, turn = -30,
    boardStone(13.2),
    group { at = {0, 8.5, 0}, board(1, {}, "camChessPuzzle1", {3, 2, 18, 19}) },
    restingStone("k4Distraction1", {-2.9, 0.15, -1.2}) },
  zoom "chessPuzzle1Zoom" { around = "k1", from = "camMain" },
  view "camChessPuzzle1" { facing = "k1", distance = 10.5 },

  -- The second board, on the right, with the flap of the third note in its stone.
  object "k4EmptyParent" { at = secondBoard.at, turn = secondBoard.turn,
    boardStone(13.2),
    group { at = {0, 8.5, 0}, board(4, {1, 5}, "camChessPuzzle2", {13, 7, 18, 9, 3}) },
    group { at = {0, flapAt[2], 0},
      box { at = {0, 0, 0.1}, size = {2.2, 1.7, 0.2}, color = "ink" },
      object "flap" { at = {flapAt[1], 0, flapAt[3]}, slides = {0, flapRise, 0}, eased = true,
        box { size = {2.5, 1.9, 0.2}, color = "stone" },
        group { at = {0, 0, -0.1}, glyph { sign = "page", size = 1.1, weight = 0.1, coat = 1, color = "dark" } },
        noteLamp } },
    restingStone("k4Distraction", {3, 0.15, -1.2}) },
  group { at = secondBoard.at, turn = secondBoard.turn, note "note3" { at = {0, 2.4, -0.03}, scale = 0.75, from = "camChessPuzzle2" } },
  zoom "chessPuzzle2Zoom" { around = "k4", from = "camMain" },
  view "camChessPuzzle2" { facing = "k4", distance = 10.5 },

  restingStone("k4Distraction2", {-13, 0.4, -30}),
  restingStone("k4Distraction3", {13.5, 0.4, -33}),
  jar "pot1" { at = {-5, 0, -35}, shards = {"pot1_1", "pot1_2", "pot1_3"}, from = "camMain" },
  jar "pot2" { at = {4.6, 0, -36.5}, shards = {"pot_2_1", "pot_2_2", "pot_2_3"}, from = "camMain" },
  knight { at = {-17, 0, -14}, turn = 20, height = 8 },
  knight { at = {17, 0, -14}, turn = -20, height = 8 },
  sandDrift { at = {-24, 0, -1.6}, length = 14, height = 1.6, reach = 3 },
  sandDrift { at = {24, 0, -1.6}, length = 14, height = 1.4, reach = 3 },
  view "camActionChessPuzzle1" { at = {1, 8.5, -15}, look = {10, 7, -2} },
  view "camActionChessPuzzle2" { at = {-1, 8.5, -15}, look = {-10, 7, -2} },
  view "camActionChessPuzzle3" { at = {0, 7, -22}, look = {0, 5, 0} },
  view "camActionChessPuzzle4" { at = {0, 7, -22}, look = {0, 5, 0} },
}

-- The front: the door that the two boards under their lids open by half each.
local front = {
  wall { at = {0, 0, 0}, size = {46, 16, 3}, openings = {{8, 12, x = 0}} },
  each({-1, 1}, function(side) return banner { at = {side * 19, 14.5, -1.7}, size = {2.8, 7}, sign = "order" } end),
  frieze { at = {0, 14.2, -1.55}, length = 12, height = 0.9 },
  object "empDoorFirst" { at = {0, 0, 0},
    object "frontDoor" { slides = {0, -12.2, 0}, eased = false, door { size = {8, 12, 0.8} } } },
  sandDrop "PParticlesSand" { at = {0, 12, -1.7}, width = 7 },
  view "camFrontSteps" { at = {0, 9.5, -27}, look = {0, 6.5, -3} },
  zoom "frontStepsZoom" { at = {0, 6, -3}, size = {12, 12, 4}, from = "camMain" },
  zoom "templeEnterZoom" { at = {0, 6, -0.5}, size = {8, 12, 2}, from = "camFrontSteps" },

  -- The boards under their lids, on the walls either side of the door.
  group { at = {-8.1, 0, -4.4}, turn = -35,
    group { at = {0, 7, 0}, board(3, {3, 8, 18}, "camChessPuzzle3", {10, 1, 11, 14, 9}), boardLid("k3Lid") },
    boardStone(10.8) },
  zoom "chessPuzzle3Zoom" { around = "k3", from = "camFrontSteps" },
  view "camChessPuzzle3" { facing = "k3", distance = 10.5 },
  object "k2EmptyParent" { at = {8.1, 0, -4.4}, turn = 35,
    group { at = {0, 7, 0}, board(2, {4, 6, 14}, "camChessPuzzle4", {3, 16, 5, 13}), boardLid("k2Lid") },
    boardStone(10.8),
    each(4, 6, function(i) return restingStone("k4Distraction" .. i, {1.6 + (i - 5) * 1.5, 0.15, -1.3 + (i % 2) * 0.4}) end) },
  zoom "chessPuzzle4Zoom" { around = "k2", from = "camFrontSteps" },
  view "camChessPuzzle4" { facing = "k2", distance = 10.5 },
  jar "pot3" { at = {-5.5, 0, -9.5}, shards = {"pot_3_1", "pot_3_2", "pot_3_3"}, from = "camFrontSteps" },
}

-- The hall of the panels -------------------------------------------------------------------------------------------------

-- A panel of rows of buttons: a pair of lights at the head of each row, the lit one showing the row whose turn it
-- is, and on the right the handle that is pulled down to start the run. The groove under each right button is
-- marked in crimson from row to row, the path that the run must take. Over the lights an hourglass, and between them
-- chevrons pointing down, tell that the light runs down the rows against the clock; under the handle's groove an
-- arrow tells which way to pull it.
local function timedPanel(n, rows, places, right, camera)
  local height = rows * 1.6 + 1.4
  local parts = { mural { size = {7.4, height + 1}, depth = 0.5, face = "slate", border = "bronze" } }
  local function rowY(r) return height / 2 - 0.9 - (r - 1) * 1.6 end
  local function placeX(b) return -1.4 + (b - 1) * 1.5 end
  for r = 1, rows do
    local y = rowY(r)
    table.insert(parts, object("p" .. n .. "i" .. r) { at = {-3, y, -0.5}, disc { radius = 0.32, depth = 0.12, sides = 10, color = "ink" } })
    if r < rows then
      table.insert(parts, group { at = {-3, y - 0.8, -0.52}, turn = {0, 0, 180}, glyph { sign = "chevron", size = 0.55, weight = 0.2, coat = 2, color = "pale" } })
    end
    table.insert(parts, object("p" .. n .. "a" .. r) { at = {-3, y, -0.56}, disc { radius = 0.36, depth = 0.16, sides = 10, color = "turquoise", glow = 0.9 } })
    for b = 1, places do
      table.insert(parts, button("p" .. n .. "r" .. r .. "b" .. b) { at = {placeX(b), y, -0.5}, size = 1.1, depth = 0.45, color = "bronze", from = camera })
    end
    -- The path: from this row's right button to the next one's.
    local x = placeX(right[r])
    table.insert(parts, group { at = {x, y, -0.5}, patch { points = regular(16, 0.72), coat = 2, color = "trim", glow = 0.25 } })
    if r < rows then
      local nx = placeX(right[r + 1])
      table.insert(parts, stroke { at = {0, 0, -0.5}, points = {{x, y - 0.6}, {nx, rowY(r + 1) + 0.6}}, width = 0.16, coat = 2, color = "trim", glow = 0.25 })
    end
  end
  table.insert(parts, group { at = {-3, height / 2 - 0.17, -0.52}, glyph { sign = "hourglass", size = 0.55, weight = 0.16, coat = 2, color = "pale" } })
  -- The handle's groove, the arrow under it, and the handle at its top.
  table.insert(parts, group { at = {3, 0, -0.5}, stroke { points = {{0, height / 2 - 0.8}, {0, height / 2 - 3.9}}, width = 0.5, coat = 2, color = "black" } })
  table.insert(parts, group { at = {3, height / 2 - 4.55, -0.52}, turn = {0, 0, 180}, glyph { sign = "arrow", size = 0.75, coat = 2, color = "turquoise", glow = 0.4 } })
  local handle = object("p" .. n .. "start") { at = {3, height / 2 - 0.8, -0.5}, slides = {0, -3, 0}, from = camera, touch = 0.3,
    plate { points = rectangle(1.1, 0.7, 0.15), depth = 0.4, bevel = 0.1, color = "gold" },
    tube { path = {{0, 0, -0.4}, {0, 0, -1}}, radius = 0.14, color = "gold" },
    ball { at = {0, 0, -1.1}, radius = 0.32, sides = 8, color = "turquoise" } }
  return { object("puzzle" .. n .. "Panel") { parts }, handle }
end

-- A little lid above a panel, that slides aside when its panel is solved and shows the lit lamp behind it, flat in
-- its iron socket.
local function rewardLid(name, height)
  return { group { at = {0, height / 2 + 1.3, -0.4},
             disc { radius = 0.55, hole = 0.4, depth = 0.12, sides = 14, color = "iron" },
             disc { at = {0, 0, 0.03}, radius = 0.42, depth = 0.03, sides = 14, color = 0xFFD27A, glow = 1 } },
           object(name) { at = {0, height / 2 + 1.3, -0.55}, slides = {1.6, 0, 0}, eased = true,
             box { size = {1.5, 1.2, 0.25}, color = "stone" } } }
end

-- Each panel stands on a stele and leans towards the middle of the hall.
local function panelStele(at, turn, contents, height)
  return group { at = at, turn = turn,
    stele { size = {8.6, height + 4.6, 1.4} },
    group { at = {0, 2.3 + height / 2 + 0.6, 0}, contents } }
end

local hallZ = 6
local hall = {
  paving { at = {0, 0.05, hallZ + 20}, size = {30, 40}, worn = 0.1 },
  wall { at = {-15, 0, hallZ + 20}, turn = -90, size = {40, 14, 2} },
  wall { at = {15, 0, hallZ + 20}, turn = 90, size = {40, 14, 2} },
  view "camTempleEnter" { at = {0, 8.5, hallZ + 1}, look = {0, 5.5, hallZ + 26} },

  panelStele({-8, 0, hallZ + 12}, -40, { timedPanel(1, 3, 1, {1, 1, 1}, "camPuzzle1"),
    object "p1Parent" { rewardLid("puzzleRot1_Lid", 3 * 1.6 + 1.4) } }, 3 * 1.6 + 1.4),
  panelStele({8, 0, hallZ + 12}, 40, { timedPanel(2, 2, 2, {1, 2}, "camPuzzle2"),
    object "p2Parent" { rewardLid("puzzleRot2_Lid", 2 * 1.6 + 1.4) } }, 2 * 1.6 + 1.4),
  panelStele({-8, 0, hallZ + 26}, -40, { timedPanel(3, 3, 3, {3, 1, 1}, "camPuzzle3"),
    rewardLid("puzzleRot3_Lid", 3 * 1.6 + 1.4),
    object "p3Lid" { at = {0, 0, -1.8}, slides = {0, 8.6, 0}, eased = true, from = "camPuzzle3",
      box { size = {8, 7.6, 0.4}, color = "stone" }, frame { at = {0, 0, -0.21}, size = {7, 6.6}, width = 0.25, depth = 0.08, color = "pale" } } },
    3 * 1.6 + 1.4),
  panelStele({8, 0, hallZ + 26}, 40, { timedPanel(5, 4, 3, {3, 2, 2, 3}, "camPuzzle5"),
    object "p5Parent" { rewardLid("puzzleRot5_Lid", 4 * 1.6 + 1.4) },
    object "p5Lid" { at = {0, 0, -1.8}, slides = {0, 10.2, 0}, eased = true, from = "camPuzzle5",
      box { size = {8, 9.2, 0.4}, color = "stone" }, frame { at = {0, 0, -0.21}, size = {7, 8.2}, width = 0.25, depth = 0.08, color = "pale" } } },
    4 * 1.6 + 1.4),
  view "camPuzzle1" { facing = "puzzle1Panel", distance = 9.5 },
  view "camPuzzle2" { facing = "puzzle2Panel", distance = 9.5 },
  view "camPuzzle3" { facing = "puzzle3Panel", distance = 9.5 },
  view "camPuzzle5" { facing = "puzzle5Panel", distance = 10 },
  zoom "puzzle1Zoom" { around = "puzzle1Panel", from = "camTempleEnter" },
  zoom "puzzle2Zoom" { around = "puzzle2Panel", from = "camTempleEnter" },
  zoom "puzzle3Zoom" { around = "puzzle3Panel", from = "camTempleEnter" },
  zoom "puzzle5Zoom" { around = "puzzle5Panel", from = "camTempleEnter" },
  view "camActionPuzzle3Near" { at = {-3, 8, hallZ + 13}, look = {-8, 6, hallZ + 26} },
  view "camActionPuzzle3Far" { at = {4, 8, hallZ + 10}, look = {-8, 6, hallZ + 26} },
  view "camActionPuzzle5" { at = {-2, 8, hallZ + 16}, look = {8, 7, hallZ + 26} },

  object "pillarTwo" { at = {-12, 0, hallZ + 36}, column { height = 12, color = "pale" } },
  object "Cylinder" { at = {12, 0, hallZ + 36}, column { height = 12, color = "pale" } },
  group { at = {-4.5, 0, hallZ + 19},
    block { size = {1.8, 2.4, 1.8}, color = "stone" },
    note "note1" { at = {0, 2.5, 0}, turn = {-75, 20, 0}, from = "camTempleEnter" } },
  jar "pot4" { at = {-3.2, 0, hallZ + 27}, shards = {"pot4_1", "pot4_2", "pot4_3"}, from = "camTempleEnter" },
  jar "pot5" { at = {3.4, 0, hallZ + 30}, shards = {"pot5_1", "pot5_2", "pot5_3", "pot5_4"}, from = "camTempleEnter" },
  knight { at = {-12.5, 0, hallZ + 30}, turn = 90, height = 7 },
}

-- The room of the order buttons ------------------------------------------------------------------------------------------

local roomZ = 46
-- Four buttons in a row on the altar before the inner door, each under its count. They sleep in the stone until the
-- last panel wakes them. A button pressed in its turn stays in and lit; a press out of turn sends all four in, and
-- a moment later all four come out again to start afresh.
local orderPlaces = {{3, -4.2}, {1, -1.4}, {4, 1.4}, {2, 4.2}}
-- How far a button stands out of the stone: asleep inside it, out when woken (0.25), and back inside a little after
-- it starts to go in, so that the quick dip of a press out of turn is as plain as a press in turn.
local function buttonOut(t)
  if t <= 0.25 then return t / 0.25 * 0.55 end
  return 0.55 - math.min((t - 0.25) / 0.35, 1) * 0.75
end
-- Over the door, the order in which they are pressed: from one pip up to four.
local orderChart = group { at = {0, 12.35, roomZ + 16.9},
  mural { size = {11.6, 1.9}, depth = 0.3, face = "slate", border = "pale" },
  each(1, 4, function(count)
    return group { at = {(count - 2.5) * 3, 0, -0.05}, pips { count = count, size = 1.35, coat = 2, color = "trim", glow = 0.25 } }
  end),
  each(1, 3, function(i)
    return group { at = {(i - 2) * 3, 0, -0.05}, turn = {0, 0, -90}, glyph { sign = "arrow", size = 0.6, coat = 2, color = "pale" } }
  end) }
local buttonsRoom = {
  paving { at = {0, 0.05, roomZ + 9}, size = {30, 18} },
  wall { at = {-15, 0, roomZ + 9}, turn = -90, size = {18, 14, 2} },
  wall { at = {15, 0, roomZ + 9}, turn = 90, size = {18, 14, 2} },
  wall { at = {0, 0, roomZ}, turn = 180, size = {30, 14, 2}, openings = {{10, 11, x = 0}} },
  wall { at = {0, 0, roomZ + 18}, size = {30, 14, 2}, openings = {{8, 11, x = 0}} },
  zoom "buttonsZoom" { at = {0, 5.5, roomZ}, size = {10, 11, 2}, from = "camTempleEnter" },
  view "camButtonsPuzzle" { at = {0, 8, roomZ + 3}, look = {0, 6, roomZ + 14} },
  view "camActionButtonsPuzzle" { at = {0, 7.5, roomZ + 3.5}, look = {0, 2.5, roomZ + 13.5} },
  view "camActionTempleEnterDoor" { at = {0, 8, roomZ + 6}, look = {0, 5, roomZ + 18} },
  -- The altar.
  block { at = {0, 0, roomZ + 14}, size = {12, 4.2, 2.4}, color = "stone" },
  block { at = {0, 4.2, roomZ + 14}, size = {12.6, 0.5, 2.8}, color = "pale" },
  each(orderPlaces, function(p)
    local count, x = p[1], p[2]
    return { group { at = {x, 3.3, roomZ + 12.78}, pips { count = count, size = 1.3, color = "trim" } },
             group { at = {x, 1.6, roomZ + 12.8}, patch { points = regular(16, 0.95), coat = 2, color = "black" } },
             object("empButton" .. count) { at = {x, 1.6, roomZ + 12.8},
               button("seqb" .. count) { size = 1.5, depth = 0.6, color = "gold", from = "camButtonsPuzzle",
                 motion = function(t) return {0, 0, 0.6 - buttonOut(t)}, {0, 0, 0} end, frames = 40 } } }
  end),
  orderChart,
  -- The inner door, in two leaves.
  object "empDoorTwo" { at = {0, 0, roomZ + 17},
    object "door2Left" { at = {-2, 0, 0}, slides = {-4, 0, 0}, eased = true, door { size = {4, 11, 0.7} } },
    object "door2Right" { at = {2, 0, 0}, slides = {4, 0, 0}, eased = true, door { size = {4, 11, 0.7} } } },
  zoom "templeMidStartZoom" { at = {0, 5.5, roomZ + 17.5}, size = {8, 11, 2}, from = "camButtonsPuzzle" },
  jar "pot6" { at = {-10, 0, roomZ + 13}, shards = {"pot6_1", "pot6_2", "pot6_3", "pot6_4"}, from = "camButtonsPuzzle" },
  object "Roundcube" { at = {12, 0, roomZ + 4}, block { size = {2.4, 2.4, 2.4}, bevel = 0.6, color = "pale" } },
}

-- The bridge over the chasm ---------------------------------------------------------------------------------------------

local bridgeZ = 66
local stoneRows = {
  -- step, the stones from left to right: the number of pieces of each, or "dsa" for the one that holds.
  {1, {"dsa", 3, 3}},
  {2, {5, "dsa", 4}},
  {3, {"dsa", 3, 3}},
  {4, {3, 4, "dsa"}},
}
local function stoneZ(s) return bridgeZ + 7 + (s - 1) * 6 end
local function stoneX(r) return (r - 2) * 4.2 end

-- A stone of the bridge. One that holds is whole; one that falls is cut into pieces that drop into the chasm one
-- after the other.
local function bridgeStone(s, r, pieces)
  local name = "step" .. s .. "r" .. r
  local at = {stoneX(r), -0.6, stoneZ(s)}
  if pieces == "dsa" then
    return object(name) { at = at, object(name .. "dsa") { block { size = {3.6, 0.6, 3.6}, bevel = 0.12, color = "paving" } } }
  end
  local parts = {}
  for k = 1, pieces do
    local w = 3.6 / pieces
    local x = -1.8 + w * (k - 0.5)
    parts[#parts + 1] = object(name .. "piece" .. k) { at = {x, 0, 0},
      motion = function(t) return {0, -40 * t * t, 0}, {t * (k % 2 == 0 and 50 or -40), 0, t * 30 * (k - pieces / 2)} end, frames = 24,
      block { size = {w - 0.05, 0.6, 3.6}, bevel = 0.1, color = "paving" } }
  end
  return object(name) { at = at, parts }
end

local function stepFrom(s) return s == 1 and "camTempleMiddleStart" or "camStep" .. (s - 1) end

local bridge = {
  -- The hall of the chasm, open to the sky.
  paving { at = {0, 0.05, bridgeZ + 1}, size = {30, 6} },
  box { at = {0, -20, bridgeZ + 16}, size = {30, 2, 28}, color = "dark" },
  rubble { at = {-4, -19, bridgeZ + 12}, size = {10, 8} },
  rubble { at = {5, -19, bridgeZ + 22}, size = {8, 6} },
  wall { at = {-15, -20, bridgeZ + 15}, turn = -90, size = {30, 34, 2} },
  wall { at = {15, -20, bridgeZ + 15}, turn = 90, size = {30, 34, 2} },
  view "camTempleMiddleStart" { at = {0, 7.5, bridgeZ - 2}, look = {0, 0.5, bridgeZ + 18} },
  each(stoneRows, function(row)
    local s = row[1]
    return each(1, 3, function(r)
      local pieces = row[2][r]
      return { bridgeStone(s, r, pieces),
               zoom("step" .. s .. "r" .. r .. "Area") { at = {stoneX(r), 0, stoneZ(s)}, size = {3.8, 1.2, 3.8}, from = stepFrom(s) } }
    end)
  end),
  each(1, 4, function(s) return view("camStep" .. s) { at = {stoneX(({1, 2, 1, 3})[s]), 7, stoneZ(s) - 1}, look = {0, 1, stoneZ(s) + 10} } end),
  -- The chart of the way over, on the wall at the bridge's head: the far stones at the top.
  -- The chart of the way over, on the wall beside the bridge's head: the far stones at the top.
  object "hintLeft" { at = {-14, 4.2, bridgeZ + 6}, turn = -90,
    mural { size = {6.6, 8.4}, depth = 0.3, face = "slate", border = "pale",
      pattern { rows = {"..#", "#..", ".#.", "#.."}, step = 1.8, on = "gold", off = "ink", corners = 4 } } },
  -- The key, on a cloth on a low stand in the middle of the bridge's head, where only those who have come through the
  -- door find it.
  block { at = {0.9, 0, bridgeZ + 3.4}, size = {2, 1.9, 1.4}, color = "stone" },
  block { at = {0.9, 1.9, bridgeZ + 3.4}, size = {2.3, 0.06, 1.7}, bevel = 0.02, color = 0xb8503c },
  item "item_chestKeyPickup" { at = {0.9, 2.7, bridgeZ + 3.4}, pose = {0, 0, 0, -3.53, -52.8, -137.2, 33}, scale = 0.6, from = "camTempleMiddleStart", portalKey {} },
  zoom "templeEnter2Zoom" { at = {0, 5, bridgeZ + 29}, size = {10, 10, 2}, from = "camStep4" },
  object "testBend" { at = {-13, 0, bridgeZ + 29}, column { height = 10, broken = true, color = "pale" } },
}

-- The hall of the beams ---------------------------------------------------------------------------------------------------

-- A turning mirror: a gold disc that turns about its face, with the arrow that shows where it sends the beam.
-- `out` is the way it sends it at rest 0, as a turn of the arrow from straight up, anticlockwise.
local function mirror(name, at, out, view)
  return object(name) { at = {at[1], at[2], -0.45}, axis = "z", from = view,
    disc { radius = 0.85, depth = 0.4, bevel = 0.1, sides = 16, color = "gold" },
    disc { at = {0, 0, -0.4}, radius = 0.6, depth = 0.05, sides = 16, color = "bronze" },
    group { turn = {0, 0, out}, plate { at = {0, 0, -0.45}, points = {{0, 0.78}, {0.3, 0.1}, {0.12, 0.1}, {0.12, -0.5}, {-0.12, -0.5}, {-0.12, 0.1}, {-0.3, 0.1}}, depth = 0.12, color = "turquoise" } } }
end

-- A piece of beam across a board's face.
local function segment(name, from, to, color)
  local path = {{from[1], from[2], -0.75}, {to[1], to[2], -0.75}}
  return object(name) { castsShadow = false, material = "light", color = color,
    tube { path = path, radius = 0.3, glow = 0.6 }, tube { path = path, radius = 0.12, color = "white" } }
end

-- Where a beam that misses ends: a dark stone in the board.
local function deadEnd(at)
  return group { at = {at[1], at[2], -0.5}, disc { radius = 0.35, depth = 0.1, sides = 10, color = "ink" } }
end

-- A target, and the light in it that comes out of the stone as it is struck.
local function targetLight(name, at, color)
  return { group { at = {at[1], at[2], -0.5}, disc { radius = 0.75, hole = 0.5, depth = 0.25, sides = 16, color = "pale" } },
           object(name) { at = {at[1], at[2], 0.35}, slides = {0, 0, -1.05}, disc { radius = 0.5, depth = 0.3, sides = 16, color = color, glow = 0.9 } } }
end

local function emitter(name, at, facing)
  return object(name) { at = {at[1], at[2], -0.6}, turn = {0, 0, facing},
    block { size = {1.4, 1, 1}, color = "iron" }, disc { at = {0, 0.5, 0}, turn = {-90, 0, 0}, radius = 0.3, depth = 0.1, color = "white", glow = 1 } }
end

local blueAt = {b1 = {-2.5, -2.5}, b2 = {-2.5, 1.5}, b3 = {1.5, 1.5}, b4 = {4.5, 1.5}}
local blueBoard = {
  mural { size = {13, 9}, depth = 0.5, face = "slate", border = "pale" },
  emitter("laserOriginB", {-5.6, -2.5}, -90),
  segment("laserB1", {-5.2, -2.5}, {-2.5, -2.5}, 0x58B8FF),
  mirror("b1", blueAt.b1, 0, "camLaserLeft"),
  segment("laserB2", {-2.5, -2.5}, {-2.5, 1.5}, 0x58B8FF),
  segment("laserB2Miss", {-2.5, -2.5}, {1.2, -2.5}, 0x58B8FF), deadEnd({1.2, -2.5}),
  mirror("b2", blueAt.b2, 270, "camLaserLeft"),
  segment("laserB3", {-2.5, 1.5}, {1.5, 1.5}, 0x58B8FF),
  segment("laserB3Miss", {-2.5, 1.5}, {-2.5, 3.5}, 0x58B8FF),
  object "targetNote" { at = {-2.5, 3.5, -0.5}, disc { radius = 0.6, hole = 0.4, depth = 0.25, sides = 16, color = "pale" } },
  -- The socket of the third note's lamp, joined to the pale ring by a groove; the lamp waits behind the sill below it.
  stroke { at = {0, 0, -0.52}, points = {{-3.15, 3.5}, {noteLampAt[1] + 0.6, 3.5}}, width = 0.14, coat = 2, color = "pale" },
  group { at = {noteLampAt[1], noteLampAt[2], -0.5},
    disc { radius = 0.6, hole = 0.44, depth = 0.2, sides = 16, color = "pale" },
    disc { radius = 0.46, depth = 0.04, sides = 16, color = "ink" } },
  group { at = {noteLampAt[1], noteLampAt[2] - flapRise, -0.66}, box { size = {1.3, 1.2, 0.12}, color = "slate" } },
  object "targetNoteActive" { at = {-2.5, 3.5, 0.35}, slides = {0, 0, -1.0}, disc { radius = 0.4, depth = 0.3, sides = 16, color = "trim", glow = 0.9 } },
  mirror("b3", blueAt.b3, 270, "camLaserLeft"),
  segment("laserB4", {1.5, 1.5}, {4.5, 1.5}, 0x58B8FF),
  segment("laserB4Miss", {1.5, 1.5}, {1.5, -1.2}, 0x58B8FF), deadEnd({1.5, -1.2}),
  mirror("b4", blueAt.b4, 180, "camLaserLeft"),
  segment("laserB5", {4.5, 1.5}, {4.5, -2.5}, 0x58B8FF),
  segment("laserB5Miss", {4.5, 1.5}, {6, 1.5}, 0x58B8FF),
  targetLight("targetBActive", {4.5, -2.5}, "white"),
}

local redBoard = {
  mural { size = {11, 9}, depth = 0.5, face = "slate", border = "pale" },
  emitter("laserOriginR", {5.1, -2.5}, 90),
  segment("laserR1", {4.7, -2.5}, {2, -2.5}, 0xFF5A3C),
  mirror("r1", {2, -2.5}, 0, "camLaserRight"),
  segment("laserR2", {2, -2.5}, {2, 1.5}, 0xFF5A3C),
  segment("laserR2Miss", {2, -2.5}, {-1.5, -2.5}, 0xFF5A3C), deadEnd({-1.5, -2.5}),
  mirror("r2", {2, 1.5}, 90, "camLaserRight"),
  segment("laserR3", {2, 1.5}, {-3.5, 1.5}, 0xFF5A3C),
  segment("laserR3Miss", {2, 1.5}, {2, 3.6}, 0xFF5A3C), deadEnd({2, 3.6}),
  targetLight("targetRActive", {-3.5, 1.5}, "white"),
}

local beams = {
  paving { at = {0, 0.05, beamZ + 22}, size = {30, 44}, worn = 0.1 },
  wall { at = {-15, 0, beamZ + 22}, turn = -90, size = {44, 14, 2} },
  wall { at = {15, 0, beamZ + 22}, turn = 90, size = {44, 14, 2} },
  wall { at = {0, 0, beamZ}, turn = 180, size = {30, 14, 2}, openings = {{10, 11, x = 0}} },
  view "camTempleEnter2" { at = {0, 8, beamZ + 2}, look = {0, 5.5, beamZ + 24} },
  group { at = blueBoardAt, turn = blueBoardTurn, blueBoard },
  group { at = {13.9, 6.5, beamZ + 18}, turn = 90, redBoard },
  view "camLaserLeft" { at = {-0.5, 7, beamZ + 18}, look = {-13.9, 6.5, beamZ + 18} },
  view "camLaserRight" { at = {2, 7, beamZ + 18}, look = {13.9, 6.5, beamZ + 18} },
  zoom "laserLeftZoom" { at = {-13.5, 6.5, beamZ + 18}, size = {1.5, 9, 13}, from = "camTempleEnter2" },
  zoom "laserRightZoom" { at = {13.5, 6.5, beamZ + 18}, size = {1.5, 9, 11}, from = "camTempleEnter2" },
  zoom "laserMidZoom" { at = {0, 1, beamZ + 28}, size = {10, 2, 8}, from = {"camTempleEnter2", "camLaserRight"} },
  view "camLaserMid" { at = {0, 8, beamZ + 26}, look = {0, 5.5, beamZ + 44} },
  view "camActionTargetB" { at = {-3.5, 6, beamZ + 19}, look = {-13.9, 4.5, beamZ + 21.5} },
  view "camActionTargetR" { at = {6, 7.5, beamZ + 19}, look = {13.9, 8, beamZ + 21.5} },
  view "camNote" { at = {-7, 9, beamZ + 17}, look = {-13.9, 10, beamZ + 15.5} },
  view "camActionLaserMidDoor" { at = {0, 8, beamZ + 30}, look = {0, 5.5, beamZ + 44} },
  -- The rock that a tap rolls off the second note.
  group { at = {-4.5, 0, beamZ + 13},
    note "note2" { at = {0, 0.2, 0}, turn = {-90, 0, 0}, from = "camTempleEnter2" },
    object "noteRock" { at = {0, 0, 0}, slides = {-2.2, 0, 1.5}, turns = {0, 0, 70}, eased = true, from = "camTempleEnter2", touch = 0.2,
      boulder { size = {2.4, 1.6, 2.2}, color = "stone" },
      -- The ring that it is pulled aside by.
      group { at = {0, 1.1, -1.05}, turn = {-20, 0, 0}, disc { radius = 0.5, hole = 0.3, depth = 0.16, sides = 12, color = "bronze" } } } },
  object "target" { at = {0, 12.2, beamZ + 43.2}, frieze { length = 10, height = 1 } },
  -- The last doors.
  wall { at = {0, 0, beamZ + 44}, size = {30, 14, 2}, openings = {{8, 11, x = 0}} },
  object "empDoorLast" { at = {0, 0, beamZ + 43.4},
    object "doorLastLeft" { at = {-2, 0, 0}, slides = {-4, 0, 0}, eased = true, door { size = {4, 11, 0.7} } },
    object "doorLastRight" { at = {2, 0, 0}, slides = {4, 0, 0}, eased = true, door { size = {4, 11, 0.7} } } },
  zoom "endLastRoomZoom" { at = {0, 5.5, beamZ + 43.5}, size = {8, 11, 2}, from = "camLaserMid" },
  jar "pot7" { at = {4.4, 0, beamZ + 17}, shards = {"pot7_1", "pot7_2", "pot7_3"}, from = "camTempleEnter2" },
}

-- The room of the portal ---------------------------------------------------------------------------------------------------

local endZ = 142
local ending = {
  paving { at = {0, 0.05, endZ + 12}, size = {26, 24} },
  wall { at = {-13, 0, endZ + 12}, turn = -90, size = {24, 14, 2} },
  wall { at = {13, 0, endZ + 12}, turn = 90, size = {24, 14, 2} },
  view "camEnd" { at = {0, 8, endZ + 2}, look = {0, 7, endZ + 18} },
  object "portalGate" { at = {0, 0, endZ + 18},
    portal { energy = "portalEnergy", target = "placeKey", placed = "chestKey", keyFrom = "camEnd" },
    object "portal" { at = {0, 8.6, 0}, touch = { size = {9.2, 9.2, 1} }, from = "camEnd" },
    view "camThroughPortal" { facing = "portalEnergy", distance = 1 } },
  jar "pot8" { at = {-4.7, 0, endZ + 14.5}, shards = {"pot8_1", "pot8_2", "pot8_3", "pot8_4"}, from = "camEnd" },
  jar "pot9" { at = {4.7, 0, endZ + 15}, shards = {"pot9_1", "pot9_2", "pot9_3"}, from = "camEnd" },
  knight { at = {-10, 0, endZ + 18}, turn = 60, height = 8 },
  knight { at = {10, 0, endZ + 18}, turn = -60, height = 8 },
}

local world = {
  horizon { at = {0, -22, 40}, floor = "sand", hills = 16, distance = 420, height = 50, dunes = true },
  pyramid { at = {-130, -22, 260}, size = {120, 76}, steps = 7 },
  pyramid { at = {150, -22, 300}, size = {80, 50}, steps = 5 },
  -- The rock that the temple stands on, cut away by the chasm of the bridge.
  box { at = {0, -11, 5}, size = {66, 22, 122}, color = "stone" },
  box { at = {0, -11, 131}, size = {32, 22, 74}, color = "stone" },
  box { at = {0, -11, bridgeZ + 1}, size = {32, 22, 6}, color = "stone" },
}

group { court, front, hall, buttonsRoom, bridge, beams, ending, world }
