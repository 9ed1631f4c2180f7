-- A formal garden. Its avenue runs between two old trees, past the panel with the handle, to a temple that stands in a
-- shaft and rises out of it floor by floor.

theme "garden" { shadowMin = {-70, -10, -100}, shadowMax = {70, 70, 70} }

include "levels/113/amphorae"
include "levels/113/temple"

-- The garden ------------------------------------------------------------------------------------------------------------

horizon { at = {0, -1.2, 0}, floor = "ground", height = 110, peak = "white" }
island "Plane" { at = {0, 0, -20}, size = {150, 190}, depth = 2, squareness = 5, growth = 0.6, rings = 4 }
crag "BigCliff0" { at = {-74, -2, 92}, size = {60, 62, 50} }
crag "BigCliff1" { at = {6, -2, 136}, size = {90, 78, 56} }
crag "BigCliff2" { at = {80, -2, 88}, size = {56, 54, 50} }
waterfall { at = {22, 60, 112}, size = {9, 62} }

-- A slab under the avenue and the shaft, never seen, hides the temple's sunken floors from the garden's views.
group { color = "soil", raw { { kind = "box", unseen = true, at = {0, -0.7, -21}, size = {60, 0.2, 90} } } }

-- The mouth of the shaft.
object "Cube" { block { size = {40, 0.1, 48}, bevel = 0, color = "slate" },
  flat { frame { size = {38.6, 46.6}, width = 1.6, depth = 0.36, color = "pale" } } }

local hedge = piece({ length = 10 }, function(o)
  return block { size = {2.4, 2.8, o.length}, bevel = 0.5, color = "leaf", top = "leafLight", mottle = 0.07, shade = 0.35 }
end)

local pool = piece({ size = {9, 18} }, function(o)
  return { flat { frame { size = o.size, width = 0.8, depth = 0.8, color = "pale" }, patch { points = rectangle(o.size[1], o.size[2]), color = "water" } },
           water { at = {0, 0.5, 0}, size = o.size },
           each(1, 6, function()
             return group { at = {jitter(o.size[1] / 2 - 1), 0.52, jitter(o.size[2] / 2 - 1)}, cylinder { radius = 0.8, height = 0.06, sides = 7, color = "leafLight" },
                            chance(0.5) and cylinder { radius = 0.15, height = 0.4, taper = 3, sides = 6, color = "blossom" } }
           end),
           group { at = {0, 0.5, 0}, lathe { sides = 10, color = "pale", profile = {{0.9, 0}, {0.4, 1}, {0.4, 2.4}, {2, 3.2}, {0, 3}} },
                   group { at = {0, 3.2, 0}, components = { import("kit/particles").fountain {} } } } }
end)

paving { at = {0, 0, -63}, size = {8, 56}, stone = 4 }
paving { at = {0, 0, -30}, size = {44, 10} }
each({-1, 1}, function(side)
  local function across(x, z) return {side * x, 0, z} end
  return {
    pool { at = across(19, -49) },
    hedge { at = across(12, -48), length = 20 }, hedge { at = across(20, -62), turn = 90, length = 15 },
    meadow { at = across(8.5, -72), size = {8, 12}, count = 22, blossoms = {"blossom", "white", "violet", "red"} },
    each(0, 5, function(i) return flowers { at = across(4.9, -75 + i * 3), count = 5, color = i % 2 == 0 and "red" or "white" } end),
    statue { at = across(15, -28.5), height = 9 },
    -- With a gap, through which the sun reaches the amphorae.
    grove { points = each(0, 5, function(i) return i ~= 3 and {side * 28, -62 + i * 17, 25 + i % 2 * 4} end) },
    grove { kind = "round", leaves = "blossom", detail = 0, points = {{side * 40, -36, 25}, {side * 38, 14, 28}, {side * 16, 40, 32}} },
    grove { kind = "round", detail = 0, points = {{side * 54, -14, 30}, {side * 50, -56, 26}} },
  }
end)
view "camMain" { at = {0, 9, -84}, look = {0, 8.5, -22} }
view "camCinemaTemple" { at = {-22, 16, -70}, look = {0, 14, 0} }

-- An old tree with a bronze collar low on its trunk, below the panel as the avenue sees it, which turns. The collar
-- keeps its keyhole just round its left side, where a sliver of it shows past the edge, and the arrow across its front
-- is as long on the screen as the pull to the right that brings the keyhole to the front. The collar's front keeps up
-- with the finger. It turns no further than half its way, where the keyhole stands at the front again, so that it can
-- always be reached.
local girth, collar, collarLow, collarHigh = 1.7, 2.05, 1.1, 3.7
local keyholeRound, band = 74, (collarLow + collarHigh) / 2
-- Round the collar from its front, positive to the right.
local function round(angle, radius, y) return {radius * sin(angle), y, -radius * cos(angle)} end

