-- West of the side temple: the walkways along the cliff, the gate whose board opens the tower's yard, and the tower. In
-- the tower three rings, one inside the other, must each be turned to its mark; then a beam shines, and the lever on
-- the tower's east side swings it out of a window onto the receiver that holds the middle gate open.

-- Big stones: the monastery is built of long blocks, and its floors of wide slabs.
local kitWall, kitPaving = wall, paving
local function wall(o) o.course = o.course or 6; return kitWall(o) end
local function paving(o) o.stone = math.max(o.stone or 4, 7); return kitPaving(o) end

local parts = include "levels/52/parts"

local x = -72

-- The walkways ---------------------------------------------------------------------------------------------------------

group {
  box { at = {x, -1, -8}, size = {18, 2, 78}, color = "rock", top = "snow" },
  trail { points = {{x, -44}, {x - 1, -30}, {x + 1, -14}, {x, 0}, {x - 1, 14}, {x, 28}}, width = 5 },
  island { at = {x - 4, -1, -8}, size = {26, 84}, depth = 50, edge = "cliff", surface = "snow", growth = 0 },
  each({-14, 10}, function(z) return group { at = {x, 0, z}, arch { opening = {7, 9}, depth = 1.8, width = 1.4 }, icicles { at = {-3.5, 10.2, -1}, length = 7, size = 0.6 } } end),
  balustrade { at = {x + 8, 0, -8}, turn = 90, length = 70, height = 2.4 },
  each({{x - 5, -36}, {x + 4, -2}, {x - 4, 20}}, function(d) return drift { at = {d[1], 0.2, d[2]}, size = {5, 1.2, 3} } end),
}
view "camOutVia0" { at = {x, 7, -50}, look = {x, 6, -20} }
view "camOutVia1" { at = {x, 7, -32}, look = {x, 5, -12} }
zoom "walkway0Zoom" { at = {x, 4.5, -14}, size = {7, 9, 2}, from = "camOutVia1" }
view "camOutVia2" { at = {x, 7, -18}, look = {x, 6, 4} }
view "camOutVia3" { at = {x, 7, -6}, look = {x, 5, 14} }
zoom "walkway2Zoom" { at = {x, 4.5, 10}, size = {7, 9, 2}, from = "camOutVia3" }
view "camOutVia4" { at = {x, 7, 6}, look = {x, 7, 30} }
view "camPuzzle4" { at = {x, 9, 12}, look = {x, 8.8, 30} }

-- The gate of the tower's yard, with its board on the door.
local gateZ = 30
group { at = {x, 0, gateZ},
  wall { size = {44, 20, 3}, openings = {{16, 17}} },
  block { at = {-9, 0, -0.6}, size = {2, 18, 4}, color = "pale", top = "snow" },
  block { at = {9, 0, -0.6}, size = {2, 18, 4}, color = "pale", top = "snow" },
  block { at = {0, 17, -0.6}, size = {20, 2.4, 4}, color = "stone", top = "snow" },
}
local board4 = parts.dropBoard { name = "p4Holder", at = {-1.6, 0, -0.6}, step = 1.3, from = "camPuzzle4", cells = "empP4_",
    cell = function(r, c) return 36 - 4 * r - c end, reset = "p4reset", cover = "reset4Hider", coverAt = {x - 1.6, 0, gateZ - 0.6},
    layout = { "SSSS", "SSSS", "SBSR", "SBBS", "SSLR", "SBLS", "LRSR", "SSLR", "SSLS" },
    goal = { "....", "....", ".B..", ".BB.", "....", ".BLR", "..LR", "..LR", "LRLR" },
    supports = each(1, 22, function(i) return "p4Dropper" .. i end),
    pieces = { "p4Solution10", "p4Solution9", "p4Solution7", "p4Solution8", "p4Solution6", "p4Solution5", "p4Solution2",
               "p4Solution3", "p4Solution4", "p4Solution1" } }
object "doorOutside" { at = {x, 0, gateZ}, slides = {15.5, 0, 0}, frames = 48, eased = true,
  block { size = {16, 17, 1}, color = "dark", tone = 1.2 }, board4[1] }
group { board4[2] }
zoom "towerZoom" { at = {x, 7, gateZ}, size = {16, 14, 2}, from = "camPuzzle4" }
view "camTowerVia" { at = {x, 7, gateZ - 3}, look = {x, 6, gateZ + 20} }

