// Things that a tap takes into the inventory.
#pragma once

#include <span>

#include "engine/inventory.h"
#include "engine/level_base.h"
#include "levels/common/object_table.h"

namespace vellaro {

struct Pickup {
    SceneElement element;
    int item;
    // What taking it solves, if anything.
    const char* quest = nullptr;
};

// For Up.
inline void takePickups(std::span<const Pickup> pickups) {
    for (const Pickup& pickup : pickups) {
        if (!pickup.element->focused) continue;
        CameraControls::takeItem(pickup.item);
        if (pickup.quest) LevelBase::solveQuest(pickup.quest);
    }
}

}  // namespace vellaro
