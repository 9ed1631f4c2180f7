-- The observatory: a front wall with the door, and the round hall behind it under the dome. The door's handle, put into
-- its socket, is pulled along its slot to the right to open it. Inside, the hall's floor is a pit with four platforms:
-- the first by the door, two at the sides with the left and right boards, and the portal's at the back, with the middle
-- board standing between the first and the portal's.

local hallZ, hallRadius, wallHeight = 102, 26, 30

object "Cube" {}
group { at = {0, 0, 76},
  -- The front wall, with the doorway 6 wide and 9 high.
  box { at = {-10, 8, 0}, size = {14, 16, 2}, color = "stone", top = "snow" },
  box { at = {10, 8, 0}, size = {14, 16, 2}, color = "stone", top = "snow" },
  box { at = {0, 12.5, 0}, size = {6, 7, 2}, color = "stone", top = "snow" },
  frieze { at = {0, 15, -1.05}, length = 30, height = 1 },
  icicles { at = {0, 15.8, -1.2}, length = 28, size = 0.9 },
}
object "Cylinder" {}
group { at = {0, 0, hallZ},
  -- The round wall, in panels so that it shows from inside too, and the dome over it.
  each(0, 23, function(i)
    local a = i * 15
    -- The front wall stands where the round one would meet the door, and the round one goes on above it.
    if math.abs(a - 180) < 40 then
      return group { turn = a, box { at = {0, (16 + wallHeight) / 2, hallRadius}, size = {6.4, wallHeight - 16, 1.4}, color = "stone", tone = random(0.72, 0.82) } }
    end
    return group { turn = a, box { at = {0, wallHeight / 2 - 9, hallRadius}, size = {6.4, wallHeight + 18, 1.4}, color = "stone", tone = random(0.72, 0.82) } }
  end),
  lathe { at = {0, wallHeight, 0}, sides = 24, color = "pale", profile = each(0, 6, function(i) return {(hallRadius + 0.7) * cos(i * 15), (hallRadius + 0.7) * sin(i * 15)} end) },
  cylinder { at = {0, wallHeight - 1, 0}, radius = hallRadius + 0.5, height = 1, sides = 24, color = "dark", tone = 0.8 },
  -- The slit in the dome, with the sky beyond, is only looks; and lamps round the wall.
  each(0, 7, function(i)
    return group { turn = i * 45 + 22.5, box { at = {0, 7, hallRadius - 1}, size = {0.5, 0.5, 0.5}, color = "yellow", glow = 0.8 } }
  end),
  -- The pit and its floor.
  box { at = {0, -9, 0}, size = {2 * hallRadius, 1, 2 * hallRadius}, color = "dark", tone = 0.45 },
}

-- The door.
view "camObsDoorVia1" { at = {-3, 7.4, 49}, look = {0, 5, 76} }
view "camObsDoorVia2" { at = {-1.5, 7, 53}, look = {0, 5, 76} }
-- The handle's slot is seen from as far as it keeps up with the finger.
view "camObsDoor" { at = {0, 6.2, 57.2}, look = {0, 4.8, 76} }
zoom "obsDoorZoom" { at = {0, 5, 75}, size = {7, 10, 2}, from = "camFork2" }
-- The handle's socket, beside the slot that it is pulled along.
socket "obsHandlePlace" { at = {-1.2, 4.5, 74.4}, size = 0.9, corners = 4, from = "camObsDoor", touch = 0.3 }
object "empObsDoor" { at = {0, 0, 75},
  object "obsDoor" { slides = {0, -9.3, 0}, eased = true,
    block { at = {0, 0, 0}, size = {6, 9, 0.6}, bevel = 0.06, color = "dark", tone = 1.2 },
    group { at = {-1.2, 4.5, -0.32}, track { to = {2.4, 0}, stops = 2, width = 0.5 } },
    group { at = {-0.6, 2.2, -0.32}, glyph { sign = "arrow", turn = {0, 0, -90}, size = 1, coat = 2, color = "pale" } },
    object "empObsHandle" { at = {-1.2, 4.5, -0.4},
      object "obsHandlePlaced" { slides = {2.4, 0, 0}, from = "camObsDoor", touch = 0.4, grip { length = 1.4, upright = true } } } } }
zoom "obsInsideZoom" { at = {0, 4.6, 76}, size = {6, 9, 2.4}, from = "camObsDoor" }

-- The first platform, a walk from the door into the hall, and the bridges that come out of it.
view "camObsInside" { at = {0, 7, 80}, look = {0, 6, 100} }
zoom "platform1Zoom" { at = {0, 1, 92}, size = {9, 2, 6}, from = "camObsInside" }
view "camPlatform1" { at = {0, 7, 88}, look = {0, 5.5, 108} }
group {
  box { at = {0, -4.5, 91}, size = {10, 9, 26}, color = "wood", tone = 0.85 },
  each({-1, 1}, function(side) return balustrade { at = {side * 5.2, 0, 86}, turn = 90, length = 14, height = 2 } end),
  each({-1, 1}, function(side) return box { at = {side * 16, -4.5, 100}, size = {9, 9, 10}, color = "wood", tone = 0.85 } end),
  box { at = {0, -4.5, 119}, size = {20, 9, 18}, color = "wood", tone = 0.85 },
}
object "bridgeLeft" { at = {-1.7, -0.8, 100}, slides = {-6.55, 0.55, 0}, eased = true,
  box { size = {6.6, 0.5, 3}, color = "wood" } }
object "bridgeRight" { at = {1.7, -0.8, 100}, slides = {6.55, 0.55, 0}, eased = true,
  box { size = {6.6, 0.5, 3}, color = "wood" } }
object "bridgeMid" { at = {0, -0.8, 100.5}, slides = {0, 0.55, 6.5}, eased = true,
  box { size = {3.6, 0.5, 7}, color = "wood" } }
