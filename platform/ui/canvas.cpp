/*
 * Scales an interface to the screen and paints it. scaleFactor() yields the pixels per unit, and
 * the canvas's size, its placement and the density given to each Painter all follow from it.
 * Painting walks the widgets below the canvas and draws the graphics that are neither fully
 * transparent nor outside their clip. The two component types build a Canvas or a CanvasGroup from
 * the fields of a description.
 */
#include "platform/ui/canvas.h"

#include "platform/core/device.h"
#include "platform/scene/description.h"
#include "platform/ui/painter.h"

namespace vellaro {
namespace {

constexpr float pushedInScale = 0.94f;

const ComponentType canvasType{"Canvas", [](GameObject& object, const Value& fields, const Links&) {
                                   Canvas& canvas = object.add<Canvas>();
                                   canvas.referenceSize = fields["reference"].vector2(canvas.referenceSize);
                                   canvas.matchWidthOrHeight = fields["match"].number(canvas.matchWidthOrHeight);
                                   canvas.depth = fields["depth"].number(canvas.depth);
                               }};

const ComponentType groupType{"CanvasGroup", [](GameObject& object, const Value& fields, const Links&) {
                                  CanvasGroup& group = object.add<CanvasGroup>();
                                  group.alpha = fields["alpha"].number(1);
                                  group.catchesPointer = fields["catchesPointer"].flag(true);
                              }};

// Shrinks about the widget's centre instead of its origin. For a centre at x = 100 the shift is 6,
// and 100 * 0.94 + 6 is 100 again.
void pushIn(Placement& placement) {
    const Vector2 shift = placement.rect.center() * (1 - pushedInScale);
    placement.toScreen = placement.toScreen * Matrix::of({shift.x, shift.y, 0}, {}, Vector3::all(pushedInScale));
}

// Rectangles that merely touch at an edge count as in sight.
bool inSight(const Surroundings& widget) {
    const Rect own = widget.placement.screenRect(), clip = widget.clip;
    return own.x <= clip.max().x && own.max().x >= clip.x && own.y <= clip.max().y && own.max().y >= clip.y;
}

}  // namespace

float Canvas::scaleFactor() const {
    // On a screen of 1440 by 640 with the default reference these are 2 and 0.5, and a match of
    // 0.5 gives 2 * sqrt(0.25) = 1.
    const float byWidth = Screen::size().x / referenceSize.x, byHeight = Screen::size().y / referenceSize.y;
    if (matchWidthOrHeight >= 1) return byHeight;
    // A geometric mean, so that twice the width and half the height cancel out.
    return byWidth * std::pow(byHeight / byWidth, clamp01(matchWidthOrHeight));
}

Vector2 Canvas::size() const { return Screen::size() / scaleFactor(); }

Placement Canvas::placement() const {
    const float scale = scaleFactor();
    // The canvas has its origin in the middle: unit (0, 0) falls on the screen's central pixel,
    // and the rectangle reaches half the size to each side.
    const Vector2 middle = Screen::size() / 2, half = middle / scale;
    return {{-half.x, -half.y, half.x * 2, half.y * 2}, Matrix::of({middle.x, middle.y, 0}, {}, Vector3::all(scale))};
}

void Canvas::paint(OverlayList& list) const {
    const float density = scaleFactor();
    forEachWidget(object(), surroundingsOf(*this), [&](const WidgetParts& parts, Surroundings& own) {
        if (own.alpha <= 0) return false;
        // Comes before the test of sight and the painting, so both use the shrunken placement.
        if (parts.rect->pushedIn) pushIn(own.placement);
        if (parts.graphic && parts.graphic->color.a > 0 && inSight(own)) {
            Painter painter(list, own, density);
            parts.graphic->paint(painter, own.placement.rect);
        }
        return true;
    });
}

}  // namespace vellaro
