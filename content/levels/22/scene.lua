-- A crossing in the sand under a cliff, with a temple court on either side of it and a water wheel at the cliff's foot
-- between them. The left court holds three dials, a wall of two rotators and the key's riser; its stairs lead up the
-- cliff to a pylon whose door opens onto the portal. The right court holds a wall of three rotators and, behind an inner
-- wall, six rings on a turning floor; its stairs lead to an upper court on the cliff top with a wall of four rotators and
-- the waterfall room, whose lever pours the water over the cliff onto the wheel. Beside the wheel a column of sliders
-- guards the portal key and the third note.
--
-- Everything faces south, towards the player who comes up from the crossing along +z.

theme "oasis"

particles = import "kit/particles"

-- The cliff's face runs along z = cliffFace, and its top is at cliffTop.
cliffFace, cliffTop = 46, 12
-- The courts' height, and how wide and deep they are.
courtHeight = 10.8

-- A court of walls with no roof, its front wall at z = 0 of its group and a doorway in it `door` = {width, height}.
-- `inner` adds a wall across it at that depth with a doorway of its own.
function court(o)
  local width, depth, height = o.size[1], o.size[2], o.height or courtHeight
  local door = o.door or {7, 9}
  return group { at = o.at,
    wall { at = {0, 0, 1}, size = {width + 4, height, 2}, openings = {door}, course = 2.5 },
    not o.open and wall { at = {0, 0, depth + 1}, size = {width + 4, height, 2}, openings = o.back or {}, course = 2.5 },
    each({-1, 1}, function(side)
      return group { at = {side * (width / 2 + 1), 0, depth / 2 + 1}, turn = side * 90,
        wall { size = {depth, height, 2}, openings = side < 0 and o.left or o.right or {}, course = 2.5 } }
    end),
    o.inner and wall { at = {0, 0, o.inner + 1}, size = {width, height, 2}, openings = {o.innerDoor or {6, 8}}, course = 2.5 },
    each({-1, 1}, function(side)
      return pillar { at = {side * (door[1] / 2 + 1.8), 0, -0.5}, size = {2.4, height + 2, 2}, color = "pale" }
    end),
    frieze { at = {0, height - 1.3, -0.05}, length = width - 2, height = 0.9 },
    paving { at = {0, 0.02, depth / 2 + 1}, size = {width, depth}, worn = 0.08 },
    each({-1, 1}, function(side)
      return sandDrift { at = {side * (door[1] / 2 + width / 4 + 2.4), 0, 0}, length = width / 2 - 4, height = 1.5, reach = 3 }
    end),
    each({-1, 1}, function(side)
      return group { at = {side * width / 2, 0, depth / 2 + 1}, turn = side * 90,
        sandDrift { length = depth - 8, height = 1.1, reach = 2 } }
    end),
    o.parts,
  }
end

-- A spring button in a slot: pulled down past half its way it runs home. Written as for a wall; its
-- knob rests at the top of the slot and `travel` below is home. `picture` says what it opens.
function springButton(o)
  local travel = o.travel
  return group { at = o.at,
    block { at = {0, -travel - 2.4, 0.35}, size = {2.9, travel + 3.6, 0.7}, color = "pale" },
    group { at = {0, 0, -0.05},
      track { to = {0, -travel}, stops = 2, width = 0.5 },
      glyph { at = {1.15, -travel / 2, 0}, turn = {0, 0, 180}, sign = "arrow", size = 0.8, color = "gold", glow = 0.3 },
      o.picture and group { at = {0, -travel - 1.4, 0}, o.picture } },
    object(o.holder) { at = {0, 0, -0.1},
      object(o.button) { slides = {0, -travel, 0}, from = o.from, touch = 0.35, slider { size = 1, depth = 0.45 } } },
  }
end

-- A notch on the rim of a turning thing at the turn that it must come to: the pointer of a value v points
-- anticlockwise from straight up by v of a turn.
function goalNotch(turns, radius, o)
  o = o or {}
  return patch { at = clock(-360 * turns, radius, o.z or -0.02), points = {{-0.28, 0.3}, {0.28, 0.3}, {0, -0.3}},
                 turn = {0, 0, 360 * turns}, color = o.color or "gold", glow = 0.45 }
end

-- An arc round a point, anticlockwise from straight up by `turns`, with a head at its end: how far a thing turned.
local function turnArc(turns, radius, width)
  local to = -360 * turns
  local tip = clock(to, radius)
  return { stroke { points = arc(radius, 0, to), width = width, color = "ink" },
           patch { at = {tip[1], tip[2], -0.01}, turn = {0, 0, 180 - to}, points = {{0, -width * 1.8}, {width * 2.6, 0}, {0, width * 1.8}}, color = "ink" } }
end

