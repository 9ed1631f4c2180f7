-- The ground: a crossroad with the river's pistons on the left, the teleport ahead, and its dial on the right.

local landing = {
  island "StartingGround" { at = {-8, 0, 30}, size = {170, 190}, depth = 10, squareness = 4, growth = 0.35, rings = 4 },
  trail { points = {{2, -56}, {-1, -30}, {0, 4}, {0, 56}}, length = 3.6 },
  trail { points = {{-2, 14}, {-22, 36}}, width = 4 }, trail { points = {{2, 16}, {12, 30}}, width = 4 },
  grove { points = {{-17, -22, 24}, {18, -18, 26}, {34, 44, 26, 0}, {44, 14, 28, 0}, {-34, -2, 27}} },
  grove { kind = "cypress", points = {{-13, 80, 22}, {14, 82, 24}, {26, 66, 20}, {-20, 92, 26}} },
  meadow { at = {-8, 0, -30}, size = {9, 26}, count = 7 }, meadow { at = {8, 0, -30}, size = {9, 26}, count = 7 },
  meadow { at = {8, 0, 14}, size = {7, 14}, count = 6 }, meadow { at = {-8, 0, 38}, size = {7, 16}, count = 6 },
  arch "Cube" { at = {0, 0, -12}, opening = {11, 15}, seal = "CubeSeal", vines { at = {-3, 16, -1.4}, size = {5, 5} } },
  crag "BigCliff_0" { at = {70, -4, 70}, size = {44, 52, 50} },
  crag "BigCliff_1" { at = {-110, -10, 10}, size = {44, 46, 50} },
  crag "BigCliff_2" { at = {96, -10, 170}, size = {50, 64, 50} },

  view "camMain" { at = {1, 7.5, -46}, look = {0, 12, -12} },
  zoom "CrossroadZoom" { at = {0, 8, -12}, size = {15, 17, 2}, from = "camMain" },
  jar "Pot10" { at = {-5, 0, -22}, shards = 3, stem = "Pot1_", from = "camMain" },
  jar "Pot11" { at = {6, 0, -21}, shards = 3, from = "camMain" },

  view "camCrossroad" { at = {0, 8.5, -6}, look = {0, 9, 40} },
  note "note1" { at = {-4.8, 0.9, 17}, turn = {40, 10, 0}, from = "camCrossroad" },
  bush "rockNote1" { at = {-4.8, 0, 16}, size = 3.8, slides = {-3.2, 0, 1}, turns = {0, 0, 25}, eased = true, from = "camCrossroad",
    flowers { at = {0.4, 1.4, -1}, color = "white" },
    -- The corner of a page sticks out from under it, on the side of the path.
    group { at = {1.7, 0.25, -1.5}, turn = {84, 30, 0},
      plate { points = {{-0.9, -0.6}, {0.9, -0.6}, {0.9, 0.6}, {-0.9, 0.6}}, depth = 0.06, bevel = 0, color = "paper" },
      glyph { at = {0.2, 0, -0.08}, sign = "page", size = 0.9, color = "red" } } },
}

local teleport = {
  object "TeleportPlatoe" { at = {0, 0, 66},
    cylinder { radius = 10, height = 0.8, sides = 16, bevel = 0.15, color = "stone" }, cylinder { radius = 7.5, height = 1.6, sides = 16, bevel = 0.15, color = "paving" },
    teleportPad "Teleport1" { at = {0, 1.6, 0} },
    each({-1, 1}, function(side) return obelisk { at = {side * 7.4, 0.8, 3}, height = 15, sign = "spiral" } end) },
  teleportMotes("TeleportParticles", {0, 2.4, 66}),
  -- The line that leads from the dial to the pad.
  flat { at = {0, 0.16, 0}, stroke { points = {{14, 35}, {14, 52}, {6.5, 59}}, width = 0.6, color = "gold" } },
  zoom "TeleportZoom" { at = {0, 7, 62}, size = {18, 16, 6}, from = "camCrossroad" },
  view "camTeleport" { at = {0, 8.5, 44}, look = {0, 8, 66} },
  view "camTeleportCinema" { at = {8, 7, 44}, look = {0, 7, 66} },
  each({ "AcroStartZoom", "TeleportNoteZoom" }, function(name) return zoom(name) { at = {0, 6.5, 66}, size = {9, 11, 9}, from = "camTeleport" } end),
  jar "Pot12" { at = {-5.6, 0.8, 58.5}, shards = 3, from = "camTeleport" },

  -- The dial points at where the teleport leads: up at the acropolis, down at a page.
  lectern "TeleportKeyPedestal" { at = {14, 4.6, 33}, turn = 12, size = {5.6, 7.6}, height = 4.6, slope = 38,
    destination { at = {0, 2.85, 0}, place = "acropolis", size = 1.5 }, destination { at = {0, -2.85, 0}, place = "page", size = 1.5 },
    stroke { points = arc(2.35, 25, 145), width = 0.12, color = "pale" }, glyph { at = clock(148, 2.35), turn = {0, 0, -238}, sign = "arrow", size = 0.6, color = "pale" },
    dial "TeleportKeyBase" { radius = 1.8, pointer = false, turns = {0, 0, -180}, from = "camTeleportKey",
      plate { at = {0, 0, -0.6}, points = {{-0.5, 1.05}, {0, 2.05}, {0.5, 1.05}}, depth = 0.2, color = "turquoise" },
      socket { at = {0, 0, -0.66}, size = 1.5, sign = "key" },
      key "TeleportKeyPlaced" { at = {0, 0.3, -1.6}, turn = {-55, 0, 0}, stone = "violet" } } },
  zoom "TeleportKeyZoom" { around = "TeleportKeyPedestal", margin = 1, from = "camCrossroad" },
  view "camTeleportKey" { facing = "TeleportKeyPedestal", distance = 12, pitch = -12, shift = {0, 0.6, 0} },
}

