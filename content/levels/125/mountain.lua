-- What the telescope sees: a mountainside far to the east, with the road that the explorer came by. The road leads from the
-- first view to the code of the first temple, and a side path past the four codes of the third note.

local noteCodes = {
  { at = {-130, -70}, rows = {".#.", "###", ".#."} },
  { at = {-170, 110}, rows = {"#.#", ".#.", "#.#"} },
  { at = {-20, 210}, rows = {"###", "...", "###"} },
  { at = {260, -90}, rows = {"###", ".#.", "###"} },
}
local shrineAt = {170, 110}
local road = {{-40, -220}, {30, -90}, {-25, -30}, {20, 10}, {90, 20}, {75, 60}, {130, 75}, {170, 88}}
local paths = {
  {{30, -90}, {-60, -115}, {-130, -92}, {-185, -20}, {-135, 40}, {-170, 88}, {-90, 140}, {-20, 188}},
  {{30, -90}, {130, -60}, {190, -120}, {260, -112}},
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
    each(paths, function(points) return stroke { points = points, width = 2.2, color = "sand" } end),
    glyph { at = {4, -4, -2}, turn = {0, 0, -55}, sign = "arrow", size = 16, color = "trim" },
    waystone(shrineAt, temples[1].code, temples[1].sign, "orange"),
    each(noteCodes, function(code) return waystone(code.at, code.rows, "page", "paper") end),
    each(1, 70, function()
      return cylinder { at = {random(-260, 360), random(-200, 60), 6}, turn = {-lean, 0, 0}, radius = 5, height = random(15, 22), taper = 0, sides = 5, color = pick {"leaf", "leafDark"} }
    end) },
  object "TelescopeViewerCamera" { at = {0, 0, -150},
    components = { { type = "Camera", fieldOfView = 44, near = 20, depth = -1, only = {"Mountain"}, target = {384, 384} } } },
  object "camTelescope" { at = {0, 0, -150} },
  object "camTelescopeCrane" { at = {0, 0, -150} },
}
