-- The house on the water, beyond the gap in its jetty. The table in it is still laid.

local tableHeight, tableRadius = 3.8, 3.2

local function bowl(angle)
  return lathe { at = clock(angle, 2.1, -0.3), turn = {-90, 0, 0}, sides = 10, color = "white",
                 profile = {{0.25, 0}, {0.6, 0.4}, {0.52, 0.4}, {0.2, 0.1}, {0, 0.1}} }
end

-- Its top turns, and has a piece cut out that uncovers the key when the arrows meet.
local laidTable = object "table" { at = {0, 0, 2},
  lathe { sides = 16, color = "stone", shade = 0.25, profile = {{2, 0}, {1.1, 0.8}, {1.1, 2}, {tableRadius + 0.5, 2.8}, {tableRadius + 0.5, tableHeight}, {tableRadius - 0.1, tableHeight}} },
  flat { at = {0, tableHeight, 0},
    patch { at = {0, 0, 0.7}, points = regular(16, tableRadius + 0.2), color = "slate" },
    -- The rim's arrow, the same as the top's, points in at where the top's must point out.
    plate { at = {0, -(tableRadius + 0.15), 0}, depth = 0.5, bevel = 0.06, color = "red",
            points = each({{0, 0.5}, {0.4, 0.04}, {0.15, 0.04}, {0.15, -0.46}, {-0.15, -0.46}, {-0.15, 0.04}, {-0.4, 0.04}}, function(p) return {p[1] * 1.2, p[2] * 1.2} end) },
    item "portalKeyPickUp" { at = {-1.75, 0, 0.42}, scale = 0.75, pose = {0, 0, 0, -48, -112, 23, 12.5}, touch = 0.1, from = "cam_Table", portalKey {} },
    object "tableTopSpinner" { axis = "-z", touch = "mesh", from = "cam_Table",
      each({{0, "wood", 0.3}, {tableRadius - 0.35, "gold", 0.38}}, function(ring)
        return disc { radius = tableRadius + ring[1] * 0.01, hole = ring[1], depth = ring[3], arc = {-50, 230}, color = ring[2] }
      end),
      disc { radius = 0.6, depth = 0.6, bevel = 0.2, sides = 10, color = "turquoise" },
      glyph { at = {0, -1.9, -0.3}, turn = {0, 0, 180}, sign = "arrow", size = 1.5, color = "red" },
      each({-10, 40, 85, 125}, bowl) },
  },
}

view "camViaHouse1" { at = {9, 8.5, 18}, turn = 26 }
group { at = {30, 0, 58}, turn = 28,
  bridge { at = {0, 0.3, -24.5}, size = {6, 14}, style = "wood" },
  zoom "PlankHouseZoom" { at = {0, 8, -14}, size = {22, 22, 2}, from = "cam_02" },
  view "camPlankHouse" { at = {0, 10, -29}, look = {0, 4.4, -8} },
  each({-17.7, -10.2}, function(z) return block { at = {0, 0.2, z}, size = {2.8, 0.3, 0.7}, bevel = 0.08, color = "gold" } end),
  zoom "plankTarget" { at = {0, 0, -14}, size = {7, 1.2, 9}, from = "camPlankHouse" },
  box "Plank" { at = {4.2, seaLevel, -13}, turn = {4, 35, 6}, size = {1.3, 0.35, 4}, color = "wood", tone = 0.8 },
  terrace { at = {0, 0.2, 1}, size = {22, 22}, depth = 5 },
  jar "Pot30" { at = {-5.8, 0.3, -8.6}, shards = 3, stem = "Pot3_", style = 2, from = "camPlankHouse" },

  house "House" { at = {0, 0.2, 1}, size = {17, 14, 16}, front = {{6.4, 11.5}}, left = {{5, 5, y = 5}}, right = {{5, 5, y = 5}}, roof = false, color = "pale",
    roof "tiles" { at = {0, 14.4, 0}, size = {17, 5, 16}, castsShadow = false },
    frame { at = {0, 5.7, -8}, size = {6.4, 11.6}, width = 0.6, depth = 0.3, color = "trim" },
    glyph { at = {0, 17, -8}, sign = "fish", size = 3, color = "trim" },
    each({-1, 1}, function(side) return shutters { at = {side * 6.1, 7, -8}, scale = 0.85 } end),
    object "plankPlaced" { at = {0, 1.3, -15}, motion = function(t) return {0, -0.9 * phase(t, 0, 0.2), 0} end,
      plank { turn = {90, 90, 0} } },
    laidTable,
    flat { at = {0, 0.14, 1.5}, patch { points = regular(16, 5.2), color = "trim" }, stroke { points = regular(16, 4.7), closed = true, coat = 2, color = "pale" } },
    mural { at = {0, 6, 6}, size = {5.4, 3.2}, border = "wood",
      triangleChart { at = {-0.9, 0, 0}, size = 2.8, filled = noteAnswer }, glyph { at = {1.65, 0, 0}, sign = "page", size = 1.5 } },
  },
  object "SupportInHouse" { each({-1, 1}, function(side) return block { at = {side * 5, 0.2, 7}, size = {0.9, 14, 0.9}, color = "wood" } end) },
  zoom "TableZoom" { at = {0, 6.5, -7}, size = {8, 11, 1}, from = "camPlankHouse" },
  view "cam_Table" { at = {0, 11, -3.6}, look = {0, 4, 3.6} },
}
