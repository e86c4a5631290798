// The TGA reader: uncompressed and run-length true-colour images (and greyscale ones when the
// caller allows them) into memory in the GL's channel order, with a checkerboard for any refusal.
// readTga is also the dispatcher that hands stb_image's formats to their own decoder.
#include "tga.h"

#include "image_steps.h"

#include "../bytes/byte_cursor.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

constexpr char kColourMapped[] = "8-bit colour no longer supported";
constexpr char kRgbDepth[] = "Unsupported RGB format";
constexpr char kGreyscaleUse[] = "Must be LUMINANCE or ALPHA greyscale";
constexpr char kRleDepth[] = "Unsupported compressed RGB format";
constexpr char kImageType[] = "Unsupported image type";
constexpr char kImageSize[] = "Bad image size";
constexpr char kOutOfMemory[] = "Out of memory";
constexpr char kEmptyFile[] = "Empty image file";

// A field the file does not supply keeps the value the record held.
void readField(ByteCursor& file, uint8_t& field) {
    if (bytesLeft(file) >= 1) field = get8(file);
}

void readField(ByteCursor& file, uint16_t& field) {
    if (bytesLeft(file) >= 2)
        field = get16le(file);
    else
        skipBytes(file, 2);
}

void readField(ByteCursor& file, int16_t& field) {
    uint16_t stored = uint16_t(field);
    readField(file, stored);
    field = int16_t(stored);
}

int64_t imageBytes(const TgaDescription& image) {
    return int64_t(image.width) * image.height * image.bytesPerPixel;
}

const char* chooseFormat(TgaImage& image, unsigned flags) {
    switch (image.imageType) {
    case 1:
    case 9:
        return kColourMapped;
    case 2:
    case 10:
        if (image.bitsPerPixel == 24)
            image.format = PixelFormat::rgb;
        else if (image.bitsPerPixel == 32)
            image.format = PixelFormat::rgba;
        else
            return image.imageType == 2 ? kRgbDepth : kRleDepth;
        return nullptr;
    case 3:
        if (flags & TEX_LUMINANCE)
            image.format = PixelFormat::luminance;
        else if (flags & TEX_ALPHA)
            image.format = PixelFormat::alpha;
        else
            return kGreyscaleUse;
        return nullptr;
    default:
        return kImageType;
    }
}

// The upload reads width x height pixels of the chosen format, so the buffer must hold at least
// that; its size must fit the record's 32 bits, which the pixel budget, checked next, sees to.
const char* checkImageSize(const TgaImage& image) {
    if (image.width <= 0 || image.height <= 0) return kImageSize;
    if (image.imageType == 3 && image.bitsPerPixel < 8) return kImageSize;
    return nullptr;
}

// The pixels follow the ID field and, when there is one, the colour map.
void skipToPixelData(const TgaImage& image, ByteCursor& file) {
    size_t colourMapBytes = 0;
    if (image.colourMapType == 1)
        colourMapBytes = size_t(image.colourMapLength) * ((image.colourMapDepth + 7) / 8);
    skipBytes(file, image.idLength + colourMapBytes);
}

// Up to `count` bytes into `out`, as many as the file still holds; how many.
size_t readBytes(ByteCursor& file, unsigned char* out, size_t count) {
    size_t got = std::min(count, bytesLeft(file));
    if (got > 0) memcpy(out, takeBytes(file, got), got);
    return got;
}

// The file stores blue, green, red (and alpha); the GL wants red first.
void swapRedAndBlue(unsigned char* bytes, size_t size, int bytesPerPixel) {
    for (size_t i = 0; i + bytesPerPixel <= size; i += bytesPerPixel)
        std::swap(bytes[i], bytes[i + 2]);
}

// Only the pixels the file supplied need their channels swapped: the rest are zero either way,
// and a short file claiming a huge image then costs no pass over memory it never filled.
void readUncompressed(TgaImage& image, ByteCursor& file) {
    size_t got = readBytes(file, image.pixels, size_t(image.imageSize));
    int bytesPerPixel = image.bytesPerPixel;
    if (bytesPerPixel == 3 || bytesPerPixel == 4) {
        size_t touched = (got + bytesPerPixel - 1) / bytesPerPixel * bytesPerPixel;
        swapRedAndBlue(image.pixels, touched, bytesPerPixel);
    }
}

