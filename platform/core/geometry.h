// Rectangles, rays, boxes and affine transforms.
#pragma once

#include <optional>

#include "platform/core/math.h"

namespace vellaro {

// (x, y) is the bottom left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward;

    constexpr Vector3 at(float distance) const { return origin + direction * distance; }
};

// Three axes and an origin: rotation, scale and position in one.
struct Matrix {
    Vector3 x = Vector3::right, y = Vector3::up, z = Vector3::forward, origin;

    static constexpr Matrix of(Vector3 position, Quaternion rotation, Vector3 scale = Vector3::one) {
        return {rotation * Vector3{scale.x, 0, 0}, rotation * Vector3{0, scale.y, 0}, rotation * Vector3{0, 0, scale.z},
                position};
    }
    constexpr Vector3 vector(Vector3 v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr Vector3 point(Vector3 p) const { return vector(p) + origin; }
    constexpr float determinant() const { return dot(x, cross(y, z)); }
    // A surface normal, which an uneven scale bends the other way. The result has length 1.
    Vector3 normal(Vector3 n) const;
    // A matrix that flattens space has no inverse; the result then takes every point to zero.
    Matrix inverse() const;
};

constexpr Matrix operator*(const Matrix& a, const Matrix& b) {
    return {a.vector(b.x), a.vector(b.y), a.vector(b.z), a.point(b.origin)};
}

// An axis-aligned box, empty until it is given a point.
struct Bounds {
    Vector3 min = Vector3::all(infinity), max = Vector3::all(-infinity);

    static constexpr Bounds around(Vector3 center, Vector3 size) { return {center - size / 2, center + size / 2}; }
    constexpr bool empty() const { return min.x > max.x; }
    constexpr Vector3 center() const { return empty() ? Vector3::zero : (min + max) / 2; }
    constexpr Vector3 size() const { return empty() ? Vector3::zero : max - min; }
    constexpr Vector3 extents() const { return size() / 2; }
    constexpr void include(Vector3 p) { min = lowest(min, p), max = highest(max, p); }
    constexpr void include(const Bounds& b) { min = lowest(min, b.min), max = highest(max, b.max); }
    constexpr bool overlaps(const Bounds& b) const {
        return min.x <= b.max.x && b.min.x <= max.x && min.y <= b.max.y && b.min.y <= max.y && min.z <= b.max.z &&
               b.min.z <= max.z;
    }
    constexpr bool contains(Vector3 p) const { return overlaps({p, p}); }
    Bounds transformed(const Matrix& matrix) const;
    // Whether the ray is inside the box anywhere in its first maxDistance units.
    bool touchedBy(const Ray& ray, float maxDistance) const;
};

// How far along the ray it meets the triangle, from either side, in lengths of the ray's direction.
std::optional<float> rayMeetsTriangle(const Ray& ray, Vector3 a, Vector3 b, Vector3 c);

}  // namespace vellaro
