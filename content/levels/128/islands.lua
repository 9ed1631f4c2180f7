-- The two islands that come in from the sea, each written around the foot of its tower. A tower has three steps: the first
-- two are lifts that rise to the height of the next, and each board hangs on the face of the step ahead.

local rise, eye = 14, 7
local floors = { 1, 1 + rise, 1 + 2 * rise }
local faces = { 6, 20, 34 }
-- How far out an island waits, and from where to where its bridge reaches.
islandWay, islandBridge = 44, {-56, -39}

local sliderBoards = {
  { letter = "A", step = 1.75, values = {-1, -1, -1, 0, 1, 2, 3, -1, -1}, correct = {3, 1, 2}, tracks = {{3, 4}, {5, 6}, {7, 8}} },
  { letter = "B", step = 1.75, values = {-1, -1, -1, -1, 1, 0, 0, 2, 3}, correct = {2, 1, 3}, tracks = {{3, 5}, {5, 7}, {5, 6}, {4, 6}, {6, 8}} },
  { letter = "C", step = 1.45, values = {-1, -1, -1, -1, 0, 0, 1, -1, 2, 0, 3, 4, 0}, correct = {4, 1, 2, 3},
    tracks = {{4, 5}, {5, 6}, {6, 9}, {8, 9}, {9, 12}, {11, 12}, {10, 11}} },
}

local waveBoards = {
  { letter = "A", step = 2.2, side = 2, values = {-1, 0, 1, 0, 2}, correct = { [1] = 1, [2] = 2 } },
  { letter = "B", step = 1.7, side = 3, values = {-1, 0, 0, 1, 0, 0, 2, 0, 0, 3}, correct = { [7] = 1, [8] = 3, [9] = 2 } },
  { letter = "C", step = 1.35, side = 4, values = {-1, -1, -1, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4, 0, 0},
    correct = { [6] = 3, [9] = 2, [12] = 4, [15] = 1 } },
}

-- One step of a tower, with its floor at its origin.
local towerStep = piece({ size = false, sign = false }, function(o)
  local width, height, length = table.unpack(o.size)
  return {
    paving { size = {width, length}, stone = 7 },
    box { at = {0, -height / 2, 0}, size = {width - 1, height - 0.02, length - 1}, color = "dark" },
    each(0, 3, function(side)
      local across, out = side % 2 == 0 and width or length, side % 2 == 0 and length or width
      return group { turn = side * 90,
        wall { at = {0, -height, 0.6 - out / 2}, size = {across - 0.1, height - 0.9, 1}, coping = false, course = 6 },
        box { at = {0, -0.46, 0.5 - out / 2}, size = {across - 0.04, 0.9, 1}, color = "trim" },
        side % 2 == 1 and { balustrade { at = {0, 0, 0.7 - out / 2}, length = across - 1.6, height = 2.2, spacing = 4 },
                            banner { at = {0, -1.6, 0.1 - out / 2}, size = {4, 9}, sign = o.sign } } }
    end),
  }
end)

