-- The zipline and the tower of the gate. On a platform at the north end of the court two cranks wind the two cables
-- of the zipline taut, the right one once its handle is fitted; the slider hung where the cables start carries the
-- player over the lake to the lift on the tower's south face. The lift's panel takes a pattern of stones for each floor,
-- as the slab beside it shows: the first floor keeps the lever of the door at the top, the second the gate's key, and
-- the top the gate itself.

-- The platform and its gantry --------------------------------------------------------------------------------------

local deck = 8
group { at = {0, 0, 35},
  block { size = {22, 8, 10}, color = "stone" },
  block { at = {0, deck - 0.3, 0}, size = {22.6, 0.6, 10.6}, color = "pale" },
  wall { at = {0, deck, 4.6}, size = {22, 1.6, 0.8}, course = 0.8 },
}
stairs { at = {0, 0, 22}, size = {8, deck, 8} }
sandDrift { at = {-8, 0, 29}, length = 7, height = 1.2, reach = 2 }
sandDrift { at = {8, 0, 29}, length = 7, height = 1.2, reach = 2 }
jar "pot88" { at = {6.5, 0, 26}, shards = {"pot88_1", "pot88_2", "pot88_3"}, from = "camZiplineOverview" }

view "camZiplineOverview" { at = {0, 9.5, 12}, look = {0, 13, 36} }
zoom "sliderZoom" { at = {0, 12, 32}, size = {24, 24, 10}, from = "camMiddle" }

-- The gantry where the cables start, and the hanging point under it.
local cableStart, lift0 = {0, 20.5, 38.6}, {0, 12.2, 99.5}
local cableRun = {0, lift0[2] - cableStart[2], lift0[3] - cableStart[3]}
local cableLength = math.sqrt(cableRun[2] ^ 2 + cableRun[3] ^ 2)
local cableDip = math.deg(math.atan(-cableRun[2], cableRun[3]))
local slack = 9
group { at = {0, deck, 38.6},
  each({-2.8, 2.8}, function(x) return block { at = {x, 0, 0}, size = {1.2, 14, 1.2}, color = "pale", bevel = 0.15 } end),
  block { at = {0, 13, 0}, size = {7, 1, 1.4}, color = "stone" },
  each({-0.9, 0.9}, function(x) return cylinder { at = {x, 13.5, 0}, turn = {0, 0, 90}, radius = 0.4, height = 0.3, sides = 10, color = "iron" } end),
}
zoom "ziplineMiddleZoom" { at = {0, deck + 9, 38}, size = {6, 10, 3}, from = "camZiplineOverview" }
view "camZipline" { at = {0, deck + 7, 31}, look = {0, deck + 10.5, 38.6} }
object "ziplineHit" { at = {0, 19.2, 38.6}, from = "camZipline", touch = {size = {2.4, 2.4, 1.6}},
  disc { radius = 0.55, hole = 0.3, depth = 0.2, sides = 12, color = "gold", glow = 0.4 },
  tube { path = {{0, 0.5, 0}, {0, 1.3, 0}}, radius = 0.1, color = "gold" } }

-- The two cables: slack at first, lying down in the lake, and taut once their cranks are wound.
each({{"empZiplineLeft", "ziplineLeft", -0.9}, {"empZiplineRight", "ziplineRight", 0.9}}, function(c)
  return object(c[1]) { at = {c[3], cableStart[2], cableStart[3]},
    object(c[2]) { turn = {cableDip + slack, 0, 0}, turns = {-slack, 0, 0}, eased = true,
      tube { path = {{0, 0, 0}, {0, 0, cableLength}}, radius = 0.12, sides = 6, color = "rope" } } }
end)

-- The slider on the cables, which carries the riding view with it to the lift.
object "empZiplineSliderPlaceHolder" { at = {0, cableStart[2] - 0.3, cableStart[3]},
  object "ziplineSliderPlaceHolder" { slides = cableRun,
    box { size = {2.4, 0.5, 0.8}, color = "bronze" },
    each({-0.9, 0.9}, function(x) return disc { at = {x, 0.35, -0.45}, radius = 0.35, depth = 0.2, sides = 10, color = "turquoise" } end),
    tube { path = {{0, -0.25, 0}, {0, -1.6, 0}}, radius = 0.12, color = "iron" },
    box { at = {0, -1.65, 0}, size = {1.8, 0.22, 0.4}, color = "gold" },
    view "camZiplineGo" { at = {0, -1.4, -4.5}, look = {0, -3.4, 8} } } }

