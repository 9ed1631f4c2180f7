-- The court before the temple: the way in from the south, the pump house on the left with the cylinder and the chart of
-- the pieces, the one on the right with the cube, and the pylon whose door is the first board.

-- The world around ------------------------------------------------------------------------------------------------------

island { at = {0, 0, 10}, size = {260, 260}, depth = 20, squareness = 6, growth = 0, surface = "sand" }
horizon { at = {0, -20, 0}, floor = "sand", dunes = true, hills = 14, distance = 420, height = 60 }
pyramid { at = {70, -1, 210}, size = {90, 54} }
pyramid { at = {-120, -1, 170}, size = {60, 36} }
dune { at = {-60, 0, -40}, size = {70, 9, 26} }
dune { at = {66, 0, -20}, size = {60, 8, 24} }

paving { at = {0, 0.02, -36}, size = {60, 52}, worn = 0.25, bed = "rows" }
object "Empty" { at = {0, 0.03, 0},
  trail { points = {{0, -96}, {0, -62}}, width = 7 },
}

view "camMain" { at = {0, 8, -64}, look = {0, 7.5, 0} }

-- The court's low walls, with sand at their feet.
each({-1, 1}, function(side)
  return group {
    group { at = {side * 30, 0, -36}, turn = side * 90, wall { size = {52, 5, 1.6}, course = 2.5, ruin = 0.3 } },
    sandDrift { at = {side * 28.6, 0, -40}, turn = side * 90, length = 30, height = 1.3, reach = 2.4 },
  }
end)
each({-1, 1}, function(side)
  return group { at = {side * 19, 0, -62.5}, wall { size = {22, 4, 1.6}, course = 2.5, ruin = 0.35 },
    sandDrift { at = {0, 0, -1.8}, length = 16, height = 1.2, reach = 2.2 } }
end)
grove { points = {{-40, -70, 20}, {38, -74, 22}, {-46, -30, 24}, {44, -8, 21}, {-40, 4}, {40, 20}, {-18, -82}, {20, -88}} }
basin { at = {0, 0, -40}, size = {8, 5} }

-- The first note at the way in, and the rock with the second under it.
note "note1" { at = {-1.4, 0.3, -47.6}, turn = {-80, 10, 0}, scale = 0.8, from = "camMain" }
object "noteRock" { at = {4.2, 0, -47.5}, from = "camMain", touch = 0.2, turns = {0, 0, -70}, slides = {2.6, 0, 0}, eased = true,
  boulder { size = {3.2, 2.4, 2.6}, color = "rock" } }
-- The way that the rock rolls aside, scraped into the sand beside it.
group { at = {5.2, 0.23, -47.5}, turn = {90, 0, 0},
  each({{-0.8, 3.4}, {-0.25, 3.9}, {0.35, 3.2}, {0.85, 2.6}}, function(s)
    return stroke { points = {{0, s[1]}, {s[2], s[1] + 0.1}}, width = 0.3, color = "dark" }
  end) }
note "note2" { at = {4.2, 0.25, -47.5}, turn = {-85, -30, 0}, scale = 0.75, from = "camMain" }

jar "pot6" { at = {-4.6, 0, -47}, shards = {"pot6_1", "pot6_2", "pot6_3", "pot6_4"}, from = "camMain" }
jar "pot7" { at = {7.5, 0, -38}, shards = {"pot7_1", "pot7_2", "pot7_3"}, from = "camMain" }
-- A fallen block of the court's wall, and its chips.
object "Cube" { at = {-9, 0, -46}, block { at = {0, 0, 0}, turn = {0, 24, 6}, size = {2.8, 1.5, 2}, color = "stone" },
  rubble { at = {1.6, 0, -0.8}, size = {2.4, 1.6}, count = 4, stone = 0.6 } }

