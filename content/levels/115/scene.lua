-- A road through an autumn forest. Behind a gate it passes the temple of the sword on the right and the temple of the
-- shield on the left, and forks: to the hall of the hanging rock, and to the portal.

-- The script moves the traveler along fixed lines of the world. The road runs so that its wall lies along them.
swordTempleTurn, travelerWallTurn = 45, 35
local roadHeading = space.heading({-2.8, 0, 1})[2] - swordTempleTurn - travelerWallTurn

theme "autumn" { sun = {roadHeading + 186, 44}, fogStart = 60, fogEnd = 620, colors = { ground = 0x9CA44A } }

include "levels/115/arms"

-- Fallen leaves, strewn over {width, length}.
litter = piece({ size = {12, 12}, count = 40 }, function(o)
  return each(1, o.count, function()
    return flat { at = {jitter(o.size[1] / 2), random(0.14, 0.2), jitter(o.size[2] / 2)}, turn = random(0, 360),
      patch { points = {{0, 0.5}, {0.27, 0}, {0, -0.4}, {-0.27, 0}}, color = pick {"leaf", "leafLight", "leafDark"} } }
  end)
end)

local toadstools = piece({}, function()
  return each(1, 3, function(i)
    return group { at = {jitter(1), 0, jitter(1)}, scale = 0.4 + i * 0.25, cylinder { radius = 0.18, height = 0.9, sides = 5, color = "white" },
                   lathe { sides = 7, color = "red", profile = {{0, 0.8}, {0.7, 0.8}, {0.5, 1.15}, {0, 1.3}} } }
  end)
end)

local forest = {
  horizon { at = {0, -0.3, 70}, floor = "ground", height = 110, distance = 380, clear = 80 },
  island { at = {0, 0, 70}, size = {190, 330}, depth = 1, edge = "shore", growth = 0, rings = 4 },
  trail { points = {{-3, -70}, {1, -46}, {0, -22}, {0, 10}, {-2, 34}, {1, 62}, {2, 96}, {0, 134}, {-12, 166}}, width = 6, length = 3.4 },
  grove { points = {{-14, -38, 27}, {16, -34, 30}, {-24, -8, 36}, {26, -8, 34}, {-15, 22, 28}, {-26, 44, 32}, {-17, 60, 24}, {22, 92, 30},
                    {17, 118, 25}, {-20, 138, 28}, {-32, 190, 34}, {2, 206, 36}, {-18, 212, 30}, {58, 152, 34}} },
  grove { kind = "pine", leaves = 0x4C7048, height = 40,
          points = {{-32, -26}, {34, -24}, {-40, 14}, {-42, 58}, {42, 0}, {36, 108}, {-36, 152}, {-50, 176}, {-8, 230}, {16, 226}, {-34, 224},
                    {70, 190}, {50, 124}, {-66, 130}, {84, 60}, {72, 92}, {52, 222}, {-22, 150, 30}, {-62, 150}, {76, 34}} },
  crag { at = {-60, -2, 250}, size = {80, 84, 60} }, crag { at = {40, -2, 270}, size = {90, 104, 60} },
  each({{-8, -42}, {9, -44}, {-9, 16}, {9, 20}, {-8, 72}, {12, 88}, {-8, 132}, {6, 158}}, function(p)
    -- No white among the flowers: on grey paving a white head on its stalk looks like a spade.
    return { meadow { at = {p[1], 0, p[2]}, size = {9, 16}, count = 6, blossoms = {"violet"} },
             litter { at = {p[1] / 2, 0, p[2]}, size = {20, 30}, count = 48 } }
  end),
  each({{-17, 8}, {22, 4}, {33, 12}, {-11, 36}, {17, 80}, {-13, 118}, {20, 132}, {48, 156}, {-11, -24}, {12, -24}}, function(p)
    return group { at = {p[1], 0, p[2]}, bush { size = 4.5 }, fern { at = {2.6, 0, -2}, color = "moss" }, litter { count = 24 } }
  end),
  each({{-6, -44}, {5.5, 14}, {-5, 69}, {7, 131}}, function(p) return toadstools { at = {p[1], 0, p[2]} } end),
  group { at = {0, 9, 40}, components = { import("kit/particles").snow { rate = 12, box = {60, 20, 220}, velocity = {0.8, -1.6, 0},
                                                                       size = {0.25, 0.4}, color = 0xE8922C } } },
}

local gate = {
  view "camMain" { at = {-1, 8, -62}, look = {0, 9, -20} },
  gateway "firstWall" { at = {0, 0, -20}, size = {64, 17, 2.6}, opening = armedOpening, ruin = 0.3, sign = "tree",
    staples { lower = false },
    armedDoor "firstDoor" { shield "firstDoorShield" { at = shieldPlace, gaps = {-45, 45}, way = -1,
      group { at = space.times(shieldPlace, -1), spears("firstDoorSpear", "cam_firstGate") } } },
    each({-1, 1}, function(side) return banner { at = {side * 11.5, 13, -1.4}, sign = "leaf" } end),
    vines { at = {-17, 12, -1.4}, size = {5, 9} }, vines { at = {16, 12, -1.4}, size = {4, 7} },
  },
  zoom "firstGate" { at = {0, 9, -24}, size = {16, 18, 1}, from = "camMain" },
  view "cam_firstGate" { at = {0, 7.5, -39}, look = {0, 7.2, -20} },
  zoom "zoomRoad01" { at = {0, 6, -19}, size = {10, 12, 1}, from = "cam_firstGate" },
  jar "Pot10" { at = {-6.5, 0, -34}, shards = 3, stem = "Pot1_", from = "camMain" },
  jar "Pot11" { at = {6, 0, -37}, shards = 3, from = "camMain" },
}

