/*
 * Builds small pictures in memory and sends them through encoding, decoding, pasting and scaling,
 * then checks single pixels and whole pixel arrays. The two-coloured flag is the shared input: its
 * first pixel is red and its last blue, so a picture turned upside down would fail.
 */
#include "platform/render/pictures.h"

#include <gtest/gtest.h>

namespace vellaro {
namespace {

constexpr Color32 red{255, 0, 0, 255}, faintBlue{0, 0, 255, 100};

// Red below and blue above, 33 by 32.
std::shared_ptr<Texture> flag() {
    const auto picture = Pictures::filled(33, 32, faintBlue);
    // The 50 by 20 patch starts outside the picture, so pasting must clip it: columns -5 to 44
    // cover the full width, and rows -4 to 15 leave rows 0 to 15 red.
    Pictures::paste(*picture, *Pictures::filled(50, 20, red), -5, -4);
    return picture;
}

TEST(PicturesTest, PngIsExactAndJpegCloseAndUpright) {
    EXPECT_EQ(Pictures::decode(Pictures::encodePng(*flag()))->pixels, flag()->pixels);
    const auto photo = Pictures::decode(Pictures::encodeJpeg(*flag()));
    EXPECT_EQ(photo->width, 33);
    EXPECT_GT(photo->pixels.front().r, 240);
    EXPECT_GT(photo->pixels.back().b, 240);
    EXPECT_EQ(photo->pixels.back().a, 255);
}

TEST(PicturesTest, WhatIsTooLargeCutShortOrNoPictureIsRefused) {
    for (const Bytes& file : {Pictures::encodePng(*flag()), Pictures::encodeJpeg(*flag())}) {
        EXPECT_TRUE(Pictures::decode(file, 33 * 32));
        EXPECT_FALSE(Pictures::decode(file, 33 * 32 - 1));
        for (const size_t length : {0, 3, 20, 40}) EXPECT_FALSE(Pictures::decode(ByteView(file).first(length)));
    }
    EXPECT_FALSE(Pictures::decode(asBytes("<html>Not found</html>")));
}

TEST(PicturesTest, ScalingAveragesWithoutTheColourOfInvisiblePixels) {
    const auto picture = Pictures::filled(2, 1, red);
    picture->pixels[1] = {0, 255, 0, 0};
    // Colour is weighted by alpha, so the clear green pixel adds none, while alpha itself averages
    // 255 and 0 to 128.
    EXPECT_EQ(Pictures::scaled(*picture, 1, 1)->pixels[0], (Color32{255, 0, 0, 128}));
    EXPECT_EQ(Pictures::scaled(*picture, 4, 3)->pixels[9], red);
}

}  // namespace
}  // namespace vellaro
