-- The two sides of the square, each written facing +z from the middle of the square: the lid and its keypad on the
-- square, the bridge over the chasm, and the temple beyond with its double door, its hall and its roof. The right side
-- is turned to face east and the left one west. Locally the temple's front is at z = 0 and the square's edge at z = -14.

local hallWidth, hallDepth, hallHeight = 32, 26, 14
local holeZ, hole = 21, 6

-- A handle in a groove on a wall, which slides by `travel` along y as its value rises. The groove holds the whole
-- handle at both ends, and its last stretch is lit: a lever acts once its handle's leading edge is past the start of
-- that stretch, three quarters of the way, and not before, so a handle short of the light has not yet done its work.
local handleLength = 1.1
function slot(name, o)
  local travel = o.travel
  local way, length, half = travel < 0 and -1 or 1, math.abs(travel), handleLength / 2
  return { group { at = {0, -way * half, 0}, track { to = {0, way * (length + handleLength)}, stops = 2, width = 0.5 } },
           stroke { points = {{0, way * (0.75 * length + half)}, {0, way * (length + half)}}, width = 0.26, coat = 3, color = "turquoise", glow = 0.5 },
           -- One that is pressed through a larger area of its own hands a press on the handle to that area.
           object(name) { slides = {0, travel, 0}, from = o.from, touch = 0.6, forward = o.grip,
             o.touchParts,
             plate { size = {1.4, handleLength}, depth = 0.5, bevel = 0.15, color = "gold" },
             disc { at = {0, 0, -0.5}, radius = 0.4, depth = 0.35, sides = 10, color = "turquoise" } },
           -- Which way it goes, painted beside the groove.
           group { at = {1.4, travel / 2, -0.02}, turn = {0, 0, travel < 0 and 180 or 0},
                   glyph { sign = "arrow", size = 1.1, coat = 2, color = "turquoise", glow = 0.35 } } }
end

-- The lid on the square, with its lever on a post, and the keypad under it. The keypad rises on a slab that bears its
-- pattern above the buttons.
local function lidAndKeypad(o)
  local names = o.names
  return group { at = {4 * o.away, 0, -28},
    -- The pit's rim.
    flat { at = {0, 0.06, 0}, frame { size = {6.6, 6.6}, width = 0.5, depth = 0.12, color = "bronze" } },
    object(names.empLid) {
      object(names.lid) { slides = {7.4 * o.away, 0.4, 0}, eased = true,
        block { size = {6.8, 0.7, 6.8}, color = "dark", tone = 1.15, top = "snow" },
        -- The post, with the lever's groove down its front, and the pattern of the keypad below at its top.
        block { at = {0, 0.7, -2.2}, size = {3.4, 8.6, 1.2}, color = "stone" },
        group { at = {0, 9.3, -2.2}, block { size = {3.8, 0.5, 1.6}, color = "pale", top = "snow" } },
        group { at = {0, 7.1, -2.85}, patternMural(o.pattern, { sign = o.sign, step = 0.46 }) },
        group { at = {-0.3, 4.4, -2.85},
          slot(names.lever, { travel = -1.6, from = o.camera, grip = names.grip,
            touchParts = zoom(names.grip) { size = {2.6, 2.2, 1.6}, from = o.camera } }) } },
    },
    object(names.holder) { at = {0, -11.2, 0}, slides = {0, 11.2, 0}, eased = true,
      block { size = {6, 11, 1.4}, color = "stone", shade = 0.2 },
      block { at = {0, 11, 0}, size = {6.6, 0.6, 2}, color = "pale" },
      group { at = {0, 8.3, -0.7}, patternMural(o.pattern, { sign = o.sign, step = 0.62 }) },
      o.keypad { at = {0, 3.6, -0.7} } },
    -- The keypad is seen from the bridge's side and from farther off, so that the bridge that it runs out shows past
    -- its edge: that is how a solved keypad shows.
    view(names.closeCamera) { at = {-3.5 * o.away, 7, -14}, look = {0, 5, 0} },
    zoom(names.wayBack) { at = {0, 5.5, -0.8}, size = {6.4, 11, 2.4}, from = o.camera },
  }
