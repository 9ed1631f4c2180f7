-- What a library and its gardens are furnished with.

local bindings = { 0xB04438, 0x4C7C8C, 0xD8A048, 0x5C7C3C, 0x7C4C6C, 0xE8D8B0, 0x8C5430 }

-- Rows of spines on a wall, standing on the origin. Each is one face: there are thousands.
local function spines(width, height)
  local rows, faces = math.floor(height / 2.3), {}
  local step = (height - 0.5) / rows
  local function add(left, right, bottom, top, z, color)
    faces[#faces + 1] = { {left, bottom, z}, {left, top, z}, {right, top, z}, {right, bottom, z}, color = color }
  end
  for row = 0, rows - 1 do
    local floor, x, last = 0.5 + row * step, 0.4 - width / 2, width / 2 - 0.4
    add(x, last, floor, floor + step - 0.35, -0.03, 0x40302A)
    while x < last - 0.4 do
      local right = math.min(last, x + random(0.55, 1.1))
      if not chance(0.08) then add(x + 0.05, right, floor, floor + (step - 0.4) * random(0.68, 0.98), -0.08, pick(bindings)) end
      x = right
    end
  end
  return facets { faces = faces, mottle = 0.08 }
end

-- Books on those of its `sides` that are wide enough. They count clockwise from the front.
bookcase = piece({ size = {8, 7.5, 3}, sides = {0, 1, 2, 3}, color = "wood" }, function(o)
  local width, height, depth = table.unpack(o.size)
  return { block { size = o.size, bevel = 0, tone = 0.85 }, block { at = {0, height, 0}, size = {width + 0.25, 0.4, depth + 0.25} },
           each(o.sides, function(side)
             local across, out = side % 2 == 0 and width or depth, side % 2 == 0 and depth or width
             return across > 3.2 and group { turn = side * 90, group { at = {0, 0, -out / 2}, spines(across, height) } }
           end) }
end)

-- A paved floor at its origin's height, on a plain mass of stone.
podium = piece({ size = {30, 30}, depth = 6 }, function(o)
  return { paving { size = o.size, stone = 5 }, block { at = {0, -o.depth, 0}, size = {o.size[1], o.depth - 0.8, o.size[2]}, color = "stone", shade = 0.25 },
           block { at = {0, -0.82, 0}, size = {o.size[1] + 0.8, 0.8, o.size[2] + 0.8}, color = "pale" },
           frieze { at = {0, -2, -o.size[2] / 2}, length = o.size[1] - 2, height = 1.2 } }
end)

bookPile = piece({ count = 3 }, function(o)
  return each(0, o.count - 1, function(i)
    return group { at = {jitter(0.15), 0.42 * i + 0.21, 0}, turn = jitter(25),
      box { size = {1.7, 0.42, 1.2}, color = pick(bindings) }, box { at = {0, 0, -0.08}, size = {1.74, 0.26, 1.1}, color = "paper" } }
  end)
end)

-- Facing -z around its origin.
openBook = piece({}, function()
  return each({-1, 1}, function(side)
    return group { turn = side * 8, plate { at = {side * 0.95, 0, 0.15}, size = {1.9, 2.5}, depth = 0.15, color = "carpet" },
                   plate { at = {side * 0.87, 0, 0}, size = {1.7, 2.25}, depth = 0.15, color = "paper" } }
  end)
end)

desk = piece({ color = "wood" }, function()
  return { block { at = {0, 3.2, 0}, size = {8, 0.5, 4} }, each({-3, 3}, function(x) return block { at = {x, 0, 0}, size = {0.7, 3.2, 3.2}, tone = 0.8 } end),
           bookPile { at = {-2.5, 3.7, 0.4}, count = 4 }, openBook { at = {1, 4.2, 0}, turn = {70, 0, 0} } }
end)

ladder = piece({ height = 14, color = "bark" }, function(o)
  return group { turn = {11, 0, 0}, each({-1, 1}, function(x) return block { at = {x, 0, 0}, size = {0.3, o.height, 0.4}, bevel = 0 } end),
                 each(1, o.height // 1.5, function(i) return box { at = {0, i * 1.5 - 0.5, 0}, size = {2, 0.22, 0.22} } end) }
end)

bench = piece({ color = "pale" }, function()
  return { block { at = {0, 1.6, 0}, size = {6, 0.5, 2.2} }, each({-2, 2}, function(x) return block { at = {x, 0, 0}, size = {0.8, 1.6, 1.8}, color = "stone" } end) }
end)

lantern = piece({ color = "iron" }, function()
  return { cylinder { radius = 0.35, height = 6, taper = 0.4, sides = 6 }, cylinder { at = {0, 7.2, 0}, radius = 0.95, height = 0.7, taper = 0, sides = 6 },
           cylinder { at = {0, 6, 0}, radius = 0.45, height = 1.2, taper = 1.5, sides = 6, color = "yellow", glow = 0.9 } }
end)

hedge = piece({ size = {12, 5, 3}, color = "hedge" }, function(o)
  local count = math.ceil(o.size[1] / 4)
  return each(1, count, function(i)
    return block { at = {o.size[1] * ((i - 0.5) / count - 0.5), 0, jitter(0.15)}, size = {o.size[1] / count + 1, o.size[2] + jitter(0.25), o.size[3]},
                   bevel = 0.6, mottle = 0.08, shade = 0.3 }
  end)
end)

flowerBed = piece({ size = {8, 4} }, function(o)
  return { block { size = {o.size[1], 0.6, o.size[2]}, color = "pale" }, block { size = {o.size[1] - 0.8, 0.66, o.size[2] - 0.8}, bevel = 0, color = "soil" },
           each(1, o.size[1] // 2, function(i)
             return flowers { at = {2 * i - 1 - o.size[1] / 2, 0.6, jitter(o.size[2] / 4)}, scale = 1.3, color = pick {"red", "yellow", "violet", "white"} }
           end) }
end)

-- A dome on six columns.
gazebo = piece({}, function()
  return { cylinder { radius = 7.5, height = 1, color = "stone" }, cylinder { at = {0, 13, 0}, radius = 7, height = 1.2, color = "pale" },
           each(regular(6, 5.6, 30), function(p) return cylinder { at = {p[1], 1, p[2]}, radius = 0.75, height = 12, taper = 0.85, sides = 8, color = "pale" } end),
           lathe { at = {0, 14.2, 0}, color = "roof", profile = each(0, 4, function(i) return {6.4 * cos(i * 22.5), 5 * sin(i * 22.5)} end) },
           ball { at = {0, 19.6, 0}, radius = 0.7, sides = 6, color = "gold" } }
end)

-- A plate of the library's desk, with a "corner" or a "straight" corridor on it.
corridorPlate = piece({ corridor = "corner", color = "gold" }, function(o)
  local path = o.corridor == "corner" and {{-0.35, -0.98}, {-0.35, 0.35}, {0.98, 0.35}, {0.98, -0.35}, {0.35, -0.35}, {0.35, -0.98}} or rectangle(0.7, 1.96)
  return { plate { size = {2, 2}, depth = 0.3 }, patch { at = {0, 0, -0.3}, points = path, color = "carpet" } }
end)

-- The heart of the last puzzle: a cross whose arms fit the notches of four discs.
puzzlePiece = piece({ color = "gold", glow = 0.15 }, function()
  return { disc { radius = 0.85, depth = 0.6, sides = 12 }, disc { at = {0, 0, -0.6}, radius = 0.55, depth = 0.3, bevel = 0.25, sides = 6, color = "red", glow = 0.5 },
           each(0, 3, function(i) return plate { turn = {0, 0, 90 * i}, points = {{-0.2, 0}, {-0.2, 1.1}, {-0.5, 1.35}, {0, 2}, {0.5, 1.35}, {0.2, 1.1}, {0.2, 0}}, depth = 0.55 } end) }
end)
