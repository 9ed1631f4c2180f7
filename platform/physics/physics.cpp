/*
 * Every query describes the space it sweeps as a Corridor, drops the colliders whose layer or
 * bounds rule them out, and runs an exact test on the rest. Boxes and spheres are tested whole,
 * meshes triangle by triangle through forEachTriangle(). The exact tests give a Contact, and
 * hitOf() turns it into a RaycastHit if it lies within the length. An overlap is a query whose
 * corridor has no length. Nothing is kept between queries, and the lists go into memory that the
 * caller provides.
 */
#include "platform/physics/physics.h"

#include "platform/physics/sweeps.h"
#include "platform/scene/game_object.h"
#include "platform/scene/mesh.h"

namespace vellaro::Physics {
namespace {

using namespace Sweeps;
using Shape = Collider::Shape;

Vector3 centerOf(const Collider& collider) { return collider.object().toWorld(collider.center); }

Box boxOf(const Collider& collider) {
    // The frame keeps the object's axes with their scale, so the half size stays in local units;
    // only the origin moves to the collider's centre.
    Matrix frame = collider.object().localToWorld();
    frame.origin = centerOf(collider);
    return {frame, absolute(collider.size) / 2};
}

// Where a moving shape can be: its path, and how far it reaches to each side.
struct Corridor {
    Ray path;
    float length;
    Vector3 reach;

    bool touches(const Bounds& bounds) const {
        // Growing the bounds by the reach turns a moving shape into a plain ray: for a sphere of
        // radius 0.5, bounds from 0 to 1 become -0.5 to 1.5, plus the skin. Empty bounds are
        // refused separately, since the margin could give them a size.
        const Vector3 margin = reach + Vector3::all(skin);
        return !bounds.empty() && Bounds{bounds.min - margin, bounds.max + margin}.touchedBy(path, length);
    }
    // With no length left, only what lies around the starting point is touched.
    Corridor start() const { return {path, 0, reach}; }
};

Corridor corridorOf(const Ray& ray, float length, Vector3 reach) {
    // With a direction of length one, distances along the path are world distances and can be
    // compared with the length.
    return {{ray.origin, ray.direction.normalized()}, length, reach};
}

// Visits, in world space, the triangles of a mesh collider that the corridor may touch.
template <class Visit>
void forEachTriangle(const Collider& collider, const Corridor& corridor, Visit visit) {
    const Mesh& mesh = *collider.mesh;
    const Matrix& pose = collider.object().localToWorld();
    // A mirroring pose reverses the winding of each triangle. Corners 0, 1, 2 are then visited as
    // 0, 2, 1, so that normals still point outwards; crossMesh() tells front from back by them.
    const bool mirrored = pose.determinant() < 0;
    const auto corner = [&](uint32_t index) { return pose.point(mesh.positions()[mesh.indices()[index]]); };
    for (const Mesh::Chunk& chunk : mesh.chunks()) {
        // Whole chunks are skipped, not single triangles, so a visitor may still get triangles
        // outside the corridor and must test each one.
        if (!corridor.touches(chunk.bounds.transformed(pose))) continue;
        for (uint32_t i = chunk.firstIndex; i < chunk.firstIndex + chunk.indexCount; i += 3) {
            visit(Triangle{corner(i), corner(mirrored ? i + 2 : i + 1), corner(mirrored ? i + 1 : i + 2)});
        }
    }
}

// The collider's nearest point. Of a mesh, only what lies in the corridor counts.
Vector3 nearestPoint(const Collider& collider, Vector3 point, const Corridor& corridor) {
    if (collider.shape == Shape::Box) return boxOf(collider).nearestTo(point);
    // A point inside the sphere is its own nearest point, because the move stops on reaching it.
    // The distance is then 0, which counts as an overlap.
    if (collider.shape == Shape::Sphere) return moveTowards(centerOf(collider), point, collider.worldRadius());
    // If no triangle is visited the result stays infinitely far away, and no finite radius reaches
    // it.
    Vector3 nearest = Vector3::all(infinity);
    forEachTriangle(collider, corridor, [&](const Triangle& triangle) {
        const Vector3 candidate = triangle.nearestTo(point);
        if (distance(candidate, point) < distance(nearest, point)) nearest = candidate;
    });
    return nearest;
}

bool sphereOverlaps(const Collider& collider, const Corridor& corridor, float radius) {
    const Vector3 center = corridor.path.origin;
    return distance(nearestPoint(collider, center, corridor.start()), center) <= radius;
}

// Where a ray meets a mesh first from the front, and first from behind.
struct MeshCrossings {
    // An exit without an entry, or one clearly before it, means that the ray began inside. An exit
    // at 2 and an entry at 5 is inside, an entry at 2 and an exit at 5 is not, and a sheet with
    // both at 3 is not either.
    std::optional<Contact> entry, exit;

