-- Inside the three floors. Each holds, on its left, a board of nine buttons over a slider, and on its right a panel of
-- lit stones whose picture changes about once a second. The board keeps one layout for each rest of its slider: laid
-- out rest by rest as the panel's pictures follow one another, in the panel's own order, it is solved. A worked example
-- beside each board shows the rule with another figure. The first floor's board lowers the screen before the column
-- that turns the top level; the other two raise a gate key out of the floor at the back. What does so also lights a
-- green lamp in a window over the board, so that a board shows when it is done.

local cz = centre[3]
local pitch = 1.9

-- The board's stele is kept low enough under the ceiling to bear the window of its lamp, whose middle stands here
-- on the board's wall, over its buttons.
local steleHeight = 8
local lampAt = {1.3, steleHeight + 0.95, 0.25}
local function lamp() return plate { points = regular(10, 0.3), depth = 0.12, bevel = 0.03, color = 0x8CFF70, glow = 1 } end

-- The board of floor `f`, in the floor, and where a point of it lies in the floor.
local function boardAt(f)
  local h = tiers[f].half
  return {-(h - 2), 0, h * 0.3}
end
local function onBoard(f, p)
  local b = boardAt(f)
  return {b[1] - p[3], b[2] + p[2], b[3] + p[1]}
end

-- The lamp, as it looks from a thing at `holder` in the floor that moves it by `rise` into its window.
local function lampOn(f, holder, rise)
  local at = onBoard(f, lampAt)
  return group { at = {at[1] - holder[1], at[2] - holder[2] - rise, at[3] - holder[3]}, turn = -90,
    lamp() }
end

-- The first floor's lamp stands in its window from the start, behind a dark shutter that the screen takes down with it.
local function shutterOn(f, holder)
  local at = onBoard(f, {lampAt[1], lampAt[2], lampAt[3] - 0.2})
  return group { at = {at[1] - holder[1], at[2] - holder[2], at[3] - holder[3]}, turn = -90,
    box { size = {0.72, 0.7, 0.06}, color = "black" } }
end

-- Cell k of a 3 x 3 grid, row by row from the top left.
local function cellAt(k, step)
  local c, r = (k - 1) % 3, (k - 1) // 3
  return (c - 1) * step, (1 - r) * step
end

-- Rows for `pattern` from a list of lit cells; `missing` cells are left out.
local function rows(lit, missing)
  local marks = {}
  for k = 1, 9 do marks[k] = "." end
  for _, k in ipairs(lit) do marks[k] = "#" end
  for _, k in ipairs(missing or {}) do marks[k] = " " end
  return { table.concat(marks, "", 1, 3), table.concat(marks, "", 4, 6), table.concat(marks, "", 7, 9) }
end

-- The rule, worked with another figure, top to bottom: each rest of the slider, numbered by pips, holds the next
-- picture of a sequence, and the last leads round to the first.
local function workedExample(sequence)
  local n = #sequence
  local gap = 1.7
  local top = (n - 1) / 2 * gap
  return group {
    mural { size = {2.8, n * gap + 1.2}, depth = 0.25, face = "sand", border = "bronze" },
    -- Watch the panel a while: its pictures follow one another.
    glyph { at = {-0.45, top + 0.95, -0.3}, sign = "eye", size = 0.5, color = "ink" },
    glyph { at = {0.45, top + 0.95, -0.3}, sign = "hourglass", size = 0.5, color = "ink" },
    each(sequence, function(lit, i)
      local y = top - (i - 1) * gap
      return group { at = {-0.25, y, -0.3},
        plate { size = {1.25, 1.25}, depth = 0.05, color = "slate" },
        group { at = {0, 0, -0.06}, pattern { rows = rows(lit), step = 0.38, on = "gold", off = "dark" } },
        pips { at = {1.0, 0, 0}, count = i, size = 0.38, color = "ink" },
        i < n and group { at = {0, -gap / 2, 0}, turn = {0, 0, -90}, glyph { sign = "arrow", size = 0.4, color = "red" } } or nil }
    end),
    -- Round from the last back to the first.
    stroke { at = {0, 0, -0.3}, points = {{-0.95, -top}, {-1.2, -top}, {-1.2, top}, {-0.95, top}}, width = 0.1, color = "red" },
  }
