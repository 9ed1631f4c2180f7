-- The boat, on the lane of open water. Its value is its way, from the start (z = -44) to just short of the landing
-- by the ship's stern; it carries the first viewpoint, and the bar that the player holds to row. The two oars stroke
-- once for each unit of their values.

local way = 48

local function oarLooks(side)
  return { tube { path = {{0, 0, 0}, {side * 5.2, -1.6, 0}}, radius = 0.14, color = "wood" },
           box { at = {side * 5.6, -1.75, 0}, turn = {0, 0, side * 17}, size = {1.6, 0.12, 0.7}, color = "wood", tone = 0.85 } }
end
-- One stroke: the blade swings back through the water, rises, and swings forward over it.
local function stroke(side)
  return function(t)
    return nil, {0, side * 28 * cos(360 * t), side * 9 * sin(360 * t)}
  end
end

object "empBoat" { at = {-23, 0, -44}, slides = {0, 0, way}, frames = 96,
  object "boat" {
    -- The hull, its rim, and the benches.
    prism { at = {0, 0, 0}, points = {{-1.6, 1.3}, {1.6, 1.3}, {1.1, -0.2}, {-1.1, -0.2}}, depth = 6.4, bevel = 0.1, color = "wood" },
    prism { at = {0, 0, 3.6}, turn = {0, 0, 0}, points = {{-1.6, 1.3}, {1.6, 1.3}, {0, -0.2}}, depth = 1.0, bevel = 0.1, color = "wood" },
    box { at = {0, 1.32, 0}, size = {3.3, 0.12, 6.6}, color = "bark" },
    box { at = {0, 1.0, 0.6}, size = {3.0, 0.12, 0.9}, color = "wood", tone = 1.15 },
    box { at = {0, 1.0, -2.3}, size = {3.0, 0.12, 1.1}, color = "wood", tone = 1.15 },
    each({-1, 1}, function(side) return cylinder { at = {side * 1.55, 1.3, 0.6}, radius = 0.12, height = 0.4, sides = 6, color = "iron" } end),
    object "oar" { at = {-1.55, 1.6, 0.6}, motion = stroke(-1), oarLooks(-1) },
    object "oarPlaced" { at = {1.55, 1.6, 0.6}, motion = stroke(1), oarLooks(1) },
    -- The bar that joins the oars' looms, to hold and pull.
    -- Its ends are the looms of the two oars, which run down from it to their rowlocks.
    object "oarsMove" { at = {0, 2.6, 2.4}, from = "camBoat", touch = 0.5, grip { length = 2.2 },
      each({-1, 1}, function(side)
        return tube { path = {{side * 1.1, 0, -1}, {side * 1.55, -1, -1.8}}, radius = 0.13, sides = 6, color = "wood" }
      end) },
    -- A plaque on the bow says how to row: keep a finger on the bar (the bar, then the hourglass) and the boat runs on
    -- (the chevrons).
    group { at = {1.1, 1.3, 3.9},
      cylinder { at = {0, 1, 0}, radius = 0.08, height = 2, sides = 6, color = "bark" },
      group { at = {0, 2.35, -0.08}, turn = {-12, 0, 0},
        plate { size = {2.5, 0.85}, depth = 0.06, bevel = 0.02, color = "pale" },
        group { at = {-0.8, 0, -0.04},
          box { at = {0, 0, -0.04}, size = {0.62, 0.16, 0.05}, color = "gold" },
          each({-0.34, 0.34}, function(x) return patch { at = {x, 0, 0}, points = regular(8, 0.1), coat = 3, color = "turquoise" } end) },
        glyph { at = {0, 0, -0.04}, sign = "hourglass", size = 0.5 },
        each({0.52, 0.95}, function(x) return glyph { at = {x, 0, -0.04}, sign = "chevron", size = 0.36 } end) } },
    view "camBoat" { at = {0, 6.6, -6.8}, look = {1.4, 2, 16} },
  },
}

-- The landing of boards by the stern, where the boat comes to rest.
group { at = {-17.5, 0, 12},
  each(0, 6, function(i) return box { at = {-3 + i, iceY + 0.25, 0}, size = {0.92, 0.2, 4}, color = "wood", tone = random(0.9, 1.08) } end),
  each({-3.4, 3.4}, function(x) return each({-1.8, 1.8}, function(z) return cylinder { at = {x, -1, z}, radius = 0.22, height = 2.6, sides = 6, color = "bark" } end) end),
}
zoom "boardsZoom" { at = {-17.5, 1.5, 12}, size = {7.5, 3, 4.5}, from = "camBoat" }
view "camBoards" { at = {-15.5, iceY + 7, 11}, look = {-11, 3.5, 26} }
