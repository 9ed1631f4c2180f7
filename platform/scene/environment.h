// The light and the air of the loaded scene. Every single load replaces them with the scene's `environment`.
#pragma once

#include "platform/scene/material.h"
#include "platform/scene/value.h"

namespace vellaro {

struct Environment {
    static Environment current;
    static Environment from(const Value& description);

    // The way the light travels.
    Vector3 sunDirection = Vector3{0.5f, -0.7f, 0.5f}.normalized();
    Color sunColor{0.62f, 0.52f, 0.36f};
    // The light in the shade, on what faces up and on what faces down.
    Color skyLight{0.55f, 0.6f, 0.72f};
    Color groundLight{0.42f, 0.38f, 0.36f};

    // Things fade into the fog between these two distances.
    Color fogColor{0.8f, 0.85f, 0.9f};
    float fogStart = 60;
    float fogEnd = 600;

    // The part of the world in which the sun casts shadows.
    Bounds shadowBounds = Bounds::around({}, Vector3::all(200));

    // Colours "_Zenith", "_Horizon", "_Cloud" and "_Tint" (mid grey changes nothing); "_Rotation" in degrees; "_Cover"
    // and "_Stars" from 0 to 1. Below the horizon the sky is the fog's colour.
    Material skybox;
};

}  // namespace vellaro
