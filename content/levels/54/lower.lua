-- The wall of the terrace, with the two lower doors, and the rooms behind them under the terrace.

local doorAngle, doorHalf = 72, 14
local baseHeight = upper - 0.5
local room = { width = 11, depth = 14, height = upper - 0.3 }
local opening = {5.6, 8}

ringWall(-100, -doorAngle - doorHalf, terraceEdge, { height = baseHeight, coping = false, most = 8 })
ringWall(-doorAngle + doorHalf, doorAngle - doorHalf, terraceEdge, { height = baseHeight, coping = false, most = 8 })
ringWall(doorAngle + doorHalf, 100, terraceEdge, { height = baseHeight, coping = false, most = 8 })

-- The courtyard's sides meet the terrace at its ends.
each({-1, 1}, function(side)
  return group { at = {side * 25.4, 0, -20}, turn = 90, wall { size = {33, 10, 2.2}, top = "snow" } }
end)

-- A stretch of the terrace's wall with a doorway, and the room behind it. Its parts are written facing +z, with the
-- wall's face at z = 0.
local function doorway(angle, parts)
  return facingIn(angle, terraceEdge * cos(doorHalf), 0, {
    wall { size = {2 * terraceEdge * sin(doorHalf) + 0.4, baseHeight, 1.6}, openings = { opening }, coping = false },
    group { at = {0, opening[2], -0.85}, frieze { length = opening[1] + 1, height = 0.7 } },
    group { at = {0, 0, 0.8},
      paving { at = {0, 0.02, room.depth / 2}, size = {room.width, room.depth}, worn = 0.1 },
      each({-1, 1}, function(side)
        return group { at = {side * (room.width / 2 + 0.6), 0, room.depth / 2}, turn = 90,
                       wall { size = {room.depth + 1.2, room.height, 1.2}, coping = false } }
      end),
      wall { at = {0, 0, room.depth + 0.6}, size = {room.width + 2.4, room.height, 1.2}, coping = false },
    },
    parts,
  })
end

-- The lower left door: two handles, each pulled down to its end, open it half-way --------------------------------------

local handleWay = 1.9
local function handle(name, x)
  return group { at = {x, 5.8, -0.85},
    plate { at = {0, -handleWay / 2, 0.05}, size = {1.1, handleWay + 1.4}, depth = 0.12, color = "dark" },
    track { to = {0, -handleWay}, stops = 3, width = 0.36 },
    -- Arrows down the groove, below the handle, point the way it is pulled.
    each({1.05, 1.85}, function(y)
      return glyph { at = {0, -y, -0.04}, turn = {0, 0, 180}, sign = "arrow", size = 0.6, color = "gold", glow = 0.3 }
    end),
    object(name) { slides = {0, -handleWay, 0}, from = "camDoorLeftBottom", touch = 0.5,
      grip { length = 0.9 } },
  }
end

doorway(-doorAngle, {
  view "camDoorLeftBottom" { at = {0, 6.4, -13.5}, look = {0, 4.8, 0} },
  door "doorLeftBottom" { at = {0, 0, -0.1}, size = {opening[1] + 0.2, opening[2] + 0.1, 0.7}, slides = {0, -8.3, 0}, sign = "sun" },
  handle("dLefth1", -4.1), handle("dLefth2", 4.1),
  zoom "leftDoorInZoom" { at = {0, 4, 0.6}, size = {opening[1], opening[2], 1.4}, from = "camDoorLeftBottom" },
  zoom "bottomLeftZoom" { at = {0, 4, -1.2}, size = {9, 8.6, 2.4}, from = "camStairs" },

  -- The room: a lever that opens the two shutters over the third key.
  group { at = {0, 0, 0.8},
    view "camP1" { at = {0, 5.8, 0.8}, look = {0, 4.2, room.depth} },
    view "camTopLever" { at = {-1.2, 7.4, 5}, look = {-2.6, 4.6, room.depth} },
    object "base_hand_o" { at = {-2.6, 0, room.depth - 1.2}, block { size = {2.6, 1.4, 2}, color = "dark", tone = 1.2 } },
    object "empHandle2Holder" { at = {0, 0, room.depth - 0.05},
      object "handle2Base" { at = {-2.6, 0, 0},
        plate { at = {0, 4.6, 0}, size = {3.4, 5.6}, depth = 0.2, color = "slate" },
        group { at = {0, 2.6, -0.25}, stroke { points = arc(4.4, -27, 27), width = 0.16, color = "bronze" } },
        glyph { at = {1.2, 7, -0.25}, sign = "clockwise", size = 1, color = "gold", glow = 0.3 },
        lever "leverPortal" { at = {0, 2.6, -0.4}, turn = {0, 0, 27}, turns = {0, 0, -54}, length = 4, from = "camP1" },
        -- The shutters over the key's niche, which the lever draws apart.
        group { at = {5.2, 4.4, 0}, plate { size = {3.6, 3.4}, depth = 0.2, color = "slate" },
                box { at = {0, 1.05, -0.45}, size = {0.22, 0.22, 0.9}, color = "wood" },
                frame { size = {3.6, 3.4}, width = 0.3, depth = 1.3, color = "stone" } },
        each({{"handle2door1", -1}, {"handle2door2", 1}}, function(s)
          local name, way = table.unpack(s)
          return object(name) { at = {5.2 + way * 0.85, 4.4, -1}, slides = {way * 1.7, 0, 0},
            block { at = {0, -1.6, 0}, size = {1.7, 3.2, 0.3}, color = "wood", tone = 0.8 },
            -- Its rim is plain iron, with no handle: the lever draws it aside, and a tap does nothing.
            box { at = {-way * 0.78, 0, -0.2}, size = {0.14, 3.2, 0.1}, color = "dark" } }
        end),
      },
    },
    -- It hangs on a peg, off the niche's back, so that it reads as a key to take and not as a slot for one.
    item "item_key3" { at = {2.6, 4.2, room.depth - 0.85}, turn = {0, 30, 12}, pose = {0, 0, 0, -132.19, 69.3, -77.3, 16}, from = "camP1", scale = 0.9,
                       key { stone = "turquoise" } },
    jar "pot3" { at = {4.4, 0, 11.4}, shards = {"pot3_1", "pot3_2", "pot3_3"}, from = "camP1" },
  },
})
view "camLeftVia" { at = {-9.5, 7.4, -11}, look = {-16, 6, 2} }

