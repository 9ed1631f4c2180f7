-- The top of the temple, beyond the second board's door: from its middle (camTopPlato) the player turns to the two
-- boards and the moving snake ahead, the pool of the three wheels on the left and the gate of the draw bridge on the
-- right. Everything faces -z, towards the place the player stands.

local y = 8
local row = 290

-- The top's floor ends at the gate's wall; beyond a chasm, the portal's ledge.
paving { at = {0, y, 260}, size = {160, 68}, stone = 10 }
box { at = {0, y / 2 - 0.05, 260}, size = {159, y - 0.1, 67}, color = "dark" }
paving { at = {58, y, 334}, size = {40, 40}, stone = 8 }
box { at = {58, y / 2 - 0.05, 334}, size = {39, y - 0.1, 39}, color = "dark" }
each({-1, 1}, function(side) return group { at = {side * 76, y, 262}, turn = -side * 90, wall { size = {64, 10, 2.4}, course = 4 },
  sandDrift { at = {0, 0, -2.6}, length = 56, height = 1.2, reach = 2.4 } } end)
group { at = {0, y, row + 3}, wall { size = {156, 12, 2.4}, openings = {{12, 11.5, x = 58}}, course = 4 } }
grove { points = {{-70, 240, 20}, {70, 238, 21}, {-40, 236, 18}, {40, 236, 19}} }

view "camTopPlatoVia1" { at = {0, y + 10, 226}, look = {0, y + 10, 260} }
view "camTopPlatoVia2" { at = {0, y + 9, 236}, look = {0, y + 8, 270} }
view "camTopPlato" { at = {0, y + 10, 244}, look = {0, y + 9, row} }
view "camActionTopSnakes" { at = {0, y + 16, 236}, look = {0, y + 6, row} }
view "camJump" { at = {47, y + 9, 262}, look = {58, y + 6, row} }
zoom "topPuzzleZoom" { at = {0, y + 1, 252}, size = {4, 2, 4} }
jar "pot41" { at = {-14, y, 252}, shards = {"pot41_1", "pot41_2", "pot41_3"}, from = "camTopPlato" }
jar "pot68" { at = {14, y, 253}, shards = {"pot68_1", "pot68_2", "pot68_3"}, from = "camTopPlato" }
object "Cube" { at = {-38, y, 256}, block { size = {3, 3, 3}, color = "pale" } }
object "Cylinder" { at = {38, y, 256}, column { height = 12, radius = 1.1, broken = true } }
object "RockFormation1" { at = {-66, y, 300}, crag { size = {22, 16, 14}, cap = "sand" } }
object "zzzzz" { at = {66, y, 246}, boulder { size = {3, 2.2, 2.6} } }
object "ggg" { at = {-66, y, 246}, boulder { size = {2.6, 2, 2.4} } }
object "aaaa" { at = {0, y, 300}, block { size = {4, 1, 4}, color = "dark" } }

-- A lid over a board's start button, and the slider on it that must be set: its knob starts at the left end of its
-- slot, by the star, and slides either way along five ticks, as the finger moves it. The cave's panel, which bears the
-- lid's sign, shows where each knob must stand. Opened, the lid sinks into the floor.
local sliderTravel = 6.6
local function lid(parentName, lidName, handleName, at, from, extra)
  return object(parentName) { at = at,
    object(lidName) { slides = {0, -5, 0}, eased = true,
      block { at = {-0.7, -1.25, -1.6}, size = {sliderTravel + 3.6, 2.5, 0.6}, color = "pale", bevel = 0.15 },
      group { at = {0, 0.35, -2.0}, sliderFace(sliderTravel, 1) },
      group { at = {-sliderTravel / 2 - 1.35, -0.75, -1.95}, lidSign(1.1) },
      extra,
      object(handleName) { at = {-sliderTravel / 2, 0.35, -2.2}, slides = {sliderTravel, 0, 0}, from = from, touch = 0.4,
        block { at = {0, -0.5, -0.2}, size = {0.8, 1, 0.5}, color = "gold", bevel = 0.15 },
        ball { at = {0, 0, -0.6}, radius = 0.4, color = "turquoise" } } } }
end

-- The left board --------------------------------------------------------------------------------------------------------

