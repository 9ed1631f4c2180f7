-- The tower of dominoes, in the sand. Two chains of standing stones lead up the plaza to the tower's door; inside, a
-- roofless stair climbs six landings, and on four of them a pair of slabs stands across the way up. From the sixth an
-- inner door gives onto the tower's top: a bridge to the portal room, with a small room on either side.
-- The level is written facing +z, the way the player walks in.

theme "oasis" { sun = {200, 58} }

particles = import "kit/particles"

-- A landing's floor and the flight that climbs from it: landing k stands `rise` higher and `run` further than the last.
rise, run, landingDepth = 5, 24, 18
function landingAt(k) return {0, rise * (k - 1), 14 + run * (k - 1)} end

-- A stone with a digit, as the rings' stones and their targets are drawn. `size` is its radius.
function digitStone(digit, size, color)
  return group {
    disc { radius = size, depth = 0.35, bevel = 0.1, sides = 16, color = color or "pale" },
    glyph { at = {0, 0, -0.36}, sign = digit, size = size * 1.1, weight = 0.16, coat = 2, color = "ink" },
  }
end

-- The sign of a press that is held, painted flat: a hand pressing down with its forefinger, and under it the
-- hourglass of the while that it stays there. Open, with no ring round it, so that it never reads as one more stone or
-- a button.
function holdSign(size, color, tone)
  local s = size
  local paint = { coat = 3, color = color, tone = tone }
  local function with(t) for k, v in pairs(paint) do t[k] = v end return t end
  return group {
    -- The hand: its forefinger down to the tip, the other fingers curled beside it.
    patch(with { at = {s * 0.1, s * 0.56, 0}, points = rectangle(s * 0.34, s * 0.3, s * 0.1) }),
    each(0, 2, function(k) return patch(with { at = {s * (0.02 + 0.11 * k), s * 0.41, 0}, points = regular(6, s * 0.065) }) end),
    stroke(with { points = {{-s * 0.1, s * 0.64}, {-s * 0.1, s * 0.14}}, width = s * 0.15 }),
    patch(with { at = {-s * 0.1, s * 0.14, 0}, points = regular(8, s * 0.075) }),
    stroke(with { points = {{-s * 0.22, 0}, {s * 0.22, 0}}, width = s * 0.05 }),
    glyph(with { at = {0, -s * 0.28, -0.01}, sign = "hourglass", size = s * 0.42, weight = 0.16 }),
  }
end

-- How every ring of stones plays, on a strip of slate beside it: watched a while (the eye and the hourglass) its stones
-- move on round it by themselves (the turning arrow); a finger kept on a slot (the hand pressing over the hourglass)
-- keeps that slot's stone while the others pass it. Painted, with no frame and no stones, so that nobody takes it for a
-- goal.
function ringRule(width)
  local step = width / 5.6
  local function sign(x, name) return group { at = {x * step, 0, -0.06}, glyph { sign = name, size = 0.62, weight = 0.14, coat = 2, color = "pale" } } end
  return group {
    plate { size = {width, 1.25}, depth = 0.1, bevel = 0.03, color = "slate" },
    sign(-2.2, "eye"), sign(-1.3, "hourglass"), sign(-0.4, "clockwise"),
    box { at = {0.35 * step, 0, -0.06}, size = {0.06, 0.9, 0.04}, color = "pale" },
    group { at = {1.75 * step, 0, -0.06}, holdSign(0.9, "pale") },
  }
end