-- The lower right door: the bottom key lowers the two covers, and the two columns set into their windows open it ---

-- What the door asks of each column, drawn on it: a column whose cap stands at its window's line, with a tick, and one
-- pushed on below it, crossed out.
local function columnPicture(x, below, right)
  local line = 0.35
  local capTop = below and line - 0.75 or line
  return group { at = {x, 0, 0},
    each({-1, 1}, function(side) return patch { at = {side * 0.55, 0, 0}, points = rectangle(0.14, 1.7), color = "trim" } end),
    patch { at = {0, (capTop - 0.16 - 0.95) / 2, -0.01}, points = rectangle(0.5, capTop - 0.16 + 0.95), color = "bronze" },
    patch { at = {0, capTop - 0.08, -0.02}, points = rectangle(0.72, 0.16), color = "gold", glow = 0.3 },
    stroke { at = {0, 0, -0.03}, points = {{-0.66, line}, {0.66, line}}, width = 0.1, color = "white", glow = 0.5 },
    right and stroke { at = {0.95, 0.35, -0.03}, points = {{-0.22, 0}, {-0.06, -0.2}, {0.24, 0.26}}, width = 0.13, color = "white", glow = 0.5 }
      or glyph { at = {0, 0, -0.04}, sign = "cross", size = 1.5, weight = 0.14, color = "trim", glow = 0.4 } }
end
local columnSign = group { at = {0, 2.35, -0.43},
  plate { size = {4.4, 2.3}, depth = 0.06, color = "dark" },
  group { at = {0, 0, -0.04}, columnPicture(-1.1, false, true), columnPicture(1.1, true, false) } }

-- How far a column sinks, and the heights between which its top must stand.
local columnTop, columnWay, capHeight = 6.2, 2.75, 0.3
local function window(low, high, side)
  local top, bottom = columnTop - low * columnWay, columnTop - high * columnWay
  local stop = columnTop - (low + high) / 2 * columnWay
  -- The window is a frame before the column, tall enough to hold its cap: the cap is to stand in it, neither above nor
  -- below. Its sides reach back to the wall, clear of the cap.
  local capBottom = bottom - capHeight
  local middle, height = (top + capBottom) / 2, top - capBottom + 0.3
  local post = 0.88
  return { frame { at = {0, middle, -1.95}, size = {1.9, height}, width = 0.14, depth = 0.12, color = "trim", glow = 0.3 },
           each({-1, 1}, function(x)
             return box { at = {x * post, middle, -0.95}, size = {0.14, height, 2}, color = "trim", glow = 0.15 }
           end),
           -- Where the top of the column stops: a bold white line across the window, pointed at from both sides, with
           -- the outline of the gold cap hanging from it, which the cap fills when it is there.
           group { at = {0, stop, -2.04},
             stroke { points = {{-post - 0.1, 0}, {post + 0.1, 0}}, width = 0.16, color = "white", glow = 0.6 },
             stroke { points = {{-0.78, 0}, {-0.78, -capHeight - 0.06}, {0.78, -capHeight - 0.06}, {0.78, 0}}, width = 0.08, color = "gold", glow = 0.5 },
             each({-1, 1}, function(x)
               return patch { points = {{x * (post + 0.42), 0.3}, {x * (post + 0.42), -0.3}, {x * (post + 0.02), 0}}, color = "white", glow = 0.6 }
             end) },
           -- A line of the window's colour runs from its back to the door's edge: each window opens one half of the
           -- door.
           stroke { at = {0, 0, 0.03}, points = {{side * post, middle}, {side * 1.5, middle}}, width = 0.14, color = "trim", glow = 0.3 } }
end

