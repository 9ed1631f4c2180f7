-- The second tower's terrace and the court of the gate beyond it. The crossbow on the terrace is aimed from the view
-- that rides its mount: its sight is set so that the target above the court's door sits in its ring when the bolt
-- will strike it. Its charging wheel, turned clockwise, draws the bow, and let go it shoots; a bolt that misses is
-- wound back by the reloading wheel at the terrace's edge. The bolt trails a cord that lies out behind it.
-- Once the target is struck the door sinks, and the walk leads over to the gate.

local h = 20

-- A winding wheel: gold rim, bronze spokes and a small turquoise knob, and round it a painted arrow that says which
-- way it goes, clockwise.
local function windingWheel(r)
  return {
    disc { radius = r, hole = r * 0.78, depth = 0.2, sides = 20, color = "gold" },
    disc { radius = r * 0.22, depth = 0.35, sides = 10, color = "bronze" },
    each(1, 4, function(i) return tube { path = {{0, 0, -0.1}, clock(i * 90, r * 0.8, -0.1)}, radius = 0.06, sides = 4, color = "bronze" } end),
    cylinder { at = {0, r * 0.9, -0.1}, turn = {-90, 0, 0}, radius = 0.12, height = 0.4, sides = 6, color = "turquoise" },
  }
end
-- Painted round a wheel, clockwise as the wheel must be wound, and as far round as it must go: nine tenths of a turn,
-- its head where the winding ends.
local function clockwiseArrow(r, size)
  return curvedArrow(r, 100, 100 + 0.9 * 360, {0, 0}, "red", size)
end
-- A slab of pictures, read from the left.
local function plaque(pictures)
  local n = #pictures
  return { block { at = {0, -0.35, 0.06}, size = {0.62 * n + 0.1, 0.7, 0.1}, color = "pale" },
           each(1, n, function(i) return group { at = {(i - (n + 1) / 2) * 0.62, 0, -0.01}, pictures[i] } end) }
end
local function target(size)
  return { glyph { sign = "circle", size = size, coat = 2, color = "red" }, glyph { sign = "dot", size = size * 0.35, coat = 2, color = "red" } }
end
-- A bolt in flight, pointing right: its shaft, its head and its feathers.
local function boltPicture(length, turn)
  local l = length / 2
  return group { turn = {0, 0, turn or 0},
    stroke { points = {{-l, 0}, {l - 0.08, 0}}, width = 0.05, coat = 2, color = "ink" },
    patch { points = {{l + 0.06, 0}, {l - 0.12, 0.08}, {l - 0.12, -0.08}}, coat = 2, color = "ink" },
    stroke { points = {{-l, 0}, {-l - 0.08, 0.08}}, width = 0.04, coat = 2, color = "ink" },
    stroke { points = {{-l, 0}, {-l - 0.08, -0.08}}, width = 0.04, coat = 2, color = "ink" } }
end
-- The crossbow seen from above, loaded: its bow, its string and the bolt on it, pointing right.
local function loadedPicture()
  return { stroke { points = arc(0.34, 20, 160, -0.2, 0), width = 0.05, coat = 2, color = "ink" },
           stroke { points = {{0.12, 0.32}, {-0.14, 0}, {0.12, -0.32}}, width = 0.03, coat = 2, color = "ink" },
           group { at = {0.04, 0, 0}, boltPicture(0.4) } }
end
-- Wound clockwise, the charger shoots the bolt along its red line to the target.
local function shootPlaque()
  return plaque {
    glyph { sign = "clockwise", size = 0.5, coat = 2, color = "red" },
    { boltPicture(0.34), each(0, 1, function(k) return stroke { points = {{0.24 + k * 0.1, 0}, {0.29 + k * 0.1, 0}}, width = 0.05, coat = 2, color = "red" } end) },
    target(0.5) }
