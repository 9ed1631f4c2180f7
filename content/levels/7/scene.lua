-- Four islands in the sand, one behind the other along +z, joined by bridges over a dry chasm. On the first a pillar
-- carries the button that lowers the drawbridge; on the second stand the pillar of four pieces and the two pillars of
-- buttons that raise the third bridge; on the third two cracked pillars bar the arch; on the fourth four pillars with
-- arrows on their heads raise the stairs to the portal, as the small model on the ninth pillar shows them.

theme "sands"

local particles = import "kit/particles"

-- A crack in a stone's face, painted gold, so that a pick is seen to be wanted.
local function crack(points, width) return stroke { points = points, width = width or 0.22, coat = 2, color = "gold", glow = 0.35 } end

-- A gold arrow lying on a stone's head, pointing -z when the stone stands at 0.
local function arrowOnTop(height, size)
  return { block { at = {0, height, 0}, size = {size * 1.25, 0.06, size * 1.25}, bevel = 0, color = "slate" },
           flat { at = {0, height + 0.08, 0}, glyph { turn = {0, 0, 180}, sign = "arrow", size = size, coat = 2, color = "gold", glow = 0.35 } } }
end

-- The first island -------------------------------------------------------------------------------------------------------

local islandOne = {
  island { at = {0, 0, 0}, size = {60, 54}, depth = 30, squareness = 5, surface = "sand", rings = 2 },
  trail { points = {{1, -26}, {-1, -14}, {0, -2}, {-1, 14}}, color = "paving" },
  column "pillar" { at = {-13, 0, 6}, height = 10, broken = true },
  column { at = {12, 0, 12}, height = 12 },
  boulder "b1" { at = {-9.5, 0, 5}, size = {4, 3, 3.4} },
  sandDrift { at = {-13, 0, 7.4}, length = 5 },
  banner { at = {12, 11.2, 10.6}, size = {2.6, 6}, sign = "order" },
  knight { at = {8, 0, 22} },

  view "camMain" { at = {0, 9, -24}, look = {0, 5, 14} },
  view "camBridge" { at = {16, 12, -10}, look = {0, 3, 30} },
  view "camMenuLevel7" { at = {-14, 14, -18}, look = {0, 4, 40} },
  -- Close about the pillar, so that the lowered bridge beside it is pressed from here too.
  zoom "bridgeOneZoom" { at = {-6, 6, 18}, size = {9, 13, 8}, from = "camMain" },

  note "note1" { at = {-8.4, 1.5, 3}, turn = {24, 20, 0}, from = "camMain" },
  -- The rock rolls aside off the second note, along the furrow that it has worn in the sand and the turquoise arrow
  -- painted in it, as long as the roll; when it has rolled it lies over the arrow.
  flat { at = {4.6, 0.06, 0}, turn = {0, -7.6, 0},
    patch { points = {{0, -1.1}, {5, -1.1}, {5.5, -0.6}, {5.5, 0.6}, {5, 1.1}, {0, 1.1}}, color = "soil" },
    each({-1.1, 1.1}, function(side) return stroke { points = {{0, side}, {5.1, side}}, width = 0.22, coat = 2, color = "dark" } end),
    stroke { points = {{1.9, 0}, {4.1, 0}}, width = 0.55, coat = 3, color = "turquoise", glow = 0.3 },
    patch { points = {{3.8, 0.75}, {4.9, 0}, {3.8, -0.75}}, coat = 3, color = "turquoise", glow = 0.3 } },
  boulder "noteRock" { at = {4.6, 0, 0}, size = {3.6, 2.8, 3}, from = "camMain", slides = {3, 0, 0.4}, turns = {0, 0, -90}, eased = true },
  note "note2" { at = {4.2, 0.12, -1.5}, turn = {86, 0, 0}, scale = 0.9, from = "camMain" },
  jar "pot3" { at = {-5, 0, -8}, shards = {"pot3_1", "pot3_2", "pot3_3", "pot3_4"}, from = "camMain" },
  jar "pot5" { at = {6, 0, 8}, shards = {"pot5_1", "pot5_2", "pot5_3", "pot5_4"}, from = {"camMain", "camBridgeOne"} },

  -- The pillar of the button: it turns a quarter a tap, and the button is on its far face at first.
  view "camBridgeOne" { at = {-3, 8, 5}, look = {-6, 5.4, 18} },
  object "PillarParentForRotation" { at = {-6, 0, 18},
    block { size = {6, 0.8, 6}, color = "dark", tone = 1.15 },
    object "pillarThree" { at = {0, 0.8, 0}, turns = {0, 360, 0}, eased = false, frames = 48, from = "camBridgeOne",
      block "Cube" { size = {3.6, 9, 3.6}, color = "stone" },
      each({1.6, 8.2}, function(y) return block { at = {0, y, 0}, size = {3.9, 0.5, 3.9}, bevel = 0.08, color = "bronze" } end),
      -- A turquoise sign of a quarter turn on each of the three faces without the button, and the button's groove on
      -- the far one. They bear nothing else: which of them is in front does not matter, only that the button's comes
      -- round.
      each({0, 1, 3}, function(i)
        return group { turn = i * 90, glyph { at = {0, 4.8, -1.82}, sign = "quarterClockwise", size = 1.5, coat = 2, color = "turquoise", glow = 0.3 } }
      end),
      group { turn = 180,
        plate { at = {0, 5.5, -1.82}, size = {1.1, 3.4}, depth = 0.1, color = "ink" },
        glyph { at = {1.3, 5, -1.85}, turn = {0, 0, 180}, sign = "arrow", size = 1, coat = 3, color = "gold", glow = 0.3 },
        button "bridgeButton" { at = {0, 6.4, -1.9}, size = 1.4, depth = 0.5, color = "gold", glow = 0.25, slides = {0, -1.8, 0}, eased = false, frames = 48,
                                from = "camBridgeOne", touch = 0.3 } },
    },
  },
}

