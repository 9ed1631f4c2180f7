/*
 * Colliders are built here from the fields of a scene description, and their extent is worked out
 * in local and in world space. The physics queries drop a collider by its world bounds before they
 * look at its shape, so bounds that are too small would make hits vanish.
 */
#include <algorithm>

#include "platform/physics/physics.h"
#include "platform/scene/description.h"
#include "platform/scene/mesh.h"
#include "platform/scene/shapes.h"

namespace vellaro {
namespace {

Collider::Shape shapeNamed(const std::string& name) {
    if (name == "box") return Collider::Shape::Box;
    if (name == "sphere") return Collider::Shape::Sphere;
    if (name == "mesh") return Collider::Shape::Mesh;
    throw FormatError("no collider has the shape " + name);
}

std::shared_ptr<const Mesh> meshFor(const GameObject& object, const Value& shapes) {
    if (shapes) return buildMesh(shapes);
    if (const auto renderer = object.get<MeshRenderer>()) return renderer->mesh;
    throw FormatError("a mesh collider needs shapes, or a renderer before it");
}

void buildCollider(GameObject& object, const Value& fields, const Links&) {
    Collider& collider = object.add<Collider>();
    collider.shape = shapeNamed(fields["shape"].text("box"));
    collider.center = fields["center"].vector3();
    collider.size = fields["size"].vector3(collider.size);
    collider.radius = fields["radius"].number(collider.radius);
    if (collider.shape == Collider::Shape::Mesh) collider.mesh = meshFor(object, fields["shapes"]);
    collider.setEnabled(fields["enabled"].flag(true));
}

const ComponentType colliderType{"Collider", buildCollider};

}  // namespace

float Collider::worldRadius() const {
    const Matrix& pose = object().localToWorld();
    // A sphere stays a sphere under uneven scale and takes the largest one: radius 0.5 with scales
    // 1, 2 and 3 gives 1.5.
    return radius * std::max({pose.x.length(), pose.y.length(), pose.z.length()});
}

Bounds Collider::localBounds() const {
    if (shape == Shape::Mesh) return mesh ? mesh->bounds() : Bounds{};
    // A negative size still describes a box, but bounds need their minimum below their maximum.
    return Bounds::around(center, shape == Shape::Box ? absolute(size) : Vector3::all(2 * radius));
}

Bounds Collider::worldBounds() const {
    // Under uneven scale the transformed local box would be too small for a sphere of
    // worldRadius().
    if (shape == Shape::Sphere) return Bounds::around(object().toWorld(center), Vector3::all(2 * worldRadius()));
    return localBounds().transformed(object().localToWorld());
}

}  // namespace vellaro
