-- The right court: a wall of three rotators in its hall, and behind the inner wall six rings on a floor that turns.
-- Its stairs climb the cliff beside it to the upper court, with a wall of four rotators and the waterfall room.
-- Written in the court's own place: its front wall at z = 0, its middle at x = 0.

local width, depth, inner = 30, 36, 17
local ringsAt = {0, 0.08, 27.6}
local innerDoorX = 9
-- The ring room's button rolls up on a slab about a level axis at this side and height, which passes the lamp among
-- the rings.
local slabX, slabAxis = 3, 1.5

-- A ring that lies on the floor, written as for a wall and laid down: its arrow points north when it rests.
local function ring(i, x, z)
  return group { at = {x, 0.55, z},
    group { turn = {90, 0, 0},
      disc { at = {0, 0, 0.35}, radius = 2.05, hole = 1.7, depth = 0.3, sides = 24, color = "pale" },
      -- Where the ring's arrow must lie, painted under it: it reads the same from wherever the floor has turned.
      disc { at = {0, 0, 0.36}, radius = 1.72, depth = 0.05, sides = 24, color = "pale", tone = 0.9 },
      glyph { at = {0, 0, 0.3}, sign = "arrow", size = 2.1, weight = 0.2, color = "gold", glow = 0.3 },
      -- Two curved arrows on the stone round it: the ring is turned round, either way.
      group { at = {0, 0, 0.03}, curvedArrow(1.88, 165, 115, {0, 0}, "dark", 0.9), curvedArrow(1.88, 195, 245, {0, 0}, "dark", 0.9) },
      goalNotch(0, 2.3) },
    object("empRightTemplePuzzleRoomPuzzle" .. i) {
      object("rightTemplePuzzleRoomPuzzle" .. i) { turn = {90, 0, 0}, axis = "y", from = "camRightTempleDownstairsPuzzleRoomRotating", touch = 0.3,
        disc { radius = 1.6, hole = 1.0, depth = 0.3, sides = 20, color = "bronze" },
        glyph { at = {0, 0, -0.32}, sign = "arrow", size = 1.9, weight = 0.2, color = "turquoise", glow = 0.3 } } } }
end

local ringPlaces = { {-4.6, 24.5}, {0, 24.5}, {4.6, 24.5}, {-4.6, 30.7}, {0, 30.7}, {4.6, 30.7} }

