// The one way in for a colour map: the viewer's check and the glTF writer's embedding take their
// verdict from the same walk of the same bytes, and a map handed over as bytes is the map its file
// is.
#include "../../gltf/gltf.h"
#include "../../texture/tga.h"
#include "../../tools/writers/file_bytes.h"
#include "../../tools/writers/gif_writer.h"
#include "../../tools/writers/png_writer.h"
#include "../../tools/writers/tga_writer.h"
#include "../fixtures.h"
#include "image_read.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <stb_image_write.h>

namespace {

void appendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
}

// A 4 x 4 picture with a colour of its own in every pixel.
std::string rgbPixels() {
    std::string pixels;
    for (int i = 0; i < 16; ++i)
        pixels += bytesOf({15 * i, 255 - 9 * i, 40 + 3 * i});
    return pixels;
}

std::string jpegFile() {
    std::string jpeg, pixels = rgbPixels();
    stbi_write_jpg_to_func(appendBytes, &jpeg, 4, 4, 3, pixels.data(), 90);
    return jpeg;
}

std::string pngFile() {
    return makePng(4, 4, 3, rgbPixels());
}

// The PNG with its image data split, an empty chunk before each half.
std::string pngWithEmptyImageData() {
    std::string data = pngImageData(rgbPixels(), 4, 4, 3);
    return pngSignature() + pngHeader(4, 4, 2) + pngChunk("IDAT", "") +
           pngChunk("IDAT", data.substr(0, 7)) + pngChunk("IDAT", "") +
           pngChunk("IDAT", data.substr(7)) + pngChunk("IEND", "");
}

// The PNG with its image data chunk's length one byte more than the file holds.
std::string pngWithAChunkPastTheEnd() {
    std::string png = pngFile();
    size_t idat = png.find("IDAT") - 4;
    png[idat + 3] = char(uint8_t(png[idat + 3]) + 200);
    return png;
}

std::string gifScreenLargerThanItsImage() {
    std::string palette = bytesOf({0, 0, 0, 255, 255, 255, 200, 0, 0, 0, 0, 200});
    return gifHeader(9, 7, palette) + gifFrame(2, 2, bytesOf({0, 1, 2, 3})) + ";";
}

// What one colour map comes to, by the viewer's check and by the glTF writer's embedding.
struct Verdicts {
    bool viewerRead;
    std::string viewerConsole;
    bool embedded;
    std::string embeddingConsole;
};

Verdicts verdictsOn(const std::string& path) {
    Read read(path);
    EmbeddedImages images;
    Report report;
    ColourMap map = embedColourMap(ColourMapSource{path.c_str()}, images, report);
    return Verdicts{read.result == 1, read.console, map.gltfImage != 0, reportText(report)};
}

} // namespace

