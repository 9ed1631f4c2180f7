-- The court of the four machines. Outside a walled door between two towers stand two of the four machines, the second
-- behind a great block; behind the door lie the inner court with the other two, the stamper, the cover of a missing
-- part, the towers' doors and, under a crystal on the back wall, the key's compartment and the portal. A beam from the
-- right tower's pyramid, sent on by a lens in the left tower's viewer, lights the crystal.
-- Each machine bears its sign: the sun for the first, the moon for the second, the star for the third, the eye for the
-- fourth. A machine's number is the pips of the row that its handle points at, if that row's slider is pushed over.

theme "sands"

local signs = { "sun", "moon", "star", "eye" }

-- A sign and a number of pips beside it in one straight row, so that a row of two is never read with its neighbour's:
-- what one machine must show.
local function wants(at, machine, count, size)
  size = size or 1
  return group { at = at,
    glyph { at = {-1.05 * size, 0, 0}, sign = signs[machine], size = 1.1 * size, coat = 2, color = "trim", glow = 0.2 },
    each(1, count, function(i)
      return patch { at = {(0.05 + 0.62 * (i - 1)) * size, 0, 0}, points = regular(10, 0.21 * size), coat = 2, color = "ink" }
    end) }
end

-- The plates of the clues, each a row of what the machines must show.
local function cluePlate(at, rows, options)
  options = options or {}
  local height = 1.8 * #rows + 0.6
  return group { at = at, turn = options.turn,
    mural { size = {4.6, height}, depth = 0.3, face = "pale", border = "dark" },
    each(rows, function(row, i) return wants({0, height / 2 - 1.2 - 1.8 * (i - 1), -0.32}, row[1], row[2]) end) }
end

-- A machine: a stone desk facing -z with its sign on top. The handle runs down its left-hand track past three rows; each
-- row's slider runs right, and the row's pips say what the machine gives when the handle points at it and the slider is
-- over. The weight at the right is a pointer that turns anticlockwise a quarter for each, to pips at its quarters.
local function machine(k, at, turn, view, options)
  options = options or {}
  local name = "newMachine" .. k
  local face = {0, 5.2, -1.6}
  local parts = {
    block { size = {9, 4.2, 3.2}, color = "stone", bevel = 0.2 },
    block { at = {0, 4.2, 0.4}, size = {9.4, 4.4, 2.4}, color = "pale", bevel = 0.2 },
    -- Its sign stands on a plaque on top, where it is seen from afar and over the face.
    group { at = {0, 8.6, -0.2},
      block { size = {3, 2.3, 0.5}, color = "pale", bevel = 0.12 },
      glyph { at = {0, 1.15, -0.27}, sign = signs[k], size = 1.6, coat = 2, color = "trim", glow = 0.25 } },
    group { at = face,
      mural { size = {8.8, 4.6}, depth = 0.2, face = "slate", border = "dark" },
      track { at = {-3.6, 1.3, -0.22}, to = {0, -2.6}, stops = 3 },
      each(1, 3, function(r)
        local y = ({1.3, 0, -1.3})[r]
        return { track { at = {-1.6, y, -0.22}, to = {1.4, 0}, stops = 2 },
                 each(1, 4 - r, function(i)
                   return patch { at = {-2.55 + 0.42 * (i - (5 - r) / 2), y, -0.24}, points = regular(10, 0.15), coat = 2, color = "pale" }
                 end) }
      end),
      group { at = {2.8, 0, -0.22},
        disc { radius = 1.6, depth = 0.12, sides = 20, color = "dark" },
        group { at = {-1.2, 0, -0.14}, pips { count = 1, size = 0.55, coat = 2, color = "pale" } },
        group { at = {0, -1.2, -0.14}, pips { count = 2, size = 0.55, coat = 2, color = "pale" } },
        group { at = {1.2, 0, -0.14}, pips { count = 3, size = 0.55, coat = 2, color = "pale" } },
        patch { at = {0, 1.25, -0.14}, points = regular(8, 0.12), coat = 2, color = "pale" } },
    },
    slider "l1" { at = {face[1] - 3.6, face[2] - 1.3, face[3] - 0.25}, slides = {0, 2.6, 0}, size = 0.9, from = view },
    object "weight" { at = {face[1] + 2.8, face[2], face[3] - 0.36}, axis = "z", from = options.weightFrom,
      plate { points = {{0, 1.3}, {0.3, 0}, {0, -0.35}, {-0.3, 0}}, depth = 0.2, bevel = 0.06, color = "bronze" },
      disc { radius = 0.3, depth = 0.3, sides = 10, color = "gold" } },
  }
  for r = 1, 3 do
    local y = ({1.3, 0, -1.3})[r]
    table.insert(parts, slider("r" .. r) { at = {face[1] - 0.2, face[2] + y, face[3] - 0.25}, slides = {-1.4, 0, 0}, size = 0.8, from = view })
    -- The first machine's middle slider is missing: its place is an empty socket until the part is set in.
    if options.missing == r then
      table.insert(parts, socket(options.place) { at = {face[1] - 0.9, face[2] + y, face[3] - 0.24}, size = 1.1, corners = 4, from = view, touch = 0.3 })
    end
  end
  for _, extra in ipairs(options.extra or {}) do table.insert(parts, extra) end
  return object(name) { at = at, turn = turn, parts }
end

-- The raw glass that the stamper presses into a lens: a loose cluster of turquoise crystal, with a glint on its
-- longest point.
local lensGlass = piece({}, function()
  return { group { turn = {0, 0, -62}, gem { size = 0.8 } },
           group { at = {0.28, -0.1, 0.18}, turn = {28, 0, 38}, gem { size = 0.55 } },
           group { at = {-0.22, -0.14, -0.2}, turn = {-35, 20, 70}, gem { size = 0.48 } },
           ball { at = {0.36, 0.24, -0.26}, radius = 0.11, sides = 6, color = "white", glow = 1 } }
end)

-- The outer court ----------------------------------------------------------------------------------------------------------

