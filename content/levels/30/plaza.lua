-- The plaza: its paving and walls, the three rings with their columns round the hub of the handles, the lever on the
-- south-east line, the key's stele on the north-west line, the two beams, the first handle, the notes and the jars.
--
-- A ring's value turns it clockwise seen from above, an eighth at a time: its column stands to the west at 0, then
-- north-west, north, north-east, east, south-east. So the eighths that do something are lines out of the hub: 1 the
-- key's stele, 2 the terrace, 4 the right temple, 5 the lever.

local low = 1.6          -- the first beam's height
local high = 13          -- the second beam's, above every column
radii = { 4.5, 8.75, 13.25 }

-- A point at `distance` from the hub on the line of eighth `k`, at height `y`.
function onLine(k, distance, y)
  local angle = math.rad(45 * k)
  return { -distance * math.cos(angle), y or 0, distance * math.sin(angle) }
end
-- The yaw that turns a thing's front (its -z) towards the hub from the line of eighth `k`.
function facingHub(k) return 45 * k - 90 end

paving { at = {0, 0.02, -6}, size = {46, 50}, worn = 0.15 }
trail { points = {{0, -70}, {0, -50}, {0, -33}} }

-- The plaza's walls: low ones to the south, with the way in between two piers.
local function plazaWall(at, length, turn)
  return group { at = at, turn = turn,
    wall { size = {length, 5, 1.6}, course = 2.4 },
    sandDrift { at = {0, 0, -1}, length = length - 4, height = 1.2, reach = 2.6 },
    sandDrift { at = {0, 0, 1}, turn = 180, length = length - 4, height = 1.6, reach = 3 } }
end
plazaWall({-15.5, 0, -31}, 19, 0)
plazaWall({15.5, 0, -31}, 19, 0)
each({-1, 1}, function(side)
  return pillar { at = {side * 6, 0, -31}, size = {2.4, 8, 2.4}, color = "pale" }
end)
plazaWall({-25, 0, -21}, 18, -90)
plazaWall({21, 0, -22}, 16, 90)
grove { points = {{-20, -26, 17}, {17, -26, 19}, {-14, -44, 16}, {12, -46, 20}, {-40, -30}, {42, -30}} }
bush { at = {-21, 0, -18}, size = 3 }
bush { at = {18, 0, -19}, size = 3.4 }
tuft { at = {-9, 0, -26} }
tuft { at = {10, 0, -24} }

view "camMain" { at = {0, 10, -29}, look = {0, 2, 4} }
zoom "backStartZoom" { at = {0, 4, -31}, size = {10, 8, 2}, from = {"camCenter", "camLever"} }

-- The rings ---------------------------------------------------------------------------------------------------------

local ringColors = { "gold", "bronze", "turquoise" }
local ringWidth = { {2.2, 6.6}, {6.6, 10.9}, {10.9, 15.6} }
-- The inner rings are rounded by fewer sides, which at their smaller radii are no longer than the outer ring's. Each is
-- a multiple of the eight rests, so that a side meets every mark alike.
local ringSides = { 32, 40, 48 }

-- A ring lies flat; its own axes have y to the north and z down, so its column is put on it at (-r, 0) and turned
-- upright again.
local function ring(k, column)
  local inner, outer = ringWidth[k][1], ringWidth[k][2]
  return {
    disc { radius = outer, hole = inner + 0.05, depth = 0.35, sides = ringSides[k], color = "pale", tone = 1 - 0.05 * k },
    disc { at = {0, 0, -0.02}, radius = outer - 0.25, hole = outer - 0.55, depth = 0.36, sides = ringSides[k], color = ringColors[k] },
    -- Eight marks, one at each rest, and a bright one under the column.
    each(0, 7, function(i)
      local angle = math.rad(45 * i)
      return box { at = {-(outer - 1) * math.cos(angle), (outer - 1) * math.sin(angle), -0.38}, turn = {0, 0, -45 * i},
                   size = {1.1, 0.25, 0.06}, color = i == 0 and ringColors[k] or "dark" }
    end),
    column,
  }
end

