-- The crossing of the three temples, in the sand: the path from the south comes to a crossing, the left temple stands
-- to the west, the right one to the east, and the middle temple, with the gate behind its pool, to the north.

theme "oasis" { sun = {200, 64} }

particles = import "kit/particles"

-- The temples' places in the world. Each is written facing +z, as a player who walks in sees it, and turned round.
place = {
  crossing = {0, 0, -50},
  left = { at = {-52, 0, -50}, turn = -90 },
  right = { at = {52, 0, -50}, turn = 90 },
  middle = { at = {0, 0, 12}, turn = 0 },
}


-- The world around ------------------------------------------------------------------------------------------------------

island { at = {0, 0, -20}, size = {240, 230}, depth = 20, squareness = 6, growth = 0, surface = "sand" }
horizon { at = {0, -20, 0}, floor = "sand", dunes = true, hills = 14, distance = 420, height = 60 }
pyramid { at = {-40, -1, 190}, size = {90, 54} }

-- The shell of a temple court, entered along +z through the doorway in its front wall at z = 0: walls `size` = {width,
-- height, depth}, pylons either side of the doorway, paving, and sand drifted against the walls.
function templeShell(o)
  local width, height, depth = table.unpack(o.size)
  local door = o.door or {10, 11}
  return group {
    wall { at = {0, 0, 1}, size = {width + 4, height, 2}, openings = {door}, course = 2.6 },
    wall { at = {0, 0, depth + 1}, size = {width + 4, height, 2}, openings = o.back or {}, course = 2.6 },
    each({-1, 1}, function(side)
      return group { at = {side * (width / 2 + 1), 0, depth / 2 + 1}, turn = side * 90, wall { size = {depth, height, 2}, course = 2.6 } }
    end),
    each({-1, 1}, function(side)
      return pillar { at = {side * (door[1] / 2 + 2.2), 0, -0.6}, size = {3, height + 3, 2.4}, color = "pale" }
    end),
    frieze { at = {0, height - 1.4, -0.05}, length = width, height = 1 },
    paving { at = {0, 0.02, depth / 2 + 1}, size = {width, depth}, worn = 0.1 },
    -- Sand heaped at the foot of every wall: outside the front either side of the doorway, and inside along the others.
    each({-1, 1}, function(side)
      return sandDrift { at = {side * (door[1] / 2 + width / 4 + 2), 0, 0}, length = width / 2 - 3, height = 1.6 }
    end),
    not o.back and sandDrift { at = {0, 0, depth}, length = width - 4, height = 1.4, reach = 2.6 },
    each({-1, 1}, function(side)
      return group { at = {side * width / 2, 0, depth / 2 + 1}, turn = side * 90,
        sandDrift { at = {0, 0, 0}, length = depth - 10, height = 1.2, reach = 2.2 } }
    end),
  }
end

-- The stone cover over a board `panel` = {width, height} across, whose middle is 6.5 up: it rises clear of the board when
-- the board before it is solved. `z` is how far out from the board it stands.
function boardCover(name, panel, sign, z)
  return object(name) { at = {0, 6.5, z}, slides = {0, panel[2] + 0.6, 0},
    block { at = {0, -panel[2] / 2 - 0.3, 0}, size = {panel[1] + 0.6, panel[2] + 0.6, 0.9}, color = "stone" },
    glyph { at = {0, 0, -0.47}, sign = sign, size = 2.5, color = "pale", tone = 0.8 } }
end

-- The face behind a wheel that is turned clockwise nearly once round, from its knob at the top to its stop: the way it
-- turns, from a tick at the top round to a red band that ends at the stop, and the stop. A wheel counts as turned from
-- 0.9 of a turn on, and stops at 0.92, so the band spans just that: the knob's pointer on the band is a wheel turned.
local turned, stop = 360 * 0.9, 360 * 0.92
function dialFace(o)
  local r = o.radius
  local head = turned - 1.5 - math.deg(0.6 / r)
  return group { at = {0, 0, -0.14},
    stroke { points = arc(r, 8, head), width = o.width, coat = 2, color = o.color, glow = 0.3 },
    group { turn = {0, 0, -head}, plate { at = {0, r, 0}, points = {{0, 0.4}, {0.6, 0}, {0, -0.4}}, depth = 0.05, color = o.color, glow = 0.3 } },
    stroke { at = {0, 0, -0.02}, points = arc(r, turned, stop), width = 0.7, coat = 3, color = "red", glow = 0.4 },
    box { at = clock(stop + math.deg(0.11 / r), r, -0.1), turn = {0, 0, -stop - math.deg(0.11 / r)}, size = {0.22, 1.1, 0.3}, color = "ink" },
    box { at = clock(0, r, -0.06), size = {0.14, 0.6, 0.14}, color = "pale" } }
