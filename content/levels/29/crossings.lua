-- The two canals and their temples. A canal is dry until its gate opens: then its waterfall starts at its north end and
-- the water rises under three rafts of logs. The first raft lies in line with the crossing; the other two float beside
-- it and are pushed into line, each from the raft before it. Beyond lies a temple: the right one's ten dials, the left
-- one's three drums and the gear that turns them.

-- Where a canal's rafts lie in line, and how far a loose raft runs over its whole way. A raft is pushed from 10 away, so
-- that over that way it keeps under the finger.
local line = 8
local travel = 15.2
local waterLow, waterRise = bed - 0.3, 4.4

-- A raft of three logs bound with bronze, lying along z; a loose one can be pushed `loose` along z, +1 or -1.
local function raft(length, loose)
  return {
    each({-1.6, 0, 1.6}, function(x)
      return cylinder { at = {x, 0, -length / 2}, turn = {90, 0, 0}, radius = 0.8, height = length + jitter(0.4), sides = 9, color = "wood", tone = random(0.9, 1.1) }
    end),
    each({-length / 2 + 1.5, 0, length / 2 - 1.5}, function(z)
      return box { at = {0, 0.55, z}, size = {5, 0.3, 0.5}, color = loose and "bronze" or "rope" }
    end),
    -- A loose raft bears two arrows the way that it can be pushed, towards the line of the crossing.
    loose and each({-1, 1}, function(at)
      return group { at = {0, 0.75, at * 2.2}, turn = {90, loose > 0 and 0 or 180, 0},
        glyph { sign = "arrow", size = 1.1, coat = 2, color = "turquoise", glow = 0.3 } }
    end) or nil,
  }
end

-- `side` is 1 for the right canal and -1 for the left. Names differ in their capitals from side to side as the objects
-- do; `names` holds them.
local function canal(side, names)
  local x = side * 30
  local rafts = { side * 22.5, side * 30, side * 37.5 }
  local function world(dx, y, z) return {x + dx, y, z} end
  return group {
    -- The water, with the rafts on it.
    object(names.holder) { at = {x, 0, line},
      object(names.water) { at = {0, waterLow, 0}, slides = {0, waterRise, 0}, eased = true,
        water { size = {23.6, 39.6} },
        -- The wheel's token of this canal, which the water lifts into its window behind the wheel: a thing of its own,
        -- so that the water's looks stay where the water is.
        object(names.water .. "Token") { at = space.sub(gaugeTokenAt(side), {x, waterLow + waterRise, line}),
          disc { radius = 0.62, depth = 0.12, sides = 14, color = "trim", glow = 0.35 },
          glyph { at = {0, 0, -0.13}, sign = "waves", size = 0.8, coat = 2, color = "pale" } },
        object(names.log1) { at = {rafts[1] - x, 0.2, 0}, raft(12, false) },
        object(names.empLog2) { at = {rafts[2] - x, 0.2, 0},
          object(names.log2) { at = {0, 0, travel / 2}, slides = {0, 0, -travel}, from = names.view2, touch = 0.3, raft(12, -1) } },
        object(names.empLog3) { at = {rafts[3] - x, 0.2, 0},
          object(names.log3) { at = {0, 0, -travel / 2}, slides = {0, 0, travel}, from = names.view3, touch = 0.3, raft(12, 1) } },
      } },
    -- The mud of the dry bed.
    box { at = {x, bed + 0.02, line}, size = {24, 0.1, 40}, color = "soil", tone = 0.9 },
    -- The crossing: a landing on each bank and gold posts where the rafts line up.
    each({18, 42}, function(edge)
      return group { at = {side * edge, 0, line},
        block { at = {0, -1.2, 0}, size = {2.4, 1.2, 8}, color = "pale" },
        each({-4.6, 4.6}, function(z) return cylinder { at = {side * (edge == 18 and -0.8 or 0.8), 0, z}, radius = 0.45, height = 3, sides = 8, color = "trim" } end) }
    end),
    zoom(names.firstZoom) { at = {rafts[1], -0.2, line}, size = {5, 2.4, 12}, from = names.view1 },
    zoom(names.secondZoom) { at = {rafts[2], -0.2, line}, size = {5, 2.4, 12}, from = names.view2 },
    zoom(names.thirdZoom) { at = {rafts[3], -0.2, line}, size = {5, 2.4, 12}, from = names.view3 },
    view(names.view1) { at = {side * 14, 7.5, line}, look = {side * 26, -1, line} },
    view(names.view2) { at = {side * 20, 6.4, line}, look = {side * 30, -0.5, line} },
    view(names.view3) { at = {side * 27.5, 6.4, line}, look = {side * 37.5, -0.5, line} },
    view(names.view4) { at = {side * 35.5, 6.6, line}, look = {side * 46, 4.5, line} },
    view(names.action) { at = {side * 11, 15, -16}, look = {side * 30, -3, 14} },

    -- The waterfall at the canal's north end: a spout in the wall of the bank, the fall's spray and its mist below.
    group { at = {x, 0, 28},
      wall { at = {0, -5, 0}, size = {24, 5, 0.6}, course = 1.6, coping = false },
      object(names.waterfall) { at = {0, -1.4, -0.2},
        block { size = {3.4, 1.6, 1.6}, color = "pale" },
        box { at = {0, 0.3, -1.3}, size = {2.6, 0.3, 1.4}, color = "stone" },
        glyph { at = {0, 0.8, -0.82}, sign = "waves", size = 1, coat = 2, color = "trim" } },
      object(names.particles) { at = {0, -1.1, -2},
        object "Particle System" { components = { particles.fountain { rate = 110, life = {0.7, 1}, size = {0.3, 0.6}, velocity = {0, 0.5, -3.2},
          box = {2.4, 0.2, 0.3}, scatter = 0.5, outward = 0, gravity = 9, playsAtOnce = false, prewarm = false,
          -- The first gush, until the script slows it to its lasting pace.
          simulationSpeed = 2.2 } } },
        object "Particle System (1)" { at = {0, -3.2, -1.5}, components = { particles.mist { box = {5, 0.4, 2}, rate = 8, playsAtOnce = false, prewarm = false } } } },
    },
  }
