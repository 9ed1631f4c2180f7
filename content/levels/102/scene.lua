-- A potter's round court. Three rings of pots stand on its steps, all within reach of the middle.

theme "desert" { sun = {200, 60} }

horizon { at = {0, -0.2, 0}, floor = "sand" }
view "autoCamera" { at = {0, 8, 0}, look = {0, 6, 20} }
paving "floorInnerSecretLevel" { size = {36, 36} }
lathe "Cylinder" { sides = 24, color = "stone", mottle = 0.05, profile = {{27, 0}, {27, 5}, {21, 5}, {21, 2.5}, {17, 2.5}, {17, 0}} }
object "Roundcube" { each(0, 11, function(i)
  return group { turn = i * 30, arch { at = {0, 5, 26}, opening = {9.5, 12} }, tree { at = {jitter(6), 0, random(40, 56)}, height = random(26, 36) } }
end) }

local shardCounts = { [22] = 5, [27] = 5, [48] = 5, [59] = 5 }
for _, number in ipairs {2, 6, 9, 14, 16, 18, 21, 26, 30, 32, 33, 35, 37, 40, 41, 49, 51, 53, 56, 57, 61, 62, 64, 70} do shardCounts[number] = 4 end

each(1, 72, function(number)
  local ring, name = (number - 1) // 24, "pot" .. number
  local angle, radius = (number + ring / 2) * 15, 14.5 + ring * 4.3
  return jar(name) { at = {radius * sin(angle), ring * 2.5 + 0.1, radius * cos(angle)}, from = "autoCamera", color = pick {"clay", "clay", "trim", "orange"},
    shards = each(1, shardCounts[number] or 3, function(i) return name .. "_" .. i end) }
end)
