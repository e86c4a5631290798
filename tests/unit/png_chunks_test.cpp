// A PNG's chunks walked before the decoder sees them: empty image data left out, a chunk that runs
// past the end of the file refused.
#include "../../tools/writers/file_bytes.h"
#include "../../tools/writers/png_writer.h"
#include "../fixtures.h"
#include "image_read.h"

#include <gtest/gtest.h>

namespace {

// A 3 x 2 picture, top row first, and its image data in two halves.
const std::string kPixels =
    bytesOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
const std::string kData = pngImageData(kPixels, 3, 2, 3);
const std::string kStart = pngSignature() + pngHeader(3, 2, 2);
const std::string kEnd = pngChunk("IEND", "");

std::string dataChunk(const std::string& data) {
    return pngChunk("IDAT", data);
}

const std::string kFirstHalf = dataChunk(kData.substr(0, 9)),
                  kSecondHalf = dataChunk(kData.substr(9));
const std::string kEmpty = dataChunk("");

} // namespace

// An empty IDAT is legal and carries nothing, wherever it stands among the others.
TEST(PngChunks, ReadsAPngWithEmptyImageDataAsItsTwinWithout) {
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        {"one chunk", kStart + dataChunk(kData) + kEnd},
        {"empty first", kStart + kEmpty + dataChunk(kData) + kEnd},
        {"empty between halves", kStart + kFirstHalf + kEmpty + kSecondHalf + kEnd},
        {"empty everywhere",
         kStart + kEmpty + kEmpty + kFirstHalf + kEmpty + kSecondHalf + kEmpty + kEnd},
        {"other chunks beside", kStart + pngChunk("tEXt", std::string("Comment\0x", 9)) + kEmpty +
                                    dataChunk(kData) + pngChunk("tIME", std::string(7, '\1')) +
                                    kEnd},
        {"bytes after the end", kStart + kEmpty + dataChunk(kData) + kEnd + "trailing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        Read read(dir.write("map.png", c.file));
        EXPECT_EQ(read.result, 1);
        EXPECT_EQ(read.console, "");
        EXPECT_EQ(read.image.format, PixelFormat::rgb);
        EXPECT_EQ(read.pixels(), kPixels);
    }
}

TEST(PngChunks, RefusesAChunkThatRunsPastTheFileAndImageDataThatIsOnlyEmpty) {
    std::string longer = kStart + dataChunk(kData) + kEnd;
    longer[kStart.size() + 3] = char(kData.size() + 1); // the IDAT's length, one byte too many
    std::string huge = kStart + dataChunk(kData) + kEnd;
    huge[kStart.size()] = char(0x7F);
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        {"a length one past the data", longer},
        {"a length of 2 GB", huge},
        {"no end chunk", kStart + dataChunk(kData)},
        {"cut inside a chunk's header", kStart + dataChunk(kData) + kEnd.substr(0, 5)},
        {"only empty image data", kStart + kEmpty + kEnd},
        {"empty image data, then the end cut short", kStart + kEmpty + kEnd.substr(0, 7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::string path = dir.write("map.png", c.file);
        Read read(path);
        EXPECT_EQ(read.result, 0);
        EXPECT_EQ(read.console, "Unsupported image data - " + path + "\n");
        EXPECT_EQ(read.pixels().size(), 128u * 128u) << "the checkerboard's own pixels";
    }
}

// Every prefix of a file with empty image data first is refused, or, once its end chunk's header
// is there, read whole.
TEST(PngChunks, EveryPrefixIsRefusedOrReadWhole) {
    const std::string file = kStart + kEmpty + kFirstHalf + kEmpty + kSecondHalf + kEnd;
    for (size_t cut = 0; cut <= file.size(); ++cut) {
        SCOPED_TRACE(cut);
        TempDir dir;
        Read read(dir.write("map.png", file.substr(0, cut)));
        bool whole = cut >= file.size() - 4;
        EXPECT_EQ(read.result, whole ? 1 : 0);
        if (whole) {
            EXPECT_EQ(read.pixels(), kPixels);
        }
    }
}
