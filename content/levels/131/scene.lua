-- Three ledges, one above the other. Each ends at a wall with a waterfall over its door; behind the door is a hall, and in
-- the hall a lift to the next ledge. The portal is on the summit.
-- The script swings swapping tiles towards +x and +z, so the level is turned round as a whole for them to leave their boards.

theme "highland" { sun = {-18, 40} }

include "levels/131/puzzles"

local particles = import "kit/particles"
local rise, run, shaftZ, shaft = 26, 62, 18, 14

local function ledge(level, parts) return group { at = {0, level * rise, level * run}, parts } end

-- What every ledge has --------------------------------------------------------------------------------------------------

local function slab(fromX, toX, fromZ, toZ)
  return box { at = {(fromX + toX) / 2, rise - 1, (fromZ + toZ) / 2}, size = {toX - fromX, 2, toZ - fromZ}, color = "rock", top = "ground" }
end

-- The wall, the hall behind it, and over that the ground of the next ledge.
local function cliff(sign, seed)
  local edge = shaft / 2 + 0.2
  return group { seed = seed,
    wall { at = {0, 0, 1}, size = {44, rise, 2.4}, openings = {{8, 12}}, course = 4.4, coping = false },
    doorway { at = {0, 0, 0.9}, depth = 3, sign = sign },
    wall { at = {0, 0, 27}, size = {30, rise - 2, 1.6}, course = 4, coping = false, color = 0xFFE4B8 },
    paving { at = {0, 0, 13.5}, size = {27, 26}, stone = 5.5, color = 0xD8C4A0 },
    slab(-30, 30, 0.2, shaftZ - edge), slab(-30, 30, shaftZ + edge, run + 2),
    flat { at = {0, rise, shaftZ}, frame { size = {shaft + 0.4, shaft + 0.4}, width = 0.9, depth = 0.35, color = "pale" } },
    each({-1, 1}, function(side)
      return { slab(math.min(side * edge, side * 30), math.max(side * edge, side * 30), shaftZ - edge, shaftZ + edge),
               wall { at = {side * 14, 0, 14}, turn = 90, size = {25, rise - 2, 1.6}, course = 4, coping = false, color = 0xFFE4B8 },
               island { at = {side * 47, rise - 0.15, 34}, size = {46, 74}, depth = rise + 2, squareness = 5, growth = 0.5 },
               crag { at = {side * 26, -1, 1}, size = {15, rise + 5, 13} },
               box { at = {side * 7.7, rise / 2 - 0.5, 25.4}, size = {0.9, rise - 1, 0.9}, color = "bronze" },
               banner { at = {side * 4, 17, 26.1}, sign = sign }, brazier { at = {side * 10.6, 0, 24.6} },
               vines { at = {side * 8.5, rise - 0.5, -0.3}, size = {4, 12} },
               flat { at = {side * 12.4, 0, -4.4}, frame { size = {15, 7}, width = 0.7, depth = 0.7, color = "pale" } } }
    end),
    paving { at = {0, 0, -18}, size = {7, 36}, stone = 3 },
  }
end

local function mist(x) return group { at = {x, 0.5, -3.4}, components = { particles.mist { rate = 5 } } } end

-- The fall over the door is in two halves, which a gutter parts. `names` are for the still parts.
local function falls(number, names)
  local function curtain(side, index)
    return waterfall("WaterfallAnimatedDoor" .. index) { at = {side * 2.3, 19.4, -2.4}, size = {4.6, 19.4}, slides = {side * 6.4, 0, 1.6}, eased = true }
  end
  return {
    waterfall(names.crest) { at = {0, rise + 0.2, -0.3}, size = {8.4, 7.4} }, curtain(-1, 2 * number), curtain(1, 2 * number + 1),
    waterfall(names.left) { at = {-15.5, rise + 0.2, -0.3}, size = {4, rise} }, waterfall(names.right) { at = {15.5, rise + 0.2, -0.3}, size = {4, rise} },
    water(names.pool) { at = {0, 0.45, -4.4}, size = {0.1, 0.1}, each({-1, 1}, function(side) return flat { patch { at = {side * 12.4, 0, 0}, points = rectangle(15, 7), coat = 0 } } end) },
    water(names.head) { at = {0, rise + 0.2, 4}, size = {36, 8.6} },
    mist(-12), mist(12),
  }
