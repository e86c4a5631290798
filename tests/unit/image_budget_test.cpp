// The most pixels a colour map may claim, checked from each format's header before any decoding,
// and a GIF held to what its bytes could draw.
#include "../../tools/writers/bmp_writer.h"
#include "../../tools/writers/file_bytes.h"
#include "../../tools/writers/gif_writer.h"
#include "../../tools/writers/hostile_gifs.h"
#include "../../tools/writers/png_writer.h"
#include "../../tools/writers/tga_writer.h"
#include "../fixtures.h"
#include "image_read.h"

#include <gtest/gtest.h>

namespace {

const std::string kPalette = bytesOf({200, 10, 20, 30, 180, 40});

std::string headerOnlyPng(unsigned width, unsigned height) {
    return pngSignature() + pngHeader(width, height, 2) + pngChunk("IDAT", "\x78\x01") +
           pngChunk("IEND", "");
}

// A baseline frame of one component, and nothing to decode.
std::string headerOnlyJpeg(int width, int height) {
    return "\xFF\xD8" + bytesOf({0xFF, 0xE0, 0, 4, 'J', 'F'}) +
           bytesOf({0xFF, 0xC0, 0, 11, 8, height >> 8, height & 0xFF, width >> 8, width & 0xFF, 1,
                    1, 0x11, 0}) +
           "\xFF\xD9";
}

// A one-pixel BMP whose header then claims another size; a negative height is stored top down.
std::string resizedBmp(int32_t width, int32_t height) {
    std::string file = pictureBmp(1, 1, 24, false, [](int, int) { return TgaPixel{}; });
    for (int i = 0; i < 4; ++i) {
        file[18 + i] = char(uint32_t(width) >> (8 * i));
        file[22 + i] = char(uint32_t(height) >> (8 * i));
    }
    return file;
}

// The OS/2 header of 12 bytes, with 16-bit sides.
std::string os2Bmp(int width, int height) {
    return "BM" + std::string(12, '\0') + bytesOf({12, 0, 0, 0}) + gifShort(width) +
           gifShort(height) + bytesOf({1, 0, 24, 0}) + std::string(3, '\0');
}

struct TooLarge {
    std::string name;
    std::string file;
    const char* size;
};

} // namespace

TEST(PixelBudget, RefusesAnImageOver8192OnASideOr64MillionPixelsFromItsHeader) {
    std::vector<TooLarge> cases = {
        {"TGA 8193 wide", makeTga(2, 24, 8193, 1, ""), "8193 x 1"},
        {"TGA 8193 high, run-length", makeTga(10, 32, 1, 8193, ""), "1 x 8193"},
        {"TGA of 64 008 000 pixels", makeTga(2, 24, 8001, 8000, ""), "8001 x 8000"},
        {"TGA of more bytes than 32 bits count", makeTga(2, 32, 30000, 30000, ""), "30000 x 30000"},
        {"PNG 8193 wide", headerOnlyPng(8193, 1), "8193 x 1"},
        {"PNG of 64 008 000 pixels", headerOnlyPng(8000, 8001), "8000 x 8001"},
        {"PNG as wide as it can say", headerOnlyPng(0xFFFFFFFF, 1), "4294967295 x 1"},
        {"JPEG 9000 high", headerOnlyJpeg(16, 9000), "16 x 9000"},
        {"JPEG 65535 square", headerOnlyJpeg(65535, 65535), "65535 x 65535"},
        {"BMP 9000 wide", resizedBmp(9000, 1), "9000 x 1"},
        {"BMP stored top down, 9000 high", resizedBmp(1, -9000), "1 x 9000"},
        {"BMP with the OS/2 header", os2Bmp(10000, 1), "10000 x 1"},
        {"GIF screen 8193 wide", gifHeader(8193, 1, kPalette) + gifFrame(1, 1, "\1") + ';',
         "8193 x 1"},
        {"GIF image larger than its screen",
         gifHeader(2, 2, kPalette) + gifFrame(9000, 2, "\1") + ';', "9000 x 2"},
    };
    for (HugeCanvas shape : kHugeCanvases)
        cases.push_back(
            {std::string("GIF, ") + hugeCanvasName(shape), hugeCanvasGif(shape), "15619 x 10248"});
    for (const TooLarge& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::string path = dir.write("map", c.file);
        Read read(path);
        EXPECT_EQ(read.result, 0);
        EXPECT_EQ(read.console, "Image too large - " + path + " (" + c.size + ")\n");
        EXPECT_EQ(read.image.width, 128);
        EXPECT_EQ(read.pixels().size(), 128u * 128u) << "the checkerboard's own pixels";
    }
}

// At the limit an image is read as it always was: a short TGA's missing pixels are zero.
TEST(PixelBudget, ReadsAnImageOf8192OnASide) {
    const struct {
        const char* name;
        std::string file;
        int width, height;
    } cases[] = {
        {"TGA 8192 wide", makeTga(2, 24, 8192, 1, ""), 8192, 1},
        {"TGA 8192 high", makeTga(10, 24, 1, 8192, ""), 1, 8192},
        {"GIF 8192 wide", gifHeader(8192, 2, kPalette) + gifFrame(1, 1, "\1") + ';', 8192, 2},
        {"PNG 8192 wide", makePng(8192, 1, 3, std::string(3 * 8192, '\x40')), 8192, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        Read read(dir.write("map", c.file));
        EXPECT_EQ(read.result, 1);
        EXPECT_EQ(read.console, "");
        EXPECT_EQ(read.image.width, c.width);
        EXPECT_EQ(read.image.height, c.height);
    }
}

// A byte of a GIF's pixel codes draws at most 8 x 4096 / 12 pixels: a first image of 1024 x 1024
// needs 384 bytes after its descriptor. With fewer it could not be drawn whole, and the decoder
// would still fill the canvas for it.
TEST(PixelBudget, RefusesAGifWhoseFirstImageCoversMoreThanItsBytesCouldDraw) {
    const struct {
        long rasterBytes;
        int result;
    } cases[] = {{384, 1}, {383, 0}, {6, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rasterBytes);
        TempDir dir;
        std::string path = dir.write("map.gif", paddedGif(1024, 1024, c.rasterBytes));
        Read read(path);
        EXPECT_EQ(read.result, c.result);
        EXPECT_EQ(read.console, c.result ? "" : "Unsupported image data - " + path + "\n");
        EXPECT_EQ(read.image.width, c.result ? 1024 : 128);
    }
}
