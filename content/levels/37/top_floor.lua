-- The top terrace and the portal door. On the door three connectors turn; set all three pointing up at their gold
-- notches, they open the place for the joined key, and the key opens the door: it rises into the wall, and behind it
-- stands the gate. Across its foot the door carries a lever's slot, hidden by the sill until the door lifts it to just
-- under the lintel and its five movers.

local y, x = floors.top, 9
local doorZ = 76

terrace { at = {x, y, 80}, size = {26, 36}, depth = y }
sandDrift { at = {x - 6, y, 63.4}, turn = 180, length = 8, height = 0.8, reach = 1.8 }

-- From over the head of the ladder up, which shows at the foot of the screen as the way down.
view "camTopFloor" { at = {-2, y + 8, 50}, look = {x - 3, y + 4, doorZ} }
zoom "portalZoom" { at = {x, y + 5, doorZ - 0.8}, size = {10, 11, 1.6}, from = "camTopFloor" }
zoom "laddersTopLevelGoDownZoom" { at = {0, y + 0.6, 61.6}, size = {3.4, 2.4, 1.2}, from = "camTopFloor" }
view "camPortalDoor" { at = {x, y + 7.4, 62}, look = {x, y + 6.8, doorZ} }
jar "pot80" { at = {x - 7.5, y, 71}, shards = {"pot80_1", "pot80_2", "pot80_3"}, from = "camTopFloor" }

-- The wall with the doorway. The door stands in a groove deep in the doorway, over a sill as high as the lever's slot
-- across its foot, so that the slot shows only once the door is up; the door rises into the wall, which stands higher
-- over the doorway to take it. Over the doorway, a lintel of pale stone with the five movers set in it.
local sill, doorHeight, doorRise = 1.9, 10, 8.2
local doorDepth = 1.9
group { at = {x, y, doorZ},
  wall { at = {0, 0, 1.5}, size = {22, 14, 3}, openings = {{9.2, doorHeight - sill, y = sill}}, course = 2.4 },
  wall { at = {0, 14.4, 1.5}, size = {12.4, 5.4, 3}, course = 2.7 },
  sandDrift { at = {-8, 0, -0.1}, length = 5, height = 1.2, reach = 2.2 },
  sandDrift { at = {8, 0, -0.1}, length = 5, height = 1.2, reach = 2.2 },
  block { at = {0, doorHeight + 0.2, -0.2}, size = {10.6, 2.7, 0.5}, color = "pale", bevel = 0.12 },
}
-- The lever's travel, as far across as a finger's drag for its whole stroke, seen from before the door; and a stop
-- under each mover.
local leverTravel = 4.75
local leverAt = 0.9
local leverMarks = {{0, false}, {0.25, false}, {0.5, true}, {0.75, true}, {1, false}}
local function alongSlot(value) return -leverTravel / 2 + value * leverTravel end
local stonesAt = doorHeight + 1.55
each(leverMarks, function(m, i)
  return group { at = {x + alongSlot(m[1]), y + stonesAt, doorZ - 0.46},
    goalRing(m[2], 0.7, 0.16), moverStone("puzzle5Mover" .. i, 0.7),
    m[2] and glyph { at = {0, 0.82, -0.02}, sign = "sun", size = 0.5, color = "gold", glow = 0.4 } or nil,
    -- A line down from the stone to the lintel's edge, over the stop of the slot that raises it once the door is up.
    box { at = {0, -0.85, 0.02}, size = {0.09, 0.7, 0.04}, color = m[2] and "gold" or "ink", glow = m[2] and 0.35 or 0 } }
end)

-- A connector's marks round its dial: a tick at each of its nine rests, and a curved arrow either way round it: it is
-- turned by circling it with the finger, a rest at a time. `side` is where round the dial the arrows lie.
local function connectorMarks(side)
  return { ticks { at = {0, 0, -0.08}, count = 9, radius = 1.16, length = 0.28, width = 0.11, color = "pale" },
           curvedArrow(1.7, side, side + 66, {0, 0}, "white", 1.7),
           curvedArrow(1.7, side, side - 66, {0, 0}, "white", 1.7) }
end

-- The lever's two pulls, in a row under its slot, each numbered on its line: the first, white, off the first stop to a
-- gold bar before the third, where an arrow up says that the finger lifts; the second, gold, from the bar across the
-- third and the fourth stops to past the fourth, where the finger stays down on its head.
function twoPulls(o)
  local h = 0.14
  local function pull(x1, x2, number, color, glow)
    return { box { at = {(x1 + x2) / 2 - h, 0, 0}, size = {x2 - x1 - 2 * h, h, 0.04}, color = color, glow = glow },
             plate { at = {x2 - h * 1.6, 0, -0.01}, points = {{-h * 1.6, h * 2}, {h * 1.6, 0}, {-h * 1.6, -h * 2}}, depth = 0.04, color = color, glow = glow },
             group { at = {(x1 + x2) / 2, 0, -0.03},
               disc { radius = 0.28, depth = 0.03, sides = 12, color = color, glow = glow },
               glyph { at = {0, 0, -0.04}, sign = number, size = 0.36, weight = 0.09, color = "ink" } } }
  end
  return group { at = o.at,
    pull(o.rest + 0.45, o.park - 0.42, 1, "white"),
    glyph { at = {o.park - 0.26, 0.02, -0.02}, sign = "arrow", size = 0.5, color = "white" },
    box { at = {o.park, 0.1, -0.01}, size = {0.1, 0.62, 0.05}, color = "gold", glow = 0.4 },
    pull(o.park + 0.12, o.to, 2, "gold", 0.4),
    group { at = {o.to - 0.08, 0.1, -0.05}, scale = {0.7, 0.7, 1}, finger("ink") } }
