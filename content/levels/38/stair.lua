-- The stair inside the tower: six landings, each `rise` above and `run` beyond the last, with a flight between. On
-- landings 1, 2, 4 and 5 two slabs stand across the foot of the flight, the first with a small domino on its face in a
-- case; the case opens when the landing's window is solved, and the domino, pushed over, knocks both slabs down the
-- stair. Beside the foot of each flight a wall closes the landing, and the windows are set into it. Each landing is
-- written in its own space: x across, z from its front (0) to the foot of its flight (`landingDepth`).

local width, flight, wallHeight = 24, 10, 11
local d = landingDepth

-- The walls, the floor and the flight of landing k, and the walls beside the flight's foot; the sixth has the end wall
-- with the inner door in place of a flight.
local function shell(k)
  local y = rise * (k - 1)
  local last = k == 6
  local side = (width - flight) / 2
  return group {
    y > 0 and box { at = {0, -y / 2, d / 2}, size = {width, y, d}, color = "dark" } or nil,
    paving { at = {0, 0.02, d / 2}, size = {width, d}, stone = 6, worn = 0.1 },
    not last and stairs { at = {0, 0, d}, size = {flight, rise, run - d} } or nil,
    not last and box { at = {0, -y / 2, d + (run - d) / 2}, size = {width, y, run - d}, color = "dark" } or nil,
    each({-1, 1}, function(s)
      -- Coursed above the landing; below it, where only the plaza sees it from afar, plain masonry.
      return group { at = {s * (width / 2 + 1), 0, run / 2}, turn = s * 90,
        wall { at = {0, 0, 1}, size = {run + 2, wallHeight, 2}, course = 2.6 },
        y > 0 and box { at = {0, -y / 2, 0}, size = {run + 2, y, 2}, color = "stone" } or nil,
        frieze { at = {0, wallHeight - 1.4, -0.05}, length = run + 2, height = 0.8 } }
    end),
    not last and each({-1, 1}, function(s)
      return group { at = {s * (flight / 2 + side / 2 + 0.6), 0, d},
        wall { at = {0, 0, 1}, size = {side - 1.2, wallHeight + rise, 2}, course = 3.2 },
        sandDrift { at = {0, 0, 0}, length = side - 2, height = 0.8, reach = 1.4 } }
    end) or nil,
    each({-1, 1}, function(s)
      return group { at = {s * (width / 2), 0, 3}, turn = s * 90, sandDrift { length = 4, height = 0.9, reach = 1.6 } }
    end),
  }
end

-- The two slabs of a landing and what holds them: the bar across the first, its case and its domino. The slabs fall
-- forward down the flight, the first about its far foot onto the second. The case bears the sign of what opens it: a
-- ring for a window of stones, the turning sign for the wheeled lid.
local function slabs(k, names)
  local at = space.add(landingAt(k), {0, 0, d - 1.5})
  return {
    object(names.holder) { at = at,
      object(names.first) { turns = {52, 0, 0}, about = {0, 0, 0.6}, eased = true,
        dominoLooks({9.6, 9, 1.2}, {k % 6 + 1, (k + 2) % 6 + 1}),
        -- The ledge, the domino and its case.
        block { at = {0, 2.6, -1.3}, size = {3.4, 0.4, 1.6}, color = "dark", tone = 1.2 },
        -- The domino, and on its face which way it goes and how far: the arrow is as long as the pull that tips it.
        object(names.push) { at = {0, 3, -1.2}, turns = {-48, 0, 0}, about = {0, 0, -0.25}, from = names.view, touch = 0.35,
          block { size = {1.4, 2.4, 0.5}, color = "gold", glow = 0.12 },
          group { at = {0, 2.02, -0.27}, pips { count = 1, size = 0.6, coat = 2, color = "dark" } },
          group { at = {0, 0.98, -0.27}, turn = {0, 0, 180}, glyph { sign = "arrow", size = 1.25, coat = 2, color = "dark" } } },
        object(names.cover) { at = {0, 2.8, -1.3}, slides = {0, 3.6, 0}, eased = true,
          box { at = {0, 1.35, -0.75}, size = {2.4, 2.9, 0.2}, color = "stone" },
          box { at = {-1.1, 1.35, 0}, size = {0.2, 2.9, 1.7}, color = "stone" },
          box { at = {1.1, 1.35, 0}, size = {0.2, 2.9, 1.7}, color = "stone" },
          box { at = {0, 2.9, 0}, size = {2.4, 0.2, 1.7}, color = "stone" },
          group { at = {0, 1.6, -0.86}, glyph { sign = names.sign, size = 1.2, color = "trim", glow = 0.2 } } },
      },
      object(names.second) { at = {0, 1.25, 3}, turns = {46, 0, 0}, about = {0, 0, 0.6}, eased = true,
        dominoLooks({9.6, 9, 1.2}, {(k + 4) % 6 + 1, (k + 1) % 6 + 1}) },
    },
    -- The bar that holds the first slab until the domino falls: it lifts away first.
    object(names.unblock) { at = space.add(at, {0, 8.2, -1}), slides = {0, 3.2, 0}, eased = true,
      box { size = {10.4, 0.6, 0.6}, color = "bronze" },
      each({-1, 1}, function(side) return box { at = {side * 5.2, 0, 0.4}, size = {0.9, 1, 1.4}, color = "iron" } end) },
  }
