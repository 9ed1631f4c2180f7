-- The left court: three dials on its west wall, the wheel's button on its east wall, a wall of two rotators at its back
-- and the key's riser in its floor. Its stairs climb the cliff beside it to the pylon, whose door opens onto the gate.
-- Written in the court's own place: its front wall at z = 0, its middle at x = 0.

local width, depth = 24, 26

-- A button on a stone panel that stands turned to the wall until what opens it is solved; then it turns round. Written
-- as for a wall, the panel's middle `at`. Its back, which faces the room at first, bears `back`: what the button does.
function turningPanel(o)
  return object(o.holder) { at = o.at,
    object(o.cover) { at = {0, 0, -1.85}, turns = {0, 180, 0}, eased = true, from = o.from, touch = 0.1,
      block { at = {0, -3.4, 0}, size = {3.1, 6.8, 0.8}, color = "stone", tone = 1.05 },
      group { at = {0, 0.4, -0.42}, o.back or glyph { sign = o.sign, size = 1.6, color = "pale", tone = 0.8 } },
      group { turn = {0, 180, 0}, at = {0, 0, 0.4}, springButton { at = {0, 1.8, 0}, travel = o.travel, picture = o.picture,
        holder = o.buttonHolder, button = o.button, from = o.from } } } }
end

-- A little water wheel: a rim with broad paddles round it and spokes inside, the stream that falls on its right side
-- and the water that it stands in.
function wheelPicture(color, tone)
  color = color or "trim"
  return group {
    disc { radius = 0.46, hole = 0.36, depth = 0.04, sides = 14, color = color, tone = tone },
    each(1, 10, function(i) return patch { at = clock(i * 36, 0.56), turn = {0, 0, -i * 36}, points = rectangle(0.2, 0.26), color = color, tone = tone } end),
    each(1, 3, function(i) return stroke { points = {clock(i * 120, 0.04), clock(i * 120, 0.38)}, width = 0.06, color = color, tone = tone } end),
    each({0.72, 0.86}, function(x) return stroke { points = {{x, 0.95}, {x, 0.05}}, width = 0.06, color = color, tone = tone } end),
    each({-0.8, -0.95}, function(y)
      return stroke { points = each(0, 8, function(k) return {-0.8 + k * 0.2, y + 0.05 * sin(k * 90)} end), width = 0.06, color = color, tone = tone }
    end) }
end

-- A dial for the wall, turned by its rim: a gold ring, a pale face and a turquoise arrow that points straight up.
function arrowDial(o)
  local r = o.radius
  return { disc { radius = r, depth = o.depth, bevel = 0.12, sides = 28, color = "gold" },
           disc { radius = r * 0.82, depth = o.depth + 0.05, sides = 28, color = "pale" },
           plate { at = {0, 0, -o.depth - 0.05}, depth = 0.3, bevel = 0.1, color = "turquoise",
                   points = {{0, r * 0.78}, {r * 0.34, r * 0.3}, {r * 0.12, r * 0.3}, {r * 0.12, -r * 0.42}, {-r * 0.12, -r * 0.42}, {-r * 0.12, r * 0.3}, {-r * 0.34, r * 0.3}} },
           disc { at = {0, 0, -o.depth - 0.35}, radius = r * 0.14, depth = 0.1, sides = 10, color = "bronze" } }
end

