-- The first temple: a court with the printer and three pads, and behind it a hall whose roof bears the telescope.

local roofHeight = 18

-- What the lintel tells: the four pages printed one after another, each straight onto the empty base, open the eye door.
local function pagesRule()
  local function printedPage(x)
    return group { at = {x, 0, 0},
      glyph { at = {0, 0.62, 0}, sign = "page", size = 0.95, weight = 0.1, coat = 2, color = "paper", glow = 0.4 },
      glyph { at = {0, -0.14, 0}, turn = {0, 0, 180}, sign = "arrow", size = 0.46, coat = 2, color = "white" },
      patch { at = {0, -0.62, 0}, points = rectangle(1.05, 0.3), coat = 2, color = "turquoise", glow = 0.2 },
      patch { at = {0, -0.46, 0}, points = rectangle(0.6, 0.06), coat = 3, color = "black" } }
  end
  return mural { at = {0, 0, -0.05}, size = {9.2, 2.5}, depth = 0.2, face = "slate", border = "bronze",
    each(0, 3, function(i) return printedPage(-3.8 + i * 1.6) end),
    each(0, 2, function(i) return glyph { at = {-3 + i * 1.6, 0.1, 0}, turn = {0, 0, -90}, sign = "chevron", size = 0.5, coat = 2, color = "pale" } end),
    glyph { at = {2.22, 0.1, 0}, sign = "equals", size = 0.5, coat = 2, color = "pale" },
    -- The door, half sunk into its frame, the way it opens.
    group { at = {3.48, 0.05, 0},
      patch { points = rectangle(1.05, 1.55), coat = 2, color = "black" },
      patch { at = {0, -0.42, 0}, points = rectangle(0.95, 0.7), coat = 3, color = "dark", tone = 1.25 },
      glyph { at = {0, -0.3, 0}, sign = "eye", size = 0.55, weight = 0.1, coat = 4, color = "gold" },
      stroke { points = {{-0.6, -0.8}, {-0.6, 0.82}, {0.6, 0.82}, {0.6, -0.8}}, width = 0.1, coat = 4, color = "pale" },
      glyph { at = {0, 0.45, 0}, turn = {0, 0, 180}, sign = "arrow", size = 0.42, coat = 4, color = "white" } } }
end

local printer = object "PrinterBase" { at = {-11.5, 0, 24}, turn = -32,
  block { size = {9, 6.4, 5}, color = "dark", tone = 1.2 },
  each({-1, 1}, function(side) return block { at = {side * 3.4, 6.4, 0}, size = {1.4, 7, 3}, color = "stone" } end),
  block { at = {0, 13.4, 0}, size = {9.8, 3, 4}, color = "pale", group { at = {0, 1.5, -2}, pagesRule() } },
  block "PrinterCubeBase" { at = {0, 6.4, -0.6}, size = {3.4, 0.6, 3.2}, color = "turquoise", slides = {0, 0.5, 0}, from = "camTemple1Printer",
    touch = { at = {0, 1.4, 0.9}, size = {4.4, 3, 1} },
    flat { at = {0, 0.6, 0}, patch { points = rectangle(2, 2), color = "black" } },
    item "CubeKeyPlaced" { at = {0, 1.45, 0}, pose = cubePose, from = "camTemple1Printer", cube { stem = "CubeCode_" } } },
  -- A hood comes down over the cube, and the ram after it.
  block "PrinterJaw" { at = {0, 10.6, -0.6}, size = {3.2, 2.4, 3}, color = "bronze", slides = {0, -3.1, 0}, eased = true,
    pattern { at = {0, 1.2, -1.5}, rows = {"###", "###", "###"}, step = 0.6, corners = 4 } },
  cylinder "PrinterPressurePlate" { at = {0, 13, -0.6}, radius = 0.7, height = 5, sides = 8, color = "gold", slides = {0, -3.1, 0}, eased = true,
    cylinder { at = {0, 5, 0}, radius = 1.6, height = 0.6, sides = 8, color = "bronze" } },
  panel "PrinterPanel" { at = {0, 3.5, -3.6}, turn = {22, 0, 0}, size = {7.2, 4.9},
    each(0, 8, function(k)
      return button("PrinterButton_" .. k) { at = space.add(cell(k, 3, 3, 1.5), {-1.1, 0, 0}), size = 1.3, corners = 4, color = "iron", from = "camTemple1Printer" }
    end),
    button "PrinterButtonPrint" { at = {2.4, 0, 0}, size = 1.8, corners = 10, color = "turquoise", from = "camTemple1Printer",
      glyph { at = {0, 0, -0.55}, turn = {0, 0, 180}, sign = "arrow", size = 1.1, color = "white" } } },
}

