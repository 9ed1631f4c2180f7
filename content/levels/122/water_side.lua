-- To the right of the first fork: the pool with its house and well, and the path of the water panels.

group { at = {17, 0, 33}, turn = 25,
  view "camCross2" { at = {0, 8, 0}, look = {0, 8.5, 32} },
  trail { points = {{0, -3}, {0, 18}}, width = 6 }, paving { at = {0, 0.03, 26}, size = {30, 16} },
  gardenArch({-9, 0, 32}, "portal", "zoomCrossPool", "camCross2"), gardenArch({9, 0, 32}, "drop", "zoomCross3", "camCross2"),
  hedge { at = {-22, 0, 31}, size = {14, 7, 3} }, hedge { at = {22, 0, 30}, size = {14, 7, 3} },
  tree { at = {0, 0, 33}, height = 25 }, meadow { at = {-8, 0, 12}, size = {8, 10}, count = 10 }, meadow { at = {8, 0, 12}, size = {8, 10}, count = 10 },
  lathe { at = {0, 0, 26}, sides = 10, color = "pale", profile = {{1.6, 0}, {0.7, 0.8}, {0.6, 2}, {2.6, 3}, {2.6, 3.3}, {0, 3}} },
  group { at = {0, 3.2, 26}, components = { import("kit/particles").fountain { scale = 0.7 } } },
  view "viaCross3" { at = {9, 8, 30}, turn = 15 },
  jar "Pot13" { at = {-4, 0.1, 19}, shards = 3, from = "camCross2" },
}

-- The pool --------------------------------------------------------------------------------------------------------------

local rim = 4.4
local bucketPose = {0.05, -0.27, 0.015, -84, -33, 70, 9.5}

group { at = {22, 0, 70},
  view "camCrossPool" { at = {0, 11, 0}, look = {0, 7, 40} },
  trail { points = {{0, -3}, {0, 27}}, width = 6 },
  meadow { at = {-8, 0, 17}, size = {8, 10}, count = 10 }, meadow { at = {8, 0, 16}, size = {8, 8}, count = 8 },
  grove { points = {{-15, 62, 28}, {15, 58, 26}, {-14, 90, 34}, {13, 88, 34}, {24, 48, 28}, {30, 34, 24}} },
  each({-1, 1}, function(side) return border { at = {side * 5.6, 0, 20}, turn = 90, color = "white" } end),
  paving { at = {0, 0.03, 52}, size = {16, 36}, color = "sand", tone = 0.85, stone = 3.4 },
  each({-1, 1}, function(side) return wall { at = {side * 8.6, 0, 52}, turn = 90, size = {36, rim - 0.8, 1.4}, course = 3.6 } end),
  wall { at = {0, 0, 33.3}, size = {18.6, rim - 0.8, 1.4}, course = 3.6 },
  stairs { at = {0, 0, 27}, size = {7, rim, 5.4} }, stairs { at = {0, 0, 62}, size = {9, rim, 8} },
  water "poolWater" { at = {0, rim - 0.7, 52}, size = {16, 36}, slides = {0, 0.5 - rim, 0}, frames = 150 },
  zoom "zoomPool" { at = {0, 7, 38}, size = {14, 14, 4}, from = "camCrossPool" },
  view "viaPool1" { at = {0, 11, 30} },
  view "camPool" { at = {0, 8, 39}, look = {0, 5.5, 62} },
  boulder { at = {-2, 0, 51}, size = {3, 1.6, 2.6}, top = "moss" },
  item "wellHandlePickup" { at = {-1.2, 1.3, 50}, turn = {20, -20, 50}, pose = {0.15, -0.07, -0.35, 158, -9, 20, 9}, from = "camPool", crank {} },
  -- Its note is left standing where it stood once it breaks, turned to the view.
  jar "Pot41" { at = {3.6, 0.15, 52}, turn = -45, style = 1, from = "camPool", shows = true,
    holds = note "note1" { at = {0, 0.72, 0}, turn = 45, scale = 0.65, from = "camPool" } },

  block { at = {0, 0, 86}, size = {22, rim, 32}, color = "stone" }, paving { at = {0, rim, 86}, size = {22, 32}, stone = 5 },
  zoom "zoomPortal" { at = {0, 12, 70}, size = {16, 18, 2}, from = "camPool" },
  portal "portal" { at = {0, rim, 92}, from = "camPortal",
    view "camPortal" { at = {0, 8, -25}, look = {0, 6.5, 0} }, view "camThroughPortal" { at = {0, 8.6, -1} } },
  each({-1, 1}, function(side) return bush { at = {side * 9, rim, 83}, size = 4, color = "blossom" } end),

  group { at = {-19, 0, 37}, turn = -25,
    house { at = {0, 0, 6}, size = {14, 13, 12}, front = {{8, 10}}, roof = "dome" }, vines { at = {-5.4, 13, -0.1}, size = {2.6, 9} },
    paving { at = {0, 0, -4}, size = {10, 8} },
    zoom "zoomHouse" { at = {0, 7, -1}, size = {13, 15, 2}, from = "camCrossPool" },
    view "viaHouse1" { at = {2, 9, -22} }, view "viaHouse2" { at = {0, 7.5, -10} },
    view "camHouse" { at = {0, 6.4, -9}, look = {0, 6, 10} },
    -- A full pool on the lever's left, an empty one on its right.
    panel "leverBase" { at = {0, 6.4, 9.9}, size = {7, 6.4},
      each({-1, 1}, function(side)
        return group { at = {side * 2.3, 2.2, 0}, stroke { points = {{-0.9, 0.6}, {-0.9, -0.6}, {0.9, -0.6}, {0.9, 0.6}}, width = 0.14, color = "pale" },
                       glyph { turn = {0, 0, side > 0 and 180 or 0}, sign = side < 0 and "waves" or "arrow", size = side < 0 and 1.2 or 0.9, color = "spring", glow = 0.4 } }
      end),
      stroke { at = {0, -2.4, 0}, points = arc(2, -28, 28), width = 0.3, color = "black" },
      lever "handle" { at = {0, -2.4, -0.5}, length = 2, turn = {0, 0, 28}, turns = {0, 0, -56}, from = "camHouse" },
      zoom "handleFw" { at = {0, -0.6, 0}, size = {5, 4, 0.2}, from = "camHouse", forward = "handle" } },
    tube { path = {{0, 3, 9.8}, {0, 0.5, 9.8}, {6, 0.5, 9.8}}, radius = 0.45, color = "bronze" },
    jar "Pot21" { at = {-3.4, 0.1, 8}, style = 2, scale = 0.85, from = "camHouse" },
  },

  group { at = {16, 0, 33}, turn = 25,
    well { name = "wellPool", number = 1, from = "camWell1handle", rope = {70, 233.45}, startsDown = true, ways = { {"anticlockwise", "up"} },
      crank = { socket "wellHandleTarget" { size = 0.9, corners = 4, touch = 0.7, from = "camWell1handle" },
                crank "wellHandlePlaced" { at = {0, 0, -0.1}, touch = crankGrip, from = "camWell1handle" } },
      spares = { item "bucketEmptyPickup" { at = {0, -2, 0}, pose = bucketPose, bucket {} },
                 item "bucketFullPickup" { at = {0, -2, 0}, pose = bucketPose, bucket { full = true } } } },
    hedge { at = {4, 0, 9}, size = {16, 6, 3} },
    zoom "zoomWell1Handle" { at = {0, 7, 0}, size = {9, 15, 6}, from = "camCrossPool" },
    view "viaWellPool1" { at = {-1, 10, -27} }, view "viaWellPool2" { at = {0, 9.4, -20} },
  },
}

