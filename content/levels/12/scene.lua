-- The temple of the six signs. Before it, a court of sand: on the left the pump that lifts the ring's block out of its
-- pit, on the right the stand of six places with the chart of their signs, and in the front wall the door that the
-- ring screws open. Inside, a lift in the middle of a hall: on its left the rock, the jack and the lift's bolt, ahead
-- the three stone hands under a gallery. Up on the gallery, the spinners under their cover and the wheel of signs on
-- the left, the chest on its jack on the right, and the portal ahead.

theme "sands"

-- The six signs, by the number of their stone. The stand wants them in the order of its chart.
local signs = {"sun", "moon", "star", "waves", "leaf", "eye"}
local standOrder = {4, 5, 6, 1, 2, 3}

local function symbolLook(n)
  return { disc { radius = 0.62, depth = 0.35, sides = 8, color = "bronze" },
           group { at = {0, 0, -0.37}, glyph { sign = signs[n], size = 0.8, coat = 2, color = "gold", glow = 0.3 } } }
end
-- A sign can be taken where it lies, and back out of the stand.
local symbolPose = {0.01, 0.05, 0, -65.99, 215, -15.75, 31}
-- The script sets a sign into a place of the stand at the place's own pose, so each place holds its axes as a sign
-- does (the item turns its axes for the bag: its pose, less the tip that every slot gives), and a sign set in it faces
-- the court, its mark beside the same mark on the chart.
local symbolAxes = space.compose(space.inverse(space.rotation {10, -18, -12}),
  space.rotation {symbolPose[4], symbolPose[5], symbolPose[6]})
local function symbol(n, at, from, extra)
  return item("item_symbol" .. n) { at = at, turn = extra and extra.turn or {0, 0, 0}, alike = "symbol", touch = 0.1,
    pose = symbolPose, from = {from, "camBlockPuzzle"}, symbolLook(n) }
end

-- The jack: a foot, its gold screw and the pad that lifts.
local function jackLook()
  return { block { size = {1.1, 0.3, 1.1}, color = "bronze" }, block { at = {0, 0.3, 0}, size = {0.45, 0.6, 0.45}, color = "gold" },
           block { at = {0, 0.9, 0}, size = {0.95, 0.3, 0.95}, color = "bronze" } }
end

-- A pump: a post with a handle that swings up about its pivot and is pushed back down; each stroke down lifts what it
-- works. Its handle rests down, to the right of the post.
local function pump(name, from)
  return { block { size = {1.2, 3.2, 1.2}, color = "stone" },
           object(name) { at = {0, 3.2, -0.7}, turn = {0, 0, -125}, turns = {0, 0, 70}, from = from, touch = 0.5,
             lever { length = 3 } } }
end

-- The court before the temple ------------------------------------------------------------------------------------------

