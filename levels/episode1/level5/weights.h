// The five weights and the twelve places on the temple's table. Any weight goes on any free place and can be taken
// back; five of them on the right places raise the upper bridge, on others they open the lid over the portal key.
#pragma once

#include "engine/archive.h"
#include "engine/element.h"
#include "platform/core/array.h"

namespace vellaro::Level5 {

enum Items { bp1, bp2, bp3, bp4, bp5, Key };

// The indices of the places that hold the five weights.
using Combination = Array<int, 5>;

struct Weights {
    // Entry i: the weight standing on place i + 1, or none.
    Array<ElementRef, 12> placed{};
    Combination bridgeCombination{0, 3, 5, 6, 8};
    Combination keyCombination{0, 1, 2, 7, 10};

    // For the Up event: takes a tapped weight, or puts the selected one on a place.
    void tap();
    // For the end of the Up event, whatever was tapped: each combination does its work once.
    void tryCombinations();
    // Exactly the places of the combination hold weights, whichever they are.
    bool meets(const Combination& combination) const;
    // The weight that is in use, or none.
    static ElementRef selected();

    void placedRecord(Archive& archive);
};

}  // namespace vellaro::Level5
