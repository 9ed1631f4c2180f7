-- The field of nine pillars. Each rises out of the sand by sixths; a gold band round it marks each sixth, so that the
-- bands that show count its height, as the blocks on the goal by the path do. Obelisks at the four corners are the places to stand, and the two bridges, from
-- the south-middle and the north-middle pillar, lead to the roofs of the side temples.

-- A pillar: its block, sunk while it is down, with a band at every sixth below its top.
local function pillarLooks()
  return {
    -- The shaft stops short of the cap's top, so that the two faces never lie in one plane.
    block { at = {0, -rise, 0}, size = {4.4, rise + 0.45, 4.4}, color = "pale", bevel = 0.12 },
    block { at = {0, 0.3, 0}, size = {4.6, 0.3, 4.6}, color = "stone", bevel = 0.08 },
    each(1, 6, function(k)
      return block { at = {0, 0.6 - k * step - 0.1, 0}, size = {4.5, 0.2, 4.5}, bevel = 0, color = "gold", glow = 0.2 }
    end),
  }
end

-- The foot of a stair on a pillar's top: three low steps rising along +z towards its bridge, and a gold arrow beside
-- them the same way. `side` puts the arrow on the side that faces the viewer. At the head of the steps stands a small
-- copy of the door that the bridge leads to, with its sign on both faces, so that the two stairs are told apart.
function stairSign(side, sign)
  return {
    group { at = {-0.7 * side, 0.6, 2.05},
      block { size = {2, 2.6, 0.3}, color = "dark", tone = 1.25, shade = 0.2 },
      each({0, 180}, function(turn)
        return group { turn = turn, group { at = {0, 1.3, -0.16},
          frame { size = {1.6, 2.2}, width = 0.16, depth = 0.06, color = "trim", tone = 0.8 },
          glyph { at = {0, 0.1, -0.02}, sign = sign, size = 1.2, coat = 2, color = "pale", tone = 0.8 } } }
      end) },
    each(1, 3, function(k)
      return block { at = {-0.7 * side, 0.6, -2.0 + (k - 0.5) * 1.3}, size = {2.4, 0.22 * k, 1.3}, color = "turquoise", bevel = 0.04 }
    end),
    flat { at = {1.35 * side, 0.63, 0}, glyph { sign = "arrow", size = 3, coat = 2, color = "gold", glow = 0.4 } },
  }
end

