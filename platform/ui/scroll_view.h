// A window on a larger content, which is dragged past it.
#pragma once

#include "platform/ui/event_system.h"

namespace vellaro {

// The content is a child, with any anchors and pivot. Give the view's UiRect `clips` to hide what lies outside.
// { type = "ScrollView", content = link, horizontal = true, vertical = false, followsPointer = true }
class ScrollView final : public Component, public DragListener {
public:
    ObjectRef content;
    bool horizontal = true;
    bool vertical = false;
    // False when another listener on the object does the scrolling.
    bool followsPointer = true;

    // 0 with the content's left edge at the view's, 1 with the right edges together. It may be set beyond both.
    float horizontalPosition() const { return position().x; }
    void setHorizontalPosition(float position);
    // 0 with the bottom edges together, 1 with the top edges.
    float verticalPosition() const { return position().y; }
    void setVerticalPosition(float position);

    void onDrag(const PointerEvent& event) override;

private:
    // How much larger the content is than the view, and how far it has been moved.
    struct Travel {
        Vector2 range, moved;
    };
    Travel travel() const;
    Vector2 position() const;
    void moveContent(Vector2 way);
};

}  // namespace vellaro
