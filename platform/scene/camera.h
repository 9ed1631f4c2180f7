// A perspective camera. It looks along its object's z axis.
#pragma once

#include <memory>

#include "platform/core/geometry.h"
#include "platform/scene/component.h"
#include "platform/scene/layer.h"

namespace vellaro {

struct Texture;

// { type = "Camera", fieldOfView = 60, near = 0.3, far = 2000, depth = 0, clears = true, only = {...} or without =
// {...}, target = {width, height} }
class Camera : public Copied<Camera>, public Listed<Camera> {
public:
    // The running camera on the object tagged "MainCamera"; absent when there is none.
    static Handle<Camera> main();

    // Vertical, in degrees.
    float fieldOfView = 60;
    float nearPlane = 0.3f;
    float farPlane = 2000;
    // Cameras and overlays are drawn in rising order of depth.
    float depth = 0;
    // Begins with the sky; otherwise it draws over what is there.
    bool clears = true;
    // Gives the shaders the depth of what is opaque, at the price of drawing it twice. See shader_keywords.h.
    bool makesDepthTexture = false;
    LayerMask cullingMask;
    // In fractions of the screen or of the target.
    Rect viewport{0, 0, 1, 1};
    // Drawn into in place of the screen, when set. Such a picture has no shadows.
    std::shared_ptr<Texture> target;

    Rect pixelRect() const;
    float aspect() const;

    // Viewport points run from (0, 0) at the bottom left to (1, 1), screen points are pixels. In both, z is the
    // distance ahead of the camera: negative behind it.
    Vector3 worldToViewport(Vector3 point) const;
    Vector3 worldToScreen(Vector3 point) const;
    Vector2 viewportToScreen(Vector2 point) const;
    Vector2 screenToViewport(Vector2 pixel) const;
    // Starts on the near plane.
    Ray screenPointToRay(Vector2 pixel) const;
    // Whether any of the box lies within the view, between the near and the far plane. A box that straddles a
    // corner of the view may count as seen though it is not.
    bool sees(const Bounds& bounds) const;

private:
    // Half the width and height of the view, one unit ahead.
    Vector2 spread() const;
};

}  // namespace vellaro
