-- The staircase on its turntable, the holder of its keys and the ice with the first key.

local width, rise, run = 5, upper + 0.4, 12
local deckFrom = 2 + run

-- The staircase, written pointing at +z, at its rest towards the upper left door. Its viewpoint at the top sees what
-- its deck points at.
object "rotatingStairs" { turn = -sweep, turns = {0, 2 * sweep, 0}, frames = 96,
  cylinder { radius = 4.6, height = 0.5, sides = 20, bevel = 0.12, color = "dark", tone = 1.2 },
  -- A tongue out of the turntable's right, which the holder sees, at the mark of where the staircase has stopped.
  block { at = {5.2, 0.4, 0}, size = {1.6, 0.2, 0.5}, color = "bronze" },
  flat { at = {0, 0.52, 0}, stroke { points = arc(3.9, 0, 360), width = 0.22, color = "bronze" } },
  stairs { at = {0, 0.5, 2}, size = {width, rise - 0.5, run}, cheeks = false },
  -- The deck, and its railings, which stop short of the doors.
  block { at = {0, rise - 0.5, (deckFrom + deckEnd) / 2}, size = {width, 0.5, deckEnd - deckFrom}, color = "paving" },
  block { at = {0, rise - 1.6, deckFrom + 1}, size = {width - 1, 1.1, 2}, color = "stone" },
  each({-1, 1}, function(side)
    local x = side * (width / 2 + 0.3)
    return { tube { path = {{x, 1.6, 1.2}, {x, rise + 1.6, deckFrom}, {x, rise + 1.6, deckEnd - 3}}, radius = 0.16, sides = 6, color = "bronze" },
             each({{1.2, 0.5}, {deckFrom / 2 + 1, rise / 2}, {deckFrom, rise}, {deckEnd - 3, rise}}, function(p)
               return cylinder { at = {x, p[2], p[1]}, radius = 0.14, height = 1.7, sides = 6, color = "bronze" }
             end) }
  end),
  zoom "stairsUpZoom" { at = {0, 2.4, 4.4}, size = {width + 0.4, 4.2, 5}, from = "camStairs" },
  view "camStairsVia" { at = {0, rise / 2 + 7, deckFrom / 2 + 1} },
  -- It stands on the right of the deck and looks a little right, so that from the middle position the gate between
  -- the portal and the right house is in sight beside the portal.
  view "camTopStairs" { at = {2, rise + 7, deckFrom}, look = {3.4, rise + 5.6, upperWall} },
  zoom "topInsideZoom" { at = {0, rise + 4.6, deckEnd + 0.4}, size = {6.6, 9, 1.2}, from = "camTopStairs" },
}
object "Cylinder" { cylinder { radius = 5.4, height = 0.3, sides = 24, color = "stone" } }
-- Where the staircase can point, painted on the courtyard: a groove round its foot with three marks, a quarter turn
-- to the right of where it points, where the tongue of the turntable comes to rest on them.
local function stopMark(t, size, color)
  local angle = stairAngle(t) + 90
  return patch { points = each(regular(3, size, 180), function(p)
    return {p[1] + 6.2 * sin(angle), p[2] + 6.2 * cos(angle)} end), color = color }
end
-- And where it faces the gate in the upper wall, which it passes but never rests on: a band in the colour of the gate's
-- boss over the whole stretch in which the gate opens, with the gate drawn beside it. The tongue must stop on the band.
local gateFrom, gateTo = stairAngle(0.6304201) + 90, stairAngle(0.7914914) + 90
local gateMiddle = (gateFrom + gateTo) / 2
flat { at = {0, 0.32, 0}, each({0, 0.5, 1}, function(t) return stopMark(t, 0.7, "gold") end),
  stroke { at = {0, 0, -0.01}, points = arc(6.35, gateFrom, gateTo), width = 1.2, color = "turquoise", glow = 0.45 },
  each({gateFrom, gateTo}, function(a)
    return stroke { at = {0, 0, -0.02}, points = {{5.75 * sin(a), 5.75 * cos(a)}, {7 * sin(a), 7 * cos(a)}}, width = 0.14, color = "white", glow = 0.4 }
  end),
  group { at = {0, 0, -0.02}, grilleSign({8.1 * sin(gateMiddle), 8.1 * cos(gateMiddle), 0}, 1.4, "turquoise") } }