    // The two sides of a sheet lie at the same distance, and a reflected ray starts on the surface: neither is inside.
    bool startsInside() const { return exit && (!entry || exit->distance + skin < entry->distance); }
};

MeshCrossings crossMesh(const Collider& collider, const Ray& ray) {
    MeshCrossings crossings;
    // The search has no end, whatever the length of the cast, because the way out of a large mesh
    // may lie far beyond it and still decides whether the ray began inside.
    forEachTriangle(collider, {ray, infinity, {}}, [&](const Triangle& triangle) {
        const auto distance = rayMeetsTriangle(ray, triangle.a, triangle.b, triangle.c);
        if (!distance) return;
        const Contact contact{*distance, triangle.normal()};
        if (dot(contact.normal, ray.direction) < 0) return keepNearer(crossings.entry, contact);
        // A back face within the skin of the start is the surface the ray has just left, so it is
        // no exit.
        if (*distance > skin) keepNearer(crossings.exit, contact);
    });
    return crossings;
}

std::optional<Contact> castRay(const Collider& collider, const Ray& ray) {
    if (collider.shape == Shape::Box) return rayAgainstBox(ray, boxOf(collider));
    if (collider.shape == Shape::Sphere) return rayAgainstSphere(ray, centerOf(collider), collider.worldRadius());
    const MeshCrossings crossings = crossMesh(collider, ray);
    // A ray that begins inside a mesh does not hit that mesh at all, not even a front face further
    // on.
    return crossings.startsInside() ? std::nullopt : crossings.entry;
}

std::optional<Contact> castSphere(const Collider& collider, const Corridor& corridor, float radius) {
    const Ray& path = corridor.path;
    if (collider.shape == Shape::Box) return sphereAgainstBox(path, radius, boxOf(collider));
    if (collider.shape == Shape::Sphere) {
        // A moving sphere meets a still one just where its centre meets a sphere with both radii
        // added: 0.5 against 1 is a ray against 1.5.
        return rayAgainstSphere(path, centerOf(collider), collider.worldRadius() + radius);
    }
    // A sphere that touches the mesh at the start, or starts inside it, gets no hit from it.
    if (sphereOverlaps(collider, corridor, radius) || crossMesh(collider, path).startsInside()) return {};
    std::optional<Contact> nearest;
    forEachTriangle(collider, corridor, [&](const Triangle& triangle) {
        keepNearer(nearest, sphereAgainstTriangle(path, radius, triangle));
    });
    return nearest;
}

std::optional<Contact> castBoxAtSphere(const Box& box, Vector3 direction, Vector3 center, float radius) {
    // A box that already touches the sphere hits at distance 0, with a normal straight against its
    // motion. overlapBox() relies on getting a contact here, though its direction is zero.
    if (distance(box.nearestTo(center), center) <= radius) return Contact{0, -direction};
    // Seen from the box, it is the sphere that moves.
    auto contact = sphereAgainstBox({center, -direction}, radius, box);
    // The normal found points from the box to the sphere, while a hit needs the one that points
    // away from the collider, here the sphere.
    if (contact) contact->normal = -contact->normal;
    return contact;
}

std::optional<Contact> castBox(const Collider& collider, const Corridor& corridor, const Box& box) {
    const Vector3 direction = corridor.path.direction;
    if (collider.shape == Shape::Box) return boxAgainstBox(box, direction, boxOf(collider));
    if (collider.shape == Shape::Sphere) {
        return castBoxAtSphere(box, direction, centerOf(collider), collider.worldRadius());
    }
    std::optional<Contact> nearest;
    forEachTriangle(collider, corridor, [&](const Triangle& triangle) {
        keepNearer(nearest, boxAgainstTriangle(box, direction, triangle));
    });
    return nearest;
}

// An object that is scaled to nothing is out of the game.
bool isCandidate(const Collider& collider, const Corridor& corridor, LayerMask mask) {
    // One flattened axis is enough to make the determinant zero, so a collider scaled by (1, 0, 1)
    // is left out too.
    return collider.running() && mask.contains(collider.object().layer) && corridor.touches(collider.worldBounds()) &&
           collider.object().localToWorld().determinant() != 0;
}

// Fills `results` with what `test` finds for each collider in the corridor.
template <class Result, class Test>
std::span<Result> gather(const Corridor& corridor, LayerMask mask, std::span<Result> results, Test test) {
    // Results come in the order of Collider::all(), not by distance. Once the caller's span is
    // full the remaining colliders are not looked at, and the span returned covers just the part
    // that was filled.
    size_t count = 0;
    for (Collider* collider : Collider::all()) {
        if (count == results.size()) break;
        if (!isCandidate(*collider, corridor, mask)) continue;
        if (const std::optional<Result> result = test(*collider)) results[count++] = *result;
    }
    return results.first(count);
}

// The hit of a sphere that moves along the corridor; a ray is one without a radius.
std::optional<RaycastHit> hitOf(Collider& collider, const std::optional<Contact>& contact, const Corridor& corridor,
                                float radius = 0) {
    if (!contact || contact->distance > corridor.length) return {};
    // The path gives the centre of the sphere at the moment of contact, and going back along the
    // normal by the radius gives the point on the surface. A sphere of radius 0.5 that falls on a
    // floor at height 0 stops with its centre at 0.5 and reports a point at 0.
    const Vector3 point = corridor.path.at(contact->distance) - contact->normal * radius;
    return RaycastHit{&collider, point, contact->normal, contact->distance};
}

std::optional<Collider*> keptIf(bool kept, Collider& collider) {
    // The collider is wrapped in an optional because gather() takes an engaged one as a result to
    // store.
    return kept ? std::optional(&collider) : std::nullopt;
}

Box boxOf(const OrientedBox& box) { return {Matrix::of(box.center, box.rotation), absolute(box.halfExtents)}; }

}  // namespace

std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    Corridor corridor = corridorOf(ray, maxDistance, {});
    std::optional<RaycastHit> nearest;
    for (Collider* collider : Collider::all()) {
        if (!isCandidate(*collider, corridor, mask)) continue;
        if (const auto hit = hitOf(*collider, castRay(*collider, corridor.path), corridor)) {
            nearest = hit;
            // Each hit shortens the corridor, so anything further away is dropped from then on and
            // the last hit is the nearest. After hits at 8 and 3, one at 5 is refused; at equal
            // distance the later collider wins.
            corridor.length = hit->distance;
        }
    }
    return nearest;
}

