-- An observatory on the highest peak. The way leads towards +z: through an arch to a court with the first board on its
-- stele, then through the gate of two doors onto a terrace where two telescopes stand on their rocks, one on each side,
-- looking out over the valleys to the west (-x) and to the east (+x), with the sundial between them on the path to the
-- observatory's door. Inside, the middle board stands before the way to the portal, with a platform on either side.

theme "frost" { sun = {200, 28} }

particles = import "kit/particles"

-- A lamp of a board, which lights and sinks a little as it turns on. The engine lights it up by its highlight. It stands
-- out little, so that the grooves between lamps show from the side as well.
function boardButton(name, at, from, size)
  size = size or 1.1
  return { socket { at = at, size = size + 0.1 },
           button(name) { at = at, size = size, depth = 0.38, color = "bronze", from = from, touch = 0.15 } }
end

-- The grooves that join the buttons of a board that toggle together.
function groove(a, b, z)
  return { stroke { at = {0, 0, z or -0.02}, points = {{a[1], a[2]}, {b[1], b[2]}}, width = 0.34, color = "bronze" },
           stroke { at = {0, 0, (z or -0.02) - 0.01}, points = {{a[1], a[2]}, {b[1], b[2]}}, width = 0.2, coat = 2, color = "turquoise", glow = 0.35 } }
end

-- All lamps lit: the goal of every board. The board itself, small, all dark, an arrow, and the same board all lit; a
-- plaque with no board of its own shows a row of lamps. `places` and `grooves` are the board's, in its own units.
function allLitPlaque(o)
  local n = o.count or 4
  local places = o.places or each(1, n, function(i) return {i - (n + 1) / 2, 0} end)
  local lowX, highX, lowY, highY = math.huge, -math.huge, math.huge, -math.huge
  for _, p in ipairs(places) do
    lowX, highX = math.min(lowX, p[1]), math.max(highX, p[1])
    lowY, highY = math.min(lowY, p[2]), math.max(highY, p[2])
  end
  -- Every board comes out the same size: `cell` across its longer side.
  local cell = o.places and 2.2 or 2.4
  local k = cell / math.max(highX - lowX, highY - lowY, 1)
  local w, h, dot = (highX - lowX) * k, (highY - lowY) * k, o.dot or (o.places and 0.2 or 0.26)
  local gap = 1.3
  local function board(x, lit)
    local at = function(i) return {x + (places[i][1] - (lowX + highX) / 2) * k, (places[i][2] - (lowY + highY) / 2) * k} end
    return { each(o.grooves or {}, function(g)
               return stroke { at = {0, 0, -0.21}, points = {at(g[1]), at(g[2])}, width = 0.08, color = lit and "yellow" or "dark", glow = lit and 0.5 or nil }
             end),
             each(1, #places, function(i)
               local p = at(i)
               return disc { at = {p[1], p[2], -0.22}, radius = dot, depth = 0.08, sides = 12, color = lit and "yellow" or "dark", glow = lit and 0.7 or nil }
             end) }
  end
  local left, right = -(w + gap) / 2, (w + gap) / 2
  return group { at = o.at, turn = o.turn, scale = o.scale,
    mural { size = {2 * w + gap + 1.4, h + 2 * dot + 1}, depth = 0.2, face = "pale", border = "bronze" },
    board(left, false), board(right, true),
    group { at = {0, 0, -0.24}, turn = {0, 0, -90}, glyph { sign = "arrow", size = 0.7, coat = 2, color = "ink" } } }
end

include "levels/57/world"
include "levels/57/entrance"
include "levels/57/telescopes"
include "levels/57/sundial"
include "levels/57/observatory"
include "levels/57/portal"
