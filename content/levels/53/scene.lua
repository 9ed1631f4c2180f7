-- A snowy valley strewn with the bones of something enormous. The way in is through its jaw. Three stands of stones
-- stand beside the path, each before a heap of bones that bars the next stretch of it; past the last an arch opens on an
-- aisle of three bone columns, and at its end stands the temple whose court keeps the key and the portal.

theme "frost" { sun = {200, 30} }

local particles = import "kit/particles"

local ivory = 0xE4DAC2
local snow = "snow"
-- The colour of the threads of light, for the pictures of them.
local beamColor = 0xFF7A30

-- A long bone from a to b, with its knuckles.
local function boneShape(a, b, radius)
  local r = radius or 0.5
  return { tube { path = {a, b}, radius = r, sides = 8, color = ivory },
           each({a, b}, function(p)
             return { ball { at = {p[1], p[2] + r * 0.7, p[3]}, radius = r * 1.3, sides = 8, color = ivory },
                      ball { at = {p[1], p[2] - r * 0.7, p[3]}, radius = r * 1.3, sides = 8, color = ivory } }
           end) }
end

-- The valley ---------------------------------------------------------------------------------------------------------------

horizon { at = {0, -0.4, 60}, floor = "ground", distance = 540, height = 180, peak = "white" }
island { at = {0, 0, 45}, size = {120, 320}, depth = 3, edge = "shore", growth = 0 }
group { at = {0, 30, 20}, components = { particles.snow { rate = 70, box = {60, 6, 160} } } }
-- The walls of rock that keep the valley to its path.
each({-1, 1}, function(side)
  return { crag { at = {side * 31, 0, -62}, size = {22, 34, 36}, cap = snow },
           crag { at = {side * 28, 0, -24}, size = {18, 30, 40}, cap = snow },
           crag { at = {side * 29, 0, 16}, size = {20, 36, 40}, cap = snow },
           crag { at = {side * 28, 0, 54}, size = {18, 30, 36}, cap = snow },
           crag { at = {side * 36, 0, 96}, size = {24, 40, 50}, cap = snow },
           crag { at = {side * 40, 0, 150}, size = {26, 46, 60}, cap = snow } }
end)
grove { points = {{-20, -80, 20}, {22, -76, 22}, {-40, -92}, {38, -98}, {-16, -66, 14}, {18, -62, 16}, {-15, 70, 16}, {16, 74, 18}} }
trail { points = {{0, -100}, {1, -64}, {0, -40}, {-1, -8}, {0, 18}, {1, 44}, {0, 80}}, length = 4.2 }
-- Old ribs of the great beast, arching out of the snow here and there, off the path and away from the stands: far too
-- big to be picked up, they are seen as part of the valley and not as something dropped.
local function rib(lean)
  local points = each(0, 6, function(i)
    local a = -80 + 160 * i / 6
    return {4.2 * sin(a), 4.6 * cos(a) - 1.2, lean * (1 - cos(a)) * 2}
  end)
  return tube { path = points, radius = 0.45, sides = 6, color = ivory, tone = 0.93 }
end
each({{13, -8, -30}, {-13, 30, 60}, {12, 58, 10}}, function(p)
  return group { at = {p[1], -0.2, p[2]}, turn = {0, p[3], 0},
    each({-1.4, 0, 1.4}, function(z) return group { at = {0, 0, z}, rib(z * 0.2) } end),
    -- Banks of snow of few faces, since the ribs are only ever seen from afar.
    each({-1, 1}, function(side)
      return lump { at = {side * 4, 0.2, 0}, size = {2.6, 1.8, 4.4}, detail = 0, rough = 0.08, color = "snow", mottle = 0.02 }
    end) }
end)

-- The jaw ------------------------------------------------------------------------------------------------------------------

view "camMain" { at = {0, 8, -88}, look = {0, 7.5, -52} }
jar "pot2" { at = {6.5, 0, -74}, shards = {"pot2_1", "pot2_2", "pot2_3"}, from = "camMain" }
drift { at = {-9, 0, -72}, size = {8, 1.4, 5} }
drift { at = {11, 0, -66}, size = {7, 1.2, 4} }

