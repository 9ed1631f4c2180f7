-- The knights' gate in the sands. An outer wall with a gate that sinks into the ground, a court that ends at a chasm
-- with two stone bars across its edge, and over the chasm the temple's court: a grid of twenty-five stones before the
-- main door, the chart of its pattern on the right wall and a carved flap on the left one. Up the stairs behind the
-- door, on the temple's roof, lie the key and the portal.
-- The way leads towards -z, so the level is written facing +z and turned round as a whole: the tutorial hands count on it.

theme "sands"

-- The grid's stones and the charts of its patterns: five rows of five, counted row by row from the top left.
local step = 1.55
local function gridCell(index) return cell(index - 1, 5, 5, step) end
local function gridChart(rows, options)
  return pattern { rows = rows, step = options.step or step, on = options.on or "gold", off = options.off or "slate", corners = 12 }
end

-- A knight on guard with a banner of the order behind him.
local function guard(at, turn, height)
  return group { at = at, turn = turn, knight { height = height or 8 } }
end

-- The approach and the outer wall ------------------------------------------------------------------------------------

local approach = {
  view "camMain" { at = {0, 8, -28}, look = {0, 6.8, 0} },
  view "camMenu" { at = {6, 15, -52}, look = {0, 8, 10} },
  group { at = {0, 0.08, 0}, trail { points = {{1, -46}, {-1, -30}, {0.5, -16}, {0, -3}} } },

  object "ground" {
    terrace { at = {0, 0, -14}, size = {100, 60}, depth = 1.2, edge = "masonry", stone = 8 },
    -- It follows the finger down into its slot, and past 0.45 goes the rest of the way by itself.
    door "gate" { size = {8, 12, 1}, slides = {0, -12.3, 0}, eased = false, from = "camMain", touch = 0.2, color = "dark",
      grip "handle" { at = {0, 10.2, -0.5}, length = 3.6, forward = "gate", from = "camMain" },
      -- Which way it goes, painted down its face.
      group { at = {0, 5.6, -0.52}, glyph { turn = {0, 0, 180}, sign = "arrow", size = 2.6, coat = 2, color = "turquoise", glow = 0.4 } },
      doorSeal "gateSeal" {} },
  },
  gateway { at = {0, 0, 0}, size = {40, 15, 2.6}, opening = {8, 12}, sign = "order" },
  wall { at = {-33, 0, 0}, size = {26, 11, 2.4} }, wall { at = {33, 0, 0}, size = {26, 11, 2.4} },
  each({-1, 1}, function(side)
    return { banner { at = {side * 10.5, 13.8, -2.7}, size = {2.8, 7.5}, sign = "order" },
             guard({side * 7.4, 0, -4.8}, side * -8),
             shield { at = {side * 15.5, 8.4, -2.6}, turn = {0, 0, side * -6} } }
  end),
  sandDrift { at = {-13, 0, -2.6}, length = 11, height = 2.2, reach = 4, detail = 0 },
  sandDrift { at = {13.5, 0, -2.6}, length = 10, height = 1.8, reach = 3.6, detail = 0 },
  sandDrift { at = {-34, 0, -2.4}, length = 22, height = 2.6, reach = 5, detail = 0 },
  sandDrift { at = {34, 0, -2.4}, length = 20, height = 2.2, reach = 4.5, detail = 0 },
  zoom "bridgeZoom" { at = {0, 6, 2.5}, size = {8, 12, 3}, from = "camMain" },

  jar "pot1" { at = {-5.6, 0, -8.5}, shards = {"pot1_1", "pot1_2", "pot1_3", "pot1_4"}, from = "camMain" },
  note "note1" { at = {5.1, 1.9, -9.3}, turn = {-58, -8, 0}, from = "camMain" },
  group { at = {-16, 0, -20}, turn = 30, column { height = 8, broken = true, color = "stone" } },
  group { at = {15, 0, -24}, column { height = 5, broken = true, color = "stone" } },
  rubble { at = {12, 0, -18}, size = {6, 4} },
  tree { at = {-22, 0, -12}, height = 19 }, tree { at = {23, 0, -15}, height = 16 },
  object "Cube" { at = {0, 0, -30} },
}

