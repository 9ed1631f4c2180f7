-- The lighthouse on its rock inside the ring. Its court's door is shut by three sockets, one for each gem; the court
-- holds the gate, which can be reached only from inside. Its light turns from the start, once in ten seconds.

local lightAt = islandFrame({18, 94}, {5, 60})
local gemColors = {"turquoise", "turquoise", "turquoise"}
group { at = lightAt.at, turn = lightAt.turn,
  island { at = {0, 2, 1.5}, size = {24, 30}, depth = 6, edge = "cliff", surface = "sand", growth = 0.4 },
  landing("lighthouseEnterZoom", 0, -13),
  view "camLighthouseEnter" { at = {0, 10, -20}, look = {0, 9, -5} },
  -- The tower behind the court, and its light.
  group { at = {0, 2, 12},
    tower { height = 34, radius = 3.5, color = "pale" },
    cylinder { at = {0, 34, 0}, radius = 2.6, height = 4, sides = 12, color = "white", material = "glass" },
    block { at = {0, 38, 0}, size = {6, 1, 6}, color = "dark" },
    object "zkhkhkh" { at = {0, 36, 0},
      object "lighthouseLight1" { turns = {0, 360, 0},
        box { at = {0, 0, 1.8}, size = {1.1, 1.1, 2.2}, color = "yellow", glow = 0.9 },
        box { at = {0, 0, -1.8}, size = {1.1, 1.1, 2.2}, color = "yellow", glow = 0.9 } } },
    object "lighthouseLightSmall1" { at = {0, 36, 0}, turns = {0, 360, 0}, ball { radius = 0.5, color = "yellow", glow = 0.9 } },
  },
  -- The court's front wall, its door and the three sockets above it.
  group { at = {0, 2, -6},
    wall { at = {-6.5, 0, 0}, size = {5, 13, 1.6} }, wall { at = {6.5, 0, 0}, size = {5, 13, 1.6} },
    block { at = {0, 12, 0.8}, size = {8.4, 1, 1.8}, color = "pale" },
    wall { at = {-8.2, 0, 7}, turn = 90, size = {13, 13, 1.6} }, wall { at = {8.2, 0, 7}, turn = -90, size = {13, 13, 1.6} },
    object "empLighthouseDoor" { at = {0, 0, 0.4},
      object "lighthouseDoor" { slides = {0, -12.2, 0}, eased = true, door { size = {8, 12, 0.8}, sign = "sun" } } },
    -- The sockets: one in each of the door's jambs, and the third over its lintel.
    each(1, 3, function(i)
      local p = ({ {-5.6, 6.5, -0.9}, {5.6, 6.5, -0.9}, {0, 14.2, -0.9} })[i]
      return { object("gem" .. i .. "Placement") { at = p, from = "camLighthouseEnter", touch = 0.3, socket { size = 1.5, corners = 6 } },
               i < 3 and object("gem" .. i .. "Placed") { at = space.add(p, {0, 0, -0.3}), slides = {0, 0, 0.2}, gem { size = 0.8, color = gemColors[i], glow = 0.5 } }
                 or object "empGem3" { at = space.add(p, {0, 0, -0.3}),
                      object "gem3Placed" { slides = {0, 0, 0.2}, gem { size = 0.8, color = gemColors[i], glow = 0.5 } } } }
    end),
    block { at = {0, 13, 0.8}, size = {3, 2.4, 1.8}, color = "pale" },
    sandDrift { at = {-6.5, 0, -1.2}, length = 4, height = 1.2, reach = 2 },
    sandDrift { at = {6.5, 0, -1.2}, length = 4, height = 1.2, reach = 2 },
  },
  zoom "lighthouseInsideZoom" { at = {0, 8, -6}, size = {8, 12, 3}, from = "camLighthouseEnter" },
  view "camLighthouseInside" { at = {0, 10.6, -5.4}, look = {0, 10.2, 5} },
  -- The gate in the court, pressed only through the open door.
  group { at = {0, 2, 5},
    gatePortal { energyFrom = "camLighthouseInside", standless = true, energyTouch = 1.6 },
    -- The builders left their key in the gate's socket: the gate has stood open ever since.
    group { at = {5.6, 0, -3}, stele { size = {1.4, 3, 0.8}, color = "pale" },
      object "portalKeyHit" { at = {0, 2.3, -0.45}, socket { size = 1, corners = 6, sign = "portal" } },
      object "portalKeyPlaced" { at = {0, 2.3, -0.65}, scale = 0.4, portalKey {} } } },
  group { at = {-6, 2, -3}, jar { shards = {"pot51_1", "pot51_2", "pot51_3"} } },
  jar "pot55" { at = {5.5, 2, -11}, shards = {"pot55_1", "pot55_2", "pot55_3"}, from = "camLighthouseEnter" },
  jar "pot1" { at = {-5.5, 2, -11}, shards = {"pot1_1", "pot1_2", "pot1_3"}, from = "camLighthouseEnter" },
}

-- Things of the old builders that no one uses any more: a rig of bones in a ruined shed on the quay's far end.
group { at = space.add(shipMooring, {-50, 2, 30}),
  object "Cube" { block { size = {3, 3, 3}, color = "stone" } },
  object "Plane" { at = {0, 0.05, 5}, paving { size = {8, 8}, stone = 3 } },
  object "Cylinder" { at = {4, 0, 0}, cylinder { radius = 0.8, height = 4, sides = 10, color = "pale" } },
  each({"GZM_Circle025", "GZM_CircleHips", "GZM_CircleInvChest", "GZM_CircleInvSpine", "MHBall025", "MHCircle025", "MHCircle05",
        "MHCube025", "MHCube05", "MHFace", "MHFoot", "MHFootCtrl_L", "MHFootCtrl_R", "MHHand", "MHHandCtrl_L", "MHHandCtrl_R",
        "MHHead", "MHJaw", "MHKnuckle", "MHNeck", "MHRevFoot", "MHRevToe", "MHShoulder", "MHToe_L", "MHToe_R"}, function(name)
    return object(name) { at = {-2, 1, 2} }
  end),
  jar "pot7" { at = {-4, 0, -3}, shards = {"pot7_1", "pot7_2", "pot7_3", "pot7_4"}, from = "camMain" },
  each({"pot42", "pot64", "pot43", "pot67"}, function(name, i)
    return jar(name) { at = {-8 + i * 2.4, 0, -6}, shards = {name .. "_1", name .. "_2", name .. "_3"}, from = "camMain" }
  end),
}
