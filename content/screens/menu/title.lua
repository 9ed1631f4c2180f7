-- What stands over the title's scenery, and the credits.

local style = import("screens/style")
local ui = import("screens/widgets")
local parts = import("screens/menu_parts")
local pattern = import("screens/secret_pattern")
local ornament = import("screens/menu/ornament")
local color, margin = style.color, style.margin

local logo = ui.group {
  anchor = "top", at = { 0, -70 }, size = { 600, 230 },
  parts.caption { text = "VELLARO", at = { 0, 30 }, size = { 600, 150 }, textSize = 112, wraps = false },
  ui.rule { at = { 0, -48 }, size = { 400, 20 }, color = color.gold },
  parts.caption { text = "%subtitle%", at = { 0, -90 }, size = { 520, 50 }, textSize = 36 },
  -- The one star that stirs leads to the third episode's secret level.
  ui.area {
    name = "runSecretLevel", at = { 268, 96 }, size = 72, onClick = "Menu.runSecretLevel",
    ui.image { picture = "sparkle", size = 36, color = color.gold, components = { { type = "ShowOff" } } },
  },
}

local playScreen = ui.group {
  name = "playScreen", fill = true,
  ui.image { picture = "veil", anchor = "top", stretch = "x", size = { 0, 480 }, color = { 0x1b2f6b, 0.35 } },
  ui.image { picture = "veil", anchor = "bottom", pivot = "top", rotation = 180, stretch = "x", size = { 0, 300 }, color = { color.night, 0.6 } },
  logo,
  ui.roundButton { name = "play", icon = "play", tone = "gold", anchor = "bottom", at = { 0, 48 }, size = 168, onClick = "Menu.play" },
  ui.roundButton { name = "credits", icon = "info", tone = "glass", anchor = "bottomLeft", at = { margin, margin }, onClick = "Menu.credits" },
  parts.banner {
    name = "moreGameFront", picture = "episode1", width = 164, anchor = "bottomRight", at = { -margin - 6, margin + 6 }, onClick = "Menu.moreGamesStart",
    parts.caption { text = "%moreGames%", anchor = "top", at = { 0, 36 }, size = { 170, 32 }, textSize = style.textSize.small },
  },
}

local emblem = ui.times(#pattern.on, function(index)
  return ui.image { picture = "disc", at = pattern.place(index, 26), size = 22, color = pattern.on[index] and color.gold or color.teal }
end)

local function credit(role, who)
  return ui.group {
    size = { style.buttonWidth, 84 },
    parts.caption { text = role, at = { 0, 24 }, size = { 520, 34 }, textSize = style.textSize.small, color = color.gold },
    parts.caption { text = who, at = { 0, -14 }, size = { 520, 44 }, textSize = 32, bold = false },
  }
end

local creditsScreen = ui.backdrop {
  name = "creditsScreen", active = false, color = { color.night, 0.93 }, components = { { type = "FadeInBackground" } },
  ui.column {
    gap = 18,
    ui.group {
      name = "CreditsTitle", size = { 520, 130 },
      parts.caption { text = "%credits%", anchor = "bottom", size = { 520, 90 }, textSize = 64 },
      -- Over the version label; for testers.
      ui.area { name = "resetAchievements", anchor = "topRight", size = { 100, 40 }, onClick = "Menu.resetAchievements" },
    },
    ui.rule { color = color.gold },
    credit("%creditsGame%", "Tamsel"),
    credit("%creditsLetters%", "Maren"),
    credit("%creditsGoat%", "%creditsAdmiral%"),
    ui.group {
      size = { style.buttonWidth, 270 },
      ornament { name = "leftSlider", at = { -170, 0 }, length = 250 },
      ornament { name = "rightSlider", at = { 170, 0 }, length = 250 },
      table.unpack(emblem),
    },
    ui.button { name = "openTamselHomepage", text = "%homepage%", icon = "link", onClick = "Menu.openTamselHomepage" },
    ui.button { name = "moreGamesCredits", text = "%moreGames%", icon = "games", onClick = "Menu.moreGamesCredits" },
  },
  parts.backButton { name = "creditsBack", onClick = "Menu.creditsBack" },
}

return { playScreen = playScreen, creditsScreen = creditsScreen }