local function slotAndPad(number)
  local side = number - 3
  return {
    lectern { at = {side * 3.5, 3, 38}, size = {2.5, 2.5}, height = 3, slope = 45,
      socket("TeleCtrl" .. number .. "Target") { size = 1.9, corners = 4, touch = 0.3, from = "camTemple1TeleCtrl",
        pattern { at = {0, 0, -0.1}, rows = {"...", "...", "..."}, off = "bronze", step = 0.5, corners = 4 } },
      item("Teleport" .. number .. "KeyPlaced") { at = {0, 0, -1}, pose = cubePose, touch = 0.3, from = "camTemple1TeleCtrl", cube { stem = "CubeCode" .. number .. "_" },
        slides = {0, 0, 1.3}, eased = true } },
    flat { at = {0, 0.15, 0}, stroke { points = {{side * 3.5, 39}, {side * 3.5, 43}, {side * 8.5, 48}}, width = 0.5, color = "turquoise" } },
    group { at = {side * 8.5, 0, 51},
      pad("Teleport" .. number) {}, padLight("TeleportParticles" .. number) {},
      zoom("Platoe" .. number .. "Zoom") { at = {0, 5.5, 0}, size = {7, 10, 4}, from = "camTemple1TeleCtrl" },
      -- On the way through, the pad is seen from before it.
      view("camPlatoe" .. number .. "Teleport") { at = {0, 8, -9}, look = {0, 3, 0} } },
  }
end

-- Its door says what opens it: the four pages that the telescope finds.
local noteShrine = group { at = {-19, 0, 47}, turn = -45,
  each({-1, 1}, function(side) return block { at = {side * 4.2, 0, 3.2}, size = {1.2, 11, 8}, color = "stone" } end),
  block { at = {0, 0, 7}, size = {8, 11, 1}, color = "dark" }, block { at = {0, 11, 3.2}, size = {10.4, 1.4, 9}, color = "pale" },
  block "TeleportNoteDoor" { size = {7.4, 11, 0.8}, color = "dark", tone = 1.25, slides = {0, -11.1, 0}, eased = true,
    glyph { at = {0, 8.4, -0.4}, sign = "eye", size = 2.6, color = "gold" },
    each(0, 3, function(i) return glyph { at = {(i - 1.5) * 1.6, 5.4, -0.4}, sign = "page", size = 1.4, color = "paper" } end) },
  pad "TeleportNote1" { at = {0, -0.8, 3.4}, horns = false, slides = {0, 0.8, 0},
    zoom "TeleportNoteZoom" { at = {0, 5.5, -2}, size = {7, 10, 3}, from = "camTemple1TeleCtrl" } },
  padLight "TeleportParticles6" { at = {0, 0, 3.4} },
  view "camTeleportNote" { at = {0, 7.5, -14}, look = {0, 4.5, 3.4} },
  view "camTeleportNoteCinema" { at = {1, 7, -14}, look = {0, 6, 0} },
}