end

-- The bridge that the keypad runs out over the chasm, up out of the cliff under the edge of the square. Lamps stand on
-- it, at its far end and at the near end away from the keypad's pit, and it lies deep enough at first for them to be
-- hidden: once they shine beside the keypad as it is seen close up, the keypad is solved.
local lampHeight = 4.4
local function lamp(x, z)
  return { block { at = {x, 0, z}, size = {0.8, lampHeight, 0.8}, color = "dark" },
           gem { at = {x, lampHeight + 0.55, z}, size = 1, color = "ice", glow = 0.9 } }
end
local function bridge(name, away)
  local sunk = lampHeight + 1.3
  return object(name) { at = {0, -sunk, -21}, slides = {0, sunk - 0.02, 14}, eased = true,
    box { at = {0, -0.4, 0}, size = {6, 0.8, 14}, color = "stone", shade = 0.2 },
    paving { at = {0, 0, 0}, size = {5.6, 13.6}, stone = 2 },
    each({-1, 1}, function(side)
      return { box { at = {side * 3.1, 0.3, 0}, size = {0.3, 0.6, 14}, color = "stone", tone = 0.8 }, lamp(side * 3.1, 6.4) }
    end),
    lamp(-away * 3.1, -6.4) }
end

-- The front wall, with the double door and the levers on its two leaves: the left one is pulled down and the right one
-- pushed up.
local function front(o)
  local names = o.names
  return group { at = {0, 0, 1.2},
    wall { size = {hallWidth, hallHeight + 2, 2.4}, openings = {{8, 12}}, top = "snow" },
    doorway { opening = {8, 12}, depth = 3.2, sign = o.sign },
    group { at = {0, hallHeight + 2, -1.4}, icicles { length = hallWidth - 2, size = 1.1 } },
    each({{names.door1, names.lever1, -1, -2.6}, {names.door2, names.lever2, 1, 2.6}}, function(leaf)
      local doorName, leverName, side, travel = table.unpack(leaf)
      return object(doorName) { at = {side * 2, 0, 0}, slides = {side * 4.1, 0, 0}, eased = true,
        block { size = {4, 12, 0.8}, color = "dark", tone = 1.1 },
        frame { at = {0, 6, -0.4}, size = {3, 10.6}, width = 0.25, depth = 0.1, color = "trim", tone = 0.8 },
        group { at = {-side * 0.6, travel < 0 and 8.2 or 4.2, -0.42}, slot(leverName, { travel = travel, from = o.doorCamera }) } }
    end),
    zoom(names.wayIn) { at = {0, 6, 0.4}, size = {8, 12, 2}, from = o.doorCamera },
  }
end

