-- An island temple in a green lake among the dunes. On the south shore a shrine with six wheels and a slider raises the
-- sunken bridge; on a pier beside the bridge six more wheels guard the portal key. On the island two wings flank the
-- temple: a stair key in the left wing's place, or keys in both of the right wing's, opens its gate and raises its
-- stairs to a lever, and each lever lifts a block out of a pool in the forecourt, with half of the code of the temple's
-- five buttons on it. The portal is inside. Both rows of wheels turned as the chest at the bridge's foot shows open it.

theme "oasis"

particles = import "kit/particles"

local sand = "sand"
-- How far the bridge sinks below the water, the blocks below their pools and the stairs below their gates.
local bridgeSink, liftRise, wingHeight = 3.8, 7.6, 7

-- The world --------------------------------------------------------------------------------------------------------------

horizon { at = {0, -2, 60}, floor = sand, dunes = true, distance = 420, height = 60 }
water "Plane" { at = {0, -0.7, 10}, size = {300, 250} }
-- The banks of the lake: the south shore, the far dunes and the two sides.
island { at = {0, 0, -75}, size = {220, 80}, depth = 3, edge = "shore", growth = 0.2, surface = sand, rings = 2 }
island { at = {0, 0, 150}, size = {260, 70}, depth = 3, edge = "shore", growth = 0.3, surface = sand, rings = 2 }
each({-1, 1}, function(side) return island { at = {side * 120, 0, 40}, size = {70, 200}, depth = 3, edge = "shore", growth = 0.3, surface = sand, rings = 2 } end)
dune { at = {-110, 0, 215}, size = {180, 22, 60} }
dune { at = {120, 0, 235}, turn = -8, size = {200, 28, 70} }
pyramid { at = {-60, 0, 330}, size = {110, 66}, steps = 7 }
pyramid { at = {70, 0, 400}, size = {70, 42}, steps = 6 }
-- The temple's island rises out of the water on a low cliff.
island { at = {0, 0, 40}, size = {96, 92}, depth = 6, edge = "cliff", growth = 0.4, surface = sand, rings = 3 }
group { at = {0, 25, 10}, components = { particles.dust {} } }

-- The south shore --------------------------------------------------------------------------------------------------------

view "camMain" { at = {0, 8, -74}, look = {2.5, 5, -20} }
-- Low on the shore and looking across it, so that the shrine and the arch stand before the island and hide its floor.
view "camMenu" { at = {8, 7, -84}, look = {-4, 5, -45} }
paving { at = {0, 0.05, -58}, size = {44, 44}, stone = 5, worn = 0.12 }
grove { points = {{-26, -66, 20}, {-34, -50, 24}, {27, -70, 22}, {36, -52, 19}, {-60, -62, 21}, {62, -60, 23}} }
each({{-16, -66}, {20, -76}, {-24, -46}, {30, -40}}, function(p) return drift { at = {p[1], 0, p[2]}, size = {8, 1.1, 4}, color = sand } end)
object "Cube" { at = {4, 0, -63.5}, block { size = {2.6, 2.4, 2.6}, color = "stone" }, block { at = {0, 2.4, 0}, size = {3, 0.4, 3}, color = "pale" } }
note "note1" { at = {4, 2.95, -63.9}, turn = {70, -10, 0}, from = "camMain" }
jar "pot88" { at = {2, 0, -53}, shards = {"pot88_1", "pot88_2", "pot88_3"}, from = "camMain" }
-- A pot that broke long ago lies by the path.
each(1, 3, function(i)
  return object("pot45_" .. i) { at = {-11 + i * 0.9, 0.1, -49 + (i % 2) * 0.7}, turn = {80, i * 70, 0}, scale = 0.6, pot { style = 2, sides = 8 } }
end)

