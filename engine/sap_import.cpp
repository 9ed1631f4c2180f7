/*
 * Turns a .sap stream into a Level in one forward pass. The file and resource loaders fetch bytes
 * and meet in loadLevelFromBytes, which wraps them in a reader; loadLevelFromStream checks the
 * header and hands the rest to Importer. Each Importer method takes its fields where the previous
 * one stopped, so the order of the reads is the format itself. Axes are converted as each value is
 * read.
 */
#include "engine/sap_import.h"

#include <bit>

#include "engine/scene_utils.h"
#include "platform/core/content.h"
#include "platform/core/files.h"
#include "platform/core/log.h"

namespace vellaro::SapImport {
namespace {

using SceneUtils::readQuaternion;
using SceneUtils::readVector3;

constexpr std::string_view magic = "SAP";
constexpr uint8_t version = 2;
constexpr int nameLength = 64;

// The fewest bytes that each kind of entry can take, which bounds how many of them a file can hold.
constexpr size_t numberSize = 4;
constexpr size_t pointSize = 3 * numberSize;
constexpr size_t frameSize = 10 * numberSize;
constexpr size_t sphereSize = numberSize + pointSize;
constexpr size_t namedListSize = nameLength + numberSize;
// Three names and three list counts, so 3 * 64 + 3 * 4 = 204 bytes even when the lists are empty.
// A name counts 64 characters, and each takes at least one byte.
constexpr size_t instanceSize = 3 * nameLength + 3 * numberSize;
constexpr size_t objectSize = 2 * nameLength + frameSize;

constexpr Quaternion halfTurnAboutY{0, 1, 0, 0};

// The editor's world has z up. Below a root object, whose rotation stands it upright, only x is mirrored.
constexpr Vector3 worldPoint(Vector3 p) { return {-p.x, p.z, -p.y}; }
// The point (1, 2, 3) at scale 0.5 becomes (-0.5, 1, 1.5), while worldPoint, which takes no scale,
// makes it (-1, 3, -2).
constexpr Vector3 localPoint(Vector3 p, float scale) { return Vector3{-p.x, p.y, p.z} * scale; }
constexpr Quaternion worldRotation(Quaternion q) { return {q.x, -q.z, q.y, q.w}; }
constexpr Quaternion localRotation(Quaternion q) { return {q.x, -q.y, -q.z, q.w}; }
constexpr Vector3 axisScales(Vector3 s) { return {s.x, s.z, s.y}; }

// Everything after the file's header. Braces evaluate from left to right, which is the order of the file.
struct Importer {
    BinaryReader& in;
    float scale;

    template <class Read>
    auto list(size_t smallestItem, Read read) {
        List<decltype(read())> items;
        for (int left = in.readCount(smallestItem); left > 0; --left) items.push_back(read());
        return items;
    }

    std::string name() { return readFixedSizeString(in, nameLength); }

    EntityGeometry geometry() {
        return {{name()}, list(pointSize, [&] { return localPoint(readVector3(in), scale); })};
    }

    Tag tag() {
        return {name(), list(nameLength, [&] { return name(); })};
    }

    ObjectFrame rootFrame() {
        return {worldPoint(readVector3(in)), worldRotation(readQuaternion(in)) * Quaternion::euler(-90, 0, 0),
                axisScales(readVector3(in))};
    }

    ObjectFrame childFrame() {
        return {localPoint(readVector3(in), scale), localRotation(readQuaternion(in)), axisScales(readVector3(in))};
    }

    Instance instance() {
        Instance record;
        record.originalName = name();
        record.identifier = name();
        record.parent = name();
        record.tags = list(namedListSize, [&] { return tag(); });
        // The parent's name must be read by now, since it picks the conversion: an empty one means
        // a root object. Both kinds of frame take the same 40 bytes.
        record.frames = list(frameSize, [&] { return record.parent.empty() ? rootFrame() : childFrame(); });
        record.groups = list(numberSize, [&] { return in.readInt32(); });
        return record;
    }

    Sphere sphere() {
        // The file stores the radius before the centre and the record holds them the other way
        // round, so the radius has to be read in a statement of its own.
        const float radius = in.readFloat();
        return {worldPoint(readVector3(in)), radius};
    }

    LevelObject object() {
        return {name(), name(), worldPoint(readVector3(in)), worldRotation(readQuaternion(in)),
                axisScales(readVector3(in))};
    }

    Level level() {
        Level record;
        record.spawnPointPosition = worldPoint(readVector3(in));
        record.spawnPointRotation = halfTurnAboutY * readQuaternion(in);
        record.geometry = list(namedListSize, [&] { return geometry(); });
        record.instances = list(instanceSize, [&] { return instance(); });
        record.removeEnvironment = list(sphereSize, [&] { return sphere(); });
        record.objects = list(objectSize, [&] { return object(); });
        return record;
    }
};

std::optional<Level> loadLevelFromBytes(const std::optional<Bytes>& bytes, float scale, std::string_view path) {
    if (!bytes) {
        Log::error(".sap file cannot be read: {}", path);
        return std::nullopt;
    }
    BinaryReader reader(*bytes);
    return loadLevelFromStream(reader, scale, path);
}

// Takes the reader by value, so looking ahead leaves the caller's position alone. A continuation
// byte is 10xxxxxx, with exactly one leading one.
bool continuationByteFollows(BinaryReader ahead) { return std::countl_one(ahead.read<uint8_t>()) == 1; }

}  // namespace

std::optional<Level> loadLevelFromStream(BinaryReader& binaryStream, float importerFileScale,
                                         std::string_view debugPath) {
    const bool isSap = asText(binaryStream.readBytes(magic.size())) == magic;
    if (!isSap || binaryStream.read<uint8_t>() != version) {
        Log::error(".sap file is not correct! for file: {}", debugPath);
    }
    if (!isSap) return std::nullopt;
    return Importer{binaryStream, importerFileScale}.level();
}

std::optional<Level> loadLevelFromFile(const std::string& sapPath, float importerFileScale) {
    return loadLevelFromBytes(Files::read(sapPath), importerFileScale, sapPath);
}

std::optional<Level> loadLevelFromResource(std::string_view resourcePath, float importerFileScale) {
    return loadLevelFromBytes(Content::read(resourcePath), importerFileScale, resourcePath);
}

// With a count of 4, the bytes C3 A9 61 00 00 are four characters in five bytes: C3 has two
// leading ones and takes A9 along, and the rest stand alone. The two NULs are then cut, leaving
// three bytes of text.
std::string readFixedSizeString(BinaryReader& binaryReader, int count) {
    std::string text;
    for (int character = 0; character < count; ++character) {
        const uint8_t first = binaryReader.read<uint8_t>();
        text += static_cast<char>(first);
        // The first byte has a leading one for each byte of the character. A broken one swallows no others.
        for (int more = std::countl_one(first) - 1; more > 0 && continuationByteFollows(binaryReader); --more) {
            text += binaryReader.read<char>();
        }
    }
    // For text of nothing but NULs the search gives npos, and npos + 1 wraps to 0, so everything
    // is erased. NULs between other characters stay.
    text.erase(text.find_last_not_of('\0') + 1);
    return text;
}

}  // namespace vellaro::SapImport
