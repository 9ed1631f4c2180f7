-- The village's three kinds of puzzle. All are written for a wall, facing -z.

local function plane(p) return {p[1], p[2]} end
local function near(p, angle, distance) return space.add({p[1], p[2], 0}, clock(angle, distance)) end

-- A shallow box for a prize. Its lid drops open.
function casket(lid, at, size)
  return group { at = at,
    plate { size = {size, size}, depth = 0.06, color = "ink" }, frame { size = {size, size}, width = 0.18, depth = 0.8, color = "bronze" },
    plate(lid) { at = {0, 0, -0.75}, size = {size + 0.3, size + 0.3}, depth = 0.14, color = "wood",
      turns = {-160, 0, 0}, about = {0, -size / 2 - 0.15, 0}, eased = true,
      glyph { at = {0, 0, -0.14}, sign = "key", size = size * 0.65, color = "pale" } } }
end

-- The shapes that open the doors.
shapeOutlines = { circle = regular(20, 0.8), square = rectangle(1.4, 1.4), triangle = {{-0.85, -0.65}, {0, 0.85}, {0.85, -0.65}} }
shapeKey = piece({ shape = false, glow = 0.2 }, function(o)
  return { plate { points = shapeOutlines[o.shape], depth = 0.3, color = "gold" },
           plate { at = {0, o.shape == "triangle" and -0.07 or 0, -0.3}, scale = 0.55, points = shapeOutlines[o.shape], depth = 0.3, bevel = 0.15, color = "turquoise" } }
end)

function shapePrize(shape, at, scale, from)
  return item(shape .. "Pickup") { at = space.add(at, {0, 0, -0.1}), pose = {0, 0, 0, -193, -6, -33, scale}, from = from, shapeKey { shape = shape } }
end

-- Cube tracks -----------------------------------------------------------------------------------------------------------

local function groove(points)
  points = each(points, plane)
  return { stroke { points = points, width = 1.1, color = "bronze" }, stroke { points = points, width = 0.8, coat = 2, color = "black" } }
end

-- `slot` is where its slot points at value 0, in degrees clockwise from straight up.
local function turntable(name, plan, radius, from)
  return disc(name) { at = plan.at, radius = radius, depth = 0.3, color = "gold", axis = "y", touch = "mesh", from = from,
    disc { radius = radius - 0.16, depth = 0.34, color = plan.color },
    group { at = {0, 0, -0.34}, groove { clock(plan.slot, radius * 0.55), clock(plan.slot, radius - 0.42) },
      each({115, 180, 245}, function(angle) return ball { at = clock(plan.slot + angle, radius * 0.62), radius = 0.2, sides = 6, color = "gold" } end) } }
end