local court = {
  terrace { at = {0, 0, -10}, size = {90, 80}, depth = 3 },
  paving { at = {0, 0.08, -14}, size = {40, 26}, worn = 0.25 },
  view "camMain" { at = {0, 8, -36}, look = {0, 5, 0} },
  view "camMenu" { at = {0, 16, -58}, look = {0, 8, 0} },
  gateway { at = {0, 0, 0}, size = {44, 16, 2.6}, opening = {8, 12}, sign = "order" },
  object "frontDoor" { at = {0, 0, -0.2}, slides = {0, -12.3, 0}, eased = true,
    door { size = {8, 12, 1}, color = "dark" },
    socket "screw" { at = {0, 6, -0.6}, size = 2.2, corners = 12, sign = "circle", from = "camFrontDoor", touch = 0.3 },
    object "ringScrew" { at = {0, 6, -0.9}, disc { radius = 1.0, hole = 0.6, depth = 0.3, sides = 14, color = "gold" } },
    object "ringslot" { at = {0, 6, -0.55}, forward = "screw", from = "camFrontDoor", touch = {size = {1.6, 1.6, 0.4}} } },
  zoom "frontDoorZoom" { at = {0, 6, -2}, size = {8, 12, 2}, from = "camMain" },
  view "camFrontDoor" { at = {0, 7, -13}, look = {0, 6, 0} },
  zoom "insideZoom" { at = {0, 6, 1}, size = {8, 12, 3}, from = "camFrontDoor" },
  each({-1, 1}, function(side)
    return { banner { at = {side * 7, 13.5, -1.5}, size = {2.4, 6}, sign = "order" },
             sandDrift { at = {side * 14, 0, -1.4}, length = 12, height = 1.6, reach = 3 } }
  end),
  symbol(4, {5, 1.9, -22}, "camMain"),
  pillar { at = {5, 0, -22}, size = {1.6, 1.2, 1.6} },

  -- The pump of the ring, and the well that its block rises in. Each stroke lifts the block a good way, so that it shows
  -- in the well after the first, nears the rim with the ring after the second and carries the ring out on the third.
  group { at = {-14, 0, -14},
    group { at = {-2.5, 0, 0}, pump("p1", "camGroundPuzzle") },
    group { at = {3, 0, 0},
      block { at = {0, 0, -1.9}, size = {4.4, 2.4, 0.6}, color = "pale" },
      block { at = {0, 0, 1.9}, size = {4.4, 2.4, 0.6}, color = "pale" },
      block { at = {-1.9, 0, 0}, size = {0.6, 2.4, 3.2}, color = "pale" },
      block { at = {1.9, 0, 0}, size = {0.6, 2.4, 3.2}, color = "pale" },
      -- The rim is red inside: the ring can be taken once it is up at the rim.
      each({-1, 1}, function(side)
        return { block { at = {0, 2.15, side * 1.58}, size = {3.2, 0.27, 0.08}, bevel = 0, color = "trim" },
                 block { at = {side * 1.58, 2.15, 0}, size = {0.08, 0.27, 3.2}, bevel = 0, color = "trim" } }
      end) },
    object "holes" { at = {3, 0.14, 0}, box { size = {3.2, 0.1, 3.2}, color = "black" } },
    object "p4" { at = {3, -4.15, 0}, slides = {0, 5, 0},
      block { size = {3, 3.6, 3}, color = "stone" },
      item "item_ringKeyPickup" { at = {0, 3.75, 0}, turn = {-90, 0, 0}, pose = {-0.01, -0.15, 0, -83.3, 502.2, 0, 26},
        from = "camGroundPuzzle", disc { radius = 0.9, hole = 0.55, depth = 0.3, sides = 14, color = "gold" } } },
    tube { path = {{-2.5, 1, 0}, {0.8, 1, 0}}, radius = 0.25, color = "bronze" },
  },
  zoom "groundPuzzleZoom" { at = {-14, 3, -14}, size = {10, 6, 5}, from = "camMain" },
  view "camGroundPuzzle" { at = {-13.5, 10, -23.5}, look = {-13, 2, -14} },

  -- The stand of six places, its chart above it, and the chest key that its puller frees.
  object "stand" { at = {14, 0, -12},
    block { size = {10.4, 7.4, 1.4}, color = "stone" },
    each(1, 6, function(k)
      return socket("slot" .. k) { at = {(k - 3.5) * 1.6, 2.6, -0.75}, basis = symbolAxes, size = 1.5, from = "camBlockPuzzle", touch = 0.1 }
    end),
    object "puller" { at = {6.2, 1.6, -0.2}, slides = {2.4, 0, 0}, eased = true, block { size = {2, 3.2, 1.8}, color = "dark" },
      grip { at = {0, 1.6, -0.95}, length = 1.4 } },
    group { at = {0, 5.6, -0.75}, mural { size = {10, 2.4}, depth = 0.3, face = "slate", border = "bronze",
      each(1, 6, function(k) return glyph { at = {(k - 3.5) * 1.6, 0, -0.05}, sign = signs[standOrder[k]], size = 1.0, coat = 2, color = "trim" } end) } },
  },
  -- The key stands on the puller's plinth, shut in the puller's case until the puller is drawn aside.
  block { at = {20.2, 0, -12.2}, size = {2, 1.6, 1.8}, color = "stone" },
  item "item_bp4" { at = {20.2, 3.0, -12.2}, pose = {-0.01, -0.15, 0, -83.3, 502.2, 0, 26}, from = "camBlockPuzzle", key {} },
  zoom "blockPuzzleZoom" { at = {14, 3.7, -12.5}, size = {12, 7.4, 2}, from = "camMain" },
  view "camBlockPuzzle" { at = {14.5, 5.5, -28}, look = {14.5, 4, -12} },

  -- The rock that hides the second note.
  note "note2" { at = {-6, 0.25, -20}, turn = {-90, 10, 0}, from = "camMain" },
  object "note2Rock" { at = {-6, 0, -20}, slides = {-3, 0, 0}, turns = {0, 30, 0}, eased = true, from = "camMain",
    boulder { size = {2.6, 2, 2.4}, color = "rock" } },

  -- The flap of the third note, with the three pumps drawn on it, every handle up.
  group { at = {-9, 3.5, -1.35},
    plate { size = {3, 3}, depth = 0.2, color = "ink" },
    note "note3" { at = {0, 0, -0.3}, from = "camMain" },
    object "flap" { at = {0, 0, -0.5}, slides = {0, 3.4, 0}, eased = true,
      mural { size = {3.2, 3.2}, depth = 0.3, face = "pale", border = "stone",
        each(-1, 1, function(i) return group { at = {i * 0.95, -0.35, -0.05},
          stroke { points = {{0, -0.75}, {0, 0.15}}, width = 0.36, color = "dark" },
          stroke { points = {{-0.1, 0.15}, {0.3, 0.7}}, width = 0.12, color = "trim" },
          group { at = {0.33, 0.75, 0}, glyph { sign = "dot", size = 0.3, color = "trim" } } } end) } } },
  view "camActionFlap" { at = {-9, 5, -11}, look = {-9, 3.6, 0} },

  jar "pot1" { at = {-8, 0, -26}, shards = {"pot1_1", "pot1_2", "pot1_3"}, from = "camMain" },
  jar "pot2" { at = {9, 0, -27}, shards = {"pot_2_1", "pot_2_2", "pot_2_3"}, from = "camMain" },
  jar "pot3" { at = {-17, 0, -8}, shards = {"pot_3_1", "pot_3_2", "pot_3_3"}, from = "camGroundPuzzle" },
  jar "pot4" { at = {19, 0, -17}, shards = {"pot4_1", "pot4_2", "pot4_3"}, from = "camBlockPuzzle" },
  object "Cylinder" { at = {-20, 0, -30}, column { height = 9, broken = true } },
  column { at = {21, 0, -30}, height = 12 },
}