group { at = {-30, 0, 20},
  court { size = {width, depth}, parts = {
    -- The lower door stands open in its wall from the first.
    object "empLeftTempleBottomDoor" { at = {7.4, 0, 1},
      object "leftTempleBottomDoor" { slides = {-7.4, 0, 0}, eased = true, block { size = {7.2, 9.2, 0.6}, color = "dark" } } },
  } },
  zoom "leftTempleBottomDoorOutsideZoom" { at = {0, 5, 0}, size = {11, 10, 3}, from = "camLeftOutsideCrossing" },
  view "camLeftTempleDownstairsDoor" { at = {0, 7, -11}, look = {0, 5, 2} },
  zoom "leftTempleGoInsideZoom" { at = {0, 4.5, 1}, size = {7, 9, 3}, from = "camLeftTempleDownstairsDoor" },
  view "camLeftTempleInsideEntranceDownstairs" { at = {0, 7.5, 3}, look = {0, 5.5, 20} },
  view "camLeftTemple180" { at = {0, 7.5, 20}, look = {0, 5, 2} },
  view "camLeftTempleVia" { at = {0, 7.5, 9}, look = {0, 5.5, 26} },

  -- The dials on the west wall, and beside them the panel that they turn round: on its back the wheel, for the button on
  -- its face pulls the wedges from the water wheel. A dial comes to rest at one of its nine marks; all three at the gold
  -- one open the panel.
  view "camLeftTempleInsideFisrtPuzzle" { at = {5, 6.4, 14.5}, look = {-12, 6.2, 14.5} },
  zoom "leftTempleInsidePuzzleOneZoom" { at = {-11.2, 6.3, 12}, size = {1.6, 6, 11}, from = "camLeftTempleInsideEntranceDownstairs" },
  group { at = {-12, 0, 14}, turn = -90,
    mural { at = {-2, 6.3, -0.3}, size = {10, 5.4}, depth = 0.3, face = "slate", border = "bronze" },
    each(1, 3, function(i)
      local x = -2 + (i - 2) * 3.05
      return group { at = {x, 6.0, -0.32},
        ticks { count = 9, radius = 1.45, length = 0.3, width = 0.1, color = "pale" },
        stroke { points = {clock(0, 1.42), clock(0, 1.9)}, width = 0.2, color = "gold", glow = 0.45 },
        goalNotch(0, 2.2),
        -- Two curved arrows under the dial: it is turned round by its rim, either way.
        curvedArrow(2.0, 176, 140, {0, 0}, "pale", 1.15), curvedArrow(2.0, 184, 220, {0, 0}, "pale", 1.15),
        object("empLeftTemplePuzzle1Piece" .. i) {
          object("leftTemplePuzzle1Piece" .. i) { axis = "-z", from = "camLeftTempleInsideFisrtPuzzle", touch = 0.3,
            arrowDial { radius = 1.3, depth = 0.4 } } } }
    end),
    group { at = {5.7, 0, 0},
      mural { at = {0, 5.4, -0.25}, size = {4.6, 8}, depth = 0.25, face = "pale", border = "dark" },
      turningPanel { at = {0, 8.6, 0}, holder = "empLeftCover", cover = "leftCover", buttonHolder = "empLeftButton",
                     button = "leftButton", from = "camLeftTempleInsideWheelButton", travel = 1.17,
                     back = group { scale = 1.5, wheelPicture("pale", 0.8) }, picture = wheelPicture() } },
  },
  view "camActionLeftTemple1" { at = {3, 7, 11}, look = {-12, 6, 18} },
  view "camLeftTempleInsideWheelButton" { at = {-1.5, 6.5, 19.7}, look = {-12, 5.4, 19.7} },
  zoom "leftTempleInsideWaterWheelZoom" { at = {-10.6, 5, 19.7}, size = {2.2, 8, 4.6}, from = "camLeftTempleInsideEntranceDownstairs" },

  -- The back wall: two rotators, and the button that opens the right court's door.
  view "camLeftTempleInsideBackRoom" { at = {0, 5.4, 11}, look = {0, 5.6, depth} },
  zoom "leftTempleInsidePuzzleTwoZoom" { at = {0, 6, depth - 0.8}, size = {14, 9, 1.5}, from = "camLeftTempleInsideEntranceDownstairs" },
  group { at = {0, 0, depth},
    rotatorWall { at = {-2.5, 6.0, 0}, step = 2.7, solution = {0.75, 0.25}, partHolder = "empLeftTemplePuzzle2Part", part = "leftTemplePuzzle2Part",
                  rotatorHolder = "empLeftTemplePuzzle2RotatorPart", rotator = "leftTemplePuzzle2RotatorPart", from = "camLeftTempleInsideBackRoom" },
    group { at = {3.6, 0, 0},
      mural { at = {0, 5.6, -0.25}, size = {4.4, 8}, depth = 0.25, face = "pale", border = "dark" },
      turningPanel { at = {0, 9, 0}, holder = "empLeftFrontCover", cover = "leftFrontCover", buttonHolder = "empFrontLeftButton",
                     button = "frontLeftButton", from = "camLeftTempleInsideBackRoom", travel = 2.2, sign = "sun",
                     picture = glyph { sign = "sun", size = 0.9, color = "trim" } } },
    -- The builders' staircase, for the column by the wheel: the note's sign beside it.
    group { at = {-8.7, 6.6, -0.1},
      mural { size = {5.6, 3.6}, depth = 0.12, face = "pale", border = "dark" },
      each({ {0.5, 0.45}, {0.775, 0.175}, {0.575, 0.375}, {0.375, 0.575}, {0.175, 0.775}, {0, 1} }, function(row, k)
        return columnRowPicture(row[1], row[2], { at = {-0.35, (3.5 - k) * 0.5, -0.08}, length = 3.84, groove = 0.24, height = 0.32, glow = 0.2 })
      end),
      glyph { at = {2.25, 0, -0.1}, sign = "page", size = 0.8, color = "ink" } },
  },
  jar "pot7" { at = {-8, 0, depth - 2.2}, shards = {"pot7_1", "pot7_2", "pot7_3", "pot7_4"}, from = "camLeftTempleInsideBackRoom" },

  -- The key's riser, deep under its bronze frame in the floor until the right court's button raises it.
  view "camLeftTempleInsideKeyBox" { at = {-1, 6, 14}, look = {-6, 3.2, 8} },
  view "camLeftTempleVia1" { at = {2, 8, 16}, look = {-6, 2.5, 8} },
  zoom "leftTempleInsideBoxKeyZoom" { at = {-6, 1.5, 8}, size = {4, 3, 4}, from = "camLeftTempleInsideEntranceDownstairs" },
  frame { at = {-6, 0.1, 8}, turn = {90, 0, 0}, size = {3, 3}, width = 0.3, depth = 0.1, color = "bronze" },
  object "empLeftTempleKeyRisingElement" { at = {-6, -9.4, 8},
    object "leftTempleKeyRisingElement" { slides = {0, 6.4, 0}, eased = true,
      pillar { size = {2.6, 6.2, 2.6}, color = "pale" },
      item "key1" { at = {-0.3, 7.5, 0}, pose = {0, 0, 0, -31.9, -50.5, -39.3, 16}, from = "camLeftTempleInsideKeyBox", key {} },
      jar "pot43" { at = {0.7, 6.2, 0.6}, scale = 0.55, shards = {"pot43_1", "pot43_2", "pot43_3"}, from = "camLeftTempleInsideKeyBox" } } },

  -- In the hall.
  block { at = {6, 0, 22}, size = {3, 1.1, 1.8}, color = "pale" },
  note "note2" { at = {6, 1.15, 22}, turn = {85, -10, 0}, from = "camLeftTempleInsideEntranceDownstairs" },
  jar "pot9" { at = {7, 0, 6}, shards = {"pot9_1", "pot9_2", "pot9_3", "pot9_4"}, from = "camLeftTempleInsideEntranceDownstairs" },

  -- The stairs up the cliff, outside the court's east wall.
  stairs { at = {16.5, 0, 2}, size = {5, cliffTop, 22} },
  terrace { at = {16.5, cliffTop, 25}, size = {5.2, 4}, depth = cliffTop },
  zoom "leftTempleOutsideStairsZoom" { at = {16.5, 2.5, 3}, size = {6, 5, 5}, from = "camLeftOutsideCrossing" },
  view "camLeftStairsMiddle" { at = {16.5, 8, 5}, look = {16.5, 12, 15} },
  view "camLeftStairsMiddle1" { at = {16.5, 12.5, 13}, look = {16.5, 17, 23} },
  view "camLeftStairsMiddle2" { at = {16.5, 17, 21}, look = {6, 18, 30} },
  view "camLeftTempleUpstairsCliff" { at = {6, 19, 26}, look = {0, 17, 34} },
  jar "pot36" { at = {11, cliffTop, 29}, shards = {"pot36_1", "pot36_2", "pot36_3"}, from = "camLeftTempleUpstairsCliff" },

  -- The pylon on the cliff top, and its door that sinks into the rock.
  group { at = {0, cliffTop, 34},
    pylon { size = {10, 12, 2.6}, opening = {7, 10}, towers = {8, 16} },
    each({-1, 1}, function(side) return sandDrift { at = {side * 11, 0, -1.3}, length = 8, height = 1.3, reach = 2.4 } end),
    object "empLeftTempleUpDoor" { at = {0, 0, 0},
      object "leftTempleUpDoor" { slides = {0, -10.4, 0}, eased = true,
        door { size = {7, 10, 1}, sign = "portal" } } },
  },
  zoom "portalZoom" { at = {0, cliffTop + 5, 34}, size = {7, 10, 3}, from = "camLeftTempleUpstairsCliff" },
  view "camPortalVia" { at = {0, cliffTop + 6.5, 33}, look = {0, cliffTop + 6, 50} },
  view "camPortalDoorAction" { at = {9, cliffTop + 7, 25}, look = {0, cliffTop + 5, 34} },

  -- The gate, on the cliff top beyond the pylon.
  view "camPortal" { at = {0, cliffTop + 7.5, 39}, look = {0, cliffTop + 5.5, 52} },
  group { at = {0, cliffTop, 56},
    gatePortal { camera = "camPortal", placed = "item_portalKeyPlaced", energyFrom = "camPortal" },
    each({-1, 1}, function(side) return sandDrift { at = {side * 11, 0, 4}, length = 9, height = 1.2, reach = 2.4 } end),
  },
  jar "pot6" { at = {6, cliffTop, 44}, shards = {"pot6_1", "pot6_2", "pot6_3", "pot6_4"}, from = "camPortal" },
}
