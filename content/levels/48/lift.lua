-- The lift house, written facing +z and turned round to stand at the right of the yard: its door with the first panel
-- of bricks, the shaft with the lift and its lever, the gears on the far wall, and at the bottom of the shaft the
-- basement: the hall of the two panels of bricks and the lever behind its cover to the right, the door of the key and
-- the two lockers to the left.

local boards = include "levels/48/boards"

local depth = 60
local low = -depth

-- Its slot is the arc that the lever's knob swings along, from level to 40 degrees down, about the lever's pin.
local function swingSlot(pin, radius, from, to)
  local line = arc(radius, from, to, pin[1], pin[2])
  local looks = { stroke { points = line, width = 0.75, color = "bronze" }, stroke { points = line, width = 0.45, coat = 2, color = "black" } }
  for _, angle in ipairs({from, to}) do
    local p = clock(angle, radius)
    table.insert(looks, group { at = {pin[1] + p[1], pin[2] + p[2], 0}, patch { points = regular(10, 0.6), color = "bronze" },
      patch { points = regular(10, 0.45), coat = 2, color = "black" } })
  end
  return group { at = {0, 0, -0.4}, looks }
end

-- The path from the yard.
zoom "goUpRightZoom" { at = {20, 3, -12}, size = {10, 6, 10}, from = "camStart" }
view "camRightVia0" { at = {3, 7, -30}, look = {10, 7, -10} }
view "camRightVia1" { at = {7, 7.5, -20}, look = {20, 8, -10} }
group { at = {20, 0.05, -12}, turn = 60, trail { points = {{0, -8}, {0, 10}}, width = 6 } }

-- The codes of the four wheels in the left locker, and their faces.
local signs = { [0] = "sun", "moon", "star", "waves", "leaf", "eye", "spiral", "bolt" }

-- Where the ith of the four wheels stands on its riser, each with its scale to its right.
local function wheelX(i) return -2.78 + 1.72 * (i - 1) end

-- A wheel that rolls about its x axis: face j shows at the front when its value is j / 8.
local function wheel(name, radius)
  return object(name) { frames = 48, turns = {-360, 0, 0}, from = "camRightbasement", touch = 0.15,
    cylinder { turn = {0, 0, 90}, at = {0.5, 0, 0}, radius = radius, height = 1, sides = 16, color = "bronze" },
    each(0, 7, function(j)
      return group { turn = {45 * j, 0, 0},
        group { at = {0, 0, -radius - 0.01}, glyph { sign = signs[j], size = radius * 0.6, color = "gold", glow = 0.3 } } }
    end) }
end

