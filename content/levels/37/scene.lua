-- The old fig of the oasis. The court lies to the south of its trunk; wooden floors climb northwards past the trunk,
-- the first on the south side at 10, the second round the trunk at 20, and the top terrace of sandstone at 32 with the
-- portal door. A branch reaches east over the first floor and another north-west over the second to the column.

theme "oasis" { sun = {200, 60} }

particles = import "kit/particles"

floors = { first = 10, second = 20, top = 32 }
trunkAt = {0, 0, 40}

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
    cylinder { turn = {-90, 0, 0}, at = {0, 0, 0.14}, radius = size / 2, height = 0.28, sides = 14, bevel = 0.05, color = "pale" },
    disc { at = {0, 0, 0.15}, radius = size / 2 + 0.02, depth = 0.04, sides = 14, color = "gold", glow = 0.5 },
    disc { at = {0, 0, 0.17}, radius = size * 0.28, depth = 0.04, sides = 10, color = "trim", glow = 0.3 } }
end

-- The ring behind a mover: gold where the mover must stand out, dark where it must stay in.
function goalRing(up, size, width)
  return disc { at = {0, 0, -0.02}, radius = size / 2 + (width or 0.3) + 0.08, hole = size / 2 + 0.08, depth = 0.1,
                color = up and "gold" or "ink", glow = up and 0.45 or 0 }
end

-- How a board of movers is worked, in two pictures on a plaque `size` wide: held by its pointer and turned, the stones
-- that the pointer rests on a moment stand out gold and stay out while it goes on; let go, they all sink again. So the
-- gold-ringed ones must each be waited on in one hold.
function holdRule(o)
  local w = o.width or 4.2
  local h = w / 2
  local function picture(x, held)
    return group { at = {x, 0, -0.02},
      stroke { points = arc(0.38, 0, 360), width = 0.07, closed = true, color = "ink" },
      stroke { points = {{0, 0}, {0.33 * sin(45), 0.33 * cos(45)}}, width = 0.09, color = "ink" },
      -- Three stones round it, at the angles that the pointer has passed and has yet to pass.
      each({-60, 0, 90}, function(a, i)
        local up = held and i < 3
        return group {
          plate { at = clock(a, 0.64, -0.01), points = regular(10, up and 0.17 or 0.13), depth = 0.03,
                  color = up and "gold" or "pale", glow = up and 0.4 or 0 },
          -- Beside each that stood out, an hourglass: the pointer rested on it a moment before it rose.
          up and group { at = clock(a, 0.95, -0.01), glyph { sign = "hourglass", size = 0.3, color = "ink" } } or nil }
      end),
      held and { disc { at = {0.27, 0.27, -0.03}, radius = 0.15, depth = 0.04, sides = 10, color = "ink" },
                 group { at = {-0.62, -0.62, -0.01}, glyph { sign = "clockwise", size = 0.42, color = "ink" } } }
        or group { at = {0.45, 0.62, -0.01}, glyph { sign = "arrow", size = 0.34, color = "ink" } },
    }
  end
  return group { at = o.at,
    mural { size = {w, h}, depth = 0.12, face = "sand", border = "bronze" },
    picture(-w / 4, true), picture(w / 4, false),
    stroke { at = {0, 0, -0.02}, points = {{0, -h * 0.38}, {0, h * 0.38}}, width = 0.05, color = "dark" },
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
