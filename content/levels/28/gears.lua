-- The gear boards. Each gear is a bronze wheel on the board's face; each meshed pair is a gold rod between two hubs with
-- its lamp on it. A lamp that must light sits in a gold ring with rays; one that must stay dark sits in a black cup
-- with a dark rim, and stays a plain dark stone when the board is done.

gearRadius = 0.95

-- A gear of a board, at its place {x, y} on the board's face. Above it, on the board, two curved arrows of an eighth
-- of a turn each, both starting from the top, one ending clockwise and one anticlockwise: a finger circling the gear
-- that far either way sets it turning that way at full speed. A gear whose turning runs down by itself (`o.slows`) has
-- a black hub with a pale hourglass on it, as the board's rule shows it.
function boardGear(name, p, from, o)
  o = o or {}
  local arrows = group { at = {p[1], p[2], -0.5},
    curvedArrow(gearRadius + 0.32, 6, 51, {0, 0}, "pale", 1),
    curvedArrow(gearRadius + 0.32, -6, -51, {0, 0}, "pale", 1) }
  return arrows, object(name) { at = {p[1], p[2], -0.35}, axis = "x", from = from, touch = 0.35, active = o.active,
    gear { radius = gearRadius, depth = 0.45, teeth = 10, color = "bronze" },
    o.slows and { disc { radius = 0.56, depth = 0.7, sides = 12, color = "black" },
                  glyph { at = {0, 0, -0.72}, sign = "hourglass", size = 0.62, weight = 0.16, coat = 2, color = "pale" } } }
end

-- The rod of a pair, drawn on the board between the two gears' places.
function pairRod(a, b)
  return tube { path = {{a[1], a[2], -0.12}, {b[1], b[2], -0.12}}, radius = 0.12, sides = 6, color = "gold", tone = 0.8 }
end

-- How a lamp looks: one that must light sits in a gold ring with rays, one that must stay dark in a black cup. `lit`
-- draws it alight, for the rule's pictures; on a board the script lights it.
function lampLook(required, lit)
  if required then
    return { disc { radius = 0.58, depth = 0.12, sides = 10, color = "gold" },
             each(0, 3, function(i) return box { at = clock(i * 90 + 45, 0.75, 0), turn = {0, 0, -i * 90 - 45}, size = {0.14, 0.3, 0.1}, color = "gold" } end),
             gem { at = {0, 0, -0.25}, size = 0.55, color = lit and "yellow" or 0x6e5a3a, glow = lit and 0.95 or 0 } }
  end
  return { disc { radius = 0.6, depth = 0.12, sides = 10, color = "black" }, disc { radius = 0.42, depth = 0.2, sides = 10, color = "dark" },
           gem { at = {0, 0, -0.22}, size = 0.42, color = "red", glow = lit and 0.95 or 0.05 } }
end

-- A pair's lamp at a share t of the way from one gear to the other.
function pairLamp(name, a, b, required, t)
  local p = space.between({a[1], a[2], 0}, {b[1], b[2], 0}, t or 0.5)
  return object(name) { at = {p[1], p[2], -0.3}, lampLook(required, false) }
end

-- A gear of the rule's pictures: a flat cog, its turn painted on its face.
local cogOutline = each(0, 23, function(i)
  local r = (i % 4 < 2) and 0.52 or 0.4
  return {r * sin(360 * (i + 0.5) / 24), r * cos(360 * (i + 0.5) / 24)}
end)
-- A gear that runs down by itself has the board's black hub, its turn in pale on it, and a small hourglass beside it.
local function ruleGear(x, y, sign, slows)
  if slows then
    return { plate { at = {x, y, 0}, points = cogOutline, depth = 0.15, bevel = 0, color = "bronze" },
             patch { at = {x, y, -0.1}, points = regular(12, 0.36), coat = 2, color = "black" },
             glyph { at = {x, y, -0.12}, sign = sign, size = 0.56, coat = 3, color = "pale" },
             glyph { at = {x + 0.5, y + 0.42, -0.1}, sign = "hourglass", size = 0.34, coat = 2, color = "ink" } }
  end
  return { plate { at = {x, y, 0}, points = cogOutline, depth = 0.15, bevel = 0, color = "bronze" },
           glyph { at = {x, y, -0.1}, sign = sign, size = 0.72, coat = 2, color = "ink" } }
end

