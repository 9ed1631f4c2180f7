/*
 * Lists the classes and members that a recording may contain, with the type of each member, and
 * finds a class by the name it has in the stream. Binder asks for the same class and member names,
 * so a rename has to be made in both places. The table lasts as long as the program, and so do the
 * references that recordingClass gives out.
 */
#include "engine/hints/recording_format.h"

#include <string>

namespace vellaro::Nrbf {
namespace {

using enum Primitive;

const Class classes[] = {
    {"RecordingCompressed",
     {{"data", None, "ObjectDataCompressed[]"},
      {"camera", None, "CameraDataCompressed[]"},
      {"inventory", None, "ItemData[]"},
      {"finger", None, "FingerData[]"},
      {"duration", Single}}},
    {"ObjectDataCompressed",
     {{"position", None, "Vector3Compressed[]"},
      {"rotation", None, "QuaternionCompressed[]"},
      {"scale", None, "Vector3Compressed[]"},
      {"meta", None, "MetaCompressed[]"}}},
    {"Vector3Compressed", {{"data", None, "Vector3"}, {"timestamp", UInt16}}},
    {"QuaternionCompressed", {{"data", None, "Quaternion"}, {"timestamp", UInt16}}},
    {"MetaCompressed", {{"animateMaterialTo", Int16}, {"current", Byte}, {"visible", Boolean}, {"timestamp", UInt16}}},
    {"CameraDataCompressed", {{"position", None, "Vector3"}, {"rotation", None, "Quaternion"}, {"timestamp", UInt16}}},
    {"ItemData", {{"items", UInt64}, {"selected", Byte}, {"timestamp", Single}}},
    {"FingerData", {{"position", None, "Vector3"}, {"state", Byte, {}, "FingerState"}, {"timestamp", Single}}},
    {"Vector3", {{"x", Single}, {"y", Single}, {"z", Single}}},
    {"Quaternion", {{"w", Single}, {"x", Single}, {"y", Single}, {"z", Single}}},
    // An enumeration that a writer boxes in a class of its own.
    {"FingerState", {{"value__", Byte}}},
};

}  // namespace

const Class& recordingClass(std::string_view name) {
    // Without a dot or a plus, find_last_of gives npos, and npos + 1 wraps to 0, which keeps the
    // whole name. Outer.Hints+ItemData becomes ItemData.
    const std::string_view plainName = name.substr(name.find_last_of(".+") + 1);
    for (const Class& each : classes) {
        if (each.name == plainName) return each;
    }
    throw FormatError("a recording has no class " + std::string(name));
}

}  // namespace vellaro::Nrbf
