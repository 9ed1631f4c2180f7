-- A sun temple on a headland. The forecourt has the beam and the chest; a wall with three doors closes the hall, and
-- behind it lie the left court, the way to the portal and the right court. The crystals rise from behind the courts.
-- It is written facing +z and turned round as a whole: so the beam's tiller follows the finger, up and down too.

theme "sunset" { sun = {22, 32} }

-- The beam can only clear the hall's wall, and reach the left crystal, when that is near the top of its travel.
hallHeight, crystalLow, crystalTravel = 17, 13.5, 20
courtX, courtZ, crystalZ = 27, 62, 22
lensPlace = {17, 15, -14}

weightPose = {0.2, -0.09, 0.01, 4, -51, 182, 12.5}

-- Stands on its origin, and stacks.
weight = piece({}, function()
  return { lathe { sides = 10, color = "gold", glow = 0.1, profile = {{0, 0}, {0.7, 0}, {0.88, 0.2}, {0.88, 0.5}, {0.7, 0.7}, {0, 0.7}} },
           cylinder { at = {0, 0.27, 0}, radius = 0.91, height = 0.16, sides = 10, color = "turquoise" },
           disc { at = {0, 0.85, 0.08}, radius = 0.36, hole = 0.2, depth = 0.16, bevel = 0.04, sides = 10, color = "bronze" } }
end)

function looseWeight(number, at, from)
  return group { at = at, pillar { size = {1.9, 2.4, 1.9} },
    item("weightPickUp" .. number) { at = {0, 2.4, 0}, pose = weightPose, touch = 0.7, from = from, weight { scale = 1.25 } } }
end

include "levels/121/land"
include "levels/121/courts"

-- The forecourt ---------------------------------------------------------------------------------------------------------

local laser = group { at = {-19, 0, -20},
  cylinder "LaserPlatformL02" { radius = 5.5, height = 0.8, sides = 12, bevel = 0.2, color = "stone" },
  cylinder "LaserPlatoeL02" { at = {0, 0.8, 0}, radius = 3.8, height = 0.7, sides = 12, bevel = 0.2, color = "pale" },
  lathe "Laser" { at = {0, 1.5, 0}, sides = 10, color = "bronze", profile = {{2, 0}, {0.9, 1}, {0.7, 4}, {1.5, 5.2}, {1.5, 5.6}, {0, 5.6}} },
  object "LaserSphere" { at = {0, 8, 0}, turn = {-8, -16, 0},
    ball { radius = 1.5, color = "gold" },
    disc { at = {0, 0, 1.4}, radius = 2, hole = 1.6, depth = 0.3, color = "bronze" },
    tube { path = {{0, 0, 1}, {0, 0, 3.6}}, radii = {0.9, 0.55}, sides = 8, color = "bronze" },
    gem { at = {0, 0, 3.8}, turn = {90, 0, 0}, size = 1.3, color = "orange", glow = 0.9 },
    -- On its back, a stone boss with the four ways that the sphere turns when the view is dragged; nothing here is a grip.
    tube { path = {{0, 0, -1}, {0, -0.5, -3.2}}, radius = 0.2, color = "stone" },
    group { at = {0, -0.44, -3.2}, turn = {-8, 0, 0}, disc { radius = 1.35, depth = 0.12, sides = 16, color = "pale" },
      disc { at = {0, 0, -0.12}, radius = 0.42, depth = 0.1, sides = 10, color = "stone" },
      each(0, 3, function(i) return glyph { at = clock(i * 90, 0.95, -0.14), turn = {0, 0, -i * 90}, sign = "chevron", size = 0.55, weight = 0.16, color = "dark" } end) },
    beam "laserBeam0" { turn = -90, radius = 0.34 } },
  zoom "zoomLaser" { at = {0, 6, 0}, size = {11, 13, 8}, from = "camMain" },
  view "camLaser" { at = {3, 12.5, -16}, look = {-3, 15, 40} },
}

