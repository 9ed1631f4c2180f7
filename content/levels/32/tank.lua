-- The tank behind the left wing, from z = 62 to 104 and x = -34 to 8: nine pillars sunk in its water, three rows of
-- three from the bridge door, and beyond it the chest house on the east side and the gate's court to the north.

local cols, rows = {-21.5, -11.5, -1.5}, {73, 83, 93}
local waterY, sunkTop, raise = 1.0, 0.5, 3.4

-- The tank's rim and floor, and its water.
group {
  block { at = {-13, 0, 61.2}, size = {44, 1.5, 1.4}, color = "stone", top = "pale" },
  block { at = {-34.6, 0, 83}, size = {1.4, 1.5, 42}, color = "stone", top = "pale" },
  block { at = {8.6, 0, 83}, size = {1.4, 1.5, 42}, color = "stone", top = "pale" },
  block { at = {-13, 0.02, 83}, size = {42, 0.2, 42}, color = "dark" },
}
-- The wave door's sign on the rim where it opens onto the tank: the near side of the truckles' maps.
each({-2.1, 2.1}, function(dx)
  return group { at = {-21.5 + dx, 1.5, 61.0},
    block { size = {1.5, 1.5, 0.4}, color = "pale" },
    glyph { at = {0, 0.75, -0.22}, sign = "waves", size = 1.0, color = "trim" } }
end)
water "Plane" { at = {-13, waterY, 83}, size = {42, 42} }

