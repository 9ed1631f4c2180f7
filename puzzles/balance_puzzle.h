// A board that tilts while one of its four handles is held. A slider rolls downhill along a track of straight segments,
// and must reach the goal.
//
// The scene: the slider and the track's markers share a parent scaled by 100. The board's custom sound is heard while
// its tilt changes.
#pragma once

#include "puzzles/common/puzzle.h"

namespace vellaro {

// A node of the track: its marker, and those of the nodes that it leads to.
struct Crossing {
    Crossing() = default;
    explicit Crossing(ElementRef origin) : origin(origin) {}

    Crossing& addUp(ElementRef node) { return up = node, *this; }
    Crossing& addDown(ElementRef node) { return down = node, *this; }
    Crossing& addLeft(ElementRef node) { return left = node, *this; }
    Crossing& addRight(ElementRef node) { return right = node, *this; }
    void record(Archive& archive) { archive.fixed(origin, up, down, left, right); }

    ElementRef origin, up, down, left, right;
};

class BalancePuzzle : public Recorded<BalancePuzzle> {
public:
    // On a node, or on a segment that it cannot leave before the next one.
    enum class SliderState { OnOrigin, Horizontal, Vertical };

    // In degrees, and degrees a second.
    static constexpr float MAX_TILT = 15;
    static constexpr float TILT_SPEED = 30;

    BalancePuzzle() = default;
    // The handles roll the slider right, left, up and down, in that order. It stands on the node `currentCrossing`.
    BalancePuzzle(ElementRef board, Elements handles, ElementRef slider, List<Crossing> crossings, int currentCrossing,
                  ElementRef goal);

    void togglePuzzle(bool enable) { usable = enable; }

    void process(InteractionEventType type);
    // Only while the slider is on the goal.
    bool isSolved() const { return isSliderClose(goal); }
    void record(Archive& archive);

    ElementRef board;
    Elements handles;
    ElementRef slider, goal;
    SliderState state = SliderState::OnOrigin;
    List<Crossing> crossings;
    // The node that the slider reached last.
    int currentCrossing = 0;
    float tiltHorizontal = 0, tiltVertical = 0;
    Quaternion originalRotation;
    // Only carried in the record.
    bool isFinished = false;
    // Holds the slider; the board tilts regardless.
    bool usable = true;

private:
    void slideSlider();
    bool roll(float tilt, ElementRef downhillIfPositive, ElementRef downhillIfNegative);
    bool isSliderClose(ElementRef element) const;
    void changeCurrentCrossingIfClose(ElementRef origin);
};

}  // namespace vellaro
