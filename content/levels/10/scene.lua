-- The temple of the signal stones. A court, then three halls one behind the other. The halls' side doors lead to a right
-- wing of three rooms whose doors answer the rhythms of push buttons, and to a left wing behind a heavy gate, where a
-- beam of light frees a pole. Three boards of nine stones open the straight way and the left wing's doors; the bars in
-- the right wing's second room show how each board must stand, as the two pullers beside them choose.
-- Every room is written facing +z in a group that puts it in its place.

theme "sands"

local W, H = 22, 12

-- A room's floor and its side walls; `openLeft`/`openRight` cut a door's opening into that wall at local z.
local function room(o)
  local depth, start = o.depth or 24, o.start or 0
  local middle = start + depth / 2
  local function side(x, opening)
    return wall { at = {x, 0, middle}, turn = x < 0 and -90 or 90, size = {depth, H, 2},
      openings = opening and {{8, 10.5, x = (x < 0 and 1 or -1) * (opening - middle), y = 0}} or {} }
  end
  return {
    paving { at = {0, 0.06, middle}, size = {W, depth}, worn = 0.2 },
    side(-W / 2, o.openLeft), side(W / 2, o.openRight),
    sandDrift { at = {-W / 2 + 1, 0, middle}, turn = -90, length = depth - 4, height = 1.2, reach = 2.4 },
    sandDrift { at = {W / 2 - 1, 0, middle}, turn = 90, length = depth - 4, height = 1.2, reach = 2.4 },
  }
end

-- A cross wall at local z with an opening of 8 by 10.5 at x.
local function crossWall(z, x)
  return wall { at = {0, 0, z}, size = {W + 2, H, 2}, openings = x and {{8, 10.5, x = x, y = 0}} or {} }
end

-- A point of a room, as seen from a thing that stands at `at` turned by `turn` in the same room.
local function seenFrom(point, at, turn)
  local x, y, z = point[1] - at[1], point[2] - at[2], point[3] - at[3]
  return {x * cos(turn) - z * sin(turn), y, x * sin(turn) + z * cos(turn)}
end

-- A door in an opening: a slab that sinks into the floor as its value rises. `tell` is the slot in its button's stand
-- (a place and a turn in the same room): the door carries the stone that shuts that slot, so that the stone sinks
-- into the stand with the door and the slot's light shows the door open.
local function slidingDoor(name, at, turn, tell)
  turn = turn or 0
  local shutter = tell and box { at = seenFrom(tell.at, at, turn), turn = tell.turn - turn, size = tell.size or {1.9, 0.9, 0.25},
    color = "stone", tone = 0.8 }
  return group { at = at, turn = turn, door(name) { size = {8, 10.5, 0.9}, slides = {0, -10.6, 0}, color = "dark", shutter } }
end

-- The height of a stand's slots, and the slot of a door in a stand at `at`, turned by `turn`, at x across its face:
-- the face is 2 before the stand's place, and the stone stands a hair behind it.
local slotY = 7.35
local function tellOf(at, turn, x)
  local p = seenFrom({x, slotY, -2 + 0.145}, {0, 0, 0}, -turn)
  return { at = {at[1] + p[1], p[2], at[3] + p[3]}, turn = turn }
end

-- A place to walk to through an opening: an unseen box in it.
local function way(name, at, from, size)
  return zoom(name) { at = at, size = size or {7, 9, 2}, from = from }
end

