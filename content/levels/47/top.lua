-- The top platform, between the left temple and the right one, before the gate of the big bell.

paving { at = {0, 0.02, 104}, size = {60, 40}, stone = 6, worn = 0.15 }
view "camTopPlatform" { at = {0, 8, 91}, look = {0, 9, 124} }
drift { at = {-8, 0, 92}, size = {6, 1.2, 4} }; drift { at = {10, 0, 94}, size = {5, 1.2, 3} }
jar "pot6" { at = {-4.2, 0, 103}, shards = {"pot6_1", "pot6_2", "pot6_3", "pot6_4"}, from = "camTopPlatform" }
boulder { at = {4, 0, 104}, size = {2.6, 1.4, 2}, top = "snow" }
note "note2" { at = {4, 1.55, 103.6}, turn = {-55, -15, 0}, from = "camTopPlatform" }
-- Worn ways across the platform to the two temples' doors.
trail { points = {{-2, 90}, {-9, 92}, {-20, 93.5}} }
trail { points = {{2, 90}, {9, 92}, {20, 93.5}} }
each({-1, 1}, function(side) return wall { at = {side * 31, 0, 104}, turn = 90, size = {40, 12, 2}, course = 3.4, top = "snow" } end)

-- The left temple -----------------------------------------------------------------------------------------------------
-- Two levers open its door. Ladders inside lead down and up again to its roof, where four handles turn the four bands
-- of the big bell across the way: a handle held to the left or the right keeps its band turning, and let go, the band
-- settles on the nearest of its seven colours.

local leftX, templeZ = -20, 106
group { at = {leftX, 0, templeZ},
  house { size = {16, 14, 18}, front = {{6, 9}}, roof = false },
  -- The roof, with the hatch that the ladder comes up through.
  block { at = {-3.25, 14, 0}, size = {10.5, 0.8, 19}, color = "pale", top = "snow" },
  block { at = {5.75, 14, 5.25}, size = {5.5, 0.8, 8.5}, color = "pale", top = "snow" },
  block { at = {5.75, 14, -7.25}, size = {5.5, 0.8, 4.5}, color = "pale", top = "snow" },
  each({-1, 1}, function(side) return balustrade { at = {side * 8, 14.8, 0}, turn = 90, length = 17, height = 2.4 } end),
  balustrade { at = {0, 14.8, 9}, length = 16, height = 2.4 },
  group { at = {0, 9.4, -9.1}, frieze { length = 12, height = 0.9 } },
}
view "camLeftGateTemple" { at = {leftX, 6.8, 88}, look = {leftX, 5.6, 97} }
object "doorLeftTemple" { at = {leftX, 0, 97.4}, slides = {0, -9.2, 0}, eased = true, frames = 30,
  door { size = {6, 9, 0.8}, color = "dark" },
  pullHandle("lever1Gate2", { at = {-1.4, 6.4, -0.45}, travel = 1.5, way = -1, from = "camLeftGateTemple" }),
  pullHandle("lever2Gate2", { at = {1.4, 4.9, -0.45}, travel = 1.5, way = 1, from = "camLeftGateTemple" }) }
zoom "leftTempleZoom" { around = "doorLeftTemple", from = "camTopPlatform" }
zoom "leftTempleInsideZoom" { at = {leftX, 4.5, 98}, size = {6, 9, 2}, from = "camLeftGateTemple" }
view "camLaddersDown" { at = {leftX - 1, 5, 100.5}, look = {leftX + 5.8, 9, 104} }
view "camLaddersUp" { at = {leftX + 4, 17, 104}, look = {leftX + 6, 19, 130} }
view "camInsideTemple2" { at = {leftX - 4, 6.5, 99.5}, look = {leftX + 5.8, 10, 105} }
each({-1, 1}, function(side)
  return group { at = {leftX + (side < 0 and -5.5 or 5.8), 0, templeZ + (side < 0 and 6 or -2)}, each(0, 6, function(i)
    return box { at = {0, 1 + i * 2, 0}, size = {2.4, 0.25, 0.3}, color = "wood" }
  end), each({-1, 1}, function(rail) return box { at = {rail * 1.2, 7, 0}, size = {0.25, 14, 0.3}, color = "wood" } end) }
end)

