-- The four houses. Each stands at half a right angle to the street, so that one corner of its roof reaches out towards
-- the house across the way. They are written as they stand when they are up.

local half = 9

local function window(at)
  return group { at = at, plate { size = {1.8, 2.8}, depth = 0.1, bevel = 0, color = "ink" }, frame { size = {1.8, 2.8}, width = 0.25, depth = 0.25, bevel = 0, color = "pale" },
    each({-1, 1}, function(side) return plate { at = {side * 1.55, 0, 0}, size = {0.75, 2.9}, depth = 0.2, bevel = 0, color = "trim" } end),
    block { at = {0, -2.3, -0.4}, size = {2.6, 0.65, 0.8}, bevel = 0, color = "wood" },
    each(-1, 1, function(i) return lump { at = {i * 0.8, -1.5, -0.45}, size = 0.85, color = i == 0 and "blossom" or "leaf" } end) }
end

local function lantern(at)
  return group { at = at, box { at = {0, 0.9, -0.4}, size = {0.15, 0.15, 1}, color = "iron" },
    frustum { at = {0, 0.45, -0.8}, size = {1, 0.5, 1}, taper = 0.1, color = "iron" }, box { at = {0, 0, -0.8}, size = {0.65, 0.9, 0.65}, color = "yellow", glow = 1 } }
end

-- Walls, windows and the roof terrace. `outer` is the side, -1 or 1, that is away from the street.
local function shell(number, color, outer, deck)
  return {
    -- The third keeps smaller blocks: seen from inside it, larger ones hide less of the street behind its walls.
    house { size = {2 * half, roofHeight - 0.8, 2 * half}, front = {{7, 10.6}}, roof = false, course = number == 3 and 3.4 or 4.6, color = color },
    each({-1, 1}, function(side) return block { at = {side * 3.95, 0, 0.6 - half}, size = {1, 10.6, 2}, color = "pale" } end),
    block { at = {0, 10.5, 0.6 - half}, size = {9.6, 1, 2.2}, color = "pale" },
    group { at = {0, 12.9, -half}, disc { radius = 1.05, depth = 0.25, color = "white" }, glyph { at = {0, 0, -0.25}, sign = number, size = 1.3, color = "trim" } },
    each({-1, 1}, function(side)
      return { window {side * 6.8, 8.4, -half - 0.05}, number > 1 and lantern {side * 5.4, 9, half - 1.6},
               group { turn = side * 90, window {-4, 8.4, -half - 0.05}, window {4, 8.4, -half - 0.05} } }
    end),
    vines { at = {outer * 7, 14.2, -half - 0.3}, size = {3.4, 4} },
    flat { at = {0, 0.14, -1}, patch { points = rectangle(7, 9), color = "red" }, stroke { points = rectangle(6, 8), closed = true, coat = 2, color = "pale" } },
    deck or { box { at = {0, roofHeight - 0.45, 0}, size = {16, 0.8, 16}, color = "wood" }, paving { at = {0, roofHeight - 0.05, 0}, size = {14.4, 14.4}, stone = 4.8, color = "roof", tone = 1.15 } },
    group { at = {0, roofHeight, 0},
      balustrade { at = {outer * 2, 0, half - 0.6}, length = 12, height = 2.2, spacing = 3 }, balustrade { at = {outer * (half - 0.6), 0, 0}, turn = 90, length = 16.4, height = 2.2, spacing = 3 },
      group { at = {outer * 7.6, 0, number == 1 and -7.6 or 7.6}, block { size = {3, 6, 3}, color = color }, roof { at = {0, 6, 0}, size = {2.4, 2.4, 2.4}, style = "pyramid" } } },
  }
end

local function frontDoor(number)
  local name = "camH" .. number .. "Door"
  return { view(name) { at = {0, 6.4, -half - 11.5}, look = {0, 5.8, -half} },
           zoom("zoomH" .. number .. "Door") { at = {0, 7, -half}, size = {17, 14, 1}, from = number < 3 and "camCross00" or "camCross01" } }
end

local function wayIn(name, number) return zoom(name) { at = {0, 5.3, 2.2 - half}, size = {7, 10.6, 1}, from = "camH" .. number .. "Door" } end

