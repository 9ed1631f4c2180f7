-- The tower and its cab. Every floor is written as seen from the cab, whose viewpoint is over the origin.

local width, front, back = 34, -21, 21
local length = back - front
local boardAt, boardScale = 19.4, 0.8

local function floorAt(number) return space.add(towerAt, {0, number * storey, 0}) end

-- The ring of floor around the shaft.
local function gallery()
  local function slab(x, z, size)
    return group { at = {x, 0, z}, paving { size = size, stone = 7 }, box { at = {0, -0.8, 0}, size = {size[1], 1.6, size[2]}, color = "pale", tone = 0.9 } }
  end
  return { slab(0, 15.6, {width - 2, 10.8}), slab(-12.1, -5, {7.8, 30.4}), slab(12.1, -5, {7.8, 30.4}) }
end

-- `sign` is the floor's, `opening` that of its front wall.
local function hall(number, sign, opening, contents)
  local window = number >= 0 and {{9, 12, x = 6, y = 4}} or {}
  local function side(at, turn, long, openings, course)
    return wall { at = at, turn = turn, size = {long, storey, 2}, openings = openings, coping = false, course = course, color = number < 0 and "rock" or "stone" }
  end
  -- The shell casts no shadow, or the boards would stand in the dark.
  local shell = object("Hall" .. sign) { castsShadow = false, gallery(),
    side({0, 0, back + 1}, 0, width + 2, {}, 4.2), side({0, 0, front + 1}, 0, width + 2, { opening or nil }, 5),
    each({-1, 1}, function(way)
      return { side({way * width / 2, 0, 1}, -90, length - 2, window, 8),
               block { at = {way * (width / 2 + 0.3), 0, front + 0.6}, size = {3.6, storey, 3.6}, color = "pale", shade = 0.15 },
               block { at = {way * 10.6, 0, back - 0.2}, size = {1.6, storey, 1.2}, color = "pale", shade = 0.2 },
               banner { at = {way * 13.6, 17, back}, sign = "leaf", color = "leafDark" },
               lantern { at = {way * 13.4, 0, 16}, height = 6 } }
    end),
    block { at = {0, storey - 1.4, front}, size = {width + 5, 1.4, 2.4}, color = "pale" },
    frieze { at = {0, 20.5, back - 0.15}, length = 19, height = 1.3, mitred = true },
    disc { at = {0, 17, back}, radius = 1.9, depth = 0.4, color = "trim" }, floorSign { at = {0, 17, back - 0.4}, floor = sign, size = 2.2 },
    number >= 0 and litter { at = {0, 0, 15}, size = {28, 9}, count = 21 },
  }
  return group { at = floorAt(number), shell, contents }
end

-- A board against the back wall, with its viewpoint and the place to tap for it.
local function station(x, board, zoomName, viewName)
  return group { at = {x, 0, boardAt},
    group { at = {0, 7.4, 0}, scale = boardScale, board },
    view(viewName) { at = {0, 7.4, -9.9}, look = {0, 7.2, 0} },
    zoom(zoomName) { at = {0, 7, -1}, size = {7, 9, 0.5}, from = "camGroundFloor" } }
end

local function upperWindow()
  return { arch { at = {0, 5, front + 0.2}, opening = {9, 13} }, vines { at = {-10, 23, front - 0.1}, size = {5, 15} } }
end

hall(-1, "B", false, {
  station(-4.6, firstPrisms, "Basement1", "camB_Puzzle1"), station(4.6, secondPrisms, "Basement2", "camB_Puzzle2"),
  view "camB_Action2" { at = {2, 7.5, 7}, look = {4.6, 6.5, boardAt} },
  box { at = {0, -1.4, -5}, size = {18, 0.4, 32}, color = "dark" },
  jar "Pot23" { at = {-4.2, 0.1, 13}, scale = 0.7, style = 3, from = "camGroundFloor" },
  jar "Pot30" { at = {-7.4, 0.1, 16.6}, scale = 0.7, shards = 3, stem = "Pot3_", from = { "camGroundFloor", "camB_Puzzle1" } },
})

