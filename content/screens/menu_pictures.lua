-- The pictures of the main menu and of the screens around the levels.

local style = import("screens/style")
local shapes = import("screens/shapes")
local color = style.color
local box, disc, line, polygon, glyph = shapes.box, shapes.disc, shapes.line, shapes.polygon, shapes.glyph

local pictures = {}

-- The views are a good deal of Lua, and most resources that are looked for here are not among them.
local function view(name) return function() return import("screens/postcards")(name) end end
for place = 1, 20 do pictures["level" .. place] = view(place) end
for _, name in ipairs { "episode1", "episode2", "episode3", "farSide" } do pictures[name] = view(name) end

-- Three pages, of which the found ones are written on.
for found = 0, 3 do
  pictures["scrolls" .. found] = function()
    local picture = { size = { 120, 48 } }
    for page = 1, 3 do
      local x = (page - 2) * 40
      local sheet = box { at = { x, 0 }, size = { 32, 42 }, radius = 5, color = color.cream }
      table.insert(picture, sheet)
      if page > found then
        sheet.outline, sheet.color = 2.5, { color.cream, 0.5 }
      else
        for row = -1, 1 do
          table.insert(picture, line { points = { x - 8, row * 9, x + (row < 0 and 2 or 8), row * 9 }, width = 3, color = color.goldDark })
        end
      end
    end
    return picture
  end
end

function pictures.finishedSeal()
  return {
    size = 76,
    disc { at = { 0, -2 }, radius = 31, blur = 5, color = { color.night, 0.5 } },
    disc { radius = 31, color = 0xfad67c, bottom = 0xe8a93a },
    disc { radius = 31, outline = 3, color = color.cream },
    glyph { text = style.icon.check, size = 34, color = color.ink },
  }
end

-- Clear at the bottom and solid at the top, to keep words legible over scenery.
function pictures.veil() return { size = { 8, 256 }, density = 1, box { size = { 16, 256 }, color = color.white, bottom = { color.white, 0 } } } end

function pictures.spinner()
  local picture = { size = 96 }
  for step = 1, 10 do
    local angle = math.rad(-36 * step)
    table.insert(picture, disc { at = { 36 * math.cos(angle), 36 * math.sin(angle) }, radius = 3 + step / 2, color = { color.white, step / 10 } })
  end
  return picture
end

function pictures.sparkle()
  return { size = 64, polygon { points = { 0, 30, 6, 6, 30, 0, 6, -6, 0, -30, -6, -6, -30, 0, -6, 6 } } }
end

function pictures.gem()
  return {
    size = 48,
    polygon { points = { 0, 23, 17, 0, 0, -23, -17, 0 }, color = 0xfad67c, bottom = color.goldDark },
    polygon { points = { 0, 12, 9, 0, 0, -12, -9, 0 }, color = color.teal },
  }
end

return pictures
