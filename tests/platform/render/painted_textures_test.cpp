#include "platform/render/painted_textures.h"

#include <gtest/gtest.h>

namespace vellaro {
namespace {

// Each painter takes every so many rows; a cloud reaches over many, and a texel blends the puffs that cover it in
// order.
TEST(PaintedTexturesTest, TheSkyIsTheSameWhateverNumberOfPaintersShareIt) {
    for (const float cover : {0.0f, 0.45f, 1.0f}) {
        const Texture alone = paintSky(cover, 1);
        for (const int painters : {2, 3, 8}) EXPECT_EQ(paintSky(cover, painters).pixels, alone.pixels) << cover;
    }
}

}  // namespace
}  // namespace vellaro
