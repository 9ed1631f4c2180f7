-- A small painted view for each level of the campaign, and a few more for the banners. Returns a function that makes the
-- picture of that place or name.

local style = import("screens/style")
local shapes = import("screens/shapes")
local landscape = import("screens/landscape")

local width, height = table.unpack(style.postcardSize)
local corner, horizon = 26, -46

local function palette(sky, horizonColor, far, ground, leaf, leafShade, more)
  local p = { sky = sky, horizon = horizonColor, far = far, ground = ground, leaf = leaf, leafShade = leafShade,
    stone = 0xf3e2bd, shade = 0xc4a67e, dark = 0x35404f, cloud = 0xfffaec, sun = 0xfff6d8, water = 0x3fb0c0 }
  for key, value in pairs(more or {}) do p[key] = value end
  return p
end

local morning = palette(0x62b4d6, 0xfdeec6, 0x7fa9b8, 0x8dbb5a, 0x77b255, 0x35734a)
local noon = palette(0x3b9fdb, 0xd6f3f2, 0x6d9fc0, 0xeed9a0, 0x63b35c, 0x2c7a52)
local forest = palette(0x5f9fa0, 0xdcecc8, 0x5c8f86, 0x5c9a52, 0x4f9a5a, 0x1f5544, { cloud = 0xe4f0dc })
local jungle = palette(0x4fb0b8, 0xdcf2d8, 0x6aa898, 0x58b04a, 0x4fae4a, 0x1f6a3c)
local highland = palette(0x4a7fd4, 0xd4e6f4, 0x7f90ac, 0x6aac5e, 0x3f8f56, 0x1f5544, { stone = 0xdedad0, shade = 0x94969e })
local blossom = palette(0x5a9ce6, 0xf4ecf0, 0x8fb0c8, 0x86c45a, 0xf7b4cc, 0xc8648e, { stone = 0xfbf4e6, foot = 0x35734a })
local autumn = palette(0x6f9cc8, 0xfbdcae, 0xc0a08c, 0xb4a844, 0xf4a030, 0xb04420, { foot = 0x6b6a2c, water = 0x4a9aa8 })
local evening = palette(0x7a6eb0, 0xf9c49a, 0xa07c94, 0xb8a040, 0xf49430, 0xa03c20, { stone = 0xfad6a6, shade = 0xc98f66, foot = 0x6b5a2c })
local amber = palette(0xe8935a, 0xfde6ae, 0xc47f6a, 0xd2a85a, 0xa6a545, 0x5d6b35, { dark = 0x5a3540, shade = 0xc98f66 })
local dusk = palette(0x4d4f96, 0xf7b48c, 0x75609a, 0x5f8a66, 0x4f8a6a, 0x28504f,
  { stone = 0xf0cfb4, shade = 0xa9849a, dark = 0x342d55, cloud = 0xf6c6b4, water = 0x5a6fb0 })
local night = palette(0x101f45, 0x3a6f8f, 0x274670, 0x33685f, 0x33796a, 0x173f45,
  { stone = 0xb9cbd6, shade = 0x6f88a6, dark = 0x141f38, cloud = 0x4a6f98, water = 0x235a80, stars = true })

