-- The ship's hull in the ice, and the way along its left side: past a stack of barrels to the door in the hull, which
-- bears the first board. Opened, it slides along the hull and shows the stairs up to the deck.

local stern, bow, half, doorZ = 10, 70, 8, 40
-- The opening in the deck, along z, between x = -4.4 and -0.4.
local hatch = {46, 52}

-- Planks along a side of the hull, facing -z, between heights y0 and y1 over `length`.
local function planking(length, y0, y1)
  return each(0, math.floor((y1 - y0) / 0.9) - 1, function(i)
    return stroke { points = {{-length / 2, y0 + (i + 1) * 0.9}, {length / 2, y0 + (i + 1) * 0.9}}, width = 0.06, color = "black" }
  end)
end

object "empShip" {
  -- The hull: its sides, the left one open at the door, its bottom and stern, the bow, and the deck with the hatch
  -- that the stairs from the door come up through.
  box { at = {-half + 0.3, 3.5, (stern + doorZ - 3) / 2}, size = {0.6, 11, doorZ - 3 - stern}, color = "bark", tone = 1.1 },
  box { at = {-half + 0.3, 3.5, (doorZ + 3 + bow) / 2}, size = {0.6, 11, bow - doorZ - 3}, color = "bark", tone = 1.1 },
  box { at = {-half + 0.3, (iceY + 8.4 + deckY) / 2, doorZ}, size = {0.6, deckY - iceY - 8.4, 6}, color = "bark", tone = 1.1 },
  box { at = {-half + 0.3, (iceY - 2) / 2, doorZ}, size = {0.6, iceY + 2, 6}, color = "bark", tone = 1.1 },
  box { at = {half - 0.3, 3.5, (stern + bow) / 2}, size = {0.6, 11, bow - stern}, color = "bark", tone = 1.1 },
  box { at = {0, 3.5, stern + 0.3}, size = {2 * half, 11, 0.6}, color = "bark", tone = 1.1 },
  box { at = {0, -1.7, (stern + bow) / 2}, size = {2 * half, 0.6, bow - stern}, color = "bark", tone = 0.6 },
  prism { at = {0, 3.5, bow}, turn = {90, 0, 0}, points = {{-half, 0}, {half, 0}, {half * 0.45, -7}, {0, -11}, {-half * 0.45, -7}}, depth = 11, color = "bark", tone = 1.1 },
  box { at = {0, deckY - 0.1, (stern + hatch[1]) / 2}, size = {2 * half - 0.6, 0.2, hatch[1] - stern}, color = "wood", top = "snow" },
  box { at = {0, deckY - 0.1, (hatch[2] + bow) / 2}, size = {2 * half - 0.6, 0.2, bow - hatch[2]}, color = "wood", top = "snow" },
  box { at = {-5.7, deckY - 0.1, (hatch[1] + hatch[2]) / 2}, size = {3.4, 0.2, hatch[2] - hatch[1]}, color = "wood", top = "snow" },
  box { at = {3.5, deckY - 0.1, (hatch[1] + hatch[2]) / 2}, size = {8.4, 0.2, hatch[2] - hatch[1]}, color = "wood", top = "snow" },
  each({hatch[1], hatch[2]}, function(z) return box { at = {-2.4, deckY + 0.3, z}, size = {4.6, 0.6, 0.3}, color = "bark" } end),
  -- Inside: a floor, and the stairs from the door up to the hatch.
  box { at = {0, iceY - 0.1, (stern + bow) / 2}, size = {2 * half - 1.2, 0.2, bow - stern}, color = "wood", tone = 0.6 },
  stairs { at = {-2.4, iceY, hatch[1] - 4}, size = {3.6, deckY - iceY, 9.6}, color = "wood", tone = 0.7 },
  each({-1, 1}, function(side)
    -- The right one is open where the door of planks stands.
    local gap = side > 0 and {43.2, 48.8} or {(stern + bow) / 2, (stern + bow) / 2}
    return { box { at = {side * (half - 0.2), deckY + 0.75, (stern + gap[1]) / 2}, size = {0.4, 1.5, gap[1] - stern}, color = "wood", tone = 0.9, top = "snow" },
             box { at = {side * (half - 0.2), deckY + 0.75, (gap[2] + bow) / 2}, size = {0.4, 1.5, bow - gap[2]}, color = "wood", tone = 0.9, top = "snow" },
             group { at = {side * half, 0, (stern + bow) / 2}, turn = side * -90, planking(bow - stern, -2, deckY) } }
  end),
  box { at = {0, deckY + 0.75, bow + 5.5}, turn = 0, size = {2, 1.5, 11}, color = "wood", tone = 0.9, top = "snow" },
  -- A red wale along each side, and the stern's lit windows over the rudder.
  each({-1, 1}, function(side) return box { at = {side * (half + 0.08), 6.6, (stern + bow) / 2}, size = {0.3, 0.5, bow - stern + 0.4}, color = "trim" } end),
  each({-4.5, -1.5, 1.5, 4.5}, function(x)
    return group { at = {x, 5.2, stern - 0.02}, frame { size = {1.6, 1.8}, width = 0.2, depth = 0.1, color = "trim" },
                   patch { points = rectangle(1.3, 1.5), color = "yellow", glow = 0.6 } }
  end),
  box { at = {0, 0.8, stern - 0.5}, size = {0.5, 5, 1}, color = "bark", tone = 0.8 },
  icicles { at = {0, 6.3, stern - 0.2}, length = 15, size = 0.7 },
  group { at = {half + 0.3, 6.3, (stern + bow) / 2}, turn = 90, icicles { length = 50, size = 0.6 } },
  group { at = {-half - 0.3, 6.3, 24}, turn = -90, icicles { length = 24, size = 0.6 } },
  -- The bowsprit, and the foremast's stump.
  tube { path = {{0, deckY + 1, bow + 9}, {0, deckY + 5, bow + 20}}, radius = 0.4, color = "bark" },
  object "Cylinder" { at = {0, deckY, 72}, cylinder { radius = 0.7, height = 16, sides = 10, color = "bark" },
    tube { path = {{-6, 12, 0}, {6, 12, 0}}, radius = 0.25, color = "bark" },
    tube { path = {{-5.6, 11.6, 0}, {5.6, 11.6, 0}}, radius = 0.45, sides = 8, color = "white", tone = 0.92 },
    icicles { at = {0, 11.1, 0}, length = 10, size = 0.6 },
    each({-1, 1}, function(side) return tube { path = {{0, 15.5, 0}, {side * (half - 0.3), 1.5, -4}}, radius = 0.06, color = "rope" } end) },
  -- Two of the ship's buoys and a barrel that drift in the lane and rock on its water.
  object "floater1" { at = {-28.5, 0.1, -20}, motion = function(t) return {0, 0.25 * sin(360 * t), 0}, {0, 0, 6 * sin(360 * t)} end,
    ball { radius = 0.8, sides = 10, color = "red" }, cylinder { at = {0, 0.6, 0}, radius = 0.12, height = 1.2, sides = 6, color = "iron" } },
  object "floater2" { at = {-17.5, 0.1, 2}, motion = function(t) return {0, 0.2 * sin(360 * t), 0}, {0, 0, -5 * sin(360 * t)} end,
    cylinder { at = {0, -0.6, 0}, radius = 0.6, height = 1.2, sides = 10, color = "white" }, cylinder { at = {0, 0.6, 0}, radius = 0.3, height = 0.3, sides = 10, color = "red" } },
  object "barrelfloat" { at = {-27, -0.3, -6}, motion = function(t) return {0, 0.3 * sin(360 * t), 0}, {90, 0, 8 * sin(360 * t)} end,
    cylinder { at = {0, -1, 0}, radius = 0.8, height = 2, sides = 10, color = "wood", tone = 0.8 } },
}

