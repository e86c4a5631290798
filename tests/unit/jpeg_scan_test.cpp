// A JPEG whose scan data ends at a marker while the decoder's reader still wants bits: refused
// before the decoder runs, since its reader would take bits it never held and shift past its
// buffer. The case is made from a file stb_image_write writes, its scan's data replaced.
#include "../../tools/writers/file_bytes.h"
#include "../fixtures.h"
#include "image_read.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>
#include <sys/stat.h>

namespace {

void appendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
}

// 16 x 16 in colour, so the first block the decoder reads is luminance, with the standard tables
// the writer uses.
std::string writtenJpeg() {
    std::string pixels, jpeg;
    for (int i = 0; i < 16 * 16; ++i)
        pixels += bytesOf({7 * i & 255, 255 - i, 3 * i & 255});
    stbi_write_jpg_to_func(appendBytes, &jpeg, 16, 16, 3, pixels.data(), 90);
    return jpeg;
}

// The file up to its scan's coded data, then `data` and the end of the image.
std::string withScanData(const std::string& jpeg, const std::string& data) {
    size_t scan = jpeg.find("\xFF\xDA");
    size_t length = size_t(uint8_t(jpeg[scan + 2])) << 8 | uint8_t(jpeg[scan + 3]);
    return jpeg.substr(0, scan + 2 + length) + data + "\xFF\xD9";
}

} // namespace

// Four bytes of data: DC category 0 ("00"), two coefficients of one bit ("00x") and two of two
// ("01xx"), 16 bits so far, then the 16-bit code of a coefficient of 9 bits (of 10 with 0x83),
// with the 0xFF of its first byte stuffed. The reader holds exactly the code when it is read; the
// magnitude's bits would come from the end marker, and the reader takes them anyway.
TEST(JpegScan, RefusesDataThatEndsBeforeTheBitsItsLastCodeNeeds) {
    const std::string jpeg = writtenJpeg();
    const struct {
        const char* name;
        std::string file;
        int result;
    } cases[] = {
        {"as written", jpeg, 1},
        {"a magnitude of 9 bits past the end",
         withScanData(jpeg, bytesOf({0x00, 0x44, 0xFF, 0x00, 0x82})), 0},
        {"a magnitude of 10 bits past the end",
         withScanData(jpeg, bytesOf({0x00, 0x44, 0xFF, 0x00, 0x83})), 0},
        {"a byte more: the bits are there",
         withScanData(jpeg, bytesOf({0x00, 0x44, 0xFF, 0x00, 0x82, 0x00})), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::string path = dir.write("map.jpg", c.file);
        Read read(path);
        EXPECT_EQ(read.result, c.result);
        EXPECT_EQ(read.console, c.result ? "" : "Unsupported image data - " + path + "\n");
        EXPECT_EQ(read.image.width, c.result ? 16 : 128);
    }
}

// The file the image fuzzer found, with its mutated tables and a scan of 14 bytes for 512 x 512.
TEST(JpegScan, RefusesTheFuzzersJpegWhoseTablesDrainItsScan) {
    const std::string path = std::string(BRONTAVEL_FIXTURES) + "/hostile/jpeg-huffman-shift.jpg";
    struct stat status;
    if (stat(path.c_str(), &status) != 0)
        GTEST_SKIP() << "no " << path << " in this clone: the fuzzer's JPEG not tested";
    Read read(path);
    EXPECT_EQ(read.result, 0);
    EXPECT_EQ(read.console, "Unsupported image data - " + path + "\n");
    EXPECT_EQ(read.pixels().size(), 128u * 128u) << "the checkerboard's own pixels";
}
