-- The room behind the secret gate: four slots for keys in its back wall, a tablet that shows which of them to fill,
-- and the cupboard of the third note below them. Written in the frame of the gate's wall, the room's back at `depth`.

return function(depth)
  local back = 0.8 + depth - 0.05
  local slotX = {-2.1, -0.7, 0.7, 2.1}
  return {
    each(1, 4, function(k)
      local x = slotX[k]
      return group { at = {x, 3.6, back},
        socket("secretPlace" .. k) { size = 1, from = "camSecretClose", touch = 0.2 },
        insertedKey("keySecretPlaced" .. k) { scale = 0.42, stone = "white" },
        pips { at = {0, 1.05, -0.05}, count = k, size = 0.55, color = "pale" } }
    end),
    -- Two keys at the ends, and a cross on each of the two between: those stay empty.
    group { at = {0, 6.4, back}, mural { size = {6.4, 1.8}, face = "slate", border = "bronze",
      each(1, 4, function(k)
        local x = slotX[k] * 1.1
        local filled = k == 1 or k == 4
        return group { at = {x, 0, -0.05},
          disc { radius = 0.55, depth = 0.1, color = filled and "gold" or "dark", glow = filled and 0.4 or 0 },
          filled and glyph { at = {0, 0, -0.11}, sign = "key", size = 0.8, color = "ink" }
                  or glyph { at = {0, 0, -0.11}, sign = "cross", size = 0.6, weight = 0.14, color = "pale" } }
      end) } },
    -- The cupboard: a niche with a door that swings open on its left hinge.
    group { at = {0, 1.4, back}, plate { size = {2.6, 1.8}, depth = 0.2, color = "black" } },
    note "note3" { at = {0, 1.4, back - 0.3}, turn = {0, 0, 6}, scale = 0.8, from = "camSecretClose" },
    object "doorSecret" { at = {-1.3, 1.4, back - 0.45}, turns = {0, 105, 0}, eased = true,
      block { at = {1.3, -0.9, 0}, size = {2.6, 1.8, 0.25}, color = "bronze" },
      group { at = {2.1, 0, -0.14}, disc { radius = 0.16, depth = 0.16, color = "turquoise" } } },
    jar "pot6" { at = {3, 0, back - 1.6}, shards = {"pot6_1", "pot6_2", "pot6_3", "pot6_4"}, from = "camSecretClose" },
  }
end
