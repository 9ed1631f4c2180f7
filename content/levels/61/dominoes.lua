-- West of the court: the terrace of the dominoes, with the mural that shows them standing, and across the chasm the
-- island of the portal key, which the bridge reaches once all four stand.

-- Places here are written facing +z and turned towards the terrace's viewpoint, or to face east, towards the court.
local west = -90

view "camChooseGravPuzzle" { at = {-31, 8, 27.5}, turn = {6, -90, 0} }
paving { at = {-44, 0, 29}, size = {34, 52}, worn = 0.08 }
each({{-34, 8}, {-58, 10}, {-36, 50}, {-58, 48}, {-56, 38}}, function(p)
  return drift { at = {p[1], 0, p[2]}, size = {6, 1.2, 4} }
end)
jar "pot05" { at = {-39, 0, 32}, shards = {"pot05_1", "pot05_2", "pot05_3"}, from = "camChooseGravPuzzle" }

-- The dominoes --------------------------------------------------------------------------------------------------------

-- Each stands at 0.5 and lies flat at 0 to the left or at 1 to the right, turning on the edge of its foot that it leans
-- towards. At 0.13 and 0.88 one leans on an upright neighbour.
local dominoHeight, dominoThickness, dominoStep = 3.8, 0.7, 4.25
-- They stand on a dais, which brings them up to the eye.
local dais = 2.4
-- How far one leans on its neighbour, at 0.13.
local leaning = (0.13 - 0.5) * 180
-- Where a domino's foot has gone for a value, and how far it leans.
local function dominoPose(t)
  local lean = (t - 0.5) * 180
  local edge = lean >= 0 and dominoThickness / 2 or -dominoThickness / 2
  return {edge * (1 - cos(lean)), edge * sin(lean), 0}, lean
end
local function domino(name, x)
  return object(name) { at = {x, dais, 0}, from = "camGravPuzzle", frames = 96, motion = function(t)
      local foot, lean = dominoPose(t)
      return foot, {0, 0, -lean}
    end,
    block { size = {dominoThickness, dominoHeight, 2.4}, bevel = 0.12, color = "bronze" },
    each({-1, 1}, function(side)
      return group { at = {0, dominoHeight * (0.5 + side * 0.22), -1.22}, disc { radius = 0.24, depth = 0.1, sides = 6, color = "gold" } }
    end),
    -- In the middle of its face, a ring for the fingertip.
    group { at = {0, dominoHeight / 2, -1.22}, stroke { points = regular(16, 0.26), closed = true, width = 0.07, color = "gold" } } }
end

-- Painted on the wall behind each domino: the outline of it standing, which it covers once it stands. Each is drawn
-- where it falls behind its domino as seen from the terrace's viewpoint, so that the standing domino fills its outline.
-- The viewpoint stands back far enough to see the whole row with the first lying flat to the left and the last lying
-- flat to the right, so that either can always be taken again and drawn back up.
local eye, look, wallFace = {0, 9.6, -27.5}, {0, dais + 1.2, 0}, 1.25
local function onWall(p)
  local k = (wallFace - eye[3]) / -eye[3]
  return {eye[1] + k * (p[1] - eye[1]), math.max(dais + 0.04, eye[2] + k * (p[2] - eye[2]))}
end
-- How far ahead of the viewpoint a point is: a screen unit there is a sixth of that in the world.
local ahead = space.times(space.sub(look, eye), 1 / space.length(space.sub(look, eye)))
local function depth(p)
  local d = space.sub(p, eye)
  return d[1] * ahead[1] + d[2] * ahead[2] + d[3] * ahead[3]
end
-- The finger's way for a value: a drag unit moves a domino by 0.3.
local function fingerFor(value) return value / 0.3 end

local function dominoPost(x)
  local half = dominoThickness / 2
  local outline = each({{x - half - 0.1, dais}, {x - half - 0.1, dais + dominoHeight + 0.1}, {x + half + 0.1, dais + dominoHeight + 0.1}, {x + half + 0.1, dais}}, onWall)
  return group { at = {0, 0, wallFace}, patch { points = outline, color = "dark", tone = 0.8 } }
end

