// PNG files: chunks put together one by one (for damaged and unusual files), and whole 8-bit
// pictures whose image data is stored uncompressed, so that the bytes of every row are plain.
#pragma once

#include <string>

// The eight bytes every PNG begins with.
std::string pngSignature();

// A chunk: its length, type, data and check value.
std::string pngChunk(const std::string& type, const std::string& data);

// The image header chunk: 8 bits per channel, colour type 2 (RGB), 6 (RGBA) or 0 (grey).
std::string pngHeader(unsigned width, unsigned height, int colourType);

// The zlib stream of the rows, each after its filter byte 0, in stored deflate blocks.
std::string pngImageData(const std::string& rows, unsigned width, unsigned height, int channels);

// A whole file: signature, header, one image-data chunk and the end chunk; pixels row by row, top
// row first, channels bytes each (3 RGB, 4 RGBA, 1 grey).
std::string makePng(unsigned width, unsigned height, int channels, const std::string& pixels);
