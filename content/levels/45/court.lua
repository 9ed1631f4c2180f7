-- The court before the gate, and the fork beyond it: the first frame on the left, the rock and the stair on the right.

-- The ground of the valley's upper end, under the terrace's cliff.
island { at = {0, 0, 18}, size = {76, 96}, depth = 24, squareness = 6 }
object "Plane" { at = {0, 0.02, 8}, paving { size = {16, 20}, worn = 0.3 } }
drift { at = {-12, 0, 4}, size = {9, 1.4, 6} }; drift { at = {13, 0, 6}, size = {8, 1.2, 5} }
grove { points = {{-20, -6, 18}, {22, -4, 20}, {-26, 10, 22}, {27, 14, 18}, {-24, 34}, {28, 30}} }

view "camMain" { at = {0, 7, -2}, look = {0, 5.2, 20} }
jar "pot1" { at = {-6, 0, 9}, shards = {"pot1_3", "pot1_2", "pot1_1"}, from = "camMain" }

-- The gate and its board ----------------------------------------------------------------------------------------------

local tokenWay = 2.22
gateway { at = {0, 0, 20}, size = {44, 15, 2.6}, opening = {8, 10.4} }
group { at = {0, 15.2, 17.3}, icicles { length = 40, size = 1 } }
each({-1, 1}, function(side) return banner { at = {side * 7.5, 13.4, 17.3}, size = {2.4, 6}, sign = "mountain" } end)

-- A token row: its slot, with its five places, and the token at its left-hand end, which the finger slides along it.
local function tokenRow(holder, token, y)
  return {
    group { at = {-tokenWay / 2, y, -0.51}, slot({tokenWay, 0}, 5, 0.3) },
    object(holder) { at = {-tokenWay / 2, y, -0.56},
      object(token) { slides = {tokenWay, 0, 0}, eased = false, frames = 24, from = "camP1a", touch = 0.25,
        plate { points = rectangle(0.5, 0.5, 0.1), depth = 0.3, bevel = 0.08, color = "gold" },
        disc { at = {0, 0, -0.3}, radius = 0.14, depth = 0.1, sides = 8, color = "turquoise" } } },
  }
end

object "empP1a" { at = {0, 0, 18.6},
  door "p1aBoard" { size = {8, 10.4, 0.8}, slides = {0, -10.6, 0}, eased = true, color = "dark",
    group { at = {0, 5.6, -0.4}, plate { size = {3.4, 3.2}, depth = 0.1, color = "slate" } },
    tokenRow("empP1aToken1", "p1aToken1", 6.6), tokenRow("empP1aToken2", "p1aToken2", 5.6),
    tokenRow("empP1aToken3", "p1aToken3", 4.6),
    -- Where each token must stand, above their rows.
    group { at = {0, 8.55, -0.42}, mural { size = {3.2, 2}, depth = 0.12 },
      group { at = {0, 0, -0.14}, tokenChart({"..#..", ".#...", "....#"}, tokenWay / 4) } },
  },
}
zoom "fork1Zoom" { at = {0, 6.6, 19.8}, size = {7.6, 7, 1.5}, from = "camP1a" }
zoom "p1aZoom" { around = "p1aBoard", from = "camMain" }
view "camP1a" { at = {0, 5.8, 7.3}, look = {0, 5.7, 20} }

-- The first small weight rises from a stone in the gateway as the board sinks.
block { at = {-2.4, 0, 19.6}, size = {1.6, 1.1, 1.6}, color = "pale" }
object "empW1" { at = {-2.4, 1.1, 19.4},
  item "item_w1" { at = {0, -0.7, 0}, slides = {0, 0.7, 0}, pose = smallWeightPose, alike = "small", from = "camP1a",
                   group { at = {0, 0.66, 0}, weightLook(false) } },
}

-- The fork ------------------------------------------------------------------------------------------------------------

view "camFork1" { at = {1.5, 7.5, 21.5}, look = {1.5, 4.5, 44} }
boulder { at = {-2.5, 0, 31}, size = {2.6, 1.4, 2}, top = "snow" }
note "note1" { at = {-2.5, 1.6, 30.6}, turn = {-55, 15, 0}, from = "camFork1" }
drift { at = {2, 0, 36}, size = {7, 1.2, 4} }

