// What the game ships, by relative path: the text under content/ and what the build baked from it under baked/.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/stream.h"

namespace vellaro::Content {

// Both lie beside the program.
std::string folder();
std::string bakedFolder();

// The file's path on disk, for libraries that open files themselves. A path that leaves the folders is never found.
std::optional<std::string> locate(std::string_view path);
bool exists(std::string_view path);
std::optional<Bytes> read(std::string_view path);
std::optional<std::string> readText(std::string_view path);

// Stands in for a file until forgetProvided(). Tests bring their scenes this way.
void provide(std::string path, std::string contents);
void forgetProvided();

}  // namespace vellaro::Content