end

canal(1, { holder = "empWaterRight", water = "waterRight", log1 = "logRight1", empLog2 = "empLogRight2", log2 = "logRight2",
           empLog3 = "empLogRight3", log3 = "logRight3", firstZoom = "firstLogRZoom", secondZoom = "secondLogRZoom",
           thirdZoom = "thirdLogRZoom", view1 = "camRightLogs", view2 = "camRightLogs2", view3 = "camRightLogs3",
           view4 = "camRightLogs4", action = "camRightLogsAction", waterfall = "waterfallGO1", particles = "Waterfall33 (1)" })
canal(-1, { holder = "empWaterLeft", water = "waterLeft", log1 = "logLeft1", empLog2 = "empLogLeft2", log2 = "logLeft2",
            empLog3 = "empLogleft3", log3 = "logLeft3", firstZoom = "firstLogZoom", secondZoom = "secondLogZoom",
            thirdZoom = "thirdLogZoom", view1 = "camLeftLogs", view2 = "camLeftLogs2", view3 = "camLeftlogs3",
            view4 = "camLeftLogs4", action = "camLeftLogsAction", waterfall = "waterfallGO2", particles = "Waterfall33" })

-- The ways from the plaza to the canals' near banks.
zoom "rightTempleZoom" { at = {15.5, 2, line}, size = {5, 4, 14}, from = "camMiddle" }
zoom "leftTempleZoom" { at = {-15.5, 2, line}, size = {5, 4, 14}, from = "camMiddle" }

-- The temples --------------------------------------------------------------------------------------------------------

-- A temple on a far bank, written facing +z with its door at z = -10: `side` turns it to face its canal.
local templeSize = {20, 12, 20}
local function temple(side, o)
  return group { at = {side * 56, 0, line}, turn = side * 90,
    house { size = templeSize, front = {{6, 9}}, roof = "flat" },
    pylon { at = {0, 0, -10.9}, size = {8, 12.6, 0.4}, opening = {6, 9}, towers = {6, 15}, sign = o.sign },
    sandDrift { at = {-7, 0, -11.8}, length = 5, height = 1.1, reach = 2 },
    sandDrift { at = {7, 0, -11.8}, length = 5, height = 1.1, reach = 2 },
    sandDrift { at = {0, 0, 11.4}, turn = 180, length = 16, height = 1.4, reach = 2.4 },
    zoom(o.zoom) { at = {0, 4.5, -10}, size = {6, 9, 3}, from = o.from },
    view(o.view) { at = {0, 6.8, -7.5}, look = {0, 5.4, 8.4} },
    o.inside,
  }
end

