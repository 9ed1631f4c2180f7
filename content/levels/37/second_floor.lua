-- The second floor, round the north side of the trunk: the door to the stair up onto the north-west branch on the
-- left, the ladder to the top terrace in the middle, and the slider's board of seven movers on the right, with the
-- liana that hangs over the third note above it. Beyond the door: the first key, the branch that holds the third, and
-- the turning column with its twelve movers round it, which frees the portal key.

local y = floors.second

-- Its south-east pier stands clear of the landing and the branch below it.
deck { at = {0, y, 50}, size = {32, 26}, down = y - floors.first, piers = {{-1, -1}, {1, -0.52}, {-1, 1}, {1, 1}},
       rails = { {at = {-15.4, 0, 50}, turn = 90, length = 22}, {at = {15.4, 0, 50}, turn = 90, length = 22} } }

-- The view of the second floor swings round a point in its middle, so that looking back it stands clear of the trunk
-- and sees past it the head of the ladder down.
object "empCamSecondFloor" { at = {0, y, 52},
  view "camSecondFloor" { at = {0, 7, -4.4}, look = {0, 5, 8.6} } }
zoom "laddersGoGroundFloorZoom" { at = {0, y + 1.3, 35.9}, size = {3.4, 2.6, 1.2}, from = "camSecondFloor" }

-- The door on the left, and behind it the stair up to the branch.
group { at = {-6, y, 60},
  wall { at = {0, 0, 1}, size = {7.6, 8, 1.6}, openings = {{3.4, 6.4}}, course = 2 },
  object "empDoorSecondFloor" { at = {0, 0, 0.6},
    door "doorSecondFloor" { size = {3.4, 6.4, 0.5}, slides = {-3.6, 0, 0}, color = "wood" } },
  stairs { at = {0, 0, 3}, size = {3.4, 6, 6} },
}
view "camSecondFloorDoor" { at = {-6, y + 6.5, 52.5}, look = {-6, y + 4, 60} }
zoom "secondFloorDoorZoom" { at = {-6, y + 4, 59}, size = {7.6, 8, 2}, from = "camSecondFloor" }
view "camSecondFloorAction" { at = {-0.5, y + 7.5, 51}, look = {-6, y + 4, 60} }
-- On the way up, through the doorway: the stair and the landing with the key at its top.
view "camSecondFloorClmbHelp" { at = {-6, y + 5.4, 62.1}, look = {-7.8, y + 7.4, 72} }
jar "pot45" { at = {12.5, y, 41}, shards = {"pot45_1", "pot45_2", "pot45_3"}, from = "camSecondFloor" }