group { at = {32, 0, 10},
  court { size = {width, depth}, inner = inner, innerDoor = {6, 9.4, x = innerDoorX}, parts = {
    -- The lower door, shut in its doorway until the left court's button slides it into the wall.
    object "empRightTempleBottomDoor" { at = {0, 0, 1},
      object "rightTempleBottomDoor" { slides = {7.4, 0, 0}, eased = true,
        door { size = {7.2, 9.2, 0.6}, sign = "sun" } } },
  } },
  zoom "rightTempleBottomDoorOutsideZoom" { at = {0, 4.6, 0.5}, size = {8, 9, 2}, from = "camRightOutsideCrossing" },
  view "camRightTempleDownstairsDoor" { at = {0, 7, -11}, look = {0, 5, 2} },
  zoom "rightTempleBottomDoorGoInsideZoom" { at = {0, 4.5, 1}, size = {7, 9, 3}, from = "camRightTempleDownstairsDoor" },
  view "camRightDoorAction" { at = {-9, 8, -16}, look = {0, 5, 1} },
  view "camRightTempleDownstairsInsideMainRoom" { at = {0, 7.5, 3}, look = {0, 5.5, inner} },
  jar "pot39" { at = {-9, 0, 10}, shards = {"pot39_1", "pot39_2", "pot39_3"}, from = "camRightTempleDownstairsInsideMainRoom" },

  -- The hall's back wall: three rotators and the button that raises the key in the left court.
  view "camRightTempleDownstairsPuzzle1Via1" { at = {-1, 7.5, 5}, look = {-2, 6, inner} },
  view "camRightTempleDownstairsPuzzle1" { at = {-3.1, 5.4, inner - 14.4}, look = {-3.1, 5.6, inner} },
  zoom "rightTempleBottomPuzzleOneZoom" { at = {-3.1, 6, inner - 0.8}, size = {13, 9, 1.5}, from = "camRightTempleDownstairsInsideMainRoom" },
  group { at = {0, 0, inner},
    rotatorWall { at = {-5.3, 6.0, 0}, step = 2.5, solution = {0.75, 0.75, 0.75}, partHolder = "empRightTemplePuzzle1Part", part = "rightTemplePuzzle1Part",
                  rotatorHolder = "empRightTemplePuzzle1RotatorPart", rotator = "rightTemplePuzzle1RotatorPart", from = "camRightTempleDownstairsPuzzle1" },
    group { at = {1.4, 0, 0},
      mural { at = {0, 5.6, -0.25}, size = {4.2, 8}, depth = 0.25, face = "pale", border = "dark" },
      turningPanel { at = {0, 9, 0}, holder = "empRightCover", cover = "rightCover", buttonHolder = "empRightButton",
                     button = "rightButton", from = "camRightTempleDownstairsPuzzle1", travel = 1.7, sign = "key",
                     picture = glyph { sign = "key", size = 0.9, color = "trim" } } },
  },

  -- The ring room, through the inner wall.
  zoom "rightTempleBottomPuzzleRoomZoom" { at = {innerDoorX, 4, inner + 1}, size = {6, 8, 3}, from = "camRightTempleDownstairsInsideMainRoom" },
  view "camRightTempleDownstairsPuzzleRoomBorder" { at = {innerDoorX, 7.6, inner + 3}, look = {0, 2, ringsAt[3] + 2} },
  zoom "rightTempleBottomPuzzleRoomPuzzleZoom" { at = {0, 1, ringsAt[3]}, size = {15, 2, 11}, from = "camRightTempleDownstairsPuzzleRoomBorder" },
  jar "pot54" { at = {-7, 0, depth - 1.6}, shards = {"pot54_1", "pot54_2", "pot54_3"}, from = "camRightTempleDownstairsPuzzleRoomBorder" },
  object "empRightTemplePuzzle2Rotating" { at = ringsAt,
    object "rightTemplePuzzle2Rotating" { axis = "-y",
      disc { turn = {90, 0, 0}, radius = 10, depth = 0.1, sides = 32, color = "paving" },
      each(0, 7, function(i) return box { at = {6.4 * sin(i * 45), 0.1, 6.4 * cos(i * 45)}, turn = i * 45, size = {0.3, 0.06, 5}, color = "dark" } end),
      view "camRightTempleDownstairsPuzzleRoomRotating" { at = {0, 14.5, -6.5}, look = {0, 0, 0.6} } } },
  each(ringPlaces, function(p, i) return ring(i, p[1], p[2]) end),

  -- The far wall of the ring room: the rings as they must lie, and the button that opens the left court's upper door.
  -- The button stands upside down on the hidden half of a slab that sinks into the floor behind a sill; the slab rolls
  -- round about a level axis that runs out into the room, so that the button comes up. On that axis, in among the
  -- rings, sits the lamp: its dark top rolls under and its lit underside comes up with the button.
  view "camRightTempleDownstairsPuzzleRoomHintVia" { at = {-5, 8, inner + 5}, look = {0, 6, depth} },
  view "camRightTempleDownstairsPuzzleRoomHint" { at = {-0.6, 6.5, depth - 14}, look = {-0.6, 5.4, depth} },
  zoom "rightTempleBottomPuzzleRoomHintZoom" { at = {-1, 5, depth - 0.8}, size = {13, 8, 1.5}, from = "camRightTempleDownstairsPuzzleRoomBorder" },
  group { at = {0, 0, depth},
    mural { at = {-4.5, 6.4, -0.2}, size = {5, 4}, depth = 0.2, face = "pale", border = "dark",
      each(ringPlaces, function(p)
        return group { at = {(p[1]) * 0.42, (p[2] - ringsAt[3]) * 0.42, -0.12},
          disc { radius = 0.78, hole = 0.62, depth = 0.04, sides = 18, color = "bronze" },
          glyph { at = {0, 0, -0.05}, sign = "arrow", size = 0.9, color = "turquoise" } }
      end) },
    block { at = {slabX, 0, -1.9}, size = {4.6, slabAxis + 0.5, 0.9}, color = "pale", tone = 0.95 },
    object "empRightFrontCover" { at = {slabX, slabAxis, -0.35},
      object "rightFrontCover" { turns = {0, 0, 180}, eased = true, from = "camRightTempleDownstairsPuzzleRoomHint",
          touch = { at = {0, 0, 0}, size = {3.4, 10.8, 0.8} },
        block { at = {0, -5.3, 0}, size = {3.3, 10.6, 0.6}, color = "stone", tone = 1.05 },
        glyph { at = {0, 2.9, -0.32}, sign = "circle", size = 1.6, color = "pale", tone = 0.8 },
        group { at = {0, -4, -0.65}, turn = {0, 0, 180},
          springButton { travel = 1.45, holder = "empRightFrontButton", button = "rightFrontButton",
                         from = "camRightTempleDownstairsPuzzleRoomHint", picture = glyph { sign = "portal", size = 0.9, color = "trim" } } },
        -- The lamp: a drum that lies along the axis, its lower half down in its pedestal.
        group { at = {0, 0, ringsAt[3] - depth + 0.35 + 0.6},
          disc { radius = 0.6, depth = 1.2, sides = 20, arc = {-90, 90}, color = "dark" },
          disc { radius = 0.6, depth = 1.2, sides = 20, arc = {90, 270}, color = "yellow", glow = 1 } } } },
  },
  block { at = {slabX, 0, ringsAt[3]}, size = {1.5, slabAxis - 0.01, 1.5}, color = "pale" },

  -- The stairs up the cliff, outside the court's east wall.
  stairs { at = {width / 2 + 4.5, 0, -6}, size = {5, cliffTop, 40} },
  terrace { at = {width / 2 + 4.5, cliffTop, 35}, size = {5.2, 2.4}, depth = cliffTop },
  zoom "rightTempleOutsideStairsZoom" { at = {width / 2 + 4.5, 2.5, -4}, size = {6, 5, 6}, from = "camRightOutsideCrossing" },
  view "camRightStairsMiddle" { at = {width / 2 + 4.5, 7, -2}, look = {width / 2 + 4.5, 11, 10} },
  view "camRightStairsMiddle1" { at = {width / 2 + 4.5, 13.5, 16}, look = {4, 17, 36} },
}

