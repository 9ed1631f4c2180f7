-- A temple of three halls on the sand, with a walled tank of green water behind its left wing. The front door bears
-- three rotators; the middle hall has a row of bricks on its left door and three rotators on its right one. The left
-- wing holds the pickaxe's box, the window lever behind planks, a second row of bricks behind planks and the bridge
-- door with the third row; the right wing four rotators on its stairway door and, beyond, the three truckles. Nine
-- pillars stand sunk in the tank; across it lie the chest house, with the wheel and the key box, and the gate's court.
--
-- Everything faces north, towards the player who comes up from the dunes along +z.

theme "oasis"

particles = import "kit/particles"

wallHeight = 12

-- Spin rules and goals ----------------------------------------------------------------------------------------------

-- Which way a finger draws a spin, as an arrow turned on the face: up, down, left, right and the two diagonals.
spinTurn = { Up = 0, Down = 180, Left = 90, Right = -90, UpRight = -45, DownLeft = 135 }

-- A count of one to three as dots in a row, around its middle.
function dots(o)
  return group { at = o.at, each(1, o.count, function(k)
    return patch { at = {(k - (o.count + 1) / 2) * (o.step or 0.42), 0, 0}, points = regular(10, o.radius or 0.14), color = o.color or "ink" }
  end) }
end

-- A rotator's goal, written as for a wall: the way to draw it, and how fast it must spin among its row: 1 pip the
-- slowest, 3 the fastest, 2 neither.
function spinGoal(o)
  return group { at = o.at or {0, 0, 0},
    mural { size = {1.7, 2.7}, depth = 0.15, face = "pale", border = "dark" },
    glyph { at = {0, 0.55, -0.2}, turn = {0, 0, spinTurn[o.way]}, sign = "arrow", size = 1.0, color = "gold", glow = 0.3 },
    dots { at = {0, -0.65, -0.2}, count = o.rank } }
end

-- The rule of all rotators, written as for a wall: a short stroke spins a wheel slowly (1 pip), a long one fast (3).
function spinRule(o)
  return group { at = o.at,
    mural { size = {4.6, 3.4}, depth = 0.15, face = "pale", border = "dark" },
    each({1, 2, 3}, function(k)
      local y = 1.0 - (k - 1) * 0.95
      return group { at = {0, y, -0.2},
        stroke { points = {{-1.9, 0}, {-1.9 + 0.7 * k, 0}}, width = 0.14, color = "ink" },
        glyph { at = {-1.9 + 0.7 * k + 0.15, 0, 0}, turn = {0, 0, -90}, sign = "chevron", size = 0.4, color = "ink" },
        dots { at = {1.35, 0, 0}, count = k, step = 0.36 } }
    end) }
end

-- A rotator: a wheel on the wall, spun by a stroke across it, held about the script's up axis.
function rotator(name, o)
  return object(name) { at = o.at, axis = "y", from = o.from, touch = 0.35,
    wheel { radius = o.radius or 1.15, spokes = 4, crank = true } }
end

-- A row of rotators written as for a wall, its middle at its origin, each with its goal under it: `wheels` lists
-- {name, way, rank}.
function rotatorRow(o)
  local n = #o.wheels
  return group { at = o.at, each(1, n, function(i)
    local wheel, x = o.wheels[i], (i - (n + 1) / 2) * o.step
    return { rotator(wheel[1], { at = {x, 0, -0.1}, from = o.from, radius = o.radius }),
             group { at = {x, -o.drop, 0}, scale = o.goalScale or 1, spinGoal { way = wheel[2], rank = wheel[3] } } }
  end) }
end

-- Bricks ------------------------------------------------------------------------------------------------------------

brickStep = 1.55

-- A brick's looks by its kind, around its middle: sun bricks turquoise, moon bricks bronze.
function brickLooks(kind, size)
  size = size or 1
  local color = kind == 1 and "turquoise" or "bronze"
  return { block { at = {0, -0.65 * size, 0}, size = {1.35 * size, 1.3 * size, 0.8}, color = color },
           glyph { at = {0, 0, size < 1 and -0.42 or -0.82}, sign = kind == 1 and "sun" or "moon", size = 0.8 * size, color = kind == 1 and "ink" or "pale" } }
end

