-- Across the second gorge: the frame of six drums, the grid over the portal key, and the tower, whose ladder climbs
-- to the terrace of the portal.

island { at = {0, 0, 180}, size = {70, 80}, depth = 50, squareness = 7, growth = 0 }
view "camAcrossBridge2" { at = {8, 11, 145}, look = {4, 12, 170} }
view "camPuzzle3Choose" { at = {-6, 7.5, 151}, look = {-18, 12, 166} }
trail { points = {{0, 142}, {-1, 154}, {0, 166}} }
jar "pot6" { at = {8, 0, 151}, shards = {"pot6_1", "pot6_2", "pot6_3", "pot6_4"}, from = {"camAcrossBridge2", "camp2Via", "camPuzzle2_2"} }
block "Cube" { at = {-7, 0, 157}, size = {2.6, 2.2, 2.6}, color = "stone", top = "snow" }

-- The frame of six drums, in three pairs, seen from three heights.
local p3At = {source = 53, d = {48, 40, 32, 24, 16, 8}, target = 3}
local p3Views = {{"camPuzzle3_1", 44, "puzzle3_1Zoom", 33}, {"camPuzzle3_2", 28, "puzzle3_2Zoom", 21}, {"camPuzzle3_3", 11.5, "puzzle3_3Zoom", 8}}
group { at = {-19, 0, 167}, turn = -42,
  object "p3Holder_1" {
    drumFrame(1, 55, 14, {51.6, 27, 11}),
    beamSource(p3At.source), beamTarget(p3At.target),
    each(1, 6, function(i) return drumBearings(p3At.d[i]) end),
    object "empP3Laser1" { at = {0, p3At.source, -drumOut} },
    each(1, 6, function(i) return object("empP3Laser" .. (i + 1)) { at = {0, p3At.d[i], -drumOut} } end),
    object "empP3Laser8" { at = {0, p3At.target - 0.2, -drumOut} },
    drum("p3Ring1", p3At.d[1], "camPuzzle3_1"),
    drum("p3Ring2", p3At.d[2], "camPuzzle3_1"),
  },
  object "p3Holder_2" { drum("p3Ring3", p3At.d[3], "camPuzzle3_2"), drum("p3Ring4", p3At.d[4], "camPuzzle3_2") },
  object "p3Holder_3" { drum("p3Ring5", p3At.d[5], "camPuzzle3_3"), drum("p3Ring6", p3At.d[6], "camPuzzle3_3") },
  group { at = {-9.6, 37, -0.5}, secretTablet({0, 6}, 3) },
  group { at = {-9.6, 21, -0.5}, secretTablet({14, 4}, 3) },
  group { at = {-9.6, 5, -0.5}, secretTablet({6, 4}, 3) },
  each(p3Views, function(v)
    local camera, y, zoomName, zoomAt = table.unpack(v)
    return { view(camera) { at = {0, y, -29.2}, look = {0, y - 0.5, 0} },
             zoom(zoomName) { at = {0, zoomAt, -3}, size = {12, 12, 8}, from = {"camAcrossBridge2", "camPuzzle3Choose"} } }
  end),
  -- A page blown against a rock at the frame's foot, its corner caught under the rock.
  boulder "note2Rock" { at = {7.6, 0, -2.2}, size = {2.8, 1.8, 2.2} },
  note "note2" { at = {6.2, 1.3, -3.5}, turn = {-30, -15, 16}, scale = 1.4, from = "camPuzzle3_3" },
}
view "camPuzzle3Action" { at = {14, 11, 154}, look = {0, 6, 170} }

-- The grid over the portal key: four rows of four, with three broken cells.
group { at = {21, 9, 161}, turn = 52,
  block { at = {0, -9, 1.6}, size = {21, 24, 2}, color = "stone", shade = 0.2, top = "snow" },
  object "p3ButtonsHolder" { localScale = 100,
    chargeGrid {
      marks = {"NNNN", "NNNB", "NBBN", "NNNN"},
      cells = {{"empP1_5", "empP1_6", "empP1_7", "empP1_8"}, {"empP1_11", "empP1_12", "empP1_13", "empP1_14"},
               {"empP1_15", "empP1_16", "empP1_17", "empP1_18"}, {"empP1_20", "empP1_21", "empP1_22", "empP1_23"}},
      extra = {"empP1_24", "empP1_25", "empP1_19", "empP1_10", "empP1_9", "empP1_4", "empP1_3", "empP1_2", "empP1_1"},
      top = {{"p2b1", {"p2b1_mover3", "p2b1_mover2", "p2b1_mover1"}, {"p2b1_h1", "p2b1_h3", "p2b1_h2"}},
             {"p2b2", {"p2b2_mover1"}, {"p2b2_h1"}}, {"p2b3", {"p2b3_mover2", "p2b3_mover1"}, {"p2b3_h1", "p2b3_h2"}},
             {"p2b4", {"p2b4_mover1"}, {"p2b4_h1"}}},
      bottom = {false, {"p2b8", {"p2b8_mover1"}, {"p2b8_h1"}}, false, {"p2b9", {"p2b9_mover1"}, {"p2b9_h1"}}},
      left = {false, {"p2b6", {"p2b6_mover1"}, {"p2b6_h1"}}, false, {"p2b7", {"p2b7_mover1", "p2b7_mover2"}, {"p2b7_h1", "p2b7_h2"}}},
      right = {{"p2b5", {"p2b5_mover1"}, {"p2b5_h1"}}, false, false, false},
      reset = { name = "p2Reset", at = {-8, -8} },
      from = "camPkey",
    },
    object "portalKeyHider" { at = {6.5, 11.6, -1.2}, slides = {0, 4.2, 0}, eased = true,
      block { at = {0, -1.9, 0}, size = {4.4, 3.8, 0.8}, color = "stone", tone = 1.05 },
      glyph { at = {0, 0, -0.45}, sign = "portal", size = 2, color = "trim" } },
  },
  group { at = {6.5, 11.6, 0}, patch { points = rectangle(4, 3.6, 0.3), coat = 3, color = "slate", tone = 0.6 } },
  group { at = {-3.5, 12, 0.58}, gridLegend({"NNNN", "NNNB", "NBBN", "NNNN"}, true) },
  item "item_PortalKey" { at = {6.5, 11.6, -0.5}, pose = {0, 0, 0, -0.5, -1.92, -45.29, 22}, scale = 0.7, from = "camPkey",
                          portalKey {} },
  view "camPkey" { at = {0, 1.5, -24}, look = {0, 1.4, 0} },
  zoom "RightPanelZoom" { at = {0, 1, -2}, size = {20, 22, 2}, from = "camAcrossBridge2" },
}

