// Eased changes of interface objects, shared by the main menu and the in-game interface.
#pragma once

#include "platform/scene/game_object.h"

namespace vellaro::Menu {

inline constexpr int ANIMATION_BIT_RECT = 1;
inline constexpr int ANIMATION_BIT_COLOR = 2;
inline constexpr int ANIMATION_BIT_ACTIVE = 4;

struct UIAnimation {
    int animationFlag = 0;
    ObjectRef gameObject;
    // Positions are pixels.
    Vector2 originalPosition;
    Vector2 originalSize;
    Color originalColor;
    bool originalActive = false;
    Vector2 targetPosition;
    Vector2 targetSize;
    bool targetActive = false;
    Color targetColor;
    // When it starts, on the engine's clock.
    double timestamp = 0;
    float duration = 0;
    bool finished = false;
};

// In the order in which they were asked for. An entry goes when it is finished or its object is gone.
extern List<UIAnimation> runningAnimations;

// Each starts from what the object is now. The result is good until the list next changes.

// Moves and sizes the object's rectangle onto that of `to`.
UIAnimation& animate(ObjectRef gameObject, ObjectRef to, float duration, float delay = 0);
// Changes the alpha of the object's canvas group, or without one the colour of its image.
UIAnimation& animateColor(ObjectRef gameObject, Color to, float duration, float delay = 0);
// Switches the object once the time has passed.
UIAnimation& animateActive(ObjectRef gameObject, bool shouldBeActive, float duration, float delay = 0);

// Call every frame.
void updateAnimations();

}  // namespace vellaro::Menu
