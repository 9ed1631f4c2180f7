-- A walled temple courtyard in the snow. Two pulleys lift its gate. Inside, on the left, four columns stand before a wall
-- of height lines; on the right a door holds the disc's mover, and behind it is the room that shows how to set the
-- columns. At the back a ledge with three levers looks over the stair blocks that lead up to the portal.

theme "frost" { sun = {205, 32} }

particles = import "kit/particles"

-- The stair blocks stand at thirds of this, and the columns rise by this much.
local stairRise, columnRise = 6, 7
local snow = "snow"

horizon "Landscape" { at = {0, -0.4, 40}, floor = "ground", distance = 520, height = 170, peak = "white" }
island "Plane" { at = {0, 0, 0}, size = {260, 320}, depth = 3, edge = "shore", growth = 0 }
group { at = {0, 30, 0}, components = { particles.snow { rate = 60 } } }
grove { points = {{-34, -62, 24}, {28, -70, 26}, {-50, -44}, {52, -40}, {-50, -8, 30}, {50, -4, 28},
                  {-48, 30, 34}, {50, 36, 32}, {-30, 84, 36}, {26, 88, 34}} }
crag { at = {-84, 0, 56}, size = {44, 52, 60}, cap = snow }
crag { at = {88, 0, 64}, size = {48, 46, 60}, cap = snow }
-- Mountains close the view beyond the temple.
hill { at = {-30, 0, 190}, size = {200, 110, 120}, peak = snow }
hill { at = {70, 0, 230}, size = {220, 140, 140}, peak = snow }

-- The approach ----------------------------------------------------------------------------------------------------------

view "canAnimationStart" { at = {6, 12, -104}, look = {0, 10, -20} }
view "camMenu" { at = {-36, 18, -104}, look = {0, 9, -16} }
view "camBridge" { at = {-20, 7, -94}, look = {0, 3, -72} }
view "camBridgeAction" { at = {18, 6, -56}, look = {0, 2, -72} }
view "camLanterns" { at = {0, 7, -62}, look = {0, 5.5, -40} }
view "camTemple" { at = {0, 9, -70}, look = {0, 17, 20} }
view "camTempleVia" { at = {0, 8, -64} }
zoom "bridgeZoom" { at = {0, 3, -72}, size = {9, 6, 16} }
zoom "lanternZoom" { at = {0, 5, -40}, size = {26, 8, 4} }
zoom "templeZoom" { at = {0, 14, -20}, size = {30, 28, 4} }

-- A frozen brook crosses the way, and a bridge humps over it.
group { at = {0, 0.05, -72},
  water { size = {130, 9}, color = "white" },
  bridge { at = {0, 1.2, 0}, size = {8, 16} },
  each({-1, 1}, function(side) return drift { at = {side * 12, 0, side * 3}, size = {9, 1.2, 4} } end),
}
trail { points = {{0, -116}, {1, -82}, {0, -50}, {0, -24}} }
object "OBJECTS" {
  each({-1, 1}, function(side)
    return group { at = {side * 12.5, 0, -40}, cylinder { radius = 0.3, height = 6.5, sides = 6, color = "bark" },
      block { at = {0, 6.5, 0}, size = {1.2, 1.5, 1.2}, color = "yellow", glow = 0.9 },
      frustum { at = {0, 8, 0}, size = {2, 0.9, 2}, taper = 0, color = "trim", top = snow } }
  end),
}
pillar "Cube" { at = {10, 0, -31}, size = {1.9, 2.8, 1.9}, top = snow }
object "Cylinder" { at = {-15, 0, -46}, cylinder { radius = 1.4, height = 4.2, sides = 10, color = "stone", top = snow } }
boulder "Roundcube" { at = {15, 0, -52}, size = {4, 3, 3.6}, top = snow }
note "note1" { at = {10, 3.85, -31.2}, turn = {20, -10, 4}, from = "camDoor1" }
jar "pot1" { at = {-8.5, 0, -29}, shards = {"pot1_1", "pot1_2", "pot1_3", "pot1_4"}, from = "camDoor1" }
each({{-17, -26}, {18, -25}, {-6, -33}}, function(p) return drift { at = {p[1], 0, p[2]}, size = {6, 1, 3.5} } end)

-- The gate --------------------------------------------------------------------------------------------------------------

view "camDoor1" { at = {0, 8, -58}, look = {0, 8.5, -20} }

