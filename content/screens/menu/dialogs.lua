-- The screens that open over the level grid.

local style = import("screens/style")
local ui = import("screens/widgets")
local parts = import("screens/menu_parts")
local color, icon = style.color, style.icon

local dialogs = {}

local function screen(o)
  return ui.backdrop(ui.with(o, { active = false, color = { color.night, 0.84 }, components = { { type = "FadeInBackground" } } }))
end

-- The speaker at its right end shows the state.
local function switch(name, symbol)
  return ui.button {
    name = name, text = "%" .. name .. "%", tone = "paper", icon = symbol, onClick = "Menu." .. name,
    ui.text { name = "Setting", text = icon.sound, anchor = "right", at = { -30, 1 }, size = 56, textSize = 44, align = "left", wraps = false, color = color.teal },
  }
end

local halfButton = { style.buttonWidth / 2 - 4, style.buttonHeight }

dialogs.options = screen {
  name = "optionsScreen",
  parts.dialog {
    title = "%options%", closeName = "optionsBack", onClose = "Menu.optionsBack",
    switch("optionsMusic", "music"),
    switch("optionsSound", "bell"),
    ui.group {
      size = { style.buttonWidth, style.buttonHeight },
      ui.button { name = "googlePlayLogin", text = "%signIn%", icon = "signIn", onClick = "Menu.googlePlayLogin" },
      ui.button { name = "showAchievements", text = "%achievementsTitle%", anchor = "left", size = halfButton, textSize = 26, tone = "gold", onClick = "Menu.showAchievements" },
      ui.button { name = "googlePlayLogout", text = "%signOut%", anchor = "right", size = halfButton, textSize = 26, onClick = "Menu.googlePlayLogout" },
    },
    ui.button { name = "eraseWarning", text = "%eraseProgress%", icon = "trash", tone = "rust", onClick = "Menu.eraseWarning" },
    ui.text { text = "%moreGames%", size = { style.buttonWidth, 56 }, align = "bottom", bold = true },
    parts.banner { name = "adImage", picture = "episode3", width = style.buttonWidth - 10, onClick = "Menu.moreGamesMenu" },
  },
}

dialogs.continue = screen {
  name = "continueScreen",
  parts.dialog {
    title = "%continueTitle%", closeName = "continueBack", onClose = "Menu.continueBack",
    parts.message("%continueMessage%", 100),
    ui.button { name = "continueLevel", text = "%continue%", icon = "play", tone = "gold", onClick = "Menu.continueLevel" },
    ui.button { name = "startOver", text = "%startOver%", icon = "replay", onClick = "Menu.startOver" },
  },
}

dialogs.eraseWarning = screen {
  -- It takes the place of the options, whose background is already there.
  name = "eraseWarningScreen", components = {},
  parts.dialog {
    title = "%eraseTitle%",
    ui.icon { icon = "warning", textSize = 72, size = 100, color = color.rust },
    parts.message("%eraseMessage%", 190),
    ui.button { name = "eraseWarningBack", text = "%eraseKeep%", onClick = "Menu.eraseWarningBack" },
    ui.button { name = "eraseWarningConfirm", text = "%eraseConfirm%", tone = "rust", onClick = "Menu.eraseWarningConfirm" },
  },
}

local numbersPerRow, numberPitch = 7, { 82, 66 }

-- A finger can slide along the numbers to leaf through the notes.
local numbers = ui.times(20, function(place)
  local column, row = (place - 1) % numbersPerRow, (place - 1) // numbersPerRow
  return ui.image {
    name = "notesOfLevel" .. place, picture = "rounded", color = color.teal, size = numberPitch,
    at = { (column - (numbersPerRow - 1) / 2) * numberPitch[1], (1 - row) * numberPitch[2] },
    components = { { type = "ResponsiveButton", fnCallbacks = { "Menu.allNotesSelectLevel", place - 1 } } },
    ui.text { name = "Text", text = tostring(place), fill = true, bold = true, catchesPointer = true },
  }
end)

local cards = ui.times(3, function(note) return ui.noteCard { name = "note" .. note, size = { 600, 290 } } end)

dialogs.notes = screen {
  name = "allNotesScreen", color = color.ink,
  parts.caption { text = "%allNotes%", anchor = "top", at = { 0, -22 }, size = { 380, 80 }, textSize = 56 },
  parts.backButton { name = "allNotesBack", onClick = "Menu.allNotesBack" },
  ui.column { at = { 0, -52 }, gap = 14, cards[1], cards[2], cards[3], ui.card { size = { 604, 222 }, table.unpack(numbers) } },
}
dialogs.notesComponent = { type = "NotesScreen", allNotesLevelButtons = numbers, allNotesArray = cards }

return dialogs
