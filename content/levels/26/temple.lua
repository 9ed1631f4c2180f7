-- The temple: the entrance hall, the hall of the ring with its floor of symbols and its five lamps, the inner board on
-- the north wall beside the round door, the room of the stair with the last pumps, and the terrace of the gate.

view "camDoorLeftAction" { at = {-12, 9, -54}, look = {-20, 4.5, -36} }
view "camDoorRightAction" { at = {12, 9, -54}, look = {20, 4.5, -36} }

-- The entrance hall ------------------------------------------------------------------------------------------------------

local hall = { z = 14, width = 36, depth = 36, height = 20 }
local centre = {0, 0, 35}

paving { at = {0, 0.02, 7}, size = {16, 14}, worn = 0.2, bed = "rows" }
each({-1, 1}, function(side)
  return group { at = {side * 9, 0, 7}, turn = side * 90, wall { size = {14, 18, 2}, course = 2.6 },
    sandDrift { at = {0, 0, -1}, length = 8, height = 0.9, reach = 1.8 } }
end)
view "camTempleEnter" { at = {0, 7.5, 3}, look = {0, 6, 32} }
zoom "templeMiddleZoom" { at = {0, 5.5, hall.z}, size = {9, 11, 2}, from = {"camTempleEnter", "camTempleMiddle"} }
jar "pot26" { at = {-3.6, 0, 12.2}, shards = {"pot26_1", "pot26_2", "pot26_3", "pot26_4"}, from = "camTempleEnter" }

-- The hall of the ring -------------------------------------------------------------------------------------------------

paving { at = {0, 0.02, 32}, size = {hall.width, hall.depth}, worn = 0.15, bed = "rows" }
-- The south wall, with the way in; the side walls; the north wall with the round door's opening.
wall { at = {0, 0, hall.z + 2}, size = {hall.width + 4, hall.height, 2}, openings = {{9, 14}}, course = 2.6 }
each({-1, 1}, function(side)
  return group { at = {side * (hall.width / 2 + 1), 0, 32}, turn = side * 90,
    wall { at = {0, 0, 0}, size = {hall.depth, hall.height, 2}, course = 2.6 },
    sandDrift { at = {0, 0, -1.1}, length = 20, height = 1.0, reach = 2 } }
end)
wall { at = {0, 0, 52}, size = {hall.width + 4, hall.height + 4, 2}, openings = {{8.4, 9.6}}, course = 2.6 }
frieze { at = {0, hall.height + 2.6, 50.9}, length = hall.width - 2, height = 1, mitred = true }

object "empCenter" { at = centre }
object "Circle" { at = {0, 0.05, centre[3]}, disc { turn = {90, 0, 0}, radius = 5.9, hole = 5.5, depth = 0.06, sides = 32, color = "bronze" } }

-- The floor's eight symbols in a ring, one every eighth of a turn clockwise from the north. Each sinks and glows when
-- pressed; a wrong one springs back.
local symbols = {
  {"floorSym5", "sun", 0}, {"floorSym6", "leaf", 45}, {"floorSym2", "waves", 90}, {"floorSym8", "drop", 135},
  {"floorSym1", "moon", 180}, {"floorSym4", "eye", 225}, {"floorSym3", "star", 270}, {"floorSym7", "fish", 315},
}
local symbolRadius = 4.3
local function around(angle, radius, y) return {centre[1] + radius * sin(angle), y or 0, centre[3] + radius * cos(angle)} end
object "empFloorButtons" { at = centre,
  each(symbols, function(s)
    local p = {symbolRadius * sin(s[3]), 0.02, symbolRadius * cos(s[3])}
    return { group { at = p, turn = {90, 0, 0}, patch { at = {0, 0, -0.01}, points = regular(16, 1.45), color = "black" } },
             button(s[1]) { at = p, turn = {90, s[3] + 180, 0}, size = 2.4, depth = 0.3, slides = {0, 0, 0.26}, sign = s[2],
                            color = "bronze", ink = "gold", from = "camTempleMiddle" } }
  end) }
each(symbols, function(s)
  return object(s[1] .. "Fw") { at = around(s[3], symbolRadius, 0.3), forward = s[1], from = "camTempleMiddle", touch = { size = {2.8, 0.8, 2.8} } }
end)

