-- The court at the foot of the fig: the way in from the south, the first board of movers on a stele to the left, the
-- stone where the three keys join to the right, the broken ladder to the first floor, and the basin.

island { at = {0, 0, 30}, size = {180, 200}, depth = 20, squareness = 6, growth = 0, surface = "sand", rings = 5 }
horizon { at = {0, -20, 0}, floor = "sand", dunes = true, hills = 14, distance = 420, height = 60 }
pyramid { at = {-70, -1, 200}, size = {90, 54} }
pyramid { at = {90, -1, 230}, size = {60, 36} }

-- The court's walls, west and east, with sand at their feet, and its paving.
each({-1, 1}, function(side)
  return group { at = {side * 24, 0, 10}, turn = side * 90,
    wall { size = {56, 9, 2}, ruin = 0.25, course = 2.4 },
    sandDrift { at = {0, 0, -0.2}, length = 44, height = 1.8, reach = 3.6 } }
end)
object "Plane" { at = {0, 0.03, 0},
  paving { at = {0, 0, 8}, size = {30, 22}, worn = 0.2, bed = "rows" },
  trail { points = {{0, -48}, {0, -3}}, width = 6 } }
grove { points = {{-16, -22, 20}, {17, -26, 22}, {-30, -8, 24}, {31, -12, 19}, {-36, 40, 22}, {36, 46, 20}} }
each({{-8, -14, 5}, {9, -20, 6}, {-18, 20, 6}, {17, 26, 5}}, function(d)
  return drift { at = {d[1], 0, d[2]}, size = {d[3], 1.2, d[3] * 0.6}, color = "sand" }
end)

view "camMain" { at = {0, 8, -25}, look = {0, 13, 16} }
zoom "GroundZoom" { at = {0, 2, 4}, size = {18, 4, 12}, from = "camMain" }

-- The court is looked round from its middle.
object "empCamGroundFloor" { at = {0, 0, -10},
  view "camGroundFloor" { at = {0, 7.5, 0}, look = {0, 5.4, 24} } }

-- The basin; the second ladder piece lying on the paving before it, and the first page on a reading desk beside it.
basin { at = {-5, 0, 10.5}, size = {5, 3.6} }
object "pickupLadderHit" { at = {3.2, 0.3, 5.5}, turn = {0, 30, 0}, from = "camGroundFloor", touch = { size = {3.6, 1.2, 1.6} } }
item "item_ladderPiecePickup2" { at = {3.2, 0.3, 5.5}, turn = {0, 30, 0}, pose = {0, 0, 0, 50, -37, 0, 0.2},
  box { size = {2.4, 0.3, 0.42}, color = "wood", tone = 1.3 },
  each({-1, 1}, function(s) return box { at = {s * 1.05, 0, 0}, size = {0.26, 0.4, 0.52}, color = "bronze" } end) }
group { at = {-1.6, 2.1, 8.2}, turn = -10,
  lectern { size = {2.2, 1.8}, height = 2.1, slope = 50, face = "slate",
    note "note1" { at = {0, 0, -0.05}, scale = 0.75, from = "camGroundFloor" } } }
jar "pot9" { at = {-10, 0, 2}, shards = {"pot9_1", "pot9_2", "pot9_3", "pot9_4"}, from = {"camMain", "camGroundFloor"} }
jar "pot11" { at = {12, 0, 4}, shards = {"pot11_1", "pot11_2", "pot11_3"}, from = "camGroundFloor" }
object "Cube" { at = {-13, 0, 9}, rubble { size = {3, 2.4}, count = 3 } }
object "Cylinder" { at = {13.5, 0, 9}, column { height = 6, broken = true } }

