/*
 * Writes and reads vectors and quaternions as consecutive floats, with no count or marker, so each
 * reader must take the parts in the order in which its writer puts them.
 */
#include "engine/scene_utils.h"

namespace vellaro::SceneUtils {

void writeVector2(BinaryWriter& writer, Vector2 vector) {
    for (const float part : {vector.x, vector.y}) writer.writeFloat(part);
}

void writeVector3(BinaryWriter& writer, Vector3 vector) {
    for (const float part : {vector.x, vector.y, vector.z}) writer.writeFloat(part);
}

void writeQuaternion(BinaryWriter& writer, Quaternion quaternion) {
    for (const float part : {quaternion.x, quaternion.y, quaternion.z, quaternion.w}) writer.writeFloat(part);
}

// Braces evaluate from left to right.
Vector2 readVector2(BinaryReader& reader) { return {reader.readFloat(), reader.readFloat()}; }

// The .sap importer reads its points through this too and reckons them at 3 * 4 = 12 bytes, so a
// change of layout here reaches those files.
Vector3 readVector3(BinaryReader& reader) { return {reader.readFloat(), reader.readFloat(), reader.readFloat()}; }

Quaternion readQuaternion(BinaryReader& reader) {
    return {reader.readFloat(), reader.readFloat(), reader.readFloat(), reader.readFloat()};
}

}  // namespace vellaro::SceneUtils
