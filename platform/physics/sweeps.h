// The geometry behind the collision queries: when does a moving point, sphere or box first touch a simple shape?
//
// Everything is in world space, and a path's direction has length 1.
#pragma once

#include <array>
#include <optional>

#include "platform/core/geometry.h"

namespace vellaro::Sweeps {

// Shapes that reach less far than this into each other only touch. Rounding alone must not make neighbours collide.
inline constexpr float skin = 1e-4f;

struct Contact {
    float distance;
    // Of the shape that was met, so it points against the motion.
    Vector3 normal;
};

// Clockwise from the front.
struct Triangle {
    Vector3 a, b, c;

    // Zero for a triangle without area.
    Vector3 normal() const;
    Vector3 nearestTo(Vector3 point) const;
};

// A box in a frame of its own. An unevenly scaled parent can shear the frame, so its axes need not be at right angles.
struct Box {
    Matrix frame;
    Vector3 halfExtents;

    Bounds bounds() const { return Bounds{-halfExtents, halfExtents}.transformed(frame); }
    bool contains(Vector3 point) const;
    // The point itself when it is inside.
    Vector3 nearestTo(Vector3 point) const;
    std::array<Triangle, 12> triangles() const;
};

// These four find nothing when they start inside.
std::optional<Contact> rayAgainstSphere(const Ray& path, Vector3 center, float radius);
std::optional<Contact> rayAgainstBox(const Ray& path, const Box& box);
std::optional<Contact> sphereAgainstTriangle(const Ray& path, float radius, const Triangle& triangle);
std::optional<Contact> sphereAgainstBox(const Ray& path, float radius, const Box& box);

// These two find an overlap at the start, at distance 0. With a direction of zero that is all they find.
std::optional<Contact> boxAgainstBox(const Box& moving, Vector3 direction, const Box& box);
std::optional<Contact> boxAgainstTriangle(const Box& moving, Vector3 direction, const Triangle& triangle);

inline void keepNearer(std::optional<Contact>& nearest, const std::optional<Contact>& other) {
    if (other && (!nearest || other->distance < nearest->distance)) nearest = other;
}

}  // namespace vellaro::Sweeps
