-- A walled courtyard in the snow. Two pulleys lift its gate. Inside, on the left, four columns stand before a wall of
-- height lines; on the right a door holds the disc's mover, and behind it the room that shows how to set the columns.
-- At the back a ledge with three levers looks over the stair blocks that lead up to the portal.

theme "snow" { sun = {205, 30} }

particles = import "kit/particles"

-- The stair blocks stand at thirds of this, the columns rise by this much.
local stairRise, columnRise = 6, 7

horizon "Landscape" { at = {0, -0.4, 40}, floor = "ground", distance = 520, height = 160, peak = "white" }
island "Plane" { at = {0, 0, 0}, size = {260, 320}, depth = 3, edge = "shore", growth = 0 }
group { at = {0, 30, 0}, components = { particles.snow { rate = 60 } } }

-- The approach ----------------------------------------------------------------------------------------------------------

view "canAnimationStart" { at = {5, 15, -104}, look = {0, 9, -20} }
view "camMenu" { at = {-40, 40, -120}, look = {0, 8, 10} }
view "camBridge" { at = {-8, 6.5, -84}, look = {0, 3, -70} }
view "camBridgeAction" { at = {10, 5, -60}, look = {0, 2, -70} }
view "camLanterns" { at = {0, 7, -58}, look = {0, 5, -36} }
view "camTemple" { at = {0, 9, -62}, look = {0, 18, 20} }
view "camTempleVia" { at = {0, 8, -56} }
zoom "bridgeZoom" { at = {0, 3, -70}, size = {9, 6, 16} }
zoom "lanternZoom" { at = {0, 5, -36}, size = {14, 8, 4} }
zoom "templeZoom" { at = {0, 14, -20}, size = {30, 28, 4} }

-- A frozen brook crosses the way; the bridge humps over it.
group { at = {0, 0.05, -70},
  water { size = {120, 9}, color = "white" },
  bridge { at = {0, 1.2, 0}, size = {8, 16} },
}
trail { points = {{0, -110}, {1, -80}, {0, -48}, {0, -24}} }
object "OBJECTS" {
  each({-1, 1}, function(side)
    return group { at = {side * 7, 0, -36}, cylinder { radius = 0.28, height = 6, sides = 6, color = "bark" },
      block { at = {0, 6, 0}, size = {1.1, 1.4, 1.1}, color = "yellow", glow = 0.9 },
      frustum { at = {0, 7.4, 0}, size = {1.8, 0.8, 1.8}, taper = 0, color = "trim" } }
  end),
}
pillar "Cube" { at = {9.5, 0, -30}, size = {1.8, 2.6, 1.8} }
object "Cylinder" { at = {-14, 0, -44}, cylinder { radius = 1.3, height = 4.5, sides = 10, color = "stone" } }
boulder "Roundcube" { at = {13, 0, -50}, size = {4, 3, 3.6} }
note "note1" { at = {9.5, 3.6, -30.2}, turn = {20, -10, 4}, from = "camDoor1" }
jar "pot1" { at = {-9, 0, -27}, shards = {"pot1_1", "pot1_2", "pot1_3", "pot1_4"}, from = "camDoor1" }
grove { points = {{-26, -60, 24}, {28, -66, 26}, {-36, -90}, {34, -96}, {-46, -40}, {48, -36}, {-60, 20, 30}, {62, 26, 30}} }
crag { at = {-70, 0, 40}, size = {40, 60, 60} }
crag { at = {74, 0, 50}, size = {44, 56, 60} }

-- The gate ------------------------------------------------------------------------------------------------------------

view "camDoor1" { at = {0, 8, -54}, look = {0, 8.5, -20} }

-- The door rises into the gatehouse on the ropes of two pulleys, each pulled out along its groove.
local pulleyFrom, pulleyWay = 6.6, 6
group { at = {0, 0, -20},
  wall { at = {0, 0, 1}, size = {30, 26, 4}, openings = {{8, 12}} },
  doorway { at = {0, 0, -1.2}, opening = {8, 12}, depth = 1.6 },
  each({-1, 1}, function(side) return wall { at = {side * 26.5, 0, 1}, size = {23, 14, 3} } end),
  door "doorStart" { at = {0, 0, 1}, size = {8, 12.2, 1}, slides = {0, 12.4, 0} },
  zoom "courtyardZoom" { at = {0, 6, -1.5}, size = {7.6, 12, 2}, from = "camDoor1" },
  each({{-1, "leftPulley"}, {1, "rightPulley"}}, function(p)
    local side, name = table.unpack(p)
    return group { at = {side * pulleyFrom, 5, -1.05},
      track { to = {side * pulleyWay, 0}, stops = 2, width = 0.6 },
      -- The pulley's wheel, and its rope up into the gatehouse.
      group { at = {0, 4.2, 0}, disc { radius = 1.4, hole = 0.35, depth = 0.5, color = "wood" } },
      tube { path = {{0, 5.6, -0.3}, {0, 16, -0.3}}, radius = 0.16, color = "rope" },
      object(name) { slides = {side * pulleyWay, 0, 0}, from = "camDoor1", grip { upright = true, length = 3 },
        tube { path = {{0, 0.5, -1}, {0, 2.8, -0.35}}, radius = 0.15, color = "rope" } },
      zoom(name .. "Area") { at = {side * pulleyWay / 2, 0, 0.4}, size = {pulleyWay + 2, 4.4, 0.6}, from = "camDoor1" },
    }
  end),
}

