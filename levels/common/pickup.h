// Things that a tap takes into the inventory.
#pragma once

#include <optional>
#include <span>

#include "engine/inventory.h"
#include "engine/level_base.h"
#include "levels/common/object_table.h"

namespace vellaro {

struct Pickup {
    // What is tapped: the item itself, or a place that stands over it.
    SceneElement element;
    int item;
    // What taking it solves, if anything.
    const char* quest = nullptr;
    // What keeps it out of reach, if anything: a door or a lid over it, a riser that brings it up. It can be taken once
    // that has opened past `openPast`, or, where that is left out, as soon as it has been set going.
    SceneElement cover = {};
    std::optional<float> openPast = {};

    bool withinReach() const {
        if (!cover) return true;
        return openPast ? cover->current > *openPast : LevelBase::wasStamped(cover);
    }
};

// For Up. A place tapped in the item's stead goes with it.
inline void takePickups(std::span<const Pickup> pickups) {
    for (const Pickup& pickup : pickups) {
        if (!pickup.element->focused || !pickup.withinReach()) continue;
        if (CameraControls::takeItem(pickup.item)) pickup.element->visible = false;
        if (pickup.quest) LevelBase::solveQuest(pickup.quest);
    }
}

}  // namespace vellaro