-- Each turntable takes the cube in from the direction `entry` and lets it out towards `exit`.
function cubeTrack(id, o)
  local seat, points, legs = o.radius * 0.6, { o.start }, { { o.start } }
  local function visit(point)
    table.insert(points, point)
    table.insert(legs[#legs], point)
  end
  visit(near(o.tables[1].at, o.tables[1].entry, o.radius + 0.85))
  for _, plan in ipairs(o.tables) do
    visit(near(plan.at, plan.entry, seat))
    table.insert(legs, {})
    visit(near(plan.at, plan.exit, seat))
  end
  visit(near(o.tables[#o.tables].at, o.tables[#o.tables].exit, o.radius + 0.85))
  visit(o.goal)
  -- A pale mark where the track meets each turntable, for the slot to be turned to.
  local function mouth(plan, angle)
    local tip, left, right = near(plan.at, angle, o.radius + 0.12), near(plan.at, angle - 12, o.radius + 0.5), near(plan.at, angle + 12, o.radius + 0.5)
    return patch { at = {0, 0, -0.02}, points = { plane(tip), plane(left), plane(right) }, coat = 3, color = "pale" }
  end
  return {
    each(legs, groove),
    each(o.tables, function(plan) return { mouth(plan, plan.entry), mouth(plan, plan.exit) } end),
    glyph { at = o.goal, sign = "star", size = 0.85, coat = 3, color = "gold", glow = 0.5 },
    each(points, function(point, i) return object(id .. "BlockTarget" .. i - 1) { at = {point[1], point[2], -0.5} } end),
    each(o.tables, function(plan, i) return turntable(id .. "Rotate" .. (#o.tables > 1 and i - 1 or ""), plan, o.radius, o.from) end),
    box(id .. "Cube") { at = space.add(o.start, {0, 0, -0.5}), size = {0.9, 0.9, 1}, bevel = 0.14, color = "turquoise", glow = 0.25, from = o.from,
      object(id .. "CubeCol") { touch = { radius = 0.8 }, forward = id .. "Cube", from = o.from } },
  }
end

-- Blob boards -----------------------------------------------------------------------------------------------------------

-- The script moves blobs by tenths of their parent's unit.
blobBoardScale = 30

-- `numbers` are the first tiles'; each of the `places` after them is {x, y} and the blobs that it is linked to.
function blobBoard(id, o)
  local function piecesOf(index, at, looks)
    local number = (#o.numbers + #o.places > 9 and "%02d" or "%d"):format(index)
    return { object(id .. "Start" .. number) { at = at }, patch { at = at, points = rectangle(1.5, 1.5, 0.2), coat = 3, color = "ink" },
             object(id .. "tile" .. number) { at = at, from = o.from, touch = 0.08, looks } }
  end
  return {
    each(o.numbers, function(number, i)
      return piecesOf(i - 1, {(i - (#o.numbers + 1) / 2) * 1.75, o.rack, 0},
        { tile { size = 1.45, depth = 0.55, color = "gold", glow = 0.25 }, pips { at = {0, 0, -0.55}, count = number, size = 1.15 } })
    end),
    each(o.places, function(place, i)
      return { piecesOf(#o.numbers + i - 1, {place[1], place[2], 0}, frame { size = {1.05, 1.05}, width = 0.17, depth = 0.25, color = "bronze" }),
               each(place[3], function(blob) return stroke { points = { plane(place), o.blobs[blob + 1] }, width = 0.17, color = "pale", glow = 0.25 } end) }
    end),
    each(o.blobs, function(blob, i)
      local at = {blob[1], blob[2], 0}
      return { object(id .. "BlobStart" .. i - 1) { at = at }, patch { at = at, points = regular(12, 0.3), coat = 2, color = "pale" },
               disc(id .. "Blob" .. i - 1) { at = at, radius = 0.45, depth = 0.42, bevel = 0.26, sides = 12, color = "turquoise", glow = 0.45 } }
    end),
  }
end

function resetButton(id, at, from)
  return { socket { at = at, size = 1.2 },
           button(id .. "Reset") { at = at, size = 1.15, sign = "anticlockwise", color = "red", ink = "white", touch = 0.15, from = from } }
end

-- Balance scales --------------------------------------------------------------------------------------------------------

local weightHeight, arm, hang, swing = 0.72, 2.35, 4.1, 26

weight = piece({ value = 1, color = "gold", glow = 0.2 }, function(o)
  local width = 0.62 + 0.26 * o.value
  return { block { size = {width, weightHeight, 1}, bevel = 0.1 }, glyph { at = {0, weightHeight / 2, -0.5}, sign = o.value, size = 0.56, weight = 0.17 } }
end)

-- `tilt` is 1 when a rising value lowers the right pan. A `fixed` load is chained under that pan.
function balance(id, o)
  -- What each pan must carry. It is written up, since a level beam is not enough while weights are left on the shelf.
  local share = (o.weights * (o.weights + 1) // 2 + (o.fixed or 0)) // 2
  local function lean(way) return function(t) return nil, {0, 0, way * o.tilt * (1 - 2 * t) * swing} end end
  local function pan(side, number, x)
    return object(id .. side) { at = {x, 0, -0.7}, motion = lean(-1),
      ball { radius = 0.25, sides = 6, color = "gold" },
      each({-1, 1}, function(way) return tube { path = {{0, 0, 0}, {way * 1.15, -0.9, 0}, {way * 1.15, -hang, 0}}, radius = 0.05, sides = 4, color = "bronze" } end),
      lathe { at = {0, -hang, 0}, color = "turquoise", profile = {{0, -0.4}, {0.8, -0.32}, {1.3, 0.06}, {1.15, 0}, {0, 0}} },
      each(0, 3, function(i) return object(("%sweightPlaced%d_%d"):format(id, number, i)) { at = {0, i * weightHeight - hang, 0} } end),
      object(id .. side .. "Col") { touch = { at = {0, 1.5 - hang, 0}, size = {2.7, 4, 1.4} }, from = o.from },
      o.fixed and x > 0 and weight { at = {0, -hang - 0.4 - weightHeight, 0}, value = o.fixed, color = "iron", tone = 1.9 },
    }
  end
  local function slot(i) return {(i - 1.5) * 1.75, 3.1, -2} end
  return object(id) {
    block { at = {0, 0, -0.6}, size = {7.2, 2.7, 4}, color = "stone", shade = 0.2 }, block { at = {0, 2.7, -0.6}, size = {7.6, 0.35, 4.4}, color = "dark" },
    block { at = {0, 3, 0.9}, size = {7.2, 9, 0.5}, color = "slate" }, block { at = {0, 12, 0.7}, size = {7.8, 0.5, 1.2}, color = "pale" },
    frustum { at = {0, 3, 0.3}, size = {0.9, 7.9, 0.7}, taper = 0.5, color = "bronze" },
    plate { at = {0, 12.3, 0.1}, size = {3.6, 1.3}, depth = 0.2, color = "white", glow = 0.3,
      each({share, "equals", share}, function(sign, i) return glyph { at = {(i - 2) * 1.05, 0, -0.2}, sign = sign, size = 0.85, weight = 0.15 } end) },
    object(id .. "lever") { at = {0, 10.6, -0.2}, motion = lean(1),
      box { size = {2 * arm + 0.5, 0.32, 0.7}, bevel = 0.08, color = "gold" }, disc { radius = 0.45, depth = 0.55, sides = 10, color = "bronze" },
      plate { points = {{-0.16, 0}, {0.16, 0}, {0, -2.1}}, depth = 0.15, bevel = 0, color = "red" },
      pan("left", 1, -arm), pan("right", 2, arm) },
    each(0, 3, function(i)
      return object(id .. "weightPosition" .. i) { at = slot(i), touch = { at = {0, 0.3, 0}, size = {1.7, 1.5, 1.3} }, from = o.from,
        box { size = {1.6, 0.06, 1.3}, color = "bronze" } }
    end),
    each(1, o.weights, function(value) return weight(id .. "weight" .. value) { at = slot(value - 1), value = value } end),
    o.prize,
  }
end

-- Where a scale keeps its prize.
scaleCasket = {0, 1.4, -2.6}