-- The upper court, on the cliff top behind the right court ---------------------------------------------------------

local upper = { at = {32, cliffTop, 50}, width = 24, depth = 20 }
-- The waterfall room's door, in the upper court's back wall left of the middle.
local roomDoorX = -6

group { at = upper.at,
  court { size = {upper.width, upper.depth}, height = 11.5, door = {6, 8}, back = {{6, 7.6, x = roomDoorX}}, parts = {
    object "empRightTempleUpDoor" { at = {0, 0, 1},
      object "rightTempleUpDoor" { slides = {6.6, 0, 0}, eased = true, door { size = {6.2, 8.2, 0.6}, sign = "key" } } },
  } },
  sandDrop "FallingSand" { at = {0, 8.2, -0.6}, width = 6 },
  view "camRightTempleUpstairsCliff" { at = {3.6, 7, -13.5}, look = {2.6, 5.6, 0} },
  zoom "rightTempleOutsideTopDoorZoom" { at = {0, 4, 1}, size = {6, 8, 3}, from = "camRightTempleUpstairsCliff" },
  -- The key's place beside the door, and the key that turns in it.
  group { at = {7.6, 4.6, -0.05},
    socket "rightTempleTopDoorKeyPlacePosition" { size = 1.6, sign = "key", from = "camRightTempleUpstairsCliff", touch = 0.3 },
    object "keyPosition" { at = {0, 0, -0.3}, turns = {0, 0, -90}, key { scale = 0.7 } } },
  jar "pot45" { at = {-8, 0, 6}, shards = {"pot45_1", "pot45_2", "pot45_3"}, from = "camRightTempleUpstairsEntrance" },

  view "camRightTempleUpstairsEntrance" { at = {1, 7, 3}, look = {-2, 3.2, 14} },
  -- The dais in the middle of the court, where the view turns round on its crane to the wall of four rotators.
  cylinder { at = {0, 0, 10}, radius = 2.2, height = 0.5, sides = 12, color = "pale" },
  glyph { at = {0, 0.52, 10}, turn = {90, 0, 0}, sign = "eye", size = 2.4, color = "trim" },
  zoom "topTempleColumnZoom" { at = {0, 1, 10}, size = {5, 2.2, 5}, from = "camRightTempleUpstairsEntrance" },
  object "empCameraTopRotate" { at = {0, 0, 10},
    view "camRightTempleUpstairsMiddle" { at = {-1.2, 5.8, 0}, look = {12, 5.9, 0} } },
  group { at = {upper.width / 2, 0, 10}, turn = 90,
    rotatorWall { at = {0, 6.6, 0}, step = 2.5, solution = {0.25, 0.25, 0.25, 0.25}, partHolder = "empRightTempleTopPuzzlePart",
                  part = "rightTempleTopPuzzlePart", rotatorHolder = "empRightTempleTopPuzzleRotator", rotator = "rightTempleTopPuzzleRotator",
                  from = "camRightTempleUpstairsMiddle" },
  },
  object "empRightTempleButtonCoverUpstairs" { at = {6, 0, upper.depth - 1} },
  object "topLeverSaveArea" { at = {-6, 0, upper.depth - 1} },

  -- The waterfall room's door.
  zoom "rightTempleUpstairsDoorInsideZoom" { at = {roomDoorX, 4, upper.depth + 0.2}, size = {6, 8, 2}, from = "camRightTempleUpstairsEntrance" },
  zoom "rightUpHelpZoom" { at = {roomDoorX, 4, upper.depth + 0.2}, size = {6, 8, 2}, from = "camRightTempleUpstairsMiddle" },
  view "camTopTempleHelp" { at = {-4, 7, 16}, look = {roomDoorX, 5, upper.depth + 4} },
  view "camTopTempleVia1" { at = {roomDoorX, 7, 19}, look = {roomDoorX, 5, upper.depth + 8} },
  view "camTopTempleDoorInside" { at = {roomDoorX, 6.5, 13.5}, look = {roomDoorX, 4.5, upper.depth} },
  group { at = {roomDoorX, 0, upper.depth + 1},
    object "empRightTempleUpstairsWaterfallDoor" { at = {0, 0, -0.1},
      object "rightTempleUpstairsWaterfallDoor" { slides = {-6.4, 0, 0}, eased = true, from = "camTopTempleDoorInside",
        door { size = {6.2, 7.7, 0.6}, sign = "waves" } } },
    zoom "rightTempleLeverZoom" { at = {0, 4, 1.6}, size = {6, 7, 1}, from = "camTopTempleDoorInside" },
  },
}

