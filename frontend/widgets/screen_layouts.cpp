/*
 * Places and sizes the children of two kinds of layout from the size of the screen and of their
 * rectangles. Each onUpdate returns early unless the screen has changed or its class's static
 * `dirty` is set, then walks the active children in order. The horizontal layout also passes its
 * count of pages to a PageScroll, which needs it to turn drags into positions.
 */
#include "frontend/widgets/screen_layouts.h"

#include <utility>

#include "frontend/widgets/page_scroll.h"
#include "platform/core/clock.h"
#include "platform/core/device.h"
#include "platform/scene/description.h"
#include "platform/ui/canvas.h"

namespace vellaro {
namespace {

constexpr float glideSpeed = 2000;

void buildVerticalLayout(GameObject& object, const Value& fields, const Links& links) {
    object.add<LevelScreenVerticalLayout>().mainElement = links.object(fields["mainElement"]);
}

const ComponentType horizontalType{"ScreenSizedHorizontalLayout", addPlain<ScreenSizedHorizontalLayout>};
const ComponentType verticalType{"LevelScreenVerticalLayout", buildVerticalLayout};

Handle<PageScroll> pageScrollAtOrAbove(ObjectRef object) {
    while (object && !object->get<PageScroll>()) object = object->parent();
    return object ? object->get<PageScroll>() : nullptr;
}

}  // namespace

bool ScreenLayout::takeScreenChange() { return std::exchange(lastScreenSize, Screen::size()) != Screen::size(); }

void ScreenSizedHorizontalLayout::onUpdate() {
    // The screen is asked first, so that its new size is recorded even when `dirty` is set; the
    // other way round, the next frame would lay everything out again.
    if (!takeScreenChange() && !dirty) return;
    dirty = false;

    UiRect& own = UiRect::of(object());
    const Vector2 pageSize{own.canvas()->size().x, UiRect::of(*object().parent()).size().y};
    int count = 0;
    for (const GameObject* child : object().children()) {
        if (!child->activeSelf()) continue;
        UiRect& page = UiRect::of(*child);
        // `count` rises for active children alone, so a hidden one leaves no gap: with the second
        // of three hidden, the third stands at one page's width.
        page.setAnchoredPosition({pageSize.x * count++, 0});
        page.sizeDelta = pageSize;
    }
    own.sizeDelta = {pageSize.x * count, pageSize.y};
    if (const auto scroll = pageScrollAtOrAbove(object())) scroll->pageCount = count;
}

void LevelScreenVerticalLayout::sizeMainElement() {
    // In a height of 1000, active neighbours of 100 and 200 leave 700.
    float room = UiRect::of(object()).size().y;
    for (GameObject* child : object().children()) {
        if (child->activeSelf() && child != mainElement.get()) room -= UiRect::of(*child).sizeDelta.y;
    }
    UiRect::of(*mainElement).sizeDelta.y = room;
}

void LevelScreenVerticalLayout::onUpdate() {
    const bool snap = takeScreenChange();
    if (!snap && !dirty) return;
    dirty = false;

    // Must come before the stacking, which steps down by each child's height, the main element's
    // included.
    sizeMainElement();
    Vector3 place;
    for (GameObject* child : object().children()) {
        if (!child->activeSelf()) continue;
        child->setLocalPosition(snap ? place
                                     : moveTowards(child->localPosition(), place, glideSpeed * Time::deltaTime));
        // A child still on its way sets `dirty` again, so the glide goes on in the next frame; 100
        // units take 0.05 s.
        dirty |= child->localPosition() != place;
        place.y -= UiRect::of(*child).sizeDelta.y;
    }
}

}  // namespace vellaro