-- The hall: its walls, its ceiling round the hole that its slab closes, and the ladder up to the hole.
local function hall(o)
  local x, z = hallWidth / 2, hallDepth
  local ceiling = hallHeight
  return {
    group { at = {0, 0, z + 1.2}, wall { size = {hallWidth, hallHeight + 2, 2.4}, course = 3.2, top = "snow" } },
    each({-1, 1}, function(side)
      return group { at = {side * (x - 1.2), 0, z / 2 + 1.2}, turn = 90, wall { size = {z + 2.4, hallHeight + 2, 2.4}, course = 3.2, top = "snow" } }
    end),
    paving { at = {0, 0, z / 2 + 1.2}, size = {hallWidth - 4, z - 0.4}, stone = 3 },
    each({-1, 1}, function(side)
      return group { at = {side * (x - 2.45), 12.8, 5.6}, turn = side * 90, banner { size = {2.6, 7} } }
    end),
    group { at = {0, 13.3, z - 0.05}, frieze { length = hallWidth - 5, height = 0.8 } },
    -- The ceiling, in four slabs round the hole.
    box { at = {0, ceiling + 0.6, (holeZ - hole / 2) / 2 + 1.2}, size = {hallWidth - 2, 1.2, holeZ - hole / 2 - 2.4}, color = "stone", top = "snow" },
    box { at = {0, ceiling + 0.6, (holeZ + hole / 2 + z) / 2 + 0.6}, size = {hallWidth - 2, 1.2, z - holeZ - hole / 2 + 1.2}, color = "stone", top = "snow" },
    each({-1, 1}, function(side)
      return box { at = {side * (hole / 2 + (x - 1 - hole / 2) / 2), ceiling + 0.6, holeZ}, size = {x - 1 - hole / 2, 1.2, hole}, color = "stone", top = "snow" }
    end),
    object(o.names.ceiling) { at = {0, ceiling, holeZ}, slides = {hole + 1.4, 1.25, 0}, eased = true,
      block { size = {hole + 0.2, 1.2, hole + 0.2}, color = "dark", tone = 1.2, top = "snow" } },
    -- The ladder up to the hole, against the back wall.
    group { at = {0, 0, hole / 2 + holeZ + 0.3},
      each({-1, 1}, function(side) return tube { path = {{side * 1.1, 0, 0}, {side * 1.1, ceiling + 1.6, -0.9}}, radius = 0.16, sides = 5, color = "wood" } end),
      each(1, 15, function(i) return tube { path = {{-1.1, i * 0.95, -i * 0.055}, {1.1, i * 0.95, -i * 0.055}}, radius = 0.1, sides = 4, color = "wood" } end) },
    -- The ladder and the hole above it lead up.
    zoom(o.names.wayUp) { at = {0, ceiling / 2, holeZ + 1.5}, size = {6, ceiling, 6}, from = o.hallCamera },
    view(o.names.upVia1) { at = {0, 8, holeZ - 5}, look = {0, 14, holeZ + 2} },
    view(o.names.upVia2) { at = {0, ceiling + 5, holeZ + 0.5}, look = {0, ceiling + 5, hallDepth + 4} },
    -- The roof: a parapet round it, and a shrine at its back.
    each({-1, 1}, function(side)
      return group { at = {side * (x - 0.6), ceiling + 1.2, z / 2 + 1.2}, turn = 90, balustrade { length = z, height = 2.4 } }
    end),
    group { at = {0, ceiling + 1.2, 1.6}, balustrade { length = hallWidth - 2, height = 2.4 } },
    each({-1, 1}, function(side) return drift { at = {side * 10.5, ceiling + 1.2, 4.5}, size = {6, 0.9, 4} } end),
  }
end

function side(o)
  local names = o.names
  o.camera, o.doorCamera, o.hallCamera = names.camera, names.doorCamera, names.hallCamera
  return group { at = o.at, turn = o.turn,
    view(names.camera) { at = {1.5 * o.away, 7.6, -40}, look = {3.6 * o.away, 4.6, -26} },
    view(names.via) { at = {14 * o.south, 7, -36}, look = {0, 4, -20} },
    lidAndKeypad(o),
    bridge(names.bridge, o.away),
    -- A rail along the square's edge, open only where the bridge comes up: the temple across the chasm is out of reach
    -- until then.
    each({-1, 1}, function(way)
      return { block { at = {way * 17, 0, -14.7}, size = {27, 1.8, 1}, bevel = 0.15, color = "pale", top = "snow" },
               block { at = {way * 3.9, 0, -14.7}, size = {1.2, 2.6, 1.2}, bevel = 0.15, color = "stone", top = "snow" } }
    end),
    zoom(names.over) { at = {0, 5, -7}, size = {9, 10, 14}, from = o.camera },
    -- The temple's ground, across the chasm.
    terrace { at = {0, 0, 13}, size = {40, 30}, depth = floor },
    view(names.doorCamera) { at = {0, 7, -12.5}, look = {0, 6.2, 0} },
    front(o),
    view(names.entry1) { at = {0, 7, -4}, look = {0, 7, 10} },
    view(names.entry2) { at = {0, 7, 1.2}, look = {0, 7, 12} },
    view(names.hallCamera) { at = {0, 7, 3.4}, look = {0, 8.4, hallDepth} },
    hall(o),
    o.inside,
  }
end

-- The boards of tiles ---------------------------------------------------------------------------------------------------

local colors = { M = mustard, B = burgundy }
boardPitch, tileSize = 2.8, 2.3

