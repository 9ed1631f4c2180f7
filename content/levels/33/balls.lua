-- The four laser balls and the middle ball. A ball turns about its vertical axis from its own view, held at the tilt
-- that its crane keeps (270 about x), so its laser, which runs along its x axis, sweeps the yard level at beam height.
-- Each ball stands on a plinth whose front bears its sign and the numbers of the key slots that its laser needs; in the
-- front is the niche of its item under a lid that shows what lies in it, and beside it stand the targets that hold the
-- lid up, tied to it by channels in the paving that light once it is open. The places and aims were worked out together,
-- so that each pair of beams that opens a lid can reach its targets within the turns of the balls, and no other thing
-- stands in those beams. The sun ball starts with its own target in sight, a little to the right of its beam.

local tilt = {270, 0, 0}

local balls = {
  A = { at = {20.45, 3.74}, yaw = 250, range = {125, 280}, sign = "sun", slots = {"2"}, lid = "ballALid", holder = "empballALid",
        item = function(at) return laserKey("item_laserKey4", { at = {at[1] - 0.3, at[2] - 0.35, at[3] + 0.1}, turn = {-20, 0, 0}, from = "camBallAFront" }) end,
        targets = {"ballAHit"}, frames = {"ballaframe"}, jar = "pot15", jarAt = {23.0, 0.6} },
  B = { at = {0.75, -22.19}, yaw = 116, range = {110, 312}, sign = "moon", slots = {"1", "2", "4"}, lid = "ballBLid", holder = "empballBLid",
        item = function(at)
          return item "item_keyPickup" { at = at, turn = {0, 0, 90}, pose = {0.02, 0.2, 0, 22.916, 9.06, -10.291, 30.5},
                                         from = "camBallBFront", scale = 0.5, key {} }
        end,
        targets = {"ballBHitLeft", "ballBHitRight"}, frames = {"ballBHitframe", "ballbhitframe1"}, jar = "pot29", jarAt = {3.4, -25.4} },
  C = { at = {9.08, -2.44}, yaw = 53, range = {47, 250}, sign = "star", slots = {"3"}, lid = "ballCLid", holder = "empballCLid",
        item = function(at) return wheelItem("item_wheelTriPickup", 3, at, "camBallCFront") end,
        targets = {"ballCHitLeft", "ballCHitRight"}, frames = {"ballCHitframe1", "ballCHitframe2"}, jar = "pot33", jarAt = {11.7, -5.6} },
  D = { at = {-0.67, 20.77}, yaw = 77, range = {65, 232}, sign = "eye", slots = {"1", "4"}, lid = "ballDLid", holder = "empballDLid",
        item = function(at) return wheelItem("item_wheelSquarePickup", 4, at, "camBallDFront") end,
        targets = {"ballDHitLeft", "ballDHitRight"}, frames = {"ballDHitframe1", "ballDHitframe2"}, jar = "pot35", jarAt = {-3.9, 17.4} },
}

-- The balls by their signs.
local signOf = { A = "sun", B = "moon", C = "star", D = "eye" }

-- The balls that face one another for the third note's casket: each beam must lie on its partner ball.
local partnerBall = { A = "B", B = "A", C = "D", D = "C" }
-- The casket's sign: the two pairs, each two signs with one red beam between them, headed at both ends, as the two
-- beams run each into the other ball.
function facingPairs(size, coat)
  local s = size or 1
  local function row(first, second, y)
    return group { at = {0, y, 0},
      glyph { at = {-0.95 * s, 0, 0}, sign = first, size = 0.62 * s, coat = coat, color = "gold", glow = 0.4 },
      glyph { at = {0.95 * s, 0, 0}, sign = second, size = 0.62 * s, coat = coat, color = "gold", glow = 0.4 },
      stroke { points = {{-0.4 * s, 0}, {0.4 * s, 0}}, width = 0.09 * s, coat = coat, color = "red", glow = 0.8 },
      patch { points = {{-0.58 * s, 0}, {-0.38 * s, 0.13 * s}, {-0.38 * s, -0.13 * s}}, coat = coat, color = "red", glow = 0.8 },
      patch { points = {{0.58 * s, 0}, {0.38 * s, -0.13 * s}, {0.38 * s, 0.13 * s}}, coat = coat, color = "red", glow = 0.8 } }
  end
  return group { row("sun", "moon", 0.42 * s), row("star", "eye", -0.42 * s) }
