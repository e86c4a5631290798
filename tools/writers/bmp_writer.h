// BMP files: uncompressed true-colour pictures, stored bottom-up as most programs write them or
// top-down (a negative height) as some game tools do.
#pragma once

#include "tga_writer.h"

#include <string>

// A 24- or 32-bit BI_RGB file of the picture, row y = 0 the top row.
std::string pictureBmp(int width, int height, int bitsPerPixel, bool topDown,
                       const TgaPicture& picture);
