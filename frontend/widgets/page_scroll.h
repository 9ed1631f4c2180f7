// Makes a scroll view turn whole pages: it follows a drag, and then glides to a page.
#pragma once

#include "platform/ui/scroll_view.h"

namespace vellaro {

// { type = "PageScroll" }, on an object that has a ScrollView.
class PageScroll final : public Behaviour, public DragListener {
public:
    // Seconds for which the view is held where it is before it glides.
    float delay = -1;
    // Set by the ScreenSizedHorizontalLayout of the content.
    int pageCount = 7;
    // 0 is the first page and 1 the last.
    float unitPosition = 0;
    float endPosition = 0;

    float positionOfPage(int page) const;
    // The page that fills most of the view.
    int page() const;
    void jumpTo(float position) { unitPosition = endPosition = position; }
    void MoveBackPage();

    void onBeginDrag(const PointerEvent&) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent&) override;

private:
    void onCreate() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onDisable() override { dragging = false; }

    Handle<ScrollView> scrollRect;
    bool dragging = false;
    int oldPage = 0;
    float beginDragPosition = 0;
    // The net drag of the gesture, in widths of the content.
    float dragChanged = 0;
    float velocity = 0;
};

}  // namespace vellaro
