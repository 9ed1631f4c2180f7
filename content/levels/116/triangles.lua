-- The pontoon and the two boards. Their pieces lift along the world's x axis, so they face that way.

-- A board is a diamond of eight places. Each has its turn, as the script has it, the way that it lies from the middle,
-- and whether it points outwards.
local places = {
  { turn = {-1, 180, 90}, way = 0, outer = true }, { turn = {0.5, 0, -90}, way = 0 },
  { turn = {180, 0.5, 0}, way = 270 }, { turn = {0, 1, -180}, way = 270, outer = true },
  { turn = {180, -0.5, -180}, way = 90 }, { turn = {0, -1, 0}, way = 90, outer = true },
  { turn = {-0.5, 0, 90}, way = 180 }, { turn = {1, 180, -90}, way = 180, outer = true },
}
local pieces = { ".#..#.#.", ".####.##" }
local answers = { "..##...#", "##..####" }
noteAnswer = "####.#.#"

-- A triangle points along x, and its origin is the middle of the circle that fits into it: so all its gaps are even.
local inset = math.sqrt(2) - 1

local function outline(height, share)
  local back = -height * inset * share
  return {{back, -height * share}, {back, height * share}, {back + height * share, 0}}
end

local function middleOf(place, height, z) return clock(place.way, height * (place.outer and 1 + inset or 1 - inset), z) end

-- The places that share an edge, which a piece can cross.
local crossings = { {1, 2}, {2, 3}, {2, 5}, {3, 4}, {3, 7}, {5, 6}, {5, 7}, {7, 8} }

-- The places of a board that is `size` across, painted; those marked "#" in `filled` have a piece's colour. A board's own
-- chart also marks where a piece can cross into the place beside it.
triangleChart = piece({ size = 4, filled = "", crossings = false }, function(o)
  local height = o.size / 4
  local function crossing(pair)
    local a, b = middleOf(places[pair[1]], height), middleOf(places[pair[2]], height)
    local dx, dy = b[1] - a[1], b[2] - a[2]
    local length = math.sqrt(dx * dx + dy * dy)
    local function at(t, side) return {a[1] + dx * t - dy / length * side, a[2] + dy * t + dx / length * side} end
    local head = 0.16 / length
    return { stroke { points = {at(0.3, 0), at(0.7, 0)}, width = 0.09, coat = 3, color = "pale" },
             patch { points = {at(0.3 + head, 0.13), at(0.3 - 0.02, 0), at(0.3 + head, -0.13)}, coat = 3, color = "pale" },
             patch { points = {at(0.7 - head, -0.13), at(0.7 + 0.02, 0), at(0.7 - head, 0.13)}, coat = 3, color = "pale" } }
  end
  return { patch { points = regular(4, o.size / 2 + 0.12), color = "bronze" }, o.crossings and each(crossings, crossing) or nil, each(places, function(place, k)
    local lit = o.filled:sub(k, k) == "#"
    return patch { at = middleOf(place, height), turn = {0, 0, (place.outer and 90 or 270) - place.way}, points = outline(height, 0.88),
                   coat = 2, color = lit and "turquoise" or "black", glow = lit and 0.3 or 0, tone = lit and 1 or 1.8 }
  end) }
end)

local boardSize, boardHeight, answerHeight, front = 7.6, 5.6, 12.5, -2.05

local function triangle(number, k)
  local height, name = boardSize / 4, ("TriangleFlip%d_%d"):format(number, k)
  return object(name) { at = middleOf(places[k], height, -0.25), turn = places[k].turn, from = "camTriangle" .. number,
    touch = { shapes = { kind = "prism", points = outline(height, 1), depth = 0.3 } },
    pieces[number]:sub(k, k) == "#" and { prism { points = outline(height, 0.9), depth = 0.3, bevel = 0.06, color = "gold" },
                                           prism { points = outline(height, 0.68), depth = 0.42, bevel = 0.05, color = "turquoise" } },
  }
end