end
-- After a bolt has flown past the target, the reloading wheel, wound clockwise, brings it back onto the bow.
local function reloadPlaque()
  return plaque {
    { group { at = {0.05, 0.05, 0}, target(0.36) }, group { at = {-0.02, -0.16, 0}, boltPicture(0.4, 20) } },
    glyph { sign = "clockwise", size = 0.5, coat = 2, color = "red" },
    loadedPicture() }
end
-- The view along the crossbow aims it, up and down and from side to side, until the target sits in the red ring.
local function fourWays(size)
  return each(0, 3, function(k)
    return group { at = clock(k * 90, size * 0.32), turn = {0, 0, -k * 90}, glyph { sign = "arrow", size = size * 0.38, coat = 2, color = "ink" } }
  end)
end
local function sightPicture()
  return { disc { radius = 0.24, hole = 0.19, depth = 0.02, sides = 16, color = "red" }, glyph { sign = "dot", size = 0.22, coat = 2, color = "red" } }
end
local function aimPlaque()
  return plaque { glyph { sign = "eye", size = 0.5, color = "ink" }, fourWays(0.54), sightPicture() }
end
-- The mount's pivot, and how far ahead of it the bolt's tip rests.
local pivot = {0, h + 3.5, 52.5}
local tipAhead = 3
-- The target stands straight ahead of the pivot, lifted over the door: the mount is aimed up by this much.
local targetAt = {0, h + 10.5, 75.1}

-- The terrace on its pier, and the walkway to the court.
block { at = {0, 0, 52}, size = {14, h, 8}, color = "stone" }
paving { at = {0, h + 0.05, 52}, size = {13.6, 7.6}, stone = 2.2 }
each({-1, 1}, function(side) return balustrade { at = {side * 6.8, h, 52}, turn = 90, length = 7.4, height = 2.6 } end)
block { at = {0, h - 1, 66}, size = {5, 1, 20}, color = "pale" }
each({60, 68}, function(z) return block { at = {0, 0, z}, size = {3.5, h - 1, 3}, color = "stone" } end)
each({-1, 1}, function(side) return block { at = {side * 2.3, h, 66}, size = {0.4, 1.2, 20}, color = "stone" } end)

view "camCrossbow" { at = {1.2, h + 7, 48.4}, look = {-0.6, h + 4.6, 64} }
view "camCrossbowMiddle" { at = {0, h + 11, 64}, look = {0, h + 6, 80} }
view "camCrossbowMiddle2" { at = {0, h + 7, 68}, look = {0, h + 6, 90} }
view "camCrossbowEnd" { at = {0, h + 7.5, 78.5}, look = {0, h + 6.5, 94} }

-- The crossbow. Its mount was set down facing back towards the tower, as the script takes it up and turns it round.
group { at = {0, h, 52.5},
  cylinder { radius = 1.4, height = 1, sides = 10, color = "dark" },
  cylinder { at = {0, 1, 0}, radius = 0.7, height = 2, sides = 8, color = "stone" } }