local function shapeDoor(number, shape)
  return door("door" .. number) { at = {0, 0, 0.8 - half}, size = {7, 10.6, 0.6}, color = "wood", tone = 1, slides = {0, -10.7, 0},
    plate(shape .. "Target") { at = {0, 5.8, -0.3}, points = regular(8, 2, 22.5), depth = 0.2, color = "bronze", from = "camH" .. number .. "Door",
      patch { at = {0, 0, -0.2}, scale = {1.5, 1.5, 1}, points = shapeOutlines[shape], color = "black" } },
    shapeKey(shape .. "Placed") { at = {0, 5.8, -0.5}, scale = 1.4, shape = shape } }
end

-- A sunken house is walked onto from the street.
local function roofZoom(name, from) return zoom(name) { at = {0, roofHeight + 5, 0}, size = {16, 11, 16}, from = from } end

local function scaleView(name, z, y) return view(name) { at = {0, (y or 0) + 7.2, z - 12.4}, look = {0, (y or 0) + 5.7, z} } end

-- `way` is 1 for a lever that is thrown to the right.
local function bridgeLever(number, at, way, from)
  local name = "lever" .. number
  -- Its knob keeps up with the finger, which throws it in 0.7 units.
  local handle = lever(name .. "Handle") { at = {0, 2.4, -0.9}, turn = {0, 0, way * 13}, turns = {0, 0, way * -26}, length = 2.6, from = from,
    number == 1 and object "handle1Fw" { touch = { at = {0, 2.6, 0}, radius = 1.5 }, forward = name .. "Handle", from = from } }
  return object(name .. "Base") { at = at, handle,
    number == 2 and object "handle2Fw" { touch = { at = {0, 4.2, -0.9}, size = {5, 3, 0.5} }, forward = name .. "Handle", from = from },
    pillar(name .. "Stand") { size = {2.8, 2.4, 1.6}, glyph { at = {0, 1.05, -0.82}, turn = {0, 0, way * -90}, sign = "arrow", size = 0.9, color = "trim" } },
    disc { at = {0, 2.4, 0.6}, radius = 1.3, depth = 1.2, arc = {-90, 90}, sides = 8, color = "bronze" } }
end

local function planks(length)
  return { each(1, math.floor(length / 1.2), function(i)
             return box { at = {0, 0, (i - 0.5) * length / math.floor(length / 1.2)}, size = {4.2, 0.3, 1.1}, color = "wood", tone = random(0.88, 1.1) }
           end),
           each({-1, 1}, function(side) return box { at = {side * 2.1, 0, length / 2}, size = {0.4, 0.7, length}, color = "trim" } end) }
end

local function hinge(at)
  return group { at = at, each({-1, 1}, function(side) return block { at = {side * 2.7, -0.4, 0}, size = {0.8, 1.6, 1.4}, color = "bronze" } end) }
end

-- The first house: blobs on its door and inside, a ladder, and the first bridge ------------------------------------------

local hatch = {-4.6, roofHeight, 4.6}

