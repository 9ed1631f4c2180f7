-- The basement's panel. Power comes in at the bottom, and the slider bridges one of three gaps on its way up.

local function x(column) return (column - 3.5) * 1.5 end
local source, gates, bus, below, above, low, high, lamps = -5.1, -4.2, -3, -1.9, -0.5, 0.8, 2.4, 4.2

local function upright(column, from, to) return {{x(column), from}, {x(column), to}} end

-- The slider bridges one of three gaps, which lie closer together than the columns, so that it goes as far as the
-- finger does on the screen. The wires of columns 2 to 4 turn in to them.
local reach = 2.07
local function gap(column) return x(3) + (column - 3) * reach / 2 end
local function intoGap(column, from) return {{x(column), from}, {x(column), below}, {gap(column), below}} end
local function outOfGap(column, to) return {{gap(column), above}, {x(column), above}, {x(column), to}} end

-- The lines of each wire.
local wires = {
  [0] = { outOfGap(4, low), {{x(4), -0.2}, {x(5), -0.2}, {x(5), low}} },
  { upright(4, low, high) },
  { upright(5, low, high) },
  { {{0, bus}, {x(6), bus}, {x(6), high}}, upright(5, gates, bus), intoGap(4, bus) },
  { {{0, bus}, {x(1), bus}, {x(1), low}}, intoGap(2, gates), upright(3, bus, below) },
  { {{x(2), gates}, {x(2), source}, {x(5), source}, {x(5), gates}} },
  { outOfGap(2, high) },
  { upright(1, low, high) },
  { upright(3, above, high) },
}
local buttons = { [0] = {2, gates}, {5, gates}, {5, low}, {1, low}, {4, low}, {3.5, bus}, {2, high}, {3, high}, {4, high}, {5, high}, {6, high}, {1, high} }
local triangleColumns = {5, 6, 3, 1, 4, 2}

local function wire(number, lines)
  return object(("puzleBigWire%02d"):format(number)) { color = "white", tone = 0.62, glow = 0.7,
    each(lines, function(points) return stroke { points = points, width = 0.3 } end) }
end

-- A triangle is a key as well as a lamp: it sits in a gold rim, and a finger can press it.
local function numberedTriangle(number, lit)
  return { plate { at = {0, 0, 0.1}, points = {{0, 0.98}, {0.7, -0.52}, {-0.7, -0.52}}, depth = 0.3, bevel = 0.05, color = lit and "blue" or "gold", glow = 0.3 },
           plate { at = {0, 0.02, -0.05}, points = {{0, 0.78}, {0.55, -0.4}, {-0.55, -0.4}}, depth = 0.3, color = lit and "blue" or "pale", glow = lit and 0.5 or 0 },
           glyph { at = {0, -0.02, -0.35}, sign = number, size = 0.5, weight = 0.18, color = "black" } }
end

-- The rules of the panel, drawn small on its base: a pressed bead lets the power on; the triangles light in their
-- order, and one that lights out of turn lets every bead go.
local legend = {}
local function line(points, live) return stroke { points = points, width = 0.2, color = live and "blue" or "white", tone = live and 1 or 0.62, glow = live and 0.7 or 0 } end
local function bead(x, y, on) return disc { at = {x, y, -0.02}, radius = 0.21, depth = 0.12, sides = 12, color = on and "orange" or "bronze", glow = on and 0.6 or 0 } end
local function supply(x, y) return tile { at = {x, y, -0.01}, size = 0.42, corners = 6, depth = 0.06, sign = "bolt", color = "yellow", glow = 0.8 } end
local function towards(x, y, size) return glyph { at = {x, y, -0.02}, turn = {0, 0, -90}, sign = "arrow", size = size or 0.5, color = "gold", glow = 0.3 } end
local function small(number, lit, x, y) return group { at = {x, y, -0.02}, scale = 0.5, numberedTriangle(number, lit) } end

function legend.switches()
  local function circuit(x, on)
    return { supply(x, -0.9), line({{x, -0.68}, {x, 0}}, true), bead(x, 0.05, on), line({{x, 0.34}, {x, 1.0}}, on),
             small(1, on, x, 1.05) }
  end
  -- The finger that presses the bead, as on the board beside the panel.
  local finger = glyph { at = {1.22, -0.3, -0.1}, sign = "hand", size = 0.62, coat = 2, color = "paper" }
  return { circuit(-1.0, false), towards(0, 0.05), circuit(1.0, true), finger }
end

-- Power comes up to the triangles, and they light in their order.
function legend.order()
  local row = {-0.75, 0.3, 1.3}
  return { supply(-1.45, 0.3), line({{-1.45, 0.3}, {row[2], 0.3}}, true), line({{row[2], 0.3}, {row[3], 0.3}}, false),
           each(row, function(x, i) return line({{x, 0.3}, {x, 0.5}}, i < 3) end),
           small(1, true, row[1], 0.75), towards(-0.22, 0.82, 0.36), small(2, true, row[2], 0.75), towards(0.8, 0.82, 0.36), small(3, false, row[3], 0.75),
           small(1, false, -1.3, -0.75), small(2, true, -0.68, -0.75), towards(-0.08, -0.9),
           each({0.45, 0.95, 1.45}, function(x) return bead(x, -0.9, false) end),
           glyph { at = {0.95, -0.35, -0.02}, sign = "anticlockwise", size = 0.45, color = "gold", glow = 0.3 } }
end

