-- The four turning columns. Each turns one level of the pyramid, whose number its pedestal shows in pips, and its drum is
-- that level in small: the level's doorway and its stair are carved on the drum's faces where the level has them, so
-- the drum's door faces the viewer when the level's doorway faces the climb. A gold pointer hangs from the foot of the
-- stair over the rim of the pedestal, and an ink mark in the middle of each side of the rim is a quarter turn at which
-- the drum comes to rest: the pointer on the front mark is the level square, its stair to the climb.

-- A drum's turning, about the vertical: the script turns it about its own z axis.
aboutTheVertical = {-90, 0, 0}

-- The rim of the pedestal's top, out from the middle, and where the pointer's tip hangs in front of it.
local rim, tipAt = 2.05, 2.22

-- A slot that a gold bar climbs while the second floor is held as the third note asks, with its back on a wall at z = 0
-- and standing `depth` out of it, or on a back of its own as a `post`. Its bar waits out of sight in the stone below the
-- slot, so that an empty slot is a dark one, and it has filled the slot when the hold has lasted the two seconds that
-- open the casket: the script raises it at a quarter a second, so its value is then a half.
function barSlot(o)
  local width, tall, depth = o.width, o.height, o.depth or 0.8
  local jamb, cap = o.jamb or 0.3, o.cap or 0.3
  return group { at = o.at,
    o.post and block { at = {0, 0, 0.3}, size = {width + 2 * jamb, tall * 2 + cap, 0.6}, color = o.color } or nil,
    each({-1, 1}, function(s)
      return block { at = {s * (width + jamb) / 2, 0, -depth / 2}, size = {jamb, tall * 2, depth}, color = o.color }
    end),
    block { at = {0, 0, -depth / 2}, size = {width, tall, depth}, color = o.color, bevel = 0.05 },
    block { at = {0, tall * 2, -depth / 2}, size = {width + 2 * jamb, cap, depth}, color = o.color },
    o.sign and group { at = {0, tall * 2 + cap / 2, -depth - 0.01}, o.sign } or nil,
    box { at = {0, tall * 1.5, -0.12}, size = {width, tall, 0.1}, color = "black" },
    object(o.name) { at = {0, 0, 0}, motion = function(t) return {0, tall * math.min(1, 2 * t), 0}, {0, 0, 0} end,
      box { at = {0, tall / 2 - 0.06, -depth / 2}, size = {width - 0.1, tall - 0.04, 0.4}, color = "gold", glow = 0.1 } },
  }
end

-- A column at `at`, looking towards -z at its viewer. `name` is its drum, `holder` what holds it. The drum is its level
-- in small: a square block with the level's stair on its -z face and its doorway on its +z face. `tick`, a turn, puts a
-- red mark on the rim where the pointer then stands, on the side that a drag to the left takes it.
function turningColumn(o)
  local half, h = 1.15, 3.2
  local drum = object(o.name) { at = {0, 3.6, 0}, basis = aboutTheVertical, from = o.from, touch = 0.2,
    block { size = {half * 2, h, half * 2}, color = "bronze" },
    block { at = {0, h, 0}, size = {half * 2 + 0.3, 0.3, half * 2 + 0.3}, color = "gold", glow = 0.15 },
    -- The stair, climbing the -z face.
    each(1, 4, function(i)
      local depth = 1 - i * 0.22
      return box { at = {0, (i - 0.5) * h / 4, -half - depth / 2}, size = {1.1, h / 4, depth}, color = "gold" }
    end),
    -- The pointer: an arm from under the stair out over the rim, and its tip hanging down before the rim's face.
    box { at = {0, -0.12, -(1 + tipAt) / 2}, size = {0.16, 0.07, tipAt - 1}, color = "gold" },
    plate { at = {0, -0.1, -tipAt}, points = {{-0.17, 0.06}, {0.17, 0.06}, {0, -0.5}}, depth = 0.06, bevel = 0.02, color = "gold", glow = 0.2 },
    -- The doorway on the +z face, framed so that its jambs show past the drum's edge when it stands sideways.
    box { at = {0, 1.2, half + 0.02}, size = {1.3, 2.4, 0.06}, color = "black" },
    box { at = {0, 2.55, half + 0.12}, size = {1.9, 0.35, 0.24}, color = "gold" },
    each({-1, 1}, function(s) return box { at = {s * 0.8, 1.2, half + 0.12}, size = {0.3, 2.4, 0.24}, color = "gold" } end),
  }
  local holder = o.holder and object(o.holder) { drum } or drum
  return group { at = o.at, turn = o.turn or 0,
    pillar { size = {3.4, 3.4, 3.4}, color = "pale" },
    -- The rests: a mark in the middle of each side of the rim, where a face of the drum comes square.
    each(0, 3, function(i)
      return group { turn = i * 90, patch { at = {0, 3.08, -rim}, points = rectangle(0.12, 0.56), coat = 2, color = "ink" } }
    end),
    o.tick and patch { at = {-tipAt * sin(o.tick * 360), 3.08, -rim}, points = rectangle(0.12, 0.56), coat = 2, color = "red" } or nil,
    pips { at = {0, 1.9, -1.75}, count = o.level, size = 1.1, color = "ink" },
    holder,
    sandDrift { at = {0, 0, 2.2}, length = 4, height = 0.8, reach = 1.5 },
    o.extra,
  }
