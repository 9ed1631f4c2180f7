-- The snowfield before the temple: the lock of the left key, the board of the right key, the cracked stone of the
-- second note, and the gate, with the two keyholes of its main door and, behind that, the triangle door.

view "camMain" { at = {0, 9, -50}, look = {0, 6.5, -10} }
trail { points = {{0, -64}, {-1, -44}, {1, -24}, {0, -4}} }
grove { points = {{-30, -40, 20}, {32, -44, 22}, {-38, -20, 24}, {40, -24, 22}, {-24, -62, 18}, {26, -64, 20}, {-46, -56, 26},
                  {48, -52, 24}, {-52, -6, 26}, {54, -10, 24}} }
each({{-8, -36, 8}, {9, -38, 6}, {-21, -30, 7}, {22, -28, 8}, {-5, -14, 5}, {27, -8, 6}, {-27, -6, 6}}, function(d)
  return drift { at = {d[1], 0, d[2]}, size = {d[3], 1.2, d[3] * 0.6} }
end)
jar "pot01" { at = {-5.5, 0, -33}, shards = {"pot01_1", "pot01_2", "pot01_3"}, from = "camMain" }
jar "pot02" { at = {7, 0, -31}, shards = {"pot02_1", "pot02_2", "pot02_3"}, from = "camMain" }

-- A snowball on a post marks the way, and a stump of a column stands by the gate.
object "Sphere" { at = {-4.5, 0, -44},
  cylinder { radius = 0.35, height = 3, sides = 6, color = "bark" }, ball { at = {0, 3.4, 0}, radius = 0.7, color = "snow" } }

-- The left key ---------------------------------------------------------------------------------------------------------

-- Four bars lock the key in, each held by the one before: the top one slides left, which lets the right one rise,
-- which lets the bottom one slide right, which lets the bar over the key drop. Each bar lies in a channel as long as its
-- way, so that one bar's channel running under another shows which holds which.
local barTravel = 3
local function bar(name, o)
  local w, h = table.unpack(o.size)
  local way = {o.way[1] * barTravel, o.way[2] * barTravel}
  local channel = space.add(o.at, {way[1] / 2, way[2] / 2, 0.3})
  return group {
    group { at = channel, patch { points = rectangle(w + math.abs(way[1]) + 0.3, h + math.abs(way[2]) + 0.3, 0.2), coat = 2, color = "black" } },
    object(name) { at = o.at, slides = {way[1], way[2], 0}, from = "camPuzzleLeft",
      plate { size = {w, h}, depth = 0.5, bevel = 0.12, color = "bronze" },
      disc { at = {0, 0, -0.5}, radius = 0.38, depth = 0.3, sides = 10, color = "turquoise" } },
  }
end

group { at = {-13.5, 0, -19}, turn = -24,
  object "Cube" {
    stele { size = {9, 12.6, 2.2} },
    panel "leftLockPanel" { at = {0, 6.7, -0.3}, size = {8, 11}, depth = 0.3 },
    group { at = {-1.3, 1.1, -0.6},
      -- The key in its niche, behind the bar that drops.
      patch { at = {0, 5.6, 0}, points = rectangle(1.6, 2.7, 0.3), coat = 3, color = "slate", tone = 0.6 },
      item "item_keyLeft" { at = {0, 5.6, -0.35}, turn = {0, 0, 8}, pose = {0.079108, -0.12996, 0.15989, -23.397, 203.96, -222.372, 21.97783},
                            from = "camPuzzleLeft", scale = 0.85, key { stone = "red" } },
      bar("leftPuzzleMover4", { at = {0, 5.6, -0.45}, size = {1.5, 3}, way = {0, -1} }),
      bar("leftPuzzleMover3", { at = {0.3, 3.5, -0.45}, size = {3, 1}, way = {1, 0} }),
      bar("leftPuzzleMover2", { at = {2.5, 4.4, -0.45}, size = {1, 5.6}, way = {0, 1} }),
      bar("leftPuzzleMover1", { at = {3, 7.75, -0.45}, size = {3, 1}, way = {-1, 0} }),
    },
  },
  view "camPuzzleLeft" { at = {0, 8, -12.5}, look = {0, 6.4, 0} },
}
zoom "leftStartZoom" { around = "Cube", margin = 0.5, from = "camMain" }

