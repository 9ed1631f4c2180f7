-- The temple of the turning stones. A court of sand with the four rods before the portal stair; on the left the
-- chasm of the first bridge, the lock of the second and the stands beyond; on the right the turning stones by the
-- right-hand bridge, and across it the stands of the ball, of its cup and of the stick.

theme "sands"

-- The chart above a stand, a picture of its stones: an arrow pointing up for each stone that is to be drawn out with
-- its arrow pointing up, a small dark dot for each of the others, and an hourglass beside a stone that goes back in
-- by itself.
local function standChart(o)
  local step = 0.8
  return group { at = o.at, mural { size = {o.side * step + 0.8, o.side * step + 0.8}, depth = 0.3, face = "pale", border = "stone" },
    each(1, o.side * o.side, function(i)
      local at = cell(i - 1, o.side, o.side, step)
      local name = o.names[i]
      if not o.answer[name] then return plate { at = {at[1], at[2], 0}, points = regular(10, 0.12), depth = 0.1, color = "slate" } end
      return { glyph { at = {at[1], at[2], -0.05}, sign = "arrow", size = 0.66, color = "trim" },
               name:find("r") and glyph { at = {at[1] + 0.3, at[2] - 0.2, -0.05}, sign = "hourglass", size = 0.26, weight = 0.2, color = "ink" } or nil }
    end) }
end

-- Round the rim of a turning stone, two arcs whose heads lead the way it turns, anticlockwise.
local function turning(o)
  local r = 0.5
  local function at(angle, radius) return {radius * sin(angle), radius * cos(angle)} end
  return group { at = o.at, each({0, 180}, function(start)
    return { stroke { points = arc(r, start + 30, start + 150), width = 0.06, color = "ink" },
             patch { points = {at(start + 8, r), at(start + 34, r - 0.12), at(start + 34, r + 0.12)}, color = "ink" } }
  end) }
end

-- A stand of stones, five to a row (three on stand 5), counted row by row from the top left. Each stone bears an
-- arrow inside a ring that turns the way the stone does, for it turns while it lies in the wall; a tap draws it out,
-- where it stops and settles on the nearest quarter, and a second tap lets it back in. One that bears an hourglass
-- goes back in by itself after a while. A fixed stone is dark and bears a plain ring. The stand is drawn at a
-- thirtieth of its size, since its stones move by so little.
local unit = 30

local function stand(o)
  local side = o.side
  local step = 1.5
  local count = side * side
  return group { at = o.at, standChart { at = {o.chartX or 0, side * 0.75 + 3.2, 0.2}, side = side, names = o.names, answer = o.answer },
    object(o.name) { localScale = unit, o.extra,
    mural { at = {0, 0, 0.4}, size = {side * step + 1.2, side * step + 1.2}, depth = 0.6, face = "slate", border = "bronze" },
    each(1, count, function(i)
      local name = o.names[i]
      local fixed = name:find("n") ~= nil
      local at = cell(i - 1, side, side, step)
      return object(name) { at = {at[1], at[2], -0.2}, axis = "z", from = not fixed and o.from or nil,
        tile { size = 1.25, corners = 16, depth = 0.3, color = fixed and "dark" or "bronze" },
        fixed and glyph { at = {0, 0, -0.32}, sign = "circle", size = 0.7, color = "stone" }
              or { glyph { at = {0, 0, -0.32}, sign = "arrow", size = 0.7, color = "ink" }, turning { at = {0, 0, -0.32} },
                   name:find("r") and glyph { at = {0.27, -0.22, -0.32}, sign = "hourglass", size = 0.3, weight = 0.2, color = "ink" } or nil } }
    end) } }
end

-- The chart of a stand: a lit cell is a stone to draw out with its arrow up; a double ring, up or down.
local function chart(o)
  return group { at = o.at, mural { size = {o.side * 1.1 + 1, o.side * 1.1 + 1}, depth = 0.3, face = "pale", border = "stone",
    pattern { rows = o.rows, step = 1.1, on = "gold", off = "slate", corners = 10 } } }
end