-- A crank on its post, facing the platform's stairs, turned once round clockwise to wind its cable.
local function crank(o)
  return group { at = {o.x, deck, 36},
    block { size = {1.6, 3.6, 1.4}, color = "pale" },
    block { at = {0, 3.6, 0}, size = {2.2, 0.5, 1.8}, color = "stone" },
    -- Which way it winds: an arrow round it, with the stop at the top.
    group { at = {0, 4.5, -0.75},
      disc { radius = 2.4, depth = 0.1, sides = 20, color = "slate" },
      stroke { at = {0, 0, -0.12}, points = arc(2.15, 15, 335), width = 0.14, color = "gold", glow = 0.4 },
      group { at = {0, 0, -0.12}, turn = {0, 0, -335}, plate { at = {0, 2.15, 0}, points = {{-0.3, 0.35}, {0.3, 0}, {-0.3, -0.35}}, depth = 0.05, color = "gold", glow = 0.4 } },
      box { at = {0, 2.15, -0.15}, size = {0.16, 0.6, 0.16}, color = "red" } },
    object(o.holder) { at = {0, 4.5, -1.0},
      -- A finger that goes round anywhere on the wheel works its grip.
      object(o.crank) { turns = {0, 0, -360}, frames = 96, from = o.view, forward = o.gripName,
        wheel { radius = 1.6, spokes = 4, crank = false },
        o.grip and object(o.gripName) { at = {0, 1.35, -0.6}, from = o.view, touch = 0.35,
          tube { path = {{0, 0, 0}, {0, 0, -0.9}}, radius = 0.16, color = "bronze" },
          ball { at = {0, 0, -1.0}, radius = 0.42, sides = 10, color = "turquoise" } },
      } },
    o.hit and socket(o.hit) { at = {0, 4.5 + 1.35, -1.62}, size = 0.7, sign = "plus", from = o.view, touch = 0.3 },
    view(o.view) { at = {0, 6.8, -7.5}, look = {0, 4.3, 0} },
    zoom(o.zoom) { at = {0, 4, 0}, size = {5.5, 8, 3}, from = "camZiplineOverview" },
  }
end
crank { x = -6.2, holder = "empleftZiplineSlider", crank = "leftZiplineSlider", grip = true, gripName = "leftZiplineSliderHandlePosition",
        view = "camZiplineLeft", zoom = "ziplineLeftZoom" }
crank { x = 6.2, holder = "emprightZiplineSlider", crank = "rightZiplineSlider", grip = true, gripName = "rightZiplineSliderHandlePosition",
        hit = "sliderRightHit", view = "camZiplineRight", zoom = "ziplineRightZoom" }
view "camZiplineLeftAction" { at = {-14, deck + 10, 26}, look = {0, 14, 60} }
view "camZiplineRightAction" { at = {14, deck + 10, 26}, look = {0, 14, 60} }

-- The tower and the lift --------------------------------------------------------------------------------------------

-- The lift's floors, as the script stands it at them: the ground, then the first, second and top floors.
local floorAt = {0, 0.33, 0.66, 1}
local rise, base, face = 36, 2, 105
local function floorY(k) return base + rise * floorAt[k + 1] end
local towerWidth, towerDepth = 30, 30

group { at = {0, 0, face},
  -- The south face with the lift's doorways, and the other walls.
  wall { at = {0, 0, 0.8}, size = {towerWidth, floorY(3) + 10, 1.6}, course = 4.2,
         openings = { {6.2, 9.2, y = floorY(0)}, {6.2, 9.2, y = floorY(1)}, {6.2, 9.2, y = floorY(2)}, {6.2, 9.2, y = floorY(3)} } },
  group { at = {0, 0, towerDepth}, turn = 180, wall { at = {0, 0, 0.8}, size = {towerWidth, floorY(3) + 2, 1.6}, course = 4.2, openings = { {6.2, 9.2, y = floorY(0)} } } },
  each({-1, 1}, function(side)
    return group { at = {side * towerWidth / 2, 0, towerDepth / 2}, turn = side * 90,
      wall { at = {0, 0, -0.8}, size = {towerDepth - 3.2, floorY(3) + 2, 1.6}, course = 4.2 } }
  end),
  each(1, 3, function(k) return block { at = {0, floorY(k) - 0.6, towerDepth / 2}, size = {towerWidth - 2, 0.6, towerDepth - 2}, color = "paving" } end),
  -- Each floor's number over its doorway.
  each(0, 3, function(k) return group { at = {0, floorY(k) + 10.2, -0.02}, glyph { sign = k, size = 1.4, coat = 2, color = "gold", glow = 0.4 } } end),
  -- The ground floor's hall, where the ride ends: a brazier on either hand and the way on up.
  each({-1, 1}, function(side) return brazier { at = {side * 6, floorY(0), 8} } end),
  -- The shaft's rails.
  each({-7.6, 7.6}, function(x) return block { at = {x, 0, -0.4}, size = {0.6, floorY(3) + 9, 0.8}, color = "iron" } end),
  sandDrift { at = {-11, 0, -1.6}, length = 7, height = 1.4, reach = 2.2 },
  sandDrift { at = {11, 0, -1.6}, length = 7, height = 1.4, reach = 2.2 },
}