end

-- A ring of slots on a wall, each with the stone that starts in it. `slots` and `stones` are names in slot order, and
-- slot 1 is at the top; the stones move on clockwise. Where the order from slot 1 counts, its stone lies on a gold star.
local function ring(o)
  local n = #o.slots
  local function place(i) return clock((i - 1) * 360 / n, o.radius) end
  return object(o.holder) { at = o.at,
    panel { at = {0, 0, 0.1}, size = {o.radius * 2 + 2.6, o.radius * 2 + 2.6}, depth = 0.4 },
    stroke { at = {0, 0, -0.32}, points = arc(o.radius, 0, 360), width = 0.16, closed = true, coat = 2, color = "bronze" },
    group { at = clock(180 / n, o.radius + 0.1, -0.34), turn = {0, 0, -(180 / n) - 90},
      glyph { sign = "arrow", size = 0.55, coat = 3, color = "gold", glow = 0.3 } },
    o.marked and group { at = clock(0, o.radius, -0.2), topMark(o.stone) } or nil,
    each(o.slots, function(slot, i)
      return object(slot) { at = place(i), from = o.from, touch = { at = {0, 0, -0.25}, size = {o.stone * 2.3, o.stone * 2.3, 1.3} },
        disc { at = {0, 0, -0.3}, radius = o.stone + 0.18, hole = o.stone - 0.02, depth = 0.12, sides = 16, color = "turquoise", glow = 0.25 } }
    end),
    each(o.stones, function(stone, i)
      return object(stone) { at = place(i), group { at = {0, 0, -0.32}, digitStone(tonumber(stone:sub(-1)), o.stone) } }
    end),
  }
end

-- How a ring is played, worked with four signs: a finger kept on the top slot (the hand over the hourglass) keeps the sun
-- there while the ring turns on (the turning arrow), and the other three have each moved on clockwise, the leaf past
-- the held slot.
local function holdRule(at)
  local function small(order, x)
    return group { at = {x, -0.45, -0.06},
      stroke { points = arc(0.72, 0, 360), width = 0.06, closed = true, color = "pale", tone = 0.7 },
      each(order, function(sign, i)
        return group { at = clock((i - 1) * 90, 0.72, -0.02), patch { points = regular(12, 0.32), coat = 2, color = "slate", tone = 1.3 },
          glyph { at = {0, 0, -0.02}, sign = sign, size = 0.44, coat = 3, color = "pale" } }
      end),
      group { at = {0, 1.62, -0.02}, holdSign(0.8, "pale") },
      stroke { at = {0, 0, -0.02}, points = {{0, 1.06}, {0, 1.2}}, width = 0.06, color = "pale" } }
  end
  return group { at = at,
    plate { size = {5.6, 3}, depth = 0.1, bevel = 0.03, color = "slate" },
    small({"sun", "moon", "star", "leaf"}, -1.75),
    group { at = {0, 0.35, -0.08}, glyph { sign = "clockwise", size = 0.6, weight = 0.14, coat = 2, color = "pale" } },
    group { at = {0, -0.45, -0.08}, turn = {0, 0, -90}, glyph { sign = "arrow", size = 0.7, coat = 2, color = "pale" } },
    small({"sun", "leaf", "moon", "star"}, 1.75),
  }
end

-- The landings ---------------------------------------------------------------------------------------------------------

-- A view from the front of a landing up its flight, turned a little towards its window, and a view from near the foot
-- of its slabs.
local function landingViews(k, step, slabView, side)
  local lean = (side or 0) * 3
  return {
    view(step) { at = {lean / 3, 7.5, 0.5}, look = {lean, 5.5, d} },
    slabView and view(slabView) { at = {0, 7.2, d - 9}, look = {0, 4.4, d - 2.5} },
  }
