-- The temple, written as it stands when wholly raised. The viewpoints of its floors ride with it.

local width, length, storey, slab, sill = 36, 44, 18, 2, 0.4
local front, opening = -length / 2, {8, 11.5}

-- A floor, four walls with high windows, and a ceiling. The storeys cast no shadow, or their rooms would be grey.
local function hall(number)
  local windows = each({-10, 0, 10}, function(x) return {4, 6, x = x, y = 7} end)
  return {
    house { size = {width, storey - slab, length}, front = { opening }, left = windows, right = windows, roof = false },
    doorway { at = {0, 0, front + 0.4}, opening = opening, depth = 2.4 },
    each({-1, 1}, function(side)
      return { banner { at = {side * 8.6, 13.5, front}, sign = number },
               column { at = {side * 12.4, 0, front - 0.2}, height = storey - slab, radius = 1 },
               vines { at = {side * 15.6, 16, front - 0.1}, size = {3, 9} } }
    end),
    group { at = {0, storey - slab, 0},
      block { size = {width + 1.6, slab - 0.05, length + 1.6}, bevel = 0.2, color = "pale" },
      frieze { at = {0, 1.3, front - 0.8}, length = width, height = 0.9 },
      each(-2, 2, function(i) return box { at = {0, -0.3, i * 8}, size = {width - 3, 0.6, 1}, color = "trim" } end) },
  }
end

local function carpet(from, to)
  return flat { at = {0, 0.14, (from + to) / 2}, patch { points = rectangle(5, to - from), color = "trim" },
                stroke { points = rectangle(4.2, to - from - 0.8), closed = true, coat = 2, color = "pale" } }
end

local grille = piece({ size = {10, 6}, color = "iron" }, function(o)
  local count = math.floor(o.size[1] / 1.3)
  return { each(0, count, function(i) return cylinder { at = {o.size[1] * (i / count - 0.5), 0, 0}, radius = 0.13, height = o.size[2], sides = 5 } end),
           each({0.2, o.size[2] - 0.2}, function(y) return box { at = {0, y, 0}, size = {o.size[1], 0.4, 0.4}, color = "bronze" } end) }
end)

local keyPose = {0, 0, 0, 165, -11, -36, 20}

-- The top floor: a pavilion on the roof ---------------------------------------------------------------------------------

local topFloor = object "TopFloor" { at = {0, 2 * storey, 0}, castsShadow = false,
  paving { size = {width, length}, stone = 8 }, carpet(front + 1, -11.6),
  each({-1, 1}, function(side)
    return { balustrade { at = {side * 12, 0, front + 1}, length = 11, spacing = 3 }, balustrade { at = {side * 17.4, 0, 0}, turn = 90, length = length - 3, spacing = 3 },
             bush { at = {side * 13, 0, -15}, size = 4.5 }, tree { at = {side * 14, 0, 14}, height = 17 } }
  end),
  balustrade { at = {0, 0, -front - 1}, length = width - 2, spacing = 3 },
  cylinder { radius = 11.5, height = 0.2, sides = 16, color = "paving" },
  flat { at = {0, 0.2, 0}, stroke { points = regular(16, 7), closed = true, width = 0.5, color = "trim" } },
  each({40, 75, 110, 145, 215, 250, 285, 320}, function(angle) return column { at = {9.6 * sin(angle), 0.2, 9.6 * cos(angle)}, height = 16, radius = 0.95, drums = 2 } end),
  group { at = {0, 16.2, 0},
    cylinder { radius = 11.4, height = 1.8, sides = 16, bevel = 0.2, color = "pale" }, cylinder { at = {0, 0.6, 0}, radius = 11.5, height = 0.6, sides = 16, color = "gold" },
    lathe { at = {0, 1.8, 0}, sides = 16, color = "trim", mottle = 0.03, profile = each(0, 5, function(i) return {10.6 * cos(i * 18), 8 * sin(i * 18)} end) },
    gem { at = {0, 11, 0}, size = 2.4, color = "gold" } },
  amphoraStand "amphoraStand00" { at = {0, 0.2, 0}, number = 0, greatAmphora(),
    -- The picture to make, which starts out of sight.
    each({-1, 1}, function(side)
      return plate { at = {side * 2.25, 1.65, -2}, size = {1.3, 2.4}, depth = 0.06, color = "ink",
                     keyPicture { at = {0, 0, -0.07}, scale = 0.32 } }
    end),
    prize = item "key00PickUp" { turn = {0, 0, -50}, scale = 0.8, pose = keyPose, from = "cam_zoomTemple1", key {} } },
  jar "Pot12" { at = {-4.6, 0.1, -17}, shards = 3, style = 2, scale = 1.15, from = "cam_zoomTemple1Door",
    note "note1" { at = {0, 1.05, 0}, scale = 0.7, turn = {15, 0, 0}, touch = 0.2, from = "cam_zoomTemple1Door" } },
  jar "Pot21" { at = {4.8, 0.1, -17}, from = "cam_zoomTemple1Door" },
  jar "Pot40" { at = {6.6, 0.1, -13}, shards = { "Pot40_0", "Pot40_1", "Pot40_3" }, from = "cam_zoomTemple1Door" },
  jar "Pot41" { at = {-4.8, 0.2, 1}, from = { "cam_zoomTemple1Door", "cam_zoomTemple1" } },
}

