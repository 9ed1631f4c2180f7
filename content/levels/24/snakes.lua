-- The house of the four snakes, north of the court. Each snake is a stone cobra that slides out of its doorway along its
-- lane, its hood reared up; six numbered marks along each lane are its rests, 0 at the door to 5 nearest the court. The
-- second, third and fourth hoods carry the boards of drums, and a beam from each hood to the next shows which board is
-- lit: the first from the start, the others once the board before is solved, when the next cobra comes out to its first
-- rest. Before the lanes the riser stands in its pit, with the snakes' board, their locks and the portal key.

lanes = {-18, -6, 6, 18}
local house, travel = 74, 24
-- Where the front of a hood stands at rest n.
function restZ(n) return house - 3 - travel * n / 5 end

local hoodWidth, hoodHeight = 7.4, 10.5
-- The side of its lane where a cobra's rests are marked: away from the middle, so that the snakes' board, which rises
-- between the two middle lanes, hides none of them.
function restSide(k) return k <= 2 and -1 or 1 end

-- The rule of a button: a strip of four cells, one for each drum (or snake) from the left, joined by a wire, the two
-- that it moves in gold; and under them whether it counts them up or down.
local function buttonLegend(pair, up, size)
  local step = size * 0.22
  return group { at = {0, 0, -0.58},
    box { at = {0, size * 0.2, 0.02}, size = {step * 3.2, size * 0.035, 0.02}, color = "dark" },
    each(1, 4, function(k)
      local lit = k == pair[1] or k == pair[2]
      return patch { at = {(k - 2.5) * step, size * 0.2, 0}, points = rectangle(size * 0.17, size * 0.17), coat = 2,
                     color = lit and "gold" or "dark", glow = lit and 0.4 or 0 }
    end),
    group { at = {0, -size * 0.16, 0}, glyph { sign = up and "plus" or "minus", size = size * 0.36, weight = 0.2, coat = 2, color = "ink" } },
  }
end

-- How a drum counts, painted on a board where a button is missing: its four digits round a ring, turned on from 3 to 0
-- and back from 0 to 3.
local function countRing(size)
  local r = size * 0.36
  return group {
    plate { points = regular(16, size * 0.58), depth = 0.04, bevel = 0.02, color = "slate" },
    stroke { at = {0, 0, -0.03}, points = arc(r * 0.62, 20, 340), width = 0.05, color = "pale" },
    group { at = {r * 0.62 * sin(340), r * 0.62 * cos(340), -0.03}, turn = {0, 0, -70}, glyph { sign = "chevron", size = 0.2, weight = 0.25, color = "pale" } },
    each(0, 3, function(k)
      return group { at = clock(k * 90, r, -0.04), glyph { sign = tostring(k), size = size * 0.26, weight = 0.2, color = k == 0 and "gold" or "pale" } }
    end),
  }
end

-- A button of a board: pressed, it dips into the board and comes out again.
local function boardButton(name, pair, up, at, from, size)
  size = size or 1.45
  return object(name) { at = at, from = from, touch = 0.05, frames = 16,
    motion = function(t) return {0, 0, 0.32 * sin(180 * t)}, {0, 0, 0} end,
    plate { points = regular(12, size / 2), depth = 0.5, bevel = 0.08, color = "bronze" },
    buttonLegend(pair, up, size) }
end

-- A drum of a board, turned by the script about its x axis; the digit that faces the player counts its quarter turns,
-- and a board is solved with every drum at 0.
local function boardDrum(name, at)
  local size = 1.3
  return group { at = at,
    box { at = {0, 0, 0.3}, size = {size + 0.2, size + 0.5, 0.3}, color = "dark", tone = 0.8 },
    object(name) { at = {0, 0, 0}, touch = false,
      block { at = {0, -size / 2, 0}, size = {size * 0.96, size * 0.96, size * 0.96}, color = "pale", bevel = 0.06 },
      -- Turned by k quarters, it shows k.
      each(0, 3, function(k)
        return group { turn = {-90 * k, 0, 0}, group { at = {0, 0, -size * 0.49},
          glyph { sign = tostring(k), size = size * 0.62, weight = 0.17, coat = 2, color = k == 0 and "gold" or "ink", glow = k == 0 and 0.35 or 0 } } }
      end) },
  }
