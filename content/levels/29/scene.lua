-- The oasis of the two canals. The way in from the south crosses a court of palms to a plaza with the wheel of stone
-- buttons that opens the canals' gates; a canal runs on either hand, with a temple on its far bank, and to the north a
-- cable runs from a gantry over the lake to the lift of the tower of the gate. Everything is written in the world,
-- facing +z, the way the player walks.

theme "oasis" { sun = {200, 58} }

particles = import "kit/particles"

-- The ground: the sandy bed of the canals and the lake, with the court, the banks and the far shore as terraces on it.
bed = -5
island { at = {0, bed, 36}, size = {190, 250}, depth = 20, squareness = 6, growth = 0, surface = "sand" }
horizon { at = {0, bed - 15, 0}, floor = "sand", dunes = true, hills = 9, distance = 420, height = 60 }
pyramid { at = {150, bed, 260}, size = {90, 54} }
pyramid { at = {-170, bed, 200}, size = {60, 36} }
dune { at = {-80, bed, -70}, size = {80, 9, 30} }
dune { at = {90, bed, -60}, size = {70, 8, 26} }

-- A block of the land, from x0 to x1 and z0 to z1, its top at 0. Its faces that the water meets are coursed stone.
function land(x0, x1, z0, z1)
  return group { at = {(x0 + x1) / 2, 0, (z0 + z1) / 2},
    paving { size = {x1 - x0, z1 - z0}, stone = 8, bed = "rows" },
    box { at = {0, bed / 2, 0}, size = {x1 - x0 - 0.2, -bed - 0.1, z1 - z0 - 0.2}, color = "dark", tone = 1.1 },
    box { at = {0, -0.4, 0}, size = {x1 - x0 + 0.6, 0.8, z1 - z0 + 0.6}, bevel = 0.2, color = "pale", tone = 0.9 } }
end
-- A coursed face of stone from the bed up to the land's top, along `length`, facing the way `turn` says.
function bank(at, length, turn)
  return group { at = {at[1], bed, at[2]}, turn = turn, wall { size = {length, -bed - 0.4, 1}, course = 2.3, coping = false } }
end
land(-18, 18, -76, 40)
each({-1, 1}, function(side)
  local function span(a, b) return side < 0 and -b or a, side < 0 and -a or b end
  local near0, near1 = span(18, 42)
  local far0, far1 = span(42, 76)
  return { land(near0, near1, -76, -12), land(near0, near1, 28, 40), land(far0, far1, -76, 40),
           bank({side * 18, 8}, 40, -side * 90), bank({side * 42, 8}, 40, side * 90), bank({side * 30, -12}, 24, 180) }
end)
bank({0, 40}, 152, 180)
-- The lake between the court and the far shore, and the shore of the tower.
object "lake" { at = {0, -3, 72}, water { size = {160, 64} } }
land(-50, 50, 104, 150)
bank({0, 104}, 100, 0)

-- Grass beds and palms on the court, and sand drifted against the court's low walls.
function lawn(at, size) return group { at = {at[1], 0, at[2]}, meadow { size = size, count = math.floor(size[1] * size[2] / 14) } } end
lawn({-10, -58}, {10, 18})
lawn({10, -58}, {10, 18})
lawn({-11, -20}, {8, 16})
lawn({11, -20}, {8, 16})
grove { points = {{-14, -70, 20}, {14, -72, 22}, {-15, -44, 19}, {15, -40, 21}, {-15, -31, 18}, {15, -33, 22}} }
each({-1, 1}, function(side)
  return group { at = {side * 17.2, 0, -55}, turn = side * 90,
    wall { size = {40, 3, 1.4}, course = 3, ruin = 0.25 },
    sandDrift { at = {0, 0, -1.6}, length = 30, height = 1.1, reach = 2.2 } }
end)
group { at = {0, 0, -75.5}, wall { at = {-11, 0, 0}, size = {14, 3, 1.4}, course = 3, ruin = 0.3 }, wall { at = {11, 0, 0}, size = {14, 3, 1.4}, course = 3, ruin = 0.3 },
  sandDrift { at = {-11, 0, 1.6}, turn = 180, length = 10, height = 1, reach = 2 }, sandDrift { at = {11, 0, 1.6}, turn = 180, length = 10, height = 1, reach = 2 } }
group { at = {0, 0.06, 0}, trail { points = {{0, -80}, {0, -60}, {0, -42}, {0, -26}} } }

-- The boards -------------------------------------------------------------------------------------------------------

-- The rows of a grid of `columns` x `rows` places numbered 1.. in reading order over the places that `numbered` gives,
-- lit where `lit` holds the number; places that `numbered` leaves out are blank.
function gridRows(places, columns, rows, lit)
  local on = {}
  for _, n in ipairs(lit) do on[n] = true end
  return each(0, rows - 1, function(r)
    local line = ""
    for c = 0, columns - 1 do
      local n = places[r * columns + c]
      line = line .. (n == nil and " " or on[n] and "#" or ".")
    end
    return line
  end)
end

-- The wheel: five rows of five stones, less the top left one, numbered in reading order, so that the 12th is the middle.
wheelPlaces = {}
for i = 1, 24 do wheelPlaces[i] = i end
wheelStep = 1.5

-- A picture of the wheel with some of its stones lit, as the slate disc with its gold rim that the wheel is.
function wheelPicture(lit, o)
  o = o or {}
  local scale = o.scale or 1
  return group { at = o.at, scale = scale,
    disc { radius = 4.9, depth = 0.3, sides = o.sides or 24, color = "gold" },
    group { at = {0, 0, -0.3}, patch { points = regular(o.sides or 24, 4.5), color = "slate" } },
    group { at = {0, 0, -0.35}, pattern { rows = gridRows(wheelPlaces, 5, 5, lit), step = wheelStep, on = "gold", off = "dark", corners = o.corners or 16, depth = o.depth } },
  }
end

include "levels/29/court"
include "levels/29/crossings"
include "levels/29/lift"
