-- The second turntables and their levers on the balcony above the second temple, the side branch to the gate of the
-- handle, the second rising piece, and at the end of the track the elevator up to the portal.

local rails = include "levels/60/track"

local floor = -14
local function at(z, x) return {x or 0, floor, z} end

-- Each lever on the balcony has the colour of the post beside its turntable.
local colours = {"red", "orange", "yellow", "green", "blue"}
local places = { at(342), at(372), {-43.3, floor, 347}, at(402), at(446) }
-- The second table also sends the cart left, onto the branch to the gate of the handle.
local exits = { {0, 1}, {0, 1, 5}, {0, 1}, {0, 5}, {0, 0} }
-- The two far ones have larger vanes and arrows, to be read from the ledge as well as the near ones.
for k = 1, 5 do
  local p = places[k]
  group { rails.turntable("ro2Platform" .. k, p, exits[k][1], exits[k][2], nil, colours[k], exits[k][3], k >= 4 and 1.5 or nil) }
end

-- The balcony: five levers in a row, the fifth missing until its handle is put in place.
local balcony = {30, 1, 352}
group { at = balcony,
  box { at = {-8.6, 0.6, 0}, size = {0.6, 1.2, 20}, color = "stone" },
}
-- A map of the tracks below, on a board before the levers, drawn as they lie from here: the track comes in from the
-- left and runs on to the elevator on the right, and the branch climbs from the second table over the third to the gate
-- where the handle lies, the one that the fifth table's lever lacks. Each table has the colour of its lever, with its
-- gold arrow, or the second's two, pointing the way the cart goes on.
local function handleDrawn(at)
  return group { at = at,
    patch { at = {0, -0.1, -0.04}, points = rectangle(0.18, 0.7, 0.04), color = "gold", coat = 4 },
    patch { at = {0, 0.3, -0.05}, points = rectangle(0.5, 0.18, 0.05), color = "turquoise", coat = 5 } }
end
group { at = {28.9, 1, 358.3}, turn = {50, -75, 0}, scale = 0.72,
  group { at = {0, 3.2, 0}, mural { size = {6.8, 6.2}, depth = 0.3, face = "slate", border = "wood",
    -- And how the levers turn them, as on the ledge over the first ones: up clockwise, down the other way, in a band
    -- of its own along the foot, large enough to read from the levers.
    each({ {-2.6, 0, "clockwise"}, {0.6, 180, "anticlockwise"} }, function(l)
      return { glyph { at = {l[1], -2.5, -0.03}, turn = {0, 0, l[2]}, sign = "arrow", size = 0.85, color = "pale", coat = 3 },
               glyph { at = {l[1] + 1.05, -2.5, -0.03}, sign = l[3], size = 0.95, weight = 0.2, color = "pale", coat = 3 } }
    end),
    stroke { points = {{-3.3, -1.2}, {3.1, -1.2}}, width = 0.22, color = "pale", coat = 2 },
    glyph { at = {3.05, -1.2, -0.03}, sign = "arrow", turn = {0, 0, -90}, size = 0.5, color = "pale", coat = 3 },
    stroke { points = {{-1.15, -1.2}, {-2.45, 1.1}, {1.7, 1.1}}, width = 0.22, color = "pale", coat = 2 },
    patch { at = {2.15, 1.1, -0.02}, points = rectangle(0.9, 1.0, 0.1), color = "black", coat = 3 },
    handleDrawn({2.15, 1.1, 0}),
    each({ {-2.7, -1.2, "red"}, {-1.15, -1.2, "orange", true}, {-2.45, 1.1, "yellow"}, {0.45, -1.2, "green"}, {2.3, -1.2, "blue"} }, function(t)
      local ways = t[4] and { {-90, 0.16, -0.1, 0.42}, {30, -0.14, 0.14, 0.42} } or { {-90, 0, 0, 0.62} }
      return group { at = {t[1], t[2], 0},
        patch { at = {0, 0, -0.03}, points = regular(16, 0.5), color = t[3], coat = 3 },
        patch { at = {0, 0, -0.04}, points = regular(16, 0.36), color = "stone", coat = 4 },
        each(ways, function(w) return glyph { at = {w[2], w[3], -0.05}, turn = {0, 0, w[1]}, sign = "arrow", size = w[4], color = "gold", glow = 0.5, coat = 5 } end) }
    end),
    handleDrawn({2.3, -0.3, 0}) } } }
