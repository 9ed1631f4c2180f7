-- Palettes and light. A scene begins with `theme "name"`, and may then change single colours and settings:
--
--     theme "desert" { sun = {200, 35}, colors = { leaf = 0x7A9A40 } }
--
-- Whatever the theme, the things that the player can work are gold, bronze and turquoise.

local _ENV = import "kit/words"

local common = {
  colors = {
    stone = 0xCDBB98, pale = 0xE8DCC0, dark = 0x85775F, paving = 0xC2B498, trim = 0x4F9C94, roof = 0xC0603E,
    rock = 0x9A8C7A, ground = 0x86AC4A, soil = 0x8C6C48, sand = 0xE6D2A0, far = 0x6E9470, water = 0x2E9CA8,
    leaf = 0x5A9A3E, leafLight = 0x92BE48, leafDark = 0x3A7444, moss = 0x7CA448, blossom = 0xF2A0B4, bark = 0x74543C,
    wood = 0xA87A4C, rope = 0xC8A868, clay = 0xCC7248, iron = 0x565C68,
    gold = 0xF4C04C, bronze = 0xB47E3C, turquoise = 0x38C8C0, ink = 0x33302E, paper = 0xFFF4D8, slate = 0x46525A,
    red = 0xD8483A, orange = 0xF08C30, yellow = 0xF8DC50, green = 0x54B858, blue = 0x3C7CDC, violet = 0x9C64D4,
    white = 0xF8F6F0, black = 0x1C1C22, snow = 0xF4F6FA, ice = 0xA4DCF0,
  },
  -- Where the sun stands: degrees clockwise from +z seen from above, and degrees above the horizon.
  sun = {215, 42},
  sunColor = {0.50, 0.42, 0.26}, skyLight = {0.71, 0.73, 0.82}, groundLight = {0.66, 0.61, 0.56},
  fogColor = 0xCFE4E6, fogStart = 70, fogEnd = 900,
  zenith = 0x4C94DC, horizon = 0xCFE4E6, cloud = 0xFFFFFF, cover = 0.45, stars = 0,
  tree = "round",
}