-- The tower -------------------------------------------------------------------------------------------------------------

local tower = {x, 0, 64}
local radius = 11
group {
  box { at = {x, -1, 52}, size = {40, 2, 44}, color = "rock", top = "snow" },
  island { at = {x, -1, 56}, size = {52, 56}, depth = 50, edge = "cliff", surface = "snow", growth = 0 },
  paving { at = {x, 0.03, 42}, size = {16, 20}, stone = 4 },
  -- Eight walls around, the south one with the door and the east one with a window high up.
  each(0, 7, function(k)
    local side = 2 * radius * math.tan(math.rad(22.5)) + 0.6
    local openings = k == 4 and {{6, 6.5}} or k == 2 and {{3, 3, y = 10.5}} or {}
    return group { at = tower, turn = k * 45,
      wall { at = {0, 0, radius}, size = {side, 22, 2}, openings = openings } }
  end),
  paving { at = {tower[1], 0.04, tower[3]}, size = {20, 20}, stone = 3 },
  -- The ledge under the laser, along the east wall, and the stair up to it.
  box { at = {tower[1] + 7.2, 4.75, tower[3] + 1}, size = {4, 9.5, 7}, color = "stone", top = "snow" },
  group { at = {tower[1] + 6.2, 0, tower[3] - 8.4}, stairs { size = {2.6, 9.5, 5.9} } },
  -- The window frame the beam goes out of.
  -- Beside it the bolt of the middle gate, which the beam holds open.
  group { at = {tower[1] + radius - 1.1, 10.5, tower[3]}, turn = -90, frame { at = {0, 1.5, 0}, size = {3.4, 3.4}, width = 0.35, depth = 0.5, color = "trim" },
    glyph { at = {-2.7, 1.5, 0.3}, turn = 180, sign = "bolt", size = 1.3, color = "pale", glow = 0.4 } },
}
view "camTowerOut" { at = {x, 7, 34}, look = {x, 5, tower[3] - radius} }
door "towerOutDoors" { at = {x, 0, tower[3] - radius - 0.8}, size = {6, 6.5, 0.8}, slides = {0, -6.6, 0}, eased = false, from = "camTowerOut", touch = 0.2,
  grip { at = {0, 5.3, -0.4}, length = 2.6 },
  plate { at = {0, 3, -0.4}, points = rectangle(1.8, 2.4, 0.3), depth = 0.2, bevel = 0.05, color = "bronze" },
  glyph { at = {0, 3, -0.62}, turn = {0, 0, 180}, sign = "arrow", size = 1.6, color = "turquoise", glow = 0.4 },
  -- A chevron down the panel under it: the panel itself is what goes down.
  glyph { at = {0, 1.45, -0.42}, turn = {0, 0, 180}, sign = "chevron", size = 0.8, color = "turquoise", glow = 0.4 } }
zoom "towerInZoom" { at = {x, 3.3, tower[3] - radius}, size = {6, 6.5, 2}, from = "camTowerOut" }
view "camTowerOutVia" { at = {x, 4.5, tower[3] - radius - 2}, look = {x, 5, tower[3]} }
view "camTowerInterior" { at = {x - 0.5, 7, tower[3] - 9}, look = {x + 2.5, 8.5, tower[3] + 0.5} }
door "doorSecond" { at = {x, 0, tower[3] + radius - 1.2}, size = {5, 7, 0.6} }

