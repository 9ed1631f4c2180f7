-- A fishing village on a sandbank. From its square a pontoon leads left to the two boards of triangles, a broken jetty
-- right to the house, and a sunken bridge ahead to the beach, with the hut and the dock that reaches the portal.

theme "beach"

include "levels/116/seaside"
include "levels/116/triangles"
include "levels/116/house"
include "levels/116/hut"

-- The sea ---------------------------------------------------------------------------------------------------------------

horizon "Water" { at = {0, seaLevel, 60}, hills = 7, height = 55, distance = 620 }
crag "BigCliff01" { at = {-62, -4, 178}, size = {56, 52, 46} }
crag { at = {-92, -4, 150}, size = {30, 26, 28} }
crag { at = {-122, -4, 40}, size = {30, 44, 34} }
crag { at = {-112, -4, 76}, size = {18, 22, 18} }
crag { at = {92, -4, 112}, size = {30, 30, 30} }
crag { at = {4, -4, 262}, size = {46, 26, 40} }
lighthouse { at = {4, 20, 262} }
boat { at = {-16, seaLevel - 0.5, 66}, turn = 35, sail = true }
boat { at = {4, seaLevel - 0.5, 176}, turn = -30, sail = true, color = "red" }
boat { at = {52, seaLevel - 0.5, 190}, turn = 60, sail = true }

-- The landing -----------------------------------------------------------------------------------------------------------

island "Plane" { at = {0, 0, -17}, size = {62, 108}, depth = 4, edge = "shore", squareness = 3, growth = 0.7, rings = 2 }
view "camMain" { at = {0, 8, -54}, look = {0, 6.5, -24} }
trail { points = {{1.5, -62}, {2, -42}, {0, -26}, {0, 4}} }
boat { at = {-5.6, -0.2, -35.5}, turn = {0, 32, -12} }
item "plankPickUp" { at = {-2.2, 2.5, -39}, turn = {32, -18, 34}, scale = 0.8, pose = {0, 0, 0, 145, 77, 7, 5.5}, from = "camMain", plank {} }
crate "Roundcube" { at = {6.2, 0, -37}, turn = 20 }
note "note1" { at = {5.6, 3.9, -37.6}, turn = {22, 18, -6}, from = "camMain" }
jar "Pot10" { at = {4.3, 0, -41}, shards = 3, stem = "Pot1_", style = 2, from = "camMain" }
meadow "PaintGrass1" { at = {-9, 0, -44}, size = {9, 10}, count = 9 }
meadow { at = {11, 0, -31}, size = {9, 12}, count = 8 }
shells { at = {0, 0, -44}, size = {14, 9} }

group { at = {0, 0, -22},
  arch { opening = {11, 15}, depth = 2.6, width = 2.2 },
  each({-1, 1}, function(side) return wall { at = {side * 15, 0, 0}, size = {14, 6.5, 1.8}, ruin = 0.45 } end),
  glyph { at = {0, 16.4, -1.52}, sign = "waves", size = 1.7, color = "trim" },
  zoom "zoom01" { at = {0, 8, 0}, size = {15, 16, 2}, from = "camMain" },
}
tree "treeWhiteL11" { at = {-13, 0, -27}, height = 26 }
tree "treeWhite04" { at = {14, 0, -17}, height = 29 }
grove { points = {{-19, -10, 24}, {22, -34, 22}, {-24, 22, 24}} }

-- The square ------------------------------------------------------------------------------------------------------------

view "cam_01" { at = {0, 8, -22} }
view "cam_02" { at = {0, 9.5, -4}, look = {0, 6.5, 30} }
paving { at = {0, 0, 17}, size = {22, 24}, worn = 0.1 }
flat { at = {0, 0.14, 19}, patch { points = regular(16, 4.2), color = "trim" }, glyph { sign = "sun", size = 7, coat = 2, color = "pale" } }
trail { points = {{-9, 26}, {-14, 33}}, width = 4 }
trail { points = {{9, 24}, {15, 30}}, width = 4 }
cottage "houseB00" { at = {-23, 0, 11}, turn = -70 }
cottage "houseD00" { at = {24, 0, 9}, turn = 68, style = "gable" }
column "Column_02" { at = {-15, 0, 22}, height = 5, broken = true }
fern "SpearPlant03" { at = {12.5, 0, 20}, size = 3.6 }
net { at = {21, 0, 23}, turn = 50 }
note "note2" { at = {-3.8, 0.65, 10}, turn = {62, -14, 0}, scale = 0.9, from = "cam_02" }
object "rockNote2a" { at = {-3.8, 0, 10}, slides = {-3.2, 0, 1.5}, turns = -40, eased = true, from = "cam_02",
  boulder { size = {3.4, 2.6, 3.2}, top = "moss" }, fern { at = {-1.2, 0, 0.8}, size = 2.6 }, tuft { at = {1.4, 0, -0.8} } }
jar "Pot11" { at = {5.6, 0.1, 12}, shards = 3, from = "cam_02" }

-- The bridge ------------------------------------------------------------------------------------------------------------