-- The strip of ice between the lane and the hull, with its barrels. The gap between the two stacks is the way on.
local function barrel(at, upright)
  return group { at = at, turn = upright and {0, random(0, 90), 0} or {90, random(0, 60), 0},
    cylinder { at = {0, upright and 0 or -1, 0}, radius = 0.85, height = 2, sides = 10, color = "wood", tone = random(0.85, 1.05) },
    each({0.35, 1.65}, function(y) return cylinder { at = {0, (upright and 0 or -1) + y, 0}, radius = 0.88, height = 0.14, sides = 10, color = "iron" } end) }
end
group {
  barrel({-9.2, iceY, 22}, true), barrel({-9.3, iceY, 24}, true), barrel({-9.2, iceY + 2, 23}, true), barrel({-10.6, iceY + 0.85, 24.6}, false),
  barrel({-9.2, iceY, 30.5}, true), barrel({-10.9, iceY, 31.4}, true), barrel({-9.3, iceY + 2, 31}, true),
  drift { at = {-10.6, iceY, 35}, size = {3, 1, 3} }, drift { at = {-9.6, iceY, 18}, size = {2.5, 0.8, 3} },
  -- Boards laid on the ice: the way from the landing to the door.
  each(0, 11, function(i) return box { at = {-11.9 + jitter(0.15), iceY + 0.06, 15.6 + i * 2.1}, turn = jitter(6), size = {2.4, 0.14, 1.7}, color = "wood", tone = random(0.85, 1.05) } end),
}
zoom "goInShipZoom" { at = {-11.9, iceY + 0.8, 20.5}, size = {3, 1.6, 6}, from = "camBoards" }
zoom "afterBarrelZoom" { at = {-11.9, iceY + 0.8, 28.5}, size = {3, 1.6, 5}, from = "camBarrelLook" }
zoom "beforeDoor1Zoom" { at = {-8.4, 4.5, 40}, size = {1.5, 8, 8}, from = "camRotateBarrel" }
zoom "door1Zoom" { at = {-8.6, 4.8, 40}, size = {1.8, 7, 7}, from = "camLookDoor1Puzzle" }

