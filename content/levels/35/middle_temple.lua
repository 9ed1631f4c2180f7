-- The middle temple, which the two beams open. Inside, a pool fills the court from wall to wall, fed by a waterfall
-- from a pipe in each side wall; a valve beside each pipe, turned clockwise to its stop, shuts it, and with both shut
-- the pool drains and the way across to the gate lies open.

local width, height, depth = 30, 13, 46
local pool = { near = 7, far = 19, rim = 1.6 }

-- A valve on a wall: the wheel, and around it the way it turns and the red band at its stop that it is turned to.
local function valve(holder, name, axis, from)
  return object(holder) {
    disc { radius = 2.7, depth = 0.14, sides = 20, color = "slate" },
    dialFace { radius = 2.4, width = 0.16, color = "gold" },
    wheel(name) { at = {0, 0, -0.2}, radius = 2, spokes = 4, axis = axis, from = from, touch = "mesh", dialPointer(2.05, 2.8) },
  }
end

-- A pipe in a side wall and its waterfall into the pool. The fall's water and its foam are one thing, which the valve
-- puts out; its spray and mist are the two particle systems under its name.
local function fall(o)
  return group { at = {o.side * (width / 2 - 0.2), 0, o.z}, turn = o.side * 90,
    group { at = {4.6 * o.side, 4.2, -0.2}, valve(o.valveHolder, o.valve, o.axis, o.view) },
    object(o.holder) {
      tube { path = {{0, 9, 0.6}, {0, 9, -1.4}}, radius = 0.9, sides = 10, color = "bronze" },
      disc { at = {0, 9, -1.4}, radius = 1.15, hole = 0.75, depth = 0.3, sides = 10, color = "gold" },
      object(o.particles) { at = {0, 9, -1.6},
        object "Particle System" { at = {0, -7.4, -2}, components = { particles.mist { box = {3, 0.4, 2}, rate = 6 } } },
        object "Particle System (1)" { at = {0, -7.6, -2}, turn = {0, 0, 0}, components = { particles.fountain { rate = 16, velocity = {0, 5, 0}, scatter = 1.2, gravity = 12 } } } },
      object(o.foam) { at = {0, 9, -1.5}, waterfall { size = {1.6, 7.4} },
        water { at = {0, -7.35, -2.2}, radius = 1.8, color = "white" } },
    },
  }
end