-- A column's stops for the first beam: boxes with no looks that the script hides, stacked from `base` by `step`.
local function stops(names, base, step)
  return each(names, function(name, i)
    return object(name) { at = {0, base + (i - 1) * step, 0}, solid = true, box { size = {2.4, step, 2.4}, color = "dark" } }
  end)
end

-- A statue's sign on each of its four faces, `y` up its shaft, so that it is known from wherever it is seen.
local function statueSigns(sign, y, color)
  return each(0, 3, function(k)
    return group { at = {0, y, 0}, turn = 90 * k, group { at = {0, 0, -1.32}, glyph { sign = sign, size = 1.2, color = color } } }
  end)
end

-- The band that the first beam lights, on a statue's face towards the hub.
local function hitBand(frame, area, y)
  return object(frame) { at = {0, y, 0},
    object(area) { touch = { radius = 1.5 }, solid = true,
      cylinder { at = {0, -0.35, 0}, radius = 1.42, height = 0.7, sides = 14, color = "turquoise", glow = 0.2 } } }
end

object "empFirstCircle" { at = {0, 0.05, 0}, turn = {90, 0, 0},
  object "firstCircle" { axis = "-z",
    ring(1, object "firstColumn" { at = {-radii[1], 0, 0}, turn = {-90, 0, 0},
      pillar { size = {2.6, 3.5, 2.6}, color = "pale" },
      stops({"block1", "block2", "block3", "block4"}, 0.45, 0.85),
      zoom "climbColumnsZoom" { at = {0, 4.2, 0}, size = {3.4, 1.6, 3.4}, from = "camCenter" } }) } }

object "empSecondCircle" { at = {0, 0.05, 0}, turn = {90, 0, 0},
  object "secondCircle" { axis = "-z",
    ring(2, object "empColumn2" { at = {-radii[2], 0, 0}, turn = {-90, 0, 0},
      object "column2" { at = {0, -4.5, 0}, slides = {0, 4.5, 0}, eased = true,
        pillar { size = {2.6, 7.5, 2.6}, color = "pale" },
        statueSigns("sun", 5.6, "bronze"),
        stops({"block5", "block6", "block7", "block8"}, 1.2, 2),
        hitBand("pillar1Hitframe", "column2HitArea", 6.1) } }) } }

object "empCircle3" { at = {0, 0.05, 0}, turn = {90, 0, 0},
  object "circle3" { axis = "-z",
    ring(3, object "empColumn3" { at = {-radii[3], 0, 0}, turn = {-90, 0, 0},
      object "column3" { at = {0, -8.5, 0}, slides = {0, 8.5, 0}, eased = true,
        pillar { size = {2.6, 11.5, 2.6}, color = "pale" },
        statueSigns("moon", 9.6, "turquoise"),
        hitBand("pillar3Hitframe", "column3HitArea", 10.1),
        stops({"block9", "block10", "block11", "block12"}, 1.5, 2.5) } }) } }

-- The lines inlaid in the paving: a lane of two gold lines, as wide as a column, from the outer ring's rim out along each
-- eighth that does something to the foot of the place that it serves, and on up that place's face by `up` to a bar, so
-- that it is seen from over the rings on both sides of the hub's post.
local function inlay(k, to, up)
  local from = ringWidth[3][2] + 0.15
  local function lane(length, y, bar)
    return { each({-1, 1}, function(side)
               return { patch { at = {side * 1.5, y, 0}, points = rectangle(1.1, length + 0.3), color = "dark", tone = 0.8 },
                        patch { at = {side * 1.5, y, -0.01}, points = rectangle(0.6, length), color = "gold", glow = 0.45 } }
             end),
             bar and patch { at = {0, y + length / 2, -0.01}, points = rectangle(3.6, 0.6), color = "gold", glow = 0.45 } or nil }
  end
  return { group { at = onLine(k, (from + to) / 2, 0.06), turn = {90, facingHub(k), 0}, lane(to - from, 0, false) },
           up and group { at = onLine(k, to + 0.37), turn = facingHub(k), lane(up, up / 2, true) } or nil }