end

-- A board of four drums and its buttons, on the face of a hood; `rows` gives its buttons as {name, pair, up}. Over
-- the drums the goal: a nought over each, and an arrow down to it. In the last place of the bottom row, how a
-- drum counts round.
local function board(o)
  local drums = o.drums
  return {
    object(o.rotators) { at = {0, 0, -1.4},
      each(1, 4, function(k) return boardDrum(drums .. k, {(k - 2.5) * 1.65, 8.3, 0}) end) },
    group { at = {0, 10.05, -1.08}, box { size = {6.8, 0.85, 0.1}, color = "slate" },
      each(1, 4, function(k)
        return group { at = {(k - 2.5) * 1.65, 0, -0.06},
          group { at = {0.1, 0.04, 0}, glyph { sign = "0", size = 0.6, weight = 0.17, coat = 2, color = "gold", glow = 0.35 } },
          group { at = {-0.38, 0, 0}, turn = {0, 0, 180}, glyph { sign = "arrow", size = 0.42, coat = 2, color = "gold", glow = 0.35 } } }
      end) },
    group { at = {1.5 * 1.65, 6.3 - 2 * 1.75, -1.08}, countRing(1.45) },
    object(o.buttons) { at = {0, 0, -1.05},
      each(o.rows, function(b, i)
        local row, column = (i - 1) // 4, (i - 1) % 4
        return boardButton(b[1], b[2], b[3], {(column - 1.5) * 1.65, 6.3 - row * 1.75, 0}, o.from)
      end) },
  }
end

-- The hood and the body of a cobra, as looks; the body runs back into the house.
local function cobra(k)
  return group {
    block { at = {0, 0, -0.5}, size = {hoodWidth, hoodHeight, 1}, color = "stone", bevel = 0.3 },
    block { at = {0, hoodHeight - 0.2, -0.5}, size = {hoodWidth - 1.2, 0.8, 1.2}, color = "pale", bevel = 0.2 },
    box { at = {0, 5.5, -1.02}, size = {hoodWidth - 0.6, 8.4, 0.06}, color = "slate" },
    each(0, 6, function(s)
      return block { at = {(s % 2 == 0 and 0.4 or -0.4), 0, 2.2 + s * 4.6}, size = {3.6, 3.2 - s * 0.12, 4.3}, color = "stone", bevel = 0.5, tone = 0.95 + (s % 2) * 0.08 }
    end),
    -- Its number on its crown, as over its doorway, and at the foot of its face, towards the lane's rests, a pointer
    -- to the rest that it stands at.
    group { at = {0, hoodHeight + 0.35, -1.12}, restDigit(k, 1, "ink") },
    -- It is large and gold, and a gold sill runs from the hood's foot out to the rest's post, so that the rest a cobra
    -- stands at reads from the riser's view as well as from close by.
    group { at = {restSide(k) * (hoodWidth / 2 - 1.1), 2.1, -1.04}, turn = {0, 0, -90 * restSide(k)},
      glyph { sign = "arrow", size = 2, coat = 2, color = "gold", glow = 0.45 } },
    box { at = {restSide(k) * (hoodWidth / 2 + 0.45), 0.2, -0.55}, size = {1.1, 0.16, 0.5}, color = "gold", glow = 0.35 },
    -- The eyes of the hood, over the board.
    each({-1, 1}, function(side) return group { at = {side * 2.9, 10.75, -1.3}, gem { size = 0.3, color = "dark", glow = 0 } } end),
  }
end

local beamY = 9.2
local emitterAt, receiverAt = {hoodWidth / 2 + 0.15, beamY, -0.5}, {-hoodWidth / 2 - 0.12, beamY, -0.5}
-- A hood's gem, from which a beam to the next cobra may go out along +x.
local function gemLooks() return gem { size = 0.7, color = "red", glow = 0.5 } end
local function receiverLooks()
  return cylinder { at = {-0.1, 0, 0}, turn = {0, 0, 90}, radius = 0.55, height = 0.25, sides = 12, color = "bronze", glow = 0.2 }
end

local snakeTouch = { at = {0, hoodHeight / 2, -0.5}, size = {hoodWidth, hoodHeight, 1} }
local function snakeAt(k, parts)
  return object("empSnake" .. k) { at = {lanes[k], 0, house - 3},
    object("snake" .. k) { slides = {0, 0, -travel}, touch = snakeTouch, solid = true, cobra(k), parts } }
