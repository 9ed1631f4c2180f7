-- The shore where the player arrives: the three holders, the stele of the hidden note, and the rows of floes that the
-- holders' levers send out over the lake.

island { at = {0, 0, -26}, size = {110, 56}, depth = 40, squareness = 7, growth = 0, rings = 2 }
view "camStart" { at = {0, 8, -56}, look = {0, 6, -20} }
view "camMain" { at = {0, 12, -44}, look = {0, 3.5, -4} }
trail { points = {{0, -52}, {0, -36}, {0, -20}, {0, -6}} }
-- A path branches off to the left, to the stele of the hidden note that stands out of sight of the holders.
trail { points = {{0, -36}, {-8, -31}, {-15, -24}} }
grove { points = {{-40, -36, 22}, {38, -40, 20}, {-48, -14, 24}, {46, -18, 22}, {-30, -50, 20}, {30, -52, 18}} }
each({{-20, -30, 7}, {22, -26, 6}, {-30, -8, 5}, {28, -10, 6}, {-8, -44, 5}}, function(d)
  return drift { at = {d[1], 0, d[2]}, size = {d[3], 1.2, d[3] * 0.6} }
end)
drift "snowPile" { at = {6, 0, -40}, size = {6, 1.4, 4} }

jar "pot1" { at = {8, 0, -24}, shards = {"pot1_1", "pot1_2", "pot1_3", "pot1_4"}, from = "camMain" }
boulder { at = {-7, 0, -24}, size = {2.8, 1.2, 2.2}, top = "snow" }
note "note1" { at = {-7, 1.4, -24.4}, turn = {-70, 20, 0}, scale = 0.8, from = "camMain" }

-- The triangle lies on a flat stone by the path.
block { at = {-4.5, 0, -17}, size = {3.2, 0.8, 2.6}, color = "dark", tone = 1.1, top = false }
item "item_Triangle" { at = {-4.5, 1.25, -17}, pose = {0, 0, 0, 21.963, -81.541, -147.201, 16}, from = "camMain",
  plate { points = regular(3, 1.3), depth = 0.5, bevel = 0.1, color = "gold", glow = 0.25 },
  glyph { at = {0, 0, -0.52}, sign = "triangle", size = 1, color = "bronze" } }

-- The holders ----------------------------------------------------------------------------------------------------------------

-- A holder: a stone with the socket of its stone, and beside it the lever in its slot, held by a bar until the stone is
-- in. It looks out along its crossing.
local holderAt = { triangle = {0, 0, -4}, square = {-14, 0, -6}, penta = {14, 0, -6} }
local crossingTurn = { triangle = 0, square = -37, penta = 37 }
-- Each slot is marked at its middle too, where the lever stands straight up: the stele of the hidden note shows all three
-- there.
local leverSwing = { from = -33, to = 33, length = 3.4, marks = {-33, 0, 33}, past = 0.9 }

local function holderStone(extra)
  return { block { size = {7, 3.2, 2.4}, color = "stone", shade = 0.2, top = "snow" },
           block { at = {0, 3.2, 0}, size = {7.6, 0.5, 2.8}, color = "pale", top = "snow" }, extra }
end

-- The bar across the lever's slot, which slides down out of its way.
local function leverBar(name, at)
  return object(name) { at = at, slides = {0, -2.2, 0}, eased = true,
    box { size = {3.6, 0.7, 0.5}, bevel = 0.08, color = "iron" } }
end

local function holderView(name, key)
  local at = holderAt[key]
  local t = crossingTurn[key]
  local back = {at[1] - 14 * sin(t), 10, at[3] - 14 * cos(t)}
  local ahead = {at[1] + 22 * sin(t), 2.5, at[3] + 22 * cos(t)}
  return view(name) { at = back, look = ahead }
end

