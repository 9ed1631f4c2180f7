-- The acropolis: a landing and a long stair, a room to either side, and at the far edge the two pedestals. Beyond the
-- edge hang the basement and the portal's elevator.

local panels = include "levels/123/panels"

-- What floats ------------------------------------------------------------------------------------------------------------

local function bob(t) return {0, 0.9 * sin(360 * t), 0} end

local floatingPillar = piece({}, function()
  return { cylinder { radius = 1.3, height = 9, taper = 0.88, sides = 8, color = "pale", shade = 0.15 },
           cylinder { at = {0, 7.6, 0}, radius = 1.25, height = 0.4, sides = 8, color = "trim" }, block { at = {0, 9, 0}, size = {3.2, 0.9, 3.2}, bevel = 0, color = "stone" } }
end)

-- The crystals out on the bases are dull quartz: only the one on the landing is cut from the stone that is touched.
local quartz = 0xC9BFD2

-- The number of each base, where it hangs, and the numbers of its pillars.
local bases = {
  {"01", {-24, -14, -52}, "17"}, {"02", {27, -10, -46}, "15"}, {"03", {-52, -26, -70}, "08"}, {"04", {54, -22, -74}, "18"},
  {"05", {-92, -4, -10}, "14"}, {"06", {94, 2, -4}, "16"}, {"07", {34, 0, 140}, "01", "04"}, {"09", {-62, 6, 132}, "06", "03"},
  {"10", {20, 12, 176}, "12"}, {"12", {-8, 20, 206}, "10"}, {"13", {-36, -40, -104}, "07"}, {"14", {40, -36, -112}, "11"}, {"15", {66, 14, 190}, "09"},
}

local floating = each(bases, function(base)
  return skyRock("FloatingBase" .. base[1]) { at = base[2], size = {13, 13}, depth = 12, each(3, #base, function(i)
    local x = #base > 3 and (i - 3.5) * 6 or 0
    return { gem { at = {x, 0.8, 0}, size = 1.4, color = quartz, glow = 0.05 }, floatingPillar("FloatingPillar" .. base[i]) { at = {x, 4, 0}, motion = bob, frames = 24 } }
  end) }
end)

-- The landing ------------------------------------------------------------------------------------------------------------

local landing = group { at = {0, -16, -80},
  skyRock { size = {40, 46}, depth = 26 },
  teleportPad "Teleport2" { at = {0, 0, -16} },
  trail { points = {{0, -11}, {0, 16}} },
  meadow { at = {-8, 0, 4}, size = {8, 16}, count = 9 },
  stairs "AcroStairs" { at = {0, 0, 16}, size = {10, 16, 32} },
  view "camAcroStart" { at = {0, 8, -17}, look = {0, 10, 16} },
  zoom "AcroEnterZoom" { at = {0, 15, 34}, size = {14, 30, 8}, from = "camAcroStart" },
  each(1, 6, function(i) return view("camViaStairs" .. i) { at = {0, 6.5 + 3.2 * math.min(i, 5.5), 3 + i * 8}, turn = {i < 5 and -12 or -4, 0, 0} } end),
  jar "Pot30" { at = {-5.4, 0, 6}, shards = 3, stem = "Pot3_", from = "camAcroStart" },
  destinationPost { at = {-8.2, 0, 6}, turn = 18, place = "acropolis" },

  -- A cracked crystal holds this one up, with a page on its head. It bobs until 0.3, and then comes down. Its stand is
  -- rimmed in gold, and a shaft of the crystal's light runs up into the pillar's foot, which it holds in the air.
  object "FloatingBase11" { at = {7, 0, 7},
    cylinder { radius = 2.4, height = 0.5, sides = 8, color = "dark", tone = 1.2 },
    flat { at = {0, 0.5, 0}, disc { radius = 2.45, hole = 1.95, depth = 0.14, sides = 8, color = "gold", glow = 0.15 },
           disc { radius = 1.6, hole = 1.35, depth = 0.08, sides = 8, color = "turquoise", glow = 0.6 } },
    gem "FloatingBase11Debris" { at = {0, 1.8, 0}, size = 2.2, color = "turquoise", slides = {0, -3.6, 0}, turns = {0, 90, 40} },
    floatingPillar "FloatingPillarNote2" { at = {0, 4.6, 0}, scale = 0.8, frames = 40,
      motion = function(t) return t < 0.3 and bob(t / 0.3) or {0, -10.5 * phase(t, 0.3, 1) ^ 2, 0} end,
      tube { path = {{0, 0.2, 0}, {0, -3.75, 0}}, radius = 0.32, color = "turquoise", glow = 0.5, material = "light", castsShadow = false },
      tube { path = {{0, 0.2, 0}, {0, -3.75, 0}}, radius = 0.13, color = "white", material = "light", castsShadow = false },
      disc { at = {0, 0.02, 0}, turn = {90, 0, 0}, radius = 1.45, hole = 1.0, depth = 0.1, sides = 8, color = "turquoise", glow = 0.6 },
      note "note2" { at = {0, 11.1, -0.6}, turn = {14, 0, 0}, scale = 1.25, from = "camAcroStart" },
      rubble "FloatingPillarNote2Debris" { at = {0, 4.6, 0}, size = {0.6, 0.6}, count = 3, stone = 0.9, color = "pale", slides = {-2.4, 0.9, -2} } } },
  zoom "note2Target" { at = {7, 1.6, 7}, size = {4.4, 3.2, 4.4}, from = "camAcroStart" },
}