local function ruleArrow(x, y)
  return glyph { at = {x, y, 0}, turn = {0, 0, -90}, sign = "arrow", size = 0.5, color = "ink" }
end

-- A lamp of the rule, painted flat in the colours of the board's lamps.
local function ruleLamp(x, y, required, lit)
  local function ring(r, sides) return each(0, sides - 1, function(i) return {r * sin(360 * i / sides), r * cos(360 * i / sides)} end) end
  local function diamond(r) return {{0, r}, {r * 0.7, 0}, {0, -r}, {-r * 0.7, 0}} end
  local k = 0.62
  if required then
    return group { at = {x, y, 0}, scale = k,
      patch { points = ring(0.58, 10), color = "gold" },
      each(0, 3, function(i) return patch { at = clock(i * 90 + 45, 0.75, 0), turn = {0, 0, -i * 90 - 45}, points = rectangle(0.14, 0.3), color = "gold" } end),
      patch { points = diamond(0.42), coat = 2, color = lit and "yellow" or 0x6e5a3a, glow = lit and 0.95 or 0 } }
  end
  return group { at = {x, y, 0}, scale = k,
    patch { points = ring(0.6, 10), color = "black" },
    patch { points = ring(0.42, 10), coat = 2, color = lit and 0xd83a20 or "dark", glow = lit and 0.7 or 0 },
    patch { points = diamond(lit and 0.36 or 0.3), coat = 3, color = lit and 0xffb08a or "red", glow = lit and 1 or 0.05 } }
end

-- What a board opens, in the rule's last row. A board that opens nothing ("lit") shows its gold lamps lit together.
local ruleOpens = {
  lever = function() return { stroke { points = {{0, 0.35}, {0, -0.55}}, width = 0.3, color = "black" },
                              patch { at = {0, 0.3, 0}, points = rectangle(0.62, 0.62), coat = 2, color = "bronze" },
                              glyph { at = {0, 0.3, 0}, turn = {0, 0, 180}, sign = "arrow", size = 0.42, coat = 3, color = "gold" } } end,
  door = function() return { patch { points = {{-0.38, -0.55}, {-0.38, 0.5}, {0.38, 0.5}, {0.38, -0.55}}, color = "black" },
                             stroke { points = {{-0.45, -0.55}, {-0.45, 0.58}, {0.45, 0.58}, {0.45, -0.55}}, width = 0.12, color = "dark" } } end,
  lid = function() return { patch { points = {{-0.45, -0.5}, {-0.45, 0.05}, {0.45, 0.05}, {0.45, -0.5}}, color = "dark" },
                            stroke { points = {{-0.45, 0.12}, {0.3, 0.6}}, width = 0.14, color = "dark" } } end,
}

