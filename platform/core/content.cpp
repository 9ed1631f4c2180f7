/*
 * Looks among the provided entries first and then on disk. locate() sees only the disk, so a path
 * that is merely provided exists and can be read, but is not located.
 */
#include "platform/core/content.h"

#include <map>

#include "platform/core/files.h"

namespace vellaro::Content {
namespace {

// std::less<> allows lookup by string_view without building a string.
std::map<std::string, std::string, std::less<>> provided;

}  // namespace

std::string folder() { return Files::join(Files::programFolder(), "content"); }

std::string bakedFolder() { return Files::join(Files::programFolder(), "baked"); }

std::optional<std::string> locate(std::string_view path) {
    // Two dots are refused anywhere, even within a name such as "a..b".
    if (path.empty() || path.starts_with('/') || path.find("..") != path.npos) return {};
    // The order matters: a file under content/ hides one with the same path under baked/.
    static const std::string roots[] = {folder(), bakedFolder()};
    for (const std::string& root : roots) {
        if (std::string file = Files::join(root, path); Files::exists(file)) return file;
    }
    return {};
}

bool exists(std::string_view path) { return provided.contains(path) || locate(path); }

std::optional<Bytes> read(std::string_view path) {
    if (const auto entry = provided.find(path); entry != provided.end()) {
        return Bytes(entry->second.begin(), entry->second.end());
    }
    const auto file = locate(path);
    return file ? Files::read(*file) : std::nullopt;
}

std::optional<std::string> readText(std::string_view path) {
    const auto bytes = read(path);
    if (!bytes) return {};
    return std::string(asText(*bytes));
}

// Providing a path again replaces its contents.
void provide(std::string path, std::string contents) { provided[std::move(path)] = std::move(contents); }

void forgetProvided() { provided.clear(); }

}  // namespace vellaro::Content
