-- The plaza of the five halls. From the well in the middle the halls stand round the far side in a half ring, numbered
-- on their lintels from the left: one, two, the fifth in the middle, three and four. Before each of the first four a
-- pillar of four drums keeps its door; the drums turn on by a sixth, and show a sun on one face and one to five pips on
-- the others. Between the well and the halls a lever lights a beam, and three mirrors on their stands pass it on to the
-- eye over the fifth door. Behind the fifth hall lies the court of the portal.

theme "sands"

particles = import "kit/particles"

-- The halls stand this far from the well, a tenth of a half turn apart.
local radius, spread = 50, 10.5

-- A laser that burns between two points, which the script puts out or lights.
local function fixedBeam(name, from, to)
  return object(name) { castsShadow = false, material = "light",
    tube { path = {from, to}, radius = 0.28, color = "red", glow = 0.6 },
    tube { path = {from, to}, radius = 0.11, color = "white" } }
end

-- A drum of a pillar: six faces, the first with the sun and the others with one to five pips, each face coming round to
-- the front a sixth of a turn after the one before it.
local drumHeight, drumRadius = 1.25, 1.05
local function drum(name, y, from)
  local apothem = drumRadius * math.cos(math.rad(30))
  return object(name) { at = {0, y, 0}, touch = 0.1, from = from,
    group { turn = 30, cylinder { radius = drumRadius, height = drumHeight - 0.08, sides = 6, color = "bronze" } },
    each(0, 5, function(k)
      return group { turn = -60 * k,
        group { at = {0, drumHeight / 2, -apothem - 0.01},
          k == 0 and glyph { sign = "sun", size = 0.62, coat = 2, color = "gold", glow = 0.35 }
                  or pips { count = k, size = 0.58, coat = 2, color = "ink" } } }
    end) }
end

local function pillarOfDrums(n, view)
  return group {
    cylinder { radius = 1.4, height = 0.6, sides = 8, color = "pale" },
    each(1, 4, function(i)
      local c = ({1, 2, 4, 5})[i]
      return drum(("p%dc%d"):format(n, c), 0.6 + (i - 1) * drumHeight, view)
    end),
    group { at = {0, 0.6 + 4 * drumHeight, 0}, cylinder { radius = 1.4, height = 0.5, sides = 8, color = "pale" } },
    -- At its foot, the six faces of a drum in the order they come round.
    group { at = {0.1, 0.15, -1.75}, turn = {50, 0, 0},
      block { size = {2.8, 0.62, 0.25}, color = "pale" },
      each(0, 5, function(k)
        return group { at = {(k - 2.5) * 0.45, 0.31, -0.14},
          k == 0 and glyph { sign = "sun", size = 0.34, coat = 2, color = "gold" }
                  or pips { count = k, size = 0.36, coat = 2, color = "ink" } }
      end) },
    -- The mark that the front face of each drum lines up under, and over it the face that the door asks for.
    group { at = {0, 0.6 + 4 * drumHeight + 0.25, -1.41}, glyph { turn = {0, 0, 180}, sign = "arrow", size = 0.5, coat = 2, color = "trim" } },
    group { at = {0, 0.6 + 4 * drumHeight + 0.5, -0.7},
      block { size = {1.5, 1.4, 0.4}, color = "pale" },
      group { at = {0, 0.7, -0.21}, glyph { sign = "sun", size = 1.15, coat = 2, color = "gold", glow = 0.35 } } },
  }
end