-- The right key --------------------------------------------------------------------------------------------------------

local keyRightAt = {-2, 0.3, -0.8}
local keyRight = item "item_keyRight" { at = keyRightAt, turn = {0, 0, -90}, pose = {0.079108, -0.12996, 0.15989, -23.397, 203.96, -222.372, 21.97783},
                                         from = "camPuzzleRight", scale = 0.8, key { stone = "blue" } }
group { at = {13.5, 0, -19}, turn = 24,
object "rightHolder" {
  pillar { size = {5, 3.2, 3.4} },
  block { at = {0, 3.2, 0.6}, size = {5.6, 1.6, 2.6}, color = "pale" },
  tiltingBoard("rightHolderBoard", { at = {0, 5.3, 0}, turn = {55, 0, 0}, size = {8, 4.6}, from = "camPuzzleRight",
    nodes = {{"empRight1", keyRightAt[1], keyRightAt[2]}, {"empRight2", keyRightAt[1] + 4, keyRightAt[2]}}, links = {{1, 2}},
    rideHeight = keyRightAt[3], shift = space.sub(keyRight.options.at, keyRightAt),
    -- The catch at the far end of the groove: the key can be taken once its ring sits in it.
    goalMark = stroke { points = regular(6, 0.8), closed = true, width = 0.16, coat = 5, color = "gold", glow = 0.3 },
    handles = { right = "rightNagni2", left = "rightNagni4", up = "rightNagni3", down = "rightNagni1" },
    slider = keyRight,
    extras = note "note1" { at = {2.2, -1.3, -0.62}, turn = {0, 0, 14}, scale = 0.55, from = "camPuzzleRight" } }),
},
view "camPuzzleRight" { at = {0, 15.6, -11.6}, look = {0, 5.2, 0} },
-- An empty marker before the stand.
object "rightInsideZoom" { at = {0, 0, -4} },
}
zoom "rightStartZoom" { around = "rightHolder", margin = 0.8, from = "camMain" }

-- The gate -------------------------------------------------------------------------------------------------------------

-- A dial of the triangle door, turned by the finger about its hub, clockwise as its arrow shows. Pieces 1 to 6 are
-- the bolts of its lock, which go one by one into the catch above it as the dial turns; piece 7 is its face and grip.
local dialRadius = 1.5
local function onRing(angle, r) return {r * sin(angle), r * cos(angle)} end
local function lockDial(stem, at, gripName)
  local function bolt(k)
    local angle = -360 * (k / 7 + 0.06)
    return group { turn = {0, 0, -angle}, group { at = {0, dialRadius + 0.25, -0.3},
      block { at = {0, -0.45, 0}, size = {0.7, 1.05, 0.5}, bevel = 0.1, color = "gold" } } }
  end
  local grip = {0, dialRadius - 0.55, -0.85}
  local gripPath = grip[2]
  -- The whole dial takes the finger, its face and the ring of its bolts, wherever on it a turn begins, and not only
  -- the gem of its grip.
  local gripBox = { at = {0, 0, -0.95}, size = {2 * dialRadius + 1.3, 2 * dialRadius + 1.3, 1.6} }
  -- On the face, the way the grip goes: from the grip clockwise round, and back to it.
  local path, head = arc(gripPath, 42, 318), 318
  local face = { dial { radius = dialRadius, depth = 0.5, pointer = false },
                 group { at = {0, 0, -0.58},
                   stroke { points = path, width = 0.12, color = "gold", glow = 0.3 },
                   patch { points = { onRing(head + 14, gripPath), onRing(head - 6, gripPath + 0.2), onRing(head - 6, gripPath - 0.2) }, color = "gold", glow = 0.3 } },
                 group { at = grip, cylinder { turn = {-90, 0, 0}, radius = 0.4, height = 0.7, sides = 6, color = "bronze" },
                         ball { at = {0, 0, -0.8}, radius = 0.5, sides = 7, color = "turquoise" } } }
  -- Dial m takes the finger on a zoom over its face, the others on the face itself.
  local chain = gripName and object(stem .. "7") { face, zoom(gripName) { at = gripBox.at, size = gripBox.size, from = "camDoorCenter" } }
                or object(stem .. "7") { face, from = "camDoorCenter", touch = gripBox }
  for k = 6, 2, -1 do chain = object(stem .. k) { bolt(k), chain } end
  return object(stem .. "1") { at = at, turns = {0, 0, -360}, frames = 96, bolt(1), chain }