local outer = {
  paving { at = {0, 0.05, -24}, size = {56, 48}, worn = 0.25, stone = 6 },
  view "camMain" { at = {0, 10, -47}, look = {0, 6, -8} },
  view "camMenuLevel6" { at = {-14, 15, -62}, look = {0, 8, 0} },

  -- The third machine, on the right.
  machine(3, {8.5, 0, -15}, -12, "camMachine3", { extra = { object "insides" { at = {0, 2.1, -1.62},
    plate { points = rectangle(6, 1.6), depth = 0.1, color = "dark" } } } }),
  view "camMachine3" { at = {6.6, 8.2, -26}, look = {8.8, 5.2, -15} },
  zoom "machine3Zoom" { at = {8.5, 4.5, -15}, turn = -12, size = {10, 9, 4}, from = "camMain" },
  view "camActionMachine3" { at = {0, 9, -38}, look = {-4, 6, -20} },

  -- The second machine, on the left, behind its block, which bears the flap of the first clue and the puller behind it.
  machine(2, {-8.5, 0, -6.6}, 12, "camMachine2"),
  zoom "machine2Zoom" { at = {-8.5, 4.5, -6.6}, turn = 12, size = {10, 9, 4}, from = "camMain",
    view "camMachine2" { at = {1.4, 3.7, -11}, look = {0, 0.7, 0} } },
  -- It slides away quickly at first and comes gently to rest, so that it is clear before the walk to its machine.
  object "firstBlock" { at = {-8.5, 0, -20}, turn = 12, from = "camMain", touch = 0.1,
    motion = function(t) return {-11 * (1 - (1 - t) ^ 3), 0, 0}, {0, 0, 0} end,
    -- The block has a niche behind its flap, where the puller waits.
    block { size = {11, 4.8, 3}, color = "stone", bevel = 0.25 },
    block { at = {0, 8, 0}, size = {11, 1, 3}, color = "stone", bevel = 0.2 },
    block { at = {-3.9, 4.8, 0}, size = {3.2, 3.2, 3}, color = "stone", bevel = 0.2 },
    block { at = {3.9, 4.8, 0}, size = {3.2, 3.2, 3}, color = "stone", bevel = 0.2 },
    frieze { at = {0, 8.2, -1.52}, length = 10 },
    object "hintFlap" { at = {0, 6.4, -1.55}, turns = {-100, 0, 0}, about = {0, 1.6, 0}, eased = true, from = "camLeftMachineHint",
      plate { points = rectangle(4.8, 3.3, 0.3), depth = 0.25, color = "pale" },
      wants({0, 0, -0.26}, 3, 3, 0.9) },
    object "firstHint" { at = {0, 6.4, 0.6},
      plate { points = rectangle(4, 3), depth = 0.1, color = "ink" },
      track { at = {0, 1.1, -0.12}, to = {0, -2.2}, stops = 2 },
      glyph { at = {1.2, -0.2, -0.12}, turn = {0, 0, 180}, sign = "arrow", size = 0.9, coat = 2, color = "turquoise", glow = 0.3 },
      grip "puller1" { at = {0, 1.1, -0.1}, slides = {0, -2.2, 0}, length = 1.6, from = "camLeftMachineHint" } } },
  zoom "leftMachineHintZoom" { at = {-8.5, 4.5, -20}, turn = 12, size = {11.6, 9.6, 3.6}, from = "camMain" },
  view "camLeftMachineHint" { at = {-6.8, 7.6, -29.8}, look = {-8.5, 5.4, -20} },

  jar "pot1" { at = {-6, 0, -31}, shards = {"pot1_1", "pot1_2", "pot1_3", "pot1_4", "pot1_5"}, from = "camMain" },
  jar "pot2" { at = {5.5, 0, -29}, shards = {"pot2_2", "pot2_1", "pot2_3"}, from = "camMain" },
  jar "pot3" { at = {-10.4, 0, -25.6}, shards = {"pot3_4", "pot3_2", "pot3_1", "pot3_3"}, from = "camLeftMachineHint" },
  jar "pot4" { at = {13, 0, -19}, shards = {"pot4_2", "pot4_1", "pot4_3"}, from = "camMachine3" },
  -- Propped against the near side of the rubble, facing the way in, where it is seen at once.
  note "note1" { at = {-2.3, 0.9, -29.5}, turn = {-30, 15, 0}, from = "camMain" },
  rubble { at = {-2.5, 0, -28}, size = {3, 2}, count = 4 },
  boulder { at = {4, 0, -31}, size = {3, 2, 2.6} },
  sandDrift { at = {-26, 0, -1}, length = 14, height = 2, reach = 4 },
  sandDrift { at = {26, 0, -1}, length = 14, height = 2, reach = 4 },
  object "weight" { at = {14, 0, -28}, block { size = {2.4, 1.6, 2.4}, bevel = 0.2, color = "stone" }, block { at = {0, 1.6, 0}, size = {1, 0.6, 1}, color = "dark" } },
}

-- The front wall and its door ------------------------------------------------------------------------------------------------

local spinnerPlaces = {
  spinnerTop = {0, 9.55}, spinnerRight = {3.4, 6.2}, spinnerBottom = {0, 2.85}, spinnerLeft = {-3.4, 6.2},
}
local slotOf = { spinnerTop = {"slot1", {0, 3.4}}, spinnerRight = {"slot2", {3.4, 0}}, spinnerBottom = {"slot3", {0, -3.4}},
                 spinnerLeft = {"slot4", {-3.4, 0}} }

-- A needle turns as a wheel does under a rack along its inner side, the side towards the middle arrow: a stroke along
-- the gold bar there turns it, as the bar's teeth, set into the wheel's, would turn it. The bar is as long as the stroke
-- that turns the needle an eighth, from a notch at one end to the notch at the other, seen from the door's viewpoint:
-- so a short push is seen to fall short. Its grip is round, so that it is the same however the needle stands, reaches
-- over the bar, and lies behind the slot's cover, which takes the presses until it opens. The last of each entry is the
-- side of the bar, across it, where the wheel lies.
local rackOf = { spinnerTop = {0, -1.2, true, 1}, spinnerRight = {-1.2, 0, false, -1}, spinnerBottom = {0, 1.2, true, -1},
                 spinnerLeft = {1.2, 0, false, 1} }
local eighthStroke = 3.45

local function twoWayBar(across, wheelSide)
  local half = eighthStroke / 2
  local function head(side)
    return patch { points = { {side * (half - 0.06), 0}, {side * (half - 0.4), 0.24}, {side * (half - 0.4), -0.24} }, coat = 2, color = "gold", glow = 0.3 }
  end
  local function notch(side)
    return stroke { points = { {side * half, -0.26}, {side * half, 0.26} }, width = 0.09, coat = 2, color = "gold", glow = 0.3 }
  end
  return group { turn = {0, 0, across and 0 or 90},
    stroke { points = { {-(half - 0.3), 0}, {half - 0.3, 0} }, width = 0.14, coat = 2, color = "gold", glow = 0.3 },
    head(-1), head(1), notch(-1), notch(1),
    each(-3, 3, function(i)
      return patch { points = { {0.17 * i - 0.06, wheelSide * 0.06}, {0.17 * i + 0.06, wheelSide * 0.06}, {0.17 * i, wheelSide * 0.27} },
                     coat = 2, color = "gold", glow = 0.3 }
    end) }