-- Under the gate, on the face of the terrace's wall, where the staircase stops when a key is taken out on time: on its
-- way from the portal round to the right house it is stopped half-way, facing the gate.
local gateAt = stairAngle((0.6304201 + 0.7914914) / 2)
facingIn(gateAt + 7, terraceEdge - 0.95, 0, {
  plate { at = {0, 5.3, 0}, size = {9.4, 7}, depth = 0.12, color = "dark" },
  frame { at = {0, 5.3, -0.12}, size = {9.4, 7}, width = 0.24, depth = 0.06, color = "pale" },
  stairDial { position = {0, 2.2, -0.14}, radius = 3.8, size = 1.5, faint = 0.75, from = 0, to = 45, at = gateAt,
              places = { {-45, "triangle"}, {0, "circles"}, {gateAt, "grille"}, {45, "squares"} } },
})

-- The holder ---------------------------------------------------------------------------------------------------------------

view "camStairs" { at = {0.2, 8.2, -23}, look = {0.2, 3, -8} }

-- The slots in three groups, each in an outline of its own. A group with a key in every slot turns the staircase to
-- where the staircase drawn above it points, at the sign that the place up there bears. Any key fits any slot, and
-- each shows the key that goes into it.
local slots = {
  { "triPlace", "triPlaced", 3, {-2.2, -0.75} },
  { "circlePlace1", "circledPlaced1", 16, {-0.65, -1.45} }, { "circlePlace2", "circledPlaced2", 16, {0.65, -1.45} },
  { "circlePlace3", "circledPlaced3", 16, {0, -0.35} },
  { "squarePlace1", "squarePlaced1", 4, {2.2, -1.45} }, { "squarePlace2", "squarePlaced2", 4, {2.2, -0.35} },
}
-- For each group: its outline's middle and size, and where the staircase that it sends stands, pointing at the place
-- that the group sends it to.
local groups = {
  { {-2.2, -0.75}, {1.2, 1.2}, {-2.12, 0.3}, -45 },
  { {0, -0.9}, {2.6, 2.3}, {0, 0.65}, 0 },
  { {2.2, -0.9}, {1.2, 2.3}, {2.1, 0.65}, 45 },
}
-- A mark of a slot, `size` across, with a key in it: the triangle's or a square.
local function fullSlot(x, corners, size)
  local outline = corners == 3 and regular(3, size * 0.62) or rectangle(size, size)
  return group { at = {x, 0, 0}, patch { points = outline, color = "black" },
                 stroke { at = {0, 0, -0.01}, points = outline, closed = true, width = 0.07, color = "bronze" },
                 glyph { at = {0, corners == 3 and -0.06 or 0, -0.02}, sign = "key", size = size * (corners == 3 and 0.5 or 0.7), weight = 0.16, color = "gold" } }
end
-- The triangle outweighs the squares: keys in the triangle and in both squares turn the staircase to the triangle.
local triangleFirst = group { at = {0.9, -2.72, -0.02},
  fullSlot(-1.75, 3, 0.62), glyph { at = {-1.2, 0, 0}, sign = "plus", size = 0.36, weight = 0.16, color = "pale" },
  fullSlot(-0.68, 4, 0.48), fullSlot(-0.12, 4, 0.48),
  group { at = {0.5, 0, 0}, turn = {0, 0, -90}, glyph { sign = "arrow", size = 0.4, color = "pale" } },
  stairDial { position = {1.45, -0.32, 0}, at = -45, radius = 0.72, size = 0.34, faint = 0.6,
              places = { {-45, "triangle"}, {45, "squares"} } } }

