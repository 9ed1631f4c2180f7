-- The maze of shelves, the balcony from which it is arranged, and the two reading corners beside it.

local middle, cellSize, corridor, shelfHeight, eye = {0, 0, 103}, 14, 6, 7.2, 5
local edge, shelfDepth = cellSize / 2 - 0.15, (cellSize - corridor) / 2 - 0.15
local shelfMiddle = edge - shelfDepth / 2

-- What lies beyond each way out, on the desk and over the doors alike.
local signs = { left = "fish", right = "flower", far = "portal", room = "star", corner = "page" }

-- The desk --------------------------------------------------------------------------------------------------------------

podium "Balcony" { at = {0, 16, 53}, size = {22, 16}, depth = 16 }
each({-1, 1}, function(side) return block { at = {side * 10.4, 16, 54}, size = {1, 3, 13}, color = "pale" } end)
view "camLibrary" { at = {0, 28, 50}, turn = {32, 0, 0} }

local plateStep = 2.1

-- The hidden room's plate is fixed, like the room. Two plates are blank until the gardens give their corridors.
local function deskPlate(n)
  local name, at = "LibraryPlate_" .. n, cell(n, 3, 3, plateStep)
  if n == 2 then return tile(name) { at = at, size = 2, depth = 0.2, sign = signs.room, ink = "gold", color = "roof", localTurn = space.zero } end
  if n >= 6 then return corridorPlate(name) { at = at, localTurn = space.zero, from = "camLibraryPanel" } end
  return plate(name) { at = at, size = {2, 2}, depth = 0.2, color = "dark", localTurn = space.zero, from = "camLibraryPanel",
    (n == 3 or n == 5) and { frame { at = {0, 0, -0.2}, size = {1.3, 1.3}, width = 0.1, depth = 0.04, color = "bronze" },
                             corridorPlate("LibraryPlate_Placed" .. n // 2) { at = {0, 0, -0.05}, corridor = n == 3 and "corner" or "straight" } } }
end

local function wayOut(x, y, sign, size) return glyph { at = {x * 3.85, y, 0}, sign = sign, size = size or 1.05, color = "pale" } end

-- The buttons turn only the plate in the middle: its ring has their colour.
local function turningRing()
  local radius = plateStep * 0.66
  return group { at = {0, 0, -0.42}, color = "turquoise", glow = 0.3, stroke { points = regular(20, radius), closed = true, width = 0.15 },
    each({45, 225}, function(angle)
      return patch { at = clock(angle, radius), turn = {0, 0, -angle}, points = {{-0.2, 0.32}, {0.42, 0}, {-0.2, -0.32}} }
    end) }
end

-- A sign painted on the desk between the buttons, flat and rimless, for it is not one of them: tap one plate, then
-- another, even one that is not beside it, and the two change places.
local function swapTablet()
  local function way(y, from, to)
    local dir = to > from and 1 or -1
    return { stroke { points = {{from, y}, {to - dir * 0.12, y}}, width = 0.08, color = "pale" },
             patch { at = {to, y, 0}, points = {{0, 0}, {-dir * 0.22, 0.15}, {-dir * 0.22, -0.15}}, color = "pale" } }
  end
  return group { at = {0, -0.25, -0.01},
    group { at = {0, 0, -0.01},
      each({-1, 0, 1}, function(side)
        return side == 0 and stroke { points = rectangle(0.56, 0.56), closed = true, width = 0.05, color = "pale" }
          or { stroke { at = {side * 0.8, 0, 0}, points = rectangle(0.56, 0.56), closed = true, width = 0.05, color = "pale" },
               pips { at = {side * 0.8, 0, -0.01}, count = side < 0 and 1 or 2, size = 0.36, color = "pale" } }
      end),
      way(0.5, -0.8, 0.8), way(-0.5, 0.8, -0.8) } }
end

lectern { at = {0, 19.6, 57}, scale = 0.5, size = {9, 11}, height = 7.2, slope = 55, object "LibraryCtrlBase" {},
  -- Held with x out of the desk, so that a plate's quarter turn is clockwise.
  object "LibraryPanel" { at = {0, 0.9, 0}, basis = {0, 90, 0}, each(0, 8, deskPlate),
    wayOut(-1, 0, signs.left), wayOut(1, 0, signs.right), wayOut(0, 3.85, signs.far), wayOut(0, -3.85, "arrow"),
    wayOut(-1, -plateStep, signs.corner, 0.55), wayOut(1, -plateStep, signs.corner, 0.55),
    turningRing() },
  object "LibraryCtrlBaseButton" { at = {0, -4.1, 0}, swapTablet(),
    button "plateRotL" { at = {-2.2, 0, 0}, size = 1.9, sign = "anticlockwise", color = "turquoise", from = "camLibraryPanel" },
    button "plateRotR" { at = {2.2, 0, 0}, size = 1.9, sign = "clockwise", color = "turquoise", from = "camLibraryPanel" } },
}
zoom "LibraryPanelZoom" { around = "LibraryPanel", margin = 0.3, from = "camLibrary" }
view "camLibraryPanel" { facing = "LibraryPanel", distance = 6, pitch = -8, shift = {0, -0.3, 0} }
jar "Pot20" { at = {4.1, 16.1, 59.4}, scale = 0.7, stem = "Pot2_", from = "camLibrary" }
bookPile { at = {-4.2, 16.1, 59.3}, count = 4 }

-- The blocks of shelves -------------------------------------------------------------------------------------------------

local function shelves(x, z, width, depth) return bookcase { at = {x, 0, z}, size = {width, shelfHeight, depth}, seed = math.floor(random(0, 999)) } end
local function carpet(x, z, width, length) return flat { at = {x, 0.16, z}, patch { points = rectangle(width, length), color = "carpet" } } end
local function stop(letter, number, x, z, turn) return view("camViaLevel" .. letter .. number) { at = {x, eye, z}, turn = {6, turn, 0} } end

-- From the near side to the right one. The last stop in each direction stands back, since a walk may end there.
local function corner(letter)
  return { shelves(-shelfMiddle, 0, shelfDepth, 2 * edge), shelves(shelfDepth / 2, shelfMiddle, 2 * edge - shelfDepth, shelfDepth),
           shelves(shelfMiddle, -shelfMiddle, shelfDepth, shelfDepth), carpet(0, -2.5, 4, 9), carpet(4.5, 0, 5, 4),
           bookPile { at = {shelfMiddle, shelfHeight + 0.4, -shelfMiddle} },
           stop(letter, 1, 0, -5, 0), stop(letter, 2, -0.5, -1.5, 45), stop(letter, 3, -0.5, 0, 90),
           stop(letter, 4, 5, 0, -90), stop(letter, 5, 1.5, 0.5, -135), stop(letter, 6, 0, 0.5, 180) }
end

local function straight(letter)
  return { shelves(-shelfMiddle, 0, shelfDepth, 2 * edge), shelves(shelfMiddle, 0, shelfDepth, 2 * edge), carpet(0, 0, 4, cellSize),
           stop(letter, 3, 0, -1, 0), stop(letter, 6, 0, 1, 180) }
end

-- Shelves across both ends of a corridor.
local function blockage(name, turns)
  return object(name) { each(turns, function(turn) return group { turn = turn, shelves(0, 0.3 - edge, corridor, 0.6) } end) }
end

local function solidBlock()
  return { shelves(0, 0, 2 * edge, 2 * edge), frustum { at = {0, shelfHeight + 0.4, 0}, size = {12.6, 1, 12.6}, taper = 0.6, color = "dark", tone = 1.2 } }
end

local function hiddenRoom()
  return { house { size = {13.6, 11, 13.6}, front = {{6, 8.5}}, left = {{6, 8.5}}, roof = "dome" },
           each({0, 90}, function(turn) return group { turn = turn, glyph { at = {0, 9.7, -6.9}, sign = signs.room, size = 1.8, color = "gold" } } end),
           bookcase { at = {-0.6, 0, 4.7}, size = {9, 9.6, 1}, sides = {0} }, bookcase { at = {4.7, 0, -0.6}, size = {1, 9.6, 9}, sides = {1} },
           group { at = {2, 0, 2}, turn = 45,
             pillar "PiecePedestal" { size = {1.6, 3.2, 1.6}, color = "pale", components = { import("kit/particles").sparkle { box = {2, 9, 2} } } },
             item "PuzzlePiecePickUp" { at = {0, 4.7, 0}, scale = 0.62, pose = {0, 0, -0.015, -6, 107, 41, 3.5}, from = "camPiece", puzzlePiece {} },
             zoom "PieceZoom" { at = {0, 3.5, 0}, size = {3.4, 6, 2}, from = "camHiddenRoom" },
             view "camHiddenRoom" { at = {0, 5.6, -7.4}, turn = {8, 0, 0} }, view "camPiece" { at = {0, 5.4, -4.4}, turn = {12, 0, 0} } } }
end

local blocks = {
  [2] = hiddenRoom,
  [3] = function() return { corner "D", blockage("LibraryLevel_5_block", {0, -90}) } end,
  [5] = function() return { straight "E", blockage("LibraryLevel_3_block", {0, 180}) } end,
  [6] = function() return corner "B" end,
  [7] = function() return corner "A" end,
  [8] = function() return corner "C" end,
}

each(0, 8, function(n)
  local place = cell(n, 3, 3, cellSize)
  return object("LibraryLevel_" .. n) { at = space.add(middle, {place[1], 0, place[2]}), localTurn = {-90, 0, 0}, (blocks[n] or solidBlock)() }
end)

-- The walls around them -------------------------------------------------------------------------------------------------

-- One side, as seen from within: its doors are {x, sign}, and a banner hangs wherever a corridor may end at the wall.
local function side(turn, doors, banners)
  return group { turn = turn, group { at = {0, 0, 22.2},
    wall { size = {46, 12, 2}, course = 4.6, openings = each(doors, function(way) return {7, 9, x = way[1]} end) },
    each(doors, function(way) return tile { at = {way[1], 10.5, -1}, size = 2.6, corners = 12, sign = way[2], ink = "pale", color = "trim" } end),
    each(banners, function(x) return banner { at = {x, 9, -1.05}, size = {3.4, 6.5}, sign = "eye", color = "carpet" } end),
    pillar { at = {22.2, 0, 0}, size = {3.4, 14, 3.4} } } }
end

group { at = middle,
  paving { size = {44, 44}, stone = 7 },
  side(0, {{0, signs.far}}, {-cellSize}),
  side(-90, {{-cellSize, signs.corner}, {0, signs.left}}, {cellSize}),
  side(90, {{0, signs.right}, {cellSize, signs.corner}}, {}),
  group { at = {0, 0, -22.2}, wall { size = {46, 6.5, 2}, course = 3.2, openings = {{7, 7}}, coping = false }, pillar { at = {-22.2, 0, 0}, size = {3.4, 14, 3.4} },
          arch { opening = {7, 11.5}, width = 1.4, color = "pale" } },
}
paving { at = {0, 0, 70.5}, size = {12, 19} }
flat { at = {0, 0.16, 72}, patch { points = rectangle(4, 20), color = "carpet" } }
each({-1, 1}, function(way) return { lantern { at = {way * 7.5, 0, 78} }, flowerBed { at = {way * 14, 0, 77}, size = {8, 3.5} } } end)
zoom "LibraryLevelsZoom" { at = {0, 6, 88}, size = {24, 12, 16}, from = "camLibrary" }

-- The reading corners: the first button is in the left one, the second and the note in the right one ---------------------

local function readingCorner(way, camera, number, ...)
  return group { at = {way * 23, 0, middle[3] - cellSize}, turn = way * 90,
    view(camera) { at = {0, 6, 1}, look = {0, 5.6, 14} },
    paving { at = {0, 0, 7.5}, size = {13, 14} }, wall { at = {0, 0, 15}, size = {15, 13, 2}, course = 4.3 },
    vines { at = {-4.5, 13, 13.9}, size = {4, 6} }, bookcase { at = {-5.4, 0, 11}, size = {2, 7.2, 5}, sides = {3} }, lantern { at = {5.2, 0, 12} },
    -- The same order on both boards: press one, then two, and the note comes out. This room's number is the gold one.
    panel("HintButtonPanel" .. number) { at = {0, 7.6, 13.5}, size = {5.6, 4},
      each(1, 2, function(i) return glyph { at = {1.8 * i - 3.6, 1.3, 0}, sign = i, size = 0.8, color = i == number and "gold" or "pale" } end),
      each({-0.9, 0.9}, function(x) return glyph { at = {x, 1.3, 0}, turn = {0, 0, -90}, sign = "arrow", size = 0.55, color = "pale" } end),
      glyph { at = {1.8, 1.3, 0}, sign = "page", size = 0.8, color = "pale" },
      -- A gold button that stands out of a deep bronze rim, and sinks into it while it is on; a finger points at it.
      socket { at = {0, -0.6, 0}, size = 2.1, corners = 16 },
      button("HintButton" .. number) { at = {0, -0.6, -0.02}, size = 1.8, depth = 0.7, slides = {0, 0, 0.48}, sign = number, ink = "ink", color = "gold",
                                       glow = 0.2, from = camera },
      glyph { at = {2.05, -0.6, 0}, turn = {0, 0, -90}, sign = "hand", size = 0.85, color = "pale" } },
    ... }
end

readingCorner(-1, "camNote3L", 1, bench { at = {0, 0, 12.4} }, bookPile { at = {1.2, 2.1, 12.4} })
readingCorner(1, "camNote3R", 2,
  mural { at = {0, 3, 13.8}, size = {2.8, 3}, depth = 0.2, face = "ink" },
  note "note3" { at = {0, 3, 13.65}, from = "camNote3R" },
  tile "HintButtonPanel2Door" { at = {0, 3, 13.55}, size = 3.2, sign = signs.corner, color = "stone", slides = {3, 0, 0}, eased = true })