end

-- Where each ball's beam must lie, as the lids ask: on its own target, on those of other balls, on the middle ball's.
local aims = {
  A = {"ballAHit", "ballBHitLeft", "ballDHitLeft", "ballMiddleHit4"},
  B = {"ballCHitLeft", "ballMiddleHit2"},
  C = {"ballBHitRight", "ballDHitRight", "ballMiddleHit3"},
  D = {"ballCHitRight", "ballMiddleHit1"},
}
-- The ball whose beam each target waits for.
local shooterOf = {}
for letter, list in pairs(aims) do
  for _, target in ipairs(list) do shooterOf[target] = letter end
end
-- The sign of the ball whose drawer a target opens; a ring for the middle ball's.
local function servedSign(target)
  local letter = target:match("^ball(%u)Hit")
  return letter and signOf[letter] or "circle"
end
-- The other ball whose beam must lie on a drawer's other target at the same time, for the drawers that two beams open.
local function partnerOf(target)
  local letter = target:match("^ball(%u)Hit")
  local ball = letter and balls[letter]
  if not ball or #ball.targets ~= 2 then return nil end
  local other = ball.targets[1] == target and ball.targets[2] or ball.targets[1]
  return shooterOf[other]
end
-- Two balls' signs side by side, joined by a plus: the first gold, the second pale, as the one that lights this target
-- and the one that must light the other at once.
local function pairSigns(first, second, size, coat)
  local step = size * 1.05
  return group {
    glyph { at = {-step, 0, 0}, sign = signOf[first], size = size, coat = coat, color = "gold", glow = 0.4 },
    glyph { sign = "plus", size = size * 0.55, weight = 0.2, coat = coat, color = "gold", glow = 0.4 },
    glyph { at = {step, 0, 0}, sign = signOf[second], size = size, coat = coat, color = "pale", glow = 0.2 } }
end

-- A target's picture: the sign of the drawer that it opens on a red gem. It stands large on the target's post and
-- small on the dial of the ball that must hit it, at the notch that aims there.
local function emblem(target, size, coat)
  local h = size * 0.62
  return group {
    patch { points = {{0, h}, {h * 0.82, 0}, {0, -h}, {-h * 0.82, 0}}, coat = coat, color = "red", glow = 0.5 },
    group { at = {0, 0, -0.02}, glyph { sign = servedSign(target), size = size * 0.62, weight = 0.16, coat = coat, color = "gold", glow = 0.4 } } }
end

-- A line in the paving from one point to another.
local function groundLine(from, to, width, y, color, glow)
  local dx, dz = to[1] - from[1], to[2] - from[2]
  return box { at = {(from[1] + to[1]) / 2, y, (from[2] + to[2]) / 2}, turn = math.deg(math.atan(dx, dz)),
               size = {width, 0.08, math.sqrt(dx * dx + dz * dz)}, color = color, glow = glow }
end

-- A target's post: a pier with its head, standing in the broad foot that hides where a pier's own foot would be.
local function targetPost(width, height)
  local lip = math.min(0.8, height / 5)
  return group { shade = 0.18, color = "stone",
    block { at = {0, lip, 0}, size = {width, height - 2 * lip, width} },
    block { at = {0, height - lip * 1.7, 0}, size = {width + 0.1, lip * 0.4, width + 0.1}, bevel = 0, color = "trim" },
    block { at = {0, height - lip, 0}, size = {width + 0.7, lip, width + 0.7}, color = "pale" } }
end

