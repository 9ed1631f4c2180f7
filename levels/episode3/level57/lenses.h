// The two telescopes' lenses, which show what four small cameras see. The pictures belong to the level's scene: they
// are made when the level starts and let go once, when its scene ends, however the player leaves it.
#pragma once

#include <memory>

#include "engine/element.h"
#include "platform/scene/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/mesh.h"
#include "platform/scene/texture.h"

namespace vellaro::Level57 {

inline constexpr int viewCount = 4;
// The pictures are square, and drawn with a depth buffer of their own.
inline constexpr int viewSize = 1024;
inline constexpr float lensFieldOfView = 24;

class LensViews final : public Behaviour {
public:
    // Puts a camera on each eye, turned from the viewpoint's way of looking to a camera's, drawing into a picture of
    // its own. The component lives on `owner`, which the level's scene holds.
    static Handle<LensViews> attach(GameObject& owner, const Array<ElementRef, viewCount>& eyes);

    // The surface of a lens, whose material shows a picture.
    static Handle<MeshRenderer> surfaceOf(ElementRef lens);
    // Shows the picture of that eye on the lens, or none for -1.
    void show(const Handle<MeshRenderer>& lens, int view);
    // Whether the pictures are still held.
    bool holdsPictures() const { return pictures_[0] != nullptr; }

private:
    void onDestroy() override;
    void release();

    Array<std::shared_ptr<Texture>, viewCount> pictures_;
    Array<Handle<Camera>, viewCount> cameras_;
    // Which picture each lens shows, -1 for none.
    struct Shown {
        Handle<MeshRenderer> lens;
        int view;
    };
    List<Shown> shownOn_;
};

}  // namespace vellaro::Level57
