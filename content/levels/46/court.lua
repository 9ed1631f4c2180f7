-- The court behind the front wall, where the way forks: to the left the room of the first board of pointers and the
-- left house with its drum-locked door and two fields of buttons; to the right the room of the second board and the
-- right house with the last two; ahead, between the houses, the lift.

local boards = include "levels/46/boards"

-- The three boards of pointers that have tall capsules: their tables, pointers and capsules, which the slab of the
-- third note draws as well.
local plan2 = { size = {10, 7.5}, rotators = {{-3.5, -2}, {0, -2}, {3.5, -2}}, capsules = {{-2, 2.5, 1}, {2, 2.5, 2}} }
local plan3 = { size = {9.5, 9}, rotators = {{-3, -3}, {3, -3}}, capsules = {{-1.5, 0, 1}, {1.5, 0, 1}, {0, 3, 2}} }
-- The long board's pointers stand in two staggered rows, so that none of them, pointed along the row as some start, lies
-- over its neighbour's hub.
local plan4 = { size = {17, 12}, rotators = {{-6, -3.2}, {-4, -4.7}, {-2, -3.2}, {0, -4.7}, {2, -3.2}, {4, -4.7}, {6, -3.2}},
                capsules = {{-3, 0, 1}, {1.5, 0, 1}, {-7, 1, 2}, {0, 4, 2}, {3, 0, 1}, {7, 1, 2}} }

-- The heights of a board's capsules from left to right, as a player at its front sees them.
local function heightsFromLeft(board)
  local capsules = { table.unpack(board.capsules) }
  table.sort(capsules, function(a, b) return a[1] < b[1] end)
  return each(capsules, function(c) return c[3] end)
end

-- A board's plan with the rest of what `aimBoard` takes.
local function plan(board, more)
  for k, v in pairs(board) do more[k] = v end
  return more
end

-- Flagstones about `stone` across over {x0 .. x1} by {z0 .. z1}, leaving `hole` {x0, x1, z0, z1} bare.
local function flags(x0, x1, z0, z1, stone, hole)
  local function area(a, b, c, e)
    return (b - a > 0.5 and e - c > 0.5) and paving { at = {(a + b) / 2, 0.12, (c + e) / 2}, size = {b - a, e - c}, stone = stone, worn = 0.04 } or nil
  end
  if not hole then return area(x0, x1, z0, z1) end
  return { area(x0, x1, z0, hole[3]), area(x0, x1, hole[4], z1), area(x0, hole[1], hole[3], hole[4]), area(hole[2], x1, hole[3], hole[4]) }
end

-- Walls, floor and roof around {x0 .. x1} by {z0 .. z1}, with the door `opening` {width, height} in the middle of the
-- front (-z) wall. The floor is of flagstones about `stone` across, but for `hole`.
local function room(x0, x1, z0, z1, height, opening, stone, hole)
  local cx, cz, w, d = (x0 + x1) / 2, (z0 + z1) / 2, x1 - x0, z1 - z0
  return group {
    group { at = {cx, 0, z0}, wall { size = {w, height, 1.6}, openings = {opening}, coping = false, course = 3.6 } },
    group { at = {cx, 0, z1}, turn = 180, wall { size = {w, height, 1.6}, coping = false, course = 3.6 } },
    group { at = {x0, 0, cz}, turn = 90, wall { size = {d, height, 1.6}, coping = false, course = 3.6 } },
    group { at = {x1, 0, cz}, turn = -90, wall { size = {d, height, 1.6}, coping = false, course = 3.6 } },
    box { at = {cx, 0.05, cz}, size = {w - 0.5, 0.1, d - 0.5}, color = "paving" },
    flags(x0 + 0.8, x1 - 0.8, z0 + 0.8, z1 - 0.8, stone, hole),
    roof { at = {cx, height, cz}, size = {w + 0.5, w * 0.28, d + 0.5} },
    icicles { at = {cx, height - 0.3, z0 - 1.1}, length = w - 2, size = 1 },
  }
end

