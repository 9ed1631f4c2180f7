-- The gear boards. Each gear is a bronze wheel on the board's face; each meshed pair is a gold rod between two hubs with
-- its lamp on it. A lamp that must light sits in a gold ring with rays; one that must stay dark sits in a black cup
-- with a dark rim, and stays a plain dark stone when the board is done.

gearRadius = 0.95

-- A gear of a board, at its place {x, y} on the board's face. Beside it, on the board, two curved arrows of a
-- quarter turn each, one each way: a finger circling the gear that far sets it turning at full speed.
function boardGear(name, p, from, o)
  o = o or {}
  local arrows = group { at = {p[1], p[2], -0.5},
    curvedArrow(gearRadius + 0.32, -40, 40, {0, 0}, "pale", 1),
    curvedArrow(gearRadius + 0.32, 220, 140, {0, 0}, "pale", 1) }
  return arrows, object(name) { at = {p[1], p[2], -0.35}, axis = "x", from = from, touch = 0.35, active = o.active,
    gear { radius = gearRadius, depth = 0.45, teeth = 10, color = "bronze" },
    -- A mark on the rim, so that a turning gear shows which way it turns.
    box { at = {0, gearRadius * 0.62, -0.5}, size = {0.22, 0.5, 0.12}, color = "turquoise" } }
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

-- The rule, beside each board. Two gears turning opposite ways light the lamp between them; turning the same way, or
-- one standing, they leave it dark. The board is done when every gold lamp is lit and every black one dark.
function gearRule(o)
  local function twoGears(y, first, second, required, lit)
    return { tube { path = {{-1.1, y, -0.1}, {1.1, y, -0.1}}, radius = 0.1, sides = 6, color = "gold", tone = 0.8 },
             each({{-1.1, first}, {1.1, second}}, function(g)
               return { disc { at = {g[1], y, 0}, radius = 0.6, depth = 0.2, sides = 10, color = "iron" },
                        glyph { at = {g[1], y, -0.25}, sign = g[2], size = 0.8, coat = 2, color = "gold" } }
             end),
             group { at = {0, y, -0.2}, scale = 0.6, lampLook(required, lit) } }
  end
  return group { at = o.at, turn = o.turn, scale = o.scale,
    mural { size = {3.8, 7.4}, face = "pale", border = "dark" },
    group { at = {0, 0, -0.25},
      twoGears(2.6, "clockwise", "anticlockwise", true, true),
      twoGears(1.1, "clockwise", "clockwise", true, false),
      twoGears(-0.4, "anticlockwise", "minus", true, false),
      stroke { points = {{-1.5, -1.3}, {1.5, -1.3}}, width = 0.08, color = "dark" },
      group { at = {-1, -2.3, 0}, scale = 0.6, lampLook(true, true) },
      group { at = {0, -2.3, 0}, scale = 0.6, lampLook(false, false) },
      glyph { at = {1.1, -2.3, 0}, sign = "sun", size = 0.8, color = "gold" } } }
end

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
  return each(only, function(i) return { boardGear(names[i + 1], gearPlaces[n][i + 1], from, opts and opts[i]) } end)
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
