-- The last two courts: the court of the shape rings before the portal gate, which shows where the shapes belong, and
-- behind it the court of the maze column and the portal.

-- Where a ring's eight slots are: the first straight up, then clockwise.
local ringRadius = 3.2
local function slotAt(k, z) return clock(45 * k, ringRadius, z) end

local shapeLooks = {
  square = function(size, o) return plate { points = rectangle(size, size, size * 0.08), depth = o.depth, bevel = o.bevel, color = o.color } end,
  circle = function(size, o) return disc { radius = size * 0.55, depth = o.depth, bevel = o.bevel, sides = 20, color = o.color } end,
  triangle = function(size, o) return plate { at = {0, -size * 0.12, 0}, points = regular(3, size * 0.72), depth = o.depth, bevel = o.bevel, color = o.color } end,
  pentagon = function(size, o) return plate { points = regular(5, size * 0.6), depth = o.depth, bevel = o.bevel, color = o.color } end,
}

-- A shape that the finger takes round its ring.
local function ringShape(kind, from)
  return object(kind) { at = {0, ringRadius, 0}, from = from, touch = 0.45,
    shapeLooks[kind](1.5, { depth = 0.45, bevel = 0.12, color = "gold" }),
    disc { at = {0, 0, -0.45}, radius = 0.22, depth = 0.08, sides = 8, color = "turquoise", glow = 0.5 } }
end

-- A ring of stone on a wall, with its groove, its eight slots and two shapes. Each shape rides on a pivot at the
-- ring's middle, which a rising value turns clockwise, as the finger goes.
local function shapeRing(o)
  return object(o.name) { at = o.at, turn = o.turn,
    disc { radius = 5, depth = 0.9, bevel = 0.2, sides = 32, color = "stone" },
    disc { at = {0, 0, -0.9}, radius = ringRadius + 0.55, hole = ringRadius - 0.55, depth = 0.06, sides = 32, color = "slate" },
    -- Cut into the stone inside the groove, not raised from it: the shapes go round either way, and never past each
    -- other.
    group { at = {0, 0.3, -0.92}, each({{-0.42, "anticlockwise"}, {0.42, "clockwise"}}, function(g)
      return glyph { at = {g[1], 0, 0}, sign = g[2], size = 0.7, color = "ink" }
    end) },
    group { at = {0, -0.45, -0.92}, shapeLooks.circle(0.4, { depth = 0.02, color = "ink" }),
            group { at = {0.5, 0, 0}, shapeLooks.circle(0.4, { depth = 0.02, color = "ink" }) },
            group { at = {0.25, 0, -0.02}, box { size = {0.08, 0.5, 0.02}, color = "trim" } } },
    each(0, 7, function(k)
      return object(o.slots .. (k + 1)) { at = slotAt(k, -0.96),
        disc { radius = 0.95, hole = 0.8, depth = 0.06, sides = 16, color = "pale" } }
    end),
    each(o.shapes, function(shape)
      return object(shape[1]) { at = {0, 0, -0.96}, turns = {0, 0, -360}, ringShape(shape[2], o.camera) }
    end),
    view(o.camera) { at = {0, 0.6, -13.5}, look = {0, 0, 0} },
  }
end

-- The court of the rings --------------------------------------------------------------------------------------------

