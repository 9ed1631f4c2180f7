// Numbers, vectors and rotations. Space is left-handed: x right, y up, z forward. Angles are in degrees.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace vellaro {

inline constexpr float pi = 3.14159265358979f;
inline constexpr float degreesToRadians = pi / 180;
inline constexpr float radiansToDegrees = 180 / pi;
inline constexpr float infinity = std::numeric_limits<float>::infinity();
inline constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

// Two points closer than the root of this are the same point.
inline constexpr float samePointSquared = 1e-10f;

constexpr float clamp(float v, float low, float high) { return v < low ? low : v > high ? high : v; }
constexpr float clamp01(float v) { return clamp(v, 0, 1); }
// +1 for zero and above.
constexpr float sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
// Every lerp here holds t to [0, 1].
constexpr float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
constexpr float inverseLerp(float a, float b, float v) { return a == b ? 0 : clamp01((v - a) / (b - a)); }
constexpr float smoothStep(float t) { return t = clamp01(t), t * t * (3 - 2 * t); }
// The remainder that is never negative: wrapIndex(-1, 4) is 3.
constexpr int wrapIndex(int v, int count) { return (v % count + count) % count; }

// v wrapped into [0, length).
float repeat(float v, float length);
// Lands exactly on the target once it is within maxStep.
float moveTowards(float from, float to, float maxStep);
// The shortest turn from one angle to another, in (-180, 180].
float deltaAngle(float from, float to);
// One step of a critically damped spring that never overshoots.
float smoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
// Halves go to the even neighbour.
inline int roundToInt(float v) { return static_cast<int>(std::lrint(v)); }
// The value to so many decimals (0 to 15), worked in double: a half goes to the even neighbour of the last digit, as
// it stands after scaling, so 0.125 gives 0.12 and the float 5/6 gives 0.83.
double roundHalfEven(double value, int decimals);
// Whether two floats are the same number but for the last bits of their precision: within a millionth of the larger
// one, and for numbers near zero within a few of the smallest steps a float can take.
bool approximately(float a, float b);

struct Vector2 {
    float x = 0, y = 0;

    constexpr float squaredLength() const { return x * x + y * y; }
    float length() const { return std::sqrt(squaredLength()); }
    Vector2 normalized() const;
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
constexpr Vector2 operator*(float s, Vector2 a) { return a * s; }
constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
constexpr Vector2& operator+=(Vector2& a, Vector2 b) { return a = a + b; }
constexpr Vector2& operator-=(Vector2& a, Vector2 b) { return a = a - b; }
constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).squaredLength() < samePointSquared; }
constexpr float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
constexpr float cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
constexpr Vector2 scaled(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector2 lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * clamp01(t); }
inline float distance(Vector2 a, Vector2 b) { return (a - b).length(); }

struct Vector3 {
    float x = 0, y = 0, z = 0;

    static const Vector3 zero, one, right, left, up, down, forward, back;

    static constexpr Vector3 all(float v) { return {v, v, v}; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr Vector2 xy() const { return {x, y}; }
    constexpr float squaredLength() const { return x * x + y * y + z * z; }
    float length() const { return std::sqrt(squaredLength()); }
    // Zero stays zero.
    Vector3 normalized() const;
};

inline constexpr Vector3 Vector3::zero{0, 0, 0}, Vector3::one{1, 1, 1};
inline constexpr Vector3 Vector3::right{1, 0, 0}, Vector3::left{-1, 0, 0};
inline constexpr Vector3 Vector3::up{0, 1, 0}, Vector3::down{0, -1, 0};
inline constexpr Vector3 Vector3::forward{0, 0, 1}, Vector3::back{0, 0, -1};

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vector3 operator*(float s, Vector3 a) { return a * s; }
constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
constexpr Vector3& operator+=(Vector3& a, Vector3 b) { return a = a + b; }
constexpr Vector3& operator-=(Vector3& a, Vector3 b) { return a = a - b; }
constexpr Vector3& operator*=(Vector3& a, float s) { return a = a * s; }
constexpr bool operator==(Vector3 a, Vector3 b) { return (a - b).squaredLength() < samePointSquared; }
constexpr float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vector3 cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr Vector3 scaled(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr Vector3 lowest(Vector3 a, Vector3 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
}
constexpr Vector3 highest(Vector3 a, Vector3 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
}
constexpr Vector3 absolute(Vector3 a) { return highest(a, -a); }
constexpr Vector3 lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * clamp01(t); }
constexpr Vector3 reflect(Vector3 direction, Vector3 normal) {
    return direction - normal * (2 * dot(direction, normal));
}
inline float distance(Vector3 a, Vector3 b) { return (a - b).length(); }
Vector3 moveTowards(Vector3 from, Vector3 to, float maxStep);
// Unsigned; 0 when either vector has no length.
float angleBetween(Vector3 a, Vector3 b);

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    // Applied about z, then x, then y.
    static Quaternion euler(float x, float y, float z);
    static Quaternion euler(Vector3 angles) { return euler(angles.x, angles.y, angles.z); }
    static Quaternion angleAxis(float degrees, Vector3 axis);
    // Turns z onto `forward`, with y as near to `up` as it can be.
    static Quaternion lookRotation(Vector3 forward, Vector3 up = Vector3::up);

    // Each in [0, 360).
    Vector3 eulerAngles() const;
    constexpr Quaternion inverse() const { return {-x, -y, -z, w}; }
    Quaternion normalized() const;
};

constexpr float dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
// b first, then a.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 axis{q.x, q.y, q.z};
    const Vector3 twice = cross(axis, v) * 2;
    return v + twice * q.w + cross(axis, twice);
}
inline constexpr float sameRotationDot = 0.999999f;
constexpr bool operator==(Quaternion a, Quaternion b) { return dot(a, b) > sameRotationDot; }
float angleBetween(Quaternion a, Quaternion b);
// Normalised linear interpolation. Like slerp it takes the short way round.
Quaternion lerp(Quaternion a, Quaternion b, float t);
Quaternion slerp(Quaternion a, Quaternion b, float t);
Quaternion rotateTowards(Quaternion from, Quaternion to, float maxDegrees);

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static const Color white, black, clear;

    // From 0xRRGGBB.
    static constexpr Color rgb(uint32_t hex) {
        return {(hex >> 16 & 255) / 255.0f, (hex >> 8 & 255) / 255.0f, (hex & 255) / 255.0f, 1};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color Color::white{1, 1, 1, 1}, Color::black{0, 0, 0, 1}, Color::clear{0, 0, 0, 0};

constexpr Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
constexpr Color lerp(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

// A colour in a byte per channel.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    static constexpr Color32 from(Color c) {
        constexpr auto byte = [](float v) { return static_cast<uint8_t>(clamp01(v) * 255 + 0.5f); };
        return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Color32&) const = default;
};

}  // namespace vellaro
