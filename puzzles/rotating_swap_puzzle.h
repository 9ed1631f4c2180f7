// A square of panels with a button in the middle of every 2 by 2 block. A button lifts its four panels, turns them a
// quarter about itself and lowers them, each one place on. The marked panels must all come to stand on target cells.
//
// The scene: panels lift along the -x axis of their parent, which is scaled by 100. A positive turn about a button's
// forward axis must carry its block's first panel to the next column.
#pragma once

#include "puzzles/common/puzzle.h"

namespace vellaro {

class RotatingSwapPuzzle : public Recorded<RotatingSwapPuzzle> {
public:
    enum class State { Waiting, Lifting, Rotating, Lowering, Solved };

    static constexpr float liftTime = 0.25f;
    static constexpr float rotateTime = 0.5f;
    static constexpr float liftHeight = 0.01f;

    RotatingSwapPuzzle() = default;
    // Each row of `solutions` is a target cell: its column, then its row.
    RotatingSwapPuzzle(Grid<ElementRef> panels, Grid<ElementRef> buttons, Elements solutionPanels, Grid<int> solutions);

    void Process(InteractionEventType type);
    // Judged at the end of each turn.
    bool IsSolved() const { return state == State::Solved; }
    void record(Archive& archive);

    // Holds back only the start of a turn.
    bool usable = true;
    // The panel that stands in each cell now.
    Grid<ElementRef> panels;
    Grid<ElementRef> buttons;
    Elements solutionPanels;
    Grid<int> solutions;
    State state = State::Waiting;

private:
    void tap();
    void lift();
    void rotate();
    void lower();
    Array<Cell, 4> turningCells() const;
    // These pose the four turning panels; both fractions run from 0 to 1.
    void SetLiftPos(float height);
    void SetRotation(float rotation);
    bool CheckIsSolved() const;

    // The local pose of each cell.
    Grid<Vector3> initialPositions;
    Grid<Quaternion> initialRotations;
    float liftTimer = 0, rotateTimer = 0;
    // The column and row of the turning block's button.
    int rotX = 0, rotY = 0;
};

}  // namespace vellaro
