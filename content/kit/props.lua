-- What the player finds, takes and breaks.

local _ENV = import "kit/words"

-- How an item is shown in its slot: reaching this far from the slot's middle at most, in screen-quad units, and tipped a
-- little so that it has depth. The slot's ring has a radius of 0.36 on a 9:16 screen, and a little more on longer ones.
local slotReach, slotTurn = 0.3, {10, -18, -12}
-- The slots lie low on the screen, so the camera sees them aslant: a point nearer to it by z shows shifted by z times
-- these, the ways from the camera to the slots at the corners of the bar, on a 9:16 screen and on a longer one.
local slotSlants = { {-0.25, -0.77}, {0.37, -0.77}, {-0.25, -0.91}, {0.37, -0.91} }

-- How far the looks reach across the screen from their middle once the slot has tipped them, in the slot that shows
-- them largest. In each of a dozen directions on the screen the farthest point is found as the extent of the looks along
-- the direction in space that the camera's slant turns it into.
local function reachInSlot(looks, middle)
  local tipped, centred = space.rotation(slotTurn), { at = space.times(middle, -1), looks }
  local lengths, turns = {}, {}
  for _, slant in ipairs(slotSlants) do
    for angle = 0, 165, 15 do
      local way = { cos(angle), sin(angle), -(cos(angle) * slant[1] + sin(angle) * slant[2]) }
      local length = space.length(way)
      local towardsZ = space.inverse(space.rotation(space.heading(space.times(way, 1 / length))))
      lengths[#lengths + 1], turns[#turns + 1] = length, space.compose(towardsZ, tipped)
    end
  end
  local lows, highs = measure(centred, turns)
  local reach = 0
  for i, length in ipairs(lengths) do reach = math.max(reach, length * math.max(-lows[i][3], highs[i][3])) end
  return reach
end

-- Something that goes into the inventory. Give it its looks as they should be seen in the slot, facing -z, and as `pose`
-- the seven numbers that the script gives its ItemTransformOffset. It then fits inside its slot's ring whatever those
-- are. One that should look smaller beside the others may `fill` less of it. Items that look alike, with the same looks,
-- pose and fill, may say so by one word in `alike`: they are measured once, which saves the time of a load.
local alikeShrinks = {}
item = piece({ pose = false, fill = 1, touch = 0.45, alike = false }, function(o)
  local looks = group { table.move(o, 1, #o, 1, {}) }
  for i = #o, 1, -1 do o[i] = nil end
  local whole = wholeLook(looks)
  local low, high = measure(whole)
  local shrink = o.alike and alikeShrinks[o.alike]
  if not shrink then
    shrink = o.fill * slotReach / reachInSlot(whole, space.between(low, high, 0.5))
    if o.alike then alikeShrinks[o.alike] = shrink end
  end

  local pose, untip = o.pose or fail("an item needs the script's pose"), space.inverse(space.rotation(slotTurn))
  o.basis = space.compose(untip, space.rotation {pose[4], pose[5], pose[6]})
  o.heldScale = pose[7] / shrink

  -- The origin moves to where the slot will hold it; the looks stay where they were put.
  local origin = space.add(space.between(low, high, 0.5), space.times(space.rotate(untip, pose), 1 / shrink))
  o.at = space.add(o.at or space.zero, space.rotate(space.rotation(o.turn), space.times(origin, o.scale or 1)))
  return group { at = space.times(origin, -1), looks }
end)

-- A door key, upright around its origin.
key = piece({ stone = "red", color = "gold", glow = 0.15 }, function(o)
  return { disc { at = {0, 0.8, 0.14}, radius = 0.62, hole = 0.32, depth = 0.28, sides = 10 },
           gem { at = {0, 0.8, 0}, size = 0.55, color = o.stone },
           tube { path = {{0, 0.25, 0}, {0, -1.4, 0}}, radius = 0.15 }, box { at = {0, 0.1, 0}, size = {0.55, 0.16, 0.36} },
           box { at = {0.32, -1.22, 0}, size = {0.55, 0.24, 0.16} }, box { at = {0.26, -0.82, 0}, size = {0.42, 0.22, 0.16} } }
end)

-- A key put into a socket on a wall that faces -z, held by the socket: its bit in the socket's middle, and its shaft
-- standing out of the wall by `standsOut` degrees with the bow towards the player, for a key seen end-on is only a line.
-- Its `slides` and `turns` go along and about its shaft; it may turn so far that its bow still shows, about 40 degrees.
function insertedKey(name)
  return function(o)
    local out, sunk = o.standsOut or 35, (o.scale or 1) * 1.3
    o.standsOut = nil
    o.at = space.add(o.at or {0, 0, -0.12}, {0, sunk * cos(out), -sunk * sin(out)})
    o.turn = {-out, 0, 0}
    return key(name)(o)
  end
end

-- A pick for stone and ice, its shaft along y and its head at the top.
pickaxe = piece({}, function()
  return { tube { path = {{0, -2, 0}, {0, 1.5, 0}}, radius = 0.21, color = "wood" }, box { at = {0, 1.3, 0}, size = {0.55, 0.6, 0.45}, color = "gold" },
           tube { path = {{-1.7, 0.7, 0}, {-0.9, 1.2, 0}, {0, 1.35, 0}, {0.9, 1.2, 0}, {1.7, 0.7, 0}}, radii = {0.04, 0.28, 0.36, 0.28, 0.04}, color = "iron", tone = 1.5 } }
end)

spade = piece({}, function()
  return { tube { path = {{0, -0.6, 0}, {0, 2, 0}}, radius = 0.13, color = "wood" }, tube { path = {{-0.45, 2, 0}, {0.45, 2, 0}}, radius = 0.14, color = "wood" },
           prism { points = {{-0.65, -0.5}, {0.65, -0.5}, {0.6, -1.5}, {0, -2.1}, {-0.6, -1.5}}, depth = 0.18, bevel = 0.06, color = "iron", tone = 1.7 } }
end)

-- One of the three leaves that open the secret level, facing -z around its origin.
leafSymbol = piece({}, function()
  return { disc { at = {0, 0, 0.15}, radius = 1, depth = 0.3, sides = 12, color = "gold", glow = 0.2 },
           glyph { at = {0, 0, -0.15}, sign = "leaf", size = 1.5, color = "green", glow = 0.4 } }
end)

-- A page of the explorer's diary, facing -z around its origin. It is held back to front, as the engine shows its +z side.
note = piece({ basis = {0, 180, 0}, touch = 0.4, glow = 0.3 }, function()
  local sheet = {{-0.75, -1}, {-0.8, 0.95}, {0.45, 1.02}, {0.78, 0.68}, {0.74, -0.96}}
  return { prism { points = sheet, depth = 0.06, color = "paper" },
           each(0, 4, function(i)
             local y = 0.58 - i * 0.27
             return stroke { at = {0, 0, -0.02}, points = {{-0.52, y}, {random(0.1, 0.5), y + 0.02}}, width = 0.06, color = "dark" }
           end),
           patch { at = {0.4, -0.7, -0.02}, points = regular(8, 0.17), color = "red" } }
end)

local vessels = {
  {{0.55, 0}, {1.05, 0.75}, {1.15, 1.45}, {0.6, 2.2}, {0.52, 2.5}, {0.72, 2.75}},
  {{0.7, 0}, {1.3, 0.65}, {1.3, 1.25}, {0.85, 1.8}, {0.8, 1.95}, {0.95, 2.1}},
  {{0.45, 0}, {0.75, 0.9}, {0.95, 2.1}, {0.45, 2.8}, {0.36, 3.2}, {0.58, 3.5}},
}

-- A slice of a pot's wall, in degrees about the vertical, with a band of `band` painted around its belly. `sides` is
-- how many the whole round would have: a pot that is never seen near does with fewer, and with an inside that follows
-- only its mouth, which is all of it that shows from afar. Nor are the cut faces of such a pot's shards closed: they lie
-- inside its wall, and are gone too small to see by the time that its shards part.
local function potWall(outside, from, to, band, sides)
  local profile, far = { table.unpack(outside) }, (sides or 12) < 12
  for i = #outside, 1, -1 do
    if not far or i == 1 or i >= #outside - 1 then table.insert(profile, {outside[i][1] - 0.14, math.max(outside[i][2], 0.1)}) end
  end
  local function belly(t) return {lerp(outside[2][1], outside[3][1], t) + 0.02, lerp(outside[2][2], outside[3][2], t)} end
  local slices = math.ceil((to - from) / 360 * (sides or 12) - 0.01)
  -- A lathe of two points is a band with no ends.
  local wall = far and each(1, #profile - 1, function(i) return lathe { profile = {profile[i], profile[i + 1]}, arc = {from, to}, sides = slices } end)
               or lathe { profile = profile, arc = {from, to}, sides = slices }
  return { group { shade = 0.25, wall },
           lathe { profile = {belly(0.45), belly(0.95)}, arc = {from, to}, sides = slices, color = band or "pale" } }
end

-- A pot that stays whole. `style` is 1 to 3.
pot = piece({ style = false, sides = 12, color = "clay" }, function(o) return potWall(vessels[o.style] or pick(vessels), 0, 360, nil, o.sides) end)

-- A pot that a tap breaks. `shards` lists the names of its pieces, or counts them: they are then named `stem` and a number
-- from 0, where the stem is the jar's name and "_" unless given. What it `holds` goes into the first piece. Its band is
-- turquoise, as what can be touched is; a whole pot's is plain. With `shows`, the first piece is no more than what it
-- holds, which never moves: the wall is shared among the other pieces, and once they lie on the ground what it held is
-- left standing as it is written in the jar, where the jar stood.
jar = piece({ shards = 4, stem = false, style = false, sides = 12, holds = false, shows = false, breakable = true, color = "clay" }, function(o, name)
  local outside = vessels[o.style] or pick(vessels)
  local names = type(o.shards) == "table" and o.shards or each(0, o.shards - 1, function(i) return (o.stem or name .. "_") .. i end)
  local kept = o.holds and o.shows and object(names[1]) { o.holds }
  local walls = kept and { table.unpack(names, 2) } or names
  return { kept, each(walls, function(shard, i)
    local share = 360 / #walls
    local throw, spin = random(0.5, 1.3), jitter(40)
    return object(shard) { turn = (i - 0.5) * share, potWall(outside, -share / 2, share / 2, "turquoise", o.sides), not kept and i == 1 and o.holds,
      frames = 16, motion = function(t)
        local fall = phase(t, 0, 0.45)
        return {0, (outside[3][1] + 0.05) * fall + 0.5 * sin(180 * fall), throw * fall}, {92 * fall, spin * fall, 0}
      end }
  end) }
end)

crate = piece({ size = 3, color = "wood" }, function(o)
  local s = o.size
  return { block { size = s - 0.2, bevel = 0, tone = 0.82 }, each(0, 3, function(i)
    return group { turn = i * 90, frame { at = {0, s / 2, 0.12 - s / 2}, size = {s * 0.72, s * 0.72}, width = s * 0.14, depth = 0.14 } }
  end) }
end)
