// A colour map's way in: its file read once, its kind told once from its first bytes, and the one
// walk of a PNG's chunks that both the decoder's check and a writer that keeps the file's own
// bytes take their verdict from. Everything after the read works on the bytes in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A colour map's file read whole: `found` is false when it cannot be opened as the image reader
// looks for it (a name made on Windows, its case ignored, a regular file only).
struct ImageFile {
    bool found = false;
    std::vector<unsigned char> bytes;
};
// One open, one read.
ImageFile readImageFile(const char* path);
// The files a model's read has met, by path, so that a map several materials name is read once.
using ReadImageFiles = std::map<std::string, ImageFile>;
const ImageFile& readImageFileOnce(ReadImageFiles& files, const char* path);

// The decoder the first bytes call for: a PNG signature, a JPEG start-of-image marker, "BM", a
// GIF signature, and anything else as a TGA.
enum class ImageKind { tga, png, jpeg, bmp, gif };
ImageKind imageKindOf(const unsigned char* bytes, size_t size);

// A PNG's chunks up to its end chunk: where each starts (its length field) and how long its data
// is, every one held whole with its check value; then where the end chunk starts, and whether its
// check value is there too. The decoder stops at the end chunk without reading its check value,
// so a file cut there still decodes, but it is no longer a whole PNG to be kept as it stands.
struct PngChunk {
    size_t at;
    uint32_t length;
};
struct PngChunks {
    std::vector<PngChunk> chunks;
    PngChunk end{0, 0};
    bool endWhole = false;
};
// False when a chunk runs past the end of the bytes, or they end before the end chunk.
bool walkPngChunks(const unsigned char* bytes, size_t size, PngChunks& walk);
bool pngChunkIs(const unsigned char* bytes, const PngChunk& chunk, const char* type);
