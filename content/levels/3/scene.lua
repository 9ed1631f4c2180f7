-- The temple of the four levers. Before its front wall, a court of sand with a bank of two handles on either side of the
-- great door; round the corners, the ladder on the left and a rock on the right. Inside, a court with the wall of
-- twenty-five stones and a broken stair up to a gallery; on the gallery, the niche of the cog and the first door, and
-- behind that a passage to the second door and the portal's hall.

theme "sands"

-- The charts of the handles: a column of five notches for each handle, from the left bank's outer handle to the right
-- bank's, with the door between the banks. A lit notch is where its handle is to be set.
local function leverChart(rows)
  return {
    each({-2.2, -1.1, 1.1, 2.2}, function(x)
      return stroke { at = {x, 0, -0.05}, points = {{0, 2.2}, {0, -2.2}}, width = 0.16, color = "dark" }
    end),
    group { at = {0, 0, -0.1}, pattern { rows = rows, step = 1.1, on = "gold", off = "slate", corners = 10, bevel = 0 } },
    glyph { at = {0, -0.2, -0.05}, sign = "square", size = 0.9, color = "dark" },
  }
end
local doorChart = {".. ..", "#. ..", ".. #.", ".# .#", ".. .."}
local secretChart = {"#. #.", ".. ..", ".. ..", ".. ..", ".# .#"}

-- A bank of two handles, each in a groove with five notches, the first at the top: the left one stands in the level,
-- the right one in its own holder. How far a handle travels is what the finger's drag gives it, seen from the bank's
-- viewpoint.
local function bank(o)
  local top = 10.8
  local function groove(x, length)
    return track { at = {x, top, -0.05}, to = {0, -length}, stops = 5, width = 0.5 }
  end
  return {
    mural { at = {0, 6.9, 0}, size = {6, 9.6}, depth = 0.5, face = "slate", border = "bronze" },
    groove(-1.4, o.free[2]), groove(1.4, o.held[2]),
    -- The meander of the hidden chart and of the stone that it opens: the banks take its code too.
    frieze { at = {0, 2.75, -0.3}, length = 4.6, height = 0.5 },
    slider(o.free[1]) { at = {-1.4, top, -0.3}, slides = {0, -o.free[2], 0}, from = o.from },
    object(o.parent) { at = {1.4, 0, 0}, slider(o.held[1]) { at = {0, top, -0.3}, slides = {0, -o.held[2], 0}, from = o.from } },
  }
end

-- The court before the temple -------------------------------------------------------------------------------------------

-- A lamp in each of the door's posts, below its head, and the face of the posts that they are set in.
local lampX, lampY, postFace = 4.5, 9.3, -1.8
local function postLamp()
  return { plate { size = {1.04, 1.04}, depth = 0.05, color = "ink" },
           plate { at = {0, 0, -0.05}, size = {0.84, 0.84}, depth = 0.03, color = 0xFFE7A6, glow = 0.9 },
           group { at = {0, 0, -0.08}, frieze { length = 0.62, height = 0.32 } } }
end

-- The stele of the third note, in the portal's hall, and the flap's place on it. The flap also carries the stones that
-- shut the posts' lamps: a point of the level, as the flap holds it.
local steleAt, steleTurn, flapAt = {4.3, 10, 78.2}, 27, {0, 4, -0.7}
local function heldByFlap(point)
  local x, y, z = point[1] - steleAt[1], point[2] - steleAt[2], point[3] - steleAt[3]
  return { x * cos(steleTurn) - z * sin(steleTurn) - flapAt[1], y - flapAt[2], x * sin(steleTurn) + z * cos(steleTurn) - flapAt[3] }
end