local house1 = {
  shell(1, 0xF0C878, -1, {
    box { at = {3, roofHeight - 0.45, 0}, size = {10.4, 0.8, 16}, color = "wood" }, box { at = {-5.1, roofHeight - 0.45, -2.9}, size = {5.8, 0.8, 10.2}, color = "wood" },
    paving { at = {2.5, roofHeight - 0.05, 0}, size = {9.4, 14.4}, stone = 4.8, color = "roof", tone = 1.15 },
    paving { at = {-4.7, roofHeight - 0.05, -2.5}, size = {5, 9.4}, stone = 4.8, color = "roof", tone = 1.15 } }),
  frontDoor(1),
  door "door1A1" { at = {0, 0, 0.8 - half}, size = {7, 10.6, 0.6}, color = "wood", tone = 1, slides = {0, -10.7, 0}, localScale = blobBoardScale, basis = {90, 0, 0},
    panel { at = {0, 5.6, -0.5}, size = {5.8, 8.2}, depth = 0.2,
      blobBoard("A1", { from = "camH1Door", numbers = {2, 1}, rack = -1.4, places = {{-1.8, 1, {0}}, {1.1, 1, {1, 2}}}, blobs = {{-1.8, 3.1}, {0.1, 3.1}, {2.1, 3.1}} }),
      resetButton("A1", {0, -3.15, 0}, "camH1Door") } },
  wayIn("zoomH1Floor", 1),

  view "camH1Floor" { at = {-0.2, 7, -7.2}, look = {-0.2, 5.4, 7} },
  group { at = {2.6, 6.8, 6.9},
    panel "A2" { size = {7, 9.6}, localScale = blobBoardScale, basis = {0, -90, 0},
      blobBoard("A2", { from = "camH1A2", numbers = {2, 3}, rack = -1.4,
        places = {{-2.05, 3.8, {3, 4}}, {-2.05, 0.5, {3, 4}}, {0.6, 2.15, {4, 1, 2, 0}}, {2.5, 3.85, {1, 2}}},
        blobs = {{0.6, 0.4}, {0.6, 3.85}, {2.5, 2.15}, {-2.9, 2.15}, {-1.2, 2.15}} }),
      resetButton("A2", {2.5, -3.6, 0}, "camH1A2"),
      casket("A2Door", {-0.6, -3.55, 0}, 1.9), shapePrize("triangle", {-0.6, -3.6, 0}, 12.5, "camH1A2") },
    zoom "zoomH1A2" { size = {7.6, 10, 1}, from = "camH1Floor" },
    view "camH1A2" { at = {0, 0, -10.4} } },
  group { at = {hatch[1], 0, 6.7}, color = "wood",
    each({-1, 1}, function(side) return tube { path = {{side * 1.3, 0, -1.4}, {side * 1.3, roofHeight - 0.3, 0}}, radius = 0.2 } end),
    each(1, 10, function(i) return tube { path = {{-1.3, i * 1.4, i * 0.133 - 1.4}, {1.3, i * 1.4, i * 0.133 - 1.4}}, radius = 0.13, color = "gold" } end),
    zoom "zoomH1Roof" { at = {0, 8.5, -1}, size = {4.6, 13, 1}, from = "camH1Floor" } },
  note "note1" { at = {-1.3, 0.45, 5.3}, turn = {72, 10, 0}, from = "camH1Floor" },
  heap "heapNote1" { at = {-1.3, 0, 5.3}, size = {3.6, 1.3, 3.4}, color = "orange", slides = {2.8, -0.5, 0.8}, turns = 70, eased = true, from = "camH1Floor",
    each(1, 12, function(i) return lump { at = {1.3 * sin(i * 97), random(0.5, 1), 1.2 * cos(i * 97)}, size = {1, 0.3, 0.7}, turn = i * 50, color = pick {"yellow", "red", "leafLight"} } end) },
  jar "Pot21" { at = {4, 0.1, 3.4}, style = 2, scale = 0.8, from = "camH1Floor" },

  view "viaH1Roof0" { at = {hatch[1], 8, 3}, turn = {-25, 0, 0} },
  view "viaH1Roof1" { at = {hatch[1], roofHeight + 3, 4.2}, turn = 60 },
  object "house1Trapdoor" { at = space.add(hatch, {0, 0.1, 0}), slides = {4.9, 0, 0}, eased = true, box { size = {4.8, 0.3, 4.8}, color = "wood" } },
  jar "Pot40" { at = {0.5, roofHeight, -6}, from = "camH1Roof" },
  group { at = {0, roofHeight, 0}, turn = 135,
    view "camH1Roof" { at = {-0.6, 9.5, -13}, look = {-0.6, 4, 10} },
    bridgeLever(1, {-4.2, 0, 3.4}, 1, "camH1Lever"),
    -- A shutter that stands before the lever while the house is down.
    object "lever1hide" { at = {-4.2, 0.3, 1.6}, turns = {-90, 0, 0}, eased = true,
      block { size = {4.8, 5.8, 0.25}, color = "wood" }, frame { at = {0, 2.9, 0.3}, size = {4, 5}, width = 0.35, depth = 0.6, color = "bark" } },
    zoom "zoomH1Lever" { at = {-4.2, 3, 2}, size = {7, 7, 2}, from = "camH1Roof" },
    view "camH1Lever" { at = {-2.8, 7, -7.5}, look = {-1.8, 3.6, 8} },
    zoom "zoomH1LeverAlt" { at = {-4.2, 3, 2} }, view "viaH1LeverAlt0" { at = {-6, 8, -12} },
    hinge {0, 0.3, 9.4},
    object "bridge1" { at = {0, 0.45, 9.4}, turn = {-84, 0, 0}, turns = {84, 0, 0}, eased = true, planks(20.6) },
    zoom "zoomH2Roof" { at = {2, 3, 18}, size = {16, 14, 2}, from = "camH1Lever" } },
}

-- The second house: the largest board of blobs, which fills the pond on its roof ----------------------------------------

local function ring(angle, radius) return {radius * sin(angle), radius * cos(angle) + 0.9} end
local function linked(at, blobs) return {at[1], at[2], blobs} end

