-- East of the yard: the door of two handles, the ladders behind it up to the high bridge, the secret door at the
-- bridge's end and the room of the portal key behind it.

-- Big stones: the monastery is built of long blocks, and its floors of wide slabs.
local kitWall, kitPaving = wall, paving
local function wall(o) o.course = o.course or 6; return kitWall(o) end
local function paving(o) o.stone = math.max(o.stone or 4, 7); return kitPaving(o) end

local parts = include "levels/52/parts"

-- The door of two handles ---------------------------------------------------------------------------------------------

local doorX, doorZ = 50, -60
group { at = {doorX, 0, doorZ}, turn = 90,
  wall { size = {32, 16, 3}, openings = {{8, 10}} },
  doorway { opening = {8, 10}, depth = 4, sign = "eye" },
  wall { at = {-16, 0, 8}, turn = 90, size = {16, 30, 2}, openings = {{6, 9, x = 0, y = 16}} },
  wall { at = {16, 0, 8}, turn = 90, size = {16, 30, 2} },
  wall { at = {0, 0, 16}, size = {32, 30, 2} },
  paving { at = {0, 0.04, 8}, size = {30, 14}, stone = 4 },
  roof { at = {0, 30, 8}, size = {34, 5, 18}, style = "flat" },
  icicles { at = {-4, 10.8, -2.2}, length = 8, size = 0.8 },
}
-- Each handle runs in its own groove, one to be pulled up and one down, each past its far mark.
object "frontDoorRight" { at = {doorX, 0, doorZ}, turn = 90, slides = {0, 10.2, 0}, frames = 48,
  block { size = {8, 10, 1}, color = "dark", tone = 1.25 },
  object "empShaker1_1" { at = {-2, 7.2, -0.6}, slides = {0, -4.8, 0}, frames = 36,
    grip "shaker1_1" { length = 1.6, from = "camRightDoor", touch = 0.5 } },
  object "empShaker1_2" { at = {2, 2.4, -0.6}, slides = {0, 4.8, 0}, frames = 36,
    grip "shaker1_2" { length = 1.6, from = "camRightDoor", touch = 0.5 } },
  group { at = {-2, 7.2, -0.55}, track { to = {0, -4.8}, stops = 2 }, glyph { at = {0, -5.7, -0.02}, turn = {0, 0, 180}, sign = "arrow", size = 0.7, color = "gold", glow = 0.3 } },
  group { at = {2, 2.4, -0.55}, track { to = {0, 4.8}, stops = 2 }, glyph { at = {0, 5.7, -0.02}, sign = "arrow", size = 0.7, color = "gold", glow = 0.3 } } }
view "camRightDoor" { at = {doorX - 17, 7, doorZ}, look = {doorX, 5, doorZ} }
view "camRightVia0" { at = {20, 8, -82}, look = {doorX, 6, doorZ} }
view "camRightVia" { at = {28, 7.5, -66}, look = {doorX, 5.5, doorZ} }
zoom "courtRightZoom" { at = {doorX - 1, 5, doorZ}, size = {3, 10, 9}, from = "camCentral" }
zoom "insideLaddersZoom" { at = {doorX, 5, doorZ}, turn = 90, size = {8, 10, 2}, from = "camRightDoor" }
jar "pot33" { at = {doorX - 5, 0, doorZ + 5}, shards = {"pot33_1", "pot33_2", "pot33_3"}, from = "camRightDoor" }

-- The ladders, up the building's north wall to the high bridge.
local top = 16
group {
  each({-1, 1}, function(side) return box { at = {58 + side * 1.2, top / 2, -45.8}, size = {0.3, top + 2, 0.3}, color = "wood" } end),
  each(1, 10, function(i) return box { at = {58, i * 1.6, -45.8}, size = {2.4, 0.2, 0.2}, color = "wood" } end),
  bridge { at = {58, top, -28}, size = {8, 30} },
  each({-40, -18}, function(z) return box { at = {58, top / 2 - 1, z}, size = {3, top, 3}, color = "stone" } end),
}
view "camLaddersUp1" { at = {58, 6, -58}, look = {58, 12, -46} }
view "camLaddersUp2" { at = {58, top + 7, -46}, look = {58, top + 5, -14} }
zoom "topBridgeZoom" { at = {58, top + 3, -20}, size = {7, 6, 3}, from = "camLaddersUp2" }
view "camDoorSecret" { at = {58, top + 6.6, -31}, look = {58, top + 3.9, -14} }

