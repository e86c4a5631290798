// A PNG file's own bytes kept for glTF: its critical chunks and its transparency, as they stand,
// without the colour-space, pixel-aspect and animation chunks that glTF does not take (the viewer's
// decoder reads none of them either).
#include "gltf_steps.h"

#include <cstring>

namespace {

constexpr size_t kSignatureBytes = 8, kChunkOverhead = 12;

uint32_t bigEndian32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// Critical chunks begin with an upper-case letter.
bool keptChunk(const unsigned char* type) {
    return (type[0] & 0x20) == 0 || memcmp(type, "tRNS", 4) == 0;
}

} // namespace

// The walk ends at IEND; a chunk that would pass the end of the file means the file is not
// taken as it stands.
bool keepPlainPngChunks(const unsigned char* bytes, size_t size, std::vector<unsigned char>& out) {
    out.assign(bytes, bytes + kSignatureBytes);
    size_t at = kSignatureBytes;
    while (size - at >= kChunkOverhead) {
        size_t length = bigEndian32(bytes + at);
        if (length > size - at - kChunkOverhead) break;
        const unsigned char* type = bytes + at + 4;
        if (keptChunk(type))
            out.insert(out.end(), bytes + at, bytes + at + kChunkOverhead + length);
        at += kChunkOverhead + length;
        if (memcmp(type, "IEND", 4) == 0) return true;
    }
    out.clear();
    return false;
}
