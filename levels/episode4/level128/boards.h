// The six boards of the two islands, and the one selection and swap that they share.
#pragma once

#include "levels/episode4/level128/slider_board.h"
#include "levels/episode4/level128/wave_board.h"

namespace vellaro::Level128 {

inline constexpr int boardsPerIsland = 3;

struct Boards {
    SquareSwap swap;
    // The slider tile that is selected or walking.
    ElementRef leftPuzzleSwap;
    Array<WaveBoard, boardsPerIsland> right;
    Array<SliderBoard, boardsPerIsland> left;
    bool setupPuzzleParents = true;

    Boards();

    void init();
    // For the Update event: after a start or a restore, the slider tiles take hold of their bars.
    void attachTilesIfDue();
    // For the Update event: moves a running swap on, and drops what was selected at another viewpoint.
    void updateSelection();
    void record(Archive& archive);
};

}  // namespace vellaro::Level128