end

-- The first, by the start.
turningColumn { at = {2.5, 0, -88}, turn = 0, level = 1, name = "columnFloorRotate1", holder = "empty89", from = "camColumn1" }
object "empColumnFloor1Rotate" { at = {2.5, 0, -88} }
view "camColumn1" { at = {0.5, 7.4, -101.5}, look = {2.5, 5, -88} }
zoom "column1Zoom" { at = {2.5, 3.6, -88}, size = {3.8, 7.2, 3.8}, from = "camMain" }

-- The second, on its islet east of the sandbank.
-- Its rim bears a red mark a hair off square, where the third note asks the second floor to be held, and beside it
-- stands a slot whose bar shows the hold being counted: it fills in the two seconds that the hourglass on it asks for.
secretTurn = 0.04
turningColumn { at = {28, 0, -50}, level = 2, name = "columnFloorRotate2", holder = "empColumnFloor2Rotate", from = "camColumn2",
  tick = secretTurn,
  extra = group { at = {3.4, 0, -1.6}, turn = 30, barSlot { name = "bar0", width = 0.9, jamb = 0.4, height = 1.5, cap = 0.8, post = true, color = "pale",
    sign = { glyph { at = {-0.3, 0, 0}, sign = "hourglass", size = 0.5, color = "ink" },
             pips { at = {0.3, 0, 0}, count = 2, size = 0.55, color = "ink" } } } } }
view "camColumn2" { at = {26.7, 7.1, -60.5}, look = {28.6, 4.4, -50} }
zoom "column2Zoom" { at = {28, -3, -50}, size = {1, 1, 1}, from = "camRightBridge" }

-- The third, on the terrace, beside the casket of the third note.
turningColumn { at = {-10, 0, -22}, level = 3, name = "columnFloorRotate3", holder = "empColumnFloor3Rotate", from = "camColumn3" }
-- Looking the way that the climb looks, as at the other two, with the casket in the same picture.
view "camColumn3" { at = {-13, 7.2, -35}, look = {-12.6, 3.6, -22} }
-- The column and the casket stand on a spit of sand off the terrace.
island { at = {-12, -0.3, -23}, size = {16, 12}, depth = 4, squareness = 5, growth = 0.3, surface = "sand" }
zoom "column3Zoom" { at = {-10, 3.5, -22}, size = {5, 7, 5}, from = "camLeftBridgeAcross" }

-- A column seen from above, its front down: the pedestal's top, the drum on it with the stair along its front edge, and
-- the pointer out over the rim, turned by `turn` towards the left.
local function columnSign(level, turn)
  local edge, drum = 0.3, 0.19
  local tickAt = -edge * math.tan(math.rad(turn * 360))
  return group {
    pips { at = {0, 0.58, -0.06}, count = level, size = 0.4, color = "pale" },
    plate { size = {edge * 2, edge * 2}, depth = 0.04, bevel = 0.01, color = "pale" },
    patch { at = {0, -edge - 0.09, -0.02}, points = rectangle(0.05, 0.17), coat = 2, color = "pale" },
    turn > 0 and patch { at = {tickAt, -edge - 0.09, -0.02}, points = rectangle(0.06, 0.17), coat = 2, color = "red" } or nil,
    group { turn = {0, 0, -turn * 360},
      plate { at = {0, 0, -0.04}, size = {drum * 2, drum * 2}, depth = 0.04, bevel = 0.01, color = "bronze" },
      plate { at = {0, -drum + 0.035, -0.07}, size = {drum * 1.2, 0.07}, depth = 0.03, bevel = 0, color = "gold" },
      plate { at = {0, -drum, -0.07}, points = {{-0.03, 0}, {0.03, 0}, {0.03, -0.06}, {0, -edge + drum}, {-0.03, -0.06}}, depth = 0.03, bevel = 0, color = "gold" } },
  }
end
-- The casket of the third note, with what opens it on its front: the four columns, each with its stair to the front and
-- its pointer on its rest mark but the second, whose pointer stands on the red mark a hair to the left; and the
-- hourglass of the two seconds for which that is held.
group { at = {-13.8, 0, -26.8},
  pillar { size = {3.2, 2.4, 2.6}, color = "stone" },
  object "note3Lid" { at = {0, 2.45, 0}, slides = {0, 0, 2.2},
    block { size = {3, 0.5, 2.4}, color = "dark", tone = 1.2 }, glyph { at = {0, 0.52, 0}, turn = {90, 0, 0}, sign = "page", size = 1.2, color = "pale" } },
  note "note3" { at = {0, 2.5, 0}, turn = {-88, 0, 0}, scale = 0.6, from = "camColumn3" },
  group { at = {0, 1.2, -1.72},
    mural { size = {3.3, 1.65}, depth = 0.1, face = "slate", border = "dark" },
    each(1, 4, function(i) return group { at = {-1.25 + (i - 1) * 0.7, -0.12, 0}, columnSign(i, i == 2 and secretTurn or 0) } end),
    glyph { at = {1.35, 0.24, -0.05}, sign = "hourglass", size = 0.45, color = "pale" },
    pips { at = {1.35, -0.3, -0.05}, count = 2, size = 0.42, color = "pale" } },
}
