// The size a PNG, JPEG, BMP or GIF claims, read from its header by the format's own rules before
// the decoder is handed the bytes, so that a picture too large to draw costs a few bytes' reading.
// A GIF is also held to what its bytes could draw: its decoder fills a canvas of the screen's
// size and decodes the first image into it, whatever little of the image the file holds.
#include "image_steps.h"

#include "../bytes/byte_cursor.h"

#include <algorithm>
#include <cstring>

namespace {

// The image header is the first chunk, and the only place the size stands.
bool readPngSize(ByteCursor file, ClaimedSize& claimed) {
    if (bytesLeft(file) < 24 || memcmp(file.at + 12, "IHDR", 4) != 0) return false;
    skipBytes(file, 16);
    claimed.width = get32be(file);
    claimed.height = get32be(file);
    return true;
}

// The rows the decoder reads are padded to four bytes, and stand from the offset the file header
// gives to the end of the file. Only uncompressed rows and bit fields decode.
bool bmpRowsHeld(ByteCursor file, const ClaimedSize& claimed, int bitsPerPixel,
                 uint32_t compression) {
    constexpr uint32_t kUncompressed = 0, kBitFields = 3;
    if (compression != kUncompressed && compression != kBitFields) return true;
    ByteCursor header = file;
    skipBytes(header, 10);
    int64_t offset = get32le(header), size = int64_t(bytesLeft(file));
    int64_t rowBytes = (claimed.width * bitsPerPixel + 31) / 32 * 4;
    return holdsEnoughPixels(claimed.width, claimed.height, rowBytes,
                             offset < size ? size - offset : 0);
}

// The palette index of pixel `i` of a row of 1, 4 or 8 bits a pixel, the first pixel in a byte's
// highest bits.
int paletteIndex(const unsigned char* row, int64_t i, int bitsPerPixel) {
    int64_t bit = i * bitsPerPixel;
    int shift = 8 - bitsPerPixel - int(bit % 8);
    return (row[bit / 8] >> shift) & ((1 << bitsPerPixel) - 1);
}

// Whether every pixel the file holds indexes an entry of its palette. The rows stand from the
// offset, padded to four bytes; the decoder reads zeros past the end, which index the first entry.
bool indicesWithin(ByteCursor file, const ClaimedSize& claimed, int bitsPerPixel, int64_t entries,
                   int64_t offset) {
    int64_t size = int64_t(bytesLeft(file));
    int64_t rowBytes = (claimed.width * bitsPerPixel + 31) / 32 * 4;
    for (int64_t y = 0, start = offset; y < claimed.height && start < size;
         ++y, start += rowBytes) {
        int64_t held = std::min(claimed.width, (size - start) * 8 / bitsPerPixel);
        for (int64_t i = 0; i < held; ++i)
            if (paletteIndex(file.at + start, i, bitsPerPixel) >= entries) return false;
    }
    return true;
}

// A palette stands before the offset the file header gives. The decoder counts its entries as
// (offset - 38) / 3 after the OS/2 header and (offset - 14 - header size) / 4 after the others,
// reads that many, and looks every pixel up in a table of 256 it never cleared: a pixel whose
// index is past the entries read would come from memory it never set, so a file that holds none,
// or holds such a pixel, is refused. A short palette is common, and its pictures use only its own
// entries.
bool bmpPaletteHeld(ByteCursor file, const ClaimedSize& claimed, uint32_t headerSize,
                    int bitsPerPixel) {
    if (bitsPerPixel >= 16) return true;
    ByteCursor header = file;
    skipBytes(header, 10);
    int64_t offset = get32le(header);
    int64_t entries = headerSize == 12 ? (offset - 38) / 3 : (offset - 14 - headerSize) >> 2;
    if (entries < 1) return false;
    bool indexed = bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8;
    if (!indexed || entries >= (int64_t(1) << bitsPerPixel)) return true;
    return indicesWithin(file, claimed, bitsPerPixel, entries, offset);
}

// The OS/2 header of 12 bytes holds 16-bit sides; the others 32-bit ones, the height negative for
// a picture stored top down. The most negative height has no positive twin.
bool readBmpSize(ByteCursor file, ClaimedSize& claimed) {
    if (bytesLeft(file) < 26) return false;
    ByteCursor header = file;
    skipBytes(header, 14);
    if (get32le(header) == 12) {
        claimed.width = get16le(header);
        claimed.height = get16le(header);
        skipBytes(header, 2);
        int bitsPerPixel = get16le(header);
        claimed.filled = bmpRowsHeld(file, claimed, bitsPerPixel, 0);
        return bmpPaletteHeld(file, claimed, 12, bitsPerPixel);
    }
    int32_t width = getInt32(header), height = getInt32(header);
    if (width <= 0 || height == INT32_MIN) return false;
    claimed.width = width;
    claimed.height = height < 0 ? -int64_t(height) : height;
    skipBytes(header, 2);
    int bitsPerPixel = get16le(header);
    claimed.filled = bmpRowsHeld(file, claimed, bitsPerPixel, get32le(header));
    ByteCursor sizeField = file;
    skipBytes(sizeField, 14);
    return bmpPaletteHeld(file, claimed, get32le(sizeField), bitsPerPixel);
}

// Each code of the image's LZW stream is at most 12 bits wide and stands for fewer than 2^12
// pixels, and a narrower code for fewer than 2 to its width: a byte of the file draws at most
// 8 x 4096 / 12 pixels.
bool coverableBy(int64_t pixels, int64_t bytes) {
    return pixels * 12 <= bytes * 8 * 4096;
}

// The canvas is the logical screen. The first image must lie on it, and one that does not claims
// its own size, which the budget holds to the same limits. A file without an image does not
// decode, but the decoder would make the canvas before it found that out.
bool readGifSize(ByteCursor file, ClaimedSize& claimed) {
    if (bytesLeft(file) < 10) return false;
    GifFirstFrame frame = readGifFirstFrame(file.at, bytesLeft(file));
    skipBytes(file, 6);
    claimed.width = get16le(file);
    claimed.height = get16le(file);
    if (!frame.found) return false;
    int64_t imagePixels = int64_t(frame.width) * frame.height;
    claimed.filled = coversEnoughCanvas(claimed.width, claimed.height, imagePixels);
    if (frame.width > claimed.width || frame.height > claimed.height) {
        claimed.width = frame.width;
        claimed.height = frame.height;
    }
    claimed.coverable = coverableBy(imagePixels, frame.rasterBytes);
    claimed.transparent = frame.transparent;
    return true;
}

bool readJpegSize(const JpegWalk& jpeg, ClaimedSize& claimed) {
    claimed.width = jpeg.width;
    claimed.height = jpeg.height;
    return jpeg.sized;
}

bool readSize(ByteCursor file, ImageKind kind, const JpegWalk& jpeg, ClaimedSize& claimed) {
    switch (kind) {
    case ImageKind::png:
        return readPngSize(file, claimed);
    case ImageKind::jpeg:
        return readJpegSize(jpeg, claimed);
    case ImageKind::bmp:
        return readBmpSize(file, claimed);
    case ImageKind::gif:
        return readGifSize(file, claimed);
    default:
        return false;
    }
}

} // namespace

bool readClaimedSize(const unsigned char* bytes, size_t size, ImageKind kind, const JpegWalk& jpeg,
                     ClaimedSize& claimed) {
    bool read = readSize(cursorOver(bytes, size), kind, jpeg, claimed);
    return read && claimed.width > 0 && claimed.height > 0;
}
