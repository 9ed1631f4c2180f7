-- The right temple, on its podium east of the plaza, written facing +z from its doorway. Four bays stand before the far
-- wall, each with a gold button of the left arrow and a turquoise one of the right arrow, each button behind its bar of
-- light with its riser before it. The two arrows on the far wall go round the bays' signs together; the bars of the bay
-- they point at go out, and its buttons, pressed then, raise their risers. With all eight up the round door in the right
-- wall opens on the third handle. Holding an arrow's stone stops that arrow, and the two part.

local depth, width, height, floor = 24, 20, 12, 9
-- The bays from left to right: the view of each, and its place under the arrows.
local bays = {
  { view = "cam3Puzzle2", zoom = "templeRight3Zoom", action = "camPuz2Action2", left = 11, right = 2, sign = "fish" },
  { view = "cam6Puzzle2", zoom = "templeRight6Zoom", action = "camPuz2Action4", left = 7, right = 6, sign = "bird" },
  { view = "cam1Puzzle2", zoom = "templeRight1Zoom", action = "camPuz2Action1", left = 1, right = 12, sign = "flower" },
  { view = "cam4Puzzle2", zoom = "templeRight4Zoom", action = "camPuz2Action3", left = 5, right = 8, sign = "mountain" },
}
local bayZ, dialY = 19.5, 8.6

local function bayX(i) return (i - 2.5) * 4.8 end

local function bayButton(number, x, color, view, sign)
  return group {
    object("empRTButton" .. number) { at = {x, 2.3, bayZ},
      button("rTButton" .. number) { size = 1.1, color = color, from = view, touch = 0.3 } },
    lightBar("rTLaser" .. number, {x, 2.3, bayZ - 0.7}, 0.85),
    markerSlot({x, 0, bayZ - 1.7}, "empRTRiser" .. number, "rTRiser" .. number, sign, color),
  }
end

local function bay(i)
  local b = bays[i]
  local x = bayX(i)
  return group {
    group { at = {x, 0, bayZ}, stele { size = {4, 4.4, 0.8}, color = "pale" },
      group { at = {0, 3.8, -0.05}, glyph { sign = b.sign, size = 0.9, color = "ink" } } },
    bayButton(b.left, x - 1, "gold", b.view, b.sign),
    bayButton(b.right, x + 1, "turquoise", b.view, b.sign),
    zoom(b.zoom) { at = {x, 2.4, bayZ - 0.6}, size = {4.2, 4.6, 2.4}, from = "caminsideRight" },
    -- Each bay's view stands square before it; its bars tell when to press.
    view(b.view) { at = {x * 1.04, 6.4, bayZ - 9.5}, look = {x, 5.2, bayZ} },
    view(b.action) { at = {-6 + x * 0.3, 7, 4 + i}, look = {width / 2, 4, 12} },
  }
end

-- A dial on the far wall: four marks with the bays' signs, the first at the top, the next ones anticlockwise.
local function dial(x, rim, arrowHolder, arrow, axis)
  return group { at = {x, dialY, depth - 1.05},
    disc { radius = 2.6, depth = 0.3, sides = 24, color = "pale", tone = 1.1 },
    disc { at = {0, 0, -0.02}, radius = 2.6, hole = 2.3, depth = 0.36, sides = 24, color = rim },
    each(0, 3, function(i)
      local a = math.rad(90 * i)
      return group { at = {-1.8 * math.sin(a), 1.8 * math.cos(a), -0.35}, glyph { sign = bays[i + 1].sign, size = 0.7, color = "ink" } }
    end),
    object(arrowHolder) { at = {0, 0, -0.4},
      object(arrow) { axis = axis,
        box { at = {0, 0.6, -0.08}, size = {0.26, 1.2, 0.1}, color = rim, glow = 0.2 },
        prism { at = {0, 1.2, -0.08}, points = {{-0.3, 0}, {0.3, 0}, {0, 0.45}}, depth = 0.1, color = rim, glow = 0.2 },
        disc { at = {0, 0, -0.12}, radius = 0.26, depth = 0.1, sides = 10, color = "bronze" } } } }
