-- What the telescope sees: a mountainside far to the east. The first view is of the shrine with the code of the first
-- temple, where the explorer's road ends; four short paths go on from it, each to the code of a page of the third note,
-- a push or two of the ball away.

local noteCodes = {
  { at = {-80, 68}, rows = {".#.", "###", ".#."} },
  { at = {-84, -74}, rows = {"#.#", ".#.", "#.#"} },
  { at = {84, -74}, rows = {"###", "...", "###"} },
  { at = {80, 68}, rows = {"###", ".#.", "###"} },
}
local shrineAt = {0, -4}
local road = {{-30, -300}, {10, -210}, {-22, -130}, {14, -70}, {0, -36}}
-- Each path leaves the shrine's plinth and ends at its tablet; a page on the way shows at the rim of the first view.
local paths = each(noteCodes, function(code)
  local x, y = code.at[1], code.at[2]
  local length = math.sqrt(x * x + (y + 4) ^ 2)
  return {{x * 0.2, y > 0 and 20 or -30}, {x * 48 / length, (y + 4) * 48 / length - 4}, {x * 0.85, y > 0 and y - 22 or y + 30}}
end)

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
    each(paths, function(points) return { stroke { points = points, width = 4.5, coat = 20, color = "sand" },
      -- A page says what lies at its end.
      glyph { at = {points[2][1], points[2][2], -3}, sign = "page", size = 9, color = "paper", glow = 0.3 } } end),
    waystone(shrineAt, temples[1].code, temples[1].sign, "orange"),
    each(noteCodes, function(code) return waystone(code.at, code.rows, "page", "paper") end),
    -- Trees, but none before a tablet.
    each(1, 70, function()
      local x, y = random(-260, 360), random(-200, 60)
      for _, code in ipairs { {at = shrineAt}, table.unpack(noteCodes) } do
        if math.abs(x - code.at[1]) < 26 and y - code.at[2] > -46 and y - code.at[2] < 36 then return false end
      end
      return cylinder { at = {x, y, 6}, turn = {-lean, 0, 0}, radius = 5, height = random(15, 22), taper = 0, sides = 5, color = pick {"leaf", "leafDark"} }
    end) },
  -- It is upside down, and so is the picture on the viewer: moved along its own axes, it turns the way the ball rolls.
  object "TelescopeViewerCamera" { at = {0, 0, -150}, turn = {0, 0, 180},
    components = { { type = "Camera", fieldOfView = 44, near = 20, depth = -1, only = {"Mountain"}, target = {384, 384} } } },
  object "camTelescope" { at = {0, 0, -150} },
  object "camTelescopeCrane" { at = {0, 0, -150} },
}
