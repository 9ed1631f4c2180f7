-- The way ahead and the far side. Ahead of the court a stone bridge crosses the gorge to a ledge; from there the ice
-- bridge, once the left beam has grown it, reaches the island of the turning column with its four boards, and the
-- column's last board brings out the bridge to the portal. Beyond the laser door on the terrace lies a court with the
-- fourth and fifth boards side by side, and past a chasm the left laser gun.

local boards = include "levels/58/boards"
local high = 10

-- The gorge ------------------------------------------------------------------------------------------------------------

box { at = {0, -32, 100}, size = {24, 2, 200}, color = "dark" }
each({{-16, 40, 50}, {16, 30, 40}, {-21, 102, 46}, {22, 112, 52}, {-22, 168, 44}, {21, 180, 40}}, function(p)
  return crag { at = {p[1], -32, p[2]}, size = {p[3] * 0.3, 32, p[3]}, cap = "snow" }
end)

view "middleVia1" { at = {0, 7, 22}, look = {0, 5, 60} }
view "bridgeVia" { at = {0, 7, 42}, look = {0, 6, 70} }
view "middleVia3" { at = {0, 7, 66}, look = {0, 6, 120} }
view "middleVia4" { at = {0, 7, 104}, look = {0, 7, 140} }
zoom "startMiddleZoom" { at = {0, 3, 40}, size = {8, 6, 16}, from = "middleVia1" }
group { at = {0, 0, 22}, bridge { size = {8, 38}, style = "stone" } }
-- The ledge past the stone bridge.
group { at = {0, 0, 72},
  paving { size = {20, 24}, worn = 0.2 },
  box { at = {0, -16, 0}, size = {20, 32, 24}, color = "rock", top = "snow" },
  drift { at = {-6, 0, 6}, size = {5, 1, 3} } }
zoom "portalColumnZoom" { at = {0, 3, 90}, size = {8, 6, 12}, from = "middleVia3" }

-- The ice bridge rises out of the gorge once its crystal on the island has filled with the left beam.
object "bridgeLastPuzzle" { at = {0, -34, 84}, slides = {0, 34, 0}, eased = true,
  box { at = {0, -0.6, 21}, size = {7, 1.2, 42}, color = "ice", glow = 0.1 },
  each({-1, 1}, function(side) return box { at = {side * 3.6, 0.6, 21}, size = {0.6, 1.2, 42}, color = "ice", tone = 0.9 } end),
  icicles { at = {0, -1.2, 21}, length = 12, size = 1.2 } }

-- The island of the column of boards, which sinks once its last board is solved and shows the portal beyond ---------------------------------------------------------------------------------------

-- Once the column has sunk into it, the island takes the presses that would reach its boards.
object "Cylinder" { at = {0, 0, 141}, from = "camColumnRotating", touch = { at = {0, -15.5, 0}, size = {30, 33, 30} },
  paving { size = {30, 30}, worn = 0.1 },
  box { at = {0, -16, 0}, size = {30, 32, 30}, color = "rock", top = "snow" } }
object "bridgeHitter" { at = {10, 0, 124}, solid = true,
  pillar { size = {2.6, 12.6, 2.6}, color = "stone" },
  -- The crystal fills as the beam holds on it, turning as it does.
  object "bridgeReciver" { at = {0, 15, 0}, turns = {0, 360, 0}, frames = 96, touch = 1.2,
    gem { size = 3.6, color = "ice", glow = 0.5 } } }
object "rotationSafeArea" { at = {0, 0, 141} }

