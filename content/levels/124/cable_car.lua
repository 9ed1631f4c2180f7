-- The lift: a car on a cable from the house down to the meadow, and the gate of its lower station.

local top, bottom = space.add(houseAt, space.rotate(space.rotation(houseTurn), dock)), {-36, 0.2, 26}
local way = space.sub(bottom, top)
local heading = space.heading(way)[2]
local run = {0, way[2], space.length {way[1], 0, way[3]}}
local cableHeight, handleWay = 16, 2.6

local function pylon(at)
  return group { at = at, each({-1, 1}, function(side) return tube { path = {{side * 7.5, -3, 0}, {side * 6.5, cableHeight + 1, 0}}, radius = 0.6, color = "bark" } end),
                 box { at = {0, cableHeight + 0.7, 0}, size = {15, 1.1, 1.1}, color = "wood" } }
end

group { at = top, turn = heading,
  object "tunnelLift" { slides = run, frames = 240,
    each(-3, 3, function(i) return box { at = {i * 1.3, -0.2, 0}, size = {1.24, 0.4, 11}, color = "wood", tone = random(0.88, 1.05) } end),
    each({-1, 1}, function(side)
      return { box { at = {side * 4.4, -0.6, 0}, size = {0.7, 0.8, 11.4}, color = "bark" },
               tube { path = {{side * 4.4, 0, 5.2}, {side * 4.4, 12, 5.2}, {0, cableHeight, 0}}, radius = 0.2, color = "trim" } }
    end),
    box { at = {0, 2.8, 5.2}, size = {8.8, 0.35, 0.35}, color = "trim" },
    disc { at = {-0.3, cableHeight, 0}, turn = -90, radius = 1, depth = 0.6, sides = 12, color = "bronze" },
    lectern "liftPanelPedastal" { at = {0, 3.6, 4}, size = {3.4, 4}, height = 3.6, slope = 42,
      object "liftPanelTarget" { from = "camLiftPortal", touch = { size = {3.4, 4, 0.3} },
        each({-1, 1}, function(side) return track { at = {side * 0.9, handleWay / 2, 0}, to = {0, -handleWay}, width = 0.18 } end),
        glyph { turn = {0, 0, 180}, sign = "arrow", size = 1, color = "gold" },
        grip "handlePlaced" { at = {0, handleWay / 2, 0}, scale = 0.7, length = 2.6, slides = {0, -handleWay / 0.7, 0}, from = "camLiftPortal" } } },
    view "camLiftPortal" { at = {0, 8.8, -5.4}, turn = {17, 0, 0} },
  },
  tube { path = {{0, cableHeight, 0}, space.add(run, {0, cableHeight, 0}), space.add(run, {0, cableHeight + 0.5, 9})}, radius = 0.14, color = "iron" },
  tube { path = {{0, cableHeight, 0}, {-6, cableHeight + 2, -5}}, radius = 0.45, color = "bark" },

  group { at = run,
    paving { at = {0, -0.2, 4}, size = {14, 22} }, pylon {0, 0, 9},
    -- It rises as the car comes in. Until then it takes every tap that is meant for the meadow behind it.
    object "tunnelExit" { at = {0, 0, 9}, from = "camLiftPortal", touch = { at = {0, 22, 0}, size = {40, 46, 0.5} },
      motion = function(t) return {0, 12 * smooth(phase(t, 0.85, 1)), 0} end, frames = 240,
      each(-4, 4, function(i) return block { at = {i * 1.4, 0, 0}, size = {0.5, 7, 0.4}, bevel = 0, color = "wood" } end),
      each({1.5, 5.5}, function(y) return box { at = {0, y, -0.3}, size = {13, 0.6, 0.3}, color = "trim" } end) },
  },
}
