-- The right way: the frozen stairs from the court up to the terrace (y = 10), the three turning columns on it, the
-- ice tree in its nook, and the laser door in the terrace's east wall. A column's drum turns on its pedestal in
-- quarters; its beam shows only while the one before it feeds it, and only in the quarters that face on along the
-- chain, as the gold notch at the drum's foot marks.

local particles = import "kit/particles"
local high = 10

-- The stairs ------------------------------------------------------------------------------------------------------------

view "rightVia1" { at = {12, 7, 6}, look = {20, 7, 30} }
view "rightVia2" { at = {16, 7, 12}, look = {20, 8, 34} }
view "rightFrozenStairs" { at = {20, 7.5, 15}, look = {20, 9, 40} }
view "rightSlipBack" { at = {20, 9, 24}, look = {20, 14, 46} }
view "frozenStairsUp" { at = {22, high + 7, 58}, look = {30, high + 5, 80} }
zoom "startRightZoomUp" { at = {20, 5, 27}, size = {12, 10, 3}, from = "rightVia1" }
zoom "stairsRightIceZoom" { at = {20, 6, 27.5}, size = {12, 12, 2}, from = "rightFrozenStairs" }

group { at = {20, 0, 29}, stairs { size = {10, high, 23} } }
-- The ice that fills the stairs, until the right beam melts it down into the ground.
object "iceStairs" { at = {20, 0, 40}, slides = {0, -18, 0}, solid = true,
  iceBlock { at = {0, 0, 0}, size = {11, 17, 22}, cracks = 4 },
  iceBlock { at = {-3, 14, 6}, size = {5, 5, 7}, cracks = 1 },
  icicles { at = {0, 16, -11.2}, length = 9, size = 1.2 } }

-- The terrace and its cliff, seen from the court.
-- North of the columns it draws back from the gorge, clear of the turning column's island.
group { at = {64, high, 147},
  paving { size = {72, 58}, stone = 6, worn = 0.08 },
  box { at = {0, -high / 2 - 0.2, 0}, size = {72, high - 0.4, 58}, color = "rock", top = "snow" } }
group { at = {56, high, 85},
  paving { size = {88, 66}, stone = 6, worn = 0.08 },
  box { at = {0, -high / 2 - 0.2, 0}, size = {88, high - 0.4, 66}, color = "rock", top = "snow" },
  drift { at = {-20, 0, -30}, size = {8, 1.4, 4} },
  drift { at = {10, 0, 10}, size = {7, 1.2, 4} },
  drift { at = {24, 0, -20}, size = {9, 1.6, 5} },
}
each({{-26, -48}, {-4, -48}, {18, -48}}, function(p)
  return group { at = {56 + p[1], high, 52}, balustrade { length = 14, height = 2.6, color = "pale" } }
end)
-- Snow along the foot of the railing, below the beams. No loose rock lies on the paving: there it reads as a pickup.
each({{34, 55, 0}, {60, 54.5, 0}, {86, 55, 0}, {15, 64, 90}, {15, 100, 90}}, function(d)
  return drift { at = {d[1], high, d[2]}, turn = d[3], size = {9, 1.1, 3.5} }
end)
-- Pines in the far corners of the terrace, where no beam comes to rest.
grove { points = {{95, 61, 15}, {90, 56, 12}, {97, 72, 17}, {95, 80, 13}, {82, 158, 17}, {93, 150, 14}, {96, 166, 18},
                  {86, 171, 13}, {76, 168, 15}} }

-- The columns ---------------------------------------------------------------------------------------------------------

-- How a drum is turned, wrapped round its side between the quarters where its nozzle rests: a band with a head at
-- each end, that the finger drags along the whole of, a quarter turn at a time.
local function dragRound()
  local r, y, half = 2.08, -0.5, 32
  local function on(angle) return space.rotate(space.rotation {0, angle, 0}, {0, y, -r}) end
  return each({45, 135, 225, 315}, function(side)
    return group { turn = side,
      tube { path = each(0, 6, function(i) return on(-half + i * half / 3) end), radius = 0.17, sides = 6, color = "white", glow = 0.5 },
      each({-1, 1}, function(way)
        return group { turn = way * half,
          prism { at = {0, y, -r - 0.05}, points = {{0.55 * way, 0}, {-0.1 * way, 0.38}, {-0.1 * way, -0.38}}, depth = 0.2,
                  color = "white", glow = 0.5 } }
      end) }
  end)
end