-- The column has a knocker on either side, under the count of its knocks, and rises out of its foot with the note in it.
hall(0, 0, {12, 15}, {
  doorway { at = {0, 0, front + 0.6}, opening = {12, 15}, sign = "portal" },
  vines { at = {-11.5, 23, front - 0.1}, size = {4, 17} }, vines { at = {11, 23, front - 0.1}, size = {5, 11} },
  group { at = {0, 0, 16.5},
    pillar "CollumnNoteBase" { size = {3.8, 7, 3.8} },
    each({{"L", -1, 2}, {"R", 1, 3}}, function(knocker)
      return object("NoteButton" .. knocker[1]) { at = {knocker[2] * 2.8, 5.6, -1}, from = "camGroundFloor", touch = 0.3, slides = {0, 0, 0.3},
        box { at = {0, 0, 0.4}, size = {2, 2.2, 0.8}, bevel = 0.15, color = "wood" }, ball { at = {0, 0.55, -0.1}, radius = 0.3, sides = 6, color = "bronze" },
        disc { at = {0, -0.1, -0.05}, radius = 0.72, hole = 0.48, depth = 0.25, sides = 12, color = "gold" },
        plate { at = {knocker[2] * 0.4, 1.9, 0.2}, size = {1.5, 1.6}, depth = 0.4, color = "pale", pips { at = {0, 0, -0.4}, count = knocker[3], size = 1.3 } } }
    end),
    object "CollumnNote" { at = {0, 7, 0}, slides = {0, 3.4, 0}, eased = true,
      column { height = 5.4, radius = 1.25 },
      lathe { turn = 180, profile = {{0, -3.5}, {1.5, -3.5}, {1.5, 0}, {0, 0}}, arc = {75, 285}, sides = 7, color = "bronze" },
      note "note3" { at = {0, -1.8, -0.85}, from = "camNote3" } },
    zoom "Note3Zoom" { at = {0, 9, -2}, size = {4, 4, 0.5}, from = "camGroundFloor" },
    view "camViaNote" { at = {0, 8.5, -11} },
    view "camNote3" { at = {0, 9, -7.5}, look = {0, 8.6, 0} },
  },
  each({-1, 1}, function(side) return statue { at = {side * 7, 0, 18.4}, height = 10 } end),
  jar "Pot31" { at = {-5, 0.1, 13.6}, shards = 3, from = "camGroundFloor" },
  view "camGroundFloorFixed" { at = {0, 7, 0} },
})

hall(1, 1, {9, 12, y = 5}, { upperWindow(),
  station(4.6, firstMemory, "MemoryR", "camMemoryR"), station(-4.6, secondMemory, "MemoryL", "camMemoryL"),
  view "camMemoryAction" { at = {-2, 7.5, 7}, look = {-4.6, 6, boardAt} },
  vines { at = {8.6, 19, back - 0.1}, size = {2, 9} },
  jar "Pot32" { at = {-7.4, 0.1, 16.4}, scale = 0.7, shards = 3, from = { "camGroundFloor", "camMemoryL" } },
})

hall(2, 2, {9, 12, y = 5}, { upperWindow(),
  station(0, thirdMemory, "MemoryTop", "camMemoryTop"),
  each({-1, 1}, function(side) return { column { at = {side * 6.6, 0, 19}, height = 15, radius = 1 }, vines { at = {side * 5, 19, back - 0.1}, size = {3, 8} } } end),
  jar "Pot40" { at = {5.2, 0.1, 15.4}, from = "camGroundFloor" },
})

