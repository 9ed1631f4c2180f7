/*
 * Lays four bars along the edges of the screen by setting their anchors, and does so again only
 * when the screen's size or the extent has changed.
 */
#include "frontend/action_camera_frame.h"

#include "platform/core/device.h"
#include "platform/scene/description.h"

namespace vellaro {
namespace {

// Of the screen's height, at a thickness of 1.
constexpr float barHeight = 0.05f;

void buildFrame(GameObject& object, const Value& fields, const Links& links) {
    auto& frame = object.add<ActionCameraFrame>();
    frame.left = links.component<UiRect>(fields["left"]);
    frame.right = links.component<UiRect>(fields["right"]);
    frame.top = links.component<UiRect>(fields["top"]);
    frame.bottom = links.component<UiRect>(fields["bottom"]);
}

const ComponentType frameType{"ActionCameraFrame", buildFrame};

void anchor(UiRect& bar, Vector2 min, Vector2 max) {
    bar.anchorMin = min;
    bar.anchorMax = max;
}

}  // namespace

void ActionCameraFrame::onLateUpdate() {
    if (lastWidth == Screen::width && lastHeight == Screen::height && lastExtent == extent) return;
    lastWidth = Screen::width;
    lastHeight = Screen::height;
    lastExtent = extent;

    // At extent 1, y is 0.05 * 0.32 = 0.016 of the height. Dividing by an aspect of 2 gives x =
    // 0.008 of the width, which is equally thick in pixels.
    const float y = extent * barHeight * thickness, x = y / Screen::aspect();
    anchor(*left, {0, 0}, {x, 1});
    anchor(*right, {1 - x, 0}, {1, 1});
    // Top and bottom fit between the side bars, so the corners are not covered twice.
    anchor(*bottom, {x, 0}, {1 - x, y});
    anchor(*top, {x, 1 - y}, {1 - x, 1});
}

}  // namespace vellaro