-- The drawbridge stands up on the far side, hinged at its foot there, and lies down across the chasm.
local chasmOne = {
  object "bridgeTwo" { at = {0, 0, 56}, turn = {90, 0, 0}, turns = {-90, 0, 0}, eased = true,
    paving { at = {0, 0, -15}, size = {7.6, 30}, stone = 2.5 },
    box { at = {0, -0.55, -15}, size = {8.2, 1, 30}, bevel = 0.1, color = "dark" },
    each({-1, 1}, function(side) return box { at = {side * 3.9, 0.45, -15}, size = {0.5, 0.9, 30}, bevel = 0.1, color = "pale" } end) },
  -- The gate posts that the drawbridge is hinged between.
  each({-1, 1}, function(side) return pillar { at = {side * 5.2, 0, 57.2}, size = {2, 9, 2} } end),
  -- The lowered bridge is walked over from wherever it is seen: the start and the pillar of its button.
  zoom "bridgeTwoZoom" { at = {0, 2, 41}, size = {9, 5, 30}, from = {"camMain", "camBridgeOne"} },
  view "camActionBridgeOne" { at = {14, 12, 22}, look = {0, 2, 46} },
}

-- The second island ------------------------------------------------------------------------------------------------------

-- Each pillar of buttons is a broad pier with its buttons on the face towards the way in.
local function buttonPier(size)
  return { block { size = {size[1] + 1.4, 0.8, size[3] + 1.4}, color = "dark", tone = 1.15 },
           block { at = {0, 0.8, 0}, size = size, color = "stone" },
           block { at = {0, size[2] + 0.8, 0}, size = {size[1] + 1, 0.8, size[3] + 1}, color = "pale" } }
end

