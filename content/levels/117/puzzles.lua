-- The boards in the tower. Each is written around the middle of its face.

local gearPose = {0, 0, 0, -145, -200, -63, 17}

function gearItem(name)
  return function(o)
    return item(name) { at = o.at, from = o.from, pose = gearPose, gear { radius = 1.1, teeth = 12, color = "gold", glow = 0.15 } }
  end
end

-- The gears -------------------------------------------------------------------------------------------------------------

local pitch = 2.25
-- From the bottom up: the place, its small gear, the way it turns, and the floor that it stands for.
local gearRows = {
  { "GearBase", "SmallGear_05", -1, "B" }, { false, "SmallGear_01", 1, 0 }, { "Gear1st", "SmallGear_02", -1, 1 },
  { "Gear2nd", "SmallGear_03", 1, 2 }, { "GearTop", "SmallGear_04", -1, 3 },
}

-- What marks a floor, on its wall and beside its gear.
floorSign = piece({ floor = 0, size = 1 }, function(o)
  local below = o.floor == "B"
  return glyph { sign = below and "arrow" or o.floor, turn = {0, 0, below and 180 or 0}, size = o.size, color = "gold", glow = 0.3 }
end)

function gearBoard()
  return {
    each(gearRows, function(row, i)
      local place, small, way, floor = table.unpack(row)
      local wheel = { at = {0, 0, -0.15}, radius = 1.06, teeth = 12, axis = "x" }
      if place then wheel.color, wheel.turn = "gold", {0, 0, way < 0 and 15 or 0} end
      return group { at = {0, (i - 2.5) * pitch, 0},
        floorSign { at = {-2.3, 0, 0}, floor = floor, size = 1.2 },
        gear(small) { at = {1.9, 0, -0.15}, radius = 0.78, teeth = 9, axis = "-z", color = "iron", tone = 1.8 },
        place and {
          socket(place .. "_Target") { size = 1.5, from = "camGearPanel", touch = { size = {2.6, pitch, 1.6} },
                                       disc { radius = 0.25, depth = 0.6, sides = 8, color = "turquoise" } },
          object(place .. "_Rotation") { turns = {0, 0, 360 * way}, frames = 180, gear(place .. "_Place")(wheel) },
        } or gear "GearGround" (wheel),
      }
    end),
    group { at = {-2, -5.7, 0}, track { to = {4, 0} }, slider "ElevatorLever" { slides = {4, 0, 0}, from = "camGearPanel" } },
  }
end

-- The prisms ------------------------------------------------------------------------------------------------------------

local glyphs = {
  { points = regular(16, 0.5), color = "red" },
  { points = {{-0.54, -0.36}, {0, 0.6}, {0.54, -0.36}}, color = "blue" },
  { points = rectangle(0.9, 0.9), color = "green" },
}

local function print(number, size)
  return patch { points = glyphs[number].points, scale = {size, size, 1}, color = glyphs[number].color }
end

-- What a slot of that value shows, on a board of `count` glyphs: one glyph, or a second within the first.
local function picture(value, count)
  if value < count then return print(value + 1, 1.4) end
  local first, second = (value - count) // (count - 1), (value - count) % (count - 1)
  if second >= first then second = second + 1 end
  return { print(first + 1, 1.4), patch { points = glyphs[second + 1].points, scale = {0.72, 0.72, 1}, coat = 2, color = "white" },
           group { at = {0, 0, -0.07}, print(second + 1, 0.54) } }
end

-- Each prism rolls upwards: first to its face for one glyph, then to its face for two.
local function prisms(letter, count, from)
  return each(1, count * count, function(number)
    local function piece(value)
      local single = value < count
      local name = ("%s%d_%s_%d"):format(letter, number, single and "full" or "hole", single and value + 1 or value - count + 1)
      return object(name == "A3_full_2" and "A3_full_3" or name) { turn = {single and -90 or 180, 0, 0}, group { at = {0, 0, -0.88}, picture(value, count) } }
    end
    return group { at = cell(number - 1, count, count, 2.15),
      frame("Slot" .. letter .. number) { size = {1.85, 1.85}, width = 0.15, depth = 0.2, color = "bronze", from = from, touch = { size = {2.1, 2.1, 1.6} } },
      box("Prism" .. letter .. number) { at = {0, 0, 0.5}, size = 1.76, bevel = 0.08, color = "pale", basis = {0, 90, 0}, each(0, count * count - 1, piece) } }
  end)
end

local function glyphButtons(stem, count, from)
  return each(0, count, function(number)
    local at = {(number - count / 2) * 1.7, 0, 0}
    return button(stem .. number) { at = at, size = 1.5, from = from, color = number == 0 and "bronze" or "stone", sign = number == 0 and "anticlockwise",
                                    number > 0 and group { at = {0, 0, -0.55}, print(number, 0.9) } }
  end)
end

local function design(values, count, y)
  return mural { at = {0, y, 0}, size = {count * 1.4 + 0.3, count * 1.4 + 0.3}, each(values, function(value, i)
    return group { at = cell(i - 1, count, count, 1.4), scale = {0.78, 0.78, 1}, picture(value, count) }
  end) }
end

local function backing(height) return block { at = {0, -9, 1.25}, size = {8.2, 9 + height, 1.9}, shade = 0.2, color = "stone" } end

firstPrisms = object "GlyphPuzzleA" { backing(6.4), design({0, 1, 3, 2}, 2, 3.9),
  panel { at = {0, -1.9, 0}, size = {6, 7} },
  group { at = {0, -0.9, 0}, prisms("A", 2, "camB_Puzzle1") },
  group { at = {0, -4.3, 0}, glyphButtons("GlyphButton_", 2, "camB_Puzzle1") },
}