-- The tower: a door that the six drums open, and a ladder inside it up to the portal's terrace.
local towerAt, towerRadius, towerHeight = {0, 0, 178}, 8, 30
group { at = towerAt,
  each(0, 7, function(i)
    local angle = i * 45
    local across = 2 * towerRadius * sin(22.5)
    local wallPart = i == 0 and wall { size = {across + 0.6, towerHeight, 1.6}, openings = {{6, 10}}, course = 3.4, top = "snow" }
                             or wall { size = {across + 0.6, towerHeight, 1.6}, course = 3.4, top = "snow" }
    return group { turn = angle + 180, group { at = {0, 0, towerRadius * cos(22.5)}, turn = 180, wallPart } }
  end),
  each({-1, 1}, function(side) return box { at = {side * 1.4, towerHeight / 2, 4.5}, size = {0.3, towerHeight, 0.3}, color = "wood" } end),
  each(1, 28, function(i) return box { at = {0, i * 1.05, 4.5}, size = {2.8, 0.2, 0.2}, color = "wood" } end),
}
-- The door bears the rule of the frame of six drums: it opens when the beam falls through all six.
door "doorTower" { at = {0, 0, towerAt[3] - towerRadius * cos(22.5) - 1.1}, size = {6.4, 10.2, 0.6}, slides = {0, -10.4, 0},
  group { at = {0, 5.1, -0.32}, scale = 0.55, grooveRule(6) } }
snowDrop "V3SnowDrop" { at = {0, 11.5, towerAt[3] - 9.5}, width = 7 }
view "camTowerDoor" { at = {0, 7.5, 159}, look = {0, 6, 170} }
zoom "towerZoom" { at = {0, 6, 169}, size = {10, 12, 3}, from = "camAcrossBridge2" }
zoom "goUpZoom" { at = {0, 5, 171}, size = {6, 10, 2}, from = "camTowerDoor" }
view "camLaddersVia1" { at = {0, 7.5, 177}, look = {0, 20, 180} }
view "camLaddersTop" { at = {0, 37.5, 180}, look = {0, 33, 205} }
jar "po7" { at = {4, 30, 198}, shards = {"pot7_1", "pot7_2", "pot7_3"}, from = "camLaddersTop" }

-- The portal's terrace behind the tower.
object "portalHolder" { at = {0, 0, 208},
  island { size = {40, 36}, depth = 30, squareness = 8, growth = 0, at = {0, 30, 0} } }
zoom "portalZoom" { at = {0, 36, 208}, size = {20, 16, 10}, from = "camLaddersTop" }
view "camPortal" { at = {0, 38, 194}, look = {0, 36, 212} }
group { at = {0, 30, 214},
  gatePortal { camera = "camPortal", target = "portalKeyPlace", holds = true },
  view "camThroughPortal" { facing = "zadnji", distance = 1 },
}
-- Across the gate from the niche, the mural of what opens it: the digits of all three frames' tablets at once.
group { at = {-6.8, 30, 211.5}, turn = 24, scale = 0.55, secretMural() }
-- The niche of the third note, shut by a stone that the twelve drums draw aside. Its stone is plain, and only the
-- paper behind it is touched.
group { at = {6.5, 30, 209}, turn = -15,
  stele { size = {5, 7, 1.6} },
  patch { at = {0, 4, -0.02}, points = rectangle(3, 3, 0.3), coat = 3, color = "slate", tone = 0.6 },
  note "note3" { at = {0, 4, -0.4}, scale = 0.7, from = "camPortal" },
  object "note3Hider" { at = {0, 4, -0.9}, slides = {3.4, 0, 0}, eased = true,
    plate { size = {3.2, 3.2}, depth = 0.3, bevel = 0.12, color = "stone", tone = 1.05 },
    glyph { at = {0, 0.55, -0.3}, sign = "page", size = 1.5, color = "stone", tone = 0.8 },
    group { at = {0, -1.05, -0.31}, scale = 1.4, framesMark("all") } },
}

-- Snow blown against the far side's stones.
each({{-4, 150, 6}, {14, 152, 5}, {-12, 176, 7}, {16, 184, 6}, {-24, 190, 8}}, function(d)
  return drift { at = {d[1], 0, d[2]}, size = {d[3], 1.2, d[3] * 0.6} }
end)
