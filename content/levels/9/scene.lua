-- The court of the monoliths. Before the temple's front wall, a court of sand: on the left a stone box with six dials on
-- its door, in the middle the small door that a screw opens, on the right the carving of the box's dials and the lever
-- door under its three locks. Behind the lever door stands the great monolith of buttons with its two levers. Inside
-- the front wall lies the court of the numbered monoliths: seven of them make a stair that climbs to the left along
-- the back wall, and the others stand about. Two pairs of rings before the main door open it; behind it, steps lead
-- up to the chest and the portal. From the top of the stair one sees over the back wall into a yard with a carving of
-- the rings.

theme "sands"

-- A number cut into a stone's face, facing -z.
local function number(n, at, size)
  return glyph { at = at, sign = n, size = size or 1.4, coat = 2, color = "ink" }
end

-- The pointer of a dial drawn in a carving: a disc with a gold point, turned as a dial at `value` stands.
local function drawnDial(at, value, radius)
  return group { at = at,
    disc { radius = radius, depth = 0.08, sides = 16, color = "dark" },
    group { turn = {0, 0, value * 360},
      plate { at = {0, 0, -0.08}, points = {{0, radius * 0.92}, {radius * 0.26, 0}, {0, -radius * 0.3}, {-radius * 0.26, 0}}, depth = 0.08, color = "gold", glow = 0.3 } } }
end

-- The box and the front court ------------------------------------------------------------------------------------------

-- The lamps in the middle of the two pairs of rings, on the dark disc behind each pair: the flap carries the stones that
-- shut them, as far from it as the rings are.
local ringLamps = {{-2, 5, 49.6 - 0.05 - 0.1}, {11.8, 5, 49.6 - 0.05 - 0.1}}

-- The middle of the face of the tablet in the yard, which leans back to face the top of the stair square on.
local tabletAt = {-29, 12, 62.5}

-- The box's dials, from its top left: One, Two, Three above, Four, Five, Six below; each in its own rim.
local dials = {
  {"das", "rotationPuzzleOne", -2.2, 1.2}, {"da", "rotationPuzzleTwo", 0, 1.2}, {"rw3", "rotationPuzzleThree", 2.2, 1.2},
  {"rw2", "rotationPuzzleFour", -2.2, -1.1}, {"ddd2", "rotationPuzzleFive", 0, -1.1}, {"da2", "rotationPuzzleSix", 2.2, -1.1},
}
local answer = {0.25, 0.5, 0.75, 0.5, 0.75, 0}

