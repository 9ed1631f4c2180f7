/*
 * Makes a beam of even width from its description.
 */
#include "platform/scene/line_renderer.h"

#include "platform/scene/description.h"

namespace vellaro {
namespace {

void buildLine(GameObject& object, const Value& fields, const Links&) {
    LineRenderer& line = object.add<LineRenderer>();
    line.positions = {fields["from"].vector3(), fields["to"].vector3()};
    // One width serves both ends: 0.5 sets both to 0.5, and without the field both stay at 0.2.
    line.startWidth = line.endWidth = fields["width"].number(line.startWidth);
    line.material = Material::from(fields["material"]);
}

const ComponentType lineType{"LineRenderer", buildLine};

}  // namespace
}  // namespace vellaro