-- The arch at the bridge's foot.
view "camBridge2" { at = {1.5, 7.6, -47}, look = {-5, 4, -12} }
view "camBridgeVia" { at = {7, 8.5, -66} }
group { at = {0, 0, -37},
  arch { opening = {8, 10}, depth = 2, color = "stone" },
  each({-1, 1}, function(side) return { wall { at = {side * 9, 0, 0}, size = {8, 5, 1.6} }, sandDrift { at = {side * 9.5, 0, -0.8}, length = 6, height = 1.2, reach = 2.5 } } end),
}
zoom "gateZoomMain" { at = {0, 5, -37.5}, size = {8, 10, 2.4}, from = "camMain" }
zoom "gateZoomBridge" { at = {0, 5, -37.5}, size = {8, 10, 2.4}, from = "camBridgeCon1" }
jar "pot29" { at = {5.8, 0, -48.5}, shards = {"pot29_1", "pot29_2", "pot29_3"}, from = "camBridgeCon1" }

-- A straight bar with a head at each end: it reads the same both ways. Its heads are nearly as wide as an arrow's, so
-- that both of them show even when it is small and seen aslant.
local function barSign(size, o)
  local h = size / 2
  return group { at = o.at, turn = o.turn,
    stroke { points = {{0, -h * 0.5}, {0, h * 0.5}}, width = size * 0.22, color = o.color, glow = o.glow },
    each({-1, 1}, function(way)
      return patch { points = {{-h * 0.66, way * h * 0.42}, {0, way * h}, {h * 0.66, way * h * 0.42}}, color = o.color, glow = o.glow }
    end) }
end

-- The second and fifth wheels of a row bear a bar, which reads the same both ways.
local function barWheel(k) return k == 2 or k == 5 end

-- The chest on the shore shows both rows of wheels drawn alike: every wheel as it stands there, row over row.
local function wheelMark(turns, bar, o)
  return group { at = o.at, turn = {0, 0, turns * 360}, scale = o.scale,
    disc { radius = 0.42, depth = 0.05, bevel = 0, sides = 12, color = "dark" },
    bar and barSign(0.62, { at = {0, 0, -0.06}, color = "gold", glow = 0.3 })
        or glyph { at = {0, 0, -0.06}, sign = "arrow", size = 0.62, color = "gold", glow = 0.3 } }
end
-- A carved picture of a row, as it should be turned, over its wheels. Seen from afar, its marks may be drawn larger.
local function rowPicture(turns, o)
  return mural { at = o.at, size = {4.8, 2.3}, depth = 0.15, face = "pale", border = "dark",
    each(1, 6, function(k)
      local x, y = ((k - 1) % 3 - 1) * 1.45, k <= 3 and 0.5 or -0.5
      return wheelMark(turns[k], barWheel(k), { at = {x, y, -0.1}, scale = o.marks })
    end) }
end

local secretTurns = {0.75, 0.25, 0.25, 0.75, 0.25, 0.25}
-- The chest faces the first view, and is hollow, a shallow well under its lid, so that what lies in it shows once the lid
-- is pushed back.
local chestWidth, chestDepth, chestHeight, chestWell = 5.4, 2.4, 2.2, 0.3
group { at = {-2.4, 0, -59.5}, turn = -3,
  block { size = {chestWidth, chestHeight - chestWell, chestDepth}, color = "stone" },
  each({-1, 1}, function(side)
    return { block { at = {0, chestHeight - chestWell, side * (chestDepth - 0.3) / 2}, size = {chestWidth, chestWell, 0.3}, color = "stone" },
             block { at = {side * (chestWidth - 0.3) / 2, chestHeight - chestWell, 0}, size = {0.3, chestWell, chestDepth - 0.6}, color = "stone" } }
  end),
  -- Both rows, the shore's and the pier's, side by side and alike.
  each({-1, 1}, function(side)
    return group { at = {side * 1.4, 1.05, -chestDepth / 2 - 0.01}, scale = 0.52, rowPicture(secretTurns, { at = {0, 0, 0}, marks = 1.15 }) }
  end),
  object "note3Lid" { at = {0, chestHeight, 0}, slides = {0, 0.3, 2.6}, eased = true, block { size = {chestWidth + 0.2, 0.45, chestDepth + 0.2}, color = "pale" } },
  note "note3" { at = {0, chestHeight - chestWell + 0.05, 0.1}, turn = {90, 0, 0}, scale = 0.8, from = "camMain" },
}
view "camActionNote3" { at = {-2.1, 6, -66}, look = {-2.4, 1.4, -59.5} }

-- The shrine of the first row ------------------------------------------------------------------------------------------