local ringsCourt = {
  view "camFork3Via1" { at = {0, 7.5, 44}, look = {0, 7.5, 60} },
  view "camFork3Via2" { at = {0, 8, 47.5}, look = {0, 7.5, 70} },
  view "camFork3" { at = {0, 8, 50}, look = {0, 7, 88} },
  paving { at = {0, 0, 66}, size = {18, 44}, worn = 0.2 },
  each({-1, 1}, function(side) return wall { at = {side * 22, 0, 66}, turn = side * 90, size = {44, 15, 2.4}, course = 2.6, top = "snow" } end),
  drift { at = {-14, 0, 52}, size = {7, 1.4, 4} }, drift { at = {15, 0, 56}, size = {6, 1.3, 4} },
  block "Cube" { at = {-7, 0, 82}, size = {2.6, 2.6, 2.6}, color = "stone", top = "snow" },
  jar "pot03" { at = {-4.2, 0, 81}, shards = {"pot03_1", "pot03_2", "pot03_3", "pot03_4"}, from = "camFork3" },

  stele { at = {-15, 0, 70}, turn = -90, size = {12, 14, 2} },
  stele { at = {15, 0, 70}, turn = 90, size = {12, 14, 2} },
  shapeRing { name = "rotator1", at = {-15, 7.5, 70}, turn = -90, camera = "camFork3L", slots = "empR1Slot",
              shapes = { {"empR1Square", "square"}, {"empR1Circle", "circle"} } },
  shapeRing { name = "rotator2", at = {15, 7.5, 70}, turn = 90, camera = "camFork3R", slots = "empR2Slot",
              shapes = { {"empR2Triangle", "triangle"}, {"empR2Pentagon", "pentagon"} } },
  zoom "fork3LZoom" { at = {-15.5, 7.5, 70}, turn = -90, size = {10.5, 10.5, 2}, from = "camFork3" },
  zoom "fork3RZoom" { at = {15.5, 7.5, 70}, turn = 90, size = {10.5, 10.5, 2}, from = "camFork3" },
  view "camFork3LVia1" { at = {-3, 8, 58}, look = {-14, 7.5, 70} },
  view "camFork3RVia1" { at = {3, 8, 58}, look = {14, 7.5, 70} },

  -- The portal gate, which rises into its wall. It shows the eight slots of a ring and where each shape rests.
  object "portalGateFrame" { at = {0, 0, 88},
    wall { at = {0, 0, 1.4}, size = {44, 30, 3}, openings = {{12, 14}}, course = 2.8, top = "snow" },
    doorway { opening = {12, 14}, depth = 4.4, sign = "portal" },
    group { at = {0, 30.8, 1.4}, frieze { at = {0, -3, -1.6}, length = 40, height = 1.2 } },
    group { at = {0, 16.5, -2.4}, icicles { length = 17, size = 1.1 } },
    each({-1, 1}, function(side) return banner { at = {side * 12, 26, -0.15}, size = {3, 9}, sign = "portal" } end),
    door "portalGate" { at = {0, 0, 1.4}, size = {12, 14, 1.4}, slides = {0, 14.4, 0}, eased = false, color = "dark",
      group { at = {0, 7.4, -0.72},
        mural { size = {10, 10}, face = "pale", border = "trim", depth = 0.2 },
        disc { at = {0, 0, -0.02}, radius = ringRadius + 0.5, hole = ringRadius - 0.5, depth = 0.04, sides = 32, color = "stone" },
        object "Cylinder" { at = {0, 0, -0.02}, disc { radius = 1, depth = 0.25, sides = 12, color = "stone" } },
        each(0, 7, function(k)
          return object("empHSlot" .. (k + 1)) { at = slotAt(k, -0.06), disc { radius = 0.9, hole = 0.76, depth = 0.05, sides = 16, color = "dark" } }
        end),
        each({{"squareHint", "square", 4}, {"circleHint", "circle", 1}, {"triangleHint", "triangle", 3}, {"pentagonHint", "pentagon", 7}}, function(h)
          local name, kind, slot = table.unpack(h)
          return object(name) { at = slotAt(slot, -0.06), shapeLooks[kind](1.3, { depth = 0.12, bevel = 0.04, color = "trim" }) }
        end),
      } },
    snowDrop "V3SnowDrop" { at = {0, 14.8, -1.2}, width = 12 },
  },
  object "Cone" { at = {0, 31.6, 89.4}, cylinder { radius = 2, height = 4, taper = 0, sides = 8, color = "pale", top = "snow" } },
  zoom "hintGateZoom" { at = {0, 7, 87}, size = {12, 14, 1}, from = "camFork3" },
  view "camHintGate" { facing = "portalGate", shift = {0, 0.4, 0} },
  view "camHintGateAction" { at = {0, 10.5, 61}, look = {0, 9, 88} },
  zoom "puzzle5Zoom" { at = {-5, 7, 106}, size = {8, 14, 8}, from = "camHintGate" },
  zoom "portalZoom" { at = {7, 8, 127}, size = {18, 16, 4}, from = "camHintGate" },
  view "camPortalVia1" { at = {0, 8, 91}, look = {0, 7, 112} },
}

-- The maze column -------------------------------------------------------------------------------------------------------

-- Its board runs round all four faces, four columns to a face, each face numbered row by row from its top left; the
-- shape rounds the corners. Each face has its own arrows, and any of them moves the shape.
local step, half = 1.3, 3
local boardMiddle = 7.8
local right = { {6, 0}, {8, 0}, {14, 0}, {0, 1}, {4, 1}, {10, 1}, {0, 2}, {8, 2}, {4, 3}, {6, 3}, {9, 3}, {12, 3}, {14, 3} }
local below = { {13, 0}, {5, 1}, {10, 1} }

