-- The two kinds of puzzle wall. The script lifts a moving piece by 0.04 along the -y of what holds it.

local pieceHolder = { basis = {90, 0, 0}, scale = 25 }

local function prize(holder, at, color, reward)
  return { cylinder { at = {at[1], 0, at[3]}, radius = 1.3, height = at[2], taper = 0.8, sides = 8, color = "stone" },
           bud(holder) { at = at, color = color, size = 3.1, group { at = {0, 1.65, 0.2}, turn = 180, reward } } }
end

local function backWall(height, bare)
  return { stele { size = {12, height, 1.8} },
           not bare and { vines { at = {-5.4, height - 1, -0.1}, size = {1, 9} }, vines { at = {5.4, height - 1, -0.1}, size = {1, 6} } } }
end

-- How the pieces of both kinds of wall are moved, drawn on the wall beside them ---------------------------------------

-- Two pieces that change places: the one tapped first and the one tapped after it.
local function swapLegend(first, second, gap, color)
  return { group { at = {-gap / 2, 0, 0}, first }, group { at = {gap / 2, 0, 0}, second },
           curvedArrow(gap * 0.62, -48, 48, {0, -gap * 0.22}, color), curvedArrow(gap * 0.62, 132, 228, {0, gap * 0.22}, color) }
end

-- Water -----------------------------------------------------------------------------------------------------------------

