// A board of falling pieces. Pieces stand on supports over a grid of resting points; a tap breaks a support, and every
// piece and support over a free point falls into it, point by point, until nothing moves. Each piece has connectors
// on some of its sides, and the board is solved when every piece meets as many connectors as it has: the two ends and
// the middles of a bar, or the four quarters of a square. The reset button raises a cover over the board, which puts
// every piece and support back where it started.
#pragma once

#include "engine/archive.h"
#include "engine/element.h"
#include "engine/level_table.h"
#include "puzzles/common/grid.h"

namespace vellaro::Level52 {

class DropPuzzle {
public:
    // What connectors a piece has: the ends and the middle of a bar, or a quarter of a square.
    enum Orientation { Left, Right, Middle, LowerRight, LowerLeft, UpperRight, UpperLeft };

    // Pieces fall this many world units a second.
    static constexpr float fallSpeed = 7;
    // A point is taken when a piece, a support or a block is this near it.
    static constexpr float takenWithin = 0.1f;
    // A piece this near a point stands on it; that point is never one to fall into.
    static constexpr float restsWithin = 0.001f;

    DropPuzzle() = default;
    DropPuzzle(Grid<ElementRef> grid, Elements breakables, Elements cubes, Elements blocks, List<Orientation> matches,
               ElementRef reset, ElementRef hider, float distMin);

    void process(InteractionEventType type);

    // The board, its pieces and where they started are the ones init built.
    void record(Archive& archive);

    Grid<ElementRef> grid;
    Elements breakables, cubes, blocks;
    ElementRef reset, hider;
    List<Vector3> orientations, initialPosCubes, initialPosBreakables;
    float distMin = 0, distDiagonalMin = 0;
    bool solved = false;
    // A support was broken and pieces may still be falling.
    bool animating = false;
    List<Orientation> matches;

private:
    void tap();
    void putBack();
    // One frame's fall of every usable one of them; true when any moved.
    bool drop(const Elements& droppers) const;
    bool taken(ElementRef dropper, Vector3 point) const;
    int connections(int cube) const;
    bool connects(int i, int j) const;
    bool countSolved() const;
};

}  // namespace vellaro::Level52
