-- The great temple, south of the court: a roofless hall behind a pylon, with the building floor in its middle. Its
-- nine holders stand five apart along the world's axes, row 1 at the front (+z) and column 1 on the left (-x), with
-- six spots for cubes before them. On either side a stone chest holds a cube behind its door, and beside each chest
-- stands the model of the shape that opens it; before the far door stands the model of the shape that opens that
-- door, turned as the floor is. Behind the far door is the portal.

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
  frieze { at = {0, 15, -2.5}, length = 66, height = 0.9 },
}
paving { at = {0, 0.03, (hallFront + hallBack) / 2}, size = {2 * hallHalf, hallFront - hallBack}, stone = 6, worn = 0.2 }
view "camTempleFront" { at = {0, 12, -36}, look = {0, 6, floorZ} }
zoom "templeInsideZoom" { at = {0, 1, -48}, size = {16, 2, 6}, from = "camTempleFront" }
jar "pot42" { at = {-12, 0, -36}, shards = {"pot42_1", "pot42_2", "pot42_3"}, from = "camTempleFront" }
jar "pot43" { at = {12.5, 0, -37}, shards = {"pot43_1", "pot43_2", "pot43_3"}, from = "camTempleFront" }

-- The building floor -------------------------------------------------------------------------------------------------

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
  -- Six spots before the floor, where a cube can wait.
  each(1, 6, function(s)
    return object("lastPuzzleExtraSpot" .. s) { at = {(s - 3.5) * pitch, 0, 14}, from = "camTempleInside",
      block { at = {0, -holderY, 0}, size = {4.4, 0.2, 4.4}, color = "stone", tone = 1.15 },
      box { at = {0, 0.21 - holderY, 0}, size = {3, 0.02, 3}, color = "bronze" } }
  end),
  -- The plinths of the models by the chests.
  object "empDoorCubeHolder1" { at = {-14, -holderY, -11}, block { size = {5.4, 2.4, 5.4}, color = "pale" }, shapeModel(meshCells, { at = {0, 2.7, 0}, step = 1.5 }) },
  object "empDoorCubeHolder2" { at = {14, -holderY, -11}, block { size = {5.4, 2.4, 5.4}, color = "pale" }, shapeModel(crossCells, { at = {0, 2.7, 0}, step = 1.5 }) },
}
-- The cubes that the floor holds at the start: the third on the first holder, the first on the sixth.
buildingCube("item_cube3", { at = {-pitch, holderY + 2, floorZ + pitch}, from = "building" })
buildingCube("item_cube1", { at = {pitch, holderY + 2, floorZ}, from = "building" })

-- Before the far door, the model of the final shape, turned as the floor is, its first row towards the court.
block { at = {0, 0, -93}, size = {5.6, 3, 5.6}, color = "pale" }
-- A step at the plinth's back holds the model's plate leant towards the hall, so its back row shows over the front.
block { at = {0, 3, -95.3}, size = {5.4, 2.05, 0.6}, color = "pale", bevel = 0.1 }
shapeModel(endCells, { at = {0, 4.4, -93}, step = 1.55, size = 0.68, tilt = 25 })
box { at = {0, 0.06, -88}, size = {0.6, 0.02, 6}, color = "gold" }

object "empCamTempleInside" { at = {0, 6, floorZ},
  view "camTempleInside" { at = {0, 34, 20}, look = {0, -6, -10} } }

