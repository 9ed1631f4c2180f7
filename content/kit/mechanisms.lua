-- What the player works. Things for a wall face -z with their backs at z = 0; a knob's origin is its hub.

local _ENV = import "kit/words"

-- The dark, framed board that a puzzle sits on. Its origin is the middle of its face.
panel = piece({ size = {6, 6}, depth = 0.5, face = "slate", border = "bronze" }, function(o)
  return mural { size = o.size, depth = o.depth, face = o.face, border = o.border }
end)

-- A stone slab that stands on its origin, with its front at z = -size[3] / 2.
door = piece({ size = {8, 12, 1}, sign = false, eased = true, color = "dark", tone = 1.25 }, function(o)
  local width, height, depth = table.unpack(o.size)
  return { block { size = o.size, shade = 0.2 }, each({0, 180}, function(turn)
    return group { turn = turn, group { at = {0, height / 2, -depth / 2},
      frame { size = {width - 1.9, height - 1.9}, width = 0.3, depth = 0.12, color = "trim", tone = 0.8 },
      o.sign and glyph { at = {0, height * 0.22, 0}, sign = o.sign, size = width * 0.36, color = "pale", tone = 0.8 } } }
  end) }
end)

-- A sheet inside a door of `width`, never seen, that hides what lies behind the door's seams with its posts: the door and
-- the posts, each narrow on the screen, cannot hide it by themselves. It faces -z, reaches `reach` into the post on
-- either side, and rises from `base` to `height`; put it in the door, so that it moves with it, and keep it inside the
-- door, the posts or the ground at every rest and on the way. `side` = -1 or 1 seals only that side's seam, from `inside`
-- within the door's edge, for a door that swings about it.
doorSeal = piece({ width = 8, height = 11.9, reach = 1.9, base = 0, side = false, inside = 1, castsShadow = false }, function(o)
  local left, right = -o.width / 2 - o.reach, o.width / 2 + o.reach
  if o.side then
    local near, far = o.side * (o.width / 2 - o.inside), o.side * (o.width / 2 + o.reach)
    left, right = math.min(near, far), math.max(near, far)
  end
  return facets { faces = { {{left, o.base, 0}, {left, o.height, 0}, {right, o.height, 0}, {right, o.base, 0}} } }
end)

-- A bar to take hold of; `upright` turns it from across to up and down.
grip = piece({ length = 3, upright = false, touch = 0.5 }, function(o)
  local x = o.length / 2
  return group { turn = {0, 0, o.upright and 90 or 0},
    each({-1, 1}, function(side)
      return { disc { at = {side * x, 0, 0}, radius = 0.5, depth = 0.25, sides = 10, color = "bronze" },
               tube { path = {{side * x, 0, 0}, {side * x, 0, -1}}, radius = 0.22, color = "bronze" },
               ball { at = {side * x, 0, -1}, radius = 0.38, sides = 8, color = "turquoise" } }
    end),
    tube { path = {{-x, 0, -1}, {x, 0, -1}}, radius = 0.27, sides = 8, color = "gold" } }
end)

-- An arm that rises from its pivot along y. Give it `turn` for where it rests and `turns` for its swing.
lever = piece({ length = 4, touch = 0.4 }, function(o)
  return { ball { radius = 0.6, sides = 8, color = "bronze" },
           tube { path = {{0, 0, 0}, {0, o.length, 0}}, radii = {0.28, 0.2}, sides = 8, color = "gold" },
           cylinder { at = {0, o.length - 0.85, 0}, radius = 0.36, height = 0.3, sides = 8, color = "bronze" },
           ball { at = {0, o.length, 0}, radius = 0.66, sides = 10, color = "turquoise" } }
end)

-- A knob for a `track`. Give it `slides`; `depth` is how far it stands out of the track.
slider = piece({ size = 1.4, depth = 0.6, touch = 0.3 }, function(o)
  return { plate { points = rectangle(o.size, o.size, o.size / 4), depth = o.depth, bevel = math.min(0.15, o.depth / 3), color = "gold" },
           disc { at = {0, 0, -o.depth}, radius = o.size * 0.3, depth = math.min(0.35, o.depth), bevel = math.min(0.16, o.depth / 3), sides = 10, color = "turquoise" } }
end)

