// Fetches the links and the three pictures with which the menu promotes other games, and keeps them for the next start.
// Nothing that is downloaded is trusted.
#pragma once

#include "platform/core/handle.h"
#include "platform/scene/routine.h"

namespace vellaro {

class Image;

namespace Menu {

struct PromotionImages {
    Handle<Image> moreGameFront, moreGameEnd, adImage;
};

// Shows what is cached, and then whatever the server has that is new. Without a connection it ends quietly.
Routine loadURLsFromServer(PromotionImages images);

}  // namespace Menu
}  // namespace vellaro