-- The two rooms ----------------------------------------------------------------------------------------------------------

-- Switch 1 slides down, and the others follow clockwise.
local function switchAngle(number) return 135 + number * 45 end

-- The finger drags the straight ones less far than the slanting ones, so their ways are longer.
local function switchTracks(scale, make)
  return each(1, 8, function(number)
    local angle = switchAngle(number)
    local way = clock(angle, (number % 2 == 1 and 2.3 or 1.9) * scale)
    return group { at = clock(angle, 1.75 * scale), make(number, way) }
  end)
end

local function doorHint(name, x, sign, out)
  return stele(name) { at = {x, 0, 0}, turn = x * 2, size = {5, 7.6, 1}, glyph { at = {0, 6.6, 0}, sign = sign, size = 1.3, color = "trim" },
    group { at = {0, 3.5, 0}, switchTracks(0.52, function(number, way)
      return { stroke { points = {{0, 0}, way}, width = 0.11, color = "ink" },
               patch { at = space.times(way, out[number]), points = regular(10, 0.25 + 0.13 * out[number]), coat = 2, color = "trim" } }
    end) } }
end

-- It lies deep under the floor until its turn comes: far enough to be off every screen, where no tap reaches it.
local sunk = 28

local panelBase = piece({ hidden = false }, function(o)
  if o.hidden then o.at, o.slides, o.eased = space.add(o.at, {0, -sunk, 0}), {0, sunk, 0}, true end
  return stele { at = {0, -7.4, 2.4}, size = {9.6, 15.6, 1.4} }
end)

-- A board with a key behind it, which it gives up by sinking away.
local function board(name, keyed, parts)
  return panel(name) { size = {8.4, 10.6}, depth = 0.4, slides = keyed and {0, -sunk, 0}, eased = true, parts,
    box { at = {0, -1, 1.4}, size = {9.2, 13, 2}, color = "stone" } }
end

local function prize(name, view, looks, pose)
  return { frieze { at = {0, -5, 2.4}, length = 8, height = 1.1 }, glyph { at = {0, 4.4, 2.4}, sign = "spiral", size = 2.4, color = "trim" },
           socket { at = {0, 0, 2.4}, size = 4.6, corners = 8 }, item(name) { at = {0, 0, 1.7}, scale = 1.3, pose = pose or keyPose, from = view, looks } }
end

-- An open hall of `width` around its origin, with a way in at the front. A rock under `boardsAt` holds the sunken boards.
local hall = piece({ width = 38, boardsAt = false }, function(o)
  local half, height = o.width / 2, 13
  return {
    wall { at = {0, 0, -17.2}, size = {o.width, height, 1.6}, openings = {{13, height}}, course = 4.4, coping = false },
    wall { at = {0, 0, 17.2}, size = {o.width, height, 1.6}, course = 3.3 },
    frieze { at = {0, 11.6, 16.3}, length = o.width - 4, height = 1.2 },
    paving { size = {o.width - 1, 35}, stone = 6.5 },
    skyRock { at = o.boardsAt, size = {52, 40}, depth = 64 },
    each({-1, 1}, function(side)
      return { wall { at = {side * (half - 0.8), 0, 0}, turn = 90, size = {32.8, height, 1.6}, course = 4.4 },
               group { at = {side * (half - 1.7), 0, 7}, turn = side * 90, banner { at = {0, 12, 0}, sign = "spiral" } },
               fern { at = {side * (half - 3), 0, 2} }, tree { at = {side * 7, 0, 21}, kind = "cypress", height = 25 } }
    end),
  }
end)

