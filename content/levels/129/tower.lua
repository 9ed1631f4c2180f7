-- The tower: a basement, a walled hall, three open storeys and the roof. The laser rises through them all.

local basement, front, back = -17, -26, 16
local shaft = {0, 0, 6}
local function onShaft(y, dx, dz) return {shaft[1] + (dx or 0), y, shaft[3] + (dz or 0)} end

-- Treads on two beams, from z = -8 to 13.
local function flight(x, from, to)
  local count = math.abs(to - from)
  return { each(1, count, function(i)
             return box { at = {x, lerp(from, to, i / count) - 0.25, lerp(-8, 13, (i - 0.5) / count)}, size = {5.6, 0.5, 21 / count + 0.1}, color = "wood", tone = random(0.95, 1.15) }
           end),
           each({-2.6, 2.6}, function(dx) return tube { path = {{x + dx, from - 0.4, -8}, {x + dx, to - 0.4, 13}}, radius = 0.4, sides = 4, color = "bark" } end) }
end

-- A floor with a stairwell along one `side`. The moon is let through it.
local floor = piece({ side = 1, castsShadow = false }, function(o)
  local function slab(x, z, width, length)
    return group { at = {x, 0, z}, paving { size = {width, length}, stone = 6 }, box { at = {0, -0.5, 0}, size = {width, 0.98, length}, color = "pale" } }
  end
  -- The slabs run on into the side walls, so no slit is left where a wall meets the ceiling below.
  return { slab(-3.5 * o.side, -5, 21, 42), slab(10.5 * o.side, -17, 7, 18), slab(10.5 * o.side, 14.5, 7, 3),
           flat { at = onShaft(0.12), disc { radius = 3, hole = 2.3, depth = 0.25, sides = 16, color = "bronze" }, patch { points = regular(16, 2.3), color = "black" } },
           flat { at = onShaft(-1), turn = {180, 0, 0}, disc { radius = 3, hole = 2.3, depth = 0.25, sides = 16, color = "bronze" }, patch { points = regular(16, 2.3), color = "black" } },
           each({-9, -4, 1.5, 10.5}, function(z) return box { at = {-3.5 * o.side, -1.25, z}, size = {20.8, 0.6, 0.9}, color = "wood" } end) }
end)

