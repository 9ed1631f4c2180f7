#include "lab/scene_check.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "engine/notes.h"
#include "lab/names.h"
#include "lab/scenery.h"
#include "lab/viewpoints.h"

namespace vellaro::Lab {
namespace {

using Faults = List<std::string>;

constexpr int probeCount = 32;

bool hasTriangles(Handle<MeshRenderer> renderer) {
    return renderer && renderer->mesh && !renderer->mesh->indices().empty();
}

void checkMeshes(Faults& faults) {
    for (const ElementRef& element : CameraControls::elements) {
        GameObject& object = *element->gameObject;
        const bool carried = contains(LevelBase::itemAltObjects, element) || contains(CameraControls::notes, element);
        if (carried && std::ranges::none_of(object.getAllInTree<MeshRenderer>(), hasTriangles)) {
            faults.push_back(fmt::format("{} is an item or a note but has no mesh", element->name));
        }
        if (element->animateMaterialTo != 0 && !hasTriangles(object.get<MeshRenderer>())) {
            faults.push_back(fmt::format("{} is highlighted but has no mesh of its own", element->name));
        }
    }
}

// Evenly over the sphere, and none along an axis, where it would graze walls.
Vector3 probeDirection(int index) {
    constexpr float goldenAngle = 137.508f;
    const float height = 1 - (2 * index + 1.0f) / probeCount;
    return Quaternion::euler(0, goldenAngle * (index + 1), 0) * Vector3{0, height, std::sqrt(1 - height * height)};
}

// Solids overlap, so a point inside one does not see only the backs of faces: but it sees mostly those.
const GameObject* solidAround(Vector3 point, const Scenery& scenery) {
    const GameObject* solid = nullptr;
    int backs = 0;
    for (int i = 0; i < probeCount; ++i) {
        const auto hit = scenery.raycast({point, probeDirection(i)}, infinity);
        if (!hit || !hit->fromInside) continue;
        solid = hit->object;
        ++backs;
    }
    return backs > probeCount / 2 ? solid : nullptr;
}

// A door may well stand where a viewpoint will be once it has opened.
bool movesLater(const GameObject& object) {
    const Handle<ElementReference> link = object.get<ElementReference>();
    if (link && !link->reference->instance->frames.empty()) return true;
    return object.parent() && movesLater(*object.parent());
}

void checkViewpoints(Faults& faults) {
    const Scenery scenery(movesLater);
    for (const View& view : viewpoints()) {
        if (const GameObject* solid = solidAround(view.pose.position, scenery)) {
            faults.push_back(
                fmt::format("{} at {} is inside {}", view.name, describe(view.pose.position), pathOf(*solid)));
        }
    }
}

}  // namespace

List<std::string> sceneFaults() {
    Faults faults;
    checkMeshes(faults);
    checkViewpoints(faults);
    return faults;
}

int levelTriangles() {
    size_t indices = 0;
    for (const Handle<MeshRenderer>& renderer : CameraControls::levelContainer->object().getAllInTree<MeshRenderer>()) {
        if (renderer->mesh) indices += renderer->mesh->indices().size();
    }
    return static_cast<int>(indices / 3);
}

}  // namespace vellaro::Lab