-- The five lamps round the ring, each beside a symbol of the floor and carved with it on the face that the middle of
-- the hall sees. The ring overhead points at one lamp at a time, which burns with its fireflies about it.
local lamps = {
  {"lightAnim1", "V2Fireflies (3)", 0, "sun"}, {"lightAnim2", "V2Fireflies (4)", 43.2, "leaf"},
  {"lightAnim3", "V2Fireflies (5)", 129.6, "drop"}, {"lightAnim4", "V2Fireflies (6)", 172.8, "moon"},
  {"lightAnim5", "V2Fireflies (2)", 262.8, "star"},
}
local lampRadius, lampHeight = 6.9, 2.2
local middleView = {0, 15, 23}
view "camTempleMiddle" { at = middleView, look = {0, 0.5, 36.3} }
each(lamps, function(l)
  local at = around(l[3], lampRadius)
  local facing = math.deg(math.atan(at[1] - middleView[1], at[3] - middleView[3]))
  return group { at = at,
    lathe { sides = 8, color = "stone", profile = {{0, 0}, {0.9, 0}, {0.8, 0.4}, {0.35, 0.7}, {0.3, lampHeight - 0.6}, {0.9, lampHeight - 0.4}, {0, lampHeight - 0.4}} },
    lathe { at = {0, lampHeight - 0.45, 0}, sides = 10, color = "dark", profile = {{0, 0}, {0.5, 0.05}, {0.85, 0.4}, {0.95, 0.6}, {0.8, 0.6}, {0, 0.35}} },
    -- The lamp's symbol, cut into a slab on its foot.
    group { at = {0, 0, 0}, turn = facing,
      block { at = {0, 0, -0.8}, size = {1.8, 1.9, 0.3}, color = "pale" },
      glyph { at = {0, 1.0, -0.97}, sign = l[4], size = 1.3, coat = 2, color = "dark" } },
    -- Lit, a flame in the bowl and a shaft of light above it that shows across the hall.
    object(l[1]) { at = {0, lampHeight, 0},
      lump { at = {0, 0.2, 0}, size = {1.2, 1.1, 1.2}, color = "orange", glow = 1, mottle = 0.2 },
      ball { at = {0, 1.2, 0}, radius = 0.6, sides = 8, color = "yellow", glow = 1 },
      cylinder { at = {0, 0.4, 0}, radius = 0.9, height = 7, sides = 10, material = "light", color = "yellow", castsShadow = false } },
    object(l[2]) { at = {0, lampHeight + 1, 0},
      components = { particles.sparkle { rate = 24, life = {1.2, 2}, box = {2.6, 2.4, 2.6}, size = {0.16, 0.32}, velocity = {0, 0.4, 0}, scatter = 0.5, color = 0xD8FF70 } } },
  }
end)

-- The ring overhead: its arm points along +z at a value of 0, and it turns clockwise, seen from above, as the value
-- rises. The two shutters on its lantern open when the light comes on.
-- The beam across the hall that the ring hangs from.
block { at = {0, 19.2, centre[3]}, size = {hall.width + 2, 1.2, 1.4}, color = "pale" }
object "empRotRingLight" { at = {0, 16.4, centre[3]},
  tube { path = {{0, 0, 0}, {0, 2.9, 0}}, radius = 0.18, color = "iron" },
  object "rotRingLight" { turns = {0, 360, 0}, frames = 100,
    disc { turn = {90, 0, 0}, radius = 1.9, hole = 1.45, depth = 0.3, sides = 24, color = "iron" },
    ball { radius = 0.75, sides = 10, color = "yellow", glow = 1 },
    object "Cylinder" { tube { path = {{0, 0, 1.7}, {0, -4.2, 6.4}}, radii = {0.28, 0.14}, sides = 8, color = "iron" },
                        ball { at = {0, -4.2, 6.4}, radius = 0.3, sides = 8, color = "yellow", glow = 1 } },
    object "windowTopLeft" { at = {-0.42, 0, 0}, slides = {-0.85, 0, 0}, box { size = {0.85, 1.7, 1.7}, color = "dark" } },
    object "windowTopRight" { at = {0.42, 0, 0}, slides = {0.85, 0, 0}, box { size = {0.85, 1.7, 1.7}, color = "dark" } },
  } }

