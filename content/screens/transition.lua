-- Seen for a moment between the menu and a level, and for longer when it asks for a rating.

local style = import("screens/style")
local ui = import("screens/widgets")
local parts = import("screens/menu_parts")

local stars = ui.times(5, function(star)
  return ui.icon { icon = "star", textSize = 60, color = style.color.gold, components = { { type = "ShowOff", direction = star % 2 * 2 - 1 } } }
end)

local prompt = ui.group {
  name = "rateNowScreen", fill = true,
  parts.nightSky(),
  parts.dialog {
    title = "%rateTitle%",
    ui.row { size = { style.buttonWidth, 90 }, pitch = 84, table.unpack(stars) },
    parts.message("%rateMessage%", 150),
    ui.button { name = "rateNow", text = "%rateNow%", tone = "gold", onClick = "Transition.rateNow" },
    ui.button { name = "skip", text = "%rateLater%", tone = "paper", onClick = "Transition.skip" },
  },
}

return {
  parts.canvas {
    name = "Transition", components = { { type = "ShowAdAndLoadLevel", rateNowScreen = prompt } },
    -- White, as the scene before it has faded to.
    ui.image { fill = true, color = style.color.white },
    parts.loading {},
    prompt,
  },
}