-- A wheel: an arrow, or a bar that reads the same both ways, on a disc that turns in the wall. Its rim is ribbed like a
-- knob's, for the fingers to take it round.
local function wheel(name, at, bar, from)
  return object(name) { at = at, axis = "y", from = from, touch = 0.3,
    disc { radius = 0.86, depth = 0.3, bevel = 0.1, sides = 16, color = "bronze" },
    each(0, 7, function(i) return box { at = clock(i * 45 + 22.5, 0.86, -0.15), turn = {0, 0, -i * 45 - 22.5}, size = {0.22, 0.18, 0.24}, color = "bronze", tone = 0.7 } end),
    patch { at = {0, 0, -0.3}, points = regular(16, 0.72), color = "dark" },
    bar and barSign(1.18, { at = {0, 0, -0.31}, color = "gold", glow = 0.3 })
        or glyph { at = {0, 0, -0.31}, sign = "arrow", size = 1.18, weight = 0.2, color = "gold", glow = 0.3 } }
end

-- Where a row's wheels stand: two rows of three, the first three over the last.
local function wheelAt(k) return {((k - 1) % 3 - 1) * 2.4, k <= 3 and 5.4 or 3.0, -0.05} end
-- Carved under each wheel, hugging it: a round arrow with a head at each end, for a wheel is turned round with the
-- finger, either way.
local function turnMarks(x)
  local radius, reach, head = 1.24, 58, 15
  local function halfArrow(way)
    local tip, base = 180 - way * reach, 180 - way * (reach - head)
    local point, p, q = arc(radius, tip, tip)[1], arc(radius - 0.21, base, base)[1], arc(radius + 0.21, base, base)[1]
    return { stroke { points = arc(radius, 180, base), width = 0.13, color = "gold", glow = 0.3 },
             patch { points = way > 0 and {point, q, p} or {point, p, q}, color = "gold", glow = 0.3 } }
  end
  return each(1, 6, function(k)
    local at = wheelAt(k)
    return group { at = {x + at[1], at[2], -0.06}, halfArrow(1), halfArrow(-1) }
  end)
end

local slideLength = 2.1
view "camBridgeCon1" { at = {14.3, 7, -54.5}, look = {9, 4.6, -43} }
view "camBridgeCon1ActionCam" { at = {-14, 11, -40}, look = {0, 0, -18} }
group { at = {9, 0, -43}, turn = -25,
  stele { size = {11, 9.6, 1.6} },
  rowPicture({0, 0, 0, 0, 0, 0}, { at = {-1.2, 7.9, -0.05} }),
  object "Empty4" { at = {-1.2, 0, 0}, each(1, 3, function(k) return wheel("LRotation" .. k, wheelAt(k), barWheel(k), "camBridgeCon1") end) },
  object "Empty8" { at = {-1.2, 0, 0}, each(4, 6, function(k) return wheel("LRotation" .. k, wheelAt(k), barWheel(k), "camBridgeCon1") end) },
  turnMarks(-1.2),
  -- The slider in its groove, which is drawn down to the bridge's sign; a lid covers it until the row is set.
  group { at = {3.8, 5.6, -0.05},
    track { to = {0, -slideLength}, stops = 2, width = 0.5 },
    glyph { at = {0, -slideLength - 1.1, 0}, turn = {0, 0, 180}, sign = "arrow", size = 0.8, color = "gold", glow = 0.3 },
    -- What it does: a bridge over the water.
    group { at = {0, -slideLength - 2.2, 0},
      stroke { points = arc(0.5, -90, 90), width = 0.12, color = "dark" },
      stroke { points = {{-0.65, 0.5}, {0.65, 0.5}}, width = 0.12, color = "dark" },
      glyph { at = {0, -0.25, 0}, sign = "waves", size = 0.6, color = "trim" } },
    object "button" { slides = {0, -slideLength, 0}, from = "camBridgeCon1", slider { size = 0.9, depth = 0.4 } },
    object "empFirstLid" { at = {0, -slideLength / 2, -1.05},
      object "FirstLid" { slides = {0, 3.1, 0}, eased = true, block { at = {0, -1.9, 0}, size = {1.6, 3.8, 0.4}, color = "stone", tone = 1.1 } } },
  },
}
zoom "gateZoomFirstRight" { at = {9, 5, -44}, turn = -25, size = {12, 10, 3}, from = "camMain" }