-- The four handles, on a board at the roof's rail, each in the row of the band of the bell that it turns: the top
-- handle turns the top band. Above them, the bell as it must ring: all four bands one colour, whichever it is.
local handleTravel, handleStep = 2.4, 0.75
local board = {at = {-15.34, 19.1, 110.7}, turn = {22, 31.2, 0}}
group { at = {board.at[1], 14.8, board.at[3] + 1}, block { size = {1.2, 3.1, 1.2}, color = "stone" } }
group { at = board.at, turn = board.turn,
  plate { at = {-0.3, -0.1, 0.1}, size = {6.2, 4.1}, depth = 0.2, color = "slate" },
  frame { at = {-0.3, -0.1, 0}, size = {6.2, 4.1}, width = 0.25, depth = 0.3, color = "bronze" },
  -- A bell of four colours struck out, and beside it bells each of one colour, any one.
  group { at = {0, 1.4, -0.15},
    group { at = {-1.5, 0, 0}, each({"red", "green", "blue", "yellow"}, function(colour, b)
      return plate { at = {0, 0.24 - (b - 1) * 0.16, 0}, size = {0.34 + b * 0.09, 0.11}, depth = 0.05, color = colour, glow = 0.3 }
    end), group { at = {0, 0, -0.06}, glyph { sign = "cross", size = 0.75, weight = 0.1, coat = 2, color = "ink" } } },
    each({"green", "blue"}, function(colour, i)
      return group { at = {0.1 + (i - 1) * 1.1, 0, 0}, each(1, 4, function(b)
        return plate { at = {0, 0.24 - (b - 1) * 0.16, 0}, size = {0.34 + b * 0.09, 0.11}, depth = 0.05, color = colour, glow = 0.3 }
      end) }
    end) },
  object "bellMoversHolder" { at = {0, 0, -0.05},
    each(1, 4, function(i)
      local y = 0.6 - (i - 1) * handleStep
      -- Which band of the bell the row turns, lit among the four.
      local band = group { at = {-2.85, y, -0.02}, each(1, 4, function(b)
        return plate { at = {0, 0.24 - (b - 1) * 0.16, 0}, size = {0.24 + b * 0.06, 0.1}, depth = 0.04, color = b == i and "pale" or "dark",
                       glow = b == i and 0.4 or 0 }
      end) }
      return { band, track { at = {-handleTravel / 2, y, 0}, to = {handleTravel, 0}, stops = 3, width = 0.22 },
        group { at = {-handleTravel / 2 - 0.65, y, 0}, arrow("L", 0.4, "turquoise", { glow = 0.3 }) },
        group { at = {handleTravel / 2 + 0.65, y, 0}, arrow("R", 0.4, "turquoise", { glow = 0.3 }) },
        slider("bellLevel" .. i .. "Mover") { at = {-handleTravel / 2, y, -0.1}, size = 0.6, depth = 0.2, slides = {handleTravel, 0, 0},
          eased = false, frames = 24, from = "camLeftbellRotator" } }
    end) },
}
view "camLeftbellRotator" { at = {-20, 22.4, 103}, look = {0, 23.5, 136} }

-- The right temple ----------------------------------------------------------------------------------------------------
-- Its doorway is choked with ice, which breaks in three taps. Inside, the bell controller stands on the left and the
-- pedestal on the right.

local rightX = 20
group { at = {rightX, 0, templeZ},
  house { size = {16, 14, 18}, front = {{6, 9}}, roof = "pyramid" },
  group { at = {0, 9.4, -9.1}, frieze { length = 12, height = 0.9 } },
}
view "camRightGateTemple" { at = {rightX, 6.8, 86.5}, look = {rightX, 5.2, 97} }
zoom "rightTempleZoom" { at = {rightX, 5, 97}, size = {8, 10, 3}, from = "camTopPlatform" }

object "iceStart" { at = {rightX, 0, 97.2}, iceBlock { size = {6.2, 9, 1.6} } }
object "iceCrack" { at = {rightX, 0, 96.3},
  stroke { points = {{-1.5, 8}, {-0.6, 6}, {-1.2, 4.2}, {0.2, 2.6}}, width = 0.16, color = "white" },
  stroke { points = {{1.8, 7.2}, {0.8, 5.6}, {1.4, 3.4}}, width = 0.14, color = "white" } }
object "iceCrack1" { at = {rightX, 0, 96.3}, stroke { points = {{-2, 2}, {0, 1}}, width = 0.14, color = "white" } }
object "iceCrack2" { at = {rightX, 0, 96.3}, stroke { points = {{2, 2}, {0, 1}}, width = 0.14, color = "white" } }
local function crackedIce(name, cracks)
  return object(name) { at = {rightX, 0, 97.2},
    iceBlock { size = {6.2, 9, 1.6} },
    group { at = {0, 0, -0.9}, each(1, cracks, function(i)
      local x = (i - (cracks + 1) / 2) * 1.3
      return stroke { points = {{x, 8.6}, {x + 0.7, 6.5}, {x - 0.4, 4.4}, {x + 0.5, 2.2}, {x, 0.4}}, width = 0.2, color = "white" }
    end) } }
end
crackedIce("ice1", 3)
crackedIce("ice2", 5)
object "ice3" { at = {rightX, 0, 96.5},
  each({{-2.2, 0.7}, {2, 1}, {-0.6, 0.5}, {1, 0.4}}, function(chunk)
    return box { at = {chunk[1], chunk[2] * 0.5, jitter(0.6)}, turn = {jitter(20), random(0, 90), jitter(20)}, size = chunk[2] + 0.6, bevel = 0.15, color = "ice", glow = 0.12 }
  end) }
object "empIceDoor" { at = {rightX, 0, 97.2},
  each({{"iceFall1", -1.6, 6.8}, {"iceFall2", 1.5, 6.2}, {"iceFall3", -1.2, 2.8}, {"iceFall4", 1.4, 2.4}}, function(piece)
    local x, y = piece[2], piece[3]
    return object(piece[1]) { at = {x, y, -0.2}, frames = 30,
      motion = function(t) return {x * 1.6 * t, -(y - 0.6) * t * t, -1.4 * t}, {120 * t, 0, 60 * t * x} end,
      box { size = {2.4, 2.4, 1.4}, bevel = 0.3, color = "ice", glow = 0.12 } }
  end) }
object "iceBreak" { at = {rightX, 4.5, 96.8}, from = "camRightGateTemple", touch = { size = {6.4, 9, 2} } }
zoom "goInsideRightTempleZoom" { at = {rightX, 4.5, 98.5}, size = {6, 9, 2}, from = "camRightGateTemple" }

view "camRightTempleInside" { at = {rightX, 7, 100}, look = {rightX, 5, 115} }
jar "pot8" { at = {rightX - 3.2, 0, 94.8}, shards = {"pot8_1", "pot8_2", "pot8_3", "pot8_4"}, from = "camRightGateTemple" }

include "levels/47/controller"
