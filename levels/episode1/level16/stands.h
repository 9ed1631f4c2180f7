// The stands of turning stones. While the player looks at a stand, each stone that stands out turns slowly about its
// own axis; a tap presses it in, and it settles on the nearest quarter turn; a second tap lets it out again. A stand
// is solved when each of its tested stones is in at an accepted quarter. The letters before a stone's name give it a
// way of its own: "n" fixed, "s" accepting a half turn too, "d" going in a second after its tap, "r" coming out again
// two seconds after it went in.
#pragma once

#include "levels/common/level.h"

namespace vellaro::Level16 {

using namespace LevelScript;

// A stone waiting to go in, or to come out again.
struct EffectElement {
    float remainingDelay = 0;
    ElementRef reference;
    Vector3 originalPosition;

    void record(Archive& archive);
};

struct Stand {
    Elements buttons;
    List<Vector3> originalPositions;
    Elements elementsToValidate;

    // The stones are laid out along `axis`; each gets a random quarter to start from unless it is fixed, or
    // `everyStone` starts it anyway.
    void setUp(std::span<const SceneElement> stones, std::span<const SceneElement> tested, Vector3 axis,
               bool everyStone);
    // For each frame at the stand: turns or settles its stones, and tells whether it is solved.
    bool rotateButtons() const;
    // For a tap at the stand. A stone of stand 9 goes in along its y, the others along their z.
    void handleButtonInput(bool changeY) const;
    // The stand's part of the block: its stones, where they stand out and its tested stones, each at its length.
    void block(Archive& archive);
};

// The stone's letters: the second part of its path.
std::string_view letters(ElementRef button);
// Whether the stone stands out, as it was set up.
bool isUp(ElementRef button, Vector3 originalPosition);

inline List<EffectElement> delayElements, returnElements;

// For each frame: the first entry whose time is up moves its stone and leaves the list; the ones after it wait a frame.
void countDownDelayed();
void countDownReturns();

}  // namespace vellaro::Level16