-- A pedestal with a drum that turns on it. The drum's beam leaves it along its x, as it faces at quarter 0; `notch` is
-- the quarter in which it faces the next column. A notch shows on the pedestal in the way the beam must go, and a dark
-- post at each other quarter where the drum comes to rest.
local function turningColumn(k, at, facing, notch, from)
  return group { at = at,
    pillar { size = {4.4, 3, 4.4}, color = "stone", top = "snow" },
    each(0, 3, function(q)
      if ((facing + q * 90 - notch) % 360 + 360) % 360 < 1 then return {} end
      return group { at = {0, 3, 0}, turn = facing + q * 90, box { at = {2.42, 0.35, 0}, size = {0.3, 0.7, 0.3}, color = "ink" } }
    end),
    group { at = {0, 3.45, 0}, turn = notch,
      box { at = {2.9, 0, 0}, size = {1.6, 0.25, 0.9}, color = "gold", glow = 0.4 },
      prism { at = {3.7, 0, 0}, turn = {90, 0, 0}, points = {{0, -1.2}, {1.5, 0}, {0, 1.2}}, depth = 0.25, color = "gold", glow = 0.4 } },
    object("column" .. k .. "Laser") {
      object("laserSetter" .. k) { at = {0, 5, 0}, turn = facing, axis = "-y", from = from, touch = 0.5,
        cylinder { at = {0, -1.9, 0}, radius = 2, height = 3.8, sides = 12, bevel = 0.3, color = "turquoise", tone = 0.9 },
        cylinder { at = {0, -2, 0}, radius = 2.15, height = 0.5, sides = 12, color = "bronze" },
        cylinder { at = {0, 1.5, 0}, radius = 2.15, height = 0.5, sides = 12, color = "bronze" },
        -- The nozzle that sends the beam on, with a gold stripe down to the drum's foot and an arrow on its top, so that
        -- the drum is turned until they meet the notch.
        box { at = {2, 0, 0}, size = {1, 1.2, 1.2}, color = "gold", glow = 0.3 },
        disc { at = {2.52, 0, 0}, turn = {0, -90, 0}, radius = 0.4, depth = 0.06, sides = 10, color = "red", glow = 0.6 },
        box { at = {2.02, -1.0, 0}, size = {0.12, 1.8, 0.5}, color = "gold", glow = 0.3 },
        dragRound(),
        prism { at = {0.3, 1.76, 0}, turn = {90, 0, 0}, points = {{-0.7, -0.9}, {1.3, 0}, {-0.7, 0.9}}, depth = 0.12, color = "gold", glow = 0.4 },
        k == 2 and object "laserBeamColumn2" { at = {2.2, 0, 0}, beam { radius = 0.12 } }
          or object("empLaser" .. k) { object("laserBeamColumn" .. k) { at = {2.2, 0, 0}, beam { radius = 0.12 } } } } },
  }
end

-- Where each column stands, which way its drum faces at rest, and which way its beam must go on.
turningColumn(1, {32, high, 70}, 36, -54, "camLaser1Column")
turningColumn(2, {48, high, 92}, 161.6, -18.4, "camLaser2Column")
turningColumn(3, {72, high, 100}, -123.7, -33.7, "camLaser3Column")
-- The first column's pedestal bears, toward the right gun, the sign of the gun's stop that brings its beam here.
group { at = {32 - 2.22, high + 1.6, 70}, turn = 90, glyph { sign = "circle", size = 1.5, weight = 0.22, coat = 2, color = "ink" } }

view "camLaser1Column" { at = {24, high + 7, 55}, look = {32, high + 4.5, 70} }
view "camLaser2Column" { at = {40, high + 7, 77}, look = {48, high + 4.5, 92} }
-- Beside the third column, so that its drum and the door that its beam must reach are both in sight.
view "camLaser3Column" { at = {68, high + 7.5, 86}, look = {77, high + 4, 103} }
view "camLaserBetwenColumns" { at = {40, high + 7, 64}, look = {52.5, high + 6, 91.3} }
zoom "column1Zoom" { at = {32, high + 4, 70}, size = {6, 8, 6}, from = "frozenStairsUp" }
zoom "columnBetwenZoom" { at = {27, high + 3, 82}, size = {6, 6, 6}, from = "frozenStairsUp" }
zoom "column1MoveForwardZoom" { at = {40, high + 3, 80}, size = {8, 6, 4}, from = "camLaser1Column" }
zoom "column2Zoom" { at = {48, high + 4, 92}, size = {6, 8, 6}, from = "camLaserBetwenColumns" }
zoom "column3Zoom" { at = {72, high + 4, 100}, size = {6, 8, 6}, from = {"camLaserBetwenColumns", "camChooseNote"} }
zoom "column2MoveForwardZoom" { at = {62, high + 3, 96}, size = {6, 6, 4}, from = "camLaser2Column" }
zoom "temple2Zoom" { at = {50, high + 6, 138}, size = {12, 12, 3}, from = "camLaserBetwenColumns" }