local chestBox = {
  view "camBoxPuzzle" { at = {-14, 5.5, -25}, look = {-14, 3.6, -15} },
  zoom "boxPuzzleZoom" { at = {-14, 3, -15}, size = {8, 6, 6}, from = "camMain" },
  -- The box itself, open at the front behind its door.
  object "Cube" { at = {-14, 0, -12},
    block { at = {0, 0, 3}, size = {8, 6.4, 0.6}, color = "stone" },
    each({-1, 1}, function(side) return block { at = {side * 3.7, 0, 0}, size = {0.6, 6.4, 6.6}, color = "stone" } end),
    block { size = {8, 0.6, 6.6}, color = "dark" },
    block { at = {0, 6.4, 0}, size = {8.4, 0.6, 7}, color = "pale" },
    frieze { at = {0, 6.1, -3.32}, length = 7.6, height = 0.5 } },
  sandDrift { at = {-14, 0, -8.6}, length = 8 },
  -- The door swings open on its left edge.
  object "boxPuzzleDoor" { at = {-17.4, 0.6, -15.2}, turns = {0, -105, 0}, eased = true,
    group { at = {3.4, 2.9, 0},
      plate { size = {6.8, 5.6}, depth = 0.4, color = "stone", tone = 1.1 },
      each(dials, function(d)
        return object(d[1]) { at = {d[3], d[4], -0.42},
          disc { radius = 1, depth = 0.1, sides = 16, color = "bronze" },
          dial(d[2]) { at = {0, 0, -0.1}, radius = 0.85, depth = 0.3, sides = 16, axis = "z", from = "camBoxPuzzle" } }
      end) } },
  zoom "boxPuzzleZoomInside" { at = {-14, 3, -13}, size = {7, 5.6, 5}, from = "camBoxPuzzle" },
  view "camBoxPuzzleInside" { at = {-14, 8.2, -21}, look = {-14, 1.4, -11} },
  -- Inside: the screw in its holder, and the flap over the third note.
  -- The screw lies on a dark cushion, so that its gold shows in the shade of the box.
  object "Empty" { at = {-15.5, 0.6, -12.2},
    block { size = {3.2, 0.45, 1.9}, color = "dark", tone = 0.8 },
    block { at = {0, 0.45, 0}, size = {2.9, 0.2, 1.6}, bevel = 0.08, color = "ink" } },
  item "item_doorKey" { at = {-14.3, 1.6, -12.2}, turn = {0, 0, 90}, pose = {-0.01, -0.15, 0, -83.3, 502.2, 0, 26}, from = "camBoxPuzzleInside",
    cylinder { radius = 0.28, height = 2.3, sides = 8, color = "gold", glow = 0.35 },
    each(1, 5, function(i) return cylinder { at = {0, i * 0.38, 0}, radius = 0.36, height = 0.12, sides = 8, color = "gold", glow = 0.35 } end),
    cylinder { at = {0, 2.3, 0}, radius = 0.7, height = 0.32, sides = 8, color = "gold", glow = 0.35 },
    box { at = {0, 2.64, 0}, size = {0.9, 0.06, 0.16}, color = "dark" } },
  object "Cylinder" { at = {-12.2, 0.62, -11.6}, block { size = {2.4, 0.12, 2.8}, color = "ink" } },
  note "note3" { at = {-12.2, 0.8, -11.6}, turn = {90, 0, 0}, scale = 0.9, from = "camBoxPuzzleInside" },
  -- A stone lid, which holds back every tap until the rings slide it away. It bears the two rings, and a bronze catch
  -- holds it down over its front edge. It also carries the stone that shuts the lamp in the middle of each pair of
  -- rings, so that both lamps shine once it has gone into the wall.
  object "flap" { at = {-12.2, 0.95, -11.6}, slides = {0, 0, 3.4}, eased = true, touch = { at = {0, 0.2, -0.1}, size = {3.2, 0.8, 3.8} },
    from = "camBoxPuzzleInside",
    block { size = {2.8, 0.3, 3.2}, bevel = 0.06, color = "stone", shade = 0.15 },
    flat { at = {0, 0.31, 0.1}, each({-0.65, 0.65}, function(x)
      return group { at = {x, 0, 0}, glyph { sign = "circle", size = 1.3, weight = 0.16, coat = 2 }, glyph { sign = "circle", size = 0.62, weight = 0.14, coat = 2 } }
    end) },
    box { at = {0, 0.34, -1.45}, size = {1.9, 0.14, 0.5}, color = "bronze" },
    box { at = {0, -0.35, -1.72}, size = {1.9, 0.9, 0.14}, color = "bronze" },
    each({-0.7, 0.7}, function(x) return box { at = {x, 0.0, -1.8}, size = {0.22, 0.22, 0.1}, color = "dark" } end),
    each(ringLamps, function(at) return disc { at = {at[1] + 12.2, at[2] - 0.95, at[3] + 11.6 + 0.01}, radius = 0.66, depth = 0.08, color = "ink" } end) },
}

-- The court before the temple: the way in from the dunes, a note on a rock, and jars.
local front = {
  terrace { at = {2, 0, -26}, size = {96, 60}, depth = 3, stone = 6 },
  view "camMain" { at = {4, 10, -50}, look = {4, 5, 0} },
  view "camMenu" { at = {4, 12, -60}, look = {2, 7, 0} },
  group { at = {0, 0.08, 0}, trail { points = {{4, -56}, {3, -40}, {-2, -20}, {-4, -4}} } },
  boulder { at = {6, 0, -30}, size = {2.6, 1.8, 2} },
  note "note1" { at = {6, 1.9, -30.2}, turn = {-60, 10, 0}, from = "camMain" },
  jar "pot1" { at = {-6, 0, -20}, shards = {"pot1_1", "pot1_2", "pot1_3"}, from = "camMain" },
  jar "pot3" { at = {11, 0, -14}, shards = {"pot_3_1", "pot_3_2", "pot_3_3"}, from = "camMain" },
  each({-1, 1}, function(side) return banner { at = {-4 + side * 5, 10.5, -1.2}, size = {2.2, 5.5}, sign = "order" } end),
  object "monolith2fw" { at = {-26, 0, -10}, column { height = 9, broken = true } },
  object "aa" { at = {30, 0, -30}, boulder { size = {4, 3, 3.4} } },
}