-- A hall: its front at z = 0 facing the well, its door to the right of the middle and its pillar to the left. Its number
-- stands in pips on the lintel, and the sun on the pillar's crown says how its drums must read.
-- The body of a hall behind its front: side and back walls, a dim floor, and a roof with the stairwell that climbs to
-- it near the front. The fifth hall has no roof to climb to, and a doorway through its back wall instead.
local function hollow(width, through)
  local half = width / 2
  local roofAt, slab = 7.7, 0.5
  return {
    each({-1, 1}, function(side) return wall { at = {side * (half - 0.5), 0, 5}, turn = 90, size = {8.4, 8.2, 1} } end),
    wall { at = {0, 0, 9.2}, size = {width, 8.2, 1}, openings = through and {{4, 7}} or nil },
    paving { at = {0, 0.03, 5}, size = {width - 2, 7.6}, worn = 0.5, color = "dark" },
    through and block { at = {0, roofAt, 5}, size = {width, slab, 8.6}, color = "paving" } or {
      block { at = {0, roofAt, 1.1}, size = {width, slab, 1}, color = "paving" },
      block { at = {0, roofAt, 6.85}, size = {width, slab, 5.3}, color = "paving" },
      block { at = {-(half + 1.2) / 2, roofAt, 2.9}, size = {half - 1.2, slab, 2.6}, color = "paving" },
      block { at = {(half + 2.4) / 2, roofAt, 2.9}, size = {half - 2.4, slab, 2.6}, color = "paving" } },
  }
end

local function hall(n, o)
  local name = ({"One", "Two", "Three", "Four", "Five"})[n]
  local camName = "camBuilding" .. name
  local doorX = o.pillar and 1.1 or 0
  return group { at = o.at, turn = o.turn,
    wall { at = {0, 0, 0.6}, size = {o.width or 8, 8.5, 1.2}, openings = {{3, 5.6, x = doorX}}, course = 2 },
    hollow(o.width or 8, o.pillar == nil),
    group { at = {0, 8.5, 0}, block { size = {(o.width or 8) + 0.6, 0.6, 1.8}, color = "pale" } },
    group { at = {doorX, 7.7, -0.05}, pips { count = n, size = 0.9, coat = 2, color = "trim" } },
    object(("p%dDoor"):format(n)) { at = {doorX, 0, 0.3}, slides = {0, -5.5, 0}, eased = true,
      door { size = {2.9, 5.6, 0.5}, color = "dark" },
      n == 4 and object "Cube" { at = {0, 2.8, -0.3}, block { size = {0.9, 0.9, 0.3}, color = "stone" } } or nil },
    zoom(("building%sEnterZoom"):format(name)) { at = {doorX, 2.8, 1}, size = {3, 5.6, 2}, from = camName },
    o.pillar and group { at = {-2.2, 0, -1.9}, pillarOfDrums(n, camName) } or nil,
    sandDrift { at = {-(o.width or 8) / 2 + 0.8, 0, 0}, length = 2, height = 0.8, reach = 1.4 },
    sandDrift { at = {(o.width or 8) / 2 - 0.6, 0, 0}, length = 1.6, height = 0.7, reach = 1.2 },
    view(camName) { at = {0, 5.8, -10}, look = {0, 3.5, 0} },
    zoom(("building%sZoom"):format(name)) { at = {0, 4.25, -0.4}, size = {o.width or 8, 8.5, 1.5}, from = "camMiddle" },
    o.inside,
  }
end

-- The roof of a hall, seen from its front edge: a parapet at the back and what lies on it.
local function roof(name, things, via)
  return group { at = {0, 8.2, 0},
    wall { at = {0, 0, 8.6}, size = {8, 1.4, 0.6} },
    view("camBuilding" .. name .. "Top") { at = {0, 5.2, -0.5}, look = {0, 1.8, 6} },
    via,
    things }
end

local function placeAt(angle, r) return {r * math.sin(math.rad(angle)), 0, r * math.cos(math.rad(angle))} end

-- The plaza and the well -----------------------------------------------------------------------------------------------

object "Plane" { paving { at = {0, 0.02, 24}, size = {64, 58}, worn = 0.25 } }
horizon { floor = "sand", dunes = true, hills = 12, distance = 420, height = 50 }
pyramid { at = {-120, -1, 230}, size = {90, 56} }
pyramid { at = {110, -1, 260}, size = {60, 36}, steps = 6 }
dune { at = {-60, 0, -30}, size = {70, 7, 26}, turn = 25 }
dune { at = {62, 0, -24}, size = {70, 8, 24}, turn = -30 }

