-- The ruin of the four wind machines. A lower court with the chest of sixteen buttons on the right, the pickaxe in the
-- left corner and the third machine at the back; a middle terrace with the lidded rotors of the first machine, the
-- drawbridge that they let down to the far terrace, and across a chasm on the right the portal behind a drawbridge of its
-- own; above, the second and fourth machines beside the steps, a cracked wall before the top terrace, and on the top the
-- ball, the big laser, the first machine's sails and a cracked pillar.

theme "sands"

-- A jar and its shards, pot_1 to pot_n.
local function pot(name, count, at, from)
  local shards = each(1, count, function(i) return name .. "_" .. i end)
  return jar(name) { at = at, shards = shards, from = from }
end

-- An arrow from the hub out to `length`, `degrees` clockwise from straight up: a shaft, a broad head and a hub, so that
-- which end is the point is plain from any distance. The rotors carry it raised, and their pictures carry it painted.
local function arrowPoints(degrees, length)
  local base, side = clock(degrees, length * 0.55), clock(degrees + 90, length * 0.34)
  local tip = clock(degrees, length)
  return {{tip[1], tip[2]}, {base[1] + side[1], base[2] + side[2]}, {base[1] - side[1], base[2] - side[2]}}
end

local function raisedArrow(length, z)
  return { plate { at = {0, length * 0.3, z}, size = {length * 0.2, length * 0.6}, depth = 0.3, bevel = 0.08, color = "turquoise" },
           plate { at = {0, 0, z}, points = arrowPoints(0, length), depth = 0.34, bevel = 0.1, color = "turquoise" },
           disc { at = {0, 0, z - 0.02}, radius = length * 0.15, depth = 0.38, sides = 12, color = "gold" } }
end

-- The picture of a rotor: its arrow `notch` sixths of a turn anticlockwise from straight up.
local function dialPicture(at, notch)
  local degrees, length = -60 * notch, 0.74
  local neck = clock(degrees, length * 0.6)
  return group { at = at,
    disc { radius = 0.9, depth = 0.08, bevel = 0, sides = 16, color = "dark" },
    ticks { at = {0, 0, -0.09}, count = 6, radius = 0.62, length = 0.24, width = 0.1, color = "pale" },
    stroke { at = {0, 0, -0.12}, points = {{0, 0}, {neck[1], neck[2]}}, width = 0.16, coat = 2, color = "gold", glow = 0.4 },
    patch { at = {0, 0, -0.12}, points = arrowPoints(degrees, length), coat = 2, color = "gold", glow = 0.4 },
    patch { at = {0, 0, -0.12}, points = regular(10, 0.16), coat = 3, color = "gold", glow = 0.4 } }
end

-- The two rotors of a machine on their board, and above them the picture of how they are to stand: the left one
-- straight up, the right one on its mark. A rotor rests on six places, so its rim has six grips and the board six marks.
-- The second, third and fourth machines drive the big laser: each has a red lamp over its picture that is dark until
-- the laser burns, and `lampAt` is where it hangs.
local lampAt = {0, 4.72, -0.3}

local function lamp(lit)
  return lit and disc { at = {0, 0, -0.12}, radius = 0.4, depth = 0.1, sides = 12, color = 0xFF5A3C, glow = 1, castsShadow = false }
      or { disc { at = {0, 0, 0.1}, radius = 0.52, depth = 0.2, sides = 12, color = "iron" },
           disc { at = {0, 0, -0.1}, radius = 0.38, depth = 0.05, sides = 12, color = 0x4A1A16, shade = 0.6 } }
end

-- Where the boards of the laser's three machines stand.
local laserAt = {-10, 21.3, 86}
local laserBoards = { m2 = {12, 16.6, 69.6}, m3 = {-14.3, 2.6, 14.6}, m4 = {-4, 8.6, 59.6} }