-- A wall of rotators: the parts in a row above, each with an arrow in a ring of four marks, one of them the gold
-- notch where it must point; a rotator under each, joined to its part by a cord. Over them a small picture of the same
-- wall before and after its first rotator is turned a quarter: its own part turns a quarter and every later part half a
-- turn. Written as for a wall, around the middle of the parts' row.
function rotatorWall(o)
  local n, step = #o.solution, o.step or 2.6
  local function x(i) return (i - (n + 1) / 2) * step end
  -- The wall in small: the parts' arrows at `arrows(i)` turns, the rotators' cranks at `cranks(i)`, and, when
  -- `turned` says so, an arc by each part and rotator that shows how far it turned.
  local gap = 0.9
  local function smallWall(at, arrows, cranks, turned)
    return group { at = at, each(1, n, function(i)
      local a, c = arrows(i), cranks(i)
      local crank = clock(-360 * c, 0.2)
      return group { at = {(i - (n + 1) / 2) * gap, 0, 0},
        group { at = {0, 0.42, 0},
          disc { radius = 0.3, depth = 0.04, sides = 14, color = "dark" },
          glyph { at = {0, 0, -0.05}, turn = {0, 0, 360 * a}, sign = "arrow", size = 0.46, color = "gold" },
          turned and a ~= 0 and group { at = {0, 0, -0.05}, turnArc(a, 0.4, 0.05) } or nil },
        stroke { at = {0, 0, -0.02}, points = {{0, 0.1}, {0, -0.3}}, width = 0.05, color = "trim" },
        group { at = {0, -0.52, 0},
          disc { radius = 0.22, hole = 0.13, depth = 0.04, sides = 12, color = "gold" },
          patch { at = {crank[1], crank[2], -0.05}, points = regular(8, 0.09), color = "turquoise" },
          turned and c ~= 0 and group { at = {0, 0, -0.05}, turnArc(c, 0.34, 0.05) } or nil } }
    end) }
  end
  -- The two small walls stand either side of the chevron, on a tablet no wider than the wall below it.
  local side = n * gap / 2 + 0.55
  local width = 2 * (side + n * gap / 2 + 0.25)
  local scale = math.min(1.4, (n * step + 1.2) / width)
  return group { at = o.at,
    mural { at = {0, -1.4, -0.3}, size = {n * step + 1.2, 6.6}, depth = 0.3, face = "slate", border = "bronze" },
    group { at = {0, 1.95 + 0.95 * scale, -0.2}, scale = {scale, scale, 1},
      mural { size = {width, 1.9}, depth = 0.2, face = "pale", border = "dark",
        smallWall({-side, 0, -0.12}, function() return 0 end, function() return 0 end, false),
        glyph { at = {0, 0, -0.12}, turn = {0, 0, -90}, sign = "chevron", size = 0.6, weight = 0.16, color = "ink" },
        smallWall({side, 0, -0.12}, function(i) return i == 1 and 0.25 or 0.5 end,
                  function(i) return i == 1 and 0.25 or 0 end, true) } },
    each(1, n, function(i)
      return group { at = {x(i), 0, -0.32},
        disc { radius = 1.14, hole = 0.83, depth = 0.06, sides = 24, color = "pale" },
        -- A tick every twentieth of a turn, longer at the quarters: the parts start on ticks, and a quarter turn of a
        -- crank moves its own arrow five of them.
        each(0, 19, function(k)
          local quarter = k % 5 == 0
          return (20 - k) % 20 / 20 ~= o.solution[i] and stroke { at = {0, 0, -0.08}, points = {clock(k * 18, quarter and 0.84 or 0.92), clock(k * 18, 1.1)}, width = quarter and 0.1 or 0.05, color = "dark" } or nil
        end),
        -- The gold span is as wide as the part may stray from its mark and still count.
        group { at = {0, 0, -0.02}, disc { radius = 1.16, hole = 0.83, depth = 0.08, sides = 40, arc = {-360 * o.solution[i] - 18, -360 * o.solution[i] + 18}, color = "gold", glow = 0.35 } },
        patch { at = clock(-360 * o.solution[i], 0.99, -0.11), turn = {0, 0, 360 * o.solution[i]},
                points = {{-0.28, 0.16}, {0.28, 0.16}, {0, -0.2}}, color = "gold", glow = 0.5 },
        object(o.partHolder .. i) {
          object(o.part .. i) { axis = "y", disc { radius = 0.8, depth = 0.12, sides = 20, color = "dark" },
            glyph { at = {0, 0, -0.14}, sign = "arrow", size = 1.2, weight = 0.2, color = "gold", glow = 0.3 } } } }
    end),
    each(1, n, function(i)
      return stroke { at = {0, 0, -0.34}, points = {{x(i), -2.5}, {x(i), -1.25}}, width = 0.12, color = "trim" }
    end),
    -- Two curved arrows by each crank wheel: it is turned round, either way.
    each(1, n, function(i)
      return group { at = {x(i), -3.6, -0.34},
        curvedArrow(1.2, 150, 50, {0, 0}, "pale", 0.9), curvedArrow(1.2, 210, 310, {0, 0}, "pale", 0.9) }
    end),
    each(1, n, function(i)
      return object(o.rotatorHolder .. i) { at = {x(i), -3.6, -0.32},
        object(o.rotator .. i) { axis = "y", from = o.from, touch = 0.3,
          -- A flat wheel with a short crank, so that what the finger holds turns in the wall's own plane.
          disc { at = {0, 0, -0.2}, radius = 0.95, hole = 0.5, depth = 0.35, bevel = 0.12, sides = 20, color = "gold" },
          disc { radius = 0.24, depth = 0.5, bevel = 0.12, sides = 10, color = "bronze" },
          each(1, 4, function(k) return tube { path = {{0, 0, -0.3}, clock(90 * k, 0.7, -0.3)}, radius = 0.13, color = "bronze" } end),
          tube { path = {{0, 0.72, -0.5}, {0, 0.72, -0.8}}, radius = 0.16, color = "bronze" },
          ball { at = {0, 0.72, -0.85}, radius = 0.36, sides = 10, color = "turquoise" } } }
    end),
  }