end

-- The buttons of the boards: {name, the two drums it turns, up}.
local firstButtons = {
  {"puzzle1Button1", {1, 3}, true}, {"puzzle1Button2", {2, 4}, true}, {"puzzle1Button3", {2, 1}, true}, {"puzzle1Button4", {3, 4}, true},
  {"puzzle1Button5", {2, 4}, false}, {"puzzle1Button6", {1, 3}, false}, {"puzzle1Button7", {3, 4}, false}, {"puzzle1Button8", {2, 1}, false},
}
local secondButtons = {
  {"puzzle2Button1", {1, 3}, true}, {"puzzle2Button2", {1, 2}, true}, {"puzzle2Button3", {3, 4}, true}, {"puzzle2Button4", {2, 4}, false},
  {"puzzle2Button5", {1, 3}, false}, {"puzzle2Button6", {3, 4}, false}, {"puzzle2Button7", {1, 2}, false},
}
local thirdButtons = {
  {"puzzle3Button1", {1, 4}, false}, {"puzzle3Button2", {1, 3}, true}, {"puzzle3Button3", {2, 4}, true}, {"puzzle3Button4", {1, 2}, true},
  {"puzzle3Button5", {3, 4}, true}, {"puzzle3Button6", {1, 4}, true}, {"puzzle3Button7", {2, 4}, false}, {"puzzle3Button8", {1, 3}, false},
  {"puzzle3Button9", {3, 4}, false}, {"puzzle3Button10", {1, 2}, false}, {"puzzle3Button11", {2, 3}, true},
}

-- The first cobra only sends its beam; its face bears its number.
snakeAt(1, object "glava" { touch = false,
  group { at = {0, 5.2, -1.08}, restDigit(1, 3.2, "pale") },
  object "something1" { at = emitterAt, touch = false, gemLooks(), beam "laserSnake1" { at = {0.3, 0, 0} } } })

-- The second and the third carry the first and the second board, and send the beams on.
local function boardCobra(k, buttons)
  local p = k - 1
  return snakeAt(k, {
    object("receiver" .. p) { at = receiverAt, solid = true, receiverLooks() },
    beam("laserSnake" .. k) { at = space.add(emitterAt, {0.3, 0, 0}) },
    object("puzzle" .. p .. "Holder") { touch = false,
      board { rotators = "empPuzzle" .. p, drums = "puzzle" .. p .. "Rotator", buttons = "empPuzzle" .. p .. "Buttons",
              rows = buttons, from = "camPuzzle" .. p } },
    object("glava" .. k) { touch = false, object("something" .. k) { at = emitterAt, touch = false, gemLooks() } },
  })
end
boardCobra(2, firstButtons)
boardCobra(3, secondButtons)

-- The fourth carries the third board, on its hood itself.
snakeAt(4, {
  board { rotators = "empPuzzle3", drums = "puzzle3Rotator", buttons = "empPuzzle3Buttons", rows = thirdButtons, from = "camPuzzle3" },
  object "receiver3" { at = receiverAt, solid = true, receiverLooks() },
  object "glava4" { touch = false, at = {0, 0, 0} },
})
-- The stand that the third board's cobra came from, at the house's end.
object "puzzle3Holder" { at = {28, 0, house - 4}, block { size = {5, 1.2, 5}, color = "dark", tone = 1.2 }, pillar { at = {0, 1.2, 0}, size = {2.4, 5, 2.4} } }

