// Colliders, and exact questions about them. There are no dynamics.
//
// A query sees poses set in the same frame, skips inactive objects and disabled colliders, and allocates nothing.
#pragma once

#include <memory>
#include <optional>
#include <span>

#include "platform/core/geometry.h"
#include "platform/scene/component.h"
#include "platform/scene/layer.h"

namespace vellaro {

class Mesh;

// { type = "Collider", shape = "box", center = {0, 0, 0}, size = {1, 1, 1} }
// { type = "Collider", shape = "sphere", center = {0, 0, 0}, radius = 0.5 }
// { type = "Collider", shape = "mesh", shapes = ... }, or without `shapes` the mesh of the object's renderer
class Collider : public Copied<Collider>, public Listed<Collider> {
public:
    enum class Shape { Box, Sphere, Mesh };

    // All in the object's own space. A sphere grows with the largest of the object's scales.
    Shape shape = Shape::Box;
    Vector3 center;
    Vector3 size = Vector3::one;
    float radius = 0.5f;
    std::shared_ptr<const Mesh> mesh;

    float worldRadius() const;
    Bounds localBounds() const;
    Bounds worldBounds() const;
};

// Good until the frame ends.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

struct OrientedBox {
    Vector3 center;
    Vector3 halfExtents;
    Quaternion rotation;
};

// The queries that take a span fill it in no particular order, with one entry per collider and no more than fit, and
// return the part that they filled.
namespace Physics {

// A ray or a swept sphere skips a collider that it starts inside, and meets a mesh only from the front.
std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = infinity, LayerMask mask = {});
std::span<RaycastHit> raycastAll(const Ray& ray, std::span<RaycastHit> hits, float maxDistance = infinity,
                                 LayerMask mask = {});
std::span<RaycastHit> sphereCastAll(const Ray& ray, float radius, std::span<RaycastHit> hits,
                                    float maxDistance = infinity, LayerMask mask = {});
// Also reports what the box overlaps at the start, at distance 0. A hit's point is the collider's nearest to the box's
// centre. For a box, merely touching is no overlap, so a block slides along its neighbours; a mesh is hollow.
std::span<RaycastHit> boxCastAll(const OrientedBox& box, Vector3 direction, std::span<RaycastHit> hits,
                                 float maxDistance = infinity, LayerMask mask = {});
std::span<Collider*> overlapBox(const OrientedBox& box, std::span<Collider*> found, LayerMask mask = {});
std::span<Collider*> overlapSphere(Vector3 center, float radius, std::span<Collider*> found, LayerMask mask = {});

}  // namespace Physics
}  // namespace vellaro
