-- A lake in autumn. A path leads through the wood to a boat, and the boat to the foot of a tower on a rock.

theme "autumn" { sun = {208, 36}, skyLight = {0.76, 0.75, 0.80} }

-- From one floor of the tower to the next: so far that no floor can be seen, or tapped, from another.
storey = 25
-- Where the player stands in the cab, on the ground floor.
towerAt = {0, 2 + storey, 62}

-- Fallen leaves, strewn over {width, length}.
litter = piece({ size = {10, 10}, count = 30, leaf = 0.5, height = 0.1 }, function(o)
  return each(1, o.count, function()
    local r = o.leaf * random(0.7, 1.2)
    return patch { at = {jitter(o.size[1] / 2), 0.18 + random(0, o.height), jitter(o.size[2] / 2)}, turn = {90 + jitter(14), random(0, 360), 0},
                   points = {{0, r}, {r * 0.6, 0}, {0, -r}, {-r * 0.6, 0}}, color = pick { "leaf", "leafLight", "leafDark" } }
  end)
end)

lantern = piece({ height = 7 }, function(o)
  return { cylinder { radius = 0.25, height = o.height, sides = 6, color = "bark" },
           block { at = {0, o.height, 0}, size = {0.9, 1.2, 0.9}, bevel = 0, color = "yellow", glow = 0.9 },
           frustum { at = {0, o.height + 1.2, 0}, size = {1.6, 0.8, 1.6}, taper = 0, color = "iron" } }
end)

include "levels/117/boat"
include "levels/117/puzzles"
include "levels/117/tower"

-- The near shore --------------------------------------------------------------------------------------------------------

horizon "WaterPlane" { at = {0, 0, -30}, height = 110, distance = 400, peak = "white" }
group { at = {0, 2, -180},
  island "Plane" { size = {110, 76}, depth = 4, edge = "shore", rings = 2 },
  view "camMain" { at = {3, 8, -10}, look = {2, 13, 60} },
  trail { points = {{2, -38}, {3, -8}, {7, 12}, {9, 38}} },
  grove { points = {{-14, 14, 26}, {21, 12, 28}, {-25, 28, 24}, {29, 30, 22}, {-28, -2, 30}, {34, -2, 26}, {-12, -14, 27}, {17, -18, 25}} },
  grove { kind = "pine", leaves = 0x5C7848, points = {{-38, 22, 30}, {42, 18, 32}} },
  meadow { at = {-5, 0, 16}, size = {12, 34}, count = 14 }, meadow { at = {16, 0, 14}, size = {8, 30}, count = 14 },
  litter { at = {3, 0, 14}, size = {30, 42}, count = 150 },
  bush "ForestBall2" { at = {-10, 0, 26}, size = 5 },
  rubble "smallRocks02" { at = {0, 0, 35}, size = {8, 3}, color = "rock" },
  jar "Pot10" { at = {-2.4, 0, 11}, shards = 3, stem = "Pot1_", from = "camMain" },
  jar "Pot12" { at = {-4.6, 0, 14}, shards = 3, from = "camMain" },
  zoom "BoatZoom" { at = {3, 5, 42}, size = {24, 16, 2}, from = "camMain" },
  view "camViaPath2" { at = {5, 8, 6}, turn = 8 },
  view "camViaPath3" { at = {8, 8, 20}, turn = 4 },
  view "camViaPath4" { at = {9, 8, 28}, turn = -8 },
  view "camBoat" { at = {8, 10, 33}, look = {2, 4, 60} },
  bridge { at = {9.5, 0.3, 53}, size = {6, 32}, style = "wood" },
  lantern { at = {11.6, 0, 66} },
  jar "Pot20" { at = {9.6, 0.3, 52}, stem = "Pot2_", from = "camBoat" },
  zoom "BoatEnter" { at = {0, 2, 58}, size = {9, 8, 24}, from = "camBoat" },
}

each({{-74, -70, 30}, {66, -30, 36}, {-80, 40, 42}}, function(isle)
  return group { at = {isle[1], 2, isle[2]}, island { size = {isle[3], isle[3]}, depth = 3, edge = "shore", squareness = 2, growth = 0.5 },
                 grove { detail = 0, points = {{-6, 0, 22}, {7, 4, 28}} } }
end)