local chest = group { at = {lensPlace[1], 0, lensPlace[3]},
  object "portalKeyChestFrame" {
    cylinder { radius = 5.5, height = 0.8, sides = 12, bevel = 0.2, color = "stone" }, pillar { at = {0, 0.8, 0}, size = {4.4, 2.6, 4} } },
  object "portalKeyChest" { at = {0, 8, 0}, slides = {0, -4.6, 0}, eased = true,
    cylinder { at = {0, -6, 0}, radius = 1.2, height = 6, sides = 10, color = "bronze" },
    block { size = {4.6, 0.5, 3.8}, color = "bronze" }, block { at = {0, 0.5, 0.9}, size = {4, 3.4, 1.6}, color = "slate" },
    each({-1, 1}, function(side) return block { at = {side * 1.9, 0.5, 0}, size = {0.6, 3.4, 3.5}, color = "pale" } end),
    frustum { at = {0, 3.9, 0}, size = {5.2, 1.3, 4.4}, taper = 0.3, color = "trim" },
    plate "chestDoor" { at = {0, 2.2, -1.45}, size = {3.3, 3.4}, depth = 0.2, color = "gold", turns = {-100, 0, 0}, about = {0, -1.7, 0}, eased = true,
      glyph { at = {0, 0, -0.2}, sign = "portal", size = 2.2, color = "bronze" } },
    item "portalKeyPickUp" { at = {0, 2.1, -0.6}, pose = {0, 0, 0, -15, 140, -124, 7.5}, from = "camPortalKey", portalKey {} },
    disc { at = {0, lensPlace[2] - 8, 0.2}, radius = 2.1, hole = 1.7, depth = 0.4, color = "gold" },
    gem "ReceiverLens" { at = {0, lensPlace[2] - 8, 0}, size = 2.2, color = "white", glow = 0.2, object "ReceiverTrigger" { touch = { radius = 2.2 } } } },
  zoom "zoomPortalKey" { at = {0, 9, 0}, size = {11, 18, 8}, from = "camMain" },
  view "camPortalKey" { at = {-1, 8, -17}, look = {0, 7.6, 0} },
  view "camPortalKeyCinematic" { at = {-6, 9, -24}, look = {1, 12, 0} },
  looseWeight(2, {3.8, 0, -4.6}, "camPortalKey"),
  jar "Pot13" { at = {-5, 0, -4}, shards = { "Pot11_3", "Pot11_1", "Pot11_4" }, from = "camPortalKey" },
}

local forecourt = {
  view "camMain" { at = {0, 9.5, -64}, look = {0, 10, 0} },
  trail { points = {{1, -70}, {-1, -44}, {0, -16}}, width = 7 },
  trail { points = {{-4, -34}, {-15, -24}}, width = 4 }, trail { points = {{4, -32}, {14, -20}}, width = 4 },
  each({-1, 1}, function(side)
    return { meadow { at = {side * 11, 0, -44}, size = {12, 22}, count = 14, blossoms = {"orange", "yellow", "violet"} },
             meadow { at = {side * 32, 0, -6}, size = {16, 44}, count = 12, blossoms = {"orange", "yellow", "violet"} } }
  end),
  looseWeight(1, {-5.8, 0, -43}, "camMain"),
  jar "Pot10" { at = {5.6, 0, -44}, shards = 3, stem = "Pot1_", from = "camMain" },
  laser, chest,
}

-- The hall of three doors -----------------------------------------------------------------------------------------------

-- The knobs' way, which the finger drags a unit for.
local doorSigns, knobWay = { "spiral", "portal", "mountain" }, 2

-- They swing inwards, away from the way that the player takes. Behind each door's hinged side, a sheet hides the court
-- behind its seam with the doorway's post from the forecourt; it swings with the door, so that an open door leaves it
-- inside the post.
local function hallDoor(name, index, extras)
  local hinge = index == 1 and 1 or -1
  return group { at = {(index - 2) * 13, 0, 24}, doorway { opening = {8, 12}, depth = 3.4, sign = doorSigns[index] },
    door(name) { sign = doorSigns[index], turns = hinge * 95, about = {hinge * 3.9, 0, 0.5}, extras,
      doorSeal(name .. "Seal") { at = {0, 0, 1.5}, height = 14, side = hinge } } }
end

-- A slab with the slider on one face and the selector on the other.
local spinner = object "spinner" { at = {0, 4.6, 0}, turn = {40, 0, 0}, turns = {180, 0, 0}, eased = true,
  box { size = {6.4, 3.8, 0.8}, bevel = 0.2, color = "slate" },
  group { at = {0, 0, -0.4}, track { at = {-knobWay / 2, -0.6, 0}, to = {knobWay, 0} },
    glyph { at = {0, 0.95, 0}, turn = {0, 0, -90}, sign = "arrow", size = 1.2, color = "gold" },
    slider "sliderHandle" { at = {-knobWay / 2, -0.6, 0}, slides = {knobWay, 0, 0}, from = "camTriPuzzle" } },
  group { at = {0, 0, 0.4}, turn = {180, 0, 0}, track { at = {-knobWay / 2, -0.7, 0}, to = {knobWay, 0}, stops = 3 },
    each(doorSigns, function(sign, i) return glyph { at = {(i - 2) * knobWay / 2, 0.9, 0}, sign = sign, size = 0.85, color = "gold", glow = 0.3 } end),
    slider "spinnerHandle" { at = {-knobWay / 2, -0.7, 0}, slides = {knobWay, 0, 0}, from = "camTriPuzzle" } },
}