-- The gate key's case in the middle of the ring: a post that rises out of its pedestal with the key on it.
object "empGateKeyLid" { at = centre,
  block { size = {2.4, 1.6, 2.4}, color = "pale" },
  block { at = {0, 1.6, 0}, size = {2.9, 0.3, 2.9}, color = "stone" },
  -- On the face towards the way in, the rule of the floor: the symbol by the burning lamp is the one to press.
  group { at = {0, 0.85, -1.22},
    plate { size = {2.2, 1.3}, depth = 0.04, color = "dark" },
    glyph { at = {-0.6, 0.25, -0.05}, sign = "flame", size = 0.6, coat = 2, color = "yellow", glow = 0.6 },
    block { at = {-0.6, -0.55, -0.07}, size = {0.5, 0.42, 0.06}, color = "pale" },
    glyph { at = {-0.6, -0.34, -0.11}, sign = "dot", size = 0.2, coat = 2, color = "dark" },
    group { at = {0.05, 0.05, -0.05}, turn = {0, 0, -90}, glyph { sign = "arrow", size = 0.5, coat = 2, color = "gold", glow = 0.3 } },
    disc { at = {0.62, 0.05, -0.05}, radius = 0.36, depth = 0.04, sides = 12, color = "bronze" },
    glyph { at = {0.62, 0.05, -0.1}, sign = "dot", size = 0.3, coat = 2, color = "gold" } },
  object "gateKeyLid" { at = {0, -2.8, 0}, slides = {0, 3.8, 0}, eased = true,
    block { size = {1.6, 2.2, 1.6}, color = "stone" },
    item "item_portalKey" { at = {0, 2.6, 0}, turn = {0, 180, 0}, from = "camTempleMiddle", touch = 0.3,
      pose = {-0.013, 0.011, 0, -29.612, -34.187, -65.027, 15}, portalKey {} } } }
view "camTempleMiddleAction" { at = {5, 8, 25}, look = {0, 3.4, 35} }

-- The inner board on the north wall, right of the round door; over it the pictures of the round door and of the light,
-- the second under a cover until the round door opens; over them the rules of the pieces.
local board = {10, 7.2, 50.4}
object "empPuzzleGrid7x7_Inside" { at = board, boardPanel(), boardButtons("b", "camTempleRightPuzzleA2") }
group { at = {board[1], 0, 50.4},
  boardPicture({8, 9, 10, 11, 12, 15, 16, 17, 18, 19, 22, 23, 24, 25, 26, 29, 30, 31, 32, 33, 36, 37, 38, 39, 40, 45},
               0.6, { at = {-2.7, 15.3, -0.05}, sign = "circle" }),
  boardPicture({0, 1, 2, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 22, 23, 24, 25, 26, 29, 30, 31, 32, 33, 34, 36, 37, 38, 39, 40, 41, 46, 47, 48},
               0.6, { at = {2.7, 15.3, -0.05}, sign = "sun" }),
  object "doorHint" { at = {2.7, 15.3, -0.6}, slides = {5.8, 0, 0}, eased = true,
    block { at = {0, -2.75, 0}, size = {5.3, 5.5, 0.5}, color = "stone" },
    glyph { at = {0, 0, -0.27}, sign = "circle", size = 1.6, color = "pale", tone = 0.8 } },
  pieceRule("cube", { at = {-2.2, 20.6, -0.05} }),
  pieceRule("cylinder", { at = {2.2, 20.6, -0.05} }),
}
-- Right of the board, two painted plaques. Level with the covered picture, the flame that the centre's case shows for
-- a burning lamp: that picture lights the hall. Level with the board, the red page of the far wall's pictures over a
-- turn round: made here, those open the case of the note on the wall behind.
group { at = {board[1] + 6.1, 0, 50.4},
  group { at = {0, 15.3, 0},
    mural { size = {1.5, 1.7}, depth = 0.2, face = "dark", border = "bronze" },
    glyph { at = {0, 0, -0.25}, sign = "flame", size = 1.0, coat = 2, color = "yellow", glow = 0.6 } },
  group { at = {0, board[2], 0},
    mural { size = {1.5, 3.0}, depth = 0.2, face = "pale", border = "bronze" },
    glyph { at = {0, 0.65, -0.25}, sign = "page", size = 1.0, coat = 2, color = "red", glow = 0.3 },
    glyph { at = {0, -0.7, -0.25}, sign = "turnBack", size = 1.0, coat = 2, color = "dark" } },
}
view "camTempleRightPuzzleA2" { at = {10, 11.5, 34.2}, look = {10, 12.2, 50} }
-- Round the place the board is played from, as the door's is.
zoom "templeRightPuzzleA2Zoom" { at = {10, 11.5, 42.2}, size = {2.4, 17, 16.4}, from = "camTempleMiddle" }
-- The round door rolls aside and shows the stair room's pumps beyond.
view "camTempleRightPuzzleA2Action" { at = {2.5, 7.5, 39}, look = {-1.5, 5, 62} }
view "camTempleRightPuzzleA2ActionRotatation" { at = {-6, 5, 21}, look = {0, 12, 36} }
-- The lintel over the round door.
object "empTempleMirror" { at = {0, 10.2, 50.6}, block { size = {10.4, 1.1, 0.9}, color = "pale" } }