-- The board is taller than its slots need, and they stand high on it, so that this rule fits along its foot.
lectern "holderKeys" { at = {-2.6, 3.1, -9.6}, turn = 12, size = {6.5, 5.9}, height = 3.1, slope = 46,
  group { at = {0, 0.45, 0}, triangleFirst,
  each(groups, function(g)
    return { group { at = {g[1][1], g[1][2], -0.02}, frame { size = g[2], width = 0.07, depth = 0.05, color = "pale" } },
             stairDial { position = {g[3][1], g[3][2], -0.02}, at = g[4], radius = 1.1, size = 0.62, faint = 0.55 } }
  end),
  -- A key in a slot comes back out with a tap: a slot with its key, an arrow, and the key back in a place of the bag
  -- along the foot of the screen, a dark ring with a broken rim.
  group { at = {-2.65, -2.05, -0.02}, disc { radius = 0.27, depth = 0.06, color = "black" },
          frame { size = {0.6, 0.6}, width = 0.06, depth = 0.08, color = "pale" },
          glyph { at = {0, 0, -0.07}, sign = "key", size = 0.38, color = "pale" } },
  group { at = {-2.12, -2.05, -0.02}, turn = {0, 0, -90}, glyph { sign = "arrow", size = 0.4, color = "pale" } },
  group { at = {-1.56, -2.05, -0.02}, disc { radius = 0.32, depth = 0.04, color = "black", tone = 1.6 },
          each(0, 7, function(i) return stroke { at = {0, 0, -0.05}, points = arc(0.3, i * 45 + 8, i * 45 + 32), width = 0.04, color = "pale" } end),
          glyph { at = {0, 0, -0.07}, sign = "key", size = 0.4, color = "gold" } },
  each(slots, function(s)
    local at = s[4]
    -- An empty slot shows only the faint outline of a key. The key shown in a full one has no stone, for it stands
    -- for whichever key was put in.
    return { socket(s[1]) { at = {at[1], at[2], 0}, size = 0.85, corners = s[3], from = "camStairs", touch = 0.15 },
             glyph { at = {at[1], at[2], -0.13}, sign = "key", size = 0.5, weight = 0.06, color = "rock" },
             insertedKey(s[2]) { at = {at[1], at[2], -0.14}, scale = 0.4, stone = "dark" } }
  end) },
}
-- It lies in sight of the way in as well as of the holder, and can be picked up from either.
note "note1" { at = {-2.2, 0.35, -14.6}, turn = {82, 30, 0}, from = {"camMain", "camStairs"} }

-- The ice ---------------------------------------------------------------------------------------------------------------------

-- The first key on its block, in ice that three taps break: a crack, a deeper crack, and the burst.
local iceGlass = { name = "IceGlass", shader = "Glass", _Color = { 0xB8E4F4, 0.55 } }
local iceSize = {3.6, 4.4, 3.6}
local function cracks(count, spread)
  return each(1, count, function(i)
    local x = -1.2 + 2.4 * (i - 0.5) / count
    return stroke { at = {0, 0, -iceSize[3] / 2 - 0.02},
                    points = {{x, 4.1}, {x + jitter(spread), 3.1}, {x + jitter(spread), 2.1}, {x + jitter(spread), 0.8}},
                    width = 0.1, color = "white", glow = 0.4 }
  end)
end

group { at = {3.9, 0, -10}, turn = -14,
  object "p2Bottom" { block { size = {1.8, 1.4, 1.8}, color = "dark", tone = 1.2 },
    item "item_key1" { at = {0, 2.3, 0}, turn = {0, 0, 20}, pose = {0, 0, 0, -132.19, 69.3, -77.3, 16}, from = "camStairs", touch = 0.1,
                       key { stone = "red" } } },
  object "ice1" { block { size = iceSize, bevel = 0.4, material = iceGlass, top = "snow" } },
  object "iceCrack1" { group { at = {0, 0, 0}, cracks(1, 0.3) } },
  object "ice2" { block { size = iceSize, bevel = 0.4, material = iceGlass, top = "snow" }, cracks(3, 0.5) },
  object "ice3" { block { size = iceSize, bevel = 0.4, material = iceGlass, top = "snow" }, cracks(6, 0.7),
    each({-1, 1}, function(side) return stroke { at = {0, 0, -iceSize[3] / 2 - 0.02}, points = {{side * 1.7, 2.6}, {0, 2.2}, {side * -1.7, 1.4}}, width = 0.1, color = "white" } end) },
  each({{"iceImplode1", -1, 0.6}, {"iceImplode2", 1, 0.4}, {"iceImplode3", 0.2, -1}}, function(p)
    local name, x, z = table.unpack(p)
    return object(name) { at = {x * 0.9, 0, z * 0.9}, frames = 24, motion = function(t)
        local out = smooth(t)
        return {x * 2.6 * out, 1.2 * sin(180 * t), z * 2.6 * out}, {0, 60 * x * out, -x * 70 * out}
      end,
      lump { at = {0, 1.2, 0}, size = {1.8, 1.4, 1.6}, rough = 0.25, material = iceGlass } }
  end),
  zoom "destroyIce" { at = {0, 2.3, 0}, size = {4.2, 4.9, 4.2}, from = "camStairs" },
}
