-- The left way: the first door in the cliff, with the first board on it; the stair behind it up to the first platform
-- (y = 10); the first temple on the platform's far side (-x), and the right laser gun at its near edge, looking out
-- over the gorge to the terrace.

local boards = include "levels/58/boards"
local high = 10

-- Before the cliff ----------------------------------------------------------------------------------------------------

view "leftVia1" { at = {-24, 7, 14}, look = {-30, 7, 40} }
view "leftVia2" { at = {-28, 7, 20}, look = {-30, 7, 40} }
view "camDoor1" { at = {-30, 7.5, 23}, look = {-30, 7.5, 40} }
zoom "startLeftUpZoom" { at = {-30, 7, 38}, size = {14, 14, 3}, from = "leftVia1" }
paving { at = {-30, 0.03, 30}, size = {18, 18}, worn = 0.3 }
box { at = {-30, -0.6, 30}, size = {18, 1.2, 18}, color = "rock", top = "snow" }
drift { at = {-38, 0, 32}, size = {6, 1.4, 4} }

-- The cliff, and the door with the first board. Let go of, the door rises into the rock, and the stair shows.
group { at = {-30, 0, 40},
  wall { at = {-17, 0, 0}, size = {22, 24, 3}, course = 3, top = "snow" },
  wall { at = {17, 0, 0}, size = {22, 24, 3}, course = 3, top = "snow" },
  wall { at = {0, 17, 0}, size = {12.2, 7, 3}, course = 3, top = "snow", coping = true },
  doorway { opening = {12, 17}, depth = 3.4 },
  icicles { at = {0, 19.2, -2}, length = 10, size = 1.1 },
  object "door1" { at = {0, 0, -0.6}, slides = {0, 17.5, 0}, eased = true,
    door { size = {12, 17, 1.2}, color = "dark" },
    object "p1Around" { at = {0, 8.5, -0.7} },
    boards.legend { at = {0, 1.75, -0.6} },
    object "p1Holder" { at = {0, 9.7, -0.8}, localScale = 100,
      boards.mirrors { k = 1, data = boards.data[1], edge = "empRub1", ice = "p1Ice", from = "camDoor1", named = {"p1Target", "p1Shooter"} } } },
  -- Through the door, a stair up to the platform.
  group { at = {0, 0, 2}, stairs { size = {11, high, 14} } },
  each({-1, 1}, function(side) return group { at = {side * 7, 0, 9}, turn = 90, wall { size = {14, high + 6, 2}, coping = false, top = "snow" } } end),
  zoom "firstPlatformZoom" { at = {0, 7, 4}, size = {11, 12, 4}, from = "camDoor1" },
}

-- The first platform -------------------------------------------------------------------------------------------------

group { at = {-44, high, 78},
  paving { size = {72, 46}, stone = 6, worn = 0.1 },
  box { at = {0, -high / 2 - 0.3, 0}, size = {72, high - 0.6, 46}, color = "rock", top = "snow" },
  drift { at = {-6, 0, -12}, size = {8, 1.4, 4} },
  drift { at = {14, 0, 16}, size = {6, 1, 3} },
  -- Pines along the far edge, west of what the gun's watcher sees of the ice bridge, and snow at their feet.
  grove { points = {{-26, 19, 16}, {-17, 21, 13}, {-8, 18, 15}, {2, 20, 17}, {12, 19.5, 14}, {-33, 16, 12}, {20, 20, 16}} },
  each({{-20, 18.5}, {4, 17}, {20, 19}}, function(p) return drift { at = {p[1], 0, p[2]}, size = {9, 1.2, 4} } end),
}
view "camPlatform1" { at = {-30, high + 7, 60}, look = {-30, high + 6, 80} }
zoom "firstPlatformLeftZoom" { at = {-42, high + 5, 80}, size = {6, 10, 12}, from = "camPlatform1" }
zoom "firstPlatformRightZoom" { at = {-19, high + 4, 74}, size = {8, 8, 8}, from = "camPlatform1" }
view "camPlatform2Via0" { at = {-32, high + 7, 68}, look = {-46, high + 6, 80} }
view "camPlatform2Via1" { at = {-34, high + 7, 75}, look = {-46, high + 6, 80} }
view "camPlatformLaserVia" { at = {-28, high + 7, 66}, look = {-14, high + 6, 74} }
view "camPlatformLaserVia2" { at = {-28, high + 7, 70}, look = {-10, high + 6, 74} }
jar "pot11" { at = {-24, high, 64}, shards = {"pot11_4", "pot11_3", "pot11_2", "pot11_1"}, from = "camPlatform1" }
jar "pot13" { at = {-40, high, 64}, shards = {"pot13_3", "pot13_2", "pot13_1"}, from = "camPlatform1" }