end

local function spinner(name)
  local at, rack = spinnerPlaces[name], rackOf[name]
  return { dial(name) { at = {at[1], at[2], -0.55}, radius = 1, depth = 0.4, axis = "z", pointer = "arrow", from = "camFrontDoor",
             touch = { at = {0, 0, 0.8}, radius = 1.6 } },
           group { at = {at[1] + rack[1], at[2] + rack[2], -0.51}, twoWayBar(rack[3], rack[4]) } }
end
local function slotCover(spinnerName)
  local at, entry = spinnerPlaces[spinnerName], slotOf[spinnerName]
  return object(entry[1]) { at = {at[1], at[2], -1.45}, slides = {entry[2][1], entry[2][2], 0}, eased = true, from = "camFrontDoor",
    plate { points = rectangle(3.2, 3.2, 0.25), depth = 0.35, color = "stone" },
    plate { at = {0, 0, -0.36}, points = rectangle(2.5, 2.5, 0.12), depth = 0.05, color = "pale" } }
end

local frontWall = {
  object "walls" {
    gateway { at = {0, 0, 0}, size = {40, 16, 2.6}, opening = {10.4, 12.6}, sign = "order" },

    door "frontDoor" { at = {0, 0, 0}, size = {10, 12.4, 1}, slides = {0, -12.6, 0}, sign = false,
      object "puzzle" { at = {0, 6.2, -0.55}, disc { radius = 0.95, depth = 0.3, sides = 16, color = "dark" },
        glyph { at = {0, 0, -0.32}, turn = {0, 0, 90}, sign = "arrow", size = 1.25, coat = 2, color = "pale" } },
      spinner "spinnerBottom", spinner "spinnerRight", spinner "spinnerLeft", spinner "spinnerTop",
      slotCover "spinnerBottom", slotCover "spinnerRight", slotCover "spinnerLeft", slotCover "spinnerTop",
      -- High on the door, what opens its slots: the moon at one over the left machine and the star at one over the right,
      -- each in the window of a shutter box. The sign and its single pip say what the machine must show; the ring
      -- beside them is a lamp that comes out lit while it does, and the slots open once both are lit together.
      each({-1, 1}, function(side) return group { at = {side * 3, 10.85, -0.5},
        block { at = {0, -0.85, -0.45}, size = {3.4, 1.7, 0.9}, color = "dark", bevel = 0.08 },
        group { at = {0, 0, -0.95},
          mural { size = {3.3, 1.5}, depth = 0.15, face = "pale", border = "dark" },
          glyph { at = {-0.95, 0, -0.17}, sign = signs[side < 0 and 2 or 3], size = 1.0, coat = 2, color = "trim", glow = 0.2 },
          patch { at = {-0.05, 0, -0.17}, points = regular(10, 0.21), coat = 2, color = "ink" },
          disc { at = {0.95, 0, -0.17}, radius = 0.5, hole = 0.36, depth = 0.06, sides = 16, color = "dark" } } } end),
      object "doorHintLeft" { at = {-3 + 0.95, 10.85, -1.05}, slides = {0, 0, -0.72},
        disc { radius = 0.33, depth = 0.2, sides = 16, color = 0xffc23a, glow = 1 } },
      object "doorHintRight" { at = {3 + 0.95, 10.85, -1.05}, slides = {0, 0, -0.72},
        disc { radius = 0.33, depth = 0.2, sides = 16, color = 0xffc23a, glow = 1 } },
    },
  },
  view "camFrontDoor" { at = {0, 7.6, -14.2}, look = {0, 7.2, 0} },
  zoom "frontDoorZoom" { at = {0, 6.2, -1.4}, size = {10.4, 12.6, 1.6}, from = "camMain" },
  zoom "insideZoom" { at = {0, 6.2, 1}, size = {10.4, 12.6, 2}, from = "camMain" },
  each({-1, 1}, function(side) return banner { at = {side * 8.2, 13.8, -2.7}, size = {2.6, 6.5}, sign = "order" } end),
  -- The order's knights keep the door.
  each({-1, 1}, function(side) return group { at = {side * 8.4, 0, -3.8}, knight { height = 8 } } end),
  -- Loose stones on the wall's coping, worn round and of the wall's own stone, that drop at a touch: they are the
  -- place's, not the puzzle's.
  object "falling1" { at = {-8, 16.2, -0.6}, slides = {0, -16, -3}, turns = {40, 20, 0}, from = "camMain", boulder { size = {2.2, 1.4, 1.6} } },
  object "falling2" { at = {8.6, 16.2, -0.6}, slides = {0, -16, -3}, turns = {-30, 10, 0}, from = "camMain", boulder { size = {2, 1.4, 1.6} } },
  object "downPiece" { at = {-14, 0, -3}, block { size = {2.6, 0.8, 2}, color = "stone" } },
  object "downPiece2" { at = {15, 0, -3}, block { size = {2.4, 0.8, 2}, color = "stone" } },
}

-- The inner court ----------------------------------------------------------------------------------------------------------

local inner = {
  paving { at = {0, 0.05, 32}, size = {62, 62}, worn = 0.2, stone = 6 },
  wall { at = {-32, 0, 32}, turn = 90, size = {64, 14, 2.4}, course = 3 },
  wall { at = {32, 0, 32}, turn = -90, size = {64, 14, 2.4}, course = 3 },
  -- Behind the portal the back wall opens on the dunes; the crystal stands on its lintel.
  wall { at = {0, 0, 63}, turn = 180, size = {66, 16, 2.6}, openings = {{13, 12, x = 0, y = 0}} },
  sandDrift { at = {-30.6, 0, 20}, turn = 90, length = 18, height = 1.6, reach = 3 },
  sandDrift { at = {30.6, 0, 26}, turn = -90, length = 16, height = 1.4, reach = 3 },
  view "camInside" { at = {0, 10, 3}, look = {0, 7, 30} },

  machine(1, {-7, 0, 24}, -10, "camMachine1", { missing = 2, place = "placeMachine1" }),
  view "camMachine1" { at = {-8.4, 8.2, 13}, look = {-7.2, 5.2, 24} },
  zoom "machine1Zoom" { at = {-7, 4.5, 24}, turn = -10, size = {9.4, 9, 4}, from = "camInside" },
  machine(4, {7, 0, 24}, 10, "camMachine4"),
  view "camMachine4" { at = {8.4, 8.2, 13}, look = {7.2, 5.2, 24} },
  zoom "machine4Zoom" { at = {7, 4.5, 24}, turn = 10, size = {9.4, 9, 4}, from = "camInside" },

  jar "pot5" { at = {-3.6, 0, 12}, shards = {"pot5_3", "pot5_2", "pot5_1", "pot5_4"}, from = "camInside" },
  jar "pot6" { at = {3.8, 0, 13}, shards = {"pot6_3", "pot6_2", "pot6_1"}, from = "camInside" },
  jar "pot7" { at = {-12.6, 0, 20}, shards = {"pot7_4", "pot7_2", "pot7_3", "pot7_1"}, from = "camMachine1" },
  jar "pot8" { at = {12.6, 0, 28}, shards = {"pot8_2", "pot8_3", "pot8_4", "pot8_1"}, from = "camMachine4" },
  object "falling3" { at = {-4.5, 16, 62}, slides = {0, -16, -3}, turns = {30, -20, 0}, from = "camTreasure", boulder { size = {3, 1.8, 2.2} } },
  object "falling4" { at = {4.8, 16, 62}, slides = {0, -16, -3}, turns = {-40, 10, 0}, from = "camTreasure", boulder { size = {3, 1.8, 2.2} } },
  object "downPiece3" { at = {5, 0, 58}, block { size = {2.4, 0.8, 2}, color = "stone" } },
}

