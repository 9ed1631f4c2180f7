-- The floating acropolis, and the river bank below it.
-- The level is written facing +z and turned as a whole: the script bows swapped plates out along the world's -x.

theme "overgrown" { sun = {292, 46}, fogStart = 120, fogEnd = 1300,
  colors = { stone = 0xE2D8C4, pale = 0xF6F0E2, paving = 0xD6CCB6, dark = 0x94886F, trim = 0x5C6CC0, rock = 0xAC9C8C } }

keyPose = {0, 0, 0, 164, -8, -34, 15.5}

-- A rock that hangs in the air, {width, length} across, with grass at its origin's height.
skyRock = piece({ size = {16, 16}, depth = 14 }, function(o)
  local sides, top = o.size[1] > 60 and 18 or 9, -0.8 / o.depth
  -- The core's rim lies a little inside the rock's side, wherever it is cut across.
  local rim = -2.2 / o.depth
  local inside = sides == 18 and 0.94 or 0.9
  local core = o.depth >= 12 and { kind = "lathe", unseen = true, sides = 6, scale = {o.size[1] / 2 * inside, o.depth, o.size[2] / 2 * inside},
    profile = {{0, -0.98}, {0.28, -0.77}, {0.5, -0.45}, {0.86, -0.23}, {0.97 * (0.86 + 0.14 * (rim + 0.24) / (top + 0.24)), rim}} } or nil
  return { lathe { scale = {o.size[1] / 2, o.depth, o.size[2] / 2}, sides = sides, color = "rock", mottle = 0.1, shade = 0.3,
                   profile = {{0, -1}, {0.28, -0.78}, {0.5, -0.46}, {0.86, -0.24}, {1, top}} },
           lathe { scale = {o.size[1] / 2, 1, o.size[2] / 2}, sides = sides, color = "ground", mottle = 0.04,
                   profile = {{1, -0.8}, {0.98, 0}, {0.5, 0}, {0, 0}} },
           -- A slab inside it, never seen: its broad faces hide what stands on the rock from beneath, which the rock's
           -- narrow faces, seen from afar, cannot do by themselves; and a core of six broad sides hides what hangs
           -- beside and behind it.
           raw { { kind = "box", unseen = true, at = {0, -1.4, 0}, size = {o.size[1] * 0.64, 1.2, o.size[2] * 0.64} }, core } }
end)

teleportPad = piece({}, function()
  return { cylinder { radius = 4.2, height = 0.6, sides = 16, bevel = 0.15, color = "pale" },
           flat { at = {0, 0.6, 0}, disc { radius = 3.4, hole = 2.8, depth = 0.12, color = "gold" }, patch { points = regular(20, 2.8), color = "slate" },
                  glyph { sign = "spiral", size = 4.6, coat = 2, color = "turquoise", glow = 0.6 } } }
end)

-- Where the teleport leads, drawn as the traveller sees it: the temple on its floating rock, or the page on its
-- pillar. The dial bears both, and each place bears its own, so that the dial reads as a choice of where to go.
destination = piece({ place = "acropolis", size = 1, color = "pale" }, function(o)
  local s = o.size
  if o.place == "page" then
    return { glyph { at = {0, 0.2 * s, 0}, sign = "page", size = 0.62 * s, color = o.color },
             patch { at = {0, -0.3 * s, 0}, points = rectangle(0.3 * s, 0.34 * s) }, patch { at = {0, -0.49 * s, 0}, points = rectangle(0.44 * s, 0.07 * s) } }
  end
  local rock = {{-0.5, -0.12}, {0.5, -0.12}, {0.4, -0.26}, {0.18, -0.3}, {0.06, -0.46}, {-0.1, -0.34}, {-0.34, -0.3}}
  return { patch { points = each(rock, function(p) return {p[1] * s, p[2] * s} end) },
           patch { points = {{-0.3 * s, 0.3 * s}, {0, 0.48 * s}, {0.3 * s, 0.3 * s}} },
           each({-0.22, 0, 0.22}, function(x) return patch { at = {x * s, 0.08 * s, 0}, points = rectangle(0.07 * s, 0.3 * s) } end),
           patch { at = {0, -0.06 * s, 0}, points = rectangle(0.62 * s, 0.06 * s) } }
end)

-- A plaque on a short post, with the sign of the place it stands in.
destinationPost = piece({ place = "acropolis" }, function(o)
  return { pillar { size = {0.8, 2.6, 0.8} }, mural { at = {0, 3.9, -0.2}, size = {2.4, 2.4}, depth = 0.3, face = "slate", border = "pale",
           destination { place = o.place, size = 1.9, color = "pale" } } }
end)

-- Only the script knows these, by their names.
function teleportMotes(name, at) return object(name) { at = at, components = { import("kit/particles").teleport { scale = 1.3 } } } end

group { turn = 90,
  horizon { at = {0, -9, 120}, distance = 620, height = 130, peak = "pale" },
  include "levels/123/river",
  group { at = {0, 66, 250}, include "levels/123/acropolis" },
  spade "SpadeInventory" { at = {0, -6, 0} },
}
