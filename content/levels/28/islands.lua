-- The islands that the ship calls at. Each is written facing the ship as it lies at its dock: the ship towards -z, the
-- island's landing at the origin, its buildings beyond.

-- A stone case, open at the top, {width, height, depth}: its lid is the script's.
function chest(size)
  local w, h, d = size[1], size[2], size[3]
  return { block { size = {w, 1.2, d}, color = "stone" },
           block { at = {0, 1.2, -d / 2 + 0.2}, size = {w, h - 1.2, 0.4}, color = "stone" },
           block { at = {0, 1.2, d / 2 - 0.2}, size = {w, h - 1.2, 0.4}, color = "stone" },
           block { at = {-w / 2 + 0.2, 1.2, 0}, size = {0.4, h - 1.2, d}, color = "stone" },
           block { at = {w / 2 - 0.2, 1.2, 0}, size = {0.4, h - 1.2, d}, color = "stone" } }
end

-- A place on the water at {x, z}, and the frame of an island seen from where the ship stops.
local function onWater(p) return {p[1], sea, p[2]} end
function islandFrame(stop, centre)
  local d = space.sub(onWater(centre), onWater(stop))
  return { at = onWater(centre), turn = space.heading(d)[2], reach = space.length(d) }
end

-- From the ship's deck an island's landing is a place to go to: a stone stair out of the water with a gold post.
function landing(name, x, z)
  return { stairs { at = {x, -1, z - 8}, size = {8, 3.2, 6} },
           each({-1, 1}, function(s) return cylinder { at = {x + s * 4.6, 2, z - 2}, radius = 0.35, height = 4, sides = 8, color = "gold" } end),
           zoom(name) { at = {x, 4, z - 3}, size = {12, 10, 10}, from = "camInsideShip" } }
end

-- The hall behind a temple's front: side walls `width` apart and `depth` long, a back wall, a floor and a flat roof
-- `height` up, all from the front at z = 0.
local function hall(width, depth, height)
  return { wall { at = {-width / 2, 0, depth / 2}, turn = 90, size = {depth, height, 1.6} },
           wall { at = {width / 2, 0, depth / 2}, turn = -90, size = {depth, height, 1.6} },
           wall { at = {0, 0, depth}, turn = 180, size = {width + 1, height, 1.6} },
           paving { at = {0, 0.05, depth / 2}, size = {width - 1, depth - 1} },
           roof { at = {0, height, depth / 2}, size = {width + 2, 2, depth + 2}, style = "flat" } }
end

-- The barrel island ----------------------------------------------------------------------------------------------------
-- A small temple whose door is the first gear board; in it five barrels under stone covers.