-- The waterfall room, behind the upper court; its cistern feeds a channel to the cliff's edge ------------------------

local room = { at = {24, cliffTop, 72}, width = 20, depth = 12 }
-- The cistern stands in the room's north-west corner, and its runnel leaves the room through the gap in its south side.
local cistern = {-8, 0, 6.5}
local runnelX, channelX, channelZ = room.at[1] + cistern[1], 12, cliffFace + 1
group { at = room.at,
  paving { at = {0, 0.02, room.depth / 2}, size = {room.width, room.depth}, worn = 0.1 },
  wall { at = {0, 0, room.depth + 1}, size = {room.width + 4, 9, 2}, course = 2.5 },
  each({-1, 1}, function(side)
    return group { at = {side * (room.width / 2 + 1), 0, room.depth / 2}, turn = side * 90,
      wall { size = {room.depth + 2, 9, 2}, course = 2.5 } }
  end),
  -- The cistern; its sluice on the side towards the room is shut.
  group { at = cistern,
    basin { size = {3.4, 3.4}, rim = 2.2, wall = 0.5 },
    object "doorHideWaterfall" { at = {0, 0.3, -2.25}, block { size = {1.6, 1.7, 0.25}, color = "dark" } } },
  object "WaterFoam (2)" { at = {cistern[1], 1.6, cistern[3]}, water { radius = 1.2, color = "white" } },

  -- The lever on the back wall, which slides to the right along its slot.
  view "camRightTempleUpstairsInsideWaterfallRoom" { at = {0, 6.5, 1}, look = {-5.6, 3.2, 11} },
  group { at = {-4.6, 3.6, room.depth},
    mural { at = {0, 0, -0.25}, size = {5.6, 2.6}, depth = 0.25, face = "pale", border = "dark" },
    track { at = {-2, 0, -0.3}, to = {4, 0}, stops = 2, width = 0.45 },
    glyph { at = {0, 0.9, -0.3}, turn = {0, 0, -90}, sign = "arrow", size = 0.7, color = "gold", glow = 0.3 },
    glyph { at = {0, -0.9, -0.3}, sign = "waves", size = 0.8, color = "trim" },
    object "empWaterfallStartLever" { at = {-2, 0, -0.35},
      object "rightTempleHandleWaterfall" { block { at = {0, -0.3, 0.2}, size = {0.6, 0.6, 0.2}, color = "dark" } },
      object "waterfallStartLever" { slides = {4, 0, 0}, from = "camRightTempleUpstairsInsideWaterfallRoom", touch = 0.3,
        slider { size = 1, depth = 0.5 } } } },
  jar "pot8" { at = {6, 0, 8}, shards = {"pot8_1", "pot8_2", "pot8_3"}, from = "camRightTempleUpstairsInsideWaterfallRoom" },
}