// A raw packet's pixels go straight into place; a pixel cut short by the end of the file was not
// supplied and stays zero.
bool readRawPacket(int32_t& outOffset, int32_t count, TgaImage& image, ByteCursor& file) {
    unsigned char* out = image.pixels + outOffset;
    size_t wanted = size_t(count) * image.bytesPerPixel;
    size_t got = readBytes(file, out, wanted);
    size_t whole = got - got % image.bytesPerPixel;
    memset(out + whole, 0, got - whole);
    swapRedAndBlue(out, whole, image.bytesPerPixel);
    outOffset += int32_t(whole);
    return got == wanted;
}

// Uncompressed pixels are the bytes after the ID field and the colour map; run-length ones may
// stand for far more than their bytes.
const char* checkPixelsHeld(TgaImage& image, ByteCursor file) {
    if (image.imageType != 2 && image.imageType != 3) return nullptr;
    skipToPixelData(image, file);
    int64_t rowBytes = int64_t(image.width) * image.bytesPerPixel;
    if (holdsEnoughPixels(image.width, image.height, rowBytes, int64_t(bytesLeft(file))))
        return nullptr;
    return refuseUnfilledCanvas(image.width, image.height, image);
}

const char* readTgaImage(ByteCursor file, TgaImage& image, unsigned flags) {
    readTgaHeader(file, image);
    const char* refusal = chooseFormat(image, flags);
    if (!refusal) refusal = checkImageSize(image);
    if (!refusal) refusal = checkPixelBudget(image.width, image.height, image);
    if (!refusal) refusal = checkPixelsHeld(image, file);
    if (!refusal && !readTgaPixels(image, file)) refusal = kOutOfMemory;
    return refusal;
}

} // namespace

bool colourMapFound(const char* path, Report& report) {
    FILE* file = openImageFile(path);
    if (!file) {
        addRefusal(report, kFileNotFound, path);
        return false;
    }
    fclose(file);
    return true;
}

int readTga(const char* path, TgaImage& image, unsigned flags) {
    return decodeImage(readImageFile(path), image, flags);
}

int decodeImage(const ImageFile& file, TgaImage& image, unsigned flags) {
    if (!file.found) {
        image.claimedWidth = image.claimedHeight = 0;
        reportTgaError(kFileNotFound, image);
        return 0;
    }
    return decodeImage(file.bytes.data(), file.bytes.size(), image, flags);
}

// The dispatcher: a file in one of stb_image's formats goes to it, any other is read as a TGA. A
// file of no bytes is no image of any kind, however its header would read as zeros.
int decodeImage(const unsigned char* bytes, size_t size, TgaImage& image, unsigned flags) {
    image.claimedWidth = image.claimedHeight = 0;
    ImageKind kind = imageKindOf(bytes, size);
    const char* refusal = size == 0 ? kEmptyFile
                          : kind != ImageKind::tga
                              ? decodeWithStb(bytes, size, kind, image)
                              : readTgaImage(cursorOver(bytes, size), image, flags);
    if (refusal) {
        reportTgaError(refusal, image);
        return 0;
    }
    return 1;
}

void readTgaHeader(ByteCursor& file, TgaImage& image) {
    readField(file, image.idLength);
    readField(file, image.colourMapType);
    readField(file, image.imageType);
    readField(file, image.colourMapStart);
    readField(file, image.colourMapLength);
    readField(file, image.colourMapDepth);
    readField(file, image.xOrigin);
    readField(file, image.yOrigin);
    readField(file, image.width);
    readField(file, image.height);
    readField(file, image.bitsPerPixel);
    readField(file, image.descriptor);
    image.bytesPerPixel = image.bitsPerPixel / 8;
    // Wraps when it does not fit; such an image is refused before its size is used.
    image.imageSize = int32_t(uint32_t(imageBytes(image)));
}

