-- The main tower on its island. Its stairs climb the outside in three turns, each by a corner pier to a landing on a
-- buttress: the west landing at 10, the north at 20 and the east at 30, each facing its tower across the water. At its
-- foot stands the board of seven slots that lowers the towers' drawbridges, with the pattern of each drawn above it.

island { at = {0, -0.3, 0}, size = {50, 50}, depth = 4, squareness = 6, growth = 0.3, surface = "sand" }
paving { at = {0, 0.05, -16}, size = {26, 14}, worn = 0.25 }
tree { at = {-17, 0, -17}, height = 16 }
tree { at = {18, 0, -15}, height = 18 }
tree { at = {17, 0, 17}, height = 15 }

-- The tower itself, with a cornice and a crown of merlons. Its walls rise in twelve courses, so that the landings at 10,
-- 20 and 30 meet their joints.
group {
  each({0, 90, 180, 270}, function(turn)
    return group { turn = turn, wall { at = {0, 0, -9.4}, size = {20.2, 40, 1.2}, course = 40 / 12, coping = false },
                   sandDrift { at = {0, 0, -10.2}, length = 14, height = 1.4, reach = 3 } }
  end),
  block { at = {0, 39.6, 0}, size = {21.4, 1, 21.4}, color = "pale" },
  each(0, 15, function(i)
    local side, k = i // 4, i % 4
    return group { turn = side * 90, block { at = {-7.5 + k * 5, 40.6, -10.2}, size = {2.2, 2.2, 1}, color = "stone" } }
  end),
  -- Blind doorways where each landing meets the tower.
  group { at = {-10.1, 10, 0}, turn = -90, doorway { opening = {4, 7}, depth = 0.8 } },
  group { at = {0, 20, 10.1}, doorway { opening = {4, 7}, depth = 0.8 } },
  group { at = {10.1, 30, 0}, turn = 90, doorway { opening = {4, 7}, depth = 0.8 } },
}

-- The stairs, the corner piers and the landings' buttresses.
stairs { at = {-2, 0, -11.5}, turn = -90, size = {3, 5, 8} }
block { at = {-11.5, 0, -11.5}, size = {3, 5, 3}, color = "stone" }
stairs { at = {-11.5, 5, -10}, size = {3, 5, 6} }
block { at = {-12, 0, 0}, size = {4, 10, 8}, color = "stone" }
stairs { at = {-11.5, 10, 4}, size = {3, 5, 6} }
block { at = {-11.5, 0, 11.5}, size = {3, 15, 3}, color = "stone" }
stairs { at = {-10, 15, 11.5}, turn = 90, size = {3, 5, 6} }
block { at = {0, 0, 12}, size = {8, 20, 4}, color = "stone" }
stairs { at = {4, 20, 11.5}, turn = 90, size = {3, 5, 6} }
block { at = {11.5, 0, 11.5}, size = {3, 25, 3}, color = "stone" }
stairs { at = {11.5, 25, 10}, turn = 180, size = {3, 5, 6} }
block { at = {12, 0, 0}, size = {4, 30, 8}, color = "stone" }
each({{-12, 10, 0, -90}, {0, 20, 12, 0}, {12, 30, 0, 90}}, function(b)
  return group { at = {b[1], b[2], b[3]}, turn = b[4],
    paving { at = {0, 0.05, 0}, size = {7.6, 3.6}, stone = 1.8 },
    each({-1, 1}, function(side) return balustrade { at = {side * 3.3, 0, 1.6}, length = 1.4, height = 2.4 } end) }
end)

-- Where a landing's bridge leads: its tower's number, facing the stair that comes up to it.
local function landingMark(n, at, turn)
  return group { at = at, turn = turn,
    block { size = {1.6, 2.4, 0.4}, color = "pale" },
    pips { at = {0, 1.5, -0.21}, count = n, size = 1.2, coat = 2, color = "ink" } }
end
landingMark(1, {-10.9, 10, -3.4}, 0)
landingMark(2, {-3.4, 20, 10.9}, 90)
landingMark(3, {10.9, 30, 3.4}, 180)

-- The board of seven slots and its patterns ------------------------------------------------------------------------

-- Each row: the tower's number in pips, as over the towers' doors and on the landings, an arrow, the slots that lower its
-- bridge, and the bridge's lamp, dark until the bridge is down.
local legendY = { 7.9, 6.6, 5.3 }
local function legendRow(n)
  return group { at = {0, legendY[n], -0.3},
    pips { at = {-2.3, 0, 0}, count = n, size = 0.9, color = "ink" },
    glyph { at = {-1.2, 0, 0}, turn = {0, 0, -90}, sign = "arrow", size = 0.6, color = "ink" },
    group { at = {0.6, 0, 0}, slotPattern(bridgePatterns[n], 0.42) },
    group { at = {2.35, 0, 0}, boardLamp(false) } }
