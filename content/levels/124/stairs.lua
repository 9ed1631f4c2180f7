-- The stairs on their turntable, and the panel that turns them: half-way they meet the plateau, and at the end they show
-- the portal key in their flank.

local handleWay = 5.2

local function wire(points) return stroke { points = points, width = 0.2, color = "red" } end

local function keyPlace(number, x, y)
  return socket("keyTarget0" .. number) { at = {x, y, 0}, size = 1.45, sign = "key", touch = 0.2, from = "camStairs00",
    keyItem("keyPlaced0" .. number) { at = {0, 0, -0.5}, turn = {-62, 0, 0}, scale = 0.8, touch = false } }
end

-- A bolt across the handle's track.
local function lock(number, y)
  return plate("MainPanelLock" .. number) { at = {1.5, y, 0}, size = {1.5, 0.4}, depth = 0.45, color = "red", slides = {-1.3, 0, 0}, eased = true }
end

lectern "MainPanelPedastal" { at = {0, 4, 8.5}, size = {7.8, 7.2}, height = 4, slope = 42,
  lock(1, -1.6), lock(2, 1),
  object "MainPanel" {
    wire {{-2.7, 2}, {-0.7, 2}, {-0.7, 1}, {1, 1}}, wire {{-1.7, -1.6}, {1, -1.6}},
    keyPlace(0, -2.75, 2.2), keyPlace(1, -0.75, 2.2), keyPlace(2, -1.9, -1.6),
    track { at = {1.6, -handleWay / 2, 0}, to = {0, handleWay}, stops = 3, width = 0.3 },
    slider "handle00" { at = {1.6, -handleWay / 2, 0}, slides = {0, handleWay, 0}, from = "camStairs00" },
    stroke { at = {3.1, 0, 0}, points = {{-0.5, -0.45}, {-0.5, -0.15}, {-0.15, -0.15}, {-0.15, 0.15}, {0.2, 0.15}, {0.2, 0.45}, {0.55, 0.45}}, width = 0.14, color = "pale" },
    glyph { at = {3.1, handleWay / 2, 0}, sign = "portal", size = 1.1, color = "pale" },
  },
}
paving { at = {0, 0, 11}, size = {15, 16}, worn = 0.05 }
zoom "zoomStairs00" { at = {0, 6.5, 12}, size = {11, 13, 10}, from = {"camMain", "camLiftPortal"} }
view "camStairs00" { at = {0, 12.5, -4}, look = {0, 6.2, 14} }

cylinder { at = {0, 0, 31}, radius = 11.6, height = 0.3, sides = 24, color = "dark" }
object "stairs" { at = {0, 0.3, 31}, turn = -90, turns = 180, frames = 96,
  cylinder { radius = 10.8, height = 0.3, sides = 24, color = "paving" },
  flat { at = {0, 0.3, 0}, ticks { count = 24, radius = 9.6, length = 0.9, width = 0.3, color = "trim" } },
  stairs { at = {0, 0, -9}, size = {7, middleHeight - 0.3, 18} },
  group { at = {4.7, 6.6, 5}, turn = -90, disc { radius = 2.7, hole = 2.1, depth = 0.8, color = "gold" }, patch { points = regular(20, 2.2), color = "slate" },
    item "portalKeyPickup" { at = {0, 0, -0.5}, scale = 1.6, pose = {0, 0, 0, -33, 36, -65, 7.5}, from = "camStairs00", portalKey {} } },
  group { at = {-4.7, 6.6, 5}, turn = 90, disc { radius = 2.5, color = "pale" }, glyph { at = {0, 0, -0.3}, sign = "clockwise", size = 3.4, color = "trim" } },
  each({-1, 1}, function(side) return group { at = {side * 4.7, 2.2, 2}, turn = -side * 90, frieze { length = 13, height = 1.3, mitred = true } } end),
}
terrace { at = {0, middleHeight + 0.05, 45.6}, size = {11, 8}, depth = middleHeight }
each({-1, 1}, function(side) return brazier { at = {side * 6.6, middleHeight, 48} } end)
zoom "zoomPlateau00" { at = {0, 11, 33}, size = {11, 18, 16}, from = "camStairs00" }
jar "Pot20" { at = {-8.4, 0, 19}, stem = "Pot2_", from = "camStairs00" }
