-- The court of the temple of the pieces. The way in from the south ends in a court with a pump house on either hand and
-- the temple's pylon ahead, whose door bears a board of 7 by 7 stone buttons. Inside, a hall with a ring of symbols on
-- its floor and lamps round it, the inner board on the north wall beside the round door, and beyond that the stair to
-- the terrace of the gate. Everything is written in the world, facing +z, the way the player walks.

theme "oasis" { sun = {200, 62} }

particles = import "kit/particles"

-- The boards ----------------------------------------------------------------------------------------------------------

-- A board's cells, 1.25 apart, row by row from the top left: index = row * 7 + column.
local pitch = 1.25
function boardCell(index, step) return cell(index, 7, 7, step or pitch) end

-- The rows of a pattern from the indices of its raised buttons.
function patternRows(raised)
  local up = {}
  for _, index in ipairs(raised) do up[index] = true end
  return each(0, 6, function(row)
    local line = ""
    for column = 0, 6 do line = line .. (up[row * 7 + column] and "#" or ".") end
    return line
  end)
end

-- A picture of a board: its raised buttons lit gold on slate, in a bronze frame.
function boardPicture(raised, step, o)
  o = o or {}
  return group { at = o.at,
    mural { size = {7 * step + 0.7, 7 * step + 0.7}, depth = 0.3, face = o.face or "dark", border = "bronze" },
    group { at = {0, 0, -0.05}, pattern { rows = patternRows(raised), step = step, on = "gold", off = o.off or "slate", corners = 4, bevel = 0 } },
    o.sign and group { at = {0, 7 * step / 2 + 0.95, -0.05}, glyph { sign = o.sign, size = 1.1, coat = 2, color = "gold", glow = 0.4 } },
  }
end

-- The looks of the pieces, standing out of a board towards -z from z = 0.
function cubeLooks() return { box { at = {0, 0, -0.42}, size = {0.88, 0.88, 0.84}, bevel = 0.08, color = "gold", glow = 0.1 },
                              glyph { at = {0, 0, -0.85}, sign = "square", size = 0.5, coat = 2, color = "ink" } } end
function cylinderLooks() return { cylinder { turn = {-90, 0, 0}, radius = 0.44, height = 0.84, sides = 16, bevel = 0.06, color = "turquoise", glow = 0.1 },
                                  glyph { at = {0, 0, -0.85}, sign = "circle", size = 0.5, coat = 2, color = "ink" } } end