-- The upper jaw arches over the way with its teeth hanging down; two tusks stand beside it.
group { at = {0, 0, -52},
  tube { path = each(0, 16, function(i) local a = -90 + i * 11.25 return {10 * sin(a), 14 * cos(a), 0} end), radius = 1.5, sides = 10, color = ivory },
  each(2, 14, function(i)
    local a = -90 + i * 11.25
    return cylinder { at = {8.7 * sin(a), 12.7 * cos(a) + 0.2, -0.2}, turn = {0, 0, 180 + a * 0.5}, radius = 0.5, height = 2.2, taper = 0, sides = 6, color = ivory }
  end),
  each({-1, 1}, function(side)
    return { drift { at = {side * 10.5, 0, 0.5}, size = {6, 2.4, 5} },
             cylinder { at = {side * 14, 0, 2}, turn = {0, 0, side * 16}, radius = 1.2, height = 10, taper = 0.1, sides = 8, color = ivory } }
  end),
  zoom "mawZoom" { at = {0, 6, 0}, size = {14, 12, 4}, from = "camMain" },
}
view "camMawVia1" { at = {0, 7.5, -52} }
view "camMaw" { at = {0, 8, -40}, look = {-6.2, 4.5, -21} }
jar "pot3" { at = {1.5, 0, -30}, shards = {"pot3_1", "pot3_2", "pot3_3"}, from = "camMaw" }

-- The stands ---------------------------------------------------------------------------------------------------------------

-- Eight stones in a ring, as on the second stand, every one joined to every other, drawn as the pictures of the stands
-- draw threads: on a slate inset, facing -z.
local function webOfEight(radius)
  return group {
    plate { size = {radius * 2.6, radius * 2.6}, depth = 0.06, bevel = 0.02, color = "slate" },
    each(0, 3, function(start)
      return stroke { at = {0, 0, -0.07}, width = radius * 0.05, coat = 2, color = beamColor, glow = 0.5,
        points = each({0, 1, -1, 2, -2, 3, -3, 4}, function(step)
          local angle = 45 * ((start + step) % 8)
          return {radius * sin(angle), radius * cos(angle)}
        end) }
    end),
    each(0, 7, function(i) return patch { at = {radius * sin(45 * i), radius * cos(45 * i), -0.08}, points = regular(8, radius * 0.12), coat = 3, color = "pale" } end) }
end

-- A stand of stones to join. Its panel holds the stones, {number, x, y} from its middle, and the reset; below it a little
-- door shows the rings to join, and drops to uncover the handle, which is pulled to the right along its groove. The stand
-- faces -z; `camera` is where it is worked from.
local panelMiddle = 7.7
local handleFrom, handleWay = -2.3, 3.55

