// One tap or drag of a recorded play-through, and its line in a steps file:
//
//     x,y,delay,target                     a tap
//     x,y,x,y,...,x,y,delay,target         a drag: the press, the points on the way, the release
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/array.h"
#include "platform/core/math.h"

namespace vellaro {

// The button of the interface that a step pressed.
enum class UiElements { None, Back, Note };

struct RecordedStep {
    // Viewport points.
    List<Vector2> stepClickLocations;
    // Seconds from the press before to this one.
    float delay = 10;
    bool isDragStart = false;
    UiElements uiElement = UiElements::None;
};

// Without the line break.
std::string formatStep(const RecordedStep& step);
// Nothing for a malformed line.
std::optional<RecordedStep> parseStep(std::string_view line);

}  // namespace vellaro