local topViews = group { at = {0, 2 * storey, 0},
  zoom "zoomTemple1Door" { at = {0, 12, front}, size = {30, 24, 1}, from = { "camMain", "cam_zoomPanel" } },
  view "cam_zoomTemple1Door" { at = {0, 7.5, -34}, look = {0, 7, 0} },
  zoom "zoomTemple1" { at = {0, 7, 0}, size = {7, 14, 5}, from = "cam_zoomTemple1Door" },
  -- Far enough that the sections do not turn too far ahead of the finger.
  view "cam_zoomTemple1" { at = {0, 8.1, -22}, look = {0, 6.1, 0} },
}

-- The middle floor: two stands, the right one behind bars ---------------------------------------------------------------

-- The right stand's bars: how tall they are, and how far they rise before they swing up.
local barsHeight, barsRise = 5.8, 5.4

local function beside(side, parts) return group { at = {side * 8.4, 0, 11}, turn = side * 20, parts } end

local middleFloor = object "Basement1Floor" { at = {0, storey, 0}, castsShadow = false,
  hall(2), carpet(front + 1, -2),
  block "Merlon4" { at = {0, 0, 20}, size = {3, 12, 1}, color = "pale", glyph { at = {0, 9.6, -0.5}, sign = "flower", size = 2.2, color = "trim" } },
  column "Column8" { at = {-14.5, 0, 1}, height = 16 }, column "Column9" { at = {14.5, 0, 1}, height = 16 },
  each({-1, 1}, function(side) return { brazier { at = {side * 13.5, 0, -5} }, vines { at = {side * 6, 16, 20.3}, size = {6, 6} },
                                       banner { at = {side * 16.3, 14, -15}, turn = side * 90, sign = "flower" }, pot { at = {side * 14, 0.1, -12}, color = "turquoise" } } end),

  beside(-1, amphoraStand "amphoraStand01" { number = 1, width = 9, amphoraRow("L", { "sun", "leaf", "moon", "fish" }),
    prize = item "keyPickUp01" { turn = {0, 0, -50}, scale = 0.8, pose = keyPose, from = "cam_zoomTemple2amphoraL", key {} } }),
  beside(1, {
    amphoraStand "amphoraStand02" { number = 2, width = 9, amphoraRow("R", { "bird", "flower", "waves", "star" }),
      -- The rod by which the last amphora drives the other two.
      tube "temp" { path = {{-2.9, standHeight + 0.15, -1.3}, {2.9, standHeight + 0.15, -1.3}}, radius = 0.13, color = "gold" },
      prize = item "portalKeyPickUp" { scale = 0.9, pose = {0, 0, 0, -30, 40, -72, 7.5}, from = "cam_zoomTemple2amphoraR", portalKey {} } },
    object "amphoraPrison00" { at = {0, 0, -2.7},
      each({-1, 1}, function(side) return { pillar { at = {side * 5.6, 0, 0}, size = {0.8, 16, 0.8} }, grille { at = {side * 5.6, 0, 2.8}, turn = 90, size = {4.6, 9.6} } } end),
      -- The bars rise to the ceiling and swing up under it on their top edge, out of the close view of the stand.
      grille "amphoraPrisonBars00" { at = {0, 3.8, 0}, size = {10.4, barsHeight}, frames = 60, motion = function(t)
        local rise, swing = barsRise * smooth(phase(t, 0, 0.6)), 90 * smooth(phase(t, 0.5, 1))
        return {0, barsHeight + rise - barsHeight * cos(swing), -barsHeight * sin(swing)}, {swing, 0, 0}
      end } },
  }),
  object "camCinema" { at = {0, 7.5, -4}, turn = -29, turns = 58, eased = true, view "camFloor2Cinema" { turn = {6, 0, 0} } },

  object "Garden1" { at = {0, 0, 2.5},
    lathe { sides = 12, color = "pale", profile = {{3, 0}, {3, 1}, {2.5, 1}, {2.5, 0.8}} }, cylinder { radius = 2.55, height = 0.8, color = "soil" },
    each({{-1.8, -0.8}, {1.8, -0.6}, {-1, 1.6}}, function(at) return flowers { at = {at[1], 0.8, at[2]}, spread = 0.5 } end) },
  note "note2" { at = {0, 1.7, 2.7}, turn = {25, 0, 0}, scale = 0.8, touch = 0.25, from = "cam_zoomTemple2" },
  bush "gardenNote2" { at = {0, 1, 2.2}, size = 3.8, from = "cam_zoomTemple2",
    motion = function(t) return {1.5 * t, 0, 2 * t}, {0, 0, 14 * sin(t * 900) * (1 - t) - 18 * t} end,
    each(1, 7, function(i) return ball { at = {1.3 * sin(i * 100), 0.6 + i * 0.2, -1.6 + i * 0.12}, radius = 0.2, sides = 5, color = "red" } end) },

  jar "Pot10" { at = {-5.2, 0.1, -2}, shards = 3, stem = "Pot1_", style = 2, from = "cam_zoomTemple2" },
  jar "Pot11" { at = {5.4, 0.1, -2}, shards = 3, style = 1, from = "cam_zoomTemple2" },
  jar "Pot20" { at = {-2.2, 0.1, -13}, stem = "Pot2_", style = 2, from = "cam_zoomTemple2Door" },
  jar "Pot30" { at = {0, 0.1, 17}, shards = 3, stem = "Pot3_", style = 3, scale = 1.4, from = "cam_zoomTemple2" },
}