-- The top is open on every side.
group { at = floorAt(3), object "Lookout" { castsShadow = false, gallery() },
  each({-1, 1}, function(side)
    return { balustrade { at = {side * width / 2, 0, 1}, turn = 90, length = length - 4 }, balustrade { at = {0, 0, 1 + side * length / 2}, length = width - 4 },
             each({front + 1, back + 1}, function(z) return column { at = {side * (width / 2 - 0.5), 0, z}, height = 21, radius = 1.5 } end) }
  end),
  roof "Roof" { at = {0, 21, 1}, castsShadow = false, size = {width + 2, 20, length + 2}, style = "pyramid" },
  litter { at = {0, 0, 15}, size = {28, 9}, count = 30 },
  group { at = {0, 0, 17},
    arch { at = {0, 0, 1.5}, opening = {6, 12}, width = 1.4 },
    pillar "PortalKeyPedastal" { size = {2.2, 5.4, 2.2},
      item "portalKeyPickUp" { at = {0, 6.6, 0}, pose = {0, 0, 0, -30, 39, -71, 7.5}, from = "camPortalKey", portalKey {} } },
    -- The portal is behind the player in the cab, who can turn all the way round up here.
    plate { at = {0, 3.2, -1.1}, size = {3.4, 1.4}, depth = 0.3, color = "trim", group { at = {0, 0, -0.3},
      glyph { at = {-0.75, 0, 0}, sign = "portal", size = 1.1, color = "gold", glow = 0.3 },
      glyph { at = {0.8, 0, 0}, sign = "turnBack", size = 1.1, color = "gold", glow = 0.3 } } },
    zoom "PortalKeyZoom" { at = {0, 7, -2}, size = {7, 8, 0.5}, from = "camGroundFloor" },
    view "camPortalKey" { at = {0, 8, -8}, look = {0, 6.4, 0} },
  },
  jar "Pot41" { at = {-6.4, 0.1, 16}, from = "camGroundFloor" },
  jar "Pot42" { at = {6.6, 0.1, 16.4}, from = "camGroundFloor" },
}

-- The rails that the cab climbs.
object "Cube" { at = floorAt(-1), each({-1, 1}, function(side)
  return each({-12, 3}, function(z) return block { at = {side * 8.5, 0, z}, size = {0.7, 4 * storey + 21, 0.9}, bevel = 0, color = "bronze" } end)
end) }

-- The script stops the cab at frames 0, 25, 50, 75 and 100.
local function climb(t) return {0, 4 * storey * math.min(1, t * 101 / 100), 0} end

object "Elevator" { at = floorAt(-1), motion = climb, frames = 101,
  each(0, 13, function(i) return box { at = {0, -0.3, -17.9 + i * 2.08}, size = {16, 0.7, 2}, color = "wood", tone = 0.86 + i % 3 * 0.06 } end),
  box { at = {0, -0.7, -4.4}, size = {16.2, 0.6, 29.2}, color = "bark" },
  each({-1, 1}, function(side)
    return { tube { path = {{side * 7.6, 0, -15}, {side * 7.6, 3, -15}, {side * 7.6, 3, 9.4}, {side * 7.6, 0, 9.4}}, radius = 0.2, color = "bronze" },
             each({-9, -3, 3}, function(z) return cylinder { at = {side * 7.6, 0, z}, radius = 0.18, height = 3, sides = 5, color = "bronze" } end) }
  end),
  view "camGroundFloor" { at = {0, 7, 0} },
  frustum { at = {0, 0, 8.2}, size = {2.4, 2.4, 2.2}, color = "bark" },
  panel "GearPanel" { at = {0, 2.7, 7.6}, turn = {56, 0, 0}, scale = 0.4, size = {7, 14}, depth = 1, gearBoard() },
  zoom "GearZoom" { around = "GearPanel", margin = 0.1, from = "camGroundFloor" },
  view "camGearPanel" { facing = "GearPanel", distance = 5 },
  portal "portal" { at = {0, 0, -16.2}, turn = 180, scale = 0.7, from = "camGroundFloor" },
  view "camThroughPortal" { facing = "portalEnergy", distance = 1 },
}
