-- The six doors down the sides of the court, with what lies behind them. Each bay is written facing +z, as a player in
-- the court sees it: the door in the wall at z = 0 to 2, its locks on the wall to its right, its room behind.

local W, roof = court.halfWidth, court.roof
local roomDepth = 20
local pitch = 1.3

-- The sign under every row of locks: a key in its socket, an arrow, and the key back in a slot of the player's belt, as
-- the slots show along the foot of the screen. A tap on a filled socket gives its key back.
function keyBack()
  return { group { at = {-0.75, 0, 0},
             disc { radius = 0.34, depth = 0.06, sides = 10, color = "bronze" },
             patch { at = {0, 0, -0.07}, points = regular(10, 0.26), color = "black" },
             glyph { at = {0, 0, -0.08}, sign = "key", size = 0.4, color = "gold", glow = 0.3 } },
           glyph { at = {0, 0, -0.05}, turn = {0, 0, -90}, sign = "arrow", size = 0.42, color = "gold", glow = 0.3 },
           group { at = {0.75, 0, 0},
             disc { radius = 0.36, depth = 0.06, sides = 16, color = "ink" },
             each(0, 9, function(i) return box { at = clock(i * 36, 0.29, -0.07), turn = {0, 0, -i * 36}, size = {0.1, 0.04, 0.02}, color = "paper" } end),
             glyph { at = {0, 0, -0.08}, sign = "key", size = 0.4, color = "gold", glow = 0.3 } } }
end

-- The locks beside a door: a bronze plate with one socket for each key that the door wants, one above another, and
-- as many marks above them.
local function locks(names, from)
  local n = #names
  local top = 4.2 + 2.3 * (n - 1)
  return group { at = {5.9, 0, -0.15},
    mural { at = {0, (4.2 + top) / 2 + 0.6, 0.1}, size = {3, 2.3 * n + 3.8}, depth = 0.3, face = "slate", border = "bronze" },
    pips { at = {0, top + 2.2, -0.25}, count = n, size = 1.4, color = "gold", glow = 0.4 },
    group { at = {0, 2.55, -0.05}, keyBack() },
    each(names, function(pair, i)
      local y = 4.2 + 2.3 * (i - 1)
      return { socket(pair[1]) { at = {0, y, -0.1}, size = 1.6, corners = 10, from = from, touch = 0.2 },
               insertedKey(pair[2]) { at = {0, y, -0.2}, scale = 0.8 } }
    end) }
end

-- The room behind a door, and the housing over the doorway for a door that rises.
local function room(hatch, endWall)
  local slab = function(x0, x1, z0, z1)
    return block { at = {(x0 + x1) / 2, roof, (z0 + z1) / 2}, size = {x1 - x0, 0.8, z1 - z0}, color = "stone", top = "snow" }
  end
  local top = hatch and { slab(-8.5, 8.5, 1, 13.5), slab(-8.5, 8.5, 19.5, 22), slab(-8.5, -2.4, 13.5, 19.5), slab(2.4, 8.5, 13.5, 19.5) }
                    or slab(-8.5, 8.5, 1, 22)
  return { top, box { at = {0, 0.02, roomDepth / 2 + 1}, size = {16, 0.04, roomDepth + 1}, color = "paving" },
           each(endWall and {-1, 1} or {1}, function(side)
             return block { at = {side * 8.3, 0, 11.5}, size = {0.6, roof, 19}, color = "stone" }
           end),
           icicles { at = {0, roof - 0.4, roomDepth + 0.3}, length = 14, size = 0.7 } }
end