local function rotorBoard(first, second, mark, from, lamped)
  return {
    panel { size = {7.2, 4}, depth = 0.4 },
    each({{first, -1.7}, {second, 1.7}}, function(rotor)
      return { ticks { at = {rotor[2], 0, -0.05}, count = 6, radius = 1.35, length = 0.34, width = 0.16, color = "pale" },
               dial(rotor[1]) { at = {rotor[2], 0, -0.1}, radius = 1.2, depth = 0.4, axis = "z", pointer = false, notches = 6, from = from,
                 raisedArrow(1.08, -0.4) } }
    end),
    group { at = {0, 3.1, 0}, mural { size = {4.6, 2.2}, depth = 0.2, face = "stone", border = "dark",
      dialPicture({-1.1, 0, -0.1}, 0), dialPicture({1.1, 0, -0.1}, mark) } },
    lamped and group { at = lampAt, block { at = {0, -0.75, 0.3}, size = {1.5, 1.1, 0.4}, color = "dark" }, lamp(false) } or nil,
  }
end

-- A drawbridge, `width` across and `length` long, standing up from its hinge at the origin with its face to -z and its
-- back to the gap; turned 90 degrees about x it lies flat across the gap with its face on top. Iron bands cross it, and
-- its face bears `sign` in `ink`, which goes underfoot once it is down.
local function drawbridge(width, length, sign, ink)
  return { block { at = {0, 0, 0.35}, size = {width, length, 0.7}, color = "paving", tone = 0.95 },
           each({0.18, 0.5, 0.82}, function(k)
             return block { at = {0, length * k - 0.15, 0.02}, size = {width + 0.1, 0.3, 0.12}, color = "iron" }
           end),
           sign and glyph { at = {0, length * 0.5 + 0.3, -0.04}, sign = sign, size = 2.2, color = ink or "dark" } or nil }
end

-- A wind machine: a tower with a hub and three sails that turn all the time.
local function windmill(sails, height)
  return {
    pillar { size = {2.6, height, 2.6}, color = "stone" },
    group { at = {0, height - 1.2, -1.5},
      disc { radius = 0.8, depth = 0.8, sides = 10, color = "iron" },
      each(1, 3, function(i)
        return object(sails[i]) { turns = {0, 0, 360}, frames = 72, eased = false,
          group { turn = {0, 0, 120 * i},
            tube { path = {{0, 0.4, -0.5}, {0, 4.6, -0.5}}, radius = 0.16, sides = 6, color = "wood" },
            block { at = {0.7, 1.2, -0.55}, size = {1.3, 3.4, 0.1}, color = "pale", tone = 1.1 },
            each(0, 2, function(k) return block { at = {0.7, 1.6 + k, -0.62}, size = {1.4, 0.08, 0.06}, color = "wood" } end) } }
      end) },
  }
end

-- The chest's settings: a row for each group of four, a lit place for a button pressed in.
local keyChart = {"#.#.", "...#", ".##.", ".#.."}
local secretChart = {"###.", "###.", "###.", "###."}

-- The lower court -------------------------------------------------------------------------------------------------------