-- Where a board rises from, with its viewpoint.
local function station(x, name, number, roomView, cinemaX)
  return {
    block { at = {x, 0, 41.6}, size = {10.8, 0.5, 6.4}, color = "dark", tone = 1.2 }, block { at = {x, 0, 41.6}, size = {9.8, 0.55, 5.2}, color = "ink" },
    glyph { at = {x, 7, 46.3}, sign = number, size = 3.6, color = "trim" },
    -- The second board hides the room's key, whichever board is solved last.
    number == 2 and glyph { at = {x + 2.6, 7.6, 46.3}, sign = "key", size = 1.8, color = "trim" } or nil,
    zoom(name .. number .. "Zoom") { at = {x, 7.5, 39}, size = {10, 15, 2}, from = roomView },
    view("cam" .. name .. number) { at = {x, 8, 27.4}, look = {x, 7.8, 40} },
    view("cam" .. name .. number .. "Cinema") { at = {cinemaX * 0.6, 8, 20}, look = {cinemaX, 7.5, 40} },
  }
end

local function room(side, letter, word, sign, name, boards)
  local doorView, roomView = "camAcro" .. word, "camRoom" .. letter
  return group { at = {side * 19, 0, 26}, turn = side * 30,
    gateway { size = {17, 17, 2.4}, opening = {10, 13}, sign = sign },
    each({-1, 1}, function(way) return wall { at = {way * 7.6, 0, 6.6}, turn = 90, size = {11, 11, 1.6}, course = 4.4 } end),
    hall { at = {0, 0, 30}, boardsAt = {5.5, -0.3, 12} },
    paving { at = {0, 0, 2}, size = {14, 22} },
    block("AcroDoor" .. letter) { size = {10, 13, 1}, color = "dark", tone = 1.2, slides = {0, -13.1, 0}, eased = true,
      disc("AcroDoor" .. letter .. "Panel") { at = {0, 6.8, -0.5}, radius = 4.6, depth = 0.15, color = "slate",
        glyph { at = {0, 0, -0.15}, sign = sign, size = 1.5, color = "pale" },
        group { at = {0, 0, -0.15}, switchTracks(1, function(number, way)
          -- Each knob slides out along its spoke, as the chevron on its track shows.
          return { track { to = way, width = 0.2 },
                   glyph { at = space.add(space.times(way, 0.66), {0, 0, -0.12}), turn = {0, 0, -switchAngle(number)}, sign = "chevron", size = 0.55, weight = 0.2, color = "pale" },
                   slider(("Door%sSwitch%d"):format(letter, number)) { size = 1.05, touch = 0.1, slides = way, from = doorView } }
        end) } } },
    zoom("Acro" .. word .. "Zoom") { at = {0, 9, -1}, size = {16, 18, 3}, from = "camAcroEnter" },
    view(doorView) { at = {0, 7.4, -12.5}, look = {0, 7.2, 0} },
    zoom("Room" .. letter .. "Zoom") { at = {0, 6.5, 1.5}, size = {10, 13, 1}, from = doorView },
    view(roomView) { at = {0, 8, 3.5}, look = {0, 7.5, 40} },
    each({{-11, 0}, {0, 11}, {11, 0}}, function(place, number) return station(place[1], name, number, roomView, place[2]) end),
    boards(function(number) return {(number - 2) * 11, 7.5, 40} end),
    vines { at = {-5.5, 13, 46.3}, size = {3, 9} }, vines { at = {5.5, 13, 46.3}, size = {3, 6} },
    fern { at = {-side * 8.5, 0, -3} }, tree { at = {side * 14, 0, 3}, kind = "cypress", height = 21 },
    jar(side < 0 and "Pot31" or "Pot32") { at = {side * 5.5, 0.1, 32}, shards = 3, from = roomView },
  }
end

local function sumBoards(at)
  return each(1, 3, function(number)
    local plates, symbols = panels.sums(number)
    local keyed = number == 2
    return panelBase(("Sudoku%d_Base"):format(number)) { at = at(number), hidden = number > 1,
      board(("Sudoku%dPanel"):format(number), keyed, { plates, keyed and symbols }), not keyed and symbols,
      keyed and prize("ElevatorKeyPickUp", { "camSudoku2", "camRoomL" }, key { stone = "orange" }) }
  end)
end

local function prismBoards(at)
  return each({ "Shapes1_Base", "Shapes2Base", "Shapes3_Base" }, function(name, number)
    return panelBase(name) { at = at(number), hidden = number > 1, board(("Shapes%d_Panel"):format(number), number == 2, panels.prisms(number)),
      number == 2 and prize("WaterKeyPickUp", { "camShapes2", "camRoomR" }, key { stone = "blue" }), number == 3 and object "SquareRefMid" {} }
  end)
