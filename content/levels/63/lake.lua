-- The right way: a pier over a frozen lake, and everything that falls when its ice is broken.

local deck, lake, lakeRadius = 8, {0, 0, 138}, 44

-- A point that far from the middle of the lake, in degrees clockwise from straight across it.
local function round(angle, radius, y) return {radius * sin(angle), y or 0, lake[3] + radius * cos(angle)} end

-- Motions. Things on the shore are turned so that their -z looks at the lake.
local function sinking(depth, lean) return function(t) return {0, -depth * t * t, 0}, {-lean * t * t, 0, lean * t / 4} end end
local function toppling(t) return nil, {-86 * t ^ 3, 0, 0} end
local function bursting(way, spin) return function(t) return space.times(way, t), {spin * t, 0, spin * t / 2} end end
local function trembling(size, beats)
  return function(t) return {size * sin(360 * beats * t), size * sin(360 * (beats + 2) * t), 0} end
end
local function jolt(size) return function(t) return {size * (1 - t) * sin(1080 * t), size * (1 - t) * sin(1800 * t), 0} end end

-- The pier --------------------------------------------------------------------------------------------------------------

local function beacon()
  return object "object12" { at = {-5.2, deck, 60}, motion = function(t) return {0, -14 * t ^ 3, 0}, {20 * t * t, 0, -75 * t * t} end,
    stele { size = {3.6, 9, 2} },
    each(0, 11, function(i) return glyph { at = space.add(cell(i, 3, 4, 0.85), {0, 6.6, 0}), sign = codeSigns[i + 1], size = 0.6, color = "trim" } end),
    note "note2" { at = {0, 3.2, -0.3}, turn = {0, 0, 5}, from = "camLaser" },
    object "laserRightSphere" { at = {0, 10.8, 1}, turn = -86.2, ball { radius = 1.2, color = "red", glow = 0.7 }, beam "laser" {} },
  }
end

local pier = {
  wayIn("dieZoom", "bolt"),
  trail { points = {{0, 0}, {0, 30}} },
  view "camLook" { at = {0, 7.5, 8}, look = {0, 12, 50} },
  lantern(-6.5, 26), lantern(6.5, 26), drifts {{-12, 30}, {12, 28}},
  grove { points = {{18, 34, 26}, {24, 50, 30}} },
  stairs { at = {0, 0, 30}, size = {9, deck, 14} },
  zoom "up1Zoom" { at = {0, 9, 36}, size = {12, 18, 6}, from = "camLook" },
  terrace { at = {0, deck, 56}, size = {22, 24}, depth = deck },
  terrace { at = {0, deck, 81.4}, size = {8, 26}, depth = deck },
  view "camLaser" { at = {0, deck + 7.5, 42}, look = {0, deck + 6, 70} },
  beacon(),
  statue "noeGuy" { at = {5.2, deck, 61}, turn = 12, height = 9, color = "bronze", from = "camLaser" },
  note "note3" { at = {4.8, deck + 4, 58.8}, turn = {12, 12, 0} },
  zoom "up2Zoom" { at = {0, deck + 5, 82}, size = {9, 12, 2}, from = "camLaser" },
  view "camConstant" { at = {0, deck + 13, 73}, look = {0, deck - 1, 125} },
  statue "breakGuy" { at = {0, deck, 91}, height = 7, color = "bronze", from = "camConstant", touch = 0.4,
    tube { path = {{1.4, 2.2, -1}, {2.6, 7.4, -0.6}}, radius = 0.2, color = "gold" },
    box { at = {2.6, 7.4, -0.6}, turn = {0, 0, -13}, size = {2.4, 1.3, 1.3}, bevel = 0.2, color = "turquoise", glow = 0.3 },
    glyph { at = {0, 3.2, -0.75}, sign = 7, size = 1.3, color = "white", glow = 0.6 } },
  object "laserHiter3" { at = lake, object "doorReciver" {} },
  object "bigShaker2" { at = {0, 27, 76}, motion = jolt(1),
    object "bigShaker" { motion = jolt(1.6),
      object "empShaker" { motion = trembling(0.12, 5),
        object "empAnimationCamera" { slides = {3, 2, -48}, eased = true, view "camConstant2" { turn = {7, 0, 0} } } } } },
}

