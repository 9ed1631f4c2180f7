-- The left tower, written facing +z and turned round to face the yard: its door with the first panel of tiles, the hall
-- with the second, the stair whose broken flight the plank mends, the door with the third, and the top floor with the
-- fourth and fifth and, between them, the cabinet of the key and the gear. Doors that open sink into the floor.

local boards = include "levels/48/boards"

-- The stair up from the yard.
group { at = {-26, 0, -28}, turn = -90, stairs { size = {8, 6, 8} } }
zoom "goUpLeftZoom" { at = {-25, 3, -28}, size = {9, 7, 8}, from = "camStart" }
view "camUp1" { at = {-18, 7, -30}, look = {-30, 10, -28} }
view "camUp2" { at = {-27, 11, -29}, look = {-40, 12, -28} }

local function sinking(name, width, height, holder)
  return object(name) { slides = {0, -height - 0.4, 0}, eased = true, block { size = {width, height, 1.2}, color = "dark", tone = 1.25 }, holder }
end

-- What the sockets beside a line ask, shown on lone lines of tiles rather than on a door, so that it reads as the rule
-- and not as any door's answer: each line's tiles are all alike, with its sockets at its ends, and after it the count
-- that they ask for, tiles turned up set apart from any line. One socket at each end of a row is one tile up in that
-- row; two above and two below a column are two up in that column, wherever in the line they are.
local function legend(at)
  local step, offset, spacing = 0.46, 0.26, 0.32
  local function socket(x, y)
    return { patch { at = {x, y, -0.14}, points = regular(12, 0.16), color = "bronze" },
             patch { at = {x, y, -0.15}, points = regular(12, 0.1), color = "black" } }
  end
  local function upTile(x, y)
    return patch { at = {x, y, -0.14}, points = rectangle(step * 0.82, step * 0.82), color = 0x8CC4F6, glow = 0.3 }
  end
  -- A line of three tiles along `axis` ({1, 0} a row, {0, 1} a column) about x, with `count` sockets at each end, then
  -- an equals sign and that many tiles turned up, in a stack across the line's way.
  local function line(x, axis, count)
    local parts = { box { at = {x, 0, -0.08}, size = {axis[1] * 2 * step + step + 0.2, axis[2] * 2 * step + step + 0.2, 0.1}, color = "ink" } }
    for k = -1, 1 do
      table.insert(parts, patch { at = {x + axis[1] * k * step, -axis[2] * k * step, -0.14}, points = rectangle(step * 0.82, step * 0.82), color = "bronze" })
    end
    for k = 1, count do
      local reach = 1.5 * step + offset + (k - 1) * spacing
      for _, side in ipairs({-1, 1}) do table.insert(parts, socket(x + axis[1] * side * reach, axis[2] * side * reach)) end
    end
    local after = x + (axis[1] > 0 and 1.5 * step + offset + (count - 1) * spacing + 0.2 or 0.5 * step + 0.1)
    table.insert(parts, group { at = {after + 0.45, 0, -0.14}, glyph { sign = "equals", size = 0.6, color = "white", glow = 0.3 } })
    for k = 1, count do
      local across = (k - (count + 1) / 2) * step * 1.15
      table.insert(parts, upTile(after + 1.05 + axis[2] * (across + (count - 1) * step * 0.575), axis[1] * across))
    end
    return parts
  end
  return group { at = at, mural { size = {10.4, 3.4}, face = "slate", border = "bronze" },
    line(-3.2, {1, 0}, 1), line(1.8, {0, 1}, 2) }
end

-- A small board on a post, for the top of the top floor's far wall: it shows what a panel there has opened. `post` is
-- how far the post reaches down from the board.
local function telltale(post, face)
  return { box { at = {0, 1.1 - post / 2, 0.1}, size = {0.26, post, 0.26}, color = "iron" },
           group { at = {0, 2.15, 0}, mural { size = {1.3, 1.5}, depth = 0.2, face = "slate", border = "bronze" }, group { at = {0, 0, -0.05}, face } } }
