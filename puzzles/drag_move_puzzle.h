// One slider that the player drags through a maze. Resting on an activation cell sets elements running and may open
// cells that were closed; the puzzle is solved when all those elements have run.
//
// The scene: the slider and the cell markers share a parent whose local y falls with the column and whose local z falls
// with the row. A unit of drag carries the slider 0.09 of that parent's local units, times dragSpeed, so the parent's
// scale sets how far it goes for the finger: 9 world units at a scale of 100. The slider's custom sound is its sliding
// sound.
#pragma once

#include "puzzles/common/grid_drag.h"
#include "puzzles/common/puzzle.h"

namespace vellaro {

class DragMovePuzzle : public Recorded<DragMovePuzzle> {
public:
    // Only a cell that is exactly Empty can be entered. Blocker is added to one that opens later.
    enum GridMark { Empty = 1, Wall = 2, Blocker = 8 };

    struct DragActivation {
        // Its row and column.
        int x = 0, y = 0;
        Elements elementsToActivate;
        // The rows and the columns of the cells that it opens.
        List<int> xBlockers, yBlockers;

        void record(Archive& archive);
    };

    DragMovePuzzle() = default;
    // The slider starts in row sliderX, column sliderY.
    DragMovePuzzle(Rows<int> puzzleLayout, const Rows<ElementRef>& positionsElements, List<DragActivation> activations,
                   ElementRef slider, int sliderX, int sliderY, float dragSpeed, bool usable);

    void enablePuzzle(bool enable) { usable = enable; }

    void process(InteractionEventType type);
    bool isSolved() const;
    void record(Archive& archive);

    Rows<int> puzzleLayout;
    ElementRef slider;
    Rows<Vector3> positions;
    List<DragActivation> activations;
    GridSlider place;
    bool usable = false;
    float dragSpeed = 1;

private:
    void update();
    void activate(const DragActivation& activation);

    Vector3 sliderLastFramePos;
    float sliderStandingStillFor = 0;
    DragHistory history;
};

}  // namespace vellaro