local themes = {
  overgrown = {},
  jungle = {
    colors = { stone = 0xBCBC9C, pale = 0xE0E0C4, dark = 0x747C60, paving = 0xB6B49A, rock = 0x8E9680, ground = 0x64A044,
               leaf = 0x3E9444, leafDark = 0x276A42, far = 0x4A8664, trim = 0xC8703C, water = 0x2E9C84 },
    sun = {150, 50}, fogColor = 0xC6E2CC, horizon = 0xC6E2CC, zenith = 0x58A4C8, fogStart = 50, fogEnd = 640, tree = "palm",
  },
  beach = {
    colors = { stone = 0xE6DAC2, pale = 0xF8F0E0, dark = 0xA08E74, paving = 0xD8CAAC, rock = 0xB4A088, ground = 0xE8D6A4,
               trim = 0x3C88C4, water = 0x20B4C4, far = 0x78A488 },
    sun = {145, 50}, zenith = 0x3890E8, fogColor = 0xD6EEF4, horizon = 0xD6EEF4, cover = 0.35, tree = "palm",
  },
  desert = {
    colors = { stone = 0xE0B480, pale = 0xF2D8AC, dark = 0x9C6E48, paving = 0xD8B688, rock = 0xC4845A, ground = 0xE6C488,
               sand = 0xE6C488, moss = 0xE6C488, leaf = 0x7CA048, far = 0xC88E68, trim = 0x3494A4 },
    sun = {220, 38}, zenith = 0x5498D4, fogColor = 0xF4DEC0, horizon = 0xF4DEC0, cover = 0.2, tree = "palm",
  },
  garden = {
    colors = { stone = 0xE0D4C0, pale = 0xF6EEE0, dark = 0x968874, paving = 0xD2C4AC, ground = 0x8CBC54, trim = 0xC86C74,
               rock = 0xA89C90, far = 0x7CA884 },
    sun = {140, 40}, zenith = 0x68A4E4, fogColor = 0xEEE2E4, horizon = 0xEEE2E4, tree = "cypress",
  },
  autumn = {
    colors = { stone = 0xC6B29C, ground = 0xB0A44C, moss = 0xA89C48, leaf = 0xDC8434, leafLight = 0xECB444,
               leafDark = 0xB04E30, far = 0xA08460, trim = 0x4C7C8C, water = 0x3C8490 },
    sun = {230, 30}, sunColor = {0.56, 0.42, 0.22}, zenith = 0x6494C4, fogColor = 0xF0DCC0, horizon = 0xF0DCC0,
  },
  highland = {
    colors = { stone = 0xB4B4B0, pale = 0xD8D8D0, dark = 0x70747C, paving = 0xACACA4, rock = 0x868C98, ground = 0x78A058,
               leaf = 0x448054, leafDark = 0x2E6050, far = 0x7088A4, trim = 0xB85444, water = 0x3884A8 },
    sun = {135, 36}, zenith = 0x4880CC, fogColor = 0xD4DEEC, horizon = 0xD4DEEC, cover = 0.55, tree = "pine",
  },
  sunset = {
    colors = { stone = 0xD8B89C, pale = 0xF0D8BC, dark = 0x8A6C60, rock = 0xA48078, ground = 0x98A450, far = 0x8C6C8C,
               water = 0x4C84A4 },
    sun = {240, 22}, sunColor = {0.64, 0.40, 0.18}, skyLight = {0.69, 0.66, 0.80}, zenith = 0x5460AC,
    fogColor = 0xF8C8A0, horizon = 0xF8C8A0, cloud = 0xFFD8C4,
  },
  volcanic = {
    colors = { stone = 0x948884, pale = 0xBCB0A8, dark = 0x544A4C, paving = 0x847A78, rock = 0x64565A, ground = 0x74665E,
               moss = 0x847468, leaf = 0x7C8444, far = 0x5C4854, trim = 0xE06C30, water = 0x4C7484 },
    sun = {210, 28}, sunColor = {0.62, 0.42, 0.24}, skyLight = {0.74, 0.70, 0.78}, groundLight = {0.76, 0.58, 0.50},
    zenith = 0x584C74, fogColor = 0xE0A488, horizon = 0xE0A488, cloud = 0xB4908C, cover = 0.6, tree = "bare",
  },
  snow = {
    colors = { stone = 0xA8B0BC, pale = 0xD4DAE2, dark = 0x646C7C, paving = 0xB4BCC8, rock = 0x808A9C, ground = 0xEEF2F8,
               moss = 0xEEF2F8, leaf = 0x3C7060, leafDark = 0x2C5450, far = 0xA4B4CC, trim = 0xB84C40, water = 0x4C94B8 },
    sun = {150, 28}, sunColor = {0.40, 0.34, 0.22}, zenith = 0x5C90D4, fogColor = 0xDEE8F4, horizon = 0xDEE8F4, tree = "pine",
  },
  -- The third episode's mountains: snow and ice, temples of frosted stone, pines and a pale sky. The sun is low but
  -- warm, the shade is blue, and the snow lies on every top.
  frost = {
    colors = { stone = 0xA8B0BC, pale = 0xD8DEE6, dark = 0x616B7C, paving = 0xB4BAC4, rock = 0x838C9C, ground = 0xEEF2F8,
               moss = 0xF6F8FC, snow = 0xF6F8FC, ice = 0x9CD8EC, leaf = 0x2E6656, leafLight = 0x4A8466, leafDark = 0x234E48,
               far = 0xB8C8DE, trim = 0xB65A44, water = 0x4A98C0, sand = 0xDCE4EE, soil = 0xA4ACB8 },
    sun = {160, 32}, sunColor = {0.54, 0.44, 0.28}, skyLight = {0.60, 0.68, 0.86}, groundLight = {0.62, 0.64, 0.72},
    zenith = 0x6FA4DE, horizon = 0xE8F0F8, fogColor = 0xE4ECF6, fogStart = 90, fogEnd = 1000, cover = 0.3,
    tree = "pine", snowy = true,
  },
  -- The second episode's desert: temples and a pyramid of warm sandstone, palms, clear green water in its channels
  -- and basins, and sand drifted against every wall. The sun stands high, the shade is violet, the sky deep.
  oasis = {
    colors = { stone = 0xDDB985, pale = 0xF0D9B0, dark = 0x93694A, paving = 0xD3B286, rock = 0xBE8A5E, ground = 0xE8CD98,
               sand = 0xEBD3A0, moss = 0xE3C890, soil = 0xC89E6C, leaf = 0x4E9A48, leafLight = 0x86B84C,
               leafDark = 0x2F7042, far = 0xD2A27A, trim = 0x2F8FA0, water = 0x27AFA6, roof = 0xB8683E },
    sun = {200, 52}, sunColor = {0.60, 0.50, 0.34}, skyLight = {0.62, 0.64, 0.80}, groundLight = {0.78, 0.66, 0.52},
    zenith = 0x3E86D8, horizon = 0xF6E2C4, fogColor = 0xF4E0C2, fogStart = 90, fogEnd = 1000, cover = 0.15,
    tree = "palm", sandy = true,
  },
  -- The first episode's sands: the knights' temples of honey and ochre sandstone in the late afternoon. The sun is low
  -- in the west and golden, the shade is a dusty rose, the sky runs from deep blue down to amber over the pyramids on
  -- the skyline, and the order's crimson is the colour of its banners and marks.
  sands = {
    colors = { stone = 0xD6A45E, pale = 0xEDCB8E, dark = 0x87572F, paving = 0xCB9C62, rock = 0xB36E3E, ground = 0xE3B774,
               sand = 0xE8BE7C, moss = 0xDDB06C, soil = 0xB98550, leaf = 0x6E8E3C, leafLight = 0x9AAE4C,
               leafDark = 0x4A6A34, far = 0xC47E56, trim = 0xA3322C, water = 0x3A9AA0, roof = 0x9C4A2C, wood = 0x9A6A3C },
    sun = {238, 24}, sunColor = {0.70, 0.48, 0.24}, skyLight = {0.66, 0.58, 0.70}, groundLight = {0.82, 0.60, 0.44},
    zenith = 0x3B6CB4, horizon = 0xF4C08A, fogColor = 0xF0C294, fogStart = 90, fogEnd = 1000, cloud = 0xFFE0C0,
    cover = 0.25, tree = "palm",
  },
  night = {
    colors = { ground = 0x5C8C64, far = 0x384C68, water = 0x205878 },
    sun = {150, 40}, sunColor = {0.34, 0.38, 0.46}, skyLight = {0.48, 0.52, 0.72}, groundLight = {0.42, 0.42, 0.54},
    zenith = 0x0C1434, fogColor = 0x34487C, horizon = 0x34487C, cloud = 0x4C5C8C, cover = 0.2, stars = 1,
  },
}

