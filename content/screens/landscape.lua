-- What the postcards are painted with. A motif takes a brush, which puts the motif's own origin (its foot) somewhere on
-- the card at some scale, and the palette of the card.

local shapes = import("screens/shapes")

local Brush = {}
Brush.__index = Brush

function Brush:moved(x, y, scale)
  return setmetatable({ picture = self.picture, x = self.x + x * self.scale, y = self.y + y * self.scale,
    scale = self.scale * (scale or 1) }, Brush)
end

function Brush:paint(shape, look)
  if type(look) ~= "table" or look[1] then look = { color = look } end
  for key, value in pairs(look) do shape[key] = (key == "outline" or key == "blur") and value * self.scale or value end
  table.insert(self.picture, shape)
end

function Brush:points(points)
  local placed = {}
  for index, value in ipairs(points) do placed[index] = (index % 2 == 1 and self.x or self.y) + value * self.scale end
  return placed
end

-- `look` is a colour, or the fields of a shape. A box stands on (x, y).
function Brush:box(x, y, width, height, look, radius)
  self:paint(shapes.box { at = self:points { x, y + height / 2 }, size = { width * self.scale, height * self.scale },
    radius = (radius or 0) * self.scale }, look)
end

function Brush:disc(x, y, radius, look) self:paint(shapes.disc { at = self:points { x, y }, radius = radius * self.scale }, look) end
function Brush:polygon(points, look) self:paint(shapes.polygon { points = self:points(points) }, look) end
function Brush:line(points, width, look) self:paint(shapes.line { points = self:points(points), width = width * self.scale }, look) end

function Brush:doorway(x, y, width, height, look)
  self:box(x, y, width, height - width / 2, look)
  self:disc(x, y + height - width / 2, width / 2, look)
end

local light, gold, roof, wood, foam, teal = 0x9ff5ee, 0xf0bb4f, 0xb8502f, 0x6b4a2b, 0xf2fcfa, 0x3f9f8f
local motifs = {}

-- Land and weather

function motifs.cloud(b, p)
  b:box(0, 0, 110, 20, p.cloud, 10)
  b:disc(-14, 22, 19, p.cloud)
  b:disc(16, 18, 14, p.cloud)
end

function motifs.peak(b, p)
  b:polygon({ -130, 0, -48, 78, -30, 70, 0, 116, 60, 52, 76, 58, 140, 0 }, { color = p.far, bottom = p.horizon })
  b:polygon({ 0, 116, 60, 52, 76, 58, 140, 0, 20, 0, -4, 60 }, { color = { p.dark, 0.2 }, bottom = { p.dark, 0 } })
end

function motifs.volcano(b, p)
  b:disc(0, 128, 34, { color = { 0xff9a3c, 0.8 }, blur = 30 })
  b:polygon({ -170, 0, -70, 62, -26, 124, 0, 118, 26, 124, 76, 58, 170, 0 }, { color = p.dark, bottom = p.far })
  b:line(shapes.curve { 0, 116, 8, 90, -4, 68, 14, 36 }, 6, { color = 0xffc45c, bottom = 0xe8562a })
end

function motifs.cliff(b, p)
  b:polygon({ -84, 0, -70, 60, -72, 108, -58, 140, 58, 140, 70, 96, 68, 52, 86, 0 }, { color = p.stone, bottom = p.shade })
  b:polygon({ 22, 140, 58, 140, 70, 96, 68, 52, 86, 0, 34, 0, 38, 76 }, { p.dark, 0.25 })
  for row = 1, 3 do b:line({ -62 + row * 9, row * 32, row * 14 - 20, row * 32 }, 2.5, { p.dark, 0.2 }) end
  b:box(0, 134, 126, 13, p.ground, 6)
end

function motifs.island(b, p)
  b:polygon({ -80, 0, -56, -30, -30, -36, -4, -70, 26, -38, 52, -32, 80, 0 }, { color = p.shade, bottom = p.dark })
  b:polygon({ -4, -70, 26, -38, 52, -32, 80, 0, 12, 0 }, { p.dark, 0.35 })
  b:box(0, -7, 168, 13, p.ground, 6)
end

function motifs.falls(b)
  b:box(0, 0, 30, 144, { color = foam, bottom = 0x6cc9d8 }, 5)
  for _, x in ipairs { -7, 6 } do b:line({ x, 34 + x * 2, x, 100 + x * 3 }, 2, { foam, 0.8 }) end
  for x = -18, 18, 12 do b:disc(x, 3, 13 - math.abs(x) / 4, foam) end
