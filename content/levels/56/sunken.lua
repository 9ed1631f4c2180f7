-- The pit in the ice on the ship's right, and the temple sunk in it. Its door bears the fourth board and sinks into the
-- floor when the board is solved, so deep that nothing of the board is left within reach of the door's viewpoint; the
-- portal stands in the walled court behind it.

local floor, face, z = -10, 50, 46

zoom "sunken1Zoom" { at = {face - 1, floor + 7, z}, size = {2, 14, 24}, from = "camSunken1" }
view "camSunkenVia" { at = {31, floor + 8.5, z - 3}, look = {face, floor + 6, z} }
view "camP4" { at = {face - 14, floor + 6.4, z}, look = {face, floor + 6.4, z} }
zoom "goPortalZoom" { at = {face + 0.2, floor + 6, z}, size = {1.6, 12, 10}, from = "camP4" }
view "camPortVia" { at = {face - 4, floor + 7, z}, look = {face + 12, floor + 6, z} }
view "camPortal" { at = {face + 2.2, floor + 7, z}, look = {face + 19, floor + 5.4, z} }

-- The steps down from the gangway into the pit.
stairs { at = {33.4, floor, z}, turn = -90, size = {6, iceY - floor, 7.4}, color = "ice", tone = 1.1 }

-- The temple: a front with a doorway 10 wide and 12 high, walls round a court open to the sky, and the portal in it.
object "empTemple" { at = {face, floor, z}, turn = 90,
  wall { at = {-8.5, 0, 0}, size = {7, 16, 2}, color = "stone" },
  wall { at = {8.5, 0, 0}, size = {7, 16, 2}, color = "stone" },
  wall { at = {0, 12, 0}, size = {10, 4, 2}, color = "stone" },
  frieze { at = {0, 13.6, -1.05}, length = 10, height = 0.8 },
  each({-1, 1}, function(side)
    return { column { at = {side * 5.6, 0, -1.6}, height = 12, radius = 0.8, color = "pale" },
             wall { at = {side * 12, 0, 11}, turn = side * 90, size = {22, 14, 2}, color = "stone", ruin = 0.2 } }
  end),
  wall { at = {0, 0, 22}, turn = 180, size = {24, 14, 2}, color = "stone", ruin = 0.15 },
  paving { at = {0, 0.02, 11}, size = {22, 20}, stone = 3, worn = 0.2 },
  icicles { at = {0, 15.9, -1.1}, length = 12, size = 0.7 },
  drift { at = {-9, 0, -3}, size = {5, 1.4, 3} }, drift { at = {9, 0, -3.5}, size = {6, 1.2, 3} },
}
group { at = {face, floor, z}, turn = 90,
  group { at = {0, 0, 19}, gatePortal { camera = "camPortal", target = "portalKeyPlace", holds = "energy", through = "camPortalFinish" } } }

object "empPuzzles2" {
  object "doorTemple" { at = {face - 0.1, floor, z}, turn = 90, slides = {0, -20, 0}, eased = true,
    block { size = {10, 12, 0.8}, bevel = 0.08, color = "stone", tone = 0.95 },
    cubeBoard { name = "p4Board", number = 4, at = {0, 6, -0.4}, pitch = 1.6, from = "camP4",
      rows = {"11111", "0x0x0", "10101", "0x0x0", "11111"} },
    cubeGoal { name = "p4Hint", at = {0, 11.25, -0.4}, step = 0.52, sizes = {1, 3, 3, 3, 3}, marks = {"p4HintG1N1", "p4HintG3N1", "p4HintG3N2", "p4HintG3N3", "p4HintG3N4"} },
  },
}
