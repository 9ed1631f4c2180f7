// The hands that teach the first level's controls: on the gate, on each lever, on the key in its slot and on its
// socket. Each shows only where and while its gesture is the next one.
#pragma once

namespace vellaro::Level41 {

struct Tutorial {
    // The last level times at which the first slot was empty, and at which the key was not selected.
    float itemInInventoryTime = 0;
    float itemSelectedTime = 0;

    void init();
    void update(bool keySelected);
};

}  // namespace vellaro::Level41
