-- A red canyon with a river far below. Three bridges cross it, from a forecourt to the portal.

theme "desert" { sun = {25, 44} }

include "levels/112/boards"
include "levels/112/bridges"

horizon "Water" { at = {0, -40, 50}, height = 150, hills = 5 }
island "landMass00" { at = {0, 0, -52}, size = {190, 124}, depth = 40, squareness = 9, growth = 0.2 }
island "landMass05" { at = {0, 0, 140}, size = {170, 112}, depth = 40, squareness = 9, growth = 0 }
crag "CliffBig_10" { at = {-78, -40, 50}, size = {60, 92, 70} }
crag "CliffBig_12" { at = {92, -40, 60}, size = {56, 84, 70} }
crag "CliffBig_13" { at = {-34, 0, 176}, size = {64, 62, 44} }
crag { at = {38, 0, 180}, size = {70, 74, 46} }
crag { at = {-62, 0, -30}, size = {36, 44, 50} }
grove { points = {{-22, -30, 24}, {-32, -8, 28}, {34, -46, 24}, {60, -4, 26}} }

-- The forecourt ---------------------------------------------------------------------------------------------------------

view "camViaEntry" { at = {0, 12, -84}, look = {0, 10, 0} }
view "camMain" { at = {0, 9, -58}, look = {0, 8, 0} }
trail { points = {{0, -80}, {0, -24}}, width = 7 }
paving "BridgeSegment_static" { at = {0, 0, -7}, size = {54, 34}, stone = 7, worn = 0.04 }
-- The middle of the paving; it bears no mark.
object "Circle" { at = {0, 0.15, -2} }
each({-1, 1}, function(side) return { meadow { at = {side * 13, 0, -40}, size = {10, 22}, count = 1 }, brazier { at = {side * 9.5, 0, 7} } } end)
each(0, 4, function(i) return bush("Bush0" .. i) { at = {-18 - i * 4, 0, -44 + i * 5 + i % 2 * 6} } end)
each(0, 3, function(i) return fern("SpearPlant0" .. i) { at = {17 + i * 6, 0, -48 + i % 2 * 4} } end)
each(1, 6, function(i) return tuft("Leaf0" .. i) { at = {i % 2 * 9 - 4.5, 0, -52 + i * 4} } end)
bush "BushL" { at = {-16, 0, -30} }
zoom "BaseZoom" { at = {0, 9, -10}, size = {22, 22, 1}, from = "camMain" }
view "camViaStairs" { at = {0, 9, -36} }
view "camBase" { at = {0, 10, -24}, look = {0, 8, 26} }
jar "Pot10" { at = {8.6, 0, -32}, shards = 3, stem = "Pot1_", from = "camMain" }
jar "Pot11" { at = {-10.4, 0, -32}, shards = 3, from = "camMain" }

lectern "Roundcube" { at = {-5, 3.4, -40}, size = {3.4, 3.4}, height = 3.4 }
group { at = {-5, 3.4, -40}, turn = {50, 0, 0},
  socket "keyBase" { size = 2, sign = "key", touch = 0.4, from = "camLaserKey",
    insertedKey "keyPlaced" { slides = {0, -0.25, 0}, turns = {0, 40, 0} } } }
zoom "LaserKeyZoom" { around = "Roundcube", from = "camMain" }
view "camLaserKey" { at = {-5, 9, -47}, look = {-5, 4.6, -40} }
-- Red as the keys on the near lasers' pillars, from the plaque to each of them: the key set here wakes them.
flat "laserLink" { at = {0, 0.2, 0}, stroke { points = {{-11, -29}, {-5, -38}, {11, -29}}, width = 0.5, color = "red", glow = 0.2 } }
-- Behind the plaque, where its key comes from: out of the two sun hatches at the middle of the bridges, once both far
-- lenses are lit.
stele { at = {-5, 0, -37}, size = {3, 7.6, 0.6},
  glyph { at = {0, 7, -0.05}, sign = "key", size = 1.1, color = "red" },
  glyph { at = {0, 6.1, -0.05}, sign = "arrow", size = 0.6, color = "ink" },
  each({-1, 1}, function(side) return group { at = {side * 0.52, 5, -0.05},
    plate { points = rectangle(0.92, 1.5), depth = 0.05, bevel = 0, color = "bronze" },
    disc { at = {0, 0, -0.05}, radius = 0.34, depth = 0.03, bevel = 0, sides = 8, color = "blue", glow = 0.4 },
    glyph { at = {0, 0, -0.09}, sign = "sun", size = 0.5, color = "red" } } end) }

note "note2" { at = {6.3, 0.6, -41.4}, turn = {55, 10, 0}, from = "camMain" }
zoom "note2RubbleTarget" { at = {5.4, 1.2, -41.6}, size = {4.4, 3, 3}, from = "camMain" }
each({-1, 1}, function(side, number)
  return boulder("note2rubble" .. number) { at = {5.4 + side * 0.7, 0, -41.6}, size = {2.8, 2.8, 2.8}, color = "bronze", slides = {side * 2.4, 0, 1.6}, turns = side * 50, eased = true }
end)

