-- The lift between the houses, and the ledge above it with the portal. The triangle opens the lift's door; inside, its
-- lever is pushed up to drive the lift up and down to drive it down, for as long as it is held there.

local rise = 36
-- Where the gauge's rack stands across the shaft.
local rackX = 1.1

-- Behind the houses, so that the ledge stands clear of them.
group { at = {0, 0, 24},
  -- The tower of the lift, against the cliff of the ledge.
  group { at = {0, 0, 64}, wall { size = {16, rise + 12, 1.6}, openings = {{8.4, 10.4}}, coping = false, course = 2.4 } },
  group { at = {-8, 0, 72}, turn = 90, wall { size = {16, rise + 12, 1.6}, coping = false, course = 3.6 } },
  group { at = {8, 0, 72}, turn = -90, wall { size = {16, rise + 12, 1.6}, coping = false, course = 3.6 } },
  group { at = {0, 0, 80}, turn = 180, wall { size = {16, rise, 1.6}, coping = false, course = 2.4 } },
  box { at = {0, rise + 12.4, 72}, size = {17.6, 0.8, 17.6}, color = "pale", top = "snow" },
  box { at = {0, -0.5, 72}, size = {15, 1, 15}, color = "dark" },
  -- The gauge of the climb on the back of the shaft, beside the lever: an iron rack with a tooth at every unit, which
  -- the gold finger at the foot of the cabin climbs; a plate at every sixth of the way up, its dots the stretches still
  -- to go once the finger is level with it; and at the top of the shaft, where the finger stops with the cabin's floor
  -- at the ledge, a gold mark under the portal. Its teeth are all alike, so that they read as a rack's and not as a
  -- number.
  group { at = {0, 0, 79.1},
    box { at = {rackX, rise / 2, 0}, size = {0.4, rise, 0.12}, color = "iron", tone = 0.8 },
    each(1, rise - 1, function(k) return box { at = {rackX + 0.3, k, -0.04}, size = {0.3, 0.22, 0.2}, color = "iron" } end),
    box { at = {rackX + 0.15, rise - 0.25, -0.1}, size = {1.0, 0.5, 0.12}, color = "gold", glow = 0.3 },
    each(1, 5, function(k)
      return group { at = {rackX - 1.5, rise * k / 6, -0.06},
        mural { size = {2.2, 1.9}, depth = 0.08, face = "slate", border = "pale" },
        group { at = {0, 0.35, -0.06}, glyph { sign = "chevron", size = 0.8, coat = 2, color = "pale" } },
        pips { at = {0, -0.4, -0.06}, count = 6 - k, size = 0.5, color = "pale" } }
    end),
    group { at = {rackX - 1.5, rise - 1.4, -0.06}, glyph { sign = "portal", size = 1.8, coat = 2, color = "pale", glow = 0.3 } } },
  icicles { at = {0, rise + 11.8, 62.2}, length = 14, size = 1.1 },
  -- Banners high on its front, either side of the door, and snow against its foot.
  each({-1, 1}, function(side) return { banner { at = {side * 5.7, 17.5, 63.15}, size = {2.6, 8} },
                                        drift { at = {side * 6.2, 0, 62.4}, size = {3.2, 1, 1.8} } } end),
  view "camDoorElev" { at = {0, 7.5, 52}, look = {0, 6, 64} },
  zoom "goElevatorZoom" { at = {0, 5, 63}, size = {9, 10, 2}, from = "camMid" },
  door "doorElevatorFront" { at = {0, 0, 63.2}, size = {8.2, 10.2, 0.8}, slides = {0, 10.4, 0}, color = "dark",
    group { at = {0, 6, -0.45}, mural { size = {2.6, 2.6}, depth = 0.1 } },
    socket "trianglePlace" { at = {0, 6, -0.6}, size = 1.8, corners = 3, sign = "triangle", from = "camDoorElev", touch = 0.4 },
    object "trianglePlaced" { at = {0, 6, -0.85}, tile { corners = 3, size = 1.7, depth = 0.3, color = "gold" } } },
  zoom "elevInsideZoom" { at = {0, 5, 64.5}, size = {8, 10, 2}, from = "camDoorElev" },
  zoom "elevZoom" { at = {0, rise + 5, 81}, size = {8, 10, 2} },

  -- The cabin: a floor with rails, and the lever on its post at the back.
  object "holderElevator" { at = {0, 0, 72}, slides = {0, rise, 0}, frames = 96,
    view "camInElevator" { at = {3.2, 7, -4.5}, look = {3.2, 5.6, 4.5} },
    view "camElevatorTurn" { at = {-1, 8, 0}, look = {-1, 5.5, 24} },
    object "elevator" {
      -- Its boards stand a little above the snow at the foot of the shaft.
      box { at = {0, -0.2, 0}, size = {14, 0.6, 14}, color = "wood", tone = 0.6 },
      each(0, 9, function(i) return box { at = {-6.3 + i * 1.4, 0.15, 0}, size = {1.3, 0.1, 13.8}, color = "wood", tone = random(0.88, 1.06) } end),
      each({-6.6, 6.6}, function(x) return box { at = {x, 1.2, 0}, size = {0.3, 0.3, 13.5}, color = "iron" } end),
      each({-6.6, 6.6}, function(x) return box { at = {x, 0.6, 0}, size = {0.3, 1.2, 0.3}, color = "iron" } end),
      -- Its cage of timber: a post at each corner, and a beam along each side at their heads, none across the back,
      -- which leaves the gauge in sight.
      each({-6.6, 6.6}, function(x)
        return { each({-6.6, 6.6}, function(z) return box { at = {x, 5.2, z}, size = {0.5, 10.4, 0.5}, color = "wood", tone = 0.85 } end),
                 box { at = {x, 10.15, 0}, size = {0.5, 0.5, 13.7}, color = "wood", tone = 0.85 } }
      end),
      box { at = {3.2, 2.5, 5}, size = {2.4, 5, 1.2}, color = "dark", tone = 1.15 },
      group { at = {3.2, 4.1, 4.35},
        track { at = {0, -0.75, 0}, to = {0, 1.5}, stops = 3 },
        -- Up drives the lift up, down drives it down, for as long as the lever is held there.
        group { at = {-0.85, 0.75, 0}, glyph { sign = "arrow", size = 0.55, coat = 2, color = "turquoise", glow = 0.4 } },
        group { at = {-0.85, -0.75, 0}, turn = {0, 0, 180}, glyph { sign = "arrow", size = 0.55, coat = 2, color = "turquoise", glow = 0.4 } } },
      -- On a plate of its own at the post's side, large: the hourglass of a lever that works only while it is held.
      box { at = {4.9, 4.1, 4.45}, size = {1.0, 0.3, 0.3}, color = "iron" },
      group { at = {5.65, 4.1, 4.3},
        mural { size = {1.3, 1.7}, depth = 0.15, face = "slate", border = "pale" },
        group { at = {0, 0, -0.1}, glyph { sign = "hourglass", size = 1.2, weight = 0.16, coat = 2, color = "pale" } } },
      -- Its gold finger, on the floor at the foot of the post, reaches back to the gauge's rack and rides up it.
      box { at = {1.75, 0.28, 5}, size = {0.5, 0.36, 0.36}, color = "gold", glow = 0.2 },
      box { at = {rackX + 0.42, 0.28, 5.9}, size = {0.36, 0.36, 1.8}, color = "gold", glow = 0.2 },
      -- Over the lever, what holding it up does: its knob held at the top of its groove, a while; then the finger at the
      -- top of the rack, under the portal.
      group { at = {3.2, 5.95, 4.75},
        mural { size = {3.2, 1.3}, depth = 0.12, face = "slate", border = "pale" },
        group { at = {-1.15, 0, -0.08},
          stroke { points = {{0, -0.42}, {0, 0.42}}, width = 0.26, color = "bronze" },
          stroke { points = {{0, -0.42}, {0, 0.42}}, width = 0.16, coat = 2, color = "black" },
          disc { at = {0, 0.34, 0}, radius = 0.19, depth = 0.08, sides = 10, color = "gold" } },
        group { at = {-0.6, 0, -0.08}, glyph { sign = "hourglass", size = 0.6, coat = 2, color = "pale" } },
        group { at = {0, 0, -0.08}, turn = {0, 0, -90}, glyph { sign = "arrow", size = 0.4, coat = 2, color = "pale" } },
        group { at = {0.6, 0, -0.08},
          box { at = {0, -0.1, 0}, size = {0.14, 0.9, 0.04}, color = "iron", tone = 0.8 },
          each(0, 3, function(k) return box { at = {0.1, -0.45 + 0.22 * k, -0.02}, size = {0.1, 0.08, 0.04}, color = "iron" } end),
          box { at = {0.05, 0.35, -0.03}, size = {0.36, 0.1, 0.04}, color = "gold", glow = 0.3 },
          box { at = {0.32, 0.35, -0.05}, size = {0.3, 0.12, 0.04}, color = "gold" },
          group { at = {0.75, 0.1, 0}, glyph { sign = "portal", size = 0.55, coat = 2, color = "pale", glow = 0.3 } } } },
      slider "leverElevator" { at = {3.2, 4.85, 4.3}, slides = {0, -1.5, 0}, frames = 48, from = "camInElevator", size = 0.9, touch = 0.5 } } },

  -- The ledge, and the portal on it.
  box { at = {0, rise / 2, 110}, size = {90, rise, 60}, color = "rock", top = "snow" },
  paving { at = {0, rise + 0.03, 96}, size = {22, 28}, stone = 4, worn = 0.3 },
  group { at = {0, rise, 100},
    gatePortal { gate = "portalGate", energy = "zadnji", target = "portalKeyPlace", placed = "portalKeyPlaced", camera = "camPortal" } },
  -- A brazier either side of the way to the portal, outside the view of its stand.
  each({-1, 1}, function(side) return brazier { at = {side * 9.5, rise, 94} } end),
  view "camPortal" { at = {0, rise + 8, 80}, look = {0, rise + 6, 100} },
  view "camPortalThrough" { at = {0, rise + 8.6, 104}, look = {0, rise + 8.6, 130} },
  zoom "portalZoom" { at = {0, rise + 6, 96}, size = {14, 12, 10}, from = "camElevatorTurn" },
  crag { at = {-30, rise, 120}, size = {24, 30, 20}, cap = "snow" }, crag { at = {32, rise, 124}, size = {26, 34, 22}, cap = "snow" },
  -- Crags against the foot of the ledge's cliff, either side of the shaft; on the right they keep behind the house.
  crag { at = {-21, 0, 81}, size = {16, 38, 10}, cap = "snow" }, crag { at = {-37, 0, 80}, size = {20, 32, 12}, cap = "snow" },
  crag { at = {22, 0, 84}, size = {18, 39, 10}, cap = "snow" }, crag { at = {39, 0, 84}, size = {20, 33, 10}, cap = "snow" },
  -- Pines on the ledge either side of the portal, behind its line so that none shades it.
  group { at = {0, rise, 0}, grove { points = {{-18, 104, 18}, {-25, 90, 16}, {19, 100, 20}, {26, 88, 15}, {-12, 116, 22}, {13, 118, 20}} } },
}
