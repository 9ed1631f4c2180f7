#include "engine/progress/player_save.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "engine/progress/game_services.h"
#include "platform/core/checksum.h"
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
        if (version >= firstVersion) (field(values), ...);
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

// The fields of a file of that version, when they fill it exactly and its checksum fits. What a newer version has
// added to the end is left unread. Fields read before a failure keep their values.
std::optional<PlayerSave::Read> readFields(ByteView file, std::int32_t version, PlayerSave& record) {
    ByteView fields = file.subspan(sizeof version);
    if (version >= PlayerSave::FIRST_CHECKED_VERSION) {
        const std::optional<ByteView> contents = Checksum::strip(file);
        if (!contents || contents->size() < sizeof version) return {};
        fields = contents->subspan(sizeof version);
    }
    BinaryReader reader(fields);
    FieldReader fieldReader{reader};
    forEachField(record, version, fieldReader);
    if (version <= PlayerSave::GAME_SAVE_VERSION && reader.remaining() != 0) return {};
    return fieldReader.blockWasShort ? PlayerSave::Read::LastBlockShort : PlayerSave::Read::Whole;
}

// A file whose version does not fit it. No version below 1 was ever written, no file of an older one holds more than
// its fields, and a newer one's checksum fits. So it may be a file of the present version with only the version
// changed, which its checksum tells; or one of an older version with a changed version, which had no checksum and is
// read as the last such version, as long as it fills that exactly.
bool readDamagedVersion(ByteView file, PlayerSave& record) {
    Bytes mended(file.begin(), file.end());
    std::memcpy(mended.data(), &PlayerSave::GAME_SAVE_VERSION, sizeof PlayerSave::GAME_SAVE_VERSION);
    const PlayerSave before = record;
    if (readFields(mended, PlayerSave::GAME_SAVE_VERSION, record)) return true;
    record = before;
    try {
        if (readFields(file, PlayerSave::FIRST_CHECKED_VERSION - 1, record)) return true;
    } catch (const FormatError&) {
    }
    record = before;
    return false;
}

// The last few damaged files are kept, each under a name of its own, newest numbered highest.
constexpr int copiesKept = 5;
constexpr std::string_view copyPrefix = "Vellaro.save.damaged-";

// The number in `prefix` + number + `suffix`, written as this game writes numbers.
std::optional<int> numberAfter(std::string_view name, std::string_view prefix, std::string_view suffix) {
    if (!name.starts_with(prefix) || !name.ends_with(suffix) || name.size() <= prefix.size() + suffix.size()) return {};
    const std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    int number = 0;
    const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || stop != digits.data() + digits.size() || number <= 0) return {};
    if (fmt::format("{}", number) != digits) return {};
    return number;
}

// What the game itself keeps in the data folder, which alone it may tidy up after a kill.
bool isOurFile(std::string_view name) {
    return name == PlayerSave::FILE_NAME || name == "notifications.txt" || numberAfter(name, copyPrefix, "") ||
           numberAfter(name, "Vellaro-LevelId", ".save");
}

// The numbers of the copies there are, lowest first.
std::vector<int> copyNumbers() {
    std::vector<int> numbers;
    for (const std::string& name : Files::list(Device::dataFolder)) {
        if (const std::optional<int> number = numberAfter(name, copyPrefix, "")) numbers.push_back(*number);
    }
    std::ranges::sort(numbers);
    return numbers;
}

std::string copyPath(int number) { return Files::join(Device::dataFolder, fmt::format("{}{}", copyPrefix, number)); }

// The next flush replaces the file, and with it whatever could still have been rescued by hand. Gives where the copy
// is. A file that has stayed as it was since the last start is kept once.
std::string keepDamagedFile(const std::string& path, const std::optional<Bytes>& bytes) {
    std::vector<int> numbers = copyNumbers();
    if (bytes && !numbers.empty() && Files::read(copyPath(numbers.back())) == bytes) {
        return "kept as " + copyPath(numbers.back());
    }
    numbers.push_back(numbers.empty() ? 1 : numbers.back() + 1);
    const std::string copy = copyPath(numbers.back());
    // A file that cannot even be opened may still be moved out of the way.
    if (bytes ? !Files::replace(copy, *bytes) : std::rename(path.c_str(), copy.c_str()) != 0) {
        return "could not be kept as " + copy;
    }
    for (size_t old = 0; old + copiesKept < numbers.size(); ++old) Files::remove(copyPath(numbers[old]));
    return "kept as " + copy;
}

}  // namespace

PlayerSave PlayerSave::current;

void PlayerSave::init() {
    if (loaded) return;
    loaded = true;
    current = {};
    Files::removeDrafts(Device::dataFolder, isOurFile);

    const std::string path = savePath();
    if (!Files::exists(path)) {
        Log::info("Save file not found: {}", path);
        return;
    }
    Log::info("Loading save file: {}", path);
    const std::optional<Bytes> bytes = Files::read(path);
    const Read result = readSave(bytes ? ByteView(*bytes) : ByteView());
    if (result == Read::Whole) return;
    std::string why;
    if (result == Read::VersionDamaged || result == Read::Damaged) {
        const std::int32_t version = BinaryReader(*bytes).readInt32();
        why = result == Read::Damaged && version >= FIRST_CHECKED_VERSION
                  ? "its checksum does not fit; "
                  : fmt::format("its version {} does not fit its {} bytes; ", version, bytes->size());
    }
    Log::warning("Save file is {}: {} ({}{})", result == Read::LastBlockShort ? "cut short" : "damaged", path, why,
                 keepDamagedFile(path, bytes));
}

void PlayerSave::flush() {
    if (!loaded) return Log::warning("Save file not written, as it has not been read yet: {}", savePath());
    Bytes file = writeSave();
    if (!Files::replace(savePath(), file)) {
        Log::info("Saving file failed: {}", savePath());
        return;
    }
    GameServices::dataToWriteToCloud = std::move(file);
    GameServices::dataToWriteToCloudPlayTime = current.playTime;
}

Bytes PlayerSave::writeSave(const PlayerSave& record) {
    BinaryWriter writer;
    writer.writeInt32(GAME_SAVE_VERSION);
    forEachField(record, GAME_SAVE_VERSION, FieldWriter{writer});
    Bytes file = writer.bytes();
    Checksum::append(file);
    return file;
}

PlayerSave::Read PlayerSave::readSave(ByteView file, PlayerSave& record) {
    const PlayerSave before = record;
    try {
        const std::int32_t version = BinaryReader(file).readInt32();
        if (version > GAME_SAVE_VERSION) {
            Log::info("Save file version mismatch disk: v{} engine v{}", version, GAME_SAVE_VERSION);
        }
        if (version >= 1) {
            if (const std::optional<Read> read = readFields(file, version, record)) return *read;
            record = before;
        }
        return readDamagedVersion(file, record) ? Read::VersionDamaged : Read::Damaged;
    } catch (const FormatError&) {
        return Read::Failed;
    }
}

}  // namespace vellaro