-- How the boards work, beside the first: one press moves every shape a cell that way, and a shape that meets a wall
-- stays. Two shapes on a little grid, before, after a press to the right, and after another.
function ruleMural()
  local step = 0.78
  local frames = {
    { shapes = {{0, 0}, {0, 1}} },
    { shapes = {{1, 0}, {1, 1}} },
    { shapes = {{1, 0}, {2, 1}} },
  }
  local function miniGrid(frame, y)
    return group { at = {0, y, 0},
      each(0, 5, function(index)
        local c, r = index % 3, index // 3
        local wall = c == 2 and r == 0
        return plate { at = {(c - 1) * step, (0.5 - r) * step, -0.05}, size = {step - 0.08, step - 0.08}, depth = wall and 0.35 or 0.06,
                       color = wall and "pale" or "slate", tone = wall and 1 or 1.3 }
      end),
      each(frame.shapes, function(p)
        return disc { at = {(p[1] - 1) * step, (0.5 - p[2]) * step, -0.15}, radius = 0.27, depth = 0.2, bevel = 0.08, sides = 8, color = "turquoise", glow = 0.3 }
      end) }
  end
  local function press(y)
    return group { at = {0, y, -0.1}, disc { radius = 0.42, depth = 0.12, sides = 12, color = "gold" },
                   glyph { at = {0, 0, -0.13}, turn = {0, 0, -90}, sign = "arrow", size = 0.5, color = "ink" } }
  end
  return group {
    mural { size = {3.4, 7.8}, depth = 0.3, face = "slate", border = "bronze" },
    miniGrid(frames[1], 2.7), press(1.35), miniGrid(frames[2], 0), press(-1.35), miniGrid(frames[3], -2.7),
  }
end