-- The bridge and its pier ------------------------------------------------------------------------------------------------

-- Sunk below the water until the slider raises it.
bridge "bridge" { at = {0, 0.25 - bridgeSink, -20}, size = {8, 34}, spacing = 3, slides = {0, bridgeSink, 0}, eased = true }
view "camVia" { at = {0, 7.5, -22} }
zoom "doorZoomTemple" { at = {0, 3, -20}, size = {8, 6, 30}, from = "camBridge2" }

-- The pier of the second row stands in the water to the left of the bridge, and looks across to it.
view "camBridgeCon2" { at = {2.6, 7, -19}, look = {-9, 4.6, -19} }
group { at = {-9, 0, -19}, turn = -90,
  block { at = {0, -3, 1.2}, size = {13, 3.5, 5}, color = "stone" },
  stele { size = {11, 9.6, 1.6} },
  rowPicture({0.75, 0, 0.25, 0.75, 0, 0.25}, { at = {-1.2, 7.9, -0.05} }),
  object "empL2" { at = {-1.2, 0, 0},
    each(1, 6, function(k) return wheel("L2Rotation" .. k, wheelAt(k), barWheel(k), "camBridgeCon2") end) },
  turnMarks(-1.2),
  -- The niche of the portal key, behind its door.
  group { at = {3.8, 3.9, -0.05},
    box { at = {0, 0, 0.2}, size = {1.9, 2.4, 0.5}, color = "black" },
    item "item_portalKey" { at = {0, 0, 0.1}, pose = {0, 0, 0, -52, 23, -158, 25}, scale = 0.7, from = "camBridgeCon2", portalKey {} },
    object "keyDoors" { at = {0, 0, -0.3}, slides = {0, 2.7, 0}, eased = true,
      block { at = {0, -1.3, 0}, size = {2.2, 2.6, 0.35}, color = "stone", tone = 1.1 },
      glyph { at = {0, 0, -0.18}, sign = "portal", size = 1.1, color = "gold" } },
  },
}
zoom "gateZoomBridgeLeftPuzzle" { at = {-9, 5, -19}, turn = -90, size = {12, 10, 3}, from = "camBridge2" }

-- The island's forecourt ------------------------------------------------------------------------------------------------

view "camBottom" { at = {0, 8, 4}, look = {0, 6, 40} }
-- Its flags, and the temple's courses, are large: both are seen from the shore as well, across the lake.
paving { at = {0, 0.05, 16}, size = {40, 44}, stone = 6.5, worn = 0.1 }
grove { points = {{-30, 2, 20}, {30, 0, 22}, {-40, 40, 24}, {40, 42, 21}, {-18, 84, 25}, {22, 86, 23}} }
each({{-16, 2}, {16, 6}, {-5, 32}, {24, 34}}, function(p) return drift { at = {p[1], 0, p[2]}, size = {7, 1, 3.6}, color = sand } end)
-- Three springs pour out of the island's front into the lake.
each({{-18, "waterFall1"}, {18, "waterFall2"}, {-34, "waterFall3"}}, function(p)
  return group { at = {p[1], 0, -3.5}, block { at = {0, -0.8, 0.6}, size = {2.2, 1, 1.6}, color = "stone" },
    waterfall(p[2]) { at = {0, -0.5, -0.3}, size = {1.6, 1.6} } }
end)
block { at = {5, 0, 16}, turn = -15, size = {3.4, 0.9, 1.6}, color = "pale" }
note "note2" { at = {5, 0.98, 16}, turn = {85, -15, 0}, from = "camBottom" }
jar "pot14" { at = {-5, 0, 17}, shards = {"pot14_1", "pot14_2", "pot14_3", "pot14_4"}, from = "camBottom" }
each(1, 3, function(i)
  return object("pot33_" .. i) { at = {12 + i * 0.8, 0.1, 12 + (i % 2) * 0.6}, turn = {80, i * 110, 0}, scale = 0.55, pot { style = 1, sides = 8 } }
end)
object "empty17" { at = {0, 0, 0} }

