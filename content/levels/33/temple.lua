-- The temple north of the yard. Its yard door bears the board of four tiles; the court behind it has a door to either
-- side with a board of nine tiles, the left one before the room of the key box and the right one before the room of the
-- two wheels; the middle door is pushed up by hand, and behind it stands the gate.

local frontZ, courtDepth, courtWidth, height = 34, 38, 32, 13

-- A board of triangular tiles in rows, numbered row by row from the top, left to right: in row r there are 2r + 1, the
-- odd ones pointing down. `signs` is each tile's sign; `fixed` the tiles that stay, of plain stone.
local function cellOf(index, side)
  local row, k = 0, index - 1
  while k >= 2 * row + 1 do k, row = k - (2 * row + 1), row + 1 end
  local h = side * math.sqrt(3) / 2
  local down = k % 2 == 1
  local x = (k / 2 - row / 2) * side
  local y = -(row + 1) * h + (down and 2 * h / 3 or h / 3)
  return x, y, down
end

local function boardTiles(prefix, count, rows, side, signs, fixed, from)
  local top = rows * side * math.sqrt(3) / 2 / 2
  return each(1, count, function(i)
    local x, y, down = cellOf(i, side)
    local still = fixed and fixed[i]
    return tile(prefix .. i) { at = {x, y + top, 0}, turn = down and {0, 0, 180} or nil, corners = 3, size = side * 2 / math.sqrt(3) * 0.93,
      depth = 0.3, color = still and "pale" or "gold", tone = still and 0.8 or nil, basis = {0, 180, 0}, localScale = 0.95,
      from = not still and from or nil, touch = not still and "mesh" or nil,
      group { at = {0, down and 0.08 or -0.08, -0.32}, turn = down and {0, 0, 180} or nil,
        glyph { sign = signs[i], size = side * 0.42, color = "ink" } } }
  end)
end

-- The goal of a board, drawn small on the wall beside it, and below it how the tiles are put there: a tap on one tile
-- and a tap on another, and the two change places.
local function boardGoal(rows, count, side, signs, fixed)
  local top = rows * side * math.sqrt(3) / 2 / 2
  return group {
    block { at = {0, -top - 2.4, 0.2}, size = {math.max(rows * side + 1.4, 4.6), rows * side * 0.87 + 3.6, 0.4}, color = "pale", tone = 0.9 },
    each(1, count, function(i)
      local x, y, down = cellOf(i, side)
      return group { at = {x, y + top, -0.05},
        plate { turn = down and {0, 0, 180} or nil, points = regular(3, side / math.sqrt(3) * 0.9), depth = 0.06,
                color = fixed and fixed[i] and "stone" or "trim" },
        glyph { at = {0, down and 0.05 or -0.05, -0.07}, sign = signs[i], size = side * 0.42, color = "ink" } }
    end),
    -- Three tiles in a row: a tap on each end one, and those two change places over the one between them.
    group { at = {0, -top - 1.35, -0.05}, scale = 0.8,
      each({{-1.6, "star", "gold"}, {0, "sun", "gold"}, {1.6, "moon", "gold"}}, function(piece)
        return group { at = {piece[1], 0, 0}, plate { points = regular(3, 0.55), depth = 0.06, color = piece[3] },
                       glyph { at = {0, -0.1, -0.07}, sign = piece[2], size = 0.45, color = "ink" } }
      end),
      each({-1.6, 1.6}, function(x) return patch { at = {x + 0.22, -0.5, -0.08}, points = regular(10, 0.13), color = "dark" } end),
      group { at = {0, 0, -0.07}, curvedArrow(1.6, -58, 58, {0, -0.55}, "dark", 0.8) },
      group { at = {0, 0, -0.07}, curvedArrow(1.6, 122, 238, {0, 0.55}, "dark", 0.8) } },
  }
end

local frontSigns = {"sun", "moon", "star", "sun"}
local leftSigns = {"eye", "leaf", "drop", "bird", "fish", "snowflake", "tree", "moon", "star"}
local leftFixed = {false, true, false, true, false, false, true, false, false}
local rightSigns = {"sun", "key", "waves", "heart", "mountain", "flower", "spiral", "bolt", "sun"}
local rightFixed = {false, true, false, true, false, false, false, false, false}

