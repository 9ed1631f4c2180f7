-- The things of the fishing village.

seaLevel = -2.4

-- Lies along x and faces -z.
plank = piece({ length = 9 }, function(o)
  return { box { size = {o.length, 2.2, 0.36}, bevel = 0.08, color = "wood", tone = 1.15, mottle = 0.05 },
           each({-1, 1}, function(side) return box { at = {side * (o.length / 2 - 0.9), 0, 0}, size = {0.5, 2.3, 0.46}, color = "gold" } end),
           each({-0.5, 0.1, 0.6}, function(y) return stroke { at = {0, 0, -0.18}, points = {{random(-3, -1), y}, {random(1, 3), y}}, width = 0.06, color = "bark" } end) }
end)

-- Lies along z.
boat = piece({ sail = false, color = "trim" }, function(o)
  local function strake(low, high, color)
    local function point(t, side, share)
      local beam = cos(90 * t) ^ 0.7
      return {side * 2.3 * beam * share ^ 0.5, (2.2 + 0.9 * t * t) * share, 6 * t * (0.8 + 0.2 * share)}
    end
    return each({-1, 1}, function(side)
      return facets { twoSided = true, color = color, mottle = 0.04, faces = each(-4, 3, function(i)
        local a, b = i / 4, (i + 1) / 4
        return { point(a, side, low), point(a, side, high), point(b, side, high), point(b, side, low) }
      end) }
    end)
  end
  return { strake(0, 0.3, "bark"), strake(0.3, 0.78, o.color), strake(0.78, 1, "pale"),
           block { at = {0, 0.6, 0}, size = {2.2, 0.15, 6}, bevel = 0, color = "wood" },
           each({-2, 2}, function(z) return box { at = {0, 1.8, z}, size = {3.7, 0.2, 0.9}, color = "wood" } end),
           o.sail and { cylinder { at = {0, 0.5, 1.5}, radius = 0.18, height = 13, sides = 5, color = "bark" },
                        facets { twoSided = true, color = "white", glow = 0.2, faces = {{{0, 13, 1.4}, {1.6, 3.8, -5}, {0, 3.4, 1.4}}, {{0, 11.5, 1.7}, {0, 3.4, 5.8}, {-1, 3.8, 1.9}}} } } }
end)

starfish = piece({ size = 1, color = "orange" }, function(o)
  return flat { plate { depth = o.size * 0.14, bevel = o.size * 0.06, points = each(0, 9, function(i)
    return { table.unpack(clock(i * 36, o.size * (i % 2 == 0 and 0.55 or 0.22)), 1, 2) }
  end) } }
end)

-- Strewn over {width, length}.
shells = piece({ size = {10, 10}, count = 12 }, function(o)
  return each(1, o.count, function()
    return cylinder { at = {jitter(o.size[1] / 2), 0.1, jitter(o.size[2] / 2)}, turn = {75, random(0, 360), 0}, radius = random(0.14, 0.26),
                      height = 0.6, taper = 0, sides = 5, color = pick { "white", "blossom", "pale" } }
  end)
end)

mooring = piece({}, function()
  return { cylinder { at = {0, -4, 0}, radius = 0.6, height = 6.6, sides = 7, bevel = 0.15, color = "bark" },
           cylinder { at = {0, 1.2, 0}, radius = 0.72, height = 0.7, sides = 7, color = "rope" } }
end)

lantern = piece({}, function()
  return { pillar { size = {1.3, 6, 1.3} }, block { at = {0, 6, 0}, size = {1.1, 1.3, 1.1}, color = "yellow", glow = 0.8 },
           frustum { at = {0, 7.3, 0}, size = {2, 1.1, 2}, taper = 0, color = "trim" } }
end)

