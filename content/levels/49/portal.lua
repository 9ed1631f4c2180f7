-- The portal's column at the north end of the square. The gate stands on its top, out of reach, until the lowering
-- stone is set into the socket on its face: then the column sinks into the square and brings the gate down to it.

local columnZ, sink = 29, 18

view "camPortal" { at = {0, floor + 7, -3}, look = {0, floor + 11, columnZ} }
zoom "portalKeysZoom" { at = {0, floor + 10, columnZ - 6}, size = {20, 20, 8}, from = "camSquare" }

-- The lowering stone, as it is taken and as it sits in its socket.
function lowerer()
  return { disc { radius = 1.05, depth = 0.45, sides = 8, color = "turquoise", mottle = 0.15 },
           disc { at = {0, 0, -0.45}, radius = 0.8, hole = 0.6, depth = 0.08, sides = 8, color = "gold" },
           glyph { at = {0, 0, -0.5}, sign = "diamond", size = 0.9, coat = 2, color = "gold", glow = 0.35 } }
end

object "portalColumn" { at = {0, floor, columnZ}, slides = {0, -sink, 0}, eased = true,
  block { size = {20, sink, 22}, color = "stone", shade = 0.25, top = "snow" },
  block { at = {0, sink - 1, 0}, size = {21, 1, 23}, color = "pale", top = "snow" },
  group { at = {0, 0, -11}, frieze { at = {0, sink - 2.2, -0.05}, length = 18, height = 0.9 },
          group { at = {0, sink - 1.3, -0.5}, icicles { length = 19, size = 0.8 } },
          -- The socket of the lowering stone, at the height of a hand, between carved chevrons that show the column
          -- going down: cut into the stone, with no groove and nothing to take hold of.
          group { at = {0, 4, 0}, socket { size = 2.4, corners = 8, sign = "diamond" } },
          each({-1, 1}, function(side) return banner { at = {side * 7.4, 14.6, -0.05}, size = {2.6, 8} } end),
          each({-1, 1}, function(side)
            return each({6.4, 5, 3.6}, function(y)
              return group { at = {side * 4.5, y, -0.06}, turn = {0, 0, 180}, glyph { sign = "chevron", size = 1.3, coat = 2, color = "trim" } }
            end)
          end) },
  object "portalDownerPlaced" { at = {0, 4, -11.15}, lowerer() },
  jar "pot3" { at = {-7.6, sink, -5}, shards = {"pot3_1", "pot3_2", "pot3_3"}, from = "camPortalClose" },
  jar "pot6" { at = {7.8, sink, -3}, shards = {"pot6_1", "pot6_2", "pot6_3", "pot6_4"}, from = "camPortalClose" },
  group { at = {0, sink, 2},
    gatePortal { camera = "camPortalClose", target = "portalKeyPlace", holds = true, holdsStand = true } },
}
zoom "portalDownerPlace" { at = {0, floor + 4, columnZ - 11.4}, size = {2.8, 2.8, 0.8}, from = "camPortal" }
zoom "portalZoom" { at = {0, floor + 8, columnZ + 2}, size = {18, 17, 4}, from = "camPortal" }
view "camPortalClose" { at = {0, floor + 7.5, columnZ - 31}, look = {0, floor + 5.5, columnZ} }
view "camPortalInside" { at = {0, floor + 8.6, columnZ + 1}, look = {0, floor + 8.6, columnZ + 20} }
