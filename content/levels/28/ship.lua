-- The ship, moored at the quay with its bow towards the first dock. It sails bow first; its helm stands before the
-- player on the afterdeck: the wheel, and the lever in its slot, forward at the top, stop in the middle, back below.

-- From bow to stern: where each rib stands, half its width, and how far the gunwale rises there.
local ribs = {{-15, 0, 2.4}, {-10, 3, 0.8}, {-4, 4.5, 0.1}, {3, 4.7, 0}, {9, 4.1, 0.3}, {13, 2.4, 0.9}}

local function hull()
  local function point(rib, side, up) return {side * rib[2] * (0.72 + 0.28 * up), -0.6 + (3.4 + rib[3]) * up, rib[1]} end
  return {
    each({-1, 1}, function(side)
      return { tube { path = each(ribs, function(rib) return point(rib, side, 1) end), radius = 0.3, color = "bark" },
               each(0, 3, function(strake)
                 local low, high = strake / 4, (strake + 1) / 4
                 return facets { twoSided = true, color = strake == 3 and "trim" or "wood", tone = 1 - strake % 2 * 0.1, faces = each(2, #ribs, function(i)
                   return { point(ribs[i - 1], side, low), point(ribs[i - 1], side, high), point(ribs[i], side, high), point(ribs[i], side, low) }
                 end) }
               end) }
    end),
    facets { twoSided = true, color = "wood", faces = {{point(ribs[#ribs], -1, 0), point(ribs[#ribs], -1, 1), point(ribs[#ribs], 1, 1), point(ribs[#ribs], 1, 0)}} },
    facets { twoSided = true, color = "wood", tone = 0.85, mottle = 0.08, faces = each(2, #ribs, function(i)
      return { point(ribs[i - 1], -1, 0.45), point(ribs[i], -1, 0.45), point(ribs[i], 1, 0.45), point(ribs[i - 1], 1, 0.45) }
    end) },
    tube { path = {{0, 0, -14}, {0, 4.4, -15.2}, {0, 5.6, -14.8}}, radii = {0.5, 0.4, 0.3}, color = "bark" },
    gem { at = {0, 5.8, -14.6}, size = 0.9, color = "yellow", glow = 0.9 },
    -- A flag at the stern, behind the helm.
    cylinder { at = {3.6, 2, 11.5}, radius = 0.18, height = 9, sides = 6, color = "bark" },
    patch { at = {3.6, 9.6, 11.5}, turn = {0, 90, 0}, points = {{0, 0}, {2.4, -0.6}, {0, -1.4}}, color = "trim" },
  }
end

-- Where the ship lies at the quay, and its bow's heading towards the first dock.
shipMooring = {34, sea, 142}
local towardsDock = space.sub(ringPoint(0), shipMooring)

object "empShip" { at = shipMooring, turn = space.heading(space.times(towardsDock, -1)),
  hull(),
  -- The helm: a post on the afterdeck with the wheel on its face and the lever's slot beside it.
  group { at = {0, 1.6, 4.2}, scale = 0.75,
    block { at = {0, 0, 0.6}, size = {5.6, 3.2, 1}, color = "wood", tone = 0.8 },
    object "rotationWheelParent" { at = {-1.3, 3.6, 0.2},
      object "wheelLid" { turn = {0, 0, 180}, turns = {0, 0, -360}, from = "camInsideShip", touch = 0.3,
        wheel { radius = 1.25, spokes = 6, crank = true } } },
    object "empWheelLid" { at = {-1.3, 3.6, 0.6}, disc { radius = 0.5, depth = 0.4, color = "bronze" } },
    -- The helm's face towards the player: the wheel's two ways, anticlockwise into a branch on the left and clockwise
    -- into one on the right, and the lever's, forward at the top.
    group { at = {0, 0, 1.15}, turn = 180,
      glyph { at = {-0.35, 2.3, 0}, turn = {0, 0, 90}, sign = "arrow", size = 0.65, color = "gold" },
      glyph { at = {0.5, 2.3, 0}, sign = "anticlockwise", size = 0.8, color = "gold" },
      glyph { at = {2.1, 2.3, 0}, sign = "clockwise", size = 0.8, color = "gold" },
      glyph { at = {2.95, 2.3, 0}, turn = {0, 0, -90}, sign = "arrow", size = 0.65, color = "gold" },
      glyph { at = {-1.9, 2.6, 0}, sign = "arrow", size = 0.65, color = "gold" },
      glyph { at = {-1.9, 1.6, 0}, turn = {0, 0, 180}, sign = "arrow", size = 0.65, color = "gold" } },
    object "leverParent" { at = {1.9, 2.6, 0.1},
      track { to = {0, 1.65}, stops = 3 },
      object "lever" { slides = {0, 1.65, 0}, from = "camInsideShip", touch = 0.35,
        grip { length = 0.9 } } },
  },
  view "camInsideShip" { at = {0, 8.4, 11}, look = {0, 4.6, -10} },
}
