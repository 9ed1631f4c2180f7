-- What the islands have in common: pads, cubes and the tablets that show a code.

local particles = import "kit/particles"

cubePose = {0, 0, 0, -48, 7, -176, 60}

-- The three temples, each with the code that leads to it.
temples = {
  { sign = "sun", color = "red", code = {"#.#", "...", "..#"} },
  { sign = "moon", color = "blue", code = {"..#", ".#.", "#.."} },
  { sign = "star", color = "green", code = {"...", ".#.", "##."} },
}

-- A round stone to stand on, between two horns.
pad = piece({ horns = "trim" }, function(o)
  return { cylinder { radius = 3.6, height = 0.5, sides = 10, color = "pale" },
           cylinder { at = {0, 0.5, 0}, radius = 2.8, height = 0.15, sides = 10, color = "slate" },
           o.horns and each({-1, 1}, function(side)
             return tube { path = {{side * 3.1, 0.3, 0}, {side * 3.7, 3.5, 0}, {side * 3.4, 7, 0}, {side * 1.9, 9.6, 0}},
                           radii = {0.6, 0.55, 0.4, 0.08}, sides = 5, color = o.horns }
           end) }
end)

-- What a pad shows while it works.
padLight = piece({}, function()
  return { group { at = {0, 0.7, 0}, components = { particles.teleport { prewarm = true } } },
           flat { at = {0, 0.7, 0}, portalEnergy { radius = 2.7 } },
           cylinder { at = {0, 0.7, 0}, radius = 2.5, height = 8, taper = 0.5, sides = 10, color = "turquoise", tone = 0.3, material = "light", castsShadow = false } }
end)

-- A cube, facing -z around its origin. With a `stem` it has nine marks of that name; they are dark, so that what is left
-- gold is what was lit on the printer.
cube = piece({ stem = false }, function(o)
  return { box { size = 1.7, bevel = 0.12, color = "gold", glow = 0.2 }, o.stem and each(0, 8, function(k)
    return patch(o.stem .. k) { at = cell(k, 3, 3, 0.48, -0.85), points = rectangle(0.42, 0.42), color = "ink", glow = 0 }
  end) }
end)

keyCube = piece({}, function()
  return { box { size = 1.7, bevel = 0.12, color = "turquoise", glow = 0.2 }, glyph { at = {0, 0, -0.85}, sign = "bolt", size = 1.2, color = "white" } }
end)

-- A code under the sign of what it opens.
codeTablet = piece({ rows = false, sign = false, ink = "white" }, function(o)
  return mural { size = {4.6, 6.2}, face = "slate", border = "bronze",
    glyph { at = {0, 2.15, 0}, sign = o.sign, size = 1.4, color = o.ink, glow = 0.4 },
    each(0, 8, function(k)
      local lit = o.rows[k // 3 + 1]:sub(k % 3 + 1, k % 3 + 1) == "#"
      return patch { at = space.add(cell(k, 3, 3, 1.35), {0, -0.85, 0}), points = rectangle(1.15, 1.15), color = lit and "gold" or "black", glow = lit and 0.6 or 0 }
    end) }
end)

-- A lever that is pulled down, on a post with a wall behind it.
leverPost = piece({}, function()
  return { block { at = {0, 0, 0.9}, size = {3.4, 7, 1.8}, color = "dark", tone = 1.2 },
           group { at = {0, 4, 0}, track { at = {0, -1.6, 0}, to = {0, 3.2}, stops = 0 }, glyph { at = {1.1, 0, 0}, turn = {0, 0, 180}, sign = "arrow", size = 0.9, color = "gold" } } }
end)

-- Its knob keeps up with a finger that pulls it from `from`, which stands that far from it.
function pullLever(name, from, distance)
  return lever(name) { at = {0, 4, 0}, turn = {-40, 0, 0}, turns = {-80, 0, 0}, length = distance / 6.2, touch = 0.7, from = from }
end

-- A barrel along z around its origin.
barrel = piece({ light = "red" }, function(o)
  return group { turn = {90, 0, 0},
    lathe { sides = 8, color = "bronze", profile = {{0, -3.6}, {1.7, -3}, {1.7, 0}, {1.1, 0.8}, {1.1, 2.8}, {1.6, 3.4}, {0, 3.2}} },
    each({-2.2, -0.8}, function(y) return cylinder { at = {0, y, 0}, radius = 1.9, height = 0.5, sides = 8, color = o.light, glow = 0.5 } end) }
end)

-- Six-sided columns of cooled lava.
basalt = piece({ height = 8, count = 5 }, function(o)
  return each(1, o.count, function(i)
    local out = i == 1 and 0 or 2.9
    return cylinder { at = {out * sin(i * 62), -1, out * cos(i * 62)}, radius = 1.7, height = 1 + o.height * (i == 1 and 1 or random(0.3, 0.8)), sides = 6,
                      color = "rock", tone = random(0.8, 1.05), top = "moss", shade = 0.3 }
  end)
end)