-- The goal of a ring: lit, in a green frame beside the ring, with its stones drawn where the ring's slots are, from the
-- top clockwise. With two arrangements each has a card of its own, and the stroke between them says that either will
-- do. Where the order from the top slot counts, that slot's stone lies on a gold star in a gold ring, as on the ring.
function ringGoal(o)
  local n, count = #o.digits[1], #o.digits
  local cell, gap = o.radius * 2 + 1.3, 1.6
  return group { at = o.at,
    each(o.digits, function(digits, k)
      return group { at = {(k - (count + 1) / 2) * (cell + gap), 0, 0},
        mural { size = {cell, cell}, depth = 0.25, face = "paper", border = "green", glow = 0.35 },
        group { at = {0, 0, -0.26},
          o.marked and group { at = clock(0, o.radius, 0), topMark(o.stone) } or nil,
          each(digits, function(digit, i) return group { at = clock((i - 1) * 360 / n, o.radius, 0), digitStone(digit, o.stone, "stone") } end),
          o.check and glyph { sign = "circle", size = o.check, coat = 2, color = "green", glow = 0.4 } or nil },
        k > 1 and group { at = {-(cell + gap) / 2, 0, -0.1}, glyph { sign = "slash", size = 1.2, weight = 0.2, coat = 2, color = "green", glow = 0.3 } } or nil }
    end),
  }
end

-- The mark of the slot that the order is read from: a gold star behind its stone, in a gold ring round it.
function topMark(stone)
  return group {
    patch { points = starPoints(stone * 2.5), color = "gold", glow = 0.45 },
    stroke { at = {0, 0, -0.01}, points = arc(stone * 1.8, 0, 360), width = stone * 0.2, closed = true, coat = 2, color = "gold", glow = 0.45 },
  }
end

-- The points of a five-pointed star of that radius, one point straight up.
function starPoints(radius)
  return each(0, 9, function(i)
    local r = i % 2 == 0 and radius or radius * 0.45
    return {r * sin(36 * i), r * cos(36 * i)}
  end)
end

-- A domino of the kit of this tower: a slab on its origin, with pips on its face so that it reads as one.
function dominoLooks(size, counts)
  local width, height, depth = table.unpack(size)
  return group {
    block { size = size, color = "pale", bevel = 0.12 },
    box { at = {0, height / 2, -depth / 2 - 0.02}, size = {width * 0.86, 0.12, 0.06}, color = "dark" },
    each({1, -1}, function(half)
      return group { at = {0, height / 2 + half * height / 4, -depth / 2 - 0.03},
        pips { count = counts[half == 1 and 1 or 2], size = math.min(width, height / 2) * 0.7, coat = 2, color = "dark" } }
    end),
  }
end

include "levels/38/plaza"
include "levels/38/stair"
include "levels/38/top"

-- The world around ---------------------------------------------------------------------------------------------------

island { at = {0, 0, 50}, size = {260, 300}, depth = 20, squareness = 6, growth = 0, surface = "sand" }
horizon { at = {0, -20, 0}, floor = "sand", dunes = true, hills = 14, distance = 420, height = 60 }
pyramid { at = {-110, -1, 250}, size = {90, 54} }
pyramid { at = {130, -1, 170}, size = {60, 36}, steps = 6 }
dune { at = {-70, 0, -40}, size = {80, 9, 30} }
dune { at = {80, 0, 20}, size = {70, 8, 26} }

-- The sand that each fall pours from the stones: the two chains', the four floors' and the bridge's.
sandDrop "FallingSand2" { at = {-9, 6, -20}, turn = 90, width = 22 }
sandDrop "FallingSand2 (1)" { at = {9, 6, -20}, turn = 90, width = 22 }
sandDrop "FallingSand2 (3)" { at = space.add(landingAt(1), {0, 9.5, 16.5}), width = 16 }
sandDrop "FallingSand2 (4)" { at = space.add(landingAt(2), {0, 9.5, 16.5}), width = 16 }
sandDrop "FallingSand2 (5)" { at = space.add(landingAt(4), {0, 9.5, 16.5}), width = 16 }
sandDrop "FallingSand2 (6)" { at = space.add(landingAt(5), {0, 9.5, 16.5}), width = 16 }
sandDrop "FallingSand2 (7)" { at = {0, 36, 176}, turn = 90, width = 12 }
