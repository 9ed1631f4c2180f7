/*
 * Turns a camera and a rectangle of pixels into four rows that take world points to clip space,
 * and derives from those rows the six planes that boxes are tested against.
 */
#include "platform/render/view.h"

#include <algorithm>

#include "platform/scene/game_object.h"

namespace vellaro {
namespace {

Gl::Vector4 sum(Gl::Vector4 a, float timesA, Gl::Vector4 b = {}, float timesB = 1) {
    return {a.x * timesA + b.x * timesB, a.y * timesA + b.y * timesB, a.z * timesA + b.z * timesB,
            a.w * timesA + b.w * timesB};
}

}  // namespace

View::View(const Camera& source, Rect area)
    : camera(source), pixels(area), pose(Matrix::of(source.object().position(), source.object().rotation())) {
    const Matrix toEye = pose.inverse();
    const float zoom = 1 / std::tan(camera.fieldOfView * degreesToRadians / 2);
    const float near = camera.nearPlane, far = camera.farPlane;
    const Gl::Vector4 ahead = Gl::row(toEye, 2);
    toClip = {sum(Gl::row(toEye, 0), zoom * area.height / area.width), sum(Gl::row(toEye, 1), zoom),
              sum(ahead, (far + near) / (far - near), {0, 0, 0, -2 * far * near / (far - near)}), ahead};
    // A point is inside where x, y and z lie between -w and w, so each plane is w minus or plus
    // one row: i = 0 gives w - x, i = 5 gives w + z. The rows must be filled first.
    for (size_t i = 0; i < planes_.size(); ++i) planes_[i] = sum(ahead, 1, toClip[i / 2], i % 2 ? 1 : -1);
}

bool View::sees(const Bounds& world) const {
    const Vector3 center = world.center(), extents = world.extents();
    return std::ranges::all_of(planes_, [&](const Gl::Vector4& plane) {
        const Vector3 normal{plane.x, plane.y, plane.z};
        // Tests the box's corner farthest along the normal. Only the sign counts, so the normals
        // need no unit length.
        return dot(normal, center) + dot(absolute(normal), extents) + plane.w >= 0;
    });
}

bool View::shows(const Component& component) const {
    return component.running() && camera.cullingMask.contains(component.object().layer);
}

}  // namespace vellaro