-- The first board: a rotator and six movers. Held and turned, the rotator raises each mover that its pointer passes;
-- let go, all sink. With all six standing out at once, the case below opens on the first ladder piece.
group { at = {-8, 0, 14}, turn = -12,
  stele { size = {10, 14, 1.8} },
  group { at = {0, 9.1, -0.1},
    panel { size = {9, 9}, depth = 0.4 },
    -- The sweep that solves it, in one hold: from a bar at the pointer's rest all the way round, widening as it goes
    -- so that it passes outside its own start, and on beyond the first stone to a head in the gap after it.
    holdTrack { at = {0, 0, -0.45}, from = 0, to = 420, inner = 1.62, outer = 2.18 },
    object "empPuzzle1Rotator" { at = {0, 0, -0.4},
      dial "puzzle1Rotator" { radius = 1.3, turns = {0, 0, -360}, frames = 144, from = "camPuzzleGroundFloor" } },
    each({0.25, 0.42, 0.59, 0.75, 0.91, 0.09}, function(mark, i)
      return group { at = clock(mark * 360, 3.3, -0.05),
        goalRing(true, 1.1),
        -- Where the pointer raises it: a gold mark on the way round, pointing at it.
        group { turn = {0, 0, -mark * 360}, box { at = {0, -0.85, 0}, size = {0.12, 0.3, 0.1}, color = "gold", glow = 0.4 } },
        object("empPuzzle1Mover" .. i) { moverStone("puzzle1Mover" .. i, 1.1) } }
    end),
  },
  -- The case under the board, the first ladder piece seen through its glass; its lid sinks once the board is solved,
  -- and a sun lights over it.
  group { at = {-3.15, 1.2, -0.1},
    block { at = {0, 0, 0.4}, size = {3.4, 2.0, 0.6}, color = "dark" },
    item "item_ladderPiecePickup1" { at = {0, 1.0, -0.3}, from = "camPuzzleGroundFloor", pose = {-0.06, 0, 0, 0, 0, 0, 6},
      box { size = {2.4, 0.24, 0.36}, color = "wood", tone = 0.9 },
      each({-1, 1}, function(s) return box { at = {s * 1.05, 0, 0}, size = {0.2, 0.3, 0.44}, color = "bronze" } end) },
    object "empBranchDoorOpener" { at = {0, 0, -0.6},
      object "branchDoorOpener" { slides = {0, -2.3, -0.5},
        block { at = {0, 1.9, 0}, size = {3.6, 0.3, 0.4}, color = "stone" },
        block { at = {0, 0, 0}, size = {3.6, 0.3, 0.4}, color = "stone" },
        each({-1, 1}, function(s) return block { at = {s * 1.65, 0, 0}, size = {0.3, 2.2, 0.4}, color = "stone" } end),
        box { at = {0, 1.1, 0}, size = {3.0, 1.6, 0.05}, material = "glass" },
        -- The lamp over the case: a sun that waits inside the stone and comes out and down into its ring as the
        -- glass sinks.
        glyph { at = {0, 5.0, 0.85}, sign = "sun", size = 0.8, color = "gold", glow = 0.8 } } },
    lampRing { at = {0, 2.7, -0.12} },
  },
  holdRule { at = {1.85, 2.6, -0.15}, width = 6.0, height = 3.5 },
}
view "camPuzzleGroundFloor" { at = {-5.5, 7.6, 1.6}, look = {-8, 7.3, 14} }
zoom "puzzleGroundFloorZoom" { at = {-8, 6, 13}, turn = -12, size = {10, 12, 3}, from = "camGroundFloor" }

