-- The bell temple. A court before the first door, whose two buttons and four lamps take right, right, left, right; the
-- first platform, with the second door that takes a circle or a triangle and then its sequence; a passage to the big
-- doors and their two levers; and the top platform, with the left temple (two levers, and on its roof four handles that
-- turn the bands of the big bell), the right temple (ice that breaks in three taps, the pedestal that rings the shapes'
-- sequences and the bell controller that wants all three), and between them the gate of ten dials before the big bell,
-- whose four rings clear the snow from the way to the portal.
--
-- The way leads towards +z, and every viewpoint looks along it, with the low sun behind.

theme "frost" { sun = {190, 30} }

particles = import "kit/particles"

function peak(at, size) return crag { at = at, size = size, cap = "snow" } end

-- Clues --------------------------------------------------------------------------------------------------------------

-- An arrow on a wall that points left or right.
function arrow(side, size, color, o)
  o = o or {}
  return glyph { at = o.at, turn = {0, 0, side == "L" and 90 or -90}, sign = "arrow", size = size, coat = o.coat or 2,
                 color = color or "ink", glow = o.glow }
end

-- A row of arrows for a sequence such as "RRLR", centred on its origin.
function arrowRow(sequence, step, size, color)
  return each(1, #sequence, function(i)
    return arrow(sequence:sub(i, i), size, color, { at = {(i - (#sequence + 1) / 2) * step, 0, 0} })
  end)
end

-- A tablet with a shape's sign and the sequence that it asks for, standing out of the wall at its origin.
function sequenceTablet(o)
  local width = o.width or 5.2
  return group { at = o.at, turn = o.turn, group { at = {0, 0, -0.2}, mural { size = {width, 1.6}, depth = 0.2 },
    o.sign and group { at = {-width / 2 + 0.65, 0, -0.02}, glyph { sign = o.sign, size = 0.95, color = "trim", coat = 2 } },
    -- The arrows fill what the sign leaves of the tablet, and no more.
    group { at = {o.sign and 0.56 or 0, 0, -0.02}, arrowRow(o.sequence, math.min(0.9, (width - 2.1) / 3), 0.78) } } }
end

-- Buttons ------------------------------------------------------------------------------------------------------------

-- A button that goes in and comes back out over one run of its value, as the script leaves it at 1 after a press.
function pressButton(name, o)
  local depth = o.depth or 0.5
  return { socket { at = o.at, size = (o.size or 1.4) + 0.1 },
    button(name) { at = o.at, size = o.size or 1.4, depth = depth, color = o.color or "gold", from = o.from,
      frames = 24, motion = function(t) return {0, 0, depth * 0.7 * sin(180 * t)} end,
      o.arrow and group { at = {0, 0, -depth}, arrow(o.arrow, (o.size or 1.4) * 0.55, "turquoise", { glow = 0.4 }) },
      o.sign and group { at = {0, 0, -depth}, glyph { sign = o.sign, size = (o.size or 1.4) * 0.55, coat = 2, color = "turquoise", glow = 0.4 } } } }
end

-- A lamp that lights blue as its value rises.
function lamp(name, at, o)
  o = o or {}
  return { disc { at = at, radius = (o.size or 0.5) + 0.15, depth = 0.12, color = "dark" },
    object(name) { at = space.add(at, {0, 0, -0.12}), slides = {0, 0, -0.15}, frames = 12,
      disc { radius = o.size or 0.5, depth = 0.22, bevel = 0.1, sides = 14, color = o.color or "pale", glow = 0.2 },
      o.sign and group { at = {0, 0, -0.23}, glyph { sign = o.sign, size = (o.size or 0.5) * 1.2, coat = 2, color = "ink" } } } }
end

-- A handle in an upright slot, pulled down (`way` -1) or up (1) by `travel` from where it rests, with an arrow beside.
function pullHandle(name, o)
  local travel, way = o.travel, o.way
  return group { at = o.at,
    plate { at = {0, way * travel / 2, 0.05}, size = {1.6, travel + 1.8}, depth = 0.1, color = "slate" },
    track { at = {0, 0, -0.06}, to = {0, way * travel}, stops = 2 },
    group { at = {1.25, way * travel / 2, -0.06}, glyph { turn = {0, 0, way > 0 and 0 or 180}, sign = "arrow", size = 1, coat = 2, color = "turquoise", glow = 0.3 } },
    slider(name) { at = {0, 0, -0.3}, size = 1.2, slides = {0, way * travel, 0}, eased = false, frames = 24, from = o.from } }
end

-- A small bell that hangs from its origin.
function smallBell(o)
  o = o or {}
  local s = o.size or 1
  return { tube { path = {{0, 0.3 * s, 0}, {0, -0.3 * s, 0}}, radius = 0.08 * s, color = "iron" },
    lathe { at = {0, -0.3 * s, 0}, turn = {180, 0, 0}, sides = 12, color = o.color or "iron", tone = o.color and 1 or 1.8,
            profile = {{0.2 * s, -0.05 * s}, {0.3 * s, 0.15 * s}, {0.36 * s, 0.6 * s}, {0.5 * s, 0.95 * s}, {0.62 * s, 1.05 * s}, {0, 1.05 * s}} },
    ball { at = {0, -1.35 * s, 0}, radius = 0.16 * s, sides = 8, color = "dark" } }
end

-- A swing of a little bell through a sequence of sides, one entry for each quarter of its run, seen from before it.
function swingThrough(sequence, angle)
  return function(t)
    local count = #sequence
    local step = math.min(count - 1, math.floor(t * count))
    local side = sequence:sub(step + 1, step + 1) == "L" and 1 or -1
    local within = t * count - step
    return space.zero, {0, 0, side * (angle or 40) * sin(180 * within)}
  end
end

-- The shapes ---------------------------------------------------------------------------------------------------------

-- A stone shape that is carried, placed and taken again, as it shows in a slot or on a pedestal.
function shapeLooks(sign)
  local outline = sign == "circle" and regular(16, 0.9) or sign == "triangle" and regular(3, 1.1) or rectangle(1.5, 1.5, 0.12)
  return { plate { points = outline, depth = 0.4, bevel = 0.1, color = "turquoise", glow = 0.15 },
           group { at = {0, 0, -0.4}, glyph { sign = sign, size = 1.1, weight = 0.14, coat = 2, color = "gold" } } }
end

include "levels/47/court"
include "levels/47/platform"
include "levels/47/top"
include "levels/47/bell"

-- The world around ---------------------------------------------------------------------------------------------------

island { at = {0, 0, 80}, size = {110, 230}, depth = 26, squareness = 6 }
horizon { at = {0, -40, 90}, floor = "snow", hills = 11, distance = 520, height = 170, peak = "snow" }
peak({-62, -20, 20}, {36, 70, 40}); peak({64, -20, 30}, {34, 64, 40})
peak({-70, -30, 110}, {44, 100, 50}); peak({72, -30, 120}, {44, 94, 50})
peak({-56, -30, 210}, {60, 120, 50}); peak({58, -30, 220}, {60, 110, 50})
peak({0, -30, 250}, {80, 130, 40})
group { at = {0, 40, 90}, components = { particles.snow { rate = 40 } } }
