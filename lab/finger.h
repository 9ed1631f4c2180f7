// Gestures at given pixels, at a person's pace, through the same door as the window's pointer.
#pragma once

#include <functional>
#include <optional>

#include "lab/stage.h"

namespace vellaro::Lab {

class Finger {
public:
    explicit Finger(Stage& stage) : stage_(stage) {}

    void press(Vector2 pixel);
    void release();
    // The rest of a tap that has been pressed.
    void lift();
    void tap(Vector2 pixel);

    // Straight to each of the pixels in turn. Without a time it goes at an easy speed and rests at each. At each stop,
    // before it goes on or lifts, it tells which that is, from 1.
    void slide(const List<Vector2>& stops, std::optional<float> seconds = {},
               const std::function<void(int stop)>& atStop = {});
    // Anticlockwise about a pixel that may itself move, as near to the hub as the screen's edge demands.
    void circle(const std::function<Vector2()>& hub, float turns, std::optional<float> seconds = {});

private:
    void moveTo(Vector2 pixel);
    void glide(Vector2 to, float seconds);

    Stage& stage_;
    Vector2 pixel_;
};

}  // namespace vellaro::Lab
