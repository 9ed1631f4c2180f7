-- The left temple: three boards of lights, joined two by two, colour to colour, by lines that must not cross. The first
-- opens the cover of the second, the second that of the third, and the third turns the ring on the roof that lights
-- the temple's beam. Written facing +z, as the player walks in; the boards on the side walls stand across the world's
-- z axis, the one on the far wall across its x axis.

local width, height, depth = 24, 12, 28
local step = 1.9
local kinds = { [0] = { color = "gold", sign = "sun" }, [1] = { color = "turquoise", sign = "moon" } }

-- How the boards are played, beside each: two suns joined, two moons joined, a sun and a moon refused, two lines that
-- cross refused.
local function rules()
  local function dot(x, y, kind)
    return group { at = {x, y, -0.2}, disc { radius = 0.32, depth = 0.12, sides = 10, color = kinds[kind].color, glow = 0.5 },
                   glyph { at = {0, 0, -0.13}, sign = kinds[kind].sign, size = 0.4, color = "ink" } }
  end
  local function line(a, b) return stroke { at = {0, 0, -0.15}, points = {a, b}, width = 0.14, coat = 2, color = "orange", glow = 0.8 } end
  local function verdict(y, ok)
    return group { at = {1.35, y, -0.2}, glyph { sign = ok and "circle" or "cross", size = 0.6, color = ok and "green" or "red", glow = 0.5 } }
  end
  -- On the first pair, the two taps that join it: a fingertip on each point, with the bows that a touch leaves under it
  -- and the order of the taps beside it.
  local function tapMark(x, y, n)
    return group { at = {x, y, -0.32},
      stroke { points = {{0.08, 0.16}, {0.4, 1.0}}, width = 0.38, coat = 3, color = "white" },
      patch { at = {0.08, 0.16, 0}, points = regular(12, 0.19), coat = 3, color = "white" },
      patch { at = {0.12, 0.26, -0.01}, points = regular(8, 0.09), coat = 4, color = "pale" },
      each({0.48, 0.6}, function(r) return stroke { points = arc(r, 135, 225), width = 0.06, coat = 3, color = "pale", glow = 0.3 } end),
      glyph { at = {-0.42, 0.78, 0}, sign = n, size = 0.45, coat = 3, color = "pale" } }
  end
  return group {
    mural { at = {0, 0.4, 0}, size = {3.6, 8.4}, depth = 0.3, face = "slate", border = "bronze" },
    tapMark(-1.1, 2.9, 1), tapMark(0.4, 2.9, 2),
    dot(-1.1, 2.9, 0), dot(0.4, 2.9, 0), line({-1.1, 2.9}, {0.4, 2.9}), verdict(2.9, true),
    dot(-1.1, 1.2, 1), dot(0.4, 1.2, 1), line({-1.1, 1.2}, {0.4, 1.2}), verdict(1.2, true),
    dot(-1.1, -0.5, 0), dot(0.4, -0.5, 1), line({-1.1, -0.5}, {0.4, -0.5}), verdict(-0.5, false),
    dot(-1.1, -2.0, 0), dot(0.4, -3.2, 0), line({-1.1, -2.0}, {0.4, -3.2}),
    dot(-1.1, -3.2, 1), dot(0.4, -2.0, 1), line({-1.1, -3.2}, {0.4, -2.0}), verdict(-2.6, false),
  }
end

-- A board: its panel in its holder, and each point in the empty that names its place, if it has one. `points` are
-- {holder or false, name, column, row, kind}. It stands off its wall, clear of the wall's stones, and its `camera` sees
-- it whole with its rules.
local function board(o)
  local columns, rows = o.columns, o.rows
  local function at(p) return {(p[3] - (columns + 1) / 2) * step, 6.5 + ((rows + 1) / 2 - p[4]) * step, -0.4} end
  local panelSize = {columns * step + 1.4, rows * step + 1.4}
  local reach = math.max(panelSize[2] / 2, 4.6) + 0.45
  return group { at = {0, 0, -0.5},
    boardView(o.camera, -panelSize[1] / 2 - 0.45, panelSize[1] / 2 + 2.6 + 1.8 + 0.45, 6.5 - reach, 6.5 + reach),
    object(o.holder) { mural { at = {0, 6.5, 0}, size = panelSize, depth = 0.35, face = "slate", border = "bronze" },
      o.lid and boardCover(o.lid, panelSize, o.lidSign, -1.5),
    },
    group { at = {panelSize[1] / 2 + 2.6, 6.5, 0}, rules() },
    each(o.points, function(p)
      local kind = kinds[p[5]]
      local point = button(p[2]) { size = 1.3, depth = 0.5, sign = kind.sign, color = kind.color, from = o.camera, touch = 0.2 }
      if p[1] then return object(p[1]) { at = at(p), point } end
      return group { at = at(p), point }
    end),
    o.alone and object(o.alone) { at = at(o.aloneAt) },
  }
