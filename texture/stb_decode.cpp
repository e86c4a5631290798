// Colour maps in PNG, JPEG, BMP or GIF, which real exporter files name more often than TGA,
// decoded by stb_image from their bytes into the same record as a TGA.
#include "image_steps.h"

#include <climits>
#include <stb/stb_image.h>
#include <vector>

namespace {

// Greyscale is widened to RGB, and alpha kept where the file has it. stb_image reports four
// channels for any GIF: one has alpha only when it names a transparent colour.
int channelsWanted(ImageKind kind, const ClaimedSize& claimed, int reported) {
    if (kind == ImageKind::gif) return claimed.transparent ? 4 : 3;
    return (reported == 2 || reported == 4) ? 4 : 3;
}

// A BMP stored top-down gives a negative height, which the decoder turns the right way up as it
// loads; the most negative height has no positive twin and stays refused.
int sideOf(int height) {
    return height < 0 && height != INT_MIN ? -height : height;
}

// What the decoder is handed: a PNG as its chunks are walked, any other file as it is.
struct DecoderInput {
    const unsigned char* bytes = nullptr;
    size_t size = 0;
    std::vector<unsigned char> walked;
    int info(int& width, int& height, int& channels) const {
        return stbi_info_from_memory(bytes, int(size), &width, &height, &channels);
    }
    unsigned char* load(int& width, int& height, int& channels, int wanted) const {
        return stbi_load_from_memory(bytes, int(size), &width, &height, &channels, wanted);
    }
};

// The size the file claims is held to the budget before the decoder reads anything; the
// decoder's own reading of the header must then agree with it, or the file is not what it seems.
const char* checkClaimedSize(const unsigned char* bytes, size_t size, ImageKind kind,
                             const JpegWalk& jpeg, TgaImage& image, ClaimedSize& claimed) {
    if (!readClaimedSize(bytes, size, kind, jpeg, claimed)) return kUnsupportedImageData;
    if (const char* refusal = checkPixelBudget(claimed.width, claimed.height, image))
        return refusal;
    if (!claimed.filled) return refuseUnfilledCanvas(claimed.width, claimed.height, image);
    return claimed.coverable ? nullptr : kUnsupportedImageData;
}

// The decoder copies an image-data chunk into a buffer it makes only once there is data, so a
// first IDAT of length 0 has it copy into a null pointer, which is undefined behaviour. Such a
// chunk is legal and carries nothing: it is left out of the bytes the decoder is given, which
// end as the file does after the start of its end chunk, since the decoder reads nothing there.
bool walkPngForDecoder(const unsigned char* bytes, size_t size, std::vector<unsigned char>& out) {
    PngChunks walk;
    if (!walkPngChunks(bytes, size, walk)) return false;
    constexpr size_t kSignature = 8, kChunkOverhead = 12;
    out.assign(bytes, bytes + kSignature);
    for (const PngChunk& chunk : walk.chunks)
        if (chunk.length > 0 || !pngChunkIs(bytes, chunk, "IDAT"))
            out.insert(out.end(), bytes + chunk.at,
                       bytes + chunk.at + kChunkOverhead + chunk.length);
    out.insert(out.end(), bytes + walk.end.at, bytes + size);
    return true;
}

const char* prepareInput(ImageKind kind, const JpegWalk& jpeg, DecoderInput& input) {
    if (kind == ImageKind::jpeg && !jpeg.tablesSound) return kUnsupportedImageData;
    if (kind == ImageKind::jpeg && !jpegScansReplayCleanly(input.bytes, input.size, jpeg))
        return kUnsupportedImageData;
    if (kind == ImageKind::png) {
        if (!walkPngForDecoder(input.bytes, input.size, input.walked)) return kUnsupportedImageData;
        input.bytes = input.walked.data();
        input.size = input.walked.size();
    }
    return input.size > INT_MAX ? kUnsupportedImageData : nullptr;
}

} // namespace

// 8 bits per channel, RGB or RGBA, rows as the decoder gives them, top row first, which is what
// the exporter's texture coordinates expect; of a GIF, the first frame. The decoder allocates
// with malloc, so releaseImage frees its pixels like any others.
const char* decodeWithStb(const unsigned char* bytes, size_t size, ImageKind kind,
                          TgaImage& image) {
    JpegWalk jpeg = kind == ImageKind::jpeg ? walkJpegSegments(bytes, size) : JpegWalk{};
    ClaimedSize claimed;
    if (const char* refusal = checkClaimedSize(bytes, size, kind, jpeg, image, claimed))
        return refusal;
    DecoderInput input{bytes, size, {}};
    if (const char* refusal = prepareInput(kind, jpeg, input)) return refusal;
    int width = 0, height = 0, channels = 0;
    if (!input.info(width, height, channels)) return kUnsupportedImageData;
    if (width != claimed.width || sideOf(height) != claimed.height) return kUnsupportedImageData;
    int wanted = channelsWanted(kind, claimed, channels);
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
