-- The temple on the right. Its door lacks a shield. Inside, two handles unlock two wheels, which bring the traveler down
-- its groove and the sword out of the floor.

-- The arrows either side reach from one spear to the other: a groove's end turns from its rest on to either spear.
-- Once the shield is in, a finger on the rim of its place turns the shield.
local entrance = armedDoor "templeBdoor" { turningMarks { sweep = 40 },
  object "templeBshieldBase" { from = "cam_templeB", touch = { at = shieldPlace, size = {6.4, 6.4, 0.2} }, forward = "templeBshieldPlaced",
    group { at = space.add(shieldPlace, {0, 0, 0.1}), socket { size = 5.8, corners = 24 },
      stroke { at = {0, 0, -0.14}, points = arc(2.4, 0, 360), width = 0.12, color = "gold", glow = 0.4 }, disc { radius = 0.4, depth = 0.5, color = "gold" },
      -- The outline of what it lacks: a shield with a groove at either side, as the one in the other temple has.
      each(swordTempleShieldGaps, function(gap)
        return group { at = {0, 0, -0.14}, turn = {0, 0, -gap},
          stroke { points = {{-0.6, 2.75}, {-0.6, 1.25}, {0.6, 1.25}, {0.6, 2.75}}, width = 0.1, color = "gold", glow = 0.4 } }
      end) },
    shield "templeBshieldPlaced" { at = space.add(shieldPlace, {0, 0, -0.1}), gaps = swordTempleShieldGaps, handled = true, axis = "y", touch = "mesh", from = "cam_templeB" },
    object "SpearLockMover" { at = {0, 0, 0.3}, slides = {0, 0, -0.4}, eased = true, spears("templeBSpear", "cam_templeB", true) },
  },
  each({-45, 45}, function(angle, i)
    return box("templeBdoorLock" .. i) { at = space.add(shieldPlace, clock(angle, 4, -1.1)), turn = {0, 0, -angle}, size = {1.7, 0.7, 0.8},
                                         bevel = 0.12, color = "red", slides = {0, 0, 1.7} }
  end),
}

local function leaningWall(side, nodes)
  return group { at = {side * 10.5, 0, 25}, turn = side * travelerWallTurn, stele { size = {12, 17.4, 1.6} }, group { at = {0, 0, -0.4}, nodes } }
end

-- The line across both tracks, at their second stop, is where the handles belong.
local handleWay = 5.6
local handles = leaningWall(-1, {
  panel "templeBhandlesL" { at = {0, 7.6, 0}, size = {8.4, 9},
    group { at = {0, -handleWay / 4, 0}, stroke { points = {{-3.7, 0}, {2.3, 0}}, width = 0.22, color = "gold", glow = 0.5 },
            each(0, 1, function(i) return patch { at = {-2.2 + i * 3, 0, 0}, points = regular(12, 0.66), color = "gold", glow = 0.5 } end),
            gear { at = {3.1, 0, 0}, radius = 0.7, depth = 0.2, color = "gold", glow = 0.3 } },
    each(0, 1, function(i)
      return group { at = {-2.2 + i * 3, -handleWay / 2, -0.03}, track { to = {0, handleWay}, stops = 5, width = 0.28 },
                     grip("handle0" .. i) { length = 1.5, slides = {0, handleWay, 0}, from = "cam_templeBleft" } }
    end) },
  glyph { at = {0, 15.7, 0.4}, sign = "equals", size = 2.2, color = "trim" },
  -- Over the tracks, the two handles as they stand, tied by a rod: a push on one moves both, the same way and as far.
  group { at = {0, 13.9, 0.4},
    each({{-2.2, 0.35}, {0.8, -0.35}}, function(handle)
      local x, y = table.unpack(handle)
      return { stroke { points = {{x, -0.85}, {x, 0.85}}, width = 0.4, color = "bronze" }, stroke { points = {{x, -0.85}, {x, 0.85}}, width = 0.24, coat = 2, color = "black" },
               stroke { points = {{x - 0.55, y}, {x + 0.55, y}}, width = 0.24, coat = 3, color = "gold" },
               each({-1, 1}, function(side) return patch { at = {x + side * 0.6, y, 0}, points = regular(8, 0.24), coat = 4, color = "turquoise" } end),
               each({1, -1}, function(way)
                 return patch { points = {{x + 0.95, y + way * 0.25}, {x + 1.2, y + way * 0.6}, {x + 1.45, y + way * 0.25}}, color = "trim" }
               end),
               stroke { points = {{x + 1.2, y - 0.3}, {x + 1.2, y + 0.3}}, width = 0.1, color = "trim" } }
    end),
    stroke { points = {{-1.6, 0.35}, {0.2, -0.35}}, width = 0.14, coat = 3, color = "gold" } },
  zoom "zoomTempleBleft" { at = {0, 8.5, 0}, size = {11, 17, 1}, from = "cam_templeBinside" },
  view "cam_templeBleft" { at = {0, 7.8, -13}, look = {0, 7.8, 0} },
})

