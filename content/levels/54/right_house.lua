-- The upper right house: the wheel that lowers the cover of the second board, the board over the portal key, and the
-- stand of the portal key by the window on the portal. Written in the house's frame, as the left house.

local back, side = 6.35, 6.35
local standX, standZ = portalStand[1], portalStand[3]

return {
  view "camTopRightIn" { at = {0, 7.2, -5}, look = {0, 6.2, back} },
  view "camActionUp" { at = {-2.4, 9.4, -2}, look = {-0.6, 7, back} },
  -- A bench at the back, with a note and a small jar on it.
  block { at = {4.2, 0, 5.3}, size = {3.8, 1.2, 1.6}, color = "dark", tone = 1.2, top = "snow" },
  note "note2" { at = {3.3, 1.45, 5.1}, turn = {60, -10, 0}, from = "camTopRightIn" },
  jar "pot5" { at = {5.2, 1.2, 5.4}, scale = 0.6, shards = {"pot5_1", "pot5_2", "pot5_3"}, from = "camTopRightIn" },

  -- The wheel, on the right wall.
  group { at = {side, 0, 2.6}, turn = 90,
    object "wheel2Holder" { at = {0, 6.2, 0},
      disc { radius = 2.9, depth = 0.35, color = "dark", tone = 1.2 },
      glyph { at = {2.2, 2.3, -0.4}, sign = "clockwise", size = 1.4, color = "gold", glow = 0.3 },
      wheel "wheel2" { at = {0, 0, -0.4}, radius = 2.2, turns = {0, 0, -300}, from = "camWheel2", touch = 0.2 } },
    view "camWheel2" { at = {0, 6.6, -7.4}, look = {0, 6.2, 0} },
  },
  zoom "topRightZoom" { at = {side - 0.5, 6.2, 2.6}, size = {1.6, 6, 6}, from = "camTopRightIn" },

  -- The second board, under its cover, with its picture above and the portal key's niche beside it.
  board { at = {-0.6, 7, back - 0.05}, tiles = "swapper2_", places = "empP2_", picture = flakePicture, from = "camP5" },
  group { at = {-0.6, 11.6, back - 0.05}, mural { size = {2.2, 2.2}, face = "pale", border = "bronze",
                                                   group { at = {0, 0, -0.05}, pictureWhole(flakePicture, 2) } } },
  object "topRightHider" { at = {-0.6, 7, back - 1.1}, slides = {0, -11.6, 0}, eased = true, from = "camP5",
    block { at = {0, -3.6, 0}, size = {7.2, 7.2, 0.5}, color = "stone", tone = 1.1 },
    group { at = {0, 0, -0.26}, glyph { sign = "star", size = 2.4, color = "trim" } } },
  object "mine5Holder" { at = {4, 4.4, back - 0.05},
    plate { size = {2.2, 2.2}, depth = 0.35, color = "black" },
    item "item_portalKey" { at = {0, 0, -0.5}, pose = {0, 0, 0, -8.1, -6.9, -55.4, 12}, from = "camP5", scale = 0.55, portalKey {} },
    object "doorPkey" { at = {0, -1.1, -0.95}, slides = {0, 2.3, 0}, eased = true, block { size = {2.4, 2.2, 0.3}, color = "dark", tone = 1.2 } },
  },
  view "camP5" { at = {0.7, 7.6, -4.3}, look = {0.7, 7.6, back} },
  zoom "topRightPortZoom" { at = {0.6, 7.4, back - 1}, size = {10, 10, 1.6}, from = "camTopRightIn" },

  -- The stand of the portal key is the portal's own; this is where it is seen from.
  view "camTopPortalKey" { at = {standX + 6, 7.6, standZ - 2.6}, look = {standX, 3.4, standZ} },
  zoom "topRightMidZoom" { at = {standX + 0.5, 3.4, standZ}, size = {3.6, 5.4, 3.6}, from = "camTopRightIn" },
}