-- A tile with an edge of its colour on each side, up, down, left and right ("MBMB"). It rises towards the player along
-- its own z axis, which the script takes for its forward. It bears no knob: it is tapped as a whole, and only the
-- rotators between tiles turn.
function colorTile(name, edges, at, from)
  local h, inset = tileSize / 2 - 0.12, 0.16
  local corners = { {{-h, h}, {h, h}}, {{h, -h}, {-h, -h}}, {{-h, -h}, {-h, h}}, {{h, h}, {h, -h}} }
  return object(name) { at = at, localTurn = {0, 180, 0}, from = from, touch = 0.04,
    plate { size = {tileSize, tileSize}, depth = 0.3, color = "bronze" },
    each(1, 4, function(i)
      local a, b = corners[i][1], corners[i][2]
      local function toward(p) return {p[1] * (1 - inset) , p[2] * (1 - inset)} end
      return plate { at = {0, 0, -0.3}, points = {toward(a), toward(b), {0, 0}}, depth = 0.1, bevel = 0.03, color = colors[edges:sub(i, i)] }
    end) }
end

-- A rotator on the border between two tiles: its first face towards the left or upper tile and its second towards the
-- other. A tap turns it half round, so that the two tiles touch the other faces. `across` is true for one between two
-- columns.
function rotator(name, faces, across, at, from)
  local first, second = colors[faces:sub(1, 1)], colors[faces:sub(2, 2)]
  local firstArc = across and {180, 360} or {-90, 90}
  local secondArc = across and {0, 180} or {90, 270}
  return object(name) { at = at, axis = "z", turns = {0, 0, 360}, frames = 48, eased = false, from = from, touch = 0.08,
    disc { radius = 0.62, depth = 0.2, sides = 12, arc = firstArc, color = first },
    disc { radius = 0.62, depth = 0.2, sides = 12, arc = secondArc, color = second },
    -- A dark seam between the two faces, so that which half is which reads from across a roof.
    box { at = {0, 0, -0.21}, size = across and {0.09, 1.2, 0.03} or {1.2, 0.09, 0.03}, color = "black" },
    disc { at = {0, 0, -0.2}, radius = 0.7, hole = 0.57, depth = 0.08, sides = 12, color = "bronze" },
    disc { at = {0, 0, -0.2}, radius = 0.2, depth = 0.12, sides = 8, color = "turquoise" } }
end

