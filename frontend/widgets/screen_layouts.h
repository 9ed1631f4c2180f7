// Layouts that fit their children to the screen. They work only when its size has changed or `dirty` is set.
#pragma once

#include "platform/scene/game_object.h"

namespace vellaro {

class ScreenLayout : public Behaviour {
protected:
    // True once after each change, and in the first frame after being enabled.
    bool takeScreenChange();

private:
    void onDisable() final { lastScreenSize = {}; }

    Vector2 lastScreenSize;
};

// Puts its active children side by side, each as wide as the screen and as high as this object's parent, and tells the
// PageScroll at or above it how many they are. It and they are anchored at a point, with their pivots on the left.
// { type = "ScreenSizedHorizontalLayout" }
class ScreenSizedHorizontalLayout final : public ScreenLayout {
public:
    static inline bool dirty = false;

private:
    void onUpdate() override;
};

// Stacks its active children from the top; `mainElement` gets the height that the others leave. They jump to their
// places when the screen changes, and glide there when only `dirty` was set.
// { type = "LevelScreenVerticalLayout", mainElement = link }
class LevelScreenVerticalLayout final : public ScreenLayout {
public:
    static inline bool dirty = false;

    ObjectRef mainElement;

private:
    void onUpdate() override;
    void sizeMainElement();
};

}  // namespace vellaro
