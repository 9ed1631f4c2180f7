-- The temple of the pies. A sunken court under the temple's front, with four signal stones in their alcoves: the
-- first through the arch on the left, the second behind the slab of the right arch, the third and fourth behind the
-- gates at the back on either side. Each stone stands under a drum that turns for ever and a tablet of its rhythm:
-- a dot is a short press, a bar a long one. In the temple's front the table of five round places, over a carving of
-- the order of the pies, opens the double door; behind it the long gallery runs past five scales, whose sums are
-- carved above their places, to the court of the nine swinging stones, the room of the key and the portal.

theme "sands"

-- A pie: a round stone cake with its weight in pips on its face, which faces -z. All five are measured as one, so that
-- any of them sits alike in any place.
local piePose = {-0.02, 0.07, 0, -14.25, 171.8, -8.9, 10.85225}
-- Where a pie's origin lies from its looks, unturned, with the turn and scale that the script copies from its place.
local pieHeld
local function pie(n, o)
  local made = item("item_pie" .. n) { at = o.at, turn = o.turn, pose = piePose, from = o.from, touch = 0.3, alike = "pie",
    disc { radius = 0.85, depth = 0.4, sides = 16, color = "bronze" },
    pips { at = {0, 0, -0.42}, count = n, size = 1.2, color = "gold", coat = 2 } }
  local held = made.options
  local back = space.inverse(space.rotation(o.turn or {0, 0, 0}))
  pieHeld = pieHeld or { shift = space.rotate(back, space.sub(held.at, o.at)), basis = held.basis, scale = held.heldScale }
  return made
end

-- A round place that a pie fits, on a face looking -z: the script sets a pie down where the place's object is, in
-- its turn and at its scale, so the pie lies in the ring, standing out of the face. A smaller place holds it smaller.
local function place(name, at, from, size)
  size = size or 1
  local shift = space.times(space.add(pieHeld.shift, {0, 0, -0.25}), size)
  return group { at = at,
    disc { at = {0, 0, 0.05}, radius = size, hole = 0.86 * size, depth = 0.12, bevel = 0, sides = 18, color = "turquoise", glow = 0.35 },
    patch { at = {0, 0, 0.04}, points = regular(18, 0.86 * size), color = "black" },
    object(name) { at = shift, basis = pieHeld.basis, localScale = pieHeld.scale * size, from = from,
      touch = { at = space.times(shift, -1), size = {2 * size, 2 * size, 0.8} } } }
end

