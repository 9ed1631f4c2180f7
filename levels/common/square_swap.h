// Two tiles that change places: the one that was picked, and the one that was tapped next.
#pragma once

#include "engine/archive.h"
#include "levels/common/pick.h"

namespace vellaro {

struct SquareSwap {
    Pick pick;
    // Absent unless a swap runs.
    ElementRef partner;
    // Where the two stood, in the world.
    Vector3 pickedFrom, partnerFrom;
    float time = 0;

    bool running() const { return pick.piece && partner; }

    void take(ElementRef tile);
    void start(ElementRef other);
    // One frame of a running swap. True once both have arrived: settle the board then, and call `finish`.
    bool advance(float clockRate = 2);
    // From 0 to 1 and back in the course of a swap: how far the level should hold the two apart as they pass.
    float lift() const;
    void finish() { pick.piece = partner = {}; }

    // Picked, partner, the two destinations, the clock, the viewpoint. What the tiles may be is the level's to check.
    void block(Archive& archive);
};

}  // namespace vellaro