-- Painted on the wall above the row, for each domino, where the finger lets it go: a fingertip, a ring with a dot in
-- it, and a trail of dots up to it from the ring on the domino's face as it lies at first. The finger goes down on that
-- ring and up at the fingertip, and the domino stands: the trail is as wide on the screen as the finger must go. The
-- domino's top does not keep up with the finger, which goes further, so the mark is the finger's and not the top's.
-- One that leans has a short trail; the first, which lies flat, one that reaches a third as far again. They all end in
-- a row above the outlines, where nothing stands in front of them.
local markHeight = dais + dominoHeight + 0.75
local function dominoPull(x, value)
  local foot, lean = dominoPose(value)
  local ring = {x + foot[1] + dominoHeight / 2 * sin(lean), dais + foot[2] + dominoHeight / 2 * cos(lean), -1.22}
  local k = (wallFace - eye[3]) / (ring[3] - eye[3])
  local from = {eye[1] + k * (ring[1] - eye[1]), eye[2] + k * (ring[2] - eye[2])}
  local scale = depth({from[1], markHeight, wallFace}) / 6
  local to = {from[1] + fingerFor(0.5 - value) * scale, markHeight}
  local length = math.sqrt((to[1] - from[1]) ^ 2 + (to[2] - from[2]) ^ 2)
  local dots = math.floor(length / (0.15 * scale))
  return group { at = {0, 0, wallFace - 0.02},
    each(1, dots - 1, function(i)
      return patch { at = {lerp(from[1], to[1], i / dots), lerp(from[2], to[2], i / dots), 0}, points = regular(6, 0.025 * scale), color = "ink" }
    end),
    stroke { at = {to[1], to[2], 0}, points = regular(18, 0.09 * scale), closed = true, width = 0.025 * scale, color = "ink" },
    patch { at = {to[1], to[2], 0}, points = regular(8, 0.025 * scale), coat = 2, color = "ink" } }
end

group { at = {-50, 0, 13}, turn = -128,
  block { at = {0, 0, 0.5}, size = {30, dais, 8}, color = "stone" },
  frieze { at = {0, dais / 2, -3.56}, length = 28, height = 0.9 },
  -- The wall stands right behind the dominoes, so that one that stands stands in its place on it.
  wall { at = {0, dais, 2.1}, size = {30, 5, 1.6} },
  domino("gravPuz1", -1.5 * dominoStep), domino("gravPuz2", -0.5 * dominoStep),
  domino("gravPuz3", 0.5 * dominoStep), domino("gravPuz4", 1.5 * dominoStep),
  each({-1.5, -0.5, 0.5, 1.5}, function(at) return dominoPost(at * dominoStep) end),
  dominoPull(1.5 * dominoStep, 0.13), dominoPull(0.5 * dominoStep, 0.13),
  dominoPull(-0.5 * dominoStep, 0.13), dominoPull(-1.5 * dominoStep, 0),
  -- The hatch in the floor before the middle two, and the note under it.
  group { at = {0, dais, -2.6},
    flat { patch { points = rectangle(2.4, 1.8), color = "black" } },
    note "note3" { at = {0, 0.1, 0}, turn = {90, 0, 0}, scale = 0.6, from = "camGravPuzzle" },
    object "note3Hider" { at = {0, 0.05, 0}, slides = {0, 0, -2.2}, eased = true,
      flat { plate { size = {2.6, 2}, depth = 0.12, color = "pale" }, stroke { points = {{-0.8, 0}, {0.8, 0}}, width = 0.1, color = "dark" } } },
  },
  view "camGravPuzzle" { at = eye, look = look },
  zoom "gravPuzzleZoom" { at = {0, 3, -0.5}, size = {26, 6, 7}, from = "camChooseGravPuzzle" },
}


