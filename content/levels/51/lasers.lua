-- The two lasers on their platforms. Each turns with its aim, and its viewpoint turns with it, looking where the beam
-- goes. On the console before the viewpoint: the aiming slider, which runs across, and the mode lever, which runs up
-- to hot (the flame) and down to cold (the snowflake); in the middle it is off.

local function console(o)
  return {
    group { at = {-1.5, 1.0, -2.6}, block { at = {0, -1.0, 0}, size = {1.9, 1.5, 1.2}, color = "stone", top = "snow" }, o.aiming },
    group { at = {1.5, 1.0, -2.6},
      block { at = {0, -1.0, 0}, size = {1.1, 2.9, 1.2}, color = "stone", top = "snow" },
      group { at = {0, 1.0, -0.61},
        track { at = {0, -0.47, 0}, to = {0, 0.47}, stops = 3, width = 0.14 },
        glyph { at = {-0.36, 0, 0}, sign = "flame", size = 0.42, color = "red", glow = 0.5 },
        glyph { at = {-0.36, -0.235, 0}, sign = "minus", size = 0.2, color = "ink" },
        glyph { at = {-0.36, -0.47, 0}, sign = "snowflake", size = 0.42, weight = 0.16, color = 0x7FD8FF, glow = 0.5 } },
      slider(o.mode) { at = {0, 1.0, -0.7}, size = 0.3, slides = {0, -0.47, 0}, from = o.camera, touch = 0.3 } },
  }
end

-- The aiming slider's groove, across the console; the slider itself, or its empty socket.
-- Below it, a notch under every place where the beam meets something: `marks` lists the slider's places, 0 to 1, each
-- with what is there: "open" for a fall in the open, marked with ink waves lying down; "back" for the back fall that
-- fills the pool before the portal, marked as the tablet at the pool marks it, blue waves standing up under a
-- snowflake; "cliff" for the cliff behind the portal, marked with a peak.
local backBlue = 0x4F9FD0
local function aimGroove(o, marks)
  return group { at = {0, 0.2, -0.61}, track { at = {-0.47, 0, 0}, to = {0.94, 0}, stops = 2, width = 0.14 },
    each(marks, function(mark)
      local t, kind = table.unpack(mark)
      local x = -0.47 + 0.94 * t
      -- The notch, from the groove's rim down to the mark.
      local color = kind == "back" and backBlue or "ink"
      local notch = box { at = {x, -0.29, -0.01}, size = {0.04, 0.1, 0.02}, color = color }
      if kind == "cliff" then
        return { notch, glyph { at = {x, -0.47, -0.01}, sign = "mountain", size = 0.18, color = color } }
      end
      if kind == "back" then
        return { notch, glyph { at = {x, -0.47, -0.01}, sign = "snowflake", size = 0.18, weight = 0.16, color = color },
                 group { at = {x, -0.71, -0.01}, turn = {0, 0, 90}, glyph { sign = "waves", size = 0.28, color = color } } }
      end
      return { notch, glyph { at = {x, -0.47, -0.01}, sign = "waves", size = 0.2, color = color } }
    end), o }
end

local L, R = lasers.left, lasers.right

-- The left laser starts cold and aimed at the first left waterfall. Its aiming slider is missing: the socket beside the
-- groove shows where it goes.
object "laserLeftRotator" { at = L.at, turn = L.rest, turns = {0, L.sweep, 0},
  cylinder { at = {0, -0.6, 0}, radius = 3.2, height = 0.6, sides = 16, color = "pale", top = "snow" },
  jar "pot7" { at = {-1.6, 0, 2.2}, scale = 0.7, shards = {"pot7_3", "pot7_2", "pot7_1"}, from = "camLeftLaser" },
  object "empLaserLeft" {
    object "lLHolder" {
      cylinder { radius = 0.7, height = 1.2, sides = 8, color = "bronze" },
      object "laserLeftSphere" { at = {0, 1.6, 0}, ball { radius = 0.55, sides = 12, color = "gold", glow = 0.3 },
        beam "laserBeamLeftHot" { turn = -90, color = "red" },
        beam "laserBeamLeftCold" { turn = -90, color = 0x7FD8FF } },
      group { at = {0, 0, 0}, console { mode = "lLHotCold", camera = "camLeftLaser",
        aiming = aimGroove({
          socket "placeLeverLaser" { at = {-0.47, 0, 0}, size = 0.32, from = "camLeftLaser", touch = 0.35 },
          object "placeLeftHandle" { at = {-0.47, 0.4, -0.02}, turn = {0, 0, -90}, glyph { sign = "arrow", size = 0.26, color = "gold", glow = 0.4 } },
          slider "rotatorLaserLeftLever" { at = {-0.47, 0, -0.1}, size = 0.3, slides = {0.94, 0, 0}, from = "camLeftLaser", touch = 0.25 } },
          {{0.05, "open"}, {0.48, "open"}, {0.79, "back"}, {1, "cliff"}}) } },
    },
  },
  object "empLeftCam" { view "camLeftLaser" { at = {0, 3.9, -9.8}, look = {0, 0.8, 14} } },
}

-- The right laser starts hot and aimed at the back waterfall on the right, which is dry. The right gear and the first
-- note lie on its platform.
object "laserRightRotator" { at = R.at, turn = R.rest, turns = {0, R.sweep, 0},
  cylinder { at = {0, -0.6, 0}, radius = 3.2, height = 0.6, sides = 16, color = "pale", top = "snow" },
  note "note1" { at = {0.2, 0.5, -3}, turn = {-25, 0, 0}, scale = 0.8, from = "camRightLaser" },
  item "item_gearRightPickup" { at = {1.4, 0.6, 2.2}, turn = {-30, 0, 0}, pose = {0, 0, 0, -168.5, -154.8, -51, 9}, from = "camRightLaser",
    gear { radius = 0.7, depth = 0.3, color = "bronze" } },
  object "empRightCam" { view "camRightLaser" { at = {0, 3.9, -9.8}, look = {0, 0.8, 14} } },
  object "empLaserRight" {
    object "laseRightHolder" {
      cylinder { radius = 0.7, height = 1.2, sides = 8, color = "bronze" },
      console { mode = "laseRightHotCold", camera = "camRightLaser",
        aiming = aimGroove({ slider "rotatorLaserRightLever" { at = {-0.47, 0, -0.1}, size = 0.3, slides = {0.94, 0, 0}, from = "camRightLaser", touch = 0.25 } },
          {{0.02, "back"}, {0.385, "open"}, {0.95, "open"}}) },
      object "laserRightSphere" { at = {0, 1.6, 0}, ball { radius = 0.55, sides = 12, color = "gold", glow = 0.3 },
        beam "laserBeamRightCold" { turn = -90, color = 0x7FD8FF },
        beam "laserBeamRightHot" { turn = -90, color = "red" } },
    },
  },
}
