-- The headland, with its trees, rocks and sea stacks.

local trees = {
  {-36, -34, 26}, {34, -36, 28}, {-50, -12, 24}, {46, -8, 30}, {-56, 40, 28}, {56, 40, 27}, {-52, 76, 30}, {52, 78, 30}, {-40, 100, 24}, {40, 102, 26},
  {-19, 108, 20}, {20, 110, 22}, {-54, 14, 22}, {55, 14, 24}, {-24, -62, 20}, {26, -60, 22}, {-46, 46, 20}, {46, 48, 21}, {36, 12, 20},
}

-- Spread evenly round the island's rim, from that far out.
local function around(index, count, reach)
  local angle = 360 * (index + 0.4) / count
  local x, z = sin(angle), cos(angle)
  local out = reach * (x ^ 4 + z ^ 4) ^ -0.25
  return {x * out * 66, 0, 22 + z * out * 98}
end

-- The level's object table has these, but the script makes no use of them.
local idle = [[
  PillarGateL Puzzle1Zoom Puzzle2Zoom SliderZoom SupportInHut camAportalKey camAportalKeyCinematic camBisland
  camBpuzzle camCisland camCpuzzle camCwinch camDb camDc camDisland camDwinch camHut camPuzzle1 camPuzzle2 camSlider
  camSliderCinema viaAB1 viaAB2 viaAB3 viaAB4 viaAC1 viaAC2 viaAC3 viaBA1 viaBA2 viaBA3 viaBA4 viaBD1 viaBD2 viaBD3
  viaCA1 viaCA2 viaCA3 viaCD1 viaCD2 viaDB1 viaDB2 viaDB3 viaDC1 viaDC2 viaDC3 viaLaserL1 viaLaserL2 viaLaserL3
  viaLaserR1 viaLaserR2 viaLaserR3 zoomAisland1 zoomAisland2 zoomAportalKey zoomBisland1 zoomBisland2 zoomBpuzzle
  zoomCisland1 zoomCisland2 zoomCpuzzle zoomCwinch zoomDb zoomDc zoomDisland1 zoomDisland2 zoomDwinch zoomLaserL
  zoomLaserR
]]

local function idleObjects()
  local made = {
    object "pillarFrameD" { object "pillarD" { object "pillarCrystalD" {} } },
    object "standD" { object "frameD" { object "wheelD" { object "leverWheelD" { object "leverWheelD" {} } } } },
    object "SlidderWall" { object "puzzle3" { each(1, 4, function(i) return object("puzzle3slider" .. i) {} end) } },
  }
  for name in idle:gmatch("%S+") do
    -- No player stands at the unused views: they keep camMain's place, so that no check counts a place nobody sees.
    made[#made + 1] = name:find("^cam") and view(name) { at = {0, 9.5, -64}, look = {0, 10, 0} } or object(name) {}
  end
  return made
end

land = {
  horizon { at = {0, -20, 30}, height = 80, hills = 10, distance = 560 },
  island "Plane" { at = {0, 0, 22}, size = {132, 196}, depth = 22, squareness = 4, touch = { at = {0, -1, 0}, size = {126, 2, 190} } },
  -- Those behind the hall's wall are seen only from afar, over the courts' walls, and have fewer faces.
  each(trees, function(p, i)
    return tree(("Tree%02d"):format(i)) { at = {p[1], 0, p[2]}, height = p[3], kind = i % 3 == 0 and "cypress" or "round", detail = p[2] > 30 and 0 or 1 }
  end),
  each(1, 31, function(i)
    return boulder(("Rock%02d"):format(i)) { at = around(i, 31, 0.93), size = {random(4, 8), random(3, 7), random(4, 7)}, top = "moss" }
  end),
  boulder "Rock_M01" { at = {-12, 0, -50}, size = {4, 3, 3.5}, top = "moss" },
  -- They stop the beam, as the wall and the ground do.
  each(1, 21, function(i)
    local at = space.add(around(i, 21, 1.45 + i * 7 % 5 * 0.22), {0, -22, 0})
    return crag(("Cliff%02d"):format(i)) { at = at, size = {random(18, 34), random(28, 58), random(18, 30)}, touch = "mesh" }
  end),
  idleObjects(),
}
