-- The lodestones. From a landing, stairs climb left past the arrow boards, right past the magnet boards, and ahead to a
-- high court: there are the grove, the crane and the pool of pillars, with the portal beyond it and a hall underneath.

theme "highland" { sun = {180, 44}, colors = { rust = 0xB8482E, steel = 0xDCE4EC, stone = 0xC2BCAE, pale = 0xE2DED0, paving = 0xB8B4A8 } }

-- A magnet that stands open at the top, around its origin.
horseshoe = piece({ size = 2, color = "rust" }, function(o)
  return group { scale = o.size / 2, disc { at = {0, -0.1, 0.22}, radius = 0.9, hole = 0.4, depth = 0.44, sides = 8, arc = {90, 270} },
    each({-1, 1}, function(side)
      return { box { at = {side * 0.65, 0.2, 0}, size = {0.5, 0.62, 0.44} }, box { at = {side * 0.65, 0.75, 0}, size = {0.5, 0.5, 0.44}, color = "steel" } }
    end) }
end)

-- Plain banded masonry {width, height, depth} that hangs down from its origin.
footing = piece({ size = false }, function(o)
  local width, height, depth = table.unpack(o.size)
  local bands = math.ceil(height / 4)
  return { box { at = {0, -0.42, 0}, size = {width + 0.8, 0.8, depth + 0.8}, bevel = 0.2, color = "pale", tone = 0.9 },
           each(1, bands, function(i)
             return box { at = {0, -0.1 - height * (i - 0.5) / bands, 0}, size = {width, height / bands, depth}, bevel = 0.25, color = "stone", tone = random(0.82, 0.98) }
           end) }
end)

-- A rust-red stone that hangs in the air over its plinth.
lodestone = piece({ height = 9 }, function(o)
  local h = o.height
  return { frustum { size = {h * 0.36, h * 0.3, h * 0.36}, taper = 0.7, color = "dark", tone = 1.2 },
           lump { at = {0, h * 0.72, 0}, size = {h * 0.36, h * 0.62, h * 0.36}, color = "rust", mottle = 0.1 } }
end)

include "levels/114/stairs"
include "levels/114/court"
include "levels/114/hall"

-- The way in ------------------------------------------------------------------------------------------------------------

horizon { at = {0, -14, 60}, floor = "far", height = 190, peak = "white" }
island "Plane" { at = {0, 0, 60}, size = {280, 290}, depth = 14, growth = 0.2 }
crag { at = {-62, 0, 185}, size = {70, 92, 60} }
crag { at = {70, 0, 175}, size = {64, 74, 70} }
crag { at = {-30, -14, 290}, size = {110, 120, 60}, cap = "white" }
crag { at = {-130, 0, 92}, size = {34, 50, 44} }
crag { at = {130, 0, 92}, size = {34, 56, 44} }
grove { points = {{-16, -44, 27}, {17, -42, 24}, {-25, -26, 34}, {27, -22, 36}, {-23, -2, 30}, {24, 0, 28}, {-42, 20, 38}, {44, 22, 38},
                  {-62, 34, 42}, {64, 36, 40}, {-84, 46, 44}, {86, 46, 46}, {-44, 62, 40}, {46, 63, 42}, {-68, 74, 44}, {70, 76, 46},
                  {54, 98, 50}, {55, 122, 54}, {-54, 134, 54}, {62, 108, 44}} }
trail { points = {{2, -72}, {-1, -54}, {0, -38}} }
each({-1, 1}, function(side) return meadow { at = {side * 9, 0, -50}, size = {10, 22}, count = 16 } end)

view "camMain" { at = {1, 8, -70}, look = {0, 10, -36} }
object "Arhitecture" { at = {0, 0, -36},
  arch { opening = {11, 16}, depth = 3, width = 2.4 },
  horseshoe { at = {0, 21.4, 0}, size = 5 },
  each({-1, 1}, function(side)
    return { wall { at = {side * 17, 0, 0}, size = {18, 11, 2}, ruin = 0.6, course = 2.8 }, lodestone { at = {side * 10.5, 0, -5}, height = 11 } }
  end),
}
zoom "Entrance" { at = {0, 9, -36}, size = {15, 18, 2}, from = "camMain" }
view "camViaStairsMain" { at = {0, 8, -42} }
jar "Pot11" { at = {-5.4, 0, -49}, shards = 3, from = "camMain" }
jar "Pot12" { at = {6.6, 0, -47}, shards = 3, from = "camMain" }

view "camEntrance" { at = {0, 8, -29}, look = {0, 8, 6} }
object "Garden" {
  trail { points = {{0, -34}, {2, -16}, {0, 0}}, width = 6 },
  meadow { at = {10, 0, -10}, size = {9, 18}, count = 16 }, bush { at = {-11, 0, 0}, size = 6 }, bush { at = {11.5, 0, 1}, size = 7 },
}
object "Circle" { at = {-5, 0, -12},
  lathe { sides = 12, color = "pale", profile = {{4.2, 0}, {4.2, 0.9}, {3.5, 0.9}, {3.5, 0.1}, {0, 0.1}} }, water { at = {0, 0.6, 0}, radius = 3.6 } }
column "PoolColumn_02" { at = {-4.6, 0, -12}, height = 4, radius = 1, broken = true,
  cylinder "MagnetBase" { at = {0, 4, 0}, radius = 1.2, height = 0.4, color = "gold",
    item "MagnetPickUp" { at = {0, 1.7, 0}, turn = -12, pose = {-0.06, -0.05, -0.05, -55, 214, 15, 2.5}, from = "camEntrance", horseshoe { size = 2.4, glow = 0.15 } } } }
jar "Pot13" { at = {5.8, 0, -11}, shards = 3, from = "camEntrance" }
stairs "StairsMain" { at = {0, 0, 0}, size = {13, 8, 14} }
zoom "StairsZoom" { at = {0, 8, 8}, size = {15, 16, 8}, from = "camEntrance" }

-- The landing -----------------------------------------------------------------------------------------------------------

object "PortalPlatform" { at = {0, 8, 30}, footing { size = {50, 8, 32} }, paving { size = {50, 32}, stone = 5.5, worn = 0.03 } }
view "camStairs" { at = {0, 17, 11}, look = {0, 17, 50} }
stairs "Stairs" { at = {0, 8, 46}, size = {13, 12, 22} }
block { at = {0, 0, 57}, size = {15.4, 8, 22}, color = "stone" }
zoom "Crossroad" { at = {0, 17, 54}, size = {14, 20, 10}, from = "camStairs" }
each({-1, 1}, function(side)
  return group { at = {0, 8, 0}, lodestone { at = {side * 10, 0, 43}, height = 12 }, balustrade { at = {side * 16, 0, 45.4}, length = 12 },
    -- Signposts, for the side stairs are out of sight until one looks round.
    stele { at = {side * 8, 0, 33}, turn = side * 14, size = {4, 6.4, 1},
      glyph { at = {0, 2.4, 0}, turn = {0, 0, -side * 90}, sign = "arrow", size = 2, color = "trim" },
      glyph { at = {0, 4.8, 0}, sign = side < 0 and "key" or "portal", size = 2.2, color = "trim" } } }
end)
jar "Pot21" { at = {-4.6, 8.1, 29}, from = "camStairs" }

spade "SpadeInventory" { at = {0, -8, 0} }
