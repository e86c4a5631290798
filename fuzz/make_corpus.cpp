// Writes the fuzzers' seed inputs: the test fixtures' kinds of model and image file, made by the
// same code the tests use, and command lines. The sample model, the pillar and the real files are
// added by fuzz/run. Also the findings small enough to describe, which fuzz/run replays beside
// the ones kept as bytes in fuzz/regressions/.
//   make_corpus DIR    writes DIR/model/, DIR/tga/, DIR/scan/, DIR/ini/, DIR/cli/,
//                      DIR/gltf_read/ and DIR/findings/tga/
#include "../tools/writers/file_bytes.h"
#include "../tools/writers/gif_writer.h"
#include "../tools/writers/hostile_gifs.h"
#include "../tools/writers/ini_writer.h"
#include "../tools/writers/model_binary.h"
#include "../tools/writers/model_text.h"
#include "../tools/writers/png_writer.h"
#include "../tools/writers/tga_writer.h"

#include <cstdio>
#include <cstdlib>
#include <stb_image_write.h>
#include <sys/stat.h>

void writeGltfSeeds(const std::string& dir);

namespace {

void write(const std::string& path, const std::string& bytes) {
    if (writeFile(path, bytes)) return;
    perror(path.c_str());
    exit(1);
}

// The same models in the binary format: whole, with each kind of vertex extras, and with a
// damaged mesh.
void writeBinaryModels(const std::string& dir, const std::vector<FixtureMesh>& meshes,
                       const std::vector<FixtureMaterial>& materials,
                       const std::vector<FixtureJoint>& joints) {
    BinaryFixture model = binaryOf(meshes, materials, joints);
    write(dir + "/binary-plain.ms3d", binaryFile(model));
    for (int subVersion : {1, 2, 3}) {
        model.extras = binaryExtras(model, subVersion);
        write(dir + "/binary-extras-" + std::to_string(subVersion) + ".ms3d", binaryFile(model));
    }
    model.version = 3;
    model.framesPerSecond = 0;
    model.groups[1].triangles.push_back(40);
    model.triangles[0].vertices[2] = 99;
    write(dir + "/binary-damaged.ms3d", binaryFile(model));
}

void writeModels(const std::string& dir) {
    FixtureMesh triangle = triangleMesh(0);
    FixtureMaterial material = hullMaterial();
    int n = 0;
    for (const auto& layout : realLayouts())
        write(
            dir + "/layout-" + std::to_string(n++) + ".txt",
            modelText({triangle, squareMesh(0, 0, -1, 2, 0)}, {material, material}, layout.second));
    FixtureMaterial plain = material;
    plain.colourMap = "";
    FixtureMaterial longName = material;
    longName.colourMap = std::string(300, 'n') + ".tga";
    FixtureMesh unnamed = triangle;
    unnamed.name = "\"rubber top\"";
    unnamed.materialIndex = -1;
    write(dir + "/colour-maps.txt", modelText({triangle}, {plain, longName}));
    std::string meshesOnly = modelText({triangle}, {});
    write(dir + "/meshes-only.txt", meshesOnly.substr(0, meshesOnly.find("\nMaterials:")));
    write(dir + "/no-material.txt", modelText({unnamed}, {}));
    write(dir + "/empty-mesh.txt", modelText({FixtureMesh{}}, {material, material}));
    FixtureMesh jointed = squareMesh(0, 0, 0, 2, 0);
    jointed.joints = {0, 1, 2, -1};
    std::vector<FixtureJoint> joints = {
        {"root", "", {0, 1, 0}, {0, 0, 0.5f}, {{1, 0, 0, 0}, {10, 0, 2, 0}}, {}},
        {"arm", "root", {1, 0, 0}, {0.3f, 0, 0}, {}, {{1, 0, 0, 0}, {5, 0, 0, 3}, {30, 1, 2, 3}}},
        {"hand", "arm", {1, 0, 0}, {0, 0, 0}, {}, {}},
        {"stray", "nobody", {}, {}, {}, {{2, 0, 0, 1}, {1, 0, 0, 0}}}};
    write(dir + "/joints.txt", modelText({jointed, triangle}, {material}, {}, joints));
    // Files that open with their meshes, at once or after comments and blank lines.
    TextLayout headerless;
    headerless.header = "";
    write(dir + "/headerless.txt", modelText({jointed, triangle}, {material}, headerless, joints));
    headerless.header = "// MilkShape 3D ASCII\n\n// no frames\n \t\n";
    headerless.lineEnd = "\r\n";
    write(dir + "/headerless-after-comments.txt", modelText({triangle}, {material}, headerless));
    FixtureMesh creased = triangle;
    creased.normals = {{0, 0, 2}, {0, 0, 0}, {1, 0, 0}};
    creased.cornerNormals = {{0, 1, 5}};
    FixtureMaterial seeThrough = material;
    seeThrough.transparency = "0.5";
    write(dir + "/normals.txt", modelText({creased, jointed}, {seeThrough}, {}, joints));
    writeBinaryModels(dir, {jointed, triangle, unnamed}, {material, plain}, joints);
}

void writeTgas(const std::string& dir) {
    write(dir + "/raw24.tga", makeTga(2, 24, 2, 1, bytesOf({0x10, 0x20, 0x30, 0x40, 0x50, 0x60})));
    write(dir + "/raw32.tga", makeTga(2, 32, 2, 2, std::string(16, '\x40')));
    write(dir + "/rle32.tga",
          makeTga(10, 32, 3, 2,
                  bytesOf({0x82, 1, 2, 3, 4, 0x02, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16})));
    write(dir + "/rle24.tga", makeTga(10, 24, 2, 2, bytesOf({0x82, 1, 2, 3, 0x00, 4, 5, 6})));
    write(dir + "/grey.tga", makeTga(3, 8, 2, 2, bytesOf({1, 2, 3, 4})));
    write(dir + "/id-field.tga", makeTga(2, 24, 1, 1, "abc" + bytesOf({1, 2, 3}), 3));
    write(dir + "/colour-mapped.tga", makeTga(1, 8, 2, 2, std::string(4, '\0')));
    const std::string palette = bytesOf({200, 10, 20, 30, 180, 40, 50, 60, 220, 250, 250, 250});
    const std::string indices = bytesOf({0, 1, 2, 3, 2, 1});
    write(dir + "/opaque.gif", makeGif(3, 2, palette, indices));
    write(dir + "/transparent.gif", makeGif(3, 2, palette, indices, 1));
    const std::string pixels = bytesOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    write(dir + "/rgb.png", makePng(2, 2, 3, pixels));
    write(dir + "/rgba.png", makePng(3, 1, 4, pixels));
    write(dir + "/grey.png", makePng(4, 3, 1, pixels));
}

// The 54 bytes of a BMP's headers and no pixels.
std::string bmpHeaders(int32_t width, int32_t height, int bitsPerPixel) {
    auto le32 = [](uint32_t value) {
        return bytesOf(
            {int(value & 0xFF), int(value >> 8 & 0xFF), int(value >> 16 & 0xFF), int(value >> 24)});
    };
    return "BM" + le32(54) + le32(0) + le32(54) + le32(40) + le32(uint32_t(width)) +
           le32(uint32_t(height)) + gifShort(1) + gifShort(bitsPerPixel) + std::string(24, '\0');
}

void appendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
}

