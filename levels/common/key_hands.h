// The tutorial's hands on the portal key: one on the key in the first slot, which fades in once the key is there and
// pulses until it is selected, and one on the key's place, which fades in once it is.
#pragma once

#include "engine/archive.h"

namespace vellaro {

struct KeyHands {
    // The last level times at which the first slot was empty, and at which the key was not selected; -1 before the
    // first frame. They go on the level's clock, so a restore carries on where the save left off.
    float itemInInventoryTime = -1;
    float itemSelectedTime = -1;

    // How strongly the hand on the key's place shows: it fades in over a fifth of a second after the key is selected.
    // Read it before `update`.
    float placeKeyStrength() const;
    // For Update: keeps the times, and shows the hand on the first slot.
    void update(bool keySelected);
    // Each time is -1 or a level time; one out of range, or no number, makes the save unreadable.
    void block(Archive& archive);
};

}  // namespace vellaro