end

-- The pointer that a dial's wheel carries out from its knob across the track, from radius `from` to `to`.
function dialPointer(from, to)
  return box { at = {0, (from + to) / 2, -0.3}, size = {0.16, to - from, 0.08}, color = "turquoise" }
end

-- The view of a board with what explains it beside it, which together span `left` to `right` and `bottom` to `top` on
-- their wall: square before them, whole, in the middle of the screen and clear of its buttons.
function boardView(name, left, right, bottom, top)
  local x, y = (left + right) / 2, (bottom + top) / 2
  local distance = math.max((right - left) / 2 / 0.4, (top - bottom) / 2 / 0.56) + 1
  return view(name) { at = {x, y + 0.1, -distance}, look = {x, y, 0} }
end

-- The door of a temple: a slab in its doorway that rises, and on it a handle that is pulled along its slot, half way
-- to open it. A pull counts by its length, whatever way it goes.
function templeDoor(o)
  return object(o.holder) { at = {0, 0, 0},
    door(o.door) { at = {0, 0, -0.2}, size = {10, 11, 1.2}, slides = {0, 11.6, 0}, sign = o.sign,
      group { at = {2.6, 5.6, -0.7},
        track { at = {0, 0, 0}, to = {0, -o.travel}, stops = 2, width = 0.3 },
        group { at = {0.9, -o.travel / 2, 0}, turn = {0, 0, 180}, glyph { sign = "arrow", size = 0.9, color = "gold", glow = 0.3 } },
      },
      object(o.forward) { at = {2.6, 5.6 - o.travel / 2, -0.8}, forward = o.handle, from = o.from, touch = { size = {2.4, o.travel + 2.4, 1} } },
      grip(o.handle) { at = {2.6, 5.6, -0.8}, length = 1.6, upright = true, slides = {0, -o.travel, 0}, from = o.from },
    },
  }
end

-- The front of a side temple, in its own space: its shell and door, the view before it with the zoom to it from the
-- crossing, and the view just inside with the zoom that enters. `side` is "Left" or "Right", as its names have it.
function sideTempleFront(o)
  local side = o.side
  local before = "camTemple" .. side
  return group {
    templeShell { size = o.size },
    templeDoor { holder = "empTempleDoor_" .. side, door = "templeDoor_" .. side, handle = "templeDoor_" .. side .. "Handle",
                 forward = side:lower() .. "DoorFw", from = before, travel = 1.6, sign = o.sign },
    view(before) { at = {0, 7, -12}, look = {0, 5.6, 0} },
    zoom("temple" .. side .. "Zoom") { at = {0, 6, -1}, size = {20, 12, 3}, from = "camCross" .. side },
    zoom(o.enterZoom) { at = {0, 5.5, 1}, size = {9, 10, 1.5}, from = before },
    view(before .. "Enter") { at = {0, 7, 4}, look = {0, 6, 20} },
  }
end

include "levels/35/crossing"
include "levels/35/left_temple"
include "levels/35/right_temple"
include "levels/35/middle_temple"
include "levels/35/beams"

-- The sand that each opening door pours from its lintel: the middle temple's, the left's and the right's.
sandDrop "FallingSand2" { at = {0, 11.4, 11.2}, width = 9 }
sandDrop "FallingSand2 (1)" { at = {-51.2, 11.4, -50}, turn = -90, width = 9 }
sandDrop "FallingSand2 (2)" { at = {51.2, 11.4, -50}, turn = 90, width = 9 }
