-- The three tables of discs, and the pictures of the stacks that they ask for.

local tableHeight, discHeight, rodStep = 4.2, 0.8, 3.5

-- Each table's discs from number 0, as {colour, radius, sign}. Those of the third are of one size: only a picture tells their order.
discsOf = {
  { {"turquoise", 1.05}, {"gold", 1.6} },
  { {"gold", 1.6}, {"turquoise", 1.25}, {"red", 0.9} },
  { {"gold", 1.45, "sun"}, {"turquoise", 1.45, "waves"}, {"red", 1.45, "triangle"}, {"violet", 1.45, "moon"} },
}
goals = { {1, 0}, {0, 1, 2}, {2, 1, 0, 3} }

-- The rods from the left, as {letter, the name of the rod if it has to be brought}.
local rodsOf = {
  { {"L"}, {"R"} },
  { {"L", "B2rod1Placed"}, {"M", "B2rod0Placed"}, {"R"} },
  { {"L"}, {"M", "B3rod0Placed"}, {"R"} },
}

-- A disc is carried four units up, so no rod is as tall as that.
local rod = piece({ height = 3.5, color = "bronze" }, function(o)
  return { cylinder { radius = 0.26, height = o.height, sides = 8 }, ball { at = {0, o.height, 0}, radius = 0.33, sides = 8, color = "gold" },
           cylinder { radius = 0.34, height = 0.5, sides = 8, color = "gold" } }
end)

function rodItem(name, slotScale, from)
  return item(name) { turn = {0, 0, -80}, at = {-1.5, -0.3, 0}, pose = {0.267, 0.179, 0.2, 192, 33, -40, slotScale}, from = from, touch = 0.7, rod { height = 2.9, glow = 0.2 } }
end

local function stoneDisc(number, index, at)
  local color, radius, sign = table.unpack(discsOf[number][index + 1])
  return lathe(("B%ddisc%d"):format(number, index)) { at = at, sides = 14, turn = 180 / 14, color = color,
    profile = {{0.36, 0}, {radius - 0.12, 0}, {radius, 0.12}, {radius, discHeight - 0.12}, {radius - 0.12, discHeight}, {0.36, discHeight}, {0.36, 0}},
    sign and group { turn = -180 / 14, glyph { at = {0, discHeight / 2, -radius * 0.98}, sign = sign, size = 0.55, weight = 0.16, color = "ink" } } }
end

-- One disc as seen from the side, for a wall.
discPicture = piece({ disc = false }, function(o)
  local color, radius, sign = table.unpack(o.disc)
  return { plate { points = rectangle(2 * radius, discHeight - 0.06, 0.14), depth = 0.2, color = color },
           sign and glyph { at = {0, 0, -0.2}, sign = sign, size = 0.6, weight = 0.16, color = "ink" } }
end)

-- A rod that stands on its origin, with the discs of `order` on it.
stackPicture = piece({ discs = false, order = {} }, function(o)
  return { stroke { points = {{0, 0}, {0, #o.discs * discHeight + 0.15}}, width = 0.35, color = "bronze" },
           stroke { points = {{-1.7, -0.12}, {1.7, -0.12}}, width = 0.2, color = "ink" },
           each(o.order, function(index, slot) return discPicture { at = {0, (slot - 0.5) * discHeight, 0}, disc = o.discs[index + 1] } end) }
end)

function goalStele(number)
  return stele { at = {0, 0, 3.4}, size = {8, 14, 1.6},
    mural { at = {0, 10.9, -0.3}, size = {5, 3.4}, stackPicture { at = {0, -1.1, 0}, scale = 1.2, discs = discsOf[number], order = goals[number] } } }
end

-- Table `number`, with its viewpoint, and its zoom from `from`. The script puts the discs on their rods.
function discTable(number, from, front)
  local name, rods, count = "B" .. number, rodsOf[number], #discsOf[number]
  local width, height = #rods * rodStep + 0.6, count * discHeight + 0.3
  local discs = each(0, count - 1, function(i) return stoneDisc(number, i, {rodStep * (#rods - 1) / 2, tableHeight + i * discHeight, 0}) end)
  -- The last disc of the third table is no child of it.
  local loose = number == 3 and table.remove(discs)
  return {
    object(name) {
      block { size = {width - 0.6, tableHeight - 0.5, 4}, color = "stone", shade = 0.2 },
      block { at = {0, tableHeight - 0.5, 0}, size = {width + 0.4, 0.5, 4.4}, color = "slate", tone = 1.3 },
      discs, group { at = {0, 0, number == 2 and 0 or -2}, front },
      each(rods, function(place, i)
        local letter, brought = table.unpack(place)
        return group { at = {(i - (#rods + 1) / 2) * rodStep, tableHeight, 0},
          flat { socket { size = 0.9 } }, brought and rod(brought) { height = height } or rod { height = height },
          zoom(name .. "target" .. i - 1) { at = {0, height / 2 + 0.2, 0}, size = {rodStep - 0.1, height + 1.4, 3.4}, from = "cam" .. name },
          each(0, count - 1, function(slot) return object(name .. "slot" .. letter .. slot) { at = {0, slot * discHeight, 0} } end) }
      end),
    },
    loose,
    paving { at = {0, 0, -2}, size = {width + 6, 14}, worn = 0.08 },
    view("cam" .. name) { at = {0, 10, -6 - width * 0.95}, look = {0, number == 2 and 7.8 or 6, 0} },
    zoom("zoom" .. name) { at = {0, 5.5, 0}, size = {width + 1, 11, 5}, from = from },
  }
end
