// The two kinds of stone puzzle of the frozen monastery besides its falling pieces.
//
// A box of risers: each slides up and down with the finger and settles on one of four heights; the box is solved when
// every riser rests at its own height.
//
// A row of pillars, each with a plate on its face: a sideways drag on a plate turns its pillar, an upward or downward
// one slides the plate. Pillars settle on quarter turns and plates at the bottom, the middle or the top; the row is
// solved when every pillar and plate rests where its row of the answer says.
#pragma once

#include "engine/archive.h"
#include "engine/element.h"
#include "engine/level_base.h"
#include "engine/level_table.h"
#include "puzzles/common/grid.h"

namespace vellaro::Level52 {

class BoxPuzzle {
public:
    // How far a riser moves for a unit of drag, and how fast a released one settles.
    static constexpr float dragRate = -0.5f, settleSpeed = 0.5f;

    BoxPuzzle() = default;
    explicit BoxPuzzle(Elements risers);

    // The height, of 0 to 3, at which each riser must rest.
    void registerSolution(List<int> heights) { solutions = std::move(heights); }
    void process(InteractionEventType type);
    // The risers and the answer are the ones init built.
    void record(Archive& archive);

    Hotspots hotspots4;
    Elements risers;
    List<int> solutions;
    bool solved = false;
    // Some riser is off its heights.
    bool animating = false;
};

class PillarsPuzzle {
public:
    // A frame's move of the finger counts up to this far; a pillar turns this much of a turn for a unit of it.
    static constexpr float longestStep = 0.04f, turnRate = -0.55f;
    // Nearer the diagonal than this, a move is neither sideways nor upright.
    static constexpr float diagonalWithin = 0.01f;
    static constexpr float settleSpeed = 0.5f;

    PillarsPuzzle() = default;
    PillarsPuzzle(Elements tubes, Elements rectangles);

    // One row a pillar: the quarter its pillar rests on (0 to 4), then the place of its plate (0 to 2).
    void registerSolution(Rows<int> rows) { solutions = std::move(rows); }
    void process(InteractionEventType type);
    void record(Archive& archive);

    Hotspots hotspots5, hotspots3;
    Elements tubes, rectangles;
    Rows<int> solutions;
    bool solved = false;
    // A plate is held, or some pillar or plate is off its rests.
    bool animating = false;

private:
    void drag();
    void settle();
    bool check() const;
};

}  // namespace vellaro::Level52