end

group { at = place.left.at, turn = place.left.turn,
  sideTempleFront { side = "Left", size = {width, height, depth}, sign = "sun", enterZoom = "templeLeftEnterZoom" },

  -- The first board, on the left wall: two points of each colour.
  group { at = {-width / 2, 0, 14}, turn = -90,
    board { holder = "empTempleLeftLeftPuzzle", camera = "camTempleLeftLeftPuzzle", columns = 2, rows = 2,
      points = { {"empButtonsLeft_UpLeft", "buttonsLeft1", 1, 1, 0}, {"empButtonsLeft_UpRight", "buttonsLeft2", 2, 1, 0},
                 {false, "buttonsLeft3", 1, 2, 1}, {"empButtonsLeft_DownRight", "buttonsLeft4", 2, 2, 1} },
      alone = "empButtonsLeft_DownLeft", aloneAt = {false, "", 1, 2} },
    zoom "templeLeftLeftPuzzleZoom" { at = {2.2, 6.5, -2.3}, size = {10, 8, 1.2}, from = "camTempleLeftEnter" },
  },
  -- The second, on the right wall, under its cover until the first is solved.
  group { at = {width / 2, 0, 14}, turn = 90,
    board { holder = "empTempleLeftRightPuzzle", lid = "templeLeftRightPuzzleLid", lidSign = "moon",
      camera = "camTempleLeftRightPuzzle", columns = 2, rows = 3,
      points = { {"empButtonsRight_UpLeft", "buttonsRight1", 1, 1, 0}, {"empButtonsRight_UpRight", "buttonsRight2", 2, 1, 0},
                 {"empButtonsRight_MiddleLeft", "buttonsRight3", 1, 2, 1}, {"empButtonsRight_MiddleRight", "buttonsRight4", 2, 2, 1},
                 {"empButtonsRight_DownLeft", "buttonsRight5", 1, 3, 0}, {"empButtonsRight_DownRight", "buttonsRight6", 2, 3, 0} } },
    zoom "templeLeftRightPuzzleZoom" { at = {2.2, 6.5, -2.3}, size = {10, 9, 1.2}, from = "camTempleLeftEnter" },
  },
  -- The third, on the far wall, with two pairs that a wall parts.
  group { at = {0, 0, depth},
    board { holder = "empTempleLeftMiddlePuzzle", lid = "templeLeftMiddlePuzzleLid", lidSign = "star",
      camera = "camTempleLeftMiddlePuzzle", columns = 3, rows = 5,
      points = { {"empButtonsMiddle_TopLeft", "buttonsMiddle1", 1, 1, 0}, {"empButtonsMiddle_TopMiddle", "buttonsMiddle2", 2, 1, 0},
                 {"empButtonsMiddle_UpLeft", "buttonsMiddle3", 1, 2, 0}, {"empButtonsMiddle_UpMiddle", "buttonsMiddle4", 2, 2, 0},
                 {"empButtonsMiddle_UpRight", "buttonsMiddle5", 3, 2, 0}, {"empButtonsMiddle_MiddleLeft", "buttonsMiddle6", 1, 3, 1},
                 {"empButtonsMiddle_MiddleMiddle", "buttonsMiddle7", 2, 3, 1}, {"empButtonsMiddle_MiddleRight", "buttonsMiddle8", 3, 3, 1},
                 {"empButtonsMiddle_DownMiddle", "buttonsMiddle9", 2, 4, 0}, {"empButtonsMiddle_BottomMiddle", "buttonsMiddle10", 2, 5, 1} },
    },
    zoom "templeLeftMiddlePuzzleZoom" { at = {2.2, 6.5, -2.3}, size = {11, 11, 1.2}, from = "camTempleLeftEnter" },
  },
  view "camActionLeftTemple" { at = {-3, 7, 9}, look = {12, 6.5, 14} },
  view "camTempleLeftAction2" { at = {2, 7.5, 12}, look = {0, 6.5, depth} },
}
