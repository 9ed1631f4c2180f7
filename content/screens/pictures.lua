-- The pictures of the interface, by resource name. White ones are tinted by the image that shows them.

local style = import("screens/style")
local shapes = import("screens/shapes")
local color = style.color
local box, disc, line, polygon, glyph = shapes.box, shapes.disc, shapes.line, shapes.polygon, shapes.glyph

local pictures = {}

-- Plain shapes

function pictures.disc() return { size = 64, disc { radius = 31 } } end
function pictures.ring() return { size = 64, disc { radius = 31, outline = 5 } } end
function pictures.glow() return { size = 128, density = 1, disc { radius = 32, blur = 31 } } end
function pictures.rounded() return { size = 48, border = 22, box { size = 47, radius = 20 } } end
function pictures.roundedOutline() return { size = 48, border = 22, box { size = 47, radius = 20, outline = 4 } } end

function pictures.rule()
  return {
    size = { 320, 16 },
    line { points = { -156, 0, -18, 0 }, width = 2 },
    line { points = { 18, 0, 156, 0 }, width = 2 },
    polygon { points = { -8, 0, 0, 7, 8, 0, 0, -7 } },
  }
end

-- Sheets. The first two reach 24 beyond the sheet itself, for the shadow.

local function sheet(radius, fill)
  return {
    size = 176, border = 80,
    box { at = { 0, -6 }, size = 126, radius = radius, blur = 17, color = { color.night, 0.5 } },
    box { size = 128, radius = radius, color = fill },
  }
end

function pictures.paper() return sheet(10, color.parchment) end

function pictures.panel()
  local picture = sheet(36, color.parchment)
  table.insert(picture, box { size = 128, radius = 36, outline = 5, color = color.parchmentDark })
  table.insert(picture, box { size = 106, radius = 26, outline = 2, color = { color.goldDark, 0.6 } })
  return picture
end

function pictures.card()
  return {
    size = 64, border = 28,
    box { size = 62, radius = 22, color = color.cream },
    box { size = 62, radius = 22, outline = 2, color = color.parchmentDark },
  }
end

local function noteBorder(inset)
  local corner = 32 - inset
  local picture = { size = 64, border = 30, box { size = corner * 2, radius = 2, outline = 1.5, color = { color.sepia, 0.4 } } }
  for _, at in ipairs { { -corner, -corner }, { -corner, corner }, { corner, -corner }, { corner, corner } } do
    table.insert(picture, disc { at = at, radius = inset / 4, color = color.goldDark })
  end
  return picture
end

function pictures.noteBorder() return noteBorder(20) end
function pictures.noteBorderSmall() return noteBorder(11) end

-- Buttons: a round one and a pill in each tone. A pill keeps its height and takes any width.

local tones = {
  Teal = { top = 0x2f828c, bottom = 0x1f5c66, rim = color.ink },
  Gold = { top = 0xfad67c, bottom = 0xe8a93a, rim = 0xb97c1f },
  Rust = { top = 0xcf6a45, bottom = 0xac4629, rim = 0x7f3019 },
  Paper = { top = color.cream, bottom = 0xf0e0b8, rim = 0xcdb27c },
  Glass = { top = { color.ink, 0.8 }, bottom = { color.night, 0.8 }, rim = { color.parchment, 0.85 } },
}

local function button(tone, width, height, border)
  local size, radius = { width - 10, height - 10 }, height / 2
  return {
    size = { width, height }, border = border,
    box { at = { 0, -2 }, size = { width - 12, height - 12 }, radius = radius, blur = 4, color = { color.night, 0.4 } },
    box { at = { 0, 1 }, size = size, radius = radius, color = tone.top, bottom = tone.bottom },
    box { at = { 0, 1 }, size = size, radius = radius, outline = 2.5, color = tone.rim },
  }
end

for name, tone in pairs(tones) do
  pictures["round" .. name] = function() return button(tone, 96, 96) end
  pictures["pill" .. name] = function() return button(tone, 100, style.buttonHeight, style.buttonHeight / 2 - 1) end
end

function pictures.coin()
  return {
    size = 64,
    disc { radius = 30, color = tones.Gold.top, bottom = tones.Gold.bottom },
    disc { radius = 30, outline = 3, color = tones.Gold.rim },
    glyph { text = style.icon.star, size = 34, color = tones.Gold.rim },
  }
end

-- The heads-up display

function pictures.backButton()
  local picture = button(tones.Glass, 96, 96)
  table.insert(picture, glyph { text = style.icon.back, at = { 0, 1 }, size = 40, color = color.cream })
  return picture
end

-- The notches show that the selected slot turns.
function pictures.slot()
  local picture = {
    size = 96,
    disc { radius = 45, color = { color.night, 0.85 } },
    disc { radius = 45, outline = 2.5, color = color.cream },
  }
  for angle = 0, 330, 30 do
    table.insert(picture, line { points = shapes.arc(0, 0, 38, 38, angle, angle + 14), width = 3, color = color.gold })
  end
  return picture
end

function pictures.thumbnailFrame() return { size = { 38, 63 }, box { size = { 37, 62 }, radius = 3, outline = 3.5, color = color.cream } } end

function pictures.ellipses()
  local function dot(x) return disc { at = { x, 0 }, radius = 11, color = color.ink } end
  return { size = { 120, 32 }, dot(-40), dot(0), dot(40) }
end

-- Adds light strokes with a dark edge, which show on any scenery. A stroke is its width and then its points.
local function addStrokes(picture, strokes)
  for _, pass in ipairs { { 7, color.ink }, { 0, color.cream } } do
    for _, stroke in ipairs(strokes) do
      table.insert(picture, line { points = stroke[2], width = stroke[1] + pass[1], color = pass[2] })
    end
  end
  return picture
end

-- The tip of its finger is the picture's centre.
function pictures.hand()
  local picture = { size = 260, disc { radius = 34, color = { color.cream, 0.35 } }, disc { radius = 34, outline = 4, color = color.gold } }
  addStrokes(picture, {
    { 20, { 0, -4, 0, -76 } },
    { 19, { 20, -46, 20, -76 } }, { 19, { 39, -52, 39, -80 } }, { 17, { 56, -60, 56, -86 } },
    { 20, { -30, -66, -2, -100 } },
    { 50, { 15, -92, 39, -92 } },
  })
  for _, x in ipairs { 10, 30, 48 } do
    table.insert(picture, line { points = { x, -44 - x / 4, x, -68 }, width = 2.5, color = color.ink })
  end
  table.insert(picture, box { at = { 27, -118 }, size = { 62, 18 }, radius = 5, color = color.teal })
  return picture
end

-- A bowed arrow with two heads. place(along, across) gives a point of the picture.
local function lookAround(size, place)
  local function stroke(points)
    for i = 1, #points, 2 do points[i], points[i + 1] = place(points[i], points[i + 1]) end
    return { 8, points }
  end
  return addStrokes({ size = size }, {
    stroke(shapes.curve { -122, 14, -64, -8, 0, -15, 64, -8, 122, 14 }),
    stroke { -94, 24, -124, 15, -112, -14 },
    stroke { 94, 24, 124, 15, 112, -14 },
  })
end

function pictures.lookSideways() return lookAround({ 280, 80 }, function(along, across) return along, across end) end
function pictures.lookUpAndDown() return lookAround({ 80, 280 }, function(along, across) return -across, along end) end

return pictures
