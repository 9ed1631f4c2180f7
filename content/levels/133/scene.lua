-- A pot as large as a temple, with its crack walled up. Inside, a spiral of small pots winds in to a golden one.

theme "jungle" { sun = {190, 55} }

local particles = import "kit/particles"

horizon { at = {0, -8, 0}, height = 110 }
island "Plane" { at = {0, 0, -40}, size = {150, 230}, depth = 12, rings = 4 }
trail { points = {{2, -140}, {-1, -100}, {0, -36}} }
each({-1, 1}, function(side)
  return { meadow { at = {side * 11, 0, -85}, size = {14, 80}, count = 40 }, brazier { at = {side * 11, 0, -42} },
           statue { at = {side * 17, 0, -48}, height = 12 }, pot { at = {side * 6, 0, -112}, scale = 1.3 },
           grove { points = {{side * 24, -92, 28}, {side * 34, -60, 32}, {side * 52, -20, 36}} } }
end)

view "camMain" { at = {0, 9, -138}, look = {0, 17, -30} }
zoom "PottyZoom" { at = {0, 20, -44}, size = {60, 40, 2}, from = "camMain" }
view "camPotty" { at = {0, 13, -78}, look = {0, 16, -30} }

-- The great pot -----------------------------------------------------------------------------------------------------------

local outside = {{28, 0}, {33, 8}, {35.5, 16}, {35, 24}, {32, 32}, {29, 39}}
local crack = 13

-- The wall between two levels of its outline, in degrees from the middle of the crack.
local function course(level, from, to, sides, glaze)
  local low, high = outside[level], outside[level + 1]
  return lathe { turn = 180, arc = {from, to}, sides = sides, color = glaze or level == 4 and "pale" or "clay", mottle = 0.04, tone = random(0.92, 1.05),
                 profile = {{low[1] - 1.2, low[2]}, low, high, {high[1] - 1.2, high[2]}, {low[1] - 1.2, low[2]}} }
end

object "ThePotty" { castsShadow = false,
  each(1, 5, function(level) return course(level, crack, 360 - crack, 26) end),
  -- A frieze round the inside.
  each(2, 22, function(i)
    return group { turn = 180 + i * 15, each({{4, 28.9, 32, "leaf", "turquoise"}, {12, 32.6, 17, "sun", "gold"}}, function(row)
      local y, radius, lean, sign, color = table.unpack(row)
      return glyph { at = {0, y, radius}, turn = {lean, 0, 0}, sign = sign, size = 5, color = color, glow = 0.3 }
    end) }
  end),
  lathe { sides = 28, color = "trim", profile = {{27.8, 39}, {29, 39}, {32, 44}, {30, 44}, {27.8, 39}} },
  each({-1, 1}, function(side)
    return tube { path = {{side * 30, 38, 0}, {side * 42, 38, 0}, {side * 45, 29, 0}, {side * 35, 19, 0}}, radius = 2, color = "clay" }
  end) }
rubble "ThePottyBreak" { at = {-8, 0, -37}, size = {6, 5}, color = "clay" }

-- A leaf of clay in the middle of a piece's wall, reaching over the joint after it and into the piece below, as far as
-- a piece seen from the path is wide. Alone, the pieces hide nothing behind their joints, and the spiral inside would
-- be drawn through them; together, their leaves hide it as a whole wall does. Each leaves with its piece, and sinks as
-- far into the ground.
local function leaf(level, from, to, glaze)
  local low, high, below = outside[level], outside[level + 1], outside[level - 1]
  local reach = 1.2
  -- Down the slope of the piece below, or for the lowest on along its own.
  local other = below or high
  local share = reach / (low[2] - other[2])
  local bottom = {low[1] + (other[1] - low[1]) * share, low[2] - reach}
  return lathe { turn = 180, arc = {from, to}, sides = 1, color = glaze, profile = {{bottom[1] - 0.6, bottom[2]}, {high[1] - 0.6, high[2]}} }