end

local court = {
  skyRock "AcropolisWalls" { at = {0, 0, 30}, size = {156, 134}, depth = 62 },
  paving { at = {0, 0, -6}, size = {26, 54}, stone = 5 }, paving { at = {0, 0, 47}, size = {10, 52}, stone = 5 },
  object "AcroOutWalls" { each({-1, 1}, function(side) return balustrade { at = {side * 17, 0, -31}, turn = side * -14, length = 20, spacing = 3 } end) },
  object "AcroPillarsIn" { each({-1, 1}, function(side) return each({-30, 36, 50}, function(z) return column { at = {side * 6.6, 0, z}, height = 17, drums = 2 } end) end) },
  object "AcroCelling" { roof { at = {0, 17, 43}, size = {16, 5, 17}, color = "trim" }, roof { at = {0, 17, -30}, size = {16, 4, 3}, color = "trim" } },
  object "AcroInWalls" { each({-1, 1}, function(side)
    return { meadow { at = {side * 22, 0, -2}, size = {14, 24}, count = 7 }, tree { at = {side * 36, 0, -4}, height = 24, leaves = "blossom", detail = 0 } }
  end) },
  statue "SculptureHint" { at = {-24, 0, -10}, turn = -60 }, statue { at = {24, 0, -10}, turn = 60 },
  doorHint("AcroDoorL_Hint", -5.6, "moon", {0, 1, 0, 1, 0, 1, 0, 1}),
  doorHint("AcroDoorR_Hint", 5.6, "sun", {1, 0, 1, 1, 1, 0, 1, 1}),
  view "camAcroEnter" { at = {0, 12, -24}, look = {0, 8, 26} },
  room(-1, "L", "Left", "moon", "Sudoku", sumBoards), room(1, "R", "Right", "sun", "Shapes", prismBoards),
  zoom "AcroMiddleZoom" { at = {0, 10, 38}, size = {13, 20, 2}, from = "camAcroEnter" },
}

-- The far edge -----------------------------------------------------------------------------------------------------------

local function pedestal(name, x, stone)
  return lectern(name .. "KeyPedestal") { at = {x, 3.4, 13}, size = {3, 3}, height = 3.4,
    socket(name .. "KeyBase") { size = 2, sign = "key", touch = 0.8, from = "camAcroMiddle",
      key(name .. "KeyPlaced") { at = {0, 0.4, -1.4}, turn = {-50, 0, 0}, stone = stone, touch = 0.2, from = "camAcroMiddle" } } }
end

-- So many keys, and what they bring; and what they shut, struck through.
local function promise(y, keys, sign, shut)
  local x = shut and -0.35 or 0
  return { each(1, keys, function(i) return glyph { at = {x - 0.2 - i * 0.6, y, 0}, sign = "key", size = 0.9 } end),
           glyph { at = {x + 0.05, y, 0}, turn = {0, 0, -90}, sign = "arrow", size = 0.6, color = "trim" }, glyph { at = {x + 1.05, y, 0}, sign = sign, size = 1.05 },
           shut and { glyph { at = {1.45, y, 0}, sign = shut, size = 0.7 }, glyph { at = {1.45, y, -0.02}, sign = "cross", size = 0.8, weight = 0.16, color = "red" } } or nil }
end

local lift = 24

