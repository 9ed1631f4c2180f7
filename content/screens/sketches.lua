-- The pictures that notes name: Maren's ink sketches, each as large as a note's card, and the tools that she lends.

local style = import("screens/style")
local shapes = import("screens/shapes")
local color, arc, curve = style.color, shapes.arc, shapes.curve

local paper = color.parchment
local wash = { sea = 0xb9d3c6, sand = 0xe9d29a, leaf = 0xb4c48b, stone = 0xd5c5a2, light = 0xfbe59f }

-- A sheet, and ways to draw on it.
local Sheet = {}
Sheet.__index = Sheet

local function sheet(size) return setmetatable({ size = size or style.noteSize }, Sheet) end

function Sheet:add(shape) self[#self + 1] = shape end
function Sheet:line(points, width, ink) self:add(shapes.line { points = points, width = width or 3, color = ink or color.ink }) end
function Sheet:curve(points, width, ink) self:line(curve(points), width, ink) end
function Sheet:dot(x, y, radius, ink) self:add(shapes.disc { at = { x, y }, radius = radius, color = ink or color.ink }) end
function Sheet:wash(points, fill) self:add(shapes.polygon { points = points, color = fill }) end

-- Filled and outlined: with corners, rounded off, and round.
function Sheet:shape(points, fill, width)
  self:wash(points, fill)
  self:line({ points[#points - 1], points[#points], table.unpack(points) }, width)
end
function Sheet:blob(points, fill, width) self:shape(curve(points, true), fill, width) end
function Sheet:oval(x, y, radiusX, radiusY, fill, width) self:shape(arc(x, y, radiusX, radiusY, 0, 360), fill, width) end

function Sheet:grass(x, y)
  for lean = -1, 1 do self:curve({ x + lean * 4, y, x + lean * 6, y + 10, x + lean * 13, y + 20 - lean * lean * 5 }, 2) end
end

function Sheet:sparkle(x, y, size)
  local waist = size / 4
  self:wash({ x, y + size, x + waist, y + waist, x + size, y, x + waist, y - waist,
    x, y - size, x - waist, y - waist, x - size, y, x - waist, y + waist }, color.goldDark)
end

local sketches = {}

function sketches.drawing_goat()
  local s, fur = sheet(), color.cream
  s:dot(0, 30, 225, { wash.light, 0.55 })

  s:shape({ -215, -285, -185, -215, -130, -190, 10, -186, 70, -150, 150, -152, 195, -215, 220, -285 }, wash.stone)
  s:line({ 70, -150, 52, -215, 80, -262 }, 2)
  s:line({ -130, -190, -112, -240 }, 2)
  s:line { -245, -285, 245, -285 }
  for _, x in ipairs { -228, -40, 140, 232 } do s:grass(x, -285) end

  local function leg(points, fill)
    s:line(points, 25)
    s:line(points, 19, fill)
    local x, y = points[#points - 1], points[#points]
    s:shape({ x - 12, y + 2, x + 11, y + 2, x + 17, y - 16, x - 13, y - 16 }, color.ink)
  end
  leg({ -75, -50, -88, -115, -72, -170 }, wash.stone)
  leg({ 75, -30, 132, -70, 128, -134 }, wash.stone)
  leg({ -118, -40, -138, -112, -122, -172 }, fur)
  leg({ 48, -50, 44, -110, 34, -158 }, fur)
  s:blob({ -145, 10, -180, 34, -186, 70, -158, 52, -132, 30 }, fur)
  s:blob({ -156, -15, -130, 36, -60, 38, 5, 48, 32, 110, 60, 160, 112, 140, 108, 70, 116, 0, 84, -62, 10, -78, -70, -72, -132, -68 }, fur)
  for x = -105, 0, 26 do s:curve({ x, -30, x - 5, -44, x - 2, -57 }, 2) end

  -- His sash and medal.
  s:shape({ 12, 60, 24, 88, 115, 14, 110, -18 }, color.rust)
  s:oval(92, -16, 19, 19, color.gold)
  s:sparkle(92, -16, 12)

  s:blob({ 44, 182, 6, 214, -36, 206, -56, 168, -30, 186, 2, 186, 34, 160 }, wash.sand)
  s:blob({ 142, 112, 170, 112, 166, 76, 150, 48, 144, 80 }, fur)
  s:blob({ 44, 160, 80, 196, 130, 186, 180, 160, 200, 136, 184, 110, 130, 104, 72, 112 }, fur)
  s:blob({ 66, 162, 26, 152, -2, 122, 36, 124, 68, 142 }, fur)
  s:curve({ 110, 158, 121, 151, 134, 156 })
  s:dot(186, 143, 3.5)
  s:curve({ 190, 121, 166, 120, 148, 129 }, 2.5)

  local hat = curve { -4, 200, 36, 226, 60, 274, 98, 290, 130, 262, 150, 214, 192, 186 }
  for _, coordinate in ipairs(curve { 192, 186, 140, 178, 90, 186, 40, 188, -4, 200 }) do hat[#hat + 1] = coordinate end
  s:blob({ 96, 284, 66, 312, 22, 314, 0, 292, 36, 294, 70, 276 }, color.rust, 2.5)
  s:shape(hat, color.ink)
  s:curve({ 16, 203, 44, 220, 67, 267, 96, 279, 123, 256, 143, 208, 170, 191 }, 3, color.gold)
  s:dot(94, 232, 15, color.gold)
  s:dot(94, 232, 7, color.rust)
  return s
end

function sketches.drawing_map()
  local s = sheet()
  s:shape({ -250, -320, 250, -320, 250, 320, -250, 320 }, wash.sea, 2)
  for _, at in ipairs { { -200, 270 }, { -90, 140 }, { 190, 40 }, { -20, -150 }, { 10, -285 }, { -215, -90 }, { 30, 20 }, { -110, 230 } } do
    for crest = 0, 2 do s:line(arc(at[1] + crest * 16 - 16, at[2], 8, 6, 180, 360), 2, color.teal) end
  end

  local function island(points)
    s:line(curve(points, true), 18, { color.cream, 0.6 })
    s:blob(points, wash.sand, 2.5)
  end
  local function tree(x, y)
    s:line { x, y, x, y + 20 }
    s:oval(x, y + 30, 14, 16, wash.leaf, 2.5)
  end
  island { -222, -250, -196, -190, -130, -176, -76, -214, -84, -270, -160, -288 }
  island { 40, -110, 80, -52, 150, -44, 206, -84, 176, -140, 104, -150 }
  island { -216, 20, -180, 82, -110, 80, -60, 36, -92, -20, -164, -26 }
  island { -10, 150, 20, 206, 110, 222, 200, 200, 224, 144, 160, 104, 60, 104 }
  for _, at in ipairs { { -186, -246 }, { -156, -226 }, { 170, -104 }, { -180, 16 } } do tree(at[1], at[2]) end
  s:line(arc(-112, 40, 15, 18, 0, 360), 5)
  s:shape({ 116, -128, 146, -128, 146, -106, 131, -92, 116, -106 }, color.cream, 2.5)

  for _, puff in ipairs { { 172, 296, 22, 13 }, { 142, 284, 20, 14 }, { 120, 266, 14, 11 } } do
    s:oval(puff[1], puff[2], puff[3], puff[4], color.cream, 2)
  end
  s:shape({ 44, 146, 76, 190, 98, 246, 134, 246, 156, 190, 194, 146, 120, 134 }, 0xb59c78)
  s:shape({ 98, 246, 134, 246, 144, 216, 130, 226, 120, 196, 108, 224, 90, 218 }, color.rust, 2)

  local route = curve { -112, -244, -40, -232, 40, -200, 82, -110, 20, -70, -70, -64, -132, -2, -140, 60, -110, 104, -50, 104, 0, 116, 40, 130 }
  local walked = 0
  for i = 3, #route - 1, 2 do
    local x, y = route[i - 2], route[i - 1]
    local length = math.sqrt((route[i] - x) ^ 2 + (route[i + 1] - y) ^ 2)
    while walked < length do
      s:dot(x + (route[i] - x) * walked / length, y + (route[i + 1] - y) * walked / length, 3.6, color.rust)
      walked = walked + 15
    end
    walked = walked - length
  end

  s:oval(170, -240, 36, 36, paper, 2)
  s:shape({ 170, -190, 179, -231, 216, -240, 179, -249, 170, -290, 161, -249, 124, -240, 161, -231 }, color.gold, 2)
  return s
end

function sketches.drawing_portal()
  local s, x, y = sheet(), 60, 100
  s:add(shapes.disc { at = { x, y }, radius = 160, blur = 56, color = wash.light })
  for angle = -20, 200, 20 do
    local dx, dy = math.cos(math.rad(angle)), math.sin(math.rad(angle))
    s:line({ x + dx * 166, y + dy * 166, x + dx * 188, y + dy * 188 }, 3, color.goldDark)
  end

  s:shape({ -10, -84, 130, -84, 90, -190, 20, -300, -235, -300, -90, -180 }, wash.sand, 2)
  s:line({ -245, -84, 245, -84 }, 2.5)
  s:oval(x, y, 150, 150, wash.stone)
  for angle = 15, 345, 30 do
    local dx, dy = math.cos(math.rad(angle)), math.sin(math.rad(angle))
    s:line({ x + dx * 114, y + dy * 114, x + dx * 150, y + dy * 150 }, 2)
  end
  s:oval(x, y, 114, 114, color.cream)
  local spiral = {}
  for angle = 0, 1000, 10 do
    spiral[#spiral + 1] = x + math.cos(math.rad(angle)) * angle / 10
    spiral[#spiral + 1] = y + math.sin(math.rad(angle)) * angle / 10
  end
  s:line(spiral, 4, color.gold)
  s:shape({ -30, -58, 150, -58, 150, -34, -30, -34 }, wash.stone, 2.5)
  s:shape({ -52, -84, 172, -84, 172, -58, -52, -58 }, wash.stone, 2.5)

  -- Seen from behind, in a cloak. The smaller one is, the larger its head.
  local function walker(left, ground, height, cloak)
    local head, half = 9 + height / 20, 10 + height / 7
    local neck = ground + height - 2 * head
    for side = -1, 1, 2 do s:line({ left + side * half / 3, ground + 20, left + side * half / 2.6, ground + side * 4 }, 7) end
    s:blob({ left, neck + 3, left + half * 0.6, neck - height / 8, left + half, ground + 24, left, ground + 14,
      left - half, ground + 24, left - half * 0.6, neck - height / 8 }, cloak, 2.5)
    s:oval(left, neck + head, head, head * 1.1, paper, 2.5)
  end
  walker(62, -40, 130, color.teal)
  walker(40, -186, 170, color.inkSoft)
  s:curve({ -104, -140, -76, -200, -50, -222 }, 6)
  walker(-124, -276, 230, color.teal)
  walker(-36, -280, 108, color.rust)

  for _, at in ipairs { { -200, -84 }, { 150, -200 }, { 205, -140 }, { 110, -280 }, { -190, -180 } } do s:grass(at[1], at[2]) end
  for _, at in ipairs { { -190, 250, 14 }, { -140, 292, 8 }, { -205, 140, 8 }, { 215, 285, 10 } } do s:sparkle(table.unpack(at)) end
  return s
end

function sketches.icon_shovel()
  local s, wood = sheet(140), 0xb07a43
  s:add(shapes.disc { at = { 0, -3 }, radius = 60, blur = 6, color = { color.night, 0.4 } })
  s:add(shapes.disc { radius = 62, color = wash.light, bottom = color.gold })
  s:add(shapes.disc { radius = 62, outline = 3, color = color.goldDark })
  for _, pass in ipairs { { 12, color.ink }, { 7, wood } } do
    s:line({ -8, -8, 30, 30 }, table.unpack(pass))
    s:line({ 21, 41, 41, 21 }, table.unpack(pass))
  end
  local blade = curve { -20, 10, -36, -10, -41, -28, -39, -39, -28, -41, -10, -36, 10, -20 }
  s:shape(blade, 0xcfdcd8)
  s:line({ -5, -5, -22, -22 }, 2.5)
  return s
end

return sketches