local leftX, middleX, rightX = -24, 0, 26
view "camTopPuzzleLeft" { at = {leftX, y + boardEye, row - boardDistance}, look = {leftX, y + boardEye, row} }
zoom "topPuzzleLeftZoom" { at = {leftX, y + 12, row - 1}, size = {20, 24, 2}, from = "camTopPlato" }
local bodies4 = {{"Game4Snake3Tails", {"Game4Snake2Tail1", "Game4Snake2Tail2", "Game4Snake2Tail3", "Game4Snake2Tail4", "Game4Snake2Tail5"}, 2},
                 {"Game4Snake2Tails", {"Game4Snake3Tail1", "Game4Snake3Tail2", "Game4Snake3Tail3", "Game4Snake3Tail4"}, 3},
                 {"Game4Snake1Tails", {"Game4Snake1Tail1", "Game4Snake1Tail2", "Game4Snake1Tail3"}, 1}}
object "SnakePuzzle4" { at = {leftX, y, row},
  boardBack(bodies4), boardLooks(layout2),
  startButton("BtnStart4", {0, pitch / 2, -1}, "camTopPuzzleLeft"),
  object "Snakes4" { snakeBoard { from = "camTopPuzzleLeft",
    heads = {{"Snake4Head1", 4, 1, "Right", 1}, {"Snake4Head2", 6, 1, "Right", 2}, {"Snake4Head3", 5, 1, "Right", 3}},
    bodies = bodies4,
  } } }
lid("empDoorHandle1", "doorHandle1", "handle1", {leftX, y + pitch / 2, row - 0.2}, "camTopPuzzleLeft",
  object "empHandleOne" { at = {-0.7, 1.05, -1.95}, box { size = {sliderTravel + 3, 0.15, 0.1}, color = "dark" } })

-- The middle board -------------------------------------------------------------------------------------------------------

view "camTopPuzzleMiddle" { at = {middleX, y + boardEye, row - boardDistance}, look = {middleX, y + boardEye, row} }
zoom "topPuzzleMiddleZoom" { at = {middleX, y + 12, row - 1}, size = {20, 24, 2}, from = "camTopPlato" }
local bodies5 = {{"Game5Snake1Tails", {"Game5Snake1Tail1", "Game5Snake1Tail2", "Game5Snake1Tail3"}, 1},
                 {"Game5Snake3Tails", {"Game5Snake3Tail1", "Game5Snake3Tail2", "Game5Snake3Tail3"}, 3},
                 {"Game5Snake2Tails", {"Game5Snake2Tail1", "Game5Snake2Tail2", "Game5Snake2Tail3", "Game5Snake2Tail4", "Game5Snake2Tail5"}, 2}}
object "SnakePuzzle5" { at = {middleX, y, row},
  boardBack(bodies5), boardLooks(layout3),
  object "Snakes5" { snakeBoard { from = "camTopPuzzleMiddle",
    heads = {{"Snake5Head1", 1, 4, "Down", 1}, {"Snake5Head2", 6, 5, "Left", 2}, {"Snake5Head3", 7, 3, "Up", 3}},
    bodies = bodies5,
  } },
  startButton("BtnStart5", {0, pitch / 2, -1}, "camTopPuzzleMiddle") }
lid("empDoorHandle2", "doorHandle2", "handle2", {middleX, y + pitch / 2, row - 0.2}, "camTopPuzzleMiddle")

-- The moving snake and its gears ----------------------------------------------------------------------------------------
-- The snake climbs its channel when its button is pressed, as far as the gears let it: a bar across the channel at each
-- gear, which the gear lets it pass when it spins the way its arrow shows. At the top the pool's last wheel answers.

local climb = 20
-- The head's rise at each of the snake's stops, from where it rests.
local function stop(value) return 12 + climb * value end
view "camTopPuzzleRight" { at = {rightX, y + 18, row - 31}, look = {rightX, y + 18, row} }
zoom "topPuzzleRightZoom" { at = {rightX, y + 18, row - 1}, size = {16, 34, 2}, from = "camTopPlato" }
-- Round each gear, the way a finger must flick it: an arrow three quarters of a turn long, wider than the gear.
local function gearHint(at, way)
  local r = 2.8
  return group { at = at,
    stroke { points = arc(r, way > 0 and 90 or 0, way > 0 and 360 or 270), width = 0.32, coat = 2, color = "gold", glow = 0.35 },
    patch { points = {{-0.15 * way, r + 0.65}, {0.85 * way, r}, {-0.15 * way, r - 0.65}}, coat = 2, color = "gold", glow = 0.35 } }
