// Places that a key is put into and taken back from. Any of the level's keys fits any of them.
#pragma once

#include <initializer_list>

#include "levels/common/object_table.h"

namespace vellaro {

// What a place holds is the number of the key, counted from 1, or this. The level keeps it.
inline constexpr int noKey = 0;

// Takes the item so that it flies into its slot from where it was shown. False when the inventory is full.
bool takeBack(int item, ElementRef shownKey);

struct KeyPlace {
    // The key that is shown in it has no collider, so that a tap on it reaches the target.
    SceneElement target, shownKey;
    // Whether the tap counts where it began rather than where the finger was let go.
    bool atPress = false;

    // For the Up event: puts the selected key into an empty place, or empties a full one into the inventory, whatever
    // is selected. `keyItems` are the items of key 1, key 2 ... Gives what the place holds afterwards.
    [[nodiscard]] int afterTap(int held, std::initializer_list<int> keyItems) const;
};

}  // namespace vellaro