-- The water panels ------------------------------------------------------------------------------------------------------

local function sword()
  return group { turn = {0, 0, -20}, prism { points = {{-0.22, -0.5}, {-0.27, 1}, {0, 1.4}, {0.27, 1}, {0.22, -0.5}}, depth = 0.14, bevel = 0.06, color = "turquoise", glow = 0.2 },
                 box { at = {0, -0.55, 0}, size = {0.95, 0.18, 0.24}, color = "gold" }, tube { path = {{0, -0.6, 0}, {0, -1.1, 0}}, radius = 0.11, color = "bark" },
                 gem { at = {0, -1.15, 0}, size = 0.3 } }
end

-- A thick stem with leaves along it.
local function creeper(path, radius)
  return { tube { path = path, radius = radius, sides = 5, color = "leafDark" }, each(path, function(p, i)
    return lump { at = space.add(p, {i % 2 * 1.6 - 0.8, 0, -radius}), size = {2.2, 1.3, 0.8}, color = i % 3 == 0 and "blossom" or "leafLight" }
  end) }
end

local cliff = 18

group { at = {43, 0, 60}, turn = 68,
  view "camCross3" { at = {0, 8, 0}, look = {0, 8.5, 34} },
  trail { points = {{0, -3}, {0, 16}, {-8, 24}, {-9, 36}} }, meadow { at = {-9, 0, 16}, size = {6, 10}, count = 9 }, meadow { at = {1, 0, 30}, size = {4, 8}, count = 6 },
  jar "Pot22" { at = {5, 0, 15}, from = "camCross3" },
  group { at = {10, 0, 35}, turn = 14,
    waterWall(1, item "sword" { pose = {-0.45, -0.24, 0, -43, 35, -45, 12.5}, from = "camA1", sword() }), wallView "camA1",
    paving { at = {0, 0.03, -6}, size = {13, 14} }, hedge { at = {14, 0, 2}, size = {16, 8, 3} }, grove { points = {{-7.5, 4, 26}, {8, 6, 28}} },
    zoom "zoomA1" { at = {0, 9, -1}, size = {12, 19, 2}, from = "camCross3" }, view "viaA1" { at = {-1, 8.5, -24} } },

  group { at = {-9, 0, 37}, turn = -8,
    gateway "vines" { size = {16, 15, 2}, opening = {8, 12} }, hedge { at = {-16, 0, 0}, size = {16, 9, 3} },
    each({"0", "1", "02", "3", "4", "5"}, function(name, i)
      local lean = i % 2 * 2 - 1
      return object("vines_" .. name) { at = {i * 1.3 - 4.55, 0, -1 - i % 3 * 0.5}, slides = {0, -13.5, 0}, turns = {0, 0, lean * 14}, eased = true,
        creeper(each(0, 5, function(k) return {lean * (k - 2.5) * 0.5 + sin(k * 110 + i * 50) * 0.5, k * 2.4, 0} end), 0.32) }
    end),
    zoom "zoomVines" { at = {0, 8, -1}, size = {14, 17, 4}, from = "camCross3" },
    view "viaVines" { at = {2, 8, -27} }, view "camVines" { at = {0, 7.5, -18}, look = {0, 7.5, 0} },
    zoom "vinesCol" { at = {0, 6, -1.6}, size = {9, 12, 3}, from = "camVines" },
    zoom "zoomA2" { at = {0, 6, 1}, size = {8, 12, 1}, from = "camVines" },
    trail { points = {{0, 0}, {0, 24}, {0, 48}}, width = 6 },

    group { at = {0, 0, 27},
      waterWall(2, item "keyPickup01" { pose = {-0.03, 0.03, -0.23, 3, -32, -145, 12}, from = "camA2", key {} }, {0, -19.4, 0}), wallView "camA2",
      each({-1, 1}, function(side) return { hedge { at = {side * 13, 0, 1.5}, size = {12, 11, 3} }, tree { at = {side * 9, 0, 6}, height = 26 } } end),
      zoom "zoomS1" { at = {0, 8, 4}, size = {12, 16, 1}, from = "camA2" } },

    view "viaS1" { at = {0, 8, 27} }, view "camS1" { at = {0, 8, 35}, look = {0, 9, 58} },
    terraces { at = {0, 0, 78}, size = {46, 40}, storeys = 1, height = cliff, fall = false },
    object "S1gardenCol" { at = {0, 0, 54}, from = "camS1", touch = { at = {0, 2, 0}, size = {9, 5, 6} },
      block { size = {9, 1.4, 5}, color = "pale" }, block { at = {0, 1.2, 0}, size = {8, 0.35, 4}, color = "sand", tone = 0.8 },
      glyph { at = {0, 0.7, -2.5}, sign = "drop", size = 1.1, color = "blue" },
      each({-2.4, 0, 2.4}, function(x) return tube { path = {{x, 1.4, 0}, {x + 0.2, 3, 0}, {x + 0.9, 3.3, -0.3}, {x + 1.2, 2.6, -0.4}}, radius = 0.13, sides = 4, color = "wood" } end) },
    each({-2.6, 0, 2.6}, function(x) return block { at = {x, 0, 56.6}, size = {0.3, cliff + 1, 0.3}, bevel = 0, color = "wood" } end),
    each(1, 6, function(i) return box { at = {0, i * 3, 56.5}, size = {7, 0.3, 0.3}, color = "wood" } end),
    object "vinesWall" { at = {0, -cliff - 2, 55.8}, slides = {0, cliff + 2, 0}, frames = 150,
      each(-1, 1, function(i) return creeper(each(0, 9, function(k) return {i * 2.4 + sin(k * 80 + i * 70) * 0.8, k * 2.1, 0} end), 0.45) end) },
    zoom "zoomA3" { at = {0, 14, 55}, size = {12, 18, 2}, from = "camS1" },
    jar "Pot30" { at = {-6, 0, 51}, shards = 3, stem = "Pot3_", from = "camS1" }, meadow { at = {7, 0, 50}, size = {6, 9}, count = 9 },
    view "viaA3_1" { at = {0, 13, 47}, turn = {-25, 0, 0} }, view "viaA3_2" { at = {0, cliff + 9, 54} },

    group { at = {0, cliff, 84},
      waterWall(3, item "keyLeafPickup0" { pose = {0.015, -0.025, -0.025, -60, -103, -121, 11}, from = "camA3", leafKey {} }), wallView "camA3",
      paving { at = {0, 0.03, -9}, size = {20, 24}, stone = 5 }, hedge { at = {0, 0, 5}, size = {30, 6, 3} }, grove { points = {{-8.5, 8, 24}, {8.5, 8, 24}} } },
  },
}
