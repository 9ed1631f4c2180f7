-- The three towers round the main one, each written facing +z, outwards from the main tower's middle, and turned to
-- where it stands: the first west, the second north, the third east. Each stands 36 from the middle, 20 wide, with its
-- court at the height of its landing; its number is over its door, and its drawbridge stands up against the door until
-- the board below lowers it onto the landing.

-- The lamp of a bridge on the board at the main tower's foot: it belongs to the way onto the bridge, which is there
-- only once the bridge is down, so it stays lit from then on. It is written where it stands on the board, in the world.
local function bridgeLamp(n, turn, zoomAt)
  local world = boardLampAt(n)
  local c, s = cos(turn), sin(turn)
  local zx, zz = zoomAt[1] * c + zoomAt[3] * s, -zoomAt[1] * s + zoomAt[3] * c
  local dx, dy, dz = world[1] - zx, world[2] - zoomAt[2], world[3] - zz
  return object("bridgeLamp" .. n) { at = {dx * c - dz * s, dy, dx * s + dz * c}, turn = -turn, boardLamp(true) }
end

local function tower(o)
  local n, h = o.n, o.h
  local low = o.walls
  return group { turn = o.turn,
    island { at = {0, -0.3, 36}, size = {34, 34}, depth = 4, squareness = 6, growth = 0.2, surface = "sand" },
    block { at = {0, 0, 36}, size = {24, h, 24}, bevel = 0.3, color = "stone" },
    block { at = {0, h - 0.8, 36}, size = {24.8, 0.8, 24.8}, color = "pale" },
    paving { at = {0, h + 0.05, 36}, size = {21.6, 21.6}, worn = 0.1 },
    wall { at = {0, h, 24.6}, size = {24, 14, 1.2}, course = 3, openings = {{6, 9}} },
    wall { at = {0, h, 47.4}, size = {24, low, 1.2}, openings = o.backDoor and {{5, 8}} or {} },
    group { at = {-11.4, h, 36}, turn = 90, wall { size = {21.6, low, 1.2} } },
    group { at = {11.4, h, 36}, turn = 90, wall { size = {21.6, low, 1.2} } },
    pips { at = {0, h + 12, 23.9}, count = n, size = 2.4, coat = 2, color = "ink" },
    each({-1, 1}, function(side) return sandDrift { at = {side * 7, h, 25.4}, turn = 180, length = 5, height = 0.7, reach = 1.4 } end),
    sandDrift { at = {0, 0, 23.6}, length = 16, height = 1.6, reach = 3 },
    -- The bridge, run into the tower's foot under its door until the board below runs it out onto the landing.
    block { at = {0, h - 1.6, 23.9}, size = {7.4, 1.8, 0.4}, color = "dark", tone = 0.9 },
    object("bridge" .. n) { at = {0, h, 24}, slides = {0, 0, -10}, eased = true,
      block { at = {0, -1, 5}, size = {6.2, 1, 10}, bevel = 0.2, color = "pale" },
      block { at = {0, -1.4, 5}, size = {6.4, 0.5, 10.1}, bevel = 0.1, color = "dark" } },
    zoom("tower" .. n .. "GoToZoom") { at = {0, h + 1.5, 19}, size = {6, 3, 10}, from = "cam1Tower" .. n,
      bridgeLamp(n, o.turn, {0, h + 1.5, 19}) },
    view("cam1Tower" .. n) { at = {0, h + 7, 11}, look = {0, h + 3.5, 26} },
    view("cam2Tower" .. n) { at = {0, h + 7, 26.2}, look = o.inside or {0, h + 4, 46} },
    view("camAction" .. n) { at = {-17, h + 9, 12}, look = {0, h + 3, 19} },
    o.contents,
  }
end

-- A rail board's handle: an anchor at its end of the groove and the handle that slides from it.
local function railHandle(emp, name, at, slides, from)
  return object(emp) { at = {at[1], at[2], -0.45},
    slider(name) { size = 0.62, depth = 0.4, slides = slides, from = from, touch = 0.3 } }
end

-- The first tower -----------------------------------------------------------------------------------------------------

-- Four rails up and down, their handles at both ends. The script moves a handle a whole rail for two units of drag:
-- seen from 10 away, a rail this long keeps the handle under the finger.
local railLength, railBottom = 2.9, 2.5
local railX = { -2.1, -0.7, 0.7, 2.1 }
local function railAt(j, fromTop, rest)
  local t = railLength * rest / 6
  return { railX[j], fromTop and railBottom + railLength - t or railBottom + t, 0 }
end
local function railGrooves()
  return each(railX, function(x) return group { at = {x, railBottom, -0.3}, track { to = {0, railLength}, stops = 7, width = 0.32 } } end)
end

