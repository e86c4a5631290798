// BMP files as the simplest writers make them: a file header, a 40-byte information header, and
// rows of blue, green, red (and alpha), each padded to a multiple of four bytes.
#include "bmp_writer.h"

#include <cstdint>

namespace {

void put16(std::string& out, unsigned value) {
    out += char(value & 0xFF);
    out += char(value >> 8 & 0xFF);
}

void put32(std::string& out, uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

std::string row(int width, int bytesPerPixel, int y, const TgaPicture& picture) {
    std::string out;
    for (int x = 0; x < width; ++x) {
        TgaPixel p = picture(x, y);
        out += char(p[2]);
        out += char(p[1]);
        out += char(p[0]);
        if (bytesPerPixel == 4) out += char(p[3]);
    }
    out.resize((out.size() + 3) / 4 * 4, '\0');
    return out;
}

} // namespace

std::string pictureBmp(int width, int height, int bitsPerPixel, bool topDown,
                       const TgaPicture& picture) {
    constexpr uint32_t kHeaders = 14 + 40;
    std::string pixels;
    for (int i = 0; i < height; ++i)
        pixels += row(width, bitsPerPixel / 8, topDown ? i : height - 1 - i, picture);
    std::string out = "BM";
    put32(out, kHeaders + uint32_t(pixels.size()));
    put32(out, 0);
    put32(out, kHeaders);
    put32(out, 40);
    put32(out, uint32_t(width));
    put32(out, uint32_t(topDown ? -height : height));
    put16(out, 1);
    put16(out, unsigned(bitsPerPixel));
    put32(out, 0); // BI_RGB
    put32(out, uint32_t(pixels.size()));
    for (int i = 0; i < 4; ++i)
        put32(out, 0); // resolution and palette sizes
    return out + pixels;
}