-- The slider's board: the slider runs in its groove under seven movers, each over its own mark. Four, five and six are
-- ringed in gold. Each mark is as wide as the stretch of the groove where the slider's notch raises its mover, with a
-- tick at either end; under the groove, arrows show the two holds that raise those three alone.
local board = {at = {6.6, y, 61}, travel = 8.7, reach = 0.02}
-- Its lamp, in the panel's top right corner; it lights with the way up behind the door.
local lampAt = {4.7, 5 + 2.6, -0.1}
local function alongGroove(value) return -board.travel / 2 + value * board.travel end
group { at = board.at,
  stele { size = {11.4, 9, 1.4} },
  lampRing { at = space.add(lampAt, {0, 0, -0.46}) },
  group { at = {0, 5, -0.1},
    panel { size = {10.6, 6.4}, depth = 0.4 },
    group { at = {-board.travel / 2, -1.6, -0.42}, track { to = {board.travel, 0}, stops = 2, width = 0.42 } },
    each({{0.24, false}, {0.34, false}, {0.43, false}, {0.51, true}, {0.59, true}, {0.68, true}, {0.79, false}}, function(m, i)
      local x, at = alongGroove(m[1]), (i - 4) * 1.3
      local half = board.reach * board.travel
      local color = m[2] and "gold" or "pale"
      return { group { at = {at, 1.7, -0.05}, goalRing(m[2], 0.9, 0.22), object("empPuzzle3Mover" .. i) { moverStone("puzzle3Mover" .. i, 0.9) } },
               stroke { at = {0, 0, -0.43}, points = {{x, -0.95}, {x, -0.5}, {at, 0.9}}, width = 0.1, color = color, glow = m[2] and 0.35 or 0 },
               group { at = {x, -1.06, -0.43},
                 box { size = {2 * half, 0.14, 0.04}, color = color, glow = m[2] and 0.35 or 0 },
                 each({-1, 1}, function(side) return box { at = {side * half, -0.12, 0}, size = {0.07, 0.36, 0.04}, color = color } end) } }
    end),
    -- Under the groove, the two holds that solve it: off the rest to the gap before the fourth mark and let go, then
    -- across the three gold marks to the gap after the sixth.
    parkAndSweep { at = {0, -2.3, -0.43}, rest = alongGroove(0), park = alongGroove(0.47), to = alongGroove(0.735) },
    object "empPuzzle3Interactable" { at = {-board.travel / 2, -1.6, -0.45},
      slider "puzzle3Interactable" { size = 1.2, slides = {board.travel, 0, 0}, frames = 120, from = "camPuzzleSecondFloor",
        -- Its notch: the point of the groove that it reads, above and below the knob.
        each({-1, 1}, function(side)
          return plate { at = {0, side * 0.8, -0.1}, points = {{-0.22, side * 0.18}, {0.22, side * 0.18}, {0, -side * 0.14}}, depth = 0.08, color = "ink" }
        end) } },
  },
  -- On the stele's top, a stone box with a niche in its foot, hidden behind a liana that hangs over it from the top.
  -- When the liana lets go it falls forwards and down, out of sight below the sill, and the note is seen in the niche.
  group { at = {0, 9.6, -0.2},
    block { at = {0, 0.4, 0.4}, size = {3.6, 3.6, 0.8}, color = "dark" },
    -- The niche: dark all round inside, between the front stones and the block behind them.
    box { at = {0, -0.5, -0.04}, size = {2.3, 1.3, 0.04}, color = "ink" },
    box { at = {0, 0.22, -0.2}, size = {2.3, 0.25, 0.34}, color = "ink" },
    box { at = {0, -1.22, -0.2}, size = {2.3, 0.25, 0.34}, color = "ink" },
    each({-1, 1}, function(side) return box { at = {side * 1.2, -0.5, -0.2}, size = {0.2, 1.5, 0.34}, color = "ink" } end),
    block { at = {0, 1.15, -0.5}, size = {3.8, 2.1, 0.3}, color = "stone", bevel = 0.1 },
    each({-1, 1}, function(side) return block { at = {side * 1.5, -0.55, -0.5}, size = {0.8, 1.7, 0.3}, color = "stone", bevel = 0.06 } end),
    block { at = {0, -1.25, -0.5}, size = {3.8, 0.3, 0.6}, color = "stone", bevel = 0.06 },
    -- Above the niche, the portal door's lintel in small: five stones, the third and the fourth ringed in gold under
    -- their suns. Those two standing out together up there let the liana go.
    each({false, false, true, true, false}, function(up, i)
      local at = {(i - 3) * 0.7, 1.25, -0.67}
      return { loop { at = at, radius = 0.25, width = up and 0.11 or 0.08, sides = 16, color = up and "gold" or "ink", glow = up and 0.4 or 0 },
               box { at = space.add(at, {0, -0.46, 0}), size = {0.07, 0.42, 0.04}, color = up and "gold" or "ink" },
               up and glyph { at = space.add(at, {0, 0.58, 0}), sign = "sun", size = 0.4, color = "gold", glow = 0.4 } or nil }
    end),
    -- The liana turns over about the note's place: falling, its top comes forwards and down and it sinks below the
    -- sill, while the note, turned away from the niche's mouth under it, comes round to face out.
    object "note3Liana" { at = {0, -0.45, -0.2}, turns = {180, 0, 0}, eased = true,
      group { at = {0, 0.95, -0.5}, vines { size = {2.6, 2.1}, seed = 3 } },
      group { at = {0.2, 0.95, -0.44}, vines { size = {2.4, 2.0}, seed = 11 } },
      group { at = {-0.7, 0.85, -0.56}, vines { size = {1.4, 1.9}, color = "leafDark", seed = 5 } },
      group { at = {0.7, 0.85, -0.56}, vines { size = {1.4, 1.9}, color = "leafDark", seed = 7 } },
      object "empNote3" { at = {0, 0, 0.05}, turn = {180, 0, 0},
        note "note3" { turn = {0, 0, 8}, scale = 0.6, from = "camPuzzleSecondFloor" } } },
  },
}
local upstairs = {-6, y + 3.2, 61}
zoom "secondFloorDoorGoUpZoom" { at = upstairs, size = {3.2, 6.4, 1.5}, from = "camSecondFloorDoor",
  wayLamp("secondFloorBoardLamp", upstairs, board, space.add(lampAt, {0, 0, -0.52})) }