-- The groove that a slider runs in, from its origin by `to` = {x, y}, with `stops` marked places.
track = piece({ to = {4, 0}, stops = 2, width = 0.45 }, function(o)
  local line = {{0, 0}, o.to}
  return { stroke { points = line, width = o.width + 0.3, color = "bronze" }, stroke { points = line, width = o.width, coat = 2, color = "black" },
           each(1, o.stops, function(i)
             local t = (i - 1) / math.max(1, o.stops - 1)
             return group { at = {o.to[1] * t, o.to[2] * t, 0}, patch { points = regular(10, o.width + 0.15), color = "bronze" },
                            patch { points = regular(10, o.width), coat = 2, color = "black" } }
           end) }
end)

-- A round knob with a pointer that looks straight up. Give it `axis` when the script turns it, or else `turns`.
-- `pointer = "arrow"` makes the pointer an arrow from the hub, for a dial whose every way looks alike otherwise.
-- `notches` is how many grips its rim has; none where marks behind it count its rests. `sides` are those of its rim.
dial = piece({ radius = 2, depth = 0.6, pointer = true, notches = 12, touch = "mesh", color = "pale", sides = 24 }, function(o)
  local r, z = o.radius, -o.depth
  local pointer = o.pointer == "arrow"
      and { box { at = {0, r * 0.2, z - 0.15}, size = {r * 0.16, r * 0.56, 0.3}, color = "turquoise" },
            plate { at = {0, 0, z}, points = {{0, r * 0.95}, {r * 0.34, r * 0.44}, {-r * 0.34, r * 0.44}}, depth = 0.4, bevel = 0.1, color = "turquoise" },
            disc { at = {0, 0, z}, radius = r * 0.2, depth = 0.42, bevel = 0.08, sides = 12, color = "turquoise" } }
      or o.pointer and { plate { at = {0, 0, z}, points = {{0, r * 0.92}, {r * 0.26, 0}, {0, -r * 0.36}, {-r * 0.26, 0}}, depth = 0.4, bevel = 0.14, color = "turquoise" } }
  return { disc { radius = r, depth = o.depth, bevel = 0.15, sides = o.sides, color = "gold" },
           disc { radius = r * 0.84, depth = o.depth + 0.06, sides = o.sides },
           o.notches > 0 and each(0, o.notches - 1, function(i)
             local a = (i + 0.5) * 360 / o.notches
             return box { at = clock(a, r, z / 2), turn = {0, 0, -a}, size = {r * 0.16, r * 0.12, o.depth * 0.8}, color = "bronze" }
           end) or nil,
           pointer or nil }
end)

-- A spoked wheel with a crank at the top.
wheel = piece({ radius = 2.5, spokes = 6, crank = true }, function(o)
  local r = o.radius
  return { disc { at = {0, 0, -0.3}, radius = r, hole = r - 0.5, depth = 0.5, bevel = 0.14, sides = 20, color = "gold" },
           disc { radius = r * 0.22, depth = 1, bevel = 0.15, sides = 10, color = "bronze" },
           each(1, o.spokes, function(i) return tube { path = {{0, 0, -0.55}, clock(360 * i / o.spokes, r - 0.3, -0.55)}, radius = 0.17, color = "bronze" } end),
           o.crank and { tube { path = {{0, r - 0.25, -0.6}, {0, r - 0.25, -1.5}}, radius = 0.2, color = "bronze" },
                         ball { at = {0, r - 0.25, -1.6}, radius = 0.5, sides = 10, color = "turquoise" } } }
end)