-- A lamp in an iron cage, of a paler light than anything that the power or a finger works.
local function lantern(at)
  return group { at = at, frustum { at = {0, 0.6, 0}, size = {1.4, 0.6, 1.4}, taper = 0.1, color = "iron" }, box { size = {0.9, 1.2, 0.9}, color = 0xFFF0CC, glow = 0.7 },
                 box { at = {0, -0.7, 0}, size = {1.1, 0.2, 1.1}, color = "iron" },
                 each({{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}, function(c) return box { at = {c[1] * 0.47, 0, c[2] * 0.47}, size = {0.12, 1.3, 0.12}, color = "iron" } end),
                 group { components = { { type = "Light", color = 0xFFC060, range = 4 } } } }
end

local function bench(at)
  return group { at = at, block { at = {0, 2.8, 0}, size = {3.6, 0.5, 8}, color = "wood" }, lantern {-0.6, 3.9, 2.6},
    each({-3, 3}, function(z) return block { at = {0, 0, z}, size = {2.8, 2.8, 0.6}, color = "bark" } end) }
end

local function walls(y, height, door)
  return group { at = {0, y, 0},
    wall { at = {0, 0, back}, size = {29, height, 2}, course = 4, coping = false },
    wall { at = {0, 0, front}, size = {29, height, 2}, course = 4, coping = false, openings = { door } },
    each({-1, 1}, function(side) return wall { at = {side * 14, 0, -5}, turn = 90, size = {40, height, 1.6}, course = 5, coping = false } end) }
end

-- The basement and the hall -----------------------------------------------------------------------------------------------

object "floorB" { castsShadow = false, walls(basement, 17), paving { at = {0, basement, -5}, size = {26, 40}, stone = 6 }, flight(-10, 0, basement),
  bench {10.6, basement, -3}, lantern {-0.6, -4, 14.2} }
lathe "Cylinder" { at = onShaft(basement), color = "bronze", profile = {{2, 0}, {1.8, 1}, {0.9, 1.6}, {1.2, 2.6}, {0, 2.6}} }
object "laserBeam0" { at = onShaft(basement), turn = {0, 0, 90}, localScale = 100, material = "light", castsShadow = false,
  tube { path = {{0, 0, 0}, {100, 0, 0}}, radius = 0.4, color = "red", glow = 0.55 }, tube { path = {{0, 0, 0}, {100, 0, 0}}, radius = 0.15, color = "white" } }
view "camFloorB" { at = {0, -9, -19}, look = {1, -9.5, 16} }
each({{-8.5, 7, -12, 10, -8}, {-10, -0.5, 3, 20, 10}, {-8, -9, 11, 5, 50}, {-3.5, -9, -2, 0, 25}}, function(v, i)
  return view("viaFloorB_" .. i - 1) { at = {v[1], v[2], v[3]}, turn = {v[4], v[5], 0} }
end)
view "camPuzzleBigCinema" { at = {4, -11, -6}, look = onShaft(-3) }
jar "Pot21" { at = {-2.6, basement, 0}, from = "camFloorB" }

floor "floor0" { side = -1 }
-- The door goes down as far as the finger does, so the doorway is a low one.
local doorHeight = 8.8
object "floorAlt0" { castsShadow = false, walls(0, 16, {8, doorHeight}), doorway { at = {0, 0, front}, opening = {8, doorHeight} }, lantern {-7.6, 9, front - 1.8}, lantern {7.6, 9, front - 1.8},
  vines { at = {-10, 15, front - 1.1}, size = {5, 10} }, vines { at = {11, 15, front - 1.1}, size = {4, 7} },
  banner { at = {-2.5, 13, back - 1}, size = {4, 9}, sign = "portal" }, lantern {2.5, 10, 14.2}, lantern {-7, 10, 14.2},
  balustrade { at = {-6.6, 0, 5}, turn = 90, length = 14 },
  mural { at = {-10.2, 6, 14.7}, size = {3, 3}, glyph { turn = {0, 0, 180}, sign = "arrow", size = 2.2, color = "trim" } } }
object "laserHatch" { at = onShaft(0), each({{"laserHatchL", -1}, {"laserHatchR", 1}}, function(leaf)
  return box(leaf[1]) { at = {leaf[2] * 1.1, -0.35, 0}, size = {2.16, 1.8, 4.2}, bevel = 0.15, color = "trim", slides = {leaf[2] * 2.2, 0, 0}, eased = true }
end) }
-- The door opens once it is let go past 0.45 of its way down, 0.4 of the way for each unit that the finger goes.
-- A groove down each post shows how far the grip must be brought: to the gold bar, a little past that point.
local doorTravel, gripHeight = doorHeight + 0.1, 8
local gripReach = gripHeight - 0.55 * doorTravel
each({-1, 1}, function(side)
  return group { at = {side * (4 + 0.95), 0, front - 1.82},
    stroke { points = {{0, gripHeight}, {0, gripReach - 0.35}}, width = 0.8, color = "dark", tone = 0.6 },
    stroke { at = {0, 0, -0.01}, points = {{0, gripHeight - 0.2}, {0, gripReach + 0.55}}, width = 0.24, color = "gold", glow = 0.4 },
    patch { at = {0, 0, -0.01}, points = {{0, gripReach}, {0.36, gripReach + 0.7}, {-0.36, gripReach + 0.7}}, color = "gold", glow = 0.4 },
    plate { at = {-side * 0.5, gripReach - 0.12, -0.02}, size = {1.3, 0.34}, depth = 0.12, bevel = 0.03, color = "gold", glow = 0.5 } }
end)
door "doorTriM" { at = {0, 0, front}, size = {8, doorHeight, 1}, slides = {0, -doorTravel, 0}, eased = false,
  glyph "sliderCol" { at = {0, 4.4, -0.5}, turn = {0, 0, 180}, sign = "arrow", size = 2.2, color = "pale" },
  grip "sliderHandle" { at = {0, gripHeight, -0.5}, from = "camTempleEntrance" } }
zoom "zoomFloor0" { at = {0, doorHeight / 2, front + 1.5}, size = {8, doorHeight, 1}, from = "camTempleEntrance" }
jar "Pot22" { at = {3.6, 0.15, -31}, from = "camTempleEntrance" }
view "camFloor0" { at = {0, 8, -21}, look = {0, 6.5, 16} }
zoom "zoomFloorB" { at = {-10, 3.5, 5}, size = {6, 9, 20}, from = "camFloor0" }

-- Three fallen stones hide a page at the foot of the stairs.
group { at = {3.2, 0.1, -3},
  -- A corner of the page shows from under the front stones.
  note "note2" { at = {-1, 0.16, -1.45}, turn = {88, 35, 0}, scale = 0.85, from = "camFloor0" },
  zoom "note2Target" { at = {-0.2, 1.4, -0.4}, size = {4.6, 3, 4.8}, from = "camFloor0" },
  each({{{0, 1.5, 0}, {0.4, -1.5, 3.4}}, {{1, 0, -0.3}, {1.8, 0, 0.8}}, {{-0.6, 0, -0.4}, {-2.4, 0, 0.4}}}, function(stone, i)
    return block("stairsDebris" .. i - 1) { at = stone[1], size = {i == 3 and 2 or 1.4, 1.5, 2.4}, bevel = 0.3, color = "stone", slides = stone[2], turns = 35, eased = true }
  end),
}

-- The storeys -------------------------------------------------------------------------------------------------------------

local names = { "1", "2", "3", "Top" }
local floorNames = { "floor1", "floor2", "floor3", "floor4" }
local jars = { { "Pot30", "Pot3_" }, { "Pot31" }, { "Pot32" } }

-- The way up to a storey, in as many points as its flight has.
local function wayUp(storey)
  local from, to = floorHeights[storey - 1], floorHeights[storey]
  local points = { {9, from + 7.5, -11, -12, 5}, {10, (from + to) / 2 + 8, 2, -15, -5}, {8.4, to + 6.5, 11, 0, -45}, {3.4, to + 8, -2, 0, -22} }
  if storey == 1 or storey == 4 then table.insert(points, {1.6, to + 8, -12, 0, -10}) end
  if storey == 4 then table.insert(points, 1, {4.5, from + 7.8, -16, -5, 8}) end
  return each(points, function(v, i)
    return view("viaFloor" .. names[storey] .. (storey < 4 and "_" or "") .. i - 1) { at = {v[1], v[2], v[3]}, turn = {v[4], v[5], 0} }
  end)
end

local function loggia(storey)
  local height = floorHeights[storey + 1] - floorHeights[storey] - 1
  return { wall { at = {0, 0, back}, size = {29, height, 2}, course = 4, coping = false, openings = {{3.4, 8, x = 3.4, y = 4}} },
    each({-1, 1}, function(side)
      -- The feet stand in the floor, clear of the ceiling below and of the stairwell's edge.
      return { each({front, -9.5}, function(z) return pillar { at = {side * 14, -0.9, z}, size = {2.2, height + 0.9, 2.2} } end),
               box { at = {side * 14, height + 0.2, -5}, size = {2, 1.6, 42}, color = "stone" }, lantern {side * 12.4, 9, front - 0.6} }
    end),
    block { at = {0, 0, front}, size = {26, 3, 1}, color = "stone" }, frieze { at = {0, 1.6, front - 0.5}, length = 24, height = 1.4 },
    block { at = {-13.6, 0, -5}, size = {1, 3, 40}, color = "stone" },
    lantern {0.4, 11, 14.2}, vines { at = {4, height - 0.5, back - 1.1}, size = {4, 5} }, bench {-10.6, 0, -4}, crate { at = {4, 0, 12.6}, turn = storey * 25, size = 2.6 } }
end

each(1, 4, function(storey)
  local y, below, camera = floorHeights[storey], floorHeights[storey - 1], "camFloor" .. names[storey]
  local jarNames = jars[storey]
  return {
    floor(floorNames[storey]) { at = {0, y, 0}, flight(10, below - y, 0), storey < 4 and loggia(storey) },
    wayUp(storey),
    zoom("zoomFloor" .. names[storey]) { at = {10, below + 7, 3}, size = {6, 14, 20}, from = "camFloor" .. storey - 1 },
    view(camera) { at = {0, y + 8, -21}, look = {0, y + 7.5, 16} },
    jarNames and {
      jar(jarNames[1]) { at = {3, y + 0.1, -2}, shards = 3, stem = jarNames[2], from = camera },
      cylinder("A" .. storey .. "Blocker") { at = onShaft(y + 0.1), radius = 2.3, height = 0.7, bevel = 0.2, color = "trim", slides = {0, 0.2, 4.8}, turns = 120, eased = true,
        flat { at = {0, 0.7, 0}, pips { count = storey, size = 2.6, color = "gold", glow = 0.4 } } },
      view("camA" .. storey .. "Cinematic") { at = {-4, y + 9, -7}, look = onShaft(y + 3) },
    },
  }
end)

-- The roof and the portal -------------------------------------------------------------------------------------------------

group { at = {0, floorHeights[4], 0},
  gem { at = onShaft(9.6), size = 2.4, color = "red" },
  balustrade { at = {0, 0, front + 0.6}, length = 25 }, block { at = {-12.6, 0, -7}, size = {0.8, 2.4, 36}, color = "stone" },
  roof { at = {-6, 15, 14}, size = {10, 3, 2.4}, style = "pyramid" },
  jar "Pot41" { at = {-3, 0.1, -2}, from = "camFloorTop" },
  stairs "finalStairs" { at = {6, 0, 16}, size = {8, 6, 12} },
  zoom "zoomPortalStairs" { at = {7, 11, 24}, size = {12, 22, 4}, from = "camFloorTop" },
  group { at = {6, 6, 52},
    island { at = {0, 0, -5}, size = {30, 40}, depth = 14, growth = 0.4 }, paving { at = {0, 0, -15}, size = {9, 18} },
    brazier { at = {-7.5, 0, -7} }, brazier { at = {7.5, 0, -7} },
    portalRing {}, portalEnergy "portalEnergy" { at = {0, 8.6, 0} },
    zoom "zoomPortal" { at = {0, 8.6, 0}, size = {9.2, 9.2, 1}, from = "camPortalStairs" },
    view "camPortalStairs" { at = {0, 8, -25}, look = {0, 6.5, 0} },
    view "viaThroughPortal" { at = {0, 8.4, -14} },
    view "camThroughPortal" { at = {0, 8.6, -5} },
    view "camThroughPortalEnd" { at = {0, 8.6, -1} },
    -- The stand waits under a lid until the laser reaches the crystal. The lid sinks and goes in under the path.
    cylinder "portalStandFake" { at = {0, 0.1, -11}, radius = 2.2, height = 0.4, color = "trim", eased = true,
      motion = function(t) return {0, -0.7 * smooth(math.min(1, t * 3)), -5.2 * smooth(math.max(0, t * 1.5 - 0.5))}, space.zero end,
      flat { at = {0, 0.4, 0}, glyph { sign = "bolt", size = 2.6, color = "red" } } },
    cylinder "portalStandPlatform" { at = {0, -0.3, -11}, radius = 2.5, height = 0.5, color = "bronze", slides = {0, 0.25, 0} },
    object "portalStand" { at = {0, -1.6, -11}, slides = {0, 4.7, 0}, eased = true,
      lectern "portalPlacement" { size = {2.7, 2.7}, height = 3.1, slope = 42,
        socket "portalKeyTarget" { size = 2.1, corners = 6, sign = "portal", from = "camPortalStairs", touch = 0.5 },
        portalKey "portalKeyPlaced" { at = {0, 0, -1.6}, slides = {0, 0, 1.3}, turns = {0, 0, 120}, eased = true } } },
  },
}