object "empCrossbowRotator" { at = pivot, turn = 180,
  object "crossbowRotator" {
    object "crossbowRotatorUpDown" {
      group { turn = 180,
        -- The stock, the sight and the bow's two arms.
        block { at = {0, -0.45, 0.4}, size = {0.7, 0.5, 4.2}, color = "wood" },
        box { at = {0, -0.55, -1.6}, size = {0.5, 0.7, 1}, color = "wood" },
        -- The sight: a red ring on a post. Seen from the view along the crossbow, the target fits the ring when the bolt
        -- will strike it.
        tube { path = {{0, -0.2, 3.3}, {0, 1.5, 3.3}}, radius = 0.05, sides = 5, color = "iron" },
        disc { at = {0, 1.95, 3.3}, radius = 0.46, hole = 0.38, depth = 0.06, sides = 20, color = "red", glow = 0.3 },
        object "bow" { at = {0, 0, 2.4}, turns = {0, -22, 0},
          tube { path = {{0, 0, 0}, {-1.2, 0, -0.25}, {-2.3, 0, -0.8}}, radii = {0.16, 0.12, 0.08}, sides = 6, color = "bronze" },
          tube { path = {{-2.3, 0, -0.8}, {0, 0, -1.6}}, radius = 0.03, sides = 4, color = "rope" } },
        object "bow2" { at = {0, 0, 2.4}, turns = {0, 22, 0},
          tube { path = {{0, 0, 0}, {1.2, 0, -0.25}, {2.3, 0, -0.8}}, radii = {0.16, 0.12, 0.08}, sides = 6, color = "bronze" },
          tube { path = {{2.3, 0, -0.8}, {0, 0, -1.6}}, radius = 0.03, sides = 4, color = "rope" } },
        -- The bolt, its tip at its origin and its up along the way it flies: drawn back a little while the charger is
        -- wound, and flown 8 ahead at half its run.
        object "crossbowArrow" { at = {0, 0, tipAhead}, turn = {90, 0, 0}, frames = 64,
          motion = function(t)
            local back = phase(t, 0, 0.18)
            local flown = phase(t, 0.18, 0.5)
            return {0, -1 * back + 9 * flown, 0}, {0, 0, 0}
          end,
          tube { path = {{0, 0, 0}, {0, -4.4, 0}}, radius = 0.07, sides = 5, color = "wood" },
          lathe { at = {0, -0.5, 0}, profile = {{0.16, 0}, {0, 0.5}}, sides = 5, color = "iron" } },
        -- The cord, coiled by the stock until it follows the bolt out.
        each(1, 25, function(k)
          local from = {0.55, -0.2, 0.6}
          local to = {0, 0, tipAhead + 8 - 3.7}
          local at = {from[1] + (to[1] - from[1]) * k / 26, from[2] + (to[2] - from[2]) * k / 26, from[3] + (to[3] - from[3]) * k / 26}
          local name = "arrowpiece" .. (k < 4 and k or k + 1)
          return object(name) { at = from, frames = 32,
            motion = function(t)
              local out = phase(t, 0.18, 0.5)
              return {(at[1] - from[1]) * out, (at[2] - from[2]) * out, (at[3] - from[3]) * out}, {0, 0, 0}
            end,
            ball { radius = 0.09, sides = 5, color = "rope" } }
        end),
        -- The charging wheel behind the bow, turned clockwise as the finger goes round it.
        -- It leans back towards the view along the crossbow, so that it is seen face on.
        object "crossbowArrowCharger" { at = {1.1, 0.35, 1.5}, turn = {24, 12, 0}, turns = {0, 0, -360}, frames = 48,
          from = "camCrossbowLook", windingWheel(0.62) },
        group { at = {1.1, 0.35, 1.5}, turn = {24, 12, 0}, group { at = {0, 0, 0.1}, clockwiseArrow(0.8, 1.1) } },
        view "camCrossbowLook" { at = {0, 2.6, -3.5}, look = {0, 2.6, 10} },
        -- The sighting cord: a dashed red line from the bolt's tip to where it will fly, so that the aim can be read
        -- from beside the crossbow as well as along it.
        each(0, 8, function(k)
          return tube { path = {{0, 0, tipAhead + 0.6 + k * 2.2}, {0, 0, tipAhead + 1.7 + k * 2.2}}, radius = 0.08, sides = 4,
                        color = "red", glow = 0.5 }
        end),
        -- How to shoot, by the charging wheel: wind it round, and the bolt flies to the target.
        group { at = {1.25, 1.45, 1.55}, turn = {24, 12, 0}, scale = 0.9, shootPlaque() },
        -- How to aim, on the other side: look along it, every way, until the target sits in the ring.
        group { at = {-1.25, 1.45, 1.55}, turn = {24, -12, 0}, scale = 0.9, aimPlaque() },
      } } } }

