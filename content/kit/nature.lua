-- Land, water and what grows. Everything stands on its origin.

local _ENV = import "kit/words"

local function lumpShape(at, size, color, rough, detail)
  return { kind = "rock", at = at, size = size, color = paint(color), rough = rough, detail = detail,
           turn = {0, random(0, 360), 0}, seed = math.floor(random(0, 1000)) }
end

-- Two triangles for each step between two rings of the same length, the upper or inner ring first.
local function skirt(faces, upper, lower, color)
  for i = 1, #upper do
    local j = i % #upper + 1
    faces[#faces + 1] = { upper[i], lower[i], lower[j], color = color }
    faces[#faces + 1] = { upper[i], lower[j], upper[j], color = color }
  end
end

-- Land ----------------------------------------------------------------------------------------------------------------

-- A rounded rectangle with a wavering edge, clockwise from above.
local function coastline(width, length, round)
  local count = math.floor(clamp((width + length) / 4.5, 12, 56))
  return each(0, count - 1, function(i)
    local angle = 360 * (i + jitter(0.25)) / count
    local x, z = sin(angle), cos(angle)
    local reach = (math.abs(x) ^ round + math.abs(z) ^ round) ^ (-1 / round)
    return {x * (reach * width / 2 + random(0, 2)), 0, z * (reach * length / 2 + random(0, 2))}
  end)
end

-- Flat ground at its origin's height, {width, length} across, that falls away by `depth` on every side. `edge` is "cliff"
-- or "shore"; `squareness` runs from 2 (an oval) up; `growth` is how thickly its rim is planted. Its flat top is laid in
-- `rings` of faces, one every 16 or so across unless it says; a broad ground that is seen mostly from afar needs fewer.
island = piece({ size = {60, 60}, depth = 24, edge = "cliff", squareness = 4, growth = 1, surface = "ground", rings = false }, function(o)
  local coast, shore = coastline(o.size[1], o.size[2], o.squareness), o.edge == "shore"
  local function ring(share, out, y, rough)
    return each(coast, function(p)
      local reach = share + (out + jitter(rough)) / space.length(p)
      return {p[1] * reach, y + (y < 0 and jitter(rough) or 0), p[3] * reach}
    end)
  end

  local top, rings = {}, o.rings or math.ceil(math.min(o.size[1], o.size[2]) / 16)
  local inner = ring(0, 0, 0, 0)
  for i = 1, rings do
    local outer = ring(i / rings, 0, 0, i < rings and 2 or 0)
    skirt(top, inner, outer)
    inner = outer
  end
  local lip = ring(1, shore and 3 or 0.9, shore and -0.7 or -1.3, 0.3)
  skirt(top, inner, lip)

  local sides, layers = {}, math.ceil(clamp(o.depth / 7, 2, 6))
  inner = lip
  for i = 1, layers do
    local down = o.depth * i / layers
    local outer = ring(1, shore and 3 + down * 3.2 or down * 0.14 + (i % 2 - 0.8) * 0.9, -1.3 - down, shore and 0.6 or 1.2)
    skirt(sides, inner, outer)
    inner = outer
  end

  local rim = each(coast, function(p)
    if not chance(0.55 * o.growth) then return nil end
    local at = space.times(p, 1 - random(1, 3) / space.length(p))
    local grows = climate.snowy and { drift, drift, boulder } or { tuft, tuft, tuft, bush, boulder }
    return pick(grows) { at = at, scale = random(0.6, 1) }
  end)
  return { facets { faces = top, color = o.surface, mottle = 0.035 },
           facets { faces = sides, color = shore and "sand" or "rock", mottle = shore and 0.03 or 0.09, shade = 0.3 }, rim }
end)

boulder = piece({ size = {3, 2.2, 2.6}, color = "rock" }, function(o)
  local size = space.vector(o.size)
  local large = math.max(table.unpack(size)) > 5
  return group { mottle = 0.07, shade = 0.3, raw { lumpShape({0, size[2] * 0.28, 0}, size, nil, large and 0.12 or 0.2, large and 1 or 0) } }
end)

-- A tower of rock with a `cap` of another colour, to close a view or to stand in the sea.
crag = piece({ size = {20, 40, 20}, cap = "moss", color = "rock" }, function(o)
  local faces, sides, layers = {}, o.size[1] > 25 and 12 or 8, math.ceil(clamp(o.size[2] / 9, 2, 6))
  local function ring(share, y, rough)
    return each(0, sides - 1, function(i)
      local angle, reach = 360 * (i + jitter(0.2)) / sides, share * (1 + jitter(rough)) / 2
      return {o.size[1] * reach * sin(angle), o.size[2] * (y + jitter(rough * 0.2)), o.size[3] * reach * cos(angle)}
    end)
  end
  local crown, upper = ring(0.56, 0.97, 0.1), ring(0.72, 0.89, 0.13)
  skirt(faces, ring(0, 1, 0), crown, paint(o.cap or nil))
  skirt(faces, crown, upper, paint(o.cap or nil))
  for i = 1, layers do
    local lower = ring(lerp(0.7, 1.04, i / layers) + i % 2 * 0.05, lerp(0.89, -0.05, i / layers), 0.13)
    skirt(faces, upper, lower)
    upper = lower
  end
  return facets { faces = faces, mottle = 0.08, shade = 0.28 }
end)

-- A hill, or with a `peak` colour a mountain.
hill = piece({ size = {120, 40, 120}, peak = false, color = "far" }, function(o)
  local faces, sides = {}, 11
  local slopes = o.peak and {{0, 1}, {0.2, 0.72}, {0.5, 0.34}, {1, -0.05}} or {{0, 1}, {0.3, 0.88}, {0.62, 0.46}, {1, -0.05}}
  local upper
  for layer, slope in ipairs(slopes) do
    local lower = each(0, sides - 1, function(i)
      local angle, reach = 360 * (i + layer / 2) / sides, slope[1] * (1 + jitter(0.2)) / 2
      return {o.size[1] * reach * sin(angle), o.size[2] * (slope[2] + jitter(layer > 1 and 0.07 or 0)), o.size[3] * reach * cos(angle)}
    end)
    if upper then skirt(faces, upper, lower, layer == 2 and paint(o.peak) or nil) end
    upper = lower
  end
  return facets { faces = faces, mottle = 0.05 }
end)

-- Water ---------------------------------------------------------------------------------------------------------------

-- A sheet of water {width, length} across, or a round one of that `radius`.
water = piece({ size = {10, 10}, radius = false, material = "water", castsShadow = false, color = "white" }, function(o)
  return flat { patch { points = o.radius and regular(20, o.radius) or rectangle(o.size[1], o.size[2]), coat = 0 } }
end)

-- Falls from its origin by size[2], curving out towards -z.
waterfall = piece({ size = {6, 20}, material = "fall", castsShadow = false, color = "white" }, function(o)
  local x = o.size[1] / 2
  local function at(side, t) return {side * x * (1 + 0.2 * t), -o.size[2] * t * t, -2.5 * t} end
  return facets { twoSided = true, faces = each(0, 5, function(i)
    return { at(-1, i / 6), at(1, i / 6), at(1, (i + 1) / 6), at(-1, (i + 1) / 6) }
  end) }
end)

-- The rest of the world, around its origin and at its height: `floor` is "sea" or a colour, and hills stand far off.
-- `dunes` raises dunes in place of the hills. A level whose own ground covers the middle leaves the floor out within
-- `clear` of the origin (a radius of its rings: 40, 80, 130, 200 ...), where it would only be drawn to be hidden.
horizon = piece({ floor = "sea", hills = 14, distance = 460, height = 90, peak = false, dunes = false, clear = 0 }, function(o)
  local function plain(y)
    local faces, inner = {}, each(1, 24, function() return {0, y, 0} end)
    for _, radius in ipairs {40, 80, 130, 200, 300, 450, 650, 950, 1600} do
      local outer = each(regular(24, radius), function(p) return {p[1], y, p[2]} end)
      if radius > o.clear then skirt(faces, inner, outer) end
      inner = outer
    end
    return faces
  end
  local hills = each(1, o.hills, function(i)
    local angle, away = 360 * (i + jitter(0.4)) / o.hills, o.distance * random(0.85, 1.4)
    local height = o.height * random(0.45, 1.25)
    if o.dunes then
      return dune { at = {away * sin(angle), 0, away * cos(angle)}, turn = angle + 90 + jitter(25),
                    size = {random(260, 420), height * 0.5, random(90, 150)} }
    end
    return hill { at = {away * sin(angle), 0, away * cos(angle)}, size = {random(200, 330), height, random(200, 330)},
                  peak = height > o.height * 0.8 and o.peak }
  end)
  if o.floor ~= "sea" then return { facets { faces = plain(0), color = o.floor, mottle = 0.02 }, hills } end
  local sea = { name = "Sea", shader = "Water", _TintColor = { paint "water", 1 } }
  return { facets { faces = plain(0), material = sea, castsShadow = false, color = "white" }, hills }
end)

-- Snow and ice --------------------------------------------------------------------------------------------------------

-- A bank of snow, half sunk into the ground at its origin.
drift = piece({ size = {6, 1.4, 4}, color = "snow" }, function(o)
  local size = space.vector(o.size)
  return lump { size = {size[1], size[2] * 2, size[3]}, detail = 1, rough = 0.08, mottle = 0.02 }
end)

-- Icicles that hang from their origin along x, over `length`.
icicles = piece({ length = 6, size = 1.2, color = "ice" }, function(o)
  local count = math.max(1, math.floor(o.length / (o.size * 0.7)))
  return each(1, count, function(i)
    local long = o.size * random(0.5, 1.6)
    return cylinder { at = {o.length * ((i - 0.5) / count - 0.5) + jitter(0.2), 0.05, jitter(0.1)}, turn = {180, 0, 0},
                      radius = o.size * random(0.1, 0.16), height = long, taper = 0, sides = 5, glow = 0.15 }
  end)
end)

-- A block of clear ice that stands on its origin, frosted on top, with cracks in its front and back.
iceBlock = piece({ size = {6, 6, 6}, color = "ice", cracks = 2 }, function(o)
  local width, height, depth = table.unpack(o.size)
  local function crack()
    local x = jitter(width * 0.3)
    return stroke { points = {{x, height * 0.9}, {x + jitter(0.8), height * 0.6}, {x + jitter(1.2), height * 0.3}}, width = 0.12, color = "white" }
  end
  return { block { size = o.size, bevel = math.min(0.5, width / 8), glow = 0.12, mottle = 0.04, top = "snow" },
           each({0, 180}, function(turn) return group { turn = turn, group { at = {0, 0, -depth / 2}, each(1, o.cracks, crack) } } end) }
end)

-- Snow that lies on a lintel or a roof until the script plays it: then it falls, once. It falls from its origin, over
-- `width` along x. The snowbound levels know theirs by the names "V3SnowDrop" and "V3SnowDrop2".
snowDrop = piece({ width = 10 }, function(o)
  o.components = { import("kit/particles").snowDrop { box = {o.width, 0.6, 2} } }
end)

-- Sand ------------------------------------------------------------------------------------------------------------------

-- Sand that the wind has heaped against the foot of a wall: along x over `length`, `height` high at the wall, and
-- running out over `reach` towards -z. Its back is at z = 0, as a wall's is, and goes into the wall. `detail` 0 makes
-- it of a quarter of the faces, which a heap that is seen only from afar or half hidden does not miss.
sandDrift = piece({ length = 12, height = 1.8, reach = 3.5, detail = 1, color = "sand" }, function(o)
  local count = math.max(1, math.floor(o.length / 7 + 0.5))
  return each(1, count, function(i)
    local share = o.length / count
    return lump { at = {o.length * ((i - 0.5) / count - 0.5) + jitter(share * 0.1), 0, 0},
                  size = {share * random(1.15, 1.45), o.height * random(1.7, 2.2), o.reach * random(1.8, 2.2)},
                  detail = o.detail, rough = 0.05, mottle = 0.025 }
  end)
end)

-- A dune along x: a long windward slope from -z up to its crest, and a steep fall on the +z side. Its crest sinks at
-- both ends into the sand at its origin's height.
dune = piece({ size = {80, 10, 30}, color = "sand" }, function(o)
  local length, height, depth = table.unpack(o.size)
  local profile = {{-0.5, 0}, {-0.28, 0.42}, {-0.05, 0.82}, {0.12, 1}, {0.24, 0.55}, {0.5, 0}}
  local crest, segments, faces = random(-0.06, 0.06), 10, {}
  local function ring(i)
    local x = length * (i / segments - 0.5)
    local rise = math.sin(math.pi * i / segments) ^ 0.7 * random(0.85, 1.1)
    return each(profile, function(p)
      local z = p[1] == 0.12 and p[1] + crest or p[1]
      return {x, height * p[2] * rise, depth * z + jitter(depth * 0.02)}
    end)
  end
  local last = ring(0)
  for i = 1, segments do
    local next = ring(i)
    for k = 1, #profile - 1 do
      faces[#faces + 1] = { last[k], last[k + 1], next[k + 1], color = k >= 4 and paint "soil" or nil }
      faces[#faces + 1] = { last[k], next[k + 1], next[k], color = k >= 4 and paint "soil" or nil }
    end
    last = next
  end
  return facets { faces = faces, mottle = 0.03, shade = 0.2 }
end)

-- Sand that lies on a lintel until the script plays it: then it pours down, once. It falls from its origin, over
-- `width` along x. The desert's levels know theirs by the names "FallingSand" and "FallingSand2".
sandDrop = piece({ width = 8 }, function(o)
  o.components = { import("kit/particles").sandDrop { box = {o.width, 0.4, 1.2} } }
end)

-- Still water in a stone basin {width, length} whose rim stands `rim` above its origin, the water a little below it.
basin = piece({ size = {8, 5}, rim = 1, wall = 0.8, color = "stone" }, function(o)
  local width, length = table.unpack(o.size)
  local w = o.wall
  return {
    block { at = {0, 0, -(length + w) / 2}, size = {width + 2 * w, o.rim, w}, bevel = 0.12, top = "pale" },
    block { at = {0, 0, (length + w) / 2}, size = {width + 2 * w, o.rim, w}, bevel = 0.12, top = "pale" },
    block { at = {-(width + w) / 2, 0, 0}, size = {w, o.rim, length}, bevel = 0.12, top = "pale" },
    block { at = {(width + w) / 2, 0, 0}, size = {w, o.rim, length}, bevel = 0.12, top = "pale" },
    block { at = {0, 0, 0}, size = {width, 0.2, length}, bevel = 0, color = "dark" },
    water { at = {0, o.rim * 0.7, 0}, size = {width, length} },
  }
end)

-- Plants --------------------------------------------------------------------------------------------------------------

-- A long leaf that rises and droops, folded along its rib.
local function frond(faces, from, angle, length, lift, width)
  local x, z = sin(angle), cos(angle)
  local function point(t, side)
    local across = side * width * sin(170 * t + 8)
    return {from[1] + x * length * t + z * across, from[2] + length * (lift * t - (0.35 + lift * 0.45) * t * t) - math.abs(across) * 0.4,
            from[3] + z * length * t - x * across}
  end
  for i = 0, 2 do
    for side = -1, 1, 2 do
      faces[#faces + 1] = { point(i / 3, 0), point((i + 1) / 3, 0), point((i + 1) / 3, side), point(i / 3, side) }
    end
  end
end

tuft = piece({ height = 1.5, color = "leafLight" }, function(o)
  return facets { twoSided = true, shade = 0.3, faces = each(1, 5, function(i)
    local x, z, lean = sin(i * 72 + jitter(30)), cos(i * 72 + jitter(30)), random(0.3, 0.8)
    return { {0.2 * (x - z), 0, 0.2 * (z + x)}, {x * lean, o.height * random(0.6, 1), z * lean}, {0.2 * (x + z), 0, 0.2 * (z - x)} }
  end) }
end)

fern = piece({ size = 3, color = "leaf" }, function(o)
  local faces = {}
  for i = 1, 7 do frond(faces, space.zero, i * 51 + jitter(14), o.size * random(0.75, 1), random(1.2, 2), o.size * 0.15) end
  return facets { faces = faces, twoSided = true, mottle = 0.07, shade = 0.25 }
end)

flowers = piece({ count = 4, spread = 1, color = "blossom" }, function(o)
  return { tuft { height = 1, color = "leaf" }, each(1, o.count, function()
    local head = {jitter(o.spread), random(0.8, 1.4), jitter(o.spread)}
    return { tube { path = {{head[1] / 2, 0, head[3] / 2}, head}, radius = 0.04, sides = 3, color = "leaf" },
             lathe { at = head, turn = {jitter(25), 0, jitter(25)}, sides = 5, profile = {{0, -0.1}, {0.3, 0.1}, {0, 0.04}}, glow = 0.2 } }
  end) }
end)

bush = piece({ size = 4, color = "leaf" }, function(o)
  return group { mottle = 0.08, shade = 0.38, raw(each(1, 3, function(i)
    local size = o.size * (i == 1 and 0.9 or random(0.5, 0.7))
    local out = i == 1 and 0 or o.size * 0.35
    return lumpShape({out * sin(i * 140), size * 0.28, out * cos(i * 140)}, {size, size * 0.8, size}, i == 2 and "leafLight" or nil, 0.14, i == 1 and 1 or 0)
  end)) }
end)

local function trunk(height, radius, lean)
  local path = each(0, 4, function(i) return {lean * (i / 4) ^ 2 + jitter(radius * 0.2), height * i / 4 - 0.3, jitter(radius * 0.2)} end)
  return tube { path = path, radii = {radius * 1.5, radius, radius * 0.85, radius * 0.75, radius * 0.6}, color = "bark", mottle = 0.06 }, path[5]
end

local function boughs(h, from, count)
  local tips = each(1, count, function(i)
    local angle = 360 * i / count + jitter(30)
    return {from[1] + h * 0.22 * sin(angle), h * random(0.6, 0.76), h * 0.22 * cos(angle)}
  end)
  return each(tips, function(tip)
    return tube { path = {{from[1] * 0.5, h * 0.36, 0}, {tip[1] * 0.7, tip[2] * 0.8, tip[3] * 0.7}, tip}, radii = {h * 0.026, h * 0.018, h * 0.006}, sides = 4, color = "bark" }
  end), tips
end

local trees = {}

function trees.round(h, color, detail)
  local stem, tip = trunk(h * 0.7, h * 0.042, jitter(h * 0.07))
  local limbs, tips = boughs(h, tip, 4)
  local crown = each(tips, function(at, i)
    local size = h * random(0.34, 0.44)
    return lumpShape(at, {size, size * 0.72, size}, color or (i % 2 == 0 and "leaf" or "leafDark"), 0.11, detail)
  end)
  table.insert(crown, lumpShape({tip[1], h * 0.85, 0}, {h * 0.5, h * 0.36, h * 0.5}, color or "leafLight", 0.11, detail))
  return { stem, limbs, group { mottle = 0.06, shade = 0.25, raw(crown) } }
end

function trees.bare(h)
  local stem, tip = trunk(h * 0.8, h * 0.04, jitter(h * 0.12))
  return { stem, (boughs(h, tip, 5)) }
end

function trees.palm(h, color, detail, fronds)
  local stem, tip = trunk(h * 0.9, h * 0.03, h * random(0.08, 0.22))
  local faces = {}
  for i = 1, fronds do frond(faces, tip, i * 98 + jitter(12), h * random(0.36, 0.46), i % 3 * 0.5 + 0.1, h * 0.06) end
  return { stem, facets { faces = faces, twoSided = true, color = color or "leaf", mottle = 0.1 } }
end

function trees.pine(h, color)
  return { cylinder { radius = h * 0.035, height = h * 0.3, sides = 5, color = "bark" }, each(0, 3, function(i)
    return cylinder { at = {0, h * (0.16 + i * 0.18), 0}, turn = random(0, 60), radius = h * (0.25 - i * 0.048), height = h * 0.32,
                      taper = 0, sides = 7, color = color or (i % 2 == 0 and "leafDark" or "leaf"), mottle = 0.07, shade = 0.2,
                      top = climate.snowy and "snow" or nil }
  end) }
end

function trees.cypress(h, color)
  return { cylinder { radius = h * 0.025, height = h * 0.15, sides = 5, color = "bark" },
           lathe { sides = 7, color = color or "leafDark", mottle = 0.1, shade = 0.25, tone = 1.1,
                   profile = {{0, h * 0.08}, {h * 0.1, h * 0.16}, {h * 0.125, h * 0.36}, {h * 0.09, h * 0.66}, {0, h}} } }
end

-- `kind` is "round", "palm", "pine", "cypress" or "bare"; the theme's when not given. `leaves` gives it one colour.
-- `detail` 0 gives a round crown a quarter of its faces, which a tree far from every viewpoint does not miss.
-- `fronds` is how many leaves a palm has: a palm seen only from afar reads as well with fewer.
tree = piece({ height = 22, kind = false, leaves = false, detail = 1, fronds = 11 }, function(o)
  local grow = trees[o.kind or climate.tree] or fail("there is no tree '%s'", o.kind)
  return group { turn = random(0, 360), grow(o.height, o.leaves or nil, o.detail, o.fronds) }
end)

-- Trees at points {x, z}, {x, z, height} or {x, z, height, detail}.
grove = piece({ points = false, kind = false, leaves = false, height = 22, detail = 1, fronds = 11 }, function(o)
  return each(o.points, function(p)
    return tree { at = {p[1], 0, p[2]}, height = p[3] or o.height * random(0.8, 1.2), kind = o.kind, leaves = o.leaves, detail = p[4] or o.detail,
                  fronds = o.fronds }
  end)
end)

-- Grass, ferns, flowers and pebbles strewn over {width, length}.
meadow = piece({ size = {12, 12}, count = 12, blossoms = {"blossom", "white", "yellow"} }, function(o)
  return each(1, o.count, function()
    local at, roll = {jitter(o.size[1] / 2), 0, jitter(o.size[2] / 2)}, random(0, 1)
    if roll < 0.58 then return tuft { at = at, height = random(1, 1.9) } end
    if roll < 0.76 then return flowers { at = at, color = pick(o.blossoms) } end
    if roll < 0.88 then return fern { at = at, size = random(1.8, 2.8) } end
    return boulder { at = at, size = {random(0.8, 1.6), 0.8, random(0.8, 1.4)} }
  end)
end)

-- Creepers that hang down a wall from its origin, over {width, length}.
vines = piece({ size = {5, 8}, color = "leaf" }, function(o)
  local faces, light = {}, paint "leafLight"
  local stems = each(1, math.ceil(o.size[1] / 1.1), function()
    local x, length = jitter(o.size[1] / 2), o.size[2] * random(0.3, 1)
    local path = each(0, math.ceil(length / 0.7), function(i) return {x + 0.22 * sin(i * 65 + x * 90), -i * 0.7, -0.12} end)
    for i, p in ipairs(path) do
      local side, r = i % 2 * 2 - 1, random(0.36, 0.56)
      local cx, cy, z = p[1] + side * r * 0.55, p[2], -random(0.18, 0.34)
      faces[#faces + 1] = { {cx - r * 0.8, cy, z}, {cx, cy + r * 0.7, z + 0.1}, {cx + r * 0.8, cy, z}, {cx + side * 0.2, cy - r * 1.2, z - 0.15},
                            color = chance(0.3) and light or nil }
    end
    return tube { path = { path[1], path[#path] }, radius = 0.05, sides = 3, color = "leafDark" }
  end)
  return { stems, facets { faces = faces, mottle = 0.12 } }
end)

-- A mound to dig in.
heap = piece({ size = {4, 1.6, 4}, color = "soil" }, function(o)
  return lump { size = {o.size[1], o.size[2] * 2, o.size[3]}, detail = 1, rough = 0.1, mottle = 0.06 }
end)

-- Fallen stones, strewn over {width, length}.
rubble = piece({ size = {4, 4}, count = 6, stone = 1.6, color = "stone" }, function(o)
  return each(1, o.count, function()
    local s = o.stone * random(0.6, 1.2)
    return box { at = {jitter(o.size[1] / 2), s * 0.28, jitter(o.size[2] / 2)}, turn = {jitter(20), random(0, 90), jitter(20)},
                 size = {s * 1.4, s * 0.8, s}, bevel = s * 0.12, tone = random(0.85, 1.02) }
  end)
end)