local middleViews = group { at = {0, storey, 0},
  zoom "zoomTemple2Door" { at = {0, 8, front - 1}, size = {22, 16, 1}, from = { "camMain", "cam_zoomPanel" } },
  view "cam_zoomTemple2Door" { at = {0, 7.5, -39}, look = {0, 7.5, 0} },
  zoom "zoomTemple2" { at = {0, 7, -10}, size = {14, 14, 1}, from = "cam_zoomTemple2Door" },
  view "cam_zoomTemple2" { at = {0, 8, -16}, look = {0, 5.5, 10} },
  each({{-1, "L"}, {1, "R"}}, function(stand)
    local side, letter = table.unpack(stand)
    return beside(side, { zoom("zoomTemple2amphora" .. letter) { at = {0, 5, -2}, size = {9.6, 10, 2}, from = "cam_zoomTemple2" },
                          view("cam_zoomTemple2amphora" .. letter) { at = {0, 6.8, -13.2}, look = {0, 5, 0} },
                          view("camFloor2" .. letter .. "Cinema") { at = {0, 7, -16}, look = {0, 5, 0} } })
  end),
}

-- The bottom floor: six amphorae to break, and the portal behind bars ---------------------------------------------------

-- The signs in the order of breaking, and which of them stands at each place from the left.
local order, standing = { "sun", "waves", "leaf", "star", "fish", "moon" }, {5, 1, 4, 3, 6, 2}

