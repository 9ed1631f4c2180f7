// The file that holds one level's recordings: a count, and then for each its name, its length and its bytes.
#pragma once

#include <map>
#include <string>

#include "platform/core/stream.h"

namespace vellaro {

struct HintBundle {
    std::map<std::string, Bytes> assets;

    // Among the baked content.
    static std::string pathOf(int levelId);
    static std::string assetName(int levelId, std::string_view quest);

    // Raises FormatError.
    static HintBundle read(ByteView bytes);
    Bytes bytes() const;
};

}  // namespace vellaro
