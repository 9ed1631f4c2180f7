-- The top of the tower, through the inner door: a terrace with a small room on either side, and ahead a bridge over a
-- pool to the portal room. Three dominoes stand on the bridge; the first holds the places of the two keys, and under
-- them the last small domino in its case. Written in the terrace's own space, from the inner door (z = 0) onwards.

local top = {0, rise * 5, 14 + run * 5 + landingDepth}

-- The height of the bench of the cubes in the portal room.
local bench = 2.4

-- The rooms' doorways stand off their middles, on the way from the bridge's first view to the view inside.
doorShift = 2.6

-- A room of the terrace, `size` = {width, depth}, with its doorway in the wall that faces the bridge. Written facing +x
-- for the left room; the right one is turned half round.
local function room(o)
  local width, depth = table.unpack(o.size)
  return group {
    paving { at = {0, 0.02, 0}, size = {width, depth}, worn = 0.1 },
    group { at = {-width / 2 - 1, 0, 0}, turn = -90, wall { size = {depth + 4, 12, 2}, course = 2.6 } },
    group { at = {0, 0, depth / 2 + 1}, wall { at = {0, 0, 0}, size = {width + 4, 12, 2}, course = 2.6 } },
    group { at = {0, 0, -depth / 2 - 1}, turn = 180, wall { size = {width + 4, 12, 2}, course = 2.6 } },
    group { at = {width / 2 + 1, 0, 0}, turn = 90, wall { size = {depth + 4, 12, 2}, openings = {{6, 9, x = o.shift}}, course = 2.6 } },
    group { at = {-width / 2, 0, 0}, turn = -90, sandDrift { length = depth - 4, height = 1, reach = 1.8 } },
  }
end

-- The lamp of the double window, in the wall's own space beside its rings, and how far the left key's cover rises: the
-- cover carries the lamp, which comes up from behind the lower goal as the cover opens.
pairLamp, pairLampRise = {3, 6.3}, 3

-- Between the two goals of the double window, their green frame runs on down both sides, and the same paper lies round
-- the lamp's rim, so that the two read as one goal.
local function pairJoint()
  local x, y = table.unpack(pairLamp)
  local inner, strip, height, window = 1.4, 0.45, 1.7, 1.0
  local fill = (height - window) / 2
  local function paper(at, size) return box { at = {at[1], at[2], -0.475}, size = {size[1], size[2], 0.25}, color = "paper", glow = 0.35 } end
  return group {
    each({-1, 1}, function(side)
      return { plate { at = {x + side * (inner + strip / 2), y, -0.35}, size = {strip, height}, depth = 0.47, color = "green", glow = 0.35 },
               paper({x, y + side * (window + fill) / 2}, {inner * 2, fill}),
               paper({x + side * (inner + window / 2) / 2, y}, {inner - window / 2, window}) }
    end),
  }
end

-- A place for a key on the bridge's first domino: a socket with the key drawn in gold, and in its bow the stone of the
-- key that belongs there.
local function keyPlace(stone)
  return group {
    socket { size = 1.5, corners = 6 },
    group { at = {0, -0.12, -0.12}, glyph { sign = "key", size = 1.25, coat = 2, color = "gold", glow = 0.4 } },
    gem { at = {0, 0.21, -0.22}, size = 0.36, color = stone },
  }
end