-- From a gantry behind the top board down to the shore. The rider hangs under a pulley.
local function zipLine(o)
  local head, foot = {o.side * 4.8, floors[3] + 14, 41}, {o.side * 23, 12.5, -17}
  local way = space.sub(foot, head)
  local heading = space.heading(way)
  local function gantry(at, height)
    return group { at = at, turn = heading[2],
      each({-1, 1}, function(x) return cylinder { at = {x * 3, -height, -1}, radius = 0.45, height = height + 1.2, sides = 7, color = "wood" } end),
      tube { path = {{-3.8, 0, -1}, {3.8, 0, -1}}, radius = 0.4, color = "bark" },
      plate { at = {3, 1.2, -1}, points = {{0, 0}, {0, 1.8}, {2.6, 0.9}}, depth = 0.1, bevel = 0, color = o.flag },
      tube { path = {{3, 1, -1}, {3, 3.2, -1}}, radius = 0.1, color = "bark" } }
  end
  local along = space.times(way, 1 / space.length(way))
  return {
    gantry(head, 14), gantry(space.add(foot, {along[1] * 5, -1, along[3] * 5}), 11.5),
    tube { path = {space.sub(head, along), space.add(foot, space.times(along, 4))}, radius = 0.12, sides = 5, color = "rope" },
    object("ZipLineHandle" .. o.letter) { at = head, frames = 120, motion = function(t) return space.times(way, t * t * (2 - t)) end,
      group { turn = heading[2], at = space.times(along, 1.5),
        disc { at = {-0.2, 0.3, 0}, turn = -90, radius = 0.7, depth = 0.4, sides = 12, color = "bronze" },
        tube { path = {{-1.3, -2.2, 0}, {0, 0, 0}, {1.3, -2.2, 0}}, radius = 0.12, color = "bronze" },
        tube { path = {{-1.6, -2.2, 0}, {1.6, -2.2, 0}}, radius = 0.2, sides = 8, color = "gold" },
        each({-1, 1}, function(x) return ball { at = {x * 1.6, -2.2, 0}, radius = 0.36, sides = 8, color = "turquoise" } end) },
      view("camZip" .. o.letter) { at = {0, -3.8, 0}, turn = {18, heading[2] - o.side * 12, 0} } },
  }
end

-- The three steps, and the zooms that lead from one to the next. board(n, fields) makes the board of a storey.
local function tower(o)
  local letter = o.letter
  local function camera(n) return "camPuzzle" .. letter .. n end
  local function before(n) return view(camera(n)) { at = {0, floors[n] + eye - 0.2, faces[n] - 11.5}, turn = 0 } end
  local function onWall(n) return o.board(n, { at = {0, floors[n] + 6.6, faces[n] - 0.25} }) end
  local function flanked(n)
    return each({-1, 1}, function(x) return vines { at = {x * 6.2, floors[n + 1] - 0.8, faces[n]}, size = {1.6, 9} } end)
  end
  local zipZoom = zoom("Zip" .. letter .. "Zoom") { at = {o.side * 3, floors[3] + 9, 38}, size = {11, 15, 2}, from = camera(3) }

  return {
    object(o.step .. 1) { slides = {0, rise, 0}, eased = true,
      towerStep { at = {0, floors[1], -0.6}, size = {15, rise + 1.5, 12}, sign = o.sign }, before(1),
      banner { at = {0, -0.6, -6.6}, size = {5, 10}, sign = o.sign },
      each({-1, 1}, function(x) return vines { at = {x * 5.4, -0.2, -6.6}, size = {3, 9} } end),
      view("camVia" .. letter .. 2) { at = {0, 8, -9} }, o.onFirstStep },
    object(o.step .. 2) { slides = {0, rise, 0}, eased = true,
      towerStep { at = {0, floors[2], 12.7}, size = {16, 2 * rise + 1.5, 13.4}, sign = o.sign }, before(2), onWall(1), flanked(1),
      view("camVia" .. letter .. 3) { at = {0, floors[2] + eye, 4} } },
    object(o.step .. 3) {
      towerStep { at = {0, floors[3], 33}, size = {18, floors[3] + 0.5, 26}, sign = o.sign }, before(3), onWall(2), flanked(2),
      o.board(3, { at = {0, floors[3] + 6.8, faces[3]}, slides = {0, -14.4, 0}, frames = 96,
        stele { at = {0, -6.8, 0.25}, size = {10.4, 13.4, 1.6} },
        item(letter .. "KeyPickUp") { at = {0, 8.7, 1}, turn = {0, 0, -12}, pose = {0, 0, 0, -193, -6, -33, 16}, from = camera(3),
                                      key {} } }),
      each({-1, 1}, function(x) return brazier { at = {x * 6.6, floors[3], 44} } end),
      zipLine(o), o.zipZoomOnTower and zipZoom },
    not o.zipZoomOnTower and zipZoom,
    zoom("Puzzle" .. letter .. "1Zoom") { at = {0, 10, 2}, size = {16, 20, 4}, from = "camIsland" .. letter },
    each(2, 3, function(n)
      return zoom("Puzzle" .. letter .. n .. "Zoom") { at = {0, floors[n] + eye, faces[n] - 3}, size = {15, 14, 2}, from = camera(n - 1) }
    end),
  }
