-- The cart's track: three chains of waypoints, the rails between them, and the turntables. A waypoint faces the way the
-- cart runs when it comes to it, so the cart, which the script turns a quarter from it, is built facing +z and held a
-- quarter round.

local rails = {}

-- Heading and pitch, in degrees, from a to b.
function rails.facing(a, b)
  local dx, dy, dz = b[1] - a[1], b[2] - a[2], b[3] - a[3]
  local flat = math.sqrt(dx * dx + dz * dz)
  return math.deg(math.atan(dx, dz)), -math.deg(math.atan(dy, flat))
end

-- A pair of rails on sleepers from a to b, lying on the ground there.
function rails.rails(a, b)
  local heading, pitch = rails.facing(a, b)
  local dx, dy, dz = b[1] - a[1], b[2] - a[2], b[3] - a[3]
  local length = math.sqrt(dx * dx + dy * dy + dz * dz)
  local middle = {(a[1] + b[1]) / 2, (a[2] + b[2]) / 2, (a[3] + b[3]) / 2}
  local sleepers = math.max(1, math.floor(length / 2.2))
  return group { at = middle, turn = {pitch, heading, 0},
    box { at = {0, 0.1, 0}, size = {4.2, 0.2, length}, color = "soil", tone = 0.7 },
    each(0, sleepers - 1, function(k)
      return box { at = {0, 0.3, (k + 0.5) * length / sleepers - length / 2}, size = {3.6, 0.25, 0.6}, color = "wood", tone = 0.7 }
    end),
    each({-1.1, 1.1}, function(x) return box { at = {x, 0.55, 0}, size = {0.25, 0.3, length}, color = "iron" } end) }
end

-- The point `by` short of b on the way from a.
local function shortOf(a, b, by)
  local dx, dy, dz = b[1] - a[1], b[2] - a[2], b[3] - a[3]
  local t = 1 - by / math.sqrt(dx * dx + dy * dy + dz * dz)
  return {a[1] + dx * t, a[2] + dy * t, a[3] + dz * t}
end

-- The named waypoints of a chain, each facing the way from the one before, and the rails between them. `skip` lists
-- the gaps that a door or a rising piece fills; `tables` the waypoints in the middle of a turntable, whose rails stop
-- at its ring, so that only the turntable's own rail shows the way it points.
function rails.chain(stem, first, points, skip, tables)
  skip, tables = skip or {}, tables or {}
  local ring = 6
  local nodes = {}
  for i, p in ipairs(points) do
    local from, to = points[i - 1] or p, points[i - 1] and p or points[i + 1]
    local heading, pitch = rails.facing(from, to)
    table.insert(nodes, object(stem .. (first + i - 1)) { at = p, turn = {pitch, heading, 0} })
    if i > 1 and not skip[first + i - 1] then
      local a, b = points[i - 1], p
      local length = math.sqrt((b[1] - a[1]) ^ 2 + (b[2] - a[2]) ^ 2 + (b[3] - a[3]) ^ 2)
      local cut = (tables[first + i - 2] and ring or 0) + (tables[first + i - 1] and ring or 0)
      if length - cut > 0.5 then
        if tables[first + i - 2] then a = shortOf(b, a, ring) end
        if tables[first + i - 1] then b = shortOf(a, b, ring) end
        table.insert(nodes, rails.rails(a, b))
      end
    end
  end
  return nodes
end

-- The cart heads to its next waypoint once it is 0.1 from this one; these are the waypoints in list order.
function rails.line(a, b, count)
  return each(1, count, function(k)
    local t = k / count
    return {a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t, a[3] + (b[3] - a[3]) * t}
  end)
end

-- The pit that a rising length of track sinks into, 16 long, 4.8 wide and 4 deep, lined with stone and edged with low
-- kerbs: the track lies at its bottom, so that from the cart the gap shows, and from the handle the track is seen to
-- rise for as long as the handle is held. The valley's ground leaves the hole for it, at each of `rails.pits`.
rails.pits = { 232, 504 }
rails.pitHalfWidth = 2.4
function rails.pit(at)
  local w = rails.pitHalfWidth
  return group { at = at,
    box { at = {0, -4.1, 0}, size = {2 * w, 0.2, 16.4}, color = "dark", tone = 0.6 },
    each({-1, 1}, function(side) return {
      box { at = {side * (w - 0.1), -2, 0}, size = {0.2, 4, 16.4}, color = "stone", tone = 0.75 },
      box { at = {0, -2, side * 8.1}, size = {2 * w, 4, 0.2}, color = "stone", tone = 0.75 },
      box { at = {side * (w + 0.25), 0.12, 0}, size = {0.5, 0.24, 16.4}, color = "stone" } } end) }
end

-- The face beside a handle that works only while it is held pulled down: the hourglass of a lever that works only
-- while it is held, as on the cart's and the big door's, then chevrons one after another, and an arrow. For a handle
-- held pushed up, `up`, the face is the other way up: the arrow on top, pointing up.
function rails.heldPull(at, turn, up)
  local s = up and -1 or 1
  local point = up and 0 or 180
  return group { at = at, turn = turn or 0,
    box { at = {0, 0, 0.2}, size = {1.9, 3.8, 0.4}, color = "dark" },
    glyph { at = {0, s * 1.25, -0.02}, sign = "hourglass", size = 0.85, weight = 0.16, color = "pale" },
    each({0.3, -0.3}, function(y) return glyph { at = {0, y, -0.02}, turn = {0, 0, point}, sign = "chevron", size = 0.85, weight = 0.16, color = "pale" } end),
    glyph { at = {0, -s * 1.25, -0.02}, turn = {0, 0, point}, sign = "arrow", size = 0.85, color = "pale" } }
