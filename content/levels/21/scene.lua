-- The first oasis of the desert. A door in the oasis wall, a terrace with the lever of a sliding bridge, a green channel,
-- and on the island beyond it a grid of twenty-five stones before the temple, with the chart of its pattern on the right
-- and a small shrine on the left. Behind the temple's last door lie the key and the portal.
-- The way leads towards -z, so the level is written facing +z and turned round as a whole: the tutorial hands count on it.

theme "oasis" { sun = {20, 52} }

-- The grid's stones and the charts of its patterns: five rows of five, counted row by row from the top left.
local step = 1.55
function gridCell(index) return cell(index - 1, 5, 5, step) end
function gridChart(rows, options)
  return pattern { rows = rows, step = options.step or step, on = options.on or "gold", off = options.off or "slate", corners = 12 }
end

-- The start -------------------------------------------------------------------------------------------------------------

local start = {
  terrace { at = {0, 0, -12}, size = {96, 68}, depth = 4 },
  view "camMain" { at = {0, 8, -24}, look = {0, 7.4, 0} },
  view "camMenu" { at = {0, 14, -46}, look = {0, 8, 0} },
  -- The stones of the path lie on the terrace's floor, not in it.
  group { at = {0, 0.08, 0}, trail { points = {{0, -44}, {-1, -30}, {0, -14}, {0, -3}} } },

  gateway { at = {0, 0, 0}, size = {44, 16, 2.6}, opening = {8, 12}, sign = "sun" },
  wall { at = {-35, 0, 0}, size = {26, 10, 2.4} }, wall { at = {35, 0, 0}, size = {26, 10, 2.4} },
  sandDrift { at = {-14, 0, -2.6}, length = 14, height = 2.2, reach = 4 },
  sandDrift { at = {15, 0, -2.6}, length = 12, height = 1.8, reach = 3.5 },
  sandDrift { at = {-7.4, 0, -3.1}, length = 4.5, height = 1.1, reach = 2 },
  sandDrift { at = {7.6, 0, -3.1}, length = 4, height = 0.9, reach = 1.8 },
  sandDrift { at = {-36, 0, -2.4}, length = 20, height = 2.6, reach = 5 },
  sandDrift { at = {36, 0, -2.4}, length = 18, height = 2.2, reach = 4.5 },
  each({-1, 1}, function(side) return banner { at = {side * 8, 13.6, -2.7}, size = {2.6, 6.5}, sign = "sun" } end),
  door "door" { size = {8, 12, 1}, slides = {0, -12.3, 0}, from = "camMain", color = "dark",
    grip { at = {0, 10.2, -0.5}, length = 3.6 }, doorSeal "doorSeal" {},
    group { at = {0, 6, -0.52}, glyph { turn = {0, 0, 180}, sign = "arrow", size = 2.6, coat = 2, color = "turquoise", glow = 0.4 } } },
  zoom "bridgeZoom" { at = {0, 6, 2.5}, size = {8, 12, 3}, from = "camMain" },

  grove { points = {{-17, -20, 20}, {18, -24, 22}, {-26, -9, 24}, {27, -12, 19}, {-34, -30}, {33, -34}} },
  basin { at = {-12, 0, -18}, size = {7, 4} },
  jar "pot5" { at = {-6.6, 0, -7}, shards = {"pot5_1", "pot5_2", "pot5_3", "pot5_4"}, from = "camMain" },
  jar "pot9" { at = {7, 0, -6}, shards = {"pot9_1", "pot9_2", "pot9_3"}, from = "camMain" },
  boulder { at = {-4.8, 0, -5.4}, size = {2.6, 2, 1.8}, color = "stone" },
  note "note1" { at = {-4.8, 2.1, -5.6}, turn = {-60, 10, 0}, from = "camMain" },
}

-- The terrace and the channel -------------------------------------------------------------------------------------------