end

-- The story of a dial: as it stands, with all its bolts and its grip at the top; then the turn it asks for, one
-- whole turn clockwise from the top back to the top, drawn as a ring that is all arrow; and last, back where it began
-- with none of its bolts left. Three pictures, each `step` on from the one before, in `color`.
local function dialStory(at, step, color, size)
  local r = 0.52
  local function picture(bolts)
    return group {
      stroke { points = arc(r, 0, 360), width = 0.09, color = color },
      bolts and each(1, 6, function(k)
        local angle = 360 * (k / 7 + 0.06)
        return patch { at = clock(angle, r + 0.17), turn = {0, 0, -angle}, points = rectangle(0.2, 0.24), color = color }
      end),
      patch { at = clock(0, r - 0.2), points = regular(6, 0.16), color = color } }
  end
  -- The whole turn: a thick ring open only at the top, where the grip starts, with its head coming back to the grip.
  local function wholeTurn()
    local tail, head, w = 26, 312, 0.13
    return group {
      patch { at = clock(0, r - 0.2), points = regular(6, 0.16), color = color },
      patch { at = clock(tail, r), points = regular(8, w * 0.75), color = color },
      stroke { points = arc(r, tail, head), width = w, color = color },
      patch { points = { onRing(head + 34, r), onRing(head - 2, r + 0.27), onRing(head - 2, r - 0.27) }, color = color } }
  end
  local towards = math.deg(math.atan(step[1], step[2]))
  local function next(k)
    return group { at = {step[1] * (k - 1.5), step[2] * (k - 1.5), 0},
      glyph { turn = {0, 0, -towards}, sign = "chevron", size = 0.4, weight = 0.12, color = color } }
  end
  return group { at = at, scale = size,
    group { at = {-step[1], -step[2], 0}, picture(true) }, next(1),
    wholeTurn(), next(2),
    group { at = {step[1], step[2], 0}, picture(false) } }
end