-- A row of bricks written as for a wall, slot 0 at its origin and the rest to the right. Each brick is pulled out,
-- carried along the row by its slide and pushed in again. `kinds` is the kind of each brick, `goals` the kinds
-- that the slots may show, drawn above the row; `toLast` says that a tapped brick goes to the right end, not the left.
function brickRow(o)
  local n = #o.kinds
  local length = (n - 1) * brickStep
  local arrowX = o.toLast and length + 1.5 or -1.5
  return group { at = o.at,
    box { at = {length / 2, 0, 0.2}, size = {length + 2.2, 2.1, 0.4}, color = "black" },
    frame { at = {length / 2, 0, -0.02}, size = {length + 2.4, 2.3}, width = 0.25, depth = 0.15, color = "bronze" },
    -- The goal, slot by slot, over the row: one pattern a line, any of which will do.
    mural { at = {length / 2, 1.65 + 0.65 * #o.goals, 0}, size = {length + 2.4, 0.4 + 1.3 * #o.goals}, depth = 0.15, face = "pale", border = "dark" },
    each(o.goals, function(goal, g)
      return each(1, n, function(k)
        return group { at = {(k - 1) * brickStep, 2.2 + 1.3 * (#o.goals - g) + 0.2, -0.2}, brickLooks(goal[k], 0.6) }
      end)
    end),
    -- A star on the goal's top edge, clear of the example: this is what the row must come to.
    glyph { at = {length * 0.72, 2.4 + 1.3 * #o.goals, -0.3}, sign = "star", size = 0.9, color = "gold", glow = 0.3 },
    -- Where a tapped brick goes.
    group { at = {arrowX, 0, -0.1}, glyph { turn = {0, 0, o.toLast and -90 or 90}, sign = "arrow", size = 1.1, color = "gold", glow = 0.3 } },
    -- A worked example on a tablet of its own: a row before a tap, the finger on the brick it taps, an arrow down to
    -- the row after it, where that brick stands at the arrow's end and the rest have closed up.
    o.example and group { at = o.example,
      mural { size = {5.2, 2.9}, depth = 0.15, face = "pale", border = "wood" },
      glyph { at = {-2.05, 0, -0.2}, turn = {0, 0, 180}, sign = "arrow", size = 1.3, color = "ink" },
      each(1, 4, function(k)
        local before = o.toLast and ({0, 1, 0, 0})[k] or ({0, 0, 1, 0})[k]
        local after = o.toLast and ({0, 0, 0, 1})[k] or ({1, 0, 0, 0})[k]
        local tapped = (o.toLast and k == 2) or (not o.toLast and k == 3)
        local moved = (o.toLast and k == 4) or (not o.toLast and k == 1)
        local x = -1.1 + (k - 1)
        return { group { at = {x, 0.85, -0.2}, brickLooks(before, 0.42) },
                 tapped and glyph { at = {x + 0.08, 0.1, -0.3}, sign = "hand", size = 0.7, color = "ink" } or nil,
                 group { at = {x, -0.85, -0.2}, brickLooks(after, 0.42) },
                 moved and glyph { at = {x, -0.85, -0.1}, sign = "circle", size = 0.9, weight = 0.08, color = "ink" } or nil }
      end) } or nil,
    each(1, n, function(i)
      local suffix = o.letter .. i
      return object("empLeftPush_" .. suffix) {
        motion = function(t) return {0, 0, -1.1 * sin(180 * t)}, {0, 0, 0} end,
        object("empLeft_" .. suffix) { slides = {length, 0, 0},
          object("left_" .. suffix) { at = {0, 0, -0.45}, from = o.from, touch = 0.05, brickLooks(o.kinds[i]) } } }
    end),
    o.extra,
  }
end

-- A room without a roof: walls of `size` {width, depth} around its origin's south-west corner... written round its
-- middle: the south wall at z = 0, openings given per wall as {width, height, x = along}.
function room(o)
  local width, depth, height = o.size[1], o.size[2], o.height or wallHeight
  return group { at = o.at,
    not o.noSouth and wall { at = {0, 0, 0}, size = {width + 2, height, 2}, openings = o.south or {}, course = 2.5 } or nil,
    not o.noNorth and wall { at = {0, 0, depth}, size = {width + 2, height, 2}, openings = o.north or {}, course = 2.5 } or nil,
    not o.noWest and group { at = {-width / 2, 0, depth / 2}, turn = -90,
      wall { size = {depth, height, 2}, openings = o.west or {}, course = 2.5 } } or nil,
    not o.noEast and group { at = {width / 2, 0, depth / 2}, turn = 90,
      wall { size = {depth, height, 2}, openings = o.east or {}, course = 2.5 } } or nil,
    paving { at = {0, 0.03, depth / 2}, size = {width - 1, depth - 1}, worn = 0.1, stone = 5 },
    frieze { at = {0, height - 1.3, 1.05}, turn = 180, length = width - 2, height = 0.9 },
    o.parts,
  }
end

-- The world ---------------------------------------------------------------------------------------------------------

island { at = {0, 0, 40}, size = {260, 240}, depth = 20, squareness = 6, growth = 0, surface = "sand" }
horizon { at = {0, -20, 0}, floor = "sand", dunes = true, hills = 14, distance = 420, height = 60 }
pyramid { at = {-90, -1, 230}, size = {100, 60}, steps = 7 }
pyramid { at = {100, -1, 250}, size = {70, 42}, steps = 4, shrine = false }
dune { at = {-75, 0, -30}, turn = 20, size = {70, 8, 26} }
dune { at = {80, 0, -25}, turn = -15, size = {80, 9, 28} }
dune { at = {80, 0, 110}, turn = 30, size = {70, 9, 26} }
grove { points = {{-30, -6, 20}, {-22, 6, 23}, {26, -4, 21}, {34, 8, 24}, {64, 70, 22}, {-70, 60, 20}} }
group { at = {0, 22, 40}, components = { particles.dust {} } }

include "levels/32/front"
include "levels/32/left"
include "levels/32/right"
include "levels/32/tank"