-- Each place's view shows its level, in the colours of the level's theme.
-- A view has a palette, a `floor` ("land" unless told), where its sun is, and motifs from back to front:
-- { motif, x, height above the horizon, scale }.
local views = {
  { morning, sun = -170, { "cloud", 150, 112, 0.8 }, { "tree", -215, -4, 1.45 }, { "tree", 220, -4, 1.55 }, { "gate", 0, -14, 1.2 },
    { "amphora", -120, -20, 0.55 }, { "amphora", 125, -20, 0.65 } },
  { jungle, sun = 80, { "peak", -130, 0, 1.1 }, { "tree", -75, 0, 1.1 }, { "tree", 75, 0 }, { "door", -115, -12, 1.1 },
    { "door", 115, -12, 1.1 }, { "door", 0, -14, 1.5 }, { "palm", -230, -18, 1.45 }, { "palm", 205, -18, 1.35 } },
  { noon, floor = "sea", sun = 130, { "cloud", 200, 90, 0.8 }, { "cloud", 10, 130, 0.6 }, { "island", -140, -8, 1.7 },
    { "house", -110, -2 }, { "palm", -225, -4, 1.25 }, { "boat", 130, -16 } },
  { blossom, sun = -95, { "pavilion", 0, -10, 1.3 }, { "amphora", 0, 4, 0.8 }, { "tree", -190, -20, 1.9 }, { "tree", 190, -20, 1.9 },
    { "amphora", -112, -20, 0.6 }, { "amphora", 112, -20, 0.6 } },
  { autumn, sun = 90, { "tree", -130, 0, 1.25 }, { "tree", 140, 0, 1.1 }, { "gate", 0, -12, 1.1 }, { "tree", -225, -22, 1.9 },
    { "tree", 228, -22, 1.8 } },
  { highland, sun = -200, { "peak", -30, 0, 1.3 }, { "cliff", -120, -12, 0.42 }, { "cliff", 150, -12, 0.85 }, { "cliff", 15, -16, 0.62 },
    { "portal", 15, 72, 0.55 }, { "house", 155, 110, 0.6 }, { "pine", -215, -16, 1.1 }, { "pine", -120, 48, 0.55 }, { "pine", 240, -18, 0.9 } },
  { blossom, sun = 120, { "cloud", -150, 122, 0.8 }, { "tree", -215, -6, 1.3 }, { "tree", 220, -6, 1.2 }, { "pavilion", 0, -10, 1.3 },
    { "falls", -26, -8, 0.68 }, { "falls", 26, -8, 0.68 }, { "falls", 0, -10, 0.7 }, { "fountain", -150, -20, 0.75 }, { "fountain", 150, -20, 0.75 } },
  { dusk, floor = "sea", sun = -190, { "cloud", 160, 120, 0.8 }, { "island", 0, -4, 2.5 }, { "temple", 0, 2, 1.3 }, { "door", -135, 2, 0.9 },
    { "door", 135, 2, 0.9 }, { "door", 0, 12, 0.85 } },
  { autumn, floor = "sea", sun = -90, { "peak", -190, 0, 0.8 }, { "cloud", 10, 120, 0.8 }, { "island", 140, -6, 1.3 },
    { "tower", 135, 0, 1.08 }, { "tree", 205, 0, 0.8 }, { "tree", 70, 0, 0.6 }, { "boat", -70, -18, 1.2 } },
  { amber, sun = 250, { "cliff", -205, -20, 0.62 }, { "cliff", 165, -20, 0.62 }, { "cliff", 0, -8, 0.45 }, { "beam", -95, 100, 1.1 },
    { "beam", 80, 100 }, { "portal", -205, 68, 0.7 }, { "door", 165, 68, 0.8 }, { "lodestone", 0, 56, 0.58 } },
  { highland, sun = -120, { "peak", 150, 0 }, { "pine", -220, -16, 1.6 }, { "pine", 215, -16, 1.5 }, { "magnet", -115, -8, 0.65 },
    { "magnet", 115, -8, 0.65 }, { "magnet", 0, -14, 1.3 } },
  { morning, sun = 170, { "arcade", -110, 62, 0.8 }, { "arcade", -110, -6, 1.05 }, { "falls", -110, -8, 0.9 }, { "cypress", 235, -10, 1.4 },
    { "cypress", 190, -6, 0.9 }, { "bud", 95, -16, 1.25 } },
  { evening, sun = -130, { "cloud", 130, 120, 0.7 }, { "arcade", 0, -12, 1.2 }, { "temple", 0, -14, 1.55 }, { "tree", -215, -18, 1.6 },
    { "tree", 215, -18, 1.7 } },
  { noon, sun = 210, { "cliff", 0, 0, 0.72 }, { "portal", 0, 102, 0.5 }, { "house", -80, -4, 0.9 }, { "house", 80, -4, 0.9 },
    { "house", -165, -16, 1.15 }, { "house", 165, -16, 1.15 }, { "palm", -250, -16, 1.3 }, { "palm", 228, -18 } },
  { jungle, sun = -70, { "cliff", 175, -16, 0.8 }, { "cliff", 35, -16, 0.45 }, { "temple", 175, 98, 0.62 }, { "temple", 35, 48, 0.62 },
    { "temple", -100, -16, 0.75 }, { "palm", -235, -18, 1.5 }, { "palm", -190, -14, 0.9 } },
  { highland, floor = "sea", sun = -215, { "cliff", -150, -10, 0.75 }, { "cliff", 160, -10, 0.9 }, { "cliff", 0, -14, 1.15 },
    { "falls", -155, -10, 0.75 }, { "falls", 165, -10, 0.9 }, { "falls", 0, -14, 1.15 }, { "pine", 205, 120, 0.45 }, { "pine", -185, 98, 0.45 } },
  { noon, floor = "air", sun = -190, { "cloud", 190, 110, 0.9 }, { "island", -200, 44, 0.5 }, { "cypress", -200, 46, 0.5 },
    { "island", 0, 36, 1.45 }, { "temple", 0, 42, 1.1 }, { "island", 205, 24, 0.55 }, { "tree", 205, 26, 0.6 } },
  { night, sun = -200, { "peak", -190, 0, 0.8 }, { "peak", 200, 0, 0.9 }, { "volcano", 0, -8, 1.35 }, { "portal", 0, -16, 0.55 },
    { "pine", -230, -16, 0.9 }, { "pine", 215, -16, 0.8 } },
  { dusk, floor = "air", sun = 90, { "island", -170, 70, 0.85 }, { "house", -170, 74, 0.8 }, { "island", 5, 22, 0.75 },
    { "tree", 5, 26 }, { "island", 185, 60, 0.9 }, { "portal", 185, 64, 0.7 } },
  { night, sun = 170, { "peak", -170, 0 }, { "peak", 190, 0, 0.7 }, { "wheel", -48, 44, 0.7 }, { "wheel", 44, 72, 0.5 },
    { "arcade", 0, -14, 0.85 }, { "tower", 0, -14, 1.2 } },

  episode1 = { forest, banner = true, sun = -140, { "peak", 130, 0, 1.3 }, { "temple", 0, -50, 1.6 }, { "tree", -200, -70, 1.7 }, { "tree", 205, -70, 1.6 } },
  episode2 = { amber, banner = true, sun = 150, { "peak", -150, 0 }, { "portal", 0, -66, 1.6 }, { "palm", -200, -80, 1.6 }, { "amphora", 190, -80, 1.2 } },
  episode3 = { night, banner = true, sun = -150, { "peak", 120, 0, 1.4 }, { "tower", 0, -60, 1.35 }, { "pine", -190, -76, 1.6 }, { "pine", 180, -76, 1.4 } },
  farSide = { morning, banner = true, sun = 0, { "peak", -170, 0 }, { "peak", 190, 0, 0.8 }, { "portal", 130, -50, 1.2 }, { "tree", -110, -80, 2.1 } },
}