-- The courtyard -------------------------------------------------------------------------------------------------------

view "camCourtyard" { at = {0, 7.5, -13}, look = {0, 7, 20} }
paving { at = {0, 0, 22}, size = {70, 84}, worn = 0.03 }
each({-1, 1}, function(side) return wall { at = {side * 35.5, 0, 22}, turn = 90, size = {84, 14, 2} } end)
wall { at = {0, 0, 64}, size = {72, 16, 2} }
jar "pot2" { at = {3.5, 0, 8}, shards = {"pot2_1", "pot2_2", "pot2_3"}, from = "camCourtyard" }

-- The columns, before their wall of heights. The third one pumped opens the hatch below it.
local columnLine = function(k) return 3 + columnRise * k / 4 end
group { at = {-13.5, 0, 10.4}, turn = -30,
  block { size = {16, 1.8, 5}, color = "stone" },
  wall { at = {0, 0, 3.6}, size = {17, 11.5, 1.2}, coping = true },
  each(0, 4, function(k)
    return stroke { at = {0, columnLine(k), 2.95}, points = {{-7.8, 0}, {7.8, 0}}, width = 0.16, color = "bronze" }
  end),
  each(1, 4, function(k)
    return column("column" .. k) { at = {-5.4 + (k - 1) * 3.6, 1.8 - columnRise, 0}, height = 1.2 + columnRise, radius = 1,
                                  slides = {0, columnRise, 0}, from = "camCourtyard", color = "bronze" }
  end),
  -- The hatch below the third column, and the note behind it.
  note "note3" { at = {1.8, 0.85, -2.1}, turn = {-10, 0, 0}, scale = 0.7, from = "camCourtyard" },
  object "doorSecret" { at = {1.8, 0.1, -2.55}, slides = {0, 0, 0}, motion = function(t) return {1.9 * t, 0, 0}, nil end,
    plate { at = {0, 0.8, 0}, size = {1.7, 1.4}, depth = 0.2, color = "dark" },
    glyph { at = {-0.35, 0.8, -0.11}, sign = "arrow", size = 0.7, color = "pale" },
    glyph { at = {0.35, 0.8, -0.11}, turn = {0, 0, 180}, sign = "arrow", size = 0.7, color = "pale" } },
  object "rockMover" { at = {-10.5, 0, -1.5}, slides = {-3.4, 0, -1.4}, turns = {0, 30, 0}, eased = true, from = "camCourtyard",
    boulder { size = {3.6, 2.8, 3.2} } },
  note "note2" { at = {-10.5, 0.2, -1.5}, turn = {85, 20, 0}, from = "camCourtyard" },
}

-- The stair blocks, and the terrace of the portal --------------------------------------------------------------------

local stairZ = {26.5, 30.5, 34.5}
each(1, 3, function(k)
  return block("stairs" .. k) { at = {0, 0.2 - stairRise - 0.4, stairZ[k]}, size = {8, stairRise + 0.4, 4}, slides = {0, stairRise, 0},
                                color = "pale", tone = 1 - k * 0.03 }
end)
-- The wall to the left of the stairs shows the steps that they should make.
group { at = {-4.6, 0, 30.5}, turn = -90,
  wall { size = {12, 9, 1.2}, coping = true },
  stroke { at = {0, 0, -0.65}, width = 0.3, color = "gold", glow = 0.3,
           points = {{6, 0.2}, {6, 2.2}, {2, 2.2}, {2, 4.2}, {-2, 4.2}, {-2, 6.2}, {-6, 6.2}} },
}
zoom "stairsZoom" { at = {0, 4, 30.5}, size = {9, 8, 12.4}, from = "camCourtyard" }
terrace { at = {0, 6.2, 50.7}, size = {32, 28.6}, depth = 6.2 }