-- The stones' names, in the order of their numbers.
local names = {
  p1 = {"p1b1", "sp1b2", "p1b3", "p1b4", "p1b5", "p1b6", "p1b7", "p1b8", "p1b9", "p1b10", "sp1b11", "p1b12", "p1b13", "p1b14", "p1b15", "sp1b16", "p1b17", "p1b18", "p1b19", "p1b20", "sp1b21", "p1b22", "p1b23", "p1b24", "p1b25"},
  p2 = {"p2b1", "np2b2", "p2b3", "np2b4", "p2b5", "p2b6", "p2b7", "p2b8", "sp2b9", "p2b10", "p2b11", "p2b12", "p2b13", "np2b14", "p2b15", "sp2b16", "sp2b17", "p2b18", "p2b19", "p2b20", "sp2b21", "p2b22", "sp2b23", "p2b24", "np2b25"},
  p4 = {"np4b1", "sp4b2", "sp4b3", "p4b4", "p4b5", "sp4b6", "p4b7", "p4b8", "np4b9", "p4b10", "p4b11", "np4b12", "p4b13", "sp4b14", "p4b15", "sp4b16", "p4b17", "p4b18", "p4b19", "np4b20", "p4b21", "sp4b22", "p4b23", "p4b24", "p4b25"},
  p5 = {"p5b1", "p5b2", "rp5b3", "rsp5b4", "sp5b5", "sp5b6", "p5b7", "np5b8", "sp5b9"},
  p7 = {"p7b1", "p7b2", "p7b3", "p7b4", "p7b5", "np7b6", "p7b7", "p7b8", "p7b9", "p7b10", "p7b11", "p7b12", "p7b13", "p7b14", "p7b15", "p7b16", "p7b17", "np7b18", "p7b19", "np7b20", "p7b21", "p7b22", "p7b23", "p7b24", "p7b25"},
  p8 = {"p8b1", "rp8b2", "rp8b3", "p8b4", "rp8b5", "p8b6", "rp8b7", "np8b8", "rp8b9", "p8b10", "p8b11", "rp8b12", "rp8b13", "p8b14", "np8b15", "p8b16", "rp8b17", "p8b18", "np8b19", "p8b20", "rp8b21", "p8b22", "sp8b23", "p8b24", "rp8b25"},
}

-- The stones that each stand's answer draws out.
local answers = {
  p1 = {sp1b2 = true, p1b6 = true, p1b7 = true, sp1b11 = true, sp1b16 = true, sp1b21 = true},
  p2 = {p2b5 = true, sp2b9 = true, p2b10 = true, p2b11 = true, p2b12 = true, p2b13 = true, sp2b16 = true, sp2b17 = true, p2b18 = true, p2b19 = true, sp2b21 = true, p2b22 = true, sp2b23 = true, p2b24 = true},
  p4 = {sp4b2 = true, sp4b3 = true, p4b4 = true, sp4b6 = true, p4b7 = true, p4b11 = true, sp4b14 = true, sp4b16 = true, p4b18 = true, p4b19 = true, p4b21 = true, sp4b22 = true, p4b23 = true},
  p5 = {p5b1 = true, p5b2 = true, rp5b3 = true, rsp5b4 = true, sp5b5 = true, sp5b6 = true, p5b7 = true, sp5b9 = true},
  p7 = {p7b1 = true, p7b2 = true, p7b3 = true, p7b4 = true, p7b7 = true, p7b8 = true, p7b9 = true, p7b10 = true, p7b11 = true, p7b14 = true, p7b15 = true, p7b16 = true, p7b17 = true, p7b19 = true, p7b22 = true, p7b23 = true},
  p8 = {rp8b3 = true, p8b4 = true, rp8b9 = true, p8b10 = true, p8b20 = true, p8b22 = true, sp8b23 = true, p8b24 = true},
}

-- A lever in a groove of five stops, dragged up from the bottom stop.
local function rodLever(name, from, length)
  return { track { at = {0, 0, -0.05}, to = {0, length}, stops = 5, width = 0.5 },
           slider(name) { at = {0, 0, -0.3}, slides = {0, length, 0}, from = from } }
end

-- A case with a lid that slides up off what it keeps.
local function case(o)
  return object(o.name) { at = o.at,
    block { at = {0, 0, 0.6}, size = {3, 3, 1.2}, color = "dark" },
    object(o.cover) { at = {0, 1.5, -0.2}, slides = {0, 3.2, 0}, eased = true,
      block { at = {0, -1.5, 0}, size = {3.2, 3.2, 0.4}, color = "stone" } } }