-- The way in from the desert, behind the well.
group { at = {0, 0, -18}, turn = 180,
  gateway { size = {60, 8, 2.4}, opening = {7, 6}, sign = "order" },
  sandDrift { at = {-14, 0, -1.2}, length = 20, height = 1.6, reach = 3 },
  sandDrift { at = {15, 0, -1.2}, length = 18, height = 1.4, reach = 3 } }
paving { at = {0, 0.02, -9}, size = {40, 14}, worn = 0.35 }

view "camMiddle" { at = {0, 7, 0}, look = {0, 5, 40} }
zoom "middleZoom" { at = {0, 1, -6}, size = {6, 2, 2} }
object "water" { at = {0, 0, -7}, basin { size = {6, 4} } }
jar "pot1" { at = {-2.4, 0, 9.5}, shards = {"pot1_1", "pot1_2", "pot1_3"}, from = "camMiddle" }
jar "pot2" { at = {0.6, 0, 10.5}, shards = {"pot2_1", "pot2_2", "pot2_3"}, from = "camMiddle" }
boulder { at = {4.2, 0, 11.8}, size = {2.2, 1.4, 1.8}, color = "stone" }
note "note1" { at = {4.2, 1.5, 11.4}, turn = {30, -20, 0}, from = "camMiddle" }
-- A column that fell long ago, in drums on the sand.
object "Cylinder" { at = {-14, 0, 10}, turn = 25,
  group { at = {1.6, 0.9, 0}, turn = {0, 0, 90}, cylinder { radius = 0.9, height = 3.2, sides = 12, color = "stone" } },
  group { at = {-2.2, 0.9, 0.4}, turn = {0, 12, 90}, cylinder { radius = 0.9, height = 1.6, sides = 12, color = "stone" } },
  sandDrift { at = {0, 0, 1.1}, length = 5, height = 0.9, reach = 1.6 } }
object "Icosphere" { at = {15, 0, 12}, boulder { at = {0, -0.6, 0}, size = {2.6, 1.8, 2.2} },
  sandDrift { at = {0, 0, -0.9}, length = 3.6, height = 0.8, reach = 1.5 } }
object "testBend" { at = {-16, 0, 30}, tube { path = {{0, 0.3, 0}, {0, 1.8, 0}, {1.2, 2.4, 0}}, radius = 0.3, color = "iron" } }
each({-1, 1}, function(side)
  return { knight { at = {side * 24, 0, 14}, turn = side * -70, height = 7.5 },
           banner { at = {side * 27, 9, 24}, turn = side * -70, size = {2.6, 6.5}, sign = "order" },
           wall { at = {side * 30, 0, 12}, turn = side * 90, size = {60, 6, 2} },
           sandDrift { at = {side * 29, 0, 12}, turn = side * 90, length = 50, height = 1.4, reach = 3 } }
end)

-- The beam: the lever's stand, the three mirrors, the fifth hall's eye ----------------------------------------------

local beamY = 3.2
local lever, m3, m4, m2 = {-6, 0, 16}, {-3, 0, 29}, {7, 0, 22}, {3, 0, 36}
local eye = {0, 6.35, radius - 0.4}

-- The groove of a mirror: bent at its hub, one arm running out to the side the beam comes in from, the other up to a
-- square key at the rim. No two of its four rests look alike.
local function mirrorGroove(r, z, side)
  local arm = r * 0.22
  return { plate { at = {side * r * 0.42, 0, z}, points = rectangle(r * 0.84, arm), depth = 0.38, bevel = 0.06, color = "turquoise", glow = 0.25 },
           plate { at = {0, r * 0.4, z}, points = rectangle(arm, r * 0.8), depth = 0.38, bevel = 0.06, color = "turquoise", glow = 0.25 },
           plate { at = {0, r * 0.86, z}, points = rectangle(r * 0.46, r * 0.26), depth = 0.42, bevel = 0.06, color = "turquoise", glow = 0.25 },
           disc { at = {0, 0, z - 0.02}, radius = r * 0.2, depth = 0.45, sides = 12, color = "bronze" } }