-- The door rises into the gatehouse on the ropes of two pulleys, hidden in the wall. Each is wound by a handle that is
-- drawn outwards along its groove, as the arrows over and under it point, to the far stop.
local pulleyFrom, pulleyWay = 6.6, 4.6
group { at = {0, 0, -20},
  wall { at = {0, 0, 1}, size = {30, 24, 4}, openings = {{8, 12}}, top = snow },
  roof { at = {0, 24, 1}, size = {30, 6, 4.5}, style = "gable", top = snow },
  -- Broad unseen slabs inside the gatehouse wall and the walls beside it, so that what stands in the courtyard behind
  -- them is known to be hidden from the approach.
  raw { {kind = "box", unseen = true, at = {-9.25, 12, 2.5}, size = {10.5, 23.5, 0.5}}, {kind = "box", unseen = true, at = {9.25, 12, 2.5}, size = {10.5, 23.5, 0.5}},
        {kind = "box", unseen = true, at = {0, 18, 2.5}, size = {8, 11.5, 0.5}} },
  doorway { at = {0, 0, -1.2}, opening = {8, 12}, depth = 1.6, sign = "portal" },
  icicles { at = {0, 23.9, -1.1}, length = 28, size = 1.1 },
  each({-1, 1}, function(side)
    return { wall { at = {side * 26, 0, 1}, size = {22, 13, 3}, top = snow },
             raw { {kind = "box", unseen = true, at = {side * 26, 6.5, 2}, size = {21.4, 12.4, 0.4}} },
             tower { at = {side * 15.5, 0, 1}, height = 28, radius = 3.2, top = snow } }
  end),
  door "doorStart" { at = {0, 0, 1}, size = {8, 12.2, 1}, slides = {0, 12.4, 0} },
  zoom "courtyardZoom" { at = {0, 6, -1.5}, size = {7.6, 12, 2}, from = "camDoor1" },
  each({{-1, "leftPulley"}, {1, "rightPulley"}}, function(p)
    local side, name = table.unpack(p)
    return group { at = {side * pulleyFrom, 5, -1.05},
      track { to = {side * pulleyWay, 0}, stops = 2, width = 0.6 },
      -- Arrows over and under the groove point the handle's way, out towards the towers.
      each({2.75, -2.75}, function(y)
        return each({0.35, 0.7}, function(t)
          return glyph { at = {side * pulleyWay * t, y, -0.02}, turn = {0, 0, -side * 90}, sign = "arrow", size = 1.5, color = "gold", glow = 0.3 }
        end)
      end),
      object(name) { slides = {side * pulleyWay, 0, 0}, from = "camDoor1", grip { upright = true, length = 3, scale = 1.35 } },
      zoom(name .. "Area") { at = {side * pulleyWay / 2, 0, 0.4}, size = {pulleyWay + 2, 4.4, 0.6}, from = "camDoor1" },
    }
  end),
}

-- The courtyard ---------------------------------------------------------------------------------------------------------

view "camCourtyard" { at = {0, 7.5, -13}, look = {0, 7, 20} }
paving { at = {0, 0, 23}, size = {70, 86}, stone = 7, worn = 0.03 }
each({-1, 1}, function(side) return wall { at = {side * 35.5, 0, 23}, turn = 90, size = {86, 14, 2}, course = 3.5, top = snow } end)
each({-1, 1}, function(side) return wall { at = {side * 22.5, 0, 66.5}, size = {27, 16, 2}, course = 4, top = snow } end)
each({{-30, -14}, {-31, 40}, {30, 48}, {24, 62}, {-6, 18}}, function(p)
  return drift { at = {p[1], 0, p[2]}, size = {7, 1.1, 4.5} }
end)
each({-1, 1}, function(side) return brazier { at = {side * 7, 0, 20} } end)
-- Pines grow in the corners of the yard, and banners hang on its walls.
grove { kind = "pine", points = {{-30, -8, 14}, {-29, 50, 17}, {29, 56, 16}} }
each({{-34.4, -3}, {-34.4, 44}, {34.4, 22}}, function(p)
  return banner { at = {p[1], 13.2, p[2]}, turn = p[1] < 0 and -90 or 90, size = {3, 7}, sign = "portal" }
end)
jar "pot2" { at = {3.5, 0, 8}, shards = {"pot2_1", "pot2_2", "pot2_3"}, from = "camCourtyard" }

