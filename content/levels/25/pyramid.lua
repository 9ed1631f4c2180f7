-- The pyramid's four levels, each a shell of sandstone that turns about the pyramid's middle on its own. A level has
-- its stair on one face and its doorway on the opposite one: turned to a whole turn its stair faces the climb up the
-- front, turned half way round its doorway does. What stands inside a floor stays put while its shell turns. A shaft
-- through the middle of every roof leads from the top down to the rooms behind.

local cx, cz = centre[1], centre[3]
local shaft = 2.2

-- A square slab of `half` with a hole of `shaft` in its middle, `y` up.
local function roofWithShaft(half, y, t)
  local band = (half - shaft) / 2
  return {
    each({-1, 1}, function(side)
      return block { at = {0, y, side * (shaft + band)}, size = {half * 2, t, band * 2}, color = "pale" }
    end),
    each({-1, 1}, function(side)
      return block { at = {side * (shaft + band), y, 0}, size = {band * 2, t, shaft * 2}, color = "pale" }
    end),
  }
end

-- The shell of level `i`: walls, roof, stair and doorway, and the slot of the bar that the secret raises.
local function shell(i)
  local t = tiers[i]
  local half, h = t.half, t.height
  local door = {6, 7.5}
  local side = (half * 2 - door[1]) / 2
  return {
    -- The front (-z at rest): a blank wall with the stair climbing it.
    block { at = {0, 0, -half + 0.6}, size = {half * 2, h, 1.2}, color = "stone" },
    stairs { at = {0, 0, -half - 3.6}, size = {7, h, 3.6}, steps = 9, color = "paving" },
    -- The back (+z at rest), with its doorway.
    each({-1, 1}, function(s)
      return block { at = {s * (door[1] / 2 + side / 2), 0, half - 0.6}, size = {side, h, 1.2}, color = "stone" }
    end),
    block { at = {0, door[2], half - 0.6}, size = {door[1], h - door[2], 1.2}, color = "stone" },
    group { at = {0, 0, half}, turn = 180, doorway { opening = door, depth = 1.6, sign = false } },
    -- The sides, with a band of trim to tell one face from another.
    each({-1, 1}, function(s)
      return block { at = {s * (half - 0.6), 0, 0}, size = {1.2, h, half * 2 - 2.4}, color = "stone" }
    end),
    frieze { at = {0, h - 1.2, -half - 0.02}, length = half * 2 - 2, height = 0.8, mitred = true },
    -- The level's number, as its column shows it, beside its stair and over its doorway.
    pips { at = {-half * 0.5, h * 0.4, -half - 0.03}, count = i, size = 2.6, color = "dark" },
    group { at = {0, 0, half + 0.03}, turn = 180, pips { at = {-half * 0.5, h * 0.4, 0}, count = i, size = 2.6, color = "dark" } },
    roofWithShaft(half, h - 0.6, 0.6),
    -- The slot that its bar climbs, a gauge and nothing to take.
    barSlot { name = "bar" .. i, at = {half * 0.5, 0, -half}, width = 1, height = 3.8, color = "stone" },
  }
end

each(1, 3, function(i)
  local t = tiers[i]
  return object("empPyramidLevel" .. i) { at = {cx, t.base, cz},
    object("pyramidLevel" .. i) { basis = aboutTheVertical, shell(i) } }
end)
object "empPyramidLevel4" { at = {cx, tiers[4].base, cz} }
object "pyramidLevel4" { at = {cx, tiers[4].base, cz}, basis = aboutTheVertical,
  -- The top level has no rooms: its shell is solid but for the shaft, with a stair and a blind doorway.
  block { at = {0, 0, -6 + 0.6}, size = {12, 7, 1.2}, color = "stone" },
  stairs { at = {0, 0, -9.6}, size = {6, 7, 3.6}, color = "paving" },
  block { at = {0, 0, 6 - 0.6}, size = {12, 7, 1.2}, color = "stone" },
  group { at = {0, 0, 6}, box { at = {0, 2.8, -0.02}, size = {3.6, 5.6, 0.1}, color = "black" } },
  each({-1, 1}, function(s) return block { at = {s * 5.4, 0, 0}, size = {1.2, 7, 9.6}, color = "stone" } end),
  roofWithShaft(6, 6.4, 0.6),
  barSlot { name = "bar4", at = {3, 0, -6}, width = 1, height = 3, color = "stone" },
}

