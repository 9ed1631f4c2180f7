-- The deck. At the stern stands the cabin, whose door bears the second board and hides the chest with the key; stairs
-- on either side climb to its roof, where the wheel stands before the short mast. Its lookout, high on the mast,
-- holds the third board and the portal key, and its ladders come down when the wheel has been turned to its four
-- marks. The door of planks in the right side, opened with the key, leads off the ship and down into the pit.

local front, back, roofY = 30, 10, 18
local wheelAt = {0, roofY + 5, 19}
-- The wheel's pointer, straight up at its rest, turns this way as its value rises.
local wheelSense = -360

-- The places on the ring behind the wheel where its markers rise, with their colours.
local marks = { {at = 0.92, name = "yellowMover", color = "yellow"}, {at = 0.1, name = "redMover", color = "red"},
                {at = 0.8, name = "greenMover", color = "green"}, {at = 0.63, name = "orangeMover", color = "orange"} }
-- The order of the secret, by colour, which the stone over the third note bears.
local secret = {"green", "yellow", "orange", "red"}

-- The cabin: its walls, with a doorway of 8.4 by 8.4 in the front, and its roof with a railing.
local middle, length = (front + back) / 2, front - back
group {
  box { at = {-6.1, deckY + 4.2, front - 0.3}, size = {3.8, 8.4, 0.6}, color = "wood", tone = 0.9 },
  box { at = {6.1, deckY + 4.2, front - 0.3}, size = {3.8, 8.4, 0.6}, color = "wood", tone = 0.9 },
  box { at = {0, deckY + 8.7, front - 0.3}, size = {16, 0.6, 0.6}, color = "wood", tone = 0.8 },
  each({-1, 1}, function(side) return box { at = {side * 7.7, deckY + 4.2, middle}, size = {0.6, 8.4, length}, color = "wood", tone = 0.9 } end),
  box { at = {0, deckY + 4.2, back + 0.3}, size = {16, 8.4, 0.6}, color = "wood", tone = 0.9 },
  box { at = {0, roofY - 0.3, middle}, size = {16.4, 0.6, length + 0.6}, color = "wood", tone = 1.05, top = "snow" },
  box { at = {0, deckY + 0.05, middle}, size = {14.8, 0.1, length - 1}, color = "wood", tone = 0.8 },
  -- The railing of the roof, open over the stairs.
  box { at = {0, roofY + 0.9, back + 0.4}, size = {16, 1.8, 0.3}, color = "wood", top = "snow" },
  each({-1, 1}, function(side) return box { at = {side * 7.85, roofY + 0.9, middle}, size = {0.3, 1.8, length}, color = "wood", top = "snow" } end),
  box { at = {0, roofY + 0.9, front - 0.2}, size = {8.6, 1.8, 0.3}, color = "wood", top = "snow" },
  each({-1, 1}, function(side) return icicles { at = {side * 6.1, roofY - 0.6, front + 0.1}, length = 3.4, size = 0.8 } end),
  -- Its windows, lit from inside, and the lamp over the chest.
  each({-6.1, 6.1}, function(x)
    return group { at = {x, deckY + 5.2, front + 0.01}, turn = 180, frame { size = {1.8, 2}, width = 0.22, depth = 0.1, color = "trim" },
                   patch { points = rectangle(1.5, 1.7), color = "yellow", glow = 0.55 } }
  end),
  each({-1, 1}, function(side)
    return each({15, 21}, function(z)
      return group { at = {side * 8.01, deckY + 5.2, z}, turn = side * -90, frame { size = {1.8, 2}, width = 0.22, depth = 0.1, color = "trim" },
                     patch { points = rectangle(1.5, 1.7), color = "yellow", glow = 0.55 } }
    end)
  end),
  tube { path = {{0, roofY - 0.6, 23}, {0, roofY - 2.4, 23}}, radius = 0.05, color = "iron" },
  ball { at = {0, roofY - 2.8, 23}, radius = 0.45, sides = 8, color = "yellow", glow = 0.8 },
  -- The stairs, up from the deck towards the stern.
  each({-1, 1}, function(side) return stairs { at = {side * 6.3, deckY, front + 8}, turn = 180, size = {2.8, roofY - deckY, 8}, cheeks = false, color = "wood" } end),
}

