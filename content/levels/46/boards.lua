-- The two kinds of board of the crystal mine.
--
-- A field of buttons stands on a wall. Its crystals light one for each pressed button inside their ring, and all go dark
-- when the ring holds more pressed buttons than crystals: the field is done when every crystal is lit. How far a ring
-- reaches is set by the field's first button and the crystal of its first ring, which the ring is one wider than.
--
-- A board of pointers lies on a table and is seen from a view that circles it. A pointer turns where it is dragged round
-- and aims along its arrow and its beam; a capsule fills with the pointers whose beams pass through its middle, and its
-- pips say how many fill it. Capsules in a line are filled by one pointer together.

local M = {}

local function dist(a, b) return math.sqrt((a[1] - b[1]) ^ 2 + (a[2] - b[2]) ^ 2) end

local function middle(points)
  local x, y = 0, 0
  for _, p in ipairs(points) do x, y = x + p[1], y + p[2] end
  return {x / #points, y / #points}
end

-- `buttons` are the places of buttons 1, 2 ..., `rings` lists each ring's crystals as {name, {x, y}}. Every button
-- lies well inside or well outside each ring, so that the painted ring is the rule.
function M.mineField(o)
  local first = o.rings[1][1][2]
  local reach = dist(o.buttons[1], first) + 1
  local parts = { panel { size = o.size, depth = 0.6 } }
  for r, ring in ipairs(o.rings) do
    local places = each(ring, function(lamp) return lamp[2] end)
    local centre = middle(places)
    parts[#parts + 1] = stroke { at = {centre[1], centre[2], -0.02}, points = arc(reach, 0, 360), width = 0.14, coat = 2, color = o.inks[r], glow = 0.25 }
    for _, lamp in ipairs(ring) do
      local p = lamp[2]
      parts[#parts + 1] = object(lamp[1]) { at = {p[1], p[2], 0},
        disc { radius = 0.55, depth = 0.2, sides = 10, color = "dark" },
        gem { at = {0, 0, -0.55}, turn = {90, 0, 0}, size = 0.85, color = o.inks[r], glow = 0.05 } }
    end
    for b, place in ipairs(o.buttons) do
      local d = dist(place, centre)
      if math.abs(d - reach) < 0.75 then fail(("button %d is on the edge of ring %d (%.2f from %.2f)"):format(b, r, d, reach)) end
    end
  end
  -- A button that no ring reaches would count for nothing, so it is sunk into the field's stone, where nothing of it
  -- shows and no finger reaches it.
  local centres = each(o.rings, function(ring) return middle(each(ring, function(lamp) return lamp[2] end)) end)
  for b, place in ipairs(o.buttons) do
    local counted = false
    for _, centre in ipairs(centres) do counted = counted or dist(place, centre) < reach end
    parts[#parts + 1] = counted and button(o.prefix .. b) { at = {place[1], place[2], 0}, size = 1.15, depth = 0.5, color = "bronze", from = o.from }
                        or button(o.prefix .. b) { at = {place[1], place[2], 0.35}, size = 0.9, depth = 0.2, color = "stone" }
  end
  return parts
end

-- The rule of the fields, worked three times on a tablet in the look of the fields: a ring with two crystals and one,
-- two and then three pressed buttons in it lights one crystal, both, and none. Pressed buttons glow and sit low, as on
-- the fields; a crystal that is not lit keeps its ring's colour.
function M.mineLegend(o)
  local ink = o.ink or "blue"
  local cells = {}
  for i, pressed in ipairs {1, 2, 3} do
    local x = (i - 2) * 2.3
    local lit = pressed <= 2 and pressed or 0
    local marks = {}
    for b = 1, 3 do
      local angle = 90 + 120 * (b - 1)
      local down = b <= pressed
      marks[#marks + 1] = disc { at = {0.66 * cos(angle), 0.66 * sin(angle), -0.05}, radius = 0.22, depth = down and 0.05 or 0.16, sides = 10,
                                 color = down and "yellow" or "bronze", glow = down and 0.8 or 0 }
    end
    cells[#cells + 1] = group { at = {x, 0, 0},
      stroke { points = arc(1, 0, 360), width = 0.09, coat = 2, color = ink, glow = 0.25 },
      each({-0.24, 0.24}, function(dx)
        local on = (dx < 0 and lit >= 1) or (dx > 0 and lit >= 2)
        return gem { at = {dx, -0.05, -0.2}, turn = {90, 0, 0}, size = 0.44, color = on and "yellow" or ink, glow = on and 0.8 or 0.05 }
      end),
      marks }
  end
  return group { at = o.at, mural { size = {7.2, 2.6}, depth = 0.3, face = "slate", border = "bronze" }, group { at = {0, 0, -0.02}, cells } }
end

-- What a small door over a niche waits for, on a tablet on its face: a board's capsules all full, each over its pips.
function M.fullCapsules(o)
  local n = #o.heights
  local step = math.min(0.62, 2.6 / n)
  local cells = {}
  for i, h in ipairs(o.heights) do
    local x = (i - (n + 1) / 2) * step
    local tall = 0.42 * h
    cells[#cells + 1] = group { at = {x, -0.5, 0},
      box { at = {0, tall / 2, -0.05}, size = {step * 0.55, tall, 0.06}, color = "violet", glow = 0.6 },
      frame { at = {0, tall / 2, -0.03}, size = {step * 0.55 + 0.12, tall + 0.1}, width = 0.06, depth = 0.05, color = "pale" },
      pips { at = {0, -0.32, -0.05}, count = h, size = 0.5, color = "gold" } }
  end
  return group { at = o.at, mural { size = {3, 2.6}, depth = 0.12, face = "slate", border = "pale" }, group { at = {0, 0, -0.02}, cells } }
end

-- The same for a field of buttons: every ring with all its crystals lit, `rings` = {{ink, crystals}, ...}.
function M.litRings(o)
  local n = #o.rings
  local step = 2.9 / n
  local cells = {}
  for i, r in ipairs(o.rings) do
    local x = (i - (n + 1) / 2) * step
    local count = r[2]
    cells[#cells + 1] = group { at = {x, 0, 0},
      stroke { points = arc(step * 0.42, 0, 360), width = 0.07, coat = 2, color = r[1], glow = 0.25 },
      each(1, count, function(k)
        local y = (k - (count + 1) / 2) * 0.26
        return gem { at = {0, y, -0.1}, turn = {90, 0, 0}, size = 0.22, color = "yellow", glow = 0.8 }
      end) }
  end
  return group { at = o.at, mural { size = {o.width or 3, o.height or 2.6}, depth = 0.12, face = "slate", border = "pale" }, group { at = {0, 0, -0.02}, cells } }
end

-- The rule of the boards, worked three times on a tablet: a pointer fills a capsule of one pip, two fill one of two,
-- and one fills every capsule in its line.
function M.aimLegend(o)
  local function bar(x, y, count)
    return group { at = {x, y, 0},
      box { at = {0, 0.25 * count, -0.04}, size = {0.36, 0.5 * count, 0.06}, color = "violet", glow = 0.5 },
      frame { at = {0, 0.25 * count, -0.02}, size = {0.5, 0.5 * count + 0.1}, width = 0.07, depth = 0.05, color = "bronze" },
      pips { at = {0, -0.3, -0.05}, count = count, size = 0.55, color = "gold" } }
  end
  local function arrow(x, y, angle)
    return group { at = {x, y, -0.05}, turn = {0, 0, angle}, glyph { sign = "arrow", size = 0.6, coat = 2, color = "gold" } }
  end
  local cells = {
    group { at = {-2.6, 0, 0}, arrow(-0.5, -0.3, -90), bar(0.45, -0.3, 1) },
    group { at = {0, 0, 0}, arrow(-0.65, -0.6, -60), arrow(0.65, -0.6, 60), bar(0, -0.1, 2) },
    group { at = {2.6, 0, 0}, arrow(-0.85, -0.3, -90), bar(0, -0.3, 1), bar(0.75, -0.3, 1),
      stroke { points = {{-0.6, -0.05}, {0.95, -0.05}}, width = 0.05, coat = 2, color = "gold" } },
  }
  return group { at = o.at, turn = o.turn, mural { size = {7.8, 2.6}, depth = 0.3, face = "slate", border = "bronze" }, group { at = {0, 0, -0.02}, cells } }
end

-- The direction that a pointer at value v aims along, in the table's x and z: it starts at -x and turns anticlockwise
-- seen from above.
local function aimAt(v) return {-cos(360 * v), -sin(360 * v)} end

local capsuleStep = 1.5

-- How far from its arrow a pointer still aims at a capsule's middle, in degrees either way.
local aimWidth = 9.25

-- The light of a pointer: a beam along its arrow, as far as its farthest capsule, and round it the fan of its aim,
-- as wide as the aim is. A capsule fills when its middle, the gold mark at its foot, lies in the fan; a beam that
-- only grazes its glass does not fill it.
local fanLight = { name = "AimFan", shader = "Glow", _Color = {0xFFD860, 0.22} }

local function aimLight(reach)
  local function at(r, a) return {r * sin(-90 + a), r * cos(-90 + a)} end
  local near, far = 2.25, reach
  return {
    box { at = {-2.1 - (reach - 2.1) / 2, 0, -0.38}, size = {reach - 2.1, 0.1, 0.05}, color = "yellow", glow = 0.7, castsShadow = false },
    plate { at = {0, 0, -0.33}, points = {at(near, -aimWidth), at(far, -aimWidth), at(far, aimWidth), at(near, aimWidth)}, depth = 0.02, bevel = 0,
            material = fanLight, castsShadow = false },
    each({-aimWidth, aimWidth}, function(a)
      return stroke { at = {0, 0, -0.36}, points = {at(near, a), at(far, a)}, width = 0.05, color = "yellow", glow = 0.35, castsShadow = false }
    end),
  }
end

-- Where the finger goes: on the arrow's head, round the hub either way. Two bent arrows on the head, along the circle
-- that it runs on.
local function dragMarks()
  local r = 1.62
  local function head(a, towards)
    local tip, back = a + towards * 14, a
    local function at(rr, aa) return {rr * sin(aa), rr * cos(aa)} end
    return plate { at = {0, 0, -0.36}, points = {at(r + 0.2, back), at(r, tip), at(r - 0.2, back)}, depth = 0.03, bevel = 0, color = "turquoise", glow = 0.5 }
  end
  return {
    stroke { at = {0, 0, -0.34}, points = arc(r, -90 - 12, -90 - 34), width = 0.1, color = "turquoise", glow = 0.5 },
    stroke { at = {0, 0, -0.34}, points = arc(r, -90 + 12, -90 + 34), width = 0.1, color = "turquoise", glow = 0.5 },
    head(-90 - 34, -1), head(-90 + 34, 1),
  }
end

-- A pointer: a hub and an arrow along -x, turning about the vertical, and its light along the table.
local function pointer(name, o, reach)
  return object(name) { turn = {90, 0, 0}, frames = 96, turns = {0, 0, 360}, from = o.from, touch = { at = {-0.9, 0, -0.3}, size = {3.4, 1.6, 1.2} },
    cylinder { at = {0, 0, -0.5}, turn = {90, 0, 0}, radius = 0.55, height = 0.5, sides = 12, color = "bronze" },
    plate { points = {{-2.2, 0}, {-1.3, 0.55}, {-1.3, 0.22}, {0.3, 0.22}, {0.3, -0.22}, {-1.3, -0.22}, {-1.3, -0.55}}, depth = 0.3, bevel = 0.08, color = "gold" },
    dragMarks(),
    aimLight(math.max(3.2, reach)),
    ball { at = {0, 0, -0.7}, radius = 0.35, sides = 8, color = "turquoise" } }
end

-- A capsule: a glass tube as tall as the pointers it takes, a ring for each, and the crystal that rises in it.
local function capsule(name, height)
  local tall = capsuleStep * height
  return {
    cylinder { at = {0, 0, 0}, radius = 0.95, height = 0.3, sides = 12, color = "dark" },
    -- Its middle, which a pointer's fan must take in.
    disc { at = {0, 0.31, 0}, turn = {90, 0, 0}, radius = 0.2, depth = 0.04, sides = 10, color = "gold", glow = 0.6 },
    each(1, height, function(k)
      return disc { at = {0, capsuleStep * k, 0}, turn = {90, 0, 0}, radius = 0.78, hole = 0.6, depth = 0.12, sides = 12, color = "bronze" }
    end),
    cylinder { radius = 0.62, height = tall + 0.15, sides = 12, material = "glass", color = "ice", castsShadow = false },
    object(name) { at = {0, -tall, 0}, slides = {0, tall, 0}, frames = 48,
      cylinder { radius = 0.45, height = tall, sides = 6, color = "violet", glow = 0.55, mottle = 0.1 } },
    -- Its pips, on the table before it, say how many pointers fill it.
    group { at = {0, 0.02, -1.45}, turn = {90, 0, 0}, pips { count = height, size = 1.2, color = "gold", glow = 0.3 } },
  }
end

-- What every board with tall capsules must show at once to lift a slab: each of its pointers throwing its beam into a
-- tall capsule, the nearest one; the short capsules left empty. `plans` are boards as `aimBoard` takes them, drawn
-- one under the other, from the viewer's side.
function M.allOnTall(o)
  local rows, n = {}, #o.plans
  local wide, high = o.width or 3.1, (o.height or 3.1) / n
  for i, plan in ipairs(o.plans) do
    local sx, sz = wide / plan.size[1], high * 0.8 / plan.size[2]
    local function at(p) return {p[1] * sx, p[2] * sz} end
    local parts = {}
    for _, c in ipairs(plan.capsules) do
      local p, tall = at(c), c[3] == 2
      parts[#parts + 1] = frame { at = {p[1], p[2], -0.03}, size = {0.2, tall and 0.36 or 0.22}, width = 0.04, depth = 0.04, color = "pale" }
      if tall then parts[#parts + 1] = box { at = {p[1], p[2], -0.02}, size = {0.14, 0.3, 0.04}, color = "violet", glow = 0.5 } end
    end
    for _, r in ipairs(plan.rotators) do
      local best
      for _, c in ipairs(plan.capsules) do
        if c[3] == 2 and (not best or dist(r, c) < dist(r, best)) then best = c end
      end
      local from, to = at(r), at(best)
      parts[#parts + 1] = stroke { points = {from, to}, width = 0.05, coat = 2, color = "yellow", glow = 0.5 }
      parts[#parts + 1] = disc { at = {from[1], from[2], -0.03}, turn = {90, 0, 0}, radius = 0.08, depth = 0.04, sides = 8, color = "gold" }
    end
    rows[#rows + 1] = group { at = {0, ((n + 1) / 2 - i) * high, 0}, parts }
    if i < n then rows[#rows + 1] = box { at = {0, ((n + 1) / 2 - i - 0.5) * high, -0.02}, size = {wide, 0.03, 0.03}, color = "stone" } end
  end
  return group { at = o.at, rows }
end

-- `rotators` are {x, z, start value}, `capsules` {x, z, height}, numbered in order; names are `prefix` .. "R1" and
-- so on, in holders "emp" .. the prefix with a capital; `crane` and `view` name the turning holder of the view and the
-- view, which looks down at its middle from `viewFrom` = {distance, pitch}: steep, so that an arrow's way on the table is
-- its way on the screen nearly enough to aim by, and not so steep that the tall capsules stop looking tall.
function M.aimBoard(o)
  local holder = "emp" .. o.prefix:sub(1, 1):upper() .. o.prefix:sub(2)
  local w, d = o.size[1], o.size[2]
  local top = o.top or 3.2
  local table = {
    block { at = {0, 0, 0}, size = {w, top - 0.4, d}, color = "dark", tone = 1.1 },
    block { at = {0, top - 0.4, 0}, size = {w + 0.6, 0.4, d + 0.6}, color = "slate", bevel = 0.1 },
  }
  local parts = {}
  -- Each pointer's round plate is as wide as its neighbours leave room for.
  local plate = 1.35
  for i, r in ipairs(o.rotators) do
    for j = i + 1, #o.rotators do plate = math.min(plate, dist(r, o.rotators[j]) / 2 - 0.08) end
  end
  for i, r in ipairs(o.rotators) do
    local reach = 0
    for _, c in ipairs(o.capsules) do reach = math.max(reach, dist(r, c) + 0.3) end
    parts[#parts + 1] = object(holder .. "R" .. i) { at = {r[1], top, r[2]},
      disc { turn = {90, 0, 0}, radius = plate, depth = 0.08, sides = 16, color = "trim" },
      pointer(o.prefix .. "R" .. i, o, reach) }
  end
  for i, c in ipairs(o.capsules) do
    parts[#parts + 1] = object(holder .. "C" .. i) { at = {c[1], top, c[2]}, capsule(o.prefix .. "C" .. i, c[3]) }
  end
  local back, up = o.viewFrom[1] * cos(o.viewFrom[2]), o.viewFrom[1] * sin(o.viewFrom[2])
  parts[#parts + 1] = object(holder) { at = {0, top, 0},
    view(o.view) { at = {0, up, -back}, look = {0, 0, 0} } }
  return table, parts
end

return M
