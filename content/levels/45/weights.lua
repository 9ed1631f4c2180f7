-- The parts of the balance frames, the token boards and their clues. Everything faces -z, written as for a wall.

-- An arm's way from its first level, at the top, down to its last, whatever the number of levels between. Weights pull
-- an arm down, and a handle is pulled down, so a rising value takes an arm down.
armWay = 4
local armFrames = 30
-- Where a panel's face is, and how far before it the arms run.
panelFace, armFront = -0.3, -0.45

-- An arm's groove, from its first level at `y` down, with a mark at each level.
function groove(levels, x, y)
  return group { at = {x, y or 0, panelFace}, slot({0, -armWay}, levels + 1, 0.34) }
end

-- The lines of the levels across a panel, from x = `from` to `to`, the first at `y`: the arms' pointers meet them.
function rules(levels, y, from, to)
  return group { at = {0, y, panelFace}, each(0, levels, function(k)
    local h = -armWay * k / levels
    return stroke { points = {{from, h}, {to, h}}, width = 0.12, color = "pale" }
  end) }
end

-- A narrow groove from its origin by `to` = {x, y}, with a small mark at each of its `stops` places.
function slot(to, stops, width)
  local line = {{0, 0}, to}
  return { stroke { points = line, width = width + 0.2, coat = 2, color = "bronze" }, stroke { points = line, width = width, coat = 3, color = "black" },
           each(0, stops - 1, function(i)
             local t = i / (stops - 1)
             return group { at = {to[1] * t, to[2] * t, 0}, patch { points = regular(8, width * 0.3), coat = 4, color = "pale" } }
           end) }
end

-- A weight hangs from its origin. The small one bears one pip and the large one three, which are the levels they lift.
-- A weight that is only drawn, on a tablet, is in the tablet's ink, so that it is never taken for one to pick up.
function weightLook(large, drawn)
  local r, h = large and 0.56 or 0.44, large and 1.05 or 0.56
  local metal, body = drawn and "dark" or "gold", drawn and "ink" or "bronze"
  return {
    tube { path = {{0, 0.05, 0}, {0, -0.16, 0}}, radius = 0.07, sides = 6, color = metal },
    cylinder { at = {0, -0.16 - h, 0}, radius = r, height = h, sides = 14, bevel = 0.06, color = body },
    disc { at = {0, -0.16, 0}, turn = {90, 0, 0}, radius = r * 0.6, depth = 0.06, color = metal },
    group { at = {0, -0.16 - h / 2, -r - 0.02}, pips { count = large and 3 or 1, size = large and 0.95 or 0.7, color = "pale", coat = 2 } },
  }
end

-- A weight that hangs from its origin, and that is taken into the inventory as the item it stands for.
smallWeightPose, largeWeightPose = {0, 0, 0, -68.2, 11.2, -154.59, 10.5}, {0, 0, 0, -68.2, 11.2, -154.59, 9.5}
function hungWeight(name, large, at)
  return item(name) { at = at, pose = large and largeWeightPose or smallWeightPose, alike = large and "large" or "small",
                      weightLook(large) }
end

-- An arm: a pale head with a gold pointer across its top at its level, that runs down its groove as its value rises.
function arm(name, x, y, height, parts)
  return object(name) { at = {x, y or 0, armFront}, slides = {0, -armWay, 0}, eased = false, frames = armFrames,
    block { at = {0, 0.55 - (height or 1.1), 0}, size = {1.5, height or 1.1, 0.6}, color = "pale" },
    box { at = {0, 0, -0.33}, size = {2.1, 0.14, 0.08}, color = "gold", glow = 0.35 },
    parts }
end

-- An arm pulled by the gold handle on its head.
function pulledArm(name, handle, view, x, y)
  return arm(name, x, y, 1.1, {
    object(handle) { at = {0, 0, 0.2}, from = view, touch = 0.45, grip { length = 1.3 } },
  })
end