-- The columns, before their wall of heights. The third one is a pump as well: each ride of it up or down fills the
-- glass at the right end of the wall a little more, and once the glass is full the hatch below that column opens.
local function columnTop(k) return 3 + columnRise * k / 4 end
-- The glass stands on the dais, and a notch beside it marks each full ride of the pump, up and down again.
local glassX, glassFoot, glassHeight, pumpRides = 8.35, 2.3, 7.6, 14
-- The columns stand left of the wall's middle, to leave room for the glass; the third one's x.
local function columnX(k) return -6.9 + (k - 1) * 3.6 end
local pumpX = columnX(3)
-- A column worked up and down, for the carvings: its shaft, the handle on its head, and an arrow either way.
local function pumpSign(o)
  return group { at = o.at, scale = o.size or 1,
    patch { at = {0, -0.12, 0}, points = rectangle(0.32, 0.76), color = o.color },
    patch { at = {0, 0.34, 0}, points = rectangle(0.6, 0.16), color = o.color },
    glyph { at = {0.52, 0.2, 0}, sign = "arrow", size = 0.42, color = o.color },
    glyph { at = {0.52, -0.28, 0}, turn = {0, 0, 180}, sign = "arrow", size = 0.42, color = o.color } }
end
-- The glass, full, for the carvings.
local function fullGlassSign(o)
  return group { at = o.at,
    stroke { points = {{-0.2, 0.5}, {-0.2, -0.5}, {0.2, -0.5}, {0.2, 0.5}}, width = 0.07, color = o.color },
    patch { points = rectangle(0.3, 0.86), at = {0, -0.02, 0}, coat = 2, color = "ice", glow = 0.5 } }