-- The same map on a post where the cart waits before the first of these tables, drawn the way the cart faces.
group { at = {-4.6, floor, 350}, turn = 8, scale = 1.3,
  box { at = {0, 1.6, 0.3}, size = {0.35, 3.2, 0.35}, color = "wood", tone = 0.7 },
  group { at = {0, 4.6, 0}, turn = {-15, 0, 0}, mural { size = {2.8, 3.8}, depth = 0.25, face = "slate", border = "wood",
    stroke { points = {{0.5, -1.75}, {0.5, 1.7}}, width = 0.16, color = "pale", coat = 2 },
    stroke { points = {{0.5, -0.45}, {-0.8, -0.85}, {-0.8, 1.15}}, width = 0.16, color = "pale", coat = 2 },
    patch { at = {-0.8, 1.35, -0.02}, points = rectangle(0.7, 0.7, 0.08), color = "black", coat = 3 },
    handleDrawn({-0.8, 1.38, 0}),
    handleDrawn({0.05, 1.15, 0}),
    each({ {0.5, -1.25, "red"}, {0.5, -0.45, "orange", true}, {-0.8, -0.85, "yellow"}, {0.5, 0.35, "green"}, {0.5, 1.15, "blue"} }, function(t)
      local ways = t[4] and { {0, 0.1, 0.08, 0.3}, {107, -0.1, -0.04, 0.3} } or { {0, 0, 0, 0.42} }
      return group { at = {t[1], t[2], 0},
        patch { at = {0, 0, -0.03}, points = regular(16, 0.34), color = t[3], coat = 3 },
        patch { at = {0, 0, -0.04}, points = regular(16, 0.24), color = "stone", coat = 4 },
        each(ways, function(w) return glyph { at = {w[2], w[3], -0.05}, turn = {0, 0, w[1]}, sign = "arrow", size = w[4], color = "gold", glow = 0.5, coat = 5 } end) }
    end) } } }
-- It stands high behind the levers so that the turntables they turn show beyond the parapet.
view "camPlatforms2" { at = {balcony[1] + 4, balcony[2] + 19, balcony[3]}, look = {-4, floor, balcony[3] + 6} }

local function leverAt(k) return {balcony[1] - 7, balcony[2], balcony[3] - 3.6 + 1.8 * (k - 1)} end
object "platforms2Holder" {
  -- At the bottom of the shaft: up brings the platform back up.
  lever "goBackUpLever" { at = {-2.2, floor - 18, 129.6}, turn = {-40, 0, 0}, turns = {80, 0, 0}, length = 2.6, from = "camCart" },
  each({5, 4, 2, 1, 3}, function(k)
    local inner = k == 1 and object "handlePiecePlaceTo" { at = {0, 3, 0} } or nil
    return lever("platforms2rotator" .. k) { at = leverAt(k), turn = {-30, 90, 0}, turns = {60, 0, 0}, length = 2.4, from = "camPlatforms2",
      inner }
  end),
  -- The lever's colour on the plinth under it: that of the post beside its turntable.
  each({5, 4, 2, 1, 3}, function(k)
    local p = leverAt(k)
    return box { at = {p[1], p[2] - 0.35, p[3]}, size = {1.5, 0.7, 1.5}, bevel = 0.1, color = colours[k], glow = 0.3 }
  end),
}
-- Leaning on the near side of each plinth, in the lever's colour, how that lever turns its own table: pushed up
-- clockwise, pulled down the other way, for as long as it is held; as on the ledge over the first tables. Over them,
-- the hourglass of a lever that works only while it is held, as by the trench and the lift.
each({5, 4, 2, 1, 3}, function(k)
  local p = leverAt(k)
  return group { at = {p[1] + 1.6, p[2] + 0.45, p[3]}, turn = {50, -90, 0},
    plate { at = {0, 0.22, 0.16}, size = {1.7, 1.9}, depth = 0.16, bevel = 0.04, color = "slate" },
    glyph { at = {0, 0.87, -0.01}, sign = "hourglass", size = 0.5, weight = 0.16, color = "pale" },
    each({ {0.3, 0, "clockwise"}, {-0.36, 180, "anticlockwise"} }, function(row)
      return { glyph { at = {-0.4, row[1], -0.01}, turn = {0, 0, row[2]}, sign = "arrow", size = 0.5, color = colours[k], glow = 0.35 },
               glyph { at = {0.3, row[1], -0.01}, sign = row[3], size = 0.62, weight = 0.17, color = colours[k], glow = 0.35 } }
    end) }
end)
socket "handlePlace" { at = {leverAt(5)[1] - 0.1, leverAt(5)[2] - 0.6, leverAt(5)[3]}, turn = {0, -90, -90}, size = 1.2, from = "camPlatforms2", touch = 0.5 }
object "rightThing" { at = leverAt(5), box { at = {0, -0.3, 0}, size = {0.8, 0.5, 0.8}, color = "dark" } }

