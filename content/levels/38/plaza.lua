-- The plaza before the tower: two chains of dominoes, the left and the right, run up to the two buttons beside the door.
-- The first stone of each is gold, for it is the one that a tap sets off; the last falls on the button.

local chainStart, chainStep = -34, 5
local dominoSize = {2.6, 4.6, 0.9}

-- A domino of a chain: it falls forward onto the next, about its far foot.
local function chainStone(name, x, i)
  local first = i == 1
  return object(name) { at = {x, 0, chainStart + chainStep * (i - 1)}, turns = {78, 0, 0}, about = {0, 0, dominoSize[3] / 2},
    from = first and (x < 0 and "camPushLeft" or "camPushRight") or nil, touch = first and 0.3 or nil,
    first and group {
      block { size = dominoSize, color = "gold", bevel = 0.12, glow = 0.12 },
      each({1, -1}, function(half)
        return group { at = {0, dominoSize[2] / 2 + half * 1.15, -0.47}, pips { count = half == 1 and 6 or 1, size = 1.6, coat = 2, color = "dark" } }
      end),
    } or dominoLooks(dominoSize, {i % 6 + 1, (i * 2) % 6 + 1}),
  }
end

-- The button at the end of a chain, on its plinth. It is of plain stone, for only the chain presses it, and so is its
-- picture in the rule beside the door.
local function chainButton(holder, name, x)
  return group {
    block { at = {x, 0, chainStart + chainStep * 6 + 0.6}, size = {3.6, 0.6, 3.6}, color = "dark", tone = 1.15 },
    object(holder) { at = {x, 0.6, chainStart + chainStep * 6 + 0.6},
      object(name) { slides = {0, -0.45, 0},
        flat { cylinder { radius = 1.2, height = 0.3, sides = 16, color = "stone" } },
        cylinder { radius = 1.2, height = 0.5, sides = 16, color = "stone", tone = 0.85 },
        cylinder { at = {0, 0.5, 0}, radius = 0.8, height = 0.1, sides = 16, color = "pale" } } },
  }
end

-- How the door opens, painted on the wall on each side: a chain that falls onto its button, and both buttons down.
local function ruleMural(side)
  local function stone(x, tilt, color)
    return group { at = {x, -0.9, -0.22}, turn = {0, 0, -side * tilt}, plate { at = {0, 0.7, 0}, size = {0.32, 1.4}, depth = 0.05, color = color or "pale" } }
  end
  return group {
    mural { size = {5.4, 3.6}, depth = 0.3, face = "slate", border = "bronze" },
    stone(-side * 2, 0, "gold"), stone(-side * 1.3, 35), stone(-side * 0.6, 62), stone(side * 0.1, 80),
    group { at = {side * 1.6, -1.45, -0.22}, disc { radius = 0.55, depth = 0.05, color = "pale" } },
    group { at = {side * 1.6, 0.3, -0.22}, turn = {0, 0, 90}, glyph { sign = "arrow", size = 0.9, coat = 2, color = "gold", glow = 0.3 } },
    group { at = {side * 1.6, 1.2, -0.22}, glyph { sign = "plus", size = 0.6, coat = 2, color = "pale" } },
  }
end

-- The ground and the way in ----------------------------------------------------------------------------------------------

trail { points = {{0, -80}, {1, -60}, {0, -44}, {0, -20}, {0, 8}}, width = 6 }
paving { at = {0, 0.02, -18}, size = {30, 44}, stone = 6, worn = 0.25 }

view "camMain" { at = {0, 7.5, -84}, look = {0, 11, 10} }
zoom "betweenDominosZoom" { at = {0, 3, -46}, size = {14, 6, 10}, from = "camMain" }
view "camBetweenDominos" { at = {0, 8, -58}, look = {0, 4.5, -12} }
view "camActionRaisedDominos" { at = {0, 9, -54}, look = {0, 3, -18} }

-- The chains. The left one's first stone, dom1, stands among the right chain's stones in the tree of the scene.
object "rightDominoes" {
  chainStone("dom1", -9, 1),
  each(1, 6, function(i) return chainStone("domr" .. i, 9, i) end),
}
object "leftDominoes" { each(2, 6, function(i) return chainStone("dom" .. i, -9, i) end) }
chainButton("empLeftDominoTargetButton", "leftDominoTargetButton", -9)
chainButton("empRightDominoTargetButton", "rightDominoTargetButton", 9)

