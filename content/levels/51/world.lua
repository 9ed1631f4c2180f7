-- The ground of both rims, the chasm and its bridge, the rock walls, and the six waterfalls with their ice.

local world = {
  horizon { at = {0, -30, 40}, floor = "snow", hills = 14, distance = 600, height = 150, peak = "snow" },
  group { at = {0, 26, 10}, components = { particles.snow { box = {110, 6, 200}, rate = 50 } } },
  -- The near rim and the far one, with the chasm between them.
  box { at = {0, -20, -52}, size = {90, 40, 88}, color = "rock", top = "snow" },
  -- The far rim, open where the pool before the portal lies (z 61 to 75, x -32 to 32).
  box { at = {0, -20, 34.5}, size = {130, 40, 53}, color = "rock", top = "snow" },
  box { at = {0, -20, 93.5}, size = {130, 40, 37}, color = "rock", top = "snow" },
  each({-1, 1}, function(side) return box { at = {side * 48.5, -20, 68}, size = {33, 40, 14}, color = "rock", top = "snow" } end),
  box { at = {0, -40, 0}, size = {90, 4, 20}, color = "rock" },
  each({{-46, -40, 30}, {46, -40, 30}, {-72, 40, 60}, {72, 40, 60}, {0, 160, 70}}, function(c)
    return crag { at = {c[1], -8, c[2]}, size = {c[3], 60, c[3]}, cap = "snow" }
  end),
}
group { world }

-- The bridge rises out of the chasm as the two wheels wind it up: half way for one, all the way for both.
object "bridgeStart" { at = {0, -12, 0}, slides = {0, 12, 0},
  box { at = {0, -0.5, 0}, size = {8, 1, 20}, color = "stone", top = "snow" },
  paving { at = {0, 0.02, 0}, size = {7, 19.6}, stone = 3 },
  each({-1, 1}, function(side) return box { at = {side * 4, 0.6, 0}, size = {0.4, 1.2, 20}, color = "bronze" } end) }
-- The chasm's walls, with the bridge's grooves.
each({-1, 1}, function(side)
  return group { box { at = {0, -10, side * 9}, size = {20, 20, 2}, color = "dark", tone = 1.2 },
                 group { at = {side * 5.5, 0, side * 8}, icicles { length = 6, size = 0.9 } } }
end)

-- A waterfall down a wall of rock, facing the laser that reaches it. Its spray is a particle system; its ice is 13
-- pieces from the foot up, the first of which shows first, and covers the sheet of water of a fall that runs from the
-- start (`runs`). A fall that starts dry has only its spray, thicker. `pool` is what lies at its foot. A back fall
-- bears, on its rock beside the spout on the outer side (`mark`, -1 or 1 along x), the tablet's mark for it at the
-- pool: a snowflake over standing waves.
local function backMark(x)
  local blue = 0x4F9FD0
  return group { at = {x, 18.5, 0.45},
    mural { size = {3.6, 5.6}, face = "pale", border = "dark",
      glyph { at = {0, 1.3, 0}, sign = "snowflake", size = 1.8, weight = 0.16, color = blue },
      group { at = {0, -1.2, 0}, turn = {0, 0, 90}, glyph { sign = "waves", size = 2.4, color = blue } } } }
end
-- A back fall stands far off, behind the houses, where only its top shows over their roofs: its ice is broader and of a
-- deeper blue than the spray, and its last piece caps the rock with ice and hangs icicles from its brow,
-- so that a frozen back fall reads as frozen from the near rim.
local backIce = 0x6EC2EE
local function iceCap(top)
  return group { at = {0, top, 4.7},
    block { at = {0, -0.2, 0}, size = {15.4, 1.2, 6.6}, bevel = 0.3, color = backIce, glow = 0.3 },
    each({-5.6, -2.2, 1.6, 5}, function(x)
      return cylinder { at = {x, 0.9, jitter(1.5)}, radius = random(0.6, 0.8), height = random(2.2, 3.4), taper = 0, sides = 5, color = backIce, glow = 0.3 }
    end),
    group { at = {0, -0.2, -3.35}, icicles { length = 14.6, size = 2, color = backIce } } }
