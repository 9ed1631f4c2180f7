-- The high temple. Of its nine pillars the right three make stairs to the upper court, and three more a way from there
-- to the portal's terrace. A model of them, behind a door, works them.

local upper, pillarSize, middle = 9, 6, {0, 0, 16}
local patterns = { {"##", "##", "##", ".."}, {"##", "..", ".#", ".#"}, {".#", "##", ".#", ".."}, {"##", "##", ".#", "#."} }
local panelPlace, roomPlace = { at = {-17, 0, -4}, turn = -42 }, { at = {17, 0, -6}, turn = 42 }

-- The pillars that each piston stands for, row by row from the far left, and the thirds of the way that it must rise.
local pistons = { [0] = { cells = {0} }, { cells = {1, 3, 4}, rise = 3, color = "bronze" }, { cells = {2}, rise = 3, color = "gold" },
                  { cells = {5}, rise = 2, color = "gold" }, { cells = {8}, rise = 1, color = "gold" }, { cells = {6} }, { cells = {7} } }

local function onFloor(n, step)
  local place = cell(n, 3, 3, step)
  return {place[1], 0, place[2]}
end

local function eachCell(make)
  return each(0, 6, function(number) return each(pistons[number].cells, function(n) return make(n, pistons[number]) end) end)
end

local handle = piece({}, function()
  return { tube { path = {{-0.7, 0, 0}, {-0.7, 0.9, 0}, {0.7, 0.9, 0}, {0.7, 0, 0}}, radius = 0.16, color = "gold" },
           tube { path = {{-0.45, 0.9, 0}, {0.45, 0.9, 0}}, radius = 0.26, sides = 8, color = "turquoise" } }
end)

local function piston(number)
  -- Seen from above, they need this much way to keep up with the finger.
  local plan, step, travel = pistons[number], 1.9, 3.1
  local handleAt = space.add(onFloor(4, step), {0, 0.6, 0})
  return object("PistonHigh_" .. number) { at = {0, 4, 0}, slides = plan.rise and {0, travel, 0}, from = plan.rise and "camHighStairCtrl", touch = plan.rise and "mesh",
    each(plan.cells, function(n)
      if not plan.rise then return block { at = onFloor(n, step), size = {1.8, 0.15, 1.8}, bevel = 0.05, color = "dark" } end
      return group { at = onFloor(n, step), block { size = {1.85, 0.6, 1.85}, color = plan.color }, box { at = {0, -travel / 2, 0}, size = {1.6, travel, 1.6}, color = "turquoise" },
                     number > 1 and ball { at = {0, 0.75, 0}, radius = 0.36, sides = 8, color = "turquoise" } }
    end),
    number == 1 and { handle "HandlePlaced" { at = space.add(handleAt, {0, 0.6, 0}), slides = {0, -0.6, 0}, forward = "PistonHigh_1", from = "camHighStairCtrl" },
                      flat "PistonTarget" { at = handleAt, each({-0.65, 0.65}, function(x) return patch { at = {x, 0, 0}, points = regular(8, 0.22), color = "black" } end) } } }
end

local controlRoom = group { at = roomPlace.at, turn = roomPlace.turn,
  wall { at = {0, 0, 0.8}, size = {16, 14, 1.6}, openings = {{7, 11}}, course = 3.6 }, wall { at = {0, 0, 19.2}, size = {16, 14, 1.6}, course = 3.6 },
  each({-7.2, 7.2}, function(x) return wall { at = {x, 0, 10}, turn = 90, size = {16.8, 7, 1.6}, course = 3.5 } end),
  paving { at = {0, 0.05, 10}, size = {14, 18}, stone = 5 }, doorway { at = {0, 0, 0.8}, opening = {7, 11}, depth = 2.4, sign = "mountain" },
  door "TempleHighDoor" { at = {0, 0, 0.8}, size = {7, 11, 1}, slides = {0, -11, 0}, doorSeal "TempleHighDoorSeal" { width = 7, height = 10.9 },
    pattern { at = {0, 6, -0.5}, rows = {"....", "....", "....", "...."}, step = 0.9, corners = 4, off = "pale" } },
  zoom "HighRoomZoom" { at = {0, 7, 0}, size = {12, 14, 2}, from = "camHighEnter" },
  object "HighStairCtrlZoom" { at = {0, 4, 13} },
  view "camHighViaRoom" { at = {0, 7, -1.5} }, view "camHighSquaresCinema" { at = {0, 8, -17}, look = {0, 7.5, 0} },
  object "StairCtrlHigh" { at = {0, 0, 13}, pillar { size = {6.2, 4, 6.2} }, each(0, 6, piston),
    view "camHighStairCtrl_crane" { at = {0, 12, -9}, look = {0, 6, 0}, view "camHighStairCtrl" {} } },
  mural { at = {0, 9.4, 18}, size = {4.8, 4.8}, eachCell(function(n, plan)
    return group { at = cell(n, 3, 3, 1.55), patch { points = rectangle(1.45, 1.45), color = plan.color or "dark" }, pips { count = plan.rise or 0, size = 1.1, coat = 2 } }
  end) },
  vines { at = {-5, 14, 18.3}, size = {3, 9} },
}