local house2 = {
  shell(2, 0x9CCCD8, 1), frontDoor(2), shapeDoor(2, "triangle"), wayIn("zoomH2A3", 2),
  each(0, 6, function(i) return stroke { at = {3.95, 2.4 + i * 0.62 - i * i * 0.02, -half - 0.4}, points = {{-0.35, 0}, {0.1 + i % 2 * 0.2, 0}}, width = 0.08, color = "dark" } end),
  view "camH2A3" { at = {0, 7, -5}, look = {0, 7, 7} },
  object "A3" { at = {0, 7.1, 6.9},
    panel "A3Frame" { size = {7.6, 11.6}, localScale = blobBoardScale, basis = {0, -90, 0},
      glyph { at = {2.7, 4.9, 0}, sign = "waves", size = 1.1, color = "turquoise" },
      blobBoard("A3", { from = "camH2A3", numbers = {1, 2, 1, 3}, rack = -4.85,
        places = { linked(ring(120, 3), {5, 6}), linked(ring(180, 3), {3, 6}), {-2.3, -2.7, {3}}, linked(ring(240, 3), {3, 4}),
                   {-2.8, 3.4, {0}}, linked(ring(0, 3), {0, 1, 2}), linked(ring(0, 0), {1, 2, 3, 4, 5, 6}), linked(ring(60, 3), {1, 5}) },
        blobs = { {-1.55, 4.9}, ring(30, 1.75), ring(-30, 1.75), ring(210, 1.75), ring(270, 1.75), ring(90, 1.75), ring(150, 1.75) } }) },
    resetButton("A3", {2.65, -2.8, 0}, "camH2A3") },
  jar "Pot31" { at = {-5, 0.1, -10.6}, shards = 3, scale = 0.85, from = { "camCross00", "camH2Door" } },

  -- This way looks at the fourth house.
  group { at = {0, roofHeight, 0}, turn = -90,
    view "camH2Roof" { at = {0.6, 10, -14.5}, look = {0.6, 3.4, 10} },
    view "viaH2Roof0" { at = {-11, 11, -6}, turn = {12, 50, 0} },
    zoom "zoomH2RoofAlt" { at = {0, 4, 0}, size = {17, 9, 17}, from = "camCross00" },
    group { at = {4.4, 0, 0.8},
      flat { at = {0, 0.1, 0}, frame { size = {4.6, 5.4}, width = 0.5, depth = 1.3, color = "pale" }, plate { size = {4.6, 5.4}, depth = 0.25, color = "soil" },
             glyph { at = {0, 0.6, -0.25}, sign = "waves", size = 2.2, color = "turquoise" } },
      water "pondWater" { at = {0, 0.05, 0}, size = {4.7, 5.5}, slides = {0, 1.15, 0}, eased = true,
        object "lilies" { each({{-1.2, -1.4}, {1, -0.6}, {-0.5, 1.2}}, function(p)
          return group { at = {p[1], 0.03, p[2]}, cylinder { radius = 0.8, height = 0.06, sides = 8, color = "leaf" }, lump { at = {0, 0.1, 0}, size = {0.6, 0.3, 0.6}, color = "blossom" } }
        end) } },
      bridgeLever(2, {0, 0, 4.6}, -1, "camH2Pond"),
      zoom "zoomH2Pond" { at = {0, 3, 2}, size = {6, 7, 7}, from = "camH2Roof" },
      view "camH2Pond" { at = {-0.6, 7.4, -8}, look = {-1, 3, 5} },
      view "camA3Cinematic" { at = {-2, 10, -9}, look = {0, 1, 1} } },
    -- The pot stands on a sled at the near end of two rails, and is pushed along them, away from the eye, to the bar at
    -- their far end. The arrow beside them is as long on the screen as the push that frees the note.
    object "spearPlantPotNote2" { at = {-3.8, 0, -0.5}, slides = {-0.75, 0, 2.3}, turns = 180, from = "camH2Roof", touch = { at = {0, 2, 0}, size = {3.4, 4.4, 3.4} },
      box { at = {0, 0.12, 0}, size = {3.7, 0.24, 3.7}, bevel = 0.06, color = "bronze" },
      lathe { at = {0, 0.24, 0}, color = "turquoise", profile = {{0, 0}, {1.5, 0}, {1.7, 1.9}, {1.45, 1.9}, {0, 1.7}} }, cylinder { at = {0, 1.54, 0}, radius = 1.72, height = 0.3, color = "gold" },
      fern { at = {0, 1.94, 0}, size = 2.6 }, tuft { at = {0, 1.94, 0}, height = 3.4, color = "leaf" },
      -- It is tucked behind the pot with a corner showing, and the pot turns it to the front as it goes.
      note "note2" { at = {1.3, 1.3, 1.3}, turn = {8, 215, 10}, scale = 0.95, from = "camH2Roof" } },
    -- The rails run either side of the pot, not under it, so that they show past it.
    group { at = {-3.8, 0, -0.5}, turn = -18,
      each({-1, 1}, function(side) return box { at = {side * 2.05, 0.2, 1.2}, size = {0.32, 0.3, 6.2}, bevel = 0.08, color = "bronze" } end),
      box { at = {0, 0.25, 4.4}, size = {4.4, 0.4, 0.35}, bevel = 0.08, color = "bronze" },
      group { at = {3.05, 0.19, 0}, flat {
        stroke { points = {{0, -0.9}, {0, 1.25}}, width = 0.5, coat = 3, color = "white" },
        patch { points = {{0, 2.15}, {0.7, 1.15}, {-0.7, 1.15}}, coat = 3, color = "white" } } } },
    -- The long bridge comes up out of the street.
    object "bridge2" { at = {0, -21.6, 0}, slides = {0, 21.8, 0}, eased = true,
      bridge { at = {0, 0, 28.3}, size = {4.6, 39}, style = "wood" },
      each({-1, 1}, function(side)
        return { each({11, 16}, function(z) return cylinder { at = {side * 2.1, -roofHeight - 1, z}, radius = 0.4, height = roofHeight + 0.4, sides = 6, color = "bark" } end),
                 tube { path = {{side * 2.1, -9, 16}, {side * 2.1, -0.8, 27}}, radius = 0.3, color = "bark" } }
      end) },
    zoom "zoomH4Roof" { at = {-0.5, 4, 16}, size = {9, 14, 2}, from = "camH2Roof" },
    view "viaH4Roof0" { at = {0, 8, 24} } },
}