-- The right temple: ten dials, each to be turned until its arrow points up at the gold mark; above them the carving of
-- all ten pointing up. The crank handle rises from the floor once they all do. A finger turns a dial by going round it,
-- either way, as the arrow under each says.
local dialStep, rowStep = 2.5, 2.8
temple(1, { sign = "sun", zoom = "rightTempleinsideZoom", from = "camRightLogs4", view = "camRightTempleInside", inside = {
  panel { at = {0, 6.5, 8.35}, size = {13.2, 6.4}, depth = 0.3 },
  object "a" { at = {0, 6.5, 8.0},
    each(1, 10, function(i)
      local at = {((i - 1) % 5 - 2) * dialStep, i <= 5 and rowStep / 2 or -rowStep / 2, 0}
      return group { at = at,
        ticks { at = {0, 0, -0.05}, count = 6, radius = 1.0, length = 0.2, width = 0.1, color = "dark" },
        group { at = {0, 0, -0.05}, curvedArrow(1.38, 180, 126, {0, 0}, "white", 0.8), curvedArrow(1.38, 180, 234, {0, 0}, "white", 0.8) },
        box { at = {0, 1.0, -0.08}, size = {0.22, 0.35, 0.12}, color = "gold", glow = 0.5 },
        dial("rightTemplePuzzle" .. i) { at = {0, 0, -0.1}, radius = 0.82, depth = 0.35, axis = "-x", from = "camRightTempleInside" } }
    end) },
  -- The carving: ten arrows, all up.
  mural { at = {0, 10.7, 8.35}, size = {12, 1.6}, depth = 0.2, face = "dark", border = "bronze" },
  each(1, 10, function(i) return glyph { at = {(i - 5.5) * 1.1, 10.7, 8.1}, sign = "arrow", size = 0.7, coat = 2, color = "gold", glow = 0.4 } end),
  object "empRightTempleRiser" { at = {0, 0, 0.5},
    object "rightTempleRiser" { at = {0, -5.2, 0}, slides = {0, 5.2, 0}, eased = true,
      block { size = {2.2, 1.4, 2.2}, color = "pale" },
      item "handleItem" { at = {0, 2.1, 0}, pose = {0, 0, 0, 43, -101, 85, 20}, from = "camRightTempleInside",
        tube { path = {{0, 0, 0}, {0, 0, -1.2}, {1.4, 0, -1.2}}, radius = 0.18, color = "bronze" },
        ball { at = {1.4, 0, -1.2}, radius = 0.42, sides = 10, color = "turquoise" } } } },
  jar "pot45" { at = {6, 0, 4}, shards = {"pot45_1", "pot45_2", "pot45_3"}, from = "camRightTempleInside" },
} })

-- The left temple: three drums, each to be turned until its arrow points right at the gold mark. They turn only through
-- the gear on the turning shaft below them: slid over a drum's collar the gear turns that drum, anticlockwise over the
-- collar that shows the anticlockwise arrow, clockwise over the other, for as long as the gear stands there, as the
-- hourglass on each collar's plate says; off the collars every drum settles on its nearest tick. A pointer over the
-- drums counts those set, from the red: over the red once it is set, over the blue once the blue is too, over the green
-- once all three are.
-- The control moves a quarter of its way for each unit of drag; seen from the temple's view, this way keeps the gear
-- under the finger.
local shaftY, shaftZ, gearWay = 3.0, 7.2, 10
local drumX = {-3.6, 0, 3.6}
local drumColor = {"red", "blue", "green"}
-- Where the gear stands at a value of the control, from the right end.
local function gearAt(g) return gearWay / 2 - gearWay * g end
local collars = { {1, 0.15, "anticlockwise"}, {2, 0.25, "anticlockwise"}, {3, 0.32, "anticlockwise"},
                  {3, 0.46, "clockwise"}, {2, 0.55, "clockwise"}, {1, 0.65, "clockwise"} }
