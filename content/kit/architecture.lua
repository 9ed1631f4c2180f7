-- Stonework. Everything stands on its origin and faces -z. Sizes are {width, height, depth}, or {width, length} for floors.

local _ENV = import "kit/words"

-- Cuts from..to into lengths of about `usual`. Every other course is shifted, so that joints do not line up.
local function joints(from, to, usual, shifted)
  local count = math.max(1, math.floor((to - from) / usual + 0.5))
  local step, cuts = (to - from) / count, { from }
  for i = 1, count - (shifted and count > 1 and 0 or 1) do
    cuts[#cuts + 1] = from + step * (i - (shifted and 0.5 or 0) + jitter(0.16))
  end
  cuts[#cuts + 1] = to
  return cuts
end

-- The stretches of a course that no opening takes.
local function stretches(width, openings, bottom, top)
  local free, from = {}, -width / 2
  for _, hole in ipairs(openings) do
    local x, y = hole.x or 0, hole.y or 0
    if y < top - 0.01 and y + hole[2] > bottom + 0.01 then
      free[#free + 1] = {from, x - hole[1] / 2}
      from = x + hole[1] / 2
    end
  end
  free[#free + 1] = {from, width / 2}
  return free
end

-- The heights of a wall's courses: about `usual` apart, and meeting the edges of its openings.
local function courses(height, openings, usual)
  local edges, levels = {0, height}, {0}
  for _, hole in ipairs(openings) do table.move({hole.y or 0, (hole.y or 0) + hole[2]}, 1, 2, #edges + 1, edges) end
  table.sort(edges)
  for _, edge in ipairs(edges) do
    local from = levels[#levels]
    local count = edge > from + 0.01 and edge <= height and math.max(1, math.floor((edge - from) / usual + 0.5)) or 0
    for i = 1, count do levels[#levels + 1] = lerp(from, edge, i / count) end
  end
  return levels
end

-- Coursed blocks. `openings` are {width, height, x =, y =} from left to right; `ruin` (0 to 1) eats the top away;
-- `coping` caps a whole wall; `course` is the height of a block.
wall = piece({ size = {20, 12, 2}, openings = {}, ruin = 0, coping = true, course = 2.4, color = "stone" }, function(o)
  local width, height, depth = table.unpack(o.size)
  local levels, wear, blocks = courses(height, o.openings, o.course), random(0, 360), {}
  -- The top of the courses that a ruin has left whole from the ground up.
  local whole = 0
  for row = 1, #levels - 1 do
    local bottom, top = levels[row], levels[row + 1]
    local kept = whole == bottom
    for _, stretch in ipairs(stretches(width, o.openings, bottom, top)) do
      local cuts = stretch[2] - stretch[1] > 0.05 and joints(stretch[1], stretch[2], o.course * 1.9, row % 2 == 0) or {}
      for i = 1, #cuts - 1 do
        local left, right = cuts[i], cuts[i + 1]
        local x = (left + right) / 2
        local standing = height * (1 - o.ruin * (0.5 + 0.35 * sin(wear + x * 11) + 0.15 * sin(wear * 3 + x * 31)))
        if row == 1 or top <= standing + 0.01 then
          blocks[#blocks + 1] = { kind = "prism", points = {{left, bottom}, {left, top}, {right, top}, {right, bottom}}, back = "bevel",
                                  depth = depth + jitter(0.1), bevel = math.min(0.16, (right - left) / 3, (top - bottom) / 3),
                                  tone = random(0.9, 1.05) }
        else
          kept = false
        end
      end
    end
    if kept then whole = top end
  end
  -- A core inside the blocks, never seen: its broad faces hide what stands behind the wall, which the blocks, cut up
  -- by their joints, cannot do by themselves. It keeps clear of the bevels and of the openings, and in a ruin it stops
  -- below the first course with a gap.
  local core, inset = depth - 0.6, 0.2
  if core > 0.2 then
    local edges = {-width / 2, width / 2}
    for _, hole in ipairs(o.openings) do
      local x = hole.x or 0
      edges[#edges + 1], edges[#edges + 2] = x - hole[1] / 2, x + hole[1] / 2
    end
    table.sort(edges)
    for i = 1, #edges - 1 do
      local left, right = math.max(edges[i], -width / 2), math.min(edges[i + 1], width / 2)
      -- The heights that the openings in this column leave free.
      local free, from, holes = {}, 0, {}
      for _, hole in ipairs(o.openings) do
        local x = hole.x or 0
        if x - hole[1] / 2 < right - 0.01 and x + hole[1] / 2 > left + 0.01 then holes[#holes + 1] = hole end
      end
      table.sort(holes, function(a, b) return (a.y or 0) < (b.y or 0) end)
      for _, hole in ipairs(holes) do
        free[#free + 1] = {from, hole.y or 0}
        from = math.max(from, (hole.y or 0) + hole[2])
      end
      free[#free + 1] = {from, height}
      -- A side is kept clear where it meets the wall's end or an opening beside it.
      local function open(x)
        if math.abs(x) >= width / 2 - 0.01 then return true end
        for _, hole in ipairs(o.openings) do
          local hx = hole.x or 0
          if math.abs(hx - hole[1] / 2 - x) < 0.01 or math.abs(hx + hole[1] / 2 - x) < 0.01 then return true end
        end
        return false
      end
      local l, r = left + (open(left) and inset or 0), right - (open(right) and inset or 0)
      for _, span in ipairs(free) do
        local bottom, top = span[1] + inset, math.min(span[2], whole) - inset
        if r - l > 0.5 and top - bottom > 0.5 then
          blocks[#blocks + 1] = { kind = "box", unseen = true, at = {(l + r) / 2, (bottom + top) / 2, 0}, size = {r - l, top - bottom, core} }
        end
      end
    end
  end
  return { group { shade = 0.2, top = o.ruin > 0 and "moss" or nil, raw(blocks) },
           o.ruin == 0 and o.coping and block { at = {0, height, 0}, size = {width + 0.7, 0.8, depth + 0.8}, bevel = 0.2, color = "pale" } }
end)

-- Flagstones, a little above their origin, about `stone` across and, if given, `length` along z. `worn` (0 to 1) is the
-- share that is missing. Dirt lies in the joints, or the grass below would shine through them: a bed under each stone,
-- or with `bed = "rows"` one under each run of stones in a row, which covers the same ground in fewer triangles.
paving = piece({ size = {16, 16}, stone = 4, length = false, worn = 0, bed = "stones", color = "paving" }, function(o)
  local stones, rows = {}, joints(-o.size[2] / 2, o.size[2] / 2, o.length or o.stone * 0.85)
  local gap, dirt = 0.05 + o.worn * 0.5, paint "dark"
  for row = 1, #rows - 1 do
    local cuts = joints(-o.size[1] / 2, o.size[1] / 2, o.stone, row % 2 == 0)
    local function bed(from, to)
      stones[#stones + 1] = { kind = "polygon", at = {0, 0, -0.03}, color = dirt,
                              points = {{from, rows[row]}, {from, rows[row + 1]}, {to, rows[row + 1]}, {to, rows[row]}} }
    end
    -- Where the run of stones that the row's bed is waiting to cover began.
    local run = nil
    for i = 1, #cuts - 1 do
      local function corner(x, y, inX, inY) return {x + inX * gap * random(0.5, 1.6), y + inY * gap * random(0.5, 1.6)} end
      if not chance(o.worn) then
        if o.bed == "rows" then run = run or cuts[i] else bed(cuts[i], cuts[i + 1]) end
        stones[#stones + 1] = { kind = "prism", depth = 0.12, bevel = 0.12, back = "open", at = {0, 0, -0.06}, tone = random(0.92, 1.05),
                                points = { corner(cuts[i], rows[row], 1, 1), corner(cuts[i], rows[row + 1], 1, -1),
                                           corner(cuts[i + 1], rows[row + 1], -1, -1), corner(cuts[i + 1], rows[row], -1, 1) } }
      elseif run then
        bed(run, cuts[i])
        run = nil
      end
    end
    if run then bed(run, cuts[#cuts]) end
  end
  return flat { raw(stones) }
end)

-- Stepping stones through points {x, z}, two abreast; `length` makes them that long along the way.
trail = piece({ points = false, width = 5, length = false, color = "paving" }, function(o)
  return each(1, #o.points - 1, function(i)
    local a, b = {o.points[i][1], 0, o.points[i][2]}, {o.points[i + 1][1], 0, o.points[i + 1][2]}
    local along = space.sub(b, a)
    return paving { at = space.add(space.between(a, b, 0.5), {0, i % 2 * 0.02, 0}), turn = space.heading(along),
                    size = {o.width, space.length(along)}, stone = 2.8, length = o.length, worn = 0.14, color = o.color }
  end)
end)

-- A paved floor at its origin's height, held up by `depth` of masonry, or with edge = "cliff" by rock. The masonry's
-- courses are `course` high, or a sixth of its depth and no less than 2.4. With `back` false it has no masonry at its
-- back (+z), for a terrace against a wall or the edge of the world, whose back no viewpoint sees; the rest of it is laid
-- as it would have been.
terrace = piece({ size = {30, 30}, depth = 6, edge = "masonry", stone = 4, course = false, back = true }, function(o)
  local width, length = o.size[1], o.size[2]
  local floor = paving { size = o.size, stone = o.stone }
  if o.edge == "cliff" then return { floor, island { size = {width + 6, length + 6}, depth = o.depth, squareness = 7 } } end
  local course = o.course or math.max(2.4, o.depth / 6)
  return { floor, box { at = {0, -o.depth / 2, 0}, size = {width - 1, o.depth - 0.02, length - 1}, color = "dark" },
           box { at = {0, -0.42, 0}, size = {width + 0.8, 0.8, length + 0.8}, bevel = 0.2, color = "pale", tone = 0.9 },
           o.depth > 1 and each(0, 3, function(side)
             local across, out = side % 2 == 0 and width or length, side % 2 == 0 and length or width
             local masonry = group { turn = side * 90, wall { at = {0, -o.depth, 0.5 - out / 2}, size = {across - 0.1, o.depth - 0.8, 1}, coping = false, course = course } }
             if side ~= 2 or o.back then return masonry end
           end) }
end)

-- Climbs from its origin towards +z by size[2] over size[3], in a step for every 0.85 of its height or in `steps`.
stairs = piece({ size = {8, 4, 8}, cheeks = true, steps = false, color = "paving" }, function(o)
  local width, height, length = table.unpack(o.size)
  local count = o.steps or math.max(1, math.floor(height / 0.85 + 0.5))
  local outline = {{-0.8, 0}, {-0.8, 1.3}, {length - 1, height + 1}, {length, height + 1}, {length, 0}}
  return {
    each(1, count, function(i)
      local front = length * (i - 1) / count
      return block { at = {0, height * (i - 1) / count, (front + length) / 2}, size = {width, height / count, length - front}, bevel = 0.1, tone = random(0.94, 1.04) }
    end),
    o.cheeks and each({-1, 1}, function(side)
      return prism { at = {side * (width / 2 + 0.55), 0, 0}, turn = -90, points = outline, depth = 1.2, bevel = 0.15, color = "stone" }
    end),
  }
end)

-- A round column; a `broken` one has lost its head. It is built of a drum for every 4 of its height, or of `drums`.
column = piece({ height = 14, radius = 1.2, broken = false, drums = false, color = "pale" }, function(o)
  local r, drums = o.radius, o.drums or math.max(1, math.floor(o.height / 4))
  local from, to = r * 0.7, o.height - (o.broken and 0 or r * 1.1)
  return group { shade = 0.16,
    block { size = {r * 2.7, r * 0.7, r * 2.7}, color = "stone" },
    each(1, drums, function(i)
      local low, high, girth = lerp(from, to, (i - 1) / drums), lerp(from, to, i / drums), r * (1.03 - 0.15 * i / drums)
      return lathe { sides = 10, turn = jitter(8), tone = random(0.93, 1.02), top = o.broken and i == drums and "moss" or nil,
                     profile = {{girth - 0.1, low}, {girth + 0.03, low + 0.12}, {girth, high - 0.12}, {girth - 0.12, high}, {0, high}} }
    end),
    not o.broken and { cylinder { at = {0, to - r * 0.5, 0}, radius = r * 0.95, height = r * 0.3, sides = 10, color = "trim" },
                       cylinder { at = {0, to, 0}, radius = r * 0.9, height = r * 0.55, taper = 1.4, sides = 10 },
                       block { at = {0, to + r * 0.55, 0}, size = {r * 2.7, r * 0.55, r * 2.7}, color = "stone" } },
  }
end)

-- A square pier with a foot and a head. Its top is at size[2]: a low one is a pedestal.
pillar = piece({ size = {3, 12, 3}, color = "stone" }, function(o)
  local width, height, depth = table.unpack(o.size)
  local lip = math.min(0.8, height / 5)
  return group { shade = 0.18,
    block { size = {width + 0.7, lip, depth + 0.7}, color = "dark", tone = 1.15 },
    block { at = {0, lip, 0}, size = {width, height - 2 * lip, depth} },
    block { at = {0, height - lip * 1.7, 0}, size = {width + 0.1, lip * 0.4, depth + 0.1}, bevel = 0, color = "trim" },
    block { at = {0, height - lip, 0}, size = {width + 0.7, lip, depth + 0.7}, color = "pale" },
  }
end)

-- A sign on it belongs to the place that it marks; without one it bears nothing, so that it is not read as a clue.
obelisk = piece({ height = 18, sign = false, color = "stone" }, function(o)
  local w = o.height / 6
  return { block { size = {w * 1.5, 1.2, w * 1.5}, color = "dark" }, frustum { size = {w, o.height - w * 0.7, w}, taper = 0.68, shade = 0.2 },
           frustum { at = {0, o.height - w * 0.7, 0}, size = {w * 0.68, w * 0.7, w * 0.68}, taper = 0, color = "trim" },
           o.sign and glyph { at = {0, o.height * 0.55, -w * 0.405}, turn = {1.8, 0, 0}, sign = o.sign, size = w * 0.55, color = "trim" } }
end)

-- A round arch over an opening {width, height}. `seal` names a sheet inside its ring, never seen, that reaches across
-- the seams of its stones, so that what lies behind the ring is left out where no one stone covers it.
arch = piece({ opening = {8, 12}, depth = 2.4, width = 1.8, color = "stone", seal = false }, function(o)
  local radius = o.opening[1] / 2
  local spring = o.opening[2] - radius
  local step = 180 / 7
  return {
    -- Its pieces run from the middle of one stone to the middle of the next, so that the seams of the two never meet.
    o.seal and facets(o.seal) { at = {0, spring, 0}, castsShadow = false, faces = each(0, 7, function(k)
      local from, to = -90 + math.max(k - 0.5, 0) * step, -90 + math.min(k + 0.5, 7) * step
      local inner, outer = radius + 0.25, radius + o.width - 0.25
      return each({clock(from, inner), clock(from, outer), clock(to, outer), clock(to, inner)}, function(p) return {p[1], p[2], 0} end)
    end) },
    each({-1, 1}, function(side) return pillar { at = {side * (radius + o.width / 2), 0, 0}, size = {o.width, spring, o.depth}, color = o.color } end),
    each(0, 6, function(i)
      local from, to, outer = -90 + i * 180 / 7, -90 + (i + 1) * 180 / 7, radius + o.width * (i == 3 and 1.3 or 1)
      local points = each({clock(from, radius), clock(from, outer), clock(to, outer), clock(to, radius)}, function(p) return {p[1], p[2]} end)
      return prism { at = {0, spring, 0}, points = points, depth = o.depth + (i == 3 and 0.4 or 0), bevel = 0.14, tone = random(0.92, 1.04),
                     color = i == 3 and "pale" or nil }
    end),
  }
end)

-- Posts and a dressed lintel around an opening {width, height}.
doorway = piece({ opening = {8, 12}, depth = 3.6, sign = false }, function(o)
  local width, height = o.opening[1], o.opening[2]
  return {
    each({-1, 1}, function(side) return pillar { at = {side * (width / 2 + 0.95), 0, 0}, size = {2, height, o.depth}, color = "pale" } end),
    -- The lintel hangs a little below the wall's own edge, or the two would flicker.
    block { at = {0, height - 0.05, 0}, size = {width + 5.4, 2.25, o.depth + 0.6}, bevel = 0.2, color = "pale" },
    frieze { at = {0, height + 1.1, -o.depth / 2 - 0.3}, length = width + 4, height = 1 },
    block { at = {0, height + 2.2, 0}, size = {width + 6.6, 0.7, o.depth + 1.4}, bevel = 0.2, color = "stone" },
    o.sign and group { at = {0, height + 4.5, -o.depth / 2 + 0.4}, disc { radius = 1.9, depth = 0.8, bevel = 0.2, color = "trim" },
                       glyph { at = {0, 0, -0.8}, sign = o.sign, size = 2.5, color = "pale" } },
  }
end)

-- A wall with a doorway in its middle; `course`, if given, is the height of the wall's blocks.
gateway = piece({ size = {36, 18, 2.6}, opening = {8, 12}, ruin = 0, sign = false, course = false }, function(o)
  return { wall { size = o.size, openings = { o.opening }, ruin = o.ruin, course = o.course or nil }, doorway { opening = o.opening, depth = o.size[3] + 1, sign = o.sign } }
end)

-- The front of a desert temple: two towers whose faces lean back as they rise, each with a cornice, and between them a
-- gateway of `opening` {width, height} in a wall of size[2]. The towers are `towers` {width, height} and stand beside
-- the wall; its back is at z = 0, as a wall's is. `course`, if given, is the height of the wall's blocks.
pylon = piece({ size = {16, 13, 2.6}, opening = {7, 10}, towers = {12, 18}, sign = "sun", course = false, color = "stone" }, function(o)
  local width, height, depth = table.unpack(o.size)
  local towerWidth, towerHeight = table.unpack(o.towers)
  return {
    gateway { size = o.size, opening = o.opening, sign = o.sign, course = o.course },
    each({-1, 1}, function(side)
      local x = side * (width + towerWidth) / 2
      return group { at = {x, 0, -depth / 2},
        frustum { size = {towerWidth, towerHeight, depth + 3}, taper = 0.84, shade = 0.2 },
        block { at = {0, towerHeight, 0}, size = {towerWidth * 0.9, 0.7, depth + 2.8}, color = "pale" },
        block { at = {0, towerHeight + 0.7, 0}, size = {towerWidth * 0.96, 0.6, depth + 3.2}, color = "stone", tone = 1.05 },
        banner { at = {0, towerHeight - 0.4, -(depth + 3) / 2 - 0.15}, size = {towerWidth * 0.22, towerHeight * 0.5}, sign = o.sign } }
    end),
  }
end)

-- `style` is "flat", "gable", "pyramid" or "dome"; size[2] is how high it rises.
roof = piece({ size = {16, 5, 16}, style = "gable", color = "roof" }, function(o)
  local width, rise, depth = table.unpack(o.size)
  local slab = block { size = {width + 1.6, 0.9, depth + 1.6}, bevel = 0.2, color = "pale" }
  if o.style == "flat" then return slab end
  if o.style == "pyramid" then
    return { slab, each(0, 3, function(i)
      return frustum { at = {0, 0.9 + rise * i / 4, 0}, size = {(width + 2.4) * (1 - i / 4), rise / 4, (depth + 2.4) * (1 - i / 4)},
                       taper = (3 - i) / (4 - i) * 0.94, tone = 0.94 + i % 2 * 0.06 }
    end) }
  end
  if o.style == "dome" then
    local radius = math.min(width, depth) / 2
    return { slab, lathe { at = {0, 0.9, 0}, sides = 16, mottle = 0.03, profile = each(0, 5, function(i) return {radius * cos(i * 18), rise * sin(i * 18)} end) },
             ball { at = {0, rise + 1.3, 0}, radius = 0.7, sides = 8, color = "pale" } }
  end
  local x = width / 2 + 1.4
  return { slab, prism { at = {0, 0.9, 0}, points = {{-width / 2, 0}, {0, rise}, {width / 2, 0}}, depth = depth, color = "stone" },
           each({-1, 1}, function(side)
             return each(0, 4, function(i)
               local a, b = i / 5, (i + 1.15) / 5
               local function point(t, lift) return {side * x * (1 - t), 0.7 + rise * t * 1.06 + lift} end
               return prism { points = {point(a, 0), point(a, 0.75), point(b, 0.4), point(b, 0)}, depth = depth + 2.4, tone = random(0.92, 1.04) }
             end)
           end) }
end)

-- Four walls, a floor and a roof (see `roof`; false for none). `front`, `back`, `left` and `right` list each wall's openings;
-- `stone` is the size of the floor's flagstones.
house = piece({ size = {20, 14, 20}, front = {{7, 10}}, back = {}, left = {}, right = {}, roof = "gable", ruin = 0, course = 2.4, stone = 4, color = "stone" }, function(o)
  local width, height, depth = table.unpack(o.size)
  local function side(turn, length, out, openings)
    return group { turn = turn, wall { at = {0, 0, 0.8 - out / 2}, size = {length, height, 1.6}, openings = openings, ruin = o.ruin, coping = not o.roof, course = o.course, color = o.color } }
  end
  return { side(0, width, depth, o.front), side(180, width, depth, o.back), side(90, depth - 3.2, width, o.left), side(-90, depth - 3.2, width, o.right),
           paving { size = {width - 1, depth - 1}, stone = o.stone }, o.roof and roof { at = {0, height, 0}, size = {width, width * 0.3, depth}, style = o.roof } }
end)

-- A solid round tower, for the skyline, of `sides` faces round and of a drum for every 3.4 of its height or of `drums`.
tower = piece({ height = 36, radius = 6, sides = 12, drums = false, color = "stone" }, function(o)
  local count = o.drums or math.floor(o.height / 3.4)
  return group { shade = 0.2,
    each(0, count - 1, function(i)
      return cylinder { at = {0, o.height * i / count, 0}, turn = i * 15, radius = o.radius * (1 - 0.12 * i / count), height = o.height / count, bevel = 0.15, mottle = 0.06,
                        sides = o.sides }
    end),
    cylinder { at = {0, o.height, 0}, radius = o.radius * 0.9, height = 1.6, taper = 1.2, sides = o.sides, color = "pale" },
    cylinder { at = {0, o.height + 1.6, 0}, radius = o.radius * 1.2, height = o.radius * 1.3, taper = 0, sides = o.sides, color = "roof", mottle = 0.04 },
    each(0, 3, function(i) return group { turn = i * 90, box { at = {0, o.height - 5, -o.radius * 0.84}, size = {1.4, 3.2, 1}, color = "ink" } } end),
  }
end)

-- A stepped pyramid of sandstone {width, height} on its origin, of `steps` courses, with a small shrine at its top. For the
-- skyline it wants few steps; near at hand, more.
pyramid = piece({ size = {60, 36}, steps = 8, shrine = true, color = "stone" }, function(o)
  local width, height = table.unpack(o.size)
  local rise = height / o.steps
  return { each(0, o.steps - 1, function(i)
             local side = width * (1 - i / o.steps * 0.86)
             return block { at = {0, i * rise, 0}, size = {side, rise, side}, bevel = math.min(0.4, rise / 6),
                            color = i % 2 == 0 and "stone" or "pale", tone = random(0.97, 1.03), shade = 0.2 }
           end),
           o.shrine and block { at = {0, height, 0}, size = {width * 0.1, rise * 1.2, width * 0.1}, color = "dark", tone = 1.2 } or nil }
end)

-- A railing along x, with a baluster about every `spacing`.
balustrade = piece({ length = 12, height = 3, spacing = 2, color = "pale" }, function(o)
  local count = math.max(1, math.floor(o.length / o.spacing))
  return { block { at = {0, o.height - 0.5, 0}, size = {o.length, 0.5, 0.9}, bevel = 0.12 },
           each(0, count, function(i)
             local at = {o.length * (i / count - 0.5), 0, 0}
             if i == 0 or i == count then return block { at = at, size = {1.2, o.height + 0.5, 1.2}, color = "stone" } end
             return lathe { at = at, sides = 6, profile = {{0.3, 0}, {0.42, o.height * 0.3}, {0.2, o.height * 0.65}, {0.3, o.height - 0.5}} }
           end) }
end)

-- A deck {width, length} along z, level with its origin: of stone on an arch, or with style = "wood" of planks on ropes.
-- A stone one's railings have a baluster about every `spacing`.
bridge = piece({ size = {8, 30}, style = "stone", spacing = 2 }, function(o)
  local width, length = o.size[1], o.size[2]
  if o.style == "wood" then
    local count = math.floor(length / 1.5)
    return { each(1, count, function(i)
      return box { at = {jitter(0.2), -0.2, length * ((i - 0.5) / count - 0.5)}, turn = jitter(2), size = {width, 0.35, 1.3}, color = "wood", tone = random(0.85, 1.08) }
    end), each({-1, 1}, function(side)
      local x = side * (width / 2 - 0.3)
      return { box { at = {x, -0.7, 0}, size = {0.6, 0.7, length}, color = "bark" },
               tube { radius = 0.12, sides = 4, color = "rope", path = each(-3, 3, function(i) return {x, 2.4 + (i / 3) ^ 2, i * length / 6} end) },
               each({-1, 1}, function(way) return cylinder { at = {x, -2, way * length / 2}, radius = 0.4, height = 6, sides = 6, color = "bark" } end) }
    end) }
  end
  local drop = math.min(length / 4, 8)
  local outline = {{-length / 2, 0}, {length / 2, 0}}
  for i = 0, 10 do table.insert(outline, {length / 2 * (1 - i / 5), -1.6 - drop * (1 - i / 5) ^ 2}) end
  return { paving { size = {width - 1, length} }, prism { turn = 90, points = outline, depth = width, bevel = 0.2, color = "stone", shade = 0.25 },
           each({-1, 1}, function(side) return balustrade { at = {side * (width / 2 - 0.5), 0, 0}, turn = 90, length = length - 1.2, height = 2.6, spacing = o.spacing } end) }
end)

-- A standing slab for a mural or a panel. Its front is the plane z = 0.
stele = piece({ size = {8, 12, 2}, color = "stone" }, function(o)
  local width, height, depth = table.unpack(o.size)
  local x, cut = width / 2, math.min(1.2, width / 6)
  return group { at = {0, 0, depth / 2},
    block { size = {width + 1.6, 1, depth + 1.6}, color = "dark", tone = 1.15 },
    prism { points = {{-x, 0}, {-x, height - cut}, {-x + cut, height}, {x - cut, height}, {x, height - cut}, {x, 0}}, depth = depth, bevel = 0.2, shade = 0.2 },
    block { at = {0, height, 0}, size = {width - 2 * cut + 0.6, 0.6, depth + 0.6}, color = "pale" },
  }
end)

-- A sloping desk. Its origin is the middle of its face, `height` above the floor; it leans back by `slope`, so what is put
-- into it is written as for a wall. Its own `turn` is a number.
lectern = piece({ size = {6, 6}, height = 4.5, slope = 50, face = "slate" }, function(o)
  o.turn = {o.slope, o.turn or 0, 0}
  local under = o.size[2] / 2 * sin(o.slope)
  return { mural { size = o.size, depth = 0.9, face = o.face, border = "pale" },
           group { turn = {-o.slope, 0, 0},
                   frustum { at = {0, -o.height, under * 0.35 + 0.5}, size = {o.size[1] * 0.6, o.height - 0.5, math.max(2, under * 0.8)}, taper = 0.75, color = "stone", shade = 0.25 },
                   block { at = {0, -o.height, under * 0.35 + 0.5}, size = {o.size[1] * 0.6 + 1, 0.7, math.max(2, under * 0.8) + 1}, color = "dark", tone = 1.15 } } }
end)

-- A stone bowl with a fire in it.
brazier = piece({ height = 4.5 }, function(o)
  local h = o.height
  return { lathe { sides = 8, color = "dark", tone = 1.15, profile = {{0, 0}, {1.2, 0}, {1.1, 0.5}, {0.5, 0.9}, {0.45, h - 1.3}, {1.5, h - 0.3}, {1.5, h}, {1.2, h}, {0, h - 0.4}} },
           lump { at = {0, h, 0}, size = {1.7, 0.9, 1.7}, color = "orange", glow = 1, mottle = 0.2 },
           group { at = {0, h + 0.3, 0}, components = { import("kit/particles").fire {} } } }
end)

-- A cloth that hangs down a wall from its origin. A sign on it belongs to the place; without one it is only woven bands,
-- so that it is not read as a clue.
banner = piece({ size = {3, 8}, sign = false, color = "trim" }, function(o)
  local x, length = o.size[1] / 2, o.size[2]
  return { plate { points = {{-x, 0}, {x, 0}, {x, -length}, {0, x - length}, {-x, -length}}, depth = 0.25, bevel = 0.05 },
           tube { path = {{-x - 0.5, 0, -0.3}, {x + 0.5, 0, -0.3}}, radius = 0.2, color = "bark" },
           o.sign and glyph { at = {0, -length * 0.4, -0.25}, sign = o.sign, size = x * 1.4, color = "pale" }
             or each({0.18, 0.62}, function(t)
               return stroke { at = {0, -length * t, -0.25}, points = {{-x + 0.25, 0}, {x - 0.25, 0}}, width = x * 0.22, color = "pale" }
             end) }
end)

-- A knight's shield hung on a wall, around its origin: a field of `color` in a pale rim, and the knights' sign on it.
-- It is only looks, like a banner: nothing on it is a clue.
shield = piece({ size = 2.4, sign = "order", color = "trim" }, function(o)
  local x, y = o.size / 2, o.size * 0.6
  local outline = {{-x, y}, {x, y}, {x, y * 0.1}, {x * 0.7, -y * 0.55}, {0, -y}, {-x * 0.7, -y * 0.55}, {-x, y * 0.1}}
  local inner = {}
  for i, point in ipairs(outline) do inner[i] = {point[1] * 0.8, point[2] * 0.82 + y * 0.04} end
  return { plate { points = outline, depth = 0.3, bevel = 0.08, color = "pale" },
           plate { at = {0, 0, -0.3}, points = inner, depth = 0.1, bevel = 0.04 },
           o.sign and glyph { at = {0, y * 0.08, -0.4}, sign = o.sign, size = o.size * 0.55, color = "pale" } or nil }
end)

-- A knight of the order standing guard on his plinth, facing -z, with his hands on the hilt of a sword held point
-- down before him and his shield on his left arm. `height` is that of the figure, without the plinth.
knight = piece({ height = 9, color = "stone" }, function(o)
  return group { shade = 0.22,
    block { size = {4.2, 1.2, 3.4}, color = "dark", tone = 1.15 },
    group { at = {0, 1.2, 0}, scale = o.height / 9,
      -- Legs in their mail, and the long coat over them.
      each({-1, 1}, function(side) return block { at = {side * 0.55, 0, 0}, size = {0.9, 3.6, 1.1}, bevel = 0.25 } end),
      frustum { at = {0, 1.6, 0}, size = {2.5, 3.6, 1.7}, taper = 0.72, color = "pale" },
      block { at = {0, 5.1, 0}, size = {2.3, 1.5, 1.5}, bevel = 0.35 },
      -- The shoulders and arms, brought forward to the hilt.
      each({-1, 1}, function(side)
        return { ball { at = {side * 1.25, 5.9, 0}, radius = 0.55, sides = 8 },
                 box { at = {side * 0.95, 4.9, -0.55}, turn = {-35, 0, side * -20}, size = {0.55, 1.9, 0.6}, bevel = 0.2 } }
      end),
      -- The helm with its slit.
      cylinder { at = {0, 6.5, 0}, radius = 0.62, height = 1.3, sides = 8, taper = 0.9 },
      cylinder { at = {0, 7.8, 0}, radius = 0.56, height = 0.4, sides = 8, taper = 0.4 },
      box { at = {0, 7.25, -0.6}, size = {0.8, 0.1, 0.1}, color = "ink" },
      -- The sword, point down on the plinth, before him.
      group { at = {0, 0, -1.25}, color = "iron", tone = 1.5,
        box { at = {0, 2, 0}, size = {0.22, 4, 0.08} },
        box { at = {0, 4.1, 0}, size = {1.3, 0.18, 0.2}, bevel = 0.05 },
        box { at = {0, 4.55, 0}, size = {0.2, 0.75, 0.2}, color = "dark" },
        ball { at = {0, 5, 0}, radius = 0.18, sides = 6 } },
      -- His shield, hung on his left arm.
      group { at = {1.55, 3.9, -0.5}, turn = {0, -25, 0}, shield { size = 1.9 } },
    },
  }
end)

-- A seated guardian.
statue = piece({ height = 12, color = "stone" }, function(o)
  return group { scale = o.height / 12, shade = 0.22,
    block { size = {5.4, 1.4, 5.4}, color = "dark", tone = 1.15 },
    frustum { at = {0, 1.4, 0.5}, size = {4.2, 5.8, 3.2}, taper = 0.85 },
    each({-1, 1}, function(side)
      return { block { at = {side * 1.05, 1.4, -1.5}, size = {1.7, 2.6, 1.9}, bevel = 0.35 },
               box { at = {side * 2.15, 5.1, -0.2}, turn = {28, 0, 0}, size = {1.1, 3.8, 1.4}, bevel = 0.3 },
               box { at = {side * 0.75, 9.3, -1.22}, size = {0.85, 0.3, 0.2}, color = "trim", glow = 0.3 },
               box { at = {side * 1.8, 8.8, 0.3}, size = {0.6, 1.8, 1}, bevel = 0.2 } }
    end),
    block { at = {0, 7.1, 0.3}, size = {3.3, 3.6, 3.1}, bevel = 0.45, color = "pale" },
    frustum { at = {0, 8.3, -1.3}, size = {0.8, 1.2, 0.7}, taper = 0.5, color = "pale" },
    box { at = {0, 7.85, -1.22}, size = {1.2, 0.14, 0.12}, color = "dark" },
    block { at = {0, 10.2, 0.3}, size = {3.7, 0.6, 3.5}, color = "trim" },
    frustum { at = {0, 10.8, 0.3}, size = {3, 1.2, 2.8}, taper = 1.25 },
  }
end)
