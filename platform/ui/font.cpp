#include "platform/ui/font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/core/content.h"
#include "platform/core/log.h"

namespace vellaro::Font {
namespace {

class Faces {
public:
    Faces() {
        // On failure the faces stay null, and advance and render answer with zero and an empty
        // bitmap.
        if (FT_Init_FreeType(&library_) != 0) return;
        medium_ = open("fonts/Quicksand-Medium.ttf");
        bold_ = open("fonts/Quicksand-Bold.ttf");
        icons_ = open("fonts/FontAwesome.otf");
    }
    Faces(const Faces&) = delete;
    // Closing the library also closes the faces opened from it.
    ~Faces() { FT_Done_FreeType(library_); }

    // The face is null when the type face is missing altogether.
    std::pair<FT_Face, FT_UInt> find(char32_t character, bool bold) const {
        const FT_Face letters = bold ? bold_ : medium_;
        for (const FT_Face face : {letters, icons_}) {
            // Index 0 means that the face lacks the character, so the icons are tried next and a
            // question mark last.
            if (const FT_UInt index = FT_Get_Char_Index(face, character)) return {face, index};
        }
        return {letters, FT_Get_Char_Index(letters, '?')};
    }

private:
    FT_Face open(const char* path) {
        FT_Face face = nullptr;
        const auto file = Content::locate(path);
        if (!file || FT_New_Face(library_, file->c_str(), 0, &face) != 0) Log::error("Cannot open the font {}", path);
        return face;
    }

    FT_Library library_ = nullptr;
    FT_Face medium_ = nullptr, bold_ = nullptr, icons_ = nullptr;
};

const Faces& faces() {
    static const Faces all;
    return all;
}

bool continuesSequence(char byte) { return (byte & 0xc0) == 0x80; }

}  // namespace

float advance(char32_t character, bool bold) {
    const auto [face, index] = faces().find(character, bold);
    FT_Fixed units = 0;
    // Unscaled font units do not depend on the size that render last set. An advance of 600 in an
    // em of 1000 gives 0.6.
    if (!face || FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &units) != 0) return 0;
    return static_cast<float>(units) / face->units_per_EM;
}

Bitmap render(char32_t character, bool bold, float pixelSize) {
    constexpr int stepsPerPixel = 64;
    const auto [face, index] = faces().find(character, bold);
    // FreeType takes sizes in 64ths: 16.5 pixels become 1056. With the resolution left at 0, a
    // point equals a pixel.
    if (!face || FT_Set_Char_Size(face, 0, std::lround(pixelSize * stepsPerPixel), 0, 0) != 0) return {};
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    const int width = static_cast<int>(source.width), height = static_cast<int>(source.rows);
    // FreeType gives the top row's height above the baseline. A top of 12 and a height of 15 make
    // the bottom -3, below the baseline.
    Bitmap bitmap{width, height, face->glyph->bitmap_left, face->glyph->bitmap_top - height, {}};
    // Copied from the last row up, to put the bottom row first. The copy is needed because the
    // next glyph loaded into the face replaces the buffer.
    for (int row = height - 1; row >= 0; --row) {
        // Rows are pitch bytes apart, which may be more than the width.
        const uint8_t* start = source.buffer + row * source.pitch;
        bitmap.cover.insert(bitmap.cover.end(), start, start + width);
    }
    return bitmap;
}

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto lead = static_cast<uint8_t>(text[0]);
        // The leading one bits tell the length: none for ASCII, two to four for a sequence. A
        // single one marks a continuation byte, which cannot start a character.
        const size_t length = std::countl_one(lead);
        const bool sequence = length >= 2 && length <= std::min<size_t>(text.size(), 4) &&
                              std::ranges::all_of(text.substr(1, length - 1), continuesSequence);
        char32_t character = length == 0 ? lead : '?';
        if (sequence) {
            // The bytes C3 A9 have length 2: the lead keeps 3, and 3 shifted by 6 bits with 29 hex
            // added gives 233, an é.
            character = lead & (0x7f >> length);
            for (const char byte : text.substr(1, length - 1)) character = character << 6 | (byte & 0x3f);
        }
        characters += character;
        // After a broken sequence just one byte is dropped, so reading resumes at the very next
        // one.
        text.remove_prefix(sequence ? length : 1);
    }
    return characters;
}

}  // namespace vellaro::Font