local court = { at = {8, upper, 50} }

local temple = object "TempleHigh" {
  paving { at = {0, 0, -11}, size = {40, 36}, stone = 6 }, paving { at = {0, 0, 16}, size = {19, 18}, stone = 6 },
  view "camPathHigh4" { at = {0, 8, -40} }, view "camHighEnter" { at = {0, 8.5, -35}, look = {0, 9, 16} },
  group { at = panelPlace.at, turn = panelPlace.turn, tileView "High", zoom "HighSquaresZoom" { at = {0, 9, 0}, size = {13, 18, 2}, from = "camHighEnter" } },
  controlRoom, ferns {{-9, -20}, {10, -20}, {12, 8}, {-12, 6}},

  eachCell(function(n, plan)
    return risingPillar("PillarHigh_" .. n) { at = space.add(middle, onFloor(n, pillarSize)), size = {pillarSize, upper, pillarSize}, slides = plan.rise and {0, upper, 0},
      flat { at = {0, 0.3, 0}, patch { points = rectangle(4.4, 4.4, 0.8), color = plan.color or "dark" } } }
  end),
  zoom "HighStairsZoom" { at = {0, 5, 17}, size = {18, 10, 16}, from = "camHighEnter" },
  view "camHighStairs" { at = {0, 14, -8}, look = {0, 6, 18} },
  zoom "HighLvl2Zoom" { at = {6, 9, 16}, size = {9, 20, 19}, from = { "camHighEnter", "camHighStairs" } },
  view "camHighViaStairs1" { at = {6, 9, 4}, turn = {-8, 0, 0} }, view "camHighViaStairs2" { at = {6, 16, 21} },

  platform { at = {8, upper, 46}, size = {46, 42}, depth = upper },
  obelisk { at = {28, upper, 27.6}, height = 13 },
  view "camHighLvl2" { at = {8, upper + 7.5, 29}, look = {8, upper + 7, 50} },
  group { at = court.at,
    zoom "HighColumnsZoom" { at = {0, 4, 0}, size = {11, 9, 10}, from = "camHighLvl2" },
    view "camHighColumns" { at = {0, 10, -21.5}, look = {0, 6.4, 0} },
    each(patterns, function(rows, number)
      local x, z = ({-14, -7.6, 7.6, 14})[number], number % 3 == 1 and -6 or 8
      return stele { at = {x, 0, z}, turn = x * 2.4, size = {5.4, 13.5, 1.6}, group { at = {0, 8.2, -0.4}, patternTablet(number, rows) } }
    end),
    wall { at = {0, 0, 13}, size = {30, 16, 2}, course = 4 }, mural { at = {0, 8, 11.8}, size = {3.6, 3.6}, depth = 0.2, face = "ink", border = "trim" },
    tile "HandleDoor" { at = {0, 8, 11.1}, size = 5, color = "dark", tone = 1.25, slides = {0, -5.2, 0}, eased = true,
      each(0, 3, function(i) return gem { at = clock(45 + 90 * i, 1.5, -0.4), size = 0.8 } end) },
    view "camHighDoorCinema" { at = {0, 11, -1}, look = {0, 9, 12} } },

  platform { at = {-28, upper, 16}, size = {38, 17.6}, depth = upper },
  group { at = {-11, upper, 16}, turn = -90,
    arch { opening = {9, 14}, color = "pale" }, tile { at = {0, 17.4, -0.6}, size = 3.4, corners = 12, sign = "portal", ink = "pale", color = "trim" },
    zoom "HighExitZoom" { at = {0, 6, -1}, size = {13, 20, 5}, from = "camHighLvl2" },
    view "camHighExit" { at = {0, 7.5, -9}, look = {0, 7.5, 26} },
    zoom "PortalZoom" { at = {0, 8, 22}, size = {16, 18, 8}, from = "camHighExit" },
    view "camPortal" { at = {0, 8, 3}, look = {0, 6.5, 26} },
    portal "portal" { at = {0, 0, 26}, from = "camPortal" }, view "camThroughPortal" { facing = "portalEnergy", distance = 1 },
    each({-7, 7}, function(x) return brazier { at = {x, 0, 17} } end) },
}