end

-- A drawbridge {width, length} over the way along z, standing up on its far end until a value of 1 lays it down
-- towards the viewer; `at` is the middle of its deck when it is down.
local function drawbridge(name, at, size)
  return object(name) { at = {at[1], at[2], at[3] + size[2] / 2}, turns = {-90, 0, 0}, eased = true,
    group { turn = {90, 0, 0}, bridge { at = {0, 0, -size[2] / 2}, size = size } } }
end

-- The court -------------------------------------------------------------------------------------------------------

local rodTravel = 3

-- Where the bar across the three handles by the right-hand bridge lies until the lid of their chart goes up.
local handleBarAt = {21, 2.85, 2.0}

local court = {
  terrace { at = {0, 0, 0}, size = {160, 90}, depth = 3 },
  paving { at = {0, 0.08, 0}, size = {40, 40}, worn = 0.2 },
  view "camMain" { at = {0, 9, -30}, look = {0, 5, 0} },
  view "camMenu" { at = {0, 14, -40}, look = {0, 6, 0} },

  -- The four rods, the third an empty groove with a square socket at its foot, where the stick goes in to be its
  -- knob. A rod's travel and the close view are sized so that a rod keeps up with the finger that drags it.
  group { at = {0, 0, -6},
    stele { size = {10, 6, 1.2} },
    group { at = {-3.3, 1.2, -0.7}, rodLever("rod1", {"camMain", "camCloseUp"}, rodTravel) },
    group { at = {-1.1, 1.2, -0.7}, rodLever("rod2", {"camMain", "camCloseUp"}, rodTravel) },
    group { at = {1.1, 1.2, -0.7}, track { at = {0, 0, -0.05}, to = {0, rodTravel}, stops = 5, width = 0.5 },
      socket { at = {0, 0, -0.12}, size = 0.62, corners = 4 },
      -- Above the empty groove, cut in the stone, the three pieces that make its knob, in the order they go in: the
      -- stick, seen end on, the cup on it and the ball in the cup.
      group { at = {0, rodTravel + 0.95, -0.05}, each({{-0.68, "square"}, {0, "circle"}, {0.68, "dot"}}, function(p)
        return glyph { at = {p[1], 0, 0}, sign = p[2], size = 0.62, weight = 0.16, color = "ink" }
      end) },
      object "rod3" { at = {0, rodTravel / 2, -0.3}, touch = {size = {1.2, rodTravel + 0.8, 1}}, from = {"camMain", "camCloseUp"} },
      object "stickPlaced" { at = {0, 0, -0.3}, slides = {0, rodTravel, 0},
        block { size = {0.5, 0.5, 1.6}, at = {0, 0, -0.8}, color = "gold" },
        object "ballPlacementPlaced" { at = {0, 0, -1.6}, disc { radius = 0.5, depth = 0.25, color = "bronze" } },
        object "ballPlaced" { at = {0, 0, -1.9}, ball { radius = 0.38, color = "turquoise" } } } },
    group { at = {3.3, 1.2, -0.7}, rodLever("rod4", {"camMain", "camCloseUp"}, rodTravel) } },
  view "camCloseUp" { at = {0, 5.5, -20.5}, look = {0, 3, -6} },

  zoom "left1Zoom" { at = {-18, 5, 0}, size = {6, 10, 10}, from = "camMain" },
  zoom "frontStepsZoom" { at = {0, 5, 14}, size = {8, 10, 4}, from = "camMain" },
  zoom "puzzleBridgeRightZoom" { at = {18, 5, 0}, size = {6, 10, 10}, from = "camMain" },
  zoom "right1Zoom" { at = {30, 4, 10}, size = {6, 8, 8}, from = "camMain" },
  each({-1, 1}, function(s) return banner { at = {s * 6, 14, 19}, size = {2.2, 5.5}, sign = "order" } end),
  jar "pot1" { at = {-5, 0, -18}, shards = {"pot1_1", "pot1_2", "pot1_3", "pot1_4", "pot1_5"}, from = "camMain" },
  jar "pot2" { at = {6, 0, -16}, shards = {"pot2_1", "pot2_2", "pot2_3"}, from = "camMain" },
  boulder { at = {-8, 0, -12}, size = {2.4, 1.8, 1.8} },
  note "note1" { at = {-8, 1.9, -12.2}, turn = {-60, 10, 0}, from = "camMain" },
}

