// The image reader's steps in files of their own, called by readTga: not part of the texture
// interface, which is tga.h. Every step after the file's opening works on its bytes in memory.
#pragma once

#include "tga.h"

#include <cstdint>
#include <cstdio>
#include <vector>

// The colour map a model names, opened for reading; nullptr counts as not found, which an image
// and an animated map's .ini are refused with alike.
FILE* openImageFile(const char* name);
constexpr char kFileNotFound[] = "File not found";

// Null when an image of this size may be decoded; otherwise the refusal's message, and the size
// is kept in the image for its line.
const char* checkPixelBudget(int64_t width, int64_t height, TgaImage& image);

// Whether a file holds enough of the canvas it claims: an uncompressed one over a million pixels
// at least a sixteenth of its pixels' bytes, a GIF's first image on a screen over a million pixels
// at least a sixty-fourth of it. A canvas that cannot be filled is refused with its size.
bool holdsEnoughPixels(int64_t width, int64_t height, int64_t rowBytes, int64_t heldBytes);
bool coversEnoughCanvas(int64_t width, int64_t height, int64_t imagePixels);
const char* refuseUnfilledCanvas(int64_t width, int64_t height, TgaImage& image);

// The pixels of a PNG, JPEG, BMP or GIF into the record, or the refusal's message.
const char* decodeWithStb(const unsigned char* bytes, size_t size, ImageKind kind, TgaImage& image);

// What the header of a PNG, JPEG, BMP or GIF says of the picture, read before the decoder sees
// the bytes: its width and height (a BMP stored top-down counted the right way up), whether the
// file holds enough of the canvas it claims (a BMP's rows, a GIF's first image on its screen),
// whether it holds bytes enough for what it claims to draw, and whether a GIF's first image names
// a transparent colour.
struct ClaimedSize {
    int64_t width = 0;
    int64_t height = 0;
    bool filled = true;
    bool coverable = true;
    bool transparent = false;
};

// A Huffman table as a segment defines it: how many codes of each length, then their values.
struct JpegHuffmanTable {
    unsigned char counts[16];
    unsigned char values[256];
};

// The first frame as the decoder takes it; `decodable` is false when the decoder would refuse
// its header, and then no scan of the file is decoded.
struct JpegFrameComponent {
    int id;
    int horizontal;
    int vertical;
    int quantization;
};
struct JpegFrame {
    bool decodable = false;
    bool progressive = false;
    int width = 0;
    int height = 0;
    std::vector<JpegFrameComponent> components;
};

// A scan as the decoder starts it: where its coded data begins, the frame components it holds in
// order, the tables in force then (an index into the walk's tables, -1 for none), the first value
// of each component's quantization table, its spectral band and bit positions, and the restart
// interval.
struct JpegScan {
    size_t dataAt = 0;
    int count = 0;
    int components[4] = {};
    int dcTable[4] = {-1, -1, -1, -1};
    int acTable[4] = {-1, -1, -1, -1};
    int firstQuantity[4] = {};
    int spectralStart = 0;
    int spectralEnd = 63;
    int high = 0;
    int low = 0;
    int restartInterval = 0;
};

// A JPEG's segments walked once: the size its first frame gives, and whether every Huffman table
// holds at most the 256 codes the format allows and every scan decodes with tables defined before
// it; and the frame, tables and scans the decoder would decode, for their replay.
struct JpegWalk {
    bool sized = false;
    int64_t width = 0;
    int64_t height = 0;
    bool tablesSound = true;
    JpegFrame frame;
    std::vector<JpegHuffmanTable> tables;
    std::vector<JpegScan> scans;
};
JpegWalk walkJpegSegments(const unsigned char* bytes, size_t size);

// The walk's scans replayed through the decoder's bit reader before it decodes them: false when
// the decoder would take bits its reader never held, sum its DC differences past an int, or show
// a block of the picture that no scan it decodes has written.
bool jpegScansReplayCleanly(const unsigned char* bytes, size_t size, const JpegWalk& walk);

// False when the header cannot say; a JPEG's size is the one its walk found.
bool readClaimedSize(const unsigned char* bytes, size_t size, ImageKind kind, const JpegWalk& jpeg,
                     ClaimedSize& claimed);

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
GifFirstFrame readGifFirstFrame(const unsigned char* bytes, size_t size);
