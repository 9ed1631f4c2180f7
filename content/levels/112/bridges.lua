-- The three bridges over the canyon, and the lasers that raise the middle one.

-- From z = 10 to `far`.
local function deck(width, far)
  local middle, length = (10 + far) / 2, far - 10
  return { paving { at = {0, 0, middle}, size = {width, length}, stone = 8 }, box { at = {0, -1, middle}, size = {width + 1, 2, length}, color = "stone" },
           each({-1, 1}, function(side) return block { at = {side * width / 2, 0, middle}, size = {0.8, 1.6, length}, color = "pale" } end) }
end

-- A red ring on an iron arm from the laser's pillar, on the line from the laser to the middle of its lens: the beam
-- that runs through it is on target. It is drawn only, and stops no beam.
local function sight(at, target)
  local way = space.sub(target, at)
  local length = space.length(way)
  local ahead = space.add(at, space.times(way, 8 / length))
  local yaw, pitch = math.deg(math.atan(way[1], way[3])), -math.deg(math.asin(way[2] / length))
  return { tube { path = {{at[1], at[2] - 1.8, at[3]}, {ahead[1], at[2] - 1.8, ahead[3]}, {ahead[1], ahead[2] - 0.62, ahead[3]}}, radius = 0.12, sides = 5, color = "iron" },
           disc { at = ahead, turn = {pitch, yaw, 0}, radius = 0.62, hole = 0.44, depth = 0.14, bevel = 0, sides = 12, color = "red", glow = 0.3 } }
end

-- A laser that looks along +z, with its viewpoint riding on it, and its sight on the lens at `target`.
local function laser(name, at, turn, from, target)
  local short = name:gsub("0", "")
  return { ball("LaserSphere" .. name) { at = at, turn = turn, radius = 1.7, color = "gold",
             disc { at = {0, 0, 2.3}, radius = 0.8, depth = 1, sides = 10, color = "turquoise" }, gem { at = {0, 0, -1.6}, size = 1.4 },
             beam("laserBeam" .. name) { turn = -90 }, view("camLaser" .. short) { at = {0, 3.4, -3.4}, turn = {3, 0, 0} },
             -- On top of a near laser, in sight of whoever rides it, the key that wakes it.
             name:sub(2) == "01" and flat { at = {0, 1.74, 0.3}, glyph { sign = "key", size = 1.3, color = "red" } } or nil },
           sight(at, target),
           zoom("Laser" .. short) { at = space.add(at, {0, -1.5, 0}), size = {5, 8, 5}, from = from } }
end

-- Where the middle of each lens is when it is offered, for the sights.
local lensAt = { farL = {-8.5, 26, 45.7}, farR = {8.5, 26, 45.7}, nearL = {-8.5, 21, 36.3}, nearR = {8.5, 21, 36.3} }

local function sideBridge(letter, side, segment, gates, boardOn)
  local x = side * 20
  local function viewAt(number) return ("camBridge_%s_0%d"):format(letter, number) end
  return {
    object(segment) { at = {x, 0, 0}, deck(12, 86), each(gates, function(gate, number)
      return group { at = {0, 0, 6 + number * 20}, doorway { opening = {9.4, 13}, depth = 2.4 },
        door(gate) { size = {9.4, 13, 1}, slides = {0, -13.2, 0}, boardOn(number, viewAt(number)) } }
    end) },
    each(1, 3, function(number)
      -- The last hexagon board has the smallest hexagons: its view stands nearer.
      local near = letter == "R" and number == 3 and 2 or 0
      return { view(viewAt(number)) { at = {x, 7, number * 20 - 6.4 + near} },
               zoom(("Bridge%s0%d"):format(letter, number + 1)) { at = {x, 6.5, 8 + number * 20}, size = {9, 13, 1}, from = viewAt(number) } }
    end),
    zoom("Bridge" .. letter .. "01") { at = {x, 9, 23}, size = {14, 20, 1}, from = "camBase" },
    view(side < 0 and "camBaseViaLeft" or "camBaseViaRight") { at = {side * 17, 7.5, 4}, turn = side * 12 },
    each({{x, 7, 74}, {x + side * 7, 16, 88}, {x + side * 7, 25, 108}}, function(at, i) return view("camViaPlatoe" .. letter .. i) { at = at, turn = -side * (i - 1) * 50 } end),
    view(viewAt(4)) { at = {x + side * 2, 26, 119}, look = {x - side, 21, 100} },
    terrace("LaserPlatoe" .. letter .. "02") { at = {x, 16, 110}, size = {16, 22}, depth = 16, stone = 6, course = 4 },
    pillar("LaserPlatform" .. letter .. "02") { at = {x, 16, 104}, size = {2.4, 6.4, 2.4} },
    laser(letter .. "02", {x, 24, 104}, 180, viewAt(4), lensAt["far" .. letter]),
    cylinder("LaserPlatoe" .. letter .. "01") { at = {side * 11, 0, -26}, radius = 3.6, height = 1, color = "pale" },
    -- The key on the lectern between them lights these two.
    pillar("LaserPlatform" .. letter .. "01") { at = {side * 11, 1, -26}, size = {2.4, 9.4, 2.4},
      glyph { at = {0, 6.2, -1.25}, sign = "key", size = 1.8, color = "red" } },
    laser(letter .. "01", {side * 11, 12, -26}, 0, "camMain", lensAt["near" .. letter]),
    each({36, 60}, function(z, i) return pillar("BridgePillar_" .. side + i) { at = {x, -42, z}, size = {8, 40, 6} } end),
  }
