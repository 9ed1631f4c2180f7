// The file that holds one level's recordings: its version, a count, and then for each its name, its length and its
// bytes; and last a checksum of all before it.
#pragma once

#include <map>
#include <string>

#include "platform/core/stream.h"

namespace vellaro {

struct HintBundle {
    // The build bakes the bundles anew, so only this version is read.
    static constexpr int32_t VERSION = 2;

    std::map<std::string, Bytes> assets;

    // Among the baked content.
    static std::string pathOf(int levelId);
    static std::string assetName(int levelId, std::string_view quest);

    // Raises FormatError, also for another version or a checksum that does not fit.
    static HintBundle read(ByteView bytes);
    Bytes bytes() const;
};

}  // namespace vellaro
