/*
 * Keeps each rendered character, keyed by character, weight and pixel size, and packs its pixels
 * into shared pages. The first find for a key renders the glyph, and add places it on the current
 * shelf; later calls return the stored entry. After an update that leaves too many pages,
 * everything is thrown away and filled afresh on demand, which ends the life of every Glyph handed
 * out.
 */
#include "platform/ui/glyph_atlas.h"

#include <algorithm>
#include <deque>
#include <map>
#include <tuple>
#include <utility>

#include "platform/scene/runtime.h"
#include "platform/ui/font.h"

namespace vellaro::GlyphAtlas {
namespace {

constexpr int pageSize = 512;
constexpr size_t mostPages = 12;
// Empty pixels around each glyph, which filtering may read.
constexpr int gap = 2;

// Pages are filled shelf by shelf from the bottom.
struct Atlas {
    // A deque, because glyphs hold pointers to pages and adding a page must not move the earlier
    // ones.
    std::deque<Texture> pages;
    std::map<std::tuple<char32_t, bool, int>, Glyph> glyphs;
    int x = 0, y = 0, shelfHeight = 0;
} atlas;

// Resizing the window leaves behind many sizes that nothing uses any more.
const Runtime::Hook trimHook = Runtime::everyStep(Runtime::Phase::AfterUpdate, [] {
    if (atlas.pages.size() > mostPages) atlas = {};
});

void makeRoom(int width, int height) {
    // The shelf is full: the next begins above its tallest glyph, plus the gap.
    if (atlas.x + width + gap > pageSize) {
        atlas.x = gap;
        atlas.y += std::exchange(atlas.shelfHeight, 0) + gap;
    }
    // Checked after the shelf has moved up, since that may leave too little height. Earlier pages
    // are not filled any further.
    if (atlas.pages.empty() || atlas.y + height + gap > pageSize) {
        Texture& page = atlas.pages.emplace_back();
        page.width = page.height = pageSize;
        page.pixels.assign(pageSize * pageSize, {255, 255, 255, 0});
        atlas.x = atlas.y = gap;
        atlas.shelfHeight = 0;
    }
}

Rect rectOf(int x, int y, int width, int height, float unit) {
    return {x * unit, y * unit, width * unit, height * unit};
}

Glyph add(const Font::Bitmap& bitmap) {
    const int width = bitmap.width, height = bitmap.height;
    // A glyph with a side above 508 pixels cannot fit a page with its gaps. It gets an empty
    // Glyph, as a space does, and find remembers that too.
    if (bitmap.cover.empty() || std::max(width, height) + 2 * gap > pageSize) return {};
    makeRoom(width, height);
    Texture& page = atlas.pages.back();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            page.pixels[(atlas.y + y) * pageSize + atlas.x + x].a = bitmap.cover[y * width + x];
        }
    }
    ++page.revision;

    // Both rectangles are one pixel larger on each side, so that filtered edges fade out fully.
    // The gap of 2 keeps these borders off the neighbouring glyphs.
    const Glyph glyph{&page, rectOf(atlas.x - 1, atlas.y - 1, width + 2, height + 2, 1.0f / pageSize),
                      rectOf(bitmap.left - 1, bitmap.bottom - 1, width + 2, height + 2, 1)};
    atlas.x += width + gap;
    atlas.shelfHeight = std::max(atlas.shelfHeight, height);
    return glyph;
}

}  // namespace

const Glyph& find(char32_t character, bool bold, int pixelSize) {
    const auto [entry, isNew] = atlas.glyphs.try_emplace({character, bold, pixelSize});
    if (isNew) entry->second = add(Font::render(character, bold, static_cast<float>(pixelSize)));
    return entry->second;
}

}  // namespace vellaro::GlyphAtlas