// Uncompressed bytes the file does not supply stay zero.
bool readTgaPixels(TgaImage& image, ByteCursor& file) {
    skipToPixelData(image, file);
    image.pixels = allocZeroed(image);
    if (!image.pixels) return false;
    switch (image.imageType) {
    case 1:
    case 2:
    case 3:
        readUncompressed(image, file);
        break;
    case 9:
    case 10:
        decodeTgaRle(image, file);
        break;
    default:
        break;
    }
    return true;
}

// Decoding stops at the end of the file; pixels not supplied stay zero.
void decodeTgaRle(TgaImage& image, ByteCursor& file) {
    int32_t outOffset = 0;
    while (outOffset < image.imageSize && decodeTgaPacket(outOffset, image, file)) {
    }
}

// A packet that would pass the end of the image is cut there.
bool decodeTgaPacket(int32_t& outOffset, TgaImage& image, ByteCursor& file) {
    int bytesPerPixel = image.bytesPerPixel;
    if (bytesPerPixel != 3 && bytesPerPixel != 4) return false;
    if (bytesLeft(file) == 0) return false;
    int header = get8(file);
    int32_t count = (header & 0x7F) + 1;
    int32_t room = (image.imageSize - outOffset) / bytesPerPixel;
    if (count > room) count = room;
    if (!(header & 0x80)) return readRawPacket(outOffset, count, image, file);
    unsigned char pixel[4] = {};
    if (readBytes(file, pixel, size_t(bytesPerPixel)) != size_t(bytesPerPixel)) return false;
    for (int32_t i = 0; i < count; ++i)
        storeTgaPixel(image, pixel, outOffset);
    return true;
}

void storeTgaPixel(TgaImage& image, const unsigned char* pixel, int32_t& outOffset) {
    unsigned char* out = image.pixels + outOffset;
    out[0] = pixel[2];
    out[1] = pixel[1];
    out[2] = pixel[0];
    if (image.bytesPerPixel == 4) out[3] = pixel[3];
    outOffset += image.bytesPerPixel;
}

void releaseImage(TgaImage& image) {
    free(image.pixels);
    image.pixels = nullptr;
}

void addRefusal(Report& report, const char* message, const char* path) {
    addProblem(report, "%s - %s\n", message, path);
}

ImageRefusal refusalOf(const TgaImage& image) {
    return ImageRefusal{image.refusal, image.claimedWidth, image.claimedHeight};
}

void addRefusal(Report& report, const ImageRefusal& refusal, const char* path) {
    if (refusal.claimedWidth == 0) return addRefusal(report, refusal.message, path);
    addProblem(report, "%s - %s (%lld x %lld)\n", refusal.message, path,
               static_cast<long long>(refusal.claimedWidth),
               static_cast<long long>(refusal.claimedHeight));
}

// The path is the caller's to say beside the message, once it has the image back.
void reportTgaError(const char* message, TgaImage& image) {
    image.refusal = message;
    releaseImage(image);
    makeCheckerImage(image);
}

// 128 x 128 luminance, squares of 16 pixels, white at the first pixel. Without memory for it the
// image keeps the fallback geometry and no pixels, which the upload passes over.
void makeCheckerImage(TgaImage& image) {
    constexpr int kSide = 128, kSquareBit = 16;
    image.imageType = 3;
    image.width = image.height = kSide;
    image.bitsPerPixel = 8;
    image.bytesPerPixel = 1;
    image.imageSize = image.width * image.height * image.bytesPerPixel;
    image.pixels = static_cast<unsigned char*>(malloc(size_t(image.imageSize)));
    if (!image.pixels) return;
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c)
            image.pixels[r * kSide + c] = ((r ^ c) & kSquareBit) ? 0 : 255;
}

unsigned char* allocZeroed(TgaDescription description) {
    if (description.imageSize <= 0) return nullptr;
    return static_cast<unsigned char*>(calloc(size_t(description.imageSize), 1));
}