local function stand(k, o)
  local p = "p" .. k
  local function stones()
    return each(o.stones, function(s)
      local number, x, y = table.unpack(s)
      return object(p .. "b" .. number .. "slot") { at = {x, panelMiddle + y, -0.05},
        disc { radius = 0.7, hole = 0.55, depth = 0.12, sides = 10, color = "bronze" },
        -- The threads of light run from the stone's own origin, a little before the panel.
        object(p .. "b" .. number) { at = {0, 0, -0.3}, slides = {0, 0, 0.22}, frames = 12, from = o.camera, touch = 0.12,
          group { at = {0, 0, 0.25}, disc { radius = 0.5, depth = 0.5, bevel = 0.14, sides = 12, color = "turquoise" } } } }
    end)
  end
  -- The picture on the door: every stone as a dot, and the rings as threads. Each thread stops short of its stones and
  -- bears its number at both ends, outside the picture's middle, so that it reads as one pair of stones to press, not as a line to trace.
  local function picture(scale)
    local places, middle = {}, {0, 0}
    for _, s in ipairs(o.stones) do places[s[1]] = {s[2] * scale, s[3] * scale} end
    for _, pair in ipairs(o.rings) do
      for _, n in ipairs(pair) do middle = {middle[1] + places[n][1] / (2 * #o.rings), middle[2] + places[n][2] / (2 * #o.rings)} end
    end
    local function along(a, b, t) return {a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t} end
    return group { at = {0, 1.15, -0.31},
      plate { size = {6.2 * scale + 0.8, 4 * scale + 0.7}, depth = 0.06, bevel = 0.02, color = "slate" },
      each(o.rings, function(pair, i)
        local a, b = places[pair[1]], places[pair[2]]
        local mid = along(a, b, 0.5)
        local out = {mid[1] - middle[1], mid[2] - middle[2]}
        local length = math.sqrt(out[1] ^ 2 + out[2] ^ 2)
        out = {out[1] / length * (o.numberGap or 0.2), out[2] / length * (o.numberGap or 0.2)}
        return { stroke { at = {0, 0, -0.07}, points = {along(a, b, 0.16), along(a, b, 0.84)}, width = 0.11, coat = 2, color = beamColor, glow = 0.5 },
                 each({0.27, 0.73}, function(t)
                   local p = along(a, b, t)
                   return glyph { at = {p[1] + out[1], p[2] + out[2], -0.08}, sign = i, size = (o.numberSize or 0.26), weight = 0.16, coat = 3, color = "pale" }
                 end) }
      end),
      each(o.stones, function(s) return patch { at = {s[2] * scale, s[3] * scale, -0.07}, points = regular(8, 0.13), coat = 3, color = "pale" } end) }
  end
  -- Beside each picture, how threads are drawn, worked on three stones: every thread takes two presses of its own, so
  -- the stone in the middle, which two threads meet at, is pressed twice. Each press is a ring with its number.
  local function legend()
    local stones = {{-0.5, 0.45}, {0, -0.5}, {0.5, 0.45}}
    local presses = {{1, {-0.5, 0.45}, {-0.5, 0.86}}, {2, {0, -0.5}, {-0.44, -0.72}}, {3, {0, -0.5}, {0.44, -0.72}}, {4, {0.5, 0.45}, {0.5, 0.86}}}
    local function between(a, b, t) return {a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t} end
    return group { at = {-2.6, 1.15, -0.31},
      plate { size = {1.6, 2.1}, depth = 0.06, bevel = 0.02, color = "slate" },
      each({{1, 2}, {2, 3}}, function(pair)
        local a, b = stones[pair[1]], stones[pair[2]]
        return stroke { at = {0, 0, -0.07}, points = {between(a, b, 0.25), between(a, b, 0.75)}, width = 0.11, coat = 2, color = beamColor, glow = 0.5 }
      end),
      each(stones, function(at) return patch { at = {at[1], at[2], -0.07}, points = regular(8, 0.14), coat = 3, color = "turquoise" } end),
      stroke { at = {stones[1][1], stones[1][2], -0.07}, points = regular(12, 0.24), closed = true, width = 0.05, coat = 2, color = "pale" },
      stroke { at = {stones[3][1], stones[3][2], -0.07}, points = regular(12, 0.24), closed = true, width = 0.05, coat = 2, color = "pale" },
      -- The middle stone's two presses, one for each thread: two rings side by side, each beside its number.
      each({-1, 1}, function(side)
        return stroke { at = {stones[2][1] + side * 0.15, stones[2][2], -0.07}, points = regular(12, 0.24), closed = true, width = 0.05, coat = 2, color = "pale" }
      end),
      each(presses, function(p)
        return glyph { at = {p[3][1], p[3][2], -0.08}, sign = p[1], size = 0.28, weight = 0.16, coat = 3, color = "pale" }
      end) }
  end
  return object("empP" .. k) { at = o.at, turn = o.turn,
    -- The crest of the second stand tells what its stones are for beyond their ring: itself with every stone joined to
    -- every other, an arrow, and the stone of the same web by the temple door slid aside from the page behind it.
    -- It stands outside the stand's own looks, which its viewpoint frames.
    o.crest and group { at = {0, 11.5, 0.9},
      block { size = {7.2, 2.7, 0.5}, color = "stone", tone = 1.05, top = snow },
      group { at = {0, 1.35, -0.26},
        plate { size = {6.8, 2.3}, depth = 0.06, bevel = 0.02, color = "slate" },
        group { at = {-2.1, 0, -0.04}, scale = 0.82, webOfEight(0.68) },
        glyph { at = {-0.35, 0, -0.1}, turn = {0, 0, -90}, sign = "arrow", size = 0.9, coat = 3, color = "pale" },
        -- The shrine by the door: its niche with the page in it, and the web's stone pushed off to the right.
        group { at = {1.5, 0, -0.08},
          plate { size = {1.5, 1.7}, depth = 0.04, color = "pale" },
          patch { at = {0, 0, -0.05}, points = rectangle(1.05, 1.15, 0.08), coat = 2, color = "dark" },
          glyph { at = {0, 0, -0.09}, sign = "page", size = 0.85, weight = 0.09, coat = 3, color = "pale" },
          group { at = {1.15, 0, -0.1}, scale = 0.55, webOfEight(0.68) } } } },
    object(p) {
      block { at = {0, 0, 0.9}, size = {9, 0.8, 3.4}, color = "dark", tone = 1.15 },
      -- The niche of the handle, and the groove along its back.
      block { at = {0, 0.8, 1.5}, size = {8, 3.3, 1}, color = "stone" },
      block { at = {0, 0.8, 0.7}, size = {8, 0.45, 2.6}, color = "stone" },
      each({-1, 1}, function(side) return block { at = {side * 3.7, 0.8, 1}, size = {0.6, 3.3, 2}, color = "stone" } end),
      block { at = {0, 3.55, 1}, size = {8, 0.55, 2}, color = "stone" },
      stroke { at = {0, 2.4, 0.99}, points = {{handleFrom, 0}, {handleFrom + handleWay, 0}}, width = 0.45, color = "black" },
      -- The body and its panel.
      block { at = {0, 4.1, 1}, size = {8, 7.1, 2}, color = "stone", shade = 0.15 },
      block { at = {0, 11.2, 1}, size = {8.8, 0.6, 2.8}, color = "pale", top = snow },
      mural { at = {0, panelMiddle, -0.05}, size = {7.4, 5.5}, depth = 0.3, face = "slate", border = "bronze" },
      object("empP" .. k .. "Buttons") { stones() },
      object("empP" .. k .. "Reset") { at = {3.05, 5.4, -0.05},
        disc { radius = 0.6, hole = 0.47, depth = 0.12, sides = 10, color = "bronze" },
        object(p .. "Reset") { at = {0, 0, -0.3}, slides = {0, 0, 0.22}, frames = 12, from = o.camera, touch = 0.12,
          group { at = {0, 0, 0.25}, disc { radius = 0.42, depth = 0.5, bevel = 0.12, sides = 10, color = "gold" },
                  glyph { at = {0, 0, -0.51}, sign = "anticlockwise", size = 0.62, weight = 0.14, color = "ink" } } } },
      object(p .. "hintDoor") { at = {0, 1.25, -0.2}, slides = {0, -2.4, 0}, eased = true, from = o.camera,
        block { size = {6.9, 2.3, 0.3}, bevel = 0.08, color = "stone", tone = 1.12 }, group { at = {0.75, 0, 0}, picture(o.scale) }, legend() },
      object(p .. "handle") { at = {handleFrom, 2.4, 1}, slides = {handleWay, 0, 0}, from = o.camera,
        grip { upright = true, length = 1.6, scale = 0.7 } },
    },
  }
end

-- Each solution is a ring; the third stand's is two that share its middle stone.
local ring = {{1, 2}, {2, 3}, {3, 4}, {4, 1}}
local stands = {
  { stones = {{1, -1.5, 1.2}, {2, 1.5, 1.2}, {3, 1.5, -1.2}, {4, -1.5, -1.2}}, rings = ring, scale = 0.45 },
  { stones = each({1, 5, 2, 6, 3, 7, 4, 8}, function(number, i) return {number, 2.05 * sin(45 * (i - 1)), 2.05 * cos(45 * (i - 1))} end),
    rings = ring, scale = 0.42, crest = true },
  { stones = {{6, -2.8, 1.3}, {2, -1.4, 1.3}, {5, 0, 1.3}, {9, 1.4, 1.3}, {7, 2.8, 1.3}, {3, -2.8, 0}, {1, 0, 0}, {10, 2.8, 0},
              {4, -1.4, -1.3}, {8, 0, -1.3}, {11, 1.4, -1.3}},
    rings = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 9}, {9, 10}, {10, 11}, {11, 1}}, scale = 0.5 },
}

