// Reads the level editor's .sap files into level records, turning the editor's axes into ours.
//
// The loaders give nothing, and log an error, for what is missing or no .sap file at all. A file of another version is
// logged and read all the same. One that ends early, or counts more than it holds, raises FormatError.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/level_data.h"
#include "platform/core/stream.h"

namespace vellaro::SapImport {

// The scale applies to geometry and to the positions of objects that have a parent.
std::optional<Level> loadLevelFromStream(BinaryReader& binaryStream, float importerFileScale,
                                         std::string_view debugPath);
std::optional<Level> loadLevelFromFile(const std::string& sapPath, float importerFileScale);
std::optional<Level> loadLevelFromResource(std::string_view resourcePath, float importerFileScale);

// So many UTF-8 characters, not bytes, without the NULs at their end.
std::string readFixedSizeString(BinaryReader& binaryReader, int count);

}  // namespace vellaro::SapImport
