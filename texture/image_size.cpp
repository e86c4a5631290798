// The size a PNG, JPEG, BMP or GIF claims, read from its header by the format's own rules before
// the decoder is handed the file, so that a picture too large to draw costs a few bytes' reading.
// A GIF is also held to what its bytes could draw: its decoder fills a canvas of the screen's
// size and decodes the first image into it, whatever little of the image the file holds.
#include "image_steps.h"

#include <cstring>

namespace {

// The file's first bytes, as many as the header needs, and the file left at its start.
struct Header {
    unsigned char bytes[30] = {};
    size_t got = 0;
    explicit Header(FILE* file) {
        got = fread(bytes, 1, sizeof bytes, file);
        rewind(file);
    }
    bool has(size_t count) const { return got >= count; }
    uint32_t big32(size_t at) const {
        return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 |
               uint32_t(bytes[at + 2]) << 8 | bytes[at + 3];
    }
    uint32_t little16(size_t at) const { return uint32_t(bytes[at] | bytes[at + 1] << 8); }
    uint32_t little32(size_t at) const { return little16(at) | little16(at + 2) << 16; }
};

// The image header is the first chunk, and the only place the size stands.
bool readPngSize(const Header& header, ClaimedSize& size) {
    if (!header.has(24) || memcmp(header.bytes + 12, "IHDR", 4) != 0) return false;
    size.width = header.big32(16);
    size.height = header.big32(20);
    return true;
}

// The OS/2 header of 12 bytes holds 16-bit sides; the others 32-bit ones, the height negative for
// a picture stored top down. The most negative height has no positive twin.
bool readBmpSize(const Header& header, ClaimedSize& size) {
    if (!header.has(26)) return false;
    if (header.little32(14) == 12) {
        size.width = header.little16(18);
        size.height = header.little16(20);
        return true;
    }
    int32_t width = int32_t(header.little32(18)), height = int32_t(header.little32(22));
    if (width <= 0 || height == INT32_MIN) return false;
    size.width = width;
    size.height = height < 0 ? -int64_t(height) : height;
    return true;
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
bool readGifSize(FILE* file, const Header& header, ClaimedSize& size) {
    if (!header.has(10)) return false;
    size.width = header.little16(6);
    size.height = header.little16(8);
    GifFirstFrame frame = readGifFirstFrame(file);
    if (!frame.found) return false;
    if (frame.width > size.width || frame.height > size.height) {
        size.width = frame.width;
        size.height = frame.height;
    }
    size.coverable = coverableBy(int64_t(frame.width) * frame.height, frame.rasterBytes);
    return true;
}

// A frame of one of the decoder's three kinds (baseline, extended, progressive) holds the size;
// the segments before it are stepped over by their lengths, and anything between them skipped as
// the decoder skips it.
bool readJpegSize(FILE* file, ClaimedSize& size) {
    long at = 2;
    unsigned char segment[9];
    while (fseek(file, at, SEEK_SET) == 0 && fread(segment, 1, 4, file) == 4) {
        unsigned char marker = segment[1];
        if (segment[0] != 0xFF || marker == 0xFF || marker == 0x00 || marker == 0xD8 ||
            (marker >= 0xD0 && marker <= 0xD7)) {
            at += segment[0] == 0xFF && marker != 0xFF ? 2 : 1;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) break;
        if (marker >= 0xC0 && marker <= 0xC2) {
            if (fread(segment + 4, 1, 5, file) != 5) break;
            size.height = segment[5] << 8 | segment[6];
            size.width = segment[7] << 8 | segment[8];
            rewind(file);
            return true;
        }
        at += 2 + (segment[2] << 8 | segment[3]);
    }
    rewind(file);
    return false;
}

} // namespace

bool readClaimedSize(FILE* file, ClaimedSize& size) {
    Header header(file);
    bool read = false;
    if (header.has(8) && memcmp(header.bytes, "\x89PNG", 4) == 0)
        read = readPngSize(header, size);
    else if (header.has(2) && header.bytes[0] == 0xFF && header.bytes[1] == 0xD8)
        read = readJpegSize(file, size);
    else if (header.has(2) && header.bytes[0] == 'B' && header.bytes[1] == 'M')
        read = readBmpSize(header, size);
    else if (header.has(6) && memcmp(header.bytes, "GIF", 3) == 0)
        read = readGifSize(file, header, size);
    return read && size.width > 0 && size.height > 0;
}
