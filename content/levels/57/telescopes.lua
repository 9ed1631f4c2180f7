-- The two telescopes on their rocks either side of the terrace, each looking out over its valley: the first (left) to
-- the west, the second (right) to the east. Each barrel bears two rings, whose gold tooth must stand at the white mark on
-- the barrel before the cap over the eyepiece lifts. The handle in the slot below tilts the telescope; let go, it
-- rests at either end. Through the eyepiece, the lens shows what the telescope sees, low or high as it is tilted.

local pivotY, ringRadius, tilt = 5, 0.85, 25
-- How far a handle runs: about one unit of the finger, seen from the telescope's viewpoint.
local handleRun = 1.5

-- How wide the barrel is at `x` along it: its square foot is at the eyepiece and it narrows towards the objective.
local function halfWidth(x, side) return 0.65 - 0.25 * (3.2 + side * x) / 8.2 end

-- A ring around the barrel, which rolls about it as the finger goes up or down. It has one window, which is at the
-- front when the ring is at 0: the lamp on the white line under it then shines through. Anywhere else the ring covers
-- the lamp, and its window shows where it stands.
local window = 44
local function ring(name, x, sense, from)
  return object("empTele" .. name) { at = {x, 0, 0},
    object("tele" .. name) { turns = {sense * 360, 0, 0}, frames = 96, from = from, touch = 0.1,
      group { turn = {0, 90, 0}, disc { at = {0, 0, 0.35}, radius = ringRadius, hole = 0.43, depth = 0.7, sides = 28,
                                        arc = {90 + window / 2, 450 - window / 2}, color = "gold" } },
      -- A rib across it at each of the other five places where it clicks to rest, so that one can count how far the window
      -- is from the front; and a turquoise lip either side of the window.
      each(1, 5, function(k)
        return group { turn = {k * 60, 0, 0}, box { at = {0, 0, -ringRadius - 0.01}, size = {0.66, 0.1, 0.06}, color = "bronze", tone = 0.6 } }
      end),
      each({-1, 1}, function(s)
        return group { turn = {s * window / 2, 0, 0}, box { at = {0, 0, -ringRadius + 0.07}, size = {0.76, 0.08, 0.18}, color = "turquoise", glow = 0.35 } }
      end) } }
end

-- The lamp under a ring's window, on the white line.
local function lamp(x, side)
  local face = halfWidth(x, side)
  local front = ringRadius - 0.04
  return box { at = {x, 0, -(face - 0.05 + front) / 2}, size = {0.56, 0.42, front - face + 0.05}, color = "yellow", glow = 0.9 }
end

-- The catch beside a ring, on the white line: the ring clicks to rest with a rib, or its window, facing it.
local function catch(x, side)
  local face = halfWidth(x, side)
  return each({-1, 1}, function(s)
    return box { at = {x + s * 0.45, 0, -(face + ringRadius + 0.16) / 2}, size = {0.14, 0.2, ringRadius + 0.16 - face}, color = "white", glow = 0.5 }
  end)
end

-- The white line along the front of the barrel, on which both windows must stand.
local function line(from, to, side)
  return box { at = {(from + to) / 2, 0, -halfWidth((from + to) / 2, side) - 0.01}, size = {math.abs(to - from), 0.12, 0.06}, color = "white", glow = 0.4 }
end

-- The sign beside the slot: how the eyepiece opens. The barrel is drawn the way the telescope lies, its eyepiece on the
-- same side, with both rings' windows lit on the white line and an eye at the eyepiece; under each ring, the way it
-- rolls. Nothing on it points at the handle, which has a sign of its own.
local function lookSign(o)
  local e = -o.side
  local middle, half = -e * 0.2, 0.7
  local ringAt = {middle + e * 0.35, middle - e * 0.35}
  return group { at = o.at, mural { size = {2.2, 1.8}, depth = 0.1, face = "pale", border = "dark" },
    box { at = {middle, 0.3, -0.1}, size = {2 * half, 0.34, 0.05}, color = "dark", tone = 1.15 },
    box { at = {middle, 0.3, -0.14}, size = {2 * half, 0.06, 0.03}, color = "white", glow = 0.4 },
    box { at = {middle + e * (half + 0.04), 0.3, -0.1}, size = {0.08, 0.42, 0.05}, color = "trim" },
    group { at = {middle + e * (half + 0.3), 0.3, -0.12}, glyph { sign = "eye", size = 0.42, coat = 2, color = "ink" } },
    each(ringAt, function(x)
      return { box { at = {x, 0.3, -0.15}, size = {0.26, 0.6, 0.06}, color = "gold" },
               box { at = {x, 0.3, -0.19}, size = {0.18, 0.16, 0.03}, color = "yellow", glow = 0.9 },
               group { at = {x, -0.28, -0.12}, glyph { sign = "arrow", size = 0.26, coat = 2, color = "ink" } },
               group { at = {x, -0.6, -0.12}, turn = {0, 0, 180}, glyph { sign = "arrow", size = 0.26, coat = 2, color = "ink" } } }
    end) }
