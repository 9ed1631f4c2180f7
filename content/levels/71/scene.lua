-- The tower of the lift. A square tower stands in the sand with a shaft in its back; the lift in it stops at a vault
-- below the sand, at the ground floor, at a middle floor and on the open top. Each floor has a hall with a stele in
-- front of the shaft, and beyond the hall's front wall two chapels side by side; the vault is a long gallery that
-- opens on a sunken court, where the gate stands. Everything is written in the world, facing +z, the way the lift's
-- door looks.

theme "oasis" { sun = {200, 58} }

particles = import "kit/particles"

-- The lift's stops as the script sets them, and how high each floor is.
rise = 48
function floorY(k) return rise * k / 3 end
ground = floorY(1)

-- The tower's plan: the halls from the shaft to the front wall, the chapels beyond it to the far wall.
secretHole = { x0 = -7, x1 = -3, z0 = 12, z1 = 16 }
hallFront, chapelsEnd, towerBack, halfWidth, hallHalf = 28, 52, -9, 16, 13
doorX, doorWidth, doorHeight = 4.2, 3.4, 9

-- The sand, with a pit in front of the tower for the vault's court.
courtEnd = 100
-- Within 130 of the tower the sand, the court and the tower hide the floor of the world from every place the player
-- stands.
horizon { at = {0, ground - 16, 0}, floor = "sand", dunes = true, hills = 9, distance = 420, height = 60, clear = 130 }
pyramid { at = {170, ground, 240}, size = {90, 54} }
pyramid { at = {-190, ground, 170}, size = {60, 36} }
dune { at = {-70, ground, 140}, size = {70, 8, 26} }
dune { at = {80, ground, 150}, size = {80, 9, 30} }
block { at = {0, -2, towerBack - 60.5}, size = {260, ground + 2, 120}, color = "sand" }
block { at = {0, -2, courtEnd + 90}, size = {260, ground + 2, 180}, color = "sand" }
each({-1, 1}, function(side)
  return block { at = {side * 73, -2, (courtEnd + towerBack - 0.5) / 2}, size = {114, ground + 2, courtEnd - towerBack + 0.5}, color = "sand" }
end)
-- The court: paved, its walls coursed, sand drifted at their feet, a spring running into a basin.
group { at = {0, 0, (chapelsEnd + courtEnd) / 2},
  paving { size = {32, courtEnd - chapelsEnd}, stone = 9 },
  each({-1, 1}, function(side)
    return group { at = {side * 16, 0, 0}, turn = -side * 90,
      wall { at = {0, 0, -1}, size = {courtEnd - chapelsEnd, ground + 1, 1}, course = 3.2, coping = false },
      sandDrift { at = {0, 0, -1.6}, length = 40, height = 1.4, reach = 2.6 } }
  end),
  group { at = {0, 0, (courtEnd - chapelsEnd) / 2}, turn = 180,
    wall { at = {0, 0, -1}, size = {32, ground + 1, 1}, course = 3.2, coping = false },
    sandDrift { at = {0, 0, -1.6}, length = 26, height = 1.6, reach = 2.6 } },
}
basin { at = {-11, 0, 66}, size = {6, 8} }
object "waterfallLeft" { at = {-15, 0.6, 66}, turn = -90, waterfall { size = {2.2, 9}, at = {0, 0, -0.4} } }
group { at = {0, ground, 0}, grove { points = {{-40, 100, 20}, {44, 92, 22}, {-56, 40, 18}, {60, 30, 21}, {-30, -30, 19}, {34, -34, 20}} } }

include "levels/71/tower"
include "levels/71/lift"
include "levels/71/floors"
include "levels/71/vault"
