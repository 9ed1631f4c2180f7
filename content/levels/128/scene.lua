-- A lagoon. A bridge leads from a sandbank to the main island, with the vault on the left, the portal on its acropolis ahead,
-- and on the right the way to a jetty, where two levers call two more islands in from the sea.

theme "beach" { sun = {215, 48}, shadowMin = {-50, -6, -80}, shadowMax = {200, 50, 180} }

include "levels/128/boards"
include "levels/128/islands"

-- The sandbank ----------------------------------------------------------------------------------------------------------

horizon { at = {40, -3, 50}, hills = 8, distance = 620, height = 70 }
island { at = {0, 0, -80}, size = {36, 66}, depth = 4, edge = "shore", squareness = 3, growth = 0.6 }
view "camMain" { at = {1.5, 8, -76}, look = {0, 8, -20} }
trail { points = {{2, -80}, {0, -49}} }
grove { points = {{-11, -54, 22}, {12, -56, 25}, {-15, -68, 19}} }
each({-1, 1}, function(side)
  return { meadow { at = {side * 8, 0, -60}, size = {7, 16}, count = 12 }, fern { at = {0.8 + side * 4.4, 0, -66} },
           obelisk { at = {side * 6.6, 0, -49}, height = 13, sign = side < 0 and "square" or "circle" } }
end)
bridge { at = {0, 0.15, -31}, size = {9, 38} }
zoom "BridgeZoom" { at = {0, 7, -46}, size = {14, 16, 2}, from = "camMain" }
jar "Pot10" { at = {-4.4, 0, -59}, shards = 3, from = "camMain" }
jar "Pot11" { at = {6, 0, -60}, shards = 3, from = "camMain" }

each({{-62, -6, 16}, {-84, 40, 30}, {52, -22, 13}, {215, 165, 44}, {178, 40, 22}, {60, 190, 40}}, function(stack)
  local x, z, height = table.unpack(stack)
  return crag { at = {x, -4, z}, size = {height * 0.8, height, height * 0.7} }
end)

-- The main island -------------------------------------------------------------------------------------------------------

island "Plane" { at = {0, 0, 40}, size = {88, 108}, depth = 4, edge = "shore", squareness = 3, rings = 3 }
view "camBridge" { at = {0, 9, -26}, look = {0, 9, 30} }
paving { at = {0, 0, -3}, size = {20, 16}, worn = 0.06 }
trail { points = {{0, 5}, {0, 30}} }
trail { points = {{-7, 4}, {-15, 17}}, width = 4 }
trail { points = {{8, 4}, {18, 20}, {33, 54}}, width = 4 }
jar "Pot20" { at = {-6.4, 0.1, -4}, from = "camBridge" }
crag "BigCliff_0" { at = {-16, -2, 90}, size = {54, 62, 34} }
object "ForestBall2" { crag { at = {-38, -2, 66}, size = {24, 34, 26} }, bush { at = {-24, 0, 48}, size = 10 }, bush { at = {19, 0, 62}, size = 8 } }
waterfall { at = {-12, 52, 77.5}, turn = {5, 0, 0}, size = {7, 52} }
grove { points = {{-34, 12, 24}, {-14, 44, 30}, {31, 16, 25}, {13, 40, 27}, {20, 76, 30}, {-20, -2, 20}, {22, -2, 21}, {-33, 42, 28}} }
each({-1, 1}, function(side)
  return { meadow { at = {side * 7, 0, 20}, size = {7, 20}, count = 12 }, meadow { at = {side * 18, 0, 0}, size = {12, 12}, count = 7 },
           statue { at = {side * 8.6, 0, 28}, height = 9 }, bush { at = {side * 12.5, 0, -7}, size = 3.5 } }
end)

group { at = {18.6, 0, 19}, turn = 22,
  arch { opening = {10, 15}, depth = 2.6 },
  glyph { at = {0, 16.1, -1.55}, sign = "waves", size = 1.7, color = "trim" },
  zoom "IslandCrossZoom" { at = {0, 9, -1}, size = {14, 18, 2}, from = "camBridge" },
}

-- The vault -------------------------------------------------------------------------------------------------------------

local function vaultLock(letter, side)
  return {
    plate("Lock" .. letter) { at = {side * 2, 0, -0.45}, size = {2.4, 0.7}, depth = 0.35, color = "gold", slides = {side * 1.3, 0, 0}, eased = true },
    stroke { points = {{side * 2.6, -0.5}, {side * 2.6, -2.6}}, width = 0.2, color = "gold" },
    socket(letter .. "KeyBase") { at = {side * 2.6, -3.4, 0}, size = 1.7, sign = "key", touch = 0.4, from = "camRoom",
      key(letter .. "KeyPlaced") { at = {0, 0.3, -0.7}, turn = {-28, 0, 0}, scale = 0.85 } },
  }
end

