// The right wing: four buttons, each rising out of its block once the one before is pressed, and the pillar that the
// last of them raises, whose three sections three levers turn a quarter at a time until the right bridge opens.
#pragma once

#include <optional>

#include "engine/level_base.h"
#include "platform/core/array.h"

namespace vellaro::Level5 {

struct RightWing {
    // Entry i: button b(i + 1) has been pressed.
    Array<bool, 4> pressed{};
    // The quarter that each section (top, middle, down) is turning to, while it turns. Not saved: a section restored
    // between quarters waits for its lever.
    Array<std::optional<Hotspot>, 3> turningTo{};

    // For the Up event.
    void tap();
    // For the Update event.
    void update();
};

// Where a tap of its lever sends a section at rest: the next quarter on. Between quarters, as a section saved in the
// middle of its turn comes back, the next quarter beyond where it stands.
Hotspot nextPillarRest(ElementRef section);

}  // namespace vellaro::Level5