end
-- Each gear's axle runs to its bar, whose hinge it turns.
local function gearLink(place)
  local inner = place[1] < 0 and -1.4 or 1.4
  return group {
    box { at = {(place[1] + inner) / 2, place[2], -0.1}, size = {math.abs(place[1] - inner), 0.45, 0.3}, color = "iron" },
    cylinder { at = {inner, place[2] - 0.55, -0.3}, radius = 0.45, height = 1.1, sides = 8, color = "iron" } }
end
-- Gear k stands by the bar that stops the snake when gear k spins the wrong way; gears 2 and 3 are set in their places.
local gearPlaces = { {-4.6, stop(0.05) + 1.4}, {4.6, stop(0.26) + 1.4}, {-4.6, stop(0.53) + 1.4} }
-- An empty ring shows the gear it takes: a bronze gear of the size that fits it, drawn on its face.
local function ringGear() return group { at = {0, 0, -0.2}, gear { radius = 1.6, depth = 0.08, color = "bronze", tone = 0.85 } } end
object "SnakePuzzle6" { at = {rightX, y, row},
  box { at = {0, 18, 0.9}, size = {16, 36, 0.8}, color = "dark", tone = 1.2 },
  box { at = {0, stop(0.5) - 0.5, 0.4}, size = {2.8, climb + 9, 0.3}, color = "pale" },
  each({0.05, 0.26, 0.53}, function(v) return box { at = {0, stop(v) + 1.4, -0.2}, size = {3.4, 0.35, 0.4}, color = "iron" } end),
  group { at = {0, stop(1) + 2.6, -0.2}, glyph { sign = "waves", size = 1.8, coat = 2, color = "turquoise", glow = 0.3 } },
  object "lastGameSnakeTails" { at = {0, 0, -0.5},
    each({{"SnakeLastHead", 0}, {"SnakeLastTail1", -2}, {"SnakeLastTail2", -4}, {"SnakeLastTail3", -6}}, function(s)
      return object(s[1]) { at = {0, stop(0) + s[2], 0}, slides = {0, climb, 0},
        block { at = {0, -0.9, -0.9}, size = {1.9, 1.8, 1.8}, color = s[2] == 0 and "gold" or "bronze", bevel = 0.3 } }
    end) },
  object "rotator2Area" { at = {gearPlaces[2][1], gearPlaces[2][2], -0.4}, from = "camTopPuzzleRight", touch = 0.3,
    disc { radius = 2.2, hole = 0.6, depth = 0.2, color = "turquoise", glow = 0.2 }, ringGear() },
  object "rotator3Area" { at = {gearPlaces[3][1], gearPlaces[3][2], -0.4}, from = "camTopPuzzleRight", touch = 0.3,
    disc { radius = 2.2, hole = 0.6, depth = 0.2, color = "turquoise", glow = 0.2 }, ringGear() },
  -- Beside each gear, the way it must spin.
  object "hint" {
    gearHint({gearPlaces[1][1], gearPlaces[1][2], -0.2}, 1),
    gearHint({gearPlaces[2][1], gearPlaces[2][2], -0.2}, -1),
    gearHint({gearPlaces[3][1], gearPlaces[3][2], -0.2}, -1) },
  each(gearPlaces, gearLink),
  startButton("BtnStart6", {0, 1.6, -1}, "camTopPuzzleRight"),
  -- At the foot, how a gear works its bar, for the gold gear's way and for the bronze gears': spun the way of its own
  -- arrow, the snake climbs past the gear's bar; left still, or spun the other way, the bar stops the snake's head.
  each({{-4.7, 1, "gold"}, {4.7, -1, "bronze"}}, function(p)
    local way = p[2]
    local function turning(r, w, color, width)
      return { stroke { points = arc(r, w > 0 and 90 or 0, w > 0 and 360 or 270), width = width, coat = 2, color = color },
        patch { points = {{-0.1 * w, r + 0.3}, {0.42 * w, r}, {-0.1 * w, r - 0.3}}, coat = 2, color = color } }
    end
    -- A piece of the channel with its bar, and the snake: past the bar, or with its head under it.
    local function channel(passed)
      local headY = passed and 0.75 or -0.42
      return group { at = {1.25, 0, -0.1},
        box { size = {1.5, 3.6, 0.05}, color = "dark" },
        box { at = {0, 0, -0.06}, size = {2.1, 0.24, 0.08}, color = "iron" },
        each(0, 2, function(j)
          return box { at = {0, headY - 0.66 * j, -0.12}, size = {0.62, 0.6, 0.06}, color = j == 0 and "gold" or "bronze" }
        end),
        passed and group { at = {1.05, 0.75, -0.1}, glyph { sign = "arrow", size = 0.8, coat = 2, color = "ink" } }
          or group { at = {0, 0.9, -0.14}, glyph { sign = "cross", size = 0.9, coat = 2, color = "ink" } } }
    end
    return group { at = {p[1], 6.2, -0.2},
      box { at = {0, 0, 0.25}, size = {5.4, 7.6, 0.1}, color = "pale" },
      group { at = {0, 1.9, 0},
        group { at = {-1.1, 0, 0}, gear { radius = 0.75, depth = 0.2, color = p[3] },
          box { at = {0, 0, -0.24}, size = {0.25, 1.5, 0.05}, color = "ink" },
          turning(1.05, way, "gold", 0.2), turning(1.6, way, "ink", 0.16) },
        channel(true) },
      group { at = {0, -1.9, 0},
        group { at = {-1.1, 0, 0}, gear { radius = 0.75, depth = 0.2, color = p[3] },
          box { at = {0, 0, -0.24}, size = {0.25, 1.5, 0.05}, color = "ink" },
          turning(1.6, -way, "ink", 0.16) },
        channel(false) } }
  end),
}
local function spinGear(name, place)
  return object(name) { at = {rightX + place[1], y + place[2], row - 0.8}, axis = "-x", from = "camTopPuzzleRight", touch = 0.2,
    gear { radius = 2, depth = 0.6, color = name == "rotator1" and "gold" or "bronze" },
    -- A dark spoke across its face, so that a spinning gear is seen to spin.
    box { at = {0, 0, -0.66}, size = {0.45, 3.4, 0.1}, color = "ink" } }
