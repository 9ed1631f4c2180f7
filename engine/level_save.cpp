/*
 * Writes the running level to its file and restores it from there. Saving builds the whole file in
 * memory and then replaces the old one. Loading ends in one of three outcomes: play resumes, the
 * file is ignored, or the scene is loaded anew. In the last case spoiltLevelId blocks saving until
 * takeFreshStart clears it. The writing and reading functions mirror each other, so a change to
 * the order in one needs the same change in the other.
 */
#include "engine/level_save.h"

#include <optional>
#include <utility>

#include "engine/driver/camera_steps.h"
#include "engine/driver/flow_steps.h"
#include "engine/driver/saved_state.h"
#include "engine/progress/player_save.h"
#include "platform/core/checksum.h"
#include "platform/core/device.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scenes.h"

namespace vellaro::CameraControls {
namespace {

// Refused means that nothing was taken from the file, so the level can go on as it is. Damaged
// calls for a new scene, since the script or the engine may already have taken in part of the
// file.
enum class Outcome { Restored, Refused, Damaged };

// The level whose restore broke off, from then until its scene has been loaded anew; 0 for none.
int spoiltLevelId = 0;

const Runtime::Hook resetHook = Runtime::onReset([] { spoiltLevelId = 0; });

// The two version numbers at the head of the file, 8 bytes in all.
constexpr size_t versionsSize = 2 * sizeof(int32_t);

bool writeLevelSave(BinaryWriter& writer, int levelId) {
    if (!levelDelegates.has(levelId - 1)) {
        Log::info("This level can't be saved! {}", levelId);
        return false;
    }
    // The script's block has no length mark, so the row's load must read exactly what its save
    // wrote, or the engine state after it is read from the wrong place. A change to either needs a
    // new saveVersion.
    const LevelDelegates& row = rowOfLevel(levelId);
    writer.writeInt32(LEVEL_SAVE_VERSION);
    writer.writeInt32(row.saveVersion);
    if (row.save) row.save(writer);
    writeEngineState(writer);
    return true;
}

bool readVersion(BinaryReader& reader, int expected) {
    const int stored = reader.readInt32();
    if (stored != expected) Log::info("Save level file version mismatch disk: v{} engine v{}", stored, expected);
    return stored == expected;
}

Outcome readLevelSave(ByteView file, int levelId, const std::string& path) {
    if (!levelDelegates.has(levelId - 1)) return Outcome::Refused;
    const LevelDelegates& row = rowOfLevel(levelId);
    BinaryReader versions(file);
    // The versions come before the checksum, so a file of another version is refused and does not
    // count as damaged.
    if (!readVersion(versions, LEVEL_SAVE_VERSION) || !readVersion(versions, row.saveVersion)) return Outcome::Refused;
    // Without the checksum, a changed byte that still made a state would pass for one.
    const std::optional<ByteView> contents = Checksum::strip(file);
    // The versions were read from the file with its checksum still on, so the length is tested
    // again without it. The subspan below needs at least those 8 bytes.
    if (!contents || contents->size() < versionsSize) {
        Log::error("Save file is damaged: {}: its checksum does not fit", path);
        return Outcome::Damaged;
    }
    BinaryReader reader(contents->subspan(versionsSize));
    // From here on the level's state changes, so a failure can no longer be a refusal.
    if (row.load) row.load(reader);
    return readEngineState(reader) ? Outcome::Restored : Outcome::Damaged;
}

Outcome restoreFrom(const std::string& path) {
    try {
        // A file that can't be read is treated as one with no bytes.
        const Bytes bytes = Files::read(path).value_or(Bytes{});
        return readLevelSave(bytes, currentLevelId(), path);
    } catch (const GameError& error) {
        Log::error("Save file is unreadable: {}: {}", path, error.what());
        return Outcome::Damaged;
    }
}

void resume() {
    // Brings LevelTime up to date at once, before the camera is put in place.
    updateLevelClock();
    invalidateLaserCache();
    arriveAtRestoredCamera();
    levelAlreadyCompleted = false;
}

// Half a save over a fresh level may be unwinnable, and only a new scene undoes what the script's block has done.
void startAfresh() {
    // Set before the load, so that no save can store the half-restored state in the meantime.
    spoiltLevelId = currentLevelId();
    Scenes::load(Scenes::active());
}

}  // namespace

std::string levelSavePath(int levelId) {
    return Files::join(Device::dataFolder, fmt::format("Vellaro-LevelId{}.save", levelId));
}

bool levelSaveExists(int levelId) { return Files::exists(levelSavePath(levelId)); }

void eraseLevelSave(int levelId) {
    if (!Files::remove(levelSavePath(levelId))) Log::info("File delete failed: {}", levelSavePath(levelId));
}

bool saveLevel() {
    // Nothing is saved outside a level, after its end, or between a broken restore and the new
    // scene.
    if (!levelContainer || levelFinished() || spoiltLevelId != 0) return false;
    const std::string path = levelSavePath(currentLevelId());
    Log::info("Saving file: {}", path);
    BinaryWriter writer;
    const bool savable = writeLevelSave(writer, currentLevelId());
    // A level that registers nothing has no viewpoint to come back to, and its file could not be read.
    if (savable && elements.empty()) return false;
    Bytes file = writer.bytes();
    Checksum::append(file);
    if (!Files::replace(path, file)) {
        Log::error("File write failed: {}", path);
        return false;
    }
    // Reached only once the level's file has been replaced.
    PlayerSave::flush();
    return savable;
}

void loadLevel() {
    const std::string path = levelSavePath(currentLevelId());
    if (!Files::exists(path)) return Log::info("Save file not found: {}", path);
    switch (restoreFrom(path)) {
        case Outcome::Restored: return resume();
        case Outcome::Damaged: return startAfresh();
        case Outcome::Refused: return;
    }
}

// Clears the mark whichever level asks, which lets saveLevel work again, but gives true only to
// the level whose restore broke off.
bool takeFreshStart(int levelId) { return std::exchange(spoiltLevelId, 0) == levelId; }

// With 30 elements registered, none is written as 30, an index that has no element when it is read
// back. An element outside the registry is written the same way, and a full registry leaves -1 for
// none. The numbers hold only while the level registers the same elements in the same order, so a
// change there needs a new saveVersion.
void writeElement(BinaryWriter& writer, ElementRef element) {
    const int index = indexOf(elements, element);
    const int firstFree = elementCount() < elementSlots ? elementCount() : -1;
    writer.writeInt32(index >= 0 ? index : firstFree);
}

ElementRef readElement(BinaryReader& reader) {
    const int index = reader.readInt32();
    // An index within the slots but without an element is valid and gives an empty reference.
    if (index < -1 || index >= elementSlots) throw FormatError("an element lies outside the registry");
    return elements.has(index) ? elements[index] : ElementRef{};
}

}  // namespace vellaro::CameraControls