-- The yard front of the temple, with the door of the four tiles -------------------------------------------------------

group { at = {0, 0, frontZ},
  wall { at = {0, 0, 1}, size = {courtWidth + 4, height, 2}, openings = {{10, 11}}, course = 2.6 },
  each({-1, 1}, function(side) return pillar { at = {side * 7.2, 0, -0.6}, size = {3, height + 3, 2.4}, color = "pale" } end),
  frieze { at = {0, height - 1.4, -0.05}, length = courtWidth, height = 1, mitred = true },
  each({-1, 1}, function(side) return sandDrift { at = {side * 12.5, 0, 0}, length = 10, height = 1.6 } end),
  object "empDoorYard" { at = {0, 0, 0.2},
    door "doorYard" { size = {10, 11, 1}, slides = {0, -11.4, 0}, color = "dark", solid = true,
      object "empTriTutorial" { at = {0, 7, -0.62},
        boardTiles("midPuzzle", 4, 2, 2.4, frontSigns, nil, "camTempleFront") },
      group { at = {0, 3.6, -0.52}, boardGoal(2, 4, 1.05, frontSigns) },
      doorSeal "doorYardSeal" { at = {0, 0, 0.3}, width = 10, base = 0.1, height = 10.8 } } },
}
view "camTempleFront" { at = {2, 6.8, frontZ - 10.2}, look = {0, 5.6, frontZ} }
zoom "templeFrontZoom" { at = {0, 6, frontZ - 0.5}, size = {11, 12, 2.4}, from = "camMain" }
zoom "templeEnterZoom" { at = {0, 6, frontZ + 0.5}, size = {10, 11, 2.4}, from = {"camTempleFront", "camMain"} }
sandDrop "FallingSand2 (3)" { at = {0, 11.4, frontZ + 0.2}, width = 9 }

-- The court -------------------------------------------------------------------------------------------------------------

local courtBack = frontZ + courtDepth
paving { at = {0, 0.04, frontZ + courtDepth / 2 + 1}, size = {courtWidth, courtDepth}, worn = 0.1, bed = "rows" }
each({-1, 1}, function(side)
  return group { at = {side * (courtWidth / 2 + 1), 0, frontZ + courtDepth / 2 + 1}, turn = side * 90,
    wall { size = {courtDepth, height, 2}, openings = {{10, 11}}, course = 2.6 },
    sandDrift { at = {-12, 0, -1.2}, length = 10, height = 1.2, reach = 2.2 },
    sandDrift { at = {12, 0, -1.2}, length = 10, height = 1.2, reach = 2.2 } }
end)
group { at = {0, 0, courtBack},
  wall { at = {0, 0, 1}, size = {courtWidth + 4, height + 1, 2}, openings = {{8, 7}}, course = 2.6 },
  each({-1, 1}, function(side) return sandDrift { at = {side * 10, 0, -0.2}, length = 9, height = 1.2, reach = 2.2 } end),
  -- A rosette carved in the wall's own stone over the middle door.
  object "empTempleMirror" { at = {0, 10.5, -0.2}, disc { radius = 1.6, depth = 0.2, sides = 18, color = "stone", tone = 0.9 },
    disc { at = {0, 0, -0.12}, radius = 1.1, depth = 0.1, sides = 18, color = "stone" } },
  object "empCenterGate" { at = {0, 0, 0.2},
    door "CenterGate" { size = {8, 7, 1}, slides = {0, -7.1, 0}, color = "dark", from = "camTempleDoorMiddle",
      group { at = {0, 3.5, -0.55}, turn = {0, 0, 180}, glyph { sign = "arrow", size = 2.6, coat = 2, color = "turquoise", glow = 0.4 } } } },
}
-- The court's view stands in its middle, between the side doors, and faces the left one: whoever comes in from the yard
-- door's own view is turned about and faces the right one.
view "camTempleEnter" { at = {0, 8.2, frontZ + 20}, look = {-17, 6.2, frontZ + 20} }
zoom "goBackStartZoom" { at = {0, 6, frontZ + 1.5}, size = {10, 11, 1.5}, from = "camTempleEnter" }
zoom "templeDoorMiddleZoom" { at = {0, 4, courtBack - 0.5}, size = {9, 8, 2}, from = "camTempleEnter" }
view "camTempleDoorMiddle" { at = {0, 4.4, courtBack - 11}, look = {0, 3.8, courtBack} }
view "camTempleDoorMiddleAction" { at = {5, 7, courtBack - 13}, look = {0, 4, courtBack} }
zoom "gateZoom" { at = {0, 3.6, courtBack + 1.4}, size = {7.6, 6.8, 1.2}, from = "camTempleDoorMiddle" }
-- Behind the middle door, arrows in the threshold lead on to the gate: they show once the door has sunk.
each({1.6, 4.4}, function(z)
  return group { at = {0, 0.34, courtBack + z}, flat { glyph { sign = "arrow", size = 2.2, color = "turquoise", glow = 0.5 } } }
end)
sandDrop "FallingSand2 (2)" { at = {0, 7.4, courtBack + 0.2}, width = 7 }
jar "pot14" { at = {-11, 0, frontZ + 5}, shards = {"pot14_1", "pot14_2", "pot14_3", "pot14_4"}, from = "camTempleEnter" }
object "laserZoom" { at = {0, 0, frontZ + 20} }
-- The court's own furniture: a pool in its middle, braziers by the side doors and palms in the corners.
basin { at = {0, 0, frontZ + 25}, size = {7, 5} }
each({-1, 1}, function(side)
  return group {
    brazier { at = {side * 13.5, 0, frontZ + 12} },
    brazier { at = {side * 13.5, 0, frontZ + 31.5} },
    tree { at = {side * 13, 0, frontZ + 3.5}, height = 15, fronds = 8 },
    banner { at = {side * 6, 12.2, courtBack - 0.1}, size = {2.4, 6} },
  }
end)