-- The right laser gun. It turns about its foot with its lever, and the player at it turns with it. Its beam leaves the
-- barrel along the gun's x; turned right round by the lever, it sweeps from over the gorge to the frozen stairs.
object "laser1Rotator" { at = {-16, high, 76}, turn = 60, turns = {0, -95, 0}, frames = 480,
  cylinder { radius = 3.4, height = 1.2, sides = 12, bevel = 0.2, color = "stone" },
  cylinder { at = {0, 1.2, 0}, radius = 2.6, height = 1.6, sides = 12, color = "bronze" },
  object "empCamLaser" { view "camLaser1" { at = {-10.5, 7.8, 0}, look = {6, 4.2, 0} } },
  jar "pot14" { at = {-1.5, 1.2, 3.6}, shards = {"pot14_3", "pot14_2", "pot14_1"}, from = "camLaser1" },
  object "empLaserRight" { at = {0, 2.8, 0},
    object "laser1Holder" {
      -- The barrel, and the ball of light that the key wakes.
      box { at = {-0.6, 1.4, 0}, size = {5.2, 2.2, 3.2}, bevel = 0.3, color = "slate" },
      tube { path = {{1, 2.2, 0}, {4.6, 2.2, 0}}, radius = 0.7, sides = 10, color = "bronze" },
      object "laserRightSphere" { at = {4.8, 2.2, 0}, ball { radius = 0.9, sides = 10, color = "red", glow = 0.5 } },
      object "laserBeamRight" { at = {5.1, 2.2, 0}, beam { radius = 0.14 } },
      -- The lever in its slot on the deck: at the left end the beam goes out over the court; to the right it comes round
      -- by the frozen stairs, the first column and the ice tree, whose signs stand below its stops.
      boards.gunStops { {0.17, "drop"}, {0.56, "circle"}, {0.94, "tree"} },
      object "leverLaser1" { at = {-2.6, 2.6, 1}, slides = {0, 0, -2}, frames = 96, touch = 0.5, from = "camLaser1",
        slider { turn = {90, 0, 0}, size = 0.8 } },
      -- On the back of the gun, to the player: the note, and the socket that the laser key wakes it with.
      note "note1" { at = {-3.3, 1.2, 1.05}, turn = {0, 90, 0}, scale = 0.6, from = "camLaser1" },
      object "keyPlacedParent1" { at = {-3.25, 1.5, -0.9}, turn = 90,
        socket "keyLaser1Placement" { size = 1.2, sign = "key", from = "camLaser1", touch = 0.4 },
        insertedKey "keyLaser1Placed" { at = {0, 0, -1.3}, slides = {0, 0, 1.2}, frames = 24, scale = 0.55 } },
    } },
}

-- The first temple ---------------------------------------------------------------------------------------------------