-- The front steps and the portal ------------------------------------------------------------------------------------

-- The rods' setting for the door, carved on the steps: four columns, lit where each rod stands, the bottom stop last.
local doorRows = {"...#", "#.#.", ".#..", "....", "...."}

local steps = {
  view "camFrontSteps" { at = {0, 7, 4}, look = {0, 5, 20} },
  stairs { at = {0, 0, 22}, size = {10, 8, 10} },
  wall { at = {0, 0, 32}, size = {30, 16, 2}, openings = { {6, 8, x = 0, y = 8} } },
  group { at = {-9, 3, 19.5}, chart { side = 4, rows = doorRows } },
  zoom "stepsButtonsZoom" { at = {-9, 3, 19}, size = {6, 6, 2}, from = "camFrontSteps" },
  view "camStepsButtons" { at = {-9, 4, 12}, look = {-9, 3, 20} },
  -- The flap of the third note.
  group { at = {9, 2, 19.5},
    plate { size = {3, 3.2}, depth = 0.3, color = "ink" },
    note "note3" { at = {0, 0, -0.35}, from = "camStepsHint" },
    object "flap" { at = {0, 0, -0.6}, slides = {0, 3.4, 0}, eased = true,
      plate { size = {3.2, 3.4}, depth = 0.35, color = "stone" },
      -- A little flight of steps cut in the flap: the stairs' own hiding place.
      stroke { at = {0, 0, -0.36}, points = {{-1, -0.9}, {-1, -0.3}, {-0.4, -0.3}, {-0.4, 0.3}, {0.2, 0.3}, {0.2, 0.9}, {0.9, 0.9}},
               width = 0.16, color = "ink" } } },
  zoom "stepsHintZoom" { at = {9, 2, 19}, size = {5, 5, 2}, from = "camFrontSteps" },
  view "camStepsHint" { at = {9, 4, 12}, look = {9, 2, 20} },
  zoom "stepsUpZoom" { at = {0, 4, 20}, size = {8, 6, 4}, from = "camFrontSteps" },
  view "camStepsUp" { at = {0, 12, 22}, look = {0, 10, 32} },
  object "portalDoor" { at = {0, 8, 31}, slides = {0, -8.2, 0}, eased = true, door { size = {6, 8, 0.8} } },
  zoom "portalZoom" { at = {0, 12, 31}, size = {6, 8, 2}, from = "camStepsUp" },
  view "camPortal" { at = {0, 14, 36}, look = {0, 13, 56} },
  object "portalGate" { at = {0, 8, 56},
    portal { energy = "portalEnergy", target = "placeKey", placed = "chestKeyPlaced", keyFrom = "camPortal" },
    object "portal" { at = {0, 8.6, 0}, touch = { size = {9.2, 9.2, 1} }, from = "camPortal" },
    view "camThroughPortal" { facing = "portalEnergy", distance = 1 } },
  block { at = {0, 0, 48}, size = {30, 8, 30}, color = "stone" },
  paving { at = {0, 8.08, 48}, size = {28, 28} },
}

-- The left: the first bridge, the lock of the second and the stands beyond --------------------------------------

-- The bridge handles' stops from the top one down, lit where each is to rest, in a column above each handle's groove.
local handleRows = {".   .", "#   .", ".   #", ".   .", ".   ."}

