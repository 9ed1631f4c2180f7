-- A walled temple in the dunes, a chain of locks. From the entrance court in the south the way goes through the great
-- door into a hall, and from the hall into the yard. The yard has three doors: west to the room of the first tile
-- panel, north to the court of the turning stair, east to the lower court with the other two tile panels and the third
-- key slot. The stair, its three segments lined up, climbs to the high terrace in the north, where the gate stands.

theme "oasis" { sun = {20, 52} }

-- The drawing panels ----------------------------------------------------------------------------------------------------

-- Unlit pieces are gold; a lit one glows turquoise.
litColor, unlitColor = "turquoise", "gold"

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

function buttonRule(o)
  local s = o.scale or 1
  local function board(x, good)
    local spots = {{-1.1, 0.5}, {0, -0.5}, {1.1, 0.5}}
    return group { at = {x, 0, 0},
      plate { size = {3.4, 2.6}, depth = 0.1, color = "slate" },
      stroke { at = {0, 0, -0.14}, points = {spots[1], spots[2], spots[3]}, width = 0.22, color = "bronze" },
      each(1, 3, function(i)
        return plate { at = {spots[i][1], spots[i][2], -0.16}, points = regular(12, 0.36), depth = 0.1,
                       color = good and litColor or unlitColor, glow = good and 0.5 or 0 }
      end),
      good and strokeLine({{-1.1, 0.5}, {0, -0.5}, {1.1, 0.5}})
           or strokeLine({{-1.1, 0.5}, {-0.5, 0}, {-0.9, -0.9}}, "red"),
      group { at = {0, -1.55, -0.12}, glyph { sign = good and "sun" or "cross", size = 0.6, coat = 2, color = good and litColor or "red" } } }
  end
  return group { at = o.at, turn = o.turn, scale = s,
    plate { size = {8, 4.2}, depth = 0.2, color = "stone" },
    group { at = {0, 0.25, -0.2}, board(-1.9, true), board(1.9, false) } }
end

function tileRule(o)
  local function board(x, cells, path, good)
    -- A board of three by three, "*" a tile that is always lit, "#" a block.
    local pieces = { plate { size = {3.2, 3.2}, depth = 0.1, color = "ink" } }
    for i = 0, 8 do
      local c, r = i % 3, i // 3
      local kind = cells:sub(i + 1, i + 1)
      local at = {(c - 1) * 1, (1 - r) * 1, -0.14}
      local on = kind == "*" or (good and kind == "o")
      pieces[#pieces + 1] = plate { at = at, points = rectangle(0.78, 0.78, 0.08), depth = 0.1,
        color = kind == "#" and "dark" or (on and litColor or unlitColor), glow = on and 0.5 or 0 }
    end
    local points = {}
    for _, i in ipairs(path) do points[#points + 1] = {(i % 3 - 1) * 1, (1 - i // 3) * 1} end
    pieces[#pieces + 1] = strokeLine(points, good and "white" or "red")
    pieces[#pieces + 1] = group { at = {0, -2.05, -0.12}, glyph { sign = good and "sun" or "cross", size = 0.6, coat = 2, color = good and litColor or "red" } }
    return group { at = {x, 0.4, 0}, pieces }
  end
  return group { at = o.at, turn = o.turn, scale = o.scale or 1,
    plate { size = {8, 5.2}, depth = 0.2, color = "stone" },
    group { at = {0, 0.2, -0.2},
      -- Lit from tile to neighbouring tile, round the lit one and the block.
      board(-1.9, "ooo*#oooo", {0, 1, 2, 5, 8, 7, 6, 3}, true),
      -- A step onto the lit tile darkens all but it.
      board(1.9, "ooo*#oooo", {0, 1, 2, 5, 4}, false) } }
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
