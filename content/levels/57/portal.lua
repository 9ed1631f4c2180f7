-- The three boards of the hall, their keys and the portal. Every board's frame hovers for ever; its buttons are joined by
-- grooves as at the entrance.

local hover = function(t) return {0, 0.12 * sin(360 * t), 0} end

-- A board on its frame: the buttons at `places` by their number, the grooves between those given.
local function hallBoard(o)
  return object(o.name) { at = o.at, frames = 48, motion = hover,
    box { at = {0, 0, 0.35}, size = o.size, bevel = 0.1, color = "slate" },
    frame { at = {0, 0, 0}, size = {o.size[1], o.size[2]}, width = 0.3, depth = 0.1, color = "bronze" },
    each(o.grooves, function(g) return groove(o.places[g[1]], o.places[g[2]]) end),
    each(1, #o.places, function(i) return boardButton(o.stem .. i, {o.places[i][1], o.places[i][2], -0.05}, o.from, o.button or 1) end),
    -- Its back, which the view that circles it comes round to, bears its goal large.
    group { at = {0, 0, 0.72}, turn = 180, scale = 0.85, allLitPlaque { places = o.places, grooves = o.grooves } } }
end

local function resetButton(name, from)
  return { socket { size = 0.9, corners = 4 },
           button(name) { size = 0.8, corners = 4, depth = 0.3, color = "turquoise", from = from, touch = 0.15, slides = {0, 0, 0.2},
             glyph { at = {0, 0, -0.31}, sign = "anticlockwise", size = 0.55, coat = 2, color = "ink" } } }
end

-- The middle board: two squares, the inner joined to the outer at each corner, far enough apart that the grooves between
-- the corners show.
local cube = { {-2.3, 2.3}, {2.3, 2.3}, {2.3, -2.3}, {-2.3, -2.3}, {-0.85, 0.85}, {0.85, 0.85}, {0.85, -0.85}, {-0.85, -0.85} }
local cubeGrooves = { {1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7}, {7, 8}, {8, 5}, {1, 5}, {2, 6}, {3, 7}, {4, 8} }
-- The left board: a hook of seven and a ninth joined to the bottom two on the right and the top right.
local hook = { {-3, 2}, {-3, 0}, {-3, -2}, {-1, -2}, {1, -2}, {3, -2}, {3, 0}, {3, 2}, {1, 0.4} }
local hookGrooves = { {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 5}, {9, 6} }
-- The right board: a ring of eight.
local ring = each(0, 7, function(i) return {2.3 * sin(i * 45), 2.3 * cos(i * 45)} end)
local ringGrooves = each(1, 8, function(i) return {i, i % 8 + 1} end)

-- The middle board on its column in the pit, which sinks once the board is solved.
object "p2Holder" { at = {0, 0, 108}, slides = {0, -15, 0}, eased = true,
  box { at = {0, -4.5, 0.5}, size = {3, 9, 3}, color = "stone" },
  box { at = {0, 0.4, -0.4}, size = {9, 0.8, 3}, color = "pale", top = "snow" },
  object "empObsP1Reset" { at = {0, 1.6, -1.6}, socket { size = 0.9, corners = 4 } },
  button "midReset" { at = {0, 1.6, -1.6}, size = 0.8, corners = 4, depth = 0.3, color = "turquoise", from = "camObsP1", touch = 0.15, slides = {0, 0, 0.2},
    glyph { at = {0, 0, -0.31}, sign = "anticlockwise", size = 0.55, coat = 2, color = "ink" } },
  group { at = {0, 9.6, 0.2}, scale = 0.6, allLitPlaque { places = cube, grooves = cubeGrooves } },
  hallBoard { name = "obsP1Skeleton", at = {0, 5, 0}, size = {6.6, 6.6, 0.7}, places = cube, grooves = cubeGrooves, stem = "obsP1B", from = "camObsP1", button = 0.8 },
}
zoom "obsP1Zoom" { at = {0, 5, 107.6}, size = {6.8, 6.8, 1.4}, from = "camPlatform1" }
object "empObsP1" { at = {0, 5, 108}, view "camObsP1" { at = {0, 1.6, -8.4}, look = {0, 0.5, 0} } }

-- The left platform: its board, the stone that sinks with its reset button into the floor, out of sight, the riser that
-- brings the key up from deep enough under the floor that none of it shows before, and the socket on the post where the
-- key lowers the portal.
object "p3Holder" { at = {-16, 0, 102},
  block { at = {0, 0, 0.35}, size = {1.8, 2.2, 1.2}, color = "stone" },
  hallBoard { name = "obsP2Skeleton", at = {0, 5, 0}, size = {8, 6, 0.7}, places = hook, grooves = hookGrooves, stem = "obsP2B", from = "camObsP2" } }
object "buttonLeftHolder" { at = {-16, 0, 99.6}, slides = {0, -2.4, 0}, eased = true,
  box { at = {0, 0.7, 0}, size = {1.6, 1.4, 1}, color = "stone" },
  group { at = {0, 1.2, -0.5}, resetButton("leftResetButton", "camObsP2") } }
object "keyRiserLeft" { at = {-13.6, -5.4, 99.6}, slides = {0, 5.4, 0}, eased = true,
  cylinder { at = {0, -1, 0}, radius = 0.7, height = 3.2, sides = 10, color = "pale" },
  item "item_key2" { at = {0, 3, 0}, pose = {0, 0, 0, -53.5, -105.6, -77.5, 21}, scale = 0.8, key { stone = "turquoise" } } }
zoom "KeyItem" { at = {-13.6, 3, 99.6}, size = {1.8, 2.8, 1.2}, from = "camObsP2" }
group { at = {-18.4, 0, 99.6},
  box { at = {0, 1.6, 0.3}, size = {1.8, 3.2, 1.2}, color = "stone", top = "snow" },
  group { at = {0, 2.4, -0.3}, socket { size = 1, sign = "key", signColor = "turquoise" } },
  -- What the key does, under its socket: the portal comes down, over there to the right.
  group { at = {0, 0.95, -0.62},
    mural { size = {1.6, 1}, depth = 0.05, face = "pale", border = "dark" },
    group { at = {-0.35, 0, -0.04}, glyph { sign = "portal", size = 0.6, coat = 2, color = "ink" } },
    group { at = {0.1, 0, -0.04}, turn = {0, 0, 180}, glyph { sign = "arrow", size = 0.45, coat = 2, color = "ink" } },
    group { at = {0.5, 0, -0.04}, turn = {0, 0, -90}, glyph { sign = "arrow", size = 0.4, coat = 2, color = "ink" } } } }
socket "leftTopPlacement" { at = {-18.4, 2.4, 99.28}, size = 1, sign = "key", signColor = "turquoise", from = "camObsP2", touch = 0.3 }
insertedKey "keyPlacedLeftTop" { at = {-18.4, 2.4, 99.1}, turns = {0, 40, 0}, scale = 0.5, stone = "turquoise" }
object "empObsP2" { at = {-16, 5, 102}, view "camObsP2" { at = {0, 1.5, -9}, look = {0, -1, 0} } }
object "hider1" { at = {-16, 0, 101}, slides = {0, 22, 0}, eased = true,
  ball { at = {0, 0, 0}, radius = 5.4, sides = 16, color = "stone", top = "snow" } }

-- The right platform, the same without the socket: its riser holds the portal key.
object "p4Holder" { at = {16, 0, 102}, block { at = {0, 0, 0.35}, size = {1.8, 2.2, 1.2}, color = "stone" } }
hallBoard { name = "obsP3Skeleton", at = {16, 5, 102}, size = {7, 7, 0.7}, places = ring, grooves = ringGrooves, stem = "obsP3B", from = "camObsP3", button = 0.9 }
object "buttonRightHolder" { at = {16, 0, 99.6}, slides = {0, -2.4, 0}, eased = true,
  box { at = {0, 0.7, 0}, size = {1.6, 1.4, 1}, color = "stone" },
  group { at = {0, 1.2, -0.5}, resetButton("rightResetButton", "camObsP3") } }
object "keyRiserRight" { at = {18.4, -5.4, 99.6}, slides = {0, 5.4, 0}, eased = true,
  cylinder { at = {0, -1, 0}, radius = 0.7, height = 3.2, sides = 10, color = "pale" },
  item "item_portalKey" { at = {0, 3.2, 0}, pose = {0, 0, 0, 36.03, -156.369, -98.072, 21}, scale = 0.9, portalKey {} } }
zoom "portalKeyPickupArea" { at = {18.4, 3.2, 99.6}, size = {2.2, 2.8, 1.2}, from = "camObsP3" }
object "empObsP3" { at = {16, 5, 102}, view "camObsP3" { at = {0, 1.5, -9}, look = {0, -1, 0} } }
object "hider2" { at = {16, 0, 101}, slides = {0, 22, 0}, eased = true,
  ball { at = {0, 0, 0}, radius = 5.4, sides = 16, color = "stone", top = "snow" } }
object "obsP2Zoom" { at = {-16, 5, 102} }
object "obsP3Zoom" { at = {16, 5, 102} }
zoom "platform2Zoom" { at = {-7.5, 1.2, 100}, size = {5, 2.6, 3.4}, from = "camPlatform1" }
zoom "platform3Zoom" { at = {7.5, 1.2, 100}, size = {5, 2.6, 3.4}, from = "camPlatform1" }
view "camObsP2Action" { at = {-6, 8, 92}, look = {-16, 5, 102} }

-- The portal hangs high under the dome until the key on the left post lowers it to its platform; the middle bridge then
-- reaches it.
object "portalDowner" { at = {0, 12, 124}, slides = {0, -12, 0}, eased = true,
  object "portalZoom" { at = {0, 8, 0} },
  gatePortal { camera = "camPortalLook", target = "portalKeyPlace", holds = true, holdsStand = true,
    -- The rope is wound round the key's rim, inside the socket, so that a tap on it is a tap on the key.
    keyParts = { item "item_Rope" { at = {0, 0, -0.02}, pose = {0.116, 0.183, -0.006, 35.8, -111.7, -97.8, 30},
      disc { radius = 1.16, hole = 0.9, depth = 0.36, sides = 14, color = "rope" },
      tube { path = {{0.65, -0.8, -0.12}, {0.9, -1.05, -0.2}, {0.95, -1.3, -0.2}}, radius = 0.11, sides = 6, color = "rope" } } } },
}
view "camPortalSmall" { at = {0, 7, 100}, look = {0, 17, 124} }
view "camPortalSmallAction" { at = {0, 4, 96}, look = {0, 14, 124} }
zoom "portal2Zoom" { at = {0, 6, 110}, size = {8, 10, 4}, from = "camPlatform1" }
zoom "portal2ZoomFromSmall" { at = {0, 1, 108}, size = {4, 2, 6}, from = "camPortalSmall" }
view "camPortalLook" { at = {0, 7, 106}, look = {0, 7, 124} }
-- The portal as it hangs under the dome, which nothing leads to.
view "camPortalKey" { at = {0, 14, 106}, look = {0, 19, 124} }
view "camPortalFinish" { at = {0, 8.6, 119.5}, look = {0, 8.6, 124} }
