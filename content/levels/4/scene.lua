-- The court of the two beams. From the south the way comes into a paved court under the cliff of the knights' terrace,
-- where a small and a big laser ball stand on their plinths. An arch on the left leads into the side court with the
-- lever ledge across its trench, the stone box and the stairs to the tower; from the tower the great bridge rises to
-- the terrace, which holds the wall of the four quarters and the portal.
-- The balls are turned from views that ride them, and their cranes keep to angles of the world, so the level is written
-- facing +z and turned a quarter round as a whole: the small ball may then swing from straight ahead to the left.

theme "sands" { sun = {70, 26} }

-- Where the beams start: the middle of each ball.
local ballHeight = 3.6
-- A quarter stone of the seal, lying alike wherever it is, and its place in the wall, which is the same stone dark.
local quarterRadius, quarterDepth = 1.3, 0.45
local piecePose = {-0.01, -0.15, 0, -83.3, 502.2, 0, 26}

local function quarterLooks(face, inlay, glow)
  local rim = {{0, 0}}
  for i = 0, 6 do local p = clock(i * 15, quarterRadius); rim[#rim + 1] = {p[1], p[2]} end
  local inner = {{0.25, 0.25}}
  for i = 0, 6 do local p = clock(i * 15, quarterRadius - 0.28); inner[#inner + 1] = {0.25 + p[1] * 0.8, 0.25 + p[2] * 0.8} end
  return { plate { points = rim, depth = quarterDepth, bevel = 0.08, color = face },
           plate { at = {0, 0, -quarterDepth}, points = inner, depth = 0.06, color = inlay, glow = glow } }
end

function quarter(name, o)
  return item(name) { at = o.at, turn = o.turn, pose = piecePose, alike = "quarter", from = o.from, touch = o.touch or 0.45,
                      quarterLooks("gold", "turquoise", 0.4) }
end

-- Its place is a dark hollow, and stays so until a stone is put in.
function quarterPlace(name, o)
  return item(name) { at = o.at, turn = o.turn, pose = piecePose, alike = "quarter", from = o.from, touch = 0.35,
                      quarterLooks("black", "dark", 0) }
end

-- A round eye for a beam on a post: the ring is what the beam strikes, the gem in it lights blue when it is struck.
local function eyeRing(at, size)
  return group { at = at,
    disc { turn = {0, 0, 0}, radius = size, hole = size * 0.72, depth = 0.35, sides = 18, color = "gold", glow = 0.2 },
    ticks { at = {0, 0, -0.2}, count = 8, radius = size * 1.25, length = size * 0.3, width = 0.18, color = "dark" } }
end

-- The gem a beam lights, with a halo that is part of it: dull while the beam is off, a ring of light while it holds.
local function eyeGem(size)
  return { gem { size = size, color = "red", glow = 0.5 },
           disc { at = {0, 0, -0.25}, radius = size * 0.95, hole = size * 0.7, depth = 0.08, sides = 18, color = "pale", glow = 0.6 } }
end

-- The laser ball, its nozzle and the view that rides it, behind and above, looking where the beam goes. Its back, which
-- that view sees, bears the sign that is painted beside its own eye.
local function laserBall(name, o)
  return object(name) { at = o.at, turn = o.turn,
    ball { radius = 1.25, sides = 14, color = "bronze" },
    glyph { at = {0, 0.8, -1.02}, turn = {35, 0, 0}, sign = o.sign, size = 0.9, weight = 0.16, color = "dark" },
    -- It turns either way along its band and tilts either way across it.
    group { at = {0, 0, -1.3},
      curvedArrow(1.0, 180, 142, {0, 0.9}, "dark", 0.8), curvedArrow(1.0, 180, 218, {0, 0.9}, "dark", 0.8),
      each({-1, 1}, function(side)
        return { curvedArrow(1.0, 180 + side * 90, 180 + side * 52, {side * 1.55, 0.75}, "dark", 0.9),
                 curvedArrow(1.0, 180 + side * 90, 180 + side * 128, {side * 1.55, 0.75}, "dark", 0.9) }
      end) },
    disc { turn = {90, 0, 0}, radius = 1.32, hole = 1.12, depth = 0.3, sides = 18, color = "turquoise", glow = 0.3 },
    cylinder { at = {0, 0, 1.05}, turn = {90, 0, 0}, radius = 0.34, height = 0.8, sides = 8, color = "gold" },
    beam(name .. "Laser") { turn = {0, -90, 0}, radius = 0.13 },
    view(o.view) { at = {0, 5, -6}, look = {0, 1, 14} },
  }
end

-- The plaza -----------------------------------------------------------------------------------------------------------

local plaza = {
  terrace { at = {0, 0, -30}, size = {30, 64}, depth = 4, stone = 6 },
  paving { at = {0, 0.06, -28}, size = {24, 52}, worn = 0.12, stone = 6 },
  view "camMain" { at = {0, 7.6, -52}, look = {0, 5.2, -10} },
  view "camMenu" { at = {3, 17, -64}, look = {-2, 8, 0} },
  view "camBallSelect" { at = {0, 9, -36}, look = {0, 3, -18} },
  view "camBallVia" { at = {4.5, 6.5, -34}, look = {5.5, 4, -10} },

  -- The right wall, with its banners, and the low wall to the south over the dunes.
  group { at = {13, 0, -28}, turn = -90, wall { size = {56, 9, 2.2}, ruin = 0.15 },
    each({-16, 0, 16}, function(x) return banner { at = {x, 8.2, -0.1}, size = {2.6, 6}, sign = "sun" } end) },
  group { at = {-13, 0, -28}, turn = 90,
    wall { size = {56, 9, 2.2}, openings = {{12, 10, x = 8}}, ruin = 0.1 } },
  group { at = {-13, 0, -20}, turn = 90, arch { opening = {12, 10}, depth = 2.6 } },
  zoom "leftZoom" { at = {-13, 5, -20}, size = {3, 10, 12}, from = "camMain" },
  group { at = {0, 0, -60}, wall { size = {28, 2.2, 1.6}, coping = true } },
  sandDrift { at = {11.8, 0, -40}, turn = -90, length = 12, height = 1.6, reach = 3 },
  sandDrift { at = {-11.8, 0, -44}, turn = 90, length = 10, height = 1.4, reach = 3 },

  -- The cliff of the terrace closes the court to the north.
  column { at = {-10.5, 0, -2}, height = 11 }, column { at = {10.5, 0, -2}, height = 11 },
  object "Cylinder" { at = {-8, 0, -50}, column { height = 6, broken = true } },
  object "Cube" { at = {8.5, 0, -47}, turn = 20, block { size = {3, 2, 3}, color = "stone", bevel = 0.2 } },
  object "thing" { at = {-9, 0, -4}, knight {} },
  group { at = {9, 0, -4}, knight {} },

  -- The plinths of the balls.
  group { at = {-5.5, 0, -20}, block { size = {3.4, ballHeight - 1.2, 3.4}, color = "pale", bevel = 0.15 },
    glyph { at = {0, 1.3, -1.75}, sign = "moon", size = 1, weight = 0.16, color = "dark" } },
  group { at = {5.5, 0, -20}, block { size = {3.8, ballHeight - 1.2, 3.8}, color = "pale", bevel = 0.15 },
    -- The flap in the plinth's face, over the third note.
    block { at = {0, 0, -2.3}, size = {2.6, 2.3, 0.9}, color = "pale", bevel = 0.1 },
    block { at = {0, 0.2, -2.62}, size = {1.8, 1.7, 0.3}, color = "black" } },
  object "flap" { at = {5.5, 0.2, -22.95}, slides = {0, -1.9, 0},
    block { size = {2, 1.8, 0.3}, color = "stone", tone = 0.9 },
    glyph { at = {0, 0.9, -0.17}, sign = "eye", size = 0.9, color = "dark" } },
  note "note3" { at = {5.5, 1.0, -22.7}, turn = {-10, 0, 0}, scale = 0.75, from = "camMain" },
  view "camActionFlap" { at = {4.5, 4, -29}, look = {5.5, 1, -21} },

  -- The small ball starts turned towards the side court, a little under its eye.
  laserBall("smallBall", { at = {-5.5, ballHeight, -20}, turn = {355, 290, 0}, view = "camSmallBall", sign = "moon" }),
  laserBall("bigBall", { at = {5.5, ballHeight, -20}, turn = {335, 0, 0}, view = "camBigBall", sign = "star" }),
  zoom "smallBallSelectZoom" { at = {-5.5, ballHeight, -20}, size = {4, 3.2, 4}, from = "camMain" },
  zoom "bigBallSelectZoom" { at = {5.5, ballHeight, -20}, size = {4, 3.2, 4}, from = "camMain" },

  quarter("item_puzzlePieceTwo", { at = {2.5, 0, -36}, turn = {0, -10, 0}, from = "camMain" }),
  jar "pot5" { at = {-5.5, 0, -26}, shards = {"pot5_1", "pot5_2", "pot5_3", "pot5_4"}, from = "camMain" },
  group { at = {-3.5, 0, -31}, boulder { size = {2.6, 1.6, 2}, color = "stone" } },
  note "note1" { at = {-3.5, 1.7, -31.2}, turn = {-60, 10, 0}, from = "camMain" },
}

-- The side court ------------------------------------------------------------------------------------------------------

local sideCourt = {
  terrace { at = {-34, 0, -22}, size = {42, 44}, depth = 4 },
  paving { at = {-30, 0.06, -24}, size = {16, 30}, worn = 0.3 },
  view "camLeft" { at = {-21, 9.5, -41}, look = {-40, 3, -13} },
  group { at = {-37, 0, -44}, wall { size = {36, 9, 2} } },
  group { at = {-55, 0, -22}, turn = 90, wall { size = {46, 16, 2}, ruin = 0.05 } },
  group { at = {-46, 0, 0}, turn = 180, wall { size = {16, 12, 2} } },

  -- The trench before the lever ledge, and the ledge beyond it.
  group { at = {-42, -0.2, -22}, block { size = {6, 0.25, 44}, color = "black" } },
  terrace { at = {-50, 0, -22}, size = {10, 44}, depth = 0.1 },
  object "bridgeLevers" { at = {-48.2, 0, -22}, slides = {6.2, 0, 0},
    block { at = {0, -0.5, 0}, size = {6.4, 0.5, 4.2}, color = "pale", bevel = 0.1 } },
  zoom "leversZoom" { at = {-42, 2, -22}, size = {6, 4, 5}, from = "camLeft" },
  view "camLevers" { at = {-38.5, 7, -22}, look = {-53, 3.6, -22} },

  -- The lever panel on the ledge, seen from the east: its cover, and the pattern above it.
  group { at = {-53.6, 0, -22}, turn = -90,
    block { at = {0, 0, 0.7}, size = {9, 7, 1.4}, color = "stone" },
    panel { at = {0, 3.2, 0}, size = {8, 4.6}, depth = 0.3 },
    each({"leverOne", "leverTwo", "leverThree", "leverFour", "leverFive"}, function(name, i)
      return lever(name) { at = {(i - 3) * 1.5, 3.2, -0.45}, turn = {-50, 0, 0}, turns = {-80, 0, 0}, length = 1.5, touch = 0.35,
                           from = "camLevers" }
    end),
    object "leversCover" { at = {0, 0.9, -2.0}, slides = {0, -5.4, 0}, from = "camLevers", touch = 0.1,
      block { size = {8.4, 4.8, 0.5}, color = "stone", tone = 1.05, bevel = 0.1 },
      object "cube" { block { at = {0, 4.1, -0.35}, size = {3, 0.5, 0.4}, color = "bronze" } },
      glyph { at = {0, 2.4, -0.27}, turn = {0, 0, 180}, sign = "arrow", size = 1.6, coat = 2, color = "turquoise", glow = 0.4 } },
    object "symbol" { at = {0, 9.2, -0.1},
      mural { size = {8.6, 2.6}, depth = 0.3, face = "pale", border = "dark",
        each({1, 0, 1, 1, 0}, function(down, i)
          return glyph { at = {(i - 3) * 1.5, 0, -0.05}, turn = {0, 0, down == 1 and 180 or 0}, sign = "arrow", size = 1.3, coat = 2, color = "dark" }
        end) } },
  },
  object "smallTarget" { at = {-54, 12, -18}, turn = -90, solid = true, touch = { radius = 2.3 },
    eyeRing({0, 0, 0}, 2.2) },
  group { at = {-53.9, 12, -18}, turn = -90, glyph { at = {3.4, 0, 0}, sign = "moon", size = 1.8, weight = 0.16, color = "dark" } },
  object "smallMiddle" { at = {-54.2, 12, -18}, turn = -90, eyeGem(2) },
  quarter("item_puzzlePieceOne", { at = {-48.5, 0, -25}, turn = {0, -90, 0}, from = "camLevers" }),
  jar "pot20" { at = {-50, 0, -16}, shards = {"pot20_1", "pot20_2", "pot20_3"}, from = "camLevers" },

  -- The stone box, hollow under a lid that slides back.
  group { at = {-33, 0, -32}, block { size = {4.6, 2.2, 3.2}, color = "dark", tone = 1.1, bevel = 0.12 },
    block { at = {0, 2.2, 0}, size = {4.0, 0.05, 2.6}, color = "black" },
    each({-1, 1}, function(side) return block { at = {side * 2.15, 2.2, 0}, size = {0.3, 0.6, 3.2}, color = "dark", tone = 1.1, bevel = 0.05 } end),
    each({-1, 1}, function(side) return block { at = {0, 2.2, side * 1.45}, size = {4.6, 0.6, 0.3}, color = "dark", tone = 1.1, bevel = 0.05 } end) },
  object "box" { at = {-33, 2.8, -32}, slides = {0, 0.3, 3.2},
    block { size = {4.8, 0.5, 3.4}, color = "stone", bevel = 0.1 },
    -- The lid answers to the lever panel, and shows its arrows.
    each({1, 0, 1, 1, 0}, function(down, i)
      return glyph { at = {(i - 3) * 0.8, 0.52, 0}, turn = {90, 0, down == 1 and 180 or 0}, sign = "arrow", size = 0.7, weight = 0.14, color = "dark" }
    end) },
  quarter("item_puzzlePieceThree", { at = {-33, 2.25, -32}, turn = {90, 0, 0}, from = "camBox" }),
  zoom "boxZoom" { at = {-33, 1.5, -32}, size = {5.4, 3.4, 4}, from = "camLeft" },
  view "camBox" { at = {-30, 8.5, -39.5}, look = {-33, 1.5, -31.5} },
  view "camActionBox" { at = {-27, 7.5, -40}, look = {-33, 2, -31} },
  zoom "returnZoom" { at = {-20, 3, -40}, size = 2 },
  jar "pot9" { at = {-26, 0, -30}, shards = {"pot9_1", "pot9_2", "pot9_3"}, from = "camLeft" },

  -- The stairs up to the tower's foot, and the ladders up its face.
  group { at = {-31, 0, -12}, stairs { size = {6, 7, 10} } },
  group { at = {-31, 0, -2}, block { size = {6, 7, 2}, color = "paving" } },
  zoom "stairsZoom" { at = {-31, 3.5, -7}, size = {6, 7, 10}, from = "camLeft" },
  view "camUpVia1" { at = {-31, 13, -10}, look = {-31, 10.5, 0} },
  view "camUpVia0" { at = {-36, 10, -16}, look = {-31, 8, 0} },
  object "ladders" { at = {-31, 7, -0.3}, from = "camUpVia1", touch = 0.3,
    each({-1, 1}, function(side) return box { at = {side * 1.1, 3.6, 0}, size = {0.25, 7.4, 0.25}, color = "wood" } end),
    each(1, 7, function(i) return box { at = {0, i * 0.95, 0}, size = {2.2, 0.18, 0.18}, color = "bronze" } end) },
  view "camUpVia2" { at = {-31, 14, -3}, look = {-31, 15, 4} },
}

-- The tower and the great bridge -------------------------------------------------------------------------------------

local towerTop = 14

local tower = {
  group { at = {-33, 0, 6}, block { size = {12, towerTop, 12}, color = "stone", bevel = 0.2 } },
  each({-1, 1}, function(side) return group { at = {-33, towerTop, 6 + side * 5.6}, block { size = {11, 1.3, 0.8}, color = "pale" } } end),
  view "camUp" { at = {-36, towerTop + 6.4, 6}, look = {-14, towerTop + 1, 6} },
  jar "pot26" { at = {-29, towerTop, 8.5}, shards = {"pot26_1", "pot26_2", "pot26_3"}, from = "camUp" },

  -- The chasm between the tower and the terrace, and the bridge that rises out of it.
  group { at = {-21.5, -6, 6}, block { size = {11, 0.5, 12}, color = "dark" } },
  object "bridge" { at = {-21.5, towerTop - 11, 6}, slides = {0, 11, 0},
    block { at = {0, -0.8, 0}, size = {11.4, 0.8, 5}, color = "pale", bevel = 0.12 },
    each({-1, 1}, function(side) return block { at = {0, 0, side * 2.3}, size = {11.4, 0.6, 0.4}, color = "stone" } end) },
  zoom "overBridgeZoom" { at = {-21.5, towerTop + 1, 6}, size = {11, 3, 6}, from = "camUp" },
  object "floorInner8" { at = {-27.6, towerTop - 0.05, 6}, block { size = {1.2, 0.1, 5}, color = "paving" } },
}

-- The terrace ---------------------------------------------------------------------------------------------------------

local terraceTop = towerTop

local upper = {
  terrace { at = {7, terraceTop, 22}, size = {46, 44}, depth = terraceTop + 2, course = 4, stone = 6 },
  paving { at = {7, terraceTop + 0.06, 22}, size = {40, 38}, worn = 0.25, stone = 6 },
  view "camBridge" { at = {-11, terraceTop + 7, 3}, look = {8, terraceTop + 4, 22} },

  -- The big ball's eye at the bridge's end, on its pillar at the terrace's edge.
  group { at = {-14, terraceTop, 0.8}, pillar { size = {2.4, 4.2, 2.4}, color = "stone" },
    glyph { at = {0, 2.2, -1.25}, sign = "star", size = 1.6, weight = 0.16, color = "dark" } },
  object "bigTarget" { at = {-14, terraceTop + 6, 0.6}, solid = true, touch = { radius = 1.9 },
    eyeRing({0, 0, 0}, 1.8) },
  object "bigMiddle" { at = {-14, terraceTop + 6, 0.8}, eyeGem(1.7) },

  -- The receiver's slot in the terrace's edge, behind a parapet that keeps it from the beam while it is down. Raised,
  -- its eye stands higher than the big one's, and it takes most of its slow way down to sink behind the parapet. The
  -- slab that faces the court is the receiver's own: a beam that misses the eye shows on it how far off it is, and a
  -- beam held on it catches the eye as it sinks through.
  object "ssss" { at = {-5, terraceTop, 0.4}, solid = true, touch = { at = {0, -3.5, 0}, size = {5, 8, 0.8} },
    block { size = {5, 0.8, 0.8}, color = "pale" } },
  group { at = {-5, terraceTop, 1.9}, block { size = {3.6, 0.1, 2.2}, color = "black" } },
  object "empNoteReciver" { at = {-5, terraceTop - 6.5, 1.9}, slides = {0, 8, 0}, solid = true,
    block { at = {0, 0, -0.75}, size = {3.2, 7.2, 0.3}, color = "pale", bevel = 0.1 },
    object "noteThing" { block { size = {2.2, 6.4, 1.6}, color = "stone", tone = 0.9 } },
    object "noteTarget" { at = {0, 5.5, -0.9}, eyeRing({0, 0, 0}, 1.45) },
    object "noteMiddle" { at = {0, 5.5, -1.0}, solid = true, touch = { radius = 1.45 }, eyeGem(1.45) },
    -- The receiver answers to the big ball, and opens the eye in its plinth.
    glyph { at = {0, 3.2, -0.92}, sign = "eye", size = 1.3, weight = 0.16, color = "dark" },
    glyph { at = {0, 1.6, -0.92}, sign = "star", size = 1.1, weight = 0.16, color = "dark" } },
  note "note2" { at = {-4, terraceTop + 0.4, 8}, turn = {-80, 20, 0}, scale = 0.8, from = "camBridge" },
  object "Empty" { at = {-4, terraceTop, 10} },
  quarter("item_puzzlePieceFour", { at = {-4, terraceTop, 13}, turn = {0, 35, 0}, from = "camBridge" }),
  jar "pot23" { at = {-1, terraceTop, 11}, shards = {"pot23_1", "pot23_2", "pot23_3", "pot23_4"}, from = "camBridge" },

  -- The wall of the four quarters: the seal's panel, and beside it the moving wall over the key's niche.
  group { at = {3, terraceTop, 30}, wall { size = {22, 10, 2} } },
  object "puzzlePlacement" { at = {0, terraceTop + 5, 29.6}, disc { radius = 3.2, hole = 2.9, depth = 0.3, sides = 24, color = "dark" } },
  object "doorPanel" { at = {0, terraceTop + 5, 29.8}, disc { radius = 3.1, depth = 0.2, sides = 24, color = "stone", tone = 0.85 } },
  quarterPlace("puzzlePieceOnePlacement", { at = {0, terraceTop + 5, 29.45}, turn = {0, 0, 0}, from = "camPuzzle" }),
  quarterPlace("puzzlePieceTwoPlacement", { at = {0, terraceTop + 5, 29.45}, turn = {0, 0, 90}, from = "camPuzzle" }),
  quarterPlace("puzzlePieceThreePlacement", { at = {0, terraceTop + 5, 29.45}, turn = {0, 0, 180}, from = "camPuzzle" }),
  quarterPlace("puzzlePieceFourPlacement", { at = {0, terraceTop + 5, 29.45}, turn = {0, 0, 270}, from = "camPuzzle" }),
  group { at = {6.5, terraceTop, 28.95}, block { size = {4.2, 5.9, 0.08}, color = "black" } },
  item "item_chestKeyWall" { at = {6.5, terraceTop + 2.8, 28.75}, pose = {0, 0, 0, 165.1, 127.2, 42.8, 25},
                             from = "camPuzzle", scale = 0.9, portalKey {} },
  object "movingWall" { at = {6.5, terraceTop, 28.3}, slides = {0, -6.2, 0},
    block { size = {4.6, 6.1, 0.8}, color = "stone", bevel = 0.08 },
    glyph { at = {0, 3, -0.42}, sign = "portal", size = 1.8, weight = 0.16, color = "dark" } },
  zoom "puzzleZoom" { at = {3, terraceTop + 5, 29}, size = {14, 10, 2}, from = "camBridge" },
  view "camPuzzle" { at = {2.8, terraceTop + 6, 16.5}, look = {2.8, terraceTop + 4.4, 30} },

  -- The portal, on the terrace's east side.
  zoom "chestZoom" { at = {26, terraceTop + 6, 22}, size = {4, 12, 18}, from = "camBridge" },
  view "camChest" { at = {11, terraceTop + 7, 22}, look = {30, terraceTop + 6, 22} },
  object "portalGate" { at = {27, terraceTop, 22}, turn = 90,
    portal "portal" { energy = false, target = false, placed = false, from = "camChest" },
    portalEnergy "portalEnergy" { at = {0, 8.6, 0} },
    lectern { at = {0, 3.1, -9.5}, size = {2.7, 2.7}, height = 3.1, slope = 42,
      socket "placeKey" { size = 2.1, corners = 6, sign = "portal", from = "camChest", touch = 0.5 },
      portalKey "chestKey" { at = {0, 0, -1.6}, slides = {0, 0, 1.3}, turns = {0, 0, 120}, eased = true } },
    view "camThroughPortal" { facing = "portalEnergy", distance = 1 } },
  jar "pot28" { at = {21, terraceTop, 19.5}, shards = {"po28_3", "pot28_1", "pot28_2", "pot28_4"}, from = "camChest" },
  each({-1, 1}, function(side) return banner { at = {27, terraceTop + 13, 22 + side * 9}, size = {2.4, 6}, sign = "sun", turn = 90 } end),
}

group { turn = 270,
  plaza, sideCourt, tower, upper,
  horizon { at = {0, -8, 0}, floor = "sand", dunes = true, hills = 14, distance = 420, height = 60 },
  pyramid { at = {40, -1, 190}, size = {90, 54} },
  pyramid { at = {-130, -1, 120}, size = {50, 30}, steps = 6 },
  dune { at = {30, -1, -90}, size = {90, 9, 30}, turn = 30 },
}