-- Footprints, a pair at each pace, walking towards +y: where one stands, or the way one goes.
function footprints(paces, o)
  o = o or {}
  local f = o.size or 1
  local function print(x, y)
    local points = {}
    for k = 0, 11 do points[#points + 1] = {f * (x + 0.22 * sin(k * 30)), f * (y + 0.42 * cos(k * 30))} end
    return patch { points = points, coat = o.coat or 2, color = o.color or "gold" }
  end
  return each(1, paces, function(k)
    local y = (k - (paces + 1) / 2) * 1.1
    return { print(-0.32, y), print(0.32, y + 0.5) }
  end)
end

local climbs = {
  pillarBottomMiddle = {"camMain", "camPillarsBottomLeft", "camPillarsBottomRight"},
  pillarTopMiddle = {"camPillarsTopLeft", "camPillarsTopRight"},
}

-- The stand of a pillar, in which it sinks.
for place, at in inOrder(pillarAt) do
  local name = "pillar" .. place
  local holder = place == "MiddleRight" and "empPillarMIddleRight" or "empPillar" .. place
  local extra = {}
  if place == "BottomRight" then
    -- The second key, in a niche of the pillar's south face that rises out of the sand with the top five sixths; on
    -- its top, as on the goal's stone, a key painted.
    extra = {
      flat { at = {0, 0.63, 0}, turn = 180, glyph { sign = "key", size = 2.6, coat = 2, color = "trim" } },
      block { at = {0, 0.6 - 1.6 * step - 1, -2.25}, size = {2, 2, 0.2}, color = "black" },
      object "key2Pickup" { at = {0, 0.6 - 1.6 * step, -2.4}, touch = { size = {2.2, 2.2, 0.6} }, from = "camPillarsBottomRight" },
      object "Empty" { at = {0, 0.6 - 1.6 * step, -2.45},
        item "item_Key2" { turn = {0, 0, 20}, scale = 0.6, pose = {0, 0, 0, -151.9, 17, -24.9, 35}, alike = "key",
                           from = "camPillarsBottomRight", key {} } },
    }
  elseif place == "BottomMiddle" or place == "TopMiddle" then
    -- The foot of a stair: a flight of steps drawn side on, rising towards its bridge, and an arrow the same way.
    extra = { group { turn = place == "BottomMiddle" and 270 or 90, stairSign(place == "BottomMiddle" and -1 or 1, place == "BottomMiddle" and "key" or "portal") } }
  elseif place == "TopRight" then
    -- The second note, in a niche of its east face; on its top, as on the goal's stone, a page painted.
    extra = {
      flat { at = {0, 0.63, 0}, turn = 180, glyph { sign = "page", size = 2.4, coat = 2, color = "trim" } },
      block { at = {2.25, 0.6 - 1.6 * step - 1, 0}, size = {0.2, 2, 2}, color = "black" },
      note "note2" { at = {2.45, 0.6 - 1.6 * step, 0}, turn = {0, -90, 0}, from = "camPillarsTopRight" },
    }
  end
  object(holder) { at = {at[1], 0, at[2]},
    -- The pit it stands in.
    plate { at = {0, 0.05, 0}, turn = {90, 0, 0}, size = {5.4, 5.4}, depth = 0.1, color = "dark" },
    object(name) { slides = {0, rise, 0}, from = climbs[name], pillarLooks(), extra },
  }
end

-- The corners of the field, where one stands to see it: a low dais of paving with a gold stud at each corner.
local corners = {
  pillarsBottomLeftZoom = { at = {-15, 26}, view = "camPillarsBottomLeft", from = {"camMain"}, post = {-1.9, -1.9} },
  pillarsBottomRightZoom = { at = {12, 12}, view = "camPillarsBottomRight", from = {"camMain", "camPillarsTopRight", "camPillarsBottomLeft"} },
  pillarsTopLeftZoom = { at = {-18, 46}, view = "camPillarsTopLeft", from = {"camPillarsBottomLeft", "camPillarsTopRight", "camPillarsTopLeft"} },
  pillarsTopRightZoom = { at = {14, 50}, view = "camPillarsTopRight", from = {"camPillarsBottomRight", "camPillarsTopLeft", "camPillarsTopRight"} },
}
for name, corner in inOrder(corners) do
  local x, z = corner.at[1], corner.at[2]
  corner.facing = math.deg(math.atan(-x, 27 - z))
  group { at = {x, 0, z},
    block { size = {4.4, 0.4, 4.4}, color = "pale", bevel = 0.1 },
    -- A pair of footprints facing the field: stand here.
    flat { at = {0, 0.42, 0}, turn = corner.facing, footprints(1, { color = "dark", coat = 1, size = 2.2 }) } }
  -- Its stand is a tall post, so that it is still in reach over the pillars when they have risen.
  if corner.post then
    group { at = {x + corner.post[1], 0, z + corner.post[2]},
      pillar { size = {0.9, 12, 0.9}, color = "pale" },
      cylinder { at = {0, 12, 0}, radius = 0.9, height = 0.5, sides = 10, color = "stone" } }
    zoom(name) { at = {x, 6.5, z}, size = {5, 13, 5}, from = corner.from }
  else
    zoom(name) { at = {x, 1.5, z}, size = {5, 3, 5}, from = corner.from }
  end
  view(corner.view) { at = {x, 7.4, z}, look = {0, 3, 27} }
end
-- Across the field from one corner to the other, along its near and its far edge.
for name, z in inOrder({ pillarsBottomFromRToLZoom = 15.2, pillarsTopFromRToLZoom = 38.8 }) do
  trail { points = {{-10, z}, {10, z}}, width = 2 }
  zoom(name) { at = {0, 0.6, z}, size = {16, 1.2, 2}, from = {"camPillarsBottomLeft", "camPillarsBottomRight", "camPillarsTopLeft", "camPillarsTopRight"} }
end


-- The fifth key, on a pedestal by the south-west corner.
pillar { at = {-10.6, 0, 27.6}, size = {1.2, 1.8, 1.2} }
item "item_Key5" { at = {-10.6, 2.5, 27.6}, turn = {0, 60, 0}, scale = 0.45, pose = {0, 0, 0, -151.9, 17, -24.9, 35}, alike = "key",
                   from = "camPillarsBottomLeft", key {} }
jar "pot3" { at = {21, 0, 17}, shards = {"pot3_1", "pot3_2", "pot3_3"}, from = "camPillarsBottomRight" }
jar "pot88" { at = {19, 0, 16}, shards = {"pot88_1", "pot88_2", "pot88_3"}, from = "camPillarsBottomRight" }
jar "pot29" { at = {-23, 0, 38}, shards = {"pot29_1", "pot29_2", "pot29_3"}, from = "camPillarsTopLeft" }
jar "pot33" { at = {18, 0, 49}, shards = {"pot33_1", "pot33_2", "pot33_3"}, from = "camPillarsTopRight" }

-- The bridges, and the ways up the two stairs. Each bridge lies on its own posts at the height of the tallest step.
local function bridgeDeck(from, to, z, width, o)
  return group {
    block { at = {(from + to) / 2, bridgeHeight - 0.8, z}, size = {to - from, 0.8, width}, color = "stone", bevel = 0.1 },
    o.rails and each({-1, 1}, function(side)
      return block { at = {(from + to) / 2, bridgeHeight, z + side * (width / 2 - 0.2)}, size = {to - from, 0.6, 0.4}, color = "pale" }
    end),
    each(o.posts, function(share)
      local x = from + (to - from) * share
      return block { at = {x, 0, z}, size = {1.4, bridgeHeight - 0.8, 1.4}, color = "stone" }
    end),
  }
end
bridgeDeck(-26, -2.2, 15.2, 4.6, { posts = {0.3, 0.6}, rails = true })
bridgeDeck(-2.4, 26, 38.2, 3.6, { posts = {0.5, 0.85} })

view "camGoingUpstairsLeftTempleOne" { at = {-5, 13.5, 14}, look = {-7, 4, 27} }
view "camGoingUpstairsLeftTempleTwo" { at = {-7, 3.6 + 6.5, 28}, look = {-7, 7, 20} }
view "camGoingUpstairsLeftTempleThree" { at = {-7, 6.6 + 6.5, 21}, look = {0, 10, 20} }
view "camGoingUpstairsLeftTempleFour" { at = {0.5, bridgeHeight + 6.5, 19}, look = {-26, bridgeHeight - 1, 15.2} }
view "camGoingUpstairsLeftTempleFourAction" { at = {-7, bridgeHeight + 6, 8}, look = {-26, bridgeHeight + 3, 15.2} }
view "camGoingUpstairsRightTempleOne" { at = {13, 6.5, 27}, look = {7, 4, 27} }
view "camGoingUpstairsRightTempleTwo" { at = {7, 3.6 + 6.5, 26}, look = {0, 7, 27} }
view "camGoingUpstairsRightTempleThree" { at = {0, 6.6 + 6.5, 27}, look = {0, 10, 34} }
view "camGoingUpstairsRightTempleFour" { at = {-0.5, bridgeHeight + 6.5, 34}, look = {26, bridgeHeight - 1, 38.2} }
view "camGoingUpstairsRightTempleFourAction" { at = {8, bridgeHeight + 6, 30}, look = {26, bridgeHeight + 3, 38.2} }

-- The ways back down from the tops of the stairs: the field below.
zoom "pillarsTopStairs" { at = {2, 5, 30}, size = {8, 10, 10}, from = {"camPillarsTopLeft", "camPillarsTopRight"} }
-- From the top of each stair, the way back down: a sign painted on the near end of its bridge, turn round and go down.
for name, way in inOrder({
  pillarsTopStairsRightBack = { x = -8.5, z = 15.2, turn = 90, from = "camGoingUpstairsLeftTempleFour" },
  pillarsTopStairsLeftBack = { x = 8.5, z = 38.2, turn = -90, from = "camGoingUpstairsRightTempleFour" },
}) do
  -- Footprints walking back towards the stair, and an arrow ahead of them.
  flat { at = {way.x, bridgeHeight + 0.02, way.z}, turn = way.turn,
         footprints(2, { color = "gold" }),
         glyph { at = {0, 1.9, 0}, sign = "arrow", size = 1.2, coat = 2, color = "gold", glow = 0.3 } }
  zoom(name) { at = {way.x, bridgeHeight + 0.3, way.z}, size = {3.4, 0.8, 3.4}, from = way.from }
end