local barrels = islandFrame({-8, 102}, {-50, 74})
group { at = barrels.at, turn = barrels.turn,
  island { at = {0, 2, 6}, size = {34, 34}, depth = 6, edge = "shore", surface = "sand", growth = 0.5 },
  landing("islandBarrelsZoom", 0, -11),
  view "camIslandBarrels" { at = {0, 9, -8}, look = {0, 7, 8} },
  -- The temple's front, with the board on its door.
  group { at = {0, 2, 6},
    wall { at = {-8, 0, 0}, size = {8, 13, 1.6} }, wall { at = {8, 0, 0}, size = {8, 13, 1.6} },
    block { at = {0, 10.5, 0.8}, size = {24, 2.5, 1.8}, color = "pale" },
    frieze { at = {0, 12.4, -0.2}, length = 20, height = 0.8 },
    each({-1, 1}, function(s) return sandDrift { at = {s * 8, 0, -1}, length = 7, height = 1.4, reach = 2.5 } end),
    object "doorTempleSecond" { at = {0, 0, 0.2}, slides = {0, -10.5, 0}, eased = true,
      block { at = {0, 5.25, 0.3}, size = {8.2, 10.5, 0.8}, color = "dark" },
      object "empTempleLeftRightPuzzle" { at = {0, 5.2, -0.2}, scale = 0.62,
        boardPlate({10.4, 10.4}), rodsOf(0),
        gearsOf(0, {"rotPuzz11", "rotPuzz12", "rotPuzz13", "rotPuzz14", "rotPuzz15", "rotPuzz16"}, {0, 1, 2, 3, 4, 5}, "camBarrelPuzzle"),
        lampsOf(0, {"r1hint12", "r1hint23", "r1hint34", "r1hint45", "r1hint56", "r1hint16", "r1hint14", "r1hint36", "r1hint25"}) },
      -- Two of the six gears run down by themselves: their hubs are black with an hourglass, and the rule's third
      -- column shows what that means.
      gearRule { at = {0, 9.45, -0.15}, scale = 0.5, wide = true, opens = "door", slow = true } },
  },
  zoom "islandBarrelsTempleZoom" { at = {0, 7, 5}, size = {10, 11, 3}, from = "camIslandBarrels" },
  view "camBarrelPuzzle" { at = {0, 8.2, -4.4}, look = {0, 7.2, 6} },
  zoom "insideBarrelsZoom" { at = {0, 6, 7}, size = {8, 10, 3}, from = {"camBarrelPuzzle", "camIslandBarrels"} },
  -- Inside: five barrels along the back wall.
  group { at = {0, 2, 6}, hall(25, 18, 11) },
  view "camIslandBarrelsTemple" { at = {0, 10, 2}, look = {0, 4, 21} },
  each(1, 5, function(i)
    local x = (i - 3) * 3.7
    local parent = ({ "empBarrel1Cover", "empBarrel2", "empBarrel3", "empBarrel4Cover", "empBarrel5Cover" })[i]
    local zoomName = ({ "islandBarrelsBarrels2Zoom", "islandBarrelsBarrels3Zoom", "islandBarrelsBarrelsZoom", "islandBarrelsBarrels5Zoom", "islandBarrelsBarrels4Zoom" })[i]
    local cam = ({ "camIslandBarrelBarrel", "camIslandBarrel2", "camIslandBarrel3", "camIslandBarrel4", "camIslandBarrel5" })[i]
    return group { at = {x, 2, 21},
      cylinder { radius = 1.7, height = 3.2, sides = 12, color = "wood" },
      each({0.5, 2.7}, function(y) return cylinder { at = {0, y, 0}, radius = 1.78, height = 0.25, sides = 12, color = "iron" } end),
      disc { at = {0, 3.24, 0}, turn = {90, 0, 0}, radius = 1.5, depth = 0.02, color = "black" },
      object(parent) { at = {0, 3.75, 1.6},
        object("barrelCover" .. i) { slides = {0, 1.9, 0}, turns = {-15, 0, 0}, from = cam, touch = 0.3,
          box { at = {0, 0.15, -1.6}, size = {3.5, 0.3, 3.5}, color = "pale" },
          box { at = {0, 0.5, -3}, size = {1.6, 0.4, 0.5}, color = "bronze" },
          -- The cover slides back, away from the handle: the arrow on it says so.
          glyph { at = {0, 0.32, -1.75}, turn = {90, 0, 0}, sign = "arrow", size = 1.1, weight = 0.2, coat = 2, color = "gold" } } },
      zoom(zoomName) { at = {0, 2, 0}, size = {4, 5, 4}, from = "camIslandBarrelsTemple" },
      view(cam) { at = {0, 8.5, -5.5}, look = {0, 3, 0.5} },
    }
  end),
  item "gem1" { at = {-7.4, 5.2, 21}, pose = {0, 0, 0, -36.8, -51.1, -29.3, 25}, from = "camIslandBarrelBarrel", touch = 0.4,
    gem { size = 0.9, color = "turquoise", glow = 0.5 } },
  note "note1" { at = {3.7, 5.35, 21}, turn = {-80, 0, 0}, scale = 0.7, from = "camIslandBarrel4" },
  jar "pot49" { at = {-10, 2, -2}, shards = {"pot49_1", "pot49_2", "pot49_3"}, from = "camIslandBarrels" },
  jar "pot54" { at = {10, 2, 12}, shards = {"pot54_1", "pot54_2", "pot54_3"}, from = "camIslandBarrelsTemple" },
}

-- The key temple -------------------------------------------------------------------------------------------------------
-- Its gate is raised by a lever on the gate's face. Inside: a gear board over the first chain, the second chain behind
-- its grille, and the box of the door key.

