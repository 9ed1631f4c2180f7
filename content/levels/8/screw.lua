-- The screw of stone that opens the shelf and the portal's cover, and the two keyholes that it is screwed into. The
-- script gives the screw a keyhole's pose when it goes in, so each keyhole is held as the screw is: same axes, same
-- local scale, and its origin where the screw's would be, with the screw's bit in the keyhole's middle.

local space = space
local rotate, compose, inverse, rotation, add, sub = space.rotate, space.compose, space.inverse, space.rotation, space.add, space.sub

-- Its bit along +z from the origin, its head towards the viewer, as it stands in a wall that faces -z.
local function screwLooks()
  return {
    cylinder { at = {0, 0, -0.75}, turn = {90, 0, 0}, radius = 0.62, height = 0.35, sides = 6, bevel = 0.06, color = "gold" },
    -- Its head bears the sign of the keyholes that it fits.
    disc { at = {0, 0, -0.78}, radius = 0.5, depth = 0.1, sides = 6, color = "dark" },
    glyph { at = {0, 0, -0.86}, sign = "clockwise", size = 0.85, color = "turquoise", glow = 0.4 },
    cylinder { at = {0, 0, -0.42}, turn = {90, 0, 0}, radius = 0.3, height = 0.95, sides = 8, color = "bronze" },
    each(0, 3, function(i) return cylinder { at = {0, 0, -0.35 + i * 0.22}, turn = {90, 0, 0}, radius = 0.38, height = 0.07, sides = 8, color = "bronze", tone = 0.8 } end),
  }
end

-- It lies before the pillar of the final ring with its head turned up to whoever comes to the pillar.
local lying, lyingAt = {15, 15, 0}, {1.6, ringTop + 0.45, centre[3] + 0.6}
local screw = item "item_shelfKey" { at = lyingAt, turn = lying, pose = {-0.01, -0.15, 0, -83.3, 502.2, 0, 26}, from = {"camDiamond", "camShelf"},
                                     touch = "mesh", screwLooks() }
local held = screw.options
local offset = sub(held.at, lyingAt)

-- A keyhole at `at` in a wall that faces -z, turned by `turn`, with its own `looks` around its middle.
function screwHole(name, at, looks, o)
  o = o or {}
  local turn = o.turn or {0, 0, 0}
  local origin = add(at, rotate(compose(rotation(turn), inverse(rotation(lying))), offset))
  return object(name) { at = origin, turn = turn, basis = held.basis, localScale = held.heldScale, from = o.from, touch = o.touch or 0.3,
    group { at = rotate(inverse(rotation(turn)), sub(at, origin)), looks } }
end

-- The rim of a keyhole, and the hex socket that the screw's head fits.
function screwRim()
  return { disc { at = {0, 0, -0.1}, radius = 0.95, hole = 0.72, depth = 0.2, sides = 6, color = "bronze" },
           patch { at = {0, 0, -0.05}, points = regular(6, 0.72), color = "black" },
           glyph { at = {0, 0, -0.2}, sign = "clockwise", size = 1.7, color = "turquoise", glow = 0.3 } }
end
