-- Beyond the bridge: the two large keypads that start the back waterfalls, and on either side a dam below the second
-- waterfall. Its wheel lifts its sluice; the drained trough beside it then shows the large keypad's pattern in ice.

zoom "afterBridgeLeftZoom" { at = {-33, 4, 30}, size = {12, 9, 16}, from = "camOverBridge" }
zoom "afterBridgeRightZoom" { at = {33, 4, 30}, size = {12, 9, 16}, from = "camOverBridge" }
zoom "afterBridgeForwardZoom" { at = {0, 3, 35}, size = {10, 6, 6}, from = "camOverBridge" }
view "camOverBridge2" { at = {0, 9, 30}, look = {0, 3, 62} }
paving { at = {0, 0.02, 24}, size = {10, 28}, stone = 4.5 }

-- A large keypad of six rows, its upper and lower halves on two plates.
local function largeKeypad(side, o)
  return group { at = {side * 8, 0, 27}, turn = side * 25,
    object(o.base) { block { size = {6, 1, 2.4}, color = "stone", top = "snow" },
      block { at = {0, 1, 0.6}, size = {5.6, 11, 1}, color = "stone", top = "snow" } },
    object(o.upper) { at = {0, 8.2, 0.05}, buttonGrid { rows = 3, columns = 3, step = 1.5, size = 1.2, names = o.names1, from = o.camera } },
    object(o.lower) { at = {0, 3.7, 0.05}, buttonGrid { rows = 3, columns = 3, step = 1.5, size = 1.2, names = o.names2, from = o.camera } },
    view(o.camera) { at = {0, 6, -10}, look = {0, 6, 0} },
    zoom(o.zoom) { at = {0, 6, -0.5}, size = {6, 11, 3}, from = "camOverBridge" },
  }
end
local function run(stem, a, b) return each(a, b, function(i) return stem .. i end) end
largeKeypad(-1, { base = "leftButtonsHolder", upper = "leftButtonsHolder1", lower = "leftButtonsHolder2", camera = "camPrijepis1",
                  zoom = "leftButtonsZoom", names1 = run("lb", 1, 9), names2 = run("lb", 10, 18) })
largeKeypad(1, { base = "rightButtonsHolder", upper = "rightButtonsHolder1", lower = "rightButtonsHolder2", camera = "camPrijepis2",
                 zoom = "rightButtonsZoom", names1 = run("rb", 1, 9), names2 = run("rb", 10, 18) })

-- A dam, written facing -z: the sluice with the channel behind it, the wheel on its post, and the trough.
local function dam(o)
  return group { at = o.at, turn = o.turn,
    -- The channel's banks.
    each({-1, 1}, function(s) return block { at = {s * 3.6, 0, 6}, size = {1.2, 4.5, 14}, color = "stone", top = "snow" } end),
    object(o.dam) { slides = {0, 4.2, 0}, eased = true,
      block { size = {6, 5, 1}, color = "wood", tone = 0.9 },
      box { at = {0, 5.2, 0}, size = {6.4, 0.5, 1.2}, color = "iron" },
      object(o.water) { at = {0, 0.4, 6}, water { size = {6, 12} } },
      object(o.ice) { at = {0, 0.2, 6}, block { size = {6, 0.5, 12}, color = "ice", glow = 0.12, top = "snow" } },
      o.bracket, o.lever },
    group { at = {5.6, 0, -0.4}, block { size = {1.6, 4.6, 1.6}, color = "stone", top = "snow" } },
    wheel(o.wheel) { at = {5.6, 3.4, -1.3}, radius = 1.3, spokes = 5, turns = {0, 0, -288}, from = o.wheelCamera, touch = 0.3 },
    -- It winds only clockwise.
    glyph { at = {5.6, 1.1, -1.22}, sign = "clockwise", size = 1.1, color = "ink" },
    -- Far enough back that the sluice's top shows as well, as the wheel lifts it.
    view(o.wheelCamera) { at = {3.2, 6.4, -11.5}, look = {2.8, 5.4, 0} },
    zoom(o.wheelZoom) { at = {5.6, 3, -1}, size = {4, 6, 3}, from = o.camera },
    -- The trough: empty until the sluice drains it, along a gutter that runs from the sluice's foot into it.
    group { at = {-4.3, 0, -1.6}, block { size = {3, 0.3, 1.8}, color = "stone", top = "snow" },
      group { at = {0, 0.32, 0}, flat { patch { points = rectangle(3.2, 1, 0.1), color = "ink" } } } },
    group { at = {-8, 0, -2}, block { size = {5.2, 1.4, 7.2}, color = "stone", top = "snow" },
      group { at = {0, 1.42, 0}, flat { patch { points = rectangle(4.4, 6.4), color = "ink" } } },
      object(o.hint) { at = {0, 1.46, 0}, flat { group { turn = {0, 0, 0}, pattern { rows = o.pattern, step = 0.95, on = 0xBFEFFF, off = "slate", corners = 12 } } } },
      -- Along both its rims, arrows toward the far end: that end is the keypad's top, so the tray reads one way up.
      group { at = {0, 1.47, 0}, flat { each({-2.32, 2.32}, function(x)
        return each({-2, 0, 2}, function(y) return glyph { at = {x, y, 0}, sign = "arrow", size = 0.36, color = "ink" } end)
      end) } } },
    view(o.hintCamera) { at = {-8, 9.5, -4.5}, look = {-8, 1.4, 0} },
    zoom(o.hintZoom) { at = {-8, 1, -2}, size = {6, 4, 8}, from = o.camera },
    view(o.camera) { at = {0, 8, -15}, look = {0, 2, 0} },
  }
end

dam { at = {-40, 0, 30}, turn = -90, dam = "damLeft", water = "waterLeft", ice = "iceLeft", wheel = "damLeftWheel",
      -- The laser's missing aiming slider is clamped in an iron bracket on the sluice. Sunk in it, only its top shows; as
      -- the wheel lifts the sluice it rises clear of the bracket, and can be taken.
      bracket = group { at = {0, 5.45, -0.2},
        box { at = {0, 0.35, 0.4}, size = {1.9, 0.7, 0.2}, color = "iron" },
        box { at = {0, -0.15, -1.2}, size = {1.9, 0.8, 0.2}, color = "iron" },
        each({-1, 1}, function(s) return box { at = {s * 0.85, 0.2, -0.4}, size = {0.2, 1.0, 1.6}, color = "iron" } end) },
      lever = item "item_LeverLeft" { at = {0, 5.35, -0.2}, turn = {0, 0, 90}, slides = {1.25, 0, 0},
        pose = {0, 0, 0, 24.9, -186.3, -227.8, 13}, from = {"camLeftWheel", "camOverLeftChoose"}, slider { size = 0.9 } },
      wheelCamera = "camLeftWheel", wheelZoom = "leftRotatorZoom", hint = "leftIceHint", hintCamera = "camLeftHint",
      hintZoom = "leftHintBoxZoom", camera = "camOverLeftChoose", pattern = {"###", "...", "#.#", "#.#", "...", "###"} }
dam { at = {40, 0, 30}, turn = 90, dam = "damRight", water = "waterRight", ice = "iceRight", wheel = "damRightWheel",
      wheelCamera = "camRightWheel", wheelZoom = "rightRotatorZoom", hint = "rightIceHint", hintCamera = "camRightHint",
      hintZoom = "rightHintBoxZoom", camera = "camOverRightChoose", pattern = {"...", ".#.", "#.#", "#.#", ".#.", "..."} }
