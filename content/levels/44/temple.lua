-- The temple across the first gorge, with a grid on each side wall, and the yard behind it, where four drums stand in
-- a tall frame by the second gorge.

island { at = {0, 0, 80}, size = {64, 76}, depth = 50, squareness = 7, growth = 0 }
view "camTempleFront" { at = {0, 7.5, 40}, look = {0, 6, 54} }

-- The front: the door is pushed down by hand. It gives a little under the finger, and let go of past six tenths it
-- sinks the whole way.
wall { at = {-11.5, 0, 55}, size = {15, 16, 2}, course = 3.2, top = "snow" }
wall { at = {11.5, 0, 55}, size = {15, 16, 2}, course = 3.2, top = "snow" }
doorway { at = {0, 0, 55}, opening = {8, 12}, depth = 3, sign = "sun" }
local doorGive = 2.9
object "doorLeft" { at = {0, 0, 53.9}, from = "camTempleFront", frames = 48,
  motion = function(t)
    local drop = t < 0.6 and doorGive * t or doorGive * 0.6 + (t - 0.6) / 0.4 * (12.4 - doorGive * 0.6)
    return {0, -drop, 0}, {0, 0, 0}
  end,
  door { size = {8.1, 12.1, 0.8} },
  group { at = {0, 9.4, -0.45}, each({-1, 1}, function(side)
    return plate { at = {side * 1.2, 0, 0}, points = {{-0.55, 0.5}, {0.55, 0.5}, {0, -0.5}}, depth = 0.15, color = "gold", glow = 0.3 }
  end) } }
zoom "temple1InsideZoom" { at = {0, 6, 56}, size = {8, 12, 2}, from = {"camTempleFront", "camAcrossBridge1", "camBridge1"} }
jar "pot3" { at = {-7.5, 0, 50}, shards = {"pot3_1", "pot3_2", "pot3_3"}, from = {"camTempleFront", "camAcrossBridge1", "camBridge1"} }

-- Inside ----------------------------------------------------------------------------------------------------------------

paving { at = {0, 0.02, 70}, size = {28, 28}, worn = 0.1 }
each({-1, 1}, function(side)
  return group { at = {side * 15, 0, 70}, turn = 90, wall { size = {30, 16, 2}, course = 3.2, top = "snow" } }
end)
view "camTempleInside" { at = {0, 7.5, 59}, look = {0, 6.5, 76} }
view "camKey2Action" { at = {-6, 9, 62}, look = {14, 8, 71} }
view "camWindowsPuzzleAction" { at = {5, 9, 64}, look = {0, 6, 84} }

-- The first grid, on the left wall: two rows of three, with two broken cells below.
group { at = {-13.9, 7.5, 71}, turn = -90,
  object "p2ButtonsHolder" { localScale = 100,
    chargeGrid {
      marks = {"NNN", "BNB"},
      cells = {{"empP2_4", "empP2_5", "empP2_6"}, {false, "empP2_8", false}},
      extra = {"empP2_7", "empP2_3", "empP2_2", "empP2_1"},
      top = {{"p1b1", {"p1b1_mover1"}, {"p1b1_h1"}}, {"p1b2", {"p1b2_mover1"}, {"p1b2_h1"}}, false},
      left = {{"p1b3", {"p1b3_mover1"}, {"p1b3_h1"}}, false},
      right = {{"p1b4", {"p1b4_mover1"}, {"p1b14h1"}}, false},
      from = "camKey2",
    },
  },
  -- Under the grid, where no button stands, what it wants and what a press does.
  group { at = {1.8, -4.95, -0.1}, gridLegend({"NNN", "BNB"}, true) },
  button "p1Reset" { at = {-6, -5.2, -0.1}, size = 2, from = "camKey2", color = "gold", sign = "anticlockwise", ink = "black" },
  socket { at = {-6, -5.2, -0.05}, size = 2.1 },
  view "camKey2" { at = {0, 0, -17.5}, look = {0, -0.3, 0} },
  zoom "templePanelZoom" { at = {0, 0, -1.2}, size = {16, 13, 3.4}, from = "camTempleInside" },
}

