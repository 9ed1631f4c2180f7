-- A walled temple in the dunes, a chain of locks. From the entrance court in the south the way goes through the great
-- door into a hall, and from the hall into the yard. The yard has three doors: west to the room of the first tile
-- panel, north to the court of the turning stair, east to the lower court with the other two tile panels and the third
-- key slot. The stair, its three segments lined up, climbs to the high terrace in the north, where the gate stands.

theme "oasis" { sun = {20, 52} }

-- The drawing panels ----------------------------------------------------------------------------------------------------

-- Unlit pieces are gold; a lit one turns the cool blue of a lit piece.
litColor, unlitColor = 0x8497B0, "gold"
-- The arrows and marks that tell what to do.
markColor = "turquoise"

-- A panel of light buttons: `buttons` are {name, x, y} on its face, `joins` are {name, a, b}, connectors between
-- buttons a and b (their places in `buttons`). The finger may go from one button to another only along a connector.
function buttonBoard(o)
  local size = o.size or 1.9
  local pieces = {}
  for _, b in ipairs(o.buttons) do
    pieces[#pieces + 1] = button(b[1]) { at = {b[2], b[3], 0}, size = size, corners = 16, color = unlitColor, from = o.from,
      disc { at = {0, 0, -0.58}, radius = size * 0.22, depth = 0.05, sides = 12, color = "pale" } }
  end
  for _, j in ipairs(o.joins) do
    local a, b = o.buttons[j[2]], o.buttons[j[3]]
    local dx, dy = b[2] - a[2], b[3] - a[3]
    local length = math.sqrt(dx * dx + dy * dy)
    pieces[#pieces + 1] = object(j[1]) { at = {(a[2] + b[2]) / 2, (a[3] + b[3]) / 2, -0.05},
      turn = {0, 0, math.deg(math.atan(dy, dx))}, from = o.from,
      touch = { size = {length, size * 0.6, 0.6} },
      block { at = {0, -0.3, 0}, size = {length - size * 0.7, 0.6, 0.3}, bevel = 0.08, color = "bronze" } }
  end
  return pieces
end

-- A panel of light tiles in `rows` from the top, "#" a block and anything else a tile, numbered row by row; `lit`
-- lists the numbers of the tiles that are always lit, which the panel shows from the start.
function tileBoard(o)
  local rows, pitch, size = o.rows, o.pitch, o.size
  local height, width = #rows, #rows[1]
  local pieces = {
    object(o.prefix .. "Background") { at = {0, 0, 0.05}, solid = true,
      plate { size = {width * pitch + 0.6, height * pitch + 0.6}, depth = 0.3, color = "ink" } },
  }
  local tile_, block_ = 0, 0
  for r = 1, height do
    for c = 1, width do
      local at = {(c - (width + 1) / 2) * pitch, ((height + 1) / 2 - r) * pitch, -0.05}
      if rows[r]:sub(c, c) == "#" then
        block_ = block_ + 1
        pieces[#pieces + 1] = object(o.prefix .. "Block" .. block_) { at = at, solid = true,
          block { at = {0, -size / 2, -0.1}, size = {size, size, 0.5}, bevel = 0.1, color = "dark", tone = 0.8 },
          glyph { at = {0, 0, -0.36}, sign = "cross", size = size * 0.55, coat = 2, color = "ink" } }
      else
        tile_ = tile_ + 1
        pieces[#pieces + 1] = tile(o.prefix .. "Light" .. tile_) { at = at, size = size, corners = 4, depth = 0.3,
          color = unlitColor, from = o.from }
      end
    end
  end
  return pieces
end

