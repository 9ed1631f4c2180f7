-- The lift: a cab open to the front that rides the shaft, with everything that it carries. A handle on its right post
-- drives it up (to the left) or down (to the right); the dial's desk stands in its middle with the display above the
-- dial; each front post has a compartment, and the left one the secret lever's cover below it.

-- The five places of the dial and their signs, as the codes on the steles are written.
dialSigns = {"sun", "moon", "star", "eye", "fish"}
dialPositions = {0.175, 0.34, 0.5, 0.67, 0.84}
-- Which lamp of a display row shows each place.
local phoneHintIndexes = {1, 4, 0, 3, 2}

-- What each code opens, as its compartment's lid shows it: the key, the gate's key, and the way down to the vault.
function opensSign(k)
  if k == 3 then return group { turn = {0, 0, 180}, glyph { sign = "chevron", size = 0.7, coat = 2, color = "dark" } } end
  return glyph { sign = ({"key", "portal"})[k], size = 0.7, coat = 2, color = "dark" }
end

-- A code as its four signs in a row, for the steles.
function codeSigns(code, o)
  o = o or {}
  local step = o.step or 1.1
  return each(1, 4, function(i)
    return glyph { at = {(i - 2.5) * step, 0, 0}, sign = dialSigns[code[i] + 1], size = o.size or 0.9, coat = 2, color = o.color or "gold", glow = 0.4 }
  end)
end

local dialRadius, dialAt = 0.8, {0, 0.55, 0}
-- Where the hole of place p lies on the dial at rest: so far round anticlockwise from the stop at the bottom that
-- turning it clockwise by its value brings it to the stop.
local function holeAngle(p) return 180 - 360 * dialPositions[p] end

local function display()
  return group { at = {0, 2.6, -0.06},
    plate { at = {0, 0, 0}, points = rectangle(2.5, 1.9, 0.1), depth = 0.06, color = "black", tone = 1.6 },
    each(0, 3, function(row)
      return each(0, 4, function(j)
        local place = 0
        for p = 0, 4 do if phoneHintIndexes[p + 1] == j then place = p end end
        local x, y = (place - 2) * 0.46, 0.66 - row * 0.44
        return group { at = {x, y, 0},
          patch { at = {0, 0, -0.07}, points = regular(12, 0.19), color = "bronze" },
          patch { at = {0, 0, -0.08}, points = regular(12, 0.16), color = "black" },
          object(("phone%d_%d"):format(row + 1, j + 1)) { at = {0, 0, -0.1},
            glyph { sign = dialSigns[place + 1], size = 0.3, coat = 2, color = "gold", glow = 0.8 } } }
      end)
    end) }
end

local function dial()
  return group { at = dialAt,
    -- The fixed ring: each place's sign where its hole rests, and the stop at the bottom with the way to turn.
    disc { at = {0, 0, 0.05}, radius = dialRadius + 0.42, depth = 0.12, sides = 24, color = "bronze" },
    each(1, 5, function(p) return glyph { at = clock(holeAngle(p), dialRadius + 0.25, -0.1), sign = dialSigns[p], size = 0.26, coat = 2, color = "ink" } end),
    plate { at = {0, -dialRadius - 0.05, -0.16}, points = {{-0.16, -0.2}, {0.16, -0.2}, {0, 0.28}}, depth = 0.2, color = "red" },
    stroke { at = {0, 0, -0.1}, points = arc(dialRadius + 0.55, 20, 140), width = 0.08, color = "gold", glow = 0.4 },
    group { at = {0, 0, -0.1}, turn = {0, 0, -140}, plate { at = {0, dialRadius + 0.55, 0}, points = {{-0.05, 0.18}, {0.25, 0}, {-0.05, -0.18}}, depth = 0.04, color = "gold", glow = 0.4 } },
    object "elevatorRotator" { axis = "-z", forward = "elevatorDownZoom", from = {"camElevator", "camElevator2"}, touch = 0.1,
      disc { radius = dialRadius, depth = 0.18, sides = 24, color = "turquoise" },
      disc { at = {0, 0, -0.2}, radius = 0.28, depth = 0.08, sides = 12, color = "gold" },
      each(1, 5, function(p)
        return group { at = clock(holeAngle(p), dialRadius * 0.68, -0.19),
          disc { radius = 0.2, hole = 0.14, depth = 0.05, sides = 12, color = "gold" },
          glyph { at = {0, 0, -0.02}, sign = dialSigns[p], size = 0.2, coat = 2, color = "black" } }
      end) },
    object "elevatorDownZoom" { at = {0, 0, 0.05}, from = {"camElevator", "camElevator2"}, touch = {size = {2.9, 2.9, 0.1}}, layer = "Area" },
  }
