-- The last page of the campaign.

local style = import("screens/style")
local ui = import("screens/widgets")
local parts = import("screens/menu_parts")
local color = style.color

local function episode(index)
  return parts.banner {
    name = "moreGames" .. index, picture = "episode" .. index + 1, width = 280, onClick = { "Outro.moreGames", index },
    parts.caption { text = "%episode" .. index + 1 .. "%", anchor = "bottom", at = { 0, -48 }, size = { 280, 40 }, textSize = 28 },
  }
end

local overlay = parts.overlay(color.white)

return {
  parts.canvas {
    name = "Outro", components = { { type = "Outro", screenOverlay = overlay } },
    parts.nightSky(),
    ui.column {
      gap = 22,
      parts.caption { text = "%outroTitle%", size = { 580, 110 }, textSize = 84 },
      ui.rule { color = color.gold },
      parts.banner { picture = "farSide", width = 580 },
      parts.caption { text = "%outroMessage%", size = { 560, 170 }, bold = false, textSize = 32 },
      parts.caption { text = "%outroMore%", size = { 560, 50 }, color = color.gold, textSize = 34 },
      ui.row { size = { 580, 144 }, pitch = 300, episode(0), episode(1) },
      ui.group { size = 56 },
      ui.button { name = "continueToMenu", text = "%continue%", tone = "gold", onClick = "Outro.continueToMenu" },
    },
    overlay,
  },
}