-- The court before the chasm ---------------------------------------------------------------------------------------

-- A bar that slides out into its post along x by `way`, with the arrow of its way on its face.
local function bar(name, way)
  return object(name) { at = {way * 1.18, 3.1, 0}, slides = {way * 2.3, 0, 0}, eased = true, from = "camBridge", touch = 0.25,
    block { at = {0, -0.6, 0}, size = {2.28, 1.2, 1.2}, bevel = 0.18, color = "bronze" },
    disc { at = {way * -0.55, 0, -0.62}, radius = 0.42, depth = 0.35, sides = 10, color = "gold" },
    group { at = {way * 0.45, 0, -0.62}, turn = {0, 0, way * -90}, glyph { sign = "arrow", size = 0.85, coat = 2, color = "turquoise", glow = 0.45 } } }
end

local court = {
  view "camBridge" { at = {0, 10.5, 1.6}, look = {0, 0.5, 19} },
  paving { at = {0, 0.08, 8}, size = {18, 14}, stone = 5, worn = 0.15 },
  wall { at = {-11, 0, 8}, turn = -90, size = {16, 7, 2} }, wall { at = {11, 0, 8}, turn = 90, size = {16, 7, 2} },
  -- The bars across the head of the bridge, between their posts; let go of short of half-way, a bar slides back.
  group { at = {0, 0, 14.4},
    each({-1, 1}, function(side)
      return { block { at = {side * 3.96, 0, 0}, size = {3.2, 4.4, 2.2}, color = "stone" },
               block { at = {side * 3.96, 4.4, 0}, size = {3.6, 0.6, 2.6}, bevel = 0.1, color = "pale" },
               -- The slot in the post that the bar slides into.
               box { at = {side * 2.33, 2.5, 0}, size = {0.1, 1.5, 1.5}, color = "black" },
               sandDrift { at = {side * 3.96, 0, -1.1}, length = 3.2, height = 0.8, reach = 1.4, detail = 0 } }
    end),
    bar("doorLockL", -1), bar("doorLockR", 1),
    -- Larger places to take hold of each bar by. Each stands at the bar's outer end, with its hold over the bar, so
    -- that the hand that shows the drag sets off on the bar and slides out into the post.
    object "fwL" { at = {-2.18, 2.5, -0.4}, touch = { at = {1, 0, 0}, size = {2.34, 2.6, 1.6} }, forward = "doorLockL", from = "camBridge" },
    object "fwR" { at = {2.18, 2.5, -0.4}, touch = { at = {-1, 0, 0}, size = {2.34, 2.6, 1.6} }, forward = "doorLockR", from = "camBridge" },
  },
  jar "pot2" { at = {-3.6, 0, 10.6}, shards = {"pot2_1", "pot2_2", "pot2_3"}, from = "camBridge" },
  object "a" { at = {-9, 0, 12} }, object "b" { at = {9, 0, 12} },
}

-- The chasm and its bridge -----------------------------------------------------------------------------------------

local chasm = {
  -- Its rock walls fall away to a dark floor far below.
  block { at = {0, -34, 11}, size = {110, 32.8, 10}, bevel = 0, color = "rock", tone = 0.72, shade = 0.5 },
  block { at = {0, -34, 35}, size = {110, 32.8, 10}, bevel = 0, color = "rock", tone = 0.72, shade = 0.5 },
  box { at = {0, -34, 23}, size = {110, 1, 16}, color = "black" },
  object "bridge" { at = {0, 0, 23},
    each({-1, 1}, function(side) return block { at = {0, -0.2, side * 8}, size = {5.4, 0.6, 2}, color = "dark", tone = 1.2 } end),
    -- The deck waits deep in the chasm until both bars are out, then rises to the two edges.
    object "b1" { at = {0, -12, 0}, slides = {0, 11.8, 0}, eased = true,
      block { size = {4.6, 1, 14.6}, color = "pale", bevel = 0.2 },
      each({-1, 1}, function(side) return block { at = {side * 2, 1, 0}, size = {0.6, 0.6, 14.6}, color = "stone" } end) },
  },
  zoom "overBridge" { at = {0, 2, 33}, size = {6, 4, 6}, from = "camBridge" },
}

