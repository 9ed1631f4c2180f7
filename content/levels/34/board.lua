-- Before the middle temple: the board of ten key slots on its lectern, east of the door, and the three turning columns
-- west of it, under the ball on the temple's roof.

-- The board ----------------------------------------------------------------------------------------------------------------

local boardAt = {5.5, 0, 62}
local slope = 40
local face = {0, 3.6, -0.3}

group { at = boardAt, scale = 0.8,
  block { at = {0, 0, 1.1}, size = {9.6, 1.8, 2.6}, color = "stone", bevel = 0.15 },
  sandDrift { at = {0, 0, 2.6}, turn = 180, length = 8, height = 0.8, reach = 1.6 },
  group { at = face, turn = {slope, 0, 0},
    mural { size = {9.4, 4.8}, depth = 0.5, face = "slate", border = "bronze" },
    object "empSegment" { at = {0, 0, 0},
      each({1, 2, 3, 4, 5, 6, 9, 10}, function(n)
        local c = slotCell(n)
        return object("segment" .. n) { at = {c[1], c[2] + 0.62, -0.3}, slides = {0, 0, -0.25},
          block { size = {0.9, 0.14, 0.3}, color = "gold", glow = 0.5 } }
      end) },
    each({7, 8}, function(n)
      local c = slotCell(n)
      return object("empsegment" .. n) { at = {0, 0, 0},
        object("segment" .. n) { at = {c[1], c[2] + 0.62, -0.3}, slides = {0, 0, -0.25},
          block { size = {0.9, 0.14, 0.3}, color = "gold", glow = 0.5 } } }
    end),
    each(1, 10, function(n)
      local c = slotCell(n)
      return {
        socket("segmentClicker" .. n) { at = {c[1], c[2], -0.28}, size = 1, corners = 12, from = "camCenterTemplePuzzle",
                                         touch = { at = {0, 0, -0.3}, size = {1.35, 1.35, 0.8} } },
        item("item_placedKey" .. n) { at = {c[1], c[2] - 0.05, -0.45}, scale = 0.42, pose = {0, 0, 0, -151.9, 17, -24.9, 35},
                                      alike = "key", key {} },
        glyph { at = {c[1] + 0.62, c[2] - 0.42, -0.28}, sign = n, size = 0.32, color = "pale" },
      }
    end),
  },
}
view "camCenterTemplePuzzle" { at = {5.5, 9.6, 54.6}, look = {5.5, 4.9, 61.5} }
zoom "centerTempleZoomInFrontPuzzle" { at = {5.5, 2, 62}, size = {8, 4, 3.2}, from = "camCenterTempleFront" }

-- The columns ----------------------------------------------------------------------------------------------------------------

-- Each segment turns half round between its two ends, and carries on opposite faces the two buttons of one pillar: the
-- one that lowers it shows a downward arrow, the one that raises it an upward arrow. From the ball the columns stand as
-- the field does: the left column for the right-hand pillars, the top segment for the far row.
local columnZ = 56
local segmentHeights = {10.2, 7.4, 4.6}
local columns = {
  { holder = "empColumnLeft", x = -5, stem = "leftColumnRotate", order = {1, 2, 3}, buttons = {1, 4, 7} },
  { holder = "empColumnMid", x = -9, stem = "centerColumnRotate", order = {3, 2, 1}, buttons = {2, 5, 8} },
  { holder = "empColumnRight", x = -13, stem = "rightColumnRotate", order = {1, 2, 3}, buttons = {3, 6, 9} },
}