-- The house: a long front with a doorway for each lane, dark within, and each lane's six rests.
group { at = {0, 0, house},
  wall { size = {70, 16, 2.4}, openings = {{9, 12.5, x = lanes[1]}, {9, 12.5, x = lanes[2]}, {9, 12.5, x = lanes[3]}, {9, 12.5, x = lanes[4]}}, course = 3.2 },
  box { at = {0, 8, 20}, size = {70, 16, 36}, color = "dark", tone = 0.45 },
  frieze { at = {0, 14.6, -0.1}, length = 66, height = 0.9, mitred = true },
  each(1, 4, function(k) return group { at = {lanes[k], 13.7, -0.12}, restDigit(k, 1.1, "gold") } end),
  sandDrift { at = {-29, 0, -1.5}, length = 8, height = 1.5, reach = 3 },
  sandDrift { at = {29, 0, -1.5}, length = 8, height = 1.5, reach = 3 },
}
each(1, 4, function(k)
  return group { at = {lanes[k], 0, 0},
    paving { at = {0, 0.04, (restZ(0) + restZ(5)) / 2 - 1}, size = {8.4, travel + 6}, stone = 4, worn = 0.2, bed = "rows" },
    each(0, 5, function(n)
      local z = restZ(n)
      return group {
        box { at = {0, 0.1, z}, size = {8.2, 0.08, 0.35}, color = "bronze" },
        group { at = {restSide(k) * 5.4, 0, z}, block { size = {1.8, 3.4, 0.5}, color = "pale" },
          group { at = {0, 2.35, -0.27}, restDigit(n, 1.3) } },
      }
    end) }
end)

-- The boards' views: each faces its board as it stands at its cobra's first rest, and turns round a point a few steps
-- ahead of where it stands, so that turned about it looks out over the lanes and the court, not into the hood.
each({2, 3, 4}, function(k)
  local p = k - 1
  local reach = 4
  return object("empCamPuzzle" .. p) { at = {lanes[k], 7.6 - 1.6 * reach / 10.4, restZ(1) - 11.5 + reach},
    view("camPuzzle" .. p) { at = {0, 1.6 * reach / 10.4, -reach}, look = {0, 0, 0} } }
end)
zoom "firstPuzzleZoom" { at = {lanes[2], 6, restZ(1) - 1}, size = {7.6, 10.5, 3}, from = "camMain" }
zoom "secondPuzzleZoom" { at = {lanes[3], 6, restZ(0.5) - 1}, size = {7.6, 10.5, 7}, from = "camMain" }
zoom "thirdPuzzleZoom" { at = {lanes[4], 6, restZ(0.5) - 1}, size = {7.6, 10.5, 7}, from = "camMain" }
view "camActionPuzzle1" { at = {0, 13, 46}, look = {0, 3, restZ(1)} }
view "camActionPuzzle2" { at = {12, 13, 46}, look = {12, 3, restZ(1)} }
view "camSnakesAction" { at = {0, 34, 24}, look = {0, 0, 57} }

