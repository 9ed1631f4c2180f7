// The panel in the basement. Buttons and a slider lead power to six triangles, which must light in order.
#pragma once

#include "levels/common/level.h"

namespace vellaro::Level129 {

struct WirePanel {
    // How many triangles of the third note's secret have been tapped in a row.
    int note3Phase = 0;

    void init();
    void drag(InteractionEventType type) const;
    void update() const;
    void tap();
    bool allLit() const;
    void record(Archive& archive);
};

}  // namespace vellaro::Level129
