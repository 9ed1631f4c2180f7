// Sliding blocks: the player drags them along free cells until one of them, the slider, stands on a goal. Up to two
// bars turn about a pivot and bar the cells that they cover.
//
// The scene: blocks and cell markers share a parent scaled by 100, whose local y grows with the column and whose local
// x falls with the row. A block's custom sound is its sliding sound. A bar has a box collider, and a repeating value
// that turns it about its up axis.
#pragma once

#include "puzzles/common/grid_drag.h"
#include "puzzles/common/puzzle.h"

namespace vellaro {

class SlidePuzzle : public Recorded<SlidePuzzle> {
public:
    // A cell holds the sum of its marks.
    enum GridMark {
        Wall = 1,
        Empty = 2,       // ordinary blocks may enter
        SliderPath = 4,  // the slider may enter
        Goal = 8,
        BlockerA = 16,
        BlockerAPivot = 32,
        BlockerB = 64,
        BlockerBPivot = 128,
    };

    struct DragObject : GridSlider {
        DragObject(ElementRef dragElement, int row, int column)
            : GridSlider{{row, column}, {row, column}}, dragElement(dragElement) {}

        ElementRef dragElement;
    };

    // A bar.
    struct RotBlocker {
        // How far ahead it feels for obstacles at most, in turns.
        static constexpr float HIT_MAX_MOVE = 0.01f;

        // The rows and the columns of the cells that it marked last.
        List<int> x, y;
        int xPivot = 0, yPivot = 0;
        // The cells on each side of the pivot.
        int size = 0;
        ElementRef element;
        GridMark blockerType = BlockerA;
        float lastFrameCurrent = -1;
        int lastHotspot = 0;
        bool returnToLastHotspot = false;

        void record(Archive& archive);
    };

    SlidePuzzle() = default;
    SlidePuzzle(Rows<int> puzzleLayout, const Rows<ElementRef>& positionsElements, List<DragObject> objects,
                ElementRef slider, float dragSpeed);
    // With one bar for each pivot of the layout, A's first. The layout marks the cells that they cover at the start.
    SlidePuzzle(Rows<int> puzzleLayout, const Rows<ElementRef>& positionsElements, List<DragObject> objects,
                ElementRef slider, const Elements& rotationBlockers, float dragSpeed);

    void process(InteractionEventType type);
    // From the moment the slider is let go on a goal, for good.
    bool isSolved();
    void record(Archive& archive);

    Rows<Vector3> positions;
    List<DragObject> objects;
    ElementRef slider;
    float dragSpeed = 1;
    List<RotBlocker> rotBlockers;
    Rows<int> puzzleLayout;
    bool alreadySolved = false;

private:
    void addBar(GridMark arm, GridMark pivot, const Elements& elements);
    bool canMoveToPlace(const DragObject& block, Cell cell) const;
    void dragBlock(DragObject& block);
    void dragBar(RotBlocker& bar, InteractionEventType type);
    void update();
    void updateBlockers(RotBlocker& bar);
    void settleBar(RotBlocker& bar);
    bool hitSomething(const RotBlocker& bar, float move) const;
    bool isObstacle(const RotBlocker& bar, ObjectRef object) const;
    void printGrid() const;

    Hotspots hotspot4;
    List<Vector3> movedSliderLastFramePos;
    List<float> movedSliderNotMovingFor;
    DragHistory history;
};

}  // namespace vellaro