local lower = {
  terrace { at = {0, 0, 10}, size = {70, 60}, depth = 3, stone = 6 },
  paving { at = {0, 0.08, 4}, size = {36, 26}, stone = 5, worn = 0.25 },
  view "camDownMiddle" { at = {0, 9, -24}, look = {0, 5, 10} },
  view "camMenu" { at = {4, 16, -40}, look = {0, 8, 14} },
  group { at = {0, 0.1, 0}, trail { points = {{0, -26}, {1, -14}, {0, -2}, {0, 8}} } },
  pot("pot1", 3, {-4.5, 0, -9}, "camDownMiddle"),
  pot("pot3", 3, {5.5, 0, -10}, "camDownMiddle"),
  each({-1, 1}, function(side)
    return { wall { at = {side * 19, 0, 5}, turn = side * 90, size = {30, 9, 2}, ruin = 0.3 },
             sandDrift { at = {side * 17.8, 0, 4}, turn = side * 90, length = 24, height = 1.6, reach = 3 },
             group { at = {side * 12, 0, -14}, column { height = 9, broken = side > 0 } } }
  end),

  -- The left corner: the pickaxe on a crate, and the tablet of the chest's settings.
  zoom "downLeftUp" { at = {-13, 3, 2}, size = {7, 6, 6}, from = "camDownMiddle" },
  view "camDownLeftUp" { at = {-8, 7, -8}, look = {-14, 3.5, 4} },
  crate { at = {-11.5, 0, 2}, size = 2.6 },
  item "item_pick" { at = {-11.5, 3.3, 1.8}, turn = {0, 0, 70}, pose = {-0.17, 0.53, -0.2567689, -70.146, -42.682, -315.782, 10}, from = "camDownLeftUp", pickaxe {} },
  object "Cube" { at = {-16, 0, 3}, turn = -24,
    block { at = {0, 0, 0.5}, size = {6, 8, 1}, color = "stone" },
    object "917" { at = {0, 0, -0.05},
      object "hintLeft" { at = {0, 4.6, 0},
        mural { size = {5, 5}, depth = 0.3, face = "slate", border = "bronze",
          pattern { rows = keyChart, step = 1.1, on = "gold", off = "dark", corners = 12, bevel = 0 } } } } },
  pot("pot4", 3, {-15, 0, -2}, "camDownLeftUp"),

  -- The right corner: a few steps up to a ledge.
  zoom "downRightSteps" { at = {14, 2.5, 14}, size = {6, 5, 6}, from = "camDownMiddle" },
  stairs { at = {14, 0, 12}, size = {5, 3, 5} },
  block { at = {14, 0, 18}, size = {8, 3, 6}, color = "paving" },
  view "camDownRightUp" { at = {12, 9, 8}, look = {14, 3.5, 19} },
  boulder { at = {15.5, 3, 19}, size = {2.2, 1.5, 1.6} },
  note "note1" { at = {13.5, 3.4, 18.2}, turn = {-60, 10, 0}, from = "camDownRightUp" },
  pot("pot5", 3, {11.8, 3, 19}, "camDownRightUp"),

  -- The chest of sixteen buttons, which the view before it circles.
  zoom "downRightPuzzle" { at = {9, 2.5, 2}, size = {6, 5, 5}, from = "camDownMiddle" },
  object "aroundPuzzle" { at = {9, 2.5, 2},
    view "camDownRightPuzzleVia" { at = {-4, 6, -10}, look = {0, 0, 0} },
    view "camDownRightPuzzle" { at = {0, 3.6, -7.5}, look = {0, 0.4, 0} } },
  object "empPushPuzzle" { at = {9, 0, 2},
    block { at = {0, 0, 0}, size = {5.4, 4.6, 3}, color = "stone" },
    group { at = {0, 2.3, -1.5}, mural { size = {5, 4.2}, depth = 0.1, face = "slate", border = "bronze" } },
    each(1, 4, function(k)
      return each(1, 4, function(b)
        return button("k" .. k .. "b" .. b) { at = {-1.8 + (b - 1) * 1.2, 4.1 - (k - 1) * 1.05, -1.62}, size = 0.9, color = "bronze", from = "camDownRightPuzzle" }
      end)
    end),
    -- The key's box on top of the chest: the lid slides back and the key rises.
    group { at = {0, 4.6, 0.2}, block { size = {2.4, 0.6, 2}, color = "dark" } },
    object "keyLid" { at = {0, 5.2, 0.2}, slides = {0, 0, 2.4}, eased = true,
      block { size = {2.6, 0.4, 2.2}, color = "bronze" },
      object "cube" { at = {0, 0.4, 0}, block { size = {0.6, 0.3, 0.6}, color = "gold" } },
      item "item_chestKeyPickUp" { at = {0, -0.45, 0}, scale = 0.4, slides = {0, 1.4, -2.4}, eased = true, pose = {0, 0, 0, 165.1, 127.2, 42.8, 25}, from = "camDownRightPuzzle", portalKey {} } } },

  -- The third machine, at the back of the court.
  zoom "machine3Zoom" { at = {-14.3, 4, 14.6}, size = {7, 8, 3}, from = "camDownMiddle" },
  group { at = {-14.3, 0, 16}, object "empAirPar" { windmill({"machine3s1", "machine3s2", "machine3s3"}, 14) } },
  group { at = laserBoards.m3, rotorBoard("m3r1", "m3r2", 2, "camMachine3", true) },
  view "camMachine3" { at = {-13.8, 5.5, 7.3}, look = {-14.3, 4.5, 15} },
}

