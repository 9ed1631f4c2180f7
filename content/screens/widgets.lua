-- What screens are put together from. Every function takes one table and returns an object's description; the table's
-- items are the children, drawn in order. All of them understand:
--
--   name, active, components, rotation (degrees, anticlockwise), scale, clips
--   anchor   "center" (the default), "top", "bottomLeft" ..., or {x, y} in fractions of the parent; also the pivot
--   at, size the way from the anchor to the pivot, and the size
--   stretch  "x" or "y": as long as the parent that way, plus `size`
--   fill     true, a margin, or margins {left, bottom, right, top}: as large as the parent
--   pivot, anchorMin, anchorMax   for what the above cannot say
--   alpha    gives it a canvas group
--   onClick  makes it a button (see platform/ui/handler.h); pushes = false keeps it still under the finger
--   catchesPointer   whether its picture or text stops presses; only a button's does unless told

local style = import("screens/style")
local color, textSize = style.color, style.textSize

local ui = {}

local anchors = {
  topLeft = { 0, 1 }, top = { 0.5, 1 }, topRight = { 1, 1 },
  left = { 0, 0.5 }, center = { 0.5, 0.5 }, right = { 1, 0.5 },
  bottomLeft = { 0, 0 }, bottom = { 0.5, 0 }, bottomRight = { 1, 0 },
}

local function point(value)
  if type(value) ~= "string" then return value end
  return anchors[value] or error("there is no anchor " .. value)
end

local function pair(value) return type(value) == "number" and { value, value } or value end

-- A copy of the options, with defaults for what they leave out and with `parts` put before their children.
function ui.with(options, defaults, parts)
  local all = {}
  for key, value in pairs(defaults) do all[key] = value end
  for key, value in pairs(options) do all[key] = value end
  for index, part in ipairs(parts or {}) do table.insert(all, index, part) end
  return all
end

-- The results of make(1) to make(count).
function ui.times(count, make)
  local made = {}
  for index = 1, count do made[index] = make(index) end
  return made
end

-- The rectangle and the local position.
local function place(o)
  if o.fill then
    local margin = o.fill == true and 0 or o.fill
    if type(margin) == "number" then margin = { margin, margin, margin, margin } end
    local left, bottom, right, top = table.unpack(margin)
    return { type = "UiRect", anchorMin = 0, anchorMax = 1, size = { -left - right, -bottom - top }, clips = o.clips },
      { (left - right) / 2, (bottom - top) / 2, 0 }
  end
  local anchor, at = point(o.anchor or "center"), o.at or { 0, 0 }
  local low, high = { table.unpack(anchor) }, { table.unpack(anchor) }
  local axis = ({ x = 1, y = 2 })[o.stretch]
  if axis then low[axis], high[axis] = 0, 1 end
  return {
    type = "UiRect", anchorMin = o.anchorMin or low, anchorMax = o.anchorMax or high, pivot = point(o.pivot or anchor),
    size = o.size or 0, clips = o.clips,
  }, { at[1], at[2], 0 }
end