end
spinGear("rotator1", gearPlaces[1])
spinGear("rotator2Placed", gearPlaces[2])
spinGear("rotator3Placed", gearPlaces[3])
lid("empDoorHandle3", "doorHandle3", "handle3", {rightX, y + 1.6, row - 0.2}, "camTopPuzzleRight")

-- The pool of the three wheels --------------------------------------------------------------------------------------------

local poolX = -56
view "camCircleRotPuzzle" { at = {poolX, y + 11, row - 30}, look = {poolX, y + 8, row} }
view "camTopPuzzleLeftAction" { at = {poolX + 14, y + 14, row - 28}, look = {poolX, y + 4, row} }
view "camTopPuzzleMiddleAction" { at = {poolX + 12, y + 13, row - 26}, look = {poolX, y + 4, row} }
view "camTopPuzzleRightAction" { at = {poolX + 10, y + 12, row - 24}, look = {poolX, y + 4, row} }
zoom "circleRotPuzzleZoom" { at = {poolX, y + 4, row - 4}, size = {26, 10, 8}, from = "camTopPlato" }
object "waterPoll" { at = {poolX, y + 0.6, row - 4}, water { size = {28, 12} } }
block { at = {poolX, y, row - 4}, size = {30, 0.5, 14}, color = "dark" }
object "Empty" { at = {poolX, y + 0.7, row - 4},
  each({{-10, -3}, {-4, 4}, {2, -2}, {8, 3}, {12, -4}}, function(p, i)
    return object("whirlpool" .. i) { at = {p[1], 0, p[2]}, turns = {0, 360, 0},
      disc { radius = 1.2, hole = 0.4, depth = 0.05, color = "white", turn = {90, 0, 0}, glow = 0.2 } }
  end) }
-- Each wheel has one gold paddle. Beside the pool, the rule of the wheels: their three paddles alike, at whatever
-- angle, give up the key; three paddles that differ give nothing. Under the rule, what a finger does to a wheel: turns
-- it either way, or holds it still while the others run on.
local function plaqueRow(at, angles, outcome)
  return group { at = at,
    each({{-3.4, 0.8}, {-1, 1.1}, {1.9, 1.4}}, function(w, i)
      return group { at = {w[1], 0, -0.5}, disc { radius = w[2], hole = w[2] - 0.22, depth = 0.1, color = "wood" },
        group { turn = {0, 0, angles[i]}, box { at = {0, w[2] / 2, -0.1}, size = {0.2, w[2], 0.1}, color = "gold", glow = 0.3 } } }
    end),
    group { at = {4.3, 0, -0.5}, glyph { sign = "equals", size = 0.9, coat = 2, color = "ink" } },
    group { at = {5.1, 0, -0.5}, outcome } }
