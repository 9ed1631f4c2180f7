// The objects that hints animate: each one of the live level, paired with its double in the hidden copy.
#pragma once

#include "platform/scene/game_object.h"

namespace vellaro::Lab {

struct Pose {
    Vector3 position;
    Quaternion rotation;
};

struct Appearance {
    bool visible = false;
    float highlight = 0;

    bool operator==(const Appearance&) const = default;
};

struct Actor {
    ObjectRef live, liveParent, standIn;

    // As the double must be set to look the same: a pose in the world, and a local scale.
    Pose pose;
    Vector3 scale;
    Appearance appearance;

    // What has ever differed from the double. The double keeps what one hint did to it, so every hint must set these;
    // the rest needs no track at all.
    bool moves = false, grows = false, blinks = false, glows = false;

    void observe();
};

// In the order of a recording's tracks.
List<Actor> castOfLevel();

}  // namespace vellaro::Lab
