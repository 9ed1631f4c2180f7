-- The tower: its shaft, its four storeys and the slabs between them. Each storey above the vault has a hall from the
-- shaft's door to the front wall, whose two doorways lead to the chapels; the top storey is open to the sky.

local shaftHalf, shaftFront = 6, 6

-- A slab at height y over the tower's plan, with the shaft's hole in it. Beside and behind the shaft, where the halls'
-- back walls hide everything from every place the player stands, the tower is left hollow. Inside it, a sheet that
-- faces up, never seen: the floor meets the walls along seams that no one of its faces covers, so that from above,
-- without it, the storey below it seems to show through them.
local function slab(y, hole)
  local t = 0.8
  local function sheet(x0, x1, z0, z1)
    return facets { at = {0, t / 2, 0}, castsShadow = false, faces = { {{x0, 0, z0}, {x0, 0, z1}, {x1, 0, z1}, {x1, 0, z0}} } }
  end
  local x0, x1 = -halfWidth - 0.4, halfWidth + 0.4
  return group { at = {0, y - t, 0},
    hole and {
      sheet(x0, x1, shaftFront + 0.1, hole.z0 - 0.1),
      sheet(x0, x1, hole.z1 + 0.1, chapelsEnd - 0.1),
      sheet(x0, hole.x0 - 0.1, hole.z0 - 0.1, hole.z1 + 0.1),
      sheet(hole.x1 + 0.1, x1, hole.z0 - 0.1, hole.z1 + 0.1),
      block { at = {0, 0, (shaftFront + hole.z0) / 2}, size = {2 * halfWidth + 1, t, hole.z0 - shaftFront}, color = "paving" },
      block { at = {0, 0, (hole.z1 + chapelsEnd) / 2}, size = {2 * halfWidth + 1, t, chapelsEnd - hole.z1}, color = "paving" },
      block { at = {(-halfWidth - 0.5 + hole.x0) / 2, 0, (hole.z0 + hole.z1) / 2}, size = {hole.x0 + halfWidth + 0.5, t, hole.z1 - hole.z0}, color = "paving" },
      block { at = {(hole.x1 + halfWidth + 0.5) / 2, 0, (hole.z0 + hole.z1) / 2}, size = {halfWidth + 0.5 - hole.x1, t, hole.z1 - hole.z0}, color = "paving" },
    } or { block { at = {0, 0, (shaftFront + chapelsEnd) / 2}, size = {2 * halfWidth + 1, t, chapelsEnd - shaftFront}, color = "paving" },
           sheet(x0, x1, shaftFront + 0.1, chapelsEnd - 0.1) },
  }
end

-- A wall from a to b ({x, z}) on the floor at y, facing the side that `turn` gives.
local function side(x, z, length, turn, height, openings)
  return group { at = {x, 0, z}, turn = turn, wall { size = {length, height, 1}, course = 2.6, openings = openings or {} } }
end

local function storey(k, height)
  local y = floorY(k)
  return group { at = {0, y, 0},
    -- The shaft's front with the lift's door, and the halls' sides.
    side(0, shaftFront + 1, 2 * hallHalf, 0, height, { {2 * shaftHalf - 2, 11} }),
    side(-hallHalf, (shaftFront + hallFront) / 2, hallFront - shaftFront, 90, height, { {6, 5, y = 4.5} }),
    side(hallHalf, (shaftFront + hallFront) / 2, hallFront - shaftFront, -90, height, { {6, 5, y = 4.5} }),
    -- The front wall with the chapels' doorways.
    side(0, hallFront + 1, 2 * halfWidth, 0, height, { {doorWidth, doorHeight, x = -doorX}, {doorWidth, doorHeight, x = doorX} }),
    -- The chapels: their outer walls and the far wall with windows onto the desert, and the wall between them.
    side(-halfWidth, (hallFront + chapelsEnd) / 2, chapelsEnd - hallFront, 90, height, { {8, 6, y = 4} }),
    side(halfWidth, (hallFront + chapelsEnd) / 2, chapelsEnd - hallFront, -90, height, { {8, 6, y = 4} }),
    side(0, chapelsEnd + 1, 2 * halfWidth + 2, 180, height, { {4, 4, x = -12, y = 6}, {4, 4, x = 12, y = 6} }),
    side(0, (hallFront + chapelsEnd) / 2 + 0.5, chapelsEnd - hallFront - 1, 90, height),
  }
end

-- The vault's gallery runs from the shaft under the whole tower to the court.
group { at = {0, 0, 0},
  side(0, shaftFront + 1, 2 * hallHalf, 0, ground, { {2 * shaftHalf - 2, 11} }),
  side(-hallHalf, (shaftFront + chapelsEnd) / 2, chapelsEnd - shaftFront, 90, ground),
  side(hallHalf, (shaftFront + chapelsEnd) / 2, chapelsEnd - shaftFront, -90, ground),
  side(0, chapelsEnd + 1, 2 * halfWidth, 180, ground, { {12, 12} }),
  paving { at = {0, 0, (shaftFront + chapelsEnd) / 2}, size = {2 * hallHalf, chapelsEnd - shaftFront}, stone = 9 },
}
slab(ground, secretHole)
storey(1, 16)
slab(floorY(2))
storey(2, 16)
slab(floorY(3))
storey(3, 12)

-- The shaft.
group { at = {0, 0, 0},
  each({-1, 1}, function(s) return block { at = {s * (shaftHalf + 0.5), 0, 0}, size = {1, floorY(3) + 12, 2 * shaftHalf + 2}, color = "stone" } end),
  block { at = {0, 0, -shaftHalf - 1}, size = {2 * shaftHalf, floorY(3) + 12, 1}, color = "stone" },
  -- The rails of the lift.
  each({-1, 1}, function(s) return block { at = {s * (shaftHalf - 0.3), 0, shaftFront - 0.6}, size = {0.5, floorY(3) + 11, 0.5}, color = "iron" } end),
}
-- Sand drifted against the tower's outside.
each({-1, 1}, function(s)
  return group { at = {s * (halfWidth + 1.6), ground, 20}, turn = -s * 90, sandDrift { length = 50, height = 1.8, reach = 3 } }
end)

-- Over the shaft's door on every stop, hung where the lift's opening frames it under the handle: four lamps, one a
-- stop, the vault's at the bottom under the line of the sand, and the lamp of the stop it hangs at lit. The vault's
-- hangs aside, so as to leave the gate at the gallery's end in sight.
local function stopGauge(stop)
  return group { at = {stop == 0 and -1.7 or 0, floorY(stop), shaftFront + 0.45},
    each({-0.24, 0.24}, function(x) return block { at = {x, 8.1, 0.1}, size = {0.07, 11 - 8.1, 0.07}, color = "iron" } end),
    group { at = {0, 7.55, 0},
      plate { size = {0.72, 1.34}, depth = 0.16, bevel = 0.05, color = "dark", tone = 0.8 },
      stroke { at = {0, 0, -0.17}, points = {{-0.28, -0.3}, {0.28, -0.3}}, width = 0.06, color = "sand" },
      each(0, 3, function(s)
        local lit = s == stop
        return plate { at = {0, -0.47 + s * 0.31 + (s > 0 and 0.02 or 0), -0.17}, points = regular(10, 0.1), depth = 0.06, bevel = 0.02,
                       color = lit and "yellow" or "black", glow = lit and 0.9 or 0 }
      end) } }
end
each(0, 3, stopGauge)
