-- The temple of the snake boards, among palms and green water. The player lands at the pool before the temple stairs
-- (camMain) and climbs to a terrace: on the left a palm holds a lever's handle on a liana, ahead the first great door
-- carries a snake board. Behind it lies the cave, whose far door two column levers open; behind that a wheel draws
-- the liana door up, and beyond it the second board's door leads up onto the temple's top, with two more boards, the
-- moving snake and its gears, the pool of three wheels and the draw bridge to the portal.
-- Written facing +z, the way the player goes; every board faces -z, towards its viewpoint.

theme "oasis" { sun = {200, 62} }

particles = import "kit/particles"

-- A snake board ---------------------------------------------------------------------------------------------------------
-- Seven columns by nine rows, 2.75 apart: the script moves the snakes by that much a step. Row 0 is the top. The outer
-- ring is the board's stone frame.
pitch = 2.75
snakeColors = { "gold", "turquoise", "bronze" }

function cellAt(r, c) return {(c - 3) * pitch, (8 - r) * pitch + pitch / 2, 0} end

-- Where a head faces at its rest 0, as a turn about the board's face: Up 0, Left 90, Down 180, Right -90.
local faceTurn = { Up = 0, Left = 90, Down = 180, Right = -90 }

-- A head, its snout along its own +z and its eyes on its +y, which the turn above puts towards the player.
function snakeHead(name, k, from)
  local color = snakeColors[k]
  return object(name) { turn = {-90, 0, 0}, touch = 0.2, from = from,
    block { at = {0, -0.6, -0.3}, size = {2.2, 1.2, 2.1}, color = color, bevel = 0.3, glow = 0.1 },
    block { at = {0, -0.45, 0.9}, size = {1.5, 0.9, 0.9}, color = color, bevel = 0.25, glow = 0.1 },
    group { at = {0, 0.62, -0.4}, turn = {90, 0, 0}, pips { count = k, size = 1.3, coat = 2, color = "ink" } },
  }
end

function snakeSegment(name, k)
  return object(name) {
    block { at = {0, -1, 0}, size = {2, 2, 2}, color = snakeColors[k], bevel = 0.35, tone = 0.9 },
  }
end

-- The board's looks: the frame, its inner walls, and each snake's target, a socket of its colour with its number.
function boardLooks(layout)
  local looks = {
    box { at = {0, 9 * pitch / 2, 0.7}, size = {7 * pitch + 0.4, 9 * pitch + 0.4, 0.6}, color = "slate" },
  }
  for r = 0, 8 do
    for c = 0, 6 do
      local code = layout[r + 1][c + 1]
      local at = cellAt(r, c)
      if code == 1 then
        table.insert(looks, box { at = at, size = {pitch, pitch, 1.2}, color = "stone", tone = (r + c) % 2 == 0 and 1 or 0.92 })
      else
        table.insert(looks, box { at = {at[1], at[2], 0.35}, size = {pitch - 0.2, pitch - 0.2, 0.1}, color = "pale", tone = (r + c) % 2 == 0 and 1.05 or 0.95 })
      end
      if code > 100 then
        local k = (code - 100) // 10
        table.insert(looks, group { at = {at[1], at[2], 0.2},
          box { at = {0, 0, 0.1}, size = {2.4, 2.4, 0.1}, color = "slate" },
          frame { size = {2.4, 2.4}, width = 0.35, depth = 0.3, color = snakeColors[k], glow = 0.4 },
          pips { count = k, size = 1.6, coat = 2, color = snakeColors[k] } })
      end
    end
  end
  return looks
end

-- The rule of every board, carved over it: a tap on a head turns it a quarter clockwise; a press on the star moves
-- every snake one cell the way it looks, and a snake is home on the cell of its own colour.
function boardRule(y)
  local head = group { turn = {0, 0, 180},
    block { at = {0, -0.45, 0}, size = {1.3, 0.9, 0.4}, color = "gold", bevel = 0.15 },
    block { at = {0, 0.45, 0}, size = {0.9, 0.6, 0.4}, color = "gold", bevel = 0.15 } }
  return group { at = {0, y, -0.7},
    box { at = {0, 0, 0.3}, size = {18.6, 2.6, 0.2}, color = "pale" },
    group { at = {-7.4, 0, 0}, head, group { at = {1.8, 0, 0}, glyph { sign = "quarterClockwise", size = 1.7, coat = 2, color = "ink" } } },
    group { at = {-1.6, 0, 0}, disc { radius = 0.8, depth = 0.2, color = "bronze" }, group { at = {0, 0, -0.25}, glyph { sign = "star", size = 1, coat = 2, color = "ink" } },
      group { at = {1.8, 0, 0}, glyph { sign = "arrow", size = 1.5, coat = 2, color = "ink" } },
      group { at = {3.3, 0, 0}, block { at = {0, -0.5, 0}, size = {1, 1, 0.3}, color = "gold" } } },
    group { at = {5.8, 0, 0}, block { at = {0, -0.5, 0}, size = {1, 1, 0.3}, color = "gold" },
      group { at = {1.6, 0, 0}, glyph { sign = "arrow", size = 1.3, coat = 2, color = "ink" } },
      group { at = {3.1, 0, 0}, frame { size = {1.4, 1.4}, width = 0.25, depth = 0.2, color = "gold", glow = 0.4 } } },
  }
