// The left door. Its five rotators have four combinations, each of which raises a pillar; all four open the door.
#pragma once

#include "engine/archive.h"

namespace vellaro::Level121 {

class LeftDoor {
public:
    void init();
    // For the Up event.
    void tap();
    // Both for the Update event.
    void update();
    void followSecretOrder();
    void block(Archive& archive);

private:
    // How many pillars have been touched in the order that uncovers the hidden note.
    int note3ColumnIndex_ = 0;
};

}  // namespace vellaro::Level121
