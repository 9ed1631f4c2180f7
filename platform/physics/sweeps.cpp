#include "platform/physics/sweeps.h"

#include <algorithm>
#include <utility>

namespace vellaro::Sweeps {
namespace {

// Two unit vectors whose dot or cross product is smaller than this are at right angles, or parallel.
constexpr float negligible = 1e-5f;

using Segment = std::pair<Vector3, Vector3>;
using Axes = std::array<Vector3, 3>;

// Unlike Vector3::normalized, this keeps the direction of the very short vectors that small scales produce.
Vector3 unit(Vector3 v) {
    const float length = v.length();
    return length > 0 ? v / length : v;
}

std::array<Segment, 3> sidesOf(const Triangle& t) { return {{{t.a, t.b}, {t.b, t.c}, {t.c, t.a}}}; }

Axes edgeDirections(const Triangle& t) { return {unit(t.b - t.a), unit(t.c - t.b), unit(t.a - t.c)}; }
Axes edgeDirections(const Box& box) { return {unit(box.frame.x), unit(box.frame.y), unit(box.frame.z)}; }

// Whether the point lies over the triangle, seen along its normal.
bool liesOver(const Triangle& triangle, Vector3 normal, Vector3 point) {
    return normal != Vector3::zero && std::ranges::all_of(sidesOf(triangle), [&](const Segment& side) {
               return dot(cross(side.second - side.first, point - side.first), normal) >= 0;
           });
}

void keepNearerPoint(Vector3& nearest, Vector3 other, Vector3 target) {
    if ((other - target).squaredLength() < (nearest - target).squaredLength()) nearest = other;
}

// Against the side of a cylinder only; its ends are open.
std::optional<Contact> rayAgainstCylinder(const Ray& path, const Segment& axis, float radius) {
    const Vector3 along = unit(axis.second - axis.first);
    const auto across = [&](Vector3 v) { return v - along * dot(v, along); };
    const float speed = across(path.direction).length();
    if (speed < negligible) return {};

    // Seen down its axis the cylinder is a circle.
    auto contact = rayAgainstSphere({across(path.origin - axis.first), across(path.direction) / speed}, {}, radius);
    if (!contact) return {};
    contact->distance /= speed;
    const float height = dot(path.at(contact->distance) - axis.first, along);
    return height >= 0 && height <= distance(axis.first, axis.second) ? contact : std::nullopt;
}

struct Interval {
    float low, high;
};

// Shadows are measured from a point near the shapes, which keeps them exact far from the world's origin.
Interval shadow(const Box& box, Vector3 axis, Vector3 from) {
    const Vector3 reach{dot(box.frame.x, axis), dot(box.frame.y, axis), dot(box.frame.z, axis)};
    const float middle = dot(box.frame.origin - from, axis), half = dot(absolute(reach), box.halfExtents);
    return {middle - half, middle + half};
}

Interval shadow(const Triangle& t, Vector3 axis, Vector3 from) {
    const auto [low, high] = std::minmax({dot(t.a - from, axis), dot(t.b - from, axis), dot(t.c - from, axis)});
    return {low, high};
}

// Two convex shapes overlap while their shadows overlap on every face normal and across every pair of edges. Each axis
// narrows the stretch of the path on which that can be so.
template <class Shape>
std::optional<Contact> sweepBySeparatingAxes(const Box& moving, Vector3 direction, const Shape& shape) {
    Contact first{0, -direction};
    // Where the shapes are deeper than their skin in each other.
    Interval deep{0, infinity};

    const auto canOverlapAcross = [&](Vector3 edge, Vector3 otherEdge) {
        Vector3 axis = cross(edge, otherEdge);
        if (axis.length() < negligible) return true;
        axis = unit(axis) * sign(dot(axis, direction));
        const Interval own = shadow(moving, axis, moving.frame.origin),
                       other = shadow(shape, axis, moving.frame.origin);
        const float gap = other.low - own.high, through = other.high - own.low, speed = dot(direction, axis);
        if (speed < negligible) return gap < -skin && through > skin;
        if (gap / speed > first.distance) first = {gap / speed, -axis};
        deep = {std::max(deep.low, (gap + skin) / speed), std::min(deep.high, (through - skin) / speed)};
        return deep.low <= deep.high;
    };

    const Axes ownEdges = edgeDirections(moving), otherEdges = edgeDirections(shape);
    for (const Axes& edges : {otherEdges, ownEdges}) {
        for (int i = 0; i < 3; ++i) {
            if (!canOverlapAcross(edges[i], edges[(i + 1) % 3])) return {};
        }
    }
    for (const Vector3 edge : ownEdges) {
        for (const Vector3 otherEdge : otherEdges) {
            if (!canOverlapAcross(edge, otherEdge)) return {};
        }
    }
    return first;
}

}  // namespace

Vector3 Triangle::normal() const { return unit(cross(b - a, c - a)); }

Vector3 Triangle::nearestTo(Vector3 point) const {
    const Vector3 facing = normal();
    if (liesOver(*this, facing, point)) return point - facing * dot(point - a, facing);
    Vector3 nearest = a;
    for (const auto& [from, to] : sidesOf(*this)) {
        const float squaredLength = (to - from).squaredLength();
        if (squaredLength == 0) continue;
        keepNearerPoint(nearest, lerp(from, to, dot(point - from, to - from) / squaredLength), point);
    }
    return nearest;
}

bool Box::contains(Vector3 point) const {
    return Bounds{-halfExtents, halfExtents}.contains(frame.inverse().vector(point - frame.origin));
}

Vector3 Box::nearestTo(Vector3 point) const {
    if (contains(point)) return point;
    Vector3 nearest = frame.origin;
    for (const Triangle& triangle : triangles()) keepNearerPoint(nearest, triangle.nearestTo(point), point);
    return nearest;
}

std::array<Triangle, 12> Box::triangles() const {
    // A mirroring frame would turn the faces inside out; the box is the same with one axis reversed.
    const Axes half{frame.x * (halfExtents.x * sign(frame.determinant())), frame.y * halfExtents.y,
                    frame.z * halfExtents.z};
    std::array<Triangle, 12> result;
    auto next = result.begin();
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {1.0f, -1.0f}) {
            const Vector3 middle = frame.origin + half[axis] * side;
            const Vector3 u = half[(axis + 1) % 3] * side, v = half[(axis + 2) % 3];
            *next++ = {middle - u - v, middle + u - v, middle + u + v};
            *next++ = {middle - u - v, middle + u + v, middle - u + v};
        }
    }
    return result;
}