-- The climb up the front, tapped from the terrace: it goes up every stair that faces it and into the first doorway.
zoom "templeClimbZoom" { at = {0, 6, 20}, size = {10, 12, 6}, from = "camInfrontTemple" }
-- Outside each floor, on the level below, where the climb comes to its doorway.
view "camTempleFloor1" { at = {0, 6.5, 13}, look = {0, 4, 30} }
view "camTempleFloor2" { at = {0, 16.5, 23}, look = {0, 14, 40} }
view "camTempleFloor3" { at = {0, 26.5, 23.5}, look = {0, 24, 40} }

-- The top: a shrine over the shaft, its door held shut until a key turns in each holder beside it.
group { at = {cx, tiers[4].base + 7, cz},
  block { at = {-3.2, 0, 0}, size = {1.4, 5, 5}, color = "pale" },
  block { at = {3.2, 0, 0}, size = {1.4, 5, 5}, color = "pale" },
  block { at = {0, 0, 2.2}, size = {5, 5, 0.8}, color = "pale" },
  block { at = {0, 5, 0}, size = {7.6, 1, 5.6}, color = "pale" },
  frieze { at = {0, 5.2, -2.82}, length = 7, height = 0.7, mitred = true },
  object "empDoorPyramidCenter" { at = {0, 0, -2.2},
    door "doorPyramidCenter" { size = {5, 5, 0.6}, slides = {0, -5.2, 0}, sign = "sun" } },
  -- The two holders, each a socket for either gate key, on the shrine's front either side of the door.
  each({{"keyHolderLeft", "key1InPlace", "keyHolder1", -3.2}, {"keyHolderRight", "key2InPlace", "keyHolder2", 3.2}}, function(k)
    return group { at = {k[4], 3, -2.55},
      socket(k[1]) { size = 1, sign = "key", from = "camTempleTopLevel", touch = 0.4 },
      object(k[3]) {},
      insertedKey(k[2]) { scale = 0.7, turns = {0, 0, 90} } }
  end),
  zoom "insideTopFloorZoom" { at = {0, 2.5, -1}, size = {3.6, 4.6, 1.5}, from = "camTempleTopLevel" },
}
view "camTempleTopLevel" { at = {0, 43, 24}, look = {0, 39, 40} }
view "camTempleTopFloorDownstairsInside" { at = {0, 40, 40}, look = {0, 20, 41} }
view "camTempleTopFloorUpstairsInside" { at = {0, 4.5, 40.5}, look = {0, 5, 80} }
object "empDoorOutsideTemple" { at = {0, 0, 60} }

-- At the foot of the climb, a desk with the way up drawn side on: the path goes up the first level's stair and into
-- the second's doorway, and no further, for the climb takes the first doorway that it meets; a level that shows the
-- climb a blank side stops it where it stands.
group { at = {-5.2, 3.2, 9}, turn = -14, scale = 1.25,
  lectern { size = {4.6, 3.4}, height = 2.6, slope = 40, face = "sand",
    -- The four levels, narrowing upwards, on their ground.
    stroke { at = {0, 0, -0.02}, points = {{-2, -1.2}, {2, -1.2}}, width = 0.08, color = "dark" },
    each({{1.1, 3.2}, {1.9, 2.5}, {0.7, 1.8}, {1.35, 1.1}}, function(t, i)
      local y, w = -1.2 + (i - 1) * 0.55, ({3.2, 2.5, 1.8, 1.1})[i]
      return plate { at = {0.3, y + 0.275, -0.02}, size = {w, 0.5}, depth = 0.04, color = i <= 2 and "dark" or "stone" }
    end),
    -- The first level's stair, and the second's doorway.
    stroke { at = {0, 0, -0.06}, points = {{-1.3, -1.2}, {-1.3, -1.02}, {-1.15, -1.02}, {-1.15, -0.84}, {-1.0, -0.84}, {-1.0, -0.66}}, width = 0.07, color = "dark" },
    plate { at = {-0.6, -0.43, -0.06}, size = {0.28, 0.4}, depth = 0.04, color = "black" },
    -- The path: up the stair and in at the doorway.
    stroke { at = {0, 0, -0.1}, points = {{-1.9, -1.05}, {-1.45, -1.05}, {-1.1, -0.6}, {-0.8, -0.5}}, width = 0.09, color = "red" },
    plate { at = {-0.7, -0.5, -0.1}, points = {{-0.12, 0.14}, {0.12, 0}, {-0.12, -0.14}}, depth = 0.03, color = "red" },
    -- Above the doorway the climb does not go.
    glyph { at = {-0.75, 0.35, -0.1}, sign = "cross", size = 0.45, color = "red" },
  },
}
