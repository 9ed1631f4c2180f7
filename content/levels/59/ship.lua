-- The ship. Its cabin has six walls: the window with the start panel, an engine lever and then a rotor to either side,
-- and the doors behind. Whatever is needed before the landing is shown in here, as the doors shut for good.

local apothem, wallWidth, height = 14, 16.9, 15
local leverWay, leverRests = 6.5, {1, 4}
local rotorRests = {7, 5}

doorSign = piece({ open = false, color = "white", glow = 0.5 }, function(o)
  return each({-1, 1}, function(side)
    return { patch { at = {side * (o.open and 0.75 or 0.27), 0, 0}, points = rectangle(0.46, 1) },
             glyph { at = {side * (o.open and 0.25 or 0.85), 0, 0}, turn = {0, 0, (o.open and -90 or 90) * side}, sign = "arrow", size = 0.45, color = "white" } }
  end)
end)

-- A picture of a panel with the buttons of these numbers down. Like the real ones they are then blue, and otherwise gold.
local function downRows(columns, rows, down)
  local marks = each(1, columns * rows, function() return "." end)
  for _, number in ipairs(down) do marks[number] = "#" end
  return each(0, rows - 1, function(row) return table.concat(marks, "", row * columns + 1, (row + 1) * columns) end)
end

doorPattern = piece({ down = false, step = 1 }, function(o) return pattern { rows = downRows(2, 5, o.down), step = o.step, on = "blue", off = "gold" } end)

-- What is written for a wall at z = 0, on the cabin's wall in that direction.
local function onWall(turn, things) return group { turn = turn, group { at = {0, 0, apothem}, things } } end

-- The plating of one wall, around an opening {width, from, to}.
local function plating(opening)
  local function sheet(x, width, from, to) return to > from and block { at = {x, from, 0.5}, size = {width, to - from, 1}, color = "hull", shade = 0.15 } end
  local gap = opening and opening[1] or 0
  return { each({-1, 1}, function(side) return sheet(side * (wallWidth + gap) / 4, (wallWidth - gap) / 2, 0, height) end),
           opening and { sheet(0, gap, 0, opening[2]), sheet(0, gap, opening[3], height) },
           cylinder { at = {wallWidth / 2, 0, 0.4}, radius = 0.9, height = height + 0.4, sides = 6, color = "steel" },
           box { at = {0, height - 0.5, 0.5}, size = {wallWidth, 0.45, 1.3}, color = "turquoise", glow = 0.7 },
           not opening and each({-4, 0, 4}, function(x) return group { at = {x, 9, 1}, turn = 180,
             disc { radius = 1.4, hole = 1, sides = 12, color = "gold" }, disc { radius = 1.05, depth = 0.1, sides = 12, color = "turquoise", glow = 0.6 } } end) }
end

