-- The hall under the court. The pillars of the pool are driven from here, and two boulders jam their shafts.

local ceiling = 18
-- No sun comes in here: what the braziers would light is warm in colour, and shines by this much.
local firelight = 0.45

paving { at = {0, 0.05, 107}, size = {72, 74}, stone = 8, color = "sand", glow = firelight }
wall { at = {0, 0, 69}, size = {76, 19.2, 2}, course = 4.8, coping = false, color = "sand", tone = 0.92, glow = firelight }
wall { at = {0, 0, 141}, size = {76, ceiling, 2}, course = 4.5, coping = false, color = "sand", tone = 0.92, glow = firelight }
each({-1, 1}, function(side) return wall { at = {side * 36.8, 0, 107}, turn = 90, size = {76, 19.2, 2}, course = 4.8, coping = false, color = "sand", tone = 0.92, glow = firelight } end)
each({{-7, 101}, {-7, 119}, {9, 138}, {-5, 138}, {-22, 110}}, function(p)
  return brazier { at = {p[1], 0, p[2]} }
end)
box { at = {0, ceiling - 0.1, 122}, size = {72, 0.2, 38}, color = "wood", tone = 0.75, glow = firelight }
each({78, 103, 118.5, 129.5}, function(z) return box { at = {0, ceiling - 0.9, z}, size = {72, 1.8, 2}, bevel = 0.2, color = "wood", glow = firelight } end)
each({103, 118.5, 129.5}, function(z)
  return each({-1, 1}, function(side)
    return { pillar { at = {side * 25, 0, z}, size = {2.6, ceiling - 1.8, 2.6}, color = "sand", glow = firelight },
             banner { at = {side * 35.7, 15, z + 5}, turn = side * 90, size = {4, 10}, sign = "spiral", glow = firelight } }
  end)
end)
each({-5.5, 5.5}, function(x) return horseshoe { at = {x, 12, 139.7}, size = 4.5, glow = firelight } end)
rubble { at = {22, 0, 92}, size = {16, 16}, count = 8, color = "paving", glow = firelight }

each(0, 8, function(k)
  return object("UGMPlatform_" .. k) { at = pillarPlace(k, 0), glow = firelight,
    gear { at = {0, 0.2, 0}, turn = {90, 0, 0}, radius = 3, teeth = 10, depth = 0.8 },
    cylinder { radius = 1.2, height = ceiling, sides = 8, color = "rust", shade = 0.25 },
    each({1, 11, ceiling - 1.2}, function(y) return cylinder { at = {0, y, 0}, radius = 1.7, height = 1.2, sides = 8, color = "bronze" } end) }
end)

-- The cracked one waits inside the whole one.
local function jammingBoulder(number, at, camera)
  return { boulder("Boulder" .. number .. "_0") { at = at, size = {7, 8, 6}, color = "soil", tone = 1.3, glow = firelight, touch = 0.4, from = camera },
           object("Boulder" .. number .. "_1") { at = at, color = "soil", tone = 1.3, glow = firelight, from = camera,
             each({-1, 1}, function(side) return lump { at = {side * 1.1, 1.5, 0}, size = {2.3, 4.2, 3.2} } end) },
           rubble { at = at, size = {5, 5}, count = 6, stone = 0.9, color = "soil" } }
end
jammingBoulder(1, {1.5, 0, 109}, "camUGRock01")
jammingBoulder(2, {3.6, 0, 132}, "camUGRock02")

local step = 1.9

local function panelPiece(k)
  local floater = floaters[k]
  return { patch(floater and "well" or "MagnetIcon_" .. k + 1) { at = cell(k, 3, 3, step), points = regular(12, 0.88), coat = 2, color = "black" },
           object("MIconTarget_" .. k + 1) { at = cell(k, 3, 3, step), basis = {0, 180, 0}, from = "camUGPanel",
             disc { radius = 0.8, depth = 0.25, sides = 12, color = floater and "gold" or "stone" },
             floater and disc("MagnetIcon_" .. floater[1]) { at = {0, 0, -0.25}, radius = 0.68, depth = 0.1, sides = 12, color = "ink",
                                                             group { at = {0, 0, -0.1}, steps(floater[2], 1.05, floater[3]) } } } }
end

-- A map of the pool: the way leads up its middle to the portal, and the margin shows how high each row must be.
lectern "MagnetMovePanel" { at = {0, 4.2, 93}, size = {8, 8}, height = 4.2, glow = firelight,
  stroke { points = {{0, -3.7}, {0, 2.9}}, width = 0.35, color = "gold" },
  glyph { at = {0, 3.45, 0}, sign = "portal", size = 0.95, color = "turquoise", glow = 0.5 },
  glyph { at = {step, 3.45, 0}, sign = "page", size = 0.7, color = "pale" },
  each({4, 6, 3}, function(k, row) return group { at = {-3.4, (row - 2) * step, 0}, steps(row, 0.8, floaters[k][3]) } end),
  each(0, 8, panelPiece),
  each({7, 1}, function(k, i) return lump("StoneIcon" .. i) { at = cell(k, 3, 3, step, -0.45), size = {1.4, 1.4, 0.9}, color = "soil", tone = 1.3 } end),
}

view "camUGEnter" { at = {21, 21.5, 92}, turn = {50, -20, 0} }
view "camUGStart" { at = {15, 10, 79}, look = {0, 6, 100} }
zoom "UndergroundPanel" { at = {0, 4, 93}, size = {9, 8, 7}, from = "camUGStart" }
view "camUGPanel" { at = {0, 12.6, 84.4}, look = {0, 6, 93.6} }
zoom "Rock01aZoom" { at = {1.5, 5, 109}, size = {9, 10, 8}, from = "camUGStart" }
zoom "Rock01bZoom" { at = {1.5, 5, 109}, size = {10, 10, 8}, from = "camUGPanel" }
object "Rock01cZoom" { at = {1.5, 5, 109} }
view "camUGDown" { at = {8, 10, 90}, turn = -10 }
view "camUGRock01" { at = {8, 8, 95}, look = {3, 5, 112} }
zoom "Rock02Zoom" { at = {5.5, 6, 128}, size = {9, 12, 4}, from = "camUGRock01" }
view "camUGRock02" { at = {6, 8, 117}, look = {4.4, 5, 132} }
-- Its note is left standing where it stood once it breaks, turned to the view.
jar "Pot41" { at = {8.4, 0.2, 129}, turn = -45, style = 1, from = "camUGRock02", shows = true,
  holds = note "note1" { at = {0, 0.72, 0}, turn = 45, scale = 0.65, from = "camUGRock02" } }