-- A rhythm as a row of marks: a dot for a short press, a bar for a long one, read from the left.
local function rhythm(beats)
  local marks, x = {}, -(#beats - 1) * 0.65
  for i, beat in ipairs(beats) do
    if beat == "L" then
      marks[#marks + 1] = box { at = {x + (i - 1) * 1.3, 0, -0.05}, size = {1.05, 0.34, 0.08}, color = "gold", glow = 0.35 }
    else
      marks[#marks + 1] = patch { at = {x + (i - 1) * 1.3, 0, -0.05}, points = regular(10, 0.2), color = "gold", glow = 0.35 }
    end
  end
  return mural { size = {#beats * 1.3 + 0.8, 1.3}, face = "slate", border = "dark", marks }
end

-- The band as it shines: sunk into the foot of the plinth, under the cover that the stone's own gate carries down.
local lit = { material = "light", color = 0xffcf5a, castsShadow = false }
local function litBand() return box { at = {0, 0.6, -0.1}, size = {3.4, 0.36, 0.04}, material = lit.material, color = lit.color, castsShadow = false } end
local function bandCover() return box { at = {0, 0.6, -0.17}, size = {3.6, 0.5, 0.08}, color = "ink" } end

-- A signal stone's plinth and what is carved on it: its number, and the dark band along its foot that lights once
-- its rhythm has been given.
local function plinth(n, tone)
  return { block { at = {0, 0, 0.9}, size = {4.2, 3.6, 1.8}, color = "stone", tone = tone, bevel = 0.12 },
           group { at = {-1.5, 2.6, -0.04}, glyph { sign = n, size = 0.9, color = "trim", coat = 2 } },
           box { at = {0, 0.6, -0.04}, size = {3.6, 0.5, 0.1}, color = "ink" },
           n < 4 and litBand() or nil }
end

-- Looks that an object carries but that stand elsewhere: `at` and `turn` in the level, the object's own frame given.
local function carried(frameAt, frameTurn, at, turn, nodes)
  local back = space.inverse(space.rotation(frameTurn))
  return group { at = space.rotate(back, space.sub(at, frameAt)), turn = turn - frameTurn, nodes }
end

-- The drum over a signal stone: plain stone that turns, and says nothing.
local function drum(n)
  return object("rotatorHint" .. n) { at = {0, 3.6, 0.9}, axis = "y",
    cylinder { radius = 0.9, height = 1.6, sides = 10, color = "stone", tone = 0.9 } }
end

-- A signal stone in its plinth, the drum above it and its tablet; the two lights are the level's own.
local function signalStone(n, o)
  return object(o.name) { at = o.at, turn = o.turn,
    plinth(n),
    button("button" .. n) { at = {0, 1.9, 0}, size = 1.6, color = "bronze", from = o.from, touch = 0.3 },
    drum(n),
    group { at = {0, 6.1, 0.4}, rhythm(o.beats) },
  }
end

-- The two lights above a signal stone: the small one flashes for a short press, the long one for a long press. Each
-- sits dark in its socket and comes out of it alight, a cold blue against the warm stone.
local function lights(n, at, turn)
  local function socket(x, size) return box { at = {x, 0, 0.12}, size = size, color = "ink", bevel = 0.05 } end
  return group { at = at, turn = turn,
    socket(-1.2, {0.95, 0.95, 0.7}), socket(0.9, {1.8, 0.8, 0.7}),
    object("blinkShort" .. n) { at = {-1.2, 0, 0.3}, slides = {0, 0, -0.75},
      ball { radius = 0.36, sides = 10, color = 0xfff6e0, glow = 1, castsShadow = false } },
    object("blinkLong" .. n) { at = {0.9, 0, 0.3}, slides = {0, 0, -0.75},
      box { size = {1.5, 0.5, 0.5}, color = 0xfff6e0, glow = 1, castsShadow = false } } }
end

-- Dressed posts and a lintel round an arch of a side wall, low enough for the flights over the wall to clear.
local function sideGate(o)
  return group { at = o.at, turn = 180,
    each({-1, 1}, function(side) return pillar { at = {side * 4.8, 0, 0}, size = {1.6, 6.4, 2.8}, color = "pale" } end),
    block { at = {0, 5.45, 0}, size = {11.2, 1.1, 3}, bevel = 0.15, color = "pale" },
    frieze { at = {0, 6, -1.55}, length = 10, height = 0.8 } }
end

-- The sunken court -------------------------------------------------------------------------------------------------

local court = {
  terrace { at = {0, 0, -6}, size = {70, 50}, depth = 2, stone = 8 },
  paving { at = {0, 0.06, -6}, size = {22, 40}, worn = 0.2, stone = 5 },
  view "camMain" { at = {0, 10, -40}, look = {0, 4, -4} },
  view "camMenu" { at = {6, 16, -48}, look = {0, 6, 10} },
  -- The side walls with their arches, and the low wall to the south.
  group { at = {-14, 0, -12}, turn = 90, wall { size = {28, 6, 2}, openings = {{8, 5.5, x = -2}}, course = 3 },
    sideGate { at = {-2, 0, 0} } },
  group { at = {14, 0, -12}, turn = -90, wall { size = {28, 6, 2}, openings = {{8, 5.5, x = 2}}, course = 3 },
    sideGate { at = {2, 0, 0} } },
  -- Worn paths lead to every way out of the court.
  group { at = {0, 0.09, 0},
    trail { points = {{-3, -12}, {-12.5, -10}}, width = 3.4, color = "pale" },
    trail { points = {{3, -12}, {12.5, -10}}, width = 3.4, color = "pale" },
    trail { points = {{3, -4}, {12.5, 10}}, width = 3.4, color = "pale" },
    trail { points = {{-3, -4}, {-12.5, 10}}, width = 3.4, color = "pale" } },
  group { at = {0, 0, -30}, wall { size = {28, 2.4, 1.6}, coping = true } },
  zoom "left" { at = {-14, 3, -10}, size = {3, 5.5, 8}, from = "camMain" },
  zoom "right" { at = {14, 3, -10}, size = {3, 5.5, 8}, from = "camMain" },
  -- The first stone's slab, which sinks once the first rhythm has been given.
  object "blockerB" { at = {14, 0, -10}, slides = {0, -5.7, 0},
    block { size = {1.6, 5.5, 7.8}, color = "stone", tone = 0.95, bevel = 0.1 },
    glyph { at = {-0.85, 3, 0}, turn = 90, sign = 1, size = 2.2, color = "trim", coat = 2 },
    carried({14, 0, -10}, 0, {-34, 0, -2}, -60, bandCover()) },
  sandDrift { at = {-12.8, 0, -22}, turn = 90, length = 14, height = 1.6, reach = 3 },
  sandDrift { at = {12.8, 0, 4}, turn = -90, length = 10, height = 1.4, reach = 3 },
  note "note1" { at = {-3.5, 1.8, -14.3}, turn = {-60, 10, 0}, from = "camMain" },
  group { at = {-3.5, 0, -14}, boulder { size = {2.6, 1.6, 2}, color = "stone" } },
  pie(4, { at = {1.5, 0.9, -17}, turn = {-20, 10, 0}, from = "camMain" }),
  jar "pot1" { at = {4, 0, -13}, shards = {"pot1_1", "pot1_2", "pot1_3"}, from = "camMain" },
  object "Cube" { at = {-9, 0, -26}, turn = 25, block { size = {2.4, 1.6, 2.4}, color = "stone", bevel = 0.15 } },
  object "snakeCenter" { at = {0, 0.1, -12}, disc { turn = {90, 0, 0}, radius = 2.4, hole = 2.0, depth = 0.1, sides = 20, color = "dark" } },
  each({-1, 1}, function(side) return group { at = {side * 9, 0, 5}, turn = side * -10, knight { height = 7.5 } } end),

  -- The two back gates, each in its own wall.
  object "empGo3" { at = {16, 0, 14},
    object "pillarC" { turn = -40, gateway { size = {12, 6.6, 2}, opening = {6, 5.8} },
      object "blockerC" { slides = {0, -6, 0}, door { size = {6, 5.8, 1}, color = "dark" },
        glyph { at = {0, 3.4, -0.56}, sign = 2, size = 2, color = "pale", coat = 2 },
        carried({16, 0, 14}, -40, {34, 0, -2}, 60, bandCover()) } },
    signalStone(3, { name = "go3", at = {12, 0, 16}, turn = 0, beats = {"S", "L", "S", "S", "L"}, from = "camDeviceC" }) },
  lights(3, {28, 7.6, 30}, 0),
  object "empGo4" { at = {-16, 0, 14},
    object "pillarD" { turn = 40, gateway { size = {12, 6.6, 2}, opening = {6, 5.8} },
      object "blockerD" { slides = {0, -6, 0}, door { size = {6, 5.8, 1}, color = "dark" },
        glyph { at = {0, 3.4, -0.56}, sign = 3, size = 2, color = "pale", coat = 2 },
        carried({-16, 0, 14}, 40, {28, 0, 30}, 0, bandCover()) } },
    signalStone(4, { name = "go4", at = {-12, 0, 16}, turn = 0, beats = {"S", "L", "S", "S", "L", "S"}, from = "camDeviceD" }) },
  lights(4, {-28, 7.6, 30}, 0),
  zoom "backRight" { at = {15.2, 3, 13}, turn = -40, size = {6, 5.8, 3}, from = {"camMain", "camFront"} },
  zoom "backLeft" { at = {-15.2, 3, 13}, turn = 40, size = {6, 5.8, 3}, from = {"camMain", "camFront"} },
}

-- The alcoves of the signal stones --------------------------------------------------------------------------------

local alcoves = {
  -- The first, through the left arch.
  terrace { at = {-30, 0, -8}, size = {26, 30}, depth = 2 },
  group { at = {-43, 0, -8}, turn = 90, wall { size = {30, 11, 2} } },
  group { at = {-30, 0, 7}, turn = 180, wall { size = {26, 6, 2} } },
  group { at = {-30, 0, -23}, wall { size = {26, 6, 2} } },
  signalStone(1, { name = "go1", at = {-34, 0, -2}, turn = -60, beats = {"S", "S", "S", "L"}, from = "camDeviceA" }),
  lights(1, {-34, 7.6, -2}, -60),
  object "empGo1" { at = {-34, 0, -2} },
  view "camDeviceA" { at = {-24, 6.5, -12}, look = {-34, 3.2, -2} },
  object "noteRock" { at = {-30.4, 0, -1.4}, slides = {3, 0, -1.6}, from = "camDeviceA", boulder { size = {3.5, 1.8, 3.1}, color = "stone" } },
  note "note2" { at = {-30.6, 0.12, -1.2}, turn = {-80, 90, 0}, from = "camDeviceA" },
  jar "pot2" { at = {-31.5, 0, -8.5}, shards = {"pot2_1", "pot2_2", "pot2_3"}, from = "camDeviceA" },

  -- The second, behind the right arch; the flap of the third note in the pillar beside it.
  terrace { at = {30, 0, -8}, size = {26, 30}, depth = 2 },
  group { at = {43, 0, -8}, turn = -90, wall { size = {30, 11, 2} } },
  group { at = {30, 0, 7}, turn = 180, wall { size = {26, 6, 2} } },
  group { at = {30, 0, -23}, wall { size = {26, 6, 2} } },
  object "go2" { at = {34, 0, -2}, turn = 60,
    plinth(2, 0.82),
    drum(2),
    button "button2" { at = {0, 1.9, 0}, size = 1.6, color = "bronze", from = "camDeviceB", touch = 0.3 },
    group { at = {0, 6.1, 0.4}, rhythm({"S", "S", "L", "S"}) } },
  lights(2, {34, 7.6, -2}, 60),
  object "empGo2" { at = {27, 0, 2},
    object "pillarB" { block { at = {0, 0, 0.8}, size = {4, 6, 1.6}, color = "pale", bevel = 0.1 },
      plate { at = {0, 2.6, -0.05}, size = {2.4, 2.4}, depth = 0.2, color = "ink" } },
    object "flap" { at = {0, 2.6, -0.45}, slides = {0, -2.7, 0},
      mural { size = {2.8, 2.8}, depth = 0.3, face = "stone", border = "dark",
        glyph { at = {0, 0, -0.05}, sign = "order", size = 1.8, color = "dark" } } } },
  group { at = {27, 0, 2}, note "note3" { at = {0, 2.6, -0.3}, from = "camDeviceB" } },
  view "camDeviceB" { at = {24, 6.5, -12}, look = {32, 3.2, -1} },
  pie(3, { at = {25, 0.9, -4}, turn = {-15, -20, 0}, from = "camDeviceB" }),
  jar "pot4" { at = {32.5, 0, -7.5}, shards = {"pot_4_1", "pot_4_2", "pot_4_3", "pot_4_4"}, from = "camDeviceB" },

  -- The third and fourth, behind the back gates.
  terrace { at = {28, 0, 26}, size = {24, 22}, depth = 2 },
  group { at = {28, 0, 37}, wall { size = {24, 10, 2} } },
  group { at = {40, 0, 26}, turn = -90, wall { size = {22, 10, 2} } },
  view "camDeviceC" { at = {27, 7, 18}, look = {28, 3.8, 30} },
  pie(1, { at = {32, 0.9, 25}, turn = {-15, 30, 0}, from = "camDeviceC" }),
  jar "pot5" { at = {23.5, 0, 27}, shards = {"pot_5_1", "pot_5_2", "pot_5_3"}, from = "camDeviceC" },

  terrace { at = {-28, 0, 26}, size = {24, 22}, depth = 2 },
  group { at = {-28, 0, 37}, wall { size = {24, 10, 2} } },
  group { at = {-40, 0, 26}, turn = 90, wall { size = {22, 10, 2} } },
  -- The fourth alcove's view rides a crane that turns about the alcove's middle.
  object "deviceDCrane" { at = {-28, 0, 30},
    view "camDeviceD" { at = {0, 7, -12}, look = {0, 3.8, 0} } },
  pie(2, { at = {-32, 0.9, 25}, turn = {-15, -30, 0}, from = "camDeviceD" }),
  jar "pot7" { at = {-23.5, 0, 27}, shards = {"pot7_1", "pot7_2", "pot7_3", "pot7_4"}, from = "camDeviceD" },
}


-- The temple's front ----------------------------------------------------------------------------------------------

local machineAt = {3.2, 0, 3.5}

local front = {
  view "camFront" { at = {0, 9, -6}, look = {0, 4.5, 14} },
  pylon { at = {0, 0, 20}, size = {22, 14, 2.6}, opening = {8, 10}, towers = {13, 18}, sign = "order", course = 3.5 },
  wall { at = {-12.2, 0, 20}, size = {3, 11, 2.4} }, wall { at = {12.2, 0, 20}, size = {3, 11, 2.4} },
  -- Unseen leaves in the corners where the wall meets the towers, reaching into both: the joints of the blocks and
  -- the towers' faces leave the corner a seam that hides nothing of the gallery behind.
  group { color = "stone", raw { { kind = "box", unseen = true, at = {-12, 7.35, 19.55}, size = {4, 14.5, 0.8} },
                                 { kind = "box", unseen = true, at = {12, 7.35, 19.55}, size = {4, 14.5, 0.8} } } },
  zoom "front" { at = {0, 3, 8}, size = {12, 6, 8}, from = "camMain" },
  -- The double door that the table opens.
  object "closed1" { at = {-2, 0, 19.4}, slides = {-4, 0, 0}, door { size = {4, 10, 0.8}, color = "dark" } },
  object "closed2" { at = {2, 0, 19.4}, slides = {4, 0, 0}, door { size = {4, 10, 0.8}, color = "dark" } },
  zoom "down1" { at = {0, 5, 20}, size = {8, 10, 3}, from = "camFront" },
  sandDrop "PParticlesSand" { at = {0, 10.2, 19}, width = 8 },
  view "camActionDoorOpen" { at = {0, 8, 6}, look = {0, 5, 20} },

  -- The table of the pies, with the carving of their order above its places.
  group { at = {0, 0, 12.5},
    block { at = {0, 0, 0.6}, size = {11, 3.2, 1.2}, color = "pale", bevel = 0.12 },
    panel { at = {0, 4.7, 0}, size = {11, 4.4}, depth = 0.4 },
    each({4, 2, 5, 3, 1}, function(n, i)
      return group { at = {(i - 3) * 2.1, 6.05, -0.45}, pips { count = n, size = 1.35, color = "pale", coat = 2 } }
    end),
    place("c1", {-4.2, 3.95, -0.4}, "camTablePuzzle"), place("c2", {-2.1, 3.95, -0.4}, "camTablePuzzle"),
    place("c3", {0, 3.95, -0.4}, "camTablePuzzle"), place("c4", {2.1, 3.95, -0.4}, "camTablePuzzle"),
    place("c5", {4.2, 3.95, -0.4}, "camTablePuzzle"),
    -- Under each place a small arrow up: a tap on a pie that is set gives it back.
    each(-2, 2, function(i) return group { at = {i * 2.1, 2.85, -0.04}, glyph { sign = "arrow", size = 0.5, color = "pale", coat = 2 } } end) },
  zoom "table" { at = {0, 4.8, 12}, size = {11, 5.4, 2}, from = "camFront" },
  view "camTablePuzzle" { at = {0, 5.6, 1.5}, look = {0, 5, 12.5} },

  -- The machine before the table on the right, whose lid lifts when the fourth rhythm is given: the fifth pie lies
  -- under it, in sight of the table's view. The fourth stone's band shines when the lid lifts.
  object "empMachine" { at = machineAt,
    block { at = {0, 0, 0.8}, size = {3, 2.4, 2.4}, color = "stone", bevel = 0.1 },
    object "blockerE" { at = {0, 2.4, 0}, slides = {0, 2.2, 0},
      block { size = {2.8, 2, 2.2}, color = "pale", bevel = 0.1 },
      glyph { at = {0, 1, -1.14}, sign = 4, size = 1.2, color = "trim", coat = 2 },
      carried(space.add(machineAt, {0, 2.4, 0}), 0, {-28, -2.2, 30}, 0, litBand()) } },
  pie(5, { at = space.add(machineAt, {0, 3.1, -0.5}), turn = {-30, 0, 0}, from = {"camFront", "camTablePuzzle"} }),
  jar "pot12" { at = {-8.5, 0, 11}, shards = {"pot12_1", "pot12_2", "pot12_3"}, from = "camFront" },
  object "goLongBlinkInactive" { at = {-8.5, 3.4, 13.5}, box { size = {1.4, 0.4, 0.4}, color = "dark" } },
  object "goShortBlinkInactive" { at = {-10.3, 3.4, 13.5}, ball { radius = 0.32, sides = 8, color = "dark" } },
}

-- The gallery of the scales ---------------------------------------------------------------------------------------

-- The sums of the scales, one per board: the spots in their order along the board and what stands between them.
local sums = {
  { spots = {"ss1", "ss2", "ss3"}, signs = {"=", "+"} },
  { spots = {"ss4", "ss5", "ss6", "ss7"}, signs = {"+", "=", "+"} },
  { spots = {"ss8", "ss9", "ss10"}, signs = {"=", "-"} },
  { spots = {"ss11", "ss12", "ss13", "ss14"}, signs = {"-", "=", "-"} },
  { spots = {"ss15", "ss17", "ss16", "ss18"}, signs = {"+", "=", "+"} },
}

-- The signs between the spots, crimson and as tall as the gap between two rings allows; or alight.
local function signMark(sign, at, alight)
  local bar = function(y, turn)
    if alight then return box { at = {0, y, 0}, turn = turn, size = {0.66, 0.17, 0.06}, material = lit.material, color = lit.color, castsShadow = false } end
    return box { at = {0, y, 0}, turn = turn, size = {0.62, 0.14, 0.08}, color = "trim", glow = 0.15 }
  end
  if sign == "=" then return group { at = at, bar(0.16), bar(-0.16) } end
  if sign == "+" then return group { at = at, bar(0), bar(0, {0, 0, 90}) } end
  return group { at = at, bar(0) }
end

-- Board k: its stem, the lock that opens the next board, the zoom, and the spots with the signs between. It hangs on
-- the gallery's left wall, facing +x, between two arches. Its spots are smaller than the table's places, so that four
-- of them and their signs fit between the arches.
local spotStep, spotSize = 2.25, 0.72

-- A board's sum alight, as its board holds it: the signs shine and a band shines under the spots. What opens the
-- next board carries it, hidden in the sill below (or, for the last board, in the coping above) until the sum holds.
local function sumAlight(k)
  local sum, marks = sums[k], {}
  local n = #sum.spots
  for i = 1, n - 1 do marks[#marks + 1] = signMark(sum.signs[i], {(i - (n + 1) / 2) * spotStep + spotStep / 2, 4, -0.53}, true) end
  marks[#marks + 1] = box { at = {0, 3.02, -0.1}, size = {(n - 1) * spotStep + 2 * spotSize, 0.16, 0.05}, material = lit.material, color = lit.color, castsShadow = false }
  return marks
end
local function scaleBoard(k, z)
  local sum = sums[k]
  local children = {}
  local n = #sum.spots
  local width = (n - 1) * spotStep + 2 * spotSize + 0.6
  for i, spot in ipairs(sum.spots) do
    local x = (i - (n + 1) / 2) * spotStep
    children[#children + 1] = place(spot, {x, 4, -0.4}, "camBoard" .. k, spotSize)
    if sum.signs[i] then children[#children + 1] = signMark(sum.signs[i], {x + spotStep / 2, 4, -0.45}) end
  end
  local board = { at = {-7.6, 0, z}, turn = -90,
    panel { at = {0, 4, -0.02}, size = {width, 2.4}, depth = 0.4 },
    box { at = {0, 0.4, -0.4}, size = {width + 0.6, 0.8, 0.8}, color = "pale" } }
  if k > 1 then
    local names = {"lblTwo", "lblThree", "lblFour"}
    -- The lock of this board, a slab over its spots that the board before it slides up out of the way.
    board[#board + 1] = object("lock" .. (k - 1)) { at = {0, 2.4, -1.1}, slides = {0, 3.8, 0},
      block { size = {width + 0.3, 3.2, 0.5}, color = "stone", tone = 0.95, bevel = 0.1 },
      group { at = {-10, -2.4 - 3.8, 1.1}, sumAlight(k - 1) },
      (names[k - 1] and object(names[k - 1]) or group) { at = {0, 1.6, -0.3}, glyph { sign = k, size = 1.2, color = "dark", coat = 2 } } }
  else
    board[#board + 1] = group { at = {0, 6.6, -0.1}, glyph { sign = k, size = 1.2, color = "trim", coat = 2 } }
    board[#board + 1] = object "lblOne" { at = {0, 1.6, -0.05}, glyph { sign = 1, size = 0.8, color = "dark" } }
  end
  board[#board + 1] = zoom("board" .. k) { at = {0, 4, -1.2}, size = {width + 0.3, 3, 1}, from = "camDown" .. (k + 1) }
  -- The spots stand in the level itself, where the board holds them.
  return { object("empBoard" .. k)(board), group { at = {-7.6, 0, z}, turn = -90, children } }
end

local gallery = {
  terrace { at = {0, 0, 68}, size = {30, 90}, depth = 2, stone = 10 },
  paving { at = {0, 0.06, 68}, size = {15, 86}, worn = 0.25, stone = 5 },
  group { at = {8.4, 0, 67}, turn = -90, wall { size = {86, 11, 1.6}, course = 3.6 } },
  group { at = {-8.4, 0, 67}, turn = 90, wall { size = {86, 11, 1.6}, course = 3.6 } },
  box { at = {-7.1, 11.15, 67}, size = {1.2, 1.9, 86}, color = "pale" },
  each(1, 7, function(k)
    return view("camDown" .. k) { at = {0, 7, 14 + 10 * k}, look = k == 7 and {0, 3, 104} or {-4, 4.5, 30 + 10 * k} }
  end),
  each(2, 7, function(k)
    return { group { at = {0, 0, 18 + 10 * k}, arch { opening = {11.4, 10}, depth = 1.2, width = 0.8 } },
             zoom("down" .. k) { at = {0, 4.5, 18 + 10 * k}, size = {9, 8, 1.6}, from = "camDown" .. (k - 1) } }
  end),
  each(1, 5, function(k)
    local z = 33 + 10 * k
    return { view("camBoard" .. k) { at = {2.8, 5.3, z}, look = {-7.6, 4, z} },
             -- Each scale's cut-away shows what it opens: the next scale's lock, or for the last the key's door.
             k < 5 and view("camActionBoard" .. k) { at = {3, 6.5, z + 6}, look = {-7.6, 5.4, z + 10} }
               or view("camActionBoard" .. k) { at = {1, 6.5, 97}, look = {-7.5, 3.5, 109} } }
  end),
  scaleBoard(1, 43), scaleBoard(2, 53), scaleBoard(3, 63), scaleBoard(4, 73), scaleBoard(5, 83),
  sandDrift { at = {7.2, 0, 50}, turn = -90, length = 30, height = 1.2, reach = 2.4 },
}

-- The court of the stones, the key's room and the portal ----------------------------------------------------------

-- Where the chart of the rays hangs, and the stones whose rays it asks for.
local chartAt = {5, 6.7, 109.1}
local raysWanted = { [3] = true, [5] = true, [7] = true, [9] = true }

local lowerCourt = {
  -- The back wall of the gallery: the key's door on the left, the arch to the portal, the chart of the rays.
  group { at = {0, 0, 110}, wall { size = {17, 11, 1.6}, openings = {{4, 7, x = -7.5}, {3.6, 9.5, x = 0.6}} } },
  object "doorOne" { at = {-7.5, 0, 109.1}, slides = {0, -7.4, 0}, door { size = {4, 7, 0.6}, color = "dark" },
    carried({-7.5, 0, 109.1}, 0, {-7.6, 7.4, 83}, -90, sumAlight(5)) },
  -- Beside the key's door, the number and the sign of the last scale, which opens it.
  group { at = {-3.5, 4.4, 109.1}, mural { size = {2.2, 3.4}, depth = 0.2, face = "slate", border = "dark",
    group { at = {0, 0.8, -0.06}, glyph { sign = 5, size = 1.1, color = "trim", coat = 2 } },
    signMark("=", {0, -0.2, -0.06}),
    group { at = {0, -1.05, -0.06}, turn = {0, 0, 90}, glyph { sign = "arrow", size = 0.6, color = "trim", coat = 2 } } } },
  zoom "chestZoom" { at = {-7.5, 3.5, 109}, size = {4, 7, 1.6}, from = "camDown7" },
  zoom "down8" { at = {0.6, 4.5, 110}, size = {3.6, 9, 1.6}, from = "camDown7" },
  -- The chart of the rays: a place for each stone, the four that must stand together ringed in gold. A stone's ray
  -- lights its place while it stands, so the chart fills as the stones swing and empties as they calm.
  group { at = chartAt, mural { size = {5, 5}, face = "slate", border = "dark",
    each(1, 9, function(i)
      local at = cell(i - 1, 3, 3, 1.5, -0.07)
      return { plate { at = at, depth = 0.14, bevel = 0.06, points = regular(12, 0.6, 15), color = "ink" },
               raysWanted[i] and disc { at = {at[1], at[2], -0.1}, radius = 0.72, hole = 0.6, depth = 0.08, bevel = 0, sides = 18, color = "gold" } or nil }
    end) } },
  -- Under it, how a stone is worked: pushed aside, it swings, and its ray stands while it swings.
  group { at = {5, 2.4, 109.1}, mural { size = {4.6, 2.6}, depth = 0.2, face = "slate", border = "dark",
    box { at = {0, -0.5, -0.06}, size = {0.7, 0.95, 0.1}, color = "pale" },
    box { at = {0, 0.5, -0.06}, size = {0.16, 1.05, 0.1}, color = "gold", glow = 0.6 },
    group { at = {1.6, 0.55, -0.06}, glyph { sign = "hourglass", size = 0.8, color = "pale", coat = 2 } },
    group { at = {-1.05, -0.5, -0.06}, turn = {0, 0, 90}, glyph { sign = "arrow", size = 0.85, color = "trim", coat = 2 } },
    group { at = {1.05, -0.5, -0.06}, turn = {0, 0, -90}, glyph { sign = "arrow", size = 0.7, color = "trim", coat = 2 } } } },
  view "camLaserPuzzle" { at = {4.6, 10, 91.5}, look = {4.8, 2.6, 104.5} },
  view "camActionLaserPuzzle" { at = {-7, 4.6, 112.6}, look = {-7.5, 2, 121} },
  zoom "laserPuzzle" { at = {4.5, 1.5, 101}, size = {9, 3, 9}, from = "camDown7" },

  -- The room of the key, behind the door that the last scale opens.
  terrace { at = {-8, 0, 120}, size = {10, 18}, depth = 2, stone = 5 },
  group { at = {-3, 0, 120}, turn = 90, wall { size = {18, 11, 1.6} } },
  group { at = {-8, 0, 129}, wall { size = {10, 11, 1.6} } },
  view "camChest" { at = {-7.5, 4, 114.8}, look = {-7.5, 1.9, 121} },
  group { at = {-7.5, 0, 121}, block { at = {0, 0, 0.8}, size = {5, 3.4, 1.6}, color = "pale", bevel = 0.1 } },
  object "keyDoorR" { at = {-6.8, 1.7, 120.6}, slides = {1.4, 0, 0}, block { size = {1.4, 2.6, 0.3}, color = "stone" } },
  object "keyDoorL" { at = {-8.2, 1.7, 120.6}, slides = {-1.4, 0, 0}, block { size = {1.4, 2.6, 0.3}, color = "stone" } },
  item "item_chestKeyPickup" { at = {-7.5, 1.7, 121}, pose = {-0.01, 0, 0, -11.4, -56.46, -137.2, 25}, from = "camChest", portalKey {} },

  -- The portal's court.
  terrace { at = {8, 0, 126}, size = {26, 30}, depth = 2, stone = 6 },
  view "camDown8" { at = {1, 6.5, 114}, look = {1, 7, 133} },
  object "portalGate" { at = {1, 0, 133},
    portal { energy = "portalEnergy", target = "placeKey", placed = "chestKey", keyFrom = "camDown8" },
    object "portal" { at = {0, 8.6, 0}, touch = { size = {9.2, 9.2, 1} }, from = "camDown8" },
    view "camThroughPortal" { facing = "portalEnergy", distance = 1 },
  },
  wall { at = {8, 0, 141}, size = {26, 8, 1.6} },
  each({-1, 1}, function(side) return banner { at = {1 + side * 8, 9, 134}, size = {2.4, 6}, sign = "order" } end),
}

-- The nine stones, three rows of three as the chart shows them; a ray of light stands over a stone while it swings
-- far enough, and a dark stub while it stands.
local stones = {}
for i = 1, 9 do
  local col, row = (i - 1) % 3, math.floor((i - 1) / 3)
  local at = {2.2 + col * 2.3, 0, 104 - row * 2.5}
  stones[#stones + 1] = object("b" .. i) { at = at, axis = "y", from = "camLaserPuzzle", touch = 0.3,
    block { size = {1.2, 1.6, 0.5}, color = "bronze", bevel = 0.08 },
    glyph { at = {0, 0.9, -0.3}, sign = i, size = 0.6, color = "gold", coat = 2 } }
  local place = space.add(space.sub(chartAt, {at[1], 1.6, at[3]}), cell(i - 1, 3, 3, 1.5, -0.2))
  stones[#stones + 1] = object("r" .. i) { at = {at[1], 1.6, at[3]},
    box { at = {0, 1.6, 0}, size = {0.25, 3.2, 0.25}, color = "gold", glow = 0.9 },
    plate { at = place, depth = 0.06, points = regular(12, 0.5, 15), material = lit.material, color = lit.color, castsShadow = false } }
  stones[#stones + 1] = object("rs" .. i) { at = {at[1], 1.6, at[3]},
    box { at = {0, 0.2, 0}, size = {0.3, 0.4, 0.3}, color = "dark" } }
end

-- The world around -------------------------------------------------------------------------------------------------

local world = {
  object "Plane" { horizon { at = {0, -3, 50}, floor = "sand", hills = 16, distance = 420, height = 60, dunes = true } },
  pyramid { at = {-90, -3, 260}, size = {120, 78}, steps = 7 },
  pyramid { at = {120, -3, 300}, size = {80, 50}, steps = 5 },
}

group { court, alcoves, front, gallery, lowerCourt, stones, world }
