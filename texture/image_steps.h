// The image reader's steps in files of their own, called by readTga: not part of the texture
// interface, which is tga.h.
#pragma once

#include "tga.h"

#include <cstdint>
#include <cstdio>
#include <vector>

// The colour map a model names, opened for reading; nullptr counts as not found, which an image
// and an animated map's .ini are refused with alike.
FILE* openImageFile(const char* name);
constexpr char kFileNotFound[] = "File not found";
// The open file's bytes from where it stands to its end, for the walks that check a format's
// structure before its decoder sees it; the file is left at its start.
std::vector<unsigned char> openFileBytes(FILE* file);

// Null when an image of this size may be decoded; otherwise the refusal's message, and the size
// is kept in the image for its line.
const char* checkPixelBudget(int64_t width, int64_t height, TgaImage& image);

// Whether the file is one of the formats stb_image decodes; the file is left at its start.
bool isDecodedByStb(FILE* file);
// The file's pixels into the record, or the refusal's message.
const char* decodeWithStb(FILE* file, TgaImage& image);

// What the header of a PNG, JPEG, BMP or GIF says of the picture, read before the decoder sees
// the file: its width and height (a BMP stored top-down counted the right way up), and whether the
// file holds bytes enough for what it claims to draw.
struct ClaimedSize {
    int64_t width = 0;
    int64_t height = 0;
    bool coverable = true;
};
// False when the header cannot say; the file is left at its start.
bool readClaimedSize(FILE* file, ClaimedSize& size);

// Whether every Huffman table of a JPEG holds at most the 256 codes the format allows, and every
// scan decodes with tables defined before it; the file is left at its start.
bool jpegTablesSound(FILE* file);

// A PNG's chunks as the decoder may see them, the empty image-data chunks left out; false when a
// chunk runs past the end of the file, or the file ends before its last chunk. The file is left
// at its start.
bool walkPngChunks(FILE* file, std::vector<unsigned char>& decodable);

// A GIF's blocks up to its first image: whether one is there, its size, whether it has a
// transparent colour, and how many bytes of the file follow the image's colour table, which hold
// its pixels (and whatever comes after them).
struct GifFirstFrame {
    bool found = false;
    bool transparent = false;
    int width = 0;
    int height = 0;
    int64_t rasterBytes = 0;
};
// The file is left at its start.
GifFirstFrame readGifFirstFrame(FILE* file);
