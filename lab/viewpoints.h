// The places from which a level is seen.
#pragma once

#include <string>

#include "engine/camera_stack.h"

namespace vellaro::Lab {

struct View {
    std::string name;
    ViewpointPose pose;
    // Absent in a level that has no script yet.
    ElementRef element;
};

// What is named "cam..." or "can...", and the ends of the walking-sound pairs, but not the points that flights only
// pass through, the eyes of lenses or the pivots of cranes. The present one comes first.
List<View> viewpoints();
// The view as far to each side as the player can turn it; none for a fixed one.
List<View> turnedViews(const View& view);

}  // namespace vellaro::Lab
