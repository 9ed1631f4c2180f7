/*
 * Wraps POSIX calls and std::filesystem, and reports failure through return values. Replacing a
 * file goes through a draft beside it, which is written, synced and then renamed over the target.
 * A process killed midway leaves that draft behind, and removeDrafts later finds it by the same
 * ending. No state is kept between calls.
 */
#include "platform/core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace vellaro::Files {
namespace {

namespace fs = std::filesystem;

// Beside the file that it is to replace.
constexpr std::string_view draftEnding = ".tmp";

bool writeAll(int file, ByteView bytes) {
    // One write may take only part of the bytes, so the view shrinks by what was taken: if 4 of 10
    // go out, the next call gets the last 6. A signal that interrupts the call (EINTR) only
    // repeats it.
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes = bytes.subspan(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

// An absolute name replaces the folder: joining "a" and "/b" gives "/b".
std::string join(std::string_view folder, std::string_view name) { return fs::path(folder) / name; }

bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

std::optional<Bytes> read(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return {};
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return {};
    Bytes bytes(size);
    // A file that got shorter since its size was taken counts as a failure, so no caller sees a
    // partial read.
    const bool whole = size == 0 || std::fread(bytes.data(), 1, size, file) == size;
    std::fclose(file);
    if (!whole) return {};
    return bytes;
}

std::optional<std::string> readText(const std::string& path) {
    const auto bytes = read(path);
    if (!bytes) return {};
    return std::string(asText(*bytes));
}

bool replace(const std::string& path, ByteView bytes) {
    // A bare file name has no parent, so there is no folder to make. If making one fails, the open
    // below fails too.
    if (const fs::path folder = fs::path(path).parent_path(); !folder.empty()) makeFolder(folder);
    const std::string draft = path + std::string(draftEnding);
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return false;
    // Synced before the rename, or a power cut could leave the new name on bytes that never reached the disk.
    const bool written = writeAll(file, bytes) && ::fsync(file) == 0;
    // The close stands first so that the descriptor is released even when writing failed. The old
    // file stays untouched until the rename.
    if (::close(file) == 0 && written && ::rename(draft.c_str(), path.c_str()) == 0) return true;
    ::unlink(draft.c_str());
    return false;
}

void removeDrafts(const std::string& folder, const std::function<bool(std::string_view name)>& isOurs) {
    for (const std::string& name : list(folder)) {
        if (!name.ends_with(draftEnding)) continue;
        // The callback gets the final name: for "a.dat.tmp" it is asked about "a.dat".
        if (isOurs(std::string_view(name).substr(0, name.size() - draftEnding.size()))) remove(join(folder, name));
    }
}

bool remove(const std::string& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }

bool makeFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // create_directories returns false for a folder that already exists, so the answer comes from
    // looking at the path afterwards.
    return fs::is_directory(path, error);
}

bool removeFolder(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

std::string makeTemporaryFolder() {
    std::error_code error;
    std::string pattern = fs::temp_directory_path(error) / "vellaro-XXXXXX";
    // mkdtemp overwrites the six X's in place, so the pattern has to be a mutable string.
    return ::mkdtemp(pattern.data()) ? pattern : "";
}

std::vector<std::string> list(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // increment takes the error code, where ++ would throw. A folder that can't be opened gives an
    // empty list.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    std::ranges::sort(names);
    return names;
}

int64_t lastWriteTime(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::last_write_time(path, ignored).time_since_epoch().count();
}

std::string programFolder() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

}  // namespace vellaro::Files
