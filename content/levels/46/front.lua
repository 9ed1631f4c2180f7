-- The front of the mine: the approach through an arch, the front wall with its two towers and the middle door, the
-- bridge between the towers' tops with the first field of buttons, and the towers' ladders. The left tower is entered
-- by the entrance door, which is pushed up; the right tower's foot holds the key of the middle door, and its door
-- opens once the key is taken.

local boards = include "levels/46/boards"

local H = 22  -- the height of the bridge's deck
local T = 32  -- the height of the towers

-- A tower of stone from x0 to x1, from z = 0 to 16, open at its front door and where the bridge meets it. Its front
-- has a slit window in the room at the top, high over the door's way up.
-- The walls beside the ladders, seen close from inside, have smaller blocks than the rest.
local course, innerCourse = 3.6, 2.7
local function tower(x0, x1, bridgeSide)
  local cx, w = (x0 + x1) / 2, x1 - x0
  local inner = bridgeSide < 0 and x0 or x1
  local outer = bridgeSide < 0 and x1 or x0
  -- The floor at the top, open where the ladder comes up: along the front and on the side of the ladder.
  local floorX, floorWidth = cx - bridgeSide * 1.2, w - 3.8
  local floorEdge = floorX + bridgeSide * floorWidth / 2
  -- The window is a course high, and its sill on a joint.
  local slit = {1.3, 3.6}
  -- The plinth each side of the door.
  local jamb = w / 2 - 0.6 - 3.7
  return group {
    -- The front, with its door and its windows.
    group { at = {cx, 0, 0}, wall { size = {w, T, 1.2}, coping = false, course = course,
      openings = {{7.4, 10.4}, {slit[1], slit[2], y = H + 2.8}} } },
    group { at = {cx, 0, 16}, turn = 180, wall { size = {w, T, 1.2}, coping = false, course = course } },
    group { at = {outer, 0, 8}, turn = bridgeSide * 90, wall { size = {16, T, 1.2}, coping = false, course = course } },
    -- The side to the bridge: closed below the deck, open above it.
    group { at = {inner, 0, 8}, turn = -bridgeSide * 90, wall { size = {16, H, 1.2}, coping = false, course = innerCourse } },
    group { at = {inner, H, 8}, turn = -bridgeSide * 90, wall { size = {16, T - H, 1.2}, openings = {{7, 7.5}}, coping = false, course = course } },
    roof { at = {cx, T, 8}, size = {w + 1, 6, 17}, style = "pyramid" },
    -- The window's sill, outside, with snow on it.
    box { at = {cx, H + 2.65, -0.75}, size = {slit[1] + 0.8, 0.3, 0.5}, color = "pale", top = "snow" },
    -- Inside, a dark plinth along the foot of the walls, clear of the door and the ladder, and a pale cornice under the
    -- roof.
    each({ {cx - 3.7 - jamb / 2, 0.8, jamb}, {cx + 3.7 + jamb / 2, 0.8, jamb}, {cx, 15.2, w - 1.2} }, function(b)
      return block { at = {b[1], 0, b[2]}, size = {b[3], 0.8, 0.4}, color = "dark", tone = 1.15 }
    end),
    block { at = {outer + bridgeSide * 0.8, 0, 8}, size = {0.4, 0.8, 14.8}, color = "dark", tone = 1.15 },
    block { at = {inner - bridgeSide * 0.8, 0, 10}, size = {0.4, 0.8, 10.8}, color = "dark", tone = 1.15 },
    each({ {cx, 0.85, w - 1.2, 0.5}, {cx, 15.15, w - 1.2, 0.5}, {outer + bridgeSide * 0.85, 8, 0.5, 14.8},
           {inner - bridgeSide * 0.85, 8, 0.5, 14.8} }, function(b)
      return block { at = {b[1], T - 0.8, b[2]}, size = {b[3], 0.8, b[4]}, color = "pale" }
    end),
    -- The floor at the top, of flagstones on beams that run from the outer wall to the edge of the opening; a beam
    -- along that edge and another along the front edge carry their ends.
    box { at = {floorX, H - 0.3, 9}, size = {floorWidth, 0.6, 13}, color = "paving" },
    paving { at = {floorX, H + 0.02, 9}, size = {floorWidth, 13}, stone = 2.6 },
    each({5, 8.5, 12}, function(z)
      return box { at = {(outer + bridgeSide * 0.6 + floorEdge) / 2, H - 0.9, z}, size = {math.abs(floorEdge - outer) - 0.6, 0.6, 0.5}, color = "wood" }
    end),
    box { at = {floorEdge - bridgeSide * 0.25, H - 0.9, 9.05}, size = {0.5, 0.6, 13.9}, color = "wood", tone = 0.85 },
    box { at = {floorX, H - 0.9, 2.75}, size = {floorWidth, 0.6, 0.5}, color = "wood", tone = 0.85 },
    box { at = {cx, 0.05, 8}, size = {w - 1, 0.1, 15}, color = "paving" },
    paving { at = {cx, 0.12, 8}, size = {w - 1.4, 14.6}, stone = 2.8, worn = 0.1 },
    -- A banner beside the ladder, and one on the face to the bridge beside its opening.
    banner { at = {inner - bridgeSide * 0.65, 14.5, 6.5}, turn = bridgeSide * 90, size = {2.8, 7} },
    banner { at = {inner + bridgeSide * 0.65, H + 8.6, 2.2}, turn = -bridgeSide * 90, size = {2.6, 5.6} },
    -- The ladder, on the side to the bridge, near the front.
    group { at = {inner - bridgeSide * 0.9, 0, 3.5},
      each({-0.8, 0.8}, function(z) return box { at = {0, H / 2 + 1, z}, size = {0.3, H + 2, 0.3}, color = "wood" } end),
      each(1, 14, function(i) return box { at = {0, i * 1.55, 0}, size = {0.25, 0.2, 1.6}, color = "wood" } end) },
    icicles { at = {cx, T - 0.2, -0.7}, length = w - 1, size = 0.9 },
  }