-- The mast at the back of the roof, and its lookout high up, on which the ladders lie until they are let down over its
-- front edge.
local lookoutY, mastZ = 30, 10.8
local lookout = { x = 4.5, z = {back - 1.2, 21} }
group {
  cylinder { at = {0, roofY, mastZ}, radius = 0.8, height = 28, sides = 10, color = "bark" },
  tube { path = {{-7, lookoutY + 10, mastZ - 0.9}, {7, lookoutY + 10, mastZ - 0.9}}, radius = 0.3, color = "bark" },
  tube { path = {{-6.6, lookoutY + 9.5, mastZ - 0.9}, {6.6, lookoutY + 9.5, mastZ - 0.9}}, radius = 0.55, sides = 8, color = "white", tone = 0.92 },
  icicles { at = {0, lookoutY + 8.9, mastZ - 0.9}, length = 12, size = 0.6 },
  each({-1, 1}, function(side) return tube { path = {{0, lookoutY + 13, mastZ - 0.5}, {side * 7.6, roofY + 0.2, back + 1}}, radius = 0.06, color = "rope" } end),
  icicles { at = {0, lookoutY - 0.6, lookout.z[2] - 0.1}, length = 5, size = 0.5 },
  box { at = {0, lookoutY - 0.3, (lookout.z[1] + lookout.z[2]) / 2}, size = {2 * lookout.x, 0.6, lookout.z[2] - lookout.z[1]}, color = "wood", top = "snow" },
  each({-1, 1}, function(side) return box { at = {side * (lookout.x - 0.1), lookoutY + 0.8, (lookout.z[1] + lookout.z[2]) / 2}, size = {0.2, 1.6, lookout.z[2] - lookout.z[1]}, color = "wood", top = "snow" } end),
  -- The cabinet on the mast that holds the third board, and the portal key behind it.
  box { at = {0, lookoutY + 5, mastZ + 0.7}, size = {8.4, 7.8, 1.4}, color = "wood", tone = 0.8 },
  box { at = {0, lookoutY + 5, mastZ + 1.42}, size = {7.2, 6.6, 0.05}, color = "black" },
}

-- A rope ladder, 12 long, lying from its top along -z.
local function ropeLadder(x)
  return group { at = {x, 0, 0},
    each({-0.7, 0.7}, function(side) return tube { path = {{side, 0, 0}, {side, 0, -12}}, radius = 0.07, color = "rope" } end),
    each(1, 15, function(i) return box { at = {0, 0, -i * 0.76}, size = {1.5, 0.2, 0.14}, color = "wood" } end) }
end

