-- The boat, with its two pictures and the lever that sends it off.

local step = 2.05

-- The top left quarter of each picture, around the picture's middle.
local quarters = {
  sun = function()
    return { patch { points = { {0, 0}, table.unpack(arc(1, 270, 360)) }, color = "orange" },
             each({285, 315, 345}, function(angle)
               return patch { points = each({clock(angle - 11, 1.15), clock(angle, 1.9), clock(angle + 11, 1.15)}, function(p) return {p[1], p[2]} end), color = "red" }
             end) }
  end,
  star = function()
    return { patch { points = {{0, 0}, {-1.9, 0}, {-0.5, 0.5}, {0, 1.9}}, coat = 2, color = "white" },
             stroke { points = arc(1.45, 275, 355), width = 0.2, color = "gold" } }
  end,
}
local grounds = { sun = "paper", star = 0x24487C }

-- Quarter `corner` (0 to 3, row by row) of a picture, as a tile around its origin.
local function quarter(picture, corner)
  return group { turn = {0, 0, ({0, -90, 90, 180})[corner + 1]},
    tile { size = step - 0.08, depth = 0.25, color = grounds[picture] }, group { at = {0.97, -0.97, -0.25}, quarters[picture]() } }
end

local function emblem(picture, x)
  return group { at = {x, 5.75, -0.3}, scale = 0.42, each(0, 3, function(corner) return group { at = cell(corner, 2, 2, step), quarter(picture, corner) } end) }
end

-- The script turns tiles 3 and 7 half round in their places, so they are drawn upside down.
local function pictureTile(number, picture, corner)
  return object("BoatTile_" .. number) { at = cell(corner, 2, 2, step, -0.2), basis = {90, 0, 0}, from = "camInBoat",
    group { turn = {0, 0, (number == 3 or number == 7) and 180 or 0}, quarter(picture, corner) } }
end

local board = object "BoatPanel" { slides = {0, -14, 0}, eased = true,
  frame { at = {0, 0, 0.5}, size = {4.7, 4.7}, width = 1.1, depth = 0.5, color = "wood", tone = 0.8 },
  plate { at = {0, 5.15, 0.5}, size = {6.9, 3.4}, depth = 0.5, color = "wood", tone = 0.8 },
  plate { at = {0, -4.3, 0.5}, size = {6.9, 1.7}, depth = 0.5, color = "wood", tone = 0.8 },
  frame { at = {0, 0.85, 0}, size = {6.5, 11.7}, width = 0.3, depth = 0.2, color = "bronze" },
  tube { path = {{-2.9, 0, 0}, {2.9, 0, 0}}, radius = 0.16, color = "gold" },
  emblem("sun", -1.3), emblem("star", 1.3),
  each({4, 5}, function(number)
    local x = (number - 4.5) * 2.6
    return { socket { at = {x, 3.6, 0}, size = 1.9, corners = 4 },
             tile("BoatTile_" .. number) { at = {x, 3.6, -0.2}, size = step - 0.08, depth = 0.25, color = "rope", from = "camInBoat" } }
  end),
  object "BoatPuzzleFlipPanel" { box { size = {4.4, 4.4, 0.38}, color = "bronze" },
    each(0, 3, function(corner) return pictureTile(corner, "sun", corner) end),
    group { turn = {180, 0, 0}, each(0, 3, function(corner) return pictureTile(9 - corner, "star", corner) end) } },
  group { at = {-2, -3.7, 0}, track { to = {3.2, 0} }, slider "BoatFlipLever" { slides = {3.2, 0, 0}, from = "camInBoat" } },
  glyph { at = {2.5, -3.7, 0}, sign = "clockwise", size = 1.1, color = "gold" },
}

local helm = panel "BoatPanel2" { at = {0, 0, 2.7}, size = {5, 7},
  glyph { at = {0, 2.6, 0}, sign = "waves", size = 1.3, color = "turquoise" },
  glyph { at = {1.7, -0.7, 0}, turn = {0, 0, 180}, sign = "arrow", size = 1.1, color = "gold" },
  group { at = {0, -2.6, 0}, track { to = {0, 3.6} }, grip "BoatCtrlLever" { length = 2, slides = {0, 3.6, 0}, from = "camInBoat" } },
  block { at = {0, -8, 1}, size = {3, 9, 1}, color = "bark" },
}

-- From stern to bow: where each rib stands, half its width, and how far the gunwale rises there.
local ribs = {{-13, 2.4, 0.9}, {-9, 4.1, 0.3}, {-3, 4.7, 0}, {4, 4.5, 0.1}, {10, 3, 0.8}, {15, 0, 2.4}}

local function hull()
  local function point(rib, side, up) return {side * rib[2] * (0.72 + 0.28 * up), -0.6 + (3.4 + rib[3]) * up, rib[1]} end
  return {
    each({-1, 1}, function(side)
      return { tube { path = each(ribs, function(rib) return point(rib, side, 1) end), radius = 0.3, color = "bark" },
               each(0, 3, function(strake)
                 local low, high = strake / 4, (strake + 1) / 4
                 return facets { twoSided = true, color = strake == 3 and "trim" or "wood", tone = 1 - strake % 2 * 0.1, faces = each(2, #ribs, function(i)
                   return { point(ribs[i - 1], side, low), point(ribs[i - 1], side, high), point(ribs[i], side, high), point(ribs[i], side, low) }
                 end) }
               end),
               each({-7, -3, 1}, function(z)
                 return { tube { path = {{side * 3.4, 3.6, z}, {side * 6.2, 0.6, z - 2}}, radius = 0.14, color = "rope" },
                          box { at = {side * 6.3, 0.5, z - 2.1}, turn = {30, 0, side * 42}, size = {0.2, 2, 1}, color = "trim" } }
               end) }
    end),
    facets { twoSided = true, color = "wood", faces = {{point(ribs[1], -1, 0), point(ribs[1], -1, 1), point(ribs[1], 1, 1), point(ribs[1], 1, 0)}} },
    facets { twoSided = true, color = "wood", tone = 0.85, mottle = 0.08, faces = each(2, #ribs, function(i)
      return { point(ribs[i - 1], -1, 0.4), point(ribs[i], -1, 0.4), point(ribs[i], 1, 0.4), point(ribs[i - 1], 1, 0.4) }
    end) },
    each({-8, -2}, function(z) return box { at = {0, 2, z}, size = {7.6, 0.3, 1.6}, color = "wood" } end),
    tube { path = {{0, 0, 14}, {0, 5.4, 15.2}, {0, 8, 15}, {0, 9, 13.6}}, radii = {0.5, 0.45, 0.35, 0.2}, color = "bark" },
    gem { at = {0, 8, 13.4}, size = 1.1, color = "yellow", glow = 0.9 },
  }
end

local mooring = {0, 0, -122}

local function crossing(t) return {-10.5 * smooth(t), 0.15 * sin(t * 1440), 54 * smooth(t)} end

object "Empty" { at = mooring, motion = crossing, frames = 120,
  object "Boat" { hull(), group { at = {0, 5, 5}, turn = {8, 0, 0}, scale = 0.7, board, helm } },
  view "camInBoat" { at = {0, 7, -2.6}, look = {0, 5.3, 5} },
}
object "EmptyCinema" { at = mooring, motion = crossing, frames = 120,
  view "camBoatCinema" { at = {7, 13, -22}, look = {8, 17, 60} },
}