local keyTemple = islandFrame({-106, 24}, {-135, -15})
group { at = keyTemple.at, turn = keyTemple.turn,
  island { at = {0, 2, 10}, size = {44, 46}, depth = 7, edge = "cliff", surface = "sand", growth = 0.6 },
  landing("islandTempleDoorKeyZoom", 0, -11),
  view "camIslandTempleDoorKey" { at = {0, 9, -9}, look = {0, 6, 8} },
  object "waterfallGO1" { at = {-18, 3, 8}, turn = -90, waterfall { size = {5, 6} } },
  -- The temple's front and the gate.
  group { at = {0, 2, 6},
    pylon { size = {22, 14, 2.6}, opening = {8, 10} },
    object "empCenterGate" { at = {0, 0, 0},
      object "keyTempleGate" { slides = {0, 9.8, 0}, eased = true,
        door { size = {8, 10, 0.8}, sign = "sun" },
        object "keyDoorLever" { at = {2.6, 4.7, -0.6}, slides = {0, -1.9, 0}, from = "camIslandTempleDoorKeyDoor", touch = 0.4,
          grip { length = 1.2 } },
        group { at = {2.6, 2.8, -0.45}, track { to = {0, 1.9}, stops = 2 } },
        glyph { at = {1.4, 4, -0.5}, turn = {0, 0, 180}, sign = "arrow", size = 0.8, color = "gold" } } },
    sandDrift { at = {-8, 0, -1.4}, length = 6, height = 1.2, reach = 2.2 },
  },
  zoom "islandTempleDoorKeyDoorZoom" { at = {0, 7, 5}, size = {10, 11, 3}, from = "camIslandTempleDoorKey" },
  view "camIslandTempleDoorKeyDoor" { at = {1.4, 9, -2}, look = {1.4, 7, 6} },
  zoom "keyTempleInsideZoom" { at = {0, 7, 7}, size = {8, 10, 3}, from = {"camIslandTempleDoorKeyDoor", "camIslandTempleDoorKey"} },
  -- The hall.
  group { at = {0, 2, 6}, hall(30, 22, 12) },
  view "camKeyTempleInside" { at = {0, 9, 9}, look = {0, 6, 26} },
  -- Left: the idle gear board over the first chain.
  group { at = {-9, 2, 27}, turn = 0,
    object "p4" { at = {0, 7.4, -0.4}, scale = 0.46,
      view "camRotPuzz4" { at = {0, 0, -30}, look = {0, 0, 0} },
      boardPlate({10.4, 10.4}), rodsOf(2),
      gearsOf(2, {"rotPuzz41", "rotPuzz42", "rotPuzz43", "rotPuzz44", "rotPuzz45", "rotPuzz46", "rotPuzz47", "rotPuzz48", "rotPuzz49"}, {0, 1, 2, 3, 4, 5, 6, 7, 8}, "camRotPuzz3"),
      -- The mark of the gear that runs down, over the board as over the barrel temple's gate.
      object "p4HintParent" { object "letsgo4" { at = {0, 6.2, 0},
        disc { radius = 0.75, depth = 0.1, sides = 12, color = "black" },
        glyph { at = {0, 0, -0.15}, sign = "hourglass", size = 0.85, weight = 0.16, coat = 2, color = "pale" } } },
      lampsOf(2, {"r4hint12", "r4hint23", "r4hint25", "r4hint34", "r4hint45", "r4hint56", "r4hint58", "r4hint67", "r4hint78", "r4hint89"}) },
    gearRule { at = {3.65, 7.15, -0.5}, scale = 0.46, opens = "lit", slow = true },
    -- The ring of a lamp, as on the gear boards, that the grille's lamp rises into.
    group { at = {4.3, 2.4, -0.42}, lampLook(true, false) },
    object "chainParent" { at = {0, 2.4, -0.5},
      box { at = {0, 0, 0.35}, size = {9.8, 2.4, 0.5}, color = "slate" },
      each(1, 6, function(i)
        local x = (i - 3.5) * 1.4 - 0.45
        return { object("chain1Puzzle" .. i) { at = {x, 0, -0.2}, axis = "-x", from = "camRotPuzz3", touch = 0.1,
                   disc { radius = 0.6, depth = 0.3, color = "bronze" }, box { at = {0, 0.32, -0.3}, size = {0.16, 0.55, 0.1}, color = "turquoise" } },
                 box { at = {x, 0.85, -0.1}, size = {0.16, 0.3, 0.1}, color = "gold" } }
      end) },
  },
  zoom "p3Zoom" { at = {-9, 7, 26}, size = {8, 10, 2}, from = "camKeyTempleInside" },
  view "camRotPuzz3" { at = {-8.7, 7.6, 15}, look = {-8.7, 6.4, 27} },
  view "camRotPuzz3Action" { at = {-3, 8, 19}, look = {1, 6, 27} },
  -- Middle: the second chain on its great wheel, behind the grille that the first chain raises.
  group { at = {1, 2, 27.4},
    object "empBigRotator" { at = {0, 5, -0.5},
      disc { at = {0, 0, 0.3}, radius = 3.2, depth = 0.4, color = "slate" },
      each(1, 10, function(i)
        local p = clock((i - 1) * 36, 2.3, -0.2)
        return { object("chain2Puzzle" .. i) { at = p, axis = "-x", from = "camRotPuzz", touch = 0.05,
                   disc { radius = 0.5, depth = 0.3, color = "bronze" }, box { at = {0, 0.27, -0.3}, size = {0.14, 0.45, 0.1}, color = "turquoise" } },
                 box { at = space.add(p, {0, 0.68, 0.05}), size = {0.14, 0.25, 0.1}, color = "gold" } }
      end),
      object "riser" { at = {0, 0, -0.8}, slides = {0, 7, 0}, eased = true,
        each(-3, 3, function(i) return box { at = {i * 0.95, 0, 0}, size = {0.2, 7, 0.2}, color = "iron" } end),
        each(-1, 1, function(i) return box { at = {0, i * 2.6, 0}, size = {6.6, 0.25, 0.25}, color = "iron" } end),
        -- A lamp that the raised grille brings up out of the floor into the cup at the end of the first chain, so that
        -- the chain's own view shows it worked.
        gem { at = {-5.7, -9.6, 0.2}, size = 0.62, color = "yellow", glow = 0.95 } } },
  },
  zoom "p1Zoom" { at = {1, 7, 26}, size = {7, 8, 2}, from = "camKeyTempleInside" },
  view "camRotPuzz" { at = {1, 8.4, 18.4}, look = {1, 5.8, 27} },
  view "camRotPuzzAction" { at = {4, 9, 18}, look = {1, 4, 25} },
  -- Under the great wheel, the box of the door key: its lid is seen to open where the second chain is done.
  group { at = {1, 2, 23.6},
    chest({3.2, 1.6, 2.4}),
    object "empLeftInsideBox" { at = {0, 1.6, 1.2},
      object "keyInsideBoxLid" { turns = {-100, 0, 0}, eased = true, box { at = {0, 0.2, -1.2}, size = {3.4, 0.4, 2.6}, color = "dark" },
        box { at = {0, 0.2, -2.55}, size = {1.2, 0.5, 0.3}, color = "bronze" } } },
    item "doorKey" { at = {0, 1.3, 0.3}, turn = {90, 0, 0}, scale = 0.8, pose = {0, 0, 0, -141.1, -116.5, 14.9, 11}, from = "camRotPuzz", touch = 0.3, key {} } },
  -- Right: the missing gear on a shelf.
  group { at = {10, 2, 26},
    block { at = {1, 0, 1}, size = {2.6, 5, 2.6}, color = "pale" },
    item "rotItem" { at = {1, 5.8, 0.6}, pose = {0, 0, 0, -48.7, -16, -61.4, 17}, from = "camKeyPanel", touch = 0.3, gear { radius = 0.95, depth = 0.45, color = "bronze" } },
    jar "pot57" { at = {-1.8, 0, -1}, shards = {"pot57_1", "pot57_2", "pot57_3", "pot57_4"}, from = "camKeyPanel" },
  },
  zoom "keyPanelZoom" { at = {10.5, 5, 26}, size = {6, 8, 5}, from = "camKeyTempleInside" },
  view "camKeyPanel" { at = {10.5, 10, 18.5}, look = {10.6, 6, 26.5} },
  jar "pot39" { at = {-11, 2, 14}, shards = {"pot39_1", "pot39_2", "pot39_3"}, from = "camKeyTempleInside" },
}

