/*
 * Turns a pointer's drag into a position between 0 and 1, and the end of the drag into a page to
 * glide to. The drag handlers write `unitPosition` and `endPosition`, onUpdate moves the first
 * towards the second while neither a drag nor `delay` holds it, and onLateUpdate hands it to the
 * scroll view, whose own following of the pointer is switched off.
 */
#include "frontend/widgets/page_scroll.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/core/device.h"
#include "platform/scene/description.h"

namespace vellaro {
namespace {

constexpr float dragThatTurnsAPage = 0.01f;
constexpr float glideTime = 0.125f;

const ComponentType pageScrollType{"PageScroll", addPlain<PageScroll>};

}  // namespace

float PageScroll::positionOfPage(int page) const { return pageCount > 1 ? clamp01(page / (pageCount - 1.0f)) : 0; }

// Rounds to the nearest page: with 7 pages, 0.25 gives 0.25 * 6 + 0.5 = 2.
int PageScroll::page() const { return static_cast<int>(clamp01(unitPosition) * std::max(pageCount - 1, 0) + 0.5f); }

void PageScroll::MoveBackPage() { endPosition = clamp01(endPosition - positionOfPage(1)); }

void PageScroll::onBeginDrag(const PointerEvent&) {
    dragging = true;
    dragChanged = 0;
    unitPosition = beginDragPosition = scrollRect->horizontalPosition();
    oldPage = page();
}

void PageScroll::onDrag(const PointerEvent& event) {
    dragging = true;
    // Half a screen's drag over 7 pages adds 0.5 / 7, about 0.07.
    dragChanged += event.delta.x / Screen::size().x / std::max(pageCount, 1);
    unitPosition = beginDragPosition - dragChanged;
}

void PageScroll::onEndDrag(const PointerEvent&) {
    dragging = false;
    // A drag to the right goes back a page; positionOfPage clamps a turn past either end.
    const int turn = dragChanged > dragThatTurnsAPage ? -1 : dragChanged < -dragThatTurnsAPage ? 1 : 0;
    velocity = std::abs(dragChanged);
    endPosition = positionOfPage(oldPage + turn);
}

void PageScroll::onCreate() {
    scrollRect = object().get<ScrollView>();
    scrollRect->followsPointer = false;
}

void PageScroll::onUpdate() {
    if (!dragging && delay <= 0) {
        unitPosition = smoothDamp(unitPosition, endPosition, velocity, glideTime, Time::deltaTime);
    }
    delay = std::max(delay - Time::deltaTime, 0.0f);
}

// After the layouts, so that the first frame and a resized window already show the right page.
void PageScroll::onLateUpdate() { scrollRect->setHorizontalPosition(unitPosition); }

}  // namespace vellaro
