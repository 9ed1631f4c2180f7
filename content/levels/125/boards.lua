-- The puzzles of the outer temples. Each function gives the board of puzzle 1, 2 or 3, to lie on a desk of `boardSize`.

boardSize = {7.6, 9.4}

-- Temple 2: prisms ------------------------------------------------------------------------------------------------------

local wantedLevels = { "111122122", "221222122", "111222222" }
local levelColors = { [0] = "stone", "turquoise", "gold", "red" }

local function levelFace(level, size)
  return { patch { points = rectangle(size, size), color = levelColors[level] }, pips { count = level, size = size * 0.9, coat = 2 } }
end

-- How a tap works, in a small grid: the tapped place, framed, with its dots, and lines as long as its dots to the places
-- in its row and column that gain one with it.
local function tapRule(tapped, level, reached)
  local cellSize = 0.72
  local function at(k) return cell(k, 3, 3, cellSize) end
  return { each(0, 8, function(k)
             return group { at = at(k), patch { points = rectangle(cellSize * 0.9, cellSize * 0.9), color = k == tapped and levelColors[level] or "iron", tone = k == tapped and 1 or 1.3 },
                            k == tapped and pips { count = level, size = cellSize, coat = 2 } }
           end),
           group { at = at(tapped), glyph { sign = "square", size = cellSize * 1.25, weight = 0.07, coat = 3, color = "white", glow = 0.4 } },
           each(reached, function(k)
             local from, to = at(tapped), at(k)
             return { stroke { points = { space.between(from, to, 0.34), space.between(to, from, 0.24) }, width = 0.06, coat = 3, color = "white" },
                      group { at = to, glyph { sign = "plus", size = 0.44, weight = 0.16, coat = 3, color = "white", glow = 0.4 } } }
           end) }
end

function prismBoard(puzzle, from)
  local stem = "T2P" .. puzzle
  return object("T2PuzzlePanel" .. puzzle) {
    group { at = {-2.55, 3.25, 0}, frame { size = {2.2, 2.2}, width = 0.12, depth = 0.1, color = "pale" },
      each(0, 8, function(k) return group { at = cell(k, 3, 3, 0.72), levelFace(tonumber(wantedLevels[puzzle]:sub(k + 1, k + 1)), 0.64) } end) },
    group { at = {-0.1, 3.25, 0}, tapRule(4, 1, {1, 3, 5, 7}) },
    group { at = {2.5, 3.25, 0}, tapRule(0, 2, {2, 6}) },
    button(stem .. "ResetButton") { at = {2.95, -1.75, 0}, size = 1.3, corners = 10, sign = "anticlockwise", color = "bronze", ink = "white", from = from },
    each(0, 8, function(k)
      local place = space.add(cell(k, 3, 3, 1.8), {-0.6, -1.75, 0})
      -- A rim around it makes it a key to press; the script rolls it about its own z axis.
      return { group { at = place, color = "bronze", each({-1, 1}, function(side)
                 return { box { at = {side * 0.84, 0, -0.3}, size = {0.12, 1.8, 0.65} }, box { at = {0, side * 0.84, -0.3}, size = {1.56, 0.12, 0.65} } }
               end) },
               box(stem .. "Prism_" .. k) { at = space.add(place, {0, 0, 0.3}), size = 1.5, color = "dark", basis = {0, 90, 0}, from = from,
                 each(0, 3, function(level) return group { turn = {-90 * level, 0, 0}, group { at = {0, 0, -0.75}, levelFace(level, 1.36) } } end) } }
    end),
  }
end

-- Temple 3: tiles -------------------------------------------------------------------------------------------------------

-- The segments of a ring, clockwise from the top.
local ringOf8, ringOf12 = {4, 5, 6, 7, 3, 2, 1, 0}, {10, 5, 6, 7, 8, 11, 4, 3, 2, 1, 0, 9}

-- A tile has one pattern, which two places of the second puzzle mirror; or, in the third, one in each place's colour.
local tilePuzzles = {
  { ring = ringOf8, wanted = 8, places = { "arrow", "arrow" }, digits = "%d",
    tiles = { {{0, 4}}, false, {{0, 3, 5, 6}}, {{1, 2, 4, 7}}, {{0, 1, 2, 3}}, {{1, 2, 5, 6}} } },
  { ring = ringOf12, wanted = 9, places = { "across", "over", "arrow" }, digits = "%02d",
    tiles = { {{0, 1, 5}}, false, false, {{0, 1, 2, 3}}, {{3, 8, 11}}, {{3, 8}}, {{1, 2, 6, 7}} } },
  { ring = ringOf8, wanted = 7, places = { "plus", "plus", "minus" }, digits = "%d", colors = { "yellow", "turquoise", "red" },
    tiles = { {{1, 2, 4, 7}, {3, 7}, {3, 7}}, false, false, {{1, 5, 6}, {1, 2, 6}, {2, 5, 6}}, {{4}, {3}, {7}},
              {{0, 4}, {0, 3, 5, 6}, {1, 2, 4, 7}}, {{1, 2, 5, 6}, {1, 2, 5, 6}, {1, 2, 5, 6}} } },
}

local function wedge(ring, segment, radius)
  for i, each in ipairs(ring) do
    if each == segment then
      local from, to = (i - 1) * 360 / #ring + 3, i * 360 / #ring - 3
      local corners = { clock(from, radius * 0.3), clock(from, radius), clock(to, radius), clock(to, radius * 0.3) }
      for _, corner in ipairs(corners) do corner[3] = nil end
      return corners
    end
  end
