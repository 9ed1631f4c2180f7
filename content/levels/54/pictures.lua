-- The two pictures that the swapping boards are cut from, and the cutting. A picture is drawn on a square of side 6
-- around its middle, as lines {points, width =, color =} and filled convex outlines {points, fill = true, color =},
-- which may lie `over` the fills before them.
-- Each is framed by a border, so that the corner and edge tiles show where they belong.

local half = 3

local function border(color)
  return { {{-2.8, -2.8}, {-2.8, 2.8}, {2.8, 2.8}, {2.8, -2.8}, {-2.8, -2.8}}, width = 0.16, color = color }
end

local function circle(x, y, radius, corners)
  return each(0, (corners or 16) - 1, function(i)
    local a = 360 * i / (corners or 16)
    return {x + radius * sin(a), y + radius * cos(a)}
  end)
end

-- A peak with the sun over it, a lower peak beside it, a river below and birds in the sky.
mountainPicture = {
  { {{-3, -1.1}, {-0.7, 2.1}, {1.5, -1.1}}, fill = true, color = "dark" },
  -- Its snow reaches well down and is drawn round in ink, so that it shows against the sky on the small picture too.
  { {{-1.7, 0.7}, {-0.7, 2.1}, {0.3, 0.7}}, fill = true, color = "white", over = true },
  { {{-1.7, 0.7}, {-1.25, 0.95}, {-0.95, 0.65}, {-0.55, 0.95}, {-0.15, 0.65}, {0.3, 0.7}}, width = 0.14, color = "ink" },
  { {{-1.7, 0.7}, {-0.7, 2.1}, {0.3, 0.7}}, width = 0.12, color = "ink" },
  { {{0.3, -1.1}, {2.1, 0.9}, {3, -0.05}, {3, -1.1}}, fill = true, color = "stone" },
  { circle(1.75, 2.0, 0.6), fill = true, color = "gold" },
  { {{-3, -1.1}, {3, -1.1}}, width = 0.12, color = "ink" },
  { {{-3, -2.15}, {-1.8, -1.85}, {-0.6, -2.2}, {0.6, -1.8}, {1.8, -2.2}, {3, -1.85}}, width = 0.34, color = "turquoise" },
  { {{-2.5, 2.2}, {-2.2, 1.95}, {-1.9, 2.2}}, width = 0.1, color = "ink" },
  { {{-2.75, 0.5}, {-2.5, 0.3}, {-2.25, 0.5}}, width = 0.1, color = "ink" },
  { {{0.1, 1.1}, {0.35, 0.9}, {0.6, 1.1}}, width = 0.1, color = "ink" },
  border("trim"),
}