local front = {
  terrace { at = {0, 0, 20}, size = {96, 136}, depth = 3, stone = 10 },
  view "camMain" { at = {0, 8, -40}, look = {0, 7, 0} },
  view "camMenu" { at = {0, 18, -62}, look = {0, 8, 0} },
  view "camForward" { at = {0, 7, -13}, look = {0, 6.5, 0} },
  group { at = {0, 0.08, 0}, trail { points = {{0, -44}, {1, -30}, {0, -16}, {0, -3}} } },

  gateway { at = {0, 0, 0}, size = {26, 17, 2.6}, opening = {8, 12}, sign = "sun", course = 3.4 },
  door "door" { size = {8, 12, 1}, slides = {0, -12.3, 0}, eased = false, color = "dark",
    group { at = {0, 6.4, -0.52}, mural { size = {5.6, 6}, depth = 0.1, face = "pale", border = "stone", leverChart(doorChart) } },
    doorSeal "doorSeal" {} },
  zoom "forwardZoom" { at = {0, 6, -3}, size = {8, 12, 2}, from = "camMain" },
  zoom "inZoom" { at = {0, 6, 1}, size = {8, 12, 3}, from = {"camForward", "camRightSlider"} },

  -- The banks of handles, and the views before them.
  group { at = {-8.6, 0, -2.7}, bank { free = {"leftOneHandle", 7.5}, held = {"leftTwoHandle", 6.3}, parent = "empleft", from = "camLeftSlider" } },
  group { at = {8.6, 0, -2.7}, bank { free = {"rightOneHandle", 7.5}, held = {"rightTwoHandle", 6.9}, parent = "empright", from = "camRightSlider" } },
  zoom "leftSlider" { at = {-8.6, 6.9, -3.2}, size = {6.6, 10.2, 1.4}, from = "camMain" },
  zoom "rightSlider" { at = {8.6, 6.9, -3.2}, size = {6.6, 10.2, 1.4}, from = "camMain" },
  view "camLeftSlider" { at = {-7.2, 7, -14}, look = {-7.2, 7, 0} },
  view "camRightSlider" { at = {7.2, 7, -14}, look = {7.2, 7, 0} },

  sandDrift { at = {-8.6, 0, -3}, length = 6, height = 1, reach = 2 },
  sandDrift { at = {8.6, 0, -3}, length = 6, height = 1, reach = 2 },
  each({-1, 1}, function(side) return banner { at = {side * 4.5, 16, -3.2}, size = {2.2, 5.5}, sign = "order" } end),
  -- Under each banner a lamp in the door's post, its glass marked with the meander: the stone that shuts it rises into
  -- the post's head as the flap by the portal opens, and the lamp shines.
  each({-1, 1}, function(side) return group { at = {side * lampX, lampY, postFace}, postLamp() } end),

  jar "pot1" { at = {-5.5, 0, -8}, shards = {"pot1_1", "pot1_2", "pot1_3"}, from = "camMain" },
  jar "pot2" { at = {6, 0, -10}, shards = {"pot2_1", "pot2_2", "pot2_3"}, from = "camMain" },
  boulder { at = {-3.5, 0, -16}, size = {2.4, 1.8, 1.8} },
  note "note1" { at = {-3.5, 1.9, -16.2}, turn = {-60, 10, 0}, from = "camMain" },

  -- Round the corners of the front wall.
  zoom "leftZoom" { at = {-15.5, 4, -2}, size = {4, 8, 6}, from = "camMain" },
  zoom "rightZoom" { at = {15.5, 4, -2}, size = {4, 8, 6}, from = "camMain" },
  each({-1, 1}, function(side) return group { at = {side * 15.5, 0.08, 0}, trail { points = {{0, -12}, {side * 2, 0}, {side * 4, 10}}, width = 3.5 } } end),
  view "camLeftVia" { at = {-10, 8, -22}, look = {-18, 5, 0} },
  view "camRightVia" { at = {10, 8, -22}, look = {18, 5, 0} },
}

-- Beside the temple -------------------------------------------------------------------------------------------------------