-- Two great bones crossed over the path, which a handle drags apart. `clear` is the value at which they are out of the way.
local function barrier(root, names, at, clear)
  return object(root) { at = at,
    each({{-1, names[1]}, {1, names[2]}}, function(b)
      local side, name = table.unpack(b)
      return object("empBone" .. name:sub(5)) { at = {side * 0.6, 3.6, side * 0.5},
        object(name) { frames = 24, eased = true, motion = function(t)
            local u = clear == 1 and t or 1 - t
            return {side * 9 * u, -2.4 * u, 1.5 * u}, {0, side * 20 * u, -side * 28 * u}
          end,
          group { turn = {0, 0, side * 28}, boneShape({-6.5, 0, 0}, {6.5, 0, 0}, 0.75) } } }
    end),
  }
end

-- The first stand and its bones.
view "camP1Via1" { at = {-2.5, 7.5, -35} }
stand(1, { at = {-6.5, 0, -25}, turn = -32, camera = "camP1", stones = stands[1].stones, rings = stands[1].rings, scale = stands[1].scale })
view "camP1" { facing = "p1", distance = 11.5 }
zoom "p1Zoom" { around = "p1", from = "camMaw" }
group { at = {-6.5, 0, -25}, turn = -32,
  note "note1" { at = {-2.4, 11.75, -0.5}, turn = {-50, 12, 0}, scale = 0.8, from = {"camP1", "camMaw"} },
}
barrier("empBonesP1", {"bone11", "bone12"}, {0, 0, -16}, 1)
drift "snowRov1" { at = {-3.2, 0, -18.6}, size = {7, 2.4, 3.6}, slides = {-8, -1.4, 0}, eased = true }
drift "snowRov2" { at = {3.6, 0, -18.2}, size = {6.5, 2.2, 3.4}, slides = {8, -1.4, 0}, eased = true }
zoom "obstacle2Zoom" { at = {0, 5, -16}, size = {16, 10, 6}, from = "camMaw" }
view "camP1Action" { at = {7, 10, -34}, look = {0, 2.5, -16} }

