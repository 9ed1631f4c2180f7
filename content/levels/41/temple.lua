-- The far side of the chasm: the precinct with its two clues, the temple, and its open court.

-- A small picture of the temple's doorway, for the mural that opens it.
local function templeSign()
  return group { plate { points = {{-2.2, 1}, {0, 2.2}, {2.2, 1}}, depth = 0.12, color = "trim" },
                 plate { at = {0, -0.6, 0}, size = {3.6, 2.8}, depth = 0.12, color = "trim" },
                 plate { at = {0, -1, -0.08}, size = {1.4, 2}, depth = 0.12, color = "ink" } }
end

-- A square pillar that turns, for the mural of the first secret.
local function pillarSign()
  return group { plate { size = {1.4, 3.6}, depth = 0.12, color = "trim" },
                 glyph { at = {0, 0, -0.1}, sign = "clockwise", size = 2.6, weight = 0.16, color = "gold", glow = 0.3 } }
end

-- A framed chart of the keypad under its sign.
local function keypadMural(sign, rows)
  return { mural { size = {6.2, 11.6}, face = "slate", border = "bronze",
                   group { at = {0, 3.7, 0}, scale = 0.75, sign }, group { at = {0, -1.9, 0}, keypadChart(rows) } } }
end

local function keypad(holder, stem, from, z, turn)
  return object(holder) { at = {0, 6.6, z}, turn = turn,
    plate { size = {4.4, 7.8}, depth = 0.3, color = "bronze" },
    each(1, 8, function(i)
      local at = keypadCell(i)
      return { socket { at = {at[1], at[2], -0.3}, size = 1.3 },
               button(stem .. i) { at = {at[1], at[2], -0.3}, size = 1.28, color = "pale", from = from } }
    end) }
end

-- The precinct -----------------------------------------------------------------------------------------------------------

local precinct = {
  island { at = {0, 0, 88}, size = {80, 90}, depth = 34, squareness = 6 },
  paving { at = {0, 0, 53}, size = {34, 24}, worn = 0.2 },
  view "camTemple" { at = {0, 9, 37}, look = {0, 8, 66} },
  grove { points = {{-22, 50, 20}, {23, 54, 22}, {-30, 64, 26}, {31, 66, 24}, {-20, 76, 18}, {21, 78, 20}} },
  drift { at = {-14, 0, 46}, size = {7, 1.3, 5} }, drift { at = {15, 0, 48}, size = {8, 1.2, 4} },

  -- The mural that tells the keypad's pattern.
  object "empHint" { at = {-10.5, 0, 57}, turn = 22,
    stele { size = {7.6, 13, 1.6}, top = "snow" },
    group { at = {0, 7, -0.1}, keypadMural(templeSign(), {"#.", ".#", "#.", ".#"}) },
    view "camTempleLeftZoom" { at = {0, 7, -9.8}, look = {0, 6.8, 0} },
  },
  zoom "templeLeftZoom" { at = {-10.5, 7, 57}, turn = 22, size = {8, 13, 3}, from = "camTemple" },

  -- The keypad's pillar. It turns round to the second keypad, and then its column turns a quarter more to the note.
  object "pillarRotator" { at = {10.5, 0, 57}, turns = {0, 180, 0}, eased = true,
    cylinder { radius = 3.6, height = 0.8, sides = 12, bevel = 0.2, color = "dark", tone = 1.15, top = "snow" },
    object "columnRight" { at = {0, 0.8, 0}, turns = {0, -90, 0}, eased = true,
      block { size = {4.8, 11.4, 4.8}, color = "stone", shade = 0.2 },
      block { at = {0, 11.4, 0}, size = {5.6, 1, 5.6}, color = "pale", top = "snow" },
      icicles { at = {0, 11.4, -2.85}, length = 4.6, size = 0.8 },
      keypad("holderRight2", "p1_", "camTempleRightZoom", 2.41, 180),
      keypad("holderRight", "p", "camTempleRightZoom", -2.41),
      -- The note's niche faces away from the precinct until the column has turned it to the front.
      -- Its lip stands proud of the face, so that the page within is not seen edgeways before it comes round; the page
      -- stands just before the niche's back, within the lip.
      group { at = {2.41, 6.6, 0}, turn = -90, plate { size = {2.6, 3.2}, depth = 0.3, color = "ink" },
        each({-1, 1}, function(side)
          return { box { at = {0, side * 1.85, -0.35}, size = {3.6, 0.5, 0.7}, color = "stone", shade = 0.2 },
                   box { at = {side * 1.55, 0, -0.35}, size = {0.5, 3.2, 0.7}, color = "stone", shade = 0.2 } }
        end) },
      note "note3" { at = {2.8, 6.6, 0}, turn = {0, -90, 8}, from = "camTempleRightZoom" },
    },
  },
  -- Within the pillar: whatever faces away takes no tap.
  zoom "buttonsBlocker" { at = {10.5, 7.4, 57}, size = {4.6, 10, 0.2}, from = "camTempleRightZoom" },
  object "empPuzzle" { at = {10.5, 0, 57} },
  zoom "templeRightZoom" { at = {10.5, 6.5, 57}, size = {6, 13, 6}, from = "camTemple" },
  view "camTempleRightZoom" { at = {10.5, 7.4, 45.5}, look = {10.5, 6.9, 57} },
  jar "pot04" { at = {-5.2, 0, 50}, shards = {"pot04_1", "pot04_2", "pot04_3"}, from = "camTemple" },
  jar "pot05" { at = {5.6, 0, 52}, shards = {"pot05_1", "pot05_2", "pot05_3"}, from = "camTemple" },
}