-- The rings: each carries the next on its spokes, and each has a turquoise grip and a pointer; each pointer must meet
-- the gold mark on what holds it. A ring turns an eighth of a way for each mark, and it follows the finger across the
-- view, not round the ring, so its grip shows a way across.
local ringAt = {tower[1] - 1, 5.5, tower[3] + 1}
local ringRadii = {2, 1.55, 1.1}
-- A ring's grip and pointer sit where the rings outside it, once set, bring them to the front; each pointer's mark, on
-- what holds the ring, is an eighth of a turn further round, where the ring's pointer comes when it is set.
local function around(yaw, r, y) return space.rotate(space.rotation {0, yaw, 0}, {0, y or 0, -r}) end
local function gripOf(k)
  local r, yaw = ringRadii[k], 45 * (k - 1)
  return { object("rG" .. k) { at = around(yaw + 22.5, r), from = "camGrabbers", touch = 0.25, ball { radius = 0.34, sides = 8, color = "turquoise", glow = 0.3 },
             -- Two heads, left and right across the view, lying on the grip: leaning a little against the ring's own
             -- turn, so that they lie across while it turns.
             group { at = {0, 0.36, 0}, turn = 8, group { turn = {90, 0, 0},
               each({-1, 1}, function(side)
                 return glyph { at = {side * 0.5, 0, 0}, turn = {0, 0, -90 * side}, sign = "arrow", size = 0.5, color = "turquoise", glow = 0.5 }
               end) } } },
           -- The pointer: a red arrow lying on the ring beside its grip, its tip out toward the mark.
           plate { at = around(yaw, r + 0.07, 0.22), turn = {90, yaw, 0}, points = {{-0.26, 0.17}, {0, -0.17}, {0.26, 0.17}}, depth = 0.08, color = "red", glow = 0.5 } }
end
-- The mark: a gold notch, open toward the middle, that the arrow's tip comes to rest in.
local function markFor(k)
  local yaw, r = 45 * (k - 2), ringRadii[k]
  local function aside(x, z) return space.rotate(space.rotation {0, yaw, 0}, {x, 0.2, -z}) end
  return group {
    box { at = aside(-0.31, r + 0.22), turn = yaw, size = {0.1, 0.3, 0.24}, color = "gold", glow = 0.6 },
    box { at = aside(0.31, r + 0.22), turn = yaw, size = {0.1, 0.3, 0.24}, color = "gold", glow = 0.6 },
    box { at = aside(0, r + 0.36), turn = yaw, size = {0.72, 0.3, 0.1}, color = "gold", glow = 0.6 } }
end
local function hoop(k, color)
  local r = ringRadii[k]
  return tube { path = each(0, 24, function(i) return {r * sin(i * 15), 0, r * cos(i * 15)} end), radius = 0.13, sides = 6, color = color }
end
-- The spokes of a ring, reaching in under the next ring, which rides on them: turn a ring and those inside go with it.
local function spokes(k)
  local outer, inner = ringRadii[k], ringRadii[k + 1] or 0.5
  return each({135, 270}, function(a)
    local yaw = 45 * (k - 1) + 22.5 + a
    return box { at = around(yaw, (outer + inner) / 2 - 0.05, -0.12), turn = yaw, size = {0.16, 0.1, outer - inner + 0.2}, color = "bronze" }
  end)
end
object "empR1" { at = ringAt, turns = {0, -90, 0}, frames = 48,
  object "r1" { hoop(1, "trim"), spokes(1),
    object "rG11" { gripOf(1), markFor(2),
      object "empR2" { turns = {0, -90, 0}, frames = 48,
        object "r2" { hoop(2, "pale"), spokes(2),
          object "rG22" { gripOf(2), markFor(3),
            object "empR3" { turns = {0, -90, 0}, frames = 48,
              object "r3" { hoop(3, "trim"), spokes(3),
                object "rG33" { gripOf(3),
                  object "r4" { gem { size = 0.8, color = "ice", glow = 0.45 } } } } } } } } } } }
-- The stand of the rings, with the mark of the outer one.
group { at = {ringAt[1], 0, ringAt[3]},
  cylinder { radius = 1, height = 5.3, sides = 10, color = "stone", top = "snow" },
  cylinder { at = {0, 5.2, 0}, radius = 0.5, height = 0.4, sides = 8, color = "trim" },
  disc { at = {0, 0.3, 0}, turn = {90, 0, 0}, radius = 3.4, depth = 0.3, sides = 24, color = "stone" },
  group { at = {0, 5.5, 0}, markFor(1),
    -- A dark table under the rings, with a lit line from the crystal out to the stand's mark: where every pointer
    -- comes to rest in its notch, and where the beam will run.
    disc { at = {0, -0.22, 0}, turn = {90, 0, 0}, radius = 2.45, depth = 0.08, sides = 16, color = "slate" },
    -- Its lip at the front, under the grips, with the way a finger moves them: across, whichever way a grip faces.
    box { at = {0, -0.26, -2.6}, size = {2.6, 0.08, 1}, color = "slate" },
    each({-1, 1}, function(side)
      return glyph { at = {side * 0.55, -0.2, -2.65}, turn = {90, 0, -90 * side}, sign = "arrow", size = 0.7, color = "gold", glow = 0.4 }
    end),
    group { turn = -45, box { at = {0, -0.15, -1.5}, size = {0.16, 0.04, 1.8}, color = "gold", glow = 0.8 } } } }
