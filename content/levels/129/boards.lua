-- The four boards of falling pieces. Each is written around the top of its middle column, and gives its parts by name, as
-- no two of them hang together in the same way.

local step, width = 1.5, 9.4
-- How far the slider goes from its first stop to its last: as far as the finger does on the screen. Each stop has a
-- chute down to its column.
local reach = 2.05
-- The pattern, row by row: o white, x black, . anything, # a cell that is walled up. `slopes` are the cells from which a
-- sliding piece goes on to the right.
local boards = {
  { pattern = "oooxxxooo", pieces = 9, slopes = {} },
  { pattern = "o.oxoxoxo", pieces = 9, slopes = {} },
  { pattern = ".o.o##xoo", pieces = 7, slopes = {0, 1, 6, 7} },
  { pattern = "oxxooxo#xoox", pieces = 11, slopes = {0, 1, 3, 4, 9, 10} },
}
local inks = { o = "white", x = "black", ["."] = "dark", ["#"] = "dark" }

local function cellAt(index, z) return {(index % 3 - 1) * step, -(index // 3 + 0.5) * step, z or 0} end

local function hintLooks(pattern)
  return each(0, #pattern - 1, function(i)
    local mark = pattern:sub(i + 1, i + 1)
    return patch { at = cell(i, 3, #pattern // 3, 0.75), color = inks[mark], glow = mark == "o" and 0.5 or 0,
                   points = mark == "#" and rectangle(0.7, 0.7) or regular(12, mark == "." and 0.07 or 0.31) }
  end)
end

local function partsOf(number)
  local board, A = boards[number], "A" .. number
  local pattern, digits = board.pattern, number == 4 and "%02d" or "%d"
  local rows = #pattern // 3
  local height = rows * step
  local tray = -height - 1.1
  local parts = {}

  local function pieces(stem, color, up, right)
    return each(0, board.pieces - 1, function(i)
      return disc(A .. stem .. digits:format(i)) { at = {right, tray - up, -0.05}, radius = 0.66, depth = 0.35, bevel = 0.16, sides = 12, color = color, glow = 0.25 }
    end)
  end
  -- Spare pieces lie in the tray. `up` and `right` make up for the place of what they are put into.
  function parts.whites(up, right) return pieces("Yellow", "white", up or 0, right or 0) end
  function parts.blacks(up, right) return pieces("Black", "black", up or 0, right or 0) end
  function parts.start(up) return object(A .. "StartPos") { at = {0, tray - (up or 0), 0} } end

  parts.cells = {
    each(0, #pattern - 1, function(i) return not (number == 4 and i == 7) and object(A .. "Pos" .. digits:format(i)) { at = cellAt(i, -0.05) } end),
    each(0, 2, function(i) return object(A .. "ResetPos" .. i) { at = {(i - 1) * step, tray, -0.05} } end),
  }
  parts.face = {
    plate { at = {1.5, -height / 2, 0.2}, size = {8.2, height}, depth = 0.15, color = "slate" },
    object(A .. "Puzzle") {
      each(0, #pattern - 1, function(i)
        local walled = pattern:sub(i + 1, i + 1) == "#"
        return plate { at = cellAt(i, 0.05), size = {step - 0.14, step - 0.04}, depth = walled and 0.5 or 0.05, bevel = 0.04, color = walled and "bronze" or "trim" }
      end),
      -- On the floor of a cell, where a sliding piece that has come to rest there goes on from.
      each(board.slopes, function(i) return glyph { at = space.add(cellAt(i), {0.12, -0.44, 0}), turn = {0, 0, -90}, sign = "arrow", size = 0.5, color = "gold", glow = 0.3 } end) },
    mural(A .. "Hint") { at = {4.05, -height / 2, -0.1}, size = {2.3, rows * 0.75 + 0.05}, depth = 0.15, face = "trim", border = "bronze", hintLooks(pattern) },
  }
  parts.lock = plate(A .. "FrameLock") { at = {1.5, -height - 0.2, -0.8}, size = {width - 0.6, 0.3}, depth = 0.15, color = "bronze" }

  local from, kinds = "cam" .. A, #board.slopes > 0 and 3 or 2
  function parts.slider(inside)
    return object(A .. "Slider") { at = {-reach / 2, 1, 0}, slides = {reach, 0, 0}, inside,
      object(A .. "SpawnPos") { at = {0, 0, -0.05} },
      slider(A .. "sliderHandle") { at = {0, 0, -0.1}, size = 1.55, touch = 0.1, from = from },
      plate { at = {0, 1.65, 0}, points = rectangle(kinds * 1.3 + 0.2, 1.55, 0.3), depth = 0.15, color = "bronze" },
      -- The third drops a white piece that goes on along the arrows, and shows one on a cell with an arrow.
      each(0, kinds - 1, function(i)
        local sliding = i == 2
        return button(A .. "Button" .. i) { at = {(i - (kinds - 1) / 2) * 1.3, 1.65, -0.15}, turn = {0, 0, -90}, size = 1.2, depth = 0.4,
                                            corners = sliding and 4 or 16, color = sliding and "trim" or i == 1 and "black" or "white",
                                            glow = sliding and 0 or 0.2, from = from,
          sliding and { disc { at = {-0.1, -0.06, -0.4}, radius = 0.3, depth = 0.14, bevel = 0.06, sides = 12, color = "white", glow = 0.25 },
                        glyph { at = {0.34, 0.08, -0.41}, sign = "arrow", size = 0.4, color = "gold", glow = 0.3 } } }
      end) }
  end
  -- On the stone under a board with arrows, what each white piece does on a cell with an arrow: the third button's goes on
  -- to the next cell when it cannot fall; the plain one stays where it lands.
  local function rule(y, sliding)
    local function piece(x, ghost)
      return ghost and stroke { at = {x, y + 0.08, -0.12}, points = arc(0.22, 0, 360), closed = true, width = 0.06, color = "white", tone = 0.7 }
                   or disc { at = {x, y + 0.08, -0.1}, radius = 0.25, depth = 0.14, bevel = 0.05, sides = 12, color = "white", glow = 0.25 }
    end
    local dropped = sliding
        and plate { at = {-2.3, y, -0.05}, points = rectangle(0.8, 0.8, 0.1), depth = 0.1, color = "trim",
                    disc { at = {-0.08, 0.04, -0.12}, radius = 0.22, depth = 0.1, sides = 12, color = "white", glow = 0.25 },
                    glyph { at = {0.2, -0.18, -0.13}, turn = {0, 0, -90}, sign = "arrow", size = 0.26, color = "gold", glow = 0.3 } }
        or disc { at = {-2.3, y, -0.05}, radius = 0.4, depth = 0.14, bevel = 0.05, sides = 16, color = "white", glow = 0.2 }
    return { dropped, glyph { at = {-1.55, y, -0.05}, turn = {0, 0, -90}, sign = "arrow", size = 0.4, color = "gold", glow = 0.3 },
             each({-0.7, 0.35}, function(x) return plate { at = {x, y, -0.03}, size = {0.84, 0.84}, depth = 0.05, color = "trim" } end),
             glyph { at = {-0.62, y - 0.3, -0.08}, turn = {0, 0, -90}, sign = "arrow", size = 0.22, color = "gold", glow = 0.3 },
             piece(-0.7, sliding), sliding and piece(0.35) or nil,
             sliding and glyph { at = {-0.17, y + 0.08, -0.16}, turn = {0, 0, -90}, sign = "arrow", size = 0.34, color = "gold", glow = 0.3 } or nil }
  end
  parts.rules = #board.slopes > 0 and group { at = {-0.2, -(height + 0.35 + 8.9) / 2, -0.8}, scale = rows > 3 and 0.82 or 1,
    mural { size = {4.6, 2.1}, depth = 0.1, face = "slate", border = "stone", group { at = {0.95, 0, 0}, rule(0.5, true), rule(-0.5, false) } } } or nil
  parts.fittings = {
    object(number == 4 and "A4SldierFrame" or A .. "SliderFrame") {
      box { at = {1, 1.9, 0.65}, size = {width + 0.6, 3.8, 1.2}, bevel = 0.1, color = "slate" },
      track { at = {-reach / 2, 1, 0.05}, to = {reach, 0}, stops = 3, width = 0.25 },
      each(0, 2, function(i) return stroke { at = {0, 0, 0.04}, points = {{(i - 1) * reach / 2, 0.72}, {(i - 1) * step, 0.12}}, width = 0.2, color = "bronze" } end),
      pips { at = {4.7, 1.9, 0.05}, count = number, size = 1.5, color = "gold", glow = 0.3 },
      block { at = {1, -10.5, 1.7}, size = {width + 1.6, 15, 1}, color = "dark" },
      block { at = {1, -10.5, 0.2}, size = {width + 0.6, 10.5 - height, 2}, color = "stone" },
      frieze { at = {1, -9.4, -0.8}, length = width - 0.4, height = 1 } },
    socket(A .. "ResetFrame") { at = {4.05, tray - 0.3, -0.8}, size = 1.4 },
    button(A .. "Reset") { at = {4.05, tray - 0.3, -0.8}, size = 1.25, sign = "anticlockwise", color = "gold", from = from },
    parts.rules,
  }
  parts.views = {
    view(from) { at = {1, -1.5, -13.5}, look = {1, -1.5, 0} },
    zoom("zoom" .. A) { at = {1, -3, 0}, size = {width + 1, 14, 2}, from = number == 4 and "camFloorTop" or "camFloor" .. number },
  }
  return parts
end

local function place(floorHeight) return {-7, floorHeight + 10.5, 12.8} end

floorHeights = { [0] = 0, 16, 37, 55, 74 }

local a = partsOf(1)
group { at = place(floorHeights[1]), a.views, a.whites(), a.blacks(), a.start(),
  object "A1" { a.cells, a.lock, a.fittings, a.slider(), object "A1Frame" { a.face } } }

a = partsOf(2)
group { at = place(floorHeights[2]), a.views, a.lock, a.start(),
  object "A2" { a.cells, a.fittings, a.slider { a.whites(1, reach / 2), a.blacks(1, reach / 2) }, object "A2Frame" { a.face } } }

a = partsOf(3)
group { at = place(floorHeights[3]), a.views, a.lock,
  object "A3" { a.cells, a.fittings, a.whites(), a.slider(a.start(1)), object "A3Frame" { a.face, a.blacks() } } }

-- The last board sinks into its tray, and so does a shutter behind it.
a = partsOf(4)
group { at = place(floorHeights[4]), a.views, a.lock, a.whites(), a.blacks() }
object "A4" { modelButton,
  group { at = place(floorHeights[4]), a.fittings, a.slider(a.start(1)),
    object "A4Frame" { slides = {0, -3.4, 0}, eased = true, a.face, a.cells },
    plate "A4HiddenDoor" { at = {1, -1.7, 0.35}, size = {3.4, 3.2}, depth = 0.12, color = "bronze", slides = {0, -3.4, 0}, eased = true },
    socket { at = {1, -1.7, 1.2}, size = 2.6, corners = 6 },
    item "portalKeyPickUp" { at = {1, -1.7, 0.85}, pose = {0, 0, 0, -35, 40, -72, 7.5}, from = "camA4", portalKey {} } } }