-- Where a button of the fifth and of the sixth pillar stands on its face, in the order it is pressed.
local fiveAt = {{-1.4, 9.2}, {1.2, 4.6}, {-0.1, 2.4}, {1.6, 9.8}, {-1.7, 5.2}, {0.2, 7.4}, {-1.6, 2.8}, {1.6, 2.2}, {-0.6, 10.6}, {1.4, 7.0}}
local sixAt = {{-1.7, 3}, {0, 3.6}, {1.7, 3}, {1.6, 5.6}, {-0.2, 6}, {-1.7, 7.4}, {-0.6, 9.2}, {1.4, 8.2}, {1.7, 10.7}, {-1.2, 11.2}}
local lineNames = {"line", "line2", "line3", "line4", "line5", "line6", "line7", "line8", "line10"}
local pillarFourAt, pillarFiveAt, pillarSixAt = {-11.5, 0, 90}, {-2.5, 0, 98}, {10.5, 0, 90}
local face = -1.62

local function sequenceButton(name, at, sign, from)
  return { socket { at = {at[1], at[2], face}, size = 1.1, bevel = 0 },
           button(name) { at = {at[1], at[2], face - 0.02}, size = 1.05, depth = 0.4, color = "turquoise", glow = 0.15,
                          sign = sign, ink = "ink", from = from } }
end

-- The groove from one button of the sixth pillar to the next.
local function groove(name, from, to)
  return object(name) { stroke { points = {from, to}, width = 0.24, coat = 1, color = "gold", glow = 0.3 } }
end