-- The hall and its lift ---------------------------------------------------------------------------------------------------

local liftTravel = 14

local hall = {
  paving { at = {0, 0.08, 16}, size = {24, 30} },
  object "floorInner11" { at = {0, 0.1, 16} },
  wall { at = {-12, 0, 18}, turn = 90, size = {34, 30, 1.6} },
  wall { at = {12, 0, 18}, turn = -90, size = {34, 30, 1.6} },
  -- The back wall stands open above the gallery, so that the portal's ring frames the dunes.
  wall { at = {0, 0, 42}, size = {26, liftTravel, 1.6} },
  each({-1, 1}, function(side) return wall { at = {side * 9.5, liftTravel, 42}, size = {7, 16, 1.6} } end),
  -- The gallery over the back of the hall.
  block { at = {0, 0, 32}, size = {24, liftTravel, 20}, color = "stone", shade = 0.2 },
  paving { at = {0, liftTravel + 0.08, 32}, size = {24, 20} },

  -- The lift, with its lever under a cover and the sixth sign beside it.
  object "elevator" { at = {0, 0, 11}, slides = {0, liftTravel, 0}, eased = false,
    block { size = {10, 0.6, 14}, color = "dark" },
    view "camInside" { at = {0, 8, -6}, look = {0, 4, 11} },
    -- The lever stands in a case at the lift's left edge. The case's catch waits on the edge for the bolt, so that the
    -- bolt, pushed home, tips the case over off the lever.
    object "Cube" { at = {-2.9, 0.6, 5.5},
      object "elevatorLever" { turns = {-80, 0, 0}, turn = {40, 0, 0}, from = "camInside", lever { length = 2.6 } } },
    object "elevatorCover" { at = {-1.8, 0.6, 5.5}, turns = {0, 0, -90}, eased = true,
      block { at = {-1.1, 0, 0}, size = {2.2, 4.2, 2.2}, color = "stone" },
      block { at = {-1.85, 0.6, 0}, size = {1.5, 0.7, 0.8}, color = "bronze" } },
    -- Before the case, the lift's sign lies tipped back on its prop: the lever pushed away takes the lift up, pulled
    -- back it brings it down.
    group { at = {-2.6, 0.6, 1.4}, turn = {0, -8, 0},
      block { at = {0, 0, 1.15}, size = {1.4, 0.7, 0.4}, color = "stone" },
      group { turn = {40, 0, 0}, group { at = {0, 1.35, 0}, mural { size = {1.5, 2.6}, depth = 0.1, face = "pale", border = "stone",
        stroke { at = {0, 0, -0.05}, points = {{-0.42, 0.22}, {-0.42, 0.72}}, width = 0.1, color = "gold" },
        group { at = {-0.42, 0.80, -0.05}, glyph { sign = "dot", size = 0.28, color = "turquoise" } },
        group { at = {-0.1, 0.60, -0.05}, turn = {0, 0, 0}, glyph { sign = "arrow", size = 0.36, coat = 2, color = "trim" } },
        patch { at = {0.42, 0.35, -0.05}, points = rectangle(0.5, 0.12), color = "dark" },
        group { at = {0.42, 0.70, -0.05}, turn = {0, 0, 0}, glyph { sign = "arrow", size = 0.36, coat = 2, color = "trim" } },
        stroke { at = {0, 0, -0.05}, points = {{-0.42, -1.03}, {-0.42, -0.53}}, width = 0.1, color = "gold" },
        group { at = {-0.42, -0.45, -0.05}, glyph { sign = "dot", size = 0.28, color = "turquoise" } },
        group { at = {-0.1, -0.65, -0.05}, turn = {0, 0, 180}, glyph { sign = "arrow", size = 0.36, coat = 2, color = "trim" } },
        patch { at = {0.42, -0.90, -0.05}, points = rectangle(0.5, 0.12), color = "dark" },
        group { at = {0.42, -0.55, -0.05}, turn = {0, 0, 180}, glyph { sign = "arrow", size = 0.36, coat = 2, color = "trim" } },
      } } } },
  },
  symbol(6, {-6.9, 0.8, 11.6}, "camLeftMachine"),

  -- Ahead, under the gallery: the three hands, each with its notches and the one it belongs in. A hand hangs from its hub
  -- and swings across a quarter turn below it, so that its tip goes along with a finger drawn sideways.
  each(1, 3, function(k)
    local x = -1.2 + (k - 1) * 3.6
    local lit = ({4, 2, 5})[k]
    return { object("empHand" .. k) { at = {x, 4, 21.8},
               mural { size = {3.2, 3.2}, depth = 0.2, face = "slate", border = "bronze",
                 each(1, 5, function(i)
                   local angle = -45 + ({0, 0.3, 0.5, 0.7, 1})[i] * 90
                   return group { at = {0, 0.75, 0}, turn = {0, 0, angle}, disc { at = {0, -1.3, -0.05}, radius = 0.16, depth = 0.05, sides = 8, color = i == lit and "trim" or "dark" } }
                 end) },
               object("hand" .. k) { at = {0, 0.75, -0.3}, turn = {0, 0, -45}, turns = {0, 0, 90}, from = "camHand" .. k, touch = 0.4,
                 block { at = {0, -1.25, 0}, size = {0.45, 1.3, 0.3}, color = "gold" }, disc { radius = 0.35, depth = 0.35, color = "bronze" } } },
             zoom("hand" .. k .. "Zoom") { at = {x, 4, 21.5}, size = {3.2, 3.2, 1}, from = "camInside" },
             view("camHand" .. k) { at = {x, 4.4, 16.2}, look = {x, 4.1, 22} } }
  end),
  -- The third sign stands on a low stone before the middle hand, in plain sight from the lift and below the hands' views.
  object "symbolFw" { at = {2.4, 1, 19.1}, touch = {size = {1.6, 1.6, 1}}, forward = "item_symbol3", from = "camInside" },
  symbol(3, {2.4, 1, 19}, "camInside"),
  block { at = {2.4, 0, 19.2}, size = {1.4, 0.35, 1}, color = "pale" },

  -- On the left: the rock on the lift's bolt, the jack's place before it with the pipe of its pump, and the pump.
  zoom "leftMachineZoom" { at = {-8.4, 2.2, 16}, size = {5.6, 4.4, 7}, from = "camInside" },
  view "camLeftMachine" { at = {-2.4, 7.8, 3.6}, look = {-6.8, 1.6, 15.2} },
  socket "placeRaiser" { at = {-8, 0.22, 14.2}, turn = {-90, 0, 0}, size = 1.4, from = "camLeftMachine" },
  -- The jack goes under the rock's lug. It is the same item as the jack that lies about, so that taken back it sits in
  -- the bag as that one does; the screw under it belongs to the rock and comes out of the floor as both rise.
  item "raiserLeft" { at = {-8, 0.1, 14.2}, slides = {0, 2.5, 0}, from = "camLeftMachine", touch = 0.3, alike = "raiser",
    pose = {0.1198131, -0.1083392, -0.1506068, -7.431, 204.46, 43.414, 1.463934}, jackLook() },
  object "raiserFw" { at = {-8, 0.6, 14.2}, forward = "raiserLeft" },
  -- The rock sits on the bolt, and its pin runs down through the bolt into the floor: the bolt is free once the pin's
  -- foot is out of it, when the rock's lug is up in the red of the post beside it, under the post's stop.
  object "rock" { at = {-8.2, 0.1, 16.4}, slides = {0, 2.5, 0}, boulder { size = {3.4, 2.6, 3.2}, color = "rock" },
    block { at = {0.2, 1.2, -1.9}, size = {1.1, 0.3, 1.5}, color = "bronze" },
    block { at = {-0.62, 1.2, -1.9}, size = {0.75, 0.15, 0.45}, bevel = 0.05, color = "dark" },
    block { at = {0.2, -2.5, -2.2}, size = {0.45, 2.5, 0.45}, color = "bronze" },
    block { at = {1.1, -0.4, 0.1}, size = {0.5, 1.2, 0.5}, color = "bronze" } },
  group { at = {-9.3, 0, 14.5},
    block { size = {0.5, 4.4, 0.5}, color = "stone" },
    block { at = {0.65, 4.1, 0}, size = {1.8, 0.3, 0.7}, color = "stone" },
    block { at = {0, 3.15, -0.06}, size = {0.52, 0.95, 0.52}, color = "trim" } },
  group { at = {-11, 0, 20.4}, pump("leftRaiserP", "camLeftMachine") },
  tube { path = {{-11, 0.25, 19.7}, {-11, 0.25, 14.2}, {-8.7, 0.25, 14.2}}, radius = 0.22, color = "bronze" },
  -- The machine's sign: the rock lifted clear of the bolt, and the bolt pushed into the catch of the lift's case.
  group { at = {-8.0, 0, 9.8}, turn = -40,
    block { size = {1.6, 0.5, 0.6}, color = "stone" },
    group { at = {0, 1.9, -0.32}, scale = 0.8, mural { size = {1.7, 3.4}, depth = 0.1, face = "pale", border = "stone",
      patch { at = {-0.1, 0.85, -0.05}, points = {{-0.6, -0.35}, {-0.35, 0.4}, {0.3, 0.5}, {0.6, 0.05}, {0.45, -0.35}}, color = "dark" },
      group { at = {-0.1, 1.45, -0.05}, glyph { sign = "arrow", size = 0.45, coat = 2, color = "trim" } },
      stroke { at = {0, 0, -0.05}, points = {{-0.1, 0.45}, {-0.1, 0.05}}, width = 0.08, color = "dark" },
      stroke { at = {0, 0, -0.05}, points = {{-0.75, -0.3}, {0.25, -0.3}}, width = 0.26, color = "gold" },
      patch { at = {0.5, -0.3, -0.05}, points = rectangle(0.3, 0.45), color = "dark" },
      group { at = {0, -0.95, -0.05}, turn = {0, 0, -90}, glyph { sign = "arrow", size = 0.45, coat = 2, color = "trim" } } } } },
  -- The bolt runs in a stone guide from under the rock to the catch of the lever's case.
  block { at = {-6.05, 0, 16.5}, size = {0.7, 1.2, 1}, color = "stone" },
  -- Its arrow is as long as the push that draws it home.
  object "Empty" { at = {-7.1, 1.25, 16.5},
    object "liftActivator" { slides = {1, 0, 0}, from = "camLeftMachine", touch = 0.3,
      block { size = {3.4, 0.6, 0.6}, color = "gold" },
      stroke { at = {0, 0.3, -0.32}, points = {{-1.55, 0}, {1.2, 0}}, width = 0.18, color = "trim" },
      patch { at = {1.2, 0.3, -0.32}, points = {{0.45, 0}, {-0.05, 0.25}, {-0.05, -0.25}}, color = "trim" } } },
  -- The jack lies on a cloth before the right-hand pot, to be taken.
  plate { at = {4.6, 0.22, 19.4}, turn = {90, 0, 0}, points = rectangle(2, 2), depth = 0.04, color = "turquoise" },
  item "item_raiserPickup" { at = {4.6, 0.26, 19.4}, pose = {0.1198131, -0.1083392, -0.1506068, -7.431, 204.46, 43.414, 1.463934},
    from = "camInside", alike = "raiser", jackLook() },
  jar "pot5" { at = {-10, 0, 7.5}, shards = {"pot5_1", "pot5_2", "pot5_3", "pot5_4"}, from = "camInside" },
  jar "pot6" { at = {9.5, 0, 10}, shards = {"pot6_1", "pot6_2", "pot6_3", "pot6_4"}, from = "camInside" },
  jar "pot7" { at = {9, 0, 20.5}, shards = {"pot7_1", "pot7_2", "pot7_3"}, from = "camInside" },
  sandDrop "PParticlesSand" { at = {0, 26, 14}, width = 6 },
}