end

-- A floor's board on a standing slab: the nine buttons, the slider in its track with its rests numbered, and the
-- worked example beside them.
local function board(o)
  local f, rests = o.floor, o.rests
  -- The script moves the slider from end to end in three and a third units of drag: seen from its viewpoint, this
  -- much travel keeps it under the finger.
  local travel = 5.4
  return group {
    stele { at = {-0.6, 0, 0.2}, size = {11, steleHeight, 1.6}, color = "stone" },
    group { at = {1.3, 0, 0},
      panel { at = {0, 4.55, -0.05}, size = {6.4, 6.9} },
      each(1, 9, function(k)
        local x, y = cellAt(k, 1.7)
        return object("empG" .. k .. "Floor" .. f) { at = {x, 5.3 + y, -0.35},
          button("floor" .. f .. "g" .. k) { size = 1.4, corners = 4, color = "bronze", from = o.from } }
      end),
      group { at = {-travel / 2, 2.1, -0.35},
        track { to = {travel, 0}, stops = rests + 1, width = 0.4 },
        each(0, rests, function(i)
          return pips { at = {travel * i / rests, -0.62, 0}, count = i + 1, size = 0.36, color = "pale" }
        end),
        object("empSliderFloor" .. f) { at = {0, 0, -0.1},
          slider("sliderFloor" .. f) { size = 0.95, depth = 0.5, slides = {travel, 0, 0}, from = o.from, touch = 0.35 } } } },
    group { at = {-3.9, 4.75, -0.05}, workedExample(o.example) },
    -- The lamp's window on the stele's top: dark until the board is solved.
    group { at = {lampAt[1], steleHeight + 0.6, 0},
      each({-1, 1}, function(s) return block { at = {s * 0.5, 0, 0.25}, size = {0.3, 0.7, 0.9}, bevel = 0.04, color = "pale" } end),
      block { at = {0, 0.7, 0.25}, size = {1.3, 0.14, 0.9}, bevel = 0.04, color = "pale" },
      box { at = {0, 0.35, 0.55}, size = {0.72, 0.72, 0.1}, color = "black" } },
    o.extra,
  }
end

-- A floor's panel of stones on its slab, with `marks` around it.
local function hintPanel(o)
  local y = 5.6
  return group {
    stele { at = {0, 0, 0.2}, size = {9.4, 9.2, 1.6}, color = "stone" },
    panel { at = {0, y, -0.05}, size = {6, 6} },
    each(o.cells, function(k)
      local x, dy = cellAt(k, 1.7)
      return object(o.stem .. k) { at = {x, y + dy, -0.35},
        plate { points = regular(12, 0.68), depth = 0.25, bevel = 0.08, color = "pale", glow = 0.05 } }
    end),
    -- A stone that has cracked and gone dull lights no more: the picture that would light it shows without it.
    each(o.missing or {}, function(k)
      local x, dy = cellAt(k, 1.7)
      return group { at = {x, y + dy, -0.35},
        plate { points = regular(12, 0.68), depth = 0.25, bevel = 0.08, color = "stone", tone = 0.8 },
        stroke { at = {0, 0, -0.26}, points = k % 2 == 0 and {{-0.55, 0.3}, {-0.2, 0.08}, {0.02, 0.22}, {0.3, -0.12}, {0.6, -0.22}}
                                                      or {{-0.3, 0.58}, {-0.05, 0.2}, {-0.2, -0.1}, {0.12, -0.35}, {0.2, -0.62}},
                 width = 0.08, coat = 2, color = "ink" } }
    end),
    -- Which way the picture goes round.
    o.clockwise and group { at = {0, y, -0.3},
      stroke { points = arc(3.55, 20, 340), width = 0.2, color = "red" },
      group { turn = {0, 0, -340}, plate { at = {0, 3.55, 0}, points = {{-0.4, 0.45}, {0.4, 0}, {-0.4, -0.45}}, depth = 0.05, color = "red" } } } or nil,
    -- Watched a while, the panel shows this many pictures one after another, and then the first again.
    glyph { at = {-2.8, 1.6, -0.05}, sign = "eye", size = 0.7, color = "ink" },
    glyph { at = {-1.75, 1.6, -0.05}, sign = "hourglass", size = 0.7, color = "ink" },
    pips { at = {2.4, 1.6, -0.05}, count = o.pictures, size = 0.7, color = "ink" },
  }
