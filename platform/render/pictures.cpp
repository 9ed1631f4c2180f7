/*
 * Turns PNG and JPEG files into textures and back with SDL_image, and scales and pastes textures
 * in memory. For decoding, load() picks a format by signature and reads the picture's area from
 * the header, so that an oversized one is refused before the decoder allocates its pixels. SDL
 * surfaces are the step between file and texture in both directions; their rows run from the top
 * and a texture's from the bottom, so rows are copied through rowFromBottom(). Failures come back
 * as a null pointer or as no bytes.
 */
#include "platform/render/pictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <optional>

namespace vellaro::Pictures {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

// The first byte weighs most: 00 00 01 00 gives 256.
int64_t readBigEndian(BinaryReader& reader, size_t byteCount) {
    int64_t number = 0;
    for (const uint8_t byte : reader.readBytes(byteCount)) number = number << 8 | byte;
    return number;
}

// Both formats give their two sides one after the other. As a double the product cannot overflow.
double readArea(BinaryReader& reader, size_t bytesPerSide) {
    const auto first = static_cast<double>(readBigEndian(reader, bytesPerSide));
    return first * static_cast<double>(readBigEndian(reader, bytesPerSide));
}

double pngArea(BinaryReader reader) {
    // Eight bytes of signature and four of the first chunk's length; the chunk's type comes next,
    // then width and height.
    constexpr size_t signatureAndLength = 12;
    reader.readBytes(signatureAndLength);
    if (asText(reader.readBytes(4)) != "IHDR") throw FormatError("a PNG begins with its header");
    return readArea(reader, 4);
}

// Walks the segments up to the one that starts the frame.
double jpegArea(BinaryReader reader) {
    reader.readBytes(2);
    while (reader.read<uint8_t>() == 0xFF) {
        // A marker may be preceded by any number of 0xFF fill bytes, so they are skipped until
        // another value turns up.
        uint8_t marker = 0xFF;
        while (marker == 0xFF) marker = reader.read<uint8_t>();
        // Markers without a length have no business here, and would let a second frame hide from this walk.
        if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA)) break;
        const int64_t length = readBigEndian(reader, 2);
        // The markers from C0 to CF start a frame, except C4, C8 and CC, which mean other things.
        // In a frame header one byte of sample precision stands before the two sides.
        if (marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            reader.readBytes(1);
            return readArea(reader, 2);
        }
        // The length counts its own two bytes: 16 leaves 14 to skip. Less than 2 would turn
        // negative and become a huge size_t.
        if (length < 2) break;
        reader.readBytes(static_cast<size_t>(length - 2));
    }
    throw FormatError("a JPEG without a frame");
}

struct Format {
    std::string_view signature;
    double (*area)(BinaryReader);
    SDL_Surface* (*load)(SDL_RWops*);
};
constexpr Format formats[] = {{"\x89PNG\r\n\x1A\n", pngArea, IMG_LoadPNG_RW}, {"\xFF\xD8", jpegArea, IMG_LoadJPG_RW}};

Surface load(ByteView file, int64_t pixelLimit) {
    const auto* format = std::ranges::find_if(formats, [&](auto& f) { return asText(file).starts_with(f.signature); });
    // SDL takes the size of a memory block as an int, so the cast below needs this bound.
    if (format == std::end(formats) || file.size() > INT32_MAX) return nullptr;
    try {
        // A picture of exactly the limit still passes.
        if (format->area(BinaryReader(file)) > static_cast<double>(pixelLimit)) return nullptr;
    } catch (const FormatError&) {
        return nullptr;
    }
    // SDL reads straight from the caller's bytes without copying them, so they must stay alive
    // until the source is closed.
    SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    const Surface loaded(format->load(source));
    SDL_RWclose(source);
    // RGBA32 fixes the byte order as red, green, blue, alpha whatever the file held, which lets
    // rows be read as Color32.
    return Surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
}

// Files count rows from the top.
Color32* rowFromBottom(SDL_Surface& surface, int y) {
    // Steps in bytes, since the pitch may include padding after a row. With a height of 4, y = 0
    // gives the surface's row 3.
    return reinterpret_cast<Color32*>(static_cast<char*>(surface.pixels) +
                                      ptrdiff_t{surface.h - 1 - y} * surface.pitch);
}

// Widened before multiplying, so a large picture does not overflow an int. With x = 0 and y at the
// height it gives the pixel count, as filled() uses it.
size_t offsetOf(const Texture& picture, int x, int y) { return static_cast<size_t>(y) * picture.width + x; }

// SDL's write callback: it must return how many items were written, and fewer than `count` would
// mean an error.
size_t append(SDL_RWops* sink, const void* items, size_t size, size_t count) {
    Bytes& bytes = *static_cast<Bytes*>(sink->hidden.unknown.data1);
    const auto* first = static_cast<const uint8_t*>(items);
    bytes.insert(bytes.end(), first, first + size * count);
    return count;
}