-- A niche in a back wall, facing -z, with a small door over what lies in it; on the door, `face` shows the board that
-- opens it as it looks when it is done.
local function niche(at, doorName, inside, face)
  return group { at = at,
    mural { size = {4.4, 4.4}, depth = 0.5, face = "dark", border = "pale" },
    inside,
    door(doorName) { at = {0, -1.7, -0.75}, size = {3.4, 3.4, 0.4}, slides = {0, 3.6, 0}, color = "stone", tone = 1.1,
      group { at = {0, 1.7, -0.34}, face } } }
end

-- The drum that holds the left house's door: six faces round its length, one with the sun and the two bolts under
-- it, the other five with a plain ring. Its ends are gold wheels, which are what the finger takes: drawn up or down,
-- they roll it; with the sun at the front they draw the bolts out sideways instead. Its origin is its axis, `drumAt`
-- in the house, seen from `drumView`, a little to the left so that its round end shows.
local drumLength, drumWheel = 4.4, 1.2
local drumAt, drumView = {0, 6.5, -2.3}, { at = {-3.2, 8, -10.5}, look = {0, 6.5, -2.2} }
-- A roll of one face takes a third of a unit of drag, and a portrait screen is 10.4 units high and 60 degrees: how long
-- that drag is at a point by the drum, as far from its view.
local function faceDrag(at)
  local ahead, to = space.sub(drumView.look, drumView.at), space.sub(space.add(drumAt, at), drumView.at)
  local depth = (ahead[1] * to[1] + ahead[2] * to[2] + ahead[3] * to[3]) / space.length(ahead)
  return 1 / 3 * 2 * depth * math.tan(math.rad(30)) / 10.4
end
-- A short arrow that bows out to `side` as the drum's end does and runs up it, `length` from its foot to its top, on a
-- dark badge so that it stands out, small as it is.
local function rollArrow(length, side)
  local r, head = length / 2, length * 0.4
  local from, to = 170, 25
  local function mirrored(p) return {side * p[1], p[2]} end
  local along = {-cos(to), sin(to)}
  local tip = {r * sin(to) + along[1] * head * 0.5, r * cos(to) + along[2] * head * 0.5}
  local back = {tip[1] - along[1] * head, tip[2] - along[2] * head}
  local across = {along[2] * head * 0.55, -along[1] * head * 0.55}
  return { disc { at = {side * r * 0.4, 0, 0.01}, radius = length * 0.78, depth = 0.05, bevel = 0.02, sides = 16, color = "dark" },
           stroke { points = each(arc(r, from, to), mirrored), width = length * 0.15, coat = 2, color = "turquoise", glow = 0.4 },
           patch { points = each({tip, {back[1] + across[1], back[2] + across[2]}, {back[1] - across[1], back[2] - across[2]}}, mirrored),
                   coat = 2, color = "turquoise", glow = 0.4 } }
end