end

object "PottyBreak" { breakable = true, from = "camPotty", touch = { at = {0, 19, -37}, size = {18, 40, 2} }, castsShadow = false,
  each(0, 39, function(i)
    local level, from = i // 8 + 1, crack * (i % 8 / 4 - 1)
    local aside, drop = (i % 8 < 4 and 1 or -1) * random(6, 13), outside[level + 1][2] + 1
    local glaze = (i + level) % 2 == 0 and "turquoise" or "gold"
    return object(("PottyShards%02d"):format(i)) { frames = 16, castsShadow = false, course(level, from + 0.1, from + crack / 4 - 0.1, 1, glaze),
      leaf(level, from - (i % 8 == 0 and 2.2 or 0), from + crack / 4 + 2.2, glaze),
      motion = function(t) return {aside * t, -drop * t * t, -5 * t} end }
  end) }
zoom "InsideZoom" { at = {0, 19, -26}, size = {15, 38, 2}, from = "camPotty" }

-- The spiral --------------------------------------------------------------------------------------------------------------

view "camInside" { at = {0, 28, -30}, look = {0, 0, -3} }
cylinder "Cube" { radius = 28, height = 0.2, sides = 28, color = "paving" }
flat { at = {0, 0.2, 0}, each({18, 24}, function(radius) return loop { radius = radius, width = 0.6, sides = 40, color = "trim" } end),
  each(0, 15, function(i) return glyph { at = clock(i * 22.5, 21), turn = {0, 0, -i * 22.5}, sign = i % 2 == 0 and "sun" or "leaf", size = 3, color = "trim" } end) }

local shardCounts = { [70] = 2 }
for _, number in ipairs { 2, 4, 5, 7, 10, 11, 17, 21, 22, 24, 27, 29, 31, 35, 37, 38, 40, 42, 43, 47, 48, 51, 53, 58, 62, 63, 64, 71, 72, 73,
                          75, 76, 77, 79, 83, 90, 91, 92, 96, 97, 99, 100, 102, 104, 110, 112, 118, 119 } do
  shardCounts[number] = 4
end

-- The shards are numbered on from pot to pot.
local shardsMade = 0
local function link(number, fields)
  local count = shardCounts[number] or 3
  fields.shards = each(0, count - 1, function(i) return ("PotShard%03d"):format(shardsMade + i) end)
  shardsMade = shardsMade + count
  return jar(("Pot%03d"):format(number))(fields)
end

link(0, { at = {0, 0.2, -17.5}, scale = 1.25, style = 1, color = "turquoise", from = "camInside" })
local glazes, angle = {"clay", "orange", "yellow", "green", "blue", "violet", "red"}, 180
for number = 1, 119 do
  local radius = math.sqrt(lerp(14.5 ^ 2, 4.2 ^ 2, number / 119))
  angle = angle + math.deg(1.85 / radius)
  -- Only the last turns stand near enough to camGold to show their roundness.
  link(number, { at = {radius * sin(angle), 0.2, radius * cos(angle)}, scale = 0.66, style = 1, sides = radius < 7 and 12 or 8,
                 color = glazes[(number - 1) // 17 + 1] })
end

cylinder "GoldenPotPedestal" { radius = 3.4, height = 0.9, bevel = 0.15, sides = 16, color = "pale" }
link(120, { at = {0, 0.9, 0}, scale = 1.3, style = 1, color = "gold", glow = 0.35, from = "camGold" })
object "Empty" { at = {0, 4, 0}, components = { particles.sparkle { scale = 2 } } }
zoom "GoldZoom" { at = {0, 4, 0}, size = 9, from = "camInside" }
view "camGold" { at = {0, 8, -11}, look = {0, 2.2, 0} }
view "camGoldFinish" { at = {0, 34, -6}, look = {0, 0, 0} }

spade "SpadeInventory" { at = {0, -8, 0} }
