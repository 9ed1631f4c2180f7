-- The central yard behind the front wall: the four turning columns in its middle, the side temple to the west, the
-- door of two handles to the east. The first temple closes it to the north, and stairs climb east along its front to
-- the terrace.

-- Big stones: the monastery is built of long blocks, and its floors of wide slabs.
local kitWall, kitPaving = wall, paving
local function wall(o) o.course = o.course or 6; return kitWall(o) end
local function paving(o) o.stone = math.max(o.stone or 4, 7); return kitPaving(o) end

local parts = include "levels/52/parts"

local yard = {0, 0, -62}

group {
  box { at = {0, -1, -60}, size = {100, 2, 80}, color = "rock", top = "snow" },
  object "Plane" { at = {0, 0, -60}, box { at = {0, 0.02, 0}, size = {36, 0.1, 50}, color = "paving", top = "snow" } },
  wall { at = {-50, 0, -88}, turn = 90, size = {24, 14, 3} },
  wall { at = {-50, 0, -32}, turn = 90, size = {24, 14, 3} },
  wall { at = {50, 0, -88}, turn = 90, size = {24, 14, 3} },
  wall { at = {50, 0, -32}, turn = 90, size = {24, 14, 3} },
  each({{-40, -50}, {38, -84}, {-36, -28}, {26, -46}}, function(d) return drift { at = {d[1], 0.2, d[2]}, size = {7, 1.6, 4} } end),
}
view "camCentral" { at = {0, 15, -88}, look = {0, 5, -50} }
view "camCourt" { at = {-30, 22, -96}, look = {0, 4, -50} }
zoom "centerZoom" { at = {0, 4, -60}, size = {1, 1, 1} }

-- A seated guardian watches the columns.
statue "Buddha_Statue" { at = {-22, 0, -44}, turn = 140, height = 10 }
each({{38, -46, 20}, {-38, -84, -15}}, function(b) return iceBlock { at = {b[1], 0, b[2]}, turn = b[3], size = {5, 5, 5} } end)

-- The four columns ----------------------------------------------------------------------------------------------------

-- Each column shows a gold sun on one face; the stele before them shows all four suns turned to the front.
local columnStarts = {0.25, 0, 0.75, 0.5}
group { at = yard,
  cylinder { radius = 12, height = 0.6, sides = 24, color = "stone", top = "snow" },
  -- The stele: four columns seen from above, each with its sun on the same side.
  group { at = {0, 0, -9.5},
    stele { size = {9, 4.2, 0.8} },
    group { at = {0, 2.3, -0.45},
      each(1, 4, function(i)
        local x = (i - 2.5) * 2
        return { patch { at = {x, 0.2, 0}, points = rectangle(1.4, 1.4, 0.15), color = "pale" },
                 glyph { at = {x, -0.75, -0.01}, sign = "sun", size = 0.6, color = "gold", glow = 0.3 } }
      end),
      glyph { at = {0, -1.55, -0.01}, sign = "equals", size = 0.6, color = "gold" } } },
}
object "empBoxes" { at = {yard[1], 0.6, yard[3]}, motion = function(t) return {0, 0.05 * sin(360 * t), 0}, {0, 0, 0} end, frames = 24,
  each(1, 4, function(i)
    local x = (i - 2.5) * 4.2
    return object("column" .. i) { at = {x, 0, 0}, turns = {0, 360, 0}, frames = 96, from = "camColumn", touch = 0.1,
      block { size = {2.4, 8, 2.4}, color = "pale", top = "snow" },
      block { at = {0, 8, 0}, size = {3, 0.8, 3}, color = "stone", top = "snow" },
      -- Held, a column turns so that its faces pass to the left, a quarter in a little over a second. The sun is on
      -- one face; each other face shows, in chevrons to the left, how many quarters it is from the sun. Every face has,
      -- where the finger goes, the hourglass of holding and a long arrow the way the face goes while it is held.
      each(0, 3, function(k)
        return group { turn = 90 * k,
          k == 0 and glyph { at = {0, 5.4, -1.22}, sign = "sun", size = 1.5, color = "gold", glow = 0.4 }
            or each(1, k, function(j) return glyph { at = {(j - (k + 1) / 2) * 0.62, 5.4, -1.22}, turn = {0, 0, 90}, sign = "chevron", size = 0.9, weight = 0.16, color = "gold", glow = 0.4 } end),
          group { at = {0, 3.0, -1.22},
            glyph { at = {0.8, 0, 0}, sign = "hourglass", size = 0.75, weight = 0.15, color = "turquoise", glow = 0.3 },
            stroke { points = {{0.36, 0}, {-0.8, 0}}, width = 0.2, color = "turquoise", glow = 0.3 },
            patch { points = {{-1.12, 0}, {-0.74, 0.3}, {-0.74, -0.3}}, color = "turquoise", glow = 0.3 } } }
      end) }
  end) }
zoom "columnCenterZoom" { at = {yard[1], 4.5, yard[3]}, size = {18, 9, 5}, from = "camCentral" }
object "empCamCenter" { at = {yard[1], 5, yard[3]},
  view "camColumn" { at = {0, 3, -20}, look = {0, 0, 0} } }

-- The side temple, to the west ----------------------------------------------------------------------------------------