-- A slab with a board, and over it the pattern to make. The second has a niche behind each.
local function slab(number)
  local hollow = number == 2
  return {
    wall { size = {9.6, 15.6, 3}, openings = hollow and {{3, 3.6, y = boardHeight - 1.8}, {3, 4, y = answerHeight - 2.2}} or {} },
    panel("puzzle" .. number) { at = {0, boardHeight, front}, size = {8, 8}, slides = hollow and {6.2, 0, 0} or nil, eased = true,
      triangleChart { size = boardSize, crossings = true }, each(1, #places, function(k) return triangle(number, k) end) },
    mural("puzzle" .. number .. "ref") { at = {0, answerHeight, front + 0.1}, size = {4.2, 4.2}, border = "trim", slides = hollow and {4, 0, 0} or nil, eased = true,
      triangleChart { size = 3.8, filled = answers[number] } },
  }
end

group { at = {-64, 0, 54}, turn = -90,
  terrace { at = {0, 0, -6}, size = {30, 24}, depth = 5 },
  balustrade { at = {0, 0, 5.2}, length = 28 },
  each({-1, 1}, function(side) return { lantern { at = {side * 13.4, 0, -3} }, balustrade { at = {side * 14, 0, -11}, turn = 90, length = 12 } } end),
  view "camTrianglePath" { at = {0, 8.5, -31}, look = {0, 7, 0} },

  object "door1" { at = {-6.2, 0, 0}, slab(1) },
  zoom "Triangle1Zoom" { at = {-6.2, 8.5, -2}, size = {10.5, 16, 1}, from = "camTrianglePath" },
  view "camTriangle1" { at = {-6.2, 8, -13.4} },

  -- It revolves about the key and the note, which lie on its axis.
  group { at = {6.2, 0, 0},
    cylinder { radius = 5.4, height = 0.3, sides = 20, color = "bronze" },
    object "door2" { turn = 180, turns = 180, eased = true, slab(2),
      group { at = {0, 8.4, 1.3}, turn = 180,
        plate { size = {6.4, 13.4}, depth = 0.5, color = "trim" },
        glyph { at = {0, 3, -0.5}, sign = "key", size = 4, color = "pale" },
        glyph { at = {0, -2.6, -0.5}, sign = "arrow", turn = {0, 0, 90}, size = 3, color = "pale" } } },
    item "BridgeKeyPickUp" { at = {0, answerHeight - 0.1, 0}, turn = {0, 0, -12}, pose = {0, 0, 0, -193, -6, -33, 16}, from = "camTriangle2", key {} },
    note "note3" { at = {0, boardHeight - 0.4, 0}, from = "camTriangle2" },
    zoom "Triangle2Zoom" { at = {0, 8.5, -2}, size = {10.5, 16, 1}, from = "camTrianglePath" },
    view "camTriangle2" { at = {0, 8, -13.4} },
  },
  view "camTriangleCinema" { at = {1, 8.5, -21}, look = {5, 8, 0} },
  jar "Pot21" { at = {-6, 0.1, -15}, from = "camTrianglePath" },
  crate { at = {7, 0.1, -15.5}, turn = 25, size = 2.2 },
  bridge { at = {0, 0.2, -28}, size = {7, 20}, style = "wood" },
}

group { at = {-13, 0, 33}, turn = -25,
  signGate { sign = "triangle" },
  bridge { at = {0, 0.2, 9}, size = {7, 18}, style = "wood" },
  zoom "PontoonZoom" { at = {0, 7, 0}, size = {12, 16, 2}, from = "cam_02" },
}
cylinder { at = {-22.5, -4, 53.5}, radius = 5.4, height = 4.25, sides = 10, bevel = 0.2, color = "stone" }
view "camViaPontoon0" { at = {-7, 8.5, 20}, turn = -24 }
view "camViaPontoon1" { at = {-15, 8, 37}, turn = -30 }
view "camViaPontoon2" { at = {-22.5, 8, 52}, turn = -65 }