-- The ice tree, and the note in the nook behind it ---------------------------------------------------------------------

local treeAt = {62, high, 120}
each(1, 8, function(i)
  local a = i * 45
  local lift = i % 2 == 0 and 6 or 2
  return object("explode" .. i) { at = {treeAt[1] + 2.6 * sin(a), treeAt[2] + lift, treeAt[3] + 2.6 * cos(a)}, solid = true,
    iceBlock { at = {0, -lift, 0}, size = {3.4, 12 - lift * 0.6, 3.4}, turn = {jitter(8), a, jitter(8)}, cracks = 1 },
    lump { at = {0, 12 - lift * 1.4, 0}, size = {5.2, 4, 5.2}, color = "ice", glow = 0.15 } }
end)
object "ShockWave" { at = {treeAt[1], treeAt[2] + 6, treeAt[3]},
  components = { particles.snowDrop { box = {4, 6, 4}, velocity = {0, 3, 0}, outward = 9, gravity = 3, rate = 300, burst = 120 } } }
view "camChooseNote" { at = {50, high + 7, 80}, look = {65.9, high + 6, 105.4} }
-- West of where the two beams cross over the tree, so that neither runs between the eye and the note.
view "camSecretNote" { at = {60.5, high + 5, 127}, look = {64, high + 1.5, 134} }
zoom "secretNoteZoom" { at = {62, high + 5, 122}, size = {7, 10, 7}, from = "camChooseNote" }
note "note3" { at = {64, high + 1.4, 134}, turn = {-30, 10, 0}, from = "camSecretNote" }
-- Its back wall stops short of the second temple's door, so that it stands in no view of the door's panel.
group { at = {66, high, 139}, wall { size = {12, 9, 2}, course = 2.4, top = "snow", ruin = 0.3 } }
group { at = {72, high, 130}, turn = 90, wall { size = {18, 8, 2}, course = 2.4, top = "snow", ruin = 0.4 } }

-- The laser door ------------------------------------------------------------------------------------------------------

group { at = {92, high, 112}, turn = 90,
  wall { at = {-16, 0, 0}, size = {24, 16, 3}, course = 3, top = "snow" },
  wall { at = {16, 0, 0}, size = {24, 16, 3}, course = 3, top = "snow" },
  -- Piers at its ends and halfway along, banners south of the door, and snow at its foot.
  each({-28.3, -16.5, 16.5, 28.3}, function(x) return pillar { at = {x, 0, 0}, size = {2.6, 16.8, 4.2} } end),
  each({12, 21}, function(x) return banner { at = {x, 14.6, -1.65}, size = {3.4, 9} } end),
  each({{-22, -3}, {-9, -2.8}, {17, -2.8}}, function(d) return drift { at = {d[1], 0, d[2]}, size = {8, 1.2, 3.5} } end),
  doorway { opening = {8, 12}, depth = 3.4 },
  -- Shut, it stands between the terrace and the court, and takes the presses meant for the way through.
  -- The third column's beam, at the quarter that its notch shows, meets the eye on the door's face.
  object "laserDoor" { at = {0, 0, -0.4}, slides = {0, 12.5, 0}, eased = true, from = "cam3DVia1", door { size = {8.2, 12.1, 1.1} },
    group { at = {-0.7, 5, -0.6}, disc { radius = 1.5, depth = 0.3, color = "bronze" }, ball { at = {0, 0, -0.3}, radius = 0.9, sides = 10, color = "ice", glow = 0.6 } } },
  -- Marks that the level's table names, with nothing to show: the eye that the beam meets is on the door itself.
  object "laserHiter3" { at = {-6, 5, -2}, object "doorReciver" {} },
  snowDrop "V3SnowDrop" { at = {0, 15, -2}, width = 9 },
}
view "cam3DVia1" { at = {78, high + 7, 112}, look = {92, high + 6, 112} }
view "camViaDovrak" { at = {66, high + 7, 104}, look = {92, high + 6, 112} }
zoom "column3DZoom" { at = {84, high + 3, 108}, size = {6, 6, 10}, from = "camLaser3Column" }