-- Two poles and a board that says where the way leads.
signGate = piece({ sign = false }, function(o)
  return { each({-1, 1}, function(side) return cylinder { at = {side * 4.6, -3, 0}, radius = 0.45, height = 16.5, sides = 6, color = "bark" } end),
           box { at = {0, 12.4, 0}, size = {11.5, 0.7, 0.7}, color = "wood" },
           disc { at = {0, 13.2, -0.35}, radius = 2, depth = 0.3, color = "trim" },
           glyph { at = {0, 13.2, -0.65}, sign = o.sign, size = 2.6, color = "pale" } }
end)

-- Hung up to dry.
net = piece({}, function()
  local function knot(i, j) return {i - 3, 6 - j * 0.9 - 0.7 * cos((i - 3) * 30), 0} end
  return { each({-1, 1}, function(side) return cylinder { at = {side * 3.1, 0, 0}, radius = 0.22, height = 7, sides = 5, color = "bark" } end),
           each(0, 4, function(j) return tube { path = each(0, 6, function(i) return knot(i, j) end), radius = 0.06, sides = 3, color = "dark" } end),
           each(1, 5, function(i)
             return { tube { path = { knot(i, 0), knot(i, 4) }, radius = 0.06, sides = 3, color = "dark" },
                      ball { at = knot(i, 0), radius = 0.26, sides = 6, color = "orange" } }
           end) }
end)

shutters = piece({}, function()
  return { plate { size = {2, 2.8}, depth = 0.1, color = "slate" }, plate { at = {0, -1.6, 0}, size = {3, 0.4}, depth = 0.6, color = "pale" },
           each({-1, 1}, function(side) return plate { at = {side * 1.45, 0, 0}, size = {0.9, 2.8}, depth = 0.25, color = "trim" } end) }
end)

-- Whitewashed, and shut.
cottage = piece({ style = "dome" }, function(o)
  return { block { size = {14, 10.5, 12}, bevel = 0.3, color = "pale", shade = 0.15 }, block { size = {14.4, 1.2, 12.4}, color = "stone" },
           roof { at = {0, 10.5, 0}, size = {14, 5, 12}, style = o.style, color = o.style == "dome" and "trim" or "roof" },
           plate { at = {-2.8, 4, -6.1}, size = {3.8, 8}, color = "trim" }, shutters { at = {3.2, 6, -6} },
           each({-90, 90}, function(turn) return group { turn = turn, shutters { at = {0, 6, -7} } } end),
           vines { at = {5, 10.4, -6.1}, size = {3, 3} }, bush { at = {6, 0, -7.5}, size = 3.4 } }
end)

lighthouse = piece({}, function()
  return { each(0, 5, function(i)
             return cylinder { at = {0, i * 7, 0}, radius = 7 - i * 0.45, height = 7, taper = (6.55 - i * 0.45) / (7 - i * 0.45), color = i % 2 == 0 and "white" or "red" }
           end),
           cylinder { at = {0, 42, 0}, radius = 6, height = 1.2, color = "slate" },
           cylinder { at = {0, 43.2, 0}, radius = 3.2, height = 5, sides = 8, color = "yellow", glow = 1 },
           cylinder { at = {0, 48.2, 0}, radius = 4.8, height = 4.5, taper = 0, color = "red" } }
end)

-- A bollard with a keyhole in its top, which turns with its key and then sinks out of the way.
keyPost = piece({ pedestal = false, keyhole = false, key = false, usedFrom = false }, function(o)
  local height = 3.4
  return { cylinder { radius = 2.1, height = 0.35, bevel = 0.1, color = "dark" },
    object(o.pedestal) { motion = function(t) return {0, -(height - 0.5) * smooth(phase(t, 0.35, 1)), 0}, {0, 180 * smooth(phase(t, 0, 0.5)), 0} end,
      cylinder { radius = 1.5, height = height, bevel = 0.15, color = "pale", shade = 0.2 },
      cylinder { at = {0, height - 0.9, 0}, radius = 1.56, height = 0.45, color = "turquoise" },
      flat { at = {0, height, 0},
        socket(o.keyhole) { size = 2.1, sign = "key", touch = 0.5, from = o.usedFrom, key(o.key) { at = {0, 0, -0.8}, turn = {-90, 0, 0} } } } } }
end)
