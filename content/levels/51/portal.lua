-- The pool before the portal, between the two back waterfalls. Each back waterfall that runs fills it by half; with both
-- frozen, its ice is the way over to the island of the portal. Behind the portal, in the cliff, the second note lies in
-- ice that only the hot left laser, turned as far as it goes, can crack.

local poolZ, poolDepth = 68, 3

-- The basin, and its three parts: the left, the middle and the right, each water or ice, rising as it fills.
box { at = {0, -poolDepth - 1, poolZ}, size = {64, 2, 14}, color = "dark", tone = 1.3 }
each({-1, 1}, function(side) return box { at = {0, -poolDepth / 2, poolZ + side * 7.4}, size = {64, poolDepth, 0.8}, color = "stone", top = "snow" } end)
local function basinPart(waterName, iceName, x, width)
  return { object(waterName) { at = {x, -poolDepth, poolZ}, slides = {0, poolDepth - 0.3, 0}, water { size = {width, 14} } },
           object(iceName) { at = {x, -poolDepth - 0.2, poolZ}, slides = {0, poolDepth - 0.3, 0},
             block { size = {width, 0.6, 14}, color = "ice", glow = 0.14, mottle = 0.05, top = "snow" } } }
end
basinPart("waterBack1", "iceBack1", -21, 22)
basinPart("waterBack2", "iceBack2", 0, 20)
basinPart("waterBack3", "iceBack3", 21, 22)

-- At the pool's edge, a tablet of what the back falls are for: a cold beam on each of them, and the way over their ice
-- to the gate.
group { at = {-5.2, 0, 57}, turn = 10,
  block { size = {4.8, 1.4, 0.8}, color = "stone", top = "snow" },
  group { at = {0, 3.9, -0.1},
    mural { size = {5.2, 4.8}, face = "pale", border = "dark",
      each({-1, 1}, function(s)
        return { group { at = {s * 1.8, -0.45, 0}, turn = {0, 0, 90}, glyph { sign = "waves", size = 1.9, color = 0x4F9FD0 } },
                 glyph { at = {s * 1.8, 1.6, 0}, sign = "snowflake", size = 0.9, weight = 0.16, color = 0x4F9FD0 } }
      end),
      patch { at = {0, -1.35, 0}, points = rectangle(2.2, 1.3), color = 0xBFEFFF },
      glyph { at = {0, -1.35, 0}, sign = "arrow", size = 0.9, coat = 2, color = "ink" },
      glyph { at = {0, 0.75, 0}, sign = "portal", size = 1.5, color = "ink" } } } }

zoom "portalZoom" { at = {0, 0, poolZ}, size = {20, 3, 14}, from = "camOverBridge2" }
view "camPortalVia" { at = {0, 6, poolZ}, look = {0, 5, 90} }
view "camPortal" { at = {0, 9, 71}, look = {0, 4.5, 90} }
view "camWaterfallsAction" { at = {0, 12, 50}, look = {0, 2, poolZ} }
-- Over the pool behind the houses, each looking along it at its back fall.
view "camBackActionL" { at = {-6, 9, 66}, look = {-34, 7, 69} }
view "camBackActionR" { at = {6, 9, 66}, look = {34, 7, 69} }

-- The island, and the gate on it. The climbing pick stands against the key's stand once the key is in.
box { at = {0, -2, 90}, size = {30, 4, 22}, color = "rock", top = "snow" }
group { at = {0, 0, 92},
  gatePortal { camera = "camPortal", target = "portalKeyPlace", holds = true,
    gateParts = item "item_pickPlaced" { at = {-2.7, 1.5, -10.6}, turn = {0, 0, -14}, scale = 0.75, pose = {0, 0, 0, -133.993, 207.585, 114.024, 35.74088}, pickaxe {} } } }
zoom "takePick" { at = {-2.9, 1.5, 81.4}, size = {2.6, 3.2, 1.6}, from = "camPortal" }
view "camPortalFinish" { at = {0, 6, 93}, look = {0, 6, 110} }

-- The niche of the second note, in the back cliff, shut with ice. The note drifts down to the island when it cracks.
local note2At = aimedAt(lasers.left, 0, 137)
group { at = {note2At[1], 0, note2At[3] + 2},
  block { at = {0, 0, 2}, size = {16, 16, 4}, color = "rock", top = "snow" } }
object "note2Ice1" { at = {note2At[1] - 1, note2At[2] - 1, note2At[3]}, slides = {-2, -6, -3}, turns = {40, 0, 60},
  iceBlock { size = {2.2, 2.2, 1} } }
object "note2Ice2" { at = {note2At[1] + 1.1, note2At[2] - 1, note2At[3]}, slides = {2, -6, -3}, turns = {30, 0, -50},
  iceBlock { size = {2, 2.2, 1} } }
object "note2Ice3" { at = {note2At[1], note2At[2] + 1.1, note2At[3]}, slides = {0, -8, -4}, turns = {-60, 0, 20},
  iceBlock { size = {4.2, 2, 1} } }
note "note2" { at = {note2At[1], note2At[2], note2At[3] + 0.6}, scale = 1.6, from = "camPortal",
  -- Its frames are in its own units, a size of 1.6 smaller than the world's.
  slides = {(4.5 - note2At[1]) / 1.6, (1.2 - note2At[2]) / 1.6, (84 - note2At[3] - 0.6) / 1.6}, turns = {-40, 0, 0} }
view "camNote2Action" { at = {note2At[1] + 9, note2At[2] + 3, note2At[3] - 12}, look = note2At }
