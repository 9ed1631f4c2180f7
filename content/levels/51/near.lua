-- The near rim: where the level begins, the two gear mechanisms at the bridge's head, the small keypads that raise the
-- ladders to the laser platforms, and the foot of the first left waterfall, whose ice holds the left gear.

view "camStart" { at = {0, 11, -88}, look = {0, 5, -40} }
view "camMain" { at = {0, 11, -64}, look = {0, 3, -20} }

zoom "startLeftZoom" { at = {-19, 5, -30}, size = {12, 10, 14}, from = "camMain" }
zoom "startRightZoom" { at = {19, 5, -30}, size = {12, 10, 14}, from = "camMain" }
zoom "startLeftMechZoom" { at = {-7, 3.5, -14}, size = {6, 7, 4}, from = "camMain" }
zoom "startRightMechZoom" { at = {7, 3.5, -14}, size = {6, 7, 4}, from = "camMain" }
zoom "overBridge1Zoom" { at = {0, 1, 0}, size = {8, 4, 20}, from = "camMain" }
view "camOverBridge" { at = {0, 8, 12}, look = {0, 4, 40} }

-- A gear mechanism on its stand: the wheel on the left winds it, the gear goes onto the bare axle on the right, and
-- the iron gear above meshes with it and drives the rod to the bridge.
local function mechanism(side, names)
  local x = side * 7
  return group { at = {x, 0, -14},
    object(names.holder) { block { size = {6.5, 6.5, 1.6}, color = "stone", top = "snow" },
      group { at = {1.4, 6.4, -0.2}, tube { path = {{0, 0, 0}, {-side * 5, -4, 14}}, radius = 0.25, color = "iron" } } },
    wheel(names.wheel) { at = {-1.4, 3.2, -0.8}, radius = 1.35, spokes = 5, turns = {0, 0, -288}, from = names.camera, touch = 0.3 },
    -- The wheel winds only clockwise.
    glyph { at = {-1.4, 5.55, -0.82}, sign = "clockwise", size = 1.3, color = "ink" },
    socket(names.gear) { at = {1.6, 2.6, -0.8}, size = 1.6, from = names.camera },
    object(names.placed) { at = {1.6, 2.6, -1.1}, turns = {0, 0, 288}, gear { radius = 1.1, depth = 0.4, color = "bronze" } },
    object(names.exists) { at = {1.6, 4.8, -0.9}, turns = {0, 0, -288}, gear { radius = 1.05, depth = 0.4 } },
    view(names.camera) { at = {0, 4.5, -8.5}, look = {0, 3.5, 0} },
  }
end
mechanism(-1, { holder = "leftStartHolder", wheel = "leftWheelStart", gear = "leftGear", placed = "leftGearPlaced",
                exists = "leftGearExist", camera = "camLeftMechaStart" })
mechanism(1, { holder = "rightStartHolder", wheel = "rightWheelStart", gear = "rightGear", placed = "rightGearPlaced",
               exists = "rightGearExist", camera = "camRightMechaStart" })

-- A small keypad on its stone, with its pattern above it, seen from its own viewpoint. Its ladder rises against the
-- laser's pillar beside it.
local function smallKeypad(side, o)
  return group { at = {side * 22, 0, -36}, turn = side * -20,
    object(o.holder) { block { size = {6, 7.5, 1.2}, color = "stone", top = "snow" },
      group { at = {0, 5.6, -0.62}, patternMural(o.pattern, { step = 0.7 }) },
      group { at = {0, 2.4, -0.62}, buttonGrid { rows = 2, columns = 3, step = 1.5, size = 1.2, names = o.names, from = o.camera } } },
    view(o.camera) { at = {0, 4.2, -8.5}, look = {0, 4, 0} },
  }
end
smallKeypad(-1, { holder = "mirrorP1Holder", pattern = {".#.", ".#."}, camera = "camPuzzle1Left",
                  names = {"mirrorPB1", "mirrorPB2", "mirrorPB3", "mirrorPB4", "mirrorPB5", "mirrorPB6"} })
smallKeypad(1, { holder = "mirrorP2Holder", pattern = {"##.", "#.#"}, camera = "camPuzzle1Right",
                 names = {"mirror2PB1", "mirror2PB2", "mirror2PB3", "mirror2PB4", "mirror2PB5", "mirror2PB6"} })

view "camBottomleft" { at = {-10, 7, -42}, look = {-22, 4, -28} }
view "camBottomRight" { at = {10, 7, -42}, look = {22, 4, -28} }
zoom "puzzle1LeftZoom" { at = {-22, 4, -36}, size = {7, 8, 3}, from = "camBottomleft" }
zoom "puzle1RightZoom" { at = {22, 4, -36}, size = {7, 8, 3}, from = "camBottomRight" }