-- It looks back towards the stairs, so that the ball rolls the way the finger goes.
local telescope = object "TelescopePlatform" { at = {10, roofHeight, 76}, turn = 160,
  cylinder { radius = 6, height = 0.5, sides = 12, color = "pale" },
  frustum { at = {0, 0.5, 1.6}, size = {4, 11, 2.4}, taper = 0.6, color = "dark", tone = 1.2 },
  -- Towards the mountain in the east.
  group { at = {0, 12.6, 1.6}, turn = {0, -160, -78},
    lathe { sides = 10, color = "gold", profile = {{0, -5}, {0.5, -5}, {0.6, -2.4}, {1.1, -2.3}, {1.2, 2}, {1.7, 2.1}, {1.8, 6.4}, {0, 6.2}} },
    each({-1, 5.2}, function(y) return cylinder { at = {0, y, 0}, radius = y < 0 and 1.35 or 1.95, height = 0.8, sides = 10, color = "turquoise" } end) },
  disc { at = {0, 7.7, 0.5}, radius = 3.6, hole = 3.1, depth = 0.8, sides = 20, color = "bronze" },
  disc { at = {0, 7.7, 0.5}, radius = 3.2, depth = 0.3, sides = 20, color = "slate" },
  -- Turned over, as its camera is.
  patch "TelescopeViewer" { at = {0, 7.7, 0}, turn = {0, 0, 180}, points = regular(20, 3.2), color = "white", castsShadow = false,
    material = { name = "Telescope", shader = "Unlit", shows = "TelescopeViewerCamera" } },
  lectern "TelescopeCtrlPanel" { at = {0, 2.6, -1.8}, size = {4.6, 4.2}, height = 2.1, slope = 45,
    each({0, 90, 180, 270}, function(turn) return glyph { at = {1.85 * sin(turn), 1.65 * cos(turn), 0}, turn = {0, 0, -turn}, sign = "chevron", size = 0.7, color = "gold" } end),
    ball "TelescopeSphere" { radius = 1.3, sides = 10, color = "turquoise", touch = { radius = 1.8 }, from = "camTelescopeViewer",
      each({{0, 0, 0}, {90, 0, 0}, {0, 0, 90}}, function(turn) return lathe { turn = turn, sides = 10, profile = {{1.34, -0.1}, {1.34, 0.1}}, color = "gold" } end) } },
  view "camTelescopeViewer" { at = {0, 7.6, -10}, look = {0, 6.2, 0} },
}