end
-- The finger on a wheel, kept there: a hand and an hourglass.
local function holdSign(size)
  return { group { at = {-0.35 * size, 0, 0}, glyph { sign = "hand", size = size, coat = 2, color = "ink" } },
    group { at = {0.45 * size, 0.1 * size, 0}, glyph { sign = "hourglass", size = 0.7 * size, coat = 2, color = "ink" } } }
end
group { at = {poolX, y + 10, row + 0.9},
  mural { at = {0, 6, 0}, size = {11, 8.4} },
  plaqueRow({-0.4, 8.2, 0}, {-125, -125, -125}, glyph { sign = "key", size = 1.1, coat = 2, color = "ink" }),
  plaqueRow({-0.4, 5, 0}, {0, 90, -125}, glyph { sign = "cross", size = 0.9, coat = 2, color = "ink" }),
  group { at = {-1.6, 2.6, -0.5}, glyph { sign = "bothWays", size = 1.3, coat = 2, color = "ink" } },
  group { at = {1.6, 2.6, -0.5}, holdSign(1.2) },
}
-- At the end the two large wheels sink, and the small one comes forward and up with the key.
local function poolWheel(sink, rise, name, x, radius, extra)
  return object(sink) { at = {poolX + x, y, row - 3}, slides = extra and {3, 3, -6} or {0, -14, 0}, eased = true,
    object(rise) { at = {0, -radius - 14, 0}, slides = {0, 2 * radius + 15.3, 0}, eased = true,
      -- Over the wheel, a sign that the finger turns it either way, and over that, that a finger held on it stops it.
      group { at = {0, 0, 0.5}, stroke { points = arc(radius + 0.6, -50, 50), width = 0.28, coat = 2, color = "gold", glow = 0.3 },
        each({-1, 1}, function(s)
          local a, r = s * 50, radius + 0.6
          return patch { points = {{(r + 0.5) * sin(a), (r + 0.5) * cos(a)}, {(r - 0.5) * sin(a), (r - 0.5) * cos(a)},
            {r * sin(a + s * 16), r * cos(a + s * 16)}}, coat = 2, color = "gold", glow = 0.3 }
        end),
        group { at = {0, radius + 1.9, 0}, holdSign(1.3) } },
      object(name) { axis = "-z", from = "camCircleRotPuzzle", touch = "mesh",
        disc { radius = radius, hole = radius - 0.6, depth = 0.6, color = "wood" },
        disc { radius = radius * 0.25, depth = 0.9, color = "bronze" },
        each(1, 8, function(i)
          return group { turn = {0, 0, 45 * i}, box { at = {0, radius * 0.55, -0.3}, size = {0.5, radius * 0.9, 0.5}, color = i == 8 and "gold" or "wood", glow = i == 8 and 0.3 or 0 } }
        end),
        extra } } }
end
poolWheel("empSmallRotSecondAnim", "empSmallWheelRot", "smallWheelRot", -8.4, 2.6,
  item "item_portalKey" { at = {0, 0, -1}, pose = {0, 0, 0, 53.6, 184.1, -91.919, 15}, from = "camCircleRotPuzzle", touch = 0.1, portalKey {} })
poolWheel("empMiddleRotSecondAnim", "empMediumWheelRot", "mediumWheelRot", -1.6, 3.4)
poolWheel("empLargeRotSecondAnim", "empLargeWheelRot", "largeWheelRot", 7, 4.4)

-- The gate, the draw bridge and the portal ---------------------------------------------------------------------------------

local gateX = 58
view "camJumpDoor" { at = {gateX, y + 10, row - 25}, look = {gateX, y + 6, row} }
zoom "jumpZoom" { at = {gateX, y + 6, row - 2}, size = {14, 12, 4}, from = "camTopPlato" }
object "empDoorFinale" { at = {gateX, y, row + 2},
  object "doorFinale" { slides = {0, 12, 0}, eased = true,
    block { size = {11.6, 11, 1}, color = "dark", tone = 1.25 },
    group { at = {0, 7, -0.55}, glyph { sign = "portal", size = 3.2, coat = 2, color = "trim" } } } }
