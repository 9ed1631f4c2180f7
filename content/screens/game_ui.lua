-- The interface that is loaded beside every level. While the player plays, only the buttons along the top and the bar
-- along the bottom catch the pointer.

local style = import("screens/style")
local ui = import("screens/widgets")
local color, textSize = style.color, style.textSize

local slotCount, photoCount = 6, 5
local hudButton, hudPitch, hudInset = 88, 90, 58
local unseen = { color.white, 0 }

local function handler(name) return "InGameUI." .. name end

-- The heads-up display

-- The place of the nth button from a top corner.
local function corner(side, nth, options)
  local inward = hudInset + (nth - 1) * hudPitch
  return ui.with(options, {
    anchor = side == "left" and "topLeft" or "topRight", pivot = "center", size = hudButton, tone = "glass",
    at = { side == "left" and inward or -inward, -hudInset },
  })
end

-- The bar has the back button in place 0, and then the slots.
local function inBar(place, options)
  return ui.with(options, { anchor = "bottom", pivot = "center", at = { (place - slotCount / 2) * 89, 76 }, size = 88 })
end

local function slots(prefix, catchesPointer)
  return ui.times(slotCount, function(n)
    return ui.image(inBar(n, { name = prefix .. n - 1, picture = "slot", color = { color.white, 0.4 }, catchesPointer = catchesPointer }))
  end)
end

local gameSlots, hintSlots = slots("slot", true), slots("slotWalkthrough", false)

-- A fan of the photos, the newest on top.
local thumbnails = ui.times(photoCount, function(n)
  return ui.image { name = "thumbnail" .. n, size = { 32, 57 }, rotation = ({ -4, 14, -22, 30, -38 })[n], active = false,
    ui.image { picture = "thumbnailFrame", fill = -3 } }
end)
local fan = ui.times(photoCount, function(n) return thumbnails[photoCount + 1 - n] end)

local function hand(name) return ui.image { name = name, picture = "hand", size = 260, color = unseen, active = false } end

local gameplayScreen = ui.group { name = "gameplayScreen", fill = true, alpha = 1,
  hand "tutorialDragDown", hand "tutorialDragLeft", hand "tutorialDragRight", hand "tutorialPlaceKey",
  ui.group { name = "gameplay", fill = true, alpha = 1,
    ui.image { name = "rotationHintX", picture = "lookSideways", anchor = "bottom", at = { 0, 150 }, size = { 280, 80 }, color = unseen },
    ui.image { name = "rotationHintY", picture = "lookUpAndDown", anchor = "right", at = { -16, 0 }, size = { 80, 280 }, color = unseen },

    ui.roundButton(corner("left", 1, { name = "menuButton", icon = "menu", onClick = handler "menu" })),
    ui.image { name = "notesButton", picture = "pillGlass", anchor = "topLeft", pivot = "left",
      at = { hudInset + hudPitch / 2, -hudInset }, size = { 204, 72 }, onClick = handler "menuAtNotes",
      ui.text { name = "levelName", anchor = "left", at = { 16, 1 }, size = { 54, 50 }, textSize = 30, bold = true, color = color.gold },
      ui.icon { icon = "note", at = { -10, 1 }, textSize = 26, color = color.cream },
      ui.text { name = "noteButtonText", anchor = "right", at = { -20, 1 }, size = { 76, 50 }, textSize = 26, bold = true, color = color.cream },
    },
    ui.roundButton(corner("right", 1, { name = "photosButton", icon = "photo", onClick = handler "OpenScreenshotBrowser", table.unpack(fan) })),
    ui.roundButton(corner("right", 2, { name = "screenshotButton", icon = "camera", onClick = handler "TakeScreenshot" })),
    ui.image(corner("right", 3, { name = "hintGlow", picture = "glow", size = 220, active = false, components = { { type = "HelpGlow" } } })),
    ui.roundButton(corner("right", 3, { name = "helpButton", icon = "hint", textSize = 42, onClick = handler "help" })),
    ui.button { name = "hintForHints", text = "%hintNudge%", icon = "close", tone = "paper", textSize = textSize.small,
      anchor = "topRight", at = { -style.margin, -110 }, active = false, onClick = handler "closeHintForHints" },

    ui.image(inBar(0, { name = "backButton", picture = "backButton", color = { color.white, 0.25 }, onClick = handler "back" })),
    ui.group { name = "inventory", fill = true, table.unpack(gameSlots) },
    ui.image(inBar(1, { name = "tutorialItem", picture = "hand", size = 260, rotation = 180, color = unseen, active = false,
      at = { gameSlots[1].position[1], 76 } })),
  },
}