-- The pools before the temple, and the blocks of the code in them. Each shows the temple's five buttons, in gold where a
-- button is pressed in: the left block the left three, the right block the right two.
local codeIn = {false, true, false, true, true}
local function codeFace(first, last)
  return mural { at = {0, 5.2, -1.45}, size = {2.8, 1.3}, depth = 0.1, face = "pale", border = "dark",
    each(1, 5, function(k)
      local at = {(k - 3) * 0.5, 0, -0.08}
      if k < first or k > last then return patch { at = at, points = regular(10, 0.12), color = "dark" } end
      return codeIn[k] and patch { at = at, points = regular(14, 0.21), color = "gold", glow = 0.6 }
        or disc { at = at, radius = 0.21, hole = 0.13, depth = 0.05, color = "dark" }
    end) }
end
each({{-1, "Empty10", "LeftLift", "LeftFoam", 1, 3}, {1, "empRightLift", "RightLift", "RightFoam", 4, 5}}, function(p)
  local side, holder, name, foam, first, last = table.unpack(p)
  return group { at = {side * 6.2, 0, 34.5},
    basin { size = {3.6, 3.6}, rim = 0.6, wall = 0.5 },
    object(holder) {
      object(name) { at = {0, -liftRise, 0}, slides = {0, liftRise, 0}, eased = true,
        block { size = {2.8, 7, 2.8}, color = "stone" }, block { at = {0, 7, 0}, size = {3.3, 0.6, 3.3}, color = "pale" },
        codeFace(first, last) } },
    object(foam) { at = {0, 0, 0}, components = { particles.mist { rate = 30, loops = false, duration = 3, playsAtOnce = false, color = {0xFFFFFF, 0.6} } } },
  }
end)
view "camActionLeftColumn" { at = {-13, 7, 24}, look = {-6.2, 4, 34.5} }
view "camActionRightColumn" { at = {13, 7, 24}, look = {6.2, 4, 34.5} }

-- The wings ---------------------------------------------------------------------------------------------------------------

-- Over each gate a tablet shows where the second key of the two-key gate comes from: the key of the one-key gate, taken
-- out again and carried over. Its gates are drawn as the gates are, dark with pale keys, and the key carried is gold.
local function keyWayTablet(at)
  local function gate(x, keys)
    return group { at = {x, 0, -0.02},
      patch { points = rectangle(0.5 + keys * 0.35, 0.95), color = "dark", tone = 1.2 },
      each(1, keys, function(k) return glyph { at = {(k - (keys + 1) / 2) * 0.4, 0, 0}, sign = "key", size = 0.7, weight = 0.16, coat = 2, color = "pale" } end) }
  end
  return mural { at = at, size = {3.9, 0.95}, depth = 0.15, face = "pale", border = "dark",
    gate(-1.45, 1),
    glyph { at = {-0.45, 0, -0.02}, turn = {0, 0, -90}, sign = "key", size = 0.85, weight = 0.2, color = "gold", glow = 0.3 },
    glyph { at = {0.35, 0, -0.02}, turn = {0, 0, -90}, sign = "arrow", size = 0.8, color = "gold", glow = 0.3 },
    gate(1.35, 2) }
end

