// The most pixels a colour map may claim, checked from each format's header before any decoding,
// a GIF held to what its bytes could draw, and a canvas its file cannot fill.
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

namespace {

// A TGA whose pixel bytes stop after `held`, the ID field before them not counted.
std::string heldTga(int type, int bits, int width, int height, size_t held, int idLength = 0) {
    return makeTga(type, bits, width, height,
                   std::string(size_t(idLength), 'i') + std::string(held, '\x40'), idLength);
}

// A 24-bit BMP whose rows stop `held` bytes after its 54 bytes of headers.
std::string heldBmp(int32_t width, int32_t height, size_t held) {
    std::string file = resizedBmp(width, height);
    file.resize(54 + held, '\x40');
    return file;
}

// A first image of width x height at the screen's corner, every pixel drawn.
std::string gifOn(int screenWidth, int screenHeight, int width, int height) {
    return gifHeader(screenWidth, screenHeight, kPalette) +
           gifFrame(width, height, std::string(size_t(width) * size_t(height), '\1')) + ';';
}

} // namespace

// Over a million pixels, an uncompressed file must hold a sixteenth of its pixels' bytes, and a
// GIF's first image must cover a sixty-fourth of its screen; otherwise the file is refused with
// the size it claims before anything is made for it. Rows of 1001 pixels take 3003 bytes in a
// TGA and 3004 in a BMP, padded to four; a screen of 1024 x 1000 needs 16 000 pixels drawn.
TEST(PixelBudget, RefusesACanvasOverAMillionPixelsItsFileCannotFill) {
    const struct {
        const char* name;
        std::string file;
        unsigned flags;
        const char* missing;
        int width, height;
    } cases[] = {
        {"TGA 1001 x 1000 holding a sixteenth", heldTga(2, 24, 1001, 1000, 187688), 1, nullptr,
         1001, 1000},
        {"TGA 1001 x 1000 holding a byte less", heldTga(2, 24, 1001, 1000, 187687), 1,
         "1001 x 1000", 0, 0},
        {"TGA whose ID field is no pixels", heldTga(2, 24, 1001, 1000, 187687, 255), 1,
         "1001 x 1000", 0, 0},
        {"TGA of 32 bits holding a byte less", heldTga(2, 32, 1024, 1024, 262143), 1, "1024 x 1024",
         0, 0},
        {"greyscale TGA holding a sixteenth", heldTga(3, 8, 2000, 1000, 125000), TEX_LUMINANCE,
         nullptr, 2000, 1000},
        {"greyscale TGA holding a byte less", heldTga(3, 8, 2000, 1000, 124999), TEX_LUMINANCE,
         "2000 x 1000", 0, 0},
        {"TGA of a million pixels holding none", heldTga(2, 24, 1000, 1000, 0), 1, nullptr, 1000,
         1000},
        {"TGA of 8000 x 8000, its header alone", heldTga(2, 24, 8000, 8000, 0), 1, "8000 x 8000", 0,
         0},
        {"run-length TGA, its header alone", heldTga(10, 24, 2000, 1000, 0), 1, nullptr, 2000,
         1000},
        {"BMP 1001 x 1000 holding a sixteenth", heldBmp(1001, 1000, 187750), 1, nullptr, 1001,
         1000},
        {"BMP 1001 x 1000 holding a byte less", heldBmp(1001, 1000, 187749), 1, "1001 x 1000", 0,
         0},
        {"BMP of a million pixels holding none", heldBmp(1000, 1000, 0), 1, nullptr, 1000, 1000},
        {"BMP of 8000 x 8000, its headers alone", heldBmp(8000, 8000, 0), 1, "8000 x 8000", 0, 0},
        {"BMP stored top down, its headers alone", heldBmp(8000, -8000, 0), 1, "8000 x 8000", 0, 0},
        {"BMP with the OS/2 header alone", os2Bmp(2000, 1000), 1, "2000 x 1000", 0, 0},
        {"GIF covering a sixty-fourth", gifOn(1024, 1000, 160, 100), 1, nullptr, 1024, 1000},
        {"GIF covering less", gifOn(1024, 1000, 159, 100), 1, "1024 x 1000", 0, 0},
        {"GIF of a million pixels, one drawn", gifOn(1000, 1000, 1, 1), 1, nullptr, 1000, 1000},
        {"GIF of 8000 x 8000, one pixel drawn", gifOn(8000, 8000, 1, 1), 1, "8000 x 8000", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::string path = dir.write("map", c.file);
        Read read(path, c.flags);
        EXPECT_EQ(read.result, c.missing ? 0 : 1);
        if (c.missing) {
            EXPECT_EQ(read.console, "Image data missing - " + path + " (" + c.missing + ")\n");
            EXPECT_EQ(read.pixels().size(), 128u * 128u) << "the checkerboard's own pixels";
        } else {
            EXPECT_EQ(read.console, "");
            EXPECT_EQ(read.image.width, c.width);
            EXPECT_EQ(read.image.height, c.height);
        }
    }
}