end

local function land(o)
  local letter, side = o.letter, o.side
  return {
    object("Enviroment" .. letter) {
      island { at = {0, 0, 8}, size = {58, 94}, depth = 7, squareness = 3.2, surface = "moss", seed = side, rings = 2 },
      trail { points = {{0, -39}, {0, -11}} },
      grove { seed = side, points = {{-side * 17, 8, 28}, {side * 26, 14, 16}, {-side * 20, -8, 22}, {-side * 19, 30, 32}, {side * 22, 38, 24}} },
      each({-1, 1}, function(x)
        return { meadow { at = {x * 12, 0, -26}, size = {10, 16}, count = 6, seed = side }, bush { at = {x * 12, 0, 1}, size = 5 },
                 fern { at = {x * 3.8, 0, -26} }, flowers { at = {x * 3.4, 0, -13}, color = o.flag } }
      end),
    },
    object("Heaps" .. letter) { rubble { at = {-side * 14, 0, -18}, size = {5, 5} }, crag { at = {-side * 12, -2, 52}, size = {22, 26, 16} },
                                boulder { at = {side * 15, 0, 20}, size = {8, 7, 7} } },
    bridge("MagBridge" .. letter .. 2) { at = {0, 0.1, (islandBridge[1] + islandBridge[2]) / 2}, size = {7, islandBridge[2] - islandBridge[1]}, style = "wood" },
    view("camIsland" .. letter) { at = {0, 8, -34}, look = {0, 10.5, 0} },
  }
end

local function mossyWall(name, at, turn, mosses, ...)
  return wall(name) { at = at, turn = turn, size = {11, 9.6, 1.6}, ruin = 0.2,
    each(mosses, function(number, i) return vines("Moss_" .. number) { at = {({-4.6, 4.6, -3.6, 3.6})[i], 7.2 - i % 3, -0.85}, size = {1.6, 4} } end), ... }
end

local function drifting(name, parts)
  return object(name) { at = {0, 0, islandWay}, slides = {0, 0, -islandWay}, eased = true, frames = 120, parts }
end

-- The left island, under the sign of the square --------------------------------------------------------------------------

local left = { letter = "A", side = -1, step = "BaseA", sign = "square", flag = "red", zipZoomOnTower = true,
               onFirstStep = stairs "StairHeapsA" { at = {0, 0, -9}, size = {8, 1, 2.4}, cheeks = false } }

function left.board(n, fields)
  local board = sliderBoards[n]
  board.stem, board.from = "SliderTile" .. board.letter .. "_", "camPuzzleA" .. n
  table.insert(fields, group { at = {board.step * 0.3, 0, -0.1}, sliderBoard(board) })
  return object("PuzzleA" .. n)(fields)
end

-- A casket that hops off its plinth when the button on its lid is pressed, and drops its front.
local casket = object "note2cube" { at = {-5.2, 2.6, -15.5}, turn = -18,
  motion = function(t) return {0, 1.6 * sin(180 * t), 0}, {0, 360 * smooth(t), 0} end,
  each({0, 90, -90}, function(turn) return group { turn = turn, block { at = {0, 0, 1.35}, size = {3, 3, 0.3}, color = "pale" } } end),
  each({0, 2.8}, function(y) return block { at = {0, y, 0}, size = {3.2, 0.3, 3.2}, color = "trim" } end),
  block "note2cubeDoor" { at = {0, 0.3, -1.4}, size = {2.5, 2.5, 0.2}, bevel = 0.05, color = "pale", turns = {-100, 0, 0}, eased = true,
    glyph { at = {0, 1.25, -0.1}, sign = "page", size = 1.6, color = "trim" } },
  block "note2cubeButton" { at = {0, 3.1, 0}, size = {1.3, 0.9, 1.3}, color = "gold", slides = {0, -0.7, 0}, touch = 0.5, from = "camIslandA" },
  note "note2" { at = {0, 1.5, -0.6}, turn = {12, 0, 4}, from = "camIslandA" },
}