end

-- A turntable of radius 5 that carries one length of rail across it, the half that leads on marked in gold. Its value is a fraction of a
-- turn, and it sends the cart on where the rail points: toward `exit` (a heading) at sixth `need`. Notches on the ring
-- round it mark its six rests; the one where the track goes on is a gold arrow, and the gold arrow at the rail's end
-- must come to it. `post` is the colour of the lever that turns it, shown on a post beside it; `branch` is the sixth of
-- a second way on, to a side branch, marked as the first is.
-- A table with a post also stands a tall gold vane either side of its rail, pointing the way on, and a gold post beside
-- each way on for the vanes to point at: seen from a ledge far off, a flat arrow shrinks to a line, and a vane does not.
-- `large` scales the vanes and the arrow of a table that is seen from far off.
local vaneLength, vaneHeight, vaneHead = 6, 2.6, 2.2
local function vane(x, s)
  local l, h, d = vaneLength * s / 2, vaneHeight * s / 2, vaneHead * s
  return plate { at = {x, 0.6 + h, 0.4}, turn = -90, depth = 0.3, bevel = 0.06, color = "gold", glow = 0.5,
                 points = { {-l, -h * 0.45}, {-l, h * 0.45}, {l - d, h * 0.45}, {l - d, h}, {l, 0}, {l - d, -h}, {l - d, -h * 0.45} } }
end

-- Its rests are wide white teeth on the dark ring round it, one at each sixth of a turn where it comes to a stop,
-- so that from the ledge one counts how far the table has come and how far it has still to go.
function rails.turntable(name, at, exit, need, extra, post, branch, large)
  local start = exit - 60 * need
  local s = large or 1
  local w = s > 1 and 0.6 or 0.35
  return group { at = at,
    cylinder { at = {0, -1.2, 0}, radius = 6.5, height = 1.3, sides = 24, color = "dark" },
    each(0, 5, function(k)
      local heading = start + 60 * k
      if k == need or k == branch then
        return group { turn = heading,
          box { at = {0, 0.06, 5.75}, size = {3.2, 0.14, 1.5}, color = "gold", glow = 0.5 },
          each({-3, 3}, function(x) return glyph { at = {x, 0.16, 6.8}, turn = {90, 0, 0}, sign = "arrow", size = 2, color = "gold", glow = 0.5 } end),
          post and each({-3.4, 3.4}, function(x)
            return box { at = {x, 1.4, 6.7}, size = {0.7, 2.8, 0.7}, bevel = 0.1, color = "gold", glow = 0.5 }
          end) or nil }
      end
      return group { turn = heading, box { at = {0, 0.06, 5.75}, size = {1.3, 0.14, 1.5}, color = "white", glow = 0.45 } }
    end),
    post and group { turn = exit - 90,
      cylinder { at = {0, 0, 7.4}, radius = 0.8, height = 8, sides = 10, color = post, glow = 0.25 },
      ball { at = {0, 8.4, 7.4}, radius = 1.1, color = post, glow = 0.35 } } or nil,
    object(name) { turn = start, basis = {-90, 0, 0}, touch = 0.2,
      -- Of stone, with a band of its lever's colour round its rim.
      cylinder { at = {0, -0.3, 0}, radius = 5, height = 0.6, sides = 24, color = post or "stone", tone = post and 0.9 or 0.85 },
      post and cylinder { at = {0, -0.28, 0}, radius = 3.9, height = 0.6, sides = 24, color = "stone", tone = 0.85 } or nil,
      rails.rails({0, 0, -5}, {0, 0, 5}),
      -- The way on is the half with the gold arrow and gold rails; the other half is where the cart comes on. The arrow
      -- is large enough to read from the ledge over the tables, as the map there draws it.
      -- It is long and narrow, so that it lies between the rails and is not lost in their gold. On the far tables it
      -- runs the table's whole width, with a broad head, so that it reads even when it points back at the ledge and
      -- the vanes are seen edge on.
      plate { at = {0, s > 1 and 0.9 or 0.78, 0}, turn = {90, 0, 0}, depth = 0.12, bevel = 0.03, color = "gold", glow = 0.55,
              points = s > 1 and { {-w, -4.2}, {-w, 1.9}, {-2.1, 1.9}, {0, 4.8}, {2.1, 1.9}, {w, 1.9}, {w, -4.2} }
                       or { {-w, -0.8}, {-w, 2.4}, {-0.95 * s, 2.4}, {0, 4.6}, {0.95 * s, 2.4}, {w, 2.4}, {w, -0.8} } },
      -- Under it there, a dark edge round it, to part it from the gold rails.
      s > 1 and plate { at = {0, 0.8, 0}, turn = {90, 0, 0}, depth = 0.1, color = "dark",
                        points = { {-w - 0.35, -4.5}, {-w - 0.35, 1.55}, {-2.7, 1.55}, {0, 5.3}, {2.7, 1.55}, {w + 0.35, 1.55}, {w + 0.35, -4.5} } } or nil,
      each({-1.1, 1.1}, function(x) return box { at = {x, 0.72, 2.5}, size = {0.3, 0.1, 5}, color = "gold", glow = 0.4 } end),
      post and { vane(-3.4, s), vane(3.4, s) } or nil,
      extra },
  }
end

return rails
