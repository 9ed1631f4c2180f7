-- The two kinds of board. Each gives the parts of a board, around the middle of its face.

local colors = { "red", "yellow", "green", "blue" }
local signs = { "fish", "sun", "leaf", "waves" }

local function tileName(o, index) return (#o.values > 10 and "%s%02d" or "%s%d"):format(o.stem, index) end

-- What stands for a free place is not seen, but can be tapped.
local function vacancy(name, at, o, basis)
  return object(name) { at = at, basis = basis, from = o.from, touch = { at = {0, 0, -0.1}, size = {o.step * 0.96, o.step * 0.96, 0.2} } }
end

-- A bar that slides over three columns of slots. `values` gives the tiles as they start, from the bar's top slot on (-1 for
-- none, 0 for a plain stone), `correct` what the bar asks for, and `tracks` the pairs of slots that are joined.
function sliderBoard(o)
  local step, barSlots = o.step, #o.correct
  local columnSlots = (#o.values - barSlots) // 3
  local top = ((barSlots + columnSlots) / 2 - 0.85) * step
  local face = -0.22

  local function place(slot)
    if slot < barSlots then return {-step, top - slot * step, face} end
    local n = slot - barSlots
    return {(n // columnSlots - 1) * step, top - (barSlots + n % columnSlots) * step, face}
  end
  local function groove(from, to) return stroke { at = {0, 0, face}, points = {from, to}, width = step * 0.3, color = "ink" } end
  local function hollow(slot) return patch { at = place(slot), points = regular(16, step * 0.33), color = "ink" } end
  local function stone(slot)
    local name, value = tileName(o, slot), o.values[slot + 1]
    if value < 0 then return vacancy(name, place(slot), o) end
    -- A gold rim says that the stone can be taken.
    return tile(name) { at = place(slot), size = step * 0.7, corners = 16, depth = 0.3, from = o.from,
                        color = colors[value] or "stone", sign = signs[value], ink = value == 2 and "ink" or "white",
                        stroke { at = {0, 0, -0.3}, points = regular(16, step * 0.3), closed = true, width = step * 0.06, coat = 2, color = "gold", glow = 0.3 } }
  end
  local joined = {}
  for _, pair in ipairs(o.tracks) do joined[math.min(pair[1], pair[2]) .. ":" .. math.max(pair[1], pair[2])] = true end
  -- A ridge between two slots of a column that no groove joins.
  local function ridge(slot)
    if joined[slot .. ":" .. (slot + 1)] then return nil end
    local a, b = place(slot), place(slot + 1)
    return box { at = {a[1], (a[2] + b[2]) / 2, face - 0.12}, size = {step * 0.8, step * 0.14, 0.3}, color = "white" }
  end

  local seam = top - (barSlots - 0.5) * step
  local bar = object("SliderHandle" .. o.letter) { slides = {2 * step, 0, 0}, from = o.from,
    touch = { at = {-step * 1.3, (top + seam) / 2 + step * 0.65, -0.1}, size = {step * 1.8, (barSlots + 0.8) * step, 0.2} },
    plate { at = {-step * 1.3, seam + barSlots * step / 2, 0}, size = {step * 1.7, barSlots * step - 0.04}, depth = -face, color = "gold" },
    groove(place(0), {-step, seam + 0.15}),
    -- Beside each slot, the tile that belongs in it.
    each(o.correct, function(value, i)
      return { hollow(i - 1), stone(i - 1),
               tile { at = space.add(place(i - 1), {-step * 0.78, 0, 0}), size = step * 0.52, corners = 16, depth = 0.05,
                      color = colors[value], sign = signs[value], ink = value == 2 and "ink" or "white" } }
    end),
    object("Slider" .. o.letter) { at = {-step, top + step * 0.88, 0}, slider { size = step * 0.72 } },
  }

  -- Over the columns, where the bar stands clear of it at its first stop and hides it at its last, the board's rule:
  -- tap a stone, then a hollow, and it goes there along the grooves; and the bar takes the stones in it to the next column.
  local height = (barSlots + columnSlots + 1.2) * step
  local function stoneMark(x, y, r, color) return patch { at = {x, y, 0}, points = regular(10, r), coat = 2, color = color } end
  local function arrowAt(x, y, angle) return group { at = {x, y, 0}, turn = {0, 0, angle}, glyph { sign = "arrow", size = 0.5, coat = 3, color = "gold" } } end
  local lesson = group { at = {step * 0.68, (seam + top + step * 0.6) / 2, 0.01}, scale = step / 1.75,
    mural { size = {2.9, 4.5}, depth = 0.12, face = "ink", border = "bronze",
      group { at = {0, 0, -0.02},
        stoneMark(-0.92, 1.2, 0.36, "red"),
        stroke { at = {-0.92, 1.2, 0}, points = regular(16, 0.34), closed = true, width = 0.07, coat = 3, color = "gold" },
        glyph { at = {-0.92, 1.85, 0}, sign = 1, size = 0.34, coat = 3, color = "gold" },
        stroke { at = {0, 1.2, 0}, points = {{-0.5, 0}, {0.5, 0}}, width = 0.14, coat = 2, color = "black" },
        arrowAt(0, 1.2, -90),
        stoneMark(0.92, 1.2, 0.36, "black"),
        glyph { at = {0.92, 1.85, 0}, sign = 2, size = 0.34, coat = 3, color = "gold" },
        stroke { points = {{-1.25, 0.35}, {1.25, 0.35}}, width = 0.05, coat = 2, color = "bronze" },
        -- The bar with a stone in it, at one stop and at the next.
        each({-1, 1}, function(side)
          return group { at = {side * 0.9, -0.95, 0},
            patch { points = rectangle(0.55, 1.7, 0.05), coat = 2, color = "gold" },
            patch { at = {0, 0.4, 0}, points = regular(8, 0.2), coat = 3, color = "red" },
            patch { at = {0, -0.4, 0}, points = regular(8, 0.2), coat = 3, color = "black" } }
        end),
        arrowAt(0, -0.95, -90) } } }

  return {
    lesson,
    panel { at = {-step * 0.3, 0, 0}, size = {step * 4.2, height}, depth = 0.3 },
    track { at = {-step, top + step * 0.88, 0}, to = {2 * step, 0}, stops = 3, width = 0.2 },
    plate { at = {0, seam - columnSlots * step / 2, 0}, size = {step * 3.1, columnSlots * step - 0.04}, depth = -face, color = "dark", tone = 1.15 },
    each(-1, 1, function(column) return groove({column * step, seam - 0.15}, {column * step, seam - step / 2}) end),
    each(o.tracks, function(pair) return groove(place(pair[1]), place(pair[2])) end),
    each(barSlots, #o.values - 1, function(slot) return { hollow(slot), stone(slot) } end),
    each(barSlots, #o.values - 2, function(slot) return (slot - barSlots) % columnSlots < columnSlots - 1 and ridge(slot) end),
    bar,
  }
end

-- Tiles glide 0.2 local units a second. At this scale they cross a cell before their button is up again.
function waveScale(o) return 14 * o.step end

-- A square grid between four buttons, over the parking cells of its blockers. `values` gives the tiles as they start,
-- parking cells first (-1 for a blocker, 0 for none), and `correct` the number that a cell asks for.
function waveBoard(o)
  local step, parked = o.step, #o.values - o.side * o.side
  local reach, middle = o.side * step / 2 + 0.85, step / 2 + 0.2
  -- Two tiles that change places are lifted along their x axes.
  local outwards = {0, 90, 0}

  local function place(index)
    if index < parked then return {(index - (parked - 1) / 2) * step, middle - reach - 1 - step / 2, 0} end
    return space.add(cell(index - parked, o.side, o.side, step), {0, middle, 0})
  end
  local function bed(index)
    local wanted = o.correct[index]
    return group { at = place(index),
      patch { points = rectangle(step * 0.96, step * 0.96, step * 0.08), color = colors[wanted] or (index < parked and "bronze" or "dark") },
      patch { points = rectangle(step * 0.76, step * 0.76, step * 0.06), coat = 2, color = "ink" },
      wanted and glyph { sign = wanted, size = step * 0.5, coat = 3, color = colors[wanted] } }
  end
  local function stone(index)
    local name, value = tileName(o, index), o.values[index + 1]
    if value == 0 then return vacancy(name, place(index), o, outwards) end
    return tile(name) { at = place(index), basis = outwards, size = step * 0.74, corners = value < 0 and 8 or 4, from = o.from,
                        color = colors[value] or "turquoise", sign = value < 0 and "cross" or value, ink = value == 2 and "ink" or "white" }
  end

  -- In a corner, what a press does: every numbered tile goes on by one cell, whatever its number, not to the wall.
  local function ghostAndTile(x, y, value)
    return { patch { at = {x - 0.5, y, 0}, points = rectangle(0.44, 0.44), color = "ink" },
             patch { at = {x, y, 0}, points = rectangle(0.44, 0.44), color = "ink" },
             stroke { at = {x, y, 0}, points = rectangle(0.36, 0.36), closed = true, width = 0.04, coat = 2, color = colors[value] },
             patch { at = {x - 0.5, y, 0}, points = rectangle(0.36, 0.36), coat = 2, color = colors[value] },
             glyph { at = {x - 0.5, y, 0}, sign = value, size = 0.26, coat = 3, color = value == 2 and "ink" or "white" },
             stroke { at = {x, y, 0}, points = {{-0.08, 0}, {0.12, 0}}, width = 0.06, coat = 3, color = "gold" },
             patch { at = {x, y, 0}, points = {{-0.16, 0}, {-0.02, 0.1}, {-0.02, -0.1}}, coat = 3, color = "gold" } }
  end
  local lesson = group { at = {-reach + 0.8, middle + reach + 0.05, -0.02}, scale = 1.2,
    ghostAndTile(-0.05, 0.26, 1), ghostAndTile(0.95, 0.26, 2), ghostAndTile(0.45, -0.26, 3) }
  -- Beside the tray, what a blocker does: a tap takes it, a tap on a free cell puts it there.
  local trayY = middle - reach - 1 - step / 2
  local trayLesson = group { at = {-reach + 0.45, trayY - 0.1, -0.02}, scale = 1.4,
    patch { points = rectangle(0.42, 0.42), color = "turquoise" },
    glyph { sign = "cross", size = 0.3, coat = 2, color = "white" },
    group { at = {0.5, 0.42, 0}, turn = {0, 0, -45}, glyph { sign = "arrow", size = 0.36, coat = 2, color = "gold" } },
    patch { at = {0.95, 0.85, 0}, points = rectangle(0.42, 0.42), color = "ink" },
    stroke { at = {0.95, 0.85, 0}, points = rectangle(0.42, 0.42), closed = true, width = 0.04, coat = 2, color = "turquoise" } }
  return {
    panel { size = {2 * reach + 1.5, 2 * reach + step + 2.1}, depth = 0.3 },
    lesson, trayLesson,
    each(0, #o.values - 1, function(index) return { bed(index), stone(index) } end),
    each({270, 0, 180, 90}, function(angle, i)
      return button(("WaveButton%s_%d"):format(o.letter, i - 1)) { at = space.add(clock(angle, reach), {0, middle, 0}), turn = {0, 0, -angle},
        size = 1.3, depth = 0.4, sign = "arrow", color = "gold", from = o.from, touch = 0.1 }
    end),
  }
end
