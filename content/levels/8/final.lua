-- The final ring, on top of the second. Two small balls stand on pedestals to either side of the gate, each with its
-- four dials on the pedestal's inner face. Ahead of them, in a row, the eight targets that their beams can reach, each
-- with its sign; in the middle the pillar that four front lasers shine on, each from a post with its sign; behind it the
-- portal, shut behind its cover.

local function here(x, y, z) return {x, ringTop + y, centre[3] + z} end

-- The targets as the balls' reach was worked out: where each stands, and its sign. The left ball reaches the four on
-- the left and the nearest on the right as well; the right ball reaches the four on the right. Each crystal stands
-- where a ball's beam falls as it is first seen, so that a sideways sweep finds every target of its side; the shared
-- one is tall enough to catch both beams.
local targets = {
  l1 = { at = {-11, -3}, sign = "waves" }, l2 = { at = {-8.5, -2}, sign = "sun" },
  l3 = { at = {-5.5, -1.3}, sign = "flame" }, l4 = { at = {-2.5, -1}, sign = "drop" },
  r2 = { at = {2.5, -1}, sign = "flame" }, r1 = { at = {5.5, -1.3}, sign = "drop" },
  r4 = { at = {8.5, -2}, sign = "sun" }, r3 = { at = {11, -3}, sign = "waves" },
}
local ballX, ballY, ballZ, ballPitch = 7, 6.2, -8, 340

-- How far a place is from a ball, along the floor, and how high the ball's beam is above the ring's floor where it
-- passes over it, as the ball first stands.
local function distance(place, side)
  local dx, dz = place[1] - side * ballX, place[2] - ballZ
  return math.sqrt(dx * dx + dz * dz)
end
local function beamHeight(place, side)
  return ballY - distance(place, side) * math.tan(math.rad(360 - ballPitch))
end

local function crystal(height)
  return lathe { sides = 6, mottle = 0.14, color = "white", glow = 0.5,
                 profile = {{0, -height / 2}, {0.42, -height / 2 + 0.4}, {0.42, height / 2 - 0.4}, {0, height / 2}} }
end

for _, name in ipairs {"r2", "r4", "r3", "r1", "l4", "l1", "l3", "l2"} do
  local t = targets[name]
  local x, z = t.at[1], t.at[2]
  local low, high, reach
  if name == "r2" then
    low, high = beamHeight(t.at, -1), beamHeight(t.at, 1)
    reach = distance(t.at, 1)
  else
    low = beamHeight(t.at, name:sub(1, 1) == "l" and -1 or 1)
    high, reach = low, distance(t.at, name:sub(1, 1) == "l" and -1 or 1)
  end
  -- A beam that sweeps within eight degrees of the crystal rests on it.
  local width = 2 * reach * math.tan(math.rad(8))
  local middle, length = (low + high) / 2, high - low + 1.3
  local foot = middle - length / 2
  -- The one target that both balls see bears their two eyes over its sign, as the flap over the third note does.
  local shared = name == "r2"
  local eyes = shared and 0.85 or 0
  group { at = here(x, 0, z),
    pillar { size = {1.2, foot, 1.2}, color = "pale" },
    -- The target's one sign, on a slab that rises behind its crystal, so that from a ball it stands just above the
    -- crystal that the beam lights and no beam or glow lies over it.
    block { at = {0, foot, 0.62}, size = {1.3, length + 1.7 + eyes, 0.24}, bevel = 0.06, color = "pale", tone = 0.95 },
    group { at = {0, foot + length + 0.95, 0.48}, glyph { sign = t.sign, size = 0.95, weight = 0.18, color = "trim" } },
    -- The eyes stand over the sign, seen from the ring's gate, and again on the pillar's face, seen from the balls.
    shared and each({-1, 1}, function(side)
      return { group { at = {side * 0.3, foot + length + 1.85, 0.48}, glyph { sign = "eye", size = 0.55, weight = 0.16, color = "trim" } },
               group { at = {side * 0.3, foot * 0.55, -0.62}, glyph { sign = "eye", size = 0.5, weight = 0.16, color = "trim" } } }
    end) or {},
  }
  object(name) { at = here(x, middle, z), solid = true, touch = { size = {width, length, width} }, crystal(length) }
