-- What the game can load by name, and which file describes it.

local screens = {
  MainMenu = "screens/main_menu",
  GameUI = "screens/game_ui",
  Ads = "screens/transition",
  Outro = "screens/outro",
  Vellaro2SecretPuzzle = "screens/toggle_grid",
  Testing = "screens/testing",
}

-- Each of these files returns a table of functions, one for each resource that it describes.
local resourceFiles = { "kit/effects", "screens/pictures", "screens/sketches", "screens/menu_pictures", "screens/services" }

local function levelFile(name)
  local id = name:match("^Level(%d+)$")
  return id and "levels/" .. id .. "/scene", tonumber(id or "")
end

local function sceneFile(name)
  local file = levelFile(name) or screens[name] or "screens/" .. name
  return exists(file) and file
end

local catalog = {}

function catalog.hasScene(name) return sceneFile(name) ~= false end

function catalog.scene(name)
  local file, id = sceneFile(name), select(2, levelFile(name))
  if not file then return nil end
  if id then return import("kit/level")(file, id) end
  return import(file)
end

function catalog.resource(name)
  for _, file in ipairs(resourceFiles) do
    local describe = exists(file) and import(file)[name]
    if describe then return describe() end
  end
end

return catalog
