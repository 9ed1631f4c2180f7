-- The beams, on the roofs either side of the court. An emitter powered by its keys shines across the court; aimed at the
-- crystal on the far roof, at three tenths of its lever's way, the crystal passes the beam back to the receiver on the
-- emitter's own side. A receiver's lever turns it onto its stops: the left one onto the crystal by the laser door at
-- the middle, both onto the crystals before the portal door at the top.

local W, roof, height = court.halfWidth, court.roof, court.wallHeight
local beamHeight = roof + 3.5
local function degrees(dx, dz) return math.deg(math.atan(dx, dz)) end

-- Where the parts stand, in the world.
local emitterAt = { left = {-W - 2, roof + 0.8, 4}, right = {W + 2, roof + 0.8, 4} }
local receiverAt = { left = {-W - 2, roof + 0.8, -12}, right = {W + 2, roof + 0.8, -12} }
local crystalAt = { left = {-W - 2, roof + 0.8, 24}, right = {W + 2, roof + 0.8, 24} }
local doorCrystalAt = {W - 0.9, 6.5, doorZ.middle - 6.6}
local floorCrystalX = 6

-- The receivers' beams fall at the pitch that takes the left one down onto the crystal by the laser door.
local function flat(a, b) return math.sqrt((b[1] - a[1]) ^ 2 + (b[3] - a[3]) ^ 2) end
local fall = math.deg(math.atan(beamHeight - doorCrystalAt[2], flat({receiverAt.left[1], 0, receiverAt.left[3]}, doorCrystalAt)))
local floorAt = { left = {-floorCrystalX, 0, 32}, right = {floorCrystalX, 0, 32} }
local floorCrystalHeight = beamHeight - flat(receiverAt.left, floorAt.left) * math.tan(math.rad(fall))

local function toward(from, to) return degrees(to[1] - from[1], to[3] - from[3]) end

-- A stone pedestal on the roof, topped at the beam's height.
local function pedestal(size)
  return { block { at = {0, 0, 0}, size = {size, 2.2, size}, color = "stone", top = "snow" },
           cylinder { at = {0, 1.1, 0}, radius = size * 0.32, height = 1, sides = 10, color = "pale" } }
end

-- A receiver's groove with its stops, down the back of its console: the lever runs `travel` down it. `marks` are the
-- values of the stops, and `signs` the signs of the doors that some of them open.
local travel = 3
local function slot(marks, signs)
  return group {
    track { at = {0, 0, 0}, to = {0, -travel}, stops = 2, width = 0.22 },
    each(marks, function(m) return group { at = {0, -travel * m, 0}, patch { points = regular(10, 0.42), color = "gold", glow = 0.35 } } end),
    each(signs, function(s)
      return group { at = {0.85, -travel * s[1], -0.02}, glyph { sign = s[2], size = 0.7, color = "gold", glow = 0.6 } }
    end),
  }
end

-- An emitter's groove, whose knob rests wherever it is let go: a ruler of tenths down its left side, which the needle on
-- the knob points at. Where the knob must rest for the beam to meet the crystal, within a twentieth of three tenths of
-- the way down, a red bracket holds the ruler, and beside it stands the crystal in its red ring, as on the far roof.
-- Its knob runs farther than a receiver's, so that from the emitter's viewpoint it keeps up with the finger: the
-- needle is then dragged down as far as the finger goes, and the bracket is as far below it as the finger must go.
local aim, aimReach = 0.3, 0.05
local aimTravel = 3.5
local function aimRuler()
  local top, bottom, middle = -aimTravel * (aim - aimReach), -aimTravel * (aim + aimReach), -aimTravel * aim
  return group {
    track { to = {0, -aimTravel}, stops = 2, width = 0.22 },
    each(0, 10, function(i)
      local y, long = -aimTravel * i / 10, i % 5 == 0
      return stroke { points = {{-0.56, y}, {long and -0.92 or -0.78, y}}, width = 0.06, color = "ink" }
    end),
    stroke { points = {{-0.52, top}, {-1.12, top}, {-1.12, bottom}, {-0.52, bottom}}, width = 0.09, coat = 3, color = "red", glow = 0.5 },
    group { at = {-1.62, middle, 0},
      disc { radius = 0.36, hole = 0.27, depth = 0.08, sides = 16, color = "red", glow = 0.3 },
      gem { at = {0, 0, -0.1}, size = 0.34, turn = {90, 0, 0}, color = "ice", glow = 0.5 } },
  }
end

-- The knob's needle: flat against the console, so that it reads the ruler true from any side.
local function needle()
  return plate { at = {0, 0, 0.14}, points = {{-0.3, 0.09}, {-0.86, 0.09}, {-1.1, 0}, {-0.86, -0.09}, {-0.3, -0.09}}, depth = 0.04, bevel = 0, color = "gold" }
end

local function turned(yaw, v) return space.rotate(space.rotation {0, yaw, 0}, v) end

-- The console beside an emitter or a receiver, on its left as its viewer sees it: the lever on its back, and the locks.
-- An emitter's is widened to its left, for the ruler.
local consoleAt = {-3, 0, -0.8}
local function consoleBlock(widened)
  local more = widened or 0
  return block { at = space.add(consoleAt, {-more / 2, 0, 0}), size = {3.4 + more, 4.8, 1.4}, color = "stone", top = "snow" }
