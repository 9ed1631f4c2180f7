-- Three temples of one plan: a causeway from a pad, a court with three desks, stairs that rise to a lever, and a tower
-- that holds the laser. Beside each lever is the code of the next temple.

local deckHeight, stepCount = 10, 12
local towerAt, towerHeight = {0, 0, 56}, 28

local function desk(board) return lectern { at = {0, 4.3, 0}, size = boardSize, height = 4.3, slope = 45, board } end

local function stairsOf(number, board)
  return each(0, stepCount - 1, function(i)
    local name, rise = ("Temple%dStairs_%02d"):format(number, i), deckHeight * (i + 1) / (stepCount + 1)
    if i == 0 then return block(name) { at = {0, -0.8, 10}, size = {10, 1, 10}, color = "pale", slides = {0, rise - 0.2, 0}, group { at = {0, 0.8, 0}, desk(board) } } end
    return block(name) { at = {0, 0.2 - deckHeight, 14.2 + i * 1.5}, size = {9, deckHeight, 1.5}, bevel = 0, color = "pale", tone = 1 - i % 2 * 0.1, eased = true,
                         slides = {0, rise - 0.2, 0} }
  end)
end

-- It lies in its tower, shining at the wall, until it rises in line with its gem. Those that `settle` sink again by 5.
local function laser(index, place, turn, settles)
  local sunk, risen = towerHeight - 8, towerHeight + 4
  local back = space.inverse(space.rotation(turn))
  local aim = space.heading(space.sub(space.rotate(back, space.sub(gemPlace(index), place)), space.add(towerAt, {0, risen, 0})))
  local upright = space.inverse(space.rotation(aim))
  local at, color = space.add(towerAt, {0, sunk, 0}), temples[index].color
  return {
    barrel("Laser" .. index) { at = at, turn = aim, light = color, eased = true, slides = space.rotate(upright, {0, risen - sunk + (settles and 5 or 0), 0}),
      group { turn = upright, cylinder { at = {0, -12, 0}, radius = 0.9, height = 11, sides = 6, color = "gold" } },
      -- It grows by a quarter, and its beam with it.
      beam("laserBeam" .. index) { at = {0, 0, -3}, turn = -90, radius = 0.3, color = color, scale = {settles and 0.8 or 1, 1, 1}, startScale = {0.05, 1, 1} } },
    object("Shutter" .. index) { at = at, turn = aim, solid = true, touch = { at = {0, 0, 3.6}, size = {4, 4, 1} } },
  }
end

