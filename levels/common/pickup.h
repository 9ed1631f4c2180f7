// Things that a tap takes into the inventory, and places that it puts them into for good.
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

// A place that an item is put into for good: a key into its lock, a plank over a gap.
struct ItemPlace {
    // What is tapped with the item chosen, and what then shows the item there.
    SceneElement target, placed;
    int item;
    // Whether the tap counts where it began rather than where the finger was let go.
    bool atPress = false;

    // For Up: whether this tap puts the chosen item in. It is then spent, and `placed` shows.
    [[nodiscard]] bool put() const {
        if (!LevelBase::usingItem(item) || !(atPress ? target->focused : target->hit)) return false;
        CameraControls::removeUsedItem();
        placed->visible = true;
        return true;
    }
};

}  // namespace vellaro