-- The dock --------------------------------------------------------------------------------------------------------------

object "BezierCurve" { at = {-5, 0, -90} }
object "BoatCinemaTarget" { at = {0, 6, -34} }
island { at = {0, 1.7, 30}, size = {92, 116}, depth = 4, edge = "shore", growth = 0.6, rings = 3 }
group { at = {0, 2, -34},
  terrace { at = {0, 0, -3}, size = {28, 30}, depth = 4, stone = 5 },
  bridge { at = {-0.5, 0, -28}, size = {6, 20}, style = "wood" },
  zoom "DockZoom" { at = {0, 7, -4}, size = {30, 18, 2}, from = "camBoatCinema" },
  view "camDock" { at = {0, 8, -20}, look = {0, 10, 12} },
  litter { at = {0, 0, -2}, size = {24, 24}, count = 50 },
  each({-1, 1}, function(side) return { statue { at = {side * 10.5, 0, 11}, height = 12 }, lantern { at = {side * 12, 0, -16} } } end),
  pillar "Pedastal" { at = {-4.2, 0, -3}, size = {2.2, 3.6, 2.2} },
  gearItem "GearPickUp_1" { at = {-4.2, 4.9, -3}, from = "camDock" },
  zoom "GearPickUp_1Col" { at = {-4.2, 4.9, -3}, size = 3.2, forward = "GearPickUp_1", from = "camDock" },
  crate { at = {5, 0, -2}, turn = 18 }, crate { at = {8.2, 0, 0}, turn = -10, size = 2.4 },
  note "note1" { at = {4.8, 3.9, -2.4}, turn = {25, 12, 0}, from = "camDock" },
  jar "Pot13" { at = {-8, 0.1, 2}, shards = 3, from = "camDock" },
  jar "Pot21" { at = {6.6, 0.1, 5}, style = 3, from = "camDock" },
  stairs "StairsR1" { at = {0, 0, 12}, size = {10, storey, 37} },
  zoom "StairsZoom" { at = {0, 15, 12}, size = {11, 30, 1}, from = "camDock" },
  view "camViaStairs1" { at = {0, 10, 10}, turn = {-22, 0, 0} },
  view "camViaStairs2" { at = {0, 29, 42}, turn = {-10, 0, 0} },
}
each({-1, 1}, function(side)
  return { crag { at = {side * 19, 0, 4}, size = {24, 19, 28} }, crag { at = {side * 31, 0, 30}, size = {26, 27, 36} },
           crag { at = {side * 34, 0, 66}, size = {26, 30, 48} },
           tree { at = {side * 18, 17, 4}, height = 20 }, tree { at = {side * 29, 25, 30}, height = 24, detail = 0 }, tree { at = {side * 27, 2, -16}, height = 25, detail = 0 } }
end)

-- The terrace before the door -------------------------------------------------------------------------------------------

group { at = {0, towerAt[2], 28},
  terrace { size = {34, 26}, depth = storey },
  view "camEntrance" { at = {0, 8, -12}, look = {0, 9, 13} },
  each({-1, 1}, function(side) return { brazier { at = {side * 9.6, 0, 10} }, balustrade { at = {side * 16.4, 0, 0}, turn = 90, length = 24, spacing = 3 } } end),
  litter { size = {26, 22}, count = 60 },
  zoom "GroundFloorZoom" { at = {0, 8, 12}, size = {12, 14, 1}, from = "camEntrance" },
  jar "Pot22" { at = {6.4, 0.1, 6}, from = "camEntrance" },
  note "note2" { at = {-4.6, 0.6, 4}, turn = {62, -12, 0}, from = "camEntrance" },
  zoom "LeavesNote" { at = {-4.6, 1, 4}, size = {5, 2.6, 4.4}, from = "camEntrance" },
  each({-1, 1}, function(side, number)
    return object("LeavesMover" .. number) { at = {-4.6 + side * 0.7, 0, 3.8}, slides = {side * 2.4, -0.5, 1.4}, turns = side * 50, eased = true,
      heap { size = {3, 1.5, 3.4}, color = "leaf" }, litter { size = {2.6, 3}, count = 44, height = 1.4 } }
  end),
}

spade "SpadeInventory" { at = {0, -8, 0} }
