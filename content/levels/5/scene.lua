-- A temple of the knights in the sand, behind a moat. Before it, a keypad of twenty-five stones: the pattern on the
-- drawbridge lowers it, the pattern over the door opens the door. Inside, a hall with the table of twelve places for the
-- weights; to the left the stairs down to a tunnel and the sunken court with its pool and machine, ahead the pottery with
-- the key's chest, to the right the wing of the four buttons and the turning pillar, whose bridge leads out to the ledge
-- under the portal's tower. From the wing's wall top an upper bridge rises to the tower.
-- The way leads towards +z.

theme "sands"

-- Charts of patterns, written with "1" for a stone pressed in, "0" for one left out and " " for one that may be either.
local function chart(rows, size, on)
  local marks = each(rows, function(row) return (row:gsub("1", "#"):gsub("0", ".")) end)
  return pattern { rows = marks, step = size, on = on or "gold", off = "slate", corners = 12 }
end

-- The weights: one look for all five, standing on their origins. A place on the table holds one where its origin is.
local weightPose = {-0.01, -0.15, 0, -83.3, 502.2, 0, 26}
local function weight(name, at, from)
  return item(name) { at = at, pose = weightPose, alike = "weight", from = {from, "camTable"},
    cylinder { radius = 0.75, height = 0.5, sides = 10, color = "bronze" },
    cylinder { at = {0, 0.5, 0}, radius = 0.55, height = 0.9, sides = 10, color = "gold" },
    cylinder { at = {0, 1.4, 0}, radius = 0.3, height = 0.35, sides = 8, color = "bronze" },
    ball { at = {0, 1.95, 0}, radius = 0.32, sides = 8, color = "turquoise" } }
end
local weights = {
  bp1 = weight("item_bp1", {10.5, 0, 88}, "camOutRightSide"),
  bp2 = weight("item_bp2", {9.4, 4.5, -24.4}, "camMachine3"),
  bp3 = weight("item_bp3", {-17, -6, 44}, "camLeftTunnel"),
  bp4 = weight("item_bp4", {-42, -5.1, 42}, "camLeftOut"),
  bp5 = weight("item_bp5", {12.5, 14.4, 72.4}, "camTop"),
}
-- From where a weight's looks stand to where its origin is: the same for all five.
local weightShift = space.sub(weights.bp1.options.at, {10.5, 0, 88})

-- The front: the keypad, the machine and the moat ----------------------------------------------------------------------

local step = 1.55

