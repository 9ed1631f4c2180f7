-- The lake of the four temples. On the southern shore a gate with a door of two sliding triangles; behind it a bridge
-- rises out of the water to a round platform in the middle of the lake, which a lever turns among six rests. Around
-- it stand four temples on their islands, each reached by its own bridge when the platform faces it: the temple of the
-- portal (north-east), with a slide puzzle on either wall; the temple of the maze (north-west), with the first fork
-- board and a room of jars; and two temples with a ladder up to a terrace, each with a fork board (south-east and
-- south-west). To the north, where no bridge goes, a ring of stone stands on a rock.

theme "sands"

local waterLevel = -1.2
-- The platform turns clockwise, seen from above, as its value rises: rest k faces k sixths of a turn from the north.
local function heading(rest) return rest * 60 end
local function towards(rest, distance)
  return {distance * sin(heading(rest)), 0, distance * cos(heading(rest))}
end
-- Where an island begins, from the middle of the lake.
local shoreDistance = 30
local platformRadius = 7

-- A bridge that lies under the water until it is raised, from the platform's rim to an island.
local function sunkBridge(n, rest, from, to)
  local length = to - from
  return object("empBridge" .. n) { at = towards(rest, (from + to) / 2), turn = heading(rest),
    object("bridge" .. n) { at = {0, -4.2, 0}, slides = {0, 4.2, 0}, eased = true,
      block { at = {0, -1, 0}, size = {5.2, 1, length}, color = "paving", bevel = 0.15 },
      each({-1, 1}, function(side) return block { at = {side * 2.45, 0, 0}, size = {0.3, 0.45, length}, color = "stone" } end),
      each({-1, 1}, function(side)
        return each(0, 3, function(i)
          return block { at = {side * 2.2, -3.2, -length / 2 + 2 + i * (length - 4) / 3}, size = {1.2, 2.3, 1.2}, color = "stone" }
        end)
      end) } }
end

-- An island before a temple: flat ground from its front edge at z = 0 on.
local function island(depth, width)
  return {
    terrace { at = {0, 0, depth / 2}, size = {width, depth}, depth = 5, edge = "masonry" },
    block { at = {0, -0.6, -0.8}, size = {7, 0.6, 2}, color = "paving" },
  }
end

-- The fork boards -----------------------------------------------------------------------------------------------------

