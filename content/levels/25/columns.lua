-- The four turning columns. Each turns one level of the pyramid, whose number its pedestal shows in pips, and its drum is
-- that level in small: the level's doorway and its stair are carved on the drum's faces where the level has them, so
-- the drum's door faces the viewer when the level's doorway faces the climb. Four gold marks round the foot are the
-- quarter turns at which a drum comes to rest.

-- A drum's turning, about the vertical: the script turns it about its own z axis.
aboutTheVertical = {-90, 0, 0}

-- A column at `at`, looking towards -z at its viewer. `name` is its drum, `holder` what holds it. The drum is its level
-- in small: a square block with the level's stair on its -z face and its doorway on its +z face.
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
    -- The doorway on the +z face, framed so that its jambs show past the drum's edge when it stands sideways.
    box { at = {0, 1.2, half + 0.02}, size = {1.3, 2.4, 0.06}, color = "black" },
    box { at = {0, 2.55, half + 0.12}, size = {1.9, 0.35, 0.24}, color = "gold" },
    each({-1, 1}, function(s) return box { at = {s * 0.8, 1.2, half + 0.12}, size = {0.3, 2.4, 0.24}, color = "gold" } end),
  }
  local holder = o.holder and object(o.holder) { drum } or drum
  return group { at = o.at, turn = o.turn or 0,
    pillar { size = {3.4, 3.4, 3.4}, color = "pale" },
    -- The rests: a notch in the middle of each edge of the pedestal's top, where a face of the drum comes square.
    each(0, 3, function(i)
      return group { turn = i * 90, box { at = {0, 3.42, -1.75}, size = {0.5, 0.06, 0.5}, color = "ink" } }
    end),
    pips { at = {0, 1.9, -1.75}, count = o.level, size = 1.1, color = "ink" },
    holder,
    sandDrift { at = {0, 0, 2.2}, length = 4, height = 0.8, reach = 1.5 },
  }
end

-- The first, by the start.
turningColumn { at = {2.5, 0, -88}, turn = 0, level = 1, name = "columnFloorRotate1", holder = "empty89", from = "camColumn1" }
object "empColumnFloor1Rotate" { at = {2.5, 0, -88} }
view "camColumn1" { at = {0.5, 7.4, -101.5}, look = {2.5, 5, -88} }
zoom "column1Zoom" { at = {2.5, 3.6, -88}, size = {3.8, 7.2, 3.8}, from = "camMain" }

-- The second, on its islet east of the sandbank.
turningColumn { at = {28, 0, -50}, level = 2, name = "columnFloorRotate2", holder = "empColumnFloor2Rotate", from = "camColumn2" }
view "camColumn2" { at = {26, 7.2, -61.5}, look = {28, 5, -50} }
zoom "column2Zoom" { at = {28, -3, -50}, size = {1, 1, 1}, from = "camRightBridge" }

-- The third, on the terrace, beside the casket of the third note.
turningColumn { at = {-10, 0, -22}, level = 3, name = "columnFloorRotate3", holder = "empColumnFloor3Rotate", from = "camColumn3" }
-- Looking the way that the climb looks, as at the other two, with the casket in the same picture.
view "camColumn3" { at = {-11.8, 7.2, -35}, look = {-11.8, 4.5, -22} }
-- The column and the casket stand on a spit of sand off the terrace.
island { at = {-12, -0.3, -23}, size = {16, 12}, depth = 4, squareness = 5, growth = 0.3, surface = "sand" }
zoom "column3Zoom" { at = {-10, 3.5, -22}, size = {5, 7, 5}, from = "camLeftBridgeAcross" }

-- The casket of the third note, and the bar that rises beside it while the second floor is held as the note asks.
group { at = {-14.5, 0, -23},
  pillar { size = {2.6, 2.4, 2.6}, color = "stone" },
  object "note3Lid" { at = {0, 2.45, 0}, slides = {0, 0, 2.2},
    block { size = {2.4, 0.5, 2.4}, color = "dark", tone = 1.2 }, glyph { at = {0, 0.52, 0}, turn = {90, 0, 0}, sign = "page", size = 1.2, color = "pale" } },
  note "note3" { at = {0, 2.5, 0}, turn = {-88, 0, 0}, scale = 0.6, from = "camColumn3" },
  -- What opens it, carved on its front: the pyramid with its second level a hair off square and the others square,
  -- held for a while.
  group { at = {0, 1.2, -1.72},
    mural { size = {2.6, 1.5}, depth = 0.1, face = "sand", border = "dark" },
    each({{1.4, -0.5}, {1.1, -0.18}, {0.8, 0.14}, {0.5, 0.44}}, function(t, i)
      return plate { at = {-0.35, t[2], -0.03}, size = {t[1], 0.26}, depth = 0.04, turn = {0, 0, i == 2 and 10 or 0},
                     color = i == 2 and "red" or "dark" }
    end),
    glyph { at = {0.85, 0, -0.05}, sign = "hourglass", size = 0.7, color = "ink" } },
}
-- The bar's groove.
block { at = {-12.6, 0, -23.85}, size = {0.8, 3.2, 0.3}, color = "dark" }
object "bar0" { at = {-12.6, 0, -24.2}, slides = {0, 1.6, 0},
  box { at = {0, 0.6, 0}, size = {0.4, 1.2, 0.4}, color = "gold", glow = 0.1 } }