end

-- A stand with a mirror that the script turns about its axis. Its groove takes the beam from the side `side` of its
-- own x, the way the beam comes in, and sends it on when its key stands straight up, under the red mark of the frame.
local function mirrorStand(name, at, from, side, standName)
  local stand = { block { size = {1.6, beamY - 1.1, 1.6}, color = "stone" },
                  group { at = {0, beamY, 0.35}, disc { radius = 1.45, hole = 1.2, depth = 0.3, sides = 16, color = "pale" },
                          plate { at = {0, 1.42, -0.05}, points = {{-0.42, 0.5}, {0.42, 0.5}, {0, -0.12}}, depth = 0.4, color = "trim" } } }
  return group { at = at,
    standName and object(standName) { stand } or stand,
    object(name) { at = {0, beamY, 0}, axis = "z", from = from, touch = 0.1,
      dial { radius = 1.1, depth = 0.5, pointer = false }, mirrorGroove(1.1, -0.5, side) } }
end

group { at = lever,
  block { size = {2.4, 2.8, 1.8}, color = "stone" },
  group { at = {0, beamY, 0}, cylinder { radius = 0.5, height = 0.8, sides = 10, turn = {90, 0, 0}, color = "dark" } },
  group { at = {0, 0.4, -0.92}, track { to = {0, 2.2}, stops = 2 } },
  object "laserOrigin" { at = {0, 0.4, -0.95}, slides = {0, 2.2, 0}, eased = false, from = "camLeftMid", slider { size = 0.9 } },
  group { at = {0.8, 1.5, -0.92}, glyph { sign = "arrow", size = 0.6, coat = 2, color = "turquoise", glow = 0.4 } },
}
zoom "leftMidZoom" { at = {lever[1], 1.5, lever[3]}, size = {3, 3.2, 2.4}, from = "camMiddle" }
view "camLeftMid" { at = {lever[1] + 0.6, 4.4, lever[3] - 6.5}, look = {lever[1], 2.2, lever[3]} }

mirrorStand("r3", m3, {"camLeftMid", "camMiddle"}, 1)
mirrorStand("r4", m4, "camRightMid", 1, "r4stand")
mirrorStand("r2", m2, "camMidRightDownUnder", -1)
zoom "rightMidZoom" { at = {m4[1], 2, m4[3]}, size = {3.4, 4.4, 2}, from = "camMiddle" }
view "camRightMid" { at = {m4[1] - 0.5, 4.6, m4[3] - 8}, look = {m4[1], 3, m4[3]} }
zoom "midRightDownZoom" { at = {m2[1], 2, m2[3]}, size = {3.4, 4.4, 2}, from = "camMiddle" }
view "camMidRightDownUnder" { at = {m2[1] + 4, 4.6, m2[3] - 7.5}, look = {m2[1] - 1, 3.6, m2[3] + 3} }

local function beamPoint(p, lift) return {p[1], beamY + (lift or 0), p[3]} end
fixedBeam("laser1", beamPoint(lever), beamPoint(m3))
fixedBeam("laser2", beamPoint(m3), beamPoint(m4))
fixedBeam("laser3", beamPoint(m4), beamPoint(m2))
fixedBeam("laser4", beamPoint(m2), eye)

-- The halls ------------------------------------------------------------------------------------------------------------

local place = {}
for i, angle in ipairs({-2, -1, 1, 2, 0}) do place[i] = { at = placeAt(angle * spread, radius), turn = angle * spread } end

