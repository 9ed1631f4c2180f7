-- The hanging gardens. Past the great bud the way forks: left to the tile panels and the beds, right to the pool with the
-- portal behind it, and to the water panels.

theme "garden" { sun = {178, 46}, colors = { spring = 0x48B8F0 } }

local blooms = { "blossom", "white", "yellow", "violet" }

-- A clipped hedge along x, in flower.
hedge = piece({ size = {16, 6, 3} }, function(o)
  local length, height, depth = table.unpack(o.size)
  local count, bloom = math.ceil(length / 6), pick(blooms)
  return each(1, count, function(i)
    local x = length * ((i - 0.5) / count - 0.5)
    return { block { at = {x, -0.5, 0}, size = {length / count + 0.7, height + random(0.2, 0.9), depth + jitter(0.3)}, bevel = 0.7,
                     color = "leaf", tone = random(0.85, 1.1), mottle = 0.06, shade = 0.35 },
             each(1, 4, function()
               return patch { at = {x + jitter(2), random(1, height - 1), -depth / 2 - 0.2}, points = regular(5, 0.32, jitter(36)), color = bloom }
             end) }
  end)
end)

-- A low border of flowers along x.
border = piece({ length = 10, color = "blossom" }, function(o)
  return each(0, o.length // 2, function(i)
    local x = i * 2 - o.length / 2
    return { lump { at = {x, 0.2, jitter(0.4)}, size = {2.8, 1.6, 2.2}, color = "leaf", mottle = 0.1, shade = 0.2 }, each(1, 3, function()
      return flat { at = {x + jitter(0.8), random(0.95, 1.15), jitter(0.6)}, turn = {-30, 0, 0}, patch { points = regular(5, 0.3), glow = 0.2 } }
    end) }
  end)
end)

-- Arcaded storeys, each narrower than the one below, with green spilling over every edge: `sparse` hangs it from every
-- other bay, for a hall that is only seen from afar.
terraces = piece({ size = {60, 40}, storeys = 3, height = 13, fall = true, sparse = false }, function(o)
  return each(0, o.storeys - 1, function(storey)
    local width, depth, h = o.size[1] - storey * 14, o.size[2] - storey * 10, o.height
    local function face(length, out)
      local bays = length // 8
      return group { at = {0, 0, -out / 2}, each(1, bays, function(i)
        local x, drop = length * ((i - 0.5) / bays - 0.5), random(3, 7)
        return { patch { at = {x, 0, -0.1}, points = { {2.2, 1}, {-2.2, 1}, table.unpack(arc(2.2, -90, 90, 0, h * 0.55)) }, color = "dark", tone = 0.85 },
                 lump { at = {x + jitter(2), h + 0.8, 0.6}, size = {7.5, 4, 4.5}, color = pick { "leaf", "leafLight", "leaf", "blossom" }, mottle = 0.08 },
                 (not o.sparse or i % 2 == 1) and lump { at = {x + 3.4, h - drop / 3, -0.7}, size = {3, drop + 2, 1.6}, color = pick { "leaf", "leafDark" }, mottle = 0.08 } or nil }
      end) }
    end
    return group { at = {0, storey * h, 0},
      block { size = {width, h, depth}, color = "stone", shade = 0.15 },
      box { at = {0, h - 0.6, 0}, size = {width + 1.4, 1.2, depth + 1.4}, color = "pale" },
      box { at = {0, h - 1.7, 0}, size = {width + 0.3, 0.6, depth + 0.3}, color = "trim" },
      face(width, depth), each({-90, 90}, function(turn) return group { turn = turn, face(depth, width) } end),
      o.fall and waterfall { at = {0, h + 0.3, -depth / 2 - 1.2}, size = {5, h} },
      each({-1, 1}, function(side) return tree { at = {side * (width / 2 - 3), h, 3 - depth / 2}, height = 13 } end) }
  end)
end)

-- An arch with a sign over it, and the zoom that leads through.
function gardenArch(at, sign, zoomName, from)
  return group { at = at, arch { opening = {8, 13} }, vines { at = {-3, 13.4, -1.4}, size = {3.4, 5} },
    group { at = {0, 17.2, 0}, disc { radius = 1.9, depth = 0.8, sides = 12, color = "trim" }, glyph { at = {0, 0, -0.8}, sign = sign, size = 2.5, color = "pale" } },
    zoom(zoomName) { at = {0, 9, -1}, size = {12, 18, 2}, from = from } }
end

-- A bud that is open at the back. It turns round to give up what it holds.
bud = piece({ size = 3, color = "blossom", turns = 180, eased = true }, function(o)
  local petal = {{0.1, 0}, {0.42, 0.16}, {0.52, 0.5}, {0.4, 0.9}, {0.12, 1.2}, {0.34, 0.88}, {0.45, 0.5}, {0.36, 0.2}, {0, 0.1}}
  return group { scale = o.size, cylinder { radius = 0.38, height = 0.14, sides = 10, color = "gold" },
    each(0, 4, function(i) return lathe { profile = petal, arc = {70 + i * 44, 114 + i * 44}, sides = 2, tone = 1 - i % 2 * 0.14, shade = 0.15 } end) }
end)