group { at = top,
  -- The terrace on the tower's mass, its parapet and the pool under the bridge.
  box { at = {0, -12.5, 36}, size = {68, 25, 72}, color = "dark" },
  paving { at = {-20, 0.02, 20}, size = {24, 40}, stone = 6, worn = 0.15 },
  paving { at = {20, 0.02, 20}, size = {24, 40}, stone = 6, worn = 0.15 },
  paving { at = {0, 0.02, 9}, size = {16, 18}, worn = 0.1 },
  paving { at = {0, 0.02, 56}, size = {68, 32}, stone = 7, worn = 0.1 },
  box { at = {0, -3, 28}, size = {16, 2, 20}, color = "dark" },
  water { at = {0, -1.6, 28}, size = {16, 20} },
  each({-1, 1}, function(side)
    return group { at = {side * 8.3, -1.5, 28}, turn = side * 90, wall { at = {0, 0, 0}, size = {20, 1.5, 0.6}, coping = false } }
  end),
  each({-1, 1}, function(side)
    return group { at = {side * 33, 0, 36}, turn = side * 90, wall { size = {72, 2.4, 1.4}, course = 1.2 } }
  end),
  view "camTopOutside" { at = {0, 7.5, 3}, look = {0, 6, 30} },
  zoom "topMiddleZoom" { at = {0, 3.5, 13}, size = {10, 7, 3}, from = "camTopOutside" },
  view "camTopMiddle" { at = {0, 7.6, 8}, look = {0, 4.5, 24} },
  -- A path from the head of the bridge to each room's doorway, so that from the bridge both ways show at once.
  each({-1, 1}, function(side)
    return trail { at = {0, 0.03, 0}, points = {{side * 2, 16.2}, {side * 12.5, 18.4}}, width = 3, color = "pale" }
  end),
  view "camTopMiddleAction" { at = {2.5, 6.5, 13}, look = {0, 4, 21} },

  -- The bridge and its three dominoes.
  object "empTopBridge" { at = {0, 0, 18},
    block { at = {0, -0.6, 10}, size = {8, 0.6, 20}, color = "pale" },
    each({-1, 1}, function(side) return block { at = {side * 4.3, -0.6, 10}, size = {0.6, 1.2, 20}, color = "stone" } end),
    object "topDomino1" { at = {0, 0, 3}, turns = {84, 0, 0}, about = {0, 0, 0.5}, eased = true,
      -- Blank, so that no spot of its own peeps out round the keys' places and the small domino like a socket.
      dominoLooks({7, 7.5, 1}, {0, 0}),
      -- The two places for the keys. Either key fits either, but each shows the key that was made for it, gold with
      -- its own stone in the bow: the left room's red, the right room's turquoise. A key put in shows that stone too.
      object "keyOnePlacement" { at = {-1.7, 6.1, -0.52}, from = "camTopMiddle", touch = 0.4, keyPlace("red") },
      object "keyTwoPlacement" { at = {1.7, 6.1, -0.52}, from = "camTopMiddle", touch = 0.4, keyPlace("turquoise"),
        insertedKey "keyTwoPlaced" { turns = {0, 40, 0}, scale = 0.7, stone = "turquoise" },
        insertedKey "keyOnePlaced" { at = {-3.4, 0, -0.12}, turns = {0, 40, 0}, scale = 0.7 } },
      object "dassda" { at = {0, 7.5, 0}, block { size = {7.4, 0.4, 1.4}, color = "stone" } },
      block { at = {0, 1.1, -1.3}, size = {3.4, 0.4, 1.6}, color = "dark", tone = 1.2 },
      -- The last small domino, with the arrow of its pull on its face, as long as the pull that tips it.
      object "topDominoPush" { at = {0, 1.5, -1.4}, turns = {-60, 0, 0}, about = {0, 0, -0.25}, from = "camTopMiddle", touch = 0.35,
        block { size = {1.5, 3.4, 0.5}, color = "gold", glow = 0.12 },
        group { at = {0, 2.75, -0.27}, pips { count = 3, size = 0.7, coat = 2, color = "dark" } },
        group { at = {0, 1.3, -0.27}, turn = {0, 0, 180}, glyph { sign = "arrow", size = 1.5, coat = 2, color = "dark" } } },
      object "topDominoCover" { at = {0, 1.3, -1.4}, slides = {0, 4.6, 0}, eased = true,
        box { at = {0, 1.9, -0.75}, size = {2.4, 3.9, 0.2}, color = "stone" },
        box { at = {-1.1, 1.9, 0}, size = {0.2, 3.9, 1.7}, color = "stone" },
        box { at = {1.1, 1.9, 0}, size = {0.2, 3.9, 1.7}, color = "stone" },
        box { at = {0, 3.9, 0}, size = {2.4, 0.2, 1.7}, color = "stone" },
        group { at = {0, 2.1, -0.86}, glyph { sign = "key", size = 1.2, color = "trim", glow = 0.2 } } },
    },
    object "topDomino2" { at = {0, 0, 7.5}, turns = {84, 0, 0}, about = {0, 0, 0.5}, eased = true, dominoLooks({7, 7.5, 1}, {5, 1}) },
    object "topDomino3" { at = {0, 0, 12}, turns = {84, 0, 0}, about = {0, 0, 0.5}, eased = true, dominoLooks({7, 7.5, 1}, {6, 3}) },
  },
  object "keyPillarMover" { at = {-14, 0, 3}, pillar { size = {1.6, 4, 1.6} } },
  object "p7Parent" { at = {14, 0, 3}, pillar { size = {1.6, 4, 1.6} } },
  object "empP78ChangeRot" { at = {0, 0, 1.5}, sandDrift { at = {-6, 0, -1.2}, length = 6, height = 0.8, reach = 1.4 } },
  zoom "topMiddleFrontZoom" { at = {0, 4, 29}, size = {8, 7, 6}, from = "camTopMiddle" },
  view "camTopMiddleDoorVia1" { at = {0, 7.5, 24}, look = {0, 6, 40} },
  view "camTopMiddleDoor" { at = {0, 7.2, 31}, look = {0, 5.5, 40} },

  -- The left room: the double window at its right end, the left key's niche in the middle, and at its left end a jar.
  group { at = {-22, 0, 21},
    room { size = {18, 24}, shift = doorShift },
    object "empDoorLeft" { at = {9.6, 0, -doorShift}, turn = 90, doorway { opening = {6, 9}, depth = 2.6 } },
    object "Empty" {
      group { at = {-9, 0, 7}, turn = -90,
        object "p5Parent" { at = {0, 0, -0.35},
          object "p5Static" { at = {-1.7, 6.3, 0.1}, panel { size = {5.4, 10.8}, depth = 0.4 } },
          -- The lamp of the pair, between their goals: the rim that it shines through.
          object "p5_1" { at = {pairLamp[1], pairLamp[2], -0.25}, disc { radius = 0.78, hole = 0.46, depth = 0.16, sides = 20, color = "ink" } },
          group { at = {-1.7, 0, 0},
            each({{"p5", 9}, {"p6", 3.6}}, function(r)
              local prefix, y = r[1], r[2]
              local starts = {prefix .. "_e22", prefix .. "_e33", prefix .. "_e52", prefix .. "_e43"}
              return group { at = {0, y, 0},
                stroke { at = {0, 0, -0.32}, points = arc(1.55, 0, 360), width = 0.14, closed = true, coat = 2, color = "bronze" },
                group { at = clock(45, 1.65, -0.34), turn = {0, 0, -135}, glyph { sign = "arrow", size = 0.5, coat = 3, color = "gold", glow = 0.3 } },
                -- A finger kept on a slot keeps its stone: the sign of the hold, painted on the board beside the left one.
                group { at = clock(215, 2.35, -0.34), holdSign(1.1, "slate", 2.1) },
                -- The order counts from the top slot, whose stone lies on a star.
                group { at = clock(0, 1.55, -0.2), topMark(0.58) },
                each({2, 3, 4, 5}, function(s, i)
                  return object(prefix .. "_" .. s) { at = clock((i - 1) * 90, 1.55), from = "camLeftInsideRight",
                    touch = { at = {0, 0, -0.25}, size = {1.5, 1.5, 1.3} },
                    disc { at = {0, 0, -0.3}, radius = 0.78, hole = 0.6, depth = 0.12, sides = 16, color = "turquoise", glow = 0.25 } }
                end),
                each(starts, function(stone, i)
                  return object(stone) { at = clock((i - 1) * 90, 1.55), group { at = {0, 0, -0.32}, digitStone(tonumber(stone:sub(-1)), 0.58) } }
                end),
              }
            end),
          },
        },
        -- What both rings must read at once, slot by slot from the star: one goal in one frame, the upper ring's over
        -- the lower's, with the lamp between them that lights once both read so. Over it all, how a ring plays.
        each({9, 3.6}, function(y)
          return ringGoal { at = {pairLamp[1], y, -0.6}, radius = 0.75, stone = 0.3, digits = {{2, 3, 3, 2}}, marked = true }
        end),
        pairJoint(),
        group { at = {-1.7, 12.35, -0.35}, ringRule(5.4) },
      },
      -- The left key's niche, under its cover. The cover also carries the lamp of the pair, which it raises into the
      -- lamp's rim as it opens, and the dark glass that the rim shows until then.
      group { at = {-9, 0, 0}, turn = -90,
        block { at = {0, 0, -0.3}, size = {3.6, 3.2, 0.6}, color = "dark" },
        object "leftKeyCover" { at = {0, 3.2, -0.9}, slides = {0, pairLampRise, 0}, eased = true,
          block { size = {3.2, 2.6, 0.6}, color = "stone" },
          group { at = {0, 1.3, -0.32}, glyph { sign = "key", size = 1.2, color = "trim", glow = 0.2 } },
          group { at = {pairLamp[1] + 7, pairLamp[2] - 3.2, 0.9},
            disc { at = {0, 0, -0.15}, radius = 0.64, depth = 0.06, sides = 20, color = 0x34503A },
            disc { at = {0, -pairLampRise, -0.15}, radius = 0.64, depth = 0.06, sides = 20, color = 0x8CFF70, glow = 1 } } },
      },
      zoom "leftInsideLeftZoom" { at = {-8.5, 5, -8}, size = {1.5, 9, 6}, from = "camLeftInside" },
      zoom "leftInsideMiddleZoom" { at = {-8.5, 4.5, 0}, size = {1.5, 6, 4.5}, from = "camLeftInside" },
      zoom "leftInsideRightZoom" { at = {-8.5, 6, 7}, size = {1.5, 10, 7}, from = "camLeftInside" },
      view "camLeftInsideLeft" { at = {-0.5, 6.5, -8}, look = {-9, 5, -8} },
      view "camLeftInsideMiddle" { at = {-2.5, 6.5, 0}, look = {-9, 4.6, 0} },
      view "camLeftInsideRight" { at = {4.2, 7, 7.4}, look = {-9, 6.8, 7.4} },
      view "camLeftInsideRightAction" { at = {-1, 7, -3}, look = {-9, 4.5, 0} },
    },
    item "leftKey" { at = {-8.8, 4.3, 0}, turn = -90, pose = {0, 0, 0, -136.21, 17.54, -27.42, 35}, from = "camLeftInsideMiddle",
      key { scale = 0.9 } },
    view "camLeftInside" { at = {7, 7, 0}, look = {-9, 5, 0} },
    group { at = {-9, 0, -8}, turn = -90, banner { at = {0, 10, -0.1}, size = {3, 7} } },
    jar "pot12" { at = {-6.5, 0, -10}, shards = {"pot12_1", "pot12_2", "pot12_3"}, from = "camLeftInsideLeft" },
  },
  zoom "topLeftZoom" { at = {-12, 4.5, 21 - doorShift}, size = {2, 9, 6}, from = "camTopMiddle" },

  -- The right room: the casket of the right key, and a jar.
  group { at = {22, 0, 21}, turn = 180,
    room { size = {18, 24}, shift = -doorShift },
    object "empDoorRight" { at = {9.6, 0, doorShift}, turn = 90, doorway { opening = {6, 9}, depth = 2.6 } },
    -- A stone casket against the wall, its key lying across the hollow behind its front, and the key's sign over it.
    -- The front is pulled down by its handle, a gold bar with turquoise ends, from which the gold arrow of the pull
    -- hangs, as long as the pull that opens it.
    group { at = {-9, 0, 0}, turn = -90,
      block { at = {0, 0, -0.4}, size = {3.8, 1.9, 0.8}, color = "stone" },
      block { at = {0, 3.4, -0.4}, size = {3.8, 0.9, 0.8}, color = "stone" },
      each({-1, 1}, function(side) return block { at = {side * 1.55, 1.9, -0.4}, size = {0.7, 1.5, 0.8}, color = "stone" } end),
      box { at = {0, 2.65, -0.1}, size = {2.4, 1.5, 0.2}, color = "dark" },
      box { at = {0, 1.92, -0.5}, size = {2.4, 0.04, 0.6}, color = "dark" },
      group { at = {0, 3.85, -0.81}, glyph { sign = "key", size = 0.75, color = "trim", glow = 0.2 } },
      item "rightKey" { at = {0, 2.65, -0.45}, turn = {0, 0, 90}, pose = {0, 0, 0, -136.21, 17.54, -27.42, 35},
        from = {"camRightInsideMiddle", "camRightInside"}, key { scale = 0.7, stone = "turquoise" } },
      object "vbvvb" { at = {0, 0, -1.05},
        object "rightKeyCover" { at = {0, 1.2, 0}, slides = {0, -1.65, 0}, from = "camRightInsideMiddle", touch = 0.2,
          block { size = {3.4, 2.25, 0.4}, color = "stone" },
          group { at = {0, 0, -0.2},
            each({-1, 1}, function(side)
              return { tube { path = {{side * 0.9, 2, 0}, {side * 0.9, 2, -0.4}}, radius = 0.12, sides = 8, color = "bronze" },
                       ball { at = {side * 0.9, 2, -0.4}, radius = 0.26, sides = 8, color = "turquoise" } }
            end),
            tube { path = {{-0.9, 2, -0.4}, {0.9, 2, -0.4}}, radius = 0.17, sides = 8, color = "gold" },
            patch { points = {{-0.16, 1.95}, {0.16, 1.95}, {0.16, 0.75}, {0.45, 0.75}, {0, 0.15}, {-0.45, 0.75}, {-0.16, 0.75}},
                    coat = 2, color = "gold", glow = 0.3 } } },
      },
    },
    zoom "rightInsideMiddleZoom" { at = {-8.5, 3, 0}, size = {1.5, 6, 6}, from = "camRightInside" },
    view "camRightInsideMiddle" { at = {-2.4, 5.4, 0}, look = {-9, 2.4, 0} },
    view "camRightInside" { at = {7, 7, 0}, look = {-9, 4, 0} },
    jar "pot69" { at = {-6.5, 0, 5.5}, shards = {"pot69_1", "pot69_2", "pot69_3"}, from = "camRightInside" },
  },
  zoom "topRightZoom" { at = {12, 4.5, 21 - doorShift}, size = {2, 9, 6}, from = "camTopMiddle" },

  -- The portal room.
  group { at = {0, 0, 40},
    wall { at = {-9.5, 0, 0}, size = {9, 16, 2}, course = 2.6 },
    wall { at = {9.5, 0, 0}, size = {9, 16, 2}, course = 2.6 },
    block { at = {0, 11, 1}, size = {10, 5, 2}, color = "pale" },
    object "empDoorCenter" { at = {0, 0, 0}, doorway { opening = {10, 11}, depth = 2.6, sign = "sun" } },
    object "stepy" { at = {0, 0, -3}, block { size = {10, 0.5, 2}, color = "pale" } },
    each({-1, 1}, function(side)
      return group { at = {side * 15, 0, 16}, turn = side * 90, wall { size = {34, 16, 2}, course = 2.6 } }
    end),
    -- Low at the back, so that the way through the gate looks out over the desert.
    wall { at = {0, 0, 33}, size = {32, 4, 2}, course = 2 },
    paving { at = {0, 0.04, 16}, size = {28, 32}, worn = 0.1 },
    sandDrift { at = {0, 0, 32}, length = 24, height = 1.4, reach = 2.4 },
  },
  zoom "topMiddleDoorZoom" { at = {0, 5.5, 41}, size = {10, 11, 2}, from = "camTopMiddleDoor" },
  view "camMiddleInside" { at = {0, 7.5, 41.5}, look = {0, 4.8, 58} },
  gatePortal { at = {0, 0, 66}, placed = "item_portalKeyPlaced", camera = "camMiddleInside", energyFrom = "camMiddleInside" },
  zoom "templeMiddleEndZoom" { at = {0, 5, 60}, size = {6, 6, 2} },

  -- The bench with the two sliding cubes, and between them the casket of the third note. Each cube slides out from
  -- beside the casket along its groove, past five gold marks. The bench stands low, so that the casket, shut or with
  -- its lid thrown back on its hinge, lies below the socket of the portal's key. On the bench's face under the casket,
  -- the page of a note: where the cubes' rests are written down.
  group { at = {0, 0, 51.5},
    block { at = {0, 0, 0.5}, size = {8.6, bench, 3.2}, color = "pale" },
    each({-1, 1}, function(side)
      return group { at = {side * 1.5, bench + 0.02, 0},
        box { at = {side * 0.875, 0, 0}, size = {2.25, 0.06, 0.6}, color = "dark" },
        each(0, 4, function(i) return box { at = {side * 1.75 * i / 4, 0.04, -0.42}, size = {0.1, 0.06, 0.24}, color = "gold", glow = 0.3 } end) }
    end),
    group { at = {0, bench - 0.75, -1.12}, glyph { sign = "page", size = 1, coat = 2, color = "dark" } },
    object "cubeLeft" { at = {-1.5, bench + 0.25, 0}, slides = {-1.75, 0, 0}, from = "camMiddleInside", touch = 0.25,
      box { size = {0.5, 0.5, 0.5}, color = "turquoise", glow = 0.2 } },
    object "cubeRight" { at = {1.5, bench + 0.25, 0}, slides = {1.75, 0, 0}, from = "camMiddleInside", touch = 0.25,
      box { size = {0.5, 0.5, 0.5}, color = "turquoise", glow = 0.2 } },
    -- The casket: a body with a rim at its lid's line, the barrel of the hinge along its back and a clasp on the lid.
    block { at = {0, bench, 0}, size = {1.6, 0.45, 1.2}, color = "dark" },
    box { at = {0, bench + 0.44, 0}, size = {1.66, 0.05, 1.26}, color = "dark", tone = 0.6 },
    each({-1, 1}, function(side)
      return tube { path = {{side * 0.25, bench + 0.47, 0.62}, {side * 0.65, bench + 0.47, 0.62}}, radius = 0.07, sides = 8, color = "dark", tone = 0.7 }
    end),
    note "note3" { at = {0, bench + 0.47, 0}, turn = {-88, 0, 0}, scale = 0.45, from = "camMiddleInside" },
    object "note3Lid" { at = {0, bench + 0.47, 0}, turns = {184, 0, 0}, about = {0, 0, 0.62}, eased = true,
      box { at = {0, 0.13, 0}, size = {1.7, 0.26, 1.26}, color = "dark", tone = 1.2 },
      box { at = {0, 0.04, -0.64}, size = {0.26, 0.3, 0.05}, color = "dark", tone = 0.7 } },
  },
  object "zzzzz" { at = {10, 0, 50}, pot { style = 2 } },
  jar "pot57" { at = {-6, 0, 57}, shards = {"pot57_1", "pot57_2", "pot57_3", "pot57_4"}, from = "camMiddleInside" },
}