local function drumLock(o)
  local ends = drumLength / 2
  local function faceMark(k, mark) return group { turn = {60 * k, 0, 0}, group { at = {0, 0, -0.88}, mark } } end
  return object "doorMechBase" { at = o.at,
    object "doorMech" { frames = 96, turns = {-360, 0, 0},
      prism { turn = {0, 90, 0}, points = regular(6, 1, 0), depth = drumLength, color = "bronze" },
      -- Ribs along its edges, and on each wheel a knob at every edge, so that a roll is seen as one.
      each(0, 5, function(k)
        return group { turn = {60 * k, 0, 0},
          box { at = {0, 1, 0}, size = {drumLength, 0.13, 0.13}, color = "bronze", tone = 0.7 },
          each({-1, 1}, function(side) return ball { at = {side * (ends + 0.13), drumWheel, 0}, radius = 0.17, sides = 8, color = "gold", tone = 0.85 } end) }
      end),
      each({-1, 1}, function(side)
        return group { at = {side * ends, 0, 0}, turn = {0, 0, -side * 90}, cylinder { radius = drumWheel, height = 0.26, sides = 18, color = "gold" } }
      end),
      faceMark(0, { group { at = {0, 0.18, 0}, glyph { sign = "sun", size = 0.62, coat = 2, color = "gold", glow = 0.4 } },
                    each({-1, 1}, function(side)
                      return group { at = {side * 1.35, 0.2, 0}, turn = {0, 0, -side * 90}, glyph { sign = "arrow", size = 0.4, coat = 2, color = "turquoise", glow = 0.4 } }
                    end) }),
      each(1, 5, function(k) return faceMark(k, group { at = {0, 0.18, 0}, glyph { sign = "circle", size = 0.5, coat = 2, color = "dark" } }) end),
      object "doorMechL" { at = {-0.35, -0.25, -0.87}, slides = {-2.1, 0, 0}, frames = 24,
        box { at = {-0.975, 0, 0}, size = {1.95, 0.24, 0.24}, color = "gold" } },
      object "doorMechR" { at = {0.35, -0.25, -0.87}, slides = {2.1, 0, 0}, frames = 24,
        box { at = {0.975, 0, 0}, size = {1.95, 0.24, 0.24}, color = "gold" } } },
    -- The axle's bearings on the door, and over each wheel the way the drum rolls, as long as the drag of one face.
    each({-1, 1}, function(side)
      local arrowAt = {side * (ends + 0.3), drumWheel + 0.45, 0.64}
      return { group { at = {side * (ends + 0.26), 0, 0}, turn = {0, 0, -side * 90}, cylinder { radius = 0.22, height = 0.5, sides = 8, color = "iron" } },
               box { at = {side * (ends + 0.8), 0, 0.2}, size = {0.6, 1.1, 1.0}, color = "stone", tone = 0.9, bevel = 0.08 },
               group { at = arrowAt, rollArrow(faceDrag(arrowAt), side) } }
    end),
    -- Each half of the drum, out to its wheel, takes the finger.
    object "doorMechLMove" { at = {-2.6, -0.1, -0.5}, from = "camHouseLDoor", touch = { at = {0.4, 0.1, 0}, size = {4.4, 2.7, 2} } },
    object "doorMechRMove" { at = {2.6, -0.1, -0.5}, from = "camHouseLDoor", touch = { at = {-0.4, 0.1, 0}, size = {4.4, 2.7, 2} } } }
end

-- The drum's rule: its end rolled by the drag of one face after another until the sun is at the front; then the
-- bolts drawn out of it.
local function drumSign(o)
  local function drum(x, mark)
    return group { at = {x, -0.1, 0},
      box { at = {0, 0, -0.16}, size = {1.3, 0.62, 0.06}, color = "bronze" },
      each({-1, 1}, function(side) return box { at = {side * 0.7, 0, -0.18}, size = {0.12, 0.8, 0.06}, color = "gold" } end),
      mark }
  end
  return group { at = o.at,
    mural { size = {6, 2}, depth = 0.1, face = "pale", border = "dark" },
    drum(-2.0, { group { at = {0, 0.05, -0.2}, glyph { sign = "circle", size = 0.36, coat = 2, color = "dark" } },
                 group { at = {0.92, 0, -0.14}, rollArrow(0.5, 1) } }),
    group { at = {-0.25, -0.1, -0.14}, turn = {0, 0, -90}, glyph { sign = "arrow", size = 0.5, coat = 2, color = "ink" } },
    drum(1.45, { group { at = {0, 0.07, -0.2}, glyph { sign = "sun", size = 0.4, coat = 2, color = "gold" } },
                 each({-1, 1}, function(side)
                   return { box { at = {side * 1.05, -0.17, -0.18}, size = {0.55, 0.14, 0.06}, color = "gold" },
                            group { at = {side * 1.05, 0.25, -0.14}, turn = {0, 0, -side * 90}, glyph { sign = "arrow", size = 0.32, coat = 2, color = "ink" } } }
                 end) }) }
end