-- The front wall, the small door and the lever door -------------------------------------------------------------------

local lockAnswer = {One = 5 / 6, Two = 0.5, Three = 5 / 6}
-- The three locks over the lever door, from the left: One, Two, Three.
local locks = {{"parent", "lockSecondDoorOne", 19.6}, {"parenttwo", "lockSecondDoorTwo", 22}, {"weirdUncle", "lockSecondDoorThree", 24.4}}

local frontWall = {
  wall { at = {2, 0, 0}, size = {84, 14, 2.4}, openings = {{5, 8, x = -8}, {6, 9, x = 20}}, course = 3 },
  -- The small door, and the screw's place beside it.
  view "camDoorWithKey" { at = {-4, 6.5, -13}, look = {-4.5, 5, 0} },
  zoom "doorWithKeyZoom" { at = {-6, 4.5, -1.6}, size = {7, 9, 2}, from = "camMain" },
  object "empFirstDoor" { at = {-6, 8.3, -1.3}, block { size = {6.6, 0.8, 0.6}, color = "bronze" } },
  object "doorWithKey" { at = {-8.5, 0, -0.2}, turns = {0, 100, 0}, eased = true,
    group { at = {2.5, 0, 0}, door { size = {5, 8, 0.8} } },
    socket "keyPlacement1" { at = {4, 4.2, -0.5}, size = 1.1, sign = "bolt", from = "camDoorWithKey", touch = 0.3 },
    object "key" { at = {4, 4.2, -0.62}, turns = {0, 0, 360},
      disc { radius = 0.42, depth = 0.25, sides = 8, color = "gold" }, box { at = {0, 0, -0.15}, size = {0.6, 0.12, 0.1}, color = "dark" } } },
  zoom "innerZoom" { at = {-6, 4, 1}, size = {5, 8, 3}, from = "camDoorWithKey" },
  sandDrift { at = {-14, 0, -1.4}, length = 10 },
  sandDrift { at = {6, 0, -1.4}, length = 10 },

  -- The carving of the box's dials, on a stele before the wall, and the lever door under its locks.
  view "camBoxPuzzleHints" { at = {20, 7, -19}, look = {20, 6.5, 0} },
  zoom "boxPuzleHintsZoom" { at = {20, 5, -2}, size = {14, 10, 4}, from = "camMain" },
  object "rotationPuzzleHint" { at = {15.6, 0, -3},
    stele { size = {5.2, 7.6, 1} },
    group { at = {0, 4.8, -0.02}, mural { size = {4.6, 3.6}, depth = 0.1, face = "pale", border = "stone",
      each(dials, function(d, i) return drawnDial({d[3] * 0.62, d[4] * 0.95, -0.15}, answer[i], 0.58) end) } } },
  object "blocker" { at = {15.6, 0, -4}, block { size = {5.6, 0.5, 1}, color = "dark" } },
  object "secondDoorLeftWing" { at = {22, 0, -0.3}, slides = {0, -9.2, 0}, eased = true, door { size = {6, 9, 0.8} } },
  each(locks, function(l)
    return object(l[1]) { at = {l[3], 11.4, -1.25},
      disc { radius = 1.05, depth = 0.2, sides = 16, color = "bronze" },
      each(0, 5, function(i) return box { at = clock(i * 60, 1.25, -0.1), size = {0.18, 0.18, 0.2}, color = "ink" } end),
      dial(l[2]) { at = {0, 0, -0.2}, radius = 0.85, depth = 0.3, sides = 16, turns = {0, 0, 360}, eased = false, frames = 48, from = "camBoxPuzzleHints" } }
  end),
  zoom "RightSideZoom" { at = {22, 4.5, 0.5}, size = {6, 9, 3}, from = "camBoxPuzzleHints" },
  sandDrift { at = {16, 0, -1.4}, length = 4 },
  jar "pot4" { at = {27.5, 0, -5}, shards = {"pot4_1", "pot4_2", "pot4_3"}, from = "camBoxPuzzleHints" },
}

-- The great monolith ----------------------------------------------------------------------------------------------------