end
local function onConsole(x, y) return {consoleAt[1] + x, y, consoleAt[3] - 0.72} end

-- An emitter: its pedestal, its sphere that the lever turns, the shutter that its keys open, its locks on the console.
local function emitter(side, o)
  local at = emitterAt[side]
  local aim = toward(at, crystalAt[o.across])
  local sweep = o.sweep
  local lockAt = function(i) return onConsole(0.6, 2.45 + (i - 1) * 1.5) end
  return {
    object(o.holderParent) {
      object(o.holder) { at = at, turn = aim,
        pedestal(3.2), consoleBlock(1.2),
        group { at = onConsole(-0.7, 4.2), aimRuler() },
        -- Under the locks, as beside the doors: a tap on a filled socket gives its key back.
        group { at = onConsole(0.6, 1.3), scale = 0.7, keyBack() },
        object(o.sphere) { at = {0, beamHeight - at[2], 0}, turn = -0.3 * sweep, turns = {0, sweep, 0},
          ball { radius = 0.8, sides = 12, color = "gold", glow = 0.3 },
          cylinder { at = {0, 0, 0.4}, turn = {90, 0, 0}, radius = 0.32, height = 1.2, sides = 8, color = "bronze" },
          beam(o.beam) { turn = -90, color = "red" } },
        slider(o.lever) { at = space.add(onConsole(-0.7, 4.2), {0, 0, -0.18}), size = 0.9, depth = 0.3, slides = {0, -aimTravel, 0}, from = o.camera, touch = 0.3,
          needle() },
        each(o.locks, function(name, i)
          return socket(name) { at = lockAt(i), size = 1.1, corners = 10, from = o.camera, touch = 0.2 }
        end),
      },
    },
    group { at = at, turn = aim,
      each(o.keys, function(name, i) return insertedKey(name) { at = space.add(lockAt(i), {0, 0, -0.12}), scale = 0.55 } end),
      object(o.handle) { at = {0, beamHeight - at[2] - 0.1, 0}, slides = {0, -2.3, 0}, eased = true,
        cylinder { at = {0, -1.1, 0}, radius = 1.25, height = 2.2, sides = 12, color = "dark", tone = 1.2 } } },
    view(o.camera) { at = space.add(at, turned(aim, {-2, 7, -11})), look = space.add(at, turned(aim, {-2, 2.4, 10})) },
    zoom(o.zoom) { at = space.add(at, {0, 2, 0}), size = {5, 6, 5}, from = o.from },
  }
end

-- A crystal on a stand, that takes a beam and passes it on towards `to`.
local function crystal(name, at, from, to, beamName)
  local out = toward(at, to)
  return group { at = at, pedestal(2.6),
    object(name) { at = {0, beamHeight - at[2], 0}, turn = toward(at, from), solid = true,
      gem { size = 2.6, color = "ice", glow = 0.5 },
      disc { at = {0, 0, 0.2}, radius = 2.2, depth = 0.3, color = "bronze" },
      -- Ringed in the red of the emitters' aim marks: what an emitter aims at.
      disc { at = {0, 0, 0.62}, radius = 2.3, hole = 1.8, depth = 0.12, sides = 16, color = "red", glow = 0.3 },
      beam(beamName) { turn = {0, out - toward(at, from) - 90, 0}, color = "red" } } }
end

-- The yaw between evenly spread stops, from the first at 0 to the last at 1.
local function stopAngle(stops, t)
  local spans = #stops - 1
  local i = math.min(spans, math.floor(t * spans) + 1)
  return lerp(stops[i], stops[i + 1], t * spans - (i - 1))
end

-- A receiver: the head that its lever turns, on a post, and beside it the console with its lever.
local function receiver(side, o)
  local at = receiverAt[side]
  local face = o.face
  return {
    group { at = at, pedestal(2.8) },
    object(o.head) { at = space.add(at, {0, beamHeight - at[2], 0}), turn = o.stops[1], solid = true, frames = 96,
      motion = function(t) return space.zero, {0, stopAngle(o.stops, t) - o.stops[1], 0} end,
      ball { radius = 1, sides = 12, color = "ice", glow = 0.4 },
      disc { at = {0, 0, 0.5}, radius = 1.1, hole = 0.7, depth = 0.3, color = "bronze" },
      beam(o.beam) { turn = {0, -90, -fall}, color = "red" } },
    object(o.parent) { at = at, turn = face,
      object(o.box) {
        consoleBlock(),
        group { at = onConsole(0, 4.2), slot(o.marks, o.signs) },
        slider(o.lever) { at = space.add(onConsole(0, 4.2), {0, 0, -0.18}), size = 0.9, slides = {0, -travel, 0}, from = o.camera, touch = 0.3 } } },
    view(o.camera) { at = space.add(at, turned(face, {-0.4, 7, -11})), look = space.add(at, turned(face, {0, -1, 12})) },
    zoom(o.zoom) { at = space.add(at, turned(face, {-1.5, 2.5, -0.8})), size = {6, 6, 4}, from = o.from },
  }