zoom "dominoLeftZoom" { at = {-9, 2.5, chainStart}, size = {4.5, 6, 3}, from = "camBetweenDominos" }
zoom "dominoRightZoom" { at = {9, 2.5, chainStart}, size = {4.5, 6, 3}, from = "camBetweenDominos" }
view "camPushLeft" { at = {-5.5, 6.5, chainStart - 10}, look = {-9, 2.6, chainStart} }
view "camPushRight" { at = {5.5, 6.5, chainStart - 10}, look = {9, 2.6, chainStart} }
view "camActionleft" { at = {-22, 8, -8}, look = {-9, 2, -24} }
view "camActionRight" { at = {22, 8, -8}, look = {9, 2, -24} }
view "camLeftDominoAction" { at = {-22, 8, -8}, look = {-9, 2, -24} }
view "camRightDominoAction" { at = {22, 8, -8}, look = {9, 2, -24} }

-- The tower's front, its door, and before it on either side the rule of the chains on a stone.
group { at = {0, 0, 12},
  pylon { at = {0, 0, 1.3}, size = {14, 16, 2.6}, opening = {10, 12}, towers = {10, 24} },
  -- A broad unseen slab inside each tower, so that the stair behind is known to be hidden from the plaza: the towers'
  -- leaning faces do not show that by themselves. It keeps clear of the towers' faces and of the slit beside the wall.
  each({-1, 1}, function(side)
    local function at(x, y) return {side * x, y} end
    local points = {at(7.15, 0.2), at(7.95, 23.8), at(16.05, 23.8), at(16.85, 0.2)}
    if side < 0 then points = {points[4], points[3], points[2], points[1]} end
    return raw { {kind = "prism", unseen = true, at = {0, 0, -0.1}, points = points, depth = 0.2} }
  end),
  -- And in the wall between them, round the doorway and into the towers, for the seams of the doorway's frame and the
  -- slits where the wall meets the towers' leaning faces, which it shuts in the wall's stone. Its sides reach well into
  -- the towers, past the edges of their slabs, so that from the plaza one of the two covers every patch of the seam
  -- between them. It throws no shadow, which the wall throws already.
  object "pylonCore" { castsShadow = false, color = "stone",
    box { at = {0, 14, 1.3}, size = {16, 3.8, 0.3} },
    each({-1, 1}, function(side) return box { at = {side * 7.8, 8.05, 1.3}, size = {5.4, 15.7, 0.3} } end) },
  each({-1, 1}, function(side) return sandDrift { at = {side * 12, 0, -3.2}, length = 8, height = 1.6, reach = 3 } end),
  object "empDoorBot" {
    door "doorMainOut" { at = {0, 0, 0.2}, size = {10, 12, 1.2}, slides = {0, 11.8, 0}, sign = "sun",
      -- Behind it, a slab that goes with it and shuts the seams round it: a little wider than the doorway as far as
      -- the door's way up keeps it inside the wall, and as wide and as high as the door. No view sees its back.
      object "doorMainOutBack" { at = {0, 0, 0.77}, castsShadow = false, color = "dark",
        box { at = {0, 2.1, 0}, size = {11, 4.2, 0.3} }, box { at = {0, 6, 0}, size = {10, 12, 0.3} } } },
  },
}
each({-1, 1}, function(side)
  return group { at = {side * 9, 0, 7.5},
    stele { size = {6.4, 6.2, 1.2} },
    group { at = {0, 3.7, -0.05}, ruleMural(side) } }
end)
zoom "doorMainOutZoom" { at = {0, 6, 11}, size = {10, 12, 2}, from = "camBetweenDominos" }
view "camDoorMainOut" { at = {0, 7, -5}, look = {0, 6.5, 12} }
view "camMainDoorAction" { at = {0, 8, -14}, look = {0, 6, 12} }
zoom "towerEnterZoom" { at = {0, 6, 13.5}, size = {9, 11, 2}, from = "camDoorMainOut" }
view "camTowerEnter" { at = {0, 7, 16}, look = {0, 5.5, 30} }

-- What stands about the plaza.
tree "tree" { at = {-20, 0, -50}, height = 20 }
grove { points = {{22, -52, 22}, {-26, -30, 18}, {25, -20, 21}, {-27, 0, 19}, {30, -60}, {-34, -64}} }
basin { at = {16, 0, -44}, size = {6, 4} }
object "Cylinder" { at = {-16, 0, -40}, column { height = 9, radius = 1.1, broken = true } }
object "Cube" { at = {17, 0, -46}, block { size = {2.2, 2.2, 2.2}, color = "pale" } }
object "hlupaCube" { at = {-17, 0, -30}, block { size = {1.8, 1.4, 1.8}, color = "stone" } }
object "pillar" { at = {13, 0, -76}, obelisk { height = 12 } }
jar "pot45" { at = {-5, 0, -70}, shards = {"pot45_3", "pot45_2", "pot45_1"}, from = "camMain" }
jar "pot80" { at = {4.5, 0, -44}, shards = {"pot80_3", "pot80_2", "pot80_1"}, from = "camBetweenDominos" }
note "note1" { at = {-4, 0.3, -45}, turn = {-80, 20, 0}, scale = 0.8, from = "camBetweenDominos" }