-- The middle terrace ----------------------------------------------------------------------------------------------------

local middleTerrace = {
  block { at = {-1, 0, 31}, size = {22, 6, 26}, color = "stone", shade = 0.25 },
  paving { at = {-1, 6.08, 31}, size = {21, 24}, stone = 5, worn = 0.2 },
  stairs { at = {5, 0, 13}, size = {6, 6, 5} },
  zoom "middle" { at = {5, 3, 15.5}, size = {6, 6, 5}, from = "camDownMiddle" },
  view "camMiddle" { at = {3, 13, 13}, look = {4, 8, 38} },
  pot("pot6", 4, {7, 6, 24}, "camMiddle"),

  -- Under the terrace's edge on the left, the lever behind its cracked wall, and the flap of the third note.
  zoom "middleLeft" { at = {-6, 3, 16.5}, size = {9.5, 6, 3}, from = "camDownMiddle" },
  view "camLeftMiddleLeverVia" { at = {-2, 8, 4}, look = {-6, 3, 18} },
  view "camLeftMiddleLever" { at = {-5.6, 4.6, 7}, look = {-5.8, 3, 18} },
  -- The alcove of the lever, walled up with cracked stone.
  each({-2.4, 2.4}, function(x) return block { at = {-8 + x, 0, 17}, size = {1, 5.8, 2}, color = "stone" } end),
  block { at = {-8, 5.2, 17}, size = {5.8, 0.8, 2}, color = "stone" },
  object "empBrakeBridge" { at = {-8, 0, 17.2},
    block { at = {0, 0, 0.5}, size = {3.8, 5.2, 0.6}, color = "ink" },
    object "downCrackedLever" { at = {0, 1.4, -0.1}, turns = {-100, 0, 0}, eased = false, forward = "leverSteps", from = "camLeftMiddleLever",
      lever { length = 2.6 } },
    object "leverSteps" { from = "camLeftMiddleLever", touch = { at = {0, 3, -0.2}, size = {3, 3.6, 0.4} } } },
  object "downCrackedWall" { at = {-8, 0, 16.4}, from = "camLeftMiddleLever", block { size = {3.8, 5.2, 0.8}, color = "pale", mottle = 0.3 },
    stroke { at = {0, 0, -0.42}, points = {{-1.5, 4.6}, {-0.4, 3}, {0.3, 3.2}, {1.4, 1}, {0.5, 0.2}}, width = 0.12, color = "ink" } },
  each({{"downCrackedWall1", -1, 4}, {"downCrackedWall2", 0, 2}, {"downCrackedWall3", 1, 0.4}}, function(piece)
    return object(piece[1]) { at = {-8 + piece[2] * 1.1, piece[3], 16.4},
      motion = function(t) return {piece[2] * 2 * t, -piece[3] * t - 30 * phase(t, 0.95, 1), -3 * t}, {60 * t, 20 * t * piece[2], 0} end,
      block { size = {1.2, 1.2, 0.7}, color = "pale" } }
  end),
  group { at = {-3.3, 2.6, 17.9},
    plate { size = {3, 3.4}, depth = 0.2, color = "ink" },
    note "note3" { at = {0, 0, -0.3}, turn = {0, 0, 6}, from = "camLeftMiddleLever" },
    object "flap" { at = {0, 0, -0.5}, slides = {0, 3.6, 0}, eased = true, touch = "mesh",
      mural { size = {3.2, 3.2}, depth = 0.3, face = "stone", border = "dark",
        pattern { rows = secretChart, step = 0.68, on = "gold", off = "dark", corners = 10, bevel = 0 } } } },
  view "camActionLever" { at = {-3.5, 12.5, 17}, look = {-3, 9.8, 30} },

  -- The first machine's rotors under their lid.
  zoom "airPuzzle_1" { at = {-3, 8, 30}, size = {8, 5, 3}, from = "camMiddle" },
  object "wind1stPuzzle" { at = {-3, 6, 30.6}, block { at = {0, 0, 0.5}, size = {8, 6.6, 1.4}, color = "stone" } },
  group { at = {-3, 8.6, 29.9}, rotorBoard("m1r1", "m1r2", 5, "camAirPuzzle_1") },
  object "wind1stPuzzleLid" { at = {-3, 8.6, 29.2}, slides = {0, 0, 0}, turns = {-100, 0, 0}, about = {0, 2.2, 0}, eased = true,
    from = "camAirPuzzle_1",
    block { size = {7.6, 4.4, 0.4}, color = "bronze" },
    glyph { at = {0, 0, -0.22}, sign = "spiral", size = 2, color = "dark" } },
  view "camAirPuzzle_1" { at = {-3, 10.5, 22}, look = {-3, 9.4, 30} },

  -- The way across the gap to the far terrace is a drawbridge that stands up against it, bearing the lid's spiral, until
  -- the first machine lets it down.
  view "camActionStairs" { at = {10, 14, 30}, look = {2, 7, 46} },
  object "movingStairsParent" { at = {2, 0, 47},
    object "stairs" { at = {0, 6, -3}, turns = {90, 0, 0}, eased = true, frames = 48, drawbridge(6, 6, "spiral") } },
  each({-1, 1}, function(side)
    return block { at = {2 + side * 3.6, 6, 43.55}, size = {0.9, 3.2, 0.9}, color = "stone", tone = 0.9 }
  end),
  block { at = {-1, 0, 47}, size = {22, 0.4, 6}, color = "dark" },
  zoom "middleAfterSteps" { at = {2, 6, 47}, size = {6, 2, 6}, from = "camMiddle" },

  -- Across the chasm on the right, the portal, and the bridge that runs out to it.
  object "Empty" { at = {15, 6, 34},
    block { at = {10, -6, 0}, size = {20, 6, 18}, color = "stone", shade = 0.25 },
    paving { at = {10, 0.08, 0}, size = {19, 17}, stone = 5 },
    -- The bridge stands up on this side of the gap, its face bearing the ball's eye, until the ball and the laser are
    -- both in place; then it comes down across the gap.
    object "portalBridge" { at = {-5, 0, 0}, turn = 90, turns = {90, 0, 0}, eased = true, frames = 48, drawbridge(4, 5.6, "eye", 0x9A2E22) },
    each({-1, 1}, function(side)
      return block { at = {-5.45, 0, side * 2.6}, size = {0.9, 3.2, 0.9}, color = "stone", tone = 0.9 }
    end),
    view "camActionChest" { at = {-10, 9, -13}, look = {-2, 0, 0} },
    object "spi" { at = {17, 0, 7}, obelisk { height = 12 } },
    -- From the terrace the way over, the bridge and the stand beyond it all lead there, once the bridge is down.
    zoom "chest" { at = {1.5, 2.5, 0}, size = {13, 5, 4.6}, from = "camMiddle" },
    view "camThroughPortal" { at = {8.5, 8.6, 0}, look = {20, 8.6, 0} },
    portalEnergy "portalEnergy" { at = {17, 8.6, 0}, turn = 90 },
    object "portalGate" { at = {17, 0, 0}, turn = 90, portalRing {} },
    object "portal" { at = {17, 8.6, 0}, turn = 90, from = "camChest", touch = { size = {9.2, 9.2, 1} } },
    group { at = {7.5, 3.1, 0}, turn = 90, lectern { size = {2.7, 2.7}, height = 3.1, slope = 42,
      socket "portalPlacement" { size = 2.1, corners = 6, sign = "portal", from = "camChest", touch = 0.5 } } },
    group { at = {7.5, 3.1, 0}, turn = {42, 90, 0},
      portalKey "chestKeyPlaced" { at = {0, 0, -1.6}, slides = {0, 0, 1.3}, turns = {0, 0, 120}, eased = true } },
    each({-1, 1}, function(side) return group { at = {17, 0, side * 7}, turn = 90, knight {} } end) },
  view "camChest" { at = {14, 12.5, 34}, look = {30, 11, 34} },
  pot("pot24", 3, {25, 6, 37.5}, "camChest"),
}

