-- The third temple: a rock hangs from a beam, with the portal key grown into it. Two flights of stairs lead to the
-- gallery where its rope is hooked.

local gallery, pulley, ring, hang = 10, {0, 27, 2}, {0, 12.6, 16}, 15

-- Falls in the first half of its run, and is thrown aside by `throw` in the second.
local function falling(drop, throw, spin)
  return function(t)
    local down, out = phase(t, 0, 0.5) ^ 2, phase(t, 0.5, 1)
    return {throw[1] * out, -drop * down + throw[2] * out + 1.6 * sin(180 * out), throw[3] * out}, space.times(spin, out)
  end
end

local drop = hang - 3
local function shard(i)
  local at = i == 7 and {0, 1.4, 0} or {1.6 * sin(i * 60 + 30), i % 2 - 0.8, 1.6 * cos(i * 60 + 30)}
  local throw = i == 7 and {0.5, -3.4, 3} or {at[1] * 2.6, -2 - at[2], at[3] * 1.2}
  return lump("portalRock_shard" .. i) { at = at, size = {3.5, 4, 3.5}, rough = 0.18, color = "rock", mottle = 0.08, motion = falling(drop, throw, {80, i * 20, 30}) }
end

local toRing = space.sub(ring, pulley)
local rock = object "portalRock" { at = {0, hang, 2},
  each(1, 7, shard),
  item "portalKeyPickUp" { at = {0, -0.3, -3}, scale = 1.2, pose = {0, 0, 0, 15, -40, -52, 7.5}, from = "cam_templeDfloorMid",
    motion = function(t) return space.times(falling(drop, {0, -1.2, -1}, space.zero)(t), 1 / 1.2) end, portalKey {} },
  -- The cut end swings down under the pulley.
  object "portalRock_hook" { at = {0, pulley[2] - hang, 0}, turns = {42, 0, 0}, eased = true,
    tube { path = {{0, 0.9, 0.5}, space.times(toRing, 0.94)}, radius = 0.24, color = "rope" } },
}

local function flight(side, letter, zoomName)
  local x = side * 13
  return {
    stairs { at = {x, 0, -4}, size = {6, gallery, 18} },
    brazier { at = {side * 8, 0, -7} },
    zoom(zoomName) { at = {x, 6, 3}, size = {8, 13, 16}, from = "cam_templeD" },
    view("cam_templeDvia" .. letter .. "00") { at = {x, 8, -10}, turn = {-10, 0, 0} },
    view("cam_templeDvia" .. letter .. "01") { at = {x, 17, 14}, turn = -side * 30 },
    view("cam_templeDvia" .. letter .. "02") { at = {side * 8, 17, 26}, turn = -side * 115 },
  }
end

return group { at = {27, 0, 178}, turn = 22,
  object "templeD" {
    paving { at = {0, 0, -2}, size = {36, 32}, stone = 6 }, litter { at = {0, 0, -8}, size = {28, 18} },
    -- Its back stands against the forest behind the hall, where no viewpoint looks.
    terrace { at = {0, gallery, 23}, size = {36, 18}, depth = gallery, stone = 5, back = false },
    wall { at = {0, gallery, 32}, size = {36, 19, 2}, course = 3 },
    mural { at = {0, 5, 13.6}, size = {6, 5}, glyph { sign = "portal", size = 3.6, color = "trim" } },
    each({-1, 1}, function(side)
      return { column { at = {side * 7.6, 0, 2}, height = 28.4, radius = 1.3 }, balustrade { at = {side * 6, gallery, 14.6}, length = 6.4 },
               banner { at = {side * 10, 26, 30.9}, size = {4, 11}, sign = "mountain" } }
    end),
    group { at = {0, gallery, ring[3]}, pillar { size = {1.5, 2, 1.5} },
            disc { at = {-0.15, 2.6, 0}, turn = -90, radius = 0.75, hole = 0.42, sides = 12, color = "gold" },
            swordSign { at = {0, 0.95, 0.82}, turn = {0, 180, 90}, scale = 0.25, color = "gold", glow = 0.4 } },
  },
  roof "templeDroof" { at = {0, 29.2, 2}, size = {19, 5, 4}, style = "gable" },
  object "templeDrope" { box { at = {0, 28.8, 2}, size = {19, 0.9, 2}, bevel = 0.1, color = "bark" },
    disc { at = {-0.35, pulley[2], 2.6}, turn = -90, radius = 1.1, depth = 0.7, sides = 12, color = "bronze" },
    tube { path = {{0, pulley[2], 1.5}, {0, hang + 2.6, 1.8}}, radius = 0.24, color = "rope" },
    tube { path = {space.between(pulley, ring, 0.94), ring}, radius = 0.28, color = "rope" } },
  rock,
  flat "portalRockCrack" { at = {0, -0.1, 1}, motion = function(t) return {0, 0, t < 0.5 and 0 or -0.22} end,
    each(1, 7, function(i) return stroke { points = {{0, 0}, clock(i * 51, 2), clock(i * 51 + 16, 3.4), clock(i * 51 + 4, 5.4)}, width = 0.16, color = "ink" } end) },
  zoom "RopeCut_Target" { at = space.between(pulley, ring, 0.72), turn = space.heading(toRing), size = {3, 3, 14}, from = "cam_templeDmid" },

  trail { points = {{0, -18}, {-7, -48}} },
  zoom "zoomTempleD" { at = {0, 14, -6}, size = {28, 30, 2}, from = "cam_road03" },
  view "cam_templeDvia01" { at = {-5, 8, -54}, turn = 4 },
  view "cam_templeDvia02" { at = {-1, 8, -42} },
  view "cam_templeD" { at = {0, 9, -33}, look = {0, 12, 2} },
  flight(-1, "L", "zoomTempleDleft"), flight(1, "R", "zoomTempleDright"),
  view "cam_templeDmid" { at = {3.5, 17.5, 28}, look = {0, 16.5, 10} },
  view "cam_RockCinema" { at = {-4, 9, -24}, look = {0, 9, 2} },
  zoom "zoomTempleDfloor" { at = {0, 3, 0}, size = {13, 7, 8}, from = "cam_templeD" },
  view "cam_templeDfloorMid" { at = {0, 7, -14}, look = {0, 2.5, 0} },
  jar "Pot40" { at = {-3.4, gallery + 0.1, 16.6}, from = "cam_templeDmid" },
}