-- A board on a wall facing -z: `tiles` rows of {name, edges}, its cell markers `cells`, and the rotators between columns
-- and between rows as rows of {name, faces}. Tiles stand in the cells where the script first puts them.
function board(o)
  local rows, columns, p = #o.cells, #o.cells[1], boardPitch
  local function cellAt(r, c) return {(c - (columns + 1) / 2) * p, ((rows + 1) / 2 - r) * p} end
  local parts = {
    plate { at = {0, 0, 0}, size = {columns * p + 0.6, rows * p + 0.6}, depth = 0.3, color = "slate" },
    frame { at = {0, 0, -0.3}, size = {columns * p + 0.6, rows * p + 0.6}, width = 0.3, depth = 0.2, color = "bronze" },
  }
  for r = 1, rows do
    for c = 1, columns do
      local at = cellAt(r, c)
      parts[#parts + 1] = object(o.cells[r][c]) { at = {at[1], at[2], -0.6} }
      local tile = o.tiles[o.start[r][c] + 1]
      parts[#parts + 1] = colorTile(tile[1], tile[2], {at[1], at[2], -0.6}, o.from)
    end
  end
  for r, row in ipairs(o.betweenColumns or {}) do
    for c, spin in ipairs(row) do
      local a = cellAt(r, c)
      parts[#parts + 1] = rotator(spin[1], spin[2], true, {a[1] + p / 2, a[2], -0.95}, o.from)
    end
  end
  for r, row in ipairs(o.betweenRows or {}) do
    for c, spin in ipairs(row) do
      local a = cellAt(r, c)
      parts[#parts + 1] = rotator(spin[1], spin[2], false, {a[1], a[2] - p / 2, -0.95}, o.from)
    end
  end
  return object(o.name) { at = o.at, parts }
end

-- The rule of the boards, in two rows. Above: a tap lifts a tile, and it waits, lifted, for a second tap on another;
-- then the two change places. Below: a tile's edge against the rotator's face of the other colour is wrong, a tap turns
-- the rotator half round, and the same edge against the face of its own colour is right. The tile is the same in both,
-- so that only the rotator's face decides.
local function miniTile(at, edges, size)
  local h = size / 2
  local corners = { {{-h, h}, {h, h}}, {{h, -h}, {-h, -h}}, {{-h, -h}, {-h, h}}, {{h, h}, {h, -h}} }
  return group { at = at, plate { size = {size + 0.2, size + 0.2}, depth = 0.1, color = "bronze" },
    each(1, 4, function(i)
      return plate { at = {0, 0, -0.1}, points = {corners[i][1], corners[i][2], {0, 0}}, depth = 0.05, bevel = 0.02, color = colors[edges:sub(i, i)] }
    end) }
end

local function miniRotator(at, faces, radius)
  return group { at = at,
    disc { at = {0, 0, -0.1}, radius = radius, depth = 0.08, sides = 12, arc = {180, 360}, color = colors[faces:sub(1, 1)] },
    disc { at = {0, 0, -0.1}, radius = radius, depth = 0.08, sides = 12, arc = {0, 180}, color = colors[faces:sub(2, 2)] },
    disc { at = {0, 0, -0.14}, radius = radius * 0.3, depth = 0.06, sides = 8, color = "turquoise" } }
end

function boardRule(at)
  local tile = 0.95
  local function glyphAt(x, y, sign, size, color, turn)
    return group { at = {x, y, -0.1}, turn = {0, 0, turn or 0}, glyph { sign = sign, size = size, weight = 0.18, color = color, glow = 0.3 } }
  end
  -- A tile as it stands, or lifted off the board: drawn up and to the side of its own shadow.
  local function shown(x, edges, lifted)
    if not lifted then return miniTile({x, 0, -0.02}, edges, tile) end
    return { plate { at = {x + 0.12, -0.14, -0.02}, size = {tile + 0.2, tile + 0.2}, depth = 0.04, color = "black" },
             miniTile({x - 0.1, 0.12, -0.3}, edges, tile) }
  end
  -- The finger's taps, in order: a number over the tile, in a ring.
  local function tap(x, n)
    return group { at = {x, 0.98, -0.1}, disc { radius = 0.32, hole = 0.22, depth = 0.03, sides = 16, color = "white", glow = 0.3 },
                   glyph { at = {0, 0, -0.02}, sign = n, size = 0.4, weight = 0.14, color = "white", glow = 0.3 } }
  end
  local function step(x, parts) return group { at = {x, -0.15, 0}, parts } end
  local function pair(x, faces, sign, color)
    return group { at = {x, 0.2, -0.02}, miniTile({-0.55, 0, 0}, "MMMB", 1.2), miniRotator({0.6, 0, 0}, faces, 0.45),
      glyphAt(0.05, -1.05, sign, 0.6, color) }
  end
  local swap = tile / 2 + 0.16
  return group { at = at, mural { size = {9.6, 5}, face = "slate", border = "bronze",
    group { at = {0, 1.25, 0},
      step(-3.4, { shown(-swap, "MMMM", true), shown(swap, "BBBB", false), tap(-swap, 1) }),
      glyphAt(-1.7, -0.15, "arrow", 0.5, "gold", -90),
      step(0, { shown(-swap, "MMMM", true), shown(swap, "BBBB", false), tap(swap, 2) }),
      glyphAt(1.7, -0.15, "arrow", 0.5, "gold", -90),
      step(3.4, { shown(-swap, "BBBB", false), shown(swap, "MMMM", false) }) },
    plate { at = {0, 0, -0.04}, size = {9, 0.08}, depth = 0.04, color = "bronze" },
    group { at = {0, -1.35, 0},
      pair(-2.6, "MB", "cross", "red"),
      glyphAt(0, 0.2, "anticlockwise", 0.85, "gold"),
      pair(2.6, "BM", "sun", "gold") } } }
end

include "levels/49/right_temple"
include "levels/49/left_temple"