-- The ice ---------------------------------------------------------------------------------------------------------------

local function crack(number)
  local angle, length = 180 + number * 137.5, random(30, lakeRadius - 2)
  local points = each(0, 7, function(i) return clock(angle + jitter(7), lerp(4, length, i / 7)) end)
  return object("crack" .. number) { at = {0, 0.55, lake[3]},
    flat { stroke { points = points, width = 1, color = 0x16405C }, stroke { points = {points[4], clock(angle + 17, length * 0.75)}, width = 0.6, color = 0x16405C } } }
end

-- The first one stands in the middle, and stops the beam.
local function crystal(number)
  local angle, out = number * 137.5, number == 1 and 0 or 2.5 + number * 0.22
  local height = number == 1 and 32 or random(0.6, 1) * (24 - number * 0.6)
  local radius = number == 1 and 3.4 or random(1.1, 1.9)
  return lathe("bobo" .. number) { at = {out * sin(angle), 0, out * cos(angle)}, turn = {out * 3.5, angle, 0}, sides = 5, solid = number == 1,
    profile = {{radius * 0.7, 0}, {radius, height * 0.78}, {0, height}}, color = number % 3 == 0 and "white" or "turquoise", glow = 0.3, mottle = 0.12,
    frames = 8, motion = bursting({0, 22, 44}, 120) }
end

local ice = {
  cylinder { at = lake, radius = lakeRadius, height = 0.2, sides = 24, color = 0x0C2438 },
  cylinder "iceFloor" { at = lake, radius = lakeRadius + 1, height = 0.5, sides = 24, color = "ice", mottle = 0.05, slides = {0, -0.7, 0}, frames = 4 },
  each(1, 13, crack),
  object "empBobo" { at = lake, each(1, 27, crystal) },
  object "empRacks" { each(1, 16, function(i)
    return cylinder("iceRack" .. i) { at = round(i * 137.5, 12 + i * 1.5, -1.5), turn = i * 50, radius = random(6, 9), height = 1.4, sides = 5, color = "ice", mottle = 0.1,
      frames = 16, motion = function(t) return {0, 2.2 * sin(150 * t), 0}, {(14 + i % 4 * 9) * smooth(t), 0, 0} end }
  end) },
  object "planeBig" { at = {0, 1, lake[3]}, material = "light", castsShadow = false, flat { disc { radius = 0.42, hole = 0.39, depth = 0.004, color = "turquoise" } } },
  object "laserP1" {}, object "laserP2" {}, object "empHelp1" {},
}

-- The shores ------------------------------------------------------------------------------------------------------------

local function pine(name, height) return tree(name) { height = height, frames = 16, motion = toppling } end

-- Each holder and the pine that topples in it; two holders sink with theirs upright.
local pineOfHolder = {1, 2, 3, 4, false, false, 9, 8, 7, 5, 6}

local function holder(number)
  local angle, inner = (number % 2 * 2 - 1) * (14 + number * 9), pineOfHolder[number]
  return object("empB" .. number) { at = round(angle, 58 + number % 3 * 4), turn = angle, frames = 8, motion = sinking(30, 0),
    inner and pine("bor" .. inner, 26 + number % 4 * 3) or tree { height = 26 } }
end

-- The hut that the fifth rock lands on: a wall of blocks, and a roof of logs.
local hutAt = round(-28, 74)
local hut = group { at = hutAt, turn = -28,
  object "empRacks2" { each(1, 16, function(i)
    local at = space.add(cell(i - 1, 4, 4, 3), {0, 4.5, 0})
    return block("wallRack" .. i) { at = at, size = {2.95, 2.95, 8}, color = "stone", tone = random(0.85, 1.05), frames = 6,
      motion = bursting({at[1] * 2.5, -at[2] - 1, -random(2, 10)}, jitter(50)) }
  end) },
  each(1, 17, function(i)
    return tube("wood" .. i) { at = {(i - 9) * 0.9, 17 - math.abs(i - 9) * 0.62, 0}, path = {{0, 0, -5}, {0, 0, 5}}, radius = 0.6, color = "wood", frames = 6,
      motion = bursting({(i - 9) * 3, random(4, 16), -8}, jitter(200)) }
  end),
}

