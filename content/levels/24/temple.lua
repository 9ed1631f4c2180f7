-- The great temple, south of the court: a roofless hall behind a pylon, with the building floor in its middle. Its
-- nine holders stand five apart along the world's axes, row 1 at the front (+z) and column 1 on the left (-x), with
-- six spots for cubes before them. On either side a stone chest holds a cube under its bell, and outside each chest
-- stands the model of the shape that opens it, both under one sign; before the far door stands the model of the shape
-- that opens that door, turned as the floor is, under the door's sign. Behind the far door is the portal.

local hallFront, hallBack, hallHalf = -42, -112, 36
local floorZ = -75
-- The holders' and spots' origins: a cube stands 2 above, its middle.
local holderY = 0.6
local pitch = 5

-- The shapes of the four models, as (layer, row, column).
local crossCells = {{0, 1, 1}, {1, 1, 0}, {1, 1, 1}, {1, 1, 2}, {2, 1, 1}}
local meshCells = {{0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {1, 1, 2}, {2, 1, 0}, {2, 1, 2}, {2, 2, 0}}
local endCells = {{0, 0, 2}, {0, 1, 1}, {0, 2, 0}, {0, 2, 1}, {1, 1, 1}, {1, 2, 0}, {2, 1, 0}, {2, 2, 0}}
local secretCells = {{0, 0, 0}, {0, 0, 2}, {0, 2, 0}, {0, 2, 2}, {1, 0, 0}, {1, 0, 2}, {1, 2, 2}, {2, 0, 2}}

-- The hall ----------------------------------------------------------------------------------------------------------

group { at = {0, 0, hallFront}, turn = 180,
  pylon { size = {30, 29, 2.6}, opening = {18, 26}, towers = {14, 36} },
  each({-1, 1}, function(side) return sandDrift { at = {side * 22, 0, -3.4}, length = 10, height = 1.8, reach = 3.4 } end),
}
each({-1, 1}, function(side)
  return group { at = {side * hallHalf, 0, (hallFront + hallBack) / 2}, turn = side * 90,
    wall { size = {hallFront - hallBack + 4, 16, 2.4}, course = 2.6 },
    sandDrift { at = {0, 0, -2.6}, length = 40, height = 1.2, reach = 2.4 } }
end)
group { at = {0, 0, hallBack}, turn = 180,
  wall { size = {2 * hallHalf + 4, 16, 2.4}, openings = {{10.5, 13.5}}, course = 2.6 },
  frieze { at = {0, 15, -2.5}, length = 66, height = 0.9, mitred = true },
}
paving { at = {0, 0.03, (hallFront + hallBack) / 2}, size = {2 * hallHalf, hallFront - hallBack}, stone = 6, worn = 0.2, bed = "rows" }
view "camTempleFront" { at = {0, 12, -36}, look = {0, 6, floorZ} }
zoom "templeInsideZoom" { at = {0, 1, -48}, size = {16, 2, 6}, from = "camTempleFront" }
jar "pot42" { at = {-12, 0, -36}, shards = {"pot42_1", "pot42_2", "pot42_3"}, from = "camTempleFront" }
jar "pot43" { at = {12.5, 0, -37}, shards = {"pot43_1", "pot43_2", "pot43_3"}, from = "camTempleFront" }

-- The building floor -------------------------------------------------------------------------------------------------

-- A chest's model on its plinth, with the chest's sign on the plinth's faces.
local chestX, plinthX = 15.5, 24
-- Beside it, on the side towards the hall's front, its plan on a lectern that faces the chest's view, under the same
-- sign; the plinth's own face towards that view is left bare, low on the screen as it is.
local planStep = 1.8
local function planLectern(sign, cells, turn, step, slope, height)
  step = step or planStep
  local side, band = step * 3 + 0.9, step
  return lectern { size = {side, side + band}, height = height or 4.4, slope = slope or 52, face = "dark",
    group { at = {0, -band / 2, 0}, shapePlan(cells, { step = step, turn = turn }) },
    group { at = {0, side / 2 - 0.05, -0.12}, glyph { sign = sign, size = band * 0.72, coat = 2, color = "trim" } } }
end
local function modelPlinth(side, sign, cells, turn)
  return group {
    block { size = {5.6, 4.4, 5.6}, color = "pale" },
    each({0, 90, 180, 270}, function(t)
      if t == (side < 0 and 90 or 270) then return {} end
      return group { turn = t, group { at = {0, 2.2, -2.82}, glyph { sign = sign, size = 2.2, coat = 2, color = "trim" } } }
    end),
    -- Turned a quarter towards the chest's view, and leant towards it.
    group { at = {0, 4.9, 0}, turn = {-24, side * 90, 0}, shapeModel(cells, { step = 1.6, turn = turn }) },
    group { at = {-side * 5.8, 4.6, 7.8}, turn = -side * 76, planLectern(sign, cells, turn) },
  }
end

local function holderLooks()
  return group {
    block { at = {0, -holderY, 0}, size = {4.7, 0.2, 4.7}, color = "bronze" },
    box { at = {0, 0.21 - holderY, 0}, size = {3.4, 0.02, 3.4}, color = "turquoise", glow = 0.15 },
  }
end

object "lastPuzzleHolder" { at = {0, holderY, floorZ},
  block { at = {0, -holderY, 0}, size = {16.4, 0.1, 16.4}, color = "dark", tone = 1.1 },
  each(1, 9, function(n)
    local row, column = (n - 1) // 3, (n - 1) % 3
    return object("lastPuzzlePlacerHolder" .. n) { at = {(column - 1) * pitch, 0, (1 - row) * pitch}, from = "camTempleInside", holderLooks() }
  end),
  -- Six spots before the floor, where a cube can wait: a cube taken from the floor while the hands are full steps
  -- aside onto one, and each bears a cube's sign.
  each(1, 6, function(s)
    return object("lastPuzzleExtraSpot" .. s) { at = {(s - 3.5) * pitch, 0, 14}, from = "camTempleInside",
      block { at = {0, -holderY, 0}, size = {4.4, 0.2, 4.4}, color = "stone", tone = 1.15 },
      box { at = {0, 0.21 - holderY, 0}, size = {3, 0.02, 3}, color = "bronze" },
      group { at = {0, 0.24 - holderY, 0}, turn = {90, 180, 0}, glyph { sign = "cube", size = 2.3, weight = 0.13, coat = 2, color = "pale" } } }
  end),
  -- The plinths of the chests' models stand on the chests' outer sides (below).
  object "empDoorCubeHolder1" { at = {-plinthX, -holderY, 0}, modelPlinth(-1, "moon", meshCells, 180) },
  object "empDoorCubeHolder2" { at = {plinthX, -holderY, 0}, modelPlinth(1, "star", crossCells, 0) },
}
-- The cubes that the floor holds at the start: the third on the first holder, the first on the sixth.
buildingCube("item_cube3", { at = {-pitch, holderY + 2, floorZ + pitch}, from = "building" })
buildingCube("item_cube1", { at = {pitch, holderY + 2, floorZ}, from = "building" })

-- Before the far door, the model of the final shape, turned as the floor is, its first row towards the court, under
-- the door's own sign.
block { at = {0, 0, -93.5}, size = {7.4, 3, 7.4}, color = "pale" }
group { at = {0, 1.5, -89.78}, turn = 180, glyph { sign = "portal", size = 2.2, coat = 2, color = "trim" } }
-- A step at the plinth's back holds the model's plate leant towards the hall, so its back row shows over the front.
block { at = {0, 3, -96.6}, size = {7, 2.6, 0.6}, color = "pale", bevel = 0.1 }
shapeModel(endCells, { at = {0, 4.6, -93.5}, step = 2.1, tilt = 25 })
-- Its plan beside it, facing the hall.
group { at = {12.5, 6.4, -91}, turn = 180 + 14, planLectern("portal", endCells, 0, 3, 45, 6.4) }

object "empCamTempleInside" { at = {0, 6, floorZ},
  view "camTempleInside" { at = {0, 34, 20}, look = {0, -6, -10} } }

-- The chests: each is a stone bell over a cube on its plinth, and it sinks into the floor to let the cube be taken.
-- On its outer side stands the model of the shape that opens it, under the chest's own sign (the moon on the west, the
-- star on the east), and on its lid a tablet shows how a cube is put against a cube's side. From the chest's view, over
-- the model and the chest, the player sees the floor from the side, as the model is seen.
local function chest(side, doorName, cubeName, view, sign)
  local x = side * chestX
  local bell, base = 5.6, 1.6
  return group {
    group { at = {x, 0, floorZ},
      block { size = {6.6, base, 6.6}, color = "dark", tone = 1.2, bevel = 0.1 },
      object(doorName) { at = {0, base, 0}, slides = {0, -bell - base - 3.2, 0}, eased = true,
        block { at = {0, 0, 2.75}, size = {6, bell, 0.3}, color = "dark", tone = 1.3 },
        block { at = {0, 0, -2.75}, size = {6, bell, 0.3}, color = "dark", tone = 1.3 },
        block { at = {2.85, 0, 0}, size = {0.3, bell, 5.2}, color = "dark", tone = 1.3 },
        block { at = {-2.85, 0, 0}, size = {0.3, bell, 5.2}, color = "dark", tone = 1.3 },
        block { at = {0, bell, 0}, size = {6.2, 0.4, 6.2}, color = "stone", bevel = 0.12 },
        -- The chest's sign on its four faces, as on its model's plinth.
        each({0, 90, 180, 270}, function(t)
          return group { turn = t, group { at = {0, bell / 2, -3.02}, glyph { sign = sign, size = 2.6, coat = 2, color = "trim" } } }
        end),
        -- On the lid an eye: a tap on the chest looks at the floor from its outer side, over the model.
        group { at = {side * 1.9, bell + 0.42, 1.6}, turn = {90, 0, 0}, glyph { sign = "eye", size = 1.8, weight = 0.16, coat = 2, color = "turquoise", glow = 0.2 } },
        group { at = {-side * 0.4, bell + 0.4, 0}, turn = {58, -side * 90, 0},
          block { at = {0, 0, 0.35}, size = {5.6, 3.5, 0.5}, color = "pale", bevel = 0.08 },
          group { at = {0, 1.8, 0.08}, sideExample(5.2) } } },
    },
    buildingCube(cubeName, { at = {x, base + cubeSize / 2, floorZ}, from = view }),
  }
