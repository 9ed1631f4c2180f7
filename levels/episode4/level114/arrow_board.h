// The boards of the left stairs. Each tile has an arrow; a run moves every tile one cell along it, one after the other,
// and the marked cells must end up filled.
#pragma once

#include "levels/common/level.h"

namespace vellaro::Level114 {

class ArrowBoard {
public:
    static constexpr int empty = -1;

    struct Design {
        SceneElement wall, runButton, restartButton;
        // The cells row by row. The shutters cover the board while a restart puts the tiles back.
        const SceneList &cells, &tiles, &shutters;
        int side;
        // The tile on each cell, the direction of each tile, and the cells to fill.
        List<int> gridStart, rotationStart, goalCells;
    };

    explicit ArrowBoard(Design design) : design_(std::move(design)) {}

    void init();
    void tap();
    // True in the frame in which it is solved.
    bool update();
    void block(Archive& archive);

private:
    enum class RestartPhase { None, Covering, Uncovering };
    static constexpr int noPass = -1;

    bool idle() const { return currentMovingIndex_ == noPass && restartPhase_ == RestartPhase::None; }
    bool goalsFilled() const;
    int destination(int cell) const;
    bool canMoveFrom(int cell) const;
    void advancePass();
    void moveTileFrom(int cell);
    void advanceRestart();
    void stampShutters(float direction) const;

    Design design_;
    List<int> gridCurrent_, rotationCurrent_;
    // 1 for a tile that has moved in this pass.
    List<int> moved_;
    // The cell that the pass has reached; past the last one it waits for the run button to be fully down.
    int currentMovingIndex_ = noPass;
    RestartPhase restartPhase_ = RestartPhase::None;
};

}  // namespace vellaro::Level114
