-- The world around, the way in from the south and the courtyard's walls.

island "Plane" { at = {0, 0, 0}, size = {230, 260}, depth = 3, edge = "shore", growth = 0 }
horizon { at = {0, -0.4, 30}, floor = "ground", distance = 540, height = 180, peak = "white" }
group { at = {0, 34, 0}, components = { particles.snow { rate = 70 } } }

crag { at = {-58, 0, 66}, size = {46, 74, 56}, cap = "snow" }
crag { at = {8, 0, 92}, size = {84, 96, 44}, cap = "snow" }
crag { at = {66, 0, 60}, size = {44, 66, 52}, cap = "snow" }
crag { at = {-84, 0, -20}, size = {40, 50, 60}, cap = "snow" }
crag { at = {86, 0, -28}, size = {40, 46, 60}, cap = "snow" }
grove { points = {{-40, -38, 22}, {42, -44, 24}, {-46, -6, 26}, {48, -2, 24}, {-20, -64, 20}, {22, -70, 22},
                  {-52, -60}, {56, -58}, {-36, 40, 30}, {40, 44, 28}} }

-- The way in ------------------------------------------------------------------------------------------------------------

-- Low on the way in, so that the south wall hides the courtyard but for what shows through the gateway: from higher
-- up the whole level is in view, and costs the most to draw.
view "camStart" { at = {3, 6, -70}, look = {0, 9, 0} }
view "camMain" { at = {0, 11.5, -31}, look = {0, 10.5, 14} }
trail { points = {{0, -100}, {2, -66}, {0, -40}, {0, -30}} }
each({{-14, -52}, {16, -58}, {-8, -76}, {11, -84}}, function(p) return drift { at = {p[1], 0, p[2]}, size = {7, 1.3, 4.5} } end)

-- The south wall, with the gateway that the player came through.
group { at = {0, 0, -36},
  wall { size = {64, 10, 2.2}, openings = {{9, 8.5}}, top = "snow" },
  -- A broad unseen slab inside it, from the ground up into its coping, so that what the wall hides is known to be
  -- hidden: its blocks, its coping and the pillars before it leave a seam along its top and beside the gateway.
  object "southCore" { castsShadow = false,
    raw { {kind = "box", unseen = true, at = {-18.25, 5.35, 0}, size = {27.3, 10.3, 0.3}},
          {kind = "box", unseen = true, at = {18.25, 5.35, 0}, size = {27.3, 10.3, 0.3}},
          {kind = "box", unseen = true, at = {0, 9.55, 0}, size = {9.2, 1.9, 0.3}} } },
  each({-1, 1}, function(side) return pillar { at = {side * 5.9, 0, -0.4}, size = {2.4, 10.4, 3.2}, top = "snow" } end),
  group { at = {0, 10, -1.2}, icicles { length = 60, size = 1 } },
}
each({-1, 1}, function(side)
  return group { at = {side * 31, 0, -16.5}, turn = 90, wall { size = {41, 10, 2.2}, top = "snow" } }
end)

-- The courtyard --------------------------------------------------------------------------------------------------------

paving { at = {0, 0, -9}, size = {60, 52}, worn = 0.05 }
each({{-20, -26}, {21, -25}, {-26, -4}, {25, -8}, {-14, -15}, {16, -12}}, function(p)
  return drift { at = {p[1], 0, p[2]}, size = {6, 1.1, 4} }
end)
each({-1, 1}, function(side) return brazier { at = {side * 9, 0, -31} } end)
jar "pot1" { at = {-11.5, 0, -4}, shards = {"pot1_1", "pot2_2", "pot1_3"}, from = {"camMain", "camStairs"} }

-- Round the turntable, the ring of the staircase, which goes from the holder to the ice.
zoom "middleZoom" { at = {0, 2.5, -5}, size = {17, 5, 12}, from = "camMain" }

-- Old stonework by the way in: a broken wall, its stones and the slabs that lie about it.
object "mine4Holder" { at = {-17, 0, -52}, turn = 20,
  each(1, 21, function(i)
    local course, k = (i - 1) // 7, (i - 1) % 7
    return object("mine4b" .. i) { at = {-5.4 + k * 1.8 + course % 2 * 0.9, course * 1.1, 0},
      block { size = {1.7, 1.05, 1.4}, color = "stone", tone = 0.9 + (i % 3) * 0.05, top = "snow" } }
  end),
  each({"m4Solo1_1", "m4double1_1", "m4double1_2", "m4double2_1", "m4double2_2", "m4triple1_1", "m4triple1_2", "m4triple1_3"}, function(name, i)
    return object(name) { at = {-6 + i * 1.5, 0, -2.2 - (i % 2) * 0.8}, turn = i * 23,
      block { size = {1.3, 0.5, 1.1}, color = "stone", tone = 0.85, top = "snow" } }
  end),
  object "doorKey3" { at = {5.2, 0, -2.6}, turn = {0, 30, 8}, block { size = {2.4, 0.5, 1.8}, color = "dark", top = "snow" } },
}
object "Cube" { at = {17, 0, -52}, block { size = {2.4, 3.2, 2.4}, color = "stone", top = "snow" } }
object "Sphere" { at = {17, 3.2, -52}, ball { at = {0, 0.9, 0}, radius = 0.9, sides = 12, color = "pale", top = "snow" } }