onDeck = {
  -- The deck's viewpoints and the ways between them.
  view "camShipDeck" { at = {0, deckY + 7, 64}, look = {0, 12.5, 34} },
  zoom "upFirstLeftZoom" { at = {-4.6, deckY + 1.5, 40}, size = {5, 3, 7}, from = "camShipDeck" },
  zoom "upFirstRightZoom" { at = {4.6, deckY + 1.5, 40}, size = {5, 3, 7}, from = "camShipDeck" },
  zoom "forkZoom" { at = {5.2, deckY + 0.6, 49}, size = {4.6, 1.2, 5}, from = "camShipDeck" },
  view "camDeckLeft" { at = {-2.8, deckY + 7, 44}, look = {-2, 13.5, front} },
  view "camDeckRight" { at = {2.8, deckY + 7, 44}, look = {2, 13.5, front} },
  zoom "p2Zoom" { at = {0, deckY + 4.2, front + 0.6}, size = {8.6, 8.6, 1.2}, from = {"camDeckLeft", "camDeckRight"} },
  zoom "shipUpper2Zoom" { at = {-6.3, deckY + 5, front + 4}, size = {3, 9, 8}, from = "camDeckLeft" },
  zoom "shipUpperZoom" { at = {6.3, deckY + 5, front + 4}, size = {3, 9, 8}, from = "camDeckRight" },
  view "camP2" { at = {0, deckY + 4.1, front + 9.4}, look = {0, deckY + 4.1, front} },
  view "camChest" { at = {0, deckY + 7, front + 3.4}, look = {0, deckY + 1.4, 23.5} },
  zoom "chestZoom" { at = {0, deckY + 3, front - 2}, size = {7, 6, 2}, from = "camP2" },

  -- The second board's door, which swings into the cabin.
  object "p2Door" { at = {0, deckY, front + 0.02}, turn = 180, turns = {0, -100, 0}, about = {-4.2, 0, 0}, eased = true,
    block { size = {8.4, 8.4, 0.4}, bevel = 0.06, color = "wood" },
    cubeBoard { name = "p2Board", number = 2, at = {0, 3.5, -0.2}, pitch = 1.5, from = "camP2", rows = {"011x", "xx01", "1xx1", "1xx0"} },
    cubeGoal { name = "p2Hint", at = {0, 7.65, -0.2}, sizes = {1, 1, 1, 3}, marks = {"p2HintG1N1", "p2HintG1N2", "p2HintG1N3", "p2HintG3N1"} },
  },

  -- The chest, whose lid is pulled up by its handle.
  object "chestBase" { at = {0, deckY, 23},
    block { size = {4.4, 2.2, 2.8}, bevel = 0.1, color = "wood", tone = 0.85 },
    each({-1.5, 1.5}, function(x) return box { at = {x, 1.1, 0}, size = {0.2, 2.24, 2.84}, color = "iron" } end),
    box { at = {0, 2.15, 0}, size = {4.1, 0.05, 2.5}, color = "black" },
    -- The cushion that holds the key up at the rim, so that it shows as soon as the lid is up.
    box { at = {0, 2.24, 0.1}, size = {3, 0.16, 2.2}, bevel = 0.05, color = "trim" },
    object "empChestTop" { at = {0, 2.2, -1.4},
      object "chestTop" { turns = {-85, 0, 0}, eased = false,
        box { at = {0, 0.35, 1.4}, size = {4.5, 0.7, 2.9}, bevel = 0.08, color = "wood", tone = 0.9 },
        each({-1.5, 1.5}, function(x) return box { at = {x, 0.36, 1.4}, size = {0.2, 0.74, 2.94}, color = "iron" } end),
        object "chestHandlePull" { at = {0, 0.7, 1.6}, turn = {90, 0, 0}, touch = 0.6, from = "camChest", grip { length = 1.8 } } } },
  },
  -- The key lies across the cushion, tipped up a little towards the opening.
  item "item_key" { at = {0, deckY + 2.5, 23.2}, turn = {110, 0, 90}, pose = {0, 0, 0, 307.56, -97, 94.7, 11}, from = "camChest", scale = 0.8, key {} },

  -- The roof: its two viewpoints, and the wheel before the mast.
  view "camTopLeft" { at = {-6, roofY + 7, 32}, look = {0, roofY + 3.5, 17} },
  view "camTopRight" { at = {6, roofY + 7, 32}, look = {0.6, roofY + 3.5, 17} },
  zoom "wheelZoom" { at = wheelAt, size = {7.6, 7.6, 2}, from = {"camTopLeft", "camTopRight"} },
  view "camWheel" { at = {-0.6, wheelAt[2] + 1.2, 30}, look = {-0.6, wheelAt[2] - 0.3, wheelAt[3]} },
  object "wheelHolder" { at = {0, roofY, wheelAt[3] - 1.1}, turn = 180,
    block { size = {2.4, wheelAt[2] - roofY + 0.4, 1.6}, color = "wood", tone = 0.8 },
    box { at = {0, 0.9, -0.8}, size = {1.9, 1.3, 0.2}, color = "black" },
    -- The stone over the third note bears the order of the colours, from the left, each with its place in the order in
    -- pips large enough to be counted from the helm.
    object "note3Hider" { at = {0, 1, -0.95}, motion = function(t) return {3 * smooth(phase(t, 0.2, 1)), 0, -0.4 * phase(t, 0, 0.2)} end,
      box { size = {3.6, 1.9, 0.3}, bevel = 0.06, color = "stone", tone = 1.1 },
      each(1, 3, function(i) return stroke { at = {-1.72 + i * 0.86, 0, -0.16}, points = {{0, -0.8}, {0, 0.8}}, width = 0.05, color = "dark" } end),
      each(1, 4, function(i)
        return group { at = {-1.29 + (i - 1) * 0.86, 0.5, -0.16},
          disc { radius = 0.27, depth = 0.06, sides = 12, color = secret[i], glow = 0.2 },
          pips { at = {0, -0.8, -0.06}, count = i, size = 0.74, color = "ink" } }
      end) },
    note "note3" { at = {0, 0.9, -0.96}, scale = 0.62, from = "camWheel" },
  },
  -- The ring behind the wheel, with a coloured mark at each place where the wheel raises a marker.
  group { at = wheelAt, turn = 180,
    disc { at = {0, 0, 0.6}, radius = 3.7, hole = 2.8, depth = 0.25, sides = 32, color = "wood", tone = 0.8 },
    each(marks, function(m)
      return group { turn = {0, 0, wheelSense * m.at}, box { at = {0, 3.25, 0.4}, size = {0.4, 0.86, 0.1}, color = m.color, glow = 0.25 } }
    end),
    box { at = {0, 3.25, 0.4}, size = {0.16, 0.6, 0.1}, color = "white" } },
  each(marks, function(m)
    return group { at = wheelAt, turn = 180, group { turn = {0, 0, wheelSense * m.at},
      object(m.name) { at = {0, 2.95, 0.55}, slides = {0, 1.5, 0}, eased = true,
        cylinder { at = {0, -0.5, 0}, radius = 0.16, height = 1.0, sides = 8, color = m.color, glow = 0.3 },
        ball { at = {0, 0.52, 0}, radius = 0.26, sides = 8, color = m.color, glow = 0.45 } } } }
  end),
  -- Beside the wheel, what the marks are for: the wheel's knob let go at a mark raises the peg of its colour.
  group { at = {-3.9, roofY, wheelAt[3] + 0.9}, turn = 180,
    block { size = {2.2, 1.1, 0.5}, color = "wood", tone = 0.8 },
    group { at = {0, 2, -0.3}, turn = {-15, 0, 0}, mural { size = {2, 1.8}, face = "pale", border = "dark" },
    group { at = {-0.1, -0.2, -0.22},
      disc { radius = 0.5, hole = 0.4, depth = 0.04, sides = 24, color = "wood" },
      group { turn = {0, 0, 45},
        disc { at = {0, 0.45, -0.04}, radius = 0.13, depth = 0.05, sides = 10, color = "turquoise" },
        box { at = {0, 0.64, 0}, size = {0.12, 0.16, 0.05}, color = "yellow" },
        box { at = {0, 0.78, 0}, size = {0.05, 0.18, 0.05}, color = "yellow" },
        disc { at = {0, 0.9, -0.04}, radius = 0.08, depth = 0.05, sides = 8, color = "yellow" } },
      box { at = {0, 0.6, 0}, size = {0.05, 0.12, 0.05}, color = "white" } } } },
  object "wheel" { at = wheelAt, turn = 180, turns = {0, 0, wheelSense}, frames = 96, from = "camWheel", touch = "mesh",
    wheel { radius = 2.5, spokes = 8 } },

  -- The ladders, rolled up on the lookout's front edge until the wheel lets them down.
  view "camLaddersBottom" { at = {3.4, roofY + 5, lookout.z[2] + 6}, look = {3.4, lookoutY - 2.5, lookout.z[2] - 2} },
  view "camLaddersVia1" { at = {3.4, roofY + 10, lookout.z[2] + 1.6}, look = {3.4, lookoutY, lookout.z[2]} },
  view "camLaddersVia2" { at = {3.4, lookoutY + 4.5, lookout.z[2] + 1.2}, look = {0, lookoutY + 4, 16} },
  view "camTopVia1" { at = {5, roofY + 7, 29}, look = {3.4, roofY + 6, 24} },
  view "camTopVia2" { at = {-1, roofY + 7, 28}, look = {3.4, roofY + 6, 24} },
  object "laddersDropper" { at = {0, lookoutY + 0.2, lookout.z[2]}, turns = {-90, 0, 0}, eased = true, ropeLadder(-3.4), ropeLadder(3.4) },
  object "laddersRemove" { at = {-2.6, lookoutY, 21}, cylinder { radius = 0.6, height = 0.5, sides = 10, color = "rope" } },
  zoom "mastZoom" { at = {0, roofY + 1.1, lookout.z[2]}, size = {8.8, 2.2, 1.2}, from = {"camTopLeft", "camTopRight"} },
  view "camP3" { at = {0, lookoutY + 6.6, lookout.z[2] - 0.4}, look = {0, lookoutY + 5, mastZ} },
  cubeBoard { name = "p3Board", at = {0, lookoutY + 5, mastZ + 2.4}, turn = 180, slides = {-8.6, 0, 0}, pitch = 1.4, number = 3, from = "camP3",
    rows = {"1111", "0000", "0000", "1111"} },

  -- The door of planks in the right side, with the key's socket. Opened, it falls outwards onto the ice.
  view "camDeckRightKey" { at = {0.6, deckY + 7, 46}, look = {8, 12.6, 46} },
  object "doorPlanks" { at = {8.05, deckY, 46}, turn = 90, turns = {92, 0, 0}, eased = true,
    block { size = {5, 6.6, 0.4}, bevel = 0.05, color = "wood", tone = 1.05 },
    each(1, 4, function(i) return box { at = {-2.5 + i, 3.3, -0.21}, size = {0.06, 6.5, 0.04}, color = "black" } end),
    each({0.9, 5.7}, function(y) return box { at = {0, y, -0.22}, size = {4.8, 0.4, 0.1}, color = "iron" } end),
    box { at = {0, 3.3, -0.22}, turn = {0, 0, 52}, size = {0.36, 7.4, 0.08}, color = "wood", tone = 0.8 },
    socket "keyPlaceZoom" { at = {1.3, 3.4, -0.22}, size = 1.1, sign = "key", from = "camDeckRightKey", touch = 0.4 },
    insertedKey "keyPlaced" { at = {1.3, 3.4, -0.34}, turns = {0, 40, 0}, scale = 0.55 },
  },
}
zoom "dropDownZoom" { at = {8.4, deckY + 3.3, 46}, size = {1.4, 6.6, 5}, from = "camDeckRightKey" }
view "camSunken1" { at = {18, 10.2, 46}, look = {48, -3.5, 46} }
-- The frame of the door of planks, and the gangway down to the ice.
group {
  each({43.2, 48.8}, function(z) return box { at = {8.05, deckY + 3.6, z}, size = {0.6, 7.2, 0.6}, color = "bark", top = "snow" } end),
  box { at = {8.05, deckY + 7.4, 46}, size = {0.8, 0.6, 6.4}, color = "bark", top = "snow" },
  box { at = {15.4, (deckY + iceY) / 2 - 0.1, 46}, turn = {0, 0, -math.deg(math.atan(deckY - iceY, 14.5))}, size = {16.5, 0.3, 4.6}, color = "wood", top = "snow" },
}

-- The third board's hints, beside it on the cabinet, and the portal key in its niche behind the board.
cubeGoal { name = "p3Hint", at = {0, lookoutY + 9.7, mastZ + 1.45}, turn = 180, sizes = {2, 2, 4}, marks = {"p3HintG2N1", "p3HintG2N2", "p3HintG4N1"} }
item "item_portalKey" { at = {0, lookoutY + 5, mastZ + 1.7}, turn = 180, pose = {0, 0, 0, -13.868, 123.014, 398.382, 19}, from = "camP3", scale = 0.9, portalKey {} }
