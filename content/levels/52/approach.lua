-- The way in: the start on its snowbank, the bridge of three spans over the gorge, and the front wall with its three
-- gates. Behind each side gate a court holds a row of three pillars; both rows set right lift the middle gate.

-- Big stones: the monastery is built of long blocks, and its floors of wide slabs.
local kitWall, kitPaving = wall, paving
local function wall(o) o.course = o.course or 6; return kitWall(o) end
local function paving(o) o.stone = math.max(o.stone or 4, 7); return kitPaving(o) end

local parts = include "levels/52/parts"

-- The start, the gorge and the bridge ---------------------------------------------------------------------------------

-- A span of the bridge: a deck on an arch, with a low parapet of posts and rails each side.
local function span(at, length)
  local drop = math.min(length / 4, 8)
  local outline = {{-length / 2, 0}, {length / 2, 0}}
  for i = 0, 10 do table.insert(outline, {length / 2 * (1 - i / 5), -1.6 - drop * (1 - i / 5) ^ 2}) end
  return group { at = at,
    box { at = {0, -0.3, 0}, size = {9, 0.6, length}, color = "paving", top = "snow" },
    prism { turn = 90, points = outline, depth = 9, bevel = 0.2, color = "stone", shade = 0.25 },
    each({-1, 1}, function(side)
      return { box { at = {side * 4.1, 2.1, 0}, size = {0.8, 0.5, length}, color = "pale", top = "snow" },
               each(0, 4, function(i) return box { at = {side * 4.1, 1, (i / 4 - 0.5) * (length - 1)}, size = {0.9, 2, 0.9}, color = "stone" } end) }
    end) }
end

island { at = {0, 0, -292}, size = {80, 50}, depth = 70, edge = "cliff", surface = "snow", growth = 0 }
island { at = {0, 0, -105}, size = {150, 60}, depth = 70, edge = "cliff", surface = "snow", growth = 0 }
each({{-14, -282}, {12, -290}, {-20, -300}, {18, -276}}, function(d) return drift { at = {d[1], 0.2, d[2]}, size = {9, 2, 6} } end)
each({{-26, -296, 24}, {28, -300, 28}}, function(t) return tree { at = {t[1], 0, t[2]}, height = t[3], kind = "pine" } end)

view "camStart" { at = {0, 8, -282}, look = {0, 5, -245} }
view "camMain" { at = {30, 22, -318}, look = {0, 4, -262} }

-- Three spans, each with an arch at its near end that takes the player across it.
local spans = { {-252, "startClick1Zoom", "camStart"}, {-212, "startClick2Zoom", "camBridge"}, {-172, "startClick3Zoom", "camBridge2"} }
for _, step in ipairs(spans) do
  local z = step[1]
  span({0, 0, z + 20}, 40)
  group { at = {0, 0, z},
    arch { opening = {8, 10}, depth = 2, width = 1.6 },
    icicles { at = {-4, 11.4, -1.1}, length = 8, size = 0.7 },
    drift { at = {-5.5, 0.2, -1.5}, size = {3, 1.2, 2} } }
  zoom(step[2]) { at = {0, 5, z}, size = {8, 10, 3}, from = step[3] }
end
span({0, 0, -132}, 40)

view "camStartVia1" { at = {0, 8, -262}, look = {0, 7, -230} }
view "camBridge" { at = {0, 8, -236}, look = {0, 5, -212} }
view "camBridge1" { at = {0, 8, -222}, look = {0, 7, -190} }
view "camBridge2" { at = {0, 8, -196}, look = {0, 5, -172} }
view "camBridge3" { at = {0, 8, -182}, look = {0, 7, -150} }
view "camGates" { at = {0, 8, -148}, look = {0, 7, -100} }

-- The front wall ------------------------------------------------------------------------------------------------------

local wallZ = -100
group { at = {0, 0, wallZ},
  wall { size = {110, 16, 3}, openings = {{8, 9, x = -15}, {12, 12, x = 0}, {8, 9, x = 15}} },
  each({-15, 15}, function(x)
    return { doorway { at = {x, 0, 0}, opening = {8, 9}, depth = 3.6 }, icicles { at = {x - 4, 10.6, -2}, length = 8, size = 0.7 } }
  end),
  doorway { opening = {12, 12}, depth = 4, sign = "sun" },
  each({-56, 56}, function(x) return tower { at = {x, 0, 2}, height = 30, radius = 6 } end),
  -- A broad unseen slab inside it, from the ground up into its coping and round its gates, so that what stands behind
  -- is known to be hidden from the bridge: its blocks, its coping and the gates' frames leave seams along its top and
  -- round every opening. It throws no shadow, which the wall throws already.
  object "frontCore" { castsShadow = false,
    raw(each({-1, 1}, function(side)
      return each({ {37, 8.35, 35.8, 16.3}, {8.5, 8.35, 4.8, 16.3}, {15, 12.8, 9, 7.4}, {0, 14.3, 13, 4.4} }, function(b)
        return { kind = "box", unseen = true, at = {side * b[1], b[2], 0}, size = {b[3], b[4], 0.3} }
      end)
    end)) },
}
view "camFrontal" { at = {0, 9, -136}, look = {0, 6, -100} }
zoom "startUpZoom" { at = {0, 6, wallZ - 2}, size = {14, 12, 4}, from = "camGates" }
zoom "startLeftZoom" { at = {-15, 5, wallZ - 2}, size = {9, 10, 3}, from = "camFrontal" }
zoom "startRightZoom" { at = {15, 5, wallZ - 2}, size = {9, 10, 3}, from = "camFrontal" }
view "camFrontLeft" { at = {-15, 6, -126}, look = {-15, 5, wallZ} }
view "camFrontRight" { at = {15, 6, -126}, look = {15, 5, wallZ} }