temple(-1, { sign = "spiral", zoom = "leftTempleInsideZoom", from = "camLeftLogs4", view = "camLeftTempleInside", inside = {
  panel { at = {0, 7.1, 8.35}, size = {11.6, 5.6}, depth = 0.3 },
  object "empLeftTemplePuzzle" { at = {0, 7, 8.0},
    each(1, 3, function(i)
      return group { at = {drumX[i], 0, 0},
        disc { at = {0, 0, -0.02}, radius = 1.75, depth = 0.06, sides = 20, color = drumColor[i] },
        ticks { at = {0, 0, -0.1}, count = 16, radius = 1.45, length = 0.18, width = 0.07, color = "dark" },
        box { at = {1.55, 0, -0.12}, size = {0.42, 0.24, 0.12}, color = "gold", glow = 0.5 },
        object("leftTemplePuzzle" .. i) { at = {0, 0, -0.14}, axis = "x",
          disc { radius = 1.2, depth = 0.35, bevel = 0.1, sides = 20, color = "pale" },
          plate { at = {0, 0, -0.35}, points = {{0, 1.1}, {0.3, 0}, {0, -0.4}, {-0.3, 0}}, depth = 0.2, bevel = 0.08, color = "ink" } } }
    end) },
  -- The shaft and its gear, with the collars along the gear's way.
  block { at = {-gearWay / 2 - 0.9, shaftY - 1.2, shaftZ}, size = {0.9, 2.4, 1.2}, color = "dark" },
  block { at = {gearWay / 2 + 0.9, shaftY - 1.2, shaftZ}, size = {0.9, 2.4, 1.2}, color = "dark" },
  object "empGearPuzzle" { at = {0, shaftY, shaftZ}, turn = 90, axis = "-y",
    tube { path = {{0, 0, -gearWay / 2 - 0.9}, {0, 0, gearWay / 2 + 0.9}}, radius = 0.22, sides = 8, color = "iron" },
    each(-4, 4, function(k) return box { at = {0, 0.22, k * 0.95}, size = {0.1, 0.08, 0.5}, color = "pale" } end),
    -- The collars, in their drums' colours, each where the gear turns its drum.
    each(collars, function(c)
      return cylinder { at = {0, 0, gearAt(c[2]) - 0.2}, turn = {90, 0, 0}, radius = 0.34, height = 0.4, sides = 8, color = drumColor[c[1]] }
    end),
    object "gearPuzzle" { at = {0, 0, gearAt(0)}, turn = -90, slides = {-gearWay, 0, 0}, from = "camLeftTempleInside", touch = 0.2,
      group { turn = 90, gear { radius = 0.8, depth = 0.4, color = "gold" } } } },
  -- On the wall behind the shaft, arrows both ways: the gear slides along it.
  each({-1, 1}, function(side)
    return glyph { at = {side * 1.6, shaftY + 1.1, 8.15}, sign = "arrow", turn = {0, 0, -90 * side}, size = 1.1, coat = 2, color = "pale" }
  end),
  -- Under the gear's way, a slate strip with each collar's place: the drum's colour, and the way it turns that drum.
  group { at = {0, shaftY - 1.3, shaftZ - 0.75},
    mural { at = {0, -0.5, 0}, size = {gearWay + 1.4, 1.9}, depth = 0.15, face = "slate", border = "bronze" },
    each(collars, function(c)
      return group { at = {gearAt(c[2]), 0, -0.16},
        plate { at = {0, 0.1, 0}, points = rectangle(0.06 * gearWay, 0.62), depth = 0.06, color = drumColor[c[1]], glow = 0.3 },
        group { at = {0, 0.1, -0.07}, glyph { sign = "hourglass", size = 0.46, weight = 0.16, coat = 2, color = "white" } },
        group { at = {0, -0.85, 0}, glyph { sign = c[3], size = 0.5, coat = 2, color = drumColor[c[1]], glow = 0.2 } } }
    end) },
  -- The count of the drums set: a pale pointer in a groove over them, from its rest at the left to a stop over each
  -- drum. The script moves it to a third, two thirds and the whole of its way.
  group { at = {0, 9.45, 8.18},
    stroke { points = {{-5.2, 0}, {drumX[3], 0}}, width = 0.5, color = "dark" },
    stroke { points = {{-5.2, 0}, {drumX[3], 0}}, width = 0.3, coat = 2, color = "black" },
    each({-5.2, drumX[1], drumX[2], drumX[3]}, function(x) return group { at = {x, 0, 0},
      patch { points = regular(10, 0.34), color = "dark" }, patch { points = regular(10, 0.24), coat = 2, color = "black" } } end) },
  object "empLeftPuzzleRiser" { at = {-5.2, 9.45, 8.0},
    object "leftPuzzleRiser" { frames = 99, motion = function(t)
        local stops = {-5.2, drumX[1], drumX[2], drumX[3]}
        local k = math.min(2, math.floor(t * 3))
        return {lerp(stops[k + 1], stops[k + 2], t * 3 - k) + 5.2, 0, 0}, {0, 0, 0}
      end,
      plate { points = {{-0.32, 0.22}, {0.32, 0.22}, {0, -0.5}}, depth = 0.2, bevel = 0.05, color = "pale" },
      disc { at = {0, 0.05, -0.2}, radius = 0.12, depth = 0.06, sides = 8, color = "ink" } } },
  object "empLeftTempleRiser" { at = {0, 0, 0.5},
    object "leftTempleRiser" { at = {0, -5.2, 0}, slides = {0, 5.2, 0}, eased = true,
      block { size = {2.2, 1.4, 2.2}, color = "pale" },
      item "ziplinePickUp" { at = {0, 3.1, 0}, pose = {0.06, -0.16, 0, 7, -17, 107, 20}, from = "camLeftTempleInside",
        box { size = {1.6, 0.5, 0.6}, color = "bronze" },
        each({-0.5, 0.5}, function(x) return disc { at = {x, 0.45, -0.35}, radius = 0.35, depth = 0.2, sides = 10, color = "turquoise" } end),
        tube { path = {{0, -0.25, 0}, {0, -1.2, 0}}, radius = 0.12, color = "iron" },
        box { at = {0, -1.25, 0}, size = {1.2, 0.18, 0.3}, color = "gold" } } } },
  jar "pot14" { at = {6.5, 0, 3}, shards = {"pot14_1", "pot14_2", "pot14_3", "pot14_4"}, from = "camLeftTempleInside" },
} })