-- The temple's court ----------------------------------------------------------------------------------------------

-- The knights' maze, carved on the flap that keeps their page: its walls stand on the places of the grid's stones that
-- must be pressed, its corridors are the places left empty. It is cut in the grid's own frame, five by five at the
-- grid's step, so that each stud of a wall is one stone of the grid.
local maze = {"#####", "#...#", "#.#.#", "..#.#", "#.###"}

local function isWall(row, column)
  return maze[row] ~= nil and maze[row]:sub(column, column) == "#"
end

-- Where the cell of that row and column lies on the grid's face.
local function mazeCell(row, column) return gridCell((row - 1) * 5 + column) end

-- The walls as ribs: each straight run of two or more wall cells is one rib, and a wall cell that stands alone is a
-- post. Upright ribs stand a hair prouder, so that where two runs cross their faces do not meet in the same plane.
local function mazeWalls()
  local rib, parts = 1.05, {}
  local function add(from, to, depth)
    local a, b = mazeCell(from[1], from[2]), mazeCell(to[1], to[2])
    parts[#parts + 1] = plate { at = {(a[1] + b[1]) / 2, (a[2] + b[2]) / 2, 0}, depth = depth, bevel = 0.1,
                                size = {math.abs(b[1] - a[1]) + rib, math.abs(b[2] - a[2]) + rib}, color = "pale" }
  end
  -- `at(line, k)` gives the row and column of the kth cell along a line; the line's runs of walls become ribs.
  local inRun = {}
  local function ribsAlong(at, depth)
    for line = 1, 5 do
      local first = nil
      for k = 1, 6 do
        local wall = k <= 5 and isWall(at(line, k))
        if wall and not first then first = k end
        if not wall and first then
          if k - first >= 2 then
            add({at(line, first)}, {at(line, k - 1)}, depth)
            for j = first, k - 1 do local row, column = at(line, j); inRun[row * 10 + column] = true end
          end
          first = nil
        end
      end
    end
  end
  ribsAlong(function(row, k) return row, k end, 0.34)
  ribsAlong(function(column, k) return k, column end, 0.36)
  for row = 1, 5 do
    for column = 1, 5 do
      local at = mazeCell(row, column)
      if isWall(row, column) then
        if not inRun[row * 10 + column] then add({row, column}, {row, column}, 0.36) end
        -- The stone of the grid that this piece of wall stands for, lit as the chart on the other wall lights its own.
        parts[#parts + 1] = disc { at = {at[1], at[2], -0.36}, radius = 0.36, depth = 0.08, bevel = 0, sides = 12,
                                   color = "gold", glow = 0.45 }
      else
        -- A corridor cell: the empty socket of a stone.
        parts[#parts + 1] = disc { at = {at[1], at[2], -0.02}, radius = 0.78, hole = 0.62, depth = 0.1, bevel = 0, sides = 16, color = "dark" }
        parts[#parts + 1] = patch { at = {at[1], at[2], -0.02}, points = regular(16, 0.64), color = "black" }
      end
    end
  end
  return parts
end

local temple = {
  terrace { at = {0, 0, 70}, size = {100, 80}, depth = 1.2, edge = "masonry", stone = 8 },
  paving { at = {0, 0.08, 46}, size = {28, 22}, stone = 5, worn = 0.2 },
  view "camOverBridge" { at = {0, 12.5, 28.5}, look = {0, 6.4, 62} },

  -- The grid of stones on its desk.
  object "stand" { at = {0, 3.6, 44}, turn = {50, 0, 0},
    mural { size = {9, 9}, depth = 0.9, face = "slate", border = "pale" },
    each(1, 25, function(i)
      local at = gridCell(i)
      return { disc { at = {at[1], at[2], -0.05}, radius = 0.78, hole = 0.62, depth = 0.12, bevel = 0, sides = 16, color = "dark" },
               button("g" .. i) { at = {at[1], at[2], -0.05}, size = 1.25, color = "bronze", from = "camDevice" } }
    end) },
  group { at = {0, 0, 44.6}, frustum { size = {5, 2.7, 3}, taper = 0.75, color = "stone", shade = 0.25 } },
  view "camDevice" { at = {0, 11.4, 37.5}, look = {0, 3.6, 44} },
  zoom "deviceZoom" { at = {0, 3.6, 44}, turn = {50, 0, 0}, size = {9.6, 9.6, 2}, from = "camOverBridge" },

  -- On the right, the chart of the main door's pattern under the sun of that door.
  group { at = {12.5, 0, 47}, turn = 55,
    wall { size = {12, 12, 2} },
    group { at = {0, 6.6, -1.05}, mural { size = {7.4, 10}, face = "slate", border = "dark",
      glyph { at = {0, 3.55, 0}, sign = "sun", size = 2.2, coat = 2, color = "trim", glow = 0.25 },
      group { at = {0, -1.1, 0}, gridChart({"..#..", "..#..", ".###.", ".#.#.", "##.##"}, { step = 1.25 }) } } },
    view "camWallRight" { at = {0, 6.6, -10.5}, look = {0, 6.2, 0} },
    note "note2" { at = {3.1, 1.1, -1.6}, turn = {-70, 0, 0}, from = "camWallRight" },
    sandDrift { at = {0, 0, -1}, length = 11, height = 1.2, reach = 2.5, detail = 0 },
    object "hintRight" { at = {0, 6, -1} },
  },
  zoom "rightWall" { at = {12.5, 6.6, 47}, turn = 55, size = {9, 11, 3}, from = "camOverBridge" },

  -- On the left, the flap over the order's page, with the maze that opens it carved on its face. It is framed as the
  -- grid is, and when the grid holds the maze it sinks out of the way and bares the page.
  group { at = {-12.5, 0, 47}, turn = -55,
    wall { size = {12, 12, 2} },
    group { at = {0, 6.6, -1.05},
      plate { size = {6.4, 6.4}, depth = 0.3, color = "ink" },
      note "note3" { at = {0, 0, -0.4}, turn = {0, 0, -5}, from = "camWallLeft" },
      object "flap" { at = {0, 0, -0.7}, slides = {0, -8.6, 0}, eased = true,
        mural { size = {9, 9}, depth = 0.45, face = "slate", border = "pale" },
        group(mazeWalls()) } },
    view "camWallLeft" { at = {-0.8, 7.2, -13.4}, look = {0, 6.3, 0} },
    view "camActionFlap" { at = {2.4, 8.6, -14}, look = {0, 5.8, 0} },
    sandDrift { at = {0, 0, -1}, length = 11, height = 1.2, reach = 2.5, detail = 0 },
    object "hintLeft" { at = {0, 6, -1} },
  },
  -- The court's own walls, behind the two charts.
  each({-1, 1}, function(side)
    return { wall { at = {side * 21, 0, 50}, turn = side * 90, size = {36, 10, 2} },
             sandDrift { at = {side * 19.8, 0, 50}, turn = side * 90, length = 30, height = 1.6, reach = 3, detail = 0 } }
  end),
  zoom "leftWall" { at = {-12.5, 6.6, 47}, turn = -55, size = {9, 11, 3}, from = "camOverBridge" },

}

-- The temple's front, with the main door that the grid opens.
local front = {
  view "camLookDoor" { at = {6, 9, 47}, look = {0, 5.5, 60} },
  pylon { at = {0, 0, 60}, size = {18, 14, 2.6}, opening = {7, 10}, towers = {13, 19}, sign = "order", course = 3.5 },
  wall { at = {-24, 0, 60}, size = {30, 12, 2.4} }, wall { at = {24, 0, 60}, size = {30, 12, 2.4} },
  -- Unseen leaves in the corners where the wall meets the towers, reaching into both: the joints of the blocks and
  -- the towers' faces leave the corner a seam that hides nothing of the roof behind.
  group { color = "stone", raw { { kind = "box", unseen = true, at = {-10, 7.35, 59.55}, size = {4, 14.5, 0.8} },
                                 { kind = "box", unseen = true, at = {10, 7.35, 59.55}, size = {4, 14.5, 0.8} } } },
  object "mainDoor" { at = {0, 0, 59.6}, slides = {0, -10.4, 0}, eased = true,
    door { size = {7, 10, 1}, color = "dark" }, doorSeal "mainDoorSeal" { width = 7, height = 9.9 },
    group { at = {0, 5.4, -0.55}, glyph { sign = "sun", size = 2.6, coat = 2, color = "trim", glow = 0.2 } } },
  sandDrop "PParticlesSand" { at = {0, 10.2, 59}, width = 7 },
  zoom "climbUp" { at = {0, 5, 61}, size = {7, 10, 3}, from = "camOverBridge" },
  each({-1, 1}, function(side)
    return { guard({side * 6.6, 0, 57.2}, side * -10, 7.4),
             banner { at = {side * 15, 10.6, 58.6}, size = {2.6, 7}, sign = "order" },
             sandDrift { at = {side * 14, 0, 58.6}, length = 8, height = 1.5, reach = 3, detail = 0 } }
  end),
  jar "pot3" { at = {-9.8, 0, 54}, shards = {"pot3_1", "pot3_2", "pot3_3"}, from = "camOverBridge" },
}

-- The roof and the portal ------------------------------------------------------------------------------------------

local roof = {
  view "camTopVia1" { at = {0, 7, 60}, look = {0, 11, 72} },
  -- The stairs behind the door climb to the roof.
  block { at = {0, 0, 68}, size = {8, 0.8, 14}, color = "dark" },
  each(0, 7, function(i) return block { at = {0, i * 0.85, 62 + i * 1.3}, size = {7, 0.85, 1.3}, bevel = 0.06, color = "paving" } end),
  each({-1, 1}, function(side) return wall { at = {side * 4.5, 0, 67}, turn = 90, size = {12, 11, 1.4} } end),
  block { at = {0, 0, 85}, size = {40, 6.8, 26}, color = "stone", shade = 0.3 },
  paving { at = {0, 6.88, 85}, size = {38, 24}, stone = 5, worn = 0.15 },
  view "camTop" { at = {0, 14.5, 73.5}, look = {0, 11, 92} },
  object "portalGate" { at = {0, 6.8, 92},
    portal { energy = "portalEnergy", target = "placeKey", placed = "chestKey", keyFrom = "camTop" },
    object "portal" { at = {0, 8.6, 0}, touch = { size = {9.2, 9.2, 1} }, from = "camTop" },
    view "camThroughPortal" { facing = "portalEnergy", distance = 1 },
  },
  pillar { at = {-3.6, 6.8, 84.5}, size = {1.8, 2.8, 1.8} },
  item "itemKey" { at = {-3.6, 10.4, 84.5}, turn = {10, 16, 0}, pose = {0, 0, 0, -118.7, -151.4, -22, 25}, from = "camTop", portalKey {} },
  each({-1, 1}, function(side)
    return { wall { at = {side * 19, 6.8, 88}, turn = side * 90, size = {22, 5, 1.6} },
             banner { at = {side * 10, 14.6, 96.5}, size = {2.4, 6}, sign = "order" },
             shield { at = {side * 18, 10.4, 84}, turn = {0, side * 90, 0} },
             guard({side * 9.5, 6.8, 91}, side * -20, 7) }
  end),
  wall { at = {0, 6.8, 97.6}, size = {38, 5, 1.6} },
}

-- The world around -------------------------------------------------------------------------------------------------

local world = {
  object "Plane" { horizon { at = {0, -5, 40}, floor = "sand", hills = 16, distance = 420, height = 60, dunes = true } },
  pyramid { at = {-80, -5, 240}, size = {120, 78}, steps = 7 },
  pyramid { at = {100, -5, 320}, size = {80, 50}, steps = 5 },
  pyramid { at = {-30, -5, -260}, size = {90, 56}, steps = 6 },
}

group { turn = 180, approach, court, chasm, temple, group { at = {0, 0, 5}, front, roof }, world }