-- The gallery --------------------------------------------------------------------------------------------------------------

local top = liftTravel
local gallery = {
  -- On the left: the spinners under their cover, the fifth sign behind it, and the wheel of signs above.
  zoom "topLeftZoom" { at = {-7, top + 3, 30}, size = {8, 6, 3}, from = "camInside" },
  view "camTopLeft" { at = {-6.5, top + 5.4, 21.8}, look = {-6.5, top + 2.8, 32} },
  view "camShowRotation" { at = {-6, top + 9, 24}, look = {-6.5, top + 8, 36} },
  group { at = {-6.5, top, 32},
    block { size = {9, 5, 1}, color = "stone" },
    each(1, 7, function(i)
      return object("upS" .. i) { at = {(i - 4) * 1.15, 2.6, -0.6}, axis = "-z", from = "camTopLeft", touch = 0.1,
        disc { radius = 0.5, depth = 0.3, sides = 12, color = "bronze" },
        block { at = {0, 0.3, -0.32}, size = {0.14, 0.5, 0.06}, color = "turquoise" } }
    end),
    each(1, 7, function(i) return group { at = {(i - 4) * 1.15, 3.35, -0.55}, glyph { sign = "dot", size = 0.2, color = "trim" } } end),
    symbol(5, {0, 0.9, -0.8}, "camTopLeft"),
    object "puzzleCover" { at = {0, 2.2, -1.3}, slides = {0, 4, 0}, eased = true, box { size = {9.2, 3.8, 0.4}, color = "pale" } },
    object "rotator" { at = {0, 8, 2}, axis = "-z",
      disc { radius = 2.6, depth = 0.5, sides = 18, color = "stone" },
      each(1, 6, function(n)
        local a = (n - 1) * 60
        return object("sym" .. n) { at = {1.8 * sin(a), 1.8 * cos(a), -0.62}, glyph { sign = signs[n], size = 0.7, coat = 2, color = "trim" } }
      end) },
  },
  symbol(2, {-4, top + 1.2, 28.5}, "camTopLeft"),
  pillar { at = {-4, top, 28.5}, size = {1.4, 1.1, 1.4} },

  -- On the right: the chest, held up on the bracket of its holder, with the place of the jack under its front, the pump
  -- of the jack and the lever that draws the holder aside. The jack's plate meets the chest's bottom where the chest
  -- rests on the bracket, and the chest sits on its stand when it is all the way down. The chest's lug runs up the
  -- holder's post: while the jack has it up in the red, the chest is off the bracket and the lever, pulled, draws the
  -- holder aside, and once past half way the holder goes the rest of the way by itself.
  zoom "topChestZoom" { at = {6.5, top + 3, 30}, size = {8, 6, 4}, from = "camInside" },
  view "camTopChest" { at = {5.1, top + 9.6, 17.4}, look = {5.6, top + 3, 30} },
  block { at = {5, top, 30.7}, size = {3, 1.2, 1}, color = "stone" },
  socket "placeRaiserTop" { at = {5, top + 0.22, 29.3}, turn = {-90, 0, 0}, size = 1.3, from = "camTopChest" },
  object "empRaiserTop" { at = {5, top, 29.3},
    object "raiserTop" { slides = {0, 3.4, 0},
      block { at = {0, -3.4, 0}, size = {0.45, 3.4, 0.45}, color = "bronze" },
      group { at = {0, -0.3, 0}, jackLook() }, block { at = {0, 0.9, 0}, size = {1.3, 0.3, 1.2}, color = "bronze" } } },
  object "empChest" { at = {5, top, 30},
    object "chest" { slides = {0, 3.4, 0},
      block { at = {0, 1.2, 0}, size = {3.4, 2, 2.4}, color = "dark" },
      block { at = {2.3, 1.25, -0.6}, size = {1.2, 0.25, 0.4}, color = "dark" },
      symbol(1, {-0.95, 1.75, -1.2}, "camTopChest"),
      socket "slot" { at = {0.6, 1.75, -1.25}, size = 1, from = "camTopChest",
        object "placedKey" { at = {0, 0, -0.2}, key {} } },
      object "chestLid" { at = {0, 3.2, 1.2}, turns = {-100, 0, 0}, eased = true,
        block { at = {0, 0.2, -1.2}, size = {3.5, 0.4, 2.5}, color = "bronze" },
        -- The portal key and the first note hang under the lid, inside the closed chest, and come up with it.
        item "item_portalKey" { at = {0.8, -1, -1.2}, slides = {0, -1.2, 0}, pose = {0, 0, 0, -24.692, -342.953, -163.825, 25}, from = "camTopChest", portalKey {} },
        note "note1" { at = {-0.8, -0.25, -1.2}, turn = {90, 0, 0}, from = "camTopChest" } } } },
  object "empTopHolder" { at = {7.1, top, 30},
    object "topHolder" { slides = {3.8, 0, 0},
      block { size = {0.6, 5.9, 0.6}, color = "stone" },
      block { at = {0, 4.1, -0.06}, size = {0.62, 0.85, 0.62}, color = "trim" },
      block { at = {-0.75, 3.42, 0}, size = {1.5, 0.3, 0.9}, color = "stone" },
      -- The holder's board covers the chest's front, its sign and its key hole, until the holder is drawn aside.
      block { at = {-2.1, 3.55, -1.55}, size = {3.6, 2.35, 0.2}, color = "stone" },
      block { at = {-0.2, 5.6, -0.85}, size = {0.5, 0.3, 1.5}, color = "stone" },
      group { at = {-2.1, 4.7, -1.66}, turn = {0, 0, -90}, glyph { sign = "arrow", size = 1.2, coat = 2, color = "trim" } } } },
  -- The pump stands before the chest on its left, its handle swinging out to the left; its pipe runs to the jack's
  -- place.
  object "empTopP" { at = {3.1, top, 25.4}, turn = 180, pump("topP", "camTopChest") },
  tube { path = {{3.1, 0.25 + top, 26.1}, {3.1, 0.25 + top, 29.3}, {4.5, 0.25 + top, 29.3}}, radius = 0.2, color = "bronze" },
  object "empTopLever" { at = {8.6, top, 31.4},
    object "hole2" { box { size = {0.8, 0.1, 0.8}, color = "black" } },
    object "topLever" { turns = {-70, 0, 0}, turn = {35, 0, 0}, from = "camTopChest", lever { length = 2.6 } } },
  -- The chest's chart: the jack pumped up until the chest's lug is in the red, and then the lever pulled.
  group { at = {8.6, top, 25.2}, turn = 26,
    block { size = {2.6, 0.6, 0.8}, color = "stone" },
    group { at = {0, 2.1, -0.42}, mural { size = {2.4, 3.0}, depth = 0.1, face = "pale", border = "stone",
      patch { at = {0.05, 0.9, -0.05}, points = rectangle(1.0, 0.45), color = "dark" },
      patch { at = {0.7, 0.78, -0.05}, points = rectangle(0.32, 0.1), color = "dark" },
      patch { at = {0.92, 0.9, -0.05}, points = rectangle(0.14, 0.42), color = "trim" },
      stroke { at = {0, 0, -0.05}, points = {{0.05, 0.68}, {0.05, 0.15}}, width = 0.24, color = "gold" },
      group { at = {-0.65, 0.5, -0.05}, glyph { sign = "arrow", size = 0.5, coat = 2, color = "trim" } },
      stroke { at = {0, 0, -0.05}, points = {{0.1, -1.2}, {-0.1, -0.55}}, width = 0.12, color = "gold" },
      group { at = {-0.12, -0.5, -0.05}, glyph { sign = "dot", size = 0.35, color = "turquoise" } },
      group { at = {-0.65, -0.8, -0.05}, turn = {0, 0, 180}, glyph { sign = "arrow", size = 0.5, coat = 2, color = "trim" } },
      group { at = {0.6, -0.8, -0.05}, turn = {0, 0, -90}, glyph { sign = "arrow", size = 0.45, coat = 2, color = "trim" } } } } },
  jar "pot8" { at = {10, top, 34}, shards = {"pot8_1", "pot8_2", "pot8_3", "pot8_4"}, from = "camTopChest" },
  jar "pot9" { at = {-10, top, 28}, shards = {"pot9_1", "pot9_2", "pot9_3"}, from = "camTopLeft" },

  -- Ahead, the portal.
  zoom "climbPortal" { at = {0, top + 4, 38}, size = {6, 8, 3}, from = "camInside" },
  view "camPortalTop" { at = {0, top + 7, 23}, look = {0, top + 5, 40} },
  group { at = {0, top, 40},
    object "portalGate" { portalRing {},
      object "portal" { from = "camPortalTop", touch = {at = {0, 8.6, 0}, size = {9.2, 9.2, 1}} },
      lectern { at = {0, 2.4, -5}, size = {2.4, 2.4}, height = 2.4, slope = 42,
        socket "portalPlacement" { size = 2, corners = 6, sign = "portal", from = "camPortalTop", touch = 0.5 } },
      portalEnergy "portalEnergy" { at = {0, 8.6, 0} },
      group { at = {0, 2.4, -5}, turn = {42, 0, 0},
        portalKey "chestKeyPlaced" { at = {0, 0, -1.6}, slides = {0, 0, 1.3}, turns = {0, 0, 120}, eased = true } },
      view "camThroughPortal" { at = {0, 8.6, -8.5} } } },
  jar "pot10" { at = {-4, top, 38}, shards = {"pot10_1", "pot10_2", "pot10_3", "pot10_4"}, from = "camPortalTop" },
  jar "pot13" { at = {4, top, 38}, shards = {"pot13_1", "pot13_2", "pot13_3"}, from = "camPortalTop" },
  object "frame" { at = {0, top, 41} },
  object "hintRight" { at = {6, top, 30} },
}

local world = {
  horizon { at = {0, -3, 20}, floor = "sand", hills = 14, distance = 400, height = 55, dunes = true },
  pyramid { at = {-90, -3, 260}, size = {110, 70}, steps = 6 },
  pyramid { at = {120, -3, -240}, size = {80, 50}, steps = 5 },
}

group { court, hall, gallery, world }