-- The stamper, on the left: its doors open on a press, the material goes under its smasher, the button brings it down.
local stamper = group { at = {-24, 0, 13}, turn = -66,
  pillar { at = {-5.2, 0, 0.6}, size = {2.2, 12, 2.6} }, pillar { at = {5.2, 0, 0.6}, size = {2.2, 12, 2.6} },
  block { at = {0, 10, 0.6}, size = {12.6, 2.4, 2.8}, color = "stone" },
  block { at = {0, 0, 1.2}, size = {8.2, 12, 1}, color = "dark" },
  object "aw" {
    object "lensMachine" { at = {0, 0, -0.4}, block { size = {4.4, 3.2, 2.6}, color = "pale", bevel = 0.2 },
      block { at = {0, 3.2, 0}, size = {3, 0.3, 2}, color = "iron" } },
    socket "placeMaterial" { at = {0, 3.52, -0.4}, turn = {90, 0, 0}, size = 1.3, sign = "circle", from = "camInsideLeft", touch = 0.4 },
    object "lensMaterial" { at = {0, 3.7, -0.4}, lensGlass {} },
    item "item_lensPickup" { at = {0, 3.9, -0.4}, pose = {0, -0.07, 0.06, -33.765, 310.96, -382.405, 19.24}, from = "camInsideLeft",
      disc { radius = 0.6, depth = 0.2, sides = 14, color = "turquoise", glow = 0.3, material = "glass" }, disc { radius = 0.68, hole = 0.56, depth = 0.24, sides = 14, color = "gold" } },
    object "lensPickupExtender" { at = {0, 4.2, -0.4}, touch = { size = {2.2, 1.6, 2.2} }, from = "camInsideLeft" },
    object "smasher" { at = {0, 8.2, -0.4}, frames = 48, motion = function(t)
      local down = t < 0.3 and smooth(phase(t, 0.05, 0.3)) or 1 - smooth(phase(t, 0.45, 1))
      return {0, -3.6 * down, 0}, {0, 0, 0} end,
      block { size = {2.4, 1, 2.2}, color = "iron" }, tube { path = {{0, 0.5, 0}, {0, 2, 0}}, radius = 0.4, color = "iron" } },
  },
  object "stampDoorLeft" { at = {-2.1, 0, -1.6}, slides = {-2.6, 0, 0}, block { size = {4.2, 9, 0.6}, color = "stone" },
    group { at = {0, 5.6, -0.32}, wants({0, 0.9, 0}, 1, 2, 0.8) } },
  object "stampDoorRight" { at = {2.1, 0, -1.6}, slides = {2.6, 0, 0}, block { size = {4.2, 9, 0.6}, color = "stone" },
    group { at = {0, 5.6, -0.32}, wants({0, 0.9, 0}, 2, 2, 0.8) } },
  -- The button, on a post of its own before the stamper's right-hand pillar.
  block { at = {4.4, 0, -3.6}, size = {1.6, 3.4, 1.4}, color = "pale", bevel = 0.12 },
  object "Emptyaa" { at = {4.4, 2.4, -4.32},
    button "button" { size = 1.3, color = "gold", from = "camInsideLeft", frames = 24, motion = function(t)
      local d = t < 0.5 and phase(t, 0, 0.5) or 1 - phase(t, 0.5, 1)
      return {0, 0, 0.4 * d}, {0, 0, 0} end } },
  view "camInsideLeft" { at = {0.6, 7.4, -15}, look = {0.4, 4.8, 0} },
}
local stamperZoom = zoom "insideLeftZoom" { at = {-24, 6, 13}, turn = -66, size = {13, 12, 4}, from = "camInside" }

-- The cover on the right, behind which lies the machine part, and beside it the flap of the third note.
local cover = group { at = {24, 0, 13}, turn = 66,
  stele { size = {10, 12, 2} },
  block { at = {0, 2, -1.2}, size = {6, 2.8, 1}, color = "dark" },
  object "em" { at = {0, 2.4, -0.6}, slides = {0, 0, -2.4},
    block { size = {4.6, 1.8, 1.8}, color = "pale", bevel = 0.12 },
    -- The missing slider lies loose on the drawer's top, face up, as a knob of the machines does not: a thing to take.
    item "item_weightPickup" { at = {0.6, 1.82, 0.1}, turn = {80, -25, 0}, pose = {0.20882, 0.66764, -0.39594, -155.678, 142.2, 39.75999, 40.83676}, from = "camInsideRight",
      plate { points = rectangle(0.8, 0.8, 0.2), depth = 0.6, bevel = 0.15, color = "gold" }, disc { at = {0, 0, -0.6}, radius = 0.24, depth = 0.3, sides = 10, color = "turquoise" } } },
  -- It sinks into the floor, so that the sign above stays in view once it is open.
  object "coverRight" { at = {0, 2.4, -1.75}, slides = {0, -3.4, 0}, eased = true, from = "camInsideRight",
    plate { points = rectangle(5, 3.2, 0.2), depth = 0.4, color = "stone" } },
  cluePlate({0, 8.4, -1.05}, {{3, 3}, {4, 2}}),
  -- The flap closes a shallow niche in a box on the stele's face; the niche is lined in pale stone and lit, so that
  -- the page standing at its mouth is seen as soon as the flap swings open.
  object "flap" { at = {3.7, 2.6, -1.75}, turns = {0, -110, 0}, about = {-1, 0, 0}, eased = true, from = "camInsideRight",
    plate { points = rectangle(2, 2.8, 0.2), depth = 0.25, color = "pale" },
    each(1, 4, function(i) return glyph { at = {0, 1.8 - 0.7 * i, -0.26}, sign = signs[i], size = 0.55, color = "trim" } end) },
  group { at = {3.7, 2.6, -1},
    plate { points = rectangle(1.8, 2.6), depth = 0.05, color = "sand", glow = 0.35 },
    block { at = {0, -1.4, -0.35}, size = {2.2, 0.2, 0.7}, bevel = 0, color = "stone" },
    block { at = {0, 1.2, -0.35}, size = {2.2, 0.2, 0.7}, bevel = 0, color = "stone" },
    each({-1, 1}, function(side) return block { at = {side * 1, -1.3, -0.35}, size = {0.2, 2.7, 0.7}, bevel = 0, color = "stone" } end) },
  note "note3" { at = {3.7, 2.6, -1.5}, turn = {-8, 0, 0}, scale = 0.95, from = "camInsideRight" },
  view "camInsideRight" { at = {0, 7, -12.5}, look = {0, 5, 0} },
}
local coverZoom = zoom "insideRightZoom" { at = {24, 6, 13}, turn = 66, size = {12, 12, 4}, from = "camInside" }

