// Mirrors on a grid, which the player moves and swaps until a beam from the start cell enters the end cell from the
// right side. A mirror on a frozen cell is stuck and stops the beam; once the beam ends on one, the ice melts.
//
// The scene: the mirrors share a parent scaled by 100, and the cells' positions are local to it. A chosen mirror moves
// against its own up axis.
#pragma once

#include "platform/scene/material.h"
#include "puzzles/common/puzzle.h"

namespace vellaro {

class LaserReflectionPuzzle : public Recorded<LaserReflectionPuzzle> {
public:
    // A cell holds the sum of its marks. Placable and Empty are only for the reader of a layout.
    enum GridMark { Wall = 1, Placable = 2, Empty = 4, Start = 8, End = 16, Frozen = 32 };
    // A way to go or a side of a cell. Up is towards row 0.
    enum Direction { Up = 1, Down = 2, Left = 4, Right = 8 };

    // A mirror; without an element, a cell that has none.
    struct SwapElement {
        ElementRef element;
        // The two sides that it links: `Up | Left`.
        int direction = 0;

        explicit operator bool() const { return static_cast<bool>(element); }
    };

    // The start and the way the beam leaves it, or the end and the side it must be entered by.
    struct ShooterElement {
        // Its row and column.
        int x = 0, y = 0;
        Direction direction = Up;

        void record(Archive& archive) { archive.fixed(x, y, direction); }
    };

    // One straight stretch of the beam.
    struct ElementLine {
        Cell start, end;
        ObjectRef line;
    };

    LaserReflectionPuzzle() = default;
    // `areas` are what is tapped; a cell without one is out of the player's reach. There must be a mirror, and a frozen
    // piece if any cell is frozen.
    LaserReflectionPuzzle(Rows<int> puzzleLayout, Rows<SwapElement> objects, Rows<ElementRef> areas,
                          Rows<Vector3> gridPositions, ShooterElement start, ShooterElement end, bool usable,
                          Elements frozenPieces = {});

    // Does nothing unless it changes `usable`, so it may be called with a condition in every event.
    void enablePuzzle(bool enable, bool deleteLinesOnDisable);
    // Puts the chosen mirror back, unless it is being swapped.
    void resetSelected();
    // Switches the beam off, and with it the solved state.
    void deleteLines();
    void printGrid() const;

    void process(InteractionEventType type);
    bool isSolved() const { return isFinished; }
    // Loading draws the beam, usable or not.
    void record(Archive& archive);

    Rows<SwapElement> objects;
    List<ElementLine> lines;
    Rows<int> puzzleLayout;
    Rows<ElementRef> areas;
    Rows<Vector3> gridPositions;
    // The ice, in the order in which it vanishes.
    Elements frozenPieces;
    ShooterElement start, end;
    bool usable = false;
    bool isFinished = false;
    // The thaw has begun.
    bool removeFrozen = false;

private:
    bool isFrozen(Cell cell) const { return at(puzzleLayout, cell) & Frozen; }

    void tap(Cell cell);
    void updateSwap();
    void glideMirrors();
    void updateThaw();
    void updateLines();
    Cell scanForNextObject(Cell from, int direction) const;
    bool canLaserHitTarget(Cell cell) const;
    void addNewLine(Cell from, Cell to);
    void recordMirrors(Archive& archive);

    ObjectRef parent;
    Material lineMaterial;
    float MAX_UNTIL_NEXT_FROZEN_REMOVE = 0.15f;
    float timeUntilNextFrozenRemove = MAX_UNTIL_NEXT_FROZEN_REMOVE;
    int nextFrozenToRemove = 0;
    // The chosen mirror, and the one it is about to change places with. A row of -1 is none, whatever the column.
    Cell selected, partner;
    float timeToSwap = 0;
};

}  // namespace vellaro