end
group { at = {-20.1, 0, 5.15}, turn = -44,
  -- The dais, with a hollow in its front below the third column.
  block { at = {(pumpX - 1.1 - 9.5) / 2, 0, 0}, size = {pumpX - 1.1 + 9.5, 1.8, 5}, color = "stone", top = snow },
  block { at = {(pumpX + 1.1 + 9.5) / 2, 0, 0}, size = {9.5 - pumpX - 1.1, 1.8, 5}, color = "stone", top = snow },
  block { at = {pumpX, 0, 0.65}, size = {2.2, 1.8, 3.7}, color = "stone", top = snow },
  block { at = {pumpX, 1.45, -1.85}, size = {2.2, 0.35, 1.3}, color = "stone", top = snow },
  box { at = {pumpX, 0.72, -1.22}, size = {2.2, 1.44, 0.05}, color = "black" },
  wall { at = {0, 0, 3.6}, size = {19, 11.5, 1.2}, top = snow },
  -- On the dais, the way to the heights: four bars left empty, and the sun of the door whose room shows them.
  group { at = {-6.1, 0.9, -2.5},
    plate { size = {5.6, 1.5}, depth = 0.12, color = "slate" },
    glyph { at = {-1.9, 0, -0.13}, sign = "sun", size = 1.2, color = "trim" },
    glyph { at = {-0.7, 0, -0.13}, turn = {0, 0, -90}, sign = "arrow", size = 0.8, color = "trim" },
    each(1, 4, function(k)
      return frame { at = {0.35 + (k - 1) * 0.65, -0.05, -0.13}, size = {0.45, 1.05}, width = 0.08, depth = 0.04, color = "trim" }
    end) },
  -- And at its other end, what the third column does: worked up and down, again and again, it fills the glass, and
  -- the full glass gives up a page.
  group { at = {6.6, 0.9, -2.5},
    plate { size = {5.4, 1.5}, depth = 0.12, color = "slate" },
    pumpSign { at = {-2.1, 0, -0.13}, color = "trim" },
    glyph { at = {-1.2, 0, -0.13}, turn = {0, 0, -90}, sign = "arrow", size = 0.6, color = "trim" },
    -- Its rides counted, one stroke for each ride up and down again, in two rows of seven: as many as the notches on
    -- the glass.
    each(0, pumpRides - 1, function(i)
      local row, place = i // 7, i % 7
      return stroke { at = {-0.78 + place * 0.17, 0.2 - row * 0.4, -0.13}, points = {{0, -0.15}, {0, 0.15}}, width = 0.07, color = "trim" }
    end),
    glyph { at = {0.8, 0, -0.13}, turn = {0, 0, -90}, sign = "arrow", size = 0.6, color = "trim" },
    fullGlassSign { at = {1.45, 0, -0.13}, color = "trim" },
    glyph { at = {2.15, 0, -0.13}, sign = "page", size = 0.8, color = "trim" } },
  -- The crest on the wall, which the plaque of the key comes up out of.
  block { at = {0, 11.5, 3.6}, size = {3, 2.3, 1.6}, color = "stone", top = snow },
  -- Each column bears a handle on its head, and an arrow on the wall over it points up the way it is drawn; over the
  -- third, the pump, arrows point both ways.
  each(1, 4, function(k)
    local x = columnX(k)
    local mark = k == 3 and group { at = {x, columnTop(0) + 0.95, 2.93},
                              glyph { at = {-0.45, 0, 0}, sign = "arrow", size = 1.1, color = "gold", glow = 0.3 },
                              glyph { at = {0.45, 0, 0}, turn = {0, 0, 180}, sign = "arrow", size = 1.1, color = "gold", glow = 0.3 } }
                  or glyph { at = {x, columnTop(0) + 0.95, 2.93}, sign = "arrow", size = 1.3, color = "gold", glow = 0.3 }
    return { mark,
      group { at = {x, 1.8, 0},
        disc { at = {0, 0.02, 0}, turn = {90, 0, 0}, radius = 1.45, hole = 1.05, depth = 0.1, color = "black" },
        column("column" .. k) { at = {0, -columnRise, 0}, height = 1.2 + columnRise, radius = 1, slides = {0, columnRise, 0},
                               from = "camCourtyard", color = "bronze",
          grip { at = {0, columnRise + 0.55, -0.95}, length = 1.5, scale = 0.5 },
          -- A collar on the rod beside it, held out from the head at the head's height: the notch that it covers is the
          -- height that the column stands at.
          box { at = {1.45, columnRise + 1.2, -0.05}, size = {0.5, 0.12, 0.16}, color = "bronze" },
          box { at = {1.6, columnRise + 1.2, -0.05}, size = {0.46, 0.26, 0.46}, color = "turquoise" } } },
      -- Beside each column a rod that runs from its lowest to its highest head, notched at both ends and at the heights
      -- between, five marks as the chart of heights has five lines, and numbered up from the lowest as the chart is.
      stroke { at = {x + 1.6, 0, -0.05}, points = {{0, columnTop(0)}, {0, columnTop(4)}}, width = 0.14, color = "dark" },
      each(0, 4, function(h)
        return { stroke { at = {x + 1.6, columnTop(h), -0.09}, points = {{-0.42, 0}, {0.42, 0}}, width = 0.14, color = "gold" },
                 h > 0 and glyph { at = {x + 2.25, columnTop(h), -0.09}, sign = h, size = 0.5, color = "ink" } or nil }
      end) }
  end),
  -- The glass at the end of the wall, on its foot, with a pipe along the dais from the third column's socket. A notch
  -- for each ride up and down; the page at the top is what it gives when it is full.
  tube { path = {{pumpX + 1.1, 2.0, -1.1}, {pumpX + 1.9, 2.0, -1.95}, {glassX - 0.3, 2.0, -1.95}, {glassX, 2.0, -1.6}, {glassX, 2.0, 1.2}},
         radius = 0.16, color = "dark" },
  block { at = {glassX, 1.8, 2.1}, size = {1.7, 0.5, 1.7}, color = "pale", top = snow },
  block { at = {glassX, glassFoot + glassHeight, 2.1}, size = {1.7, 0.45, 1.7}, color = "pale", top = snow },
  each({-1, 1}, function(side)
    return block { at = {glassX + side * 0.68, glassFoot, 2.1}, size = {0.26, glassHeight, 1.2}, bevel = 0.05, color = "pale" }
  end),
  object "pumpGlass" { at = {glassX, glassFoot, 2.1}, block { size = {1.1, glassHeight, 0.9}, bevel = 0, color = "ice", glow = 0.8 } },
  group { at = {glassX, 0, 2.96},
    plate { at = {0, 6.3, 0}, size = {1.6, 9.2}, depth = 0.06, color = "slate" },
    each(1, pumpRides, function(i)
      local y = glassFoot + glassHeight * i / pumpRides
      return stroke { at = {0, y, -0.07}, points = {{-0.55, 0}, {-0.2, 0}}, width = 0.1, color = "pale" }
    end),
    glyph { at = {0, glassFoot + glassHeight + 0.95, -0.07}, sign = "page", size = 0.8, color = "pale" } },
  note "note3" { at = {pumpX, 0.72, -1.7}, turn = {-12, 0, 0}, scale = 0.62, from = "camCourtyard" },
  -- The little door below the third column bears an arrow up and an arrow down, as the mark over the column does.
  object "doorSecret" { at = {pumpX, 0.05, -2.5}, slides = {2.3, 0, 0},
    plate { at = {0, 0.72, 0}, size = {2.3, 1.5}, depth = 0.15, color = "dark" },
    each({{-0.45, 0}, {0.45, 180}}, function(a)
      return glyph { at = {a[1], 0.74, -0.16}, turn = {0, 0, a[2]}, sign = "arrow", size = 0.9, color = "pale" }
    end) },
}
-- Out in the yard before them, a rock with a paper under it.
group { at = {-13.5, 0, 10.4}, turn = -30,
  object "rockMover" { at = {8.2, 0, -4.6}, slides = {3.2, 0, -1.2}, turns = {0, -30, 0}, eased = true, from = "camCourtyard",
    boulder { size = {3.6, 2.8, 3.2}, top = snow },
    -- A round bronze boss set flat in its face, to be pressed: pressed, the rock rolls aside by itself.
    group { at = {0, 1.3, -1.5}, turn = {-20, 0, 0},
      disc { radius = 0.6, depth = 0.08, sides = 16, color = "stone" },
      disc { at = {0, 0, -0.08}, radius = 0.42, depth = 0.1, sides = 16, color = "bronze" } } },
  note "note2" { at = {7.3, 0.15, -5.7}, turn = {85, -20, 0}, from = "camCourtyard" },
}

