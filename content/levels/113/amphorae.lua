-- The amphorae, and the stands that they open.

standHeight = 4

-- A cupboard with `prize` in it, which rises a little as its doors open. What is put into it is written from the floor.
amphoraStand = piece({ number = false, width = 6, prize = false }, function(o)
  local rise, niche, depth, cheek = 0.8, 2.5, 4, (o.width - 3) / 2
  o.slides, o.eased = {0, rise, 0}, true
  return {
    block { at = {0, -rise, 0}, size = {o.width + 0.6, rise + 0.4, depth + 0.6}, color = "dark", tone = 1.15 },
    block { at = {0, 0.4, 1.2}, size = {3.2, niche, 1.4}, color = "trim" },
    block { at = {0, niche + 0.4, 0}, size = {o.width + 0.5, standHeight - niche - 0.4, depth + 0.4}, color = "pale" },
    each({{-1, "L"}, {1, "R"}}, function(hinge)
      local side = hinge[1]
      return { block { at = {side * (1.5 + cheek / 2), 0.4, 0}, size = {cheek, niche, depth}, color = "stone", shade = 0.2 },
               object(("amphoraDoor%s0%d"):format(hinge[2], o.number)) { at = {side * 1.5, 0.4 + niche / 2, -depth / 2}, turns = side * -150, eased = true,
                 box { at = {-side * 0.75, 0, 0}, size = {1.48, niche, 0.2}, color = "bronze" },
                 frame { at = {-side * 0.75, 0, -0.1}, size = {0.8, niche - 0.7}, width = 0.12, depth = 0.06, color = "gold" } } }
    end),
    group { at = {0, 0.4 + niche / 2, -1.2}, o.prize },
  }
end)

-- The script turns these about their z axis, which is made to point up: a rising value carries the front to the left.
local upright = {-90, 0, 0}

-- A drum of eight sides, from one {radius, y} to another. It has on each side what `picture(side)` gives; 0 is the front.
local function drum(low, high, picture)
  local flatness = cos(22.5)
  local lean = math.deg(math.atan((low[1] - high[1]) * flatness, high[2] - low[2]))
  return { lathe { sides = 8, arc = {22.5, 382.5}, profile = {{0, low[2]}, low, high, {0, high[2]}} },
           each(0, 7, function(side)
             return group { turn = side * 45, group { at = {0, (low[2] + high[2]) / 2, -(low[1] + high[1]) / 2 * flatness}, turn = {lean, 0, 0}, picture(side) } }
           end) }
end

local function handles(radius, low, high)
  return each({-1, 1}, function(side)
    return tube { path = {{side * radius * 0.8, low, 0}, {side * radius, lerp(low, high, 0.8), 0}, {side * radius * 0.75, high, 0}, {side * radius * 0.35, high, 0}},
                  radius = radius * 0.08, sides = 5, color = "gold" }
  end)
end

-- What each section bears on its other seven sides: the same plain lozenge, so that only the teal side stands out.
local function ornament()
  return group { color = "ink", glyph { sign = "diamond", size = 0.7 }, stroke { points = rectangle(1.5, 1.5), closed = true, width = 0.08 } }
end

-- The fronts of the three sections, from the bottom up: a teal ground, and on it a part of a key.
local function gilded(points) return stroke { points = points, width = 0.26, coat = 2, color = "gold", glow = 0.3 } end
local function ground(low, high, half) return patch { points = {{-low, -half}, {-high, half}, {high, half}, {low, -half}}, color = "turquoise", tone = 0.6 } end
local function keyPart(i)
  return ({
    function() return { ground(0.62, 1, 1), gilded {{0, 1}, {0, -0.6}, {0.5, -0.6}}, gilded {{0, 0}, {0.5, 0}} } end,
    function() return { ground(1, 1, 0.86), gilded {{0, -0.8}, {0, 0.8}}, gilded {{-0.4, 0.45}, {0.4, 0.45}} } end,
    function() return { ground(1, 0.62, 1), gilded(arc(0.45, 0, 360, 0, 0.05)), gilded {{0, -0.45}, {0, -1}} } end,
  })[i]()
end

-- The amphora as it must look: its three fronts stacked between the arrows, on clay. For the stand below it.
function keyPicture(o)
  return group { at = o.at, scale = o.scale,
    patch { points = {{-1.5, -3.6}, {-1.7, 3.6}, {1.7, 3.6}, {1.5, -3.6}}, color = "clay" },
    each(1, 3, function(i) return group { at = {0, (i - 2) * 2.05, -0.01}, keyPart(i) } end),
    each({{-1, 0}, {1, 180}}, function(tip)
      return glyph { at = {0, tip[1] * 3.25, -0.02}, turn = {0, 0, tip[2]}, sign = "arrow", size = 0.55, coat = 2, color = "gold" }
    end) }
