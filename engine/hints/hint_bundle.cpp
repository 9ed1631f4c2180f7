#include "engine/hints/hint_bundle.h"

#include <fmt/core.h>

namespace vellaro {

std::string HintBundle::pathOf(int levelId) { return fmt::format("Hints/Vellaro4hints{}.bundle", levelId); }

std::string HintBundle::assetName(int levelId, std::string_view quest) {
    return fmt::format("Level{}_{}_Compressed.bytes", levelId, quest);
}

HintBundle HintBundle::read(ByteView bytes) {
    BinaryReader reader(bytes);
    HintBundle bundle;
    for (int count = reader.readCount(); count > 0; --count) {
        const std::string name = reader.readString();
        const ByteView asset = reader.readBytes(reader.readCount());
        bundle.assets[name].assign(asset.begin(), asset.end());
    }
    return bundle;
}

Bytes HintBundle::bytes() const {
    BinaryWriter writer;
    writer.writeInt32(static_cast<int32_t>(assets.size()));
    for (const auto& [name, asset] : assets) {
        writer.writeString(name);
        writer.writeInt32(static_cast<int32_t>(asset.size()));
        writer.writeBytes(asset);
    }
    return writer.bytes();
}

}  // namespace vellaro