end

-- The way up a flight, tapped from the landing below and from the view of its slabs.
local function climbZoom(name, from) return zoom(name) { at = {0, 12.5, d + 2}, size = {flight, 6, 3}, from = from } end

-- A window in the wall beside the flight, its zoom from the landing and its view; `side` is -1 for the left, 1 for the
-- right.
local function windowNiche(o)
  local x = o.side * (flight / 2 + (width - flight) / 4 + 0.6)
  return group { at = {x, 0, d},
    o.content,
    zoom(o.zoom) { at = {0, 6, -0.8}, size = {6.6, 10, 1.2}, from = o.from },
    view(o.view) { at = {0, o.eye or 6.2, -(o.distance or 10.5)}, look = {0, o.eye or 6.2, 0} },
  }
end

-- Landing 1: the window of four stones, which count on round the ring. Its panel shows how a ring is played.
group { at = landingAt(1),
  shell(1),
  landingViews(1, "camStep1", "camW1D1", -1),
  view "camWindow1Action" { at = {4, 7.5, d - 10}, look = {0, 4.5, d - 1.5} },
  windowNiche { side = -1, zoom = "window1Zoom", view = "camWindow1", from = "camStep1", distance = 11, content = {
    ring { holder = "p1Parent", at = {0, 6.6, -0.1}, radius = 1.75, stone = 0.68, from = "camWindow1",
           slots = {"p1_1", "p1_2", "p1_3", "p1_4"}, stones = {"p1_e1", "p1_e3", "p1_e2", "p1_e4"} },
    -- Over it the goal, either way round; under it, how it is played.
    ringGoal { at = {0, 11.6, -0.1}, radius = 0.58, stone = 0.25, digits = {{1, 2, 3, 4}, {4, 3, 2, 1}}, check = 0.6 },
    holdRule({0, 2, -0.1}),
  } },
  climbZoom("step2Zoom", {"camStep1", "camW1D1"}),
  zoom "step1Zoom" { at = {0, 4, 9}, size = {16, 8, 3}, from = "camTowerEnter" },
}
slabs(1, { holder = "w1Dominos", first = "w1d1", second = "w1d2", push = "w1dominoPush", cover = "w1dominoCover",
           unblock = "w1DominoUnblock", view = "camW1D1", sign = "circle" })

-- Landing 2: the window of six stones.
group { at = landingAt(2),
  shell(2),
  landingViews(2, "camStep2", "camW2D1", 1),
  view "camStep2Via1" { at = {0, 9, -5}, look = {0, 6, d} },
  view "camWindow2Action" { at = {-4, 7.5, d - 10}, look = {0, 4.5, d - 1.5} },
  windowNiche { side = 1, zoom = "window2Zoom", view = "camWindow2", from = "camStep2", distance = 11, content = {
    ring { holder = "p2Parent", at = {0, 6.3, -0.1}, radius = 2.1, stone = 0.62, from = "camWindow2",
           slots = {"p2_1", "p2_2", "p2_3", "p2_4", "p2_5", "p2_6"}, stones = {"p2_e2", "p2_e1", "p2_e5", "p2_e4", "p2_e3", "p2_e6"} },
    ringGoal { at = {0, 11.75, -0.1}, radius = 0.66, stone = 0.22, digits = {{1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1}}, check = 0.6 },
    group { at = {0, 1.9, -0.1}, ringRule(5.4) },
  } },
  climbZoom("step3Zoom", {"camStep2", "camW2D1"}),
}
slabs(2, { holder = "w2Dominos", first = "w2d1", second = "w2d2", push = "w2dominoPush", cover = "w2dominoCover",
           unblock = "w2DominoUnblock", view = "camW2D1", sign = "circle" })

-- Landing 3: no slabs, only a loose rock by the wall with something under it: the corner of the page shows from under
-- it, towards whoever comes up the stair. Beside it a block has come down from the wall's coping and lies half in
-- the sand, too big to shift.
group { at = landingAt(3),
  shell(3),
  landingViews(3, "camStep3", nil, -1),
  view "camStep3Via1" { at = {0, 9, -5}, look = {0, 6, d} },
  climbZoom("step4Zoom", "camStep3"),
  object "dada" { at = {-5.5, 0, 12},
    object "rock" { at = {-2.6, 0, 2.2},
      block { at = {0, -0.35, 0}, turn = {4, 28, -6}, size = {3.2, 1.5, 1.6}, color = "stone", bevel = 0.1 },
      sandDrift { at = {0, 0, -0.9}, length = 3.4, height = 0.6, reach = 1 } },
    object "noteRock" { slides = {2.6, 0, -0.6}, turns = {0, 0, -20}, eased = true, from = "camStep3", touch = 0.2,
      boulder { size = {2.6, 1.8, 2.2}, color = "rock" } },
    note "note2" { at = {0.4, 0.12, -0.7}, turn = {-88, 30, 0}, scale = 0.75, from = "camStep3" },
  },
  jar "pot29" { at = {3.2, 0, 12}, shards = {"pot29_1", "pot29_2", "pot29_3"}, from = "camStep3" },
}

