-- Inside the right temple. On the left the bell controller: two bell buttons, and three lamps for the three shapes'
-- sequences; once all three are rung the drawer below slides out and drops its front, and the portal key lies in it. The
-- third note is under a cover on the drawer's front. On the right the pedestal, which rings the sequence of the shape
-- set on it on its two buttons; the tablet behind it spells all three.

local rightX, back = 20, 113.35

-- A bell that swings to one side, or hangs still.
local function swingingBell(name, side)
  return object(name) { at = {0, 8.1, -0.7}, frames = 24, motion = side and function(t) return space.zero, {0, 0, side * 45 * sin(180 * t)} end,
    smallBell { size = 1 } }
end

object "empBellPuzzle" { at = {rightX - 3.4, 0, back},
  plate { at = {0, 5.9, 0}, size = {6.2, 9.4}, depth = 0.2, color = "dark" },
  frame { at = {0, 5.9, -0.2}, size = {6.2, 9.4}, width = 0.3, depth = 0.2, color = "bronze" },
  box { at = {0, 8.45, -0.6}, size = {3, 0.25, 0.8}, color = "bronze" },
  swingingBell("bellPassiveInside"), swingingBell("belLLeft", 1), swingingBell("bellRight", -1),
  object "onOffHolder" { at = {0, 0, -0.2},
    lamp("circleOn2", {-1.6, 9.5, 0}, { size = 0.5, sign = "circle", color = "turquoise" }),
    lamp("squareOn2", {1.6, 9.5, 0}, { size = 0.5, sign = "square", color = "turquoise" }) },
  group { at = {0, 0, -0.2},
    lamp("circleOff2", {-1.6, 9.5, 0}, { size = 0.5, sign = "circle", color = "slate" }),
    lamp("triOff2", {0, 9.5, 0}, { size = 0.5, sign = "triangle", color = "slate" }),
    lamp("squareOff2", {1.6, 9.5, 0}, { size = 0.5, sign = "square", color = "slate" }),
    lamp("triOn2", {0, 9.5, 0}, { size = 0.5, sign = "triangle", color = "turquoise" }) },
  -- The drawer: it slides out of its niche, and its front drops to show the key.
  box { at = {0, 4.2, 0.1}, size = {4.8, 3.6, 0.2}, color = "black" },
  object "portalKeyHolder" { at = {0, 2.4, 0}, slides = {0, 0, -1.3}, eased = true, frames = 24,
    box { at = {0, 0, -0.9}, size = {4.4, 0.3, 1.8}, color = "stone" },
    box { at = {0, 1.85, 0.05}, size = {4.4, 3.4, 0.1}, color = "black" },
    -- Low enough that no view sees it over the front until the front drops, and then in the middle of the opening.
    item "item_portalKeyPickup" { at = {0, 2.2, -0.6}, pose = {0, 0, 0, 0, -2, 115.19, 24}, from = "camRightTempleInsidePuzzle",
                                  touch = 0.3, portalKey {} },
    object "bellControlerHolder" { at = {0, 0.1, -1.85}, slides = {0, -2.6, 0}, eased = true, frames = 24,
      touch = { at = {0, 1.7, 0.05}, size = {4.4, 3.4, 0.1} },
      plate { at = {0, 1.7, 0}, size = {4.4, 3.4}, depth = 0.15, color = "slate" },
      pressButton("bellGoLeft", { at = {-1.2, 1.2, -0.15}, arrow = "L", from = "camRightTempleInsidePuzzle", size = 1.1 }),
      pressButton("bellGoRight", { at = {1.2, 1.2, -0.15}, arrow = "R", from = "camRightTempleInsidePuzzle", size = 1.1 }),
      plate { at = {0, 2.7, -0.15}, size = {1.6, 0.9}, depth = 0.05, color = "black" },
      note "note3" { at = {0, 2.7, -0.3}, scale = 0.44, from = "camRightTempleInsidePuzzle" },
      -- A stone cover, no button: what slides it away is the square set on the pedestal to the right three times running.
      -- It stands well over the note above and below, as the raised view looks down past its top edge.
      object "note3Hider" { at = {0, 2.7, -0.5}, slides = {1.9, 0, 0}, eased = true, frames = 24, from = "camRightTempleInsidePuzzle",
        plate { size = {1.75, 1.5}, depth = 0.15, color = "stone" },
        group { at = {0, 0, -0.15}, each(1, 3, function(i)
          return glyph { at = {-0.6 + (i - 1) * 0.42, 0, 0}, sign = "square", size = 0.34, coat = 2, color = "ink" }
        end), arrow("R", 0.36, "ink", { at = {0.62, 0, 0} }) } } } },
}
zoom "rightTempleLeftZoom" { around = "empBellPuzzle", from = "camRightTempleInside" }
view "camRightTempleInsidePuzzle" { at = {rightX - 3.4, 6.6, 103.2}, look = {rightX - 3.4, 5.2, back} }

