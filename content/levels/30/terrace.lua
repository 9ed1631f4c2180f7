-- The terrace of the gate, north of the plaza and high above it, reached up the three columns through the two covers
-- in its parapet. Across it stands the door to the gate: six buttons before it, each behind its bar of light with its
-- bolt across the doorway, and over them the bar of six lamps. The lamps light one at a time as the bar's hidden wheel
-- turns; the button under the lit lamp, pressed then, draws its bolt. With all six drawn the door sinks.

local floor, front, doorZ = 14, 19, 32
-- The stations from left to right, each under its lamp: the lamp's number and the button's.
local stations = { 3, 5, 6, 4, 2, 1 }
local spacing = 1.7

local function stationX(i) return (i - 3.5) * spacing end
-- Every button can be pressed from any station's view, and each view keeps the whole bar of lamps in sight, so the
-- lamp that lights next is seen coming.
local closeViews = each(1, 6, function(n) return "camPortalPuzzle" .. n end)

terrace { at = {0, floor, 36}, size = {34, 34}, depth = floor }
each({-1, 1}, function(side) return sandDrift { at = {side * 11, 0, front - 1}, length = 10, height = 1.8, reach = 3.2 } end)

-- On the terrace's face towards the hub: all three rings make the stair up here.
group { at = {4.5, 8.5, front - 0.05}, mural { size = {4.6, 3.8}, face = "pale", border = "dark",
  group { at = {0, -1.5, -0.1}, stairSign({"gold", "bronze", "turquoise"}, 1) } } }

-- The parapet, with the gap of the two covers over the columns' stair.
group { at = {0, floor, front + 0.6},
  wall { at = {-10, 0, 0}, size = {16, 3.2, 1.2}, course = 1.6 },
  wall { at = {10, 0, 0}, size = {16, 3.2, 1.2}, course = 1.6 },
  each({-1, 1}, function(side) return pillar { at = {side * 2.6, 0, 0}, size = {1.4, 5.4, 1.4}, color = "pale" } end),
  block { at = {0, 4.8, 0}, size = {6.6, 0.8, 1.6}, color = "pale" },
  object "topCover1" { at = {-0.95, 0, 0}, slides = {-2.2, 0, 0}, eased = true, block { size = {1.9, 4.8, 0.6}, color = "dark", tone = 1.2 } },
  object "topCover2" { at = {0.95, 0, 0}, slides = {2.2, 0, 0}, eased = true, block { size = {1.9, 4.8, 0.6}, color = "dark", tone = 1.2 } },
}
sandDrop "FallingSand2" { at = {-0.95, floor + 4.6, front + 0.6}, width = 1.8 }
sandDrop "FallingSand2 (1)" { at = {0.95, floor + 4.6, front + 0.6}, width = 1.8 }

-- The door's wall, with the door and the lintel's sand.
group { at = {0, floor, doorZ},
  wall { at = {0, 0, 0.6}, size = {34, 12, 1.6}, openings = {{8, 10}}, course = 2.6 },
  frieze { at = {0, 10.6, -0.25}, length = 26, height = 0.9 },
  each({-1, 1}, function(side) return sandDrift { at = {side * 10, 0, -0.4}, length = 10, height = 1.4, reach = 2.4 } end),
  object "empDoor" { at = {0, 0, -0.1},
    door "door" { size = {8, 10, 0.8}, slides = {0, -10.2, 0}, sign = "sun" } },
}
sandDrop "FallingSand2 (2)" { at = {0, floor + 10, doorZ - 0.3}, width = 7 }

-- The bolts across the doorway, one for each button, drawn up into the lintel.
each(1, 6, function(i)
  local n = stations[i]
  return object("empPortalBlocker" .. (n == 1 and 2 or n == 2 and 1 or n)) { at = {(i - 3.5) * 1.25, floor, doorZ - 0.7},
    object("portalBlocker" .. n) { slides = {0, 9.8, 0}, eased = true,
      box { at = {0, 5, 0}, size = {0.55, 10, 0.5}, color = "bronze" } } }
end)

-- The stations before the door.
each(1, 6, function(i)
  local n = stations[i]
  local x = stationX(i)
  return group {
    group { at = {x, floor, 30.2}, stele { size = {1.4, 3.6, 0.7}, color = "pale" } },
    object("empPortalButton" .. n) { at = {x, floor + 2.2, 30.2},
      button("portalButton" .. n) { size = 0.9, color = "bronze", from = closeViews, touch = 0.3 } },
    i == 1 and ruleMural { at = {x - 3.7, floor + 3.2, 30.2}, scale = 0.8, pointer = "lamps" } or nil,
    lightBar("laserEnd" .. n, {x, floor + 2.2, 29.5}, 0.62),
    zoom("portalPuzzle" .. n .. "Zoom") { at = {x, floor + 2.2, 28}, size = {2.4, 4, 2}, from = "camCenterDoor" },
    view("camPortalPuzzle" .. n) { at = {x * 0.45, floor + 6.2, 21.2}, look = {x * 0.3, floor + 3.9, 30.2} },
  }
end)

-- The bar of lamps over the stations. Its middle rises at each end of the hidden wheel's sweep.
object "empRotatingHint" { at = {0, floor + 5.2, 28.6},
  box { at = {0, -0.6, 0.3}, size = {11, 0.5, 0.8}, color = "pale" },
  object "rotatingHintCenter" { slides = {0, 0.5, 0},
    object "rotatingHint" {
      box { size = {10.4, 0.35, 0.4}, color = "bronze" },
      each(1, 6, function(i)
        return object("rh" .. i) { at = {stationX(i), 0.55, -0.1}, gem { size = 0.7, color = "pale", glow = 0.1 } }
      end) } } }

view "camCenterDoor" { at = {0, floor + 6.5, front + 0.6}, look = {0, floor + 4, doorZ} }
zoom "portalDoorZoom" { at = {0, floor + 5, doorZ}, size = {8, 10, 2}, from = "camCenterDoor" }
jar "pot14" { at = {-11.2, floor, 27.4}, shards = {"pot14_1", "pot14_2", "pot14_3", "pot14_4"}, from = "camCenterDoor" }

-- The way up the three columns on the door's eighth.
view "camPortalClimb0" { at = space.add(onLine(2, 4.5, 6.5), {1.5, 0, 0}), look = onLine(2, 19, 17) }
view "camPortalClimb1" { at = onLine(2, 8.75, 10.5), look = onLine(2, 21, 18) }
view "camPortalClimb2" { at = onLine(2, 13.25, 14.5), look = onLine(2, 26, 19) }
view "camPortalClimb3" { at = onLine(2, 19.5, 17.5), look = onLine(2, 28, 18) }
view "camPortalClimb4" { at = onLine(2, 21.5, 20), look = {0, floor + 4, doorZ} }

-- The gate's court behind the door.
group { at = {0, floor, 48},
  gatePortal { placed = "item_portalKeyPlaced", camera = "camPortal", energyFrom = "camPortal" },
}
each({-1, 1}, function(side) return pillar { at = {side * 12, floor, 48}, size = {2.4, 12, 2.4}, color = "pale" } end)
view "camPortal" { at = {0, floor + 7.5, doorZ + 1.2}, look = {0, floor + 4.5, 46} }