-- A ribbed drum to push round. Its axle is its z axis.
-- So thick that its face rolls along with the finger, which drags 2.5 units for each of its turns.
local drumRadius = 0.78
local drum = piece({ axis = "z", touch = 0.6, from = "cam_templeBright" }, function()
  return group { at = {0, 0, 0.9}, disc { radius = drumRadius, depth = 1.8, bevel = 0.12, sides = 14, color = "gold" },
    each(0, 6, function(i) return box { at = clock(i * 360 / 7, drumRadius + 0.03, -0.9), turn = {0, 0, -i * 360 / 7}, size = {0.26, 0.26, 1.5}, bevel = 0.05, color = "turquoise" } end) }
end)

-- The script's path, as seen on the wall.
local across = space.length {1, 0, 2.8}
local groove = {{0, 0}, {0, -2.9}, {across, -2.9}, {across, -8}, {0, -8}, {0, -12.1}}
local upDown, sideways = {2.7, 3.4, 0}, {2.7, -2.6, 0}

local function wheelWell(at, turn)
  return group { at = at, turn = {0, 0, turn}, patch { points = rectangle(2.3, 2.2, 0.2), color = "black" },
    each({0, 180}, function(way) return glyph { at = clock(way, 1.6), turn = {0, 0, way}, sign = "chevron", size = 0.8, weight = 0.2, color = "pale" } end) }
end

local traveler = leaningWall(1, {
  panel "templeBhandlesR" { at = {0, 8.8, 0}, size = {10.4, 14.6},
    group { at = {-3.9, 6.2, 0},
      stroke { points = groove, width = 1, color = "bronze" }, stroke { points = groove, width = 0.66, coat = 2, color = "black" },
      socket { at = {0, -12.1, 0}, size = 1.4 }, swordSign { at = {1.7, -12, 0}, scale = 0.36, color = "gold", glow = 0.4 },
      ball "Traveler" { at = {0, 0, -0.3}, radius = 0.6, color = "red", glow = 0.3 } },
    wheelWell(upDown, 0), drum "Wheel2" { at = upDown, turn = 90 },
    wheelWell(sideways, 90), drum "Wheel1" { at = sideways, turn = {90, 0, 0} },
  },
  object "templeBLock" { at = {0, 8.8, 0}, slides = {0, 0, 2.2}, eased = true,
    each({upDown, sideways}, function(at)
      return group { at = at, frame { size = {3.2, 3.2}, width = 0.25, depth = 1.7, color = "iron" },
                     each(-1, 1, function(i) return box { at = {i * 0.95, 0, -1.7}, size = {0.3, 3.6, 0.25}, color = "red" } end) }
    end) },
  zoom "zoomTempleBright" { at = {0, 8.5, 0}, size = {11, 17, 1}, from = "cam_templeBinside" },
  view "cam_templeBright" { at = {0, 8.6, -17}, look = {0, 8.6, 0} },
  view "cam_templeBrightCinema" { at = {-1, 9, -12}, look = {2, 9, 0} },
})

return group { at = {36, 3, 44}, turn = swordTempleTurn,
  podium "hillTempleB" { size = {38, 34} },
  cella "templeB" { size = {38, 19, 34}, sign = "sun", staples { lower = true },
    each({-1, 1}, function(side) return { column { at = {side * 10.5, 0, -4}, height = 19 }, banner { at = {side * 13.7, 15, -1.4} } } end) },
  roof "templeBroof" { at = {0, 19.8, -1.6}, size = {38, 8, 8}, style = "pyramid" },
  trail { at = {0, -3, 0}, points = {{0, -16}, {-3, -48}} },
  entrance,
  jar "Pot20" { at = {4.6, 0.1, -7}, stem = "Pot2_", style = 2, from = "cam_templeB" },

  zoom "zoomTempleB" { at = {0, 9, -5}, size = {26, 24, 2}, from = "cam_road01" },
  view "cam_templeBvia01" { at = {-6, 6.5, -44}, turn = -10 },
  view "cam_templeBvia02" { at = {-1, 6.5, -30} },
  view "cam_templeB" { at = {0, 7.2, -20}, look = {0, 6.8, 0} },
  zoom "zoomTempleBinside" { at = {0, 6, 1}, size = {10, 12, 1}, from = "cam_templeB" },
  view "cam_templeBinside" { at = {0, 8, 2.4}, turn = {2, 0, 0} },

  handles, traveler,
  object "templeBswordStandBase" { at = {0, 0, 24},
    flat { disc { radius = 2.4, hole = 1.7, depth = 0.35, color = "bronze" }, patch { points = regular(16, 1.8), coat = 6, color = "black" } },
    object "templeBswordStand" { at = {0, -8, 0}, slides = {0, 8, 0}, eased = true,
      cylinder { radius = 1.6, height = 3, taper = 0.8, bevel = 0.15, color = "pale" },
      swordItem "sword" { at = {0, 5.2, 0}, turn = {0, 0, 180}, touch = 0.8, from = "cam_templeBinside" } } },
  view "cam_templeBswordCinema" { at = {0, 6.5, 11}, look = {0, 4.5, 24} },
  mural { at = {0, 11, 32.6}, size = {5, 8}, face = "trim", swordSign { scale = 1.2, color = "pale" } },
  each({-1, 1}, function(side)
    return { brazier { at = {side * 4.2, 0, 31} }, statue { at = {side * 15, 0, 13}, turn = side * 90, height = 11 } }
  end),
  litter { at = {0, 0, 18}, size = {24, 18} },
  jar "Pot21" { at = {-4.6, 0.1, 20.5}, style = 2, from = "cam_templeBinside" },
}