local function collarLooks()
  local ribs = each(0, 23, function(i)
    local angle = i * 15
    return math.abs(angle - keyholeRound) > 24 and each({collarLow + 0.45, collarHigh - 0.45}, function(y)
      return group { turn = angle, box { at = {0, y, -collar - 0.03}, size = {0.2, 0.45, 0.12}, color = "bronze", tone = 0.8 } }
    end)
  end)
  local tail, head = -42, 24
  return {
    lathe { sides = 16, color = "bronze", mottle = 0.05, profile = {{0, collarLow}, {collar, collarLow}, {collar, collarHigh}, {0, collarHigh}} },
    each({collarLow, collarHigh - 0.2}, function(y) return cylinder { at = {0, y, 0}, radius = collar + 0.08, height = 0.2, sides = 16, color = "gold" } end),
    ribs,
    -- The shaft is a strip round the collar; the head is flat, as the sign of an arrow.
    lathe { sides = 10, arc = {180 - head, 180 - tail}, color = "pale", glow = 0.2,
            profile = {{collar + 0.06, band - 0.17}, {collar + 0.06, band + 0.17}} },
    group { turn = -head, prism { at = {0, band, -collar - 0.06}, depth = 0.06, color = "pale", glow = 0.2,
                                  points = {{-0.02, 0.42}, {0.6, 0}, {-0.02, -0.42}} } },
  }
end

local function oldTree(name, side, number)
  -- Each faces the avenue's viewpoint, 21 before it.
  local at, facing = {side * 7, 0, -63}, side * math.deg(math.atan(7, 21))
  return {
    -- The tree stands still.
    group { at = at, turn = facing,
      lathe { sides = 10, turn = 18, color = "bark", mottle = 0.08, shade = 0.2,
              profile = {{2.5, 0}, {1.9, 1}, {girth, 3}, {girth, 10}, {1.3, 17}, {1.5, 21}, {0, 23}} },
      each(0, 4, function(i)
        local tip = {5 * sin(i * 72), 24 + i % 2 * 2.5, 5 * cos(i * 72)}
        return { tube { path = {{0, 17, 0}, space.scaled(tip, {0.7, 0.87, 0.7}), tip}, radii = {0.9, 0.55, 0.3}, sides = 5, color = "bark" },
                 lump { at = tip, size = {9, 6.5, 9}, detail = 1, rough = 0.11, color = "blossom", tone = 1 - i % 2 * 0.08, mottle = 0.06, shade = 0.2 } }
      end) },
    -- Pulled to the right, its front goes with the finger.
    object("tree" .. name) { at = at, turn = facing, turns = -2 * (360 + keyholeRound), frames = 288,
      collarLooks(),
      zoom("collider" .. name) { at = {0, band, 0}, size = {4.4, collarHigh - collarLow + 0.4, 4.4}, forward = "tree" .. name, from = "camMain" },
      group { turn = keyholeRound,
        -- A gold rim, which catches the eye at the edge.
        disc { at = {0, band, -collar - 0.02}, radius = 0.84, hole = 0.6, depth = 0.2, color = "gold" },
        socket("keyTarget0" .. number) { at = {0, band, -collar - 0.02}, size = 1.2, sign = "key", touch = 0.4, from = "camMain",
          key("keyPlaced0" .. number) { at = {0, 0.1, -0.35}, scale = 0.6 } } },
    },
  }
end
oldTree("Right", 1, 3)
oldTree("Left", -1, 4)