-- The lift's panel: five rows of five stones, less the top corners and the bottom middle, numbered in reading order
-- but for the cross in the middle, which holds the 6th, 10th, 12th, 15th and 16th.
liftPlaces = { [1] = 1, [2] = 2, [3] = 3, [5] = 4, [6] = 5, [7] = 6, [8] = 7, [9] = 8, [10] = 9, [11] = 10, [12] = 12,
               [13] = 15, [14] = 11, [15] = 13, [16] = 14, [17] = 16, [18] = 17, [19] = 18, [20] = 19, [21] = 20,
               [23] = 21, [24] = 22 }
local liftStep = 1.05
function liftPicture(lit, o)
  return group { at = o.at,
    mural { size = {5 * o.step + 0.6, 5 * o.step + 0.6}, depth = 0.2, face = "slate", border = "bronze" },
    group { at = {0, 0, -0.22}, pattern { rows = gridRows(liftPlaces, 5, 5, lit), step = o.step, on = "gold", off = "dark", corners = 4 } },
  }
end

object "empLift" { at = {0, 0, 100},
  object "lift" { slides = {0, rise, 0},
    -- The cab: its floor, its rail at the back, and a wall on either hand.
    block { at = {0, base - 0.6, 0}, size = {14, 0.6, 9}, color = "pale" },
    block { at = {0, base - 1.6, 0}, size = {13, 1, 8}, color = "dark" },
    group { at = {0, base, -4.3}, balustrade { length = 14, height = 2.4 } },
    each({-1, 1}, function(side)
      return group { at = {side * 7, base, 0.5}, turn = side * 90, wall { size = {8, 8.9, 0.6}, course = 2.8, coping = true } }
    end),
    block { at = {0, base + 9.2, 0.5}, size = {15, 0.6, 9}, color = "stone" },
    -- The rail to hold on the ride up.
    object "empHandleLift" { at = {0, base + 3.4, -4.6}, tube { path = {{-6.4, 0, 0}, {6.4, 0, 0}}, radius = 0.14, color = "iron" } },
    view "camliftMain" { at = {0, base + 7.5, -3.8}, look = {0, base + 4.5, 5} },

    -- The panel on the right wall, with the third page under a lid below the stones.
    group { at = {6.65, base + 4.6, 1.2}, turn = 90,
      mural { size = {6.4, 8}, depth = 0.15, face = "dark", border = "bronze" },
      object "empButtonsLift" { at = {0, 1.1, -0.16},
        each(0, 24, function(index)
          local n = liftPlaces[index]
          if not n then return nil end
          local at = cell(index, 5, 5, liftStep)
          return button("bl" .. n) { at = {at[1], at[2], 0}, size = 0.88, corners = 4, depth = 0.3, color = "bronze",
                                     slides = {0, 0, 0.22}, from = "camLiftPuzzle", touch = 0.04 }
        end),
        plate { at = {0, -3.9, 0.02}, points = rectangle(2.6, 1.6, 0.2), depth = 0.05, color = "black" },
        object "empNote3" { at = {0, -3.9, -0.02},
          note "note3" { turn = {0, 0, 90}, scale = 0.65, from = "camLiftPuzzle" } },
        object "note3Lid" { at = {0, -3.9, -0.2}, slides = {2.9, 0, 0}, eased = true,
          plate { points = rectangle(2.8, 1.8, 0.2), depth = 0.2, bevel = 0.06, color = "stone" } },
      } },
    zoom "liftPuzzleZoom" { at = {6.3, base + 4.6, 1.2}, size = {1.2, 8, 6.4}, from = "camliftMain" },
    view "camLiftPuzzle" { at = {-2.2, base + 5.2, 1.2}, look = {6.6, base + 4.4, 1.2} },