local islandTwo = {
  island { at = {0, 0, 84}, size = {66, 58}, depth = 30, squareness = 5, surface = "sand", rings = 2 },
  paving "floorInner1" { at = {0, 0.02, 84}, size = {44, 34}, worn = 0.1, stone = 6 },
  trail { points = {{0, 56}, {0, 66}} }, trail { points = {{5.5, 104}, {5.5, 112}} },
  view "camIslandTwo" { at = {0, 10, 60}, look = {0, 5, 90} },
  view "camActionBridgeIslandTwo" { at = {20, 14, 102}, look = {5.5, -4, 128} },
  jar "pot6" { at = {-5.5, 0, 84}, shards = {"pot6_1", "pot6_2", "pot6_3"}, from = "camIslandTwo" },
  column "pillarRandom" { at = {-26, 0, 100}, height = 9, broken = true },
  column "randomPillar" { at = {27, 0, 104}, height = 12 },
  sandDrift { at = {-24, 0, 101.4}, length = 6 },
  -- A line in the sand from each of the three pillars to the place where the third bridge rises.
  object "islandTwoPillarsInactiveLine" { flat { at = {0, 0.08, 0},
    stroke { points = {{-11.5, 93}, {-2, 108}, {5.5, 111}}, width = 0.5, color = "dark" },
    stroke { points = {{-2.5, 101}, {1, 108}, {5.5, 111}}, width = 0.5, color = "dark" },
    stroke { points = {{10.5, 93}, {8, 108}, {5.5, 111}}, width = 0.5, color = "dark" } } },

  -- The pickaxe leans on a stone by the way in.
  boulder { at = {-8.4, 0, 77.4}, size = {3, 2.4, 2.6} },
  item "item_pickaxe" { at = {-7, 1.6, 76.6}, turn = {0, 20, -24}, pose = {-0.17, 0.53, -0.2567689, -70.146, -42.682, -315.782, 10}, pickaxe {} },
  object "item_pickaxeArea" { touch = { at = {-7, 1.6, 76.6}, size = {4, 4.6, 2.4} }, from = "camIslandTwo" },

  -- The pillar of four pieces, each turned until its gold stripe meets those of the foot and the head.
  zoom "pillarFourZoom" { at = {pillarFourAt[1], 6, pillarFourAt[3]}, size = {7, 12, 7}, from = "camIslandTwo" },
  object "pillarFourMesh" { at = pillarFourAt,
    cylinder { radius = 2.6, height = 1.2, sides = 8, color = "dark", tone = 1.15 },
    cylinder { at = {0, 10.8, 0}, radius = 2.6, height = 1.2, sides = 8, color = "pale" },
    plate { at = {0, 0.6, -2.62}, size = {0.6, 1.1}, depth = 0.1, color = "gold", glow = 0.35 },
    plate { at = {0, 11.4, -2.62}, size = {0.6, 1.1}, depth = 0.1, color = "gold", glow = 0.35 } },
  object "Empty" { at = {pillarFourAt[1], 1.2, pillarFourAt[3]},
    each({"pillarFourPieceOne", "pillarFourPieceTwo", "pillarFourPieceThree", "pillarFourPieceFour"}, function(name, i)
      return object(name) { at = {0, (i - 1) * 2.4, 0}, turns = {0, 360, 0}, eased = false, frames = 48, from = "camPillarFour",
        cylinder { radius = 2.05, height = 0.25, sides = 8, color = "dark" },
        cylinder { at = {0, 0.25, 0}, radius = 2.2, height = 2.05, sides = 8, color = i % 2 == 0 and "pale" or "stone" },
        cylinder { at = {0, 2.1, 0}, radius = 2.26, height = 0.2, sides = 8, color = "bronze" },
        plate { at = {0, 1.15, -2.22}, size = {0.6, 2.3}, depth = 0.14, color = "gold", glow = 0.35 } }
    end) },
  object "pillarFourCrane" { at = {pillarFourAt[1], 6, pillarFourAt[3]},
    view "camPillarFour" { at = {0, 1.5, -13}, look = {0, 0, 0} } },

  -- The fifth pillar: its buttons bear their numbers.
  object "pillarFive" { at = pillarFiveAt, from = {"camIslandTwo", "camPillarSix"}, buttonPier({5, 11.6, 3}),
    object "pillarFiveSafetyZone" { block { at = {0, 0, -3.2}, size = {7, 0.4, 2.6}, color = "paving" } } },
  group { at = pillarFiveAt, each(fiveAt, function(at, i) return sequenceButton("pillarFiveButton" .. i, at, i, "camPillarFive") end) },
  object "pillarFiveCrane" { at = {pillarFiveAt[1], 6.4, pillarFiveAt[3]},
    view "camPillarFive" { at = {0, 0.5, -14}, look = {0, 0, 0} } },

  -- The sixth pillar: a groove leads from the sun by its first button through the others in turn.
  object "pillarSix" { at = pillarSixAt, from = {"camIslandTwo", "camPillarFive"}, buttonPier({5, 11.6, 3}),
    glyph { at = {-1.7, 1.55, face - 0.04}, sign = "sun", size = 1.1, coat = 2, color = "gold", glow = 0.3 },
    each(1, 9, function(k)
      if k == 5 or k >= 7 then return nil end
      return group { at = {0, 0, face - 0.03}, groove(lineNames[k], sixAt[k], sixAt[k + 1]) }
    end) },
  group { at = {pillarSixAt[1], 0, pillarSixAt[3] + face - 0.03},
    each({5, 7, 8, 9}, function(k) return groove(lineNames[k], sixAt[k], sixAt[k + 1]) end) },
  group { at = pillarSixAt, each(sixAt, function(at, i) return sequenceButton("pillarSixButton" .. i, at, false, "camPillarSix") end) },
  object "pillarSixCrane" { at = {pillarSixAt[1], 6.4, pillarSixAt[3]},
    view "camPillarSix" { at = {0, 0.5, -14}, look = {0, 0, 0} } },
}

-- The third bridge rises from the chasm a step for each pillar of the second island.
local chasmTwo = {
  bridge "bridgeThree" { at = {5.5, -26, 127}, size = {8, 30}, slides = {0, 26, 0}, eased = false, frames = 48 },
  zoom "bridgeThreeZoom" { at = {5.5, 3, 127}, size = {10, 8, 30}, from = "camIslandTwo" },
}

-- The third island -------------------------------------------------------------------------------------------------------