end

-- The column's slots by the wheel: how far a stone slides in one, and how wide a stone is.
columnSlot = { travel = 4.9, stone = 1.2 }

-- A row of the column as a carving, to the column's own scale on a groove `length` long: the left stone `a` of its
-- way from the left end, the right one `b` of its way from the right end.
function columnRowPicture(a, b, o)
  local length = o.length or 4.8
  local s = length / (columnSlot.travel + 2 * columnSlot.stone)
  local function from(side, v) return side * s * ((columnSlot.travel + columnSlot.stone) / 2 - v * columnSlot.travel) end
  local w = (columnSlot.stone - 0.08) * s
  return group { at = o.at,
    stroke { points = {{-length / 2, 0}, {length / 2, 0}}, width = o.groove or 0.34, color = "dark" },
    patch { at = {from(-1, a), 0, -0.02}, points = rectangle(w, o.height or 0.44), color = "gold", tone = o.tone, glow = o.glow },
    patch { at = {from(1, b), 0, -0.02}, points = rectangle(w, o.height or 0.44), color = "bronze", tone = o.tone, glow = o.glow } }
end

-- A water wheel's paddle ring, facing south, about its hub.
function waterWheelLooks(radius)
  return {
    disc { radius = radius, hole = radius - 0.5, depth = 0.4, sides = 24, color = "wood" },
    disc { at = {0, 0, 2.6}, radius = radius, hole = radius - 0.5, depth = 0.4, sides = 24, color = "wood" },
    cylinder { at = {0, 0, -0.4}, turn = {90, 0, 0}, radius = 0.7, height = 3.8, sides = 10, color = "dark" },
    each(1, 16, function(i)
      return box { at = clock(i * 22.5, radius - 0.2, 1.3), turn = {0, 0, -i * 22.5}, size = {0.25, 1.1, 2.8}, color = "wood", tone = 0.85 }
    end),
    each(1, 8, function(i)
      return tube { path = {{0, 0, -0.1}, clock(i * 45, radius - 0.4, -0.1)}, radius = 0.15, color = "wood", tone = 0.9 }
    end),
  }
end

-- The world ---------------------------------------------------------------------------------------------------------------

island { at = {0, 0, 10}, size = {240, 220}, depth = 20, squareness = 6, growth = 0, surface = "sand" }
horizon { at = {0, -20, 0}, floor = "sand", dunes = true, hills = 14, distance = 420, height = 60 }
terrace { at = {0, cliffTop, cliffFace + 34}, size = {200, 68}, depth = cliffTop, edge = "masonry", stone = 9 }
pyramid { at = {-70, cliffTop - 1, 220}, size = {100, 60}, steps = 7 }
pyramid { at = {80, cliffTop - 1, 260}, size = {70, 42}, steps = 4, shrine = false }
dune { at = {-80, 0, -40}, turn = 20, size = {70, 8, 26} }
dune { at = {85, 0, -30}, turn = -15, size = {80, 9, 28} }
grove { points = {{-56, -8, 20}, {-52, 12, 23}, {56, -6, 21}, {58, 16, 24}, {-20, -30, 19}, {24, -32, 22}} }
group { at = {0, 22, 20}, components = { particles.dust {} } }
water "Plane" { at = {0, -1.5, 0}, size = {10, 10} }

include "levels/22/crossing"
include "levels/22/left_temple"
include "levels/22/right_temple"