-- The first frame: four arms, each pulled by its handle, and under them the niche with the stick. Once the arms stand
-- level the works rise out of the plinth, and the niche with them.
local p1Levels = 5
object "p1Frame" { at = {-5.6, 0, 47},
  block { at = {0, 0, 1.2}, size = {10, 14.5, 1.6}, color = "stone", top = "snow" },
  each({-1, 1}, function(side) return block { at = {side * 4.6, 0, -0.4}, size = {0.8, 14.5, 1.8}, color = "pale", top = "snow" } end),
  block { at = {0, 0, -2.7}, size = {10, 3.2, 1}, color = "pale", top = "snow" },
  group { at = {0, 1.6, -3.22}, frieze { length = 8.4, height = 0.7 } },
  -- The clue: the four arms at one level.
  group { at = {0, 13.1, 0.38}, mural { size = {4.6, 2.2}, depth = 0.2 },
    group { at = {0, 0, -0.22}, pattern { rows = {"....", "....", "####", "....", "....", "...."}, step = 0.36, corners = 10 } } },
  object "empP1" { slides = {0, 3.1, 0}, eased = true, frames = 30,
    backing(8.4, 6.6, 3.2),
    rules(p1Levels, 9.6, -4, 4), each({-2.7, -0.9, 0.9, 2.7}, function(x) return groove(p1Levels, x, 9.6) end),
    pulledArm("p1Stick1", "p1Pull1", "camP1", -2.7, 9.6), pulledArm("p1Stick2", "p1Pull2", "camP1", -0.9, 9.6),
    pulledArm("p1Stick3", "p1Pull3", "camP1", 0.9, 9.6), pulledArm("p1Stick4", "p1Pull4", "camP1", 2.7, 9.6),
    object "p1Board" { at = {0, 0, -0.2},
      block { at = {0, 0.4, 0.5}, size = {8.4, 1.8, 1}, color = "dark" },
      block { at = {0, 0, -0.6}, size = {8.4, 0.4, 1.2}, color = "pale" },
      item "item_stick" { at = {-1.2, 0.75, -0.5}, pose = {0, 0, 0, 59.1, 106.1, 108.9, 8},
        tube { path = {{-2, 0, 0}, {2, 0, 0}}, radius = 0.14, sides = 6, color = "wood" },
        box { at = {2.05, 0.05, 0}, size = {0.3, 0.4, 0.3}, color = "iron", tone = 1.4 } },
      object "p1RewardPickup" { at = {-1.2, 0.8, -0.5}, from = "camP1", touch = { size = {4.4, 1.2, 1} } },
      -- The third note's niche, behind its little door.
      block { at = {2.9, 0.4, 0.1}, size = {1.8, 1.6, 0.2}, color = "black" },
      note "note3" { at = {2.9, 1.2, -0.05}, scale = 0.7, from = "camP1" },
      object "noteHider" { at = {2.9, 0.35, -0.25}, slides = {0, 0, 0}, turns = {0, -100, 0}, about = {-0.9, 0, 0},
        block { size = {1.8, 1.7, 0.16}, color = "bronze" } },
    },
  },
}
zoom "p1Zoom" { around = "p1Frame", from = "camFork1" }
view "camP1" { at = {-6.4, 7.6, 32.6}, look = {-6.4, 7.6, 47} }

-- The hook that the free arms raise, set high, low, low, high, out of its hatch before the frame. A stone by the hatch
-- shows the pattern, drawn as the frame's own clue is: a column of the arms' six places for each arm, the top one lit
-- for the outer arms and the bottom one for the inner two.
group { at = {-9, 0.05, 42.4}, flat { plate { size = {1.5, 1.5}, depth = 0.1, color = "dark" } } }
group { at = {-7.7, 0, 42.4}, block { size = {1.3, 4.2, 0.6}, color = "stone", top = "snow" },
  group { at = {0, 3.25, -0.31}, mural { size = {1.15, 1.6}, depth = 0.1 },
    group { at = {0, 0, -0.12}, pattern { rows = {"#..#", "....", "....", "....", "....", ".##."}, step = 0.22, corners = 8 } } } }
object "hookSecret" { at = {-9, -8.4, 42.4}, slides = {0, 8.4, 0}, eased = true,
  cylinder { radius = 0.28, height = 8, sides = 8, color = "stone" },
  block { at = {0, 8, 0}, size = {0.8, 0.4, 0.8}, color = "pale", top = "snow" },
  -- Its three pegs are drawn as every peg that takes a weight is.
  each({{"secret1_1", "secret1_2"}, {"secret2_1", "secret2_2"}, {"secret3_1", "secret3_2"}}, function(s, i)
    local y = 3.3 + (i - 1) * 1.5
    return { group { at = {0, y, -0.24}, hookLook() },
             hungWeight(s[1], false, {0, y - 0.05, -0.66}), hungWeight(s[2], true, {0, y - 0.05, -0.66}) }
  end),
  object "secretSlot" { from = "camP1", touch = { at = {0, 4.8, -0.4}, size = {1.6, 6, 1.4} } },
}

-- The rock at the foot of the stair, and the stick that levers it off ------------------------------------------------

stairs { at = {9, 0, 44}, size = {6, 10, 8} }
object "empRocks" { at = {9, 0, 42.6},
  object "rock" { slides = {7, -0.8, -1.5}, turns = {0, 0, -160}, eased = true, frames = 60,
    lump { at = {0, 2.3, 0}, size = {5.6, 4.6, 4}, color = "rock", top = "snow" } },
  -- Wedged under the rock's left side, it swings down and heaves it over.
  object "stickPlaced" { at = {-3.2, 0.5, -1.4}, turns = {0, 0, -28}, frames = 30,
    group { turn = {0, 0, 18}, tube { path = {{0, 0, 0}, {3.4, 0, 0}}, radius = 0.14, sides = 6, color = "wood" },
            box { at = {3.5, 0, 0}, size = {0.3, 0.4, 0.3}, color = "iron", tone = 1.4 } } },
}
object "rockInteract" { at = {9, 2.3, 42.4}, from = "camRocks", touch = { size = {5.6, 4.6, 4.2} } }
zoom "rocksZoom" { at = {9, 3, 42.6}, size = {7, 6, 5}, from = "camFork1" }
view "camRocks" { at = {6.5, 6.2, 33}, look = {9, 3, 45} }
zoom "balconyZoom" { at = {9, 5, 48}, size = {6, 10, 8}, from = "camRocks" }
