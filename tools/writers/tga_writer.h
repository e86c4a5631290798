// TGA files: any header over a body given byte for byte (for damaged and unusual files), and
// whole pictures drawn by a function, uncompressed or run-length encoded.
#pragma once

#include <array>
#include <functional>
#include <string>

// An 18-byte TGA header followed by body, as it goes into the file (pixels in file order, blue
// first). The ID length byte is set, but the ID bytes themselves belong in body.
std::string makeTga(int type, int bitsPerPixel, int width, int height, const std::string& body,
                    int idLength = 0, int descriptor = 0);

using TgaPixel = std::array<unsigned char, 4>; // red, green, blue, alpha
using TgaPicture = std::function<TgaPixel(int x, int y)>;

// A true-colour file of 24 or 32 bits, row y = 0 first, which the header puts at the bottom; a
// 32-bit file says it keeps 8 bits of alpha.
std::string pictureTga(int width, int height, int bitsPerPixel, bool runLength,
                       const TgaPicture& picture);

// A 24-bit uncompressed TGA of one colour (r, g, b).
std::string solidTga(int width, int height, int r, int g, int b);