local function bar(name) return ui.image { name = name, color = color.night } end
local letterbox = { type = "ActionCameraFrame", left = bar "left", right = bar "right", top = bar "top", bottom = bar "bottom" }

-- Dialogs

local function message(options)
  return ui.text(ui.with(options, { anchor = "top", at = { 0, -156 }, size = { style.buttonWidth, 140 } }))
end

local function buttons(options) return ui.column(ui.with(options, { anchor = "bottom", at = { 0, 48 } })) end

-- A titled panel with a close button. title, height, close (a handler)
local function panel(o)
  return ui.panel(ui.with(o, { size = { style.panelWidth, o.height } }, {
    ui.title { text = o.title },
    ui.rule { anchor = "top", at = { 0, -124 } },
    ui.closeButton { name = "close", onClick = o.close },
  }))
end

-- A panel on a screen of its own, which a tap beside it closes too.
local function dialog(name, o)
  return ui.group { name = name, fill = true, active = false, ui.backdrop { onClick = o.close }, panel(o) }
end

-- The menu

local function switch(name, text, onClick)
  return ui.button { name = name .. "Button", text = text, icon = "sound", tone = "paper", onClick = onClick }
end

local function smallButton(name, icon, caption, onClick)
  return ui.roundButton { name = name, icon = icon, tone = "paper", onClick = onClick,
    ui.text { text = caption, anchor = "bottom", pivot = "top", size = { 156, 34 }, textSize = 22, bold = true, color = color.inkSoft } }
end

local menuNotes = ui.times(3, function(n) return ui.noteCard { name = "menuNote" .. n, size = { 590, 330 } } end)

-- As large as the screen, and that many screens to its right.
local function screenAt(offset, options)
  return ui.group(ui.with(options, { anchorMin = { offset, 0 }, anchorMax = { offset + 1, 1 } }))
end

local menuScreen = ui.group { name = "menuScreen", fill = true, active = false,
  ui.backdrop { onClick = handler "menuClose" },
  screenAt(-1, { name = "menuOffscreenLeft" }),
  screenAt(0, { name = "menuOnScreen" }),
  screenAt(1, { name = "menuOffscreenRight" }),
  screenAt(0, { name = "menuPanelMain",
    panel { title = "%pauseTitle%", height = 880, close = handler "menuBack",
      ui.column { anchor = "top", at = { 0, -164 },
        ui.button { name = "resumeButton", text = "%pauseResume%", icon = "play", tone = "gold", onClick = handler "menuBack" },
        ui.button { name = "menuNotesButton", text = "%pauseNotes%", icon = "note", onClick = handler "menuNotes" },
        switch("music", "%pauseMusic%", handler "menuMusic"),
        switch("sound", "%pauseSound%", handler "menuSound"),
        ui.button { name = "exitButton", text = "%pauseExit%", icon = "home", onClick = handler "menuExitToMenu" },
      },
      -- The button that comes and goes is in the middle, so that the row is even either way.
      ui.row { anchor = "bottom", at = { 0, 134 }, pitch = 164,
        smallButton("rateButton", "star", "%pauseRate%", handler "rateNowOpen"),
        smallButton("achievementsButton", "trophy", "%achievementsTitle%", handler "menuAchievements"),
        smallButton("moreGamesButton", "games", "%pauseMoreGames%", handler "moreGamesClick"),
      },
    },
  }),
  screenAt(1, { name = "menuPanelNotes",
    ui.column { at = { 0, -56 }, gap = 26, table.unpack(menuNotes) },
    ui.text { text = "%pauseNotes%", at = { 0, 540 }, size = { 380, 70 }, textSize = textSize.title, bold = true, color = color.cream },
    ui.roundButton { name = "notesBackButton", icon = "back", tone = "paper", at = { -252, 540 }, size = hudButton, onClick = handler "menuNotesBack" },
    ui.closeButton { name = "notesCloseButton", anchor = "center", at = { 252, 540 }, size = hudButton, onClick = handler "menuClose" },
  }),
}

