-- The first three courts: the gate of the first maze, the court of the ice and the door of the second maze, and the
-- court of the third maze, the key column and the keys gate.

-- A gate of the temple, in a wall across the way: it sinks into the ground when its maze is solved.
local function crossWall(at, opening, parts)
  return group { at = at,
    wall { at = {0, 0, 1.4}, size = {44, 18, 3}, openings = {{opening[1], opening[2]}}, course = 2.6, top = "snow" },
    doorway { opening = opening, depth = 4.2 },
    group { at = {0, opening[2] + 2.3, -2.3}, icicles { length = opening[1] + 5, size = 1 } },
    parts,
  }
end

-- The start -------------------------------------------------------------------------------------------------------------

local start = {
  view "camMain" { at = {0, 8.5, -66}, look = {0, 7, -40} },
  trail { points = {{0, -96}, {1, -70}, {0, -52}, {0, -42}} },
  boulder { at = {-5.4, 0, -51.5}, size = {3.4, 2.6, 2.6}, top = "snow" },
  item "item_Pick" { at = {-4.3, 2.2, -52.9}, turn = {0, 20, -28}, pose = {0, 0, 0, -13.867, -13.067, -135.704, 5.41402}, pickaxe {} },
  zoom "pick" { around = "item_Pick", margin = 0.5, from = "camMain" },
  jar "pot01" { at = {5.2, 0, -49}, shards = {"pot01_1", "pot01_2", "pot01_3"}, from = "camMain" },
  boulder { at = {3.2, 0, -55.5}, size = {2.6, 2, 2.2}, top = "snow" },
  note "note1" { at = {3.1, 2.5, -56.2}, turn = {32, -12, 6}, from = "camMain" },
  drift { at = {-9, 0, -46}, size = {7, 1.4, 4} }, drift { at = {10, 0, -44}, size = {6, 1.2, 4} },

  object "p1gateFrame" { at = {0, 0, -40},
    crossWall({0, 0, 0}, {8, 13}),
    door "p1gate" { size = {8, 13, 1.2}, slides = {0, -13.3, 0},
      group { at = {0, 8.6, -0.6}, panel { size = {5.8, 5.8}, depth = 0.3 },
        object "p1board" { at = {0, 0, -0.3},
          mazeBoard { columns = 3, rows = 3, step = 1.5, shape = "p1movable", start = {0, 2}, finish = {2, 0},
                      marker = function(x, y) return "empP1Slot" .. (3 * y + x + 1) end } } },
      object "empP1B" { at = {0, 3.4, -0.6}, arrowPad { names = {"p1b2", "p1b3", "p1b1", "p1b4"}, camera = "camPuzzle1" } } },
  },
  zoom "puzzle1Zoom" { at = {0, 6.5, -41}, size = {8, 13, 1}, from = "camMain" },
  view "camPuzzle1" { facing = "p1gate", shift = {0, 0, 0} },
  zoom "fork1Zoom" { at = {0, 6.5, -39}, size = {8, 13, 1}, from = "camPuzzle1" },
}

-- The court of the ice --------------------------------------------------------------------------------------------------

-- The block of ice with the handle frozen in it, its end showing. Two blows break it: the first knocks off the front,
-- the second splits what holds the handle, and the handle drops out in front.
local function iceBlock55()
  -- A piece tips over sideways and slides off to lie in the snow beside the block.
  local fall = function(away, spin)
    return function(t) return {away * 2.8 * t, -1.2 * t * t, -0.6 * t}, {0, away * 20 * t, spin * t} end
  end
  return object "empIce" { at = {-10, 0, -12}, turn = -25,
    iceBlock "iceCube" { at = {0, 0, 0.9}, size = {5, 4.6, 3} },
    iceBlock "ice3" { at = {0, 4.6, 0.3}, size = {4.4, 1.2, 3.8} },
    iceBlock "ice2" { at = {-1.3, 0, -1.1}, size = {2.4, 4.2, 1.4}, motion = fall(-0.8, 70), eased = true },
    iceBlock "ice2_2" { at = {1.3, 0, -1.1}, size = {2.4, 4.2, 1.4}, motion = fall(0.8, -70), eased = true },
    iceBlock "ice1" { at = {-1.3, 0, -2.3}, size = {2.6, 4.4, 1.1}, motion = fall(-1.2, 80), eased = true },
    iceBlock "ice1_2" { at = {1.3, 0, -2.3}, size = {2.6, 4.4, 1.1}, motion = fall(1.2, -80), eased = true },
    -- Frozen upright in the middle, it drops out and lies in the snow before the block.
    item "item_handle" { at = {0, 2.4, -1.8}, pose = {0, 0, 0, -58, -129.9, -34.4, 11}, eased = true,
      motion = function(t) return {0, -1.7 * t, -2.6 * t}, {0, 0, 90 * phase(t, 0.2, 1)} end,
      grip { upright = true, length = 2.2 } },
  }