each(1, 9, function(n)
  local i = n - 1
  local x, z = cols[i % 3 + 1], rows[i // 3 + 1]
  return {
    object("step" .. n) { at = {x, sunkTop - 4, z}, slides = {0, raise, 0},
      pillar { size = {3.6, 4, 3.6}, color = "pale" },
      glyph { at = {0, 4.02, 0}, turn = {90, 0, 0}, sign = n, size = 1.3, color = "trim" } },
    view("camStep" .. n) { at = {x, sunkTop + raise + 6.4, z - 2.5}, look = {x, sunkTop + raise + 1.5, z + 12} },
  }
end)

-- A pillar is stepped onto from its neighbours, and the first from the bridge door.
local function neighbours(n)
  local i, list = n - 1, {}
  local row, col = i // 3, i % 3
  for _, d in ipairs({ {-1, 0}, {1, 0}, {0, -1}, {0, 1} }) do
    local r, c = row + d[1], col + d[2]
    if r >= 0 and r < 3 and c >= 0 and c < 3 then list[#list + 1] = "camStep" .. (r * 3 + c + 1) end
  end
  if n == 1 then list[#list + 1] = "camLeftBridgePuzzle" end
  return list
end
each(1, 9, function(n)
  local i = n - 1
  return zoom("stepZoom" .. n) { at = {cols[i % 3 + 1], sunkTop + raise - 0.4, rows[i // 3 + 1]}, size = {3.8, 1.4, 3.8}, from = neighbours(n) }
end)

-- The chest house, east of the sixth pillar ------------------------------------------------------------------------

local chestZ = rows[2]
room { at = {16, 0, chestZ - 8}, size = {14, 16}, height = 9, west = {{4.4, 7, x = 0}} }
zoom "bridgeCrossDoorChestZoom" { at = {9, 3, chestZ}, size = {2.5, 6, 6}, from = "camStep6" }
view "camBridgeCrossDoorChest" { at = {-2.6, 6.6, chestZ}, look = {9, 4.2, chestZ} }
zoom "bridgeCrossDoorChestEnterZoom" { at = {9, 3.5, chestZ}, size = {2, 7, 4.4}, from = "camBridgeCrossDoorChest" }
-- A landing from the sixth pillar to the door.
block { at = {4, 0, chestZ}, size = {7.6, 1.6, 5}, color = "pale" }
group { at = {9.2, 0, chestZ}, turn = 90,
  object "empPortalKeyDoor" { object "portalKeyDoor" { slides = {0, -7.2, 0}, door { size = {4.4, 7, 0.6}, sign = "key" } } } }

-- Inside: the wheel on the east wall, and the key's pedestal that it raises out of the floor.
view "camBridgeCrossDoorChestEnter" { at = {11.2, 6.2, chestZ + 0.9}, look = {23, 4.0, chestZ + 0.9} }
group { at = {21.9, 0, chestZ}, turn = 90,
  mural { at = {-0.4, 7.4, 0}, size = {7.6, 2.2}, depth = 0.15, face = "pale", border = "dark",
    glyph { at = {-2.4, 0, -0.2}, sign = "clockwise", size = 1.2, color = "gold", glow = 0.3 },
    glyph { at = {-0.9, 0, -0.2}, sign = "equals", size = 0.6, color = "ink" },
    glyph { at = {0.6, 0, -0.2}, turn = {0, 0, 0}, sign = "arrow", size = 1.0, color = "ink" },
    glyph { at = {2.2, 0, -0.2}, sign = "key", size = 1.1, color = "ink" } },
  -- The pedestal stands sunk in front of the wall, right of the wheel, the key under the floor until it rises.
  block { at = {1.6, 0, -2.2}, size = {3.0, 0.1, 3.0}, color = "black" },
  object "empKeyBox" { at = {0, 0, 0},
    object "keyBox" { at = {1.6, -5.4, -2.2}, slides = {0, 5.4, 0},
      block { size = {2.4, 3.2, 2.4}, color = "pale", top = "trim" },
      object "Empty" { at = {0, 3.2, 0},
        item "item_gateKeyPickup" { at = {0, 1.2, 0}, turn = {0, 0, 0}, scale = 0.9, pose = {0, 0, 0, 0, -93, -30, 15},
                                    from = "camBridgeCrossDoorChestEnter", touch = 0.2, portalKey {} } } },
    object "wheelLever" { at = {-3.2, 4.0, -0.3}, axis = "-z", from = "camBridgeCrossDoorChestEnter", touch = 0.3,
      wheel { radius = 1.7, spokes = 6, crank = false },
      object "item_leverPlace" { at = {0, 1.45, -0.4},
        tube { path = {{0, 0, 0}, {0, 0, -1.2}}, radius = 0.16, color = "gold" },
        ball { at = {0, 0, -1.3}, radius = 0.34, sides = 10, color = "turquoise" } } } },
  socket { at = {-3.2, 4.0, -0.05}, size = 4.2, corners = 20 },
}

-- The gate's court, north of the tank ----------------------------------------------------------------------------

local gateX, gateZ = cols[2], 128
wall { at = {-13, 0, 105}, size = {46, wallHeight, 2}, openings = {{5.2, 10.6, x = gateX + 13}}, course = 2.5 }
room { at = {gateX, 0, 106}, size = {30, 30}, noSouth = true, noNorth = true }
zoom "bridgeCrossDoorGateZoom" { at = {gateX, 4, 104.2}, size = {5, 8, 1.5}, from = "camStep8" }
object "empPortalDoor" { at = {gateX, 0, 104.6},
  object "portalDoor" { slides = {0, -10.8, 0}, door { size = {5.2, 10.6, 0.7}, sign = "portal" } } }
view "camBridgeCrossDoorGate" { at = {gateX, 8.2, 107.5}, look = {gateX, 4.2, 120} }
group { at = {gateX, 0, gateZ},
  gatePortal { camera = "camBridgeCrossDoorGate", placed = "item_portalKeyPlaced", energyFrom = "camBridgeCrossDoorGate",
               stand = {6.6, 2.9},
               -- Under where the key's rotors will turn, the ways they spin and how fast, as by the note's niche.
               gateParts = { onGateStand {
                 each({ {-2.3, "Left", 3}, {2.3, "Right", 1} }, function(r)
                   return group { at = {r[1], -1.05, -0.05},
                     glyph { at = {-0.35, 0, 0}, turn = {0, 0, spinTurn[r[2]]}, sign = "arrow", size = 0.45, color = "gold", glow = 0.3 },
                     dots { at = {0.35, 0, 0}, count = r[3], step = 0.22, radius = 0.08, color = "pale" } }
                 end) } },
               keyParts = {
                 object "keyRot1" { at = {-2.3, 0, -0.1}, axis = "y", from = "camBridgeCrossDoorGate", touch = 0.2,
                   wheel { radius = 0.7, spokes = 4, crank = true } },
                 object "keyRot2" { at = {2.3, 0, -0.1}, axis = "y", from = "camBridgeCrossDoorGate", touch = 0.2,
                   wheel { radius = 0.7, spokes = 4, crank = true } } } },
  each({-1, 1}, function(side) return sandDrift { at = {side * 9, 0, 5}, length = 8, height = 1.2, reach = 2.4 } end),
}
object "empLeftTempleUpDoor" { at = {gateX - 12, 0, gateZ - 6} }

-- The third note's niche, before the gate on its left and turned to the stand, so that from where the key goes in it
-- shows a shut lid with a page on it, and over it the same ways and speeds as by the key's rotors.
group { at = {gateX - 3.7, 0, 119}, turn = -28,
  stele { size = {3.4, 8.8, 1.2} },
  box { at = {0, 5.4, -0.5}, size = {2.2, 2.4, 0.5}, color = "dark", tone = 1.6 },
  note "note3" { at = {0, 5.4, -0.8}, turn = {0, 0, 8}, scale = 0.8, from = "camBridgeCrossDoorGate" },
  -- The niche stands high, over the key's stand as seen from it; its lid sinks down the stele's face.
  object "note3Lid" { at = {0, 5.4, -1.05}, slides = {0, -2.6, 0}, eased = true,
    block { at = {0, -1.25, 0}, size = {2.5, 2.6, 0.3}, color = "stone", tone = 1.1 },
    glyph { at = {0, 0, -0.17}, sign = "page", size = 1.2, color = "ink" } },
  mural { at = {0, 7.8, -0.6}, size = {3.3, 1.5}, depth = 0.12, face = "pale", border = "dark",
    glyph { at = {-1.1, 0.1, -0.15}, turn = {0, 0, 90}, sign = "arrow", size = 0.6, color = "gold", glow = 0.3 },
    dots { at = {-0.35, 0.1, -0.15}, count = 3, step = 0.26, radius = 0.09 },
    glyph { at = {0.5, 0.1, -0.15}, turn = {0, 0, -90}, sign = "arrow", size = 0.6, color = "gold", glow = 0.3 },
    dots { at = {1.2, 0.1, -0.15}, count = 1, radius = 0.09 } },
}
