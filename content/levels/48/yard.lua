-- The yard: the way in under an arch, the snow over the plank, the pit of the tower that rises with its two panels of
-- bricks and the platforms that look at them, and the gate to the portal.

local boards = include "levels/48/boards"

-- The ground: a snowbound shelf. West of the yard it is rock; under the yard and to the east it is cut into blocks around
-- the pit of the tower, the shaft of the lift and, below them, the basement.
group {
  island { at = {-99, 0, 10}, size = {94, 180}, depth = 80, edge = "cliff", surface = "snow" },
  box { at = {0, -10, -34.5}, size = {112, 20, 93}, color = "rock", top = "snow" },
  box { at = {42, -10, 66}, size = {196, 20, 68}, color = "rock", top = "snow" },
  box { at = {-52, -10, 22}, size = {8, 20, 20}, color = "rock", top = "snow" },
  box { at = {78, -10, 22}, size = {124, 20, 20}, color = "rock", top = "snow" },
  box { at = {98, -10, -51}, size = {84, 20, 60}, color = "rock", top = "snow" },
  box { at = {110.5, -10, -10}, size = {59, 20, 22}, color = "rock", top = "snow" },
  box { at = {98, -10, 6.5}, size = {84, 20, 11}, color = "rock", top = "snow" },
  box { at = {0, -50, -34.5}, size = {112, 60, 93}, color = "rock" },
  box { at = {0, -50, 66}, size = {112, 60, 68}, color = "rock" },
  box { at = {-52, -50, 22}, size = {8, 60, 20}, color = "rock" },
  box { at = {36, -50, 22}, size = {40, 60, 20}, color = "rock" },
  box { at = {-16, -57, 22}, size = {64, 46, 20}, color = "rock" },
  box { at = {98, -50, 67}, size = {84, 60, 66}, color = "rock" },
  box { at = {98, -50, -67.5}, size = {84, 60, 27}, color = "rock" },
  box { at = {133.5, -50, -10}, size = {13, 60, 88}, color = "rock" },
  paving { at = {0, 0.02, -20}, size = {60, 62}, stone = 5, worn = 0.3 },
  paving { at = {8, 0.02, 41}, size = {76, 18}, stone = 5, worn = 0.3 },
  each({{-30, -2, -46}, {30, -2, -46}, {-44, 0, 40}, {52, 0, 36}, {-8, 0, -58}}, function(d)
    return drift { at = {d[1], d[2] + 0.3, d[3]}, size = {10, 2, 6} }
  end),
}

-- The way in ----------------------------------------------------------------------------------------------------------

view "camMain" { at = {0, 8, -80}, look = {0, 7, -52} }
group { at = {0, 0, -54},
  arch { opening = {12, 14} },
  wall { at = {-16, 0, 0}, size = {18, 10, 2}, ruin = 0.3 },
  wall { at = {16, 0, 0}, size = {18, 10, 2}, ruin = 0.3 },
  icicles { at = {-6, 14, -1.4}, length = 12, size = 0.8 },
}
zoom "zoomMain" { at = {0, 7, -54}, size = {12, 14, 3}, from = "camMain" }
view "camStartVia2" { at = {0, 7, -58}, look = {0, 6, -28} }
view "camStart" { at = {0, 7, -44}, look = {0, 6, -10} }

-- The snow over the plank: three piles, which taps clear one after the other.
view "camPlank" { at = {-14, 7, -26}, look = {-14, 1, -12} }
zoom "plankZoom" { at = {-14, 2, -12}, size = {12, 5, 9}, from = "camStart" }
group { at = {-14, 0, -12},
  object "snowMove" { from = "camPlank", touch = { at = {0, 1.2, 0}, size = {10, 3, 7} } },
  each({{-3, 0, -0.5}, {0.5, 0, 0.5}, {3.5, 0, -0.3}}, function(p, i)
    return object("snow" .. i) { at = p, slides = {({-6, 0, 6})[i], -2.4, 2}, frames = 24, eased = true,
      drift { size = {4.6, 2.6, 4.2} } }
  end),
  item "item_Plank" { at = {0, 0.3, 0}, pose = {0, 0, 0, -88.8, -0.6, -37.9, 3}, from = "camPlank",
    box { size = {8, 0.4, 1.4}, bevel = 0.1, color = "wood" }, box { at = {-2.5, 0.25, 0}, size = {0.3, 0.1, 1.45}, color = "bronze" },
    box { at = {2.5, 0.25, 0}, size = {0.3, 0.1, 1.45}, color = "bronze" } },
}

-- The tower in its pit, with its panels of bricks on its two sides --------------------------------------------------------

