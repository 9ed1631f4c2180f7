/*
 * Makes a Light from its description; an absent field keeps the default that the class gives it,
 * so defaults stand in one place.
 */
#include "platform/scene/light.h"

#include "platform/scene/description.h"

namespace vellaro {
namespace {

void buildLight(GameObject& object, const Value& fields, const Links&) {
    Light& light = object.add<Light>();
    light.color = fields["color"].color(light.color);
    light.intensity = fields["intensity"].number(light.intensity);
    light.range = fields["range"].number(light.range);
}

const ComponentType lightType{"Light", buildLight};

}  // namespace
}  // namespace vellaro