-- How far from a target's middle a beam still strikes it: the ring of light that shows a counted hit is as wide.
ringRadius = 1.2
-- The middle ball's targets sit closer together, and are struck within a smaller ring.
middleRing = 0.62
local function reachOf(target) return target:find("Middle") and middleRing or ringRadius end
-- The middle ball's second and third gems take the moon's beam or the star's, either on either: they bear both signs.
local eitherOf = { ballMiddleHit2 = {"moon", "star"}, ballMiddleHit3 = {"moon", "star"} }
local function shooterSigns(target, size, coat, glow)
  local both = eitherOf[target]
  if not both then return glyph { sign = signOf[shooterOf[target]], size = size, coat = coat, color = "gold", glow = glow } end
  return group {
    glyph { at = {-size * 0.34, size * 0.2, 0}, sign = both[1], size = size * 0.62, coat = coat, color = "gold", glow = glow },
    glyph { at = {size * 0.34, -size * 0.2, 0}, sign = both[2], size = size * 0.62, coat = coat, color = "gold", glow = glow } }
end

-- Where the targets stand, as the aims were worked out.
local targets = {
  ballAHit = {18.89, 12.61},
  ballBHitLeft = {0.75, -18.59}, ballBHitRight = {4.35, -22.19},
  ballCHitLeft = {12.68, -2.44}, ballCHitRight = {5.96, -0.64},
  ballDHitLeft = {2.93, 20.77}, ballDHitRight = {-4.4, 21.5},
  -- The middle ball's four stand out round it on arms, each on the side that faces its ball, and well apart.
  ballMiddleHit1 = {-0.07, 2.1}, ballMiddleHit2 = {0.07, -2.1}, ballMiddleHit3 = {1.5, -1.5}, ballMiddleHit4 = {1.6, 1.35},
}

-- What each drawer holds, cut in its lid: a quarter stone, the left room's key, or one of the right room's two wheels.
-- A drawer that two beams open bears, below that, the signs of the two balls joined by a plus.
local function lidPicture(letter)
  if letter == "A" then return quarterOutline() end
  local sign = ({ B = "key", C = "triangle", D = "square" })[letter]
  local ball = balls[letter]
  return group {
    glyph { at = {0, 0.2, 0}, sign = sign, size = 0.62, weight = 0.14, color = "ink" },
    group { at = {0, -0.38, 0}, pairSigns(shooterOf[ball.targets[1]], shooterOf[ball.targets[2]], 0.36) } }
end

-- A wheel for the right room's sockets: square (4) or triangular (3).
function wheelItem(name, corners, at, from)
  return item(name) { at = at, pose = {0, 0, 0, 33.3, -230.2, -138, 15}, alike = "wheel", from = from, touch = 0.4,
    plate { points = regular(corners, 0.9, corners == 4 and 45 or 0), depth = 0.3, bevel = 0.08, color = "bronze" },
    disc { at = {0, 0, -0.2}, radius = 0.3, depth = 0.2, sides = 10, color = "gold" } }
end

-- The ball's sign on its plinth's front, above the niche, and a small stele beside it with the numbers of its slots.
local function plinthFront(ball)
  local n = #ball.slots
  return group {
    group { at = {0, 1.85, -1.62}, glyph { sign = ball.sign, size = 0.75, color = "gold", glow = 0.3 } },
    group { at = {-2.6, 0, -0.6}, turn = 20,
      block { size = {1.7, 2.5, 0.5}, color = "stone" },
      each(1, n, function(i) return glyph { at = {0, 2.1 - (i - 1) * 0.68, -0.27}, sign = ball.slots[i], size = 0.58, color = "gold", glow = 0.4 } end) },
  }
end

