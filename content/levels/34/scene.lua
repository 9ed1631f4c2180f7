-- The field of nine pillars between three temples, in the sand. From the south the way comes to the field; the left
-- temple stands to the south-west of it, the right one to the north-east, and the middle temple to the north, with the
-- board of ten key slots and the three turning columns before it. A bridge runs from the top of the field's south-middle
-- pillar to the left temple's roof, and another from the north-middle pillar to the right temple's roof, where the gate
-- stands. The ball with the laser is on the middle temple's roof.

theme "oasis" { sun = {20, 58} }

particles = import "kit/particles"

-- The field: the pillars' places, and how far a pillar rises, in six steps of `step`.
step = 1.5
rise = 6 * step
pillarAt = {
  BottomLeft = {-7, 20}, BottomMiddle = {0, 20}, BottomRight = {7, 20},
  MiddleLeft = {-7, 27}, MiddleMiddle = {0, 27}, MiddleRight = {7, 27},
  TopLeft = {-7, 34}, TopMiddle = {0, 34}, TopRight = {7, 34},
}
-- The height of a pillar's top at each of its steps, and of the bridges that its tallest reach.
bridgeHeight = 0.6 + rise

-- The ten slots of the key board and the doors' patterns, two rows of five, slot 1 at the top left.
function slotCell(n) local i = n - 1 return {(i % 5 - 2) * 1.5, i < 5 and 0.8 or -0.8} end
-- A pattern of the board drawn in stone: `slots` is a string of ten, "1" where a key must lie. It is drawn as the
-- board is, ten rings in two rows of five, slot 1 at the top left, with a gold key in each ring that wants one.
function boardPattern(slots, o)
  o = o or {}
  local s = o.scale or 1
  return group { at = o.at, turn = o.turn,
    plate { size = {8.4 * s, 3.6 * s}, depth = 0.1, color = o.face or "dark" },
    each(1, 10, function(n)
      local c, lit = slotCell(n), slots:sub(n, n) == "1"
      return group { at = {c[1] * s, c[2] * s, -0.1},
        plate { points = regular(10, 0.58 * s), depth = 0.1, bevel = 0, color = "bronze" },
        patch { at = {0, 0, -0.1}, points = regular(10, 0.44 * s), color = "black" },
        lit and glyph { at = {0, 0, -0.1}, sign = "key", size = 0.8 * s, weight = 0.2, coat = 2, color = "gold", glow = 0.45 } or nil }
    end) }
end

-- The world around ------------------------------------------------------------------------------------------------------

island { at = {0, 0, 30}, size = {200, 190}, depth = 20, squareness = 6, growth = 0, surface = "sand" }
horizon { at = {0, -20, 30}, floor = "sand", dunes = true, hills = 14, distance = 420, height = 60 }
pyramid { at = {60, -1, 230}, size = {100, 60} }
pyramid { at = {-110, -1, 170}, size = {60, 36}, steps = 6 }
grove { points = {{-22, -6, 20}, {18, -10, 22}, {-34, 2, 18}, {30, 2, 24}, {36, 60, 20}, {-36, 66, 22}, {44, 20, 18}} }
basin { at = {14, 0, 4}, size = {8, 5} }
dune { at = {-46, 0, 40}, size = {30, 6, 24} }

-- The start ---------------------------------------------------------------------------------------------------------------

view "camMain" { at = {20, 16, 8}, look = {-2, 3, 30} }
view "camMainHelp" { at = {18, 9, 10}, look = {4, 4, 26} }
group { at = {0, 0.06, 0}, trail { points = {{28, -20}, {24, -4}, {20, 6}, {14, 14}} } }
paving { at = {0, 0.04, 27}, size = {24, 24}, worn = 0.15 }