end

-- The top floor: three sections, whose fronts make up a key between the arrows on the neck and the foot.
function greatAmphora()
  local sections = {
    { "Bot", {1.7, 0.8}, {2.7, 2.6}, keyPart(1) },
    { "Mid", {2.7, 2.68}, {2.7, 4.4}, keyPart(2) },
    { "Top", {2.7, 4.48}, {1.7, 6.3}, keyPart(3) },
  }
  local function pointer(y, z, roll) return glyph { at = {0, y, z}, turn = {0, 0, roll}, sign = "arrow", size = 0.7, color = "gold", glow = 0.3 } end
  return object "amphora00" { at = {0, standHeight, 0}, color = "clay",
    lathe { sides = 8, arc = {22.5, 382.5}, color = "ink", profile = {{1.9, 0}, {1.6, 0.7}, {1.6, 6.3}, {1.1, 6.6}, {1.1, 7.7}, {1.7, 8.3}, {1.3, 8.3}, {0, 7.6}} },
    handles(2.4, 6.2, 7.7), pointer(7.1, -1.03, 180), pointer(0.36, -1.78, 0),
    each(sections, function(section)
      local name, low, high, front = table.unpack(section)
      return object("amphoraSlide" .. name .. "00") { basis = upright, touch = "mesh", from = "cam_zoomTemple1",
        drum(low, high, function(side) return side == 0 and front or ornament() end) }
    end),
  }
end

local function medallion(sign, size)
  return { patch { points = regular(12, size * 0.62), color = "pale", glow = 0.2 }, glyph { sign = sign, size = size, coat = 2 } }
end

-- The middle floor: three amphorae with four signs each. The stand shows the sign that each must turn to the front.
function amphoraRow(letter, signs)
  return each(0, 2, function(i)
    local x = (i - 1) * 2.9
    return { glyph { at = {x, standHeight - 0.55, -2.2}, sign = signs[i + 1], size = 0.9 },
             object("amphora" .. letter .. i) { at = {x, standHeight, 0}, basis = upright, color = "clay", touch = 0.1, from = "cam_zoomTemple2amphora" .. letter,
               gear { at = {0, 0, 0}, turn = {90, 0, 0}, radius = letter == "R" and i == 2 and 1.3 or 0.9, depth = 0.25, color = "gold" },
               lathe { sides = 8, arc = {22.5, 382.5}, profile = {{0.6, 0}, {0.5, 0.5}, {1.3, 1.5}} },
               drum({1.3, 1.5}, {1.3, 3.1}, function(side) return side % 2 == 0 and group { at = {0, 0, -0.02}, medallion(signs[(i + side // 2) % 4 + 1], 1.05) } end),
               lathe { sides = 8, arc = {22.5, 382.5}, color = "turquoise", profile = {{1.3, 3.1}, {0.5, 3.8}, {0.45, 4.4}, {0.8, 4.8}, {0, 4.5}} } } }
  end)
end

-- The bottom floor: an amphora that falls into four shards. The first of them bears its sign.
function brittleAmphora(number, sign, at)
  local stem = ("amphoraBreak0%d_"):format(number)
  local wall = {{0.55, 0}, {0.45, 0.4}, {1, 1.3}, {1, 2.7}, {0.42, 3.3}, {0.4, 3.8}, {0.65, 4.1}, {0.5, 4.1}, {0.28, 3.8}, {0.3, 3.3}, {0.88, 2.65}, {0.88, 1.35}, {0, 0.4}}
  return object(stem .. 0) { at = at, color = "clay", from = "cam_zoomTemple3", each(1, 4, function(i)
    return object(stem .. i) { turn = (i - 1) * 90, frames = 16,
      motion = function(t) return {0, 0.5 * t + 0.7 * sin(180 * t), 1.7 * t}, {-88 * t, (i % 2 * 50 - 25) * t, 0} end,
      lathe { profile = wall, arc = {135, 225}, sides = 3, shade = 0.2 },
      lathe { profile = {{0.46, 3.28}, {0.44, 3.8}}, arc = {135, 225}, sides = 3, color = "turquoise" },
      i == 1 and group { at = {0, 2, -1}, medallion(sign, 1.15) } }
  end) }
end
