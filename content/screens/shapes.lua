-- Short ways to write the shapes of a picture (see platform/ui/drawing.h).

local shapes = {}

for _, kind in ipairs { "box", "disc", "line", "polygon", "glyph" } do
  shapes[kind] = function(fields)
    fields.shape = kind
    return fields
  end
end

-- Points along a smooth curve through the given ones.
function shapes.curve(points, closed)
  local count, steps, smooth = #points // 2, 6, {}
  local function coordinate(index, axis)
    index = closed and index % count or math.max(0, math.min(count - 1, index))
    return points[index * 2 + axis]
  end
  for step = 0, (closed and count or count - 1) * steps do
    local index, t = step // steps, step % steps / steps
    for axis = 1, 2 do
      local a, b = coordinate(index - 1, axis), coordinate(index, axis)
      local c, d = coordinate(index + 1, axis), coordinate(index + 2, axis)
      smooth[#smooth + 1] = b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))
    end
  end
  return smooth
end

-- Points along an ellipse about (x, y), between two angles in degrees.
function shapes.arc(x, y, radiusX, radiusY, from, to)
  local points, steps = {}, math.ceil(math.abs(to - from) / 8)
  for step = 0, steps do
    local angle = math.rad(from + (to - from) * step / steps)
    points[#points + 1] = x + radiusX * math.cos(angle)
    points[#points + 1] = y + radiusY * math.sin(angle)
  end
  return points
end

return shapes