-- The rule of a piece: a small board with the piece on its middle and the buttons that it raises lit round it.
function pieceRule(kind, o)
  local step = 0.4
  local raised = {}
  for index = 0, 48 do
    local r, c = index // 7 - 3, index % 7 - 3
    local reach = kind == "cube" and math.max(math.abs(r), math.abs(c)) or math.abs(r) + math.abs(c)
    if reach <= 2 then raised[#raised + 1] = index end
  end
  return group { at = o.at,
    boardPicture(raised, step, { face = "dark" }),
    group { at = {0, 0, -0.12}, scale = 0.42, kind == "cube" and cubeLooks() or cylinderLooks() },
  }
end

-- The 49 buttons of a board, named `prefix`1 to `prefix`49, on a slate panel. A raised button stands out and glows; the
-- one that a piece stands on is touched through the piece, so its touch reaches out over it.
function boardPanel()
  return mural { size = {7 * pitch + 0.9, 7 * pitch + 0.9}, depth = 0.5, face = "slate", border = "bronze" }
end
function boardButtons(prefix, from)
  return {
    each(1, 49, function(i)
      local at = boardCell(i - 1)
      return { patch { at = {at[1], at[2], 0}, points = rectangle(1.12, 1.12, 0.1), color = "black" },
               object(prefix .. i) { at = {at[1], at[2], 0.4}, slides = {0, 0, -0.5}, frames = 12, from = from,
                 touch = { at = {0, 0, -1.1}, size = {1.1, 1.1, 2.2} },
                 plate { points = rectangle(1.02, 1.02, 0.12), depth = 0.55, bevel = 0.08, color = "bronze" } } }
    end),
  }
end

-- A piece, placed by the script: its holder stands where a button stood, turned from the button as the script turns
-- it, and the piece rises and sinks with the button under it.
function boardPiece(holder, name, kind, o)
  return object(holder) { at = o.at, localTurn = {90, -90, 0},
    item(name) { at = {0, 0, -0.55}, from = {"camFrontDoor", "camTempleRightPuzzleA2", o.from}, touch = 0.05, slides = {0, 0, -0.5}, frames = 12,
      pose = kind == "cube" and {0, 0, 0, 554.73, -445.9, 35.1, 40} or {0, 0, 0, -28.3, 203.48, -28.64, 40},
      kind == "cube" and cubeLooks() or cylinderLooks() } }
end

-- The pumps -----------------------------------------------------------------------------------------------------------

-- A panel of pumps: under each slider's groove, the button that drives it a quarter up. Each groove has its window
-- marked in gold; the sliders must stand in their windows all at once. What counts is the line across the knob, so the
-- band is exactly as tall as the window, and pale ticks mark the quarters that the taps climb by. Beside a window that
-- is best reached from above (`sinks[i]`), an hourglass at the top of the groove and an arrow down into the gold say to
-- drive the slider past it and let it sink in; `order[i]`, where given, is painted under the button.
local trackLength = 4
function pumpPanel(o)
  local count = #o.buttons
  local spacing = o.spacing or 1.7
  local width = count * spacing + 0.8
  local sinks, order = o.sinks or {}, o.order or {}
  return group { at = o.at,
    mural { at = {0, 3.8, 0}, size = {width, 8}, depth = 0.4, face = "slate", border = "bronze" },
    each(1, count, function(i)
      local x = (i - (count + 1) / 2) * spacing
      local low, high = o.windows[i][1], o.windows[i][2]
      local bandMiddle = 2 + trackLength * (low + high) / 2
      return group { at = {x, 1.2, -0.05},
        -- The window: a gold band along the groove, with a bar at each end.
        plate { at = {0, bandMiddle, -0.02}, size = {1.15, trackLength * (high - low)}, depth = 0.05, color = "gold", glow = 0.5 },
        each({low, high}, function(t) return box { at = {0, 2 + trackLength * t, -0.1}, size = {1.4, 0.1, 0.12}, color = "gold", glow = 0.5 } end),
        group { at = {0, 2, -0.08}, track { to = {0, trackLength}, stops = 2, width = 0.35 } },
        each({0.25, 0.5, 0.75}, function(t) return box { at = {0, 2 + trackLength * t, -0.2}, size = {0.6, 0.07, 0.05}, color = "pale" } end),
        slider(o.sliders[i]) { at = {0, 2, -0.12}, size = 0.8, depth = 0.35, slides = {0, trackLength, 0}, frames = 96,
          box { at = {0, 0, -0.72}, size = {1.3, 0.11, 0.06}, color = "dark" } },
        socket { at = {0, 0, -0.02}, size = 1.1 },
        button(o.buttons[i]) { at = {0, 0, -0.05}, size = 1.0, color = "turquoise", slides = false, from = o.from,
                               touch = { size = {1.3, 1.3, 1} } },
        group { at = {0, 0.95, -0.06}, glyph { sign = "arrow", size = 0.55, coat = 2, color = "gold", glow = 0.3 } },
        order[i] and group { at = {0, -1.0, -0.06}, glyph { sign = order[i], size = 0.4, coat = 2, color = "gold", glow = 0.3 } },
        -- Beside the foot of the groove, painted: with time the slider sinks back.
        group { at = {-0.56, 3.05, -0.06}, glyph { sign = "hourglass", size = 0.36, coat = 2, color = "pale" } },
        group { at = {-0.56, 2.5, -0.06}, turn = {0, 0, 180}, glyph { sign = "arrow", size = 0.36, coat = 2, color = "pale" } },
        sinks[i] and group { at = {-0.6, 0, -0.06},
          glyph { at = {0, 2 + trackLength + 0.25, 0}, sign = "hourglass", size = 0.4, coat = 2, color = "pale" },
          stroke { points = {{0, 2 + trackLength - 0.05}, {0, bandMiddle + 0.25}}, width = 0.08, coat = 2, color = "pale" },
          group { at = {0, bandMiddle, 0}, turn = {0, 0, 180}, glyph { sign = "arrow", size = 0.45, coat = 2, color = "pale" } } },
      }
    end),
  }
end

include "levels/26/court"
include "levels/26/temple"
