-- The right temple: three boards of square pieces that turn by quarters, each beside the picture that it must show.
-- The first opens the cover of the second, the second that of the third, and the third turns the ring on the roof
-- that lights the temple's beam. Under the second board's picture a smaller one, with a page, shows its pieces turned
-- another way.

local width, height, depth = 24, 12, 28
local size = 2.4

-- A piece's picture, upright: its sign, and a gold bar along its top edge.
local function picture(sign, scale)
  local s = size * (scale or 1)
  return { glyph { at = {0, -0.1 * s, -0.05}, sign = sign, size = s * 0.62, coat = 2, color = "ink" },
           plate { at = {0, s * 0.4, -0.05}, size = {s * 0.8, s * 0.09}, depth = 0.05, color = "gold", glow = 0.35 } }
end

-- The places of a board's pieces, from the first, row by row.
local function spot(i, columns, rows, pitch)
  local c, r = (i - 1) % columns, (i - 1) // columns
  return {(c - (columns - 1) / 2) * pitch, ((rows - 1) / 2 - r) * pitch}
end

-- A drawing of a board's pieces, each turned by its number of quarters, anticlockwise.
local function drawing(signs, turns, columns, rows, o)
  local pitch = size * 0.5
  return group { at = o.at,
    mural { size = {columns * pitch + 0.8, rows * pitch + 0.8}, depth = 0.25, face = o.face or "pale", border = "bronze" },
    each(signs, function(sign, i)
      local p = spot(i, columns, rows, pitch)
      return group { at = {p[1], p[2], -0.3}, turn = {0, 0, 90 * turns[i]},
        plate { size = {pitch - 0.1, pitch - 0.1}, depth = 0.06, color = "stone" }, group { at = {0, 0, -0.06}, picture(sign, 0.46) } }
    end),
    o.mark and group { at = {0, -rows * pitch / 2 - 0.75, -0.3}, glyph { sign = o.mark, size = 0.8, color = "red", glow = 0.3 } },
  }
end

-- A board: the pieces in their holder on a panel, the picture beside it, and the cover, if it has one, over the pieces;
-- its `camera` sees the board and its pictures whole.
local function board(o)
  local columns, rows, pitch = o.columns, o.rows, size + 0.25
  local panel = {columns * pitch + 1.2, rows * pitch + 1.2}
  local function lid() return boardCover(o.lid, panel, o.lidSign, -1.3) end
  local drawn = {columns * size * 0.5 + 0.8 + 0.9, rows * size * 0.5 + 0.8 + 0.9}
  local top = math.max(6.5 + panel[2] / 2 + 0.45, 7.2 + drawn[2] / 2)
  local bottom = math.min(6.5 - panel[2] / 2 - 1.9, o.secret and 3.5 - drawn[2] / 2 - 1.2 or 7.2 - drawn[2] / 2)
  return group { at = {0, 0, -0.5},
    boardView(o.camera, -panel[1] / 2 - 0.45, panel[1] / 2 + 2.4 + drawn[1] / 2, bottom, top),
    object(o.holder) { at = {0, 6.5, 0}, mural { size = panel, depth = 0.35, face = "slate", border = "bronze" },
      each(o.pieces, function(name, i)
        local p = spot(i, columns, rows, pitch)
        return object(name) { at = {p[1], p[2], -0.4}, axis = "y", from = o.camera, touch = 0.05,
          plate { size = {size, size}, depth = 0.3, bevel = 0.08, color = "bronze" },
          group { at = {0, 0, -0.3}, turn = {0, 0, o.drawnTurned and 180 or 0}, picture(o.signs[i]) },
          -- Either side of its sign, how it is played: it is turned round with the finger, either way.
          each({"anticlockwise", "clockwise"}, function(sign, k)
            return group { at = {(k * 2 - 3) * size * 0.42, -size * 0.1, -0.32}, glyph { sign = sign, size = 0.38, coat = 2, color = "gold", glow = 0.3 } }
          end) }
      end) },
    drawing(o.signs, o.upright, columns, rows, { at = {panel[1] / 2 + 2.4, 7.2, 0} }),
    o.secret and drawing(o.signs, o.secret, columns, rows, { at = {panel[1] / 2 + 2.4, 3.5, 0}, face = "sand", mark = "page" }),
    o.lid and (o.lidHolder and object(o.lidHolder) { lid() } or lid()),
  }
end

group { at = place.right.at, turn = place.right.turn,
  sideTempleFront { side = "Right", size = {width, height, depth}, sign = "moon", enterZoom = "templeRightEnter" },

  -- The first board, on the left wall: two pieces, each upside down.
  group { at = {-width / 2, 0, 14}, turn = -90,
    object "empTempleRightLeftPuzzle" { at = {-6.2, 0, -0.5},
      -- Its cover, which stands open beside it.
      object "templeRightLeftPuzzleLid" { block { at = {0, 0, 0}, size = {1, 9, 5}, color = "stone" } } },
    board { holder = "empPuzzleJigLeft", camera = "camTempleRightLeftPuzzle", columns = 2, rows = 1,
            pieces = {"puzzleJigLeft1", "puzzleJigLeft2"}, signs = {"key", "bird"}, upright = {0, 0}, drawnTurned = true },
    zoom "templeRightLeftPuzzleZoom" { at = {2, 6.5, -2.3}, size = {10, 6, 1.2}, from = "camTempleRightEnter" },
  },
  -- The second, on the right wall, under its cover until the first is solved.
  group { at = {width / 2, 0, 14}, turn = 90,
    board { holder = "empPuzzleJigRight", camera = "camTempleRightRightPuzzle", columns = 2, rows = 2,
            pieces = {"puzzleJigRight1", "puzzleJigRight2", "puzzleJigRight3", "puzzleJigRight4"},
            signs = {"tree", "mountain", "flame", "heart"}, upright = {0, 0, 0, 0}, secret = {1, 0, 2, 1},
            lidHolder = "empTempleRightRightPuzzle", lid = "templeRightRightPuzzleLid", lidSign = "moon" },
    zoom "templeRightRightPuzzleZoom" { at = {2, 6.5, -2.3}, size = {10, 9, 1.2}, from = "camTempleRightEnter" },
  },
  -- The third, on the far wall.
  group { at = {0, 0, depth},
    object "empTempleRightMiddlePuzzle" {},
    board { holder = "emppuzzleJigMiddle", camera = "camTempleRightMiddlePuzzle", columns = 2, rows = 2,
            pieces = {"puzzleJigMiddle1", "puzzleJigMiddle2", "puzzleJigMiddle3", "puzzleJigMiddle4"},
            signs = {"drop", "leaf", "fish", "bird"}, upright = {0, 0, 0, 0},
            lid = "templeRightMiddlePuzzleLid", lidSign = "star" },
    zoom "templeRightMiddlePuzzleZoom" { at = {2, 6.5, -2.3}, size = {10, 9, 1.2}, from = "camTempleRightEnter" },
  },
  view "camTempleRightAction" { at = {-3, 7, 9}, look = {12, 6.5, 14} },
  view "camTempleRightAction2" { at = {2, 7.5, 12}, look = {0, 6.5, depth} },
}
