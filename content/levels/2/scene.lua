-- The flooded temple of the six weights. Before its front, on the sand, the case of the key with six sockets, the
-- door's panel with two, and at either end of the front a niche behind a sluice with one socket before it. Through the
-- door lies a court of water with three islands and a dais with the portal; on the landing stands the map table, whose
-- nine sockets raise the stone bridges of the court, each where the table shows it.

theme "sands"

-- The weights ------------------------------------------------------------------------------------------------------------

-- A weight as it shows in a slot and in a socket: a squat stone with a bronze band and a gold knob, standing on its
-- origin.
local weightSize = 1.4
local function weightLooks()
  return { block { size = {weightSize, 0.9, weightSize}, bevel = 0.12, color = "bronze" },
           block { at = {0, 0.32, 0}, size = {weightSize + 0.08, 0.26, weightSize + 0.08}, bevel = 0.05, color = "gold", glow = 0.1 },
           cylinder { at = {0, 0.9, 0}, radius = 0.3, height = 0.24, sides = 8, color = "gold", glow = 0.2 } }
end
local weightPose = {-0.01, -0.15, 0, -83.3, 502.2, 0, 26}
-- Where a weight's middle is above its foot, and how far a finger may be from it.
local weightMiddle, weightReach = {0, 0.55, 0}, 0.85

-- An item's origin is not the foot of its looks: a socket holds the weight's origin, so a socket stands that much aside
-- from where the weight is seen to sit, and is turned as the weight is held. Both are the same for every weight.
local weightOrigin, weightBasis
local function weight(name, at, from)
  local node = item(name) { at = at, pose = weightPose, alike = "weight", from = from, weightLooks() }
  local o = node.options
  weightOrigin, weightBasis = space.sub(o.at, at), o.basis
  -- A ball is the same whichever way the weight is turned.
  o.touch = { at = space.add(space.times(weightOrigin, -1), weightMiddle), radius = weightReach }
  return node
end

-- The weights that lie loose. The first two start in sockets, where the script puts them.
local weights = {
  weight("item_bp1", {-9.5, 7.4, 12.7}, "camTable"),
  weight("item_bp2", {9, 2.6, -7.5}, "camRightPanel"),
  weight("item_bp3", {16.5, 2.05, -3.5}, "camRightWall"),
  weight("item_bp4", {26, 4.05, 37}, "camRightIsland"),
  weight("item_bp5", {-16.5, 2.05, -3.5}, "camLeftWall"),
  weight("item_bp6", {-26.5, 4.05, 37}, "camLeftIsland"),
}

-- A socket on a level face, the top of the stone it is set in, at its origin. Its ball holds the ball of the weight in
-- it, so that a tap on a weight lying in a socket reaches the socket. It is a hollow with a raised bronze rim, and on its
-- floor the gold outline of the weight's foot, so that it reads as a place where a weight stands and not as a button.
local function socket(name, at, from, size)
  local foot, size = space.times(weightOrigin, -1), size or 2
  local rim, inner = 0.09 * size, 0.82 * size
  return object(name) { at = space.add(at, weightOrigin), basis = weightBasis, from = from,
    touch = { at = space.add(foot, weightMiddle), radius = weightReach + (size - 1.5) / 2 },
    group { at = foot,
      block { size = {size - 0.2, 0.04, size - 0.2}, bevel = 0, color = "black" },
      each({-1, 1}, function(side)
        return { block { at = {side * (size - rim) / 2, 0, 0}, size = {rim, 0.26, size}, bevel = 0.05, color = "bronze" },
                 block { at = {0, 0, side * (size - rim) / 2}, size = {size - 2 * rim, 0.26, rim}, bevel = 0.05, color = "bronze" } }
      end),
      flat { at = {0, 0.045, 0}, stroke { points = rectangle(1.3, 1.3), closed = true, width = 0.07, color = "gold", glow = 0.35 } } } }
end

