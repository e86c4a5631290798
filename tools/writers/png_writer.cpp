/*
 * Builds PNG bytes as strings in memory. makePng joins the signature to chunks framed by pngChunk,
 * and pngImageData makes the zlib stream that one of them holds. CRC-32 covers a chunk's type and
 * data, Adler-32 the filtered rows before they are cut into blocks.
 */
#include "png_writer.h"

#include <algorithm>
#include <cstdint>

namespace {

std::string big32(uint32_t value) {
    return {char(value >> 24), char(value >> 16 & 0xFF), char(value >> 8 & 0xFF),
            char(value & 0xFF)};
}

uint32_t crc32(const std::string& bytes) {
    // Starting from all ones makes leading zero bytes count; the polynomial is bit-reversed
    // because bits are taken lowest first.
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return crc ^ 0xFFFFFFFFu;
}

uint32_t adler32(const std::string& bytes) {
    uint32_t a = 1, b = 0;
    for (unsigned char byte : bytes) {
        // Reducing at each step keeps both sums below 65521, so each fits its 16-bit half of the
        // result.
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

} // namespace

std::string pngSignature() {
    return std::string("\x89PNG\r\n\x1A\n", 8);
}

std::string pngChunk(const std::string& type, const std::string& data) {
    return big32(uint32_t(data.size())) + type + data + big32(crc32(type + data));
}

std::string pngHeader(unsigned width, unsigned height, int colourType) {
    return pngChunk("IHDR", big32(width) + big32(height) + char(8) + char(colourType) +
                                std::string(3, '\0'));
}

// Stored blocks hold at most 65535 bytes; the last says so in its first byte.
std::string pngImageData(const std::string& rows, unsigned width, unsigned height, int channels) {
    std::string filtered;
    size_t stride = size_t(width) * channels;
    for (unsigned y = 0; y < height; ++y)
        filtered += '\0' + rows.substr(y * stride, stride);
    std::string stream = "\x78\x01";
    size_t at = 0;
    // The test comes last so that empty input still gets a final block; 65536 bytes give blocks of
    // 65535 and 1.
    do {
        size_t size = std::min<size_t>(65535, filtered.size() - at);
        bool last = at + size == filtered.size();
        stream += char(last ? 1 : 0);
        // The length, then its complement, each low byte first: 65535 goes out as FF FF 00 00.
        stream += {char(size & 0xFF), char(size >> 8), char(~size & 0xFF), char(~size >> 8 & 0xFF)};
        stream += filtered.substr(at, size);
        at += size;
    } while (at < filtered.size());
    return stream + big32(adler32(filtered));
}

std::string makePng(unsigned width, unsigned height, int channels, const std::string& pixels) {
    int colourType = channels == 4 ? 6 : channels == 3 ? 2 : 0;
    return pngSignature() + pngHeader(width, height, colourType) +
           pngChunk("IDAT", pngImageData(pixels, width, height, channels)) + pngChunk("IEND", "");
}
