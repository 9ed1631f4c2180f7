-- Three ways. From the forecourt the right arch leads to a door of levers, the left one to the wall that shows how to set
-- them, and the middle one to a garden with the door of circles and, behind two rocks, the portal.

theme "jungle" { sun = {188, 48} }

local leverWay, leverStep = 4.4, 2

-- The three lever tracks, and on each what `make(row, way)` gives. The middle lever runs from right to left.
local function leverRows(make)
  return each(0, 2, function(row)
    local way = row == 1 and -leverWay or leverWay
    return group { at = {-way / 2, (1 - row) * leverStep, 0}, track { to = {way, 0}, stops = 5, width = 0.26 }, make(row, way) }
  end)
end

-- The entrance ----------------------------------------------------------------------------------------------------------

horizon { at = {0, -10, 40}, height = 120 }
island "Plane" { at = {0, 0, 46}, size = {124, 230}, depth = 14, squareness = 5, rings = 4 }
crag { at = {-46, -4, 150}, size = {54, 70, 50} }
crag { at = {52, -4, 156}, size = {50, 58, 50} }
crag { at = {6, -12, 200}, size = {80, 96, 50} }
-- A stepped shrine crowns the crag behind the portal, and is seen over every wall on the way. A spring falls from its foot.
group { at = {6, 78, 198},
  each(0, 3, function(i)
    local width = 46 - i * 9
    return { frustum { at = {0, i * 7, 0}, size = {width, 6, width * 0.7}, taper = 0.9, color = "dark", tone = 1.2 },
             block { at = {0, i * 7 + 6, 0}, size = {width * 0.94, 1, width * 0.66}, color = "trim" } }
  end),
  stairs { at = {0, 0, -20}, size = {8, 28, 14}, steps = 16, color = "trim" },
  house { at = {0, 28, 0}, size = {14, 10, 10}, front = {{5, 7}}, roof = "pyramid", course = 3.4 },
  gem { at = {0, 47, 0}, size = 5, color = "gold", glow = 0.4 },
  waterfall { at = {0, 0, -20}, turn = {7, 0, 0}, size = {12, 90} },
}
grove { points = {{-13, -34, 24}, {15, -30, 27}, {-28, 0, 30}, {29, 4, 28}, {-46, 44, 30}, {47, 48, 32}, {22, 84, 28}, {28, 104, 30}} }
grove { kind = "round", points = {{-24, -16, 30}, {26, -14, 32}, {-44, 74, 34, 0}, {42, 72, 34, 0}, {-44, 110, 34, 0}, {-18, 66, 24}} }
trail { points = {{-2, -62}, {1, -42}, {0, -24}} }
meadow { at = {-9, 0, -40}, size = {10, 24}, count = 20 }
meadow { at = {9, 0, -40}, size = {10, 24}, count = 20 }
each({-1, 1}, function(side)
  return { fern { at = {0.6 + side * 4.8, 0, -46}, size = 3.2 }, bush { at = {side * 10.5, 0, -32}, size = 3.5 },
           each(0, 5, function(i) return flowers { at = {0.6 + side * 3.5, 0, -44 + i * 3}, scale = 0.8, color = pick {"red", "orange", "white"} } end) }
end)

view "camMain" { at = {1, 8, -58}, look = {0, 9, -22} }
object "Entrance" { at = {0, 0, -22},
  arch { opening = {11, 16}, depth = 3, width = 2.4 },
  each({-1, 1}, function(side)
    return { wall { at = {side * 21, 0, 0}, size = {26, 12, 2}, ruin = 0.5 }, statue { at = {side * 11.5, 0, -5}, height = 11 } }
  end),
  vines { at = {-2.5, 17.5, -1.8}, size = {6, 5} },
}
zoom "EntryZoom" { at = {0, 9, -22}, size = {15, 18, 2}, from = "camMain" }
jar "Pot10" { at = {-5.6, 0, -34}, shards = 3, stem = "Pot1_", from = "camMain" }
jar "Pot11" { at = {6.4, 0, -36}, shards = 3, from = "camMain" }

-- The forecourt ---------------------------------------------------------------------------------------------------------

