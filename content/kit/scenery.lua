-- Runs a file that is written in the kit's words. Gives the description of one object that holds all of it, and the
-- environment of its theme. The file's records are added to `records`, if given.

local words = import "kit/words"
for _, file in ipairs { "node", "themes", "shapes", "clues", "nature", "architecture", "mechanisms", "props", "views" } do
  import("kit/" .. file)
end

return function(file, rootName, records)
  local globals = setmetatable({}, { __index = words })
  -- Runs another file of the same scene, which shares its globals.
  function globals.include(path) return import(path, globals) end
  globals.include(file)

  local root, low, high = import("kit/compile")(words.object(rootName) { words.looseNodes() }, records)
  local environment = words.environment
  environment.shadowMin, environment.shadowMax = environment.shadowMin or low, environment.shadowMax or high
  return root, environment
end