-- The temple ----------------------------------------------------------------------------------------------------------------

local front = {
  stairs { at = {0, 0, 65}, size = {12, 3, 7} },
  view "camFinalDoor" { at = {0, 10.4, 54.5}, look = {0, 9.6, 74} },
  view "camGateAction" { at = {4, 13, 50}, look = {0, 8.6, 74} },
  zoom "templeZoom" { at = {0, 7, 71}, size = {14, 14, 10}, from = "camTemple" },
  object "templeZoom1" { at = {0, 7, 71} },
  group { at = {0, 3, 74},
    wall { size = {38, 15, 2.6}, openings = {{8, 12}}, course = 2.5 },
    doorway { opening = {8, 12}, depth = 3.6, sign = "sun" },
    group { at = {0, 15, -1.4}, icicles { length = 36, size = 1.2 } },
    group { at = {0, 20.6, -2.2}, icicles { length = 9, size = 0.9 } },
    -- A porch with a roof of tiles.
    each({-1, 1}, function(side) return column { at = {side * 6.6, 0, -5.6}, height = 13, radius = 0.9 } end),
    group { at = {0, 13, -5}, roof { size = {17, 4, 7.6}, top = "snow" },
            group { at = {0, 0, -4.6}, icicles { length = 16, size = 0.9 } } },
    door "templeDoors" { size = {8, 12, 1}, slides = {0, -12.3, 0}, color = "dark", sign = "sun" },
    snowDrop "V3SnowDrop" { at = {0, 15.4, -2.4}, width = 10 },
    zoom "templeDoorZoom" { at = {0, 6, 0}, size = {8, 12, 4}, from = "camFinalDoor" },
  },
}

