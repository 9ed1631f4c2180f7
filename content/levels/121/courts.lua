-- The two courts behind the hall. Each is written around the foot of its door, with its crystal behind that.

local function backWall(opening, height)
  return { wall { at = {0, 0, 0.6}, size = {34, height, 2}, openings = { opening }, course = 3.6 },
           vines { at = {-14, height, -0.5}, size = {4, 11} }, vines { at = {14, height, -0.5}, size = {4, 8} },
           each({-1, 1}, function(side) return { bush { at = {side * 15.5, 0, -3}, size = 4 }, fern { at = {side * 7.5, 0, 24} } } end),
           paving { at = {0, 0, -17}, size = {26, 34}, stone = 4.4, worn = 0.04 }, paving { at = {0, 0, 14}, size = {18, 28}, stone = 4.4, worn = 0.06 } }
end

-- A shaft in its well, with the crystal on top in a ring like the lens's. Its beam leaves for `aim`, a point as seen from the raised crystal.
local function crystalPillar(side, beamName, aim, extras)
  local heading = space.heading(aim)
  return object("pillarFrame" .. side) { at = {0, 0, crystalZ},
    block { size = {7.4, 1.2, 7.4}, color = "dark", tone = 1.15 },
    object("pillar" .. side) { slides = {0, crystalTravel, 0}, extras,
      each(0, 6, function(i) return block { at = {0, 4.3 - i * 4, 0}, size = {4.6, 4, 4.6}, color = "stone", tone = random(0.92, 1.04),
                                            glyph { at = {0, 2.4, -2.3}, sign = "chevron", size = 1.8, color = "trim" } } end),
      lathe("pillarCrystal" .. side) { at = {0, 8.3, 0}, sides = 8, color = "gold", profile = {{2.4, 0}, {1, 0.8}, {2, 2.6}, {0, 2}} },
      gem("Crystal" .. side) { at = {0, crystalLow, 0}, size = 5.5, color = 0xF0507C, glow = 0.6, touch = { radius = 3.4 },
        disc { at = {0, 0, 0.2}, radius = 4.2, hole = 3.6, depth = 0.4, color = "gold" },
        group { turn = heading, beam(beamName) { turn = -90, radius = 0.3 } } } } }
end

local function winchFace(side, from)
  return { stroke { points = arc(2.05, 20, 320), width = 0.14, color = "pale" }, glyph { at = clock(330, 2.05), turn = {0, 0, -60}, sign = "arrow", size = 0.7, color = "pale" },
           wheel("winchHandle" .. side) { radius = 1.7, glow = 0.3, turns = {0, 0, -360}, from = from } }
end

local function winchStand() return { stele { size = {5, 6.6, 1.4} }, tube { path = {{0, 1, 1}, {1.5, 0.6, 5}}, radius = 0.25, color = "bronze" } } end
local winchPlace, winchHub = {-3.4, 0, 15.5}, {0, 3.9, -0.3}

-- On the left: five rotators, and a combination on each of four pillars ---------------------------------------------------

local rotators = { {3, "red"}, {4, "blue"}, {4, "green"}, {4, "violet"}, {3, "orange"} }
local combinations = { {0, 3, 3, 3, 1}, {2, 2, 0, 3, 0}, {0, 3, 1, 1, 0}, {0, 0, 0, 3, 1} }
local pillarSigns, secretOrder = { "sun", "moon", "star", "waves" }, {2, 4, 1, 3}

local function rowHeight(row) return 11.4 - (row - 1) * 2.1 end

-- A disc with one of its thirds or quarters painted.
local rotator = piece({ row = 1 }, function(o)
  local steps, color = table.unpack(rotators[o.row])
  local wedge = arc(0.82, -180 / steps, 180 / steps)
  table.insert(wedge, {0, 0})
  return { disc { radius = 0.96, depth = 0.26, sides = 16, color = "gold" }, disc { radius = 0.84, depth = 0.3, bevel = 0.02, sides = 16, color = "white", glow = 0.35 },
           patch { at = {0, 0, -0.3}, points = wedge, color = color, glow = 0.35 },
           each(1, steps, function(i) return stroke { at = {0, 0, -0.3}, points = {{0, 0}, clock((i + 0.5) * 360 / steps, 0.8)}, width = 0.06, coat = 2, color = "ink" } end) }
end)