end

emitter("left", { across = "right", sweep = 100, holderParent = "empLaserLeft", holder = "laserLeftHolder", sphere = "laserLeftSphere",
  beam = "laserBeamLeft", lever = "leverLaserLeft", locks = {"leftLaserPlacement1", "leftLaserPlacement2"},
  keys = {"keyPlacedLaserLeft1", "keyPlacedLaserLeft2"}, handle = "doorLaserLeftHandle", camera = "camLeftLaser",
  zoom = "leftTopLaserZoom", from = "camLaddersLeftVia3" })
emitter("right", { across = "left", sweep = -100, holderParent = "empLaserRight", holder = "laserRightHolder", sphere = "laserRightSphere",
  beam = "laserBeamRight", lever = "leverLaserRight", locks = {"rightLaserPlacement1"},
  keys = {"keyPlacedLaserRight"}, handle = "doorLaserRightHandle", camera = "camRightLaser",
  zoom = "rightTopLaserZoom", from = "camLaddersRightVia3" })

crystal("laserReciverTopRight", crystalAt.right, emitterAt.left, receiverAt.left, "laserBeamRightTop")
crystal("laserReciverTopLeft", crystalAt.left, emitterAt.right, receiverAt.right, "laserBeamLeftTop")

-- The left receiver's stops: nothing, the laser door's crystal and the floor's; the right one's: nothing and the floor.
-- At rest they shine onto the near ends of the far side walls.
local leftDoor, leftFloor = toward(receiverAt.left, doorCrystalAt), toward(receiverAt.left, floorAt.left)
receiver("left", { head = "laserReciverLeft", beam = "laserBeamLeftMiddle", stops = {100, leftDoor, leftFloor},
  face = 46, parent = "empLeftControler", box = "leftControlerBox", lever = "leverReciverLeft", marks = {0, 0.5, 1},
  signs = {{0.5, "eye"}, {1, "portal"}},
  camera = "camLaserLeftControl", zoom = "leftTopReciverZoom", from = "camLaddersLeftVia3" })
local rightFloor = toward(receiverAt.right, floorAt.right)
receiver("right", { head = "laserReciverRight", beam = "laserBeamRightMiddle", stops = {-95, rightFloor},
  face = -46, parent = "empRightControler", box = "rightControlerBox", lever = "leverReciverRight", marks = {0, 1},
  signs = {{1, "portal"}},
  camera = "camLaserRightControl", zoom = "rightTopReciverZoom", from = "camLaddersRightVia3" })

-- The laser door's crystal, on the wall beside it.
object "laserHiter3" { at = doorCrystalAt, turn = -90,
  block { at = {0, 0, 0.5}, size = {2, 2.6, 1}, color = "stone" },
  gem "doorReciver" { at = {0, 0, -0.5}, size = 1.6, color = "ice", glow = 0.5, solid = true },
  glyph { at = {0, 2.2, -0.05}, sign = "eye", size = 1.3, color = "gold", glow = 0.4 } }

-- The floor's crystals rise out of their pits when the laser door first opens, once their hatches have slid aside.
each({{"laserHiter4", "floorReciver1", "hiderLeft", -1}, {"laserHiter5", "floorReciver2", "hiderRight", 1}}, function(p)
  local name, crystalName, hatch, side = table.unpack(p)
  local at = floorAt[side < 0 and "left" or "right"]
  return {
    object(name) { at = {at[1], -floorCrystalHeight - 0.4, at[3]}, slides = {0, floorCrystalHeight + 0.4, 0}, eased = true,
      cylinder { radius = 1, height = floorCrystalHeight - 1, sides = 10, color = "pale" },
      gem(crystalName) { at = {0, floorCrystalHeight, 0}, size = 1.8, color = "ice", glow = 0.5, solid = true } },
    group { at = at, patch { at = {0, 0.04, 0}, turn = {90, 0, 0}, points = regular(12, 1.9), color = "black" } },
    object(hatch) { at = {at[1], 0.08, at[3]}, slides = {side * 4, 0, 0}, eased = true, solid = true,
      box { size = {3.8, 0.16, 3.8}, bevel = 0.05, color = "bronze" }, glyph { at = {0, 0.1, 0}, turn = {90, 0, 0}, sign = "portal", size = 2, color = "trim" } },
  }
end)

-- Where the beams stop when they meet nothing: the parapets of the roofs.
each({{"laserHitter2", -1}, {"laserHitter", 1}}, function(p)
  return object(p[1]) { at = {p[2] * (W + 21.5), roof, 8}, solid = true,
    box { at = {0, 4, 0}, size = {1.6, 8, court.far - court.near}, color = "stone", top = "snow" } }
end)

-- What the action cameras watch: the laser door, and the portal door.
view "camLaserLeftControlAction" { at = {-4, 9, -6}, look = {W, 6, doorZ.middle} }
view "camLaserLeftControlActionMain" { at = {-6, 11, 6}, look = {0, 6, court.far} }
view "camLaserRightControlAction" { at = {6, 11, 6}, look = {0, 6, court.far} }