group { at = place.middle.at, turn = place.middle.turn,
  templeShell { size = {width, height, depth}, door = {10, 11}, back = {{18, 13}} },
  object "empTempleDoor_Middle" { at = {0, 0, 0},
    door "templeDoor_Middle" { at = {0, 0, -0.2}, size = {10, 11, 1.2}, slides = {0, 11.6, 0}, sign = "eye",
      -- Under its eye, the two crystals that open it, one for each beam.
      each({-1, 1}, function(side) return glyph { at = {side * 1.5, 4.4, -0.62}, sign = "diamond", size = 1.5, color = "red", tone = 0.8 } end) } },
  -- High on the pylons either side of the door, a crystal of each beam, dark until that beam reaches its own crystal.
  each({-1, 1}, function(side) return gem { at = {side * 7.2, 9.5, -1.95}, size = 1.1, color = "red", tone = 0.45, glow = 0 } end),
  view "camTempleMiddle" { at = {0, 7, -26}, look = {0, 6, 0} },
  view "camTempleMiddleAction" { at = {0, 6.5, -15}, look = {0, 6.5, 0} },
  zoom "templeMiddleEnterZoom" { at = {0, 5.5, 1}, size = {9, 10, 1.5}, from = "camTempleMiddle" },
  view "camTempleMiddleEnter" { at = {0, 7, 3}, look = {0, 4, 16} },

  -- The pool, its rim, its water and the foam where the falls strike it.
  each({{0, pool.near}, {0, pool.far}}, function(p)
    return box { at = {0, pool.rim / 2, p[2]}, size = {width, pool.rim, 0.8}, color = "pale" }
  end),
  object "empWater" { at = {0, 0, (pool.near + pool.far) / 2},
    object "water" { at = {0, pool.rim - 0.3, 0}, slides = {0, -pool.rim - 0.2, 0}, eased = true,
      water { size = {width - 0.4, pool.far - pool.near - 0.8} } } },
  box { at = {0, 0.06, (pool.near + pool.far) / 2}, size = {width - 0.4, 0.1, pool.far - pool.near}, color = "trim", tone = 0.7 },
  -- Stepping stones across the floor of the pool, which show once it has drained.
  each(0, 3, function(i) return cylinder { at = {jitter(0.5), 0.1, pool.near + 1.6 + i * 2.9}, radius = 1.1, height = 0.5, sides = 10, color = "paving" } end),
  object "V2WaterFoam (2)" { at = {-width / 2 + 3.6, pool.rim - 0.2, 13}, water { radius = 2.6, color = "white" } },
  object "V2WaterFoam (3)" { at = {width / 2 - 3.6, pool.rim - 0.2, 13}, water { radius = 2.6, color = "white" } },

  fall { side = -1, z = 13, holder = "empWaterfallLeft", particles = "V2Waterfall", foam = "V2WaterFoam (1)",
         valveHolder = "empValveLeft", valve = "valveLeft", axis = "-y", view = "camTempleMiddleLeftPuzzle" },
  fall { side = 1, z = 13, holder = "empWaterfallRight", particles = "Waterfall35", foam = "V2WaterFoam",
         valveHolder = "empValveRight", valve = "valveRight", axis = "x", view = "camTempleMiddleRightPuzzle" },

  view "camTempleMiddleLeftPuzzle" { at = {-6, 5, 8.4}, look = {-width / 2, 4.3, 8.4} },
  view "camTempleMiddleRightPuzzle" { at = {6, 5, 8.4}, look = {width / 2, 4.3, 8.4} },
  zoom "templeMiddleLeftPuzzleZoom" { at = {-width / 2 + 1, 4.2, 8.4}, size = {1.5, 6, 6}, from = "camTempleMiddleEnter" },
  zoom "templeMiddleRightPuzzleZoom" { at = {width / 2 - 1, 4.2, 8.4}, size = {1.5, 6, 6}, from = "camTempleMiddleEnter" },
  view "camActionBigLeftPipe" { at = {2, 8, 8}, look = {-width / 2, 6, 13} },
  view "camActionBigRightPipe" { at = {-2, 8, 8}, look = {width / 2, 6, 13} },
  view "camActionBigLeft" { at = {4, 11, 2}, look = {-2, 0, 14} },
  view "camActionBigRight" { at = {-4, 11, 2}, look = {2, 0, 14} },

  zoom "templeMiddleCrossZoom" { at = {0, 1, (pool.near + pool.far) / 2}, size = {10, 2, 12}, from = "camTempleMiddleEnter" },
  view "camTempleMiddleCross" { at = {0, 7, pool.far + 2}, look = {0, 6, 40} },
  zoom "templeMiddleEndZoom" { at = {0, 4, 34}, size = {6, 8, 4}, from = "camTempleMiddleCross" },
  view "camTempleMiddleEnd" { at = {0, 7.5, 25}, look = {0, 6, 40} },

  -- The gate, at the far end, gone through by a press on its energy once the key is in.
  group { at = {0, 0, 42},
    gatePortal { placed = "item_portalKeyPlaced", camera = "camTempleMiddleEnd", energyFrom = "camTempleMiddleEnd" },
  },
  jar "pot88" { at = {-4, 0, 30}, shards = {"pot88_1", "pot88_2", "pot88_3"}, from = "camTempleMiddleCross" },
  drift { at = {12, 0, 40}, size = {6, 1.3, 3}, color = "sand" },
}

-- Taps that lead to the middle temple from the crossing and from either way round.
zoom "templeMiddleZoom" { at = {0, 6, 11}, size = {16, 12, 3}, from = {"camCrossPath", "camCrossRightFoward"} }
zoom "templeMiddleZoom2" { at = {0, 6, 10.5}, size = {16, 12, 3}, from = "camCrossLeftFoward" }

-- A small lake on the way to the middle temple, with palms.
object "empLakeSmall" { at = {0, 0.05, -8},
  water { radius = 6 }, disc { turn = {90, 0, 0}, at = {0, -0.01, 0}, radius = 6.8, hole = 5.8, depth = 0.1, color = "pale" } }
tree { at = {-9, 0, -6}, height = 17 }
tree { at = {9, 0, -10}, height = 19 }

jar "pot33" { at = {-5, 0, -2}, shards = {"pot33_1", "pot33_2", "pot33_3"}, from = "camTempleMiddle" }
jar "pot35" { at = {6, 0, -3}, shards = {"pot35_1", "pot35_2", "pot35_3"}, from = "camTempleMiddle" }

