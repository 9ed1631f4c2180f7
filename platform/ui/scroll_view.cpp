/*
 * Scrolls by moving the content object inside the view. Everything rests on travel, which measures
 * afresh how far the content may go and how far it has gone, so positions set here and moves made
 * elsewhere agree. Drags are held within that range, while the position setters are not.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>

#include "platform/scene/description.h"
#include "platform/ui/ui_rect.h"

namespace vellaro {
namespace {

const ComponentType scrollType{"ScrollView", [](GameObject& object, const Value& fields, const Links& links) {
                                   ScrollView& view = object.add<ScrollView>();
                                   view.content = links.object(fields["content"]);
                                   view.horizontal = fields["horizontal"].flag(true);
                                   view.vertical = fields["vertical"].flag();
                                   view.followsPointer = fields["followsPointer"].flag(true);
                               }};

// As much of a wanted move as leaves no gap beside the content.
float allowedMove(float wanted, float moved, float range) {
    // "moved" grows as the content goes left or down, against the sign of "wanted". With a range
    // of 100 and 80 moved, a wanted -30 would reach 110; it is clamped to 100 and the result is
    // -20.
    return range > 0 ? moved - clamp(moved - wanted, 0, range) : 0;
}

}  // namespace

void ScrollView::setHorizontalPosition(float position) {
    const auto [range, moved] = travel();
    // With a range of 100 and 20 moved, position 0.5 gives 20 - 50 = -30, so the content goes 30
    // to the left and "moved" becomes 50.
    moveContent({moved.x - position * range.x, 0});
}

void ScrollView::setVerticalPosition(float position) {
    const auto [range, moved] = travel();
    moveContent({0, moved.y - position * range.y});
}

void ScrollView::onDrag(const PointerEvent& event) {
    if (!followsPointer) return;
    const Placement view = UiRect::of(object()).placement();
    // The difference of two converted points turns a drag in pixels into the view's units,
    // whatever its scale or rotation.
    const Vector2 wanted = view.localOf(event.position) - view.localOf(event.position - event.delta);
    const auto [range, moved] = travel();
    moveContent({horizontal ? allowedMove(wanted.x, moved.x, range.x) : 0,
                 vertical ? allowedMove(wanted.y, moved.y, range.y) : 0});
}

ScrollView::Travel ScrollView::travel() const {
    const Placement view = UiRect::of(object()).placement(), inner = UiRect::of(*content).placement();
    const Vector2 excess = inner.rect.size() - view.rect.size();
    // Each rectangle has its own local space, so the content's corner goes through screen pixels
    // into the view's. The content must be set, as travel dereferences it.
    return {{std::max(excess.x, 0.0f), std::max(excess.y, 0.0f)},
            view.rect.min() - view.localOf(inner.pixelOf(inner.rect.min()))};
}

Vector2 ScrollView::position() const {
    const auto [range, moved] = travel();
    // Content no larger than the view has no range to divide by and reports 0.
    return {range.x > 0 ? moved.x / range.x : 0, range.y > 0 ? moved.y / range.y : 0};
}

void ScrollView::moveContent(Vector2 way) {
    UiRect& rect = UiRect::of(*content);
    rect.setAnchoredPosition(rect.anchoredPosition() + way);
}

}  // namespace vellaro