end

-- Plants

function motifs.tree(b, p)
  b:box(0, 0, 8, 44, wood)
  b:disc(-17, 50, 21, p.leafShade)
  b:disc(18, 52, 22, p.leafShade)
  b:disc(0, 68, 27, { color = p.leaf, bottom = p.leafShade })
end

function motifs.pine(b, p)
  b:box(0, 0, 7, 20, wood)
  for tier = 0, 2 do
    local half, y = 30 - tier * 7, 14 + tier * 24
    b:polygon({ -half, y, 0, y + 46, half, y }, { color = p.leaf, bottom = p.leafShade })
  end
end

function motifs.cypress(b, p)
  b:polygon(shapes.curve({ 0, 0, -13, 22, -9, 62, 0, 100, 9, 62, 13, 22 }, true), { color = p.leaf, bottom = p.leafShade })
end

function motifs.palm(b, p)
  b:line(shapes.curve { 0, 0, 4, 46, 18, 92 }, 8, wood)
  for _, tip in ipairs { { -46, -18 }, { -38, 14 }, { 4, 32 }, { 42, 12 }, { 44, -22 } } do
    local x, y = tip[1], tip[2]
    b:moved(18, 92):polygon(shapes.curve({ 0, 0, x / 2 - 3, y / 2 + 13, x, y, x / 2 + 4, y / 2 + 1 }, true), { color = p.leaf, bottom = p.leafShade })
  end
end

function motifs.bud(b, p)
  b:polygon(shapes.curve({ 0, 36, -29, 66, -18, 106, 0, 126, 18, 106, 29, 66 }, true), { color = 0xfbc4d8, bottom = 0xd86898 })
  b:polygon({ -34, 62, -14, 48, 0, 62, 14, 48, 34, 62, 14, 10, -14, 10 }, { color = p.leaf, bottom = p.leafShade })
  b:box(0, 0, 84, 13, p.stone, 4)
end

-- Buildings

function motifs.portal(b, p)
  b:disc(0, 70, 58, { color = { light, 0.55 }, blur = 26 })
  b:disc(0, 70, 46, { color = 0xe6fffb, bottom = 0x3fc4cf })
  b:disc(0, 70, 57, { color = p.stone, bottom = p.shade, outline = 15 })
  for angle = 0, 180, 45 do b:disc(49.5 * math.cos(math.rad(angle)), 70 + 49.5 * math.sin(math.rad(angle)), 3.5, gold) end
  b:box(0, 10, 84, 13, p.stone, 2)
  b:box(0, 0, 116, 11, p.shade, 2)
end

function motifs.temple(b, p)
  b:box(0, 10, 112, 62, p.dark)
  for x = -54, 54, 27 do b:box(x, 10, 12, 62, { color = p.shade, bottom = p.stone }) end
  b:box(0, 0, 146, 11, p.stone, 2)
  b:box(0, 70, 132, 11, p.shade)
  b:polygon({ -74, 80, 0, 112, 74, 80 }, p.stone)
  b:disc(0, 93, 6, gold)
end

function motifs.house(b, p)
  b:box(0, 0, 76, 54, p.stone)
  b:box(27, 0, 22, 54, p.shade)
  b:polygon({ -47, 52, -24, 84, 24, 84, 47, 52 }, roof)
  b:doorway(-18, 0, 18, 34, p.dark)
  b:box(6, 24, 12, 14, gold, 2)
end

function motifs.tower(b, p)
  b:polygon({ -30, 0, -22, 122, 22, 122, 30, 0 }, p.stone)
  b:polygon({ 12, 0, 9, 122, 22, 122, 30, 0 }, p.shade)
  b:box(0, 116, 58, 10, p.shade, 2)
  b:polygon({ -31, 126, 0, 160, 31, 126 }, roof)
  b:doorway(-5, 0, 18, 32, p.dark)
  for y = 54, 90, 36 do b:doorway(-5, y, 10, 18, gold) end
end

function motifs.wheel(b)
  for angle = 0, 150, 30 do
    local x, y = 56 * math.cos(math.rad(angle + 10)), 56 * math.sin(math.rad(angle + 10))
    b:line({ -x, 56 - y, x, 56 + y }, 6, wood)
  end
  b:disc(0, 56, 49, { color = 0xa8743c, outline = 10 })
  b:disc(0, 56, 11, gold)
