-- East of the court: the socket of the triangle at the edge of the chasm, the bridge that it raises, and across it the
-- island of the portal.

-- Places here are written facing +z and turned to face west, towards the court.
local east = 90

view "camRightBridge" { at = {31, 9, 27.5}, look = {45, 4.8, 29.5} }
paving { at = {36, 0, 29}, size = {18, 30}, worn = 0.1 }
jar "pot06" { at = {44, 0, 23.5}, shards = {"pot06_1", "pot06_2", "pot06_3"}, from = "camRightBridge" }
drift { at = {40, 0, 38}, size = {6, 1.2, 4} }

-- The socket of the triangle, on a desk at the edge.
group { at = {38.5, 0, 30.5}, turn = east - 25,
  lectern { at = {0, 5, 0}, size = {2.8, 2.8}, height = 5, slope = 40,
    socket "trianglePlace" { size = 1.9, corners = 3, sign = "triangle", from = "camRightBridge", touch = 0.4 },
    object "trianglePlaced" { at = {0, 0, -0.35}, prism { points = regular(3, 0.75), depth = 0.45, bevel = 0.1, color = "gold", glow = 0.15 } } },
}

object "bridgePortal" { at = {53.5, -10, 29}, slides = {0, 10, 0}, eased = true, bridge { turn = 90, size = {7, 17} } }
view "camRightBridgeAction" { at = {46, 8, 29}, turn = {5, 90, 0} }
zoom "portalZoom" { at = {64, 4, 29}, size = {6, 8, 8}, from = "camRightBridge" }

local portalIsland = 86
island { at = {portalIsland, 0, 29}, size = {46, 40}, depth = 40, squareness = 6, growth = 0 }
group { at = {portalIsland + 6, 0, 29}, turn = east,
  gatePortal { camera = "camPortal", target = "portalKey" },
  view "camPortal" { at = {0, 9, -24}, look = {0, 7.5, 0} },
  view "camEnd" { facing = "zadnji", distance = 15 },
  -- Stones fallen from the gate long ago, half sunk in the snow behind it.
  object "pot07_1" { at = {-7.4, 0, 9.4}, turn = {0, 30, 0}, boulder { size = {1.3, 0.6, 1}, color = "stone", tone = 0.95 } },
  object "pot07_2" { at = {-8.8, 0, 8.4}, turn = {0, 40, 0}, boulder { size = {0.9, 0.45, 0.8}, color = "stone", tone = 0.95 } },
  object "pot07_3" { at = {-6.1, 0, 7.8}, turn = {0, -30, 0}, boulder { size = {0.8, 0.4, 0.7}, color = "stone", tone = 0.95 } },
}