-- The court, open to the sky. The chest is on its left, the portal at its end between the murals of two secrets.
local court = {
  terrace { at = {0, 3, 93}, size = {38, 40}, depth = 3 },
  each({-1, 1}, function(side)
    return { group { at = {side * 18, 3, 93}, turn = side * 90, wall { size = {40, 13, 2.4}, course = 2.6 } },
             group { at = {side * 13.5, 3, 80}, column { height = 14, radius = 1.1 } },
             group { at = {side * 13.5, 3, 101}, column { height = 14, radius = 1.1 } },
             group { at = {side * 16.6, 16, 93}, turn = side * 90, icicles { length = 38, size = 1 } },
             drift { at = {side * 15, 3, 108}, size = {5, 1, 6} }, drift { at = {side * 15.5, 3, 84}, size = {3, 0.8, 7} } }
  end),
  -- A wide window in the far wall behind the portal, so that the way out looks over the mountains beyond.
  group { at = {0, 3, 113}, wall { size = {38, 15, 2.4}, course = 2.6, openings = {{14, 11.5}} },
          balustrade { at = {0, 0, -0.2}, length = 14, height = 2.4 },
          group { at = {0, 15, -1.4}, icicles { length = 36, size = 1.1 } } },
  group { at = {-12.3, 12, 111.7}, keypadMural(pillarSign(), {"..", ".#", ".#", ".."}) },
  group { at = {12.3, 12, 111.7}, keypadMural(glyph { sign = "page", size = 3, color = "trim", weight = 0.16 }, {"..", "#.", "#.", ".."}) },
  view "camTempleInside" { at = {0, 10.4, 78}, look = {0, 9.4, 104} },

  gatePortal { at = {0, 3, 104}, camera = "camPortal", placed = "item_portalKeyPlaced", through = "camPortalThrough" },
  zoom "portalZoom" { at = {0, 11, 102}, size = {12, 16, 6}, from = "camTempleInside" },
  view "camPortal" { at = {0, 10.6, 85}, look = {0, 9.6, 103} },

  -- The chest: a drum whose lid turns like a wheel, and a drawer that slides out under it with the key.
  group { at = {-10, 3, 93}, turn = -90,
    object "Empty12" {
      cylinder { radius = 2.9, height = 3.2, sides = 12, bevel = 0.2, color = "stone", shade = 0.25 },
      cylinder { at = {0, 3.2, 0}, radius = 3.1, height = 0.3, sides = 12, color = "pale" },
      -- Its touch reaches down over the drawer, whose key it keeps out of reach until it has let the drawer go.
      object "wheelLid" { at = {0, 3.5, 0}, turns = {0, 360, 0}, from = "camTempleInsideChest",
        touch = { at = {0, -0.8, 0}, size = {7.6, 4, 7.6} },
        group { turn = {90, 0, 0}, wheel { radius = 2.3, spokes = 6 } } },
      -- How far the lid turns by its handle, painted round it on the rim: from the handle's rest, three quarters of a
      -- turn to the bar where the lid lets the drawer go.
      flat { at = {0, 3.51, 0},
        stroke { points = arc(2.72, 12, 250), width = 0.26, color = "turquoise", glow = 0.35 },
        patch { points = each({clock(246, 3.3), clock(246, 2.14), clock(270, 2.72)}, function(p) return {p[1], p[2]} end),
                color = "turquoise", glow = 0.35 },
        stroke { points = {clock(0, 2.2), clock(0, 3.2)}, width = 0.3, color = "turquoise", glow = 0.35 },
        stroke { points = {clock(276, 2.05), clock(276, 3.4)}, width = 0.42, color = "gold", glow = 0.35 } },
    },
    object "wheelLidCenter" { at = {0, 3.5, 0} },
    object "drawer" { at = {0, 2.2, 0}, slides = {0, 0, -3.6},
      -- Its floor and sides run on up to its front.
      box { at = {0, -0.45, -0.35}, size = {3.2, 0.3, 5.1}, color = "wood" },
      each({-1, 1}, function(side) return box { at = {side * 1.5, -0.1, -0.35}, size = {0.2, 0.7, 5.1}, color = "wood" } end),
      block { at = {0, -0.8, -2.95}, size = {3.8, 1.6, 0.3}, color = "bronze" },
      item "item_portalKey" { at = {0, -0.1, 0}, turn = {90, 0, 0}, pose = {0, 0, 0, 35.8, -111.7, -97.8, 23},
        from = "camTempleInsideChest", portalKey {} },
    },
  },
  view "camTempleInsideChest" { at = {-1.8, 13.6, 93}, look = {-9.4, 4.4, 93} },
  zoom "chestZoom" { at = {-10, 5.5, 93}, size = {7, 6, 7}, from = "camTempleInside" },
  group { at = {-16.7, 15.4, 93}, turn = -90, banner { size = {3.6, 9}, sign = "key" } },

  object "p2aB2" { at = {0, 3, 96} },
  jar "pot06" { at = {5.6, 3, 89}, shards = {"pot06_1", "pot06_2", "pot06_3"}, from = "camTempleInside" },
  jar "pot07" { at = {-8.4, 3, 98}, shards = {"pot07_1", "pot07_2", "pot07_3"}, from = "camTempleInside" },
  -- The page that says the keypad holds more patterns lies on a desk under the chart of the first of them.
  group { at = {-10.2, 6, 106}, turn = 15,
    lectern { size = {2.6, 2.2}, height = 3, slope = 45, face = "slate",
      note "note2" { at = {0, 0, -0.05}, scale = 0.85, from = "camTempleInside" } } },
}

return { precinct, front, court }
