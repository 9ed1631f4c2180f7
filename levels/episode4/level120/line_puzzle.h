// A figure to be drawn in one stroke: each press draws the line from the button before. A wrong move wipes it all.
#pragma once

#include <span>

#include "engine/archive.h"
#include "levels/common/object_table.h"

namespace vellaro::Level120 {

class LinePuzzle {
public:
    // The places in the list of the two buttons that a line joins, in either order.
    struct Pair {
        int one, other;
    };
    struct Parts {
        SceneList buttons, lines;
        SceneElement reset;
        // One for each line.
        std::span<const Pair> pairs;
    };

    explicit LinePuzzle(const Parts& parts) : parts_(parts) {}

    void init();
    // For the Up event.
    void tap();
    // For the Update event.
    void update();
    // Every line is drawn, or on its way.
    bool complete() const;

    // The level's block holds these two apart.
    void blockCurrent(Archive& archive);
    void blockLast(Archive& archive);

private:
    // What the current index is when it is no button's.
    enum { None = -1, Resetting = -2, Refused = -3 };

    void press(int button);
    void wipe();
    void judgeMove();
    ElementRef lineBetween(int one, int other) const;

    Parts parts_;
    // The button that is down, and the one before it while their line waits to be judged.
    int currentButtonIndex_ = None;
    int lastButtonIndex_ = None;
};

}  // namespace vellaro::Level120
