/*
 * Moves each of two times up to now while its condition is unmet, so that now minus that time
 * tells how long the condition has held, and fades the hands by it.
 */
#include "levels/common/key_hands.h"

#include <cmath>

#include "engine/inventory.h"
#include "engine/level_flow.h"
#include "frontend/in_game_widgets.h"
#include "levels/common/saved_arrays.h"

namespace vellaro {

// Half strength 0.1 s after the key was last unselected, full from 0.2 s on.
float KeyHands::placeKeyStrength() const { return clamp01(5 * (LevelTime::time - itemSelectedTime)); }

void KeyHands::update(bool keySelected) {
    const float now = LevelTime::time;
    const bool keyInSlot = CameraControls::inventory[0].has_value();
    if (!keyInSlot) itemInInventoryTime = now;
    if (!keySelected) itemSelectedTime = now;
    const float pulse = lerp(0.0f, 0.5f + 0.5f * std::sin(6 * now), now - itemInInventoryTime);
    InGameUI::tutorialItem->color = Color::white.withAlpha(keyInSlot && !keySelected ? pulse : 0);
}

void KeyHands::block(Archive& archive) {
    timeOrNone(archive, itemInInventoryTime);
    timeOrNone(archive, itemSelectedTime);
}

}  // namespace vellaro
