-- The upper left house: the wheel that lowers the maze's cover, and the maze of four turning tiles, whose mover frees
-- the bottom key. Written in the house's frame: its floor at y = 0, its back wall's face at z = 6.4.

local back, side = 6.35, 6.35

-- A tile with one way out of its middle, which looks down the board at the rest of its turn.
local function mazeTile(name, at)
  return object(name) { at = at, axis = "z", from = "camMine2", touch = 0.05,
    plate { size = {2.2, 2.2}, depth = 0.35, color = "pale" },
    frame { at = {0, 0, -0.35}, size = {2, 2}, width = 0.1, depth = 0.06, color = "bronze" },
    plate { at = {0, -0.55, -0.35}, size = {0.8, 1.1}, depth = 0.05, color = "black" },
    disc { at = {0, 0, -0.4}, radius = 0.58, hole = 0.4, depth = 0.06, color = "gold" },
    plate { at = {0, -0.95, -0.42}, points = {{-0.36, 0.14}, {0.36, 0.14}, {0, -0.16}}, depth = 0.05, color = "turquoise", glow = 0.3 } }
end

-- It goes in as it is pressed and comes back out.
local function pushButton(name, at, angle)
  return { socket { at = at, size = 1.3 },
           button(name) { at = at, turn = {0, 0, angle}, size = 1.2, sign = "arrow", ink = "gold", color = "stone", from = "camMine2",
             frames = 24, motion = function(t) return {0, 0, 0.3 * (t < 0.15 and t / 0.15 or math.max(0, 1 - (t - 0.15) / 0.35))} end } }
end

local function pad(at, sign)
  return group { at = at, disc { radius = 1, depth = 0.3, color = "stone" }, disc { at = {0, 0, -0.3}, radius = 0.75, hole = 0.55, depth = 0.06, color = "gold" },
                 sign and glyph { at = {0, 0, -0.32}, sign = sign, size = 0.9, color = "ink" } }
end

-- The rule's pictures: a tile of the maze drawn small, its way out turned from pointing down, with the ball or without.
local function hintTile(at, way, ball)
  return group { at = {at[1], at[2], -0.05}, scale = {0.47, 0.47, 1},
    plate { size = {2.2, 2.2}, depth = 0.08, color = "pale" },
    group { turn = {0, 0, way},
      plate { at = {0, -0.55, -0.08}, size = {0.8, 1.1}, depth = 0.04, color = "black" },
      plate { at = {0, -0.95, -0.12}, points = {{-0.36, 0.14}, {0.36, 0.14}, {0, -0.16}}, depth = 0.03, color = "turquoise", glow = 0.3 } },
    disc { at = {0, 0, -0.12}, radius = 0.58, hole = 0.4, depth = 0.03, color = "gold" },
    ball and group { at = {0, 0, -0.13}, disc { radius = 0.34, depth = 0.04, color = "gold", glow = 0.25 } } }
end
local function arrowMark(at, turn)
  return group { at = {at[1], at[2], -0.06}, turn = {0, 0, turn}, glyph { sign = "arrow", size = 0.55, color = "gold", glow = 0.3 } }
end
local function check(at)
  return group { at = {at[1], at[2], -0.06}, stroke { points = {{-0.2, 0}, {-0.05, -0.17}, {0.22, 0.2}}, width = 0.09, color = "white", glow = 0.3 } }
end
local function cross(at)
  return group { at = {at[1], at[2], -0.06}, glyph { sign = "cross", size = 0.5, weight = 0.16, color = "trim", glow = 0.3 } }
end

local cells = { {-1.2, -1.2}, {1.2, -1.2}, {-1.2, 1.2}, {1.2, 1.2} }
local function marker(name, at) return object(name) { at = {at[1], at[2], -1.05} } end