local rateNowScreen = dialog("rateNowScreen", { title = "%pauseRate%", height = 470, close = handler "rateNowBack",
  message { text = "%pauseRateMessage%" },
  buttons { ui.button { name = "rateNowButton", text = "%pauseRateNow%", icon = "star", tone = "gold", onClick = handler "rateNow" } },
})

-- Hints

local hintScreen = dialog("hintsWatchAllLevels", { title = "%hintTitle%", height = 660, close = handler "hintsAllLevelsBack",
  message { name = "hintOffer", text = "%hintOffer%" },
  message { name = "hintMissing", text = "%hintMissing%", color = color.rust, active = false },
  ui.image { picture = "coin", at = { -34, -10 }, size = 64 },
  ui.text { name = "coinCount", at = { 70, -10 }, size = { 120, 64 }, textSize = 44, bold = true, align = "left" },
  buttons {
    ui.button { name = "watchHintButton", text = "%hintWatch%", icon = "hint", tone = "gold", onClick = handler "hintsWatchHint" },
    ui.button { name = "watchAds", text = "%hintVideo%", icon = "video", alpha = 1, onClick = handler "watchRewardsAd" },
  },
})

local rewatchScreen = dialog("hintsRewatchScreen", { title = "%hintTitle%", height = 470, close = handler "hintsReplayBack",
  message { text = "%hintRewatch%" },
  buttons { ui.button { name = "replayHintButton", text = "%hintReplay%", icon = "replay", tone = "gold", onClick = handler "hintsReplay" } },
})

local walkthroughScreen = ui.group { name = "walkthroughScreen", fill = true, active = false,
  ui.image { picture = "roundedOutline", fill = 4, color = color.gold },
  ui.group { fill = true, table.unpack(hintSlots) },
  -- Only a picture, for the finger to press when the way leads back.
  ui.image(inBar(0, { picture = "backButton", color = { color.white, 0.9 } })),
  ui.image { name = "pointer", picture = "hand", size = 260, color = unseen },
  ui.image { picture = "pillGold", anchor = "top", pivot = "center", at = { 0, -hudInset - 4 }, size = { 260, 76 },
    ui.text { text = "%hintTitle%", fill = { 70, 8, 40, 6 }, bold = true },
    ui.icon { icon = "hint", anchor = "left", at = { 30, 1 } },
  },
  ui.closeButton(corner("right", 1, { name = "walkthroughCloseButton", tone = "paper", at = { -62, -62 }, onClick = handler "walkthroughClose" })),
}

-- Photos

local photoPages = ui.times(photoCount, function(n)
  local screenshot = ui.image { name = "screenshot" .. n, size = { 576, 1024 }, color = color.white }
  return {
    mark = ui.pageDot { name = "photoMark" .. n },
    screenshot = screenshot,
    thumbnail = thumbnails[n],
    border = ui.group { name = "photo" .. n, anchor = { (n - 0.5) / photoCount, 0.5 }, pivot = "center", at = { 0, 9 }, size = { 598, 1046 },
      ui.image { picture = "paper", fill = -24 }, screenshot },
  }
end)

local function ofPages(part) return table.unpack(ui.times(photoCount, function(n) return photoPages[n][part] end)) end

