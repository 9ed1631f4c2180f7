// Weights go from a shelf onto two pans, until all are in use and the beam is level.
#pragma once

#include "levels/common/level.h"
#include "levels/common/square_swap.h"

namespace vellaro::Level127 {

class BalanceScale {
public:
    struct Parts {
        // The first weighs 1, the next 2, and so on.
        SceneList weights;
        SceneList shelfSlots, leftSlots, rightSlots;
        SceneElement beam, leftPan, rightPan, leftTarget, rightTarget;
        // Of both pans together, with the load that is fixed to the right one.
        int total;
        int fixedLoad = 0;
        // 1 when a heavier right pan raises the beam's value, -1 when it lowers it.
        float tilt = 1;
    };

    // The weight in hand is the swap's pick, so that the level never has two pieces picked.
    BalanceScale(const Parts& parts, SquareSwap& swap) : parts_(parts), swap_(swap) {}

    void init();
    void tap();
    void update() const;
    bool balanced() const;
    bool owns(ElementRef weight) const { return contains(parts_.weights, weight); }
    void block(Archive& archive);

private:
    ElementRef slotElement(int slot) const;
    int weightOn(int slot) const { return indexOf(slots_, slot); }
    int load(int pan) const;
    void tapShelf(int slot);
    void tapPan(int pan);

    Parts parts_;
    SquareSwap& swap_;
    // By weight. The shelf's slots come first, then those of each pan from the bottom up.
    List<int> slots_;
};

}  // namespace vellaro::Level127