-- The stair blocks, and the terrace of the portal ------------------------------------------------------------------------

local stairZ = {26.5, 30.5, 34.5}
-- Each stair block and the lever that drives it share a mark.
local stairMarks = {"triangle", "square", "diamond"}
each(1, 3, function(k)
  return group { at = {0, 0, stairZ[k]},
    frame { at = {0, 0.04, 0}, turn = {90, 0, 0}, size = {8, 4}, width = 0.4, depth = 0.08, color = "bronze" },
    block("stairs" .. k) { at = {0, 0.2 - stairRise - 0.4, 0}, size = {8, stairRise + 0.4, 4}, slides = {0, stairRise, 0},
                           color = "dark", tone = 1.1 + k * 0.06, top = "pale" } }
end)
-- The wall to the left of the stairs shows the steps that they should make.
group { at = {-4.6, 0, 30.5}, turn = -90,
  wall { size = {12, 9, 1.2}, top = snow },
  stroke { at = {0, 0, -0.65}, width = 0.3, color = "gold", glow = 0.3,
           points = {{-6, 0.2}, {-6, 2.2}, {-2, 2.2}, {-2, 4.2}, {2, 4.2}, {2, 6.2}, {6, 6.2}} },
  -- Over each step, the mark of its block; the lever that drives that block bears the same.
  each(1, 3, function(k)
    return glyph { at = {(k - 2) * 4, 1.3 + 2 * k, -0.65}, sign = stairMarks[k], size = 1.3, weight = 0.16, color = "trim" }
  end),
}
zoom "stairsZoom" { at = {0, 4, 30.5}, size = {9, 8, 12.4}, from = "camCourtyard" }
terrace { at = {0, 6.2, 51.7}, size = {32, 30.6}, depth = 6.2, stone = 5.5 }
-- The hall behind the portal stands open through, and so does the yard's wall behind it: the way out looks over the
-- land beyond.
house { at = {0, 6.2, 63}, size = {30, 13, 6}, front = {{14, 13}}, back = {{14, 13}}, roof = "gable" }
each({-1, 1}, function(side) return { brazier { at = {side * 12, 6.2, 44} }, banner { at = {side * 9, 18, 59.9}, sign = "portal" } } end)