end
function fall(o)
  local height = 22
  local back = o.spill ~= nil
  local ice = each(1, 13, function(i)
    local y = (i - 1) / 13 * height
    return object(o.ice .. (o.descending and (14 - i) or i)) { at = {0, y, -1.2}, castsShadow = false,
      block { size = {(back and 6.4 or 5.4) + 0.3 * (i % 2), height / 13 + 0.2, 2.4}, color = back and backIce or "ice",
              glow = back and 0.3 or 0.18, mottle = 0.05 },
      back and i == 13 and iceCap(height + 5 - y) or nil }
  end)
  return group { at = o.at, turn = o.turn,
    block { at = {0, -1, 3.5}, size = {16, height + 6, 6}, color = "rock", top = "snow" },
    object(o.tube) { at = {0, height + 0.6, -0.4}, tube { path = {{0, 0, 2}, {0, 0, -1.6}}, radius = 1.6, sides = 8, color = "iron" } },
    object(o.effect) { at = {0, height, -1.8}, turn = {180, 0, 0},
      components = { particles.fountain { box = {4.2, 0.2, 0.6}, velocity = {0, 14, 0}, outward = 0.1, gravity = 0, scatter = 0.3,
                                          life = {1.45, 1.55}, rate = o.runs and 28 or 90, size = o.runs and {1.0, 1.5} or {1.6, 2.4},
                                          growth = 0.5, color = {0xD8F2FF, 0.9} } },
      group { at = {0, height, 0}, components = { particles.mist { box = {5, 0.4, 1.5} } } } },
    o.runs and waterfall { at = {0, height, 0.3}, size = {4.4, height} } or nil,
    ice,
    o.pool,
    o.spill,
    o.mark and backMark(o.mark * 5.2) or nil }
end

-- The stone channel by which a back fall spills into the pool before the portal, beside its foot toward `side` of x.
local function spill(length, side)
  return group { at = {side * (length / 2 - 1.5), 0, -2.6},
    each({-1, 1}, function(s) return block { at = {0, 0, s * 1.9}, size = {length, 1.1, 0.6}, color = "stone", top = "snow" } end),
    flat { at = {0, 0.06, 0}, patch { points = rectangle(length, 3.2), color = "ink", tone = 1.3 } } }
end

-- A pool at a waterfall's foot: open water, or ice.
function pool(waterName, iceName, size)
  return { object(waterName) { at = {0, 0.1, -5}, water { size = size } },
           object(iceName) { at = {0, 0.05, -5}, block { size = {size[1], 0.5, size[2]}, color = "ice", glow = 0.12, top = "snow" } } }
end

local L, R = lasers.left, lasers.right
local function ground(p) return {p[1], 0, p[3]} end
local function facing(laser, aim) return laser.rest + laser.sweep * aim end

fall { at = ground(aimedAt(L, 1, 16)), turn = facing(L, 1), ice = "frozenL", tube = "WaterInTubeL1", effect = "V2WaterfallBigL1", runs = true,
       pool = pool("leftWaterStart", "leftIceStart", {10, 8}) }
fall { at = ground(aimedAt(L, 0.52, 60)), turn = facing(L, 0.52), ice = "frozen2l", tube = "WaterInTubeL2", effect = "V2WaterfallBigL2", runs = true,
       pool = pool("waterLeft1", "iceLeft1", {10, 8}) }
fall { at = ground(aimedAt(L, 0.21, 95)), turn = facing(L, 0.21), ice = "frozenBL", tube = "WaterInTubeL3", effect = "V2WaterfallBigL3", spill = spill(9, 1), mark = -1 }
fall { at = ground(aimedAt(R, 1, 16)), turn = facing(R, 1), ice = "frozenR", tube = "WaterInTubeR1", effect = "V2WaterfallBigR1", runs = true,
       pool = pool("rightWaterStart", "rightIceStart", {10, 8}) }
fall { at = ground(aimedAt(R, 0.385, 55)), turn = facing(R, 0.385), ice = "frozen2r", tube = "WaterInTubeR2", effect = "V2WaterfallBigR2", runs = true,
       pool = pool("waterRight1", "iceRight1", {10, 8}) }
fall { at = ground(aimedAt(R, 0.02, 95)), turn = facing(R, 0.02), ice = "frozenBR", tube = "WaterInTubeR3", effect = "V2WaterfallBigR3", spill = spill(9, -1), mark = 1 }
