// Picture files and scaling. None of this needs a graphics context.
#pragma once

#include <memory>

#include "platform/core/stream.h"
#include "platform/scene/texture.h"

namespace vellaro::Pictures {

inline constexpr int64_t defaultPixelLimit = 4096 * 4096;
inline constexpr int defaultJpegQuality = 85;

// PNG or JPEG. Null for anything else, for a broken file, and for one whose header promises more pixels than the limit.
std::shared_ptr<Texture> decode(ByteView file, int64_t pixelLimit = defaultPixelLimit);

// Both give no bytes for a texture without pixels. JPEG drops the alpha.
Bytes encodePng(const Texture& picture);
Bytes encodeJpeg(const Texture& picture, int quality = defaultJpegQuality);

// A picture of one colour.
std::shared_ptr<Texture> filled(int width, int height, Color32 color);
// Each new pixel is the mean of those that it covers.
std::shared_ptr<Texture> scaled(const Texture& picture, int width, int height);
// Copies a picture into another with its bottom left corner at (x, y), leaving out what does not fit.
void paste(Texture& onto, const Texture& picture, int x, int y);

}  // namespace vellaro::Pictures
