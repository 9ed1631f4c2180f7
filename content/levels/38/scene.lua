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