-- The second stand.
view "camObstacle2Via1" { at = {0, 7.5, -24} }
view "camObstacle2Via2" { at = {0, 7.5, -9} }
view "camObstacle2" { at = {0, 8, -2}, look = {5.4, 4.5, 18} }
stand(2, { at = {6.5, 0, 15}, turn = 32, camera = "camP2", stones = stands[2].stones, rings = stands[2].rings, scale = stands[2].scale, crest = stands[2].crest })
view "camP2" { facing = "p2", distance = 12.6, shift = {0, 1.1, 0} }
zoom "p2Zoom" { around = "p2", from = "camObstacle2" }
-- The note lies low in the jar, out of sight through its mouth, and is left standing where the jar stood.
jar "pot6" { at = {2.5, 0, 7}, shards = {"pot6_2", "pot6_1", "pot6_3", "pot6_4"}, style = 2, from = "camObstacle2", shows = true,
  holds = note "note2" { at = {0, 0.8, 0}, turn = {35, 0, 0}, scale = 0.54, from = "camObstacle2" } }
barrier("empBonesP2", {"bone21", "bone22"}, {0, 0, 24}, 0)
zoom "obstacle3Zoom" { at = {0, 5, 24}, size = {16, 10, 6}, from = "camObstacle2" }
view "camP2Action" { at = {-7, 10, 6}, look = {0, 2.5, 24} }

-- The third stand.
view "camObstacle3" { at = {0, 8, 36}, look = {-5.4, 4.5, 56} }
stand(3, { at = {-6.5, 0, 53}, turn = -32, camera = "camP3", stones = stands[3].stones, rings = stands[3].rings, scale = stands[3].scale })
view "camP3" { facing = "p3", distance = 11.5 }
zoom "p3Zoom" { around = "p3", from = "camObstacle3" }
jar "pot5" { at = {1.5, 0, 44}, shards = {"pot5_1", "pot5_2", "pot5_3"}, from = "camObstacle3" }
barrier("empBones3", {"bone31", "bone32"}, {0, 0, 62}, 0)
zoom "templeOutsideZoom" { at = {0, 5, 62}, size = {16, 10, 6}, from = "camObstacle3" }
view "camP3Action" { at = {7, 10, 46}, look = {0, 2.5, 62} }