paving { at = {0, 0, 2}, size = {42, 46}, worn = 0.04, stone = 5, seed = 2 }
view "camEntrance" { at = {0, 9, -19}, look = {0, 9, 24} }
each({{-13, "LeftZoom", "eye"}, {0, "CenterZoom", "portal"}, {13, "RightZoom", "key"}}, function(way)
  local x, name, sign = table.unpack(way)
  return group { at = {x, 0, 24},
    wall { size = {13, x == 0 and 22 or 19, 2}, openings = {{7.4, 12}} },
    doorway { opening = {7.4, 12}, depth = x == 0 and 3.6 or 3, sign = sign },
    zoom(name) { at = {0, 9, -2}, size = {12, 19, 1}, from = "camEntrance" },
  }
end)
each({-1, 1}, function(side)
  return { wall { at = {side * 33, 0, 24}, size = {27, 13, 2}, ruin = 0.4 }, brazier { at = {side * 6.5, 0, 18} } }
end)
column "Pillar" { at = {-8.5, 0, 4}, height = 4.5, broken = true }
column "ColumnRotate" { at = {7.5, 1.1, 3}, turn = {0, 50, -90}, height = 7, radius = 1, broken = true }
note "note1" { at = {-8.2, 5.4, 3.8}, turn = {18, -10, 5}, from = "camEntrance" }
jar "Pot12" { at = {4.6, 0.1, 1}, shards = 3, from = "camEntrance" }

-- On the left: the levers' places, and the portal key -------------------------------------------------------------------

view "camViaLeft1" { at = {-12, 7.5, 14}, turn = -5 }
view "camViaLeft2" { at = {-13, 7.5, 29}, turn = -20 }
group { at = {-27, 0, 54}, turn = -28,
  view "camLeft" { at = {0, 7.5, -20}, look = {0, 5.6, 0} },
  paving { at = {0, 0, -9}, size = {22, 20}, worn = 0.08 },
  wall { at = {0, 0, 1}, size = {28, 19, 2}, ruin = 0.25 },
  vines { at = {-7, 15, -0.1}, size = {4, 10} }, vines { at = {6.5, 15, -0.1}, size = {3, 7} },
  mural "Cube" { at = {0, 9, -0.4}, size = {7.4, 8.6},
    -- Under the sign of the door that it is for, and in plain paint, so that nobody tries to move it.
    glyph { at = {0, 3.1, 0}, sign = "key", size = 1.7, color = "trim" },
    group { at = {0, -1, 0},
      leverRows(function(row, way) return disc { at = {way * (3 - row) / 4, 0, 0}, radius = 0.6, depth = 0.2, color = "trim" } end) } },
  pillar { at = {-2.6, 0, -7}, size = {1.7, 2.6, 1.7} },
  item "portalKeyPickUp" { at = {-2.6, 3.65, -7}, turn = {10, -10, 0}, pose = {0, 0, 0, -35, 40, -72, 7.5}, from = "camLeft", portalKey {} },
  note "note2" { at = {2.6, 0.5, -6}, turn = {68, 14, 0}, scale = 0.85, from = "camLeft" },
  object "note2Rubble" { at = {2.6, 0, -6}, slides = {2.8, 0, 1.5}, turns = 40, eased = true, from = "camLeft",
    boulder { size = {3.2, 2.4, 3}, top = "moss" }, rubble { size = {2.6, 2.6}, count = 4, stone = 0.9 } },
  jar "Pot20" { at = {-6.4, 0.1, -2.2}, stem = "Pot2_", from = "camLeft" },
}

-- On the right: the door of levers --------------------------------------------------------------------------------------

view "camViaRight1" { at = {8, 8, 4}, turn = 14 }
view "camViaRight2" { at = {13, 7.5, 18}, turn = 5 }
view "camViaRight3" { at = {13, 7.5, 28}, turn = 12 }
view "camViaRight4" { at = {17, 7.5, 35}, turn = 24 }

-- It unscrews by half a turn, and then pulls up out of its foot with the note in its side.
local keyPedestal = object "keyPedestal" { at = {0, 3.2, 0}, from = "camRight", touch = { at = {0, 0.3, 0}, size = {4.6, 1.8, 4.6} },
  motion = function(t) return {0, 2.8 * phase(t, 0.5, 1), 0}, {0, -180 * phase(t, 0, 0.5), 0} end,
  cylinder { radius = 1.9, height = 1, bevel = 0.15, color = "pale" },
  each(0, 3, function(i)
    return group { turn = 45 + i * 90, tube { path = {{0, 0.5, 1.6}, {0, 0.5, 2.6}}, radius = 0.2, color = "gold" },
                   ball { at = {0, 0.5, 2.7}, radius = 0.36, sides = 8, color = "turquoise" } }
  end),
  lathe { profile = {{0, -3}, {1.55, -3}, {1.55, 0}, {0, 0}}, arc = {75, 285}, sides = 7, color = "bronze" },
  note "note3" { at = {0, -1.5, 0.85}, turn = 180, from = "camRight" },
  item "keyPickUp" { at = {0, 2.5, 0}, turn = {0, 0, -15}, pose = {0, 0, 0, -193, -6, -33, 16}, from = "camRight", key {} },
}