end
inlay(1, 19.8, 1)
inlay(2, 18.6, 5)
inlay(4, 18.6, 5)
inlay(5, 17.0)
-- At the lever's end of its line, on the lever's face towards the hub, the signs of the two statues that it raises:
-- the statue whose sign this is stands here when its ring brings it round, and the lever is pulled over.
group { at = onLine(5, 17.45, 0.6), turn = facingHub(5),
  glyph { at = {-0.9, 0, -0.02}, sign = "sun", size = 0.9, weight = 0.16, color = "bronze" },
  glyph { at = {0.9, 0, -0.02}, sign = "moon", size = 0.9, weight = 0.16, color = "turquoise" } }

-- The stops of the middle and outer rings: a block of each ring's colour set on its track at the west, which its
-- column cannot pass. The inner ring has none and turns right round.
each({2, 3}, function(k)
  local inner, outer = ringWidth[k][1], ringWidth[k][2]
  return group { at = {-(inner + outer) / 2, 0.4, 0},
    block { size = {outer - inner - 0.6, 1.3, 1.1}, color = ringColors[k] },
    box { at = {0, 1.3, 0}, size = {outer - inner - 0.9, 0.12, 0.5}, color = "dark" } }
end)

-- The hub: a post in the middle, the place where the handles go, and the three handles stacked on it, each of its
-- ring's colour. A handle is a wheel of eight spokes, as a ring has eight rests.
cylinder { at = {0, 0, 0}, radius = 2.1, height = 0.6, sides = 20, color = "stone" }
cylinder { at = {0, 0.6, 0}, radius = 0.45, height = high - 0.6, sides = 10, color = "pale" }
each({4.6, 8, 11.4}, function(y) return cylinder { at = {0, y, 0}, radius = 0.6, height = 0.35, sides = 10, color = "bronze" } end)
-- The place of the handles: a bronze rim round the hub with a wheel of eight spokes cut in it.
object "centerPlacer" { at = {0, 0.62, 0}, turn = {90, 0, 0}, from = "camCenter", touch = 0.4,
  disc { radius = 2.5, hole = 2.1, depth = 0.14, sides = 24, color = "bronze" },
  disc { at = {0, 0, 0.02}, radius = 2.15, depth = 0.1, sides = 24, color = "dark", tone = 1.3 },
  each(0, 7, function(i) return box { at = {0, 0, -0.02}, turn = {0, 0, 22.5 + 45 * i}, size = {3.6, 0.16, 0.04}, color = "gold", glow = 0.25 } end) }

local function handleWheel(k, y, radius)
  return object("rotator" .. k .. "Placeholder") { at = {0, y, 0}, turn = {90, 0, 0}, axis = "-z", touch = 0.35, from = "camCenter",
    disc { radius = 1.1, hole = 0.72, depth = 0.5, sides = 16, color = ringColors[k] },
    each(0, 7, function(i)
      local angle = 45 * i
      return group { turn = {0, 0, angle},
        box { at = {(radius + 1.1) / 2, 0, 0.25}, size = {radius - 1.1, 0.32, 0.32}, color = "bronze" },
        ball { at = {radius, 0, 0.25}, radius = 0.36, sides = 8, color = ringColors[k] } }
    end) }
end
handleWheel(1, 1.5, 2.1)
handleWheel(2, 2.6, 1.8)
handleWheel(3, 3.7, 1.5)

-- The crane of the hub's view, which goes round the hub.
object "empCamCenter" { at = {0, 0, 0},
  view "camCenter" { at = {0, 19, -15}, look = {0, 0, 4} } }
zoom "startZoom" { at = {0, 3, 0}, size = {9, 6, 9}, from = "camMain" }
zoom "rotatorZoom" { at = {0, 3, 0}, size = {8, 6, 8}, from = {"camLever", "camPortalPiece"} }
view "camBackMidVia1" { at = {10, 9, -20}, look = {0, 2, 0} }
view "camBackMidVia2" { at = {4, 12, -22}, look = {0, 2, 0} }
view "camTopAction" { at = {7, 10, -5}, look = {0, 15, 19} }

-- The beams from the hub: the first runs low along the lever's line, the second high along the key's.
object "LaserSourceFirst" { at = onLine(1, 3, low),
  cylinder { at = {0, -low, 0}, radius = 0.5, height = low, sides = 10, color = "bronze" },
  beam "LaserCenterfirst" { turn = 45 } }