leftIsland = drifting("IslandA", {
  land(left), tower(left), casket,
  view "camViaA1" { at = {0, 8, -20} },
  pillar "StatueCube" { at = {-5.2, 0, -15.5}, turn = -18, size = {3, 2.6, 3} },
  mossyWall("WallA", {13, 0, -9}, 24, {0, 1, 2, 3}, glyph { at = {0, 4.6, -0.9}, sign = "square", size = 4, color = "trim" }),
  jar "Pot21" { at = {5, 0, -19}, from = "camIslandA" },
  jar "Pot30" { at = {7.6, 0, -15}, shards = 3, from = "camIslandA" },
})

-- The right island, under the sign of the circle -------------------------------------------------------------------------

local right = { letter = "B", side = 1, step = "PlatformB", sign = "circle", flag = "blue",
                onFirstStep = { view "camViaB1" { at = {0, 8, -20} }, stairs { at = {0, 0, -9}, size = {8, 1, 2.4}, cheeks = false } } }

function right.board(n, fields)
  local board = waveBoards[n]
  board.stem, board.from = "WaveTile" .. board.letter .. "_", "camPuzzleB" .. n
  fields.localScale = waveScale(board)
  table.insert(fields, group { at = {0, 0, -0.1}, waveBoard(board) })
  return object("PuzzleB" .. n)(fields)
end

-- Each tap turns the ring by one of its five studs. After the last a hollow post rises beside it.
local ringStatue = group { at = {6.2, 0, -16}, turn = 18,
  stele { size = {3.8, 8.4, 1.2} },
  disc "StatueCircle" { at = {0, 6.2, 0}, radius = 1.5, hole = 0.8, depth = 0.5, color = "gold", turns = {0, 0, -360}, frames = 60, touch = 0.3, from = "camIslandB",
    ball { at = {0, 1.15, -0.5}, radius = 0.36, sides = 8, color = "turquoise" } },
  ticks { at = {0, 6.2, 0}, count = 5, radius = 1.55, length = 0.25, width = 0.2, color = "trim" },
  -- A tap turns it on by one stud.
  glyph { at = {1.3, 7.92, -0.62}, sign = "quarterClockwise", size = 0.9, color = "gold", glow = 0.3 },
  pips { at = {-0.8, 3.2, 0}, count = 5, size = 1.3, color = "trim" },
  glyph { at = {0.85, 3.2, 0}, sign = "page", size = 1.3, color = "trim" },
}

rightIsland = drifting("IslandB", {
  land(right), tower(right), ringStatue,
  cylinder { at = {4.2, 0, -20.5}, radius = 1.9, height = 0.25, color = "dark" },
  object "note3Door" { at = {4.2, 0.3, -20.5}, turn = 16, slides = {0, 3.2, 0}, eased = true,
    cylinder { radius = 1.5, height = 0.3, color = "trim" },
    lathe "note3col" { profile = {{0, -3.3}, {1.3, -3.3}, {1.3, 0}, {0, 0}}, arc = {-80, 80}, sides = 6, color = "pale" },
    note "note3" { at = {0, -1.6, -0.3}, from = "camIslandB" } },
  mossyWall("WallB", {-13, 0, -9}, -24, {4, 5, 6}, glyph { at = {0, 4.6, -0.9}, sign = "circle", size = 4, color = "trim" }),
  jar "Pot22" { at = {-5, 0, -19}, from = "camIslandB" },
  jar "Pot31" { at = {-7.6, 0, -15}, shards = 3, from = "camIslandB" },
})
