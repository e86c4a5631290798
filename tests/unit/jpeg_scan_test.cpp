// A JPEG whose scan data ends at a marker while the decoder's reader still wants bits: refused
// before the decoder runs, since its reader would take bits it never held and shift past its
// buffer. So is one that would show a block no scan has written, which the decoder leaves as its
// allocator left it. The cases are made from a file stb_image_write writes, its scans replaced.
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

// In colour, so the first block the decoder reads is luminance, with the standard tables the
// writer uses; at this quality the chroma is halved both ways, so a unit of 16 x 16 holds four
// luminance blocks (component 1) and one of each chroma (2 and 3).
std::string writtenJpeg(int side = 16) {
    std::string pixels, jpeg;
    for (int i = 0; i < side * side; ++i)
        pixels += bytesOf({7 * i & 255, 255 - i, 3 * i & 255});
    stbi_write_jpg_to_func(appendBytes, &jpeg, side, side, 3, pixels.data(), 90);
    return jpeg;
}

// The file up to its scan's coded data, then `data` and the end of the image.
std::string withScanData(const std::string& jpeg, const std::string& data) {
    size_t scan = jpeg.find("\xFF\xDA");
    size_t length = size_t(uint8_t(jpeg[scan + 2])) << 8 | uint8_t(jpeg[scan + 3]);
    return jpeg.substr(0, scan + 2 + length) + data + "\xFF\xD9";
}

// The file up to its scan (its frame and tables), then `segments` and the end of the image.
std::string withScans(const std::string& jpeg, const std::string& segments) {
    return jpeg.substr(0, jpeg.find("\xFF\xDA")) + segments + "\xFF\xD9";
}

// The same frame made progressive.
std::string progressive(std::string jpeg) {
    jpeg[jpeg.find("\xFF\xC0") + 1] = '\xC2';
    return jpeg;
}

// A scan of the components named, each with the tables of its kind, over the coefficients from
// `start` to `end`, refining at bit `high` when it is not 0; then `zeros` bytes of data, which the
// writer's tables read as coefficients of one bit (chroma AC: as ends of block), never a marker.
std::string scan(std::initializer_list<int> components, int start, int end, int high,
                 size_t zeros) {
    std::string header =
        bytesOf({0xFF, 0xDA, 0, 6 + 2 * int(components.size()), int(components.size())});
    for (int id : components)
        header += bytesOf({id, id == 1 ? 0x00 : 0x11});
    return header + bytesOf({start, end, high << 4}) + std::string(zeros, '\0');
}

// The same bytes decoded from memory, as a map held inside a model file is.
struct Held {
    TgaImage image{};
    int result;
    explicit Held(const std::string& bytes) {
        result = decodeImage(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                             image, 1);
    }
    ~Held() { releaseImage(image); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    std::string pixels() const {
        return std::string(reinterpret_cast<char*>(image.pixels), size_t(image.imageSize));
    }
};

// A restart interval of `units` units before the file's scan.
std::string withInterval(const std::string& jpeg, int units) {
    size_t at = jpeg.find("\xFF\xDA");
    return jpeg.substr(0, at) + bytesOf({0xFF, 0xDD, 0, 4, units >> 8, units & 0xFF}) +
           jpeg.substr(at);
}

// The file, then a second frame of `width` x `height` whose components are the first
// `components` of the file's, and the end of the image.
std::string withSecondFrame(const std::string& jpeg, int width, int height, int components) {
    std::string frame = bytesOf({0xFF, 0xC0, 0, 8 + 3 * components, 8, height >> 8, height & 0xFF,
                                 width >> 8, width & 0xFF, components});
    for (int id = 1; id <= components; ++id)
        frame += bytesOf({id, id == 1 ? 0x22 : 0x11, id == 1 ? 0 : 1});
    return jpeg.substr(0, jpeg.size() - 2) + frame + "\xFF\xD9";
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

// 32 x 32 is four units. The decoder clears none of the memory it decodes into: a block no scan it
// decodes writes (no scan at all, a scan of one component, an interval that ends without its
// restart marker and so ends the scan) shows whatever memory held, and a progressive refinement
// of a block no first DC scan cleared takes its bits by such memory. Every such file is refused,
// and every file whose blocks are all written decodes as it did, from a file and from memory
// alike. The decoder refuses a file at a second frame, after decoding the scans before it with
// the first: those are replayed with the first frame's components and size, whatever the second
// claims.
TEST(JpegScan, RefusesAPictureWithBlocksNoScanWrites) {
    const std::string jpeg = writtenJpeg(32);
    const std::string all = scan({1, 2, 3}, 0, 63, 0, 600);
    const std::string allDc = scan({1, 2, 3}, 0, 0, 0, 64);
    const struct {
        const char* name;
        std::string file;
        int result;
    } cases[] = {
        {"as written", jpeg, 1},
        {"an interval as long as the scan", withInterval(jpeg, 4), 1},
        {"no scan", withScans(jpeg, ""), 0},
        {"an interval of one unit and no restart marker", withScans(withInterval(jpeg, 1), all), 0},
        {"the luminance alone", withScans(jpeg, scan({1}, 0, 63, 0, 600)), 0},
        {"each component in a scan of its own",
         withScans(jpeg,
                   scan({1}, 0, 63, 0, 600) + scan({2}, 0, 63, 0, 100) + scan({3}, 0, 63, 0, 100)),
         1},
        {"progressive: the DC of every component", withScans(progressive(jpeg), allDc), 1},
        {"progressive: the DC of the luminance alone",
         withScans(progressive(jpeg), scan({1}, 0, 0, 0, 64)), 0},
        {"progressive: a refinement after the DC",
         withScans(progressive(jpeg), allDc + scan({1}, 1, 63, 1, 600)), 1},
        {"progressive: a refinement before the DC",
         withScans(progressive(jpeg), scan({1}, 1, 63, 1, 600) + allDc), 0},
        {"a second frame of one component", withSecondFrame(jpeg, 32, 32, 1), 0},
        {"a second frame of 65535 x 65535", withSecondFrame(jpeg, 65535, 65535, 3), 0},
    };
    TempDir dir;
    Read written(dir.write("written.jpg", jpeg));
    ASSERT_EQ(written.result, 1) << written.console;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = dir.write(std::string(c.name) + ".jpg", c.file);
        Read read(path);
        EXPECT_EQ(read.result, c.result);
        EXPECT_EQ(read.console, c.result ? "" : "Unsupported image data - " + path + "\n");
        EXPECT_EQ(read.image.width, c.result ? 32 : 128);
        Held held(c.file);
        EXPECT_EQ(held.result, read.result);
        EXPECT_TRUE(held.pixels() == read.pixels()) << "the same bytes, held in memory";
    }
    Read interval(dir.write("interval.jpg", withInterval(jpeg, 4)));
    EXPECT_TRUE(interval.pixels() == written.pixels())
        << "an interval that never ends changes nothing";
}