local front = {
  terrace { at = {0, 0, -46}, size = {80, 48}, depth = 4 },
  view "camMain" { at = {0, 10.5, -53}, look = {0, 5, -31} },
  trail { points = {{0, -68}, {0, -52}, {0, -37}} },
  -- The stand of the keypad.
  group { at = {0, 0, -30.6}, frustum { size = {5, 3.4, 3}, taper = 0.75, color = "stone", shade = 0.25 } },
  object "frontStand" { at = {0, 4.6, -31.5}, turn = {40, 0, 0},
    mural { size = {9, 9}, depth = 0.9, face = "slate", border = "pale" },
    -- Seen only from the path, twelve corners are round enough for its stones and their rims.
    each(1, 25, function(i)
      local at = cell(i - 1, 5, 5, step)
      return { socket { at = {at[1], at[2], -0.05}, size = 1.3, bevel = 0, corners = 12 },
               button("g" .. i) { at = {at[1], at[2], -0.05}, size = 1.25, corners = 12, color = "bronze", from = "camMain" } }
    end) },
  jar "pot1" { at = {-4.4, 0, -39}, shards = {"pot1_1", "pot1_3", "pot1_2"}, from = "camMain" },
  jar "pot2" { at = {4.4, 0, -39.5}, shards = {"pot_2_1", "pot_2_2", "pot_2_3"}, from = "camMain" },
  object "Cylinder" { at = {-13, 0, -33}, column { height = 7, broken = true } },
  knight { at = {-8.5, 0, -26}, turn = 15, height = 8 },
  sandDrift { at = {-20, 0, -24}, length = 16, height = 1.4, reach = 3, detail = 0 },
  sandDrift { at = {22, 0, -23}, length = 12, height = 1.2, reach = 2.5, detail = 0 },
  column { at = {-24, 0, -42}, height = 11, broken = true },

  -- The machine beside the path, long out of use: the stump of its old iron lever, its grip long broken off, still drops
  -- and works nothing. A weight and a diary page are left on its top.
  group { at = {11, 0, -24},
    block { size = {6, 4, 4}, color = "stone" },
    block { at = {0, 4, 0}, size = {6.4, 0.5, 4.4}, color = "pale" },
    gear { at = {-1.4, 2.2, -2.05}, radius = 1.3 },
    gear { at = {0.6, 2.9, -2.05}, radius = 0.7 },
    object "leverFive" { at = {1.8, 1.4, -2.3}, turn = {-15, 0, 0}, turns = {-60, 0, 0}, from = "camMachine3", touch = 0.5,
      box { size = {0.7, 0.7, 0.5}, color = "dark" },
      tube { path = {{0, 0, 0}, {0, 1.5, 0}}, radii = {0.2, 0.16}, sides = 6, color = "dark" },
      object "handle" { at = {0, 1.6, 0}, forward = "leverFive", touch = 0.3,
        box { turn = {0, 0, 30}, size = {0.3, 0.25, 0.3}, color = "dark" } } },
    -- The page stands propped against the weight's foot, facing the path.
    note "note1" { at = {1.2, 5.3, -0.6}, turn = {-22, 12, 0}, from = "camMachine3" },
  },
  weights.bp2,
  view "camMachine3" { at = {11, 8, -35}, look = {11, 3.2, -24} },
  zoom "machine3Zoom" { at = {11, 3, -24}, size = {7, 6, 5}, from = "camMain" },
  jar "pot3" { at = {15, 0, -27}, shards = {"pot_3_3", "pot_3_2", "pot_3_1"}, from = "camMachine3" },

  -- The moat, and the ledge before the temple.
  water { at = {0, -2.5, -13}, size = {180, 19} },
  block { at = {0, -4, -2}, size = {180, 4, 4}, color = "dark" },
  view "camBridge" { at = {0, 10, -24}, look = {0, 9.5, -3} },
  view "camActionBridge" { at = {-22, 11, -17}, look = {0, 4, -9} },
  view "camActionDoor" { at = {7, 8, -19}, look = {0, 6, -2} },
  zoom "bridgeZoom" { at = {0, 8, -4}, size = {22, 18, 2}, from = "camMain" },

  -- The drawbridge stands against the door with its pattern on its face, and falls across the moat.
  object "bridgeOutside" { at = {0, 0, -4}, turns = {-90, 0, 0}, eased = true, frames = 48,
    box { at = {0, 7, -0.45}, size = {10, 14, 0.9}, color = "wood", tone = 0.9 },
    each({-1, 1}, function(side) return box { at = {side * 4.6, 7, -0.95}, size = {0.5, 14, 0.2}, color = "iron" } end),
    -- Framed like the door's pattern and as high on the drawbridge as it goes, so that from the keypad the two read as
    -- the keypad's two goals, one over the other.
    group { at = {0, 10.6, -0.92}, mural { size = {6.4, 6.4}, depth = 0.1, face = "slate", border = "pale",
      chart({"0   0", "0 0  ", "0 011", "  111", " 0101"}, 1.15) } } },
  sandDrop "PParticlesSand" { at = {0, 14, -4.5}, width = 9 },
}

-- The temple front ------------------------------------------------------------------------------------------------------