-- The secret door: four leaves one behind the other, each a band taller than the one before it, so that over the
-- bronze front leaf stand the bands of the three behind it. Every leaf has a gold dot, one under the other. Pushed
-- down until the red pointers at its top reach the gold notches on the frame, the front leaf runs on down by itself
-- and comes back, and the top band with its dot is gone; after the fourth push the doorway stands open. A tablet over
-- the door says so.
local secretZ, band = -13, 0.7
local function leafHeight(i) return 6.5 - (4 - i) * band end
-- A pushed leaf runs down this far; half-way it lets go.
local leafTravel = 3.05
group {
  box { at = {58, top / 2 - 0.5, -4}, size = {16, top + 1, 20}, color = "rock", top = "snow" },
  group { at = {58, top, secretZ}, wall { size = {16, 10, 2}, openings = {{5, 6.5}} } },
  wall { at = {50.5, top, -4}, turn = 90, size = {18, 10, 1.5} },
  wall { at = {65.5, top, -4}, turn = 90, size = {18, 10, 1.5} },
  wall { at = {58, top, 5}, size = {16, 10, 1.5} },
  paving { at = {58, top + 0.04, -4}, size = {14, 16}, stone = 3 },
  -- The tablet: the bronze leaf pushed down, four times, opens the doorway.
  group { at = {58, top, secretZ - 1.15}, parts.opens(8.45, 1.6, {
    patch { at = {-1.75, 0, 0}, points = rectangle(0.8, 1.05), color = "bronze" },
    glyph { at = {-1.75, 0, -0.01}, turn = {0, 0, 180}, sign = "arrow", size = 0.6, color = "gold", glow = 0.3 },
    each(1, 4, function(k) return patch { at = {-1.05, 0.45 - (k - 1) * 0.3, -0.01}, points = regular(10, 0.1), color = "gold" } end),
    glyph { at = {-0.35, 0, -0.01}, sign = 4, size = 0.85, color = "gold", glow = 0.3 },
    glyph { at = {0.55, 0, -0.01}, turn = {0, 0, -90}, sign = "arrow", size = 0.7, color = "gold", glow = 0.3 },
    patch { at = {1.65, 0, 0}, points = rectangle(0.8, 1.05), color = "black" },
    stroke { at = {1.65, 0, 0}, points = {{-0.48, -0.6}, {-0.48, 0.6}, {0.48, 0.6}, {0.48, -0.6}}, width = 0.12, coat = 2, color = "trim" } }) },
}
-- The frame, with a gold notch on each post that the red pointers must come down into.
local notch = leafHeight(1) - 0.24 - leafTravel / 2
object "doorSecretStatic" { at = {58, top, secretZ - 1.2}, frame { at = {0, 3.3, 0}, size = {5.6, 6.8}, width = 0.4, depth = 0.4, color = "trim" },
  each({-1, 1}, function(side)
    return group { at = {side * 2.95, notch, -0.25},
      box { at = {0.2 * side, 0, 0}, size = {0.16, 0.7, 0.1}, color = "gold", glow = 0.5 },
      each({-1, 1}, function(edge) return box { at = {-0.1 * side, edge * 0.29, 0}, size = {0.75, 0.12, 0.1}, color = "gold", glow = 0.5 } end) }
  end) }
each(1, 4, function(i)
  local h = leafHeight(i)
  return object("doorSecret" .. i) { at = {58, top, secretZ - 0.8 + (i - 1) * 0.45}, slides = {0, -leafTravel, 0}, frames = 48,
    from = "camDoorSecret", touch = i == 1 and 0.2 or nil, forward = i > 1 and "doorSecret1" or nil,
    box { at = {0, h / 2, 0}, size = {5, h, 0.4}, color = "bronze", tone = 1.15 - i * 0.15 },
    disc { at = {1.85, h - band / 2, -0.2}, radius = 0.22, depth = 0.06, bevel = 0.02, sides = 10, color = "gold", glow = 0.4 },
    i == 1 and { glyph { at = {-0.2, 2.2, -0.22}, turn = {0, 0, 180}, sign = "arrow", size = 1.8, color = "gold", glow = 0.3 },
                 each({-1, 1}, function(side)
                   return plate { at = {side * 2.3, h - 0.24, -0.24}, points = {{-0.22 * side, 0.24}, {0.2 * side, 0}, {-0.22 * side, -0.24}},
                                  depth = 0.06, bevel = 0.02, color = "red", glow = 0.5 }
                 end) } or nil }
end)
zoom "secretZoom" { at = {58, top + 3.25, secretZ}, size = {5, 6.5, 2}, from = "camDoorSecret" }

-- The room of the portal key: the handle pushed up raises the key on its pillar.
view "camPortalKey" { at = {58, top + 6, -10}, look = {58, top + 3.4, 2} }
object "portalHolder" { at = {61, top, 3.6},
  box { at = {0, 3.4, 0.4}, size = {1.4, 6.4, 0.6}, color = "trim" },
  group { at = {0, 1.6, -0.2}, track { to = {0, 4}, stops = 2 }, glyph { at = {0, 4.8, -0.05}, sign = "arrow", size = 0.6, color = "gold", glow = 0.3 } },
  object "portalKeyLever" { at = {0, 1.6, -0.5}, slides = {0, 4, 0}, frames = 36, grip { length = 1.4 }, from = "camPortalKey", touch = 0.4 } }
-- Where the key's pillar comes up through the floor.
group { at = {56, top + 0.05, 2}, turn = {90, 0, 0}, disc { radius = 1.3, hole = 1, depth = 0.1, sides = 16, color = "gold", glow = 0.3 } }
object "portalRiser" { at = {56, top - 4.4, 2}, slides = {0, 2.6, 0}, frames = 36,
  box { at = {0, 1.4, 0}, size = {1.6, 2.8, 1.6}, color = "pale", top = "snow" },
  item "item_portalKey" { at = {0, 3.6, 0}, pose = {0, 0, 0, -22.118, -20.396, -58.16, 22}, from = "camPortalKey", portalKey { } } }
group { at = {54.6, top, 1.8},
  box { at = {0, 1.5, 0}, size = {2.4, 3, 1.6}, color = "stone", top = "snow" },
  note "note3" { at = {0, 3.9, 0.2}, turn = {-20, 0, 0}, scale = 0.9, from = "camPortalKey" } }

-- Places of the scene that nothing names in play.
object "Empty" { at = {0, 0, -60} }
object "a" { at = {0, 0, -40} }
object "b" { at = {0, 0, -80} }
object "blocker2" { at = {-30, 0, -72} }
object "blocker3" { at = {30, 0, -72} }
object "blocker5" { at = {0, 0, -30} }
