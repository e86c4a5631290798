// A colour map's alpha as its pixels hold it: whether it is less than opaque anywhere, and the
// alpha map's grey taken pixel for pixel, on images made in memory.
#include "../../texture/tga.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

// An image of `format` holding `pixels` as given, owned as a decoded one is.
TgaImage imageOf(PixelFormat format, int width, int height, const std::vector<int>& pixels) {
    TgaImage image{};
    image.format = format;
    image.width = int16_t(width);
    image.height = int16_t(height);
    image.pixels = static_cast<unsigned char*>(malloc(pixels.size()));
    for (size_t i = 0; i < pixels.size(); ++i)
        image.pixels[i] = static_cast<unsigned char>(pixels[i]);
    image.bytesPerPixel = int32_t(pixels.size() / size_t(width * height));
    image.imageSize = int32_t(pixels.size());
    return image;
}

std::vector<int> pixelsOf(const TgaImage& image, size_t count) {
    return std::vector<int>(image.pixels, image.pixels + count);
}

} // namespace

TEST(AlphaMap, AnImageIsSeeThroughOnlyWhereItsAlphaIsBelow255) {
    struct Case {
        const char* what;
        PixelFormat format;
        std::vector<int> pixels;
        bool seeThrough;
    } cases[] = {
        {"RGB", PixelFormat::rgb, {0, 0, 0, 9, 9, 9}, false},
        {"RGBA opaque everywhere", PixelFormat::rgba, {1, 2, 3, 255, 4, 5, 6, 255}, false},
        {"RGBA with one texel below", PixelFormat::rgba, {1, 2, 3, 255, 4, 5, 6, 254}, true},
        {"luminance", PixelFormat::luminance, {0, 0}, false},
        {"alpha", PixelFormat::alpha, {255, 0}, true},
    };
    for (Case& c : cases) {
        TgaImage image = imageOf(c.format, 2, 1, c.pixels);
        EXPECT_EQ(holdsTransparency(image), c.seeThrough) << c.what;
        releaseImage(image);
    }
}

// The alpha becomes the mean of the alpha map's red, green and blue, rounded; a grey alpha map
// gives its grey; an RGB or grey colour map is made RGBA, its colour kept.
TEST(AlphaMap, TheColourMapsAlphaBecomesTheAlphaMapsGrey) {
    struct Case {
        const char* what;
        PixelFormat colourFormat;
        std::vector<int> colour;
        PixelFormat alphaFormat;
        std::vector<int> alpha;
        std::vector<int> combined;
    } cases[] = {
        {"RGB with RGB",
         PixelFormat::rgb,
         {10, 20, 30, 40, 50, 60},
         PixelFormat::rgb,
         {255, 255, 255, 0, 30, 61},
         {10, 20, 30, 255, 40, 50, 60, 30}},
        {"RGBA with RGBA",
         PixelFormat::rgba,
         {1, 2, 3, 9, 4, 5, 6, 9},
         PixelFormat::rgba,
         {0, 0, 0, 255, 100, 101, 101, 0},
         {1, 2, 3, 0, 4, 5, 6, 101}},
        {"grey with grey",
         PixelFormat::luminance,
         {70, 80},
         PixelFormat::luminance,
         {0, 200},
         {70, 70, 70, 0, 80, 80, 80, 200}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        TgaImage colour = imageOf(c.colourFormat, 2, 1, c.colour);
        TgaImage alpha = imageOf(c.alphaFormat, 2, 1, c.alpha);
        ASSERT_TRUE(takeAlphaMap(colour, alpha));
        EXPECT_EQ(colour.format, PixelFormat::rgba);
        EXPECT_EQ(pixelsOf(colour, 8), c.combined);
        releaseImage(colour);
        releaseImage(alpha);
    }
}

TEST(AlphaMap, AnAlphaMapOfAnotherSizeLeavesTheColourMapAsItWas) {
    TgaImage colour = imageOf(PixelFormat::rgb, 2, 1, {1, 2, 3, 4, 5, 6});
    TgaImage tall = imageOf(PixelFormat::rgb, 1, 2, {0, 0, 0, 0, 0, 0});
    EXPECT_FALSE(takeAlphaMap(colour, tall));
    EXPECT_EQ(colour.format, PixelFormat::rgb);
    EXPECT_EQ(pixelsOf(colour, 6), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    releaseImage(colour);
    releaseImage(tall);
}
