/*
 * Builds cameras from descriptions and converts between world points, viewport fractions, pixels
 * and rays. The conversions rest on two measures, the pixel rectangle and the half extents of the
 * view one unit ahead. Both are worked out anew on each call, so a changed target, viewport or
 * field of view takes effect at once.
 */
#include "platform/scene/camera.h"

#include "platform/core/device.h"
#include "platform/scene/description.h"
#include "platform/scene/texture.h"

namespace vellaro {
namespace {

uint32_t layerBits(const Value& names) {
    uint32_t bits = 0;
    for (const Value& name : names.items()) bits |= LayerMask::only({name.text()}).bits;
    return bits;
}

std::shared_ptr<Texture> emptyTexture(Vector2 size) {
    auto texture = std::make_shared<Texture>();
    // Rounded before the check, so a width of 0.4 becomes 0 and is refused.
    texture->width = roundToInt(size.x);
    texture->height = roundToInt(size.y);
    if (texture->width < 1 || texture->height < 1) throw FormatError("a camera's target has no size");
    return texture;
}

void buildCamera(GameObject& object, const Value& fields, const Links&) {
    Camera& camera = object.add<Camera>();
    camera.fieldOfView = fields["fieldOfView"].number(camera.fieldOfView);
    camera.nearPlane = fields["near"].number(camera.nearPlane);
    camera.farPlane = fields["far"].number(camera.farPlane);
    camera.depth = fields["depth"].number(0);
    camera.clears = fields["clears"].flag(true);
    // If both lists are given, "only" wins. An empty "without" sets no bits, and their inverse
    // lets every layer through.
    camera.cullingMask.bits = fields["only"] ? layerBits(fields["only"]) : ~layerBits(fields["without"]);
    if (const Value& size = fields["target"]) camera.target = emptyTexture(size.vector2());
    camera.setEnabled(fields["enabled"].flag(true));
}

const ComponentType cameraType{"Camera", buildCamera};

}  // namespace

Handle<Camera> Camera::main() {
    // With several such cameras the first one listed wins, and the list keeps no particular order.
    for (Camera* camera : all()) {
        if (camera->running() && camera->object().tag == "MainCamera") return camera;
    }
    return {};
}

Rect Camera::pixelRect() const {
    const Vector2 whole =
        target ? Vector2{static_cast<float>(target->width), static_cast<float>(target->height)} : Screen::size();
    return {viewport.x * whole.x, viewport.y * whole.y, viewport.width * whole.x, viewport.height * whole.y};
}

float Camera::aspect() const {
    const Rect rect = pixelRect();
    return rect.width / rect.height;
}

Vector2 Camera::spread() const {
    // At 60 degrees this is the tangent of 30, about 0.58; a picture twice as wide as high then
    // spreads about 1.15 to each side.
    const float up = std::tan(fieldOfView * degreesToRadians / 2);
    return {up * aspect(), up};
}

Vector3 Camera::worldToViewport(Vector3 point) const {
    const Vector3 seen = object().rotation().inverse() * (point - object().position());
    // A point level with the camera would divide by zero, so it gives the zero vector. Behind the
    // camera the negative z turns both offsets round: a point on the right comes out left of 0.5.
    if (seen.z == 0) return {};
    const Vector2 half = spread() * seen.z;
    return {0.5f + 0.5f * seen.x / half.x, 0.5f + 0.5f * seen.y / half.y, seen.z};
}

bool Camera::sees(const Bounds& bounds) const {
    if (bounds.empty()) return false;
    const Vector2 half = spread();
    // A box is out of view when all of its corners lie beyond one of the six planes of the view.
    int outside[6] = {};
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                            corner & 4 ? bounds.max.z : bounds.min.z};
        const Vector3 seen = object().rotation().inverse() * (point - object().position());
        outside[0] += seen.z < nearPlane;
        outside[1] += seen.z > farPlane;
        outside[2] += seen.x < -half.x * seen.z;
        outside[3] += seen.x > half.x * seen.z;
        outside[4] += seen.y < -half.y * seen.z;
        outside[5] += seen.y > half.y * seen.z;
    }
    for (const int count : outside) {
        // Corners beyond different planes prove nothing, since the box may span the view between
        // them; only all eight beyond the same plane do.
        if (count == 8) return false;
    }
    return true;
}

Vector3 Camera::worldToScreen(Vector3 point) const {
    const Vector3 seen = worldToViewport(point);
    const Vector2 pixel = viewportToScreen(seen.xy());
    return {pixel.x, pixel.y, seen.z};
}

Vector2 Camera::viewportToScreen(Vector2 point) const {
    const Rect rect = pixelRect();
    return rect.min() + scaled(point, rect.size());
}

Vector2 Camera::screenToViewport(Vector2 pixel) const {
    const Rect rect = pixelRect();
    return {(pixel.x - rect.x) / rect.width, (pixel.y - rect.y) / rect.height};
}

Ray Camera::screenPointToRay(Vector2 pixel) const {
    const Vector2 offset = scaled(screenToViewport(pixel) * 2 - Vector2{1, 1}, spread());
    // One unit deep, so that scaling by nearPlane lands on the near plane; with a normalised
    // direction the start would fall short of it away from the middle.
    const Vector3 ahead = object().rotation() * Vector3{offset.x, offset.y, 1};
    return {object().position() + ahead * nearPlane, ahead.normalized()};
}

}  // namespace vellaro