-- The rule, beside each board, as cause and effect of one pair. Two gears set turning opposite ways light their lamp;
-- the same way, or one standing, leave it dark. A gold lamp wants lighting, a black one wants staying dark, and the
-- board opens when every gold lamp is lit and every black one dark: `opens` draws what it opens ("lever", "door",
-- "lid", or "nothing" for a board that opens nothing). The gears of a row stand apart, with no rod between them, so that neither reads as driving the other.
function gearRule(o)
  local function row(x, y, first, second, required, lit)
    return { ruleGear(x - 1.85, y, first), ruleGear(x - 0.5, y, second), ruleArrow(x + 0.45, y), ruleLamp(x + 1.5, y, required, lit) }
  end
  local goal = function(x, y)
    if o.opens == "nothing" then return {} end
    if o.opens == "lit" then
      return { each({-1.7, -0.55, 0.6, 1.75}, function(dx) return ruleLamp(x + dx, y, true, true) end),
               stroke { points = {{x - 2.05, y - 0.5}, {x + 2.1, y - 0.5}}, width = 0.12, color = "gold" } }
    end
    return { ruleLamp(x - 1.6, y, true, true), ruleLamp(x - 0.45, y, false, false), ruleArrow(x + 0.45, y),
             group { at = {x + 1.5, y, -0.05}, ruleOpens[o.opens or "door"]() } }
  end
  -- A board with gears that run down shows it: one set turning stands after a while, so it is set after the others.
  local function slowRows(x, y)
    return { ruleGear(x - 1.9, y, "clockwise", true), ruleArrow(x - 0.85, y),
             glyph { at = {x - 0.1, y, 0}, sign = "hourglass", size = 0.55, color = "ink" }, ruleArrow(x + 0.6, y),
             ruleGear(x + 1.55, y, "minus", true),
             ruleGear(x - 1.9, y - 1.15, "clockwise"), ruleGear(x - 0.55, y - 1.15, "anticlockwise"), ruleArrow(x + 0.45, y - 1.15),
             ruleGear(x + 1.5, y - 1.15, "clockwise", true) }
  end
  -- Tall, the three kinds one under the other; wide, for a door's face over its board, the gold lamp's rows on the left
  -- and the black lamp's and the goal on the right. The rows of the gears that run down come last: under the rest, or
  -- in a third column.
  local slow = o.slow and 1 or 0
  local dx = o.wide and -2.5 * slow or 0
  local face = o.wide and {
      row(-2.5 + dx, 1.3, "clockwise", "anticlockwise", true, true),
      row(-2.5 + dx, 0.15, "clockwise", "clockwise", true, false),
      row(-2.5 + dx, -1.0, "clockwise", "minus", true, false),
      stroke { points = {{dx, 1.9}, {dx, -1.6}}, width = 0.07, color = "dark" },
      row(2.5 + dx, 1.3, "clockwise", "clockwise", false, false),
      row(2.5 + dx, 0.15, "clockwise", "anticlockwise", false, true),
      stroke { points = {{0.5 + dx, -0.45}, {4.5 + dx, -0.45}}, width = 0.07, color = "dark" },
      goal(2.5 + dx, -1.1),
      o.slow and { stroke { points = {{2.5, 1.9}, {2.5, -1.6}}, width = 0.07, color = "dark" }, slowRows(5.1, 0.9) },
    } or {
      row(0, 3.4, "clockwise", "anticlockwise", true, true),
      row(0, 2.25, "clockwise", "clockwise", true, false),
      row(0, 1.1, "clockwise", "minus", true, false),
      stroke { points = {{-2, 0.35}, {2, 0.35}}, width = 0.07, color = "dark" },
      row(0, -0.4, "clockwise", "clockwise", false, false),
      row(0, -1.55, "clockwise", "anticlockwise", false, true),
      o.opens ~= "nothing" and stroke { points = {{-2, -2.3}, {2, -2.3}}, width = 0.07, color = "dark" },
      goal(0, -3.3),
      o.slow and { stroke { points = {{-2, -4.05}, {2, -4.05}}, width = 0.07, color = "dark" }, slowRows(0, -4.8) },
    }
  local short = not o.wide and o.opens == "nothing"
  local size = o.wide and {9.6 + 5 * slow, 3.8} or {4.6, (short and 6.9 or 8.8) + 2.5 * slow}
  return group { at = o.at, turn = o.turn, scale = o.scale,
    group { at = {0, (short and 0.95 or 0) - 1.25 * slow, 0}, mural { size = size, face = "pale", border = "dark" } },
    group { at = {0, 0, -0.25}, face } }
end

-- The gears of each puzzle that run down by themselves, by gear index.
gearSlows = { [0] = {2, 5}, [2] = {4} }

-- A board's back plate, `size` across, in the plane of its gears.
function boardPlate(size)
  return box { at = {0, 0, 0.25}, size = {size[1], size[2], 0.5}, color = "slate" }
end

-- Gear places of each puzzle, by gear index, on a face about 11 across.
gearPlaces = {
  [0] = each(0, 5, function(i) local p = clock(i * 60, 3.4); return {p[1], p[2]} end),
  [1] = {{0, 0}, {-3, 0}, {3, 0}},
  [2] = {{-3, 3}, {0, 3}, {3, 3}, {3, 0}, {0, 0}, {-3, 0}, {-3, -3}, {0, -3}, {3, -3}},
  [3] = {{-2.6, -3.2}, {2.6, -3.2}, {3.6, 1.4}, {1.3, 3.8}, {-1.3, 3.8}, {-3.6, 1.4}},
  [4] = {{-3.6, -1.6}, {3.6, -1.6}, {3.2, 2.8}, {0, 4.2}, {-3.2, 2.8}, {1.6, -4.4}, {-1.6, -4.4}},
  [5] = {{-4.2, -2.4}, {-1.6, -2.4}, {-1.6, 2.6}, {-4.2, 2.6}, {1.6, -2.4}, {4.2, -2.4}, {4.2, 2.6}, {1.6, 2.6}},
  [6] = {{-4, -2.6}, {-2, -3.8}, {0, -4.3}, {2, -3.8}, {4, -2.6}, {1.8, 1.4}, {-1.8, 1.4}},
}

