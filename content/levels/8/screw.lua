-- The key that opens the shelf and the portal's cover, and the two keyholes that it turns in. The script gives the key
-- a keyhole's pose when it goes in, so each keyhole is held as the key is: same axes, same local scale, and its origin
-- where the key's would be, with the key's bit in the keyhole's middle.

local space = space
local rotate, compose, inverse, rotation, add, sub = space.rotate, space.compose, space.inverse, space.rotation, space.add, space.sub

-- A key of gold with a ring for a bow, its bit towards +z from the origin: in a wall that faces -z it stands out of
-- the keyhole with its bow tipped towards the viewer, for a key seen end-on is only a line.
local function keyLooks()
  local out, size = 35, 0.62
  return { group { at = {0, 1.3 * size * cos(out), -1.3 * size * sin(out)}, turn = {-out, 0, 0}, scale = size, key {} } }
end

-- It lies flat on the floor before the pillar of the final ring, its bow towards whoever comes to the pillar.
local lying, lyingAt = {-55, 20, 0}, {1.6, ringTop + 0.45, centre[3] + 0.6}
local screw = item "item_shelfKey" { at = lyingAt, turn = lying, pose = {-0.01, -0.15, 0, -83.3, 502.2, 0, 26}, from = {"camDiamond", "camShelf"},
                                     touch = "mesh", keyLooks() }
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

-- The rim of a keyhole: a bronze hex around a dark recess with the shape of the key's hole in it.
function screwRim()
  return { disc { at = {0, 0, -0.1}, radius = 0.95, hole = 0.72, depth = 0.2, sides = 6, color = "bronze" },
           patch { at = {0, 0, -0.02}, points = regular(6, 0.72), color = "dark", tone = 0.7 },
           disc { at = {0, 0.16, -0.04}, radius = 0.2, sides = 12, depth = 0.02, color = "black" },
           patch { at = {0, 0, -0.04}, points = {{-0.09, 0.1}, {0.09, 0.1}, {0.16, -0.36}, {-0.16, -0.36}}, color = "black" } }
end