end

-- A gate key on its riser, sunk into a pit at the back of a floor until the floor's board is solved.
local function keyRiser(o)
  return group {
    each({-1, 1}, function(side)
      return { block { at = {side * 1.4, 0, 0}, size = {0.6, 3.6, 3.4}, color = "pale" },
               block { at = {0, 0, side * 1.4}, size = {2.2, 3.6, 0.6}, color = "pale" } }
    end),
    object(o.holder) { at = {0, 0, 0},
      object(o.riser) { slides = {0, 3.6, 0},
        block { at = {0, 0, 0}, size = {2, 0.3, 2}, color = "stone" },
        o.lamp,
        item(o.key) { at = {0, 1.5, 0}, scale = 0.9, pose = {0, 0, 0, -28.3, 203.48, -28.64, 14}, from = o.from, alike = "gateKey",
          key { stone = "red" } } } },
  }
end

-- A low kerb round the shaft where it passes through a floor.
local function shaftKerb()
  return each({{0, 2.6, 5.2, 0.4}, {0, -2.6, 5.2, 0.4}, {2.6, 0, 0.4, 5.2}, {-2.6, 0, 0.4, 5.2}}, function(k)
    return block { at = {k[1], 0, k[2]}, size = {k[3], 0.9, k[4]}, color = "pale" }
  end)
end

-- One floor: its room's floor, the board on the left wall, the panel on the right, the back, and the viewpoints.
local function floor(o)
  local f, t = o.floor, tiers[o.floor]
  local h = t.half
  local mid = "camTempleFloor" .. f .. "InsideMid"
  local left, right = "camTempleFloor" .. f .. "InsideLeft", "camTempleFloor" .. f .. "InsideRight"
  local along = h * 0.3
  return group { at = {0, t.base, cz},
    -- The upper floors stand on the roof below, around the shaft.
    f == 1 and paving { at = {0, 0.04, 0}, size = {h * 2 - 2.4, h * 2 - 2.4}, worn = 0.05, bed = "rows" } or shaftKerb(),
    each({-1, 1}, function(s) return brazier { at = {s * (h - 3), 0, -(h - 4)} } end),
    view(mid) { at = {0, 6, -(h - 2.2)}, look = {0, 4.5, h} },
    group { at = boardAt(f), turn = -90,
      board { floor = f, rests = o.rests, from = left, example = o.example, extra = o.boardExtra },
      view(left) { at = {-0.4, 5.6, -11.5}, look = {-0.4, 4.8, 0} },
      zoom(o.leftZoom) { at = {-0.6, 4.8, -1.2}, size = {11, 9, 1.6}, from = mid } },
    group { at = {h - 2, 0, along}, turn = 90,
      hintPanel { stem = o.panel, cells = o.cells or {1, 2, 3, 4, 5, 6, 7, 8, 9}, missing = o.missing, clockwise = o.clockwise,
                  pictures = o.rests + 1 },
      view(right) { at = {0, 5.8, -10}, look = {0, 5.4, 0} },
      zoom(o.rightZoom) { at = {0, 4.8, -1.2}, size = {9.4, 9, 1.6}, from = mid } },
    group { at = o.backAt or {0, 0, h - 4}, o.back },
    o.extra,
  }