group { at = {56, 0, -10}, turn = 90,
  -- The house above the ground.
  wall { at = {0, 0, 0}, size = {24, 20, 2}, openings = {{16.4, 16.4}} },
  box { at = {-12, 10, 13}, size = {2, 20, 26}, color = "stone", top = "snow" },
  box { at = {12, 10, 13}, size = {2, 20, 26}, color = "stone", top = "snow" },
  box { at = {0, 10, 25.5}, size = {26, 20, 1}, color = "stone", top = "snow" },
  roof { at = {0, 20, 12}, size = {26, 6, 28} },
  paving { at = {0, 0.03, -8}, size = {20, 14}, stone = 3 },
  door "doorRight1" { size = {16, 16, 1.2}, slides = {0, -16.4, 0}, eased = true,
    group { at = {0, 8, -1.3},
      boards.bricks { name = "p1TetrisHolder", from = "camDoorRight", side = 3, step = 4, nodes = "empP1_",
        targets = {{0, 0}, {0, 1}, {1, 0}, {1, 1}},
        bricks = {
          { name = "p1L", cells = {{1, 1}, {1, 2}, {2, 2}}, outlines = {{"r1blocker1", 1}, {"r1blocker2", 2}} },
          { name = "p1Square", cells = {{2, 1}}, grip = "sliderClick1" },
        },
        extra = object "Cylinder" { at = {7.2, -7.2, 0}, cylinder { turn = {-90, 0, 0}, radius = 0.4, height = 0.4, sides = 8, color = "iron" } } } } },
  -- Beside the door, the cells that its bricks must fill, those under the bricks too.
  boards.targets("p1TetrisHint", { at = {-10.1, 11, -1.05}, side = 3, targets = {{0, 0}, {0, 1}, {1, 0}, {1, 1}} }),
  boards.sweepSign { at = {10.1, 11, -1.05}, scale = 0.8 },
  view "camRightVia2" { at = {0, 8, -46}, look = {0, 8, 0} },
  zoom "rightHelpZoom" { at = {0, 8, -1}, size = {16, 16, 1}, from = "camRightVia2" },
  -- As far from the bricks as lets them keep up with the finger.
  view "camDoorRight" { at = {0, 8.5, -36}, look = {0, 8.5, 0} },
  zoom "goLiftZoom" { at = {0, 8, 0.5}, size = {15, 15, 1}, from = "camDoorRight" },
  view "camDoorRightVia1" { at = {0, 8, -14}, look = {0, 7, 10} },
  view "camDoorRightVia12" { at = {0, 8, -1}, look = {0, 7, 12} },
  view "camDoorRightVia2" { at = {0, 7.5, 4}, look = {0, 6, 20} },

  -- The shaft.
  box { at = {-10.5, low / 2 - 1, 12}, size = {1, depth + 2, 26}, color = "rock" },
  box { at = {10.5, low / 2 - 1, 12}, size = {1, depth + 2, 26}, color = "rock" },
  box { at = {0, low / 2 - 1, 0.5}, size = {22, depth + 2, 1}, color = "rock" },
  box { at = {0, low - 1, 12}, size = {22, 2, 26}, color = "dark" },
  -- The far wall, with the gears at the top and the two ways on at the bottom.
  box { at = {0, (low + 12 + 0) / 2, 24.5}, size = {22, -low - 12, 1}, color = "stone" },
  box { at = {0, low + 11, 24.5}, size = {22, 2, 1}, color = "stone" },
  box { at = {-9.5, low + 5, 24.5}, size = {3, 10, 1}, color = "stone" },
  box { at = {0, low + 5, 24.5}, size = {2, 10, 1}, color = "stone" },
  box { at = {9.5, low + 5, 24.5}, size = {3, 10, 1}, color = "stone" },
  -- On the far wall at each stop but the bottom one, where the lift has got to: the seven stops from the top down, the
  -- one it stands at lit and the others dark, and the ways on from there: down only, from the top one. A pull of the
  -- lever lights the next one along.
  -- The top one stands over the gears; the rest stand where the lift's view looks, under a band across the shaft
  -- between one stop and the next.
  each(0, 5, function(k)
    local rows = {}
    for i = 0, 6 do rows[#rows + 1] = i == k and "#" or "." end
    return group { at = {0, k == 0 and 14.6 or -10 * k + 8.2, 23.95},
      mural { size = {1.5, 6.4}, face = "slate", border = "bronze" },
      group { at = {0, 0, -0.05}, pattern { rows = rows, step = 0.6, corners = 10, depth = 0, on = 0x8CC4F6, off = "black" } },
      k > 0 and glyph { at = {0, 2.75, -0.06}, sign = "arrow", size = 0.6, color = "white", glow = 0.3 },
      glyph { at = {0, -2.75, -0.06}, turn = {0, 0, 180}, sign = "arrow", size = 0.6, color = "white", glow = 0.3 },
      k > 0 and box { at = {0, 5, 0.3}, size = {21, 0.8, 0.6}, color = "iron" } or nil }
  end),
  gear "gearLeft" { at = {-4.6, 8, 23.6}, radius = 2.4, frames = 48, turns = {0, 0, 360} },
  -- Between them, on the axle, the empty seat of the middle gear: its outline sunk into the wall, its size and its
  -- teeth, and the bare end of the axle where it goes on.
  object "gearPlace" { at = {0, 8, 23.8}, from = "camElevator", touch = 0.4,
    patch { points = gearOutline(2.1, nil, 0.2), color = "bronze" },
    patch { at = {0, 0, -0.02}, points = gearOutline(2.1), color = "black" },
    disc { at = {0, 0, -0.02}, radius = 0.45, depth = 0.4, sides = 10, color = "iron" } },
  gear "gearMiddlePlaced" { at = {0, 8, 23.4}, radius = 2.1, frames = 48, turns = {0, 0, -360} },
  object "empGearRight" { at = {4.6, 8, 23.6}, gear "gearRight" { radius = 2.4, frames = 48, turns = {0, 0, 360} } },
  box { at = {0, 8, 24}, size = {14, 0.4, 0.4}, color = "iron" },

  object "elevator" { at = {0, 0, 12}, slides = {0, low, 0}, frames = 48,
    box { at = {0, -0.5, 0}, size = {19, 1, 22}, bevel = 0.2, color = "wood" },
    each({-9, 9}, function(x) return box { at = {x, 1, 0}, size = {0.4, 2, 22}, color = "iron" } end),
    view "camElevator" { at = {0, 7, -7}, look = {0, 5.5, 12} },
    object "leverElevatorHolder" { at = {0, 0, 1},
      box { at = {0, 1.6, 0}, size = {1.6, 3.2, 1.6}, bevel = 0.1, color = "dark" },
      -- The lever's slot, no wider than its knob swings, which is as far as the finger goes: held over to the right the
      -- lift goes down for as long as it is held, over to the left it comes up, and let go it springs back to the middle.
      -- The marks at the slot's ends say so.
      -- Under each mark, the lever worked to and fro: a single push carries the lift only a little way, and it settles
      -- back to the stop it left; kept at, it goes on from stop to stop.
      plate { at = {0, 5.3, -0.12}, points = rectangle(3.5, 1.95, 0.3), depth = 0.2, bevel = 0.05, color = "dark" },
      track { at = {-0.58, 5.63, -0.3}, to = {1.16, 0}, stops = 3 },
      glyph { at = {-1.3, 5.63, -0.34}, sign = "arrow", size = 0.75, color = "white", glow = 0.3 },
      glyph { at = {1.3, 5.63, -0.34}, turn = {0, 0, 180}, sign = "arrow", size = 0.75, color = "white", glow = 0.3 },
      each({-1.3, 1.3}, function(x)
        return stroke { at = {x, 4.78, -0.34}, points = {{-0.36, -0.1}, {-0.18, 0.14}, {0, -0.1}, {0.18, 0.14}, {0.36, -0.1}}, width = 0.09, color = "white", glow = 0.3 }
      end),
      lever "leverElevator" { at = {0, 3.2, 0}, turn = {0, 0, 13.5}, turns = {0, 0, -27}, length = 2.5,
        object "leverLiftZoom" { at = {0, 2.5, 0}, from = "camElevator", touch = { size = {1.6, 1.6, 1.6} } } },
      -- The lid on the post's side that hides the third note.
      box { at = {-1.5, 1.4, 0}, size = {1.4, 2.2, 1.4}, color = "dark" },
      note "note3" { at = {-1.5, 1.6, -0.75}, scale = 0.5, from = "camElevator" },
      -- Its lid says how it opens: the lever held at the slot's upper end, the one marked as it is, and worked there as
      -- the lift is, for a long while.
      object "note3Hider" { at = {-1.5, 1.4, -0.85}, slides = {0, -2.3, 0}, box { size = {1.3, 2.1, 0.2}, color = "stone" },
        glyph { at = {0, 0.77, -0.11}, sign = "arrow", size = 0.42, color = "white", glow = 0.3 },
        stroke { at = {0, 0.37, -0.11}, points = {{-0.28, -0.08}, {-0.14, 0.1}, {0, -0.08}, {0.14, 0.1}, {0.28, -0.08}}, width = 0.08, color = "white", glow = 0.3 },
        glyph { at = {0, 0.02, -0.11}, sign = "hourglass", size = 0.38, color = "ink" } } } },

  -- The bottom: the hall of the panels to the right, the door of the key to the left, both under a ledge that hides
  -- them, and takes the presses, until the lift has come down to them.
  object "Cube" { at = {0, low + 10.6, 19.6}, from = "camElevator",
    box { size = {21, 1.2, 9.8}, color = "stone" }, box { at = {0, -0.8, -4.7}, size = {21, 0.6, 0.6}, color = "trim" } },
  zoom "basementZoom" { at = {4.5, low + 5, 25}, size = {8, 10, 1}, from = "camElevator" },
  door "doorLift" { at = {-4.5, low, 24.6}, size = {7, 10, 0.8}, slides = {0, -10.2, 0}, eased = true,
    socket "leftTopPlacement" { at = {0, 6, -0.45}, size = 1.6, sign = "key", from = "camElevator", touch = 0.4 },
    insertedKey "keyPlaced" { at = {0, 6, -0.55}, turns = {0, 0, 90}, frames = 24, stone = "blue" } },
  zoom "basemenMiddletZoom" { at = {-4.5, low + 5, 25.5}, size = {6, 9, 1}, from = "camElevator" },

  -- The hall of the panels.
  box { at = {22, low - 1, 47}, size = {46, 2, 48}, color = "dark" },
  paving { at = {22, low + 0.02, 47}, size = {44, 46}, stone = 5 },
  box { at = {22, low + 21, 47}, size = {46, 2, 48}, color = "rock" },
  -- Its walls of coursed blocks, the beams of its ceiling on piers along the sides, and banners either side of the
  -- lever's arch.
  wall { at = {-0.7, low, 47}, turn = 90, size = {46, 20, 1}, course = 3.4, coping = false },
  wall { at = {44.7, low, 47}, turn = 90, size = {46, 20, 1}, course = 3.4, coping = false },
  wall { at = {22, low, 71}, size = {46, 20, 1}, course = 3.4, coping = false },
  box { at = {27, low + 10, 24.5}, size = {34, 20, 1}, color = "stone" },
  each({-1, 1}, function(side)
    return each({33, 68.6}, function(z) return pillar { at = {22 + side * 20.8, low, z}, size = {2.4, 19, 2.4} } end)
  end),
  each({33, 47, 61}, function(z) return box { at = {22, low + 19.4, z}, size = {44, 1.2, 1.6}, bevel = 0.1, color = "wood" } end),
  box { at = {22, low + 15, 70.45}, size = {44, 0.7, 0.3}, color = "pale" },
  each({-1, 1}, function(side) return banner { at = {22 + side * 17, low + 17, 70.3}, size = {3.4, 9} } end),
  view "camViaBasement" { at = {4.5, low + 7, 27.5}, look = {14, low + 6, 44} },
  view "camBasement" { at = {22, low + 8, 30}, look = {22, low + 7, 70} },
  -- Painted on the floor at the hall's mouth, pointing the way it came: back to the lift, whose lever takes it up.
  group { at = {22, low + 0.04, 44}, turn = {90, 0, 0},
    mural { size = {4.6, 2.4}, face = "slate", border = "bronze" },
    glyph { at = {-1.1, 0, -0.08}, sign = "turnBack", size = 1.6, color = "white", glow = 0.3 },
    glyph { at = {1.1, 0, -0.08}, turn = {0, 0, 180}, sign = "arrow", size = 1.6, color = "white", glow = 0.3 } },
  zoom "basementLeftZoom" { at = {1, low + 9.5, 58}, size = {1, 17, 17}, from = "camBasement" },
  zoom "basementRightZoom" { at = {43, low + 9.5, 58}, size = {1, 17, 17}, from = "camBasement" },
  zoom "badementMiddleZoom" { at = {22, low + 6, 69}, size = {12, 10, 1}, from = "camBasement" },
  group { at = {0.2, low + 9.5, 58}, turn = -90,
    boards.bricks { name = "p2TetrisHolder", from = "camTetris2", side = 4, step = 4, nodes = "empP2_",
      targets = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}},
      bricks = {
        { name = "p2L1", cells = {{0, 1}, {0, 2}, {1, 2}}, outlines = {{"r2blocker1", 1}, {"r2blocker2", 0}} },
        { name = "p2L2", cells = {{2, 1}, {2, 0}, {3, 0}}, outlines = {{"r3blocker2", 1}, {"r3blocker1", 0}} },
        { name = "p2Square1", cells = {{0, 3}}, grip = "sliderClick2" },
        { name = "p2Square2", cells = {{2, 3}}, grip = "sliderClick3" },
      },
      extra = { boards.targets("p2TetrisHint", { at = {-13.5, 0, 0}, side = 4, targets = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}} }),
                boards.sweepSign { at = {-13.5, -5.9, 0}, scale = 1.25 },
                view "camTetris2" { at = {-2.5, 1, -36}, look = {-2.5, 0, 0} },
                view "camActionBottom1" { at = {-8, -0.5, -25.8}, look = {11, -4.5, -21.8} } } } },
  group { at = {43.8, low + 9.5, 58}, turn = 90,
    boards.bricks { name = "p3TetrisHolder", from = "camTetris3", side = 4, step = 4, nodes = "empP3_",
      targets = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}},
      bricks = {
        { name = "p3T", cells = {{1, 1}, {1, 2}, {0, 2}, {2, 2}}, outlines = {{"r5blocker1", 1}, {"r5blocker2", 2}} },
        { name = "p3Line", cells = {{3, 1}, {3, 2}}, outlines = {{"r4blocker1", 1}} },
        { name = "p3Square1", cells = {{1, 3}}, grip = "sliderClick4" },
        { name = "p3Square2", cells = {{3, 3}}, grip = "sliderClick5" },
      },
      extra = { boards.targets("p3TetrisHint", { at = {13.5, 0, 0}, side = 4, targets = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}} }),
                boards.sweepSign { at = {13.5, -5.9, 0}, scale = 1.25 },
                view "camTetris3" { at = {2.5, 1, -36}, look = {2.5, 0, 0} },
                view "camActionBottom2" { at = {8, -0.5, -25.8}, look = {-11, -4.5, -21.8} } } } },
  -- The lever behind its cover in the far wall.
  view "camBasementMid" { at = {22, low + 7, 57}, look = {22, low + 5, 70} },
  -- Above the lever, what it does: it raises the tower in the yard.
  object "leverHolder" { at = {22, low + 5, 70.4}, box { size = {8, 8, 0.6}, color = "dark" }, swingSlot({-1.8, 0}, 3.2, 90, 130),
    boards.towerSign { at = {0, 2.45, -0.72}, scale = 0.78 } },
  lever "leverBottom" { at = {20.2, low + 5, 69.8}, turn = {0, 0, -90}, turns = {0, 0, -40}, length = 3.2, from = "camBasementMid" },
  object "bottomHider" { at = {22, low + 5, 69.2}, slides = {8.6, 0, 0}, frames = 48,
    box { size = {8.4, 8.4, 0.6}, bevel = 0.12, color = "iron", tone = 1.3 },
    each({-2.6, 2.6}, function(y) return box { at = {0, y, -0.35}, size = {8.2, 0.5, 0.12}, color = "bronze" } end),
    pattern { at = {-1.6, 0, -0.32}, rows = {"##", "##"}, step = 0.9, corners = 4 },
    pattern { at = {1.6, 0, -0.32}, rows = {"##", "##"}, step = 0.9, corners = 4 } },
  group { at = {22, low, 70},
    arch { opening = {10, 10}, depth = 1.2, width = 1.2 },
    column { at = {-12, 0, -1}, height = 20, radius = 1 },
    column { at = {12, 0, -1}, height = 20, radius = 1 },
    brazier { at = {-8, 0, -3} },
    brazier { at = {8, 0, -3} } },

  -- The lockers' room, to the left.
  box { at = {-22, low - 1, 38}, size = {44, 2, 30}, color = "dark" },
  paving { at = {-22, low + 0.02, 38}, size = {42, 28}, stone = 4 },
  box { at = {-22, low + 16, 38}, size = {44, 2, 30}, color = "rock" },
  wall { at = {-43.5, low, 38}, turn = 90, size = {30, 16, 1}, course = 3.4, coping = false },
  wall { at = {-22, low, 53.7}, size = {44, 16, 1}, course = 3.4, coping = false },
  box { at = {-27, low + 8, 24.5}, size = {34, 16, 1}, color = "stone" },
  -- Its walls as the hall's, with piers in the far corners and beams across the ceiling.
  each({-41.8, -2}, function(x) return pillar { at = {x, low, 52.2}, size = {2.4, 15, 2} } end),
  each({33, 45}, function(z) return box { at = {-22, low + 14.4, z}, size = {44, 1.2, 1.6}, bevel = 0.1, color = "wood" } end),
  box { at = {-22, low + 11.5, 53.15}, size = {40, 0.7, 0.3}, color = "pale" },
  view "camViaLever" { at = {-4.5, low + 7, 27.5}, look = {-14, low + 6, 40} },
  view "camMiddleBasement" { at = {-20, low + 8, 28}, look = {-20, low + 5, 53} },
  zoom "keyLockerZoom" { at = {-30, low + 5, 50}, size = {9, 9, 4}, from = "camMiddleBasement" },
  zoom "keyLockerRightZoom" { at = {-10, low + 5, 50}, size = {9, 9, 4}, from = "camMiddleBasement" },
  view "camLeftbasement" { at = {-30, low + 7, 40}, look = {-30, low + 5, 53} },
  view "camRightbasement" { at = {-10, low + 6.5, 43.5}, look = {-10, low + 4.3, 53} },
  -- The left locker: the code, and the iron wheels of its lock that no hand can reach.
  group { at = {-30, low + 5.5, 53},
    mural { size = {8, 3.4}, face = "slate", border = "bronze" },
    each(1, 4, function(i)
      local code = ({6, 7, 4, 1})[i]
      return glyph { at = {-3 + 2 * (i - 1), 0, -0.05}, sign = signs[code], size = 1.3, color = "gold", glow = 0.35 }
    end),
    box { at = {0, -4.2, -0.8}, size = {8, 1.6, 2.2}, color = "dark", top = "snow" },
  },
  gear "rotatorKey1" { at = {-33, low + 1.4, 51.8}, radius = 1.1, color = "iron" },
  gear "rotatorKey2" { at = {-27, low + 1.4, 51.8}, radius = 1.1, color = "iron" },
  note "note2" { at = {-30, low + 3.4, 51.8}, turn = {-60, 0, 0}, scale = 0.6, from = "camLeftbasement" },
  -- The right locker: the four wheels on the riser, and the key in the box below them until the riser lifts it.
  group { at = {-10, low, 52},
    box { at = {0, 1.6, 0}, size = {8, 3.2, 3.2}, color = "dark", top = "snow" },
    box { at = {0, 1.6, -1.65}, size = {6.4, 2, 0.1}, color = "black" },
  },
  object "rightRiser" { at = {-10, low + 3.2, 52}, slides = {0, 3.6, 0}, eased = true,
    box { at = {0, 1.3, 0.6}, size = {7.3, 2.6, 1.8}, color = "stone" },
    frame { at = {0, 1.3, -0.32}, size = {7.1, 2.2}, width = 0.2, depth = 0.1, color = "bronze" },
    -- The window round the faces that are read, the row that looks straight out, and at its left end a mark at it.
    frame { at = {-0.05, 1.3, -1.32}, size = {6.5, 0.64}, width = 0.09, depth = 0.06, color = "gold" },
    prism { at = {-3.5, 1.3, -1.32}, turn = {0, 0, 90}, points = {{-0.2, 0}, {0.2, 0}, {0, -0.3}}, depth = 0.1, color = "gold" },
    -- Beside each wheel, how far the finger goes for one face: a notch a face, up or down, the wheel's own height a
    -- whole round. A drag of less than half a notch lets it settle back where it was.
    each(1, 4, function(i)
      local notch = 0.156
      return group { at = {wheelX(i) + 0.65, 1.3, -0.85},
        box { size = {0.08, notch * 8, 0.05}, color = "white", glow = 0.2 },
        each(-4, 4, function(k) return box { at = {0, notch * k, -0.02}, size = {k % 4 == 0 and 0.26 or 0.18, 0.035, 0.05}, color = "white", glow = 0.3 } end),
      }
    end),
    each(1, 4, function(i)
      return object("empHelp" .. i) { at = {wheelX(i), 1.3, -0.6}, wheel("rotatorKeyHint" .. i, 0.68) }
    end),
    item "item_PortalKeyPickup" { at = {0, -1.4, 0.4}, pose = {0, 0, 0, 35.8, -111.7, -97.8, 14}, from = "camRightbasement", portalKey {} } },
}
