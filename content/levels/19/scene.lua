-- A leftover that nothing leads to: a door, and a handle beside it.

horizon { at = {0, -0.1, 0}, floor = "ground" }
paving { at = {0, 0, -10}, size = {24, 20} }
gateway {}
door "door" {}
pillar "down" { at = {6, 0, -5}, size = {2, 4, 2}, ball "handle" { at = {0, 4.5, 0}, color = "gold" } }
view "camMain" { at = {0, 8, -28}, look = {0, 7, 0} }
