// The five hands that teach the controls: on the gate, on each of the bridge's locks, on the key in its slot, and on
// the key's place at the portal.
#pragma once

namespace vellaro::Level1 {

struct Tutorial {
    // The last level times at which the first slot was empty, and at which the key was not selected; -1 before the
    // first frame.
    float itemInInventoryTime = -1;
    float itemSelectedTime = -1;

    void init();
    void update(bool keySelected);
    void gateLowered();
};

}  // namespace vellaro::Level1
