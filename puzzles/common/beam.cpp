/*
 * Builds a beam as a new object whose line renderer runs straight between two points at one
 * constant width; its material comes from a resource looked up by name.
 */
#include "puzzles/common/beam.h"

#include "platform/scene/line_renderer.h"
#include "platform/scene/scenes.h"

namespace vellaro {

Material loadBeamMaterial() { return Material::from(*Resources::describe("LaserPuzzle")); }

ObjectRef drawBeam(std::string name, Vector3 from, Vector3 to, const Material& material, float width) {
    GameObject& beam = GameObject::create(std::move(name));
    LineRenderer& line = beam.add<LineRenderer>();
    line.positions = {from, to};
    line.startWidth = line.endWidth = width;
    line.material = material;
    return beam;
}

}  // namespace vellaro
