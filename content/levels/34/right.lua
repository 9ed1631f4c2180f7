-- The right temple: its door opens to keys in slots 3, 6, 9 and 10. In its hall three dials under their drawing raise the
-- fourth key on its riser. On its roof, behind the door that the right stair opens, the gate.

local depth = 24

group { at = {26, 0, 39}, turn = 90,
  sideTemple { door = 4, upper = 0.8, pattern = "0010010011", width = 26, depth = depth },
  object "empDoorRightTemple" { at = {4, 0, 1.2},
    door "doorRightTemple" { size = {5.5, 6.5, 1}, slides = {0, 6.6, 0}, sign = "sun" } },
  object "empDoorRightTempleUpstairs" { at = {0.8, bridgeHeight, 1},
    door "doorRightTempleUpstairs" { size = {3.2, 3.8, 0.8}, slides = {0, -3.9, 0}, sign = "portal" } },
  view "camRightTempleFront" { at = {8, 6.5, -11}, look = {4, 4.2, 0} },
  view "camRightTempleFrontAction" { at = {-6, 8, -14}, look = {4, 4, 0} },
  zoom "rightTempleZoomTo" { at = {0, 5, 0}, size = {24, 10, 3}, from = {"camPillarsBottomRight", "camPillarsTopRight", "camCenterTempleFront"} },
  zoom "rightTempleZoomInside" { at = {4, 3.3, 1}, size = {5.5, 6.5, 2.5}, from = "camRightTempleFront" },
  view "camRightTempleInside" { at = {1.8, 5.4, depth - 12.5}, look = {1.8, 4.8, depth} },

  -- The dials, and above them the drawing of where their pointers must stand.
  group { at = {0, 0, depth - 1.05},
    dialDrawing({6, 2, 0}, { at = {0, 7.2, 0}, sign = "moon" }),
    object "empTempleRightPuzzleAll" { at = {0, 2.85, 0},
      mural { size = {7.4, 4.2}, depth = 0.4, face = "slate", border = "bronze" },
      each({"One", "Two", "Three"}, function(word, i)
        return object("empTempleRightPuzzle" .. word) { at = {(i - 2) * 2.3, 0.35, -0.45},
          dragDial("templeRightPuzzle" .. word, { radius = 0.75, from = "camRightTempleInside", reach = 11.1, grip = -1.65 }) }
      end) },
  },
  -- The riser beside them, and the key on it.
  object "rightTempleKeyPlace" { at = {5.2, 0, depth - 2.6}, block { size = {2.6, 0.4, 2.6}, color = "dark" } },
  object "empRightTempleKeyRiser" { at = {5.2, 0, depth - 2.6},
    object "rightTempleKeyRiser" { at = {0, -2.6, 0}, slides = {0, 2.6, 0},
      block { size = {1.8, 2.6, 1.8}, color = "pale" },
      item "item_Key4" { at = {0, 3.4, 0}, turn = {0, -20, 0}, scale = 0.7, pose = {0, 0, 0, -151.9, 17, -24.9, 35}, alike = "key",
                         from = "camRightTempleInside", key {} } } },
  jar "pot70" { at = {-7, 0, 12}, shards = {"pot70_1", "pot70_2", "pot70_3"}, from = "camRightTempleInside" },
  jar "pot2" { at = {-9, 0, -3}, shards = {"pot2_1", "pot2_2", "pot2_3"}, from = "camRightTempleFront" },

  -- The court with the gate. Its key goes into the socket on the stand; a key is hidden in the gate's key, and a drag
  -- across the stand draws it out to where a touch takes it.
  zoom "templeTopRightInsideZoom" { at = {0.8, bridgeHeight + 1.9, 1}, size = {3.2, 3.8, 2}, from = "camGoingUpstairsRightTempleFour" },
  view "camPortal" { at = {1.6, bridgeHeight + 9.6, 0.6}, look = {1.7, bridgeHeight + 5.2, 9} },
  group { at = {0, bridgeHeight, 15}, scale = 0.8,
    gatePortal { gate = "PortalGate", camera = "camPortal", energyFrom = "camPortal", through = "camThroughPortal", standless = true } },
  group { at = {0.8, bridgeHeight, 15},
    lectern { at = {0, 3.1, -8.2}, size = {8, 4.4}, height = 3.1, slope = 42,
      socket "portalKeyHit" { size = 2.1, corners = 6, sign = "portal", from = "camPortal",
                              touch = { at = {1.4, 0, -0.3}, size = {6, 2.8, 1} } },
      object "empty" { at = {0, 0, -0.3}, portalKey "item_portalKeyPlaced" {} },
      -- The groove that the hidden key is drawn along, out of the side of the gate's key, and under it a gold arrow
      -- as long as the drag that draws it. At its end the key lies clear of the socket, waiting to be taken.
      plate { at = {2.45, 0, -0.02}, size = {2.7, 1.1}, depth = 0.08, bevel = 0, color = "black" },
      each({-1, 1}, function(side)
        return box { at = {2.45, side * 0.62, -0.1}, size = {2.7, 0.14, 0.16}, color = "bronze" }
      end),
      box { at = {3.86, 0, -0.1}, size = {0.14, 1.38, 0.16}, color = "bronze" },
      glyph { at = {2, -1.4, -0.1}, turn = {0, 0, -90}, sign = "arrow", size = 1.9, coat = 2, color = "gold", glow = 0.5 },
      item "innerKey" { at = {0, 0, -0.55}, turn = {0, 0, 90}, scale = 0.6, pose = {0, 0, 0, -151.9, 17, -24.9, 35}, alike = "key",
                        slides = {0, -3.7, -0.4}, key {} },
    },
  },
}