group { at = {5.5, -7.4, 14.2},
  object "puzzleBigBase" {
    block { at = {0, -9.6, 0.7}, size = {10.6, 3.4, 0.6}, color = "dark" },
    each({{-3.35, legend.switches()}, {3.35, legend.order()}}, function(plaque)
      return group { at = {plaque[1], -7.75, 0.3}, mural { size = {3.4, 2.7}, depth = 0.15, face = "slate", border = "stone" }, plaque[2] }
    end),
    each(triangleColumns, function(column, i) return wire(8 + i, { upright(column, high, lamps) }) end),
    -- The hatch over the page sinks into the floor, clear of the rules on either side.
    plate "puzzleBigPanelNote" { at = {0, -7.6, 0.1}, size = {2.4, 2.4}, color = "stone", slides = {0, -3.4, 0}, eased = true,
      glyph { at = {0, 0, -0.3}, sign = "triangle", size = 1.2, color = "dark" } },
    panel "puzzleBigPanel" { at = {0, 0, 0}, size = {9.2, 11.6}, face = "black",
      each(0, #wires, function(i) return wire(i, wires[i]) end),
      tile { at = {0, source, 0}, size = 1.1, corners = 6, depth = 0.15, sign = "bolt", color = "yellow", glow = 0.8 },
      each(0, #buttons, function(i)
        return button(("puzzleBigButton%02d"):format(i)) { at = {x(buttons[i][1]), buttons[i][2], 0}, size = 1.1, depth = 0.45, color = "bronze", touch = 0.05, from = "camPuzzleBig" }
      end),
      each(triangleColumns, function(column, i)
        return object("puzleBigTriangle" .. i) { at = {x(column), lamps, 0}, from = "camPuzzleBig", numberedTriangle(i) }
      end),
      -- The slot that the slider runs in, cut into the face: only the slider's own block carries the power across a gap.
      stroke { at = {gap(2), -1.2, 0}, points = {{0, 0}, {reach, 0}}, width = 0.36, color = "slate", tone = 0.55 },
      stroke { at = {gap(2), -1.2, 0}, points = {{0, 0}, {reach, 0}}, width = 0.22, coat = 2, color = "black", tone = 0.35 },
      each(0, 2, function(i) return object("puzzleBigSliderPos" .. i) { at = {gap(2 + i), -1.2, 0} } end),
      plate "puzzleBigSlider" { at = {gap(2), -1.2, 0}, points = rectangle(0.9, 1.45, 0.2), depth = 0.4, color = "turquoise", slides = {reach, 0, 0}, touch = 0.2, from = "camPuzzleBig",
        plate "puzzleBigSliderActive" { at = {0, 0, -0.4}, size = {0.28, 1.4}, depth = 0.1, color = "white", tone = 0.62, glow = 0.7 } },
    },
  },
  note "note3" { at = {0, -7.6, 0.28}, from = "camPuzzleBig" },
  view "camPuzzleBig" { at = {0, -1, -13}, look = {0, -1, 0} },
  zoom "zoomPuzzleBig" { size = {10, 14, 2}, from = "camFloorB" },
}

-- What opens the hatch under the panel, left on the wall beside it: a finger taps the triangles 1, 3 and 4 in turn, and
-- then, with nothing more to do, the plate under the panel sinks into the base and leaves its page in the opening.
local function tapping(x, y)
  return group { at = {x, y, -0.5},
    each({0.2, 0.36}, function(r) return stroke { points = arc(r, 0, 360), width = 0.09, closed = true, color = "orange", glow = 0.7 } end),
    glyph { at = {0, -0.85, -0.02}, sign = "hand", size = 1.7, coat = 2, color = "paper" } }
end
-- The panel's base as it is once the page has been earned: the plate halfway into the stone below its opening.
local function baseOpened()
  local top, bottom = -0.75, -2.7
  return { plate { at = {0, -2, -0.02}, size = {6.6, 2.9}, depth = 0.05, color = "stone" },
           each({-1, 1}, function(side) return plate { at = {side * 2.25, -1.7, -0.07}, size = {1.6, 1.9}, depth = 0.05, color = "slate" } end),
           plate { at = {0, (top + bottom) / 2, -0.07}, size = {1.7, top - bottom}, depth = 0.03, color = "black" },
           plate { at = {0, -1.3, -0.1}, size = {1.1, 1.0}, depth = 0.03, color = "paper",
             glyph { at = {0, 0, -0.06}, sign = "page", size = 0.9, color = "ink" } },
           plate { at = {0, bottom + 0.05, -0.14}, size = {1.7, 1.2}, depth = 0.04, color = "stone", tone = 0.9,
             glyph { at = {0, 0.25, -0.05}, sign = "triangle", size = 1, color = "dark" } },
           plate { at = {0, (bottom - 3.35) / 2, -0.2}, size = {6.6, 3.35 + bottom}, depth = 0.05, color = "stone" },
           each({-1, 1}, function(side)
             return glyph { at = {side * 1.13, -2.05, -0.1}, turn = {0, 0, 180}, sign = "arrow", size = 0.55, color = "gold", glow = 0.3 }
           end) }
end
mural { at = {-4.65, -8.1, 14.7}, scale = 1.12, size = {7.2, 7.1}, face = "slate",
  each({1, 3, 4}, function(number, i)
    local x = (i - 2) * 2.3
    return { group { at = {x, 1.85, 0}, scale = 1.3, numberedTriangle(number) }, tapping(x + 0.5, 1.4) }
  end),
  each({-1.15, 1.15}, function(x) return glyph { at = {x, 2.3, -0.02}, turn = {0, 0, -90}, sign = "arrow", size = 0.5, color = "gold", glow = 0.3 } end),
  baseOpened() }