-- The mural: four dominoes standing, and the order in which they are stood up. Beside it, the cracked stone: a touch breaks it
-- into its three rocks, and the second note lies in it.
group { at = {-46, 0, 44}, turn = -45,
  group { at = {-1.2, 0, 0},
    stele { size = {7.4, 8.4, 1.6} },
    mural { at = {0, 4.6, -0.2}, size = {6.2, 6.2}, depth = 0.3,
      -- Above, how one is stood up, for each way one lies, as on the wall by the row: it lies in outline where it
      -- began, with the ring on its face where the finger goes down, and dots lead from that ring up to the fingertip
      -- where the finger lets go, as wide against the domino as on the wall; there it stands in its place. The one that
      -- leans, above, is stood first, and its way is the shorter; the one that lies flat, below, goes a third as far again.
      (function()
        local length, width = 1.2, 0.3
        -- How tall a domino stands on the screen at the row, in screen units, as the finger's way is measured.
        local seenTall = dominoHeight * 6 / depth({0, dais + dominoHeight / 2, 0})
        local function example(foot, floor, value)
          -- It turns about the corner of its foot that it leans towards, and its ring is in the middle of its face.
          local lean = (value - 0.5) * 180
          local corner = {foot - width / 2, floor}
          local ring = {corner[1] + width / 2 * cos(lean) - length / 2 * sin(-lean), corner[2] + width / 2 * sin(-lean) + length / 2 * cos(lean)}
          local tip = {ring[1] + fingerFor(0.5 - value) / seenTall * length, floor + length + 0.3}
          local dots = math.floor(math.sqrt((tip[1] - ring[1]) ^ 2 + (tip[2] - ring[2]) ^ 2) / 0.2)
          return { stroke { at = {0, 0, -0.04}, points = {{foot - 2.5, floor - 0.04}, {foot + 2.2, floor - 0.04}}, width = 0.07, color = "dark" },
                   patch { at = {foot, floor + length / 2 + 0.03, -0.02}, points = rectangle(width + 0.12, length + 0.06), color = "dark", tone = 0.8 },
                   group { at = {corner[1], corner[2], -0.06}, turn = {0, 0, -lean},
                     stroke { points = {{0, 0}, {0, length}, {width, length}, {width, 0}}, closed = true, width = 0.06, color = "ink" } },
                   stroke { at = {ring[1], ring[2], -0.06}, points = regular(14, 0.12), closed = true, width = 0.05, color = "ink" },
                   each(1, dots - 1, function(i)
                     return patch { at = {lerp(ring[1], tip[1], i / dots), lerp(ring[2], tip[2], i / dots), -0.04}, points = regular(6, 0.045), color = "ink" }
                   end),
                   stroke { at = {tip[1], tip[2], -0.06}, points = regular(16, 0.18), closed = true, width = 0.05, color = "ink" },
                   patch { at = {tip[1], tip[2], -0.06}, points = regular(8, 0.05), coat = 2, color = "ink" },
                   group { at = {foot, floor, -0.1}, plate { at = {0, length / 2, 0}, size = {width, length}, depth = 0.15, color = "bronze" } } }
        end
        return { example(-0.4, 1.05, 0.13), example(-0.3, -0.45, 0) }
      end)(),
      -- Below, the order: the one marked 1 first, for each of the others leans on the one to its right. Each is drawn in
      -- outline as it lies at first, the first flat to the left and the others leaning to the left, and standing. Its
      -- number sits in a ring, and an arrow leads from each ring to the next one's, from 1 to 4.
      each(1, 4, function(k)
        local x = -1.8 + (k - 1) * 1.4
        local lies = k == 1 and 90 or -leaning
        local arrow = k > 1 and {
          stroke { at = {0, 0, -0.12}, points = {{x - 0.44, -1.15}, {x - 0.9, -1.15}}, width = 0.09, color = "ink" },
          patch { at = {x - 1.0, -1.15, -0.12}, points = {{0, 0}, {0.2, 0.15}, {0.2, -0.15}}, color = "ink" } } or {}
        return { plate { at = {x, -2.25, -0.1}, size = {0.3, 1.2}, depth = 0.15, color = "bronze" },
                 group { at = {x - 0.15, -2.85, -0.12}, turn = {0, 0, lies},
                   stroke { points = {{0, 0}, {0, 1.2}, {0.3, 1.2}, {0.3, 0}}, closed = true, width = 0.06, color = "ink" } },
                 stroke { at = {x, -1.15, -0.12}, points = regular(16, 0.36), closed = true, width = 0.07, color = "ink" },
                 glyph { at = {x, -1.15, -0.1}, sign = 5 - k, size = 0.5, color = "ink" }, arrow }
      end) },
  },
  group { at = {4.2, 0, -1.2},
    zoom "breakStone" { at = {0, 1.5, 0}, size = {3.6, 3.2, 3.2}, from = "camHintGrav" },
    object "rock1" { at = {-0.75, 0, 0}, slides = {-1.6, 0, -0.8}, turns = {0, 0, 35}, eased = true, boulder { size = {1.9, 2.7, 2.6}, color = "dark", tone = 1.2 } },
    object "rock2" { at = {0.85, 0, 0.3}, slides = {1.8, 0, 0.3}, turns = {0, 0, -40}, eased = true, boulder { size = {1.8, 2.4, 2.3}, color = "dark", tone = 1.3 } },
    -- Its front rock shows a shining crack, for the stone breaks at a touch.
    object "rock3" { at = {0.1, 0, -0.9}, slides = {0.4, 0, 2.4}, turns = {-50, 0, 0}, eased = true, boulder { size = {1.8, 1.5, 1.1}, color = "dark", tone = 1.1 },
      stroke { at = {0, 0, -0.62}, points = {{-0.8, 1.2}, {-0.35, 0.8}, {0, 1}, {0.3, 0.5}, {0.75, 0.6}}, width = 0.1, color = "gold", glow = 0.5 } },
    -- It leans back among the rocks with its face to the viewpoint, so that it shows as a page once they part.
    note "note2" { at = {0, 0.3, 0.25}, turn = {40, 0, 8}, scale = 1, from = "camHintGrav" },
  },
  view "camHintGrav" { at = {0.6, 6.5, -14}, look = {0.6, 4, 0} },
  zoom "gravHintZoom" { at = {0, 4.5, -0.5}, size = {13, 9, 3}, from = "camChooseGravPuzzle" },
}