-- The third house: scales on its roof and inside, the last bridge, and the way to the portal -----------------------------

local house3 = {
  shell(3, 0xF0A898, 1), frontDoor(3), shapeDoor(3, "circle"), wayIn("zoomH3B2", 3),
  group { at = {0, 0.1, 5.6}, balance("B2", { from = "camH3B2", weights = 3, fixed = 2, tilt = -1 }) }, scaleView("camH3B2", 5.6),
  jar "Pot13" { at = {-4.9, 0.1, 4}, shards = 3, style = 3, from = "camH3B2" },
  jar "Pot32" { at = {4.9, 0.1, -10.4}, shards = 3, scale = 0.85, from = { "camCross01", "camH3Door" } },

  group { at = {2.4, roofHeight, 5.4},
    balance("B1", { from = "camH3B1", weights = 3, tilt = 1, prize = shapePrize("circle", scaleCasket, 12.5, "camH3B1") }),
    casket("B1Door", scaleCasket, 1.9), scaleView("camH3B1", 0),
    zoom "zoomH3B1" { at = {0, 6, 0}, size = {8, 12, 4}, from = "camH3Roof" } },
  roofZoom("zoomH3B1Alt", "camCross01"),
  view "viaH3Roof0alt" { at = {1, roofHeight + 8, -16} },
  jar "Pot10" { at = {-2.8, roofHeight, 3.4}, shards = 3, stem = "Pot1_", from = { "camH3B1", "camH3Roof" } },

  -- It unfolds as it comes down.
  group { at = {0, roofHeight, 0}, turn = -135, hinge {0, 0.3, 9.4},
    object "bridge3" { at = {0, 0.45, 9.4}, turn = {-84, 0, 0}, turns = {84, 0, 0}, eased = true, planks(10.3),
      object "bridge3Door" { at = {0, 0, 10.3}, turn = {170, 0, 0}, turns = {-170, 0, 0}, eased = true, planks(10.3) } } },
  group { at = {0, roofHeight, 0}, turn = -45,
    view "camH3Roof" { at = {-6.5, 8.5, -16}, turn = {9, 14, 0} },
    zoom "zoomPortal" { at = {-1, 8, 22}, size = {16, 20, 2}, from = "camH3Roof" },
    view "viaPortal0" { at = {-2, 8, 4} }, view "viaPortal1" { at = {0, 8, 20} } },
}

