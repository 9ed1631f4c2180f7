/*
 * Appends rectangles to the overlay list as triangles in screen pixels, with the surroundings'
 * placement, clip and alpha applied.
 */
#include "platform/ui/painter.h"

namespace vellaro {

Vector2 Painter::snapped(Vector2 point) const {
    const Vector2 pixel = surroundings_.placement.pixelOf(point);
    return surroundings_.placement.localOf({std::round(pixel.x), std::round(pixel.y)});
}

void Painter::quad(Rect area, Color color, const Texture* texture, Rect uv) {
    constexpr Vector2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    // Written as a negation so that a size that is not a number is turned away too.
    if (!(area.width > 0 && area.height > 0)) return;

    auto& batches = list_.batches;
    // Only the last batch is compared, which keeps the painting order. Neighbouring quads with the
    // same texture and clip share a batch.
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != surroundings_.clip) {
        batches.push_back({texture, surroundings_.clip, 0});
    }
    const Color32 tint = Color32::from(color.withAlpha(color.a * surroundings_.alpha));
    for (const Vector2 corner : corners) {
        // The corners are placed one by one, so a turned or scaled placement needs no special
        // case.
        const Vector2 pixel = surroundings_.placement.pixelOf(area.min() + scaled(area.size(), corner));
        list_.vertices.push_back({pixel, uv.min() + scaled(uv.size(), corner), tint});
        ++batches.back().vertexCount;
    }
}

}  // namespace vellaro
