/*
 * Draws a developer's panels over a running level and answers the shortcut keys. The viewpoint
 * grid makes its preview cameras at the first draw, then on each draw moves them to the viewpoints
 * of the current page and reads taps on their cells. A tapped viewpoint is pushed on the ordinary
 * camera stack. draw() only reports that a choice was made; the preview cameras live until close()
 * destroys their container.
 */
#include "engine/developer/developer_overlay.h"

#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "engine/level_save.h"
#include "engine/pointer.h"
#include "platform/core/device.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/ui/panels.h"

namespace vellaro {
namespace {

using namespace CameraControls;

constexpr std::string_view viewpointStem = "cam";
constexpr float jumpSpeed = 1000;
// Over the interface and the items.
constexpr float previewDepth = 3;

constexpr Panels::TextStyle outlined(float size) { return {.size = size, .outline = Color::black, .bold = true}; }

// Matches when the name, or a part of it after a dot, begins with the stem: "camDoor" and
// "wall.camDoor" do, "webcam" does not.
bool isViewpoint(const std::string& path) { return path.starts_with(viewpointStem) || path.find(".cam") != path.npos; }

// In pixels from the top left.
Rect cellRect(int cell, int side) {
    const Vector2 size = Screen::size() / side;
    return {size.x * (cell % side), size.y * (cell / side), size.x, size.y};
}

// In fractions of the screen from the bottom left.
Rect cellViewport(int cell, int side) {
    // The y axis runs the other way than in cellRect, hence the flip. With a side of 5, cell 7 is
    // column 2 of row 1, so its viewport starts at 0.4 across and 1 - 0.2 * 2 = 0.6 up.
    const float share = 1.0f / side;
    return {share * (cell % side), 1 - share * (cell / side + 1), share, share};
}

}  // namespace

// The path must contain the stem, which open() ensures for the grid by its filter. The caption
// ends before a second stem, if there is one.
std::string ViewpointGrid::captionOf(std::string_view path) {
    path.remove_prefix(path.find(viewpointStem) + viewpointStem.size());
    std::string caption;
    for (const char letter : path.substr(0, path.find(viewpointStem))) {
        if (letter >= 'A' && letter <= 'Z' && !caption.empty()) caption += ' ';
        caption += letter;
    }
    return caption;
}

void ViewpointGrid::open() {
    debugCameraElements = elements;
    std::erase_if(debugCameraElements, [](ElementRef element) { return !isViewpoint(element->name); });

    debugCameraContainer = GameObject::create("DebugCameras");
    for (Handle<Camera>& preview : debugCameras) {
        GameObject& object = GameObject::create("DebugCamera", debugCameraContainer);
        // Stays off until drawPreview has a viewpoint for the cell.
        object.setActive(false);
        preview = object.add<Camera>(*mainCamera);
        preview->depth = previewDepth;
    }
}

void ViewpointGrid::close() {
    if (debugCameraContainer) debugCameraContainer->destroy();
}

// Gives whether it was chosen.
bool ViewpointGrid::drawPreview(int cell, ElementRef viewpoint) {
    Camera& preview = *debugCameras[cell];
    // On a last page that is not full, this turns off the cameras that an earlier page had left
    // on.
    preview.object().setActive(static_cast<bool>(viewpoint));
    if (!viewpoint) return false;

    const ViewpointPose pose = viewpointPose(viewpoint);
    preview.object().setPosition(pose.position);
    preview.object().setRotation(pose.rotation);
    preview.viewport = cellViewport(cell, side);

    const Rect area = cellRect(cell, side);
    if (Panels::hovered(area)) Panels::label(area, captionOf(viewpoint->name), outlined(12));
    return Panels::tapped(area);
}

bool ViewpointGrid::draw() {
    if (!debugCameraContainer) open();
    Panels::label(cellRect(perPage, side), "->", outlined(20));
    if (Panels::tapped(cellRect(perPage, side))) ++debugScrollOffset;

    // Rounded up: 50 viewpoints at 24 a page make 3 pages. The offset only ever grows and is
    // wrapped here, so an offset of 4 shows page 1, which starts at viewpoint 24. Without
    // viewpoints the remainder would divide by zero, hence the test.
    const int pages = (debugCameraElements.size() + perPage - 1) / perPage;
    const int first = pages == 0 ? 0 : debugScrollOffset % pages * perPage;
    for (int cell = 0; cell < perPage; ++cell) {
        const ElementRef viewpoint =
            debugCameraElements.has(first + cell) ? debugCameraElements[first + cell] : nullptr;
        if (!drawPreview(cell, viewpoint)) continue;
        pushCamera(viewpoint, {.speed = jumpSpeed});
        // The cells after the chosen one are not updated in this frame.
        return false;
    }
    return true;
}

void drawItemButtons() {
    constexpr float margin = 10, width = 200, height = 20;
    for (int item = 0; item < LevelBase::items.size(); ++item) {
        if (Panels::button({margin, margin + height * item, width, height}, LevelBase::items[item]))
            takeItem(item, false, true);
    }
}

void logPointedElement() {
    if (!Input::pressed(Input::Button::Middle)) return;
    if (const ElementRef element = elementUnder(mainCamera->screenPointToRay(customMouseInput())))
        Log::info("{}", element->gameObject->name);
}

void handleSaveKeys() {
    if (Input::keyPressed(Input::Key{'U'})) saveLevel();
    if (Input::keyPressed(Input::Key{'I'})) loadLevel();
}

}  // namespace vellaro