local function rotatorRow(row)
  local y = rowHeight(row)
  return { rotator("doorLrotate" .. row) { at = {0, y, 0}, row = row, axis = "-z" },
           each({{2.3, "clockwise", 0}, {-2.3, "anticlockwise", 5}}, function(side)
             return button(("doorLbutton%02d"):format(row + side[3])) { at = {side[1], y, 0}, size = 1.6, sign = side[2], color = "turquoise", touch = 0.2, from = "camLpuzzle" }
           end) }
end

local function combinationPillar(x, number)
  return object(("pillarL%dframe"):format(number)) { at = {x, 0, -1.8},
    block { size = {2.6, 1, 2.6}, color = "dark", tone = 1.15 },
    object("pillarL" .. number) { slides = {0, 3.5, 0}, eased = true, from = "camLpuzzle",
      block { at = {0, -3, 0}, size = {2.1, 4.2, 2.1}, color = "gold", glow = 0.4 },
      block { at = {0, 1, 0}, size = {2.2, 11.6, 2.2}, color = "slate" }, block { at = {0, 12.6, 0}, size = {2.4, 2, 2.4}, color = "pale" },
      glyph { at = {0, 13.6, -1.2}, sign = pillarSigns[number], size = 1.5, color = "red" },
      each(combinations[number], function(steps, row)
        return rotator { at = {0, rowHeight(row), -1.1}, turn = {0, 0, 360 * steps / rotators[row][1]}, row = row }
      end) } }
end

-- It bears a finger and the pillars' signs in the order to touch them, and has the note on its back. The note's
-- collider stays wholly behind the stone until the stone turns it round to face the court.
local noteViews = { "camLpuzzle", "camLroom" }
local noteStone = object "note3Rock" { at = {3, 0, -9}, turns = 180, eased = true,
  block { size = {3.8, 3.1, 1}, bevel = 0.25, color = "pale", top = "moss" },
  glyph { at = {-0.55, 2.3, -0.5}, sign = "page", size = 0.9, color = "dark" },
  glyph { at = {0.55, 2.25, -0.5}, sign = "hand", size = 0.8, color = "dark" },
  each(secretOrder, function(number, i) return glyph { at = {(i - 2.5) * 0.82, 1.1, -0.5}, sign = pillarSigns[number], size = 0.7, color = "red" } end),
  note "note3" { at = {0, 1.6, 0.6}, turn = {0, 180, 6}, from = noteViews },
  object "note3Col" { touch = { at = {0, 1.45, 0.7}, size = {3.4, 2.5, 0.3} }, forward = "note3", from = noteViews },
}

-- A ledge of the left shaft, where two stones have fallen on a note.
local ledge = group { at = {1, 3.2, -3.4},
  block { at = {1.3, -0.6, 0.2}, size = {6.2, 0.6, 2.8}, color = "pale" },
  prism { at = {0, -0.6, 0.9}, points = {{-1, 0}, {3.4, 0}, {0.6, -1.7}, {-1, -1.7}}, depth = 1.2, color = "stone" },
  note "note2" { at = {0.2, 0.55, 0}, turn = {58, -8, 14}, scale = 0.9, from = "camLpillar" },
  boulder "pillarL_1" { at = {-0.2, 0.2, -0.3}, size = {2.3, 1.7, 2}, color = "stone", slides = {2.6, 0, 0}, turns = {0, 30, 0} },
  boulder "pillarL_2" { at = {0, 1.4, 0}, size = {1.8, 1.4, 1.6}, color = "pale", slides = {3.5, -1.3, 0.9}, turns = {0, -20, 0} },
  object "Note2RubbleTarget" { touch = { at = {0, 1, 0}, size = {3.4, 3, 3} }, from = "camLpillar" },
}

