-- What is found only on the far side.

local particles = import "kit/particles"

pear = piece({ color = "yellow", glow = 0.25 }, function()
  return lathe { sides = 6, profile = {{0, -0.6}, {0.45, -0.3}, {0.3, 0.2}, {0, 0.65}} }
end)

pearTree = piece({ height = 20 }, function(o)
  local h = o.height
  return { tree { height = h, kind = "round" }, each(1, 11, function(i)
    return pear { at = {h * 0.33 * sin(i * 33), h * random(0.48, 0.6), h * 0.33 * cos(i * 33)} }
  end) }
end)

sapling = piece({}, function()
  return { tube { path = {{0, 0, 0}, {0.15, 1.4, 0}, {0, 3, 0}}, radius = 0.09, color = "bark" },
           each(1, 6, function(i)
             return group { at = {0.05, 1 + i * 0.35, 0}, turn = i * 150,
               lump { at = {0.55, 0.2, 0}, turn = {0, 0, 25}, size = {1.2, 0.25, 0.6}, color = "leafLight", glow = 0.2 } }
           end) }
end)

lantern = piece({ color = "yellow", glow = 0.9 }, function()
  return { lathe { sides = 6, profile = {{0, -1.2}, {0.45, -1}, {0.55, -0.55}, {0.3, -0.15}, {0, -0.1}} },
           cylinder { at = {0, -0.2, 0}, radius = 0.35, height = 0.3, taper = 0.3, sides = 6, color = "bark", glow = 0 } }
end)

-- Lanterns on a rope between two poles, across the way.
festoon = piece({ width = 20, height = 15 }, function(o)
  local rope = each(-4, 4, function(i) return {i * o.width / 8, o.height - 2.4 * (1 - (i / 4) ^ 2), 0} end)
  return { tube { path = rope, radius = 0.06, sides = 3, color = "bark" },
           each(2, 8, function(i) return lantern { at = rope[i], color = ({"yellow", "orange", "blossom"})[i % 3 + 1] } end),
           each({-1, 1}, function(side) return cylinder { at = {side * o.width / 2, 0, 0}, radius = 0.25, height = o.height, sides = 5, color = "wood" } end) }
end)

-- Side on, looking towards -x.
goat = piece({ color = "white", glow = 0.15 }, function()
  return { box { at = {0, 2.3, 0}, size = {3.2, 1.6, 1.4}, bevel = 0.4 },
           tube { path = {{-1.2, 2.6, 0}, {-1.8, 3.8, 0}}, radius = 0.45 },
           box { at = {-2.2, 3.9, 0}, turn = {0, 0, 20}, size = {1.5, 0.8, 0.8}, bevel = 0.22 },
           tube { path = {{-2.5, 3.5, 0}, {-2.45, 2.7, 0}}, radii = {0.2, 0.03} },
           tube { path = {{1.5, 2.8, 0}, {2, 3.5, 0}}, radii = {0.22, 0.06} },
           each({-1, 1}, function(side)
             local z = side * 0.42
             return { each({-1.1, 1.1}, function(x) return cylinder { at = {x, 0, z}, radius = 0.17, height = 1.9, taper = 1.6, sides = 5 } end),
                      tube { path = {{-1.9, 4.2, z / 2}, {-1.6, 5.1, z}, {-0.9, 5.3, z}}, radii = {0.18, 0.13, 0.03}, color = "bark" },
                      ball { at = {-2.25, 4.05, z}, radius = 0.1, sides = 5, color = "ink" } }
           end) }
end)

-- Somebody is at home: the windows are lit and the chimney smokes.
cottage = piece({}, function()
  return { block { size = {13, 9, 11}, color = "pale", shade = 0.15 }, roof { at = {0, 9, 0}, size = {13, 4.4, 11} },
           plate { at = {0, 3.2, -5.5}, size = {3.2, 6.4}, color = "trim" },
           each({-4.1, 4.1}, function(x)
             return group { at = {x, 5, -5.5}, plate { size = {2, 2.4}, depth = 0.15, color = "yellow", glow = 0.9 },
               frame { size = {2, 2.4}, width = 0.25, color = "wood" }, plate { size = {0.15, 2.4}, depth = 0.25, bevel = 0, color = "wood" },
               bush { at = {0, -5, -1.2}, size = 2.8, color = "blossom" } }
           end),
           block { at = {4, 9, 2}, size = {1.7, 6, 1.7}, color = "stone" },
           group { at = {4, 15.2, 2}, components = { particles.smoke { color = {0xFFFFFF, 0.35} } } } }
end)

kettle = piece({ color = "clay" }, function()
  return { lathe { profile = {{0.6, 0}, {0.8, 0.4}, {0.55, 1}, {0.12, 1.15}, {0, 1.35}} },
           tube { path = {{0.6, 0.4, 0}, {1.1, 0.7, 0}, {1.3, 1.1, 0}}, radius = 0.12 },
           tube { path = each(arc(0.6, -90, 90, 0, 1), function(p) return {p[1], p[2], 0} end), radius = 0.06, color = "iron" },
           group { at = {1.3, 1.2, 0}, components = { particles.smoke { scale = 0.25, color = {0xFFFFFF, 0.5} } } } }
end)

flowerBed = piece({ size = {6, 20}, count = 10 }, function(o)
  return each(1, o.count, function()
    local at = {jitter(o.size[1] / 2), 0, jitter(o.size[2] / 2)}
    return flowers { at = at, count = 4, scale = 1.3, color = pick {"blossom", "white", "yellow", "violet"} }
  end)
end)

-- A tongue of lava on the ground, through points {x, z}.
lavaFlow = piece({ points = false, castsShadow = false, glow = 0.9 }, function(o)
  return flat { stroke { points = o.points, width = 3, color = "red", coat = 3 }, stroke { points = o.points, width = 1.5, color = "orange", coat = 6 } }
end)