-- A tablet beside the stand draws the rings set: each arrow in its notch, all in one line from the crystal out.
group { at = {ringAt[1] + 2.95, 0, ringAt[3] - 0.6},
  cylinder { radius = 0.25, height = 4.6, sides = 6, color = "stone" },
  box { at = {0, 4.65, 0}, size = {1.2, 0.1, 2.1}, color = "dark" },
  gem { at = {0, 4.8, 0.75}, size = 0.3, color = "ice", glow = 0.45 },
  each(1, 3, function(k)
    local z = 0.75 - 0.48 * k
    return group { at = {0, 4.74, z},
      plate { turn = {90, 0, 0}, points = {{-0.18, 0.12}, {0, -0.12}, {0.18, 0.12}}, depth = 0.04, color = "red", glow = 0.5 },
      box { at = {-0.24, 0, -0.06}, size = {0.06, 0.06, 0.2}, color = "gold", glow = 0.6 },
      box { at = {0.24, 0, -0.06}, size = {0.06, 0.06, 0.2}, color = "gold", glow = 0.6 },
      box { at = {0, 0, -0.19}, size = {0.54, 0.06, 0.06}, color = "gold", glow = 0.6 } }
  end) }
zoom "towerRotoZoom" { at = ringAt, size = {6, 6, 6}, from = "camTowerInterior" }
view "camGrabbers" { at = {ringAt[1] + 0.9, 11.6, ringAt[3] - 2.4}, look = {ringAt[1] + 0.9, 5.5, ringAt[3] - 0.3} }

-- The laser, on the ledge: dark until the rings are set. The lever swings it from the stone before it to the window.
local laserAt = {tower[1] + 6.5, 12, tower[3]}
object "laserDoorHolder" { at = laserAt, turns = {0, 90, 0}, frames = 48,
  cylinder { at = {0, -1.6, 0}, radius = 0.8, height = 1.2, sides = 10, color = "trim" },
  object "laserSecondDoorSphere" {
    ball { radius = 0.7, sides = 10, color = "ice", glow = 0.4 },
    beam "laserDoorBig" { turn = {0, -90, 0}, radius = 0.24 } } }
object "blocker" { at = {laserAt[1], laserAt[2], laserAt[3] + 7}, solid = true, box { size = {2.4, 2.4, 1}, color = "dark" } }
object "laserBigHolder" { at = {laserAt[1] - 1.6, laserAt[2] - 2, laserAt[3] + 1.4},
  box { at = {0, 0.3, 0}, size = {1.4, 0.6, 2}, color = "trim" },
  -- The groove it swings along, with an arrow to its end.
  group { at = {-0.8, 0.6, 0}, turn = {0, -90, 0}, box { at = {0, 0, 0}, size = {2.6, 0.1, 0.3}, color = "ink" },
    glyph { at = {-0.8, 0.06, 0.4}, turn = {90, 0, 90}, sign = "arrow", size = 0.55, color = "gold", glow = 0.3 } },
  -- Its stop: a gold cup on a post at the end of the swing, where the knob comes to rest when it is all the way over.
  cylinder { at = {0, -0.5, -2.25}, radius = 0.16, height = 1.55, sides = 6, color = "bronze" },
  disc { at = {0, 1.1, -2.25}, turn = {90, 0, 0}, radius = 0.66, hole = 0.42, depth = 0.16, sides = 12, color = "gold", glow = 0.5 },
  lever "leverLaserLeft" { at = {0, 0.6, 0}, length = 2.6, turns = {-60, 0, 0}, frames = 48, from = "camLaserTower" } }
zoom "towerInLaserZoom" { at = {laserAt[1], laserAt[2] - 1, laserAt[3] + 0.6}, size = {4, 5, 6}, from = "camTowerInterior" }
view "camLaserTower" { at = {laserAt[1] - 7, laserAt[2] + 2, laserAt[3] + 1}, look = {laserAt[1], laserAt[2] - 1.2, laserAt[3] + 0.8} }
