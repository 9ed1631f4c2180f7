-- The right temple, to the east: the first keypad's lid on the square, and in the hall the first two boards on the back
-- wall either side of the stair. The first is uncovered by a lever; the second by the first in order, and the second
-- opens the ceiling to the roof, where the third board guards the lowering stone and, beside it, the third note.

local back = 26
local roof = 15.2

local names = {
  empLid = "emplidPuzzle1", lid = "lidPuzzle1", lever = "lid1Lever", grip = "lid1LeverZoom", holder = "buttonPuzzle1Holder",
  closeCamera = "camButtonsRightZoom", wayBack = "buttonsRightZoom", bridge = "bridgeRight", over = "overRightZoom",
  camera = "camRight", via = "camRightVia", doorCamera = "camDoorRight", door1 = "bigDoorRight1", lever1 = "leveBigDR1",
  door2 = "bigDoorRight2", lever2 = "leveBigDR2", wayIn = "templeRightUpZoom", entry1 = "camRightTopVia1",
  entry2 = "camRightTopVia2", hallCamera = "camRightInside", ceiling = "cellingRight", wayUp = "tRightInsideUpZoom",
  upVia1 = "camRightInsideVia1", upVia2 = "camRightInsideVia2",
}

local function keypad(f)
  return object "ButtonGrid1" { at = f.at,
    plate { size = {4.8, 4.8}, depth = 0.2, color = "bronze" },
    buttonGrid { rows = 3, columns = 3, step = 1.45, size = 1.1, z = -0.2, from = "camButtonsRightZoom",
                 names = function(row, column) return "p1b" .. (row * 3 + column + 1) end } }
end

-- The first board, with the lever that uncovers it, and the rule of the boards above it.
local firstBoard = {
  board { name = "rotPuzzle1Holder", at = {-8, 6.2, back}, from = "camRightInsideP1",
          cells = {{"empRP1_1", "empRP1_2", "empRP1_3"}},
          tiles = {{"moverRP1_1", "MMMM"}, {"moverRP1_2", "BBBB"}, {"moverRP1_3", "MMMM"}},
          start = {{1, 0, 2}},
          betweenColumns = {{{"rotatorRP1_1", "MB"}, {"rotatorRP1_2", "BM"}}} },
  -- A pane of ice over the board, through which its tiles show until it is let down into the floor.
  object "leftPuzzleHider" { at = {-8, 6.2, back - 1.6}, slides = {0, -4.9, 0},
    block { at = {0, -2.1, 0}, size = {9.4, 4.2, 0.4}, bevel = 0.1, material = "glass", color = "ice" },
    frame { at = {0, 0, -0.22}, size = {8.8, 3.6}, width = 0.2, depth = 0.08, color = "pale" } },
  group { at = {-2.6, 7.6, back - 0.05}, slot("leverPuzzleLeft", { travel = -3.8, from = "camRightInsideP1" }) },
  boardRule({-7.9, 11.4, back - 0.2}),
  view "camRightInsideP1" { at = {-7.3, 8.6, back - 14}, look = {-7.3, 8.8, back} },
}

local secondBoard = {
  board { name = "rotPuzzle2Holder", at = {8.5, 8.6, back}, from = "camRightInsideP2",
          cells = {{"empRP2_1", "empRP2_2"}, {"empRP2_3", "empRP2_4"}},
          tiles = {{"moverRP2_1", "MMMM"}, {"moverRP2_2", "BBBB"}, {"moverRP2_3", "BBBB"}, {"moverRP2_4", "MMMM"}},
          start = {{0, 3}, {2, 1}},
          betweenColumns = {{{"rotatorRP2_4", "MB"}}, {{"rotatorRP2_2", "BM"}}},
          betweenRows = {{{"rotatorRP2_1", "MB"}, {"rotatorRP2_3", "BM"}}} },
  object "rightPuzzleHider" { at = {8.5, 8.6, back - 1.6}, slides = {0, -8.2, 0}, eased = true,
    block { at = {0, -3.7, 0}, size = {7.4, 7.4, 0.4}, bevel = 0.1, material = "glass", color = "ice" },
    frame { at = {0, 0, -0.22}, size = {6.8, 6.8}, width = 0.2, depth = 0.08, color = "pale" } },
  view "camRightInsideP2" { at = {8.5, 8.6, back - 12}, look = {8.5, 8.6, back} },
}