local firstTower = {
  group { at = {0, 10, 45.4},
    stele { size = {6, 8.4, 1.4} },
    panel { at = {0, 4, -0.05}, size = {5.4, 5.2} },
    railGrooves(),
    each(1, 4, function(j)
      return { railHandle("empPuzzleStartMovable" .. j, "puzzleStartMovable" .. j, railAt(j, false, 0), {0, railLength, 0}, "cam3Tower1"),
               railHandle("empPuzzleStartMovable" .. (j + 4), "puzzleStartMovable" .. (j + 4), railAt(j, true, 0), {0, -railLength, 0}, "cam3Tower1") }
    end) },
  view "cam3Tower1" { at = {0, 15.6, 35.4}, look = {0, 14.2, 45.4} },
  zoom "tower1InsidePuzzleZoom" { at = {0, 14.2, 44.6}, size = {6, 8.5, 1.6}, from = "cam2Tower1" },

  -- The picture of the rails: each pair of handles where the board wants it.
  group { at = {-6.5, 10, 45.4},
    stele { size = {6, 8.4, 1.4} },
    panel { at = {0, 4, -0.05}, size = {5.4, 5.2}, face = "sand" },
    railGrooves(),
    each({{1, 3}, {3, 1}, {1, 0}, {0, 4}}, function(pair, j)
      return each({railAt(j, false, pair[1]), railAt(j, true, pair[2])}, function(p)
        return plate { at = {p[1], p[2], -0.42}, points = rectangle(0.62, 0.62, 0.15), depth = 0.2, color = "gold", glow = 0.35 }
      end)
    end),
    glyph { at = {0, 7.4, -0.3}, sign = "eye", size = 0.8, color = "ink" } },
  view "cam5Tower1" { at = {-6.5, 15.6, 35.4}, look = {-6.5, 14.2, 45.4} },
  zoom "tower1InsideHintZoom" { at = {-6.5, 14.2, 44.6}, size = {6, 8.5, 1.6}, from = "cam2Tower1" },

  -- The riser that the board raises, with the second block on it.
  group { at = {6.8, 10, 45},
    cylinder { at = {0, 0, 0}, radius = 1.5, height = 0.25, sides = 12, color = "dark" },
    object "empLeftTempleKeyRisingElement" { at = {0, -4.6, 0},
      object "leftTempleKeyRisingElement" { slides = {0, 4.6, 0}, eased = true,
        cylinder { radius = 1.1, height = 3.3, sides = 12, color = "pale" },
        blockItem("item_keyPiece2", { at = {0, 3.76, 0}, turn = -90, from = "cam4Tower1" }) } } },
  view "cam4Tower1" { at = {4.5, 16, 37}, look = {6.8, 12.5, 45} },
  view "camTower1Action" { at = {0, 17.5, 32}, look = {6.8, 12, 45} },
  zoom "tower1InsideKeyZoom" { at = {6.8, 12.5, 45}, size = {3.4, 5, 3.4}, from = "cam2Tower1" },

  -- The second note, pinned by the board.
  group { at = {6.8, 16, 46.8}, block { at = {0, -0.4, -0.3}, size = {1.8, 0.3, 0.6}, color = "pale" } },
  note "note2" { at = {6.8, 17, 46.75}, scale = 0.9, from = {"cam2Tower1", "cam4Tower1"} },
  jar "pot10" { at = {-5, 10, 37}, shards = {"pot10_1", "pot10_2", "pot10_3"}, from = "cam2Tower1" },
  jar "pot44" { at = {3.2, 10, 40}, shards = {"pot44_1", "pot44_2", "pot44_3"}, from = "cam2Tower1" },
}

tower { n = 1, h = 10, turn = -90, walls = 8, contents = firstTower }

-- The second tower ----------------------------------------------------------------------------------------------------

-- Two rings of handles round one hub, turned like the hands of a clock: four on the outer ring at twelfths, two on the
-- inner at sixths.
local outer, inner = 2.2, 1.2
local function ringHandle(emp, name, radius, size)
  return object(emp) { at = {0, 0, -0.5},
    object(name) { axis = "-x", from = "cam3Tower2",
      disc { at = {0, radius, -0.1}, radius = size, depth = 0.4, sides = 12, color = "gold" },
      disc { at = {0, radius, -0.5}, radius = size * 0.45, depth = 0.2, sides = 8, color = "turquoise" } } }
end

local function ringGrooves()
  return {
    disc { at = {0, 0, -0.05}, radius = outer + 0.25, hole = outer - 0.25, depth = 0.1, sides = 36, color = "black" },
    disc { at = {0, 0, -0.05}, radius = inner + 0.22, hole = inner - 0.22, depth = 0.1, sides = 24, color = "black" },
    ticks { at = {0, 0, -0.1}, count = 12, radius = outer + 0.35, length = 0.4, width = 0.12, color = "pale" },
    ticks { at = {0, 0, -0.1}, count = 6, radius = inner - 0.65, length = 0.3, width = 0.1, color = "pale" },
    disc { at = {0, 0, -0.1}, radius = 0.45, depth = 0.4, sides = 10, color = "bronze" },
  }
