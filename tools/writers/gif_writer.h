// GIF files: one palette, frames of palette indices, and an LZW stream that never widens its
// codes, sending a clear code before the table could grow, so every index goes out as a literal
// code of one width. The pieces are apart so that a file can be put together wrongly on purpose.
#pragma once

#include <string>

std::string gifShort(int value);

// The signature, the screen and its global colour table: palette holds red, green, blue per
// entry, padded with black to the power of two the table must have.
std::string gifHeader(int width, int height, std::string palette, const char* signature = "GIF89a");

// A Graphic Control Extension naming the palette index that is not drawn.
std::string gifTransparency(int index);

// One frame covering width x height from the screen's top left corner, indices row by row, top
// row first.
std::string gifFrame(int width, int height, const std::string& indices, int minimumCodeSize = 2);

// A whole file of one frame; a negative transparentIndex draws every index.
std::string makeGif(int width, int height, const std::string& palette, const std::string& indices,
                    int transparentIndex = -1);