end

local function gutter(name)
  return object(name) { at = {0, 19, 2.4}, slides = {0, 0, -4.4}, eased = true,
    prism { points = {{-9, -0.6}, {0, 1.8}, {9, -0.6}, {9, -1.2}, {0, 1}, {-9, -1.2}}, depth = 4.6, color = "gold" } }
end

-- `spout` names the piece that feeds the maze.
local function mazeWall(id, side, from, spout)
  local width = mazes[id].columns * mazes[id].step + 4.2
  return group { at = {side * 10, 0, -13}, turn = side * 16,
    stele { at = {0, 0, 0.5}, size = {width, 14.4, 1.8} }, paving { at = {0, 0.03, -4}, size = {10, 8}, worn = 0.08 },
    mazeBoard(id, id, { at = {0, 7.4, 0}, spout and glyph(spout) { at = {0, 6.3, 0.45}, sign = "waves", size = 1, color = "turquoise" } }),
    view("cam" .. id) { at = {0, 7.4, -11.8} }, zoom("zoom" .. id) { at = {0, 7, 0}, size = {width, 15, 1}, from = from } }
end

local function doorViews(id, maze, from, inside)
  return { view("cam" .. maze .. "cinematic") { at = {0, 9, -32}, look = {0, 12, 0} },
           zoom("zoom" .. id .. "door") { at = {0, 8, -1}, size = {12, 16, 1}, from = from },
           view("cam" .. id .. "door") { at = {0, 6.6, -12}, look = {0, 6.4, 0} },
           zoom(inside) { at = {0, 6, 1.6}, size = {8, 12, 1}, from = "cam" .. id .. "door" } }
end

local function car(number, parts)
  return object("elevator" .. number) { at = {0, 0.4, shaftZ}, slides = {0, rise - 0.2, 0}, eased = true,
    box { at = {0, -0.5, 0}, size = {shaft, 1, shaft}, bevel = 0.15, color = "wood" },
    flat { frame { size = {shaft - 1.4, shaft - 1.4}, width = 0.6, depth = 0.1, color = "bronze" }, glyph { sign = "sun", size = 6, weight = 0.05, color = "gold" } },
    block { at = {0, -rise, 1}, size = {12, rise - 1, 6}, color = 0xFFE4B8, shade = 0.2 },
    frieze { at = {0, 15.2 - rise, -2}, length = 11 }, parts }
end

-- The first two desks stand aside, to leave the view of the ledge above free.
local function sideDesk(id, extra)
  return group { at = {4.2, 0, 2.6}, turn = 52, liftDesk(id, extra), view("cam" .. id .. "lift") { at = {0, 9, -7.8}, look = {0, 4.7, 0} } }
end

-- The eye stands just behind the sheet inside the door, which faces the way in: a player who zooms in while the door
-- is still sinking sees the hall, not the sheet.
local function hall(id)
  return { view("cam" .. id .. "room") { at = {0, 8, 1.3}, look = {0, 5.6, 20} },
           zoom("zoom" .. id .. "lift") { at = {3, 4, 20}, size = {10, 10, 8}, from = "cam" .. id .. "room" } }
end

local function ledgeView(name) return view(name) { at = {-1.5, 8.6, shaftZ - run - 2}, look = {0, 10.5, 0} } end

local function greenery(seed)
  return each({-1, 1}, function(side)
    return { meadow { at = {side * 10, 0, -27}, size = {11, 12}, count = 8, seed = seed }, meadow { at = {side * 19, 0, -40}, size = {14, 22}, count = 9, seed = seed },
             grove { points = {{side * 25, -17, 24}, {side * 33, -30, 29}, {side * 42, -12, 32}, {side * 24, -44, 20}}, seed = seed } }
  end)