end

-- In the middle door, a slab that stands behind it in the middle of the wall's depth and goes with it: with the slabs
-- in the front, it shuts what the gap round the door lets through. No view sees the door's back, as the views inside
-- the towers see their doors'. Up to `low` it is a little wider than the opening of `opening`, and up to `high` as
-- wide as the door, whose way up keeps both inside the wall, or behind the door itself.
local function doorBack(name, opening, low, high)
  return object(name) { at = {0, 0, 0.62}, color = "dark", castsShadow = false,
    box { at = {0, low / 2, 0}, size = {opening + 1, low, 0.3} },
    box { at = {0, high / 2, 0}, size = {opening - 0.2, high, 0.3} } }
end

group {
  -- The approach, through an arch in a low wall.
  paving { at = {0, 0.02, -36}, size = {18, 60}, stone = 6, worn = 0.35 },
  view "camStart" { at = {0, 8, -66}, look = {0, 7, -40} },
  group { at = {0, 0, -44}, arch { opening = {9, 11} },
    wall { at = {-14, 0, 0}, size = {20, 5, 1.6}, ruin = 0.2 }, wall { at = {14, 0, 0}, size = {20, 5, 1.6}, ruin = 0.2 } },
  zoom "p1aZoom" { at = {0, 5.5, -44}, size = {9, 11, 3}, from = "camStart" },
  view "camChooseStart" { at = {0, 8, -47}, look = {0, 8, -20} },
  view "camMiddle2" { at = {0, 8, -33}, look = {0, 9, 0} },
  drift { at = {-10, 0, -52}, size = {8, 1.4, 5} }, drift { at = {11, 0, -56}, size = {7, 1.2, 4} },
  drift { at = {-16, 0, -20}, size = {9, 1.5, 6} }, drift { at = {17, 0, -24}, size = {8, 1.3, 5} },
  jar "pot2" { at = {-6.5, 0, -22}, shards = {"pot2_1", "pot2_2", "pot2_3"}, from = "camMiddle2" },
  boulder { at = {6.5, 0, -21}, size = {2.6, 2, 2}, top = "snow" },
  note "note1" { at = {6.5, 2.1, -21.3}, turn = {-55, -10, 0}, from = "camMiddle2" },

  -- The towers and the wall between them, under the bridge.
  -- The left tower throws no shadow, which would fall across the field of buttons behind the bridge.
  object "towerLeft" { castsShadow = false, tower(-19, -9, 1) }, tower(9, 19, -1),
  group { at = {0, 0, 0}, wall { size = {18, H - 0.5, 1.2}, openings = {{8.4, 12.4}}, coping = false, course = 3.6 } },
  -- Broad unseen slabs inside the front, the towers' and the wall's between them, so that what stands in the court
  -- behind is known to be hidden from the approach: their own blocks, cut up by joints, openings and the towers'
  -- corners, leave too many seams to do it.
  object "frontCore" { castsShadow = false, raw(each({-1, 1}, function(side)
    return each({ {14, 17.6, 9.8, 14.2}, {14, 30.2, 9.8, 3.4}, {16.825, 26.6, 4.15, 3.8}, {11.175, 26.6, 4.15, 3.8},
                  {18.35, 5.3, 1.1, 10.4}, {7.25, 6.3, 5.9, 12.4}, {5.1, 16.95, 10.2, 8.9} }, function(b)
      return { kind = "box", unseen = true, at = {side * b[1], b[2], 0}, size = {b[3], b[4], 0.3} }
    end)
  end)) },
  frieze { at = {0, 18.5, -0.65}, length = 16, height = 1.2 },
  banner { at = {-6.5, 17.5, -0.7}, size = {2.6, 6} }, banner { at = {6.5, 17.5, -0.7}, size = {2.6, 6} },

  zoom "startLeftZoom" { at = {-14, 5.5, -1}, size = {9, 11, 2}, from = "camMiddle2" },
  zoom "startMidZoom" { at = {0, 6.5, -1}, size = {9, 13, 2}, from = "camMiddle2" },
  zoom "startRightZoom" { at = {14, 5.5, -1}, size = {9, 11, 2}, from = "camMiddle2" },

  -- The entrance door, pushed down into the ground from the front. Its arrows say which way.
  view "camDoorLeft" { at = {-14, 6.5, -17}, look = {-14, 5.5, 0} },
  door "doorEntrance" { at = {-14, 0, -0.6}, size = {7.2, 10.2, 0.9}, slides = {0, -10.3, 0}, from = "camDoorLeft", color = "dark",
    grip { at = {0, 7.6, -0.5}, length = 3.4 },
    each({-2, 2}, function(x)
      return group { at = {x, 4.6, -0.47}, turn = {0, 0, 180}, glyph { sign = "arrow", size = 1.6, coat = 2, color = "turquoise", glow = 0.4 } }
    end) },
  zoom "goInStartLeftZoom" { at = {-14, 5, 1}, size = {7, 10, 2}, from = "camDoorLeft" },
  view "camLaddersBottom" { at = {-11.5, 7, 10}, look = {-9.9, 10, 3.5} },
  view "camLaddersTop" { at = {-11.2, 26.5, 8}, look = {-9.9, 21, 3.5} },
  view "camLaddersTurn" { at = {-13, 27.5, 8}, look = {0, 26.5, 9} },

  -- The bridge, and the first field of buttons on its back wall.
  box { at = {0, H - 0.5, 7.5}, size = {18, 1, 15}, color = "stone", top = "snow" },
  -- Its flagstones, some lost to the frost, and snow in its corners.
  paving { at = {0, H + 0.03, 7.6}, size = {17.6, 13.6}, stone = 3.2, worn = 0.25 },
  drift { at = {-7.2, H, 13.1}, size = {4.4, 1, 2.8} },
  drift { at = {-7.6, H, 1.6}, size = {3, 0.7, 1.6} },
  -- And on the left tower's face, the other side of its opening from the right tower's banner.
  banner { at = {-8.35, H + 8.6, 13.8}, turn = -90, size = {2.6, 5.6} },
  box { at = {0, H + 0.6, 0.4}, size = {18, 1.2, 0.8}, color = "pale", top = "snow" },
  group { at = {0, H, 15}, turn = 180, wall { size = {18, 13, 1.2}, coping = true } },
  view "camTopBridge" { at = {-8, H + 5.5, 5}, look = {8.8, H + 3, 15.9} },
  zoom "startPuzzleZoom" { at = {0, H + 7.4, 14}, size = {13, 9, 1}, from = "camTopBridge" },
  view "camPuzzleOne" { at = {0, H + 6.1, 0.6}, look = {0, H + 5.9, 14.4} },
  view "camP1Action" { at = {-2, H + 6, 3}, look = {9, H + 3, 11.5} },
  -- The rule, under the field and clear of its frame.
  group { at = {0, H + 1.4, 14.35}, scale = 0.95, boards.mineLegend {} },
  object "empP1" { at = {0, H + 7.4, 14.35},
    object "mine1Holder" {
      boards.mineField { prefix = "mine1b", from = "camPuzzleOne", size = {12.4, 8.8}, inks = {"red", "blue"},
        buttons = {{-1.6, 1.6}, {-3.2, 0}, {-1.6, -1.6}, {0, 0}, {1.6, 1.6}, {3.2, 0}, {1.6, -1.6},
                   {-4.6, 1.8}, {-4.6, -1.8}, {4.6, 1.8}, {4.6, -1.8}, {0, 3.1}, {0, -3.1}, {-3.4, 3.1}},
        rings = { {{"mine1Light1", {-1.6, 0}}}, {{"mine1Light2_1", {1.1, 0}}, {"mine1Light2_2", {2.1, 0}}} } } } },

  -- The small door at the top of the right tower, which the field opens.
  door "doorTopSmall" { at = {9, H, 11.5}, turn = -90, size = {4.6, 6.6, 0.8}, slides = {0, 6.8, 0}, color = "dark", sign = "star" },
  zoom "topGoDownZoom" { at = {8.6, H + 3.3, 11.5}, size = {1.5, 6.6, 4.6}, from = "camTopBridge" },
  view "camLadders2Via" { at = {11.5, H + 5, 11}, look = {18, H + 2, 8} },
  view "camLadders2Top" { at = {11.2, H + 5, 7}, look = {9.9, H - 2, 3.5} },
  view "camLadders2Bot" { at = {11.5, 7, 8}, look = {9.9, 6, 3.5} },

  -- The foot of the right tower, seen from its back: the door, the ladder and the key on its post.
  view "camBottom2Door" { at = {16, 7.5, 13}, look = {11, 5, 1.5} },
  object "keyHolder" { at = {12, 0, 2.6},
    box { at = {0, 3, 0}, size = {0.5, 6, 0.5}, color = "wood" }, box { at = {0, 5.8, -0.5}, size = {0.2, 0.2, 1}, color = "iron" },
    item "item_keyPlacedStart" { at = {0, 4.9, -0.9}, pose = {0, 0, 0, -57, -107.5, 100, 22}, key { stone = "green" } } },
  object "keyInsideTake" { at = {12, 4.9, 1.7}, from = "camBottom2Door", touch = { size = {1.8, 3.4, 1.2} } },
  object "keyHolder2" { at = {17.8, 0, 2.2}, box { at = {0, 5, 0}, size = {0.6, 0.3, 0.6}, color = "iron" },
    cylinder { at = {0, 3.4, 0}, radius = 0.45, height = 1.6, sides = 6, color = "iron" }, ball { at = {0, 4.2, 0}, radius = 0.35, color = "orange", glow = 0.6 } },
  zoom "sRZoom1" { at = {10, 9, 3.5}, size = {1.2, 8, 2.4}, from = "camBottom2Door" },
  view "camUpReverse" { at = {12.5, H + 5.5, 7}, look = {0, H + 4, 8} },
  view "camUpReverse2" { at = {11, H + 5.5, 8}, look = {-10, H + 3, 8} },
  zoom "upReverse1Zoom" { at = {-9, H + 3.8, 8}, size = {1.5, 7, 7}, from = "camUpReverse2" },
  view "camTowerReverse1" { at = {-11.5, H + 5.5, 8}, look = {-9.9, H, 3.5} },
  view "camTower1BottomReverse" { at = {-14, 7.5, 12}, look = {-14, 5.5, 0} },
  zoom "bottom1ReverseZoom" { at = {-14, 5, 0}, size = {7, 10, 1.5}, from = "camTower1BottomReverse" },

  -- The right tower's door, opened from inside once the key is off its post.
  view "camDoorRight" { at = {14, 7.5, -22}, look = {14, 6.5, 0} },
  door "doorFrontRight" { at = {14, 0, -0.6}, size = {7.2, 10.2, 0.9}, slides = {0, 10.2, 0}, color = "dark" },
  zoom "startRightOutZoom" { at = {14, 5, 0}, size = {7, 10, 1.5}, from = "camBottom2Door" },

  -- The middle door, and the lock beside it for the key of the right tower.
  view "camMiddleDoor" { at = {0, 7.5, -22}, look = {0, 6.5, 0} },
  door "doorFrontMain" { at = {0, 0, -0.6}, size = {8.2, 12.2, 0.9}, slides = {0, 12.2, 0}, color = "dark", sign = "star",
    doorBack("doorFrontMainBack", 8.4, 9.2, 12.6) },
  group { at = {6.3, 5.5, -0.9}, mural { size = {2.6, 3.4}, depth = 0.3 } },
  socket "keyOutTake" { at = {6.3, 5.9, -0.92}, size = 1.5, sign = "key", from = {"camMiddleDoor", "camDoorRight"}, touch = 0.4 },
  insertedKey "keyPlacedStart2" { at = {6.3, 5.9, -1.04}, turns = {0, 0, 90}, frames = 24, stone = "green" },
  zoom "goMiddleZoom" { at = {0, 6, 0.5}, size = {8, 12, 2}, from = "camMiddleDoor" },
  view "camMiddleVia" { at = {0, 7, 8}, look = {0, 7, 30} },
}