-- The back of the court: the crystal over the portal, and the key's compartment before it.
local back = {
  -- The crystal is large, so that the beam from across the court finds it without a hair's precision. It sits dull in a
  -- dark dish with marks all round pointing in, a thing that waits for something to strike it, and lights when the
  -- beam does.
  object "smallMiddle" { at = {0, 20.6, 61.2}, touch = { radius = 3 },
    gem { turn = {90, 0, 0}, size = 3.8, color = "pale", glow = 0.05 } },
  disc { at = {0, 20.6, 61.65}, radius = 4.4, depth = 0.3, sides = 18, color = "dark" },
  disc { at = {0, 20.6, 61.6}, radius = 3.3, hole = 2.7, depth = 0.5, sides = 18, color = "gold" },
  each(0, 7, function(k)
    return group { at = {0, 20.6, 61.3}, turn = {0, 0, 45 * k},
      patch { points = { {0, 3.5}, {0.45, 4.3}, {-0.45, 4.3} }, coat = 2, color = "trim", glow = 0.3 } }
  end),
  object "Cylinder" { at = {0, 16, 62}, cylinder { radius = 0.8, height = 4, sides = 8, color = "pale" } },
  object "symbol" { at = {0, 25.4, 61.6} },
  -- A crimson channel runs from the dish down the wall and across the floor to the compartment that it opens.
  block { at = {-4.1, 15.4, 61.62}, size = {8.5, 0.4, 0.1}, bevel = 0, color = "trim" },
  block { at = {-8.2, 0.1, 61.62}, size = {0.4, 15.5, 0.1}, bevel = 0, color = "trim" },
  block { at = {-8, 0.06, 53}, size = {0.5, 0.04, 17.4}, bevel = 0, color = "trim" },
  object "emp" { at = {-8, 0, 44},
    object "holder" { pillar { size = {3.4, 3, 3.4} } },
    object "compartment" { at = {0, 3, 0}, slides = {0, 2.6, 0}, eased = true,
      block { size = {3.2, 2.4, 3.2}, color = "pale", bevel = 0.15 }, glyph { at = {0.5, 1.2, -1.62}, sign = "portal", size = 1.4, color = "trim" },
      -- The crystal's likeness on its face: the beam on the crystal lifts it.
      disc { at = {-0.85, 1.2, -1.62}, radius = 0.55, hole = 0.42, depth = 0.08, sides = 14, color = "gold" },
      disc { at = {-0.85, 1.2, -1.64}, radius = 0.42, depth = 0.06, sides = 6, color = "white" } },
    item "item_chestKeyFloor" { at = {0, 3.9, 0}, turn = {0, 0, 90}, pose = {0, 0, 0, 165.1, 127.2, 42.8, 25}, from = "camTreasure", portalKey {} } },
  view "camTreasure" { at = {-4, 9, 30}, look = {-3.4, 6, 46} },
  zoom "chestZoom" { at = {-6, 5, 46}, size = {14, 10, 6}, from = "camInside" },
  portal "portalGate" { at = {0, 0, 52}, energy = "portalEnergy", target = "placeKey", placed = "chestKey", keyFrom = "camTreasure",
    object "portal" { at = {0, 8.6, 0}, touch = { size = {9.2, 9.2, 1} }, from = "camTreasure" },
    view "camThroughPortal" { facing = "portalEnergy", distance = 1 } },
  jar "pot9" { at = {-1, 0, 38}, shards = {"pot9_3", "pot9_2", "pot9_1"}, from = "camTreasure" },
  jar "pot10" { at = {-6.6, 0, 37}, shards = {"pot10_3", "pot10_2", "pot10_1"}, from = "camTreasure" },
}

-- The towers -----------------------------------------------------------------------------------------------------------------

local towerTop = 26
-- The conduit's grooves: where their knobs stand at the top, and how far they run down; and for each knob, its groove
-- and its mark, the part of the way down where it lets the laser's blocker go.
local conduitTop, conduitTravel = 4.15, 3.1
local conduitKnobs = { {"element1", -1.65, 0}, {"element2", -0.45, 0.5891}, {"element4", 1.95, 0.384}, {"element3", 0.75, 0.5891} }
local function towerBody(hatch)
  return {
    wall { at = {0, 0, -6}, size = {12, towerTop, 2}, openings = {{5.4, 8.4, x = 0, y = 0}}, course = 3.2 },
    wall { at = {0, 0, 6}, turn = 180, size = {12, towerTop, 2}, course = 3.2 },
    wall { at = {-6, 0, 0}, turn = 90, size = {10, towerTop, 2}, course = 3.2 },
    wall { at = {6, 0, 0}, turn = -90, size = {10, towerTop, 2}, course = 3.2 },
    -- The roof, with a hatch in its front corner where the ladder comes up.
    block { at = {0, towerTop - 0.6, 1.75}, size = {11, 0.6, 7.5}, color = "paving" },
    block { at = {-hatch * 1.75, towerTop - 0.6, -3.75}, size = {7.5, 0.6, 3.5}, color = "paving" },
  }
end