group { at = {27, 0, 54}, turn = 28,
  -- High enough to look down on the pedestal, which turns under the finger.
  view "camRight" { at = {0, 14, -15}, look = {0, 5.6, 1} },
  paving { at = {0, 0, -8.6}, size = {22, 18.4} },
  house { at = {0, 0, 7}, size = {20, 16, 14}, front = {{8, 12}}, roof = false },
  doorway { at = {0, 0, 0.6}, depth = 2.4, sign = "key" },
  door "Levers_door" { at = {0, 0, 0.9}, slides = {0, -12.1, 0},
    panel { at = {0, 6.6, -0.7}, size = {6.1, 6.3}, depth = 0.2,
      leverRows(function(row, way) return slider("Lever" .. row) { size = 1.25, slides = {way, 0, 0}, from = "camRight" } end) },
  },
  object "keyArea" { at = {0, 0, 5},
    cylinder { radius = 2.3, height = 3.2, taper = 0.9, color = "stone", turn = 15 },
    glyph { at = {-0.55, 1.9, -2.16}, sign = "anticlockwise", size = 0.95, color = "trim" },
    glyph { at = {0.55, 1.9, -2.16}, sign = "arrow", size = 0.9, color = "trim" },
  },
  group { at = {0, 0, 5}, keyPedestal },
  jar "Pot21" { at = {-5.4, 0.1, -2.6}, from = "camRight" },
}

-- The garden ------------------------------------------------------------------------------------------------------------

view "camViaCenter1" { at = {0, 7.5, 12} }
view "camViaCenter2" { at = {0, 7.5, 28} }
view "camViaCenter3" { at = {1, 8, 46} }
view "camViaCenter4" { at = {1, 8, 54} }
view "camCenter" { at = {2, 8.5, 60}, look = {-6, 8, 110} }
trail { points = {{0, 26}, {1, 56}, {3, 84}, {8, 108}, {8, 126}} }
trail { points = {{0, 80}, {-12, 96}}, width = 4 }
meadow { at = {-7, 0, 76}, size = {8, 14}, count = 12 }
meadow { at = {12, 0, 84}, size = {10, 28}, count = 16 }
each({{-3.6, 73}, {4.8, 74}, {5.4, 79}, {-4.4, 78}, {-2.6, 94}, {1, 98}}, function(p)
  return { flowers { at = {p[1], 0, p[2]}, count = 4, color = pick {"red", "orange", "blossom"} }, fern { at = {p[1] * 1.4, 0, p[2] + 1}, size = 2.4 } }
end)
tree "treeWhite10" { at = {-2, 0, 122}, kind = "round", leaves = "blossom", height = 27 }
jar "Pot31" { at = {7.5, 0, 82}, shards = 3, from = "camCenter" }

-- The groove comes up through the three circles to their hub, and leaves it at this angle.
local grooveAngle, hub, radii = 32, {0, 6.6, 0}, {4.3, 3, 1.7, 0}

local function groove(from, to, coat)
  return { stroke { points = {from, to}, width = 0.95, color = "gold", coat = coat }, stroke { points = {from, to}, width = 0.62, color = "ink", coat = coat + 2 } }
end

local function circle(number)
  local outer, inner = radii[number], radii[number + 1] + (number < 3 and 0.06 or 0)
  local from = number < 3 and inner + 0.35 or 0
  return disc("Circle" .. number) { at = {0, hub[2], -0.5}, radius = outer, hole = inner, depth = 0.45, bevel = 0.1, sides = 32,
    color = number == 2 and "turquoise" or "pale", axis = "x", touch = "mesh", from = "camBall",
    group { at = {0, 0, -0.45}, each({180, grooveAngle}, function(angle) return groove(clock(angle, from), clock(angle, outer - 0.35), 1) end) },
    gem("Circle" .. number .. "Target") { at = clock(-75, (outer + inner) / 2 + 0.1, -0.5), turn = {90, 0, 0}, size = 0.6, color = "gold" },
  }
end

-- The ball stops at the rim of each circle in turn, at these values.
local ballPath = { {0, clock(180, 6)}, {0.15, clock(180, 4.75)}, {0.32, clock(180, 3.45)}, {0.48, clock(180, 2.15)}, {0.62, space.zero}, {1, clock(grooveAngle, 9.2)} }

local function ballAt(t)
  for i = 2, #ballPath do
    local from, to = ballPath[i - 1], ballPath[i]
    if t <= to[1] then return space.sub(space.between(from[2], to[2], phase(t, from[1], to[1])), ballPath[1][2]) end
  end
end