-- The triangle's holder, in the middle.
group { at = holderAt.triangle,
  group { turn = crossingTurn.triangle, holderStone(),
    object "triangleHit" { at = {-1.6, 2.2, -1.25}, from = "camLookTemple1", touch = 0.3,
      socket { size = 2.4, corners = 3, sign = "triangle", signColor = "blue" },
      group { at = {3.6, -0.4, 0}, swingLever("leverTriangle", { view = "camLookTemple1", from = leverSwing.from, to = leverSwing.to, length = leverSwing.length, marks = leverSwing.marks, past = leverSwing.past }) } },
  },
}
-- What stands in the triangle's holder once it is in, and the bar of its lever.
group { at = holderAt.triangle, turn = crossingTurn.triangle,
  object "trianglePlaced" { at = {-1.6, 2.2, -1.55},
    plate { points = regular(3, 1.1), depth = 0.4, bevel = 0.08, color = "gold", glow = 0.3 } },
  leverBar("triangleDoor", {2, 2.9, -1.9}),
}

group { at = holderAt.square, turn = crossingTurn.square,
  holderStone(),
  object "squareHit" { at = {-1.6, 2.2, -1.25}, from = "camLookTemple2", touch = 0.3,
    socket { size = 2.4, corners = 4, sign = "square", signColor = "blue" },
    object "squarePlaced" { at = {0, 0, -0.3}, plate { points = rectangle(1.7, 1.7, 0.15), depth = 0.4, bevel = 0.08, color = "gold", glow = 0.3 } } },
  object "squareBase" { at = {2, 1.8, -1.25},
    swingLever("leverSquare", { view = "camLookTemple2", from = leverSwing.from, to = leverSwing.to, length = leverSwing.length, marks = leverSwing.marks, past = leverSwing.past }),
    leverBar("squareDoor", {0, 1.1, -0.65}) },
}

group { at = holderAt.penta, turn = crossingTurn.penta,
  holderStone(),
  object "pentaBase" { at = {0, 0, -1.25},
    object "pentaHit" { at = {-1.6, 2.2, 0}, from = "camLookTemple3", touch = 0.3,
      socket { size = 2.4, corners = 5, sign = "star", signColor = "blue" } },
    group { at = {2, 1.8, 0}, swingLever("leverPenta", { view = "camLookTemple3", from = leverSwing.from, to = leverSwing.to, length = leverSwing.length, marks = leverSwing.marks, past = leverSwing.past }) },
    leverBar("pentaDoor", {2, 2.9, -0.65}) },
  object "pentaPlaced" { at = {-1.6, 2.2, -1.55}, plate { points = regular(5, 1.05), depth = 0.4, bevel = 0.08, color = "gold", glow = 0.3 } },
}

holderView("camLookTemple1", "triangle")
holderView("camLookTemple2", "square")
holderView("camLookTemple3", "penta")
zoom "rotator1Zoom" { at = {0, 3, -4}, size = {9, 7, 5}, from = "camMain" }
zoom "rotator2Zoom" { at = {-14, 3, -6}, turn = crossingTurn.square, size = {9, 7, 5}, from = "camMain" }
zoom "rotator3Zoom" { at = {14, 3, -6}, turn = crossingTurn.penta, size = {9, 7, 5}, from = "camMain" }

-- The crossings ---------------------------------------------------------------------------------------------------------------

-- A row of four floes that lie under the water until their lever sends them up, one after another. Each crossing has
-- its snowy arch at the shore, which the floes' knock shakes clear.
local function crossing(holder, name, stem, first, snowName, length, views)
  local at = holderAt[holder]
  local step = length / 4
  local floes = each(0, 3, function(i)
    return iceBlock(stem .. (first + i)) { at = {jitter(0.6), -7.1, 5 + step * (i + 0.5)}, size = {8, 2.4, step - 1.4},
                                            slides = {0, 5, 0}, eased = true }
  end)
  return group { at = {at[1], 0, at[3]}, turn = crossingTurn[holder],
    object(name) { floes },
    each({-1, 1}, function(side)
      return block { at = {side * 5, 0, 3.5}, size = {1.4, 11.5, 1.4}, color = "stone", top = "snow" }
    end),
    block { at = {0, 11.5, 3.5}, size = {12, 1.2, 2}, color = "pale", top = "snow" },
    group { at = {0, 12.7, 3.5}, drift { size = {11, 0.8, 2} } },
    snowDrop(snowName) { at = {0, 12.8, 3.5}, width = 10 },
    views,
  }