local pit = {-16, 0, 22}
local rise = 30
-- How far the balconies' views stand from the tower's sides, and the pit, long enough across that those views stand
-- in its air until the tower has risen.
local reach = 24
local pitWidth, pitLength = 64, 20
group { at = pit,
  box { at = {0, -33.9, 0}, size = {pitWidth, 0.2, pitLength}, color = "dark" },
  each({-1, 1}, function(side)
    return group { at = {0, 0, side * (pitLength / 2 + 0.6)}, box { at = {0, 0.5, 0}, size = {pitWidth + 1, 1, 1.2}, bevel = 0.15, color = "pale", top = "snow" } }
  end),
  each({-1, 1}, function(side)
    return group { at = {side * (pitWidth / 2 + 0.6), 0, 0}, box { at = {0, 0.5, 0}, size = {1.2, 1, pitLength}, bevel = 0.15, color = "pale", top = "snow" } }
  end),
  icicles { at = {-14, -0.2, -pitLength / 2 + 0.1}, length = 28, size = 0.8 },
}

-- Which cells each tower panel must have filled, as the tablets below them show.
local targets4 = {{2, 0}, {3, 0}, {4, 0}, {3, 1}, {4, 1}, {1, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {0, 4}, {1, 4}}
local targets5 = {{3, 0}, {4, 0}, {3, 1}, {4, 1}, {3, 2}, {4, 2}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {1, 4}}

object "towerLeft" { at = {pit[1], pit[2] - rise, pit[3]}, slides = {0, rise, 0}, frames = 48, eased = true,
  block { size = {10, rise + 2, 18}, color = "stone", top = "snow" },
  block { at = {0, rise + 2, 0}, size = {11, 1, 18.6}, color = "pale", top = "snow" },
  -- The left face.
  group { at = {-5, 20, 0}, turn = 90,
    boards.bricks { name = "p4TetrisHolder", from = "camLeftLever", side = 5, step = 3, nodes = "empP4_", targets = targets4,
      bricks = {
        { name = "p4T1", cells = {{1, 3}, {2, 3}, {1, 2}, {1, 4}}, outlines = {{"r7blocker1", 1}, {"r7blocker2", 2}} },
        { name = "p4T2", cells = {{3, 1}, {4, 0}, {4, 1}, {4, 2}}, outlines = {{"r8blocker1", 1}, {"r8blocker2", 2}} },
        { name = "p4Line", cells = {{4, 3}, {3, 3}}, outlines = {{"r6blocker1", 1}} },
        { name = "p4Square1", cells = {{0, 0}}, grip = "p4sqr1Click" },
        { name = "p4Square2", cells = {{3, 4}}, grip = "p4sqr2Click" },
        { name = "p4Square3", cells = {{4, 4}}, grip = "p4sqr3Click" },
      } } },
  group { at = {-5, 7.6, 0}, turn = 90, boards.targets("p4HintBasement", { side = 5, targets = targets4 }) },
  -- The right face.
  group { at = {5, 20, 0}, turn = -90,
    boards.bricks { name = "p5TetrisHolder", from = "camRightlever", side = 5, step = 3, nodes = "empP5_", targets = targets5,
      bricks = {
        { name = "p5T1", cells = {{3, 1}, {4, 0}, {4, 1}, {4, 2}}, outlines = {{"lastBlockerT1", 1}, {"lastBlockerT2", 2}} },
        { name = "p5Line1", cells = {{1, 3}, {0, 3}}, outlines = {{"lastBlocker1", 1}} },
        { name = "p5Line2", cells = {{4, 3}, {3, 3}}, outlines = {{"lastBlocker2", 1}} },
        { name = "p5Square1", cells = {{0, 0}}, grip = "p5sqr1Click" },
        { name = "p5Square2", cells = {{3, 4}}, grip = "p5sqr2Click" },
        { name = "p5Square3", cells = {{4, 4}}, grip = "p5sqr3Click" },
      } } },
  group { at = {5, 7.6, 0}, turn = -90, boards.targets("p5HintBasement", { side = 5, targets = targets5 }) },
  -- On its top, a stone to each side that the balconies see while the tower is still down in its pit: it rises when
  -- a lever is pulled, the lever behind the basement's cover of two panels. They lean back to face the balconies
  -- above them, and once the tower has risen they are out of the way of its boards.
  each({-1, 1}, function(side)
    return group { at = {side * 2.2, rise + 4.4, 0}, turn = {58, -90 * side, 0}, scale = 1.3,
      box { at = {0, -1.2, 0.6}, size = {9.6, 4.2, 1}, color = "stone", top = "snow" },
      boards.towerSign {} }
  end),
  -- Where the platforms beside the risen tower look from.
  view "camLeftLever" { at = {-5 - reach, 22, 0}, look = {-5, 17, 0} },
  view "camRightlever" { at = {5 + reach, 22, 0}, look = {5, 17, 0} },
}

-- The two balconies over the pit's ends, each with its stair from the yard and its posts.
local function balcony(x)
  return group { at = {x, 0, pit[3]},
    box { at = {0, 13.9, -1.5}, size = {10, 1.2, 13}, bevel = 0.2, color = "stone", top = "snow" },
    -- Its posts stand on the ground beyond the pit's end, and it reaches out over the pit.
    each({-6, 3.5}, function(z)
      return box { at = {x < pit[1] and -4 or 4, 6.7, z}, size = {1.2, 13.4, 1.2}, color = "stone" }
    end),
    balustrade { at = {0, 14.5, 4.4}, length = 10, height = 2.2 },
    group { at = {-2.5, 0, -24}, stairs { size = {5, 14, 16} } },
  }
end
local left, right = pit[1] - 5 - reach, pit[1] + 5 + reach
balcony(left)
balcony(right)
zoom "towerLeftZoom" { at = {left - 2.5, 7, pit[3] - 26}, size = {6, 14, 3}, from = "camStart" }
zoom "towerRightZoom" { at = {right - 2.5, 7, pit[3] - 26}, size = {6, 14, 3}, from = "camStart" }
view "camLeftVia1" { at = {left - 2.5, 8, pit[3] - 26}, look = {left - 2.5, 14, pit[3] - 10} }
view "camLeftVia2" { at = {left - 2.5, 16, pit[3] - 12}, look = {left - 2, 19, pit[3]} }
view "camLeftVia3" { at = {left, 21, pit[3] - 2}, look = {pit[1] - 5, 7, pit[3]} }
view "camRightViaUp1" { at = {right - 2.5, 8, pit[3] - 26}, look = {right - 2.5, 14, pit[3] - 10} }
view "camRightViaUp2" { at = {right - 2.5, 16, pit[3] - 12}, look = {right - 2, 19, pit[3]} }
view "camRightViaUp3" { at = {right, 21, pit[3] - 2}, look = {pit[1] + 5, 7, pit[3]} }
view "camTowersAction" { at = {pit[1] + 4, 12, pit[3] - 40}, look = {pit[1], 16, pit[3]} }

-- The gate and the portal ---------------------------------------------------------------------------------------------

local gate = {44, 0, 62}
group { at = gate,
  wall { at = {-22, 0, 0}, size = {30, 14, 2.4} },
  wall { at = {22, 0, 0}, size = {30, 14, 2.4} },
  block { at = {-8.5, 0, 0}, size = {3, 16, 3.2}, color = "pale", top = "snow" },
  block { at = {8.5, 0, 0}, size = {3, 16, 3.2}, color = "pale", top = "snow" },
  block { at = {0, 14, 0}, size = {20, 3, 3.2}, color = "stone", top = "snow" },
  glyph { at = {0, 15.5, -1.7}, sign = "portal", size = 2, color = "gold", glow = 0.3 },
}
-- The yard's far wall from the gate to the cliff, and the pines behind it.
wall { at = {-21.5, 0, 62.5}, size = {57, 10, 2.4} }
grove { kind = "pine", points = {{-44, 70, 26}, {-31, 74, 30}, {-17, 69, 24}, {-4, 76, 28}, {88, 72, 26}, {104, 66, 24}} }
each({{-38, 59}, {-8, 59.5}}, function(d) return drift { at = {d[1], 0.3, d[2]}, size = {12, 2.4, 5} } end)
door "doorLeft" { at = {gate[1] - 3.5, 0, gate[3]}, size = {7, 14, 1.2}, slides = {-6.8, 0, 0}, sign = "sun" }
door "doorRight" { at = {gate[1] + 3.5, 0, gate[3]}, size = {7, 14, 1.2}, slides = {6.8, 0, 0}, sign = "moon" }
view "camGateAction" { at = {gate[1] - 6, 10, gate[3] - 26}, look = {gate[1], 6, gate[3]} }
zoom "portalZoom" { at = {gate[1], 6, gate[3] + 1.5}, size = {12, 12, 1}, from = "camStart" }

local portal = {gate[1], 0, gate[3] + 24}
group { at = {portal[1] - 40, 0, portal[3]}, paving { at = {40, 0.04, -10}, size = {24, 30}, stone = 4 } }
view "camPortal" { at = {portal[1], 7, portal[3] - 19}, look = {portal[1], 5, portal[3] - 2} }
view "camThroughPortal" { at = {portal[1], 9, portal[3] + 2}, look = {portal[1], 40, portal[3] + 60} }
group { at = portal,
  gatePortal { gate = "portalGate", energy = "zadnji", target = "portalKeyPlace", placed = "portalKeyPlaced", camera = "camPortal", holds = true },
}