local channel = {
  view "camBridge" { at = {-1.5, 10, 2}, look = {2, 1, 22} },
  view "camBridgeAction" { at = {-12, 12, 14}, look = {0, 0, 30} },
  paving { at = {0, 0.08, 11}, size = {20, 20}, worn = 0.15 },
  -- Two rails that the bridge runs on, out to the channel.
  each({-1, 1}, function(side) return block { at = {side * 2.6, 0, 12}, size = {0.5, 0.25, 20}, color = "iron" } end),
  -- Beside the left rail, how far the bridge has run: its back end passes a mark at each quarter of the way, and the
  -- last, wider one where the rails end is where it stops with its far end on the island.
  each(1, 4, function(i)
    return flat { at = {-4.5, 0.2, 4 + 4.5 * i}, patch { points = rectangle(i == 4 and 2.2 or 1.6, i == 4 and 0.8 or 0.4), color = "trim" } }
  end),
  object "bridge" { at = {0, 0.25, 12}, slides = {0, 0, 18},
    block { size = {7, 0.9, 16}, color = "pale", bevel = 0.2 },
    each({-1, 1}, function(side) return block { at = {side * 3.2, 0.9, 0}, size = {0.6, 0.5, 16}, color = "stone" } end) },
  zoom "islandZoom" { at = {0, 2, 41}, size = {8, 4, 6}, from = "camBridge" },
  -- Where the bridge lands on the island: the ends of its rails between two posts capped like the marks.
  each({-1, 1}, function(side)
    return { block { at = {side * 2.6, 0, 39.2}, size = {0.5, 0.25, 2.4}, color = "iron" },
             block { at = {side * 4.4, 0, 39}, size = {1, 1.6, 1}, color = "pale" },
             block { at = {side * 4.4, 1.6, 39}, size = {1.1, 0.3, 1.1}, bevel = 0.06, color = "dark" } }
  end),

  -- The lever: held over to the right, it drives the bridge; let go, it springs back. Behind it, the arc of its swing
  -- from where it rests to where it drives, as far as the finger must take it.
  group { at = {4.6, 0, 14},
    block { size = {3, 1, 3}, color = "dark", tone = 1.15 },
    group { at = {0, 1, 0.5},
      disc { radius = 4.9, hole = 4.1, arc = {-21, 21}, depth = 0.2, sides = 48, color = "dark" },
      each({-16, 16}, function(angle)
        return stroke { at = {0, 0, -0.2}, points = {clock(angle, 4.1), clock(angle, 4.9)}, width = angle > 0 and 0.34 or 0.18, color = "pale" }
      end) },
    disc { at = {0, 1, 0.6}, radius = 1.1, depth = 0.8, sides = 10, color = "bronze" },
    lever "handle" { at = {0, 1, 0}, turn = {0, 0, 16}, turns = {0, 0, -32}, length = 5.6, touch = 0.9, from = "camBridge" },
    object "handleFw" { at = {0, 3, 0}, forward = "handle" },
    -- Which way it is pulled, painted on the face of its stone.
    group { at = {0, 0.5, -1.52}, turn = {0, 0, -90},
      glyph { sign = "arrow", size = 0.85, coat = 2, color = "turquoise", glow = 0.4 } },
  },
  jar "pot23" { at = {-6, 0, 14}, shards = {"pot23_1", "pot23_2", "pot23_3", "pot23_4"}, from = "camBridge" },
  jar "pot26" { at = {-6.8, 0, 22}, shards = {"pot26_1", "pot26_2", "pot26_3"}, from = "camBridge" },

  -- The channel between the terraces, and its far banks.
  water { at = {0, -2.2, 30}, size = {420, 18} },
  grove { points = {{-16, 19, 18}, {17, 20, 20}, {-40, 18}, {44, 19}} },
}

-- The island --------------------------------------------------------------------------------------------------------------

-- Where the shrine stands, and its cover's place on it.
local shrineAt, shrineTurn, coverAt = {-11, 0, 52}, -40, {0, 7, -0.7}