-- Written facing +z, its door at the origin; it stands on the platform facing the stair (+x).
group { at = {-45, high, 80}, turn = -90,
  view "camTempleFront" { at = {0, 7, -13}, look = {0, 6, 0} },
  templeShell { width = 15, depth = 27, height = 18, jamb = 6, front = 2.4, opening = {8.4, 12.2}, sign = "drop", banner = {3, 8} },
  -- The door, pulled down by hand: it gives a little under the finger, and let go of past six tenths it sinks the rest.
  object "empDoor1" { at = {0, 0, 0.2},
    object "doorTemple" { from = "camTempleFront", frames = 96, motion = function(t)
        local drop = t < 0.6 and 3.2 * t or 1.92 + (t - 0.6) / 0.4 * 10.5
        return {0, -drop, 0}, {0, 0, 0}
      end,
      -- The whole slab is what is pulled, so its face is edged in turquoise, as what can be touched is; no grip on it.
      door { size = {8.6, 12.3, 0.9}, color = "dark", tone = 1.2 },
      frame { at = {0, 6.15, -0.5}, size = {7.6, 11.3}, width = 0.35, depth = 0.12, color = "turquoise", tone = 0.9 },
      glyph { at = {0, 8.6, -0.5}, turn = {0, 0, 180}, sign = "arrow", size = 1.8, color = "gold", glow = 0.35 } } },
  zoom "templeInZoom" { at = {0, 6, 1.6}, size = {8, 11, 1.5}, from = "camTempleFront" },

  -- Inside: the second board on the left wall, the third behind a slab on the right, and the key at the back.
  view "camTempleInside" { at = {0, 7, 3}, look = {0, 7, 20} },
  zoom "templeInLeftZoom" { at = {-9, 7, 14}, size = {10, 12, 14}, from = "camTempleInside" },
  zoom "templeInRightZoom" { at = {9, 7, 14}, size = {10, 12, 14}, from = "camTempleInside" },
  zoom "templeInItemZoom" { at = {0, 6, 24.5}, size = {10, 9, 2}, from = "camTempleInside" },
  view "camTemplePuzzle1" { at = {3, 7.5, 13}, look = {-13, 7.5, 13} },
  view "camTemple1Action1" { at = {-3, 7.5, 13}, look = {13, 7.5, 13} },
  view "camTempleItem" { at = {0, 6.5, 13}, look = {0, 5.5, 26} },
  view "camTempleAction2" { at = {-2, 7.5, 12}, look = {0, 5.5, 26} },
  group { at = {-13.9, 7.8, 13}, turn = -90,
    object "p2Holder" { localScale = 100,
      boards.mirrors { k = 2, data = boards.data[2], step = 2.2, edge = "empRub2", from = "camTemplePuzzle1",
                       named = {"p2Blocker1", "p2Blocker2", "p2Target", "p2Shooter"} } },
    -- Its sign, on the top of its edge, is the one on the slab across the room that it sinks.
    glyph { at = {0, 5.5, -1.6}, sign = "leaf", size = 1.6, weight = 0.2, coat = 2, color = "ink" },
    -- A banner down each side wall between its board and the back corner.
    banner { at = {10.6, 7.7, 0.08}, size = {3, 8} } },
  group { at = {13.9, 7.8, 13}, turn = 90,
    object "p3Holder" { localScale = 100,
      boards.mirrors { k = 3, data = boards.data[3], step = 2, edge = "empRub3", ice = "p3Ice", from = "camTemple1Action1",
                       named = {"p3Blocker1", "p3Blocker2", "p3Blocker3", "p3Blocker4", "p3Shooter", "p3Target"} } },
    boards.legend { at = {0, 8.6, -0.1}, ice = true },
    -- The slab before it, which sinks once the second board is solved.
    object "laserHider" { at = {0, -7.8, -2.2}, slides = {0, -16.5, 0}, eased = true,
      block { size = {16.4, 16.2, 1.2}, color = "stone", tone = 0.9 },
      frame { at = {0, 8.1, -0.6}, size = {15.2, 15}, width = 0.6, depth = 0.3, color = "pale" },
      glyph { at = {0, 9, -0.65}, sign = "leaf", size = 3, weight = 0.2, color = "ink" },
      each({2.4, 14.6}, function(y) return frieze { at = {0, y, -0.65}, length = 13, height = 1 } end) },
    banner { at = {-10.6, 7.7, 0.08}, size = {3, 8} } },
  -- The niche of the laser key, barred until the third board is solved. Open, the bars stand hidden behind its jambs.
  group { at = {0, 0, 25.8},
    box { at = {0, 5, 0.2}, size = {8, 7, 1.2}, color = "black" },
    block { at = {0, 0, -0.4}, size = {8.6, 2.2, 2}, color = "pale" },
    each({-1, 1}, function(side) return block { at = {side * 4.8, 1.1, -2.5}, size = {3.4, 7.6, 1}, color = "pale" } end),
    -- A lintel over the jambs, and a banner either side of them.
    block { at = {0, 8.7, -2.5}, size = {13.4, 1.2, 1.2}, color = "pale" },
    each({-1, 1}, function(side) return banner { at = {side * 9, 15.5, -0.15}, size = {3, 8} } end),
    item "item_Key1" { at = {0, 4.4, -0.8}, from = "camTempleItem", pose = {0, 0, 0, -73.3, -109.7, 101.3, 21}, key { stone = "red" } },
    object "empHandleHolder" { at = {0, 5, -1.6},
      object "handleBase" {
        object "handleDoor1" { slides = {-4.4, 0, 0}, eased = true, solid = true,
          each({-1.3, -0.45}, function(x) return tube { path = {{x, -3.4, 0}, {x, 3.4, 0}}, radius = 0.22, sides = 8, color = "iron" } end),
          box { at = {-0.9, 0, -0.1}, size = {2.2, 0.5, 0.4}, color = "bronze" } },
        object "handleDoor2" { slides = {4.4, 0, 0}, eased = true, solid = true,
          each({0.45, 1.3}, function(x) return tube { path = {{x, -3.4, 0}, {x, 3.4, 0}}, radius = 0.22, sides = 8, color = "iron" } end),
          box { at = {0.9, 0, -0.1}, size = {2.2, 0.5, 0.4}, color = "bronze" } } } } },
  object "blockerSide1" { at = {-6, 0, 20} },
  object "blockerSide2" { at = {6, 0, 20} },
  jar "pot9" { at = {-10, 0, 23}, shards = {"pot9_3", "pot9_2", "pot9_1"}, from = "camTempleInside" },
  jar "pot7" { at = {9.5, 0, 23.5}, shards = {"pot7_3", "pot7_2", "pot7_1"}, from = "camTempleInside" },
}
jar "pot8" { at = {-40, high, 89}, shards = {"pot8_4", "pot8_3", "pot8_2", "pot8_1"}, from = "camTempleFront" }
jar "pot10" { at = {-40, high, 71}, shards = {"pot10_3", "pot10_2", "pot10_1"}, from = "camTempleFront" }