-- The lever, along the rim ----------------------------------------------------------------------------------------------

-- The lever's slot with its grip at one end, and the right-hand lenses as that rest leaves them.
local function lensPicture(at, radius, offered)
  return group { at = at, disc { radius = radius, depth = 0.08, bevel = 0, sides = 10, color = "white" },
    each(0, 7, function(ray) return stroke { at = {0, 0, -0.06}, points = {clock(ray * 45, radius * 1.05), clock(ray * 45, radius * 1.35)}, width = 0.08, color = "red" } end),
    offered and glyph { at = {0, 0, -0.06}, sign = "sun", size = radius * 1.5, color = "red" } or nil }
end
local function leverPicture(up, height)
  local grip, far, near = up and 0.9 or -0.9, up and 0.5 or -0.7, up and -0.9 or 0.2
  return group { at = {0, height, -0.05},
    plate { points = rectangle(4, 3.2), depth = 0.04, bevel = 0, color = "pale" },
    stroke { at = {-1.4, 0, -0.04}, points = {{0, -1.1}, {0, 1.1}}, width = 0.3, color = "ink" },
    disc { at = {-1.4, grip, -0.08}, radius = 0.3, depth = 0.04, bevel = 0, sides = 10, color = "ink" },
    -- The far lens stands higher and smaller than the near one, as they are seen from the forecourt.
    stroke { at = {0.4, 0, -0.02}, points = {{0, far}, {0, -1.4}}, width = 0.22, color = "stone", tone = 0.8 },
    stroke { at = {1.3, 0, -0.02}, points = {{0, near}, {0, -1.4}}, width = 0.3, color = "stone", tone = 0.8 },
    lensPicture({0.4, far, -0.06}, 0.4, up), lensPicture({1.3, near, -0.08}, 0.55, not up),
    up and stroke { at = {0, 0, -0.14}, points = {{1.95, 1.45}, {0.4, far}}, width = 0.16, color = "paper", glow = 0.3 }
       or stroke { at = {0, 0, -0.14}, points = {{1.95, -1.2}, {1.3, near}}, width = 0.16, color = "paper", glow = 0.3 },
    not up and glyph { at = {1.6, -1.25, -0.14}, sign = "key", size = 0.5, color = "red" } or nil }
end

trail "SideStairs" { points = {{3, -48}, {22, -36}, {42, -26}, {46, -12}} }
arch "Wall01" { at = {22, 0, -36}, turn = 58, opening = {8, 13},
  disc { at = {0, 17.2, 0.3}, radius = 1.9, depth = 0.6, color = "trim", glyph { at = {0, 0, -0.6}, sign = "portal", size = 2.4, color = "pale" } } }
-- At the foot of the side path, in sight from the forecourt: the arch's disc, and an arrow along the path to it. Either
-- takes the path.
object "GroundPath" { layer = "Area", from = "camMain", touch = { shapes = {
  { at = {22, 0, -36}, turn = {0, 58, 0}, { kind = "box", at = {0, 9.6, 0}, size = {12.2, 19.8, 3} } },
  { kind = "box", at = {6.4, 4.6, -35}, size = {3, 9.6, 1.6} } } } }
group { at = {6.4, 0, -35},
  pillar { size = {0.7, 6.6, 0.7}, color = "stone" },
  disc { at = {0, 7.4, -0.4}, radius = 1.1, depth = 0.3, bevel = 0, sides = 12, color = "trim", glyph { at = {0, 0, -0.3}, sign = "portal", size = 1.4, color = "pale" } },
  glyph { at = {1.1, 5.2, -0.45}, turn = {0, 0, -90}, sign = "arrow", size = 1.3, weight = 0.16, color = "trim" } }
