-- The entrance court in the south, with the great door and the first button panel, and the hall behind the door with
-- the second panel on the door to the yard.

-- The entrance court ------------------------------------------------------------------------------------------------------

view "camMain" { at = {4, 9, -44}, look = {-6, 6, -10} }
paving { at = {0, 0.04, -22}, size = {60, 44}, stone = 9, worn = 0.1 }
group { at = {0, 0.08, 0}, trail { points = {{8, -70}, {5, -56}, {2, -44}} } }

-- The temple's front: its wall, and the great door with the first key slot on it.
wall { at = {0, 0, 0}, size = {66, 16, 2.4}, openings = {{10, 13}}, course = 4 }
each({-1, 1}, function(side) return banner { at = {side * 8.5, 14.4, -1.5}, size = {2.6, 7}, sign = "sun" } end)
sandDrift { at = {-20, 0, -1.6}, length = 22, height = 2, reach = 4 }
sandDrift { at = {22, 0, -1.6}, length = 18, height = 1.8, reach = 3.5 }
each({-1, 1}, function(side) return wall { at = {side * 33, 0, -20}, turn = 90, size = {42, 9, 2.4}, ruin = 0.2, course = 4 } end)
sandDrift { at = {-31, 0, -24}, turn = 90, length = 28, height = 2.4, reach = 4.5 }
sandDrift { at = {31, 0, -20}, turn = -90, length = 26, height = 2.2, reach = 4.5 }

-- A tap on the door goes to it, as one on the doorway does.
door "doorBig1" { at = {0, 0, 0}, size = {10, 13, 1}, slides = {0, -13.3, 0}, sign = "sun",
  from = "camMain", forward = "rightHintBottomZoom",
  socket "placeKeyDoor" { at = {0, 6, -0.6}, size = 1.7, sign = "key", from = "camDoorBig", touch = 0.4 },
  object "item1Placed" { at = {0, 6, -1.6}, slides = {0, 0, 0.7}, eased = true, key {} },
}
view "camDoorBig" { at = {0, 7, -13}, look = {0, 6.2, 0} }
zoom "rightHintBottomZoom" { at = {0, 6.5, -1.4}, size = {11, 13, 1.6}, from = "camMain" }
zoom "goEntranceZoom" { at = {0, 6.5, 1.2}, size = {10, 13, 1.6}, from = "camDoorBig" }

-- The first button panel, on a stele at the court's west side: four buttons round a square. Under it, behind a slab that
-- slides aside once every button is lit, the first key, and beside that how a button panel is worked.
group { at = {-14, 0, -10}, turn = -35,
  stele { size = {11, 13, 2} },
  group { at = {0, 8.4, -0.05},
    mural { size = {7.6, 7.6}, depth = 0.3, face = "slate", border = "bronze" },
    group { at = {0, 0, -0.3}, buttonBoard {
      from = "camInt1",
      buttons = {{"int1_1", -1.9, 1.9}, {"int1_2", 1.9, 1.9}, {"int1_3", 1.9, -1.9}, {"int1_4", -1.9, -1.9}},
      joins = {{"dontLeave1", 1, 2}, {"dontLeave2", 2, 3}, {"dontLeave3", 3, 4}, {"dontLeave4", 4, 1}},
    } } },
  group { at = {-3.5, 2.7, -0.05},
    plate { size = {3.2, 2.4}, depth = 0.2, color = "ink" },
    item "item_1" { at = {0, 0, -0.5}, turn = {0, 0, 90}, scale = 0.8, pose = {0, 0, 0, -32.677, -49.855, -35.556, 26},
                    alike = "key", from = "camInt1", touch = 0.2, key {} },
    object "i1Hider" { at = {0, 0, -1.1}, slides = {-3.4, 0, 0}, eased = true, solid = true,
      block { at = {0, -1.3, 0}, size = {3.4, 2.6, 0.5}, bevel = 0.1, color = "stone" },
      glyph { at = {0, 0, -0.26}, sign = "key", size = 1.4, coat = 2, color = "trim" } } },
  buttonRule { at = {2.1, 2.7, -0.05}, scale = 0.5 },
}
view "camInt1" { at = {-5.4, 7.8, -22.3}, look = {-14, 6.6, -10} }
zoom "bottomInt1Zoom" { at = {-14, 6.5, -10.5}, turn = -35, size = {12, 13, 3}, from = "camMain" }

lectern { at = {4, 3, -33}, turn = -15, size = {2.6, 2}, height = 3, slope = 50,
  note "note1" { at = {0, 0, -0.5}, from = "camMain" } }
jar "pot1" { at = {14, 0, -20}, shards = {"pot1_1", "pot1_2", "pot1_3"}, from = "camMain" }
jar "pot8" { at = {-8, 0, -8}, shards = {"pot8_1", "pot8_2", "pot8_3"}, from = "camMain" }
boulder { at = {12, 0, -10}, size = {3, 1.6, 2.4}, color = "stone" }

-- The hall ---------------------------------------------------------------------------------------------------------------

paving { at = {0, 0.04, 11}, size = {28, 22}, stone = 9, worn = 0.05 }
each({-1, 1}, function(side) return wall { at = {side * 14.5, 0, 11}, turn = 90, size = {22, 16, 2.4}, course = 4 } end)
wall { at = {0, 0, 22}, size = {31, 16, 2.4}, openings = {{12, 14}}, course = 4 }
each({-1, 1}, function(side) return sandDrift { at = {side * 12.8, 0, 11}, turn = side * 90, length = 18, height = 0.9, reach = 2 } end)

-- The second button panel is on the door to the yard: five buttons in a zigzag, one after the other.
door "doorBig2" { at = {0, 0, 22}, size = {12, 14, 1}, slides = {0, -14.3, 0},
  group { at = {0, 8.7, -0.52},
    mural { size = {11, 7.2}, depth = 0.2, face = "slate", border = "bronze" },
    group { at = {0, 0, -0.2}, buttonBoard {
      from = "camInt2",
      buttons = {{"int2_1", -4, 1.8}, {"int2_2", -2, -1.8}, {"int2_3", 0, 1.8}, {"int2_4", 2, -1.8}, {"int2_5", 4, 1.8}},
      joins = {{"dontLeave2_1", 1, 2}, {"dontLeave2_2", 2, 3}, {"dontLeave2_3", 3, 4}, {"dontLeave2_4", 4, 5}},
    } } },
  buttonRule { at = {0, 3.3, -0.52}, scale = 0.6 },
}
view "camInt2" { at = {0, 7.6, 4}, look = {0, 7, 22} }
zoom "yardEntranceZoom" { at = {0, 7, 23.2}, size = {12, 14, 1.6}, from = "camInt2" }
jar "pot39" { at = {10.5, 0, 18}, shards = {"pot39_1", "pot39_2", "pot39_3"}, from = "camInt2" }
