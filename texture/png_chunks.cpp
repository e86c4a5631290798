// A PNG's chunks walked once, for the decoder's check and for a writer that keeps the file's own
// bytes. A chunk whose length runs past the end of the file is refused, since the file was cut or
// its lengths are false.
#include "image_intake.h"

#include "../bytes/byte_cursor.h"

#include <cstring>

namespace {

constexpr size_t kSignature = 8, kChunkHeader = 8, kCrc = 4;

} // namespace

bool pngChunkIs(const unsigned char* bytes, const PngChunk& chunk, const char* type) {
    return memcmp(bytes + chunk.at + 4, type, 4) == 0;
}

bool walkPngChunks(const unsigned char* bytes, size_t size, PngChunks& walk) {
    walk = PngChunks{};
    if (size < kSignature) return false;
    ByteCursor cursor = cursorAt(cursorOver(bytes, size), kSignature);
    while (bytesLeft(cursor) >= kChunkHeader) {
        PngChunk chunk{size_t(cursor.at - bytes), get32be(cursor)};
        skipBytes(cursor, 4);
        if (pngChunkIs(bytes, chunk, "IEND")) {
            walk.end = chunk;
            walk.endWhole = uint64_t(chunk.length) + kCrc <= bytesLeft(cursor);
            return true;
        }
        if (uint64_t(chunk.length) + kCrc > bytesLeft(cursor)) return false;
        skipBytes(cursor, chunk.length + kCrc);
        walk.chunks.push_back(chunk);
    }
    return false;
}