-- A pump house, written facing +z: its door in the front wall, the pumps beside it, and inside what it keeps. `side` is
-- -1 for the left house and 1 for the right one; its pumps stand on the side towards the court's middle.
local houseSize = {14, 10, 12}
function pumpHouse(o)
  local width, height, depth = table.unpack(houseSize)
  local front = -depth / 2
  return group { at = o.at,
    house { size = houseSize, front = {{5, 8}}, roof = "flat" },
    sandDrift { at = {o.side * 4.6, 0, front - 1.2}, length = 4, height = 1.1, reach = 2 },
    sandDrift { at = {0, 0, depth / 2 + 1.4}, length = width - 2, height = 1.4, reach = 2.4 },
    object(o.holder) { at = {0, 0, front + 0.4},
      door(o.door) { size = {5.2, 8.2, 0.8}, slides = {0, -8.3, 0}, sign = o.sign } },
    object(o.set) { at = {o.side * -4.3, 1.2, front - 0.1},
      pumpPanel { buttons = o.buttons, sliders = o.sliders, windows = o.windows, sinks = o.sinks, order = o.order, from = o.camera } },
    view(o.camera) { at = {o.side * -2.2, 6.2, front - 11}, look = {o.side * -2.6, 4.8, front} },
    zoom(o.zoom) { at = {0, 5, front}, size = {width, height, 2}, from = "camMain" },
    zoom(o.insideZoom) { at = {0, 4, front + 1.2}, size = {5, 8, 1}, from = o.camera },
    view(o.insideCamera) { at = {0.2, 6.4, front + 1.0}, look = {0.2, 3.8, depth / 2} },
  }
end

-- The left house: the cylinder on its stand at the back, and on the right wall the chart of what the pieces raise.
pumpHouse { at = {-20, 0, -30}, side = -1, set = "empPumps1", holder = "empDoorLeft", door = "doorLeft", sign = "circle", camera = "camDoorLeft",
              zoom = "doorLeftZoom", insideZoom = "doorLeftInsideZoom", insideCamera = "camDoorLeftInside",
              buttons = {"pumpButtonA1", "pumpButtonA2"}, sliders = {"pumpSliderA1", "pumpSliderA2"}, windows = {{0.6, 0.97}, {0.6, 0.97}},
              sinks = {true, true} }

-- What the left house keeps.
group { at = {-20, 0, -30},
  group { at = {-2.2, 0, 3.4},
    block { size = {2.6, 3.2, 1.6}, color = "pale" },
    plate { at = {0, 3.9, -0.81}, size = {2, 1.4}, depth = 0.06, color = "dark" },
    boardPiece("empButtonItemCyl", "item_buttonCyl", "cylinder", { at = {0, 3.9, -0.85}, from = "camDoorLeftInsideItem" }),
  },
  zoom "doorLeftInsideItemZoom" { at = {-2.2, 2.6, 3.4}, size = {3.6, 5.2, 3}, from = "camDoorLeftInside" },
  view "camDoorLeftInsideItem" { at = {-1.2, 5.4, -2.4}, look = {-2.2, 3.8, 3.4} },
  -- The chart on the back wall: what each piece raises round the button it stands on.
  group { at = {2.2, 5.2, 4.3},
    mural { size = {4.4, 8.2}, depth = 0.3, face = "pale", border = "bronze" },
    pieceRule("cube", { at = {0, 1.9, -0.3} }),
    pieceRule("cylinder", { at = {0, -1.9, -0.3} }),
  },
  zoom "hintLeftZoom" { at = {2.2, 5.2, 4.2}, size = {4.4, 8.2, 1}, from = "camDoorLeftInside" },
  view "camLeftHint" { at = {2.2, 5.4, -4.0}, look = {2.2, 5.2, 4.3} },
  jar "pot11" { at = {4.0, 0, 1.2}, shards = {"pot11_1", "pot11_2", "pot11_3"}, from = "camDoorLeftInside" },
}