-- The lid of a little shrine, in the avenue before the old trees. A groove runs to it from the foot of each, and ends
-- at a key cut into the lid: a key in both trees raises it.
local lidZ, lidSize = -66.5, {4.2, 3}
object "note3Area" { at = {0, -4.2, lidZ}, slides = {0, 4.2, 0}, eased = true,
  block { size = {2.4, 1.4, 2.4}, color = "stone" },
  each({{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}, function(corner) return cylinder { at = {corner[1], 1.4, corner[2]}, radius = 0.16, height = 2.7, sides = 6, color = "gold" } end),
  block { at = {0, 4.05, 0}, size = {lidSize[1], 0.4, lidSize[2]}, color = "pale" },
  flat { at = {0, 4.45, 0}, frame { size = {lidSize[1] - 0.3, lidSize[2] - 0.3}, width = 0.2, depth = 0.05, color = "trim" },
    glyph { sign = "page", size = 1.3, color = "trim" },
    each({-1, 1}, function(side) return glyph { at = {side * 1.35, 0, 0}, turn = {0, 0, side * 90}, sign = "key", size = 1.1, weight = 0.16, color = "trim" } end) },
  note "note3" { at = {0, 2.5, -0.6}, turn = {15, 0, 0}, scale = 0.85, from = "camMain" },
}
each({-1, 1}, function(side)
  local root, lid = {side * 4.7, -63.6}, {side * (lidSize[1] / 2 + 0.05), lidZ}
  return flat { at = {0, 0.13, 0}, stroke { points = {root, lid}, width = 0.4, color = "trim" } }
end)

-- The panel -------------------------------------------------------------------------------------------------------------

local trackX, trackHalf, panelSize = 2.2, 2.1, {7.2, 7}

-- A bolt across the handle's track, and the keyholes that draw it, all on one line. It bears the stop that it bars.
-- Where a line has two keyholes a plus stands between them: that bolt wants both keys at once.
local function bolt(number, y, keyholes)
  return {
    stroke { points = {{keyholes[1].x, y}, {trackX, y}}, width = 0.22, color = "gold" },
    plate("PanelLock" .. number) { at = {trackX - 1.6, y, 0}, size = {1.5, 0.5}, depth = 0.4, color = "red", slides = {1.6, 0, 0},
      glyph { at = {0, 0, -0.42}, sign = number + 1, size = 0.42, weight = 0.16, color = "pale" } },
    each(keyholes, function(hole)
      return socket("keyTarget0" .. hole.number) { at = {hole.x, y, 0}, size = 1, sign = "key", touch = 0.1, from = "cam_zoomPanel",
        key("keyPlaced0" .. hole.number) { at = {0, 0.05, -0.35}, scale = 0.56 } }
    end),
    #keyholes > 1 and group { at = {(keyholes[1].x + keyholes[2].x) / 2, y, -0.03},
      glyph { at = {0, 0, -0.02}, sign = "plus", size = 0.6, weight = 0.2, coat = 2, color = "pale" } },
  }
end

-- Along the foot of the board: a finger on a keyhole that holds a key, and the key back in a ring of the bag.
local function takeBack(y)
  local radius = 0.42
  local function ring(x, dashed)
    return group { at = {x, y, -0.02},
      dashed and each(0, 7, function(i) return stroke { points = arc(radius, i * 45 + 8, i * 45 + 34), width = 0.07, color = "pale" } end)
             or stroke { points = arc(radius, 0, 360), width = 0.09, closed = true, color = "pale" },
      glyph { turn = {0, 0, -30}, sign = "key", size = 0.56, color = "pale" } }
  end
  return { ring(-2.5), glyph { at = {-2.16, y - 0.6, -0.04}, sign = "hand", size = 0.6, coat = 2, color = "pale" },
           group { at = {-1.45, y, -0.02}, turn = {0, 0, -90}, glyph { sign = "arrow", size = 0.5, color = "pale" } },
           ring(-0.7, true) }
end

-- The board's lines stand a little above its middle, to leave the foot for the sign of taking a key back.
local lines = 0.35
group { at = {5.2, 0, -46},
  object "MainPanelPedastal" { cylinder { radius = 4.4, height = 0.3, sides = 16, bevel = 0.1, color = "stone" },
    lectern "MainPanel" { at = {0, 4.2, 0}, size = panelSize, height = 4.2, slope = 32,
      track { at = {trackX, lines - trackHalf, 0}, to = {0, 2 * trackHalf}, stops = 3, width = 0.26 },
      each(1, 3, function(floor) return glyph { at = {trackX + 1, lines + (floor - 2) * trackHalf, 0}, sign = floor, size = 0.65, color = "pale" } end),
      bolt(1, lines - trackHalf / 2, {{ number = 2, x = -1.5 }}),
      bolt(2, lines + trackHalf / 2, {{ number = 0, x = -2.5 }, { number = 1, x = -0.5 }}),
      takeBack(-2.15),
      slider "handle00" { at = {trackX, lines + trackHalf, 0}, size = 1.2, slides = {0, -2 * trackHalf, 0}, from = "cam_zoomPanel" } } },
  zoom "zoomPanel" { at = {0, 3.4, -1}, size = {8.4, 7, 3}, from = "camMain" },
  view "cam_zoomPanel" { at = {0, 8.6, -10.6}, look = {0, 6.6, 0} },
}

spade "SpadeInventory" { at = {0, -8, -60} }
