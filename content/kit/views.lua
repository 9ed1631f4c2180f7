-- Where the player stands, and what takes them there.

local _ENV = import "kit/words"
local add, sub, times, rotate = space.add, space.sub, space.times, space.rotate

-- The half width and half height that a portrait screen shows clear of its buttons, one unit ahead.
local clearWidth, clearHeight = 0.42, 0.6

-- The middle of a placed thing with all that is in it, in the world, and its size along its own axes.
local function extentOf(thing)
  local low, high = measure(wholeLook(thing.node))
  local seen = thing.seen
  return add(seen.position, rotate(seen.rotation, times(space.between(low, high, 0.5), seen.scale))), times(sub(high, low), seen.scale)
end

local function standBefore(self, subject, o)
  local middle, size = extentOf(subject)
  local fitting = math.max(size[1] / 2 / clearWidth, size[2] / 2 / clearHeight) + size[3] / 2
  local facing = space.compose(subject.seen.rotation, space.rotation {o.pitch, o.yaw, 0})
  local ahead = rotate(facing, {0, 0, 1})
  middle = add(middle, rotate(subject.seen.rotation, o.shift))
  self.seen.position = sub(middle, times(ahead, o.distance or fitting))
  -- Level, unless it looks straight down: then the subject's own top is the screen's.
  self.seen.rotation = math.abs(ahead[2]) > 0.98 and facing or space.rotation(space.heading(ahead))
end

-- A viewpoint, or a point that the camera flies through. Either `at` a place, looking at `look` (a point or a thing's
-- name) or turned by `turn`; or `facing` a thing's front, from `distance` (by default as near as shows it whole), looking
-- down by `pitch` and round by `yaw`, at its middle moved by `shift`.
view = piece({ look = false, facing = false, distance = false, pitch = 0, yaw = 0, shift = space.zero }, function(o)
  -- The engine's cameras look along a viewpoint's -x axis.
  o.isView, o.basis = true, {0, 90, 0}
  if type(o.look) == "table" then o.turn = space.heading(sub(o.look, o.at)) end
  if o.facing then
    function o.aim(self, find) standBefore(self, find(o.facing), o) end
  elseif type(o.look) == "string" then
    function o.aim(self, find) self.seen.rotation = space.rotation(space.heading(sub(extentOf(find(o.look)), self.seen.position))) end
  end
end)

-- An unseen box to tap: of `size` around its origin, or `around` a thing with a `margin`. It stops no laser.
zoom = piece({ size = 8, around = false, margin = 0.3, layer = "Area" }, function(o)
  o.touch = { size = space.vector(o.size) }
  o.aim = o.around and function(self, find)
    local subject = find(o.around)
    local middle, size = extentOf(subject)
    self.seen.position, self.seen.rotation, self.seen.scale = middle, subject.seen.rotation, 1
    o.touch.size = add(size, space.vector(2 * o.margin))
  end
end)