-- A cracked pillar in the arch, and the box a pick strikes it in.
local function crackedPillar(whole, part, x)
  return {
    object(part) { at = {x, 0, 172}, slides = {x * 0.4, -12.6, -1}, turns = {0, 0, x * 5}, eased = true,
      pillar { size = {2.6, 12, 2.6} },
      group { at = {0, 0, -1.32}, crack({{-0.8, 9}, {0.1, 7.6}, {-0.3, 6}, {0.7, 4.2}, {0.1, 2.6}}),
                                   crack({{0.1, 7.6}, {0.9, 7}}, 0.16), crack({{0.7, 4.2}, {-0.6, 3.6}}, 0.16) } },
    object(whole) { touch = { at = {x, 6, 171.4}, size = {3.6, 12.4, 3.8} }, from = "camIslandThreeOne" },
  }
end

local islandThree = {
  island { at = {0, 0, 160}, size = {46, 38}, depth = 30, squareness = 5, surface = "sand", rings = 2 },
  trail { points = {{5.5, 142}, {3, 152}, {0, 166}} },
  view "camIslandThreeOne" { at = {4.5, 8, 146}, look = {0.5, 6.4, 172} },
  group { at = {0, 0, 174},
    arch { opening = {10, 13}, depth = 3, width = 2.6 },
    each({-1, 1}, function(side) return wall { at = {side * 13.5, 0, 0}, size = {15, 11, 2}, ruin = 0.4 } end),
    each({-1, 1}, function(side) return sandDrift { at = {side * 13.5, 0, -1}, length = 12 } end),
    each({-1, 1}, function(side) return shield { at = {side * 11, 7, -1.2} } end) },
  crackedPillar("islandThreePillarOneWhole", "islandThreePillarOnePart", -2.4),
  crackedPillar("islandThreePillarTwoWhole", "islandThreePillarTwoPart", 2.4),
  zoom "islandThreeOneZoom" { at = {0, 6.5, 174}, size = {10, 13, 3}, from = "camIslandThreeOne" },
  jar "pot9" { at = {-8.4, 0, 165}, shards = {"pot9_1", "pot9_2", "pot9_3"}, from = "camIslandThreeOne" },
  bridge { at = {0, 0, 185}, size = {8, 14} },
}

-- The fourth island ------------------------------------------------------------------------------------------------------

-- The four pillars in their square: first and second in front, seventh and eighth behind.
local fourAt = { One = {-10.5, 0, 213}, Two = {-5.5, 0, 213}, Seven = {-10.5, 0, 218}, Eight = {-5.5, 0, 218} }

local function turningPillar(name, extra)
  return object(name) { turns = {0, 360, 0}, eased = false, frames = 48, from = "camIslandFourPillars",
    pillar { size = {3.4, 6, 3.4} }, arrowOnTop(6, 2.2), extra }
end

-- The model of the square on the ninth pillar, each little pillar turned as the big one must stand.
-- It is a drawing inlaid in the top, pale tiles with the order's crimson arrows: a chart to read, not a thing to turn.
local function model(at, turns)
  return group { at = at, turn = turns * 360, block { size = {1.7, 0.1, 1.7}, bevel = 0.03, color = "pale" },
    flat { at = {0, 0.12, 0}, glyph { turn = {0, 0, 180}, sign = "arrow", size = 1.3, coat = 2, color = "trim" } } }
end