-- The round door, which rolls aside into the wall.
object "empDoorCircle" { at = {0, 0, 51},
  object "doorCircle" { at = {0, 4.8, 0}, slides = {-9.8, 0, 0}, turns = {0, 0, 120},
    disc { radius = 4.8, depth = 0.9, sides = 24, bevel = 0.2, color = "dark", tone = 1.2 },
    glyph { at = {0, 0, -0.92}, sign = "circle", size = 4, color = "pale", tone = 0.8 } } }
zoom "templeLaddersZoom" { at = {0, 4.8, 51.6}, size = {8.4, 9.6, 1}, from = "camTempleMiddle" }
view "camTempleLaddersVia0" { at = {0, 7, 44} }
view "camTempleLaddersVia1" { at = {0, 6.5, 54}, look = {0, 6, 76} }

-- The walls by the ring: on the left the case of the third note, on the right the two other pictures of the board.
local hintZ = 38
group { at = {-hall.width / 2, 0, hintZ}, turn = -90,
  mural { at = {0, 6.4, 0}, size = {4.6, 5.6}, depth = 0.4, face = "dark", border = "bronze" },
  note "note3" { at = {0, 6.4, -0.3}, turn = {0, 0, 8}, from = "camInsideHintLeft" },
  object "note3Lid" { at = {0, 6.4, -0.6}, slides = {0, 6, 0}, eased = true,
    block { at = {0, -2.8, 0}, size = {4.2, 5.6, 0.4}, color = "stone" },
    -- The sign of the pictures on the far wall, over a small board: it opens to them, made on the inner board.
    group { at = {0, 0.9, -0.22}, glyph { sign = "page", size = 1.5, coat = 2, color = "red", glow = 0.3 } },
    group { at = {0, -1.5, -0.21}, boardPicture({}, 0.22) } },
}
zoom "insideHintLeft" { at = {-hall.width / 2 + 0.6, 6.4, hintZ}, size = {1, 6, 5}, from = "camTempleMiddle" }
view "camInsideHintLeft" { at = {-hall.width / 2 + 8, 7, hintZ}, look = {-hall.width / 2, 6.4, hintZ} }
group { at = {hall.width / 2, 0, hintZ}, turn = 90,
  mural { at = {0, 7.6, 0}, size = {6.2, 13}, depth = 0.4, face = "pale", border = "bronze" },
  boardPicture({9, 11, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 29, 30, 31, 32, 33, 37, 39}, 0.6, { at = {0, 10.4, -0.4} }),
  boardPicture({3, 9, 10, 11, 15, 16, 17, 18, 19, 23, 24, 25, 29, 30, 31, 32, 33, 37, 38, 39, 45}, 0.6, { at = {0, 4.4, -0.4} }),
  group { at = {0, 13.55, -0.45}, glyph { sign = "page", size = 0.9, coat = 2, color = "red", glow = 0.3 } },
}
zoom "insideHintRight" { at = {hall.width / 2 - 0.6, 7.6, hintZ}, size = {1, 13, 6.2}, from = "camTempleMiddle" }
view "camInsideHintRight" { at = {hall.width / 2 - 11, 8, hintZ}, look = {hall.width / 2, 7.6, hintZ} }

-- Two seated guardians against the side walls, facing each other across the ring, and a cloth either side of the way in.
each({-1, 1}, function(side)
  return { group { at = {side * 15.4, 0, 24}, turn = side * 90, statue { height = 9 } },
           group { at = {side * 11.5, 16, hall.z + 3}, turn = 180, banner { size = {3.4, 9} } } }
end)
jar "pot44" { at = {-8.5, 0, 41.5}, shards = {"pot44_1", "pot44_2", "pot44_3"}, from = "camTempleMiddle" }
jar "pot42" { at = {4.6, 0, 45.5}, shards = {"pot42_1", "pot42_2", "pot42_3"}, from = "camTempleMiddle" }