-- The column bears four boards, one on each face: 6 looks to the ledge, and 7, 8 and 9 follow round it to the right.
object "empLast3DPuzzle" { at = {0, 0, 141}, slides = {0, -12.2, 0}, eased = true, from = "camColumnRotating",
  -- Its stone takes the presses that would reach the boards round the far side of it, and once it has sunk, those of
  -- the boards inside it.
  touch = { at = {0, 9.1, 0}, size = {16, 18.2, 16} },
  block { size = {16, 17, 16}, color = "stone" },
  block { at = {0, 17, 0}, size = {17.4, 1.2, 17.4}, color = "pale", top = "snow" },
  object "columnBlockersUp" { at = {0, 18, 0} },
  -- The four faces, each written as for a wall and turned to its side.
  each({{"p6Holder", 0, 6, "empRub5", nil, {"p6Blocker1", "p6Blocker2", "p6Shooter"}},
        {"p7Holder", -90, 7, "empRub6", "p7Ice", {"p7Blocker1", "p7Blocker2"}},
        {"p8Holder", 180, 8, "empRub7", nil, {"p8Blocker1"}},
        {"p9Holder", 90, 9, "empRub8", "p7Ice1_", {"p9Blocker1", "p9Blocker2", "lastPuzzleTarget"}}}, function(face)
    return group { at = space.rotate(space.rotation {0, face[2], 0}, {0, 8.4, -8.05}), turn = face[2],
      -- Above the board, its place in the chain: each wakes only once the one before it is solved.
      group { at = {0, 7.55, -0.35}, mural { size = {3.6, 1.3}, face = "slate", border = "bronze" },
        pips { at = {-0.5, 0, -0.05}, count = face[3] - 5, size = 1.25, coat = 2, color = "gold", glow = 0.3 },
        face[3] < 9 and glyph { at = {1.05, 0, -0.05}, sign = "chevron", turn = {0, 0, -90}, size = 0.75, weight = 0.2, coat = 2, color = "gold", glow = 0.4 } or nil },
      object(face[1]) { localScale = 100,
        boards.mirrors { k = face[3], data = boards.data[face[3]], step = 2.1, edge = face[4], ice = face[5], from = "camColumnRotating",
                         named = face[6], fix = face[3] == 8 and function(names) names[3][5] = "empRub7_8"; names[4][5] = "empRub7_8fix" end or nil } } }
  end),
  -- Two jars on the front corners of its top, above the boards from wherever the column is seen, which come down
  -- with it as it sinks.
  jar "pot3" { at = {-7.4, 18.2, -7.4}, shards = {"pot3_1", "pot3_2", "pot3_3"}, from = "camColumnRotating",
    note "note2" { at = {0, 1, 0}, scale = 0.7, turn = {-60, 0, 0}, from = "camColumnRotating" } },
  jar "pot6" { at = {7.4, 18.2, -7.4}, shards = {"pot6_1", "pot6_2", "pot6_4"}, from = "camColumnRotating" },
  each({"p6SideTarget1", "p6SideTarget2", "p6SideTarget3", "p6AngleBlocker1", "p6AngleBlocker2", "p6AngleBlocker3", "p6AngleBlocker4"},
    function(name, i) return object(name) { at = {i - 4, 17.5, 0} } end),
}
object "empCamColumnCrane" { at = {0, 0, 141},
  view "camColumnRotating" { at = {0, 13, -25}, look = {0, 8.4, 0} },
  view "camBigIceAction" { at = {-20, 18, -58}, look = {0, 0, -36} } }
-- Off to the west of the crystal, so that it stands clear of the column as it sinks and of the bridge coming up.
view "camColumnRotatingAction" { at = {-13, 17, 114}, look = {0, 4, 160} }

-- The portal -----------------------------------------------------------------------------------------------------------

object "bridgePortal" { at = {0, -30, 156}, slides = {0, 30, 0}, eased = true,
  box { at = {0, -0.6, 6}, size = {7, 1.2, 12}, color = "pale" } }
zoom "portalZoom" { at = {0, 13, 182}, size = {16, 14, 4}, from = "camColumnRotating" }
group { at = {0, 0, 178},
  paving { size = {28, 24}, worn = 0.1 },
  box { at = {0, -16, 0}, size = {28, 32, 24}, color = "rock", top = "snow" } }
group { at = {0, 0, 182}, gatePortal { gate = "portalGate", energy = "zadnji", holds = "energy", target = "portalKey", placed = "pKeyPlaced", camera = "camPortal" } }
view "camPortal" { at = {0, 9, 160}, look = {0, 7, 180} }
-- Stepping into the portal: its ring and its light fill the view.
view "camFinish" { at = {0, 9, 169}, look = {0, 8.4, 184} }

-- The court beyond the laser door ------------------------------------------------------------------------------------

group { at = {116, high, 110},
  paving { size = {48, 44}, stone = 6, worn = 0.1 },
  box { at = {0, -high / 2 - 0.2, 0}, size = {48, high - 0.4, 44}, color = "rock", top = "snow" },
  group { at = {0, 0, -22}, wall { size = {48, 14, 2}, course = 3, top = "snow" } } }
