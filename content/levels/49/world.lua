-- The mountains around, the ground below the square and the snow in the air.

island "Plane" { at = {0, 0, 0}, size = {260, 240}, depth = 3, edge = "shore", growth = 0 }
horizon { at = {0, -0.4, 30}, floor = "ground", distance = 560, height = 190, peak = "white" }
group { at = {0, 40, 0}, components = { particles.snow { rate = 60 } } }

crag { at = {-20, 0, 112}, size = {90, 92, 40}, cap = "snow" }
crag { at = {-110, 0, 40}, size = {40, 70, 80}, cap = "snow" }
crag { at = {112, 0, 44}, size = {40, 64, 80}, cap = "snow" }
crag { at = {-100, 0, -60}, size = {44, 46, 50}, cap = "snow" }
crag { at = {104, 0, -64}, size = {44, 52, 50}, cap = "snow" }
grove { points = {{-30, -70, 20}, {34, -74, 22}, {-44, -52, 24}, {46, -56, 20}, {-18, -96, 18}, {22, -100, 20},
                  {-62, -84}, {64, -80}, {-80, 10, 26}, {82, 14, 24}} }