-- A side door with its board, its goal and its room, written for a viewer in the court looking through it.
local function sideDoor(o)
  return group { at = o.at, turn = o.turn,
    object(o.holder) { at = {0, 0, 0.2},
      door(o.door) { size = {10, 11, 1}, slides = {0, -11.4, 0}, color = "dark",
        object(o.board) { at = {0, 6.2, -0.62}, boardTiles(o.prefix, 9, 3, 2.1, o.signs, o.fixed, o.view) } } },
    each({-1, 1}, function(side) return pillar { at = {side * 6.8, 0, -0.8}, size = {3, height + 1, 1.8}, color = "pale" } end),
    -- What the room keeps for the patient, on a plaque over the door.
    o.mark and group { at = {0, 12.4, -1.8},
      plate { size = {2.6, 2.2}, depth = 0.08, color = "dark", tone = 0.8 },
      group { at = {0, 0, -0.06}, o.mark } } or nil,
    -- The goal stands on a stele before the pillar, as large as the view can hold beside the board.
    group { at = {o.goalSide * 6.2, 0, -2.4},
      block { size = {4.4, 4.2, 0.9}, color = "pale" },
      group { at = {0, 8, -0.25}, boardGoal(3, 9, 1.25, o.signs, o.fixed) } },
    -- The room behind.
    paving { at = {0, 0.04, 9}, size = {16, 16}, worn = 0.1, bed = "rows" },
    wall { at = {0, 0, 17.5}, size = {20, height, 2}, course = 2.6 },
    each({-1, 1}, function(side)
      return group { at = {side * 9, 0, 9}, turn = side * 90, wall { size = {17, height, 2}, course = 2.6 } }
    end),
    sandDrift { at = {0, 0, 16.4}, length = 14, height = 1.2, reach = 2.2 },
    o.room,
  }
end