-- The outline of a toothed wheel of radius `r`, grown by `margin` all round (for the rim of the place it goes).
function gearOutline(r, teeth, margin)
  teeth, margin = teeth or math.max(6, math.floor(r * 6)), margin or 0
  local tooth = math.min(0.22, r * 0.16)
  return each(0, teeth * 4 - 1, function(i)
    local p = clock(360 * (i // 4 + ({-0.3, -0.16, 0.16, 0.3})[i % 4 + 1]) / teeth, r + margin + (i % 4 % 3 == 0 and -tooth or tooth))
    return {p[1], p[2]}
  end)
end

-- A toothed wheel. One with a name is a working part and is bronze with a gold hub; one that is only looks is iron
-- throughout, so that a gear on a bench or in a wall reads as part of a machine and not as something to take or turn.
gear = piece({ radius = 2, teeth = false, depth = 0.5, color = false }, function(o, name)
  o.color = o.color or (name and "bronze" or "iron")
  local hub = o.color == "iron" and "iron" or "gold"
  local r = o.radius
  return { plate { points = gearOutline(r, o.teeth), depth = o.depth, bevel = 0 },
           disc { radius = r * 0.3, depth = o.depth + 0.2, sides = 10, color = hub, tone = hub == "iron" and 0.8 or nil },
           each(1, 4, function(i) return patch { at = clock(i * 90, r * 0.56, -o.depth), points = regular(8, r * 0.14), tone = 0.4 } end) }
end)

local function outlineOf(corners, size)
  if corners == 4 then return rectangle(size, size, size * 0.1) end
  return regular(corners, size / 2, corners > 6 and 180 / corners or 0)
end

-- A flat piece of a board, with no motion of its own. `corners` 3, 4, 6 or more; it may bear a `sign` or a number.
tile = piece({ size = 1.8, corners = 4, depth = 0.35, sign = false, ink = "ink", color = "pale" }, function(o)
  return { plate { points = outlineOf(o.corners, o.size), depth = o.depth, bevel = math.min(0.12, o.size * 0.07) },
           o.sign and glyph { at = {0, 0, -o.depth}, sign = o.sign, size = o.size * (o.corners == 3 and 0.36 or 0.6), color = o.ink } }
end)

-- A tile that sinks into its wall as its value rises.
button = piece({ size = 1.6, corners = 16, depth = 0.55, sign = false, ink = "ink", frames = 12, color = "stone" }, function(o, name)
  if name and o.slides == nil and not (o.turns or o.motion) then o.slides = {0, 0, o.depth * 0.6} end
  return tile { size = o.size, corners = o.corners, depth = o.depth, sign = o.sign, ink = o.ink, color = o.color }
end)

-- The rim around a button, or the empty place that a thing is put into. A `sign` says what belongs there. A rim with
-- no `bevel` is a plain flat ring, which has a third of the faces: enough for many small ones seen from afar.
socket = piece({ size = 2, corners = 16, sign = false, signColor = "gold", bevel = 0.06 }, function(o)
  return { plate { points = outlineOf(o.corners, o.size + 0.4), depth = 0.12, bevel = o.bevel, color = "bronze" },
           patch { at = {0, 0, -0.12}, points = outlineOf(o.corners, o.size), color = "black" },
           o.sign and glyph { at = {0, 0, -0.12}, sign = o.sign, size = o.size * 0.65, coat = 2, color = o.signColor, glow = 0.4 } }
end)

-- A counter that is sunk into a wall and rolls about its x axis. `face(k)` draws what it shows after k of its `faces`
-- have rolled up out of sight. Put its origin `drumRadius` behind the wall's face.
function drumRadius(faces, size) return size / 2 * cos(180 / faces) / sin(180 / faces) end

drum = piece({ faces = 4, size = 1.2, face = false, color = "ink" }, function(o)
  return each(0, o.faces - 1, function(k)
    return group { turn = {-360 * k / o.faces, 0, 0},
      group { at = {0, 0, -drumRadius(o.faces, o.size) - 0.06}, patch { points = rectangle(o.size, o.size), coat = 0 }, o.face(k) } }
  end)
end)

-- A cut stone that shines.
gem = piece({ size = 1, color = "turquoise", glow = 0.45 }, function(o)
  return lathe { scale = o.size, sides = 6, mottle = 0.14, profile = {{0, -0.7}, {0.5, -0.1}, {0.5, 0.2}, {0, 0.7}} }
end)

-- A laser along its own x axis. The engine stretches it to what it hits.
beam = piece({ radius = 0.16, material = "light", castsShadow = false, color = "red" }, function(o)
  o.heldScale = 1
  local path = {{0, 0, 0}, {100, 0, 0}}
  return { tube { path = path, radius = o.radius * 2, glow = 0.55 }, tube { path = path, radius = o.radius * 0.8, color = "white" } }
end)

-- Portals -------------------------------------------------------------------------------------------------------------

local portalCenter, portalRadius = {0, 8.6, 0}, 4.6

-- The key of every portal, facing -z around its origin.
portalKey = piece({}, function()
  return each({0, 180}, function(turn)
    return group { turn = turn, plate { points = regular(6, 1), depth = 0.2, bevel = 0.1, color = "gold", glow = 0.15 },
                   disc { at = {0, 0, -0.2}, radius = 0.68, hole = 0.52, depth = 0.08, bevel = 0.03, sides = 12, color = "bronze" },
                   disc { at = {0, 0, -0.2}, radius = 0.48, depth = 0.3, bevel = 0.26, sides = 6, color = "turquoise", glow = 0.55, mottle = 0.15 } }
  end)
end)

-- The swirl of an open portal, around its origin: one face, which the swirl's material draws from either side, so that
-- a portal seen close up, filling the screen, costs the swirl once.
portalEnergy = piece({ radius = portalRadius + 0.2, material = "vortex", castsShadow = false, color = "white" }, function(o)
  return patch { points = regular(28, o.radius), coat = 0 }
end)

-- The stone ring on its steps, without anything that works. Its twelve stones are all alike and bear nothing, so that
-- nobody takes the ring for a dial to set or a code to read: what a portal asks for is its key.
portalRing = piece({}, function()
  local outer, depth = portalRadius + 2, 2.2
  return {
    cylinder { radius = 8.5, height = 0.7, sides = 16, bevel = 0.15, color = "stone" },
    cylinder { at = {0, 0.7, 0}, radius = 6.2, height = 0.7, sides = 16, bevel = 0.15, color = "pale" },
    each({-1, 1}, function(side)
      return prism { points = {{0, 1.4}, {0, 2.6}, {side * 3.5, 3.4}, {side * 5.6, 6}, {side * 6.9, 5.2}, {side * 5.8, 1.4}}, depth = 3, bevel = 0.2, color = "dark", tone = 1.15 }
    end),
    group { at = portalCenter, each(0, 11, function(i)
      local a, b = i * 30 - 15, i * 30 + 15
      local corners = {clock(a, portalRadius), clock(a, outer), clock(b, outer), clock(b, portalRadius)}
      return prism { points = each(corners, function(p) return {p[1], p[2]} end), depth = depth, bevel = 0.16, color = "stone" }
    end),
    stroke { at = {0, 0, -depth / 2}, points = arc(portalRadius + 1, 0, 360), width = 0.22, color = "trim", tone = 0.9 },
    disc { at = {0, 0, 1.15}, radius = portalRadius + 0.3, hole = portalRadius - 0.15, depth = 2.3, color = "gold" } },
  }
end)

-- The gate of the temples: a ring of voussoirs on its steps between two pillars. The snowbound one is frosted, with ice
-- at its crown and on its pillars; the desert's is of bare sandstone, with the sun at its crown.
local function gateRing(frost)
  local outer, snow = portalRadius + 2.2, frost and "snow" or nil
  local lowest = frost and { color = "stone" } or { color = "dark", tone = 1.2 }
  local function cap(side)
    if frost then return gem { at = {side * 6.2, 15.6, 0}, size = 1.5, color = "ice", glow = 0.3 } end
    return frustum { at = {side * 6.2, 14.9, 0}, size = {2.2, 1.6, 2.2}, taper = 0.4, color = "trim", glow = 0.15 }
  end
  return {
    cylinder { radius = 8.8, height = 0.8, sides = 8, bevel = 0.15, color = lowest.color, tone = lowest.tone, top = snow },
    cylinder { at = {0, 0.8, 0}, radius = 6.6, height = 0.8, sides = 8, bevel = 0.15, color = "pale", top = snow },
    each({-1, 1}, function(side)
      return { block { at = {side * 6.2, 1.6, 0}, size = {2.4, 12.5, 2.8}, color = "stone", shade = 0.2, top = snow },
               block { at = {side * 6.2, 14.1, 0}, size = {3, 0.8, 3.4}, color = "pale", top = snow },
               cap(side) }
    end),
    group { at = portalCenter, each(0, 15, function(i)
      local a, b = i * 22.5 - 11.25, i * 22.5 + 11.25
      -- The keystones are dark, deeper and proud of the ring, with a sun cut in them. The desert's gate has them at its
      -- crown and foot alone: at its sides they would jut over the pillars like flaps that might move.
      local key = frost and i % 4 == 0 or not frost and i % 8 == 0
      local far = outer + (key and 0.6 or 0)
      local corners = {clock(a, portalRadius), clock(a, far), clock(b, far), clock(b, portalRadius)}
      local depth = key and 2.8 or 2.3
      return { prism { points = each(corners, function(p) return {p[1], p[2]} end), depth = depth, bevel = 0.18,
                       color = key and "dark" or i % 2 == 0 and "pale" or "stone", top = snow, tone = random(0.95, 1.04) },
               -- The desert's suns are cut in the stone, not painted in a colour that might be pressed.
               key and glyph { at = clock(i * 22.5, portalRadius + 1.3, -depth / 2), turn = {0, 0, -i * 22.5}, sign = "sun", size = 1.2,
                               color = frost and "trim" or "dark", tone = not frost and 0.7 or nil, glow = frost and 0.3 or 0 } }
    end),
    disc { at = {0, 0, 1.2}, radius = portalRadius + 0.3, hole = portalRadius - 0.15, depth = 2.5, color = "gold" },
    frost and icicles { at = {0, -outer + 0.1, -1.2}, length = 6, size = 1 } or nil },
    group { at = {0, portalCenter[2] + outer + 0.6, 0},
            frost and gem { size = 2.2, color = "ice", glow = 0.35 } or glyph { sign = "sun", size = 2.4, coat = 2, color = "gold", glow = 0.3 } },
  }
end

-- How far before its ring the viewpoint through a gate stands.
local throughDistance = 8.5

-- Where the middle of the face of a gate's stand is, and how far the stand leans back.
local standAt, standSlope = {0, 3.1, -10}, 42

-- The way out of the snowbound levels and of the desert's. Its working parts are separate things, named by `gate` (the
-- ring, which a press goes through), `energy` (what shows in it when it is open), `back` (if given, what shows on its
-- far face with it), `target` (the socket for the key), `placed` (the key in the socket) and `effect` (the light of the
-- open gate, which the script turns on, "portalV3Effect" unless named). In the desert the first three are by default
-- "Portal", "prednji" and "zadnji", its ring is of sandstone and its light is warm. Named itself, it holds them;
-- without a name, they stand beside one another in the level, unless the gate `holds` the energy and the placed key.
-- `camera` is where all of it is pressed from, `keyCamera` where the key is put in, if not there. `keyParts` are things
-- that the placed key carries, such as a part of it that the script moves, and `gateParts` things that the gate
-- carries, such as buttons `onGateStand`. `stand` is the size of the face of the key's stand, which is before the gate
-- unless `standPlace` = {at =, turn =} puts it elsewhere, in the gate's own space. A gate that `holdsStand` holds the
-- stand and its socket too, as one that moves as a whole must. A gate that holds "energy" holds that alone.
-- A gate given `energyFrom` is gone through by a press on its energies, which are pressed from there; the ring itself then
-- takes no press.
-- A gate that is `standless` has no stand: the level builds its own, `onGateStand` still finding its place.
-- `through` is the viewpoint that the player flies to on going through, "camPortalFinish" in the desert: it stands
-- before the ring on its axis, near enough that the open gate's swirl fills the screen and its gold rim frames it above
-- and below, and far enough that while the gate is shut it looks through the ring at what lies beyond, never at the
-- inside of the ring's stones.
gatePortal = piece({ gate = false, energy = false, back = false, target = "portalKeyHit", placed = "portalKeyPlaced",
                     effect = false, camera = false, keyCamera = false, keyParts = false, holds = false, energyFrom = false,
                     holdsStand = false, gateParts = false, stand = {2.7, 2.7}, standPlace = false, through = true,
                     standless = false, energyTouch = false }, function(o)
  local sandy = climate.sandy
  local gate = o.gate or (sandy and "Portal" or "portalGate")
  local energyName, backName = o.energy or (sandy and "prednji" or "zadnji"), o.back or (sandy and o.energy == false and "zadnji")
  local effect = o.effect or "portalV3Effect"
  local light = import("kit/particles")
  local keyFrom = o.keyCamera or o.camera
  local place = o.standPlace or { at = standAt }
  local at, turn = place.at, place.turn or 0
  local pressedFrom = o.energyFrom or nil
  local through = o.through
  if through == true then through = sandy and "camPortalFinish" end
  -- `energyTouch` widens the swirl's collider, so that a press on the ring round it goes through as well.
  local energyTouch = o.energyTouch or nil
  local energy = { portalEnergy(energyName) { at = portalCenter, from = pressedFrom, touch = energyTouch },
                   backName and portalEnergy(backName) { at = space.add(portalCenter, {0, 0, 0.4}), from = pressedFrom, touch = energyTouch } or nil }
  local placed = portalKey(o.placed) { at = {0, 0, -0.3}, o.keyParts }
  -- A key that the gate holds still lies where the stand would hold it.
  local holdsKey = o.holds == true
  local held = o.holds and { energy, holdsKey and group { at = at, turn = {standSlope, turn, 0}, placed } } or {}
  local stand = not o.standless and lectern { at = at, turn = turn, size = o.stand, height = at[2], slope = standSlope,
    socket(o.target) { size = 2.1, corners = 6, sign = "portal", from = keyFrom, touch = 0.5 },
    not holdsKey and placed } or nil
  return {
    object(gate) { gateRing(not sandy), held, from = not pressedFrom and o.camera or nil,
                   touch = not pressedFrom and { at = portalCenter, size = {2 * portalRadius, 2 * portalRadius, 1.5} } or nil,
                     o.gateParts, o.holdsStand and stand },
    not o.holds and energy,
    object(effect) { at = space.add(portalCenter, {0, 0, -1.6}), turn = {-90, 0, 0},
      components = { sandy and light.sunRing {} or light.frostRing {} },
      group { components = { sandy and light.sunMotes {} or light.frostMotes {} } } },
    not o.holdsStand and stand,
    through and view(through) { at = {0, portalCenter[2], -throughDistance} },
  }
end)

-- Puts what it holds on the face of the stand of a `gatePortal` at the same place, written as for a wall, with the
-- key's socket in its middle.
onGateStand = piece({}, function(o) o.at, o.turn = standAt, {standSlope, 0, 0} end)

-- A whole portal, with the stand for its key in front. `energy`, `target` and `placed` name its three working parts, which
-- are its children; false leaves one out. `keyFrom` is where the key can be put in from, if not `from`.
portal = piece({ energy = "portalEnergy", target = "portalKeyTarget", placed = "portalKeyPlaced", keyFrom = false }, function(o, name)
  if name and o.from then o.touch = o.touch or { at = portalCenter, size = {2 * portalRadius, 2 * portalRadius, 1} } end
  return {
    portalRing {},
    o.energy and portalEnergy(o.energy) { at = portalCenter },
    (o.target or o.placed) and lectern { at = {0, 3.1, -9.5}, size = {2.7, 2.7}, height = 3.1, slope = 42,
      o.target and socket(o.target) { size = 2.1, corners = 6, sign = "portal", from = o.keyFrom or o.from, touch = 0.5 },
      o.placed and portalKey(o.placed) { at = {0, 0, -1.6}, slides = {0, 0, 1.3}, turns = {0, 0, 120}, eased = true } },
  }
end)

-- A knight's board of four rows of five cells, facing -z with its face at z = 0; cell n (1 to 20) counts row by row
-- from the top left, `step` apart. Each cell bears the knight that shows while it stands there, and the
-- turquoise ring that a tap follows; a hole is a dark pit, or with `flush` the tablet's plain face. The target that
-- the knight must reach next is ringed in crimson, those still to come in grey (or in `waiting`), and crossed out as
-- well with `barred`. `numbered` tags each target's frame at its top left corner with its place in the order, so that
-- the board tells from the start that its targets come one after the other. `piece` is the piece's radius, which the
-- rings and depths go by; `glow` names a cell's ring. `raised` stands the rings proud of their cells on gold rims, like
-- buttons. Gives the board's parts, `k..k` the tablet behind them.
function knightBoard(o)
  local step, s, k = o.step, o.piece / 0.5, o.k
  local hole = {}
  for _, n in ipairs(o.holes or {}) do hole[n] = true end
  local function cellAt(n, z)
    local i = n - 1
    return {(i % 5 - 2) * step, (1.5 - i // 5) * step, z}
  end
  local parts = {
    object("k" .. k) { mural { size = {5 * step + o.border, 4 * step + o.border}, depth = 0.5, face = "slate", border = "pale" } },
  }
  for n = 1, 20 do
    local at = cellAt(n, -0.5)
    if hole[n] then
      table.insert(parts, group { at = at, patch { points = rectangle(step * 0.88, step * 0.88), coat = 2, color = o.flush and "slate" or "black" } })
    else
      table.insert(parts, group { at = at, tile { size = step * 0.88, depth = 0.12 * s, color = (n + (n - 1) // 5) % 2 == 0 and "pale" or "stone" } })
      -- The knight: a dark token in a pale rim, standing proud of its cell, with the order's sign on its face.
      table.insert(parts, object("k" .. k .. "o" .. n) { at = {at[1], at[2], at[3] - 0.12 * s},
        disc { radius = o.piece * 1.3, depth = 0.2 * s, sides = 16, color = "pale" },
        disc { at = {0, 0, -0.2 * s}, radius = o.piece * 1.12, depth = 0.35 * s, bevel = 0.08 * s, sides = 16, color = "ink" },
        glyph { at = {0, 0, -0.57 * s}, sign = "order", size = o.piece * 1.9, color = "pale" } })
      table.insert(parts, object(o.glow(k, n)) { at = {at[1], at[2], at[3] - 0.14 * s}, from = o.view, touch = 0.2 * s,
        o.raised and disc { radius = 0.7 * s, hole = 0.3 * s, depth = 0.1, bevel = 0.04, sides = 14, color = "gold" },
        disc { at = {0, 0, o.raised and -0.1 or 0}, radius = (o.raised and 0.6 or 0.62) * s, hole = 0.36 * s, depth = o.raised or 0.08,
               bevel = o.raised and 0.12 or nil, sides = 14, color = "turquoise", glow = 0.5 } })
    end
  end
  -- The tag of a target's place in the order: a disc at the frame's corner with the number on it.
  local function tag(j, color, ink)
    if not o.numbered then return nil end
    return group { at = {-step * 0.46, step * 0.46, -0.05},
      disc { radius = 0.32 * s, depth = 0.06, sides = 14, color = color },
      glyph { at = {0, 0, -0.035}, sign = j, size = 0.44 * s, weight = 0.16, coat = 1, color = ink } }
  end
  for j, n in ipairs(o.targets) do
    local at = cellAt(n, -0.5 - 0.16 * s)
    -- The frame of a target holds the outline of the knight that belongs there.
    table.insert(parts, object("k" .. k .. "Target" .. j) { at = at,
      frame { size = {step * 0.96, step * 0.96}, width = 0.16 * s, depth = 0.06, color = "trim", glow = 0.35 },
      disc { radius = o.piece * 1.2, hole = o.piece * 0.98, depth = 0.04, sides = 16, color = "trim", glow = 0.35 },
      tag(j, "trim", "white") })
    if j > 1 then
      table.insert(parts, object("k" .. k .. "Target" .. j .. "Inactive") { at = {at[1], at[2], at[3] + 0.02},
        frame { size = {step * 0.96, step * 0.96}, width = 0.16 * s, depth = 0.05, color = o.waiting or "slate" },
        tag(j, o.waiting or "slate", "white"),
        -- The knight may not land there yet.
        o.barred and glyph { at = {0, 0, -0.04}, sign = "cross", size = step * 0.8, weight = 0.16 * s,
                             color = o.waiting or "slate" } or nil })
    end
  end
  return parts
end