-- A wing: a terrace with a stairway cut into its front, shut by a gate that slides into the wall. Written facing +z with
-- the gate at the origin; the stairs climb from it towards +z.
local function wing(o)
  local landing = 12
  return group { at = o.at, turn = o.turn,
    each({-1, 1}, function(side)
      return terrace { at = {side * 8.25, wingHeight, 11}, size = {11.5, 22}, depth = wingHeight, stone = 5, course = 3.5 }
    end),
    terrace { at = {0, wingHeight, landing + 5.5}, size = {5, 11}, depth = wingHeight, stone = 5, course = 3.5 },
    object(o.stairs) { at = {0, -wingHeight - 0.2, 0}, slides = {0, wingHeight + 0.2, 0}, eased = true,
      stairs { size = {5, wingHeight, landing}, cheeks = false } },
    -- The gate's frame and lintel, with the sand on it that the gate shakes down.
    each({-1, 1}, function(side) return block { at = {side * 3, 0, -0.4}, size = {1, wingHeight + 1, 1.2}, color = "pale" } end),
    block { at = {0, wingHeight, -0.4}, size = {7, 1.2, 1.4}, color = "pale" },
    block { at = {0, wingHeight + 1.2, -0.4}, size = {5.2, 1.9, 1}, color = "pale" },
    keyWayTablet({0, wingHeight + 2.15, -0.92}),
    sandDrop(o.sand) { at = {0, wingHeight - 0.2, -0.9}, width = 5 },
    object(o.door) { at = {0, 0, -0.3}, slides = {-5.4, 0, 0}, eased = true,
      block { size = {5, wingHeight, 0.5}, color = "dark", tone = 1.2 },
      -- As many keys as the gate wants, one for each of its places.
      each(1, o.keys, function(k)
        return glyph { at = {(k - (o.keys + 1) / 2) * 1.5, wingHeight * 0.55, -0.27}, sign = "key", size = 2, color = "pale" }
      end) },
    zoom(o.zoom) { at = {0, 3.5, 1}, size = {5, 7, 3}, from = o.from },
    each({-1, 1}, function(side) return sandDrift { at = {side * 10.5, 0, -0.05}, length = 5, height = 1.4, reach = 2.6 } end),
    o.parts,
  }
end

-- A place for a stair key, in the wall beside a gate, with the key that shows in it.
-- The stair keys are one item. One taken back from its place flies to the inventory from there, so the key shown in a
-- place is made as the item is.
local stairKeyPose = {0, 0, 0, -40.2, -162.3, -27.8, 34}

local function keyPlace(area, placed, at, from)
  return group { at = at,
    socket(area) { size = 1.5, sign = "key", from = from, touch = 0.3 },
    item(placed) { at = {0, 0, -0.3}, pose = stairKeyPose, alike = "stairKey", from = from, touch = 0.5, key {} } }
end

local function stairKey(name, at, from)
  return group { at = at,
    pillar { size = {1.6, 3.4, 1.6}, color = "pale" },
    item(name) { at = {0, 4.6, 0}, pose = stairKeyPose, alike = "stairKey", from = from, key {} } }
end

view "camBottomLeft" { at = {-7, 7.5, 22}, look = {-20, 4, 22} }
view "camBottomLeftVia" { at = {-21.5, 5.5, 22} }
view "camBottomLeftUp" { at = {-35.5, 13.5, 26.5}, look = {-25, 9.8, 27.5} }
zoom "gateZoomTempleLeft" { at = {-20, 4, 22}, turn = -90, size = {12, 8, 4}, from = "camBottom" }
object "empStairsLeft" { at = {-20, 0, 22} }
wing { at = {-20, 0, 22}, turn = -90, keys = 1, stairs = "stairL1", door = "SlidingDoorLeft", sand = "FallingSand",
       zoom = "gateZoomLeftStairs", from = "camBottomLeft",
       parts = { keyPlace("keyArea1", "item_keyPlaced1", {4, 3.6, -1.05}, "camBottomLeft"),
                 stairKey("item_Key1", {-5, 0, -3}, "camBottomLeft") } }

view "camBottomRight" { at = {7, 7.5, 22}, look = {20, 4, 22} }
view "camBottomRightVia" { at = {21.5, 5.5, 22} }
view "camBottomRightUp" { at = {35.5, 13.5, 26.5}, look = {25, 9.8, 27.5} }
zoom "gateZoomTempleRight" { at = {20, 4, 22}, turn = 90, size = {12, 8, 4}, from = "camBottom" }
object "empStairsRight" { at = {20, 0, 22} }
wing { at = {20, 0, 22}, turn = 90, keys = 2, stairs = "stairR1", door = "SlidingDoorRight", sand = "FallingSand (1)",
       zoom = "gateZoomRightStairs", from = "camBottomRight",
       parts = { keyPlace("keyArea2", "item_keyPlaced2", {-4.2, 3.6, -1.05}, "camBottomRight"),
                 keyPlace("keyArea3", "item_keyPlaced3", {4.2, 3.6, -1.05}, "camBottomRight"),
                 stairKey("item_Key2", {6.5, 0, -3}, "camBottomRight") } }