-- The nose, as {height, share of the cabin's width, colour of the band below}. Its six petals open in flight.
local nose = {{0, 1}, {6, 0.93, "hull"}, {8, 0.88, "red"}, {15, 0.64, "hull"}, {21, 0.33, "red"}, {26, 0, "red"}}

local function shutter(number)
  local hinge = apothem + 0.6
  local function corner(level, side)
    local y, share = table.unpack(nose[level])
    return {side * share * wallWidth / 2, y, (share - 1) * hinge}
  end
  return group { turn = number * 60, object("celling" .. number) { at = {0, height, hinge}, turns = {72, 0, 0}, eased = true, frames = 24,
    each(2, #nose, function(level)
      local band = {corner(level - 1, -1), corner(level - 1, 1), corner(level, 1), level < #nose and corner(level, -1) or nil}
      return facets { twoSided = true, color = nose[level][3], faces = {band} }
    end),
    each({-1, 0, 1}, function(side) return tube { path = each(1, #nose, function(level) return corner(level, side) end), radius = 0.25, sides = 4, color = "steel" } end) } }
end

-- Pipes, lamps and a vent, around a wall's controls.
local function fittings()
  return {
    each({-1, 1}, function(side)
      return { tube { path = {{side * 5.2, 0, -0.4}, {side * 5.2, 12, -0.4}, {side * 4.2, 13, -0.4}, {0, 13, -0.4}}, radius = 0.3, color = "red" },
               each({2, 6, 10}, function(y) return box { at = {side * 5.2, y, -0.3}, size = {0.95, 0.4, 0.9}, bevel = 0.1, color = "steel" } end) }
    end),
    plate { at = {0, 13, 0}, size = {5, 1.3}, depth = 0.8, color = "steel" },
    each({"green", "yellow", "turquoise", "orange"}, function(color, i)
      return disc { at = {(i - 2.5) * 1.1, 13, -0.8}, radius = 0.3, depth = 0.15, sides = 8, color = color, glow = 0.8 }
    end),
    plate { at = {0, 0.9, 0}, size = {wallWidth - 1, 1.8}, color = "steel", tone = 1.15 },
    each(-5, 5, function(i) return patch { at = {i * 0.7, 0.9, -0.3}, points = rectangle(0.3, 1.1), color = "slate" } end),
  }
end

-- Every stop of a lever has a sign, and its engine bears the right one.
local function engineWall(number, zoomName)
  local function sign(stop) return codeSigns[2 + stop + (number - 1) * 4] end
  return { plating(), fittings(), zoom(zoomName) { at = {0, 7, -1}, size = {9, 11, 1}, from = "camShip" },
    panel { at = {-1.6, 7, -0.5}, size = {3.8, 8.6},
      group { at = {0.7, leverWay / 2, 0}, track { to = {0, -leverWay}, stops = 6, width = 0.3 },
        each(0, 5, function(stop) return glyph { at = {-1.6, -leverWay * stop / 5, 0}, sign = sign(stop), size = 0.95, color = "white" } end),
        slider("engineHandle" .. number) { size = 1.25, slides = {0, -leverWay, 0}, frames = 50, from = "camEngine" .. number } } },
    block { at = {2.5, 0, -1}, size = {2.6, 7, 2}, color = "steel" },
    glyph { at = {2.5, 5.4, -2}, sign = sign(leverRests[number]), size = 1.7, color = "yellow", glow = 0.7 },
    cylinder("engineRiser" .. number) { at = {2.5, 2.6, -1}, radius = 0.85, height = 4.8, bevel = 0.2, color = "orange", glow = 0.8, slides = {0, 4.3, 0}, eased = true },
  }
end

-- The course is set when both rotors point at the moon.
local function rotorWall(number, zoomName)
  return { plating(), fittings(), zoom(zoomName) { at = {0, 7, -1}, size = {8, 9, 1}, from = "camShip" },
    panel { at = {0, 7, -0.5}, size = {7, 7},
      each(0, 7, function(rest)
        local moon = rest == rotorRests[number]
        return glyph { at = clock(-45 * rest, 2.8), sign = moon and "moon" or codeSigns[3 + rest], size = 0.95,
                       color = moon and "yellow" or "white", glow = moon and 0.7 or 0 }
      end),
      dial("roto" .. number) { radius = 2, axis = "y", from = "camRoto" .. number } },
  }
end

local function windowWall()
  local function order(x, sign, down, more)
    return panel { at = {x, 7.2, -0.3}, size = {3.1, 1.5}, depth = 0.3, border = "steel",
      glyph { at = {-1, more and 0.3 or 0, 0}, sign = sign, size = more and 0.7 or 0.95, color = more and "yellow" or "white", glow = 0.5 }, more,
      pattern { at = {0.55, 0, 0}, rows = downRows(3, 2, down), step = 0.62, on = "blue", off = "gold" } }
  end
  local rotors = each({-1, 1}, function(side) return dial { at = {side * 0.27 - 1, -0.38, 0}, turn = {0, 0, side * 25}, scale = 0.125, touch = false } end)
  return { plating {10, 8.6, 13.8}, box { at = {0, 11.2, 0.5}, size = {10, 5.2, 0.1}, material = { name = "Window", shader = "Glass", _Color = {0xBFEFFF, 0.12} }, castsShadow = false },
    zoom "windowZoom" { at = {0, 7, -2}, size = {9, 12, 1}, from = "camShip" },
    order(-2, "arrow", {1, 2, 4, 6}), order(2, "moon", {1, 2, 3, 4, 5, 6}, rotors),
    panel "empStart" { at = {0, 3.9, -0.5}, size = {7, 3.4},
      each(1, 6, function(i)
        return button("startB" .. i) { at = space.add(cell(i - 1, 3, 2, 1.5), {-1.1, 0, 0}), size = 1.25, color = "gold", from = "camWindow" }
      end),
      button "buttonFly" { at = {2.35, 0, 0}, size = 1.8, sign = "flame", color = "red", ink = "white", from = "camWindow" } },
    -- Wider than the panel, so that no finger gets round it.
    object "hiderBtn" { at = {0, 3.9, -0.1}, slides = {0, -6.3, 0}, eased = true, touch = 0.25, from = "camWindow",
      plate { size = {8.2, 4.5}, depth = 1.4, bevel = 0.2, color = "steel" },
      group { at = {0, 0, -1.4}, doorSign { at = {-1.9, 0, 0}, scale = 1.3 }, glyph { sign = "plus", size = 0.8, color = "white" },
        each({1.4, 2.4}, function(x) return patch { at = {x, 0, 0}, points = rectangle(0.6, 1.8, 0.15), color = "orange", glow = 0.8 } end) } },
  }
end

local function doorWall()
  return { plating {6, 0, 11},
    panel "empButtons" { at = {5.3, 6.5, -0.5}, size = {2.9, 7.2}, each(1, 10, function(i)
      return button("btn" .. i) { at = cell(i - 1, 2, 5, 1.4), size = 1.2, color = "gold", from = "camShip" }
    end) },
    panel { at = {-5.3, 7.8, -0.3}, size = {2.7, 6}, depth = 0.3, border = "steel", doorSign { at = {0, 2.2, 0} }, doorPattern { at = {0, -0.7, 0}, down = {1, 8}, step = 0.85 } },
    -- A picture of the stone on the moon. Signs would be taken for settings of the levers or the rotors.
    panel { at = {-5.3, 2.5, -0.3}, size = {2.7, 3.4}, depth = 0.3, border = "steel", doorSign { at = {0, 1.05, 0}, open = true },
      patch { at = {0, -1.4, 0}, points = rectangle(2.6, 0.5), color = "dust", glow = 0.4 },
      each({-0.85, 0.85}, function(x) return patch { at = {x, -1.38, 0}, points = rectangle(0.55, 0.18, 0.08), coat = 2, color = "iron" } end),
      patch { at = {0, -0.4, 0}, points = rectangle(0.8, 1.5, 0.1), color = "steel", glow = 0.4 },
      doorPattern { at = {0, -0.4, -0.03}, down = {}, step = 0.26 } },
  }
end

object "spaceShit" {
  lathe { sides = 24, color = "hull", profile = {{0, -7}, {12, -7}, {22, -3.4}, {24, -2}, {20, -0.1}, {0, -0.1}} },
  lathe { sides = 24, color = "red", profile = {{22.6, -3.1}, {24.3, -2}, {22.6, -1.2}} },
  each(1, 12, function(i) return group { turn = i * 30 + 15, ball { at = {0, -2, 24}, radius = 0.8, sides = 6, color = "yellow", glow = 0.9 } } end),
  each(0, 3, function(i) return group { turn = i * 90 + 45, color = "steel",
    tube { path = {{0, -5, 15}, {0, -7, 21}, {0, footing + 0.5, 23}}, radius = 0.8 }, cylinder { at = {0, footing, 23}, radius = 2.6, height = 0.8, taper = 0.6 } } end),
  each({-1, 1}, function(side)
    return facets { twoSided = true, color = "red", faces = {{{side * 16.6, 0, 0}, {side * 16.6, 14, 0}, {side * 23, 4, 0}, {side * 24, -2, 0}}} }
  end),
  each({-9, 9}, function(x) return cylinder { at = {x, -9, 0}, radius = 3, height = 2.4, taper = 0.6, color = "iron" } end),
  flat { patch { points = regular(6, 16, 30), color = "steel" }, stroke { points = regular(6, 9, 30), closed = true, width = 0.3, coat = 2, color = "turquoise", glow = 0.6 } },
  each(1, 6, shutter),
  lathe { at = {0, height, 0}, turn = 30, sides = 6, profile = {{16.2, -0.2}, {0, 8.4}}, material = { name = "Dome", shader = "Glass", _Color = {0xBFEFFF, 0.25} }, castsShadow = false },
  onWall(0, windowWall()), onWall(180, doorWall()),
  onWall(-60, engineWall(1, "lever1Zoom")), onWall(60, engineWall(2, "lever3Zoom")),
  onWall(-120, rotorWall(1, "lever4Zoom")), onWall(120, rotorWall(2, "lever2Zoom")),
}

-- They begin open, inside the wall.
each({-1, 1}, function(side, i)
  return block("door" .. i) { at = {side * 4.6, 0, -apothem - 0.5}, size = {3, 11, 0.5}, color = "steel", slides = {-side * 3.1, 0, 0}, eased = true,
    box { at = {-side * 1.2, 5.5, 0}, size = {0.3, 10, 0.6}, color = "yellow", glow = 0.4 } }
end)

local function trembling(size) return function(t) return {size * sin(720 * t), size * sin(1080 * t), 0} end end
local function beforeWall(name, turn) return onWall(turn, view(name) { at = {0, 7, -11} }) end

object "empShaker3" { motion = trembling(0.12),
  object "empShaker2" { motion = trembling(0.1),
    object "empShaker1" { motion = trembling(0.006),
      view "camShip" { at = {0, 7, 0} },
      beforeWall("camWindow", 0), beforeWall("camEngine1", -60), beforeWall("camEngine2", 60), beforeWall("camRoto1", -120), beforeWall("camRoto2", 120),
      -- Both flights are seen from outside, as the camera swings round the ship.
      object "empAnim2" { turns = {0, -36, 0}, eased = true,
        view "camTEST" { at = {0, 20, -90} },
        object "empAnim1" { motion = function(t) return {0, 8 * t, 0}, {0, 50 * smooth(t), 0} end,
          view "camAnim1" { at = {34, 14, -76}, look = {0, 4, 0} } } },
    } } }