-- Beside the door, what touching means: cubes side by side make a group of two, cubes corner to corner stay alone.
group { at = {-half - 0.02, 4.1, 45.3}, turn = 90,
  mural { size = {2.4, 3.6}, face = "pale", border = "dark" },
  miniCube(2, {-0.42, 0.95, -0.2}, 0.8), miniCube(2, {0.42, 0.95, -0.2}, 0.8),
  stroke { at = {0, 0, -0.2}, points = {{-0.9, 0}, {0.9, 0}}, width = 0.06, color = "dark" },
  miniCube(1, {-0.42, -0.55, -0.2}, 0.8), miniCube(1, {0.42, -1.4, -0.2}, 0.8) }

-- The viewpoints along the hull, and the first board's door, which slides along the hull towards the bow. They go into
-- the ship's object of puzzles with those of the deck.
alongside = {
  view "camIn1Via" { at = {-13.8, iceY + 7, 16}, look = {-11, 3.5, 28} },
  view "camBarrelLook" { at = {-13.2, iceY + 6.8, 18.5}, look = {-11.4, 3, 29} },
  view "camBarrelVia" { at = {-12.6, iceY + 6.8, 27}, look = {-11, 4, 36} },
  view "camRotateBarrel" { at = {-13, iceY + 6.8, 32.5}, look = {-8.4, 4.2, 40} },
  view "camLookDoor1Puzzle" { at = {-21, iceY + 6.4, 41.6}, look = {-8.4, 4.4, 41.6} },
  view "camDoor1Puzzle" { at = {-16.3, 4.8, 40}, look = {-8.6, 4.8, 40} },
  view "camLowerDeck" { at = {-14, iceY + 7, 47}, look = {-8, 4, 40} },
  object "door" { at = {-half - 0.35, iceY, 40}, turn = 90, slides = {7, 0, 0}, eased = true,
    block { size = {6.4, 8.4, 0.5}, bevel = 0.08, color = "wood", tone = 0.95 },
    group { at = {0, 0, -0.25}, planking(6.2, 0, 8.2), frame { at = {0, 4.2, 0}, size = {6.2, 8.2}, width = 0.28, depth = 0.08, color = "iron" } },
    cubeBoard { name = "p1Board", number = 1, at = {0, 3.9, -0.25}, pitch = 1.6, from = "camDoor1Puzzle", rows = {"101", "000", "101"} },
    cubeGoal { name = "p1Hint", at = {0, 7.5, -0.35}, sizes = {2, 2}, marks = {"p1HintG2N1", "p1HintG2N2"} },
  },
  zoom "shipDeckZoom" { at = {-8.6, 4.6, 40}, size = {1.6, 8, 6}, from = {"camDoor1Puzzle", "camLookDoor1Puzzle"} },
  view "camShipDeckVia1" { at = {-3, 5, 44}, look = {-2.4, 9, 48} },
  view "camShipDeckVia2" { at = {-2.4, deckY + 6, 52}, look = {0, 12, 34} },
}
