/*
 * Builds the mesh of a decal from the surfaces that lie in its box. onUpdate notices that the box
 * has changed, collectObjects finds the DecalTarget objects around it, and constructDecal brings
 * their triangles into the box's space, has them cropped and joins the outlines into one mesh. The
 * working lists are shared between decals, so the span from collectObjects holds only until the
 * next call.
 */
#include "engine/effects/geometry_decal.h"

#include <numeric>

#include "engine/effects/decal_clipping.h"
#include "platform/physics/physics.h"
#include "platform/scene/description.h"
#include "platform/scene/mesh.h"

namespace vellaro {
namespace {

using DecalClipping::halfEdge;

// Working space that all decals share, as they build one after another.
std::vector<Collider*> nearbyColliders;
std::vector<GameObject*> collected;
std::vector<Vertex> decalVertices;
uint32_t collectionMarker = 0;

const ComponentType targetType{"DecalTarget", addPlain<DecalTarget>};
const ComponentType decalType{"GeometryDecal", addPlain<GeometryDecal>};

// The first on the object or on an active one below it.
const Mesh* findMesh(const GameObject& object) {
    const Handle<MeshRenderer> renderer = object.get<MeshRenderer>();
    if (renderer && renderer->mesh) return renderer->mesh.get();
    for (const GameObject* child : object.children()) {
        if (const Mesh* mesh = child->activeSelf() ? findMesh(*child) : nullptr) return mesh;
    }
    return nullptr;
}

// A fan about the outline's last point. Its triangles share no vertices, so each is lit as the flat face it is.
void addFan(const DecalClipping::Outline& outline) {
    // An outline of 4 points gives the triangles 0 1 3 and 1 2 3; fewer than 3 points give none.
    for (int i = 0; i + 2 < outline.count; ++i) {
        // Checked before a triangle is begun, so the limit never leaves part of one behind.
        if (decalVertices.size() + 3 > GeometryDecal::MAXIMUM_DECAL_BASE) return;
        const Vector3 a = outline.points[i], b = outline.points[i + 1], c = outline.points[outline.count - 1];
        const Vector3 normal = cross((b - a).normalized(), (c - a).normalized()).normalized();
        for (const Vector3 point : {a, b, c}) {
            // The box runs from -0.5 to 0.5, so x and z shifted by a half give texture coordinates
            // from 0 to 1.
            decalVertices.push_back({point, normal, {point.x + halfEdge, point.z + halfEdge}, {}});
        }
    }
}

void addMesh(const Mesh& mesh, const Matrix& toDecal) {
    const auto corner = [&](size_t place) { return toDecal.point(mesh.positions()[mesh.indices()[place]]); };
    for (size_t i = 0; i + 2 < mesh.indices().size(); i += 3) {
        addFan(DecalClipping::crop({corner(i), corner(i + 1), corner(i + 2)}));
    }
}

}  // namespace

std::span<GameObject* const> GeometryDecal::collectObjects(Vector3 position, float radius) {
    nearbyColliders.resize(Collider::all().size());
    collected.clear();
    ++collectionMarker;
    for (const Collider* collider : Physics::overlapSphere(position, radius, nearbyColliders)) {
        const Handle<DecalTarget> target = collider->object().get<DecalTarget>();
        // An object with several colliders can turn up several times; the marker of this pass lets
        // it in once without a search.
        if (!target || target->collectionAlgorithmMarker == collectionMarker) continue;
        target->collectionAlgorithmMarker = collectionMarker;
        collected.push_back(&collider->object());
    }
    return collected;
}

void GeometryDecal::constructDecal(GameObject& decalContainer, std::span<GameObject* const> objects) {
    decalVertices.reserve(MAXIMUM_DECAL_BASE);
    decalVertices.clear();
    const Matrix worldToDecal = decalContainer.localToWorld().inverse();
    for (const GameObject* target : objects) {
        // The target's own pose counts, even for a mesh that sits on a child.
        if (const Mesh* mesh = findMesh(*target)) addMesh(*mesh, worldToDecal * target->localToWorld());
    }
    std::vector<uint32_t> decalTriangles(decalVertices.size());
    std::iota(decalTriangles.begin(), decalTriangles.end(), 0);
    decalContainer.get<MeshRenderer>()->mesh =
        decalVertices.empty() ? nullptr : std::make_shared<const Mesh>(decalVertices, std::move(decalTriangles));
}

void GeometryDecal::onUpdate() {
    GameObject& box = object();
    // Only the box's own pose is compared, so a target that moves under a resting box brings no
    // rebuild.
    if (box.position() == lastPosition && box.rotation() == lastRotation && box.localScale() == lastLocalScale) return;
    lastPosition = box.position();
    lastRotation = box.rotation();
    lastLocalScale = box.localScale();
    // Half the box's diagonal, so that the sphere reaches its corners: a world scale of (2, 2, 1)
    // has length 3 and gives radius 1.5.
    constructDecal(box, collectObjects(lastPosition, halfEdge * box.worldScale().length()));
}

}  // namespace vellaro