-- A post that the shrine's cover lifts out of the island's floor as it opens, its head hidden behind the top of the
-- grid's desk until then, so that the player at the grid sees that the other pattern did something. It is written where
-- it stands and carried by the cover.
local heraldAt = {-3.6, -4.6, 56.6}
local herald = group { at = space.sub(space.rotate(space.rotation(-shrineTurn), space.sub(heraldAt, shrineAt)), coverAt),
                       turn = -shrineTurn,
  block { size = {2.2, 12, 0.5}, color = "stone" },
  glyph { at = {0, 10.8, -0.26}, sign = "page", size = 1.4, coat = 2, color = "trim", glow = 0.2 } }

local function shrine()
  return {
    stele { size = {7, 12, 1.6} },
    -- The cover slides up off the niche of the third note.
    group { at = {0, 7, -0.1},
      plate { size = {3, 3.6}, depth = 0.3, color = "ink" },
      note "note3" { at = {0, 0, -0.4}, turn = {0, 0, 6}, from = "camWallLeft" },
      object "note3Lid" { at = {0, 0, -0.6}, slides = {0, 4, 0}, eased = true, touch = "mesh",
        plate { size = {3.4, 4}, depth = 0.4, color = "stone" },
        frieze { at = {0, 1.4, -0.4}, length = 3 },
        glyph { at = {0, -0.3, -0.4}, sign = "page", size = 1.8, color = "trim" },
        herald } },
    -- Low on its face, worn and easy to pass by, the other pattern of the grid.
    group { at = {0, 2.95, -0.1}, scale = 0.42, mural { size = {9, 9}, face = "dark", border = "stone",
      gridChart({"..#..", ".###.", "##.##", ".###.", "..#.."}, { off = "stone" }) } },
  }
end

local island = {
  terrace { at = {0, 0, 70}, size = {96, 64}, depth = 4 },
  paving { at = {0, 0.08, 54}, size = {30, 24}, worn = 0.2 },
  view "camIsland" { at = {0, 9, 41}, look = {0, 4.5, 53} },
  grove { points = {{-24, 48, 20}, {25, 50, 22}, {-30, 64, 24}, {31, 66, 22}, {-18, 40, 16}, {19, 41, 17}} },

  -- The grid of stones on its desk.
  object "stand" { at = {0, 4.5, 52}, turn = {45, 0, 0},
    mural { size = {9, 9}, depth = 0.9, face = "slate", border = "pale" },
    each(1, 25, function(i)
      local at = gridCell(i)
      return { socket { at = {at[1], at[2], -0.05}, size = 1.3, bevel = 0 },
               button("g" .. i) { at = {at[1], at[2], -0.05}, size = 1.25, color = "pale", from = "camIsland" } }
    end) },
  group { at = {0, 0, 52.6}, frustum { size = {5, 4.2, 3}, taper = 0.75, color = "stone", shade = 0.25 } },

  -- On the right, the chart of the door's pattern under the sun of that door, framed in the door's own colour.
  group { at = {11, 0, 52}, turn = 40,
    stele { size = {8, 12.5, 1.6} },
    group { at = {0, 6.8, -0.1}, mural { size = {7, 9.6}, face = "slate", border = "dark",
      glyph { at = {0, 3.4, 0}, sign = "sun", size = 2.2, coat = 2, color = "trim", glow = 0.25 },
      group { at = {0, -1.1, 0}, gridChart({"..#..", "#.#.#", "#...#", "##.##", ".###."}, { step = 1.2 }) } } },
    view "camWallRight" { at = {0, 6.8, -10}, look = {0, 6.4, 0} },
    note "note2" { at = {2.4, 1.2, -1.4}, turn = {-70, 0, 0}, from = "camWallRight" },
  },
  zoom "symbolsZoom" { at = {11, 6.8, 52}, turn = 40, size = {8, 12.5, 3}, from = "camIsland" },

  -- On the left, the shrine with the third note.
  group { at = shrineAt, turn = shrineTurn, shrine(),
    view "camWallLeft" { at = {0, 5.6, -10.5}, look = {0, 4.9, 0} } },
  zoom "deviceZoom" { at = {-11, 5, 52}, turn = -40, size = {7, 10, 3}, from = "camIsland" },

  jar "pot28" { at = {-5.6, 0, 48.5}, shards = {"po28_3", "pot28_1", "pot28_2", "pot28_4"}, from = "camIsland" },
  jar "pot55" { at = {5.6, 0, 48.5}, shards = {"pot55_1", "pot55_2", "pot55_3"}, from = "camIsland" },
  sandDrift { at = {-24, 0, 44}, length = 10, height = 1.4, reach = 3 },
}

