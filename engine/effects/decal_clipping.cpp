/*
 * Cuts a triangle to the box of a decal, working on the footprint as seen from above and taking
 * heights from the triangle itself. crop first settles the triangles that need no cutting, then
 * gathers the footprint corners that the triangle covers, its own corners inside the box and the
 * crossings of its edges, and last sorts them around their centre into one outline.
 */
#include "engine/effects/decal_clipping.h"

#include <algorithm>

#include "platform/core/geometry.h"

namespace vellaro::DecalClipping {
namespace {

constexpr Bounds box{Vector3::all(-halfEdge), Vector3::all(halfEdge)};
constexpr Array<Vector3, 4> footprint{
    {{-halfEdge, 0, -halfEdge}, {-halfEdge, 0, halfEdge}, {halfEdge, 0, halfEdge}, {halfEdge, 0, -halfEdge}}};
// A plane whose normal rises less than this is upright.
constexpr float leastRise = 1e-6f;

constexpr Vector2 fromAbove(Vector3 v) { return {v.x, v.z}; }

// The point of the triangle's plane above or below the sample. An upright plane has none.
std::optional<Vector3> pointOnAPlaneWithSampledY(Vector3 sample, const Triangle& plane) {
    const Vector3 normal = cross(plane[1] - plane[0], plane[2] - plane[0]);
    if (std::abs(normal.y) <= leastRise * normal.length()) return std::nullopt;
    // The plane equation solved for y. For a plane through (0, 0, 0), (0, 0, 1) and (1, 1, 0) the
    // normal is (-1, 1, 0), so a sample at x 0.5 gets height 0.5.
    return Vector3{sample.x, plane[0].y - dot(fromAbove(normal), fromAbove(sample - plane[0])) / normal.y, sample.z};
}

void addCoveredCorners(Outline& cropped, const Triangle& triangle) {
    for (const Vector3 corner : footprint) {
        // The last two corners are swapped because the test wants counter-clockwise order, so only
        // a triangle that is clockwise from above covers a corner.
        if (!InsideTriangleIgnoreY(triangle[0], triangle[2], triangle[1], corner)) continue;
        if (const auto point = pointOnAPlaneWithSampledY(corner, triangle)) cropped.add(*point);
    }
}

// The edge's start if that is inside, and where it crosses the sides of the footprint, the nearer crossing first.
void addEdge(Outline& cropped, Vector3 a, Vector3 b) {
    if (box.contains(a)) cropped.add(a);
    const auto along = [&](Vector3 point) { return dot(fromAbove(point - a), fromAbove(b - a)); };
    const int firstCrossing = cropped.count;
    for (int side = 0; side < footprint.size(); ++side) {
        const auto crossing = LineIntersectionIgnoreY(a, b, footprint[side], footprint[(side + 1) % footprint.size()]);
        if (!crossing) continue;
        cropped.add(*crossing);
        const int last = cropped.count - 1;
        if (last > firstCrossing && along(cropped.points[last - 1]) >= along(*crossing)) {
            std::swap(cropped.points[last - 1], cropped.points[last]);
        }
    }
}

// An insertion sort: it is stable, and unlike the library's stable sort it needs no memory.
void sortClockwise(Outline& cropped) {
    Vector3 sum;
    for (int i = 0; i < cropped.count; ++i) sum += cropped.points[i];
    Array<float, decltype(cropped.points)::size()> scores;
    for (int i = 0; i < cropped.count; ++i) {
        const Vector3 outward = cropped.points[i] - sum / static_cast<float>(cropped.count);
        // Measured from z towards x, the angle grows clockwise from above: an offset along z gives
        // 0, one along x a quarter turn.
        scores[i] = std::atan2(outward.x, outward.z);
        for (int j = i; j > 0 && scores[j - 1] > scores[j]; --j) {
            std::swap(scores[j - 1], scores[j]);
            std::swap(cropped.points[j - 1], cropped.points[j]);
        }
    }
}

}  // namespace

Outline crop(const Triangle& triangle) {
    Outline cropped;
    if (std::ranges::all_of(triangle, [](Vector3 point) { return box.contains(point); })) {
        for (const Vector3 point : triangle) cropped.add(point);
        return cropped;
    }
    if (std::ranges::any_of(triangle, [](Vector3 point) { return std::abs(point.y) > halfEdge; })) return cropped;

    addCoveredCorners(cropped, triangle);
    // A triangle over all four corners covers the whole footprint, so its edges add nothing.
    // Otherwise at most 3 corners, 3 starts and 12 crossings come together, which fits the 32
    // places that add does not check.
    if (cropped.count < footprint.size()) {
        for (int edge = 0; edge < 3; ++edge) addEdge(cropped, triangle[edge], triangle[(edge + 1) % 3]);
    }
    sortClockwise(cropped);
    return cropped;
}

bool InsideTriangleIgnoreY(Vector3 a, Vector3 b, Vector3 c, Vector3 point) {
    const auto leftOf = [&](Vector3 from, Vector3 to) {
        return cross(fromAbove(to - from), fromAbove(point - from)) >= 0;
    };
    return leftOf(a, b) && leftOf(b, c) && leftOf(c, a);
}

std::optional<Vector3> LineIntersectionIgnoreY(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    const Vector2 first = fromAbove(b - a), second = fromAbove(d - c), apart = fromAbove(a - c);
    const float skew = cross(first, second);
    if (skew == 0) return std::nullopt;
    // Each is a fraction of its segment. For a (0, 0), b (2, 0), c (1, -1) and d (1, 1) skew is 4
    // and both come out as 2 / 4, so they cross at (1, 0).
    const float alongFirst = cross(second, apart) / skew, alongSecond = cross(first, apart) / skew;
    if (alongFirst >= 0 && alongFirst <= 1 && alongSecond >= 0 && alongSecond <= 1) return a + (b - a) * alongFirst;
    return std::nullopt;
}

}  // namespace vellaro::DecalClipping