end

floor { floor = 1, rests = 2, panel = "level1HintPanelButton", leftZoom = "floor1InsideLeftZoom", rightZoom = "floor1InsideRightZoom",
  example = {{1, 4, 7}, {2, 5, 8}, {3, 6, 9}},
  -- Aside from the way through the middle, which the stairs down from the top take.
  backAt = {-8, 0, 13},
  -- Its lamp is lit from the start, behind the shutter.
  boardExtra = group { at = lampAt, lamp() },
  back = group {
    -- The column that turns the top level, behind a screen that sinks away once the board is solved.
    turningColumn { at = {0, 0, 0.5}, level = 4, name = "columnFloorRotate4", holder = "empColumnFloor4Rotate", from = "camTempleFloor1InsideColumn" },
    object "empFloor1ColumnRevealer" { at = {0, 0, -2.8},
      object "floor1ColumnRevealer" { slides = {0, -8.2, 0}, eased = true,
        block { size = {6, 8, 0.8}, color = "stone" }, glyph { at = {0, 4.6, -0.42}, sign = "sun", size = 2.4, color = "pale", tone = 0.8 },
        shutterOn(1, {-8, 0, 10.2}) } },
    zoom "floor1InsideMiddleZoom" { at = {0, 4, -2}, size = {6, 8, 2}, from = "camTempleFloor1InsideMid" },
    view "camTempleFloor1InsideColumn" { at = {0, 7.2, -11}, look = {0, 5, 0.5} },
    view "camActionColumn" { at = {5, 7.5, -13}, look = {0, 4, -2.8} },
  },
}

floor { floor = 2, rests = 3, panel = "level3HintPanelButton", leftZoom = "floor2InsideLeftZoom", rightZoom = "floor2InsideRightZoom",
  example = {{1, 2}, {3, 6}, {8, 9}, {4, 7}}, clockwise = true,
  back = group {
    keyRiser { holder = "empLevel2KeyRiser", riser = "level2KeyRiser", key = "key1", from = "camTempleFloor2InsideMidKey",
               lamp = lampOn(2, {0, 0, tiers[2].half - 4}, 3.6) },
    zoom "floor2InsideMidZoom" { at = {0, 3, 0}, size = {5, 6, 5}, from = "camTempleFloor2InsideMid" },
    view "camTempleFloor2InsideMidKey" { at = {0, 7, -7.5}, look = {0, 4.2, 0} },
    view "camTempleFloor2InsideLeftAction" { at = {-6, 7, -8}, look = {0, 2.5, 0} },
  },
}

floor { floor = 3, rests = 3, panel = "level2HintPanelButton", leftZoom = "floor3InsideLeftZoom", rightZoom = "floor3InsideRightZoom",
  example = {{1, 2}, {3, 6}, {8, 9}, {4, 7}}, clockwise = true, cells = {1, 2, 4, 5, 7, 8, 9}, missing = {3, 6},
  boardExtra = group {
    each({{-2.2, 7.7}, {4.8, 7.7}, {-2.2, 1.4}, {4.8, 1.4}}, function(p, i)
      return object("floor3ActivePuzzle" .. i) { at = {p[1], p[2], -0.1}, block { size = {0.6, 0.5, 0.3}, color = "stone" } }
    end) },
  back = group {
    keyRiser { holder = "empLevel3KeyRiser", riser = "level3KeyRiser", key = "key2", from = "camTempleFloor3InsideMidKey",
               lamp = lampOn(3, {0, 0, tiers[3].half - 4}, 3.6) },
    zoom "floor3InsideMiddleZoom" { at = {0, 3, 0}, size = {5, 6, 5}, from = "camTempleFloor3InsideMid" },
    view "camTempleFloor3InsideMidKey" { at = {0, 7, -6.5}, look = {0, 4.2, 0} },
    view "camTempleFloor3InsideLeftAction" { at = {-4, 7, -6.5}, look = {0, 2.5, 0} },
  },
}