end

local iceCourt = {
  view "camFork1" { at = {0, 8, -33}, look = {0, 7, 0} },
  view "camFork1LVia1" { at = {-1.5, 8, -27}, look = {-8, 4, -14} },
  view "camFork1L" { facing = "empIce", distance = 11, pitch = 22 },
  paving { at = {0, 0, -20}, size = {16, 36}, worn = 0.2 },
  each({-1, 1}, function(side) return wall { at = {side * 22, 0, -20}, turn = side * 90, size = {40, 15, 2.4}, course = 2.6, top = "snow" } end),
  drift { at = {-16, 0, -30}, size = {8, 1.6, 5} }, drift { at = {15, 0, -22}, size = {7, 1.4, 6} }, drift { at = {-15, 0, -4}, size = {6, 1.3, 4} },
  grove { points = {{16, -34, 14}, {-17, -18, 16}, {17, -8, 15}} },
  iceBlock55(),
  -- Where the handle lies once it is out: nearer than the ice, so that it takes the tap.
  group { at = {-10, 0, -12}, turn = -25, zoom "handleTake" { at = {0, 0.9, -5.4}, size = {3.6, 2.4, 3}, from = "camFork1L" } },
  zoom "ice" { at = {-10, 2.6, -12}, turn = -25, size = {6, 6, 5.4}, from = "camFork1L" },
  zoom "fork1LZoom" { at = {-10, 3, -12}, turn = -25, size = {8, 7, 7}, from = "camFork1" },
  lump "Icosphere" { at = {-14.2, 0.9, -8.6}, size = 1.8, color = "snow", mottle = 0.03 },
  jar "pot02" { at = {-5.6, 0, -7.6}, shards = {"pot02_1", "pot02_2", "pot02_3"}, from = "camFork1L" },

  -- The second gate. Its board lies behind a small door in a window; the handle, put into the door's slot and pulled
  -- down, slides the door down into the gate and shows the board.
  object "p2gateFrame" { at = {0, 0, 0},
    crossWall({0, 0, 0}, {10, 14}),
    object "p2gate" { slides = {0, -14.3, 0}, eased = true,
      block { at = {0, 0, 0.4}, size = {10, 14, 1.2}, color = "dark", tone = 1.25, shade = 0.2 },
      -- The front, with the window: the door runs down behind it.
      each({{0, 3.35, 10, 6.7}, {0, 12.85, 10, 2.3}, {-3.75, 9.2, 2.5, 5}, {3.75, 9.2, 2.5, 5}}, function(p)
        return plate { at = {p[1], p[2], -0.2}, size = {p[3], p[4]}, depth = 0.6, bevel = 0.1, color = "dark", tone = 1.35 }
      end),
      frame { at = {0, 9.2, -0.8}, size = {5, 5}, width = 0.3, depth = 0.12, color = "trim" },
      -- The groove that the handle ends in.
      stroke { at = {0, 6.05, -0.8}, points = {{-1.3, 0}, {1.3, 0}}, width = 0.3, color = "black" },
      object "p2board" { at = {0, 9.2, -0.2},
        mazeBoard { columns = 5, rows = 5, step = 0.82, shape = "p2movable", start = {0, 4}, finish = {2, 1},
                    right = {{2, 1}, {0, 3}}, below = {{4, 0}, {0, 1}, {4, 2}},
                    marker = function(x, y) return "empP2Slot" .. (5 * y + x + 1) end } },
      object "empP2Door" { at = {0, 9.2, -0.55},
        object "p2door" { slides = {0, -5, 0},
          plate { size = {4.9, 4.9}, depth = 0.12, bevel = 0.04, color = "stone" },
          glyph { at = {0, -0.5, -0.12}, sign = "arrow", turn = {0, 0, 180}, size = 2, color = "pale" },
          -- The slot for the handle, and the handle in it: pulled down, it brings the door.
          socket "p2HandleSlot" { at = {0, 1.85, -0.12}, size = 0.9, corners = 4, sign = "minus", from = "camPuzzle2", touch = 0.45 },
          object "item_handlePlaced" { at = {0, 1.85, -0.2}, from = "camPuzzle2", touch = 0.5, grip { length = 2.2 } } },
      },
      object "empP2B" { at = {0, 3.2, -0.8}, arrowPad { names = {"p2b2", "p2b3", "p2b1", "p2b4"}, spread = 1.15, size = 0.95, camera = "camPuzzle2" } },
    },
  },
  zoom "puzzle2Zoom" { at = {0, 7, -1.5}, size = {10, 14, 1}, from = "camFork1" },
  view "camPuzzle2" { facing = "p2gate", distance = 15, shift = {0, -0.3, 0} },
  zoom "fork2Zoom" { at = {0, 7, 1}, size = {10, 14, 1}, from = "camPuzzle2" },
}