end

view "camTowerMainBottom" { at = {0.5, 8.5, -34}, look = {1, 7, -14} }
group { at = {4.5, 0, -17},
  stele { size = {7, 9.2, 1.4} },
  panel { at = {0, 6.6, -0.05}, size = {6, 4.2}, face = "sand" },
  legendRow(1), legendRow(2), legendRow(3),
  panel { at = {0, 2.7, -0.05}, size = {6, 3.2} },
  object "empHolderMain" { at = {0, 2.7, -0.3},
    each(1, 7, function(i)
      return socket("bridgeSpinner" .. i) { at = slotAt(i), size = 0.9, from = "camBridgeRotatorPuzzle" }
    end),
    zoom "bridgeRotatorPuzzleZoom" { at = {0, 2.4, -0.6}, size = {7, 7, 1.2}, from = "camTowerMainBottom" },
    view "camBridgeRotatorPuzzle" { at = {0, 2.4, -7.6}, look = {0, 2.4, 0} } },
  each(1, 7, function(i)
    local at = slotAt(i)
    return placedBlock("item_rotatorPlaced" .. i, { at = {at[1], 2.7 + at[2], -0.9}, from = "camBridgeRotatorPuzzle" })
  end),
}
sandDrift { at = {4.5, 0, -17.6}, length = 6, height = 0.8, reach = 1.6 }

-- The first block lies on a pedestal by the board.
pillar { at = {-1.2, 0, -17.5}, size = {1.6, 3, 1.6}, color = "pale" }
blockItem("item_keyPiece1", { at = {-1.2, 3.5, -17.5}, turn = 20, from = "camTowerMainBottom" })

zoom "upstairs1Zoom" { at = {-5, 2.5, -11.5}, size = {7, 5, 3.4}, from = "camTowerMainBottom" }
view "camUpstairs1" { at = {1, 7, -11.5}, look = {-10, 9, -11.5} }
view "camUpstairs1Via1" { at = {-6, 10, -11.5}, look = {-12, 12, -11.5} }
view "camUpstairs1Via2" { at = {-11.5, 12, -13}, look = {-11.5, 14, 0} }
-- The south-west corner, looking north up to the west landing and the stair beyond it.
view "camUpstairs2" { at = {-11.5, 12.5, -11}, look = {-11.5, 13, 2} }
zoom "tower1OutsideZoom" { at = {-12, 11.5, -1}, size = {4, 3, 6}, from = "camUpstairs2" }
zoom "upstairs2Zoom" { at = {-11.5, 15, 8}, size = {3.4, 5, 4}, from = "camUpstairs2" }
view "camUpstairs3" { at = {-11.5, 17, 2}, look = {-11.5, 20, 12} }
view "camUpstairs3Via1" { at = {-11.5, 20, 7}, look = {-11.5, 22, 12} }
view "camUpstairs3Via2" { at = {-11.5, 22, 11.5}, look = {0, 24, 11.5} }
-- The north-west corner, looking east to the north landing and the stair beyond it.
view "camUpstairs4" { at = {-11, 22.5, 11.5}, look = {2, 23, 11.5} }
zoom "tower2OutsideZoom" { at = {-1, 21.5, 12}, size = {6, 3, 4}, from = "camUpstairs4" }
zoom "upstairs3Zoom" { at = {8, 25, 11.5}, size = {4, 5, 3.4}, from = "camUpstairs4" }
view "camUpstairs5" { at = {2, 27, 11.5}, look = {12, 30, 11.5} }
view "camUpstairs5Via1" { at = {7, 30, 11.5}, look = {12, 32, 11.5} }
view "camUpstairs5Via2" { at = {11.5, 32, 11.5}, look = {11.5, 34, 0} }

-- The turning dais on the island's east side, long out of use.
object "empRotatingPlatform" { at = {18, 0, -4},
  object "rotatingPlatform" { cylinder { radius = 3.2, height = 0.6, sides = 12, color = "pale" },
    object "bridge" { at = {0, 0.6, 0}, block { at = {0, 0, 2.6}, size = {1.6, 0.3, 2.4}, color = "stone" } } } }

jar "pot64" { at = {-7.2, 0, -18.5}, shards = {"pot64_1", "pot64_2", "pot64_3"}, from = "camTowerMainBottom" }
jar "pot58" { at = {-5, 0, -22}, shards = {"pot58_1", "pot58_2", "pot58_3"}, from = "camTowerMainBottom" }
