-- The yard: its paving and walls, the way in from the south, the altar of the four key slots, the fountain, the notes and
-- the jars.

object "Plane" { paving { at = {0, 0.02, -4}, size = {60, 78}, stone = 6, worn = 0.15, bed = "rows" } }
object "Circle" { at = {0, 0.05, 0}, turn = {90, 0, 0}, disc { radius = 5.5, depth = 0.1, sides = 28, color = "pale" },
  disc { at = {0, 0.06, 0}, radius = 5.5, hole = 5, depth = 0.1, sides = 28, color = "trim" } }
trail { points = {{-6, -70}, {-5, -56}, {-3, -46}} }

-- The yard's walls: low ones east and west, with sand heaped at their feet, and the way in from the south.
local function yardWall(at, length, turn)
  return group { at = at, turn = turn,
    wall { size = {length, 5, 1.6}, course = 2.4 },
    sandDrift { at = {0, 0, -1}, length = length - 4, height = 1.2, reach = 2.6 },
    sandDrift { at = {0, 0, 1}, turn = 180, length = length - 6, height = 1.6, reach = 3 } }
end
yardWall({-31, 0, -5}, 78, -90)
yardWall({35, 0, -5}, 78, 90)
yardWall({-20.5, 0, -44}, 21, 0)
yardWall({21.5, 0, -44}, 27, 0)
each({-1, 1}, function(side)
  return pillar { at = {side * 9 - 1, 0, -44}, size = {2.4, 8, 2.4}, color = "pale" }
end)

grove { points = {{-27, -38, 18}, {30, -38, 20}, {-26, 26, 22}, {31, 25, 19}, {-16, -62, 17}, {12, -64, 21}, {-45, -20}, {48, 4}} }
bush { at = {-24, 0, -30}, size = 3 }
bush { at = {28, 0, -20}, size = 3.5 }
tuft { at = {-22, 0, -12} }
tuft { at = {26, 0, 12} }

-- The fountain on the west wall: a spout in a lion's mask pours into a basin.
group { at = {-29.2, 0, -10}, turn = 90,
  basin { at = {0, 0, -3}, size = {7, 4} },
  block { at = {0, 4.5, 0.4}, size = {3, 3, 0.8}, color = "pale" },
  object "waterfallGO1" { at = {0, 5, -0.2},
    waterfall { at = {0, -0.2, -0.4}, size = {0.9, 4.2} } },
}
object "waterfallLeft" { at = {-29.2, 0, 14}, turn = 90,
  basin { at = {0, 0, -3}, size = {5, 3.4} } }

-- The altar of the four key slots, by the way in. Each slot bears its number; each ball's plinth bears the numbers of
-- the slots that must hold keys for its laser to burn.
laserKeyPose = {0, 0, 0, 0, 0, 0, 15}
function laserKey(name, options)
  local o = options or {}
  return item(name) { at = o.at, turn = o.turn, pose = laserKeyPose, alike = "laserKey", from = o.from, touch = 0.4,
    disc { radius = 1, arc = {0, 90}, depth = 0.3, sides = 8, color = "green", glow = 0.35 },
    disc { at = {0, 0, -0.05}, radius = 0.45, arc = {0, 90}, depth = 0.32, sides = 4, color = "gold" } }
end

-- A quarter stone's outline, cut in the lid or the face of whatever holds one.
function quarterOutline(size)
  local r = size or 0.75
  local quarter = arc(r, 0, 90, -r * 0.47, -r * 0.47)
  table.insert(quarter, 1, {-r * 0.47, -r * 0.47})
  return stroke { points = quarter, closed = true, width = 0.12, color = "ink" }
end