local sides = {
  -- The temple's flanks.
  wall { at = {-13, 0, 24}, turn = 90, size = {50, 17, 2.4}, course = 3.4 },
  wall { at = {13, 0, 24}, turn = -90, size = {50, 17, 2.4}, course = 3.4 },
  sandDrift { at = {-14.6, 0, 10}, turn = 90, length = 18, height = 1.6, reach = 3 },
  sandDrift { at = {14.6, 0, 10}, turn = -90, length = 18, height = 1.6, reach = 3 },
  wall { at = {-32, 0, 22}, turn = -90, size = {40, 7, 2}, ruin = 0.5 },
  wall { at = {32, 0, 22}, turn = 90, size = {40, 7, 2}, ruin = 0.5 },

  -- On the left, where a ladder has fallen and broken.
  view "camLeft" { at = {-19.5, 6.5, -1}, look = {-23, 1.5, 11} },
  column { at = {-26, 0, 16}, height = 10, broken = true },
  column { at = {-20, 0, 20}, height = 13 },
  object "item_Ladders" { at = {-22, 0.3, 9}, turn = 24, from = "camLeft", touch = 0.3,
    each({-1, 1}, function(side)
      return group { at = {side * 1.6, 0, 0}, turn = {0, side * 12, 0},
        each({-0.55, 0.55}, function(x) return block { at = {x, 0, 0}, size = {0.22, 0.22, 3}, color = "gold" } end),
        each(-1, 1, function(i) return block { at = {0, 0.05, i * 0.9}, size = {1.3, 0.16, 0.18}, color = "bronze" } end) }
    end) },
  jar "pot3" { at = {-26, 0, 8}, shards = {"pot3_1", "pot3_2", "pot3_3"}, from = "camLeft" },
  rubble { at = {-18, 0, 14}, size = {5, 4} },

  -- On the right, a rock pushed against the wall, and the corner of a page caught under it.
  view "camRight" { at = {19.5, 6.5, -1}, look = {23.5, 1.5, 11} },
  column { at = {26, 0, 17}, height = 12 },
  object "noteRock" { at = {22.5, 0, 9}, slides = {3.2, 0, 1.2}, turns = {0, 40, 0}, eased = true, from = "camRight",
    boulder { size = {3.4, 2.6, 3}, color = "rock" } },
  note "note2" { at = {22, 0.25, 7.9}, turn = {-90, 20, 0}, from = "camRight" },
  jar "pot4" { at = {26, 0, 6}, shards = {"pot4_1", "pot4_2", "pot4_3"}, from = "camRight" },
}

-- The court inside ---------------------------------------------------------------------------------------------------------

-- The stones: five rows of five, counted row by row from the top left.
local step = 1.35

-- Painted under the stones, how a tap works. On the left, a finger on a stone in the middle of a row: it lights, and so
-- does the one to its left, which the arrow from it points at; those further on stay dark. On the right, in the
-- board's top left corner, a finger on the stone of the first column: it lights alone.
local function tapRule()
  local pitch, r = 0.86, 0.32
  local function stone(x, lit)
    return group { at = {x, 0, 0},
      patch { points = regular(12, r + 0.07), color = "pale" },
      patch { points = regular(12, r), coat = 2, color = lit and "gold" or "dark", glow = lit and 0.5 or 0 } }
  end
  -- A fingertip set down on a stone, the finger coming up from below; the bows over it are those that a touch leaves.
  local function finger(x, bows)
    return group { at = {x, 0, 0},
      stroke { points = {{0.04, -0.06}, {0.36, -1.0}}, width = 0.34, coat = 4, color = "white" },
      patch { at = {0.04, -0.06, 0}, points = regular(12, 0.17), coat = 4, color = "white" },
      -- The nail, and the crease of the last joint.
      patch { at = {0.07, -0.15, 0}, turn = {0, 0, 19}, points = rectangle(0.17, 0.2, 0.06), coat = 5, color = "pale" },
      stroke { at = {0.21, -0.5, 0}, turn = {0, 0, 19}, points = {{-0.1, 0}, {0.1, 0}}, width = 0.04, coat = 5, color = "pale" },
      bows and each({0.44, 0.56}, function(radius)
        return stroke { points = arc(radius, -40, 40, 0.04, -0.06), width = 0.05, coat = 4, color = "white" }
      end) or nil }
  end
  local row, corner = {-3.05, -2.19, -1.33, -0.47}, {0.75, 0.55}
  local first = corner[1] + 0.55
  return group { at = {0, -4.55, -0.05},
    stone(row[1], false), stone(row[2], true), stone(row[3], true), stone(row[4], false),
    curvedArrow(0.56, 60, -60, {(row[2] + row[3]) / 2, 0.2}, "white", 1.1),
    finger(row[3], false),
    -- The corner of the board's frame.
    patch { at = {corner[1], corner[2] - 0.6, 0}, points = rectangle(0.22, 1.42), color = "pale" },
    patch { at = {corner[1] + 1.25, corner[2], 0}, points = rectangle(2.72, 0.22), color = "pale" },
    stone(first, true), stone(first + pitch, false), stone(first + 2 * pitch, false),
    finger(first, true) }