-- The levers on the wings, each looking over the forecourt to its block: pushed up, it lifts the block out of its pool.
local leverLength = 2.9
local function leverStand(name, from)
  return group {
    block { at = {0.9, 0, 0}, size = {5, 5.4, 1.4}, color = "stone" },
    block { at = {0.9, 5.4, 0}, size = {5.6, 0.5, 1.8}, color = "pale" },
    group { at = {-1.2, 3.1, -0.75},
      -- The slot that the arm swings up along, from its rest to its stop, with the way pointed inside it.
      stroke { points = arc(leverLength, 50, 130), width = 0.34, color = "black" },
      each({50, 130}, function(a) return patch { at = clock(a, leverLength, -0.01), points = regular(10, 0.34), color = "bronze" } end),
      glyph { at = clock(90, 1.7, -0.02), sign = "arrow", size = 0.9, color = "gold", glow = 0.3 },
      object(name) { at = {0, 0, -0.3}, turn = {0, 0, -130}, turns = {0, 0, 80}, from = from, lever { length = leverLength } } } }
end
group { at = {-25, wingHeight, 27.5}, turn = 90, leverStand("l1", "camBottomLeftUp") }
group { at = {25, wingHeight, 27.5}, turn = -90, leverStand("l2", "camBottomRightUp") }

-- The temple, its door and the portal -----------------------------------------------------------------------------------

house { at = {0, 0, 56}, size = {34, 14, 32}, front = {{8, 11}}, roof = "pyramid", course = 3.5 }
-- A sheet in the middle of the front wall, never seen, from below the top of the wall's core up into the roof's slab:
-- where the two meet no one face covers the seam, and the hall and the gate behind it were drawn for nothing.
object "templeRoofSeal" { at = {0, 0, 40.8}, castsShadow = false,
  facets { faces = { {{-16.6, 12, 0}, {-16.6, 14.6, 0}, {16.6, 14.6, 0}, {16.6, 12, 0}} } } }
each({-1, 1}, function(side)
  return { sandDrift { at = {side * 13, 0, 39.9}, length = 7 },
           sandDrift { at = {side * 17.1, 0, 56}, turn = side * 90, length = 24, height = 1.6 } }
end)
-- The temple's flanks from over the lake, each with its bank and the dunes beyond.
view "camWallLeft" { at = {-54, 13, 44}, look = {-17, 7, 58} }
view "camWallRight" { at = {52, 12, 50}, look = {17, 7, 58} }
zoom "symbolsZoom" { at = {0, 18, 40}, size = {6, 3, 1}, from = "camMenu" }
jar "pot36" { at = {-3.6, 0, 38.2}, shards = {"pot35_4", "pot36_1", "pot36_2", "pot36_3"}, from = "camGateOutside" }

view "camGateOutside" { at = {0, 7, 15}, look = {0, 5.4, 40} }
zoom "gateZoomTempleFront" { at = {0, 5.5, 39}, size = {8, 11, 2}, from = "camBottom" }
door "door" { at = {0, 0, 40.5}, size = {8, 11, 1}, slides = {0, -11.2, 0},
  object "empButtons" { at = {0, 5.6, -0.5},
    each(0, 4, function(k)
      -- Drawn as the blocks draw them: up, a pale face in a dark ring; pressed in and lit, a gold one.
      return button("g" .. k) { at = {(k - 2) * 1.5, 0, 0}, size = 1.25, depth = 0.35, color = "pale", from = "camGateOutside",
        patch { at = {0, 0, -0.35}, points = regular(16, 0.56), color = "dark" },
        patch { at = {0, 0, -0.35}, points = regular(16, 0.37), coat = 2, color = "pale" } }
    end) },
  doorSeal "doorSeal" { base = 0.1, height = 10.8 } }
zoom "portalZoom" { at = {0, 5.5, 40}, size = {8, 11, 2}, from = "camGateOutside" }

view "camGate" { at = {0, 8, 45}, look = {0, 6, 64} }
group { at = {0, 0, 66},
  gatePortal { camera = "camGate", placed = "item_portalKeyPlaced", energyFrom = "camGate" },
  each({-1, 1}, function(side) return sandDrift { at = {side * 11, 0, 4.8}, length = 9, height = 1.2, reach = 2.4 } end),
}