local function outerTemple(index, o)
  local number, temple, coming = index + 1, temples[index], temples[index + 1]
  local T, camT, court = "T" .. number, "camT" .. number, "camTemple" .. number

  local function station(puzzle, at, turn)
    local camera = camT .. "Puzzle" .. puzzle
    return group { at = at, turn = turn,
      puzzle < 3 and object(T .. "Puzzle" .. puzzle) { desk(o.nested and o.board(puzzle, camera)) },
      puzzle < 3 and not o.nested and group { at = {0, 4.3, 0}, turn = {45, 0, 0}, o.board(puzzle, camera) },
      -- A pane of glass, so that the puzzle can be worked out before it opens; its frame says which puzzle it is.
      puzzle > 1 and block(T .. "Puzzle" .. puzzle .. "Lock") { at = {0, 0, -5.6}, size = {9.4, 8.6, 0.3}, slides = {0, -8.7, 0}, eased = true, castsShadow = false,
        material = { name = "LockGlass", shader = "Glass", _Color = { 0xFFFFFF, 0.22 } },
        object(T .. "Puzzle" .. puzzle .. "LockFrame") {
          each({-1, 1}, function(side) return block { at = {side * 4.45, 0, 0}, size = {0.5, 8.6, 0.7}, color = temple.color } end),
          block { size = {9.4, 1.6, 0.7}, color = temple.color },
          group { at = {0, 0.8, -0.36}, pips { count = puzzle, size = 1.5, color = "pale" } } } },
      puzzle > 1 and view(camT .. "Puzzle" .. puzzle - 1 .. "Cinema") { at = {0, 9, -21}, look = {0, 5, 0} },
      zoom(T .. "Puzzle" .. puzzle .. "Zoom") { at = {0, 4.5, 0}, size = {9, 9, 7}, from = court },
      view(camera) { at = {0, 11.6, -9.2}, look = {0, 4.9, 0} },
    }
  end

  return group { at = o.at, turn = o.turn,
    island { at = {0, 0, -66}, size = {22, 34}, depth = 16, growth = 0.5 },
    pad("TeleportT" .. number) { at = {0, 0, -77}, horns = temple.color }, padLight("TeleportParticles" .. number .. "Pair") { at = {0, 0, -77} },
    view("camPlatoe" .. number) { at = {0, 8, -72}, look = {0, 10, 0} },
    block { at = {0, -2, -45}, size = {8, 2.05, 42}, color = "stone" }, paving { at = {0, 0.05, -45}, size = {7, 42}, stone = 5 },
    each({-1, 1}, function(side)
      return { block { at = {side * 4.2, 0, -40}, size = {0.8, 1.8, 24}, color = "pale" }, fern { at = {side * 5.4, 0, -56} },
               pillar { at = {side * 7, 0, -25}, size = {2.6, 15, 2.6} }, banner { at = {side * 7, 13.4, -26.4}, size = {2, 7}, sign = temple.sign, color = temple.color } }
    end),
    zoom("Temple" .. number .. "Zoom") { at = {0, 10, -22}, size = {24, 26, 2}, from = "camPlatoe" .. number },
    each(0, 2, function(i) return view("camVia" .. number .. "Temple" .. i) { at = {0, 8 + i * 0.5, -60 + i * 12} } end),
    view(court) { at = {0, 10, -26}, look = {0, 8, 10} },

    object("Temple" .. number) {
      island { at = {0, 0, 20}, size = {56, 96}, depth = 16, growth = 0.3 },
      paving { at = {0, 0, -4}, size = {34, 40}, stone = 6.5 },
      paving { at = {0, deckHeight, 41}, size = {20, 18}, stone = 5 },
      flat { at = {0, 0.14, -8}, glyph { sign = temple.sign, size = 6, color = temple.color, tone = 0.9 } },
      wall { at = {0, 0, 32.4}, size = {36, deckHeight - 0.8, 2}, course = 4.6, coping = false },
      block { at = {0, 0, 42}, size = {35, deckHeight - 0.8, 18}, color = "stone" }, block { at = {0, deckHeight - 0.8, 41.4}, size = {37, 0.8, 20}, color = "pale" },
      each({-1, 1}, function(side)
        return { column { at = {side * 12, deckHeight, 46}, height = 11 }, tree { at = {side * 20, 0, 22}, kind = o.trees, height = 24 },
                 meadow { at = {side * 11, 0, 23}, size = {10, 12}, count = 6 } }
      end),
      group { at = towerAt, cylinder { radius = 7, height = towerHeight, taper = 0.9, sides = 8, turn = 22.5, color = "stone", shade = 0.25 },
        cylinder { at = {0, towerHeight - 2, 0}, radius = 7, height = 2.1, taper = 1.08, sides = 8, turn = 22.5, color = temple.color },
        glyph { at = {0, towerHeight - 5, -6.1}, sign = temple.sign, size = 4, color = temple.color } },
      stairsOf(number, o.board(3, camT .. "Puzzle3")),
      laser(index, o.at, o.turn, index > 1),
    },
    station(1, {-10.6, 0, 5}, -16), station(2, {10.6, 0, 5}, 16), station(3, {0, 0, 10}, 0),
    jar(o.jar) { at = {o.jarX, 0.1, -8}, shards = o.shards, stem = o.stem, style = 2, from = court },

    -- The lever's deck, once the stairs are up: from the court as from the last desk.
    zoom(T .. "CtrlZoom") { at = {0, 11, 30}, size = {14, 14, 12}, from = { court, camT .. "Puzzle3" } },
    view("camVia" .. T .. "Laser") { at = {0, 16, 20} },
    view(camT .. "Ctrl") { at = {0, deckHeight + 7, 29}, look = {0, deckHeight + 6, 42} },
    leverPost("LaserCtrl" .. index) { at = {-3, deckHeight, 42}, pullLever("Laser" .. index .. "Lever", camT .. "Ctrl", 13.4) },
    stele { at = {2.4, deckHeight, 42.4}, size = {5.8, 9, 1.6} },
    coming and codeTablet("TeleportHint" .. T) { at = {2.4, deckHeight + 4.8, 42}, rows = coming.code, sign = coming.sign }
      or mural("TeleportHint" .. T) { at = {2.4, deckHeight + 4.8, 42}, size = {4.6, 6.2}, face = "slate", border = "bronze",
           glyph { at = {0, 1.4, 0}, sign = "mountain", size = 3, color = "orange" }, glyph { at = {0, -1.6, 0}, sign = "portal", size = 2.2, color = "turquoise" } },
    view(camT .. "LaserCinema") { at = {o.cinemaX, 36, 26}, look = {-o.cinemaX * 0.5, 33, 76} },
  }
end

outerTemple(1, { at = {-140, 0, 30}, turn = 26, board = prismBoard, trees = "cypress", jar = "Pot30", stem = "Pot3_", shards = 3, jarX = -6, cinemaX = -5 })
outerTemple(2, { at = {180, 0, 40}, turn = -28, board = tileBoard, nested = true, trees = "pine", jar = "Pot31", shards = 3, jarX = 6, cinemaX = 5 })
outerTemple(3, { at = {-200, 0, 150}, turn = 46, board = buttonBoard, trees = "palm", jar = "Pot32", shards = 3, jarX = -6, cinemaX = -9 })
