-- The gate of ten dials, the big bell behind it, and beyond the bell the portal's court, whose arch is choked with snow
-- that each ring of the bell shakes down.

-- The gate ------------------------------------------------------------------------------------------------------------
-- Each dial turns by circling the finger round it and rests at six places; its pointer must stand at the mark above it.

local gateZ = 124
wall { at = {0, 0, gateZ + 0.4}, size = {44, 15, 2.6}, openings = {{17, 13.4}}, course = 3.4, top = "snow" }
block { at = {0, 13.4, gateZ + 0.4}, size = {18.4, 1.6, 3.2}, color = "pale", top = "snow" }
group { at = {0, 15, gateZ - 1.2}, icicles { length = 40, size = 1.4 } }
view "camBigGatePuzzle" { at = {0, 6.8, 106.5}, look = {0, 6.6, gateZ} }
zoom "topPlatformZoom" { around = "bigBellGate", from = "camTopPlatform" }

local function dialAt(i)
  local column, row = (i - 1) % 5, (i - 1) // 5
  return {(column - 2) * 2.8, row == 0 and 8.6 or 4.4, -0.55}
end
object "bigBellGate" { at = {0, 0, gateZ}, slides = {0, -13.6, 0}, eased = true, frames = 30,
  block { size = {17, 13.4, 1}, color = "dark", tone = 1.2 },
  group { at = {0, 0, -0.5}, frame { at = {0, 6.7, 0}, size = {15.6, 12}, width = 0.3, depth = 0.12, color = "trim", tone = 0.8 } },
  -- How a dial must stand, and that it is turned round to get there.
  group { at = {0, 11.6, -0.7}, mural { size = {4.4, 1.4}, depth = 0.15 },
    group { at = {-1.3, 0, -0.17}, disc { radius = 0.5, depth = 0.05, color = "gold" },
            plate { at = {0, 0.15, -0.05}, points = {{0, 0.45}, {0.12, 0}, {0, -0.15}, {-0.12, 0}}, depth = 0.05, color = "turquoise" } },
    group { at = {0, 0, -0.17}, glyph { sign = "clockwise", size = 0.75, coat = 2, color = "ink" } },
    group { at = {1.2, 0, -0.17}, glyph { sign = "sun", size = 0.9, coat = 2, color = "trim" } } },
  object "empBigRotator" {
    each(1, 10, function(i)
      local at = dialAt(i)
      return { ticks { at = space.add(at, {0, 0, 0.03}), count = 6, radius = 1.25, length = 0.3, width = 0.12, color = "pale" },
               group { at = space.add(at, {0, 1.95, 0.05}), glyph { sign = "sun", size = 0.5, coat = 2, color = "trim", glow = 0.3 } },
               dial("chain2Puzzle" .. i) { at = at, radius = 1.05, depth = 0.45, pointer = false, axis = "-x", from = "camBigGatePuzzle",
                 group { at = {0, 0.1, -0.5}, glyph { sign = "arrow", size = 1.5, coat = 2, color = "turquoise", glow = 0.35 } } } }
    end) },
}
zoom "bellRingZoom" { at = {0, 6.7, gateZ + 1}, size = {16, 13, 3}, from = "camBigGatePuzzle" }

-- The big bell --------------------------------------------------------------------------------------------------------
-- Four bands of seven colours go round it. Each turns by a seventh at a time; all four must show one colour.

