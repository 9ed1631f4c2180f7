// Breaks text into lines and gives each character its place. Lengths are canvas units.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace vellaro {

struct TextStyle {
    float size = 30;
    // When above 0, a text that is too large for its room shrinks as far as this.
    float minSize = 0;
    bool bold = false;
    // Where the text lies in its room: (0, 0) is the bottom left and (1, 1) the top right.
    Vector2 align{0.5f, 0.5f};
    bool wraps = true;
    float lineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

struct TextBlock {
    struct Letter {
        char32_t character;
        // On the base line, from the room's bottom left corner.
        Vector2 pen;
    };

    std::vector<Letter> letters;
    // After shrinking.
    float size = 0;
    int lineCount = 0;
    // Within the room, with no word cut in two.
    bool fits = true;
};

// Bytes that are not UTF-8 are set as question marks.
TextBlock typeset(std::string_view text, const TextStyle& style, Vector2 room);

}  // namespace vellaro