view "camPortalBottom" { at = {0, 7.5, 18} }
view "camViaStairs" { at = {0, 11, 28} }
view "camPortal" { at = {0, 13.5, 38.5}, look = {0, 14.5, 57} }
group { at = {0, 6.2, 57},
  portal "portalGate" { energy = false, target = false, placed = false, from = "camPortal" },
  portalEnergy "zadnji" { at = {0, 8.6, 0} },
  object "portalV3Effect" { at = {0, 8.6, -0.5}, components = { particles.sparkle { box = {8, 8, 1}, rate = 40 } } },
  lectern { at = {0, 3.1, -9.5}, size = {2.7, 2.7}, height = 3.1, slope = 42,
    socket "portalKeyPlace" { size = 2.1, corners = 6, sign = "portal", from = "camPortal", touch = 0.5 },
    portalKey "portalKeyPlaced" { at = {0, 0, -1.6}, slides = {0, 0, 1.3}, turns = {0, 0, 120}, eased = true,
      object "pumpPlaced" { slides = {0, 0, -0.5}, disc { at = {0, 0, -0.3}, radius = 0.3, depth = 0.5, color = "turquoise", glow = 0.5 } } },
  },
  view "camThroughPortal" { facing = "zadnji", distance = 1 },
  jar "pot3" { at = {-4.6, 0, -11}, shards = {"pot3_1", "pot3_2", "pot3_3"}, from = "camPortal" },
}

-- The ledge of the levers ---------------------------------------------------------------------------------------------

local ledgeTop = 8
block { at = {22, 0, 31}, size = {16, ledgeTop, 22}, color = "stone" }
balustrade { at = {14.6, ledgeTop, 31}, turn = 90, length = 10, height = 1.6 }
-- A ladder up the ledge's front.
group { at = {18, 0, 19.6},
  each({-1, 1}, function(side) return box { at = {side * 1, ledgeTop / 2 + 1, 0}, size = {0.3, ledgeTop + 2, 0.3}, color = "wood" } end),
  each(1, 7, function(i) return box { at = {0, i * 1.15, 0}, size = {2.2, 0.22, 0.22}, color = "wood" } end),
}
zoom "upStairsZoom" { at = {18, 5, 19}, size = {4, 10, 2}, from = "camCourtyard" }
view "camLaddersVia1" { at = {18, 7.5, 13} }
view "camLaddersVia2" { at = {18, 15.5, 22} }
view "camStairsTop" { at = {26, 15.5, 30.5}, look = {3, 4, 30.5} }
item "item_Weight" { at = {20.5, ledgeTop + 0.3, 26.5}, turn = {-80, 0, 0}, pose = {0, 0, 0, -132.3, 86.4, 49.431, 12.5}, from = "camStairsTop",
  disc { radius = 0.6, depth = 0.3, color = "gold" }, glyph { at = {0, 0, -0.31}, sign = "sun", size = 0.7, color = "bronze" } }

-- The levers, left to right as seen from the ledge: they drive the stairs from the lowest.
group { at = {18.5, ledgeTop, 30.5}, turn = -90,
  block { at = {0, 0, 0.6}, size = {7.5, 1, 1.6}, color = "dark" },
  each({{-2.2, "leverElevatorLeftHolder", "leverLeftStairs", "lever3Help"},
        {0, "leverElevatorMidHolder", "leverMidStairs", "lever2Help"},
        {2.2, "leverElevatorRightHolder", "leverRightStairs", "lever1Help"}}, function(l)
    local x, holder, name, area = table.unpack(l)
    return group { at = {x, 1, 0},
      object(holder) { block { size = {1.4, 0.5, 1.2}, color = "bronze" },
        lever(name) { at = {0, 0.4, 0}, length = 2.4, motion = function(t) return nil, {0, 0, (0.5 - t) * 70} end } },
      zoom(area) { at = {0, 1.6, 0}, size = {2, 3.6, 1.6}, from = "camStairsTop" },
    }
  end),
}

-- The right-hand door, and the room behind it ----------------------------------------------------------------------------

local function weightDisc(name, o)
  return object(name) { at = o.at, disc { radius = 0.6, depth = 0.3, color = "gold" }, glyph { at = {0, 0, -0.31}, sign = "sun", size = 0.7, color = "bronze" } }
end

-- Ring by ring from the bottom: its height on the door and the side to which it slides out.
local moverFoot, moverRise = 1.6, 10
local ringStops = {0.005, 0.18, 0.365, 0.545}
local function ring(k)
  local side = k % 2 == 1 and -1 or 1
  local y = moverFoot + moverRise * ringStops[k] + 0.85
  return group { at = {0, y, -0.4},
    stroke { points = {{0, 0}, {side * 2.6, 0}}, width = 0.55, color = "black" },
    object("sliderRing" .. k) { slides = {side * 2.6, 0, 0}, from = "camRightDoor",
      disc { radius = 0.75, hole = 0.32, depth = 0.35, color = "gold" },
      ball { at = {side * 0.75, 0, -0.25}, radius = 0.3, color = "turquoise" } },
  }