-- What a weight is hung on: a gold peg out of a bronze boss, its tip turned up in turquoise. Nothing else in the valley
-- is drawn so.
function hookLook()
  return { disc { at = {0, 0, 0}, radius = 0.28, depth = 0.08, sides = 10, color = "bronze" },
           tube { path = {{0, 0, -0.05}, {0, 0, -0.6}}, radius = 0.12, sides = 6, color = "gold" },
           tube { path = {{0, 0, -0.6}, {0, 0.26, -0.66}}, radius = 0.1, sides = 6, color = "turquoise" } }
end

-- The pegs of a loaded arm below its pointer, the bottom one first, and what hangs on them: `stack` lists {peg, small,
-- large}.
function pegs(view, stack, x)
  return each(stack, function(s, i)
    local y = -2.1 + (i - 1) * 1.3
    return {
      object(s[1]) { at = {x or 0, y, -0.3}, from = view, touch = { at = {0, -0.42, -0.4}, size = {1.4, 1.08, 1.1} },
        hookLook() },
      hungWeight(s[2], false, {x or 0, y - 0.05, -0.72}),
      hungWeight(s[3], true, {x or 0, y - 0.05, -0.72}),
    }
  end)
end

function loadedArm(name, view, x, y, stack)
  return arm(name, x, y, 3.1, pegs(view, stack))
end

-- The board behind the arms' grooves, from `y` up.
function backing(width, height, y)
  return plate { at = {0, y + height / 2, 0}, size = {width, height}, depth = -panelFace, color = "slate" }
end

-- Clues ----------------------------------------------------------------------------------------------------------------

-- A column of the places of `levels` levels, the first at the top, the one at `lit` shining. On a dark ground the
-- places that do not shine are pale, so that they can still be counted.
function levelColumn(levels, lit, step, at, off)
  local rows = each(0, levels, function(i) return i == lit and "#" or "." end)
  return group { at = at, pattern { rows = rows, step = step, corners = 10, off = off } }
end

-- How far each weight pulls its arm down: the weight, and beside it the way of its pips down a column of places; and
-- which of an arm's pegs takes the first weight.
function weightRule(at)
  local function row(large, x)
    local lift = large and 3 or 1
    return group { at = {x, 0, 0},
      group { at = {-0.9, 0.9, 0}, weightLook(large, true) },
      levelColumn(3, lift, 0.55, {0.55, 0, 0}),
      group { at = {0.55, 0.825, -0.05}, patch { points = regular(10, 0.2), coat = 2, color = "trim" } },
      group { at = {1.25, 0.82 - lift * 0.275, -0.05}, turn = {0, 0, 180}, glyph { sign = "arrow", size = 0.5 + lift * 0.25, color = "trim" } } }
  end
  -- An arm's two pegs fill from the bottom: a weight on the lower one is right, and so is a second one above it; one
  -- on the upper one alone is not.
  local function stack(x, lower, upper)
    local right = lower
    return group { at = {x, 0.1, -0.02},
      patch { at = {0, 0.35, 0}, points = rectangle(0.7, 2.1, 0.12), coat = 2, color = "slate" },
      each({-0.2, 0.9}, function(y) return group { at = {0, y, 0}, patch { points = regular(8, 0.12), coat = 3, color = "ink" } } end),
      lower and group { at = {0, -0.25, -0.08}, scale = 0.55, weightLook(false, true) } or nil,
      upper and group { at = {0, 0.85, -0.08}, scale = 0.55, weightLook(false, true) } or nil,
      group { at = {0, -1.25, -0.06}, glyph { sign = right and "sun" or "cross", size = 0.55, weight = 0.16, coat = 4, color = "trim" } } }
  end
  return group { at = at, mural { size = {8.4, 3.4} },
    group { at = {-0.15, 0, 0}, row(false, -2.95), row(true, -0.05), stack(2.25, true, false), stack(3.0, true, true), stack(3.75, false, true) } }
end

-- A token board's answer: a row of five places for each token, the place that it must stand at shining.
function tokenChart(rows, step)
  return pattern { rows = rows, step = step, corners = 10 }
end
