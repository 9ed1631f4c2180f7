-- Plain shapes. The solids are centred on their origin, except the upright ones, which stand on it. The flat ones lie on
-- a wall: they face -z, with their backs at z = 0.

local _ENV = import "kit/words"

-- How far paint lies off its wall.
local paintDepth = 0.03

-- Centred solids ------------------------------------------------------------------------------------------------------

box = solid({ size = 1, bevel = 0 }, function(o) return { kind = "box", size = o.size, bevel = o.bevel } end)

-- An outline in x and y, drawn out along z.
prism = solid({ points = false, depth = 1, bevel = 0 }, function(o)
  return { kind = "prism", points = o.points, depth = o.depth, bevel = o.bevel, back = "bevel" }
end)

-- A lumpy ball; `detail` 0 to 2.
lump = solid({ size = 1, rough = 0.15, detail = 0 }, function(o)
  return { kind = "rock", size = o.size, rough = o.rough, detail = o.detail, seed = math.floor(random(0, 1000)) }
end)

ball = solid({ radius = 0.5, sides = 12 }, function(o)
  local rings = math.max(3, o.sides // 2)
  return { kind = "lathe", sides = o.sides, profile = each(0, rings, function(i)
    return {o.radius * sin(180 * i / rings), -o.radius * cos(180 * i / rings)}
  end) }
end)

-- A rod, rope or pipe along a path of points.
tube = solid({ path = false, radius = 0.3, radii = false, sides = 6 }, function(o)
  return { kind = "tube", path = o.path, radius = o.radius, radii = o.radii or nil, sides = o.sides }
end)

-- Convex faces, each a list of points, clockwise from the front.
facets = solid({ faces = false, twoSided = false }, function(o) return { kind = "faces", faces = o.faces, twoSided = o.twoSided } end)

-- Upright solids ------------------------------------------------------------------------------------------------------

-- A profile of {radius, y}, from the bottom up, turned about the vertical.
lathe = solid({ profile = false, sides = 12, arc = false, smooth = false }, function(o)
  return { kind = "lathe", profile = o.profile, sides = o.sides, arc = o.arc or nil, smooth = o.smooth }
end)

-- A bevelled box that stands on its origin.
block = solid({ size = 1, bevel = 0.15 }, function(o)
  return { { kind = "box", size = o.size, bevel = o.bevel, at = {0, space.vector(o.size)[2] / 2, 0} } }
end)

-- `taper` is the top's radius as a share of the foot's: 0 makes a cone.
cylinder = solid({ radius = 1, height = 1, taper = 1, sides = 12, bevel = 0 }, function(o)
  local top, cut = o.radius * o.taper, o.taper > 0 and o.bevel or 0
  return { kind = "lathe", sides = o.sides,
           profile = {{0, 0}, {o.radius, 0}, {top, o.height - cut}, {top - cut, o.height}, {0, o.height}} }
end)

-- A square block that narrows to `taper` of its width at the top.
frustum = solid({ size = 1, taper = 0.8 }, function(o)
  local size, corner = space.vector(o.size), math.sqrt(0.5)
  return { { scale = size, { kind = "lathe", sides = 4, arc = {45, 405},
                             profile = {{0, 0}, {corner, 0}, {corner * o.taper, 1}, {0, 1}} } } }
end)

-- On a wall -----------------------------------------------------------------------------------------------------------

-- A raised plate: a rectangle of `size` {width, height}, or any outline of `points`.
plate = solid({ size = {1, 1}, points = false, depth = 0.3, bevel = 0.08 }, function(o)
  return { { kind = "prism", points = o.points or rectangle(o.size[1], o.size[2]), depth = o.depth, bevel = o.bevel,
             at = {0, 0, -o.depth / 2} } }
end)

-- A raised round plate; a ring when it has a `hole`; a part of one with `arc`, in degrees clockwise from straight up.
disc = solid({ radius = 1, hole = 0, depth = 0.3, bevel = 0.08, sides = 24, arc = false }, function(o)
  local r, hole, depth, cut = o.radius, o.hole, o.depth, math.min(o.bevel, o.depth)
  local profile = {{hole, 0}, {r, 0}, {r, depth - cut}, {r - cut, depth}, {hole > 0 and hole + cut or 0, depth}}
  if hole > 0 then table.move({{hole, depth - cut}, {hole, 0}}, 1, 2, #profile + 1, profile) end
  return { { kind = "lathe", profile = profile, sides = o.sides, arc = o.arc or nil, turn = {-90, 0, 0} } }
end)

-- A raised border around a rectangle.
frame = piece({ size = {4, 4}, width = 0.4, depth = 0.4, bevel = 0.08 }, function(o)
  local x, y, w = (o.size[1] + o.width) / 2, (o.size[2] + o.width) / 2, o.width
  return each({-1, 1}, function(side)
    return { plate { at = {0, side * y, 0}, size = {o.size[1] + 2 * w, w}, depth = o.depth, bevel = o.bevel },
             plate { at = {side * x, 0, 0}, size = {w, o.size[2]}, depth = o.depth, bevel = o.bevel } }
  end)
end)

-- A painted area. Paint over paint needs a higher `coat`.
patch = solid({ points = false, coat = 1 }, function(o)
  return { { kind = "polygon", points = o.points, mottle = 0, at = {0, 0, -paintDepth * o.coat} } }
end)

-- A painted line through points {x, y}, rounded off at its ends.
stroke = solid({ points = false, width = 0.2, closed = false, coat = 1 }, function(o)
  return { { kind = "stroke", points = o.points, width = o.width, closed = o.closed, z = -paintDepth * o.coat, mottle = 0 } }
end)

-- A painted ring, `radius` to the middle of its line and `width` wide, of `sides` straight pieces from straight up: it
-- looks as a closed stroke through regular(sides, radius) does, with half the triangles, since it is laid as two
-- halves of paint that have no corners to round off.
loop = solid({ radius = 0.5, width = 0.1, sides = 16, coat = 1 }, function(o)
  local inner, outer, half = o.radius - o.width / 2, o.radius + o.width / 2, math.max(1, math.floor(o.sides / 2 + 0.5))
  local function side(from)
    local points = {}
    local function at(i, r) local a = from + 180 * i / half; return {r * sin(a), r * cos(a)} end
    for i = 0, half do points[#points + 1] = at(i, outer) end
    for i = half, 0, -1 do points[#points + 1] = at(i, inner) end
    return { kind = "polygon", points = points, mottle = 0, at = {0, 0, -paintDepth * o.coat} }
  end
  return { side(0), side(180) }
end)

-- Lays what was made for a wall on the floor, with its top away from the viewer.
flat = piece({}, function(o) o.turn = space.compose(space.rotation(o.turn), space.rotation {90, 0, 0}) end)