end

local function stoneWall()
  return object "stand" { at = {-5.5, 5.5, 22}, turn = {30, 0, 0},
    mural { at = {0, -1.1, 0}, size = {7.4, 9.6}, depth = 0.8, face = "slate", border = "pale" },
    tapRule(),
    each(1, 25, function(i)
      local at = cell(i - 1, 5, 5, step)
      return { socket { at = {at[1], at[2], -0.05}, size = 1.1, bevel = 0 },
               button("d1s" .. i) { at = {at[1], at[2], -0.05}, size = 1.05, color = "bronze", from = "camButtons" } }
    end) }
end

local court = {
  view "camIn" { at = {0, 9, 1.5}, look = {1.5, 5, 22} },
  paving { at = {0, 0.08, 18}, size = {25, 34}, stone = 5, worn = 0.2 },
  stoneWall(),
  group { at = {-5.5, 0, 22.8}, frustum { size = {4.4, 4.5, 3}, taper = 0.75, color = "stone", shade = 0.25 } },
  -- The step that the board stands on, one dressed slab where the player stands to press it.
  block { at = {-5.5, 0, 17.4}, size = {11, 0.3, 4.6}, bevel = 0.1, color = "paving" },
  view "camButtons" { at = {-5.5, 9.6, 12.2}, look = {-5.5, 4.9, 22} },
  zoom "buttonsZoom" { at = {-5.5, 5.5, 22}, size = {8, 8, 3}, from = "camIn" },
  view "camPuzzleAction" { at = {0, 14.5, 20}, look = {0, 14, 53} },
  jar "pot5" { at = {-3, 0, 12}, shards = {"pot5_1", "pot5_2", "pot5_3"}, from = "camIn" },

  -- The stair up the right-hand wall, broken between its two landings.
  stairs { at = {8.5, 0, 12}, size = {4.4, 4, 8} },
  block { at = {8.5, 0, 22}, size = {4.4, 4, 4}, color = "paving" },
  -- Across the gap the stair climbs on to the gallery.
  block { at = {8.5, 0, 32.5}, size = {4.4, 4, 9}, color = "stone" },
  stairs { at = {8.5, 4, 28}, size = {4.4, 6, 9} },
  rubble { at = {8.5, 0, 26}, size = {4, 3}, count = 5, stone = 1.2 },
  -- What is left of the steps that fell: a stump at the landing's edge, and one more below the far flight.
  block { at = {7.4, 3.2, 24.4}, size = {1.6, 0.8, 0.8}, color = "paving", turn = 8 },
  block { at = {9.8, 3.3, 27.6}, size = {1.4, 0.7, 0.8}, color = "paving", turn = -6 },
  block { at = {8.5, 0.02, 26}, size = {4.4, 0.1, 4}, color = "ink" },
  zoom "stairOneZoom" { at = {8.5, 2, 15}, size = {5, 4, 6}, from = "camIn" },
  view "camStairOne" { at = {8.5, 9.8, 20.5}, look = {8.5, 5, 30} },
  -- The hooks that a ladder would hang from, on either edge of the gap.
  object "repairArea" { at = {8.5, 4, 26}, from = "camStairOne", touch = {at = {0, 0.2, 0}, size = {4, 1.2, 4.4}},
    each({-1, 1}, function(side)
      return each({-1.2, 1.2}, function(x) return block { at = {x, -0.1, side * 2.05}, size = {0.35, 0.3, 0.3}, color = "bronze" } end)
    end) },
  object "repairedStair" { at = {8.5, 4, 26},
    each({-1.2, 1.2}, function(x) return block { at = {x, 0.05, 0}, size = {0.3, 0.3, 4.6}, color = "wood" } end),
    each(-2, 2, function(i) return block { at = {0, 0.1, i * 0.85}, size = {2.6, 0.2, 0.3}, color = "wood" } end) },
  zoom "stairTwoZoom" { at = {8.5, 6, 30}, size = {4.4, 4, 4}, from = "camStairOne" },
  view "camStairTwo" { at = {8.5, 12.2, 30.5}, look = {8.5, 13, 40} },
  zoom "stairThreeZoom" { at = {8.5, 10, 35.5}, size = {4.4, 4, 3}, from = "camStairTwo" },
}

