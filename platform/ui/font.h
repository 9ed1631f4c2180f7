// The type face in two weights, with the icon font behind it. The files are opened when first needed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vellaro::Font {

// In fractions of the font size.
inline constexpr float lineHeight = 1.25f;
inline constexpr float capitalHeight = 0.7f;

// Rows from the bottom. `left` and `bottom` lead from the pen to the first pixel.
struct Bitmap {
    int width = 0, height = 0, left = 0, bottom = 0;
    std::vector<uint8_t> cover;
};

// How far the character moves the pen, in fractions of the font size.
float advance(char32_t character, bool bold);
Bitmap render(char32_t character, bool bold, float pixelSize);

// Each byte that is not part of a UTF-8 sequence becomes a question mark.
std::u32string decode(std::string_view text);

}  // namespace vellaro::Font