view "camPortalBottom" { at = {0, 7.5, 17}, look = {0, 6, 40} }
view "camViaStairs" { at = {0, 11, 28} }
view "camPortal" { at = {0, 13.8, 33.5}, look = {0, 12.5, 57} }
group { at = {0, 6.2, 57},
  gatePortal { camera = "camPortal", target = "portalKeyPlace", through = "camThroughPortal",
    -- The key pumps in and out once it is in.
    keyParts = object "pumpPlaced" { slides = {0, 0, -0.45}, disc { radius = 0.26, depth = 0.4, color = "ice", glow = 0.6 } } },
  jar "pot3" { at = {-6.5, 0, -8}, shards = {"pot3_1", "pot3_2", "pot3_3"}, from = "camPortal" },
}

-- The ledge of the levers -----------------------------------------------------------------------------------------------

local ledgeTop = 4
block { at = {23, 0, 31}, size = {14, ledgeTop, 22}, color = "stone", top = snow }
-- A ladder up the ledge's front, with bronze rungs: the way up to the levers.
group { at = {21.5, 0, 19.6},
  each({-1, 1}, function(side) return box { at = {side * 1, ledgeTop / 2 + 0.8, 0}, size = {0.3, ledgeTop + 1.6, 0.3}, color = "wood" } end),
  each(1, 4, function(i) return box { at = {0, i * 1.05, 0}, size = {2.2, 0.22, 0.22}, color = "bronze" } end),
}
zoom "upStairsZoom" { at = {21.5, 3, 19.2}, size = {4, 6.5, 2}, from = "camCourtyard" }
view "camLaddersVia1" { at = {21.5, 6.5, 16.5} }
view "camLaddersVia2" { at = {21.5, 11.5, 22} }
view "camStairsTop" { at = {22.5, 11, 30.5}, look = {-1, 0.6, 30.5} }
-- The sun disc stands up on a post of its own, well clear of the ladder, where it catches the light.
block { at = {11.5, 0, 22}, size = {2.2, 2.6, 2.2}, color = "stone", top = snow }
item "item_Weight" { at = {11.5, 3.5, 21.9}, turn = {-20, 0, 0}, pose = {0, 0, 0, -132.3, 86.4, 49.431, 12.5}, from = "camCourtyard", scale = 1.5,
  disc { radius = 0.6, depth = 0.3, color = "gold", glow = 0.5 }, glyph { at = {0, 0, -0.31}, sign = "sun", size = 0.7, color = "bronze" } }

-- The levers, left to right as seen from the ledge: they drive the stairs from the lowest.
-- The side of a lever's holder, as the group is laid out, that lies to the right as seen from the ledge.
local raising = 1
group { at = {17, ledgeTop, 30.5}, turn = -90,
  block { at = {0, 0, 0.3}, size = {5.2, 0.6, 1.4}, color = "dark" },
  each({{-1.5, "leverElevatorLeftHolder", "leverLeftStairs", "lever3Help", 1},
        {0, "leverElevatorMidHolder", "leverMidStairs", "lever2Help", 2},
        {1.5, "leverElevatorRightHolder", "leverRightStairs", "lever1Help", 3}}, function(l)
    local x, holder, name, area, stair = table.unpack(l)
    return group { at = {x, 0.6, 0},
      -- On the front of the base below it, the mark of the stair block that it drives.
      glyph { at = {0, -0.3, -0.42}, sign = stairMarks[stair], size = 0.45, weight = 0.1, color = "trim" },
      object(holder) { block { size = {1.1, 0.4, 1}, color = "bronze" },
        lever(name) { at = {0, 0.4, 0}, scale = 0.55, length = 2.6, motion = function(t) return nil, {0, 0, (0.5 - t) * 70} end } },
      zoom(area) { at = {0, 1, 0}, size = {1.4, 2.4, 1.4}, from = "camStairsTop" },
      -- The slot that the lever swings along, sideways: pushed one way it raises its block, the other way lowers it.
      flat { at = {0, 0.42, 0},
        stroke { points = {{-0.4, 0}, {0.4, 0}}, width = 0.24, coat = 2, color = "black" } },
      group { at = {raising * 0.34, 0.8, -0.51}, glyph { sign = "plus", size = 0.36, weight = 0.12, color = "gold" } },
      group { at = {-raising * 0.34, 0.8, -0.51}, glyph { sign = "minus", size = 0.36, weight = 0.12, color = "gold" } },
    }
  end),
}

-- The right-hand door, and the room behind it ---------------------------------------------------------------------------

local function weightDisc(name, o)
  return object(name) { at = o.at, disc { radius = 0.6, depth = 0.3, color = "gold" }, glyph { at = {0, 0, -0.31}, sign = "sun", size = 0.7, color = "bronze" } }
