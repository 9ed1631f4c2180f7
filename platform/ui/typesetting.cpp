/*
 * Turns a string into placed letters. The text is decoded and measured once for a font size of 1;
 * setAtSize then breaks it into lines and places them for one real size. typeset repeats that step
 * with smaller sizes until the block fits or the style's minimum is reached.
 */
#include "platform/ui/typesetting.h"

#include "platform/ui/font.h"

namespace vellaro {
namespace {

constexpr float shrinkStep = 1;

// A text with the pen's distance from its start at each character, for a font size of 1.
struct Measured {
    std::u32string characters;
    // Holds one entry more than there are characters, so the width of any stretch is a single
    // subtraction.
    std::vector<float> reach{0};

    Measured(std::string_view text, bool bold) : characters(Font::decode(text)) {
        for (const char32_t each : characters) reach.push_back(reach.back() + Font::advance(each, bold));
    }
    float width(size_t from, size_t to) const { return reach[to] - reach[from]; }
};

struct Line {
    // The character at "to" is not part of the line.
    size_t from, to;
    bool cutsWord = false;
};

// As much as fits from there on; at least one character, unless a line break comes first.
Line nextLine(const Measured& text, size_t from, float room) {
    size_t lastBreak = from;
    for (size_t i = from; i < text.characters.size(); ++i) {
        const char32_t character = text.characters[i];
        if (character == '\n') return {from, i};
        if (character == ' ') {
            lastBreak = i;
        } else if (i > from && text.width(from, i + 1) > room) {
            // With letters 1 wide and room for 3, "ab cd" overflows at "d" and goes back to the
            // space, giving "ab". With no break to go back to, the word is cut; i > from ensures
            // that the line still has a character.
            return lastBreak > from ? Line{from, lastBreak} : Line{from, i, true};
        } else if (character == '-') {
            // The break lies after a hyphen, which stays on its line, but before a space.
            lastBreak = i + 1;
        }
    }
    return {from, text.characters.size()};
}

std::vector<Line> breakLines(const Measured& text, float room) {
    std::vector<Line> lines;
    for (size_t from = 0; from < text.characters.size();) {
        from = lines.emplace_back(nextLine(text, from, room)).to;
        // Skips the one space or line break that ended the line, without which an empty line would
        // repeat for ever. At the end of the text the index equals the length, where a string
        // yields a null character.
        if (text.characters[from] == ' ' || text.characters[from] == '\n') ++from;
    }
    return lines;
}

TextBlock setAtSize(const Measured& text, const TextStyle& style, Vector2 room, float size) {
    // The measures are for size 1, so the room is divided by the size instead.
    const std::vector<Line> lines = breakLines(text, style.wraps ? room.x / size : infinity);
    const int lineCount = static_cast<int>(lines.size());
    const float pitch = size * Font::lineHeight * style.lineSpacing;
    // Line spacing counts only between lines: three lines at spacing 2 are 1 + 2 * 2 = 5 line
    // heights tall.
    const float height = size * Font::lineHeight + pitch * (lineCount - 1);

    TextBlock block{{}, size, lineCount, lines.empty() || height <= room.y};
    // Capitals and icons stand in the middle of their line.
    float y = (room.y - height) * style.align.y + height - size * (Font::lineHeight + Font::capitalHeight) / 2;
    for (const Line& line : lines) {
        // Negative when the line is too wide; centred text then sticks out equally on both sides.
        const float spare = room.x - text.width(line.from, line.to) * size;
        block.fits &= spare >= 0 && !line.cutsWord;
        for (size_t i = line.from; i < line.to; ++i) {
            block.letters.push_back({text.characters[i], {spare * style.align.x + text.width(line.from, i) * size, y}});
        }
        y -= pitch;
    }
    return block;
}

}  // namespace

TextBlock typeset(std::string_view text, const TextStyle& style, Vector2 room) {
    const Measured measured(text, style.bold);
    TextBlock block = setAtSize(measured, style, room, style.size);
    // With size 30 and a minimum of 28.5, 30 and 29 are tried and 28 is not. Lines are broken anew
    // each time, and the last block is returned even if it does not fit.
    while (!block.fits && style.minSize > 0 && block.size - shrinkStep >= style.minSize) {
        block = setAtSize(measured, style, room, block.size - shrinkStep);
    }
    return block;
}

}  // namespace vellaro