leftCourt = group { at = {-courtX, 0, courtZ},
  backWall({7.6, 13.6}, 18),
  view "camLroom" { at = {7, 9, -32}, look = {0, 7.5, 0} },
  looseWeight(3, {7.6, 0, -16}, "camLroom"),
  jar "Pot30" { at = {-5.6, 0.1, -8}, shards = 3, stem = "Pot3_", from = { "camLroom", "camLpuzzle" } },
  statue { at = {-13.5, 0, -7}, height = 10, turn = -25 }, brazier { at = {12.5, 0, -5} },
  zoom "zoomLpuzzle" { at = {0, 8, -3}, size = {20, 16, 1}, from = "camLroom" },
  view "camLpuzzle" { at = {0, 8, -23.5}, look = {0, 7.6, 0} },
  block "doorL" { size = {7.6, 13.6, 1}, color = "dark", slides = {0, -13.7, 0}, eased = true, group { at = {0, 0, -0.5}, each(1, 5, rotatorRow) } },
  glyph { at = {0, 15.8, -0.5}, sign = "spiral", size = 2.6, color = "trim" },
  each({-7.9, -5.2, 5.2, 7.9}, combinationPillar),
  view "camLpuzzleCinematicL1L2" { at = {-2, 8, -19}, look = {-6.5, 9, 0} },
  view "camLpuzzleCinematicL3L4" { at = {2, 8, -19}, look = {6.5, 9, 0} },
  noteStone,

  zoom "zoomLpillar" { at = {0, 7, -1.5}, size = {7.6, 13.6, 1}, from = "camLpuzzle" },
  view "camLpillar" { at = {0, 8, 2}, look = {-0.6, 8.4, crystalZ} },
  object "standL" { at = winchPlace, winchStand(), panel "wheelFrameL" { at = winchHub, size = {4.4, 4.4}, depth = 0.3, winchFace("L", "camLpillar") } },
  crystalPillar("L", "laserBeam1", {1, 0, 0}, ledge),
  jar "Pot31" { at = {4.4, 0.1, 16}, shards = 3, style = 2, from = "camLpillar" },
}

-- On the right: three pillars to weigh down to the numbers on the door ----------------------------------------------------

local targets = { {6, 6, 5}, {5, 5, 7}, {5, 5, 6} }
local tenth, readingHeight, pillarStep, weightHeight = 0.7, 1.75, 3.2, 0.7

local function movableWeight(name, at) return weight(name) { at = at, slides = {0, 0.8, 0}, frames = 6 } end

-- Its height in tenths is the number that stands in the frame at its foot.
local function weighingPillar(number)
  local top = readingHeight + 0.5
  return group { at = {(number - 2) * pillarStep, 0, -6},
    block { size = {2.9, 1.25, 2.9}, color = "dark", tone = 1.15 },
    frame { at = {0, readingHeight, -1.02}, size = {1.3, tenth + 0.04}, width = 0.14, depth = 0.2, color = "red" },
    object("puzzleRpillar" .. number) { slides = {0, 10 * tenth, 0}, frames = 100,
      block { at = {0, top - 9, 0}, size = {2, 9, 2}, bevel = 0.1, color = "pale" }, cylinder { at = {0, top, 0}, radius = 1.15, height = 0.25, taper = 1.15, color = "bronze" },
      each(1, 10, function(height) return glyph { at = {0, readingHeight - height * tenth, -1}, sign = height, size = 0.54, weight = 0.15 } end),
      each(1, 4, function(slot) return movableWeight(("weightPlaced%d_%d"):format(number, slot), {0, top + 0.25 + (slot - 1) * weightHeight, 0}) end),
      object("weightPillarTarget" .. number) { touch = { at = {0, top + 0.5, 0}, size = {2.9, 5.6, 2.4} }, from = "camRpuzzle" } } }
end

-- What one weight on each pillar does to the three, stage by stage: -1 sinks a pillar a tenth, +1 lifts it.
local links = {
  { {-1, 0, 0}, {0, -1, 0}, {0, 0, -1} },
  { {-1, 0, 1}, {0, -1, 0}, {1, 0, -1} },
  { {-1, 0, 0}, {0, -1, 0}, {-1, -1, -1} },
}
local hintHub, hintReach, hintWindow = 10.8, 2.15, {2.6, 2.2}
local function hintX(number) return (number - 2) * pillarStep * 1.06 end

-- The face of a pillar's disc for one stage: the height to weigh it down to, and under it the three pillars as one
-- weight on this one moves them.
local function hintFace(number, stage)
  local angle = (stage - 1) * 120
  return group { at = clock(angle, hintReach, -0.1), turn = {0, 0, -angle},
    plate { size = {hintWindow[1] - 0.15, hintWindow[2] - 0.1}, depth = 0.1, bevel = 0, color = "white", glow = 0.35 },
    glyph { at = {0, 0.42, -0.11}, sign = targets[stage][number], size = 1.05, weight = 0.16, color = "red" },
    each(links[stage][number], function(change, pillar)
      local at = {(pillar - 2) * 0.74, -0.56, -0.11}
      if change == 0 then return patch { at = at, points = regular(8, 0.08), color = "ink" } end
      return glyph { at = at, turn = {0, 0, change < 0 and 180 or 0}, sign = "arrow", size = 0.62, color = "ink" }
    end) }
end