end

-- Ring by ring from the bottom: its height on the door, over the mover's stop below it, and the side it slides out to.
local moverFoot, moverRise = 1.6, 10
local ringStops = {0.005, 0.18, 0.365, 0.545}
local function ring(k)
  local side = k % 2 == 1 and -1 or 1
  local y = moverFoot + moverRise * ringStops[k] + 0.85
  return group { at = {0, y, -0.4},
    stroke { points = {{0, 0}, {side * 2.6, 0}}, width = 0.55, color = "black" },
    object("sliderRing" .. k) { slides = {side * 2.6, 0, 0}, from = "camRightDoor",
      disc { radius = 0.75, hole = 0.32, depth = 0.35, color = "gold" },
      ball { at = {side * 0.75, 0, -0.25}, radius = 0.3, color = "turquoise" } },
  }
end

group { at = {18, 0, 3}, turn = 90,
  house { at = {0, 0.08, 8}, size = {14, 15, 16}, front = {{8, 12.6}}, back = {{5, 5.4, y = 0.6}}, roof = "flat", top = snow },
  doorway { at = {0, 0, -0.9}, opening = {8.2, 12.9}, depth = 1.3, sign = "sun" },
  icicles { at = {0, 15.4, -0.1}, length = 15, size = 1 },
  each({-1, 1}, function(side) return drift { at = {side * 7, 0, -2.5}, size = {4, 1, 2.5} } end),
  -- The cupboard behind the back wall, which the key's holder rises in.
  group { at = {0, 0, 16},
    block { at = {0, 0, 1.6}, size = {6.6, 7.4, 0.6}, color = "dark" },
    each({-1, 1}, function(side) return block { at = {side * 3, 0, 0.8}, size = {0.6, 7.4, 2.2}, color = "dark" } end),
    block { at = {0, 6, 0.8}, size = {6.6, 1.4, 2.2}, color = "dark" },
    block { at = {0, 0, 0.8}, size = {6.6, 0.6, 2.2}, color = "dark" },
  },
  door "doorRight1" { at = {0, 0, -0.3}, size = {8.2, 12.8, 0.6}, slides = {0, -12.9, 0}, from = "camRightDoor" },
  object "doorRight2" { at = {0, 0, 0.5}, slides = {0, -13.2, 0},
    block { size = {8.2, 12.8, 0.6}, color = "dark", tone = 1.2 },
    stroke { at = {0, 0, -0.31}, points = {{0, moverFoot}, {0, moverFoot + moverRise}}, width = 0.9, color = "black" },
    object "ringMover" { at = {0, moverFoot, -0.35}, slides = {0, moverRise, 0},
      plate { at = {0, -0.75, 0}, size = {1.6, 0.3}, depth = 0.3, color = "bronze" },
      weightDisc("weightPlaced", { at = {0, 0, -0.2} }) },
    ring(1), ring(2), ring(3), ring(4),
  },
  -- The disc goes into the stand, and rolls along its groove under the door to the mover.
  lectern { at = {5.9, 3.4, -3.6}, size = {2.4, 2.4}, height = 3.4, slope = 30,
    socket "weightPlace" { size = 1.5, sign = "sun", from = "camRightDoor" } },
  flat { at = {2.6, 0.16, -2}, stroke { points = {{3.3, -1.2}, {0, 1.4}, {-2.6, 1.4}}, width = 0.5, color = "black" } },
  snowDrop "V3SnowDrop" { at = {0, 13.2, -1.2}, width = 9 },
  zoom "rightDoorZoom" { at = {0, 7, -1}, size = {12, 14, 2}, from = "camCourtyard" },
  zoom "insideRightZoom" { at = {0, 6.3, 0.2}, size = {8, 12.6, 1}, from = "camRightDoor" },
  view "camRightDoor" { at = {1.2, 8, -20}, look = {1.2, 6.8, 0} },

  -- The hint room: the heights of the columns, and the cupboard that the key rises in.
  view "camHint" { at = {0, 7.5, 2}, look = {0, 7, 15} },
  zoom "hintZoom" { at = {0, 10.6, 14}, size = {9, 5.4, 1} },
  mural { at = {0, 10.6, 14.35}, size = {9, 5.4},
    each(0, 4, function(k) return stroke { at = {0, -2.2 + 1.1 * k, 0}, points = {{-3.65, 0}, {4.1, 0}}, width = 0.08, color = "gold" } end),
    -- The lines numbered up from the lowest, as the rods by the columns are.
    each(1, 4, function(k) return glyph { at = {-4.0, -2.2 + 1.1 * k, -0.05}, sign = k, size = 0.5, color = "ink" } end),
    each({2, 3, 1, 4}, function(height, k)
      return plate { at = {-3 + (k - 1) * 2, -2.2 + 0.55 * height, -0.1}, size = {1, 1.1 * height}, depth = 0.15, color = "bronze" }
    end) },
  -- Over the doors below it, the dais's sign turned round: the four columns set, and the key.
  group { at = {0, 6.95, 14.35},
    plate { size = {5.6, 1.5}, depth = 0.12, color = "slate" },
    each(1, 4, function(k)
      return frame { at = {-2.25 + (k - 1) * 0.65, -0.05, -0.13}, size = {0.45, 1.05}, width = 0.08, depth = 0.04, color = "trim" }
    end),
    glyph { at = {0.55, 0, -0.13}, turn = {0, 0, -90}, sign = "arrow", size = 0.8, color = "trim" },
    glyph { at = {1.85, 0, -0.13}, sign = "key", size = 1.2, color = "trim" } },
  each({{-1, "hintDoorLeft"}, {1, "hintDoorRight"}}, function(p)
    local side, name = table.unpack(p)
    return door(name) { at = {side * 1.25, 0.6, 14.1}, size = {2.5, 5.4, 0.4}, slides = {side * 2.5, 0, 0}, from = "camHint", touch = 0.3 }
  end),
  -- Only what it carries is pressed: the box itself is no more than stone.
  object "portalHolderRiser" { at = {0, 0.6, 16.4}, slides = {0, 2.2, 0}, touch = {at = {0, -0.6, 0}, size = {2.6, 6, 1.6}},
    -- As it rises, so does a plaque with a key behind the wall of the columns, across the yard: set right, they show it.
    -- It is carved, not a key to take: the key, and the sun of the door that it waits behind.
    group { at = {-4.74, 12.05, -57.0}, turn = -134,
      plate { size = {2.8, 2.1}, depth = 0.2, color = "stone" },
      glyph { at = {-0.62, 0, -0.21}, sign = "key", size = 1.3, color = "trim" },
      glyph { at = {0.66, 0, -0.21}, sign = "sun", size = 1.1, color = "trim" } },
    -- A stone box with a hollow in its front, which the small door closes, on a shaft that comes up out of the floor.
    block { at = {0, -3, 0}, size = {1.8, 3, 1.2}, color = "dark" },
    block { size = {2.6, 0.55, 1.6}, color = "pale" }, block { at = {0, 1.85, 0}, size = {2.6, 0.55, 1.6}, color = "pale" },
    each({-1, 1}, function(side) return block { at = {side * 1.05, 0.55, 0}, size = {0.5, 1.3, 1.6}, color = "pale" } end),
    block { at = {0, 0.55, 0.55}, size = {1.6, 1.3, 0.5}, color = "dark" },
    item "item_Portal" { at = {0, 1.2, -0.1}, pose = {0, 0, 0, -27.7, 39.1, -64.44, 13.5}, from = "camHint", scale = 0.5, portalKey {} },
    -- The small door runs to the left in a groove along the box's sill and lintel, out past a stop beyond its edge. It
    -- bears an arrow its way, and a handle at its right.
    each({0.27, 2.12}, function(y)
      return group { at = {-0.35, y, -0.81},
        box { at = {-1.6, 0, 0.05}, size = {1.2, 0.5, 0.4}, color = "pale" },
        track { at = {0.85, 0, 0}, to = {-2.9, 0}, stops = 2, width = 0.18 } }
    end),
    object "portalSmallDoor" { at = {0, 1.2, -0.88}, slides = {-1.55, 0, 0}, from = "camHint",
      plate { size = {1.7, 1.45}, depth = 0.12, color = "bronze" },
      glyph { at = {-0.2, 0, -0.14}, turn = {0, 0, 90}, sign = "arrow", size = 0.9, color = "gold", glow = 0.3 },
      grip { at = {0.58, 0, -0.12}, upright = true, length = 0.9, scale = 0.5 } },
  },
}