end

-- A start button: each press turns it half a turn, with a star on it.
function startButton(name, at, from)
  return object(name) { at = at, from = from, turns = {0, 0, 180}, touch = 0.2,
    disc { radius = 1.1, depth = 0.6, color = "bronze" },
    group { at = {0, 0, -0.65}, glyph { sign = "star", size = 1.2, coat = 2, color = "ink" } },
  }
end

-- A whole board: its looks, its heads turned to their start directions, and each snake's segments, hidden at its
-- head's start cell, under the named parents that the script knows. `snakes` = {{head, row, column, facing, k}};
-- `bodies` = {{parent, {segment names}, k}}.
function snakeBoard(o)
  local heads = each(o.heads, function(h)
    local at = cellAt(h[2], h[3])
    return group { at = {at[1], at[2], -1.1}, turn = {0, 0, faceTurn[h[4]]}, snakeHead(h[1], h[5], o.from) }
  end)
  local bodies = each(o.bodies, function(b)
    local h = o.heads[b[3]]
    local at = cellAt(h[2], h[3])
    return object(b[1]) { each(b[2], function(name) return group { at = {at[1], at[2], -1.1}, snakeSegment(name, b[3]) } end) }
  end)
  return heads, bodies
end

-- Over the rule, each snake as long as it grows: its head and a square for every segment, in its colour, so that the
-- board can be planned before the first press. Beside them, the rule of home: a snake in its own frame stays there
-- when the star is pressed, while the others crawl on.
function boardLengths(y, bodies)
  local step = 0.62
  local byColour = { table.unpack(bodies) }
  table.sort(byColour, function(a, b) return a[3] < b[3] end)
  local snakes = each(byColour, function(b, i)
    local k, length = b[3], #b[2]
    return group { at = {-9 + (i - 1) * 4.4, 0, 0},
      block { at = {0, -0.42, 0}, size = {0.85, 0.85, 0.35}, color = snakeColors[k], bevel = 0.12, glow = 0.1 },
      each(1, length, function(j)
        return box { at = {0.15 + j * step, 0, 0}, size = {0.44, 0.44, 0.2}, color = snakeColors[k], tone = 0.85 }
      end) }
  end)
  local home = function(x)
    return group { at = {x, 0, 0}, frame { size = {1.15, 1.15}, width = 0.18, depth = 0.2, color = "gold", glow = 0.4 },
      block { at = {0, -0.28, -0.05}, size = {0.56, 0.56, 0.3}, color = "gold", bevel = 0.1 } }
  end
  return group { at = {0, y, -0.7},
    box { at = {0, 0, 0.3}, size = {18.6, 2, 0.2}, color = "pale" },
    snakes,
    home(4.4),
    group { at = {6.1, 0, 0}, disc { radius = 0.5, depth = 0.2, color = "bronze" }, group { at = {0, 0, -0.25}, glyph { sign = "star", size = 0.7, coat = 2, color = "ink" } } },
    group { at = {7.2, 0, 0}, glyph { sign = "equals", size = 0.8, coat = 2, color = "ink" } },
    home(8.4),
  }
end

-- The back of a board and its rule, as every board has them.
function boardBack(bodies)
  return { box { at = {0, 13.2, 0.9}, size = {20.4, 26.4, 0.8}, color = "dark", tone = 1.2 }, boardRule(9 * pitch + 1.3),
    boardLengths(9 * pitch + 3.8, bodies) }
end

-- A great door that carries a board, and sinks into the floor once the board is solved. `o` names the door's parts:
-- handler, door, button, puzzle, snakes; and gives the layout, the viewpoint, the heads and the bodies.
function boardDoor(o)
  return object(o.handler) { at = o.at,
    object(o.door) { slides = {0, -26, 0}, eased = true,
      boardBack(o.bodies),
      startButton(o.button, {0, pitch / 2, -1}, o.from),
      object(o.puzzle) { boardLooks(o.layout),
        object(o.snakes) { snakeBoard { from = o.from, heads = o.heads, bodies = o.bodies } } } } }
