// Colour maps in PNG, JPEG, BMP or GIF, which real exporter files name more often than TGA,
// decoded by stb_image into the same record as a TGA.
#include "image_steps.h"

#include <climits>
#include <cstring>
#include <stb/stb_image.h>
#include <vector>

namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The first bytes of the file, which is then left at its start again.
size_t readSignature(FILE* file, unsigned char (&start)[8]) {
    size_t got = fread(start, 1, sizeof start, file);
    rewind(file);
    return got;
}

bool hasJpegSignature(FILE* file) {
    unsigned char start[8] = {};
    return readSignature(file, start) >= 2 && start[0] == 0xFF && start[1] == 0xD8;
}

bool hasGifSignature(const unsigned char* start, size_t got) {
    return got >= 6 && (memcmp(start, "GIF87a", 6) == 0 || memcmp(start, "GIF89a", 6) == 0);
}

// Greyscale is widened to RGB, and alpha kept where the file has it. stb_image reports four
// channels for any GIF: one has alpha only when it names a transparent colour.
int channelsWanted(FILE* file, int reported) {
    unsigned char start[8] = {};
    if (hasGifSignature(start, readSignature(file, start)))
        return readGifFirstFrame(file).transparent ? 4 : 3;
    return (reported == 2 || reported == 4) ? 4 : 3;
}

bool hasPngSignature(FILE* file) {
    unsigned char start[8] = {};
    return readSignature(file, start) == 8 && memcmp(start, kPngSignature, 8) == 0;
}

// A BMP stored top-down gives a negative height, which the decoder turns the right way up as it
// loads; the most negative height has no positive twin and stays refused.
int sideOf(int height) {
    return height < 0 && height != INT_MIN ? -height : height;
}

// What the decoder is handed: a PNG as its chunks are walked, any other file as it is.
struct DecoderInput {
    FILE* file = nullptr;
    std::vector<unsigned char> bytes;
    bool inMemory = false;
    int info(int& width, int& height, int& channels) {
        if (!inMemory) return stbi_info_from_file(file, &width, &height, &channels);
        return stbi_info_from_memory(bytes.data(), int(bytes.size()), &width, &height, &channels);
    }
    unsigned char* load(int& width, int& height, int& channels, int wanted) {
        if (!inMemory) return stbi_load_from_file(file, &width, &height, &channels, wanted);
        return stbi_load_from_memory(bytes.data(), int(bytes.size()), &width, &height, &channels,
                                     wanted);
    }
};

// The size the file claims is held to the budget before the decoder reads anything; the
// decoder's own reading of the header must then agree with it, or the file is not what it seems.
const char* checkClaimedSize(FILE* file, TgaImage& image, ClaimedSize& size) {
    if (!readClaimedSize(file, size)) return kUnsupportedImageData;
    if (const char* refusal = checkPixelBudget(size.width, size.height, image)) return refusal;
    return size.coverable ? nullptr : kUnsupportedImageData;
}

const char* prepareInput(DecoderInput& input) {
    if (hasJpegSignature(input.file) && !jpegTablesSound(input.file)) return kUnsupportedImageData;
    if (hasPngSignature(input.file)) {
        if (!walkPngChunks(input.file, input.bytes) || input.bytes.size() > INT_MAX)
            return kUnsupportedImageData;
        input.inMemory = true;
    }
    return nullptr;
}

} // namespace

// A PNG signature, a JPEG start-of-image marker, "BM" or a GIF signature: no TGA begins so, since
// its second byte, the colour-map type, is 0 or 1.
bool isDecodedByStb(FILE* file) {
    unsigned char start[8] = {};
    size_t got = readSignature(file, start);
    if (got == 8 && memcmp(start, kPngSignature, 8) == 0) return true;
    if (got >= 2 && start[0] == 0xFF && start[1] == 0xD8) return true;
    if (got >= 2 && start[0] == 'B' && start[1] == 'M') return true;
    return hasGifSignature(start, got);
}

// 8 bits per channel, RGB or RGBA, rows as the decoder gives them, top row first, which is what
// the exporter's texture coordinates expect; of a GIF, the first frame. The decoder allocates
// with malloc, so releaseImage frees its pixels like any others.
const char* decodeWithStb(FILE* file, TgaImage& image) {
    ClaimedSize size;
    if (const char* refusal = checkClaimedSize(file, image, size)) return refusal;
    DecoderInput input;
    input.file = file;
    if (const char* refusal = prepareInput(input)) return refusal;
    int width = 0, height = 0, channels = 0;
    if (!input.info(width, height, channels)) return kUnsupportedImageData;
    if (width != size.width || sideOf(height) != size.height) return kUnsupportedImageData;
    int wanted = channelsWanted(file, channels);
    unsigned char* pixels = input.load(width, height, channels, wanted);
    if (!pixels) return kUnsupportedImageData;
    image.imageType = 2;
    image.width = int16_t(width);
    image.height = int16_t(height);
    image.bitsPerPixel = uint8_t(8 * wanted);
    image.bytesPerPixel = wanted;
    image.imageSize = width * height * wanted;
    image.format = wanted == 4 ? PixelFormat::rgba : PixelFormat::rgb;
    image.pixels = pixels;
    return nullptr;
}