view "camPuzzleSecondFloor" { at = {6.6, y + 7.4, 47.8}, look = {6.6, y + 6.6, 61} }
zoom "secondFloorPuzzleZoom" { at = {6.6, y + 5, 60}, size = {11.4, 9, 2}, from = "camSecondFloor" }

-- The ladder to the top terrace.
-- Its head stands up over the terrace's edge, the way down from up there.
ladder { at = {0, y, 61.4}, height = floors.top - y + 1.6 }
zoom "laddersTopFloorZoom" { at = {0, y + 5, 61.2}, size = {3.6, 10, 1.6}, from = "camSecondFloor" }
view "camTopFloor1" { at = {0, floors.top + 2, 55}, look = {1, floors.top + 3, 70} }

-- Up the stair: the landing on the branch, with the first key on a ledge of it.
local branchY = y + 6
group { at = {0, 0, 0},
  -- Its piers stand clear of the stair up to it.
  deck { at = {-8, branchY, 69}, size = {8, 8}, down = 6, piers = {{-1, -1}, {-1, 1}, {1, 1}} },
  tube { path = {{-4.5, branchY + 6, 41.5}, {-10, branchY + 2.5, 56}, {-13, branchY + 1.5, 68}, {-15, branchY + 1.8, 73}}, radii = {1.6, 1.3, 1.1, 0.8}, sides = 10, color = "bark" },
  block { at = {-8, branchY, 72.7}, size = {2.6, 1.2, 1.4}, color = "stone" },
}
item "item_Key1" { at = {-8, branchY + 1.9, 72.5}, turn = {0, 0, -15}, from = "camSecondFloorBranch", pose = {0, 0.08, 0, -27.6, -6.22, -62.52, 13},
  key { stone = "red" } }
view "camSecondFloorBranch" { at = {-7.5, branchY + 6.5, 63.5}, look = {-11.5, branchY + 3.4, 75} }
jar "pot55" { at = {-10.8, branchY, 71.5}, shards = {"pot55_1", "pot55_2", "pot55_3"}, from = "camSecondFloorBranch" }

-- The branch that holds the third key: three taps swing it and shake the key loose onto the landing.
object "empShakerBranch" { at = {-10.5, branchY + 9.5, 72},
  object "shakeBranch" { turns = {0, 0, 14}, from = "camSecondFloorBranchShake", touch = { at = {1.8, -0.6, 0}, size = {4.6, 2.4, 2} },
    tube { path = {{0, 0, 0}, {2, -0.5, -0.2}, {3.6, -1.2, -0.3}}, radii = {0.5, 0.35, 0.2}, sides = 8, color = "bark" },
    lump { at = {3.8, -1.2, -0.3}, size = {2.2, 1.6, 2.2}, color = "leaf" },
    object "empKey3Inbranch" { at = {2.4, -1.1, -0.5} },
    item "item_Key3" { at = {2.4, -1.3, -0.7}, slides = {-0.8, -8.1, -0.4}, from = "camSecondFloorBranchShake",
      pose = {0.06, 0, 0, -29.8, 102.6, 48.3, 13.5}, key { stone = "green" } } } }
-- Beside it, a plaque of three marks with an hourglass between each two: three taps, each once the branch has come
-- to rest.
group { at = {-6.5, branchY, 75.4}, turn = -15,
  block { at = {0, 1.4, 0.3}, size = {3.2, 2.8, 0.6}, color = "stone" },
  mural { at = {0, 3.5, 0.1}, size = {3.2, 1.3}, depth = 0.1, face = "sand", border = "bronze" },
  each({-1.1, 0, 1.1}, function(x) return glyph { at = {x, 3.5, -0.03}, sign = "dot", size = 0.45, color = "ink" } end),
  each({-0.55, 0.55}, function(x) return glyph { at = {x, 3.5, -0.03}, sign = "hourglass", size = 0.45, color = "ink" } end) }
view "camSecondFloorBranchShake" { at = {-6.5, branchY + 6, 64.5}, look = {-8.5, branchY + 4.8, 72} }
zoom "secondBranchShakeBranchZoom" { at = {-9, branchY + 9, 72}, size = {5, 3, 3}, from = "camSecondFloorBranch" }

-- The column on its round floor beyond the landing. Its bar reaches out over the floor's edge to a grip: held, and the
-- finger drawn aside, the column turns, the faster the farther, and stops once the finger is back over the grip or
-- lets go. The view looks straight down on it and turns with it, so the floor spins under the fixed pointer like a
-- dial. Twelve movers stand round it; each rises as the pointer passes its mark.
local column = {at = {-18, branchY, 82}, radius = 6.5, reach = 0.02, keepDown = {0.31, 0.52},
  marks = {{0.66, true}, {0.58, true}, {0.5, false}, {0.41, false}, {0.33, false}, {0.25, true}, {0.16, true}, {0.08, true},
           {1.0, true}, {0.91, true}, {0.83, true}, {0.75, true}}}