end

-- A compartment in a post's face: a niche with a stone lid that slides up, and what it holds.
local function compartment(holder, door, sign, inside)
  return object(holder) {
    box { at = {0, 0, 0.25}, size = {1.7, 1.5, 0.5}, color = "dark", tone = 0.7 },
    frame { size = {1.7, 1.5}, width = 0.16, depth = 0.1, color = "gold" },
    inside,
    -- Shut, the lid is in the way of a finger.
    object(door) { at = {0, 0, -0.12}, slides = {0, 1.55, 0}, eased = true, solid = true,
      block { at = {0, -0.72, 0}, size = {1.6, 1.45, 0.14}, color = "pale" },
      group { at = {0, 0, -0.08}, sign } } }
end

local cabHeight = 11
object "elevatorGo" { slides = {0, rise, 0}, frames = 144,
  -- The cab. Its paving lies in a bronze rim on a plate that only its underside shows, so that nothing is drawn under
  -- the stones; the roof is in two, so that the part ahead of a view from the back of the cab hides what lies above.
  each({-1, 1}, function(s) return block { at = {s * 5.35, -0.7, 0}, size = {0.7, 0.7, 12}, color = "bronze" } end),
  each({-1, 1}, function(s) return block { at = {0, -0.7, s * 5.75}, size = {10, 0.7, 0.5}, color = "bronze" } end),
  facets { at = {0, -0.7, 0}, color = "bronze", faces = { {{-5.7, 0, -6}, {5.7, 0, -6}, {5.7, 0, 6}, {-5.7, 0, 6}} } },
  -- Above the plate a sheet that faces up, never seen, hides the shaft below from inside the cab: the stones, cut up
  -- by their joints, cannot do that by themselves.
  facets { at = {0, -0.35, 0}, castsShadow = false, faces = { {{-5.6, 0, -5.9}, {-5.6, 0, 5.9}, {5.6, 0, 5.9}, {5.6, 0, -5.9}} } },
  paving { at = {0, 0, 0}, size = {10, 11}, stone = 3 },
  block { at = {0, cabHeight, -4.5}, size = {11.4, 0.6, 3}, color = "bronze" },
  block { at = {0, cabHeight, 1.5}, size = {11.4, 0.6, 9}, color = "bronze" },
  each({-1, 1}, function(s) return block { at = {s * 5.3, 0, -0.5}, size = {0.6, cabHeight, 11}, color = "pale" } end),
  block { at = {0, 0, -5.7}, size = {11.2, cabHeight, 0.6}, color = "pale" },
  frieze { at = {0, cabHeight - 1.2, -5.35}, length = 10, height = 0.8 },
  -- The front posts: the left carries the second key and the secret lever, the right the gate's key and the handle.
  each({-1, 1}, function(s) return block { at = {s * 3.9, 0, 3.8}, size = {2.2, cabHeight, 2.2}, color = "pale" } end),
  group { at = {-3.9, 5.6, 2.68}, compartment("elevator1Holder", "elevator1HiderDoor", opensSign(1), item "item_key2" { at = {0, 0, 0.12}, scale = 0.62, pose = {0, 0, 0, -40, 270, 0, 26}, from = "camElevatorLeft", touch = {at = {0, 0, 0}, radius = 0.35}, key {} }) },
  group { at = {3.9, 5.6, 2.68}, compartment("elevator2Holder", "elevator2HiderDoor", opensSign(2), item "item_portalKey" { at = {0, 0, 0.12}, scale = 0.48, pose = {0, 0, 0, -129.622, -120.151, 87.598, 26}, from = "camElevatorRight", touch = {at = {0, 0, 0}, radius = 0.35}, portalKey {} }) },
  zoom "elevatorLeftZoom" { at = {-3.9, 5.6, 2.5}, size = {2.2, 2.2, 0.5}, from = "camElevator" },
  zoom "elevatorRightZoom" { at = {3.9, 5.6, 2.5}, size = {2.2, 2.2, 0.5}, from = "camElevator" },
  -- The secret lever in its slot, under a cover that slides down.
  group { at = {-3.9, 2.9, 2.68},
    box { at = {0, 0, 0.1}, size = {1.8, 0.9, 0.2}, color = "black" },
    track { at = {-0.5, 0, 0}, to = {1.0, 0}, stops = 2 },
    object "leverSecret" { at = {0.5, 0, 0}, slides = {-1.0, 0, 0}, from = {"camElevatorLeft", "camElevator"}, slider { size = 0.45, depth = 0.3 } },
    object "hiderLeverElevator" { at = {0, 0, -0.8}, slides = {0, -1.3, 0}, eased = true,
      block { at = {0, -0.55, 0}, size = {1.9, 1.1, 0.14}, color = "pale" },
      group { at = {0, 0, -0.08}, scale = 0.6, opensSign(3) } } },
  -- The lintel over the cab's opening, with the handle.
  block { at = {0, 9.1, 4.6}, size = {5.8, 1.9, 0.9}, color = "pale" },
  -- The handle: right drives the cab up, left down; it springs back to the middle.
  group { at = {0, 10.0, 4.1},
  glyph { at = {0.75, 0, -0.02}, sign = "arrow", size = 0.55, coat = 2, color = "gold", glow = 0.4 },
  group { at = {-0.75, 0, -0.02}, turn = {0, 0, 180}, glyph { sign = "arrow", size = 0.55, coat = 2, color = "gold", glow = 0.4 } },
  track { at = {-0.8, 0, 0}, to = {1.6, 0}, stops = 3, width = 0.22 },
  object "handle" { at = {-0.36, 0, 0}, slides = {0.72, 0, 0}, forward = "leverElevator", from = "camElevator", touch = 0.2, slider { size = 0.42, depth = 0.4 } },
  object "leverElevator" { at = {0, 0, 0.05}, from = "camElevator", touch = {size = {2.4, 1.0, 0.1}} } },
  -- The desk of the dial, leaning back towards the player.
  lectern { at = {0, 2.9, 1.2}, size = {3.0, 5}, height = 2.9, slope = 58, face = "slate",
    group { at = {0, -1.1, -0.1}, dial(), display() },
  },
  view "camElevator" { at = {0, 7.6, -4.6}, look = {0, 6.6, 8} },
  view "camElevator2" { at = {0, 6.1, -0.85}, look = {0, 2.75, 1.5} },
  view "camElevatorLeft" { at = {-0.6, 5.4, -1.2}, look = {-3.9, 4.3, 2.7} },
  view "camElevatorRight" { at = {0.6, 5.4, -1.2}, look = {3.9, 4.3, 2.7} },
  view "camActionEl1" { at = {-1.2, 6.2, -0.8}, look = {-3.9, 5.6, 2.7} },
  view "camActionEl2" { at = {1.2, 6.2, -0.8}, look = {3.9, 5.6, 2.7} },
  view "camActionEl3" { at = {-1.2, 4.2, -0.8}, look = {-3.9, 2.9, 2.7} },
}