local left = {
  -- From the way in, the box of the bridge handles stands on the left, before the first bridge and the stand beyond it,
  -- and the lock of the second bridge on the right.
  view "camLeft1" { at = {-28, 9, -22}, look = {-44, 4, 4} },
  zoom "left2Zoom" { at = {-54, 4.8, -2.4}, size = {6.4, 9.6, 2}, from = "camLeft1" },
  view "camLeft2" { at = {-51, 7.5, -13}, look = {-52, 4.5, 0} },
  group { at = {-54, 0, -2}, mural { at = {0, 5, 0}, size = {5, 9}, depth = 0.4, face = "slate", border = "bronze" },
    group { at = {-1.2, 1.2, -0.4}, rodLever("puzzle1BridgeHandle1", "camLeft2", 4.4) },
    group { at = {1.2, 1.2, -0.4}, rodLever("puzzle1BridgeHandle2", "camLeft2", 4.4) },
    group { at = {0, 7.7, -0.45}, plate { size = {3.4, 3.3}, depth = 0.1, color = "pale" },
      group { at = {0, 0, -0.1}, pattern { rows = handleRows, step = 0.6, corners = 10 } } } },
  drawbridge("puzzle1Bridge", {-50, 0, 2}, {5, 14}),
  object "bridge" { at = {-50, -1, 10} },
  -- The stand stands back from the far end of the bridge, where its viewpoint is, clear of the bridge when it is up.
  zoom "puzzle1Zoom" { at = {-50, 4, 20}, size = {6, 8, 4}, from = "camLeft2" },
  view "camPuzzle1" { at = {-50, 7.5, 10}, look = {-50, 6.3, 22} },
  -- The case of the bridge key stands on top of the stand, beside its chart.
  stand { name = "standPuzzle1", at = {-50, 4, 22}, side = 5, names = names.p1, answer = answers.p1, from = "camPuzzle1", extra = object "Cube" {}, chartX = -2 },
  case { name = "empOpenCase1", cover = "puzzle2BridgeKeyCover", at = {-47.3, 8.45, 22} },
  item "item_puzzle2BridgeKeyPickup" { at = {-47.3, 9.95, 21.85}, pose = {0.1, 0.15, 0, -26.98, 53.8, 94.3, 15}, from = "camPuzzle1", key {} },

  zoom "frontLeverZoom" { at = {-34, 4, 0}, size = {5, 6, 4}, from = "camLeft1" },
  -- Near enough that the key, pushed down, keeps up with the finger.
  view "camFrontLever" { at = {-34, 4.9, -4.6}, look = {-34, 4.5, 2} },
  view "camActionFrontLever" { at = {-34, 12, -10}, look = {-34, 2, 14} },
  -- The lock is a slot down the post's face. The key is put in at its top, where the key is drawn, and pushed down the
  -- slot, as far as the arrows beside it, into the lock at its foot.
  group { at = {-34, 0, 2}, stele { size = {4, 7, 1} },
    group { at = {0, 0, -0.52},
      stroke { points = {{0, 5.9}, {0, 1.5}}, width = 0.75, color = "bronze" }, stroke { points = {{0, 5.9}, {0, 1.5}}, width = 0.45, coat = 2, color = "black" },
      patch { at = {0, 1.7, 0}, points = regular(12, 0.55), coat = 2, color = "black" },
      each({-1, 1}, function(side)
        return group { at = {side * 1.15, 0, 0}, stroke { points = {{0, 6.4}, {0, 4.2}}, width = 0.2, coat = 2, color = "gold" },
          patch { points = {{-0.4, 4.25}, {0.4, 4.25}, {0, 3.6}}, coat = 2, color = "gold" } }
      end) },
    socket "puzzle2BridgeKeyPlacement" { at = {0, 6.45, -0.55}, size = 1.1, sign = "key", from = "camFrontLever" },
    object "puzzle2BridgeKeyPlaced" { at = {0, 5.7, -0.9}, slides = {0, -3, 0}, from = "camFrontLever", touch = 0.3, key { } } },
  drawbridge("puzzle2Bridge", {-34, 0, 4}, {5, 14}),
  zoom "leftForwardZoom" { at = {-34, 4, 14}, size = {6, 8, 4}, from = "camLeft1" },
  view "camLeftForward" { at = {-34, 8.2, 12}, look = {-34, 4.5, 24} },
  zoom "puzzle2Zoom" { at = {-40, 4, 24}, size = {9, 9, 2}, from = "camLeftForward" },
  zoom "puzzle4Zoom" { at = {-28, 4, 24}, size = {9, 9, 2}, from = "camLeftForward" },
  view "camPuzzle2" { at = {-40, 7.5, 13}, look = {-40, 7, 25} },
  view "camPuzzle4" { at = {-26.5, 7.5, 11}, look = {-26.5, 6.5, 25} },
  stand { name = "standPuzzle2", at = {-40, 4, 25}, side = 5, names = names.p2, answer = answers.p2, from = "camPuzzle2" },
  stand { name = "standPuzzle4", at = {-28, 4, 25}, side = 5, names = names.p4, answer = answers.p4, from = "camPuzzle4" },
  view "camActionHint" { at = {-28, 8, 16}, look = {-22, 3, 25} },
  -- Under the lid: the stops of the three handles by the right-hand bridge (top, middle, bottom), lit where each is to
  -- rest, and an arrow under each of the two turning stones, which are to point up.
  group { at = {-22, 3, 25}, block { at = {0, 0, 0.6}, size = {4, 4, 1.2}, color = "dark" },
    group { at = {0, 3, -0.05}, pattern { rows = {".#.", "#..", "..#"}, step = 0.45, corners = 10 } },
    each({-0.8, 0.8}, function(x) return glyph { at = {x, 0.45, -0.05}, sign = "arrow", size = 0.6, color = "trim" } end),
    object "Empty" {
      item "item_rotButton1Pickup" { at = {-0.8, 1.6, -0.2}, pose = {-0.01, 0.1, 0, -83.3, 142.2, 0, 3}, from = "camPuzzle4", tile { size = 1, color = "turquoise" } },
      item "item_rotButton2Pickup" { at = {0.8, 1.6, -0.2}, pose = {-0.01, 0.1, 0, -83.3, 142.2, 0, 3}, from = "camPuzzle4", tile { size = 1, color = "turquoise" } } },
    object "rotPuzzleHintLid" { at = {0, 0, -0.6}, slides = {0, 4.2, 0}, eased = true, block { size = {4.2, 4.2, 0.4}, color = "stone" },
      -- The bar that holds the three handles by the right-hand bridge hangs on the lid's chain: it goes up between its
      -- rails as the lid does, and frees the handles with it.
      group { at = space.sub(handleBarAt, {-22, 3, 24.4}), block { at = {0, -0.3, 0}, size = {5.2, 0.6, 0.4}, color = "dark" },
        each({-1.4, 0, 1.4}, function(x) return disc { at = {x, 0, -0.2}, radius = 0.2, depth = 0.12, sides = 8, color = "stone" } end) } } },

  -- As wide as the slab and the pillar behind it, so that it is there to tap as soon as the view turns towards it.
  zoom "leftLeftZoom" { at = {-62.5, 5, 0.5}, size = {9, 10, 7}, from = "camLeft1" },
  view "camLeftLeft" { at = {-58, 6, -8}, look = {-64, 3, 2} },
  pillar { at = {-64, 0, 2}, size = {2, 3, 2} },
  item "item_chestKeyPickup" { at = {-64, 3.6, 2}, pose = {0, 0, 0, 165.1, 127.2, 42.8, 25}, from = "camLeftLeft", portalKey {} },
  -- A case of stone stands over the pillar, so that the key shows from no side, and sinks into the ground to free it.
  object "bridgePortalKey" { at = {-64, 0, 2}, slides = {0, -6.2, 0}, eased = true, block { size = {3.4, 6, 3.4}, color = "stone" } },
  view "camActionBridgePortal" { at = {-56, 8, -10}, look = {-64, 3, 2} },
}

