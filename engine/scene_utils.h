// Vectors and rotations in save files, and two small conversions.
#pragma once

#include "platform/core/math.h"
#include "platform/core/stream.h"

namespace vellaro::SceneUtils {

void writeVector2(BinaryWriter& writer, Vector2 vector);
void writeVector3(BinaryWriter& writer, Vector3 vector);
// x, y, z, w; read back as stored, without normalising.
void writeQuaternion(BinaryWriter& writer, Quaternion quaternion);
Vector2 readVector2(BinaryReader& reader);
Vector3 readVector3(BinaryReader& reader);
Quaternion readQuaternion(BinaryReader& reader);

// A step of at most desiredMove along the way that remains.
inline float minMove(float direction, float desiredMove) {
    return sign(direction) * std::fmin(std::abs(direction), desiredMove);
}

// From 0xRRGGBBAA.
constexpr Color32 hexToColor32(uint32_t hexColor) {
    return {static_cast<uint8_t>(hexColor >> 24), static_cast<uint8_t>(hexColor >> 16),
            static_cast<uint8_t>(hexColor >> 8), static_cast<uint8_t>(hexColor)};
}

}  // namespace vellaro::SceneUtils