-- The court of the keys -----------------------------------------------------------------------------------------------

-- The third gate stands in a frame against the left wall. Its sill hides a key on its foot until it rises.
local thirdGate = object "p3gateFrame" { at = {-15, 0, 28}, turn = -90,
  block { at = {0, 0, 1.8}, size = {11, 18.5, 2}, color = "stone", shade = 0.2, top = "snow" },
  each({-1, 1}, function(side) return pillar { at = {side * 5, 0, 0.2}, size = {1.6, 18.5, 2.4}, top = "snow" } end),
  block { at = {0, 18.5, 0.4}, size = {12.6, 1.2, 3.2}, color = "pale", top = "snow" },
  group { at = {0, 18.4, -1.3}, icicles { length = 12, size = 0.8 } },
  -- The sill in front of the gate's foot.
  block { at = {0, 0, -1.3}, size = {8.6, 3.6, 1.2}, color = "pale", top = "snow" },
  object "p3gate" { slides = {0, 4.2, 0}, eased = true,
    block { at = {0, 0, 0.3}, size = {8.4, 17.4, 1}, color = "dark", tone = 1.25, shade = 0.2 },
    -- What hangs on its foot, out of sight behind the sill.
    item "item_key1" { at = {0, 1.45, -0.45}, turn = {0, 0, 8}, pose = {0, 0, 0, -118.6, 51.7, 107.6, 10.5}, key { stone = "blue" } },
    zoom "key1Pickup" { at = {0, 1.4, -0.8}, size = {2.8, 3.6, 1.2}, from = "camPuzzle3" },
    object "empP3B" { at = {0, 5.5, -0.2}, arrowPad { names = {"p3b2", "p3b3", "p3b1", "p3b4"}, spread = 1.15, size = 0.95, camera = "camPuzzle3" } },
    object "p3board" { at = {0, 11.8, -0.2},
      mazeBoard { columns = 5, rows = 7, step = 1.1, shape = "p3movable", start = {4, 2}, finish = {1, 6},
                  right = {{0, 0}, {1, 1}, {2, 2}, {1, 5}, {2, 6}}, below = {{1, 0}, {4, 1}, {0, 3}, {3, 3}, {4, 3}, {0, 5}, {2, 5}},
                  marker = function(x, y) return "empP3Slot" .. (5 * y + x + 1) end } },
  },
}