local wheelRoom = object "Spinner_base" { at = {0, 7, 19.3},
  panel { size = {9, 11.5} },
  gear "Gear0" { at = {-2.7, 4, 0}, radius = 1.4, turns = {0, 0, 500} },
  gear "Gear1" { at = {0, 4.4, 0}, radius = 1.05, color = "gold", turns = {0, 0, -660} },
  gear "Gea2" { at = {2.7, 4, 0}, radius = 1.4, turns = {0, 0, 500} },
  object "Spinner_wheel" { at = {0, 0, 0},
    stroke { points = arc(3, 0, 330), width = 0.16, color = "pale" },
    glyph { at = clock(338, 3), turn = {0, 0, -68}, sign = "arrow", size = 0.8, color = "pale" },
    wheel "Spinner_lever" { radius = 2.4, turns = {0, 0, -360}, from = "camRoomLeft" },
    plate "Spinner_break" { at = clock(176, 2.75), size = {0.7, 1.7}, depth = 2, color = "red", slides = {0, -1.2, 1.4} },
  },
  stroke { points = {{0.2, -3.6}, {0.2, -4.4}, {1.6, -4.4}}, width = 0.25, color = "red" },
  socket "keyBase" { at = {2.8, -4.3, 0}, size = 1.7, sign = "key", touch = 0.4, from = "camRoomLeft",
    insertedKey "keyPlaced" { slides = {0, -0.25, 0}, turns = {0, 40, 0}, eased = true } },
}

group { at = {-17, 0, 102}, turn = -36,
  house "Circle_door" { at = {0, 0, 10.5}, size = {22, 18, 22}, front = {{10, 12.6}}, roof = false, course = 3.2,
    group { at = {0, hub[2], -11.08}, groove(clock(grooveAngle, 7.3), clock(grooveAngle, 9.2), 1), socket { at = clock(grooveAngle, 9.2), size = 1.4 } },
    frieze { at = {0, 16.4, -11.05}, length = 20, height = 1 },
    vines { at = {-8.3, 17.5, -11.1}, size = {4, 12} }, vines { at = {8.6, 17.5, -11.1}, size = {3, 6} },
  },
  block "Ball_door" { size = {10, 12.6, 1}, color = "dark", slides = {0, -12.7, 0}, eased = true,
    group { at = {0, hub[2], -0.5}, groove(clock(180, 6.3), clock(180, 4.6), 1), groove(clock(grooveAngle, 4.6), clock(grooveAngle, 6.8), 1) },
    each(1, 3, circle),
  },
  ball "Ball" { at = space.add(hub, clock(180, 6, -1.15)), radius = 0.52, color = "red", glow = 0.3, motion = ballAt, frames = 100 },
  paving { at = {0, 0, -6}, size = {18, 12.4}, worn = 0.04 },
  wheelRoom, vines { at = {-4.6, 17, 19.6}, size = {3, 4} }, vines { at = {4.2, 17, 19.6}, size = {4, 4} },
  brazier { at = {-6.6, 0, 17} }, brazier { at = {6.6, 0, 17} },

  zoom "BallZoom" { at = {0, 9, -1}, size = {20, 18, 2}, from = "camCenter" },
  view "camViaBall" { at = {-1, 8, -26} },
  view "camBall" { at = {0, 7.5, -16}, look = {0, 7.6, 0} },
  zoom "EnterZoom" { at = {0, 6.3, 1.5}, size = {10, 12.6, 1}, from = "camBall" },
  view "camRoomLeft" { at = {0, 7.2, 5.4}, look = {0, 6.6, 20} },
  jar "Pot40" { at = {5.6, 0.1, -2.6}, shards = { "Pot40_0", "Pot40_1", "Pot40_3" }, from = { "camCenter", "camBall" } },
}

-- The portal ------------------------------------------------------------------------------------------------------------

group { at = {8, 0, 112},
  crag "RockPropL" { at = {-4.4, 0, 0}, size = {10, 20, 7}, slides = {-2, -17, 0}, turns = {0, 0, 10}, eased = true },
  crag "RockPropR" { at = {4.4, 0, 0.5}, size = {10, 18, 7}, slides = {7.5, -2, 0}, turns = {0, 0, -8}, eased = true },
  obelisk { at = {13, 0, -6}, height = 20, sign = "portal" },
  view "camRockCinema" { at = {-2, 8, -30}, look = {0, 9, 0} },
  zoom "PortalZoom" { at = {0, 10, -2}, size = {16, 20, 2}, from = "camCenter" },
  view "camPortal" { at = {0, 8, 5}, look = {0, 6.5, 30} },
  paving { at = {0, 0, 24}, size = {24, 26}, worn = 0.05, stone = 5 },
  portal "Portal" { at = {0, 0, 30}, target = "PortalKeyTarget", from = "camPortal" },
  view "camThroughPortal" { facing = "portalEnergy", distance = 1 },
  jar "Pot41" { at = {-5.4, 0.1, 20}, from = "camPortal" },
  fern { at = {5.6, 0, 21} }, bush { at = {11, 0, 34}, size = 7 }, bush { at = {-11, 0, 34}, size = 6 },
  grove { points = {{-12, 40, 26}, {13, 42, 29}} },
}

spade "SpadeInventory" { at = {0, -8, 0} }