end

-- The handle's sign, under its slot: pushed along its slot, the handle tips the telescope, its objective up. On the
-- second, a rope runs from the objective down to a ring.
local function leverSign(o)
  local d = -o.side
  local width, height = 1.9, 1
  local scope = {d * 0.5, 0.02}
  local objective = {scope[1] + o.side * 0.4 * cos(22), scope[2] + 0.4 * sin(22)}
  return group { at = o.at, box { at = {0, 0, 0.03}, size = {width, height, 0.06}, color = "pale" },
    stroke { at = {0, 0, -0.01}, points = rectangle(width, height), closed = true, width = 0.07, color = "dark" },
    -- The handle, and the way it goes.
    box { at = {o.side * 0.62, 0, -0.04}, size = {0.3, 0.3, 0.06}, color = "gold" },
    box { at = {o.side * 0.62, 0, -0.08}, size = {0.14, 0.14, 0.03}, color = "turquoise", glow = 0.3 },
    group { at = {o.side * 0.22, 0, -0.04}, turn = {0, 0, o.side * 90}, glyph { sign = "arrow", size = 0.34, coat = 2, color = "ink" } },
    -- The telescope on its post, tipped.
    box { at = {scope[1], -0.22, -0.03}, size = {0.07, 0.42, 0.04}, color = "stone", tone = 0.7 },
    group { at = {scope[1], scope[2], -0.05}, turn = {0, 0, o.side * 22},
      box { size = {0.8, 0.14, 0.04}, color = "dark", tone = 1.15 },
      box { at = {o.side * 0.4, 0, -0.01}, size = {0.06, 0.2, 0.04}, color = "trim" } },
    o.rope and { stroke { at = {0, 0, -0.07}, points = {objective, {objective[1] + o.side * 0.05, -0.3}}, width = 0.05, color = "rope" },
                 group { at = {objective[1] + o.side * 0.05, -0.36, -0.07}, disc { radius = 0.08, hole = 0.045, depth = 0.03, sides = 10, color = "gold" } } } or nil }
end