-- The fourth house: a cube track on its roof, and inside the scales with the gear ---------------------------------------

-- The note's wheels have the same colours and slots.
roofTurntables = {
  { at = {1.15, 2.3, 0}, entry = 45, exit = 225, slot = 0, color = "red" },
  { at = {-1.15, 0, 0}, entry = 45, exit = 135, slot = 270, color = "blue" },
  { at = {1.15, -2.3, 0}, entry = 315, exit = 225, slot = 45, color = "green" },
}

-- Where each note wheel's gap must point, clockwise from up: at the note, which the wheels stand round.
noteWheelFacing = {180, 90, 0}

-- The note wheels as they stand when the note shows, at `size` of the stone's, with the note's sign between them.
function wheelsSolved(size)
  return group { scale = {size, size, 1}, glyph { at = {0, 0, -0.05}, sign = "page", size = 1.5, weight = 0.16, color = "dark" },
    each(roofTurntables, function(plan, number)
      return disc { at = clock(noteWheelFacing[number] + 180, 1.6, -0.02), turn = {0, 0, -noteWheelFacing[number]}, radius = 1.3,
                    depth = 0.04, bevel = 0, arc = {48, 312}, sides = 14, color = plan.color }
    end) }
end

local house4 = {
  shell(4, 0xB4D49C, -1), frontDoor(4), shapeDoor(4, "square"), wayIn("zoomH4B3", 4),
  group { at = {0, 0.1, 5.6},
    balance("B3", { from = "camH4B3", weights = 4, tilt = 1,
      prize = item "gearPickUp" { at = space.add(scaleCasket, {0, 0, -0.1}), pose = {0, 0, 0, 169, 128, -115, 20}, from = "camH4B3", gear { radius = 0.78, teeth = 8, depth = 0.3, color = "gold", glow = 0.2 } } }),
    casket("B3Door", scaleCasket, 1.9) },
  scaleView("camH4B3", 5.6),
  jar "Pot41" { at = {4.9, 0.1, 4}, shards = 3, style = 3, from = "camH4B3" },

  group { at = {1.6, roofHeight, 5.4},
    stele { at = {0, 0, 0.4}, size = {8.8, 13.8, 1},
      -- The stone at the end of the street, whose wheels follow these turntables, as it stands when its note shows.
      mural { at = {0, 16, -0.1}, size = {4.2, 4.2}, depth = 0.2, wheelsSolved(0.52) } },
    object "X2" { at = {0, 7.3, 0},
      panel "X2Frame" { size = {7.2, 11.4},
        cubeTrack("X2", { from = "camH4X2", radius = 1.42, tables = roofTurntables, start = {2.75, 5.05, 0}, goal = {-0.45, -5.1, 0} }),
        casket("X2Door", {-2.2, 4.2, 0}, 1.9) },
      shapePrize("square", {-2.2, 4.2, 0}, 11, "camH4X2") },
    view "camH4X2" { at = {0, 7.3, -22} },
    zoom "zoomH4X2" { at = {0, 7, 0}, size = {9, 14, 2}, from = "camH4Roof" } },
  roofZoom("zoomH4X2Alt", "camCross01"),
  view "viaH4X2" { at = {1, roofHeight + 8, -16} },
  group { at = {0, roofHeight, 0}, turn = 45,
    view "camH4Roof" { at = {-7, 8.5, -14}, turn = {10, 56, 0} },
    zoom "zoomH3Roof" { at = {22, 4, 0}, size = {20, 14, 10}, from = "camH4Roof" },
    view "viaH3Roof0" { at = {17, 8.5, -3}, turn = {8, 75, 0} },
    -- Its own house may be up or down: the bridge is in the picture either way.
    view "camB2Cinematic" { at = {17, 17, -28}, look = {23, 10, 0} } },
}

local function placed(name, side, z, parts) return object(name) { at = {side * houseX, 0, z}, turn = side * 45, parts } end

local function buildingBlock(name, houses)
  return object(name) { at = {0, -sunkenBy, 0}, slides = {0, sunkenBy, 0}, eased = true, group { at = {0, 0.05, 0}, houses } }
end

buildingBlock("buildings1_4Zcontrol", { placed("house1", -1, nearHouses, house1), placed("house4", -1, farHouses, house4) })
buildingBlock("buildings2_3Zcontrol", { placed("house2", 1, nearHouses, house2), placed("house3", 1, farHouses, house3) })
