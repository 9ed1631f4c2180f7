-- To the left of the first fork: two tile panels, and the garden with the seed chest, the well and the beds.

local keyPose = {0, 0, -0.025, -56, -125, -157, 12}
local upperTerrace = 19

local function tileCourt(number, at, turn, from, reward)
  return group { at = at, turn = turn, tileWall(number, reward), wallView("camB" .. number),
    paving { at = {0, 0.03, -6}, size = {13, 14} }, grove { points = {{-7.6, 5, 25}, {7.6, 5, 27}} },
    from and zoom("zoomB" .. number) { at = {0, 9, -1}, size = {12, 19, 2}, from = from } }
end

-- A stalk with one great round leaf to step on.
local padPlant = piece({ height = 6 }, function(o)
  local h = o.height
  return { tube { path = {{0, -0.5, 0}, {0.5, h * 0.35, 0}, {-0.4, h * 0.7, 0}, {0, h - 0.5, 0}}, radii = {0.8, 0.55, 0.45, 0.5}, color = "leafDark" },
           lathe { at = {0, h, 0}, sides = 10, color = "leafLight", mottle = 0.06, profile = {{0, -0.9}, {2.6, -0.3}, {3, 0.3}, {2.6, 0}, {0, 0}} },
           lump { at = {1.8, h + 0.4, -1.4}, size = 1.3, color = "blossom", glow = 0.2 }, fern { size = 3 } }
end)

local bed = piece({ size = false, soil = "soil" }, function(o)
  return { block { size = {o.size[1], 0.9, o.size[2]}, color = "pale" }, block { size = {o.size[1] - 1.2, 1, o.size[2] - 1.2}, color = o.soil } }
end)

local function seedChest()
  return {
    paving "seedChestFloor" { at = {0, 0.03, -2}, size = {12, 13} },
    object "seedChest" {
      block { size = {9, 4.4, 4.4}, color = "stone" }, block { at = {0, 4.4, 1.8}, size = {8, 4.4, 0.6}, color = "bark" },
      -- Drawers for seed, all alike, so that nobody reads an order into them.
      each({-1, 1}, function(side) return block { at = {side * 3.2, 4.4, 0}, size = {2, 4.4, 4}, color = "wood",
        each(0, 2, function(i) return group { at = {0, 0.9 + i * 1.3, -2}, plate { size = {1.5, 1}, depth = 0.12, color = "bark", tone = 1.15 },
          disc { at = {0, 0, -0.12}, radius = 0.14, depth = 0.12, sides = 8, color = "bark", tone = 0.8 } } end) } end),
      roof { at = {0, 8.8, 0}, size = {7.4, 2, 3.4}, style = "pyramid" },
      box "seedChestDoor" { at = {0, 8.8, -1.8}, size = 0.1, plate { at = {0, -2.2, 0}, size = {4.4, 4.4}, color = "bronze" },
                            glyph { at = {0, -2.2, -0.3}, sign = "leaf", size = 2.8, color = "gold" } } },
    item "seedling" { at = {0, 4.4, -0.2}, pose = {-0.022, -0.095, -0.185, 252, 39, -38, 4}, from = "camSeeds",
      cylinder { radius = 0.6, height = 1, taper = 1.35, sides = 8, color = "clay" }, tube { path = {{0, 1, 0}, {0, 2, 0}}, radius = 0.08, color = "leaf" },
      each({-40, 40}, function(lean) return leafKey { at = {-lean / 80, 2.3, 0}, turn = {0, 0, lean}, scale = 0.6 } end) },
    -- Three locks alike, as the three keys are: any key opens any lock.
    each(1, 3, function(i)
      return socket("keyTarget0" .. i) { at = {(i - 2) * 2.7, 2.4, -2.2}, size = 1.7, sign = "key", touch = 0.25, from = "camSeeds",
        key("keyPlaced0" .. i) { at = {0, 0, -0.4}, scale = 0.8, turn = {-30, 0, 0} } }
    end),
    view "camSeeds" { at = {0, 7.5, -14.5}, look = {0, 5.4, 0} },
    zoom "zoomSeeds" { at = {0, 6, 0}, size = {10, 12, 5}, from = { "camCrossGarden", "camCrossWell" } },
  }
