-- A gem on a gold thread. It passes for decoration, but it is a slider, and a pair of them raised opens a secret.

local style = import("screens/style")
local ui = import("screens/widgets")

return function(o)
  local gem = ui.image { picture = "gem", size = 48 }
  local slider = { type = "Slider", knob = gem, vertical = true, onChange = "Menu.sliderMove" }
  return ui.area {
    name = o.name, at = o.at, size = { 72, o.length }, components = { slider },
    ui.image {
      stretch = "y", size = { 2, -48 }, color = style.color.goldDark,
      ui.image { picture = "ring", anchor = "top", pivot = "bottom", size = 16, color = style.color.goldDark },
      gem,
    },
  }
end