end

local squares = {
  { "F", "NumberSlider_1", 2, {2, 0, 0, 1, 1, 2, 0, 0} },
  { "M", "NumberSlider_3", 3, {1, 0, 4, 0, 3, 1, 0, 2, 0, 1, 2, 3, 0, 0, 0, 0, 3, 2} },
  { "B", "NumberSlider_5", 4, {1, 0, 4, 0, 3, 1, 0, 2, 0, 2, 0, 4, 1, 2, 3, 4, 0, 0, 0, 3, 2, 2, 0, 0} },
}
local hexagons = { { "F", 2, 2.7 }, { "M", 2, 2.3 }, { "B", 3, 2.05 } }

sideBridge("L", -1, "BridgeSegment_left", { "Gate_bridge_L01", "Gate_bridge_L02", "Gate_bridge_L03" }, function(number, from)
  local letter, pointer, columns, values = table.unpack(squares[number])
  return squareBoard(letter, pointer, columns, values, from)
end)
sideBridge("R", 1, "BridgeSegment_right", { "Gate_bridge_R01", "Gate_bridgeR02", "Gate_bridgeR03" }, function(number, from)
  local letter, columns, step = table.unpack(hexagons[number])
  return hexagonBoard(letter, "HexPanel0" .. number, columns, step, from)
end)

-- A lens on a pillar, at `at` when it is offered. The lever moves it by `travel`; one that rises starts that much lower.
local function receiver(pillarNumber, number, at, turn, travel)
  local height = at[2] + 42
  return object("Pillar_" .. pillarNumber) { at = at, turn = turn, pillar { at = {0, -height, 1.4}, size = {2, height + 1, 2} },
    -- The lever lifts the one that starts low: the arrow on its pillar says so.
    (travel or 0) > 0 and {
      glyph { at = {0, -0.4, -0.02}, sign = "arrow", size = 3.4, weight = 0.16, color = "red" },
      -- An empty ring where the lens stops once raised, on the line of its laser's sight: the beam needs it here. It
      -- bears a lens's rays, so that it reads as a lens's place from as far as the laser.
      disc { at = {0, 0, 0.45}, radius = 3.2, hole = 2.6, depth = 0.3, bevel = 0, sides = 24, color = "iron" },
      each(0, 11, function(i) return stroke { at = {0, 0, 0.25}, points = {clock(i * 30, 3.45), clock(i * 30, 4.2)}, width = 0.3, color = "red" } end),
      -- Under the lowered lens, the lever that raises it, pushed up.
      group { at = {0, -travel - 5.6, -0.02},
        plate { points = rectangle(2.2, 4.4), depth = 0.2, bevel = 0, color = "dark" },
        stroke { at = {0, 0, -0.26}, points = {{0, -1.7}, {0, 1.7}}, width = 0.4, color = "ink" },
        box { at = {0, 1.5, -0.5}, size = {2, 0.6, 0.5}, color = "turquoise" },
        glyph { at = {0, -0.5, -0.3}, sign = "arrow", size = 1.4, color = "red" } } } or nil,
    disc("Frame_" .. number) { at = {0, -math.max(travel or 0, 0), 0.3}, radius = 2.7, depth = 0.4, color = "bronze", slides = travel and {0, travel, 0},
      -- The rays of a receiver, which show whether or not its lens is offered.
      each(0, 11, function(i) return stroke { at = {0, 0, -0.41}, points = {clock(i * 30, 2.2), clock(i * 30, 2.6)}, width = 0.16, color = "red" } end),
      disc("ReciverLens_" .. number) { radius = 2.1, depth = 0.8, bevel = 0.4, color = "white",
        object("ReciverTrigger_" .. number) { at = {0, 0, -0.3}, touch = { radius = 2.7 }, glyph { at = {0, 0, -0.5}, sign = "sun", size = 3, color = "red" } } } } }