object "LaserSourceSecond" { at = onLine(5, 3, high),
  disc { turn = {90, 0, 0}, radius = 0.5, depth = 0.4, sides = 10, color = "bronze" },
  beam "LaserCentersecond" { turn = -135 } }

-- The lever on the south-east line, with the groove that runs from it to the hub.
group { at = onLine(5, 19.5), turn = facingHub(5) + 180,
  block { size = {5, 1.2, 4}, color = "pale" },
  object "empHolderHandle" { at = {0, 1.2, 0},
    lever "handle" { turn = {0, 0, 40}, turns = {0, 0, -80}, length = 4, from = "camLever", touch = 0.6 },
    object "handleFw" { at = {0, 0, 0} } },
  -- The lever's slot, with its two ends marked: it is pulled over to the far one.
  group { at = {0, 1.25, 0}, turn = {90, 0, 0},
    patch { points = rectangle(7.6, 0.5), color = "black" },
    each({-1, 1}, function(side) return disc { at = {side * 3.4, 0, -0.02}, radius = 0.35, depth = 0.05, sides = 10, color = side > 0 and "gold" or "dark" } end) },
  -- The two statues that it raises, by their signs.
  group { at = {0, 0.6, -2.02}, glyph { sign = "sun", size = 0.8, color = "bronze", at = {-0.9, 0, 0} },
    glyph { sign = "moon", size = 0.8, color = "turquoise", at = {0.9, 0, 0} } },
  -- Beside it, how: a statue that its ring brings round into the beam on this line rises when the lever is pulled over.
  group { at = {3.9, 0, 3.2}, turn = -20,
    cylinder { radius = 0.2, height = 1.4, sides = 8, color = "bronze" },
    group { at = {0, 2.5, -0.3}, mural { size = {3.6, 2.4}, depth = 0.25, face = "pale", border = "dark",
      each({-1, 1}, function(side)
        local raised = side > 0
        return group { at = {side * 0.95, 0, -0.1},
          patch { at = {0, -0.85, 0}, points = rectangle(1.5, 0.12), color = "white", glow = 0.6 },
          box { at = {-0.45, raised and -0.2 or -0.6, -0.03}, size = {0.38, raised and 1.2 or 0.4, 0.06}, color = "stone", tone = 1.1 },
          glyph { at = {-0.45, raised and 0.2 or -0.6, -0.08}, sign = "sun", size = 0.26, color = "bronze" },
          stroke { at = {0, 0, -0.06}, points = {{0.45, -0.8}, {raised and 0.72 or 0.18, -0.25}}, width = 0.09, color = "gold" },
          patch { at = {raised and 0.72 or 0.18, -0.25, -0.08}, points = regular(8, 0.1), color = "turquoise" } }
      end),
      glyph { at = {0, -0.2, -0.12}, turn = {0, 0, -90}, sign = "chevron", size = 0.45, weight = 0.14, color = "ink" } } } },
}
-- Where the first beam ends, before the lever.
object "beamStop" { at = onLine(5, 17.2), turn = facingHub(5),
  cylinder { radius = 0.25, height = low - 0.5, sides = 8, color = "bronze" },
  object "beamStopFace" { at = {0, low, 0}, solid = true, touch = { radius = 0.6 },
    disc { turn = {0, 0, 0}, radius = 0.6, hole = 0.35, depth = 0.15, sides = 14, color = "dark" } } }
view "camLever" { at = space.add(onLine(5, 28), {0, 7.5, 0}), look = onLine(5, 14, 2) }
view "camHelpLever1" { at = space.add(onLine(6, 22), {0, 8, 0}), look = onLine(5, 16, 2) }
view "camHelpLever2" { at = space.add(onLine(5.5, 26), {0, 7.8, 0}), look = onLine(5, 16, 2) }
zoom "handleZoom" { at = space.add(onLine(5, 19.5), {0, 2.5, 0}), size = {6, 5, 6}, from = {"camMain", "camCenter"} }

