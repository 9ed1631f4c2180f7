-- The hut on the beach. Each slider counts one thing in the two paintings: three fish, no sun, two stars and a moon.

local counted, way, rowStep = { "fish", "sun", "star", "moon" }, 5, 1.45

local sliders = panel "puzzle3" { at = {0, 9, -0.5}, size = {7.8, 7.2},
  each(0, 3, function(count) return glyph { at = {-2 + way * count / 3, 2.95, 0}, sign = count, size = 0.75, color = "pale" } end),
  each(counted, function(sign, row)
    return group { at = {-2, 1.7 - (row - 1) * rowStep, 0},
      glyph { at = {-1.25, 0, 0}, sign = sign, size = 1, color = "pale" },
      track { to = {way, 0}, stops = 4, width = 0.2 },
      slider("puzzle3slider" .. row) { size = 1.05, touch = 0.18, slides = {way, 0, 0}, from = "camSlider" } }
  end),
}

local function painted(sign, size, color, spots)
  return each(spots, function(at) return glyph { at = {at[1], at[2], 0}, sign = sign, size = size, coat = 3, color = color, glow = 0.25 } end)
end

local function swell(y)
  return stroke { points = each(0, 16, function(i) return {-3 + i * 0.375, y + 0.14 * sin(i * 90)} end), width = 0.12, coat = 2, color = "white" }
end

local paintings = {
  mural { size = {6.6, 7}, face = "water", border = "wood", swell(2.9), swell(2.4),
    painted("fish", 2, "orange", {{-1.5, 1}, {1.5, -0.2}, {-1, -1.5}}),
    patch { points = {{-3.3, -3.5}, {-3.3, -2.6}, {-0.5, -3}, {3.3, -2.4}, {3.3, -3.5}}, color = "sand" } },
  mural { size = {6.6, 7}, face = 0x2C3C78, border = "wood",
    painted("star", 1.6, "yellow", {{-1.9, 2.1}, {-0.9, 0.1}}), painted("moon", 2.4, "white", {{1.7, 1.6}}),
    patch { at = {0, -2.5, 0}, points = rectangle(6.6, 2), color = "trim" }, swell(-2), swell(-2.8) },
}

local function paintingCorner(number, side)
  return group { at = {side * 8.2, 0, 5}, turn = side * 42,
    block { at = {0, 0, 0.8}, size = {8.4, 15, 0.8}, color = "pale" }, block { at = {0, 0, 0.7}, size = {8.4, 2.4, 1}, color = "trim" },
    group { at = {0, 8, 0}, paintings[number] },
    zoom("Puzzle" .. number .. "Zoom") { at = {0, 8, -0.5}, size = {7.4, 9, 1}, from = "camHut" },
    view("camPuzzle" .. number) { at = {0, 7.6, -10} } }
end

group { at = {-14, 0, 130}, turn = -16,
  house "Hut" { size = {26, 15, 24}, front = {{9, 12}}, left = {{7, 6, y = 5}}, right = {{7, 6, y = 5}}, roof = false,
    roof "thatch" { at = {0, 15.6, 0}, size = {27, 10, 25}, style = "pyramid", color = "rope", castsShadow = false },
    doorway { at = {0, 0, -11.4}, opening = {9, 12}, depth = 2.2 },
    each({-1, 1}, function(side) return shutters { at = {side * 9.7, 7.5, -12} } end),
    wall "SlidderWall" { at = {0, 0, 9}, size = {11, 15, 1}, coping = false, color = "pale", group { at = {0, 0, -0.5}, sliders } },
    object "SupportInHut" { castsShadow = false, each(-3, 3, function(i) return box { at = {i * 3.4, 15.2, 0}, size = {0.6, 0.8, 22}, color = "wood" } end) },
    paintingCorner(1, -1), paintingCorner(2, 1),
    zoom "HutZoom" { at = {0, 8, -13}, size = {22, 17, 1}, from = "camBeach" },
    view "camViaHut1" { at = {0, 8, -20} },
    view "camHut" { at = {0, 8, -10}, look = {0, 7, 9} },
    zoom "SliderZoom" { at = {0, 9, 7.5}, size = {8.6, 8.6, 1}, from = "camHut" },
    view "camSlider" { at = {0, 8.6, -2.6}, look = {0, 6.3, 8} },
    view "camSliderCinema" { at = {-1.5, 7.5, -3}, look = {0, 3.6, 5} },
  },
  -- The script starts the pedestal at the end of its way, under the water.
  group { at = {0, 0, 5},
    lathe { sides = 12, color = "stone", profile = {{2.6, 0}, {2.6, 1.5}, {2.1, 1.5}, {2.1, 0.5}, {0, 0.5}} },
    cylinder { at = {0, 0.8, 0}, radius = 2.65, height = 0.35, color = "trim" },
    water { at = {0, 1.25, 0}, radius = 2.15 },
    cylinder "KeyFountainPedastal" { radius = 0.9, height = 2, bevel = 0.15, color = "pale", slides = {0, -4.6, 0}, eased = true,
      item "DockKeyPickUp" { at = {0, 3.2, 0}, turn = {0, 0, -15}, scale = 0.8, pose = {0, 0, 0, -193, -6, -33, 16}, from = { "camHut", "camSlider" }, key {} } },
  },
  jar "Pot31" { at = {4.8, 0.1, 3}, shards = 3, from = "camHut" },
  flat { at = {0, 0.14, 2}, patch { points = regular(16, 6.4), color = "rope" }, stroke { points = regular(16, 5.8), closed = true, coat = 2, color = "trim" } },
  each({-1, 1}, function(side) return { fern { at = {side * 9.8, 0.1, 0} }, pot { at = {side * 10, 0.1, -2.8}, color = "trim" } } end),
  crate { at = {-5, 0.1, 3.4}, turn = 20, size = 2.2 },
}
