-- The screens of the desktop's services (platform/services/). Their code finds the named objects and fills them in.

local style = import("screens/style")
local ui = import("screens/widgets")
local color, textSize = style.color, style.textSize

-- Above every screen of the game's own.
local depth = 100
local close = "ServiceScreen.close"

local services = {}

function services.Achievements()
  return ui.canvas { name = "Achievements", depth = depth,
    ui.backdrop { onClick = close },
    ui.panel { size = { style.panelWidth, 1180 },
      ui.title { text = "%achievementsTitle%", at = { 0, -32 } },
      ui.text { name = "tally", anchor = "top", at = { 0, -100 }, size = { 200, 36 }, color = color.sepia, bold = true },
      ui.rule { anchor = "top", at = { 0, -146 } },
      ui.group { name = "achievementList", anchor = "top", at = { 0, -176 }, stretch = "x", size = { -64, 0 } },
      ui.closeButton { name = "close", onClick = close },
    },
  }
end

local function achievementRow(look)
  return ui.group { name = look.name, anchor = "top", stretch = "x", size = { 0, 97 },
    ui.card { fill = { 0, 3, 0, 3 }, alpha = look.cardAlpha },
    ui.image { picture = look.medal, anchor = "left", at = { 12, 0 }, size = 72,
      ui.text { name = "icon", fill = true, textSize = 30, color = look.ink, wraps = false },
    },
    ui.text { name = "title", fill = { 98, 46, 56, 12 }, align = "left", textSize = 28, color = look.ink, bold = true },
    ui.text { name = "description", fill = { 98, 14, 56, 52 }, align = "left", textSize = 22, color = look.softInk },
    ui.icon { icon = look.mark, anchor = "right", at = { -14, 0 }, textSize = 26, color = look.markColor },
  }
end

function services.UnlockedAchievement()
  return achievementRow {
    name = "unlocked", medal = "roundGold", ink = color.ink, softInk = color.sepia, mark = "check", markColor = color.teal,
  }
end

function services.LockedAchievement()
  return achievementRow {
    name = "locked", medal = "roundPaper", ink = color.inkSoft, softInk = color.inkSoft, mark = "lock",
    markColor = { color.inkSoft, 0.6 }, cardAlpha = 0.45,
  }
end

function services.RewardedVideo()
  return ui.canvas { name = "RewardedVideo", depth = depth,
    ui.backdrop { color = color.night },
    ui.image { picture = "glow", size = 1100, color = { color.teal, 0.55 } },
    ui.panel { size = { style.panelWidth, 700 },
      ui.title { text = "%videoTitle%" },
      ui.rule { anchor = "top", at = { 0, -124 } },
      ui.image { picture = "roundGold", at = { 0, 80 }, size = 200,
        ui.text { name = "countdown", fill = true, textSize = 104, bold = true },
      },
      ui.text { text = "%videoMessage%", at = { 0, -72 }, size = { style.buttonWidth, 44 } },
      ui.image { at = { 0, -136 }, size = { style.buttonWidth - 40, 12 }, color = color.parchmentDark,
        ui.image { name = "progress", anchorMin = { 0, 0 }, anchorMax = { 0, 1 }, color = color.teal },
      },
      ui.button { name = "skip", text = "%videoSkip%", tone = "paper", anchor = "bottom", at = { 0, 52 }, onClick = close },
    },
  }
end

return services
