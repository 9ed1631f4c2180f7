-- Three temples in the jungle, one above the other. A canyon leads to the low one, steps to the middle one, and a
-- drawbridge over a gorge to the high one, on its bluff.

theme "jungle" { sun = {168, 50}, colors = { pale = 0xD4D0B0 } }

include "levels/119/mechanisms"
include "levels/119/middle_temple"
include "levels/119/high_temple"

horizon { at = {0, -14, 120}, floor = "far", height = 150, distance = 480 }
island "CanyonCaveLow" { at = {0, 0, -20}, size = {130, 230}, depth = 14, squareness = 5, growth = 0, rings = 4 }

-- The canyon ------------------------------------------------------------------------------------------------------------

view "camMain" { at = {-6, 8, -98}, look = {-2, 11, -50} }
trail "CanyonPath" { points = {{-7, -104}, {-5, -80}, {2, -62}, {3, -46}, {0, -27}} }
crag "BigCliff1" { at = {-34, -2, -58}, size = {40, 56, 50} }
crag "BigCliff2" { at = {36, -2, -56}, size = {42, 64, 46} }
crag { at = {-58, -2, 16}, size = {46, 60, 70} }
crag { at = {60, -2, 20}, size = {46, 52, 70} }
water "Water" { at = {11, 0.15, -72}, radius = 7.5 }
waterfall { at = {20, 30, -68}, turn = 50, size = {5, 30} }
group { at = {16, 0.5, -71}, components = { import("kit/particles").mist {} } }
each({{4, -69}, {5, -76}, {9, -80}, {7, -65}}, function(p) return boulder { at = {p[1] + 0.5, 0, p[2]}, size = {2.6, 1.6, 2.2}, top = "moss" } end)
grove "ForestBall1" { points = {{-14, -72, 24}, {-12, -40, 27}, {15, -36, 26}} }
grove "ForestBall2" { kind = "round", points = {{-28, 26, 32}, {29, 30, 34}} }
ferns {{-11, -82}, {-9, -66}, {-5, -56}, {9, -52}, {1, -84}}
meadow { at = {-9, 0, -74}, size = {6, 22}, count = 7 }
arch { at = {3, 0, -46}, opening = {11, 16}, width = 2.4, depth = 3, vines { at = {0, 17.5, -1.7}, size = {8, 5} } }
zoom "TempleLowZoom" { at = {1, 12, -48}, size = {24, 26, 2}, from = "camMain" }
each({{-5, -82, 10}, {1, -64, 12}, {3, -48, 0}, {2, -38, -5}}, function(p, i) return view("camPathLow" .. i) { at = {p[1], 8, p[2]}, turn = p[3] } end)
jar "Pot10" { at = {-8.6, 0, -78}, shards = 3, stem = "Pot1_", from = "camMain" }

-- The low temple. Its four pillars make stairs to the shrine on its roof, and then bar the passage under that ----------

local panelPlace = { at = {-14, 0, 6}, turn = -30 }
group { at = panelPlace.at, turn = panelPlace.turn,
  tileWall("Low", { faces = 3, axis = 1, start = {"0100", "0010", "0000", "0000"}, solution = {"0001", "0000", "0001", "0000"} }) }

object "TempleLow" {
  view "camLowEnter" { at = {0, 8.5, -25}, look = {-1.5, 8.5, 20} },
  view "camPathLow5" { at = {0.5, 8, -30} },
  paving { at = {0, 0, 11}, size = {40, 32}, stone = 5 }, paving { at = {0, 0, -16}, size = {8, 22} },
  object "GardenLow" { ferns {{-12, -9}, {13, -8}, {19, 14}, {-7, 24}}, meadow { at = {10, 0, -11}, size = {10, 10}, count = 5 },
                       statue { at = {17, 0, 22}, turn = 20, height = 13 }, grove { points = {{-24, -8, 24}, {26, 2, 26}} } },
  group { at = panelPlace.at, turn = panelPlace.turn, tileView "Low", zoom "LowSquaresZoom" { at = {0, 9, 0}, size = {13, 18, 2}, from = "camLowEnter" } },
  view "camLowRoom1" { at = {0, 8.5, -13} },
  group { at = {9.5, 0, 4}, turn = -30, pistonTable "Low",
    zoom "LowRoom1Zoom" { at = {0, 4, 0}, size = {8, 8, 4}, from = "camLowEnter" },
    view "camLowStairCtrl" { at = {0, 10.4, -10.4}, look = {0, 7.2, 0} } },

