-- The temple on the left. Inside, six shields turn until a serpent lies whole across them.

local step, reach = 3.5, 1.55

-- Where the serpent enters and leaves each shield, row by row, in degrees clockwise from the top.
local bends = {{0, 90}, {270, 180}, {90, 180}, {0, 270}, {0, 90}, {270, 180}}

local function body(points)
  return { stroke { points = points, width = 0.85, color = "ink" }, stroke { points = points, width = 0.58, coat = 2, color = "gold", glow = 0.25 } }
end

local function turningShield(bend, i)
  local from, to = clock(bend[1], 1), clock(bend[2], 1)
  local function along(a, b) return space.add(space.times(from, a), space.times(to, b)) end
  local at = cell(i - 1, 2, 3, step)
  return {
    disc(("shieldPuzzle%02d"):format(i - 1)) { at = at, radius = reach, depth = 0.4, bevel = 0.1, color = "bronze", axis = "y", touch = "mesh", from = "cam_templeCpuzzle",
      disc { radius = reach - 0.22, depth = 0.44, color = "turquoise", tone = 0.85 },
      -- Raised studs round the rim, as on a knob, say that it turns under the finger.
      each(0, 7, function(k) return box { at = clock(k * 45 + 22.5, reach - 0.1, -0.3), turn = {0, 0, -k * 45 - 22.5}, size = {0.3, 0.22, 0.5}, bevel = 0, color = "gold" } end),
      group { at = {0, 0, -0.44}, body { along(reach - 0.35, 0), along(0.6, 0.1), along(0.1, 0.6), along(0, reach - 0.35) } } },
    -- Round its free side, the finger's circle that turns it, clear of the bridges above and below.
    group { at = at, each({-1, 1}, function(way)
      local outer = i % 2 == 1 and 270 or 90
      local radius, sweep = reach + 0.24, 68
      return { stroke { at = {0, 0, -0.45}, points = arc(radius, outer - sweep, outer + sweep), width = 0.12, color = "pale" },
               patch { at = clock(outer + way * sweep, radius, -0.45), turn = {0, 0, -(outer + way * sweep) - way * 90}, points = {{-0.22, 0}, {0, 0.36}, {0.22, 0}}, color = "pale" } }
    end) },
    each(bend, function(angle)
      return plate { at = space.add(at, clock(angle, step / 2 - 0.05)), turn = {0, 0, -angle}, size = {0.6, 0.34}, depth = 0.45, bevel = 0, color = "gold", glow = 0.25 }
    end),
  }
end

local serpent = panel { at = {0, 8.6, 0}, size = {8.4, 14},
  each(bends, turningShield),
  group { at = {-step / 2, 1.5 * step, 0},
    plate { points = {{-0.3, 0}, {-0.72, 0.6}, {-0.35, 1.35}, {0.35, 1.35}, {0.72, 0.6}, {0.3, 0}}, depth = 0.45, color = "gold", glow = 0.25 },
    each({-1, 1}, function(side) return patch { at = {side * 0.3, 0.8, -0.45}, points = regular(6, 0.14), color = "red" } end) },
  plate { at = {step / 2, -1.5 * step, 0}, points = {{-0.3, 0}, {0.3, 0}, {0.2, -0.8}, {-0.9, -1.4}, {-0.25, -0.65}}, depth = 0.45, color = "gold", glow = 0.25 },
}

return group { at = {-27, 3, 100}, turn = -34,
  podium "hillTempleC" { size = {26, 36} },
  cella "templeC" { size = {26, 19, 36}, sign = "moon", staples {},
    armedDoor "templeCdoor" {
      shield "templeCshield" { at = shieldPlace, gaps = {135, 225}, way = -1, axis = "y", touch = "mesh", from = "cam_templeC" },
      turningMarks {}, spears("templeCSpear", "cam_templeC") } },
  roof "templeCroof" { at = {0, 19.8, -1.6}, size = {26, 8, 7}, style = "gable", color = "trim" },
  trail { at = {0, -3, 0}, points = {{0, -16}, {2, -38}} },
  jar "Pot30" { at = {-6, 0.1, -4.2}, shards = 3, stem = "Pot3_", from = "cam_templeC" },

  zoom "zoomTempleC" { at = {0, 9, -5}, size = {22, 24, 2}, from = "cam_road02" },
  view "cam_templeCvia01" { at = {1, 6, -34} },
  view "cam_templeC" { at = {0, 7.2, -20}, look = {0, 6.8, 0} },
  zoom "zoomTempleCinside" { at = {0, 6, 1}, size = {10, 12, 1}, from = "cam_templeC" },
  view "cam_templeCinside" { at = {0, 8, 3}, look = {0, 7, 34} },

  object "templeCpuzzle" { at = {0, 0, 34.4}, serpent,
    -- It stands to one side, or it would hide the shields.
    -- A seam in the paving, no socket: the pillar's round lid is of the floor's own stone.
    group { at = {4.6, 0, -6.5}, flat { disc { radius = 1.7, hole = 1.55, depth = 0.04, color = "dark", tone = 0.8 } } },
    object "templeCpuzzlePillar" { at = {4.6, -6.2, -6.5}, slides = {0, 6.2, 0}, eased = true,
      cylinder { radius = 1.5, height = 2.6, bevel = 0.15, color = "pale" },
      item "templeBshieldPickUp" { at = {0, 4.2, 0}, turn = {8, 12, 0}, scale = 0.55, pose = {0, 0, 0, 270, 265, -83, 7.5},
        from = {"cam_templeCinside", "cam_templeCpuzzle"}, shield { gaps = swordTempleShieldGaps, handled = true } } },
  },
  zoom "zoomTempleCpuzzle" { at = {0, 8.6, 33.5}, size = {9.4, 15, 1}, from = "cam_templeCinside" },
  view "cam_templeCpuzzle" { at = {0.8, 8.4, 16}, look = {0.8, 7.4, 34} },
  view "cam_templeCCinema" { at = {0, 6, 15}, look = {4.6, 3, 28} },
  each({-1, 1}, function(side)
    return { column { at = {side * 9.4, 0, 25}, height = 19 }, banner { at = {side * 7.6, 16, 34.9}, sign = "moon", size = {2.6, 9} } }
  end),
  brazier { at = {-6.6, 0, 31.5} }, litter { at = {0, 0, 22}, size = {18, 20} }, vines { at = {-3, 19, 34.9}, size = {8, 3} },
  jar "Pot31" { at = {-5.4, 0.1, 20}, shards = 3, from = "cam_templeCinside" },
}