end

group { at = {18, 0, 3}, turn = 90,
  house { at = {0, 0, 8}, size = {22, 15, 16}, front = {{8, 12.6}}, back = {{5, 5.4, y = 0.6}}, roof = "flat" },
  -- The cupboard behind the back wall, which the key's holder rises in.
  group { at = {0, 0, 16},
    block { at = {0, 0, 1.6}, size = {6.6, 7.4, 0.6}, color = "dark" },
    each({-1, 1}, function(side) return block { at = {side * 3, 0, 0.8}, size = {0.6, 7.4, 2.2}, color = "dark" } end),
    block { at = {0, 6, 0.8}, size = {6.6, 1.4, 2.2}, color = "dark" },
    block { at = {0, 0, 0.8}, size = {6.6, 0.6, 2.2}, color = "dark" },
  },
  door "doorRight1" { at = {0, 0, -0.3}, size = {8.2, 12.8, 0.6}, slides = {0, -12.9, 0}, from = "camRightDoor" },
  object "doorRight2" { at = {0, 0, 0.5}, slides = {-9, 0, 0},
    block { size = {8.2, 12.8, 0.6}, color = "dark", tone = 1.2 },
    stroke { at = {0, 0, -0.31}, points = {{0, moverFoot}, {0, moverFoot + moverRise}}, width = 0.9, color = "black" },
    object "ringMover" { at = {0, moverFoot, -0.35}, slides = {0, moverRise, 0},
      plate { at = {0, -0.75, 0}, size = {1.6, 0.3}, depth = 0.3, color = "bronze" },
      weightDisc("weightPlaced", { at = {0, 0, -0.2} }) },
    ring(1), ring(2), ring(3), ring(4),
  },
  socket "weightPlace" { at = {6.2, 5, -0.05}, size = 1.5, sign = "sun", from = "camRightDoor" },
  object "V3SnowDrop" { at = {0, 13, -1.2}, components = { particles.snow { box = {9, 0.4, 1.5}, rate = 80, life = {1.6, 2}, gravity = 4, prewarm = false } } },
  zoom "rightDoorZoom" { at = {0, 7, -1}, size = {12, 14, 2}, from = "camCourtyard" },
  zoom "insideRightZoom" { at = {0, 6.3, 0.2}, size = {8, 12.6, 1}, from = "camRightDoor" },
  view "camRightDoor" { at = {0, 7.5, -13}, look = {0, 6.5, 0} },

  -- The hint room: the heights of the columns, and the cupboard that the key rises in.
  view "camHint" { at = {0, 7.5, 2}, look = {0, 7, 15} },
  zoom "hintZoom" { at = {0, 10, 14.6}, size = {8, 5, 1} },
  group { at = {0, 0, 14.35},
    mural { at = {0, 10.6, 0}, size = {9, 5.4},
      each(0, 4, function(k) return stroke { at = {0, -2.2 + 1.1 * k, 0}, points = {{-4.1, 0}, {4.1, 0}}, width = 0.08, color = "bronze" } end),
      each({2, 3, 1, 4}, function(height, k)
        return plate { at = {-3 + (k - 1) * 2, -2.2 + 0.55 * 2 * height / 2 - 0.0, -0.1}, size = {1, 1.1 * height}, depth = 0.15, color = "bronze" }
      end) },
  },
  each({{-1, "hintDoorLeft"}, {1, "hintDoorRight"}}, function(p)
    local side, name = table.unpack(p)
    return door(name) { at = {side * 1.25, 0.6, 14.1}, size = {2.5, 5.4, 0.4}, slides = {side * 2.5, 0, 0}, from = "camHint", touch = 0.3 }
  end),
  object "portalHolderRiser" { at = {0, 0.6, 16.4}, slides = {0, 2.2, 0}, from = "camHint",
    block { size = {2.6, 2.4, 1.6}, color = "pale" },
    item "item_Portal" { at = {0, 1.2, -0.3}, pose = {0, 0, 0, -27.7, 39.1, -64.44, 13.5}, from = "camHint", scale = 0.5, portalKey {} },
    object "portalSmallDoor" { at = {0, 1.2, -0.85}, slides = {-1.5, 0, 0}, from = "camHint",
      plate { size = {1.5, 1.3}, depth = 0.12, color = "bronze" }, ball { at = {0.5, 0, -0.1}, radius = 0.15, color = "turquoise" } },
  },
}