local islandFour = {
  island { at = {0, 0, 226}, size = {72, 68}, depth = 30, squareness = 5, surface = "sand", rings = 2 },
  paving { at = {-8, 0.02, 215.5}, size = {14, 14}, worn = 0.08 },
  block { at = {-8, 0.04, 209.9}, size = {2.6, 0.12, 1.9}, bevel = 0.03, color = "pale" },
  flat { at = {-8, 0.2, 209.9}, glyph { sign = "eye", size = 1.8, weight = 0.16, coat = 2, color = "trim" } },
  trail { points = {{0, 194}, {0, 208}, {0, 228}} },
  view "camIslandFour" { at = {0, 10, 190}, look = {0, 5, 222} },
  view "camIslandFourPillars" { at = {-8, 15.5, 200.5}, look = {-8, 2, 216} },
  zoom "islandFourOneZoom" { at = {-8, 4, 215.5}, size = {11, 8, 10}, from = "camIslandFour" },

  object "empPillar1" { at = fourAt.One, turningPillar("pillarOne", {
    cylinder "Cylinder" { at = {0, 3, 0}, radius = 2.05, height = 0.5, sides = 4, turn = 45, color = "bronze" },
    ball "Icosphere" { at = {1.3, 6.3, 1.3}, radius = 0.35, sides = 8, color = "pale" } }) },
  object "empPillar2" { at = fourAt.Two, turningPillar("pillarTwo") },
  object "pillar7Parent" { at = fourAt.Seven, turningPillar("pillarSeven") },
  object "pillar8Parent" { at = fourAt.Eight, turningPillar("pillarEight") },
  object "PParticlesSand" { at = {fourAt.One[1], 0.6, fourAt.One[3]}, components = { particles.sandDrop { box = {4, 0.4, 4}, velocity = {0, 2, 0} } } },
  object "PParticlesSand (1)" { at = {fourAt.Eight[1], 0.6, fourAt.Eight[3]}, components = { particles.sandDrop { box = {4, 0.4, 4}, velocity = {0, 2, 0} } } },

  -- The ninth pillar holds the model of the square. An eye on its face and one set in the paving before the square
  -- tell the side from which the model is read: the square is seen from its eye as the model from its own.
  object "pillarNine" { at = {9, 0, 222}, from = "camIslandFour",
    pillar { size = {4.6, 5, 4.6} },
    glyph { at = {0, 2.2, -2.32}, sign = "eye", size = 2, weight = 0.16, coat = 2, color = "trim" },
    block { at = {0, 5, 0}, size = {4.2, 0.3, 4.2}, color = "slate" },
    group { at = {0, 5.3, 0}, model({-1.05, 0, -1.05}, 0), model({1.05, 0, -1.05}, 0.5), model({-1.05, 0, 1.05}, 0.75), model({1.05, 0, 1.05}, 0.25) } },
  object "pillarNineCrane" { at = {9, 5.5, 222},
    view "camPillarNine" { at = {0, 6.5, -5.5}, look = {0, 0, 0} } },

  -- The cracked rock of the third note.
  group { at = {5, 0, 210},
    boulder "noteRockPick" { size = {3.4, 2.6, 3}, from = "camIslandFour", slides = {0, -2.6, 0}, eased = true,
      group { at = {0, 1.6, -1.45}, crack({{-0.8, 0.6}, {0, 0}, {-0.3, -0.6}}, 0.14), crack({{0, 0}, {0.7, 0.2}}, 0.12) } },
    note "note3" { at = {0, 0.3, -0.4}, turn = {80, 0, 0}, scale = 0.9, from = "camIslandFour" } },
  jar "pot10" { at = {7.5, 0, 211}, shards = {"pot10_1", "pot10_2", "pot10_3"}, from = "camIslandFour" },

  -- The stairs rise from under the sand to the terrace of the portal.
  object "stairs" { at = {0, -8.6, 230}, slides = {0, 8.6, 0}, eased = true, stairs { size = {9, 8, 10} } },
  zoom "islandFourStairsZoom" { at = {0, 4, 235}, size = {10, 9, 10}, from = {"camIslandFour", "camIslandFourPillars"} },
  view "camActionStairs" { at = {14, 12, 214}, look = {0, 3, 236} },
  view "camIslandFourUpVia" { at = {0, 7, 230} },
}