std::optional<Contact> rayAgainstSphere(const Ray& path, Vector3 center, float radius) {
    // Working from the point of nearest approach loses no precision when the sphere is small and far away.
    const float approach = dot(center - path.origin, path.direction);
    const Vector3 miss = path.origin - center + path.direction * approach;
    const float squaredDepth = radius * radius - miss.squaredLength();
    if (squaredDepth < 0) return {};
    const float depth = std::sqrt(squaredDepth);
    if (approach < depth) return {};
    return Contact{approach - depth, unit(miss - path.direction * depth)};
}

std::optional<Contact> rayAgainstBox(const Ray& path, const Box& box) {
    const Matrix toLocal = box.frame.inverse();
    const Vector3 from = toLocal.vector(path.origin - box.frame.origin), step = toLocal.vector(path.direction);
    Interval inside{-infinity, infinity};
    Vector3 face;
    for (int axis = 0; axis < 3; ++axis) {
        const float half = box.halfExtents[axis];
        if (step[axis] == 0) {
            if (std::abs(from[axis]) > half) return {};
            continue;
        }
        const float nearSide = -sign(step[axis]);
        if (const float enter = (nearSide * half - from[axis]) / step[axis]; enter > inside.low) {
            inside.low = enter;
            face = {};
            face[axis] = nearSide;
        }
        inside.high = std::min(inside.high, (-nearSide * half - from[axis]) / step[axis]);
    }
    if (inside.low < 0 || inside.low > inside.high) return {};
    return Contact{inside.low, box.frame.normal(face)};
}

std::optional<Contact> sphereAgainstTriangle(const Ray& path, float radius, const Triangle& triangle) {
    const Vector3 normal = triangle.normal();
    const float closing = -dot(path.direction, normal);
    if (closing <= 0) return {};
    const float toFace = (dot(path.origin - triangle.a, normal) - radius) / closing;
    if (toFace >= 0 && liesOver(triangle, normal, path.at(toFace))) return Contact{toFace, normal};

    std::optional<Contact> nearest;
    for (const Segment& side : sidesOf(triangle)) {
        keepNearer(nearest, rayAgainstCylinder(path, side, radius));
        keepNearer(nearest, rayAgainstSphere(path, side.first, radius));
    }
    return nearest;
}

std::optional<Contact> sphereAgainstBox(const Ray& path, float radius, const Box& box) {
    if (distance(box.nearestTo(path.origin), path.origin) <= radius) return {};
    std::optional<Contact> nearest;
    for (const Triangle& triangle : box.triangles()) keepNearer(nearest, sphereAgainstTriangle(path, radius, triangle));
    return nearest;
}

std::optional<Contact> boxAgainstBox(const Box& moving, Vector3 direction, const Box& box) {
    return sweepBySeparatingAxes(moving, direction, box);
}

std::optional<Contact> boxAgainstTriangle(const Box& moving, Vector3 direction, const Triangle& triangle) {
    return sweepBySeparatingAxes(moving, direction, triangle);
}

}  // namespace vellaro::Sweeps
