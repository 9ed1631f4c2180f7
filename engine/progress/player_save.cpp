#include "engine/progress/player_save.h"

#include <algorithm>
#include <cstdio>

#include "engine/progress/game_services.h"
#include "platform/core/device.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/stream.h"
#include "platform/scene/runtime.h"

namespace vellaro {
namespace {

bool loaded = false;

const Runtime::Hook resetHook = Runtime::onReset([] {
    loaded = false;
    PlayerSave::current = {};
});

std::string savePath() { return Files::join(Device::dataFolder, PlayerSave::FILE_NAME); }

// The file after its version number, for both directions. Every version has only added to the end.
template <class Record, class Field>
void forEachField(Record& save, std::int32_t version, Field&& field) {
    const auto since = [&](std::int32_t firstVersion, auto&... values) {
        if (std::max(version, 1) >= firstVersion) (field(values), ...);
    };
    since(1, save.coins, save.musicEnabled, save.soundEnabled, save.reservedFlagA, save.levelFinished,
          save.notesCollected, save.reservedBlock);
    since(2, save.playTime);
    since(3, save.lastFrontImageURL, save.lastEndImageURL, save.lastPromoImageURL, save.lastAdImageURL);
    since(4, save.useGameServices);
    since(5, save.reservedFlagB, save.startedLevel1, save.promoWasClicked, save.promoShownTimestamp,
          save.allBreakablesOnLevel, save.photoTakenOnLevel);
    since(6, save.reservedFlagC);
    since(7, save.customEpisodeData);
}

struct FieldWriter {
    BinaryWriter& out;

    template <StreamNumber T>
    void operator()(T value) {
        out.write<T>(value);
    }
    void operator()(bool value) { out.writeBool(value); }
    void operator()(GameServicesState state) { out.write<std::uint32_t>(static_cast<std::uint32_t>(state)); }
    void operator()(const std::string& text) { out.writeString(text); }
    void operator()(ByteView block) { out.writeBytes(block); }
};

struct FieldReader {
    BinaryReader& in;
    bool blockWasShort = false;

    template <StreamNumber T>
    void operator()(T& value) {
        value = in.read<T>();
    }
    void operator()(bool& value) { value = in.readBool(); }
    void operator()(GameServicesState& state) { state = GameServicesState{in.read<std::uint32_t>()}; }
    void operator()(std::string& text) { text = in.readString(); }
    void operator()(std::span<std::uint8_t> block) {
        blockWasShort |= in.remaining() < block.size();
        std::ranges::copy(in.readBytes(std::min(block.size(), in.remaining())), block.begin());
    }
};

// The next flush replaces the file, and with it whatever could still have been rescued by hand.
void keepDamagedFile(const std::string& path, const std::optional<Bytes>& bytes) {
    const std::string copy = path + ".damaged";
    // A file that cannot even be opened may still be moved out of the way.
    const bool kept = bytes ? Files::replace(copy, *bytes) : std::rename(path.c_str(), copy.c_str()) == 0;
    Log::warning("Save file is damaged: {} ({} {})", path, kept ? "kept as" : "could not be kept as", copy);
}

}  // namespace

PlayerSave PlayerSave::current;

void PlayerSave::init() {
    if (loaded) return;
    loaded = true;
    current = {};

    const std::string path = savePath();
    if (!Files::exists(path)) {
        Log::info("Save file not found: {}", path);
        return;
    }
    Log::info("Loading save file: {}", path);
    const std::optional<Bytes> bytes = Files::read(path);
    BinaryReader reader(bytes ? ByteView(*bytes) : ByteView());
    const Read result = readSave(reader);
    if (result == Read::Failed) keepDamagedFile(path, bytes);
    if (result == Read::LastBlockShort) Log::warning("Save file is cut short: {}", path);
}

void PlayerSave::flush() {
    if (!loaded) return Log::warning("Save file not written, as it has not been read yet: {}", savePath());
    BinaryWriter writer;
    writeSave(writer);
    if (!Files::replace(savePath(), writer.bytes())) {
        Log::info("Saving file failed: {}", savePath());
        return;
    }
    GameServices::dataToWriteToCloud = writer.bytes();
    GameServices::dataToWriteToCloudPlayTime = current.playTime;
}

void PlayerSave::writeSave(BinaryWriter& writer, const PlayerSave& record) {
    writer.writeInt32(GAME_SAVE_VERSION);
    forEachField(record, GAME_SAVE_VERSION, FieldWriter{writer});
}

PlayerSave::Read PlayerSave::readSave(BinaryReader& reader, PlayerSave& record) {
    try {
        const std::int32_t version = reader.readInt32();
        if (version > GAME_SAVE_VERSION) {
            Log::info("Save file version mismatch disk: v{} engine v{}", version, GAME_SAVE_VERSION);
        }
        FieldReader fields{reader};
        forEachField(record, version, fields);
        return fields.blockWasShort ? Read::LastBlockShort : Read::Whole;
    } catch (const FormatError&) {
        return Read::Failed;
    }
}

}  // namespace vellaro