-- The terrace of the portal, with the wall of the key on its right.
local terraceOfPortal = {
  terrace { at = {0, 8, 252}, size = {34, 24}, depth = 8, course = 4, stone = 6 },
  each({-1, 1}, function(side) return sandDrift { at = {side * 11, 0, 239.6}, length = 10 } end),
  each({-1, 1}, function(side) return wall { at = {side * 17.5, 8, 252}, turn = 90, size = {24, 6, 1.4}, ruin = 0.3 } end),
  -- The back of the terrace is open behind the portal, so that the way through looks out over the dunes.
  wall { at = {11, 8, 264}, size = {13, 10, 2}, ruin = 0.2 },
  wall { at = {-15.5, 8, 264}, size = {5, 6, 2}, ruin = 0.5 },
  banner { at = {15.2, 17.2, 262.8}, size = {2.4, 6}, sign = "order" },
  knight { at = {-13, 8, 250}, height = 7 },
  pyramid { at = {-80, -20, 420}, size = {120, 80}, steps = 10 },
  pyramid { at = {90, -20, 460}, size = {90, 60}, steps = 8 },
  view "camIslandFourUp" { at = {2, 15, 231}, look = {1.5, 13, 258} },
  view "camChest" { at = {9.5, 13.5, 252.5}, look = {9.5, 12, 263} },
  zoom "chestZoom" { at = {9.5, 12, 262}, size = {8, 8, 2}, from = "camIslandFourUp" },
  jar "pot13" { at = {6, 8, 248}, shards = {"pot13_1", "pot13_2", "pot13_3"}, from = "camIslandFourUp" },

  object "portalGate" { at = {-4, 8, 258},
    portalRing {},
    portalEnergy "portalEnergy" { at = {0, 8.6, 0} },
    object "portal" { touch = { at = {0, 8.6, 0}, size = {9.2, 9.2, 1} }, from = "camIslandFourUp" },
    lectern { at = {0, 3.1, -9.5}, size = {2.7, 2.7}, height = 3.1, slope = 42,
      socket "placeKey" { size = 2.1, corners = 6, sign = "portal", from = "camIslandFourUp", touch = 0.5 },
      portalKey "chestKey" { at = {0, 0, -1.6}, slides = {0, 0, 1.3}, turns = {0, 0, 120}, eased = true } },
    view "camThroughPortal" { facing = "portalEnergy", distance = 1 },
  },

  -- The key in its niche, behind rocks that the pick breaks.
  group { at = {9.5, 8, 263},
    plate { at = {0, 4, -0.05}, size = {3, 3}, depth = 0.6, color = "dark" },
    item "item_chestKeyWall" { at = {0, 4, -0.5}, pose = {-0.0148, 0.01, 0.003214, -35.36, 11.227, 175.805, 26}, from = "camChest", portalKey {} },
    each({{"falling1", {-0.7, 3.4, -2}, {2.4, 2.2, 2}}, {"falling2", {0.9, 4.6, -2.2}, {2.2, 2.4, 2}},
          {"falling3", {-2.6, 1.2, -1.8}, {2.2, 2.4, 2}}, {"falling4", {2.8, 1.1, -1.6}, {2.4, 2.2, 2}},
          {"falling5", {2.6, 6.8, -1.4}, {2, 1.8, 1.8}}}, function(rock)
      local name, at, size = table.unpack(rock)
      -- Struck, a rock drops below the floor of the terrace, the highest as well, so that no cracked stone lies about.
      return boulder(name) { at = at, size = size, from = "camChest", slides = {0, -(at[2] + size[2] * 1.5 + 1), -2}, turns = {40, 0, 20}, eased = true,
        group { at = {0, size[2] * 0.5, -size[3] * 0.5},
          crack({{-0.6, 0.6}, {-0.25, 0.3}, {-0.35, 0.05}, {0.05, -0.15}, {-0.05, -0.4}, {0.3, -0.65}}, 0.11),
          crack({{-0.35, 0.05}, {-0.7, -0.2}}, 0.08), crack({{0.05, -0.15}, {0.45, -0.05}, {0.6, 0.2}}, 0.08) } }
    end),
  },
}

group {
  islandOne, chasmOne, islandTwo, chasmTwo, islandThree, islandFour, terraceOfPortal,
  horizon { at = {0, -30, 130}, floor = "sand", dunes = true },
  dune { at = {-70, -28, 60} }, dune { at = {80, -28, 180} },
  group { at = {0, 6, 120}, components = { particles.dust {} } },
}
