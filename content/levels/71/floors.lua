-- The three floors. Each has its stele of a code before the shaft, under a cover that a lever somewhere raises, and
-- two chapels beyond the hall's front wall: the ground floor the first arrow board and the right door with its
-- sliding handle; the middle floor the door of two keys and the second lever, and a quiet chapel; the top the door of
-- two keys with the rotor and the second board, and the door of three keys with the third board and lever.

-- The codes as dial places, the first floor's stele showing the first.
codes = { {0, 1, 0, 3}, {3, 1, 1, 4}, {1, 3, 0, 4} }

-- A stele with its code, under a cover that slides down into the floor.
local function codeStele(k, holder, hider, o)
  local y = floorY(k)
  return group { at = {0, y, 15},
    stele { size = {4.2, 6.4, 1.2}, color = "pale" },
    group { at = {0, 4.7, -0.05}, pips { count = k, size = 0.7, color = "dark" } },
    group { at = {0, 3.3, -0.08}, codeSigns(codes[k], { size = 0.8, step = 0.95 }) },
    group { at = {0, 2.1, -0.08}, opensSign(k) },
    object(holder) { at = {0, 0, -0.3},
      object(hider) { slides = {0, -3.2, 0}, eased = true,
        block { at = {0, 1.75, 0}, size = {4.0, 2.5, 0.3}, color = "stone" } } },
  }
end

-- A lever on a wall that is pushed up a slot of `travel`, drawn as long as the finger's way so that the knob keeps under
-- it. It stays where it is let go, and does its work only at the top: a bar across the slot's end is where it must go,
-- and the arrow beside the slot runs all the way to it.
local function pullLever(name, travel, view)
  return group { at = {0, travel / 2, 0},
    track { at = {0, 0, 0}, to = {0, -travel}, stops = 2 },
    box { at = {0, 0.05, -0.06}, size = {1.3, 0.22, 0.12}, color = "red" },
    stroke { at = {0.95, 0, -0.02}, points = {{0, -travel + 0.3}, {0, -0.4}}, width = 0.16, coat = 2, color = "gold", glow = 0.4 },
    glyph { at = {0.95, -0.3, -0.02}, sign = "arrow", size = 0.55, coat = 2, color = "gold", glow = 0.4 },
    object(name) { at = {0, -travel, 0}, slides = {0, travel, 0}, from = view, touch = 0.4, slider { size = 0.9, depth = 0.5 } } }
end

-- A board of arrow buttons, `side` by `side`, on its slab. `cells` are the flags of each cell in reading order, U D L R,
-- E for the end and S for the start; `order` is the order in which the scene registers the buttons.
local arrowTurn = { U = 0, R = -90, D = 180, L = 90 }
local lampBlue = 0x4fb4ff
-- A lamp: a blue ring round a tile's face. Out, it lies inside the tile; lit, it stands out in front of the face.
local function lampRing(size, at)
  return frame { at = at, size = {size * 0.6, size * 0.6}, width = size * 0.09, depth = 0.08, color = lampBlue, glow = 1 }
end
local function arrowBoard(side, cells, stem, pitch, view)
  local half = (side - 1) / 2
  return each(1, side * side, function(n)
    local cell = cells[n]
    local r, c = (n - 1) // side, (n - 1) % side
    local arrow = cell:gsub("S", "")
    local sign = arrow ~= "E" and "arrow" or "portal"
    local start = cell:find("S")
    return { object(("p%db%d"):format(stem, n)) { at = {(c - half) * pitch, (half - r) * pitch, 0}, slides = {0, 0, 0.3}, from = view, touch = 0.1,
      tile { size = pitch * 0.78, corners = 4, depth = 0.35, color = start and "gold" or "stone" },
      group { at = {0, 0, -0.36}, turn = {0, 0, arrowTurn[arrow] or 0}, glyph { sign = sign, size = pitch * 0.42, coat = 2, color = "ink" } },
      object(("p%dh%d"):format(stem, n)) { at = {0, 0, -0.2}, slides = {0, 0, -0.3}, lampRing(pitch * 0.78) } },
      -- The start is where a board begins: a gold ring round it on the slab.
      start and frame { at = {(c - half) * pitch, (half - r) * pitch, -0.02}, size = {pitch * 0.86, pitch * 0.86}, width = pitch * 0.06, depth = 0.08, color = "gold", glow = 0.5 } or nil }
  end)
