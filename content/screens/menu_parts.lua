-- What the screens outside the levels share.

local style = import("screens/style")
local ui = import("screens/widgets")
local color = style.color

local parts = {}

function parts.canvas(o)
  return ui.canvas(ui.with({ components = { { type = "TallScreenFit" }, table.unpack(o.components or {}) } }, o))
end

-- For the fades. It lets presses through, so that a screen answers from its first frame.
function parts.overlay(tint) return ui.image { name = "screenOverlay", fill = true, color = tint } end

function parts.loading(o)
  return ui.image(ui.with(o, { name = "Loading", picture = "spinner", size = 96, color = color.teal, components = { { type = "Spinner" } } }))
end

-- A starry dusk, for the screens that have no scenery.
function parts.nightSky()
  local stars = ui.times(60, function(star)
    return ui.image { picture = "sparkle", anchor = { star * 0.618 % 1, star * star * 0.137 % 1 }, size = 6 + star % 4 * 4, color = { color.cream, 0.15 + star % 3 * 0.15 } }
  end)
  return ui.image { fill = true, color = color.teal, ui.image { picture = "veil", fill = true, color = color.night }, table.unpack(stars) }
end

-- Words that stand on scenery or on the night sky.
function parts.caption(o) return ui.text(ui.with(o, { color = color.cream, bold = true, shadow = true })) end

function parts.backButton(o)
  return ui.roundButton(ui.with(o, { icon = "back", tone = "glass", anchor = "topLeft", at = { style.margin, -style.margin } }))
end

-- A panel with a title, whose items stand in a column below it. `name` is the panel's; `onClose` gives it a close button.
function parts.dialog(o)
  local titleRoom, foot = 156, 52
  local column = ui.column { anchor = "top", at = { 0, -titleRoom }, table.unpack(o) }
  return ui.panel {
    name = o.name, active = o.active, size = { style.panelWidth, titleRoom + column.components[1].size[2] + foot },
    ui.title { text = o.title },
    ui.rule { anchor = "top", at = { 0, -120 } },
    column,
    o.onClose and ui.closeButton { name = o.closeName, onClick = o.onClose },
  }
end

function parts.message(text, height) return ui.text { text = text, size = { style.buttonWidth, height } } end

-- A painted view of that width. A downloaded picture of any shape can take its place.
function parts.banner(o)
  local size = { o.width, o.width * style.postcardSize[2] / style.postcardSize[1] }
  return ui.image(ui.with(o, { size = size, keepsAspect = true }))
end

return parts