-- The stand for the key, with the page box beside it.
lectern { at = {gateX - 3.5, y + 3.6, row - 9}, size = {3.2, 3.2}, height = 3.6, slope = 40,
  socket "portalKeyHit" { size = 2.1, corners = 6, sign = "portal", from = "camJumpDoor", touch = 0.5 },
  portalKey "item_portalKeyPlaced" { at = {0, 0, -0.3}, from = "camJumpDoor",
    -- Two gold gates over the key's face, hinged at its sides; the arrow on each shows the way it swings open.
    object "empGate" { at = {0, 0, -0.3},
      object "leftGate" { at = {-0.95, 0, -0.2}, turns = {0, 100, 0}, from = "camJumpDoor", touch = 0.2,
        block { at = {0.47, -0.95, 0}, size = {0.92, 1.9, 0.16}, color = "gold", bevel = 0.06 },
        group { at = {0.47, 0, -0.1}, turn = {0, 0, 90}, glyph { sign = "arrow", size = 0.7, coat = 2, color = "ink" } } },
      object "rightGate" { at = {0.95, 0, -0.2}, turns = {0, -100, 0}, from = "camJumpDoor", touch = 0.2,
        block { at = {-0.47, -0.95, 0}, size = {0.92, 1.9, 0.16}, color = "gold", bevel = 0.06 },
        group { at = {-0.47, 0, -0.1}, turn = {0, 0, -90}, glyph { sign = "arrow", size = 0.7, coat = 2, color = "ink" } } } } } }
-- On the box's face, the key's gates: the key's sign between two gates that swing aside.
group { at = {gateX + 3.5, y, row - 9}, block { size = {3, 2.4, 2.4}, color = "pale" },
  group { at = {0, 1.2, -1.22},
    group { at = {0, 0, -0.02}, glyph { sign = "portal", size = 0.9, coat = 2, color = "ink" } },
    each({-1, 1}, function(side)
      return group { at = {side * 0.95, 0, 0}, frame { size = {0.6, 1.5}, width = 0.1, depth = 0.04, color = "ink" },
        group { at = {side * 0.05, 0, -0.04}, turn = {0, 0, -90 * side}, glyph { sign = "arrow", size = 0.5, coat = 2, color = "ink" } } }
    end) } }
note "note3" { at = {gateX + 3.5, y + 2.5, row - 9}, turn = {-80, 0, 0}, scale = 0.7, from = "camJumpDoor" }
-- Its two leaves open with the key's gates; nothing else moves them.
object "note3Lid" { at = {gateX + 2.75, y + 2.45, row - 9}, turns = {0, 0, 100},
  box { at = {0.75, 0.1, 0}, size = {1.5, 0.2, 2.4}, color = "stone" } }
object "note3Lid2" { at = {gateX + 4.25, y + 2.45, row - 9}, turns = {0, 0, -100},
  box { at = {-0.75, 0.1, 0}, size = {1.5, 0.2, 2.4}, color = "stone" } }

-- The chasm beyond the gate, and the bridge that swings down over it.
object "empDrawBridgeEnd" { at = {gateX, y, row + 24},
  object "drawBridgeEnd" { turns = {-90, 0, 0}, eased = true,
    block { at = {0, 0, 0}, size = {8, 20, 0.8}, color = "wood" } } }

view "camJumpEnd" { at = {gateX, y + 9, row + 30}, look = {gateX, y + 7, row + 50} }
zoom "jumpZoomEnd" { at = {gateX, y + 1, row + 13}, size = {8, 2, 18}, from = "camJumpDoor" }
view "camEnd" { at = {gateX, y + 7, row + 44}, look = {gateX, y + 7, row + 54} }
group { at = {gateX, y, row + 54}, gatePortal { standless = true } }
zoom "jumpToPortalZoom" { at = {gateX, y + 7, row + 53}, size = {10, 12, 2}, from = {"camJumpEnd", "camJumpDoor"} }
-- The two particle rings that turn slowly over the gate.
group { at = {gateX, y + 24, row + 54}, object "ParticlesBigCircle" { ticks { count = 12, radius = 6, color = "gold" } },
  object "ParticlesSmallCircle" { ticks { count = 8, radius = 4, color = "turquoise" } } }
