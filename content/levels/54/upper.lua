-- The terrace: its floor, the upper wall along its edge, the two upper houses, the portal between them, and the secret
-- room behind the gate between the portal and the right house.

local houseAngle, houseSize = 45, {16, 13, 16}
-- Where the portal key's stand is in the right house, in the house's frame.
portalStand = {-4.6, 3.1, 2}
local houseAt = upperWall + houseSize[3] / 2
local portalAt = 42
-- Where the staircase faces the secret gate: the middle of the stretch of its way in which the gate opens.
local gateAngle = stairAngle((0.6304201 + 0.7914914) / 2)
local houseEdge = houseAngle - 15.4
-- The arch's half width, and the gate's wall, in degrees round the ring.
local archEdge, gateHalf = 10.9, 8

-- The floor, in slices of the ring.
local function floorSlice(from, to, inner, outer)
  local corners = { onRing(from, inner), onRing(from, outer), onRing(to, outer), onRing(to, inner) }
  return flat { at = {0, upper - 0.3, 0}, prism { points = each(corners, function(p) return {p[1], p[3]} end), depth = 0.6, color = "paving", top = "snow" } }
end
each(0, 21, function(i) return floorSlice(-88 + i * 8, -80 + i * 8, terraceEdge, 58) end)
-- The edge of the terrace, a coping over the wall below.
each(0, 21, function(i)
  local middle = -84 + i * 8
  return facingIn(middle, terraceEdge * cos(4) + 0.1, upper - 0.2, block { size = {2 * terraceEdge * sin(4) + 0.4, 0.6, 1}, color = "pale", top = "snow" })
end)

-- The upper wall, with the arch of the portal in its middle and the gate to the secret room ---------------------------

ringWall(-88, -houseEdge - 30.8, upperWall, { y = upper, height = 12 })
ringWall(-houseEdge, -archEdge, upperWall, { y = upper, height = 12 })
ringWall(gateAngle + gateHalf, houseEdge, upperWall, { y = upper, height = 12 })
ringWall(houseEdge + 30.8, 88, upperWall, { y = upper, height = 12 })

-- Three circles for the way to the portal, as on the holder below.
facingIn(0, upperWall, upper, {
  arch { opening = {8.4, 14}, depth = 2.6, width = 1.5, color = "stone" },
  group { at = {0, 19.4, -1.45}, each({-1.2, 0, 1.2}, function(x) return glyph { at = {x, 0, 0}, sign = "circle", size = 1, weight = 0.18, color = "gold", glow = 0.3 } end) },
})

-- The gate: a grille that sinks into the floor while the staircase faces it. Behind it is the room of the secret slots.
local secretRoom = { width = 7.4, depth = 9.6, height = 8 }
facingIn(gateAngle, upperWall * cos(gateHalf), upper, {
  wall { size = {2 * upperWall * sin(gateHalf) + 0.4, 12, 1.6}, openings = {{4.6, 7.6}}, top = "snow" },
  group { at = {0, 7.6, -0.9}, frieze { length = 5.4, height = 0.7 } },
  object "gateSecret" { at = {0, 0, -0.2}, slides = {0, -7.9, 0}, eased = true, from = "camTopStairs", touch = 0.2,
    each(0, 6, function(i) return cylinder { at = {-2.1 + i * 0.7, 0, 0}, radius = 0.16, height = 7.6, sides = 6, color = "bronze" } end),
    each({1.4, 3.8, 6.2}, function(y) return box { at = {0, y, 0}, size = {4.6, 0.28, 0.3}, color = "bronze" } end),
    -- Its plate, with a boss to press: a tap lowers it while the staircase faces it.
    group { at = {0, 3.8, -0.2}, plate { size = {1.5, 1.9}, depth = 0.15, color = "slate" },
            frame { size = {1.5, 1.9}, width = 0.12, depth = 0.2, color = "gold" },
            disc { at = {0, 0, -0.15}, radius = 0.42, depth = 0.22, color = "turquoise", glow = 0.3 },
            each({0.56, 0.68}, function(r) return stroke { at = {0, 0, -0.15}, points = arc(r, 0, 360), width = 0.05, color = "white", glow = 0.4 } end) } },
  zoom "secretZoom" { at = {0, 3.8, 0.9}, size = {4.6, 7.6, 1}, from = {"camTopStairs", "camStairs"} },
  -- The room.
  group { at = {0, 0, 0.8},
    each({-1, 1}, function(side)
      return group { at = {side * (secretRoom.width / 2 + 0.6), 0, secretRoom.depth / 2}, turn = 90,
                     wall { size = {secretRoom.depth + 1.2, secretRoom.height, 1.2}, coping = false } }
    end),
    wall { at = {0, 0, secretRoom.depth + 0.6}, size = {secretRoom.width + 2.4, secretRoom.height, 1.2}, coping = false },
    block { at = {0, secretRoom.height, secretRoom.depth / 2}, size = {secretRoom.width + 2.6, 0.8, secretRoom.depth + 2.6}, color = "pale", top = "snow" },
  },
  view "camSecretClose" { at = {0, 4.6, 1.7}, look = {0, 3.9, secretRoom.depth} },
  include("levels/54/secret")(secretRoom.depth),
})