-- The runnel from the cistern south to the cliff's edge, and along it to where the water falls onto the wheel.
local runnelFrom = room.at[3] + cistern[3] - 2.2
group { at = {0, cliffTop, 0},
  block { at = {runnelX, 0, (channelZ + runnelFrom) / 2}, size = {2, 0.6, runnelFrom - channelZ + 2}, color = "pale" },
  block { at = {(runnelX + channelX) / 2, 0, channelZ}, size = {runnelX - channelX + 2, 0.6, 2}, color = "pale" },
  object "waterNorth" { at = {0, 0.62, 0},
    water { at = {runnelX, 0, (channelZ + runnelFrom) / 2}, size = {1.4, runnelFrom - channelZ} },
    water { at = {(runnelX + channelX) / 2, 0.01, channelZ}, size = {runnelX - channelX + 1.4, 1.4} },
    waterfall { at = {runnelX, 0.9, runnelFrom - 0.05}, turn = 180, size = {1.2, 0.9} } },
  object "Waterfall33" { at = {channelX, 0.4, cliffFace + 0.2},
    object "Particle System" { components = { particles.mist { box = {1.6, 0.3, 1}, rate = 5, playsAtOnce = false } } },
    object "Particle System (1)" { components = { particles.fountain { rate = 8, velocity = {0, 2.5, -1}, scatter = 0.6, gravity = 12, playsAtOnce = false } } } },
  object "WaterFoam (1)" { at = {channelX, 0.64, channelZ}, water { size = {1.4, 1.4}, color = "white" } },
  object "WaterFoam (3)" { at = {runnelX, 0.64, runnelFrom - 0.8}, water { size = {1.4, 1.2}, color = "white" } },
  object "empWaterfallBarrier" { at = {channelX, 0, 60} },
}
