// Two taps exchange two pieces of a board, which glide past each other. The board's own table is the level's business.
#pragma once

#include "levels/common/pick.h"

namespace vellaro {

// All fields belong in the level's save block.
struct Swap {
    Pick pick;
    // Absent unless the two are on their way.
    ElementRef partner;
    // Where each is going, in the world.
    Vector3 pickedGoal, partnerGoal;
    float clock = 0;

    bool running() const { return pick.piece && partner; }

    void take(ElementRef piece);
    // Sends the picked piece and this one on their way.
    void begin(ElementRef piece);
    // While it runs: adds `step` to the clock, which ends the glide at 1.1. Half-way each is lifted by its whole lift.
    void glide(float step, Vector3 pickedLift, Vector3 partnerLift);
};

}  // namespace vellaro
