#include "levels/episode3/level57/lenses.h"

#include "platform/scene/game_object.h"
#include "platform/scene/material.h"
#include "platform/scene/mesh.h"

namespace vellaro::Level57 {
namespace {

Material* lensMaterial(ElementRef lens) {
    const Handle<MeshRenderer> renderer = lens->gameObject->get<MeshRenderer>();
    return renderer ? &renderer->material() : nullptr;
}

}  // namespace

Handle<LensViews> LensViews::attach(GameObject& owner, const Array<ElementRef, viewCount>& eyes) {
    LensViews& views = owner.add<LensViews>();
    for (int k = 0; k < viewCount; ++k) {
        auto picture = std::make_shared<Texture>();
        picture->width = picture->height = viewSize;
        GameObject& eye = *eyes[k]->gameObject;
        // A viewpoint looks along its -x axis, a camera along its z axis.
        eye.setLocalRotation(eye.localRotation() * Quaternion::euler(0, -90, 0));
        Camera& camera = eye.add<Camera>();
        camera.target = picture;
        // A telescope sees far and narrow, and only the world: not what the player carries or the screen's own parts.
        camera.fieldOfView = lensFieldOfView;
        camera.depth = -1;
        camera.cullingMask = LayerMask::allBut({"Item", "Note", "ItemSlot", "ScreenQuad"});
        views.pictures_[k] = std::move(picture);
        views.cameras_[k] = &camera;
    }
    return &views;
}

void LensViews::show(ElementRef lens, int view) {
    Material* material = lensMaterial(lens);
    if (!material) return;
    material->shader = Shader::Unlit;
    material->texture = view >= 0 ? pictures_[view] : nullptr;
}

int LensViews::shown(ElementRef lens) const {
    const Material* material = lensMaterial(lens);
    if (!material || !material->texture) return -1;
    return indexOf(pictures_, material->texture);
}

void LensViews::onDestroy() { release(); }

// The cameras go on drawing for as long as they hold a picture, so they are stopped first.
void LensViews::release() {
    for (Handle<Camera>& camera : cameras_) {
        if (camera) {
            camera->target.reset();
            camera->setEnabled(false);
        }
        camera = {};
    }
    for (std::shared_ptr<Texture>& picture : pictures_) picture.reset();
}

}  // namespace vellaro::Level57
