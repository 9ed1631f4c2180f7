// Cuts triangles to a decal's box: the cube of edge 1 about the origin, whose footprint is its square in x and z.
#pragma once

#include <optional>

#include "platform/core/array.h"
#include "platform/core/math.h"

namespace vellaro::DecalClipping {

inline constexpr float halfEdge = 0.5f;

using Triangle = Array<Vector3, 3>;

// A convex outline.
struct Outline {
    Array<Vector3, 32> points;
    int count = 0;

    void add(Vector3 point) { points[count++] = point; }
};

// What lies in the box; nothing at all of a triangle that reaches above or below it. A triangle that is wholly inside
// keeps its order, and a cut one comes clockwise as seen from above.
Outline crop(const Triangle& triangle);

// The edges count as inside. Only a triangle that is counter-clockwise from above has an inside.
bool InsideTriangleIgnoreY(Vector3 a, Vector3 b, Vector3 c, Vector3 point);
// The point of a-b where it crosses c-d as seen from above. Parallel segments never cross.
std::optional<Vector3> LineIntersectionIgnoreY(Vector3 a, Vector3 b, Vector3 c, Vector3 d);

}  // namespace vellaro::DecalClipping
