-- The side temples, each written facing +z as a player who walks in sees it: a hall under a flat roof, and on the roof
-- a walled court that the bridge reaches through a door of its own. Over each door, the board's pattern that opens it.

local height, parapet = bridgeHeight - 0.6, 4.4

function sideTemple(o)
  local door, upper = o.door, o.upper
  local width, depth = o.width or 22, o.depth or 18
  return group {
    wall { at = {0, 0, 1}, size = {width + 2, height, 2}, openings = {{5.5, 6.5, x = door}}, course = 2.6 },
    wall { at = {0, 0, depth + 1}, size = {width + 2, height, 2}, course = 2.6 },
    each({-1, 1}, function(side)
      return group { at = {side * (width / 2 + 1), 0, depth / 2 + 1}, turn = side * 90, wall { size = {depth, height, 2}, course = 2.6 } }
    end),
    block { at = {0, height, depth / 2 + 1}, size = {width + 2, 0.6, depth + 2}, color = "pale" },
    paving { at = {0, 0.02, depth / 2 + 1}, size = {width, depth}, worn = 0.1 },
    paving { at = {0, height + 0.62, depth / 2 + 1}, size = {width, depth}, worn = 0.1 },
    -- The court on the roof.
    group { at = {0, bridgeHeight, 0},
      wall { at = {0, 0, 1}, size = {width + 2, parapet, 1.4}, openings = {{3.2, 3.8, x = upper}}, course = 2.2 },
      wall { at = {0, 0, depth + 1}, size = {width + 2, parapet, 1.4}, course = 2.2 },
      each({-1, 1}, function(side)
        return group { at = {side * (width / 2 + 0.7), 0, depth / 2 + 1}, turn = side * 90, wall { size = {depth, parapet, 1.4}, course = 2.2 } }
      end) },
    -- The way in from the bridge: a gold sill in the upper door, and an arrow on the bridge's end that points through it.
    group { at = {upper, bridgeHeight, 0},
      block { at = {0, 0.02, 1}, size = {3.4, 0.14, 1.6}, color = "gold", glow = 0.35 },
      frame { at = {0, 1.95, 0.25}, size = {3.5, 4.1}, width = 0.3, depth = 0.12, color = "gold", glow = 0.35 },
      each({-1.6, -4.2}, function(z)
        return flat { at = {0, 0.03, z}, glyph { sign = "arrow", size = 2.2, coat = 2, color = "gold", glow = 0.4 } }
      end) },
    frieze { at = {0, height - 1, -0.05}, length = width, height = 0.8 },
    boardPattern(o.pattern, { at = {door, 7.6, -0.1}, scale = 0.42 }),
    -- Beside the upper door, large enough to read from the top of the stair, the pattern that opens it.
    o.upperPattern and boardPattern(o.upperPattern, { at = {upper + 5.6, bridgeHeight + 2.3, -0.1}, scale = 0.6 }),
    each({-1, 1}, function(side)
      return sandDrift { at = {door + side * 6.5, 0, 0}, length = 4, height = 1.2, reach = 2 }
    end),
    each({-1, 1}, function(side)
      return group { at = {side * width / 2, 0, depth / 2 + 1}, turn = side * 90,
        sandDrift { at = {0, 0, 0}, length = depth - 6, height = 1, reach = 1.8 } }
    end),
  }
end

-- The left temple: its door opens to keys in slots 4, 7 and 8; inside lies the third key. On its roof, behind the door
-- that opens to six keys, the gate key.
group { at = {-26, 0, 21}, turn = -90,
  sideTemple { door = 5, upper = -6, pattern = "0001001100", upperPattern = "0011101101" },
  object "empDoorLeftTemple" { at = {5, 0, 1.2},
    door "doorLeftTemple" { size = {5.5, 6.5, 1}, slides = {0, 6.6, 0}, sign = "moon" } },
  object "empDoorLeftTempleUpstairs" { at = {-6, bridgeHeight, 1},
    door "doorLeftTempleUpstairs" { size = {3.2, 3.8, 0.8}, slides = {0, -3.9, 0}, sign = "key" } },
  view "camLeftTempleFront" { at = {5, 7.2, -12.5}, look = {5, 4.6, 0} },
  view "camLeftTempleFrontAction" { at = {9, 7, -15}, look = {5, 4, 0} },
  zoom "leftTempleZoomTo" { at = {0, 5, 0}, size = {24, 10, 3}, from = {"camPillarsBottomLeft", "camPillarsTopLeft", "camMain", "camCenterTempleFront"} },
  zoom "leftTempleZoomInside" { at = {5, 3.3, 1}, size = {5.5, 6.5, 2.5}, from = "camLeftTempleFront" },
  view "camLeftTempleInside" { at = {4, 5, 3}, look = {-2, 2.6, 13} },
  pillar { at = {-2, 0, 13}, size = {2, 2.6, 2} },
  item "item_Key3" { at = {-2, 3.5, 13}, turn = {0, 30, 0}, scale = 0.7, pose = {0, 0, 0, -151.9, 17, -24.9, 35}, alike = "key",
                     from = "camLeftTempleInside", key {} },
  jar "pot12" { at = {-6, 0, 9}, shards = {"pot12_1", "pot12_2", "pot12_3"}, from = "camLeftTempleInside" },
  jar "pot31" { at = {10, 0, -3}, shards = {"pot31_1", "pot31_2", "pot31_3"}, from = "camLeftTempleFront" },
  -- The court: the gate key on its pedestal.
  zoom "templeTopLeftInsideZoom" { at = {-6, bridgeHeight + 1.9, 1}, size = {3.2, 3.8, 2}, from = "camGoingUpstairsLeftTempleFour" },
  view "camGoingUpstairsLeftTempleFive" { at = {-6, bridgeHeight + 5.5, 3}, look = {-2, bridgeHeight + 2, 11} },
  pillar { at = {-2, bridgeHeight + 0.6, 11}, size = {2, 2.4, 2} },
  item "item_PortalKey" { at = {-2, bridgeHeight + 4.2, 11}, turn = {-10, 0, 0}, scale = 0.55,
                          pose = {0, 0, 0, -31.039, -22.468, 117.382, 16.305}, from = "camGoingUpstairsLeftTempleFive", portalKey {} },
  jar "pot69" { at = {5, bridgeHeight + 0.6, 12}, shards = {"pot69_1", "pot69_2", "pot69_3"}, from = "camGoingUpstairsLeftTempleFive" },
}
