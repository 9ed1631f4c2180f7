-- The gravity rooms behind the pyramid, reached down the shaft from the top. The first hall opens west, east and north;
-- the second west to the first machine's room, east, and north to the second machine's. A machine completed with its
-- centre piece turns its room's gravity over when its up-arrow button is pressed: its stones fall up to the ceiling
-- and clear the doorway they blocked, and the second machine's water falls upwards too. Its down-arrow button turns
-- it back; the lit button is the way gravity pulls. Beyond the second machine's room lie the last room and the gate.

local half, height = 10, 12

local function slab(at, size, color) return block { at = at, size = size, color = color or "pale" } end

-- A room `at` = {x, z}: four walls with `doors` {north =, south =, east =, west =} as openings {width, height}, a
-- paved floor, sand at its walls' feet, and, if it has one, a ceiling with a light well.
local function room(o)
  local x, z = o.at[1], o.at[2]
  local d = o.doors or {}
  local function side(at, turn, opening)
    return group { at = at, turn = turn,
      wall { size = {half * 2 + 2, height, 1.2}, openings = opening and {opening} or {}, course = 4 },
      -- Sand at the wall's foot, on the side of a door that has the longer stretch of wall.
      sandDrift { at = {opening and ((opening.x or 0) > 0 and -5 or 5) or 0, 0, -1.2}, length = opening and 5 or 14, height = 0.8, reach = 1.6 } }
  end
  return group { at = {x, 0, z},
    paving { at = {0, 0.04, 0}, size = {half * 2, half * 2}, worn = 0.08, bed = "rows" },
    side({0, 0, half}, 0, d.north),
    side({0, 0, -half}, 180, d.south),
    side({half, 0, 0}, 90, d.east),
    side({-half, 0, 0}, -90, d.west),
    o.ceiling and group {
      slab({0, height + 1, 6.5}, {half * 2 + 2, 1, 7}), slab({0, height + 1, -6.5}, {half * 2 + 2, 1, 7}),
      slab({6.5, height + 1, 0}, {7, 1, 6}), slab({-6.5, height + 1, 0}, {7, 1, 6}) } or nil,
    table.move(o, 1, #o, 1, {}),
  }
end

local door = {6, 8}
-- The side doors of the halls stand towards their far ends, where a viewer at the near end sees them.
local westDoor, eastDoor = {6, 8, x = 6}, {6, 8, x = -6}

-- A gravity machine on a wall, written facing -z: the socket for its centre piece, the ring it drives, and its two
-- buttons, each under a stone that the placed piece lifts.
local function machine(n)
  local p = "gravityMachine" .. n
  return group {
    stele { at = {0, 0, 0.2}, size = {9, 11, 1.6}, color = "stone" },
    object("emp" .. "GravityMachine" .. n .. "BottomPiece") { block { at = {0, 0, -1.2}, size = {7, 2.2, 2}, color = "dark", tone = 1.2 } },
    object("emp" .. "GravityMachine" .. n .. "MiddlePiece") { at = {0, 6.4, -0.2}, disc { radius = 2.6, hole = 2.1, depth = 0.3, sides = 24, color = "bronze" } },
    object("emp" .. "GravityMachine" .. n .. "SmallPiece") { at = {0, 6.4, -0.15}, disc { radius = 0.5, depth = 0.2, sides = 12, color = "dark" } },
    object(p .. "Parent") { at = {0, 6.4, -0.4},
      socket(p .. "CenterPiecePosition") { size = 1.6, sign = "sun", from = "cam1GravityRoom" .. (n == 1 and 4 or 8), touch = 0.3 },
      object(p .. "CenterPiece1") { turns = {0, 0, -360},
        each(0, 7, function(i) return group { turn = {0, 0, i * 45}, box { at = {0, 1.75, -0.2}, size = {0.35, 0.6, 0.3}, color = "gold" } } end) },
      object(p .. "CenterPiece2") { turns = {0, 0, 360},
        disc { at = {0, 0, -0.3}, radius = 0.8, hole = 0.3, depth = 0.25, sides = 8, color = "gold", glow = 0.3 } } },
    -- The button that reverses gravity, and the one that brings it back.
    each({{"Normal", -2, 0, "Reveal1"}, {"Reverse", 2, 180, "Reveal2"}}, function(b)
      return group { at = {b[2], 3.5, 0.15},
        object("empGravityMachine" .. n .. "Button" .. b[1]) {
          button(p .. "Button" .. b[1]) { size = 1.5, color = "bronze", from = {"cam1GravityRoom" .. (n == 1 and 4 or 8), "cam2GravityRoom" .. (n == 1 and 4 or 8)} },
          group { at = {0, 0, -0.6}, turn = {0, 0, b[3]}, glyph { sign = "arrow", size = 0.9, color = "ink" } } },
        -- Beside the button that brings gravity back, the sign of the way back: from a reversed room it is the only one.
        b[1] == "Reverse" and glyph { at = {1.7, 0, -0.05}, sign = "turnBack", size = 0.9, color = "ink" } or nil,
        object("empGravityMachine" .. n .. "Button" .. b[4]) { at = {0, 0, -0.7},
          object(p .. "Button" .. b[4]) { slides = {0, -2.2, 0}, block { at = {0, -1, 0}, size = {2.2, 2, 0.5}, color = "stone" } } } }
    end),
  }
end

-- A stone that blocks a doorway until its room's gravity turns over and it falls up to the lintel.
local function gravityStone(n, at)
  return object("empGravityStone" .. n) { at = at,
    object("gravityStone" .. n) { slides = {0, 8.6, 0}, eased = true, block { size = {2.4, 2.8, 2.4}, color = "dark", tone = 1.1 } } }
end

local centrePiecePose = {-0.01, 0.02, 0, -1.663, -94.715, -24.336, 11.903}
local function centrePiece(name, at, from)
  return item(name) { at = at, pose = centrePiecePose, from = from, alike = "centrePiece",
    disc { radius = 0.8, hole = 0.3, depth = 0.25, sides = 8, color = "gold", glow = 0.3 } }
end

-- The halls ---------------------------------------------------------------------------------------------------------

room { at = {0, 82}, doors = { south = door, west = westDoor, east = eastDoor, north = door } }
view "cam1GravityRoom2" { at = {0, 7, 74}, look = {0, 6, 92} }
view "cam1GravityRoomHelp2" { at = {-6, 7, 88}, look = {-20, 6, 88} }
view "cam2GravityRoom2" { at = {6, 7, 88}, look = {20, 6, 88} }
zoom "gravityRoom1Zoom" { at = {-7.5, 4, 88}, size = {5, 8, 6}, from = "cam1GravityRoom2" }
zoom "gravityRoom3Zoom" { at = {7.5, 4, 88}, size = {5, 8, 6}, from = "cam1GravityRoom2" }
zoom "gravityRoom5Zoom" { at = {0, 4, 91}, size = {6, 8, 2}, from = "cam1GravityRoom2" }

room { at = {-22, 82}, doors = { east = eastDoor } }
view "camGravityRoom1" { at = {-15, 7, 87}, look = {-30, 4, 82} }
-- The second note, pinned to a slab where the hall's light falls on it.
note "note2" { at = {-29.9, 3.6, 82}, turn = {0, -90, 0}, scale = 1.4, from = "camGravityRoom1" }
group { at = {-30, 0, 82}, turn = -90, stele { size = {5, 5.5, 1}, color = "pale" } }
jar "pot41" { at = {-28, 0, 76}, shards = {"pot41_1", "pot41_2", "pot41_3"}, from = "camGravityRoom1" }

room { at = {22, 82}, doors = { west = westDoor } }
view "cam1GravityRoom3" { at = {15, 7, 87}, look = {30, 4, 82} }
jar "pot10" { at = {28, 0, 78}, shards = {"pot10_1", "pot10_2", "pot10_3"}, from = "cam1GravityRoom3" }
jar "pot42" { at = {28, 0, 86}, shards = {"pot42_1", "pot42_2", "pot42_3"}, from = "cam1GravityRoom3" }

room { at = {0, 104}, doors = { south = door, west = westDoor, east = eastDoor, north = door } }
view "cam1GravityRoom5" { at = {0, 7, 96}, look = {0, 6, 114} }
view "cam1GravityRoomHelpLeft5" { at = {-6, 7, 110}, look = {-20, 6, 110} }
view "cam1GravityRoomHelpRight5" { at = {6, 7, 110}, look = {20, 6, 110} }
zoom "gravityRoom4Zoom" { at = {-7.5, 4, 110}, size = {5, 8, 6}, from = "cam1GravityRoom5" }
zoom "gravityRoom6Zoom" { at = {7.5, 4, 110}, size = {5, 8, 6}, from = "cam1GravityRoom5" }
zoom "gravityRoom8Zoom" { at = {0, 4, 113}, size = {6, 8, 2}, from = "cam1GravityRoom5" }
jar "pot2" { at = {2, 0, 104.5}, shards = {"pot2_1", "pot2_2", "pot2_3"}, from = "cam1GravityRoom5" }

room { at = {22, 104}, doors = { west = westDoor } }
view "cam1GravityRoom6" { at = {15, 7, 109}, look = {30, 3, 104} }
group { at = {30.5, 0, 104}, turn = 90, pillar { size = {3, 3, 3}, color = "pale" } }
centrePiece("item_gravityMachinePiecePickup1", {30.5, 3.9, 104}, "cam1GravityRoom6")
jar "pot68" { at = {28, 0, 98}, shards = {"pot68_1", "pot68_2", "pot68_3"}, from = "cam1GravityRoom6" }

-- The first machine's room, and beyond its blocked doorway the room that only reversed gravity reaches.
room { at = {-22, 104}, doors = { east = eastDoor, north = door }, ceiling = true,
  group { at = {-half + 1.2, 0, 0}, turn = -90, machine(1) },
  each({{-2.6, 0}, {0, 0}, {2.6, 0}}, function(p, i) return gravityStone(i, {p[1], 1.4, half - 1.8}) end),
  object "L25ParticlesOrange1" { at = {-half + 3, 6.4, -2}, components = { particles.sparkle {} } },
  object "L25ParticlesOrange2" { at = {-half + 3, 6.4, 2}, components = { particles.sparkle {} } },
}
jar "pot9" { at = {-28, 0, 110}, shards = {"pot9_1", "pot9_2", "pot9_3", "pot9_4"}, from = {"cam1GravityRoom4", "cam2GravityRoom4"} }
view "cam1GravityRoom4" { at = {-20, 7, 104}, look = {-32, 5.5, 104} }
-- From the corner: the machine, whose down button is the only way back, and the doorway its stones have cleared.
view "cam2GravityRoom4" { at = {-13.5, 8, 95.5}, look = {-22, 5, 104} }
zoom "gravityRoom4BackZoom" { at = {-13, 4, 110}, size = {2, 8, 6}, from = "cam1GravityRoom4" }
zoom "gravityRoom7Zoom" { at = {-22, 4, 113}, size = {6, 8, 2}, from = "cam2GravityRoom4" }
view "cam2GravityRoom4Via" { at = {-22, 7, 114}, look = {-22, 5, 126} }

room { at = {-22, 126}, doors = { south = door },
  group { at = {0, 0, 6}, pillar { size = {3, 3, 3}, color = "pale" } },
}
centrePiece("item_gravityMachinePiecePickup2", {-22, 3.9, 132}, "cam3GravityRoom4")
view "cam3GravityRoom4" { at = {-22, 7, 120}, look = {-22, 3, 132} }
jar "pot4" { at = {-27, 0, 130}, shards = {"pot4_1", "pot4_2", "pot4_3"}, from = "cam3GravityRoom4" }

-- The second machine's room: its water falls up to the pools in its ceiling while it runs.
room { at = {0, 126}, doors = { south = door, north = door }, ceiling = true,
  group { at = {-half + 1.2, 0, 0}, turn = -90, machine(2) },
  gravityStone(4, {-1.3, 1.4, half - 1.8}), gravityStone(5, {1.3, 1.4, half - 1.8}),
  object "L25ParticlesRed1" { at = {-half + 3, 6.4, -2}, components = { particles.sparkle {} } },
  object "L25ParticlesRed2" { at = {-half + 3, 6.4, 2}, components = { particles.sparkle {} } },
  each({1, 2, 3, 4}, function(i)
    local p = ({{-6.5, -6.5}, {6.5, -6.5}, {-6.5, 6.5}, {6.5, 6.5}})[i]
    return object("empCellinngDoor" .. i) { at = {p[1], height + 0.4, p[2]},
      object("cellinngDoor" .. i) { turns = {80, 0, 0}, block { at = {0, 0, 0}, size = {3, 0.3, 3}, color = "bronze" } } }
  end),
  object "celingPortalPools" { at = {0, height + 0.3, 0},
    each({{-6.5, -6.5}, {6.5, -6.5}, {-6.5, 6.5}, {6.5, 6.5}}, function(p)
      return group { at = {p[1], 0, p[2]}, turn = {180, 0, 0}, water { radius = 1.4, color = "turquoise" } }
    end) },
  each({{"Waterfall35 (2)", 6.5}, {"Waterfall35 (3)", -6.5}}, function(w)
    return object(w[1]) { at = {w[2], height, 6.5}, waterfall { size = {1.2, height} } }
  end),
}
view "cam1GravityRoom8" { at = {2, 7, 126}, look = {-10, 5.5, 126} }
view "cam2GravityRoom8" { at = {8.5, 8, 117.5}, look = {0, 5, 126} }
zoom "gravityRoom8BackZoom" { at = {0, 4, 117}, size = {6, 8, 2}, from = "cam1GravityRoom8" }
zoom "gravityRoom9Zoom" { at = {0, 4, 135}, size = {6, 8, 2}, from = "cam2GravityRoom8" }
view "cam3GravityRoom8" { at = {0, 7, 136}, look = {0, 6, 148} }
jar "pot58" { at = {7, 0, 131}, shards = {"pot58_1", "pot58_2", "pot58_3"}, from = {"cam1GravityRoom8", "cam2GravityRoom8"} }

-- The way into the gate's hall is tall enough to see the gate through.
local tallDoor = {6, 11}
room { at = {0, 148}, doors = { south = door, north = tallDoor } }
view "camGravityRoom9" { at = {0, 7, 141}, look = {0, 5, 160} }
zoom "portalZoom" { at = {0, 4, 157}, size = {6, 8, 2}, from = "camGravityRoom9" }
jar "pot70" { at = {6, 0, 153}, shards = {"pot70_1", "pot70_2", "pot70_3"}, from = "camGravityRoom9" }

-- The gate's hall: the handle that raises the portal key on its riser, and the gate.
room { at = {0, 170}, doors = { south = tallDoor },
  group { at = {-3.6, 0, 1},
    -- A hollow pedestal: the key waits in it with its top showing over the rim, and rises out of it.
    block { at = {0, 0, 1.3}, size = {3, 4, 0.4}, color = "pale" },
    block { at = {0, 0, -1.3}, size = {3, 4, 0.4}, color = "pale" },
    each({-1, 1}, function(s) return block { at = {s * 1.3, 0, 0}, size = {0.4, 4, 2.2}, color = "pale" } end),
    group { at = {1.0, 3.65, -1.56}, glyph { sign = "arrow", size = 0.5, color = "gold", glow = 0.3 } },
    object "empPortalKeyRiser" { at = {0, 0.6, 0} },
    object "portalKeyRiser" { at = {0, 0.6, 0}, slides = {0, 4, 0},
      block { size = {1.8, 2, 1.8}, color = "stone" },
      item "item_portalKey" { at = {0, 3, 0}, scale = 0.6, pose = {0, 0, 0, 25.185, -119.876, -69.019, 17}, from = "camPortal", portalKey {} } },
    -- The handle on the pedestal's face, pulled to the right along its slot.
    group { at = {0, 2.6, -1.55},
      track { at = {-0.8, 0, 0}, to = {1.6, 0}, stops = 2, width = 0.3 },
      grip "handle" { at = {-0.8, 0, -0.2}, length = 0.9, upright = true, slides = {1.6, 0, 0}, from = "camPortal" },
      object "handleFw" { at = {0, 0, -0.6}, forward = "handle", from = "camPortal", touch = { size = {3, 2, 1} } },
      group { at = {0, 1.05, -0.05}, turn = {0, 0, -90}, glyph { sign = "arrow", size = 0.6, color = "gold", glow = 0.3 } } } },
  group { at = {1.5, 0, 8}, gatePortal { placed = "item_portalKeyPlaced", camera = "camPortal", energyFrom = "camPortal" } },
}
view "camPortal" { at = {-0.8, 9.5, 161}, look = {-0.5, 5.8, 176} }
jar "pot69" { at = {7, 0, 165}, shards = {"pot69_1", "pot69_2", "pot69_3"}, from = "camPortal" }