local gateDepth = 3
local dialSpots = { m = {0, 9.2, -0.7}, s = {-2.35, 4.1, -0.7}, t = {2.35, 4.1, -0.7} }
group { at = {0, 0, 0},
  wall { size = {52, 16, gateDepth}, openings = {{9, 13.2}} },
  doorway { opening = {9, 13.2}, depth = gateDepth + 1 },
  group { at = {0, 16.3, -1.8}, icicles { length = 44, size = 1 } },
  each({-1, 1}, function(side)
    return { tower { at = {side * 27, 0, 0}, height = 22, radius = 3.6 },
             banner { at = {side * 11.5, 14.6, -1.7}, size = {2.8, 7}, sign = "mountain" } }
  end),

  -- Down the left post, where it is seen before the main door opens and after, the story of a dial.
  group { at = {-5.45, 9.55, -2.06},
    patch { points = rectangle(1.75, 5.1, 0.2), color = "pale", tone = 0.9 },
    group { at = {0, 0, -0.02}, dialStory({0, 0, 0}, {0, -1.8}, "ink", 0.92) } },

  -- The main door, and a keyhole on each post of its doorway.
  door "doorMainPart1" { at = {0, 0, -0.6}, size = {9, 13.2, 0.8}, slides = {0, -13.6, 0}, sign = "key", from = "camDoorCenter",
    -- Under the sign of the key, what the door behind it asks for.
    group { at = {0, 2.05, -0.42}, dialStory({0, 0, 0}, {1.95, 0}, "pale", 1.15) } },
  each({{-1, "leftPlacement", "leftTopPlaced"}, {1, "rightPlacement", "rightTopPlaced"}}, function(p)
    local side, place, placed = table.unpack(p)
    return group { at = {side * 5.45, 5.2, -2.05},
      socket(place) { size = 1.3, sign = "key", from = "camDoorCenter", touch = 0.3 },
      insertedKey(placed) { at = {0, 0, -0.12}, scale = 0.8, turns = {0, 90, 0} } }
  end),

  -- Behind it, the triangle door: its three dials at the corners of a triangle, with the catches above them.
  object "triangleDoor" { at = {0, 0, 2.2}, slides = {0, -13.5, 0}, from = "camDoorCenter", touch = { at = {0, 6.6, -0.3}, size = {9, 13.2, 0.6} },
    block { size = {9, 13.2, 0.8}, color = "dark", tone = 1.15 },
    group { at = {0, 0, -0.42},
      stroke { points = {{dialSpots.m[1], dialSpots.m[2]}, {dialSpots.s[1], dialSpots.s[2]}, {dialSpots.t[1], dialSpots.t[2]}}, closed = true, width = 0.22, color = "stone", tone = 0.8 },
      -- Round each dial's ring runs an arrow, clockwise from the grip's place at the top all the way round to it
      -- again: the way it turns, and that it turns once round. A notch on the ring marks where the grip starts and ends.
      each({dialSpots.m, dialSpots.s, dialSpots.t}, function(spot)
        local r, tail, head = dialRadius + 0.9, 22, 338
        local tip, back = {r * sin(head), r * cos(head)}, {cos(head), -sin(head)}
        return group { at = {spot[1], spot[2], 0},
          disc { radius = dialRadius + 0.7, hole = dialRadius + 0.1, depth = 0.15, color = "stone" },
          group { at = {0, 0, -0.02},
            patch { at = {0, dialRadius + 0.45, -0.15}, points = {{-0.3, 0.28}, {0.3, 0.28}, {0, -0.26}}, color = "ink" },
            patch { at = {r * sin(tail), r * cos(tail), 0}, points = regular(10, 0.2), color = "gold", glow = 0.3 },
            stroke { points = arc(r, tail, head), width = 0.22, color = "gold", glow = 0.3 },
            patch { points = { {tip[1] + back[1] * 0.45, tip[2] + back[2] * 0.45},
                               {tip[1] - 0.32 * sin(head), tip[2] - 0.32 * cos(head)},
                               {tip[1] + 0.32 * sin(head), tip[2] + 0.32 * cos(head)} }, color = "gold", glow = 0.3 } } }
      end),
      -- In its upper corners, beside the top dial and larger than on the post, the story of a dial once more: so that
      -- it is read with the dials, as what each of them asks for.
      each({-1, 1}, function(side)
        return group { at = {side * 3.5, 9.2, -0.02},
          patch { points = rectangle(1.95, 5.9, 0.25), color = "pale", tone = 0.9 },
          dialStory({0, 0, -0.02}, {0, -1.95}, "ink", 1.2) }
      end),
    },
    lockDial("m", dialSpots.m, "m7Zoom"), lockDial("s", dialSpots.s), lockDial("t", dialSpots.t),
  },
  zoom "middleGoZoom" { at = {0, 6.6, 4.5}, size = {9, 13, 2}, from = "camDoorCenter" },
}
view "camDoorCenter" { at = {0, 6.8, -17.5}, look = {0, 6.4, 2} }
zoom "middleStartZoom" { at = {0, 6.6, -2.5}, size = {13, 13.4, 2}, from = "camMain" }
object "Cylinder" { at = {-7.5, 0, -5}, column { height = 5, radius = 1.1, broken = true } }
