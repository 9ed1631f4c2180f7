-- The tilting boards. A board leans back on its stand, and has a handle at the middle of each edge: holding one presses
-- that edge down, and what lies in the board's grooves rolls that way, as the chevron on the handle shows. It rolls from
-- node to node along the grooves only, and stops where a groove turns.
--
-- The script turns a board about its own axes and moves its slider in steps of its local position, which it measures
-- in tenths of the world's units: so the board is held at a local scale of 10, and turned round, so that its local x
-- runs to the left as it is seen and a tilt that lowers the right edge rolls the slider right.

local boardScale = 10
local grooveWidth, handleReach = 0.9, 0.75

-- The sign of a press that is held: a fingertip on a button, and round it the ring of the time it stays there.
local function holdSign(at, size, turn, color)
  local r, color = size * 0.5, color or "gold"
  local glow = color == "gold" and 0.3 or 0
  return group { at = at, turn = turn,
    stroke { points = arc(r, 30, 330), width = size * 0.1, color = color, glow = glow },
    patch { points = { {r * sin(330) - size * 0.02, r * cos(330) + size * 0.17}, {r * sin(330) + size * 0.17, r * cos(330) + size * 0.02},
                       {r * sin(330) - size * 0.12, r * cos(330) - size * 0.1} }, color = color, glow = glow },
    stroke { points = {{0, size * 0.34}, {0, -size * 0.06}}, width = size * 0.22, color = color, glow = glow },
    stroke { points = {{-size * 0.22, -size * 0.24}, {size * 0.22, -size * 0.24}}, width = size * 0.1, color = color, glow = glow } }
end

-- One handle, on the middle of the edge that it presses down, pointing out.
local function handle(name, at, angle, from)
  return object(name) { at = at, from = from, touch = 0.35, slides = {0, 0, 0.2},
    group { turn = {0, 0, -angle},
      box { at = {0, -0.55, 0.1}, size = {0.7, 0.9, 0.4}, color = "bronze" },
      disc { at = {0, 0.25, -0.1}, radius = 0.85, depth = 0.45, bevel = 0.14, sides = 14, color = "bronze" },
      disc { at = {0, 0.25, -0.55}, radius = 0.62, depth = 0.2, bevel = 0.08, sides = 14, color = "turquoise", glow = 0.1 },
      glyph { at = {0, 0.45, -0.76}, sign = "chevron", size = 0.55, weight = 0.2, color = "gold", glow = 0.3 },
      -- Under the chevron, upright, the sign of a press that is held.
      holdSign({0, 0.02, -0.76}, 0.5, {0, 0, angle}) } }
end

-- The groove between two nodes, with a round hollow at each end.
local function groove(a, b, z)
  return group { at = {0, 0, z},
    stroke { points = {a, b}, width = grooveWidth + 0.3, coat = 2, color = "bronze" },
    stroke { points = {a, b}, width = grooveWidth, coat = 3, color = "black" },
    each({a, b}, function(p) return patch { at = {p[1], p[2], 0}, points = regular(12, grooveWidth * 0.62), coat = 4, color = "black" } end) }
end

-- A board of `size` with its nodes at `nodes` ({name, x, y}), its grooves along `links` (pairs of node numbers), its
-- handles named right, left, up and down, its slider, and `extras` that ride on it. It is seen from `from`. The nodes
-- are where the slider's looks come to rest; the script puts its origin on them, which for an item lies `shift` away.
function tiltingBoard(name, o)
  local width, height = table.unpack(o.size)
  local depth, face = 0.5, -0.5
  local points = {}
  for i, node in ipairs(o.nodes) do points[i] = {node[2], node[3]} end
  local top = face - 0.05
  return object(name) { at = o.at, turn = o.turn, localScale = boardScale, basis = {0, 180, 0},
    -- The board, its rim and its grooves.
    plate { size = {width, height}, depth = depth, bevel = 0.12, color = "dark", tone = 1.25 },
    frame { at = {0, 0, face}, size = {width, height}, width = 0.45, depth = 0.45, color = "stone" },
    patch { at = {0, 0, face}, points = rectangle(width - 0.9, height - 0.9), color = "slate" },
    each(o.links, function(link) return groove(points[link[1]], points[link[2]], face) end),
    o.goalMark and group { at = {points[#points][1], points[#points][2], face}, o.goalMark },
    -- The nodes, where the slider comes to rest, stand where the slider's middle passes.
    each(o.nodes, function(node) return object(node[1]) { at = space.add({node[2], node[3], o.rideHeight}, o.shift or space.zero) } end),
    -- Painted on a corner of the rim, and so no button itself, the sign of a press that is held, and the hourglass of
    -- the while it is held: a tap does not tilt the board, a finger kept on a handle does.
    group { at = {-width / 2 + 0.1, height / 2 - 0.1, face - 0.47},
      patch { at = {0.6, 0, 0}, points = rectangle(2.6, 1.45, 0.3), color = "pale" },
      holdSign({0, 0, -0.02}, 1.05, nil, "ink"),
      glyph { at = {1.25, 0, -0.02}, sign = "hourglass", size = 0.8, color = "ink" } },
    handle(o.handles.right, {width / 2 + handleReach, 0, top}, 90, o.from),
    handle(o.handles.left, {-width / 2 - handleReach, 0, top}, -90, o.from),
    handle(o.handles.up, {0, height / 2 + handleReach, top}, 0, o.from),
    handle(o.handles.down, {0, -height / 2 - handleReach, top}, 180, o.from),
    o.slider, o.extras,
  }
end
