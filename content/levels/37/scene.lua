-- The old fig of the oasis. The court lies to the south of its trunk; wooden floors climb northwards past the trunk,
-- the first on the south side at 10, the second round the trunk at 20, and the top terrace of sandstone at 32 with the
-- portal door. A branch reaches east over the first floor and another north-west over the second to the column.

theme "oasis" { sun = {200, 60} }

particles = import "kit/particles"

floors = { first = 10, second = 20, top = 32 }
trunkAt = {-6, 0, 40}

-- A ladder from its foot, `height` high, leaning on nothing: two rails and a rung every 1.25, except the rungs `missing`.
function ladder(o)
  local height, missing = o.height, {}
  for _, k in ipairs(o.missing or {}) do missing[k] = true end
  local count = math.floor(height / 1.25)
  return group { at = o.at, turn = o.turn,
    each({-1, 1}, function(side) return box { at = {side * 1.2, height / 2, 0}, size = {0.32, height, 0.32}, color = "wood" } end),
    each(1, count, function(k)
      return not missing[k] and box { at = {0, k * 1.25, 0}, size = {2.4, 0.24, 0.36}, color = "wood", tone = 0.9 } or nil
    end),
  }
end

-- A rung of a ladder at its `k`th place, as a piece that is put in.
function rungAt(k) return {0, k * 1.25, 0} end

-- A floor of planks `size` = {width, depth} with its top at the origin, on sandstone piers down to `down`: at its
-- corners, or where `piers` puts them, as fractions of the way from its middle to a corner.
function deck(o)
  local w, d = table.unpack(o.size)
  return group { at = o.at,
    box { at = {0, -0.4, 0}, size = {w, 0.8, d}, color = "wood", shade = 0.25 },
    each(0, math.floor(w / 2) - 1, function(i)
      return box { at = {-w / 2 + 1 + i * 2, 0.02, 0}, size = {0.08, 0.04, d - 0.2}, color = "bark" }
    end),
    o.down and each(o.piers or {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}, function(c)
      return pillar { at = {c[1] * (w / 2 - 1.5), -o.down, c[2] * (d / 2 - 1.5)}, size = {2.2, o.down - 0.8, 2.2}, color = "stone" }
    end) or nil,
    o.rails and each(o.rails, function(r)
      return group { at = r.at, turn = r.turn or 0, balustrade { length = r.length, height = 2.2, color = "pale" } }
    end) or nil,
  }
end

-- How a mover looks: a round stone set flush in its board, pale in front and gold behind. Rising, it comes out of
-- the board and turns over, so that one that is up shows its gold face and a blue rim.
function moverStone(name, size)
  return object(name) { slides = {0, 0, -0.7}, turns = {180, 0, 0}, eased = false, frames = 24,
    cylinder { turn = {-90, 0, 0}, at = {0, 0, 0.14}, radius = size / 2, height = 0.28, sides = 14, color = "pale" },
    disc { at = {0, 0, 0.15}, radius = size / 2 + 0.02, depth = 0.04, sides = 14, color = "gold", glow = 0.5 },
    group { at = {0, 0, 0.15}, turn = {0, 180, 0}, patch { points = regular(10, size * 0.28), color = "trim", glow = 0.3 } } }
end