return {
  view "camTopLeftIn" { at = {0, 7.2, -5}, look = {0, 6.2, back} },
  -- Where the wheel shows what it opens: the whole board, its rule above it and the key beside it, in the room.
  view "camActions2" { at = {1.8, 7.6, -6.2}, look = {0.2, 7.4, back} },
  jar "pot2" { at = {5.2, 0, 3.4}, shards = {"pot2_1", "pot2_3"}, from = "camTopLeftIn" },

  -- The wheel, on the left wall.
  group { at = {-side, 0, 2.6}, turn = -90,
    object "wheel1Holder" { at = {0, 6.2, 0},
      disc { radius = 2.9, depth = 0.35, color = "dark", tone = 1.2 },
      glyph { at = {-2.2, 2.3, -0.4}, sign = "clockwise", size = 1.4, color = "gold", glow = 0.3 },
      wheel "leftWheelStart" { at = {0, 0, -0.4}, radius = 2.2, turns = {0, 0, -300}, from = "camTopWheel", touch = 0.2 } },
    view "camTopWheel" { at = {0, 6.6, -7.4}, look = {0, 6.2, 0} },
  },
  zoom "topLeftZoom" { at = {-side + 0.5, 6.2, 2.6}, size = {1.6, 6, 6}, from = "camTopLeftIn" },

  -- The maze, on the back wall, under its cover.
  object "empP1" { at = {0, 0, back},
    object "p1Holds" { at = {0, 6.6, 0},
      plate { at = {0, -1.1, 0.05}, size = {9.6, 7.6}, depth = 0.3, color = "slate" },
      frame { at = {0, -1.1, -0.25}, size = {9.6, 7.6}, width = 0.3, depth = 0.2, color = "bronze" },
      pad({-3.7, -1.2, -0.2}, false), pad({3.7, 1.2, -0.2}, "key"),
      -- The way from the start pad to the end pad, painted faintly under the tiles.
      group { at = {0, 0, -0.26}, stroke { points = {{-3.7, -1.2}, {-2.3, -1.2}}, width = 0.3, color = "dark" },
              stroke { points = {{2.3, 1.2}, {3.7, 1.2}}, width = 0.3, color = "dark" } },
      mazeTile("p1Roto1", {cells[1][1], cells[1][2], -0.2}), mazeTile("p1Roto2", {cells[2][1], cells[2][2], -0.2}),
      mazeTile("p1Roto3", {cells[3][1], cells[3][2], -0.2}), mazeTile("p1Roto4", {cells[4][1], cells[4][2], -0.2}),
      marker("empP1_3", cells[1]), marker("empP1_5", cells[2]), marker("empP1_7", cells[3]), marker("empP1_9", cells[4]),
      marker("empP1_start", {-3.7, -1.2}), marker("empP1_end", {3.7, 1.2}),
      -- Markers of places that this maze does not have.
      each({"empP1_2", "empP1_4", "empP1_6", "empP1_8", "empP1_10", "empP1_11"}, function(name) return object(name) { at = {0, -1.2, -1.05} } end),
      object "p1Mover" { at = {-3.7, -1.2, -1.05}, ball { radius = 0.5, sides = 14, color = "gold", glow = 0.25 } },
      pushButton("p1B4", {-2.7, -3.7, -0.2}, 90), pushButton("p1B1", {-0.9, -3.7, -0.2}, 180),
      pushButton("p1B3", {0.9, -3.7, -0.2}, 0), pushButton("p1B2", {2.7, -3.7, -0.2}, -90),
    },
  },
  -- Above the maze, its rule, in three pictures: the ball passes where the ways out of two tiles meet tip to tip, not
  -- where only one of them points at the other, and the tile that it stands in still turns.
  group { at = {-1.0, 11.2, back}, mural { size = {6.8, 2.8}, face = "slate", border = "bronze",
    each({-1.14, 1.14}, function(x) return box { at = {x, 0, -0.05}, size = {0.08, 2.6, 0.06}, color = "bronze" } end),
    group { at = {-2.28, 0, 0}, hintTile({-0.54, -0.3}, 90, true), hintTile({0.54, -0.3}, -90, false),
            arrowMark({-0.1, 0.82}, -90), check({0.62, 0.84}) },
    group { at = {0, 0, 0}, hintTile({-0.54, -0.3}, 90, true), hintTile({0.54, -0.3}, 180, false),
            arrowMark({-0.1, 0.82}, -90), cross({0.62, 0.84}) },
    group { at = {2.28, 0, 0}, hintTile({-0.54, -0.3}, -90, true), hintTile({0.54, -0.3}, 0, true),
            group { at = {0, 0.82, -0.06}, glyph { sign = "anticlockwise", size = 0.55, color = "gold", glow = 0.3 } } } } },
  -- The bottom key, in a niche above the end pad.
  group { at = {3.7, 10.6, back}, plate { size = {2.2, 2}, depth = 0.4, color = "black" } },
  item "item_DoorBottom" { at = {3.7, 10.6, back - 0.35}, turn = {0, 0, 30}, pose = {0, 0, 0, 145.3, 48.6, -19.11, 12}, from = "camMine2",
                           scale = 0.6, key { stone = "white", color = "bronze" } },
  object "mine2Holder_2" { at = {0, 0, back},
    -- A plain slab, in front of everything on the board, so that nothing of the maze shows through it. The wheel on the
    -- left wall lowers it.
    object "mine2Hider" { at = {0, 1.1, -1.85}, slides = {0, -9.5, 0}, eased = true, from = "camMine2",
      block { size = {10.2, 8.3, 0.5}, color = "stone", tone = 1.1 },
      frame { at = {0, 4.15, -0.26}, size = {9.4, 7.5}, width = 0.2, depth = 0.04, color = "trim" } },
    object "doorKey2" { at = {3.7, 9.5, -0.7}, slides = {0, 2.3, 0}, eased = true,
      block { size = {2.4, 2.2, 0.3}, color = "dark", tone = 1.2 },
      frame { at = {0, 1.1, -0.16}, size = {1.8, 1.6}, width = 0.14, depth = 0.06, color = "trim" },
      glyph { at = {0, 1.1, -0.2}, sign = "key", size = 1, color = "trim" } },
  },
  view "camMine2" { at = {0.3, 7, -5.4}, look = {0.3, 6.6, back} },
  zoom "mine2Zoom" { at = {0, 6.2, back - 1}, size = {10.4, 9.6, 1.6}, from = "camTopLeftIn" },
}