// A JPEG the writer makes, its scan's data then four bytes that end on a 16-bit AC code whose 9
// magnitude bits would come from the end marker, which the decoder's bit reader takes anyway.
std::string jpegScanEndingBeforeItsBits() {
    std::string pixels(16 * 16 * 3, '\x60'), jpeg;
    stbi_write_jpg_to_func(appendBytes, &jpeg, 16, 16, 3, pixels.data(), 90);
    size_t scan = jpeg.find("\xFF\xDA");
    size_t length = size_t(uint8_t(jpeg[scan + 2])) << 8 | uint8_t(jpeg[scan + 3]);
    return jpeg.substr(0, scan + 2 + length) + bytesOf({0x00, 0x44, 0xFF, 0x00, 0x82, 0xFF, 0xD9});
}

// Files the image fuzzer found, each once cost or broke something before the decoder saw it: GIFs
// that claim a canvas of 160 million pixels, PNGs whose image data begins with an empty chunk,
// which the decoder copied into a null pointer, a BMP whose rows claim more bytes than 64 bits
// count, which the check of what a file holds multiplied past them, and the shape of a JPEG whose
// scan data ends before the bits its blocks take.
void writeImageFindings(const std::string& dir) {
    write(dir + "/bmp-rows-past-64-bits.bmp", bmpHeaders(2000000000, 2000000000, 65535));
    write(dir + "/jpeg-scan-ending-before-its-bits.jpg", jpegScanEndingBeforeItsBits());
    for (HugeCanvas shape : kHugeCanvases)
        write(dir + "/gif-" + hugeCanvasName(shape) + ".gif", hugeCanvasGif(shape));
    const std::string pixels = bytesOf({1, 2, 3, 4, 5, 6}), data = pngImageData(pixels, 2, 1, 3);
    const std::string start = pngSignature() + pngHeader(2, 1, 2), end = pngChunk("IEND", "");
    const std::string empty = pngChunk("IDAT", "");
    write(dir + "/png-empty-idat-first.png", start + empty + pngChunk("IDAT", data) + end);
    write(dir + "/png-empty-idat-only.png", start + empty + end);
}

