#include "levels/episode3/level57/lenses.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/material.h"

namespace vellaro::Level57 {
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

Handle<MeshRenderer> LensViews::surfaceOf(ElementRef lens) { return lens->gameObject->get<MeshRenderer>(); }

// The lens's own material, so that the scene's other surfaces of the same look keep theirs.
void LensViews::show(const Handle<MeshRenderer>& lens, int view) {
    Material& material = lens->material();
    material.shader = Shader::Unlit;
    material.texture = view >= 0 ? pictures_[view] : nullptr;
    const auto same = std::ranges::find(shownOn_, lens, &Shown::lens);
    if (same != shownOn_.end()) {
        same->view = view;
    } else {
        shownOn_.push_back({lens, view});
    }
    // A picture that no lens shows is seen by nobody, so its camera rests until a lens shows it again.
    for (int k = 0; k < viewCount; ++k) {
        const bool shown = std::ranges::any_of(shownOn_, [k](const Shown& each) { return each.view == k; });
        if (cameras_[k]) cameras_[k]->setEnabled(shown);
    }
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
    shownOn_.clear();
}

}  // namespace vellaro::Level57
