// The panels of the temple's hall, where a pulled handle runs a light down the rows of stone buttons, a row every
// second and a half, and the right button of each row must be pressed while its row is lit.
#pragma once

#include "levels/common/level.h"

namespace vellaro::Level17 {

using namespace LevelScript;

// A row's time on the run clock.
inline constexpr float secondsARow = 1.5f;
// Pulled past this, a handle starts a run when it is let go.
inline constexpr float handlePulled = 0.75f;
// A button above this has been pressed.
inline constexpr float pressed = 0.1f;

struct Panel {
    // The buttons of each row in the order of their places, the right one of each row, and each row's two lights.
    List<Elements> rows;
    Elements correct, active, inactive;
    // How far the run has gone, in rows; -1 when none runs.
    float time = -1;
    // For each row: the last press that it took in this run was its right button.
    List<bool> done;

    void setUp(List<Elements> buttons, Elements right, Elements lit, Elements unlit);
    // Lights the first row and sends the handle up.
    void start(ElementRef handle);
    // One frame of a run, while the panel is looked at. True on the frame on which a run ends with every row right.
    bool run(ElementRef handle);
    // The rows and the lights as `setUp` made them, the run clock and its flags.
    void record(Archive& archive);

private:
    void takePress(int row);
    void sendBack() const;
};

}  // namespace vellaro::Level17