-- The portal's court --------------------------------------------------------------------------------------------------

-- The key's stand is in the right house, by its window on the portal. It faces into the house.
local function inHouse(angle, p)
  local middle, across, ahead = onRing(angle, houseAt, upper), {cos(angle), 0, -sin(angle)}, {sin(angle), 0, cos(angle)}
  return space.add(middle, space.add({0, p[2], 0}, space.add(space.times(across, p[1]), space.times(ahead, p[3]))))
end
local standAt = inHouse(houseAngle, portalStand)
local portalKeyStand = { at = {standAt[1], standAt[2] - upper, standAt[3] - portalAt}, turn = houseAngle - 90 }
group { at = {0, upper, portalAt},
  -- The key put in lights its stand: a ring of the portal's blue round it, with the swirl's arms.
  gatePortal { camera = "camTopStairs", keyCamera = "camTopPortalKey", target = "portalKeyPlace", standPlace = portalKeyStand,
    keyParts = { disc { at = {0, 0, 0.12}, radius = 1.3, hole = 1.12, depth = 0.06, sides = 18, color = "turquoise", glow = 0.9 },
                 each(0, 2, function(i)
                   return stroke { at = {0, 0, 0.1}, points = each(0, 6, function(k) return clock(i * 120 + k * 14, 1.12 - k * 0.05) end),
                                   width = 0.09, color = "white", glow = 0.8 }
                 end) } },
  view "camPortalInside" { facing = "zadnji", distance = 15 },
  wall { at = {0, 0, 12}, size = {30, 14, 2}, top = "snow" },
  each({-1, 1}, function(side) return banner { at = {side * 7, 12.6, 10.9} } end),
}

-- The two houses -----------------------------------------------------------------------------------------------------------

-- The house's front, with its door that sinks into the floor and the sign of its way.
local function front(doorName, sign)
  local doorHeight = 10.2
  return {
    door(doorName) { at = {0, 0, -houseSize[3] / 2 + 0.8}, size = {7.2, doorHeight, 0.8}, from = "camTopStairs", eased = false,
      -- It follows the finger down for the first 0.7 of its way, and then sinks by itself.
      frames = 70, motion = function(t)
        local follow = 2.3
        local down = t <= 0.7 and follow * t or lerp(0.7 * follow, doorHeight + 0.2, (t - 0.7) / 0.3)
        return {0, -down, 0}
      end,
      grip { at = {0, 7.4, -0.4}, length = 3.2 },
      group { at = {0, 4.4, -0.42}, glyph { turn = {0, 0, 180}, sign = "arrow", size = 1.8, coat = 2, color = "turquoise", glow = 0.4 } },
      -- Behind it, a slab a little wider than the doorway and as high as the door, which goes with it: the seams round
      -- the door would otherwise leave what stands in the house to be drawn from the courtyard. No view sees the door
      -- from inside.
      object(doorName .. "Back") { at = {0, 0, 0.57}, castsShadow = false,
        box { at = {0, doorHeight / 2, 0}, size = {8, doorHeight, 0.3}, color = "dark" } } },
    group { at = {0, 11.5, -houseSize[3] / 2 - 0.05}, disc { radius = 1.1, depth = 0.3, color = "trim" },
            each(sign, function(s) return glyph { at = {s[1], 0, -0.31}, sign = s[2], size = s[3], weight = 0.16, color = "gold", glow = 0.3 } end) },
  }
end

facingIn(-houseAngle, houseAt, upper, {
  house { size = houseSize, front = {{7, 10}}, roof = "gable", top = "snow" },
  front("topLeftDoor", { {0, "triangle", 1.3} }),
  include "levels/54/left_house",
})
facingIn(houseAngle, houseAt, upper, {
  house { size = houseSize, front = {{7, 10}}, left = {{4, 4.2, x = -portalStand[3], y = 6}}, roof = "gable", top = "snow" },
  front("topRightDoor", { {-0.42, "square", 0.7}, {0.42, "square", 0.7} }),
  include "levels/54/right_house",
})