end
-- A pedestal with its ball on top and its four dials on the face towards the middle.
local function ballPedestal()
  return {
    block { size = {3.4, 4.8, 3.4}, bevel = 0.15, color = "stone" },
    block { at = {0, 4.8, 0}, size = {3.8, 0.4, 3.8}, bevel = 0.1, color = "pale" },
    sandDrift { at = {0, 0, 1.8}, turn = 180, length = 3.4, height = 0.5, reach = 1 },
  }
end

local function laserBall(name, laser, camera, side)
  local x = side * ballX
  return object(name) { at = here(x, ballY, ballZ), turn = {ballPitch, 180, 0},
    ball { radius = 1.1, sides = 14, color = "bronze" },
    disc { turn = {90, 0, 0}, radius = 1.18, hole = 1.0, depth = 0.3, sides = 18, color = "gold" },
    cylinder { at = {0, 0, -1.05}, turn = {90, 0, 0}, radius = 0.34, height = 0.5, sides = 8, color = "turquoise", glow = 0.3 },
    beam(laser) { turn = 90, radius = 0.1 },
    view(camera) { at = {0, 2.6, 0.2}, look = {0, -3.2, -7.45} },
  }
end

-- The dials of a ball's puzzle, two by two, and above them the four arrows that all point one way.
local function dials(names, camera)
  return {
    each(1, 4, function(i)
      local at = {((i - 1) % 2 - 0.5) * 1.5, 3.4 - (i - 1) // 2 * 1.5, -0.05}
      return { group { at = at, ticks { radius = 0.68, length = 0.2, width = 0.1, count = 6, color = "pale" } },
               dial(names[i]) { at = {at[1], at[2], -0.12}, radius = 0.6, depth = 0.3, axis = "z", from = camera } }
    end),
    each(1, 4, function(i)
      return glyph { at = {(i - 2.5) * 0.6, 4.45, -0.05}, sign = "arrow", size = 0.42, color = "trim" }
    end),
  }
end

object "ock" { at = here(-7, 0, -8), ballPedestal() }
group { at = here(7, 0, -8), ballPedestal() }
object "Empty" { at = here(-5.25, 0, -8), turn = -90, dials({"p1c1", "p1c2", "p1c3", "p1c4"}, "camFinalRingPuzzleLeft") }
object "parrent" { at = here(5.25, 0, -8), turn = 90, dials({"p2c1", "p2c2", "p2c3", "p2c4"}, "camFinalRingPuzzleRight") }
laserBall("smallBallLeft", "smallBallLaserLeft", "camLeftBall", -1)
laserBall("smallBallRight", "smallBallLaserRight", "camRightBall", 1)

view "camFinalRing" { at = here(0, 7.6, -14.2), look = here(0, 1.6, 1) }
zoom "leftBallZoom" { at = here(-7, 6.2, -8), size = {3.4, 3, 3.4}, from = "camFinalRing" }
zoom "rightBallZoom" { at = here(7, 6.2, -8), size = {3.4, 3, 3.4}, from = "camFinalRing" }
zoom "finalRingPuzzleLeftZoom" { at = here(-5.2, 2.6, -8), size = {1.2, 4.4, 3.6}, from = "camFinalRing" }
zoom "finalRingPuzzleRightZoom" { at = here(5.2, 2.6, -8), size = {1.2, 4.4, 3.6}, from = "camFinalRing" }
view "camFinalRingPuzzleLeft" { at = here(-0.6, 4.2, -8.9), look = here(-5.25, 2.9, -8) }
view "camFinalRingPuzzleRight" { at = here(0.6, 4.2, -8.9), look = here(5.25, 2.9, -8) }

-- The pillar in the middle, the diamond on it, and its keyhole behind two covers.
local pillarZ, portalZ = 2.5, 12.5
group { at = here(0, 0, pillarZ),
  block { size = {2.8, 4.4, 2.8}, bevel = 0.15, color = "stone" },
  block { at = {0, 0, 0}, size = {3.6, 0.5, 3.6}, bevel = 0.1, color = "pale" },
  block { at = {0, 1.6, -1.3}, size = {1.7, 1.8, 0.3}, color = "black" },
  block { at = {0, 4.4, 0}, size = {3.2, 0.4, 3.2}, bevel = 0.1, color = "pale" },
  gem { at = {0, 5.7, 0}, size = 1.6, color = "white", glow = 0.6 },
}
object "Torus" { at = here(0, 5.7, pillarZ), disc { turn = {90, 0, 0}, radius = 1.6, hole = 1.3, depth = 0.3, sides = 16, color = "trim" } }
object "portalKeyPlacementCover" { at = here(0, 1.6, pillarZ - 1.2), slides = {0, 0, -0.8},
  block { at = {0, -0.8, 0.1}, size = {1.5, 1.6, 0.5}, color = "dark" },
  screwHole("portalCoverKeyhole", {0, 0, -0.2}, screwRim(), { from = "camDiamond" }),
}
object "portalKeyholeCoverCover" { at = here(0, 0.7, pillarZ - 1.55), slides = {0, 2.6, 0},
  plate { at = {0, 0.9, 0}, points = rectangle(2.1, 2.1), depth = 0.25, bevel = 0.06, color = "stone", tone = 0.85 },
  group { at = {0, 0.9, -0.26}, glyph { sign = "diamond", size = 1.1, color = "dark" } },
}
-- Beside the keyhole, what the screw does there: screwed in, it sinks the portal's cover. A groove runs from that
-- picture down the pillar and over the floor to the cover, and up the cover to the portal's sign.
group { at = here(1.15, 1.75, pillarZ - 1.44),
  box { at = {0, 0, 0.03}, size = {0.46, 2.6, 0.06}, color = "slate" },
  glyph { at = {0, 0.88, -0.01}, sign = "clockwise", size = 0.38, color = "pale" },
  group { turn = {0, 0, 180}, glyph { at = {0, -0.02, -0.01}, sign = "arrow", size = 0.3, color = "pale" } },
  glyph { at = {0, -0.62, -0.01}, sign = "portal", size = 0.4, color = "pale" },
  group { at = {0, -1.0, -0.01}, turn = {0, 0, 180}, glyph { sign = "chevron", size = 0.3, color = "pale" } },
}
local groove = { radius = 0.07, sides = 4, color = "dark" }
tube { path = { here(1.15, 0.45, pillarZ - 1.43), here(1.15, 0.27, pillarZ - 1.43), here(1.15, 0.27, pillarZ - 1.81),
                here(2.05, 0.27, pillarZ - 1.81), here(2.05, 0.04, pillarZ - 1.81), here(2.05, 0.04, portalZ - 6.2 - 0.37) },
       radius = groove.radius, sides = groove.sides, color = groove.color }
view "camDiamond" { at = here(0.2, 8.6, -4.2), look = here(0.3, 3.0, pillarZ + 1) }
zoom "diamondZoom" { at = here(0, 3, pillarZ), size = {4, 6.2, 4}, from = "camFinalRing" }

-- The front lasers: each from a post with its sign to the diamond. The second burns from the start.
local posts = {
  laserFirst = { at = {-3.6, 1.8}, sign = "waves" }, laserSecond = { at = {-2.3, 5.2}, sign = "sun" },
  laserThird = { at = {2.3, 5.2}, sign = "flame" }, laserFourth = { at = {3.6, 1.8}, sign = "drop" },
}
for _, name in ipairs {"laserSecond", "laserThird", "laserFourth", "laserFirst"} do
  local p = posts[name]
  local x, z = p.at[1], pillarZ + p.at[2] - 2.5
  group { at = here(x, 0, z),
    pillar { size = {0.9, 1.3, 0.9}, color = "pale" },
    cylinder { at = {0, 1.3, 0}, radius = 0.3, height = 0.25, sides = 8, color = "dark" },
    block { at = {0, 0, -0.95}, size = {1.1, 0.5, 0.8}, bevel = 0.08, color = "pale", tone = 0.92 },
    flat { at = {0, 0.52, -0.95}, glyph { sign = p.sign, size = 0.65, weight = 0.16, color = "trim" } },
  }
  fixedBeam(name, here(x, 1.5, z), here(0, 5.5, pillarZ), { radius = 0.1 })
end

-- The portal behind its cover.
object "portalGate" { at = here(0, 0, portalZ), scale = 0.5,
  portalRing {},
  portalEnergy "portalEnergy" { at = {0, 8.6, 0} },
  lectern { at = {0, 3.1, -9.5}, size = {2.7, 2.7}, height = 3.1, slope = 42,
    socket "placeKey" { size = 2.1, corners = 6, sign = "portal", from = "camPortal", touch = 0.5 },
    portalKey "chestKey" { at = {0, 0, -1.6}, slides = {0, 0, 1.3}, turns = {0, 0, 120}, eased = true } },
  object "portal" { at = {0, 8.6, 0}, from = "camPortal", touch = { size = {9.2, 9.2, 1} } },
  -- Before the ring on its axis: the swirl fills the screen, and while the gate is shut it looks through the ring.
  view "camThroughPortal" { at = {0, 8.6, -8.5} },
}
object "steps2" { at = here(0, 0, portalZ - 5.6), stairs { size = {7, 0.5, 1.2}, cheeks = false } }
object "portalCover" { at = here(0, 0, portalZ - 6.2), slides = {0, -8.9, 0},
  block { size = {8.6, 9, 0.7}, bevel = 0.15, color = "dark", tone = 1.1 },
  group { at = {0, 5.2, -0.36}, glyph { sign = "portal", size = 3, color = "pale" } },
  -- The end of the groove from the diamond's keyhole, up to the portal's sign.
  tube { path = { {2.05, 0.04, -0.37}, {2.05, 4.2, -0.37}, {1.4, 4.6, -0.37} }, radius = 0.07, sides = 4, color = "dark" },
  -- Over the diamond, what lights each front laser: a beam from each side on two crystals of one sign, together. The
  -- sun's pair is drawn burning, for its laser burns from the start; the others are cut in the stone, still dark.
  group { at = {0, 7.75, -0.4}, mural { size = {8.2, 2}, depth = 0.2, face = "slate", border = "pale",
    each(1, 4, function(k)
      local cx = (k - 2.5) * 2
      local sign = ({"waves", "sun", "flame", "drop"})[k]
      local lit = sign == "sun"
      return { each({-1, 1}, function(side)
                 local path = {{cx + side * 0.48, -0.1, -0.08}, {cx, -0.6, -0.08}}
                 return { glyph { at = {cx + side * 0.48, 0.38, -0.05}, sign = sign, size = 0.78, weight = 0.16, color = "pale" },
                          lit and { tube { path = path, radius = 0.09, color = "red", glow = 0.8 },
                                    tube { path = path, radius = 0.04, color = "white", glow = 0.6, at = {0, 0, -0.05} } }
                              or tube { path = path, radius = 0.05, color = "pale", tone = 0.7 } }
               end),
               glyph { at = {cx, -0.72, -0.05}, sign = "diamond", size = 0.3, color = lit and "red" or "pale", glow = lit and 0.6 or nil } }
    end) } },
}
view "camPortalVia" { at = here(3, 9, -1), look = here(0.5, 3.5, portalZ) }
view "camPortalVia2" { at = here(-4.2, 4.6, 0.5), look = here(-1, 4, portalZ) }
-- Over the diamond's pillar, the portal and its key's stand, and the ring and the sands around.
view "camPortal" { at = here(0, 10.5, 3.2), look = here(0, 2.8, portalZ) }
zoom "portalZoom" { at = here(0, 4.5, portalZ - 6.2), size = {8.6, 9, 1.2}, from = "camDiamond" }

jar "pot6" { at = here(-4.2, 0, -3.4), shards = {"pot6_1", "pot6_2", "pot6_3"}, from = "camFinalRing" }