sandDrop "FallingSand2 (3)" { at = {0, 10, 51}, width = 8 }

-- The room of the stair ------------------------------------------------------------------------------------------------

local stair = { z = 53, depth = 24, width = 24, landing = 8 }
paving { at = {0, 0.02, 65}, size = {stair.width, stair.depth}, worn = 0.2, bed = "rows" }
each({-1, 1}, function(side)
  return group { at = {side * (stair.width / 2 + 1), 0, 65}, turn = side * 90, wall { size = {stair.depth, 22, 2}, course = 2.6 },
    sandDrift { at = {0, 0, -1}, length = 12, height = 1, reach = 2 } }
end)
wall { at = {0, 0, 79}, size = {stair.width + 4, 22, 2}, openings = {{6, 10, y = stair.landing}}, course = 2.6 }
stairs { at = {8.4, 0, 58}, size = {5, stair.landing, 12} }
-- On the wall facing the stair, a cloth over a stone bench.
group { at = {-stair.width / 2, 0, 61}, turn = -90,
  banner { at = {0, 15.5, 0}, size = {3.4, 9} },
  block { at = {0, 0, -0.8}, size = {7, 1.4, 1.6}, color = "pale" } }
block { at = {0, 0, 74}, size = {stair.width, stair.landing, 8}, color = "stone" }
view "camTempleLadders" { at = {0, 8.5, 53.9}, look = {0, 7, 72} }

-- The last four pumps, on a stele left of the stair, and the second cylinder on its stand right of it. The cylinder's
-- piece waits inside the stand; what shows on it is the stone that is taken.
group { at = {-2.6, 0, 69},
  stele { size = {8, 9.6, 1.4} },
  object "empPumps3" { at = {0, 1.1, -0.75},
    pumpPanel { buttons = {"pumpButtonC1", "pumpButtonC2", "pumpButtonC3", "pumpButtonC4"},
                sliders = {"pumpSliderC1", "pumpSliderC2", "pumpSliderC3", "pumpSliderC4"}, spacing = 1.6,
                windows = {{0.3, 0.57}, {0.46, 0.75}, {0.46, 0.75}, {0.85, 1.0}},
                sinks = {false, true, true, true}, order = {2, 1, 1, 3}, from = "camTempleLadders" } },
}
group { at = {3.4, 0, 68.4},
  block { size = {2.6, 3.4, 1.6}, color = "pale" },
  plate { at = {0, 4.1, -0.81}, size = {2, 1.4}, depth = 0.06, color = "dark" },
  boardPiece("empButtonItemCyl2", "item_buttonCyl2", "cylinder", { at = {0, 1.4, 0.7} }),
  object "fakeMesh" { at = {0, 4.1, -0.85}, from = "camTempleLadders", touch = 0.2, cylinderLooks() },
}
jar "pot49" { at = {4.6, 8, 72.5}, shards = {"pot49_1", "pot49_2", "pot49_3", "pot49_4"}, from = "camTempleLadders" }
jar "pot54" { at = {-9, 8, 72.6}, shards = {"pot54_1", "pot54_2", "pot54_3"}, from = "camTempleLadders" }

-- The last door, at the head of the stair: it sinks into the landing.
object "empDoorFinal" { at = {0, stair.landing, 78.4},
  door "doorFinal" { size = {6.2, 10.2, 0.8}, slides = {0, -10.4, 0}, sign = "portal" } }
zoom "templeUpEnterZoom" { at = {0, stair.landing + 5, 79}, size = {6, 10, 2}, from = "camTempleLadders" }

-- The terrace of the gate, beyond the last door.
terrace { at = {0, stair.landing, 92}, size = {30, 24}, depth = stair.landing + 1 }
view "camTempleUpEnter" { at = {0, stair.landing + 7, 81.5}, look = {0, stair.landing + 6.5, 96} }
group { at = {0, stair.landing, 96},
  gatePortal { placed = "item_portalKeyPlaced", camera = "camTempleUpEnter", energyFrom = "camTempleUpEnter" },
}
jar "pot71" { at = {-5, stair.landing, 91}, shards = {"pot71_1", "pot71_2", "pot71_3"}, from = "camTempleUpEnter" }
each({-1, 1}, function(side) return tree { at = {side * 12, stair.landing, 98}, height = 18 } end)
