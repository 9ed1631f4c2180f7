// UTF-8 text, wrapped to its rectangle. Characters that the type face lacks are taken from the icon font.
#pragma once

#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/typesetting.h"

namespace vellaro {

// { type = "Text", text = "", size = 30, minSize = 30, bold = false, align = {0.5, 0.5}, wraps = true,
//   lineSpacing = 1, color = 0xffffff, shadow = {0x000000, 0}, catchesPointer = false, enabled = true }
class Text final : public Copied<Text, Graphic> {
public:
    std::string text;
    TextStyle style;
    // Of a copy drawn just below the text, for one that stands on scenery.
    Color shadow = Color::clear;

    // The text as it is set in the rectangle now.
    const TextBlock& block() const { return blockFor(rect().size()); }

    void paint(Painter& painter, Rect area) const override;

private:
    const TextBlock& blockFor(Vector2 room) const;

    mutable struct {
        std::string text;
        TextStyle style;
        Vector2 room;
        TextBlock block;
    } last_;
};

}  // namespace vellaro
