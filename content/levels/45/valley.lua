-- The valley at the foot of the slope: the board of seven tokens on its disc, the key door before the third frame, and
-- through the third frame's doorway the fourth frame and the portal.

local floor = -14

island { at = {8, floor, 166}, size = {74, 116}, depth = 20, squareness = 6 }
drift { at = {-16, floor, 122}, size = {8, 1.4, 5} }; drift { at = {30, floor, 124}, size = {8, 1.4, 5} }
grove { points = {{-22, 150, 18}, {-24, 176, 22}, {-18, 200, 20}, {40, 166, 18}, {42, 190, 22}} }
view "camFork3" { at = {3, floor + 7.5, 117}, look = {3.5, floor + 5, 145} }

-- The second token board ----------------------------------------------------------------------------------------------

local tokenWay, rowStep = 2.22, 0.62
local discRadius = 2.65
-- The board is written as it is seen, with the disc at the middle of its turn. The disc's own turn starts half a turn
-- round from there, so its contents are written turned by half a turn.
local function discRow(i)
  local y = (4 - i) * rowStep
  return {
    group { at = {-tokenWay / 2, y, -0.32}, slot({tokenWay, 0}, 5, 0.26) },
    object("p2aToken" .. i) { at = {-tokenWay / 2, y, -0.42}, slides = {tokenWay, 0, 0}, eased = false, frames = 24,
      from = "camP2a", touch = 0.18,
      plate { points = rectangle(0.44, 0.44, 0.09), depth = 0.26, bevel = 0.07, color = "gold" },
      disc { at = {0, 0, -0.26}, radius = 0.12, depth = 0.08, sides = 8, color = "turquoise" },
      object("p2aToken" .. i .. "Test") { at = {0, 0, -0.1} } },
  }
end

-- The disc's two turning buttons are small and plain beside its gold tokens: turning it only turns the picture, since
-- a token always slides the way the finger does.
local function discButton(holder, name, x, sign)
  return object(holder) { at = {x, 7.2, -0.4},
    socket { size = 0.9 },
    button(name) { size = 0.8, color = "bronze", from = "camP2a", group { at = {0, 0, -0.56}, glyph { sign = sign, size = 0.5, color = "ink" } } } }
end

object "empP2a" { at = {-4, floor, 144.4},
  block { at = {0, 0, 0.9}, size = {9.4, 11.6, 1.6}, color = "stone", top = "snow" },
  object "p2aBoard" { at = {0, 0, 0},
    plate { at = {0, 5.6, 0}, size = {8.6, 10.6}, depth = 0.3, color = "dark" },
    object "p2aCover" { at = {0, 7.2, -0.3}, disc { radius = discRadius + 0.45, hole = discRadius + 0.05, depth = 0.3, color = "bronze" } },
    discButton("empP2aB1", "p2aB1", -3.55, "anticlockwise"),
    discButton("empP2aB2", "p2aB2", 3.55, "clockwise"),
    object "empP2aR" { at = {0, 7.2, -0.3},
      object "p2aR" { turns = {0, 0, 360}, eased = false, frames = 60,
        disc { radius = discRadius, depth = 0.3, color = "slate" },
        group { turn = {0, 0, 180}, each(1, 7, discRow),
                group { at = {0, discRadius - 0.35, -0.32}, glyph { sign = "sun", size = 0.4, color = "pale" } } } } },
    -- Where each token must stand, with the sun of the disc at the top.
    group { at = {-1.9, 2.6, -0.3}, mural { size = {3, 3.7}, depth = 0.12 },
      group { at = {0, 0, -0.14}, tokenChart({"...#.", "#....", "...#.", "..#..", ".#...", "....#", ".#..."}, 0.44) },
      group { at = {0, 2.05, -0.14}, glyph { sign = "sun", size = 0.36, color = "ink" } } },
    -- The key's niche: a box deep enough for the key to hang in before its back, behind the door.
    group { at = {2.2, 2.6, -0.3}, plate { size = {2.6, 2.6}, depth = 0.05, color = "black" },
      frame { size = {2.6, 2.6}, width = 0.2, depth = 0.62, color = "stone" } },
    object "p2aDoor" { at = {2.2, 1.3, -1.05}, slides = {0, -2.7, 0}, eased = true,
      block { size = {2.7, 2.6, 0.24}, color = "bronze" },
      group { at = {0, 1.3, -0.13}, glyph { sign = "key", size = 1.2, color = "pale" } } },
  },
}
item "item_key" { at = {-1.8, floor + 2.6, 143.8}, scale = 0.75, pose = {0, 0, 0, 179.93, -26.9, -12.1, 13.5}, key {} }
object "p2aRewardPickup" { at = {-1.8, floor + 2.6, 144}, from = "camP2a", touch = { size = {2.4, 2.4, 1} } }
zoom "p2aZoom" { around = "empP2a", from = "camFork3" }
view "camP2a" { at = {-4, floor + 6.2, 133.2}, look = {-4, floor + 6.2, 144} }

-- The wall with the third frame's doorway, and the key door before it ----------------------------------------------