end

function motifs.gate(b, p)
  b:box(0, 0, 330, 54, { color = p.stone, bottom = p.shade })
  b:box(0, 0, 76, 136, p.shade)
  b:box(0, 0, 96, 86, p.stone)
  b:box(0, 0, 50, 74, wood)
  b:box(0, 18, 28, 5, gold, 2)
  b:box(0, 80, 112, 16, p.stone, 2)
  b:box(0, 85, 98, 5, teal)
  b:disc(0, 113, 14, teal)
  b:disc(0, 113, 6, gold)
end

function motifs.pavilion(b, p)
  b:polygon(shapes.curve { -58, 82, -40, 112, 0, 124, 40, 112, 58, 82 }, { color = 0xf08c8c, bottom = 0xc8505c })
  b:disc(0, 128, 6, gold)
  for _, x in ipairs { -50, -26, 26, 50 } do b:box(x, 10, 10, 66, { color = p.shade, bottom = p.stone }) end
  b:box(0, 74, 124, 10, p.stone, 2)
  b:box(0, 0, 138, 11, p.stone, 2)
end

function motifs.door(b, p)
  b:doorway(0, 0, 60, 92, { color = p.stone })
  b:doorway(0, 0, 36, 78, p.dark)
  b:box(0, 76, 12, 20, gold, 2)
end

function motifs.arcade(b, p)
  b:box(0, 0, 240, 62, { color = p.stone, bottom = p.shade })
  for x = -92, 92, 46 do b:doorway(x, 0, 28, 48, { color = p.dark }) end
  b:box(0, 60, 250, 9, p.stone, 2)
end

function motifs.fountain(b, p)
  for side = -1, 1, 2 do
    b:line(shapes.curve { 0, 70, side * 14, 108, side * 40, 92, side * 54, 20 }, 5, { color = foam, bottom = light })
  end
  b:box(0, 0, 14, 70, p.shade)
  b:polygon({ -30, 72, 30, 72, 12, 56, -12, 56 }, p.stone)
  b:box(0, 0, 136, 24, { color = p.stone, bottom = p.shade }, 5)
end

-- Things

function motifs.amphora(b)
  for side = -1, 1, 2 do b:disc(side * 17, 66, 13, { color = roof, outline = 4 }) end
  b:polygon(shapes.curve({ -11, 0, -10, 10, -27, 46, -10, 68, -13, 84, 13, 84, 10, 68, 27, 46, 10, 10, 11, 0 }, true), { color = 0xe08a50, bottom = roof })
  b:box(0, 39, 50, 11, 0x4a2a20)
  for x = -16, 16, 16 do b:disc(x, 44.5, 3, gold) end
end

function motifs.boat(b)
  b:polygon({ -2, 16, -2, 76, -36, 16 }, 0xfffaec)
  b:polygon({ 3, 16, 3, 58, 26, 16 }, gold)
  b:polygon({ -42, 12, 38, 12, 26, -2, -28, -2 }, wood)
end

function motifs.beam(b)
  b:line({ -80, 0, 80, 0 }, 16, { light, 0.3 })
  b:line({ -80, 0, 80, 0 }, 5, foam)
end

function motifs.magnet(b, p)
  b:disc(0, 80, 44, { color = { light, 0.5 }, blur = 30 })
  b:line(shapes.curve { -28, 104, -28, 76, -20, 50, 0, 41, 20, 50, 28, 76, 28, 104 }, 20, 0xd0442c)
  for x = -28, 28, 56 do b:box(x, 98, 21, 20, foam, 2) end
  b:box(0, 0, 44, 30, { color = p.stone, bottom = p.shade }, 3)
end

function motifs.lodestone(b, p)
  b:disc(0, 76, 44, { color = { light, 0.5 }, blur = 30 })
  b:polygon({ 0, 28, -26, 78, 0, 128, 26, 78 }, { color = 0xe6fffb, bottom = 0x3fc4cf })
  b:polygon({ 0, 28, 4, 78, 0, 128, 26, 78 }, { p.dark, 0.3 })
  b:box(0, 0, 62, 16, { color = p.stone, bottom = p.shade }, 3)
end

-- A brush that paints into the picture, from its centre.
local function brushOn(picture) return setmetatable({ picture = picture, x = 0, y = 0, scale = 1 }, Brush) end

return { motifs = motifs, brushOn = brushOn }