-- One: the second note on the roof.
hall(1, { at = place[1].at, turn = place[1].turn, pillar = true,
  inside = { view "camBuildingOneTopVia" { at = {1.1, 5, 4.5}, look = {0.6, 9, 2.5} },
             object "floorInner10" { at = {0, 0.05, 4}, paving { size = {6, 5}, worn = 0.3 } },
             roof("One", { note "note2" { at = {-1.5, 0.2, 5.4}, turn = {-80, 10, 0}, from = "camBuildingOneTop" },
                            jar "pot3" { at = {2, 0, 6}, shards = {"pot_3_1", "pot_3_2", "pot_3_3", "pot_3_4"}, from = "camBuildingOneTop" } }) } })

-- Two: jars on its roof.
hall(2, { at = place[2].at, turn = place[2].turn, pillar = true,
  inside = { view "camBuildingTwoTopVia1" { at = {1.1, 4.4, 3.5}, look = {1.1, 5, 7} },
             view "camBuildingTwoTopVia2" { at = {1, 6, 4.6}, look = {0.6, 9, 2.5} },
             roof("Two", { jar "pot4" { at = {-2.6, 0, 7}, shards = {"pot_4_1", "pot_4_2", "pot_4_3", "pot_4_4"}, from = "camBuildingTwoTop" },
                            jar "pot5" { at = {1.8, 0, 6.2}, shards = {"pot_5_1", "pot_5_2", "pot_5_3"}, from = "camBuildingTwoTop" } }) } })

-- Three: the flap of the third note beside its door.
hall(3, { at = place[3].at, turn = place[3].turn, pillar = true,
  inside = { view "camBuildingThreeTopVia" { at = {1.1, 5, 4.5}, look = {0.6, 9, 2.5} },
             group { at = {3.3, 2.6, -0.05},
               frame { size = {1.5, 1.5}, width = 0.2, depth = 0.3, color = "pale" },
               patch { points = rectangle(1.4, 1.4), color = "black" },
               note "note3" { at = {0, 0, -0.2}, scale = 0.55, from = "camBuildingThree" },
               object "flap" { at = {0, 0, -0.4}, slides = {0, 1.8, 0},
                 plate { points = rectangle(1.6, 1.6), depth = 0.15, bevel = 0.05, color = "stone" } } },
             roof("Three", { jar "pot6" { at = {-1.5, 0, 5.8}, shards = {"pot6_1", "pot6_2", "pot6_3"}, from = "camBuildingThreeTop" } }) } })

-- Four: the knights' tablet under its stone cover, on the roof. Each column is a pillar, its number on top, its drums
-- from the foot up.
local tablet = {
  {4, 1, 2, 3},
  {1, 3, 4, 0},
  {0, 2, 5, 4},
  {4, 1, 2, 1},
}
hall(4, { at = place[4].at, turn = place[4].turn, pillar = true,
  inside = { view "camBuildingFourTopVia" { at = {1.1, 5, 4.5}, look = {0.6, 9, 2.5} },
             roof("Four", {
               block { at = {0, 0, 6.6}, size = {6.8, 0.5, 1.6}, color = "pale" },
               group { at = {0, 2.3, 6.4}, turn = {12, 0, 0}, scale = 0.72,
                 object "rockSymbol" {
                   mural { size = {6.4, 4.6}, depth = 0.3, face = "slate", border = "pale",
                     -- A pillar drawn beside the rows: its crown over the numbers, a drum beside each row.
                     group { at = {-2.45, 0, 0},
                       patch { at = {0, 1.85, 0}, points = rectangle(0.7, 0.4), coat = 2, color = "pale" },
                       each(1, 4, function(row)
                         return patch { at = {0, -1.65 + (row - 1) * 0.9, 0}, points = rectangle(0.5, 0.74), coat = 2, color = "bronze" }
                       end) },
                     each(1, 4, function(col)
                       local x = (col - 2.5) * 1.3 + 0.5
                       return { group { at = {x, 1.85, 0}, pips { count = col, size = 0.6, color = "trim" } },
                                each(1, 4, function(row)
                                  local v = tablet[col][row]
                                  return group { at = {x, -1.65 + (row - 1) * 0.9, 0},
                                    v == 0 and glyph { sign = "sun", size = 0.68, coat = 2, color = "gold" }
                                            or pips { count = v, size = 0.8, coat = 2, color = "pale" } }
                                end) }
                     end) } },
                 object "symHint" { at = {0, 0, -0.5}, slides = {7, 0, 0}, from = "camBuildingFourTop",
                   plate { points = rectangle(6.6, 4.8), depth = 0.3, bevel = 0.08, color = "bronze" },
                   -- A boss to press in its middle.
                   group { at = {0, 0, -0.3},
                     disc { radius = 0.85, depth = 0.2, sides = 16, color = "bronze" },
                     disc { at = {0, 0, -0.2}, radius = 0.62, depth = 0.25, sides = 16, color = "gold", glow = 0.35 } } } },
               jar "pot7" { at = {3.2, 0, 4}, shards = {"pot7_1", "pot7_2", "pot7_3", "pot7_4"}, from = "camBuildingFourTop" } }) } })