end
local keyFace = glyph { sign = "key", size = 1.05, weight = 0.16, color = "gold", glow = 0.45 }
local gearFace = { patch { points = gearOutline(0.45), color = "gold", glow = 0.45 }, patch { at = {0, 0, -0.01}, points = regular(10, 0.15), color = "slate" } }

group { at = {-46, 6, -28}, turn = -90,
  -- The rock that it stands on, and its floors.
  box { at = {0, -3.1, 37}, size = {36, 6, 98}, color = "rock", top = "snow" },
  paving { at = {0, 0.02, -6}, size = {16, 14}, stone = 3 },
  paving { at = {0, 0.02, 11}, size = {34, 22}, stone = 4 },
  -- The front, with its door.
  wall { at = {0, 0, 0}, size = {36, 16, 2}, openings = {{10.4, 12.4}} },
  group { at = {0, 0, 0},
    sinking("doorLeft1", 10, 12, object "newP1Holder" { at = {0, 6, -2.0},
      boards.tiles { side = 3, step = 1.8, tiles = "newP1_", from = "camPuzzle1",
        lamps = { left = { [1] = {"p1Show1_1"} }, right = { [1] = {"p1Show1_2"} } } } }) },
  legend({0, 14.05, -1.05}),
  -- Its battlements, and banners and icicles either side of the door.
  each(-4, 4, function(i) return block { at = {i * 4.1, 16.8, 0}, size = {2.2, 2.2, 2.6}, color = "stone", top = "snow" } end),
  each({-1, 1}, function(side)
    return { banner { at = {side * 9.6, 14.6, -1.2}, size = {3.2, 8.5} }, icicles { at = {side * 12, 15.9, -1.5}, length = 9, size = 0.7 } }
  end),
  view "camUp3" { at = {0, 8, -17}, look = {0, 7.5, 0} },
  view "camPuzzle1" { at = {0, 7.6, -13.5}, look = {0, 7.4, 0} },
  zoom "letHelpZoom" { at = {0, 6, -1.4}, size = {9, 9, 1}, from = "camUp3" },
  zoom "leftTowerDoorZoom" { at = {0, 6, 1}, size = {9, 11, 1}, from = "camPuzzle1" },
  view "camTowerDoor1Via" { at = {0, 6.5, 2}, look = {0, 6, 22} },

  -- The hall, open to the sky, and its far wall with the second door.
  box { at = {-18, 8, 11}, size = {2, 16, 22}, color = "stone", top = "snow" },
  box { at = {18, 8, 11}, size = {2, 16, 22}, color = "stone", top = "snow" },
  wall { at = {0, 0, 22}, size = {36, 16, 2}, openings = {{10.4, 12.4}} },
  group { at = {0, 0, 22},
    sinking("doorTower1", 10, 12, object "newP2Holder" { at = {0, 6, -2.0},
    boards.tiles { side = 3, step = 1.6, tiles = "newP2_", from = "camPuzzle2", studs = {"p2Show2_1"},
      lamps = { top = { [1] = {"p2Show2_Top1", "p2Show2_Top2"} }, bot = { [1] = {"p2Show2_Bot1", "p2Show2_Bot2"} },
                left = { [0] = {"p1Show1_Left1"}, [1] = {"p1Show1_Left2"} }, right = { [0] = {"p1Show1_Right1"}, [1] = {"p1Show1_Right2"} } } } }) },
  view "camPuzzle2" { at = {0, 6.4, 10.5}, look = {0, 6, 22} },
  zoom "floor1Zoom" { at = {0, 6, 23}, size = {9, 11, 1}, from = "camPuzzle2" },
  view "camStairsBrokenVia" { at = {0, 6.5, 24}, look = {0, 12, 36} },

  -- The stair to the first floor, and the gap where its flight broke off.
  group { at = {0, 0, 23}, stairs { size = {10, 10, 12} } },
  box { at = {0, 5, 36.5}, size = {10, 10, 3}, color = "dark", top = "snow" },
  box { at = {0, 5, 51}, size = {16, 10, 14}, color = "dark", top = "snow" },
  box { at = {0, 0.1, 41}, size = {14, 0.2, 6}, color = "black" },
  -- The brackets that the plank is laid on, one at each edge of the gap.
  each({38.2, 43.8}, function(z) return box { at = {0, 9.9, z}, size = {3.4, 0.3, 0.5}, color = "bronze" } end),
  rubble { at = {0, 0.2, 41}, size = {6, 5} },
  box { at = {-8, 12, 40}, size = {2, 24, 36}, color = "stone", top = "snow" },
  box { at = {8, 12, 40}, size = {2, 24, 36}, color = "stone", top = "snow" },
  view "camStairsBroken" { at = {0, 16.5, 34}, look = {0, 12.5, 50} },
  object "plankPlace" { at = {0, 10.2, 41}, from = "camStairsBroken", touch = { at = {0, 0, 0}, size = {8, 1.5, 6} },
    patch { at = {0, 0, -2.2}, turn = {-90, 0, 0}, points = rectangle(7, 0.4), color = "gold", glow = 0.3 } },
  object "plankPlaced" { at = {0, 10.1, 41}, box { size = {2.8, 0.5, 8.4}, bevel = 0.1, color = "wood" } },
  zoom "afterPlankZoom" { at = {0, 12, 46}, size = {8, 5, 4}, from = "camStairsBroken" },
  view "camDoor2InsideVia1" { at = {0, 17, 38.5}, look = {0, 16, 56} },
  view "camDoor2InsideVia2" { at = {0, 16.5, 41}, look = {0, 16, 56} },

  -- The third door, on the first floor.
  wall { at = {0, 10, 57}, size = {16, 16, 2}, openings = {{12.4, 12.4}} },
  group { at = {0, 10, 57},
    sinking("doorTower2", 12, 12, object "newP3Holder" { at = {0, 6, -2.0},
      boards.tiles { side = 4, step = 1.6, tiles = "newP3_", from = "camPuzzle3", studs = {"p3Show2_1", "p3Show2_2"},
        lamps = { top = { [0] = {"p3Show1_Top1"}, [1] = {"p3Show1_Top2"}, [2] = {"p3Show1_Top3"}, [3] = {"p3Show1_Top4"} },
                  bot = { [0] = {"p3Show1_Bot1"}, [1] = {"p3Show1_Bot2"}, [2] = {"p3Show1_Bot3"}, [3] = {"p3Show1_Bot4"} },
                  left = { [1] = {"p3Show1_Left1", "p3Show1_Left2"}, [2] = {"p3Show1_Left3", "p3Show1_Left4"} },
                  right = { [1] = {"p3Show1_Right1", "p3Show1_Right2"}, [2] = {"p3Show1_Right3", "p3Show1_Right4"} } } } }) },
  view "camPuzzle3" { at = {0, 16.2, 42.6}, look = {0, 16, 57} },
  zoom "towerUpZoom" { at = {0, 16, 58}, size = {11, 11, 1}, from = "camPuzzle3" },

  -- The icy stair to the top, and the top floor.
  group { at = {0, 10, 58}, stairs { size = {10, 12, 8} } },
  box { at = {0, 11, 79}, size = {38, 22, 26}, color = "stone", top = "snow" },
  paving { at = {0, 22.02, 79}, size = {34, 24}, stone = 4 },
  box { at = {-19, 29, 79}, size = {2, 14, 26}, color = "stone", top = "snow" },
  box { at = {19, 29, 79}, size = {2, 14, 26}, color = "stone", top = "snow" },
  wall { at = {0, 22, 93}, size = {38, 14, 2} },
  view "camIceVia1" { at = {0, 17, 59}, look = {0, 22, 66} },
  view "camIceVia2" { at = {0, 22, 62}, look = {0, 27, 70} },
  view "camIceVia3" { at = {0, 27.5, 65}, look = {0, 28, 78} },
  iceBlock { at = {-4, 22, 67}, size = {2.4, 2, 2.4} },
  icicles { at = {-6, 38, 66.8}, length = 4, size = 0.7 },

  -- The top floor: the fourth panel on the left of its far wall, the fifth on the right, and between them the cabinet
  -- that they open: the key's niche behind its slab above, the gear's behind two doors below.
  view "camTop" { at = {0, 29, 62}, look = {0, 28.5, 92} },
  object "newP4Holder" { at = {-10.5, 29, 92},
    boards.tiles { side = 5, step = 1.1, tiles = "newP4_", from = "camPuzzle4", studs = {"p4show2_1", "p4show3_1", "p4show3_2"},
      lamps = { top = { [1] = {"p4show3_Top1", "p4show3_Top2", "p4show3_Top3"}, [3] = {"p4show3_Top4", "p4show3_Top5"}, [4] = {"p4show3_Top6"} },
                bot = { [1] = {"p4show3_Bot1", "p4show3_Bot2", "p4show3_Bot3"}, [3] = {"p4show3_Bot4", "p4show3_Bot5"}, [4] = {"p4show3_Bot6"} },
                left = { [1] = {"p4show3_Left1"}, [2] = {"p4show3_Left2", "p4show3_Left3", "p4show3_Left4"}, [3] = {"p4show3_Left5", "p4show3_Left6"} },
                right = { [1] = {"p4show3_Right1"}, [2] = {"p4show3_Right2", "p4show3_Right3", "p4show3_Right4"}, [3] = {"p4show3_Right5", "p4show3_Right6"} } },
      at = {0, 0, -1.0} } },
  object "newP5Holder" { at = {10.5, 29, 92},
    boards.tiles { side = 5, step = 1.1, tiles = "newP5_", from = "camPuzzle5", studs = {"p4show3_3"},
      lamps = { top = { [1] = {"p6show3_Top1", "p6show3_Top2", "p6show3_Top3"}, [3] = {"p6show3_Top4", "p6show3_Top5", "p6show3_Top6"}, [4] = {"p6show3_Top7"} },
                bot = { [1] = {"p6show3_Bot1", "p6show3_Bot2", "p6show3_Bot3"}, [3] = {"p6show3_Bot4", "p6show3_Bot5", "p6show3_Bot6"}, [4] = {"p6show3_Bot7"} },
                left = { [1] = {"p6show3_Left1", "p6show3_Left2"}, [2] = {"p6show3_Left3", "p6show3_Left4", "p6show3_Left5"}, [3] = {"p6show3_Left6"}, [4] = {"p6show3_Left7"} },
                right = { [1] = {"p6show3_Right1", "p6show3_Right2"}, [2] = {"p6show3_Right3", "p6show3_Right4", "p6show3_Right5"}, [3] = {"p6show3_Right6"}, [4] = {"p6show3_Right7"} } },
      at = {0, 0, -1.0} } },
  view "camPuzzle4" { at = {-10.5, 29.2, 79}, look = {-10.5, 29, 92} },
  view "camPuzzle5" { at = {10.5, 29.2, 79}, look = {10.5, 29, 92} },
  zoom "upLeftZoom" { at = {-10.5, 29, 90.6}, size = {11, 11, 1}, from = "camTop" },
  zoom "upRightZoom" { at = {10.5, 29, 90.6}, size = {11, 11, 1}, from = "camTop" },
  zoom "upMiddleZoom" { at = {0, 28, 88.2}, size = {5, 12, 1}, from = "camTop" },
  view "camGear" { at = {0, 28, 82}, look = {0, 28, 92} },
  view "camActionUp" { at = {-6, 29, 80}, look = {0, 31, 92} },
  view "camPuz5Action" { at = {6, 27, 80}, look = {0, 25, 92} },
  -- The cabinet: a niche above with the key, behind its slab, and one below with the gear, behind its two doors.
  group { at = {0, 22, 92.2},
    box { at = {0, 7, 0}, size = {5.4, 14, 1.6}, color = "dark" },
    box { at = {0, 9, -0.82}, size = {4, 3.6, 0.05}, color = "black" },
    box { at = {0, 3.2, -0.82}, size = {4, 3.6, 0.05}, color = "black" },
    each({9, 3.2}, function(y)
      return { box { at = {-2.2, y, -1.8}, size = {0.4, 4, 2}, color = "bronze" }, box { at = {2.2, y, -1.8}, size = {0.4, 4, 2}, color = "bronze" },
               box { at = {0, y + 2, -1.8}, size = {4.8, 0.4, 2}, color = "bronze" }, box { at = {0, y - 2, -1.8}, size = {4.8, 0.4, 2}, color = "bronze" } }
    end),
  },
  item "item_Key" { at = {0, 31, 90.7}, pose = {0, 0, 0, -59.5, 223.34, -67.8, 15}, from = "camGear", touch = { radius = 0.8 }, key { stone = "blue" } },
  -- The slab takes the presses that would reach the key behind it. It says what lifts it: the panel to its left. On the
  -- rod that lifts it, a board with the key stands in the wall over that panel, and comes up out of the wall's top as
  -- the slab goes up, where the panel's own view sees it.
  object "doorPuzzleTop" { at = {0, 29.2, 89.4}, slides = {0, 3.8, 0}, eased = true, from = "camGear", touch = { at = {0, 1.8, 0}, size = {3.9, 3.5, 0.5} },
    box { at = {0, 1.8, 0}, size = {3.9, 3.5, 0.5}, bevel = 0.08, color = "stone" }, glyph { at = {0.5, 1.9, -0.26}, sign = "key", size = 1.5, color = "trim" },
    glyph { at = {-1.05, 1.9, -0.26}, turn = {0, 0, 90}, sign = "arrow", size = 1.1, color = "ink" },
    group { at = {-10.5, 3.4, 3.2}, telltale(5.4, keyFace) } },
  item "item_GearPickup" { at = {0, 25.2, 90.6}, pose = {0, 0, 0, 0, -2.2, -44.1, 9}, from = "camGear", touch = { radius = 1.3 }, gear { radius = 1.3, color = "bronze" } },
  object "empHandle2Holder" { at = {0, 25.2, 89.0},
    object "handle2Base" {
      object "handle2door1" { at = {-0.97, 0, 0}, slides = {-1.9, 0, 0}, eased = true, box { size = {1.94, 3.5, 0.4}, color = "stone" } },
      -- And the doors below, the panel to their right. Their board with the gear stands on the wall's top over that
      -- panel, inside a merlon, and slides out of it as the doors open, where the panel's own view sees it.
      object "handle2door2" { at = {0.97, 0, 0}, slides = {1.9, 0, 0}, eased = true, box { size = {1.94, 3.5, 0.4}, color = "stone" },
        glyph { at = {0, 0, -0.21}, turn = {0, 0, -90}, sign = "arrow", size = 1.1, color = "ink" },
        group { at = {7.63, 10.85, 4.2}, telltale(1.1, gearFace) } } } },
  -- The merlons over the two panels, the right one holding the gear's board until the doors below it open: it is wider
  -- and taller than the left one, for the board's frame, 2.2 by 2.4, to stay wholly inside it.
  block { at = {-8.55, 36, 92.6}, size = {2, 3.4, 2.2}, color = "stone", top = "snow" },
  block { at = {8.6, 36, 92.6}, size = {2.4, 3.6, 2.2}, color = "stone", top = "snow" },
}