std::span<RaycastHit> raycastAll(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, LayerMask mask) {
    const Corridor corridor = corridorOf(ray, maxDistance, {});
    return gather(corridor, mask, hits,
                  [&](Collider& collider) { return hitOf(collider, castRay(collider, corridor.path), corridor); });
}

std::span<RaycastHit> sphereCastAll(const Ray& ray, float radius, std::span<RaycastHit> hits, float maxDistance,
                                    LayerMask mask) {
    // The corridor follows the centre of the sphere, and distances in the hits are how far that
    // centre has travelled.
    const Corridor corridor = corridorOf(ray, maxDistance, Vector3::all(radius));
    return gather(corridor, mask, hits, [&](Collider& collider) {
        return hitOf(collider, castSphere(collider, corridor, radius), corridor, radius);
    });
}

std::span<RaycastHit> boxCastAll(const OrientedBox& box, Vector3 direction, std::span<RaycastHit> hits,
                                 float maxDistance, LayerMask mask) {
    const Box moving = boxOf(box);
    // The reach is taken from the world bounds of the turned box, not from its half extents: a
    // unit cube turned 45 degrees about y reaches about 0.71 along x and z, not 0.5.
    const Corridor corridor = corridorOf({box.center, direction}, maxDistance, moving.bounds().extents());
    return gather(corridor, mask, hits, [&](Collider& collider) {
        auto hit = hitOf(collider, castBox(collider, corridor, moving), corridor);
        // Without a radius hitOf() leaves the point at the centre of the moving box, so it is
        // replaced by the point of the collider that is nearest to that centre.
        if (hit) hit->point = nearestPoint(collider, hit->point, corridor);
        return hit;
    });
}

std::span<Collider*> overlapBox(const OrientedBox& box, std::span<Collider*> found, LayerMask mask) {
    const Box still = boxOf(box);
    // The corridor is built directly, since corridorOf() would normalise a direction that is zero
    // here.
    const Corridor place{{box.center, Vector3::zero}, 0, still.bounds().extents()};
    return gather(place, mask, found,
                  [&](Collider& collider) { return keptIf(castBox(collider, place, still).has_value(), collider); });
}

std::span<Collider*> overlapSphere(Vector3 center, float radius, std::span<Collider*> found, LayerMask mask) {
    const Corridor place{{center, Vector3::zero}, 0, Vector3::all(radius)};
    // Unlike a sphere cast, which passes over a mesh it already touches, this reports exactly
    // those contacts at the start. For a mesh it is the distance to the triangles that counts.
    return gather(place, mask, found,
                  [&](Collider& collider) { return keptIf(sphereOverlaps(collider, place, radius), collider); });
}

}  // namespace vellaro::Physics