-- The procession of the third note: the tall figures ahead on the way to the portal, and the small ones after them.
local function procession()
  return each({{1.5, 1}, {0.4, 0.95}, {-0.7, 1}, {-1.8, 0.6}, {-2.7, 0.5}, {-3.6, 0.55}}, function(p)
    return group { at = {p[1], -1.4, 0}, scale = {p[2], p[2], 1}, color = "trim",
                   patch { points = {{-0.5, 0}, {0, 2.2}, {0.5, 0}} }, patch { at = {0, 2.4, 0}, points = regular(8, 0.35) } }
  end)
end

-- A small, overgrown pyramid beside the forecourt, for whoever looks aside on coming in.
local function sideShrine(side)
  return group { at = {side * 20, 0, -26}, turn = side * 80,
    ziggurat { at = {0, 0, 18}, width = 19, tiers = 3 }, bush { at = {side, 0, 6.5}, size = 6, color = "leafDark" },
    each({-1, 1}, function(way) return { obelisk { at = {way * 5.5, 0, 5}, height = 10, sign = "drop" }, ferns {{way * 6, 0}} } end) }
end

group { at = {14, 36, 296},
  object "TempleBluff" { temple,
    island { at = {-4, -0.05, 40}, size = {104, 174}, depth = 50, squareness = 7, growth = 0 }, ziggurat { at = {8, 0, 94}, width = 60, tiers = 5 },
    sideShrine(-1), sideShrine(1),
    grove { points = {{-20, -43, 24}, {22, -44, 26}, {38, 30, 34}, {-26, 44, 36}, {-52, 4, 34}, {-52, 30, 30}} },
    thicket {{38, 48}, {-24, 32}},
    mural { at = {8, upper + 13.2, 61.7}, size = {9, 3.6}, depth = 0.3, procession(), glyph { at = {3.2, -0.3, 0}, sign = "portal", size = 2.4, color = "trim" } } },
  object "StairsHigh" { paving { at = {0, 0, -39}, size = {9, 20} }, arch { at = {0, 0, -38}, opening = {10, 15}, width = 2.2, depth = 3 },
    each({-1, 1}, function(side) return statue { at = {side * 10, 0, -39}, height = 10 } end) },
  view "camPathHigh3" { at = {0, 7.5, -58}, look = {0, 9, -20} },
  zoom "HighEnterZoom" { at = {0, 9, -38}, size = {15, 18, 2}, from = "camPathHigh3" },
  jar "Pot40" { at = {-3.6, 0.1, -43}, from = "camPathHigh3" },

  -- Beside the chart of the solution hangs that of the note, which then slides out from behind the first.
  group { at = panelPlace.at, turn = panelPlace.turn,
    tileWall("High", { faces = 7, axis = -1, start = {"2000", "0110", "0110", "0002"}, solution = {"1010", "0002", "0001", "0210"}, chartX = -1.9,
                       note = note "note3" { at = {1.4, 1.6, 0.2}, scale = 0.8, slides = {2.2, 0, 0}, basis = {0, 180, 0}, from = "camHighSquares" } }),
    lightChart { at = {3.4, 12.4, -0.4}, scale = 0.55, lights = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0} },
    glyph { at = {3.9, 14.9, -0.1}, sign = "page", size = 1.1, color = "trim" } },

  group { at = court.at,
    columnBank("High", 4, { target = "CHTarget_", base = "ButtonBaseHigh_%02d", button = function(n) return (n < 8 and "ButtonHigh_%d" or "ButtonHigh_%02d"):format(n) end },
               view "camHighColumns_crane" { at = {0, 10, -21.5}, look = {0, 6.4, 0} }),
    item "HandlePickUp" { at = {0, 7.2, 11.55}, scale = 1.6, pose = {-0.37, -0.1, -0.19, -59, -73, 14.5, 10}, from = "camHighColumns", handle {} } },
}
