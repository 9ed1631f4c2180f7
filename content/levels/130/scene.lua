-- A portal in a garden, and before it the step with the three leaves.

theme "garden"

horizon { at = {0, -8, 0} }
island "Plane" { size = {80, 100}, depth = 12 }
paving { at = {0, 0, -8}, size = {16, 36}, worn = 0.05 }
grove { points = {{-13, 6, 26}, {13, 6, 26}, {-22, 20, 30}, {22, 20, 30}} }
tree { at = {0, 0, 24}, kind = "round", leaves = "blossom", height = 32 }
each({-11, 11}, function(x) return meadow { at = {x, 0, -6}, size = {6, 24}, count = 20 } end)

view "camMain" { at = {0, 9, -34}, look = {0, 6, 0} }
portal "portal" {}
zoom "FirstTeleportZoom" { at = {0, 8.6, -2}, size = {10, 10, 1}, from = "camMain" }
view "camThroughPortal" { facing = "portalEnergy", distance = 1 }

block "portalStep" { at = {0, 0, -16}, size = {10, 0.5, 4}, color = "dark" }
block "portalStepMover" { at = {0, 0.5, -16}, size = {8.5, 2.2, 2.6}, color = "pale",
  gem "SupaSecretButton" { at = {0, 2.3, 0}, color = "turquoise" },
  each(1, 3, function(i)
    local x = (i - 2) * 2.6
    return { disc("SSSlot_" .. i) { at = {x, 1.1, -1.3}, radius = 0.95, depth = 0.1, color = "slate" },
             leafSymbol("SSSymbol_" .. i) { at = {x, 1.1, -1.5}, scale = 0.75 } }
  end) }
