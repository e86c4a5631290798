// The TGA reader on files written here and on real files from other programs.
#include "../../tools/writers/bmp_writer.h"
#include "../../tools/writers/file_bytes.h"
#include "../../tools/writers/gif_writer.h"
#include "../../tools/writers/tga_writer.h"
#include "../fixtures.h"
#include "image_read.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace {

std::string readTgaBytes(const std::string& bytes, unsigned flags, std::string& console,
                         int& result) {
    TempDir dir;
    Read read(dir.write("image.tga", bytes), flags);
    console = read.console;
    result = read.result;
    return read.pixels();
}

// Four colours, and a 3 x 2 picture of them, top row first.
const std::string kGifPalette = bytesOf({200, 10, 20, 30, 180, 40, 50, 60, 220, 250, 250, 250});
const std::string kGifIndices = bytesOf({0, 1, 2, 3, 2, 1});

// The colours the indices name, with alpha 0 at the transparent index when channels is 4; the
// decoder leaves such a pixel black.
std::string gifPixels(const std::string& palette, const std::string& indices, int channels,
                      int transparentIndex = -1) {
    std::string pixels;
    for (unsigned char index : indices) {
        bool clear = index == transparentIndex;
        for (int c = 0; c < 3; ++c)
            pixels += clear ? '\0' : palette[3 * index + c];
        if (channels == 4) pixels += char(clear ? 0 : 255);
    }
    return pixels;
}

struct Accepted {
    const char* name;
    std::string file;
    unsigned flags;
    PixelFormat format;
    std::string pixels;
};

} // namespace