-- The pillars of the laser platforms, and the ladders that the small keypads raise against them.
local function pillar(side, o)
  local at = side < 0 and lasers.left.at or lasers.right.at
  return group { at = {at[1], 0, at[3]},
    cylinder { radius = 2.6, height = at[2] - 0.6, sides = 12, color = "stone" },
    object(o.ladder) { at = {0, -at[2], -2.9}, slides = {0, at[2], 0}, eased = true,
      each({-1, 1}, function(s) return box { at = {s * 0.8, at[2] / 2, 0}, size = {0.25, at[2], 0.25}, color = "wood" } end),
      each(1, 7, function(i) return box { at = {0, i * at[2] / 8, 0}, size = {1.6, 0.18, 0.18}, color = "wood" } end) },
    zoom(o.zoom) { at = {0, at[2] / 2, -3}, size = {4, at[2] + 2, 3}, from = o.from },
    view(o.via1) { at = {0, 2.5, -6.5}, look = {0, 6, -2.9} },
    view(o.via2) { at = {0, at[2] + 4.5, -3.5}, look = {0, at[2] + 3, 4} },
    view(o.action) { at = {side * -6, 7, -14}, look = {0, 4, -2.9} },
  }
end
pillar(-1, { ladder = "laddersRiseLeft", zoom = "laddersLeftZoom", from = "camBottomleft", via1 = "camLeftLadderVia1",
             via2 = "camLeftLadderVia2", action = "camPuzzle1LeftAction" })
pillar(1, { ladder = "laddersRiseRight", zoom = "laddersRightZoom", from = "camBottomRight", via1 = "camRightLadderVia1",
            via2 = "camRightLadderVia2", action = "camPuzzle1RightAction" })

-- At the foot of the first left waterfall a block of ice holds the left gear, its top half standing out of the ice in
-- sight of the way up to the laser, until a hot beam melts it.
iceBlock "iceTop" { at = {-25.5, 0, -17}, size = {3.4, 3, 3.4}, cracks = 0 }
item "item_gearPickupLeft" { at = {-25.5, 2.9, -17}, turn = {-10, -40, 0}, slides = {0, 1.6, 0}, eased = true, from = "camGearPickup",
  pose = {0, 0, 0, -168.5, -154.8, -51, 7}, gear { radius = 0.9, depth = 0.35, color = "bronze" } }
zoom "gearPickupZoom" { at = {-25.5, 2, -17}, size = {5, 5, 5}, from = "camBottomleft" }
-- The ice that holds the gear, and the fall beside it whose ice a pick climbs.
view "camGearPickup" { at = {-21, 6, -31}, look = {-26.9, 3.8, -22.9} }
view "camGearLeftAction" { at = {-19, 6, -25}, look = {-25.5, 2, -17} }

-- The climb up the frozen fall: half way, and over its top to the cliff where the third note lies.
zoom "climbPickZoom" { at = {-28.8, 5, -24}, size = {1.5, 8, 6}, from = "camGearPickup" }
view "camClimb1" { at = {-21.5, 13, -12}, look = {-31, 17, -25} }
-- A tablet at the fall's foot: a pick is what climbs its ice.
group { at = {-29.5, 0, -19.2}, turn = -50,
  block { size = {2.4, 2.6, 0.6}, color = "stone", top = "snow" },
  group { at = {0, 3.9, -0.1},
    mural { size = {2.6, 2.6}, face = "pale", border = "dark",
      stroke { points = {{-0.7, -0.9}, {0.45, 0.55}}, width = 0.16, color = "ink" },
      stroke { points = arc(0.9, -60, 60, 0.1, -0.25), width = 0.2, color = "ink" },
      stroke { points = {{-0.85, 0.75}, {-0.55, 0.95}, {-0.25, 0.75}}, width = 0.1, color = "ice" } },
    -- Below it, where the pick is found: on the gate's step, once the gate's key is in.
    group { at = {0, -1.75, -0.25},
      glyph { at = {-0.75, 0, 0}, sign = "key", size = 0.6, color = "ink" },
      glyph { at = {0, 0, 0}, turn = {0, 0, -90}, sign = "arrow", size = 0.45, color = "ink" },
      glyph { at = {0.75, 0, 0}, sign = "portal", size = 0.6, color = "ink" } } } }
zoom "climbPick2Zoom" { at = {-28.8, 17, -24}, size = {1.5, 8, 6}, from = "camClimb1" }
view "camClimbVia" { at = {-29, 24, -24}, look = {-36, 28, -24} }
view "camClimb2" { at = {-34, 31, -24}, look = {-40, 27, -12} }
-- The ledge beside the fall's top, where the third note lies, with the stones of an old cairn.
group { at = {-39.5, 0, -13.5},
  block { at = {0, 20.5, 0}, size = {7.5, 6.5, 7}, color = "rock", top = "snow" },
  boulder { at = {-2.2, 27, 1.8}, size = {1.7, 1.2, 1.5} },
  boulder { at = {-2.3, 28.1, 1.7}, size = {1.1, 0.8, 1}, seed = 2 } }
zoom "topGoZoom" { at = {-39, 28, -15}, size = {5, 3, 5}, from = "camClimb2" }
view "camNote3" { at = {-37, 31, -19}, look = {-39, 27.2, -14} }
note "note3" { at = {-39, 28, -14}, turn = {-32, -24, 0}, from = "camNote3" }

jar "pot1" { at = {-6, 0, -40}, shards = {"pot1_3", "pot1_2", "pot1_1"}, from = "camMain" }
jar "pot2" { at = {7, 0, -44}, shards = {"pot2_1", "pot2_2", "pot2_3"}, from = "camMain" }