-- A rhythm carved in a strip: a dot for a short press, a bar for a long one, oldest first from the left.
local function rhythm(marks, at, color)
  local pieces, x = {}, -(#marks - 1) * 0.55
  for i = 1, #marks do
    local long = marks:sub(i, i) == "L"
    pieces[#pieces + 1] = long and box { at = {x, 0, -0.1}, size = {0.85, 0.3, 0.1}, color = color or "trim", glow = 0.3 }
      or disc { at = {x, 0, -0.1}, radius = 0.17, depth = 0.1, color = color or "trim", glow = 0.3 }
    x = x + 1.1
  end
  return group { at = at, plate { size = {#marks * 1.1 + 0.6, 0.9}, depth = 0.1, color = "ink" }, pieces }
end

-- A rest of a puller's groove: a pale ring at each end, on the hint wall and in the marks alike.
local function rest(at, radius)
  return disc { at = at, radius = radius, hole = radius * 0.6, depth = 0.04, sides = 12, color = "pale" }
end

-- A small picture of the two pullers that shows where they must stand for this board: each groove with its two
-- rests, and the knob drawn at the top (0) or at the bottom (1), as the pullers' knobs stand in their own grooves.
local function pullerMark(at, p1, p2)
  return group { at = at, plate { size = {2.2, 2.4}, depth = 0.1, color = "ink" },
    each({{-0.5, p1}, {0.5, p2}}, function(m)
      return { box { at = {m[1], 0, -0.11}, size = {0.18, 1.7, 0.02}, color = "black" },
               rest({m[1], 0.7, -0.12}, 0.2), rest({m[1], -0.7, -0.12}, 0.2),
               plate { at = {m[1], 0.7 - 1.4 * m[2], -0.12}, points = rectangle(0.55, 0.55, 0.14), depth = 0.06, color = "pale", glow = 0.3 },
               disc { at = {m[1], 0.7 - 1.4 * m[2], -0.18}, radius = 0.14, depth = 0.04, sides = 10, color = "trim" } }
    end) }
end

-- The plank, along z: pale boards with their grain, and a bronze strap at each end.
local function plank()
  return { block { size = {1.3, 0.35, 6}, color = "wood", tone = 1.35 },
    each({-0.33, 0.33}, function(x) return box { at = {x, 0.36, 0}, size = {0.05, 0.02, 5.6}, color = "wood", tone = 0.8 } end),
    each({-2.4, 2.4}, function(z) return box { at = {0, 0.17, z}, size = {1.45, 0.5, 0.4}, color = "bronze", glow = 0.4 } end) }
end

-- Beside a board's puller mark, its lamp: shut by a stone of the board's door, it shines once the door has gone down.
-- An arrow beside it points the way to that door (`toward`, a turn of the arrow from straight up).
local boardLamp = {5.5 + 4.5, -1.1 - 0.5}
local function lampOf(at, x) return { at = {at[1] + x, boardLamp[1], at[3] + boardLamp[2]}, turn = 0, size = {1.3, 1.3, 0.2} } end

-- A board of nine stones on a panel, three rows of three counted from the top left, under its puller mark.
local function board(name, stem, view, p1, p2, lampX, toward)
  return object(name) { at = {0, 5.5, -1.1},
    box { at = {lampX, 4.5, -0.05}, size = {1.5, 1.5, 0.3}, color = "ink" },
    frame { at = {lampX, 4.5, -0.22}, size = {1.1, 1.1}, width = 0.14, depth = 0.06, color = "pale" },
    plate { at = {lampX, 4.5, -0.22}, size = {0.85, 0.85}, depth = 0.04, material = "light" },
    glyph { at = {lampX + (lampX > 0 and 1.15 or -1.15), 4.5, -0.22}, turn = {0, 0, toward}, sign = "arrow", size = 0.8, color = "trim", glow = 0.3 },
    panel { size = {7, 7}, depth = 0.5, face = "slate", border = "pale" },
    each(1, 9, function(i)
      local c = cell(i - 1, 3, 3, 2)
      return button(stem .. i) { at = {c[1], c[2], -0.3}, size = 1.5, corners = 4, color = "bronze", from = view }
    end),
    pullerMark({0, 4.5, -0.3}, p1, p2),
  }
end

-- A button in its stand, with the stand's turning disc on top. Below the button two lamps sit in hooded housings, the
-- round one for a short press and the long one for a long press, as the rhythm strip draws them. Above it, one slot
-- for each door that the button opens, shut by a stone of that door, with the way to that door over it; `slots` are
-- their x across the face, the colours of their rhythms, and the arrow's turn from straight up or another sign.
local function buttonStand(o)
  local function housing(w, h)
    return { box { at = {0, 0, -0.02}, size = {w + 0.5, h + 0.5, 0.04}, color = "ink" },
      each({-1, 1}, function(side) return box { at = {side * (w / 2 + 0.32), 0, -0.2}, size = {0.15, h + 0.5, 0.4}, color = "stone", tone = 0.8 } end),
      box { at = {0, h / 2 + 0.33, -0.32}, size = {w + 0.9, 0.2, 0.64}, color = "stone", tone = 0.8 },
      box { at = {0, -(h / 2 + 0.25), -0.2}, size = {w + 0.6, 0.12, 0.4}, color = "stone", tone = 0.8 } }
  end
  -- A lamp's glass is pale until a press lights it blue.
  local lampY, top, front, lensColor = 2.9, 9.1, -0.8, 0xB8BABE
  local edges, fills = {-2.5}, {}
  for _, slot in ipairs(o.slots) do edges[#edges + 1] = slot.x - 1; edges[#edges + 1] = slot.x + 1 end
  edges[#edges + 1] = 2.5
  for i = 1, #edges, 2 do
    if edges[i + 1] > edges[i] then
      fills[#fills + 1] = box { at = {(edges[i] + edges[i + 1]) / 2, slotY, -0.55}, size = {edges[i + 1] - edges[i], 0.9, 0.5}, color = "stone" }
    end
  end
  return { object(o.lamps[1]) { at = {-1.5, lampY, -2.1}, disc { radius = 0.36, depth = 0.05, sides = 16, color = lensColor, glow = 0.5 } },
    object(o.lamps[2]) { at = {1.5, lampY, -2.1}, plate { size = {0.9, 0.4}, depth = 0.05, color = lensColor, glow = 0.5 } },
    object(o.housings[1]) { at = {-1.5, lampY, -2.0}, housing(0.72, 0.72) },
    object(o.housings[2]) { at = {1.5, lampY, -2.0}, housing(0.9, 0.4) },
    object(o.name) { at = {0, 0, -1.2},
      block { size = {5, slotY - 0.45, 1.6}, color = "stone" },
      block { at = {0, slotY + 0.45, 0}, size = {5, top - slotY - 0.45, 1.6}, color = "stone" },
      box { at = {0, slotY, 0.25}, size = {5, 0.9, 1.1}, color = "stone" },
      fills,
      -- Behind its stone, each slot holds a light in a frame of its rhythm's colour.
      each(o.slots, function(slot)
        return { box { at = {slot.x, slotY, -0.31}, size = {2, 0.9, 0.02}, color = "ink" },
          frame { at = {slot.x, slotY, -0.32}, size = {1.6, 0.62}, width = 0.14, depth = 0.06, color = slot.color, glow = 0.6 },
          plate { at = {slot.x, slotY, -0.32}, size = {1.3, 0.34}, depth = 0.04, material = "light" },
          -- Above it, the way to its door.
          glyph { at = {slot.x, slotY + 0.95, front - 0.02}, turn = {0, 0, slot.toward or 0}, sign = slot.sign or "arrow",
            size = 0.75, color = slot.color, glow = 0.4 } }
      end),
      disc { at = {0, 5, front - 0.05}, radius = 1.5, depth = 0.1, color = "dark" },
      button(o.button) { at = {0, 5, front - 0.1}, size = 1.7, color = "gold", glow = o.glow or 0.5, from = o.view },
      object(o.hint) { at = {0, top + 0.4, 0}, axis = "y", cylinder { radius = 1.1, height = 0.5, sides = 12, color = "pale" },
        box { at = {0, 0.6, 0.8}, size = {0.25, 0.3, 0.6}, color = "trim" } },
      group { at = {0, 1.4, front - 0.05}, o.rhythms },
    } }
end

-- The court -------------------------------------------------------------------------------------------------------------

local court = {
  view "camMain" { at = {0, 8, -14}, look = {0, 5, 10} },
  view "camMenu" { at = {9, 16, -30}, look = {0, 6, 10} },
  room { depth = 24 }, crossWall(12, 0),
  way("step1", {0, 5, 12}, "camMain"),
  note "note1" { at = {-5, 1.6, 2}, turn = {-60, 10, 0}, from = "camMain" },
  boulder { at = {-5.2, 0, 2.4}, size = {2.4, 1.4, 2}, color = "stone" },
  jar "pot1" { at = {6, 0, 4}, shards = {"pot1_1", "pot1_2", "pot1_3"}, from = "camMain" },
  -- An old pot lies broken already by the wall.
  each({{"pot2_1", 7.6, 7}, {"pot2_2", 8.2, 8.2}, {"pot2_3", 6.8, 8.4}}, function(s)
    return object(s[1]) { at = {s[2], 0.2, s[3]}, turn = random(0, 360), lump { size = {0.9, 0.35, 0.7}, color = "clay" } }
  end),
  banner { at = {-7, 10, 11}, size = {2.4, 6}, sign = "order" }, banner { at = {7, 10, 11}, size = {2.4, 6}, sign = "order" },
  object "Cube" { at = {0, 0, -20} },
}

-- The first hall: the board of the left door, and the left door -------------------------------------------------------

local hall1 = {
  view "camStep1" { at = {2, 8, 2}, look = {0, 5.5, 20} },
  room { depth = 24, openLeft = 19 }, crossWall(24, 4),
  way("step2", {4, 5, 24}, "camStep1"),
  group { at = {-6, 0, 22.9},
    board("c2", "j", "camC2", 0, 1, 2, 90),
    view "camC2" { at = {0, 6.6, -9.4}, look = {0, 6.2, 0} },
    zoom "zoomC2" { at = {0, 5.5, -1.5}, size = {7.4, 7.4, 2}, from = "camStep1" } },
  view "camLookC2" { at = {3, 9, 8}, look = {-11, 5, 19} },
  slidingDoor("doorLeft", {-W / 2, 0, 19}, -90, lampOf({-6, 0, 22.9}, 2)),
  way("stepLeft1", {-W / 2 - 0.5, 5, 19}, "camStep1", {2, 9, 7}),
  banner { at = {W / 2 - 1.1, 10, 12}, turn = 90, size = {2.4, 6}, sign = "order" },
  object "stepLeft2" { at = {-W / 2 + 2, 0.05, 19}, block { size = {3, 0.2, 6}, color = "paving" } },
  jar "pot3" { at = {7, 0, 18}, shards = {"pot3_1", "pot3_2", "pot3_3"}, from = "camStep1" },
}

-- The second hall: the first button and the right door ---------------------------------------------------------------

local hall2 = {
  view "camStep2" { at = {2, 8, 2}, look = {0, 5.5, 20} },
  room { depth = 24, openRight = 12 }, crossWall(24, -4),
  way("step3", {-4, 5, 24}, "camStep2"),
  group { at = {5.5, 0, 22.9},
    buttonStand { name = "go", button = "button", hint = "rotatorHint", lamps = {"blinkShort1", "blinkLong1"},
      housings = {"goShortBlinkInactive", "containerblink"}, view = "camSimon1", rhythms = rhythm("SLSS", {0, 0, 0}),
      slots = {{x = 0, color = "trim", toward = -90}} },
    view "camSimon1" { at = {0, 5.6, -8.8}, look = {0, 4.9, 0} },
    zoom "sim1" { at = {0, 4, -2}, size = {5.4, 8, 2}, from = "camStep2" } },
  slidingDoor("doorRight1", {W / 2, 0, 12}, 90, tellOf({5.5, 0, 22.9}, 0, 0)),
  way("stepRight1", {W / 2 + 0.5, 5, 12}, "camStep2", {2, 9, 7}),
  jar "pot4" { at = {-7, 0, 18}, shards = {"pot4_1", "pot4_2", "pot4_3"}, from = "camStep2" },
}

-- The third hall: the board of the straight door, and the room behind it -----------------------------------------------

local hall3 = {
  view "camStep3" { at = {-2, 8, 2}, look = {0, 5.5, 20} },
  room { depth = 24 }, crossWall(24, 4),
  group { at = {-5, 0, 23}, board("c1", "g", "camC1", 1, 0, 2, -90),
    view "camC1" { at = {0, 6.6, -9.4}, look = {0, 6.2, 0} },
    zoom "zoomC1" { at = {0, 5.5, -1.5}, size = {7.4, 7.4, 2}, from = "camStep3" } },
  view "camLookC1" { at = {-4, 9, 4}, look = {4, 5, 24} },
  slidingDoor("doorStraight", {4, 0, 24}, 0, lampOf({-5, 0, 23}, 2)),
  way("step4", {4, 5, 23.5}, "camStep3", {7, 9, 2}),
  view "camStep4" { at = {4, 7.5, 24}, look = {4, 2, 34} },
  paving { at = {4, 0.06, 32}, size = {12, 14}, worn = 0.2 },
  wall { at = {4, 0, 39}, size = {14, H, 2} },
  wall { at = {-3, 0, 32}, turn = -90, size = {14, H, 2} }, wall { at = {11, 0, 32}, turn = 90, size = {14, H, 2} },
  pillar { at = {4, 0, 34}, size = {1.8, 2.4, 1.8} },
  item "item_conductor" { at = {4, 2.9, 34}, pose = {-0.01, -0.15, 0, -83.3, 502.2, 0, 26}, from = "camStep4",
    cylinder { radius = 0.45, height = 1.6, sides = 10, color = "gold" }, cylinder { at = {0, 1.6, 0}, radius = 0.7, height = 0.3, sides = 6, color = "bronze" } },
  jar "pot5" { at = {8, 0, 36}, shards = {"pot5_1", "pot5_2", "pot5_3"}, from = "camStep4" },
}

-- The right wing ----------------------------------------------------------------------------------------------------------

-- Its first room: the third button, which opens the door ahead.
local right1 = {
  view "camRight1" { at = {0, 8, 2}, look = {0, 5.5, 20} },
  room { depth = 24 }, crossWall(24, 4),
  group { at = {-5, 0, 22.9},
    buttonStand { name = "ggg", button = "button3", hint = "rotatorHint3", lamps = {"blinkShort2", "blinkLong2"},
      housings = {"gggShortBlinkInactive", "gggLongBlinkInactive"}, view = "camSimon3", rhythms = rhythm("SSLS", {0, 0, 0}),
      slots = {{x = 0, color = "trim", toward = -90}} },
    view "camSimon3" { at = {0, 5.6, -8.8}, look = {0, 4.9, 0} },
    zoom "sim3" { at = {0, 4, -2}, size = {5.4, 8, 2}, from = "camRight1" } },
  slidingDoor("doorRight2", {4, 0, 24}, 0, tellOf({-5, 0, 22.9}, 0, 0)),
  way("stepRight2", {4, 5, 23.5}, "camRight1", {7, 9, 2}),
  jar "pot6" { at = {7, 0, 8}, shards = {"pot6_1", "pot6_2", "pot6_3", "pot6_4"}, from = "camRight1" },
}

-- Its second room: the bars and the two pullers that choose what they show, and the plank.
local right2 = {
  view "camRight2" { at = {4, 8, 26}, look = {0, 5, 46} },
  room { start = 24, depth = 24 }, crossWall(48, -4),
  way("stepRight3", {-4, 5, 47.5}, "camRight2", {7, 9, 2}),
  group { at = {4, 0, 46.8},
    panel { at = {0, 7.2, 0}, size = {9, 8}, depth = 0.5, face = "slate", border = "pale" },
    each(1, 9, function(i)
      local c = cell(i - 1, 3, 3, 2.2)
      return { box { at = {c[1], 7.2 + c[2] - 0.5, -0.3}, size = {0.5, 1.6, 0.1}, color = "black" },
               object("b" .. i) { at = {c[1], 7.2 + c[2] - 0.7, -0.4}, slides = {0, 1.15, 0}, box { at = {0, 0.225, 0}, size = {0.5, 0.45, 0.3}, color = "turquoise", glow = 0.4 } },
               -- A bar pushed up slides wholly behind the face above its window, out of sight.
               box { at = {c[1], 7.2 + c[2] + 0.55, -0.65}, size = {0.8, 0.7, 0.1}, color = "slate" } }
    end),
    each({{"puller1", -1.5}, {"puller2", 1.5}}, function(p)
      return { box { at = {p[2], 2.4, -0.3}, size = {0.4, 3.2, 0.1}, color = "black" },
               rest({p[2], 3.6, -0.36}, 0.55), rest({p[2], 1.2, -0.36}, 0.55),
               slider(p[1]) { at = {p[2], 3.6, -0.4}, slides = {0, -2.4, 0}, color = "bronze", from = "camHint" } }
    end),
    view "camHint" { at = {0, 5.6, -8.6}, look = {0, 5.4, 0} },
    zoom "zoomHint" { at = {0, 5, -1}, size = {9, 9, 2}, from = "camRight2" } },
  -- The plank lies across two low stones before the bars, bound with bronze straps at its ends.
  each({-2, 2}, function(x) return block { at = {2 + x, 0, 37.5 + x * 0.18}, turn = 80, size = {1.6, 0.8, 0.9}, color = "stone", tone = 0.85 } end),
  item "item_plank" { at = {2, 0.8, 37.5}, turn = 80, pose = {0, 0, 0, -64, 136.09, -85.3, 16}, from = "camRight2", plank() },
}

-- Its third room: the second button, with a rhythm for each of its two doors.
local right3 = {
  view "camRight3" { at = {-4, 8, 53}, look = {-2, 5.5, 72} },
  room { start = 48, depth = 24, openLeft = 66 }, crossWall(72, 0),
  group { at = {W / 2 - 1, 0, 64}, turn = 90,
    -- This stand is in the wall's shade, so its button burns brighter to look as live as the others.
    buttonStand { name = "bbb", button = "button2", hint = "rotatorHint2", lamps = {"blinkShort3", "blinkLong3"}, glow = 1,
      housings = {"bbbShortBlinkInactive", "bbbLongBlinkInactive"}, view = "camSimon2",
      rhythms = { rhythm("SLLS", {0, 0.35, 0}), rhythm("LSSSL", {0, -0.65, 0}, "gold") },
      slots = {{x = 1.2, color = "trim", sign = "turnBack"}, {x = -1.2, color = "gold", toward = 90}} },
    view "camSimon2" { at = {0, 5.6, -8.8}, look = {0, 4.9, 0} },
    zoom "sim2" { at = {0, 4, -2}, size = {5.4, 8, 2}, from = "camRight3" } },
  -- The mark of each door beside it, the same as the rhythm's colour on the stand.
  slidingDoor("doorRight3", {-W / 2, 0, 66}, -90, tellOf({W / 2 - 1, 0, 64}, 90, 1.2)),
  group { at = {-W / 2 + 1.1, 11.2, 66}, turn = -90, plate { size = {3, 0.6}, depth = 0.1, color = "trim", glow = 0.3 } },
  way("stepRight4", {-W / 2 - 0.5, 5, 66}, "camRight3", {2, 9, 7}),
  slidingDoor("doorRight4", {0, 0, 72}, 0, tellOf({W / 2 - 1, 0, 64}, 90, -1.2)),
  group { at = {0, 11.2, 70.9}, plate { size = {3, 0.6}, depth = 0.1, color = "gold", glow = 0.3 } },
  way("stepRight5", {0, 5, 71.5}, "camRight3", {7, 9, 2}),
  object "stepRight6" { at = {0, 0.05, 69}, block { size = {7, 0.2, 3}, color = "paving" } },
  view "camBackVia1" { at = {0, 8, 66}, look = {0, 6, 80} },
  view "camBackVia2" { at = {0, 8, 74}, look = {0, 6, 90} },
}

-- The ramp behind the pole's door: where the pole and the plank make a lever that lifts the key out of its pillars.
-- The post in the middle is the lever's rest: a round socket runs through it for the pole, and its top is notched as
-- wide as the plank. Beyond the plank's right end the key stands sunk in a pit between two pillars.
local ramp = {
  view "camRamp" { at = {-W / 2 - 2.6, 6.4, 69.2}, look = {-W / 2 - 12, 1.9, 66.5} },
  paving { at = {-W / 2 - 10, 0.06, 66}, size = {18, 12}, worn = 0.2 },
  wall { at = {-W / 2 - 19, 0, 66}, turn = -90, size = {12, H, 2} },
  wall { at = {-W / 2 - 10, 0, 60}, turn = 180, size = {18, H, 2} }, wall { at = {-W / 2 - 10, 0, 72}, size = {18, H, 2} },
  group { at = {-W / 2 - 12, 0, 66}, turn = -90,
    object "placePole" { at = {-0.6, 1.3, 0}, touch = { size = {6, 2.8, 3} }, from = "camRamp",
      block { at = {0, -1.3, 0}, size = {1.8, 2.4, 1.3}, color = "stone" },
      each({-1, 1}, function(side)
        return { block { at = {0, 1.1, side * 0.8}, size = {1.8, 0.45, 0.3}, color = "stone" },
                 socket { at = {0, 0.7, side * 0.66}, turn = side > 0 and {0, 180, 0} or nil, size = 0.55, sign = false } }
      end),
      box { at = {0, 1.12, 0}, size = {1.7, 0.04, 1.3}, color = "black" } },
    object "polePlaced" { at = {-0.6, 2.0, 0}, tube { path = {{0, 0, -1.7}, {0, 0, 1.7}}, radius = 0.27, sides = 10, color = "gold" } },
    object "Empty" { at = {0, 0, 0},
      -- Laid on the pole, the plank's long arm is pressed down at its left end, and its short arm lifts the pillars.
      object "plankPlaced" { at = {-0.6, 2.45, 0}, turns = {0, 0, 12}, from = "camRamp",
        group { at = {-0.5, 0, 0}, turn = 90, scale = 0.75, plank() },
        group { at = {-2.5, 0.9, -0.8}, curvedArrow(0.7, 50, -120, {0, 0}, "gold", 1.2) } },
      object "pp1" { at = {1.6, -1.4, 0}, slides = {0, 1.6, 0}, block { size = {0.8, 2.8, 0.9}, color = "pale" } },
      object "pp2" { at = {4.0, -1.4, 0}, slides = {0, 1.6, 0}, block { size = {0.8, 2.8, 0.9}, color = "pale" } },
      item "item_chestKeyFloor" { at = {2.8, 0.35, 0}, slides = {0, 1.6, 0}, pose = {0, 0, 0, 165.1, 127.2, 42.8, 12}, from = "camRamp", portalKey {} },
    },
    -- The pit that the key and its pillars stand in.
    box { at = {2.8, 0.08, 0}, size = {3.2, 0.04, 1.3}, color = "black" },
    -- The lever's nut is kept only as a place: a nub on the floor here read as a thing to press, and nothing at the
    -- ramp is pressed but the plank across the pole.
    object "matica" { at = {-4, 0.3, 2} },
    object "polefw" {},
  },
}

-- The portal's hall, behind the key door.
local back = {
  view "camBack2" { at = {0, 9, 74}, look = {0, 5.5, 90} },
  room { start = 72, depth = 24 },
  object "portalGate" { at = {0, 0, 90},
    portal { energy = "portalEnergy", target = "placeKey", placed = "chestKey", keyFrom = "camBack2" },
    object "portal" { at = {0, 8.6, 0}, touch = { size = {9.2, 9.2, 1} }, from = "camBack2" },
    view "camThroughPortal" { facing = "portalEnergy", distance = 1 },
    button "button4" { at = {0, 2.6, -4.6}, size = 1.2, color = "gold", from = "camBack2" },
  },
  object "blinkShort4" { at = {-1.5, 4, 85.2}, ball { radius = 0.4, color = "pale", glow = 0.7 } },
  object "blinkLong4" { at = {1.5, 4, 85.2}, box { size = {1, 0.5, 0.4}, color = "pale", glow = 0.7 } },
  object "goShortBlinkInactive4" { at = {-1.5, 4, 85.6}, disc { radius = 0.5, depth = 0.1, color = "dark" } },
  object "containerblink4" { at = {1.5, 4, 85.6}, box { size = {1.2, 0.7, 0.1}, color = "dark" } },
  object "artifact" { at = {-8, 0, 92}, obelisk { height = 8 } },
  banner { at = {-7, 10, 94.8}, size = {2.4, 6}, sign = "order" }, banner { at = {7, 10, 94.8}, size = {2.4, 6}, sign = "order" },
  jar "pot7" { at = {7, 0, 84}, shards = {"pot7_1", "pot7_2", "pot7_3"}, from = "camBack2" },
}

-- The left wing ------------------------------------------------------------------------------------------------------------

-- Its first room: the gate, the beam's socket, the receiver before the gate and the holder of the pole.
local light = { material = "light", color = "red", castsShadow = false }
local function ray(points) return tube { path = points, radius = 0.12, sides = 5, material = light.material, color = light.color, castsShadow = false } end

-- Its first room: the gate in the far wall, the beam's socket to its right, the holder of the pole to its left, the
-- receiver on the floor before it, and a stair in the left corner up to the lookout.
local origin, mirror, rise, clamps = {-7.5, 2.6, 22.3}, {-2.6, 1.5, 22.4}, {-1, 1.5, 17.5}, {-7.5, 8.8, 22.3}
local left2 = {
  view "camLeft1" { at = {0, 9, -16}, look = {0, 5, 10} },
  view "camLeft2" { at = {0, 8, 3}, look = {0, 4.5, 20} },
  room { depth = 24 }, crossWall(24, 0),
  group { at = {0, 0, 23.6},
    object "gate2" { slides = {0, -9, 0},
      door { at = {-2, 0, 0}, size = {4, 10.5, 0.9}, color = "dark" },
      -- The mirror stone in the gate's face, that turns the beam back.
      disc { at = {-2.6, 1.5, -0.5}, radius = 0.5, depth = 0.1, color = "pale", glow = 0.3 },
      -- The bolt across the top of both leaves: pulled down, it takes the gate down into the floor with it.
      object "gate2Proxy" { at = {0, 9.6, -0.7}, touch = { size = {8, 2.6, 1.2} }, from = "camLeft2",
        grip { at = {0, 0, -0.25}, length = 6.4, color = "gold" } } },
    object "gate3" { slides = {0, -9, 0}, door { at = {2, 0, 0}, size = {4, 10.5, 0.9}, color = "dark" }, },
  },
  -- Beside the gate, the bolt's way down: from its height to where it comes to rest, at the foot of the wall.
  group { at = {5.4, 0, 22.9},
    box { at = {0, 5.0, 0}, size = {0.34, 7.6, 0.1}, color = "trim", glow = 0.4 },
    plate { at = {0, 0.9, -0.02}, points = {{0, -0.35}, {0.75, 0.9}, {-0.75, 0.9}}, depth = 0.1, color = "trim", glow = 0.4 },
    box { at = {0, 9.6, -0.02}, size = {1.2, 0.26, 0.1}, color = "trim", glow = 0.4 } },
  -- The grooves that the gate's leaves run in, cut into the wall on either side of it.
  each({-4.15, 4.15}, function(x) return box { at = {x, 6, 22.95}, size = {0.3, 12, 0.1}, color = "black" } end),
  way("insideTurnAround", {0, 5, 25}, "camLeft2", {7, 9, 2}),
  -- The socket, with its frame and the dark and the lit power stones.
  group { at = {-7.5, -0.4, 22.9},
    object "powerFrame" { at = {0, 3, -0.2}, frame { size = {3, 3}, width = 0.3, depth = 0.3, color = "pale" } },
    object "placeConductor" { at = {0, 3, -0.4}, touch = { size = {2.6, 2.6, 1} }, from = "camLeft2",
      socket { size = 1.6, sign = false } },
    object "conductorPlaced" { at = {0, 3, -0.6}, cylinder { radius = 0.45, height = 0.8, sides = 10, color = "gold" } },
    object "conductorPowerInactive" { at = {0, 4.9, -0.3}, box { size = {2, 0.3, 0.2}, color = "dark" } },
    object "conductorPowerActive" { at = {0, 4.9, -0.32}, box { size = {2, 0.3, 0.2}, color = "red", glow = 0.8 } },
  },
  object "rayOrigin" { at = origin },
  -- Through the open gate; off the gate's mirror to the raised receiver and up to the clamps; or off into the floor.
  object "rayPass" { ray { origin, {-3, 1.5, 34} } },
  object "rayBounce" { ray { origin, mirror, rise, clamps } },
  object "rayBounceBad" { ray { origin, mirror, {-1.6, 0.1, 16.4} } },
  -- The receiver lies sunk in its slot with its gold mirror face up; its handle lifts it upright into the beam.
  object "receiver" { at = {-1, -1.7, 17.5}, slides = {0, 2.6, 0}, from = {"camLeft2", "camLookout"}, touch = 0.6,
    block { at = {0, 0.9, 0}, size = {2, 1.8, 1}, color = "bronze" }, disc { at = {0, 1.2, -0.55}, radius = 0.5, depth = 0.1, color = "gold" },
    disc { at = {0, 2.72, 0}, turn = {90, 0, 0}, radius = 0.4, depth = 0.05, color = "gold", glow = 0.3 },
    each({-0.75, 0.75}, function(x) return tube { path = {{x, 2.7, 0}, {x, 3.3, 0}}, radius = 0.1, color = "bronze" } end),
    tube { path = {{-0.75, 3.3, 0}, {0.75, 3.3, 0}}, radius = 0.14, sides = 8, color = "gold" } },
  box { at = {-1, 0.1, 17.5}, size = {2.4, 0.1, 1.4}, color = "black" },
  -- Two stone guides stand either side of its slot, with the grooves it runs up in, and a lintel across them. Behind
  -- the receiver a board carries an arrow from its handle up to a bar: the finger that pulls the handle up to the bar
  -- raises the receiver all the way.
  each({-2.35, 0.35}, function(x)
    return { block { at = {x, 0, 17.5}, size = {0.4, 7.5, 0.6}, color = "pale" },
             box { at = {x + (x < -1 and 0.21 or -0.21), 2.8, 17.5}, size = {0.05, 5.6, 0.2}, color = "black" } }
  end),
  block { at = {-1, 7.5, 17.5}, size = {3.3, 0.4, 0.7}, color = "pale" },
  group { at = {-1, 0, 18.1},
    box { at = {0, 4.6, 0.05}, size = {2.3, 5.2, 0.1}, color = "slate" },
    box { at = {0, 4.0, -0.02}, size = {0.3, 3.6, 0.06}, color = "trim", glow = 0.4 },
    plate { at = {0, 6.4, -0.03}, points = {{0, 0.4}, {0.65, -0.55}, {-0.65, -0.55}}, depth = 0.06, color = "trim", glow = 0.4 },
    box { at = {0, 6.95, -0.02}, size = {1.7, 0.2, 0.06}, color = "trim", glow = 0.4 } },
  -- Two clamps hold the pole on its bracket until the beam strikes them.
  object "holder" { at = {-7.5, 8.2, 22.9},
    block { size = {6, 1, 0.8}, color = "stone" },
    object "clamp1" { at = {-2, 0.6, -0.5}, turns = {0, 0, 80}, block { size = {0.5, 1.2, 0.4}, color = "dark" } },
    object "clamp2" { at = {2, 0.6, -0.5}, turns = {0, 0, -80}, block { size = {0.5, 1.2, 0.4}, color = "dark" } },
    -- Let go, the pole drops out of its clamps and rolls out onto the floor between the socket and the receiver.
    item "item_pole" { at = {0, 0.8, -0.6}, slides = {3.5, -8.5, -8.3}, turns = {0, 70, 0}, pose = {0.03, 0.1, 0, -124.247, -138.624, -3.96499, 26}, from = "camLeft2",
      cylinder { at = {2.5, 0, 0}, turn = {0, 0, 90}, radius = 0.22, height = 5, color = "gold" } },
  },
  -- The ladder up to the lookout on top of the wall.
  group { at = {7.2, 0, 22.5},
    each({-0.8, 0.8}, function(x) return tube { path = {{x, 0, 0}, {x, 12.6, 0}}, radius = 0.14, color = "wood" } end),
    each(1, 10, function(i) return box { at = {0, i * 1.15, 0}, size = {1.6, 0.16, 0.16}, color = "wood" } end) },
  way("lookoutZoom", {7.2, 5.5, 22.3}, "camLeft2", {2.6, 11, 1.2}),
  view "camLookout" { at = {7, 14, 22}, look = {-1, 1.5, 17.5} },
  view "camLookLaserActivated" { at = {3, 6, 8}, look = {2, 1.5, 21} },
  view "camOverview" { at = {0, 9, 6}, look = {-6, 4, 22} },
  object "floorInner4" { at = {0, 0.02, 12} },
  jar "pot8" { at = {4.4, 0, 15.5}, shards = {"pot8_1", "pot8_2", "pot8_3"}, from = "camLeft2" },
}

-- Behind the gate: a court to turn round in, then the last board, the flap over the third note and the last door.
local left3 = {
  view "camInsideTurn" { at = {0, 8, 36}, look = {0, 6, 50} },
  room { start = 24, depth = 48 },
  crossWall(72, 5),
  way("zoomLeft3", {0, 5, 44}, "camInsideTurn", {9, 9, 2}),
  view "camLeftBVia" { at = {0, 8, 38}, look = {0, 5, 60} },
  view "camLeftB" { at = {0, 8, 50}, look = {0, 5, 72} },
  group { at = {-6.5, 0, 70.9}, board("c3", "h", "camC3", 1, 1, 2, -90),
    view "camC3" { at = {0, 6.6, -9.4}, look = {0, 6.2, 0} },
    zoom "zoomC3" { at = {0, 5.5, -1.5}, size = {7.4, 7.4, 2}, from = "camLeftB" } },
  view "camLookC3" { at = {-2, 9, 56}, look = {5, 4, 72} },
  slidingDoor("doorLeft4", {5, 0, 72}, 0, lampOf({-6.5, 0, 70.9}, 2)),
  way("zoomLeft4", {5, 5, 71.5}, "camLeftB", {7, 9, 2}),
  -- The flap over the third note, in the wall between the board and the door: a stone with the rhythm of the stair's
  -- top cut into it, which the gate's own button answers.
  group { at = {-1, 0, 70.9},
    block { at = {0, 6, 0.4}, size = {3, 3, 0.4}, color = "ink" },
    note "note3" { at = {0, 7.5, -0.2}, from = "camLeftB" },
    object "flap" { at = {0, 6, -0.6}, slides = {0, 3.3, 0}, block { size = {3, 3, 0.4}, color = "stone" },
      group { at = {0, 1.5, -0.2}, scale = 0.36, rhythm("LLSSSLL", {0, 0, 0}, "turquoise") } } },
  jar "pot9" { at = {-3.6, 0, 64}, shards = {"pot9_1", "pot9_2", "pot9_3", "pot9_4"}, from = "camLeftB" },
}

-- Past the last door: the stair to the top, where the knights carved one more rhythm.
local left4 = {
  view "camLeft4" { at = {5, 8, 74}, look = {5, 6, 90} },
  paving { at = {5, 0.06, 82}, size = {14, 18}, worn = 0.2 },
  wall { at = {-2, 0, 82}, turn = -90, size = {18, H, 2} }, wall { at = {12, 0, 82}, turn = 90, size = {18, H, 2} },
  wall { at = {5, 0, 91}, size = {14, 20, 2} },
  group { at = {5, 0, 82}, stairs { size = {6, 8, 8}, cheeks = false } },
  block { at = {5, 0, 88}, size = {14, 8, 4}, color = "stone" },
  way("zoomLeft5", {5, 4, 82}, "camLeft4", {6, 8, 8}),
  view "camLeft6" { at = {5, 12, 78}, look = {5, 12, 90} },
  view "camTop" { at = {5, 13.5, 81}, look = {5, 10, 90} },
  group { at = {5, 8, 89.9},
    block { at = {0, 3, 0.5}, size = {8, 4, 1}, color = "pale" },
    rhythm("LLSSSLL", {0, 3.5, -0.05}, "turquoise"),
    note "note2" { at = {2.6, 1.8, -0.3}, turn = {-60, 0, 0}, from = "camTop" } },
}

local world = {
  -- What the pole and the plank look like in the bag.
  item "item_poleInventory" { at = {0, -8, 0}, pose = {0.03, 0.1, 0, -124.247, -138.624, -3.96499, 26},
    cylinder { turn = {0, 0, 90}, radius = 0.22, height = 5, color = "gold" } },
  item "item_plankInventory" { at = {0, -8, 4}, pose = {0, 0, 0, -64, 136.09, -85.3, 16}, plank() },
  object "Plane" { horizon { at = {0, -5, 40}, floor = "sand", hills = 16, distance = 420, height = 60, dunes = true } },
  pyramid { at = {-100, -5, 260}, size = {120, 78}, steps = 7 },
  pyramid { at = {120, -5, 300}, size = {80, 50}, steps = 5 },
}

group { court, group { at = {0, 0, 24}, hall1 }, group { at = {0, 0, 48}, hall2 }, group { at = {0, 0, 72}, hall3 },
  group { at = {W / 2, 0, 60}, turn = 90, right1, right2, right3, ramp, back },
  group { at = {-W / 2, 0, 43}, turn = -90, left2, left3, left4 },
  world }