-- The view's height over the floor, and the bar's grip: how far out and how high, and the gauge under it.
local columnView = {height = 22.5, back = 2}
local grip = {out = 10.5, height = 4.5}
-- One unit of drag across the screen, in the world at the gauge's height, seen from the view.
local dragUnit = 0.157 * (columnView.height - grip.height + 0.3)
-- One leg of the hold, on the floor in degrees clockwise from the pointer's rest: its line, a head on its end and one
-- half way, and at its start, if it begins there, a bar across.
local function holdLeg(radius, from, to, bar)
  local heading = to > from and 1 or -1
  local function head(angle)
    local tip, along, out = clock(angle, radius), {heading * cos(angle), -heading * sin(angle)}, {sin(angle), cos(angle)}
    local function at(a, b) return {tip[1] + along[1] * a + out[1] * b, tip[2] + along[2] * a + out[2] * b} end
    return patch { points = {at(0.5, 0), at(-0.1, 0.3), at(-0.1, -0.3)}, coat = 2, color = "ink" }
  end
  return { stroke { points = arc(radius, from, to), width = 0.21, coat = 2, color = "ink" }, head(to), head((from + to) / 2),
           bar and stroke { points = {clock(from, radius - 0.35), clock(from, radius + 0.35)}, width = 0.21, coat = 2, color = "ink" } }