-- Written facing +z and turned to face the yard: its front is on the yard's west wall.
group { at = {-50, 0, -60}, turn = -90,
  wall { size = {30, 16, 3}, openings = {{8, 10}} },
  doorway { opening = {8, 10}, depth = 4, sign = "triangle" },
  wall { at = {-15, 0, 16}, turn = 90, size = {32, 16, 2}, openings = {{6, 6, x = -8, y = 3}} },
  wall { at = {15, 0, 16}, turn = 90, size = {32, 16, 2}, openings = {{8, 10, x = -6}} },
  wall { at = {0, 0, 32}, size = {30, 16, 2} },
  paving { at = {0, 0.04, 16}, size = {28, 30}, stone = 4 },
  icicles { at = {-4, 10.8, -2.2}, length = 8, size = 0.8 },
  -- The socket for the triangle, beside the door.
  group { at = {7.5, 5, -1.7}, socket "triPlace" { size = 2.2, corners = 3, sign = "triangle", from = "camTempleSideFront", touch = 0.4 },
    item "triPlaced" { pose = {-0.114, -0.12, 0.033, 16.53, -89.025, -133.292, 20}, at = {0, 0, -0.2},
      plate { points = {{-0.9, -0.7}, {0, 0.85}, {0.9, -0.7}}, depth = 0.3, bevel = 0.06, color = "gold", glow = 0.3 } } },
  door "doorTempleSide1" { size = {8, 10, 1}, slides = {0, 10.2, 0}, sign = "triangle" },
  zoom "templeSideInZoom" { at = {0, 5, 0}, size = {8, 10, 2}, from = "camTempleSideFront" },
  view "camTempleSideFront" { at = {4, 7, -20}, look = {2, 5.5, 0} },
  view "camTempleSideVia1" { at = {-2, 8, -40}, look = {0, 6, 0} },
  view "camTempleSideVia2" { at = {0, 7, -30}, look = {2, 6, 0} },
  view "camTempleInsideSmall" { at = {0, 7, 3}, look = {0, 5, 28} },
  view "camSmallLeftInside" { at = {-6, 7, 6}, look = {-14, 5, 20} },
  -- The windows in the south wall, with the first note on their sill.
  group { at = {-13.8, 0, 24}, turn = -90,
    box { at = {0, 2.4, 0.3}, size = {7, 0.6, 1.6}, color = "pale", top = "snow" },
    note "note1" { at = {-1, 3.9, 0.2}, turn = {-15, 0, 0}, scale = 1.1, from = "camWindowsInside" },
    jar "pot11" { at = {2.2, 0, -1.6}, shards = {"pot11_1", "pot11_2", "pot11_3"}, from = "camWindowsInside" } },
  zoom "templeSideWindowsZoom" { at = {-13, 5, 24}, size = {3, 7, 8}, from = "camTempleInsideSmall" },
  view "camWindowsInside" { at = {-3, 6.5, 22}, look = {-14, 4, 24} },
  -- The board on the west wall: three pieces of a bar and two of another, to be let down onto their rows.
  parts.dropBoard { name = "p3Holder", at = {0, 0, 30.6}, step = 1.4, from = "camPuzzle3", cells = "empP3_",
    cell = function(r, c) return 3 * r + c + 1 end, reset = "p3reset", cover = "reset3Hider",
    layout = { "SSB", "SMR", "BSS", "LLR", "SSS", "BSS" },
    goal = { "..B", "...", "B..", "...", "LMR", "BLR" },
    supports = { "p3Dropper1", "p3Dropper2", "p3Dropper3", "p3Dropper4", "p3Dropper5", "p3Dropper6", "p3Dropper7", "p3Dropper8", "p3Dropper9", "p3Dropper10" },
    pieces = { "p3Solution5", "p3Solution1", "p3Solution2", "p3Solution3", "p3Solution4" },
    -- It lifts the door of waves in the north wall.
    extra = parts.opens(13.6, 2.6, {
      patch { at = {-0.6, 0, 0}, points = rectangle(1.4, 1.9), color = "dark", tone = 1.25 },
      glyph { at = {-0.6, 0.2, -0.01}, sign = "waves", size = 0.7, color = "pale" },
      glyph { at = {0.9, 0, -0.01}, sign = "arrow", size = 1, color = "gold", glow = 0.3 } }) },
  zoom "puzzle3Zoom" { at = {0, 6, 30}, size = {14, 12, 2}, from = "camTempleInsideSmall" },
  view "camPuzzle3" { at = {2.3, 6.6, 16.5}, look = {2.3, 6.4, 31} },
  -- The door to the walkways, in the north wall.
  door "doorTempleSideInterior" { at = {14.6, 0, 22}, turn = 90, size = {8, 10, 1}, slides = {0, 10.2, 0}, sign = "waves" },
  view "camPuzzle3Action" { at = {-2, 8, 10}, look = {14, 5, 22} },
  zoom "walkway1Zoom" { at = {14.6, 5, 22}, turn = 90, size = {8, 10, 2}, from = "camTempleInsideSmall" },
}
zoom "templeSideZoom" { at = {-51, 5, -60}, size = {3, 10, 9}, from = "camCentral" }
jar "pot1" { at = {-45, 0, -65.5}, shards = {"pot1_1", "pot1_2", "pot1_3", "pot1_4"}, from = "camTempleSideFront" }
jar "pot2" { at = {-46, 0, -51.5}, shards = {"pot2_1", "pot2_3"}, from = "camTempleSideFront" }