view "camViaTemple1" { at = {15, 8, -92}, turn = 8 }
group { at = {16, 0, -78},
  object "Temple1" {
    wall { size = {52, 12, 2}, openings = {{10, 12}}, course = 4, coping = false }, doorway { opening = {10, 13}, sign = "flame" },
    each({-1, 1}, function(side) return wall { at = {side * 26, 0, 29}, turn = 90, size = {56, 8, 2}, course = 4, ruin = 0.3 } end),
    wall { at = {0, 0, 59}, size = {52, roofHeight - 0.8, 2}, course = 4.3, coping = false },
    block { at = {0, 0, 73}, size = {51, roofHeight - 0.8, 26}, color = "stone", shade = 0.3 },
    block { at = {0, roofHeight - 0.8, 72}, size = {54, 0.8, 29}, color = "pale" },
    each(-1, 1, function(i) return banner { at = {i * 8.5, 16.6, 57.9}, size = {3.4, 6}, sign = temples[i + 2].sign, color = temples[i + 2].color } end),
    each({-21, -13, 13, 21}, function(x) return banner { at = {x, 11, -1.1}, size = {2.6, 7}, sign = "flame" } end),
    vines { at = {-17, 12, -1.1}, size = {4, 8} }, bush { at = {-12, 0, -4} }, bush { at = {13, 0, -4}, size = 5 },
    stairs { at = {19, 0, 26}, size = {7, roofHeight, 32} },
    brazier { at = {13, 0, 25} }, brazier { at = {-7, 0, -4} }, brazier { at = {7, 0, -4} },
  },
  paving "TempleFloor" { at = {0, 0, 29}, size = {50, 58}, stone = 6.5 },
  -- Rings cut into the floor, worn to the colour of the stone around them.
  flat { at = {0, 0.14, 20}, color = "stone", tone = 0.86,
    disc "Circle" { radius = 5, hole = 4.6, depth = 0.02, bevel = 0, sides = 24 }, disc { radius = 3.4, hole = 3.15, depth = 0.02, bevel = 0, sides = 24 },
    each(0, 7, function(i) return stroke { points = { clock(i * 45 + 22.5, 3.4), clock(i * 45 + 22.5, 4.6) }, width = 0.18 } end) },
  zoom "Temple1Zoom" { at = {0, 9, -2}, size = {22, 20, 2}, from = "camPlatoe1" },
  view "camTemple1" { at = {0, 8, 2}, look = {0, 8, 50} },
  jar "Pot20" { at = {7, 0.1, 24}, stem = "Pot2_", from = "camTemple1" },

  printer,
  zoom "Temple1PrinterZoom" { around = "PrinterBase", from = "camTemple1" },
  view "camTemple1Printer" { facing = "PrinterPanel", distance = 14, pitch = -8, shift = {0, 5, 0} },

  each(2, 4, slotAndPad),
  zoom "Temple1TeleCtrlZoom" { at = {0, 6, 42}, size = {19, 13, 8}, from = "camTemple1" },
  view "camTemple1TeleCtrl" { at = {0, 9.5, 25.5}, look = {0, 5.5, 45} },
  noteShrine,

  zoom "Temple1RoofZoom" { at = {19, 10, 40}, size = {10, 22, 30}, from = "camTemple1" },
  view "camViaT1Stairs0" { at = {12, 8.5, 15}, turn = 25 },
  view "camViaT1Stairs1" { at = {19, 9.5, 27}, turn = {-12, 0, 0} },
  view "camViaT1Stairs2" { at = {19, 20, 45}, turn = {-8, -5, 0} },
  view "camViaT1Stairs3" { at = {14, 26, 54}, turn = -15 },
  view "camTemple1Roof" { at = {0, roofHeight + 9, 52}, look = {4, roofHeight + 7, 80} },
  group { at = {0, roofHeight, 0},
    paving { at = {4, 0, 72}, size = {36, 26}, stone = 6.5 }, balustrade { at = {2, 0, 85.6}, length = 26 },
    group { at = {-3, 0, 80}, pad "Teleport5" {}, padLight "TeleportParticles5" {}, view "camPlatoe5Teleport" { at = {0, 8, -9}, look = {0, 3, 0} },
      zoom "Platoe5TeleporterZoom" { at = {0, 5, 0}, size = {7, 10, 4}, from = "camTemple1Roof" } },
    -- A fall of stones has buried the second note, and takes two blows.
    object "rockNote2_2" { at = {0, 0, 69}, rubble { at = {-2.4, 0, 0.5}, size = {1.5, 3}, count = 3, stone = 0.9, color = "rock" } },
    note "note2" { at = {0, 0.5, 69}, turn = {72, 10, 0}, scale = 0.8, from = "camTemple1Roof" },
    boulder "rockNote2_1" { at = {0, 0, 69}, size = {2.9, 2.2, 2.9}, from = "camTemple1Roof" },
    boulder "rockNote2_0" { at = {0, 0.1, 68.9}, size = {4.2, 3.6, 4.2}, touch = 0.2, from = "camTemple1Roof",
      each({-0.6, 0.5}, function(x) return gem { at = {x, 1.9, -1.3}, turn = {-30, 0, x * 50}, size = 0.9, color = "gold" } end) },
    jar "Pot21" { at = {5, 0.1, 63}, from = "camTemple1Roof" },
  },
  telescope,
  zoom "TelescopeViewerZoom" { at = {10, roofHeight + 7, 76}, size = {9, 14, 6}, from = "camTemple1Roof" },
}