-- A snowflake in a ring.
local flake = {}
for i = 0, 5 do
  local a = i * 60
  local function at(r, turn) return {r * sin(a + (turn or 0)), r * cos(a + (turn or 0))} end
  flake[#flake + 1] = { {{0, 0}, at(2.2)}, width = 0.24, color = "ink" }
  local branch = at(1.5)
  flake[#flake + 1] = { {{branch[1] + 0.7 * sin(a - 45), branch[2] + 0.7 * cos(a - 45)}, branch,
                         {branch[1] + 0.7 * sin(a + 45), branch[2] + 0.7 * cos(a + 45)}}, width = 0.18, color = "ink" }
  -- A large dot at each tip, so that the tiles of the arms show which way their arm runs even when small.
  flake[#flake + 1] = { circle(at(2.2)[1], at(2.2)[2], 0.34, 10), fill = true, color = "turquoise" }
end
flake[#flake + 1] = { circle(0, 0, 0.45, 12), fill = true, color = "gold" }
-- The ring lies well inside the border, so that the tiles of the sides show two lines on their outer side.
flake[#flake + 1] = { circle(0, 0, 2.55, 32), width = 0.24, color = "trim" }
for _, corner in ipairs { {-1, -1}, {-1, 1}, {1, 1}, {1, -1} } do
  flake[#flake + 1] = { circle(2.35 * corner[1], 2.35 * corner[2], 0.2, 8), fill = true, color = "gold" }
end
flake[#flake + 1] = { {{-2.82, -2.82}, {-2.82, 2.82}, {2.82, 2.82}, {2.82, -2.82}, {-2.82, -2.82}}, width = 0.3, color = "dark" }
flakePicture = flake

-- Cutting --------------------------------------------------------------------------------------------------------------

-- The part of the segment a-b inside the box, or nothing.
local function clipSegment(a, b, x0, y0, x1, y1)
  local t0, t1, dx, dy = 0, 1, b[1] - a[1], b[2] - a[2]
  for _, edge in ipairs { {-dx, a[1] - x0}, {dx, x1 - a[1]}, {-dy, a[2] - y0}, {dy, y1 - a[2]} } do
    local p, q = edge[1], edge[2]
    if p == 0 then
      if q < 0 then return nil end
    else
      local r = q / p
      if p < 0 then
        if r > t1 then return nil end
        t0 = math.max(t0, r)
      else
        if r < t0 then return nil end
        t1 = math.min(t1, r)
      end
    end
  end
  if t1 - t0 < 1e-6 then return nil end
  return {a[1] + t0 * dx, a[2] + t0 * dy}, {a[1] + t1 * dx, a[2] + t1 * dy}
end

local function same(a, b) return math.abs(a[1] - b[1]) < 1e-6 and math.abs(a[2] - b[2]) < 1e-6 end

-- The runs of a line inside the box.
local function clipLine(points, x0, y0, x1, y1)
  local runs = {}
  for i = 1, #points - 1 do
    local a, b = clipSegment(points[i], points[i + 1], x0, y0, x1, y1)
    if a then
      local last = runs[#runs]
      if last and same(last[#last], a) then last[#last + 1] = b else runs[#runs + 1] = {a, b} end
    end
  end
  return runs
end

-- A convex outline cut by the box, one side after the other.
local function clipOutline(points, x0, y0, x1, y1)
  local sides = {
    function(p) return p[1] >= x0 end, function(p) return p[1] <= x1 end,
    function(p) return p[2] >= y0 end, function(p) return p[2] <= y1 end,
  }
  local crossings = {
    function(a, b) local t = (x0 - a[1]) / (b[1] - a[1]) return {x0, a[2] + t * (b[2] - a[2])} end,
    function(a, b) local t = (x1 - a[1]) / (b[1] - a[1]) return {x1, a[2] + t * (b[2] - a[2])} end,
    function(a, b) local t = (y0 - a[2]) / (b[2] - a[2]) return {a[1] + t * (b[1] - a[1]), y0} end,
    function(a, b) local t = (y1 - a[2]) / (b[2] - a[2]) return {a[1] + t * (b[1] - a[1]), y1} end,
  }
  local outline = points
  for k = 1, 4 do
    local kept, inside = {}, sides[k]
    for i = 1, #outline do
      local a, b = outline[i], outline[i % #outline + 1]
      if inside(a) then kept[#kept + 1] = a end
      if inside(a) ~= inside(b) then kept[#kept + 1] = crossings[k](a, b) end
    end
    outline = kept
    if #outline < 3 then return nil end
  end
  return outline
end

local function drawn(shape, points, dx, dy, scale, coat)
  local moved = each(points, function(p) return {(p[1] - dx) * scale, (p[2] - dy) * scale} end)
  -- A fill that lies `over` another is drawn a coat above it, and lines above every fill, so that the whole picture
  -- and its tiles layer them alike.
  if shape.fill then return patch { points = moved, coat = coat + (shape.over and 1 or 0), color = shape.color } end
  return stroke { points = moved, width = shape.width * scale, coat = coat + 2, color = shape.color }
end

-- What the picture shows in a box {x0, y0, x1, y1} of its square, moved to the box's middle and scaled.
local function cut(picture, x0, y0, x1, y1, scale)
  local dx, dy, parts = (x0 + x1) / 2, (y0 + y1) / 2, {}
  for _, shape in ipairs(picture) do
    if shape.fill then
      local outline = clipOutline(shape[1], x0, y0, x1, y1)
      if outline then parts[#parts + 1] = drawn(shape, outline, dx, dy, scale, 1) end
    else
      for _, run in ipairs(clipLine(shape[1], x0, y0, x1, y1)) do parts[#parts + 1] = drawn(shape, run, dx, dy, scale, 1) end
    end
  end
  return parts
end

-- Part k (from 1, row by row from the top left) of a picture cut into three rows of three, drawn `size` across, for the
-- face of a tile.
function picturePart(picture, k, size)
  local column, row = (k - 1) % 3, (k - 1) // 3
  local x0, y1 = -half + column * 2, half - row * 2
  return cut(picture, x0, y1 - 2, x0 + 2, y1, size / 2)
end

-- The whole picture, `size` across.
function pictureWhole(picture, size) return cut(picture, -half, -half, half, half, size / 6) end

-- The boards ---------------------------------------------------------------------------------------------------------------

-- Where tile i (from 1) stands at the start: the place of each, counted from 0, row by row from the top left. Tile 7 is
-- in its place, and the other eight are in one ring.
local startOrder = {4, 5, 1, 0, 8, 3, 6, 2, 7}
local tileSize, pitch = 1.8, 2

-- A board of nine tiles that change places two at a time, on a wall. Its tiles and the markers of their places are
-- named by the stems `tiles` and `places` and a number from 1; they stand in the level itself, as the script moves
-- each tile to the place of the marker. A tile's own +z points out of the wall, the way a picked tile stands out.
function board(o)
  local function placeAt(p) return space.add(o.at, cell(p, 3, 3, pitch, -0.35)) end
  return {
    group { at = o.at, plate { size = {3 * pitch + 0.5, 3 * pitch + 0.5}, depth = 0.2, color = "dark" },
            frame { size = {3 * pitch + 0.5, 3 * pitch + 0.5}, width = 0.3, depth = 0.35, color = "bronze" } },
    each(0, 8, function(p) return object(o.places .. (p + 1)) { at = placeAt(p) } end),
    each(1, 9, function(i)
      return object(o.tiles .. i) { at = placeAt(startOrder[i]), basis = {0, 180, 0}, from = o.from,
        tile { size = tileSize, depth = 0.3, color = "pale" },
        frame { at = {0, 0, -0.3}, size = {tileSize - 0.16, tileSize - 0.16}, width = 0.08, depth = 0.05, color = "bronze" },
        group { at = {0, 0, -0.3}, picturePart(o.picture, i, tileSize - 0.2) } }
    end),
  }
end