-- Landing 4: the window of eight stones, which wants one arrangement, read from the star.
group { at = landingAt(4),
  shell(4),
  landingViews(4, "camStep4", "camW4D1", -1),
  view "camStep4Via1" { at = {0, 9, -5}, look = {0, 6, d} },
  view "camWindow4Action" { at = {4, 7.5, d - 10}, look = {0, 4.5, d - 1.5} },
  windowNiche { side = -1, zoom = "window4Zoom", view = "camWindow4", from = "camStep4", distance = 12, eye = 7.4, content = {
    ring { holder = "p3Parent", at = {0, 6.4, -0.1}, radius = 2.3, stone = 0.56, from = "camWindow4", marked = true,
           slots = {"p3_1", "p3_2", "p3_3", "p3_4", "p3_5", "p3_6", "p3_7", "p3_8"},
           stones = {"p3_e42", "p3_e81", "p3_e51", "p3_e71", "p3_e32", "p3_e22", "p3_e12", "p3_e61"} },
    ringGoal { at = {0, 12.5, -0.1}, radius = 1.15, stone = 0.3, digits = {{1, 2, 2, 2, 2, 1, 1, 1}}, marked = true },
    group { at = {0, 1.8, -0.1}, ringRule(5.4) },
  } },
  climbZoom("step5Zoom", {"camStep4", "camW4D1"}),
  jar "pot3" { at = {8, 0, 4}, shards = {"pot3_1", "pot3_2", "pot3_3"}, from = "camStep4" },
}
slabs(4, { holder = "w4Dominos", first = "w4d1", second = "w4d2", push = "w4dominoPush", cover = "w4dominoCover",
           unblock = "w3DominoUnblock", view = "camW4D1", sign = "circle" })

-- Landing 5: a round lid in the wall, wheeled open clockwise. A window is cut in the lid between two spokes, and behind
-- the lid, under the top of the wheel, a green lamp burns: the window comes over the lamp only once the lid has gone
-- all the way round, so that a lid that is open shows its light, and one that is shut shows a dark socket.
local notchAt, notchHalf, lampRadius, lampFrom = 225, 35, 0.58, 1.12
local lampAt = (notchAt + 127) % 360
group { at = landingAt(5),
  shell(5),
  landingViews(5, "camStep5", "camW5D1", 1),
  view "camStep5Via1" { at = {0, 9, -5}, look = {0, 6, d} },
  view "camWindow5Action" { at = {-4, 7.5, d - 10}, look = {0, 4.5, d - 1.5} },
  windowNiche { side = 1, zoom = "window5Zoom", view = "camWindow5", from = "camStep5", distance = 10, content = {
    object "empWheelLid" { at = {0, 6, -0.1},
      object "Circle" { panel { at = {0, 0, 0.1}, size = {6.6, 6.6}, depth = 0.4 },
        disc { at = {0, 0, -0.3}, radius = 2.9, hole = 2.3, depth = 0.2, sides = 24, color = "stone", tone = 0.8 },
        -- Which way it turns: clockwise, as the signs round the rim say.
        each({45, 225}, function(a)
          return group { at = clock(a, 3.75, -0.35), glyph { sign = "clockwise", size = 0.75, coat = 2, color = "gold", glow = 0.3 } }
        end),
        -- The lamp behind the lid, and the dark socket that the window shows while the lid is shut.
        disc { at = clock(lampAt, lampFrom, 0.06), radius = lampRadius, depth = 0.06, sides = 16, color = 0x8CFF70, glow = 1 },
        disc { at = clock(lampAt, lampFrom, 0.09), radius = lampRadius + 0.12, depth = 0.02, sides = 16, color = "ink" },
        disc { at = clock(notchAt, lampFrom, 0.06), radius = lampRadius, depth = 0.06, sides = 16, color = "ink", tone = 1.6 },
        disc { at = clock(notchAt, lampFrom, 0.09), radius = lampRadius + 0.12, depth = 0.02, sides = 16, color = "ink" } },
      wheel "wheelLid" { at = {0, 0, -0.4}, radius = 2.2, spokes = 4, turns = {0, 0, -127}, slides = {0, 0, -0.6}, from = "camWindow5", touch = 0.3,
        -- The lid itself, with its window, ringed in gold.
        disc { at = {0, 0, -0.02}, radius = 2.05, depth = 0.12, sides = 28, arc = {notchAt + notchHalf, notchAt - notchHalf + 360}, color = "bronze", tone = 0.85 },
        group { at = clock(notchAt, lampFrom, -0.16), disc { radius = lampRadius + 0.2, hole = lampRadius + 0.04, depth = 0.08, sides = 16, color = "gold", glow = 0.2 } } },
    },
  } },
  climbZoom("step6Zoom", {"camStep5", "camW5D1"}),
  jar "pot35" { at = {-8, 0, 4}, shards = {"pot35_1", "pot35_2", "pot35_3", "pot35_4"}, from = "camStep5" },
}
slabs(5, { holder = "w5Dominos", first = "w5d1", second = "w5d2", push = "w5dominoPush", cover = "w5dominoCover",
           unblock = "w4DominoUnblock", view = "camW5D1", sign = "clockwise" })