end

-- The wheel's channel joins the spring above it to the pipe that waters the bed. It starts half a turn from there.
local function wateringWheel()
  local function channel(points, color) return { stroke { points = points, width = 0.8, color = "gold" }, stroke { points = points, width = 0.5, coat = 2, color = color } } end
  return {
    stele "garden2Puzzle" { size = {9, 12.4, 1.6},
      group { at = {0, 7.6, 0}, channel({{0, 4.4}, {0, 3}}, "spring"), channel({{-3, 0}, {-4.2, 0}}, "black"), ticks { radius = 3.05, length = 0.25 },
        glyph { at = {1.3, 3.9, 0}, sign = "drop", size = 1, color = "blue" }, glyph { at = {-3.7, 1.1, 0}, sign = "leaf", size = 1.1, color = "leafDark" },
        disc "garden2Rotate" { radius = 2.9, depth = 0.4, color = "slate", turns = {0, 0, -360}, frames = 96,
          group { at = {0, 0, -0.4}, channel({{0, 2.6}, {0, 0}, {-2.6, 0}}, "black") },
          ball "winchGarden2" { at = clock(135, 2, -0.9), radius = 0.62, sides = 10, color = "turquoise", touch = 0.6, from = "camPlantRight" } } } },
    tube { path = {{-4.4, 7.6, 0.6}, {-5.4, 7.6, 0.6}, {-5.4, 1.4, 0.6}, {-5.4, 1.4, 9}}, radius = 0.4, color = "bronze" },
    -- A hatch in the foot of the stone, not a part of the wheel's own puzzle: four turns against the clock swing it round to
    -- bring out the page on its back.
    box "NoteHatch" { at = {0, 2.6, -0.1}, size = {4.6, 2.6, 0.3}, color = "pale", turns = {0, 180, 0}, slides = {0, 0, -0.2}, eased = true,
      group { at = {0, 0, -0.15},
        frame { size = {4.2, 2.2}, width = 0.16, depth = 0.08, color = "trim", tone = 0.9 },
        -- Four whole turns, one sign for each.
        each(0, 3, function(i) return glyph { at = {-1.5 + i % 2 * 0.8, 0.42 - i // 2 * 0.84, 0}, sign = "anticlockwise", size = 0.7, color = "trim" } end),
        glyph { at = {0.2, 0, 0}, turn = {0, 0, -90}, sign = "arrow", size = 0.6, color = "trim" },
        -- A picture of a page as the notes look, behind the hatch.
        group { at = {1.2, 0, 0}, turn = {0, 0, -8}, scale = {0.8, 0.8, 1},
          patch { points = {{-0.75, -1}, {-0.8, 0.95}, {0.45, 1.02}, {0.78, 0.68}, {0.74, -0.96}}, coat = 2, color = "paper" },
          each(0, 3, function(i) return stroke { points = {{-0.5, 0.58 - i * 0.3}, {0.45, 0.6 - i * 0.3}}, width = 0.09, coat = 3, color = "dark" } end),
          patch { at = {0.4, -0.7, 0}, points = regular(8, 0.2), coat = 3, color = "red" } } },
      note "note3" { at = {0, 0, 0.22}, turn = 180, from = "camPlantRight" } },
    view "camPlantRight" { at = {0, 7, -13.5}, look = {0, 6.4, 0} },
    zoom "zoomPlantRight" { at = {0, 6, 0}, size = {9, 13, 3}, from = { "camCrossGarden", "camCrossPlants" } },
  }
end

group { at = {-5, 0, 34}, turn = -40,
  view "camCrossB1" { at = {0, 8, 0}, look = {0, 8.5, 32} },
  trail { points = {{0, -3}, {2, 16}, {8, 32}, {7, 52}, {0, 68}, {0, 86}} },
  tileCourt(1, {-8.5, 0, 33}, -14, "camCrossB1", item "keyPickup02" { pose = keyPose, from = "camB1", key {} }),
  hedge { at = {-23, 0, 32}, size = {16, 8, 3} }, hedge { at = {22, 0, 32}, size = {16, 8, 3} },
  gardenArch({8, 0, 32}, "leaf", "zoomCrossB2", "camCrossB1"),
  meadow { at = {8, 0, 17}, size = {6, 12}, count = 11 }, meadow { at = {-5, 0, 15}, size = {6, 7}, count = 7 },
  jar "Pot31" { at = {-3.6, 0, 17}, shards = 3, from = "camCrossB1" },

  view "camCrossB2" { at = {8, 8, 36}, look = {8, 8, 68} },
  tileCourt(2, {17, 0, 69}, 14, "camCrossB2", item "keyPickup03" { pose = keyPose, from = "camB2", key {} }),
  hedge "B2" { at = {31, 0, 67}, size = {16, 8, 3} }, hedge { at = {-14, 0, 68}, size = {16, 8, 3} },
  gardenArch({0, 0, 68}, "tree", "zoomCrossGarden", "camCrossB2"), meadow { at = {1, 0, 51}, size = {5, 9}, count = 9 },
  note "note2" { at = {12.2, 0.6, 51}, turn = {55, 10, 0}, scale = 0.9, from = "camCrossB2" },
  boulder "rockNote2" { at = {12.5, 0, 51.2}, size = {3.2, 2.8, 3}, slides = {2.4, 0, 2}, turns = 50, eased = true },
  object "SpearPlantNote2" { at = {11.8, 0, 49}, turns = {0, 0, -75}, eased = true, each(1, 3, function(i) return tuft { at = {i * 0.4 - 0.8, 0, 0}, scale = 2.4, color = "leafDark" } end) },
  patch { at = {10.3, 0.2, 48.2}, turn = {75, 25, 0}, points = rectangle(0.6, 0.7), color = "paper" },
  zoom "note2Target" { at = {12.2, 1.6, 50.4}, size = {4, 4, 5}, from = "camCrossB2" },

  view "camCrossGarden" { at = {0, 10, 72}, look = {-2, 8, 110} },
  meadow { at = {-7, 0, 90}, size = {8, 12}, count = 11 }, meadow { at = {12, 0, 94}, size = {8, 10}, count = 9 },
  trail { points = {{0, 86}, {-14, 102}} }, trail { points = {{0, 86}, {12, 108}, {14, 124}} },
  heap "SSheap" { at = {4.6, 0, 88}, size = {4, 1.8, 4}, slides = {0, -4.6, 0}, eased = true,
    water "SSwater" { at = {0, 1.85, 0}, radius = 1 }, cylinder { at = {0, 1.2, 0}, radius = 1.15, height = 0.6, sides = 10, color = "spring" },
    object "SSflower" { at = {0, 1.8, 0}, tube { path = {{0, 0, 0}, {0.1, 1.6, 0}}, radius = 0.08, color = "leaf" },
      glyph { at = {0.1, 1.8, -0.1}, sign = "flower", size = 1.3, color = "red" } } },
  item "SSSymbol_2" { at = {4.6, 0.6, 88}, turn = {50, 0, 0}, scale = 0.85, pose = {0, 0, 0, -48, -112, 23, 4}, leafSymbol {} },
  zoom "SSplantTarget" { at = {4.6, 1.6, 88}, size = 4.4, from = "camCrossGarden" },

  group { at = {-22, 0, 116}, turn = -28,
    zoom "zoomCrossWell" { at = {0, 5, 4}, size = {30, 24, 1}, from = "camCrossGarden" },
    view "camCrossWell" { at = {9, 9, -31}, look = {9, 6.5, 0} },
    group { at = {17, 0, -2}, turn = 10, seedChest() },
    group { at = {1, 0, 0}, turn = 6,
      well { name = "wellGarden", number = 2, from = "camWell2handle", rope = {100, 300}, ways = { {"anticlockwise", "down"}, {"clockwise", "up"} },
             crank = crank "wellGardenHandle" { touch = crankGrip, from = "camWell2handle" } },
      zoom "zoomWell2handle" { at = {0, 7, 0}, size = {8, 14, 5}, from = { "camCrossGarden", "camCrossWell" } } },
    hedge { at = {-4, 0, 8}, size = {38, 8, 3} }, hedge { at = {-22, 0, -10}, turn = -90, size = {34, 8, 3} },
    grove { points = {{-16, 12, 28}, {0, 13, 30}, {12, 12, 26}, {-26, -6, 26}} },
    border { at = {-17, 0, -12}, turn = 90, length = 20, color = "violet" }, paving { at = {0, 0.01, -13}, size = {16, 10}, worn = 0.08, stone = 5 },
    jar "Pot33" { at = {9, 0, -7}, shards = 3, from = "camCrossWell" } },

  group { at = {14, 0, 130}, turn = 8,
    zoom "zoomCrossPlants" { at = {0, 0, -13}, size = {24, 1, 20}, from = "camCrossGarden" },
    view "camCrossPlants" { at = {0, 10, -31}, look = {0, 9, 10} },
    hedge { at = {23, 0, 2}, turn = 90, size = {40, 8, 3} },

    border { at = {6, 0, -17}, turn = 90, length = 10 }, border { at = {-9, 0, -11}, length = 8, color = "yellow" },
    tree { at = {-20, 0, 12}, kind = "round", leaves = "blossom", height = 20 },
    group { at = {-8, 0, 0},
      bed "garden1" { size = {11, 15}, soil = "sand",
        padPlant "garden1Plant1" { at = {-1.6, 1, -3}, height = 2.6 }, padPlant "garden1Plant2" { at = {2.4, 1, 0.6}, height = 5.2 },
        padPlant "garden1Plant3" { at = {-0.6, 1, 5}, height = 7.8 } },
      block "garden1water" { at = {0, 0.5, 0}, size = {9.6, 0.4, 13.6}, color = "soil", tone = 0.8, slides = {0, 0.16, 0} },
      each({{-1.6, -3}, {2.4, 0.6}, {-0.6, 5}}, function(p) return cylinder { at = {p[1], 1, p[2]}, radius = 0.9, height = 0.1, sides = 8, color = "ink" } end),
      each({"leaf", "drop"}, function(sign, i)
        return mural { at = {i * 3 - 4.5, 1.2, -7.8}, size = {1.6, 1.6}, border = "trim", glyph { sign = sign, size = 1.3, color = i == 1 and "leafDark" or "blue" } }
      end),
      zoom "garden1seedsWater" { at = {0, 2, 0}, size = {11, 4, 16}, from = "camPlantLeft" },
      zoom "zoomPlantLeft" { at = {0, 2, 0}, size = {11, 5, 15}, from = { "camCrossGarden", "camCrossPlants" } },
      view "camPlantLeft" { at = {0, 10, -20}, look = {0, 3.6, 0} } },
    group { at = {10, 0, -2}, turn = 8, wateringWheel() },

    bed "garden2" { at = {1, 0, 16}, size = {20, 14}, each({{-6, -5, 10.4, 0.8}, {-1, -2, 12.8, 1.05}, {3.6, 1, 15.2, 1}, {-0.6, 4.4, 17.6, 0.95}}, function(p, i)
      return padPlant("garden2Plant" .. i) { at = {p[1], 1, p[2]}, height = p[3], localScale = p[4] }
    end) },
    padPlant "garden3Plant1" { at = {16, 0, 15}, height = 5 },
    zoom "zoomPlantStairs" { at = {0, 12, 14}, size = {16, 22, 4}, from = { "camCrossGarden", "camCrossPlants" } },
    view "camPlantStairs" { at = {-1, 17, -12}, look = {0, 15, 24} },
    zoom "zoomB3" { at = {0, 21, 22}, size = {18, 28, 2}, from = "camPlantStairs" },
    terraces { at = {0, 0, 44}, size = {54, 38}, storeys = 1, height = upperTerrace, fall = false },
    paving { at = {0, upperTerrace - 0.02, 42}, size = {22, 26}, stone = 6 }, hedge { at = {0, upperTerrace, 58}, size = {34, 6, 3} },
    tileCourt(3, {0, upperTerrace + 0.1, 50}, 0, nil,
      item "keyLeafPickup1" { pose = {0.015, -0.025, -0.025, -60, -103, -121, 11}, from = "camB3", leafKey {} }) },
}