-- A weight as the builders painted it on their stones: the squat block, its band and its knob, seen from the front.
-- It stands for one weight wherever a stone asks for weights.
local function weightSign(at, size)
  return group { at = at, scale = {size, size, 1},
    patch { at = {0, -0.14, 0}, points = rectangle(0.9, 0.5, 0.06), coat = 2, color = "gold", glow = 0.3 },
    patch { at = {0, 0.16, 0}, points = rectangle(0.3, 0.14), coat = 2, color = "gold", glow = 0.3 },
    stroke { points = {{-0.45, -0.06}, {0.45, -0.06}}, width = 0.07, coat = 3, color = "slate" } }
end

-- Outside --------------------------------------------------------------------------------------------------------------

-- The temple stands on a plinth of its own height above the sand; its floors inside are at `floor`.
local floor = 4

local shore = {
  view "camMain" { at = {0, 13, -42}, look = {0, 4, -3} },
  view "camMenu" { at = {0, 24, -66}, look = {0, 8, 10} },
  paving { at = {0, 0.05, -12}, size = {46, 22}, worn = 0.25, stone = 6 },
  trail { points = {{0, -56}, {1.5, -38}, {0, -24}} },
  -- The plinth of the temple and the stairs up to its door.
  block { at = {0, 0, 0}, size = {84, floor, 4}, color = "pale", tone = 0.92 },
  object "stairs2" { stairs { at = {0, 0, -6.2}, size = {9, floor, 4.6} } },
  group { at = {0, floor, 0},
    gateway { size = {22, 17, 2.6}, opening = {8, 12}, sign = "sun" },
    object "w4" { wall { at = {-26, 0, 0}, size = {30, 13, 2.4}, course = 3.2 } },
    object "w5" { wall { at = {26, 0, 0}, size = {30, 13, 2.4}, course = 3.2 } },
    object "doorBlocker" { frieze { at = {0, 14.2, -1.35}, length = 12, height = 1 } },
    each({-1, 1}, function(side) return banner { at = {side * 6.8, 12.6, -1.35}, size = {2.4, 6}, sign = "order" } end),
    object "door1" { at = {0, 0, 0.2}, slides = {0, -12.4, 0}, door { size = {8, 12, 1}, color = "dark" },
      group { at = {0, 6, -0.52}, glyph { sign = "sun", size = 2.4, coat = 2, color = "trim", glow = 0.2 } } },
    zoom "goInside" { at = {0, 6, 0.5}, size = {8, 12, 3}, from = {"camMain", "camLeftPanel"} },
  },
  each({-28, -13, 13, 28}, function(x) return sandDrift { at = {x, 0, -2.1}, length = 9, height = 1.5, reach = 2.6, detail = 0 } end),

  boulder { at = {-19, 0, -24}, size = {4, 3, 3} }, boulder { at = {21, 0, -27}, size = {3, 2.4, 3} },
  -- A loose rock with a mark of the order's turquoise chalk: something lies under it.
  object "note2Rock" { at = {5.5, 0, -17}, slides = {2.6, 0, -0.6}, turns = {0, 30, -20}, eased = true, from = "camMain",
    boulder { size = {2.4, 1.8, 2} },
    group { at = {0, 1.05, -1.02}, glyph { sign = "cross", size = 0.8, coat = 2, color = "turquoise", glow = 0.3 } } },
  note "note1" { at = {5.5, 0.12, -17}, turn = {-88, 20, 0}, from = "camMain" },
  jar "pot7" { at = {-13, 0, -13}, shards = {"pot7_1", "pot7_2", "pot7_3", "pot7_4"}, from = "camMain" },
  jar "pot8" { at = {8.5, 0, -22}, shards = {"pot8_1", "pot8_2", "pot8_3"}, from = "camMain" },
}