-- Route B: from the second turntable to the left, over the third, and on to the gate of the handle.
local wpb = {}
for k = 1, 5 do
  local d = 8.66 * k / 5 * 5 / 5 * 1
  table.insert(wpb, {-8.66 * k, floor, 372 - 5 * k})
end
table.insert(wpb, places[3])
for k = 1, 7 do table.insert(wpb, {-43.3, floor, 347 + 10 * k}) end
group { rails.chain("wpb", 1, wpb, {}, { [6] = true }) }

local g2 = {-43.3, floor, 430}
object "doorBig2" { at = g2, slides = {0, 11, 0},
  object "bigGate2Holder" { at = {0, 6, -0.8},
    block { at = {0, 0, 0.8}, size = {10, 12, 1}, color = "dark", tone = 1.25 },
    -- The gate stands open from the start, and its board's discs and buttons were never fitted: the gate shows only
    -- its plain face, so that nothing on it is taken for a clue.
    each({"p4rotLeft", "p4rotRight1", "p4rotRight2", "p4rotRight3", "p4rotRight4"}, function(name, i)
      return object(name) { at = {-3 + 1.5 * (i - 1), 3, 0} }
    end),
    each({"p4bTop1", "p4bTop2", "p4bTop3", "p4bBot1", "p4bBot2", "p4bBot3", "p4bLeft1", "p4bLeft2", "p4bLeft3",
          "p4bRight1", "p4bRight2", "p4bRight3"}, function(name, i)
      return object(name) { at = {-4 + 0.7 * (i - 1), -3, 0} }
    end) } }
group { at = g2,
  wall { size = {22, 16, 3}, openings = {{10, 12}}, course = 2.7 },
  each({-11.6, 11.6}, function(x) return pillar { at = {x, 0, 0}, size = {2.4, 17, 3.6} } end),
  paving { at = {0, 0.05, 12}, size = {20, 18}, stone = 4 },
  wall { at = {0, 0, 21}, size = {22, 12, 2} },
  -- Snow banked against the gate's wall either side of the way in.
  each({-1, 1}, function(side) return drift { at = {side * 10, 0, -2.6}, size = {7, 1.2, 3} } end),
}
view "camBigGate2" { at = {g2[1] + 2, floor + 7, g2[3] - 14}, look = {g2[1], floor + 6, g2[3]} }
zoom "bigGateOutZoom" { at = {g2[1], floor + 6, g2[3] - 1}, size = {10, 12, 1}, from = "camCart" }
zoom "bigGateInZoom" { at = {g2[1], floor + 6, g2[3] + 1}, size = {8, 10, 1}, from = "camBigGate2" }
view "camBigGateInsideVia" { at = {g2[1], floor + 7, g2[3] + 2}, look = {g2[1], floor + 5, g2[3] + 20} }
view "camBigGateInside" { at = {g2[1] - 1, floor + 6, g2[3] + 9}, look = {g2[1] - 0.8, floor + 4, g2[3] + 20} }

