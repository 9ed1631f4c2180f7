-- The four doors across the water ways. Each stands between two towers over its channel, faced towards where a ship
-- waits for it. The main door takes the door key; the other three carry a gear board across their two halves, which part
-- when the board is done.

local function towers(width, height)
  return each({-1, 1}, function(s)
    return group { at = {s * (width / 2 + 3), -2, 0},
      block { size = {6, height + 2, 6}, color = "stone" },
      block { at = {0, height + 2, 0}, size = {7, 1.2, 7}, color = "pale" },
      frieze { at = {0, height - 1, -3.1}, length = 5, height = 0.8 } }
  end)
end

local function lintel(width, height)
  return { block { at = {0, height, 0.5}, size = {width + 2, 3, 3}, color = "pale" },
           frieze { at = {0, height + 1.6, -1.1}, length = width, height = 0.9 } }
end

-- The main door -------------------------------------------------------------------------------------------------------

local mainDoor = islandFrame({-94, -4}, {-66, 0})
group { at = mainDoor.at, turn = mainDoor.turn,
  towers(18, 20), lintel(18, 20),
  object "doorMain" { at = {0, -2, 0}, slides = {0, -20, 0}, eased = true,
    block { size = {6, 20, 1.2}, color = "dark", tone = 1.2 },
    object "doorMainKeyhole" { at = {0, 8, -0.65}, from = "camDoorMainKeyhole", touch = 0.6, socket { size = 2.2, sign = "key", corners = 6 } },
    object "mainDoorKeyPlaced" { at = {0, 8, -0.9}, key {} } },
  each(1, 3, function(i)
    local x = ({-6, 6, 0})[i]
    return object("doorMain" .. i) { at = {x, -2, 0.2}, slides = {0, -20, 0}, eased = true,
      i < 3 and block { size = {6, 20, 1.2}, color = "dark", tone = 1.1 }
        or block { at = {0, 9, 0.4}, size = {18, 2, 1.2}, color = "bronze" } }
  end),
  object "hint" { at = {-13, 10, -4.2}, mural { size = {3.6, 4}, face = "pale", border = "dark", glyph { at = {0, 0, -0.2}, sign = "key", size = 2.4, color = "gold" } } },
  zoom "doorMainKeyholezoom" { at = {0, 8, -1}, size = {8, 10, 3}, from = "camInsideShip" },
  view "camDoorMainKeyhole" { at = {0, 10, -21}, look = {0, 8, 0} },
  view "camDoorMainAction" { at = {-6, 14, -34}, look = {0, 6, 0} },
}
sandDrop "FallingSand" { at = space.add(mainDoor.at, {0, 18, 0}), width = 16 }

-- Door 1, across the way south from the main door ----------------------------------------------------------------------

local names3 = {"rotPuzz50", "rotPuzz51", "rotPuzz52", "rotPuzz53", "rotPuzz54", "rotPuzz55"}
local door1At = islandFrame({-50, -15}, {-46.25, -33.75})
group { at = door1At.at, turn = door1At.turn,
  towers(16, 18), lintel(16, 18),
  group { at = {0, 8, 0},
    object "door1" { slides = {0, 10, 0}, eased = true,
      box { at = {0, 4.6, 0.4}, size = {16, 9.2, 1}, color = "dark", tone = 1.2 },
      object "p5" { scale = 0.9, boardPlate({11, 0.1}),
        gearsOf(3, names3, {2, 3, 4, 5}, "camRotPuzz5") },
      object "topDoor1" { scale = 0.9, lampsOf(3, {"r5hint34", "r5hint35", "r5hint23", "r5hint24", "r5hint25"}) },
      gearRule { at = {0, 6.4, -0.15}, scale = 0.85, wide = true, opens = "door" } },
    object "door1Bottom" { slides = {0, -10, 0}, eased = true,
      box { at = {0, -5.6, 0.4}, size = {16, 11.2, 1}, color = "dark", tone = 1.15 },
      object "p51" { scale = 0.9, gearsOf(3, names3, {0, 1}, "camRotPuzz5"), rodsOf(3) },
      object "bottomDoor1" { scale = 0.9, lampsOf(3, {"r5hint05", "r5hint04", "r5hint01", "r5hint12"}) } },
  },
  object "door1Side" { at = {0, 17.2, -1}, slides = {0, 3, 0}, eased = true, block { size = {16, 1.4, 1}, color = "bronze" } },
  object "block1" { at = {-12, -1, -6}, boulder { size = {4, 3, 3} } },
  object "block2" { at = {12, -1, -6}, boulder { size = {3, 2.4, 3} } },
  zoom "door1PuzzleZoom" { at = {0, 8, -1}, size = {14, 16, 3}, from = "camInsideShip" },
  view "camRotPuzz5" { at = {0, 9.4, -12.5}, look = {0, 9.2, 0} },
  view "door1Action" { at = {-8, 12, -30}, look = {0, 6, 0} },
}
sandDrop "FallingSand (1)" { at = space.add(door1At.at, {0, 16.5, 0}), width = 14 }

-- Door 3, across the way north from the middle ---------------------------------------------------------------------------