-- The right tower: two clamps hold its door; inside a ladder; on top the pyramid of the laser, its lever and the conduit.
local rightTower = group { at = {22, 0, 44},
  towerBody(1),
  object "rightTowerDoor" { at = {0, 0, -6.4}, slides = {0, 7.8, 0}, door { size = {5, 8, 0.8} } },
  sandDrop "PParticlesSand" { at = {0, 8.4, -7}, width = 5 },
  object "Empty" { at = {0, 4, -7.3},
    -- Each clamp's travel is as long as the stroke that opens it, so that it keeps up with the finger.
    object "clamp1" { at = {-2.2, 0, 0}, slides = {-0.9, 0, 0}, from = "camRightTowerDoor", touch = 0.3,
      block { size = {1.4, 1, 0.6}, color = "bronze", bevel = 0.1 }, glyph { at = {-0.2, 0, -0.32}, turn = {0, 0, 90}, sign = "arrow", size = 0.7, coat = 2, color = "turquoise" } },
    object "clamp2" { at = {2.2, 0, 0}, slides = {0.9, 0, 0}, from = "camRightTowerDoor", touch = 0.3,
      block { size = {1.4, 1, 0.6}, color = "bronze", bevel = 0.1 }, glyph { at = {0.2, 0, -0.32}, turn = {0, 0, -90}, sign = "arrow", size = 0.7, coat = 2, color = "turquoise" } },
    object "fwR" { at = {3.3, 0, 0}, forward = "clamp2", from = "camRightTowerDoor", touch = { size = {1.2, 1.6, 0.8} } },
    object "fwL" { at = {-3.3, 0, 0}, forward = "clamp1", from = "camRightTowerDoor", touch = { size = {1.2, 1.6, 0.8} } } },
  view "camRightTowerDoor" { at = {0, 6.2, -17}, look = {0, 4.4, -6} },
  zoom "bottomRightTower" { at = {0, 4, -6}, size = {5, 8, 2}, from = "camRightTowerDoor" },
  view "camRightTowerInside" { at = {0, 5.4, -4.4}, look = {0, 12, 4.4} },
  object "ladderRightTower" { at = {0, 0, 4.5}, each({-1, 1}, function(s) return block { at = {s * 1.2, 0, 0}, size = {0.3, towerTop, 0.3}, color = "wood" } end),
    each(1, 20, function(i) return block { at = {0, i * 1.2, 0}, size = {2.4, 0.2, 0.25}, color = "wood" } end) },
  zoom "climbRightTower" { at = {0, 7, 4.5}, size = {4, 10, 2}, from = "camRightTowerInside" },

  -- On the top, facing the left tower across the court.
  view "camRightTowerTop" { at = {5, towerTop + 6.6, -4}, look = {-2, towerTop + 2.2, 0.8} },
  -- The post that the pyramid climbs, ringed at every tenth of its way, and white over the stretch where its beam meets
  -- the viewer across the court: a pyramid whose collar stands in the white sends the beam on.
  object "pyramidSlot" { at = {-3.4, towerTop, 0},
    block { at = {0, 0, 1.5}, size = {0.5, 7.4, 0.5}, color = "dark" },
    each(0, 10, function(k)
      return block { at = {0, 2.15 + 0.5 * k - 0.04, 1.5}, size = {0.62, 0.08, 0.62}, color = "pale" }
    end),
    block { at = {0, 2.05 + 5 * 0.61, 1.5}, size = {0.7, 5 * 0.13 + 0.2, 0.7}, color = "white", glow = 0.4 } },
  object "laserPyramid" { at = {-3.4, towerTop + 1, 0}, slides = {0, 5, 0}, from = "camRightTowerTop",
    frustum { at = {0, -1, 0}, size = {2.4, 2.2, 2.4}, taper = 0.2, color = "pale" },
    -- It rides on a carriage that clasps the post, so that it is seen to be carried up it, not to hang in the air.
    block { at = {0.15, -1.22, 0.65}, size = {2.3, 0.22, 3}, bevel = 0.05, color = "iron" },
    block { at = {0, -1.3, 1.5}, size = {0.85, 0.4, 0.85}, bevel = 0.05, color = "iron" },
    -- Its collar round the post, on an arm from its apex, which shows how high it stands.
    block { at = {0, 1.05, 0.15}, size = {0.22, 0.2, 1.4}, color = "iron" },
    block { at = {0, 1.05, 1.5}, size = {0.85, 0.2, 0.85}, color = "iron" },
    object "laserOrigin" { at = {-1.2, 0, 0}, turn = 180, beam { radius = 0.14 } },
    object "blocked" { at = {-1.3, 0, 0}, slides = {0, -1.9, 0}, plate { turn = {0, 90, 0}, points = rectangle(1.4, 1.4), depth = 0.2, color = "iron" } } },
  -- The lever rocks in the slot of its base: held over to one side the pyramid sinks, to the other it rises, and let
  -- go it springs back upright. The small arrow shows the way down; the gold one the way up, as long as the pull that
  -- brings the lever all the way over, seen from the tower's top, from the notch where the finger starts.
  group { at = {-0.9, towerTop, 2.1}, turn = -56,
    block { at = {0, -0.2, 0}, size = {3.4, 0.8, 1.4}, color = "dark" },
    block { at = {0, 0.6, 0}, size = {2.1, 0.04, 0.42}, color = "black" },
    glyph { at = {-1.05, 0.44, -0.72}, turn = {0, 0, 90}, sign = "arrow", size = 0.36, coat = 2, color = "turquoise", glow = 0.3 },
    stroke { at = {0, 0, -0.72}, points = { {-0.7, 0.28}, {-0.7, 0.6} }, width = 0.09, coat = 2, color = "gold", glow = 0.3 },
    stroke { at = {0, 0, -0.72}, points = { {-0.7, 0.44}, {0.72, 0.44} }, width = 0.12, coat = 2, color = "gold", glow = 0.3 },
    patch { at = {0, 0, -0.72}, points = { {1.0, 0.44}, {0.7, 0.6}, {0.7, 0.28} }, coat = 2, color = "gold", glow = 0.3 },
    -- Over each end, which way the pyramid goes while the lever is held over that way.
    patch { at = {-1.45, 0.44, -0.72}, points = { {0, -0.14}, {0.13, 0.1}, {-0.13, 0.1} }, coat = 2, color = "pale" },
    patch { at = {1.35, 0.44, -0.72}, points = { {0, 0.14}, {0.13, -0.1}, {-0.13, -0.1} }, coat = 2, color = "pale" },
    -- Under the pull, that it is held over, not flicked: four seconds by the hourglass, for the climb into the white.
    glyph { at = {-0.45, 0.14, -0.72}, sign = "hourglass", size = 0.26, coat = 2, color = "pale" },
    each(1, 4, function(i) return patch { at = {-0.12 + 0.26 * i, 0.14, -0.72}, points = regular(10, 0.08), coat = 2, color = "pale" } end),
    object "lever" { turns = {0, 0, -60}, from = "camRightTowerTop", touch = 0.3, group { turn = {0, 0, 30}, lever { length = 2.4 } } },
    object "leverExtender" { at = {0, 1.4, -0.3}, touch = { size = {3, 3.2, 1.8} }, from = "camRightTowerTop" } },
  object "conduit" { at = {1.2, towerTop, 4.6},
    mural { at = {0, 2.6, 0}, size = {5, 4.6}, depth = 0.3, face = "slate", border = "bronze" },
    zoom "conduitZoom" { at = {0, 2.6, -0.5}, size = {5.4, 5, 1.6}, from = "camRightTowerTop" },
    -- Straight in front, so that a knob and the marks beside it line up as they look.
    view "camRightTowerTopConduit" { at = {2, 3.6, -9.4}, look = {0.6, 2.6, 0} },
    -- Each knob's groove is as long as it runs under the finger from this viewpoint, so that it keeps up with the
    -- finger; its needle, a black hairline on the panel left of the knob, is what says where it stands. Where a knob lets
    -- the blocker go, within three hundredths of the way either side of its mark, a red notch is cut, its two edges
    -- white: the needle is home only between them, and a needle on or past an edge is not.
    each(conduitKnobs, function(k)
      local top, bottom = conduitTop - conduitTravel * (k[3] - 0.03), conduitTop - conduitTravel * (k[3] + 0.03)
      return group { at = {k[2], 0, -0.31},
        track { at = {0, conduitTop - conduitTravel, 0}, to = {0, conduitTravel}, stops = 0, width = 0.3 },
        patch { points = {{-0.42, top}, {-0.92, top}, {-0.92, bottom}, {-0.42, bottom}}, coat = 2, color = "red", glow = 0.2 },
        each({top, bottom}, function(y)
          return stroke { points = {{-0.38, y}, {-0.96, y}}, width = 0.035, coat = 3, color = "white", glow = 0.6 }
        end) }
    end),
    each(conduitKnobs, function(k)
      return slider(k[1]) { at = {k[2], conduitTop, -0.35}, slides = {0, -conduitTravel, 0}, size = 0.7, from = "camRightTowerTopConduit",
        plate { at = {0, 0, -0.03}, points = {{-0.2, 0.03}, {-0.84, 0.03}, {-0.96, 0}, {-0.84, -0.03}, {-0.2, -0.03}}, depth = 0.04, bevel = 0, color = "black" } }
    end) },
  object "laserBlocker" { at = {-5.2, towerTop, 0}, block { size = {0.6, 1.2, 3}, color = "stone" } },
  object "sign2" { at = {0, 13, -7.1} },
  object "pipeFirst" { at = {5.2, towerTop, -2.4}, tube { path = {{0, 0.6, 0}, {0, 0.6, 2.4}, {-8.6, 0.6, 2.4}}, radius = 0.25, color = "dark" } },
}