-- The way a rotator's pointer must go in one hold, round its rim in degrees clockwise from up: a bar where the hold
-- begins and a head where it ends, the line widening from `inner` to `outer` so that a sweep of more than a turn shows
-- passing its own start, and an hourglass past the head: the finger stays down there until the last stone is out.
-- Where the pointer rests elsewhere, a pale line with a small head (`first`) leads from its rest to the bar: that
-- hold only brings it there.
function holdTrack(o)
  local inner, outer = o.inner or 2.05, o.outer or o.inner or 2.05
  local steps = math.ceil(math.abs(o.to - o.from) / 15)
  local function radius(a) return lerp(inner, outer, (a - o.from) / (o.to - o.from)) end
  local points = each(0, steps, function(i)
    local a = lerp(o.from, o.to - 10, i / steps)
    return {radius(a) * sin(a), radius(a) * cos(a)}
  end)
  local firstLeg = o.first and (function()
    local r = inner - 0.02
    local to = o.from - 8
    return { stroke { points = arc(r, o.first, to - 8), width = 0.12, color = "pale" },
             group { turn = {0, 0, -to}, plate { at = {0, r, 0}, points = {{-0.22, 0.22}, {0.2, 0}, {-0.22, -0.22}}, depth = 0.05, color = "pale" } } }
  end)() or nil
  return group { at = o.at,
    firstLeg,
    stroke { points = points, width = 0.22, color = "gold", glow = 0.55 },
    group { turn = {0, 0, -o.from}, box { at = {0, radius(o.from), 0}, size = {0.2, 0.8, 0.08}, color = "gold", glow = 0.55 } },
    group { turn = {0, 0, -o.to}, plate { at = {0, radius(o.to), 0}, points = {{-0.5, 0.46}, {0.36, 0}, {-0.5, -0.46}}, depth = 0.05, color = "gold", glow = 0.55 } },
    group { turn = {0, 0, -(o.to + 15)}, group { at = {0, radius(o.to), -0.01}, turn = {0, 0, o.to + 15},
      glyph { sign = "hourglass", size = 0.42, weight = 0.1, color = "pale" } } } }
end

-- The two holds that a straight control asks for, drawn along its groove: first plainly (`first`, pale) from its rest
-- to a bar where it is let go, then in gold from that bar on across the gold marks to a head where the finger waits
-- until they all stand out.
function parkAndSweep(o)
  local h = o.size or 0.16
  local function line(x1, x2, color, glow)
    return { box { at = {(x1 + x2) / 2, 0, 0}, size = {math.abs(x2 - x1) - 2 * h, h, 0.04}, color = color, glow = glow },
             plate { at = {x2 - h * 1.6, 0, -0.01}, points = {{-h * 1.6, h * 2}, {h * 1.6, 0}, {-h * 1.6, -h * 2}}, depth = 0.04, color = color, glow = glow } }
  end
  return group { at = o.at,
    group { at = {0, o.rise or 0.42, 0}, line(o.rest, o.park, o.first or "pale") },
    box { at = {o.park, 0.2, -0.01}, size = {0.1, 0.9, 0.05}, color = "gold", glow = 0.4 },
    line(o.park, o.to, "gold", 0.4),
    -- Past the head, the hourglass: the finger waits there, still down, until the last of them is out.
    glyph { at = {o.to + math.max(h * 3.4, 0.5), 0, -0.01}, sign = "hourglass", size = math.max(h * 3.4, 0.5), weight = math.max(h * 0.7, 0.1), color = o.wait or "pale" } }
end

-- A lamp on a board: a pale ring, dark inside until a sun lights in it.
function lampRing(o)
  return group { at = o.at,
    disc { radius = 0.55, hole = 0.45, depth = 0.06, sides = 12, color = "pale" },
    disc { at = {0, 0, 0.02}, radius = 0.46, depth = 0.04, sides = 12, color = "ink" } }
end

-- The sun of a lamp, which shows with the way that solving its board opens: it hangs from that way's zoom at `way`,
-- and stands at `at` on a board placed at `board.at` and turned `board.turn`.
function wayLamp(name, way, board, at)
  local turn = board.turn or 0
  local inLevel = space.add(board.at, space.rotate(space.rotation({0, turn, 0}), at))
  return object(name) { at = space.sub(inLevel, way), turn = turn,
    glyph { sign = "sun", size = 0.8, color = "gold", glow = 0.8 } }
end

-- The ring behind a mover: gold where the mover must stand out, dark where it must stay in. It has the stone's fourteen
-- sides, which look as round: with a disc's usual 24 the rings drew more than the movers in them.
function goalRing(up, size, width)
  return disc { at = {0, 0, -0.02}, radius = size / 2 + (width or 0.3) + 0.08, hole = size / 2 + 0.08, depth = 0.1, bevel = 0, sides = 14,
                color = up and "gold" or "ink", glow = up and 0.45 or 0 }
end

