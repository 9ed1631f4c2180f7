// The four hands that teach the controls: on the door, on the lever, on the key in its slot, and on the key's place.
#pragma once

namespace vellaro::Level111 {

struct Tutorial {
    // The last level times at which the first slot was empty, and at which the key was not selected.
    float itemInInventoryTime = 0;
    float itemSelectedTime = 0;

    void init();
    void update(bool keySelected);
    void doorOpened();
    void leverPulled();
};

}  // namespace vellaro::Level111