local names4 = {"rotPuzz60", "rotPuzz61", "rotPuzz62", "rotPuzz63", "rotPuzz64", "rotPuzz65", "rotPuzz66"}
local door3At = islandFrame({-20, 35}, {-21.1, 48.8})
group { at = door3At.at, turn = door3At.turn,
  towers(16, 18), lintel(16, 18),
  group { at = {0, 8, 0},
    object "door3" { slides = {0, 10, 0}, eased = true,
      box { at = {0, 4.6, 0.4}, size = {16, 9.2, 1}, color = "dark", tone = 1.2 },
      object "p61" { scale = 0.9, gearsOf(4, names4, {4, 2, 3}, "camRotPuzz6"),
        lampsOf(4, {"r6hint34", "r6hint45", "r6hint23"}) },
      gearRule { at = {0, 6.75, -0.15}, scale = 0.85, wide = true, opens = "door" } },
    object "door3Bottom" { slides = {0, -10, 0}, eased = true,
      box { at = {0, -5.6, 0.4}, size = {16, 11.2, 1}, color = "dark", tone = 1.15 },
      object "p6" { scale = 0.9, rodsOf(4),
        lampsOf(4, {"r6hint06", "r6hint15", "r6hint56", "r6hint01", "r6hint12"}),
        gearsOf(4, names4, {5, 6, 0, 1}, "camRotPuzz6") } },
  },
  zoom "door3PuzzleZoom" { at = {0, 8, -1}, size = {14, 16, 3}, from = "camInsideShip" },
  view "camRotPuzz6" { at = {0, 9.4, -12.5}, look = {0, 9.2, 0} },
  view "door3Action" { at = {8, 12, -30}, look = {0, 6, 0} },
}
sandDrop "FallingSand (2)" { at = space.add(door3At.at, {0, 16.5, 0}), width = 14 }

-- Door 2, across the way west from the southern bend ----------------------------------------------------------------------

local names5 = {"rotPuzz70", "rotPuzz71", "rotPuzz72", "rotPuzz73", "rotPuzz74", "rotPuzz75", "rotPuzz76", "rotPuzz77"}
local door2At = islandFrame({21, -76}, {31.5, -56.4})
group { at = door2At.at, turn = door2At.turn,
  towers(18, 18), lintel(18, 18),
  object "door2Left" { at = {-9.4, 8, -0.2}, slides = {-3, 0, 0}, eased = true, block { at = {0, -10, 0}, size = {1.2, 20, 1.4}, color = "bronze" } },
  object "door2Right" { at = {9.4, 8, -0.2}, slides = {3, 0, 0}, eased = true, block { at = {0, -10, 0}, size = {1.2, 20, 1.4}, color = "bronze" } },
  group { at = {0, 8, 0},
    object "door2" { slides = {0, -10, 0}, eased = true,
      box { at = {0, -5.6, 0.4}, size = {17.6, 11.2, 1}, color = "dark", tone = 1.15 },
      object "p7" { scale = 0.9, rodsOf(5), gearsOf(5, names5, {0, 1, 4, 5}, "camRotPuzz7"),
        lampsOf(5, {"r7hint12", "r7hint47", "r7hint03", "r7hint56", "r7hint01", "r7hint45"}) } },
    object "door2Top" { slides = {0, 10, 0}, eased = true,
      box { at = {0, 4.6, 0.4}, size = {17.6, 9.2, 1}, color = "dark", tone = 1.2 },
      group { scale = 0.9, lampsOf(5, {"r7hint12a", "r7hint03a"}) },
      object "p71" { scale = 0.9, gearsOf(5, names5, {6, 7, 2, 3}, "camRotPuzz7"),
        lampsOf(5, {"r7hint67", "r7hint23", "r7hint47a", "r7hint56a"}) },
      gearRule { at = {0, 5.6, -0.15}, scale = 0.85, wide = true, opens = "door" } },
  },
  zoom "door2PuzzleZoom" { at = {0, 8, -1}, size = {16, 16, 3}, from = "camInsideShip" },
  view "camRotPuzz7" { at = {0, 8.4, -12.5}, look = {0, 8, 0} },
  view "camDoor2Action" { at = {-8, 12, -30}, look = {0, 6, 0} },
}
sandDrop "FallingSand (3)" { at = space.add(door2At.at, {0, 16.5, 0}), width = 16 }

-- The forks. A signpost in the water beside each fork's dock, a board on each side: the arrow straight on under a
-- wheel left at rest, and the arrow into the branch under the wheel turned the way that takes it.
local function forkPost(at, sign, arrowTurn)
  local side = arrowTurn > 0 and -1 or 1
  return group { at = {at[1], sea, at[2]},
    cylinder { at = {0, -2, 0}, radius = 1.4, height = 10, sides = 8, color = "pale" },
    block { at = {0, 8, 0}, size = {5.6, 6.4, 5.6}, color = "stone" },
    each({0, 90, 180, 270}, function(turn)
      return group { turn = turn, group { at = {0, 11.2, -2.85},
        -- Straight on: the wheel at rest.
        glyph { at = {-side * 1.2, 1.4, 0}, sign = "minus", size = 1.5, coat = 2, color = "ink" },
        glyph { at = {side * 1.2, 1.4, 0}, sign = "arrow", size = 1.5, coat = 2, color = "ink" },
        stroke { points = {{-2.4, 0}, {2.4, 0}}, width = 0.08, color = "dark" },
        -- Into the branch: the wheel turned.
        glyph { at = {-side * 1.2, -1.4, 0}, sign = sign, size = 1.6, coat = 2, color = "gold", glow = 0.2 },
        glyph { at = {side * 1.2, -1.4, 0}, turn = {0, 0, arrowTurn}, sign = "arrow", size = 1.6, coat = 2, color = "gold", glow = 0.2 } } }
    end) }
end
forkPost({-118, -8}, "anticlockwise", 90)
forkPost({-52, 14}, "clockwise", -90)
forkPost({-4, 2}, "anticlockwise", 90)
forkPost({6, -84}, "anticlockwise", 90)
