/*
 * Builds an environment from a scene's description; an absent field takes the default of a fresh
 * Environment, not the value of the scene loaded before.
 */
#include "platform/scene/environment.h"

namespace vellaro {

Environment Environment::current;

Environment Environment::from(const Value& description) {
    Environment e;
    // Need not have length 1 in the description: {0, -2, 0} becomes {0, -1, 0}.
    e.sunDirection = description["sunDirection"].vector3(e.sunDirection).normalized();
    e.sunColor = description["sunColor"].color(e.sunColor);
    e.skyLight = description["skyLight"].color(e.skyLight);
    e.groundLight = description["groundLight"].color(e.groundLight);
    e.fogColor = description["fogColor"].color(e.fogColor);
    e.fogStart = description["fogStart"].number(e.fogStart);
    e.fogEnd = description["fogEnd"].number(e.fogEnd);
    e.shadowBounds.min = description["shadowMin"].vector3(e.shadowBounds.min);
    e.shadowBounds.max = description["shadowMax"].vector3(e.shadowBounds.max);
    e.skybox = Material::from(description["skybox"]);
    return e;
}

}  // namespace vellaro