local function apply(changes)
  for key, value in pairs(changes) do
    if key ~= "colors" then climate[key] = value end
  end
  for name, color in pairs(changes.colors or {}) do palette[name] = color end

  local c = climate
  local around, up = c.sun[1], c.sun[2]
  environment = {
    sunDirection = {-sin(around) * cos(up), -sin(up), -cos(around) * cos(up)},
    sunColor = c.sunColor, skyLight = c.skyLight, groundLight = c.groundLight,
    fogColor = c.fogColor, fogStart = c.fogStart, fogEnd = c.fogEnd, shadowMin = c.shadowMin, shadowMax = c.shadowMax,
    skybox = { _Zenith = c.zenith, _Horizon = c.horizon, _Cloud = c.cloud, _Tint = 0x808080,
               floats = { _Cover = c.cover, _Stars = c.stars } },
  }
  materials = {
    water = { name = "PWater", shader = "Water", _TintColor = { palette.water, 0.72 } },
    fall = { name = "Fall", shader = "Water", _TintColor = { 0xBCE8F0, 0.75 }, floats = { _Flow = 1 } },
    glass = { name = "Glass", shader = "Glass", _Color = { 0xFFFFFF, 0.45 } },
    light = { name = "Light", shader = "Glow", _Color = { 0xFFFFFF, 0.8 } },
    vortex = { name = "Vortex", shader = "Vortex", _Color = 0x58E0F0 },
  }
end

function theme(name)
  climate = {}
  apply(common)
  apply(themes[name] or fail("there is no theme '%s'", name))
  return apply
end

theme "overgrown"