-- By the path, on a sloping stand turned up to the start, the goal of the pillars: each pillar's height in sixths, a
-- column of six slots with a bar in each sixth that it rises. The turquoise one holds a key; the far right one, drawn
-- in the page's colour, the second note, high enough to reach.
group { at = {12.6, 0, 23.5}, turn = -27, scale = 0.8,
  block { at = {0, 0, 0.6}, size = {7.6, 1.4, 5.2}, color = "stone", bevel = 0.12 },
  group { at = {0, 4.1, 0.9}, turn = {48, 0, 0}, mural { size = {7, 7.6}, depth = 0.3, face = "slate", border = "bronze",
    -- Seen as from here: the near row at the bottom.
    each(0, 8, function(i)
      local heights = {4, 6, 5, 2, 4, 2, 0, 6, 5}
      local c, r, h = i % 3, i // 3, heights[i + 1]
      local color = i == 2 and "turquoise" or i == 8 and "trim" or "gold"
      return group { at = {(c - 1) * 2.15, -3.35 + r * 2.4, -0.35},
        plate { size = {1.7, 0.12}, depth = 0.05, color = "stone" },
        i == 8 and glyph { at = {-1.08, 1.7, -0.04}, sign = "page", size = 0.55, color = "trim", tone = 0.8 } or nil,
        i == 2 and glyph { at = {-1.08, 1.7, -0.04}, sign = "key", size = 0.55, color = "trim", tone = 0.8 } or nil,
        each(1, 6, function(k)
          if k > h then return plate { at = {0, k * 0.33, -0.02}, size = {1.4, 0.05}, depth = 0.03, color = "stone" } end
          return plate { at = {0, k * 0.33, -0.02}, size = {1.4, 0.22}, depth = 0.05, color = color, glow = i == 8 and 0.1 or 0.3 }
        end) }
    end) } },
}

item "item_Key1" { at = {15.5, 1.4, 17.5}, turn = {-60, 20, 0}, scale = 0.7, pose = {0, 0, 0, -151.9, 17, -24.9, 35}, alike = "key",
                   from = "camMain", key {} }
boulder { at = {15.5, 0, 17.7}, size = {2.4, 1.2, 1.8}, color = "stone" }
lectern { at = {13.5, 1.7, 15.5}, turn = -41, size = {2.4, 1.8}, height = 1.7, slope = 50,
  note "note1" { at = {0, 0, -0.5}, from = "camMain" } }
jar "pot49" { at = {16.5, 0, 23}, shards = {"pot49_1", "pot49_2", "pot49_3"}, from = "camMain" }
jar "pot48" { at = {8.5, 0, 14.8}, shards = {"pot48_1", "pot48_2", "pot48_3"}, from = "camMain" }

include "levels/34/field"
include "levels/34/board"
include "levels/34/middle"
include "levels/34/left"
include "levels/34/right"

-- What the scene keeps of older plans: named, unseen and untouched.
each({"xcvcv", "sadasdas", "adasdasd", "sadasd", "asdasdasd", "adasd", "dasdas", "asdasvcxcv", "tzjjtzj", "zkuki",
      "ButtonUpFrame", "Cylinder", "Plane", "Cube", "Camera", "LaserBlocker1", "LaserBlocker2", "LaserBlocker3",
      "LaserBlocker4", "LaserBlocker5", "LaserBlocker6", "LaserBlocker7", "LaserBlocker8", "LaserBlocker9"},
     function(name) return object(name) { at = {0, -30, 0} } end)

-- The sand that each opening door pours from its lintel: the middle temple's, the left's and the right's.
sandDrop "FallingSand2" { at = {0, 7.6, 67.6}, width = 6 }
sandDrop "FallingSand2 (1)" { at = {-25.6, 7.6, 26}, turn = 90, width = 6 }
sandDrop "FallingSand2 (2)" { at = {25.6, 7.6, 35}, turn = -90, width = 6 }

-- The ball on the middle temple's roof pitches about the level's axes: turned round as a whole, its view rises as the
-- finger does. The sun turns with it.
group { turn = 180, looseNodes() }