-- The aisle of columns -------------------------------------------------------------------------------------------------

view "camTempleOutsideVia1" { at = {0, 7.5, 65} }
view "camTempleOutside" { at = {0, 10, 71}, look = {0, 8, 130} }
paving { at = {0, 0, 106}, size = {20, 48}, stone = 5, worn = 0.05 }
-- The arch into the aisle, in a low wall.
group { at = {0, 0, 82},
  arch "gate" { opening = {8, 11}, depth = 2.4, top = snow },
  each({-1, 1}, function(side) return wall { at = {side * 8.5, 0, 0}, size = {9, 7, 2}, course = 3.5, top = snow } end),
  zoom "bonePuzzleZoom" { at = {0, 5, 0}, size = {8, 10, 3}, from = "camTempleOutside" },
}
each({-1, 1}, function(side) return wall { at = {side * 11, 0, 106}, turn = 90, size = {48, 7, 2}, course = 3.5, top = snow } end)

-- Column by column: its side of the aisle, how far along it stands, its viewpoints, and the stop it must take.
-- Even at its lowest a column stands a vertebra out of its collar, so that it is seen to be a column that
-- can be drawn up, not a knob on the ground.
local columnRise, columnTop = 5.55, 3.15
local columns = {
  { side = -1, z = 96, before = "camBonePuzzle", mover = "camMover1", past = "camBone1", stop = 1 },
  { side = 1, z = 106, before = "camBone1", mover = "camMover2", past = "camBone2", stop = 0.5 },
  { side = -1, z = 116, before = "camBone2", mover = "camMover3", past = "camTempleDoor", stop = 0.75 },
}
-- The stone lantern that each column is drawn up out of. Its middle is open all round, and the column carries a gold
-- light that stands in those windows only when the column is at its own stop, so a column that is set right glows in
-- its collar; below the stop the light is under the ground, above it it rides up the column and the windows go dark.
local collarHeight, collarSill, collarLintel = 1.8, 0.35, 1.4
local lampHeight = 0.8
local columnFoot = columnTop - 8.75
-- The column's knuckles lie a stop apart, so that at every stop each of them stands level with a band of the post.
local stopStep = columnRise / 4

local function collar()
  local windows = 6
  return group {
    lathe { profile = {{1.55, 0}, {1.95, 0}, {1.95, collarSill}, {1.55, collarSill}, {1.55, 0}}, sides = 12, color = "stone" },
    lathe { profile = {{1.55, collarLintel}, {1.95, collarLintel}, {1.95, collarHeight}, {1.55, collarHeight}, {1.55, collarLintel}},
            sides = 12, color = "stone", top = snow },
    each(0, windows - 1, function(i)
      local a = 360 * i / windows
      return block { at = {1.75 * sin(a), collarSill, 1.75 * cos(a)}, turn = a, size = {0.5, collarLintel - collarSill, 0.4}, bevel = 0, color = "stone" }
    end) }
end