end

-- Layouts as the script starts them.
layout0 = {
  {1, 1, 1, 1, 1, 1, 1}, {1, 10, 0, 0, 0, 20, 1}, {1, 0, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 0, 0, 1}, {1, 0, 0, 1, 0, 0, 1},
  {1, 0, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 0, 0, 1}, {1, 0, 110, 0, 120, 0, 1}, {1, 1, 1, 1, 1, 1, 1} }
layout1 = {
  {1, 1, 1, 1, 1, 1, 1}, {1, 10, 0, 20, 0, 30, 1}, {1, 0, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 0, 0, 1}, {1, 0, 0, 1, 0, 0, 1},
  {1, 0, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 0, 0, 1}, {1, 120, 0, 130, 0, 110, 1}, {1, 1, 1, 1, 1, 1, 1} }
layout2 = {
  {1, 1, 1, 1, 1, 1, 1}, {1, 0, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 0, 0, 1}, {1, 10, 0, 1, 0, 0, 1},
  {1, 30, 0, 0, 0, 0, 1}, {1, 20, 0, 0, 0, 0, 1}, {1, 110, 0, 130, 0, 120, 1}, {1, 1, 1, 1, 1, 1, 1} }
layout3 = {
  {1, 1, 1, 1, 1, 1, 1}, {1, 0, 0, 0, 10, 0, 1}, {1, 0, 1, 0, 0, 0, 1}, {1, 0, 0, 0, 0, 0, 1}, {1, 0, 0, 1, 120, 130, 1},
  {1, 0, 0, 1, 1, 1, 1}, {1, 0, 0, 0, 0, 20, 1}, {1, 110, 0, 30, 0, 0, 1}, {1, 1, 1, 1, 1, 1, 1} }

-- A lid's slider, as the lids carry it and the cave's panel draws it: the groove, a tick at each of its five rests
-- (a knob let go runs to the nearest), the star under the first, where the knob starts, and one arrow either way under
-- the groove for the knob's travel. `travel` spaces the ticks; `s` sizes the marks. The groove lies at the origin.
function sliderFace(travel, s)
  local arrowY, reach, head = -1.45 * s, travel / 2 - 0.2 * s, 0.32 * s
  return {
    box { at = {0, 0, 0.05}, size = {travel + 0.6 * s, 0.55 * s, 0.1}, color = "slate" },
    box { size = {travel + 0.4 * s, 0.3 * s, 0.1}, color = "dark" },
    each(0, 4, function(q) return box { at = {(q / 4 - 0.5) * travel, -0.62 * s, 0}, size = {0.16 * s, 0.6 * s, 0.1}, color = "ink" } end),
    group { at = {-travel / 2, arrowY, 0}, glyph { sign = "star", size = 0.75 * s, coat = 2, color = "ink" } },
    group { at = {0.35 * s, arrowY, -0.02},
      stroke { points = {{-reach + 0.9 * s + head, 0}, {reach - head, 0}}, width = 0.14 * s, coat = 2, color = "ink" },
      patch { points = {{reach, 0}, {reach - 2 * head, head}, {reach - 2 * head, -head}}, coat = 2, color = "ink" },
      patch { points = {{-reach + 0.9 * s, 0}, {-reach + 0.9 * s + 2 * head, -head}, {-reach + 0.9 * s + 2 * head, head}}, coat = 2, color = "ink" } },
  }
end
-- The sign that ties the lids to the cave's panel that shows how they are set.
function lidSign(size) return glyph { sign = "eye", size = size, coat = 2, color = "red" } end

-- The height of a board's camera above its foot, and its distance: the whole board and its rule in the picture.
boardEye, boardDistance = 13.2, 25

include "levels/23/landing"
include "levels/23/cave"
include "levels/23/top"

-- The world around ---------------------------------------------------------------------------------------------------

island { at = {0, 0, 150}, size = {260, 420}, depth = 20, squareness = 6, growth = 0, surface = "sand" }
horizon { at = {0, -20, 0}, floor = "sand", dunes = true, hills = 10, distance = 480, height = 60 }
pyramid { at = {-170, -1, 260}, size = {90, 54} }
pyramid { at = {180, -1, 60}, size = {70, 40}, steps = 6 }
dune { at = {-110, 0, 40}, size = {80, 9, 30} }
dune { at = {110, 0, 120}, size = {70, 8, 26} }