-- One telescope. `side` is -1 on the left, whose objective points west, and 1 on the right.
local function telescope(n, side)
  local x0 = side * 15
  local from = "camTele" .. n .. "Puzzle"
  local eye = -side * 3.2
  return {
    -- The rock and the mount.
    boulder { at = {x0, 0, 67}, size = {9, 3.2, 8} },
    cylinder { at = {x0, 2, 66}, radius = 1.4, height = 1.2, sides = 10, color = "stone", top = "snow" },
    tube { path = {{x0, 2.5, 66}, {x0, pivotY - 0.4, 66}}, radius = 0.35, color = "iron" },
    object("tele" .. n .. "Base") { at = {x0, pivotY, 66},
      box { at = {0, -0.3, 0}, size = {1, 0.6, 1.4}, color = "iron" },
      object("tele" .. n) { turns = {0, 0, side * tilt}, frames = 48,
        -- The barrel, wider at its objective.
        group { turn = {0, 0, -side * 90}, frustum { at = {0, -3.2, 0}, size = {1.3, 8.2, 1.3}, taper = 0.62, color = "dark", tone = 1.15 } },
        tube { path = {{-side * 3.3, 0, 0}, {-side * 2.6, 0, 0}}, radius = 0.52, sides = 16, color = "trim" },
        tube { path = {{side * 4.8, 0, 0}, {side * 5.1, 0, 0}}, radius = 0.92, sides = 16, color = "trim" },
        line(side * -0.2, side * 2.9, side),
        lamp(side * 0.6, side), lamp(side * 2.3, side), catch(side * 0.6, side), catch(side * 2.3, side),
        ring(n .. "R1", side * 0.6, side == -1 and 1 or -1, from),
        ring(n .. "R2", side * 2.3, side == -1 and 1 or -1, from),
        -- The lens in the eyepiece, which looks back at the player.
        object("tele" .. n .. "Lens") { at = {-side * 3.36, 0, 0}, turn = side * 90, castsShadow = false,
          patch { points = regular(24, 0.44), color = "white" } },
        object("empTele" .. n .. "Cover") { at = {-side * 3.5, 0, 0},
          object("tele" .. n .. "Cover") { slides = {0, 2.6, 0}, turns = {0, 0, side * 60}, eased = true,
            group { turn = {0, side * 90, 0}, disc { radius = 0.6, depth = 0.22, sides = 16, color = "iron" } } } },
        view("camTele" .. n .. "Look") { at = {-side * 5.2, 0.15, 0}, look = {side * 10, 0, 0} },
        n == 2 and zoom "tele2LookZoom" { at = {eye, 0, 0}, size = {0.6, 1.3, 1.3}, from = "camTele2Via3" } or nil,
      } },
    -- The handle's slot, with a mark at each end, on a plinth before the rock.
    block { at = {x0 - side * 1.35, 0, 61.6}, size = {handleRun + 4.2, 2.6, 1.2}, color = "stone", top = "snow" },
    lookSign { at = {x0 - side * 2.7, 1.4, 60.95}, side = side },
    leverSign { at = {x0 + side * 0.25, 0.56, 60.95}, side = side, rope = n == 2 },
    group { at = {x0 + side * handleRun / 2, 2, 60.95}, track { to = {-side * handleRun, 0}, stops = 2, width = 0.4 } },
    object("tele" .. n .. "HandleBase") { at = {x0 + side * handleRun / 2, 2, 60.9},
      -- The knob hands its presses to the pull, a catch inside the plinth that only the knob reaches.
      object("tele" .. n .. "Handle") { slides = {-side * handleRun, 0, 0}, forward = "tele" .. n .. "HandlePull", from = from, touch = 0.3,
        slider { size = 0.9 } },
      object("tele" .. n .. "HandlePull") { at = {0, 0, 0.5}, touch = { size = {0.4, 0.4, 0.2} }, from = from } },
  }
end

telescope(1, -1)
telescope(2, 1)

-- The ways to them, from the fork before the sundial.
zoom "tele1Zoom" { at = {-8, 1.5, 54}, size = {5, 3, 6}, from = "camFork2" }
zoom "tele2Zoom" { at = {8, 1.5, 54}, size = {5, 3, 6}, from = "camFork2" }
view "camTele1Via1" { at = {-3, 7, 47}, look = {-10, 5, 58} }
view "camTele1Via1New" { at = {-6, 7, 51}, look = {-13, 5, 62} }
view "camTele1Via2" { at = {-8, 6.6, 50}, look = {-16, 4, 63} }
view "camTele2Via2" { at = {3, 7, 47}, look = {10, 5, 58} }
view "camTele2Via2New" { at = {6, 7, 51}, look = {13, 5, 62} }
view "camTele2Via3" { at = {8, 6.6, 50}, look = {16, 4, 63} }
-- Each telescope whole from the side and a little above, near enough to read the rings' windows; the handle's run is
-- about one unit of the finger from here.
view "camTele1Puzzle" { at = {-14.2, 7.6, 52.4}, look = {-14.2, 4.2, 66} }
view "camTele2Puzzle" { at = {14.2, 7.6, 52.4}, look = {14.2, 4.2, 66} }
zoom "tele1PuzzleZoom" { at = {-16.5, 5, 66}, size = {6, 2.6, 2}, from = "camTele1Via2" }
zoom "tele2PuzzleZoom" { at = {16.5, 5, 66}, size = {6, 2.6, 2}, from = "camTele2Via3" }
zoom "tele1LookZoom" { at = {-11.8, 5, 66}, size = {0.8, 1.6, 1.6}, from = "camTele1Via2" }
-- Far enough that the lens, too small there to show its picture, costs no drawing.
view "camTele1PuzzleAction" { at = {-3.6, 7.4, 55.6}, look = {-12, 5, 66} }
view "camTele2PuzzleAction" { at = {3.6, 7.4, 55.6}, look = {12, 5, 66} }
view "camTele2LookVia2" { at = {10, 6, 60}, look = {12, 5, 66} }

