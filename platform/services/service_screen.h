// A screen that a desktop service lays over the game, where a phone would switch to another app. Its look is a resource
// of the content, so that it matches the game. One is shown at a time, and the back key closes it.
#pragma once

#include <string_view>

#include "platform/scene/game_object.h"

namespace vellaro::ServiceScreen {

// Set by the game: puts the texts at and below an object into the player's language.
inline void (*localize)(GameObject&) = [](GameObject&) {};

// Absent while another is shown, or when there is no such resource. A button bound to "ServiceScreen.close" closes it.
ObjectRef open(std::string_view resource);
bool isOpen();
void close();

}  // namespace vellaro::ServiceScreen