end

local function figure(ring, lit, radius, color)
  return { each(ring, function(segment) return patch { points = wedge(ring, segment, radius), color = "iron", tone = 1.2 } end),
           each(lit, function(segment) return patch { points = wedge(ring, segment, radius), coat = 2, color = color, glow = 0.4 } end) }
end

local function placeSign(sign, color)
  if sign ~= "across" and sign ~= "over" then return glyph { sign = sign, size = 0.85, weight = 0.2, color = color, glow = 0.3 } end
  return group { turn = {0, 0, sign == "over" and 90 or 0}, color = color, stroke { points = {{0, -0.45}, {0, 0.45}}, width = 0.07 },
    each({-1, 1}, function(side) return patch { points = {{side * 0.14, -0.32}, {side * 0.14, 0.32}, {side * 0.55, 0}} } end) }
end

function tileBoard(number, from)
  local puzzle, stem = tilePuzzles[number], "T3P" .. number
  local ring, working = puzzle.ring, #puzzle.places
  local function placeAt(place)
    if place < working then return {(place - (working - 1) / 2) * 2.4, -0.7, 0} end
    return {(place - working - 1.5) * 1.87, -3.4, 0}
  end
  local function segments(list, x, colorOf)
    return each(ring, function(s)
      return patch(stem .. list .. puzzle.digits:format(s)) { at = {x, 0, 0}, points = wedge(ring, s, 1.45), coat = 2, color = colorOf(s), glow = 0.3 }
    end)
  end
  -- The script lifts tiles along the panel's -x axis, by tenths.
  return object("T3Panel" .. number) { basis = {0, -90, 0}, localScale = 4,
    object(stem .. "Prism") { at = {0, 3, 0},
      group { at = {-2.05, 0, 0}, figure(ring, {}, 1.45) }, segments("Solution1_", -2.05, function() return "gold" end),
      glyph { sign = "equals", size = 0.8, color = "pale" },
      segments("Solution2_", 2.05, function(s) return s < puzzle.wanted and "pale" or "black" end) },
    each(puzzle.places, function(sign, i)
      local color = puzzle.colors and puzzle.colors[i] or "gold"
      return group { at = placeAt(i - 1), patch { points = rectangle(2.15, 2.15), color = color }, group { at = {0, 1.65, 0}, placeSign(sign, color) } }
    end),
    each(0, #puzzle.tiles - 1, function(k)
      local patterns = puzzle.tiles[k + 1]
      if not patterns then return tile(stem .. "Tile_" .. k) { at = placeAt(k), size = 1.75, depth = 0.08, color = "black", from = from } end
      return tile(stem .. "Tile_" .. k) { at = placeAt(k), size = 1.8, color = "ink", from = from,
        each(patterns, function(lit, i)
          if #patterns == 1 then return group { at = {0, 0, -0.35}, figure(ring, lit, 0.78, "gold") } end
          return group { at = ({{-0.42, 0.4, -0.35}, {0.42, 0.4, -0.35}, {0, -0.38, -0.35}})[i], figure(ring, lit, 0.41, puzzle.colors[i]) }
        end) }
    end),
  }
end

-- Temple 4: buttons -----------------------------------------------------------------------------------------------------

-- Under each button, the ones that it switches.
local switched = { {"###", ".##", "..#"}, {".##", "##.", "###"}, {".##.", "#..#", "##.#", "###."} }

-- A star that is half lit: one that a press turns on when it is off, and off when it is on.
local function switchedStar(size)
  local left = {{0, -0.21}, {-0.294, -0.405}, {-0.2, -0.065}, {-0.476, 0.155}, {-0.123, 0.17}, {0, 0.5}}
  local right = each(left, function(p) return {-p[1], p[2]} end)
  local function scaled(points) return each(points, function(p) return {p[1] * size, p[2] * size} end) end
  return { patch { points = scaled(left), coat = 2, color = "gold", glow = 0.5 }, patch { points = scaled(right), coat = 2, color = "iron", tone = 1.6 } }
end

function buttonBoard(puzzle, from)
  local count = #switched[puzzle]
  local step = 7.2 / count
  local miniStep = step * 0.92 / count
  return object("T4P" .. puzzle .. "Panel") {
    mural { at = {0, 3, -0.1}, size = {count * 1.1 + 0.4, 1.5}, depth = 0.1, face = "ink", border = "bronze", pattern { rows = { ("#"):rep(count) }, step = 1.1, corners = 8 } },
    each(switched[puzzle], function(row, i)
      return group { at = {(i - (count + 1) / 2) * step, -0.2, 0},
        button("T4P" .. puzzle .. "Button_" .. i - 1) { size = step * 0.85, corners = 8, color = "iron", sign = "star", ink = "pale", from = from },
        stroke { points = {{0, -1}, {0, -1.9}}, width = 0.1, color = "pale" },
        -- The whole row in small, with the stars that this one switches.
        group { at = {0, -2.55, 0}, patch { points = rectangle(step * 0.96, 0.9), color = "black" },
          each(1, count, function(j)
            local x = (j - (count + 1) / 2) * miniStep
            if row:sub(j, j) == "#" then return group { at = {x, 0, 0}, switchedStar(miniStep * 1.1) } end
            return group { at = {x, 0, 0}, glyph { sign = "circle", size = miniStep * 0.45, weight = 0.12, coat = 2, color = "iron", tone = 1.6 } }
          end) } }
    end),
  }
end