-- The right: the turning stones at the bridge, and the stands across it ------------------------------------------

local right = {
  view "camPuzzleBridgeRight" { at = {24.75, 7, -11}, look = {24.75, 3.5, 3} },
  view "camActionPuzzleBridgeRight" { at = {25, 7, -10}, look = {27, 4, 3} },
  group { at = {28, 0, 4}, stele { size = {6, 6, 1} } },
  object "rotParent" { at = {26.5, 4, 3.3}, localScale = unit,
    -- Each faces the viewer and turns about the axis into the wall, its arrow showing which way it points; pressed, it
    -- rises a little in its socket.
    object "p9b2" { at = {2.6, 0, 0}, axis = "x", from = "camPuzzleBridgeRight",
      tile { size = 1.2, corners = 16, depth = 0.3, color = "turquoise" }, glyph { at = {0, 0, -0.32}, sign = "arrow", size = 0.7, color = "ink" },
      turning { at = {0, 0, -0.32} } },
    object "p9b1" { at = {0, 0, 0}, axis = "x", from = "camPuzzleBridgeRight",
      tile { size = 1.2, corners = 16, depth = 0.3, color = "turquoise" }, glyph { at = {0, 0, -0.32}, sign = "arrow", size = 0.7, color = "ink" },
      turning { at = {0, 0, -0.32} } } },
  socket "rotButton1Placement" { at = {26.5, 4, 3.2}, size = 1.3, from = "camPuzzleBridgeRight" },
  socket "rotButton2Placement" { at = {29.1, 4, 3.2}, size = 1.3, from = "camPuzzleBridgeRight" },
  object "puzzleBridgeRightCover" { at = {28, 2.75, 2.9}, slides = {0, -5.3, 0}, eased = true, block { size = {5.5, 2.4, 0.3}, color = "stone" } },
  -- The three handles, each in a groove of three stops, long enough that a handle keeps up with the finger, and a
  -- chevron up and one down over each, for each slides either way. A bar lies across them, between two rails, until
  -- it is drawn up out of their way.
  group { at = {21, 0, 4}, stele { size = {5, 6, 1} } },
  each({-1, 1}, function(side) return block { at = {21 + side * 2.45, 0.9, 2.2}, size = {0.3, 7, 0.3}, color = "dark" } end),
  group { at = {21, 1.2, 3.3}, each(1, 3, function(i)
    return group { at = {(i - 2) * 1.4, 0, 0}, track { at = {0, 0, -0.05}, to = {0, 3.3}, stops = 3, width = 0.5 },
      glyph { at = {0, 4.35, -0.05}, sign = "chevron", size = 0.45, weight = 0.14, color = "ink" },
      glyph { at = {0, 4.05, -0.05}, turn = {0, 0, 180}, sign = "chevron", size = 0.45, weight = 0.14, color = "ink" },
      slider("handle" .. i) { at = {0, 0, -0.3}, slides = {0, 3.3, 0}, from = "camPuzzleBridgeRight" } }
  end) },
  -- The bridge stands on its side until the stones and handles are right, and then rolls over flat.
  object "bridgeRight" { at = {32, 0, 4}, turns = {0, 0, -90}, eased = true, group { turn = {0, 0, 90}, bridge { size = {5, 12} } } },
  view "camActionBridgeRight" { at = {24, 10, -8}, look = {36, 2, 6} },

  view "camRight1" { at = {38, 7, 4}, look = {52, 5, 14} },
  zoom "puzzle5Zoom" { at = {46, 4, 18}, size = {6, 6, 2}, from = "camRight1" },
  zoom "puzzle7Zoom" { at = {60, 4, 18}, size = {9, 9, 2}, from = "camRight1" },
  zoom "puzzle8Zoom" { at = {58, 4, 34}, size = {9, 9, 2}, from = "camRight1" },
  view "camPuzzle5" { at = {46, 7.5, 7}, look = {46, 7, 19} },
  view "camPuzzle7" { at = {61.6, 7.5, 4.2}, look = {61.6, 7, 19} },
  view "camPuzzle8" { at = {58, 7.5, 24}, look = {58, 6.5, 35} },
  stand { name = "standPuzzle5", at = {46, 4, 19}, side = 3, names = names.p5, answer = answers.p5, from = "camPuzzle5" },
  -- Stand 7 stands to the right of the way to stand 8, so that the walk there passes beside it.
  stand { name = "standPuzzle7", at = {60, 4, 19}, side = 5, names = names.p7, answer = answers.p7, from = "camPuzzle7" },
  stand { name = "standPuzzle8", at = {58, 4, 35}, side = 5, names = names.p8, answer = answers.p8, from = "camPuzzle8" },
  case { name = "empOpenCase5", cover = "puzzle5Cover", at = {50.6, 3, 19} },
  item "item_ballPlacement" { at = {50.6, 3, 18.8}, pose = {-0.01, -0.099, 0, -83.3, 142.2, 0, 30}, from = "camPuzzle5", disc { radius = 0.5, depth = 0.25, color = "bronze" } },
  case { name = "empOpenCase7", cover = "puzzle7Cover", at = {66, 3, 19} },
  item "item_ball" { at = {66, 3, 18.8}, pose = {-0.01, -0.027, 0, -83.3, 142.2, 0, 35}, from = "camPuzzle7", ball { radius = 0.38, color = "turquoise" } },
  case { name = "empOpenCase8", cover = "puzzle8Cover", at = {64, 3, 35} },
  item "item_stick" { at = {64, 3, 34.8}, pose = {0.02, -0.033, 0, -83.3, 142.2, 0, 23}, from = "camPuzzle8", block { size = {0.5, 0.5, 1.6}, color = "gold" } },
  -- A causeway without railings rises out of the sand to stand 8, so that nothing stands between its viewpoint and
  -- the stand's lowest stones.
  object "puzzle8Bridge" { at = {58, -3, 27}, slides = {0, 3, 0}, eased = true,
    block { at = {0, -0.3, 0}, size = {5, 0.8, 10}, color = "stone" }, paving { at = {0, 0.52, 0}, size = {4.4, 9.4} } },
  view "camActionPuzzle85" { at = {46, 10, 8}, look = {58, 2, 27} },
  -- Seen from between stands 5 and 7, since stand 7 hides the bridge from straight before it.
  view "camActionPuzzle87" { at = {45, 11, 6}, look = {58, 1, 27} },
}

