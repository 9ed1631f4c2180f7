-- Turns nodes into the platform's objects and the level's records.
--
-- A scene says how things look. Scripts care how they are held: which local axis a dial spins about, what local scale a
-- rope has. So each object has a seen pose and a held pose, at the same point, and its mesh makes up the difference.

local _ENV = import "kit/words"
local add, sub, times, divided = space.add, space.sub, space.times, space.divided
local compose, inverse, rotate, rotation = space.compose, space.inverse, space.rotate, space.rotation

-- Divisible by 2, 3, 4, 6, 8, 12 and 16, so that the usual rests of a value fall on a frame.
local usualFrames = 48

-- Held so, the script's axis points into the wall, and a rising value turns the thing anticlockwise like the finger.
local basisOfAxis = {
  x = {0, -90, 0}, y = {90, 0, 0}, z = {0, 0, 0}, ["-x"] = {0, 90, 0}, ["-y"] = {-90, 0, 0}, ["-z"] = {0, 180, 0},
}

local Scene = {}
Scene.__index = Scene

local function complain(thing, message, ...) error(thing.node.line .. ": " .. message:format(...), 0) end

-- Placing -------------------------------------------------------------------------------------------------------------

local function poseWithin(outer, o)
  local scale = o.scale or 1
  return {
    position = add(outer.position, rotate(outer.rotation, times(o.at or space.zero, outer.scale))),
    rotation = compose(outer.rotation, rotation(o.turn)),
    scale = outer.scale * (type(scale) == "number" and scale or 1),
    stretch = type(scale) == "table" and scale or nil,
    color = paint(o.color) or outer.color,
  }
end

local function hold(thing)
  local o, parent = thing.node.options, thing.parent.held
  local localScale = space.vector(o.localScale or 1)
  if o.heldScale then localScale = divided(space.vector(o.heldScale * thing.seen.scale), parent.scale) end
  local basis = o.axis and (basisOfAxis[o.axis] or complain(thing, "there is no axis '%s'", o.axis)) or o.basis
  thing.localScale = localScale
  thing.held = {
    rotation = o.localTurn and compose(parent.rotation, rotation(o.localTurn)) or compose(thing.seen.rotation, rotation(basis)),
    scale = space.scaled(parent.scale, localScale),
  }
end

function Scene:place(node, outer, parent)
  local seen = poseWithin(outer, node.options)
  if seen.stretch and #node.holds > 0 then error((node.line or "?") .. ": what holds objects takes an even scale only", 0) end
  local owner = parent
  if node.name then
    owner = { node = node, parent = parent, outer = outer, seen = seen, children = {} }
    owner.path = parent.path and parent.path .. "." .. node.name or node.name
    table.insert(parent.children, owner)
    table.insert(self.things, owner)
    self.byName[node.name] = self.byName[node.name] or owner
    self.byName[owner.path] = owner
    -- What is aimed at another thing waits until all the others stand.
    if node.options.aim then return table.insert(self.waiting, owner) end
    hold(owner)
  end
  for _, inner in ipairs(node.holds) do self:place(inner, seen, owner) end
end

function Scene:aim(thing)
  thing.node.options.aim(thing, function(name)
    return self.byName[name] or complain(thing, "there is no '%s' in the scene", name)
  end)
  hold(thing)
  for _, inner in ipairs(thing.node.holds) do self:place(inner, thing.seen, thing) end
end

-- A seen pose as the local pose that the object is held in.
local function localPose(thing, position, heldRotation)
  local parent = thing.parent
  local back = inverse(parent.held.rotation)
  return divided(rotate(back, sub(position, parent.seen.position)), parent.held.scale), compose(back, heldRotation)
end

-- Shapes in the space that the thing is seen in, for the space that it is held in.
local function heldShapes(thing, shapes)
  local seen = thing.seen
  return {
    scale = divided(space.one, thing.held.scale),
    { turn = compose(inverse(thing.held.rotation), seen.rotation), color = seen.color,
      scale = seen.stretch and times(seen.stretch, seen.scale) or seen.scale, shapes },
  }
end

-- Frames --------------------------------------------------------------------------------------------------------------

-- A scene may have a few thousand frames, so the platform works them out (bakeFrames), in the same steps as localPose.
-- A motion of the scene's own is asked here, for the time of every frame.
local function framesOf(thing)
  local o, seen, parent = thing.node.options, thing.seen, thing.parent
  if not (o.motion or o.slides or o.turns) then return nil end
  local count = o.frames or usualFrames
  local _, resting = localPose(thing, seen.position, thing.held.rotation)
  local motion = {
    count = count, eased = o.eased, about = o.about, at = seen.position, rotation = seen.rotation, scale = seen.scale,
    basis = compose(inverse(seen.rotation), thing.held.rotation), resting = resting,
    outerRotation = inverse(parent.held.rotation), outerAt = parent.seen.position, outerScale = parent.held.scale,
  }
  if o.motion then
    motion.offsets, motion.angles = {}, {}
    for k = 0, count - 1 do
      -- Frame k is reached at k / count, and the last one holds until 1: so that one is the motion's end.
      local t = k == count - 1 and 1 or k / count
      motion.offsets[k + 1], motion.angles[k + 1] = o.motion(o.eased and smooth(t) or t)
    end
  else
    motion.slides, motion.turns = o.slides, o.turns
  end
  return bakeFrames(motion)
