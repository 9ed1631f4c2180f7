// The right door. Four weights go between a rack and three pillars, which sink and rise under them by other rules in
// each of three stages. A stage is solved when all three stand at its heights; the last one opens the door.
#pragma once

#include "engine/archive.h"
#include "levels/common/pick.h"

namespace vellaro::Level121 {

class Weights {
public:
    void init();
    // For the Up event, while a weight of the inventory is selected.
    void placeItem();
    // For the Up event: picks a weight, or moves the picked one.
    void tap();
    // For the Update event.
    void update();
    void block(Archive& archive);

private:
    void tapRack(ElementRef place);
    void tapPillar(int pillar);
    void movePickedTo(ElementRef place);
    void finishStage();
    void beginNextStage();

    Pick pick_;
    // The stage, from 0.
    int rightPuzzleCurrentPuzzle_ = 0;
    // The level time at which the weights go back to the rack for the next stage; -1 when none is due.
    float rightPuzzleHintTime_ = -1;
};

}  // namespace vellaro::Level121