local leftAt, rightAt = {-(courtWidth / 2 + 1), 0, frontZ + 20}, {courtWidth / 2 + 1, 0, frontZ + 20}
view "camTempleDoorLeft" { at = {leftAt[1] + 16.5, 6.6, leftAt[3] + 2.9}, look = {leftAt[1], 6.4, leftAt[3] + 2.9} }
view "camTempleDoorRight" { at = {rightAt[1] - 16.5, 6.6, rightAt[3] + 2.9}, look = {rightAt[1], 6.4, rightAt[3] + 2.9} }
view "camTempleDoorLeftAction" { at = {-4, 8, frontZ + 10}, look = {leftAt[1], 5, leftAt[3]} }
view "camTempleDoorRightAction" { at = {4, 8, frontZ + 10}, look = {rightAt[1], 5, rightAt[3]} }
zoom "templeDoorLeftZoom" { at = {leftAt[1] + 0.5, 6, leftAt[3]}, size = {2.4, 11, 10}, from = "camTempleEnter" }
zoom "templeDoorRightZoom" { at = {rightAt[1] - 0.5, 6, rightAt[3]}, size = {2.4, 11, 10}, from = "camTempleEnter" }
zoom "templeDoorLeftInsideZoom" { at = {leftAt[1] - 0.5, 6, leftAt[3]}, size = {2.4, 11, 10}, from = "camTempleDoorLeft" }
zoom "templeDoorRightInsideZoom" { at = {rightAt[1] + 0.5, 6, rightAt[3]}, size = {2.4, 11, 10}, from = "camTempleDoorRight" }
sandDrop "FallingSand2" { at = {leftAt[1], 11.4, leftAt[3]}, turn = -90, width = 9 }
sandDrop "FallingSand2 (1)" { at = {rightAt[1], 11.4, rightAt[3]}, turn = 90, width = 9 }

-- The left room: the key box, whose key turns anticlockwise to open it, and the casket of the third note.
sideDoor { at = leftAt, turn = -90, holder = "empLeftGate", door = "LeftGate", board = "empTriPuzzleEasy", prefix = "LeftPuzzle",
  signs = leftSigns, fixed = leftFixed, view = "camTempleDoorLeft", goalSide = 1, mark = facingPairs(0.62),
  room = group {
    view "camTempleDoorLeftInside" { at = {0, 6.4, 2}, look = {0, 2.4, 12} },
    object "empLeftInsideBox" { at = {-1.5, 0, 11},
      block { size = {4, 2.6, 3}, color = "pale" },
      socket "item_keyPlace" { at = {0, 1.4, -1.52}, size = 1.1, sign = "key", from = "camTempleDoorLeftInside", touch = 0.3 },
      object "item_keyPlaced" { at = {0, 1.4, -1.6}, turns = {0, 0, -90}, from = "camTempleDoorLeftInside", touch = 0.6,
        key { scale = 0.5, turn = {0, 0, 90} } },
      group { at = {-1.3, 1.4, -1.55}, glyph { sign = "clockwise", size = 0.8, color = "gold", glow = 0.3 } },
      group { at = {1.35, 1.4, -1.52}, quarterOutline(0.7) },
      object "leftInsideBoxLid" { at = {0, 2.6, 0}, slides = {0, 0, 2.6}, block { size = {4.2, 0.4, 3.2}, color = "stone" } },
    },
    laserKey("item_laserKey2", { at = {-1.5, 2.4, 11}, turn = {-70, 0, 0}, from = "camTempleDoorLeftInside" }),
    group { at = {3.1, 0, 11.6},
      block { size = {2.6, 1, 2}, color = "stone" },
      -- The casket opens to the balls turned to face one another in pairs.
      group { at = {0, 0.5, -1.03}, plate { size = {2.3, 0.9}, depth = 0.04, color = "dark", tone = 0.8 },
        group { at = {0, 0, -0.04}, facingPairs(0.5) } },
      object "note3Lid" { at = {0, 1.05, 0}, slides = {0, 0, 2.2}, block { size = {2.8, 0.5, 2.2}, color = "dark", tone = 1.2 },
        group { at = {0, 0.52, 0}, flat { glyph { sign = "page", size = 1.1, color = "pale" } } } },
      note "note3" { at = {0, 1.1, 0}, turn = {-90, 0, 0}, scale = 0.6, from = "camTempleDoorLeftInside" } },
    jar "pot45" { at = {0.95, 0, 7.0}, shards = {"pot45_1", "pot45_2", "pot45_3"}, from = "camTempleDoorLeftInside" },
  } }

