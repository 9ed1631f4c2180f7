-- The three temples of the cubes. From the sand court where the walk begins, a path on the right leads to the first
-- temple, whose cube lacks its pentagonal heart; behind it a fork leads left to a heap of rocks with a fuse, and right
-- over three stepping stones to the second temple. Behind that, a second fork: the third temple on the left, the portal
-- on the right.
--
-- On each cube a ball rolls along grooves between markers. At every junction the way on bends towards one side and a
-- dead end towards the other; the button on the side of the way on sends the ball on.

theme "sands"
local particles = import "kit/particles"

-- The cubes -------------------------------------------------------------------------------------------------------------

local half = 3.5          -- half the side of a cube
local top = half + 0.05   -- the face the ball rolls on
local ballRise = 0.32
local junctionZ = {-2.6, -1.3, 0, 1.3}
local goalZ = 2.7
local sideX, deadLength = 2.4, 0.8

-- Where each marker of a cube lies on its top face, from its rows: each way on leaves its junction towards the side of
-- the button that takes it, and the dead end towards the other.
local function markerPlaces(rows, solution)
  local places = { [0] = {0, junctionZ[1]} }
  local function along(points, count)
    local lengths, total = {}, 0
    for i = 2, #points do
      local dx, dz = points[i][1] - points[i - 1][1], points[i][2] - points[i - 1][2]
      lengths[i] = math.sqrt(dx * dx + dz * dz)
      total = total + lengths[i]
    end
    local result = {}
    for k = 1, count - 1 do
      local wanted, i = total * k / (count - 1), 2
      while i < #points and wanted > lengths[i] do wanted, i = wanted - lengths[i], i + 1 end
      local t = wanted / lengths[i]
      result[k] = { points[i - 1][1] + t * (points[i][1] - points[i - 1][1]), points[i - 1][2] + t * (points[i][2] - points[i - 1][2]) }
    end
    return result
  end
  for r = 3, #rows do
    local row = rows[r]
    local k = (r % 2 == 1) and (r - 3) // 2 or (r - 2) // 2
    local side = solution[k + 1] == 0 and -1 or 1
    local z = junctionZ[k + 1]
    local points
    if r % 2 == 1 then
      local endZ = (k + 2 <= #junctionZ) and junctionZ[k + 2] or goalZ
      points = { {0, z}, {side * sideX, z + 0.25}, {side * sideX, endZ - 0.25}, {0, endZ} }
      if r == #rows then points = { {0, z}, {side * sideX, z + 0.25}, {side * sideX, goalZ}, {0, goalZ} } end
    else
      points = { {0, z}, {-side * sideX, z + 0.1}, {-side * sideX, z + deadLength} }
    end
    local spots = along(points, #row)
    for i = 2, #row do places[row[i]] = spots[i - 1] end
  end
  return places
end

-- Lua's rows are the script's rows 0 to 8 in order; "9b" is written 'b'.
local function key(n) return n == "b" and "9b" or tostring(n) end

-- Cuts a stroke to the quarter of the top face on the sides sx and sz (each -1 or 1), so that each block of a cube that
-- falls apart takes its own piece of the grooves with it.
local function clipped(points, sx, sz)
  local pieces, current = {}, nil
  local function inside(p) return p[1] * sx >= -1e-6 and p[2] * sz >= -1e-6 end
  local function cut(a, b)
    local t0, t1 = 0, 1
    for axis, s in pairs({sx, sz}) do
      local da, db = a[axis] * s, b[axis] * s
      if da < 0 and db < 0 then return nil end
      if da < 0 then t0 = math.max(t0, da / (da - db)) elseif db < 0 then t1 = math.min(t1, da / (da - db)) end
    end
    if t1 - t0 < 1e-4 then return nil end
    local function at(t) return {a[1] + t * (b[1] - a[1]), a[2] + t * (b[2] - a[2])} end
    return at(t0), at(t1), t1 < 1
  end
  for i = 2, #points do
    local p, q, leaves = cut(points[i - 1], points[i])
    if p then
      if not current then current = {p}; pieces[#pieces + 1] = current end
      current[#current + 1] = q
      if leaves then current = nil end
    else
      current = nil
    end
  end
  return pieces
end

-- A cube's grooves, dead ends, start and goal, drawn on its top face from the markers; `quarter` keeps only what lies
-- on one quarter of it. The start is a pale dish under the ball; the goal a dark ring with a star.
local function grooves(rows, places, quarter)
  local drawn = {}
  local function owns(p) return not quarter or (p[1] * quarter[1] >= 0 and p[2] * quarter[2] >= 0) end
  for r = 3, #rows do
    local row, points = rows[r], {}
    for i = 1, #row do local p = places[key(row[i])]; points[#points + 1] = {p[1], p[2]} end
    for _, piece in ipairs(quarter and clipped(points, quarter[1], quarter[2]) or {points}) do
      if #piece > 1 then drawn[#drawn + 1] = stroke { points = piece, width = 0.32, color = "dark" } end
    end
    if r % 2 == 0 then
      local last = places[key(row[#row])]
      if owns(last) then drawn[#drawn + 1] = group { at = {last[1], last[2], -0.01}, disc { radius = 0.32, depth = 0.02, sides = 10, color = "ink" } } end
    end
  end
  local start = places["0"]
  if owns({start[1] + 0.01, start[2]}) then
    drawn[#drawn + 1] = group { at = {start[1], start[2], -0.015}, disc { radius = 0.52, depth = 0.02, sides = 16, color = "trim" } }
  end
  if owns({0.01, goalZ}) then
    drawn[#drawn + 1] = group { at = {0, goalZ, -0.02}, disc { radius = 0.55, hole = 0.36, depth = 0.03, sides = 16, color = "ink" },
      glyph { at = {0, 0, -0.01}, sign = "star", size = 0.62, color = "pale" } }
  end
  return group { at = {0, top + 0.01, 0}, turn = {90, 0, 0}, drawn }
end

local function marker(stem, n, places)
  local p = places[key(n)]
  return object(stem .. key(n)) { at = {p[1], top + ballRise, p[2]} }
end

-- The two buttons on the front face, with an arrow for the way that each one sends the ball.
local function buttons(stem, from)
  return each({1, 2}, function(i)
    local side = i == 1 and -1 or 1
    return { group { at = {side * 1.7, 0.6, -half - 0.02}, socket { size = 1.9 }, glyph { at = {0, -1.4, 0}, sign = "arrow", turn = {0, 0, -side * 90}, size = 0.9, color = "gold" } },
             button(stem .. i) { at = {side * 1.7, 0.6, -half - 0.05}, size = 1.6, color = "bronze", from = from } }
  end)
end

local function token(name)
  return object(name) { at = {0, top + ballRise, junctionZ[1]}, ball { radius = ballRise, color = "pale", shade = 0.1 } }
end

-- The plinth that a cube stands on, and the knights' frieze around it.
local function plinth()
  return { block { at = {0, 0, 0}, size = {9.5, 2, 9.5}, color = "stone", bevel = 0.1 },
           frieze { at = {0, 1, -4.8}, length = 8.5, height = 0.8 } }
end

local rows1 = {{0, 0}, {0, 0}, {0, 1, 2, 3}, {3, 4, 5, 6}, {3, 7, 8, 9}, {9, 10, 11}, {9, 12, 13, 14, 15}, {15, 16}, {15, 17}}
local rows2 = {{0, 0}, {0, 0}, {0, 1, 2, 3, 4}, {4, 5, 6, 7}, {4, 8, 9}, {9, 10, 11}, {9, 12, 13}, {13, 14, 15}, {13, 16, 17, 18, 19}}
local rows3 = {{0, 0}, {0, 0}, {0, 1, 2}, {2, 3, 4, 5, 6}, {2, 7, 8}, {8, 9, "b", 10, 11, 12}, {8, 13, 14}, {14, 15, 16}, {14, 17, 18, 19, 20}}

local function places(rows, solution)
  local numbered = markerPlaces(rows, solution)
  local byKey = {}
  for n, p in pairs(numbered) do byKey[key(n)] = p end
  return byKey
end
local places1 = places(rows1, {0, 1, 0, 1})
local places2 = places(rows2, {0, 1, 0, 1})
local places3 = places(rows3, {0, 0, 0, 0})

-- The first cube: eight blocks that stand a little apart until the pentagonal piece goes into the plinth's slot, then
-- close into one cube. Each top block carries its quarter of the grooves, so that the maze reads whole once closed and
-- each block takes its own piece when the cube bursts. The piece itself slides out of the slot's back as the blocks
-- close, and stays there.
local octants = { {-1, 1, -1}, {1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {-1, -1, -1}, {1, -1, -1}, {-1, -1, 1}, {1, -1, 1} }
local function cube1()
  local spread = 0.3
  local function partLooks(n)
    local o = octants[n]
    return block { at = {o[1] * half / 2, o[2] == 1 and 0 or -half, o[3] * half / 2}, size = {half - 0.04, half - 0.04, half - 0.04}, color = n % 2 == 0 and "pale" or "stone", bevel = 0.08 }
  end
  -- The four halves of the piece, held in the middle of the top between the four top blocks until they close.
  local holds = { [3] = 1, [1] = 2, [2] = 3, [4] = 4 }
  local function part(n, extra, outer)
    local o = octants[n]
    local e = {o[1] * spread, 0, o[3] * spread}
    local inner = { partLooks(n) }
    if holds[n] then
      local h = holds[n]
      inner[#inner + 1] = object("pentaHold" .. h) { at = {o[1] * 0.6, top - 0.05, o[3] * 0.6}, disc { radius = 0.55, hole = 0.35, depth = 0.08, sides = 5, color = "stone" } }
      inner[#inner + 1] = object("pentaPlaced" .. h) { at = {o[1] * 0.6, top, o[3] * 0.6}, disc { radius = 0.35, depth = 0.12, sides = 5, color = "gold" } }
    end
    if o[2] == 1 then inner[#inner + 1] = grooves(rows1, places1, {o[1], o[3]}) end
    for _, child in ipairs(extra or {}) do inner[#inner + 1] = child end
    return object("empP1Part" .. n) { at = e, slides = {-e[1], -e[2], -e[3]}, eased = true, outer,
      object("p1Part" .. n) { slides = {o[1] * 2.5, o[2] * 1.5, o[3] * 2.5}, turns = {o[3] * 25, 0, -o[1] * 25}, eased = true, inner } }
  end
  local markers = {}
  for n = 0, 17 do markers[#markers + 1] = marker("empP1S", n, places1) end
  local bs = buttons("p1b", "camP1")
  -- The slot's face lies 4.8 before the cube's middle and 4.5 below it; a back block moves forwards by the spread.
  local piece = group { at = {0, -4.5, -4.8}, plate { points = regular(5, 0.62), depth = 0.25, color = "gold", glow = 0.25 } }
  return object "p1Base" { at = {31, 0, 18}, plinth(),
    object "empP1" { at = {0, 2 + half, 0},
      part(1, { bs[1] }), part(2, { bs[2] }),
      part(3, { markers }),
      part(4, { token("p1Token") }),
      part(5), part(6), part(7, nil, piece), part(8) } }
end

-- The second cube: its top slides off to the left and its goal corner to the right, and the hexagonal piece rises from
-- inside.
local function cube2()
  local markers = {}
  for n = 0, 18 do markers[#markers + 1] = marker("empP2S", n, places2) end
  local bs = buttons("p2b", "camP2")
  return object "p2Base" { at = {57, 0, 113}, plinth(),
    item "item_hex" { at = {0, 2 + half, 0}, slides = {0, 4.6, 0}, eased = true, pose = {-0.04, 0.12, 0, 64.9, 75.3, -106.29, 36}, from = "camTemple2",
      prism { points = regular(6, 0.9), depth = 0.5, color = "gold", glow = 0.2 } },
    object "empP2" { at = {0, 2 + half, 0}, slides = {0, 0.35, 0},
      block { at = {0, -half, 0}, size = {2 * half - 0.6, 2 * half - 1, 2 * half - 0.6}, color = "stone", bevel = 0.1 },
      object "p2CubeAnim1" { slides = {0, 2.5, 1.5}, eased = true,
        block { at = {0, top - 0.8, goalZ}, size = {2.2, 0.8, 1.4}, color = "pale", bevel = 0.06 },
        token("p2Token"), marker("empP2S", 19, places2) },
      object "p2CubeAnim2" { slides = {-6.5, 0, 0}, eased = true,
        block { at = {0, top - 1, -0.4}, size = {2 * half, 1, 2 * half - 0.8}, color = "pale", bevel = 0.08 },
        group { at = {0, -half, -half + 0.3}, block { size = {2 * half, 2 * half - 1, 0.6}, color = "pale" } },
        grooves(rows2, places2), markers, bs } },
    object "empP2Center" { at = {0, 2 + 2 * half, 0},
      view "camP2" { at = {0, 9.5, -8.5}, look = {0, -1.5, 0.3} } } }
end

-- The third cube, which the doors of the hexagonal piece hold back in its niche: its hatch hides the portal key.
local function cube3()
  local markers = {}
  for n = 0, 19 do markers[#markers + 1] = marker("empP3S", n, places3) end
  local bs = buttons("p3b", "camP3")
  return object "p3Base" { at = {64, 0, 176.5}, slides = {0, 0, -10.5}, eased = true, plinth(),
    object "empP3" { at = {0, 2 + half, 0}, slides = {0, 0.35, 0},
      object "p3Cube" { block { at = {0, -half, 0}, size = {2 * half - 0.1, 2 * half - 0.1, 2 * half - 0.1}, color = "stone", bevel = 0.1 } },
      object "p3CubeAnim1" { slides = {0, 0.6, 0}, eased = true,
        block { at = {0, top - 0.35, 0}, size = {2 * half, 0.3, 2 * half}, color = "pale" },
        marker("empP3S", "b", places3),
        object "p3CubeAnim2" { slides = {2.6, 0, 0}, eased = true,
          block { at = {0, top, goalZ}, size = {1.6, 0.5, 1.3}, color = "pale", bevel = 0.06 },
          -- The goal, on the block that the last groove runs up to.
          group { at = {0, top + 0.51, goalZ}, turn = {90, 0, 0}, disc { radius = 0.55, hole = 0.36, depth = 0.03, sides = 16, color = "ink" },
            glyph { at = {0, 0, -0.04}, sign = "star", size = 0.62, color = "ink" } },
          object "empP3S20" { at = {0, top + 0.5 + ballRise, goalZ} } },
        grooves(rows3, places3), markers, bs, token("p3Token"),
        item "item_portalKey" { at = {0, top + 0.15, goalZ}, turn = {90, 0, 0}, scale = 0.25, pose = {0, 0, 0, -32.8, 34.79, -157.15, 23}, from = "camP3", portalKey {} } } } }
end

-- The court where the walk begins ----------------------------------------------------------------------------------------

local court = {
  view "camMain" { at = {0, 8, -46}, look = {2, 3, -20} },
  group { at = {0, 0.06, 0}, trail { points = {{0, -48}, {2, -34}, {8, -26}, {16, -18}}, width = 4 } },
  -- The two heaps of sand, with the edge of the pentagonal piece showing between them.
  object "empSandPiles" { at = {-5, 0, -24},
    object "sand1" { at = {-0.8, 0, 0}, slides = {-3.2, -0.4, 0.6}, eased = true, heap { size = {3.4, 1.6, 3.2}, color = "sand" } },
    object "sand2" { at = {0.9, 0, 0.2}, slides = {3.4, -0.5, 0.4}, eased = true, heap { size = {3, 1.5, 3}, color = "sand" } } },
  item "item_penta" { at = {-5, 0.25, -24}, turn = {90, 0, 0}, pose = {0, 0, 0, -58.6, 252.1, 28.9, 46},
    -- Tipped up, so that a gold corner sticks out of the sand towards the path.
    group { at = {0, -0.4, -1.05}, turn = {-62, 0, 0}, prism { points = regular(5, 0.9), depth = 0.3, color = "gold", glow = 0.35 } },
    object "pentaPickup" { at = {0, 0, 0}, turn = {-90, 0, 0}, touch = { at = {0, 0.7, 0}, size = {4.6, 1.8, 3.6} }, from = "camMain" } },
  boulder { at = {7, 0, -28}, size = {2.6, 1.8, 2.2} },
  note "note1" { at = {7, 1.95, -28.2}, turn = {-60, 10, 0}, from = "camMain" },
  -- The note stands low inside the jar, out of sight, and is left standing where the jar stood once it breaks.
  jar "pot9" { at = {-4, 0, -35}, shards = {"pot9_2", "pot9_1", "pot9_3"}, style = 2, shows = true,
    holds = note "note2" { at = {0, 0.8, 0}, turn = {35, 0, 0}, scale = 0.54, from = "camMain" }, from = "camMain" },
  zoom "rightZoom" { at = {10, 4, -17}, size = {7, 8, 4}, from = "camMain" },
  -- A post where the path turns into the arch, its arrow pointing the way on to the first temple.
  group { at = {5.5, 0, -29}, turn = -20, scale = 1.5,
    block { size = {0.35, 3.6, 0.35}, color = "wood" },
    block { at = {0.5, 2.6, -0.25}, size = {2.6, 1.1, 0.2}, color = "wood", bevel = 0.05 },
    group { at = {0.5, 3.15, -0.37}, turn = {0, 0, -90}, glyph { sign = "arrow", size = 0.95, coat = 2, color = "turquoise", glow = 0.35 } } },
  arch { at = {10, 0, -16}, turn = -30, opening = {6, 8} },
  obelisk { at = {18, 0, -14}, height = 10 },
  wall { at = {-14, 0, -12}, size = {22, 7, 2}, ruin = 0.5 },
  sandDrift { at = {-14, 0, -13}, length = 16, height = 1.2, reach = 2.5 },
  each({-1, 1}, function(side) return knight { at = {side * 5 - 2, 0, -10}, turn = side * -10 } end),
  view "camLRVia1" { at = {14, 8, -34}, look = {30, 5, 0} },
}

-- The first temple -------------------------------------------------------------------------------------------------------

local temple1 = {
  view "camRight" { at = {33, 8, -28}, look = {33, 6, 0} },
  object "temple1" { at = {33, 0, 13},
    wall { at = {-7.5, 0, -13}, size = {9, 14, 2} },
    wall { at = {7.5, 0, -13}, size = {9, 14, 2} },
    block { at = {0, 12, -13}, size = {6, 2, 2}, color = "stone" },
    wall { at = {-12, 0, 0}, turn = 90, size = {26, 14, 2} },
    wall { at = {12, 0, 0}, turn = -90, size = {26, 14, 2} },
    wall { at = {-6, 0, 13}, size = {12, 14, 2} },
    wall { at = {10.5, 0, 13}, size = {3, 14, 2} },
    block { at = {7, 10, 13}, size = {5, 4, 2}, color = "stone" },
    paving { at = {0, 0.06, 0}, size = {22, 24} },
    each({-1, 1}, function(side) return banner { at = {side * 7.5, 12, -14.2}, size = {2.2, 5.5}, sign = "order" } end),
    object "temp1DoorOutBase" { at = {7, 0, 13},
      object "temp1DoorOut" { slides = {0, -10.5, 0}, eased = true, door { size = {4.6, 10, 0.8} } } } },
  sandDrift { at = {33, 0, -1.2}, length = 20, height = 1, reach = 2 },
  object "temple1DoorInBase" { at = {33, 0, 0}, frame { at = {0, 6, -0.2}, size = {6.4, 12}, width = 0.3, color = "bronze" } },
  object "temple1DoorIn" { at = {33, 0, 0}, slides = {0, -11.8, 0}, from = "camTemple1Door",
    door { size = {6, 12, 0.8} },
    group { at = {0, 9, -0.45}, glyph { sign = "arrow", turn = {0, 0, 180}, size = 1.6, color = "gold" } } },
  zoom "temple1DoorZoom" { at = {33, 6, -1.5}, size = {7, 12, 2}, from = "camRight" },
  view "camTemple1Door" { at = {33, 7, -12}, look = {33, 6, 0} },
  zoom "temple1Zoom" { at = {33, 6, 2}, size = {6, 12, 2}, from = "camTemple1Door" },
  view "camTemple1" { at = {33, 12, 2}, look = {32.5, 4, 19} },
  cube1(),
  socket "pentaPlace" { at = {31, 1, 13.2}, size = 1.6, corners = 5, sign = false, color = "bronze", from = "camTemple1", touch = 0.4 },
  zoom "p1Zoom" { at = {31, 5.5, 18}, size = {8, 8, 8}, from = "camTemple1" },
  object "empP1Center" { at = {31, 2 + 2 * half, 18},
    view "camP1" { at = {0, 9.5, -8.5}, look = {0, -1.5, 0.3} } },
  zoom "fork1Zoom" { at = {40, 5, 24.5}, size = {4.6, 10, 2}, from = "camTemple1" },
  jar "pot7" { at = {37.5, 0, 10}, shards = {"pot7_1", "pot7_2", "pot7_3"}, from = "camTemple1" },
  view "camP1Action" { at = {31, 12, 8}, look = {31, 6, 18} },
}

-- The fork behind the first temple: the rocks and the fuse on the left, the stepping stones on the right ------------------

local rocks = {}
for i = 1, 20 do
  local a = i * 137.5
  local r = 0.5 + (i % 5) * 0.45
  local x, z = r * math.cos(math.rad(a)), r * math.sin(math.rad(a))
  local y = i <= 12 and 0 or 1.1
  rocks[#rocks + 1] = object("rock" .. i) { at = {x, y, z}, slides = {x * 3, 2 + (i % 3), z * 3 + 1}, turns = {i * 23 % 90, i * 41 % 180, 0}, eased = true,
    boulder { size = {1.4 + (i % 3) * 0.2, 1.2, 1.3}, color = "rock", seed = i } }
end

local fork1 = {
  view "camFork1" { at = {40, 9, 32}, look = {40, 3, 55} },
  group { at = {0, 0.06, 0}, trail { points = {{40, 26}, {40, 40}, {34, 50}}, width = 3.5 } },
  group { at = {0, 0.06, 0}, trail { points = {{40, 40}, {46, 52}}, width = 3.5 } },
  zoom "rocksZoom" { at = {34, 2, 49}, size = {6, 4, 3}, from = "camFork1" },
  object "paths" {},
  group { at = {34, 0, 57}, rocks },
  note "note3" { at = {34, 0.3, 57}, turn = {-70, 0, 0}, slides = {0, 2.2, -1.5}, turns = {40, 0, 0}, from = "camSecret" },
  zoom "secretZoom" { at = {34, 2, 57}, size = {8, 5, 7}, from = "camFork1" },
  view "camSecret" { at = {31.5, 7.5, 43.5}, look = {32.6, 1.6, 55.5} },
  view "camRocks" { at = {31, 6.5, 42}, look = {32.5, 1.2, 53} },
  object "ignite" { at = {29.5, 0, 50}, from = "camRocks", touch = 0.3,
    block { size = {1.2, 1, 1.2}, color = "wood" }, block { at = {0, 1, 0}, size = {0.2, 1, 0.2}, color = "bronze" },
    block { at = {0, 2, 0}, size = {1, 0.25, 0.25}, color = "gold" },
    -- The portal's sign on the box, as on the portal's own socket: its key is what fires the charge.
    group { at = {0, 0.5, -0.62}, plate { points = regular(6, 0.44), depth = 0.05, color = "ink" },
      glyph { at = {0, 0, -0.06}, sign = "portal", size = 0.62, coat = 2, color = "gold", glow = 0.3 } } },
  object "TNTLine" { at = {0, 0.08, 0}, group { turn = {90, 0, 0}, stroke { points = {{30, 50.5}, {31.5, 52}, {33, 54.3}}, width = 0.14, color = "ink" } } },
  object "empTNTLine" { at = {30, 0.2, 50.5}, slides = {3, 0, 3.8},
    object "PParticlesLaserHit" { components = { particles.sparkle { scale = 0.4, rate = 40, color = 0xFFB040, prewarm = false } } } },
  object "dynamite" { at = {33.4, 0, 54.8}, turn = 20,
    each({-0.3, 0, 0.3}, function(x) return cylinder { at = {x, 0.3, 0}, radius = 0.16, height = 1.1, turn = {90, 0, 0}, color = "trim" } end) },
  object "TNTDust" { at = {34, 1, 57}, components = { particles.smoke { scale = 2, rate = 60, burst = 40, loops = false, duration = 1, prewarm = false } } },
  object "bezier" {}, object "BezierCurve" {}, object "CubeUVTest1" {}, object "ico" {},
  wall { at = {26, 0, 60}, turn = 90, size = {16, 6, 2}, ruin = 0.4 },
  sandDrift { at = {27, 0, 60}, turn = 90, length = 12, height = 1.2, reach = 2 },
}

-- The stepping stones ------------------------------------------------------------------------------------------------------

local stones = {
  each({{47, 60}, {52, 72}, {57, 84}}, function(p) return block { at = {p[1], 0, p[2]}, size = {5, 1.2, 5}, color = "paving", bevel = 0.15 } end),
  zoom "hop1Zoom" { at = {47, 1.5, 60}, size = {5, 2, 5}, from = "camFork1" },
  zoom "hop2Zoom" { at = {52, 1.5, 72}, size = {5, 2, 5}, from = "camHop1" },
  zoom "hop3Zoom" { at = {57, 1.5, 84}, size = {5, 2, 5}, from = "camHop2" },
  view "camHop1Via1" { at = {41, 8, 42}, look = {47, 4, 60} },
  view "camHop1Via2" { at = {44, 8, 52}, look = {48, 4, 64} },
  view "camHop1" { at = {46.5, 8, 61}, look = {52, 2, 72} },
  view "camHop2Via1" { at = {49.5, 8, 66}, look = {53, 4, 76} },
  view "camHop2" { at = {51.5, 8, 73}, look = {57, 2, 84} },
  view "camHop3Via1" { at = {54.5, 8, 78}, look = {58, 4, 88} },
  view "camHop3" { at = {57, 8, 86}, look = {57.5, 5, 100} },
  view "camTemple2Via1" { at = {57.5, 8, 94}, look = {57.5, 5, 104} },
}

-- The second temple --------------------------------------------------------------------------------------------------------

local temple2 = {
  object "temple2" { at = {57, 0, 112},
    wall { at = {-8, 0, -12}, size = {10, 13, 2} },
    wall { at = {8, 0, -12}, size = {10, 13, 2} },
    wall { at = {-13, 0, 0}, turn = 90, size = {24, 13, 2} },
    wall { at = {13, 0, 0}, turn = -90, size = {24, 13, 2} },
    wall { at = {-3, 0, 12}, size = {20, 13, 2} },
    wall { at = {12, 0, 12}, size = {2, 13, 2} },
    block { at = {9.5, 10, 12}, size = {5, 3, 2}, color = "stone" },
    paving { at = {0, 0.06, 0}, size = {24, 24} },
    each({-1, 1}, function(side) return group { at = {side * 12, 8, 4}, turn = side * -90, shield {} } end),
    object "temple2DoorOut" { at = {9.5, 0, 12}, slides = {0, -10.2, 0}, eased = true, door { size = {4.6, 10, 0.8} } } },
  zoom "temple2Zoom" { at = {57, 5, 100}, size = {6, 10, 2}, from = "camHop3" },
  view "camTemple2" { at = {58, 11, 100.5}, look = {60, 5.5, 114} },
  cube2(),
  zoom "p2Zoom" { at = {57, 5.5, 113}, size = {8, 8, 8}, from = "camTemple2" },
  zoom "fork2Zoom" { at = {66.5, 5, 123.5}, size = {4.6, 10, 2}, from = "camTemple2" },
  view "camP2Action" { at = {57, 12, 99}, look = {57, 8.5, 113} },
}

-- The second fork, the third temple and the portal ---------------------------------------------------------------------

local fork2 = {
  view "camFork2" { at = {66.5, 8, 127}, look = {68, 2, 136} },
  group { at = {0, 0.06, 0}, trail { points = {{66.5, 125}, {68, 136}, {62, 152}, {60, 170}}, width = 3.5 } },
  group { at = {0, 0.06, 0}, trail { points = {{68, 136}, {78, 158}}, width = 3.5 } },
  zoom "fork3Zoom" { at = {68, 1.5, 136}, size = {5, 3, 5}, from = "camFork2" },
  view "camFork3" { at = {68, 10, 133}, look = {70, 5, 170} },
  zoom "portalZoom" { at = {80, 7, 167}, size = {12, 14, 3}, from = "camFork3" },
}

local temple3 = {
  zoom "temple3DoorZoom" { at = {64, 6, 151}, size = {7, 12, 2}, from = "camFork3" },
  view "camTemple3DoorVia1" { at = {66, 9, 128}, look = {64, 6, 152} },
  view "camTemple3DoorVia2" { at = {65, 8, 134}, look = {64, 6, 152} },
  object "temple3" { at = {64, 0, 166},
    wall { at = {-7.5, 0, -14}, size = {9, 14, 2} },
    wall { at = {7.5, 0, -14}, size = {9, 14, 2} },
    block { at = {0, 12, -14}, size = {6, 2, 2}, color = "stone" },
    wall { at = {-12, 0, 0}, turn = 90, size = {28, 14, 2} },
    wall { at = {12, 0, 0}, turn = -90, size = {28, 14, 2} },
    wall { at = {0, 0, 14}, size = {26, 14, 2} },
    paving { at = {0, 0.06, -1}, size = {22, 26} },
    each({-1, 1}, function(side) return banner { at = {side * 7.5, 12, -15.2}, size = {2.2, 5.5}, sign = "order" } end),
    object "temple3DoorInBase" { at = {0, 0, -14}, frame { at = {0, 6, -1.2}, size = {6.4, 12}, width = 0.3, color = "bronze" },
      object "temple3DoorIn" { at = {0, 0, -1}, slides = {0, -11.8, 0}, from = "camTemple3Door",
        door { size = {6, 12, 0.8} },
        group { at = {0, 9, -0.45}, glyph { sign = "arrow", turn = {0, 0, 180}, size = 1.6, color = "gold" } } } } },
  sandDrift { at = {64, 0, 150.8}, length = 20, height = 1, reach = 2 },
  view "camTemple3Door" { at = {64, 7, 140}, look = {64, 6, 152} },
  zoom "temple3Zoom" { at = {64, 6, 153}, size = {6, 12, 2}, from = "camTemple3Door" },
  view "camTemple3" { at = {64, 10, 155}, look = {64, 4, 168} },
  -- The niche of the third cube, shut by two doors that the hexagonal piece opens.
  group { at = {64, 0, 176.5}, block { at = {-5.8, 0, 0}, size = {1.2, 11, 11}, color = "stone" }, block { at = {5.8, 0, 0}, size = {1.2, 11, 11}, color = "stone" },
    block { at = {0, 11, 0}, size = {12.8, 1.5, 11}, color = "stone" }, block { at = {0, 0, 5.8}, size = {12.8, 11, 1}, color = "dark" } },
  object "p3Rim" { at = {64, 0, 170.6}, frame { at = {0, 5.5, 0}, size = {11, 11}, width = 0.5, color = "stone" } },
  object "p3Door1" { at = {64, 0, 171}, slides = {-5.3, 0, 0}, eased = true,
    block { at = {-2.6, 0, 0}, size = {5.2, 11, 0.6}, color = "dark" },
    object "hexPlaced1" { at = {0, 5.5, -0.35}, disc { radius = 1, depth = 0.3, sides = 6, color = "gold", glow = 0.2 } } },
  object "p3Door2" { at = {64, 0, 171}, slides = {5.3, 0, 0}, eased = true,
    block { at = {2.6, 0, 0}, size = {5.2, 11, 0.6}, color = "dark" },
    object "hexPlaced2" { at = {0, 5.5, -0.4}, disc { radius = 0.6, depth = 0.3, sides = 6, color = "gold", glow = 0.2 } } },
  socket "hexPlace" { at = {64, 5.5, 170.6}, size = 2.4, corners = 6, sign = false, color = "bronze", from = "camHexPlace", touch = 0.4 },
  view "camHexPlace" { at = {64, 6, 161}, look = {64, 5.5, 171} },
  zoom "p3Zoom" { at = {64, 5.5, 168}, size = {10, 11, 4}, from = "camTemple3" },
  cube3(),
  object "empP3Center" { at = {64, 2 + 2 * half, 166},
    view "camP3" { at = {0, 9.5, -8.5}, look = {0, -1.5, 0.3} } },
  jar "pot6" { at = {60.5, 0, 161}, shards = {"pot6_1", "pot6_2", "pot6_3", "pot6_4"}, from = "camTemple3" },
}

local portalPlace = {
  object "portalGate" { at = {80, 0, 170},
    portal { energy = "portalEnergy", target = "portalKeyHit", placed = "portalKeyPlaced", keyFrom = "camPortal" },
    object "portal" { at = {0, 8.6, 0}, touch = { size = {9.2, 9.2, 1} }, from = "camPortal" },
    view "camPortal" { at = {0, 10, -24}, look = {0, 6, 0} },
    view "camThroughPortal" { facing = "portalEnergy", distance = 1 } },
  each({-1, 1}, function(side) return knight { at = {80 + side * 8.6, 0, 170.5}, turn = side * -15 } end),
  paving { at = {80, 0.06, 164}, size = {18, 16} },
}

local world = {
  object "Plane" { horizon { at = {40, -0.02, 80}, floor = "sand", hills = 16, distance = 420, height = 60, dunes = true } },
  pyramid { at = {-80, -1, 260}, size = {120, 78}, steps = 7 },
  pyramid { at = {160, -1, 300}, size = {80, 50}, steps = 5 },
  pyramid { at = {-60, -1, -220}, size = {90, 56}, steps = 6 },
}

group { court, temple1, fork1, stones, temple2, fork2, group { at = {-4, 0, 20}, temple3 }, portalPlace, world }