-- Below the slots, behind a bar, the altar's rule: for each ball, the four slots drawn small with a stone in every one
-- that its laser needs, and above them, pointed to from the slots, the ball as it looks while it burns: its sign in the
-- red ring that it then wears, with its beam going out. A beam burns only when all of its slots are full: at the start
-- the sun burns on the one stone in slot 2, while the moon, which needs 1, 2 and 4, stays dark.
local ruleOf = { {"sun", {2}}, {"moon", {1, 2, 4}}, {"star", {3}}, {"eye", {1, 4}} }
local function ruleCell(sign, needs)
  local full = {}
  for _, n in ipairs(needs) do full[n] = true end
  return group {
    group { at = {-0.5, 0.5, 0},
      loop { radius = 0.36, sides = 14, width = 0.09, coat = 2, color = "red", glow = 0.8 },
      glyph { sign = sign, size = 0.48, color = "gold", glow = 0.3 },
      patch { points = {{0.42, 0.06}, {0.88, 0.06}, {0.88, 0.13}, {1.06, 0}, {0.88, -0.13}, {0.88, -0.06}, {0.42, -0.06}}, coat = 2, color = "red", glow = 0.8 } },
    -- From the slots up to the ball.
    stroke { at = {0, 0, -0.01}, points = {{-0.5, -0.16}, {-0.5, 0.06}}, width = 0.05, coat = 2, color = "pale" },
    patch { at = {0, 0, -0.01}, points = {{-0.6, 0.04}, {-0.5, 0.14}, {-0.4, 0.04}}, coat = 2, color = "pale" },
    stroke { at = {0, 0, -0.01}, points = {{-0.78, -0.18}, {0.78, -0.18}}, width = 0.04, coat = 2, color = "pale", tone = 0.8 },
    each(1, 4, function(k)
      local x = (k - 2.5) * 0.52
      return group { at = {x, -0.42, 0},
        loop { radius = 0.21, sides = 8, width = 0.07, color = "bronze" },
        full[k] and patch { points = {{-0.1, -0.1}, {-0.1, 0.12}, {0.0, 0.1}, {0.08, 0.04}, {0.12, -0.1}}, coat = 2, color = "green", glow = 0.35 } or nil }
    end) }
end

group { at = {-1.9, 0, -38}, turn = -8,
  -- The face runs further down towards the viewer than the slots need, to hold the rule. Any stone fits any slot.
  lectern { at = {0, 1.82 + 0.8 * math.cos(math.rad(58)), -0.93 + 0.8 * math.sin(math.rad(58))}, size = {10, 8.2},
            height = 1.82 + 0.8 * math.cos(math.rad(58)), slope = 58, face = "slate", group { at = {0, -0.3, 0},
    each(1, 4, function(i)
      local x = (i - 2.5) * 2.3
      return group {
        socket("laserKeySlot" .. i) { at = {x, 0.95, 0}, size = 1.7, corners = 16, from = "camMain", touch = 0.3 },
        laserKey("item_laserKeyPlaced" .. i, { at = {x - 0.4, 0.55, -0.2}, from = "camMain" }),
        glyph { at = {x, 2.15, -0.05}, sign = tostring(i), size = 0.7, color = "gold", glow = 0.3 },
      }
    end),
    box { at = {0, -0.42, -0.04}, size = {9.4, 0.12, 0.08}, color = "pale" },
    each(ruleOf, function(rule, i) return group { at = {(i - 2.5) * 2.45, -1.55, -0.05}, ruleCell(rule[1], rule[2]) } end),
    -- At the foot, the rule at work: with every slot full, all four balls burn at once.
    group { at = {0, -2.95, -0.05},
      each(1, 4, function(k)
        return group { at = {-3.3 + (k - 2.5) * 0.52, 0, 0},
          loop { radius = 0.21, sides = 8, width = 0.07, color = "bronze" },
          patch { points = {{-0.1, -0.1}, {-0.1, 0.12}, {0.0, 0.1}, {0.08, 0.04}, {0.12, -0.1}}, coat = 2, color = "green", glow = 0.35 } }
      end),
      stroke { at = {0, 0, -0.01}, points = {{-1.75, 0}, {-1.3, 0}}, width = 0.05, coat = 2, color = "pale" },
      patch { at = {0, 0, -0.01}, points = {{-1.2, 0}, {-1.32, 0.1}, {-1.32, -0.1}}, coat = 2, color = "pale" },
      each(ruleOf, function(rule, i)
        return group { at = {-0.5 + (i - 1) * 1.15, 0, 0},
          loop { radius = 0.3, sides = 14, width = 0.08, coat = 2, color = "red", glow = 0.8 },
          glyph { sign = rule[1], size = 0.4, color = "gold", glow = 0.3 },
          patch { points = {{0.34, 0.05}, {0.6, 0.05}, {0.6, 0.11}, {0.74, 0}, {0.6, -0.11}, {0.6, -0.05}, {0.34, -0.05}}, coat = 2, color = "red", glow = 0.8 } }
      end) } } },
}
view "camMain" { at = {-3, 8.4, -53}, look = {3, 3.2, -14} }

note "note1" { at = {5.4, 0.25, -41.2}, turn = {-85, 20, 0}, from = "camMain" }

jar "pot3" { at = {-9, 0, -33}, style = lowJar, shards = {"pot3_1", "pot3_2", "pot3_3"}, from = "camMain" }
jar "pot12" { at = {7, 0, -38}, style = lowJar, shards = {"pot12_1", "pot12_2", "pot12_3"}, from = "camMain" }
object "Cube" { at = {10, 0, -39}, block { size = {2.2, 2.2, 2.2}, color = "pale" } }
