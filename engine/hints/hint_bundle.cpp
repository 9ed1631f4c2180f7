/*
 * Turns a bundle into bytes and back, with reading and writing in the same order of fields. The
 * checksum is added last and tested before any asset is read, so it covers the version too.
 */
#include "engine/hints/hint_bundle.h"

#include <fmt/core.h>

#include <optional>

#include "platform/core/checksum.h"

namespace vellaro {

std::string HintBundle::pathOf(int levelId) { return fmt::format("Hints/Vellaro4hints{}.bundle", levelId); }

std::string HintBundle::assetName(int levelId, std::string_view quest) {
    return fmt::format("Level{}_{}_Compressed.bytes", levelId, quest);
}

HintBundle HintBundle::read(ByteView bytes) {
    // The version is read before the checksum is tested, so a file of another version is reported
    // as such.
    BinaryReader versionReader(bytes);
    if (const int32_t version = versionReader.readInt32(); version != VERSION) {
        throw FormatError(fmt::format("its version is {}, not {}", version, VERSION));
    }
    // A recording with a changed byte may still read, and play something else.
    const std::optional<ByteView> contents = Checksum::strip(bytes);
    // The size test keeps the subspan below from starting past the end.
    if (!contents || contents->size() < sizeof VERSION) throw FormatError("its checksum does not fit");
    BinaryReader reader(contents->subspan(sizeof VERSION));
    HintBundle bundle;
    for (int count = reader.readCount(); count > 0; --count) {
        const std::string name = reader.readString();
        const ByteView asset = reader.readBytes(reader.readCount());
        // If a name occurs twice, the later asset replaces the earlier.
        bundle.assets[name].assign(asset.begin(), asset.end());
    }
    return bundle;
}

Bytes HintBundle::bytes() const {
    BinaryWriter writer;
    writer.writeInt32(VERSION);
    writer.writeInt32(static_cast<int32_t>(assets.size()));
    // The map is sorted by name, so equal assets give equal files.
    for (const auto& [name, asset] : assets) {
        writer.writeString(name);
        writer.writeInt32(static_cast<int32_t>(asset.size()));
        writer.writeBytes(asset);
    }
    Bytes file = writer.bytes();
    Checksum::append(file);
    return file;
}

}  // namespace vellaro
