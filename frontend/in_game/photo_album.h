// The player's photos on disk. Only the newest few are kept.
#pragma once

#include <string>

#include "platform/core/array.h"
#include "platform/ui/sprite.h"

namespace vellaro {

class PhotoAlbum {
public:
    static constexpr const char* screenshotDirectory = "Screenshots";
    static constexpr int resolutionWidth = 720;
    static constexpr int resolutionHeight = 1280;

    // Both are null for a file that cannot be read.
    struct Photo {
        SpriteRef picture, thumbnail;
    };

    // Lists the folder, and deletes the oldest photos beyond the limit.
    explicit PhotoAlbum(int limit);

    int count() const { return screenshotFileList.size(); }
    // Photo 0 is the newest. A file is decoded once in a process.
    const Photo& photo(int index) const;

    // Both log why when they fail.
    bool add(const Texture& picture, int levelId);
    bool remove(int index);

private:
    void DeleteOverLimit();
    std::string freeName(int levelId) const;

    int limit_;
    std::string screenshotFolderPath;
    // Paths, newest first.
    List<std::string> screenshotFileList;
};

}  // namespace vellaro
