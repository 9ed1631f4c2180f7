-- The builders' court, in the sand. From the middle of the court (camMain) the player turns all round: to the north the
-- house of the four stone snakes, and before it the pit of the riser; to the south the great temple with its building
-- floor and, behind its far door, the portal; to the west the small left temple, to the east the right one.
-- The level is written facing +z, the snakes' way; the great temple's floor keeps to the axes of the world, as the
-- building does.

theme "oasis" { sun = {200, 62} }

particles = import "kit/particles"

-- A cube of the building, as the floor holds them: 4.8 across about its middle, with a band round each face and a paler
-- top, so that in a slot, seen from a little above, it is one box and not two squares stacked. The script sets it by
-- its middle and keeps its scale, which is what its slot needs.
cubeSize = 4.8
cubeScale = 135
-- Wherever a cube first lies, once on the floor it is pressed from these: from above for its top, from the sides and
-- the front for those faces.
buildingViews = {"camTempleInside", "camLeftPiece", "camRightPiece", "camTempleFront", "camPortalDoor"}
function buildingCube(name, o)
  local from = { table.unpack(buildingViews) }
  if o.from and o.from ~= "building" then table.insert(from, o.from) end
  return object(name) { at = o.at, localScale = cubeScale, from = from,
    block { at = {0, -cubeSize / 2, 0}, size = {cubeSize, cubeSize, cubeSize}, color = "gold", top = 0xFFD862, bevel = 0.25, glow = 0.08 },
    each({ {0, 0}, {90, 0}, {180, 0}, {270, 0}, {0, 90}, {0, -90} }, function(t)
      return group { turn = {t[2], t[1], 0}, group { at = {0, 0, -cubeSize / 2 - 0.02},
        frame { size = {cubeSize - 0.9, cubeSize - 0.9}, width = 0.22, depth = 0.05, color = "bronze" } } }
    end),
  }
end

-- The red of a ring round a cell where nothing stands.
emptyRed = 0xA8362A