-- The pairs of each puzzle: first and second gear, lamp, whether it must light, and where along the rod it sits.
local r, o = true, false
gearPairs = {
  [0] = {{0, 1, "r1hint12", r}, {1, 2, "r1hint23", r}, {2, 3, "r1hint34", r}, {3, 4, "r1hint45", r}, {4, 5, "r1hint56", r},
         {5, 0, "r1hint16", r}, {0, 3, "r1hint14", r, 0.3}, {2, 5, "r1hint36", r, 0.3}, {1, 4, "r1hint25", r, 0.3}},
  [1] = {{0, 1, "r2hint12", r}, {0, 2, "r2hint13", r}},
  [2] = {{0, 1, "r4hint12", r}, {1, 2, "r4hint23", r}, {2, 3, "r4hint34", r}, {3, 4, "r4hint45", r}, {4, 5, "r4hint56", r},
         {5, 6, "r4hint67", r}, {6, 7, "r4hint78", r}, {7, 8, "r4hint89", r}, {1, 4, "r4hint25", r}, {4, 7, "r4hint58", r}},
  [3] = {{0, 1, "r5hint01", o}, {1, 2, "r5hint12", o}, {2, 3, "r5hint23", r}, {3, 4, "r5hint34", o}, {3, 5, "r5hint35", o, 0.3},
         {2, 4, "r5hint24", r, 0.3}, {0, 4, "r5hint04", r, 0.35}, {2, 5, "r5hint25", r, 0.7}, {0, 5, "r5hint05", r, 0.35}},
  [4] = {{0, 1, "r6hint01", r}, {1, 2, "r6hint12", r, 0.25}, {2, 3, "r6hint23", r}, {3, 4, "r6hint34", r}, {1, 5, "r6hint15", r},
         {4, 5, "r6hint45", o, 0.3}, {5, 6, "r6hint56", o}, {0, 6, "r6hint06", o}},
  [5] = {{0, 1, "r7hint01", o}, {1, 2, "r7hint12", r, 0.3}, {1, 2, "r7hint12a", r, 0.72}, {2, 3, "r7hint23", o},
         {0, 3, "r7hint03", r, 0.3}, {0, 3, "r7hint03a", r, 0.72}, {4, 5, "r7hint45", o}, {5, 6, "r7hint56", r, 0.3},
         {5, 6, "r7hint56a", r, 0.72}, {6, 7, "r7hint67", o}, {4, 7, "r7hint47", r, 0.3}, {4, 7, "r7hint47a", r, 0.72}},
  [6] = {{0, 1, "r8hint01", o}, {1, 2, "r8hint12", o}, {2, 3, "r8hint23", o}, {3, 4, "r8hint34", o}, {0, 6, "r8hint06", r},
         {1, 6, "r8hint16", o, 0.4}, {2, 6, "r8hint26", r, 0.4}, {2, 5, "r8hint25", r, 0.4}, {3, 5, "r8hint35", o, 0.4},
         {4, 5, "r8hint45", r}, {5, 6, "r8hint56", o}},
}

-- The gears of puzzle `n` whose names are listed, in the order listed, and the lamps and rods of the pairs named.
-- `names[i]` is the name of gear i - 1.
function gearsOf(n, names, only, from, opts)
  local slows = {}
  for _, i in ipairs(gearSlows[n] or {}) do slows[i] = true end
  return each(only, function(i)
    local o = { active = opts and opts[i] and opts[i].active, slows = slows[i] }
    return { boardGear(names[i + 1], gearPlaces[n][i + 1], from, o) }
  end)
end
function lampsOf(n, only)
  local wanted = {}
  for _, name in ipairs(only) do wanted[name] = true end
  local out = {}
  for _, pair in ipairs(gearPairs[n]) do
    if wanted[pair[3]] then
      out[#out + 1] = pairLamp(pair[3], gearPlaces[n][pair[1] + 1], gearPlaces[n][pair[2] + 1], pair[4], pair[5])
    end
  end
  return out
end
function rodsOf(n)
  return each(gearPairs[n], function(pair) return pairRod(gearPlaces[n][pair[1] + 1], gearPlaces[n][pair[2] + 1]) end)
end
