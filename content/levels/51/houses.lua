-- The two houses beyond the bridge. The left one opens when its door is pulled down; inside, the first board of
-- turning panels on the left wall uncovers the second on the right wall, and the second opens the little doors of the
-- key's niche between them. The door key opens the right house, where the third board frees the portal key.

-- A board of turning panels, written facing -z: `size` panels a side, `marked` the panels that must come onto the gold
-- rings of `targets` (cells as {column, row}), `names(k)` the k-th panel, `button(k)` the k-th button, `circles` the
-- rings. A button turns the four panels around it a quarter, clockwise.
local function board(o)
  local n, step = o.size, 2
  local function cell(column, row) return {(column - (n - 1) / 2) * step, ((n - 1) / 2 - row) * step, 0} end
  local marked = {}
  for _, k in ipairs(o.marked) do marked[k] = true end
  local looks = { panel { at = {0, 0, 0.25}, size = {n * step + 1.2, n * step + 1.2} } }
  for i, target in ipairs(o.targets) do
    local p = cell(target[1], target[2])
    table.insert(looks, object(o.circles[i]) { at = {p[1], p[2], -0.05},
      disc { radius = step * 0.5, hole = step * 0.42, depth = 0.08, sides = 20, color = "gold", glow = 0.4 } })
  end
  for k = 1, n * n do
    local row, column = (k - 1) // n, (k - 1) % n
    local p = cell(column, row)
    table.insert(looks, object(o.names(k)) { at = {p[1], p[2], -0.1},
      -- The plain panels are each of their own grey, so that a turn of four of them shows where each one went.
      tile { size = step * 0.8, corners = 4, color = marked[k] and "turquoise" or "pale", sign = marked[k] and "star" or false,
             ink = marked[k] and "gold" or "ink", glow = marked[k] and 0.25 or 0, tone = marked[k] and 1 or 0.72 + 0.07 * ((k * 5) % 6) } })
  end
  for k = 1, (n - 1) * (n - 1) do
    local row, column = (k - 1) // (n - 1), (k - 1) % (n - 1)
    local p = cell(column + 0.5, row + 0.5)
    table.insert(looks, button(o.button(k)) { at = {p[1], p[2], -0.6}, localTurn = {0, 180, 0}, size = 0.7, color = "gold", from = o.from,
      glyph { at = {0, 0, -0.56}, sign = "clockwise", size = 0.5, color = "ink" } })
  end
  return object(o.name) { at = o.at, turn = o.turn, localScale = 100, basis = {0, -90, 0}, looks }
end
local function numbered(stem) return function(k) return stem .. k end end

-- The front of a house, facing -z at its origin, with a doorway 6 wide and 8 high. Behind its door, a stop rings the
-- doorway: it closes the chinks around the door, and hides the room from outside while the door is shut.
local function house(o)
  return group { at = o.at,
    wall { at = {0, 0, 0}, size = {24, 11, 1.4}, openings = {{6.2, 8.2}}, course = 3.6 },
    each({-1, 1}, function(side) return box { at = {side * 5.2, 4.3, 0.1}, size = {4.8, 8.6, 0.3}, color = "stone" } end),
    box { at = {0, 9.4, 0.1}, size = {15.2, 3.2, 0.3}, color = "stone" },
    wall { at = {-12, 0, 9}, turn = -90, size = {18, 11, 1.4}, course = 3.6 },
    wall { at = {12, 0, 9}, turn = 90, size = {18, 11, 1.4}, course = 3.6 },
    wall { at = {0, 0, 18}, turn = 180, size = {24, 11, 1.4}, course = 3.6 },
    roof { at = {0, 11, 9}, size = {26, 4, 20} },
    paving { at = {0, 0.02, 9}, size = {23, 17}, stone = 5 },
    o.inside }
end