-- What each face bears, from the face that looks at the levers first, in the order the levers turn them in.
local faces = {
  {1, 2, 3, 4, 5, "dummyButton1"},
  {6, 7, 8, 9, 10, "dummyButton2"},
  {11, 12, 16, 17, 18, "dummyButton3"},
  {19, 20, 21, "note2"},
}
local places = {{-1.8, 10}, {1.8, 10}, {-1.8, 7}, {1.8, 7}, {-1.8, 4}, {1.8, 4}}

local function faceOf(list)
  return each(list, function(what, i)
    local p = places[i]
    if type(what) == "number" then
      return { socket { at = {p[1], p[2], -4.02}, size = 1.5, bevel = 0 },
               button("button" .. what) { at = {p[1], p[2], -4.04}, size = 1.45, depth = 0.5, color = "gold", glow = 0.15, sign = what, from = "camRightSideLevelrs" } }
    elseif what == "note2" then
      return note "note2" { at = {p[1], p[2] - 1.5, -4.1}, from = "camRightSideLevelrs" }
    end
    -- A place without a button is plain stone.
    return object(what) { at = {p[1], p[2], -4.02}, block { at = {0, -0.6, 0}, size = {1.2, 1.2, 0.05}, bevel = 0.02, color = "stone" } }
  end)
end

local great = {
  paving { at = {30, 0.08, 20}, size = {30, 36}, worn = 0.2 },
  wall { at = {45, 0, 20}, turn = -90, size = {40, 14, 2} },
  wall { at = {30, 0, 40}, size = {32, 14, 2} },
  sandDrift { at = {43.8, 0, 20}, turn = -90, length = 20 },
  view "camRightSide" { at = {30, 10, 4}, look = {30, 6, 30} },
  view "camRightSideLevelrs" { at = {24, 9, 3}, look = {29, 5.5, 24} },
  object "empMonolithRight" { at = {30, 0, 26},
    block { size = {10, 0.8, 10}, color = "dark", tone = 1.15 },
    object "monolithRight" { at = {0, 0.8, 0}, turns = {0, 360, 0}, eased = false, frames = 48, touch = 0,
      block { size = {8, 13, 8}, color = "stone" },
      block { at = {0, 13, 0}, size = {8.6, 0.8, 8.6}, color = "pale" },
      each(faces, function(list, f) return group { turn = -90 * (f - 1), faceOf(list), glyph { at = {0, 12.2, -4.02}, sign = "order", size = 0.9, color = "trim" } } end) } },
  -- The levers: the right one turns the monolith on, the left one back.
  object "levelHolder" { at = {25.5, 0, 17.5},
    block { size = {6.4, 2.2, 1.6}, color = "dark", tone = 1.15 },
    glyph { at = {-1.9, 1.2, -0.82}, sign = "quarterAnticlockwise", size = 0.9, coat = 2, color = "gold", glow = 0.3 },
    glyph { at = {1.9, 1.2, -0.82}, sign = "quarterClockwise", size = 0.9, coat = 2, color = "gold", glow = 0.3 },
    lever "leverUp" { at = {-1.9, 2.2, 0}, turn = {0, 0, 20}, turns = {0, 0, -40}, eased = true, from = "camRightSideLevelrs" },
    lever "leverDown" { at = {1.9, 2.2, 0}, turn = {0, 0, 20}, turns = {0, 0, -40}, eased = true, from = "camRightSideLevelrs" } },
  -- The bundle of sticks.
  item "item_Sticks" { at = {30.5, 0.4, 13}, turn = 30, pose = {-0.36, -0.61, 0.353, -43.79, 508.524, -63.501, 25}, from = "camRightSideLevelrs",
    each(-2, 2, function(i) return block { at = {i * 0.35, 0, 0}, size = {0.3, 0.3, 3}, color = "wood" } end),
    block { size = {2, 0.36, 0.3}, color = "gold" } },
  jar "pot5" { at = {34, 0, 16}, shards = {"pot5_1", "pot5_2", "pot5_3", "pot5_4"}, from = "camRightSideLevelrs" },
}

-- The court of the monoliths --------------------------------------------------------------------------------------------

