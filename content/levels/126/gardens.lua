-- The three gardens behind the maze: rockets on the left, walkers on the right, and the discs on the far terrace.

local step, platePose = 1.7, {0, 0, 0, 138, 105, -15, 14.5}

-- A board, from a plan in which cells are the odd places of the odd rows: "|" and "-" are the walls between them.
local function gridOf(plan)
  local columns, rows = (#plan[1] + 1) // 2, (#plan + 1) // 2
  local function placeOf(n, z) return cell(n, columns, rows, step, z) end
  local function fence(x, y, across) return plate { at = {x, y, 0}, size = across and {step + 0.2, 0.2} or {0.2, step + 0.2}, depth = 0.3, bevel = 0.04, color = "red" } end
  local looks = each(0, columns * rows - 1, function(n)
    local x, y = table.unpack(placeOf(n))
    local row, column = 2 * (n // columns) + 1, 2 * (n % columns) + 1
    return { patch { at = {x, y, 0}, points = rectangle(step - 0.08, step - 0.08), color = "pale" },
             plan[row]:sub(column + 1, column + 1) == "|" and fence(x + step / 2, y, false),
             plan[row + 1] and plan[row + 1]:sub(column, column) == "-" and fence(x, y - step / 2, true) }
  end)
  return looks, placeOf, columns * rows
end

-- A stele with a board on it. The second and third of a garden stand behind shutters, and the third covers a prize.
local function stand(garden, number, from, board)
  local id = garden .. number
  return {
    stele("PuzzleBase" .. id) { size = {10, 18, 2},
      glyph { at = {0, 17, 0}, sign = number, size = 1.2, weight = 0.16, color = "trim" },
      -- Held with x into the board, so that a rocket's quarter turn is to the left.
      panel("PuzzlePlate" .. id) { at = {0, 8.4, -0.9}, size = {7.6, 13.2}, basis = {0, -90, 0}, slides = number == 3 and {0, -6, 0} or nil, eased = true, board },
      number > 1 and door("PuzzleLock" .. id) { at = {0, 0, -2.1}, size = {9, 15.4, 0.5}, color = "wood", tone = 1, sign = garden == "A" and "fish" or "flower", slides = {0, -15.8, 0} },
      number == 3 and socket { at = {0, 12.4, 0}, size = 3.4, corners = 4 },
      id == "A3" and item "LibraryPlate2PickUp" { at = {0, 12.4, -0.1}, scale = 1.3, pose = platePose, from = "camPuzzleA3", corridorPlate { corridor = "straight" } } },
    id == "B3" and item "LibraryPlatePickUp" { at = {0, 12.4, -0.1}, scale = 1.3, pose = platePose, from = "camPuzzleB3", corridorPlate {} },
    zoom("Puzzle" .. id .. "Zoom") { at = {0, 9, -1}, size = {10, 18, 3}, from = from },
    view("camPuzzle" .. id) { at = {0, 8.6, -13.8}, look = {0, 8.5, 0} },
    number > 1 and view("camPuzzle" .. garden .. number - 1 .. "Cinema") { at = {0, 8.5, -19}, look = {0, 8.5, 0} },
    paving { at = {0, 0, -6}, size = {11, 12} },
  }
end

-- The rockets -----------------------------------------------------------------------------------------------------------

local rockets = {
  { start = 6, goal = 0, moves = 6, turns = 2, plan = { "o o o", "  -  ", "o|o o", "-    ", "o o o" } },
  { start = 7, goal = 1, moves = 4, turns = 5, plan = { "o o o", "  -  ", "o|o|o", "     ", "o o o" } },
  { start = 0, goal = 7, moves = 3, turns = 4, plan = { "o o o", "  -  ", "o o|o", "  -  ", "o o o" } },
}

local rocketFish = piece({}, function()
  return { plate { points = {{0, 0.72}, {0.32, 0.25}, {0.3, -0.15}, {0.12, -0.38}, {-0.12, -0.38}, {-0.3, -0.15}, {-0.32, 0.25}}, depth = 0.36, color = "blue" },
           plate { points = {{0, 0.1}, {0.5, -0.66}, {0, -0.45}, {-0.5, -0.66}}, depth = 0.22, bevel = 0.04, color = "orange" },
           patch { at = {0, 0.25, -0.36}, points = regular(8, 0.13), color = "white" } }
end)

-- Its pointer runs down the numbers as the ration is used.
local function rationDial(name, x, ration)
  return group { at = {x, -1.75, 0}, dial(name) { radius = 0.85, depth = 0.25, axis = "-z", touch = false },
    each(0, ration, function(used) return glyph { at = clock(-360 * used / (ration + 1), 1.3), sign = ration - used, size = 0.56, weight = 0.15, color = "white" } end) }
end

local function rocketStand(number)
  local rocket, id, camera = rockets[number], "A" .. number, "camPuzzleA" .. number
  local looks, placeOf, cells = gridOf(rocket.plan)
  -- The first board shows through the arch, and a tap on it there goes straight to it.
  return stand("A", number, number == 1 and {"camGardenA2", "camGardenA"} or "camGardenA2", {
    group { at = {0, 3.2, 0}, scale = 1.2, looks,
      glyph { at = placeOf(rocket.goal), sign = "star", size = 1.3, coat = 2, color = "orange" },
      each(0, cells - 1, function(n) return object((number == 1 and "FishA" or "Fish" .. id) .. "Loc_" .. n) { at = placeOf(n, -0.08) } end),
      rocketFish("Fish" .. id) { at = placeOf(rocket.start, -0.08), localTurn = space.zero } },
    rationDial("RotCount" .. id, -1.9, rocket.turns), rationDial("GoCount" .. id, 1.9, rocket.moves),
    button("RotateButton" .. id) { at = {-1.9, -4.5, 0}, size = 1.9, sign = "anticlockwise", color = "turquoise", from = camera },
    button("GoButton" .. id) { at = {1.9, -4.5, 0}, size = 1.9, sign = "arrow", color = "turquoise", from = camera },
    button("ResetButton" .. id) { at = {0, -5.5, 0}, size = 1.3, sign = "cross", color = "bronze", from = camera },
  })
end

group { at = {-29, 0, 103}, turn = -55,
  view "camGardenA" { at = {0, 7, 0}, look = {0, 8, 30} },
  trail "PathA" { points = {{0, -4}, {0, 38}}, width = 6 },
  object "GardenA" { arch { at = {0, 0, 19}, opening = {9, 14}, vines { at = {3, 15, -1.4}, size = {4, 6} } },
    each({-1, 1}, function(side)
      return { hedge { at = {side * 13, 0, 19}, size = {12, 6, 3} }, flowerBed { at = {side * 7.5, 0, 14}, size = {6, 3.5} },
               hedge { at = {side * 16, 0, 60}, size = {30, 8, 3} }, meadow { at = {side * 8, 0, 33}, size = {8, 8}, count = 5 } }
    end),
    grove { points = {{-26, 52, 28}, {27, 56, 30}} }, grove { kind = "cypress", points = {{-6.5, 56, 25}, {6.5, 56, 25}} } },
  gazebo "Temple2" { at = {-14, 0, 70}, scale = 1.5 },
  -- It leaves free the left of the opening, through which the first board is seen.
  zoom "GardenA2Zoom" { at = {1.5, 8, 19}, size = {9, 16, 2}, from = "camGardenA" },
  view "camGardenA2" { at = {0, 8.5, 21}, look = {0, 8.5, 50} },
  each({{-12, 51, -10}, {0, 52, 0}, {12, 51, 10}}, function(p, number) return group { at = {p[1], 0, p[2]}, turn = p[3], rocketStand(number) } end),
  jar "Pot21" { at = {-3.9, 0, 14}, from = "camGardenA" },
  jar "Pot30" { at = {6.2, 0, 37}, shards = 3, stem = "Pot3_", from = "camGardenA2" },
}

-- The walkers -----------------------------------------------------------------------------------------------------------

-- The digits are how often each cell has still to be entered.
local walkers = {
  { full = 2, plan = { "0 2 1", "-   -", "2 2 1", "  -  ", "2 1 1" } },
  { full = 3, plan = { "0 2 1|1", "       ", "1|3 1|2", "    -  ", "1|2 1 2", "       ", "2 2|1 2" } },
  { full = 3, plan = { "0 2 2 2", "    -  ", "1 2|1 2", "       ", "2 2|1 3", "    -  ", "1|1 2|2", "  -   -", "1 1 3 2" } },
}

local walkerRing = piece({}, function()
  return { disc { radius = 0.78, hole = 0.56, depth = 0.4, sides = 12, color = "turquoise", glow = 0.3 },
           each({-28, 28}, function(angle) return ball { at = clock(angle, 0.68, -0.4), radius = 0.17, sides = 6, color = "white" } end) }
end)

-- It shows the steps that its cell still wants, and a star when there are none.
local function counter(name, at, full)
  return drum(name) { at = space.add(at, {0, 0, drumRadius(4, 1.15)}), size = 1.15, turns = {90 * full, 0, 0}, frames = 24, color = "slate", face = function(count)
    if count < full then return pips { count = full - count, size = 1, color = "yellow", glow = 0.4 } end
    return count == full and { patch { points = rectangle(1.15, 1.15), color = "green" }, glyph { sign = "star", size = 0.7, coat = 2, color = "white" } }
  end }
end

local function walkerStand(number)
  local walker, stem, camera = walkers[number], "Pacman" .. number, "camPuzzleB" .. number
  local looks, placeOf, cells = gridOf(walker.plan)
  local function named(part, n) return (number == 1 and "%s%s_%d" or "%s%s_%02d"):format(stem, part, n) end
  local exit = space.add(placeOf(cells - 1, -0.1), {0, -step, 0})
  return stand("B", number, number == 1 and "camGardenB1" or "camGardenB2", {
    group { at = {0, ({3, 2.6, 2.1})[number], 0}, scale = number == 1 and 1.2 or 0.98, looks,
      each(0, cells - 1, function(n) return { object(named("Loc", n)) { at = placeOf(n, -0.1) }, counter(named("Flake", n), placeOf(n), walker.full) } end),
      object(named("Loc", cells)) { at = exit, patch { at = {0, 0, 0.1}, points = rectangle(step - 0.08, step - 0.08), color = "pale" },
                                    glyph { at = {0, 0, 0.05}, turn = {0, 0, 180}, sign = "arrow", size = 1.1, color = "orange" } },
      walkerRing(stem) { at = placeOf(0, -0.1) } },
    each(0, 3, function(direction)
      return button(stem .. "Button_" .. direction) { at = space.add({-1.1, -4.35, 0}, clock(-90 * direction, direction % 2 == 0 and 1.15 or 1.6)), turn = {0, 0, 90 * direction},
                                                      size = 1.5, sign = "arrow", color = "turquoise", from = camera }
    end),
    button(stem .. "Button_4") { at = {2.6, -5.4, 0}, size = 1.3, sign = "cross", color = "bronze", from = camera },
  })
end

group { at = {29, 0, 103}, turn = 55,
  view "camGardenB1" { at = {0, 7.5, 0}, look = {0, 8, 30} },
  trail "PathB" { points = {{0, -4}, {6, 22}, {7, 46}}, width = 5 },
  meadow "GroundB" { at = {9, 0, 14}, size = {7, 14}, count = 8 },
  object "GardenB" { arch { at = {7, 0, 28}, opening = {8, 14}, vines { at = {-2, 15, -1.4}, size = {4, 5} } },
    hedge { at = {-8, 0, 29}, size = {17, 7, 3} }, hedge { at = {20, 0, 28}, size = {13, 6, 3} }, hedge { at = {7, 0, 63}, size = {48, 8, 3} },
    flowerBed { at = {-4, 0, 42}, size = {6, 4} }, flowerBed { at = {18, 0, 42}, size = {6, 4} },
    grove { points = {{-12, 66, 30}, {25, 68, 32}} }, tree { at = {7, 0, 60}, kind = "cypress", height = 27 } },
  gazebo "Temple3" { at = {12, 0, 76}, scale = 1.5 },
  group { at = {-6.5, 0, 25}, turn = -10, walkerStand(1) },
  zoom "GardenB2Zoom" { at = {7, 8, 28}, size = {11, 16, 2}, from = "camGardenB1" },
  view "camGardenB2" { at = {7, 8.5, 30}, look = {7, 8.5, 56} },
  group { at = {0.5, 0, 56}, turn = -8, walkerStand(2) }, group { at = {13.5, 0, 56}, turn = 8, walkerStand(3) },
  jar "Pot32" { at = {7, 0, 49}, shards = 3, from = "camGardenB2" },
}

-- The discs -------------------------------------------------------------------------------------------------------------

-- Every gem must be joined to the middle. Directions are in degrees clockwise from up, as the discs stand when solved.
local discs = {
  { cell = 0, channels = {-90, 0, 90}, gem = true }, { cell = 1, channels = {-90, 90}, notch = 180 }, { cell = 2, channels = {-90, 0, 90}, gem = true },
  { cell = 3, channels = {180}, notch = 90 }, { cell = 5, channels = {180}, notch = -90 },
  { cell = 6, channels = {0}, gem = true }, { cell = 7, channels = {}, notch = 0, gem = true }, { cell = 8, channels = {0}, gem = true },
}
local discStep, discRadius = 2.7, 1.2

-- The channels stay quiet beside the black pointers, which are what must be set first: all four at the socket.
local function channel(from, to) return stroke { points = {from, to}, width = 0.22, color = "pale" } end

-- Round the outside of a disc: a turn is made by circling it, this far round.
local function circling()
  local radius, from, to = discRadius + 0.2, 235, 395
  return group { at = {0, 0, -0.05}, stroke { points = arc(radius, from, to), width = 0.11, color = "pale" },
    patch { at = clock(to, radius), turn = {0, 0, -to}, points = {{0, 0.22}, {0, -0.22}, {0.34, 0}}, color = "pale" } }
end

local function turningDisc(plan, number)
  return disc("PieceRotate_" .. number - 1) { at = cell(plan.cell, 3, 3, discStep), radius = discRadius, depth = 0.35, sides = 16, color = "turquoise", tone = 0.75,
    axis = "-z", touch = "mesh", from = "camPuzzleC",
    group { at = {0, 0, -0.35}, tone = 1.3, each(plan.channels, function(angle)
        return { channel(space.zero, clock(angle, discRadius - 0.1)), patch { at = clock(angle, discRadius - 0.12), turn = {0, 0, -angle}, points = rectangle(0.42, 0.16), color = "pale" } }
      end),
      plan.notch and { channel(space.zero, clock(plan.notch, 0.7)),
                       plate { turn = {0, 0, -plan.notch}, points = {{-0.5, 0.3}, {0.5, 0.3}, {0, 1.16}}, depth = 0.14, color = "black" } },
      plan.gem and disc { radius = 0.26, depth = 0.16, bevel = 0.1, sides = 6, color = "red" } } }
end

group { at = {0, 0, 127},
  view "camGardenC" { at = {0, 7, 0}, look = {0, 11, 50} },
  paving "PathC" { at = {0, 0, 12}, size = {8, 26} },
  stairs { at = {0, 0, 24}, size = {10, 6, 11} },
  podium "PlatoeC" { at = {0, 6, 55}, size = {34, 40} },
  object "GardenC" { each({-1, 1}, function(side)
    return { flowerBed { at = {side * 8, 0, 17}, turn = 90, size = {10, 4} }, lantern { at = {side * 7.5, 6, 37} },
             grove { kind = "cypress", points = {{side * 13, 24, 20}, {side * 21, 44, 28}} }, tree { at = {side * 26, 0, 72}, height = 36 } }
  end) },
  gazebo "Temple4" { at = {0, 6, 61}, scale = 1.7 },
  jar "Pot40" { at = {-4.6, 0, 20.5}, from = "camGardenC" },
  zoom "PuzzleCZoom" { at = {0, 12, 42}, size = {16, 24, 8}, from = "camGardenC" },
  view "camViaC1" { at = {0, 8, 19}, turn = {-8, 0, 0} }, view "camViaC2" { at = {0, 12, 27} },
  view "camPuzzleC" { at = {0, 13.4, 31.5}, look = {0, 13, 45} },
  group { at = {0, 6, 45},
    stele "PuzzleBaseC" { size = {11, 14.5, 2}, glyph { at = {0, 13.1, 0}, sign = "portal", size = 1.7, color = "trim" }, socket { at = {0, 9, 0}, size = 3.4, corners = 6 } },
    item "portalKeyPickUp" { at = {0, 9, -0.35}, scale = 1.3, pose = {0, 0, 0, -29, 41, -71, 7.5}, from = "camPuzzleC", portalKey {} },
    panel "PuzzlePanelC" { at = {0, 7, -1.5}, size = {8.5, 8.5}, slides = {0, -5.2, 0}, eased = true,
      each({{0, 2}, {3, 6}, {5, 8}}, function(link) return channel(cell(link[1], 3, 3, discStep), cell(link[2], 3, 3, discStep)) end),
      each(discs, turningDisc),
      each(discs, function(plan) return group { at = cell(plan.cell, 3, 3, discStep), circling() } end),
      -- The socket's rim has a notch on each arm, pointing in: where the discs' triangles must point.
      object "PuzzlePieceTarget" { touch = { size = {2.6, 2.6, 0.4} }, from = "camPuzzleC", socket { size = 1.7 },
        each({0, 90}, function(turn) return patch { turn = {0, 0, turn}, points = rectangle(0.45, 3.2), color = "black" } end),
        each(0, 3, function(i) return plate { at = {0, 0, -0.05}, turn = {0, 0, 90 * i}, points = {{-0.34, 1.45}, {0.34, 1.45}, {0, 1.02}}, depth = 0.1, color = "bronze" } end) },
      puzzlePiece "PuzzlePiecePlaced" {} },
  },
}