-- The pistons' way is long enough for them to keep up with the finger, which drags 2.5 units for it.
local pistonTravel, pillarTravel = 4, 9

local function riverPillar(number, top)
  return pillar("RiverPillar" .. number) { at = {-16 + number * 5.4, top - 14, 32}, size = {4.4, 14, 4.4}, color = number < 4 and "pale" or "stone",
    slides = number < 4 and {0, pillarTravel, 0}, number < 4 and pips { at = {0, 11.6, -2.2}, count = number, size = 2, color = "trim" } }
end

local function piston(number)
  local at = {(number - 2) * 2, -pistonTravel / 2, 0}
  return { track { at = at, to = {0, pistonTravel}, stops = 4, width = 0.22 },
           pips { at = space.add(at, {0, -1.2, 0}), count = number, size = 0.9, color = "pale" },
           slider("PistonMid_" .. number) { at = at, size = 1.15, slides = {0, pistonTravel, 0}, from = "camRiverCtrl" } }
end

local river = group { at = {-22, 0, 30}, turn = -38,
  flat { at = {-4, 0.05, 32}, patch { points = rectangle(70, 15, 4), color = 0x2C7C84 } },
  water { at = {-4, 0.35, 32}, size = {66, 13} },
  each(-6, 5, function(i)
    return each({24.6, 39.4}, function(z) return boulder { at = {i * 5.6 + jitter(1), 0, z}, size = {random(4, 4.9), 1.8, 3}, top = "moss" } end)
  end),
  crag "BigCliff_3" { at = {-4, -2, 60}, size = {62, 36, 34} },
  each({{"WaterfallAnimated", -9, 7}, {"WaterfallAnimated2", -19, 3.5}, {"WaterfallAnimated3", 1, 3}}, function(fall)
    return waterfall(fall[1]) { at = {fall[2], 27, 44.5}, turn = {10, 0, 0}, size = {fall[3], 27} }
  end),
  group { at = {-9, 0.5, 39}, components = { import("kit/particles").mist { scale = 1.6 } } },
  each(1, 3, function(number) return riverPillar(number, 0.8) end), riverPillar(4, 12.8),

  terrace "Cylinder" { at = {13, 13, 32}, size = {10, 12}, depth = 13, course = 4 },
  stele "TeleportKeyHook" { at = {13, 13, 35}, size = {5, 8, 1.4},
    glyph { at = {0, 6.8, 0}, sign = "spiral", size = 1.4, color = "trim" },
    tube { path = {{0, 5, 0}, {0, 5, -0.9}}, radius = 0.14, color = "bronze" },
    item "TeleportKeyPickUp" { at = {0, 4.1, -0.6}, scale = 1.2, pose = keyPose, from = "camRiverKey", key { stone = "violet" } } },
  jar "Pot21" { at = {9.8, 13.1, 33}, from = "camRiverKey" },

  -- The table shows the stair that its pistons must make.
  lectern "TableMidMiddle" { at = {-4, 4.2, 14}, size = {7, 7.6}, height = 4.2, slope = 48, each(1, 3, piston),
    stroke { at = {0, -pistonTravel / 2, 0}, width = 0.1, color = "turquoise",
             points = each({{-3.2, 0}, {-3, 0}, {-3, 1}, {-1, 1}, {-1, 2}, {1, 2}, {1, 3}, {3, 3}, {3, 3.07}},
                           function(p) return {p[1], p[2] * pistonTravel / 3} end) } },
  paving { at = {0, 0, 12}, size = {22, 18}, worn = 0.08 },
  fern { at = {7, 0, 20} }, fern { at = {-12, 0, 21} },

  zoom "RiverZoom" { at = {0, 7, 24}, size = {30, 16, 4}, from = "camCrossroad" },
  view "camViaCrossroad1" { at = {-4, 12, -22}, turn = 14 },
  view "camRiver" { at = {0, 16, -9}, look = {0, 7, 32} },
  zoom "RiverCtrlZoom" { around = "TableMidMiddle", margin = 1, from = "camRiver" },
  view "camViaRiver1" { at = {-1.5, 16, -4}, turn = {19, -2, 0} }, view "camViaRiver2" { at = {-3, 15.5, 0}, turn = {26, 0, 0} },
  -- High enough to see the pillars rise behind the table.
  view "camRiverCtrl" { at = {-4, 15, 3}, look = {-4, 7.6, 14} },
  zoom "RiverKeyZoom" { at = {5, 13, 31}, size = {26, 20, 4}, from = "camRiver" },
  view "camRiverKey" { at = {12.4, 19, 23}, look = {12.4, 17, 35} },
  jar "Pot20" { at = {5.5, 0.1, 17}, stem = "Pot2_", from = "camRiver" },
}

return { landing, teleport, river }
