#include "lab/scene_check.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "engine/driver/rig.h"
#include "engine/level_base.h"
#include "engine/level_data.h"
#include "engine/level_flow.h"
#include "engine/notes.h"
#include "frontend/in_game_widgets.h"
#include "lab/names.h"
#include "lab/scenery.h"
#include "lab/viewpoints.h"
#include "platform/core/log.h"
#include "platform/scene/mesh.h"

namespace vellaro::Lab {
namespace {

using Faults = List<std::string>;

constexpr int probeCount = 32;
// An item flies to its slot in half a second.
constexpr float slotFlight = 0.6f;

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

std::string recordPath(const Instance& record) {
    return record.parent.empty() ? record.identifier : record.parent + "." + record.identifier;
}

// Two objects under one registered name: the script takes the first, and the other stands in the scene unseen by it,
// as a view written by a level beside the same view that a kit word already makes.
void checkNames(Faults& faults) {
    const List<Instance>& records = CameraControls::levelContainer->levelData->instances;
    std::set<std::string> reported;
    for (const ElementRef& element : CameraControls::elements) {
        const auto named = std::ranges::count_if(records, [&](const Instance& record) {
            return record.identifier == element->gameObject->name && recordPath(record) == element->name;
        });
        if (named > 1 && reported.insert(element->name).second) {
            faults.push_back(fmt::format("{} names {} objects; the script takes the first", element->name, named));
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

// Of the slot's radius: how far its farthest corner lies from the middle of the ring, as the item camera draws it.
float reachInSlot(int slot) {
    const Rect ring = InGameUI::slots[slot]->rect().screenRect();
    float reach = 0;
    for (const Handle<MeshRenderer>& renderer :
         CameraControls::inventory[slot]->gameObject->getAllInTree<MeshRenderer>()) {
        if (!renderer->mesh || !renderer->enabled() || !renderer->object().activeInHierarchy()) continue;
        const Matrix toWorld = renderer->object().localToWorld();
        for (const Vector3 position : renderer->mesh->positions()) {
            const Vector3 seen = CameraControls::itemCamera->worldToScreen(toWorld.point(position));
            reach = std::max(reach, distance(seen.xy(), ring.center()));
        }
    }
    return reach / (std::min(ring.width, ring.height) / 2);
}

}  // namespace

List<std::string> itemFaults(const std::function<void(float)>& run) {
    using namespace CameraControls;
    Faults faults;
    for (int item = 0; item < LevelBase::items.size(); ++item) {
        if (!LevelBase::itemAltObjects.has(item) || !LevelBase::itemAltObjects[item]) continue;
        // In every slot at once, as each sees it from its own angle.
        for (int slot = 0; slot < inventorySlots; ++slot) takeItem(item, false, false);
        run(slotFlight);
        float reach = 0;
        for (int slot = 0; slot < inventorySlots; ++slot) {
            reach = std::max(reach, reachInSlot(slot));
            selectedItemIndex = slot;
            removeUsedItem();
        }
        selectedItemIndex = -1;
        Log::info("{} reaches {:.0f} % of its slot's radius", LevelBase::items[item], 100 * reach);
        if (reach > 1) {
            faults.push_back(fmt::format("{} stands out of its slot: it reaches {:.0f} % of the ring's radius",
                                         LevelBase::items[item], 100 * reach));
        }
    }
    return faults;
}

List<std::string> sceneFaults() {
    Faults faults;
    checkMeshes(faults);
    checkNames(faults);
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
