-- The two beams. Each side temple's last board turns the ring on the stand by its door, and the ring's beam crosses the
-- sand to a circle on a post, which is turned until its window lets the beam through to the crystal before the middle
-- temple. The circle's eye lights when the beam goes through; with both eyes lit the middle temple opens.

local beamHeight = 6
local sides = {
  left = { sign = -1, ring = "templeLeft_Ring", ringHolder = "empTempleLeft_Ring", laser = "templeLeft_Laser",
           small = "templeLeft_LaserSmall", rear = "templeLeft_LaserRear", rear2 = "templeLeft_LaserRear2",
           circle = "CircleLeft", sensor = "sensorLeft", crystal = "empCrystal_Left", hit = "PParticlesLaserHitLeft",
           -- The window, in turns: it lets the beam through between these values of the circle.
           window = {0.52, 0.762}, knob = 0.66, view = "camCrossLeftFowardLeftPuzzle", zoom = "cossLeftFowardLeftPuzzleZoom",
           from = "camCrossLeftFoward" },
  right = { sign = 1, ring = "templeRight_Ring", ringHolder = "empTempleRight_Ring", laser = "templeRight_Laser",
            small = "templeRight_LaserSmall", rear = "templeRight_LaserRear", rear2 = "templeRight_LaserRear2",
            circle = "CircleRight", circleHolder = "empCircleRight", sensor = "sensorRight", crystal = "empCrystal_Right",
            hit = "PParticlesLaserHitRight", window = {0.288, 0.52}, knob = 0.8, view = "camCrossRightFowardRightPuzzle",
            zoom = "crossRightFowardRightPuzzleZoom", from = "camCrossRightFoward" },
}

local function ray(name, from, to, radius)
  return object(name) { tube { path = {from, to}, radius = radius or 0.18, sides = 6, material = "light", color = "red" } }
end

