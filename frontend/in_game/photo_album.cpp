/*
 * Keeps a newest-first list of the JPEG files in the screenshot folder, together with a cache of
 * their decoded sprites. The folder is read once, in the constructor; after that, adding and
 * removing photos update the file, the list and the cache. Since the cache is keyed by path and
 * shared by all albums in the process, code that deletes a file or reuses its name must drop the
 * entry too.
 */
#include "frontend/in_game/photo_album.h"

#include <algorithm>
#include <map>

#include "platform/core/device.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/render/pictures.h"
#include "platform/scene/runtime.h"

namespace vellaro {
namespace {

constexpr int namesPerLevel = 1000;
// 720x1280 becomes 90x160, so the proportions stay the same.
constexpr int thumbnailWidth = PhotoAlbum::resolutionWidth / 8;
constexpr int thumbnailHeight = PhotoAlbum::resolutionHeight / 8;

// By path. It outlives the scene, so that the next level does not decode the same files again.
std::map<std::string, PhotoAlbum::Photo> screenshotTextures;

const Runtime::Hook resetHook = Runtime::onReset([] { screenshotTextures.clear(); });

PhotoAlbum::Photo decodePhoto(const std::string& path) {
    const auto bytes = Files::read(path);
    const auto picture = bytes ? Pictures::decode(*bytes) : nullptr;
    if (!picture) return {};
    return {Sprite::of(picture), Sprite::of(Pictures::scaled(*picture, thumbnailWidth, thumbnailHeight))};
}

bool deletePhoto(const std::string& path) {
    Files::remove(path + ".meta");
    if (!Files::remove(path)) {
        Log::warning("Cannot delete {}", path);
        return false;
    }
    screenshotTextures.erase(path);
    return true;
}

}  // namespace

PhotoAlbum::PhotoAlbum(int limit)
    : limit_(limit), screenshotFolderPath(Files::join(Device::dataFolder, screenshotDirectory)) {
    Files::makeFolder(screenshotFolderPath);
    for (const std::string& name : Files::list(screenshotFolderPath)) {
        // The test also passes over the ".jpg.meta" companions that deletePhoto removes.
        if (name.ends_with(".jpg")) screenshotFileList.push_back(Files::join(screenshotFolderPath, name));
    }
    std::ranges::stable_sort(screenshotFileList, {}, Files::lastWriteTime);
    std::ranges::reverse(screenshotFileList);
    DeleteOverLimit();
}

const PhotoAlbum::Photo& PhotoAlbum::photo(int index) const {
    // Only a new key is decoded. A file that fails to decode keeps its empty entry, so it is not
    // tried again in each call. The index must be below count().
    const auto [entry, isNew] = screenshotTextures.try_emplace(screenshotFileList[index]);
    if (isNew) entry->second = decodePhoto(entry->first);
    return entry->second;
}

bool PhotoAlbum::add(const Texture& picture, int levelId) {
    const std::string name = freeName(levelId), path = Files::join(screenshotFolderPath, name);
    if (name.empty() || !Files::replace(path, Pictures::encodeJpeg(picture))) {
        Log::warning("Cannot save a screenshot in {}", screenshotFolderPath);
        return false;
    }
    // The name may be that of a listed file which has vanished.
    screenshotFileList.remove(path);
    // A cached picture of the earlier file would otherwise be shown for the new one.
    screenshotTextures.erase(path);
    screenshotFileList.insert(screenshotFileList.begin(), path);
    DeleteOverLimit();
    Log::info("Screenshot saved: {}", name);
    return true;
}

bool PhotoAlbum::remove(int index) {
    const std::string& path = screenshotFileList[index];
    if (!Files::exists(path)) {
        Log::warning("File doesn't exist == {}", path);
        Files::remove(path + ".meta");
        return false;
    }
    // `path` refers into the list, so the entry may go only after the last use of it.
    if (!deletePhoto(path)) return false;
    screenshotFileList.removeAt(index);
    return true;
}

void PhotoAlbum::DeleteOverLimit() {
    // The entry is dropped even if its file could not be deleted, so the loop always ends. With a
    // limit of 5 and 7 photos, the two oldest go.
    for (; count() > limit_; screenshotFileList.pop_back()) deletePhoto(screenshotFileList.back());
}

// Takes the lowest free number, such as "720x1280-L12-0.jpg" for the first photo of level 12.
// Numbers of deleted photos are used again, so a name says nothing about age. Empty when all 1000
// are taken.
std::string PhotoAlbum::freeName(int levelId) const {
    for (int i = 0; i < namesPerLevel; ++i) {
        std::string name = fmt::format("{}x{}-L{}-{}.jpg", resolutionWidth, resolutionHeight, levelId, i);
        if (!Files::exists(Files::join(screenshotFolderPath, name))) return name;
    }
    return "";
}

}  // namespace vellaro
