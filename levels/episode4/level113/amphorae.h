// The temple's four puzzles. Top floor: one amphora in three sections. Middle floor: two rows of three that turn by
// quarters. Bottom floor: six that must be broken in order.
#pragma once

#include "levels/episode4/level113/objects.h"

namespace vellaro::Level113::Amphorae {

enum class ResetPhase { Idle, Begin, Screening, Mending, Unscreening };

// Open to the save block, which keeps the keys between these.
struct State {
    // Where the sections start, from the bottom up, in eighths of a turn. It never changes.
    Array<int, 3> topPuzzleCurrent{2, 4, 5};
    // In quarter turns.
    Array<int, 3> middleLeftPuzzleCurrent{0, 3, 2};
    Array<int, 3> middleRightPuzzleCurrent{3, 0, 2};
    // How many are broken in the right order.
    int bottomPuzzleCurrent = 0;
    ResetPhase resetPuzzleBottomPhase = ResetPhase::Idle;
};
inline State state;

inline constexpr int sectionSteps = 8;
inline constexpr int quarters = 4;
inline constexpr int breakables = 6;

void init();
void drag(InteractionEventType type);
void update();
void tap();

}  // namespace vellaro::Level113::Amphorae
