-- What every word of the kit makes: a node. A node with a name becomes a scene object. One without is only looks, and
-- joins the mesh of the nearest named node around it. docs/making-a-level.md explains the fields that all nodes take.

local _ENV = import "kit/words"

local function setOf(names)
  local set = {}
  for name in names:gmatch("%S+") do set[name] = true end
  return set
end

local commonFields = setOf [[
  at turn scale color tone glow mottle shade top seed
  from touch solid forward breakable material castsShadow components layer tag active
  slides turns about motion eased frames localScale localTurn basis axis startScale
]]
local needName = setOf "from touch solid forward slides turns motion localScale localTurn axis startScale"

local Node = {}
local made = {}
local nesting = 0

-- The line of the scene file that is being run.
function sceneLine() return where("kit/") or "?" end

function fail(message, ...) error(sceneLine() .. ": " .. message:format(...), 0) end

palette = {}

-- A colour of the theme by its name, or a number as it is.
function paint(color)
  if type(color) ~= "string" then return color end
  return palette[color] or fail("the theme has no colour '%s'", color)
end

-- Shapes as the platform takes them. For the kit's own crowds of stones and leaves, which need no checking.
function raw(shapes) return setmetatable({ look = shapes, holds = {} }, Node) end

local newNode

-- `last` is the highest number among the keys of `parts`, where the caller knows it.
local function adopt(node, parts, last)
  if not last then
    last = 0
    for key in pairs(parts) do
      if type(key) == "number" and key > last then last = key end
    end
  end
  local holds, looks = node.holds, node.look
  for i = 1, last do
    local part = parts[i]
    if part then
      if getmetatable(part) ~= Node then
        if type(part) ~= "table" then fail("part %d is not a thing; is a {} missing after a name?", i) end
        if part.at or part.turn or part.scale or part.color then
          part = newNode(nil, part)
        else
          part = adopt(node, part)
        end
      end
      if part then
        part.adopted = true
        local name = part.name
        if name or #part.holds > 0 then holds[#holds + 1] = part end
        if not name then looks[#looks + 1] = part.look end
      end
    end
  end
end

-- `look` is the node's own solid, if it is one, and `parts` are what its word built for it. `last` is the highest
-- number among the keys of `o`, where it is known.
function newNode(name, o, look, parts, last)
  look = look or {}
  local color, top = o.color, o.top
  look.color, look.top = color and paint(color) or nil, top and paint(top) or nil
  look.tone, look.glow, look.mottle, look.shade = o.tone, o.glow, o.mottle, o.shade or nil
  if not name and (o.material or o.components) then name = "" end

  local node = setmetatable({ name = name, options = o, look = look, holds = {} }, Node)
  if name then
    node.line = sceneLine()
  else
    local turn = o.turn
    look.at, look.turn, look.scale = o.at, turn and type(turn) == "number" and {0, turn, 0} or turn, o.scale
  end
  if parts then adopt(node, { parts }, 1) end
  -- A word's build may have added parts of its own at the end.
  adopt(node, o, last and math.max(last, #o))
  return node
end

-- The fields, and the highest number among their keys: the parts that a node adopts, which saves it looking again.
-- `known` holds the names of the fields that the word takes.
local function withDefaults(name, given, keys, values, known)
  if type(given) ~= "table" then fail("expected a name or {fields}") end
  local o, last = {}, 0
  for i = 1, #keys do o[keys[i]] = values[i] end
  for key, value in pairs(given) do
    if not known[key] then
      local kind = type(key)
      if kind == "string" then fail("this takes no field '%s'", key) end
      if kind == "number" and key > last then last = key end
    elseif not name and needName[key] and value then
      fail("only a thing with a name can have '%s'", key)
    end
    o[key] = value
  end
  return o, last
end

-- Each thing in a scene has its own run of chance, so that an edit in one place moves no stone in another.
local function seedOf(o)
  local at = o.at or space.zero
  return math.floor(at[1] * 7919 + at[2] * 104729 + at[3] * 1299709) + (o.seed or 0) * 15485863
end

local function word(defaults, make)
  -- Listed once, since every node of the word starts from them.
  local keys, values, known = {}, {}, setmetatable({}, { __index = commonFields })
  for key, value in pairs(defaults) do
    keys[#keys + 1], values[#values + 1] = key, value
    if type(key) == "string" then known[key] = true end
  end
  local function construct(name, given)
    local o, last = withDefaults(name, given, keys, values, known)
    local outer = nesting == 0 and reseed(seedOf(o))
    nesting = nesting + 1
    local node = make(name, o, last)
    nesting = nesting - 1
    if outer then
      reseed(outer)
      made[#made + 1] = node
    end
    return node
  end
  return function(first)
    if type(first) ~= "string" then return construct(nil, first) end
    return function(given) return construct(first, given) end
  end
end

-- Makes a word that is used as `word { fields }` or `word "name" { fields }`. `defaults` lists its own fields (false for
-- an optional one). build(o, name) gives its parts, and may set any of the common fields in o.
function piece(defaults, build)
  return word(defaults, function(name, o, last) return newNode(name, o, nil, build(o, name), last) end)
end

-- The same for a word that is one shape of the platform.
function solid(defaults, describe)
  return word(defaults, function(name, o, last) return newNode(name, o, describe(o), nil, last) end)
end

-- The nodes that the scene file made and put into no other.
function looseNodes()
  return each(made, function(node) return not node.adopted and node end)
end

-- The looks of a node with all the objects in it, in its own space.
function wholeLook(node)
  local whole = { node.name and node.look or { table.unpack(node.look) } }
  local function gather(into, holder)
    for _, inner in ipairs(holder.holds) do
      local o = inner.options
      local placed = { at = o.at, turn = space.rotation(o.turn), scale = o.scale, inner.name and inner.look or nil }
      gather(placed, inner)
      into[#into + 1] = placed
    end
  end
  gather(whole, node)
  return whole
end

group = piece({}, function() end)
object = group
