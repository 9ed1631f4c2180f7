-- The two side stairs. Three walls bar each, and sink when their boards are solved.

local flightLength, rise, wallHeight = 28, 3, 14
local boardAt = {0, 7.6, -0.5}

-- Arrow boards ----------------------------------------------------------------------------------------------------------

-- Each tile is {cell, direction}; directions count quarter turns clockwise from up.
local arrowBoards = {
  { side = 2, cellName = "%d", tiles = {{0, 0}, {3, 3}}, goals = {2, 3} },
  { side = 3, cellName = "%d", tiles = {{0, 2}, {1, 1}, {8, 3}}, goals = {2, 4, 6} },
  { side = 4, cellName = "%02d", tiles = {{0, 2}, {1, 1}, {6, 1}, {12, 1}}, goals = {5, 6, 9, 10} },
}
local boardSize = 8.4

-- They come out of the wall in a wave, turning over, and hide the board.
local function shutters(number, suffix)
  local step = boardSize / 7
  return object("ResetMain" .. suffix) { at = boardAt, each(0, 48, function(i)
    local late = (i % 7 + i // 7) / 24
    return box(("ResetTile%d_%02d"):format(number, i + 1)) { at = cell(i, 7, 7, step, 1.3), size = {step - 0.04, step - 0.04, 0.2},
      color = i % 2 == 0 and "rust" or "pale", frames = 12, motion = function(t)
        local out = phase(t, late, late + 0.45)
        return {0, 0, -2.1 * out}, {180 * out, 0, 0}
      end }
  end) }
end

local function arrowBoard(number, camera)
  local board, suffix = arrowBoards[number], number > 1 and number or ""
  local step = math.min(3.2, (boardSize - 0.4) / board.side)
  local function place(index) return cell(index, board.side, board.side, step, -0.05) end
  local function control(name, x, corners, look)
    return socket(name .. "ButtonFrame" .. suffix) { at = {x, -5.9, 0.5}, size = 1.9, corners = corners,
      button(name .. "Button" .. number) { size = 1.7, corners = corners, color = "gold", from = camera, touch = 0.3, group { at = {0, 0, -0.55}, look } } }
  end
  return { shutters(number, suffix), panel("PanelL" .. number) { at = boardAt, size = {boardSize, boardSize},
    each(0, board.side * board.side - 1, function(index)
      return patch(("ArrowGrid%d_" .. board.cellName):format(number, index)) { at = place(index), points = rectangle(step * 0.94, step * 0.94, 0.1), coat = 0, color = "black", tone = 1.6 }
    end),
    each(board.goals, function(index)
      return group { at = place(index), color = "gold", glow = 0.4, stroke { points = rectangle(step * 0.9, step * 0.9), closed = true, width = step * 0.07 },
                     glyph { sign = "diamond", size = step * 0.4, color = "gold" } }
    end),
    each(board.tiles, function(t, k)
      return tile(("ArrowSet%d_%d"):format(number, k - 1)) { at = place(t[1]), turn = {0, 0, -90 * t[2]}, size = step * 0.8, corners = 12, sign = "arrow",
                                                             color = "turquoise", axis = "x", from = camera }
    end),
    control("Circle", 1.6, 16, patch { points = regular(3, 0.55, 90), color = "ink" }),
    control("Cube", -1.6, 4, glyph { sign = "anticlockwise", size = 1.1 }),
  } }
end

-- Magnet boards ---------------------------------------------------------------------------------------------------------

-- Cell k is {x, y, what starts on it, its quarter turns}. A third entry makes a link one-way.
local magnetBoards = {
  { stem = "Magnet1_", middle = {0, 0.5}, goal = 3, goalName = "MagnetEnd1",
    cells = {{0, 0, "marked"}, {0, 1}, {0, 2}, {1, 2}, {-1, 2, "fixed"}, {0, -1, "fixed"}},
    links = {{0, 1}, {1, 2}, {2, 3}, {2, 4}, {0, 5}} },
  { stem = "Magnet2_", middle = {-0.5, -0.5}, goal = 1, goalName = "MagnetEnd2",
    cells = {{0, 0, "stone"}, {0, 1}, {-1, 0}, {-1, -1, "marked"}, {0, -1}, {1, -1, "loose"}, {-1, -2, "fixed"}, {-2, 0, "fixed"}},
    links = {{0, 1}, {0, 2}, {2, 3}, {2, 7}, {3, 6}, {4, 5}, {0, 4, true}, {4, 3, true}} },
  { stem = "Magnet03_", middle = {1, -0.5}, goal = 6, goalName = "MagnetEnd3_2",
    cells = {{2, 0, "stone"}, {0, 1, "loose", 2}, {0, 0}, {0, -1}, {0, -2, "fixed"}, {1, 0, "marked"}, {2, -1}, {2, -2, "fixed"}},
    links = {{1, 2}, {2, 3}, {3, 4}, {0, 5}, {0, 6}, {6, 7}, {5, 2, true}} },
}
local magnetStep = 2.25

-- A needle with its red pole up and its pale pole down.
local function magnet(rim)
  return { disc { radius = 0.85, depth = 0.45, sides = 16, color = rim }, patch { at = {0, 0, -0.45}, points = regular(16, 0.66), color = "black" },
           plate { at = {0, 0, -0.45}, points = {{-0.34, 0}, {-0.34, 0.5}, {0, 0.82}, {0.34, 0.5}, {0.34, 0}}, depth = 0.25, color = "red", glow = 0.2 },
           plate { at = {0, -0.35, -0.45}, size = {0.68, 0.7}, depth = 0.25, color = "steel" } }
end

local pieceLooks = {
  empty = function() return disc { radius = 0.62, depth = 0.14, sides = 12, color = "dark", tone = 1.2 } end,
  stone = function() return lump { at = {0, 0, -0.4}, size = {1.8, 1.8, 1.1}, color = "sand", mottle = 0.1 } end,
  marked = function() return magnet "gold" end,
  loose = function() return magnet "turquoise" end,
  fixed = function() return magnet "iron" end,
}

local function magnetBoard(number, camera)
  local board = magnetBoards[number]
  local function place(index)
    local c = board.cells[index + 1]
    return {(c[1] - board.middle[1]) * magnetStep, (c[2] - board.middle[2]) * magnetStep, 0}
  end
  return panel("MagnetPuzzle" .. number) { at = {0, 7, -0.5}, size = {9.2, 9.6},
    each(board.links, function(link)
      local from, to = place(link[1]), place(link[2])
      return { stroke { points = {from, to}, width = 0.5, color = "bronze" },
               link[3] and glyph { at = space.between(from, to, 0.5), turn = {0, 0, math.deg(math.atan(from[1] - to[1], to[2] - from[2]))},
                                   sign = "chevron", size = 0.6, weight = 0.25, coat = 3, color = "white", glow = 0.4 } }
    end),
    each(board.cells, function(c, k)
      local at = place(k - 1)
      return { c[3] == "fixed" and plate { at = at, size = {2, 2}, depth = 0.2, color = "dark", tone = 1.3,
                 each(0, 3, function(i) return disc { at = clock(45 + i * 90, 1.13, -0.2), radius = 0.14, depth = 0.12, sides = 6, color = "black" } end) }
               or patch(number == 1 and "MagnetGrid1_" .. k - 1 or "well") { at = at, points = regular(14, 0.88), coat = 2, color = "black" },
               object(board.stem .. k - 1) { at = at, turn = {0, 0, -90 * (c[4] or 0)}, axis = "-z", from = camera, touch = { size = {1.9, 1.9, 0.8} },
                                             pieceLooks[c[3] or "empty"]() } }
    end),
    -- Where the stone first shows, the corner shows where it may go: onto any empty place.
    number == 2 and group { at = {2.3, -3.75, 0},
      patch { at = {-0.95, 0, 0}, points = regular(6, 0.45), coat = 2, color = "sand" },
      glyph { turn = {0, 0, -90}, sign = "arrow", size = 0.6, coat = 2, color = "white" },
      patch { at = {0.95, 0, 0}, points = regular(12, 0.45), coat = 2, color = "black" },
      patch { at = {0.95, 0, -0.02}, points = regular(12, 0.3), coat = 3, color = "dark", tone = 1.2 } },
    disc("MagnetCage" .. number) { at = place(board.goal), radius = 1.1, hole = 0.88, depth = 0.2, sides = 16, color = "gold", glow = 0.5 },
    ticks(board.goalName) { at = place(board.goal), count = 12, radius = 1.12, length = 0.18, color = "gold", glow = 0.5 },
  }
end

-- The stairs ------------------------------------------------------------------------------------------------------------

local function sideStairs(letter, side, board, prize, sign)
  local function flight(number)
    local camera, last, y = "camStairs" .. letter .. number, number == 3, rise * number
    return group { at = {0, y, (number - 1) * flightLength},
      stairs { at = {0, -rise, 1}, size = {9, rise, 6} },
      footing { at = {0, -rise, 3}, size = {14, 5 + y, 8} },
      footing { at = {0, 0, last and 23 or 18}, size = {19, 8 + y, last and 32 or 22} },
      paving { at = {0, 0, last and 23 or 18}, size = {19, last and 32 or 22}, stone = 5, worn = 0.03 },
      each({-1, 1}, function(way)
        return { pillar { at = {way * 7.6, 0, 27.6}, size = {3, wallHeight + 1.5, 3.4} }, lump { at = {way * 7.6, 18, 27.6}, size = {2.4, 3.4, 2.4}, color = "rust" },
                 block { at = {way * 9, 0, 16.5}, size = {1, 2.4, 19}, color = "stone" }, fern { at = {way * 6.6, 0, 24.5}, size = 2.4 } }
      end),
      vines { at = {side * 7.6, 15, 25.8}, size = {2.6, 9} },
      last and { statue { at = {0, 0, 35.5}, height = 13 } },
      object("PuzzleWall" .. letter .. "_" .. number) { at = {0, 0, 27}, slides = {0, last and -wallHeight + 2.2 or -wallHeight - 0.1, 0}, eased = true,
        block { at = {0, 0, 0.9}, size = {12.2, wallHeight, 1.8}, color = "stone", shade = 0.2 },
        frieze { at = {0, 13.1, 0}, length = 11 },
        board(number, camera), last and group { at = {0, wallHeight, 0.9}, prize } },
      view(camera) { at = {0, 8, 12.6}, look = {0, 7.8, 27} },
      number > 1 and zoom("Stairs" .. letter .. number) { at = {0, 4, 3}, size = {12, 14, 2}, from = "camStairs" .. letter .. number - 1 },
    }
  end
  return group { at = {side * 22, 8, 33}, turn = side * 65,
    doorway { opening = {9.4, 13}, depth = 2.4, sign = sign },
    zoom("Stairs" .. letter .. 1) { at = {0, 8, -1}, size = {14, 17, 2}, from = "camStairs" },
    view("viaStairs" .. letter .. 1) { at = {0, 9, -4} },
    each(1, 3, flight) }
end

sideStairs("L", -1, arrowBoard, block "BaseKeyHolder" { size = {3, 0.5, 1.8}, color = "pale",
  cylinder "keyBase" { at = {0, 0.5, 0}, radius = 0.8, height = 0.4, color = "bronze",
    item "keyPickUp" { at = {0, 2.4, 0}, pose = {0, 0, 0, 164, -8, -34, 15.5}, from = "camStairsL3", key { scale = 1.3 } } } }, "key")

sideStairs("R", 1, magnetBoard, block "BaseHolder" { size = {3, 0.5, 1.8}, color = "pale",
  cylinder "KeyPortalBase" { at = {0, 0.5, 0}, radius = 0.8, height = 0.4, color = "bronze" },
  item "portalKeyPickUp" { at = {0, 2.2, 0}, pose = {0, 0, 0, -29, 41, -71, 7.5}, from = "camStairsR3", portalKey { scale = 1.3 } } }, "portal")
