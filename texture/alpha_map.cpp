// A colour map's alpha as its pixels hold it: whether it is less than opaque anywhere, and the
// alpha a second image of its size gives it.
#include "tga.h"

#include <cstdlib>

namespace {

int channelsOf(PixelFormat format) {
    switch (format) {
    case PixelFormat::rgb:
        return 3;
    case PixelFormat::rgba:
        return 4;
    case PixelFormat::luminance:
    case PixelFormat::alpha:
        return 1;
    default:
        return 0;
    }
}

// An alpha map's grey: the mean of its red, green and blue, rounded; a one-channel image's own
// value, and for one with alpha its alpha too counts for nothing.
unsigned char greyOf(const unsigned char* pixel, PixelFormat format) {
    if (format != PixelFormat::rgb && format != PixelFormat::rgba) return pixel[0];
    return static_cast<unsigned char>((pixel[0] + pixel[1] + pixel[2] + 1) / 3);
}

// The colour map's pixels made four channels, its colour kept (a luminance's grey on each of
// red, green and blue); false without memory for them.
bool widenToRgba(TgaImage& image) {
    int channels = channelsOf(image.format);
    size_t count = size_t(image.width) * size_t(image.height);
    auto* wide = static_cast<unsigned char*>(malloc(count * 4));
    if (!wide) return false;
    for (size_t i = 0; i < count; ++i) {
        const unsigned char* from = image.pixels + i * size_t(channels);
        unsigned char* to = wide + i * 4;
        to[0] = from[0];
        to[1] = channels >= 3 ? from[1] : from[0];
        to[2] = channels >= 3 ? from[2] : from[0];
        to[3] = 255;
    }
    free(image.pixels);
    image.pixels = wide;
    image.format = PixelFormat::rgba;
    image.bytesPerPixel = 4;
    image.bitsPerPixel = 32;
    image.imageSize = int32_t(count * 4);
    return true;
}

constexpr char kOtherSize[] = "Alpha map is not its colour map's size (%d x %d) - %s\n";

} // namespace

bool holdsTransparency(const TgaImage& image) {
    if (!image.pixels || (image.format != PixelFormat::rgba && image.format != PixelFormat::alpha))
        return false;
    int channels = channelsOf(image.format);
    size_t count = size_t(image.width) * size_t(image.height);
    for (size_t i = 0; i < count; ++i)
        if (image.pixels[i * size_t(channels) + size_t(channels - 1)] != 255) return true;
    return false;
}

bool sameSize(const TgaImage& a, const TgaImage& b) {
    return a.width == b.width && a.height == b.height;
}

// The two images' pixels pair up in the order each is held, which is the order each would lie on
// the model as a colour map: the alpha map's texel is the one its own picture shows there.
bool takeAlphaMap(TgaImage& colour, const TgaImage& alphaMap) {
    int alphaChannels = channelsOf(alphaMap.format);
    if (!colour.pixels || !alphaMap.pixels || alphaChannels == 0 || !sameSize(colour, alphaMap))
        return false;
    if (colour.format != PixelFormat::alpha && colour.format != PixelFormat::rgba &&
        !widenToRgba(colour))
        return false;
    int channels = channelsOf(colour.format);
    size_t count = size_t(colour.width) * size_t(colour.height);
    for (size_t i = 0; i < count; ++i)
        colour.pixels[i * size_t(channels) + size_t(channels - 1)] =
            greyOf(alphaMap.pixels + i * size_t(alphaChannels), alphaMap.format);
    return true;
}

// The alpha map is decoded for its grey alone; one that cannot be read, or is not the colour
// map's size, is said and left out, and no checkerboard stands in for it.
bool takeAlphaMapFile(TgaImage& colour, const ImageFile& file, const char* path, Report& report) {
    TgaImage alpha{};
    bool taken = false;
    if (!decodeImage(file, alpha, TEX_COLOUR_MAP))
        addRefusal(report, refusalOf(alpha), path);
    else if (!sameSize(colour, alpha))
        addProblem(report, kOtherSize, int(colour.width), int(colour.height), path);
    else
        taken = takeAlphaMap(colour, alpha);
    releaseImage(alpha);
    return taken;
}