-- Segment k runs between two of the named points, always one step apart, and slot k lies on one. The first plugs are the
-- stoppers. In the third network water may take a pipe either way, so two segments share it. What flows back from G
-- never fills a whole one, for the goal is reached first.
local r = math.sqrt(0.5)
local networks = {
  { name = "%d", budget = 7, stoppers = 1, step = 1.7, slots = "h b",
    points = { s = {0, 2}, a = {0, 1}, b = {1, 1}, c = {2, 1}, d = {2, 0}, e = {2, -1}, f = {1, -1}, g = {-1, 1}, i = {-1, 0}, j = {-0.5, -0.866}, z = {0, -1.732}, h = {-1.9, -1.9} },
    segments = "sa ab bc cd de ef ag gi ij jz" },
  -- The runs cross square at J, over the outlet's mouth, and cross again in the rings X and Y; r is half a diagonal.
  { name = "%02d", budget = 13, stoppers = 2, step = 1.45, slots = "h i Y u X c", lift = -2.207,
    points = { s = {0, 4 + 2 * r}, a = {0, 3 + 2 * r}, J = {0, 0}, z = {0, -1}, h = {-2.35, 3.6}, i = {2.35, 3.6},
               b = {-r, 3 + r}, c = {-r, 2 + r}, d = {-r, 1 + r}, X = {-r, r}, e = {-2 * r, 0}, f = {-r, -r}, k = {-1 - r, r}, l = {-1 - r, 1 + r},
               t = {r, 3 + r}, u = {r, 2 + r}, v = {r, 1 + r}, Y = {r, r}, w = {2 * r, 0}, x = {r, -r}, m = {1 + r, r}, n = {1 + r, 1 + r} },
    segments = "sa ab bc mn cd dX Xe ef fJ Jz at tu uv vY Yw wx xJ JX Xk kl JY Ym",
    -- Each run keeps its colour from end to end. The outlet's gate opens once the basin at l is full, or while X holds a
    -- stopper: a chain joins each of them to it. The run that ends at n ends blind.
    routes = { blossom = "ab bc cd dX Xe ef fJ JY Ym mn", leafLight = "at tu uv vY Yw wx xJ JX Xk kl" },
    -- At J the first run bridges the second, which passes beneath it; the outlet hangs below both.
    bridges = { over = "blossom", at = "J" },
    -- The basin's chain keeps clear of the pipes, round the bottom of the board.
    gate = { at = {0, -0.6}, chains = { {{-0.25, -0.6}, "X"}, {{-0.25, -0.6}, {-0.25, -1.03}, {-2.1, -1.03}, {-2.1, 0.5}} }, basin = "l" }, pipe = 0.75 },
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

  local routeOf = {}
  for color, route in inOrder(net.routes or {}) do
    for _, ends in ipairs(words(route)) do routeOf[ends] = color end
  end
  local slots, isSlot = words(net.slots), {}
  for _, letter in ipairs(slots) do isSlot[letter] = true end
  local basin, pipe = net.gate and net.gate.basin, net.pipe or 1
  local channels = each(words(net.segments), function(ends, k)
    local from, to = point(ends:sub(1, 1)), point(ends:sub(2, 2))
    local rim = routeOf[ends] or "pale"
    local along = space.sub(to, from)
    -- The player counts channels against the drops in the cistern.
    if math.abs(space.length(along) - net.step) > 0.01 then fail("channel %s of %s is not one step long", ends, stem) end
    -- The basin is the last length of its run: its water rises in it from the bottom.
    local fills = ends:sub(2, 2) == basin
    -- Where runs cross in a ring, its middle is bare, for a stopper there stops all of them.
    local bolt = not fills and not (net.routes and isSlot[ends:sub(2, 2)])
    -- At a bridge the water of the upper run shows over it and that of the lower one goes under it.
    local bridged = net.bridges and (net.bridges.at:find(ends:sub(1, 1), 1, true) or net.bridges.at:find(ends:sub(2, 2), 1, true))
    local depth = bridged and (routeOf[ends] == net.bridges.over and -0.1 or 0.05) or 0
    return { not fills and { stroke { points = {from, to}, width = (routeOf[ends] and 0.8 or 0.66) * pipe, color = rim, glow = 0.3 }, stroke { points = {from, to}, width = 0.4 * pipe, coat = 2, color = "black" } },
             bolt and patch { at = to, points = regular(6, 0.13), coat = 3, color = rim, glow = 0.3 },
             object(stem .. "water" .. net.name:format(k - 1)) { at = space.add(from, {0, 0, depth}), turn = space.heading(along), localScale = {1, 1, 2}, castsShadow = false,
               box { at = {0, 0, net.step / 2}, size = {fills and 0.8 or 0.3, 0.3, net.step + 0.3}, color = "spring", glow = 0.7 } } }
  end)
  -- Over each crossing, the bridging run again, the board showing around it, so that the other breaks off beneath.
  local bridges = net.bridges and (function()
    local at = {}
    for _, letter in ipairs(words(net.bridges.at)) do at[letter] = true end
    local parts = {}
    for _, ends in ipairs(words(net.routes[net.bridges.over])) do
      for _, pair in ipairs({{ends:sub(1, 1), ends:sub(2, 2)}, {ends:sub(2, 2), ends:sub(1, 1)}}) do
        if at[pair[1]] then
          local from = point(pair[1])
          local to, gap = space.between(from, point(pair[2]), 0.6), space.between(from, point(pair[2]), 0.4)
          parts[#parts + 1] = { stroke { points = {from, gap}, width = 1.06 * pipe, coat = 4, color = "slate" },
                                stroke { points = {from, to}, width = 0.8 * pipe, coat = 5, color = net.bridges.over, glow = 0.3 },
                                stroke { points = {from, to}, width = 0.4 * pipe, coat = 6, color = "black" } }
        end
      end
    end
    return parts
  end)()
  local gate = net.gate and (function()
    local at = {net.gate.at[1] * net.step, (net.gate.at[2] + (net.lift or 0)) * net.step, 0}
    -- Each chain is a row of links over the pipes, from the gate to what opens it.
    local links = {}
    local function place(p) return type(p) == "string" and point(p) or {p[1] * net.step, (p[2] + (net.lift or 0)) * net.step, 0} end
    for _, chain in ipairs(net.gate.chains) do
      for i = 1, #chain - 1 do
        local a, b = place(chain[i]), place(chain[i + 1])
        local count = math.max(1, math.floor(space.length(space.sub(b, a)) / 0.32 + 0.5))
        for j = i == 1 and 0 or 1, count do links[#links + 1] = space.between(a, b, j / count) end
      end
    end
    local bottom, top = point(net.gate.basin), point(net.gate.basin)
    for ends in pairs(routeOf) do if ends:sub(2, 2) == net.gate.basin then bottom = point(ends:sub(1, 1)) end end
    local low, high = math.min(bottom[2], top[2]) - 0.35, math.max(bottom[2], top[2]) + 0.35
    return { each(links, function(p) return patch { at = p, points = regular(6, 0.11), coat = 9, color = "white" } end),
             group { at = {top[1], 0, 0}, stroke { points = {{-0.5, high}, {-0.5, low}, {0.5, low}, {0.5, high}}, width = 0.14, coat = 4, color = "pale", glow = 0.3 } },
             group { at = at, plate { at = {0, 0, -0.05}, size = {0.95, 0.26}, depth = 0.1, bevel = 0.03, color = "iron", tone = 1.3 },
                     each({-1, 1}, function(side) return patch { at = {side * 0.5, 0, -0.1}, points = regular(8, 0.12), coat = 1, color = "iron", tone = 1.6 } end) } }
  end)()
  -- Where a coloured run enters a ring, the ring's rim takes its colour, so a ring at a crossing shows that it stops both.
  local rings = net.routes and each(slots, function(letter)
    return each(words(net.segments), function(ends)
      local other = ends:sub(1, 1) == letter and ends:sub(2, 2) or ends:sub(2, 2) == letter and ends:sub(1, 1)
      if not other or not routeOf[ends] then return nil end
      local along = space.sub(point(other), point(letter))
      local angle = math.deg(math.atan(along[1], along[2]))
      return stroke { at = point(letter), points = arc(0.8, angle - 30, angle + 30), width = 0.16, coat = 4, color = routeOf[ends], glow = 0.3 }
    end)
  end)
  local plugs = each(slots, function(letter, k)
    return object(stem .. "plug" .. k - 1) { at = point(letter), from = camera, touch = { size = {1.45, 1.45, 0.8} },
      k <= net.stoppers and { disc { radius = 0.62, depth = 0.5, sides = 12, color = "turquoise" }, glyph { at = {0, 0, -0.5}, sign = "cross", size = 0.7, weight = 0.2 } }
      or disc { radius = 0.6, hole = 0.4, depth = 0.3, sides = 12, color = "gold" } }
  end)

  -- Over the cistern, what opens the gate: a full basin, or a stopper in the ring on its chain, one or the other.
  local gateLegend = net.gate and (function()
    local function chained(a, b) return each(0, 3, function(i) return patch { at = space.between(a, b, (i + 0.5) / 4), points = regular(6, 0.09), coat = 6, color = "white" } end) end
    local function openGate(x)
      return group { at = {x, 0, 0}, stroke { points = {{0, 0.55}, {0, -0.25}}, width = 0.5, color = "pale", glow = 0.3 }, stroke { points = {{0, 0.55}, {0, -0.25}}, width = 0.3, coat = 2, color = "black" },
        plate { at = {0.45, 0.2, -0.05}, turn = {0, 0, 90}, size = {0.6, 0.18}, depth = 0.08, color = "iron", tone = 1.3 },
        glyph { at = {0, -0.5, 0}, sign = "drop", size = 0.4, color = "spring", glow = 0.5 } }
    end
    local function tablet(x, what)
      return mural { at = {x, 18.45, -0.4}, size = {3.3, 1.5}, face = "slate", border = "bronze",
        group { at = {-0.95, 0, 0}, what }, chained({-0.5, 0, 0}, {0.45, 0, 0}), openGate(0.95) }
    end
    local fullBasin = { stroke { points = {{-0.35, 0.35}, {-0.35, -0.35}, {0.35, -0.35}, {0.35, 0.35}}, width = 0.12, coat = 3, color = "pale", glow = 0.3 },
                        patch { points = rectangle(0.58, 0.5), at = {0, -0.06, 0}, coat = 2, color = "spring", glow = 0.5 } }
    local stoppedRing = { disc { radius = 0.42, hole = 0.28, depth = 0.06, sides = 12, color = "gold" },
                          patch { points = regular(12, 0.3), coat = 2, color = "turquoise" }, glyph { sign = "cross", size = 0.32, weight = 0.18, coat = 3 } }
    return { tablet(-2.45, fullBasin), glyph { at = {0, 18.45, -0.3}, sign = "slash", size = 1.2, weight = 0.22, color = "trim" }, tablet(2.45, stoppedRing) }
  end)()

  -- The cistern: how many lengths of channel its water fills, whichever way it goes.
  local function length(x, wet)
    return group { at = {x, 0, 0}, stroke { points = {{-0.42, 0}, {0.42, 0}}, width = 0.42, color = "pale", glow = 0.3 }, stroke { points = {{-0.42, 0}, {0.42, 0}}, width = 0.24, coat = 2, color = "black" },
      wet and stroke { points = {{-0.42, 0}, {0.42, 0}}, width = 0.16, coat = 3, color = "spring", glow = 0.6 },
      each({-0.42, 0.42}, function(end_) return patch { at = {end_, 0, 0}, points = regular(6, 0.1), coat = 4, color = "pale" } end) }
  end
  local cistern = { glyph { at = {-1.15, 0, 0}, sign = "drop", size = 0.8, color = "spring", glow = 0.5 },
                    glyph { at = {0, 0, 0}, sign = net.budget, size = 0.75, weight = 0.14, color = "pale" }, length(1.3, true) }
  -- Where runs cross in a ring: open, each goes on through it; stopped, neither does.
  local function crossing(x, stopped)
    local arms = { {"blossom", {0, 1}}, {"leafLight", {-1, 0}}, {"blossom", {0, -1}}, {"leafLight", {1, 0}} }
    return group { at = {x, 0, 0},
      each(arms, function(arm, i)
        local tip = {arm[2][1] * 0.5, arm[2][2] * 0.5}
        return { stroke { points = {{0, 0}, tip}, width = 0.3, color = arm[1], glow = 0.3 }, stroke { points = {{0, 0}, tip}, width = 0.16, coat = 2, color = "black" },
                 (not stopped or i <= 2) and stroke { points = {{0, 0}, tip}, width = 0.1, coat = 3, color = "spring", glow = 0.6 } }
      end),
      disc { at = {0, 0, -0.1}, radius = 0.26, hole = 0.17, depth = 0.05, sides = 12, color = "gold" },
      stopped and { patch { points = regular(12, 0.2), coat = 4, color = "turquoise" }, glyph { sign = "cross", size = 0.22, weight = 0.14, coat = 5 } } }
  end
  local rows = net.routes
    and { mural { at = {-2.3, 16.4, -0.4}, size = {4.2, 1.2}, face = "slate", border = "bronze", cistern },
          mural { at = {2.3, 16.4, -0.4}, size = {4.2, 1.2}, face = "slate", border = "bronze", crossing(-0.9, false), glyph { sign = "slash", size = 0.7, weight = 0.14, color = "pale" }, crossing(0.9, true) } }
    or mural { at = {0, 16.4, -0.4}, size = {4.2, 1.2}, face = "slate", border = "bronze", cistern }

  return object(stem .. "frame") { slides = slides, eased = true, backWall(net.gate and 20 or 18.4), gateLegend,
    panel { at = {0, 10, -0.5}, size = {8.8, 9.8}, channels, bridges, gate,
      each(slots, function(letter) return stroke { at = point(letter), points = regular(12, 0.68), closed = true, width = 0.12, color = "bronze" } end), rings,
      object(stem .. "puzzle") { basis = pieceHolder.basis, localScale = pieceHolder.scale, plugs },
      stroke { points = { point "z", {0, -4.9} }, width = 0.4, color = "gold" }, stroke { points = { point "s", {0, 4.9} }, width = 0.4, color = "spring" } },
    rows,
    -- A cap goes to the ring that is tapped after it, and the ring's plug takes the cap's place.
    mural { at = {-3.55, 3, -0.2}, size = {3.7, 2.3}, face = "pale", border = "dark",
      swapLegend({ disc { radius = 0.5, depth = 0.1, sides = 12, color = "turquoise" }, glyph { at = {0, 0, -0.1}, sign = "cross", size = 0.56, weight = 0.2 } },
                 disc { radius = 0.48, hole = 0.32, depth = 0.1, sides = 12, color = "gold" }, 2.1, "ink") },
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
  -- Tablets beside the picture. A tile with a picture, tapped first, shows it is picked and changes places with the one
  -- tapped after it, blank or not; a button turns each tile of its band over where it stands, upright before, upside
  -- down or mirrored after.
  local function picture(shape, angle, color)
    return plate { size = {0.85, 0.85}, depth = 0.1, bevel = 0.03, color = color or "pale", group { at = {0, 0, -0.1}, motif(shape, 0.8, angle) } }
  end
  local function flipRow(way, color, shape, angle, turned)
    if not board[way] then return nil end
    return group { at = {0, way == "Vertical" and -0.75 or (board.Vertical and 0.75 or 0), 0},
      patch { at = {-1.2, 0, 0}, points = regular(12, 0.33), coat = 2, color = color },
      group { at = {-1.2, 0, 0}, turn = {0, 0, way == "Vertical" and 90 or 0},
        each({0, 180}, function(turn) return group { turn = {0, 0, turn}, glyph { at = {0, 0.13, 0}, sign = "arrow", size = 0.26, coat = 3, color = "white" } } end) },
      group { at = {-0.25, 0, 0}, picture(shape, angle) }, glyph { at = {0.5, 0, 0}, turn = {0, 0, -90}, sign = "chevron", size = 0.45, weight = 0.14, color = "dark" },
      group { at = {1.22, 0, 0}, picture(shape, turned) } }
  end
  local legendHeight = rows * 1.55 + 0.2
  local legends = group { at = {0, height + 2.9 + rows * 0.8, -0.3},
    mural { at = {-3.8, 0, 0}, size = {3.3, legendHeight}, face = "pale", border = "dark", swapLegend(
      { picture("tulip", 0, "blue"), glyph { at = {0, -0.75, 0}, sign = "1", size = 0.4, weight = 0.14 } },
      { plate { size = {0.85, 0.85}, depth = 0.1, bevel = 0.03, color = "dark" }, glyph { at = {0, -0.75, 0}, sign = "2", size = 0.4, weight = 0.14 } }, 1.9, "ink") },
    mural { at = {3.8, 0, 0}, size = {3.3, legendHeight}, face = "pale", border = "dark", flipRow("Horizontal", "orange", "tulip", 0, 180), flipRow("Vertical", "blue", "leaf", 45, -45) } }

  return object(stem .. "frame") { basis = pieceHolder.basis, localScale = pieceHolder.scale, backWall(height + rows * 1.6 + 4.2, true), legends,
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
-- `ways` pairs each way that the crank can turn from where it starts with where it sends the bucket.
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
      roof { at = {0, axleHeight + 3, 0}, size = {5, 2.2, 3.6} },
      object(o.name .. "Axle") { at = {0, axleHeight, -2.4}, turns = {0, 0, 360}, frames = 96,
        tube { path = {{0, 0, 0}, {0, 0, 4.6}}, radius = 0.45, sides = 8, color = "bark" }, o.crank },
      -- On the rim, which way of the crank sends the bucket up and which down.
      group { at = {0, 1.7, -3.05}, turn = {-8, 0, 0},
        plate { size = {2.3 * #o.ways + 0.4, 1.4}, depth = 0.16, color = "pale" },
        each(o.ways, function(way, i)
          return group { at = {(i - (#o.ways + 1) / 2) * 2.3, 0, -0.16},
            glyph { at = {-0.45, 0, 0}, sign = way[1], size = 1, color = "trim" },
            glyph { at = {0.5, 0, 0}, turn = {0, 0, way[2] == "up" and 0 or 180}, sign = "arrow", size = 0.75, color = "trim" } }
        end) },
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
