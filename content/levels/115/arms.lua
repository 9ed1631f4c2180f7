-- The shields, spears and sword of the road, and the doors and steps that its temples share.

armedOpening, shieldPlace = {10, 12}, {0, 6.4, -1.5}
local shieldRadius, spearWay = 3, 2.7

-- A round shield. A spear's stud can pass its rim only at the `gaps`, given in degrees clockwise from the top: each is a
-- groove open at the rim, marked the way (1 out, -1 in) that a stud travels along it. A `handled` shield, whose two
-- grooves lie in one line, has a bar across its boss to turn it by, and a red stud at the rim of its first groove, so
-- that half a turn does not leave it looking as it was.
shield = piece({ gaps = false, way = 1, handled = false }, function(o)
  local inner, half = 1.25, 0.6
  local function slot(width)
    local points = arc(width, 90, 270, 0, inner)
    table.move({{-width, shieldRadius}, {width, shieldRadius}}, 1, 2, #points + 1, points)
    return points
  end
  local function groove(gap)
    return group { at = {0, 0, -0.25}, turn = {0, 0, -gap},
      patch { points = slot(half + 0.14), color = "gold" }, patch { points = slot(half), coat = 2, color = "black" },
      each({1.75, 2.45}, function(y)
        return glyph { at = {0, y, -0.02}, turn = {0, 0, o.way > 0 and 0 or 180}, sign = "chevron", size = 0.7, weight = 0.14, coat = 3, color = "pale" }
      end) }
  end
  return {
    disc { radius = shieldRadius, depth = 0.25, color = "bronze" },
    disc { radius = 0.8, depth = 0.6, bevel = 0.35, sides = 12, color = "gold" },
    ticks { at = {0, 0, -0.25}, count = 16, radius = 1.1, length = 0.9, width = 0.1, color = "gold" },
    each(o.gaps, function(gap, i)
      local following = o.gaps[i + 1] or o.gaps[1] + 360
      return { disc { radius = shieldRadius, hole = shieldRadius - 0.6, depth = 0.8, arc = {gap + 16, following - 16}, sides = 14, color = "turquoise" }, groove(gap) }
    end),
    o.handled and {
      group { turn = {0, 0, -o.gaps[1]},
        tube { path = {{0, -1.35, -0.75}, {0, 1.35, -0.75}}, radius = 0.26, sides = 8, color = "gold" },
        each({-1, 1}, function(y) return tube { path = {{0, y * 1.35, -0.1}, {0, y * 1.35, -0.75}}, radius = 0.2, sides = 6, color = "bronze" } end),
        ball { at = {0, shieldRadius - 0.3, -0.45}, radius = 0.42, sides = 8, color = "red", glow = 0.3 } },
    } or nil,
  }
end)

swordTempleShieldGaps = {90, 270}

-- On a door, to either side of a shield that turns. The first gate's does not, so nobody would think of trying.
-- `sweep` is how far either way of the middle of a side the arrows reach.
turningMarks = piece({ color = "pale", glow = 0.3, sweep = 22 }, function(o)
  local radius, sweep = shieldRadius + 0.55, o.sweep
  return group { at = space.add(shieldPlace, {0, 0, 0.08}), each({90, 270}, function(side)
    return { stroke { points = arc(radius, side - sweep, side + sweep), width = 0.18 },
             each({-1, 1}, function(way)
               local angle = side + way * sweep
               return patch { at = clock(angle, radius), turn = {0, 0, -angle - way * 90}, points = {{-0.36, 0}, {0, 0.6}, {0.36, 0}} }
             end) }
  end) }
end)

-- Two crossed spears, with their heads in the staples of the door posts. Heads that point up are drawn down; `lower`
-- ones point down and are drawn up. Either way the stud has to pass the shield's rim.
function spears(stem, from, lower)
  return each({{"L", 45, -1.15}, {"R", -45, -1.55}}, function(spear)
    local side, lean, z = table.unpack(spear)
    local stud = lower and -1.7 or 4.1
    return object(stem .. side) { at = space.add(shieldPlace, {0, 0, z}), turn = {0, 0, lower and lean + 180 or lean}, slides = {0, -spearWay, 0},
      tube { path = {{0, -3.4, 0}, {0, 6.6, 0}}, radius = 0.17, color = "wood" },
      prism { points = {{0, 6.2}, {-0.5, 6.9}, {0, 8.3}, {0.5, 6.9}}, depth = 0.25, bevel = 0.1, color = "iron", tone = 2 },
      ball { at = {0, -3.4, 0}, radius = 0.28, sides = 6, color = "bronze" },
      object(stem .. side .. "Target") { at = {0, stud, 0}, from = from, touch = { radius = 1.05 },
        tube { path = {{0, 0, 0}, {0, 0, -0.35 - z}}, radius = 0.36, sides = 8, color = "gold" },
        disc { at = {0, 0, 0.2}, radius = 0.72, depth = 0.55, bevel = 0.15, sides = 12, color = "gold", glow = 0.15 },
        glyph { at = {0, 0, -0.35}, turn = {0, 0, 180}, sign = "arrow", size = 0.95 } },
    }
  end)
end

staples = piece({ lower = false }, function(o)
  return each({-45, 45}, function(angle)
    local towards = o.lower and angle + 180 or angle
    return box { at = space.add(shieldPlace, clock(towards, 7.6, -1)), turn = {0, 0, -towards}, size = {1.6, 0.7, 1.7}, bevel = 0.12, color = "iron" }
  end)
end)

-- Its sheet, a thing of its own so that it widens neither the door's collider nor its highlight, hides what lies behind
-- the door's seams until it sinks.
armedDoor = piece({ slides = {0, -12.3, 0}, eased = true }, function(_, name)
  return door { at = {0, 0, -0.9}, size = {10, 12, 1}, doorSeal(name .. "Seal") { width = 10 } }
end)

local blade = {{-0.3, -1.2}, {-0.34, 2.1}, {0, 2.8}, {0.34, 2.1}, {0.3, -1.2}}

swordSign = piece({}, function()
  return group { turn = {0, 0, 180}, patch { points = blade }, stroke { points = {{-0.9, -1.3}, {0.9, -1.3}}, width = 0.4 },
                 stroke { points = {{0, -1.3}, {0, -2.6}}, width = 0.36 } }
end)

-- The sword, point up around its origin.
function swordItem(name)
  return function(o)
    o.pose = {-0.28, -0.36, 0, -40, 70, 110, 6.5}
    o[1] = { prism { points = blade, depth = 0.2, bevel = 0.09, color = "white", glow = 0.2 },
             box { at = {0, -1.3, 0}, size = {1.9, 0.34, 0.4}, bevel = 0.1, color = "gold" }, gem { at = {0, -1.3, -0.15}, size = 0.5 },
             tube { path = {{0, -1.4, 0}, {0, -2.5, 0}}, radius = 0.18, color = "red" }, ball { at = {0, -2.6, 0}, radius = 0.3, sides = 8, color = "gold" } }
    return item(name)(o)
  end
end

-- What a temple of that size stands on, with its door at the origin: a porch before it, and steps down to the ground.
podium = piece({ size = false, height = 3 }, function(o)
  local width, depth = o.size[1] + 2, o.size[2] + 11
  return { block { at = {0, -o.height, depth / 2 - 10}, size = {width, o.height - 0.02, depth}, bevel = 0.3, color = "dark", tone = 1.2, shade = 0.2 },
           paving { at = {0, 0, -5.2}, size = {width - 0.6, 9} }, litter { at = {0, 0, -6}, size = {width - 2, 7} },
           stairs { at = {0, -o.height, -16}, size = {12, o.height, 6} } }
end)

-- A temple's walls, with its door at the origin. They are open to the sky, within a cornice.
cella = piece({ size = false, sign = false }, function(o)
  local width, height, depth = table.unpack(o.size)
  return { gateway { size = {width, height, 2.6}, opening = armedOpening, sign = o.sign },
           wall { at = {0, 0, depth}, size = {width, height, 2}, course = 3 },
           each({-1, 1}, function(side)
             return { group { at = {side * (width / 2 - 2), 0, depth * 0.46}, turn = side * 90,
                              frieze { at = {0, height - 3, -0.1}, length = depth * 0.8, height = 1.4 }, vines { at = {side * 4, height, -0.1}, size = {6, 9} } },
                      wall { at = {side * (width / 2 - 1), 0, depth / 2}, turn = 90, size = {depth - 2, height, 2}, course = 3.2 },
                      column { at = {side * (width / 2 - 2), 0, -4}, height = height } }
           end),
           paving { at = {0, 0, depth / 2 - 0.4}, size = {width - 3, depth}, stone = 5 } }
end)