local function columnNiche(x, column, cover, low, high)
  return group { at = {x, 0, -0.85},
    plate { at = {0, 3.8, 0.1}, size = {2.4, 7.6}, depth = 0.1, color = "dark" },
    group { at = {0, 0, -0.05}, window(low, high, x < 0 and 1 or -1) },
    cylinder { at = {0, 0, -1.1}, radius = 1, height = 0.35, sides = 12, color = "stone" },
    object(column) { at = {0, 0, -1.1}, slides = {0, -columnWay, 0}, from = "camDoorRightBottom", touch = 0.3,
      cylinder { radius = 0.62, height = columnTop - 0.3, sides = 10, color = "bronze" },
      cylinder { at = {0, columnTop - 0.3, 0}, radius = 0.74, height = 0.3, sides = 10, color = "gold", glow = 0.2 },
      -- Down its face, the way it is pushed: it is the column that moves, not its window.
      glyph { at = {0, columnTop - 1.1, -0.66}, turn = {0, 0, 180}, sign = "arrow", size = 0.55, coat = 2, color = "ink" },
    },
    object(cover) { at = {0, 0, -2.1}, slides = {0, -7.8, 0}, from = "camDoorRightBottom",
      block { size = {2.6, 7.6, 0.5}, color = "stone", tone = 1.1 } },
  }
end

doorway(doorAngle, {
  view "camDoorRightBottom" { at = {0, 6.2, -14}, look = {0, 4.8, 0} },
  door "doorRightBottom" { at = {0, 0, -0.1}, size = {opening[1] + 0.2, opening[2] + 0.1, 0.7}, slides = {0, -8.3, 0}, sign = "sun",
    -- In two halves, one for each column: a column in its window lowers the door by one of them.
    stroke { at = {0, (opening[2] + 0.1) / 2, -0.42}, points = {{-2.9, 0}, {2.9, 0}}, width = 0.16, color = "trim", tone = 0.8 },
    columnSign },
  columnNiche(-4.2, "leftcolumnUp", "columnCoverLeft", 0.2, 0.45),
  columnNiche(4.2, "rightcolumnUp", "columnCoverRight", 0.55, 0.78),
  snowDrop "V3SnowDrop" { at = {-4.2, 7.9, -3}, width = 2.6 },
  snowDrop "V3SnowDrop2" { at = {4.2, 7.9, -3}, width = 2.6 },
  group { at = {0, 8.75, -0.85},
    -- It takes the bronze key with the white stone, and shows it so.
    socket "rigthKeyPlace" { size = 1.1, sign = "key", signColor = "bronze", from = "camDoorRightBottom", touch = 0.3 },
    disc { at = {0, 0.19, -0.15}, turn = {0, 0, 0}, radius = 0.13, depth = 0.04, color = "white", glow = 0.6 },
    insertedKey("keyLeftPlaced") { scale = 0.45, stone = "white" },
    -- Where that key is: up in the house of the triangle.
    group { at = {1.5, 0, -0.05}, disc { radius = 0.55, depth = 0.12, color = "trim" },
            glyph { at = {0, -0.04, -0.13}, sign = "triangle", size = 0.55, weight = 0.16, color = "gold", glow = 0.3 } }, },
  zoom "rightDoorZoom" { at = {0, 4, 0.6}, size = {opening[1], opening[2], 1.4}, from = "camDoorRightBottom" },
  zoom "bottomRightZoom" { at = {0, 4, -1.2}, size = {9, 8.6, 2.4}, from = "camStairs" },

  -- The room: the first board of swapping tiles, the picture it makes, and the second key.
  group { at = {0, 0, 0.8},
    view "camP3" { at = {0.6, 5.4, 1.2}, look = {0.6, 5.1, room.depth} },
    board { at = {-0.8, 5.2, room.depth - 0.05}, tiles = "swapper", places = "empS", picture = mountainPicture, from = "camP3" },
    group { at = {4.1, 7.2, room.depth - 0.05}, mural { size = {2.6, 2.6}, face = "pale", border = "bronze", group { at = {0, 0, -0.05}, pictureWhole(mountainPicture, 2.4) } } },
    group { at = {4.1, 3.4, room.depth - 0.05}, plate { size = {2.6, 2.6}, depth = 0.3, color = "dark" } },
    item "item_key2" { at = {4.1, 3.4, room.depth - 0.5}, pose = {0, 0, 0, -132.19, 69.3, -77.3, 16}, from = "camP3", scale = 0.75,
                       key { stone = "gold" } },
    -- Its shutter bears the key that lies behind it, round bow and all.
    object "doorKeyBottom2" { at = {4.1, 2.1, room.depth - 0.9}, slides = {0, -2.7, 0}, eased = true,
      block { size = {2.4, 2.6, 0.3}, color = "dark", tone = 1.25, shade = 0.2 },
      glyph { at = {0, 1.3, -0.16}, sign = "key", size = 1.7, weight = 0.14, color = "trim", tone = 0.8 } },
    jar "pot4" { at = {-3.3, 0, 11.6}, shards = {"pot4_1", "pot4_2", "pot4_3"}, from = "camP3" },
  },
})
view "camRightVia" { at = {9.5, 7.4, -11}, look = {16, 6, 2} }