// Command lines, one argument a line, as the command-line fuzzer reads them.
void writeCommandLines(const std::string& dir) {
    const char* lines[] = {"",
                           "-o\npicture.png",
                           "-q\n-o\npicture.png\n--size\n64\n--yaw\n30\n--pitch\n20\nwalk.ms3d",
                           "--fit\n--no-maps\n-o\nthumb.png\nmodels",
                           "--info\nmodels\nenterprise.txt\nmissing.txt\nempty",
                           "-o\nclip.webp\n--size\n32\n--frames\n1:3\nwalk.ms3d",
                           "-o\nwalk-##.png\n--size\n32\nwalk.ms3d",
                           "-o\nmodels/\n--clip\n--lossless\n--size\n16\nmodels",
                           "--frame\n2\n-o\npose.png\nwalk.ms3d\nenterprise.txt",
                           "walk.ms3d\nenterprise.txt",
                           "--help",
                           "--version\n--size"};
    int n = 0;
    for (const char* line : lines)
        write(dir + "/line-" + std::to_string(n++), line);
}

// Number lines as the exporter writes them, and a few it does not.
void writeLines(const std::string& dir) {
    const char* lines[] = {"1225\n", "0 -4.212261 13.478918 1.318724 0.346108 0.860873 -1\r\n",
                           "0 31 18 16 31 18 16 1\n", "0 010 0x8 08 -0 +5 2147483647 1\n",
                           "0 1e5 .5 5. -.5 inf -1\n"};
    int n = 0;
    for (const char* line : lines)
        write(dir + "/line-" + std::to_string(n++) + ".txt", line);
}

} // namespace

// Animated textures: frames with delays and translates, a scrolling and an offset map, and the
// damaged kinds.
void writeInis(const std::string& dir) {
    IniTexture frames;
    frames.frames = {IniFrame{"a.tga", "0.5", 0.25f, 0}, IniFrame{"tex\\b.png", "+1.5", 0, -1}};
    write(dir + "/frames.ini", animatedTextureIni(frames));
    IniTexture scrolling;
    scrolling.frames = {IniFrame{"_mine tex.png", "16"}};
    scrolling.velocityX = 1;
    scrolling.offsetY = 0.1111f;
    write(dir + "/scrolling.ini", animatedTextureIni(scrolling));
    IniTexture damaged = frames;
    damaged.frames[1].delay = "";
    damaged.frames.push_back(IniFrame{"c.tga", "x"});
    write(dir + "/damaged.ini", animatedTextureIni(damaged));
    damaged.section = false;
    write(dir + "/no-section.ini", animatedTextureIni(damaged));
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: make_corpus DIR\n");
        return 2;
    }
    std::string dir = argv[1];
    mkdir((dir + "/model").c_str(), 0755);
    mkdir((dir + "/tga").c_str(), 0755);
    mkdir((dir + "/scan").c_str(), 0755);
    mkdir((dir + "/ini").c_str(), 0755);
    mkdir((dir + "/cli").c_str(), 0755);
    mkdir((dir + "/gltf_read").c_str(), 0755);
    mkdir((dir + "/findings").c_str(), 0755);
    mkdir((dir + "/findings/tga").c_str(), 0755);
    writeModels(dir + "/model");
    writeTgas(dir + "/tga");
    writeLines(dir + "/scan");
    writeInis(dir + "/ini");
    writeCommandLines(dir + "/cli");
    writeGltfSeeds(dir + "/gltf_read");
    writeImageFindings(dir + "/findings/tga");
    return 0;
}