end

-- The valley ------------------------------------------------------------------------------------------------------------

local valley = {
  horizon { at = {0, -5, 60}, height = 190, distance = 560, peak = "white", clear = 130 },
  island "landMass02" { at = {0, -0.02, -28}, size = {150, 150}, depth = 8, rings = 4 },
  crag "BigCliff01" { at = {-78, -6, 190}, size = {90, 130, 90}, cap = "white" }, crag "landMass05" { at = {84, -6, 200}, size = {90, 116, 90}, cap = "white" },
  crag { at = {-66, -6, 110}, size = {60, 58, 90} }, crag { at = {66, -6, 110}, size = {60, 58, 90} },
  waterfall "WaterfallAnimated0" { at = {-40, rise, -5}, size = {7, rise} }, waterfall "WaterfallAnimated1" { at = {41, rise, -5}, size = {6, rise} },
  tree "treeWhite04" { at = {-17, 0, -62}, height = 22 }, tree "treeWhite10" { at = {19, 0, -58}, height = 25 },
  tree "treeWhiteL11" { at = {17, 0, -22}, kind = "round", leaves = "yellow", height = 15 },
  tree "treeWhite04Decimate" { at = {-34, 0, -60} }, tree "treeWhite10Decimate" { at = {36, 0, -56} }, tree "treeWhiteL11Decimate" { at = {-48, 0, -50} },
  meadow "PaintGrass0" { at = {-8, 0, -62}, size = {9, 30}, count = 16 }, meadow "PaintGrassLP0" { at = {8, 0, -62}, size = {9, 30}, count = 16 },
  boulder "rock0" { at = {-10, 0, -54}, size = {6, 5, 5} }, boulder "rockSmall" { at = {5.4, 0, -29}, size = {2.6, 2.2, 1.8} },
  heap "heap0" { at = {12, 0, -48}, color = "moss" }, bush "leaves1" { at = {9, 0, -13}, size = 4 }, bush "ForestBall1" { at = {-19, 0, -24}, size = 6 },
  fern "SpearPlant0" { at = {-5.6, 0, -70} }, pot "SpearPlantPot0" { at = {6.4, 0, -10.5}, style = 2, fern { at = {0, 1.9, 0} } },
  trail { points = {{2, -92}, {-1, -64}, {0, -36}} },
  spade "SpadeInventory" { at = {0, -8, -40} },

  view "camMain" { at = {1, 9, -88}, look = {0, 26, 0} },
  zoom "zoomPlateau00" { at = {0, 14, -20}, size = {44, 30, 2}, from = "camMain" },
  jar "Pot11" { at = {-5, 0, -65}, shards = 3, from = "camMain" }, jar "Pot12" { at = {6, 0, -62}, shards = 3, from = "camMain" },
  ledgeView "camPlateau00", greenery(0),
  note "note1" { at = {5.1, 1.3, -30.2}, turn = {22, 12, 6}, from = "camPlateau00" },
  jar "Pot13" { at = {8.4, 0, -21}, shards = 3, from = "camPlateau00" },

  cliff("drop", 0), falls(0, { crest = "waterfall1", left = "waterfall1L", right = "waterfall1R", pool = "water0", head = "water1Center" }),
  mazeWall("A", -1, "camPlateau00", "WaterSeparator1"), doorViews("B", "A", "camPlateau00", "zoomBroom"),
  object "Bframe" { lineDoor "B", gutter "WaterSeparator0" },
  hall "B", liftClue "Belevatorhint0" { at = {-4.2, 0.4, 25.2}, lift = "B" },
  jar "Pot21" { at = {-8.2, 0.1, 20}, from = "camBroom" },
  car(0, sideDesk "B"),
}

-- The first ledge -------------------------------------------------------------------------------------------------------