group { at = {-17, 0, 20}, turn = -22,
  house { at = {0, 0, 10}, size = {20, 14, 20}, front = {{8, 11}}, roof = false, ruin = 0.12 },
  doorway { at = {0, 0, 0.6}, opening = {8, 11}, depth = 2.6, sign = "key" },
  vines { at = {-7.6, 13.5, -0.1}, size = {3, 8} },
  zoom "RoomZoom" { at = {0, 9, -2}, size = {16, 18, 2}, from = "camBridge" },
  view "camViaRoom1" { at = {1, 8, -22} }, view "camViaRoom2" { at = {0, 7.5, -8} }, view "camViaRoom3" { at = {0, 7.2, 0} },
  view "camRoom" { at = {0, 7.2, 3.4}, look = {0, 6, 17} },
  object "PortalKeyVault" { at = {0, 8, 16.4},
    wall { at = {0, -8, 1.05}, size = {9.6, 12, 2}, openings = {{3.2, 3.2, y = 6.4}}, color = "dark", course = 3 },
    patch { at = {0, 0, 1.8}, points = rectangle(3.4, 3.4), color = "slate" },
    frame { size = {3.2, 3.2}, width = 0.3, depth = 0.15, color = "bronze" },
    frieze { at = {0, 3, 0}, length = 8.4, color = "pale" },
    plate "PortalKeyDoor" { at = {0, 0, 0.62}, size = {3.3, 3.3}, color = "trim", slides = {0, -3.3, 0}, eased = true,
      glyph { at = {0, 0, -0.3}, sign = "portal", size = 1.6, color = "pale" } },
    item "portalKeyPickUp" { at = {0, 0, 1.2}, pose = {0, 0, 0, -35, 40, -72, 7.5}, from = "camRoom", portalKey {} },
    vaultLock("A", -1), vaultLock("B", 1),
  },
  brazier { at = {-6.4, 0, 16} }, brazier { at = {6.4, 0, 16} },
  -- The page lies low in the pot, out of sight through its mouth, and is left standing where the pot stood.
  jar "Pot40" { at = {0.4, 0.1, 13.4}, style = 2, from = "camRoom", shows = true,
    holds = note "note1" { at = {0, 0.8, 0}, turn = {35, 0, 0}, scale = 0.54, from = "camRoom" } },
}

-- The acropolis ---------------------------------------------------------------------------------------------------------

stairs "AcroStairs" { at = {0, 0, 30}, size = {10, 6, 11} }
zoom "PortalZoom" { at = {0, 13, 34}, size = {16, 26, 2}, from = "camBridge" }
view "camViaPortal1" { at = {0, 10, 24} }
group { at = {0, 6, 56},
  terrace "TeleportPlatoe" { size = {26, 30}, depth = 6.4 },
  each({-1, 1}, function(side) return { column { at = {side * 10.5, 0, 12}, height = 17 }, column { at = {side * 10.5, 0, 1}, height = side < 0 and 17 or 7, broken = side > 0 } } end),
  view "camPortal" { at = {0, 8, -18}, look = {0, 6.5, 6} },
  portal "portal" { at = {0, 0, 6}, from = "camPortal" },
  view "camThroughPortal" { facing = "portalEnergy", distance = 1, yaw = 38, pitch = 4 },
  jar "Pot41" { at = {-5.2, 0.1, -4}, shards = { "Pot41_1", "Pot41_2", "Pot41_3" }, from = "camPortal" },
}

-- The jetty -------------------------------------------------------------------------------------------------------------

local jettyEnd, bridgeMiddle = 25, 42

-- The line along which an island comes in, from the jetty's viewpoint. Half of its bridge waits here.
local function approach(letter, side, land, emblem, sign)
  return group { turn = side * 21,
    bridge("MagBridge" .. letter .. 1) { at = {0, 0.1, (jettyEnd + bridgeMiddle) / 2}, size = {7, bridgeMiddle - jettyEnd}, style = "wood" },
    obelisk(emblem) { at = {side * 5.4, 0, jettyEnd - 2}, height = 11, sign = sign },
    zoom("Island" .. letter .. "Zoom") { at = {0, 12, 38}, size = {18, 28, 2}, from = "camIslandCross" },
    view("camIslandCinema" .. letter) { at = {-side * 9, 17, 22}, look = {0, 12, 90} },
    group { at = {0, 0, bridgeMiddle - islandBridge[1]}, land },
  }
end

local function islandLever(letter, side, icon, sign)
  return group { at = {side * 1.7, 4, -0.2},
    panel("Island" .. letter .. "CtrlPanel") { size = {2.2, 5.2}, depth = 0.3,
      -- Its knob comes down the screen with the finger, a unit for its whole throw.
      track { at = {0, 0.4, 0}, to = {0, -2.2}, width = 0.3 },
      -- It is pulled down.
      each({-0.3, -1.3}, function(y) return group { at = {0.78, y, -0.18}, turn = {0, 0, 180}, glyph { sign = "arrow", size = 0.45, color = "gold", glow = 0.3 } } end),
      lever(letter .. "CtrlLever") { at = {0, -0.9, 0}, length = 2.5, turn = {-15, 0, 0}, turns = {-50, 0, 0}, from = "camIslandCtrl" } },
    glyph(icon) { at = {0, 3.9, 0.2}, sign = sign, size = 1.4, weight = 0.16, color = "trim" },
  }
end

group { at = {34, 0, 56}, turn = 62,
  view "camIslandCross" { at = {0, 10, 0}, look = {0, 8.5, 40} },
  terrace "Empty" { at = {0, 0.08, 14}, size = {28, 24}, depth = 6 },
  approach("A", -1, leftIsland, "Cube", "square"), approach("B", 1, rightIsland, "Circle", "circle"),
  group { at = {0, 0.1, 22},
    cylinder "Cylinder" { at = {0, 0, 0}, radius = 4.6, height = 0.4, sides = 16, color = "trim" },
    stele { size = {7, 9.2, 1.4} },
    islandLever("A", -1, "CubeIcon", "square"), islandLever("B", 1, "CircleIcon", "circle"),
    zoom "IslandCtrlZoom" { at = {0, 5, -1}, size = {7.6, 11, 2}, from = "camIslandCross" },
    view "camViaCtrl1" { at = {0, 8.4, -16} },
    view "camIslandCtrl" { at = {0, 7, -11.5}, look = {0, 5.4, 0} },
  },
  crate { at = {-5.6, 0.2, 13}, turn = 20, size = 2 }, crate { at = {6, 0.2, 14}, turn = -12, size = 1.6 },
}

spade "SpadeInventory" { at = {0, -8, 0} }
