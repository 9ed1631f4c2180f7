-- The pages of levels, between a bar at the top and one at the bottom.

local style = import("screens/style")
local ui = import("screens/widgets")
local parts = import("screens/menu_parts")
local ornament = import("screens/menu/ornament")
local color, margin = style.color, style.margin

local levelsPerPage, levelPages, barHeight, barWidth = 3, 6, 124, 620
local links = { type = "LevelGrid", levelButtons = {}, bonusLevels = {}, noteRequirements = {} }

-- The card of a locked level is half transparent over a dark ground, and has a lock on it.
local function levelCard(place, height, list)
  local scrolls = ui.image { picture = "scrolls0", anchor = "bottomRight", at = { -24, 17 }, size = { 120, 48 } }
  local check = ui.image { name = "check", picture = "finishedSeal", anchor = "topRight", at = { -10, -10 }, size = 76 }
  local title = ui.text { anchor = "bottomLeft", at = { 96, 12 }, size = { 330, 56 }, align = "left", bold = true, color = color.cream }
  local lock = ui.image { picture = "roundGlass", at = { 0, 36 }, size = 116, alpha = place == 1 and 0 or 1,
    ui.icon { icon = "lock", textSize = 58, color = color.cream } }
  local button = {
    type = "LevelButton", scrolls = scrolls, check = check, lock = lock, background = "level" .. place,
    scrollSprites = { "scrolls0", "scrolls1", "scrolls2", "scrolls3" }, title = title, titleKey = "v4level" .. place .. "Coord$",
  }
  local card = ui.image {
    name = "level" .. place, picture = "level" .. place, size = style.postcardSize, alpha = place == 1 and 1 or 0.5,
    onClick = { "Menu.openLevel", place }, pushes = false, components = { button },
    ui.text { text = tostring(place), anchor = "bottomLeft", at = { 18, 12 }, size = { 70, 58 }, textSize = 44, bold = true, color = color.gold },
    title,
    scrolls,
    check,
  }
  table.insert(list, card)
  return ui.group {
    anchor = { 0.5, height }, pivot = "center", size = style.postcardSize,
    ui.image { picture = "rounded", fill = 3, color = color.night },
    card,
    lock,
  }
end

local function page(o) return ui.group(ui.with(o, { anchor = "topLeft" })) end

local pages = ui.times(levelPages, function(number)
  return page(ui.times(levelsPerPage, function(row)
    return levelCard((number - 1) * levelsPerPage + row, 1 - (row - 0.5) / levelsPerPage, links.levelButtons)
  end))
end)

links.bonusPage = page(ui.times(2, function(bonus)
  local slot = levelCard(levelPages * levelsPerPage + bonus, 1.17 - bonus * 0.43, links.bonusLevels)
  links.noteRequirements[bonus] = parts.caption { name = "noteRequirement" .. bonus, anchor = "bottom", at = { 0, -62 }, size = { 520, 50 } }
  table.insert(slot, links.noteRequirements[bonus])
  return slot
end))
table.insert(pages, links.bonusPage)

table.insert(pages, page {
  parts.dialog {
    title = "%infoTitle%",
    parts.message("%infoMessage%", 130),
    ui.group {
      size = { style.buttonWidth, 220 },
      parts.banner { name = "moreGameEnd", picture = "episode2", width = 370, onClick = "Menu.moreGamesEnd" },
      ornament { name = "leftSliderFull", at = { -226, 0 }, length = 210 },
      ornament { name = "rightSliderFull", at = { 226, 0 }, length = 210 },
    },
    ui.button { name = "rateNow", text = "%rateNow%", icon = "star", tone = "gold", onClick = "Menu.rateNow" },
    ui.button { name = "sendFeedback", text = "%sendFeedback%", icon = "mail", onClick = "Menu.sendFeedback" },
  },
})

local content = page { components = { { type = "ScreenSizedHorizontalLayout" } }, table.unpack(pages) }
local function band(o) return ui.group(ui.with(o, { anchor = "top", stretch = "x", size = { 0, o.height } })) end

links.scrollRect = ui.area {
  name = "scrollRect", anchor = "top", stretch = "x", clips = true,
  components = { { type = "ScrollView", content = content }, { type = "PageScroll" } },
  content,
}
links.worldCaption = parts.caption { name = "worldCaption", size = { 380, 80 }, textSize = 56 }
links.completed = parts.caption { name = "completed", anchor = "right", at = { -24, 0 }, size = { 300, 60 }, align = "right" }
links.pages = ui.times(#pages, function() return ui.pageDot {} end)

local screen = ui.image {
  fill = true, color = { color.ink, 0.4 },
  components = { { type = "LevelScreenVerticalLayout", mainElement = links.scrollRect } },
  band {
    height = barHeight,
    parts.backButton { name = "levelSelectorBack", onClick = "Menu.levelSelectorBack" },
    links.worldCaption,
    ui.roundButton { name = "levelSelectorSettings", icon = "gear", tone = "glass", anchor = "topRight", at = { -margin, -margin }, onClick = "Menu.levelSelectorSettings" },
  },
  links.scrollRect,
  band { height = 48, ui.row { pitch = 44, table.unpack(links.pages) } },
  band {
    height = barHeight,
    ui.group {
      at = { 0, 4 }, size = { barWidth, barHeight },
      ui.button { name = "allNotes", text = "%allNotes%", icon = "book", tone = "glass", anchor = "left", at = { margin, 0 }, size = { 270, style.buttonHeight }, onClick = "Menu.allNotes" },
      links.completed,
    },
  },
}

return { screen = screen, component = links }
