/*
 * Pairs each marked object of the hidden copy with the live object of the same id, and records how
 * the live one looks now in terms that can be set on its double. castOfLevel builds the pairs;
 * observe refreshes one pair from the present frame. observe only ever raises the four flags, so
 * they gather differences over repeated calls.
 */
#include "lab/cast.h"

#include <map>

#include "engine/level_flow.h"
#include "lab/failure.h"
#include "lab/names.h"
#include "platform/scene/mesh.h"

namespace vellaro::Lab {
namespace {

float highlightOf(const GameObject& object) {
    const Handle<MeshRenderer> renderer = object.get<MeshRenderer>();
    return renderer ? renderer->currentMaterial().getFloat("_Highlight") : 0;
}

Vector3 divided(Vector3 a, Vector3 b) {
    // A zero in the divisor gives zero rather than infinity: 2 over 4 is 0.5, 2 over 0 is 0.
    for (const int axis : {0, 1, 2}) a[axis] = b[axis] == 0 ? 0 : a[axis] / b[axis];
    return a;
}

// A script may have taken objects out of the level's tree, or copied them; the original comes first.
std::map<int, ObjectRef> liveObjectsById() {
    std::map<int, ObjectRef> objects;
    List<GameObject*> roots{&CameraControls::levelContainer->object()};
    roots.insert(roots.end(), GameObject::roots().begin(), GameObject::roots().end());
    for (GameObject* root : roots) {
        if (root == CameraControls::hiddenClone.get()) continue;
        for (const auto& mark : root->getAllInTree<LevelObjectId>()) objects.try_emplace(mark->id, mark->object());
    }
    return objects;
}

bool sameParent(const GameObject& live, const GameObject& standIn) {
    // For a double directly under the copy's root, the live parent is known by its Level tag;
    // deeper down, names are compared.
    const bool atTop = standIn.parent() == CameraControls::hiddenClone;
    return live.parent() && (atTop ? live.parent()->tag == "Level" : live.parent()->name == standIn.parent()->name);
}

}  // namespace

void Actor::observe() {
    if (!live) {
        appearance.visible = false;
        blinks = true;
        return;
    }
    const bool adopted = !liveParent || live->parent() != liveParent;
    // A note that has been read rides along with the camera, unseen.
    if (!adopted || live->activeInHierarchy()) pose = {live->position(), live->rotation()};
    // An adopted object no longer shares its double's parent, so its world scale is divided by
    // that parent's: 6 under a parent of 3 needs a local 2.
    scale = adopted ? divided(live->worldScale(), standIn->parent()->worldScale()) : live->localScale();
    appearance = {adopted ? live->activeInHierarchy() : live->activeSelf(), highlightOf(*live)};

    moves |= adopted || live->localPosition() != standIn->localPosition() ||
             live->localRotation() != standIn->localRotation();
    grows |= scale != standIn->localScale();
    blinks |= appearance.visible != standIn->activeSelf();
    glows |= appearance.highlight != highlightOf(*standIn);
}

List<Actor> castOfLevel() {
    std::map<int, ObjectRef> liveObjects = liveObjectsById();
    List<Actor> cast;
    List<int> ids;
    for (const Handle<LevelObjectId>& mark : CameraControls::hiddenClone->getAllInTree<LevelObjectId>()) {
        GameObject& standIn = mark->object();
        if (contains(ids, mark->id)) fail("{} has the LevelObjectId of another object", pathOf(standIn));
        ids.push_back(mark->id);
        // An id with no live object yields an empty reference, and the actor is still added, so
        // the cast keeps the order and length of the copy's marks.
        const ObjectRef live = liveObjects[mark->id];
        cast.push_back({live, live && sameParent(*live, standIn) ? live->parent() : ObjectRef{}, standIn});
    }
    return cast;
}

}  // namespace vellaro::Lab