local hall = {
  firstBoard, secondBoard,
  zoom "tRightInsideLZoom" { at = {-8, 9, back - 1.5}, size = {11, 9, 2}, from = "camRightInside" },
  zoom "tRightInsideRZoom" { at = {8.5, 9, back - 1.5}, size = {8.5, 9, 2}, from = "camRightInside" },
  view "camRightInsideAction" { at = {3, 8, back - 14}, look = {8.5, 8.6, back} },
  view "canCellingAction1" { at = {-1.4, 2.6, 9}, look = {0, 15, 21} },
  view "canCellingAction2" { at = {1.4, 2.6, 9}, look = {0, 15, 21} },
}

-- The roof: the third board on the shrine, the lowering stone behind its little door on the right and the note behind
-- its own on the left.
local function niche(x, door, doorTravel, inside)
  return group { at = {x, roof + 4, back + 0.2},
    plate { at = {0, 0, 0.05}, size = {2.6, 2.8}, depth = 0.3, color = "black" },
    frame { at = {0, 0, -0.3}, size = {2.6, 2.8}, width = 0.3, depth = 0.7, color = "bronze" },
    object(door) { at = {0, 0, -0.95}, slides = {0, doorTravel, 0}, eased = true,
      block { at = {0, -1.4, 0}, size = {2.6, 2.8, 0.3}, color = "dark", tone = 1.15 } },
    inside }
end

local top = group { at = {0, roof, 0},
  view "camRightTop" { at = {0, 7, 9}, look = {0, 5.4, back} },
  group { at = {0, 0, back + 0.2}, stele { size = {20, 11, 1.6}, top = "snow" } },
  group { at = {0, 11.5, back - 0.6}, icicles { length = 18, size = 0.9 } },
  jar "pot11" { at = {4.2, 0, 20.5}, shards = {"pot11_1", "pot11_2", "pot11_3"}, from = "camRightTop" },
}

local shrine = {
  board { name = "rotPuzzle3Holder", at = {0, roof + 5.6, back + 0.2}, from = "camRightTop",
          cells = {{"empRP3_1", "empRP3_2", "empRP3_3"}, {"empRP3_4", "empRP3_5", "empRP3_6"}, {"empRP3_7", "empRP3_8", "empRP3_9"}},
          tiles = {{"moverRP3_1", "MBMB"}, {"moverRP3_2", "MBBM"}, {"moverRP3_3", "MMMM"}, {"moverRP3_4", "BMMB"},
                   {"moverRP3_5", "BBBB"}, {"moverRP3_6", "BBBB"}, {"moverRP3_7", "MMMM"}, {"moverRP3_8", "BBBB"},
                   {"moverRP3_9", "MMMM"}},
          start = {{0, 4, 5}, {7, 1, 2}, {8, 3, 6}},
          betweenColumns = {{{"rotatorRP3_1", "BB"}, {"rotatorRP3_2", "MM"}}, {{"rotatorRP3_6", "BB"}, {"rotatorRP3_7", "BB"}},
                            {{"rotatorRP3_11", "MB"}, {"rotatorRP3_12", "BM"}}},
          betweenRows = {{{"rotatorRP3_3", "BB"}, {"rotatorRP3_4", "BB"}, {"rotatorRP3_5", "MB"}},
                         {{"rotatorRP3_8", "MM"}, {"rotatorRP3_9", "BB"}, {"rotatorRP3_10", "BM"}}} },
  niche(6.3, "doorKey1", 2.9,
    item "item_PortalDowner" { at = {0, 0, -0.1}, pose = {0, 0, 0, 26.18, -114.4, 84.4, 18}, from = "camRightTop", scale = 0.9, lowerer() }),
  niche(-6.3, "note3Hider", 2.9, note "note3" { at = {0, 0, -0.1}, turn = {0, 0, 8}, from = "camRightTop" }),
}

side { at = {40, floor, 8}, turn = 90, south = 1, away = 1, names = names,
       pattern = {"#.#", "#.#", ".#."}, sign = "waves", keypad = keypad,
       inside = { hall, top, shrine } }
