-- The towers in the green water. From the sandbank in the south a causeway, raised by the handle board on its left,
-- leads to the island of the main tower. Stairs climb the main tower's outside to three landings, west, north and east,
-- each facing a tower of its own across the water; each tower's drawbridge is lowered by a pattern of blocks put into
-- the board of seven slots at the main tower's foot. The first tower (west) holds a board of four rails, the second
-- (north) a board of two rings and the crossbow on its terrace, the third (east) the column of the portal key. Beyond
-- the second tower's terrace lies the walled court of the gate.

theme "oasis" { sun = {200, 60} }

-- What the player carries: a block of turquoise stone with a gold sun, and the portal key.
blockPose = {0, 0, -0.05, -155.1, -106.6, -18.2, 17}
function blockLooks(glow)
  return { block { at = {0, -0.42, 0}, size = {0.84, 0.84, 0.84}, bevel = 0.1, color = "turquoise", glow = glow },
           glyph { at = {0, 0, -0.43}, sign = "sun", size = 0.55, coat = 2, color = "gold", glow = 0.3 } }
end
-- A block placed in a slot takes only the presses on itself, not its neighbours'.
function placedBlock(name, o)
  o.touch = 0.05
  return blockItem(name, o)
end
function blockItem(name, o)
  return item(name) { at = o.at, turn = o.turn, pose = blockPose, from = o.from, alike = "block", touch = o.touch, blockLooks(o.glow) }
end

-- The seven slots of a board: three above, four below, numbered from the top left. The same layout, small, is how the
-- boards' patterns are drawn.
function slotAt(i, step)
  step = step or 1.15
  if i <= 3 then return {(i - 2) * step, step * 0.6, 0} end
  return {(i - 5.5) * step, -step * 0.6, 0}
end
-- A pattern of filled slots as gold dots, the others dark.
function slotPattern(filled, step)
  local on = {}
  for _, i in ipairs(filled) do on[i] = true end
  return each(1, 7, function(i)
    return plate { at = slotAt(i, step), points = regular(12, step * 0.36), depth = 0.1, bevel = 0.04,
                   color = on[i] and "gold" or "slate", glow = on[i] and 0.45 or 0 }
  end)
end
-- A bridge's lamp on the board: a dark cup, and the gold sun lit in it once the bridge is down.
function boardLamp(lit)
  if lit then
    return { disc { at = {0, 0, -0.16}, radius = 0.36, depth = 0.1, sides = 12, color = "gold", glow = 0.6 },
             glyph { at = {0, 0, -0.22}, sign = "sun", size = 0.5, coat = 2, color = "trim" } }
  end
  return { disc { radius = 0.44, hole = 0.36, depth = 0.14, sides = 12, color = "dark" },
           disc { at = {0, 0, 0.02}, radius = 0.37, depth = 0.05, sides = 12, color = "black" } }
end
-- Where the lamp of bridge n stands, in the world: at the end of its row of the board's legend.
function boardLampAt(n)
  return {4.5 + 2.35, ({7.9, 6.6, 5.3})[n], -17 - 0.3}
end
-- The three patterns: the bridge of the first tower, of the second and of the third.
bridgePatterns = { {1}, {3, 5, 6}, {2, 4} }

-- The world around ---------------------------------------------------------------------------------------------------

horizon { at = {0, -20, 0}, floor = "sand", dunes = true, hills = 14, distance = 420, height = 60 }
pyramid { at = {-160, -1, 230}, size = {70, 42}, steps = 6 }
pyramid { at = {190, -1, 150}, size = {50, 30}, steps = 5 }
water { at = {0, -0.6, 10}, size = {220, 240} }
dune { at = {-70, -1, -110}, size = {70, 9, 30} }
dune { at = {80, -1, -95}, size = {70, 8, 30} }
dune { at = {-95, -1, 40}, size = {40, 7, 60} }
dune { at = {100, -1, 60}, size = {40, 8, 70} }

-- The sandbank of the start --------------------------------------------------------------------------------------------

island { at = {0, -0.3, -77}, size = {64, 50}, depth = 4, squareness = 5, growth = 0.3, surface = "sand" }
paving { at = {0, 0.05, -68}, size = {30, 22}, worn = 0.2 }
tree { at = {-17, 0, -86}, height = 17 }
tree { at = {18, 0, -84}, height = 19 }
tree { at = {-26, 0, -62}, height = 14 }
tree { at = {27, 0, -64}, height = 15 }

view "camMain" { at = {0, 9.5, -98}, look = {0, 9, -50} }
-- In the middle of the sandbank, where one may look about.
view "camStartMiddle" { at = {0, 7, -60}, look = {0, 6, -40} }
zoom "startZoom" { at = {0, 1.5, -61}, size = {5, 3, 5}, from = "camMain" }

include "levels/27/boards"

-- The causeway that the board raises out of the water.
view "cambridgeStart" { at = {0, 8, -58}, look = {0, 6, -20} }
view "camPuzzle1Action" { at = {-18, 12, -56}, look = {0, 0, -38} }
zoom "bridgeZoom" { at = {0, 2, -54}, size = {8, 4, 5}, from = "camMain" }
object "empBridgeStart" { at = {0, 0, -38},
  object "bridgeStart" { at = {0, -3.4, 0}, slides = {0, 3.4, 0}, eased = true,
    block { at = {0, -1.2, 0}, size = {7, 1.2, 29}, color = "pale" },
    each({-11, -3.5, 4, 11.5}, function(z) return block { at = {0, -5, z}, size = {5, 3.8, 2.4}, color = "stone" } end),
    each({-1, 1}, function(side) return block { at = {side * 3.2, 0, 0}, size = {0.6, 0.6, 29}, color = "stone" } end) } }
zoom "bridgeStartAcrossZoom" { at = {0, 2, -38}, size = {7, 4, 26}, from = "cambridgeStart" }

-- Broken pieces of an old pot at the water's edge.
each({1, 2, 3}, function(i)
  return object("pot41_" .. i) { at = {12 + i * 0.8, 0.1, -57 + (i % 2) * 0.7}, turn = {80, 50 * i, 0},
    disc { radius = 0.55, arc = {0, 100}, depth = 0.12, color = "clay" } }
end)
jar "pot47" { at = {-6.5, 0, -77}, shards = {"pot47_1", "pot47_2", "pot47_3"}, from = "camMain" }
jar "pot67" { at = {7, 0, -78}, shards = {"pot67_1", "pot67_2", "pot67_3"}, from = "camMain" }
jar "pot43" { at = {-4.5, 0, -58}, shards = {"pot43_1", "pot43_2", "pot43_3"}, from = {"camMain", "camStartMiddle"} }
lectern { at = {2.5, 0, -83}, size = {2.4, 2.2}, height = 2.6, slope = 45, face = "pale",
  note "note1" { at = {0, 0, -0.1}, scale = 0.8, from = "camMain" } }

include "levels/27/main_tower"
include "levels/27/towers"
include "levels/27/crossbow"

-- Nothing anyone sees.
object "Cube" { at = {0, -6, -30} }