local cornerMarks = { {"star", "gold"}, {"moon", "pale"}, {"leaf", "green"}, {"drop", "turquoise"} }

local function columnFace(k)
  local function at(column, y, z) return {(column - 1.5) * step, boardMiddle + (1.5 - y) * step, z or 0} end
  local function ours(list)
    return each(list, function(w) return w[1] // 4 == k and {w[1] % 4, w[2]} or nil end)
  end
  local set = k + 1
  return group { turn = -90 * k, group { at = {0, 0, -half},
    plate { at = {0, boardMiddle, 0}, size = {2 * half, 4 * step + 0.3}, depth = 0.1, bevel = 0, color = "slate" },
    each(0, 15, function(i)
      local column, y = i % 4, i // 4
      return { patch { at = at(column, y, -0.1), points = rectangle(step * 0.9, step * 0.9, step * 0.12), color = "ink", tone = 1.3 },
               object("empP5Slot" .. (16 * k + 4 * y + column + 1)) { at = at(column, y, -0.1) } }
    end),
    each(ours(right), function(w) return group { at = {0, boardMiddle, -0.1}, wallRight(w[1], w[2], 4, 4, step) } end),
    each(ours(below), function(w) return group { at = {0, boardMiddle, -0.1}, wallBelow(w[1], w[2], 4, 4, step) } end),
    -- Its top and bottom edges stop the shape; its sides lead on round the corners.
    each({-1, 1}, function(side)
      return box { at = {0, boardMiddle + side * 2 * step, -0.1 - step * 0.14}, size = {2 * half, step * 0.22, step * 0.28}, bevel = 0.04, color = "snow" }
    end),
    -- Each corner bears its own sign on both faces that meet there, at the head and the foot of the edge.
    each({{-1, (k + 3) % 4 + 1}, {1, k + 1}}, function(c)
      local side, corner = table.unpack(c)
      local mark = cornerMarks[corner]
      return { each({boardMiddle + 2 * step + 0.75, boardMiddle - 2 * step - 0.65}, function(y)
        return glyph { at = {side * (half - 0.55), y, -0.02}, sign = mark[1], size = 0.85, weight = 0.16, color = mark[2], glow = 0.3 }
      end),
        -- An arrow beside the head's sign: the shape that leaves by this edge goes on round the corner, onto the face
        -- that bears the same sign.
        glyph { at = {side * (half - 1.6), boardMiddle + 2 * step + 0.75, -0.02}, turn = {0, 0, -90 * side}, sign = "arrow", size = 0.6, color = mark[2], glow = 0.3 } }
    end),
    each(0, 3, function(y) return object("empP5Edge" .. (4 * k + y + 1)) { at = {half, boardMiddle + (1.5 - y) * step, -0.1} } end),
    cylinder { at = {half, boardMiddle - 2 * step, 0}, radius = 0.16, height = 4 * step, sides = 6, color = "slate" },
    k == 0 and group { at = at(2, 1, -0.1), mazeShape("p5movable", step) },
    k == 2 and group { at = at(2, 2, -0.1), mazeEnd(step) },
    -- Amid each face's arrows, the shape that they move, wherever on the column it is.
    group { at = {0, 3.5, -0.08}, disc { radius = 0.3, hole = 0.16, depth = 0.04, sides = 12, color = "ink" } },
    object("empP5B" .. set) { at = {0, 3.5, -0.05},
      arrowPad { names = {"p5s" .. set .. "b2", "p5s" .. set .. "b3", "p5s" .. set .. "b1", "p5s" .. set .. "b4"}, spread = 0.95, size = 0.8,
                 camera = "camPuzzle5" } },
    -- The face with the end has a cupboard in its head: the key of the portal.
    k == 2 and {
      -- A box on the face, open at the front, which the door closes.
      group { at = {0, 12.3, 0},
        patch { points = rectangle(2.6, 2), color = "black" },
        each({-1, 1}, function(side)
          return { box { at = {side * 1.45, 0, -0.45}, size = {0.3, 2.6, 0.9}, color = "pale" },
                   box { at = {0, side * 1.15, -0.45}, size = {3.2, 0.3, 0.9}, color = "pale" } }
        end) },
      object "empP5Door" { at = {-1.3, 12.3, -0.9},
        object "p5Door" { turns = {0, 110, 0}, eased = true,
          plate { at = {1.3, 0, 0}, size = {2.6, 2}, depth = 0.16, bevel = 0.05, color = "stone" },
          glyph { at = {1.3, 0, -0.16}, sign = "key", size = 1.3, color = "trim" } } },
      zoom "portalKeyPickup" { at = {0, 12.3, -0.6}, size = {2.4, 1.8, 1}, from = "camPuzzle5" },
    } or nil,
  } }
end

-- How the key looks in the hand: its tablet with the lines of a board.
local function keyTablet()
  return group { at = {0, 0, -0.62}, plate { at = {0, 0, 0.12}, size = {2.4, 2.4}, depth = 0.12, color = "slate" },
                 each(0, 5, function(i)
                   local at = -1.05 + i * 0.42
                   return { stroke { points = {{at, -1.05}, {at, 1.05}}, width = 0.05, color = "ink" },
                            stroke { points = {{-1.05, at}, {1.05, at}}, width = 0.05, color = "ink" } }
                 end),
                 frame { size = {2.1, 2.1}, width = 0.1, depth = 0.1, color = "snow" } }
end

local mazeColumn = {
  object "p5Base" { at = {-5, 0, 106},
    block { size = {2 * half + 1.4, 1.2, 2 * half + 1.4}, color = "dark", tone = 1.15, top = "snow" },
    block { size = {2 * half, 13.8, 2 * half}, color = "stone", shade = 0.18 },
    block { at = {0, 13.8, 0}, size = {2 * half + 1, 1, 2 * half + 1}, color = "pale", top = "snow" },
    columnFace(0), columnFace(1), columnFace(2), columnFace(3),
    object "empP5Base" { at = {0, boardMiddle, 0},
      view "camPuzzle5" { at = {0, 0.2, -11.6}, look = {0, 0, 0} } },
  },
  item "item_portalKey" { at = {-5, 12.3, 109.4}, turn = 180, scale = 0.75, pose = {0, 0, 0, 45.736, -140.012, -75.873, 8},
    portalKey {}, keyTablet() },
  view "camPuzzle5Action" { at = {-5, 12.8, 119}, look = {-5, 12, 109} },
}

-- The portal -------------------------------------------------------------------------------------------------------

-- The key's own maze lies on its face, and the stand has an arrow on each side of the socket.
local keyMaze = group { at = {0, 0, -0.62},
  mazeBoard { columns = 5, rows = 5, step = 0.42, shape = "pSecretMovable", start = {4, 4}, finish = {0, 3},
              right = {{0, 1}}, below = {{4, 0}, {0, 3}}, marker = function(x, y) return "empPS" .. (25 - y - 5 * x) end } }

local portalCourt = {
  paving { at = {0, 0, 114}, size = {30, 52}, worn = 0.15 },
  each({-1, 1}, function(side) return wall { at = {side * 22, 0, 114}, turn = side * 90, size = {52, 15, 2.4}, course = 2.6, top = "snow" } end),
  wall { at = {0, 0, 141}, size = {46, 16, 2.4}, course = 2.6, top = "snow" },
  drift { at = {14, 0, 96}, size = {7, 1.3, 5} }, drift { at = {-17, 0, 130}, size = {8, 1.5, 5} }, drift { at = {16, 0, 134}, size = {6, 1.2, 4} },
  each({-1, 1}, function(side) return brazier { at = {7 + side * 9.5, 0, 117} } end),
  mazeColumn,

  group { at = {7, 0, 128},
    gatePortal { gate = "portal", target = "placeKey", keyCamera = "camPortal", stand = {6.6, 6.6}, keyParts = keyMaze,
      gateParts = onGateStand { arrowPad { names = {"secretButton2", "secretButton4", "secretButton1", "secretButton3"}, spread = 2.2,
                                           size = 0.9, camera = "camNote3" } } },
    zoom "finishClick" { at = {0, 8.6, -2}, size = {8.6, 8.6, 1}, from = "camPortal" },
    -- The third note lies in the stand under a lid.
    onGateStand { group { at = {-2.45, -2.45, 0},
      patch { points = rectangle(1.5, 1.5), color = "black" },
      note "note3" { at = {0, 0, -0.08}, scale = 0.55, from = {"camNote3", "camPortal"} },
      object "note3Hider" { at = {-0.75, 0, -0.12}, turns = {0, 115, 0}, eased = true,
        plate { at = {0.75, 0, 0}, size = {1.5, 1.5}, depth = 0.14, bevel = 0.04, color = "stone" } } } },
    view "camNote3" { facing = "portalKeyPlaced", distance = 6.8 },
    view "camPortalFinish" { at = {0, 12.5, -19}, look = {0, 8.6, 0} },
  },
  view "camPortal" { at = {7, 10.5, 101}, look = {7, 8.2, 128} },
}

return { ringsCourt, portalCourt }