group {
  -- The court.
  paving { at = {0, 0.03, 34}, size = {30, 36}, stone = 6, worn = 0.3 },
  view "camMid" { at = {0, 9, 22}, look = {0, 6, 60} },
  each({-1, 1}, function(side)
    return group { at = {side * 9, 0, 44}, arch { opening = {5, 8}, depth = 1.6, width = 1.2 } }
  end),
  zoom "goLeftZoom" { at = {-9, 4, 44}, size = {5, 8, 2}, from = "camMid" },
  zoom "goRightZoom" { at = {9, 4, 44}, size = {5, 8, 2}, from = "camMid" },
  trail { points = {{-9, 46}, {-20, 40}, {-38, 30}} }, trail { points = {{9, 46}, {20, 40}, {38, 30}} },
  drift { at = {-6, 0, 28}, size = {6, 1.2, 4} }, drift { at = {7, 0, 32}, size = {5, 1, 4} },
  -- The lane between the houses to the lift, with a brazier either side where it leaves the court.
  paving { at = {0, 0.03, 70}, size = {14, 34}, stone = 5, worn = 0.35 },
  each({-1, 1}, function(side) return brazier { at = {side * 6.5, 0, 55} } end),
  jar "pot3" { at = {4.5, 0, 30}, shards = {"pot3_1", "pot3_2", "pot3_3"}, from = "camMid" },
  object "Cube" { at = {-4.5, 0, 31}, boulder { size = {2.8, 1.8, 2.4}, top = "snow" } },

  -- The left fork --------------------------------------------------------------------------------------------------
  -- Both doors of the left fork in sight: the left room's with its handle, and the left house's with its drum.
  view "camFork2" { at = {-40, 8.5, 12}, look = {-40, 5, 50} },
  zoom "houseLDoorZoom" { at = {-55, 6, 49}, size = {9, 12, 2}, from = "camFork2" },
  zoom "houseRDoorZoom" { at = {-25, 5.5, 53}, size = {9, 11, 2}, from = "camFork2" },
  paving { at = {-40, 0.03, 38}, size = {34, 20}, stone = 6, worn = 0.4 },
  -- Banners either side of the house's door, snow against its feet, and pines beyond the roofs. The room's door slides
  -- across the front to the right of it, which is left clear.
  each({-33, -15}, function(x) return banner { at = {x, 12.5, 53.15}, size = {3, 7} } end),
  drift { at = {-35, 0, 52.4}, size = {6, 1.2, 2.4} },
  drift { at = {-14.5, 0, 52.4}, size = {5, 1.1, 2.2} },
  grove { points = {{-43, 88, 26}, {-52, 96, 30}, {-33, 92, 24}, {-62, 86, 22}} },
  -- Snow in the foreground of the fork's view, below its doors; no loose rock, which would read as a pickup.
  drift { at = {-47, 0, 30}, size = {6, 1.2, 3.5} },

  -- The left room: its door slides away once its handle has been drawn across.
  room(-66, -44, 50, 72, 16, {8.4, 12.4}, 6),
  object "Empty" { at = {-55, 0, 37}, view "camRightDoor" { at = {0, 6.5, 0}, look = {0, 5.5, 12} } },
  object "empRoomLDoor" { at = {-55, 0, 49.2},
    door "roomLDoor" { size = {8.2, 12.2, 0.8}, slides = {8.4, 0, 0}, color = "dark", from = "camRightDoor",
      object "handle" { at = {-2.2, 5.2, -0.45}, slides = {3, 0, 0}, frames = 24, from = "camRightDoor", touch = 0.6,
        grip { length = 1.6, upright = true } },
      track { at = {-2.2, 5.2, -0.42}, to = {3, 0}, stops = 2 },
      group { at = {-0.7, 7.4, -0.42}, turn = {0, 0, -90}, glyph { sign = "arrow", size = 1.4, coat = 2, color = "turquoise", glow = 0.4 } } } },
  zoom "goInHouseZoom" { at = {-55, 6, 51.5}, size = {8, 12, 2}, from = "camRightDoor" },
  object "empHelper" { at = {-55, 0, 61},
    zoom "p1bZoom" { at = {0, 3, 0}, size = {9, 6, 8} },
    (function()
      local table, parts = boards.aimBoard { prefix = "p1b", from = "camP1b", size = {8, 7.5}, view = "camP1b", viewFrom = {10.5, 72},
        rotators = {{-2.5, -1.5}, {2.5, -1.5}}, capsules = {{1.5, 2.5, 1}, {-1.5, 2.5, 1}} }
      return { object "p1bBoard" { table }, parts }
    end)() },
  zoom "roomLItemZoom" { at = {-55, 5, 71}, size = {5, 5, 1}, from = "camP1b" },
  -- The rule under the niche, where the view of the board sees it over the capsules.
  group { at = {-55, 1.25, 71.17}, scale = 0.8, boards.aimLegend {} },
  view "camRoomLItem" { at = {-55, 6.5, 63}, look = {-55, 4.6, 71} },
  object "keyBase" { at = {-55, 4.6, 71.18},
    niche({0, 0, 0}, "triangleItemDoor", item "item_key" { at = {0, -0.2, -0.4}, pose = {0, 0, 0, -32.9, 33, 22.8, 17},
      group { turn = {0, 0, 90}, key { stone = "blue" } } }, boards.fullCapsules { heights = {1, 1} }),
    object "keyPickup" { at = {0, -0.2, -0.6}, from = "camRoomLItem", touch = { size = {2.6, 2.6, 1} } },
  },
  jar "pot5" { at = {-60.5, 0, 68.5}, shards = {"pot5_1", "pot5_2", "pot5_3"}, from = "camP1b" },

  -- The left house: its door held by a drum and two bolts.
  object "house1" { at = {-25, 0, 54},
    room(-15, 15, 0, 22, 14, {8.4, 12.4}, 4.6),
    view "camHouseLDoor" { at = drumView.at, look = drumView.look },
    object "empDoorHouse1" { at = {0, 0, -0.8},
      door "doorHouse1" { size = {8.2, 12.2, 0.8}, slides = {0, 12.4, 0}, color = "dark",
        drumLock { at = {0, drumAt[2], drumAt[3] + 0.8} },
        -- How it opens, on a tablet over it: roll the drum until the sun comes round to the front, then draw both
        -- bolts out.
        group { at = {0, 9.75, -0.5}, drumSign {} } } },
    zoom "houseLZoom" { at = {0, 6, 1}, size = {8, 12, 2}, from = "camHouseLDoor" },
    view "camHouseL" { at = {0, 8.5, 3.5}, look = {0, 6, 22} },
    zoom "p2aZoom" { at = {-7.5, 6.5, 21}, size = {12.4, 8.8, 1}, from = "camHouseL" },
    zoom "p3aZoom" { at = {7.5, 6.5, 21}, size = {9.4, 9.2, 1}, from = "camHouseL" },
    zoom "houseLItemZoom" { at = {0.8, 4.6, 21.2}, size = {4.4, 4.4, 1}, from = "camHouseL" },
    view "camP2a" { at = {-7.5, 7.2, 6.4}, look = {-7.5, 7.2, 21.4} },
    view "camP3a" { at = {7.5, 7.4, 9.6}, look = {7.5, 7.4, 21.4} },
    view "camHouseLItem" { at = {0.8, 5.5, 14.2}, look = {0.8, 4.6, 21.4} },
    view "camP3aAction" { at = {3.5, 6.5, 12}, look = {0.8, 4.6, 21.4} },
    -- The rule of the fields over each, clear of the board's frame.
    group { at = {-7.5, 12.75, 21.17}, scale = 0.92, boards.mineLegend {} }, group { at = {7.5, 12.75, 21.17}, scale = 0.92, boards.mineLegend {} },
    object "empP2a" { at = {-7.5, 6.5, 21.18}, object "p2aBase" { mural { size = {13.6, 10}, depth = 0.4, face = "stone", border = "pale" } } },
    object "empP3a" { at = {7.5, 6.5, 21.18},
      object "p3aBase" { mural { size = {10.4, 10.4}, depth = 0.4, face = "stone", border = "pale" },
        -- The screen over the right field, which sinks into the floor once the left one is done.
        object "p3aCover" { at = {0, 0, -1.05}, slides = {0, -11.6, 0}, frames = 24,
          block { at = {0, -5, 0}, size = {10, 10, 0.6}, color = "stone", tone = 1.1 },
          -- What lowers it: the field to the left with every crystal of its rings lit.
          group { at = {0, 1, -0.31}, scale = 2.2, boards.litRings { rings = {{"red", 1}, {"blue", 2}, {"green", 2}}, width = 3, height = 1.3 } } } } },
    object "triangleBase" { at = {0.8, 4.6, 21.18},
      niche({0, 0, 0}, "triangleDoor", item "item_triangle" { at = {0, -0.2, -0.4}, pose = {0, 0, 0, -38.6, 24.6, -150.1, 16.5},
        tile { corners = 3, size = 2.2, depth = 0.4, color = "gold" } },
        boards.litRings { rings = {{"red", 1}, {"blue", 3}, {"green", 2}, {"violet", 1}} }),
      object "trianglePickup" { at = {0, -0.2, -0.6}, from = "camHouseLItem", touch = { size = {2.6, 2.6, 1} } } },
  },
  object "empP2" { at = {-32.5, 6.5, 75.14},
    object "mine2Holder" {
      boards.mineField { prefix = "mine2b", from = "camP2a", size = {12.4, 8.6}, inks = {"red", "blue", "green"},
        buttons = {{-3.2, 1.6}, {-4.8, 0}, {-3.2, -1.6}, {-1.6, 0}, {0, 1.6}, {0, -1.6}, {1.6, 0}, {3.2, 1.6}, {4.8, 0},
                   {3.2, -1.6}, {-1.6, 3.1}, {1.6, 3.1}, {0, -3.4}},
        rings = { {{"m2Solo1", {-3.2, 0}}}, {{"m2double1_1", {-0.5, 0}}, {"m2double1_2", {0.5, 0}}},
                  {{"m2double2_1", {2.7, 0}}, {"m2double2_2", {3.7, 0}}} } } } },
  object "empP3" { at = {-17.5, 6.5, 75.14},
    object "mine3Holder" {
      boards.mineField { prefix = "mine3b", from = "camP3a", size = {9.4, 9.4}, inks = {"red", "blue", "green", "violet"},
        buttons = {{-1.6, 3.2}, {0, 1.6}, {1.6, 3.2}, {3.2, 1.6}, {1.6, 0}, {3.2, -1.6}, {1.6, -3.2}, {0, -1.6}, {-1.6, -3.2},
                   {-3.2, -1.6}, {-1.6, 0}, {-3.2, 1.6}},
        rings = { {{"m3Solo1_1", {-1.6, 1.6}}}, {{"m3triple1_1", {1.6, 2.1}}, {"m3triple1_2", {1.17, 1.35}}, {"m3triple1_3", {2.03, 1.35}}},
                  {{"m3double1_1", {1.1, -1.6}}, {"m3double1_2", {2.1, -1.6}}}, {{"m3Solo1_2", {-1.6, -1.6}}} } } } },

  -- The right fork -------------------------------------------------------------------------------------------------
  view "camFork0" { at = {40, 8.5, 12}, look = {40, 5, 50} },
  zoom "right1Zoom" { at = {26, 5.5, 53}, size = {9, 11, 2}, from = "camFork0" },
  zoom "right2Zoom" { at = {55, 6, 49}, size = {9, 12, 2}, from = "camFork0" },
  paving { at = {40, 0.03, 38}, size = {34, 20}, stone = 6, worn = 0.4 },
  -- Banners and snow beside the doors, on the room's left, which its door leaves clear, and pines beyond its roof.
  banner { at = {47, 12, 49.15}, size = {3, 7} },
  each({17.5, 34.5}, function(x) return banner { at = {x, 17, 53.15}, size = {3.4, 9} } end),
  drift { at = {47.5, 0, 48.4}, size = {4.5, 1, 2.2} }, drift { at = {36, 0, 52.4}, size = {6, 1.2, 2.4} },
  drift { at = {15.5, 0, 52.4}, size = {5, 1.1, 2.2} },
  grove { points = {{50, 80, 28}, {57, 92, 34}, {66, 84, 30}} },
  drift { at = {47, 0, 30}, size = {6, 1.2, 3.5} },

  -- The right room: its door opens to the bowtie key.
  room(44, 66, 50, 72, 16, {8.4, 12.4}, 6),
  view "camRoomRDoor" { at = {55, 7, 40}, look = {55, 6, 50} },
  object "empRoomRDoor" { at = {55, 0, 49.2},
    door "roomRDoor" { size = {8.2, 12.2, 0.8}, slides = {8.4, 0, 0}, color = "dark", from = "camRoomRDoor",
      group { at = {0, 6, -0.45}, mural { size = {2.4, 2.4}, depth = 0.1 } },
      socket "keyPlace" { at = {0, 6, -0.6}, size = 1.6, sign = "key", from = "camRoomRDoor", touch = 0.4 },
      item "keyPlaced" { at = {0, 6, -0.9}, pose = {0, 0, 0, -32.9, 33, 22.8, 17}, group { turn = {0, 0, 90}, key { stone = "blue" } } } } },
  zoom "goInHouse2Zoom" { at = {55, 6, 51.5}, size = {8, 12, 2}, from = "camRoomRDoor" },
  view "camP2bVia1" { at = {55, 7.5, 48}, look = {55, 3, 61} },
  object "p2bBoard" { at = {55, 0, 61},
    (function()
      local table, parts = boards.aimBoard(plan(plan2, { prefix = "p2b", from = "camP2b", view = "camP2b", viewFrom = {11.6, 72} }))
      return { object "p2Bottom" { table }, parts }
    end)() },
  zoom "roomRItemZoom" { at = {55, 5, 71}, size = {5, 5, 1}, from = "camP2b" },
  group { at = {55, 1.25, 71.17}, scale = 0.8, boards.aimLegend {} },
  view "camRoomRItem" { at = {55, 6.5, 63}, look = {55, 4.6, 71} },
  object "hexBase" { at = {55, 4.6, 71.18},
    niche({0, 0, 0}, "hexItemDoor", item "item_hex" { at = {0, -0.2, -0.4}, pose = {0, 0, 0, 36.13, -122.2, -0.7, 20},
      tile { corners = 6, size = 2.2, depth = 0.4, color = "turquoise" } }, boards.fullCapsules { heights = heightsFromLeft(plan2) }),
    object "hexPickup" { at = {0, -0.2, -0.6}, from = "camRoomRItem", touch = { size = {2.6, 2.6, 1} } } },
  -- The second note, on a dark stone beside the table, where it stands out from the snow.
  block { at = {61.2, 0, 67.4}, size = {2.8, 0.6, 2.2}, color = "dark", bevel = 0.12, top = false },
  note "note2" { at = {61.2, 0.65, 67.4}, turn = {-80, -30, 0}, from = "camP2b" },

  -- The right house: two boards of pointers, the fourth risen from under the floor, and the portal key.
  object "house2" { at = {26, 0, 54},
    room(-16, 16, 0, 46, 22, {8.4, 12.4}, 4.6, {-9.8, 9.8, 25, 39}),
    view "camHouseRDoor" { at = {0, 7, -14}, look = {0, 6.5, 0} },
    object "empDoorHouseR" { at = {0, 0, -0.8},
      door "doorHouseR" { size = {8.2, 12.2, 0.8}, slides = {0, 12.4, 0}, color = "dark",
        group { at = {0, 6, -0.45}, mural { size = {2.6, 2.6}, depth = 0.1 } },
        socket { at = {0, 6, -0.6}, size = 1.8, corners = 6 },
        object "hexPlaced" { at = {0, 6, -0.85}, tile { corners = 6, size = 1.6, depth = 0.3, color = "turquoise" } } } },
    object "hexPlace" { at = {0, 6, -1.5}, from = "camHouseRDoor", touch = { size = {2.4, 2.4, 1} } },
    zoom "houseRZoom" { at = {0, 6, 1}, size = {8, 12, 2}, from = "camHouseRDoor" },
    view "camHouseR" { at = {0, 10, 3}, look = {0, 4, 26} },
    zoom "p3bZoom" { at = {0, 3, 11}, size = {10, 6, 9}, from = "camHouseR" },
    zoom "p4bZoom" { at = {0, 3, 32}, size = {16, 6, 12}, from = "camHouseR" },
    zoom "houseRItemZoom" { at = {0, 4.6, 45}, size = {11, 5, 1}, from = "camHouseR" },
    view "camHouseRItem" { at = {0, 11.5, 32.5}, look = {0, 4.4, 45.2} },
    view "camP3bAction" { at = {-7, 15, 11}, look = {0, 3, 30} },
    object "p3bBoard" { at = {0, 0, 11},
      (function()
        local table, parts = boards.aimBoard(plan(plan3, { prefix = "p3b", from = "camP3b", view = "camP3b", viewFrom = {13.5, 70} }))
        return { table, parts }
      end)() },
    -- The screen before the fourth board, which sinks into the floor once the third is done; then the board rises
    -- behind it. Until then it takes the presses that would reach the fourth board's place.
    object "p4bCover" { at = {0, 0, 23.5}, slides = {0, -8.3, 0}, frames = 24, from = "camHouseR",
      block { size = {18, 8, 0.8}, color = "stone", tone = 1.05 },
      block { at = {0, 8, 0}, size = {18.6, 0.5, 1.2}, color = "pale" },
      boards.aimLegend { at = {0, 4.2, -0.42} },
      -- What lowers it: the board before it with its three capsules full, and then the fourth board rising.
      group { at = {-6.5, 3.4, -0.42},
        mural { size = {3.4, 3.4}, depth = 0.12, face = "slate", border = "dark" },
        each({ {-0.9, 1}, {0, 2}, {0.9, 1} }, function(c)
          return { box { at = {c[1], -1.1 + 0.55 * c[2], -0.16}, size = {0.5, 1.1 * c[2], 0.06}, color = "violet", glow = 0.5 },
                   frame { at = {c[1], -1.1 + 0.55 * c[2], -0.13}, size = {0.6, 1.1 * c[2] + 0.1}, width = 0.08, depth = 0.05, color = "pale" } }
        end) },
      group { at = {6.5, 3.4, -0.42},
        mural { size = {3.4, 3.4}, depth = 0.12, face = "slate", border = "dark" },
        group { at = {0, 0.55, -0.14}, glyph { sign = "arrow", size = 1.4, coat = 2, color = "pale" } },
        box { at = {0, -0.85, -0.16}, size = {2.6, 0.5, 0.08}, color = "dark", tone = 1.2 },
        each(0, 6, function(i) return box { at = {-1.05 + 0.35 * i, -0.85, -0.22}, size = {0.16, 0.16, 0.04}, color = "yellow", glow = 0.6 } end) } },
    -- The hatch in the floor that the fourth board rises through.
    group { at = {0, 0.06, 32}, turn = {90, 0, 0}, frame { size = {18.4, 13.4}, width = 0.45, depth = 0.08, color = "dark" } },
    -- Deep enough that not even its tallest capsules show through the floor before it rises.
    object "empP4bBase" { at = {0, -7.5, 32}, slides = {0, 7.5, 0}, frames = 48, eased = true,
      object "p4bBoard" {
        (function()
          local table, parts = boards.aimBoard(plan(plan4, { prefix = "p4b", from = "camP4b", view = "camP4b", viewFrom = {19.5, 72} }))
          return { table, parts }
        end)() } },
    object "portalKeyBase" { at = {3, 4.6, 45.18},
      niche({0, 0, 0}, "portalKeyItemDoor", item "item_portalKey" { at = {0, -0.2, -0.4}, pose = {0, 0, 0, -13, -10.5, -45.3, 15}, portalKey {} },
        boards.fullCapsules { heights = heightsFromLeft(plan4) }),
      object "portalKeyPickup" { at = {0, -0.2, -0.6}, from = "camHouseRItem", touch = { size = {2.6, 2.6, 1} } } },
    group { at = {-10, 4.6, 45.17}, scale = 0.8, boards.aimLegend {} },
    -- The note sealed in the niche beside the portal key's, under a slab carved with what lifts it: the three boards
    -- that have tall capsules, each with every one of its pointers on a tall capsule, all at once; the short ones
    -- stand empty. Plain stone, with no handle: nothing on it is pressed or dragged.
    group { at = {-3, 4.6, 45.18}, mural { size = {4.4, 4.4}, depth = 0.5, face = "dark", border = "pale" } },
    object "noteHider" { at = {-3, 2.8, 44.4}, slides = {0, 3.8, 0}, frames = 24, from = "camHouseRItem",
      block { size = {3.6, 3.6, 0.4}, color = "stone", tone = 1.1 },
      group { at = {0, 1.8, -0.21},
        mural { size = {3.4, 3.4}, depth = 0.04, face = "slate", border = "stone" },
        boards.allOnTall { at = {0, 0, -0.04}, plans = {plan2, plan3, plan4} } } },
  },
  jar "pot47" { at = {14, 0, 92}, shards = {"pot47_1", "pot47_2", "pot47_3"}, from = "camHouseR" },
  note "note3" { at = {23, 4.6, 98.9}, turn = {0, 0, 8}, from = "camHouseRItem" },
  jar "pot6" { at = {-28.5, 0, 69}, shards = {"pot6_1", "pot6_2", "pot6_3", "pot6_4"}, from = "camHouseL" },
}