-- A small model of a shape of cubes, on its own three by three plate, as its cells (layer, row, column) give it; row 0
-- lies towards +z and column 0 towards -x, as on the floor. The plate's cells are laid in pale stone with dark joints,
-- so that each cube's cell can be counted, and the model's cubes touch as the floor's do. A cube with nothing under it
-- hangs from the side of the cube beside it, as a cube put against a cube's side does on the floor; the cell under such
-- a column is ringed in red, the sign that nothing stands there, as in the worked example (`sideExample`). `tilt` leans
-- the plate towards a viewer at +z, so that the back row shows over the front.
function shapeModel(cells, o)
  local step = o.step or 0.9
  local size = step * (o.size or 0.94)
  local lowest = {}
  for _, c in ipairs(cells) do
    local k = c[2] * 3 + c[3]
    lowest[k] = math.min(lowest[k] or 3, c[1])
  end
  local rings = {}
  for k, layer in pairs(lowest) do
    if layer > 0 then
      local x, z = (k % 3 - 1) * step, (1 - k // 3) * step
      table.insert(rings, group { at = {x, 0.05, z}, turn = {90, 0, 0},
        glyph { sign = "circle", size = step * 0.8, weight = 0.14, coat = 2, color = emptyRed } })
      -- A red thread from the ring's middle up to the hanging cube, so that the ring is read with the cube over it
      -- and not with one that stands behind.
      table.insert(rings, box { at = {x, 0.05 + layer * step / 2, z}, size = {step * 0.07, layer * step, step * 0.07}, color = emptyRed })
    end
  end
  return group { at = o.at, turn = {o.tilt or 0, o.turn or 0, 0},
    block { at = {0, -0.3, 0}, size = {step * 3 + 0.4, 0.3, step * 3 + 0.4}, color = "dark", tone = 0.55 },
    each(0, 8, function(h)
      return box { at = {(h % 3 - 1) * step, 0.01, (1 - h // 3) * step}, size = {step * 0.9, 0.04, step * 0.9}, color = "stone", tone = 1.15 }
    end),
    rings,
    each(cells, function(c)
      return block { at = {(c[3] - 1) * step, c[1] * step + (step - size) / 2 + 0.03, (1 - c[2]) * step}, size = {size, size, size}, color = o.color or "gold", bevel = step * 0.06 }
    end),
  }
end

-- The model's plan: its plate seen from straight above, drawn on a tablet that faces -z and stands before the model's
-- viewer (the one at +z that `shapeModel` leans towards), the far row at the top. Each cell holds its column seen from
-- the side, as the worked example draws cubes: three places up from a line of ground, gold where a cube is, and a red
-- ring in the floor's place where nothing stands under a cube. `turn` is the model's.
function shapePlan(cells, o)
  local q = o.step or 1.5
  local s = q * 0.25
  local columns = {}
  for _, c in ipairs(cells) do
    local k = c[2] * 3 + c[3]
    columns[k] = columns[k] or {}
    columns[k][c[1]] = true
  end
  local turn = o.turn or 0
  local function place(k)
    local x, z = k % 3 - 1, 1 - k // 3
    local tx, tz = x * cos(turn) + z * sin(turn), -x * sin(turn) + z * cos(turn)
    return -tx * q, -tz * q
  end
  return group {
    box { at = {0, 0, -0.04}, size = {q * 3 + 0.3, q * 3 + 0.3, 0.08}, color = "dark", tone = 0.55 },
    each(0, 8, function(k)
      local px, py = place(k)
      local column = columns[k] or {}
      return group { at = {px, py, 0},
        box { at = {0, 0, -0.1}, size = {q * 0.92, q * 0.92, 0.06}, color = "stone", tone = 1.15 },
        box { at = {0, -s * 1.62, -0.16}, size = {s * 1.7, s * 0.16, 0.06}, color = "ink" },
        each(0, 2, function(layer)
          local y = (layer - 1) * s * 1.05
          if column[layer] then
            return { box { at = {0, y, -0.14}, size = {s, s, 0.04}, color = "dark", tone = 0.6 },
                     box { at = {0, y, -0.17}, size = {s * 0.8, s * 0.8, 0.04}, color = "gold" } }
          elseif layer == 0 and next(column) then
            return group { at = {0, y, -0.16}, glyph { sign = "circle", size = s * 0.95, weight = 0.16, coat = 2, color = emptyRed } }
          end
          return box { at = {0, y, -0.14}, size = {s * 0.8, s * 0.8, 0.03}, color = "stone", tone = 0.92 }
        end) }
    end),
  }
end

-- The worked example of a cube put against a cube's side, on a tablet facing -z, `width` wide: on the left a stack of
-- two with an arrow at the upper one's side, on the right the same stack with a cube beside the upper one, hanging over
-- a ringed cell of the ground.
function sideExample(width)
  local s = width / 7
  local function square(x, y)
    return { box { at = {x * s, y * s, -0.06}, size = {s * 0.96, s * 0.96, 0.06}, color = "dark", tone = 0.6 },
             box { at = {x * s, y * s, -0.1}, size = {s * 0.8, s * 0.8, 0.06}, color = "gold" } }
  end
  local function ground(x)
    return box { at = {x * s, -1.55 * s, -0.08}, size = {s * 2.6, s * 0.1, 0.06}, color = "ink" }
  end
  return group {
    mural { size = {width, s * 3.6}, face = "pale", border = "dark" },
    ground(-2.1), square(-2.5, -1), square(-2.5, 0),
    group { at = {-1.25 * s, 0, -0.1}, turn = {0, 0, 90}, glyph { sign = "arrow", size = s * 0.9, coat = 2, color = "ink" } },
    group { at = {0.1 * s, -0.2 * s, -0.1}, turn = {0, 0, -90}, glyph { sign = "chevron", size = s * 0.8, weight = 0.14, coat = 2, color = "ink" } },
    ground(2.1), square(1.6, -1), square(1.6, 0), square(2.6, 0),
    group { at = {2.6 * s, -1 * s, -0.1}, glyph { sign = "circle", size = s * 0.75, weight = 0.14, coat = 2, color = emptyRed } },
  }
end

-- A rest's number, as the lanes and the snakes' goal show them.
function restDigit(n, size, color)
  return glyph { sign = tostring(n), size = size, weight = 0.16, coat = 2, color = color or "ink" }
end

include "levels/24/court"
include "levels/24/snakes"
include "levels/24/temple"
include "levels/24/shrines"

-- The world around ---------------------------------------------------------------------------------------------------

island { at = {0, 0, -10}, size = {300, 330}, depth = 20, squareness = 6, growth = 0, surface = "sand", rings = 6 }
horizon { at = {0, -20, 0}, floor = "sand", dunes = true, hills = 14, distance = 430, height = 60 }
pyramid { at = {-150, -1, 150}, size = {90, 54} }
pyramid { at = {170, -1, -120}, size = {70, 40}, steps = 6 }
dune { at = {-95, 0, 90}, size = {80, 9, 30} }
dune { at = {100, 0, 110}, size = {70, 8, 26} }
dune { at = {-110, 0, -110}, size = {70, 8, 30} }
object "cliff" { at = {-120, 0, 20}, crag { size = {30, 26, 40}, cap = "sand" } }
object "cliff2" { at = {120, 0, 40}, crag { size = {26, 22, 34}, cap = "sand" } }
object "cliff3" { at = {40, 0, 130}, crag { size = {40, 24, 26}, cap = "sand" } }
