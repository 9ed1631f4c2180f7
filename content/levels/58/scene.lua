-- The ice temple of lasers. A snowy court (around the origin) opens three ways: left (-x) to the first door, whose
-- board opens the stair up to the first platform with the first temple and the right laser gun; right (+x) to the
-- frozen stairs up to the terrace of the three turning columns, the second temple and the laser door, beyond which a
-- court holds two more boards and the left gun; and ahead (+z) over a gorge to the turning column of four boards and
-- the portal. The guns stand high, and their beams cross the gorge at the height of the terrace.

theme "frost" { sun = {200, 28} }

particles = import "kit/particles"
boards = include "levels/58/boards"

-- The heights of the court, of the platform and terrace, and of a beam above them.
courtY, highY = 0, 10

-- The shell of a temple, written facing +z with its door at the origin: a front wall of thickness `front` round a
-- doorway `opening` wide and high whose jambs stand `jamb` from the middle, walls `height` high to `width` either side
-- and `depth` back, a flat stone roof with a cornice, and a paved floor; piers at its front corners and a `banner` of
-- that size either side of the door.
function templeShell(o)
  local half, depth, height, jamb = o.width, o.depth, o.height, o.jamb
  local lintel = o.opening[2] + 0.3
  return {
    each({-1, 1}, function(side)
      return wall { at = {side * (jamb + half) / 2, 0, 0}, size = {half - jamb, height, o.front}, course = 3, top = "snow" }
    end),
    wall { at = {0, lintel, 0}, size = {2 * jamb + 0.2, height - lintel, o.front}, course = 2.6, top = "snow" },
    doorway { opening = o.opening, depth = o.front + 0.8, sign = o.sign },
    each({-1, 1}, function(side)
      return group { at = {side * half, 0, depth / 2}, turn = 90, wall { size = {depth + 1, height, 2}, course = 3, top = "snow" } }
    end),
    wall { at = {0, 0, depth}, size = {2 * half + 2, height, 2}, course = 3, top = "snow" },
    box { at = {0, height + 0.5, depth / 2}, size = {2 * half + 1.6, 1, depth + 2.4}, color = "pale", top = "snow" },
    box { at = {0, height - 0.2, -o.front / 2 - 0.1}, size = {2 * half + 2.2, 0.6, 0.8}, color = "trim" },
    paving { at = {0, 0.03, depth / 2 - 0.5}, size = {2 * half - 2, depth - 1}, worn = 0.05 },
    -- Inside, a dark plinth along the foot of the walls, a pale cornice under the roof and stone beams across it.
    each({-1, 1}, function(side)
      return { block { at = {side * (half - 1.25), 0, depth / 2}, size = {0.5, 0.8, depth - 1.6}, color = "dark", tone = 1.15 },
               block { at = {side * (half - 1.45), height - 0.8, depth / 2}, size = {0.9, 0.8, depth - 1.6}, color = "pale" } }
    end),
    block { at = {0, 0, depth - 1.25}, size = {2 * half - 2, 0.8, 0.5}, color = "dark", tone = 1.15 },
    block { at = {0, height - 0.8, depth - 1.45}, size = {2 * half - 2, 0.8, 0.9}, color = "pale" },
    block { at = {0, height - 0.8, o.front / 2 + 0.45}, size = {2 * half - 2, 0.8, 0.9}, color = "pale" },
    each({0.3, 0.65}, function(t)
      return block { at = {0, height - 1.5, depth * t}, size = {2 * half - 2.2, 1, 1.3}, color = "pale", tone = 0.95 }
    end),
    -- A red runner from the door to the back wall.
    flat { at = {0, 0.17, depth / 2}, plate { size = {5, depth - 5}, depth = 0.1, bevel = 0, color = "trim", tone = 0.8 },
           frame { at = {0, 0, -0.1}, size = {4.4, depth - 5.6}, width = 0.3, depth = 0.05, color = "pale" } },
    -- Outside, a pier at each front corner, and a banner either side of the door.
    each({-1, 1}, function(side)
      return { pillar { at = {side * (half + 0.2), 0, -o.front / 2 - 0.2}, size = {2.6, height + 0.6, 2.6} },
               banner { at = {side * (jamb + half) / 2, height - 0.9, -o.front / 2 - 0.15}, size = o.banner } }
    end),
  }
end

include "levels/58/start"
include "levels/58/left"
include "levels/58/terrace"
include "levels/58/temple2"
include "levels/58/far"

horizon { at = {0, -60, 80}, floor = "snow", hills = 16, distance = 620, height = 200, peak = "snow" }
group { at = {20, 40, 80}, components = { particles.snow { box = {220, 6, 240}, rate = 30 } } }
each({{-140, -60, 60, 80, 150}, {180, -60, 80, 80, 140}, {-170, -60, 240, 110, 150}, {120, -60, 290, 100, 140}},
  function(p) return crag { at = {p[1], p[2], p[3]}, size = {p[4], p[5], p[4] * 0.8}, cap = "snow" } end)
-- Nearer mountains round the terrace and the far side, between the crags and the horizon.
each({{330, 40, 200, 150}, {290, 330, 240, 170}, {40, 440, 260, 160}, {-280, 360, 220, 140}, {310, -150, 220, 130}},
  function(p) return hill { at = {p[1], -60, p[2]}, size = {p[3], p[4], p[3] * 0.8}, peak = "snow" } end)
