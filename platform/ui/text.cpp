/*
 * Paints text by taking a typeset block of letters and drawing a quad for each from the glyph
 * atlas. Text::paint gets the block from blockFor, which keeps the last one, and sends it through
 * paintLetters once for the text and once before that for a visible shadow. Layout is in canvas
 * units and glyphs are in pixels; paintLetters converts between them.
 */
#include "platform/ui/text.h"

#include <algorithm>

#include "platform/scene/description.h"
#include "platform/ui/glyph_atlas.h"
#include "platform/ui/painter.h"

namespace vellaro {
namespace {

// Larger letters are stretched from this size.
constexpr int largestPixelSize = 320;
// In fractions of the font size.
constexpr float shadowDrop = 0.06f;

const ComponentType textType{"Text", [](GameObject& object, const Value& fields, const Links&) {
                                 Text& text = object.add<Text>();
                                 TextStyle& style = text.style;
                                 text.text = fields["text"].text("");
                                 // A field left out keeps the default of TextStyle.
                                 style.size = fields["size"].number(style.size);
                                 style.minSize = fields["minSize"].number(style.minSize);
                                 style.bold = fields["bold"].flag();
                                 style.align = fields["align"].vector2(style.align);
                                 style.wraps = fields["wraps"].flag(true);
                                 style.lineSpacing = fields["lineSpacing"].number(1);
                                 text.color = fields["color"].color();
                                 text.shadow = fields["shadow"].color(text.shadow);
                                 text.catchesPointer = fields["catchesPointer"].flag();
                                 text.setEnabled(fields["enabled"].flag(true));
                             }};

void paintLetters(Painter& painter, const TextBlock& block, bool bold, Vector2 origin, Color color) {
    const int wanted = std::max(roundToInt(block.size * painter.density()), 1);
    const int pixelSize = std::min(wanted, largestPixelSize);
    // Canvas units for each glyph pixel. Size 400 at density 2 wants 800 pixels but gets 320, so a
    // unit is 800 / 320 / 2 = 1.25 and the 320 pixels again cover 400.
    const float unit = static_cast<float>(wanted) / pixelSize / painter.density();
    for (const TextBlock::Letter& letter : block.letters) {
        const GlyphAtlas::Glyph& glyph = GlyphAtlas::find(letter.character, bold, pixelSize);
        // Only the base line is snapped: whole pixels between the letters would space small text unevenly.
        const Vector2 pen = painter.snapped(origin + Vector2{0, letter.pen.y}) + Vector2{letter.pen.x, 0};
        const Vector2 corner = pen + glyph.area.min() * unit, size = glyph.area.size() * unit;
        painter.quad({corner.x, corner.y, size.x, size.y}, color, glyph.page, glyph.uv);
    }
}

}  // namespace

void Text::paint(Painter& painter, Rect area) const {
    const TextBlock& set = blockFor(area.size());
    if (shadow.a > 0) {
        // Uses the block's size, not the style's, so the shadow shrinks along with the text. At
        // size 50 it falls 3 units.
        const Vector2 drop{0, set.size * shadowDrop};
        // Multiplying by the text's own alpha makes the shadow fade with it.
        paintLetters(painter, set, style.bold, area.min() - drop, shadow.withAlpha(shadow.a * color.a));
    }
    paintLetters(painter, set, style.bold, area.min(), color);
}

const TextBlock& Text::blockFor(Vector2 room) const {
    // Whatever changes the layout must be compared here, or an old block would be shown. Colours
    // do not, so a change of tint costs no typesetting. The reference returned is overwritten by
    // the next call that differs.
    if (last_.text != text || last_.style != style || last_.room != room) {
        last_ = {text, style, room, typeset(text, style, room)};
    }
    return last_.block;
}

}  // namespace vellaro