-- The house on the south rock ------------------------------------------------------------------------------------------
-- Up a stair from its landing; in it the last gear board, whose seventh gear is missing, and the case of the third gem
-- with the board's picture beside it.

local houseAt = islandFrame({-8, -113}, {22, -143})
group { at = houseAt.at, turn = houseAt.turn,
  island { at = {0, 2, 12}, size = {40, 44}, depth = 6, edge = "cliff", surface = "sand", growth = 0.5 },
  landing("islandMiddleLeftTopZoom", 0, -9),
  view "camIslandMiddleLeftTop" { at = {0, 9, -6}, look = {0, 10, 12} },
  stairs { at = {0, 2, 0}, size = {7, 5, 8} },
  terrace { at = {0, 7, 16}, size = {30, 18}, depth = 5, stone = 8 },
  zoom "islandMiddleLeftTopDoorZoom" { at = {0, 8, 6}, size = {8, 9, 6}, from = "camIslandMiddleLeftTop" },
  view "camIslandMiddleLeftTopDoorVia0" { at = {0, 11, 2}, look = {0, 12, 14} },
  view "camIslandMiddleLeftTopDoor" { at = {0, 11.5, 3}, look = {0, 10.5, 20} },
  group { at = {0, 7, 12},
    house { at = {0, 0, 6}, size = {22, 11, 14}, front = {{6, 8}}, roof = "flat" },
    sandDrift { at = {-7, 0, -0.6}, length = 6, height = 1, reach = 2 } },
  zoom "houseInsideZoom" { at = {0, 11, 11}, size = {7, 8, 2}, from = "camIslandMiddleLeftTopDoor" },
  view "camRotPuzz8" { at = {0, 13.4, 15.5}, look = {0, 13.3, 23} },
  object "p8" { at = {0, 12.6, 23.0}, scale = 0.5,
    boardPlate({10.4, 10.4}), rodsOf(6),
    gearsOf(6, {"rotPuzz80", "rotPuzz81", "rotPuzz82", "rotPuzz83", "rotPuzz84", "rotPuzz85", "rotPuzz86"}, {0, 1, 2, 3, 4, 5, 6}, "camRotPuzz8"),
    object "rotItemPlacement" { at = {0, -4.3, -0.3}, from = "camRotPuzz8", touch = 0.6, socket { size = 2.2 }, gear { at = {0, 0, -0.15}, radius = 0.8, depth = 0.1, color = "iron", tone = 0.6 } } },
  object "Empty" { at = {0, 12.6, 23.0}, scale = 0.5,
    lampsOf(6, {"r8hint12", "r8hint34", "r8hint23", "r8hint01", "r8hint56", "r8hint35", "r8hint25", "r8hint45", "r8hint26", "r8hint06", "r8hint16"}) },
  -- The board's picture: which gears turn which way.
  zoom "housePortalKeyHintZoom" { at = {-7, 11, 23}, size = {5, 6, 2}, from = "camRotPuzz8" },
  view "camPortalHint" { at = {-7, 12.5, 17}, look = {-7, 11.5, 24} },
  -- The board drawn small, each gear with the way it turns when the board is done; the two that stand have a bar.
  object "finalPuzzleHint" { at = {-7, 11.5, 23.2}, mural { size = {5, 5}, face = "pale", border = "dark" },
    group { at = {0, 0.3, -0.25}, scale = 0.42, rodsOf(6),
      each(1, 7, function(i)
        local p = gearPlaces[6][i]
        local sign = ({ "clockwise", "minus", "clockwise", "minus", "clockwise", "anticlockwise", "anticlockwise" })[i]
        return { gear { at = {p[1], p[2], 0}, radius = gearRadius, depth = 0.2, color = "iron" },
                 glyph { at = {p[1], p[2], -0.3}, sign = sign, size = 1.6, coat = 2, color = (i == 2 or i == 4) and "ink" or "gold" } }
      end) } },
  gearRule { at = {0, 16.4, 22.95}, scale = 0.55, wide = true, opens = "lid" },
  -- The case of the third gem stands under the board, so that its lid is seen to open where the board is done.
  zoom "housePortalKeyZoom" { at = {0, 8.3, 21.6}, size = {4.6, 2.6, 3.6}, from = "camRotPuzz8" },
  view "camHousePortalKey" { at = {0, 14.5, 18}, look = {0, 8, 22.4} },
  group { at = {0, 7, 22.2},
    chest({3.6, 2.4, 3}),
    object "portalkeyLid" { at = {0, 2.4, 1.5}, turns = {-100, 0, 0}, eased = true, box { at = {0, 0.2, -1.5}, size = {3.8, 0.4, 3.2}, color = "dark" },
      box { at = {0, 0.2, -3.15}, size = {1.2, 0.5, 0.3}, color = "bronze" } },
    item "gem3" { at = {0, 1.8, 0}, pose = {0, 0, 0, -36.8, -51.1, -29.3, 25}, from = "camHousePortalKey", touch = 0.3, gem { size = 0.9, color = "turquoise", glow = 0.5 } } },
  view "camRotPuzz8Action" { at = {2, 14, 15}, look = {0, 9, 22.5} },
  jar "pot81" { at = {-9, 7, 9}, shards = {"pot81_1", "pot81_2", "pot81_3"}, from = "camIslandMiddleLeftTopDoor" },
  jar "pot47" { at = {9, 7, 21}, shards = {"pot47_1", "pot47_2", "pot47_3"}, from = "camRotPuzz8" },
}

