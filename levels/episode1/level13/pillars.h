// The machine below the lift: three levers, each of two handles, carry three pillars between three heights, and three
// buttons turn a quarter on the small stone of each pillar's group that stands at the machine's height. The right
// heights and quarters open the first two locks.
#pragma once

#include <optional>

#include "engine/level_base.h"
#include "platform/core/array.h"

namespace vellaro::Level13 {

struct PillarMachine {
    // The pillars, and the small stones of each, first to third. Made by init and saved as they are.
    Elements pillars;
    Array<Elements, 3> stones;
    // Where each pillar and each stone is going, while it goes. Not saved: one restored between its rests has none.
    Array<std::optional<Hotspot>, 3> pillarTo{};
    Array<Array<std::optional<Hotspot>, 3>, 3> stoneTo{};

    void init();
    // For the Up event: the first focused handle or button.
    void tap();
    // For the Update event.
    void update();
    // The heights and quarters that open the locks.
    bool solved() const;
};

// Where a handle sends a pillar: one height up or down. None for a pillar at that end, or on its way.
std::optional<Hotspot> nextHeight(ElementRef pillar, bool up);
// The next quarter of a stone at rest, or none.
std::optional<Hotspot> nextQuarter(ElementRef stone);

}  // namespace vellaro::Level13