-- How a drawing panel is worked, in two pictures each a small panel with the finger's stroke over it. For buttons: a
-- stroke along the connectors lights every button it enters; one that leaves them darkens all. For tiles: a stroke from
-- tile to neighbouring tile, never diagonally, lights them all; one that enters a lit tile or crosses a block darkens it.
local function strokeLine(points, color)
  return {
    stroke { at = {0, 0, -0.32}, points = points, width = 0.16, coat = 3, color = color or "white" },
    group { at = {points[#points][1], points[#points][2], -0.33}, glyph { sign = "dot", size = 0.36, coat = 4, color = color or "white" } },
  }
end

-- A mark under a picture: a ring for what works, a red cross for what does not.
local function verdict(good, y)
  return group { at = {0, y, -0.12},
    glyph { sign = good and "circle" or "cross", size = 0.7, coat = 2, color = good and markColor or "red", glow = 0.3 } }
end

-- Three buttons joined by two connectors. `lit` says which of the three the stroke leaves lit.
function buttonRule(o)
  local spots = {{-1.1, 0.5}, {0, -0.5}, {1.1, 0.5}}
  local function board(x, path, lit, good)
    local points = {}
    for _, p in ipairs(path) do points[#points + 1] = type(p) == "number" and spots[p] or p end
    return group { at = {x, 0, 0},
      plate { size = {3.4, 2.6}, depth = 0.1, color = "slate" },
      stroke { at = {0, 0, -0.14}, points = spots, width = 0.22, color = "bronze" },
      each(1, 3, function(i)
        return plate { at = {spots[i][1], spots[i][2], -0.16}, points = regular(12, 0.36), depth = 0.1,
                       color = lit[i] and litColor or unlitColor, glow = lit[i] and 0.2 or 0 }
      end),
      strokeLine(points, good and "white" or "red"),
      verdict(good, -1.6) }
  end
  return group { at = o.at, turn = o.turn, scale = o.scale or 1,
    plate { size = {11.8, 4.2}, depth = 0.2, color = "stone" },
    group { at = {0, 0.25, -0.2},
      -- Along the connectors, each button entered once: all lit.
      board(-3.8, {1, 2, 3}, {true, true, true}, true),
      -- Off the connectors: all dark.
      board(0, {1, 2, {0.5, 0}, {0.9, -0.9}}, {false, false, false}, false),
      -- Back into a lit button: it goes dark again.
      board(3.8, {1, 2, {0.45, 0}, 2}, {true, false, false}, false) } }
end

-- Three by three tiles, "*" one that is always lit, "#" a block, "o" one that the stroke lights; `path` goes through
-- them by their places, 0 to 8, row by row from the top.
function tileRule(o)
  local function board(x, cells, path, good)
    local pieces = { plate { size = {3.2, 3.2}, depth = 0.1, color = "ink" } }
    for i = 0, 8 do
      local c, r = i % 3, i // 3
      local kind = cells:sub(i + 1, i + 1)
      local on = kind == "*" or (good and kind == "o")
      pieces[#pieces + 1] = plate { at = {(c - 1) * 1, (1 - r) * 1, -0.14}, points = rectangle(0.78, 0.78, 0.08), depth = 0.1,
        color = kind == "#" and "dark" or (on and litColor or unlitColor), glow = on and 0.2 or 0 }
      if kind == "#" then
        pieces[#pieces + 1] = group { at = {(c - 1) * 1, (1 - r) * 1, -0.25}, glyph { sign = "cross", size = 0.5, coat = 2, color = "ink" } }
      end
    end
    local points = {}
    for _, i in ipairs(path) do points[#points + 1] = {(i % 3 - 1) * 1, (1 - i // 3) * 1} end
    pieces[#pieces + 1] = strokeLine(points, good and "white" or "red")
    pieces[#pieces + 1] = verdict(good, -2.05)
    return group { at = {x, 0.4, 0}, pieces }
  end
  return group { at = o.at, turn = o.turn, scale = o.scale or 1,
    plate { size = {15.6, 5.2}, depth = 0.2, color = "stone" },
    group { at = {0, 0.2, -0.2},
      -- From tile to neighbouring tile, round the lit one and the block: all lit.
      board(-5.7, "ooo*#oooo", {0, 1, 2, 5, 8, 7, 6, 3}, true),
      -- Onto the lit tile: back to the start.
      board(-1.9, "o*ooo#ooo", {0, 3, 4, 1}, false),
      -- Across a block: back to the start.
      board(1.9, "ooo*#oooo", {0, 1, 2, 5, 4}, false),
      -- A step corner to corner: back to the start.
      board(5.7, "ooo*#oooo", {0, 1, 2, 5, 8, 7, 3}, false) } }
end

-- The world around ------------------------------------------------------------------------------------------------------

island { at = {0, 0, 40}, size = {320, 320}, depth = 20, squareness = 6, growth = 0, surface = "sand" }
horizon { at = {0, -20, 40}, floor = "sand", dunes = true, hills = 14, distance = 420, height = 60 }
pyramid { at = {-150, -1, 260}, size = {110, 66} }
pyramid { at = {170, -1, 140}, size = {60, 36}, steps = 6 }
dune { at = {-70, 0, -40}, size = {60, 8, 30} }
dune { at = {110, 0, 20}, size = {50, 7, 26} }
grove { points = {{-40, -54, 20}, {36, -50, 22}, {-52, -30, 18}, {46, -24, 24}, {-70, 70, 22}, {96, 90, 20}} }
basin { at = {22, 0, -30}, size = {8, 5} }

-- What the scene keeps of older plans: named, unseen and untouched.
object "alignmentEmpty" { at = {0, -30, 0} }
object "Cube" { at = {0, -30, 0} }
object "Cylinder" { at = {0, -30, 0} }

include "levels/72/entrance"
include "levels/72/yard"
include "levels/72/wheel"
include "levels/72/lower"