template <class Save>
Bytes encode(const Texture& picture, Save save) {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface || picture.pixels.empty()) return {};
    for (int y = 0; y < picture.height; ++y) {
        std::copy_n(&picture.pixels[offsetOf(picture, 0, y)], picture.width, rowFromBottom(*surface, y));
    }
    Bytes bytes;
    // Lives on the stack, so the save functions are passed 0 to keep them from closing it.
    SDL_RWops sink{};
    sink.write = append;
    sink.seek = [](SDL_RWops*, Sint64, int) { return Sint64{0}; };
    sink.hidden.unknown.data1 = &bytes;
    // A failed save may have written part of a file, which is dropped.
    return save(surface.get(), &sink) == 0 ? bytes : Bytes{};
}

// The source pixels that a new pixel covers along one axis: at least one.
std::pair<int, int> covered(int index, int newSize, int oldSize) {
    // From 5 pixels to 2, the new ones cover [0, 2) and [2, 5), with no gap or overlap. From 2 to
    // 4, edges coincide, and the minimum of one makes pixels 0 and 1 both take source pixel 0.
    const auto edge = [=](int64_t i) { return static_cast<int>(i * oldSize / newSize); };
    return {edge(index), std::max(edge(index + 1), edge(index) + 1)};
}

// Colours count by their alpha, so that invisible pixels do not stain their neighbours.
Color32 mean(const Texture& picture, std::pair<int, int> columns, std::pair<int, int> rows) {
    uint64_t r = 0, g = 0, b = 0, a = 0, count = 0;
    for (int y = rows.first; y < rows.second; ++y) {
        for (int x = columns.first; x < columns.second; ++x, ++count) {
            const Color32 c = picture.pixels[offsetOf(picture, x, y)];
            r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
        }
    }
    // Rounds to the nearest. An opaque red pixel and an invisible one give red 65025 / 255 = 255
    // and alpha 255 / 2, rounded to 128. Where all are invisible the colour's divisor is zero, and
    // the result is 0.
    const auto share = [](uint64_t sum, uint64_t of) { return static_cast<uint8_t>(of ? (sum + of / 2) / of : 0); };
    return {share(r, a), share(g, a), share(b, a), share(a, count)};
}

}  // namespace

std::shared_ptr<Texture> decode(ByteView file, int64_t pixelLimit) {
    const Surface surface = load(file, pixelLimit);
    if (!surface) return nullptr;
    const auto picture = filled(surface->w, surface->h, {});
    for (int y = 0; y < surface->h; ++y) {
        std::copy_n(rowFromBottom(*surface, y), surface->w, &picture->pixels[offsetOf(*picture, 0, y)]);
    }
    return picture;
}

Bytes encodePng(const Texture& picture) {
    return encode(picture, [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

Bytes encodeJpeg(const Texture& picture, int quality) {
    return encode(picture,
                  [=](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SaveJPG_RW(surface, sink, 0, quality); });
}

std::shared_ptr<Texture> filled(int width, int height, Color32 color) {
    const auto picture = std::make_shared<Texture>();
    picture->width = std::max(width, 0);
    picture->height = std::max(height, 0);
    picture->pixels.assign(offsetOf(*picture, 0, picture->height), color);
    return picture;
}

std::shared_ptr<Texture> scaled(const Texture& picture, int width, int height) {
    const auto result = filled(width, height, {0, 0, 0, 0});
    // Without source pixels there is nothing to average, and the result stays transparent at the
    // new size.
    if (picture.pixels.empty()) return result;
    for (int y = 0; y < height; ++y) {
        const auto rows = covered(y, height, picture.height);
        for (int x = 0; x < width; ++x) {
            result->pixels[offsetOf(*result, x, y)] = mean(picture, covered(x, width, picture.width), rows);
        }
    }
    return result;
}

void paste(Texture& onto, const Texture& picture, int x, int y) {
    if (onto.pixels.empty() || picture.pixels.empty()) return;
    // The bounds are in the picture's own rows and columns. A picture 4 wide at x = -1 gives
    // columns 1 to 3; at x = 8 in a texture 10 wide, columns 0 and 1. Pixels are replaced, alpha
    // included, not blended.
    for (int row = std::max(-y, 0); row < std::min(picture.height, onto.height - y); ++row) {
        for (int column = std::max(-x, 0); column < std::min(picture.width, onto.width - x); ++column) {
            onto.pixels[offsetOf(onto, x + column, y + row)] = picture.pixels[offsetOf(picture, column, row)];
        }
    }
    ++onto.revision;
}

}  // namespace vellaro::Pictures