-- The second grid, on the right wall, behind a stone that the first one lifts.
group { at = {13.9, 7.5, 71}, turn = 90,
  object "p1ButtonsHolder" { localScale = 100,
    chargeGrid {
      marks = {"NNB", "NNN", "BNN"},
      cells = {{"empP3_3", "empP3_4", false}, {"empP3_6", "empP3_7", "empP3_8"}, {false, "empP3_11", "empP3_12"}},
      extra = {"empP3_14", "empP3_13", "empP3_9", "empP3_1", "empP3_2", "empP3_10", "empP3_5"},
      top = {{"p3b1", {"p3b1_mover2", "p3b1_mover1"}, {"p3b1_h1", "p3b1_h2"}}, false, false},
      bottom = {false, false, {"p3b5", {"p3b5_mover2", "p3b5_mover1"}, {"p3b5_h2", "p3b5_h1"}}},
      left = {{"p3b2", {"p3b2_mover1"}, {"p3b2_h1"}}, false, false},
      right = {false, {"p3b3", {"p3b3_mover1"}, {"p3b3_h1"}}, {"p3b4", {"p3b4_mover1"}, {"p3b4_h1"}}},
      reset = { name = "p3Reset", at = {-6.5, -6.6} },
      from = "camWindowsPuzzle",
    },
  },
  group { at = {3.6, 6.45, -0.1}, gridLegend({"NNB", "NNN", "BNN"}, true) },
  -- The stone bears the grid on the wall across the hall, full, and the way it goes once that grid is: up.
  object "p2Hider" { at = {0, -7.5, -1.6}, slides = {0, 15.5, 0}, eased = true,
    block { size = {17, 15.6, 1}, color = "stone", tone = 1.05 },
    group { at = {-0.2, 8.6, -0.55}, patch { points = rectangle(10.6, 6.4, 0.4), color = "pale" } },
    group { at = {-1.7, 8.6, -0.6}, scale = 3.2, gridPicture({"NNN", "BNB"}) },
    group { at = {3.5, 8.6, -0.6}, glyph { sign = "arrow", size = 2.4, color = "trim" } } },
  view "camWindowsPuzzle" { at = {0, 0, -17.5}, look = {0, -0.3, 0} },
  zoom "windowsZoom" { at = {0, 0, -1.5}, size = {17, 16, 3.6}, from = "camTempleInside" },
}

-- The back door, which the second grid opens, and the yard behind.
wall { at = {-11.5, 0, 85}, size = {15, 16, 2}, course = 3.2, top = "snow" }
wall { at = {11.5, 0, 85}, size = {15, 16, 2}, course = 3.2, top = "snow" }
doorway { at = {0, 0, 85}, opening = {8, 12}, depth = 3 }
door "doorTempleIn" { at = {0, 0, 83.9}, size = {8.1, 12.1, 0.8}, slides = {0, -12.4, 0}, sign = "sun" }
view "camTempleInsideDoor" { at = {0, 7.5, 73}, look = {0, 6, 85} }
zoom "templeDoorInsideZoom" { at = {0, 6, 83}, size = {10, 12, 3}, from = "camTempleInside" }
zoom "p2GoToZoom" { at = {0, 6, 86}, size = {8, 12, 2}, from = "camTempleInsideDoor" }
jar "pot5" { at = {9.5, 0, 80}, shards = {"pot5_1", "pot5_2", "pot5_3"}, from = "camTempleInside" }

view "camp2Via" { at = {3, 7.5, 91}, look = {1, 11, 125} }