house { at = {-20, 0, 44}, inside = {
  view "camLeftInside" { at = {0, 6.5, 2}, look = {0, 5, 18} },
  board { name = "r1Holder", at = {-7.4, 5.5, 17.2}, size = 3, marked = {7, 9}, targets = {{2, 0}, {1, 1}},
          names = numbered("rotator1_"), button = numbered("rotator1b"), circles = {"rotator1Circle1", "rotator1Circle2"}, from = "camLeftRotator" },
  view "camLeftRotator" { at = {-7.4, 5.5, 9}, look = {-7.4, 5.5, 17} },
  zoom "insideLeftLeftZoom" { at = {-7.4, 5.5, 16.8}, size = {7.5, 7.5, 1.5}, from = "camLeftInside" },
  board { name = "r2Holder", at = {7.4, 5.5, 17.2}, size = 3, marked = {2, 8, 9}, targets = {{2, 0}, {1, 1}, {2, 1}},
          names = numbered("rotator2_"), button = numbered("rotator2b"), circles = {"rotator2Circle1", "rotator2Circle2", "rotator2Circle3"}, from = "camRightRotator" },
  -- The slab over the second board, until the first is solved: its arrow points across the room to the first board.
  object "hiderLeft" { at = {7.4, 1.4, 16.2}, slides = {0, -8.6, 0}, eased = true, block { size = {7.8, 8.4, 0.8}, color = "stone", top = "snow" },
    frame { at = {0, 4.2, -0.45}, size = {6.4, 6.6}, width = 0.3, depth = 0.2, color = "dark" },
    glyph { at = {0, 5.2, -0.45}, turn = {0, 0, 90}, sign = "arrow", size = 1.8, color = "pale" },
    glyph { at = {0, 2.8, -0.45}, sign = "star", size = 1.2, color = "pale" } },
  view "camRightRotator" { at = {7.4, 5.5, 9}, look = {7.4, 5.5, 17} },
  view "camRotatorAction" { at = {-2, 7, 5}, look = {6, 5, 17} },
  zoom "insideLeftRightZoom" { at = {7.4, 5.5, 15.6}, size = {7.5, 7.5, 1.5}, from = "camLeftInside" },
  -- The key's niche in the back wall, between the boards, behind two little doors: the key hangs on the niche's dark
  -- back, between it and the doors.
  group { at = {0, 4, 17.2},
    block { at = {0, -4, 0.3}, size = {3.6, 8.6, 1}, color = "stone" },
    object "empHandle2Holder" { object "handle2Base" { at = {0, 0, -0.3},
      box { at = {0, 0, 0.5}, size = {2.8, 2.8, 1}, color = "dark" },
      each({-1, 1}, function(s) return box { at = {s * 1.3, 0, -0.4}, size = {0.2, 2.8, 0.8}, color = "stone" } end),
      box { at = {0, 1.3, -0.4}, size = {2.8, 0.2, 0.8}, color = "stone" },
      box { at = {0, -1.3, -0.4}, size = {2.8, 0.2, 0.8}, color = "stone" },
      object "handle2door1" { at = {-1.35, 0, -0.95}, turns = {0, 100, 0}, eased = true, box { at = {0.68, 0, 0}, size = {1.35, 2.7, 0.3}, color = "bronze" } },
      object "handle2door2" { at = {1.35, 0, -0.95}, turns = {0, -100, 0}, eased = true, box { at = {-0.68, 0, 0}, size = {1.35, 2.7, 0.3}, color = "bronze" } } } },
    item "item_Key" { at = {0, 0.25, -0.55}, pose = {0, 0, 0, -57.5, -123.1, -62.2, 18}, from = "camKey", scale = 0.7, key {} } },
  view "camKey" { at = {0, 5, 11}, look = {0, 4, 17} },
  view "camActionKey" { at = {0, 6, 7}, look = {0, 4, 17} },
  zoom "insideLeftMidZoom" { at = {0, 4, 16.5}, size = {3.4, 4, 2}, from = "camLeftInside" },
} }

house { at = {20, 0, 44}, inside = {
  board { name = "r3Holder", at = {-2, 5.5, 17.2}, size = 4, marked = {3, 6, 8, 13}, targets = {{2, 1}, {1, 2}, {2, 2}, {3, 3}},
          names = numbered("rotator3_"), button = numbered("rotator3b"),
          circles = {"rotator3Circle1", "rotator3Circle2", "rotator3Circle3", "rotator3Circle4"}, from = "camRotator3" },
  view "camRotator3" { at = {0.3, 5.5, 2}, look = {0.3, 5.2, 17} },
  -- The portal key's niche beside the board, in full view of it.
  group { at = {4.8, 4, 17.2}, block { at = {0, -4, 0.3}, size = {3.6, 8.6, 1}, color = "stone" },
    item "item_Portalkey" { at = {0, 0, -0.2}, pose = {0, 0, 0, -25.495, 100.191, -160.275, 17.5}, from = "camRotator3", scale = 0.8, portalKey {} },
    object "door3" { at = {0, 0, -0.8}, slides = {0, 3.6, 0}, eased = true, box { size = {3, 3.4, 0.4}, color = "bronze" } } },
} }

-- Both doors, in the fronts of the houses.
object "Empty87" {
  object "doorRight" { at = {20, 0, 43.6}, slides = {6.4, 0, 0}, eased = true, door { size = {6, 8, 0.6} } },
  object "doorLeft" { at = {-20, 0, 43.6}, slides = {0, -7.8, 0}, from = "camLeftDoor", touch = 0.2,
    door { size = {6, 8, 0.6} }, group { at = {0, 4.4, -0.4}, grip { length = 2.4 } },
    -- It sinks into the ground: the arrows say which way to pull it.
    each({2.6, 6.4}, function(y) return glyph { at = {0, y, -0.35}, sign = "arrow", turn = {0, 0, 180}, size = 1.5, color = "pale" } end) },
}
view "camLeftDoor" { at = {-22, 6, 29.5}, look = {-20, 4.2, 44} }
view "camRightDoor" { at = {20, 5.5, 32}, look = {21, 4.2, 44} }
zoom "portalLeftZoom" { at = {-20, 5, 43}, size = {24, 10, 2}, from = "camOverBridge2" }
zoom "portalRightZoom" { at = {20, 5, 43}, size = {24, 10, 2}, from = "camOverBridge2" }
zoom "insideLeftZoom" { at = {-20, 4, 43}, size = {6, 8, 1.5}, from = "camLeftDoor" }
zoom "insideRightZoom" { at = {20, 4, 43}, size = {6, 8, 1.5}, from = "camRightDoor" }
-- The door key's socket beside the right door, on its base.
group { at = {25, 3.5, 43.2},
  object "keyBase" { socket { size = 1.4, corners = 16, sign = "key" },
    object "keyPlaced" { at = {0, 0, -0.3}, slides = {0, 0, 0.3}, eased = true, key { scale = 0.6 } } } }
zoom "leftTopPlacement" { at = {25, 3.5, 43}, size = {2, 2, 1}, from = "camRightDoor" }