end

-- Over a board, how it is played, with its own first press: the gold start's arrow lights the tiles in its line (here
-- two of them, ringed blue), and a press goes on only to a lit one; the end's press opens the key's cover.
local function boardRule(at, way, reward)
  local step = 0.84
  local function shown(x, y, lit, start)
    return group { at = {x, y, -0.2},
      tile { size = step * 0.86, corners = 4, depth = 0.2, color = start and "gold" or "stone" },
      lit and lampRing(step * 0.86, {0, 0, -0.2}) or nil,
      start and group { at = {0, 0, -0.21}, turn = {0, 0, arrowTurn[way]}, glyph { sign = "arrow", size = step * 0.42, coat = 2, color = "ink" } } or nil }
  end
  local line = way == "U"
    and { shown(-2.7, -step, true, true), shown(-2.7, 0, true), shown(-2.7, step, true) }
    or { shown(-2.0, 0, true, true), shown(-2.0 - step, 0, true), shown(-2.0 - 2 * step, 0, true) }
  return group { at = at,
    mural { size = {7.4, way == "U" and 2.8 or 1.7}, depth = 0.3 },
    line,
    group { at = {-0.9, 0, -0.3}, turn = {0, 0, -90}, glyph { sign = "chevron", size = 0.5, color = "ink" } },
    shown(0.3, 0, true),
    glyph { at = {0.3, 0, -0.42}, sign = "portal", size = 0.36, color = "ink" },
    glyph { at = {1.6, 0, -0.3}, sign = "equals", size = 0.4, color = "ink" },
    reward or glyph { at = {2.7, 0, -0.3}, sign = "key", size = 0.7, color = "dark" },
  }
end

local cells1 = {"R", "D", "D", "R", "D", "R", "SU", "L", "E"}
local cells2 = {"L", "R", "D", "L", "R", "D", "U", "D", "D", "L", "E", "U", "SU", "U", "L", "U"}
local cells3 = {"D", "D", "D", "R", "L", "E", "R", "R", "R", "D", "R", "L", "D", "U", "R", "D", "U", "U", "L", "L", "R", "L", "U", "L", "SL"}

-- A key's slot: a socket with a key's sign, and the key that shows in it.
local function keySlot(area, placed, view, at)
  return { socket(area) { at = at, size = 0.9, sign = "key", from = view, touch = 0.15 },
           insertedKey(placed) { at = space.add(at, {0, 0, -0.12}), scale = 0.35 } }
end

