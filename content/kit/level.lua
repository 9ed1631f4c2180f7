-- A level's whole scene: its scenery under the object tagged "Level", and the player's camera.

return function(file, id)
  local records = {}
  local root, environment = import("kit/scenery")(file, "Level", records)
  root.tag = "Level"
  table.insert(root.components, { type = "LevelContainer", levelId = id, instances = records })
  return { environment = environment, root, import("kit/rig")() }
end
