-- What the telescope sees: a mountainside far to the east. The first view is of the shrine with the code of the first
-- temple, where the explorer's road ends; four paths go on from it, each to the code of a page of the third note.

local noteCodes = {
  { at = {-225, 100}, rows = {".#.", "###", ".#."} },
  { at = {-235, -175}, rows = {"#.#", ".#.", "#.#"} },
  { at = {165, -185}, rows = {"###", "...", "###"} },
  { at = {175, 105}, rows = {"###", ".#.", "###"} },
}
local shrineAt = {0, -4}
local road = {{-30, -300}, {10, -210}, {-22, -130}, {14, -70}, {0, -36}}
-- Each path leaves the first view at its second point.
local paths = {
  {{-16, -24}, {-44, -4}, {-110, 55}, {-170, 78}, {-215, 66}},
  {{-14, -34}, {-34, -42}, {-140, -112}, {-200, -160}, {-228, -208}},
  {{14, -34}, {34, -44}, {120, -140}, {160, -218}},
  {{16, -24}, {44, -2}, {120, 58}, {168, 72}},
}

local lean, step = 24, 50

-- Written as a wall, which then leans back. Its ridge is this high.
local function ridge(x) return 330 - math.abs(x - 10) * 0.42 + 26 * sin(x * 1.3) end

local function face()
  local rows, faces = 12, {}
  local grid = each(-12, 13, function(column)
    return each(0, rows, function(row)
      local x = column * step + jitter(14)
      return {x, lerp(-300, ridge(x), row / rows) + jitter(10), random(2, 22)}
    end)
  end)
  for column = 1, #grid - 1 do
    for row = 1, rows do
      local a, b, c, d = grid[column][row], grid[column][row + 1], grid[column + 1][row + 1], grid[column + 1][row]
      for _, corners in ipairs { {a, b, c}, {a, c, d} } do
        local height = corners[1][2] + jitter(40)
        corners.color = paint(height > 190 and "white" or height > 40 and "rock" or "ground")
        faces[#faces + 1] = corners
      end
    end
  end
  return facets { faces = faces, mottle = 0.08 }
end

local function waystone(at, rows, sign, ink)
  return group { at = {at[1], at[2] + 4, -6}, scale = 7.5, codeTablet { rows = rows, sign = sign, ink = ink }, box { at = {0, -3.9, 0.4}, size = {6.4, 0.8, 2}, color = "pale" } }
end

group { at = {1150, 250, -120}, turn = {lean, 90, 0},
  object "Mountain" { layer = "Mountain", castsShadow = false, face(),
    stroke { points = road, width = 7, coat = 30, color = "sand" },
    each(paths, function(points) return { stroke { points = points, width = 2.2, color = "sand" },
      -- A page says what lies at its end.
      glyph { at = {points[2][1], points[2][2], -3}, sign = "page", size = 8, color = "paper", glow = 0.3 } } end),
    waystone(shrineAt, temples[1].code, temples[1].sign, "orange"),
    each(noteCodes, function(code) return waystone(code.at, code.rows, "page", "paper") end),
    each(1, 70, function()
      return cylinder { at = {random(-260, 360), random(-200, 60), 6}, turn = {-lean, 0, 0}, radius = 5, height = random(15, 22), taper = 0, sides = 5, color = pick {"leaf", "leafDark"} }
    end) },
  -- It is upside down, and so is the picture on the viewer: moved along its own axes, it turns the way the ball rolls.
  object "TelescopeViewerCamera" { at = {0, 0, -150}, turn = {0, 0, 180},
    components = { { type = "Camera", fieldOfView = 44, near = 20, depth = -1, only = {"Mountain"}, target = {384, 384} } } },
  object "camTelescope" { at = {0, 0, -150} },
  object "camTelescopeCrane" { at = {0, 0, -150} },
}