view "camViaBridge1" { at = {0, 9, 6} }
view "camViaBridge2" { at = {0, 8.5, 16} }
view "camBridge" { at = {0, 8.5, 25}, look = {0, 5, 50} }
view "camBridgeKey" { at = {0, 9.5, 37.5}, look = {0, 3.6, 50} }
view "camViaBeach1" { at = {0, 8.5, 54} }
view "camViaBeach2" { at = {0, 8.5, 74} }
zoom "BridgeZoom" { at = {0, 6, 38}, size = {13, 13, 2}, from = "cam_02" }
zoom "BridgeKeyZoom" { at = {0, 2.2, 45}, size = {7, 5, 5}, from = "camBridge" }
zoom "BeachZoom" { at = {0, 7, 68}, size = {20, 20, 2}, from = { "camBridge", "camBridgeKey" } }
each({42, 78}, function(z) return bridge { at = {0, 0.3, z}, size = {10, 16} } end)
bridge "Bridge_movable" { at = {0, -4.1, 60}, size = {10, 20}, slides = {0, 4.4, 0}, eased = true }
each({-1, 1}, function(side) return { lantern { at = {side * 6.2, 0, 34} }, lantern { at = {side * 6.2, 0, 86} } } end)
keyPost "BridgeKeyholeBase" { at = {0, 0.3, 45}, pedestal = "BridgeKeyPedestal", keyhole = "keyBase", key = "keyPlaced", usedFrom = "camBridgeKey" }
jar "Pot12" { at = {-3, 0.4, 37.5}, shards = 3, style = 2, scale = 0.85, from = "camBridge" }

-- The beach -------------------------------------------------------------------------------------------------------------

island { at = {0, 0, 116}, size = {80, 64}, depth = 4, edge = "shore", squareness = 3, growth = 0.6, rings = 2 }
view "camBeach" { at = {1, 9, 87}, look = {-1.5, 5.5, 120} }
trail { points = {{0, 86}, {-1.5, 108}, {-10, 118}}, width = 4 }
trail { points = {{0, 110}, {9, 124}, {13, 141}}, width = 4 }
tree "treeWhite10" { at = {2, 0, 142}, height = 30 }
grove { points = {{21, 122, 25}, {28, 134, 21}, {-28, 108, 26}} }
boulder "Icosphere" { at = {14, 0, 116}, size = {5.5, 4, 5} }
boulder "Rock_M01" { at = {-10, 0, 106}, size = {4, 2.8, 3.6} }
water "Water2" { at = {-7.6, 0.08, 103}, radius = 2.8 }
meadow { at = {10, 0, 110}, size = {7, 10}, count = 7 }
shells { at = {1, 0, 101}, size = {15, 10} }
jar "Pot20" { at = {-6.4, 0, 110}, stem = "Pot2_", from = "camBeach" }

group { at = {3.8, 0, 102},
  flat { patch { points = regular(9, 1.9), color = "dark" } },
  item "SSSymbol_1" { at = {0, 0.65, 0}, turn = {50, 10, 0}, scale = 0.85, pose = {0, 0, 0, -48, -112, 23, 4}, touch = 0.1, from = "camBeach", leafSymbol {} },
  object "SSHeap" { slides = {0, -3, 0}, eased = true, touch = 0.2, from = "camBeach",
    heap { size = {5, 2.1, 5}, color = "sand", tone = 0.9 }, starfish { at = {0, 2.15, -0.55}, turn = {-22, 0, 0}, size = 2 } },
}
item "SpadeInventory" { at = {0, -9, 100}, pose = {0, 0, 0, -48, -112, 23, 2}, spade {} }

-- The dock and the portal -----------------------------------------------------------------------------------------------

view "camViaBeach3" { at = {9, 8.5, 122}, turn = 14 }
group { at = {13, 0, 141}, turn = 12,
  signGate { sign = "portal" },
  zoom "DockZoom" { at = {0, 7, 0}, size = {15, 16, 2}, from = "camBeach" },
  view "camDockKey" { at = {0, 9.5, 4}, look = {0, 4, 17} },
  bridge { at = {0, 0.4, 8}, size = {8, 16}, style = "wood" },
  mooring "DockAnchor_01" { at = {-4.8, 0, 15} }, mooring "DockAnchor_02" { at = {4.8, 0, 15} },
  keyPost "DockKeyholeBase" { at = {0, 0.4, 11.5}, pedestal = "DockKeyholePedestal", keyhole = "DockKeyBase", key = "DockKeyPlaced", usedFrom = "camDockKey",
    each({-1, 1}, function(side, i) return block("DockKeyPlate" .. i) { at = {side * 2.5, 0, 0}, size = {0.8, 0.25, 2.6}, bevel = 0.08, color = "bronze" } end) },
  object "DockKeyZoom" { at = {0, 3, 11.5} },

  cylinder { at = {0, -5, 26}, radius = 3, height = 4.4, color = "stone" },
  bridge "DockMovable" { at = {0, 0.4, 26}, turn = 90, size = {7, 19}, style = "wood", turns = -90, eased = true,
    mooring "DockAnchor_03" { at = {-4, 0, 0} }, mooring "DockAnchor_04" { at = {4, 0, 0} } },

  terrace { at = {0, 0.3, 55}, size = {26, 38}, depth = 5, stone = 6 },
  mooring "DockAnchor_09" { at = {-4.8, 0, 35.2} }, mooring "DockAnchor_10" { at = {4.8, 0, 35.2} },
  zoom "PortalZoom" { at = {0, 9, 44}, size = {20, 20, 2}, from = "camDockKey" },
  view "camPortal" { at = {0, 8.3, 38}, look = {0, 6.8, 63} },
  portal "portal" { at = {0, 0.3, 63}, from = "camPortal" },
  view "camThroughPortal" { facing = "portalEnergy", distance = 1 },
  each({-1, 1}, function(side) return { lantern { at = {side * 10, 0.3, 62} }, tree { at = {side * 10.5, 0.3, 71}, height = 25 + side * 2 } } end),
  jar "Pot40" { at = {5, 0.4, 53}, from = "camPortal" },
  fern { at = {-5.6, 0.3, 54} },
}
