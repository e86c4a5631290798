#include "hostile_gifs.h"

#include "gif_writer.h"

namespace {

// Two colours; the first image's codes: a clear code, index 1, index 0, the end code, in 3 bits
// each from a minimum code size of 2, least significant bit first.
const std::string kPalette = std::string("\xFF\x00\x00\x00\x00\xFF", 6);
const std::string kFewCodes = std::string("\x02\x02\x0C\x0A\x00", 5);

std::string descriptor(int width, int height, int flags) {
    return ',' + gifShort(0) + gifShort(0) + gifShort(width) + gifShort(height) + char(flags);
}

// A screen without a global colour table.
std::string bareScreen(int width, int height) {
    return "GIF89a" + gifShort(width) + gifShort(height) + std::string(3, '\0');
}

} // namespace

const char* hugeCanvasName(HugeCanvas shape) {
    switch (shape) {
    case HugeCanvas::onePixelDrawn:
        return "one-pixel-drawn";
    case HugeCanvas::rasterCutShort:
        return "raster-cut-short";
    default:
        return "interlaced-local";
    }
}

std::string hugeCanvasGif(HugeCanvas shape) {
    const int w = kHugeCanvasWidth, h = kHugeCanvasHeight;
    switch (shape) {
    case HugeCanvas::onePixelDrawn:
        return gifHeader(w, h, kPalette) + gifFrame(1, 1, "\1") + ';';
    case HugeCanvas::rasterCutShort:
        return gifHeader(w, h, kPalette) + descriptor(w, h, 0) + kFewCodes.substr(0, 3);
    default: {
        std::string table;
        for (int i = 0; i < 32; ++i)
            table += {char(8 * i), char(255 - 8 * i), char(i)};
        return bareScreen(w, h) + gifTransparency(0) + descriptor(w, h, 0x80 | 0x40 | 4) + table +
               kFewCodes + ';';
    }
    }
}

// The decoder reads nothing after the first image, so the bytes after the trailer are padding.
std::string paddedGif(int width, int height, long rasterBytes) {
    std::string rest = kFewCodes + ';';
    if (long(rest.size()) < rasterBytes) rest.resize(size_t(rasterBytes), '\0');
    return gifHeader(width, height, kPalette) + descriptor(width, height, 0) + rest;
}
