-- The garden's own words: clipped greenery, small fountains, the figures and the symbols.

particles = import "kit/particles"

hedge = piece({ size = {12, 3, 2.4}, color = "leafDark" }, function(o)
  local count = math.max(1, math.floor(o.size[1] / 4))
  return each(1, count, function(i)
    return block { at = {o.size[1] * ((i - 0.5) / count - 0.5), -0.4, 0}, size = {o.size[1] / count + 0.7, o.size[2] + 0.4 + jitter(0.1), o.size[3] + jitter(0.1)},
                   bevel = 0.55, tone = random(1.1, 1.25), mottle = 0.07, shade = 0.3, top = "leaf" }
  end)
end)

topiary = piece({ leaves = "leaf" }, function(o)
  return { frustum { size = {1.7, 1.6, 1.7}, taper = 1.25, color = "clay", shade = 0.2 }, cylinder { radius = 0.16, height = 4, sides = 5, color = "bark" },
           lump { at = {0, 4.4, 0}, size = 2.8, detail = 1, rough = 0.06, color = o.leaves, mottle = 0.08, shade = 0.3 } }
end)

-- A kerbed bed {width, length} of one kind of flower.
bed = piece({ size = {8, 8}, blooms = "blossom" }, function(o)
  local width, length = o.size[1], o.size[2]
  return { block { size = {width, 0.45, length}, color = "pale" }, block { size = {width - 1, 0.8, length - 1}, bevel = 0.3, color = "leaf", mottle = 0.06 },
           each(1, math.floor(width * length / 3), function()
             return lathe { at = {jitter(width / 2 - 0.9), random(0.9, 1.3), jitter(length / 2 - 0.9)}, turn = {jitter(30), 0, jitter(30)}, sides = 5,
                            profile = {{0, -0.3}, {0.42, 0.08}, {0, 0.22}}, color = chance(0.2) and "white" or o.blooms, glow = 0.15 }
           end) }
end)

-- A round kerb with water in it.
basin = piece({ radius = 4, height = 1.3, sides = 12 }, function(o)
  local r, h = o.radius, o.height
  return { lathe { sides = o.sides, color = "pale", shade = 0.2, profile = {{r + 0.2, 0}, {r, h - 0.4}, {r + 0.3, h - 0.3}, {r + 0.3, h}, {r - 0.7, h}, {r - 0.7, 0.2}} },
           cylinder { radius = r - 0.6, height = 0.25, sides = o.sides, color = "turquoise", tone = 0.8 },
           water { at = {0, h - 0.4, 0}, radius = r - 0.5 } }
end)

smallFountain = piece({}, function()
  return { basin { radius = 3.6 }, lathe { sides = 8, color = "stone", profile = {{0.8, 0}, {0.4, 2}, {1.5, 2.8}, {1.5, 3}, {0, 2.8}} },
           group { at = {0, 3, 0}, components = { particles.fountain { scale = 0.9 } } } }
end)

lily = piece({}, function()
  return { flat { patch { points = regular(8, 0.9), color = "leafLight" } },
           lathe { at = {0.2, 0.05, 0}, sides = 6, profile = {{0.1, 0}, {0.45, 0.4}, {0, 0.2}}, color = "blossom", glow = 0.2 } }
end)

-- An arch of the garden, overgrown with roses.
roseArch = piece({}, function()
  return { arch { opening = {9, 14}, depth = 2, width = 1.5 }, vines { at = {-4.6, 13.5, -1.1}, size = {2.4, 9} },
           each(-4, 3, function(i)
             return lump { at = space.add({0, 9.5, -0.4}, clock(i * 20, 6.2)), size = random(2, 2.9), color = i % 2 == 0 and "blossom" or "leaf", mottle = 0.12 }
           end) }
end)

-- The board of a line puzzle, around its origin. `places` are the buttons' and `lines` join them, counted from 0 as in
-- the script. `marks` gives single buttons a look of their own.
figure = piece({ stem = false, lineNumber = "%d", places = false, lines = false, viewpoint = false, marks = {} }, function(o)
  local function place(index) return {o.places[index + 1][1], o.places[index + 1][2] + 0.9, 0} end
  return panel { size = {7.6, 9.4}, face = 0x5A5060,
    each(o.lines, function(pair, i)
      local from, to = place(pair[1]), place(pair[2])
      return { stroke { points = {from, to}, width = 0.55, color = "black" },
               stroke(o.stem .. "line" .. o.lineNumber:format(i)) { points = {from, to}, width = 0.32, coat = 3, color = 0xA89C8C, glow = 0.35 } }
    end),
    each(o.places, function(_, i)
      return { socket { at = place(i - 1), size = 1.3 },
               button(o.stem .. "Button" .. i) { at = place(i - 1), size = 1.3, color = "turquoise", touch = 0.25, from = o.viewpoint, o.marks[i] } }
    end),
    socket { at = {0, -3.6, 0}, size = 1.3, corners = 4 },
    button(o.stem .. "Reset") { at = {0, -3.6, 0}, size = 1.3, corners = 4, sign = "anticlockwise", color = "bronze", touch = 0.25, from = o.viewpoint },
  }
end)

-- Only the third looks the same upside down.
symbolLooks = { { sign = "fish", ink = "blue" }, { sign = "tree", ink = "leafDark" }, { sign = "hourglass", ink = "red" } }

symbol = piece({ number = 1 }, function(o)
  local look = symbolLooks[o.number]
  return { disc { radius = 1.25, depth = 0.4, sides = 16, color = "gold" }, disc { radius = 1.08, depth = 0.46, sides = 16, color = "white" },
           glyph { at = {0, 0, -0.46}, sign = look.sign, size = 1.7, weight = 0.15, color = look.ink },
           -- The fish's eye, above the middle of its head, so that it never reads the same two ways.
           o.number == 1 and patch { at = {-0.48, 0.1, -0.48}, points = regular(8, 0.11), coat = 2, color = "white" } or nil,
           -- A notch in the rim, where the symbol's top is: beside a socket's marks it tells at which quarter it rests.
           patch { at = {0, 0, -0.47}, points = {{-0.2, 0.98}, {0.2, 0.98}, {0, 1.34}}, coat = 2, color = "red" } }
end)

-- A small round dial in the manner of the symbols, for the diagrams: its notch at `quarter` quarters clockwise.
miniDial = piece({ quarter = 0, size = 0.9 }, function(o)
  local r = o.size / 2
  return { ticks { count = 4, radius = r + 0.03, length = 0.12, width = 0.06, color = "dark" },
           patch { points = regular(12, r), color = "gold" }, patch { points = regular(12, r * 0.8), coat = 2, color = "white" },
           patch { turn = {0, 0, -90 * o.quarter}, points = {{-0.09, r * 0.74}, {0.09, r * 0.74}, {0, r * 1.08}}, coat = 3, color = "red" } }
end)

function looseSymbol(number, at, tilt, from)
  return item("symbol" .. number .. "PickUp") { at = at, turn = {tilt, 0, 0}, pose = {0, 0, 0, -193, -6, -33, 12.5}, from = from, symbol { number = number } }
end