end
chest(-1, "leftDoorCube1", "item_cube4", "camLeftPiece", "moon")
chest(1, "rightDoorCube2", "item_cube5", "camRightPiece", "star")
zoom "leftCenterZoom" { at = {-chestX, 3.5, floorZ}, size = {6.4, 7, 7}, from = "camTempleInside" }
zoom "rightCenterZoom" { at = {chestX, 3.5, floorZ}, size = {6.4, 7, 7}, from = "camTempleInside" }
view "camLeftPiece" { at = {-33, 22, floorZ + 4.5}, look = {-4, -1.5, floorZ} }
view "camRightPiece" { at = {33, 22, floorZ + 4.5}, look = {4, -1.5, floorZ} }
view "camLeftPieceAction" { at = {-30, 12, -60}, look = {-18, 2, floorZ} }
view "camRightPieceAction" { at = {30, 12, -60}, look = {18, 2, floorZ} }

-- The hiders: three shutters over a niche in the far wall, which hold the model of the secret shape and a page.
local wallFace = hallBack + 2.4
-- The niche is a stone cabinet on the wall's face, deep enough for the model to stand clear of its back. The model
-- stands a quarter-and-a-half turned, its lowest pile towards the hall and its highest at the back, so that from the
-- floor's views no pile hides another.
group { at = {-21, 0, wallFace},
  box { at = {0, 8.4, 0.05}, size = {7.4, 6, 0.1}, color = "black" },
  each({-1, 1}, function(side) return block { at = {side * 4.05, 5.2, 2.25}, size = {0.9, 6.6, 4.5}, color = "pale", bevel = 0.1 } end),
  block { at = {0, 11.4, 2.25}, size = {9, 0.7, 4.5}, color = "pale", bevel = 0.1 },
  block { at = {0, 5.2, 2.25}, size = {7.3, 0.6, 4.5}, color = "pale" },
  group { at = {0, 8.4, 4.55}, turn = 180, frame { size = {7.6, 6.2}, width = 0.5, depth = 0.3, color = "bronze" } },
  shapeModel(secretCells, { at = {-1.3, 6.1, 2.2}, step = 0.82, turn = 135 }),
  -- A page carved into a small stone tablet beside the model: it names what this shape lifts (the lid of the left
  -- temple's chest, carved with the same page), and is nothing to take.
  group { at = {-2.95, 6.35, 3.5}, turn = 180,
    block { at = {0, -0.85, 0}, size = {1.2, 1.5, 0.25}, color = "pale", tone = 1.1, bevel = 0.06 },
    group { at = {0, 0, -0.14}, glyph { sign = "page", size = 0.9, weight = 0.1, coat = 2, color = "ink" } } },
  each(1, 3, function(k)
    return object("hider" .. k) { at = {(k - 2) * 2.45, 5.8, 4.85}, slides = {0, 6.4, 0}, eased = true,
      block { size = {2.4, 5.6, 0.3}, color = "stone", tone = 1.1 } }
  end),
}
view "camHidersAction" { at = {-15, 10, -96}, look = {-21, 8, wallFace} }
jar "pot47" { at = {-31, 0, -106}, shards = {"pot47_1", "pot47_2", "pot47_3"}, from = "camTempleInside" }
jar "pot48" { at = {31, 0, -107}, shards = {"pot48_1", "pot48_2", "pot48_3"}, from = "camTempleInside" }

-- The far door and the portal room ----------------------------------------------------------------------------------

object "empPortalDoor" { at = {0, 0, hallBack},
  object "portalDoor" { at = {0, 0, 1.2}, slides = {0, 13, 0}, eased = true,
    block { size = {10.4, 13.4, 1}, color = "dark", tone = 1.25 },
    group { at = {0, 7.6, 0.52}, turn = 180, glyph { sign = "portal", size = 4, coat = 2, color = "trim" } } } }
zoom "portalDoorZoom" { at = {0, 6.5, wallFace + 0.8}, size = {11, 13, 2}, from = "camTempleInside" }
view "camPortalDoor" { at = {0, 8, -97}, look = {0, 6.5, wallFace} }
view "camPortalDoorAction" { at = {12, 23, -78}, look = {0, 6, -109} }
zoom "portalZoom" { at = {0, 6, hallBack - 3}, size = {10, 12, 3}, from = "camPortalDoor" }

local roomBack = -150
group { at = {0, 0, (hallBack + roomBack) / 2},
  paving { at = {0, 0.03, 0}, size = {30, hallBack - roomBack}, stone = 5, worn = 0.1, bed = "rows" },
  each({-1, 1}, function(side) return group { at = {side * 16, 0, 0}, turn = side * 90, wall { size = {hallBack - roomBack + 4, 18, 2.4}, course = 3.6 } } end),
}
group { at = {0, 0, roomBack}, turn = 180, wall { size = {36, 18, 2.4}, course = 3.6 }, sandDrift { at = {0, 0, -2.5}, length = 20, height = 1.2, reach = 2 } }
group { at = {0, 0, -136}, turn = 180,
  gatePortal { placed = "item_portalKeyPlaced", camera = "camPortal", energyFrom = "camPortal" } }
view "camPortal" { at = {0, 8, -118}, look = {0, 6.5, -136} }
view "camActionPortalGate" { at = {9, 10, -120}, look = {0, 7, -136} }
jar "pot50" { at = {-11, 0, -124}, shards = {"pot51_1", "pot51_2", "pot51_3"}, from = "camPortal" }
