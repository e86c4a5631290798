#include "gif_writer.h"

#include <algorithm>

namespace {

// The codes, least significant bit first, in sub-blocks of at most 255 bytes and a terminator.
std::string gifCodes(const std::string& indices, int minimumCodeSize) {
    const int clear = 1 << minimumCodeSize, width = minimumCodeSize + 1;
    // After a clear code each literal but the first adds an entry, and the width grows when the
    // entries reach 2^width: this many literals stay below that.
    const int perClear = clear - 2;
    std::string packed;
    unsigned bits = 0;
    int held = 0;
    auto put = [&](int code) {
        bits |= unsigned(code) << held;
        for (held += width; held >= 8; held -= 8, bits >>= 8)
            packed += char(bits & 0xFF);
    };
    for (size_t i = 0; i < indices.size(); ++i) {
        if (i % perClear == 0) put(clear);
        put((unsigned char)indices[i]);
    }
    if (indices.empty()) put(clear);
    put(clear + 1);
    if (held > 0) packed += char(bits & 0xFF);
    std::string blocks(1, char(minimumCodeSize));
    for (size_t at = 0; at < packed.size(); at += 255) {
        std::string block = packed.substr(at, 255);
        blocks += char(block.size()) + block;
    }
    return blocks + '\0';
}

// The colour table holds 2^bits entries, at least two.
int gifTableBits(const std::string& palette) {
    int bits = 1;
    while ((3 << bits) < int(palette.size()))
        ++bits;
    return bits;
}

} // namespace

std::string gifShort(int value) {
    return {char(value & 0xFF), char((value >> 8) & 0xFF)};
}

std::string gifHeader(int width, int height, std::string palette, const char* signature) {
    int sizeBits = gifTableBits(palette);
    palette.resize(size_t(3) << sizeBits, '\0');
    std::string flags(1, char(0x80 | (sizeBits - 1) << 4 | (sizeBits - 1)));
    return signature + gifShort(width) + gifShort(height) + flags + std::string(2, '\0') + palette;
}

std::string gifTransparency(int index) {
    return std::string("\x21\xF9\x04\x01", 4) + gifShort(0) + char(index) + '\0';
}

std::string gifFrame(int width, int height, const std::string& indices, int minimumCodeSize) {
    return ',' + gifShort(0) + gifShort(0) + gifShort(width) + gifShort(height) + '\0' +
           gifCodes(indices, minimumCodeSize);
}

std::string makeGif(int width, int height, const std::string& palette, const std::string& indices,
                    int transparentIndex) {
    return gifHeader(width, height, palette) +
           (transparentIndex >= 0 ? gifTransparency(transparentIndex) : "") +
           gifFrame(width, height, indices, std::max(2, gifTableBits(palette))) + ';';
}
