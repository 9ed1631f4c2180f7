-- A temple of the knights in the sand, built round four boards on which a single piece jumps as a knight does. The way
-- leads towards +z: the front door with its four dials, the court with the first two boards and the bridge over the
-- chasm, the terrace with the six stones and the lift, and below, the hall of the pillar machine, the third board, the
-- chest room with the stair up to the fourth board, and the locked doors of the portal's room.

theme "sands"

-- The boards ---------------------------------------------------------------------------------------------------------------

local step = 1.7

-- Where cell n (1 to 20, row by row from the top left) sits on a board's face.
local function cellAt(n, z)
  local i = n - 1
  return {(i % 5 - 2) * step, (1.5 - i // 5) * step, z or 0}
end

-- A board of the kit's knight boards, on which `cells` are cells and the rest holes; `extra` stands on it too.
local function board(k, cells, view, targets, extra)
  local has, holes = {}, {}
  for _, n in ipairs(cells) do has[n] = true end
  for n = 1, 20 do if not has[n] then table.insert(holes, n) end end
  return group { knightBoard { k = k, step = step, piece = 0.5, border = 1.2, holes = holes, view = view, targets = targets,
                               raised = 0.3,
                               glow = function(b, n) return "k" .. b .. "o" .. n .. "Glow" end }, extra or {} }
end

-- Cut into the first board, from where its knight starts: the step it takes, two cells up and one aside, to the ring
-- that it lands in.
local knightStep = group { at = {0, 0, -0.63},
  stroke { points = {cellAt(19), cellAt(9), {cellAt(8)[1] + 0.3, cellAt(8)[2]}}, width = 0.16, color = "ink" },
  patch { points = {{cellAt(8)[1] - 0.1, cellAt(8)[2]}, {cellAt(8)[1] + 0.36, cellAt(8)[2] + 0.26}, {cellAt(8)[1] + 0.36, cellAt(8)[2] - 0.26}},
          color = "ink" } }

local allCells = {}
for n = 1, 20 do allCells[n] = n end
local board4Cells = {}
for n = 1, 20 do if n ~= 7 then table.insert(board4Cells, n) end end

-- The front: the door with its four dials ------------------------------------------------------------------------------

-- Each dial's pointer, as the plate over the door shows it: up, left, right and down. The dials turn so that their
-- pointers, which start upright, follow a finger drawn across them.
local code = {0, 90, 270, 180}
local function codeArrow(x, angle)
  return group { at = {x, 0, -0.3}, turn = {0, 0, angle},
    plate { points = {{0, 0.9}, {0.32, 0}, {0, -0.3}, {-0.32, 0}}, depth = 0.12, color = "trim" } }
end

-- A two-headed arc about a dial's hub, from `a` degrees left of up to `a` right, `r` out, open by `gap` degrees each
-- side of up, in `color` (ink unless told).
local function swipeArc(x, y, z, r, a, gap, color)
  local ink = color or "ink"
  local function head(side)
    local t, n = {side * cos(a), -sin(a)}, {side * sin(a), cos(a)}
    local p = {side * r * sin(a), r * cos(a)}
    return {{p[1] + t[1] * 0.3, p[2] + t[2] * 0.3}, {p[1] - t[1] * 0.22 + n[1] * 0.2, p[2] - t[2] * 0.22 + n[2] * 0.2},
            {p[1] - t[1] * 0.22 - n[1] * 0.2, p[2] - t[2] * 0.22 - n[2] * 0.2}}
  end
  local g = gap or 0
  return group { at = {x, y, z},
    g > 0 and { stroke { points = arc(r, -a + 4, -g), width = 0.13, color = ink }, stroke { points = arc(r, g, a - 4), width = 0.13, color = ink } }
      or stroke { points = arc(r, -a + 4, a - 4), width = 0.13, color = ink },
    patch { points = head(1), color = ink }, patch { points = head(-1), color = ink } }
end

-- Over each door dial, an arc as wide as the sideways drag that turns it a quarter: a finger drawn across the top of
-- the dial carries its top with it.
local function doorArc(x) return swipeArc(x, 6, -0.75, 1.45, 20) end

local front = {
  terrace { at = {0, 0, -26}, size = {60, 40}, depth = 22 },
  object "Plane" { paving { at = {0, 0.02, -18}, size = {24, 24}, worn = 0.15 } },
  view "camMenu" { at = {-14, 15, -46}, look = {0, 7, 10} },
  view "camMain" { at = {0, 8, -34}, look = {0, 6.5, 0} },
  trail { points = {{0, -40}, {0, -24}, {0, -4}} },
  pylon { at = {0, 0, 0}, size = {22, 17, 2.6}, opening = {10, 12}, towers = {14, 22}, sign = false },
  each({-1, 1}, function(side) return banner { at = {side * 13, 19, -2.8}, size = {2.8, 8}, sign = "order" } end),
  group { at = {0, 13.4, -3}, mural { size = {8.4, 2.4}, depth = 0.2, face = "slate", border = "pale",
    each(1, 4, function(i) return codeArrow((i - 2.5) * 2, code[i]) end) } },
  object "EmptyDoor1" { at = {-2.5, 0, -0.6} },
  object "frontDoor1" { at = {-2.5, 0, -0.6}, slides = {-5, 0, 0}, eased = true,
    door { size = {5, 12, 0.8} },
    object "Cylinder" { at = {2.3, 6, -0.5}, cylinder { radius = 0.3, height = 3, sides = 8, color = "iron", turn = {0, 0, 0} } },
    dial "fd1" { at = {-1.1, 6, -0.45}, radius = 0.9, axis = "-y", from = "camFrontDoor" },
    dial "fd2" { at = {1.1, 6, -0.45}, radius = 0.9, axis = "-y", from = "camFrontDoor" },
    doorArc(-1.1), doorArc(1.1) },
  object "EmptyDoor2" { at = {2.5, 0, -0.6},
    object "frontDoor2" { slides = {5, 0, 0}, eased = true,
      door { size = {5, 12, 0.8} },
      dial "fd3" { at = {-1.1, 6, -0.45}, radius = 0.9, axis = "-y", from = "camFrontDoor" },
      dial "fd4" { at = {1.1, 6, -0.45}, radius = 0.9, axis = "-y", from = "camFrontDoor" },
      doorArc(-1.1), doorArc(1.1) } },
  view "camFrontDoor" { at = {0, 8.5, -12}, look = {0, 8.2, 0} },
  zoom "frontDoorZoom" { at = {0, 7, -1.5}, size = {12, 14, 2}, from = "camMain" },
  zoom "frontInZoom" { at = {0, 5, 0.5}, size = {9, 10, 1}, from = "camFrontDoor" },
  knight { at = {-8, 0, -5}, turn = 15, height = 8 },
  knight { at = {8, 0, -5}, turn = -15, height = 8 },
  jar "pot2" { at = {-6, 0, -14}, shards = {"pot2_1", "pot2_2", "pot2_3"}, from = "camMain" },
  jar "pot3" { at = {6.5, 0, -15}, shards = {"pot3_1", "pot3_2", "pot3_3"}, from = "camMain" },
  sandDrift { at = {-20, 0, -3}, length = 14, height = 1.4, reach = 3 },
  sandDrift { at = {20, 0, -3}, length = 14, height = 1.2, reach = 2.5 },
}

-- The court: the first two boards and the bridge -----------------------------------------------------------------------

local court = {
  paving { at = {0, 0, 15}, size = {26, 30}, worn = 0.1 },
  object "floorInner12" { paving { at = {0, 0.03, 22}, size = {8, 10} } },
  wall { at = {-13, 0, 15}, turn = -90, size = {30, 14, 2} },
  wall { at = {13, 0, 15}, turn = 90, size = {30, 14, 2} },
  view "camMiddleUp" { at = {0, 9, 3}, look = {0, 5, 28} },
  each({-1, 1}, function(side)
    return group { at = {side * 8, 0, 28.5}, turn = side * 25, block { at = {0, 0, 0.6}, size = {11, 11.5, 1.2}, color = "stone" } }
  end),
  group { at = {-8, 6.5, 28}, turn = -25, board(1, allCells, "camk1", {1}, knightStep) },
  view "camk1" { at = {-2.9, 7.5, 17.1}, look = {-8, 6.5, 28} },
  zoom "k1Zoom" { at = {-8, 6.5, 27.5}, turn = -25, size = {9, 8, 1}, from = "camMiddleUp" },
  group { at = {8, 6.5, 28}, turn = 25, board(2, allCells, "camk2", {3, 18}) },
  group { at = {8, 6.5, 28}, turn = 25,
    object "puzzleCoverLid" { at = {0, 0, -0.9}, slides = {0, 8, 0}, eased = true,
      box { size = {10.4, 8.4, 0.5}, color = "stone" },
      group { at = {0, 0, -0.27}, glyph { sign = "order", size = 3, color = "trim", tone = 0.8 } } } },
  view "camk2" { at = {2.9, 7.5, 17.1}, look = {8, 6.5, 28} },
  zoom "k2Zoom" { at = {8, 6.5, 27.5}, turn = 25, size = {9, 8, 1}, from = "camMiddleUp" },
  view "camActionk1" { at = {0, 9, 10}, look = {8, 6.5, 28} },
  view "camActionk2" { at = {0, 11, 8}, look = {0, 0, 34} },
  object "plate" { at = {0, 0, 29}, block { size = {10, 0.6, 2}, color = "pale" } },
  jar "pot4" { at = {-10, 0, 26}, shards = {"pot4_1", "pot4_2", "pot4_3"}, from = "camMiddleUp" },
  jar "pot5" { at = {10, 0, 26}, shards = {"pot5_1", "pot5_2", "pot5_3", "pot5_4"}, from = "camMiddleUp" },
  object "aa" { at = {-10, 0, 6}, pot { style = 2 } },
  -- The chasm, and the bridge that stands against its far side until it falls across.
  block { at = {0, -12, 35}, size = {30, 2, 10}, color = "sand" },
  object "bridge2" { at = {0, 0, 40}, turns = {-90, 0, 0}, eased = true,
    box { at = {0, 5, -0.45}, size = {7, 10, 0.9}, color = "wood", tone = 0.9 } },
  zoom "overTheBridgeZoom" { at = {0, 2, 35}, size = {8, 4, 10}, from = "camMiddleUp" },
}

-- The terrace beyond: the six stones and the lift ------------------------------------------------------------------------

local terrace = {
  box { at = {-6.5, -0.5, 56}, size = {17, 1, 32}, color = "paving" },
  box { at = {14.5, -0.5, 56}, size = {1, 1, 32}, color = "paving" },
  box { at = {8, -0.5, 44.5}, size = {12, 1, 9}, color = "paving" },
  box { at = {8, -0.5, 69}, size = {12, 1, 6}, color = "paving" },
  wall { at = {0, 0, 72}, size = {30, 14, 2} },
  wall { at = {-15, 0, 56}, turn = -90, size = {32, 14, 2} },
  wall { at = {15, 0, 56}, turn = 90, size = {32, 14, 2} },
  view "camOverTheBridge" { at = {0, 9, 41}, look = {0, 4, 66} },
  -- The stones, each with its arrow above it, as on the front door: every arrow points straight up. As on the door, a
  -- finger drawn across a stone carries its top along, a quarter for the width of the arc over it.
  group { at = {-7, 5.5, 70.9},
    mural { size = {12, 7.4}, depth = 0.3, face = "slate", border = "pale" },
    each(1, 6, function(i)
      local x = ((i - 1) % 3 - 1) * 3.6
      local y = (i <= 3) and 1.75 or -1.75
      return { group { at = {x, y + 1.25, -0.32}, plate { points = {{0, 0.6}, {0.24, 0}, {0, -0.14}, {-0.24, 0}}, depth = 0.1, color = "trim" } },
               swipeArc(x, y, -0.36, 1.45, 27, 9, "pale"),
               dial("LRotation" .. i) { at = {x, y, -0.32}, radius = 1.05, pointer = "arrow", axis = "-z", from = "camLRotation" } }
    end) },
  view "camLRotation" { at = {-7, 6, 58.4}, look = {-7, 5.5, 71} },
  zoom "LRotationZoom" { at = {-7, 5.5, 70}, size = {12, 7.4, 2}, from = "camOverTheBridge" },
  view "camActionChestForward" { at = {6, 9, 48}, look = {11, 3, 66} },
  -- The lift's shaft, and the floor that goes down it with the player.
  object "movingMiddleUpFloor" { at = {8, 0, 58}, slides = {0, -20, 0}, eased = true,
    box { at = {0, -0.5, 0}, size = {8, 1, 12}, color = "paving" },
    view "camChestForward" { at = {0, 7, -4}, look = {0, 4, 8} },
    -- The button waits inside its block, out of sight and out of reach, until the six stones bring it out; a press
    -- sends it halfway back in.
    object "buttonLiftStand" { at = {0, 0, 5},
      block { size = {3, 3.6, 1.6}, color = "stone" },
      -- On its foot, the six stones' arrows all pointing up: what brings the button out.
      group { at = {0, 1.9, -0.8},
        mural { size = {2.4, 1.9}, depth = 0.1, face = "slate", border = "pale" },
        each(1, 6, function(i)
          local x, y = ((i - 1) % 3 - 1) * 0.66, (i <= 3) and 0.36 or -0.44
          return group { at = {x, y, -0.02}, plate { points = {{0, 0.3}, {0.12, 0}, {0, -0.07}, {-0.12, 0}}, depth = 0.05, color = "trim" } }
        end) },
      object "backgroundCube2" { at = {0, 3.6, 0}, solid = true, block { size = {3.2, 2.4, 1.8}, color = "pale" },
        button "buttonLift" { at = {0, 1.2, -0.9}, size = 1.3, color = "gold", frames = 24, from = "camChestForward",
          motion = function(t)
            local z = t < 0.5 and 0.75 - 2.1 * t or -0.3 + 0.6 * (t - 0.5)
            return {0, 0, z}, {0, 0, 0}
          end } } } },
  zoom "chestForwardZoom" { at = {8, 3, 58}, size = {8, 6, 12}, from = "camOverTheBridge" },
  jar "pot6" { at = {-12, 0, 45}, shards = {"pot6_1", "pot6_2", "pot6_3"}, from = "camOverTheBridge" },
  jar "pot7" { at = {-2, 0, 46}, shards = {"pot7_1", "pot7_2", "pot7_3"}, from = "camOverTheBridge" },
  knight { at = {-13, 0, 68}, turn = 30, height = 8 },
}

-- Below: the hall of the pillar machine -----------------------------------------------------------------------------------

local low = -20

-- A stone of a pillar's group, its mark on its face, turning a full turn about its middle. A button turns the stone that
-- stands in its pillar's window, level with the top of the machine: the first at the pillar's top height, the third at
-- its lowest.
local function pillarStone(name, y)
  return object(name) { at = {0, y + 1.1, 0}, turns = {0, 0, 360}, frames = 48,
    block { at = {0, -1.1, 0}, size = {2.6, 2.2, 2.6}, color = "pale", bevel = 0.15 },
    group { at = {0, 0, -1.32}, plate { points = {{0, 0.75}, {0.45, -0.35}, {-0.45, -0.35}}, depth = 0.1, color = "trim" } } }
end

-- The picture of the answer. Each column is a pillar with its three stones, the first at the bottom, standing as high as
-- it must; the bar across is the top of the machine, below it lies what the machine hides, and the framed stone just
-- above it is the one in the pillar's window, which the button turns. A mark turned a quarter anticlockwise points left;
-- a stone without a mark may stand any way.
local hintPitch = 1.6
local function hintColumn(x, height, quarters)
  local level = height == 1 and 1 or height == 0.5 and 2 or 3
  return group { at = {x, 0, -0.02},
    each(1, 3, function(s)
      local q = quarters[s]
      return group { at = {0, (s - level) * hintPitch, 0},
        tile { size = 1.4, depth = 0.12, color = "pale" },
        q and group { at = {0, 0, -0.13}, turn = {0, 0, 90 * q}, plate { points = {{0, 0.5}, {0.3, -0.22}, {-0.3, -0.22}}, depth = 0.04, color = "trim" } },
        s == level and frame { at = {0, 0, -0.05}, size = {1.62, 1.62}, width = 0.14, depth = 0.16, color = "trim" } }
    end) }
end

local hall = group { at = {0, low, 0},
  paving { at = {0, 0, 83}, size = {30, 66}, worn = 0.1 },
  wall { at = {-15, 0, 83}, turn = -90, size = {66, 14, 2} },
  wall { at = {15, 0, 75}, turn = 90, size = {50, 14, 2} },
  wall { at = {0, 0, 50}, turn = 180, size = {30, 14, 2} },
  box { at = {0, 14.5, 89}, size = {30, 1, 46}, color = "stone" },
  view "camTrapdorDown" { at = {8, 7, 56}, look = {4, 4, 76} },
  zoom "downMiddleZoom" { at = {6, 4, 68}, size = {8, 8, 2}, from = "camTrapdorDown" },
  object "Cube" { at = {6, 0, 68}, block { size = {8, 0.3, 2}, color = "pale" } },
  view "camDownMiddle" { at = {2, 8, 64}, look = {-4.5, 4, 84} },
  view "camActionLocks" { at = {0, 8, 100}, look = {0, 6, 114} },

  -- The machine: under each pillar's window its two handles, gold keys that dip in at a press, the one marked up
  -- raising the pillar a stone and the one marked down lowering it, and beside them the button that turns a quarter
  -- the stone in the window. Its number is under the button, as on the picture of the answer.
  object "machine" { at = {0, 0, 78},
    block { size = {12, 3.2, 2.6}, color = "stone" },
    block { at = {0, 3.2, 0}, size = {12.4, 0.4, 2.8}, color = "pale" },
    each(1, 3, function(k)
      local x = (k - 2) * 4
      local names = { {"l1Down", "b1", "l1Up"}, {"l2Down", "b2", "l2Up"}, {"l3Down", "b3", "l3Up"} }
      local function handle(name, y, up)
        local tip = up and 0.36 or -0.36
        return button(name) { at = {x - 0.85, y, -1.32}, size = 1.15, color = "gold", frames = 24, from = "camRotPuzzle",
          motion = function(t) return {0, 0, 0.3 * sin(180 * t)}, {0, 0, 0} end,
          patch { at = {0, 0, -0.57}, points = {{0, tip}, {0.38, -tip * 0.8}, {-0.38, -tip * 0.8}}, color = "ink" } }
      end
      return { group { at = {x, 1.6, -1.31}, plate { points = rectangle(3.5, 2.9, 0.3), depth = 0.04, color = "pale", tone = 0.85 } },
               handle(names[k][1], 2.3, true), handle(names[k][3], 0.9, false),
               button(names[k][2]) { at = {x + 0.85, 2.05, -1.36}, size = 1.15, color = "bronze", sign = "quarterAnticlockwise", from = "camRotPuzzle" },
               group { at = {x + 0.85, 0.75, -1.36}, pips { count = k, size = 0.7, color = "ink" } } }
    end),
    -- Scratched between the groups, the sign that is on the flap of the stele: the handles open it.
    each({-2, 2}, function(x) return group { at = {x, 1.6, -1.32}, glyph { sign = "eye", size = 0.55, color = "ink" } } end) },
  -- The pillars rise out of pits behind the machine, in the order of their levers' marks: the middle one is the first.
  -- Before each stands its window, level with the top of the machine, framing the stone that the button turns.
  each({{"r2", -4, {"r2o1", "r2o2", "r2o3"}, 1}, {"r1", 0, {"r1o1", "r1o2", "r1o3"}, 2}, {"r3", 4, {"r3o1", "r3o2", "r3o3"}, 3}},
    function(p)
      return { object(p[1]) { at = {p[2], -2.2, 84}, slides = {0, 5.2, 0}, eased = true,
                 box { at = {0, -0.5, 0}, size = {3, 1, 3}, color = "stone" },
                 pillarStone(p[3][1], 0), pillarStone(p[3][2], 2.6), pillarStone(p[3][3], 5.2),
                 group { at = {0, 7.6, -1.32}, pips { count = p[4], size = 0.8, color = "dark" } } },
               group { at = {p[2], 0, 82.55},
                 each({-1, 1}, function(side) return block { at = {side * 1.62, 0, 0}, size = {0.3, 5.55, 0.3}, color = "iron" } end),
                 group { at = {0, 4.1, 0}, frame { size = {3.5, 2.7}, width = 0.26, depth = 0.2, color = "trim" } } } }
    end),
  view "rotPuzzleZoomVia" { at = {1, 9, 65}, look = {0, 4, 84} },
  view "camRotPuzzle" { at = {0, 9, 65.5}, look = {0, 4.5, 81} },
  zoom "rotPuzzleZoom" { at = {0, 2, 78}, size = {12, 4, 3}, from = "camDownMiddle" },
  -- On a stele by the left wall, before the machine and clear of it, the picture of the answer, and under it the flap
  -- over the third note. Its face looks at the middle of the hall.
  group { at = {-11.4, 0, 76.4}, turn = -60,
    block { at = {0, 0, 0.7}, size = {10.4, 13.8, 1.2}, color = "stone" },
    group { at = {0, 8.6, 0},
      mural { size = {9, 9.2}, depth = 0.2, face = "slate", border = "pale",
        box { at = {0, -2.5 - hintPitch / 2, -0.01}, size = {8.9, 5, 0.02}, color = "stone", tone = 0.8 },
        box { at = {0, -hintPitch / 2 - 0.12, -0.08}, size = {8.9, 0.24, 0.14}, color = "pale" },
        hintColumn(-2.6, 0.5, {1, 2, nil}), hintColumn(0, 0, {2, 1, 1}), hintColumn(2.6, 1, {1, nil, nil}) } },
    each(1, 3, function(k) return group { at = {(k - 2) * 2.6, 3.35, -0.2}, pips { count = k, size = 0.7, color = "ink" } } end),
    group { at = {-2.4, 1.55, -0.1},
      box { at = {0, 0, 0.1}, size = {3, 2.6, 0.3}, color = "ink" },
      note "note3" { at = {0, 0, -0.05}, touch = 0.1, from = "camRotPuzzleHint" },
      object "flap" { at = {0, 0, -0.3}, slides = {0, 2.9, 0}, eased = true, solid = true, box { size = {3.3, 2.7, 0.2}, color = "dark" },
        group { at = {0, 0, -0.11}, glyph { sign = "eye", size = 1.6, color = "pale" } } } },
    note "note2" { at = {2.4, 1.55, -0.1}, from = "camRotPuzzleHint" } },
  view "rotPuzzleHintZoomVia" { at = {1, 8, 68}, look = {-11.4, 7, 76.4} },
  view "camRotPuzzleHint" { at = {-1.3, 9.4, 70.3}, look = {-11.4, 6.6, 76.2} },
  view "camActionFlap" { at = {-4.3, 5.2, 68.6}, look = {-12.6, 2.6, 73.6} },
  zoom "rotPuzzleHintZoom" { at = {-11.3, 6.5, 76.2}, turn = -60, size = {10, 13, 1}, from = "camDownMiddle" },
  jar "pot8" { at = {-12.5, 0, 66}, shards = {"pot8_1", "pot8_2", "pot8_3"}, from = "camDownMiddle" },
  jar "pot9" { at = {11, 0, 72}, shards = {"pot9_1", "pot9_2", "pot9_3"}, from = "camDownMiddle" },

  -- Further in: the third board on the left, the chest room to the right, and ahead the locked doors.
  view "camDownMiddle2" { at = {0, 8, 90}, look = {0, 5, 110} },
  zoom "downMiddle2Zoom" { at = {0, 4, 94}, size = {10, 8, 2}, from = "camDownMiddle" },
  group { at = {-13.9, 6, 104}, turn = -90, board(3, {1, 2, 3, 7, 8, 9, 10, 13, 14, 15, 16, 17, 19}, "camk3", {8}, {
    -- The knight's empty seat: a dark hollow in a bronze rim, with the outline of the piece that belongs in it.
    socket "blockPlacement" { at = {cellAt(16)[1], cellAt(16)[2], -0.7}, size = 1.2, from = "camk3",
      patch { at = {0, 0, -0.13}, points = regular(16, 0.68), color = "black" },
      stroke { at = {0, 0, -0.15}, points = arc(0.54, 0, 360), width = 0.07, coat = 2, color = "pale" } } }) },
  view "camk3" { at = {-2.4, 6.6, 104}, look = {-13.9, 6, 104} },
  zoom "cubesPuzzleEnterZoom" { at = {-13.5, 6, 104}, size = {2, 8, 10}, from = "camDownMiddle2" },
  jar "pot10" { at = {-11, 0, 94}, shards = {"pot10_1", "pot10_2", "pot10_3"}, from = "camDownMiddle2" },

  -- The doors of the portal's room, each leaf held by two locks that draw back into the wall.
  wall { at = {-9, 0, 114}, size = {12, 14, 2} },
  wall { at = {9, 0, 114}, size = {12, 14, 2} },
  box { at = {0, 12.5, 114}, size = {6, 3, 2}, color = "stone" },
  object "door1" { at = {-1.5, 0, 113.4}, slides = {-3, 0, 0}, eased = true, door { size = {3, 11, 0.6} } },
  object "door2" { at = {1.5, 0, 113.4}, slides = {3, 0, 0}, eased = true, door { size = {3, 11, 0.6} } },
  each({{"lock1", -1, 8}, {"lock2", 1, 8}, {"lock3", -1, 3.5}, {"lock4", 1, 3.5}}, function(l)
    return object(l[1]) { at = {l[2] * 1.6, l[3], 112.7}, slides = {l[2] * 3.4, 0, 0}, eased = true,
      box { size = {3.4, 0.8, 0.5}, color = "iron" } }
  end),
  view "camEndVia" { at = {0, 7, 108}, look = {0, 6, 120} },
  zoom "secretDoorZoom" { at = {0, 5.5, 113}, size = {6, 11, 2}, from = "camDownMiddle2" },
  jar "pot11" { at = {7, 0, 108}, shards = {"pot11_1", "pot11_2", "pot11_3"}, from = "camDownMiddle2" },
}

-- The chest room, and the stair up to the fourth board ------------------------------------------------------------------

-- A chest is hollow down to a floor of pale boards, so that what lies in it shows once the lid is up. Two lids lift by
-- a gold grip along their front edge, an arrow on the lid showing the pull up; the middle one is hinged at its left
-- side instead, and swings over to the left after a finger that draws its grip across, as its arrow shows.
local function lidArrow(angle)
  return group { at = {0, 0.92, -1.5}, turn = {90, 0, 0}, group { turn = {0, 0, angle},
    stroke { points = {{0, -0.9}, {0, 0.45}}, width = 0.26, color = "gold" },
    patch { points = {{0, 1.0}, {0.45, 0.4}, {-0.45, 0.4}}, color = "gold" } } }
end

local function chest(n, from, sideways)
  local lid = sideways
    and object("chestLid_" .. n) { at = {0, 2.6, 1.5}, turns = {0, 0, 92}, about = {-2.1, 0.3, -1.5}, eased = true, from = from, touch = 0.3,
          box { at = {0, 0.3, -1.5}, size = {4.2, 0.6, 3.2}, color = "bronze" },
          tube { path = {{2.25, 0.6, -2.6}, {2.25, 0.6, -0.4}}, radius = 0.2, sides = 8, color = "gold" },
          lidArrow(90) }
    or object("chestLid_" .. n) { at = {0, 2.6, 1.5}, turns = {-110, 0, 0}, eased = true, from = from, touch = 0.3,
          box { at = {0, 0.3, -1.5}, size = {4.2, 0.6, 3.2}, color = "bronze" },
          tube { path = {{-1.2, 0.6, -3.25}, {1.2, 0.6, -3.25}}, radius = 0.2, sides = 8, color = "gold" },
          lidArrow(0) }
  return group {
    block { size = {4, 1.2, 3}, color = "dark" },
    each({-1, 1}, function(side)
      return { block { at = {0, 1.2, side * 1.35}, size = {4, 1.4, 0.3}, color = "dark" },
               block { at = {side * 1.85, 1.2, 0}, size = {0.3, 1.4, 2.4}, color = "dark" } }
    end),
    patch { at = {0, 1.22, 0}, turn = {90, 0, 0}, points = rectangle(3.4, 2.4), color = "pale" },
    lid }
end

local chests = group { at = {0, low, 0},
  paving { at = {28, 0, 100}, size = {26, 28} },
  wall { at = {15, 0, 110}, turn = 90, size = {20, 14, 2}, openings = {{6, 10, x = 4}} },
  wall { at = {41, 0, 100}, turn = 90, size = {28, 14, 2} },
  wall { at = {28, 0, 114}, size = {26, 14, 2} },
  wall { at = {28, 0, 86}, turn = 180, size = {26, 14, 2} },
  zoom "chestRoomEnterZoom" { at = {14.5, 5, 106}, size = {2, 10, 6}, from = "camDownMiddle2" },
  view "camChestsRoomEnter" { at = {16, 9, 106}, look = {30, 3, 104} },
  view "camChestsDown" { at = {24, 8, 98}, look = {34, 2, 100} },
  zoom "chestsDownZoom" { at = {34, 2, 100}, size = {6, 4, 14}, from = "camChestsRoomEnter" },
  group { at = {35, 0, 95}, turn = 90, chest(2, "camChest_2") },
  group { at = {35, 0, 100}, turn = 90, chest(3, "camChest_3", true) },
  group { at = {35, 0, 105}, turn = 90, chest(4, "camChest_4") },
  view "camChest_2" { at = {30, 8, 95}, look = {35, 2, 95} },
  view "camChest_3" { at = {30, 8, 100}, look = {35, 2, 100} },
  view "camChest_4" { at = {30, 8, 105}, look = {35, 2, 105} },
  zoom "chests_2_Zoom" { at = {35, 1.5, 95}, size = {3, 3, 4}, from = "camChestsDown" },
  zoom "chests_3_Zoom" { at = {35, 1.5, 100}, size = {3, 3, 4}, from = "camChestsDown" },
  zoom "chests_4_Zoom" { at = {35, 1.5, 105}, size = {3, 3, 4}, from = "camChestsDown" },
  item "item_portalKeyPickup" { at = {35, 1.45, 95}, turn = {-90, 0, 0}, pose = {0, 0, 0, 165.1, 127.2, 42.8, 25}, scale = 0.7, from = "camChest_2", portalKey {} },
  -- The loose knight of the third board, laid on a cloth in the middle chest: the same token as the boards' knights,
  -- on a gold rim, so that it reads as a piece to take and shows so in the bag.
  patch { at = {35, 1.24, 100}, turn = {90, 0, 0}, points = rectangle(2.2, 1.8, 0.2), color = "trim" },
  item "item_block3" { at = {35, 1.5, 100}, turn = {90, -90, 0}, pose = {0, 0, 0, -83.3, 142.2, 0, 38}, from = "camChest_3",
    touch = { at = {0, 0, -0.2}, radius = 0.65 },
    disc { radius = 0.65, depth = 0.2, sides = 16, color = "gold" },
    disc { at = {0, 0, -0.2}, radius = 0.56, depth = 0.35, bevel = 0.08, sides = 16, color = "ink" },
    glyph { at = {0, 0, -0.57}, sign = "order", size = 0.95, color = "pale" } },
  note "note1" { at = {35, 1.4, 105}, turn = {-80, 90, 0}, from = "camChest_4" },
  sandDrop "PParticlesSand" { at = {35, 8, 100}, width = 4 },
  -- The stair along the back wall up to the gallery of the fourth board.
  stairs { at = {22, 0, 111}, size = {4, 8, 10}, turn = 90 },
  box { at = {36.5, 7.7, 109.5}, size = {9, 0.6, 7}, color = "paving" },
  view "camChestsTopVia" { at = {20, 8, 108}, look = {30, 10, 111} },
  zoom "chestsStepsLeftZoom" { at = {27, 4, 111}, size = {10, 8, 4}, from = "camChestsRoomEnter" },
  view "camChestsTop" { at = {29, 14, 100}, look = {36, 12, 113} },
  group { at = {35, 13, 112.9}, board(4, board4Cells, "camk4", {17, 6, 13, 14, 10, 3}) },
  view "camk4" { at = {35, 13.5, 101.5}, look = {35, 13, 112.9} },
  zoom "k4Zoom" { at = {35, 13, 112.4}, size = {10, 8, 1}, from = "camChestsTop" },
  jar "pot12" { at = {20, 0, 110}, shards = {"pot12_1", "pot12_2", "pot12_3"}, from = "camChestsRoomEnter" },
  jar "pot13" { at = {39.5, 8, 107}, shards = {"pot13_1", "pot13_2", "pot13_3"}, from = "camChestsTop" },
}

-- The portal's room -------------------------------------------------------------------------------------------------------

local ending = group { at = {0, low, 0},
  paving { at = {0, 0, 128}, size = {24, 26} },
  wall { at = {-12, 0, 128}, turn = -90, size = {26, 14, 2} },
  wall { at = {12, 0, 128}, turn = 90, size = {26, 14, 2} },
  view "camEnd" { at = {0, 8, 117}, look = {0, 7, 136} },
  object "portalGate" { at = {0, 0, 136},
    portal { energy = "portalEnergy", target = "placeKey", placed = "chestKey", keyFrom = "camEnd" },
    object "portal" { at = {0, 8.6, 0}, touch = { size = {9.2, 9.2, 1} }, from = "camEnd" },
    view "camThroughPortal" { facing = "portalEnergy", distance = 1 } },
  each({{"pot20", 3}, {"pot21", 5}, {"pot23", 4}, {"pot24", 3}, {"pot25", 4}, {"pot26", 3}, {"pot27", 4}, {"pot29", 3}}, function(p, i)
    local shards = {}
    for s = 1, p[2] do shards[s] = p[1] .. "_" .. s end
    local side = i % 2 == 0 and 1 or -1
    return jar(p[1]) { at = {side * (8 + (i % 3)), 0, 121 + i * 1.6}, shards = shards, from = "camEnd" }
  end),
  jar "pot28" { at = {-6, 0, 132}, shards = {"pot28_1", "pot28_2", "po28_3", "pot28_4"}, from = "camEnd" },
}

local world = {
  -- The temple stands on a mesa of rock, its lower halls cut into the cliff.
  horizon { at = {0, -22, 40}, floor = "sand", hills = 16, distance = 420, height = 50, dunes = true },
  pyramid { at = {-120, -22, 260}, size = {120, 76}, steps = 7 },
  pyramid { at = {140, -22, 320}, size = {80, 50}, steps = 5 },
  box { at = {0, -11, 13}, size = {32, 22, 38}, color = "stone" },
  box { at = {0, -17, 35}, size = {30, 10, 10}, color = "stone" },
  box { at = {0, -11, 44.5}, size = {32, 22, 9}, color = "stone" },
  box { at = {-15.5, -3.5, 61}, size = {1, 5, 22}, color = "stone" },
  box { at = {15.5, -3.5, 61}, size = {1, 5, 22}, color = "stone" },
}

group { front, court, terrace, hall, chests, ending, world }
