// A lamp. Only the sun lights surfaces; a lamp shows as a halo in the air, which costs one sprite.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace vellaro {

// { type = "Light", color = 0xFFD9A0, intensity = 1, range = 4 }
class Light : public Copied<Light>, public Listed<Light> {
public:
    Color color = Color::rgb(0xFFD9A0);
    float intensity = 1;
    // The halo's radius, in world units.
    float range = 4;
};

}  // namespace vellaro