end

local secondTower = {
  group { at = {-6.3, 20, 45.4},
    stele { size = {6, 9.4, 1.4} },
    panel { at = {0, 5, -0.05}, size = {6, 6.2} },
    group { at = {0, 5, -0.3}, ringGrooves(),
      ringHandle("empPuzzleRightMovable5", "puzzleRightMovableA1", outer, 0.4),
      ringHandle("empPuzzleRightMovable6", "puzzleRightMovableA2", outer, 0.4),
      ringHandle("empPuzzleRightMovable1", "puzzleRightMovableA3", outer, 0.4),
      ringHandle("empPuzzleRightMovable4", "puzzleRightMovableA4", outer, 0.4),
      ringHandle("empPuzzleRightMovable3", "puzzleRightMovableB1", inner, 0.36),
      ringHandle("empPuzzleRightMovable2", "puzzleRightMovableB2", inner, 0.36),
      -- Either way round: arrows painted along the outer ring, under the handles that go round it.
      each({-1, 1}, function(side)
        local from, to = side < 0 and 235 or 125, side < 0 and 200 or 160
        local heading = to + side * 90
        return { stroke { points = arc(outer + 0.55, from, to), width = 0.09, color = "pale" },
                 group { at = clock(to, outer + 0.55), turn = {0, 0, -heading}, glyph { sign = "chevron", size = 0.45, weight = 0.2, color = "pale" } } }
      end) } },
  view "cam3Tower2" { at = {-6.3, 25, 36.4}, look = {-6.3, 25, 45.4} },
  zoom "tower2PuzzleZoom" { at = {-6.3, 25, 44.6}, size = {6, 9, 1.6}, from = "cam2Tower2" },

  -- The rings' picture: where each handle belongs, the outer at twelve, two, eight and nine o'clock, the inner at six
  -- and ten.
  group { at = {6.3, 20, 45.4},
    stele { size = {6, 9.4, 1.4} },
    panel { at = {0, 5, -0.05}, size = {6, 6.2}, face = "sand" },
    group { at = {0, 5, -0.3}, ringGrooves(),
      each({0, 2, 8, 9}, function(k) return plate { at = clock(k * 30, outer), points = regular(12, 0.4), depth = 0.25, color = "gold", glow = 0.35 } end),
      each({3, 5}, function(k) return plate { at = clock(k * 60, inner), points = regular(12, 0.36), depth = 0.25, color = "gold", glow = 0.35 } end) },
    glyph { at = {0, 8.8, -0.3}, sign = "eye", size = 0.8, color = "ink" } },
  view "cam4Tower2" { at = {6.3, 25, 36.4}, look = {6.3, 25, 45.4} },
  zoom "tower2HintZoom" { at = {6.3, 25, 44.6}, size = {6, 9, 1.6}, from = "cam2Tower2" },

  -- The riser that the rings raise, before the back wall between the door and the picture, and a block left on a
  -- ledge of the left wall.
  group { at = {4.2, 20, 41.5},
    cylinder { radius = 1.5, height = 0.25, sides = 12, color = "dark" },
    object "rmpRightTempleKeyRisingElement" { at = {0, -4.6, 0},
      object "rightTempleKeyRisingElement" { slides = {0, 4.6, 0}, eased = true,
        cylinder { radius = 1.1, height = 3.3, sides = 12, color = "pale" },
        blockItem("item_keyPiece4", { at = {0, 3.76, 0}, turn = 30, from = {"cam2Tower2", "cam3Tower2", "cam4Tower2"} }) } } },
  view "camTower2Action" { at = {8.5, 27.5, 32}, look = {4.2, 22, 41.5} },
  block { at = {-10.2, 22, 34}, size = {1.2, 0.4, 2.6}, color = "pale" },
  blockItem("item_keyPiece6", { at = {-10.1, 22.85, 34}, turn = 15, from = "cam2Tower2" }),
  zoom "tower2CrossbowZoom" { at = {0, 24, 47.4}, size = {5, 8, 1.6}, from = "cam2Tower2" },
  view "cam5Tower2" { at = {0, 27, 47.4}, look = {0, 25, 62} },
  jar "pot4" { at = {-4, 20, 38}, shards = {"pot4_1", "pot4_2", "pot4_3"}, from = "cam2Tower2" },
  jar "pot2" { at = {1.2, 20, 38}, shards = {"pot2_1", "pot2_2", "pot2_3"}, from = "cam2Tower2" },
}

