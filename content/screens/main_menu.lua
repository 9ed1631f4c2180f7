-- The main menu: the scenery, the screens over it, and the components that tie them together.

local style = import("screens/style")
local parts = import("screens/menu_parts")
local scenery = import("screens/menu/scenery")
local title = import("screens/menu/title")
local grid = import("screens/menu/level_grid")
local dialogs = import("screens/menu/dialogs")

local overlay = parts.overlay(style.color.night)

-- The title's cameras are off behind the grid, so it brings its own.
local levelScreen = { name = "levelScreen", active = false, scenery.gridCamera, parts.canvas { depth = 1, grid.screen } }

local menu = {
  name = "Menu",
  components = {
    { type = "MusicReferences" },
    dialogs.notesComponent,
    {
      type = "Menu", grid = "LevelGrid", cameras = scenery.cameras, screenOverlay = overlay,
      playScreen = title.playScreen, creditsScreen = title.creditsScreen, levelScreen = levelScreen,
      optionsScreen = dialogs.options, allNotesScreen = dialogs.notes, continueScreen = dialogs.continue,
      eraseWarningScreen = dialogs.eraseWarning,
      musicSetting = "optionsMusic/Setting", soundSetting = "optionsSound/Setting",
      googlePlayButton = "googlePlayLogin", googlePlayButtonLogout = "googlePlayLogout", achievementsButton = "showAchievements",
      moreGameFront = "moreGameFront", moreGameEnd = "moreGameEnd", adImage = "adImage",
    },
    {
      type = "SliderEntrance", leftSlider = "leftSlider", rightSlider = "rightSlider",
      leftSliderFull = "leftSliderFull", rightSliderFull = "rightSliderFull",
    },
  },
  { name = "LevelGrid", components = { grid.component } },
  levelScreen,
  parts.canvas {
    depth = 2,
    title.playScreen, title.creditsScreen, dialogs.options, dialogs.notes, dialogs.continue, dialogs.eraseWarning, overlay,
  },
}

return {
  environment = scenery.environment,
  menu,
  { name = "Scenery", components = { { type = "MainMenuV4", menu = menu } }, table.unpack(scenery.objects) },
}