-- The last island ------------------------------------------------------------------------------------------------------
-- A stone lid over a pit, raised by a lever; in the pit lies the second gem.

local lastAt = islandFrame({70, -89}, {104, -86})
group { at = lastAt.at, turn = lastAt.turn,
  island { at = {0, 2, 6}, size = {26, 28}, depth = 6, edge = "shore", surface = "sand", growth = 0.6 },
  landing("islandInsideZoom", 0, -7),
  view "camIslandMain" { at = {0, 9, -4}, look = {0, 3, 8} },
  group { at = {0, 2, 8},
    paving { size = {9, 9}, stone = 3 },
    box { at = {0, 0.02, 0}, size = {4.4, 0.1, 4.4}, color = "black" },
    object "lastIslandCover" { at = {0, 0, 2.3}, turns = {-100, 0, 0}, eased = true,
      box { at = {0, 0.3, -2.3}, size = {4.8, 0.6, 4.8}, color = "pale" },
      group { at = {0, 0.62, -3.4}, turn = {-90, 0, 0}, track { to = {0, -3}, stops = 2 } },
      object "lastIslandCoverHandle" { at = {0, 1, -3.4}, slides = {0, 0, -3}, from = "camIslandMain", touch = 0.4,
        grip { length = 1.2 } },
      -- The handle is pulled out towards the one who stands before the slab, the whole length of its track.
      each({-1, 1}, function(s) return group { at = {s * 1.5, 0.62, -1.2}, turn = {90, 0, 0},
        glyph { turn = {0, 0, 180}, sign = "arrow", size = 1.4, coat = 2, color = "gold" } } end) },
    item "gem2" { at = {0, -0.25, 0}, pose = {0, 0, 0, -36.8, -51.1, -29.3, 25}, from = "camislandInsidePlatoKey", touch = 0.3, gem { size = 1.25, color = "turquoise", glow = 0.8 } },
  },
  zoom "islandPlatoInsideZoom" { at = {0, 3, 8}, size = {6, 4, 6}, from = "camIslandMain" },
  view "camislandInsidePlatoKey" { at = {0, 8, 3}, look = {0, 1, 8} },
  note "note2" { at = {-4.5, 2.3, 4}, turn = {-80, 20, 0}, scale = 0.8, from = "camIslandMain" },
  jar "pot8" { at = {-7, 2, 10}, shards = {"pot8_1", "pot8_2", "pot8_3"}, from = "camIslandMain" },
}

