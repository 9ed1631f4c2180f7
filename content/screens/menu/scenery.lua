-- The island behind the menu, and the cameras that look at it.

local island, environment = import("kit/scenery")("screens/menu/island", "Island")

local function camera(name, position, rotation)
  return { name = name, tag = "MainCamera", position = position, rotation = rotation, components = { { type = "Camera" } } }
end

-- Both look straight at the portal, into which they fly. The menu shows the second.
local cameras = {
  camera("NearCamera", { 0, 21, -50 }, { 0, 0, 0 }),
  camera("SceneCamera", { 0, 21, -72 }, { 0, 0, 0 }),
}

return {
  environment = environment,
  objects = { island, table.unpack(cameras) },
  cameras = cameras,
  -- Out to sea, where nothing competes with the levels' pictures.
  gridCamera = camera("GridCamera", { 0, 14, 44 }, { -6, 0, 0 }),
}