-- The key's stele on the north-west line, with the hatch that holds the gate's key and the mark that the second beam
-- meets on its top.
object "KeyHolder" { at = onLine(1, 21), turn = facingHub(1),
  stele { size = {7, 15, 2}, color = "pale" },
  group { at = {0, 11, -0.05}, glyph { sign = "key", size = 1.8, color = "gold", glow = 0.4 } },
  patch { at = {0, 4.7, -0.02}, points = rectangle(3.4, 3.4), color = "black" },
  object "empKeyDoor" { at = {0, 3, -0.9},
    object "keyDoor" { slides = {0, 3.6, 0}, eased = true, block { size = {3.6, 3.6, 0.4}, color = "dark", tone = 1.2 },
      group { at = {0, 1.8, -0.22}, glyph { sign = "circle", size = 1.6, color = "trim" } } } },
  -- Three columns in a row on this line: the rings' sign for the key.
  group { at = {0, 8.2, -0.05}, each(1, 3, function(i)
    return box { at = {0, (i - 2) * 1.2, 0}, size = {0.9, 0.9, 0.1}, color = ringColors[i] } end) },
}
group { at = onLine(1, 21), turn = facingHub(1),
  item "item_portalKey" { at = {0, 4.7, -0.45}, pose = {0, 0, 0, -1.936, -17.655, -75.703, 17.6}, from = "camPortalPiece",
    portalKey { scale = 0.45 } } }
object "rec1" { at = space.add(onLine(1, 21), {0, high, 0}), touch = { radius = 1 }, solid = true,
  gem { size = 1.2, color = "pale" } }
view "camPortalPiece" { at = onLine(0.6, 13, 8), look = space.add(onLine(1, 21), {0, 5.5, 0}) }
view "camPortalPieceVia" { at = {-8, 14, -4}, look = onLine(1, 21, 6) }
zoom "portalPieceZoom" { at = space.add(onLine(1, 21), {0, 8, 0}), size = {8, 16, 4}, from = "camCenter" }

-- A stair drawn in colours: a block of each ring's colour, rising from left to right, for the eighth on which those rings
-- make a stair up to the place that bears it.
-- Over them, footsteps: a line that climbs from top to top and on up, over the wall that bears it.
function stairSign(colors, size)
  local n = #colors
  local function x(i) return (i - (n + 1) / 2) * size end
  local path = { {x(1) - size * 0.6, size * 0.35} }
  for i = 1, n do
    path[#path + 1] = {x(i) - size * 0.45, i * size + size * 0.25}
    path[#path + 1] = {x(i) + size * 0.45, i * size + size * 0.25}
  end
  local last = path[#path]
  return { each(colors, function(color, i)
             return box { at = {x(i), i * size / 2, 0}, size = {size * 0.9, i * size, 0.1}, color = color }
           end),
           stroke { at = {0, 0, -0.08}, points = path, width = size * 0.09, color = "ink" },
           glyph { at = {last[1] + size * 0.05, last[2], -0.08}, turn = {0, 0, -90}, sign = "chevron", size = size * 0.5, weight = 0.16, color = "ink" } }
end

-- The first handle, on a bench by the way in.
group { at = {-4, 0, -19},
  block { size = {5, 1.6, 2}, color = "pale" },
  item "item_rotatingHandle1" { at = {0, 1.9, 0}, scale = 0.55, pose = {0, 0, 0, -61.5, -156, -139, 14}, from = "camMain",
    disc { radius = 1.1, hole = 0.7, depth = 0.4, sides = 16, color = "gold" },
    each(0, 3, function(i) return box { turn = {0, 0, 45 * i}, size = {4, 0.3, 0.3}, color = "bronze" } end) } }

note "note1" { at = {3.5, 0.3, -19}, turn = {-80, 20, 0}, from = "camMain" }
jar "pot88" { at = {-7.5, 0, -15}, shards = {"pot88_1", "pot88_2", "pot88_3"}, from = "camMain" }
jar "pot29" { at = {-17, 0, 5}, shards = {"pot29_1", "pot29_2", "pot29_3"}, from = "camMain" }
jar "pot33" { at = {16, 0, 14}, shards = {"pot33_1", "pot33_2", "pot33_3"}, from = "camCenter" }

object "Cylinder" { at = {-19, 0, -12}, column { height = 4, radius = 1, broken = true } }
object "Cube" { at = {-13, 0, -25}, block { size = {2.2, 1.6, 2.2}, color = "pale" } }
object "r1" { at = {0, 0, 0} }