local hall = {
  paving { at = {0, 0, 4}, size = {42, 40}, stone = 6, worn = 0.02 },
  column "Column1" { at = {-7.5, 0, -14}, height = 13 }, column "Column2" { at = {7.5, 0, -14}, height = 13 },
  each({-1, 1}, function(side)
    return { ball { at = {side * 7.5, 14, -14}, radius = 1.1, sides = 10, color = "pale" }, brazier { at = {side * 6.5, 0, 19} },
             balustrade { at = {side * 21, 0, 8}, turn = 90, length = 28 }, banner { at = {side * 25, 15, 22.9}, size = {3.4, 9}, color = "red" },
             vines { at = {side * 34, hallHeight, 22.9}, size = {7, 11} }, tower { at = {side * 51, 0, 24}, height = 27, radius = 5 },
             bush { at = {side * 27, 0, 20}, size = 5 }, bush { at = {side * 38, 0, 20}, size = 6 } }
  end),
  wall "Cube" { at = {0, 0, 24}, size = {96, hallHeight, 2}, course = 4.25, openings = {{8, 12, x = -13}, {8, 12}, {8, 12, x = 13}}, solid = true },
  -- The sun's own sign, over the middle door.
  group { at = {0, hallHeight + 0.8, 24},
    each(0, 2, function(i) return block { at = {0, i * 1.5, 0}, size = {13 - i * 3.4, 1.5, 2.4}, color = "pale" } end),
    disc { at = {0, 9.5, 0.4}, radius = 3.4, depth = 0.8, bevel = 0.3, color = "gold", glow = 0.4 },
    each(0, 11, function(i)
      return prism { at = {0, 9.5, 0}, turn = {0, 0, i * 30}, points = {{-0.7, 3.3}, {0, 6 - i % 2}, {0.7, 3.3}}, depth = 0.4, color = "orange", glow = 0.3 }
    end) },
  hallDoor("doorTriL", 1), hallDoor("doorTriM", 2),
  hallDoor("doorTriR", 3, { note "note1" { at = {0, 4.6, -0.65}, turn = {0, 0, 8}, scale = 1.3, from = "camTriRoom" },
                            object "note1Col" { touch = { at = {0, 4.6, -0.6}, size = {5, 5, 0.5} }, forward = "note1", from = "camTriRoom" } }),

  zoom "zoomTriRoom" { at = {0, 9, -14}, size = {18, 20, 2}, from = "camMain" },
  view "viaTriRoom1" { at = {0, 8.5, -30} },
  view "camTriRoom" { at = {0, 9.5, -15}, look = {0, 8.5, 24} },
  object "spinnerStand" { at = {0, 0, 4}, spinner,
    cylinder { radius = 5.6, height = 0.5, sides = 16, bevel = 0.15, color = "pale" },
    tube { path = {{-4, 4.6, 0}, {4, 4.6, 0}}, radius = 0.25, color = "bronze" },
    each({-1, 1}, function(side) return pillar { at = {side * 4.2, 0.5, 0}, size = {1, 5, 1.4} } end) },
  zoom "zoomTriPuzzle" { at = {0, 3.2, 4}, size = {9.6, 6.4, 3}, from = "camTriRoom" },
  view "camTriPuzzle" { at = {0, 10.5, -7.5}, look = {0, 6.4, 5} },
  view "camTriPuzzleCinemaL" { at = {-5, 8, 0}, look = {-13, 8, 24} },
  view "camTriPuzzleCinemaR" { at = {5, 8, 0}, look = {13, 8, 24} },
  zoom "zoomLroom" { at = {-13, 8, 21}, size = {12, 16, 1}, from = "camTriRoom" },
  zoom "zoomRroom" { at = {13, 8, 21}, size = {12, 16, 1}, from = "camTriRoom" },
  zoom "zoomPortal" { at = {0, 9, 21}, size = {11, 14, 1}, from = { "camTriRoom", "camTriPuzzle" } },
  view "viaLroom1" { at = {-12.5, 8, 24.5}, turn = -24 }, view "viaRroom1" { at = {12.5, 8, 24.5}, turn = 24 },
  jar "Pot20" { at = {-9, 0.1, 6}, stem = "Pot2_", from = "camTriRoom" },
}

-- The way to the portal -------------------------------------------------------------------------------------------------

local way = {
  view "viaPortal1" { at = {0, 9.5, 10} }, view "viaPortal2" { at = {0, 7.5, 26} }, view "viaPortal3" { at = {0, 7.5, 60} },
  paving { at = {0, 0, 58}, size = {10, 66}, worn = 0.04 },
  each({-1, 1}, function(side)
    return { balustrade { at = {side * 6.5, 0, 48}, turn = 90, length = 28 }, obelisk { at = {side * 10, 0, 106}, height = 22 }, brazier { at = {side * 7.5, 0, 94} } }
  end),
  view "camPortal" { at = {0, 8, 77}, look = {0, 6.8, 102} },
  portal "portal" { at = {0, 0, 102}, from = "camPortal" },
  view "camThroughPortal" { facing = "portalEnergy", distance = 1 },
  jar "Pot41" { at = {-4.2, 0.1, 90}, from = "camPortal" },
}

group { turn = 180, land, forecourt, hall, leftCourt, rightCourt, way, spade "SpadeInventory" { at = {0, -8, 0} } }