-- A chapel's door of keys, which sinks into the floor once every slot holds its key: the view before it, the slab with
-- the slots above it in a row `pitch` apart, and the way through. `slots` are each slot's socket and the key that shows
-- in it, from the left.
local function keyDoor(x, y, names, slots, pitch)
  view(names.view) { at = {x, y + 6.6, 20.5}, look = {x, y + 5.5, hallFront} }
  object(names.door) { at = {x, y, hallFront + 0.2}, slides = {0, -doorHeight - 0.2, 0}, eased = true,
    door { size = {doorWidth + 0.4, doorHeight + 0.1, 0.6}, sign = "key" } }
  for i, slot in ipairs(slots) do
    keySlot(slot[1], slot[2], names.view, {x + (i - (#slots + 1) / 2) * pitch, y + doorHeight + 1.2, hallFront - 0.02})
  end
  zoom(names.way) { at = {x, y + 4.5, hallFront + 1.2}, size = {doorWidth, doorHeight, 0.6}, from = names.view }
end

-- A doorway's slab that sinks into the floor.
local function doorSlab(name, extra)
  return object(name) { slides = {0, -doorHeight - 0.2, 0}, eased = true,
    door { at = {0, 0, 0}, size = {doorWidth + 0.4, doorHeight + 0.1, 0.6} }, extra }
end

-- The ground floor ----------------------------------------------------------------------------------------------------
local y1 = floorY(1)
-- The two wall levers, seen from about 12 away, move as far as the finger over this slot.
local leverTravel = 5.3
zoom "down1Zoom" { at = {0, y1 + 6.6, 6.8}, size = {5.6, 7.4, 0.6}, from = "camElevator" }
codeStele(1, "hider1Holder", "hint1Hider")
view "camHint" { at = {0, y1 + 6.6, 7.8}, look = {0, y1 + 3.6, 15} }
view "camHAction" { at = {2.5, y1 + 7.5, 8.2}, look = {0, y1 + 3.4, 15} }
zoom "down2Zoom" { at = {0, y1 + 4, 21}, size = {10, 8, 1}, from = "camHint" }
view "camCross1" { at = {0, y1 + 8, 16.5}, look = {0, y1 + 4.5, hallFront} }
zoom "cross1LeftZoom" { at = {-doorX, y1 + 4.5, hallFront - 1.2}, size = {doorWidth, doorHeight, 0.6}, from = "camCross1" }
zoom "cross1RightZoom" { at = {doorX, y1 + 4.5, hallFront - 1.2}, size = {doorWidth, doorHeight, 0.6}, from = "camCross1" }
view "camDoorBottom" { at = {-doorX, y1 + 6.5, 21}, look = {-doorX - 1, y1 + 4.5, chapelsEnd} }
-- The way to the first board is the board itself, so the pot in front of it keeps its own taps.
zoom "p1Zoom" { at = {-8, y1 + 5.5, chapelsEnd - 1.6}, size = {7.6, 11, 1}, from = "camDoorBottom" }
-- The first board, on the left chapel's far wall, with the first key under its cover.
view "camPuzzle1" { at = {-8, y1 + 6.4, 42}, look = {-8, y1 + 6, chapelsEnd} }
object "p1HolderDown" { at = {-8, y1, chapelsEnd - 0.2},
  block { at = {0, 0, 0}, size = {7, 8.6, 0.8}, color = "dark" },
  object "p1Holder" { at = {0, 5.6, -0.45}, arrowBoard(3, cells1, 1, 1.9, "camPuzzle1") },
  object "item1Hider" { at = {0, 1.6, -0.7}, slides = {0, -1.6, 0}, eased = true,
    block { at = {0, -0.7, 0}, size = {2.2, 1.6, 0.3}, color = "pale" },
    glyph { at = {0, 0.1, -0.16}, sign = "key", size = 0.7, color = "dark" } },
}
item "item_key1" { at = {-8, y1 + 1.5, chapelsEnd - 0.75}, scale = 0.4, pose = {0, 0, 0, -40, 270, 0, 26}, from = "camPuzzle1", touch = 0.2, key {} }
boardRule({-8, y1 + 10.2, chapelsEnd - 0.45}, "U")
-- The right door, whose handle runs along, down and along again.
local grooveX, grooveTop, grooveDrop = 1.36, 6.1, 3.3
view "camRightDoor" { at = {doorX, y1 + 5.0, 21.5}, look = {doorX, y1 + 4.6, hallFront} }
object "door3" { at = {doorX, y1, hallFront + 0.2}, slides = {0, -doorHeight - 0.2, 0}, eased = true,
  door { size = {doorWidth + 0.4, doorHeight + 0.1, 0.6} },
  each(1, 4, function(i) return object("empD1_" .. i) { at = {(i <= 2 and -1 or 1) * 1.5, (i % 2 == 0 and 1 or 8), -0.35}, ball { radius = 0.18, color = "iron" } } end),
  -- The groove is drawn as far as the finger must go along each stretch, so the handle stays under it.
  group { at = {0, 0, -0.32},
    stroke { points = {{grooveX, grooveTop}, {0, grooveTop}, {0, grooveTop - grooveDrop}, {-grooveX, grooveTop - grooveDrop}}, width = 0.5, color = "black" },
    object "door1Mover" { at = {grooveX, grooveTop, -0.1}, from = "camRightDoor", touch = 0.35,
      motion = function(t)
        if t < 0.25 then return {-grooveX * t / 0.25, 0, 0} end
        if t < 0.75 then return {-grooveX, -grooveDrop * (t - 0.25) / 0.5, 0} end
        return {-grooveX - grooveX * (t - 0.75) / 0.25, -grooveDrop, 0}
      end, frames = 96,
      slider { size = 0.6, depth = 0.35 } } },
}
zoom "rightHintBottomZoom" { at = {doorX, y1 + 4.5, hallFront + 1.2}, size = {doorWidth, doorHeight, 0.6}, from = "camRightDoor" }
view "callever1" { at = {8, y1 + 6.2, 40}, look = {8, y1 + 4.5, chapelsEnd} }
object "downLeverHolder" { at = {8, y1 + 7, chapelsEnd - 0.1}, mural { size = {2.8, leverTravel + 1.6}, depth = 0.2 }, group { at = {0, 0, -0.2}, pullLever("leverHint1", leverTravel, "callever1") } }

-- The middle floor ----------------------------------------------------------------------------------------------------
local y2 = floorY(2)
zoom "mid1Zoom" { at = {0, y2 + 4.5, 6.8}, size = {5.6, 9, 0.6}, from = "camElevator" }
codeStele(2, "hider2Holder", "hint2Hider")
view "camHint2" { at = {0, y2 + 6.6, 7.8}, look = {0, y2 + 3.6, 15} }
zoom "middle2Zoom" { at = {0, y2 + 4, 21}, size = {10, 8, 1}, from = "camHint2" }
view "camCross2" { at = {0, y2 + 8, 16.5}, look = {0, y2 + 4.5, hallFront} }
zoom "cross21LeftZoom" { at = {-doorX, y2 + 4.5, hallFront - 1.2}, size = {doorWidth, doorHeight, 0.6}, from = "camCross2" }
zoom "cross21RightZoom" { at = {doorX, y2 + 4.5, hallFront - 1.2}, size = {doorWidth, doorHeight, 0.6}, from = "camCross2" }
keyDoor(-doorX, y2, { view = "camUpLeft", door = "doorUp", way = "h2Zoom" },
        {{"itemLeftPlace", "item1Placed"}, {"itemRight", "item2Placed"}}, 2.2)
view "camUpHint" { at = {-6, y2 + 6.2, 40}, look = {-8, y2 + 4.5, chapelsEnd} }
object "midLeverHolder" { at = {-8, y2 + 7, chapelsEnd - 0.1}, mural { size = {2.8, leverTravel + 1.6}, depth = 0.2 }, group { at = {0, 0, -0.2}, pullLever("leverHint2", leverTravel, "camUpHint") } }
view "camRightDoorUp" { at = {doorX, y2 + 6.6, 23.5}, look = {6.6, y2 + 2.6, 40} }
-- The quiet chapel: the second page on a desk, and a pot.
lectern { at = {7, y2 + 2.6, 40}, size = {2.4, 2}, height = 2.6, slope = 45, face = "pale",
  note "note2" { at = {0, 0, -0.1}, scale = 0.8, from = "camRightDoorUp" } }
jar "pot42" { at = {8.5, y2, 42}, shards = {"pot42_1", "pot42_2", "pot42_3"}, from = "camRightDoorUp" }

-- The top ------------------------------------------------------------------------------------------------------------
local y3 = floorY(3)
zoom "mid3Zoom" { at = {0, y3 + 4.5, 6.8}, size = {5.6, 9, 0.6}, from = "camElevator" }
codeStele(3, "hider3Holder", "hint3Hider")
view "camHint3" { at = {0, y3 + 6.6, 7.8}, look = {0, y3 + 3.6, 15} }
zoom "middle3Zoom" { at = {0, y3 + 4, 21}, size = {10, 8, 1}, from = "camHint3" }
view "camCross3" { at = {0, y3 + 8, 16.5}, look = {0, y3 + 4.5, hallFront} }
zoom "cross3LeftZoom" { at = {-doorX, y3 + 4.5, hallFront - 1.2}, size = {doorWidth, doorHeight, 0.6}, from = "camCross3" }
zoom "cross3RightZoom" { at = {doorX, y3 + 4.5, hallFront - 1.2}, size = {doorWidth, doorHeight, 0.6}, from = "camCross3" }
-- The left door of two keys, and the rotor behind it.
keyDoor(-doorX, y3, { view = "camDoorUp1", door = "doorUpLeft", way = "rotationDoorZoom" },
        {{"itemPlaceUp1", "itemUpPlaced1"}, {"itemPlaceUp2", "itemUpPlaced2"}}, 2.2)
view "camRotator" { at = {-5.5, y3 + 7.6, 31.8}, look = {-7.8, y3 + 5.2, 39.6} }
-- The rotor door: a wall across the chapel whose middle slides aside, with the rotors on its ledge.
group { at = {-8, y3, 40},
  wall { at = {-5, 0, 0.5}, size = {6, 12, 1}, course = 2.6 }, wall { at = {5, 0, 0.5}, size = {6, 12, 1}, course = 2.6 },
  block { at = {0, 9.6, 0.5}, size = {4, 2.4, 1}, color = "stone" } }
-- The crank has its handle. A drum is a toothed wheel of iron with one pale spoke, so that how fast it spins can be
-- seen from the hall and that it reads as part of the works and not as something to turn.
local function rotor(name, radius, crank)
  if not crank then
    return object(name) { axis = "y",
      gear { radius = radius, teeth = 12, depth = 0.4 },
      box { at = {0, radius * 0.45, -0.52}, size = {radius * 0.28, radius * 0.9, 0.1}, color = "pale" } }
  end
  return object(name) { axis = "y", from = "camRotator", touch = 0.3,
    disc { radius = radius, depth = 0.4, sides = 18, color = "turquoise" },
    each(0, 3, function(i) return box { at = clock(i * 90, radius * 0.6, -0.42), size = {radius * 0.18, radius * 0.5, 0.1}, turn = {0, 0, -i * 90}, color = "gold" } end),
    tube { path = {{0, radius - 0.4, -0.4}, {0, radius - 0.4, -1.2}}, radius = 0.16, color = "bronze" },
    ball { at = {0, radius - 0.4, -1.3}, radius = 0.4, sides = 10, color = "gold" } }
end

-- A line winding anticlockwise `turns` times round a middle and outwards from it, with a head at its outer end: the
-- crank wound round and round.
local function winding(centre, inner, outer, turns, width, color)
  local steps = math.ceil(turns * 20)
  local function at(t) return clock(-360 * turns * t, inner + (outer - inner) * t) end
  local points = each(0, steps, function(i) local p = at(i / steps) return {centre[1] + p[1], centre[2] + p[2]} end)
  local a, b = at(1 - 1 / steps), at(1)
  local dx, dy = b[1] - a[1], b[2] - a[2]
  local length = math.sqrt(dx * dx + dy * dy)
  dx, dy = dx / length, dy / length
  local h = width * 3.6
  local function ahead(along, across) return {centre[1] + b[1] + dx * along - dy * across, centre[2] + b[2] + dy * along + dx * across} end
  return { stroke { points = points, width = width, coat = 2, color = color },
           patch { points = { ahead(h, 0), ahead(-h * 0.3, h * 0.6), ahead(-h * 0.3, -h * 0.6) }, coat = 2, color = color } }
end

-- A loop after loop running to the right, each turning anticlockwise, with a head: many turns, one after the other.
local function loops(from, to, radius, count, width, color)
  local turns = count + 0.5
  local steps = math.ceil(turns * 16)
  local drift = (to - from) / (2 * math.pi * turns)
  local function at(t)
    local a = 2 * math.pi * turns * t
    return {from + drift * a - radius * math.sin(a), radius * math.cos(a)}
  end
  local points = each(0, steps, function(i) return at(i / steps) end)
  local e = points[#points]
  return { stroke { points = points, width = width, coat = 2, color = color },
           patch { points = { {e[1] + width * 3, e[2]}, {e[1] - width, e[2] + width * 2}, {e[1] - width, e[2] - width * 2} }, coat = 2, color = color } }
end

-- On the rule: a small wheel of the train, with the turn it makes over it.
local function spinningWheel(x)
  local teeth = each(0, 15, function(i) local p = clock(360 * (i // 2 + (i % 2) * 0.5) / 8, i % 2 == 0 and 0.15 or 0.12) return {p[1], p[2]} end)
  return group { at = {x, -0.12, -0.04},
    patch { points = teeth, coat = 2, color = "ink" },
    patch { points = regular(8, 0.04), coat = 3, color = "pale" },
    curvedArrow(0.26, 50, -50, {0, 0}, "ink", 0.42) }
end

object "interactDoor1" { at = {-8, y3, 40}, slides = {-6.2, 0, 0}, eased = true,
  block { at = {0, 0, 0.5}, size = {4.2, 9.6, 0.8}, color = "dark", tone = 1.2 },
  block { at = {0, 2.2, -0.4}, size = {4.2, 0.5, 2.2}, color = "pale" },
  group { at = {0, 2.7, -0.6}, turn = {90, 0, 0}, rotor("roto1", 0.9, true) },
  block { at = {0, 5.9, -0.4}, size = {4.2, 0.3, 1.6}, color = "pale" },
  -- Wind the crank round and round without letting go: its belt spins the first drum up, and the first drum's teeth
  -- the second's through the small wheel between them, and the second the third. All three spinning together slide
  -- the door aside.
  group { at = {0, 0, 0.08},
    winding({0, 4.15}, 0.25, 1.1, 3, 0.1, "gold"),
    stroke { points = {{0.25, 2.95}, {-1.85, 2.95}, {-1.85, 6.6}}, width = 0.14, color = "bronze" } },
  each({-0.65, 0.65}, function(x) return group { at = {x, 6.6 + 0.3, -0.15}, gear { radius = 0.27, teeth = 8, depth = 0.3 } } end),
  -- Over them, the same told once more: the crank wound on and on sets the three wheels turning, and three turning
  -- are the door gone aside.
  group { at = {0, 8.5, 0.08},
    mural { at = {0, 0, 0}, size = {3.9, 1.1}, depth = 0.1 },
    patch { at = {-1.72, 0, -0.04}, points = regular(12, 0.11), coat = 2, color = "ink" },
    group { at = {0, 0, -0.04}, loops(-1.58, -0.5, 0.2, 3, 0.05, "ink") },
    each(0, 2, function(i) return spinningWheel(-0.18 + i * 0.31) end),
    glyph { at = {0.98, 0, -0.04}, sign = "equals", size = 0.3, color = "ink" },
    stroke { at = {0, 0, -0.04}, points = {{1.44, -0.4}, {1.44, 0.4}, {1.9, 0.4}, {1.9, -0.4}}, closed = true, width = 0.05, coat = 2, color = "ink" },
    group { at = {1.45, 0, -0.04}, turn = {0, 0, 90}, glyph { sign = "arrow", size = 0.42, coat = 3, color = "ink" } } },
  group { at = {-1.3, 6.6, -0.3}, rotor("rotoauto1", 0.45) },
  group { at = {0, 6.6, -0.3}, rotor("rotoauto2", 0.45) },
  group { at = {1.3, 6.6, -0.3}, rotor("rotoauto3", 0.45) },
}
zoom "puzzle2Zoom" { at = {-8, y3 + 4.5, 41}, size = {4, 9, 0.6}, from = "camRotator" }
view "camPuzzle2" { at = {-8, y3 + 7.4, 41.6}, look = {-8, y3 + 7.4, chapelsEnd} }
object "p2Holder" { at = {-8, y3 + 6.2, chapelsEnd - 0.7}, mural { size = {7.6, 7.6}, depth = 0.3 }, group { at = {0, 0, -0.3}, arrowBoard(4, cells2, 2, 1.75, "camPuzzle2") } }
object "p2HolderDown" { at = {-8, y3 + 1.4, chapelsEnd - 0.6},
  box { at = {0, 0, 0.2}, size = {2.2, 1.6, 0.4}, color = "black" },
  object "item3Hider" { at = {0, 0, -0.2}, slides = {0, -1.6, 0}, eased = true, block { at = {0, -0.8, 0}, size = {2.3, 1.7, 0.25}, color = "pale" }, glyph { at = {0, 0, -0.14}, sign = "key", size = 0.7, color = "dark" } } }
item "item_key3" { at = {-8, y3 + 1.4, chapelsEnd - 0.75}, scale = 0.4, pose = {0, 0, 0, -40, 270, 0, 26}, from = "camPuzzle2", touch = 0.2, key {} }
boardRule({-8, y3 + 12.0, chapelsEnd - 0.45}, "U")

-- The right door of three keys, and the third board with its lever.
keyDoor(doorX, y3, { view = "camUpTripleDoor", door = "doorUpRight", way = "p3Zoom" },
        {{"itemPlaceUp2_1", "itemUpPlaced2_1"}, {"itemPlaceUp2_2", "itemUpPlaced2_2"}, {"itemPlaceUp2_3", "itemUpPlaced2_3"}}, 1.3)
view "camPuzzleRightTop" { at = {6, y3 + 7.4, 40.2}, look = {6, y3 + 7.2, chapelsEnd} }
object "p3Holder" { at = {6, y3 + 7.2, chapelsEnd - 0.7}, mural { size = {8.4, 8.4}, depth = 0.3 }, group { at = {0, 0, -0.3}, arrowBoard(5, cells3, 3, 1.55, "camPuzzleRightTop") } }
object "p3HolderDown" { at = {6, y3 + 1.6, chapelsEnd - 0.6},
  mural { size = {6.2, 1.4}, depth = 0.2 },
  group { at = {-2.5, 0, -0.2},
    track { to = {5, 0}, stops = 2 },
    glyph { at = {2.5, 0.55, -0.02}, turn = {0, 0, 90}, sign = "arrow", size = 0.4, coat = 2, color = "gold", glow = 0.4 },
    object "leverHint3" { at = {5, 0, 0}, slides = {-5, 0, 0}, from = "camPuzzleRightTop", touch = 0.3, slider { size = 0.7, depth = 0.4 } } },
  object "item2Hider" { at = {0, 0, -1.05}, slides = {0, -1.5, 0}, eased = true, block { at = {0, -0.75, 0}, size = {6.2, 1.5, 0.25}, color = "pale" } } }
-- The third board's end frees the lever below it.
boardRule({6, y3 + 12.5, chapelsEnd - 0.45}, "L", group { at = {2.7, 0, -0.3}, turn = {0, 0, 180}, glyph { sign = "arrow", size = 0.7, color = "dark" } })