local function paintSky(b, view, p)
  b:box(0, horizon, width, height / 2 - horizon, { color = p.sky, bottom = p.horizon })
  for star = 1, p.stars and 26 or 0 do b:disc(star * 137 % width - width / 2, 20 + star * star * 31 % 120, 1 + star % 3 / 2, p.sun) end
  b:disc(view.sun, 78, 44, { color = { p.sun, 0.45 }, blur = 30 })
  b:disc(view.sun, 78, 22, p.sun)
end

local floors = {}

function floors.land(b, p)
  local outline = shapes.curve { -width / 2, 12, -150, 4, 0, 10, 170, 2, width / 2, 14 }
  table.move({ width / 2, -height, -width / 2, -height }, 1, 4, #outline + 1, outline)
  b:polygon(outline, { color = p.ground, bottom = p.foot or p.leafShade })
end

function floors.sea(b, p)
  b:box(0, -height / 2, width, height / 2 + 14, { color = p.water, bottom = p.dark })
  for wave = 1, 9 do b:box(wave * 173 % width - width / 2, 8 - wave * 4, 44, 2.5, { p.cloud, 0.5 }, 1) end
end

function floors.air(b, p)
  b:box(0, -height / 2, width, height / 2 + 1, p.horizon)
  for puff = -4, 4 do b:disc(puff * 70, puff % 2 * 14 - 56, 56, { color = p.cloud, bottom = p.horizon }) end
end

local function paintMotifs(b, view, distant)
  for index = 2, #view do
    local name, x, y, scale = table.unpack(view[index])
    if (name == "peak") == distant then landscape.motifs[name](b:moved(x, y, scale), view[1]) end
  end
end

-- A level's card has a dark foot for its name.
local function paintFrame(b, view)
  local night, beyond = style.color.night, 20
  if not view.banner then b:box(0, -height / 2, width, 78, { color = { night, 0.62 }, bottom = { night, 0.85 } }) end
  b:box(0, -height / 2 - beyond, width + 2 * beyond, height + 2 * beyond, { erases = true, outline = beyond + 1 }, corner + beyond)
  b:box(0, -height / 2, width, height, { color = style.color.parchment, outline = 5 }, corner)
end

return function(name)
  local view, picture = views[name], { size = style.postcardSize }
  local whole = landscape.brushOn(picture)
  local ground = whole:moved(0, horizon)
  paintSky(whole, view, view[1])
  paintMotifs(ground, view, true)
  floors[view.floor or "land"](ground, view[1])
  paintMotifs(ground, view, false)
  paintFrame(whole, view)
  return picture
end