-- A board of shapes: a grid of cells with its dots and walls, an arrow button on each side, the shapes on their start
-- cells, and below it the niche of the key behind its little door.
local function board(n, o)
  local w, h = #o.rows[1], #o.rows
  local stem = "empMoverP" .. n .. "_"
  local cells = {}
  for index = 0, w * h - 1 do
    local mark = o.rows[index // w + 1]:sub(index % w + 1, index % w + 1)
    cells[#cells + 1] = object(stem .. (index + 1)) { at = cell(index, w, h, pitch, -0.45) }
    cells[#cells + 1] = group { at = cell(index, w, h, pitch, -0.3),
      plate { size = {pitch - 0.1, pitch - 0.1}, depth = mark == "#" and 0.7 or 0.1, color = mark == "#" and "pale" or "slate", tone = mark == "#" and 1 or 1.3 },
      mark == "o" and disc { at = {0, 0, -0.1}, radius = 0.52, hole = 0.38, depth = 0.14, bevel = 0.02, color = "turquoise", glow = 0.7 } }
  end
  local reach = math.max(w, h) * pitch / 2 + 1.2
  local function arrowButton(number, degrees)
    local at = clock(degrees, reach, -0.3)
    return { socket { at = at, size = 1.3 },
             button("p" .. n .. "Button" .. number) { at = at, size = 1.3, color = "gold", from = o.camera, frames = 30,
               motion = function(t) return {0, 0, 0.3 * sin(180 * t)}, space.zero end,
               glyph { at = {0, 0, -0.56}, turn = {0, 0, -degrees}, sign = "arrow", size = 0.85, color = "ink" } } }
  end
  local shapes = each(o.shapes, function(shape)
    return disc(shape[1]) { at = cell(shape[3] * w + shape[2], w, h, pitch, -0.45), basis = {0, 180, 0}, radius = 0.44, depth = 0.42,
                            bevel = 0.18, sides = 8, color = "turquoise", glow = 0.35 }
  end)
  local size = 2 * reach + 1.8
  local x = o.x or 0
  return group { at = {0, 0, roomDepth},
    object("empP" .. n .. "Hold") { at = {x, 9, -0.4},
      object("p" .. n .. "Holder") {
        panel { at = {0, 0, 0.25}, size = {size, size}, depth = 0.4 },
        cells,
        object("empP" .. n .. "Buttons") { arrowButton(4, 0), arrowButton(3, 180), arrowButton(1, 270), arrowButton(2, 90) } },
      shapes,
      object("p" .. n .. "Door") { at = {0, -8.3, -0.55}, slides = {0, -2.7, 0}, eased = true,
        block { size = {2.8, 2.6, 0.3}, color = "stone", tone = 1.1 }, glyph { at = {0, 1.3, -0.17}, sign = "diamond", size = 1.2, color = "trim" } } },
    group { at = {x, 2, 0.05}, patch { points = rectangle(2.8, 2.6, 0.3), coat = 3, color = "black", tone = 0.7 } },
    o.reward,
    o.beside,
    view(o.camera) { at = {0, 7.2, -(o.distance or 13)}, look = {0, 6.8, 0} },
  }
end

local function keyItem(name, camera, x)
  return item(name) { at = {x or 0, 2, -0.2}, scale = 0.8, pose = {0, 0, 0, -117.47, 48.5, -69.1, 20}, alike = "key", from = camera, key {} }
end

-- A ladder up the back of the room to a hatch in the roof, and the three stops on the way up.
local function ladder(o)
  return group {
    group { at = {0, 0, roomDepth - 0.6},
      each({-1.3, 1.3}, function(x) return box { at = {x, (roof + 1) / 2, 0}, size = {0.3, roof + 1, 0.3}, color = "wood" } end),
      each(1, 15, function(i) return box { at = {0, i * 1.1, 0}, size = {2.6, 0.2, 0.2}, color = "wood" } end) },
    zoom(o.zoom) { at = {0, 6, roomDepth - 1}, size = {4, 10, 2}, from = o.camera },
    view(o.camera) { at = {0, 7.5, 6}, look = {0, 9, roomDepth} },
    -- Old stores, grey with the years, so that nobody takes their wood for the bronze of a thing to work.
    crate { at = {-5, 0, roomDepth - 3}, turn = 12, color = 0x7C7368 }, crate { at = {-5.2, 3, roomDepth - 3.2}, turn = -8, size = 2.4, color = 0x7C7368 },
    view(o.via[1]) { at = {0, 7, roomDepth - 4}, look = {0, 14, roomDepth} },
    view(o.via[2]) { at = {0, 14, roomDepth - 3}, look = {0, 22, roomDepth} },
    view(o.via[3]) { at = {o.topLook[1], roof + 7.3, roomDepth - 3}, look = o.topLook },
  }
end

-- A bay: the wall's doorway at `x` along the side, the door and what is before and behind it.
local function bay(side, z, parts, hatch, endWall)
  return group { at = {side * W, 0, z}, turn = side * 90, room(hatch, endWall), parts }
end

local function doorView(name) return view(name) { at = {1, 7.5, -17}, look = {1, 6.5, 0} } end
local function inside(name, from) return zoom(name) { at = {0, 6, 1.5}, size = {8, 12, 2}, from = from } end
local function keyDoor(name, sign) return door(name) { at = {0, 0, 1}, size = {8.2, 12.2, 1}, slides = {0, -12.5, 0}, sign = sign } end
local function courtZoom(name) return zoom(name) { at = {0, 6.5, -1.5}, size = {9, 13, 2}, from = "camCenter" } end

-- The left side, from the entrance on ----------------------------------------------------------------------------------

bay(-1, doorZ.bottom, {
  keyDoor("doorLeftBottom", "bolt"), doorView "camDoorLeftDown", courtZoom "leftBottomZoom",
  locks({{"leftBottomPlacement1", "keyPlacedLeftBottom1"}, {"leftBottomPlacement2", "keyPlacedLeftBottom2"}}, "camDoorLeftDown"),
  inside("leftBottomInsideZoom", "camDoorLeftDown"),
  ladder { camera = "camLaddersLeft", zoom = "leftBottomLaddersZoom", via = {"camLaddersLeftVia1", "camLaddersLeftVia2", "camLaddersLeftVia3"}, topLook = {4, roof + 3, 0} },
}, true, true)

bay(-1, doorZ.middle, {
  object "Empty87" { at = {0, 0, 1},
    object "doorLeft" { from = "camDoorLeft", frames = 60,
      motion = function(t) return {0, -12.5 * twoPace(t, 0.85, 4.82 / 12.5), 0}, space.zero end,
      door { size = {8.2, 12.2, 1}, sign = "sun" },
      grip { at = {0, 10.9, -0.55}, length = 3.6 },
      group { at = {0, 6.4, -0.55}, glyph { sign = "arrow", turn = {0, 0, 180}, size = 2.2, coat = 2, color = "turquoise", glow = 0.4 } } } },
  -- On both jambs, how far down the grip must be drawn before the door goes on by itself.
  each({-1, 1}, function(side)
    return group { at = {side * 4.45, 0, -0.12},
      stroke { points = {{0, 10.9}, {0, 6.37}}, width = 0.22, color = "bronze" },
      plate { at = {0, 6.37, 0}, points = {{-side * 0.05, 0.32}, {-side * 0.05, -0.32}, {-side * 0.5, 0}}, depth = 0.12, color = "trim", glow = 0.3 } }
  end),
  doorView "camDoorLeft", courtZoom "leftZoom", inside("leftZoomInside", "camDoorLeft"),
  board(1, { rows = {"..o", ".#.", "..."}, shapes = {{"p1Mover", 0, 2}}, camera = "camPuzzle1", x = 2.2, distance = 16,
             beside = group { at = {-4.8, 8.6, -0.2}, ruleMural() } }),
})
group { at = {-W - roomDepth, 0, doorZ.middle}, turn = -90, keyItem("item_Key1", "camPuzzle1", 2.2) }

bay(-1, doorZ.top, {
  keyDoor("doorTopLeft", "mountain"), doorView "camDoorLeftTop", courtZoom "leftTopZoom",
  locks({{"leftTopPlacement", "keyPlacedLeftTop"}}, "camDoorLeftTop"),
  inside("leftTopInsideZoom", "camDoorLeftTop"),
  board(2, { rows = {"...o", ".o.#", ".#..", "...."}, shapes = {{"p2Mover1", 0, 3}, {"p2Mover2", 3, 3}}, camera = "camPuzzle2" }),
})
group { at = {-W - roomDepth, 0, doorZ.top}, turn = -90, keyItem("item_Key2", "camPuzzle2") }

-- The right side --------------------------------------------------------------------------------------------------------

bay(1, doorZ.bottom, {
  keyDoor("doorRightBottom", "bolt"), doorView "camDoorRightDown", courtZoom "rightBottomZoom",
  locks({{"rightBottomPlacement1", "keyPlacedRightBottom1"}, {"rightBottomPlacement2", "keyPlacedRightBottom2"}, {"rightBottomPlacement3", "keyPlacedRightBottom3"}}, "camDoorRightDown"),
  inside("rightBottomInsideZoom", "camDoorRightDown"),
  ladder { camera = "camLaddersRight", zoom = "rightBottomLaddersZoom", via = {"camLaddersRightVia1", "camLaddersRightVia2", "camLaddersRightVia3"}, topLook = {-4, roof + 3, 0} },
}, true)

bay(1, doorZ.middle, {
  door "doorRight" { at = {0, 0, 1}, size = {8.2, 12.2, 1}, slides = {0, -12.5, 0}, sign = "eye" },
  doorView "camDoorRight", courtZoom "rightZoom", inside("rightZoomInside", "camDoorRight"),
  board(3, { rows = {".#..o", "...#.", ".o...", ".#...", ".#..."}, shapes = {{"p3Mover1", 3, 4}, {"p3Mover2", 0, 0}}, camera = "camPuzzle3" }),
})
group { at = {W + roomDepth, 0, doorZ.middle}, turn = 90, keyItem("item_Key3", "camPuzzle3") }

bay(1, doorZ.top, {
  keyDoor("doorTopRight", "portal"), doorView "camDoorRightTop", courtZoom "topRightZoom",
  locks({{"rightTopPlacement1", "keyPlacedRightTop1"}, {"rightTopPlacement2", "keyPlacedRightTop2"}, {"rightTopPlacement3", "keyPlacedRightTop3"}}, "camDoorRightTop"),
  inside("rightTopBottomInsideZoom", "camDoorRightTop"),
  board(4, { rows = {"...#o", "o....", ".#o..", "...#.", "...#."}, shapes = {{"p4Mover1", 0, 0}, {"p4Mover2", 3, 1}, {"p4Mover3", 2, 4}}, camera = "camPuzzle4",
             -- A page pinned to the wall beside the niche of the portal key.
             beside = note "note2" { at = {-3.4, 1.8, -0.12}, turn = {0, 0, 6}, scale = 0.8, from = "camPuzzle4" } }),
}, false, true)
group { at = {W + roomDepth, 0, doorZ.top}, turn = 90,
  item "item_portalKey" { at = {0, 2, -0.25}, scale = 0.8, pose = {0, 0, 0, -29.746, 92.742, -144.399, 23}, from = "camPuzzle4", portalKey {} } }

-- The far walls of the rooms, seen over the roofs.
each({-1, 1}, function(side)
  return group { at = {side * (W + roomDepth + 1.5), 0, 8}, turn = side * 90,
    wall { size = {court.far - court.near + 2, roof + 0.8, 2}, course = 3.2, top = "snow" } }
end)