local elevator = skyRock "PortalElevator" { at = {7, -lift, 50}, size = {30, 46}, depth = 22, slides = {0, lift, 0}, eased = true,
  paving { at = {0, 0, -8}, size = {9, 26} },
  portal "portal" { at = {0, 0, 10}, from = "camPortal" },
  view "camPortal" { at = {0, 8, -14}, look = {0, 6.5, 10} }, view "camThroughPortal" { facing = "portalEnergy", distance = 1 },
  zoom "PortalZoom" { at = {0, 8, 4}, size = {16, 18, 6}, from = "camAcroMiddle" },
  -- Used while the elevator is down: it then lies over the steps.
  zoom "BasementZoom" { at = {-26, lift, 4}, size = {22, 20, 10}, from = "camAcroMiddle" },
  -- Hung from the elevator, under the star's arch: it comes up with it and bars the way down once the portal is up.
  group { at = {-35.03, -8, 14.82}, turn = -20,
    each(-5, 5, function(i)
      local x = i * 1.2
      return tube { path = {{x, -0.5, 0.2}, {x, 9.5 + math.sqrt(6.5 ^ 2 - x ^ 2) - 0.3, 0.2}}, radius = 0.2, sides = 6, color = "iron" }
    end),
    each({3, 8.5}, function(y) return box { at = {0, y, 0.2}, size = {12.6, 0.4, 0.4}, color = "iron" } end) },
  -- Behind the portal, where only the teleport leads.
  teleportPad "TeleportNote" { at = {1.5, 0, 20}, scale = 0.5 }, teleportMotes("TeleportParticles2", {1.5, 0.6, 20}),
  pillar "Note3Pedestal" { at = {-3, 0, 19}, turn = -105, size = {2, 3, 2}, note "note3" { at = {0, 4, 0}, turn = {16, 0, 0}, from = "camTeleportNote" } },
  view "camTeleportNote" { at = {8, 8, 23}, look = {-3, 3.6, 18.6} },
  destinationPost { at = {-4, 0, 22.4}, turn = -100, place = "page" },
  fern { at = {-7, 0, 17} }, flowers { at = {-4, 0, 15.5} },
}

local basement = group { at = {-27, -8, 62}, turn = -20,
  skyRock { at = {0, 0, 18}, size = {52, 56}, depth = 28 },
  hall "Room_Basement" { at = {0, 0, 20.2}, width = 34, boardsAt = {5, -0.3, 10} },
  arch { at = {0, 0, 3}, opening = {13, 16}, glyph { at = {0, 17.1, -1.4}, sign = "star", size = 1.8, color = "trim" } },
  view "camViaBasement2" { at = {0, 8, -9} },
  view "camBasement" { at = {0, 8, -3}, look = {0, 7.5, 30} },
  each({2, 3}, function(number)
    local x = number == 2 and -9.6 or 9.6
    return {
      block { at = {x, 0, 31.6}, size = {10.8, 0.5, 6.4}, color = "ink" },
      panelBase(("Mirror%d_Base"):format(number)) { at = {x, 7.5, 30}, hidden = number == 3,
        board(("Mirror%d_Panel"):format(number), number == 3, panels.sequence(number)),
        number == 3 and prize("portalKeyPickUp", "camMirror3", portalKey {}, {0, 0, 0, -29, 41, -71, 7.5}) },
      group { at = {x * 0.235, 7.5, 29}, panels.order(number), block { at = {0, -7.5, 0.9}, size = {3, 8, 1}, color = "stone" } },
      zoom(("Mirror%dZoom"):format(number)) { at = {x, 7.5, 29}, size = {10, 15, 2}, from = "camBasement" },
      view("camMirror" .. number) { at = {x * 0.78, 8, 12.5}, look = {x * 0.78, 7.5, 30} },
    }
  end),
  view "camMirror2Cinema" { at = {3, 8, 10}, look = {9.6, 7.5, 30} },
  jar "Pot40" { at = {0, 0.1, 24}, from = "camBasement" },
}

local edge = group { at = {0, 0, 72},
  terrace { at = {0, 0.05, 13}, size = {24, 26}, depth = 4 },
  view "camAcroMiddle" { at = {1, 15, -4}, look = {-2.6, 4.5, 26} },
  pedestal("Elevator", -4.6, "orange"), pedestal("Water", 4.6, "blue"),
  lectern { at = {0, 2.2, 11}, size = {3.8, 2.9}, height = 2.2, slope = 55, face = "pale", promise(0.7, 1, "star"), promise(-0.7, 2, "portal", "star") },
  lathe { at = {0, 0, 19}, sides = 12, color = "pale", profile = {{3.6, 0}, {3.6, 1.8}, {3.1, 1.8}, {3.1, 0.3}, {0, 0.3}} },
  water "WaterLvl" { at = {0, 0.1, 19}, radius = 3.15, slides = {0, 1.5, 0} },
  -- Stepping stones that rise out of the depth.
  object "ElevatorPath" { at = {0, -34, 0}, slides = {0, 34, 0}, eased = true, each(0, 6, function(i)
    return skyRock { at = space.between({-9, -0.6, 29}, {-24.5, -7.6, 55}, i / 6), size = {5.4, 4.6}, depth = 3.5, paving { size = {3.2, 2.6}, stone = 4 } }
  end) },
  view "camViaBasement1" { at = {-9, 10, 28}, turn = {14, -28, 0} },
  jar "Pot41" { at = {-9.2, 0.15, 17}, shards = 3, from = "camAcroMiddle" },
  elevator, basement,
}

return { floating, landing, court, edge }