-- The key in the column is sealed in by ice that the pick chips off, outer layer first.
local keyColumn = {
  pillar "keyColumn" { at = {15, 0, 28}, turn = 90, size = {4, 11, 4}, top = "snow",
    group { at = {0, 5.2, -2.05}, plate { size = {2.2, 3.2}, depth = 0.1, color = "black" } },
    item "item_key2" { at = {0, 5.2, -2.2}, turn = {0, 0, -10}, pose = {0, 0, 0, -118.6, 51.7, 107.6, 10.5}, key { stone = "green" } },
    zoom "key2Pickup" { at = {0, 5.2, -2.6}, size = {3.2, 4.2, 1.2}, from = "camKey2" },
  },
  object "empColumnPieces" { at = {15, 0, 28}, turn = 90,
    -- The frost that stays round the niche.
    object "columnPiece5" { at = {0, 5.2, -2.1}, frame { size = {2.2, 3.2}, width = 0.35, depth = 0.3, color = "ice", glow = 0.1 } },
    each({{"columnPiece1", -0.58, -2.7, 1, 1.16}, {"columnPiece2", 0.58, -2.7, -1, 1.16}, {"columnPiece3", 0, -2.5, 1, 2.3},
          {"columnPiece4", 0, -2.3, -1, 2.3}}, function(p)
      local name, x, z, way, width = table.unpack(p)
      return object(name) { at = {x, 3.6, z}, eased = true,
        motion = function(t) return {way * 1.6 * t, -3.4 * t * t, -2 * t}, {-70 * t, 0, way * 50 * t} end,
        block { size = {width, 3.2, 0.32}, bevel = 0.1, material = "glass", color = "ice" } }
    end),
  },
}

local keysCourt = {
  view "camFork2Via1" { at = {0, 7.5, 0}, look = {0, 7, 20} },
  view "camFork2" { at = {0, 8, 7}, look = {0, 7, 44} },
  paving { at = {0, 0, 22}, size = {18, 40}, worn = 0.2 },
  each({-1, 1}, function(side) return wall { at = {side * 22, 0, 22}, turn = side * 90, size = {44, 15, 2.4}, course = 2.6, top = "snow" } end),
  drift { at = {-12, 0, 10}, size = {7, 1.3, 4} }, drift { at = {16, 0, 40}, size = {8, 1.5, 4} }, drift { at = {-17, 0, 40}, size = {6, 1.3, 5} },

  thirdGate,
  zoom "puzzle3Zoom" { at = {-14, 9, 28}, turn = -90, size = {11, 18, 2}, from = "camFork2" },
  view "camPuzzle3Via1" { at = {-2, 8, 14}, look = {-10, 8, 28} },
  view "camPuzzle3Via2" { at = {-3, 9, 24}, look = {-15, 9, 28} },
  view "camPuzzle3" { at = {-2, 10.4, 28}, look = {-15, 9.8, 28} },

  keyColumn,
  zoom "key2Zoom" { at = {15, 5.5, 28}, turn = 90, size = {5, 11, 5}, from = "camFork2" },
  view "camKey2Via1" { at = {4, 7.5, 16}, look = {12, 5.5, 26} },
  view "camKey2" { at = {5.5, 7, 27}, look = {15, 4.6, 28} },
  boulder { at = {12.4, 0, 30.4}, size = {2, 1.5, 1.8}, top = "snow" },
  note "note2" { at = {12, 1.9, 30.1}, turn = {35, 80, 0}, from = "camKey2" },

  -- The keys gate: a socket for each key, and once both are in and turned it sinks.
  object "keysGateFrame" { at = {0, 0, 44},
    crossWall({0, 0, 0}, {10, 14}),
    object "keysGate" { slides = {0, -14.3, 0}, eased = true,
      block { at = {0, 0, 0.4}, size = {10, 14, 1.2}, color = "dark", tone = 1.25, shade = 0.2 },
      frame { at = {0, 7, -0.2}, size = {8.4, 12.4}, width = 0.3, depth = 0.12, color = "trim" },
      glyph { at = {0, 10.6, -0.22}, sign = "key", size = 3, color = "pale" },
      each({{"key1Base", "key1Placed", -2.2}, {"key2Base", "key2Placed", 2.2}}, function(p)
        local base, placed, x = table.unpack(p)
        return socket(base) { at = {x, 5.6, -0.2}, size = 1.8, sign = "key", from = "camKeysGate", touch = 0.5,
          insertedKey(placed) { turns = {0, 40, 0}, eased = true } }
      end),
    },
  },
  zoom "keysGateZoom" { at = {0, 7, 42.5}, size = {10, 14, 1}, from = "camFork2" },
  view "camKeysGateVia1" { at = {0, 8, 16}, look = {0, 7, 44} },
  view "camKeysGateVia2" { at = {0, 7.5, 26}, look = {0, 6.5, 44} },
  view "camKeysGate" { at = {0, 7, 32}, look = {0, 6.2, 44} },
  zoom "fork3Zoom" { at = {0, 7, 45}, size = {10, 14, 1}, from = "camKeysGate" },
}

return { start, iceCourt, keysCourt }