-- The temple ----------------------------------------------------------------------------------------------------------------

local temple = {
  view "camGateAction" { at = {0, 8, 56}, look = {0, 8.5, 74} },
  stairs { at = {0, 0, 62}, size = {12, 3, 8} },
  block { at = {0, 0, 78}, size = {40, 3, 16}, color = "paving" },
  pylon { at = {0, 3, 72.4}, size = {16, 13, 2.6}, opening = {7, 10}, towers = {12, 17} },
  sandDrift { at = {-14, 3, 69.8}, length = 12, height = 1.2, reach = 2.4 },
  sandDrift { at = {14, 3, 69.8}, length = 11, height = 1.1, reach = 2.2 },
  sandDrift { at = {-6.2, 3, 69.6}, length = 3, height = 0.8, reach = 1.4 },
  sandDrift { at = {6.4, 3, 69.6}, length = 3, height = 0.7, reach = 1.2 },
  object "finalDoor" { at = {0, 3, 71.6}, slides = {0, -10.4, 0}, eased = true, from = "camIsland",
    door { size = {7, 10, 1}, color = "dark" }, doorSeal "finalDoorSeal" { width = 7, height = 9.9 },
    object "nis" { at = {0, 5.4, -0.55}, glyph { sign = "sun", size = 2.4, coat = 2, color = "trim", glow = 0.2 } } },
  sandDrop "FallingSand2" { at = {0, 13.1, 71.1}, width = 7 },
  zoom "doorZoom" { at = {0, 8, 73}, size = {7, 10, 3}, from = "camIsland" },

  -- The court behind the door: the key on its pillar, and the portal.
  view "camTop" { at = {0, 10, 74.5}, look = {0, 6, 92} },
  paving { at = {0, 3, 92}, size = {34, 34}, worn = 0.1 },
  wall { at = {-18, 3, 92}, turn = 90, size = {36, 10, 2} }, wall { at = {18, 3, 92}, turn = -90, size = {36, 10, 2} },
  wall { at = {0, 3, 110}, turn = 180, size = {38, 10, 2} },
  sandDrift { at = {-16.8, 3, 96}, turn = 90, length = 16, height = 1.6, reach = 3 },
  sandDrift { at = {16.8, 3, 88}, turn = -90, length = 14, height = 1.4, reach = 3 },
  pillar { at = {3.2, 3, 83}, size = {2.4, 3.4, 2.4} },
  item "item_portalKey" { at = {3.2, 7.2, 83}, scale = 0.6, pose = {0, 0, 0, 24.672, -90.56, -68.865, 16.305}, from = {"camIsland", "camTop"}, portalKey {} },
  gatePortal { at = {0, 3, 104}, camera = "camTop", placed = "item_portalKeyPlaced" },
  jar "pot234" { at = {-5, 3, 87}, shards = {"pot234_1", "pot234_2", "pot234_3"}, from = "camTop" },
  basin { at = {9, 3, 88}, size = {5, 8} },
  grove { points = {{-12, 102, 16}, {12, 101, 17}} },
}

-- The world around ----------------------------------------------------------------------------------------------------------

local world = {
  horizon { at = {0, -4, 40}, floor = "sand", hills = 18, distance = 420, height = 60, dunes = true },
  pyramid { at = {-70, -4, 220}, size = {110, 70}, steps = 7 },
  pyramid { at = {90, -4, 300}, size = {70, 44}, steps = 5 },
  object "OBJECTS" {}, object "Empty" {}, object "Camera" {}, object "Cube" {},
}

group { turn = 180, start, channel, island, temple, world }