local templeFront = {
  pylon { at = {0, 0, 0}, size = {18, 22.5, 2.6}, opening = {8, 12}, towers = {12, 24}, sign = false },
  -- Over the door, the door's own pattern, high enough that the raised drawbridge hides none of its rows.
  group { at = {0, 18.2, -2.7}, mural { size = {6.4, 6.4}, depth = 0.2, face = "slate", border = "pale",
    chart({"01110", "01011", "010 1", "11  1", "10 01"}, 1.15) } },
  each({-1, 1}, function(side) return banner { at = {side * 11.5, 21, -2.8}, size = {2.8, 8}, sign = "order" } end),
  object "doorLeft" { at = {-2, 0, -1.3}, slides = {-4, 0, 0}, door { size = {4, 12, 0.8} } },
  object "doorRight" { at = {2, 0, -1.3}, slides = {4, 0, 0}, door { size = {4, 12, 0.8} } },
  object "doorLeftLock" { at = {-0.6, 5.5, -1.9}, slides = {0, 7, 0}, box { size = {0.8, 2.6, 0.5}, color = "iron" } },
  object "doorRightLock" { at = {0.6, 5.5, -1.9}, slides = {0, 7, 0}, box { size = {0.8, 2.6, 0.5}, color = "iron" } },
  zoom "camEnterZoom" { at = {0, 6, -1.5}, size = {8, 12, 2}, from = "camBridge" },
  each({-1, 1}, function(side) return wall { at = {side * 24, 0, 0}, size = {14, 12, 2.4} } end),
}

-- The hall: the table of the weights ------------------------------------------------------------------------------------