-- Over each button, the pillar that it moves: a map of the field drawn as the goal by the path draws it, the near row
-- at the bottom, that pillar lit; the key's pillar and the note's carry their signs beside it, as on the goal. Buttons
-- 1 to 9 move the pillars from the near right to the far left, a row at a time.
local function pillarMap(index)
  local rows = {"...", "...", "..."}
  local i = index - 1
  local r, c = 3 - i // 3, 3 - i % 3
  rows[r] = rows[r]:sub(1, c - 1) .. "#" .. rows[r]:sub(c + 1)
  local sign = index == 1 and "key" or index == 7 and "page" or nil
  return group { at = {0, 0.9, -0.02},
    plate { size = {0.7, 0.64}, depth = 0.04, color = "ink" },
    group { at = {0, 0, -0.04}, pattern { rows = rows, step = 0.2, on = "gold", off = "stone", corners = 4 } },
    -- The beam works a button only while it rests on it: the sand glass.
    glyph { at = {-0.78, 0, -0.04}, sign = "hourglass", size = 0.5, weight = 0.16, color = "ink" },
    sign and glyph { at = {0.78, 0, -0.04}, sign = sign, size = 0.5, color = "trim", tone = 0.8 } or nil }
end

local function pillarButton(name, lowers)
  return button(name) { size = 1.85, corners = 12, color = lowers and "bronze" or "turquoise", solid = true,
    glyph { at = {0, 0, -0.58}, turn = {0, 0, lowers and 180 or 0}, sign = "arrow", size = 1.1, coat = 2, color = "gold", glow = 0.5 } }
end

-- Each column is turned to face the ball, so that the beam falls square on its buttons and not on its side.
local ballAt = {-9, 69.2}
for _, column in ipairs(columns) do
  object(column.holder) { at = {column.x, 0, columnZ}, turn = math.deg(math.atan(ballAt[1] - column.x, ballAt[2] - columnZ)),
    block { size = {3, 2.4, 3}, color = "dark", tone = 1.1 },
    cylinder { at = {0, 2.4, 0}, radius = 0.5, height = 9.6, sides = 8, color = "stone" },
    each(1, 3, function(k)
      local number, index = column.order[k], column.buttons[k]
      local name = column.stem .. number
      return object(name) { at = {0, segmentHeights[k] - 1.25, 0}, turns = {0, 180, 0}, solid = true,
        block { size = {2.4, 2.5, 2.4}, color = "pale", bevel = 0.12 },
        -- Towards the ball at one end, and away from it at the other.
        group { at = {0, 1.25, 1.25}, turn = 180, group { at = {0, -0.35, 0}, pillarButton("HitButton" .. index, true) }, pillarMap(index) },
        group { at = {0, 1.25, -1.25}, group { at = {0, -0.35, 0}, pillarButton("HitButtonDown" .. index, false) }, pillarMap(index) },
      }
    end),
  }
end
-- Over the columns, on their lintel, the button that turns them all round.
-- Under them and beyond them, seen from the ball, a court of paving that the beam strikes between them.
object "columnCourt" { at = {-9, 0.03, columnZ - 9}, solid = true,
  paving { size = {15, 22}, worn = 0.2 } }
block { at = {-9, 12, columnZ}, size = {12.5, 1.2, 1.6}, color = "stone", bevel = 0.1 }
each({-15, -3}, function(x) return block { at = {x, 0, columnZ}, size = {0.8, 12, 0.8}, color = "stone" } end)
group { at = {-9, 12.6, columnZ + 0.85}, turn = 180,
  button "HitButtonUp" { size = 1.5, corners = 12, color = "gold", solid = true,
    -- It turns every segment over, so that the other button of each faces the ball: raise, then lower, and back.
    glyph { at = {0, 0, -0.58}, sign = "bothWays", size = 1.2, coat = 2, color = "ink" },
    glyph { at = {-0.17, -0.04, -0.58}, sign = "arrow", size = 0.42, coat = 2, color = "ink" },
    glyph { at = {0.17, -0.04, -0.58}, turn = {0, 0, 180}, sign = "arrow", size = 0.42, coat = 2, color = "ink" } } }
view "camCenterTempleFrontAction" { at = {-0.5, 7, 60}, look = {0, 4, 68} }