-- The far terrace and the steps up -------------------------------------------------------------------------------------

local farTerrace = {
  block { at = {-1, 0, 58}, size = {22, 6, 16}, color = "stone", shade = 0.25 },
  paving { at = {-1, 6.08, 58}, size = {21, 15}, stone = 5 },
  view "camMiddleAfterSteps" { at = {1, 13, 44}, look = {0.5, 10, 62} },
  pot("pot7", 3, {1.5, 6, 52}, "camMiddleAfterSteps"),
  -- The fourth machine.
  zoom "machine4Zoom" { at = {-4, 10, 59}, size = {7, 8, 4}, from = "camMiddleAfterSteps" },
  object "wind32" { at = {-4, 6, 61}, windmill({"machine4s1", "machine4s2", "machine4s3"}, 14) },
  group { at = laserBoards.m4, rotorBoard("m4r1", "m4r2", 2, "camMachine4", true) },
  view "camMachine4" { at = {-4, 11, 51}, look = {-4, 10.4, 60} },

  -- The steps up to the top, with the second machine beside them.
  stairs { at = {6, 6, 60}, size = {6, 8, 8} },
  zoom "steps" { at = {6, 10, 60}, size = {6, 8, 8}, from = "camMiddleAfterSteps" },
  view "camStepsUp" { at = {6.5, 15, 55}, look = {7.2, 16.5, 72} },
  pot("pot8", 3, {2.2, 14, 69.6}, "camStepsUp"),
  object "empAirMachine" { at = {12, 14, 71}, windmill({"machine2s1", "machine2s2", "machine2s3"}, 13) },
  group { at = laserBoards.m2, rotorBoard("m2r1", "m2r2", 2, "camMachine2", true) },
  zoom "machine2Zoom" { at = {12, 17, 69}, size = {7, 6, 3}, from = "camStepsUp" },
  view "camMachine2" { at = {12, 19, 61}, look = {12, 18.4, 70} },

  -- The cracked wall across the way to the top.
  zoom "topDoor" { at = {3, 18.5, 70.5}, size = {8, 9, 1.4}, from = "camStepsUp" },
  view "camDoor" { at = {3, 19.5, 61}, look = {3, 18, 74} },
  block { at = {0, 0, 80}, size = {40, 14, 20}, color = "stone", shade = 0.25 },
  wall { at = {-11, 14, 72}, size = {18, 10, 1.6} }, wall { at = {16, 14, 73.5}, size = {12, 10, 1.6} }, wall { at = {9, 14, 72}, size = {2, 10, 1.6} },
  object "topCrackedWall" { at = {3, 14, 72}, from = "camDoor", block { size = {8, 9, 1.2}, color = "pale", mottle = 0.3 },
    stroke { at = {0, 0, -0.62}, points = {{-3, 8}, {-1, 6}, {0.5, 6.5}, {1.2, 4}, {3, 2.5}, {1, 0.5}}, width = 0.14, color = "ink" } },
  each(1, 8, function(i)
    local x, y = ((i - 1) % 4 - 1.5) * 2, ((i - 1) // 4) * 4.5 + 2.2
    return object("topCrackedWall" .. i) { at = {3 + x, 14 + y, 72},
      motion = function(t) return {x * t, -y * t - 40 * phase(t, 0.95, 1), -4 * t}, {70 * t, 30 * t, 0} end,
      block { size = {1.9, 2, 1}, color = "pale" } }
  end),
  zoom "topZoom" { at = {3, 18, 73}, size = {8, 8, 2}, from = "camDoor" },
  view "camTopVia" { at = {3, 19, 71}, look = {3, 18, 80} },
}

-- The top terrace ----------------------------------------------------------------------------------------------------

local top = {
  paving { at = {0, 14.08, 80}, size = {38, 18}, stone = 5 },
  view "camTop" { at = {2, 21, 74}, look = {-4, 16, 88} },
  pot("pot9", 4, {-4, 14, 81}, "camTop"),
  wall { at = {0, 14, 89.5}, size = {40, 6, 1.6} },
  object "floorInner13" { at = {0, 14.1, 81}, block { size = {5, 0.04, 3}, color = "trim", tone = 0.7 } },

  -- The ball on its stand, the three drums that hold it and the button that lets it rise.
  zoom "topMiddle" { at = {0, 17, 84}, size = {8, 6, 4}, from = "camTop" },
  view "camTopMiddle" { at = {0.3, 20.2, 73.8}, look = {0.3, 16.6, 86} },
  block { at = {0, 14, 86}, size = {7, 2, 3}, color = "stone" },
  object "ball" { at = {0, 16, 86}, slides = {0, 4, 0}, eased = true,
    ball { at = {0, 1.3, 0}, radius = 1.4, sides = 12, color = "pale" },
    object "receiver" { at = {-1.3, 1.3, 0}, disc { turn = {0, -90, 0}, radius = 0.6, depth = 0.2, sides = 12, color = "dark" } },
    object "receiverEyeActive" { at = {-1.45, 1.3, 0}, disc { turn = {0, -90, 0}, radius = 0.4, depth = 0.1, sides = 12, color = "red", glow = 0.6 } } },
  -- The three drums sit in windows of a low sill before the stand, so only the face that has come round to the front
  -- shows; the button that lets the ball rise is at the sill's right end.
  group { at = {0, 14, 82.4},
    block { at = {0, 0, 1.2}, size = {7, 0.95, 2.4}, color = "stone" },
    block { at = {0, 2.25, 1.2}, size = {7, 0.65, 2.4}, color = "stone" },
    each({{-3.35, 0.3}, {-1.7, 0.4}, {0, 0.4}, {2.5, 2}}, function(post)
      return block { at = {post[1], 0.95, 1.2}, size = {post[2], 1.3, 2.4}, color = "stone" }
    end) },
  each({-2.55, -0.85, 0.85}, function(x, i)
    return drum("ball1r" .. i) { at = {x, 15.6, 82.4 + drumRadius(6, 1.2) + 0.02}, faces = 6, size = 1.2, from = "camTopMiddle",
      face = function(k) return glyph { at = {0, 0, -0.01}, sign = ({"sun", "moon", "star", "waves", "eye", "drop"})[k + 1], size = 0.8, color = "gold", glow = 0.3 } end }
  end),
  -- How the three are to stand: a sun in each window.
  group { at = {4, 18.2, 88.6}, mural { size = {5, 1.8}, depth = 0.2, face = "stone", border = "dark",
    each({-1.7, 0, 1.7}, function(x) return glyph { at = {x, 0, -0.1}, sign = "sun", size = 1.2, color = "gold", glow = 0.3 } end) } },
  object "empButton" { at = {2.6, 15.6, 82.4},
    button "submitBtn" { size = 1, color = "gold", from = "camTopMiddle" } },
  object "wrongRotationHint" { at = {2.6, 16.57, 82.35}, glyph { sign = "arrow", size = 0.5, color = "ink" } },
  pot("pot11", 3, {-4.6, 14, 87.5}, "camTopMiddle"),

  -- The big laser on the left, aimed at where the ball rises to.
  view "camActionBall" { at = {-6, 22, 76}, look = {-4, 19, 86} },
  object "Icosphere" { at = {-10, 14, 86}, block { size = {2, 6.6, 2}, color = "stone" } },
  -- The lamps of its three machines come up with it, each over the dark one on its board, and one on its own column.
  object "bigBallLaser" { at = laserAt, frames = 8, motion = function(t) return {0, t > 0.02 and 0 or -40, 0}, {0, 0, 0} end,
    tube { path = {{0, 0, 0}, {8.6, 0, 0}}, radius = 0.22, material = "light", color = "red", glow = 0.6, castsShadow = false },
    each({laserBoards.m2, laserBoards.m3, laserBoards.m4}, function(board)
      return group { at = space.sub(space.add(board, lampAt), laserAt), lamp(true) }
    end),
    group { at = {0, -2.5, -1.1}, lamp(true) } },
  group { at = {-10, 18.8, 84.9}, lamp(false) },
  group { at = {-10, 21.3, 86}, ball { radius = 0.8, sides = 10, color = "iron" } },

  -- On the left, the first machine's sails, and the cracked pillar.
  zoom "topLeft" { at = {-7, 16.5, 85}, size = {4, 5, 5}, from = "camTop" },
  view "camTopLeft" { at = {-8, 20, 76}, look = {-16.3, 18, 81.6} },
  object "empAirDump" { at = {-16, 14, 86}, windmill({"machine1s1", "machine1s2", "machine1s3"}, 12) },
  zoom "machine1Zoom" { at = {-16, 24, 84}, size = {9, 9, 3}, from = "camTopLeft" },
  view "camMachine1" { at = {-16, 22, 74}, look = {-16, 24, 85} },
  pot("pot10", 3, {-12, 14, 85}, "camTopLeft"),
  zoom "leftPuzzle" { at = {-14, 17, 79}, size = {4, 6, 4}, from = "camTopLeft" },
  view "camLeftPuzzleVia" { at = {-9, 19, 74}, look = {-16, 16, 80} },
  view "camLeftPuzzle" { at = {-12, 18, 73}, look = {-16, 16, 79} },
  object "crackedPillar" { at = {-16, 14, 79}, from = "camLeftPuzzle", pillar { size = {2.6, 5, 2.6}, color = "pale" },
    stroke { at = {0, 0, -1.32}, points = {{-1, 4.6}, {0.2, 3.2}, {-0.4, 2}, {0.8, 0.6}}, width = 0.12, color = "ink" } },
  each(1, 3, function(i)
    return object("crackedPillar" .. i) { at = {-16, 14 + (i - 1) * 1.7 + 0.85, 79},
      motion = function(t) return {(i - 2) * 2 * t, -(i - 1) * 1.7 * t - 40 * phase(t, 0.95, 1), -3 * t}, {50 * t, 0, 30 * t} end,
      block { size = {2.5, 1.6, 2.5}, color = "pale" } }
  end),
  note "note2" { at = {-16, 14.3, 80.6}, turn = {-90, 20, 0}, from = "camLeftPuzzle" },
  pot("pot12", 3, {-18.5, 14, 77}, "camLeftPuzzle"),
}

-- The world around -------------------------------------------------------------------------------------------------------

local world = {
  horizon { at = {0, -3, 30}, floor = "sand", hills = 16, distance = 420, height = 60, dunes = true },
  pyramid { at = {-90, -3, 260}, size = {110, 70}, steps = 7 },
  pyramid { at = {120, -3, 300}, size = {70, 44}, steps = 5 },
  pyramid { at = {-70, -3, -280}, size = {80, 50}, steps = 6 },
}

group { lower, middleTerrace, farTerrace, top, world }