secondPrisms = object "GlyphPuzzleB" { backing(8), design({1, 7, 5, 0, 6, 4, 2, 3, 8}, 3, 5.3),
  panel "GlyphPuzzleBPanel1" { at = {0, -1, 0}, size = {6.6, 6.6}, prisms("B", 3, "camB_Puzzle2") },
  patch { at = {0, -5.9, 0.3}, points = rectangle(6, 1.9), color = "ink" },
  item "keyPickUp" { at = {0, -5.9, 0}, turn = {0, 0, 90}, pose = {0, 0, 0, -15, -13, -141, 15}, from = "camB_Puzzle2", key {} },
  plate "GlyphPuzzleBPanel2" { at = {0, -5.9, -0.35}, size = {7.4, 2.3}, color = "slate", slides = {0, -2.3, 0}, eased = true,
    group { at = {0, 0, -0.3}, glyphButtons("GlyphButtonB_", 3, "camB_Puzzle2") } },
  object "GlyphPuzzleBLock" { at = {0, -2.2, -1.4}, slides = {0, -12.4, 0}, eased = true, color = "iron", frame { size = {7.2, 9.6}, width = 0.35, depth = 0.3 },
    each(-3, 3, function(i) return tube { path = {{i * 0.95, -7, -0.1}, {i * 0.95, 4.9, -0.1}}, radius = 0.13, sides = 4 } end) },
}

-- The memory games ------------------------------------------------------------------------------------------------------

local buttonsAt = {0, -3.8, 0}

-- Tiles above, under lids that sink into the board; the lever in the middle; buttons below.
local function memoryGame(suffix, leverSuffix, columns, from, more)
  local step = 5 / columns
  local function grid(make) return each(0, columns * columns - 1, function(i) return make(suffix .. "_" .. i, cell(i, columns, columns, step)) end) end
  more.at = space.zero
  table.move({
    panel { size = {6.4, 13.8}, depth = 0.9 },
    group { at = {0, 3.8, 0}, frame { size = {5.1, 5.1}, width = 0.15, depth = 0.15, color = "pale" }, grid(function(name, at)
      return { tile("MemoryTile" .. name) { at = at, size = step - 0.3, depth = 0.2, color = "white", slides = {0, 0, -0.6}, frames = 8 },
               tile("MemoryDoor" .. name) { at = at, size = step - 0.12, depth = 0.5, color = "dark", sign = "eye", ink = "pale", slides = {0, 0, 0.6}, frames = 8 } }
    end) },
    track("MemoryLeverPanel" .. leverSuffix) { at = {-1.6, 0, 0}, to = {3.2, 0}, slider("MemoryLever" .. leverSuffix) { slides = {3.2, 0, 0}, from = from } },
    glyph { at = {2.7, 0, 0}, sign = "eye", size = 0.8, color = "gold" },
    object("MemoryPanel" .. suffix) { at = buttonsAt, grid(function(name, at)
      return button("MemoryButton" .. name) { at = at, size = step - 0.2, corners = 4, color = "gold", from = from }
    end) },
  }, 1, 5, #more + 1, more)
  return object("MemoryPuzzle" .. suffix)(more)
end

-- The lid over a game's buttons. It goes away through the wall.
local function lid(name, looks)
  return plate(name) { at = space.add(buttonsAt, {0, 0, -0.55}), size = {5.4, 5.4}, color = "iron", tone = 1.4,
                       motion = function(t) return {0, 0, 5.2 * phase(t, 0.2, 1) ^ 2} end, group { at = {0, 0, -0.3}, looks } }
end

local function hiddenGear(name, from)
  return group { at = {0, -3, 1.9}, socket { size = 3 }, gearItem(name) { at = {0, 0, -0.15}, from = from } }
end

local function mark(at, turn) return glyph { at = at, turn = {0, 0, turn}, sign = "chevron", size = 0.9, weight = 0.22, color = "red", glow = 0.5 } end

firstMemory = memoryGame("R", "R", 2, "camMemoryR", {})

secondMemory = object "MemoryPuzzlePlatformL" {
  memoryGame("L", "L", 3, "camMemoryL", { slides = {0, 9, 0}, eased = true }),
  lid("MemoryPuzzleLock", glyph { turn = {0, 0, -90}, sign = "arrow", size = 2.4, color = "pale" }),
  hiddenGear("GearPickUp_2", "camMemoryL"),
  object "MemoryTileL" { at = {0, 0, 1.9}, frame { size = {6, 13}, depth = 0.2, color = "dark" } },
}

-- Its buttons lie a quarter turn clockwise from its tiles: the red mark above the tiles is to the right of the buttons.
thirdMemory = object "MemoryPuzzleTop_platform" {
  memoryGame("Top", "3", 2, "camMemoryTop", { slides = {0, 9, 0}, eased = true,
    stroke { points = {{-2.5, 6.68}, {2.5, 6.68}}, width = 0.3, color = "red", glow = 0.4 },
    stroke { points = {{2.85, -1.4}, {2.85, -6.2}}, width = 0.3, color = "red", glow = 0.4 },
    mark({0, 7.1, -0.3}, 0), mark({3.45, -3.8, -0.3}, -90),
    glyph { at = {-2.7, -0.95, 0}, sign = "clockwise", size = 0.9, color = "red", glow = 0.5 } }),
  lid("MemoryPuzzleTopUnlock", socket "keyBase" { size = 2.2, sign = "key", touch = 0.4, from = "camMemoryTop",
                                                  insertedKey "keyPlaced" {} }),
  hiddenGear("GearPickUp_3", "camMemoryTop"),
}