-- A column of vertebrae that rises out of the ground, with the heights of its stops on the post beside it, numbered by
-- pips; and the ground beside it, which leads on up the aisle.
local function boneColumn(k)
  local c = columns[k]
  local x = 4 * c.side
  local lampAt = (collarSill + collarLintel) / 2 - lampHeight / 2 - columnFoot - columnRise * c.stop
  return {
    group { at = {x, 0, c.z}, collar() },
    object("column" .. k) { at = {x, columnFoot, c.z}, slides = {0, columnRise, 0}, from = c.mover,
      cylinder { at = {0, lampAt, 0}, radius = 1.47, height = lampHeight, sides = 10, color = "gold", glow = 0.9 },
      cylinder { at = {0, 0, 0}, radius = 0.95, height = 8.4, sides = 8, color = ivory },
      each(1, 6, function(m)
        return cylinder { at = {0, 8.75 - m * stopStep - 0.15, 0}, radius = 1.4, height = 0.3, sides = 8, color = ivory, tone = 0.94 }
      end),
      cylinder { at = {0, 8.4, 0}, radius = 1.25, height = 0.35, sides = 10, bevel = 0.08, color = "bronze" },
      ball { at = {0, 9.1, 0}, radius = 0.5, sides = 8, color = "turquoise" } },
    -- Beside it, just as far from its viewpoint, a post banded at the heights of its stops.
    group { at = {x, 0, c.z + 2.4}, turn = 90 * c.side,
      cylinder { radius = 0.28, height = columnTop + columnRise + 2.6, sides = 6, color = "stone", top = snow },
      each(0, 4, function(i)
        return cylinder { at = {0, columnTop + columnRise * i / 4 - 0.15, 0}, radius = 0.4, height = 0.3, sides = 6, color = "gold" }
      end),
      plate { at = {0, columnTop + columnRise + 1.7, -0.3}, size = {1.6, 1.6}, depth = 0.2, color = "dark" },
      pips { at = {0, columnTop + columnRise + 1.7, -0.55}, count = k, size = 1.3, color = "gold" } },
    zoom("column" .. k .. "MoveZoom") { at = {x, 5, c.z}, size = {3.6, 10, 3.6}, from = c.before },
    zoom("column" .. k .. "MidZoom") { at = {-0.5 * c.side, 0.6, c.z + 2}, size = {4.5, 1.2, 5}, from = c.before },
    view(c.mover) { at = {-6.6 * c.side, 7.2, c.z}, look = {x, 5.2, c.z} },
  }
end
each(1, 3, boneColumn)
view "camBonePuzzle" { at = {2.5, 10, 84.5}, look = {-0.5, 1.5, 96} }
view "camBone1" { at = {-1.6, 8.4, 97.5}, look = {1.2, 4, 106} }
view "camBone2" { at = {3, 8, 107}, look = {-1.2, 4, 116} }

-- On the floor past the arch, the columns as they should stand, each over its number.
flat { at = {0, 0.3, 92},
  mural { size = {6.4, 5}, depth = 0.1, face = "black", border = "dark",
    -- The lines of the stops, as bold as the bands on the posts, so that they can be counted from the arch.
    each(0, 4, function(i) return stroke { at = {0, -1.3 + 0.8 * i, 0}, points = {{-2.9, 0}, {2.9, 0}}, width = 0.17, color = "gold", glow = 0.35 } end),
    each({4, 2, 3}, function(stop, k)
      local x = (k - 2) * 1.9
      return { plate { at = {x, -1.3 + 0.4 * stop, -0.04}, size = {0.7, 0.8 * stop}, depth = 0.06, color = ivory },
               plate { at = {x, -1.3 + 0.8 * stop, -0.08}, size = {1.25, 0.22}, depth = 0.06, color = "bronze" },
               pips { at = {x, -1.95, -0.02}, count = k, size = 0.75, color = "gold" } }
    end) } }

-- The temple ---------------------------------------------------------------------------------------------------------------

view "camTempleDoor" { at = {0.5, 8.5, 114}, look = {2.5, 5.5, 130} }
view "camTempleDoorAction" { at = {7, 12, 108}, look = {0, 6.5, 130} }
group { at = {0, 0, 131},
  wall { size = {36, 17, 2}, openings = {{8, 12}}, course = 3, top = snow },
  doorway { at = {0, 0, -1.3}, opening = {8, 12}, depth = 1.6, sign = "portal" },
  each({-1, 1}, function(side) return banner { at = {side * 10, 15, -1.2}, size = {2.6, 7}, sign = "mountain" } end),
  group { at = {0, 17, -1.2}, icicles { length = 30, size = 1 } },
  -- Inside the wall over the door, a slab that is never seen, which hides what stands behind the wall's top.
  box { at = {0, 14.9, 0}, size = {35.6, 5.4, 0.4} },
}
-- Inside the shut door, and reaching into the wall on either side of it, a slab that is never seen: its broad faces hide
-- the court from the far end of the valley, which the door and the stones of the wall, cut up by their edges, cannot do
-- by themselves. It sinks with the door, all of it into the ground.
object "empTempleDoor" { at = {0, 0, 131},
  door "templeDoor" { size = {8, 12, 1}, slides = {0, -12.2, 0}, color = "dark",
    box { at = {0, 5.8, -0.3}, size = {13, 12.6, 0.3} } } }
