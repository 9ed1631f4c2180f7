// Aimers that the player turns, and capsules that fill with the number of aimers pointing at them. It is solved when
// every capsule is full.
//
// The scene: an aimer turns about its forward axis and points along its left.
#pragma once

#include "puzzles/common/puzzle.h"

namespace vellaro {

class AimPuzzle : public Recorded<AimPuzzle> {
public:
    AimPuzzle() = default;
    // A capsule's height is the number of aimers that fill it.
    AimPuzzle(Elements rotators, Elements capsules, List<int> capsulesHeight);

    void process(InteractionEventType type);
    void record(Archive& archive);

    Elements rotators, capsules;
    List<int> capsulesHeight;
    // How many aimers point at each capsule.
    List<int> focusCount;
    bool solved = false;
    bool animating = false;
    // Every aimer points at a capsule of height 2, or there is none such: a level's second solution.
    bool allPointedAtTwos = false;

private:
    void countAimers();
    void fillCapsules();
};

}  // namespace vellaro