local doorX, wallZ = 12, 147.4
wall { at = {doorX + 9, floor, wallZ}, size = {36, 17, 2.6}, openings = {{9.4, 13.2, x = -9}}, top = "snow" }
group { at = {doorX, floor + 13.3, wallZ - 2.7}, frieze { length = 10.2, height = 0.8 } }

local p3Levels = 5
-- A carriage: an arm that is a board, which rides down its own groove to the right of it and carries the grooves of
-- other arms. Its pointer reaches out to its groove.
local function carriage(name, x, y, width, height, parts)
  return object(name) { at = {x, y, armFront}, slides = {0, -armWay, 0}, eased = false, frames = 30,
    plate { at = {0, 0.4 - height / 2, 0}, size = {width, height}, depth = 0.3, color = "slate" },
    frame { at = {0, 0.4 - height / 2, -0.3}, size = {width, height}, width = 0.25, depth = 0.2, color = "bronze" },
    box { at = {width / 2 + 0.45, 0, -0.33}, size = {1.1, 0.14, 0.08}, color = "gold", glow = 0.35 },
    box { at = {0, 0, -0.33}, size = {width, 0.14, 0.08}, color = "gold", glow = 0.35 },
    parts }
end

object "p3Frame" { at = {doorX, floor, wallZ - 1.3},
  object "empP3" { slides = {0, -13.6, 0}, eased = true, frames = 40,
    backing(9.2, 13, 0),
    rules(p3Levels, 12, -4.4, 4.4), groove(p3Levels, -3.1, 12),
    object "empP3Stick1" { pulledArm("p3Stick1", "p3Pull1", "camP3", -3.1, 12) },
    object "empP3Stick2" {}, object "empP3Stick3" {},
    groove(p3Levels, 3.5, 12),
    carriage("p3Stick3", 0.8, 12, 4.2, 8.7, {
      group { at = {1.05, 0, -0.3}, pegs("camP3", {{"p3Slot31", "p3s31w1", "p3s31w3"}, {"p3Slot32", "p3s32w1", "p3s32w3"}}) },
      group { at = {0, -0.9, -0.3}, rules(p3Levels, 0, -1.9, -0.1) },
      group { at = {-0.85, -0.9, -0.3}, groove(p3Levels, 0, 0),
        loadedArm("p3Stick2", "camP3", 0, 0, {{"p3Slot21", "p3s21w1", "p3s21w3"}, {"p3Slot22", "p3s22w1", "p3s22w3"}}) },
    }),
    object "p3Stick4" { at = {-3.1, 12.6, -0.2}, cylinder { radius = 0.3, height = 0.3, sides = 8, color = "pale" } },
    object "p3Board" { at = {0, 12.75, -0.3}, box { size = {9.2, 0.3, 0.2}, color = "pale" } },
  },
}
-- The clue, over the doorway: the pulled arm four down, the second arm one down on the carriage, which is drawn as the
-- carriage is, and the carriage four down.
-- The carriage's places are pale on its slate, and its frame stands clear of the top and bottom ones.
local function onCarriage(width, columns)
  return group { plate { size = {width, 2.9}, depth = 0.05, color = "slate" },
                 frame { size = {width, 2.9}, width = 0.1, depth = 0.08, color = "bronze" },
                 group { at = {0, 0, -0.06}, columns } }
end
group { at = {doorX, floor + 15.1, wallZ - 2.75}, mural { size = {5.4, 3.2}, depth = 0.15 },
  group { at = {0, 0, -0.17},
    levelColumn(p3Levels, 4, 0.4, {-1.9, 0, 0}),
    onCarriage(1, levelColumn(p3Levels, 1, 0.4, {0, 0, 0}, "pale")),
    levelColumn(p3Levels, 4, 0.4, {1.9, 0, 0}) } }
object "empKeyDoor" { at = {doorX, floor, wallZ - 3.7},
  door "keyDoor" { size = {9.8, 13.4, 0.8}, slides = {-10.4, 0, 0}, eased = true, color = "dark",
    object "keyBase" { at = {0, 6.4, -0.42}, from = "camP3", touch = 0.6,
      socket { size = 1.5, sign = "key" },
      insertedKey("keyPlaced") { slides = {0, -0.5, 0}, turns = {0, 90, 0}, frames = 20 } } },
}
zoom "p3Zoom" { at = {doorX, floor + 6.5, wallZ - 4.4}, size = {10, 13, 1.5}, from = "camFork3" }
view "camP3Via1" { at = {8, floor + 7, 128}, look = {doorX, floor + 6, wallZ} }
view "camP3" { at = {doorX, floor + 7.9, wallZ - 3.6 - 12}, look = {doorX, floor + 7.9, wallZ} }
zoom "fork5Zoom" { at = {doorX, floor + 6.5, wallZ - 0.5}, size = {8.6, 12.4, 2.4}, from = "camP3" }
view "camFork5Via1" { at = {doorX, floor + 7, wallZ - 6} }
view "camFork5Via2" { at = {doorX, floor + 7, wallZ + 4} }