zoom "templeInsideZoom" { at = {0, 6, 129.4}, size = {8, 12, 1.5}, from = "camTempleDoor" }
-- A shrine in the wall beside the door, shut by a stone that slides aside.
group { at = {6.4, 0, 129.6},
  block { at = {0, 1.2, 0}, size = {2.8, 3.2, 1.8}, color = "pale" },
  block { at = {0, 4.4, 0}, size = {3.3, 0.5, 2.2}, color = "stone", top = snow },
  -- The shrine's dark niche, and the note standing in it.
  patch { at = {0, 2.8, -0.9}, points = rectangle(1.8, 1.9, 0.15), color = "slate", tone = 0.7 },
  note "note3" { at = {0, 2.8, -0.96}, turn = {0, 0, -6}, scale = 0.75, from = "camTempleDoor" },
  -- On the stone: the second stand with every stone joined to every other, as on the crest of that stand.
  object "note3Hider" { at = {0, 2.8, -1.06}, slides = {2.5, 0, 0}, eased = true,
    plate { size = {2, 2}, depth = 0.25, bevel = 0.12, color = "stone", tone = 1.05 },
    group { at = {0, 0, -0.26}, webOfEight(0.68) } },
}

-- Inside: an open court, the heap of bones on its altar, and the portal.
paving { at = {0, 0, 154}, size = {34, 44}, stone = 6, worn = 0.05 }
each({-1, 1}, function(side) return wall { at = {side * 17.5, 0, 154}, turn = 90, size = {44, 16, 2}, course = 4, top = snow } end)
-- The far wall of the court is low, so that the gate looks out over it at the mountains.
wall { at = {0, 0, 176.5}, size = {36, 5, 2}, course = 2.5, top = snow }
view "camTempleInside" { at = {0, 8, 134}, look = {-3, 3.5, 149} }
block "Cube" { at = {7, 0, 146}, size = {2.6, 2.2, 2.6}, color = "stone", top = snow }
each({-1, 1}, function(side) return brazier { at = {side * 12, 0, 160} } end)

local altarAt = {-3.5, 0, 145}
object "boneWithKey" { at = altarAt,
  block { size = {4.4, 2.6, 3.4}, color = "dark", tone = 1.1 },
  block { at = {0, 2.6, 0}, size = {5, 0.35, 4}, color = "pale" },
  item "item_portalKey" { at = {0, 4.05, 0.2}, turn = {0, -15, 0}, pose = {0, 0, 0, 35.8, -111.7, -97.8, 22.5}, scale = 0.8, portalKey {},
    object "explodeBones" { touch = { size = {3.6, 3.6, 3.6} }, from = "camTempleInside" },
    object "keyPickup" { touch = { size = {2.2, 2.2, 2.2} }, from = "camTempleInside" } },
}
-- The bones heaped over the key, which burst off it.
each({{"explode1", {0, 4, -0.9}, {0, -15, 40}, {-5, 18}}, {"explode2", {0, 4, -1.3}, {0, -15, -40}, {4.5, -16}},
      {"explode3", {0, 5.1, -0.4}, {0, -15, 4}, {-1, 24}}}, function(b)
  local name, at, turn, throw = table.unpack(b)
  return object(name) { at = {altarAt[1] + at[1], at[2], altarAt[3] + at[3]}, frames = 24, motion = function(t)
      return {throw[1] * t, 2.5 * sin(180 * t) - (at[2] - 2.9) * t, 2 * t}, {0, 0, throw[2] * 10 * t}
    end,
    group { turn = turn, boneShape({-1.7, 0, 0}, {1.7, 0, 0}, 0.3) } }
end)

view "camPortal" { at = {0, 9.5, 145}, look = {0, 7, 166} }
zoom "portalZoom" { at = {0, 8, 163}, size = {20, 16, 10}, from = "camTempleInside" }
group { at = {0, 0, 166},
  gatePortal { camera = "camPortal", target = "placeKey", holds = true, through = "camPortalFinish" },
}