-- The gallery and the rooms behind it ---------------------------------------------------------------------------------------

local upper = {
  block { at = {0, 0, 66.5}, size = {26, 10, 59}, color = "dark", tone = 1.1 },
  paving { at = {0, 10.08, 45}, size = {25, 16}, stone = 5, worn = 0.2 },
  balustrade { at = {-3.5, 10, 37.6}, length = 18, height = 2.4 },
  wall { at = {0, 10, 53.9}, size = {26, 12, 1.8} , openings = {{5, 9, x = 0}} },
  view "camStairThree" { at = {4.4, 16.5, 37.5}, look = {4.4, 14, 53} },

  -- The niche of the cog, and the small door that the cog holds shut.
  view "camHole" { at = {7.8, 15.2, 42.6}, look = {7.8, 13.6, 53} },
  zoom "holeZoom" { at = {7.9, 14, 52.6}, size = {7.8, 6, 2}, from = "camStairThree" },
  group { at = {5.5, 14, 52},
    plate { points = rectangle(2.6, 2.6, 0.2), depth = 0.3, color = "dark" },
    socket "keyPlacement1" { at = {0, 0, -0.35}, size = 1.8, sign = "sun", from = "camHole", touch = 0.3 },
    item "item_Cog" { at = {0, 0, -0.7}, pose = {-0.01, -0.15, 0, -83.3, 502.2, 0, 26}, from = "camHole",
      -- It hangs loose and askew in the niche, a cog set in by hand and not built in: it can be taken. The sun on its
      -- face is the sun of the socket at the second door.
      group { at = {0.22, -0.28, 0.1}, turn = {14, -20, 17},
        gear { radius = 0.9, depth = 0.4, color = "bronze" },
        glyph { at = {0, 0, -0.46}, sign = "sun", size = 1.1, coat = 2, color = "gold" } } } },
  -- Behind it, the chart of the handles' other setting, whole within its frame.
  group { at = {9.5, 12.95, 52},
    plate { points = rectangle(4.4, 5.4), depth = 0.1, color = "ink" },
    group { at = {0, 0.2, -0.15}, mural { size = {3.4, 3.6}, depth = 0.1, face = "pale", border = "stone",
      group { scale = 0.56, leverChart(secretChart) } } },
    object "wallDoor" { at = {0, -2.8, -0.4}, slides = {0, 5.6, 0}, eased = true,
      block { size = {4.6, 5.6, 0.5}, color = "stone", shade = 0.2 },
      frieze { at = {0, 4.8, -0.26}, length = 3.6, height = 0.6 } } },

  -- The first door, and the knights' letter beside it.
  view "camDoorOne" { at = {-2.1, 15.5, 42}, look = {-2.1, 14.5, 53} },
  zoom "doorZoom1" { at = {0, 14.5, 52.6}, size = {6, 9, 2}, from = "camStairThree" },
  object "doorOne" { at = {0, 10, 53.4}, slides = {0, -9.2, 0}, eased = true, door { size = {5, 9, 0.8} } },
  zoom "puzzleZoom" { at = {-5, 15, 52.6}, size = {4, 4.4, 1.4}, from = "camDoorOne" },
  group { at = {-5, 15, 52.9}, mural { size = {3.5, 3.5}, depth = 0.3, face = "slate", border = "dark",
    pattern { rows = {"#...#", "#...#", "#####", "#...#", "#...#"}, step = 0.6, on = "gold", off = "dark", corners = 10, bevel = 0 } } },
  view "camPuzzle" { at = {-4.2, 15.4, 44.6}, look = {-4.8, 14.2, 53} },
  sandDrop "PParticlesSand" { at = {0, 19.2, 53.2}, width = 5 },

  -- The passage to the second door.
  paving { at = {0, 10.08, 59}, size = {9, 10} },
  wall { at = {-4.5, 10, 59}, turn = 90, size = {10, 11, 1} },
  wall { at = {4.5, 10, 59}, turn = -90, size = {10, 11, 1} },
  zoom "doorZoom2" { at = {0, 14.5, 57}, size = {4.6, 8.6, 4}, from = "camDoorOne" },
  view "camDoorTwo" { at = {0, 16, 54.2}, look = {0, 14.5, 64.8} },
  wall { at = {0, 10, 64.8}, size = {12, 11, 1.4}, openings = {{5, 8, x = -1.5}} },
  object "doorTwo" { at = {-1.5, 10, 64.3}, slides = {0, 8.4, 0}, eased = true, door { size = {5, 8, 0.6} } },
  group { at = {2.6, 14.5, 63.9},
    plate { points = regular(16, 1.3), depth = 0.2, color = "dark" },
    socket "keyPlacement2" { at = {0, 0, -0.25}, size = 1.7, sign = "sun", from = "camDoorTwo", touch = 0.3 },
    group { at = {0, 0, -0.3}, object "doorKeyPlaced" { turns = {0, 0, 180}, gear { radius = 0.8, depth = 0.4, color = "bronze" },
      glyph { at = {0, 0, -0.46}, sign = "sun", size = 1, coat = 2, color = "gold" } } } },
  zoom "doorZoom3" { at = {-1.5, 14, 66}, size = {4.6, 7.6, 2}, from = "camDoorTwo" },
}

