-- The one look of every screen: warm parchment, deep teal ink and gold. Lengths are canvas units; a canvas is at least
-- 1280 high and 640 wide.

local style = {}

style.color = {
  parchment = 0xf6ebd0,
  parchmentDark = 0xe6d2a6,
  cream = 0xfffaec,
  ink = 0x17414a,
  inkSoft = 0x5b7a78,
  teal = 0x27707a,
  night = 0x0b2229,
  gold = 0xf0bb4f,
  goldDark = 0xcf8f2a,
  rust = 0xb8502f,
  sepia = 0x6b4a2b,
  white = 0xffffff,
}

style.textSize = { title = 48, button = 32, body = 30, small = 24 }

-- The width of a dialog and of the buttons in it, the height of a button, and the gap to the screen's edge.
style.panelWidth = 580
style.buttonWidth = 460
style.buttonHeight = 92
style.margin = 14

-- A note's card, and so the shape of a note that is a drawing.
style.noteSize = { 560, 700 }
-- A painted view: a level in the menu, or a banner.
style.postcardSize = { 580, 296 }

-- Characters of the icon font; any text can hold them.
style.icon = {
  back = "\u{f060}", bell = "\u{f0f3}", camera = "\u{f030}", check = "\u{f00c}", close = "\u{f00d}", down = "\u{f078}",
  games = "\u{f11b}", gear = "\u{f013}", hand = "\u{f25a}", heart = "\u{f004}", hint = "\u{f0eb}", home = "\u{f015}",
  info = "\u{f129}", leaf = "\u{f06c}", left = "\u{f053}", link = "\u{f08e}", lock = "\u{f023}", mail = "\u{f0e0}",
  menu = "\u{f0c9}", music = "\u{f001}", note = "\u{f0f6}", book = "\u{f02d}", photo = "\u{f03e}", play = "\u{f04b}",
  question = "\u{f128}", replay = "\u{f0e2}", right = "\u{f054}", signIn = "\u{f090}", signOut = "\u{f08b}",
  sound = "\u{f028}", star = "\u{f005}", trash = "\u{f014}", trophy = "\u{f091}", up = "\u{f077}", video = "\u{f03d}",
  warning = "\u{f071}",
}

return style
