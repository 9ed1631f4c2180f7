-- An oasis court of three circles behind a gate in the sand. On the right circle a lever slides out a slab with a stone
-- screw, a T handle, on it. In the middle the screw opens the lid over a disc of 25 buttons; set to the pattern on the
-- stele beside it, the disc turns round to its lever wheel, whose turns sink the round wall before the portal. On the left
-- circle three handles lift three pillars: set as the tablet shows, they open the lid over the key; set as a stair, a
-- niche.

theme "oasis"

local particles = import "kit/particles"

-- How far each handle runs down its slot, and how far its pillar rises: a finger drags a handle over its whole way in
-- three quarters of a unit, and the left circle is seen from `handleView` away.
local handleView = 16
local handleWay = 0.7407 * handleView / 6
local pillarRise = 6
-- The lever is pulled two units to the right; its grip is seen from `leverView` away, `leverLength` over its pivot.
local leverView, leverLength = 11, 4.2
-- The grip stands a little further off than the view's distance to the circle, so it swings a little less.
local leverSwing = math.deg(2 * leverView / 6 / leverLength) / 1.15

-- The buttons of the board to press in: all but the corners and the middle. Wherever it is drawn, it is drawn in the
-- buttons' own colours, a button to press in as a pressed one glows and the others plain bronze, so that it reads the
-- same way as the board itself.
local boardRows = {".###.", "#####", "##.##", "#####", ".###."}
local function boardPicture(step)
  local pressed, plain = {}, {}
  for i = 0, 24 do
    local on = boardRows[i // 5 + 1]:sub(i % 5 + 1, i % 5 + 1) == "#"
    -- A pressed button sits lower than one that stands out.
    local stone = plate { at = cell(i, 5, 5, step, on and 0 or -0.05 * step), points = regular(14, step * 0.4),
                          depth = (on and 0.14 or 0.3) * step, bevel = 0.04, color = "bronze" }
    table.insert(on and pressed or plain, stone)
  end
  return { group { material = { floats = { _Highlight = 2 } }, pressed }, plain }
end

-- The land ------------------------------------------------------------------------------------------------------------

horizon { at = {0, -0.4, 0}, floor = "sand", distance = 520, height = 70, dunes = true }
island { at = {0, 0, -10}, size = {150, 190}, depth = 3, edge = "shore", growth = 0, surface = "sand" }
group { at = {0, 12, -20}, components = { particles.dust {} } }
dune { at = {-70, 0, 120}, size = {120, 14, 40} }
dune { at = {80, 0, 150}, size = {140, 18, 46} }
pyramid { at = {-60, -1, 190}, size = {90, 56}, steps = 6 }

-- The gate --------------------------------------------------------------------------------------------------------------

view "camMain" { at = {0, 7.5, -82}, look = {0, 7.5, -52} }
group { at = {0, 0, -52},
  gateway { size = {80, 16, 2.6}, opening = {9, 12.5}, sign = "sun" },
  each({-1, 1}, function(side) return banner { at = {side * 8, 14.2, -1.7}, size = {2.6, 6.5}, sign = "sun" } end),
  zoom "middleZoom" { at = {0, 6, 0}, size = {8.6, 12, 3}, from = "camMain" },
}
trail { points = {{0, -96}, {1, -74}, {0, -56}} }
-- A pool of green water among palms before the gate.
group { at = {-7.5, 0.05, -68},
  water { radius = 5 },
  object "PaintGrass1" { meadow { at = {-4, 0, 6}, size = {9, 5}, count = 10 } },
}
grove { points = {{-28, -76, 20}, {-13, -64, 22}, {-26, -60, 24}, {22, -74, 22}, {30, -62, 20}, {14, -88, 18}} }
pillar "Cube" { at = {6.5, 0, -63}, size = {2.2, 2.6, 2.2} }
note "note1" { at = {6.5, 2.7, -63.3}, turn = {70, -10, 0}, from = "camMain" }
jar "pot29" { at = {-6.5, 0, -58}, shards = {"pot29_1", "pot29_2", "pot29_3"}, from = "camMain" }
-- Sand lies heaped against the gate's wall, out here and inside.
each({-1, 1}, function(side)
  return { sandDrift { at = {side * 24, 0, -53.3}, length = 28, height = 2.2, reach = 4.5 },
           sandDrift { at = {side * 22, 0, -50.7}, turn = 180, length = 30, height = 1.6, reach = 3.5 } }
end)

-- The court -------------------------------------------------------------------------------------------------------------

view "camMiddle" { at = {0, 8, -46}, look = {0, 6, -20} }
paving { at = {0, 0, -10}, size = {78, 84}, stone = 6, worn = 0.05 }
each({-1, 1}, function(side) return wall { at = {side * 40, 0, -8}, turn = 90, size = {88, 14, 2} } end)
wall { at = {0, 0, 50}, size = {82, 16, 2} }
each({-1, 1}, function(side) return sandDrift { at = {side * 39, 0, -6}, turn = -side * 90, length = 80, height = 2, reach = 4 } end)
sandDrift { at = {0, 0, 49}, length = 76, height = 2.4, reach = 5 }
grove { points = {{-33, -30, 18}, {33, -28, 18}, {-33, 30, 22}, {34, 34, 20}} }
object "Cylinder" { at = {-30, 0, -42}, column { height = 5, broken = true } }
jar "pot45" { at = {5, 0, -30}, shards = {"pot45_1", "pot45_2", "pot45_3"}, from = "camMiddle" }

-- The sun banners of the gate mark the places to go to: each round floor at the sides of the court has one too, on a
-- pole at its back and right, where the court sees it over the screen and beside what stands on the floor, turned to
-- the way in.
local function placeBanner(x, z, turn)
  return group { at = {x, 0.4, z}, turn = turn,
    block { size = {1.1, 0.5, 1.1}, color = "dark" },
    tube { path = {{0, 0, 0}, {0, 10.6, 0}}, radius = 0.16, color = "bark" },
    banner { at = {0, 10, -0.3}, size = {2.4, 5.6}, sign = "sun" } }
end

-- The right circle: the lever and the slab -----------------------------------------------------------------------------

local rightAt = {18, 0, -20}
-- The screw is a gold T handle that lies loose on a little desk on the slab, tipped up to the viewer; the script later
-- stands it upright in its socket at scale 1. Its looks are drawn upright about the point that sits in the
-- socket's mouth, the shaft below it, and the slab that carries it is held at the screw's own scale.
local screw = item "item_puzzlePieceOne" { pose = {0, 0, 0, -28.3, 203.48, -28.64, 34.58},
  cylinder { at = {0, -0.85, 0}, radius = 0.22, height = 1.2, sides = 8, color = "gold" },
  each({-0.6, -0.25}, function(y)
    return disc { at = {0, y, 0}, turn = {-90, 0, 0}, radius = 0.3, depth = 0.08, sides = 8, color = "bronze" }
  end),
  tube { path = {{-0.8, 0.5, 0}, {0.8, 0.5, 0}}, radius = 0.19, sides = 8, color = "gold" },
  gem { at = {0, 0.5, -0.18}, turn = {90, 0, 0}, size = 0.4 } }
-- From where its looks are placed to where the screw's origin is.
local screwShift = screw.options.at
view "camRightCircle" { at = {16.8, 6.5, -20 - leverView - 1}, look = {16.8, 4, -19} }
group { at = rightAt,
  cylinder { radius = 8, height = 0.4, sides = 20, color = "pale" },
  -- A screen of stone closes the circle at its back.
  wall { at = {0, 0, 9}, size = {16, 9, 1.2} },
  placeBanner(4.6, 5.5, 38),
  sandDrift { at = {0, 0, 8.4}, length = 15, height = 1.4, reach = 2.6 },
  -- The housing that the slab slides out of, and the bed that it slides along.
  block { at = {1.5, 0.4, 3}, size = {7, 4.2, 4}, color = "stone" },
  -- The bed that the slab slides out along: two rails running out of the housing, not a plate that could open.
  object "empHintGround" { each({-1, 1}, function(side)
    return block { at = {1.5 + side * 1.6, 0.4, -0.9}, size = {0.45, 0.3, 3.8}, color = "dark" }
  end) },
  object "Empty99" { at = {1.5, 0.7, 3},
    object "empHint" { slides = {0, 0, -3.2}, localScale = screw.options.heldScale,
      lectern { at = {0.2, 2.5, -0.5}, size = {2.3, 2}, height = 0.9, slope = 45, face = "dark",
        group { at = {0, 0.1, -0.35}, turn = -12, screw } },
      block { at = {0, 0, 0}, size = {4.6, 1.6, 3.4}, color = "pale" },
      -- The slab bears the board's pattern on its front.
      group { at = {0, 0.8, -1.72}, boardPicture(0.28) },
    },
  },
  -- The lever stands to the left of the housing, pulled over to the right along its slot.
  object "empLeverSingle" { at = {-3.6, 0.4, -1},
    block { size = {1.6, 1, 1.6}, color = "dark" },
    -- Behind it, the slot that it swings along to the right, from its upright rest to the far stop, and the way.
    group { at = {0, 1, 0.5},
      plate { points = {{0, -0.9}, table.unpack(arc(leverLength + 0.9, -14, leverSwing + 14))}, depth = 0.2, color = "dark" },
      stroke { at = {0, 0, -0.22}, points = arc(leverLength - 0.2, -4, leverSwing + 4), width = 0.55, color = "black" },
      each({0, leverSwing}, function(a) return patch { at = space.add(clock(a, leverLength - 0.2), {0, 0, -0.24}), points = regular(10, 0.42), color = "gold" } end),
      group { at = space.add(clock(leverSwing / 2, leverLength + 0.5), {0, 0, -0.24}), turn = {0, 0, -(leverSwing / 2 + 90)},
        glyph { sign = "arrow", size = 0.8, color = "gold", glow = 0.3 } },
    },
    lever "handle" { at = {0, 1, 0}, length = leverLength, turns = {0, 0, -leverSwing}, from = "camRightCircle" },
    zoom "handleFw" { at = {1.4, 1 + leverLength * 0.8, 0}, size = {4, 2.6, 2}, from = "camRightCircle", forward = "handle" },
    zoom "item_portalKeyFw" { at = {-27, 3.55, 1}, size = {1.6, 1.6, 1.6}, from = "camLeftCircle", forward = "item_portalKey" },
  },
}
zoom "camRightCircleZoom" { at = {18, 3, -20}, size = {14, 6, 8}, from = "camMiddle" }

zoom "puzzlePieceOnePickup" { at = {19.7, 3.1, -20.9}, size = {2.2, 2, 1.6}, from = "camRightCircle" }

-- The middle circle: the board, its lever wheel and the round wall ----------------------------------------------------

local boardAt = {-7, 0, 6}
local function flatClock(degrees, radius) return {radius * sin(degrees), radius * cos(degrees)} end
local discY = 7
-- The middle circle whole, with the board's frame, the post of its socket and the stele of its pattern; the board alone
-- and near, its buttons across the screen.
view "camMiddleCircle" { at = {-4.3, 9, -17}, look = {-4.3, 6, 6} }
view "camBoard" { at = {-7, discY, -4.6}, look = {-7, discY, 6} }
view "camMiddleCircleAction" { at = {16, 16, -4}, look = {0, 5, 30} }
zoom "camMiddleCircleZoom" { at = {-7, 6, 6}, size = {12, 12, 4}, from = "camMiddle" }
group { at = boardAt,
  cylinder { at = {0, 0, -4}, radius = 12, height = 0.4, sides = 24, color = "pale" },
  object "empButtonsWheelHolder" {
    block { at = {0, 0.4, 0.9}, size = {11.6, 1.4, 3}, color = "dark" },
    frame { at = {0, discY, 0}, size = {10.6, 10.6}, width = 0.7, depth = 1.6, color = "stone" },
    object "aaaaaa" { disc { at = {0, discY, -0.2}, radius = 5.1, hole = 4.9, depth = 0.3, sides = 28, color = "bronze" } },
    door "puzzleLid" { at = {0, discY - 5, -1.2}, size = {10, 10, 0.5}, slides = {0, -11.8, 0}, sign = "sun" },
  },
  -- Three whole turns clockwise, on a tablet over the frame.
  mural { at = {0, discY + 6.6, -0.9}, size = {4.8, 1.7},
    each(-1, 1, function(k) return glyph { at = {k * 1.5, 0, -0.05}, sign = "clockwise", size = 1.2, color = "gold", glow = 0.3 } end) },
  -- Before the frame's right foot, a post with the screw's socket in its top, and the screw drawn on its face.
  group { at = {4.4, 0.4, -3.6},
    block { size = {2, 2.4, 2}, color = "stone" },
    block { at = {0, 2.4, 0}, size = {2.3, 0.3, 2.3}, bevel = 0.08, color = "pale" },
    group { at = {0, 1.2, -1.01},
      patch { at = {0, -0.25, 0}, points = rectangle(0.28, 0.75), color = "gold" },
      patch { at = {0, 0.22, 0}, points = rectangle(0.9, 0.22), color = "gold" } },
    group { at = {0, 2.71, 0},
      flat { socket { size = 1.5 } },
      object "puzzlePieceOnePlacement" { at = screwShift, basis = screw.options.basis, from = "camMiddleCircle", touch = {at = space.times(screwShift, -1), size = {1.9, 0.6, 1.9}} } } },
  object "empti75" { at = {0, discY, 0},
    object "empButtonsWheel" { turns = {0, 180, 0}, eased = true,
      object "stand" { disc { radius = 4.7, depth = 0.8, sides = 28, color = "stone" } },
      each(1, 25, function(k)
        local i = k - 1
        return button("g" .. k) { at = {(i % 5 - 2) * 1.6, (2 - i // 5) * 1.6, -0.8}, size = 1.25, color = "bronze", from = "camBoard" }
      end),
      group { at = {0, 0, 0.4}, turn = 180,
        wheel "leverWheel" { axis = "z", radius = 3.6, from = "camMiddleCircle" },
        -- Three turns clockwise, as the arrows round the wheel go.
        each(0, 2, function(i)
          local to = 100 + i * 120
          return { stroke { points = arc(4.2, 10 + i * 120, to), width = 0.22, color = "gold", glow = 0.3 },
                   patch { points = {flatClock(to + 12, 4.2), flatClock(to, 4.65), flatClock(to, 3.75)}, color = "gold", glow = 0.3 } }
        end),
      },
    },
  },
  zoom "boardZoom" { at = {0, discY, -1}, size = {9.6, 9.6, 1}, from = "camMiddleCircle" },
  -- The stele beside the board shows the buttons to push in, on a face of the stand's stone.
  group { at = {9, 0, -1},
    stele { size = {5, 7, 1.2} },
    mural { at = {0, 4.2, -0.62}, size = {4, 4}, face = "stone", boardPicture(0.72) },
  },
}

-- The round wall, and the portal inside it.
local portalAt = {0, 0, 30}
group { at = portalAt,
  object "empCircleCover" { slides = {0, -14.5, 0},
    object "circleCover" {
      each(0, 17, function(i)
        local a = i * 20
        return block { at = {10 * sin(a), 0, 10 * cos(a)}, turn = a, size = {3.6, 14, 1.6}, color = "stone" }
      end) },
  },
  -- The gate's energy on its far face, and on its near face one that stands just before its ring, where a press goes
  -- through.
  gatePortal { energy = "zadnji", placed = "item_portalKeyPlaced", camera = "camPortal" },
  portalEnergy "prednji" { at = {0, 8.6, -0.95}, from = "camPortal" },
}
-- From over the round wall's rim, so that the gate shows above it while the wall stands.
view "camPortal" { at = {0, 15.5, 5}, look = {0, 7.5, 30} }
zoom "portalZoom" { at = {0, 6, 30}, size = {20, 12, 20}, from = {"camMiddleCircle", "camMiddle"} }
sandDrop "FallingSand2" { at = {-7, discY + 5.4, 5.4}, width = 9 }

-- The left circle: the handles, the pillars, the key and the niche -----------------------------------------------------

local leftAt = {-18, 0, -20}
-- Where a pillar's head is at rest, just over the low wall, and where its foot is, in the ground.
local pillarTop, pillarFoot = 4.9, -5.6
local handleTop, handleGap = 3.7, 2.3
-- A handle is pulled down its slot, which is marked at its five rests.
function handleInSlot(name, k)
  return group { at = {(k - 2) * handleGap, handleTop, -0.52},
    track { to = {0, -handleWay}, stops = 5, width = 0.32 },
    slider(name) { size = 0.8, depth = 0.45, slides = {0, -handleWay, 0}, from = "camLeftCircle" } }
end
view "camLeftCircle" { at = {-18, 6.8, -20 - handleView}, look = {-18, 4.4, -19} }
view "camLeftCircleAction" { at = {-10.4, 6.2, -29}, look = {-12.8, 3.6, -20} }
view "camActionNote3" { at = {-22.6, 2.3, -25.8}, look = {-23.3, 1.3, -20.6} }
zoom "camLeftCircleZoom" { at = {-18, 3, -20}, size = {14, 6, 8}, from = "camMiddle" }
group { at = leftAt,
  cylinder { radius = 8.5, height = 0.4, sides = 20, color = "pale" },
  wall { at = {0, 0, 9}, size = {16, 9, 1.2} },
  placeBanner(4.4, 7.4, -22),
  sandDrift { at = {0, 0, 8.4}, length = 15, height = 1.4, reach = 2.6 },
  -- The low wall of the handles, each in its slot.
  wall { at = {0, 0.4, 0}, size = {7.4, 4.2, 1} },
  object "empFourLeverPuzzle" { handleInSlot("handleOne", 1), handleInSlot("handleTwo", 2) },
  object "empHandleThree" { handleInSlot("handleThree", 3) },
  -- The pillars behind it, and the wall of quarter marks that they rise against.
  object "empPillars" {
    each({{"handleOnePillar", 1}, {"handleTwoPillar", 2}, {"handleThreePillar", 3}}, function(p)
      return pillar(p[1]) { at = {(p[2] - 2) * handleGap, pillarFoot, 2.6}, size = {1.7, pillarTop - pillarFoot, 1.7}, slides = {0, pillarRise, 0}, color = "rock" }
    end) },
  wall { at = {0, 0.4, 4.6}, size = {7.8, 12, 1} },
  each(0, 4, function(q)
    return stroke { at = {0, pillarTop + pillarRise * q / 4, 4.05}, points = {{-3.7, 0}, {3.7, 0}}, width = 0.12, color = "gold" }
  end),
  -- The tablet that tells the handles' heights, tall on a stele with the niche of the third note in its foot: each bar
  -- stands against bold quarter lines a unit apart, so that three quarters, a half and the whole are read at a glance.
  group { at = {-5.3, 0.4, 0},
    stele { size = {3.2, 10.2, 1.4} },
    mural { at = {0, 6.4, -0.72}, size = {2.8, 5.6},
      each(0, 4, function(q)
        return stroke { at = {0, -2.2 + q, -0.02}, points = {{-1.2, 0}, {1.2, 0}}, width = 0.11, color = "ink" }
      end),
      each({{"h1", 3}, {"h2", 2}, {"h3", 4}}, function(bar, k)
        return object(bar[1]) { at = {-0.8 + (k - 1) * 0.8, -2.2 + 0.5 * bar[2], -0.1},
          plate { size = {0.62, bar[2]}, depth = 0.12, color = "rock" } }
      end),
      glyph { at = {0, 2.25, -0.12}, sign = "key", size = 0.55, color = "trim" } },
    box { at = {0, 0.25, -0.66}, size = {1.9, 1.5, 0.2}, color = "black" },
    -- The niche's hatch, hung on its left edge, bears the stair that opens it: three pillars rising a quarter at a time,
    -- in the pillars' own stone.
    frame { at = {0, 1, -0.7}, size = {2.05, 1.75}, width = 0.14, depth = 0.12, color = "dark" },
    object "note3Lid" { at = {-0.95, 0.2, -0.8}, turns = {0, -100, 0},
      plate { at = {0.95, 0.8, 0}, size = {1.9, 1.6}, depth = 0.1, color = "stone" },
      each({0.35, 1.25}, function(y) return block { at = {0, y - 0.2, -0.05}, size = {0.16, 0.4, 0.16}, color = "dark" } end),
      each(1, 3, function(k)
        return plate { at = {0.95 + (k - 2) * 0.5, 0.15 + 0.2 * k, -0.08}, size = {0.36, 0.4 * k}, depth = 0.06, color = "rock" }
      end) },
  },
  -- The key's stand and its lid.
  block { at = {5.4, 0.4, 0}, size = {2, 2.6, 2}, color = "dark" },
  object "empGateKeyLid" { at = {5.4, 3, 0},
    object "gateKeyLid" { turns = {105, 0, 0}, about = {0, 1.9, 0.95}, block { size = {1.9, 1.9, 1.9}, color = "stone" } } },
  jar "pot33" { at = {3.2, 0.4, -5.5}, shards = {"pot33_1", "pot33_2", "pot33_3"}, from = "camLeftCircle" },
}
note "note3" { at = {-23.3, 1.3, -20.35}, turn = {-10, 0, 0}, scale = 0.55, from = "camLeftCircle" }
item "item_portalKey" { at = {-12.6, 3.95, -20}, pose = {0.001, 0.009, 0.02, -23.796, 1.413, -67.871, 16.305}, from = "camLeftCircle", scale = 0.6, portalKey {} }
note "note2" { at = {-4.5, 0.3, -32}, turn = {80, 20, 0}, from = "camMiddle" }
