// The image reader's steps in files of their own, called by readTga: not part of the texture
// interface, which is tga.h.
#pragma once

#include "tga.h"

#include <cstdio>

// The colour map a model names, opened for reading; nullptr counts as not found.
FILE* openImageFile(const char* name);

// Whether the file is one of the formats stb_image decodes; the file is left at its start.
bool isDecodedByStb(FILE* file);
// The file's pixels into the record, or the refusal's message.
const char* decodeWithStb(FILE* file, TgaImage& image);

// Whether every Huffman table of a JPEG holds at most the 256 codes the format allows, and every
// scan decodes with tables defined before it; the file is left at its start.
bool jpegTablesSound(FILE* file);

// Whether a GIF's first frame has a transparent colour; the file is left at its start.
bool gifHasTransparentColour(FILE* file);