local towerZ, hang = 136, 31
group { at = {0, 0, towerZ},
  each({{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}, function(corner)
    return pillar { at = {corner[1] * 9, 0, corner[2] * 6}, size = {2.2, 34, 2.2} }
  end),
  block { at = {0, 34, 0}, size = {21, 1.4, 15}, color = "pale", top = "snow" },
  roof { at = {0, 35.4, 0}, size = {19, 6, 13}, style = "pyramid" },
  box { at = {0, hang + 0.6, 0}, size = {19, 0.8, 0.9}, color = "bark" },
}
-- The snow that the bell shakes off its roof when all four bands agree.
snowDrop "V3SnowDrop" { at = {0, 34.6, towerZ - 7.4}, width = 18 }
object "snowBell1" { at = {0, 35.5, towerZ - 7}, slides = {0, -0.6, -1.4}, frames = 24,
  drift { size = {8, 0.6, 1.6} } }

local bandColours = {"red", "orange", "yellow", "green", "turquoise", "blue", "violet"}
local profile = {{0.8, 0}, {2.6, -0.2}, {3.3, -1.4}, {3.6, -4}, {4, -7}, {4.8, -10}, {6, -12.2}, {6.4, -13}}
local function radiusAt(y)
  for i = 1, #profile - 1 do
    local a, b = profile[i], profile[i + 1]
    if y <= a[2] and y >= b[2] then return lerp(a[1], b[1], (a[2] - y) / (a[2] - b[2])) end
  end
  return profile[#profile][1]
end
local function band(name, top, bottom)
  local rTop, rBottom = radiusAt(top) + 0.12, radiusAt(bottom) + 0.12
  return object(name) { at = {0, bottom, 0}, turns = {0, 360, 0}, eased = false, frames = 56,
    each(1, 7, function(j)
      local from = (j - 1) * 360 / 7 - 180 / 7
      return lathe { sides = 3, arc = {from + 1, from + 360 / 7 - 1}, color = bandColours[j], glow = 0.2,
                     profile = {{rBottom, 0}, {rBottom + 0.12, 0.15}, {rTop + 0.12, top - bottom - 0.15}, {rTop, top - bottom}} }
    end) }
end
object "empBellHolder" { at = {0, hang, towerZ},
  object "bellBody" { frames = 96, motion = function(t) return space.zero, {14 * sin(720 * t) * (1 - t), 0, 0} end,
    lathe { sides = 20, color = "iron", tone = 1.5, profile = profile, mottle = 0.04 },
    lathe { at = {0, -13, 0}, sides = 20, color = "iron", tone = 0.9, profile = {{6.3, 0}, {0.5, 0.6}} },
    -- The crack that somebody mended with gold.
    group { at = {0, -9, -4.4}, turn = {-17, 0, 0}, stroke { points = {{-0.4, 2.2}, {0.2, 0.9}, {-0.3, -0.4}, {0.3, -1.8}}, width = 0.16, color = "gold", glow = 0.4 } },
    band("bellLevel1", -1.8, -3.4), band("bellLevel2", -4.6, -6.2), band("bellLevel3", -7.4, -9), band("bellLevel4", -10.2, -11.8) },
  object "empRope" { at = {0, -13, 0}, frames = 48, motion = function(t) return {0, -1.6 * sin(180 * t), 0} end,
    -- Drawn up into the bell until the bands agree.
    object "ropeBell" { at = {0, 8, 0}, slides = {0, -14.5, 0}, eased = true, frames = 30,
      tube { path = {{0, 0, 0}, {0, -6.2, 0}}, radius = 0.18, sides = 6, color = "rope" },
      object "ballsBell" { at = {0, -6.9, 0}, touch = 0.7, from = "camRingBell",
        ball { radius = 0.75, sides = 12, color = "gold" }, ball { at = {0, -0.6, 0}, radius = 0.35, sides = 8, color = "turquoise", glow = 0.3 } } } },
}
-- Past the gate's wall, so that it stands in the bell's court whether the gate is up or down.
view "camRingBell" { at = {0, 6.5, gateZ + 3.5}, look = {0, 9.5, towerZ + 6} }

-- The portal's court --------------------------------------------------------------------------------------------------

local archZ = 150
paving { at = {0, 0.02, 136}, size = {30, 22}, stone = 5, worn = 0.15 }
wall { at = {0, 0, archZ}, size = {40, 14, 2.4}, openings = {{9, 10}}, course = 3.4, top = "snow" }
arch { at = {0, 0, archZ - 1.4}, opening = {9, 10.6}, depth = 1.6 }
each({{"snowBell2", -2.4, 0}, {"snowBell3", 2.4, 0}, {"snowBell4", -1.8, 3.6}, {"snowBell5", 1.6, 3.4}}, function(heap, i)
  local side = heap[2] < 0 and -1 or 1
  return object(heap[1]) { at = {heap[2], heap[3], archZ - 0.6}, slides = {side * 5, -heap[3] - 2.5, -1.5}, eased = true, frames = 30,
    drift { size = {5, heap[3] > 0 and 3.2 or 4.4, 3.2} } }
end)
zoom "portalZoom" { at = {0, 5, archZ}, size = {9, 10, 3}, from = "camRingBell" }
view "camPortalVia" { at = {5.5, 7, archZ - 7}, look = {0, 7.5, archZ + 4} }

group { at = {0, 0, 172},
  gatePortal { camera = "camPortal", target = "portalKeyPlace", holds = "energy" },
  -- Low behind the portal, so that through its ring the snowfields show, and the peak beyond them.
  wall { at = {0, 0, 8}, size = {34, 5, 2}, course = 2.5, top = "snow" },
}
paving { at = {0, 0.02, 164}, size = {26, 22}, stone = 5, worn = 0.2 }
-- The little bell that the key sets turning, beside the key's stand.
object "bellPlaced" { at = {3.2, 4.7, 162.2}, turns = 360, eased = false, frames = 48,
  smallBell { size = 0.7, color = "ice" } }
cylinder { at = {4.2, 0, 162.2}, radius = 0.3, height = 5.4, sides = 8, color = "dark" }
box { at = {3.75, 5.25, 162.2}, size = {1.2, 0.25, 0.25}, color = "dark" }
view "camPortal" { at = {0, 8, 151}, look = {0, 7, 170} }
-- Into the ring, its light all round, and through it the snowfields and the peak.
view "camThroughPortal" { at = {0, 8.6, 168.5}, look = {0, 11, 220} }