view "camLaser2Look" { at = {98, high + 7, 112}, look = {114, high + 5, 132} }
view "cam3DMain" { at = {106, high + 7, 112}, look = {138, high + 6.5, 112} }
zoom "column3DCloseZoom" { at = {110, high + 3, 114}, size = {6, 6, 8}, from = {"cam3DVia1", "camLaser2Look"} }
zoom "column3DLeftZoom" { at = {136.5, high + 7, 120.5}, size = {2, 13, 13}, from = "cam3DMain" }
zoom "column3DRightZoom" { at = {136.5, high + 7, 103.5}, size = {2, 13, 13}, from = "cam3DMain" }
view "camColumnLeft" { at = {122, high + 7, 120.5}, look = {138, high + 7, 120.5} }
view "camColumnRight" { at = {122, high + 7, 103.5}, look = {138, high + 7, 103.5} }
view "camLaser2Action" { at = {104, high + 9, 116}, look = {112, high, 134} }

-- The fourth and fifth boards, side by side on the east wall: the fifth wakes only while the fourth is solved.
group { at = {139, high + 7, 112}, turn = 90,
  wall { at = {0, -7, 0.8}, size = {44, 18, 2}, course = 3, top = "snow" },
  object "p4Holder" { localScale = 100,
    boards.mirrors { k = 4, data = boards.data[4], step = 2, edge = "empRub4", offset = {-8.5, 0}, from = "camColumnLeft",
                     named = {"p4Blocker1", "p4Blocker2", "p4AngleBlocker", "p4SideTarget", "p4Target", "p4Shooter"} },
    boards.mirrors { k = 5, data = boards.data[5], step = 2, edge = "empRub4_2", ice = "p5Ice", offset = {8.5, 0}, from = "camColumnRight",
                     named = {"p5Blocker1"} } },
  -- Between them, the fourth's cup hands its light to the fifth's eye.
  tube { path = {{-1.5, -1, -0.8}, {1.5, -1, -0.8}}, radius = 0.25, color = "gold", glow = 0.4 } }

-- The chasm before the left gun, and the bridge that the two boards raise out of it into its place.
object "bridgeLaser2" { at = {112, -high, 128}, slides = {0, high, 0}, eased = true,
  box { at = {0, high - 0.6, 4}, size = {7, 1.2, 8}, color = "pale" },
  each({-1, 1}, function(side) return box { at = {side * 3.6, high + 0.5, 4}, size = {0.5, 1, 8}, color = "stone" } end) }
zoom "goOverBridgeZoom" { at = {112, high + 3, 132}, size = {7, 6, 8}, from = "camLaser2Look" }
view "camLaser2Via" { at = {112, high + 7, 124}, look = {112, high + 6, 140} }
group { at = {112, high, 146},
  paving { size = {28, 20}, worn = 0.1 },
  -- Pines behind the gun, out of the way of its beam.
  grove { points = {{-11, 7, 14}, {-4, 8.5, 17}, {6, 8, 13}, {12, 6, 16}} },
  box { at = {0, -high / 2 - 0.2, 0}, size = {28, high - 0.4, 20}, color = "rock", top = "snow" } }

-- The left laser gun, turned by its lever from over the terrace round by the ice tree to the island's crystal.
object "laser2Rotator" { at = {112, high, 146}, turn = -215, turns = {0, 26, 0}, frames = 300,
  cylinder { radius = 3.4, height = 1.2, sides = 12, bevel = 0.2, color = "stone" },
  cylinder { at = {0, 1.2, 0}, radius = 2.6, height = 1.6, sides = 12, color = "bronze" },
  object "empCamLaser2" { view "camLaser2" { at = {-10.5, 7.8, 0}, look = {6, 4.2, 0} } },
  object "empLaserLeft" { at = {0, 2.8, 0},
    object "laser2Holder" {
      box { at = {-0.6, 1.4, 0}, size = {5.2, 2.2, 3.2}, bevel = 0.3, color = "slate" },
      tube { path = {{1, 2.2, 0}, {4.6, 2.2, 0}}, radius = 0.7, sides = 10, color = "bronze" },
      object "laserLefttSphere" { at = {4.8, 2.2, 0}, ball { radius = 0.9, sides = 10, color = "red", glow = 0.5 },
        object "laserBeamLeft" { at = {0.3, 0, 0}, beam { radius = 0.14 } } },
      boards.gunStops { {0.3, "tree"}, {0.875, "diamond"} },
      object "leverLaser2" { at = {-2.6, 2.6, 1}, slides = {0, 0, -2}, frames = 96, touch = 0.5, from = "camLaser2",
        slider { turn = {90, 0, 0}, size = 0.8 } } } } }
