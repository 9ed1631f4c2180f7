// The five hands that teach the controls: on the gate, on each of the bridge's locks, on the key in its slot, and on
// the key's place at the portal.
#pragma once

#include "levels/common/key_hands.h"

namespace vellaro::Level1 {

struct Tutorial {
    KeyHands key;

    void init();
    void update(bool keySelected);
    void gateLowered();
};

}  // namespace vellaro::Level1
