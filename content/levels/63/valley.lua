-- The left way: a door in a high wall, and behind it spring, a village and the last portal.

local function cottage(x, z, turn)
  return group { at = {x, 0, z}, turn = turn, block { size = {12, 9, 12}, color = "pale", shade = 0.2 }, roof { at = {0, 9, 0}, size = {12, 4.5, 12} },
    plate { at = {-2.5, 3.2, -6}, size = {3, 6.4}, color = "wood" }, plate { at = {2.6, 5, -6}, size = {2.4, 2.4}, color = "yellow", glow = 0.8 } }
end

local function onwards(name, z, from)
  return { arch { at = {0, 0, z}, opening = {10, 14}, color = "pale" }, vines { at = {-4.5, 13, z - 1.3}, size = {3, 7} },
           zoom(name) { at = {0, 7.5, z}, size = {12, 15, 2}, from = from } }
end

group { at = {-11, 0, 12}, turn = -22,
  wayIn("surviveZoom", "sun"),
  trail { points = {{0, 0}, {1.5, 28}, {0, 58}} },
  view "camSurvives" { at = {0, 7.5, 8}, look = {0, 9, 60} },
  lantern(-5, 26), lantern(6, 38), drifts {{-10, 34}, {11, 46}},
  grove { points = {{-14, 30, 24}, {-19, 48, 29}, {15, 50, 22}} },
  zoom "youAliveZoom" { at = {0, 9, 57}, size = {18, 18, 2}, from = "camSurvives" },
  view "camYouAliveVia" { at = {1.5, 7.5, 26} },
  view "camYouAlive" { at = {0, 7.5, 40}, look = {0, 8, 60} },

  gateway { at = {0, 0, 60}, size = {48, 20, 2.6}, sign = "sun" },
  crag { at = {-34, 0, 62}, size = {28, 42, 24} }, crag { at = {30, 0, 64}, size = {18, 32, 18} },
  each({-1, 1}, function(side) return banner { at = {side * 9, 16, 58.6}, sign = "heart" } end),
  -- It sinks with the finger until the script lets it go on by itself, at seven tenths. The sheet inside it hides the
  -- village behind its seams with the posts.
  door "doorEntrance" { at = {0, 0, 60}, sign = "page", motion = function(t) return {0, -12.2 * twoPace(t, 0.7, 0.32), 0} end, eased = false, touch = 1, from = "camYouAlive",
    grip { at = {0, 6, -0.5}, touch = false }, glyph { at = {0, 3.4, -0.5}, turn = {0, 0, 180}, sign = "arrow", size = 2, color = "gold" },
    doorSeal "doorEntranceSeal" {} },
  tree { at = {-6.5, 0, 55}, kind = "round", leaves = "blossom", height = 8 },
  pillar { at = {-3.6, 0, 51.5}, size = {1.6, 2.6, 1.6} },
  note "note4" { at = {-3.6, 3.7, 51.5}, turn = {15, -14, -4}, from = "camYouAlive" },
  zoom "youAlive1Zoom" { at = {0, 6, 62}, size = {8, 12, 1}, from = "camYouAlive" },

  island { at = {0, 0.3, 136}, size = {70, 140}, depth = 1, edge = "shore", surface = "grass", growth = 0.5 },
  group { at = {0, 0.3, 0},
    trail { points = {{0, 66}, {1, 96}, {-1, 128}, {0, 158}} },
    view "camSafe1" { at = {0, 7.5, 68}, look = {0, 8, 100} },
    onwards("youAlive2Zoom", 96, "camSafe1"),
    view "camSafe1Via" { at = {0.6, 7.5, 86} },
    view "camSafe2" { at = {0, 7.5, 102}, look = {0, 8, 130} },
    onwards("youAlive3Zoom", 130, "camSafe2"),
    note "note5" { at = {0, 8, 130} },
    view "camSafe2Via" { at = {-0.6, 7.5, 120} },
    view "camSafe3" { at = {0, 7.5, 138}, look = {0, 8.5, 168} },
    portalRing { at = {0, 0, 168} }, portalEnergy { at = {0, 8.6, 168} },
    zoom "youAlive4Zoom" { at = {0, 8.6, 166}, size = {13, 14, 2}, from = "camSafe3" },
    view "camSafe3Via" { at = {0, 8, 152} },
    view "camSafe4" { at = {0, 8.6, 167} },
    object "youAlive5Zoom" { at = {0, 8, 180} },
    cottage(-17, 122, -50), cottage(18, 128, 50), cottage(-18, 176, -35), cottage(18, 182, 30),
    grove { kind = "round", leaves = "blossom", points = {{-13, 94, 20}, {14, 100, 22}, {12, 160, 18}, {-4, 192, 30}} },
    grove { points = {{-24, 104, 28}, {-15, 150, 24}, {26, 150, 28}, {10, 200, 32}} },
    each({84, 116, 152}, function(z)
      return { meadow { at = {-7.5, 0, z}, size = {7, 20}, count = 12 }, meadow { at = {7.5, 0, z}, size = {7, 20}, count = 12 } }
    end),
  },
}
