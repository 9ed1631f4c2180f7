-- Three plateaus above a mountain lake. Turning stairs lead from the meadow to the middle one, with the portal; a gate
-- leads on to the top one, with the house; and from the house a cable car comes down to the meadow again.

theme "highland" { sun = {134, 50} }

middleHeight, topHeight = 12, 28

include "levels/124/boards"
include "levels/124/tables"

heather = piece({ size = {12, 12}, count = 9 }, function(o) return meadow { size = o.size, count = o.count, blossoms = {"violet", "violet", "white"} } end)

-- Flat stones, piled up to mark a way.
cairn = piece({ height = 5 }, function(o)
  return each(0, 4, function(i)
    local width = o.height * (0.62 - i * 0.1)
    return lump { at = {jitter(0.15), o.height * (i + 0.5) / 5, 0}, size = {width, o.height * 0.3, width}, color = i % 2 == 0 and "rock" or "pale", mottle = 0.06 }
  end)
end)

-- The land --------------------------------------------------------------------------------------------------------------

horizon { at = {-30, -12, 60}, height = 190, distance = 520, peak = "white" }
island "landMass02" { at = {-35, 0, 50}, size = {250, 250}, depth = 13, growth = 0.4 }
island "landMass05" { at = {5, middleHeight, 100}, size = {130, 110}, depth = 12, squareness = 8, growth = 0.6 }
island "BigCliff01" { at = {-112, topHeight, 112}, size = {98, 88}, depth = 28, squareness = 6, growth = 0 }
crag { at = {20, 0, 178}, size = {76, 92, 50}, cap = "white" }
crag { at = {-44, 0, 176}, size = {60, 70, 44} }
crag { at = {72, 0, 150}, size = {50, 62, 50} }
crag { at = {-178, -10, 130}, size = {56, 112, 70}, cap = "white" }
waterfall { at = {31, middleHeight - 0.6, 44}, size = {5, 12} }
water { at = {31, 0.12, 36}, radius = 8 }
group { at = {31, 0.5, 41}, components = { import("kit/particles").mist {} } }

-- The meadow ------------------------------------------------------------------------------------------------------------

view "camMain" { at = {0, 9, -52}, look = {0, 8.5, 0} }
trail { points = {{2, -70}, {-1, -40}, {0, -16}, {0, 4}} }
trail { points = {{-24, 19}, {-15, 13}, {-7.5, 9}}, width = 4 }
grove { points = {{-28, -8, 30}, {29, -2, 32}, {-36, -26, 26}, {42, -16, 28}, {20, 14, 22}, {44, 20, 32}, {-19, 2, 20}, {54, -4, 34}, {-56, -6, 30},
                  {-74, 14, 26}, {-92, 22, 22}, {62, 28, 28}} }
tree "treeWhite04" { at = {20, 0, 31}, kind = "round", leaves = "white", height = 17 }
heather "PaintGrass0" { at = {-8, 0, -36}, size = {10, 18}, count = 16 }
heather "PaintGrassLP0" { at = {8, 0, -36}, size = {10, 18}, count = 16 }
heather { at = {10, 0, 15}, size = {8, 10} }
heather { at = {-12, 0, 3}, size = {8, 8} }
cairn "rock0" { at = {-4.6, 0, -8} }
boulder "rockSmall" { at = {5, 0, -6}, top = "moss" }
jar "Pot10" { at = {-4.2, 0, -31}, shards = 3, stem = "Pot1_", from = "camMain" }
jar "Pot12" { at = {4.8, 0, -32}, shards = 3, from = "camMain" }

group { at = {-13.5, 0, -12}, turn = -20, pathBoard(1, "camMain", "key", keyItem "keyPickup00" { turn = {0, 0, 75}, from = "camA1" }) }
group { at = {13.5, 0, -14}, turn = 10, discTable(1, "camMain", { niche("B1door", 0, "rod", rodItem("B2rod0Pickup", 6, "camB1")) }),
        goalStele(1) }

include "levels/124/stairs"

-- The middle plateau ----------------------------------------------------------------------------------------------------