-- The dial on the plinth's top, round the ball's foot, and read by the pointer on the ball. Its ticks stand 15 degrees
-- apart, which is what one unit of a finger's drag turns the ball in its view, counted from where the ball stands at first.
-- A pale track runs round the part of the dial that the pointer can reach, and a white peg stands up at either end of
-- it, where the ball stops. A red notch is where the pointer stands while the beam lies on a target: it is as wide as the
-- turns over which the beam strikes that target's ring, a little less, so that anywhere in it the beam counts. Beside it
-- is that target's picture, as its post bears it.
local plinthTop = beamHeight - 1.1
-- The pointer stands this far round from the beam, on the side that the ball's own view sees.
pointerTurn = 60
local function flatClock(degrees, radius) local p = clock(degrees, radius) return {p[1], p[2]} end
local function dial(ball)
  local x, z = ball.at[1], ball.at[2]
  -- A yaw of the ball as a bearing on the dial, clockwise from the +z of the level.
  local function bearing(yaw) return yaw + pointerTurn + 90 end
  local first = ball.yaw - 15 * math.floor((ball.yaw - ball.range[1]) / 15)
  local ticks = {}
  for yaw = first, ball.range[2], 15 do ticks[#ticks + 1] = yaw end
  local track = {}
  for yaw = ball.range[1], ball.range[2], 8 do track[#track + 1] = clock(bearing(yaw), 1.45) end
  track[#track + 1] = clock(bearing(ball.range[2]), 1.45)
  return group { at = {0, plinthTop, 0},
    disc { turn = {90, 0, 0}, radius = 1.56, hole = 1.0, depth = 0.12, bevel = 0, sides = 16, color = "ink", tone = 0.9 },
    group { at = {0, 0.125, 0}, turn = {90, 0, 0},
      patch { points = band(track, 0.2), color = "pale", tone = 0.85 },
      each(ticks, function(yaw)
        return patch { at = {0, 0, -0.01}, points = band({ clock(bearing(yaw), 1.36), clock(bearing(yaw), 1.54) }, 0.05), color = "dark" }
      end),
      each(ball.range, function(yaw)
        local p = clock(bearing(yaw), 1.3)
        return block { at = {p[1], p[2], 0}, turn = {0, 0, -bearing(yaw)}, size = {0.22, 0.5, 1.5}, bevel = 0, color = "white" }
      end),
      each(aims[ball.letter], function(target)
        local t = targets[target]
        local dx, dz = t[1] - x, t[2] - z
        local yaw = math.deg(math.atan(-dz, dx)) % 360
        local b = bearing(yaw)
        local half = math.deg(math.asin(reachOf(target) / math.sqrt(dx * dx + dz * dz))) * 0.8
        -- A target that one beam alone cannot finish has its notch only half filled, the rest drawn in outline.
        local notch = { flatClock(b - half, 1.3), flatClock(b - half, 1.58), flatClock(b + half, 1.58), flatClock(b + half, 1.3) }
        local whole = target == "ballAHit"
        return group {
          whole and patch { at = {0, 0, -0.02}, points = notch, coat = 2, color = "red", glow = 0.6 } or group {
            patch { at = {0, 0, -0.02}, points = { flatClock(b - half, 1.3), flatClock(b - half, 1.58), flatClock(b, 1.58), flatClock(b, 1.3) }, coat = 2, color = "red", glow = 0.6 },
            stroke { at = {0, 0, -0.02}, points = notch, closed = true, width = 0.035, coat = 2, color = "red", glow = 0.6 } },
          group { at = clock(b, 1.1), turn = {0, 0, -b}, emblem(target, 0.38, 2) } }
      end),
      -- Where the beam lies on the partner ball of the third note's pair: a white notch as wide as that ball, and the
      -- partner's sign in a red ring beside it, as the partner looks while it burns.
      (function()
        local other = balls[partnerBall[ball.letter]]
        local dx, dz = other.at[1] - x, other.at[2] - z
        local b = bearing(math.deg(math.atan(-dz, dx)) % 360)
        local half = math.deg(math.asin(1.5 / math.sqrt(dx * dx + dz * dz))) * 0.8
        return group {
          patch { at = {0, 0, -0.02}, points = { flatClock(b - half, 1.3), flatClock(b - half, 1.58), flatClock(b + half, 1.58), flatClock(b + half, 1.3) }, coat = 2, color = "white", glow = 0.5 },
          group { at = clock(b, 1.05), turn = {0, 0, -b},
            loop { radius = 0.2, sides = 12, width = 0.05, coat = 2, color = "red", glow = 0.8 },
            glyph { sign = other.sign, size = 0.26, coat = 2, color = "gold", glow = 0.4 } } }
      end)() } }
end

-- A plinth, and on its front a stone case with the item on its floor, shut by a lid that folds down onto the paving.
-- How far the case stands out of the plinth's face, which is 1.6 from its middle.
local caseDepth = 0.7
local function plinth(ball)
  local x, z = ball.at[1], ball.at[2]
  local front = -1.6 - caseDepth
  return group {
    group { at = {x, 0, z},
      block { at = {0, 0, 0}, size = {3.2, beamHeight - 1.1, 3.2}, color = "pale" },
      -- The case: its dark back, two cheeks, a roof and a floor, open at the front.
      block { at = {0, 0.15, -1.62}, size = {1.8, 1.25, 0.04}, bevel = 0, color = "dark", tone = 0.55 },
      each({-1, 1}, function(side)
        return block { at = {side * 1.0, 0, -1.6 - caseDepth / 2}, size = {0.2, 1.55, caseDepth}, bevel = 0, color = "pale", tone = 0.92 }
      end),
      block { at = {0, 1.4, -1.6 - caseDepth / 2}, size = {2.2, 0.18, caseDepth}, bevel = 0, color = "pale", tone = 0.92 },
      block { at = {0, 0, -1.6 - caseDepth / 2}, size = {1.8, 0.15, caseDepth}, bevel = 0, color = "pale", tone = 0.8 },
      plinthFront(ball),
      dial(ball),
      ball.item({0, 0.75, -1.95}),
      sandDrift { at = {0, 0, 1.8}, turn = 180, length = 3, height = 0.5, reach = 1.2 },
    },
    -- The lid shuts the case. It folds forward about its foot while the beams hold, down onto the paving before the case,
    -- and rises back when they leave; once it has lain flat it stays down.
    object(ball.holder) { at = {x, 0, z + front - 0.15},
      object(ball.lid) { turns = {-90, 0, 0}, about = {0, 0.02, -0.15},
        block { at = {0, 0.02, 0}, size = {2.1, 1.42, 0.3}, color = "stone", tone = 0.85 },
        group { at = {0, 0.75, -0.17}, lidPicture(ball.letter) } } },
  }
end

local function laserBall(name, place)
  local x, z = place.at[1], place.at[2]
  return object(name) { at = {x, beamHeight, z}, turn = place.yaw, basis = tilt,
    ball { radius = 1.15, sides = 14, color = "bronze" },
    disc { turn = {90, 0, 0}, radius = 1.22, hole = 1.05, depth = 0.3, sides = 14, color = "turquoise", glow = 0.3 },
    cylinder { at = {1.1, 0, 0}, turn = {0, 0, 90}, radius = 0.32, height = 0.7, sides = 8, color = "gold" },
    object(name .. "Center") { disc { at = {-1.1, 0, 0}, turn = {0, 90, 0}, radius = 0.3, depth = 0.1, sides = 8, color = "dark" } },
    -- While the laser burns, a red ring stands round the ball, square to the beam. It rides on the beam, so it shows and
    -- hides with it; lying about the beam's root, it keeps its size however far the beam reaches.
    beam(name .. "Laser") { radius = 0.26,
      object(name .. "Lens") { disc { turn = {0, 90, 0}, radius = 1.62, hole = 1.3, depth = 0.05, sides = 20, color = "red", glow = 0.9 } } },
    object(name .. "collider") { solid = true, touch = { radius = 1.5 } },
    -- The pointer of its dial, lying on the dial beside the foot of the ball.
    group { at = {0, plinthTop + 0.13 - beamHeight, 0}, turn = pointerTurn,
      plate { turn = {90, 0, 0}, points = {{0.7, 0.1}, {1.62, 0}, {0.7, -0.1}}, depth = 0.06, color = "gold", glow = 0.35 } },
    -- A tablet on the ball's back, facing its view: a drag as wide as the arrow on it turns the ball on by one tick of
    -- its dial.
    group { at = {-0.68, 0.85, -0.49}, turn = {22.7, 72.7, 0},
      plate { size = {1.4, 1.0}, depth = 0.08, color = "dark", tone = 0.7 },
      group { at = {0, 0, -0.1},
        stroke { points = {{-0.4, 0.22}, {0.4, 0.22}}, width = 0.07, coat = 2, color = "pale" },
        patch { points = {{-0.5, 0.22}, {-0.36, 0.31}, {-0.36, 0.13}}, coat = 2, color = "pale" },
        patch { points = {{0.5, 0.22}, {0.36, 0.31}, {0.36, 0.13}}, coat = 2, color = "pale" },
        stroke { points = {{-0.22, -0.42}, {-0.22, -0.18}}, width = 0.05, coat = 2, color = "pale" },
        stroke { points = {{0.22, -0.42}, {0.22, -0.18}}, width = 0.05, coat = 2, color = "pale" },
        patch { points = {{-0.22, -0.16}, {-0.3, -0.02}, {-0.14, -0.02}}, coat = 2, color = "gold", glow = 0.4 },
        stroke { points = {{-0.12, -0.3}, {0.08, -0.3}}, width = 0.04, coat = 2, color = "gold", glow = 0.4 },
        patch { points = {{0.14, -0.3}, {0.06, -0.24}, {0.06, -0.36}}, coat = 2, color = "gold", glow = 0.4 } } },
    view("camBall" .. name:sub(5)) { at = {-6.5, 3.4, -2.3}, look = {14, -2.4, -2.3} },
  }
end

-- Which of a post's four faces, as turns of 0, 90, 180 and 270, looks most nearly towards a place. A face of turn 0 looks
-- towards -z.
local function faceTowards(from, to)
  local bearing = math.deg(math.atan(to[1] - from[1], to[2] - from[2]))
  return (math.floor((bearing - 180) / 90 + 0.5) * 90) % 360
end

-- The turn that sets a ring edge on to a place: a disc faces along its z.
function edgeOn(from, to) return math.deg(math.atan(to[1] - from[1], to[2] - from[2])) + 90 end

local fronts = {
  A = { from = {"camBallA", "camBallB"} },
  B = { from = {"camBallA", "camBallB", "camBallC"} },
  C = { from = {"camBallB", "camBallC"} },
  D = { from = {"camBallD"} },
}

for letter, ball in inOrder(balls) do
  local x, z = ball.at[1], ball.at[2]
  ball.letter = letter
  plinth(ball)
  laserBall("ball" .. letter, ball)
  zoom("ball" .. letter .. "Zoom") { at = {x, 2.6, z}, size = {4.4, 5.4, 4.4}, from = "camMain" }
  zoom("ball" .. letter .. "FrontZoom") { at = {x, 2.6, z}, size = {4.4, 5.4, 4.4}, from = fronts[letter].from }
  view("camBall" .. letter .. "Front") { at = {x - 1.2, 4.4, z - 7.6}, look = {x, 1.7, z - 1} }
  jar(ball.jar) { at = {ball.jarAt[1], 0, ball.jarAt[2]}, style = lowJar, shards = {ball.jar .. "_1", ball.jar .. "_2", ball.jar .. "_3"}, from = "camBall" .. letter .. "Front" }
  -- The targets beside the plinth, each on its post, and the lines in the paving that tie them to the lid.
  for i, target in ipairs(ball.targets) do
    local t = targets[target]
    object(ball.frames[i]) { at = {t[1], 0, t[2]},
      targetPost(1.1, beamHeight - 0.7),
      -- The ring that the target's ring of light lies folded in, edge on to the ball that must light it.
      group { at = {0, beamHeight, 0}, turn = edgeOn(t, balls[shooterOf[target]].at),
        disc { radius = ringRadius + 0.04, hole = ringRadius - 0.24, depth = 0.2, sides = 8, color = "gold" } },
      -- A broad foot, whose faces towards the yard's way in and towards the ball that must light the target bear that
      -- ball's sign; for a drawer that two beams open, beside it a plus and the sign of the ball that must light the
      -- other target at once.
      block { size = {2.1, 0.9, 2.1}, color = "stone", tone = 0.8 },
      -- On every face, above the foot, the target's picture.
      each({0, 90, 180, 270}, function(turn)
        local partner = partnerOf(target)
        local signed = turn == 0 or turn == faceTowards(t, balls[shooterOf[target]].at)
        return group { turn = turn, group { at = {0, 1.75, -0.57}, emblem(target, 1.05) },
          signed and group { at = {0, 0.45, -1.07},
            partner and pairSigns(shooterOf[target], partner, 0.55)
              or glyph { sign = signOf[shooterOf[target]], size = 0.62, color = "gold", glow = 0.4 } } or nil }
      end) }
    -- Struck by a beam that counts, the gem turns blue and its ring of light swings out of the gold one to face the ball.
    object(target) { at = {t[1], beamHeight, t[2]}, turn = edgeOn(t, balls[shooterOf[target]].at), turns = {0, 90, 0},
                     frames = 12, touch = { radius = ringRadius }, solid = true,
      gem { size = 1.1, color = "red", glow = 0.6 },
      disc { radius = ringRadius, hole = ringRadius - 0.2, depth = 0.14, bevel = 0, sides = 8, material = "light", color = "white" } }
    -- The channel in the paving from the target to the drawer that it opens.
    groundLine({x, z - 2.1}, t, 0.5, 0.14, "dark", nil)
  end
end

-- The middle ball, on the yard's round, and the gate's key under its lid. Its four targets stand out round it on stone
-- arms, each on the side that faces the ball whose beam must strike it, under a plaque with that ball's sign; the ball
-- itself stops a beam that misses them. Its lid bears the gate's key and a plan of the ball from above, seen from before
-- the lid (the far side up): the four targets round it, each with the sign of its ball and that ball's beam coming in.
object "Puzzle" { at = {0, 0, 0},
  block { size = {3.4, beamHeight - 1.2, 3.4}, color = "pale" },
  -- A band round its top, where it can be gone up to: it stands still, and its targets are what the beams seek.
  block { at = {0, beamHeight - 1.5, 0}, size = {3.5, 0.24, 3.5}, bevel = 0, color = "turquoise", glow = 0.3 },
  ball { at = {0, beamHeight, 0}, radius = 1.3, sides = 14, color = "stone", tone = 1.1 },
  -- The drawer: a shallow case before the plinth's face, its back lit pale so that what lies in it shows once the lid
  -- slides away.
  block { at = {0, 0.2, -1.72}, size = {1.9, 1.3, 0.04}, bevel = 0, color = "pale", tone = 1.1, glow = 0.25 },
  each({-1, 1}, function(side)
    return block { at = {side * 1.0, 0.2, -2.0}, size = {0.16, 1.3, 0.56}, bevel = 0, color = "pale", tone = 0.92 }
  end),
  block { at = {0, 0.2, -2.0}, size = {2.16, 0.12, 0.56}, bevel = 0, color = "pale", tone = 0.8 },
  block { at = {0, 1.5, -2.0}, size = {2.16, 0.14, 0.56}, bevel = 0, color = "pale", tone = 0.92 },
  each({0, 90, 180, 270}, function(turn)
    return group { turn = turn, group { at = {turn == 0 and 1.25 or 0, 1.1, -1.72}, emblem("ballMiddleHit1", 0.9) } }
  end),
}
object "middleBallStop" { at = {0, beamHeight, 0}, solid = true, touch = { radius = 1.3 } }
item "item_gateKeyPickup" { at = {0, 0.9, -1.95}, scale = 0.35, pose = {0, 0, 0, 25.185, -119.876, -69.019, 16.305},
                            from = "camBallMiddleFront", portalKey {} }
local function middlePlan()
  local marks = {}
  for i = 1, 4 do
    local name = "ballMiddleHit" .. i
    local t = targets[name]
    local length = math.sqrt(t[1] * t[1] + t[2] * t[2])
    local dx, dy = t[1] / length, t[2] / length
    marks[#marks + 1] = group {
      stroke { points = {{dx * 0.22, dy * 0.22}, {dx * 0.36, dy * 0.36}}, width = 0.06, color = "ink" },
      stroke { points = {{dx * 0.44, dy * 0.44}, {dx * 0.6, dy * 0.6}}, width = 0.08, coat = 2, color = "red", glow = 0.7 },
      group { at = {dx * 0.38, dy * 0.38, -0.01}, patch { points = {{0, 0.11}, {0.09, 0}, {0, -0.11}, {-0.09, 0}}, coat = 2, color = "red", glow = 0.6 } },
      group { at = {dx * 0.8, dy * 0.8, -0.01}, shooterSigns(name, 0.4, 2, 0.4) } }
  end
  return group { loop { radius = 0.22, sides = 12, width = 0.07, color = "ink" }, marks }
end
object "empballMiddleLid" { at = {0, 0, -2.45},
  object "ballMiddleLid" { slides = {2.7, 0, 0}, block { at = {0, 0.05, 0}, size = {2.7, 1.55, 0.3}, color = "stone", tone = 0.85 },
    glyph { at = {-0.78, 0.82, -0.17}, sign = "portal", size = 0.7, weight = 0.14, color = "ink" },
    group { at = {0.42, 0.84, -0.17}, scale = 0.76, middlePlan() } } }
for i = 1, 4 do
  local name = "ballMiddleHit" .. i
  local t = targets[name]
  local length = math.sqrt(t[1] * t[1] + t[2] * t[2])
  local facing = math.deg(math.atan(t[1], t[2]))
  object("ballMiddleframe" .. i) { at = {t[1], beamHeight, t[2]}, turn = facing,
    -- The arm from the ball, under the target, and the plaque above it.
    box { at = {0, -0.55, -(length - 1.1) / 2}, size = {0.3, 0.3, length - 0.9}, color = "pale", tone = 0.9 },
    disc { turn = {0, 90, 0}, radius = middleRing + 0.05, hole = middleRing - 0.15, depth = 0.16, sides = 12, color = "gold" },
    group { at = {0, 1.05, 0.1}, turn = {0, 180, 0},
      disc { radius = 0.36, depth = 0.08, sides = 12, color = "ink", tone = 0.9 },
      group { at = {0, 0, -0.06}, shooterSigns(name, 0.52, nil, 0.45) } } }
  object(name) { at = {t[1], beamHeight, t[2]}, turn = facing + 90, turns = {0, 90, 0}, frames = 12, touch = { radius = middleRing },
                 solid = true, gem { size = 0.95, color = "red", glow = 0.6 },
    disc { radius = middleRing, hole = middleRing - 0.14, depth = 0.1, bevel = 0, sides = 12, material = "light", color = "white" } }
end
zoom "ballMiddleFrontZoom" { at = {0, 2.2, 0}, size = {4.4, 4.4, 4.4}, from = {"camMain", "camBallA", "camBallB", "camBallC"} }
view "camBallMiddleFront" { at = {0.6, 5.2, -8.2}, look = {0, 2.4, -0.5} }
jar "pot88" { at = {-2.6, 0, -0.4}, style = lowJar, shards = {"pot88_1", "pot88_2", "pot88_3"}, from = "camBallMiddleFront" }

-- The ways round the yard to the far fronts.
view "camBallCVia" { at = {14, 6, -14}, look = {9, 2, -2} }
view "camLeftLaserVia" { at = {-12, 7, 8}, look = {0, 2, 20} }

-- Beside the moon ball's plinth, the second note.
note "note2" { at = {-2.2, 0.4, -24.2}, turn = {-80, 20, 0}, scale = 0.8, from = "camBallBFront" }