-- The handle's case on the back wall: drag its bar aside, and its two iron shutters slide apart.
group { at = {g2[1], floor + 5, g2[3] + 20},
  object "empKeyHolder" {
    object "portalBase" { box { at = {0, 0, 0.3}, size = {4.4, 4.4, 0.6}, color = "dark" },
      -- They close over each other, so that nothing shows behind them until the bar has parted them. Shut, they are
      -- the black box of the maps by the levers, the handle drawn on it across both, half on each.
      object "handlePort2" { at = {1.05, 0, -0.1}, slides = {2, 0, 0}, box { at = {0, 0, -0.04}, size = {2.0, 4, 0.3}, color = "black" },
        box { at = {-0.83, -0.3, -0.21}, size = {0.35, 2.1, 0.04}, color = "gold", glow = 0.3 },
        box { at = {-0.5, 0.9, -0.22}, size = {1.0, 0.55, 0.04}, color = "turquoise", glow = 0.3 } },
      object "handlePort1" { at = {-1.05, 0, -0.1}, slides = {-2, 0, 0}, box { at = {0.1, 0, 0.04}, size = {2.2, 4, 0.3}, color = "black" },
        box { at = {0.93, -0.3, -0.13}, size = {0.35, 2.1, 0.04}, color = "gold", glow = 0.3 },
        box { at = {0.6, 0.9, -0.14}, size = {1.0, 0.55, 0.04}, color = "turquoise", glow = 0.3 } } },
    -- The bar rides a groove to the right, the way its arrow points.
    group { at = {-1.3, -2.8, 0},
      box { at = {0, 0, 0.05}, size = {4.2, 0.5, 0.1}, color = "black" },
      glyph { at = {2.6, 0, -0.02}, sign = "arrow", turn = {0, 0, -90}, size = 0.8, color = "pale" } },
    grip "portalOpenHandle" { at = {-2.8, -2.8, -0.4}, length = 2, slides = {3, 0, 0}, from = "camBigGateInside" } },
  item "item_handle" { at = {0, 0, 0.1}, pose = {0, 0, 0, 143.2, 20.3, -31.8, 15}, from = "camBigGateInside",
    box { size = {0.5, 2.4, 0.5}, color = "gold" }, box { at = {0, 1.2, 0}, size = {1.4, 0.4, 0.5}, color = "turquoise" } },
}

-- The second rising piece, before waypoint 59.
object "risingPlatform2" { at = at(504), slides = {0, 4, 0}, rails.rails({0, -4, -8}, {0, -4, 8}) }
group { rails.pit(at(504)) }
object "platform2Holder2" { at = {5.5, floor, 514},
  rails.heldPull({-2.8, 1.9, 0}, 35),
  lever "riserTrackHandle2" { turn = {20, 0, 0}, turns = {-100, 0, 0}, length = 4.4, from = "camRisingTrack2" } }
view "camRisingTrack2" { at = {-6, floor + 9, 502}, look = {2.5, floor + 1, 512.5} }
zoom "secondRiserZoom" { at = {5.5, floor + 2, 514}, size = {4, 6, 4}, from = "camCart" }

-- The elevator at the end of the track, and the portal above -----------------------------------------------------

local top = 20
group {
  box { at = {0, (floor + top) / 2 - 6, 612}, size = {60, top - floor + 12, 50}, color = "rock", top = "snow" },
  -- The lift's shaft, of coursed stone either side of its floor.
  each({-1, 1}, function(side) return wall { at = {side * 9, floor, 582}, turn = side * 90, size = {12, 40, 4}, course = 3 } end),
}
object "elevator" { at = {0, floor, 582}, slides = {0, top - floor, 0}, frames = 24,
  box { at = {0, -0.4, 0}, size = {13, 0.8, 12}, color = "wood" },
  object "empCamLift" { view "camElevator" { at = {0, 7, -4}, look = {3, 5, 4} } },
  object "leverElevatorHolder" { at = {3.5, 3, 4},
    box { size = {3, 0.6, 0.6}, color = "dark" },
    -- Held over to the right the floor rises, to the left it sinks.
    glyph { at = {1.15, 0, -0.32}, sign = "arrow", size = 0.5, color = "pale" },
    glyph { at = {-1.15, 0, -0.32}, sign = "arrow", turn = {0, 0, 180}, size = 0.5, color = "pale" },
    -- Over its swing, on a plate of its own: the hourglass of a lever that works only while it is held, as by the
    -- cart and the big door.
    box { at = {0, 4.35, 0.75}, size = {1.5, 1.6, 0.2}, color = "dark" },
    glyph { at = {0, 4.35, 0.63}, sign = "hourglass", size = 1.05, weight = 0.17, color = "pale" },
    lever "leverElevator" { turn = {0, 0, 40}, turns = {0, 0, -80}, length = 2.6, from = "camElevator" },
    -- Its gold finger reaches out over the gauge of the ride, and rides up it with the floor.
    box { at = {-1.75, 0, 0.25}, size = {1.2, 0.35, 0.3}, color = "gold", glow = 0.3 } } }