-- The left tower: its doors are dragged up; inside a ladder; on top the viewer with its lens.
-- The lens is set on its arm so that, as the viewer is found, its beam runs out across the court a little below level,
-- where the player sees it at once and steers it onto the crystal.
local lensRise = 29
local function aimed(x, y, z)
  local c, s = math.cos(math.rad(lensRise)), math.sin(math.rad(lensRise))
  return {x * c - y * s, x * s + y * c, z or 0}
end
local leftTower = group { at = {-22, 0, 44},
  towerBody(-1),
  object "leftTowerDoors" { at = {0, 0, -6.4}, slides = {0, -7.9, 0}, from = "camLeftTowerDoor",
    door { size = {5, 8, 0.8} }, grip { at = {0, 5.6, -0.45}, length = 2.4 },
    glyph { at = {0, 3.2, -0.42}, turn = {0, 0, 180}, sign = "arrow", size = 1.4, coat = 2, color = "turquoise", glow = 0.3 } },
  view "camLeftTowerDoor" { at = {0, 6.2, -17}, look = {0, 4.4, -6} },
  zoom "bottomLeftTower" { at = {0, 4, -6}, size = {5, 8, 2}, from = "camLeftTowerDoor" },
  view "camLeftTowerInside" { at = {0, 5.4, -4.4}, look = {0, 12, 4.4} },
  object "ladderLeftTower" { at = {0, 0, 4.5}, each({-1, 1}, function(s) return block { at = {s * 1.2, 0, 0}, size = {0.3, towerTop, 0.3}, color = "wood" } end),
    each(1, 20, function(i) return block { at = {0, i * 1.2, 0}, size = {2.4, 0.2, 0.25}, color = "wood" } end) },
  zoom "climbLeftTower" { at = {0, 7, 4.5}, size = {4, 10, 2}, from = "camLeftTowerInside" },
  view "camLeftTowerTop" { at = {-4.6, towerTop + 8.4, -4.6}, look = {1.6, towerTop + 2.6, 2} },
  -- A crimson mark on the foot, straight away from the crystal: with the tiller over it, the lens faces the crystal.
  object "leftTowerSlot" { at = {-1, towerTop, 0}, cylinder { radius = 1.6, height = 0.8, sides = 12, color = "dark" },
    cylinder { at = {0, 0.8, 0}, radius = 0.5, height = 2.8, sides = 8, color = "stone" },
    group { turn = -216.8,
      block { at = {1.56, 0.02, 0}, size = {0.12, 0.76, 0.4}, bevel = 0, color = "trim" },
      group { at = {1.05, 0.82, 0}, turn = {90, 0, 0}, patch { points = { {0.55, 0}, {-0.1, 0.32}, {-0.1, -0.32} }, coat = 0, color = "trim" } } } },
  object "emp2" { at = {-1, towerTop + 1 + 5 * 0.675, 0},
    object "leftViewer" { turns = {0, -90, 0}, from = "camLeftTowerTop", touch = { at = {0, -1.7, 0}, size = {3.2, 1.2, 3.2} },
      disc { at = {0, -1.7, 0}, turn = {-90, 0, 0}, radius = 1.5, depth = 0.6, sides = 12, color = "bronze" },
      -- Its notch under the tiller, to be brought over the mark on the foot.
      block { at = {-1.5, -2.05, 0}, size = {0.14, 0.7, 0.4}, bevel = 0, color = "trim" },
      -- Its turntable turns as its near edge is pushed from side to side, as the bar with a head at either end across
      -- that edge shows.
      group { at = {0, -1.66, 0}, turn = {90, 0, 0},
        group { at = {-0.56, -0.71, 0}, turn = {0, 0, -43},
          stroke { points = { {-0.85, 0}, {0.85, 0} }, width = 0.2, coat = 2, color = "turquoise", glow = 0.3 },
          each({-1, 1}, function(side)
            return patch { points = { {side * 1.22, 0}, {side * 0.8, 0.3}, {side * 0.8, -0.3} }, coat = 2, color = "turquoise", glow = 0.3 }
          end) } },
      each({-1, 1}, function(s) return block { at = {0, -0.7, s * 1.05}, size = {0.6, 2.2, 0.3}, color = "bronze" } end),
      object "reflect" { touch = { radius = 0.4 }, ball { radius = 0.36, sides = 10, color = "white", glow = 0.6 } },
      object "leftTop" { axis = "z", from = "camLeftTowerTop", touch = { at = aimed(-1.5, 0), size = {2.4, 2, 2.4} },
        -- The tiller that tips it, behind the pivot, where the beam that comes in does not pass. It ends in a crossbar
        -- along the pivot with a head at either end: pushed along that bar, from side to side, it tips the lens.
        tube { path = {aimed(-0.4, 0), aimed(-2, 0)}, radius = 0.2, sides = 8, color = "gold" },
        ball { at = aimed(-2.2, 0), radius = 0.5, sides = 10, color = "turquoise" },
        tube { path = {aimed(-2.2, 0, -0.75), aimed(-2.2, 0, 0.75)}, radius = 0.12, sides = 8, color = "gold" },
        cylinder { at = aimed(-2.2, 0, -0.7), turn = {-90, 0, 0}, radius = 0.3, height = 0.5, taper = 0, sides = 10, color = "turquoise" },
        cylinder { at = aimed(-2.2, 0, 0.7), turn = {90, 0, 0}, radius = 0.3, height = 0.5, taper = 0, sides = 10, color = "turquoise" },
        tube { path = {aimed(0.5, 0), aimed(2.6, 0)}, radius = 0.5, sides = 10, color = "gold" },
        disc { at = aimed(2.6, 0), turn = {lensRise, -90, 0}, radius = 0.62, hole = 0.45, depth = 0.2, sides = 12, color = "turquoise" },
        object "zzzz" { at = aimed(0.6, 0.6), block { size = {0.4, 0.3, 0.4}, color = "bronze" } },
        object "lens" { at = aimed(2.75, 0), turn = {0, 0, lensRise},
          disc { turn = {0, -90, 0}, radius = 0.45, depth = 0.1, sides = 12, color = "turquoise", glow = 0.5, material = "glass" } },
        object "laserBounce" { turn = {0, 0, lensRise}, beam { radius = 0.12 } } } } },
  object "lensFrameBrokenPiece" { at = {-1.6, towerTop, -2.4}, block { size = {0.8, 0.3, 0.5}, color = "stone" } },
  object "falling5" { at = {3.6, 9.6, -7.4}, slides = {0, -9.6, -2}, turns = {40, 0, 30}, from = "camLeftTowerDoor",
    boulder { size = {1.8, 1.2, 1.4} } },
  sandDrop "PParticlesSand (1)" { at = {3.6, 9, -7.6}, width = 2 },
  jar "pot11" { at = {-4.4, 0, -8.4}, shards = {"pot11_4", "pot11_1", "pot11_3", "pot11_2"}, from = "camLeftTowerDoor" },
  jar "pot12" { at = {-3.4, towerTop, 3.4}, shards = {"pot12_2", "pot12_1", "pot12_3"}, from = "camLeftTowerTop" },
  note "note2" { at = {2.6, towerTop + 0.4, -3.2}, turn = {-70, -20, 0}, from = "camLeftTowerTop" },
  object "sign1" { at = {0, 13, -7.1} },
  object "pipe4" { at = {0, towerTop + 0.4, 5}, block { size = {1, 0.6, 0.6}, color = "iron" } },
}

