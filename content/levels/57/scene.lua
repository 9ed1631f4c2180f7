-- An observatory on the highest peak. The way leads towards +z: through an arch to a court with the first board on its
-- stele, then through the gate of two doors onto a terrace where two telescopes stand on their rocks, one on each side,
-- looking out over the valleys to the west (-x) and to the east (+x), with the sundial between them on the path to the
-- observatory's door. Inside, the middle board stands before the way to the portal, with a platform on either side.

theme "frost" { sun = {200, 28} }

particles = import "kit/particles"

-- A lamp of a board, which lights and sinks a little as it turns on. The engine lights it up by its highlight.
function boardButton(name, at, from, size)
  size = size or 1.1
  return { socket { at = at, size = size + 0.1 },
           button(name) { at = at, size = size, depth = 0.45, color = "bronze", from = from, touch = 0.15 } }
end

-- The grooves that join the buttons of a board that toggle together.
function groove(a, b, z)
  return { stroke { at = {0, 0, z or -0.02}, points = {{a[1], a[2]}, {b[1], b[2]}}, width = 0.32, color = "bronze" },
           stroke { at = {0, 0, (z or -0.02) - 0.01}, points = {{a[1], a[2]}, {b[1], b[2]}}, width = 0.16, coat = 2, color = "turquoise", glow = 0.25 } }
end

-- All lamps lit: the goal of every board, drawn as a row of lit lamps joined by a groove, beside a row of dark ones and
-- an arrow from the dark to the lit.
function allLitPlaque(o)
  local n, step = o.count or 4, 0.7
  local row = function(y, lit)
    return each(1, n, function(i)
      return disc { at = {(i - (n + 1) / 2) * step, y, -0.22}, radius = 0.24, depth = 0.08, sides = 12,
                    color = lit and "yellow" or "dark", glow = lit and 0.7 or nil }
    end)
  end
  return group { at = o.at, turn = o.turn, scale = o.scale,
    mural { size = {n * step + 1.6, 2.4}, depth = 0.2, face = "slate", border = "bronze" },
    row(0.6, false), row(-0.6, true),
    group { at = {n * step / 2 + 0.45, 0, -0.24}, turn = {0, 0, 180}, glyph { sign = "arrow", size = 0.7, coat = 2, color = "pale" } } }
end

include "levels/57/world"
include "levels/57/entrance"
include "levels/57/telescopes"
include "levels/57/sundial"
include "levels/57/observatory"
include "levels/57/portal"