end
group { at = column.at,
  cylinder { at = {0, -6, 0}, radius = column.radius + 2.2, height = 6, sides = 24, color = "stone", shade = 0.25 },
  disc { turn = {90, 0, 0}, at = {0, 0.03, 0}, radius = column.radius + 2.1, depth = 0.06, sides = 24, color = "paving" },
  each(column.marks, function(m, i)
    return group { turn = m[1] * 360,
      group { at = {0, 0, column.radius},
        block { at = {0, 0, 0}, size = {1.8, 0.3, 1.8}, color = m[2] and "gold" or "stone", glow = m[2] and 0.4 or 0 },
        -- A pale stone on a glowing pillar: risen, the pillar stands out of the floor, plain from above as a bright
        -- band on the side that faces the column.
        -- On its top what it is for: an arrow out from the column on those to raise, a cross on those that stay
        -- down. Under the floor a lit ring that comes up with it, so that a risen one shines round its foot.
        object("empPuzzle4Mover" .. i) { at = {0, 0.3, 0},
          object("puzzle4Mover" .. i) { slides = {0, 2.8, 0}, frames = 24,
            box { at = {0, -1.2, 0}, size = {1.3, 2.4, 1.3}, color = "trim", glow = 0.5 },
            block { size = {1.36, 0.6, 1.36}, color = "pale", bevel = 0.1 },
            disc { turn = {90, 0, 0}, at = {0, -2.45, 0}, radius = 1.5, hole = 0.66, depth = 0.12, sides = 12, color = "white", glow = 0.8 },
            group { turn = {90, 0, 0}, at = {0, 0.62, 0},
              glyph { sign = m[2] and "arrow" or "cross", size = m[2] and 0.95 or 1.1, weight = m[2] and 0.2 or 0.12, color = m[2] and "ink" or "red" } } } } } }
  end),
  -- On the floor between the column and the movers, a ring that the pointer reads. Under each mover its mark, as wide
  -- as the turn that raises it (the one at the top only on its left, since the column never reaches a whole turn),
  -- gold for those that must stand up and dark for the three that must stay down; inside the marks a gold band, dark
  -- where those three lie, with a notch at either end of the dark: in one hold the pointer goes all round the gold and
  -- never onto the dark, turning back at a notch.
  each(column.marks, function(m)
    local width = 2 * (column.radius - 1.45) * sin(column.reach * 360)
    local whole = m[1] < 1
    return group { turn = m[1] * 360,
      box { at = {whole and 0 or -width / 4, 0.08, column.radius - 1.45}, size = {whole and width or width / 2, 0.1, m[2] and 0.5 or 0.16},
            color = m[2] and "gold" or "red", glow = m[2] and 0.35 or 0 } }
  end),
  group { turn = {90, 0, 0}, at = {0, 0.07, 0},
    stroke { points = arc(column.radius - 2.1, column.keepDown[2] * 360, column.keepDown[1] * 360 + 360), width = 0.34, color = "gold", glow = 0.25 },
    stroke { points = arc(column.radius - 2.1, column.keepDown[1] * 360, column.keepDown[2] * 360), width = 0.34, color = "ink" },
    -- Inside the band, the one hold: a bar at the pointer's rest, on from it to the near notch, there a turn inwards
    -- and back all the way round to the far one, where it waits till the last has risen.
    holdLeg(column.radius - 2.75, 0, column.keepDown[1] * 360 - 8, true),
    stroke { points = {clock(column.keepDown[1] * 360 - 8, column.radius - 2.75), clock(column.keepDown[1] * 360 - 8, column.radius - 3.35)},
             width = 0.21, coat = 2, color = "ink" },
    holdLeg(column.radius - 3.35, column.keepDown[1] * 360 - 8, column.keepDown[2] * 360 - 360 + 6),
    glyph { at = clock(column.keepDown[2] * 360 - 360 + 24, column.radius - 3.35), sign = "hourglass", size = 0.8, color = "ink" } },
  each(column.keepDown, function(v)
    return group { turn = v * 360, box { at = {0, 0.1, column.radius - 2.1}, size = {0.1, 0.06, 0.7}, color = "ink" } }
  end),
  object "empP4Int" { turns = {0, 360, 0}, frames = 240,
    cylinder { radius = 1.3, height = 2.6, sides = 12, color = "stone", bevel = 0.15 },
    disc { turn = {90, 0, 0}, at = {0, 2.62, 0}, radius = 1.3, hole = 0.6, depth = 0.1, sides = 12, color = "bronze" },
    -- Through the column: on one side the pointer at the mark that it reads, on the other the bar out over the floor's
    -- edge to its grip. It sinks once the column is solved.
    object "puzzle4Interactable" { at = {0, 1.5, 0}, slides = {0, -1.2, 0}, from = "camColumnPuzzle",
      touch = { at = {0, grip.height - 1.5, -grip.out}, size = {2.6, 2, 2.6} },
      tube { path = {{0, 0, 0}, {0, 0, 3.3}}, radius = 0.26, sides = 8, color = "bronze" },
      plate { turn = {90, 0, 0}, at = {0, 0, 3.2}, points = {{-0.6, 0}, {0, 1.9}, {0.6, 0}}, depth = 0.1, color = "bronze" },
      -- The bar to the grip, thin and dark, so that only the tip reads as the pointer.
      tube { path = {{0, 0, 0}, {0, 0, -1.3}, {0, grip.height - 1.5, -column.radius + 0.2}, {0, grip.height - 1.5, -grip.out}},
             radius = 0.15, sides = 6, color = "iron" },
      ball { at = {0, grip.height - 1.1, -grip.out}, radius = 0.6, sides = 10, color = "turquoise" },
      disc { turn = {90, 0, 0}, at = {0, grip.height - 1.5, -grip.out}, radius = 0.8, depth = 0.2, sides = 12, color = "gold" },
      -- The gauge across the bar's end: a stop mark round the grip, and on either side marks that grow with the pace
      -- of the turn, each as far out as the finger is drawn for that pace. Drawn right, the pointer goes on round to
      -- the right.
      group { at = {0, grip.height - 1.72, -grip.out},
        box { size = {3.3 * dragUnit, 0.16, 1.5}, color = "pale", bevel = 0.05 },
        group { turn = {90, 0, 0}, at = {0, 0.1, 0},
          loop { radius = 1.0, width = 0.14, sides = 16, color = "ink" },
          each({-1, 1}, function(side)
            return each({1, 2, 3}, function(k)
              local size = 0.5 + 0.12 * k
              return each(1, k, function(j)
                return group { at = {side * (k * 0.5 * dragUnit + (j - (k + 1) / 2) * 0.32), 0, 0}, turn = {0, 0, -90 * side},
                  glyph { sign = "chevron", size = size, weight = 0.16, color = "ink" } }
              end)
            end)
          end) } } },
    -- Straight over the column, the pointer up and the grip at the foot of the screen.
    view "camColumnPuzzle" { at = {0, columnView.height, -columnView.back}, turn = {90, 0, 0} },
  },
}
item "item_PortalKey" { at = {column.at[1], column.at[2] + 1.2, column.at[3]}, slides = {0, 2.6, 0}, from = {"camColumnPuzzle", "camSecondFloorBranch"},
  pose = {0, 0, 0, -51.93, -2.698, -87.687, 15}, portalKey {} }
zoom "secondBranchPuzzleZoom" { at = {column.at[1], column.at[2] + 2.5, column.at[3]}, size = {5, 5, 5}, from = "camSecondFloorBranch" }