local towerZooms = {
  zoom "leftTowerDoorZoom" { at = {-22, 4, 37.6}, size = {6, 8, 2}, from = "camInside" },
  zoom "rightTowerDoorZoom" { at = {22, 4, 37.6}, size = {6, 8, 2}, from = "camInside" },
  object "falling6" { at = {-9.5, 16, 62}, slides = {0, -16, -3}, turns = {30, 0, 20}, from = "camTreasure", boulder { size = {3, 1.8, 2.2} } },
  object "falling7" { at = {25.4, 9.2, 36.6}, slides = {0, -9.2, -3}, turns = {-30, 0, 20}, from = "camRightTowerDoor", boulder { size = {1.8, 1.2, 1.4} } },
  object "falling8" { at = {-19.4, 0.7, 36.4}, slides = {0, -0.7, -2.4}, turns = {70, 0, 0}, from = "camLeftTowerDoor", boulder { size = {1.8, 1.2, 1.4} } },
  jar "pot13" { at = {19.2, 0, 35}, shards = {"pot13_2", "pot13_1", "pot13_3"}, from = "camRightTowerDoor" },
  -- The raw glass of the lens, lying loose on a cloth spread before the door, away from the fallen stones: a thing
  -- to take, not one of the stones.
  group { at = {-23.1, 0.16, 35.4}, turn = 14,
    block { size = {2.6, 0.06, 2.1}, bevel = 0.02, color = 0xb8503c },
    each(-1, 1, function(i) return block { at = {0.8 * i, 0.07, -1.02}, size = {0.6, 0.02, 0.08}, color = "gold" } end) },
  item "item_lensMaterialPickup" { at = {-23.1, 0.5, 35.4}, pose = {-0.05, 0.17, -0.39, -37.032, 173.572, 123.643, 7.713497}, from = "camLeftTowerDoor",
    lensGlass {} },
  object "lensMaterialPickFw" { at = {-23.1, 0.8, 35.4}, forward = "item_lensMaterialPickup", from = "camLeftTowerDoor", touch = { size = {1.6, 1.2, 1.6} } },
}

-- The world around ------------------------------------------------------------------------------------------------------------

local world = {
  horizon { at = {0, -1, 20}, floor = "sand", hills = 16, distance = 420, height = 50, dunes = true },
  pyramid { at = {-90, -1, 260}, size = {120, 74}, steps = 7 },
  pyramid { at = {110, -1, 320}, size = {80, 48}, steps = 5 },
  object "Cube" {},
}

group { outer, frontWall, inner, stamper, stamperZoom, cover, coverZoom, back, rightTower, leftTower, towerZooms, world }