-- The right house, with the cube on its stand.
pumpHouse { at = {20, 0, -30}, side = 1, set = "empPumps2", holder = "empDoorRight", door = "doorRight", sign = "square", camera = "camDoorRight",
              zoom = "doorRightZoom", insideZoom = "doorRightInsideZoom", insideCamera = "camDoorRightInside",
              buttons = {"pumpButtonB1", "pumpButtonB2"}, sliders = {"pumpSliderB1", "pumpSliderB2"}, windows = {{0.77, 0.96}, {0.41, 0.52}},
              sinks = {true, false}, order = {1, 2} }
group { at = {20, 0, -30},
  view "camDoorRightInsideVia1" { at = {0, 7, -9}, look = {0, 5, 0} },
  group { at = {0, 0, 3.4},
    block { size = {2.6, 3.2, 1.6}, color = "pale" },
    plate { at = {0, 3.9, -0.81}, size = {2, 1.4}, depth = 0.06, color = "dark" },
    boardPiece("empButtonItemSq", "item_buttonCube", "cube", { at = {0, 3.9, -0.85}, from = "camDoorRightInside" }),
  },
  jar "pot21" { at = {4.6, 0, 2}, shards = {"pot21_1", "pot21_2", "pot21_3", "pot21_4"}, from = "camDoorRightInside" },
}

-- The sand that each house's door pours as it sinks, and the temple's.
sandDrop "FallingSand2" { at = {-20, 8.6, -36.6}, width = 5 }
sandDrop "FallingSand2 (1)" { at = {20, 8.6, -36.6}, width = 5 }
sandDrop "FallingSand2 (2)" { at = {0, 14.4, -3.4}, width = 11 }

-- The temple's front: the pylon, its door with the first board, and over the doorway the door's picture between the
-- two rules of the pieces.
local doorWidth, doorHeight = 12, 14
group {
  pylon { at = {0, 0, 0}, size = {26, 24, 3}, opening = {doorWidth, doorHeight}, towers = {12, 28}, sign = "sun" },
  sandDrift { at = {-9.8, 0, -3.3}, length = 6, height = 1.4, reach = 2.4 },
  sandDrift { at = {9.8, 0, -3.3}, length = 6, height = 1.2, reach = 2.2 },
  object "empFrontDoor" { at = {0, 0, -1.8},
    door "frontDoor" { size = {doorWidth, doorHeight, 0.8}, slides = {0, -14.3, 0}, color = "dark",
      object "empPuzzleGrid7x7" { at = {0, 7.2, -0.4}, boardPanel() },
      group { at = {0, 7.2, -0.4}, boardButtons("g", "camFrontDoor") },
      object "stand" { at = {0, 1.4, -0.4}, block { size = {9.4, 0.6, 0.8}, color = "pale" } },
      doorSeal "frontDoorSeal" { width = doorWidth, reach = 1.5, base = 0.1, height = doorHeight - 1.3 },
    } },
  group { at = {0, 18.6, -3.05},
    boardPicture({0, 1, 2, 3, 4, 7, 8, 9, 10, 11, 14, 15, 16, 17, 18, 21, 22, 23, 24, 25, 26, 28, 29, 30, 31, 32, 33, 34, 38, 39, 40, 46},
                 0.62, { at = {0, 0, 0}, sign = "sun" }),
    pieceRule("cube", { at = {-4.7, 0, 0} }),
    pieceRule("cylinder", { at = {4.7, 0, 0} }),
  },
  view "camFrontDoor" { at = {0, 10, -19.5}, look = {0, 11, 0} },
  -- The way to the door is a box round the place where the door is played from, so that the ray by which a dragged
  -- piece finds its button, which starts inside it, passes through it.
  zoom "frontDoorZoom" { at = {0, 8, -12.5}, size = {doorWidth + 2, 16, 18}, from = "camMain" },
  zoom "templeEnterZoom" { at = {0, 7, 2.5}, size = {doorWidth, doorHeight, 1.5}, from = "camFrontDoor" },
}
jar "pot24" { at = {-4.6, 0, -6.6}, shards = {"pot24_1", "pot24_2", "pot24_3"}, from = "camFrontDoor" }