TEST(TgaReader, AcceptsTrueColourAndGreyscaleInGlChannelOrder) {
    const Accepted cases[] = {
        {"24-bit raw", makeTga(2, 24, 2, 1, bytesOf({0x10, 0x20, 0x30, 0x40, 0x50, 0x60})), 1,
         PixelFormat::rgb, bytesOf({0x30, 0x20, 0x10, 0x60, 0x50, 0x40})},
        {"32-bit raw", makeTga(2, 32, 1, 1, bytesOf({1, 2, 3, 4})), 1, PixelFormat::rgba,
         bytesOf({3, 2, 1, 4})},
        {"24-bit short", makeTga(2, 24, 2, 1, bytesOf({0x10, 0x20, 0x30})), 1, PixelFormat::rgb,
         bytesOf({0x30, 0x20, 0x10, 0, 0, 0})},
        {"32-bit run", makeTga(10, 32, 2, 1, bytesOf({0x81, 1, 2, 3, 4})), 1, PixelFormat::rgba,
         bytesOf({3, 2, 1, 4, 3, 2, 1, 4})},
        {"24-bit raw packet", makeTga(10, 24, 2, 1, bytesOf({0x01, 1, 2, 3, 4, 5, 6})), 1,
         PixelFormat::rgb, bytesOf({3, 2, 1, 6, 5, 4})},
        {"packets cross rows", makeTga(10, 24, 2, 2, bytesOf({0x82, 1, 2, 3, 0x00, 4, 5, 6})), 1,
         PixelFormat::rgb, bytesOf({3, 2, 1, 3, 2, 1, 3, 2, 1, 6, 5, 4})},
        {"run cut at the image end", makeTga(10, 24, 1, 1, bytesOf({0xFF, 1, 2, 3})), 1,
         PixelFormat::rgb, bytesOf({3, 2, 1})},
        {"raw packet cut at the image end",
         makeTga(10, 24, 1, 1, bytesOf({0x02, 1, 2, 3, 4, 5, 6, 7, 8, 9})), 1, PixelFormat::rgb,
         bytesOf({3, 2, 1})},
        {"run-length data ends early", makeTga(10, 32, 3, 1, bytesOf({0x00, 1, 2, 3, 4, 0x81, 9})),
         1, PixelFormat::rgba, bytesOf({3, 2, 1, 4, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"raw packet ends inside a pixel", makeTga(10, 24, 2, 1, bytesOf({0x01, 1, 2, 3, 4, 5})), 1,
         PixelFormat::rgb, bytesOf({3, 2, 1, 0, 0, 0})},
        {"greyscale as alpha", makeTga(3, 8, 2, 1, bytesOf({7, 9})), TEX_ALPHA, PixelFormat::alpha,
         bytesOf({7, 9})},
        {"luminance wins over alpha", makeTga(3, 8, 2, 1, bytesOf({7, 9})),
         TEX_ALPHA | TEX_LUMINANCE, PixelFormat::luminance, bytesOf({7, 9})},
        {"ID field skipped", makeTga(2, 24, 1, 1, "abc" + bytesOf({1, 2, 3}), 3), 1,
         PixelFormat::rgb, bytesOf({3, 2, 1})},
    };
    for (const Accepted& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        Read read(dir.write("image.tga", c.file), c.flags);
        EXPECT_EQ(read.result, 1);
        EXPECT_EQ(read.console, "");
        EXPECT_EQ(read.image.format, c.format);
        EXPECT_EQ(read.pixels(), c.pixels);
    }
}

// A GIF's first frame, 8 bits per channel; alpha only when the file names a transparent colour.
TEST(TgaReader, DecodesAGifsFirstFrameWithAlphaOnlyForATransparentColour) {
    std::string control = gifTransparency(1);
    control[3] = 0; // a control block, its delay say, without the transparency flag
    std::string manyColours, everyIndex;
    for (int i = 0; i < 256; ++i) {
        manyColours += bytesOf({i, 255 - i, i / 2});
        everyIndex += char(i);
    }
    const std::string screen = gifHeader(3, 2, kGifPalette), frame = gifFrame(3, 2, kGifIndices);
    const std::string otherFrame = gifFrame(3, 2, bytesOf({3, 3, 3, 0, 0, 0}));
    const struct {
        const char* name;
        std::string file;
        PixelFormat format;
        std::string pixels;
    } cases[] = {
        {"opaque", makeGif(3, 2, kGifPalette, kGifIndices), PixelFormat::rgb,
         gifPixels(kGifPalette, kGifIndices, 3)},
        {"GIF87a", gifHeader(3, 2, kGifPalette, "GIF87a") + frame + ';', PixelFormat::rgb,
         gifPixels(kGifPalette, kGifIndices, 3)},
        {"transparent colour", makeGif(3, 2, kGifPalette, kGifIndices, 1), PixelFormat::rgba,
         gifPixels(kGifPalette, kGifIndices, 4, 1)},
        {"control block without transparency", screen + control + frame + ';', PixelFormat::rgb,
         gifPixels(kGifPalette, kGifIndices, 3)},
        {"control block of another size, skipped as the decoder skips it",
         screen + "\x21\xF9\x03" + gifTransparency(1).substr(3, 3) + frame + ';', PixelFormat::rgb,
         gifPixels(kGifPalette, kGifIndices, 3)},
        {"first frame only", screen + frame + gifTransparency(0) + otherFrame + ';',
         PixelFormat::rgb, gifPixels(kGifPalette, kGifIndices, 3)},
        {"256 colours in 9-bit codes", makeGif(16, 16, manyColours, everyIndex), PixelFormat::rgb,
         gifPixels(manyColours, everyIndex, 3)},
        {"8192 wide, one pixel drawn", gifHeader(8192, 1, kGifPalette) + gifFrame(1, 1, "\3") + ';',
         PixelFormat::rgb, gifPixels(kGifPalette, "\3", 3) + std::string(3 * 8191, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        Read read(dir.write("map.gif", c.file));
        EXPECT_EQ(read.result, 1);
        EXPECT_EQ(read.console, "");
        EXPECT_EQ(read.image.format, c.format);
        EXPECT_TRUE(read.pixels() == c.pixels) << "pixels differ";
    }
}

// Some game tools store a BMP top-down, which its negative height says: it reads as its bottom-up
// twin does, top row first, in 24 and in 32 bits.
TEST(TgaReader, ReadsABmpStoredTopDownAsItsBottomUpTwin) {
    const TgaPicture picture = [](int x, int y) {
        return TgaPixel{{uint8_t(40 * x), uint8_t(60 * y), uint8_t(7 + x + y), uint8_t(200 + y)}};
    };
    for (int bits : {24, 32}) {
        SCOPED_TRACE(bits);
        TempDir dir;
        Read topDown(dir.write("top.bmp", pictureBmp(3, 4, bits, true, picture)));
        Read bottomUp(dir.write("bottom.bmp", pictureBmp(3, 4, bits, false, picture)));
        ASSERT_EQ(topDown.result, 1) << topDown.console;
        EXPECT_EQ(topDown.console, "");
        EXPECT_EQ(topDown.image.height, 4);
        EXPECT_EQ(topDown.pixels(), bottomUp.pixels());
        ASSERT_EQ(topDown.pixels().size(), size_t(3 * 4 * bits / 8));
        EXPECT_EQ(uint8_t(topDown.pixels()[3 * bits / 8 + 1]), 60) << "row 1 second, as drawn";
    }
}

// A Huffman table holds at most 256 codes; one that claims more would have the decoder write past
// its tables, so the file is refused, wherever the table stands: in the header, after a table
// that fits, or between the scans of a progressive file. So is a scan that decodes with a table
// no segment defined, which the decoder would read from memory it never set.
TEST(TgaReader, RefusesAJpegWhoseHuffmanTablesAreUnsound) {
    auto table = [](int codes) {
        std::string counts(16, '\0');
        counts[14] = char(codes - 255);
        counts[15] = char(255);
        if (codes <= 255) counts = std::string(15, '\0') + char(codes);
        return "\x00" + counts + std::string(size_t(codes), '\x01');
    };
    auto segment = [](const std::string& tables) {
        size_t length = tables.size() + 2;
        return "\xFF\xC4" + bytesOf({int(length >> 8), int(length & 0xFF)}) + tables;
    };
    const std::string start = "\xFF\xD8", end = "\xFF\xD9";
    // One component, DC table 0 and AC table 0, the whole spectrum; then coded data.
    const std::string scan =
        "\xFF\xDA" + bytesOf({0, 8, 1, 1, 0x00, 0, 63, 0}) + "\x12\xFF\x00\x34";
    auto acTable = [&](int codes) { return "\x10" + table(codes).substr(1); };
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        {"300 codes", start + segment(table(300)) + end},
        {"after a table that fits", start + segment(table(12) + table(270)) + end},
        {"between scans",
         start + segment(table(12) + acTable(4)) + scan + segment(table(257)) + end},
        {"a scan without its AC table", start + segment(table(12)) + scan + end},
        {"a scan with a table defined after it",
         start + scan + segment(table(12) + acTable(4)) + end},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::string path = dir.write("map.jpg", c.file);
        Read read(path);
        EXPECT_EQ(read.result, 0);
        EXPECT_EQ(read.console, "Unsupported image data - " + path + "\n");
    }
}

TEST(TgaReader, SkipsAColourMapBeforeTruecolourPixels) {
    std::string file = makeTga(2, 24, 1, 1, "ID" + std::string(2 * 3, 'm') + bytesOf({1, 2, 3}), 2);
    file[1] = 1;  // colour-map type
    file[5] = 2;  // colour-map length: two entries
    file[7] = 24; // of three bytes each
    std::string console;
    int result;
    EXPECT_EQ(readTgaBytes(file, 1, console, result), bytesOf({3, 2, 1}));
}

TEST(TgaReader, RefusesWithItsMessageAndTheCheckerboard) {
    struct Refused {
        const char* name;
        std::string file;
        unsigned flags;
        const char* message;
    } cases[] = {
        {"colour-mapped", makeTga(1, 8, 2, 2, std::string(4, '\0')), 1,
         "8-bit colour no longer supported"},
        {"run-length colour-mapped", makeTga(9, 8, 2, 2, ""), 1,
         "8-bit colour no longer supported"},
        {"16-bit raw", makeTga(2, 16, 2, 2, std::string(8, '\0')), 1, "Unsupported RGB format"},
        {"16-bit run-length", makeTga(10, 16, 2, 2, ""), 1, "Unsupported compressed RGB format"},
        {"greyscale without a use", makeTga(3, 8, 2, 2, std::string(4, '\0')), 1,
         "Must be LUMINANCE or ALPHA greyscale"},
        {"type 0", makeTga(0, 24, 2, 2, ""), 1, "Unsupported image type"},
        {"type 11", makeTga(11, 8, 2, 2, ""), 1, "Unsupported image type"},
        {"header cut short", makeTga(2, 24, 2, 2, "").substr(0, 2), 1, "Unsupported image type"},
        {"empty file", "", 1, "Empty image file"},
        {"width 0", makeTga(2, 24, 0, 2, ""), 1, "Bad image size"},
        {"height above 32767", makeTga(2, 32, 2, 40000, ""), 1, "Bad image size"},
        {"65535 x 65535", makeTga(10, 32, 65535, 65535, ""), 1, "Bad image size"},
        {"greyscale under 8 bits", makeTga(3, 4, 2, 2, ""), TEX_LUMINANCE, "Bad image size"},
        {"GIF cut before its image", gifHeader(3, 2, kGifPalette), 1, "Unsupported image data"},
        {"GIF without an image", gifHeader(2760, 7700, kGifPalette) + gifTransparency(1) + ';', 1,
         "Unsupported image data"},
        {"GIF without a colour table",
         "GIF89a" + gifShort(3) + gifShort(2) + std::string(3, '\0') + gifFrame(3, 2, kGifIndices) +
             ';',
         1, "Unsupported image data"},
        {"GIF frame past the screen",
         gifHeader(2, 2, kGifPalette) + gifFrame(3, 2, kGifIndices) + ';', 1,
         "Unsupported image data"},
        {"GIF of width 0", makeGif(0, 2, kGifPalette, ""), 1, "Unsupported image data"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::string path = dir.write("image.tga", c.file);
        Read read(path, c.flags);
        EXPECT_EQ(read.result, 0);
        EXPECT_EQ(read.console, std::string(c.message) + " - " + path + "\n");
        EXPECT_EQ(read.image.width, 128);
        EXPECT_EQ(read.image.imageType, 3);
        EXPECT_EQ(read.pixels().size(), 128u * 128u) << "the checkerboard's own pixels";
    }
}

// Pipes, devices and folders could block start-up or fail oddly, so only regular files are read.
TEST(TgaReader, FindsOnlyRegularFiles) {
    TempDir dir;
    mkdir(dir.file("folder.tga").c_str(), 0755);
    mkfifo(dir.file("pipe.tga").c_str(), 0644);
    for (std::string path : {std::string(""), dir.file("missing.tga"), dir.file("folder.tga"),
                             dir.file("pipe.tga"), std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        Read read(path);
        EXPECT_EQ(read.result, 0);
        EXPECT_EQ(read.console, "File not found - " + path + "\n");
    }
}

TEST(TgaReader, TakesABackslashAsTheDirectorySeparator) {
    TempDir dir;
    mkdir(dir.file("tex").c_str(), 0755);
    dir.write("tex/hull.tga", makeTga(2, 24, 1, 1, bytesOf({1, 2, 3})));
    Read read(dir.path + "\\tex\\hull.tga");
    EXPECT_EQ(read.result, 1);
    Read missing(dir.path + "\\tex\\none.tga");
    EXPECT_EQ(missing.console, "File not found - " + dir.path + "\\tex\\none.tga\n");
}

// Models made on Windows name HULL.TGA for hull.tga; the first match in name order is taken.
TEST(TgaReader, FindsANameThatMatchesOnlyIgnoringCase) {
    TempDir dir;
    mkdir(dir.file("tex").c_str(), 0755);
    dir.write("tex/hull.tga", makeTga(2, 24, 1, 1, bytesOf({1, 2, 3})));
    dir.write("tex/B.TGA", makeTga(2, 24, 1, 1, bytesOf({4, 5, 6})));
    dir.write("tex/b.tga", makeTga(2, 24, 1, 1, bytesOf({7, 8, 9})));
    struct Case {
        std::string name, pixels;
    } cases[] = {
        {"\\tex\\HULL.TGA", bytesOf({3, 2, 1})},
        {"/tex/Hull.tga", bytesOf({3, 2, 1})},
        {"/tex/b.tga", bytesOf({9, 8, 7})},
        {"/tex/b.Tga", bytesOf({6, 5, 4})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Read read(dir.path + c.name);
        EXPECT_EQ(read.result, 1);
        EXPECT_EQ(read.pixels(), c.pixels);
    }
    Read missing(dir.path + "/tex/NONE.tga");
    EXPECT_EQ(missing.console, "File not found - " + dir.path + "/tex/NONE.tga\n");
}

TEST(TgaReader, CheckerboardHas16PixelSquaresWhiteFirst) {
    TgaImage image{};
    makeCheckerImage(image);
    EXPECT_EQ(image.imageSize, 16384);
    EXPECT_EQ(image.bytesPerPixel, 1);
    ASSERT_NE(image.pixels, nullptr);
    auto at = [&](int row, int column) { return image.pixels[row * 128 + column]; };
    EXPECT_EQ(at(0, 0), 255);
    EXPECT_EQ(at(0, 15), 255);
    EXPECT_EQ(at(0, 16), 0);
    EXPECT_EQ(at(16, 0), 0);
    EXPECT_EQ(at(16, 16), 255);
    EXPECT_EQ(at(127, 127), 255);
    releaseImage(image);
}

// Every truncation of a run-length and of a raw file reads without fault, and every byte is
// either what the whole file gives there or, not supplied, zero.
TEST(TgaReader, EveryPrefixReadsCleanly) {
    const std::string files[] = {
        makeTga(10, 32, 3, 2,
                bytesOf({0x82, 1, 2, 3, 4, 0x02, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16})),
        makeTga(2, 24, 2, 2, "I" + bytesOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), 1),
    };
    for (const std::string& file : files)
        for (size_t cut = 0; cut <= file.size(); ++cut) {
            std::string console;
            int result;
            std::string pixels = readTgaBytes(file.substr(0, cut), 1, console, result);
            if (cut < 18) continue;
            ASSERT_EQ(result, 1) << cut;
            std::string whole = readTgaBytes(file, 1, console, result);
            ASSERT_EQ(pixels.size(), whole.size());
            for (size_t i = 0; i < pixels.size(); ++i)
                ASSERT_TRUE(pixels[i] == whole[i] || pixels[i] == 0)
                    << "cut " << cut << " byte " << i;
        }
}

// Every truncation of a GIF (under six bytes it is none) is refused as image data or decodes to
// the whole file's format and size. The decoder reads the missing bytes as zeros, so what it
// makes of a raster cut short is its own; once the raster is whole, so are the pixels.
TEST(TgaReader, EveryPrefixOfAGifReadsCleanlyOrIsRefused) {
    const std::string file = makeGif(3, 2, kGifPalette, kGifIndices, 2);
    const size_t rasterEnd = file.size() - 2; // the terminator block and the trailer follow
    std::string console;
    int result;
    const std::string whole = readTgaBytes(file, 1, console, result);
    for (size_t cut = 6; cut < file.size(); ++cut) {
        SCOPED_TRACE(cut);
        std::string pixels = readTgaBytes(file.substr(0, cut), 1, console, result);
        if (result == 0) {
            EXPECT_EQ(console.substr(0, 25), "Unsupported image data - ");
            continue;
        }
        EXPECT_EQ(pixels.size(), whole.size());
        if (cut >= rasterEnd) {
            EXPECT_TRUE(pixels == whole) << "pixels differ";
        }
    }
}

// Real files from image-library test suites, with the pixels their manifest lists.
TEST(TgaReader, RealFilesLoadOrAreRefusedWithTheirMessage) {
    const std::string folder = std::string(BRONTAVEL_FIXTURES) + "/tga/";
    std::ifstream manifest(folder + "manifest.tsv");
    if (!manifest) GTEST_SKIP() << "no " << folder << " in this clone: real TGA files not tested";
    std::string row;
    std::getline(manifest, row);
    int files = 0;
    while (std::getline(manifest, row)) {
        std::istringstream fields(row);
        std::string name, type, bpp, width, height, id, map, descriptor, expect, detail;
        std::getline(fields, name, '\t');
        for (std::string* f : {&type, &bpp, &width, &height, &id, &map, &descriptor, &expect})
            std::getline(fields, *f, '\t');
        std::getline(fields, detail);
        SCOPED_TRACE(name);
        Read read(folder + name);
        if (expect == "pixels") {
            EXPECT_EQ(read.result, 1);
            EXPECT_EQ(read.console, "");
            EXPECT_TRUE(read.pixels() == readFile(folder + detail)) << "pixels differ";
        } else {
            EXPECT_EQ(read.result, 0);
            EXPECT_EQ(read.console, detail + " - " + folder + name + "\n");
        }
        ++files;
    }
    EXPECT_GT(files, 40);
}

// The decoder looks each pixel up in a table of 256 of which it reads only the entries the file
// holds (by its own count: after an OS/2 header, four fewer than the room before the pixels); a
// file with no room for a palette, or a pixel past the entries read, would take its colours from
// memory never set, and only such a file is refused.
TEST(TgaReader, RefusesAPalettedBmpWhosePixelsIndexPastItsPalette) {
    auto le16 = [](int v) { return bytesOf({v & 255, v >> 8 & 255}); };
    auto le32 = [](uint32_t v) {
        return bytesOf({int(v & 255), int(v >> 8 & 255), int(v >> 16 & 255), int(v >> 24)});
    };
    // A grey palette of `entries` (of four bytes, or three after the OS/2 header), then the rows.
    auto file = [&](bool os2, int bits, int width, int height, int entries,
                    std::initializer_list<int> rows) {
        std::string header = os2 ? le32(12) + le16(width) + le16(height) + le16(1) + le16(bits)
                                 : le32(40) + le32(width) + le32(height) + le16(1) + le16(bits) +
                                       std::string(24, '\0');
        std::string palette;
        for (int e = 0; e < entries + (os2 ? 4 : 0); ++e)
            palette +=
                os2 ? bytesOf({e * 20, e * 20, e * 20}) : bytesOf({e * 20, e * 20, e * 20, 0});
        uint32_t offset = uint32_t(14 + header.size() + palette.size());
        return "BM" + le32(0) + le32(0) + le32(offset) + header + palette + bytesOf(rows);
    };
    // One row of eight 1-bit pixels at the offset the file header gives.
    auto atOffset = [&](uint32_t offset, const std::string& palette) {
        return "BM" + le32(0) + le32(0) + le32(offset) + le32(40) + le32(8) + le32(1) +
               bytesOf({1, 0, 1, 0}) + std::string(24, '\0') + palette + bytesOf({0xAA, 0, 0, 0});
    };
    const struct {
        const char* name;
        std::string bytes;
        int result;
    } cases[] = {
        {"pixels before the end of the headers", atOffset(50, ""), 0},
        {"1 bit, two entries", atOffset(62, bytesOf({0, 0, 0, 0, 255, 255, 255, 0})), 1},
        {"1 bit, one entry and pixels of 0", file(false, 1, 8, 1, 1, {0x00, 0, 0, 0}), 1},
        {"1 bit, one entry and a pixel of 1", file(false, 1, 8, 1, 1, {0x01, 0, 0, 0}), 0},
        {"4 bits, indices within 3 entries", file(false, 4, 4, 1, 3, {0x01, 0x20, 0, 0}), 1},
        {"4 bits, an index past 3 entries", file(false, 4, 4, 1, 3, {0x01, 0x23, 0, 0}), 0},
        {"4 bits, past the row's width", file(false, 4, 1, 1, 3, {0x0F, 0, 0, 0}), 1},
        {"8 bits, within 2 entries", file(false, 8, 3, 1, 2, {1, 0, 1, 0}), 1},
        {"8 bits, past 2 entries", file(false, 8, 3, 1, 2, {1, 0, 2, 0}), 0},
        {"8 bits, in the row's padding", file(false, 8, 3, 1, 2, {1, 0, 1, 9}), 1},
        {"8 bits, the rows the file ends before", file(false, 8, 3, 2, 2, {1, 0, 1, 0}), 1},
        {"OS/2, 4 bits, within 3 entries", file(true, 4, 2, 1, 3, {0x12, 0, 0, 0}), 1},
        {"OS/2, 4 bits, past 3 entries", file(true, 4, 2, 1, 3, {0x13, 0, 0, 0}), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::string path = dir.write("map.bmp", c.bytes);
        Read read(path);
        EXPECT_EQ(read.result, c.result);
        EXPECT_EQ(read.console, c.result ? "" : "Unsupported image data - " + path + "\n");
    }
}