-- The ride's gauge, on a mast beside the lever: the iron rack that the finger climbs, a tooth at every unit and a wide
-- bar at each quarter of the way, the bars narrowing toward the top, and the gold mark where the floor comes to rest
-- at the top, so that at any height one sees how far the floor has come and that it must be held on up to the mark.
-- The teeth are all alike and face the lever, as a rack's do, so that nobody counts them for a code.
group { at = {1.1, floor + 3, 586.9},
  box { at = {0, (top - floor) / 2, 0}, size = {0.6, top - floor + 1.5, 0.3}, color = "iron", tone = 0.8 },
  each(1, top - floor - 1, function(k) return box { at = {0.38, k, -0.05}, size = {0.3, 0.22, 0.3}, color = "iron" } end),
  each(1, 3, function(k) return box { at = {0, k * (top - floor) / 4, -0.15}, size = {1.6 - 0.3 * k, 0.22, 0.12}, color = "pale", tone = 0.9 } end),
  box { at = {0, top - floor, -0.15}, size = {1.4, 0.6, 0.12}, color = "gold", glow = 0.3 } }
view "camElevatorVia1" { at = {0, floor + 7, 570}, look = {0, floor + 5, 582} }
zoom "elevatorZoom" { at = {0, floor + 5, 580}, size = {12, 10, 1}, from = "camCart" }
view "camElevatorOut" { at = {0, top + 7, 586}, look = {0, top + 5, 604} }
zoom "beforePortZoom" { at = {0, top + 5, 590}, size = {10, 10, 1}, from = "camElevator" }
zoom "goPortZoom" { at = {0, top + 5, 606}, size = {12, 10, 1}, from = "camElevatorOut" }
view "camPortVia1" { at = {0, top + 7, 596}, look = {0, top + 6, 612} }
view "camPortVia2" { at = {0, top + 7, 602}, look = {0, top + 6, 620} }
view "camPortal" { at = {0, top + 7, 608}, look = {0, top + 6, 626} }
view "camFinish" { at = {0, top + 8, 628}, look = {0, top + 5, 700} }

-- Beyond the gate: the way on, a paved path between cairns to a watch tower on the next ridge.
group { at = {0, top, 640},
  box { at = {0, -8, 42}, size = {70, 16, 84}, color = "rock", top = "snow" },
  paving { at = {0, 0.02, 30}, size = {10, 60}, stone = 4 },
  each({10, 26, 42}, function(z) return { obelisk { at = {-8, 0, z}, height = 5 }, obelisk { at = {8, 0, z}, height = 5 } } end),
  tower { at = {6, 0, 74}, height = 24, radius = 5 },
  wall { at = {-8, 0, 74}, size = {18, 8, 2}, course = 4, ruin = 0.4 } }

group { at = {0, top, 624},
  gatePortal { gate = "portalGate", energy = "zadnji", target = "portalKeyPlace", placed = "portalKeyPlaced", camera = "camPortal", holds = true } }
object "gatePortOut" { at = {-14, top, 616}, turn = 30, slides = {0, 8, 0},
  object "puzzle4Holder" { at = {0, 4, -0.6},
    box { at = {0, 0, 0.5}, size = {6, 8, 1}, color = "stone" },
    each({"empPuzzle4_s3", "empPuzzle4_s2", "empPuzzle4_s1", "puzzle4RotatingPlaster2", "empPuzzle4_15", "empPuzzle4_10",
          "empPuzzle4_5", "empPuzzle4_2", "puzzle4GoalMover", "puzzle4Mover1", "puzzle4Mover2", "empPuzzle4_9", "empPuzzle1_s4",
          "empPuzzle4_11", "empPuzzle4_8", "empPuzzle4_4", "empPuzzle4_7", "empPuzzle4_3", "empPuzzle4_13", "empPuzzle4_16",
          "empPuzzle4_1", "empPuzzle4_14", "empPuzzle4_6", "empPuzzle4_12", "puzzle4RotatingPlaster1"}, function(name)
      return object(name) {}
    end) } }
house "house" { at = {18, top, 612}, turn = -90, size = {12, 10, 12} }

-- Pines in the snow either side of the last stretch of the track, beyond the second rising piece.
grove { points = { {30, 530, 20}, {42, 548, 24}, {26, 566, 18} } }
