-- The second temple, at the terrace's north end. Its door bears the first slider panel; inside, the second panel is
-- on the left wall, the third behind a slab on the right, and the portal key behind two gates at the back.
--
-- A panel's knob is dragged along the open grooves. Resting under a lamp lights it; resting on a mark lifts the bar
-- that bears the same mark. All its lamps lit and its bars lifted, a panel is done.

local boards = include "levels/58/boards"
local high = 10

-- How far a finger's unit of drag carries a knob is fixed; a panel is held at the scale that makes it one cell's
-- width of the screen as seen from its viewpoint.
local function heldFor(distance, speed) return 1.852 * distance / speed end

local function cellOf(rows, columns, step, x, y)
  return {(y - (columns - 1) / 2) * step, ((rows - 1) / 2 - x) * step, -0.6}
end

group { at = {50, high, 140},
  view "camTemple2Door" { at = {0, 8.5, -20}, look = {0, 8.5, 0} },
  templeShell { width = 21, depth = 32, height = 20, jamb = 8, front = 2.6, opening = {16, 15}, sign = "eye", banner = {3.6, 9} },

  -- The door, with the first panel and its two lamps.
  object "doorTemple2" { at = {0, 0, -0.5}, slides = {0, 15.5, 0}, eased = true,
    door { size = {16.2, 15.2, 1} },
    object "pannelEasy1" { at = {0, 6.8, -1}, basis = {-90, 0, 90}, localScale = heldFor(19.5, 1),
      boards.sliders { step = 2.6, from = "camTemple2Door", slider = "moverEasy1", start = {2, 0},
        marks = {{2, 1, 2, 1, 2}, {2, 1, 2, 1, 2}, {1, 1, 1, 1, 1}},
        cells = {{false, "empEasy3", false, "empEasy5", false}, {false, "empEasyFix2", false, "empEasyFix3", false},
                 {"empEasy1", "empEasy2", "empEasyMid", "empEasy4", "empEasy6"}},
        lamps = {} } },
    each({{"easyColor1", 1}, {"easyColor2", 3}}, function(lamp)
      local p = cellOf(3, 5, 2.6, 0, lamp[2])
      return { disc { at = {p[1], p[2] + 6.8 + 2.3, -1.55}, radius = 0.85, hole = 0.6, depth = 0.3, sides = 12, color = "bronze" },
               object(lamp[1]) { at = {p[1], p[2] + 6.8 + 2.3, -1.8}, solid = false, ball { radius = 0.6, sides = 10, color = "pale", glow = 0.25 } } }
    end) },
  zoom "temple2InZoom" { at = {0, 7, 1.5}, size = {15, 14, 2}, from = "camTemple2Door" },

  -- Inside.
  view "camInsideTemple2" { at = {0, 7.5, 4}, look = {0, 7, 24} },
  zoom "temple2LeftZoom" { at = {-13, 7, 17}, size = {12, 12, 16}, from = "camInsideTemple2" },
  zoom "temple2RightZoom" { at = {13, 7, 17}, size = {12, 12, 16}, from = "camInsideTemple2" },
  zoom "temple2PortalKeyZoom" { at = {0, 6, 30.5}, size = {12, 10, 2}, from = "camInsideTemple2" },
  view "camEasy1" { at = {2.5, 7.5, 15}, look = {-20, 7.5, 15} },
  view "camEasy2" { at = {-3.5, 7.5, 15}, look = {20, 7.5, 15} },
  view "camEasyAction" { at = {-2, 9, 8}, look = {20, 7, 16} },
  view "camPortalKey" { at = {0, 7, 16}, look = {0, 5.5, 31} },
  view "camActionPKey" { at = {3, 8, 14}, look = {0, 5.5, 31} },

  -- The second panel, on the left wall.
  group { at = {-19.7, 7.5, 15}, turn = -90,
    banner { at = {13.3, 8.5, 0.28}, size = {3.2, 9} },
    object "pannelEasy2" { basis = {-90, 0, 90}, localScale = heldFor(22.5, 0.4),
      boards.sliders { step = 2.2, from = "camEasy1", slider = "moverEasy2", start = {3, 0},
        marks = {{2, 1, 2, 1, 2, 1, 2}, {2, 9, 2, 1, 2, 1, 2}, {2, 1, 2, 1, 2, 1, 2}, {1, 1, 1, 1, 1, 1, 1}},
        cells = {{false, "emptyEasy3", false, "emptyEasy5", false, "emptyEasy7", false},
                 {false, "emptyEasy2MId4", false, "emptyEasy2MId5", false, "emptyEasy2MId6", false},
                 {false, "emptyEasy2MId1", false, "emptyEasy2MId2", false, "emptyEasy2MId3", false},
                 {"emptyEasy1", "emptyEasy2", "emptyEasy2Bot1", "emptyEasy4", "emptyEasy2Bot2", "emptyEasy6", "emptyEasy8"}},
        lamps = {{"easyColor2_1", 0, 1}, {"easyColor2_2", 0, 3}, {"easyColor2_3", 0, 5}},
        rests = {{3, 6, "sun"}} } },
    object "easy2Mover" { at = cellOf(4, 7, 2.2, 1, 1), slides = {0, 0, 2.2}, boards.bar(2.2, "sun") } },

  -- The third panel, on the right wall, behind the slab that the second one lowers.
  group { at = {19.7, 7.5, 15}, turn = 90,
    object "pannelEasy3" { basis = {-90, 0, 90}, localScale = heldFor(23.5, 0.5),
      boards.sliders { step = 2, from = "camEasy2", slider = "moverEasy3", start = {3, 0},
        marks = {{2, 1, 2, 1, 2, 1, 2, 1, 2}, {2, 9, 2, 9, 2, 9, 2, 1, 2}, {2, 1, 2, 1, 2, 1, 2, 1, 2}, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
        cells = {{false, "empEasy3_3", false, "empEasy3_5", false, "empEasy3_7", false, "empEasy3_9", false},
                 {false, "empEasy3Fix5", false, "empEasy3Fix6", false, "empEasy3Fix7", false, "empEasy3Fix8", false},
                 {false, "empEasy3Fix1", false, "empEasy3Fix2", false, "empEasy3Fix3", false, "empEasy3Fix4", false},
                 {"empEasy3_1", "empEasy3_2", "empEasy3_bot1", "empEasy3_4", "empEasy3_bot2", "empEasy3_6", "empEasy3_bot3", "empEasy3_8", "empEasy3_10"}},
        lamps = {{"easyColor3_1", 0, 1}, {"easyColor3_2", 0, 3}, {"easyColor3_3", 0, 5}, {"easyColor3_4", 0, 7}},
        rests = {{3, 8, "moon"}, {0, 1, "star"}} } },
    object "easy3Mover2" { at = cellOf(4, 9, 2, 1, 1), slides = {0, 0, 2}, boards.bar(2, "moon") },
    object "easy3Mover" { at = cellOf(4, 9, 2, 1, 4), slides = {0, 0, 2},
      group { at = {-2, 0, 0}, boards.bar(2, "star") }, group { at = {2, 0, 0}, boards.bar(2, "star") },
      box { at = {0, 0, -0.5}, size = {4, 0.5, 0.4}, color = "turquoise", tone = 0.8 } },
    -- Until it sinks it takes the presses meant for the panel behind it.
    object "temple2Hider" { at = {0, -7.5, -2.4}, slides = {0, -16, 0}, eased = true, from = "camEasy2",
      block { size = {21, 15.4, 1.2}, color = "stone", tone = 0.92 },
      -- A plain slab of the wall's stone, dressed with a pale border and a band of steps along its top and foot.
      frame { at = {0, 7.7, -0.6}, size = {19.4, 13.8}, width = 0.9, depth = 0.3, color = "pale" },
      each({2.6, 12.8}, function(y) return frieze { at = {0, y, -0.65}, length = 17, height = 1.1 } end) },
    -- A banner down the wall between the slab and the back corner.
    banner { at = {-13.3, 8.5, 0.28}, size = {3.2, 9} } },

  -- The portal key, behind two gates at the back.
  group { at = {0, 0, 31},
    box { at = {0, 5, 0.3}, size = {9, 8, 1}, color = "black" },
    block { at = {0, 0, -0.4}, size = {10, 2.2, 2}, color = "pale" },
    -- A shrine round the gates, its piers clear of where they open to, and a banner either side.
    each({-1, 1}, function(side) return block { at = {side * 10.9, 0, -0.7}, size = {1.6, 10.4, 1.2}, color = "pale" } end),
    block { at = {0, 10.4, -0.7}, size = {23.4, 1.3, 1.4}, color = "pale" },
    each({-1, 1}, function(side) return banner { at = {side * 15.6, 17.6, -0.15}, size = {3.6, 9} } end),
    item "item_portalKey" { at = {0, 5, -0.6}, from = "camPortalKey", pose = {0, 0, 0, -20.366, 134.627, 42.53, 18}, portalKey {} },
    object "empPortalHolder" { at = {0, 0, -1.8},
      object "portalHolder" {
        object "portalGate1" { at = {-2.4, 0, 0}, slides = {-4.8, 0, 0}, eased = true, solid = true,
          block { size = {4.8, 9.5, 0.8}, color = "dark", tone = 1.2 }, glyph { at = {0, 6, -0.45}, sign = "portal", size = 2, color = "gold", glow = 0.3 } },
        object "portalGate2" { at = {2.4, 0, 0}, slides = {4.8, 0, 0}, eased = true, solid = true,
          block { size = {4.8, 9.5, 0.8}, color = "dark", tone = 1.2 }, glyph { at = {0, 6, -0.45}, sign = "portal", size = 2, color = "gold", glow = 0.3 } } } } },
  jar "pot47" { at = {-16, 0, 28}, shards = {"pot47_1", "pot47_2", "pot47_3"}, from = "camInsideTemple2" },
}