-- On a rock in the second gorge, the tall frame of four drums. A wall stands in the beam between the second and the third
-- until the lever on this side draws it aside into its housing.
local p2Top = {source = 35.5, d1 = 30.5, d2 = 22.5, wall = 18.5, d3 = 14.5, d4 = 6.5, target = 2}
crag { at = {-7, -60, 131}, size = {20, 60, 13}, cap = "snow" }
group { at = {-7, 0, 130},
  object "p2Holder_1" {
    drumFrame(1, 37.5, 14, {34.1, 10.5}),
    beamSource(p2Top.source), drumBearings(p2Top.d1), drumBearings(p2Top.d2), drumBearings(p2Top.d3), drumBearings(p2Top.d4),
    beamTarget(p2Top.target),
    object "empP2Laser1" { at = {0, p2Top.source, -drumOut} },
    object "empP2Laser2" { at = {0, p2Top.d1, -drumOut} },
    object "empP2Laser3" { at = {0, p2Top.d2, -drumOut} },
    object "empP2Laser4" { at = {0, p2Top.d3, -drumOut} },
    object "empP2Laser5" { at = {0, p2Top.d4, -drumOut} },
    object "empP2Laser6" { at = {0, p2Top.target - 0.2, -drumOut} },
    object "empRings2Wall" { at = {0, p2Top.wall + 1.3, -drumOut} },
    drum("p2Ring1", p2Top.d1, "camPuzzle2_1"),
    drum("p2Ring2", p2Top.d2, "camPuzzle2_1"),
    drum("p2Ring3", p2Top.d3, "camPuzzle2_2"),
    drum("p2Ring4", p2Top.d4, "camPuzzle2_2"),
  },
  -- The wall's housing, on the frame's right, which it slides into along its groove.
  group { at = {3.5, p2Top.wall, -drumOut - 0.2}, patch { points = rectangle(7, 0.5, 0.2), coat = 2, color = "black" } },
  block { at = {9.8, p2Top.wall - 2.4, -drumOut / 2 - 0.6}, size = {6, 5, drumOut + 2.4}, color = "stone", shade = 0.2, top = "snow" },
  object "rings2Mover" { at = {0, p2Top.wall, -drumOut}, slides = {9, 0, 0},
    block { at = {0, -1.3, 0}, size = {5, 2.6, 1.4}, color = "dark", tone = 1.1 } },
  group { at = {-9.6, 16, -0.5}, secretTablet({0, 4}, 2) },
  group { at = {-9.6, 1, -0.5}, secretTablet({0, 4}, 2) },
  view "camPuzzle2_1" { at = {0, 30, -29.2}, look = {0, 29.5, 0} },
  view "camPuzzle2_2" { at = {0, 11.5, -29.2}, look = {0, 11, 0} },
  zoom "p2LeftZoom" { at = {0, 28, -3}, size = {12, 16, 8}, from = "camp2Via" },
  zoom "p2RightZoom" { at = {0, 10, -3}, size = {12, 16, 8}, from = "camp2Via" },
}

-- The lever, at the near edge of the gorge, in sight of the wall.
group { at = {-1, 0, 110},
  object "p2Holder_2" { block { size = {3, 1.6, 2.4}, color = "stone", top = "snow" } },
  -- Beside the lever, a small stone with the wall in the beam drawn sliding aside the way the lever swings.
  group { at = {3.4, 0, 3.5}, turn = -15,
    stele { size = {2.6, 6.4, 0.5}, color = "pale" },
    group { at = {-0.2, 5.1, -0.27}, scale = 1.25,
      patch { at = {-0.2, 0, 0}, points = rectangle(0.16, 1.3, 0.04), coat = 2, color = "red", glow = 0.4 },
      patch { at = {-0.2, 0, -0.01}, points = rectangle(1, 0.45, 0.05), coat = 3, color = "dark" },
      group { at = {0.65, 0, -0.01}, turn = {0, 0, -90}, glyph { sign = "arrow", size = 0.75, coat = 3, color = "trim" } } } },
  lever "leverRings2" { at = {0, 1.6, -0.3}, turn = {0, 0, 18}, turns = {0, 0, -36}, length = 3.2, from = "camRingsMover" },
  group { at = {0, 1.6, -1.3}, stroke { points = arc(3.2, -19, 19), width = 0.2, color = "bronze" } },
  view "camRingsMover" { at = {1, 8.5, -9}, look = {-3, 9, 20} },
  zoom "rings2MoverZoom" { at = {0, 3, 0}, size = {5, 6, 4}, from = "camp2Via" },
}

-- The second gorge, and its bridge, which the four drums let down.
slidingBridge("bridge2", {8, 0, 141.2}, 23.2)
zoom "acrossBridge2Zoom" { at = {8, 2, 131}, size = {8, 6, 20}, from = "camp2Via" }
view "camPuzzle2Action" { at = {32, 14, 123}, look = {8, 2, 131} }

-- Snow in the yard behind the temple.
each({{-9, 96, 6}, {12, 99, 5}, {-14, 108, 5}}, function(d)
  return drift { at = {d[1], 0, d[2]}, size = {d[3], 1.2, d[3] * 0.6} }
end)
