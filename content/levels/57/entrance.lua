-- The court inside the arch: the first board on its stele to the left, the gate of two doors ahead. The board's buttons
-- are joined by grooves; a tap lights or darkens a button and every button that a groove joins to it. All lit, the board
-- turns over and shows the key that hangs on its back. The key opens the gate.

local boardAt = {-11, 0, 31}
-- The buttons by their number, and the grooves between those that toggle together.
-- They stand far enough apart that every groove shows between them from the view's slant.
local p1Places = { {-2.625, 1.15}, {-0.875, 1.15}, {0.875, 1.15}, {2.625, 1.15}, {2.625, -0.65}, {0.875, -0.65}, {-0.875, -0.65}, {-2.625, -0.65} }
local p1Grooves = { {1, 2}, {2, 3}, {3, 4}, {4, 5}, {4, 6}, {5, 6}, {6, 7}, {7, 8} }

object "empP1" { at = boardAt, turn = 20,
  stele { at = {0, 0, 1.5}, size = {9, 11, 1.6} },
  -- The goal, over the worked example, where it shows before the board turns: this board, dark, then all lit.
  allLitPlaque { at = {0, 10.5, 0.65}, places = p1Places, grooves = p1Grooves, scale = 0.6 },
  object "p1Board" { at = {0, 5.2, 0.4}, turns = {180, 0, 0}, eased = true, frames = 48,
    box { size = {7.4, 4.8, 0.6}, bevel = 0.08, color = "slate" },
    frame { at = {0, 0, -0.3}, size = {7.4, 4.8}, width = 0.3, depth = 0.1, color = "bronze" },
    object "p1Line" { at = {0, 0.4, -0.3}, each(p1Grooves, function(g) return groove(p1Places[g[1]], p1Places[g[2]]) end) },
    object "empP1Buttons" { at = {0, 0.4, -0.3},
      each(1, 8, function(i)
        return object("empP1B" .. i) { at = {p1Places[i][1], p1Places[i][2], 0}, boardButton("p1B" .. i, {0, 0, 0}, "camP1", 0.8) }
      end) },
    object "empP1Reset" { at = {0, -1.75, -0.3},
      socket { size = 0.8, corners = 4 },
      button "p1Reset" { size = 0.7, corners = 4, depth = 0.3, color = "turquoise", from = "camP1", touch = 0.15, slides = {0, 0, 0.2},
        glyph { at = {0, 0, -0.31}, sign = "anticlockwise", size = 0.5, coat = 2, color = "ink" } } },
    -- How a tap works, as a worked example over the board: the tapped button and those joined to it light.
    object "p1Hint" { at = {0, 3.3, -0.3},
      mural { size = {5.6, 1.5}, depth = 0.15, face = "pale", border = "dark" },
      object "p1HintLine" { groove({-1.6, 0}, {-0.6, 0}, -0.17), groove({-0.6, 0}, {0.4, 0}, -0.17),
        group { at = {1.35, 0, -0.18}, glyph { sign = "arrow", turn = {0, 0, -90}, size = 0.5, coat = 2, color = "ink" } } },
      object "p1HintButtons" {
        each({-1.6, -0.6, 0.4}, function(x) return disc { at = {x, 0, -0.2}, radius = 0.3, depth = 0.08, sides = 12, color = "dark" } end),
        disc { at = {-0.6, 0, -0.29}, radius = 0.12, depth = 0.04, sides = 10, color = "pale" },
        group { at = {2.2, 0, -0.2}, each({-0.5, 0, 0.5}, function(x) return disc { at = {x, 0, 0}, radius = 0.2, depth = 0.08, sides = 12, color = "yellow", glow = 0.7 } end) } } },
    -- On the back, the key, which shows when the board has turned over.
    object "keyPickup" { at = {0, 0, 0.9}, touch = { size = {2.4, 3.6, 1.2} }, from = "camP1" },
    item "item_key" { at = {0, 0, 1.0}, turn = {180, 0, 0}, pose = {0, 0, 0, -126.7, 76.7, 13.6, 13}, scale = 1.1, key {} },
  },
}

view "camP1ViewVia1" { at = {-3, 6.8, 19}, look = {-9, 5, 30} }
view "camP1ViewVia2" { at = {-6, 6.2, 21}, look = {-10, 5.2, 30} }
view "camP1" { at = {-7.6, 5.6, 21.6}, look = {-11, 5.4, 31} }
zoom "p1ViewZoom" { at = {-11, 5.5, 31}, size = {8, 10, 3}, from = "camFork1" }

-- The gate. The key goes into the socket on the right door and turns; the doors swing in.
view "camGateVia1" { at = {0, 6.8, 19}, look = {0, 5, 36} }
view "camGate" { at = {0, 6.4, 21.5}, look = {0, 5, 36} }
zoom "gateZoom" { at = {0, 5.5, 35}, size = {9, 11, 2}, from = "camFork1" }
object "empDoorLeft" { at = {-4, 0, 36},
  object "doorLeft" { turns = {0, -95, 0}, eased = true,
    block { at = {2, 0, 0}, size = {4, 11.6, 0.8}, bevel = 0.08, color = "dark", tone = 1.2 },
    frame { at = {2, 5.8, -0.4}, size = {3, 10}, width = 0.25, depth = 0.1, color = "trim" } } }
object "empDoorRight" { at = {4, 0, 36},
  object "doorRight" { turns = {0, 95, 0}, eased = true,
    block { at = {-2, 0, 0}, size = {4, 11.6, 0.8}, bevel = 0.08, color = "dark", tone = 1.2 },
    frame { at = {-2, 5.8, -0.4}, size = {3, 10}, width = 0.25, depth = 0.1, color = "trim" },
    object "keyBase" { at = {-2, 5, -0.4},
      socket "keyPlace" { size = 1.2, sign = "key", from = "camGate", touch = 0.4 },
      insertedKey "item_keyPlaced" { at = {0, 0, -0.12}, turns = {0, 40, 0}, scale = 0.6 } } } }
zoom "fork2Zoom" { at = {0, 5.5, 38}, size = {7, 10, 3}, from = "camGate" }
snowDrop "V3SnowDrop" { at = {0, 14, 35}, width = 10 }