-- The bells: each is a stone cover over a cube on its plinth, between two posts; its shape opens it, and it rises
-- up the posts to let the cube be taken. Low as they stand, they hide none of the floor from the side.
local function chest(side, doorName, cubeName, view)
  local x = side * 14
  local bell = 5.6
  return group {
    group { at = {x, 0, floorZ},
      block { size = {6.6, 0.4, 6.6}, color = "dark", tone = 1.2 },
      each({-1, 1}, function(end_) return group { at = {0, 0, end_ * 3.7}, pillar { size = {0.8, 13.5, 0.8}, color = "pale" } } end),
      block { at = {0, 13.5, 0}, size = {1.2, 0.6, 8.4}, color = "pale" },
      object(doorName) { at = {0, 0.4, 0}, slides = {0, 7, 0}, eased = true,
        block { at = {0, 0, 2.75}, size = {6, bell, 0.3}, color = "dark", tone = 1.3 },
        block { at = {0, 0, -2.75}, size = {6, bell, 0.3}, color = "dark", tone = 1.3 },
        block { at = {2.85, 0, 0}, size = {0.3, bell, 5.2}, color = "dark", tone = 1.3 },
        block { at = {-2.85, 0, 0}, size = {0.3, bell, 5.2}, color = "dark", tone = 1.3 },
        block { at = {0, bell, 0}, size = {6.2, 0.4, 6.2}, color = "stone", bevel = 0.12 },
        each({-1, 1}, function(face)
          return group { at = {face * 3.02, bell / 2, 0}, turn = -face * 90, glyph { sign = "square", size = 2.2, coat = 2, color = "trim" } }
        end),
        -- On the face towards the court, an eye: a tap on the cover looks at the floor from this side, through the
        -- posts. It rises with the cover, and so does that view: an open chest is no longer a place to look from.
        group { at = {0, bell / 2, 2.92}, turn = 180, glyph { sign = "eye", size = 2.4, weight = 0.16, coat = 2, color = "turquoise", glow = 0.2 } },
        group { at = {0, bell + 0.42, 0}, turn = {90, 0, 0}, glyph { sign = "eye", size = 2.6, weight = 0.16, coat = 2, color = "turquoise", glow = 0.2 } } },
    },
    buildingCube(cubeName, { at = {x, 0.4 + cubeSize / 2, floorZ}, from = view }),
  }
end
chest(-1, "leftDoorCube1", "item_cube4", "camLeftPiece")
chest(1, "rightDoorCube2", "item_cube5", "camRightPiece")
zoom "leftCenterZoom" { at = {-14, 3.5, floorZ}, size = {6.4, 7, 7}, from = "camTempleInside" }
zoom "rightCenterZoom" { at = {14, 3.5, floorZ}, size = {6.4, 7, 7}, from = "camTempleInside" }
view "camLeftPiece" { at = {-31, 10, floorZ}, look = {-4, 4, floorZ} }
view "camRightPiece" { at = {31, 10, floorZ}, look = {4, 4, floorZ} }
view "camLeftPieceAction" { at = {-29, 11, -62}, look = {-15, 3, floorZ} }
view "camRightPieceAction" { at = {29, 11, -62}, look = {15, 3, floorZ} }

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
view "camPortalDoorAction" { at = {7, 14, -80}, look = {0, 5.5, -101} }
zoom "portalZoom" { at = {0, 6, hallBack - 3}, size = {10, 12, 3}, from = "camPortalDoor" }

local roomBack = -150
group { at = {0, 0, (hallBack + roomBack) / 2},
  paving { at = {0, 0.03, 0}, size = {30, hallBack - roomBack}, stone = 5, worn = 0.1 },
  each({-1, 1}, function(side) return group { at = {side * 16, 0, 0}, turn = side * 90, wall { size = {hallBack - roomBack + 4, 18, 2.4}, course = 2.6 } } end),
}
group { at = {0, 0, roomBack}, turn = 180, wall { size = {36, 18, 2.4}, course = 2.6 }, sandDrift { at = {0, 0, -2.5}, length = 20, height = 1.2, reach = 2 } }
group { at = {0, 0, -136}, turn = 180,
  gatePortal { placed = "item_portalKeyPlaced", camera = "camPortal", energyFrom = "camPortal" } }
view "camPortal" { at = {0, 8, -118}, look = {0, 6.5, -136} }
view "camActionPortalGate" { at = {9, 10, -120}, look = {0, 7, -136} }
jar "pot50" { at = {-11, 0, -124}, shards = {"pot51_1", "pot51_2", "pot51_3"}, from = "camPortal" }