end

object "empDoorPortal" { at = {x, y, doorZ + doorDepth},
  door "doorPortal" { size = {9.2, doorHeight, 0.6}, slides = {0, doorRise, 0}, color = "wood", tone = 0.9,
    -- The three connectors and their notches: each pointer must stand straight up.
    object "empHolder" { at = {0, 0, -0.35},
      each({{"keyConnectorLeft", -2.25, 6.4, -360, 270}, {"keyConnectorRight", 2.25, 6.4, -360, 90}, {"keyConnectorBottom", 0, 3.6, 360, 180}}, function(c)
        return { group { at = {c[2], c[3], 0},
                   disc { at = {0, 0, 0.05}, radius = 1.45, depth = 0.1, sides = 16, color = "slate" },
                   box { at = {0, 1.55, 0}, size = {0.22, 0.5, 0.16}, color = "gold", glow = 0.45 },
                   connectorMarks(c[5]) },
                 -- Its arrow points from the hub, and its gold knob, the grip, sits on the hub.
                 dial(c[1]) { at = {c[2], c[3], -0.05}, radius = 1.1, depth = 0.4, pointer = "arrow", notches = 0, turns = {0, 0, c[4]}, frames = 144, from = "camPortalDoor",
                   ball { at = {0, 0, -0.86}, radius = 0.26, sides = 10, color = "gold" } } }
      end),
      object "keyPlacer" { at = {0, 8.4, 0}, socket { size = 1.7, corners = 16, sign = "key" } },
      -- Rods from the three notches into the keyhole's rim: the keyhole opens once all three pointers stand on them.
      stroke { at = {0, 0, -0.02}, points = {{-2.25, 7.85}, {-2.25, 8.4}, {-0.9, 8.4}}, width = 0.14, color = "ink" },
      stroke { at = {0, 0, -0.02}, points = {{2.25, 7.85}, {2.25, 8.4}, {0.9, 8.4}}, width = 0.14, color = "ink" },
      stroke { at = {0, 0, -0.02}, points = {{0, 5.35}, {0, 7.5}}, width = 0.14, color = "ink" },
    },
    -- The keyhole opens with all three pointers up: its key turns turquoise, and the rods and notches light with it.
    socket "keyPlacerHit" { at = {0, 8.4, -0.5}, size = 1.5, corners = 16, sign = "key", signColor = "turquoise", from = "camPortalDoor",
      touch = { size = {2.4, 2.4, 0.6} },
      group { at = {0, -8.4, 0.12},
        stroke { points = {{-2.25, 7.85}, {-2.25, 8.4}, {-0.9, 8.4}}, width = 0.2, color = "turquoise", glow = 0.8 },
        stroke { points = {{2.25, 7.85}, {2.25, 8.4}, {0.9, 8.4}}, width = 0.2, color = "turquoise", glow = 0.8 },
        stroke { points = {{0, 5.35}, {0, 7.5}}, width = 0.2, color = "turquoise", glow = 0.8 },
        each({{-2.25, 7.95}, {2.25, 7.95}, {0, 5.15}}, function(n)
          return box { at = {n[1], n[2], -0.05}, size = {0.3, 0.56, 0.2}, color = "turquoise", glow = 0.8 }
        end) } },
    object "keyPlacer1" { at = {0, 8.4, -0.7}, scale = 0.55, key { stone = "turquoise" } },
    -- The lever's knob in its slot across the foot of the door, behind the sill while the door is down. Once the door
    -- is up, the slot lies just under the lintel, a stop under each of its movers, and arrows under it show the two
    -- holds that raise the third and the fourth alone.
    group { at = {0, leverAt, -0.32},
      group { at = {-leverTravel / 2, 0, 0}, track { to = {leverTravel, 0}, stops = 5, width = 0.3 } },
      twoPulls { at = {0, -0.56, -0.06}, rest = alongSlot(0), park = alongSlot(0.375), to = alongSlot(0.88) } },
    object "empDoorLever" { at = {-leverTravel / 2, leverAt, -0.4},
      slider "doorLever" { size = 0.8, depth = 0.45, slides = {leverTravel, 0, 0}, frames = 120, from = "camPortalDoor",
        -- It slides either way along the slot.
        each({-1, 1}, function(side)
          return plate { at = {side * 0.62, 0, 0.05}, points = {{0, 0.2}, {side * 0.22, 0}, {0, -0.2}}, depth = 0.06, color = "bronze" }
        end) } },
  } }

-- The gate behind the door, with the stand of its key just inside the doorway.
group { at = {x, y, 90},
  gatePortal { placed = "PortalKeyPlacer", camera = "camPortalDoor", energyFrom = "camPortalDoor", standPlace = { at = {0, 3.1, -8} } },
  object "portal" { at = {0, 8.6, 1.6}, disc { radius = 7.2, hole = 6.4, depth = 0.2, sides = 28, material = "light", color = "yellow", castsShadow = false } },
}