-- The hidden island ----------------------------------------------------------------------------------------------------
-- Off the ways, west of the lighthouse: a gate in a rock, raised by its lever, and behind it the last page.

local hidden = islandFrame({88, -14}, {62, 5})
group { at = hidden.at, turn = hidden.turn,
  island { at = {0, 2, 4}, size = {26, 26}, depth = 6, edge = "cliff", surface = "sand", growth = 0.8 },
  zoom "hiddenIslandZoom" { at = {0, 4, -8}, size = {12, 8, 8}, from = {"camInsideShip", "camHiddenIslandMain"} },
  -- Its landing, like every other, faces the dock where the ship stops on the way back to the ring.
  stairs { at = {0, -1, -14}, size = {8, 3.2, 6} },
  each({-1, 1}, function(s) return cylinder { at = {s * 4.6, 2, -8}, radius = 0.35, height = 4, sides = 8, color = "gold" } end),
  view "camHiddenIslandMain" { at = {0, 9, -4}, look = {0, 6, 8} },
  group { at = {0, 2, 6},
    crag { at = {0, 0, 20}, size = {24, 16, 6} },
    wall { size = {18, 10, 2}, openings = {{6, 8}} },
    object "hiddenIslandGate" { slides = {0, 7.8, 0}, eased = true,
      door { size = {6, 8, 0.6} },
      object "hiddenIslandLever" { at = {1.8, 4.4, -0.45}, slides = {0, -2.4, 0}, from = "camHiddenIslandMain", touch = 0.4, grip { length = 1 } },
      group { at = {1.8, 2, -0.35}, track { to = {0, 2.4}, stops = 2 } } },
  },
  zoom "hiddenIslandInsideZoom" { at = {0, 6, 6.5}, size = {6, 8, 2}, from = "camHiddenIslandMain" },
  view "camInsideHidden" { at = {2.5, 8.5, 6.5}, look = {0, 4, 15} },
  group { at = {0, 2, 14}, lectern { size = {2.4, 2}, height = 2.6, slope = 40,
    note "note3" { at = {0, 0, -0.5}, scale = 0.7, from = "camInsideHidden" } } },
}