local photoStrip = ui.group { anchorMin = { 0, 0 }, anchorMax = { photoCount, 1 }, ofPages "border" }

local browserScreen = ui.backdrop { name = "photoBrowser", active = false, color = { color.night, 0.9 },
  ui.area { name = "photoScroll", fill = true, photoStrip,
    components = { { type = "ScrollView", content = photoStrip }, { type = "PageScroll" } } },
  ui.group { name = "noPhotos",
    ui.icon { icon = "camera", at = { 0, 100 }, textSize = 110, color = color.inkSoft },
    ui.text { text = "%photosEmpty%", at = { 0, -70 }, size = { 480, 160 }, color = color.cream },
  },
  ui.title { text = "%photosTitle%", at = { 0, -24 }, color = color.cream },
  ui.row { anchor = "bottom", at = { 0, 76 }, pitch = 44, ofPages "mark" },
  ui.closeButton(corner("right", 1, { name = "photosCloseButton", tone = "paper", onClick = handler "CloseScreenshotBrowser" })),
  ui.roundButton(inBar(slotCount, { name = "deletePhotoButton", icon = "trash", tone = "rust", onClick = handler "DeleteScreenshot" })),
}

-- The whole

-- Fields that link to the objects of the same names.
local function linked(component, names)
  for name in names:gmatch("%S+") do component[name] = name end
  return component
end

return {
  ui.canvas { name = "InGameUI",
    components = {
      linked({ type = "InGameUI", gameplayScreen = gameplayScreen, note = "noteCard", menuButtonRef = "menuButton", menuNotesRef = menuNotes,
        slots = gameSlots, slotsWalkthrough = hintSlots,
        rotationHintXImage = "rotationHintX", rotationHintYImage = "rotationHintY",
      }, [[gameplay backButton helpButton hintForHints hintGlow levelName noteButtonText actionCameraFrame screenOverlay
        loadingEllipses tutorialDragDown tutorialDragLeft tutorialDragRight tutorialItem tutorialPlaceKey pointer
        noteOverlay noteOverlayBackground]]),
      linked({ type = "LevelMenu", musicSetting = "musicButton/Icon", soundSetting = "soundButton/Icon" },
        "menuScreen rateNowScreen menuPanelMain menuPanelNotes menuOnScreen menuOffscreenLeft menuOffscreenRight achievementsButton"),
      linked({ type = "HintScreens" },
        "hintsWatchAllLevels hintsRewatchScreen walkthroughScreen gameplayScreen hintOffer hintMissing watchAds coinCount"),
      linked({ type = "PhotoBrowser", browserScreen = browserScreen, scrollRect = "photoScroll", pages = photoPages,
        deleteButton = "deletePhotoButton", emptyMessage = "noPhotos" }, "screenshotButton flashPanel"),
    },

    gameplayScreen,
    ui.group { name = "actionCameraFrame", fill = true, active = false, alpha = 1, components = { letterbox },
      letterbox.left, letterbox.right, letterbox.top, letterbox.bottom },
    ui.group { name = "noteOverlay", fill = true, active = false,
      ui.area { name = "noteOverlayBackground", fill = true, color = { 0x000000, 0 } },
      ui.area { name = "ExitOverlay", fill = true, active = false, pushes = false, onClick = handler "noteClose" },
      ui.noteCard { name = "noteCard", active = false, alpha = 0, onClick = handler "noteClose" },
    },
    menuScreen, browserScreen, walkthroughScreen, hintScreen, rewatchScreen, rateNowScreen,
    ui.image { name = "flashPanel", fill = true, active = false },
  },
  -- The fades cover the items in their slots too, which are drawn after the interface.
  ui.canvas { name = "ScreenCover", depth = 3,
    ui.image { name = "screenOverlay", fill = true, active = false },
    ui.image { name = "loadingEllipses", picture = "ellipses", anchor = "bottom", at = { 0, 160 }, size = { 120, 32 }, active = false },
  },
}