-- The stair: the monolith of each slot, its number, where its slot faces the court, and its stick.
local stair = {
  {"monolith2", 2, 0, "stick1", "placedStick2"}, {"monolith6", 6, 0.5, "stick2", "placedStick6"},
  {"monolith7", 7, 0.75, "stick3", "placedStick7"}, {"monolith11", 11, 0.5, "stick4", "placedStick11"},
  {"monolithstatic14", 14, 0, "stick5", "placedStick14"}, {"monolith18", 18, 0.75, "stick6", "placedStick18"},
  {"monolith19", 19, 0.25, "stick7", "placedStick19"},
}
local floors = {"camFloor2", "camFloor3", "camFloor4", "camFloor5", "camFloor6", "camFloor7"}
local function stairX(k) return -10 - 4.6 * (k - 1) end
local function pegY(k) return 2.6 + 3.4 * (k - 1) end
local stairZ, half = 44, 1.6

-- A numbered monolith: its number on every face near the top.
local function monolithLooks(n, height)
  return { block { size = {half * 2, height, half * 2}, color = "stone", shade = 0.15 },
           block { at = {0, height, 0}, size = {half * 2 + 0.3, 0.5, half * 2 + 0.3}, color = "pale" },
           each(0, 3, function(f) return group { turn = 90 * f, number(n, {0, height - 1.4, -half - 0.02}, 1.3) } end) }
end

local function stairMonolith(k, m)
  local height = pegY(k) + 2.6
  local slot = group { turn = -360 * m[3],
    socket(m[4]) { at = {0, pegY(k), -half - 0.02}, size = 0.8, corners = 4 } }
  local from = k > 1 and floors[k - 1] or nil
  return object(m[1]) { at = {stairX(k), 0, stairZ}, turns = m[1] ~= "monolithstatic14" and {0, 360, 0} or nil, eased = false, frames = 48,
    from = from, monolithLooks(m[2], height), slot }
end

-- Before the stair, a stepped wall: each step ends just under the slot of its monolith, and two jambs on it frame the
-- slot where it faces the climb, so that a stick is seen to go in there and nowhere else. The steps run on into one
-- another, and stand clear of the corners of the turning monoliths.
local function stairStep(k)
  local y = pegY(k)
  local function part(from, to, low, high, color, depth)
    return block { at = {(from + to) / 2, low, 0}, size = {to - from, high - low, depth or 0.65}, bevel = 0.08, color = color or "stone", shade = 0.2 }
  end
  return group { at = {stairX(k), 0, stairZ - half - 1.02},
    part(-2.85, 1.75, 0, y - 0.55), part(-2.85, 1.75, y - 0.55, y - 0.4, "pale", 0.85),
    each({-1, 1}, function(side)
      local inner, outer = side * 1.3, side * 1.75
      return { part(math.min(inner, outer), math.max(inner, outer), y - 0.4, y + 0.6),
               part(math.min(inner, outer) - 0.05, math.max(inner, outer) + 0.05, y + 0.6, y + 0.8, "pale", 0.85) }
    end) }
end

local decoys = {
  {1, -2.5, 27, 5}, {3, -12.5, 31, 6}, {4, -17, 30, 5}, {5, -21.5, 31, 7}, {8, -26, 30, 6}, {9, -30.5, 31, 5},
  {10, -35, 30, 7}, {12, 1.5, 30.5, 4.5}, {16, -9, 49, 14}, {17, -14, 49, 17}, {20, -19, 49, 20}, {21, -24, 49, 23},
}