local function rock(number)
  if number == 5 then
    return { crag { at = space.add(hutAt, {-6, 0, 17}), size = {22, 52, 20} },
             boulder "rock5" { at = space.add(hutAt, {-5, 52, 14}), size = 13, top = "moss", frames = 24,
               motion = function(t) return {7 * t, -64 * t * t, -19 * t}, {-200 * t, 0, 0} end } }
  end
  local angle = (number - 7) * 19 + 6
  return crag("rock" .. number) { at = round(angle, 84 + number % 3 * 7), turn = angle, size = {20, 26 + number % 4 * 7, 18}, frames = 12, motion = sinking(52, 25) }
end

local shores = {
  each(1, 13, function(i)
    local angle = (i - 7) * 21
    return column("columns" .. i) { at = round(angle, lakeRadius + 5), turn = angle, height = 22, radius = 1.8, broken = i % 4 == 0, frames = 16, motion = sinking(16, 95) }
  end),
  object "empColumn1" { at = round(150, lakeRadius + 5), turn = 150, frames = 8, motion = sinking(8, 0),
    column "column1" { height = 24, radius = 1.8, frames = 16, motion = toppling } },
  each(1, 11, holder),
  group { at = round(140, 62), turn = 140, pine("bor10", 27) },
  group { at = round(-150, 58), turn = -150, pine("bor11", 25) },
  hut,
  each(1, 13, rock),
  each({8, 40}, function(angle, i)
    return crag("bigRock" .. i) { at = round(angle, 125), turn = angle, size = {46, 80, 40}, frames = 16, motion = sinking(90, 22) }
  end),
  -- Hail as large as houses, from far above the view.
  each(1, 11, function(i)
    return lump("object" .. i) { at = round(i * 137.5, 8 + i * 2.6, 190), size = random(7, 13), color = "ice", castsShadow = false, frames = 16,
      motion = function(t) return {0, -200 * t, 0}, {160 * t, 0, 90 * t} end }
  end),
  object "empMountShaker" { motion = trembling(0.7, 7), each(1, 7, function(i)
    local height = 150 + i % 3 * 40
    return hill("mountain" .. i) { at = round((i * 3 % 7 - 3) * 22, 260 + i % 2 * 50, -2), size = {230, height, 210}, peak = "white", color = "rock", frames = 16,
      motion = sinking(height, 10) }
  end) },
}

-- Snow and shock --------------------------------------------------------------------------------------------------------

local function shock(name, color, speed)
  return object(name) { at = {0, 4, lake[3]}, components = { particles.mist { rate = 0, burst = 90, loops = false, duration = 0, prewarm = false,
    playsAtOnce = false, radius = 3, box = 1, outward = speed, drag = 1, size = {4, 7}, life = {1.4, 2}, color = color } } }
end

local weather = {
  shock("ShockWave", {0xFFFFFF, 0.7}, 60), shock("ShockWave (1)", {0x7FE4FF, 0.3}, 90),
  object "V3SnowEdge" { at = lake, components = { particles.mist { scale = 3, radius = lakeRadius, rate = 14, prewarm = false, playsAtOnce = false } } },
  object "V3Drag" { at = {0, 50, 80}, components = { particles.snow { scale = 2, box = {60, 6, 100}, life = 5, prewarm = false, playsAtOnce = false } } },
  each({1, 3, 4, 5, 6, 7}, function(number, i)
    return object(("V3Drag (%d)"):format(number)) { at = round((i - 3.5) * 30, 80, 6), components = { particles.mist { scale = 6, rate = 2, prewarm = false } } }
  end),
}

group { at = {11, 0, 12}, turn = 22, pier, ice, shores, weather }