local function roadArch(x, z, zoomName, from)
  return group { at = {x, 0, z}, arch { opening = {11, 15} }, vines { at = {-3, 16, -1.4}, size = {5, 4} },
                 zoom(zoomName) { at = {0, 8, 0}, size = {13, 16, 2}, from = from } }
end

-- Two halves with a cleft between them, which a sword prises apart.
local function cleftHalf(side)
  return prism("rockNote3Door" .. (side < 0 and 1 or 2)) { depth = 1.7, bevel = 0.35, color = "rock", mottle = 0.08, top = "moss",
    points = {{side * 0.1, 0}, {side * 0.12, 2.6}, {side * 0.4, 3.9}, {side * 1.6, 3.6}, {side * 2.6, 1.8}, {side * 2.5, 0}},
    slides = {side * 1.5, 0, 0}, turns = {0, 0, -side * 7}, eased = true,
    -- The lips of the cleft, where the blade goes in.
    stroke { at = {0, 0, -0.87}, points = {{side * 0.16, 1.6}, {side * 0.16, 2.6}, {side * 0.44, 3.85}}, width = 0.14, color = "gold", glow = 0.4 },
    side < 0 and swordSign { at = {-1.25, 1.9, -0.86}, scale = 0.42, color = "gold", glow = 0.4 },
    side > 0 and glyph { at = {1.25, 1.9, -0.86}, sign = "page", size = 1.2, color = "gold", glow = 0.4 } }
end

local road = {
  view "cam_road01" { at = {0, 8, -6}, turn = {1, 15, 0} },
  roadArch(-1, 44, "zoomRoad02", "cam_road01"),
  column "Pillar" { at = {7, 0, 13}, height = 4, broken = true },
  note "note1" { at = {7, 5, 12.8}, turn = {18, 15, -5}, from = "cam_road01" },
  jar "Pot12" { at = {-1.8, 0.1, 14}, shards = 3, from = "cam_road01" },
  boulder "pathwayStone00" { at = {-6, 0, 28}, size = {4, 3, 4}, top = "moss" },

  view "cam_road02" { at = {0, 8, 50}, turn = {1, -5, 0} },
  roadArch(2, 104, "zoomRoad03", "cam_road02"),
  group { at = {6, 0, 77}, turn = 12,
    object "rockNote3" { boulder { at = {0, 0, 3}, size = {6.4, 7, 3.6}, top = "moss" }, each({-1, 1}, cleftHalf),
      -- The dark of the cleft between the halves, behind the page.
      patch { at = {0, 0, 0.7}, points = {{-0.2, 0.1}, {0.2, 0.1}, {0.5, 3.95}, {-0.5, 3.95}}, color = "black" },
      -- A sword dropped anywhere on the rock goes into the cleft.
      zoom "note3Target" { at = {0, 2.7, 0.3}, size = {6.8, 5.8, 3}, from = "cam_road02" },
      object "note3SwordTarget" { at = {0, 5, 0} } },
    swordItem "swordPlacedNote3" { at = {0, 5.2, 0}, turn = {0, 0, 180}, touch = false },
    note "note3" { at = {0.9, 1.4, 0.3}, turn = {8, 0, -6}, from = "cam_road02" },
  },

  view "cam_road03" { at = {1, 8, 112}, turn = {0, 5, 0} },
  -- A corner of the page shows from under the loose rock, which bears a bronze boss to push.
  note "note2" { at = {-2.8, 0.14, 129.3}, turn = {88, 35, 0}, scale = 0.9, from = "cam_road03" },
  object "RockMover" { at = {-3.6, 0, 130}, slides = {-2.6, 0, 2.6}, turns = 40, eased = true, from = "cam_road03",
    boulder { size = {3.6, 2.8, 3.4}, top = "moss" }, fern { at = {-0.9, 1, 0.6}, size = 2.2 },
    disc { at = {0.2, 1.5, -1.55}, turn = {-20, 0, 0}, radius = 0.55, depth = 0.18, sides = 12, color = "bronze" } },
  jar "Pot32" { at = {7.5, 0, 136}, shards = 3, from = "cam_road03" },
  -- A fallen stone of the old road, half sunk among its broken pieces.
  block "Cube" { at = {9.5, -0.7, 140}, turn = {6, 20, -9}, size = {3.4, 2.4, 3}, color = "stone", top = "moss" },
  rubble { at = {8.6, 0, 138.4}, size = {3.4, 2}, count = 4, stone = 0.9 },
}

local clearing = group { at = {-15, 0, 182}, turn = -12,
  zoom "zoomPortal" { at = {0, 8, -4}, size = {18, 17, 6}, from = "cam_road03" },
  view "cam_Portal" { at = {0, 8, -25}, look = {0, 6.5, 0} },
  paving { at = {0, 0, -5}, size = {22, 24}, worn = 0.06 }, litter { at = {0, 0, -13}, size = {18, 10} },
  portal "portal" { from = "cam_Portal" },
  view "camThroughPortal" { facing = "portalEnergy", distance = 1 },
  each({-1, 1}, function(side) return { obelisk { at = {side * 11, 0, 3}, sign = "leaf" }, bush { at = {side * 7, 0, 12}, size = 7 } } end),
  jar "Pot41" { at = {5, 0.1, -10}, shards = 3, from = "cam_Portal" },
}

group { turn = roadHeading, forest, gate, road, clearing,
        include "levels/115/shield_temple", include "levels/115/sword_temple", (include "levels/115/rock_hall") }

spade "SpadeInventory" { at = {0, -8, 0} }