local court = {
  paving "floorInner3" { at = {-13, 0.08, 26}, size = {54, 50}, worn = 0.25 },
  view "camInner" { at = {-5, 7.4, 4}, look = {-3, 5, 40} },
  view "camActionMonolithBot" { at = {-20, 17, 12}, look = {-21, 4, 40} },
  view "camActionMonolithTop" { at = {-26, 27, 22}, look = {-28, 16, 47} },
  view "camLeftMonolith" { at = {-12, 7, 30}, look = {-12, 4, 44} },
  zoom "leftMonolithZoom" { at = {-10, 2.5, 41.6}, size = {4, 5, 2}, from = "camInner" },
  each(stair, function(m, k) return stairMonolith(k, m) end),
  each(1, #stair, stairStep),
  -- The sticks, each where its slot faces the court.
  each(stair, function(m, k)
    return object(m[5]) { at = {stairX(k), pegY(k), stairZ - half - 1},
      block { size = {0.5, 0.5, 2.2}, color = "bronze" }, block { at = {0, 0.25, -1.1}, size = {0.7, 0.2, 0.2}, color = "gold" } }
  end),
  each(floors, function(cam, k)
    return view(cam) { at = {stairX(k) + 1, pegY(k) + 2.6, 35}, look = {stairX(k + 1), pegY(k + 1), stairZ - half} }
  end),
  view "camMonolithTopVia" { at = {stairX(7) + 4, pegY(7) + 3, 36} },
  view "camMonolithTop" { at = {stairX(7) + 1, pegY(7) + 5.5, stairZ + 1}, look = tabletAt },
  each(decoys, function(d)
    return object("monolith" .. d[1]) { at = {d[2], 0, d[3]}, turns = {0, 360, 0}, eased = false, frames = 48, monolithLooks(d[1], d[4]) }
  end),
  object "monolithstatic" { at = {-38, 0, 44}, block { size = {3.2, 3, 3.2}, color = "dark" } },
  object "stick4" { at = {-36, 0.2, 38}, turn = 40, block { size = {0.4, 0.4, 2}, color = "wood" } },

  -- The carving of the locks on a stele by the way in.
  view "camSecondDoorRotHint" { at = {-10, 5.8, 10}, look = {-10, 5.4, 18} },
  zoom "secondDoorRotationHintZoom" { at = {-10, 4, 17}, size = {5, 7, 2}, from = "camInner" },
  group { at = {-10, 0, 18},
    stele { size = {5.4, 7.6, 1} },
    group { at = {0, 5, -0.02}, mural { size = {4.8, 2.2}, depth = 0.1, face = "pale", border = "stone",
      drawnDial({-1.5, 0, -0.15}, lockAnswer.One, 0.62), drawnDial({0, 0, -0.15}, lockAnswer.Two, 0.62), drawnDial({1.5, 0, -0.15}, lockAnswer.Three, 0.62),
      each({-1.5, 0, 1.5}, function(x) return group { at = {x, 0, 0}, each(0, 5, function(i) return box { at = clock(i * 60, 0.78, -0.2), size = {0.12, 0.12, 0.1}, color = "ink" } end) } end) } },
    -- The door drawn under the locks, so that the carving is seen to be theirs.
    group { at = {0, 2.2, -0.04}, plate { size = {1.6, 2.4}, depth = 0.06, color = "dark" } } },
  jar "pot6" { at = {-9, 0, 11}, shards = {"pot6_1", "pot6_2", "pot6_3", "pot6_4"}, from = "camInner" },
  jar "pot7" { at = {-2, 0, 12}, shards = {"pot7_1", "pot7_2", "pot7_3"}, from = "camInner" },
  sandDrift { at = {-38.6, 0, 26}, turn = 90, length = 30 },
  wall { at = {-40, 0, 26}, turn = 90, size = {54, 14, 2} },
}

-- The rings and the main door -------------------------------------------------------------------------------------------

-- A ring of eight stones, the first of them gold: it is home when its gold stone is at the top, under the mark.
local function ringStones(names, radius)
  return each(names, function(n, i)
    return object(n) { at = clock((i - 1) * 45, radius, -0.25), box { size = {0.6, 0.6, 0.4}, color = i == 1 and "gold" or "bronze", glow = i == 1 and 0.3 or 0 } }
  end)
end

local function ring(name, radius, hole, names, from, z)
  return object(name) { at = {0, 0, z}, axis = "z", touch = "mesh", from = from,
    disc { radius = radius, hole = hole, depth = 0.4, sides = 24, color = "turquoise", tone = 0.8 },
    ringStones(names, (radius + hole) / 2) }
end

local function ringStele(at, cam, small, big)
  return { group { at = at, stele { size = {6.8, 9.6, 1} },
             group { at = {0, 8.6, -0.05}, turn = {0, 0, 180}, glyph { sign = "triangle", size = 0.7, coat = 2, color = "gold", glow = 0.3 } },
             group { at = {0, 5, -0.05},
               disc { radius = 3.3, depth = 0.1, color = "dark" },
               disc { at = {0, 0, -0.1}, radius = 0.6, depth = 0.04, material = "light" },
               ring(big[1], 3.1, 2.1, big[2], cam, -0.1),
               ring(small[1], 1.95, 0.7, small[2], cam, -0.3) } } }
end

local rings = {
  ringStele({-2, 0, 49.6}, "cam1stRotationPuzzle",
    {"firstPuzzleSmallRotation", {"testCubeRotation11", "testCubeRotation16", "testCubeRotation15", "testCubeRotation12", "testCubeRotation14", "testCubeRotation10", "testCubeRotation17", "testCubeRotation13"}},
    {"firstPuzzleBigRotation", {"testCubeRotation", "testCubeRotation5", "testCubeRotation4", "testCubeRotation8", "testCubeRotation7", "testCubeRotation3", "testCubeRotation6", "testCubeRotation2"}}),
  ringStele({11.8, 0, 49.6}, "cam2ndRotationPuzzle",
    {"secondPuzzleSmallRotation", {"testCubeRotation28", "testCubeRotation24", "testCubeRotation25", "testCubeRotation21", "testCubeRotation27", "testCubeRotation22", "testCubeRotation23", "testCubeRotation26"}},
    {"secondPuzzleBigRotation", {"testCubeRotation35", "testCubeRotation39", "testCubeRotation36", "testCubeRotation31", "testCubeRotation32", "testCubeRotation37", "testCubeRotation38", "testCubeRotation34"}}),
  object "empRot1" { at = {-2, 0, 50.4} }, object "empRot2" { at = {11.8, 0, 50.4} },
  view "cam1stRotationPuzzle" { at = {-2, 5.2, 40.5}, look = {-2, 5, 49.6} },
  view "cam2ndRotationPuzzle" { at = {11.8, 5.2, 40.5}, look = {11.8, 5, 49.6} },
  zoom "firstRotationPuzzleZoom" { at = {-2, 5, 48.9}, size = {6.8, 9, 1.4}, from = "camInner" },
  zoom "secondRotationPuzzleZoom" { at = {11.8, 5, 48.9}, size = {6.8, 9, 1.4}, from = "camInner" },

  wall { at = {-11, 0, 52}, size = {58, 14, 2.4}, openings = {{6, 12, x = 16}} },
  wall { at = {16, 0, 26}, turn = -90, size = {52, 14, 2} },
  object "mainDoorRightWing" { at = {5, 0, 51.6}, slides = {0, -12.2, 0}, eased = true, door { size = {6, 12, 0.8} } },
  object "mainDoorLock1" { at = {2.6, 5, 50.9}, slides = {0, 0, 0.8}, block { size = {0.8, 2.4, 0.6}, color = "bronze" } },
  object "mainDoorLock2" { at = {7.4, 5, 50.9}, slides = {0, 0, 0.8}, block { size = {0.8, 2.4, 0.6}, color = "bronze" } },
  view "camSteps" { at = {5, 7, 42}, look = {5, 7, 60} },
  zoom "stepsZoom" { at = {5, 6, 50.4}, size = {7, 12, 1.6}, from = "camInner" },
  zoom "chestZoom" { at = {5, 6, 53.5}, size = {6, 12, 2}, from = "camSteps" },
}

-- Behind the back wall: the steps to the chest and the portal, and the yard of the carving --------------------------------

-- The setting of the rings that opens the box's flap, for the carving in the yard: the small ring and the big one of each
-- pair, and where the pair stands on the carving.
local yardRings = {{small = 0.125, big = 0.375, x = -6}, {small = 0.75, big = 0.25, x = 6}}

-- A pair of rings as the carving draws it: eight marks round each, as the rings have eight stones, the mark over the top
-- as on the stele, and each ring's gold stone where the setting puts it.
local function drawnRings(m)
  return group { at = {m.x, -0.3, -0.02},
    disc { radius = 3.1, hole = 2.1, depth = 0.1, sides = 24, color = "dark" },
    disc { radius = 1.95, hole = 0.7, depth = 0.1, sides = 24, color = "dark" },
    each(1, 7, function(i) return stroke { points = {clock(i * 45, 3.3), clock(i * 45, 3.85)}, width = 0.26, coat = 2, color = "ink" } end),
    group { at = {0, 4.05, 0}, turn = {0, 0, 180}, glyph { sign = "triangle", size = 0.85, weight = 0.2, coat = 2, color = "ink" } },
    group { turn = {0, 0, m.big * 360}, box { at = {0, 2.6, -0.12}, size = {0.9, 0.9, 0.1}, color = "gold", glow = 0.3 } },
    group { turn = {0, 0, m.small * 360}, box { at = {0, 1.33, -0.12}, size = {0.8, 0.8, 0.1}, color = "gold", glow = 0.3 } } }
end

-- Between the pairs, the open box that they open together: an arrow from each pair into it.
local drawnBox = {
  plate { at = {0, -1.1, -0.05}, size = {2.4, 1.5}, depth = 0.08, color = "dark" },
  group { at = {-1.2, -0.2, -0.05}, turn = {0, 0, 60}, plate { at = {1.2, 0.14, 0}, size = {2.4, 0.28}, depth = 0.08, color = "dark" } },
  each({-1, 1}, function(side)
    return group { at = {side * 2.0, -0.9, 0}, turn = {0, 0, side * 90}, glyph { sign = "arrow", size = 1.1, coat = 2, color = "ink" } }
  end),
}

local beyond = {
  paving { at = {6, 0.08, 62}, size = {14, 18} },
  each({-1, 1}, function(side) return wall { at = {6 + side * 7, 0, 72}, turn = side * -90, size = {40, 14, 2} } end),
  object "rearSteps" { stairs { at = {6, 0, 58}, size = {10, 6, 10} } },
  object "steps" { at = {6, 0, 80}, block { size = {12, 6, 24}, color = "stone", shade = 0.3 }, paving { at = {0, 6.08, 0}, size = {12, 24} } },
  object "empDoorPortal" { at = {6, 6, 91.2} },
  wall { at = {6, 6, 92}, size = {16, 4, 1.6} },
  view "camChest" { at = {6, 14, 61}, look = {7, 10, 82} },
  -- The chest, open, with the portal's key.
  group { at = {2.4, 6, 72},
    block { size = {3.2, 2, 2.4}, color = "stone", tone = 1.1 },
    block { at = {0, 2, 1.1}, turn = {-70, 0, 0}, size = {3.4, 0.3, 2.6}, color = "pale" } },
  item "item_chestKeyPickup" { at = {2.4, 2.6 + 6, 72}, turn = {0, 20, 0}, pose = {0, 0, 0, 165.1, 127.2, 42.8, 25}, from = "camChest", portalKey {} },
  object "portalGate" { at = {8.5, 6, 84}, scale = 0.8,
    portal { energy = "portalEnergy", target = "placeKey", placed = "chestKey", keyFrom = "camChest" },
    object "portal" { at = {0, 8.6, 0}, touch = { size = {9.2, 9.2, 1} }, from = "camChest" },
    view "camThroughPortal" { facing = "portalEnergy", distance = 1 } },
  jar "pot8" { at = {11, 6, 70}, shards = {"pot8_1", "pot8_2", "pot8_3", "pot8_4"}, from = "camChest" },
  each({-1, 1}, function(side) return knight { at = {8.5 + side * 5.2, 6, 88}, turn = side * -15 } end),

  -- The yard: over its wall, from the top of the stair, the rings are seen as they stand for the box's flap, on a
  -- tablet that leans back to face the stair's top.
  paving { at = {-20, 0.08, 62}, size = {38, 20} },
  wall { at = {-20, 0, 72}, size = {40, 16, 2} },
  wall { at = {-1, 0, 62}, turn = 90, size = {20, 14, 2} },
  group { at = tabletAt, lectern { size = {22, 10}, height = tabletAt[2], slope = 41, turn = 23.5, face = "pale",
    each(yardRings, drawnRings), drawnBox } },
  jar "pot9" { at = {-24, 0, 58}, shards = {"pot9_1", "pot9_2", "pot9_3"} },
}

-- The world around ------------------------------------------------------------------------------------------------------

local world = {
  object "Plane" { horizon { at = {0, -3, 20}, floor = "sand", hills = 16, distance = 420, height = 60, dunes = true } },
  pyramid { at = {-110, -3, 260}, size = {110, 70}, steps = 7 },
  pyramid { at = {120, -3, 300}, size = {70, 44}, steps = 5 },
  pyramid { at = {-70, -3, -300}, size = {80, 50}, steps = 6 },
  object "water" { at = {34, 0, -22}, basin { size = {8, 5} } },
}

group { chestBox, front, frontWall, great, court, rings, beyond, world }