-- The right room: two sockets on the far wall for the wheels, and the box that they open.
sideDoor { at = rightAt, turn = 90, holder = "empRightGate", door = "RightGate", board = "empTriPuzzleHard", prefix = "RightPuzzle",
  signs = rightSigns, fixed = rightFixed, view = "camTempleDoorRight", goalSide = -1,
  room = group {
    view "camTempleDoorRightInside" { at = {0, 6.4, 2}, look = {0, 3.4, 14} },
    group { at = {0, 0, 16.4},
      block { at = {0, 2, 0.2}, size = {10, 6, 0.6}, color = "pale" },
      socket "hitter1" { at = {-2.4, 5.2, -0.2}, size = 2, corners = 4, sign = "square", from = "camTempleDoorRightInside", touch = 0.3 },
      socket "hitter2" { at = {2.4, 5.2, -0.2}, size = 2, corners = 3, sign = "triangle", from = "camTempleDoorRightInside", touch = 0.3 },
    },
    object "item_wheelSquarePlace" { at = {-2.4, 5.2, 16}, turns = {0, 0, 90},
      plate { points = regular(4, 1.1, 45), depth = 0.3, bevel = 0.08, color = "bronze" }, disc { at = {0, 0, -0.2}, radius = 0.35, depth = 0.2, sides = 10, color = "gold" } },
    object "item_wheelTriPlace" { at = {2.4, 5.2, 16}, turns = {0, 0, 120},
      plate { points = regular(3, 1.1), depth = 0.3, bevel = 0.08, color = "bronze" }, disc { at = {0, 0, -0.2}, radius = 0.35, depth = 0.2, sides = 10, color = "gold" } },
    object "empRightInsideBox" { at = {0, 0, 12},
      block { size = {4, 2.2, 3}, color = "pale" },
      group { at = {0, 1.1, -1.52}, quarterOutline(0.8) },
      object "rightInsideBoxLid" { at = {0, 2.2, 0}, slides = {0, 0, 2.6}, block { size = {4.2, 0.4, 3.2}, color = "stone" } } },
    laserKey("item_laserKey3", { at = {0, 2, 12}, turn = {-70, 0, 0}, from = "camTempleDoorRightInside" }),
    jar "pot36" { at = {-2.1, 0, 9}, shards = {"pot36_1", "pot36_2", "pot36_3", "pot35_4"}, from = "camTempleDoorRightInside" },
  } }

-- The hidden first quarter key, which no one ever finds: the level's first slot starts with the second.
laserKey("item_laserKey1", { at = {0, -3, frontZ + 20} })

-- The gate's court -------------------------------------------------------------------------------------------------------

paving { at = {0, 0.04, courtBack + 14}, size = {22, 26}, worn = 0.1, bed = "rows" }
each({-1, 1}, function(side)
  return group { at = {side * 12, 0, courtBack + 14}, turn = side * 90, wall { size = {26, height, 2}, course = 2.6 },
    sandDrift { at = {0, 0, -1.2}, length = 20, height = 1.4, reach = 2.4 } }
end)
-- The far side stands open to the dunes, which the gate looks out on.
each({-1, 1}, function(side)
  return group { at = {side * 9, 0, courtBack + 28},
    wall { size = {8, height, 2}, course = 2.6 },
    pillar { at = {-side * 4.4, 0, -0.4}, size = {2.2, height + 2, 2.6}, color = "pale" } }
end)
group { at = {0, 0, courtBack + 18},
  gatePortal { placed = "item_portalKeyPlaced", camera = "camGate", energyFrom = "camGate" },
}
view "camGate" { at = {0, 6.2, courtBack + 2.2}, look = {0, 6.6, courtBack + 18} }
jar "pot48" { at = {-6, 0, courtBack + 12}, shards = {"pot48_1", "pot48_2", "pot48_3"}, from = "camGate" }