end

-- Components ----------------------------------------------------------------------------------------------------------

local function hasLooks(look)
  if look.kind then return true end
  for _, part in ipairs(look) do
    if hasLooks(part) then return true end
  end
  return false
end

local function colliderOf(thing)
  local node = thing.node
  local touch = node.options.touch or 0
  local own = hasLooks(node.look) and node.look or wholeLook(node)
  if touch == "mesh" then return { type = "Collider", shape = "mesh", shapes = heldShapes(thing, own) } end
  if type(touch) == "number" then
    if not hasLooks(own) then complain(thing, "'%s' has no looks to be touched by: give it touch = {size = ...}", node.name) end
    local low, high = measure(own)
    touch = { at = space.between(low, high, 0.5), size = add(sub(high, low), space.vector(2 * touch)) }
  end
  if touch.shapes then return { type = "Collider", shape = "mesh", shapes = heldShapes(thing, touch.shapes) } end
  local low, high = measure(heldShapes(thing, { kind = "box", at = touch.at, size = touch.size or 2 * touch.radius }))
  local center = space.between(low, high, 0.5)
  if touch.size then return { type = "Collider", shape = "box", center = center, size = sub(high, low) } end
  local radius = touch.radius * thing.seen.scale / math.max(table.unpack(thing.held.scale))
  return { type = "Collider", shape = "sphere", center = center, radius = radius }
end

local function componentsOf(thing)
  local node, o = thing.node, thing.node.options
  local components = {}
  if hasLooks(node.look) then
    local material = type(o.material) == "string" and (materials[o.material] or complain(thing, "there is no material '%s'", o.material))
    components[1] = { type = "MeshRenderer", shapes = heldShapes(thing, node.look), material = material or o.material,
                      castsShadow = o.castsShadow }
  end
  if o.from or o.touch or o.solid then table.insert(components, colliderOf(thing)) end
  for _, component in ipairs(o.components or {}) do table.insert(components, component) end
  return components
end

-- Records -------------------------------------------------------------------------------------------------------------

-- Every viewpoint is a group of its own, and a thing is in the groups of those that it can be pressed from.
function Scene:groupsOf(thing)
  local from = thing.node.options.from
  local groups = { thing.group }
  for _, name in ipairs(type(from) == "string" and { from } or from or {}) do
    local view = self.byName[name]
    table.insert(groups, view and view.group or complain(thing, "there is no viewpoint '%s'", name))
  end
  return groups
end

function Scene:recordOf(thing)
  local o, tags = thing.node.options, {}
  if o.breakable then table.insert(tags, { "break" }) end
  if o.forward then table.insert(tags, { "fw", o.forward }) end
  return { identifier = thing.node.name, parent = thing.parent.path or "", tags = tags, frames = framesOf(thing),
           groups = self:groupsOf(thing) }
end

function Scene:describe(thing, records)
  local node, o = thing.node, thing.node.options
  local position, turn = localPose(thing, thing.seen.position, thing.held.rotation)
  local description = {
    name = node.name, source = node.line, tag = o.tag, layer = o.layer, active = o.active,
    position = position, rotation = turn, scale = o.startScale or thing.localScale, components = componentsOf(thing),
  }
  if records and node.name ~= "" then
    table.insert(records, self:recordOf(thing))
    table.insert(description.components, { type = "LevelObjectId", id = #records })
  end
  for i, child in ipairs(thing.children) do description[i] = self:describe(child, records) end
  return description
end

-- The box that the sun casts shadows in: everywhere the player can stand, and what is near.
function Scene:shadowBounds()
  local low, high = {-40, -10, -40}, {40, 30, 40}
  for _, thing in ipairs(self.things) do
    for axis = 1, thing.group and 3 or 0 do
      local reach = axis == 2 and 35 or 60
      low[axis] = math.min(low[axis], thing.seen.position[axis] - reach)
      high[axis] = math.max(high[axis], thing.seen.position[axis] + reach)
    end
  end
  return low, high
end

-- Gives the description of the root node, and the corners of the shadow box. Records are added to `records`, if given.
return function(root, records)
  local scene = setmetatable({ things = {}, byName = {}, waiting = {} }, Scene)
  local origin = { position = space.zero, rotation = space.unturned, scale = 1 }
  local top = { node = root, seen = origin, held = { rotation = space.unturned, scale = space.one }, children = {} }
  for _, node in ipairs(root.holds) do scene:place(node, origin, top) end
  for _, thing in ipairs(scene.waiting) do scene:aim(thing) end
  for index, thing in ipairs(scene.things) do thing.group = thing.node.options.isView and index or nil end

  local description = { name = root.name, components = componentsOf(top) }
  for i, child in ipairs(top.children) do description[i] = scene:describe(child, records) end
  return description, scene:shadowBounds()
end
