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

// Whether a GIF's first frame has a transparent colour; the file is left at its start.
bool gifHasTransparentColour(FILE* file);
