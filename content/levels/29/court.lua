-- The court at the way in and the plaza of the wheel. Two turning stones at the way in each show a pattern of the
-- wheel: the left one's opens the left canal, the right one's the right canal.

view "camMain" { at = {0, 8.5, -74}, look = {0, 5.5, -40} }

-- The first page by the way in, and the rock with the second under it.
note "note1" { at = {-3.2, 0.25, -64}, turn = {-82, 25, 0}, scale = 0.8, from = "camMain" }
object "noteRock" { at = {4.2, 0, -60}, from = "camMain", touch = 0.2, turns = {0, 0, -75}, slides = {2.8, 0, 0}, eased = true,
  boulder { size = {3, 2.2, 2.4}, color = "rock" } }
note "note2" { at = {4.2, 0.22, -60}, turn = {-86, -20, 0}, scale = 0.7, from = "camMain" }

jar "pot89" { at = {-6.5, 0, -55}, shards = {"pot89_1", "pot89_2", "pot89_3"}, from = "camMain" }
jar "pot29" { at = {7.5, 0, -66}, shards = {"pot29_1", "pot29_2", "pot29_3"}, from = "camMain" }
object "Cube" { at = {-8, 0, -66}, crate { size = 2.2 } }
basin { at = {0, 0, -52}, size = {6, 4} }

-- A stone that turns: a six-sided pillar whose faces all show the same picture of the wheel under the arrow of its
-- canal, so that from anywhere two or three of them are seen alike and its turning tells nothing more.
local hintSide, hintHeight = 2.8, 6.4
function hintStone(holder, name, at, lit, arrow, camera)
  local flat = hintSide * math.sqrt(3) / 2
  local function hexagon(r, y0, y1, color)
    return lathe { sides = 6, arc = {30, 390}, profile = {{0, y0}, {r, y0}, {r, y1}, {0, y1}}, color = color }
  end
  return group { at = at,
    lathe { sides = 6, arc = {30, 390}, profile = {{0, 0}, {hintSide + 0.7, 0}, {hintSide + 0.7, 1}, {0, 1}}, color = "dark", tone = 1.1 },
    object(holder) { at = {0, 1, 0},
      object(name) {
        hexagon(hintSide, 0, hintHeight, "pale"),
        hexagon(hintSide + 0.25, hintHeight, hintHeight + 0.4, "stone"),
        each(0, 5, function(i)
          return group { turn = i * 60,
            group { at = {0, 3.3, -flat - 0.02}, wheelPicture(lit, { scale = 0.25, corners = 6, sides = 16, depth = 0 }) },
            group { at = {0, 5.55, -flat - 0.02}, glyph { turn = {0, 0, arrow}, sign = "arrow", size = 0.75, coat = 2, color = "trim" } } }
        end),
      } },
    zoom(holder == "empHintStartLeft" and "startLeftZoom" or "startRightZoom") { at = {0, 4, 0}, size = {6, 8, 6}, from = "camMain" },
    view(camera) { at = {0, 6.6, -10}, look = {0, 4.3, 0} },
  }
end
hintStone("empHintStartLeft", "hintStartLeft", {-9, 0, -46}, {12, 14, 17, 18, 19}, 90, "camStartLeft")
hintStone("empHintStartRight", "hintStartRight", {9, 0, -46}, {12, 17, 22}, -90, "camStartRigt")

-- The gateway from the court to the plaza.
group { at = {0, 0, -38},
  gateway { size = {34, 11, 2.2}, opening = {7, 9}, sign = "waves" },
  sandDrift { at = {-10, 0, -1.6}, length = 10, height = 1.2, reach = 2.2 },
  sandDrift { at = {10, 0, -1.6}, length = 10, height = 1.2, reach = 2.2 },
  zoom "startUpZoom" { at = {0, 4.5, 0}, size = {7, 9, 3}, from = "camMain" },
}

-- The plaza ------------------------------------------------------------------------------------------------------------

view "camMiddle" { at = {0, 9, -30}, look = {0, 4.5, 6} }
-- The middle of the plaza, where its ways meet: a round plinth of pale stone.
object "middleZoom" { at = {0, 0, -12}, cylinder { radius = 2.6, height = 0.45, sides = 16, bevel = 0.12, color = "pale" } }
jar "pot36" { at = {6, 0, -16}, shards = {"pot35_4", "pot36_1", "pot36_2", "pot36_3"}, from = "camMiddle" }

-- The wheel on its stand, facing the way in, beside the ways to the canals and to the cable. Where a canal's token
-- shows, in the world, once its water is up.
wheelAt = {-6, 0, 4}
gaugeX, gaugeY = 2.6, 11.6
function gaugeTokenAt(side) return {wheelAt[1] + side * gaugeX, gaugeY, wheelAt[3] + 0.3} end
group { at = wheelAt,
  block { at = {0, 0, 0.8}, size = {7, 1.2, 3}, color = "dark", tone = 1.1 },
  block { at = {0, 1.2, 0.8}, size = {3, 1.6, 1.6}, color = "stone" },
  object "empButtonsWheel" { at = {0, 5.6, 0},
    disc { radius = 4.9, depth = 0.6, sides = 24, color = "gold" },
    disc { at = {0, 0, -0.6}, radius = 4.5, depth = 0.05, sides = 24, color = "slate" },
    each(1, 24, function(i)
      local at = cell(i, 5, 5, wheelStep)
      return button("b" .. i) { at = {at[1], at[2], -0.62}, size = 1.15, corners = 16, depth = 0.4, color = "bronze",
                                slides = {0, 0, 0.3}, from = "camTearPuzzle", touch = 0.05 }
    end),
  },
  -- Behind the wheel's top, a slab with a window for each canal under its arrow: the water that a code lets into its
  -- canal lifts a token into that window and keeps it there.
  object "canalWindows" {
    block { at = {0, 9.6, 0.9}, size = {8.4, 4.2, 0.6}, color = "stone", bevel = 0.12 },
    each({-1, 1}, function(side)
      return group { at = {side * gaugeX, 0, 0.58},
        box { at = {0, gaugeY, 0}, size = {1.7, 1.7, 0.04}, color = "black" },
        frame { at = {0, gaugeY, 0}, size = {1.7, 1.7}, width = 0.14, depth = 0.12, color = "bronze" },
        group { at = {0, gaugeY + 1.45, -0.02}, glyph { turn = {0, 0, -90 * side}, sign = "arrow", size = 0.8, coat = 2, color = "trim" } } }
    end) },
  zoom "tearPuzzleZoom" { at = {0, 5.6, -0.5}, size = {10, 10, 2}, from = "camMiddle" },
  view "camTearPuzzle" { at = {0, 6.2, -12.5}, look = {0, 5.4, 0} },
}