// The cases where two walks of the same format once disagreed, or where the check and the writer
// each looked at the file on their own.
TEST(ImageIntake, TheViewerAndTheGltfWriterGiveOneVerdictOnCraftedBytes) {
    std::string jpeg = jpegFile(), png = pngFile();
    const struct {
        const char* name;
        const char* file;
        std::string bytes;
        bool read;
    } cases[] = {
        // The decoder knows no lone 0x01 marker before its frame, and refuses the file there.
        {"0x01 before the frame", "map.jpg", jpeg.substr(0, 2) + "\xFF\x01" + jpeg.substr(2),
         false},
        // The decoder stops at the end chunk without reading its check value.
        {"IEND without its CRC", "map.png", png.substr(0, png.size() - 4), true},
        {"an empty IDAT", "map.png", pngWithEmptyImageData(), true},
        {"a chunk past the end", "map.png", pngWithAChunkPastTheEnd(), false},
        {"a GIF screen larger than its image", "map.gif", gifScreenLargerThanItsImage(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::string path = dir.write(c.file, c.bytes);
        Verdicts verdicts = verdictsOn(path);
        EXPECT_EQ(verdicts.viewerRead, c.read) << verdicts.viewerConsole;
        EXPECT_EQ(verdicts.embedded, c.read) << verdicts.embeddingConsole;
        EXPECT_EQ(verdicts.viewerConsole, verdicts.embeddingConsole);
        EXPECT_EQ(verdicts.viewerConsole,
                  c.read ? std::string() : "Unsupported image data - " + path + "\n");
    }
}

// A PNG cut inside its end chunk's check value still decodes, but is no whole PNG to keep as it
// stands: its rows go in as a PNG made of them.
TEST(ImageIntake, APngCutInItsEndChunkGoesInAsItsRows) {
    TempDir dir;
    std::string png = pngFile();
    std::string path = dir.write("map.png", png.substr(0, png.size() - 4));
    EmbeddedImages images;
    Report report;
    embedColourMap(ColourMapSource{path.c_str()}, images, report);
    ASSERT_TRUE(encodeImages(images));
    ASSERT_EQ(images.images.size(), 1u);
    EXPECT_EQ(images.images[0].mimeType, "image/png");
    EXPECT_NE(std::string(images.images[0].bytes.begin(), images.images[0].bytes.end()),
              png.substr(0, png.size() - 4));
    int width = 0, height = 0, channels = 0;
    EXPECT_NE(stbi_info_from_memory(images.images[0].bytes.data(),
                                    int(images.images[0].bytes.size()), &width, &height, &channels),
              0);
    EXPECT_EQ(width, 4);
}

// A map held inside a model file is handed over as its bytes: it decodes to the pixels its file
// decodes to, is refused as its file is, and goes into a glTF file as the same image.
TEST(ImageIntake, AMapGivenAsBytesIsTheMapItsFileIs) {
    const struct {
        const char* name;
        const char* file;
        std::string bytes;
    } cases[] = {
        {"TGA", "map.tga", makeTga(2, 24, 4, 4, rgbPixels())},
        {"PNG", "map.png", pngFile()},
        {"JPEG", "map.jpg", jpegFile()},
        {"GIF", "map.gif", gifScreenLargerThanItsImage()},
        {"a PNG with empty image data", "map.png", pngWithEmptyImageData()},
        {"refused", "map.png", pngWithAChunkPastTheEnd()},
        {"empty", "map.tga", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::string path = dir.write(c.file, c.bytes);
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(c.bytes.data());
        Read fromFile(path);
        TgaImage image{};
        int read = decodeImage(bytes, c.bytes.size(), image, TEX_COLOUR_MAP);
        EXPECT_EQ(read, fromFile.result);
        EXPECT_EQ(image.refusal, fromFile.image.refusal);
        EXPECT_EQ(image.format, fromFile.image.format);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(image.pixels), size_t(image.imageSize)),
                  fromFile.pixels());
        releaseImage(image);

        EmbeddedImages ofFile, ofBytes;
        Report fileReport, bytesReport;
        ColourMap fileMap = embedColourMap(ColourMapSource{path.c_str()}, ofFile, fileReport);
        ColourMap bytesMap = embedColourMap(ColourMapSource{path.c_str(), bytes, c.bytes.size()},
                                            ofBytes, bytesReport);
        EXPECT_EQ(bytesMap.gltfImage, fileMap.gltfImage);
        EXPECT_EQ(bytesMap.hasAlpha, fileMap.hasAlpha);
        EXPECT_EQ(reportText(bytesReport), reportText(fileReport));
        ASSERT_TRUE(encodeImages(ofFile) && encodeImages(ofBytes));
        ASSERT_EQ(ofBytes.images.size(), ofFile.images.size());
        for (size_t i = 0; i < ofFile.images.size(); ++i) {
            EXPECT_EQ(ofBytes.images[i].mimeType, ofFile.images[i].mimeType);
            EXPECT_EQ(ofBytes.images[i].bytes, ofFile.images[i].bytes);
        }
    }
}

// A map that several materials name is read once: once read, the file may go, and every later
// material still finds it, or still hears why it was refused.
TEST(ImageIntake, AMapSeveralMaterialsNameIsReadOnce) {
    const struct {
        const char* name;
        std::string bytes;
        bool read;
    } cases[] = {
        {"read", pngFile(), true},
        {"refused", pngWithAChunkPastTheEnd(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::string path = dir.write("map.png", c.bytes);
        EmbeddedImages images;
        Report first, second;
        ColourMap firstMap = embedColourMap(ColourMapSource{path.c_str()}, images, first);
        ASSERT_EQ(remove(path.c_str()), 0);
        ColourMap secondMap = embedColourMap(ColourMapSource{path.c_str()}, images, second);
        EXPECT_EQ(secondMap.gltfImage, firstMap.gltfImage);
        EXPECT_EQ(firstMap.gltfImage != 0, c.read);
        EXPECT_EQ(reportText(second), reportText(first));
    }
}