end

receiver(2, 1, {-8.5, 21, 36}, 0)
receiver(3, 2, {8.5, 21, 36}, 0, -7)
receiver(1, 3, {-8.5, 26, 46}, 180)
receiver(4, 4, {8.5, 26, 46}, 180, 7)

-- How far the middle bridge rises.
local rise = 8

-- These bars stay where they are, so the safe comes out from behind them as the bridge rises.
group { at = {0, -0.5, 25.6},
  each({-1, 1}, function(side) return pillar { at = {side * 6.8, -41.5, 0}, size = {2, 42, 2}, color = "stone" } end),
  each({0, -rise - 1}, function(y) return box { at = {0, y, 0}, size = {12, 0.5, 0.5}, color = "iron" } end),
  -- Close set and thick, so that nothing behind them reads as in reach.
  each(-6, 6, function(i) return tube { path = {{i * 0.72, -rise - 1, 0}, {i * 0.72, 0, 0}}, radius = 0.24, sides = 4, color = "iron" } end) }

-- It ends in a railing short of the portal's island, which is reached by the path below.
object "BridgeSegment_center" { at = {0, -rise, 0}, slides = {0, rise, 0}, eased = true, deck(10, 53),
  balustrade { at = {0, 0, 52.6}, length = 10, height = 3.4 },
  each({28, 48}, function(z) return pillar { at = {0, -47, z}, size = {7, 45, 6} } end),
  each({{"BridgeHatchL", -1}, {"BridgeHatchR", 1}}, function(hatch)
    -- Each bears a far lens lit blue, with the beam of its side's far laser coming into it: the two lit together open
    -- them, and the key under them comes up.
    return block(hatch[1]) { at = {hatch[2] * 0.9, 0.1, 22}, size = {1.8, 0.3, 3.6}, bevel = 0.08, color = "bronze", slides = {hatch[2] * 1.8, 0, 0},
      flat { at = {0, 0.32, 0.5}, disc { radius = 0.72, depth = 0.04, bevel = 0, sides = 10, color = "blue", glow = 0.4 },
        glyph { at = {0, 0, -0.05}, sign = "sun", size = 1.1, color = "red" },
        stroke { at = {0, 0, -0.05}, points = {{hatch[2] * 0.1, 1.7}, {0, 0.72}}, width = 0.14, color = "paper" } },
      flat { at = {-hatch[2] * 0.35, 0.32, -1.1}, glyph { sign = "key", size = 0.9, color = "ink" } } }
  end),
  pillar "keyBase01" { at = {0, -6.4, 22}, size = {2, 3, 2}, slides = {0, 6.4, 0}, eased = true,
    item "keyPickUp" { at = {0, 4.6, 0}, pose = {0, 0, 0, 164, -8, -34, 15.5}, from = "camBridge_C_02", key {} } },
  -- It can be pressed for just as long as the bridge is down, and until then takes every press meant for the safe.
  zoom "BridgeC02" { at = {0, 8, 21}, size = {10, 18, 4}, from = "camBridge_C_01" },
  view "camBridge_C_02" { at = {0, 7.5, 13}, look = {0, 4, 22} },
  doorway { at = {0, 0, 28}, opening = {8.4, 13}, depth = 2.4 },
  door "Gate_safe" { at = {0, 0, 28}, size = {8.4, 13, 1}, slides = {0, -13.2, 0},
    panel "SafeLockHint" { at = {0, 4.6, -0.7}, size = {7.4, 7.4}, depth = 0.2,
      each(0, 7, function(digit) return glyph { at = clock(-45 * digit, 3), sign = digit, size = 1.1, color = "paper" } end) },
    dial "SafeLock" { at = {0, 4.6, -0.7}, radius = 2.2, axis = "-z", from = "camBridge_C_01" },
    each(0, 2, function(i) return block("SafePistons_" .. i) { at = {(i - 1) * 2, 7.6, -0.55}, size = {1, 1.5, 0.25}, bevel = 0, color = "gold", glow = 0.3, slides = {0, 1.4, 0} } end) },
  pillar { at = {0, 0, 31.5}, size = {2, 5, 2} },
  item "portalKeyFound" { at = {0, 6.3, 31.5}, pose = {0, 0, 0, -29, 41, -71, 7.5}, touch = 0.9, from = "camBridge_C_01", portalKey {} },
  -- It faces the far lasers, from in front of the lenses' pillars: a board of lenses for their beams, not a puzzle. All
  -- sixteen are dark alike; two of them glow blue, as the receivers do, while a beam is on them. Their row runs at the
  -- lasers' own height, so that each beam sweeps it as its laser swings.
  each({-1, 1}, function(side) return pillar { at = {side * 4.6, 0, 48.2}, size = {1.4, 16, 1.4} } end),
  -- Set on top of it, clear of the lasers' sights: the board with one beam on each of its two lenses -> the lever's box
  -- rises, and the page lies where it stood.
  group { at = {0, 32.95, 49.05}, turn = 180,
    plate { points = rectangle(12.9, 8), depth = 0.2, bevel = 0, color = "pale" },
    group { scale = 1.25,
      -- The board in small, its two lenses lit, and a laser at each side with its beam on the nearer one.
      group { at = {-2.6, 0.3, -0.22},
        plate { points = rectangle(3.9, 3.9), depth = 0.05, bevel = 0, color = "slate" },
        each(0, 15, function(i)
          local lit = i == 4 or i == 7
          return plate { at = cell(i, 4, 4, 0.9, -0.06), points = rectangle(0.76, 0.76), depth = 0.03, bevel = 0,
                         color = lit and "blue" or "ink", glow = lit and 0.5 or 0 }
        end),
        each({-1, 1}, function(side) return {
          disc { at = {side * 2.4, 0.45, -0.1}, radius = 0.42, depth = 0.05, bevel = 0, sides = 10, color = "gold" },
          stroke { at = {0, 0, -0.12}, points = {{side * 2.1, 0.45}, {side * 1.35, 0.45}}, width = 0.16, color = "paper", glow = 0.4 } } end) },
      glyph { at = {0.6, 0.3, -0.24}, turn = {0, 0, -90}, sign = "arrow", size = 1, color = "ink" },
      -- The box as it stands beside the lever, risen out of the ground, and the page at its foot.
      group { at = {3.3, 0, -0.22},
        stroke { at = {0, 0, -0.02}, points = {{-1.7, -2.15}, {1.75, -2.15}}, width = 0.14, color = "dark" },
        group { at = {0, 0.75, 0},
          plate { at = {-0.8, 0, 0}, points = rectangle(1.5, 3.3), depth = 0.05, bevel = 0, color = "stone", tone = 0.7 },
          each({0.8, -0.75}, function(y) return plate { at = {-0.8, y, -0.06}, points = rectangle(1.1, 1.2), depth = 0.03, bevel = 0, color = "paper" } end),
          plate { at = {0.8, 0, 0}, points = rectangle(1.5, 3.3), depth = 0.05, bevel = 0, color = "bronze" },
          plate { at = {0.8, 0, -0.06}, points = rectangle(1.1, 2.9), depth = 0.03, bevel = 0, color = "slate" },
          stroke { at = {0.8, 0, -0.1}, points = {{0, -1}, {0, 1}}, width = 0.28, color = "ink" } },
        plate { at = {0.8, -1.55, -0.08}, points = rectangle(1.2, 0.95), depth = 0.03, bevel = 0, color = "paper" },
        glyph { at = {0.8, -1.55, -0.12}, sign = "page", size = 0.8, color = "red" },
        glyph { at = {-0.8, -1.55, -0.1}, sign = "arrow", size = 0.9, color = "red" } } } },
  -- Laid out row by row, save that 09 takes 04's place: the two lenses that count share the beams' row.
  panel "NotePanel" { at = {0, 22.4, 49}, turn = 180, size = {12.9, 12.9}, depth = 1.6, solid = true, each(0, 15, function(i)
    local number = i == 4 and 9 or i == 9 and 4 or i
    return tile(("NoteTarget_%02d"):format(number)) { at = cell(i, 4, 4, 3.2), size = 3.1, color = "ink", solid = true }
  end) },
}
zoom "BridgeC01" { at = {0, 5, 23}, size = {12, 22, 1}, from = "camBase" }
view "camBridge_C_01" { at = {0, 7, 9}, look = {0, 0.4, 28} }
