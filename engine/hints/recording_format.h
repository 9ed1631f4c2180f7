// The MS-NRBF object-graph format, and the classes of it that a recording is made of.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/array.h"

namespace vellaro::Nrbf {

enum class Record : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySingleObject = 16,
};

enum class BinaryType : uint8_t { Primitive, String, Object, SystemClass, Class, ObjectArray };

enum class Primitive : uint8_t {
    // Not of the format: a member that is a record of its own.
    None = 0,
    Boolean = 1,
    Byte = 2,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

inline constexpr int32_t majorVersion = 1;
inline constexpr int32_t minorVersion = 0;

struct Member {
    std::string_view name;
    Primitive primitive = Primitive::None;
    // Of a member that is no primitive; an array's ends in "[]".
    std::string_view className;
    // Of an enumeration, which the game writes as its primitive. A stream that gives its classes no member types
    // holds a record of the enumeration in its place.
    std::string_view enumName;
};

struct Class {
    std::string_view name;
    List<Member> members;
};

// Whatever namespace or outer class the name carries. Raises FormatError for a class that no recording has.
const Class& recordingClass(std::string_view name);

}  // namespace vellaro::Nrbf
