// Files and folders. Nothing here raises or logs: the caller knows what a failure means.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/stream.h"

namespace vellaro::Files {

std::string join(std::string_view folder, std::string_view name);
bool exists(const std::string& path);
std::optional<Bytes> read(const std::string& path);
std::optional<std::string> readText(const std::string& path);
// Writes the file whole or not at all, making its folder when needed.
[[nodiscard]] bool replace(const std::string& path, ByteView bytes);
// Removes what a replace left in the folder when the process was killed during it, for the files that `isOurs` knows by
// name. A folder may be shared with other programs, whose drafts are not ours to remove.
void removeDrafts(const std::string& folder, const std::function<bool(std::string_view name)>& isOurs);
// True when the file is gone afterwards.
bool remove(const std::string& path);
bool makeFolder(const std::string& path);
// Removes the folder with all that is in it.
bool removeFolder(const std::string& path);
// A new, empty folder among the system's temporary files; "" when none can be made.
std::string makeTemporaryFolder();
// The names of what lies in the folder, sorted.
std::vector<std::string> list(const std::string& folder);
// For comparing files by age: later is greater. The least number there is for a file that is missing.
int64_t lastWriteTime(const std::string& path);
// Where the running program's own file lies.
std::string programFolder();

}  // namespace vellaro::Files