end

terrace { at = {32, floor, 0}, size = {26, 28}, depth = floor }
-- On the podium's face towards the hub: the first two rings make the stair up here.
group { at = {18.9, 5.2, -4.5}, turn = 90, mural { size = {4.4, 3.6}, face = "pale", border = "dark",
  group { at = {0, -1.3, -0.1}, stairSign({"gold", "bronze"}, 1.2) } } }
sandDrift { at = {19.5, 0, -8}, turn = 90, length = 8, height = 1.6, reach = 3 }
sandDrift { at = {19.5, 0, 8}, turn = 90, length = 8, height = 1.6, reach = 3 }

group { at = {21, floor, 0}, turn = 90,
  paving { at = {0, 0.04, depth / 2}, size = {width, depth}, worn = 0.1 },
  wall { at = {0, 0, 0}, size = {width + 2, height, 2}, openings = {{7, 9}}, course = 2.6 },
  wall { at = {0, 0, depth}, size = {width + 2, height, 2}, course = 2.6 },
  each({-1, 1}, function(side)
    return group { at = {side * (width / 2 + 0.5), 0, depth / 2}, turn = side * 90, wall { size = {depth, height, 2}, course = 2.6 } }
  end),
  frieze { at = {0, height - 1.6, -1.05}, length = width, height = 1 },
  sandDrift { at = {0, 0, depth - 1.2}, length = width - 6, height = 1.2, reach = 2.2 },
  each(1, 4, bay),
  dial(-4.8, "gold", "empArrowHinftLeft", "arrowHinftLeft", "x"),
  dial(4.8, "turquoise", "empArrowHintRight", "arrowHintRight", "-x"),
  -- Between the dials, the rule, told for the gold arrow and its buttons; the turquoise keeps the same.
  ruleMural { at = {0, 8.4, depth - 1.05}, scale = 0.88, pointer = "clock", rim = "gold", button = "gold", signs = {"fish", "bird"}, quarter = true },
  each({-1, 1}, function(side)
    return group { at = {side * 4.8 + side * 2.2, dialY + 2.3, depth - 1.1}, glyph { sign = side < 0 and "hourglass" or "anticlockwise", size = 0.7, color = "ink" } }
  end),
  -- Right of the turquoise dial, where its reward lies: the round door's sign and an arrow to it.
  group { at = {8.4, dialY, depth - 1.1},
    glyph { at = {0, 0.7, 0}, sign = "spiral", size = 0.9, color = "trim" },
    glyph { at = {0, -0.5, 0}, turn = {0, 0, -90}, sign = "chevron", size = 0.8, weight = 0.16, color = "ink" } },
  -- The stones that hold the arrows, under their dials.
  object "arrowHintLeftCollider" { at = {-4.8, 5.2, depth - 1.05}, from = "caminsideRight", touch = 0.3,
    disc { radius = 0.7, depth = 0.4, sides = 12, color = "gold" }, glyph { at = {0, 0, -0.42}, sign = "dot", size = 0.6, color = "dark" } },
  object "arrowHintRightCollider" { at = {4.8, 5.2, depth - 1.05}, from = "caminsideRight", touch = 0.3,
    disc { radius = 0.7, depth = 0.4, sides = 12, color = "turquoise" }, glyph { at = {0, 0, -0.42}, sign = "dot", size = 0.6, color = "dark" } },
  -- The stones of no use, plain and out of reach on the lintel.
  each({4, 9, 10}, function(number, i)
    return button("rTButton" .. number) { at = {(i - 2) * 8.6, height - 1.2, depth - 1.05}, size = 0.8, color = "stone", tone = 0.8 }
  end),
  -- The round door in the right wall, of two halves, and the third handle behind it.
  group { at = {width / 2 - 0.05, 0, 12}, turn = 90,
    disc { at = {0, 4, 0.2}, radius = 2.3, depth = 0.3, sides = 24, color = "black" },
    disc { at = {0, 4, -0.1}, radius = 2.9, hole = 2.35, depth = 0.5, sides = 24, color = "bronze" },
    item "item_rotatingHandle3" { at = {0, 4, 0.05}, pose = {0, 0, 0, -56.7, -170, 1.2, 30}, from = "camItemRightTemple",
      disc { radius = 1.1, hole = 0.72, depth = 0.4, sides = 16, color = "turquoise" },
      each(0, 3, function(i) return box { turn = {0, 0, 45 * i}, size = {3.2, 0.3, 0.3}, color = "bronze" } end) },
    object "empCircle2DoorLeft" { at = {0, 4, -0.5},
      object "circle2DoorLeft" { slides = {-2.4, 0, 0}, eased = true,
        disc { radius = 2.3, arc = {90, 270}, depth = 0.3, sides = 24, color = "dark", tone = 1.2 } } },
    object "empCircle2DoorRight" { at = {0, 4, -0.5},
      object "circle2DoorRight" { slides = {2.4, 0, 0}, eased = true,
        disc { radius = 2.3, arc = {-90, 90}, depth = 0.3, sides = 24, color = "dark", tone = 1.2 } } },
    group { at = {0, 7.2, -0.1}, glyph { sign = "spiral", size = 1, color = "trim" } } },
  -- Along the left wall, two banners.
  group { at = {-width / 2 + 0.55, 0, 16}, turn = -90,
    banner { at = {-2.5, 9, 0}, size = {2.2, 5.5} },
    banner { at = {2.5, 9, 0}, size = {2.2, 5.5} } },
  zoom "templeRightItemZoom" { at = {width / 2 - 0.5, 4, 12}, size = {1.5, 5, 5}, from = "caminsideRight" },
  view "camItemRightTemple" { at = {0, 5.6, 12}, look = {width / 2, 4, 12} },
  -- The casket of the third note, on the floor before the gold dial, in sight from the door.
  group { at = {-3.4, 0, 13},
    block { size = {2.4, 1, 2}, color = "stone" },
    object "note3Lid" { at = {0, 1.05, 0}, slides = {0, 0, 2.2}, block { size = {2.6, 0.5, 2.2}, color = "dark", tone = 1.2 },
      group { at = {0, 0.52, 0}, flat { glyph { sign = "page", size = 1.1, color = "pale" } } } },
    note "note3" { at = {0, 1.1, 0}, turn = {-90, 0, 0}, scale = 0.6, from = "caminsideRight" } },
  view "caminsideRight" { at = {0, 7.6, 1.5}, look = {0, 5.6, 20} },
  view "camTemple2Help1" { at = {-7, 7, 3}, look = {2, 5, 20} },
  view "camTemple2Help2" { at = {7, 7, 3}, look = {-2, 5, 20} },
  view "camTemple2Help3" { at = {-6, 7, 12}, look = {6, 4, 16} },
  view "camTemple2Help4" { at = {6, 7, 8}, look = {-4, 5, 22} },
  jar "pot36" { at = {7.5, 0, 4}, shards = {"pot36_1", "pot36_2", "pot36_3", "pot35_4"}, from = "caminsideRight" },
  jar "pot55" { at = {-7.5, 0, 4}, shards = {"pot55_1", "pot55_2", "pot55_3"}, from = "caminsideRight" },
}

-- The way up into it, over the first two columns on the temple's eighth.
view "camClimb0" { at = onLine(4, 4.5, 6.5), look = onLine(4, 12, 8) }
view "camClimb1" { at = onLine(4, 8.75, 10.5), look = onLine(4, 20, 11) }
view "camClimb2" { at = onLine(4, 17.5, 14), look = onLine(4, 30, 13) }
view "camClimb3" { at = onLine(4, 21, 16), look = onLine(4, 34, 14) }