    -- The slab on the left wall: each floor's pattern beside its number.
    group { at = {-6.65, base + 4.1, 1.2}, turn = -90,
      mural { size = {7.2, 7.2}, depth = 0.15, face = "pale", border = "bronze" },
      each({{0, {5, 6, 7}}, {1, {8, 11, 12, 13, 15, 16}}, {2, {3, 6, 10, 11, 12}}, {3, {15, 16, 19, 20}}}, function(f, i)
        local x, y = (i % 2 == 1) and -1.75 or 1.75, i <= 2 and 1.65 or -1.65
        return group { at = {x, y, -0.16},
          liftPicture(f[2], { step = 0.32, at = {0, -0.4, 0} }),
          group { at = {0, 1.22, -0.45}, glyph { sign = f[1], size = 0.6, coat = 2, color = "ink" } } }
      end) },
    zoom "liftHintZoom" { at = {-6.3, base + 4.6, 1.2}, size = {1.2, 8, 6.8}, from = "camliftMain" },
    view "camLiftHint" { at = {2.2, base + 4.8, 1.2}, look = {-6.6, base + 4.1, 1.2} },
  } }

-- The floors' doorways, each tapped from the lift as it stands there.
each({{"floor2Zoom", 1}, {"floor3Zoom", 2}, {"floor4Zoom", 3}}, function(f)
  return zoom(f[1]) { at = {0, floorY(f[2]) + 4.5, face}, size = {6, 9, 2}, from = "camliftMain" }
end)

-- The first floor: the lever of the door at the top, which slides along its slot to the left and springs back unless it
-- is taken all the way.
local lever = floorY(1)
group { at = {0, lever, 116},
  block { size = {6, 3.4, 1.6}, color = "pale" },
  group { at = {0, 2.6, -0.82},
    mural { size = {5.4, 1.6}, depth = 0.1, face = "slate", border = "bronze" },
    group { at = {1.3, 0, -0.12}, track { to = {-2.6, 0}, stops = 2, width = 0.3 } },
    box { at = {-1.3, 0, -0.15}, size = {0.18, 1.2, 0.18}, color = "gold", glow = 0.5 },
    group { at = {0, 1.3, -0.1}, glyph { sign = "arrow", turn = {0, 0, 90}, size = 0.8, coat = 2, color = "gold" } } },
  object "empHandle" { at = {1.3, 2.6, -1.0},
    object "handle" { slides = {-2.6, 0, 0}, from = "camHandle",
      tube { path = {{0, 0, 0}, {0, 0, -0.8}}, radius = 0.16, color = "bronze" },
      box { at = {0, 0, -0.9}, size = {0.5, 1.3, 0.4}, color = "turquoise" } },
    object "handleFw" { at = {-1.3, 0, -0.6}, forward = "handle", from = "camHandle", touch = {size = {5.6, 2, 1}} } },
}
each({-1, 1}, function(side) return brazier { at = {side * 5.5, lever, 118} } end)
view "camHandle" { at = {0, lever + 6, 108}, look = {0, lever + 2.8, 116} }
view "camPortalAction" { at = {10, floorY(3) + 5, 82}, look = {0, floorY(3) + 4, face} }

-- The second floor: the gate's key on its stand.
group { at = {0, floorY(2), 117},
  lathe { profile = {{1.4, 0}, {1.2, 0.5}, {0.8, 0.7}, {0.8, 2.6}, {1.3, 2.9}, {1.3, 3.2}}, sides = 10, color = "pale" },
  item "item_portalKey" { at = {0, 4.3, 0}, pose = {0, 0, 0, -56.044, -22.494, -58.271, 15.147}, from = "camKeyRoom", portalKey {} },
}
each({-1, 1}, function(side) return brazier { at = {side * 5.5, floorY(2), 119} } end)
view "camKeyRoom" { at = {0, floorY(2) + 6.5, 108.5}, look = {0, floorY(2) + 3.6, 117} }

-- The top: the door that the lever opens, and the gate behind it.
object "empDoorPortal" { at = {0, floorY(3), face - 0.1},
  door "doorPortal" { size = {6.2, 9.2, 1}, slides = {0, 9.4, 0}, sign = "sun" } }
group { at = {0, floorY(3), 126},
  gatePortal { camera = "camPortal", placed = "item_portalKeyPlaced", through = "camFinishLevel", energyFrom = "camPortal" },
}
view "camPortal" { at = {0, floorY(3) + 8.4, 107.2}, look = {0, floorY(3) + 5.4, 126} }
