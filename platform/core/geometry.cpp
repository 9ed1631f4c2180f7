/*
 * Inverts matrices, carries normals and boxes through them, and tests rays against boxes and
 * triangles. Cross products of the matrix axes serve both the inverse and the normals. Empty
 * boxes, flattened matrices and parallel rays are settled before anything is divided by zero.
 */
#include "platform/core/geometry.h"

#include <algorithm>

namespace vellaro {

Vector3 Matrix::normal(Vector3 n) const {
    // These cross products are the inverse transpose times the determinant. Under scale (2, 1, 1)
    // the normal (1, 1, 0) becomes (1, 2, 0) before it is brought to length 1. The determinant's
    // sign below undoes the flip that a mirroring matrix causes.
    const Vector3 bent = cross(y, z) * n.x + cross(z, x) * n.y + cross(x, y) * n.z;
    const float size = bent.length();
    return size > 0 ? bent * (sign(determinant()) / size) : Vector3::zero;
}

Matrix Matrix::inverse() const {
    const float volume = determinant();
    if (volume == 0) return {{}, {}, {}, {}};
    const Vector3 a = cross(y, z) / volume, b = cross(z, x) / volume, c = cross(x, y) / volume;
    // a, b and c are the rows of the inverse, so each axis takes one component from all three. The
    // origin follows because it is computed with the finished axes.
    Matrix result{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}, {}};
    result.origin = -result.vector(origin);
    return result;
}

Bounds Bounds::transformed(const Matrix& matrix) const {
    if (empty()) return {};
    const Vector3 side = size();
    return around(matrix.point(center()),
                  absolute(matrix.x) * side.x + absolute(matrix.y) * side.y + absolute(matrix.z) * side.z);
}

bool Bounds::touchedBy(const Ray& ray, float maxDistance) const {
    if (empty()) return false;
    // The stretch of the ray that lies between all pairs of faces so far. Starting at 0 leaves out
    // what is behind the origin.
    float enter = 0, leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float from = ray.origin[axis], step = ray.direction[axis];
        if (step == 0) {
            if (from < min[axis] || from > max[axis]) return false;
            continue;
        }
        const float a = (min[axis] - from) / step, b = (max[axis] - from) / step;
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave;
}

std::optional<float> rayMeetsTriangle(const Ray& ray, Vector3 a, Vector3 b, Vector3 c) {
    // A little overlap, so that no ray slips between two triangles along the edge they share.
    constexpr float seam = 1e-5f;
    const Vector3 ab = b - a, ac = c - a, across = cross(ray.direction, ac);
    const float facing = dot(ab, across);
    if (facing == 0) return {};
    const Vector3 from = ray.origin - a, along = cross(from, ab);
    // The weights of b and c at the meeting point. Dividing by the signed value makes both sides
    // of the triangle count.
    const float u = dot(from, across) / facing, v = dot(ray.direction, along) / facing;
    const float distance = dot(ac, along) / facing;
    if (u >= -seam && v >= -seam && u + v <= 1 + seam && distance >= 0) return distance;
    return {};
}

}  // namespace vellaro