local firstLedge = {
  ledgeView "camPlateau01", greenery(1),
  cliff("waves", 1), falls(1, { crest = "waterfall2", left = "waterfall2L", right = "waterfall2R", pool = "water1", head = "WaterfallAnimated2" }),
  mazeWall("C", 1, "camPlateau01"), doorViews("D", "C", "camPlateau01", "zoomDroom"),
  object "Dframe" { lineDoor "D", gutter "WaterSeparator2" },
  liftClue "Belevatorhint1" { at = {-7, 0, -9.6}, turn = -30, lift = "D" },
  jar "Pot22" { at = {-10.5, 0, -21}, from = "camPlateau01" }, jar "Pot30" { at = {5, 0.1, -2}, shards = 3, stem = "Pot3_", scale = 0.8, from = "camDdoor" },
  hall "D", noteClue { at = {-4.2, 0.4, 25.2} },
  jar "Pot31" { at = {-8.2, 0.1, 20}, shards = 3, from = "camDroom" },
  car(1, sideDesk("D", plate "NoteHatch" { at = {0, 2.9, 0.7}, size = {2.4, 3.2}, depth = 0.2, color = "bronze", slides = {0, 2.3, 0}, eased = true,
    glyph { at = {0, 1.22, -0.2}, sign = "page", size = 0.6, color = "white" },
    note "note3" { at = {0, -0.2, -0.28}, scale = 0.9, from = "camDlift" } })),

  -- A stone set in the grass, with a grip standing out of a slot in it: pulled up, it lifts a pillar out of the ground,
  -- and on the pillar's side a page is sealed under a crust of clay, banded as the jars are, which a tap breaks. A waymark
  -- behind it shows the pull, as tall as the pillar rises, under the sign of a page; the page's corner shows under the stone.
  group { at = {-7, 0, -26.6},
    flat { at = {0, 0.04, 0}, frame { size = {3.5, 2.7}, width = 0.45, depth = 0.3, color = "dark", tone = 1.1 } },
    group { at = {0, 0, 2.2}, stele { size = {1.7, 5.4, 0.8}, color = "pale" },
      patch { points = {{0, 4.4}, {0.62, 3.5}, {0.2, 3.5}, {0.2, 0.75}, {-0.2, 0.75}, {-0.2, 3.5}, {-0.62, 3.5}}, coat = 2, color = "trim" },
      glyph { at = {0, 5, -0.03}, sign = "page", size = 0.9, weight = 0.14, color = "ink" } } },
  object "note2rockHandle" { at = {-7, 0, -26.6}, slides = {0, 3.6, 0}, from = "camPlateau01", touch = { at = {0, 1.3, 0}, size = {3.4, 2.8, 2.6} },
    flat { at = {0, 0.56, 0}, patch { points = rectangle(1.3, 0.5, 0.12), color = "black" } },
    tube { path = {{0, 0.4, 0}, {0, 1.75, 0}}, radius = 0.2, sides = 8, color = "bronze" },
    tube { path = {{-0.8, 1.75, 0}, {0.8, 1.75, 0}}, radius = 0.24, sides = 8, color = "gold", glow = 0.2 },
    each({-1, 1}, function(side) return ball { at = {side * 0.86, 1.75, 0}, radius = 0.32, sides = 8, color = "turquoise" } end),
    block "note2rock" { at = {0, -3.8, 0}, size = {3.2, 4.3, 2.4}, bevel = 0.3, color = "pale", tone = 0.9, mottle = 0.3,
      block { at = {0, 4.3, 0}, size = {3.3, 0.05, 2.5}, bevel = 0, color = "stone" },
      -- The page's top corner, pinched under the stone's lip.
      flat { at = {0.7, 4.26, -1.05}, turn = {-12, 0, 0}, patch { points = {{-0.8, 0}, {0.8, 0}, {0.25, -1.1}}, color = "white" },
        stroke { points = {{-0.35, -0.3}, {0.45, -0.3}}, width = 0.08, coat = 2, color = "ink" } },
      note "note2" { at = {0, 2.1, -1.26}, from = "camPlateau01" } },
    -- The page is walled into a niche of the pillar behind a plaque of the jars' clay, banded as they are, with a crack
    -- across it and the page's corner standing out over its edge.
    group { at = {0.8, -0.45, -1.3}, turn = {0, 0, -16},
      patch { at = {0.07, -0.07, 0.01}, points = {{-0.66, -0.45}, {0.66, -0.45}, {0.28, 0.68}}, color = "ink" },
      patch { points = {{-0.66, -0.45}, {0.66, -0.45}, {0.28, 0.68}}, coat = 2, color = "paper" },
      each({-0.25, 0.05}, function(y) return stroke { points = {{-0.3, y}, {0.35, y}}, width = 0.07, coat = 3, color = "dark" } end) },
    object "note2rockDebris" { at = {0.1, -1.8, -1.32}, slides = {1.8, -2.4, -1.2}, turns = {-70, 0, 0}, eased = true, from = "camPlateau01",
      plate { turn = {0, 0, 3}, points = {{-1.3, -1.15}, {1.25, -1.2}, {1.3, 0.95}, {0.55, 1.2}, {-1.25, 1.15}}, depth = 0.4, bevel = 0.08, color = "clay", mottle = 0.2 },
      group { at = {0, 0, -0.41},
        stroke { points = {{-1.28, -0.05}, {1.28, -0.1}}, width = 0.32, coat = 2, color = "turquoise" },
        stroke { points = {{-0.55, 1.15}, {-0.2, 0.55}, {-0.45, 0.05}, {0.15, -0.45}, {-0.05, -0.8}, {0.3, -1.15}}, width = 0.1, coat = 3, color = "ink" },
        stroke { points = {{0.15, -0.45}, {0.7, -0.6}, {0.85, -1.0}}, width = 0.07, coat = 3, color = "ink" } } } },
}