-- The bridge to the key ----------------------------------------------------------------------------------------------

local keyIsland = -89
island { at = {keyIsland, 0, 29}, size = {28, 30}, depth = 40, squareness = 6, growth = 0 }
-- The bridge over is drawn up on the island's side, standing on end before the key's board until the dominoes let it
-- down across the chasm: so from the terrace it is plain that the way over is shut.
object "bridgeKeyPortal" { at = {-75.6, 0, 29}, frames = 48, eased = true, motion = function(t) return space.zero, {0, 0, 90 * (1 - t)} end,
  group { at = {7.3, 0, 0}, bridge { turn = 90, size = {7, 14.6}, style = "wood" } } }
-- Posts stand at both ends of where the bridge will lie.
each({-61.6, -76.4}, function(x)
  return each({-1, 1}, function(side)
    return column { at = {x, 0, 29 + side * 4.3}, height = 3.2, radius = 0.55 }
  end)
end)
view "camActionLeftBridge" { at = {-58, 12, 47}, look = {-70, -2, 29} }
zoom "portalKeyPuzzleZoom" { at = {-76, 4, 29}, size = {6, 8, 8}, from = "camChooseGravPuzzle" }

-- Six bolts hold the two doors over the portal key shut, each lying in a channel as long as its way out.
local boltTravel = 2
local function keyBolt(name, at, size, way)
  local out = {way[1] * boltTravel, way[2] * boltTravel}
  return group {
    group { at = space.add(at, {out[1] / 2, out[2] / 2, 0.35}),
      patch { points = rectangle(size[1] + math.abs(out[1]) + 0.25, size[2] + math.abs(out[2]) + 0.25, 0.15), coat = 2, color = "black" } },
    object(name) { at = at, slides = {out[1], out[2], 0}, from = "camPkeyPuzzle",
      plate { size = size, depth = 0.45, bevel = 0.1, color = "bronze" },
      disc { at = {0, 0, -0.45}, radius = 0.28, depth = 0.25, sides = 10, color = "turquoise" } },
  }
end

group { at = {keyIsland - 4, 0, 29}, turn = west,
  stele { size = {12.4, 12.8, 2} },
  panel { at = {0, 6.9, -0.3}, size = {11.2, 11.4}, depth = 0.3 },
  group { at = {0, 6.9, -0.6},
    patch { points = rectangle(3.4, 3.6, 0.3), coat = 2, color = "black" },
    item "item_portalKey" { at = {0, 0, -0.2}, pose = {0, 0, 0, -38.556, 81.553, -159.457, 21.77833}, from = "camPkeyPuzzle", scale = 0.8, portalKey {} },
    object "portalDoor1" { at = {-0.8, 0, -0.55}, slides = {-1.7, 0, 0}, eased = true, plate { size = {1.6, 3.4}, depth = 0.3, color = "pale" } },
    object "portalDoor2" { at = {0.8, 0, -0.55}, slides = {1.7, 0, 0}, eased = true, plate { size = {1.6, 3.4}, depth = 0.3, color = "pale" } },
    keyBolt("keyPuzzleMover1", {-2, 1, -0.9}, {2.2, 0.6}, {-1, 0}),
    keyBolt("keyPuzzleMover6", {-2, -1, -0.9}, {2.2, 0.6}, {-1, 0}),
    keyBolt("keyPuzzleMover3", {2, 1, -0.9}, {2.2, 0.6}, {1, 0}),
    keyBolt("keyPuzzleMover4", {2, -1, -0.9}, {2.2, 0.6}, {1, 0}),
    keyBolt("keyPuzzleMover5", {0, 2.1, -0.9}, {0.6, 2.2}, {0, 1}),
    keyBolt("keyPuzzleMover2", {0, -2.1, -0.9}, {0.6, 2.2}, {0, -1}),
  },
  view "camPkeyPuzzle" { at = {0, 7.6, -16.5}, look = {0, 6.9, 0} },
}