-- Five: the eye over its door, and the portal's court behind it.
hall(5, { at = place[5].at, turn = 0, width = 9,
  inside = {
    -- The eye that the last beam falls on: a red stone set in a ring, under the hall's number.
    object "receiver" { at = {0, 6.35, -0.3}, ball { radius = 0.42, color = "red", glow = 0.5 },
      disc { at = {0, 0, 0.2}, radius = 0.7, hole = 0.46, depth = 0.3, sides = 16, color = "pale" } },
    sandDrop "PParticlesSand" { at = {0, 5.8, 0}, width = 3 },
    view "camBuildingFiveTopVia" { at = {0, 4, 4.5}, look = {0, 4.5, 12} },
    paving { at = {0, 0.03, 20.5}, size = {22, 21}, worn = 0.2 },
    each({-1, 1}, function(side) return { wall { at = {side * 11, 0, 20.5}, turn = 90, size = {21, 7, 1.4} },
                                           banner { at = {side * 7, 9, 30.3}, size = {2.4, 6}, sign = "order" } } end),
    wall { at = {0, 0, 31.2}, size = {24, 7, 1.4} },
    view "camBuildingFiveTop" { at = {0, 7.6, 10.6}, look = {0, 5.6, 27} },
    object "portalGate" { at = {0, 0, 27},
      portal { energy = "portalEnergy", target = "placeKey", placed = "chestKey", keyFrom = "camBuildingFiveTop" },
      object "portal" { at = {0, 8.6, 0}, touch = { size = {9.2, 9.2, 1} }, from = "camBuildingFiveTop" },
      view "camThroughPortal" { facing = "portalEnergy", distance = 1 } },
    pillar { at = {-4, 0, 21}, size = {1.6, 2.6, 1.6} },
    item "item_chestKeyFloor" { at = {-4, 3.2, 21}, turn = {10, 16, 0}, pose = {0, 0, 0, 165.1, 127.2, 42.8, 25}, from = "camBuildingFiveTop", portalKey {} },
    jar "pot8" { at = {4.2, 0, 21}, shards = {"pot8_1", "pot8_2", "pot8_3"}, from = "camBuildingFiveTop" },
  } })

-- Jars about the plaza.
jar "pot9" { at = {-8, 0, 31}, shards = {"pot9_2", "pot9_3"}, from = "camMiddle" }
jar "pot10" { at = {6.6, 0, 37.5}, shards = {"pot10_1", "pot10_2", "pot10_3"}, from = "camMidRightDownUnder" }
jar "pot11" { at = {-2.6, 0, 13}, shards = {"pot11_1", "pot11_2", "pot11_3"}, from = {"camMiddle", "camLeftMid"} }
jar "pot12" { at = {2.4, 0, 18}, shards = {"pot12_1", "pot12_2", "pot12_3"}, from = {"camMiddle", "camRightMid"} }