-- The second ledge ------------------------------------------------------------------------------------------------------

local leverHandle = piece({}, function()
  return { tube { path = {{0, 0, 0}, {0, 2.8, 0}}, radii = {0.26, 0.2}, sides = 8, color = "gold" }, block { size = {0.6, 0.5, 0.6}, color = "bronze" },
           ball { at = {0, 2.8, 0}, radius = 0.55, sides = 10, color = "turquoise" } }
end)

local secondLedge = {
  ledgeView "camPlateau02", greenery(2),
  cliff("mountain", 2), falls(2, { crest = "WaterfallAnimated3", left = "waterfall3L", right = "waterfall3R", pool = "water2", head = "summitWater" }),
  mazeWall("E", -1, "camPlateau02", "WaterSeparator3"), doorViews("F", "E", "camPlateau02", "zoomFlever"),
  object "Fframe" { lineDoor "F", gutter "WaterSeparator4" },
  jar "Pot32" { at = {7.4, 0, -22}, shards = 3, from = "camPlateau02" }, statue { at = {11.5, 0, -14}, turn = 20 },

  view "camFlever" { at = {0, 8, -2.6}, look = {0, 5.6, 20} },
  liftClue { at = {8.9, 0, 21.8}, turn = 20, lift = "F" },
  pillar "leverStand" { at = {-3, 0, 8.4}, size = {2.6, 2.4, 1.6},
    -- It goes both ways: to the right the lift comes up with its board, to the left it goes back down to its desk. Beside
    -- each arrow, what it brings: a tile of the board, or the desk's gold column.
    group { at = {0, 1.05, -0.82},
      each({-1, 1}, function(side) return glyph { at = {side * 0.36, 0, 0}, turn = {0, 0, -90 * side}, sign = "arrow", size = 0.6, color = "trim" } end),
      group { at = {-0.92, 0, 0}, patch { points = rectangle(0.36, 0.86, 0.04), color = "gold" },
        each(-1, 1, function(row) return patch { at = {0, row * 0.27, 0}, points = rectangle(0.22, 0.22), coat = 2, color = "white" } end) },
      group { at = {0.92, 0, 0}, patch { points = rectangle(0.56, 0.56, 0.06), color = "white" },
        stroke { points = {{0, -0.28}, {0, 0}, {0.28, 0}}, width = 0.13, coat = 2, color = "turquoise" } } },
    object "leverBase" { at = {0, 2.4, 0},
      disc { at = {0, 0, 0.6}, radius = 1.15, depth = 1.2, arc = {-90, 90}, sides = 8, color = "bronze" }, socket { at = {0, 0.45, -0.6}, size = 0.6 },
      object "handleFw" { touch = { at = {0, 0, 0}, size = {3.2, 2.6, 2} }, from = "camFlever" },
      leverHandle "leverHandlePlaced" { at = {0, 0.3, -0.9}, turn = {0, 0, 28}, turns = {0, 0, -56}, touch = 0.6, from = "camFlever" } } },
  jar "Pot41" { at = {4, 0.1, 8.6}, scale = 0.8, from = "camFlever" },
  zoom "zoomFlift" { at = {0.5, 4.5, 20}, size = {12, 10, 4}, from = "camFlever" },
  view "camG" { at = {0, 9.4, 4.4}, look = {0, 8.2, 15} },
  car(2, {
    group { at = {0, 0, 3}, liftDesk "F", view "camFlift" { at = {0, 13.4, -9.4}, look = {0, 6.2, 0.4} },
      group { at = {0, 0, 2.4}, box { at = {0, 3.6, 0.3}, size = {0.5, 7.2, 0.4}, color = "bronze" }, liftRule { at = {0, 8.3, 0}, scale = 0.82 } } },
    -- It turns its back when it is solved, and the key is there.
    group { at = {0, 7.4 - rise, -2},
      mazeBoard("G", "Gframe", { at = {0, 0, -0.7}, turns = 180, about = {0, 0, 0.15}, eased = true,
        group { at = {0, 0, 0.6}, turn = 180, mural { size = {8.6, 12.4}, depth = 0.1, face = "slate", border = "gold" },
          socket { size = 3, corners = 6 }, ticks { count = 12, radius = 2.2, length = 1.2, width = 0.2, color = "gold" },
          item "portalKeyPickUp" { at = {0, 0, -0.5}, scale = 1.2, pose = {0, 0, 0, -29, 41, -71, 8}, from = "camG", portalKey {} } } }),
      zoom "zoomG" { size = {10, 13, 2}, from = "camFlever" } } }),
}