local function widget(o, own)
  local rect, position = place(o)
  local components = { rect, own }
  local function add(component) components[#components + 1] = component end
  if o.alpha then add { type = "CanvasGroup", alpha = o.alpha } end
  if o.onClick then add { type = "Button", onClick = o.onClick, pushes = o.pushes } end
  for _, component in ipairs(o.components or {}) do add(component) end
  return {
    name = o.name, active = o.active, position = position, rotation = o.rotation and { 0, 0, o.rotation },
    scale = o.scale, components = components, table.unpack(o),
  }
end

local function catches(o) return o.catchesPointer or o.catchesPointer == nil and o.onClick ~= nil end

-- The plain widgets

-- The root of a screen. match, depth
function ui.canvas(o) return widget(o, { type = "Canvas", reference = { 720, 1280 }, match = o.match, depth = o.depth }) end

-- Draws nothing.
function ui.group(o) return widget(o) end

-- picture (from pictures.lua; plain colour without one), color, keepsAspect, enabled
function ui.image(o)
  return widget(o, {
    type = "Image", picture = o.picture, color = o.color, keepsAspect = o.keepsAspect, enabled = o.enabled,
    catchesPointer = catches(o),
  })
end

-- text ("%key%" is translated), textSize, color, bold, align (as an anchor), wraps, lineSpacing, shadow, enabled.
-- It shrinks to fit, as far as minSize.
function ui.text(o)
  local size = o.textSize or textSize.body
  return widget(o, {
    type = "Text", text = o.text, size = size, minSize = o.minSize or size * 0.6, color = o.color or color.ink,
    bold = o.bold, align = point(o.align), wraps = o.wraps, lineSpacing = o.lineSpacing, enabled = o.enabled,
    shadow = o.shadow == true and { color.night, 0.6 } or o.shadow, catchesPointer = catches(o),
  })
end

-- Unseen, but it catches the pointer.
function ui.area(o) return ui.image(ui.with(o, { color = { color.white, 0 }, catchesPointer = true })) end

-- The dressed widgets

-- icon (a name from style.icon), and what a text takes
function ui.icon(o)
  local size = o.textSize or 36
  local glyph = style.icon[o.icon] or error("there is no icon " .. tostring(o.icon))
  return ui.text(ui.with(o, { name = "Icon", text = glyph, textSize = size, size = size * 1.4, wraps = false }))
end

function ui.title(o)
  return ui.text(ui.with(o, {
    name = "Title", anchor = "top", at = { 0, -44 }, stretch = "x", size = { -200, 70 }, textSize = textSize.title,
    bold = true,
  }))
end

-- A line with a small diamond, to go under a title.
function ui.rule(o) return ui.image(ui.with(o, { picture = "rule", size = { 320, 16 }, color = color.goldDark })) end

-- Darkens the whole screen and keeps presses from what is behind.
function ui.backdrop(o)
  return ui.image(ui.with(o, { fill = true, color = { color.night, 0.72 }, catchesPointer = true, pushes = false }))
end

-- A sheet of parchment with a shadow, and a lighter card to lie on one. Both take any size.
function ui.panel(o)
  return ui.area(ui.with(o, { size = { style.panelWidth, 600 } }, { ui.image { picture = "panel", fill = -24 } }))
end

function ui.card(o) return ui.image(ui.with(o, { picture = "card" })) end

local tones = {
  teal = { pill = "pillTeal", round = "roundTeal", text = color.cream },
  gold = { pill = "pillGold", round = "roundGold", text = color.ink },
  rust = { pill = "pillRust", round = "roundRust", text = color.cream },
  paper = { pill = "pillPaper", round = "roundPaper", text = color.ink },
  -- For buttons that stand on scenery.
  glass = { pill = "pillGlass", round = "roundGlass", text = color.cream },
}

-- icon or text, tone ("teal", "gold", "rust", "paper", "glass"). Its child is "Icon" or "Text".
function ui.roundButton(o)
  local tone, size = tones[o.tone or "teal"], pair(o.size or 96)
  local face = { icon = o.icon, text = o.text, textSize = o.textSize or size[1] * 0.38, color = tone.text, bold = true }
  local label = o.icon and ui.icon(face) or ui.text(ui.with(face, { name = "Text", fill = size[1] * 0.14 }))
  return ui.image(ui.with(o, { picture = tone.round, size = size, catchesPointer = true }, { label }))
end

-- text, icon, tone. Its children are "Text" and "Icon".
function ui.button(o)
  local tone, side = tones[o.tone or "teal"], o.icon and 92 or 30
  local parts = {
    ui.text {
      name = "Text", text = o.text, fill = { side, 10, o.icon and 36 or side, 8 }, color = tone.text, bold = true,
      textSize = o.textSize or textSize.button, align = o.icon and "left" or "center",
    },
    o.icon and ui.icon { icon = o.icon, anchor = "left", pivot = "center", at = { 56, 1 }, textSize = 32, color = tone.text },
  }
  local defaults = { picture = tone.pill, size = { style.buttonWidth, style.buttonHeight }, catchesPointer = true }
  return ui.image(ui.with(o, defaults, parts))
end

-- For a panel's corner.
function ui.closeButton(o)
  return ui.roundButton(ui.with(o, { icon = "close", tone = "paper", anchor = "topRight", at = { -18, -18 }, size = 84 }))
end

-- Hangs its children one below the other from its top; `gap` lies between them.
function ui.column(o)
  local depth, gap = 0, o.gap or 12
  for _, child in ipairs(o) do
    local rect = child.components[1]
    rect.anchorMin, rect.anchorMax, rect.pivot = anchors.top, anchors.top, anchors.top
    child.position = { child.position[1], -depth, 0 }
    depth = depth + pair(rect.size)[2] + gap
  end
  return ui.group(ui.with(o, { size = { style.buttonWidth, depth - gap } }))
end

-- Spreads its children about its centre, `pitch` apart.
function ui.row(o)
  for index, child in ipairs(o) do child.position = { (index - (#o + 1) / 2) * o.pitch, child.position[2], 0 } end
  return ui.group(o)
end

-- The mark of one page of several; its first child is the glow of the current one.
function ui.pageDot(o)
  return ui.image(ui.with(o, { picture = "disc", size = 16 }, { ui.image { picture = "ring", size = 30, color = { color.white, 0 } } }))
end

-- onChange, value, vertical, reversed, knob (an object in place of the usual one)
function ui.slider(o)
  local knob = o.knob or ui.image { name = "Knob", picture = "roundGold", size = 64 }
  local track = ui.image { name = "Track", picture = "rounded", color = { color.night, 0.35 }, knob,
    stretch = o.vertical and "y" or "x", size = o.vertical and { 14, -64 } or { -64, 14 } }
  local slider = { type = "Slider", knob = knob, value = o.value, vertical = o.vertical, reversed = o.reversed, onChange = o.onChange }
  return ui.area(ui.with(o, { size = o.vertical and { 80, 400 } or { 400, 80 }, components = { slider } }, { track }))
end

-- A card with a `Note` component. It takes any size; textSize is the largest that its text is set in.
function ui.noteCard(o)
  local size = o.size or style.noteSize
  local large = size[2] > 500
  local side, line = large and 52 or 30, large and 28 or 22
  local edge = large and 44 or 22
  local function margin(options)
    return ui.text(ui.with(options, { stretch = "x", size = { -2 * side, line * 1.4 }, textSize = line, color = color.sepia, bold = true }))
  end

  local links = {
    type = "Note",
    border = ui.image { name = "border", picture = large and "noteBorder" or "noteBorderSmall", fill = true, keepsAspect = true },
    date = margin { name = "date", anchor = "top", at = { 0, -edge }, align = "left" },
    count = margin { name = "count", anchor = "top", at = { 0, -edge }, align = "right" },
    footer = margin { name = "footer", anchor = "bottom", at = { 0, edge }, align = "right" },
    text = ui.text {
      name = "text", fill = { side, edge + line * 1.5, side, edge + line * 1.5 }, align = "left",
      textSize = o.textSize or large and 36 or 28, minSize = 17, lineSpacing = large and 1.08 or 0.98,
    },
    notFound = ui.text { name = "notFound", text = "%noteNotFound%", fill = side, color = color.inkSoft, enabled = false },
    icon = ui.image {
      name = "icon", anchor = "bottomRight", at = large and { -14, 8 } or { 0, -8 }, size = large and 132 or 88, active = false,
      onClick = "Note.iconClick",
    },
  }
  local parts = {
    ui.image { picture = "paper", fill = -24 },
    links.border, links.date, links.count, links.text, links.footer, links.notFound, links.icon,
  }
  return ui.area(ui.with(o, { size = size, pushes = false, components = { links } }, parts))
end

return ui