end

crossing("triangle", "emptyMiddleIce", "ice", 1, "V3SnowDrop", 44, {
  zoom "acrossTemple1Zoom" { at = {0, 1, 14}, size = {9, 4, 18}, from = "camLookTemple1" },
  view "camTemple1AcVia1" { at = {0, 7.5, 10}, look = {0, 6, 60} },
  view "camTemple1AcVia2" { at = {0, 7.5, 25}, look = {0, 6, 60} },
  view "camTemple1AcVia3" { at = {0, 7.5, 40}, look = {0, 6, 60} },
})
crossing("square", "empIceLeft", "ice", 9, "V3SnowDropL", 56, {
  zoom "acrossTemple2Zoom" { at = {0, 1, 16}, size = {9, 4, 20}, from = "camLookTemple2" },
  view "camTemple2AcVia1" { at = {0, 7.5, 12}, look = {0, 6, 70} },
  view "camTemple2AcVia2" { at = {0, 7.5, 30}, look = {0, 6, 70} },
  view "camTemple2AcVia3" { at = {0, 7.5, 48}, look = {0, 6, 70} },
})
crossing("penta", "empIceRight", "ice", 5, "V3SnowDropR", 56, {
  zoom "acrossTemple3Zoom" { at = {0, 1, 16}, size = {9, 4, 20}, from = "camLookTemple3" },
  view "camTemple3AcVia1" { at = {0, 7.5, 12}, look = {0, 6, 70} },
  view "camTemple3AcVia2" { at = {0, 7.5, 30}, look = {0, 6, 70} },
  view "camTemple3AcVia" { at = {0, 7.5, 48}, look = {0, 6, 70} },
})

-- The stele of the hidden note ----------------------------------------------------------------------------------------------

-- The three holders' levers, each over the sign of its holder and standing straight up at the middle mark of its slot,
-- carved over a niche that a stone closes.
group { at = {-18, 0, -20}, turn = -40,
  stele { size = {5.4, 8.5, 1.4}, color = "stone" },
  group { at = {0, 6.6, -0.05},
    patch { points = rectangle(4.9, 3.2, 0.3), color = "slate" },
    each({{-1.6, "square"}, {0, "triangle"}, {1.6, "star"}}, function(l)
      local x, sign = l[1], l[2]
      return group { at = {x, -0.45, -0.05},
        stroke { points = arc(1, -33, 33), width = 0.22, color = "bronze" },
        each({-33, 0, 33}, function(d) return box { at = clock(d, 1, -0.03), turn = {0, 0, -d}, size = {0.08, 0.4, 0.05}, color = "pale" } end),
        box { at = {0, 0.6, -0.04}, size = {0.16, 1.2, 0.05}, color = "gold", glow = 0.2 },
        disc { at = {0, 1.25, -0.04}, radius = 0.24, depth = 0.05, color = "turquoise" },
        glyph { at = {0, -0.55, -0.04}, sign = sign, size = 0.55, color = "blue", glow = 0.2 } }
    end) },
  patch { at = {0, 4, -0.02}, points = rectangle(2.8, 2.8, 0.3), coat = 3, color = "slate", tone = 0.6 },
  note "note3" { at = {0, 4, -0.4}, scale = 0.7, from = "camNote3" },
  object "note3Hider" { at = {0, 4, -0.9}, slides = {3.2, 0, 0}, eased = true,
    plate { size = {3, 3}, depth = 0.3, bevel = 0.12, color = "stone", tone = 1.05 },
    glyph { at = {0, 0, -0.3}, sign = "page", size = 1.6, color = "trim" } },
  view "camNote3" { at = {0, 5.5, -9}, look = {0, 5, 0} },
  view "camNote3Action" { at = {4, 7, -10}, look = {0, 5, 0} },
  zoom "note3Zoom" { at = {0, 4.5, -0.5}, size = {6, 9, 2}, from = "camMain" },
}