-- The stone where the three keys join: a round socket with three holders round it, each with its claw that swings in.
group { at = {8.5, 0, 14}, turn = 12,
  block { at = {0, 0, 0.8}, size = {6.6, 1, 3.2}, color = "dark", tone = 1.15 },
  block { at = {0, 1, 0.8}, size = {5.6, 5, 2.4}, color = "stone", bevel = 0.2 },
  group { at = {0, 3.8, -0.45},
    disc { at = {0, 0, 0.05}, radius = 2.3, depth = 0.1, sides = 24, color = "slate" },
    -- The keys are put on the stone as a whole, claws and all, in any order.
    socket "keyConnectorHit" { size = 2.6, corners = 3, sign = "key", from = "camKeyConnector", touch = { at = {0, 0, -0.1}, size = {4.8, 4.8, 0.6} } },
    object "glower" { at = {0, 0, 0.02}, disc { radius = 2.25, hole = 1.9, depth = 0.05, sides = 24, color = "gold", glow = 0.3 } },
    object "glower2" { at = {0, 0, 0.01}, disc { radius = 1.2, depth = 0.05, sides = 16, color = "trim", glow = 0.3 } },
    each({{"Left", 240}, {"Right", 120}, {"Bottom", 180}}, function(h)
      return group { turn = {0, 0, -h[2]},
        object("empKeyConnector" .. h[1]) { at = {0, 1.85, -0.05},
          object "001" { object("keyConnector" .. h[1]) { block { size = {0.9, 0.7, 0.3}, color = "bronze" } } } } }
    end),
    each({{1, 0}, {2, 120}, {3, 240}}, function(c)
      return group { turn = {0, 0, -c[2]},
        object("empKeyConnectorAnimation" .. c[1]) { at = {0, 2.6, -0.2},
          object("keyConnectorAnimation" .. c[1]) { slides = {0, -1.1, 0}, frames = 24,
            prism { points = {{-0.35, 0.4}, {0.35, 0.4}, {0.18, -0.4}, {-0.18, -0.4}}, depth = 0.3, color = "gold" } } } }
    end),
    each({{"key1Show", 0, "red"}, {"key2Show", 120, "blue"}, {"key3Show", 240, "green"}}, function(k)
      return group { turn = {0, 0, -k[2]}, object(k[1]) { at = {0, 0.85, -0.3}, scale = 0.6, key { stone = k[3] } } }
    end),
    item "item_keyConnected" { at = {0, 0, -0.5}, from = "camKeyConnector", pose = {-0.01, 0, -0.07, -40.9, 710.8, 267.4, 10},
      key { stone = "turquoise" },
      each({0, 120, 240}, function(a) return group { turn = {0, 0, -a}, gem { at = {0, 0.8, -0.1}, size = 0.3, color = "gold" } } end) },
  },
  -- Three keys drawn flat on the stone, all alike: three keys go in here, whichever first.
  each({-1.8, 0, 1.8}, function(x)
    return glyph { at = {x, 1.0, -0.42}, turn = {0, 0, 90}, sign = "key", size = 0.9, color = "bronze" }
  end),
}
object "keyPlacerConnector" { at = {8.5, -2, 14} }
view "camKeyConnector" { at = {6.6, 6.2, 4.8}, look = {8.5, 3.9, 14} }
zoom "keyConnectorZoom" { at = {8.5, 3, 13}, turn = 12, size = {7, 6, 4}, from = "camGroundFloor" }

-- The ladder to the first floor, two of its rungs gone. Its head stands up over the floor's edge, so that it is seen
-- from up there as the way down.
ladder { at = {0, 0, 19.2}, height = floors.first + 1.6, missing = {3, 5} }
object "laddersFixHit1" { at = space.add({0, 0, 19}, rungAt(3)), from = "camLadderGround", touch = { size = {2.6, 1, 1} } }
object "laddersFixHit2" { at = space.add({0, 0, 19}, rungAt(5)), from = "camLadderGround", touch = { size = {2.6, 1, 1} } }
object "ladderWoodReveal1" { at = space.add({0, 0, 19.2}, rungAt(3)), box { size = {2.4, 0.24, 0.36}, color = "wood", tone = 1.1 } }
object "ladderWoodReveal2" { at = space.add({0, 0, 19.2}, rungAt(5)), box { size = {2.4, 0.24, 0.36}, color = "wood", tone = 1.1 } }
-- Two pale marks on the rails where the rungs belong.
each({3, 5}, function(k)
  return each({-1, 1}, function(s) return box { at = space.add({s * 1.2, 0, 18.98}, rungAt(k)), size = {0.36, 0.34, 0.1}, color = "bronze" } end)
end)
zoom "laddersGroundZoom" { at = {0, 5, 19}, size = {4, 10, 2}, from = "camGroundFloor" }
-- The mended ladder's top climbs from the court as well; till then a tap there goes on to the ladder's foot.
zoom "laddersGroundFixGoUpZoom" { at = {0, 8.6, 18.9}, size = {4, 2.6, 2}, from = {"camLadderGround", "camGroundFloor"} }
view "camLadderGround" { at = {0, 6, 10.5}, look = {0, 5, 19} }
view "camLadderGroundHelp1" { at = {0, 9, 15.5}, look = {0, 13, 24} }
view "camLadderGroundHelp2" { at = {0, 16.5, 20.5}, look = {0, 15, 30} }
