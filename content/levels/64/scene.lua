-- The lift. A timber tower stands in a snowy valley, and from its top a bridge leads to a village on the cliff, where a
-- gate with a puzzle on its door guards the portal.

theme "snow" { sun = {205, 34}, shadowMin = {-50, -42, -12}, shadowMax = {50, 40, 150} }

local particles = import "kit/particles"
local rise = 40

local function spar(from, to, radius) return tube { path = {from, to}, radius = radius or 0.3, sides = 5, color = "wood" } end

local ladder = piece({ height = 20 }, function(o)
  return { each({-1.2, 1.2}, function(x) return spar({x, 0, 0}, {x, o.height, 0}, 0.22) end),
           each(1, o.height // 1.8, function(i) return spar({-1.2, i * 1.8 - 0.5, 0}, {1.2, i * 1.8 - 0.5, 0}, 0.14) end) }
end)

-- A house with lit windows, snow on its roof and smoke above it.
local cabin = piece({}, function()
  return { house { size = {18, 12, 16}, front = {{6, 9}}, course = 3, stone = 6 },
           each({-1, 1}, function(side)
             return { mural { at = {side * 6, 6.5, -8.3}, size = {2, 2.8}, depth = 0.3, border = "wood", plate { size = {2, 2.8}, depth = 0.1, color = "yellow", glow = 0.9 } },
                      box { at = {side * 3.6, 16.6, 0}, turn = {0, 0, -side * 28}, size = {8.6, 1, 17.5}, bevel = 0.4, color = "ground" } }
           end),
           pillar { at = {5, 13, 3}, size = {2.4, 7, 2.4} }, group { at = {5, 20, 3}, components = { particles.smoke {} } } }
end)

-- The valley ------------------------------------------------------------------------------------------------------------

group { at = {0, -rise, 0},
  horizon { at = {0, -0.3, 60}, floor = "ground", height = 190, peak = "white" },
  paving { at = {0, -0.2, 0}, size = {18, 18} },
  trail { points = {{0, 10}, {-3, 22}, {2, 34}} },
  grove { points = {{-13, 24, 18}, {15, 28, 22}, {-24, 32, 26}, {27, 20, 24}, {-30, 12}, {36, 36, 28}} },
  boulder { at = {7, 0, 22}, size = {5, 3, 4} }, crate { at = {-7, 0, 17}, turn = 20 }, brazier { at = {5, 0, 31} },
  ladder { at = {-7, 0, 29}, turn = {18, 0, 0}, height = rise + 4 },
}

-- The lift --------------------------------------------------------------------------------------------------------------

group {
  each({-1, 1}, function(side)
    local x = side * 6.6
    return { each({-7, 7}, function(z) return block { at = {x, -rise, z}, size = {1.1, rise + 18, 1.1}, color = "bark" } end),
             each(0, 4, function(i) return { spar({x, i * 11 - rise, -7}, {x, i * 11 + 11 - rise, 7}), spar({x, i * 11 - rise, 7}, {x, i * 11 + 11 - rise, -7}) } end),
             tube { path = {{side * 5.6, -rise, 5}, {side * 5.6, 18, 5}}, radius = 0.12, color = "rope" } }
  end),
  roof { at = {0, 18, 0}, size = {15, 5, 15}, style = "pyramid" },
}

local leverAt = {2.7, 1.2, 4}

object "holderElevator" { at = {0, -rise, 0}, slides = {0, rise, 0}, eased = true, frames = 200,
  view "camInElevator" { at = {0, 7, -6}, look = {0, 6, 20} },
  object "elevator" {
    each(-4, 4, function(i) return box { at = {i * 1.3, -0.15, 0}, size = {1.24, 0.5, 13}, bevel = 0.06, color = "wood", tone = random(0.85, 1.1) } end),
    each({-1, 1}, function(side)
      return { spar({side * 5.2, 0, 6}, {side * 5.2, 13, 6}), spar({side * 5.2, 3.5, -6}, {side * 5.2, 3.5, 6}), spar({side * 5.2, 10.5, 6}, {side * 2.8, 13, 6}, 0.2) }
    end),
    spar({-5.6, 13, 6}, {5.6, 13, 6}, 0.36),
    block { at = {leverAt[1], 0, leverAt[3] + 0.5}, size = {2.4, 2.2, 1}, color = "iron" },
    gear { at = leverAt, radius = 1, depth = 0.3 },
    glyph { at = {0, 13, 5.5}, sign = "arrow", size = 1.6, color = "gold", glow = 0.4 },
    lever "leverElevator" { at = {leverAt[1], leverAt[2], leverAt[3] - 0.5}, turn = {0, 0, 18}, turns = {0, 0, -36}, length = 3 },
  },
}
zoom "startsZoom" { at = {2.3, 2.6 - rise, 3.5}, size = {3.6, 5.4, 1.6}, from = "camInElevator" }

bridge { at = {0, 0, 27}, size = {9, 40}, style = "wood" }
-- Low on the bridge, so that it is out of sight until the lift is up.
zoom "flyZoom" { at = {0, 6, 16}, size = {7, 12, 1}, from = "camInElevator" }

-- The village -----------------------------------------------------------------------------------------------------------

island { at = {0, 0, 100}, size = {96, 112}, depth = rise + 2, squareness = 5, growth = 0.3, rings = 3 }
paving { at = {0, 0, 72}, size = {14, 48}, stone = 5.5, worn = 0.08 }
grove { points = {{-15, 52, 20}, {17, 51, 17}, {-36, 60, 28}, {37, 62, 26}, {-22, 112, 34}, {24, 116, 36}, {-13, 140, 32}, {12, 144, 38}} }
crag { at = {-52, -rise, 185}, size = {70, 120, 60} }
crag { at = {48, -rise, 200}, size = {80, 145, 60} }
group { at = {0, 30, 50}, components = { particles.snow { box = {70, 6, 120} } } }

view "camMiddleGo" { at = {0, 8, 54}, look = {0, 8, 95} }
jar "pot6" { at = {-5, 0.1, 70}, shards = {"pot6_1", "pot6_2", "pot6_3", "pot6_4"}, from = "camMiddleGo" }
boulder "note2Rock" { at = {5.6, 0, 72}, size = {4.6, 3.6, 3} }
note "note2" { at = {5, 1.4, 69.1}, turn = {24, 12, 6}, from = "camMiddleGo" }
crate "Cube" { at = {-8, 0, 73}, turn = 16 }

cabin "house1" { at = {-21, 0, 80}, turn = -65 }
cabin "house2" { at = {21, 0, 80}, turn = 65 }
local function cabinDoor(name, more) return door(name) { size = {6, 9, 0.6}, color = "wood", tone = 0.9, more } end
group { at = {-21, 0, 80}, turn = -65,
  object "empRoomLDoor" { at = {0, 0, -7.2}, cabinDoor("roomLDoor", grip "handle" { at = {1.6, 4.4, -0.3}, length = 1.4, upright = true, scale = 0.6 }) },
  cabinDoor("doorFrontRight", glyph { at = {0, 5, -0.3}, sign = "tree", size = 2, color = "pale" }) ,
}
group { at = {21, 0, 80}, turn = 65,
  object "empRoomRDoor" { at = {0, 0, -7.2}, cabinDoor "roomRDoor" },
  cabinDoor "doorHouseR",
  pillar "keyHolder" { at = {-5, 0, 4}, size = {2, 4, 2} }, pillar "keyHolder2" { at = {5, 0, 4}, size = {2, 4, 2} },
  key "keyOutTake" { at = {5, 5.4, 4} },
}

-- The gate --------------------------------------------------------------------------------------------------------------

local board = { "...o", ".o.#", ".#..", "...." }
local step = 1.2

local function boardCell(index)
  local mark = board[index // 4 + 1]:sub(index % 4 + 1, index % 4 + 1)
  return { object("empMoverP2_" .. index + 1) { at = cell(index, 4, 4, step, -0.1) },
           group { at = cell(index, 4, 4, step),
             plate { size = {step - 0.08, step - 0.08}, depth = mark == "#" and 0.6 or 0.08, color = mark == "#" and "pale" or "rock" },
             mark == "o" and disc { radius = 0.55, hole = 0.43, depth = 0.14, bevel = 0.02, color = "turquoise", glow = 0.6 } } }
end

-- Held back to front, so that a blocked one bumps the way it was sent.
local function mover(name, index)
  return disc(name) { at = cell(index, 4, 4, step, -0.1), basis = {0, 180, 0}, radius = 0.42, depth = 0.4, bevel = 0.2, sides = 8, color = "turquoise", glow = 0.4 }
end

local function arrowButton(degrees, number)
  local at = clock(degrees, 3.35)
  return { socket { at = at, size = 1.2 },
           button("p2Button" .. number) { at = at, size = 1.2, color = "gold", from = "camMiddleVia", frames = 30,
             motion = function(t) return {0, 0, 0.33 * sin(180 * t)}, space.zero end,
             glyph { at = {0, 0, -0.55}, turn = {0, 0, -degrees}, sign = "arrow", size = 0.8 } } }
end

group { at = {0, 0, 95},
  gateway { size = {70, 18, 2.6}, opening = {10, 13}, sign = "mountain", course = 3.6 },
  -- While it is shut it takes the taps that would reach the portal.
  door "doorEntrance" { size = {10, 13, 1}, slides = {0, -13.1, 0}, from = "camMiddleVia",
    panel "p2Holder" { at = {0, 6.5, -0.75}, size = {8.4, 8.4}, depth = 0.25,
      each(0, 15, boardCell), each({270, 90, 180, 0}, arrowButton), mover("p2Mover1", 4), mover("p2Mover2", 6) },
  },
  object "V3SnowDrop" { at = {0, 13, -1.5}, components = { particles.snow { box = {10, 0.4, 2}, rate = 60, life = {1.6, 2}, gravity = 4, prewarm = false } } },
  object "doorMech" { at = {0, 10.5, -1.3}, gear "doorMechL" { at = {-10, 0, 0} }, gear "doorMechR" { at = {10, 0, 0} } },
  each({ {"doorMechLMove", -1}, {"doorMechRMove", 1} }, function(weight)
    local name, side = table.unpack(weight)
    return { block(name) { at = {side * 11.8, 3, -2}, size = {1.6, 2.4, 1.2}, color = "iron", tube { path = {{0, 2.4, 0}, {0, 7.5, 0}}, radius = 0.1, color = "rope" } },
             brazier { at = {side * 8, 0, -7} }, tower { at = {side * 19, 0, 3}, height = 30, radius = 5, drums = 5 } }
  end),
  zoom "flyZoom2" { at = {0, 8, -3}, size = {16, 16, 1}, from = "camMiddleGo" },
  view "camMiddleVia" { at = {0, 7, -13}, look = {0, 6.5, 0} },
  zoom "continueZoom" { at = {0, 7, 4}, size = {8, 11, 1}, from = "camMiddleVia" },

  paving { at = {0, 0, 14}, size = {14, 26}, stone = 5 },
  each({-1, 1}, function(side) return statue { at = {side * 11, 0, 22} } end),
  portal "portalGate" { at = {0, 0, 30}, energy = "zadnji", target = false, placed = false },
  view "camPortalInside" { facing = "zadnji", distance = 2 },
}

-- What the script has no use for ----------------------------------------------------------------------------------------

each({ "camMain", "camMain2", "camPortal", "camDoorRight", "camLadders2Bot", "camLadders2Top", "camLadders2Via", "camLaddersBottom",
       "camLaddersTop", "camLaddersTurn", "camP1Action", "camPuzzleOne", "camTopBridge", "camTower1BottomReverse", "camTowerReverse1",
       "camUpReverse", "camUpReverse2" }, function(name, i)
  local away = clock(100 + i * 9, 62)
  return view(name) { at = {away[1], 30, 80 + away[2]}, look = {0, 6, 85} }
end)

each({ "startZoom", "startZoom2", "gateCrossZoom", "bottom1ReverseZoom", "goInHouseZoom", "goInStartLeftZoom", "sRZoom1", "startRightOutZoom",
       "topGoDownZoom", "upReverse1Zoom", "NurbsPath", "Empty" }, function(name) return object(name) {} end)