-- The rest of the temple ------------------------------------------------------------------------------------------

local rest = {
  object "noteRock" { at = {12, 0, -14}, slides = {3, 0, 1}, turns = {0, 40, 0}, eased = true, from = "camMain",
    boulder { size = {3, 2.4, 2.8}, color = "rock" } },
  note "note2" { at = {12, 0.25, -14}, turn = {-90, 20, 0}, from = "camMain" },
  jar "pot3" { at = {-30, 0, -6}, shards = {"pot3_1", "pot3_2", "pot3_3", "pot3_4"}, from = "camLeft1" },
  jar "pot4" { at = {-54, 0, -8}, shards = {"pot4_1", "pot4_2", "pot4_3"}, from = "camLeft2" },
  jar "pot5" { at = {-37, 0, -4}, shards = {"pot5_1", "pot5_2", "pot5_3", "pot5_4"}, from = "camFrontLever" },
  jar "pot6" { at = {-53, 0, 16}, shards = {"pot6_1", "pot6_2", "pot6_3"}, from = "camPuzzle1" },
  jar "pot7" { at = {-34, 0, 21}, shards = {"pot7_1", "pot7_2", "pot7_3", "pot7_4"}, from = "camLeftForward" },
  jar "pot8" { at = {20, 0, -2}, shards = {"pot8_1", "pot8_2", "pot8_3", "pot8_4"}, from = "camPuzzleBridgeRight" },
  jar "pot9" { at = {44, 0, 10}, shards = {"pot9_1", "pot9_2", "pot9_3"}, from = "camRight1" },
  jar "pot10" { at = {-6, 0, 17}, shards = {"pot10_1", "pot10_2", "pot10_3"}, from = "camFrontSteps" },
  jar "pot11" { at = {6, 0, 17}, shards = {"pot11_1", "pot11_2", "pot11_3", "pot11_4"}, from = "camFrontSteps" },
  jar "pot12" { at = {-60, 0, -4}, shards = {"pot12_1", "pot12_2", "pot12_3"}, from = "camLeftLeft" },
  jar "pot13" { at = {52, 0, 12}, shards = {"pot13_1", "pot13_2", "pot13_3"}, from = "camRight1" },
  jar "pot14" { at = {-4, 8, 44}, shards = {"pot14_1", "pot14_2", "pot14_3"}, from = "camPortal" },
  object "Plane" {}, object "Cylinder" {}, object "stairs" {}, object "stairs2" {},
  object "platform8" {}, object "platform10" {}, object "w4" {}, object "w5" {},
}

local world = {
  horizon { at = {0, -3, 20}, floor = "sand", hills = 16, distance = 420, height = 60, dunes = true },
  pyramid { at = {-90, -3, 260}, size = {110, 70}, steps = 7 },
  pyramid { at = {110, -3, 320}, size = {70, 44}, steps = 5 },
}

group { court, steps, left, right, rest, world }