tower { n = 2, h = 20, turn = 0, walls = 8, backDoor = true, contents = secondTower }

-- The third tower -----------------------------------------------------------------------------------------------------

-- The column of the portal key: three faces of seven slots, three above and four below, the upper part on the lid that
-- rises once every face carries one of the bridges' patterns. Under each face's slots the pattern that it may take is
-- drawn small, as the bridge board draws them.
local apothem, faceWidth = 1.75, 6.1
local faces = {
  { targets = "portalPuzzle", blocks = "item_s1PlacedKey", shows = bridgePatterns[1] },
  { targets = "portalPuzzleThirdSide", blocks = "item_s2PlacedKey", shows = bridgePatterns[3] },
  { targets = "portalPuzzleSecondSide", blocks = "item_s3PlacedKey", shows = bridgePatterns[2] },
}
local function slotOnFace(i) return {slotAt(i, 1.2)[1], i <= 3 and 6.0 or 3.5, -apothem - 0.1} end
-- The first face looks south, where the view round the column comes back to.
local function facing(k, contents) return group { turn = -90 + (k - 1) * 120, contents } end

local function faceSlab(bottom, height)
  return block { at = {0, bottom, -apothem + 0.3}, size = {faceWidth, height, 0.6}, bevel = 0.1, color = "pale" }
end

-- A triangle round the column, `apothem` from its middle to each side, its sides under the faces.
local function triangular(apothem, o)
  o.radius, o.sides, o.turn = apothem * 2, 3, 30
  return cylinder(o)
end

local column = group { at = {0, 30, 36.5},
  triangular(2.35, { height = 0.8, color = "dark", tone = 1.1 }),
  object "empHold2" {
    object "blocker3" { at = {0, 4.7, 0}, triangular(1.7, { height = 0.2, color = "dark" }) },
    object "holder" { touch = {at = {0, 2.5, 0}, size = {0.1, 0.1, 0.1}},
      each(1, 3, function(k)
        return facing(k, { faceSlab(0.8, 4), group { at = {0, 1.9, -apothem - 0.02}, slotPattern(faces[k].shows, 0.4) },
          each(4, 7, function(i)
            local p = slotOnFace(i)
            return placedBlock(faces[k].blocks .. i, { at = {p[1], p[2], p[3] - 0.35}, from = "camRotatingTower3" })
          end) })
      end) } },
  each(1, 3, function(k)
    return facing(k, each(4, 7, function(i)
      return socket(faces[k].targets .. i) { at = slotOnFace(i), size = 0.7, from = "camRotatingTower3" }
    end))
  end),
  item "item_portalKey" { at = {0, 5.4, 0}, pose = {0.001, 0.009, 0.01, -10.146, -83.65701, -72.79301, 16.4415}, from = "camRotatingTower3",
    touch = 0.05, group { scale = 0.55, portalKey {} } },
  object "empPortalKeyOpener" {
    object "portalKeyOpener" { slides = {0, 5.2, 0}, eased = true, touch = {at = {0, 6, 0}, size = {0.1, 0.1, 0.1}},
      object "blocker4" { at = {0, 7.2, 0}, triangular(2.1, { height = 0.7, color = "stone" }),
        glyph { at = {0, 0.72, 0}, turn = {90, 0, 0}, sign = "sun", size = 1.6, color = "trim" } },
      each(1, 3, function(k)
        return facing(k, { faceSlab(4.85, 2.35),
          each(1, 3, function(i)
            local p = slotOnFace(i)
            return { socket(faces[k].targets .. i) { at = p, size = 0.7, from = "camRotatingTower3" },
                     placedBlock(faces[k].blocks .. i, { at = {p[1], p[2], p[3] - 0.35}, from = "camRotatingTower3" }) }
          end) })
      end) } },
  -- The third block, left standing out of the last slot of the second face, lit as a thing to take.
  facing(2, blockItem("item_keyPiece3", { at = {slotOnFace(7)[1], slotOnFace(7)[2], slotOnFace(7)[3] - 0.8}, from = "camRotatingTower3", glow = 0.35 })),
  object "empCamRotatingTower3" { at = {0, 4.6, 0}, turn = -90,
    view "camRotatingTower3" { at = {0, 0.6, -8.6}, look = {0, -0.4, 0} } },
}

local thirdTower = {
  column,
  zoom "tower3ColumnZoom" { at = {0, 35, 36.5}, size = {7.4, 10, 7.4}, from = "cam2Tower3" },
  jar "pot69" { at = {4.5, 30, 33}, shards = {"pot69_1", "pot69_2", "pot69_3"}, from = "cam2Tower3" },
}

tower { n = 3, h = 30, turn = 90, walls = 3, inside = {0, 34, 36.5}, contents = thirdTower }