local function orderTablet(side)
  return mural { at = {side * 7.2, 8.6, 2}, size = {3.8, 7.6}, border = "trim", each(1, 3, function(row)
    local number, y = row + (side > 0 and 3 or 0), (2 - row) * 2.4
    return { glyph { at = {-1.05, y, 0}, sign = number, size = 1.4, color = "red" }, glyph { at = {0.65, y, 0}, sign = order[number], size = 1.7 } }
  end) }
end

local bottomFloor = object "Basement2Floor" { castsShadow = false,
  hall(3), carpet(front + 1, -6),
  door "temple3Door" { at = {0, 0, front + 0.8}, size = {8, 11.5, 1}, slides = {0, -11.4, 0}, eased = false,
    glyph { at = {0, 5, -0.5}, turn = {0, 0, 180}, sign = "arrow", size = 2.4, color = "pale" },
    grip "temple3DoorHandle" { at = {0, 8.4, -0.5}, from = "cam_zoomTemple3Door" } },
  each(0, 3, function(i) return pillar("Support" .. i) { at = {i % 2 * 30.6 - 15.3, 0, i // 2 * 19.6 - 19.2}, size = {1.6, 16, 1.6} } end),
  each(0, 2, function(i) return box("SupportIn" .. i) { at = {(i - 1) * 11, 15.1, 0}, size = {1, 0.8, length - 3}, color = "wood", castsShadow = false } end),
  column "Column0" { at = {-10.5, 0, 18}, height = 16 }, column "Column2" { at = {10.5, 0, 18}, height = 16 },
  column "Column5" { at = {-13, 0, -14}, height = 5, broken = true },
  each({-1, 1}, function(side)
    return { brazier { at = {side * 13, 0, -5} }, brazier { at = {side * 7.4, 0, 9} }, banner { at = {side * 16.3, 14, -5}, turn = side * 90, sign = "portal" } }
  end),

  block { at = {0, 0, -1.6}, size = {14.6, 0.6, 5}, color = "pale" },
  each(standing, function(number, place) return brittleAmphora(number, order[number], {(place - 3.5) * 2.3, 0.6, -2}) end),
  each({{-1, "L"}, {1, "R"}}, function(screen)
    return block("amhporaReset" .. screen[2]) { at = {screen[1] * 3.7, -5.4, -5}, size = {7.3, 5.6, 0.7}, color = "trim", slides = {0, 5.4, 0}, eased = true,
      glyph { at = {0, 3, -0.35}, sign = "anticlockwise", size = 3, color = "pale" } }
  end),

  wall "amphoraPrison01" { at = {0, 0, 3.2}, size = {width - 3, 16, 1.6}, openings = {{9.8, 14}}, coping = false, castsShadow = false },
  orderTablet(-1), orderTablet(1),
  grille "amphoraPrisonBars01" { at = {0, 0, 3.2}, size = {9.8, 14}, slides = {0, -13.9, 0}, eased = true },
  portal "portal" { at = {0, 0.1, 15.4}, scale = 0.85, from = "cam_zoomPortal" },
  jar "Pot31" { at = {11.5, 0.1, -9}, shards = 3, from = "cam_zoomTemple3" },
}

local bottomViews = {
  zoom "zoomTemple3Door" { at = {0, 8, front - 1}, size = {22, 16, 1}, from = { "camMain", "cam_zoomPanel" } },
  view "cam_zoomTemple3Door" { at = {0, 7.5, -39}, look = {0, 7.5, 0} },
  zoom "zoomTemple3" { at = {0, 7, -16}, size = {11, 14, 1}, from = "cam_zoomTemple3Door" },
  view "camVia_zoomTemple3" { at = {0, 7.5, -26} },
  view "cam_zoomTemple3" { at = {0, 7.6, -19.6}, look = {0, 6, 3} },
  zoom "zoomPortal" { at = {0, 9.6, 3.2}, size = {9.8, 9, 1}, from = "cam_zoomTemple3" },
  view "cam_zoomPortal" { at = {0, 7.8, -2.6}, look = {0, 6.2, 15} },
  view "camThroughPortal" { facing = "portalEnergy", distance = 1 },
}

object "templeMove" { at = {0, sill, 0}, slides = {0, -2 * storey, 0}, frames = 96,
  bottomFloor, bottomViews, middleFloor, middleViews, topFloor, topViews }
