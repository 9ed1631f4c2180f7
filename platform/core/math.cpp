/*
 * Implements the scalar, vector and rotation functions that need more than a line. Angles enter
 * and leave in degrees and become radians only around the trigonometric calls. Inputs without a
 * direction give a zero vector or the identity rotation instead of a division by zero. The
 * rotation functions build on each other: rotateTowards measures with angleBetween and moves with
 * slerp, which falls back on lerp for nearly equal rotations.
 */
#include "platform/core/math.h"

#include <algorithm>

namespace vellaro {
namespace {

constexpr float shortestLength = 1e-5f;

// The sum is normalised, so the shares need not add up to 1. slerp relies on that and leaves out
// the usual division by the sine of the arc.
Quaternion blend(Quaternion a, float shareOfA, Quaternion b, float shareOfB) {
    return Quaternion{a.x * shareOfA + b.x * shareOfB, a.y * shareOfA + b.y * shareOfB, a.z * shareOfA + b.z * shareOfB,
                      a.w * shareOfA + b.w * shareOfB}
        .normalized();
}

// Rounding leaves a rotation of nothing a hair below zero, which must read as 0 and not as 360.
float tidyAngle(double radians) {
    const double degrees = radians * (180 / 3.14159265358979323846);
    if (std::abs(degrees) < 1e-4) return 0;
    return repeat(static_cast<float>(degrees), 360);
}

}  // namespace

double roundHalfEven(double value, int decimals) {
    constexpr double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // Beyond this a double holds no fraction to round.
    if (!(std::abs(value) < 1e16)) return value;
    // Clamping keeps the index inside the table: -1 decimals acts as 0, and 20 as 15.
    const double power = powers[static_cast<size_t>(std::clamp(decimals, 0, 15))];
    return std::nearbyint(value * power) / power;
}

bool approximately(float a, float b) {
    const float smallest = std::numeric_limits<float>::denorm_min();
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), smallest * 8);
}

float repeat(float v, float length) {
    // The floor lifts negative values: -90 with length 360 is -90 + 360 = 270. A tiny negative
    // value can round up to the length itself, which is out of range and becomes 0 below.
    const float wrapped = v - std::floor(v / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float moveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + sign(to - from) * maxStep;
}

float deltaAngle(float from, float to) {
    // From 10 to 350 the wrapped turn is 340, which becomes -20.
    const float turn = repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float smoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float offset = from - to;
    const float move = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * move) * decay;
    const float result = to + (offset + move) * decay;
    // While the result is still on the starting side of the target it stands. Otherwise it has
    // reached or passed the target, so the value lands there and the speed is dropped, or it would
    // carry into the next step.
    if ((to > from) != (result > to)) return result;
    velocity = 0;
    return to;
}

Vector2 Vector2::normalized() const {
    const float size = length();
    return size > shortestLength ? *this / size : Vector2{};
}

Vector3 Vector3::normalized() const {
    const float size = length();
    return size > shortestLength ? *this / size : zero;
}

Vector3 moveTowards(Vector3 from, Vector3 to, float maxStep) {
    const float remaining = distance(from, to);
    return remaining <= maxStep || remaining == 0 ? to : from + (to - from) / remaining * maxStep;
}

float angleBetween(Vector3 a, Vector3 b) {
    if (std::sqrt(a.squaredLength() * b.squaredLength()) < 1e-15f) return 0;
    // atan2 needs no unit vectors and stays precise near 0 and 180 degrees, where an arc cosine
    // loses digits.
    return std::atan2(cross(a, b).length(), dot(a, b)) * radiansToDegrees;
}

Quaternion Quaternion::euler(float x, float y, float z) {
    return angleAxis(y, Vector3::up) * angleAxis(x, Vector3::right) * angleAxis(z, Vector3::forward);
}

Quaternion Quaternion::angleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = axis.normalized();
    if (unit == Vector3::zero) return {};
    // A quaternion holds half the angle: 90 degrees about y gives y and w of about 0.707 each.
    const float half = degrees * degreesToRadians / 2;
    const Vector3 v = unit * std::sin(half);
    return {v.x, v.y, v.z, std::cos(half)};
}

Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero) return {};
    // Yaw and pitch alone aim z. A positive turn about x tips z downwards, hence the minus:
    // straight up is a pitch of -90.
    const Quaternion aim =
        euler(std::atan2(-f.y, std::hypot(f.x, f.z)) * radiansToDegrees, std::atan2(f.x, f.z) * radiansToDegrees, 0);
    // Seen from the aimed frame, `up` shows the roll still missing. When it is parallel to
    // `forward` no roll is better than another, and the aim stands.
    const Vector3 localUp = aim.inverse() * up;
    if (localUp.xy() == Vector2{}) return aim;
    return aim * angleAxis(std::atan2(-localUp.x, localUp.y) * radiansToDegrees, Vector3::forward);
}

Vector3 Quaternion::eulerAngles() const {
    const double qx = x, qy = y, qz = z, qw = w;
    const double size = qx * qx + qy * qy + qz * qz + qw * qw;
    // Dividing by the squared length allows for a quaternion that is not quite of length 1.
    const double sinPitch = 2 * (qw * qx - qy * qz) / size;
    // Looking straight up or down, yaw and roll are one turn: give it all to the yaw.
    if (std::abs(sinPitch) > 0.9999999) {
        return {sinPitch > 0 ? 90.0f : 270.0f,
                tidyAngle(std::atan2(2 * (qw * qy - qx * qz), size - 2 * (qy * qy + qz * qz))), 0};
    }
    return {tidyAngle(std::asin(sinPitch)),
            tidyAngle(std::atan2(2 * (qw * qy + qx * qz), size - 2 * (qx * qx + qy * qy))),
            tidyAngle(std::atan2(2 * (qw * qz + qx * qy), size - 2 * (qx * qx + qz * qz)))};
}

Quaternion Quaternion::normalized() const {
    const float size = std::sqrt(dot(*this, *this));
    return size > shortestLength ? Quaternion{x / size, y / size, z / size, w / size} : Quaternion{};
}

float angleBetween(Quaternion a, Quaternion b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    const float cosine = std::abs(dot(a, b));
    // The cutoff also keeps acos within its domain when rounding lifts the cosine above 1.
    // Rotations less than about 0.16 degrees apart therefore read as equal.
    return cosine > sameRotationDot ? 0 : 2 * std::acos(cosine) * radiansToDegrees;
}

Quaternion lerp(Quaternion a, Quaternion b, float t) {
    t = clamp01(t);
    // A negative dot product means the long way round, so b's share is negated.
    return blend(a, 1 - t, b, t * sign(dot(a, b)));
}

Quaternion slerp(Quaternion a, Quaternion b, float t) {
    const float cosine = dot(a, b);
    // Near-equal rotations have an arc close to zero, whose sines would leave almost nothing to
    // normalise.
    if (std::abs(cosine) > 0.9995f) return lerp(a, b, t);
    t = clamp01(t);
    const float arc = std::acos(std::abs(cosine));
    return blend(a, std::sin((1 - t) * arc), b, std::sin(t * arc) * sign(cosine));
}

Quaternion rotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float remaining = angleBetween(from, to);
    // With 90 degrees remaining and 30 allowed, slerp goes a third of the way.
    return remaining <= maxDegrees || remaining == 0 ? to : slerp(from, to, maxDegrees / remaining);
}

}  // namespace vellaro