-- The pedestal, and the stele with its two buttons.
local pedestalX = rightX + 3.4
pillar { at = {pedestalX, 0, back - 2.6}, size = {2.6, 2.4, 2.6} }
socket "hintPlacement" { at = {pedestalX, 2.45, back - 2.6}, turn = {90, 0, 0}, size = 1.9, from = "camRightTempleHint",
                         touch = { at = {0, 0, -0.6}, size = {2.4, 2.4, 1.4} } }
-- What goes on it: any of the three shapes, as the front of the pedestal shows.
group { at = {pedestalX, 1.75, back - 3.95}, each({"circle", "triangle", "square"}, function(sign, i)
  return glyph { at = {(i - 2) * 0.75, 0, 0}, sign = sign, size = 0.55, coat = 2, color = "trim" }
end) }
each({{"circlePlacedTopHint", "circle"}, {"triPlacedTopHint", "triangle"}, {"squarePlacedTopHint", "square"}}, function(placed)
  return object(placed[1]) { at = {pedestalX, 3.55, back - 2.6}, turn = {-10, 0, 0}, shapeLooks(placed[2]) }
end)
group { at = {pedestalX, 0, back},
  plate { at = {0, 6, 0}, size = {5.4, 9.6}, depth = 0.2, color = "dark" },
  frame { at = {0, 6, -0.2}, size = {5.4, 9.6}, width = 0.3, depth = 0.2, color = "bronze" },
  group { at = {0, 9.9, -0.2}, sequenceTablet { sign = "circle", sequence = "LRRL", width = 4.6 } },
  group { at = {0, 8.2, -0.2}, sequenceTablet { sign = "triangle", sequence = "RRLR", width = 4.6 } },
  group { at = {0, 6.5, -0.2}, sequenceTablet { sign = "square", sequence = "LLRR", width = 4.6 } } }
-- The stele's two buttons, high enough that a shape on the pedestal hides neither: they play the shape's sequence, each
-- one turning over to its lit face while its arrow beside it jabs outwards.
each({{"leftButtonHint", "LeftTriangleOn", -1, "L"}, {"rightButtonHint", "rightTriangleOn", 1, "R"}}, function(hint)
  local x = pedestalX + hint[3] * 1.1
  return { socket { at = {x, 4.7, back - 0.2}, size = 1.3 },
    object(hint[1]) { at = {x, 4.7, back - 0.5}, turns = {0, 180, 0}, frames = 12,
      disc { at = {0, 0, -0.1}, radius = 0.55, depth = 0.12, sides = 16, color = "stone" },
      disc { at = {0, 0, 0.1}, turn = {0, 180, 0}, radius = 0.55, depth = 0.12, sides = 16, color = "white", glow = 0.6 } },
    object(hint[2]) { at = {x + hint[3] * 1.2, 4.7, back - 0.25}, slides = {hint[3] * 0.45, 0, 0}, frames = 12, arrow(hint[4], 0.7, "white", { glow = 0.4 }) } }
end)
zoom "rightTempleRightZoom" { at = {pedestalX, 4.5, back - 1.5}, size = {5.6, 9, 3.5}, from = "camRightTempleInside" }
view "camRightTempleHint" { at = {pedestalX, 6.8, 103.2}, look = {pedestalX, 5.3, back} }

-- The frame that once turned the pedestal, which stands still now.
object "rightRotatorHolder" { at = {rightX + 3.4, 0, back - 2.6}, cylinder { radius = 1.8, height = 0.3, sides = 12, color = "dark", tone = 1.1 } }