-- The reloading wheel on the terrace's parapet before the crossbow, and the view down onto it.
object "empCrossbowPuller" { at = {-2.3, h + 2.2, 55.2},
  object "crossbowPuller" { turns = {0, 0, -360}, frames = 48, from = {"camCrossbowDown", "camCrossbow"},
    windingWheel(0.9) },
  group { at = {0, 0, 0.1}, clockwiseArrow(1.1, 1.4) },
  -- Wound round, it draws a bolt that missed back to the bow.
  group { at = {0, 1.55, 0}, turn = {-20, 0, 0}, reloadPlaque() } }
block { at = {-2.3, h, 55.8}, size = {2.2, 1.6, 1}, color = "pale" }
zoom "crossbowDownZoom" { at = {-2.3, h + 2.2, 55}, size = {2.4, 2.4, 1.6}, from = {"camCrossbowLook", "camCrossbow"} }
view "camCrossbowDown" { at = {-1.3, h + 6.2, 48.2}, look = {-2.1, h + 2.4, 55.2} }
zoom "mainCrossbowZoom" { at = {0.4, h + 3.4, 52.3}, size = {2.4, 2.6, 5}, from = {"camCrossbow", "camCrossbowDown"} }
zoom "overCrossbowWalkZoom" { at = {0, h + 4.5, 71}, size = {6, 9, 10}, from = "camCrossbowLook" }

-- The court of the gate, on a crag in the water.
island { at = {0, -0.3, 88}, size = {34, 34}, depth = 4, squareness = 6, growth = 0.2, surface = "sand" }
crag { at = {0, -1, 88}, size = {30, h - 0.5, 28}, cap = "sand", color = "rock" }
block { at = {0, h - 1, 88}, size = {25, 1, 25.4}, color = "pale" }
paving { at = {0, h + 0.05, 88}, size = {23.6, 24}, worn = 0.15 }
wall { at = {0, h, 75.9}, size = {25, 14, 1.2}, openings = {{6, 9}} }
group { at = {-12, h, 88}, turn = 90, wall { size = {25.4, 6, 1.2} } }
group { at = {12, h, 88}, turn = 90, wall { size = {25.4, 6, 1.2} } }
wall { at = {0, h, 100.4}, size = {25, 2.4, 1.2} }
each({-1, 1}, function(side) return sandDrift { at = {side * 7, h, 76.7}, turn = 180, length = 7, height = 1, reach = 2 } end)
sandDrift { at = {-11.2, h, 88}, turn = 90, length = 16, height = 1.2, reach = 2.4 }

object "empDoorPortal" { at = {0, h, 75.9},
  object "doorPortal" { slides = {0, -9.3, 0}, eased = true,
    block { at = {0, 0, 0}, size = {6, 9, 0.9}, color = "dark", tone = 1.2 },
    group { at = {0, 4.5, -0.46}, frame { size = {5, 8}, width = 0.3, depth = 0.12, color = "trim" } } } }
-- The lock that the bolt must strike, high on the wall over the door.
object "Target" { at = {targetAt[1], targetAt[2], targetAt[3] - 0.05}, solid = true,
  disc { radius = 1.5, depth = 0.3, sides = 20, color = "pale" },
  disc { at = {0, 0, -0.3}, radius = 1.1, hole = 0.7, depth = 0.1, sides = 20, color = "red" },
  disc { at = {0, 0, -0.3}, radius = 0.4, depth = 0.12, sides = 12, color = "red" } }

-- The gate at the court's far end, over the low back wall and the dunes.
gatePortal { at = {0, h, 94}, gate = "Gate", target = "PortalKeyHitZoom", placed = "item_portalKeyPlaced", camera = "camCrossbowEnd",
             energyFrom = "camCrossbowEnd" }
pillar { at = {-3.9, h, 91}, size = {1.8, 3, 1.8}, color = "pale" }
blockItem("item_keyPiece5", { at = {-3.9, h + 3.5, 91}, turn = 25, from = "camCrossbowEnd" })
jar "pot70" { at = {5, h, 89}, shards = {"pot70_1", "pot70_2", "pot70_3"}, from = "camCrossbowEnd" }
