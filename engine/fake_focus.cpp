#include "engine/fake_focus.h"

#include "engine/level_flow.h"
#include "engine/pointer.h"
#include "platform/scene/mesh.h"
#include "platform/scene/scenes.h"

namespace vellaro::CameraControls {
namespace {

// Added to the scale: a copy must just cover its original.
constexpr float copyGrowth = 0.01f, ballGrowth = 1;
// A ball nearer to the camera than this would hide the view.
constexpr float nearestBall = 5;

ObjectRef copyOver(GameObject& object) {
    GameObject& copy = object.clone(object.parent());
    copy.setLocalScale(copy.localScale() + Vector3::all(copyGrowth));
    return copy;
}

// For what has nothing to show of its own.
ObjectRef ballAt(const GameObject& object) {
    if (distance(object.position(), mainCamera->object().position()) <= nearestBall) return {};
    const ObjectRef ball = Resources::instantiate("FocusBall");
    ball->setPosition(object.position());
    ball->setLocalScale(ball->localScale() + Vector3::all(ballGrowth));
    return ball;
}

}  // namespace

void FakeFocusAllObjects() {
    DeleteFakeFocusedObjects();
    for (const ElementRef& element : elements) {
        if (!canBePressed(element) || !element->gameObject) continue;
        GameObject& object = *element->gameObject;
        const ObjectRef marker = object.get<MeshRenderer>() ? copyOver(object) : ballAt(object);
        if (!marker) continue;
        marker->get<MeshRenderer>()->setMaterial(fakeFocusMaterial);
        clonedObjects.push_back(marker);
    }
}

void DeleteFakeFocusedObjects() {
    for (const ObjectRef& marker : clonedObjects) {
        if (marker) marker->destroy();
    }
    clonedObjects.clear();
}

}  // namespace vellaro::CameraControls