-- The door's panel: two sockets, and on its face the door opening over two weights.
local doorPanel = {
  view "camLeftPanel" { at = {-9, 10, -17.5}, look = {-6, 3.6, -4} },
  view "camLeftPanelVia" { at = {-1, floor + 7, -8}, look = {0, floor + 6, 8} },
  object "doorPanel" { at = {-9.5, 0, -5},
    block { size = {4.6, 2.8, 2.6}, color = "pale" },
    group { at = {0, 1.4, -1.32},
      plate { size = {3.8, 2}, depth = 0.08, color = "slate" },
      glyph { at = {0, 0.45, -0.1}, sign = "arrow", size = 0.8, coat = 2, color = "trim", glow = 0.3 },
      each({-1, 1}, function(side) return weightSign({side * 0.9, -0.45, -0.1}, 0.75) end) } },
  socket("cb8", {-10.6, 2.8, -5}, "camLeftPanel"),
  socket("cb9", {-8.4, 2.8, -5}, "camLeftPanel"),
  zoom "leftPanel" { at = {-9.5, 2, -5}, size = {5.5, 4.5, 4}, from = "camMain" },
}

-- The case of the key: a stone chest whose pillar rises a little with each weight on its bench, and all the way with six.
local caseAt = {9.5, 0, -3.8}
local keyCase = {
  view "camRightPanel" { at = {caseAt[1], 10, -16.5}, look = {caseAt[1], 3.2, -5.8} },
  block { at = {caseAt[1], 0, -8.2}, size = {7, 2.4, 4.6}, color = "pale" },
  each({1, 2, 3, 4, 5, 10}, function(n, i)
    return socket("cb" .. n, {caseAt[1] + ((i - 1) % 3 - 1) * 2.1, 2.4, -7.2 - 2 * ((i - 1) // 3)}, "camRightPanel")
  end),
  object "keyContainer" { at = caseAt, from = "camRightPanel",
    block { at = {0, 0, -1.3}, size = {5, 5, 0.6}, color = "stone" },
    block { at = {0, 0, 1.3}, size = {5, 5, 0.6}, color = "stone" },
    each({-1, 1}, function(side) return block { at = {side * 2.2, 0, 0}, size = {0.6, 5, 2}, color = "stone" } end),
    -- Six weights drawn on its face, as many as the bench takes.
    group { at = {0, 2.6, -1.62}, plate { size = {4.2, 1.5}, depth = 0.06, color = "slate" },
      each(1, 6, function(i) return weightSign({(i - 3.5) * 0.62, 0, -0.06}, 0.55) end) },
    object "keyDoor" { slides = {0, 4.6, 0},
      block { at = {0, -0.4, 0}, size = {3.6, 4.8, 1.8}, color = "dark", tone = 1.1 },
      block { at = {0, 4.4, 0}, size = {3.8, 0.3, 2}, color = "gold", glow = 0.1 },
      -- Low enough on the pillar that it shows over the walls only when the pillar is all the way up.
      item "itemKey" { at = {0, 1.9, -1.05}, pose = {0, 0, 0, -66.4, 4.4, -152.14, 25}, from = "camRightPanel", key {} } } },
  zoom "rightPanel" { at = {caseAt[1], 3, -6}, size = {8, 7, 8}, from = "camMain" },
}

-- A niche at one end of the front, shut by a sluice that a weight on the socket before it lifts.
local function niche(parent, coverName, slot, x, cam, zoomName)
  return {
    view(cam) { at = {x, 9, -17}, look = {x, 3.6, -3} },
    object(parent) { at = {x, 0, -3.5},
      block { size = {6, 2, 2.4}, color = "pale" },
      block { at = {0, 5, 0}, size = {6, 1.6, 2.4}, color = "pale" },
      each({-1, 1}, function(s) return block { at = {s * 2.5, 2, 0}, size = {1, 3, 2.4}, color = "pale" } end),
      block { at = {0, 2, 0.9}, size = {4, 3, 0.4}, color = "dark" },
      object(coverName) { at = {0, 2, -1.4}, slides = {0, 3.4, 0}, eased = true,
        block { size = {4.4, 3.2, 0.4}, color = "stone" },
        group { at = {0, 1.6, -0.22}, glyph { sign = "chevron", size = 1, coat = 2, color = "trim" } } } },
    -- The stone before the sluice says, as the door's panel does, that one weight on it lifts it.
    block { at = {x, 0, -8}, size = {2.6, 2.2, 2.6}, color = "pale" },
    group { at = {x, 1.1, -9.32},
      plate { size = {2.1, 1.8}, depth = 0.08, color = "slate" },
      glyph { at = {0, 0.45, -0.1}, sign = "arrow", size = 0.7, coat = 2, color = "trim", glow = 0.3 },
      weightSign({0, -0.3, -0.1}, 1.1) },
    socket(slot, {x, 2.2, -8}, cam),
    zoom(zoomName) { at = {x, 3, -6}, size = {7, 7, 7}, from = "camMain" },
  }
end

-- Inside -----------------------------------------------------------------------------------------------------------------

local waterLevel, sunk = -0.6, 3
-- A stone that stands in the water at `at` and rises out of it with its top level with the floors.
local function bridge(name, at, size)
  return object(name) { at = {at[1], -1 - sunk, at[2]}, slides = {0, sunk, 0}, eased = true,
    block { size = {size[1], 1, size[2]}, bevel = 0.1, color = "pale", top = "paving" },
    block { at = {0, -3, 0}, size = {size[1] - 0.4, 3, size[2] - 0.4}, bevel = 0, color = "dark" } }
end

local court = {
  view "camInside" { at = {0, 9, 4}, look = {0, 1, 34} },
  view "camOverview1" { at = {-8, 24, 10}, look = {-24, 0, 47} },
  view "camOverview2" { at = {0, 40, -4}, look = {-2, 0, 41} },
  object "plat1" { terrace { at = {0, 0, 10}, size = {36, 18}, depth = floor, stone = 6 } },
  object "floorInner6" { block { at = {0, -floor - 0.5, 46}, size = {80, 1, 68}, color = "dark" } },
  object "Plane" { water { at = {0, waterLevel, 47}, size = {80, 66} } },
  object "w1" { wall { at = {-40, -floor, 46}, turn = 90, size = {70, 18, 2}, course = 3 } },
  object "w2" { wall { at = {40, -floor, 46}, turn = -90, size = {70, 18, 2}, course = 3 } },
  -- Low behind the dais, so that the ring of the portal frames the dunes beyond.
  wall { at = {0, -floor, 80}, turn = 180, size = {82, 12, 2}, course = 3 },
  -- The order's banners over the dais, and its shields along the sides of the court.
  each({-1, 1}, function(side) return banner { at = {side * 15, 7.6, 78.9}, size = {3, 6}, sign = "order" } end),
  each({-1, 1}, function(side)
    return each({30, 50}, function(z) return group { at = {side * 38.9, 8, z}, turn = side * 90, shield {} } end)
  end),
  object "Cylinder" { each({-1, 1}, function(side) return column { at = {side * 16.4, 0, 17.6}, height = 12 } end) },
  object "Cube" { block { at = {13, 0, 5}, size = {3, 1.6, 3}, color = "stone" } },
  -- A knight of the order keeps watch over the landing.
  knight { at = {12, 0, 15}, turn = 45 },
  jar "pot10" { at = {7, 0, 15.5}, shards = {"pot10_1", "pot10_2", "pot10_3"}, from = "camInside" },

  object "platform" { terrace { at = {0, 0, 34}, size = {12, 12}, depth = floor + 1 } },
  object "platform5" { terrace { at = {-26, 0, 34}, size = {12, 12}, depth = floor + 1 } },
  object "platform8" { terrace { at = {26, 0, 34}, size = {12, 12}, depth = floor + 1 } },
  object "platform10" { terrace { at = {0, 3, 66}, size = {24, 16}, depth = floor + 4, course = 3.5, stone = 6 } },
  object "stairs" { stairs { at = {0, 0, 55.2}, size = {6, 3, 2.8} } },

  bridge("a4", {0, 23.5}, {5, 11}),
  bridge("a3", {-13, 34}, {14, 5}),
  bridge("a5", {9.5, 34}, {7, 5}),
  bridge("a6", {16.5, 34}, {7, 5}),
  bridge("a8", {0, 47.6}, {5, 15.2}),
  -- The four stones round the knights' hiding place, north of the left island, and the stone that rises among them.
  bridge("a1", {-30, 45}, {3, 3}),
  bridge("a2", {-22, 45}, {3, 3}),
  bridge("a7", {-30, 53}, {3, 3}),
  bridge("a9", {-22, 53}, {3, 3}),
  object "secretBridge" { at = {-26, -6.2, 49}, slides = {0, 6.2, 0}, eased = true,
    block { size = {3, 5, 3}, color = "pale" },
    block { at = {0, 5, 0}, size = {3.4, 0.3, 3.4}, color = "gold", glow = 0.1 },
    note "note3" { at = {0, 5.5, 0}, turn = {-70, 0, 0}, from = {"camLeftIsland", "camSecret"} } },
  view "camSecret" { at = {-26, 8, 36}, look = {-26, 1, 49} },

  view "camMiddleStone" { at = {0, 8, 30}, look = {0, 3, 46} },
  zoom "middleStoneZoom" { at = {0, 1, 34}, size = {12, 3, 12}, from = "camInside" },
  view "camLeftIsland" { at = {-26, 7.5, 30}, look = {-26, 1.5, 45} },
  zoom "leftIslandZoom" { at = {-26, 1, 34}, size = {12, 3, 12}, from = "camMiddleStone" },
  view "camRightIsland" { at = {26, 7, 28}, look = {26, 0.5, 38} },
  zoom "rightIslandZoom" { at = {26, 1, 34}, size = {12, 3, 12}, from = "camMiddleStone" },
  view "camTop" { at = {0, 9.5, 50}, look = {0, 8, 70} },
  zoom "topZoom" { at = {0, 5, 62}, size = {16, 10, 14}, from = "camMiddleStone" },
}

-- The map table: the court in little. The water of the pool, in which the sunk bridges show as they do in the court;
-- the landing, the middle stone, the two islands and the dais with its ring, each drawn as its paved top stands out of
-- the water; and a socket on every bridge, which a weight raises. A lid lies over the bridge to the dais.
local tableAt = {-8, 0, 10}
local mapTop, mapWater = 3.4, 3.47
local function onTable(x, z) return {tableAt[1] + x, mapWater, tableAt[3] + z} end
-- A paved top that stands out of the map's water, as the court's islands do.
local function mapIsland(x, z, w, l)
  local across, along = math.max(1, math.floor(w / 0.6 + 0.5)), math.max(1, math.floor(l / 0.6 + 0.5))
  local function joint(points) return stroke { points = points, width = 0.035, color = "dark" } end
  return { block { at = {x, mapTop, z}, size = {w, 0.26, l}, bevel = 0.05, color = "pale", top = "paving" },
           flat { at = {x, mapTop + 0.265, z},
             each(1, across - 1, function(i) local u = -w / 2 + i * w / across return joint {{u, -l / 2 + 0.06}, {u, l / 2 - 0.06}} end),
             each(1, along - 1, function(i) local v = -l / 2 + i * l / along return joint {{-w / 2 + 0.06, v}, {w / 2 - 0.06, v}} end) } }
end
-- A bridge as it lies sunk in the court: a stone under the water, from one paved top to the other.
local function mapBridge(x1, z1, x2, z2, width)
  local w, l = math.abs(x2 - x1) + width * (x1 == x2 and 1 or 0), math.abs(z2 - z1) + width * (z1 == z2 and 1 or 0)
  return block { at = {(x1 + x2) / 2, mapTop + 0.015, (z1 + z2) / 2}, size = {w, 0.03, l}, bevel = 0, color = "stone" }
end
local middleX, leftX, rightX, stonesZ, daisZ, landingZ = 0, -5, 5.7, -1.2, 5.15, -5.1
local mapSocket = 1.7
local mapTable = {
  view "camTable" { at = {tableAt[1], 19.5, tableAt[3] - 6.5}, look = {tableAt[1], 3.4, tableAt[3] + 0.2} },
  zoom "tableZoom" { at = {tableAt[1], 3, tableAt[3]}, size = {14.5, 5, 12.5}, from = "camInside" },
  object "stand" { at = tableAt,
    block { size = {12.4, 3.2, 10.4}, color = "dark", tone = 1.1 },
    block { at = {0, 3.1, 0}, size = {14, 0.3, 12}, color = "pale" },
    block { at = {0, mapTop, 0}, size = {13.4, 0.02, 11.4}, bevel = 0, color = 0x2E6E6C },
    water { at = {0, mapWater - 0.02, 0}, size = {13.4, 11.4} },
    -- The landing, the middle stone and the islands, and the dais with the portal's ring.
    mapIsland(0, landingZ, 12.4, 1.2),
    mapIsland(middleX, stonesZ, 1.8, 1.8),
    mapIsland(leftX, stonesZ, 1.8, 1.8),
    mapIsland(rightX, stonesZ, 1.8, 1.8),
    mapIsland(0, daisZ, 5, 1.1),
    group { at = {0, mapTop + 0.26, daisZ + 0.2},
      disc { at = {0, 0.55, 0}, radius = 0.55, hole = 0.36, depth = 0.12, bevel = 0.03, color = "stone" },
      stroke { at = {0, 0.55, -0.13}, points = arc(0.45, 0, 360), width = 0.06, color = "trim" },
      block { size = {1.3, 0.12, 0.4}, bevel = 0.03, color = "stone" } },
    -- The bridges, sunk: to the middle stone, to the left island, the two halves to the right island, to the dais.
    mapBridge(0, landingZ + 0.6, 0, stonesZ - 0.9, 1),
    mapBridge(leftX + 0.9, stonesZ, -0.9, stonesZ, 1),
    mapBridge(0.9, stonesZ, rightX - 0.9, stonesZ, 1),
    mapBridge(0, stonesZ + 0.9, 0, daisZ - 0.55, 1),
  },
  -- Where the knights kept their letter: a page among four stones north of the left island, a sheet with its corner
  -- turned down laid over the corners of their sockets, so that the whole of it shows.
  group { at = space.add(onTable(leftX, 1.9), {0, 0.34, 0}), turn = {90, 0, 0},
    group { scale = {1.5, 1.5, 1}, plate { points = {{-0.32, -0.44}, {0.32, -0.44}, {0.32, 0.2}, {0.08, 0.44}, {-0.32, 0.44}}, depth = 0.04, bevel = 0, color = "pale" } },
    glyph { at = {0, 0, -0.04}, sign = "page", size = 1.5, weight = 0.08, color = "ink" } },
  socket("cb14", onTable(0, -3.3), "camTable", mapSocket),
  socket("cb13", onTable(-2.5, stonesZ), "camTable", mapSocket),
  socket("cb15", onTable(1.95, stonesZ), "camTable", mapSocket),
  socket("cb16", onTable(3.75, stonesZ), "camTable", mapSocket),
  socket("cb18", onTable(0, 1.0), "camTable", mapSocket),
  socket("cb11", onTable(leftX - 0.85, 1.0), "camTable", mapSocket),
  socket("cb12", onTable(leftX + 0.85, 1.0), "camTable", mapSocket),
  socket("cb17", onTable(leftX - 0.85, 2.8), "camTable", mapSocket),
  socket("cb19", onTable(leftX + 0.85, 2.8), "camTable", mapSocket),
  -- The lid lies over the bridge to the dais, between two rails that climb from the table over the dais to a pair of
  -- posts beyond its far edge; a push on its knob, away over the table, runs it up them and off the map. Through a
  -- window in its top the gold of the weight beneath shows. A press anywhere on the lid is a press on the knob.
  each({-1, 1}, function(side)
    return { group { at = onTable(side * 1.35, 4.25), turn = {-21.8, 0, 0},
               block { at = {0, 1.8, 0}, size = {0.2, 0.14, 9.1}, bevel = 0.03, color = "bronze" } },
             block { at = {tableAt[1] + side * 1.35, 0, tableAt[3] + 8.5}, size = {0.3, mapWater + 3.6, 0.3}, bevel = 0.04, color = "pale" } }
  end),
  object "tableCover" { at = onTable(0, 1.0), slides = {0, 2.6, 6.5}, from = "camTable", forward = "latch",
    touch = { at = {0, 0.8, 0}, size = {2.8, 1.8, 2.4} },
    -- The walls of the lid, and its top round the window.
    each({-1, 1}, function(side)
      return { block { at = {side * 1.1, 0, 0}, size = {0.2, 1.5, 2.1}, bevel = 0.05, color = "stone" },
               block { at = {0, 0, side * 0.95}, size = {2.4, 1.5, 0.2}, bevel = 0.05, color = "stone" } }
    end),
    block { at = {0, 1.35, -0.7}, size = {2.4, 0.15, 0.7}, bevel = 0.05, color = "stone" },
    block { at = {0, 1.35, 0.775}, size = {2.4, 0.15, 0.55}, bevel = 0.05, color = "stone" },
    each({-1, 1}, function(side) return block { at = {side * 0.825, 1.35, 0.075}, size = {0.75, 0.15, 0.85}, bevel = 0.03, color = "stone" } end),
    group { at = {0, 1.52, 0.78}, turn = {90, 0, 0}, glyph { sign = "arrow", size = 0.55, coat = 2, color = "trim", glow = 0.3 } },
    object "latch" { at = {0.75, 1.65, -0.75}, turn = {90, 0, 0}, from = "camTable", slider { size = 0.8, depth = 0.25 } } },
  sandDrop "PParticlesSand" { at = onTable(0, 1.0), width = 2.4 },

  -- The second note lies on the landing's near edge.
  note "note2" { at = {tableAt[1] + 5.2, mapTop + 0.42, tableAt[3] + landingZ}, turn = {-80, -20, 0}, from = "camTable" },
}

-- The dais and the portal.
local dais = {
  object "portalGate" { at = {0, 3, 71},
    portal { energy = "portalEnergy", target = "placeKey", placed = "chestKey", keyFrom = "camTop" },
    object "portal" { touch = { at = {0, 8.6, 0}, size = {9.2, 9.2, 1.2} }, from = "camTop" },
    view "camThroughPortal" { at = {0, 8.6, -8.5}, look = {0, 8.6, 0} } },
  jar "pot12" { at = {5.2, 3, 61.5}, shards = {"pot12_1", "pot12_2", "pot12_3"}, from = "camTop" },
  each({-1, 1}, function(side) return brazier { at = {side * 9, 3, 68} } end),
}

local world = {
  horizon { at = {0, -0.05, 0}, floor = "sand", hills = 16, distance = 420, height = 50, dunes = true },
  pyramid { at = {-90, -1, 240}, size = {120, 70}, steps = 8 },
  pyramid { at = {110, -1, 180}, size = {70, 40}, steps = 5 },
  pyramid { at = {-60, -1, -260}, size = {80, 50}, steps = 6 },
}

niche("Empty", "coverLeft", "cb6", -16.5, "camLeftWall", "leftWallZoom")
niche("emptyright", "coverRight", "cb7", 16.5, "camRightWall", "rightWallZoom")
-- Inside, everything stands on the temple's floor.
group { at = {0, floor, 0}, court, mapTable, dais }
