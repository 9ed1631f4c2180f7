-- The two kinds of puzzle wall. The script lifts a moving piece by 0.04 along the -y of what holds it.

local pieceHolder = { basis = {90, 0, 0}, scale = 25 }

local function prize(holder, at, color, reward)
  return { cylinder { at = {at[1], 0, at[3]}, radius = 1.3, height = at[2], taper = 0.8, sides = 8, color = "stone" },
           bud(holder) { at = at, color = color, size = 3.1, group { at = {0, 1.65, 0.2}, turn = 180, reward } } }
end

local function backWall(height)
  return { stele { size = {12, height, 1.8} }, vines { at = {-5.4, height - 1, -0.1}, size = {1, 9} }, vines { at = {5.4, height - 1, -0.1}, size = {1, 6} } }
end

-- Water -----------------------------------------------------------------------------------------------------------------

-- Segment k runs between two of the named points, always one step apart, and slot k lies on one. The first plugs are the
-- stoppers. In the third network water may take a pipe either way, so two segments share it. What flows back from G
-- never fills a whole one, for the goal is reached first.
local networks = {
  { name = "%d", budget = 7, stoppers = 1, step = 1.7, slots = "h b",
    points = { s = {0, 2}, a = {0, 1}, b = {1, 1}, c = {2, 1}, d = {2, 0}, e = {2, -1}, f = {1, -1}, g = {-1, 1}, i = {-1, 0}, j = {-0.5, -0.866}, z = {0, -1.732}, h = {-1.9, -1.9} },
    segments = "sa ab bc cd de ef ag gi ij jz" },
  { name = "%02d", budget = 13, stoppers = 2, step = 1.55, slots = "h i Y u X c", lift = -1.1,
    points = { s = {0, 4}, a = {0, 3}, J = {0, 0}, z = {0, -1}, h = {-2.1, -1.3}, i = {2.1, -1.3},
               b = {-1, 3}, c = {-1.132, 2.009}, d = {-0.366, 1.366}, X = {-0.866, 0.5}, e = {-1.573, -0.207}, f = {-0.707, -0.707}, k = {-1.732, 1}, l = {-2.439, 0.293},
               t = {1, 3}, u = {1.132, 2.009}, v = {0.366, 1.366}, Y = {0.866, 0.5}, w = {1.573, -0.207}, x = {0.707, -0.707}, m = {1.732, 1}, n = {2.439, 0.293} },
    segments = "sa ab bc mn cd dX Xe ef fJ Jz at tu uv vY Yw wx xJ JX Xk kl JY Ym" },
  { name = "%02d", budget = 10, stoppers = 3, step = 1.65, slots = "h i j R L f e c b", lift = -0.4,
    points = { s = {0, 3}, a = {0, 2}, b = {-1, 2}, c = {1, 2}, k = {-2, 2}, l = {2, 2}, P = {-2, 1}, Q = {2, 1}, e = {-1, 1}, m = {0, 1}, f = {1, 1},
               L = {-2, 0}, R = {2, 0}, n = {-1, 0}, o = {1, 0}, G = {0, 0}, z = {0, -1}, h = {-2, -1.6}, i = {-1, -1.6}, j = {1.5, -1.6} },
    segments = "sa ab kP Pe em mf fQ Ql Ln nG Gz Go oR ac bk cl lQ Ro oG Gn nL Qf fm me eP Pk PL Ql QR Pk" },
}