-- The eyes of the lenses, at the telescopes' objectives. The first lens shows what the west holds, the second the east.
view "camTele2View" { at = {-20.5, pivotY, 66}, look = {-104, pivotY + 2, 66} }
view "camTele2ViewUp" { at = {-20.5, pivotY + 2.4, 66}, look = {-104, pivotY + 75, 66} }
view "camTele1ViewDown" { at = {20.5, pivotY, 66}, look = {104, pivotY + 2, 66} }
view "camTele1View" { at = {20.5, pivotY + 2.4, 66}, look = {104, pivotY + 41, 66} }

-- The secret. A stone is set in the rock before the second telescope, with a ring on its face that a rope has worn, and
-- the third note lies in the hollow behind it. The rope, tied to the ring, runs up to the telescope's objective; one
-- piece of it shows at a time, the one that reaches the objective at the telescope's present tilt. Swung hard enough, it
-- pulls the stone out onto the snow, snow falls off the rock, and the hollow shows the note. Until then the stone takes
-- every tap that would reach the note, and hands it to the ring.
local stoneAt = {18.3, 1.5, 62.7}
local ringAt = space.add(stoneAt, {0, 0.1, -0.5})
group { at = {stoneAt[1], 0, stoneAt[3]},
  -- The rock it is set in, and the hollow's dark back.
  box { at = {-1.05, 1.4, 0.45}, size = {0.5, 2.8, 1.2}, color = "rock", top = "snow" },
  box { at = {1.05, 1.4, 0.45}, size = {0.5, 2.8, 1.2}, color = "rock", top = "snow" },
  box { at = {0, 2.6, 0.45}, size = {1.6, 0.4, 1.2}, color = "rock", top = "snow" },
  box { at = {0, 0.35, 0.45}, size = {1.6, 0.7, 1.2}, color = "rock", top = "snow" },
  box { at = {0, 1.5, 1.12}, size = {1.6, 1.8, 0.1}, color = "dark", tone = 0.6 },
}
object "note3Pullout" { at = stoneAt, slides = {0.3, -1.1, -2.1}, turns = {-80, 20, 0}, eased = true,
  from = {"camTele2Via3", "camTele2Puzzle"}, forward = "secretPlaceZoom",
  -- It fills the hollow back to the note, so that nothing reaches the note past it.
  box { at = {0, 0, 0.25}, size = {1.6, 1.8, 1.3}, bevel = 0.06, color = "stone", tone = 1.05 },
  -- Under the ring, a coil of rope cut into the face: what the ring takes, as a keyhole shows its key.
  each({0.2, 0.12}, function(r) return stroke { at = {0, -0.52, -0.42}, points = arc(r, 0, 360), width = 0.05, color = "dark" } end),
  -- The ring, on a staple, that the rope is tied to.
  box { at = {0, 0.42, -0.42}, size = {0.3, 0.16, 0.12}, color = "iron" },
  group { at = {0, 0.1, -0.44}, disc { radius = 0.4, hole = 0.25, depth = 0.1, sides = 14, color = "gold", glow = 0.2 } } }
zoom "secretPlaceZoom" { at = ringAt, size = {1.3, 1.3, 0.8}, from = {"camTele2Via3", "camTele2Puzzle"} }
each(1, 12, function(k)
  local t = (12 - k + 0.5) / 12
  local a = tilt * t
  local tip = {15 + 5.2 * cos(a), pivotY + 5.2 * sin(a), 66}
  -- Up from the ring in front of the stone, over the rock it is set in, to the objective.
  local over = space.add(ringAt, {0.3, 1.6, -0.3})
  return object("placedSecret" .. k) { tube { path = {ringAt, over, tip}, radius = 0.09, color = "rope" } }
end)
note "note3" { at = {stoneAt[1], stoneAt[2], stoneAt[3] + 0.95}, scale = 0.5, touch = 0.1, from = {"camTele2Via3", "camTele2Puzzle"} }
each(1, 4, function(i)
  local x, y = stoneAt[1] + ({-0.6, 0.6, -0.5, 0.55})[i], stoneAt[2] + ({0.8, 0.75, -0.8, -0.75})[i]
  return object("break" .. i) { at = {x, y, stoneAt[3] - 0.45}, frames = 24, motion = function(t)
      return {({-1, 1, -1, 1})[i] * 1.5 * t, 1.2 * sin(180 * t) - 1.6 * t, -1.2 * t}, {200 * t, 90 * t, 0} end,
    lump { size = {0.55, 0.3, 0.45}, color = "snow", rough = 0.2 } }
end)
note "note2" { at = {16.6, 0.25, 59.6}, turn = {-70, 20, 0}, scale = 0.75, from = {"camTele2Via3", "camTele2Puzzle"} }
