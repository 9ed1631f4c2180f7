-- The door to the second episode's secret level.

local style = import("screens/style")
local ui = import("screens/widgets")
local parts = import("screens/menu_parts")
local pattern = import("screens/secret_pattern")
local color = style.color

local pitch = 90

local toggles = ui.times(#pattern.on, function(index)
  return ui.image {
    name = "toggle" .. index - 1, picture = "rounded", at = pattern.place(index, pitch), size = pitch - 8, catchesPointer = true,
    components = {
      { type = "Toggle", onChange = "ToggleGrid.ButtonClicked" },
      { type = "ColorToggleExt", PressedColor = color.gold, NormalColor = color.ink },
    },
    ui.image { picture = "sparkle", size = 30, color = { color.cream, 0.3 } },
  }
end)

local overlay = parts.overlay(color.white)
local loading = parts.loading { active = false }

return {
  parts.canvas {
    name = "ToggleGrid",
    components = {
      { type = "Vellaro2SecretPuzzle", buttons = toggles, buttonPuzzleCorrect = pattern.on, screenOverlay = overlay, screenLoading = loading },
    },
    parts.nightSky(),
    parts.caption { text = "%gridTitle%", at = { 0, 410 }, size = { 580, 80 }, textSize = 56 },
    ui.rule { at = { 0, 354 }, color = color.gold },
    ui.panel { size = 604, table.unpack(toggles) },
    parts.caption { text = "%gridHint%", at = { 0, -390 }, size = { 540, 100 }, bold = false },
    parts.backButton { name = "back", onClick = "ToggleGrid.Back" },
    overlay,
    loading,
  },
}