-- Beyond the wall: the fourth frame and the way to the portal ---------------------------------------------------------

view "camFork5" { at = {doorX, floor + 7.5, 153}, look = {doorX, floor + 4, 182} }

local p4Levels = 5
object "p4Frame" { at = {4, floor, 184},
  block { at = {0, 0, 1}, size = {12, 19.4, 1.6}, color = "stone", top = "snow" },
  each({-1, 1}, function(side) return block { at = {side * 5.6, 0, -0.4}, size = {0.8, 19.4, 1.8}, color = "pale", top = "snow" } end),
  block { at = {0, 0, -2.4}, size = {12, 3.2, 1}, color = "pale", top = "snow" },
  -- The weights' rule again, on the plinth, for the arms that ride the carriage.
  group { at = {0, 1.95, -2.92}, scale = 0.62, weightRule({0, 0, 0}) },
  object "empP4" { slides = {0, 2.5, 0}, eased = true, frames = 30,
    backing(10.4, 13, 2.4),
    rules(p4Levels, 14.6, -5, 5), groove(p4Levels, -3.8, 14.6),
    object "p4Stick1" { at = {-3.8, 14.6, armFront}, block { at = {0, -0.55, 0}, size = {1.5, 1.1, 0.6}, color = "pale" },
      box { at = {0, 0, -0.33}, size = {2.1, 0.14, 0.08}, color = "gold", glow = 0.35 } },
    object "empP4Stick2" {}, object "empP4Stick4" {},
    groove(p4Levels, 4.5, 14.6),
    object "empP4Stick3" {
      carriage("p4Stick3", 0.3, 14.6, 5.6, 8.7, {
        group { at = {1.75, 0, -0.3}, pegs("camP4", {{"p4Slot31", "p4s31w1", "p4s31w3"}, {"p4Slot32", "p4s32w1", "p4s32w3"}}) },
        group { at = {0, -0.9, -0.3}, rules(p4Levels, 0, -2.6, 1.2) },
        group { at = {-1.5, -0.9, -0.3}, groove(p4Levels, 0, 0), pulledArm("p4Stick2", "p4Pull2", "camP4", 0, 0) },
        group { at = {0.25, -0.9, -0.3}, groove(p4Levels, 0, 0),
          loadedArm("p4Stick4", "camP4", 0, 0, {{"p4Slot41", "p4s41w1", "p4s41w3"}, {"p4Slot42", "p4s42w1", "p4s42w3"}}) },
      }) },
    object "p4Board" { at = {0, 0, -0.2},
      block { at = {0, 0.3, 0.5}, size = {10.4, 1.8, 1}, color = "dark" },
      block { at = {0, 0, -0.6}, size = {10.4, 0.3, 1.2}, color = "pale" },
      item "item_portalKey" { at = {-3.8, 1.2, -0.6}, scale = 0.7, pose = {0, 0, 0, -6.09, -26, -54.03, 14}, portalKey {} },
      object "p4RewardPickup" { at = {-3.8, 1.2, -0.6}, from = "camP4", touch = { size = {2, 1.6, 1} } },
    },
  },
  -- The clue: the first arm at the top, the second and the fourth one down on the carriage, and the carriage at the
  -- bottom.
  group { at = {0, 17.2, 0.18}, mural { size = {5.4, 3.2}, depth = 0.2 },
    group { at = {0, 0, -0.22},
      levelColumn(p4Levels, 0, 0.4, {-2, 0, 0}),
      onCarriage(1.7, { levelColumn(p4Levels, 1, 0.4, {-0.4, 0, 0}, "pale"), levelColumn(p4Levels, 1, 0.4, {0.4, 0, 0}, "pale") }),
      levelColumn(p4Levels, 5, 0.4, {2, 0, 0}) } },
}
view "camP4Via1" { at = {9, floor + 7, 166} }
zoom "p4Zoom" { around = "p4Frame", from = "camFork5" }
view "camP4" { at = {4.3, floor + 9.2, 168.8}, look = {4.3, floor + 9.2, 184} }

view "camGroundVia1" { at = {18, floor + 7, 168} }
zoom "groundZoom" { at = {20, floor + 2, 176}, size = {8, 4, 8}, from = "camFork5" }
view "camGround" { at = {23, floor + 7, 178}, look = {25, floor + 5, 206} }
jar "pot6" { at = {19.5, floor, 188}, shards = {"pot6_1", "pot6_2", "pot6_3", "pot6_4"}, from = "camGround" }

group { at = {25, floor, 208},
  gatePortal { camera = "camPortal", target = "portalKeyPlace", holds = true, holdsStand = true,
    gateParts = { view "camPortalFinish" { facing = "zadnji", distance = 1 } } },
  wall { at = {0, 0, 10}, size = {34, 16, 2}, top = "snow" },
}
zoom "portalZoom" { at = {25, floor + 5, 202}, size = {12, 10, 8}, from = "camGround" }
view "camPortal" { at = {25, floor + 8, 189}, look = {25, floor + 6, 206} }