-- The portal's hall ---------------------------------------------------------------------------------------------------------

local hall = {
  paving { at = {0, 10.08, 80}, size = {25, 29}, stone = 5 },
  wall { at = {-12.5, 10, 80}, turn = 90, size = {29, 10, 1.4} },
  wall { at = {12.5, 10, 80}, turn = -90, size = {29, 10, 1.4} },
  -- The wall behind the portal stands open on the desert, so that the ring frames the dunes.
  each({-1, 1}, function(side) return wall { at = {side * 9.5, 10, 95}, turn = 180, size = {7, 10, 1.4} } end),
  view "camDoorThree" { at = {0.3, 17, 65.6}, look = {0.3, 14, 84} },

  -- The key on its pillar.
  pillar { at = {-4.6, 10, 78}, size = {2, 3, 2} },
  item "item_Key" { at = {-4.6, 13.9, 78}, scale = 0.6, pose = {0, 0, 0, -40.221, 21.802, -171.73, 25}, from = "camDoorThree", portalKey {} },

  -- The flap of the third note: a slab that runs up a groove in the face of a tall stele, between two rails, the
  -- groove bare above it as far as it goes.
  group { at = steleAt, turn = steleTurn,
    stele { size = {3, 9.4, 1.2} },
    each({-1, 1}, function(side)
      return block { at = {side * 1.36, 1, -0.55}, size = {0.28, 8.4, 1.1}, bevel = 0.06, color = "stone", tone = 0.9 }
    end),
    group { at = {0, flapAt[2], 0},
      plate { at = {0, 1.8, -0.1}, size = {2.44, 6.8}, depth = 0.3, color = "ink" },
      note "note3" { at = {0, 0, -0.5}, turn = {0, 0, 8}, from = "camDoorThree" },
      object "flap" { at = {0, 0, flapAt[3]}, slides = {0, 3.2, 0}, eased = true,
                      touch = {at = {0, 0, -0.17}, size = {2.4, 2.9, 0.35}},
        plate { size = {2.4, 2.9}, depth = 0.35, color = "stone" },
        frieze { at = {0, 0.95, -0.36}, length = 2.1, height = 0.5 },
        each({-1, 1}, function(side)
          return group { at = heldByFlap({side * lampX, lampY, postFace - 0.13}), turn = -steleTurn,
                         plate { size = {1.12, 1.12}, depth = 0.07, color = "dark" } }
        end) } } },

  -- The portal: its ring with the key's stand, and the swirl and the placed key, which stand on their own.
  group { at = {0, 10, 88},
    object "portalGate" { portalRing {},
      object "portal" { from = "camDoorThree", touch = {at = {0, 8.6, 0}, size = {9.2, 9.2, 1}} },
      lectern { at = {0, 3.1, -9.5}, size = {2.7, 2.7}, height = 3.1, slope = 42,
        socket "portalPlacement" { size = 2.1, corners = 6, sign = "portal", from = "camDoorThree", touch = 0.5 } } },
    portalEnergy "portalEnergy" { at = {0, 8.6, 0} },
    group { at = {0, 3.1, -9.5}, turn = {42, 0, 0},
      portalKey "chestKeyPlaced" { at = {0, 0, -1.6}, slides = {0, 0, 1.3}, turns = {0, 0, 120}, eased = true } },
    -- Near enough that the swirl fills the screen inside its rim.
    view "camThroughPortal" { at = {0, 8.6, -8.5} } },


  -- Two of the order's knights keep watch on either side of the portal.
  each({-1, 1}, function(side) return knight { at = {side * 8.6, 10, 88.5}, turn = side * -15 } end),
  each({-1, 1}, function(side) return group { at = {side * 11.8, 15.5, 74}, turn = side * -90, shield {} } end),

  jar "pot6" { at = {2.8, 10, 72.5}, shards = {"pot6_1", "pot6_2", "pot6_3", "pot6_4"}, from = "camDoorThree" },
}

-- The world around -------------------------------------------------------------------------------------------------------

local world = {
  horizon { at = {0, -3, 20}, floor = "sand", hills = 16, distance = 420, height = 60, dunes = true },
  pyramid { at = {-90, -3, 260}, size = {110, 70}, steps = 7 },
  pyramid { at = {110, -3, 320}, size = {70, 44}, steps = 5 },
  pyramid { at = {-60, -3, -300}, size = {80, 50}, steps = 6 },
  item "item_LadderInventory" { at = {0, -8, 0}, pose = {0.11, -0.37, 0, -31, -24.3, -142.7, 6},
    each({-0.55, 0.55}, function(x) return block { at = {x, 0, 0}, size = {0.22, 0.22, 6}, color = "gold" } end),
    each(-2, 2, function(i) return block { at = {0, 0, i * 1.2}, size = {1.3, 0.16, 0.18}, color = "bronze" } end) },
  object "Cube" {}, object "Cylinder" {}, object "BezierCircle" {}, object "aaaa" {},
}

group { front, sides, court, upper, hall, world }
