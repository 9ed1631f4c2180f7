// Pictures of the screen in a folder: a file for each, and labelled contact sheets of them all.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/array.h"
#include "platform/scene/texture.h"

namespace vellaro::Lab {

class Album {
public:
    // Removes the sheets of an earlier run, which would pass for this one's.
    explicit Album(std::string folder);

    // Draws the screen into NAME.png, and gives that file's path.
    std::string shoot(const std::string& name, const std::string& caption);
    // Keeps a picture that was drawn before, and gives its file's path.
    std::string add(const std::string& name, const std::string& caption, std::shared_ptr<Texture> picture);
    // Changes each picture before it is kept.
    std::function<void(Texture&)> touchUp;
    // The last one that `shoot` drew.
    std::shared_ptr<Texture> lastShot;
    // Writes the last sheet, and gives the paths of all.
    List<std::string> close();
    // The same, but prints them.
    void closeAndList();

private:
    struct Picture {
        std::shared_ptr<Texture> texture;
        std::string caption;
    };

    std::string write(const std::string& name, const Texture& picture) const;
    void writeSheet();

    std::string folder_;
    List<Picture> waiting_;
    List<std::string> sheets_;
};

}  // namespace vellaro::Lab