-- A rod of `width` with a round end at the origin, `length` long up the y axis.
local function rod(width, length, y)
  local points = arc(width / 2, 90, 270, 0, (y or 0) + width / 2)
  points[#points + 1] = {-width / 2, (y or 0) + length}
  points[#points + 1] = {width / 2, (y or 0) + length}
  return points
end

-- A finger, its tip at the origin and pointing down, with its nail.
function finger(color)
  return group { turn = {0, 0, -20},
    patch { points = rod(0.4, 1.0), color = color },
    patch { at = {0, 0, -0.01}, points = rod(0.2, 0.3, 0.06), color = "pale" } }
end

-- How a board of movers is worked, in two pictures on a plaque `width` by `height`. Left: the finger holds the pointer
-- down and sweeps it round; each stone that it passes has turned over gold, and stays so while the finger stays down.
-- Right: the finger has lifted, and every stone has sunk back pale. So the gold-ringed stones are all swept in one hold,
-- and the finger keeps down until they stand out together.
function holdRule(o)
  local w, h = o.width or 4.6, o.height or 3
  -- A picture is 3 across and 2.9 high, inside the frame.
  local k = math.min((w - 1) / 2 / 3, (h - 1) / 2.9)
  local function stone(a, up)
    return group { at = clock(a, 0.85, -0.01),
      patch { points = regular(12, 0.3), color = up and "gold" or "pale", glow = up and 0.5 or 0 },
      up and patch { at = {0, 0, -0.01}, points = regular(8, 0.12), color = "trim" } or nil,
      loop { radius = 0.31, width = 0.07, sides = 16, color = up and "bronze" or "ink" },
    }
  end
  local function picture(x, held)
    local last = 0
    return group { at = {x, -0.15 * k, -0.02}, scale = {k, k, 1},
      loop { radius = 0.46, width = 0.07, sides = 16, color = "ink" },
      stroke { points = {{0, 0}, {0.4 * sin(last), 0.4 * cos(last)}}, width = 0.12, color = "turquoise" },
      each({-150, -90, -35}, function(a) return stone(a, held) end),
      -- The way the pointer went in the one hold, from the bar where the finger pressed to where it holds now.
      held and { curvedArrow(1.3, -195, last - 8, {0, 0}, "ink", 0.8),
                 group { turn = {0, 0, 195}, box { at = {0, 1.3, 0}, size = {0.09, 0.4, 0.02}, color = "ink" } } } or nil,
      -- The finger on the pointer's tip, or lifted away from it.
      group { at = clock(last, 0.4, -0.03), turn = {0, 0, -last},
        held and finger("ink") or
        group { at = {0, 0.3, 0}, finger("ink"), group { at = {-0.45, 0.55, 0}, turn = {0, 0, -20}, glyph { sign = "arrow", size = 0.5, color = "ink" } } } },
    }
  end
  return group { at = o.at,
    mural { size = {w, h}, depth = 0.12, face = "sand", border = "bronze" },
    picture(-w / 4, true), picture(w / 4, false),
    stroke { at = {0, 0, -0.02}, points = {{0, -h * 0.4}, {0, h * 0.4}}, width = 0.05, color = "dark" },
  }
end

include "levels/37/ground"
include "levels/37/first_floor"
include "levels/37/second_floor"
include "levels/37/top_floor"
include "levels/37/tree"

-- The sand that the placed key shakes from the portal door, and the sand that falls as the three keys join.
sandDrop "FallingSand2" { at = {0, floors.top + 11.4, 75.4}, width = 9 }
sandDrop "FallingSand2 (1)" { at = {9, 7, 14}, width = 4 }

-- What the level keeps that nobody sees: the places where the floors were saved, and four leftovers.
object "saveZoneZoomBottom" { at = {0, -30, 0} }
object "saveZoneZoomFirstFloor" { at = {0, -30, 2} }
object "saveZoneZoomSecondFloor" { at = {0, -30, 4} }
object "Empty" { at = {0, -30, 6}, object "Camera" {} }
object "empCamColumnPuzzle" { at = {0, -30, 8} }