-- The riser, sunk in its pit before the lanes: the snakes' board, the four locks, and behind two small doors the key.
local riserAt = {0, 0, 36}
local riserRise = 12.5
local snakeButtons = {
  {"lastPuzzleButton1", {2, 3}, true}, {"lastPuzzleButton2", {1, 4}, true}, {"lastPuzzleButton3", {1, 2}, true}, {"lastPuzzleButton4", {3, 4}, true},
  {"lastPuzzleButton5", {1, 4}, false}, {"lastPuzzleButton6", {2, 3}, false}, {"lastPuzzleButton7", {3, 4}, false}, {"lastPuzzleButton8", {1, 2}, false},
}
group { at = riserAt,
  block { at = {0, -0.2, 0}, size = {13.6, 0.5, 5}, color = "dark", tone = 1.1 },
  box { at = {0, -0.1, 0}, size = {11.8, 0.3, 3.2}, color = "black" },
}
object "empRiserPuzzle" { at = riserAt,
  object "Riser" { slides = {0, riserRise, 0}, eased = true,
    group { at = {0, -riserRise, 0},
      block { at = {0, 0, 0.2}, size = {11.4, 12.2, 2.8}, color = "stone", bevel = 0.25 },
      box { at = {0, 6.3, -1.22}, size = {10.6, 11.4, 0.06}, color = "slate" },
      -- Over the key's doors, the four snakes' numbers, left to right as the lanes.
      each(1, 4, function(k) return group { at = {(k - 2.5) * 2.3, 11.5, -1.26}, restDigit(k, 0.7, "pale") } end),
      box { at = {0, 9.6, -1.15}, size = {3.2, 2.2, 0.2}, color = "black" },
      item "item_PortalKey" { at = {0, 9.6, -1.1}, scale = 0.9, pose = {0.1, 0.09, 0.28, 0, 0, -86.967, 16}, from = "camFourthPuzzle", portalKey {} },
      object "rdoor1" { at = {-0.8, 9.6, -1.45}, slides = {-1.65, 0, 0}, eased = true, block { at = {0, -1.1, 0}, size = {1.6, 2.2, 0.3}, color = "dark", tone = 1.3 } },
      object "rdoor2" { at = {0.8, 9.6, -1.45}, slides = {1.65, 0, 0}, eased = true, block { at = {0, -1.1, 0}, size = {1.6, 2.2, 0.3}, color = "dark", tone = 1.3 } },
      object "Empty" { at = {0, 0, -1.3},
        each(snakeButtons, function(b, i)
          local row, column = (i - 1) // 4, (i - 1) % 4
          return boardButton(b[1], b[2], b[3], {(column - 1.5) * 2.3, 7.2 - row * 2.1, 0}, "camFourthPuzzle", 1.6)
        end) },
      -- A lock holds its snake still: pressed, its bolt slides across the snake's number; pressed again, it lets go.
      each(1, 4, function(k)
        local x = (k - 2.5) * 2.3
        return group {
          object("lock" .. k) { at = {x, 2.6, -1.3}, from = "camFourthPuzzle", touch = 0.05,
            plate { points = regular(6, 0.75), depth = 0.4, bevel = 0.06, color = "turquoise" },
            group { at = {0, 0, -0.42}, restDigit(k, 0.7, "ink") } },
          -- Its bolt waits in a slot over the lock, and while the lock holds it drops down across the lock's face, a
          -- broad gold bar over the number: the snake under it is held. It takes no taps, so the lock is still pressed
          -- through it to let go.
          object("puzzleLastLocker" .. k) { at = {x, 4.75, -1.85}, slides = {0, -2.15, 0}, touch = false,
            block { at = {0, -0.3, 0}, size = {2.05, 0.6, 0.2}, color = "gold", glow = 0.45 },
            each({-1, 1}, function(side) return box { at = {side * 0.7, 0, -0.11}, size = {0.22, 0.42, 0.04}, color = "bronze" } end) },
          block { at = {x, 4.2, -1.6}, size = {2.1, 0.95, 0.8}, color = "stone" },
        }
      end),
    } } }
view "camFourthPuzzle" { at = {0, 25, 18}, look = {0, 5, 44} }
view "camPortalKey" { at = {0, 9.6, 31}, look = {0, 9.4, 36} }
view "camActionLastPuzzle" { at = {12, 9, 21}, look = {0, 5.5, 36} }
zoom "fourthPuzzleZoom" { at = {0, 4, 36}, size = {12, 8, 3}, from = "camMain" }
zoom "portalKeyZoom" { at = {0, 9.6, 35}, size = {3, 2.4, 1}, from = "camFourthPuzzle" }
jar "pot36" { at = {-8.5, 0, 33}, shards = {"pot36_1", "pot36_2", "pot36_3"}, from = "camFourthPuzzle" }
jar "pot39" { at = {-27, 0, 60}, shards = {"pot39_1", "pot39_2", "pot39_3"}, from = "camMain" }

-- Before the first lane, how a button works: the one with the first and third places in gold and a plus turns those
-- two drums a quarter on, 0 to 1. It stands clear of the court's view of the first cobra and of the riser's view of
-- the second lane's rests.
object "empRotSymbPuzzle" { at = {lanes[1] + 1, 0, restZ(5) - 3},
  stele { size = {4.6, 6.4, 1} },
  group { at = {0, 4.9, -0.02},
    plate { points = regular(16, 0.75), depth = 0.3, bevel = 0.06, color = "bronze" },
    buttonLegend({1, 3}, true, 1.5) },
  group { at = {0, 3.55, -0.05}, turn = {0, 0, 180}, glyph { sign = "arrow", size = 0.8, coat = 2, color = "gold", glow = 0.3 } },
  each(1, 4, function(k)
    return object("rotSymbPuzzle" .. k) { at = {(k - 2.5) * 1.05, 2.2, -0.08},
      box { size = {0.9, 0.9, 0.1}, color = "pale" },
      group { at = {0, 0, -0.06}, glyph { sign = (k == 1 or k == 3) and "1" or "0", size = 0.6, weight = 0.17, coat = 2, color = "ink" } } }
  end),
}