each({{12, 8, -43}, {22, 7.5, -36}, {34, 8, -29}, {45, 8, -22}}, function(at, i) return view("camViaGround" .. i) { at = at, turn = 80 - i * 22 } end)
group { at = {42, 0, -4}, turn = -28,
  view "camBridge01" { at = {0, 9, -13}, look = {0, 7, 10} },
  paving { at = {0, 0, -4}, size = {14, 14}, worn = 0.06 },
  -- It rises out of the ground, with the note in its foot.
  object "LeverPedestal" { at = {1.6, 0, 0}, slides = {0, 2.8, 0}, eased = true,
    -- The grip's slot is as long as keeps it under the finger.
    block { at = {0, -3, 1.2}, size = {3.6, 10.6, 2}, color = "stone" }, panel { at = {0, 4.1, 0}, size = {2.4, 5.6}, depth = 0.2, track { at = {0, -2, 0}, to = {0, 4} } },
    grip "Lever" { at = {0, 2.1, 0}, length = 1.6, slides = {0, 4, 0}, from = "camBridge01" },
    -- Beside each end of the slot, what that rest does to the two right-hand lenses: up, the far lens rises into its
    -- ring for the far laser's beam and the near one drops; down, the near one is offered to the beam of the near
    -- laser, which the key wakes, and the far one drops. The grip stands by the one in force.
    block { at = {-3.6, -3, 1.2}, size = {3.8, 10.4, 1.6}, color = "stone" },
    group { at = {-3.6, 0, 0.38}, scale = 0.86, leverPicture(true, 6.7), leverPicture(false, 3.1) },
    note "note3" { at = {0, -1.3, 0}, from = "camBridge01" } },
  jar "Pot20" { at = {4.8, 0.1, 1}, stem = "Pot2_", from = "camBridge01" },
  -- The way on to the portal's island, beside the box: a gate with the forecourt arch's disc.
  trail { points = {{2, -6}, {7, 13}}, width = 4 },
  arch { at = {7, 0, 13}, opening = {5, 8}, width = 1.2, depth = 1.4,
    disc { at = {0, 10.2, 0.3}, radius = 1.4, depth = 0.5, bevel = 0, sides = 12, color = "trim", glyph { at = {0, 0, -0.5}, sign = "portal", size = 1.8, color = "pale" } } },
}
-- The way on to the portal's island: from beside the lever, through its gate; from the middle bridge, through the
-- safe's doorway, just behind the safe's dial as the bridge's first view sees it, so that the dial takes its presses
-- until the safe is open.
object "Bridge03Zoom" { layer = "Area", from = {"camBridge01", "camBridge_C_01", "camBridge_C_02"}, touch = { shapes = {
  { at = {42, 0, -4}, turn = {0, -28, 0}, { kind = "box", at = {7, 5.6, 12}, size = {8, 11.5, 1} } },
  { kind = "prism", at = {0, 3.8, 33.5}, points = regular(8, 2.8, 22.5), depth = 1 } } } }
view "camBridgeLever" { at = {17, 38, 58}, look = {0, 20, 120} }

-- The far side ----------------------------------------------------------------------------------------------------------

note "note1" { at = {-23.6, 17.3, 106}, turn = {30, 180, 0}, from = "camBridge_L_04" }
jar "Pot12" { at = {-16.4, 16.1, 105}, shards = 3, from = "camBridge_L_04" }
jar "Pot13" { at = {16.4, 16.1, 105}, shards = 3, from = "camBridge_R_04" }

view "camBridge03" { at = {0, 8, 94}, look = {0, 8, 140} }
paving "Cube" { at = {0, 0, 116}, size = {22, 60}, stone = 5, worn = 0.04 }
-- The safe's code: its face in small, the eight numbers round the dial under the three gold pistons, and below it the
-- number that lifts each piston in turn.
stele "MonolithHintZoom" { at = {-6.4, 0, 115}, size = {6, 13, 2},
  plate { at = {0, 9.4, 0}, points = rectangle(4.8, 5.4), depth = 0.05, bevel = 0, color = "slate" },
  each(0, 7, function(digit) return glyph { at = space.add({0, 8.9, -0.08}, clock(-45 * digit, 1.6)), sign = digit, size = 0.6, color = "paper" } end),
  disc { at = {0, 8.9, -0.08}, radius = 0.9, depth = 0.1, bevel = 0, sides = 12, color = "bronze" },
  each({6, 2, 7}, function(digit, i) return {
    plate { at = {(i - 2) * 1.2, 11.3, -0.08}, points = rectangle(0.6, 0.7), depth = 0.05, bevel = 0, color = "gold", glow = 0.3 },
    plate { at = {(i - 2) * 1.7, 6.2, -0.05}, points = rectangle(1, 0.5), depth = 0.05, bevel = 0, color = "gold", glow = 0.3 },
    glyph { at = {(i - 2) * 1.7, 4.6, -0.05}, sign = digit, size = 1.9, color = "ink" } } end) }
column "Collumn01" { at = {8, 0, 118}, height = 8, broken = true }
jar "Pot30" { at = {5.6, 0.1, 110}, shards = 3, stem = "Pot3_", from = "camBridge03" }
jar "Pot31" { at = {-4, 0.1, 110}, shards = 3, from = "camBridge03" }
zoom "PortalZoom" { at = {1, 8, 128}, size = {14, 18, 1}, from = "camBridge03" }
view "camPortal" { at = {0, 8, 119}, look = {0, 6, 144} }
portal "Portal" { at = {0, 0, 144}, target = "PortalKeyTarget", from = "camPortal" }
view "camThroughPortal" { facing = "portalEnergy", distance = 1 }
object "romanTemple" { at = {0, 0, 151}, each({-13, -7.5, 7.5, 13}, function(x) return column { at = {x, 0, 0}, height = 20 } end), roof { at = {0, 20, 0}, size = {29, 6, 5} } }
each({ "treeWhite10", "treeWhiteL11", "treeWhiteL12" }, function(name, i) return tree(name) { at = {({-19, 18, 25})[i], 0, 132 + i * 3} } end)
jar "Pot40" { at = {-5.4, 0.1, 134}, from = "camPortal" }
jar "Pot41" { at = {5.6, 0.1, 135}, from = "camPortal" }

spade "SpadeInventory" { at = {0, -8, -40} }

-- The lasers pitch about the level's axes: turned round as a whole, each view rises as the finger does, the near ones'
-- reversed rise included. The sun turns with it.
group { turn = 180, looseNodes() }
