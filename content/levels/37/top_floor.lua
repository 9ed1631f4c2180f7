-- The top terrace and the portal door. On the door three connectors turn; set all three pointing up at their gold
-- notches, they open the place for the joined key, and the key opens the door: it rises, and behind it stands the gate.
-- Across its foot the door carries a lever's slot, which it lifts to just under the lintel and its five movers.

local y, x = floors.top, 9
local doorZ = 76

terrace { at = {x, y, 80}, size = {26, 36}, depth = y }
sandDrift { at = {x - 6, y, 63.4}, turn = 180, length = 8, height = 0.8, reach = 1.8 }

-- From over the head of the ladder up, which shows at the foot of the screen as the way down.
view "camTopFloor" { at = {-2, y + 8, 50}, look = {x - 3, y + 4, doorZ} }
zoom "portalZoom" { at = {x, y + 5, doorZ - 0.8}, size = {10, 11, 1.6}, from = "camTopFloor" }
zoom "laddersTopLevelGoDownZoom" { at = {0, y + 0.6, 61.6}, size = {3.4, 2.4, 1.2}, from = "camTopFloor" }
view "camPortalDoor" { at = {x, y + 7.4, 60.6}, look = {x, y + 6.8, doorZ} }
jar "pot80" { at = {x - 7.5, y, 71}, shards = {"pot80_1", "pot80_2", "pot80_3"}, from = "camTopFloor" }

-- The wall with the doorway, its lintel and the five movers set in it.
group { at = {x, y, doorZ},
  wall { at = {0, 0, 1}, size = {22, 14, 2}, openings = {{9.2, 10}}, course = 2.4 },
  sandDrift { at = {-8, 0, -0.1}, length = 5, height = 1.2, reach = 2.2 },
  sandDrift { at = {8, 0, -0.1}, length = 5, height = 1.2, reach = 2.2 },
  block { at = {0, 10.5, -2.3}, size = {10.4, 2.4, 1}, color = "pale", bevel = 0.15 },
}
-- The lever's travel, and a stop under each mover.
local leverTravel = 4.8
local leverMarks = {{0, false}, {0.25, false}, {0.5, true}, {0.75, true}, {1, false}}
local function alongSlot(value) return -leverTravel / 2 + value * leverTravel end
each(leverMarks, function(m, i)
  return group { at = {x + alongSlot(m[1]), y + 11.5, doorZ - 2.82},
    goalRing(m[2], 0.7, 0.16), moverStone("puzzle5Mover" .. i, 0.7),
    m[2] and glyph { at = {0, 0.95, -0.02}, sign = "sun", size = 0.55, color = "gold", glow = 0.4 } or nil }
end)

object "empDoorPortal" { at = {x, y, doorZ - 0.4},
  door "doorPortal" { size = {9.2, 10, 0.6}, slides = {0, 8.2, 0}, color = "wood", tone = 0.9,
    -- The three connectors and their notches: each pointer must stand straight up.
    object "empHolder" { at = {0, 0, -0.35},
      each({{"keyConnectorLeft", -2.4, 6.4, -360}, {"keyConnectorRight", 2.4, 6.4, -360}, {"keyConnectorBottom", 0, 3.6, 360}}, function(c)
        return { group { at = {c[2], c[3], 0},
                   disc { at = {0, 0, 0.05}, radius = 1.45, depth = 0.1, sides = 16, color = "slate" },
                   box { at = {0, 1.55, 0}, size = {0.22, 0.5, 0.16}, color = "gold", glow = 0.45 } },
                 dial(c[1]) { at = {c[2], c[3], -0.05}, radius = 1.1, depth = 0.4, turns = {0, 0, c[4]}, frames = 144, from = "camPortalDoor" } }
      end),
      object "keyPlacer" { at = {0, 8.4, 0}, socket { size = 1.7, corners = 16, sign = "key" } },
      -- Rods from the three notches into the keyhole's rim: the keyhole opens once all three pointers stand on them.
      stroke { at = {0, 0, -0.02}, points = {{-2.4, 7.85}, {-2.4, 8.4}, {-0.9, 8.4}}, width = 0.14, color = "ink" },
      stroke { at = {0, 0, -0.02}, points = {{2.4, 7.85}, {2.4, 8.4}, {0.9, 8.4}}, width = 0.14, color = "ink" },
      stroke { at = {0, 0, -0.02}, points = {{0, 5.35}, {0, 7.5}}, width = 0.14, color = "ink" },
    },
    socket "keyPlacerHit" { at = {0, 8.4, -0.5}, size = 1.5, corners = 16, sign = "key", signColor = "turquoise", from = "camPortalDoor", touch = 0.3 },
    object "keyPlacer1" { at = {0, 8.4, -0.7}, scale = 0.55, key { stone = "turquoise" } },
    -- The lever's knob in its slot across the foot of the door. Once the door is up, the slot lies just under the
    -- lintel, a stop under each of its movers, and arrows
    -- under them show the two holds that raise the third and the fourth alone.
    group { at = {0, 1.7, -0.32},
      group { at = {-leverTravel / 2, 0, 0}, track { to = {leverTravel, 0}, stops = 5, width = 0.3 } },
      -- The two holds: off the first stop to the gap before the third and let go, then across the third and the
      -- fourth to the gap before the fifth.
      parkAndSweep { at = {0, -0.62, -0.06}, size = 0.1, rise = 0.3, first = "ink", rest = alongSlot(0), park = alongSlot(0.375), to = alongSlot(0.87) } },
    object "empDoorLever" { at = {-leverTravel / 2, 1.7, -0.4},
      slider "doorLever" { size = 0.8, depth = 0.45, slides = {leverTravel, 0, 0}, frames = 120, from = "camPortalDoor",
        -- It slides either way along the slot.
        each({-1, 1}, function(side)
          return plate { at = {side * 0.62, 0, 0.05}, points = {{0, 0.2}, {side * 0.22, 0}, {0, -0.2}}, depth = 0.06, color = "bronze" }
        end) } },
  } }

-- A bolt stands up from the threshold in the lever's slot, just right of its knob, so the lever cannot go along it
-- while the door is down. The joined key lifts the door, and with it the slot, clear of the bolt.
group { at = {x - leverTravel / 2 + 0.72, y, doorZ - 1.28},
  box { at = {0, 0, 0}, size = {0.6, 0.2, 0.6}, color = "dark" },
  box { at = {0, 0.2, 0}, size = {0.3, 1.95, 0.3}, color = "ink" },
  box { at = {0, 2.15, 0}, size = {0.46, 0.16, 0.46}, color = "ink" },
  -- Its plate bears the key: the key takes it away.
  box { at = {0, 0.3, -0.16}, size = {0.8, 0.8, 0.06}, color = "ink", bevel = 0.03 },
  glyph { at = {0, 0.7, -0.2}, sign = "key", size = 0.6, color = "pale" } }

-- The gate behind the door, with the stand of its key just inside the doorway.
group { at = {x, y, 90},
  gatePortal { placed = "PortalKeyPlacer", camera = "camPortalDoor", energyFrom = "camPortalDoor", standPlace = { at = {0, 3.1, -8} } },
  object "portal" { at = {0, 8.6, 1.6}, disc { radius = 7.2, hole = 6.4, depth = 0.2, sides = 28, material = "light", color = "yellow", castsShadow = false } },
}
