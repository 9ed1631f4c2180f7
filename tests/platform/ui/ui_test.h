// A canvas of 720 by 1280 units with the widgets that a test describes.
#pragma once

#include "platform/ui/canvas.h"
#include "tests/support/runtime_test.h"

namespace vellaro {

struct UiTest : RuntimeTest {
    // The widgets are written with `ui`, which is content/screens/widgets.lua.
    static void show(const std::string& widgets) {
        loadSceneText("local ui = import('screens/widgets') return { ui.canvas { name = 'canvas', " + widgets + " } }");
    }
    static Canvas& canvas() { return *GameObject::find("canvas")->get<Canvas>(); }
    static GameObject& widget(const char* name) { return *canvas().object().descendant(name); }
    static Rect pixelsOf(const char* name) { return UiRect::of(widget(name)).screenRect(); }
    static OverlayList painted() {
        OverlayList list;
        canvas().paint(list);
        return list;
    }
};

}  // namespace vellaro