leafKey = piece({}, function()
  local blade = {{0, 1.2}, {0.5, 0.6}, {0.62, 0}, {0.4, -0.55}, {0, -0.8}, {-0.4, -0.55}, {-0.62, 0}, {-0.5, 0.6}}
  return { prism { points = blade, depth = 0.24, bevel = 0.1, color = "green", glow = 0.3 }, tube { path = {{0, -1.2, -0.1}, {0, 0.8, -0.1}}, radius = 0.09, color = "gold" } }
end)

include "levels/122/panels"
include "levels/122/water_side"
include "levels/122/beds"

horizon { at = {0, -16, 70}, floor = "far", distance = 520, height = 80 }
island "Plane" { at = {25, 0, 72}, size = {350, 300}, depth = 16, squareness = 6, growth = 0, rings = 6 }
terraces "hall" { at = {-22, 0, 200}, size = {72, 44}, storeys = 4, height = 16, sparse = true }
terraces "hallWalls" { at = {88, 0, 166}, turn = 28, size = {56, 40}, sparse = true }
terraces "templeB" { at = {-62, 0, 22}, turn = -60, size = {42, 28}, storeys = 2 }
terraces "templeBroof" { at = {122, 0, 46}, turn = 95, size = {48, 30}, storeys = 2 }

-- The great bud ---------------------------------------------------------------------------------------------------------

view "camMain" { at = {0, 8, -48}, look = {0, 8.5, -8} }
trail "ground" { points = {{0, -50}, {1, -30}, {8, -12}, {7, 14}}, width = 6 }
meadow { at = {8, 0, -30}, size = {8, 16}, count = 14, blossoms = blooms }
meadow { at = {-7, 0, -30}, size = {7, 12}, count = 12, blossoms = blooms }
hedge { at = {-12, 0, -7}, size = {28, 8, 3} }
hedge { at = {24, 0, -7}, size = {20, 8, 3} }
grove { points = {{-20, -2, 28}, {-8, -1, 24}, {19, -12, 24}, {27, 0, 28}, {7, 33, 27}, {-16, 22, 25}, {32, 20, 26}} }
gardenArch({8, 0, -8}, "flower", "zoomCross1", "camMain")
jar "Pot11" { at = {6.6, 0, -27}, shards = 3, from = "camMain" }

group { at = {-8, 0, -16}, turn = -10,
  cylinder "Cube" { radius = 5, height = 1, color = "stone", bevel = 0.2 },
  cylinder { radius = 2.6, height = 4.6, taper = 0.6, color = "leaf", sides = 8 },
  bud "mainPuzzlePetal" { at = {0, 4.6, 0}, size = 6.4,
    item "portalKeyPickup" { at = {0, 3, 0.4}, turn = 180, pose = {0, 0, 0, -29, 41, -71, 7.5}, from = "camBigFlower", portalKey { scale = 1.3 } } },
  each(0, 1, function(i)
    local side = i * 2 - 1
    return group { at = {side * 3, 3.6, -2.6}, turn = {18, 0, -side * 38},
      tube { path = {{0, -3, 0.8}, {0, 0, 0.3}}, radius = 0.35, color = "leaf" },
      socket("keyLeafTarget" .. i) { size = 2.5, sign = "leaf", touch = 0.3, from = "camBigFlower" }, leafKey("keyLeafPlaced" .. i) { at = {0, 0, -0.35} } }
  end),
  zoom "zoomBigFlower" { at = {0, 6, 0}, size = {10, 13, 8}, from = "camMain" },
  view "camBigFlower" { at = {0, 7.5, -15}, look = {0, 6.4, 0} },
}

-- The first fork --------------------------------------------------------------------------------------------------------

view "camCross1" { at = {7, 8, -4}, look = {7, 8.5, 28} }
paving { at = {7, 0.03, 22}, size = {32, 16} }
gardenArch({-2, 0, 28}, "leaf", "zoomCrossB1", "camCross1")
gardenArch({16, 0, 28}, "drop", "zoomCross2", "camCross1")
statue { at = {7, 0, 27}, height = 10 }
hedge { at = {-15, 0, 27}, size = {14, 7, 3} }
hedge { at = {30, 0, 27}, size = {16, 7, 3} }
each({-1, 1}, function(side) return meadow { at = {7 + side * 8, 0, 9}, size = {8, 8}, count = 9, blossoms = blooms } end)
view "viaCrossB1" { at = {-1, 8, 26}, turn = -20 }
jar "Pot12" { at = {7, 0.1, 21}, shards = 3, from = "camCross1" }

item "SpadeInventory" { at = {0, -8, 0}, pose = {0, 0, 0, -48, -112, 23, 2}, spade {} }
