/*
 * Turns a picture function into TGA bytes. pictureTga has pictureBody call the function for each
 * pixel, row by row from y = 0, and makeTga puts the header in front of the result. Rows are
 * encoded separately, so no packet crosses from one row into the next.
 */
#include "tga_writer.h"

#include <vector>

namespace {

constexpr int kTrueColour = 2, kRunLengthTrueColour = 10;
constexpr size_t kMostPerPacket = 128;

void putPixel(std::string& bytes, const TgaPixel& p, int bytesPerPixel) {
    bytes += char(p[2]);
    bytes += char(p[1]);
    bytes += char(p[0]);
    if (bytesPerPixel == 4) bytes += char(p[3]);
}

// Needs x inside the row and returns 1 to 128. Alpha is compared too, so in a 24-bit file pixels
// that differ only in alpha still end a run.
size_t equalRun(const std::vector<TgaPixel>& row, size_t x) {
    size_t run = 1;
    while (x + run < row.size() && run < kMostPerPacket && row[x + run] == row[x])
        ++run;
    return run;
}

// A raw packet ends where a run of two begins, so that the run gets a packet of its own.
size_t rawStretch(const std::vector<TgaPixel>& row, size_t x) {
    // The first pixel needs no test, since encodeRow comes here only when it differs from the
    // next. For A B C C the stretch is 2: it stops at the first C, whose neighbour equals it.
    size_t raw = 1;
    while (x + raw < row.size() && raw < kMostPerPacket &&
           !(x + raw + 1 < row.size() && row[x + raw + 1] == row[x + raw]))
        ++raw;
    return raw;
}

// Run-length packets per row: a run of two or more equal pixels becomes a run packet, anything
// else gathers into raw packets of up to 128 pixels.
std::string encodeRow(const std::vector<TgaPixel>& row, int bytesPerPixel) {
    std::string bytes;
    size_t x = 0;
    while (x < row.size()) {
        size_t run = equalRun(row, x);
        if (run >= 2) {
            // The high bit marks a run and the low seven hold its length less one, hence the limit
            // of 128: A A A B C becomes 82 A, then 01 B C.
            bytes += char(0x80 | (run - 1));
            putPixel(bytes, row[x], bytesPerPixel);
            x += run;
            continue;
        }
        size_t raw = rawStretch(row, x);
        bytes += char(raw - 1);
        for (size_t i = 0; i < raw; ++i)
            putPixel(bytes, row[x + i], bytesPerPixel);
        x += raw;
    }
    return bytes;
}

std::string pictureBody(int width, int height, int bytesPerPixel, bool runLength,
                        const TgaPicture& picture) {
    std::string body;
    for (int y = 0; y < height; ++y) {
        std::vector<TgaPixel> row;
        for (int x = 0; x < width; ++x)
            row.push_back(picture(x, y));
        if (runLength) {
            body += encodeRow(row, bytesPerPixel);
        } else {
            for (const TgaPixel& p : row)
                putPixel(body, p, bytesPerPixel);
        }
    }
    return body;
}

} // namespace

std::string makeTga(int type, int bitsPerPixel, int width, int height, const std::string& body,
                    int idLength, int descriptor) {
    // Fields not set below stay zero, among them the colour map's and the picture's origin.
    std::string bytes(18, '\0');
    bytes[0] = char(idLength);
    bytes[2] = char(type);
    // Sizes go low byte first: 300 is 2C 01.
    bytes[12] = char(width & 0xFF);
    bytes[13] = char((width >> 8) & 0xFF);
    bytes[14] = char(height & 0xFF);
    bytes[15] = char((height >> 8) & 0xFF);
    bytes[16] = char(bitsPerPixel);
    bytes[17] = char(descriptor);
    return bytes + body;
}

std::string pictureTga(int width, int height, int bitsPerPixel, bool runLength,
                       const TgaPicture& picture) {
    int bytesPerPixel = bitsPerPixel / 8;
    // The descriptor's low four bits count the alpha bits; bit 5 stays clear, which makes the
    // first row the bottom one.
    int alphaBits = bytesPerPixel == 4 ? 8 : 0;
    return makeTga(runLength ? kRunLengthTrueColour : kTrueColour, bitsPerPixel, width, height,
                   pictureBody(width, height, bytesPerPixel, runLength, picture), 0, alphaBits);
}

std::string solidTga(int width, int height, int r, int g, int b) {
    TgaPixel colour{(unsigned char)r, (unsigned char)g, (unsigned char)b, 255};
    return pictureTga(width, height, 24, false, [&](int, int) { return colour; });
}