-- Each token's track is a grid of lines a step apart; the rows give the points of the track in their order in the
-- list, {column, row} from the bottom left.
local step = 2
local function forkBoard(n, sides, view)
  local halfWidth, gap = 1.5 * step, 1.6
  local function place(side, point)
    local p = side.points[point]
    local y = side.top and (gap / 2 + p[2] * step) or (-gap / 2 - (3 - p[2]) * step)
    return {(p[1] - 1.5) * step, y, -0.35}
  end
  local looks, things = {}, {}
  for _, side in ipairs(sides) do
    for _, line in ipairs(side.lines) do
      local a, b = place(side, line[1]), place(side, line[2])
      looks[#looks + 1] = stroke { points = {{a[1], a[2]}, {b[1], b[2]}}, width = 0.42, color = "ink" }
    end
    for point = 0, #side.points do
      local at = place(side, point)
      things[#things + 1] = object("empP" .. n .. side.stem .. side.numbers[point + 1]) { at = at }
      if point == side.finish then
        looks[#looks + 1] = group { at = {at[1], at[2], -0.02}, disc { radius = 0.72, hole = 0.5, depth = 0.08, sides = 16, color = "gold", glow = 0.35 } }
      else
        looks[#looks + 1] = group { at = {at[1], at[2], -0.02}, disc { radius = 0.3, depth = 0.04, sides = 10, color = "ink" } }
      end
    end
    local start = place(side, side.start)
    things[#things + 1] = object(side.token) { at = {start[1], start[2], -0.6}, from = view, touch = 0.25,
      ball { radius = 0.55, color = "bronze", shade = 0.1 } }
  end
  return looks, things
end

-- The board on its stand. The stand's top hides the stone piece that hangs below the board until the board rises.
-- The board's own axes are turned so that its up is the screen's right and its forward the screen's up.
local boardHeight = 6 * step + 1.6 + 2.2
local function forkStand(o)
  local looks, things = forkBoard(o.n, o.sides, o.view)
  local inner = object(o.inner) { at = {0, 2.6 + boardHeight / 2, 0}, slides = {0, 3.4, 0}, eased = true,
    basis = {-0.5, -0.5, -0.5, 0.5},
    panel { size = {3 * step + 2.4, boardHeight}, depth = 0.5, face = "slate", border = "bronze" },
    group { at = {0, 0, -0.25}, looks },
    block { at = {0, -0.15, -0.3}, size = {3 * step + 1.6, 0.3, 0.2}, color = "bronze" },
    things,
    item(o.piece) { at = {0, -boardHeight / 2 - 1.3, -0.4}, pose = o.pose, from = o.view, o.looks } }
  -- Carved in the stand's front, three small pictures of the board's two balls, joined by a rod, with a hand pushing
  -- the upper one to the right. Both free: both go. The pushed one against a wall: neither goes. The other one against
  -- a wall: the pushed one goes alone.
  local function twins(at, wall, goes)
    local rows = { top = 0.3, bottom = -0.3 }
    return group { at = at,
      disc { at = {0, rows.top, 0}, radius = 0.22, depth = 0.03, sides = 14, color = "ink" },
      disc { at = {0, rows.bottom, 0}, radius = 0.22, depth = 0.03, sides = 14, color = "ink" },
      stroke { points = {{0, rows.bottom}, {0, rows.top}}, width = 0.12, color = "ink" },
      group { at = {-0.72, rows.top + 0.04, 0}, turn = {0, 0, -90}, glyph { sign = "hand", size = 0.72, color = "ink" } },
      wall and stroke { points = {{0.42, rows[wall] - 0.3}, {0.42, rows[wall] + 0.3}}, width = 0.16, color = "ink" } or nil,
      each(goes, function(row)
        return group { at = {0.8, rows[row], 0}, turn = {0, 0, -90}, glyph { sign = "arrow", size = 0.46, color = "ink" } }
      end),
      #goes == 0 and group { at = {0.85, 0, 0}, glyph { sign = "cross", size = 0.6, color = "ink" } } or nil }
  end
  local linked = group { at = {0, 0.8, -1.17}, scale = 1.2,
    twins({-3.1, 0, 0}, nil, {"top", "bottom"}),
    twins({0, 0, 0}, "top", {}),
    twins({3.1, 0, 0}, "bottom", {"top"}),
    each({-1.6, 1.6}, function(x) return stroke { points = {{x, -0.55}, {x, 0.55}}, width = 0.06, color = "ink" } end) }
  return object(o.outer) {
    block { at = {0, 0, 0.6}, size = {3 * step + 4, 2.6, 2.6}, color = "stone", bevel = 0.12 },
    block { at = {0, 0, -0.9}, size = {3 * step + 4, 2.6, 0.5}, color = "stone", bevel = 0.1 },
    linked,
    inner }
end

local function numbers(list) return list end

-- The three boards' tracks, as the script counts their points.
local fork1 = {
  { top = true, stem = "UpS", token = "p1TokenUp", start = 1, finish = 0,
    numbers = numbers {1, 4, 5, 6, 7, 8},
    points = { [0] = {2, 1}, {0, 0}, {2, 0}, {1, 0}, {1, 1}, {0, 1} },
    lines = {{2, 3}, {3, 4}, {4, 5}, {0, 2}, {1, 5}} },
  { top = false, stem = "DownS", token = "p1TokenDown", start = 3, finish = 2,
    numbers = numbers {1, 2, 4, 5, 6, 7, 8},
    points = { [0] = {0, 1}, {1, 1}, {3, 1}, {0, 0}, {1, 0}, {2, 0}, {2, 1} },
    lines = {{0, 1}, {3, 4}, {4, 5}, {5, 6}, {0, 3}, {1, 4}, {2, 6}} },
}
local fork2 = {
  { top = true, stem = "UpS", token = "p2TokenUp", start = 1, finish = 8,
    numbers = numbers {1, 2, 3, 4, 5, 6, 7, 9, 11, 12, 13, 14, 15},
    points = { [0] = {0, 3}, {1, 3}, {2, 3}, {3, 3}, {0, 2}, {1, 2}, {2, 2}, {0, 1}, {2, 1}, {3, 1}, {0, 0}, {1, 0}, {2, 0} },
    lines = {{0, 1}, {1, 2}, {2, 3}, {4, 5}, {5, 6}, {8, 9}, {10, 11}, {11, 12}, {0, 4}, {1, 5}, {2, 6}, {4, 7}, {6, 8}, {7, 10}, {8, 12}} },
  { top = false, stem = "DownS", token = "p2TokenDown", start = 13, finish = 4,
    numbers = numbers {1, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16},
    points = { [0] = {0, 3}, {2, 3}, {3, 3}, {0, 2}, {1, 2}, {2, 2}, {3, 2}, {0, 1}, {2, 1}, {3, 1}, {0, 0}, {1, 0}, {2, 0}, {3, 0} },
    lines = {{1, 2}, {3, 4}, {4, 5}, {5, 6}, {8, 9}, {10, 11}, {11, 12}, {12, 13}, {0, 3}, {1, 5}, {2, 6}, {3, 7}, {5, 8}, {6, 9}, {7, 10}, {8, 12}, {9, 13}} },
}
local fork3 = {
  { top = true, stem = "UpS", token = "p3TokenUp", start = 5, finish = 11,
    numbers = numbers {1, 2, 3, 4, 5, 7, 8, 9, 10, 13, 14, 15, 16},
    points = { [0] = {0, 3}, {1, 3}, {2, 3}, {3, 3}, {0, 2}, {2, 2}, {3, 2}, {0, 1}, {1, 1}, {0, 0}, {1, 0}, {2, 0}, {3, 0} },
    lines = {{0, 1}, {1, 2}, {2, 3}, {5, 6}, {7, 8}, {9, 10}, {10, 11}, {11, 12}, {0, 4}, {2, 5}, {3, 6}, {4, 7}, {7, 9}, {8, 10}} },
  { top = false, stem = "DownS", token = "p3TokenDown", start = 0, finish = 9,
    numbers = numbers {1, 2, 3, 4, 8, 9, 10, 11, 12, 13, 14},
    points = { [0] = {0, 3}, {1, 3}, {2, 3}, {3, 3}, {3, 2}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {0, 0}, {1, 0} },
    lines = {{0, 1}, {1, 2}, {2, 3}, {5, 6}, {6, 7}, {7, 8}, {9, 10}, {3, 4}, {4, 8}, {5, 9}, {6, 10}} },
}

-- The stone pieces of the maze, each of its own shape: a triangle, a square and a hexagon.
local function pieceLooks(corners) return tile { size = 1.5, corners = corners, depth = 0.4, color = "gold" } end
local piecePose = {
  item_piece1 = {0, 0, 0, -40, 270, 0, 26}, item_piece2 = {0, 0, 0, -40, 270, 0, 20}, item_piece3 = {0, 0, 0, -40, 270, 0, 26},
}

-- The shore --------------------------------------------------------------------------------------------------------------

local gateZ = -31
-- Pips in a column on a half of the gate's triangle, alike on the half and on the place it fills.
local function halfPips(o)
  return each(1, o.count, function(i)
    return patch { at = {o.x, -0.25 + (i - (o.count + 1) / 2) * 0.55, o.z}, points = regular(8, 0.2), color = "pale" }
  end)
end

-- Each half carries a tongue with a gold stud on it, and at the end of the tongue's way stands a stone housing with a
-- window: the half is home when its stud shows in the window. A half follows the finger over nine tenths of its way
-- and clicks over the last tenth by itself once it is pushed in far enough, so that one let go short of home stands
-- clearly short, its stud hidden under the housing's edge and its window dark.
local halfTravel = 3.3
local function clickHome(t)
  local pushed = t <= 0.95 and t * 0.9 / 0.95 or 0.9 + (t - 0.95) * 2
  return math.min(pushed, 1)
end
local window = {0.42, 0.34}
local function housing(at)
  return group { at = {at[1], at[2], -0.5},
    frame { size = window, width = 0.22, depth = 0.18, color = "pale" },
    patch { at = {0, 0, 0.42}, points = rectangle(window[1], window[2]), color = "ink" } }
end
local function stud(at, z)
  return patch { at = {at[1], at[2], z}, points = regular(8, 0.15), color = "gold", glow = 0.6 }
end
-- Where each stud comes home, around the middle of the sign: the rising half's tongue stands out to the left of its
-- base, the other half's hangs below its base.
local window1, window2 = {-2.55, -0.98}, {0.85, -1.72}

local shore = {
  terrace { at = {0, 0, -56}, size = {90, 50}, depth = 5, edge = "masonry" },
  view "camMain" { at = {0, 8.5, -62}, look = {0, 5.5, gateZ} },
  view "camBackDoor" { at = {0, 8, -12}, look = {0, 5, gateZ} },
  group { at = {0, 0.06, 0}, trail { points = {{0, -78}, {1, -62}, {0, -46}, {0, gateZ - 1}}, width = 4 } },
  -- The gate, with low walls along the shore on either side.
  object "doorColumns" { at = {0, 0, gateZ},
    each({-1, 1}, function(side) return pillar { at = {side * 7.3, 0, 0}, size = {3.4, 14, 3.4} } end),
    block { at = {0, 14, 0}, size = {18, 2.4, 3.6}, color = "stone", bevel = 0.15 },
    frieze { at = {0, 14.6, -1.85}, length = 16, height = 0.9 },
    group { at = {0, 0.02, -1.7}, block { size = {11, 0.3, 2}, color = "paving" } },
    object "pTriangleDoor" { at = {0, 0, -0.3}, slides = {0, -11.8, 0},
      door { size = {11.2, 12, 0.9}, color = "dark" },
      -- The sign of the door: a triangle cut in two, and the way of each half to its place.
      group { at = {0, 6.6, -0.46},
        plate { points = {{-1.8, -1.3}, {0, 1.8}, {1.8, -1.3}}, depth = 0.05, color = "ink" },
        stroke { points = {{-1.8, -1.3}, {0, 1.8}, {1.8, -1.3}, {-1.8, -1.3}}, width = 0.12, color = "gold", glow = 0.3 },
        -- Each half of the hole bears the pips of the half that fills it: one on the left, two on the right.
        halfPips { count = 1, x = -0.6, z = -0.03 }, halfPips { count = 2, x = 0.6, z = -0.03 },
        -- Where the halves' edges come: their meeting line over the top corner, and the base line on the right.
        stroke { points = {{0, 1.95}, {0, 2.6}}, width = 0.12, color = "gold", glow = 0.3 },
        stroke { points = {{1.95, -1.3}, {2.6, -1.3}}, width = 0.12, color = "gold", glow = 0.3 },
        -- The tongues' ways, each ending in the housing that stops it.
        stroke { points = {{-2.55, -4.3}, {-2.55, -1.3}}, width = 0.3, color = "slate" },
        stroke { points = {{4.4, -1.72}, {1.3, -1.72}}, width = 0.3, color = "slate" },
        housing(window1), housing(window2) },
      object "triangle1" { at = {0, 6.6, -0.55}, frames = 240, from = "camPTriangle", touch = 0.3,
        motion = function(t) return {0, halfTravel * clickHome(t), 0} end,
        group { at = {0, -halfTravel, 0}, plate { points = {{-1.8, -1.3}, {0, 1.8}, {0, -1.3}}, depth = 0.3, color = "bronze" },
                plate { points = {{-2.95, -1.3}, {-2.95, -0.66}, {-1.42, -0.66}, {-1.8, -1.3}}, depth = 0.3, color = "bronze" },
                halfPips { count = 1, x = -0.6, z = -0.32 }, stud(window1, -0.32) } },
      object "triangle2" { at = {0, 6.6, -0.6}, frames = 240, from = "camPTriangle", touch = 0.3,
        motion = function(t) return {-halfTravel * clickHome(t), 0, 0} end,
        group { at = {halfTravel, 0, 0}, plate { points = {{0, -1.3}, {0, 1.8}, {1.8, -1.3}}, depth = 0.3, color = "bronze" },
                plate { points = {{0.5, -1.3}, {1.75, -1.3}, {1.75, -2.05}, {0.5, -2.05}}, depth = 0.3, color = "bronze" },
                halfPips { count = 2, x = 0.6, z = -0.32 }, stud(window2, -0.32) } } } },
  each({-1, 1}, function(side)
    return { wall { at = {side * 24, 0, gateZ + 0.4}, size = {32, 4.5, 2}, ruin = 0.2 },
             sandDrift { at = {side * 24, 0, gateZ - 0.6}, length = 28, height = 1, reach = 2 },
             knight { at = {side * 11, 0, gateZ - 3}, turn = side * -10 } }
  end),
  zoom "pTriangleZoom" { at = {0, 6, gateZ - 1.2}, size = {9, 12, 1.5}, from = "camMain" },
  view "camPTriangle" { at = {0, 6.4, gateZ - 12}, look = {0, 5.4, gateZ} },
  zoom "midZoom" { at = {0, 5, gateZ + 1}, size = {8, 10, 2}, from = "camPTriangle" },
  view "camMidVia1" { at = {0, 7.5, -19}, look = {0, 4, 6} },
  jar "pot20" { at = {-8, 0, -40}, shards = {"pot20_1", "pot20_2", "pot20_3", "pot20_4"}, from = "camMain" },
  jar "pot21" { at = {9, 0, -44}, shards = {"pot21_1", "pot21_2", "pot21_3", "pot21_4"}, from = "camMain" },
  jar "pot24" { at = {-3.6, 0, -35.5}, shards = {"pot24_1", "pot24_2", "pot24_3"}, from = "camPTriangle" },
  boulder { at = {14, 0, -50}, size = {3, 2.2, 2.6} },
  column { at = {-18, 0, -48}, height = 9, broken = true },
  sunkBridge(0, 3, platformRadius - 0.4, -gateZ - 1.7),
}

-- The platform -----------------------------------------------------------------------------------------------------------

-- Its lever turns on a hub; over to the right it drives the platform round to the right, over to the left round to
-- the left. The gauge behind it marks both zones. A finger on the stick takes the knob.
local leverAt = {2.4, 2.6, 0.2}
local lever = object "empHandle" { at = leverAt, axis = "-z",
  object "handle" { from = "camMid", touch = 0.3, forward = "handleGrab",
    block { at = {0, 0, -0.35}, size = {0.3, 1.9, 0.3}, color = "bronze" },
    object "handleGrab" { at = {0, 2.1, -0.4}, touch = 0.4, from = "camMid", ball { radius = 0.38, color = "gold" } } } }

local platformThings = object "platform" { basis = {-90, 0, 0},
  cylinder { at = {0, -3, 0}, radius = platformRadius, height = 3, sides = 28, color = "paving", bevel = 0.2 },
  cylinder { at = {0, -5, 0}, radius = platformRadius - 1.5, height = 2.2, sides = 20, color = "stone" },
  -- A low rim, open before and behind.
  each(0, 11, function(i)
    local angle = i * 30 + 15
    if angle == 15 or angle == 345 or angle == 165 or angle == 195 then return {} end
    return block { at = {(platformRadius - 0.4) * sin(angle), 0, (platformRadius - 0.4) * cos(angle)}, turn = angle,
                   size = {3.5, 0.9, 0.6}, color = "stone" }
  end),
  arch { at = {0, 0, platformRadius - 0.8}, opening = {5.6, 10}, depth = 1.2, width = 1 },
  zoom "bridgeZoom" { at = {0, 4, platformRadius - 0.6}, size = {5.4, 8, 1.6}, from = "camMid" },
  object "Cylinder" { at = {-3.6, 0, 1.8}, column { height = 3.2, radius = 0.8 },
    note "note1" { at = {0, 3.35, 0}, turn = {-80, 0, 0}, from = "camMid" } },
  -- The gauge of the lever: a disc with a gold sector either side of its rest.
  group { at = {leverAt[1], leverAt[2], leverAt[3] + 0.1},
    disc { radius = 2.6, depth = 0.25, sides = 28, color = "slate" },
    disc { at = {0, 0, -0.27}, radius = 2.5, hole = 2.05, arc = {18, 54}, depth = 0.05, sides = 28, color = "gold", glow = 0.2 },
    disc { at = {0, 0, -0.27}, radius = 2.5, hole = 2.05, arc = {306, 342}, depth = 0.05, sides = 28, color = "gold", glow = 0.2 },
    -- Inside each zone, the way it turns the platform.
    group { at = {0.95, 1.15, -0.3}, glyph { sign = "clockwise", size = 0.85, color = "pale" } },
    group { at = {-0.95, 1.15, -0.3}, glyph { sign = "anticlockwise", size = 0.85, color = "pale" } } },
  block { at = {leverAt[1], 0, leverAt[3] + 0.6}, size = {1.4, 2.8, 1}, color = "stone" },
  lever,
  view "camMid" { at = {0, 8.2, -7.2}, look = {0.6, 2.8, 8} },
  jar "pot22" { at = {-2.6, 0, -2.4}, shards = {"pot_22_1", "pot_22_2", "pot_22_3"}, from = "camMid" },
  jar "pot23" { at = {-1.4, 0, 3.4}, shards = {"pot23_1", "pot23_2", "pot23_3", "pot23_4"}, from = "camMid" },
}

-- The temple of the portal ---------------------------------------------------------------------------------------------

-- A disc that turns on its eighths, with a notch for each of its pieces; each piece lies in a groove that leads into
-- the disc, marked with as many pips as the notch that takes it.
local baseRadius = 2.6
local function slideBoard(o)
  local parts, notches = {}, {}
  for i, p in ipairs(o.pieces) do
    local a, off, h = p.way, p.offset, p.half
    local n = {-a[2], a[1]}
    local rim = math.sqrt(baseRadius ^ 2 - off ^ 2)
    -- Where the notch lies from the disc's middle: a hair inside the rim, unless the piece is to go deeper.
    local inner = p.inner or rim - h - 0.3
    local travel = (rim + h - inner) / (1 - p.limit)
    local finish = {n[1] * off - a[1] * inner, n[2] * off - a[2] * inner}
    local start = {finish[1] - a[1] * travel, finish[2] - a[2] * travel}
    local turn = -360 * p.rotation
    local held = {finish[1] * cos(turn) - finish[2] * sin(turn), finish[1] * sin(turn) + finish[2] * cos(turn)}
    local function shape(color, depth)
      return { p.round and disc { radius = h, depth = depth, sides = 16, color = color } or plate { size = {2 * h, 2 * h}, depth = depth, color = color },
               pips { at = {0, 0, -depth - 0.02}, count = i, size = h * 1.3, color = "ink" } }
    end
    -- The groove from where the piece lies to the rim.
    local far = {start[1] - a[1] * (h + 0.2), start[2] - a[2] * (h + 0.2)}
    local near = {n[1] * off - a[1] * rim, n[2] * off - a[2] * rim}
    parts[#parts + 1] = stroke { at = {0, 0, -0.02}, points = {far, near}, width = 2 * h + 0.25, color = "ink" }
    parts[#parts + 1] = object(p.name) { at = {start[1], start[2], -0.35}, slides = {a[1] * travel, a[2] * travel, 0}, from = o.view, touch = 0.15,
      shape("bronze", 0.3) }
    notches[#notches + 1] = group { at = {held[1], held[2], -0.4}, turn = {0, 0, turn},
      p.round and disc { radius = h + 0.08, depth = 0.02, sides = 16, color = "black" } or plate { size = {2 * h + 0.16, 2 * h + 0.16}, depth = 0.02, color = "black" },
      pips { at = {0, 0, -0.04}, count = i, size = h * 1.3, color = "pale" } }
    notches[#notches + 1] = object(p.placed) { at = {held[1], held[2], -0.45}, turn = {0, 0, turn}, shape("gold", 0.3) }
  end
  return object(o.outer) {
    mural { size = {11, 11}, depth = 0.6, face = "slate", border = "bronze" },
    parts,
    object(o.base) { at = {0, 0, -0.1}, axis = "x", from = o.view, touch = 0.1,
      disc { radius = baseRadius, depth = 0.4, sides = 32, color = "pale" },
      disc { at = {0, 0, -0.42}, radius = 0.5, depth = 0.1, sides = 12, color = "bronze" },
      ticks { at = {0, 0, -0.42}, count = 8, radius = baseRadius - 0.15, length = 0.3, color = "ink" },
      notches } }
end

local squares = {
  { name = "square1", placed = "squarePlaced1", rotation = 0.25, limit = 0.275, way = {-1, 0}, offset = 0.95, half = 0.5 },
  -- As circle4, its notch lies near the hub so that it keeps up with the finger.
  { name = "square2", placed = "squarePlaced2", rotation = 0.25, limit = 0.15, way = {-1, 0}, offset = -0.95, half = 0.4, inner = 1.1 },
  { name = "square3", placed = "squarePlaced3", rotation = 0.625, limit = 0.6, way = {0, 1}, offset = 0, half = 0.45 },
}
local circles = {
  { name = "circle1", placed = "circlePlaced1", rotation = 0.5, limit = 0.6, way = {-1, 0}, offset = -0.95, half = 0.45, round = true },
  { name = "circle2", placed = "circlePlaced2", rotation = 0.5, limit = 0.38, way = {0, 1}, offset = 1, half = 0.4, round = true },
  { name = "circle3", placed = "circlePlaced3", rotation = 0, limit = 0.48, way = {0, -1}, offset = -1, half = 0.45, round = true },
  -- Its notch lies near the hub, so that it slides in under the finger and not behind it.
  { name = "circle4", placed = "circlePlaced4", rotation = 0.625, limit = 0.22, way = {1, 0}, offset = 0, half = 0.4, round = true, inner = 1.1 },
}

local function court(o)
  local w, front, back, height = o.width, o.front, o.back, o.height or 13
  return {
    wall { at = {0, 0, front}, size = {w, height, 2}, openings = {{o.door or 10, 11}} },
    wall { at = {-w / 2, 0, (front + back) / 2}, turn = 90, size = {back - front + 2, height, 2}, openings = o.leftOpenings or {} },
    wall { at = {w / 2, 0, (front + back) / 2}, turn = -90, size = {back - front + 2, height, 2}, openings = o.rightOpenings or {} },
    wall { at = {0, 0, back}, size = {w, height, 2}, openings = o.backOpenings or {} },
    paving { at = {0, 0.05, (front + back) / 2}, size = {w - 2, back - front - 2}, worn = 0.2 },
    sandDrift { at = {0, 0, front - 1}, length = w - 12, height = 1, reach = 2 },
    each({-1, 1}, function(side) return banner { at = {side * (w / 4 + 1.5), height - 1, front - 1.2}, size = {2.2, 5}, sign = "order" } end),
  }
end

local temple1 = {
  island(52, 34),
  view "camTemple1" { at = {0, 7.5, 1}, look = {0, 5.2, 22} },
  object "temple1" {
    court { width = 26, front = 8, back = 34, backOpenings = {{8.4, 10.6}} },
    -- The chamber of the portal behind the inner doors.
    wall { at = {-9, 0, 42}, turn = 90, size = {16, 16, 2} },
    wall { at = {9, 0, 42}, turn = -90, size = {16, 16, 2} },
    paving { at = {0, 0.05, 42}, size = {16, 14} },
    zoom "temple1InsideZoom" { at = {0, 5.5, 8}, size = {10, 11, 2}, from = "camTemple1" },
    view "camTemple1Inside" { at = {0, 8, 13}, look = {0, 5, 34} },
    view "camTemple1DoorAction" { at = {0, 8.5, 19}, look = {0, 5.5, 34} },
    view "camPSquare" { at = {0.5, 6.5, 21}, look = {-12.5, 6.5, 21} },
    view "camPCircle" { at = {-0.5, 6.5, 21}, look = {12.5, 6.5, 21} },
    view "camTemple1L" { at = {4, 8.5, 12}, look = {-12, 6, 21} },
    view "camTemple1R" { at = {-4, 8.5, 12}, look = {12, 6, 21} },
    view "camTemple1Door" { at = {0, 7.5, 20}, look = {0, 5.5, 34} },
    zoom "pCircleZoom" { at = {12, 6.5, 21}, size = {1.6, 11, 11}, from = "camTemple1R" },
    zoom "pSquareZoom" { at = {-12, 6.5, 21}, size = {1.6, 11, 11}, from = "camTemple1L" },
    zoom "temple1LZoom" { at = {-11.5, 6.5, 21}, size = {2, 11, 11}, from = "camTemple1Inside" },
    zoom "temple1RZoom" { at = {11.5, 6.5, 21}, size = {2, 11, 11}, from = "camTemple1Inside" },
    zoom "temple1DoorZoom" { at = {0, 5.5, 32.5}, size = {10, 11, 2}, from = "camTemple1Inside" },
    zoom "portalZoom" { at = {0, 5.5, 35.5}, size = {8, 10.5, 2}, from = "camTemple1Door" },
    -- The inner doors: the square's leaf on the left and the circle's on the right.
    object "empTemple1Door" { at = {0, 0, 32.8},
      object "temple1DoorR" { at = {2.1, 0, 0}, slides = {4.1, 0, 0},
        door { size = {4.2, 10.5, 0.8} }, group { at = {0, 6.5, -0.42}, glyph { sign = "circle", size = 1.8, color = "gold" } } },
      object "temple1DoorL" { at = {-2.1, 0, 0}, slides = {-4.1, 0, 0},
        door { size = {4.2, 10.5, 0.8} }, group { at = {0, 6.5, -0.42}, glyph { sign = "square", size = 1.8, color = "gold" } } } },
    group { at = {0, 0, 33.2}, frame { at = {0, 5.3, -0.2}, size = {8.6, 10.8}, width = 0.35, color = "stone" } },
    object "portalGate" { at = {0, 0, 46},
      portal { energy = "portalEnergy", target = "placeKey", placed = "portalKeyPlaced", keyFrom = "camPortal" },
      object "portal" { at = {0, 8.6, 0}, touch = { size = {9.2, 9.2, 1} }, from = "camPortal" },
      view "camPortal" { at = {0, 9, -20}, look = {0, 6, 0} },
      view "camThroughPortal" { facing = "portalEnergy", distance = 1 } },
    each({-1, 1}, function(side) return knight { at = {side * 7, 0, 44}, turn = side * -15 } end),
  },
  group { at = {-11.5, 6.5, 21}, turn = -90,
    slideBoard { outer = "pSquareBase", base = "squareBase", view = "camPSquare", pieces = squares } },
  group { at = {11.5, 6.5, 21}, turn = 90,
    slideBoard { outer = "pCircleBase", base = "circleBase", view = "camPCircle", pieces = circles } },
  jar "pot6" { at = {-3.2, 0, 6.2}, shards = {"pot6_1", "pot6_2", "pot6_3", "pot6_4"}, from = "camTemple1" },
  jar "pot8" { at = {9.5, 0, 30}, shards = {"pot8_1", "pot8_2", "pot8_3", "pot8_4"}, from = {"camTemple1Inside", "camTemple1R"} },
}

-- The temple of the maze -----------------------------------------------------------------------------------------------

-- The maze's track, leg by leg from its start: down, right, up, right, down and left, each as long as the share of the
-- token's way that the script gives it.
local mazeLength = 28.6
local legs = { {0.128, 0, -1}, {0.107, 1, 0}, {0.1, 0, 1}, {0.14, 1, 0}, {0.265, 0, -1}, {0.26, -1, 0} }
local mazeStart = {-3.3, 4.4}
local function mazeAt(t)
  local x, y, from = mazeStart[1], mazeStart[2], 0
  for _, leg in ipairs(legs) do
    local share = math.min(math.max(t - from, 0), leg[1])
    x, y = x + leg[2] * share * mazeLength, y + leg[3] * share * mazeLength
    from = from + leg[1]
  end
  return {x, y}
end
local mazeCorners = { mazeAt(0), mazeAt(0.128), mazeAt(0.235), mazeAt(0.335), mazeAt(0.475), mazeAt(0.74), mazeAt(1) }

local function mazeBoard()
  local gaps = { {1, 0.112, 3}, {2, 0.322, 4}, {3, 0.848, 6} }
  local track = {}
  -- The groove, broken where a piece is missing.
  local cuts = {0}
  for _, g in ipairs(gaps) do cuts[#cuts + 1] = g[2] - 0.032; cuts[#cuts + 1] = g[2] + 0.032 end
  cuts[#cuts + 1] = 1
  for i = 1, #cuts, 2 do
    local points = { mazeAt(cuts[i]) }
    for _, corner in ipairs({0.128, 0.235, 0.335, 0.475, 0.74}) do
      if corner > cuts[i] and corner < cuts[i + 1] then points[#points + 1] = mazeAt(corner) end
    end
    points[#points + 1] = mazeAt(cuts[i + 1])
    track[#track + 1] = stroke { at = {0, 0, -0.05}, points = points, width = 1.25, color = "ink" }
  end
  local things = {}
  for _, g in ipairs(gaps) do
    local at = mazeAt(g[2])
    things[#things + 1] = socket("pDragPlace" .. g[1]) { at = {at[1], at[2], -0.05}, size = 1.5, corners = g[3], from = "camPDrag", touch = 0.2 }
    things[#things + 1] = object("pDragPiece" .. g[1]) { at = {at[1], at[2], -0.12}, tile { size = 1.4, corners = g[3], depth = 0.1, color = "gold" } }
  end
  local marks = { 0, 0.128, 0.235, 0.335, 0.475, 0.74, 1, 0.112, 0.322, 0.848 }
  for i, t in ipairs(marks) do
    local at = mazeAt(t)
    things[#things + 1] = object("empPDragS" .. i) { at = {at[1], at[2], -0.3} }
  end
  local finish, start = mazeAt(1), mazeAt(0)
  return object "pDragBase" {
    mural { size = {10.4, 13.8}, depth = 0.6, face = "slate", border = "bronze" },
    track,
    group { at = {finish[1], finish[2], -0.06}, disc { radius = 0.9, hole = 0.65, depth = 0.06, sides = 16, color = "gold", glow = 0.35 } },
    group { at = {start[1], start[2], -0.06}, disc { radius = 0.85, hole = 0.68, depth = 0.05, sides = 16, color = "pale" } },
    things,
    object "pDragToken" { at = {start[1], start[2], -0.45}, frames = 240, from = "camPDrag", touch = 0.3,
      motion = function(t) local p = mazeAt(t); return {p[1] - start[1], p[2] - start[2], 0} end,
      ball { radius = 0.55, color = "bronze" } },
    -- The hatch before the portal key, beside the track's end.
    group { at = {-1.2, -5.4, -0.05}, frame { size = {2.6, 1.9}, width = 0.25, depth = 0.2, color = "bronze" } },
    item "item_portalKey" { at = {-1.2, -5.4, -0.15}, turn = {0, 0, 90}, scale = 0.3, pose = {0, 0, 0, -133.5, -216.6, 35.15, 22}, from = "camPDrag", portalKey {} },
    object "empPDragDoor" { at = {-1.2, -5.4, -0.5},
      object "pDragDoor" { slides = {2.8, 0, 0}, eased = true, plate { size = {2.4, 1.7}, depth = 0.25, color = "stone" } } },
    -- The little door above the start.
    object "note3Door" { at = {-3.3, 5.9, -0.4}, slides = {-1.7, 0, 0}, eased = true, plate { size = {1.6, 1.1}, depth = 0.2, color = "stone" } },
  }
end

local temple2 = {
  island(46, 40),
  view "camTemple2" { at = {0, 7.5, 0.5}, look = {0, 7, 24} },
  object "temple2" {
    court { width = 30, front = 8, back = 36, height = 18, rightOpenings = {{7, 10, x = -2}} },
    zoom "temple2InsideZoom" { at = {0, 5.5, 8}, size = {10, 11, 2}, from = "camTemple2" },
    view "camTemple2Inside" { at = {0, 8, 13}, look = {0, 6, 36} },
    zoom "temple2LZoom" { at = {-14, 9, 22}, size = {2, 16, 10}, from = "camTemple2Inside" },
    view "camTemple2L" { at = {5, 9.5, 12}, look = {-14, 9, 22} },
    zoom "p1Zoom" { at = {-14, 9, 22}, size = {3, 18, 10}, from = "camTemple2L" },
    view "camP1" { at = {3.8, 9.2, 22}, look = {-14, 9.2, 22} },
    zoom "temple2DoorZoom" { at = {0, 7.5, 34.5}, size = {13, 14, 2}, from = "camTemple2Inside" },
    view "camTemple2Door" { at = {0, 8.5, 18}, look = {0, 7.5, 36} },
    zoom "pDragZoom" { at = {0, 7.5, 34}, size = {13, 14, 2}, from = "camTemple2Door" },
    view "camPDrag" { at = {0, 7.5, 22.8}, look = {0, 7.5, 35} },
    zoom "potRoomZoom" { at = {14.5, 5, 20}, size = {2, 10, 7}, from = "camTemple2Inside" },
    view "camPotRoomVia1" { at = {9, 7.5, 20}, look = {20, 3, 20} },
    view "camPotRoom" { at = {16, 7.5, 20}, look = {22, 1.5, 20} },
  },
  -- The room of jars beside the court.
  wall { at = {21, 0, 13}, size = {14, 10, 2} },
  wall { at = {21, 0, 27}, size = {14, 10, 2} },
  wall { at = {28, 0, 20}, turn = -90, size = {16, 10, 2} },
  paving { at = {21, 0.05, 20}, size = {12, 12} },
  jar "pot1" { at = {22, 0, 16.5}, shards = {"pot1_1", "pot1_2", "pot1_3", "pot1_4"}, from = "camPotRoom" },
  jar "pot2" { at = {24.5, 0, 19}, shards = {"pot_2_1", "pot_2_2", "pot_2_3"}, from = "camPotRoom" },
  jar "pot4" { at = {24, 0, 22.5}, shards = {"pot4_1", "pot4_2", "pot4_3"}, from = "camPotRoom" },
  jar "pot5" { at = {21, 0, 24}, shards = {"pot5_1", "pot5_2", "pot5_3", "pot5_4"}, from = "camPotRoom" },
  group { at = {-12.6, 0, 22}, turn = -90,
    forkStand { outer = "p1Base2", inner = "p1Base", n = 1, sides = fork1, view = "camP1", piece = "item_piece2",
                pose = piecePose.item_piece2, looks = pieceLooks(4) } },
  group { at = {0, 7.6, 34.9}, mazeBoard() },
  note "note3" { at = {-3.3, 7.6 + 5.9, 34.75}, scale = 0.8, from = "camPDrag" },
}

-- The temples of the ladders ----------------------------------------------------------------------------------------------

-- A temple front with a high terrace before it, reached by a ladder up a tower at one side. The board stands on the
-- terrace against the front.
local terraceHeight = 8
local function ladderTemple(o)
  local side = o.side
  local ladderX = side * 6
  return {
    island(44, 36),
    view(o.camTemple) { at = {side * 1, 10.5, -3.5}, look = {side * 3, 8.5, 24} },
    object(o.temple) {
      block { at = {0, 0, 21}, size = {28, terraceHeight, 22}, color = "stone", bevel = 0.2 },
      wall { at = {0, 0, 10.2}, size = {28.4, terraceHeight + 1, 1}, course = 2 },
      each({-1, 1}, function(s) return shield { at = {s * 6.5 - side * 2, 4.6, 9.6} } end),
      wall { at = {0, terraceHeight, 32}, size = {28, 20, 2} },
      wall { at = {0, 0, 33}, size = {30, terraceHeight, 2} },
      each({-1, 1}, function(s) return pillar { at = {s * 13, terraceHeight, 31}, size = {2.4, 21, 2.4} } end),
      block { at = {0, terraceHeight + 20, 32}, size = {30, 2, 3}, color = "stone", bevel = 0.15 },
      frieze { at = {0, terraceHeight + 20.5, 30.45}, length = 26, height = 1 },
      paving { at = {0, terraceHeight + 0.05, 21}, size = {27, 21} },
      each({-1, 1}, function(s) return banner { at = {s * 9, terraceHeight + 17, 30.8}, size = {2.2, 5}, sign = "order" } end),
      sandDrift { at = {-side * 4, 0, 9.6}, length = 16, height = 1, reach = 2 },
    },
    object(o.tower) { at = {ladderX, 0, 10},
      block { at = {0, 0, 0}, size = {5, terraceHeight, 5}, color = "pale", bevel = 0.15 },
      -- The ladder up the tower's front.
      each({-1, 1}, function(s) return block { at = {s * 0.9, 0, -2.75}, size = {0.25, terraceHeight + 1.2, 0.25}, color = "wood" } end),
      each(1, 9, function(i) return block { at = {0, i * 0.9 - 0.2, -2.75}, size = {1.8, 0.18, 0.2}, color = "wood" } end) },
    zoom(o.ladderZoom) { at = {ladderX, 4.5, 7}, size = {3.5, 9, 1.5}, from = o.camTemple },
    view(o.ladderVia) { at = {ladderX - side * 1.5, 5, 3}, look = {ladderX, 7, 9} },
    view(o.camLadder) { at = {ladderX - side * 1, terraceHeight + 7, 9.5}, look = {0, terraceHeight + 8, 30} },
    zoom(o.boardZoom) { at = {0, terraceHeight + 9, 30}, size = {12, 19, 3}, from = o.camLadder },
    view(o.camBoard) { at = {0, terraceHeight + 9.2, 30.2 - 16.8}, look = {0, terraceHeight + 9.2, 31} },
    group { at = {0, terraceHeight, 30.2}, o.board },
  }
end

local temple3 = ladderTemple { side = -1, camTemple = "camTemple3", temple = "temple3", tower = "ladderLeftTower",
  ladderZoom = "temple3LadderZoom", ladderVia = "camTemple3LadderVia1", camLadder = "camTemple3Ladder",
  boardZoom = "p2Zoom", camBoard = "camP2",
  board = object "empP2" {
    forkStand { outer = "p2Base2", inner = "p2Base", n = 2, sides = fork2, view = "camP2", piece = "item_piece3",
                pose = piecePose.item_piece3, looks = pieceLooks(6) } } }

local temple4 = ladderTemple { side = 1, camTemple = "camTemple4", temple = "temple4", tower = "ladderRightTower",
  ladderZoom = "temple4LadderZoom", ladderVia = "camTemple4LadderVia1", camLadder = "camTemple4Ladder",
  boardZoom = "p3Zoom", camBoard = "camP3",
  board = object "empP3" {
    forkStand { outer = "p3Base2", inner = "p3Base", n = 3, sides = fork3, view = "camP3", piece = "item_piece1",
                pose = piecePose.item_piece1, looks = pieceLooks(3) } } }

local extras3 = {
  jar "pot9" { at = {2.5, 0, 5.5}, shards = {"pot9_1", "pot9_2", "pot9_3"}, from = "camTemple3" },
  -- The terrace's pot stands near its front edge: below the board's close view, in sight from the ladder and from the
  -- ground before the temple.
  jar "pot10" { at = {-4, terraceHeight, 19}, style = 3, shards = {"pot10_1", "pot10_2", "pot10_3"}, from = {"camTemple3Ladder", "camTemple3"} },
}
local extras4 = {
  -- On a low block before the terrace, in sight from below. Its note stands tall in it, the top of the sheet showing
  -- over the mouth, the only pot here with anything in it; once it breaks the note is left standing where it stood.
  block { at = {-1, 0, 7.9}, size = {5, 3, 3.6}, color = "stone", bevel = 0.15 },
  jar "pot7" { at = {-1, 3, 7.9}, shards = {"pot7_2", "pot7_1", "pot7_3"}, style = 2, shows = true,
    holds = note "note2" { at = {0, 1.75, 0.1}, turn = {15, 0, 0}, scale = 0.6, from = "camTemple4" }, from = "camTemple4" },
}

-- The world ----------------------------------------------------------------------------------------------------------------

local function placed(rest, things)
  return group { at = towards(rest, shoreDistance), turn = heading(rest), things }
end

local world = {
  object "water" { at = {0, waterLevel, 0}, water { radius = 95 } },
  horizon { at = {0, waterLevel - 0.2, 0}, floor = "sand", dunes = true, distance = 420, height = 60 },
  pyramid { at = {-150, -1, 260}, size = {110, 70}, steps = 7 },
  pyramid { at = {190, -1, -160}, size = {80, 50}, steps = 5 },
  pyramid { at = {-210, -1, -120}, size = {90, 56}, steps = 6 },
  -- To the north, where no bridge goes, a ring of stone on a rock.
  group { at = {0, 0, 40},
    crag { at = {0, waterLevel - 3, 0}, size = {10, 8, 8}, color = "rock" },
    pillar { at = {0, 0, 0}, size = {3, 9, 3} },
    object "Torus" { at = {0, 9, 0}, turn = {90, 0, 0}, disc { radius = 4.2, hole = 2.6, depth = 1.4, sides = 24, color = "pale" } } },
}

group {
  world, shore,
  platformThings,
  placed(1, temple1), placed(5, temple2), placed(2, { temple3, extras3 }), placed(4, { temple4, extras4 }),
  sunkBridge(1, 1, platformRadius - 0.4, shoreDistance + 0.2),
  sunkBridge(2, 5, platformRadius - 0.4, shoreDistance + 0.2),
  sunkBridge(3, 2, platformRadius - 0.4, shoreDistance + 0.2),
  sunkBridge(4, 4, platformRadius - 0.4, shoreDistance + 0.2),
}