-- Landing 6: the end wall and the inner door, the lever beside it and the portal key above it.
group { at = landingAt(6),
  shell(6),
  landingViews(6, "camStep6"),
  view "camStep6Via1" { at = {0, 9, -5}, look = {0, 6, d} },
  group { at = {0, 0, d},
    wall { at = {-8, 0, 1}, size = {10, 16, 2}, course = 2.6 },
    wall { at = {8, 0, 1}, size = {10, 16, 2}, course = 2.6 },
    block { at = {0, 10.5, 1}, size = {6, 5.5, 2}, color = "pale" },
    -- The door carries a stile down its right edge, which covers the four lamps of its count while it is shut. Each
    -- quarter of the way up that the door is held open bares one more of them, and with the fourth lit it stays open.
    object "empDoorInside" { door "towerDoorInsideTop" { at = {0, 0, 0.2}, size = {6, 10.5, 1}, slides = {0, 10.3, 0},
      box { at = {3.55, 3.8, -0.4}, size = {1.1, 7.6, 0.2}, color = "dark", tone = 1.1 } },
      each(1, 4, function(k)
        return group { at = {3.55, 1.8 * k - 0.35, 0},
          patch { at = {0, 0, -0.03}, points = regular(12, 0.36), color = 0x8CFF70, glow = 1 },
          stroke { at = {0, 0, -0.34}, points = arc(0.42, 0, 360), width = 0.2, closed = true, color = "stone", tone = 0.9 } }
      end) },
    -- The ledge that the key lies on, over the door.
    block { at = {-4, 9.8, -0.9}, size = {2, 0.4, 1.8}, color = "dark" },
    item "item_portalKey" { at = {-4, 10.7, -0.9}, pose = {0, 0, 0, -20, -36, -50, 13}, slides = {0, -10.1, 0},
      portalKey { scale = 0.6 } },
    -- The dish on the floor under the ledge, that the key drops into and is taken from.
    object "portalKey" { at = {-4, 0.8, -1}, touch = { size = {2, 2, 2} }, from = "camTowerDoorInsideTop",
      cylinder { at = {0, -0.8, 0}, radius = 1, height = 0.22, sides = 16, color = "bronze" },
      cylinder { at = {0, -0.8, 0}, radius = 0.78, height = 0.26, sides = 16, color = "dark" } },
    -- The lever: held down, it opens the door; let go, it springs back up.
    group { at = {4.9, 4.2, -0.6},
      block { at = {0, -0.8, 0.2}, size = {1.4, 1.6, 0.8}, color = "dark" },
      lever "leverTopDoor" { turn = {0, 0, -60}, turns = {0, 0, -50}, length = 2, from = "camTowerDoorInsideTop", touch = 0.6 },
      group { at = {1.3, -1.7, -0.1}, turn = {0, 0, 180}, glyph { sign = "arrow", size = 0.7, color = "gold", glow = 0.3 } },
    },
    zoom "topOutsideZoom" { at = {0, 5, 1}, size = {6, 9, 1.6}, from = "camTowerDoorInsideTop" },
  },
  zoom "towerDoorInsideTopZoom" { at = {0, 6, d - 1}, size = {14, 11, 2}, from = "camStep6" },
  view "camTowerDoorInsideTop" { at = {1.1, 6.6, d - 15}, look = {1.1, 5.6, d} },
}