local function words(text)
  local list = {}
  for word in text:gmatch("%S+") do list[#list + 1] = word end
  return list
end

function waterWall(number, reward, slides)
  local net, stem = networks[number], "A" .. number
  local camera = "cam" .. stem
  local function point(letter) return {net.points[letter][1] * net.step, (net.points[letter][2] + (net.lift or 0)) * net.step, 0} end

  local channels = each(words(net.segments), function(ends, k)
    local from, to = point(ends:sub(1, 1)), point(ends:sub(2, 2))
    local along = space.sub(to, from)
    -- The player counts channels against the drops in the cistern.
    if math.abs(space.length(along) - net.step) > 0.01 then fail("channel %s of %s is not one step long", ends, stem) end
    return { stroke { points = {from, to}, width = 0.66, color = "pale", glow = 0.3 }, stroke { points = {from, to}, width = 0.4, coat = 2, color = "black" },
             patch { at = to, points = regular(6, 0.13), coat = 3, color = "pale", glow = 0.3 },
             object(stem .. "water" .. net.name:format(k - 1)) { at = from, turn = space.heading(along), localScale = {1, 1, 2}, castsShadow = false,
               box { at = {0, 0, net.step / 2}, size = {0.3, 0.3, net.step + 0.3}, color = "spring", glow = 0.7 } } }
  end)
  local slots = words(net.slots)
  local plugs = each(slots, function(letter, k)
    return object(stem .. "plug" .. k - 1) { at = point(letter), from = camera, touch = { size = {1.45, 1.45, 0.8} },
      k <= net.stoppers and { disc { radius = 0.62, depth = 0.5, sides = 12, color = "turquoise" }, glyph { at = {0, 0, -0.5}, sign = "cross", size = 0.7, weight = 0.2 } }
      or disc { radius = 0.6, hole = 0.4, depth = 0.3, sides = 12, color = "gold" } }
  end)

  return object(stem .. "frame") { slides = slides, eased = true, backWall(18.4),
    panel { at = {0, 10, -0.5}, size = {8.8, 9.8}, channels,
      each(slots, function(letter) return stroke { at = point(letter), points = regular(12, 0.68), closed = true, width = 0.12, color = "bronze" } end),
      object(stem .. "puzzle") { basis = pieceHolder.basis, localScale = pieceHolder.scale, plugs },
      stroke { points = { point "z", {0, -4.9} }, width = 0.4, color = "gold" }, stroke { points = { point "s", {0, 4.9} }, width = 0.4, color = "spring" } },
    -- The cistern: a drop for each length of channel that it can fill.
    mural { at = {0, 16.4, -0.4}, size = {8.8, 1.2}, face = "slate", border = "bronze",
      each(0, net.budget - 1, function(i) return glyph { at = cell(i, net.budget, 1, 0.65), sign = "drop", size = 0.8, color = "spring", glow = 0.5 } end) },
    socket { at = {3.7, 3, 0}, size = 2, button(stem .. "button") { size = 1.8, sign = "drop", ink = "blue", color = "gold", from = camera, touch = 0.3 } },
    prize(stem .. "flower", {0, 0.9, -1.8}, "blossom", reward),
  }
end

function wallView(name) return view(name) { at = {0, 9, -15}, look = {0, 8.8, 0} } end

-- Tiles -----------------------------------------------------------------------------------------------------------------

local motifs = {
  blank = function() end,
  tulip = function()
    return { stroke { points = {{0, -0.42}, {0, 0}}, width = 0.1, color = "leafDark" },
             patch { points = {{-0.28, 0.4}, {-0.13, 0.24}, {0, 0.42}, {0.13, 0.24}, {0.28, 0.4}, {0.28, 0.06}, {0.12, -0.1}, {-0.12, -0.1}, {-0.28, 0.06}}, coat = 2, color = "red" } }
  end,
  stem = function()
    return { stroke { points = {{0, -0.42}, {0, 0.42}}, width = 0.1, color = "leafDark" },
             each({-1, 1}, function(side) return patch { at = {side * 0.22, 0, 0}, turn = {0, 0, 90}, points = {{0, 0.2}, {0.1, 0}, {0, -0.2}, {-0.1, 0}}, color = "leaf" } end) }
  end,
  leaf = function()
    return { stroke { points = {{0, -0.52}, {0, -0.1}}, width = 0.08, color = "bark" },
             patch { points = {{0, 0.56}, {0.2, 0.2}, {0.27, -0.05}, {0.16, -0.22}, {-0.16, -0.22}, {-0.27, -0.05}, {-0.2, 0.2}}, coat = 2, color = "leafDark" } }
  end,
}

-- It points `angle` degrees clockwise from up; a leaf that is not turned points to the top right.
local function motif(name, size, angle) return group { scale = {size, size, 1}, turn = {0, 0, -(angle or 0)}, motifs[name]() } end

-- `picture` is what each slot must show. A flip has the slots at its two ends, and the place of its button on the grid.
local tileBoards = {
  { tiles = {"tulip", "blank", "stem", "blank"}, picture = {{"tulip"}, {"blank"}, {"stem"}, {"blank"}}, Horizontal = {1, 3, "below"} },
  { tiles = {"blank", "tulip", "leaf", "leaf"}, picture = {{"blank"}, {"tulip"}, {"leaf", 225}, {"leaf", 45}}, Horizontal = {2, 3, "beside"}, Vertical = {1, 3, "below"} },
  { tiles = {"tulip", "blank", "leaf", "leaf", "leaf", "leaf"}, sideways = true, Horizontal = {2, 3, "beside"}, Vertical = {1, 5, "below"},
    picture = {{"tulip"}, {"blank"}, {"leaf", 225}, {"leaf", 45}, {"leaf", -45}, {"leaf", 135}} },
}

function tileWall(number, reward)
  local board, stem, step = tileBoards[number], "B" .. number, 2.5
  local camera, rows = "cam" .. stem, #board.tiles // 2
  local function slot(k) return cell(k, 2, rows, step) end

  -- A band of the button's colour runs under the tiles that it flips.
  local function flipButton(way, color)
    local flip = board[way]
    if not flip then return nil end
    local at = space.add(slot(flip[2]), flip[3] == "below" and {0, -step, 0} or {step, 0, 0})
    local first, last = slot(flip[1]), slot(flip[2])
    local x1, y1, x2, y2 = first[1] - 1.2, first[2] + 1.2, last[1] + 1.2, last[2] - 1.2
    local coat = way == "Vertical" and 2 or 1
    return { stroke { points = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, closed = true, width = 0.36 - coat * 0.1, coat = coat, color = color, glow = 0.3 },
             stroke { points = {last, at}, width = 0.5, coat = coat, color = color },
             button(stem .. "flip" .. way) { at = at, size = 1.7, color = color, from = camera, touch = 0.2,
               group { at = {0, 0, -0.55}, turn = {0, 0, way == "Vertical" and 90 or 0},
                 each({0, 180}, function(turn) return group { turn = {0, 0, turn}, glyph { at = {0, 0.33, 0}, sign = "arrow", size = 0.66, color = "white" } } end) } } }
  end

  local height = rows * step + 3
  return object(stem .. "frame") { basis = pieceHolder.basis, localScale = pieceHolder.scale, backWall(height + rows * 1.6 + 4.2),
    panel { at = {0, 1.8 + height / 2, -0.5}, size = {8.2, height},
      group { at = {board.Vertical and -1.2 or 0, 1.2, 0}, flipButton("Horizontal", "orange"), flipButton("Vertical", "blue"),
        each(board.tiles, function(name, k)
          local angle = name == "leaf" and 45 or 0
          return box(stem .. "Tile_" .. k - 1) { at = space.add(slot(k - 1), {0, 0, -0.4}), size = {2.05, 2.05, 0.3}, bevel = 0.08, from = camera,
            color = name == "blank" and "dark" or "pale", localTurn = {0, board.sideways and k > 1 and 90 or 0, 0},
            group { at = {0, 0, -0.15}, motif(name, 2, angle) }, group { at = {0, 0, 0.15}, turn = 180, motif(name, 2, -angle) } }
        end) } },
    mural { at = {0, height + 2.9 + rows * 0.8, -0.3}, size = {3.4, rows * 1.55 + 0.2}, face = "slate", border = "trim",
      each(board.picture, function(shown, k)
        return plate { at = cell(k - 1, 2, rows, 1.55), size = {1.42, 1.42}, depth = 0.1, bevel = 0.03, color = shown[1] == "blank" and "dark" or "pale",
                       group { at = {0, 0, -0.1}, motif(shown[1], 1.4, shown[2]) } }
      end) },
    prize(stem .. "pot", {-3.6, 0.5, -2}, "clay", reward),
  }
end

-- Wells -----------------------------------------------------------------------------------------------------------------

local axleHeight, ropeUp = 9, 2.1

bucket = piece({ full = false }, function(o)
  return { lathe { at = {0, -1.9, 0}, sides = 10, color = "wood", profile = {{0, 0}, {0.65, 0}, {0.85, 1.3}, {0.73, 1.3}, {0.58, 0.15}, {0, 0.15}} },
           lathe { at = {0, -1.9, 0}, sides = 10, color = "gold", profile = {{0.8, 0.8}, {0.84, 1.05}} },
           tube { path = {{-0.8, -0.7, 0}, {-0.5, -0.15, 0}, {0, 0, 0}, {0.5, -0.15, 0}, {0.8, -0.7, 0}}, radius = 0.07, sides = 4, color = "iron" },
           o.full and bucketWater {} }
end)
bucketWater = piece({}, function() return lump { at = {0, -0.68, 0}, size = {1.55, 0.6, 1.55}, rough = 0, detail = 1, color = "spring", glow = 0.4 } end)

crank = piece({}, function()
  return { disc { radius = 0.5, depth = 0.4, sides = 8, color = "bronze" }, box { at = {0, 1, -0.25}, size = {0.45, 2, 0.3}, bevel = 0.08, color = "gold" },
           tube { path = {{0, 1.9, -0.2}, {0, 1.9, -1}}, radius = 0.2, color = "bronze" }, ball { at = {0, 1.9, -1.1}, radius = 0.5, sides = 8, color = "turquoise" } }
end)
crankGrip = { at = {0, 1.7, -0.7}, size = 1.7 }

-- `rope` is the script's local length of the rope with the bucket up, then down; `startsDown` says which of them is value 0.
function well(o)
  local travel = ropeUp * (o.rope[2] / o.rope[1] - 1)
  local stem = "bucket" .. o.number
  return {
    object(o.name) {
      lathe { sides = 10, color = "stone", shade = 0.2, profile = {{2.9, 0}, {2.7, 2.6}, {3, 2.7}, {3, 3.3}, {2.1, 3.3}, {2.1, 2}} },
      cylinder { radius = 2.2, height = 2.9, sides = 10, color = "water", tone = 0.5 },
      each({{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}, function(c)
        return tube { path = {{c[1] * 3.6, 0, c[2] * 2}, {c[1] * 2.4, axleHeight, c[2] * 2}, {0, axleHeight, c[2] * 2}}, radius = 0.28, sides = 5, color = "wood" }
      end),
      each({-1, 1}, function(side) return block { at = {side * 2.6, axleHeight, 0}, size = {0.5, 3.2, 4.2}, color = "wood" } end),
      -- The way that the crank will turn from where it starts.
      glyph { at = {0, axleHeight + 4.6, -1.85}, sign = "anticlockwise", size = 1.1, color = "trim" },
      roof { at = {0, axleHeight + 3, 0}, size = {5, 2.2, 3.6} },
      object(o.name .. "Axle") { at = {0, axleHeight, -2.4}, turns = {0, 0, 360}, frames = 96,
        tube { path = {{0, 0, 0}, {0, 0, 4.6}}, radius = 0.45, sides = 8, color = "bark" }, o.crank },
      zoom(stem .. "Target") { at = {0, 5.4, 0}, size = {3.4, 3.6, 3}, from = o.from },
      bucket(stem .. "Placed") { at = {0, axleHeight - ropeUp - (o.startsDown and travel or 0), 0}, slides = {0, o.startsDown and travel or -travel, 0}, frames = 96,
        bucketWater(stem .. "PlacedWater") {} },
      o.spares },
    object(o.name .. "Rope") { at = {0, axleHeight, 0}, turn = {90, 0, 0}, localScale = {100, 100, o.rope[1]},
      tube { path = {{0, 0, 0}, {0, 0, ropeUp}}, radius = 0.09, sides = 5, color = "rope" }, ball { at = {0, 0, ropeUp}, radius = 0.16, sides = 6, color = "gold" } },
    view(o.from) { at = {0, 9, -14}, look = {0, 7.2, 0} },
    paving { at = {0, 0.04, -2}, size = {12, 14} },
  }
end
