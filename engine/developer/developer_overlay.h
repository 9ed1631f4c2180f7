// A developer's aids in a level: a page of live previews of every viewpoint, from which a tap jumps there, a button
// for each of the level's items, and three shortcuts. The scene driver's settings switch the two panels on.
#pragma once

#include <string>

#include "engine/element.h"
#include "platform/scene/camera.h"

namespace vellaro {

class ViewpointGrid {
public:
    // Gives whether it stays open: choosing a viewpoint closes it.
    bool draw();
    // Takes the preview cameras away.
    void close();

    // "wall.camThroughPortal" is "Through Portal".
    static std::string captionOf(std::string_view path);

private:
    static constexpr int side = 5;
    // The last cell turns the page.
    static constexpr int perPage = side * side - 1;

    void open();
    bool drawPreview(int cell, ElementRef viewpoint);

    Elements debugCameraElements;
    ObjectRef debugCameraContainer;
    Array<Handle<Camera>, side * side> debugCameras;
    int debugScrollOffset = 0;
};

void drawItemButtons();

// The middle button logs the name of what it points at.
void logPointedElement();
// U saves the level and I restores it.
void handleSaveKeys();

}  // namespace vellaro
