// A tinted picture, or without one a rectangle of plain colour.
#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace vellaro {

// { type = "Image", picture = "name", color = 0xffffff, keepsAspect = false, catchesPointer = false, enabled = true }
class Image final : public Copied<Image, Graphic> {
public:
    SpriteRef sprite;
    // Shown in the sprite's place while it is set.
    SpriteRef overrideSprite;
    // Fits the picture into the rectangle and does not stretch it.
    bool keepsAspect = false;

    const SpriteRef& shownSprite() const { return overrideSprite ? overrideSprite : sprite; }

    void paint(Painter& painter, Rect area) const override;
};

}  // namespace vellaro