-- The three discs turn in the door, behind a cover that shows each one's top face in a window over its pillar; the
-- faces that are not shown go into the wall beside it.
local function hintBoard()
  local top, bottom = hintHub + hintReach + hintWindow[2] / 2, hintHub + hintReach - hintWindow[2] / 2
  local edges = {-5.2}
  for number = 1, 3 do table.move({hintX(number) - hintWindow[1] / 2, hintX(number) + hintWindow[1] / 2}, 1, 2, #edges + 1, edges) end
  edges[#edges + 1] = 5.2
  return group { at = {0, 0, -0.5},
    each(1, 3, function(number)
      return disc("doorRhint" .. number) { at = {hintX(number), hintHub, 0.55 - number % 2 * 0.05}, radius = 0.5, depth = 0.1, color = "slate", axis = "z",
        each(1, 3, function(stage) return hintFace(number, stage) end) }
    end),
    group { color = "slate",
      plate { at = {0, (bottom + 7.6) / 2, 0}, size = {10.4, bottom - 7.6}, depth = 0.12, bevel = 0 },
      plate { at = {0, (top + 15) / 2, 0}, size = {10.4, 15 - top}, depth = 0.12, bevel = 0 },
      each(0, 3, function(i)
        local from, to = edges[2 * i + 1], edges[2 * i + 2]
        return plate { at = {(from + to) / 2, (top + bottom) / 2, 0}, size = {to - from, top - bottom}, depth = 0.12, bevel = 0 }
      end),
      each(1, 3, function(number) return frame { at = {hintX(number), (top + bottom) / 2, -0.06}, size = hintWindow, width = 0.16, depth = 0.1, color = "pale" } end) } }
end

local function rackPlace(number) return {(number - 2.5) * 2.2, 1.1, -10.5} end

rightCourt = group { at = {courtX, 0, courtZ},
  backWall({10.4, 15}, 19),
  view "camRroom" { at = {-7, 9.5, -32}, look = {0, 7.5, 0} },
  looseWeight(4, {-8, 0, -16}, "camRroom"),
  jar "Pot32" { at = {1.6, 0.1, -18}, shards = { "Pot31_4", "Pot31_3", "Pot31_5" }, from = "camRroom" },
  each({-1, 1}, function(side) return { column { at = {side * 6.8, 0, -1.4}, height = 18 }, brazier { at = {side * 10.5, 0, -5} } } end),
  zoom "zoomRpuzzle" { at = {0, 8, -7}, size = {13, 16, 9}, from = "camRroom" },
  view "camRpuzzle" { at = {0, 10.5, -21.5}, look = {0, 6.6, -5} },
  view "camRpuzzleCinematic" { at = {0, 11, -18}, look = {0, 9, 0} },
  object "doorR" { slides = {0, -15.1, 0}, eased = true, block { at = {0, 0, 0.4}, size = {10.4, 15, 0.6}, color = "slate" }, hintBoard() },
  glyph { at = {0, 17, -0.5}, sign = "mountain", size = 2.6, color = "trim" },
  object "puzzleR" { each(1, 3, weighingPillar),
    block { at = {0, 0, -10.5}, size = {9.4, 1, 2.6}, color = "stone" },
    each(1, 4, function(number)
      return { flat("weightReset" .. number) { at = space.add(rackPlace(number), {0, -0.1, 0}), socket { size = 1.6 } },
               movableWeight("weightPlaced" .. number, rackPlace(number)) }
    end) },
  each(1, 4, function(number) return object("weightResetTarget" .. number - 1) { at = rackPlace(number), touch = { size = {2.15, 1.8, 2.4} }, from = "camRpuzzle" } end),
  block "puzzleRfrontFlap" { at = {0, 0, -10.5}, size = {10.4, 0.35, 4}, color = "dark", tone = 1.2 },
  block "puzzleRbackFlap" { at = {0, 0, -6}, size = {10.4, 0.35, 5}, color = "dark", tone = 1.2 },

  zoom "zoomRpillar" { at = {0, 9, -12.5}, size = {13, 14, 1}, from = { "camRroom", "camRpuzzle" } },
  view "camRpillar" { at = {0, 8.5, 2}, look = {-0.6, 8.4, crystalZ} },
  object "standR" { at = winchPlace, winchStand() },
  -- Turned to face the viewpoint that it is wound from, so that it goes round with the finger.
  panel "wheelFrameR" { at = space.add(winchPlace, winchHub), turn = {18, -14, 0}, size = {4.4, 4.4}, depth = 0.3, winchFace("R", "camRpillar") },
  crystalPillar("R", "laserBeam2", space.sub(lensPlace, {courtX, crystalLow + crystalTravel, courtZ + crystalZ})),
  jar "Pot40" { at = {4.2, 0.1, 15}, from = "camRpillar" },
}