  each(stepSigns, function(sign, i) return risingPillar("PillarLow_" .. i - 1) { at = {0, 0, 8 + 4 * i}, sign = sign, slides = {0, 10, 0} } end),
  zoom "LowStairsZoom" { at = {0, 10, 19}, size = {8, 20, 16}, from = "camLowEnter" },
  view "camLowStairs" { at = {0, 7.5, 4} },
  object "LowRoom2Zoom" { at = {0, 15, 27} },
  block { at = {0, 8.6, 35}, size = {27, 1.38, 18}, color = "pale" }, frieze { at = {0, 9.3, 26}, length = 26, height = 0.9, mitred = true },
  paving { at = {0, 10, 35}, size = {26, 17.4}, stone = 4.5 },
  each({-1, 1}, function(side)
    return { wall { at = {side * 8.2, 0, 35.2}, size = {9.6, 8.6, 17}, coping = false, course = 2.8 }, brazier { at = {side * 7, 10, 41} },
             block { at = {side * 12.8, 10, 35}, size = {1, 2.2, 17.6}, color = "stone" } }
  end),
  group { at = {0, 10, 39}, each({{-4, -4}, {4, -4}, {-4, 4}, {4, 4}}, function(p) return column { at = {p[1], 0, p[2]}, height = 11, radius = 0.8 } end),
          roof { at = {0, 11, 0}, size = {10, 5, 10}, style = "pyramid", color = "trim" } },
  view "camLowRoom2" { at = {0, 17, 27}, look = {0, 14.5, 39} },
  -- The pillars, seen from the side: as steps they climb to the portal key, lying flat they let the path run on.
  mural { at = {8.2, 4.4, 26.3}, size = {9, 5}, each({-1, 1}, function(side)
    local rising = side < 0
    return group { at = {side * 2.3, 0, 0},
      each(1, 4, function(i)
        local height = rising and i * 0.6 or 0.16
        return { patch { at = {(i - 2.5) * 0.9, height / 2 - 1.3, 0}, points = rectangle(0.8, height), color = "trim" },
                 rising and glyph { at = {(i - 2.5) * 0.9, -1.85, 0}, sign = stepSigns[i], size = 0.6 } }
      end),
      rising and glyph { at = {1.6, 1.7, 0}, sign = "portal", size = 1.1 }
             or glyph { at = {0.2, 0.2, 0}, turn = {0, 0, -90}, sign = "arrow", size = 1.3 } }
  end) },

  view "camLowExit" { at = {0, 7, 46}, look = {0, 16, 100} },
  zoom "TempleMidZoom" { at = {0, 16, 80}, size = {22, 32, 16}, from = "camLowExit" },
}
object "LowExitZoom" { at = {0, 4, 27} }
view "camLowCinema" { at = {14, 9, -8}, look = {9.5, 4.5, 4} }
jar "Pot11" { at = {5.2, 0.1, -2.5}, shards = 3, from = "camLowEnter" }

pillar "KeyPedestalLow" { at = {0, 10, 38}, size = {2, 3.2, 2},
  item "portalKeyPickUp" { at = {0, 4.4, 0}, pose = {0, 0, 0, -29, 41, -71, 7.5}, from = "camLowRoom2", portalKey {} } }
note "note1" { at = {9, 10.4, 35}, turn = {62, 45, 0}, from = "camLowRoom2" }
object "rockNote1" { at = {9.3, 10, 35.3}, slides = {2, 0, 3}, turns = 40, eased = true, from = "camLowRoom2", boulder { size = {3.2, 2.4, 3}, top = "moss" } }
jar "Pot12" { at = {-9, 10, 36}, shards = 3, from = "camLowRoom2" }

-- The heap's collider holds the leaf whole, so that no tap reaches that until the heap is gone.
group { at = {-6.6, 0, -4.5},
  heap "SSheap" { size = {4.6, 1.7, 4.6}, slides = {0, -2.7, 0}, eased = true, touch = { at = {0, 1, 0}, size = {4.4, 2.6, 4.4} }, from = "camLowEnter",
    each(regular(3, 0.75), function(p) return lump { at = {p[1], 1.7, p[2]}, size = {0.9, 0.7, 0.9}, color = "white" } end) },
  flat { patch { points = regular(9, 2.3), color = "soil" } },
  item "SSSymbol_3" { at = {0, 0.55, 0}, turn = {60, -20, 0}, pose = {-0.24, -0.19, 0.033, -48, -112, 23, 4}, touch = 0.3, from = "camLowEnter", leafSymbol {} },
}
item "SpadeInventory" { at = {-6.6, -8, -4.5}, pose = {0, 0, 0, -48, -112, 23, 2}, touch = false, spade {} }

-- The steps to the middle temple ----------------------------------------------------------------------------------------

object "CanyonPath1" { paving { at = {0, 0, 44}, size = {6.4, 34} }, stairs { at = {0, 0, 61}, size = {10, 14, 26} },
  each({-1, 1}, function(side) return { obelisk { at = {side * 8.5, 0, 63}, height = 12, sign = "leaf" }, ferns {{side * 8, 58}, {side * 12, 70}},
                                        tree { at = {side * 15, 0, 76}, height = 28 } } end) }
each({{7, 54}, {9, 63}, {15.5, 75}, {21.5, 86}, {22.5, 94}}, function(p, i) return view("camPathMid" .. i) { at = {0, p[1], p[2]}, turn = {i < 4 and -10 or 0, 0, 0} } end)
jar "Pot20" { at = {-3.6, 0.1, 59.5}, stem = "Pot2_", from = "camLowExit" }