-- The middle gate: a fifth of the way up for one row of pillars, all the way for both.
door "gateFront" { at = {0, 0, wallZ}, size = {12, 12, 1.2}, slides = {0, 12.5, 0}, sign = "sun", frames = 48 }
view "camStartMidVia" { at = {0, 6.5, wallZ - 4}, look = {0, 6, wallZ + 20} }
zoom "startMidZoom" { at = {0, 6, wallZ}, size = {12, 12, 2}, from = "camFrontal" }

-- The side gates sink with the finger into the ground; past seven tenths they let go and sink the rest of the way.
for _, side in ipairs({ {-15, "gateStartLeft", "camFrontLeft", "startLeftInsideZoom", "camPuzzleStartLeft", "startLeftHolder"},
                        {15, "gateStartRight", "camFrontRight", "startRightInsideZoom", "camPuzzleStartRight", "startRightHolder"} }) do
  local x = side[1]
  object(side[2]) { at = {x, 0, wallZ - 0.2}, slides = {0, -8.4, 0}, frames = 48, from = side[3], touch = 0.2,
    each(-3, 3, function(i) return box { at = {i * 1.15, 4.6, 0}, size = {0.32, 9.2, 0.32}, color = "iron" } end),
    each(1, 4, function(i) return box { at = {0, i * 2, 0}, size = {8, 0.3, 0.3}, color = "iron" } end),
    grip { at = {0, 7, -0.4}, length = 3 },
    -- A plate under the grip: the gate goes down with the finger.
    plate { at = {0, 4.9, -0.2}, points = rectangle(1.8, 2.6, 0.3), depth = 0.2, bevel = 0.05, color = "bronze" },
    glyph { at = {0, 4.9, -0.42}, turn = {0, 0, 180}, sign = "arrow", size = 1.7, color = "turquoise", glow = 0.4 } }
  zoom(side[4]) { at = {x, 4.5, wallZ + 1}, size = {8, 9, 2}, from = side[3] }
  -- The court behind, with its row of pillars.
  group { at = {x, 0, wallZ + 16},
    paving { at = {0, 0.03, 0}, size = {12, 26}, stone = 3 },
    wall { at = {-6.5, 0, 0}, turn = 90, size = {28, 7, 2} },
    wall { at = {6.5, 0, 0}, turn = 90, size = {28, 7, 2} },
    wall { at = {0, 0, 13}, size = {15, 7, 2} },
    block { at = {x < 0 and 0 or -1, 7, 13}, size = {9.6, 3.6, 1.4}, color = "stone", top = "snow" },
    drift { at = {-4, 0.2, 10}, size = {3, 1, 2} } }
  view(side[5]) { at = {x, 7, wallZ + 5}, look = {x, 3.4, wallZ + 22} }
  object(side[6]) { at = {x, 0, wallZ + 22} }
end

parts.pillars { at = {-15, 0, wallZ + 22}, from = "camPuzzleStartLeft", radius = 0.8, height = 6, slide = 2.6, spacing = 3.3, tablet = {0, 8.8, 6.2},
  pillars = { { tube = "leftPuzzleRot1", plate = "startLefttRotator1", answer = {1, 1} },
              { tube = "leftPuzzleRot2", plate = "startLefttRotator2", answer = {2, 0} },
              { tube = "leftPuzzleRot3", plate = "startLefttRotator3", answer = {1, 2} } } }
parts.pillars { at = {15, 0, wallZ + 22}, from = "camPuzzleStartRight", radius = 0.8, height = 6, slide = 2.6, spacing = 3.3, tablet = {-1, 8.8, 6.2},
  pillars = { { tube = "rightPuzzleRot1", plate = "startRightRotator1", answer = {3, 1} },
              { tube = "rightPuzzleRot2", plate = "startRightRotator2", answer = {0, 0} },
              { tube = "rightPuzzleRot3", plate = "startRightRotator3", answer = {1, 2} } } }