-- Twelve places in three rows of four, numbered from the far row, left to right, as the charts at the table's ends show.
local function placeAt(n)
  local i = n - 1
  return {-4.5 + 3 * (i % 4), 3, 18.5 - 2.6 * (i // 4)}
end

local hall = {
  paving { at = {0, 0, 15}, size = {30, 30}, worn = 0.1 },
  wall { at = {-15, 0, 15}, turn = -90, size = {30, 14, 2} },
  wall { at = {15, 0, 15}, turn = 90, size = {30, 14, 2} },
  wall { at = {0, 0, 32}, size = {32, 14, 2}, openings = {{6, 12, x = -9.5}, {5, 9, x = 0}, {6, 12, x = 9.5}} },
  view "camEnter" { at = {0, 11, 1.5}, look = {0, 4.5, 26} },
  view "camTable" { at = {0, 10, 4}, look = {0, 3, 17} },
  zoom "tableZoom" { at = {0, 2, 15}, size = {15, 4, 9}, from = "camEnter" },
  block { at = {0, 0, 15}, size = {14, 3, 9}, color = "stone" },
  object "frame" { at = {0, 3, 15}, flat { frame { size = {13.4, 8.4}, width = 0.4, depth = 0.2, color = "dark" } } },
  each(1, 12, function(n)
    local at = placeAt(n)
    return group { at = at, flat { socket { size = 1.8 } },
      object("bpPlacement" .. n) { at = weightShift, basis = weights.bp1.options.basis, localScale = weights.bp1.options.heldScale,
        from = "camTable", touch = {at = space.times(weightShift, -1), size = {2.2, 0.6, 2.2}} } }
  end),
  -- On the far wall between the arches, which places raise the upper bridge to the portal and which open the key's chest.
  group { at = {-4.75, 6.6, 29.85}, mural { size = {4.2, 5.2}, depth = 0.2, face = "slate", border = "pale",
    glyph { at = {0, 1.55, 0}, sign = "portal", size = 1.3, coat = 2, color = "trim" },
    group { at = {0, -0.8, 0}, chart({"1001", "0110", "1000"}, 0.9) } } },
  group { at = {4.75, 6.6, 29.85}, mural { size = {4.2, 5.2}, depth = 0.2, face = "slate", border = "pale",
    glyph { at = {0, 1.55, 0}, sign = "key", size = 1.3, coat = 2, color = "trim" },
    group { at = {0, -0.8, 0}, chart({"1110", "0001", "0010"}, 0.9) } } },
  each({10, 20}, function(z)
    return { group { at = {-13.9, 8, z}, turn = -90, shield {} }, group { at = {13.9, 8, z}, turn = 90, shield {} } }
  end),
  knight { at = {-13, 0, 26}, turn = 30, height = 8 },
  knight { at = {13, 0, 26}, turn = -30, height = 8 },
  sandDrift { at = {-13.5, 0, 15}, turn = -90, length = 20, height = 1, reach = 2 },
  sandDrift { at = {13.5, 0, 15}, turn = 90, length = 20, height = 1, reach = 2 },
  jar "pot4" { at = {-5, 0, 27}, shards = {"pot4_3", "pot4_2", "pot4_1"}, from = "camEnter" },
  object "aa" { at = {11, 0, 4}, pot { style = 2 } },
  zoom "camStairsZoom" { at = {-9.5, 4.5, 32}, size = {5, 9, 2}, from = "camEnter" },
  zoom "camPotteryZoom" { at = {0, 4.5, 32}, size = {5, 9, 2}, from = "camEnter" },
  zoom "camRightSideZoom" { at = {9.5, 4.5, 32}, size = {5, 9, 2}, from = "camEnter" },
}

-- The pottery: the key's chest and the flap of the third note ------------------------------------------------------------

local pottery = {
  paving { at = {0, 0, 40}, size = {9, 16} },
  wall { at = {-4.5, 0, 40}, turn = -90, size = {16, 12, 1.4} },
  wall { at = {4.5, 0, 40}, turn = 90, size = {16, 12, 1.4} },
  wall { at = {0, 0, 48}, size = {10, 12, 1.4} },
  view "camPottery" { at = {0, 6.5, 35.5}, look = {0, 3.6, 47} },
  jar "pot5" { at = {-2.6, 0, 43}, shards = {"pot5_4", "pot5_2", "pot5_1", "pot5_3"}, from = "camPottery" },
  jar "pot6" { at = {2.9, 0, 42.6}, shards = {"pot6_4", "pot6_2", "pot6_3", "pot6_1"}, from = "camPottery" },
  pot { at = {-3.3, 0, 46.6}, style = 3 }, pot { at = {3.5, 0, 46.4}, style = 1 },
  object "keyContainer" { at = {1.2, 0, 46.4},
    block { size = {3.6, 2.4, 2.4}, color = "dark" },
    object "keyCoverLid" { at = {0, 2.4, 1.2}, turns = {-110, 0, 0}, eased = true,
      box { at = {0, 0.8, -1.2}, size = {3.8, 1.6, 2.6}, color = "stone" },
      group { at = {0, 0.8, -2.51}, glyph { sign = "key", size = 1.2, coat = 2, color = "trim" } } } },
  item "item_chestKeyPickup" { at = {1.2, 2.55, 46.4}, turn = {0, 0, 90}, pose = {0, 0, 0, 165.1, 127.2, 42.8, 25}, scale = 0.5,
    from = "camPottery", portalKey {} },
  -- A chequered flap on a niche built out from the back wall; it slides up and the niche shows what it kept.
  group { at = {1.2, 6.4, 46.6},
    box { at = {0, 0, 0.55}, size = {2.6, 3, 0.3}, color = "ink" },
    box { at = {0, 1.8, 0.35}, size = {3.6, 0.6, 0.7}, color = "pale" },
    box { at = {0, -1.8, 0.35}, size = {3.6, 0.6, 0.7}, color = "pale" },
    each({-1, 1}, function(side) return box { at = {side * 1.5, 0, 0.35}, size = {0.6, 3, 0.7}, color = "pale" } end),
    note "note3" { at = {0, 0, 0.3}, turn = {0, 0, 8}, from = "camPottery" },
    object "flap" { at = {0, 0, -0.18}, slides = {0, 3.6, 0}, eased = true,
      box { size = {3, 3.4, 0.3}, color = "stone" },
      group { at = {0, 0, -0.16}, chart({"101", "010", "101"}, 0.9, "dark") } } },
}

-- The left: the stairs down, the tunnel, and the sunken court ------------------------------------------------------------

-- The stairs climb from the hall's left arch to the tunnel; all beyond them stands that much higher.
local left = {
  view "camStairs" { at = {-9.5, 7, 30.5}, look = {-9.5, 7, 42} },
  stairs { at = {-9.5, 0, 32.5}, size = {5, 6, 9} },
  group { at = {0, 12, 0},
  wall { at = {-12.5, -12, 36.25}, turn = -90, size = {10.5, 18, 1}, coping = false },
  wall { at = {-6.5, -12, 38}, turn = 90, size = {14, 18, 1}, coping = false },
  box { at = {-9.5, -7, 44}, size = {7, 2, 5}, color = "paving" },
  box { at = {-6.5, -3, 44}, size = {1, 18, 5}, color = "stone" },
  box { at = {-9.5, -3, 47}, size = {10, 18, 1}, color = "stone" },
  zoom "camLeftTunnelZoom" { at = {-9.5, -3, 43.5}, size = {5, 6, 3}, from = "camStairs" },

  -- The tunnel runs out to the left, so narrow that a weight lies at its far end.
  view "camLeftTunnel" { at = {-8, -1.5, 44}, look = {-24, -5, 44} },
  box { at = {-22, -7, 44}, size = {20, 2, 4.4}, color = "paving" },
  box { at = {-22, 1, 44}, size = {20, 2, 5}, color = "stone" },
  wall { at = {-22, -8, 41.5}, turn = 180, size = {20, 10, 1}, coping = false },
  wall { at = {-22, -8, 46.5}, size = {20, 10, 1}, coping = false },
  weights.bp3,
  object "pickupNarrow" { at = {-17, -5.4, 44}, forward = "item_bp3", touch = {size = {3, 2.4, 3}}, from = "camLeftTunnel" },
  zoom "camLeftOutZoom" { at = {-31, -3, 44}, size = {1, 6, 4}, from = "camLeftTunnel" },

  box { at = {-22, -12.5, 44}, size = {20, 11, 5}, color = "stone" },

  -- The court behind the temple: a pool with a weight on a stone in it, and the machine with the second note's cover.
  box { at = {-50, -12, 45}, size = {40, 12, 34}, color = "sand" },
  view "camLeftOut" { at = {-33, 0, 44}, look = {-46, -4.5, 45.5} },
  basin { at = {-42, -6, 42}, size = {6, 5} },
  block { at = {-42, -6, 42}, size = {1.8, 0.9, 1.8}, color = "pale" },
  weights.bp4,
  jar "pot7" { at = {-40, -6, 48.5}, shards = {"pot7_2", "pot7_3", "pot7_1"}, from = "camLeftOut" },
  group { at = {-54, -6, 47}, turn = -90,
    stele { size = {7, 9, 1.6} },
    gear { at = {-1.6, 6.5, -0.1}, radius = 1.1 },
    lever "note2Lever" { at = {2, 3, -0.5}, turn = {0, 0, 35}, turns = {0, 0, -70}, length = 3, from = "camLeftOutMachine" },
    group { at = {-1, 3.6, -0.1},
      box { at = {0, 0, 0.2}, size = {2.6, 3, 0.4}, color = "ink" },
      note "note2" { at = {0, 0, -0.1}, turn = {0, 0, -6}, from = "camLeftOutMachine" },
      object "note2coverLid" { at = {0, 0, -0.4}, slides = {0, 3.4, 0}, eased = true, box { size = {2.9, 3.3, 0.3}, color = "stone" } } },
  },
  zoom "camLeftOutMachineZoom" { at = {-54, -2, 47}, turn = -90, size = {8, 9, 3}, from = "camLeftOut" },
  view "camLeftOutMachine" { at = {-44, -0.5, 47}, look = {-54, -2.5, 47} },
  wall { at = {-30, -7, 45}, turn = 90, size = {34, 8, 2}, openings = {{7, 7, x = 0}} },
  wall { at = {-50, -7, 62}, size = {40, 8, 2} },
  wall { at = {-50, -7, 28}, turn = 180, size = {40, 8, 2} },
  wall { at = {-70, -7, 45}, turn = -90, size = {34, 8, 2} },
  },
}

-- The right wing: the buttons, the pillar, and the bridges out --------------------------------------------------------------

local function buttonBlock(name, buttonName, at, motion)
  return object(name) { at = at,
    block { size = {3, 4.4, 3}, color = "stone" },
    block { at = {0, 4.4, 0}, size = {3.4, 0.4, 3.4}, color = "pale" },
    group { at = {0, 2.6, -1.5}, socket { size = 1.5 } },
    group { at = {0, 2.6, -1.5}, disc { radius = 1.0, hole = 0.74, depth = 0.4, sides = 16, color = "bronze" } },
    button(buttonName) { at = {0, 2.6, motion and -1.5 or -1.85}, size = 1.4, color = "gold", depth = 0.6, frames = 24, motion = motion, from = "camRightSide" } }
end
-- Buttons b2 to b4 rise out of their blocks by half their way, and sink in by the rest.
local function riseThenPress(t)
  local z = t < 0.5 and 0.7 - 2.2 * t or -0.4 + 0.8 * (t - 0.5)
  return {0, 0, z}, {0, 0, 0}
end

-- The three sections of the pillar, top to bottom, each with its mark on one face. At the bridge's answer every mark faces
-- the wing's entrance.
local function section(name, y, quarter)
  return object(name) { at = {0, y, 0}, turns = {0, 360, 0}, frames = 48,
    block { size = {3.4, 3.8, 3.4}, color = "pale", bevel = 0.2 },
    group { turn = 90 * quarter, group { at = {0, 1.9, -1.72}, glyph { sign = "sun", size = 2, coat = 2, color = "trim", glow = 0.2 } } } }
end

local wing = group { at = {9.5, 0, 32},
  paving { at = {5, 0, 20}, size = {20, 40} },
  wall { at = {-5, 0, 20}, turn = -90, size = {40, 14, 1.6} },
  wall { at = {15, 0, 20}, turn = 90, size = {40, 14, 1.6} },
  wall { at = {5, 0, 40}, size = {22, 14, 1.6}, openings = {{6, 9, x = -5}} },
  view "camRightSide" { at = {2, 10, 3}, look = {6, 3.5, 22} },
  buttonBlock("backgroundCube", "b1", {1, 0, 13}),
  buttonBlock("backgroundCube2", "b2", {9.5, 0, 30}, riseThenPress),
  buttonBlock("backgroundCube3", "b3", {12.5, 0, 22}, riseThenPress),
  view "camActionB2" { at = {7, 7.5, 19}, look = {9.5, 2.6, 30} },
  view "camActionB3" { at = {10, 7.5, 11}, look = {12.5, 2.6, 22} },
  -- The last button stands against the far wall, left of the second one as the wing's entrance sees it.
  object "backgroundCube4" { at = {6.5, 0, 37},
    block { size = {3, 4.4, 3}, color = "stone" },
    group { at = {0, 2.6, -1.5}, socket { size = 1.5 } },
    group { at = {0, 2.6, -1.5}, disc { radius = 1.0, hole = 0.74, depth = 0.4, sides = 16, color = "bronze" } },
    button "b4" { at = {0, 2.6, -1.5}, size = 1.4, color = "gold", depth = 0.6, frames = 24, motion = riseThenPress, from = "camB4" } },
  view "camB4" { at = {3.5, 7, 29}, look = {6.5, 2.6, 37} },
  zoom "camB4Zoom" { at = {6.5, 2.5, 36}, size = {4, 5, 4}, from = "camRightSide" },

  -- The levers before the pillar: the left one turns the top section, the right one the lowest. Each lever's pips, large
  -- on a pale plate, are those of the section it turns.
  group { at = {6.5, 0, 13},
    block { size = {6, 1.6, 2}, color = "dark" },
    each(1, 3, function(k)
      local name = ({"leverOne", "leverTwo", "leverThree"})[k]
      local x = (k - 2) * 1.9
      return { lever(name) { at = {x, 1.6, 0}, turn = {0, 0, 25}, turns = {0, 0, -50}, length = 2.8, from = "camRightSide" },
               group { at = {x, 0.8, -1.02}, box { at = {0, 0, 0.04}, size = {1.55, 1.4, 0.06}, color = "pale" },
                 group { at = {0, 0, -0.01}, pips { count = 4 - k, size = 1.5, color = "ink" } } } }
    end) },
  object "l3Up" { at = {6.5, 1.7, 14.1} },
  object "emp" { at = {6, 0, 22},
    object "rotatingPillar" { at = {0, -12.2, 0}, slides = {0, 12.2, 0}, eased = true,
      section("pillarDown", 0, 3), section("pillarMiddle", 4, 2), section("pillarTop", 8, 1),
      each(1, 3, function(k) return group { at = {-1.72, 4 * k - 2, 0}, turn = 90, pips { count = k, size = 1.5, color = "dark" } } end) } },
  view "camActionRotatingPillar" { at = {0, 10, 8}, look = {6, 5, 22} },

  -- The far wall's door with the picture of its answer beside it: the pillar with every sun turned to the entrance, each
  -- section with its pips. Beyond the door, the bridge that comes down over the gap.
  object "hintBridge" { at = {14.1, 7, 31}, turn = 90,
    mural { size = {6.4, 8.4}, depth = 0.2, face = "slate", border = "pale",
      each(0, 2, function(k)
        return group { at = {0, 2.6 - 2.6 * k, 0}, box { size = {5.6, 2.3, 0.1}, color = "pale" },
          glyph { at = {1.5, 0, -0.1}, sign = "sun", size = 1.7, coat = 2, color = "trim" },
          group { at = {-1.2, 0, -0.1}, pips { count = 3 - k, size = 2.1, color = "ink" } } }
      end) } },
  object "rightBridge" { at = {0, 0, 39.2},
    object "rightBridge_DoorL" { at = {-1.5, 0, 0}, slides = {-3, 0, 0}, door { size = {3, 9, 0.6} } },
    object "rightBridge_DoorR" { at = {1.5, 0, 0}, slides = {3, 0, 0}, door { size = {3, 9, 0.6} } } },
  view "camActionRightBridge" { at = {3, 10, 27}, look = {0, 2, 46} },
  zoom "camOutRightSideZoom" { at = {0, 4.5, 40}, size = {6, 9, 2}, from = "camRightSide" },
  object "downBridge" { at = {0, 0, 41}, turns = {90, 0, 0}, eased = true, about = {0, 0, 0},
    box { at = {0, 6, 0.4}, size = {5.4, 12, 0.8}, color = "wood", tone = 0.9 } },

  -- Up the stairs along the left wall to the wall top.
  stairs { at = {-3, 0, 6}, size = {4, 14, 20}, cheeks = false },
  box { at = {-3, 13.7, 32.6}, size = {4, 0.6, 13.2}, color = "paving" },
  view "camUpVia1" { at = {-2, 8, 4}, look = {-3, 8, 20} },
  view "camUpVia2" { at = {-3, 16, 18}, look = {-3, 16, 32} },
  view "camUp" { at = {-3, 20, 29}, look = {5, 14, 40} },
  zoom "camUpZoom" { at = {-3, 3, 10}, size = {5, 6, 8}, from = "camRightSide" },
}

-- Outside the wing: the ledge, the tower of the portal and the upper bridge ---------------------------------------------

local beyond = group { at = {9.5, 0, 32},
  block { at = {0, -30, 48}, size = {60, 2, 40}, color = "sand" },
  -- The ledge across the gap, under the tower.
  block { at = {0, -12, 60}, size = {30, 12, 16}, color = "stone" },
  paving { at = {0, 0, 60}, size = {30, 16} },
  view "camOutRightSide" { at = {-3, 7.5, 46}, look = {-1, 1, 60} },
  jar "pot8" { at = {-4, 0, 59}, shards = {"pot8_2", "pot8_1", "pot8_4", "pot8_3"}, from = "camOutRightSide" },
  object "Cube" { at = {4, 0, 58}, block { size = {2.2, 1.2, 2.2}, color = "pale" } },
  group { at = {6, 0, 62},
    block { size = {12, 14, 10}, color = "stone" },
    block { at = {0, 14, 0}, size = {12.6, 0.6, 10.6}, color = "pale" } },

  -- The wall top, where the fifth weight lies and the upper bridge rises to the tower.
  view "camTopVia" { at = {0, 19, 36}, look = {6, 16, 44} },
  view "camTop" { at = {6, 19.5, 38}, look = {6, 14, 52} },
  zoom "camTopZoom" { at = {6, 14.5, 40}, size = {8, 2, 3}, from = "camUp" },
  box { at = {3, 14.2, 40.2}, size = {16, 0.4, 3.2}, color = "paving" },
  jar "pot9" { at = {9.5, 14.4, 40.6}, shards = {"pot9_1", "pot9_2", "pot9_3"}, from = "camTop" },
  -- The upper bridge stands shut against the tower, barred and marked with the table's portal chart that lowers it.
  object "upBridge" { at = {6, 14.4, 57}, turns = {90, 0, 0}, eased = true,
    box { at = {0, -7.6, -0.4}, size = {5, 15.2, 0.8}, color = "wood", tone = 0.9 },
    each({-10.5, -4.5}, function(y) return box { at = {0, y, -0.85}, size = {5.4, 0.5, 0.15}, color = "iron" } end),
    group { at = {0, -7.5, -0.85}, disc { radius = 1.5, depth = 0.1, sides = 16, color = "slate" },
      glyph { at = {0, 0, -0.1}, sign = "portal", size = 2.2, coat = 2, color = "trim" } } },
  view "camActionUpBridge" { at = {-6, 22, 40}, look = {6, 12, 52} },
  zoom "camChestZoom" { at = {6, 15, 50}, size = {5, 2, 14}, from = "camTop" },
  view "camChest" { at = {6, 21, 52}, look = {6, 20, 70} },

  object "portalGate" { at = {6, 14.6, 67},
    portalRing {},
    object "portal" { from = "camChest", touch = {at = {0, 8.6, 0}, size = {9.2, 9.2, 1}} },
    portalEnergy "portalEnergy" { at = {0, 8.6, 0} },
    lectern { at = {0, 3.1, -6}, size = {2.7, 2.7}, height = 3.1, slope = 42,
      socket "placeKey" { size = 2.1, corners = 6, sign = "portal", from = "camChest", touch = 0.5 },
      portalKey "chestKey" { at = {0, 0, -1.6}, slides = {0, 0, 1.3}, turns = {0, 0, 120}, eased = true } },
    view "camThroughPortal" { facing = "portalEnergy", distance = 1 } },
}

-- The world around ----------------------------------------------------------------------------------------------------------

local world = {
  horizon { at = {0, -4, 20}, floor = "sand", hills = 16, distance = 420, height = 50, dunes = true },
  pyramid { at = {-120, -4, 260}, size = {120, 76}, steps = 7 },
  pyramid { at = {140, -4, 320}, size = {80, 50}, steps = 5 },
}

group { front, templeFront, hall, pottery, left, wing, beyond, weights.bp1, weights.bp5, world }
