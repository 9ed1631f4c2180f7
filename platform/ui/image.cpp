/*
 * Draws one rectangle of the interface as plain colour, as nine parts or as a single quad.
 * Image::paint makes the choice and hands the rectangle to a helper, which asks the sprite for a
 * texture of fitting density and passes quads to the Painter. The component type at the top fills
 * a new Image from a description's fields.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/scene/description.h"
#include "platform/ui/painter.h"

namespace vellaro {
namespace {

const ComponentType imageType{"Image", [](GameObject& object, const Value& fields, const Links&) {
                                  Image& image = object.add<Image>();
                                  image.sprite = Sprite::named(fields["picture"].text(""));
                                  image.color = fields["color"].color();
                                  image.keepsAspect = fields["keepsAspect"].flag();
                                  image.catchesPointer = fields["catchesPointer"].flag();
                                  image.setEnabled(fields["enabled"].flag(true));
                              }};

// The smaller of the two ratios keeps the whole shape inside. A 100 by 50 shape in a 200 by 200
// area is scaled by min(2, 4) = 2 to 200 by 100, with 50 left free above and below.
Rect fitted(Vector2 shape, Rect area) {
    const Vector2 size = shape * std::min(area.width / shape.x, area.height / shape.y);
    const Vector2 corner = area.center() - size / 2;
    return {corner.x, corner.y, size.x, size.y};
}

void paintStretched(Painter& painter, const Sprite& sprite, Rect area, Color color) {
    // The more stretched axis sets the density, so neither axis runs short of pixels.
    const float stretch = std::max(area.width / sprite.size().x, area.height / sprite.size().y);
    painter.quad(area, color, sprite.texture(painter.density() * stretch));
}

// In nine parts: the corners keep their size, and the edges their thickness.
void paintSliced(Painter& painter, const Sprite& sprite, Rect area, Color color) {
    const Texture* texture = sprite.texture(painter.density());
    // Half the area is the limit, or opposite edges would overlap. A border of 20 in a width of 30
    // becomes 15, and the middle column, now 0 wide, is dropped by Painter::quad.
    const float edge = std::min({sprite.border(), area.width / 2, area.height / 2});
    // The cut is taken from the full border even when the edge has shrunk, so corners are scaled
    // down and not cropped.
    const Vector2 cut{sprite.border() / sprite.size().x, sprite.border() / sprite.size().y};
    const float x[] = {area.x, area.x + edge, area.max().x - edge, area.max().x};
    const float y[] = {area.y, area.y + edge, area.max().y - edge, area.max().y};
    const float u[] = {0, cut.x, 1 - cut.x, 1};
    const float v[] = {0, cut.y, 1 - cut.y, 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            painter.quad({x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]}, color, texture,
                         {u[column], v[row], u[column + 1] - u[column], v[row + 1] - v[row]});
        }
    }
}

}  // namespace

void Image::paint(Painter& painter, Rect area) const {
    const SpriteRef& shown = shownSprite();
    if (!shown) return painter.quad(area, color);
    // This must come before the helpers, which divide by the size.
    if (shown->size() == Vector2{}) return;
    if (shown->border() > 0) return paintSliced(painter, *shown, area, color);
    paintStretched(painter, *shown, keepsAspect ? fitted(shown->size(), area) : area, color);
}

}  // namespace vellaro