-- The summit ------------------------------------------------------------------------------------------------------------

local summit = {
  paving { at = {0, 0, -20}, size = {20, 32}, worn = 0.05 }, greenery(3),
  island { at = {0, -0.1, 4}, size = {90, 50}, depth = 40 }, grove { points = {{-12, 8, 26}, {13, 10, 30}, {-26, 2, 22}, {27, 0, 24}} },
  zoom "zoomPortal" { at = {0, 9, -10}, size = {20, 18, 2}, from = "camFlift" },
  pillar { at = {-4.4, 0, -17}, size = {1.9, 2.6, 1.9} },
  item "leverHandlePickup" { at = {-4.4, 2.6, -17}, pose = {-0.2, -0.46, 0, 244, -90, -37, 12.5}, touch = false,
    leverHandle {}, object "handlePickupCol" { touch = { at = {0, 1.6, 0}, size = {2.4, 4, 2} }, from = "camPortal" } },
  jar "Pot42" { at = {5.2, 0.1, -17}, from = "camPortal" },
  portal "portal" { at = {0, 0, -6}, from = "camPortal",
    view "viaPortal0" { at = {0, 11, -35} }, view "viaPortal1" { at = {0, 10, -30} },
    view "camPortal" { at = {0, 8, -25}, look = {0, 6.5, 0} }, view "camThroughPortal" { facing = "portalEnergy", distance = 1 } },
}

group { turn = 180, valley, ledge(1, firstLedge), ledge(2, secondLedge), ledge(3, summit) }
