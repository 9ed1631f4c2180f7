-- The handle board on the sandbank's left and its picture on the right. Two rails across the top and three up and
-- down below, each with a handle at either end: the handles slide towards each other and glide to the marked rests.
-- Set as the picture shows them, the board raises the causeway. A worn slab at the sandbank's west edge shows the
-- board set another way: so set, it opens the casket on the board's top, which holds the third note.

-- The script moves a top rail's handle a whole rail for 1 2/3 units of drag, the others' for 2: seen from 10 away,
-- rails this long keep a handle under the finger.
local across, upright = 2.35, 2.8
local railsA = { 8.0, 7.1 }
local railsB = { -1.7, 0, 1.7 }
local bottomB = 2.15

-- Where a handle rests at `rest` of `count` rests, from its own end of the rail.
local function alongA(rail, fromRight, rest, count)
  local t = across * rest / count
  return { fromRight and across / 2 - t or -across / 2 + t, railsA[rail], 0 }
end
local function alongB(rail, fromTop, rest, count)
  local t = upright * rest / count
  return { railsB[rail], fromTop and bottomB + upright - t or bottomB + t, 0 }
end

-- The grooves, each with a hole at every rest, and holes small enough to stay apart, so that a move can be counted in
-- holes: seven along the top rails, five up and down.
local function groove(to, stops)
  local spacing = math.sqrt(to[1] ^ 2 + to[2] ^ 2) / (stops - 1)
  local r = math.min(0.28, spacing * 0.38)
  return { stroke { points = {{0, 0}, to}, width = 0.24, color = "bronze" }, stroke { points = {{0, 0}, to}, width = 0.1, coat = 2, color = "black" },
           each(1, stops, function(i)
             local t = (i - 1) / (stops - 1)
             return group { at = {to[1] * t, to[2] * t, 0}, patch { points = regular(10, r + 0.06), coat = 2, color = "bronze" },
                            patch { points = regular(10, r), coat = 3, color = "black" } }
           end) }
end
local function grooves()
  return {
    each(railsA, function(y) return group { at = {-across / 2, y, -0.3}, groove({across, 0}, 7) } end),
    each(railsB, function(x) return group { at = {x, bottomB, -0.3}, groove({0, upright}, 5) } end),
  }
end

local function handle(emp, name, at, slides)
  return object(emp) { at = {at[1], at[2], -0.45},
    slider(name) { size = 0.62, depth = 0.4, slides = slides, from = "camPuzzle1", touch = 0.3 } }
end

-- A picture of the board with its handles at these rests: A for the top rails (sixths, first from the left and then
-- from the right), B for the others (quarters, from the bottom and from the top).
local function setting(a, b, color)
  local marks = {}
  for j = 1, 2 do
    marks[#marks + 1] = alongA(j, false, a[j], 6)
    marks[#marks + 1] = alongA(j, true, a[j + 2], 6)
  end
  for j = 1, 3 do
    marks[#marks + 1] = alongB(j, false, b[j], 4)
    marks[#marks + 1] = alongB(j, true, b[j + 3], 4)
  end
  return { grooves(), each(marks, function(p)
    return plate { at = {p[1], p[2], -0.42}, points = rectangle(0.62, 0.62, 0.15), depth = 0.2, color = color, glow = 0.35 }
  end) }
end

group { at = {-8, 0, -66},
  stele { size = {8, 9.4, 1.6} },
  panel { at = {0, 5.1, -0.05}, size = {6.6, 8.2} },
  grooves(),
  each({1, 2}, function(j)
    local first, second = alongA(j, false, 0, 6), alongA(j, true, 0, 6)
    return { handle("empPuzzleLeftMovableA" .. j, "puzzleLeftMovableA" .. j, first, {across, 0, 0}),
             handle("empPuzzleLeftMovableA" .. (j + 2), "puzzleLeftMovableA" .. (j + 2), second, {-across, 0, 0}) }
  end),
  each({1, 2, 3}, function(j)
    local first, second = alongB(j, false, 0, 4), alongB(j, true, 0, 4)
    return { handle("empPuzzleLeftMovableB" .. j, "puzzleLeftMovableB" .. j, first, {0, upright, 0}),
             handle("empPuzzleLeftMovableB" .. (j + 3), "puzzleLeftMovableB" .. (j + 3), second, {0, -upright, 0}) }
  end),
  -- The casket on the board's top, and the note in it.
  group { at = {0, 10, -0.2},
    block { size = {2.6, 0.9, 1.5}, color = "dark", tone = 1.1 },
    object "note3Lid" { at = {0, 0.9, 0.75}, turns = {-105, 0, 0},
      block { at = {0, 0, -0.75}, size = {2.8, 0.3, 1.7}, color = "bronze" },
      glyph { at = {0, 0.32, -0.75}, turn = {90, 0, 0}, sign = "star", size = 0.7, color = "gold" } },
    note "note3" { at = {0, 0.95, 0}, turn = {-85, 0, 0}, scale = 0.7, from = "camPuzzle1" } },
}

view "camPuzzle1" { at = {-8, 5.6, -76}, look = {-8, 6.2, -66} }
zoom "startPuzzleZoom" { at = {-8, 5, -66.8}, size = {8, 10, 2}, from = "camMain" }

-- The board's picture: the handles where it wants them.
group { at = {8, 0, -66},
  stele { size = {8, 9.4, 1.6} },
  panel { at = {0, 5.1, -0.05}, size = {6.6, 8.2}, face = "sand" },
  setting({1, 0, 1, 0}, {1, 0, 1, 1, 0, 1}, "gold"),
  glyph { at = {0, 9.6, -0.3}, sign = "eye", size = 0.8, color = "ink" },
}
view "camPuzzle1Hint" { at = {8, 5.6, -76}, look = {8, 6.2, -66} }
zoom "startHintZoom" { at = {8, 5, -66.8}, size = {8, 10, 2}, from = "camMain" }

-- The worn slab at the west edge: the board again, its handles set another way, under the casket's star.
group { at = {-9, 0, -50}, turn = -45,
  stele { size = {7, 8.6, 1.4}, color = "pale" },
  group { at = {0, -0.4, 0}, setting({3, 0, 0, 3}, {0, 1, 2, 2, 1, 0}, "dark") },
  glyph { at = {0, 9.6, -0.2}, sign = "star", size = 0.9, color = "dark" },
}
sandDrift { at = {-9.6, 0, -50.8}, turn = -45, length = 7, height = 1, reach = 2 }
