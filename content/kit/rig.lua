-- The camera of a level, with the scene driver and all that it carries: `import("kit/rig")()`.
-- The developer's switches go in as a table: `import("kit/rig") { drawDebugItems = true }`.

local QUAD_DISTANCE, QUAD_SIZE, QUAD_THICKNESS = 6, 40, 0.0002
local SLOTS = 6
local NEAR, FAR = 0.3, 3000

-- The driver moves each anchor behind its slot of the interface.
local function anchors(name, active)
  local group, slots = { name = name, active = active }, {}
  for i = 1, SLOTS do
    slots[i] = { name = name .. "Slot" .. i, layer = "ItemSlot", position = {0, 0, QUAD_DISTANCE} }
    group[i] = slots[i]
  end
  return group, slots
end

return function(switches)
  switches = switches or {}
  local itemsGame, slots = anchors("ItemsGame", true)
  local itemsWalkthrough, slotsWalkthrough = anchors("ItemsWalkthrough", false)

  -- Its front face is the plane on which drags are measured.
  local screenQuad = {
    name = "ScreenQuad", layer = "ScreenQuad", position = {0, 0, QUAD_DISTANCE}, scale = QUAD_SIZE,
    components = {
      { type = "Collider", shape = "box", center = {0, 0, QUAD_THICKNESS / 2}, size = {1, 1, QUAD_THICKNESS} },
    },
  }

  -- It draws after the interface, so that items lie on top of their slots.
  local itemCamera = {
    name = "ItemCamera",
    components = {
      { type = "Camera", depth = 2, near = NEAR, far = FAR, clears = false, only = {"Item", "Note"} },
    },
  }

  return {
    name = "SceneCamera", tag = "MainCamera",
    components = {
      { type = "Camera", depth = 0, near = NEAR, far = FAR, without = {"Item", "Note"} },
      { type = "AudioListener" },
      { type = "SceneDriver", screenQuad = screenQuad, itemCamera = itemCamera,
        itemsGame = itemsGame, slots = slots,
        itemsWalkthrough = itemsWalkthrough, slotsWalkthrough = slotsWalkthrough,
        fakeFocusMaterial = { name = "FakeFocus", shader = "Glow", _Color = {0xFFE9A0, 0.5} },
        drawDebugLevelSelect = switches.drawDebugLevelSelect, drawDebugItems = switches.drawDebugItems,
        debugFlyMode = switches.debugFlyMode },
    },
    screenQuad, itemCamera, itemsGame, itemsWalkthrough,
  }
end