for _, s in inOrder(sides) do
  local ringAt = {s.sign * 50, beamHeight, -36}
  local crystalAt = {s.sign * 7.5, beamHeight, 6}
  local way = space.sub(crystalAt, ringAt)
  local heading = math.deg(math.atan(way[1], way[3]))
  local circleAt = space.between(ringAt, crystalAt, 0.5)
  local d = space.times(way, 1 / space.length(way))
  -- Where the beam meets the circle's face, a little before its middle.
  local face = space.sub(circleAt, space.times(d, 0.5))
  local radius, hub = 1.9, {circleAt[1], beamHeight - 1.9, circleAt[3]}

  -- The ring on its stand, which the last board of its temple turns to face the circle.
  group { at = {ringAt[1], 0, ringAt[3]}, turn = heading,
    pillar { at = {0, 0, 0.4}, size = {2.6, beamHeight - 1.4, 2.6}, color = "pale" },
    object(s.ringHolder) { at = {0, beamHeight, 0},
      object(s.ring) { turns = {0, 0, 180},
        disc { at = {0, 0, -1.2}, radius = 1.4, hole = 0.6, depth = 0.5, sides = 14, color = "bronze" },
        box { at = {0, 1.2, -1}, size = {0.5, 0.8, 0.6}, color = "gold" },
        cylinder { at = {0, 0, 0.2}, turn = {90, 0, 0}, radius = 1, height = 1.4, sides = 12, color = "stone", tone = 0.8 } } },
  }
  ray(s.small, ringAt, space.add(ringAt, space.times(d, 1.6)), 0.12)
  ray(s.laser, ringAt, face)
  ray(s.rear2, space.sub(face, space.times(d, 0.1)), face, 0.34)
  -- Through the window the beam goes on to the crystal, which burns while it is struck.
  object(s.rear) { tube { path = {circleAt, crystalAt}, radius = 0.18, sides = 6, material = "light", color = "red" },
    ball { at = crystalAt, radius = 1.3, sides = 10, material = "light", color = "orange", castsShadow = false },
    -- and the crystal for this beam on the middle temple's pylon burns with it.
    gem { at = {s.sign * 7.2, 9.5, place.middle.at[3] - 2.05}, size = 1.3, material = "light", color = "orange", castsShadow = false } }
  object(s.hit) { at = face, components = { particles.sparkle { rate = 30, box = 0.6, color = 0xFF6030 } } }

  -- The circle on its post, with its window cut out, its stops marked on the rim around it, and its eye at the hub.
  -- A rising value turns the circle anticlockwise, as a drag to the left does, so the window lies as far clockwise from
  -- the top as the circle must turn.
  local windowCut = {360 * s.window[1], 360 * s.window[2]}
  -- It is turned by the knob on its face, which a sideways drag carries along as fast as the finger: the nearer the
  -- knob to the hub, the slower it goes round, and the views of the two circles stand at their own slants.
  local knob = s.knob
  local circle = object(s.circle) { at = hub, turn = heading, axis = "z", from = s.view,
    touch = { at = {0, knob, -0.4}, radius = 0.75 },
    ball { at = {0, knob, -0.35}, radius = 0.42, sides = 10, color = "turquoise" },
    disc { at = {0, 0, 0.15}, radius = radius + 0.7, arc = {windowCut[2], windowCut[1] + 360}, depth = 0.3, sides = 28, color = "bronze" },
    disc { radius = 0.55, depth = 0.2, sides = 12, color = "gold" },
    each({windowCut[1], windowCut[2]}, function(a)
      return box { at = clock(a, radius + 0.35, -0.1), turn = {0, 0, -a}, size = {0.18, 0.9, 0.2}, color = "gold" }
    end),
    object(s.sensor) { at = {0, 0, 0.3}, slides = {0, 0, -0.6},
      ball { radius = 0.55, sides = 10, color = "red", glow = 0.9 } },
  }
  group { at = {hub[1], 0, hub[3]}, turn = heading,
    pillar { at = {0, 0, 1.2}, size = {1.6, hub[2] - 0.4, 1.6}, color = "stone" },
    -- On the post under the circle: it turns with a drag across it, either way.
    each({-1, 1}, function(way)
      return group { at = {way * 0.36, 0.95, 0.35}, turn = {0, 0, -90 * way}, glyph { sign = "arrow", size = 0.7, coat = 2, color = "gold", glow = 0.3 } }
    end),
    -- The mark at the top of the frame, where the beam strikes: the window must come round to it.
    group { at = {0, hub[2], 0.8}, disc { radius = radius + 1.1, hole = radius + 0.8, depth = 0.2, sides = 28, color = "dark" },
      group { at = {0, radius + 0.95, -0.25}, turn = {0, 0, 180}, glyph { sign = "arrow", size = 0.8, color = "red", glow = 0.4 } } },
  }
  if s.circleHolder then object(s.circleHolder) { circle } else group { circle } end

  -- The crystal before the middle temple that the beam reaches.
  object(s.crystal) { at = {crystalAt[1], 0, crystalAt[3]},
    pillar { size = {2, beamHeight - 1, 2}, color = "pale" },
    gem { at = {0, beamHeight, 0}, size = 1.4, color = "red", glow = 0.6 } }

  -- Beside the left post, the casket of the third note, under a lid that the secret opens; beside the right one, the
  -- stone over the second.
  group { at = {hub[1], 0, hub[3]}, turn = heading,
    s.sign < 0 and group { at = {3, 0, -1.6},
      box { at = {0, 0.5, 0}, size = {2.6, 1, 2}, color = "stone" },
      object "note3Lid" { at = {0, 1.05, 0}, slides = {0, 0, 2.2}, block { size = {2.8, 0.5, 2.2}, color = "dark", tone = 1.2 },
        group { at = {0, 0.52, 0}, flat { glyph { sign = "page", size = 1.1, color = "pale" } } } },
      note "note3" { at = {0, 1.1, 0}, turn = {-90, 0, 0}, scale = 0.6, from = s.view } }
    or group { at = {-3, 0, -1.6},
      object "noteRock" { slides = {-2.2, 0, 0}, turns = {0, 0, 60}, from = s.view, boulder { size = {2.2, 1.6, 2}, color = "rock" } },
      note "note2" { at = {0, 0.15, 0}, turn = {-90, 0, 0}, scale = 0.6, from = s.view } },
  }

  local pot = s.sign < 0 and "pot18" or "pot29"
  group { at = {hub[1], 0, hub[3]}, turn = heading,
    jar(pot) { at = {3.2 * s.sign, 0, -0.8}, shards = {pot .. "_1", pot .. "_2", pot .. "_3"}, from = s.view } }

  -- The view stands off the beam's line, so that the beam is seen coming in to the circle.
  local across = {d[3] * s.sign, 0, -d[1] * s.sign}
  view(s.view) { at = space.add(space.sub(circleAt, space.times(d, 9.5)), space.add(space.times(across, 3.5), {0, 1.2, 0})), look = {hub[1], hub[2] + 0.6, hub[3]} }
  zoom(s.zoom) { at = {hub[1], hub[2], hub[3]}, size = {6, 6, 3}, turn = heading, from = s.from }
end
