// Rendered characters, packed into a few shared textures.
#pragma once

#include "platform/core/geometry.h"
#include "platform/scene/texture.h"

namespace vellaro::GlyphAtlas {

struct Glyph {
    const Texture* page = nullptr;
    Rect uv;
    // In pixels from the pen; empty for a space.
    Rect area;
};

// Rendered when first asked for. Good until the next step.
const Glyph& find(char32_t character, bool bold, int pixelSize);

}  // namespace vellaro::GlyphAtlas