group { at = {0, middleHeight, 0},
  view "camPlateau00" { at = {0, 8, 46}, turn = {1, 7, 0} },
  trail { points = {{0, 47}, {0, 64}, {-7, 82}, {-6, 100}, {-11, 120}} },
  trail { points = {{-7, 101}, {-18, 103}} }, trail { points = {{2, 64}, {16, 84}} },
  heather { at = {3, 0, 78}, size = {6, 10} }, heather { at = {-9, 0, 64}, size = {8, 10} }, heather { at = {14, 0, 66}, size = {10, 10} },
  cairn { at = {2, 0, 74} },
  grove { points = {{-24, 72, 28}, {36, 74, 30}, {16, 122, 27}, {44, 104, 32}, {30, 124, 34}, {14, 136, 30}, {-30, 142, 30}, {-40, 128, 26}, {-38, 80, 28}} },
  tree "treeWhite10" { at = {-33, 0, 124}, kind = "round", leaves = "white", height = 21 },

  group { at = {21, 0, 96}, turn = 24,
    portal "portal" { from = "camPortal", view "camPortal" { at = {0, 8, -25}, look = {0, 6.5, 0} },
                      view "camThroughPortal" { at = {0, 8.6, -1} } },
    zoom "zoomPortal" { at = {0, 8, -4}, size = {17, 17, 6}, from = "camPlateau00" },
    each({-110, -70, -35, 35, 70, 110}, function(angle) return crag { at = {13 * sin(angle), 0, 13 * cos(angle)}, size = {4, 13, 3} } end),
    jar "Pot41" { at = {-5, 0, -10}, shards = 3, from = "camPortal" },
  },

  group { at = {-7, 0, 82}, turn = -8, arch { opening = {9, 14} },
          each({-1, 1}, function(side) return wall { at = {side * 10, 0, 0}, size = {7, 8, 2}, ruin = 0.6 } end),
          zoom "zoomCross00" { at = {0, 7.5, 0}, size = {12, 15, 2}, from = "camPlateau00" } },
  view "viaCross00" { at = {-2, 8, 66}, turn = -14 },
  view "viaCross01" { at = {-7, 8, 80}, turn = -8 },
  view "viaCross02" { at = {-5, 8.5, 87}, turn = -25 },
  view "camCross00" { at = {1, 9, 88}, turn = {2, -39, 0} },
  jar "Pot30" { at = {-14, 0, 108}, shards = 3, stem = "Pot3_", style = 2, from = "camCross00",
    note "note1" { at = {0, 1.7, 0}, turn = {0, -36, 8}, scale = 0.7, slides = {0, 0.8, 0}, eased = true, from = "camCross00" } },
  each({{-22, 116}, {2, 112}, {-18, 92}, {24, 60}, {-20, 58}}, function(p)
    return group { at = {p[1], 0, p[2]}, heather { size = {9, 10} }, boulder { size = {3.4, 2.4, 3}, top = "moss" } }
  end),
  group { at = {-14, 0, 129}, turn = -18, pathBoard(2, "camCross00", "rod", rodItem("B2rod1Pickup", 6, "camA2")),
          jar "Pot13" { at = {-6.6, 0, -3}, shards = 3, from = "camCross00" } },

  group { at = {-27, 0, 104}, turn = -90,
    discTable(2, "camCross00", { mural { at = {0, 2.1, -2.3}, size = {5, 3.2}, depth = 0.3, stackPicture { at = {0, -1.1, 0}, discs = discsOf[2], order = goals[2] } } }),
    stairs { at = {0, 0, 9}, size = {10, topHeight - middleHeight, 24} },
    zoom "zoomStairs01" { at = {0, 20, 26}, size = {16, 22, 2}, from = "camB2" },
    view "camStairs01" { at = {0, 17, 12}, look = {0, 21, 38} },
  },
}

include "levels/124/summit"
include "levels/124/cable_car"

object "coinSmall" { at = {0, -8, 0} }
spade "SpadeInventory" { at = {0, -8, 0} }
